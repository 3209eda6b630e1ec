// The print and export dialog offscreen, driven through its controls: the
// page count of a sheet, the scale box, HTML, a PNG printout of the chart,
// and the tree window's export menu and its popup's structure reports.

#include "../TreeWindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "chart/TWidokChart.h"
#include "program/ProgramFolders.h"
#include "treewindow/ui/TFormWidokDrzewa.h"
#include "treewindow/ui/TFormWydrukZakres.h"

using namespace orma::test;

namespace {

// Drives the print dialog and the tree window through their real controls and actions, then checks
// label texts, enabled states and the files written. The fixture gives a test a temporary folder
// and a dialog whose open-file callback only records paths. Dialog tests call pokaz first, which
// hands the dialog a chart of known size; window tests use otworzOkno, which builds a chart and
// shows it in a TFormWidokDrzewa. Controls and actions are looked up by name, so renaming one in
// the UI breaks these tests.
class WydrukZakresUiTest : public TreeWindowTest
{
protected:
    void SetUp() override
    {
        TreeWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The expected output paths lie in this subfolder of the temporary folder.
        QDir(dir.path()).mkpath(QStringLiteral("Drzewa"));
        TreePrintServices uslugi;
        // Recording the path lets a test check what would be opened without starting a viewer.
        uslugi.otworzPlik = [this](const QString& p) { otwarte << p; };
        dialog = std::make_unique<TFormWydrukZakres>(uslugi);
    }
    void TearDown() override
    {
        // The dialog goes first, while the base fixture is still up and before otwarte, which its
        // callback writes to, is destroyed. Resetting is harmless if SetUp stopped before creating
        // it.
        dialog.reset();
        TreeWindowTest::TearDown();
    }

    template <class T>
    T* child(const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        // EXPECT, since ASSERT can't be used in a function that returns a value; the name in the
        // message tells which lookup failed.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    TWidokChart& pokaz(int typ, int szer, int wys)
    {
        TWidokChart& w = open(1, Jan, 400, 300, [](TWidok& v) {
            v.Nazwa = QStringLiteral("Rodzina");
            v.Ustawienia.Zestaw.Tekstura = false;
        });
        // The size is fixed before UstawWydruk, so the page counts, fitted scale and image size in
        // the tests follow from these numbers.
        w.SzerokoscWykresu = szer;
        w.WysokoscWykresu = wys;
        dialog->UstawWydruk(w, typ, 1, dir.path() + QLatin1Char('/'));
        dialog->show();
        return w;
    }

    // The chart as the tree window's opener prepares it, shown in the window.
    void otworzOkno(TFormWidokDrzewa& okno, int tryb, const QString& nazwa = {})
    {
        TWidokChart& w = build(tryb, Jan, [&nazwa](TWidok& v) {
            v.Ustawienia.Skala = 100;
            // With no name given, the view keeps the one that build gave it.
            if (!nazwa.isEmpty())
                v.Nazwa = nazwa;
        });
        w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
        w.BuildOpisy();
        w.ApplyUkryte(nullptr, true);
        w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
        okno.Otworz(w);
        okno.show();
        // Lets the pending show and layout events run before the caller inspects the window.
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    std::unique_ptr<TFormWydrukZakres> dialog;
    QStringList otwarte;
};

TEST_F(WydrukZakresUiTest, SheetPagesScaleAndHtml)
{
    pokaz(0, 1000, 800);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Wydruk drzewa"));
    auto* rozmiar = child<QComboBox>("AdvComboBoxrozmiarStrony");
    auto* orientacja = child<QComboBox>("AdvComboBoxOrientacja");
    auto* skala = child<QComboBox>("AdvComboBoxSkalaW");
    auto* strony = child<QLabel>("LabelLiczbaStron");
    EXPECT_EQ(orientacja->currentText(), QStringLiteral("Pozioma"));
    EXPECT_FALSE(orientacja->isEnabled());
    rozmiar->setCurrentIndex(1);
    orientacja->setCurrentIndex(0);
    EXPECT_EQ(strony->text(), QStringLiteral("1 x 2"));
    EXPECT_TRUE(child<QPushButton>("ButtonDopasujSkale")->isEnabled());
    // Out-of-range scales are clamped as they are typed: 250 becomes 200 and 0 becomes 1.
    skala->setEditText(QStringLiteral("250"));
    EXPECT_EQ(skala->currentText(), QStringLiteral("200"));
    skala->setEditText(QStringLiteral("0"));
    EXPECT_EQ(skala->currentText(), QStringLiteral("1"));
    // Starts from the clamped scale of 1, so the 56 must come from fitting the 1000 by 800 chart
    // to the chosen sheet.
    child<QPushButton>("ButtonDopasujSkale")->click();
    EXPECT_EQ(skala->currentText(), QStringLiteral("56"));

    // Switching to HTML also resets the sheet chosen above, from index 1 back to 0, and locks size
    // and scale.
    child<QComboBox>("AdvComboBoxTyp")->setCurrentIndex(3);
    EXPECT_EQ(strony->text(), QStringLiteral("1 x 1"));
    EXPECT_EQ(rozmiar->currentIndex(), 0);
    EXPECT_FALSE(rozmiar->isEnabled());
    EXPECT_FALSE(skala->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("AdvFileNameEditFile")->text().endsWith(QStringLiteral("Drzewa/Rodzina.html")));
}

TEST_F(WydrukZakresUiTest, PngPrintoutOfTheChart)
{
    pokaz(2, 700, 500);
    EXPECT_TRUE(child<QComboBox>("AdvComboBoxDPI")->isVisible());
    child<QComboBox>("AdvComboBoxDPI")->setCurrentIndex(1);
    child<QPushButton>("BitBtn1")->click();
    const QString png = dir.filePath(QStringLiteral("Drzewa/Rodzina.png"));
    // A missing or unreadable file gives a null image of size 0 x 0, so the size check below
    // covers that too. The expected size is 700 * 150 / 72 = 1458 and 500 * 150 / 72 = 1042,
    // rounded.
    const QImage obraz(png);
    // One page of the chart's size at 150 dpi.
    EXPECT_EQ(obraz.size(), QSize(1458, 1042));
    // ASSERT, because first() must not be called on an empty list.
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(otwarte.first(), png);
    EXPECT_FALSE(child<QPushButton>("BitBtnBrakGen")->isVisible());
    EXPECT_TRUE(child<QPushButton>("BitBtn1")->isEnabled());
}

TEST_F(WydrukZakresUiTest, TreeWindowExportMenu)
{
    TFormWidokDrzewa okno;
    otworzOkno(okno, 3);
    // The items follow the view when the File menu opens.
    QMenu* plik = okno.findChild<QMenu*>(QStringLiteral("Plik1"));
    ASSERT_NE(plik, nullptr);
    // Emitting the signal runs the menu's update without popping it up.
    Q_EMIT plik->aboutToShow();
    for (const char* nazwa : {"PDF1", "JPEG1", "PNG1", "HTML1", "ZapiszwformacieSVG1", "ZapiszwformacieWMF1",
                              "Przodkowschodkowy1", "Przodkowliniowy1", "Potomkow1"}) {
        QAction* a = okno.Akcja(QString::fromLatin1(nazwa));
        ASSERT_NE(a, nullptr) << nazwa;
        EXPECT_TRUE(a->isEnabled()) << nazwa;
    }
    // Without the export window of data files its item stays disabled.
    ASSERT_NE(okno.Akcja(QStringLiteral("wformacieKVkv1")), nullptr);
    EXPECT_FALSE(okno.Akcja(QStringLiteral("wformacieKVkv1"))->isEnabled());
    okno.close();
}

TEST_F(WydrukZakresUiTest, PopupStructureReportsFollowTheViewTypeAndWriteThePage)
{
    const QString praca = Foldery().WorkFolder;
    Foldery().WorkFolder = dir.path() + QLatin1Char('/');
    QStringList otwarteOkna;
    TreeWindowServices uslugi;
    uslugi.otworzPlik = [&otwarteOkna](const QString& p) { otwarteOkna << p; };
    // Which reports a view mode allows: mode 1 only descendants, modes 2 and 4 only ancestors,
    // mode 3 both.
    const struct
    {
        int tryb;
        bool przodkow;
        bool potomkow;
    } przypadki[] = {{1, false, true}, {2, true, false}, {3, true, true}, {4, true, false}};
    for (const auto& p : przypadki) {
        TFormWidokDrzewa okno(uslugi);
        otworzOkno(okno, p.tryb, QStringLiteral("Rodzina"));
        okno.PopupMenuStrukturaPopup(false);
        for (const char* n : {"Przodkowschodkowy", "Przodkowliniowy", "Potomkow"}) {
            // The popup's action and its File menu twin share a base name and differ in the last
            // digit, as in Potomkow2 and Potomkow1.
            QAction* wPopupie = okno.Akcja(QString::fromLatin1(n) + QLatin1Char('2'));
            QAction* wMenu = okno.Akcja(QString::fromLatin1(n) + QLatin1Char('1'));
            ASSERT_NE(wPopupie, nullptr) << n;
            ASSERT_NE(wMenu, nullptr) << n;
            EXPECT_EQ(wPopupie->text(), wMenu->text()) << n;
            EXPECT_TRUE(wPopupie->isVisible()) << n;
            // QByteArray makes this compare the text, not the pointers. In mode 1 Potomkow must be
            // enabled and both ancestor items disabled.
            EXPECT_EQ(wPopupie->isEnabled(), QByteArray(n) == "Potomkow" ? p.potomkow : p.przodkow) << p.tryb << n;
        }
        EXPECT_TRUE(okno.Akcja(QStringLiteral("Wyswietlstrukture2"))->isVisible());
        // The enabled item writes the structure page of the view and opens it.
        otwarteOkna.clear();
        // Modes 1 and 3 run the descendants report, modes 2 and 4 the linear ancestors one, so the
        // triggered item is one the table enables.
        okno.Akcja(p.potomkow ? QStringLiteral("Potomkow2") : QStringLiteral("Przodkowliniowy2"))->trigger();
        const QString plik = dir.filePath(QStringLiteral("Drzewa/Rodzina.html"));
        // Comparing whole lists also catches a page opened twice.
        ASSERT_EQ(otwarteOkna, QStringList{plik}) << p.tryb;
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(tekst.contains(QStringLiteral("Jan"))) << p.tryb;
        // The closing tags show that the page was written to its end.
        EXPECT_TRUE(tekst.trimmed().endsWith(QStringLiteral("<BR></BODY></HTML>"))) << p.tryb;
        f.close();
        // All modes write the same file name, so removing it keeps a later pass from reading an
        // earlier page.
        QFile::remove(plik);
        okno.close();
    }
    Foldery().WorkFolder = praca;
}

} // namespace
