/*
 * Fills a KVBaza with a small family whose records point at one another by number. buildFixture
 * sets the header, families, comments and history, then calls four helpers that add persons, the
 * union, events, and media with sources. In these helpers most catalogue fields are given as
 * stored text through fillCatalogue, while id lists, comments and children are set directly. The
 * union helper ends by resolving its spouses against the database, so the persons go in first. The
 * other links are plain ids, and some are deliberately repeated or name nothing.
 */
#include "DataFileTestSupport.h"

namespace orma::test {

namespace {

// Decodes as UTF-8 so that Polish letters in the literals below, as in "Ślub", arrive whole.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Builds the name-to-text table that fillCatalogue takes. The order of the entries is lost, and a
// name given twice keeps its last value, because QHash::insert replaces.
QHash<QString, QString> forms(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    QHash<QString, QString> h;
    for (const auto& [name, value] : entries)
        h.insert(s(name), s(value));
    return h;
}

// Persons: 1 and 2 the spouses of union 901, 3 and 4 its children.
void fixturePersons(KVBaza& baza)
{
    auto* o1 = new TDaneOsoby;
    o1->Id = 1;
    // The keys are passed on exactly as typed: here "Datawstawienia." ends in a dot, while the
    // union below uses "DataWstawienia" without one.
    const QStringList osobaUnchanged = fillCatalogue(*o1, forms({{"Plec", "0"},
                                                                 {"Dataur", "#115031900"},
                                                                 {"Zmarla", "1"},
                                                                 {"Datazg", "#120041950"},
                                                                 {"Datapog", "#000001900#00001910"},
                                                                 {"Datapoc", "#NN#"},
                                                                 {"FormaPoch", "1"},
                                                                 {"Publikacja", "+"},
                                                                 {"Danekompletne", "1"},
                                                                 {"Datawstawienia.", "05-03-2020"},
                                                                 {"Dataaktualizacji", "06-04-2021"},
                                                                 {"IdZdjecieDomyslne", "501"},
                                                                 {"DataChrztu", "#101021900"},
                                                                 {"IdMatkaCh", "3"},
                                                                 {"IdOjciecCh", "4"},
                                                                 {"Rocznice", "1"},
                                                                 {"BezCh", "1"},
                                                                 {"BezWsp", "1"},
                                                                 {"SelectColor", "255"}}));
    // Names left in the list are printed, joined by commas. EXPECT instead of ASSERT lets the rest
    // of the fixture be built after a failure, so later steps still find person 1.
    EXPECT_TRUE(osobaUnchanged.isEmpty()) << osobaUnchanged.join(QLatin1Char(',')).toStdString();
    // The same citation twice on purpose: code that drops duplicates from id lists would show up
    // here. Citation 701 itself is created once, in fixtureMediaAndSources.
    o1->Odwolania = {701, 701};
    o1->Zdjecia = {501, 502};
    o1->Zdarzenia = {801};
    o1->Zwiazki = {901};
    o1->Komentarze.Add(s("Uwaga"), sampleText(s("o osobie")));
    baza.AddOsoba(o1);

    // These three get little beyond what the links need: an id, a first name such as "Osoba 3",
    // and Plec, which is 0 for person 2 and 1 for 3 and 4.
    for (int id : {2, 3, 4}) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->ImiePierwsze = QStringLiteral("Osoba %1").arg(id);
        o->Plec = id == 2 ? 0 : 1;
        if (id == 2)
            o->Zwiazki = {901, 999}; // a union that does not exist stays listed
        baza.AddOsoba(o);
    }
}

// Union 901 of persons 1 and 2, with its children.
void fixtureUnion(KVBaza& baza)
{
    auto* r = new TRodzina;
    r->ID = 901;
    // Maz and Zona name persons 1 and 2 by id, and SwMID and SwZID name 3 and 4, so renumbering a
    // person in fixturePersons means changing these texts too. IdZdjecieDom 502 has to match the
    // picture list set further down.
    const QStringList zwiazekUnchanged = fillCatalogue(*r, forms({{"Maz", "1"},
                                                                  {"Zona", "2"},
                                                                  {"TYPE_F", "2"},
                                                                  {"SK_D", "#110061920"},
                                                                  {"ENGA", "1"},
                                                                  {"ENGA_D", "#101011919"},
                                                                  {"END", "2"},
                                                                  {"END_D", "#101011930"},
                                                                  {"SC_D", "#111061920"},
                                                                  {"DaneKompletne", "1"},
                                                                  {"DataWstawienia", "05-03-2020"},
                                                                  {"DataAktualizacji", "06-04-2021"},
                                                                  {"IdZdjecieDom", "502"},
                                                                  {"DaneZa", "1"},
                                                                  {"BezCh", "1"},
                                                                  {"SwMID", "3"},
                                                                  {"SwZID", "4"},
                                                                  {"SelectColor", "65280"}}));
    EXPECT_TRUE(zwiazekUnchanged.isEmpty()) << zwiazekUnchanged.join(QLatin1Char(',')).toStdString();
    // Child 3 has both Adopcja and Watpliwe set and child 4 has neither, so both values of each
    // flag occur.
    for (const auto& [idOsoby, adop, watp] : {std::tuple{3, 1, 1}, std::tuple{4, 0, 0}}) {
        auto* d = new TDziecko;
        d->IdOsoby = idOsoby;
        // Counted before the child is appended: the list sizes 0 and 1 give positions 1 and 2.
        // Moved below emplace_back, this would give 2 and 3.
        d->Pozycja = static_cast<int>(r->Dzieci.size()) + 1;
        d->Adopcja = adop;
        d->Watpliwe = watp;
        r->Dzieci.emplace_back(d);
    }
    r->Odwolania = {702};
    r->Zdjecia = {502};
    r->Zdarzenia = {802};
    r->Komentarze.Add(s("Ślub"), sampleText(s("o związku")));
    baza.AddZwiazek(r);
    // Works on the database, not just on the ids in the union, so persons 1 and 2 must have been
    // added by now.
    r->ResolveSpouses(&baza);
}

// The events of the person, the union and the family history.
void fixtureEvents(KVBaza& baza)
{
    // The part that differs between events. Dotyczy and idDotyczy belong together: "1" with "1" is
    // person 1, "2" with "901" is the union, and "-1" with "-1" is event 803, which buildFixture
    // lists in Historia.
    struct EventSetup
    {
        int id;
        const char* dotyczy;
        const char* idDotyczy;
        IdList zdjecia;
        const char* zdjDom;
    };
    for (const EventSetup& e : {EventSetup{801, "1", "1", {503, 501}, "501"}, EventSetup{802, "2", "901", {}, "-1"},
                                EventSetup{803, "-1", "-1", {502}, "502"}}) {
        auto* z = new TZdarzenie;
        z->ID = e.id;
        // ZdjDom is "-1" for event 802, and Dotyczy and IDDotyczy are "-1" for 803. All three are
        // named in the extra list, next to two fields that get no text here.
        const QStringList unchanged =
            fillCatalogue(*z,
                          forms({{"Data", "#101011900"},
                                 {"Prywatne", "5"},
                                 {"Dotyczy", e.dotyczy},
                                 {"IDDotyczy", e.idDotyczy},
                                 {"ZdjDom", e.zdjDom}}),
                          {s("Kategoria"), s("Wynik"), s("ZdjDom"), s("Dotyczy"), s("IDDotyczy")});
        EXPECT_TRUE(unchanged.isEmpty()) << unchanged.join(QLatin1Char(',')).toStdString();
        // Event 801 lists 503 before its default picture 501, so taking the first item as the
        // default would give a different result. Event 802 has no media at all.
        z->Zdjecia = e.zdjecia;
        baza.AddZdarzenie(z);
    }
}

// Multimedia, a source and its citations.
void fixtureMediaAndSources(KVBaza& baza)
{
    // 501 and 502 pictures, 503 audio or video, 504 a document.
    for (const auto& [id, typ] : {std::pair{501, "1"}, std::pair{502, "1"}, std::pair{503, "2"}, std::pair{504, "5"}}) {
        auto* z = new TZdjecie;
        z->ID = id;
        // Typ comes from the loop, so pictures, audio or video and a document are all present for
        // the records that refer to them.
        const QStringList unchanged = fillCatalogue(
            *z, forms({{"Data", "#101011900"}, {"Prywatne", "3"}, {"Typ", typ}}), {s("Domyslne"), s("Typ")});
        EXPECT_TRUE(unchanged.isEmpty()) << unchanged.join(QLatin1Char(',')).toStdString();
        baza.AddZdjecie(z);
    }

    auto* zr = new TZrodlo;
    zr->ID = 601;
    const QStringList zrodloUnchanged = fillCatalogue(*zr, forms({{"IdDomyslne", "501"}}));
    EXPECT_TRUE(zrodloUnchanged.isEmpty()) << zrodloUnchanged.join(QLatin1Char(',')).toStdString();
    // The link is held on both sides: the source lists its citations here, and both citations name
    // source 601 in IdZrodla below. Change the two together.
    zr->Odwolania = {701, 702};
    zr->Zdjecia = {501, 504};
    baza.AddZrodlo(zr);

    for (int id : {701, 702}) {
        auto* c = new TZrodloOdwolanie;
        c->ID = id;
        // IdObiektu and TypObiektu are chosen by the same test and must stay in step: 701 belongs
        // to person 1 and 702 to union 901, which list these citations in their own Odwolania.
        c->IdObiektu = id == 701 ? 1 : 901;
        c->TypObiektu = id == 701 ? TZrodloOdwolanie::TypOsoba : TZrodloOdwolanie::TypZwiazek;
        c->IdZrodla = 601;
        c->Strona = sampleText(s("Strona"));
        c->NumerAktu = s("12/1900");
        c->Typ = s("Urodzenie");
        c->Prywatne = 3;
        c->Wiarygodnosc = 4;
        c->WpisTekst = sampleText(s("WpisTekst"));
        c->WpisUwagi = s("uwagi");
        c->WpisData.FromStoredText(s("#115031900"));
        c->PlikHash1 = s("aa11");
        c->PlikHash2 = s("bb22");
        // One path with a blank and one web address with "?", "&" and "=". The "&" has to be
        // escaped in XML, so a writer that forgets this damages the second value.
        c->SetPlik(1, s("/skany/akt 12.jpg"));
        c->SetPlik(2, s("https://example.org/akt?nr=12&rok=1900"));
        baza.AddOdwolanie(c);
    }
}

} // namespace

void buildFixture(KVBaza& baza)
{
    // Higher than any record id used in this fixture, so ids handed out from the counter do not
    // collide with them.
    baza.ID = 20000;
    baza.Nazwa = sampleText(s("Nazwa"));
    baza.Autor = s("Jan Kowalski");
    baza.Kontakt = s("jan@example.org");
    baza.Uwagi = sampleText(s("Uwagi"));
    baza.NazwaBackup = s("rodzina-kopia");
    baza.GUID = s("{12345678-9ABC-DEF0-1234-56789ABCDEF0}");
    // Three shapes of family name: a plain one, one with a blank, and one with a quote, a comma
    // and blanks, the characters that matter in a quoted, comma-separated list.
    baza.Rodziny.Add(s("Kowalscy"));
    baza.Rodziny.Add(s("Nowak Jan"));
    baza.Rodziny.Add(s("O\"Brien, z Dublina"));
    baza.ToDoListOldVersionLoaded = true;
    baza.Komentarze.Add(s("Źródło"), sampleText(s("komentarz")));
    // Comment names need not be unique. Storage keyed by name would lose one of these two.
    baza.Komentarze.Add(s("Źródło"), s("drugi o tej samej nazwie"));
    baza.Historia = {803, 999}; // 999 names no event and stays
    baza.Monografie.append(MakeMonografia({1, 1, 0, QString(), s("ab12")}));
    baza.Monografie.append(MakeMonografia({901, 2, 1, QString(), QString()}));
    fixturePersons(baza);
    fixtureUnion(baza);
    fixtureEvents(baza);
    fixtureMediaAndSources(baza);
}

} // namespace orma::test
