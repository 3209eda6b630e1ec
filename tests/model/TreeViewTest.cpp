// The saved tree view: the view-parameter text (catalogue, reading rules,
// legacy values, the completion step), display texts and comparisons of the
// list of saved trees, and the parameter sets the view consults.

#include "ModelTestSupport.h"

#include "foundation/DayNumber.h"
#include "foundation/ProgramProfile.h"
#include "model/TWidok.h"
#include "model/ZestawParametrow.h"

#include <memory>
#include <vector>

using namespace orma::test;

namespace {

using Attrs = QList<std::pair<QString, QString>>;

// Gives a calendar date as the floating-point day number in which views keep their dates.
double day(int y, int m, int d)
{
    return DateToDayNumber(QDate(y, m, d));
}

// Finds the numeric id behind a stored parameter name, so the tables below can use the names that
// appear in the data file.
int catalogueId(const QString& key)
{
    AttributeCatalog k;
    KatalogParametrowWidoku(k, true);
    return k.FindId(key, 0);
}

// A view with a value other than the new view's in every stored parameter.
TWidok fullView()
{
    // Reading starts from a new view, so a parameter lost on the way would show its default.
    // Values that differ from the defaults make such a loss visible; they must also lie within the
    // accepted ranges, or reading would change them.
    TWidok w;
    TUstawiniaWidoku& u = w.Ustawienia;
    w.ID = 10020;
    // Quotes, an ampersand, angle brackets and Polish letters must all pass through the stored
    // text unchanged.
    w.Nazwa = QStringLiteral("Drzewo \"Kowalskich\" & <Nowaków>");
    w.Rodzina = QStringLiteral("Kowalski;Nowak");
    // Reading accepts 25 to 200 here; a value outside would come back as 100.
    u.Skala = 150;
    w.cIdOsoby = 10005;
    u.IDZestaw = 7;
    w.Oznaczenie = QStringLiteral("A/1");
    u.MarginesDrzewaXOrg = 45;
    u.MarginesDrzewaYOrgTop = 50;
    u.MarginesDrzewaYOrgBot = 55;
    u.OrientacjaGrafuDrzewa = 2;
    u.Tryb = 4;
    u.TrybDolaczWspl = 1;
    u.OdstepOsobyOrg = 25;
    u.OdstepPokoleniaOrg = 90;
    u.WysNag = 20;
    u.WysWiersz = 15;
    u.WysWierszOpisZ = 18;
    // A negative width marks a box that follows its text. Values from -100 to 0 are read back as
    // they are, while a positive one under 100 would be raised to 100.
    u.SzerokoscOrg = -60;
    u.SzerokoscOrgPicture = 80;
    u.RysujGraniceStron = true;
    u.SzerokoscLini = 900;
    u.NaglowekR = true;
    u.NaglowekT = QStringLiteral("Ród Kowalskich");
    u.NaglowekFN = QStringLiteral("Arial");
    u.NaglowekFS = 3;
    u.NaglowekFK = 0x0000FF;
    u.NaglowekWY = 2;
    u.StopkaR = true;
    u.StopkaT = QStringLiteral("Stopka");
    u.StopkaFN = QStringLiteral("Verdana");
    u.StopkaFS = 2;
    u.StopkaFK = -1;
    u.StopkaDa = false;
    u.StopkaWY = 1;
    u.StopkaSize = 9;
    u.NagSize = 18;
    w.Ukryte = QStringLiteral(",12,34,");
    u.WidokZdjec = true;
    u.PokazRodzenstwo = 1;
    u.RozwijajAdopcje = 1;
    w.LiczbaOsob = 120;
    w.LiczbaOsobV = 100;
    w.LiczbaOsobZ = 30;
    u.OpisZwLiczbaLinii = 2;
    u.RodzOsoby = 1;
    u.RodzWsp = 1;
    u.PokazWspOsoby = 0;
    u.PokazPotomkiNaWidoku = 0;
    u.Zdjecia = 0;
    u.ZdjeciaType = 2;
    u.ZdjeciaZwiazkuJakoOsoby = 1;
    u.UkryjNN = 1;
    u.PowielajZw = 1;
    u.WidokLustrzany = 1;
    u.CentrujOpisy = false;
    w.SkalaDruk = 80;
    // Whole days only, because the stored text holds day, month and year and a time of day would
    // be lost.
    w.DataAkt = day(2024, 6, 15);
    w.DataUtw = day(2020, 1, 2);
    w.TypZob = 2;
    w.MaxPrzodkow = 4;
    w.MaxPotomkow = 3;
    u.UkladPionowoPoziomy = 1;
    u.UkladPionowoPoziomySingle = 1;
    u.PokazLinieZycia = 0;
    u.MetrykaPokaz = true;
    // Already written with CR LF, since reading converts bare line feeds in title-page texts and
    // the comparison would then fail.
    u.MetrykaTytul = QStringLiteral("Linia 1\r\nLinia 2");
    u.MetrykaTytulSub = QStringLiteral("Podtytuł");
    u.MetrykaZdjecie = QStringLiteral("/home/user/zdjecia/herb.jpg");
    u.MetrykaSentencja = QStringLiteral("Non omnis moriar");
    u.MetrykaText = QStringLiteral("#OSOBA#\r\n#DATA#");
    // The fractions in these settings have at most two decimals, the precision of the stored text,
    // and are exact in binary. The whole-structure comparison after reading can therefore be
    // exact.
    u.Metryka.ParamT.Set(QStringLiteral("Arial, 40pt, Pogrubienie"), 255, 1.25, 2);
    u.Metryka.ParamTS.Set(QStringLiteral("Arial, 20pt"), 0x00FF00, 0.5, 0);
    u.Metryka.ParamS.Set(QStringLiteral("Times New Roman, 14pt, Pochylenie"), 0x808080, 2.0, 1);
    u.Metryka.ParamM.Set(QStringLiteral("Tahoma, 10pt"), 1, 0.75, 2);
    u.Metryka.ParamP.Set(QString(), 0, 0.0, 0);
    // Set() takes no size, so it is assigned separately; without this line the last part of the
    // stored text would be zero in all five settings.
    u.Metryka.ParamP.size = 8.5;
    u.Metryka.PW = 25.5;
    u.Metryka.LS = 0;
    u.Metryka.LC = 0x00FF00;
    return w;
}

} // namespace

// Fixture for the saved tree views. The list of parameter sets is program-wide and holds plain
// pointers, so each test runs with an empty list of its own and the previous content is put back
// afterwards. The sets themselves belong to the fixture.
class TreeViewTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_listaPrzed = ListaZestawowParametrow;
        // Starts without any sets, because views look them up while loading and a leftover set
        // would change the derived values.
        ListaZestawowParametrow.clear();
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the program-wide list never keeps
        // pointers to the sets that `m_zestawy` is about to free.
        ListaZestawowParametrow = m_listaPrzed;
        ModelTest::TearDown();
    }

    // A parameter set added to the program-wide list, owned by the test.
    ZestawParametrow* zestaw(int id, const QString& nazwa = {})
    {
        auto z = std::make_unique<ZestawParametrow>();
        z->ID = id;
        // Without a name the set keeps the one its constructor gave it; ParameterSetLookup relies
        // on this for set -1.
        if (!nazwa.isEmpty())
            z->Nazwa = nazwa;
        // The plain pointer goes into the list before ownership moves to the vector. Moving a
        // unique_ptr, or growing the vector, does not move the set, so the pointer stays valid.
        ListaZestawowParametrow.append(z.get());
        m_zestawy.push_back(std::move(z));
        return m_zestawy.back().get();
    }

    // A new view read from the attributes, as the data file reader does it.
    static TWidok loaded(const Attrs& attrs)
    {
        TWidok w;
        // Loading covers more than reading the texts: it also derives parameters that are absent
        // from the attributes, which CompletionStepDerivesWhatOlderFilesLack depends on.
        w.LoadStoredParametry(attrs);
        return w;
    }

private:
    // Borrowed pointers, kept only to be put back; the fixture must not delete them.
    QList<ZestawParametrow*> m_listaPrzed;
    std::vector<std::unique_ptr<ZestawParametrow>> m_zestawy;
};

TEST_F(TreeViewTest, NewView)
{
    TWidok w;
    EXPECT_EQ(w.Nazwa, QStringLiteral("Drzewo Przodków i Potomków"));
    EXPECT_EQ(w.ID, -1);
    EXPECT_EQ(w.cIdOsoby, -1);
    EXPECT_EQ(w.Ustawienia.Tryb, 3);
    EXPECT_EQ(w.Ustawienia.OrientacjaGrafuDrzewa, 5);
    EXPECT_EQ(w.Ustawienia.Skala, 75);
    EXPECT_EQ(w.MaxPrzodkow, 10);
    EXPECT_EQ(w.MaxPotomkow, 10);
    EXPECT_EQ(w.TypZob, 1);
    EXPECT_EQ(w.LiczbaOsob, -1);
    EXPECT_EQ(w.Ustawienia.NagSize, 14);
    EXPECT_EQ(w.Ustawienia.Zdjecia, 1);
    // The current year follows the test date, 15-06-2024, so this does not change with the real
    // calendar.
    EXPECT_EQ(w.Ustawienia.RokBiezacy, 2024);
    EXPECT_TRUE(w.Widoczny);
    // Dates not set are written as nothing.
    EXPECT_EQ(w.GetParametrAsText(240), QString());
    EXPECT_EQ(w.GetParametrAsText(241), QString());
}

TEST_F(TreeViewTest, CatalogueHasTheNamesAndIdsInFileOrder)
{
    // Both names and order matter, as the stored attributes follow this sequence. The ids are not
    // ascending: 12001 stands next to 12, 1800 next to 18 and 1900 next to 19. A new parameter has
    // to be added here in its proper place and also raises the count below.
    const QString expected = QStringLiteral(
        "Nazwa 1, Rodzina 160, Skala 6, cIdOsoby 9, IDZestaw 10, Oznaczenie 162, MarginesDrzewaXOrg 11, "
        "MarginesDrzewaYOrgTop 12, MarginesDrzewaYOrgBot 12001, OrientacjaGrafuDrzewa 13, Tryb 14, "
        "TrybDolaczWspl 141, OdstepOsobyOrg 15, OdstepPokoleniaOrg 16, WysNag 17, WysWiersz 18, "
        "WysWierszOpisZ 1800, SzerokoscOrg 19, SzerokoscOrgPicture 1900, RysujGraniceStron 20, "
        "SzerokoscLini 21, NaglowekR 30, NaglowekT 31, NaglowekFN 32, NaglowekFS 33, NaglowekFK 34, "
        "NaglowekWY 35, StopkaR 36, StopkaT 37, StopkaFN 38, StopkaFS 39, StopkaFK 40, StopkaDa 41, "
        "StopkaWY 42, StopkaSize 43, NagSize 44, Ukryte 50, WidokZdjec 110, PokazRodzenstwo 120, "
        "RozwijajAdopcje 130, LiczbaOsob 140, LiczbaOsobV 145, LiczbaOsobZ 146, LiczbaLinii 150, "
        "OpisZwLiczbaLinii 151, RodzOsoby 170, RodzWsp 171, PokazWspOsoby 174, PokazPotomkiNaWidoku 175, "
        "Zdjecia 180, ZdjeciaType 181, ZdjeciaZwiazkuJakoOsoby 182, UkryjNN 190, PowielajZw 191, "
        "WidokLustrzany 200, CentrujOpisy 210, SkalaDruk 220, DataAkt 240, DataUtw 241, TypZob 250, "
        "MaxPrzodkow 255, MaxPotomkow 256, UkladPionowoPoziomy 260, UkladPionowoPoziomySingle 261, "
        "PokazLinieZycia 270, MetrykaPokaz 280, MetrykaTytul 281, MetrykaTytulSub 282, MetrykaZdjecie 283, "
        "MetrykaSentencja 284, MetrykaText 285, MetrykaParamT 291, MetrykaParamTS 292, MetrykaParamS 293, "
        "MetrykaParamM 294, MetrykaParamP 295, MetrykaPW 300, MetrykaLS 301, MetrykaLC 302");
    AttributeCatalog k;
    // An entry present beforehand must vanish, which shows that `true` empties the catalogue
    // before filling it.
    k.Add(QStringLiteral("stale"), 1);
    KatalogParametrowWidoku(k, true);
    QStringList entries;
    for (int i = 0; i < k.Count(); ++i)
        entries << QStringLiteral("%1 %2").arg(k.Name(i)).arg(k.Id(i));
    EXPECT_EQ(k.Count(), 79);
    EXPECT_EQ(entries.join(QStringLiteral(", ")), expected);
}

TEST_F(TreeViewTest, EveryParameterRoundTripsThroughItsText)
{
    const TWidok full = fullView();
    // The catalogue has 79 names and one is never written, which leaves 78. Empty texts are left
    // out, so the number holds only while fullView() gives each of the others a text.
    const Attrs stored = full.StoredParametry();
    // Every parameter but the never-written "LiczbaLinii" has a text here.
    EXPECT_EQ(stored.size(), 78);

    const TWidok back = loaded(stored);
    AttributeCatalog k;
    KatalogParametrowWidoku(k, true);
    // Comparing one parameter at a time names the culprit on failure; the comparison of the whole
    // lists afterwards also covers order and omissions.
    for (int i = 0; i < k.Count(); ++i)
        EXPECT_EQ(back.GetParametrAsText(k.Id(i)), full.GetParametrAsText(k.Id(i))) << k.Name(i).toStdString();
    EXPECT_EQ(back.StoredParametry(), stored);

    // The values themselves, working copies included.
    const TUstawiniaWidoku& u = back.Ustawienia;
    EXPECT_EQ(back.Nazwa, full.Nazwa);
    EXPECT_EQ(back.DataAkt, full.DataAkt);
    EXPECT_EQ(back.DataUtw, full.DataUtw);
    EXPECT_EQ(u.Metryka, full.Ustawienia.Metryka);
    // fullView() sets only the stored `Org` values, so the working copies checked here can have
    // come only from reading.
    EXPECT_EQ(u.MarginesDrzewaX, 45);
    EXPECT_EQ(u.MarginesDrzewaYTop, 50);
    EXPECT_EQ(u.MarginesDrzewaYBot, 55);
    EXPECT_EQ(u.OdstepOsoby, 25);
    EXPECT_EQ(u.OdstepPokolenia, 90);
    EXPECT_EQ(u.WysNagRob, 20);
    EXPECT_EQ(u.WysWierszRob, 15);
    EXPECT_EQ(u.Szerokosc, -60);
    EXPECT_EQ(u.SzerokoscPicture, 80);
    EXPECT_FALSE(u.StopkaDa);
    EXPECT_FALSE(u.CentrujOpisy);
    // Minus one is a legitimate colour value here and must not be mistaken for a missing number.
    EXPECT_EQ(u.StopkaFK, -1);
}

TEST_F(TreeViewTest, StoredForms)
{
    const TWidok full = fullView();
    EXPECT_EQ(full.GetParametrAsText(240), QStringLiteral("15-06-2024"));
    // Fractions are written with a decimal comma and exactly two digits, whatever the number
    // needs: 25.5 becomes "25,50".
    EXPECT_EQ(full.GetParametrAsText(300), QStringLiteral("25,50"));
    // One setting is five parts joined by "#". The font description contains commas of its own, as
    // do the fractions, so a comma could not separate the parts.
    EXPECT_EQ(full.GetParametrAsText(291), QStringLiteral("Arial, 40pt, Pogrubienie#255#1,25#2#0,00"));
    EXPECT_EQ(full.GetParametrAsText(20), QStringLiteral("1"));
    EXPECT_EQ(full.GetParametrAsText(210), QStringLiteral("0"));
    // Three different reasons for an empty text: 150 is in the catalogue but never stored, 100 is
    // a display column and not a stored parameter, and 4711 is unknown.
    EXPECT_EQ(full.GetParametrAsText(150), QString());
    EXPECT_EQ(full.GetParametrAsText(100), QString());
    EXPECT_EQ(full.GetParametrAsText(4711), QString());

    // Empty texts are left out of the stored view.
    TWidok w;
    // A new view has a name, so it must be emptied to show that an empty text drops the whole
    // attribute.
    w.Nazwa.clear();
    for (const auto& [key, value] : w.StoredParametry()) {
        EXPECT_FALSE(value.isEmpty()) << key.toStdString();
        EXPECT_NE(key, QStringLiteral("Nazwa"));
        EXPECT_NE(key, QStringLiteral("LiczbaLinii"));
    }
}

// A wide title-page width is written without digit grouping, so it reads back.
TEST_F(TreeViewTest, WideTitlePageRoundTrips)
{
    TWidok w;
    w.Ustawienia.Metryka.PW = 1234.5;
    // The same must hold for a number inside a "#"-joined setting, which is written and read as
    // part of a longer text.
    w.Ustawienia.Metryka.ParamT.offset = 1500.25;
    EXPECT_EQ(w.GetParametrAsText(300), QStringLiteral("1234,50"));
    const TWidok back = loaded(w.StoredParametry());
    EXPECT_DOUBLE_EQ(back.Ustawienia.Metryka.PW, 1234.5);
    EXPECT_DOUBLE_EQ(back.Ustawienia.Metryka.ParamT.offset, 1500.25);
}

TEST_F(TreeViewTest, ReadingRulesAndLegacyValues)
{
    // Five distinct fallback values, none of them a built-in limit from the table, so the result
    // tells which setting was used. An unreadable box width must give 230, for example, and an
    // unreadable picture width 110.
    UstawieniaGlobalne::DomyslnaSzerokoscRamekOsob = 230;
    UstawieniaGlobalne::DomyslnaSzerokoscRamekOsobZdjecia = 110;
    UstawieniaGlobalne::gDomyslnaSzerokoscRamekOsobNag = 17;
    UstawieniaGlobalne::gDomyslnaSzerokoscRamekOsobWiersz = 13;
    UstawieniaGlobalne::gDomyslnaSzerokoscRamekOpisZwiazkuWiersz = 19;

    struct Case
    {
        const char* key;
        QString text;
        // Comparing the text written back, not the field, lets one table cover numbers, flags,
        // dates and fonts alike.
        QString expected; // the parameter's stored text after reading
    };
    // Out-of-range values are handled per parameter. Box widths are limited: 50 becomes 100 and
    // -150 becomes -100, while -60 and 0 stay. The scale falls back to 100 outside 25 to 200, with
    // fractions cut off first: 200.9 counts as 200 and passes, 24.9 counts as 24 and fails. Line
    // heights outside their range take the program-wide default. A number must fill the whole text
    // apart from surrounding blanks, so "12abc" is unreadable. A font setting with too few parts
    // or a bad number is dropped as a whole.
    const Case cases[] = {
        {"SzerokoscOrg", "50", "100"},
        {"SzerokoscOrg", "99", "100"},
        {"SzerokoscOrg", "-150", "-100"},
        {"SzerokoscOrg", "-60", "-60"},
        {"SzerokoscOrg", "0", "0"},
        {"SzerokoscOrg", "abc", "230"},
        {"SzerokoscOrg", "12abc", "230"},
        {"SzerokoscOrg", " 300 ", "300"},
        {"Skala", "24", "100"},
        {"Skala", "25", "25"},
        {"Skala", "200", "200"},
        {"Skala", "201", "100"},
        {"Skala", "150.7", "150"},
        {"Skala", "150,7", "150"},
        {"Skala", "24.9", "100"},
        {"Skala", "200.9", "200"},
        {"Skala", "abc", "100"},
        {"Skala", "1e300", "100"},
        {"OrientacjaGrafuDrzewa", "3", "1"},
        {"OrientacjaGrafuDrzewa", "4", "5"},
        {"OrientacjaGrafuDrzewa", "6", "5"},
        {"OrientacjaGrafuDrzewa", "2", "2"},
        {"OrientacjaGrafuDrzewa", "x", "1"},
        {"WysNag", "60", "17"},
        {"WysNag", "9", "17"},
        {"WysNag", "50", "50"},
        {"WysWiersz", "51", "13"},
        {"WysWiersz", "10", "10"},
        {"WysWierszOpisZ", "41", "19"},
        {"WysWierszOpisZ", "40", "40"},
        {"OdstepPokoleniaOrg", "20", "40"},
        {"OdstepPokoleniaOrg", "x", "80"},
        {"OdstepOsobyOrg", "5", "10"},
        {"OdstepOsobyOrg", "", "40"},
        {"MarginesDrzewaXOrg", "10", "30"},
        {"MarginesDrzewaYOrgTop", "x", "30"},
        {"MarginesDrzewaYOrgBot", "45", "45"},
        {"SzerokoscOrgPicture", "20", "40"},
        {"SzerokoscOrgPicture", "x", "110"},
        {"RysujGraniceStron", "2", "1"},
        {"RysujGraniceStron", "tak", "0"},
        {"CentrujOpisy", "x", "1"},
        {"CentrujOpisy", "0", "0"},
        {"StopkaDa", "x", "0"},
        {"cIdOsoby", "x", "-1"},
        {"IDZestaw", "", "-1"},
        {"LiczbaOsob", "x", "-1"},
        {"MaxPrzodkow", "x", "10"},
        {"StopkaSize", "x", "12"},
        {"NagSize", "x", "14"},
        {"TypZob", "x", "1"},
        {"PokazWspOsoby", "x", "1"},
        {"MetrykaLS", "x", "1"},
        {"OpisZwLiczbaLinii", "x", "1"},
        {"OpisZwLiczbaLinii", "", "2"},
        {"OpisZwLiczbaLinii", "0", "0"},
        {"DataAkt", "05-03-2021", "05-03-2021"},
        {"DataAkt", "abc", ""},
        {"DataUtw", "", ""},
        {"MetrykaPW", "2.5", "2,50"},
        {"MetrykaPW", "x", "20,00"},
        {"MetrykaParamT", "Arial#1#2", "Tahoma, 36pt#0#0,00#1#0,00"},
        {"MetrykaParamTS", "Arial, 9pt#x#2#0#0", "Tahoma, 26pt#0#1,00#1#0,00"},
        {"Nazwa", "  Drzewo  ", "  Drzewo  "},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // One attribute per view, so all others are absent and the derivation step runs as well.
        // This is why an empty "OpisZwLiczbaLinii" gives 2, the derived value, while the
        // unreadable "x" gives 1, the reading fallback.
        const TWidok w = loaded({{key, c.text}});
        EXPECT_EQ(w.GetParametrAsText(catalogueId(key)), c.expected) << c.key << " = " << c.text.toStdString();
    }
}

TEST_F(TreeViewTest, ReadingSetsTheWorkingCopies)
{
    TWidok w;
    // Set one by one without the derivation step. Neighbouring parameters get different values
    // (45, 46, 47), so a copy written to the wrong field would show.
    w.SetParametrFromText(11, QStringLiteral("45"));
    w.SetParametrFromText(12, QStringLiteral("46"));
    w.SetParametrFromText(12001, QStringLiteral("47"));
    w.SetParametrFromText(15, QStringLiteral("20"));
    w.SetParametrFromText(16, QStringLiteral("50"));
    w.SetParametrFromText(17, QStringLiteral("21"));
    w.SetParametrFromText(18, QStringLiteral("22"));
    // The only value here whose working copy differs: the odd 251 is kept as stored, but the width
    // used for drawing becomes the even 252.
    w.SetParametrFromText(19, QStringLiteral("251"));
    w.SetParametrFromText(1900, QStringLiteral("90"));
    const TUstawiniaWidoku& u = w.Ustawienia;
    EXPECT_EQ(u.MarginesDrzewaX, 45);
    EXPECT_EQ(u.MarginesDrzewaYTop, 46);
    EXPECT_EQ(u.MarginesDrzewaYBot, 47);
    EXPECT_EQ(u.OdstepOsoby, 20);
    EXPECT_EQ(u.OdstepPokolenia, 50);
    EXPECT_EQ(u.WysNagRob, 21);
    EXPECT_EQ(u.WysWierszRob, 22);
    EXPECT_EQ(u.SzerokoscOrg, 251);
    EXPECT_EQ(u.Szerokosc, 252);
    EXPECT_EQ(u.SzerokoscPicture, 90);
    // The line height of union descriptions has no working copy to follow.
    w.SetParametrFromText(1800, QStringLiteral("30"));
    EXPECT_EQ(u.WysWierszOpisZ, 30);
    // Unknown ids and the never-stored one change nothing.
    const QList<std::pair<QString, QString>> before = w.StoredParametry();
    // Id 150 is known but never stored, 4711 is unknown and 100 is a display column. The snapshot
    // taken above must still match after all three.
    w.SetParametrFromText(150, QStringLiteral("7"));
    w.SetParametrFromText(4711, QStringLiteral("7"));
    w.SetParametrFromText(100, QStringLiteral("7"));
    EXPECT_EQ(w.StoredParametry(), before);
}

TEST_F(TreeViewTest, NamesInAnyLetterCaseAndUnknownNames)
{
    // Names are matched without regard to letter case, and a fraction may be given with a comma.
    // "ID" is not a catalogue name, so the view's own id must stay -1 even though the attribute
    // carries 5.
    const TWidok w = loaded({{QStringLiteral("nazwa"), QStringLiteral("Moje drzewo")},
                             {QStringLiteral("skala"), QStringLiteral("150")},
                             {QStringLiteral("SZEROKOSCORG"), QStringLiteral("-60")},
                             {QStringLiteral("metrykapw"), QStringLiteral("12,5")},
                             {QStringLiteral("ID"), QStringLiteral("5")},
                             {QStringLiteral("Nieznany"), QStringLiteral("1")},
                             {QStringLiteral("liczbalinii"), QStringLiteral("3")}});
    EXPECT_EQ(w.Nazwa, QStringLiteral("Moje drzewo"));
    EXPECT_EQ(w.Ustawienia.Skala, 150);
    EXPECT_EQ(w.Ustawienia.SzerokoscOrg, -60);
    EXPECT_DOUBLE_EQ(w.Ustawienia.Metryka.PW, 12.5);
    EXPECT_EQ(w.ID, -1);
    // "LiczbaLinii" leaves no trace and is not written back.
    for (const auto& attr : w.StoredParametry())
        EXPECT_NE(attr.first, QStringLiteral("LiczbaLinii"));
}

TEST_F(TreeViewTest, TitlePageTextsGetCrLfLineBreaks)
{
    // Contains one CR LF already, so by the rule of WithCrLfLineBreaks the bare line feed after
    // "b" stays as well.
    const QString mixed = QStringLiteral("a\r\nb\nc");
    const TWidok w = loaded({{QStringLiteral("MetrykaTytul"), QStringLiteral("Ród\nKowalskich\n")},
                             {QStringLiteral("MetrykaText"), mixed},
                             {QStringLiteral("MetrykaSentencja"), QStringLiteral("bez łamania")},
                             {QStringLiteral("NaglowekT"), QStringLiteral("x\ny")}});
    // Each line feed is converted, including the one that ends the text.
    EXPECT_EQ(w.Ustawienia.MetrykaTytul, QStringLiteral("Ród\r\nKowalskich\r\n"));
    EXPECT_EQ(w.Ustawienia.MetrykaText, mixed);
    EXPECT_EQ(w.Ustawienia.MetrykaSentencja, QStringLiteral("bez łamania"));
    // Only the title-page texts are normalised.
    EXPECT_EQ(w.Ustawienia.NaglowekT, QStringLiteral("x\ny"));
}

TEST_F(TreeViewTest, CompletionStepDerivesWhatOlderFilesLack)
{
    struct Case
    {
        const char* name;
        bool zestaw5; // set 5: hides union descriptions, picture kind 2, union pictures on
        int domyslny; // default set: -1 none, 0 hides union descriptions, 1 shows them
        Attrs attrs;
        // Expected number of union description lines, picture width, picture kind and
        // union-picture flag, in that order.
        int opisZw, picture, type, unionPicture;
    };
    // Keeps the table short by turning two literals into one attribute pair.
    const auto a = [](const char* k, const char* v) {
        return std::pair{QString::fromLatin1(k), QString::fromLatin1(v)};
    };
    // The picture width is half the box width and at least 40: 250 gives 125, 150 gives 75, -100
    // gives 50, while -60 would give 30 and is raised to 40. An unknown set falls back to the
    // default set for the union lines only, so id 77 keeps picture kind 1 although the default set
    // has 3; naming -1 directly does yield 3. With pictures off the kind stays 1, yet the
    // union-picture flag is still taken from the set.
    const Case cases[] = {
        {"no sets", false, -1, {}, 2, 125, 1, 0},
        {"own set", true, -1, {a("IDZestaw", "5")}, 0, 125, 2, 1},
        {"own set, pictures off", true, -1, {a("IDZestaw", "5"), a("Zdjecia", "0")}, 0, 125, 1, 1},
        {"unknown set, default shows", false, 1, {a("IDZestaw", "77")}, 2, 125, 1, 0},
        {"unknown set, default hides", false, 0, {a("IDZestaw", "77")}, 0, 125, 1, 0},
        {"default set by its id", false, 0, {a("IDZestaw", "-1")}, 0, 125, 3, 0},
        {"box width 150", false, -1, {a("SzerokoscOrg", "150")}, 2, 75, 1, 0},
        {"automatic box width", false, -1, {a("SzerokoscOrg", "-100")}, 2, 50, 1, 0},
        {"small automatic box width", false, -1, {a("SzerokoscOrg", "-60")}, 2, 40, 1, 0},
        {"zero box width", false, -1, {a("SzerokoscOrg", "0")}, 2, 40, 1, 0},
        {"stored values stay",
         true,
         -1,
         {a("IDZestaw", "5"), a("OpisZwLiczbaLinii", "1"), a("SzerokoscOrgPicture", "90"), a("ZdjeciaType", "0"),
          a("ZdjeciaZwiazkuJakoOsoby", "0")},
         1,
         90,
         0,
         0},
        {"empty union lines derive", true, -1, {a("IDZestaw", "5"), a("OpisZwLiczbaLinii", "")}, 0, 125, 2, 1},
        {"picture kind not a number", true, -1, {a("IDZestaw", "5"), a("ZdjeciaType", "x")}, 0, 125, 2, 1},
    };
    // Cases without a stored box width expect half of this value, 125, so it must be set before
    // the first view is created.
    UstawieniaGlobalne::DomyslnaSzerokoscRamekOsob = 250;
    for (const Case& c : cases) {
        // Only the list is emptied; sets of earlier cases stay alive in the fixture until the test
        // ends.
        ListaZestawowParametrow.clear();
        if (c.zestaw5) {
            ZestawParametrow* z = zestaw(5);
            z->OpisZwiazkuNaWidoku = false;
            z->ZdjecieAvatar = 2;
            z->ZdjeciePokazZdjecieZwiazku = true;
        }
        // Minus one means that no default set exists at all, which differs from a default set that
        // hides union descriptions (0).
        if (c.domyslny >= 0) {
            ZestawParametrow* z = zestaw(-1);
            z->OpisZwiazkuNaWidoku = c.domyslny == 1;
            // Differs from set 5, which has 2, and from the new view's 1, so the resulting picture
            // kind shows which source was used.
            z->ZdjecieAvatar = 3;
        }
        const TWidok w = loaded(c.attrs);
        const TUstawiniaWidoku& u = w.Ustawienia;
        EXPECT_EQ(u.OpisZwLiczbaLinii, c.opisZw) << c.name;
        EXPECT_EQ(u.SzerokoscOrgPicture, c.picture) << c.name;
        // The working copy has to follow a derived width just as it follows one that was read.
        EXPECT_EQ(u.SzerokoscPicture, c.picture) << c.name;
        EXPECT_EQ(u.ZdjeciaType, c.type) << c.name;
        EXPECT_EQ(u.ZdjeciaZwiazkuJakoOsoby, c.unionPicture) << c.name;
    }
}

// A box width that follows its text is negative; the picture width derived
// from it is half its size, never negative.
TEST_F(TreeViewTest, PictureWidthFromAnAutomaticBoxWidthIsPositive)
{
    TWidok w;
    // Assigned directly, because reading would limit the value to -100. Half of 251 in whole
    // numbers is 125.
    w.Ustawienia.SzerokoscOrg = -251;
    // Marking comes before filling. As nothing is read between the two calls, the picture width
    // still counts as missing and is derived from the box width.
    w.MarkMissingParametry();
    w.FillMissingParametry();
    EXPECT_EQ(w.Ustawienia.SzerokoscOrgPicture, 125);
    EXPECT_EQ(w.Ustawienia.SzerokoscPicture, 125);
}

TEST_F(TreeViewTest, ViewTypeTexts)
{
    struct Case
    {
        int typZob, tryb;
        QString expected;
    };
    // The linear names are not tied to type 2: type 0 gives them as well, so anything but 1 seems
    // to lead there only for the types listed. Combinations without a name, such as type 2 with
    // mode 3, give an empty text and not a fallback name.
    const Case cases[] = {
        {1, 1, "Potomków"},
        {1, 2, "Przodków"},
        {1, 3, "Przodków i Potomków"},
        {1, 4, "Przodków [Wachlarz]"},
        {1, 5, "All - In - One"},
        {1, 6, ""},
        {2, 1, "Potomków [Struktura liniowa]"},
        {2, 2, "Przodków [Struktura liniowa]"},
        {2, 3, ""},
        {0, 1, "Potomków [Struktura liniowa]"},
    };
    for (const Case& c : cases) {
        TWidok w;
        w.TypZob = c.typZob;
        w.Ustawienia.Tryb = c.tryb;
        EXPECT_EQ(w.GetFieldText(14), c.expected) << c.typZob << "/" << c.tryb;
    }
}

TEST_F(TreeViewTest, DisplayTexts)
{
    osoba(10005, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Anna");
        o.Nazwisko = QStringLiteral("Kowalska");
        o.Rodowe = QStringLiteral("Nowak");
        o.Plec = 0;
        // Has no effect on the table below, which expects the system id 10005; it is needed for
        // the last part of the test, where the identifier takes its place.
        o.SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("K-7"));
    });
    zestaw(-1, QStringLiteral("Domyślny"));
    zestaw(7, QStringLiteral("Kolorowy"));
    OpisOsobyRaportu.InitByType(3);

    // Full view: its root person exists, its set 7 is named "Kolorowy", and it has type 2 with
    // mode 4.
    TWidok w = fullView();
    // The counterpart in which every reference leads nowhere: there is no person 999 and no set
    // 55, and the person counts keep their initial -1.
    TWidok brak;
    brak.ID = 10021;
    brak.cIdOsoby = 999;
    brak.Ustawienia.IDZestaw = 55;
    brak.DataAkt = 10.9; // a day count of 10 or less is no date

    struct Case
    {
        TWidok* view;
        int id;
        QString expected;
    };
    // The same columns are read from both views. A missing person gives "Brak danych" in the name
    // columns but "-" in the id column, and unset counts give "?". The unknown set 55 shows the
    // default set's name in column 270, while column 10 still shows the raw 55. Ids 13 and 50 are
    // stored parameters without a display text.
    const Case cases[] = {
        {&w, 1, w.Nazwa},
        {&w, 6, "150"},
        {&w, 9, "10005"},
        {&w, 10, "7"},
        {&w, 14, ""}, // a fan has no linear structure
        {&w, 100, "Kowalska Anna"},
        {&w, 101, "10005"},
        {&w, 1001, "Anna Kowalska z d. Nowak"},
        {&w, 140, "120"},
        {&w, 145, "100"},
        {&w, 146, "30"},
        {&w, 160, "Kowalski;Nowak"},
        {&w, 162, "A/1"},
        {&w, 240, "15-06-2024"},
        {&w, 241, "02-01-2020"},
        {&w, 270, "Kolorowy"},
        {&w, 99999, "10020"},
        {&w, 13, ""},
        {&w, 50, ""},
        {&w, 4711, ""},
        {&brak, 100, "Brak danych"},
        {&brak, 1001, "Brak danych"},
        {&brak, 101, "-"},
        {&brak, 140, "?"},
        {&brak, 145, "?"},
        {&brak, 146, "?"},
        {&brak, 240, ""},
        {&brak, 241, ""},
        {&brak, 270, "Domyślny"},
        {&brak, 10, "55"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParametrWidokuTekst(*c.view, c.id), c.expected) << c.id;

    // Ormaweb's form has no texts of the root person (found or not); every
    // other id reads as in Ormadesk.
    SetProgramProfile(ProgramProfile::Ormaweb);
    // The same table serves again; only the three root-person columns are overridden, so a change
    // to any other column under this profile would fail here.
    for (const Case& c : cases) {
        const bool root = c.id == 100 || c.id == 101 || c.id == 1001;
        EXPECT_EQ(ParametrWidokuTekst(*c.view, c.id), root ? QString() : c.expected) << "Ormaweb " << c.id;
    }
    // Switched back before the next check, because under the other profile column 101 would be
    // empty and could not show the identifier.
    SetProgramProfile(ProgramProfile::Ormadesk);

    // With this setting the id column shows the person's own identifier, "K-7", instead of 10005.
    UstawieniaGlobalne::ShowUserIDZamiastSystemID = true;
    EXPECT_EQ(w.GetFieldText(101), QStringLiteral("K-7"));

    // No set at all: "?".
    ListaZestawowParametrow.clear();
    EXPECT_EQ(w.GetFieldText(270), QStringLiteral("?"));
}

TEST_F(TreeViewTest, CompareByColumn)
{
    // Person 9 has the later surname, so ordering by name and ordering by id give opposite results
    // for 9 and 10.
    for (int id : {9, 10, 11})
        osoba(id, [id](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Jan");
            o.Nazwisko = id == 9 ? QStringLiteral("Zawada") : QStringLiteral("Adamski");
        });
    // The names are chosen against the ids and against character codes: "alfa" belongs before
    // "Beta" only if letter case is ignored, although its set has the higher id.
    zestaw(5, QStringLiteral("Beta"));
    zestaw(6, QStringLiteral("alfa"));
    OpisOsobyRaportu.InitByType(3);

    using Setup = std::function<void(TWidok&, bool second)>;
    struct Case
    {
        int id;
        Setup setup;
        // Only the sign is agreed; the size of the number that Compare returns is not checked.
        int expected; // sign of first vs second, ascending
    };
    // Counts and dates compare by their values, not by what is displayed: a count of -1 shows as
    // "?" yet sorts before 5, and an unset date sorts before any real one. The tree type sorts by
    // its text and the set by its name. Columns 10 and 13 and unknown ids give 0 even though the
    // views differ.
    const Case cases[] = {
        {1, [](TWidok& w, bool s) { w.Nazwa = s ? "Beta" : "alfa"; }, -1},
        {160, [](TWidok& w, bool s) { w.Rodzina = s ? "Nowak" : "Kowal"; }, -1},
        {162, [](TWidok& w, bool s) { w.Oznaczenie = s ? "A" : "B"; }, 1},
        {6, [](TWidok& w, bool s) { w.Ustawienia.Skala = s ? 100 : 50; }, -1},
        {9, [](TWidok& w, bool s) { w.cIdOsoby = s ? 3 : 5; }, 1},
        {140, [](TWidok& w, bool s) { w.LiczbaOsob = s ? 5 : -1; }, -1},
        {145, [](TWidok& w, bool s) { w.LiczbaOsobV = s ? 5 : 10; }, 1},
        {146, [](TWidok& w, bool s) { w.LiczbaOsobZ = s ? 5 : 5; }, 0},
        {99999, [](TWidok& w, bool s) { w.ID = s ? 10001 : 10002; }, 1},
        {240, [](TWidok& w, bool s) { w.DataAkt = s ? day(2024, 1, 1) : day(2023, 1, 1); }, -1},
        {241, [](TWidok& w, bool s) { w.DataUtw = s ? -1.0 : day(2023, 1, 1); }, 1},
        {14, [](TWidok& w, bool s) { w.Ustawienia.Tryb = s ? 2 : 1; }, -1}, // "Potomków" before "Przodków"
        {270, [](TWidok& w, bool s) { w.Ustawienia.IDZestaw = s ? 6 : 5; }, 1},
        {100, [](TWidok& w, bool s) { w.cIdOsoby = s ? 10 : 9; }, 1}, // "Zawada Jan" after "Adamski Jan"
        {10, [](TWidok& w, bool s) { w.Ustawienia.IDZestaw = s ? 6 : 5; }, 0},
        {13, [](TWidok& w, bool s) { w.Ustawienia.OrientacjaGrafuDrzewa = s ? 2 : 1; }, 0},
        {4711, [](TWidok& w, bool s) { w.ID = s ? 1 : 2; }, 0},
    };
    for (const Case& c : cases) {
        TWidok a;
        TWidok b;
        // The flag tells the setup which of the two views it is filling, so a single function can
        // describe both sides of a comparison.
        c.setup(a, false);
        c.setup(b, true);
        EXPECT_EQ(sign(a.Compare(b, c.id, false)), c.expected) << c.id;
        // Descending order must be the exact reverse, and equal views stay equal, since minus zero
        // is still zero.
        EXPECT_EQ(sign(a.Compare(b, c.id, true)), -c.expected) << c.id << " descending";
    }
}

TEST_F(TreeViewTest, PersonIdColumnSortsAsNumbersOnlyWhenSet)
{
    osoba(9);
    osoba(10);
    TWidok a;
    TWidok b;
    a.cIdOsoby = 9;
    b.cIdOsoby = 10;
    // Compared as numbers, 9 comes before 10.
    UstawieniaGlobalne::IDJakoLiczba = true;
    EXPECT_LT(a.Compare(b, 101, false), 0);
    // Compared as texts, "9" comes after "10" because the first characters decide.
    UstawieniaGlobalne::IDJakoLiczba = false;
    EXPECT_GT(a.Compare(b, 101, false), 0);
}

TEST_F(TreeViewTest, ColumnCaptions)
{
    EXPECT_EQ(GetNazwaKolumnyWidoku(1), QStringLiteral("Nazwa"));
    EXPECT_EQ(GetNazwaKolumnyWidoku(14), QStringLiteral("Typ drzewa"));
    EXPECT_EQ(GetNazwaKolumnyWidoku(146), QStringLiteral("Liczba osób ze zdjęciem"));
    EXPECT_EQ(GetNazwaKolumnyWidoku(99999), QStringLiteral("ID"));
    // A special id outside the columns: it captions the prompt to choose one.
    EXPECT_EQ(GetNazwaKolumnyWidoku(-2), QStringLiteral("Wybierz =>"));

    // An entry from an earlier filling, used to show that `true` empties the list first.
    FieldList kolumny{{QStringLiteral("stara"), 5}};
    FillWidokColumns(kolumny, true);
    QList<int> ids;
    for (const FieldListEntry& e : kolumny)
        ids << e.id;
    // This is the order in which the columns are offered. It follows neither the ids nor the
    // stored catalogue, and the caption checks below rely on these positions.
    EXPECT_EQ(ids, (QList<int>{1, 100, 101, 160, 14, 6, 140, 145, 146, 162, 240, 241, 270, 99999}));
    EXPECT_EQ(kolumny[10].caption, QStringLiteral("Data aktualizacji"));
    EXPECT_EQ(kolumny[11].caption, QStringLiteral("Data utworzenia"));
    EXPECT_EQ(kolumny[12].caption, QStringLiteral("Nazwa zestawu"));
    EXPECT_EQ(kolumny[13].caption, QStringLiteral("ID"));
    FillWidokColumns(kolumny, false);
    // With `false` the 14 columns are appended without a check for duplicates, so the list doubles
    // to 28.
    EXPECT_EQ(kolumny.size(), 28);
}

TEST_F(TreeViewTest, ParameterSetLookup)
{
    // With an empty list there is no default set to fall back on, so the name is "?" and the
    // search yields a null pointer that callers must expect.
    EXPECT_EQ(GetNazwaZestawu(ListaZestawowParametrow, 5), QStringLiteral("?"));
    EXPECT_EQ(FindZestawParametrow(ListaZestawowParametrow, 5), nullptr);
    zestaw(-1);
    // Two sets share id 5, and the one added first is found.
    ZestawParametrow* pierwszy = zestaw(5, QStringLiteral("Pierwszy"));
    zestaw(5, QStringLiteral("Drugi"));
    EXPECT_EQ(FindZestawParametrow(ListaZestawowParametrow, 5), pierwszy);
    EXPECT_EQ(GetNazwaZestawu(ListaZestawowParametrow, 5), QStringLiteral("Pierwszy"));
    // No set has id 8, so the name comes from set -1, which was created above without a name and
    // carries the constructor's "Domyślny".
    EXPECT_EQ(GetNazwaZestawu(ListaZestawowParametrow, 8), QStringLiteral("Domyślny"));
}

TEST_F(TreeViewTest, ViewsCopyWhole)
{
    const TWidok full = fullView();
    TWidok copy = full;
    EXPECT_EQ(copy.StoredParametry(), full.StoredParametry());
    // Changes a value deep inside the copy, in the parameter set nested in its settings. The
    // original must not follow, which would happen if both views shared that data.
    copy.Ustawienia.Zestaw.LinieOpisu[0].prefix = QStringLiteral("changed");
    EXPECT_NE(copy.Ustawienia.Zestaw, full.Ustawienia.Zestaw);
}
