// Reading the database file: roots and versions, the id counter, and how the
// elements of persons, unions, events, multimedia, sources, citations, the
// header, the history and the monographs are read.

#include "DataFileTestSupport.h"

#include "datafile/MonografieRegistry.h"
#include "foundation/Messages.h"

#include <QDir>

#include <array>

using namespace orma::test;

namespace {

// A current file (root with "UserAtr") holding the body.
QString kv(const QString& body,
           const QString& rootAttributes = QStringLiteral("ID=\"20000\" Wersja=\"2\" UserAtr=\"Yes\""))
{
    return QStringLiteral("<BazaKVKorvex ") + rootAttributes + QLatin1Char('>') + body +
           QStringLiteral("</BazaKVKorvex>");
}

} // namespace

// Every load in a test goes into the same baza, so a test that loads twice also shows what the
// second load replaces and what it leaves alone.
class DataFileRead : public DataFileTest
{
protected:
    // Every call writes the same "t.kv". The monographs test depends on that name, because it puts
    // its documents in the folder "t_monografie".
    bool loadText(const QString& text, QString* blad = nullptr)
    {
        return load(file(QStringLiteral("t.kv"), text), blad);
    }
};

TEST_F(DataFileRead, RootsVersionsAndTheIdCounter)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* nazwa;
        // The counter expected after the load, which need not be the root's ID. With no ID and
        // records 12000, 13000 and 12500 it ends at 13000; with neither ID nor records it is
        // 11000.
        int id;
        int persons;
    };
    // Order matters here. The source case has to stay last, since the checks after the loop look
    // at what it left in baza. In the first case "BazaKV8" stands second in the text and still
    // wins, giving "A" and 7. Without "Wersja" the ID is still taken (15000), but the name and the
    // person are not.
    const Case cases[] = {
        {"the legacy root is looked for first",
         "<BazaKVKorvex ID=\"5\" Wersja=\"2\" Nazwa=\"B\"/><BazaKV8 ID=\"7\" Wersja=\"2\" Nazwa=\"A\"/>", "A", 7, 0},
        {"the legacy root alone",
         "<BazaKV8 ID=\"12\" Wersja=\"2\" Nazwa=\"A\"><Osoby><Osoba ID=\"3\"/></Osoby></BazaKV8>", "A", 12, 1},
        {"without a version nothing is read",
         "<BazaKVKorvex ID=\"15000\" Nazwa=\"X\"><Osoby><Osoba ID=\"1\"/></Osoby></BazaKVKorvex>", "", 15000, 0},
        {"without a version or a counter", "<BazaKVKorvex/>", "", 11000, 0},
        {"version 2 without collections", "<BazaKVKorvex ID=\"30\" Wersja=\"2\" Nazwa=\"Pusta\"/>", "Pusta", 30, 0},
        {"a declaration and a byte-order mark",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><BazaKVKorvex ID=\"30\" Wersja=\"2\" Nazwa=\"Żółw\"/>",
         "Żółw", 30, 0},
        {"the counter is raised to the largest record id",
         "<BazaKVKorvex Wersja=\"2\"><Osoby><Osoba ID=\"12000\"/></Osoby><Zdjecia><Zdjecie ID=\"13000\"/></Zdjecia>"
         "<Odwolania><Odwolanie ID=\"12500\"/></Odwolania></BazaKVKorvex>",
         "", 13000, 1},
        {"a source above the counter keeps its id",
         "<BazaKVKorvex ID=\"100\" Wersja=\"2\"><Zrodla><Zrodlo ID=\"150\"/></Zrodla></BazaKVKorvex>", "", 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString blad;
        ASSERT_TRUE(load(file(QStringLiteral("t.kv"), QString::fromUtf8(c.text)), &blad)) << blad.toStdString();
        // A case expecting an empty name comes right after one that loaded "A", so a name left
        // over from the previous load would fail here.
        EXPECT_EQ(baza.Nazwa, QString::fromUtf8(c.nazwa));
        EXPECT_EQ(baza.ID, c.id);
        EXPECT_EQ(baza.Osoby.Count(), c.persons);
    }
    // The source kept the id its citations and persons refer to.
    ASSERT_EQ(baza.Zrodla.Count(), 1);
    EXPECT_EQ(baza.Zrodla.At(0)->ID, 150);
    // One past the raised counter. Had it stayed at the root's 100, later ids would climb towards
    // 150 and meet the source's own.
    EXPECT_EQ(baza.NextId(), 151);
}

TEST_F(DataFileRead, DeclaredCentralEuropeanCodePage)
{
    // The text is put together as bytes because the letters must reach the disk in the declared
    // code page, one byte each, and not as UTF-8.
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><BazaKVKorvex ID=\"1\" Wersja=\"2\" Nazwa=\"";
    // A hex escape swallows every hex digit after it. The "w" is not one, so it can follow \xB3
    // directly; a letter from a to f there would change the byte.
    bytes += "\xAF\xF3\xB3w"; // "Żółw" in Windows-1250
    bytes += "\"/>";
    const QString p = path(QStringLiteral("cp.kv"));
    ASSERT_TRUE(writeBytes(p, bytes));
    ASSERT_TRUE(load(p));
    EXPECT_EQ(baza.Nazwa, QStringLiteral("Żółw"));
}

TEST_F(DataFileRead, Persons)
{
    ASSERT_TRUE(loadText(kv(QStringLiteral(
        "<Osoby>"
        "<Osoba Nazwisko=\"Bez id\"/>"
        "<osoba ID=\"2\"/>"
        "<Osoba ID=\"3\" nazwisko=\"Kowalski\" IdZdjecieDomyslne=\"77\" ZDJ_1=\"5\" ZDJ=\"1\" O2=\"Akt\"/>"
        "<Osoba ID=\"4\" IdZdjecieDomyslne=\"5\" Plec=\"abc\"/>"
        "<Osoba ID=\"5\" IdZdjecieDomyslne=\"5\" ZDJ_1=\"5\" ZDJ=\"1\" ROD_1=\"11\" ROD_3=\"13\" ROD=\"3\""
        " Odwolania=\"5, 7,5\"/>"
        "</Osoby>"))));
    // Three of the five elements count. The one without an ID is dropped, and "osoba" is not taken
    // for "Osoba": element names must match in letter case, unlike the attribute names checked
    // below.
    ASSERT_EQ(baza.Osoby.Count(), 3);
    const TDaneOsoby* o3 = baza.FindOsoba(3);
    ASSERT_NE(o3, nullptr);
    EXPECT_EQ(o3->Nazwisko, QStringLiteral("Kowalski")); // catalogue names ignore letter case
    EXPECT_EQ(o3->IdZdjecieDomyslne, -1);                // 77 is not among its items
    EXPECT_EQ(baza.FindOsoba(4)->IdZdjecieDomyslne, -1); // no items at all
    EXPECT_EQ(baza.FindOsoba(4)->Plec, 2);               // a number that cannot be read takes its default
    const TDaneOsoby* o5 = baza.FindOsoba(5);
    // Kept because 5 is among this person's own items (ZDJ_1="5"). Person 4 names the same 5
    // without listing it and gets -1.
    EXPECT_EQ(o5->IdZdjecieDomyslne, 5);
    EXPECT_EQ(o5->Zwiazki, (IdList{11, 13})); // a missing "ROD_2" is left out
    // The blank after the comma is skipped, and both the order and the repeated 5 survive.
    EXPECT_EQ(o5->Odwolania, (IdList{5, 7, 5}));
    EXPECT_TRUE(baza.JestDokumentacja); // person 3 has a documentation entry

    // Loading a file without documentation entries must clear the flag that person 3 set in the
    // load before.
    ASSERT_TRUE(loadText(kv(QStringLiteral("<Osoby><Osoba ID=\"1\"/></Osoby>"))));
    EXPECT_FALSE(baza.JestDokumentacja);
}

TEST_F(DataFileRead, LegacyCeremoniesAndUnionTypes)
{
    struct Case
    {
        const char* name;
        bool current; // root with "UserAtr"
        const char* attributes;
        // Name expected in Ceremonia1, which the SK attributes fill; sc below is the same for
        // Ceremonia2 and the SC attributes.
        const char* sk;
        const char* sc;
        // Expected TYPE_F, which is 1 where the attributes give neither TYPE_F nor MARRY.
        int type;
        const char* date;
        const char* place;
    };
    // MARRY brings its date and place along: MARRY="2" sets the type to 2 and fills the first
    // ceremony from MARRY_D and MARRY_P. Once TYPE_F is there, all three are ignored, so the last
    // case expects type 3 with no date and no place.
    const Case cases[] = {
        {"legacy flags name the ceremonies", false, "SK=\"1\" SC=\"1\"", "Ślub cywilny", "Ślub kościelny", 1, "", ""},
        {"a cleared flag names nothing", false, "SK=\"0\" SC=\"0\"", "", "", 1, "", ""},
        {"a stored name stays", false, "SK=\"1\" SK_N=\"Zaręczyny\"", "Zaręczyny", "", 1, "", ""},
        {"current files are not converted", true, "SK=\"1\" SC=\"1\"", "", "", 1, "", ""},
        {"MARRY stands in for TYPE_F", true, "MARRY=\"2\" MARRY_D=\"#115031900\" MARRY_P=\"Kraków\"", "", "", 2,
         "#115031900", "Kraków"},
        {"TYPE_F wins over MARRY, also in legacy files", false,
         "TYPE_F=\"3\" MARRY=\"2\" MARRY_D=\"#115031900\" MARRY_P=\"Kraków\"", "", "", 3, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing "UserAtr" is what makes a file legacy. The root element is "BazaKVKorvex" in
        // both variants, so the conversion cannot depend on the element's name.
        const QString root = c.current ? QStringLiteral("ID=\"1\" Wersja=\"2\" UserAtr=\"Yes\"")
                                       : QStringLiteral("ID=\"1\" Wersja=\"2\"");
        ASSERT_TRUE(loadText(kv(QStringLiteral("<Rodziny><Rodzina ID=\"9\" ") + QString::fromUtf8(c.attributes) +
                                    QStringLiteral("/></Rodziny>"),
                                root)));
        ASSERT_EQ(baza.Zwiazki.Count(), 1);
        const TRodzina& r = *baza.Zwiazki.At(0);
        EXPECT_EQ(r.Ceremonia1.NazwaCeremonii, QString::fromUtf8(c.sk));
        EXPECT_EQ(r.Ceremonia2.NazwaCeremonii, QString::fromUtf8(c.sc));
        EXPECT_EQ(r.TYPE_F, c.type);
        EXPECT_EQ(r.Ceremonia1.DataCeremonii.ToStoredText(), QString::fromUtf8(c.date));
        EXPECT_EQ(r.Ceremonia1.MiejsceCeremonii, QString::fromUtf8(c.place));
    }
}

TEST_F(DataFileRead, UnionChildrenPartnersAndDefaultPicture)
{
    // The child attributes are out of order on purpose: the second child comes before the first,
    // and the flags before the ids they belong to. Children must be placed by the number in the
    // name, not by where the attribute stands.
    ASSERT_TRUE(loadText(kv(QStringLiteral(
        "<Osoby><Osoba ID=\"1\"/><Osoba ID=\"2\"/></Osoby>"
        "<Rodziny><Rodzina ID=\"9\" Maz=\"1\" Zona=\"77\" IdZdjecieDom=\"40\" ZDJ_1=\"41\" ZDJ=\"1\""
        " DZI_2_WATP=\"1\" DZI_2=\"22\" DZI_1_ADOP=\"\" DZI_1_WATP=\"1\" DZI_1=\"21\" DZI=\"2\"/></Rodziny>"))));
    const TRodzina* r = baza.FindZwiazek(9);
    ASSERT_NE(r, nullptr);
    // Compares addresses: the union points at the very person held in the list, not at a copy.
    EXPECT_EQ(r->MazOsoba, baza.FindOsoba(1));
    EXPECT_EQ(r->ZonaOsoba, nullptr); // 77 names nobody; the id stays
    EXPECT_EQ(r->Zona, 77);
    // 40 is not among the union's pictures (only 41 is), so the default falls back to -1, as it
    // does for persons.
    EXPECT_EQ(r->IdZdjecieDom, -1);
    ASSERT_EQ(r->Dzieci.size(), 2u);
    // No person 21 or 22 is in the file. Children are kept by id whether or not the person exists.
    EXPECT_EQ(r->Dzieci[0]->IdOsoby, 21);
    EXPECT_EQ(r->Dzieci[0]->Pozycja, 1);
    EXPECT_EQ(r->Dzieci[0]->Adopcja, 1); // presence counts, whatever the value
    EXPECT_EQ(r->Dzieci[0]->Watpliwe, 1);
    EXPECT_EQ(r->Dzieci[1]->IdOsoby, 22);
    EXPECT_EQ(r->Dzieci[1]->Pozycja, 2);
    EXPECT_EQ(r->Dzieci[1]->Adopcja, 0);
    EXPECT_EQ(r->Dzieci[1]->Watpliwe, 1);
}

TEST_F(DataFileRead, DamagedUnionNumbersKeepTheirLeadingDigits)
{
    struct Case
    {
        const char* attribute;
        // The number GetAttributeText takes for the field that attribute names; the two must be
        // changed together.
        int fieldId;
        const char* value;
        const char* stored; // the union's stored text of the field after the load
    };
    // Three outcomes show here. Leading digits are kept ("12abc" gives 12). Text without any gives
    // 0 ("abc", "x", "-"), except in DaneZa, where "tak" gives 1. Empty or blank text gives the
    // field's default: -1 for Maz and SwZID, 1 for TYPE_F. Persons differ: an unreadable Plec
    // takes its default there.
    const Case cases[] = {
        {"Maz", 1, "1x", "1"},           {"Maz", 1, "", "-1"},
        {"Zona", 2, "abc", "0"},         {"TYPE_F", 19, "2a", "2"},
        {"TYPE_F", 19, " ", "1"},        {"TYPE_F", 19, "x", "0"},
        {"END", 40, "3 rozwód", "3"},    {"ENGA", 30, "1?", "1"},
        {"SwMID", 140, "12abc", "12"},   {"SwZID", 141, "", "-1"},
        {"DaneZa", 120, "tak", "1"},     {"BezCh", 130, "7x", "7"},
        {"DaneKompletne", 10, "-", "0"}, {"SelectColor", 1000, "255;", "255"},
    };
    QString body = QStringLiteral("<Osoby><Osoba ID=\"1\"/></Osoby><Rodziny>");
    // Raised before use, so the first case becomes union 101. The checking loop starts from 100
    // again and must walk the cases in the same order to find each union.
    int id = 100;
    for (const Case& c : cases)
        body += QStringLiteral("<Rodzina ID=\"%1\" %2=\"%3\"/>")
                    .arg(++id)
                    .arg(QString::fromLatin1(c.attribute), QString::fromUtf8(c.value));
    // A default picture that is one of the union's pictures keeps its digits too.
    body += QStringLiteral("<Rodzina ID=\"200\" IdZdjecieDom=\"41#\" ZDJ_1=\"41\" ZDJ=\"1\"/></Rodziny>");
    // All the damaged values sit in one file, so this also shows that none of them ends the load.
    ASSERT_TRUE(loadText(kv(body)));

    id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1=\"%2\"")
                         .arg(QString::fromLatin1(c.attribute), QString::fromUtf8(c.value))
                         .toStdString());
        const TRodzina* r = baza.FindZwiazek(++id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetAttributeText(c.fieldId), QString::fromUtf8(c.stored));
    }
    // Union 101 is the first case, Maz="1x": the id saved from the damaged text still leads to
    // person 1. Another case put in front would break this line.
    EXPECT_EQ(baza.FindZwiazek(101)->MazOsoba, baza.FindOsoba(1));
    // "41#" is cut to 41 before it is compared with the union's pictures; otherwise it would match
    // none and become -1.
    EXPECT_EQ(baza.FindZwiazek(200)->IdZdjecieDom, 41);
}

TEST_F(DataFileRead, EventsTheirDefaultPicturesAndTheHistory)
{
    ASSERT_TRUE(loadText(
        kv(QStringLiteral("<Zdarzenia>"
                          "<Zdarzenie ID=\"1\" Dotyczy=\"-1\" ZDJ_1=\"50\" ZDJ_2=\"51\" ZDJ=\"2\"/>"
                          "<Zdarzenie ID=\"2\" Dotyczy=\"1\" IDDotyczy=\"7\" ZdjDom=\"-1\" ZDJ_1=\"52\" ZDJ=\"1\"/>"
                          "<Zdarzenie ID=\"3\" Kategoria=\"x\" Wynik=\"y\"/>"
                          "</Zdarzenia>"
                          "<Zdjecia><Zdjecie ID=\"50\" Typ=\"2\"/><Zdjecie ID=\"51\" Typ=\"1\"/><Zdjecie ID=\"52\" "
                          "Typ=\"1\"/></Zdjecia>"))));
    ASSERT_EQ(baza.Zdarzenia.Count(), 3);         // no "Liczba": all are read
    EXPECT_EQ(baza.FindZdarzenie(1)->ZdjDom, 51); // the first photo, not the audio item before it
    // Choosing the default also marks the picture itself, not just the event.
    EXPECT_TRUE(baza.FindZdjecie(51)->Domyslne);
    EXPECT_FALSE(baza.FindZdjecie(50)->Domyslne);
    EXPECT_EQ(baza.FindZdarzenie(2)->ZdjDom, -1); // an explicit -1 stays
    // No pictures, so nothing to choose. The unreadable Kategoria and Wynik do not cost the event
    // its place in the list.
    EXPECT_EQ(baza.FindZdarzenie(3)->ZdjDom, -1);
    // Without a history of its own: every event that concerns no person or union.
    EXPECT_EQ(baza.Historia, (IdList{1, 3}));

    // A history with a count of 0 is treated like a missing one: event 4, which concerns nobody,
    // is put in.
    ASSERT_TRUE(loadText(kv(QStringLiteral("<Historia ZDA=\"0\"/><Zdarzenia><Zdarzenie ID=\"4\"/></Zdarzenia>"))));
    EXPECT_EQ(baza.Historia, (IdList{4}));
    ASSERT_TRUE(
        loadText(kv(QStringLiteral("<Historia ZDA_1=\"99\" ZDA=\"1\"/><Zdarzenia><Zdarzenie ID=\"4\"/></Zdarzenia>"))));
    // A history with entries is taken as it stands. 99 names no event and stays, and event 4 is
    // not added.
    EXPECT_EQ(baza.Historia, (IdList{99}));
}

TEST_F(DataFileRead, MultimediaSourcesAndCitations)
{
    // Decides the privacy of a picture whose file entry has no Prywatne; the 0 expected for
    // picture 2 depends on it.
    UstawieniaGlobalne::ZdjeciaPubliczne = false;
    ASSERT_TRUE(loadText(kv(QStringLiteral(
        "<Zdjecia>"
        "<Zdjecie ID=\"1\" Typ=\"3\" Prywatne=\"\"/>"
        "<Zdjecie ID=\"2\" Typ=\"abc\" nazwa=\"Mała\"/>"
        "<ZDJECIE ID=\"3\"/>"
        "</Zdjecia>"
        "<Zrodla><Zrodlo ID=\"6\" Odwolania=\"\" IdDomyslne=\"x\"/><Zrodlo ID=\"7\"/></Zrodla>"
        "<Odwolania>"
        "<Odwolanie ID=\"8\" idobiektu=\"5\" IdZrodla=\"6\" Strona=\"s. 4\" WpisData=\"#115031900\" Plik=\"a.jpg\"/>"
        "<Odwolanie IdZrodla=\"6\"/>"
        "</Odwolania>"))));
    // "ZDJECIE" in capitals is not read as a picture, while the attribute "nazwa" in small letters
    // is.
    ASSERT_EQ(baza.Zdjecia.Count(), 2);
    EXPECT_EQ(baza.FindZdjecie(1)->Typ, TZdjecie::TypAudioWideo); // 3 is read as 2
    EXPECT_EQ(baza.FindZdjecie(1)->Prywatne, 10);                 // empty: public
    EXPECT_EQ(baza.FindZdjecie(2)->Typ, TZdjecie::TypZdjecie);
    EXPECT_EQ(baza.FindZdjecie(2)->Prywatne, 0); // absent: as new items are
    EXPECT_EQ(baza.FindZdjecie(2)->Nazwa, QStringLiteral("Mała"));

    // Audio and video read from a file pass the list's audio-and-video mask
    // like items the multimedia commands make (type 3).
    auto* nowe = new TZdjecie;
    nowe->ID = 9;
    nowe->Typ = TZdjecie::TypAudioWideoNowe;
    nowe->Prywatne = 10;
    baza.AddZdjecie(nowe);
    baza.FindZdjecie(1)->Prywatne = 10;
    baza.FilterZdjecia(KVBaza::MaskaTypow, QStringLiteral("01001111"), true);
    EXPECT_TRUE(baza.FindZdjecie(1)->Widoczne);
    EXPECT_TRUE(baza.FindZdjecie(9)->Widoczne);
    // The counter-check: without an item that must be hidden, a filter that shows everything would
    // pass too.
    EXPECT_FALSE(baza.FindZdjecie(2)->Widoczne);

    ASSERT_EQ(baza.Zrodla.Count(), 2);
    // An unreadable default becomes -1, and the empty Odwolania of the same source does not end
    // the load.
    EXPECT_EQ(baza.FindZrodlo(6)->IdDomyslne, -1);
    EXPECT_TRUE(baza.FindZrodlo(7)->Odwolania.isEmpty());

    // The citation without an ID is dropped.
    ASSERT_EQ(baza.Odwolania.Count(), 1);
    const TZrodloOdwolanie* c = baza.FindOdwolanie(8);
    EXPECT_EQ(c->IdObiektu, -1); // fixed names keep their letter case
    EXPECT_EQ(c->TypObiektu, 0); // no kind given: no object
    EXPECT_EQ(c->IdZrodla, 6);
    // The file gives no Prywatne here either, yet a citation comes out as 10, where picture 2 got
    // 0.
    EXPECT_EQ(c->Prywatne, 10);
    EXPECT_EQ(c->Strona, QStringLiteral("s. 4"));
    EXPECT_EQ(c->WpisData.ToStoredText(), QStringLiteral("#115031900"));
    EXPECT_EQ(c->GetPlik(1, true), QStringLiteral("a.jpg"));
}

TEST_F(DataFileRead, HeaderCommentsAndUserFieldNames)
{
    UstawieniaGlobalne::Pole1 = QStringLiteral("stare 1");
    UstawieniaGlobalne::Pole3 = QStringLiteral("stare 3");
    // Set before the load because a file without "Data" leaves the old value standing, as checked
    // below.
    baza.Data = QStringLiteral("data sprzed");
    ASSERT_TRUE(
        loadText(kv(QString(), QStringLiteral("ID=\"1\" Wersja=\"2\" Nazwa=\"N\" Rodziny='Kowalscy,\"Nowak Jan\"'"
                                              " CM=\"0\" GUID=\"  \""))));
    // Without "UserAtr" no names come back.
    EXPECT_FALSE(dm.NazwyPol.present);
    EXPECT_EQ(baza.Komentarze.Count(), 0);
    // Quotes keep "Nowak Jan" together as one entry, blank included. The attribute is in single
    // quotes so that it can hold them.
    EXPECT_EQ(baza.Rodziny.Items(), (QStringList{QStringLiteral("Kowalscy"), QStringLiteral("Nowak Jan")}));
    EXPECT_EQ(baza.Data, QStringLiteral("data sprzed"));
    // A copy, because the next load replaces baza.GUID and the two are compared at the end.
    const QString guid = baza.GUID;
    // 36 characters of the usual hyphenated form plus two braces. The file's GUID of two blanks
    // counts as none.
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(guid.startsWith(QLatin1Char('{')));

    ASSERT_TRUE(
        loadText(kv(QString(), QStringLiteral("ID=\"1\" Wersja=\"2\" UserAtr=\"\" Pole1=\"P1\" Data=\"1.2.2020\""
                                              " CM_N_1=\"a\" CM_V_1=\"b\" CM=\"1\""))));
    // The attribute is empty here: its presence is what counts, not its value.
    EXPECT_TRUE(dm.NazwyPol.present);
    // Names are stored from zero, so "Pole1" is names[0] and "Pole3" is names[2].
    EXPECT_EQ(dm.NazwyPol.names[0], QStringLiteral("P1"));
    EXPECT_EQ(dm.NazwyPol.names[2], QString()); // "UserAtr" without "Pole3" empties it
    // The loader hands them back; the program's names are the opener's to change.
    EXPECT_EQ(UstawieniaGlobalne::Pole1, QStringLiteral("stare 1"));
    EXPECT_EQ(UstawieniaGlobalne::Pole3, QStringLiteral("stare 3"));
    EXPECT_EQ(baza.Data, QStringLiteral("1.2.2020"));
    ASSERT_EQ(baza.Komentarze.Count(), 1);
    EXPECT_EQ(baza.Komentarze.GetItem(0).Wartosc, QStringLiteral("b"));
    EXPECT_NE(baza.GUID, guid); // every load of a file without one makes a new one

    // The header's date is kept in memory only.
    ASSERT_TRUE(save(path(QStringLiteral("zapis.kv"))));
    // The blank before the name keeps longer attribute names that end in "Data", such as
    // "WpisData", from matching.
    EXPECT_FALSE(readBytes(path(QStringLiteral("zapis.kv"))).contains(" Data="));
}

TEST_F(DataFileRead, MonographsOfAFileWithoutRegistry)
{
    const QString body =
        QStringLiteral("<Osoby><Osoba ID=\"1\"/><Osoba ID=\"2\"/></Osoby><Rodziny><Rodzina ID=\"3\"/></Rodziny>"
                       "<Zdarzenia><Zdarzenie ID=\"4\"/><Zdarzenie ID=\"5\" Dotyczy=\"1\"/></Zdarzenia><Historia "
                       "ZDA_1=\"4\" ZDA_2=\"8\" ZDA=\"2\"/>");
    const QString root = QStringLiteral("ID=\"1\" Wersja=\"2\" UserAtr=\"Yes\" MonografiePrywatne=\"3,3, 1\"");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("t_monografie")));
    // Documents are found by name, an id plus ".rvf"; the one-letter content is enough. "1.txt"
    // has the wrong ending, so person 1 counts as having none.
    for (const char* name : {"2.rvf", "3.rvf", "4.rvf", "5.rvf", "8.rvf", "1.txt"})
        ASSERT_TRUE(writeBytes(path(QStringLiteral("t_monografie/") + QString::fromLatin1(name)), "x"));

    ASSERT_TRUE(loadText(kv(body, root)));
    // The repeated 3 is dropped here, whereas a person's Odwolania keeps its repeats.
    EXPECT_EQ(baza.MonografiePrywatne, (IdList{3, 1}));
    // Person 2, union 3 and history event 4; event 5 is a person's and 8 names no event.
    EXPECT_EQ(GetMonografiaCount(baza), 3);
    EXPECT_FALSE(baza.JestSekcjaMonografii);
    EXPECT_FALSE(baza.ZmianyMonografii);
    EXPECT_TRUE(HasMonografia(baza, 2));
    EXPECT_FALSE(IsMonografiaPrywatna(baza, 2));
    EXPECT_TRUE(IsMonografiaPrywatna(baza, 3)); // from the legacy list
    // Items count from zero, so 2 is the third: after person 2 and union 3 comes event 4.
    EXPECT_EQ(GetMonografiaData(*GetMonografiaItem(baza, 2)).Dotyczy, 4);

    // A registry, even an empty one, is what the file says.
    ASSERT_TRUE(loadText(kv(body + QStringLiteral("<Monografie Liczba=\"5\"/>"), root)));
    // The documents are still in the folder, but the folder no longer decides, and Liczba="5" does
    // not produce entries either.
    EXPECT_EQ(GetMonografiaCount(baza), 0);
    EXPECT_TRUE(baza.JestSekcjaMonografii);
    ASSERT_TRUE(loadText(
        kv(body + QStringLiteral("<Monografie><Monografia DOTYCZY=\"1\"/><Inna/>"
                                 "<Monografia ID=\"2\" DOTYCZY=\"1\" PRIVATE=\"1\" HASH=\"ff\"/></Monografie>"),
           root)));
    // "Inna" is skipped. The entry without an ID is kept and reads as -1, unlike a person without
    // one, who is dropped.
    EXPECT_EQ(GetMonografiaCount(baza), 2);
    EXPECT_EQ(GetMonografiaData(*GetMonografiaItem(baza, 0)).ID, -1);
    EXPECT_EQ(GetMonografiaData(*GetMonografiaItem(baza, 1)).Hash, QStringLiteral("ff"));
    // The root's list names only 3 and 1, so this comes from the entry's own PRIVATE="1".
    EXPECT_TRUE(IsMonografiaPrywatna(baza, 2));
}

TEST_F(DataFileRead, OpensUnchangedExceptForTheAddsOfTheLoad)
{
    // Cleared first, so that the changed mark seen below can only come from the load.
    baza.SetModified(false);
    ASSERT_TRUE(loadText(kv(QStringLiteral("<Osoby><Osoba ID=\"1\"/></Osoby>"))));
    // The reader's adds mark the database changed; the open command decides
    // from the ids-assigned flag.
    EXPECT_TRUE(baza.IsModified());
    EXPECT_FALSE(dm.IdsAssigned);
    EXPECT_FALSE(baza.Wczytywanie);
}

namespace {

// Stands in for the loading window: what the reader reports, in order.
struct RecordedProgress final : orma::LoadProgress
{
    int resets = 0;
    // Each entry is code, index, value, in that order; firstValueOf and the last check rely on the
    // positions.
    QList<std::array<int, 3>> calls;
    void ResetPostep() override { ++resets; }
    void PokazPostep(int code, int index, int value) override { calls.append({code, index, value}); }
    int firstValueOf(int code) const
    {
        for (const auto& c : calls)
            if (c[0] == code)
                return c[2];
        // No report with this code. The counts expected below are positive, so -1 cannot pass for
        // one of them.
        return -1;
    }
};

} // namespace

TEST_F(DataFileRead, TheLoadingProgressIsTheCallers)
{
    const QString text = kv(QStringLiteral("<Osoby><Osoba ID=\"1\"/><Osoba ID=\"2\"/><Inna/></Osoby>"
                                           "<Zdarzenia Liczba=\"7\"><Zdarzenie ID=\"3\"/></Zdarzenia>"));
    RecordedProgress progress;
    int opened = 0;
    // Without the caller's window nothing is opened (and nothing shown).
    ASSERT_TRUE(loadText(text));
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());

    // The callback refers to locals of this test, so it has to be taken off dm before they go out
    // of scope.
    dm.OtworzPostep = [&progress, &opened] {
        ++opened;
        progress.ResetPostep();
        return &progress;
    };
    // A file that is no database opens no window.
    EXPECT_FALSE(loadText(QStringLiteral("<Inny/>")));
    EXPECT_EQ(opened, 0);
    ASSERT_TRUE(loadText(text));
    dm.OtworzPostep = nullptr;
    EXPECT_EQ(opened, 1);
    // The one reset is the callback's own; the loader adds none.
    EXPECT_EQ(progress.resets, 1);
    // Each family's first report gives its count; the phases follow the records.
    EXPECT_EQ(progress.firstValueOf(1), 3); // every child of "Osoby"
    // Only one event is in the file, so 7 can come from nowhere but "Liczba". "Osoby" has no such
    // attribute, and its children are counted instead, "Inna" among them.
    EXPECT_EQ(progress.firstValueOf(3), 7); // the count the file gives
    ASSERT_FALSE(progress.calls.isEmpty());
    EXPECT_EQ(progress.calls.last()[0], 30);
}
