// The multimedia windows over the logic: files dropped on the attachments
// window, the changes of a record still being made settled when its editor
// closes, the viewer's file changes and its refusals, the item editor's
// layout, the relink window's search, and a scan handed to the citation
// editor.

#include "../MediaFixture.h"

#include "editors/ui/TFormOdwolanie.h"
#include "foundation/GenTeksty.h"
#include "foundation/PictureHelpers.h"
#include "media/ui/MediaWindows.h"
#include "media/ui/SystemOpen.h"
#include "media/ui/TFormMultimediaEdycja.h"
#include "media/ui/TFormPwiekszenie.h"
#include "media/ui/TFormSkanuj.h"
#include "editors/ui/EditorsServices.h"
#include "media/ui/TFormZdjecia.h"
#include "media/ui/TFormZdjeciaAktualizujLacza.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QDropEvent>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

using orma::Button;
using orma::MessageScript;
using A = orma::media::MultimediaAttachments;

namespace {

using orma::test::working;

void drop(QWidget* target, const QStringList& files)
{
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& f : files)
        urls << QUrl::fromLocalFile(f);
    mime->setUrls(urls);
    // A drop reaches only the widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    delete mime;
}

class MediaWindowsTest : public orma::test::MediaFixture
{
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        orma::media::otworzAdres = [this](const QUrl& u) { opened << u; };
        zdjecia = std::make_unique<TFormZdjecia>();
        edytor = std::make_unique<TFormMultimediaEdycja>();
    }
    void TearDown() override
    {
        // Deleting a viewer deletes its own top-level menu too: the viewers
        // are gathered first.
        QList<QPointer<TFormPwiekszenie>> widoki;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<TFormPwiekszenie*>(w))
                widoki << v;
        for (const QPointer<TFormPwiekszenie>& v : widoki)
            delete v.data();
        orma::media::otworzAdres = nullptr;
        edytor.reset();
        zdjecia.reset();
        MediaFixture::TearDown();
    }
    static TFormPwiekszenie* viewer()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<TFormPwiekszenie*>(w); v && v->isVisible())
                return v;
        return nullptr;
    }

    std::unique_ptr<TFormZdjecia> zdjecia;
    std::unique_ptr<TFormMultimediaEdycja> edytor;
    QList<QUrl> opened;
};

} // namespace

TEST_F(MediaWindowsTest, FilesDroppedOnTheListAreAddedOnePerFileInOrder)
{
    TDaneOsoby* o = osoba(1);
    const QString a = picture(zewnatrz + QStringLiteral("a.jpg"));
    const QString b = picture(zewnatrz + QStringLiteral("b.png"));
    MessageScript::push(working<TFormZdjecia>([&](TFormZdjecia& w) {
        EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("Zdjęcia"));
        MessageScript::push(Button::Yes);
        MessageScript::push(Button::No);
        drop(w.ListViewZdjecia->viewport(), {b, a});
        EXPECT_EQ(w.Model->rowCount(), 2);
        EXPECT_EQ(w.PageControl1->tabText(0), QStringLiteral("   Zdjęcia (2)   "));
        w.BitBtn11->click();
    }));
    TFormZdjecia::Otwarcie otw;
    otw.tytul1 = QStringLiteral("Jan Nowak");
    otw.idObiektu = 1;
    otw.rodzaj = 1;
    otw.idOsoby1 = 1;
    TFormZdjecia::Wynik wynik;
    ASSERT_TRUE(EdytujMultimediaWlasciciela(nullptr, otw, wynik));
    ASSERT_EQ(wynik.ids.size(), 2);
    EXPECT_EQ(baza.FindZdjecie(wynik.ids[0])->Plik, multimedia + QStringLiteral("/b.png"));
    EXPECT_EQ(baza.FindZdjecie(wynik.ids[1])->Plik, a);
    EXPECT_EQ(MessageScript::failures(), QStringList());
    Q_UNUSED(o);
}

TEST_F(MediaWindowsTest, ARecordStillBeingMadeSettlesItsChangesWhenItsEditorCloses)
{
    const QString plik = picture(zewnatrz + QStringLiteral("nowy.jpg"));
    const auto edycja = [&](bool zapisz) {
        // A person editor on a new person (50), not in the database yet.
        QDialog edytorOsoby;
        QTimer::singleShot(0, &edytorOsoby, [&] {
            MessageScript::push(working<TFormZdjecia>([&](TFormZdjecia& w) {
                w.Logika().Dodaj({plik});
                w.Odswiez();
                w.BitBtn11->click();
            }));
            TFormZdjecia::Otwarcie otw;
            otw.idObiektu = 50;
            otw.rodzaj = 1;
            TFormZdjecia::Wynik wynik;
            EXPECT_TRUE(EdytujMultimediaWlasciciela(&edytorOsoby, otw, wynik));
            EXPECT_EQ(wynik.ids.size(), 1);
            EXPECT_EQ(OczekujaceZmiany(), 1);
            zapisz ? edytorOsoby.accept() : edytorOsoby.reject();
        });
        edytorOsoby.exec();
        // The editor's caller adds the person it saved right after the run.
        if (zapisz)
            osoba(50);
        QCoreApplication::processEvents();
        EXPECT_EQ(OczekujaceZmiany(), 0);
    };
    edycja(false);
    // Cancelled: the item made for the person is gone, its copy stays.
    EXPECT_EQ(baza.Zdjecia.Count(), 0);
    EXPECT_TRUE(QFile::exists(multimedia + QStringLiteral("/nowy.jpg")));
    edycja(true);
    EXPECT_EQ(baza.Zdjecia.Count(), 1);
}

// A picture deleted in the window stays in the database until its owner
// takes the new list, but the main window's count leaves it out at once:
// the delete asks for the counts to be matched, and the items taken off are
// told until they are deleted or kept.
TEST_F(MediaWindowsTest, APictureDeletedInTheWindowLeavesTheCountsAtOnce)
{
    static int odswiezenia = 0;
    odswiezenia = 0;
    void (*hook)(KVBaza&) = KVBaza::CaptionRefresh;
    KVBaza::CaptionRefresh = [](KVBaza&) { ++odswiezenia; };
    const auto przywroc = qScopeGuard([hook] { KVBaza::CaptionRefresh = hook; });
    zdjecie(10, picture(zewnatrz + QStringLiteral("a.jpg")));
    zdjecie(11, picture(zewnatrz + QStringLiteral("b.jpg")));
    const auto usunPierwsze = [&](TFormZdjecia& w) {
        ASSERT_EQ(w.Model->rowCount(), 2);
        EXPECT_EQ(MultimediaZdjeteZList(), 0);
        w.ListViewZdjecia->selectRow(0);
        const int przed = odswiezenia;
        const int przedUsunieciem = baza.Zdjecia.Count();
        MessageScript::push(Button::Yes);
        w.BitBtnUsun->click();
        EXPECT_EQ(w.Model->rowCount(), 1);
        EXPECT_EQ(baza.Zdjecia.Count(), przedUsunieciem);
        EXPECT_EQ(MultimediaZdjeteZList(), 1);
        EXPECT_GT(odswiezenia, przed);
    };
    // An owner in the database: the item goes when the window closes.
    osoba(1);
    MessageScript::push(working<TFormZdjecia>([&](TFormZdjecia& w) {
        usunPierwsze(w);
        w.BitBtn11->click();
    }));
    TFormZdjecia::Otwarcie otw;
    otw.ids = {10, 11};
    otw.idObiektu = 1;
    otw.rodzaj = 1;
    TFormZdjecia::Wynik wynik;
    ASSERT_TRUE(EdytujMultimediaWlasciciela(nullptr, otw, wynik));
    EXPECT_EQ(baza.Zdjecia.Count(), 1);
    EXPECT_EQ(MultimediaZdjeteZList(), 0);

    // A record still being made: the item taken off is told until its
    // editor is cancelled, which keeps it.
    zdjecie(12, picture(zewnatrz + QStringLiteral("c.jpg")));
    zdjecie(13, picture(zewnatrz + QStringLiteral("d.jpg")));
    QDialog edytorOsoby;
    QTimer::singleShot(0, &edytorOsoby, [&] {
        MessageScript::push(working<TFormZdjecia>([&](TFormZdjecia& w) {
            usunPierwsze(w);
            w.BitBtn11->click();
        }));
        TFormZdjecia::Otwarcie nowa;
        nowa.ids = {12, 13};
        nowa.idObiektu = 50;
        nowa.rodzaj = 1;
        TFormZdjecia::Wynik w;
        EXPECT_TRUE(EdytujMultimediaWlasciciela(&edytorOsoby, nowa, w));
        EXPECT_EQ(MultimediaZdjeteZList(), 1);
        edytorOsoby.reject();
    });
    edytorOsoby.exec();
    QCoreApplication::processEvents();
    EXPECT_EQ(MultimediaZdjeteZList(), 0);
    EXPECT_EQ(baza.Zdjecia.Count(), 3);
    EXPECT_EQ(MessageScript::failures(), QStringList());
}

TEST_F(MediaWindowsTest, TheViewerShowsPicturesTurnsThemInTheirFormatAndRefusesItsOwnFile)
{
    auto* v = new TFormPwiekszenie;
    const QString tiff = picture(multimedia + QStringLiteral("/skan.tiff"));
    EXPECT_FALSE(v->OpenZdjecie(-1, true, tiff, QString(), QString(), false, false));
    const QString png = picture(multimedia + QStringLiteral("/obraz.png"), 60, 40);
    ASSERT_TRUE(v->OpenZdjecie(-1, true, png, QStringLiteral("Tytuł"), QString(), false, false));
    v->show();
    EXPECT_FALSE(v->PasekWidoczny());
    EXPECT_FALSE(v->Panel7->isVisible());
    v->Obroc(1);
    QImageReader r(png);
    r.setDecideFormatFromContent(true);
    EXPECT_EQ(r.format(), QByteArray("png"));
    EXPECT_EQ(ReadPictureSize(png), QSize(40, 60));

    // Its own file dropped on it is refused; another is copied, and stays.
    drop(v, {png});
    EXPECT_EQ(MessageScript::texts().size(), 1);
    const QString inny = picture(zewnatrz + QStringLiteral("inny.png"), 80, 80);
    MessageScript::push(Button::Yes);
    drop(v, {inny});
    EXPECT_EQ(ReadPictureSize(png), QSize(80, 80));
    EXPECT_TRUE(QFile::exists(inny));
    v->close(); // frees itself

    // A file the viewer cannot show goes to the system.
    EXPECT_TRUE(TFormPwiekszenie::Pokaz(nullptr, -1, true, tiff, QString(), QString()));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(tiff)});
    EXPECT_FALSE(viewer());
}

// A group photo is shown as itself: its name over the picture (not only
// its path in the bar), its description, date and category, no strip.
TEST_F(MediaWindowsTest, AGroupPhotoIsShownWithItsNameAndDescription)
{
    const QString png = picture(multimedia + QStringLiteral("/zjazd.png"), 60, 40);
    auto* zg = new ZG_Zdjecie;
    zg->ID = 30;
    zg->Nazwa = QStringLiteral("Zjazd rodzinny");
    zg->Kategoria = QStringLiteral("Spotkania");
    baza.AddZdjecieGrupowe(zg);
    zdjecie(30, picture(zewnatrz + QStringLiteral("inne.png"))); // a multimedia item of the same id
    ASSERT_TRUE(PokazZdjecieGrupowe(nullptr, 30, png, zg->Nazwa, QStringLiteral("Przed domem")));
    TFormPwiekszenie* v = viewer();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->AktualneId(), 30);
    EXPECT_EQ(v->PanelTytul->text(), QStringLiteral("Zjazd rodzinny"));
    EXPECT_EQ(v->Memo1->toPlainText(), QStringLiteral("Przed domem"));
    EXPECT_EQ(v->AdvEditKategoria->text(), QStringLiteral("Spotkania")); // the photo's, not the item's
    EXPECT_FALSE(v->PasekWidoczny());
    EXPECT_TRUE(opened.isEmpty());
    v->close();
}

TEST_F(MediaWindowsTest, AViewerOpenedFromAModalWindowTakesInputThere)
{
    // The item editor runs modal; the viewer it opens must not be blocked by it.
    const QString png = picture(multimedia + QStringLiteral("/modalne.png"), 60, 40);
    QWidget glowne;
    QDialog edytor(&glowne);
    edytor.setWindowModality(Qt::ApplicationModal);
    edytor.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &edytor);
    ASSERT_TRUE(TFormPwiekszenie::Pokaz(&glowne, -1, true, png, QString(), QString()));
    TFormPwiekszenie* v = viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->parentWidget(), &edytor);
    v->close();
    edytor.close();
    QCoreApplication::processEvents();
}

TEST_F(MediaWindowsTest, TheGroupPhotosEditShowsTheViewerUntilTheirEditorExists)
{
    osoba(1);
    auto* zg = new ZG_Zdjecie;
    zg->ID = 300;
    zg->Nazwa = QStringLiteral("Zjazd");
    zg->Plik = picture(multimedia + QStringLiteral("/zjazd.jpg"), 200, 100);
    zg->AddElement(ZG_Element::Make(QStringLiteral("Jan"), QString(), 1, 5, 5, 20, 20, 2, 2));
    baza.AddZdjecieGrupowe(zg);
    MessageScript::push(working<TFormZdjecia>([&](TFormZdjecia& w) {
        w.PageControl1->setCurrentIndex(A::ZakladkaZdjeciaGrupowe);
        EXPECT_FALSE(w.BitBtnDodaj->isEnabled());
        ASSERT_EQ(w.Model->rowCount(), 1);
        w.BitBtnEdytujClick();
        TFormPwiekszenie* v = viewer();
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->Znaczniki[0].pokaz);
        EXPECT_EQ(v->Znaczniki[0].prostokat, QRect(5, 5, 20, 20));
        w.BitBtn11->click();
    }));
    TFormZdjecia::Otwarcie otw;
    otw.idObiektu = 1;
    otw.rodzaj = 1;
    otw.idOsoby1 = 1;
    TFormZdjecia::Wynik wynik;
    EXPECT_FALSE(EdytujMultimediaWlasciciela(nullptr, otw, wynik));
}

TEST_F(MediaWindowsTest, TheItemEditorLaysOutByTypeAndStaysOpenWhileWalking)
{
    TZdjecie* www = zdjecie(1, QStringLiteral("https://example.org/"), TZdjecie::TypStronaWWW);
    edytor->ShowZdjecie(www, false, true, -1, false, true);
    edytor->show();
    EXPECT_TRUE(edytor->EditURL1->isVisible());
    EXPECT_FALSE(edytor->EditPlik->isVisible());
    EXPECT_FALSE(edytor->PanelZdjecie->isVisible());
    EXPECT_FALSE(edytor->CheckBoxDomyslne->isVisible());
    EXPECT_FALSE(edytor->BitBtnZapiszZmiany->isEnabled());
    edytor->EditURL1->setText(QStringLiteral("https://example.org/inna"));
    edytor->Editor().OnZmianaPozycji = [](int, int) {};
    edytor->EditNazwaZdjecie->setText(QStringLiteral("Strona rodu"));
    edytor->BitBtnZapiszZmianyClick();
    EXPECT_EQ(www->Nazwa, QStringLiteral("Strona rodu"));
    EXPECT_EQ(www->Plik, QStringLiteral("https://example.org/inna"));
    EXPECT_TRUE(edytor->isVisible());
    edytor->BitBtn1Click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/inna"))});
    edytor->hide();
}

TEST_F(MediaWindowsTest, TheRelinkWindowFindsAndRelinksTheMissingFiles)
{
    zdjecie(1, path(QStringLiteral("stare/portret.jpg")));
    TFormZdjeciaAktualizujLacza okno;
    okno.SetTryb(QString(), 0);
    okno.OdswiezListe();
    ASSERT_EQ(okno.Model->rowCount(), 1);
    EXPECT_FALSE(okno.BitBtnAktualizuj->isEnabled());
    picture(path(QStringLiteral("nowe/x/portret.jpg")));
    okno.AdvDirectoryEditFolderMultimedia->setText(path(QStringLiteral("nowe")));
    okno.BitBtnSzukajClick();
    EXPECT_TRUE(okno.Model->item(0, 3)->text().endsWith(QStringLiteral("x/")));
    EXPECT_TRUE(okno.BitBtnAktualizuj->isEnabled());
    okno.Otworz();
    EXPECT_TRUE(okno.Zmieniono());
    EXPECT_EQ(baza.FindZdjecie(1)->Plik, path(QStringLiteral("nowe/x/portret.jpg")));
    EXPECT_EQ(okno.Model->rowCount(), 0);
}

TEST_F(MediaWindowsTest, TheCitationEditorsSkanujStoresTheScanInItsRow)
{
    orma::test::useTestScanner();
    // The citation editor made with the multimedia library's share of the
    // editors' services: its "Skanuj" opens the scanner window (which goes
    // first, as the scanner shows over the editor).
    EditorsServices uslugi;
    UslugiMultimediowEdytorow(uslugi);
    auto okno = std::make_unique<TFormOdwolanie>(nullptr, uslugi.odwolanie);
    TFormSkanuj skaner;
    InstallMediaWindows(nullptr);
    auto* z = new TZrodlo;
    z->ID = 5;
    z->Nazwa = QStringLiteral("Księga");
    baza.AddZrodlo(z);
    TZrodloOdwolanie o;
    TFormOdwolanie* f = okno.get();
    f->EdytujOdwolanie(&o, true);
    f->show();
    f->BitBtnSkanuj2Click(1);
    ASSERT_TRUE(skaner.isVisible());
    ASSERT_GT(skaner.ComboBoxUrzadzenie->count(), 0);
    skaner.SpinBoxRozdzielczosc->setValue(75);
    skaner.Button3Click();
    ASSERT_TRUE(skaner.Sesja().Zeskanowano()) << MessageScript::texts().join(QLatin1Char('|')).toStdString();
    skaner.AdvEditNazwaDookumentu->setText(QStringLiteral("akt urodzenia"));
    skaner.SpeedButtonZatwierdzClick();
    EXPECT_FALSE(skaner.isVisible());
    EXPECT_EQ(f->Pola().pliki[0], temp() + QStringLiteral("akt urodzenia.jpeg"));
    f->AdvComboBoxNazwaZrodla->setCurrentIndex(0);
    f->ButtonZapiszClick();
    ASSERT_TRUE(f->Zapisano()) << MessageScript::texts().join(QLatin1Char('|')).toStdString();
    // Stored in the multimedia folder, not left in the temporary one.
    EXPECT_TRUE(o.GetPlik(1, false).startsWith(multimedia)) << o.GetPlik(1, false).toStdString();
    EXPECT_TRUE(QFile::exists(o.GetPlik(1, false)));
    f->hide();
    // The one window the install made here (the others were the test's).
    delete TFormZdjeciaAktualizujLacza::instance();
}

namespace {

// A back-end that finds no device, slowly when asked to: it waits until the
// test lets it go (at most 5 s), as SANE's probes of absent devices wait.
class NoScanner : public orma::media::ScannerBackend
{
public:
    QList<orma::media::ScannerDevice> Devices() override
    {
        for (int i = 0; i < 500 && !released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        releasedInTime = released.load();
        return {};
    }
    orma::media::ScanResult Scan(const QString&, const QList<orma::media::ScanOption>&,
                                 const std::function<bool(int)>&) override
    {
        return {};
    }
    std::atomic<bool> released{true};
    std::atomic<bool> releasedInTime{false};
};

} // namespace

// With no device the window says so each time it opens; a slow look for
// devices happens in the open window, painted and busy, not before it.
TEST_F(MediaWindowsTest, TheScanWindowWithoutADeviceSaysSoAtOnce)
{
    TFormSkanuj skaner;
    NoScanner backend;
    skaner.SetBackend(&backend);
    EXPECT_TRUE(MessageScript::records().isEmpty()); // not shown: nothing to tell
    const QString brak = QCoreApplication::translate("TFormSkanuj", "Nie można połączyć się ze skanerem!");

    backend.released = false;
    bool widoczneWTrakcie = false, zajeteWTrakcie = false, startWylaczony = false;
    QTimer::singleShot(50, &skaner, [&] {
        widoczneWTrakcie = skaner.isVisible();
        zajeteWTrakcie = skaner.ProgressBar1->maximum() == 0;
        startWylaczony = !skaner.Button3->isEnabled();
        backend.released = true;
    });
    ASSERT_TRUE(TFormSkanuj::Otworz(
        nullptr, [](int) {}, 1));
    EXPECT_TRUE(backend.releasedInTime);
    EXPECT_TRUE(widoczneWTrakcie);
    EXPECT_TRUE(zajeteWTrakcie);
    EXPECT_TRUE(startWylaczony);
    EXPECT_EQ(MessageScript::texts(), QStringList{brak});
    EXPECT_FALSE(skaner.Button3->isEnabled());
    EXPECT_EQ(skaner.ProgressBar1->maximum(), 100);

    skaner.close();
    ASSERT_TRUE(TFormSkanuj::Otworz(
        nullptr, [](int) {}, 1));
    EXPECT_EQ(MessageScript::texts(), (QStringList{brak, brak}));
    skaner.close();
}

TEST_F(MediaWindowsTest, TheScanWindowHasNoCaptionOfItsOwn)
{
    // Its bar shows the program's name alone; a caption of "-" read "- — Ormadel".
    TFormSkanuj skaner;
    EXPECT_TRUE(skaner.windowTitle().isEmpty());
}
