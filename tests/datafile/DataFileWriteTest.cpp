// Writing the database file: what the elements carry, and what the export,
// relink and grave-card-id modes add or substitute.

#include "DataFileTestSupport.h"

#include <pugixml.hpp>

using namespace orma::test;

namespace {

// The attributes of an element as name="value" in document order.
QStringList attributesOf(const pugi::xml_node& element)
{
    // The order is kept because the tests compare whole lists: a missing, additional or moved
    // attribute fails them.
    QStringList out;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        out << QString::fromUtf8(a.name()) + QStringLiteral("=") + QString::fromUtf8(a.value());
    return out;
}

} // namespace

// Holds the parsed document beside the database, because the nodes the tests work with are only
// handles into it.
class DataFileWrite : public DataFileTest
{
protected:
    // Saves with the modes and parses the file written.
    pugi::xml_node saved(bool eksport, bool relink, bool kg)
    {
        // Each call overwrites the same file and parses it into the same document, so nodes from
        // an earlier call must not be used afterwards. The checks are EXPECT because ASSERT needs
        // a function returning void; after a failure the test goes on with whatever was parsed.
        const QString p = path(QStringLiteral("zapis.kv"));
        EXPECT_TRUE(save(p, eksport, relink, kg));
        const QByteArray bytes = readBytes(p);
        // pugixml parses a copy of the buffer, so the nodes outlive the local bytes.
        EXPECT_TRUE(m_doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
        return m_doc.child("BazaKVKorvex");
    }
    static pugi::xml_node record(const pugi::xml_node& root, const char* collection, const char* element, int id)
    {
        // The id is matched as text. A record that is not found gives a null node, whose
        // attributes read as empty strings and test as false.
        return root.child(collection).find_child_by_attribute(element, "ID", QByteArray::number(id).constData());
    }

    // Persons 1 and 2 in union 9 with child 3; person 1 also in union 10,
    // which has no wife and no children, and in union 11, which is not there.
    void family()
    {
        // The stray spaces around the two first names are there for the export, which has to write
        // them as "Jan Maria".
        osoba(1, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral(" Jan");
            o.ImieDrugie = QStringLiteral("Maria ");
            o.Nazwisko = QStringLiteral("Kowalski");
            o.Rodowe = QStringLiteral("Nowak");
            o.Dataur.FromStoredText(QStringLiteral("#115031900"));
            o.Zmarla = true;
        });
        osoba(2);
        osoba(3);
        TRodzina* r = zwiazek(9, 1, 2);
        auto* d = new TDziecko;
        d->IdOsoby = 3;
        d->Pozycja = 1;
        r->AddDziecko(d);
        zwiazek(10, 1, -1);
        // Puts the id into the person's list without creating a union, so the export meets a
        // reference that leads nowhere.
        baza.FindOsoba(1)->Zwiazki.append(11);
    }

    pugi::xml_document m_doc;
};

TEST_F(DataFileWrite, RecordsWithoutDataWriteTheirFixedAttributes)
{
    osoba(5);
    auto* z = new TZdjecie;
    z->ID = 20;
    z->Prywatne = 10;
    baza.AddZdjecie(z);
    auto* zr = new TZrodlo;
    zr->ID = 30;
    baza.AddZrodlo(zr);
    auto* c = new TZrodloOdwolanie;
    c->ID = 40;
    baza.AddOdwolanie(c);
    const pugi::xml_node root = saved(false, false, false);

    const QStringList osoba = attributesOf(record(root, "Osoby", "Osoba", 5));
    // Only the first attribute and the last four are fixed here. An empty citation list and zero
    // counts are still written, unlike the zero value checked next, which is left out.
    EXPECT_EQ(osoba.first(), QStringLiteral("ID=5"));
    EXPECT_EQ(osoba.mid(osoba.size() - 4), (QStringList{QStringLiteral("Odwolania="), QStringLiteral("ZDJ=0"),
                                                        QStringLiteral("ZDA=0"), QStringLiteral("ROD=0")}));
    EXPECT_FALSE(osoba.contains(QStringLiteral("CM=0")));
    // The photo has no path and gets no "Plik" at all, while the citation below writes its empty
    // paths as empty attributes.
    EXPECT_EQ(attributesOf(record(root, "Zdjecia", "Zdjecie", 20)),
              (QStringList{QStringLiteral("ID=20"), QStringLiteral("Prywatne=10"), QStringLiteral("Typ=1")}));
    EXPECT_EQ(attributesOf(record(root, "Zrodla", "Zrodlo", 30)),
              (QStringList{QStringLiteral("ID=30"), QStringLiteral("IdDomyslne=-1"), QStringLiteral("Odwolania="),
                           QStringLiteral("Zdjecia=")}));
    EXPECT_EQ(attributesOf(record(root, "Odwolania", "Odwolanie", 40)),
              (QStringList{QStringLiteral("ID=40"), QStringLiteral("IdObiektu=-1"), QStringLiteral("IdZrodla=-1"),
                           QStringLiteral("Strona="), QStringLiteral("NumerAktu="), QStringLiteral("Typ="),
                           QStringLiteral("TypObiektu=1"), QStringLiteral("Prywatne=10"),
                           QStringLiteral("Wiarygodnosc=0"), QStringLiteral("WpisTekst="), QStringLiteral("WpisUwagi="),
                           QStringLiteral("WpisData="), QStringLiteral("PlikHash1="), QStringLiteral("PlikHash2="),
                           QStringLiteral("Plik="), QStringLiteral("Plik2=")}));
    EXPECT_STREQ(root.child("Osoby").attribute("Liczba").value(), "1");
    EXPECT_STREQ(root.child("Zdjecia").attribute("Liczba").value(), "1");
}

TEST_F(DataFileWrite, TextsAreWrittenAsUtf8)
{
    // The surrogate stands alone because a space follows it. The clef after it lies above U+FFFF,
    // so it is a valid pair in the QString and takes four bytes in UTF-8.
    osoba(5, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Łęcki ") + QChar(0xD800) + QStringLiteral(" 𝄞€");
        o.Notatki = QStringLiteral("a\r\nb\tc");
    });
    const pugi::xml_node el = record(saved(false, false, false), "Osoby", "Osoba", 5);
    // A lone surrogate has no UTF-8 form: it is written as U+FFFD.
    EXPECT_EQ(QString::fromUtf8(el.attribute("Nazwisko").value()), QStringLiteral("Łęcki \uFFFD 𝄞€"));
    // A parser turns raw line breaks and tabs in an attribute into spaces, so this holds only if
    // they were written as character references.
    EXPECT_EQ(QString::fromUtf8(el.attribute("Notatki").value()), QStringLiteral("a\r\nb\tc"));
    // Looks at the raw bytes, since character references would give the same parsed value. The
    // letter c is written as \x63 because a hex escape takes in all hex digits that follow, and
    // "\x99c" would be read as one number.
    EXPECT_TRUE(readBytes(path(QStringLiteral("zapis.kv")))
                    .contains("Nazwisko=\"\xC5\x81\xC4\x99\x63ki \xEF\xBF\xBD \xF0\x9D\x84\x9E\xE2\x82\xAC\""));
}

TEST_F(DataFileWrite, UnionsCarryTheirLegacyCompanions)
{
    family();
    TRodzina* r = baza.FindZwiazek(9);
    r->TYPE_F = 2;
    r->Ceremonia2.MiejsceCeremonii = QStringLiteral("Kraków");
    const pugi::xml_node root = saved(false, false, false);
    const pugi::xml_node el = record(root, "Rodziny", "Rodzina", 9);
    EXPECT_STREQ(el.attribute("ZdjecieDom").value(), "");
    EXPECT_FALSE(el.attribute("SK"));
    EXPECT_STREQ(el.attribute("SC").value(), "1");
    EXPECT_STREQ(el.attribute("MARRY").value(), "2");
    EXPECT_FALSE(el.attribute("MARRY_D"));
    EXPECT_FALSE(el.attribute("M_IMIE")); // partner data only in export mode
    // Holds the person id of the first child, which is 3, not its position, which is 1.
    EXPECT_STREQ(el.attribute("DZI_1").value(), "3");
    EXPECT_STREQ(el.attribute("DZI").value(), "1");
}

TEST_F(DataFileWrite, ExportModeAddsThePublicationData)
{
    family();
    baza.FindZwiazek(9)->MON = QStringLiteral("m9.html");
    auto* zdjecie = new TZdjecie;
    zdjecie->ID = 20;
    // The dot in the folder name must not be taken for the start of the extension. The exported
    // name is the record id with the extension in its own letter case: 20.JPG.
    zdjecie->Plik = QStringLiteral("/zdjecia/lato.2020/PLAŻA.JPG");
    zdjecie->WWWTYP = 1;
    baza.AddZdjecie(zdjecie);
    auto* strona = new TZdjecie;
    strona->ID = 21;
    // For a web page the path is an address, so the export keeps it whole and does not make a name
    // from the id.
    strona->Typ = TZdjecie::TypStronaWWW;
    strona->Plik = QStringLiteral("https://example.org/a.html");
    baza.AddZdjecie(strona);
    auto* zdarzenie = new TZdarzenie;
    zdarzenie->ID = 50;
    zdarzenie->ZdjDom = 20;
    zdarzenie->Zdjecia = {20};
    baza.AddZdarzenie(zdarzenie);
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 60;
    // With no name, the citation has to show the title of the source instead.
    zrodlo->Nazwa.clear();
    zrodlo->Tytul = QStringLiteral("Księga chrztów");
    zrodlo->IdDomyslne = 20;
    // Both ids count for LICZBA_ODWOLAN, although citation 71 does not name this source itself.
    // Counting by the citations' own IdZrodla would give 1, not 2.
    zrodlo->Odwolania = {70, 71};
    baza.AddZrodlo(zrodlo);
    const QString skan = path(QStringLiteral("skan.Png"));
    // The export looks whether the scan exists, so a real file is needed; its content is not a
    // valid image and need not be. The second scan of citation 70 is left uncreated to show the
    // other outcome.
    ASSERT_TRUE(writeBytes(skan, "png"));
    auto* c70 = new TZrodloOdwolanie;
    c70->ID = 70;
    c70->IdZrodla = 60;
    c70->IdObiektu = 9;
    c70->TypObiektu = TZrodloOdwolanie::TypZwiazek;
    c70->SetPlik(1, skan);
    c70->SetPlik(2, path(QStringLiteral("brak.jpg")));
    baza.AddOdwolanie(c70);
    auto* c71 = new TZrodloOdwolanie;
    c71->ID = 71;
    // Union 10 has no wife and the citation has no scan, so the export must cope with both and
    // write an empty "Plik".
    c71->IdObiektu = 10;
    c71->TypObiektu = TZrodloOdwolanie::TypZwiazek;
    baza.AddOdwolanie(c71);

    // The names the export writes do not follow the display-scope format.
    OpisOsobyRaportu.InitByType(10);
    KV_OpisOsoby preset1 = OpisOsobyRaportu;
    preset1.InitByType(1);
    const TRodzina* r9 = baza.FindZwiazek(9);
    const QString nazwa9 = r9->GetMazName(&preset1) + QLatin1Char(' ') + r9->GetZonaName(&preset1);
    ASSERT_NE(nazwa9, r9->GetMazName(&OpisOsobyRaportu) + QLatin1Char(' ') + r9->GetZonaName(&OpisOsobyRaportu));

    const pugi::xml_node root = saved(true, false, false);

    const pugi::xml_node o1 = record(root, "Osoby", "Osoba", 1);
    // Without parents the attribute is left out, whereas a missing main photo is written as an
    // empty text.
    EXPECT_FALSE(o1.attribute("Rodzice"));
    EXPECT_STREQ(o1.attribute("ZdjecieDom").value(), "");
    // The number in the name follows the place of the union in the person's list: union 9 gives
    // MAL_1 and DZI_1, union 10 gives MAL_2 and DZI_2.
    EXPECT_STREQ(o1.attribute("MAL_1").value(), "2");
    EXPECT_STREQ(o1.attribute("DZI_1").value(), "3");
    EXPECT_STREQ(o1.attribute("MAL_2").value(), "-1"); // no wife
    EXPECT_STREQ(o1.attribute("DZI_2").value(), "");   // no children
    EXPECT_FALSE(o1.attribute("MAL_3"));               // union 11 is not there
    // Counts the ids in the list, so union 11 is included even though it writes no spouse.
    EXPECT_STREQ(o1.attribute("ROD").value(), "3");
    const pugi::xml_node o3 = record(root, "Osoby", "Osoba", 3);
    EXPECT_STREQ(o3.attribute("Rodzice").value(), "9");
    EXPECT_STREQ(o3.attribute("RodziceO").value(), "1");
    EXPECT_STREQ(o3.attribute("RodziceM").value(), "2");

    const pugi::xml_node e9 = record(root, "Rodziny", "Rodzina", 9);
    EXPECT_STREQ(e9.attribute("MON").value(), "m9.html");
    // " Jan" and "Maria " are trimmed and joined with a single space.
    EXPECT_STREQ(e9.attribute("M_IMIE").value(), "Jan Maria");
    EXPECT_STREQ(e9.attribute("M_NAZWISKO").value(), "Kowalski");
    EXPECT_STREQ(e9.attribute("M_NAZWISKO_R").value(), "Nowak");
    // The date goes out in its stored form, the same text the record was filled with.
    EXPECT_STREQ(e9.attribute("M_DATA_UR").value(), "#115031900");
    EXPECT_STREQ(e9.attribute("M_ZMARL").value(), "1");
    EXPECT_STREQ(e9.attribute("Z_ZMARL").value(), "0");
    const pugi::xml_node r10 = record(root, "Rodziny", "Rodzina", 10);
    EXPECT_TRUE(r10.attribute("M_IMIE"));
    EXPECT_FALSE(r10.attribute("Z_IMIE")); // no wife, no wife's data

    EXPECT_STREQ(record(root, "Zdarzenia", "Zdarzenie", 50).attribute("ZdjecieDom").value(), "20.JPG");
    const pugi::xml_node z20 = record(root, "Zdjecia", "Zdjecie", 20);
    EXPECT_STREQ(z20.attribute("Plik").value(), "20.JPG");
    EXPECT_STREQ(z20.attribute("WWWTYP").value(), "1");
    // Not set by this test: -1 is what a new photo record holds.
    EXPECT_STREQ(z20.attribute("WWWOPIS").value(), "-1");
    EXPECT_STREQ(record(root, "Zdjecia", "Zdjecie", 21).attribute("Plik").value(), "https://example.org/a.html");

    const pugi::xml_node zr = record(root, "Zrodla", "Zrodlo", 60);
    EXPECT_STREQ(zr.attribute("LICZBA_ODWOLAN").value(), "2");
    EXPECT_STREQ(zr.attribute("ZdjecieDom").value(), "20.JPG");

    const pugi::xml_node c = record(root, "Odwolania", "Odwolanie", 70);
    EXPECT_EQ(QString::fromUtf8(c.attribute("NAZWA_ZRODLA").value()), QStringLiteral("Księga chrztów"));
    EXPECT_EQ(QString::fromUtf8(c.attribute("NAZWA_OBJ").value()), nazwa9);
    // The name is made of the citation id, the number of the scan and the extension as it was
    // spelled.
    EXPECT_STREQ(c.attribute("Plik").value(), "70_1.Png"); // the file exists
    EXPECT_EQ(QString::fromUtf8(c.attribute("Plik2").value()),
              path(QStringLiteral("brak.jpg"))); // missing: stored text
    EXPECT_STREQ(record(root, "Odwolania", "Odwolanie", 71).attribute("Plik").value(), "");

    // The reader ignores everything the export added.
    const QStringList before = describe(baza);
    ASSERT_TRUE(load(path(QStringLiteral("zapis.kv"))));
    QStringList after = describe(baza);
    EXPECT_EQ(after.filter(QRegularExpression(QStringLiteral("^(person|union) "))),
              before.filter(QRegularExpression(QStringLiteral("^(person|union) "))));
}

TEST_F(DataFileWrite, RelinkModeWritesTheNewPathsAndKeepsTheChangedState)
{
    // Three photos cover the choices: a new path is used, a photo without one keeps its old path,
    // and a web page keeps its address even when a new path is set.
    auto* a = new TZdjecie;
    a->ID = 20;
    a->Plik = QStringLiteral("/stare/a.jpg");
    a->NowaSciezka = QStringLiteral("/nowe/a.jpg");
    baza.AddZdjecie(a);
    auto* b = new TZdjecie;
    b->ID = 21;
    b->Plik = QStringLiteral("/stare/b.jpg");
    baza.AddZdjecie(b);
    auto* w = new TZdjecie;
    w->ID = 22;
    w->Typ = TZdjecie::TypStronaWWW;
    w->Plik = QStringLiteral("https://example.org");
    w->NowaSciezka = QStringLiteral("/nie/dla/stron.html");
    baza.AddZdjecie(w);
    auto* c = new TZrodloOdwolanie;
    c->ID = 30;
    // Only the second scan gets a new path, which shows that the two are decided separately.
    c->SetPlik(1, QStringLiteral("/stare/skan1.jpg"));
    c->SetPlik(2, QStringLiteral("/stare/skan2.jpg"));
    c->NowaSciezka2 = QStringLiteral("/nowe/skan2.jpg");
    baza.AddOdwolanie(c);
    // The state has to be set before the save, otherwise the check after it could not show that
    // relinking leaves it alone.
    baza.MarkModified();

    const pugi::xml_node root = saved(false, true, false);
    EXPECT_STREQ(record(root, "Zdjecia", "Zdjecie", 20).attribute("Plik").value(), "/nowe/a.jpg");
    EXPECT_STREQ(record(root, "Zdjecia", "Zdjecie", 21).attribute("Plik").value(), "/stare/b.jpg");
    EXPECT_STREQ(record(root, "Zdjecia", "Zdjecie", 22).attribute("Plik").value(), "https://example.org");
    EXPECT_STREQ(record(root, "Odwolania", "Odwolanie", 30).attribute("Plik").value(), "/stare/skan1.jpg");
    EXPECT_STREQ(record(root, "Odwolania", "Odwolanie", 30).attribute("Plik2").value(), "/nowe/skan2.jpg");
    EXPECT_TRUE(baza.IsModified());
    EXPECT_EQ(baza.FindZdjecie(20)->Plik, QStringLiteral("/stare/a.jpg")); // the record is not changed
}

TEST_F(DataFileWrite, GraveCardIdsAndTheScopeOfEventMedia)
{
    osoba(1);
    osoba(2);
    // Two cards name person 1, yet the person carries a single card id, 40.
    for (int id : {40, 41}) {
        auto* k = new TKartaGrobu;
        k->ID = id;
        k->Osoby = {1};
        baza.AddKartaGrobu(k);
    }
    auto* e = new TZdarzenie;
    e->ID = 50;
    // Starting from the scope {5}: 5 is already in it, 7 is added, -1 means no photo, and the
    // second 7 adds nothing. The result is {5, 7}, in that order.
    e->Zdjecia = {5, 7, -1, 7};
    baza.AddZdarzenie(e);
    baza.Zakres = {5};

    pugi::xml_node root = saved(false, false, false);
    EXPECT_FALSE(record(root, "Osoby", "Osoba", 1).attribute("KG_ID"));
    EXPECT_EQ(baza.Zakres, (IdList{5, 7})); // every save, in any mode; -1 and repeats left out

    // The node has to be fetched again, since this save replaces the document the old one points
    // into.
    root = saved(false, false, true);
    EXPECT_STREQ(record(root, "Osoby", "Osoba", 1).attribute("KG_ID").value(), "40");
    EXPECT_FALSE(record(root, "Osoby", "Osoba", 2).attribute("KG_ID"));
}
