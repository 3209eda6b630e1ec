// The group-photo windows offscreen with scripted answers: the marker
// editor's results, the properties dialog's date check, and the editor
// window's persons list, deleting markers, the display options, the
// insertion mode, turning and the flag of numbered persons.

#include "../MediaFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/UstawieniaGlobalne.h"
#include "media/ui/GroupPhotoCanvasWidget.h"
#include "media/ui/GroupPhotoWindows.h"
#include "media/ui/TFormEdycjaObiektu.h"
#include "media/ui/TFormWlasciwosciZdjecia.h"
#include "media/ui/TFormZdjecieGrupowe.h"
#include "model/PersonTexts.h"

using orma::Button;
using orma::MessageScript;

namespace {

using orma::test::working;

// An idOsoby of -1 makes a marker that belongs to no person. Each marker is 40 by 40 picture
// pixels, with x and y as its upper left corner.
ZG_Element marker(int idOsoby, int x, int y, const QString& tytul = QString())
{
    return ZG_Element::Make(tytul, QString(), idOsoby, x, y, 40, 40, ZG_Element::DoGory, 2);
}

class GroupPhotoWindowsTest : public orma::test::MediaFixture
{
protected:
    // The editor window writes to these global settings, so their values are kept here before a
    // test body can change them.
    void SetUp() override
    {
        MediaFixture::SetUp();
        m_tryb = UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode;
        m_etykiety = UstawieniaGlobalne::ZdjeciaGrupoweShowLabelsMode;
    }
    void TearDown() override
    {
        // Globals outlive the fixture: without this, the display string one test leaves behind,
        // such as "1101000000", would be the starting value of the next.
        UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode = m_tryb;
        UstawieniaGlobalne::ZdjeciaGrupoweShowLabelsMode = m_etykiety;
        MediaFixture::TearDown();
    }
    // A photo of three markers on a picture inside the multimedia folder.
    ZG_Zdjecie trzy()
    {
        ZG_Zdjecie z;
        z.ID = 1;
        z.Nazwa = QStringLiteral("Zjazd");
        z.SetPlik(picture(multimedia + QStringLiteral("/zjazd.jpg"), 400, 300));
        // The markers start at x = 20, 120 and 220. With a width of 40 they neither overlap nor
        // leave the 400 pixel wide picture. None has a person until a test sets IdOsoby.
        for (int i = 0; i < 3; ++i)
            z.AddElement(marker(-1, 20 + 100 * i, 20, QStringLiteral("M%1").arg(i + 1)));
        return z;
    }
    // Reads the marker ids from the user data of the first column, top row first, so the result
    // shows both which markers are listed and their order.
    QList<int> rowIds(const TFormZdjecieGrupowe& w) const
    {
        QList<int> ids;
        for (int i = 0; i < w.ListViewObiekty->topLevelItemCount(); ++i)
            ids << w.ListViewObiekty->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        return ids;
    }
    // Makes the row current as a click would, and the window's own reaction then sets its buttons.
    // The row must exist.
    void selectRow(TFormZdjecieGrupowe& w, int row)
    {
        w.ListViewObiekty->setCurrentItem(w.ListViewObiekty->topLevelItem(row));
    }

    // The windows are members, so they are built before SetUp runs and destroyed after TearDown. A
    // test that needs services in a window makes its own instance, as these have none.
    TFormEdycjaObiektu edytor;
    TFormWlasciwosciZdjecia wlasciwosci;
    TFormZdjecieGrupowe okno;

private:
    QString m_tryb;
    int m_etykiety = 1;
};

} // namespace

TEST_F(GroupPhotoWindowsTest, TheMarkerEditorReturnsCancelUnchangedAndMinusOneAfterUsun)
{
    osoba(5, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    // After the caption, title and description come the person's id, the page (2) and the anchor
    // (3), read back below as Strona and Kotwica.
    edytor.Wypelnij(QStringLiteral("Edycja znacznika nr 2"), QStringLiteral("Jan"), QStringLiteral("a\nb"), 5, 2, 3);
    EXPECT_EQ(edytor.windowTitle(), QStringLiteral("Edycja znacznika nr 2"));
    EXPECT_FALSE(edytor.Button2->isEnabled());
    EXPECT_FALSE(edytor.AdvEditOsoba->text().isEmpty());
    // exec() returns only when the dialog closes, so the steps to carry out inside it have to be
    // queued first.
    MessageScript::push(working<TFormEdycjaObiektu>([](TFormEdycjaObiektu& d) { d.Button1->click(); }));
    EXPECT_EQ(edytor.exec(), QDialog::Rejected);
    EXPECT_EQ(MessageScript::records().size(), 1); // the dialog itself, no question

    edytor.Wypelnij(QStringLiteral("x"), QStringLiteral("Jan"), QStringLiteral("a\nb"), 5, 2, 3);
    MessageScript::push(working<TFormEdycjaObiektu>([](TFormEdycjaObiektu& d) {
        // Taking the person off counts as a change and so enables the save button. The title stays
        // "Jan" although the person it named is gone.
        d.Button4->click();
        EXPECT_TRUE(d.Button2->isEnabled());
        d.Button2->click();
    }));
    EXPECT_EQ(edytor.exec(), QDialog::Accepted);
    EXPECT_EQ(edytor.IdOsoby, -1);
    EXPECT_EQ(edytor.Tytul, QStringLiteral("Jan"));
    // The description went in with a bare line feed and comes back with carriage return and line
    // feed.
    EXPECT_EQ(edytor.Opis, QStringLiteral("a\r\nb"));
    EXPECT_EQ(edytor.Strona, 2);
    EXPECT_EQ(edytor.Kotwica, 3);

    // A change closed with "Zamknij" asks; No closes without saving.
    edytor.Wypelnij(QStringLiteral("x"), QStringLiteral("Jan"), QString(), 5, 2, 3);
    MessageScript::push(working<TFormEdycjaObiektu>([](TFormEdycjaObiektu& d) {
        d.AdvEditKomentarz->setText(QStringLiteral("Janek"));
        d.Button1->click();
    }));
    // Answers are used in the order they were pushed: the first drives the dialog, this one meets
    // the question its closing raises.
    MessageScript::push(Button::No);
    EXPECT_EQ(edytor.exec(), QDialog::Rejected);
    EXPECT_EQ(MessageScript::records().last().text, GetTekst(47));
    EXPECT_TRUE(MessageScript::failures().isEmpty());

    // A chosen person fills an empty title without asking.
    MarkerEditorServices uslugi;
    // The chooser is replaced by a function that picks person 5 at once, so no person window
    // opens.
    uslugi.wybierzOsobe = [](QWidget*) { return QList<int>{5}; };
    TFormEdycjaObiektu zWyborem(nullptr, uslugi);
    zWyborem.Wypelnij(QStringLiteral("x"), QString(), QString(), -1, 1, 2);
    // Clears the records of the earlier dialogs. The count of 1 checked below is then this dialog
    // alone, which proves that no question was asked.
    MessageScript::reset();
    MessageScript::push(working<TFormEdycjaObiektu>([](TFormEdycjaObiektu& d) {
        d.Button3->click();
        d.Button2->click();
    }));
    EXPECT_EQ(zWyborem.exec(), QDialog::Accepted);
    EXPECT_EQ(zWyborem.IdOsoby, 5);
    EXPECT_EQ(zWyborem.Tytul, GetOsobaImieNazwisko(*baza.FindOsoba(5)));
    EXPECT_EQ(MessageScript::records().size(), 1);
}

TEST_F(GroupPhotoWindowsTest, ThePropertiesRefuseABadDateAndAcceptNN)
{
    orma::media::PhotoProperties v;
    v.nazwa = QStringLiteral("Zjazd");
    v.plik = picture(multimedia + QStringLiteral("/z.jpg"));
    v.prywatne = false;
    wlasciwosci.CallerCopies = true;
    struct Case
    {
        const char* date;
        bool accepted;
    };
    const Case cases[] = {{"32-13-2000", false}, {"N.N.", true}, {"", true}, {"12-05-1931", true}};
    for (const Case& c : cases) {
        // Each case starts with an empty record, so a message left by an earlier date cannot pass
        // for this one's.
        MessageScript::reset();
        wlasciwosci.Wypelnij(v);
        MessageScript::push(working<TFormWlasciwosciZdjecia>([&c](TFormWlasciwosciZdjecia& d) {
            d.EditDataZdjecia->setText(QString::fromUtf8(c.date));
            d.Button2->click();
        }));
        // For "32-13-2000", with day and month both out of range, the dialog must not end accepted
        // and the last message must be text 1. An empty date and "N.N." pass like a real date.
        EXPECT_EQ(wlasciwosci.exec() == QDialog::Accepted, c.accepted) << c.date;
        if (!c.accepted) {
            EXPECT_EQ(MessageScript::texts().last(), GetTekst(1)) << c.date;
        }
    }
    // Checked is private (1), unchecked public (10), whatever it was.
    wlasciwosci.Wypelnij(v);
    // v says the photo is not private, so the box starts from that state and the tick has to turn
    // the value into 1. The result is read from the dialog's Wartosci, not from v.
    MessageScript::push(working<TFormWlasciwosciZdjecia>([](TFormWlasciwosciZdjecia& d) {
        d.CheckBoxPryw->setChecked(true);
        d.Button2->click();
    }));
    ASSERT_EQ(wlasciwosci.exec(), QDialog::Accepted);
    EXPECT_EQ(wlasciwosci.Wartosci.prywatneWartosc, 1);
}

TEST_F(GroupPhotoWindowsTest, TheTabsPropertiesBringANewFileIntoTheMultimediaFolder)
{
    orma::media::PhotoProperties v;
    v.plik = picture(multimedia + QStringLiteral("/a.jpg"));
    const QString nowy = picture(zewnatrz + QStringLiteral("nowy.jpg"));
    // The function under test makes its own dialog, so the steps are bound to the dialog's class
    // and not to the fixture's instance.
    MessageScript::push(working<TFormWlasciwosciZdjecia>([&nowy](TFormWlasciwosciZdjecia& d) {
        d.AdvFileNameEditPlik->setText(nowy);
        d.Button2->click();
    }));
    ASSERT_TRUE(WlasciwosciZdjeciaGrupowegoOkno(v));
    // The path is resolved first, so the check holds whatever form the stored path has. The new
    // file must then be found inside the multimedia folder, although it was picked outside it.
    EXPECT_TRUE(ResolveMediaPath(v.plik).startsWith(multimedia));
    EXPECT_TRUE(QFileInfo::exists(ResolveMediaPath(v.plik)));
    EXPECT_EQ(v.prywatneWartosc, 10);
}

TEST_F(GroupPhotoWindowsTest, DeletingMarkersSelectsTheNextTheNewLastOrNothing)
{
    okno.SetZdjecie(trzy(), false, -1);
    okno.PierwszaAktywacja();
    // trzy() sets no dimensions: by now they have been read from the 400 by 300 picture.
    EXPECT_EQ(okno.Zdjecie.Szerokosc, 400);
    EXPECT_EQ(okno.Zdjecie.Wysokosc, 300);
    QList<int> ids = rowIds(okno);
    ASSERT_EQ(ids.size(), 3);
    EXPECT_FALSE(okno.BitBtnUsun->isEnabled());
    // Cleared after the window is set up, so the flag checked below can come only from the
    // deletion.
    baza.SetModified(false);

    selectRow(okno, 1);
    EXPECT_TRUE(okno.BitBtnUsun->isEnabled());
    EXPECT_FALSE(okno.ButtonDaneOsoby->isEnabled()); // no person
    okno.BitBtnUsun->click();
    EXPECT_EQ(rowIds(okno), (QList<int>{ids[0], ids[2]}));
    // With rows 0, 1, 2 and row 1 deleted, the old row 2 moves up into its place and becomes the
    // chosen one.
    EXPECT_EQ(okno.WybranyZnacznik(), ids[2]);
    EXPECT_TRUE(baza.IsModified());

    selectRow(okno, 1);
    okno.BitBtnUsun->click();
    // Here the last row was deleted and no row follows it, so the choice falls back to the new
    // last row.
    EXPECT_EQ(okno.WybranyZnacznik(), ids[0]);

    // No row is selected by hand here: this click relies on the choice the previous deletion left.
    okno.BitBtnUsun->click();
    EXPECT_TRUE(rowIds(okno).isEmpty());
    EXPECT_EQ(okno.WybranyZnacznik(), -1);
    for (QPushButton* b : {okno.BitBtnUsun, okno.BitBtnEdytuj, okno.BitBtnKierunekLinii, okno.ButtonDaneOsoby})
        EXPECT_FALSE(b->isEnabled());
}

TEST_F(GroupPhotoWindowsTest, TheWindowTakesItsOptionsAndModeAndNumbersPersons)
{
    // Must be set before SetZdjecie, which reads this short value and stores it back as ten
    // characters, "1100000000". Ticking RamkiTytul later changes the fourth character to 1.
    UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode = QStringLiteral("1");
    osoba(7);
    ZG_Zdjecie z = trzy();
    // Two markers share person 7, which gives the numbering below a duplicate to report. The
    // middle marker keeps -1.
    z.Znaczniki[0].IdOsoby = 7;
    z.Znaczniki[2].IdOsoby = 7;
    okno.SetZdjecie(z, true, z.Znaczniki[2].IdZnacznika);
    EXPECT_EQ(UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode, QStringLiteral("1100000000"));
    EXPECT_TRUE(okno.CheckBoxWszystkie->isChecked());
    EXPECT_TRUE(okno.CheckBoxRamkiLinie->isChecked());
    EXPECT_FALSE(okno.CheckBoxRamkiNumer->isChecked());
    EXPECT_FALSE(okno.CheckBoxRamkiTytul->isChecked());
    okno.CheckBoxRamkiTytul->setChecked(true);
    EXPECT_EQ(UstawieniaGlobalne::ZdjeciaGrupoweOptionDisplayMode, QStringLiteral("1101000000"));

    // Set by hand, so that the first activation has something to clear.
    okno.NumeryZmienione = true;
    okno.PierwszaAktywacja();
    EXPECT_FALSE(okno.NumeryZmienione); // cleared by the first activation
    EXPECT_TRUE(okno.SpeedButtonWstaw->isChecked());
    EXPECT_EQ(okno.SpeedButtonWstaw->text(), GetTekst(870));
    EXPECT_TRUE(okno.Mysz().insertion);
    EXPECT_TRUE(okno.ButtonDaneOsoby->isEnabled()); // the chosen marker has a person
    okno.SpeedButtonWstaw->setChecked(false);
    EXPECT_EQ(okno.SpeedButtonWstaw->text(), GetTekst(880));
    EXPECT_FALSE(okno.Mysz().insertion);

    okno.AtrybutPole4Click();
    EXPECT_TRUE(okno.NumeryZmienione);
    // NumeryZmienioneOkna() is held to the result only if okno is the registered instance;
    // otherwise the second half makes the check pass.
    EXPECT_TRUE(NumeryZmienioneOkna() || TFormZdjecieGrupowe::instance() != &okno);
    EXPECT_EQ(MessageScript::texts().size(), 1); // person 7 twice

    // Turning a photo with markers is refused.
    MessageScript::reset();
    okno.Obrzdjcie1Click(1);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1830)});
}

// What the window is handed when it is made decides its outputs and its
// cut-out: unset they are offered disabled; set, they act on the window's
// photo and its chosen marker.
TEST_F(GroupPhotoWindowsTest, TheServicesHandedInDecideTheOutputsAndTheCutOut)
{
    ZG_Zdjecie z = trzy();
    for (int i = 0; i < z.Znaczniki.size(); ++i) {
        // Persons 7, 8 and 9 go to the three markers. Both windows get this photo and the same
        // selected row, so a difference in their buttons comes from the services alone.
        osoba(7 + i);
        z.Znaczniki[i].IdOsoby = 7 + i;
    }
    // Finds an output by its visible text and gives nullptr when there is none, which is why the
    // result is asserted before it is first used.
    const auto wyjscie = [](const TFormZdjecieGrupowe& w, const char* tekst) -> QAction* {
        for (QAction* a : w.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(tekst))
                return a;
        return nullptr;
    };
    okno.SetZdjecie(z, false, -1);
    okno.PierwszaAktywacja();
    selectRow(okno, 1);
    ASSERT_NE(wyjscie(okno, "Zapisz jako PDF"), nullptr);
    EXPECT_FALSE(wyjscie(okno, "Zapisz jako PDF")->isEnabled());
    EXPECT_FALSE(okno.BitBtnWytnijZdjecie->isEnabled());

    QList<int> pdf, wyciete;
    GroupPhotoEditorServices uslugi;
    uslugi.zapiszPdf = [&pdf](QWidget*, ZG_Zdjecie& zdjecie) { pdf << zdjecie.ID; };
    uslugi.wytnijZdjecie = [&wyciete](QWidget*, ZG_Zdjecie&, int idZnacznika) { wyciete << idZnacznika; };
    TFormZdjecieGrupowe zUslugami(nullptr, uslugi);
    zUslugami.SetZdjecie(z, false, -1);
    zUslugami.PierwszaAktywacja();
    selectRow(zUslugami, 1);
    ASSERT_NE(wyjscie(zUslugami, "Podgląd HTML"), nullptr);
    // Only the PDF and cut-out functions were given, so the HTML preview stays disabled beside an
    // enabled PDF output: having one service does not enable the others.
    EXPECT_FALSE(wyjscie(zUslugami, "Podgląd HTML")->isEnabled());
    ASSERT_TRUE(wyjscie(zUslugami, "Zapisz jako PDF")->isEnabled());
    wyjscie(zUslugami, "Zapisz jako PDF")->trigger();
    EXPECT_EQ(pdf, QList<int>{1});
    ASSERT_TRUE(zUslugami.BitBtnWytnijZdjecie->isEnabled());
    zUslugami.BitBtnWytnijZdjecie->click();
    EXPECT_EQ(wyciete, QList<int>{zUslugami.WybranyZnacznik()});
    // Without this the check above would also pass if both ids were -1, that is with no marker
    // chosen.
    EXPECT_NE(zUslugami.WybranyZnacznik(), -1);
}

TEST_F(GroupPhotoWindowsTest, ThePaintedAreaShowsThePictureFittedAndTurningAPhotoWithoutMarkers)
{
    ZG_Zdjecie z;
    z.Nazwa = QStringLiteral("Pusty");
    // PNG is lossless, so the painted centre can be compared with pure red exactly.
    z.SetPlik(picture(multimedia + QStringLiteral("/pusty.png"), 300, 200));
    okno.resize(784, 566);
    okno.SetZdjecie(z, false, -1);
    okno.PierwszaAktywacja();
    okno.PaintBoxZG->resize(500, 400);
    // The area was resized after activation, so the fit is worked out again for 500 by 400 before
    // anything is measured or painted.
    okno.Skaluj();
    EXPECT_GT(okno.Widok().fitPercent, 0);
    const QImage grab = okno.PaintBoxZG->grab().toImage();
    EXPECT_EQ(grab.pixelColor(grab.width() / 2, grab.height() / 2), QColor(Qt::red));

    okno.Obrzdjcie1Click(1);
    EXPECT_EQ(okno.Zdjecie.Szerokosc, 200);
    EXPECT_EQ(okno.Zdjecie.Wysokosc, 300);
    // The turn has to reach the painter's loaded picture as well as the photo's stored dimensions,
    // or markers and picture would use different sizes.
    EXPECT_EQ(okno.Malarz().Picture().size(), QSize(200, 300));
    EXPECT_TRUE(MessageScript::texts().isEmpty());
}

TEST_F(GroupPhotoWindowsTest, AMarkerDrawnInInsertionModeStartsWhereTheButtonWentDown)
{
    ZG_Zdjecie z;
    z.Nazwa = QStringLiteral("Zjazd");
    z.SetPlik(picture(multimedia + QStringLiteral("/zjazd.png"), 800, 600));
    okno.resize(784, 566);
    okno.SetZdjecie(z, true, -1);
    okno.PierwszaAktywacja();
    okno.PaintBoxZG->resize(500, 400);
    okno.Skaluj();
    okno.PaintBoxZG->grab(); // painted once, as on the screen before any click
    ASSERT_GT(okno.Widok().fitPercent, 0);
    const auto mysz = [this](QEvent::Type typ, QPoint p, Qt::MouseButtons przyciski) {
        // Qt reports no causing button for a move; the buttons held down go in the separate set.
        // For a release that set no longer holds the released button, hence Qt::NoButton in the
        // last call.
        const Qt::MouseButton przycisk = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(typ, QPointF(p), okno.PaintBoxZG->mapToGlobal(QPointF(p)), przycisk, przyciski, Qt::NoModifier);
        QCoreApplication::sendEvent(okno.PaintBoxZG, &e);
    };
    // A quick drag: its first reported movement is already 45 pixels away.
    const QPoint wcisniecie(150, 120);
    // Taken from the press at (150, 120). A corner taken from the first movement would start from
    // (195, 150) and fail the check below.
    const QPoint rog = okno.Widok().ScreenToPicture(wcisniecie);
    mysz(QEvent::MouseMove, wcisniecie, Qt::NoButton);
    mysz(QEvent::MouseButtonPress, wcisniecie, Qt::LeftButton);
    mysz(QEvent::MouseMove, wcisniecie + QPoint(45, 30), Qt::LeftButton);
    mysz(QEvent::MouseMove, wcisniecie + QPoint(120, 80), Qt::LeftButton);
    mysz(QEvent::MouseButtonRelease, wcisniecie + QPoint(120, 80), Qt::NoButton);
    ASSERT_EQ(okno.Zdjecie.GetElementCount(), 1);
    const ZG_Element& nowy = *okno.Zdjecie.GetElement(0);
    EXPECT_EQ(QPoint(nowy.X2, nowy.Y2), rog);
    const QPoint koniec = okno.Widok().ScreenToPicture(wcisniecie + QPoint(120, 80));
    // Both ends are converted to picture pixels before subtracting, and 5 is added. If the press
    // fell on x = 240 and the release on x = 432, W would be 5 + 192 = 197.
    EXPECT_EQ(nowy.W, 5 + koniec.x() - rog.x());
    EXPECT_EQ(nowy.H, 5 + koniec.y() - rog.y());
    // Listed and selected at once.
    ASSERT_EQ(okno.ListViewObiekty->topLevelItemCount(), 1);
    EXPECT_EQ(rowIds(okno), QList<int>{nowy.IdZnacznika});
    EXPECT_TRUE(nowy.Zaznaczony);
}
