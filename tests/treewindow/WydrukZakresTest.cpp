// The print and export dialog's logic: pages and sizes, the scale box, the
// fit buttons, the default file name, generating PDF and pictures, the
// print length and a stopped generation.

#include "TreeWindowTestSupport.h"

#include "chart/RysujElementy.h"
#include "foundation/Clock.h"
#include "platform/PdfLib.h"
#include "treewindow/WydrukZakres.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

using namespace orma::test;

namespace {

// Drives the print dialog's logic object without its window: a test writes the fields the controls
// would hold, calls the method that reacts to the change, and reads back the computed fields.
// otworz has to come first, because it gives the shared dialog d its chart, its size and its type.
// Files go into a temporary directory with the subfolders Drzewa and Temp, messages are collected
// by the script object of the base class, and paths the dialog wants to open land in otwarte.
class WydrukZakresTest : public TreeWindowTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, since it adds the people that open() builds the chart from.
        TreeWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Drzewa"));
        QDir(dir.path()).mkpath(QStringLiteral("Temp"));
        // The trailing slash is part of the value; the expected results are this path followed
        // directly by Drzewa/ and the file name.
        d.folderRoboczy = dir.path() + QLatin1Char('/');
        // Recording the path in place of opening it keeps the tests free of external programs and
        // lets them check what would have been shown.
        d.otworz = [this](const QString& p) { otwarte << p; };
    }
    void TearDown() override
    {
        // DefaultFileName fixes the clock for the whole process, so it is released here or later
        // tests would run on that date.
        Clock::UseSystemClock();
        TreeWindowTest::TearDown();
    }

    // The dialog opened on a chart of that size with the type.
    TWidokChart& otworz(int typ, int szer, int wys, const QString& nazwa = QStringLiteral("Rodzina"))
    {
        // The name is set while the view is being built because the default file name is derived
        // from it.
        TWidokChart& w = open(1, Jan, 400, 300, [&nazwa](TWidok& v) {
            v.Nazwa = nazwa;
            v.Ustawienia.Zestaw.Tekstura = false;
        });
        // The laid-out size is overwritten, so page counts and centimetres depend on the numbers
        // of the test and not on how the people were arranged.
        w.SzerokoscWykresu = szer;
        w.WysokoscWykresu = wys;
        d.widok = &w;
        d.UstawWydruk(typ, 1, szer, wys);
        d.Aktywacja();
        return w;
    }

    void wybierzRozmiar(int indeks)
    {
        // Setting the field alone changes nothing else. Przelicz must follow, and its argument
        // says which control changed: a new page size puts the scale back to 100, a new
        // orientation leaves it.
        d.RozmiarStrony = indeks;
        d.Przelicz(WydrukZakres::Zrodlo::RozmiarStrony);
    }

    // Declared before d, so it is destroyed after it and the folder outlives the dialog that works
    // in it.
    QTemporaryDir dir;
    WydrukZakres d;
    QStringList otwarte;
};

TEST_F(WydrukZakresTest, PagesOfASheetAndTheFitButtons)
{
    // Page size 0 is one page as large as the chart, with one chart unit counted as a point: 1000
    // / 72 * 2.54 = 35.3 and 800 / 72 * 2.54 = 28.2, shown as 35cm x 28cm. The chart is wider than
    // high, which gives orientation 1, and the choice is locked.
    otworz(0, 1000, 800);
    EXPECT_EQ(d.Orientacja, 1);
    EXPECT_EQ(d.RozmiarStrony, 0);
    EXPECT_EQ(d.LiczbaStron, QStringLiteral("1 x 1"));
    EXPECT_EQ(d.WymiaryStrony, QStringLiteral("35cm x 28cm"));
    EXPECT_FALSE(d.OrientacjaDostepna);
    wybierzRozmiar(1);
    d.Orientacja = 0;
    d.Przelicz(WydrukZakres::Zrodlo::Orientacja);
    // The count reads rows x columns: upright, the 1000 units of width need two sheets side by
    // side while 800 of height fit on one.
    EXPECT_EQ(d.LiczbaStron, QStringLiteral("1 x 2"));
    EXPECT_TRUE(d.DopasujDostepne);
    EXPECT_FALSE(d.WymiaryWidoczne);
    // Width fit 56, height fit 101: "poziomo" fits the width, "pionowo" the height.
    d.DopasujSkale(1);
    EXPECT_EQ(d.SkalaTekst, QStringLiteral("56"));
    EXPECT_EQ(d.LiczbaStron, QStringLiteral("1 x 1"));
    d.DopasujSkale(2);
    EXPECT_EQ(d.SkalaTekst, QStringLiteral("56"));
    // The height fit of 101 comes out as 100, so fitting does not enlarge a chart that already
    // fits.
    d.DopasujSkale(3);
    EXPECT_EQ(d.SkalaTekst, QStringLiteral("100"));
    // Changing only the orientation keeps the scale; changing the page resets it.
    d.SkalaTekst = QStringLiteral("70");
    d.Orientacja = 1;
    d.Przelicz(WydrukZakres::Zrodlo::Orientacja);
    EXPECT_EQ(d.SkalaTekst, QStringLiteral("70"));
    wybierzRozmiar(2);
    EXPECT_EQ(d.SkalaTekst, QStringLiteral("100"));
    EXPECT_EQ(d.Orientacja, 1);
}

TEST_F(WydrukZakresTest, ScaleBox)
{
    otworz(0, 1000, 800);
    // Numbers are held to 1..200, a text that is no number becomes 100, and trailing characters
    // after a number are dropped. The empty text must stay the last case, because the check after
    // the loop relies on the box still being empty.
    struct Case
    {
        const char* tekst;
        const char* pole;
    } cases[] = {{"250", "200"}, {"0", "1"}, {"-7", "1"}, {"150", "150"}, {"abc", "100"}, {"90 %", "90"}, {"", ""}};
    for (const Case& c : cases) {
        d.SkalaTekst = QString::fromUtf8(c.tekst);
        d.Przelicz(WydrukZakres::Zrodlo::Skala);
        EXPECT_EQ(d.SkalaTekst, QString::fromUtf8(c.pole)) << c.tekst;
    }
    // An empty box computes with 100.
    EXPECT_EQ(d.WymiaryStrony, QStringLiteral("35cm x 28cm"));
}

TEST_F(WydrukZakresTest, HtmlIsOnePageOfTheChartsSize)
{
    otworz(0, 1000, 800);
    // A paper size and a scale of 50 are set first, so the page size 0 and scale 100 expected
    // below can only come from the switch to HTML.
    wybierzRozmiar(3);
    d.SkalaTekst = QStringLiteral("50");
    d.Typ = 3;
    d.TypZmieniony();
    EXPECT_EQ(d.LiczbaStron, QStringLiteral("1 x 1"));
    EXPECT_EQ(d.RozmiarStrony, 0);
    EXPECT_EQ(d.SkalaTekst, QStringLiteral("100"));
    EXPECT_FALSE(d.SkalaDostepna);
    EXPECT_FALSE(d.RozmiarDostepny);
    EXPECT_FALSE(d.WymiaryWidoczne);
    EXPECT_FALSE(d.DpiWidoczne);
    EXPECT_TRUE(d.Plik.endsWith(QStringLiteral("Rodzina.html")));
}

TEST_F(WydrukZakresTest, APictureLargerThanAnyPdfPageIsSaidToBeReduced)
{
    // Pictures are drawn from a PDF page of at most 14,400 points.
    const struct
    {
        // The note needs a picture type, page size 0 and a side above the limit. The last three
        // rows each miss one of these: 14000 is below 14,400, type 0 is PDF itself, and page size
        // 1 splits the chart over sheets.
        int typ, szer, wys, rozmiar;
        bool uwaga;
    } cases[] = {{2, 80000, 700, 0, true},
                 {1, 700, 20000, 0, true},
                 {2, 14000, 700, 0, false},
                 {0, 80000, 700, 0, false},
                 {2, 80000, 700, 1, false}};
    for (const auto& c : cases) {
        otworz(c.typ, c.szer, c.wys);
        d.Typ = c.typ;
        d.TypZmieniony();
        wybierzRozmiar(c.rozmiar);
        // Brak recomputes without naming any control as the changed one.
        d.Przelicz(WydrukZakres::Zrodlo::Brak);
        EXPECT_EQ(d.UwagaRozmiaru.isEmpty(), !c.uwaga) << c.typ << " " << c.szer << "x" << c.wys << " " << c.rozmiar;
        if (c.uwaga) {
            EXPECT_EQ(d.UwagaRozmiaru, GetTekst(96110));
        }
    }
}

TEST_F(WydrukZakresTest, DefaultFileName)
{
    // The dated names below contain this day, so the clock is fixed before the dialog opens.
    Clock::SetFixedNow(QDateTime(QDate(2024, 5, 1), QTime(10, 30)));
    otworz(0, 1000, 800, QStringLiteral("Rodzina"));
    EXPECT_EQ(d.Plik, dir.path() + QStringLiteral("/Drzewa/Rodzina.pdf"));
    // The next opening on the same view keeps the name: the same file, its
    // extension written the same way.
    d.UstawWydruk(0, 1, 1000, 800);
    d.Aktywacja();
    EXPECT_EQ(d.Plik, dir.path() + QStringLiteral("/Drzewa/Rodzina.pdf"));
    d.DodajDate = true;
    d.DodajDateZmieniona();
    EXPECT_EQ(d.Plik, dir.path() + QStringLiteral("/Drzewa/Rodzina 2024-05-01.pdf"));
    d.Typ = 1;
    // Only the extension is exchanged; the date already added to the name stays in front of it.
    d.TypZmieniony();
    EXPECT_EQ(d.Plik, dir.path() + QStringLiteral("/Drzewa/Rodzina 2024-05-01.jpg"));
    EXPECT_EQ(d.FiltrPliku, QStringLiteral("Pliki|*.jpg"));
    EXPECT_TRUE(d.DpiWidoczne);
    // Dpi is the index of the chosen entry, not the resolution; PodajDPI turns index 1 into 150.
    d.Dpi = 1;
    EXPECT_EQ(d.PodajDPI(), 150);
    d.DodajDate = false;
    d.DodajDateZmieniona();
    EXPECT_EQ(d.Plik, dir.path() + QStringLiteral("/Drzewa/Rodzina.jpg"));
    // A name that is no file name stays inside the trees' folder.
    WydrukZakres inny;
    inny.folderRoboczy = d.folderRoboczy;
    TWidokChart w;
    w.Widok.Nazwa = QStringLiteral("../../etc/passwd");
    inny.widok = &w;
    inny.TypZmieniony();
    EXPECT_TRUE(inny.Plik.startsWith(dir.path() + QStringLiteral("/Drzewa/")));
    // "/Drzewa/" has 8 characters, so the part checked for slashes starts right at the file name.
    EXPECT_FALSE(inny.Plik.mid(dir.path().size() + 8).contains(QLatin1Char('/'))) << inny.Plik.toStdString();
}

TEST_F(WydrukZakresTest, PlotterRollFitsAndGivesThePrintLength)
{
    otworz(0, 1500, 5000);
    EXPECT_EQ(d.Orientacja, 0);
    wybierzRozmiar(6);
    EXPECT_EQ(d.SkalaTekst, QStringLiteral("100"));
    EXPECT_FALSE(d.SkalaDostepna);
    EXPECT_FALSE(d.DrukujTloDostepne);
    EXPECT_TRUE(d.WymiaryWidoczne);
    // The roll is 61 cm wide, and the chart's 1500 units (52.9 cm) fit across it at 100 percent.
    // The length follows the chart: 5000 / 72 * 2.54 = 176.4, shown as 176.
    EXPECT_EQ(d.WymiaryStrony, QStringLiteral("61cm x 176cm"));
    d.Pokaz = false;
    ASSERT_TRUE(d.Generuj(true));
    EXPECT_EQ(d.DlugoscWydruku, 176);
    EXPECT_EQ(PdfLib::PageCount(d.Plik), 1);
    // The roll width in points: 61 / 2.54 * 72 = 1729.13.
    EXPECT_NEAR(PdfLib::PageSize(d.Plik, 1).width(), 1729.13, 1.0);
    EXPECT_EQ(d.OstatniPlik, d.Plik);
    // Nothing is left in the temporary folder.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Temp"))).isEmpty());
}

TEST_F(WydrukZakresTest, JpegOfThreePages)
{
    otworz(1, 1600, 700);
    wybierzRozmiar(1);
    d.Orientacja = 0;
    d.Przelicz(WydrukZakres::Zrodlo::Orientacja);
    EXPECT_EQ(d.LiczbaStron, QStringLiteral("1 x 3"));
    ASSERT_TRUE(d.Generuj(true));
    EXPECT_EQ(d.LiczbaPlikow, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("Drzewa/Rodzina (%1).jpg").arg(i)), "JPEG").isNull()) << i;
    // With several pages each file carries its number, and the plain name is not written as well.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Drzewa/Rodzina.jpg"))));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_EQ(orma::MessageScript::texts().first(),
              QStringLiteral("Wydruk został podzielony na oddzielne pliki. Liczba utworzonych plików: 3"));
    // "Pokaż plik" opens their folder.
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(otwarte.first(), dir.path() + QStringLiteral("/Drzewa"));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Temp"))).isEmpty());
}

TEST_F(WydrukZakresTest, StoppedGenerationKeepsTheOldFile)
{
    otworz(0, 1600, 1500);
    wybierzRozmiar(1);
    const QString cel = d.Plik;
    {
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("poprzedni wydruk");
    }
    // "Zatrzymaj" pressed while the first page is being made.
    QTimer::singleShot(0, [this] { d.Zatrzymaj(); });
    EXPECT_FALSE(d.Generuj(true));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_EQ(orma::MessageScript::texts().first(), QStringLiteral("Operacja została przerwana!"));
    QFile f(cel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("poprzedni wydruk"));
    // A stop has to clear the state flags too, otherwise the dialog would still count as
    // generating and refuse to close.
    EXPECT_FALSE(d.Generowanie);
    EXPECT_FALSE(d.ZatrzymanieZadane);
    EXPECT_FALSE(d.Druk.Cancellable);
    EXPECT_TRUE(otwarte.isEmpty());
    // One entry, hidden files included, means that no partly written file was left beside the old
    // one.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Drzewa"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(WydrukZakresTest, ShowFileAndPrintOrderChecks)
{
    otworz(0, 1000, 800);
    // Nothing has been generated yet, so there is no file to show.
    d.PokazPlik();
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts().first().startsWith(QStringLiteral("Brak pliku lub plik nie został")));
    d.ZamowWydruk();
    EXPECT_EQ(orma::MessageScript::texts().last(),
              QStringLiteral("Funkcja jest niedostępna, jeżeli wybrano rozmiar strony inny niż obsługiwany przez "
                             "ploter!"));
    // Page size 0 is still not a plotter size, yet the message is now about the format: the format
    // is tested before the page size.
    d.Typ = 2;
    d.TypZmieniony();
    d.ZamowWydruk();
    EXPECT_EQ(orma::MessageScript::texts().last(),
              QStringLiteral("Funkcja jest niedostępna jeżeli wybrano format inny niż PDF!"));
    // Closing is refused while generating.
    d.Generowanie = true;
    EXPECT_FALSE(d.MoznaZamknac());
    EXPECT_EQ(orma::MessageScript::texts().last(), QStringLiteral("Trwa generowanie wydruku!"));
    d.Generowanie = false;
}

} // namespace
