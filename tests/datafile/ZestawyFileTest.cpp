// The parameter-set file: a list written and read back is the same list and
// the same bytes; older forms convert; missing and damaged files.

#include "../model/ModelTestSupport.h"

#include "datafile/ZestawyFile.h"
#include "datafile/ZestawyKlucze.h"
#include "foundation/Globals.h"
#include "model/ZestawParametrow.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace orma::test {
namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. The folder must exist already, and a short write counts as a
// failure. The file is closed when f goes out of scope, so the bytes can be read as soon as this
// returns.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Owns the sets a test reads.
struct Lista
{
    QList<ZestawParametrow*> sets;
    // A start value that no test expects: most damaged files must report 100, which shows that a
    // read sets the last id even when it fails.
    int lastId = -5;
    ~Lista() { ClearZestawyParametrow(sets); }
};

class ZestawyFileTest : public ModelTest
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Reads a file made of the root and the given "Zestaw" elements.
    bool readSets(const QByteArray& zestawy, Lista& lista, const QByteArray& rootAttrs = " ID=\"120\"")
    {
        const QString file = path(QStringLiteral("sets.xml"));
        EXPECT_TRUE(
            writeAll(file, "<UstawieniaKV8" + rootAttrs + "><Zestawy>" + zestawy + "</Zestawy></UstawieniaKV8>"));
        return WczytajZestawy(file, lista.sets, lista.lastId, m_dir.filePath(QStringLiteral("program")));
    }

    // The one set of a "Zestaw" element (Wersja 1 unless the element says otherwise).
    ZestawParametrow readOne(const QByteArray& inner, const QByteArray& attrs = " ID=\"7\" Wersja=\"1\"")
    {
        Lista lista;
        EXPECT_TRUE(readSets("<Zestaw" + attrs + ">" + inner + "</Zestaw>", lista));
        EXPECT_EQ(lista.sets.size(), 1);
        // Returned as a copy, because lista frees its sets on leaving this function. An empty list
        // has been reported above and gives a default set, so the caller still has something to
        // compare.
        return lista.sets.isEmpty() ? ZestawParametrow() : *lista.sets.first();
    }

    QTemporaryDir m_dir;
};

// A set in which every stored value differs from the constructor's.
std::unique_ptr<ZestawParametrow> everyValueChanged()
{
    // The round trip can notice a lost key only if the value differs from the default, so a new
    // stored field needs its line here too. The running numbers of the colours also show a key
    // that lands in a neighbouring field.
    auto z = std::make_unique<ZestawParametrow>();
    z->ID = 103;
    // Characters with a meaning in XML and a letter outside ASCII, so escaping and encoding are
    // covered.
    z->Nazwa = QStringLiteral("Mój <zestaw> & \"inny\"");
    z->KolorDzieci = 1;
    z->KolorDzieci2 = 2;
    z->KolorDzieci3 = 3;
    z->KolorDzieciNN = 4;
    z->KolorZwiazki = 5;
    z->KolorPrzodki = 6;
    z->DzieciKolorWatpliwe = 7;
    z->ZwiazkiKolor1 = 8;
    z->ZwiazkiKolor2 = 9;
    z->ZwiazkiKolor3 = 10;
    // An even width such as this comes back as it is; the read changes 5 to 4 and 3 to 2, so those
    // widths would break the comparison.
    z->GruboscDzieci = 6;
    z->Z_GruboscDzieciOdstep = 12;
    z->GruboscZwiazki = 4;
    z->GruboscPrzodki = 1;
    z->PrzodkiStylLinii = 2;
    z->TypWZ = 5;
    z->KolorZ = 0x123456;
    z->TypWyrWsp = 2;
    z->TypWyrDzieci = 0;
    z->Linie = 1;
    z->TylkoRok = true;
    z->ShowNumeracja = 2;
    z->HideChildName = true;
    z->ShowTime = false;
    z->NazwaTekstury = QStringLiteral("103_tlo.jpg");
    z->KolorTla = 0xABCDEF;
    z->ObwodkaKolor = 0x010203;
    z->RamkaKolor = -1;
    z->ObwodkaGr = 9;
    z->Tekstura = false;
    z->OpisZwiazkuNaWidoku = false;
    z->SymbolZ = false;
    z->WyswietlajDrugieImie = true;
    z->ZmiejszajCzcionki = false;
    z->ZdjecieAvatar = 3;
    z->ZdjecieRamka = 1;
    z->ZdjecieObwodka = false;
    z->ZdjeciePokazZdjecieZwiazku = true;
    z->dataUrZyjacy = 0;
    z->dataUrZmarly = 2;
    z->dataUrZgon = 0;
    z->usunDaneZas = false;
    z->Z_ShowMscFromMiejsce = 1;
    z->usunDaneZasTylkoWydruk = true;
    z->pokazTylkoTytul = false;
    z->pokazTylkoZdjecie = false;
    // Stored together with TylkoRok = true. The year-only key alone would give 2 here, so 0 comes
    // back only when the key for the union dates is written too and takes precedence.
    z->datyOpisuZwiazku = 0;
    z->Z_ZwiazkiMiejsce = 0;
    z->Z_PokazIDZwiazku = 1;
    z->FormatOpisu = 3;
    z->POKKOL = 1;
    z->POKPOT_CO = 4;
    z->POKPRZOD_CO = 10;
    z->POKKOL_PRO = 0x00FF00;
    z->KolorSchPotomek = 11;
    z->KolorSchPrzodek = 12;
    z->KolorSchWspolmalzonek = 13;
    for (int i = 0; i < 10; ++i) {
        // One list rises from 100 to 109 and the other falls from 200 to 191, so exchanged lists
        // or a wrong order of entries cannot compare equal.
        z->POKKOL_POT[static_cast<size_t>(i)] = 100 + i;
        z->POKKOL_PRZ[static_cast<size_t>(i)] = 200 - i;
    }
    z->Tytul = 12;
    z->PokazTytul = true;
    z->PokazPrzyrostek = true;
    // Blanks are values: a separator of one blank must come back as one.
    z->LinieOpisu[0] = {QStringLiteral("ur. "), QStringLiteral(" w "), 7, QStringLiteral(" "), 12};
    z->LinieOpisu[1] = {QString(), QString(), -1, QString(), -1};
    z->LinieOpisu[2] = {QStringLiteral("+"), QString(), 10, QStringLiteral(", "), -2};
    z->LinieOpisu[3] = {QStringLiteral("  "), QStringLiteral("x"), 20, QString(), 21};
    for (TUstawieniaElementu& s : z->Ustawienia) {
        // Adding the kind makes the styles differ from one another: kind 5 gets 1005 for
        // TytulKolor and 2005 for TytulKolorRamka. A style read into the wrong place or from the
        // wrong attribute then shows.
        const int k = s.kind;
        s.TytulKolor = 1000 + k;
        s.TytulKolorRamka = 2000 + k;
        s.TytulCzcionka = QStringLiteral("Arial ") + QString::number(k);
        s.TytulCzcionkaStyl = 3;
        s.TytulCzcionkaKolor = 3000 + k;
        s.OpisKolor = -1;
        s.OpisKolorTo = 4000 + k;
        s.OpisKolorGradientTyp = 2;
        s.OpisKolorCien = 5000 + k;
        s.OpisKolorRamka = 6000 + k;
        s.OpisGruboscRamka = 4;
        s.OpisKolorRamkaBorder = 7000 + k;
        s.ElementCzcionka = QStringLiteral("Times New Roman");
        s.ElementCzcionkaStyl = 2;
        s.ElementCzcionkaKolor = 8000 + k;
        // Stays at 0 or 1, because the read turns the old shape 2 into 0.
        s.KsztaltRamkiElementu = k % 2;
    }
    return z;
}

// Tests the file in two ways: the sets must be equal after reading, and a second write must give
// the same bytes. The three sets are one with the defaults, one with every value changed and one
// that differs in id and name alone.
TEST_F(ZestawyFileTest, WrittenAndReadBackUnchanged)
{
    QList<ZestawParametrow*> sets;
    sets.append(new ZestawParametrow);
    // The list holds its sets as plain pointers, so the unique pointer gives this one up;
    // ClearZestawyParametrow at the end of the test frees all three.
    sets.append(everyValueChanged().release());
    auto* prosty = new ZestawParametrow;
    prosty->ID = 101;
    prosty->Nazwa = QStringLiteral("Prosty");
    sets.append(prosty);

    const QString first = path(QStringLiteral("zestawy.xml"));
    // 117 is higher than the ids in the list, so the root's id must come from this argument and
    // not from the sets.
    ASSERT_TRUE(ZapiszZestawy(first, sets, 117));
    const QByteArray bytes = readAll(first);
    // No declaration, no indentation, the root's id the last id.
    EXPECT_TRUE(bytes.startsWith("<UstawieniaKV8 ID=\"117\"><Zestawy><Zestaw ID=\"-1\" Wersja=\"1\" POKKOL=\"0\""))
        << bytes.left(120).constData();
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.contains("<c1LOS> </c1LOS>"));
    EXPECT_TRUE(bytes.contains(
        "POKKOL_POT=\"14019327,16771538,14680031,14019327,16771538,14680031,14019327,16771538,14680031,14019327\""));
    for (const char* never : {"PokazZdjecia", "PolozenieZdjecia", "ProcWyp"})
        EXPECT_FALSE(bytes.contains(never)) << never;

    Lista lista;
    ASSERT_TRUE(WczytajZestawy(first, lista.sets, lista.lastId));
    EXPECT_EQ(lista.lastId, 117);
    ASSERT_EQ(lista.sets.size(), sets.size());
    for (int i = 0; i < sets.size(); ++i)
        EXPECT_TRUE(*lista.sets[i] == *sets[i]) << "set " << i;

    const QString second = path(QStringLiteral("zestawy2.xml"));
    ASSERT_TRUE(ZapiszZestawy(second, lista.sets, lista.lastId));
    EXPECT_EQ(readAll(second), bytes);
    ClearZestawyParametrow(sets);
}

// Two numberings meet here and must not be mixed: Name and Id take a position from 0 to 76, while
// FindId and the functions on the set use the key's own id. Position 6, for instance, holds id
// 100.
TEST_F(ZestawyFileTest, KeyCatalogue)
{
    AttributeCatalog klucze;
    // Put in beforehand to show that filling the catalogue removes earlier entries: the count must
    // be 77 and position 0 must be Nazwa.
    klucze.Add(QStringLiteral("stays out"), 999);
    KatalogKluczyZestawu(klucze, true);
    ASSERT_EQ(klucze.Count(), 77);
    EXPECT_EQ(klucze.Name(0), QStringLiteral("Nazwa"));
    EXPECT_EQ(klucze.Id(6), 100);
    EXPECT_EQ(klucze.FindId(QStringLiteral("c4LOP2")), 99);
    EXPECT_EQ(klucze.FindId(QStringLiteral("_Z_ShowMscFromMiejsce")), 320);
    EXPECT_EQ(klucze.Name(76), QStringLiteral("KolorDzieciNN"));

    ZestawParametrow z;
    const ZestawParametrow before = z;
    // Ids without a value in the set, 999 among them: the text is empty, and setting one hands the
    // given text back and leaves the set unchanged.
    for (int empty : {6, 13, 50, 7, 999}) {
        EXPECT_EQ(KluczZestawuTekst(z, empty), QString()) << empty;
        EXPECT_EQ(UstawKluczZestawu(z, empty, QStringLiteral("5")), QStringLiteral("5"));
        EXPECT_TRUE(z == before) << empty;
    }
    EXPECT_EQ(KluczZestawuTekst(z, 12), QStringLiteral("1"));
    EXPECT_EQ(KluczZestawuTekst(z, 98), QStringLiteral("-2"));
    EXPECT_EQ(KluczZestawuTekst(z, 72), QStringLiteral(" "));
}

// Single keys read from their text: the value a set has afterwards.
TEST_F(ZestawyFileTest, KeyTextsAndFallbacks)
{
    struct Case
    {
        const char* name;
        const char* xml;
        // Returns an int for each field; a bool becomes 0 or 1. Two flags are packed into one
        // number as first + 2 * second: the old title switch sets both, 1 + 2 = 3, and with
        // PokazTytul 0 beside it 0 + 2 = 2 remains.
        std::function<int(const ZestawParametrow&)> value;
        int expected;
    };
    using Z = ZestawParametrow;
    // Three kinds of rule are covered. Older values convert: TypZ 0, 1, 2 and 4 become TypWZ 0, 3,
    // 1 and 2, and an unknown 9 gives 3. A newer key wins over the older one. Text that is not a
    // number falls back, for some keys to a related value just read: with ZwiazkiKolor1 at 77, an
    // unreadable ZwiazkiKolor2 becomes 77 and not its own default.
    const Case cases[] = {
        {"child line width 5", "<GruboscDzieci>5</GruboscDzieci>", [](const Z& z) { return z.GruboscDzieci; }, 4},
        {"child line width 3", "<GruboscDzieci>3</GruboscDzieci>", [](const Z& z) { return z.GruboscDzieci; }, 2},
        {"ancestor line width 3", "<GruboscPrzodki>3</GruboscPrzodki>", [](const Z& z) { return z.GruboscPrzodki; }, 2},
        {"union line width 3 stays", "<GruboscZwiazki>3</GruboscZwiazki>", [](const Z& z) { return z.GruboscZwiazki; },
         3},
        {"old deceased mark", "<TypZ>1</TypZ>", [](const Z& z) { return z.TypWZ; }, 3},
        {"old deceased mark 4", "<TypZ>4</TypZ>", [](const Z& z) { return z.TypWZ; }, 2},
        {"old deceased mark 2", "<TypZ>2</TypZ>", [](const Z& z) { return z.TypWZ; }, 1},
        {"old deceased mark 0", "<TypZ>0</TypZ>", [](const Z& z) { return z.TypWZ; }, 0},
        {"old deceased mark unknown", "<TypZ>9</TypZ>", [](const Z& z) { return z.TypWZ; }, 3},
        {"new deceased mark wins", "<TypWZ>5</TypWZ><TypZ>1</TypZ>", [](const Z& z) { return z.TypWZ; }, 5},
        {"year only", "<TylkoRok>1</TylkoRok>", [](const Z& z) { return z.datyOpisuZwiazku; }, 2},
        {"year only, union dates stored", "<TylkoRok>1</TylkoRok><_datyOpisuZwiazku>0</_datyOpisuZwiazku>",
         [](const Z& z) { return z.datyOpisuZwiazku; }, 0},
        {"old title switch", "<PokazT>1</PokazT>", [](const Z& z) { return z.PokazTytul + 2 * z.PokazPrzyrostek; }, 3},
        {"old title switch, newer key wins", "<PokazT>1</PokazT><PokazTytul>0</PokazTytul>",
         [](const Z& z) { return z.PokazTytul + 2 * z.PokazPrzyrostek; }, 2},
        {"empty element is absent", "<KolorTla></KolorTla>", [](const Z& z) { return z.KolorTla; }, 0xFFFFFF},
        {"not a number keeps", "<KolorTla>biały</KolorTla>", [](const Z& z) { return z.KolorTla; }, 0xFFFFFF},
        {"no leading digits", "<ObwodkaGr>7px</ObwodkaGr>", [](const Z& z) { return z.ObwodkaGr; }, 5},
        {"hexadecimal", "<KolorTla>$FF</KolorTla>", [](const Z& z) { return z.KolorTla; }, 255},
        {"flag from any non-zero", "<HideChildName>7</HideChildName>", [](const Z& z) { return z.HideChildName; }, 1},
        {"flag not a number keeps", "<ShowTime>tak</ShowTime>", [](const Z& z) { return z.ShowTime; }, 1},
        {"colour 2 follows colour 1", "<ZwiazkiKolor1>77</ZwiazkiKolor1><ZwiazkiKolor2>x</ZwiazkiKolor2>",
         [](const Z& z) { return z.ZwiazkiKolor2; }, 77},
        {"child colour 3 follows colour 1", "<KolorDzieci>66</KolorDzieci><KolorDzieci3>?</KolorDzieci3>",
         [](const Z& z) { return z.KolorDzieci3; }, 66},
        {"picture follows title", "<_pokazTylkoTytul>0</_pokazTylkoTytul><_pokazTylkoZdjecie>x</_pokazTylkoZdjecie>",
         [](const Z& z) { return z.pokazTylkoZdjecie; }, 0},
        {"avatar fixed fallback", "<ZdjecieAvatar>x</ZdjecieAvatar>", [](const Z& z) { return z.ZdjecieAvatar; }, 1},
        {"frame fixed fallback", "<ZdjecieRamka>x</ZdjecieRamka>", [](const Z& z) { return z.ZdjecieRamka; }, 2},
        {"union id only for 1", "<_Z_PokazIDZwiazku>2</_Z_PokazIDZwiazku>",
         [](const Z& z) { return z.Z_PokazIDZwiazku; }, 0},
        {"union id 1", "<_Z_PokazIDZwiazku>1</_Z_PokazIDZwiazku>", [](const Z& z) { return z.Z_PokazIDZwiazku; }, 1},
        {"line 4 attribute 2 fallback", "<Tytul>3</Tytul><c4LOA2>x</c4LOA2>",
         [](const Z& z) { return z.LinieOpisu[3].attribute2; }, -1},
        {"line 2 attribute 1 fallback", "<c2LOA1>x</c2LOA1>", [](const Z& z) { return z.LinieOpisu[1].attribute1; }, 7},
        {"N.N. child colour", "<KolorDzieciNN>255</KolorDzieciNN>", [](const Z& z) { return z.KolorDzieciNN; }, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value(readOne(c.xml)), c.expected) << c.name;
}

TEST_F(ZestawyFileTest, DescriptionLinesAfterTitleFormat)
{
    // The title format empties the lines; what the file holds fills them.
    const ZestawParametrow z = readOne("<Tytul>2</Tytul><c1LOP>Ur.</c1LOP><c1LOA1>7</c1LOA1>");
    EXPECT_EQ(z.Tytul, 2);
    // The prefix and attribute 1 come from the file. The rest shows what the title format leaves
    // behind: empty texts, and -2 for an attribute.
    EXPECT_EQ(z.LinieOpisu[0], (DescriptionLine{QStringLiteral("Ur."), QString(), 7, QString(), -2}));
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(z.LinieOpisu[i], (DescriptionLine{QString(), QString(), -2, QString(), -2})) << i;

    // Without the title format the lines the file lacks keep the defaults.
    const ZestawParametrow d = readOne("<c1LOP>Ur.</c1LOP>");
    EXPECT_EQ(d.LinieOpisu[0].prefix, QStringLiteral("Ur."));
    EXPECT_EQ(d.LinieOpisu[1], ZestawParametrow().LinieOpisu[1]);
}

TEST_F(ZestawyFileTest, NamesFollowTheInterfaceLanguage)
{
    struct Case
    {
        const char* language;
        const char* attrs;
        const char* stored;
        const char* expected;
    };
    // The set with id -1 takes the default name of the language whatever is stored. Other sets are
    // translated in both directions when the stored name matches a built-in one exactly: Prosty
    // becomes Simple, but prosty and Mój stay.
    const Case cases[] = {
        {"PL", " ID=\"-1\"", "Mój", "Domyślny"},     {"EN", " ID=\"-1\"", "Domyślny", "Default"},
        {"PL", " ID=\"5\"", "Simple", "Prosty"},     {"EN", " ID=\"5\"", "Prosty", "Simple"},
        {"PL", " ID=\"5\"", "Classic", "Klasyczny"}, {"EN", " ID=\"5\"", "Klasyczny", "Classic"},
        {"EN", " ID=\"5\"", "prosty", "prosty"},     {"EN", " ID=\"5\"", "Mój", "Mój"},
    };
    for (const Case& c : cases) {
        gTeksty->KodJezyka = QString::fromLatin1(c.language);
        const QByteArray xml = QByteArray("<Nazwa>") + c.stored + "</Nazwa>";
        EXPECT_EQ(readOne(xml, c.attrs).Nazwa, QString::fromUtf8(c.expected)) << c.language << " " << c.stored;
    }
}

// The colour lists are taken whole or not at all: ten numbers replace the default, while nine or
// eleven leave it unchanged and the file still loads. An entry that is not a number is treated
// more strictly and fails the read, as the damaged files show.
TEST_F(ZestawyFileTest, ColourSchemes)
{
    const QByteArray ten = "1,2,3,4,5,6,7,8,9,10";
    // Without "POKKOL" no scheme attribute is read.
    ZestawParametrow z = readOne("", " ID=\"3\" Wersja=\"1\" POKKOL_PRO=\"5\" POKKOL_POT=\"" + ten + "\"");
    EXPECT_EQ(z.POKKOL_PRO, 0xFF0000);
    EXPECT_EQ(z.POKKOL_POT, ZestawParametrow().POKKOL_POT);

    z = readOne("", " ID=\"3\" Wersja=\"1\" POKKOL=\"2\" POKKOL_PRO=\"5\" POKKOL_POT=\"" + ten +
                        "\" POKKOL_PRZ=\"1,2,3,4,5,6,7,8,9\" KolorSchPrzodek=\"9\"");
    EXPECT_EQ(z.POKKOL, 2);
    EXPECT_EQ(z.POKKOL_PRO, 5);
    EXPECT_EQ(z.POKKOL_POT, (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(z.POKKOL_PRZ, ZestawParametrow().POKKOL_PRZ); // nine entries
    EXPECT_EQ(z.KolorSchPrzodek, 9);
    EXPECT_EQ(z.KolorSchPotomek, 0xD7E3FF);

    z = readOne("", " ID=\"3\" Wersja=\"1\" POKKOL=\"1\" POKKOL_POT=\"" + ten + ",11\"");
    EXPECT_EQ(z.POKKOL_POT, ZestawParametrow().POKKOL_POT); // eleven entries
}

TEST_F(ZestawyFileTest, BoxStyles)
{
    const ZestawParametrow defaults;
    // Only the first element addresses a style: ids run from 0 to 10, so 11 and -1 are outside,
    // one element has no id and one has another name. These are skipped without failing the read.
    ZestawParametrow z = readOne("<Ustawienia>"
                                 "<Ustawienie ID=\"0\" OpisKolor=\"1\" OpisKolorCien=\"33\" KsztaltRamkiElementu=\"2\" "
                                 "TytulCzcionka=\"Arial\"/>"
                                 "<Ustawienie ID=\"11\" OpisKolor=\"1\"/>"
                                 "<Ustawienie ID=\"-1\" OpisKolor=\"1\"/>"
                                 "<Ustawienie OpisKolor=\"1\"/>"
                                 "<Inne ID=\"1\" OpisKolor=\"1\"/>"
                                 "</Ustawienia>");
    const TUstawieniaElementu& s = z.Ustawienia[0];
    EXPECT_EQ(s.OpisKolor, 1);
    EXPECT_EQ(s.TytulCzcionka, QStringLiteral("Arial"));
    EXPECT_EQ(s.KsztaltRamkiElementu, 0);  // the old picture frame
    // Falls back to OpisKolorCien of the same element, 33, and not to a fixed default.
    EXPECT_EQ(s.OpisKolorRamkaBorder, 33); // absent: the frame colour
    EXPECT_EQ(s.OpisKolorTo, 0xFFFFFF);
    EXPECT_EQ(s.OpisKolorGradientTyp, 1);
    for (size_t k = 1; k < 11; ++k)
        EXPECT_TRUE(z.Ustawienia[k] == defaults.Ustawienia[k]) << k;

    // A set of the first layout gets the union-description style.
    for (const int shape : {0, 1}) {
        // The attributes have no Wersja, which marks the first layout. The file holds styles 0 and
        // 2, and style 5 is filled in with fixed values. Its shape follows style 0: for shape 1
        // the result is 1, although style 2 says 0.
        z = readOne("<Ustawienia><Ustawienie ID=\"0\" KsztaltRamkiElementu=\"" + QByteArray::number(shape) +
                        "\"/><Ustawienie ID=\"2\" KsztaltRamkiElementu=\"0\"/></Ustawienia>",
                    " ID=\"3\"");
        const TUstawieniaElementu& u = z.Ustawienia[5];
        EXPECT_EQ(u.OpisKolor, 0xFFFFFF);
        EXPECT_EQ(u.OpisKolorTo, 15000804);
        EXPECT_EQ(u.OpisKolorGradientTyp, 1);
        EXPECT_EQ(u.OpisKolorCien, 8421504);
        EXPECT_EQ(u.TytulCzcionkaKolor, 0);
        EXPECT_EQ(u.TytulCzcionka, QStringLiteral("Tahoma"));
        EXPECT_EQ(u.KsztaltRamkiElementu, shape);
    }
}

TEST_F(ZestawyFileTest, DamagedFiles)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool result;
        int sets;
        int lastId;
    };
    // An attribute that should be a number and is not ends the whole read with false, but sets
    // finished earlier stay: with ids 1, x and 3 the list holds one set, and 3 is not reached. The
    // set with the bad attribute is not added. The last id is 100 unless the root gives another;
    // the 5 of a file that is incomplete XML or has a different root is not used.
    const Case cases[] = {
        {"not XML", "<UstawieniaKV8 ID=\"5\"><Zestawy>", false, 0, 100},
        {"other root", "<BazaKVKorvex ID=\"5\"/>", false, 0, 100},
        {"empty file", "", false, 0, 100},
        {"root only", "<UstawieniaKV8/>", true, 0, 100},
        {"root id", "<UstawieniaKV8 ID=\"130\"><Zestawy/></UstawieniaKV8>", true, 0, 130},
        {"set id not a number",
         "<UstawieniaKV8><Zestawy><Zestaw ID=\"1\"/><Zestaw ID=\"x\"/><Zestaw ID=\"3\"/></Zestawy></UstawieniaKV8>",
         false, 1, 100},
        {"version not a number",
         "<UstawieniaKV8><Zestawy><Zestaw ID=\"1\"/><Zestaw ID=\"2\" Wersja=\"v2\"/></Zestawy></UstawieniaKV8>", false,
         1, 100},
        {"colour list entry not a number",
         "<UstawieniaKV8><Zestawy><Zestaw ID=\"1\" POKKOL=\"1\" POKKOL_POT=\"1,2,x\"/></Zestawy></UstawieniaKV8>",
         false, 0, 100},
        {"style attribute not a number",
         "<UstawieniaKV8><Zestawy><Zestaw ID=\"1\"><Ustawienia><Ustawienie ID=\"0\" OpisKolor=\"red\"/></Ustawienia>"
         "</Zestaw></Zestawy></UstawieniaKV8>",
         false, 0, 100},
        {"elements that are no sets are skipped",
         "<UstawieniaKV8><Zestawy><Inny ID=\"1\"/><Zestaw/><Zestaw ID=\"2\"/></Zestawy></UstawieniaKV8>", true, 1, 100},
    };
    const QString file = path(QStringLiteral("damaged.xml"));
    for (const Case& c : cases) {
        ASSERT_TRUE(writeAll(file, c.bytes));
        Lista lista;
        lista.sets.append(new ZestawParametrow); // emptied by the read
        EXPECT_EQ(WczytajZestawy(file, lista.sets, lista.lastId, path(QStringLiteral("program"))), c.result) << c.name;
        EXPECT_EQ(lista.sets.size(), c.sets) << c.name;
        EXPECT_EQ(lista.lastId, c.lastId) << c.name;
    }
}

// The program's list: a missing or damaged file leaves the default set.
TEST_F(ZestawyFileTest, ProgramListGetsTheDefaultSet)
{
    // Copies the pointers only. Clearing the program's list afterwards does not delete the sets,
    // so they can be put back at the end.
    const QList<ZestawParametrow*> before = ListaZestawowParametrow;
    const int lastBefore = OstatnieIdZestawu;
    ListaZestawowParametrow.clear();

    struct Case
    {
        const char* name;
        QByteArray bytes; // empty: no file
        bool result;
    };
    const Case cases[] = {
        {"missing", QByteArray(), false},
        {"damaged", "<UstawieniaKV8><Zestawy><Zestaw", false},
        {"without sets", "<UstawieniaKV8 ID=\"104\"/>", true},
    };
    for (const Case& c : cases) {
        // A separate name per case, so that no file written for another case stands in for the
        // missing one.
        const QString file = path(QStringLiteral("program-%1.xml").arg(QString::fromLatin1(c.name)));
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(writeAll(file, c.bytes));
        }
        // The result tells whether a file was read, not whether sets were found: a readable file
        // without sets gives true and still leads to the default set.
        EXPECT_EQ(WczytajZestawyProgramu(file, path(QStringLiteral("program"))), c.result) << c.name;
        ASSERT_EQ(ListaZestawowParametrow.size(), 1) << c.name;
        EXPECT_EQ(ListaZestawowParametrow.first()->ID, -1);
        EXPECT_TRUE(*ListaZestawowParametrow.first() == ZestawParametrow()) << c.name;
    }
    EXPECT_EQ(OstatnieIdZestawu, 104);

    // Frees the default set made by the last read before the old pointers replace the list; in the
    // other order the program's own sets would be freed.
    ClearZestawyParametrow(ListaZestawowParametrow);
    ListaZestawowParametrow = before;
    OstatnieIdZestawu = lastBefore;
}

TEST_F(ZestawyFileTest, ShippedFileIsCopiedWhenMissing)
{
    const QString program = path(QStringLiteral("program/"));
    QList<ZestawParametrow*> shipped;
    auto* klasyczny = new ZestawParametrow;
    klasyczny->ID = 102;
    klasyczny->Nazwa = QStringLiteral("Klasyczny");
    shipped.append(klasyczny);
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(ZapiszZestawy(program + QStringLiteral("zestawy.xml"), shipped, 102));
    ClearZestawyParametrow(shipped);

    const QString config = path(QStringLiteral("config/zestawy.xml"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("config"))));
    Lista lista;
    // The file in config does not exist yet; the read copies the one from the program folder to
    // this path and takes the sets and the last id from it.
    ASSERT_TRUE(WczytajZestawy(config, lista.sets, lista.lastId, program));
    EXPECT_TRUE(QFile::exists(config));
    ASSERT_EQ(lista.sets.size(), 1);
    EXPECT_EQ(lista.sets.first()->Nazwa, QStringLiteral("Klasyczny"));
    EXPECT_EQ(lista.lastId, 102);

    // An existing file is never replaced by the shipped one.
    ASSERT_TRUE(writeAll(config, "<UstawieniaKV8 ID=\"140\"/>"));
    // The same list is used again. The earlier set is gone and the last id is 140, as the file
    // says; falling back to the shipped file would give one set and 102.
    ASSERT_TRUE(WczytajZestawy(config, lista.sets, lista.lastId, program));
    EXPECT_TRUE(lista.sets.isEmpty());
    EXPECT_EQ(lista.lastId, 140);
}

TEST_F(ZestawyFileTest, SortingByName)
{
    Lista lista;
    for (const char* name : {"beta", "Alfa", "alfa2", "Żuraw", "zebra"}) {
        auto* z = new ZestawParametrow;
        z->Nazwa = QString::fromUtf8(name);
        lista.sets.append(z);
    }
    // Moves the pointers within the list; the sets themselves stay where they are and belong to
    // lista as before. Żuraw must come after zebra, although it was entered first.
    SortujZestawyParametrow(lista.sets);
    QStringList names;
    for (const ZestawParametrow* z : lista.sets)
        names.append(z->Nazwa);
    EXPECT_EQ(names.join(QLatin1Char(',')), QStringLiteral("Alfa,alfa2,beta,zebra,Żuraw"));
}

} // namespace
} // namespace orma::test
