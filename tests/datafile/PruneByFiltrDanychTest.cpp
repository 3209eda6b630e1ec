// Pruning a copy of a data file by a data-scope profile: the preset
// profiles, restricted persons in every output kind, a chosen tree view and
// a family list.

#include "../model/ModelTestSupport.h"

#include "datafile/FiltrDanych.h"
#include "datafile/PruneByFiltrDanych.h"
#include "model/KVBaza.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace orma::test {
namespace {

// Takes the list by value, so sorting leaves the caller's list as it was. By default the stored
// order is kept, which makes a reordered link list show up as a difference; an empty list gives an
// empty text.
QString idText(IdList ids, bool sorted = false)
{
    if (sorted)
        std::sort(ids.begin(), ids.end());
    QStringList parts;
    for (int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

// Works for record lists whose items have a member called ID. Persons spell theirs Id, so the
// tests gather person ids with a loop of their own.
template <class T>
QString listIds(const OwnedList<T>& list)
{
    IdList ids;
    for (const auto& r : list)
        ids.append(r->ID);
    return idText(ids);
}

// An empty date becomes "-", so a removed date stands out from a shortened one: Piotr's birth date
// reads 01-02-1930, 1930 or - depending on the preset.
QString dateText(const KVData& d)
{
    return d.IsEmpty() ? QStringLiteral("-") : d.ToDisplayText();
}

// What the pruning may change, one record a line.
QString dump(KVBaza& b)
{
    QStringList out;
    for (const auto& op : b.Osoby) {
        const TDaneOsoby& o = *op;
        QStringList dok;
        // Both documents are printed even when empty, as name/P/text. Somebody without documents
        // therefore gives "//|//", and Anna's pruned pair gives "/1/|//", because the P text
        // outlives the name and the text.
        for (const auto& [n, p, t] :
             {std::tuple{o.O1(), o.O1P(), o.O1Tekst()}, std::tuple{o.O2(), o.O2P(), o.O2Tekst()}})
            dok.append(n + QLatin1Char('/') + p + QLatin1Char('/') + t);
        // Each arg call fills the lowest numbered markers still left, so the calls must follow the
        // numbering: %1, then %2 to %9, then %10 to %18, and %19 last. Text put in by an earlier
        // call is scanned again by the later ones, so fixture values should hold no percent sign
        // followed by a digit.
        out.append(QStringLiteral("P%1 %2|%3|%4 ur=%5 zg=%6 tel=%7 zaw=%8 ident=%9 grupa=%10 atr=%11:%12 not=%13 "
                                  "dok=%14 zdj=%15 zd=%16 odw=%17 zw=%18 kom=%19")
                       .arg(o.Id)
                       .arg(o.ImiePierwsze, o.Nazwisko, o.Rodowe, dateText(o.Dataur), dateText(o.Datazg), o.Telefon(),
                            o.Zawodwykonywany, o.Identyfikator())
                       .arg(o.Grupa(), o.AtrName1(), o.AtrValue1(), o.Notatki, dok.join(QLatin1Char('|')),
                            idText(o.Zdjecia), idText(o.Zdarzenia), idText(o.Odwolania), idText(o.Zwiazki))
                       .arg(o.Komentarze.Count()));
    }
    for (const auto& zp : b.Zwiazki) {
        const TRodzina& z = *zp;
        // Children are separate records that point to a person, so the person ids are collected
        // first to get the same comma form as the other links.
        IdList dzieci;
        for (const auto& d : z.Dzieci)
            dzieci.append(d->IdOsoby);
        // The same marker rule applies here: three single numbers for %1 to %3, eight texts for %4
        // to %11, then the three link lists. A missing husband is printed as -1, as in "U102
        // -1+4".
        out.append(QStringLiteral("U%1 %2+%3 dz=%4 slub=%5@%6 opis=%7 sw=%8 nazwy=%9 atr=%10 not=%11 zdj=%12 zd=%13 "
                                  "odw=%14")
                       .arg(z.ID)
                       .arg(z.Maz)
                       .arg(z.Zona)
                       .arg(idText(dzieci), dateText(z.Ceremonia1.DataCeremonii), z.Ceremonia1.MiejsceCeremonii, z.Opis,
                            z.SwMTXT, z.MName, z.Atr1N, z.Notatki)
                       .arg(idText(z.Zdjecia), idText(z.Zdarzenia), idText(z.Odwolania)));
    }
    // A source is printed with the citations it lists, so a link left behind to a removed citation
    // is noticed. With 402 pruned, the expected text is 501[401,403].
    QStringList zrodla;
    for (const auto& z : b.Zrodla)
        zrodla.append(QString::number(z->ID) + QLatin1Char('[') + idText(z->Odwolania) + QLatin1Char(']'));
    // Places go by name, as persons and unions refer to them by text and not by id.
    QStringList miejsca;
    for (const auto& m : b.Miejsca)
        miejsca.append(m->Nazwa);
    // Historia is a plain list of ids while its neighbours are lists of records, hence idText for
    // it. An id in Historia without an event behind it would be seen here.
    out.append(QStringLiteral("multimedia=%1 zdarzenia=%2 historia=%3 odwolania=%4 zrodla=%5 miejsca=%6")
                   .arg(listIds(b.Zdjecia), listIds(b.Zdarzenia), idText(b.Historia), listIds(b.Odwolania),
                        zrodla.join(QLatin1Char(',')), miejsca.join(QLatin1Char(','))));
    // The scope is sorted, so the checks don't depend on the order in which ids entered it. An
    // inactive scope gets " (off)" added, which makes a forgotten activation fail the comparison.
    out.append(QStringLiteral("karty=%1 grupowe=%2 widoki=%3 zakres=%4 komentarze=%5 zadania=%6")
                   .arg(listIds(b.KartyGrobow), listIds(b.ZdjeciaGrupowe), listIds(b.Widoki),
                        idText(b.Zakres, true) + (b.ZakresAktywny ? QString() : QStringLiteral(" (off)")))
                   .arg(b.Komentarze.Count())
                   .arg(b.Zadania.Count()));
    return out.join(QLatin1Char('\n'));
}

class PruneByFiltrDanychTest : public ModelTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs before the fixture is put into baza.
        ModelTest::SetUp();
        fillFixture(baza);
    }

    // Two families, Kowalski and Nowak, and a Lis outside both. Anna (2) is
    // restricted, and so is the union of Piotr (3) and Ewa (5).
    void fillFixture(KVBaza& b)
    {
        // Persons go in first because addUnionsAndEvents calls ResolveSpouses with the database,
        // and the spouses should be found there by then.
        addPersons(b);
        addUnionsAndEvents(b);
        addSourcesPlacesAndMedia(b);
    }

    void addPersons(KVBaza& b)
    {
        // The setup runs before AddOsoba, so a person enters the database with its id and fields
        // already filled in. The database gets the pointer and nothing here deletes it.
        const auto add = [&b](int id, const std::function<void(TDaneOsoby&)>& setup) {
            auto* p = new TDaneOsoby;
            p->Id = id;
            setup(*p);
            b.AddOsoba(p);
        };
        // Jan has the fullest record, so that nearly every column of the dump has something to
        // lose. He is marked as dead, which is why his full birth date survives presets 11 and 12
        // while Piotr's doesn't.
        add(1, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Jan");
            o.Nazwisko = QStringLiteral("Kowalski");
            o.SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Kowalski"));
            o.Plec = 1;
            o.Zmarla = true;
            o.Dataur = typed(QStringLiteral("12-03-1900"));
            o.Datazg = typed(QStringLiteral("05-06-1970"));
            o.Miejsceur = QStringLiteral("Kraków");
            o.SetRareText(TDaneOsoby::PoleTelefon, QStringLiteral("111"));
            o.Zawodwykonywany = QStringLiteral("rolnik");
            // The identifier and the custom attribute are what the attribute list leaves out: they
            // vanish in the preset cases and stay for output kind 100.
            o.SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("K1"));
            o.SetRareText(TDaneOsoby::PoleAtrName1, QStringLiteral("Wzrost"));
            o.SetRareText(TDaneOsoby::PoleAtrValue1, QStringLiteral("180"));
            o.Notatki = QStringLiteral("n1");
            // The first document has P set to 1 and the second has no P. Presets 0 and 10 keep
            // both, presets 11 and 12 just the first: "Akt/1/t1|//".
            o.SetRareText(TDaneOsoby::PoleO1, QStringLiteral("Akt"));
            o.SetRareText(TDaneOsoby::PoleO1P, QStringLiteral("1"));
            o.SetRareText(TDaneOsoby::PoleO1Tekst, QStringLiteral("t1"));
            o.SetRareText(TDaneOsoby::PoleO2, QStringLiteral("List"));
            o.SetRareText(TDaneOsoby::PoleO2Tekst, QStringLiteral("t2"));
            o.Zdjecia = {201, 202};
            o.Zdarzenia = {302};
            o.Odwolania = {401};
            o.Zwiazki = {100};
            o.Komentarze.Add(QStringLiteral("k"), QStringLiteral("v"));
        });
        // Anna is the one person with Publikacja set. Her group names two families separated by a
        // semicolon, so the family list test can reach her through the second one.
        add(2, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Anna");
            o.Nazwisko = QStringLiteral("Kowalska");
            o.Rodowe = QStringLiteral("Nowak");
            o.SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Kowalski;Nowak"));
            o.Plec = 0;
            o.Publikacja = QStringLiteral("+");
            o.Dataur = typed(QStringLiteral("20-01-1905"));
            o.SetRareText(TDaneOsoby::PoleTelefon, QStringLiteral("222"));
            o.Zawodwykonywany = QStringLiteral("nauczycielka");
            o.Notatki = QStringLiteral("n2");
            o.SetRareText(TDaneOsoby::PoleO1, QStringLiteral("Akt"));
            o.SetRareText(TDaneOsoby::PoleO1P, QStringLiteral("1"));
            o.SetRareText(TDaneOsoby::PoleO1Tekst, QStringLiteral("t3"));
            // Photo 203, event 303 and citation 402 hang on Anna alone, so they leave the global
            // lists as well once her restricted data goes, as in preset 10.
            o.Zdjecia = {203};
            o.Zdarzenia = {303};
            o.Odwolania = {402};
            o.Zwiazki = {100};
        });
        // Piotr is the child of union 100 and the husband in 101. He isn't marked as dead and has
        // a full birth date, so he shows the rule for the living: 01-02-1930 in preset 10, 1930 in
        // 11, nothing in 12.
        add(3, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Piotr");
            o.Nazwisko = QStringLiteral("Kowalski");
            o.SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Kowalski"));
            o.Plec = 1;
            o.Dataur = typed(QStringLiteral("01-02-1930"));
            o.Zwiazki = {101};
        });
        // Maria has no birth date but has a birth place, which is what keeps Toruń among the
        // places.
        add(4, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Maria");
            o.Nazwisko = QStringLiteral("Nowak");
            o.SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Nowak"));
            o.Plec = 0;
            o.Miejsceur = QStringLiteral("Toruń");
            o.Zwiazki = {102};
        });
        // Ewa has no group at all; in the whole-file presets she stays nevertheless, with an empty
        // group.
        add(5, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Ewa");
            o.Nazwisko = QStringLiteral("Zielińska");
            o.Plec = 0;
            o.Zwiazki = {101};
        });
        // Olek has no union, event or medium. He stays in the presets, drops out of the chosen
        // view and the Nowak list, and comes in when the list names Lis.
        add(6, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Olek");
            o.Nazwisko = QStringLiteral("Lis");
            o.SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Lis"));
        });
    }

    void addUnionsAndEvents(KVBaza& b)
    {
        // ResolveSpouses comes last, when both spouse ids are set and the union is in the
        // database. A spouse id of -1 stands for nobody.
        const auto addUnion = [&b](int id, int maz, int zona, const std::function<void(TRodzina&)>& setup) {
            auto* z = new TRodzina;
            z->ID = id;
            z->Maz = maz;
            z->Zona = zona;
            setup(*z);
            b.AddZwiazek(z);
            z->ResolveSpouses(&b);
        };
        addUnion(100, 1, 2, [](TRodzina& z) {
            z.GRUPA = QStringLiteral("Kowalski");
            auto* d = new TDziecko;
            d->IdOsoby = 3;
            z.AddDziecko(d);
            z.Ceremonia1.DataCeremonii = typed(QStringLiteral("10-05-1925"));
            z.Ceremonia1.MiejsceCeremonii = QStringLiteral("Kraków");
            z.Opis = QStringLiteral("o100");
            z.SwMTXT = QStringLiteral("sw");
            z.Atr1N = QStringLiteral("a");
            z.Notatki = QStringLiteral("nz");
            // Event 305 and citation 403 are not public, so the union keeps them in presets 0 and
            // 10 and loses them in 11 and 12, although the union itself isn't restricted.
            z.Zdarzenia = {305};
            z.Odwolania = {403};
        });
        addUnion(101, 3, 5, [](TRodzina& z) {
            // This is the one union that sets DaneZa. From preset 10 on its date, description and
            // names are blanked, but the record and its two spouses stay: "U101 3+5 dz= slub=-@".
            z.DaneZa = 1;
            z.Ceremonia1.DataCeremonii = typed(QStringLiteral("15-06-1955"));
            z.Opis = QStringLiteral("o101");
            z.MName = QStringLiteral("Kowalska");
            // Photo 204 is linked from this union alone, so it shows whether media are dropped
            // along with the union's data: preset 10 expects 201,202,205.
            z.Zdjecia = {204};
        });
        addUnion(102, -1, 4, [](TRodzina& z) { z.GRUPA = QStringLiteral("Nowak"); });

        // Public records get 10 in Prywatne and the others 0, here and in the media, citations and
        // group photos below. The event is returned so that the caller can still attach media to
        // it after it was added.
        const auto addEvent = [&b](int id, int dotyczy, int wlasciciel, const char* rodzina, bool publiczne) {
            auto* e = new TZdarzenie;
            e->ID = id;
            e->Dotyczy = dotyczy;
            e->IDDotyczy = wlasciciel;
            e->Rodzina = QString::fromUtf8(rodzina);
            e->Prywatne = publiczne ? 10 : 0;
            b.AddZdarzenie(e);
            return e;
        };
        // Photo 205 has no person or union behind it, just this history event, so it stays for as
        // long as event 301 does.
        addEvent(301, TZdarzenie::DotyczyHistoria, -1, "Kowalski", true)->Zdjecia = {205};
        addEvent(302, TZdarzenie::DotyczyOsoba, 1, "", true);
        addEvent(303, TZdarzenie::DotyczyOsoba, 2, "", true);
        addEvent(304, TZdarzenie::DotyczyHistoria, -1, "Kowalski", false);
        addEvent(305, TZdarzenie::DotyczyZwiazek, 100, "", false);
        // There is no event 999. The expected history of preset 0 is 301,304, so pruning must also
        // drop ids that lead nowhere.
        b.Historia = {301, 304, 999};
    }

    void addSourcesPlacesAndMedia(KVBaza& b)
    {
        // The first item names the pair type and the others are built to match it. Photo 202 is
        // the one medium that isn't public, which is the difference between 201,202 and 201 for
        // Jan.
        for (const auto& [id, publiczne] :
             {std::pair{201, true}, {202, false}, {203, true}, {204, true}, {205, true}}) {
            auto* m = new TZdjecie;
            m->ID = id;
            m->Prywatne = publiczne ? 10 : 0;
            b.AddZdjecie(m);
        }

        // Source 501 lists the three citations made below; the second source lists none and is
        // missing from the expected results even in preset 0.
        auto* zrodlo = new TZrodlo;
        zrodlo->ID = 501;
        zrodlo->Odwolania = {401, 402, 403};
        b.AddZrodlo(zrodlo);
        auto* nieuzywane = new TZrodlo;
        nieuzywane->ID = 502;
        b.AddZrodlo(nieuzywane);
        // Citations are linked from both sides, by the source and by the person or union, and the
        // two sides must agree after pruning. 401 belongs to Jan, 402 to Anna and 403, which isn't
        // public, to union 100.
        for (const auto& [id, typ, obiekt, publiczne] : {std::tuple{401, TZrodloOdwolanie::TypOsoba, 1, true},
                                                         std::tuple{402, TZrodloOdwolanie::TypOsoba, 2, true},
                                                         std::tuple{403, TZrodloOdwolanie::TypZwiazek, 100, false}}) {
            auto* c = new TZrodloOdwolanie;
            c->ID = id;
            c->TypObiektu = typ;
            c->IdObiektu = obiekt;
            c->IdZrodla = 501;
            c->Prywatne = publiczne ? 10 : 0;
            b.AddOdwolanie(c);
        }

        // Nobody refers to Gdańsk, so it is dropped even by preset 0. Kraków is used by Jan and by
        // the ceremony of union 100, Toruń by Maria.
        for (const auto& [id, nazwa] : {std::pair{601, "Kraków"}, {602, "Gdańsk"}, {603, "Toruń"}}) {
            auto* m = new TMiejsce;
            m->ID = id;
            m->Nazwa = QString::fromUtf8(nazwa);
            b.Miejsca.Append(m);
        }

        // Card 702 has a family but no person. It is expected in none of the results, so a
        // matching family name alone doesn't keep a card.
        for (const auto& [id, rodzina, osoba] :
             {std::tuple{701, "Kowalski", 1}, {702, "Kowalski", -1}, {703, "Nowak", 4}}) {
            auto* k = new TKartaGrobu;
            k->ID = id;
            k->Rodzina = QString::fromUtf8(rodzina);
            if (osoba != -1)
                k->Osoby = {osoba};
            b.AddKartaGrobu(k);
        }

        // Photo 803 is public but shows nobody, and it is dropped everywhere. 801 and 802 both
        // show Jan and differ in being public, so preset 0 keeps 801,802 and preset 11 just 801.
        for (const auto& [id, publiczne, osoba] : {std::tuple{801, true, 1}, {802, false, 1}, {803, true, -1}}) {
            auto* g = new ZG_Zdjecie;
            g->ID = id;
            g->Prywatne = publiczne ? 10 : 0;
            g->Rodzina = QStringLiteral("Kowalski");
            if (osoba != -1)
                g->AddElement(marker(osoba));
            b.AddZdjecieGrupowe(g);
        }

        // The view with the negative id has no family and no person, and it is expected to stay
        // even when a view or a family list narrows the scope. The other two belong to Kowalski
        // and Nowak.
        for (const auto& [id, rodzina, osoba] : {std::tuple{-100, "", -1}, {901, "Kowalski", 1}, {902, "Nowak", 4}}) {
            auto* w = new TWidok;
            w->ID = id;
            w->Rodzina = QString::fromUtf8(rodzina);
            w->cIdOsoby = osoba;
            b.Widoki.Append(w);
        }

        // One comment and one to-do item are enough to tell the presets apart: of the four tested,
        // preset 10 keeps both and the others neither.
        b.Komentarze.Add(QStringLiteral("Autor"), QStringLiteral("ja"));
        auto* zadanie = new KVTodoItem;
        zadanie->ID = 1001;
        b.Zadania.Append(zadanie);
    }

    FiltrDanych preset(int numer)
    {
        // Each call starts from a new profile, so nothing set or changed in one case reaches the
        // next.
        FiltrDanych p;
        applyFiltrPreset(p, numer, true);
        return p;
    }

    // Prunes the fixture as the copy, with `otwarta` as the open database.
    QString prune(FiltrDanych& profil, bool zakresWypelniony = false, const ZakresWidoku& zakresWidoku = {})
    {
        // Pruning works in place on baza and may also write to the profile, as the chosen view
        // test checks for ListaRodzin. The profile is therefore passed as a changeable reference.
        PruneByFiltrDanych(baza, profil, zakresWypelniony, otwarta, zakresWidoku);
        return dump(baza);
    }

    // Stands for the database the user has open, apart from the copy being pruned. It stays empty
    // except in the chosen view test, where its scope is filled.
    KVBaza otwarta;
};

// The long attribute list passes on titles, names, the family field, birth
// and death with their places, occupation, phone and e-mail among others;
// not the identifier nor the custom attributes.
TEST_F(PruneByFiltrDanychTest, PresetProfiles)
{
    struct Case
    {
        int preset;
        // The whole dump is compared as one UTF-8 text, so a new field in dump() means changing
        // all four expected texts.
        const char* expected;
    };
    // Anna (restricted) loses her notes and documentation even where the
    // profile keeps restricted data.
    const Case cases[] = {
        {0, "P1 Jan|Kowalski| ur=12-03-1900 zg=05-06-1970 tel=111 zaw=rolnik ident= grupa=Kowalski atr=: not=n1 "
            "dok=Akt/1/t1|List//t2 zdj=201,202 zd=302 odw=401 zw=100 kom=0\n"
            "P2 Anna|Kowalska|Nowak ur=20-01-1905 zg=- tel=222 zaw=nauczycielka ident= grupa=Kowalski;Nowak atr=: "
            "not= dok=/1/|// zdj=203 zd=303 odw=402 zw=100 kom=0\n"
            "P3 Piotr|Kowalski| ur=01-02-1930 zg=- tel= zaw= ident= grupa=Kowalski atr=: not= dok=//|// zdj= zd= odw= "
            "zw=101 kom=0\n"
            "P4 Maria|Nowak| ur=- zg=- tel= zaw= ident= grupa=Nowak atr=: not= dok=//|// zdj= zd= odw= zw=102 kom=0\n"
            "P5 Ewa|Zielińska| ur=- zg=- tel= zaw= ident= grupa= atr=: not= dok=//|// zdj= zd= odw= zw=101 kom=0\n"
            "P6 Olek|Lis| ur=- zg=- tel= zaw= ident= grupa=Lis atr=: not= dok=//|// zdj= zd= odw= zw= kom=0\n"
            "U100 1+2 dz=3 slub=10-05-1925@Kraków opis=o100 sw=sw nazwy= atr=a not=nz zdj= zd=305 odw=403\n"
            "U101 3+5 dz= slub=15-06-1955@ opis=o101 sw= nazwy=Kowalska atr= not= zdj=204 zd= odw=\n"
            "U102 -1+4 dz= slub=-@ opis= sw= nazwy= atr= not= zdj= zd= odw=\n"
            "multimedia=201,202,203,204,205 zdarzenia=301,302,303,304,305 historia=301,304 odwolania=401,402,403 "
            "zrodla=501[401,402,403] miejsca=Kraków,Toruń\n"
            "karty=701,703 grupowe=801,802 widoki=-100,901,902 zakres=1,2,3,4,5,6 komentarze=0 zadania=0"},
        // Restricted data removed, names of restricted persons shown,
        // comments and to-do items kept, notes removed.
        {10, "P1 Jan|Kowalski| ur=12-03-1900 zg=05-06-1970 tel=111 zaw=rolnik ident= grupa=Kowalski atr=: not= "
             "dok=Akt/1/t1|List//t2 zdj=201,202 zd=302 odw=401 zw=100 kom=1\n"
             "P2 Anna|Kowalska|Nowak ur=- zg=- tel= zaw= ident= grupa= atr=: not= dok=/1/|// zdj= zd= odw= zw=100 "
             "kom=0\n"
             "P3 Piotr|Kowalski| ur=01-02-1930 zg=- tel= zaw= ident= grupa=Kowalski atr=: not= dok=//|// zdj= zd= odw= "
             "zw=101 kom=0\n"
             "P4 Maria|Nowak| ur=- zg=- tel= zaw= ident= grupa=Nowak atr=: not= dok=//|// zdj= zd= odw= zw=102 kom=0\n"
             "P5 Ewa|Zielińska| ur=- zg=- tel= zaw= ident= grupa= atr=: not= dok=//|// zdj= zd= odw= zw=101 kom=0\n"
             "P6 Olek|Lis| ur=- zg=- tel= zaw= ident= grupa=Lis atr=: not= dok=//|// zdj= zd= odw= zw= kom=0\n"
             "U100 1+2 dz=3 slub=10-05-1925@Kraków opis=o100 sw=sw nazwy= atr=a not= zdj= zd=305 odw=403\n"
             "U101 3+5 dz= slub=-@ opis= sw= nazwy= atr= not= zdj= zd= odw=\n"
             "U102 -1+4 dz= slub=-@ opis= sw= nazwy= atr= not= zdj= zd= odw=\n"
             "multimedia=201,202,205 zdarzenia=301,302,304,305 historia=301,304 odwolania=401,403 "
             "zrodla=501[401,403] miejsca=Kraków,Toruń\n"
             "karty=701,703 grupowe=801,802 widoki=-100,901,902 zakres=1,2,3,4,5,6 komentarze=1 zadania=1"},
        // Public items only; living persons' birth dates as years.
        {11, "P1 Jan|Kowalski| ur=12-03-1900 zg=05-06-1970 tel=111 zaw=rolnik ident= grupa=Kowalski atr=: not= "
             "dok=Akt/1/t1|// zdj=201 zd=302 odw=401 zw=100 kom=0\n"
             "P2 Anna|Kowalska|Nowak ur=- zg=- tel= zaw= ident= grupa= atr=: not= dok=/1/|// zdj= zd= odw= zw=100 "
             "kom=0\n"
             "P3 Piotr|Kowalski| ur=1930 zg=- tel= zaw= ident= grupa=Kowalski atr=: not= dok=//|// zdj= zd= odw= "
             "zw=101 kom=0\n"
             "P4 Maria|Nowak| ur=- zg=- tel= zaw= ident= grupa=Nowak atr=: not= dok=//|// zdj= zd= odw= zw=102 kom=0\n"
             "P5 Ewa|Zielińska| ur=- zg=- tel= zaw= ident= grupa= atr=: not= dok=//|// zdj= zd= odw= zw=101 kom=0\n"
             "P6 Olek|Lis| ur=- zg=- tel= zaw= ident= grupa=Lis atr=: not= dok=//|// zdj= zd= odw= zw= kom=0\n"
             "U100 1+2 dz=3 slub=10-05-1925@Kraków opis=o100 sw=sw nazwy= atr=a not= zdj= zd= odw=\n"
             "U101 3+5 dz= slub=-@ opis= sw= nazwy= atr= not= zdj= zd= odw=\n"
             "U102 -1+4 dz= slub=-@ opis= sw= nazwy= atr= not= zdj= zd= odw=\n"
             "multimedia=201,205 zdarzenia=301,302 historia=301 odwolania=401 zrodla=501[401] miejsca=Kraków,Toruń\n"
             "karty=701,703 grupowe=801 widoki=-100,901,902 zakres=1,2,3,4,5,6 komentarze=0 zadania=0"},
        // Limited: no citations (so no sources), grave cards or group
        // photos; no birth dates of the living; union dates as years; the
        // restricted person's surname replaced.
        {12, "P1 Jan|Kowalski| ur=12-03-1900 zg=05-06-1970 tel=111 zaw=rolnik ident= grupa=Kowalski atr=: not= "
             "dok=Akt/1/t1|// zdj=201 zd=302 odw= zw=100 kom=0\n"
             "P2 |{dane zastrzeżone}| ur=- zg=- tel= zaw= ident= grupa= atr=: not= dok=/1/|// zdj= zd= odw= zw=100 "
             "kom=0\n"
             "P3 Piotr|Kowalski| ur=- zg=- tel= zaw= ident= grupa=Kowalski atr=: not= dok=//|// zdj= zd= odw= zw=101 "
             "kom=0\n"
             "P4 Maria|Nowak| ur=- zg=- tel= zaw= ident= grupa=Nowak atr=: not= dok=//|// zdj= zd= odw= zw=102 kom=0\n"
             "P5 Ewa|Zielińska| ur=- zg=- tel= zaw= ident= grupa= atr=: not= dok=//|// zdj= zd= odw= zw=101 kom=0\n"
             "P6 Olek|Lis| ur=- zg=- tel= zaw= ident= grupa=Lis atr=: not= dok=//|// zdj= zd= odw= zw= kom=0\n"
             "U100 1+2 dz=3 slub=1925@Kraków opis=o100 sw=sw nazwy= atr=a not= zdj= zd= odw=\n"
             "U101 3+5 dz= slub=-@ opis= sw= nazwy= atr= not= zdj= zd= odw=\n"
             "U102 -1+4 dz= slub=-@ opis= sw= nazwy= atr= not= zdj= zd= odw=\n"
             "multimedia=201,205 zdarzenia=301,302 historia=301 odwolania= zrodla= miejsca=Kraków,Toruń\n"
             "karty= grupowe= widoki=-100,901,902 zakres=1,2,3,4,5,6 komentarze=0 zadania=0"},
    };
    for (const Case& c : cases) {
        baza.Clear();
        // The file's comments are emptied explicitly, as the dump counts them and the fixture adds
        // its entry again in each round. The loop over output kinds doesn't look at them and does
        // without this.
        baza.Komentarze.Clear();
        // Pruning has cut records and links out of baza, so each preset needs the full fixture
        // again.
        fillFixture(baza);
        FiltrDanych profil = preset(c.preset);
        EXPECT_EQ(prune(profil), QString::fromUtf8(c.expected)) << "preset " << c.preset;
    }
}

// Restricted persons lose their restricted data whatever the output kind;
// the portal's kind passes the attributes of everybody else on unchanged.
TEST_F(PruneByFiltrDanychTest, RestrictedPersonsInEveryOutputKind)
{
    struct Case
    {
        int kind;
        bool names;
        const char* anna; // person 2, restricted
        const char* jan;  // person 1: the attributes the list leaves out
    };
    const Case cases[] = {
        {1, false, "|{dane zastrzeżone}| tel= zaw= ident=", "ident= atr=:"},
        {1, true, "Anna|Kowalska|Nowak tel= zaw= ident=", "ident= atr=:"},
        {100, false, "|{dane zastrzeżone}| tel= zaw= ident=", "ident=K1 atr=Wzrost:180"},
        {100, true, "Anna|Kowalska|Nowak tel= zaw= ident=", "ident=K1 atr=Wzrost:180"},
    };
    for (const Case& c : cases) {
        baza.Clear();
        fillFixture(baza);
        FiltrDanych profil = preset(11);
        // Both settings are changed after preset() has filled the profile, so the values from the
        // table are the ones that count. Everything else stays as in preset 11.
        profil.TrybKopii = c.kind;
        profil.DlaZastrzezonychPokazImieiNazwisko = c.names;
        prune(profil);
        // The persons are looked up after pruning, in the current contents of baza; the pointers
        // must not be used past the next Clear.
        const TDaneOsoby* anna = baza.FindOsoba(2);
        const TDaneOsoby* jan = baza.FindOsoba(1);
        // Stops the test if either person is gone, since the checks below read through both
        // pointers.
        ASSERT_TRUE(anna && jan) << c.kind;
        EXPECT_EQ(QStringLiteral("%1|%2|%3 tel=%4 zaw=%5 ident=%6")
                      .arg(anna->ImiePierwsze, anna->Nazwisko, anna->Rodowe, anna->Telefon(), anna->Zawodwykonywany,
                           anna->Identyfikator()),
                  QString::fromUtf8(c.anna))
            << "kind " << c.kind << " names " << c.names;
        // These fields must be empty in all four cases, so showing the names of restricted persons
        // brings back the names and nothing more.
        EXPECT_TRUE(anna->Dataur.IsEmpty()) << c.kind;
        EXPECT_TRUE(anna->Grupa().isEmpty()) << c.kind;
        EXPECT_TRUE(anna->Notatki.isEmpty() && anna->O1Tekst().isEmpty()) << c.kind;
        // Kind 1 applies the attribute list to Jan and gives "ident= atr=:", kind 100 gives
        // "ident=K1 atr=Wzrost:180".
        EXPECT_EQ(QStringLiteral("ident=%1 atr=%2:%3").arg(jan->Identyfikator(), jan->AtrName1(), jan->AtrValue1()),
                  QString::fromUtf8(c.jan))
            << "kind " << c.kind;
    }

    // Without the restricted-data switch a restricted person is treated as
    // anybody else, but for its notes and documentation.
    baza.Clear();
    fillFixture(baza);
    // Preset 0 keeps restricted data, so Anna's phone and photo 203 are expected to stay even with
    // kind 100.
    FiltrDanych profil = preset(0);
    profil.TrybKopii = 100;
    prune(profil);
    const TDaneOsoby* anna = baza.FindOsoba(2);
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna->Telefon(), QStringLiteral("222"));
    EXPECT_EQ(anna->Zdjecia, IdList{203});
    EXPECT_TRUE(anna->Notatki.isEmpty());
    EXPECT_TRUE(anna->O1().isEmpty());
}

TEST_F(PruneByFiltrDanychTest, ChosenViewDecidesTheScope)
{
    // The view shows Jan, Anna and their union; their son Piotr is hidden.
    QList<int> built;
    // Takes the place of the code that builds a view: it notes which view was asked for and puts
    // ids in the scope of the open database. Persons and unions share that scope, so 1 and 2 are
    // persons and 100 is a union.
    const ZakresWidoku zakres = [&built](KVBaza& otwarta, const TWidok& widok) {
        built.append(widok.ID);
        for (int id : {1, 2, 100})
            otwarta.AddToZakres(id);
    };
    otwarta.AddToZakres(77); // emptied first
    FiltrDanych profil;
    profil.IdWidoku = 901;
    // A family list that contradicts view 901, which belongs to Kowalski. If it still counted,
    // Maria would come into scope, so the view has to win and the list must not keep this value.
    profil.ListaRodzin = QStringLiteral("Nowak");
    const QString result = prune(profil, false, zakres);

    EXPECT_EQ(built, QList<int>{901});
    // The stale 77 is gone and Piotr's 3 isn't here: the child is added to the scope of the pruned
    // copy, not to that of the open database.
    EXPECT_EQ(idText(otwarta.Zakres, true), QStringLiteral("1,2,100"));
    EXPECT_NE(profil.ListaRodzin, QStringLiteral("Nowak"));
    // The union in scope brings its child along; grave cards and group
    // photos are judged by the persons alone.
    EXPECT_EQ(result.section(QLatin1Char('\n'), -1),
              QStringLiteral("karty=701 grupowe=801 widoki=-100,901 zakres=1,2,3,100 komentarze=0 zadania=0"));
    // Union 101 is outside the view, so it goes although its husband Piotr stays; his own link to
    // it must go too, or it would point to a missing record.
    EXPECT_EQ(listIds(baza.Zwiazki), QStringLiteral("100"));
    EXPECT_EQ(idText(baza.FindOsoba(3)->Zwiazki), QString());
    QStringList osoby;
    for (const auto& o : baza.Osoby)
        osoby.append(QString::number(o->Id));
    EXPECT_EQ(osoby.join(QLatin1Char(',')), QStringLiteral("1,2,3"));
}

TEST_F(PruneByFiltrDanychTest, FamilyList)
{
    QList<int> built;
    // Records the view but adds nothing to any scope, so the persons found below come from the
    // family list itself.
    const ZakresWidoku zakres = [&built](KVBaza&, const TWidok& widok) { built.append(widok.ID); };
    FiltrDanych profil = preset(0);
    // Written in lower case on purpose for the check: it still has to match the group "Nowak".
    profil.ListaRodzin = QStringLiteral("nowak");
    prune(profil, false, zakres);

    // Views of the families are built; Anna counts through her second
    // family, but one spouse without a child of the family keeps no union.
    EXPECT_EQ(built, QList<int>{902});
    EXPECT_EQ(listIds(baza.Widoki), QStringLiteral("-100,902"));
    // Union 100 has Anna from the family, but Jan and the child Piotr are Kowalski, so it is
    // dropped. Union 102 stays with Maria.
    EXPECT_EQ(listIds(baza.Zwiazki), QStringLiteral("102"));
    QStringList osoby;
    for (const auto& o : baza.Osoby)
        osoby.append(QString::number(o->Id));
    EXPECT_EQ(osoby.join(QLatin1Char(',')), QStringLiteral("2,4"));
    // The scope made from the family list holds just persons; the kept union 102 isn't in it.
    EXPECT_EQ(idText(baza.Zakres, true), QStringLiteral("2,4"));
    EXPECT_EQ(listIds(baza.KartyGrobow), QStringLiteral("703"));
    EXPECT_EQ(listIds(baza.ZdjeciaGrupowe), QString());
    // Kraków was used by Jan and union 100, both now gone, which leaves Toruń as Maria's birth
    // place.
    EXPECT_EQ(listIds(baza.Miejsca), QStringLiteral("603"));
    EXPECT_EQ(idText(baza.Historia), QString()); // the history events belong to Kowalski
    EXPECT_EQ(listIds(baza.Zrodla), QStringLiteral("501"));
    // Anna's citation 402 keeps the source alive, while 401 and 403 leave its list together with
    // Jan and union 100.
    EXPECT_EQ(idText(baza.FindZrodlo(501)->Odwolania), QStringLiteral("402"));
}

TEST_F(PruneByFiltrDanychTest, CallerFilledScope)
{
    // The import of persons from another file names what it wants; nothing
    // else is stripped of its attributes.
    baza.ZakresAktywny = false;
    // Person 4 and union 102 are put in the scope by the caller, and the scope is switched off
    // beforehand to see that pruning switches it on.
    baza.AddToZakres(4);
    baza.AddToZakres(102);
    // Preset 11 otherwise removes the identifier, as it does with Jan's K1, so a surviving N4
    // shows that the attribute list isn't applied here.
    baza.FindOsoba(4)->SetRareText(TDaneOsoby::PoleIdentyfikator, QStringLiteral("N4"));
    FiltrDanych profil = preset(11);
    // The family list adds to the filled scope and doesn't replace it: Maria (4) comes from the
    // caller and Olek (6) from the family Lis.
    profil.ListaRodzin = QStringLiteral("Lis");
    prune(profil, true);
    QStringList osoby;
    for (const auto& o : baza.Osoby)
        osoby.append(QString::number(o->Id));
    EXPECT_EQ(osoby.join(QLatin1Char(',')), QStringLiteral("4,6"));
    EXPECT_EQ(baza.FindOsoba(4)->Identyfikator(), QStringLiteral("N4"));
    EXPECT_TRUE(baza.ZakresAktywny);
    // The caller's union id is still in the scope next to the persons, unlike the scope made from
    // a family list alone.
    EXPECT_EQ(idText(baza.Zakres, true), QStringLiteral("4,6,102"));
    // Grave cards go by the persons in scope alone, not by their family.
    EXPECT_EQ(listIds(baza.KartyGrobow), QStringLiteral("703"));
}

} // namespace
} // namespace orma::test
