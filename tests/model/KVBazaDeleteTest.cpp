// Adding and deleting records with their cascades. The central check walks
// the whole database after every kind of delete and finds no id, id-list
// entry or cached link left of anything that went.

#include "ModelTestSupport.h"

#include "model/KVTodoItem.h"

#include <QSet>

#include <functional>

using namespace orma::test;

namespace {

// Every id field, id-list entry and cached link of the database, named by
// where it stands ("osoba 103 IdMatkaCh"). Ids that stand for "none" (-1,
// the -2 of union place uses) are left out.
using IdVisitor = std::function<void(const QString& where, int id)>;
using LinkVisitor = std::function<void(const QString& where, const void* link)>;

QString at(const char* kind, int id, const char* field)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kind)).arg(id).arg(QLatin1String(field));
}

void visitIds(const KVBaza& b, const IdVisitor& f)
{
    const auto list = [&f](const char* kind, int id, const char* field, const IdList& ids) {
        for (int v : ids)
            f(at(kind, id, field), v);
    };
    for (const auto& o : b.Osoby) {
        f(at("osoba", o->Id, "IdMatkaCh"), o->IdMatkaCh);
        f(at("osoba", o->Id, "IdOjciecCh"), o->IdOjciecCh);
        f(at("osoba", o->Id, "IdZdjecieDomyslne"), o->IdZdjecieDomyslne);
        list("osoba", o->Id, "Zdjecia", o->Zdjecia);
        list("osoba", o->Id, "Zdarzenia", o->Zdarzenia);
        list("osoba", o->Id, "Odwolania", o->Odwolania);
        list("osoba", o->Id, "Zwiazki", o->Zwiazki);
    }
    for (const auto& z : b.Zwiazki) {
        f(at("zwiazek", z->ID, "Maz"), z->Maz);
        f(at("zwiazek", z->ID, "Zona"), z->Zona);
        f(at("zwiazek", z->ID, "SwMID"), z->SwMID);
        f(at("zwiazek", z->ID, "SwZID"), z->SwZID);
        f(at("zwiazek", z->ID, "IdZdjecieDom"), z->IdZdjecieDom);
        for (const auto& d : z->Dzieci)
            f(at("zwiazek", z->ID, "Dzieci"), d->IdOsoby);
        list("zwiazek", z->ID, "Zdjecia", z->Zdjecia);
        list("zwiazek", z->ID, "Zdarzenia", z->Zdarzenia);
        list("zwiazek", z->ID, "Odwolania", z->Odwolania);
    }
    for (const auto& m : b.Zdjecia) {
        f(at("zdjecie", m->ID, "DotyczyId"), m->DotyczyId);
        f(at("zdjecie", m->ID, "WWWID"), m->WWWID);
    }
    for (const auto& e : b.Zdarzenia) {
        f(at("zdarzenie", e->ID, "IDDotyczy"), e->IDDotyczy);
        f(at("zdarzenie", e->ID, "ZdjDom"), e->ZdjDom);
        list("zdarzenie", e->ID, "Zdjecia", e->Zdjecia);
    }
    for (const auto& g : b.ZdjeciaGrupowe) {
        for (const ZG_Element& e : g->Znaczniki)
            f(at("grupowe", g->ID, "Znaczniki"), e.IdOsoby);
        list("grupowe", g->ID, "LinkPersonIds", g->LinkPersonIds);
    }
    for (const auto& s : b.Zrodla) {
        f(at("zrodlo", s->ID, "IdDomyslne"), s->IdDomyslne);
        list("zrodlo", s->ID, "Zdjecia", s->Zdjecia);
        list("zrodlo", s->ID, "Odwolania", s->Odwolania);
    }
    for (const auto& c : b.Odwolania) {
        f(at("odwolanie", c->ID, "IdObiektu"), c->IdObiektu);
        f(at("odwolanie", c->ID, "IdZrodla"), c->IdZrodla);
    }
    for (const auto& k : b.KartyGrobow) {
        f(at("karta", k->ID, "IdDomyslne"), k->IdDomyslne);
        list("karta", k->ID, "Osoby", k->Osoby);
        list("karta", k->ID, "Zdjecia", k->Zdjecia);
    }
    for (const auto& m : b.Miejsca) {
        f(at("miejsce", m->ID, "IdZdjecieDom"), m->IdZdjecieDom);
        list("miejsce", m->ID, "Zdjecia", m->Zdjecia);
        for (const TMiejsceOdw& u : m->Odwolania) {
            f(at("miejsce", m->ID, "Odwolania.IdObiektu"), u.IdObiektu);
            f(at("miejsce", m->ID, "Odwolania.IdDrugie"), u.IdDrugie);
        }
    }
    for (const auto& w : b.Widoki) {
        f(at("widok", w->ID, "cIdOsoby"), w->cIdOsoby);
        for (const QString& part : w->Ukryte.split(QLatin1Char(','), Qt::SkipEmptyParts))
            f(at("widok", w->ID, "Ukryte"), part.toInt());
    }
    for (const auto& t : b.Zadania)
        f(at("zadanie", t->ID, "DotyczyID"), t->DotyczyID);
    for (int id : b.Historia)
        f(QStringLiteral("baza Historia"), id);
    for (int id : b.Zakres)
        f(QStringLiteral("baza Zakres"), id);
    for (const auto& [id, o] : b.MapaOsob)
        f(QStringLiteral("baza MapaOsob"), id);
    for (const auto& [id, z] : b.MapaZwiazkow)
        f(QStringLiteral("baza MapaZwiazkow"), id);
}

void visitLinks(const KVBaza& b, const LinkVisitor& f)
{
    for (const auto& o : b.Osoby) {
        f(at("osoba", o->Id, "MatkaChOsoba"), o->MatkaChOsoba);
        f(at("osoba", o->Id, "OjciecChOsoba"), o->OjciecChOsoba);
        f(at("osoba", o->Id, "WspOsoba"), o->WspOsoba);
        f(at("osoba", o->Id, "WspZwiazek"), o->WspZwiazek);
    }
    for (const auto& z : b.Zwiazki) {
        f(at("zwiazek", z->ID, "MazOsoba"), z->MazOsoba);
        f(at("zwiazek", z->ID, "ZonaOsoba"), z->ZonaOsoba);
    }
    for (const auto& [id, o] : b.MapaOsob)
        f(QStringLiteral("baza MapaOsob"), o);
    for (const auto& [id, z] : b.MapaZwiazkow)
        f(QStringLiteral("baza MapaZwiazkow"), z);
}

// Every record of every list (the to-do items included), by id and address.
struct Record
{
    int id;
    const void* address;
};

QList<Record> allRecords(const KVBaza& b)
{
    QList<Record> out;
    const auto add = [&out](const auto& list, auto idOf) {
        for (const auto& r : list)
            out.append({idOf(*r), r.get()});
    };
    const auto id = [](const auto& r) { return r.ID; };
    add(b.Osoby, [](const TDaneOsoby& o) { return o.Id; });
    add(b.Zwiazki, id);
    add(b.Zdjecia, id);
    add(b.Zdarzenia, id);
    add(b.ZdjeciaGrupowe, id);
    add(b.Zrodla, id);
    add(b.Odwolania, id);
    add(b.KartyGrobow, id);
    add(b.Miejsca, id);
    add(b.Widoki, id);
    add(b.Zadania, id);
    return out;
}

// What still refers to the ids or addresses: empty when nothing does.
QStringList danglingReferences(const KVBaza& b, const QSet<int>& ids, const QSet<const void*>& addresses)
{
    QStringList found;
    visitIds(b, [&](const QString& where, int id) {
        if (ids.contains(id))
            found.append(where + QStringLiteral(" = ") + QString::number(id));
    });
    visitLinks(b, [&](const QString& where, const void* link) {
        if (link && addresses.contains(link))
            found.append(where + QStringLiteral(" -> freed record"));
    });
    return found;
}

// The whole database as text: every list's ids in order and every reference,
// to compare two databases.
QStringList dump(const KVBaza& b)
{
    QStringList out;
    for (const Record& r : allRecords(b))
        out.append(QString::number(r.id));
    visitIds(b, [&out](const QString& where, int id) { out.append(where + QLatin1Char('=') + QString::number(id)); });
    return out;
}

// Ids of the family fixture.
enum : int {
    Jan = 101,
    Anna = 102,
    Piotr = 103,
    Zofia = 104,
    Maria = 105,
    Tomasz = 106,
    Ewa = 107,
    Adam = 108,
    Karol = 109,
    JanAnna = 201,
    PiotrEwa = 202,
    KarolSam = 203,
    ZdjJan = 301,
    ZdjAnna = 302,
    ZdjJanAnna = 303,
    ZdjZdarzenia = 304,
    ZdjKarty = 305,
    ZdjMiejsca = 306,
    ZdjZrodla = 307,
    ZdjKarol = 308,
    ZdjZdarzeniaKarola = 309,
    ZdJana = 401,
    ZdJanaAnny = 402,
    ZdHistorii = 403,
    ZdKarola = 404,
    Zrodlo1 = 501,
    Zrodlo2 = 502,
    OdwJan = 511,
    OdwJanAnna = 512,
    OdwAnna = 513,
    OdwKarol = 514,
    Karta1 = 601,
    Karta2 = 602,
    Grupowe1 = 801,
    Grupowe2 = 802,
    Widok1 = 901,
    Widok2 = 902,
    ZadanieJan = 951,
    ZadanieJanAnna = 952,
    ZadanieWolne = 953,
};

const QString Krakow = QStringLiteral("Kraków");

class KVBazaDeleteTest : public ModelTest
{
protected:
    TZdjecie* zdjecie(int id, int dotyczyTyp, int dotyczyId)
    {
        auto* z = new TZdjecie;
        z->ID = id;
        z->DotyczyTyp = dotyczyTyp;
        z->DotyczyId = dotyczyId;
        z->WWWID = dotyczyId;
        baza.AddZdjecie(z);
        return z;
    }
    TZdarzenie* zdarzenie(int id, int dotyczy, int idDotyczy, const QString& miejsce, const IdList& zdjecia)
    {
        auto* e = new TZdarzenie;
        e->ID = id;
        e->Dotyczy = dotyczy;
        e->IDDotyczy = idDotyczy;
        e->Miejsce = miejsce;
        e->Zdjecia = zdjecia;
        e->ZdjDom = zdjecia.value(0, -1);
        baza.AddZdarzenie(e);
        return e;
    }
    TZrodloOdwolanie* odwolanie(int id, int typ, int idObiektu, int idZrodla)
    {
        auto* c = new TZrodloOdwolanie;
        c->ID = id;
        c->TypObiektu = typ;
        c->IdObiektu = idObiektu;
        c->IdZrodla = idZrodla;
        baza.AddOdwolanie(c);
        return c;
    }
    static TDziecko* dziecko(int idOsoby, int adopcja = 0)
    {
        auto* d = new TDziecko;
        d->IdOsoby = idOsoby;
        d->Adopcja = adopcja;
        return d;
    }

    // A family in which every kind of record refers to every other kind:
    // Jan and Anna with children Piotr and Zofia (Maria and Tomasz their
    // godparents, Tomasz a witness), Piotr and Ewa with Adam, Karol in a
    // union without a wife; multimedia, events, sources, citations, grave
    // cards, places, group photos, tree views, to-do items, the family
    // history and the id scope; cached links resolved.
    void buildFamily()
    {
        baza.ID = 10000; // the places the index makes get the same ids in every build
        osoba(Jan, [](TDaneOsoby& o) {
            o.Zdjecia = {ZdjJan};
            o.IdZdjecieDomyslne = ZdjJan;
            o.Zdarzenia = {ZdJana};
            o.Odwolania = {OdwJan};
            o.Miejsceur = Krakow;
        });
        osoba(Anna, [](TDaneOsoby& o) {
            o.Zdjecia = {ZdjAnna};
            o.Odwolania = {OdwAnna};
            o.Miejsceur = QStringLiteral("Warszawa");
        });
        osoba(Piotr, [](TDaneOsoby& o) {
            o.IdMatkaCh = Maria;
            o.IdOjciecCh = Tomasz;
            o.SetRareText(TDaneOsoby::PoleMiejscowosc, Krakow);
        });
        osoba(Zofia, [](TDaneOsoby& o) { o.IdMatkaCh = Maria; });
        osoba(Maria);
        osoba(Tomasz);
        osoba(Ewa);
        osoba(Adam);
        osoba(Karol);
        for (int id : {Piotr, Zofia}) {
            TDaneOsoby* o = baza.FindOsoba(id);
            o->MatkaChOsoba = baza.FindOsoba(o->IdMatkaCh);
            o->OjciecChOsoba = baza.FindOsoba(o->IdOjciecCh);
        }

        zwiazek(JanAnna, Jan, Anna, [](TRodzina& z) {
            z.AddDziecko(dziecko(Piotr));
            z.AddDziecko(dziecko(Zofia, 1));
            z.Zdjecia = {ZdjJanAnna, ZdjJan}; // the picture of Jan has a second owner
            z.IdZdjecieDom = ZdjJanAnna;
            z.Zdarzenia = {ZdJanaAnny};
            z.Odwolania = {OdwJanAnna};
            z.SwMID = Tomasz;
            z.Ceremonia1.MiejsceCeremonii = Krakow;
        });
        zwiazek(PiotrEwa, Piotr, Ewa, [](TRodzina& z) { z.AddDziecko(dziecko(Adam)); });
        zwiazek(KarolSam, Karol, -1, [](TRodzina& z) {
            z.Zdjecia = {ZdjKarol};
            z.Zdarzenia = {ZdKarola};
            z.Odwolania = {OdwKarol};
        });
        for (const auto& o : baza.Osoby) {
            if (!o->Zwiazki.isEmpty()) {
                o->WspZwiazek = baza.FindZwiazek(o->Zwiazki.first());
                o->WspOsoba = o->WspZwiazek->GetPartner(o->Id);
                o->WspUstalony = true;
            }
        }

        zdjecie(ZdjJan, 1, Jan);
        zdjecie(ZdjAnna, 1, Anna);
        zdjecie(ZdjJanAnna, 2, JanAnna);
        zdjecie(ZdjZdarzenia, 3, ZdJana);
        zdjecie(ZdjKarty, 4, Karta1);
        zdjecie(ZdjZrodla, 6, Zrodlo1);
        zdjecie(ZdjKarol, 2, KarolSam);
        zdjecie(ZdjZdarzeniaKarola, 3, ZdKarola);

        zdarzenie(ZdJana, TZdarzenie::DotyczyOsoba, Jan, QStringLiteral("Gdańsk"), {ZdjZdarzenia});
        zdarzenie(ZdJanaAnny, TZdarzenie::DotyczyZwiazek, JanAnna, QStringLiteral("Gdańsk"), {});
        zdarzenie(ZdHistorii, TZdarzenie::DotyczyHistoria, -1, QStringLiteral("Poznań"), {});
        zdarzenie(ZdKarola, TZdarzenie::DotyczyZwiazek, KarolSam, QString(), {ZdjZdarzeniaKarola});
        baza.Historia = {ZdHistorii};

        auto* z1 = new TZrodlo;
        z1->ID = Zrodlo1;
        z1->Zdjecia = {ZdjZrodla};
        z1->IdDomyslne = ZdjZrodla;
        z1->Odwolania = {OdwJan, OdwJanAnna};
        baza.AddZrodlo(z1);
        auto* z2 = new TZrodlo;
        z2->ID = Zrodlo2;
        z2->Odwolania = {OdwAnna, OdwKarol};
        baza.AddZrodlo(z2);
        odwolanie(OdwJan, TZrodloOdwolanie::TypOsoba, Jan, Zrodlo1);
        odwolanie(OdwJanAnna, TZrodloOdwolanie::TypZwiazek, JanAnna, Zrodlo1);
        odwolanie(OdwAnna, TZrodloOdwolanie::TypOsoba, Anna, Zrodlo2);
        odwolanie(OdwKarol, TZrodloOdwolanie::TypZwiazek, KarolSam, Zrodlo2);

        auto* k1 = new TKartaGrobu;
        k1->ID = Karta1;
        k1->Osoby = {Jan, Anna};
        k1->Zdjecia = {ZdjKarty};
        k1->IdDomyslne = ZdjKarty;
        baza.AddKartaGrobu(k1);
        auto* k2 = new TKartaGrobu;
        k2->ID = Karta2;
        k2->Osoby = {Jan};
        baza.AddKartaGrobu(k2);

        baza.RebuildMiejscaIndex();
        TMiejsce* krakow = baza.FindMiejsceByName(Krakow);
        krakow->Zdjecia = {ZdjMiejsca};
        krakow->IdZdjecieDom = ZdjMiejsca;
        zdjecie(ZdjMiejsca, 5, krakow->ID);

        auto* g1 = new ZG_Zdjecie;
        g1->ID = Grupowe1;
        for (int id : {Jan, Anna, Maria})
            g1->AddElement(marker(id));
        g1->LinkPersonIds = {Jan, Maria};
        baza.AddZdjecieGrupowe(g1);
        auto* g2 = new ZG_Zdjecie;
        g2->ID = Grupowe2;
        g2->AddElement(marker(Piotr));
        baza.AddZdjecieGrupowe(g2);

        auto* w1 = new TWidok;
        w1->ID = Widok1;
        w1->cIdOsoby = Jan;
        w1->Ukryte = QStringLiteral(",102,201,");
        baza.Widoki.Append(w1);
        auto* w2 = new TWidok;
        w2->ID = Widok2;
        w2->cIdOsoby = Piotr;
        baza.Widoki.Append(w2);

        for (const auto& [id, typ, dotyczy] : {std::tuple{ZadanieJan, KVTodoItem::DotyczyOsoba, int(Jan)},
                                               std::tuple{ZadanieJanAnna, KVTodoItem::DotyczyZwiazek, int(JanAnna)},
                                               std::tuple{ZadanieWolne, KVTodoItem::DotyczyNic, -1}}) {
            KVTodoItem t;
            t.ID = id;
            t.DotyczyTyp = typ;
            t.DotyczyID = dotyczy;
            AppendTodoItem(baza, t);
        }
        baza.Zakres = {Jan, Anna, Piotr};

        // The fixture is whole: nothing refers to a record that is not there.
        QSet<int> present;
        for (const Record& r : allRecords(baza))
            present.insert(r.id);
        visitIds(baza, [&present](const QString& where, int id) {
            ASSERT_TRUE(id < 0 || present.contains(id)) << where.toStdString() << " = " << id;
        });
        baza.SetModified(false);
        baza.ClearTreeDataChanged();
        baza.ZmianyMultimediow = false;
    }

    TMiejsce* krakow() const { return baza.FindMiejsceByName(Krakow); }
};

} // namespace

// The records that go with each kind of delete, deleted the way the program's
// commands delete them; afterwards nothing anywhere names them.
TEST_F(KVBazaDeleteTest, NothingRefersToWhatWasDeleted)
{
    struct Case
    {
        const char* name;
        std::function<void(KVBaza&)> remove;
        QList<int> gone; // 0 stands for the place "Kraków" (its id is given at build time)
    };
    const QList<Case> cases = {
        {"person",
         [](KVBaza& b) {
             b.DeleteOsobaZwiazki(Jan);
             b.DeleteOsoba(b.FindOsoba(Jan));
         },
         {Jan, ZdjJan, ZdJana, ZdjZdarzenia, OdwJan}},
        {"person whose union is left without spouses",
         [](KVBaza& b) {
             b.DeleteOsobaZwiazki(Karol);
             b.DeleteOsoba(b.FindOsoba(Karol));
         },
         {Karol, KarolSam, ZdjKarol, ZdKarola, ZdjZdarzeniaKarola, OdwKarol}},
        {"godmother", [](KVBaza& b) { b.DeleteOsoba(b.FindOsoba(Maria)); }, {Maria}},
        {"godfather and witness", [](KVBaza& b) { b.DeleteOsoba(b.FindOsoba(Tomasz)); }, {Tomasz}},
        {"union",
         [](KVBaza& b) { b.DeleteZwiazek(b.FindZwiazek(JanAnna)); },
         {JanAnna, ZdjJanAnna, ZdjJan, ZdJanaAnny, OdwJanAnna}},
        {"multimedia item with two owners",
         [](KVBaza& b) {
             EXPECT_TRUE(b.DetachZdjecie(ZdjJan));
             b.DeleteZdjecie(b.FindZdjecie(ZdjJan));
         },
         {ZdjJan}},
        {"event of a person", [](KVBaza& b) { b.DeleteZdarzenie(b.FindZdarzenie(ZdJana)); }, {ZdJana, ZdjZdarzenia}},
        {"event of the family history",
         [](KVBaza& b) { b.DeleteZdarzenie(b.FindZdarzenie(ZdHistorii)); },
         {ZdHistorii}},
        {"source",
         [](KVBaza& b) {
             b.DeleteZrodloOdwolania(b.FindZrodlo(Zrodlo1));
             b.DeleteZrodloById(Zrodlo1);
         },
         {Zrodlo1, ZdjZrodla, OdwJan, OdwJanAnna}},
        {"citation", [](KVBaza& b) { b.DeleteOdwolanie(b.FindOdwolanie(OdwAnna)); }, {OdwAnna}},
        {"grave card", [](KVBaza& b) { b.DeleteKartaGrobuById(Karta1); }, {Karta1, ZdjKarty}},
        {"place", [](KVBaza& b) { b.DeleteMiejsce(b.FindMiejsceByName(Krakow)); }, {0, ZdjMiejsca}},
        {"group photo", [](KVBaza& b) { b.DeleteZdjecieGrupowe(b.FindZdjecieGrupowe(Grupowe1)); }, {Grupowe1}},
        {"tree view", [](KVBaza& b) { b.DeleteWidokById(Widok1); }, {Widok1}},
        {"to-do item", [](KVBaza& b) { EXPECT_TRUE(DeleteTodoItemAt(b, 2)); }, {ZadanieWolne}},
        {"several persons at once",
         [](KVBaza& b) {
             KVBaza::DeleteSet set;
             set.persons = {b.FindOsoba(Jan), b.FindOsoba(Anna), b.FindOsoba(Karol)};
             b.DeleteRecords(set);
         },
         {Jan, Anna, Karol, JanAnna, KarolSam, ZdjJan, ZdjAnna, ZdjJanAnna, ZdjKarol, ZdJana, ZdJanaAnny, ZdKarola,
          ZdjZdarzenia, ZdjZdarzeniaKarola, OdwJan, OdwJanAnna, OdwAnna, OdwKarol}},
        {"records of every kind at once",
         [](KVBaza& b) {
             KVBaza::DeleteSet set;
             set.persons = {b.FindOsoba(Maria)};
             set.unions = {b.FindZwiazek(PiotrEwa)};
             set.media = {b.FindZdjecie(ZdjAnna)};
             set.events = {b.FindZdarzenie(ZdHistorii)};
             set.sources = {b.FindZrodlo(Zrodlo2)};
             set.graveCards = {b.FindKartaGrobu(Karta2)};
             set.places = {b.FindMiejsceByName(Krakow)};
             set.views = {b.FindWidok(Widok2)};
             set.groupPhotos = {b.FindZdjecieGrupowe(Grupowe2)};
             b.DeleteRecords(set);
         },
         {Maria, PiotrEwa, ZdjAnna, ZdHistorii, Zrodlo2, OdwAnna, OdwKarol, Karta2, 0, ZdjMiejsca, Widok2, Grupowe2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        baza.Clear();
        buildFamily();
        const int krakowId = krakow()->ID;
        const QList<Record> before = allRecords(baza);

        c.remove(baza);

        QSet<int> stillThere;
        for (const Record& r : allRecords(baza))
            stillThere.insert(r.id);
        QSet<int> goneIds;
        QSet<const void*> goneAddresses;
        for (const Record& r : before) {
            if (!stillThere.contains(r.id)) {
                goneIds.insert(r.id);
                goneAddresses.insert(r.address);
            }
        }
        QSet<int> expected;
        for (int id : c.gone)
            expected.insert(id == 0 ? krakowId : id);
        EXPECT_EQ(goneIds, expected);
        const QStringList dangling = danglingReferences(baza, goneIds, goneAddresses);
        EXPECT_TRUE(dangling.isEmpty()) << dangling.join(QLatin1Char('\n')).toStdString();
    }
}

// The walk itself finds what a delete leaves behind: a source deleted alone
// keeps its citations, which still name it, and a cached link to a record
// that went is reported.
TEST_F(KVBazaDeleteTest, TheWalkFindsWhatIsLeft)
{
    buildFamily();
    TZrodlo* zrodlo = baza.FindZrodlo(Zrodlo1);
    const void* address = zrodlo;
    baza.DeleteZrodlo(zrodlo);
    EXPECT_EQ(
        danglingReferences(baza, {Zrodlo1}, {address}),
        (QStringList{QStringLiteral("odwolanie 511 IdZrodla = 501"), QStringLiteral("odwolanie 512 IdZrodla = 501")}));
    TDaneOsoby* anna = baza.FindOsoba(Anna);
    EXPECT_EQ(danglingReferences(baza, {}, {anna}),
              (QStringList{QStringLiteral("osoba 101 WspOsoba -> freed record"),
                           QStringLiteral("zwiazek 201 ZonaOsoba -> freed record"),
                           QStringLiteral("baza MapaOsob -> freed record")}));
}

// What stays of the records around a delete: links cleared, the rest kept.
TEST_F(KVBazaDeleteTest, PersonDeleteClearsLinksAndKeepsTheRest)
{
    buildFamily();
    TDaneOsoby* piotr = baza.FindOsoba(Piotr);
    TDaneOsoby* zofia = baza.FindOsoba(Zofia);
    TDaneOsoby* tomasz = baza.FindOsoba(Tomasz);
    baza.DeleteOsoba(baza.FindOsoba(Maria));
    for (const TDaneOsoby* o : {piotr, zofia}) {
        EXPECT_EQ(o->IdMatkaCh, -1) << o->Id;
        EXPECT_EQ(o->MatkaChOsoba, nullptr) << o->Id;
    }
    EXPECT_EQ(piotr->IdOjciecCh, Tomasz); // another godparent stays
    EXPECT_EQ(piotr->OjciecChOsoba, tomasz);
    const ZG_Zdjecie* g1 = baza.FindZdjecieGrupowe(Grupowe1);
    ASSERT_EQ(g1->GetElementCount(), 3); // the marker stays, without its person
    EXPECT_EQ(g1->GetElement(2)->IdOsoby, -1);
    EXPECT_EQ(g1->LinkPersonIds, IdList{Jan});

    // Jan is on two grave cards: both lose him. Anna, the other spouse, keeps
    // the union, whose husband's place is now empty.
    TDaneOsoby* anna = baza.FindOsoba(Anna);
    baza.DeleteOsobaZwiazki(Jan);
    baza.DeleteOsoba(baza.FindOsoba(Jan));
    EXPECT_EQ(baza.FindKartaGrobu(Karta1)->Osoby, IdList{Anna});
    EXPECT_TRUE(baza.FindKartaGrobu(Karta2)->Osoby.isEmpty());
    TRodzina* janAnna = baza.FindZwiazek(JanAnna);
    ASSERT_NE(janAnna, nullptr);
    EXPECT_EQ(janAnna->Maz, -1);
    EXPECT_EQ(janAnna->MazOsoba, nullptr);
    EXPECT_EQ(janAnna->ZonaOsoba, anna);
    EXPECT_EQ(janAnna->GetDzieckoCount(), 2);
    EXPECT_EQ(janAnna->Zdjecia, IdList{ZdjJanAnna}); // the shared picture went with Jan
    EXPECT_EQ(janAnna->IdZdjecieDom, ZdjJanAnna);
    EXPECT_EQ(anna->Zwiazki, IdList{JanAnna});
    EXPECT_FALSE(anna->WspUstalony); // the spouse texts are looked up again
    EXPECT_EQ(baza.FindWidok(Widok1)->cIdOsoby, -1);
    EXPECT_EQ(baza.FindWidok(Widok1)->Ukryte, QStringLiteral(",102,201,"));
    const KVTodoItem* zadanie = baza.Zadania.At(0);
    EXPECT_EQ(zadanie->DotyczyTyp, KVTodoItem::DotyczyNic); // the task stays
    EXPECT_EQ(zadanie->DotyczyID, -1);
    EXPECT_EQ(krakow()->GetReferenceCount(-1), 2); // Piotr's town and the wedding
}

TEST_F(KVBazaDeleteTest, TakingAPersonOutOfItsUnions)
{
    // Karol is the husband of three unions in a row, two of them without a
    // wife: both of those go, the one that moved into the freed place is
    // examined too, and the one with a wife stays.
    osoba(1);
    osoba(2);
    osoba(3);
    zwiazek(10, 1, -1, [](TRodzina& z) { z.Zdjecia = {100}; });
    zwiazek(11, 1, -1);
    zwiazek(12, 1, 2);
    zwiazek(13, 2, -1, [](TRodzina& z) { z.AddDziecko(dziecko(1, 1)); });
    zwiazek(14, -1, -1, [](TRodzina& z) { z.AddDziecko(dziecko(1)); }); // neither spouse, before too
    auto* m = new TZdjecie;
    m->ID = 100;
    baza.AddZdjecie(m);
    baza.FindZwiazek(13)->DzieciTekst = QStringLiteral("Jan");
    baza.SetModified(false);

    baza.DeleteOsobaZwiazki(1);

    QList<int> left;
    for (const auto& z : baza.Zwiazki)
        left.append(z->ID);
    EXPECT_EQ(left, (QList<int>{12, 13, 14}));
    EXPECT_EQ(baza.FindZdjecie(100), nullptr);
    EXPECT_EQ(baza.FindZwiazek(10), nullptr);
    TRodzina* z12 = baza.FindZwiazek(12);
    EXPECT_EQ(z12->Maz, -1);
    EXPECT_EQ(z12->Zona, 2);
    for (int id : {13, 14}) {
        EXPECT_EQ(baza.FindZwiazek(id)->GetDzieckoCount(), 0) << id; // adopted or not
        EXPECT_TRUE(baza.FindZwiazek(id)->DzieciTekst.isEmpty()) << id;
    }
    EXPECT_TRUE(baza.FindOsoba(1)->Zwiazki.isEmpty());
    EXPECT_EQ(baza.FindOsoba(2)->Zwiazki, (IdList{12, 13}));
    EXPECT_TRUE(baza.IsModified()); // unions were deleted
    EXPECT_TRUE(baza.IsTreeDataChanged());

    // Nobody is taken out for the id -1, whatever unions lack a spouse.
    baza.SetModified(false);
    baza.DeleteOsobaZwiazki(-1);
    EXPECT_EQ(baza.GetZwiazekCount(false), 3);
    EXPECT_FALSE(baza.IsModified());
}

TEST_F(KVBazaDeleteTest, DeletingManyAtOnceEqualsDeletingOneByOne)
{
    const QList<int> ids = {Karol, Jan, Zofia, Anna, Maria};
    buildFamily();
    for (int id : ids) {
        baza.DeleteOsobaZwiazki(id);
        baza.DeleteOsoba(baza.FindOsoba(id));
    }
    const QStringList oneByOne = dump(baza);

    baza.Clear();
    buildFamily();
    KVBaza::DeleteSet set;
    for (int id : ids)
        set.persons.append(baza.FindOsoba(id));
    set.persons.append(baza.FindOsoba(Jan)); // named twice, deleted once
    set.persons.append(nullptr);
    baza.DeleteRecords(set);
    EXPECT_EQ(dump(baza), oneByOne);
}

// The tail taken in one removal, as the batch delete takes what goes: the
// records in list order, the rest untouched, the list's change counts moved on
// as by one removal per record.
TEST(OwnedListTail, TakeTailHandsBackTheTailInOrder)
{
    OwnedList<TZdjecie> list;
    for (int id = 1; id <= 5; ++id) {
        auto z = std::make_unique<TZdjecie>();
        z->ID = id;
        list.Append(std::move(z));
    }
    const auto ids = [](const auto& records) {
        QList<int> out;
        for (const auto& r : records)
            out.append(r->ID);
        return out;
    };
    const unsigned long long changes = list.Changes();
    const unsigned long long removals = list.Removals();
    EXPECT_TRUE(list.TakeTail(5).empty()); // past the end, and below
    EXPECT_TRUE(list.TakeTail(-1).empty());
    EXPECT_EQ(list.Changes(), changes);
    EXPECT_EQ(list.Removals(), removals);

    const auto tail = list.TakeTail(2);
    EXPECT_EQ(ids(tail), (QList<int>{3, 4, 5}));
    EXPECT_EQ(ids(list), (QList<int>{1, 2}));
    EXPECT_EQ(list.Changes(), changes + 3);
    EXPECT_NE(list.Removals(), removals);
    EXPECT_EQ(ids(list.TakeTail(0)), (QList<int>{1, 2}));
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(KVBazaDeleteTest, LinksAndDetaching)
{
    buildFamily();
    TDaneOsoby* jan = baza.FindOsoba(Jan);
    TRodzina* janAnna = baza.FindZwiazek(JanAnna);

    // Only the first record listing an item loses it, every occurrence.
    jan->Zdjecia = {ZdjJan, ZdjAnna, ZdjJan};
    jan->LiczbaMultimediow = 5;
    EXPECT_TRUE(baza.DetachZdjecie(ZdjJan));
    EXPECT_EQ(jan->Zdjecia, IdList{ZdjAnna});
    EXPECT_EQ(jan->LiczbaMultimediow, -1);
    EXPECT_EQ(janAnna->Zdjecia, (IdList{ZdjJanAnna, ZdjJan}));
    EXPECT_FALSE(baza.DetachZdjecie(12345));
    baza.FindOsoba(Anna)->LiczbaMultimediow = 3;
    EXPECT_TRUE(baza.DetachZdjecie(ZdjKarty)); // a grave card's: its persons count again
    EXPECT_EQ(baza.FindOsoba(Anna)->LiczbaMultimediow, -1);
    EXPECT_FALSE(baza.IsModified());

    // A source deleted alone leaves its citations where they are.
    baza.DeleteZrodlo(baza.FindZrodlo(Zrodlo1));
    EXPECT_NE(baza.FindOdwolanie(OdwJan), nullptr);
    EXPECT_EQ(jan->Odwolania, IdList{OdwJan});
    EXPECT_EQ(baza.FindZdjecie(ZdjZrodla), nullptr);

    TZrodloOdwolanie* odw = baza.FindOdwolanie(OdwAnna);
    baza.DetachOdwolanieFromObject(odw);
    EXPECT_TRUE(baza.FindOsoba(Anna)->Odwolania.isEmpty());
    baza.SetModified(false);
    baza.AttachOdwolanieToZrodlo(OdwAnna, Zrodlo2);
    EXPECT_EQ(baza.FindZrodlo(Zrodlo2)->Odwolania, (IdList{OdwAnna, OdwKarol, OdwAnna}));
    EXPECT_TRUE(baza.IsModified());
    baza.SetModified(false);
    baza.AttachOdwolanieToZrodlo(OdwAnna, 99);
    EXPECT_FALSE(baza.IsModified());
    baza.DetachOdwolanieFromZrodlo(OdwAnna, Zrodlo2);
    EXPECT_EQ(baza.FindZrodlo(Zrodlo2)->Odwolania, IdList{OdwKarol});
    odw->TypObiektu = 2;
    odw->IdObiektu = KarolSam;
    baza.DetachOdwolanieFromObject(odw); // a union's list
    EXPECT_EQ(baza.FindZwiazek(KarolSam)->Odwolania, IdList{OdwKarol});
    EXPECT_FALSE(baza.IsModified());

    // Swapping group photos.
    ZG_Zdjecie* g1 = baza.FindZdjecieGrupowe(Grupowe1);
    ZG_Zdjecie* g2 = baza.FindZdjecieGrupowe(Grupowe2);
    ZG_Zdjecie obce;
    baza.ExchangeZdjeciaGrupowe(g1, &obce);
    baza.ExchangeZdjeciaGrupowe(nullptr, g2);
    EXPECT_EQ(baza.GetZdjecieGrupoweItem(0, false), g1);
    EXPECT_FALSE(baza.IsModified());
    baza.ExchangeZdjeciaGrupowe(g1, g2);
    EXPECT_EQ(baza.GetZdjecieGrupoweItem(0, false), g2);
    EXPECT_EQ(baza.GetZdjecieGrupoweItem(1, false), g1);
    EXPECT_TRUE(baza.IsModified());
}

// The change flags each delete sets.
TEST_F(KVBazaDeleteTest, ChangeFlags)
{
    struct Case
    {
        const char* name;
        std::function<void(KVBaza&)> run;
        bool modified;
        bool treeChanged;
        bool mediaChanged;
    };
    const QList<Case> cases = {
        {"person", [](KVBaza& b) { b.DeleteOsoba(b.FindOsoba(Maria)); }, true, true, false},
        {"person, silently", [](KVBaza& b) { b.DeleteOsoba(b.FindOsoba(Maria), true); }, false, true, false},
        // its multimedia items go too, and their deletes mark
        {"person with a picture, silently", [](KVBaza& b) { b.DeleteOsoba(b.FindOsoba(Anna), true); }, true, true,
         true},
        {"union", [](KVBaza& b) { b.DeleteZwiazek(b.FindZwiazek(PiotrEwa)); }, true, true, false},
        {"taking out of unions, none left empty", [](KVBaza& b) { b.DeleteOsobaZwiazki(Piotr); }, false, true, false},
        {"multimedia item", [](KVBaza& b) { b.DeleteZdjecie(b.FindZdjecie(ZdjAnna)); }, true, false, true},
        {"view", [](KVBaza& b) { b.DeleteWidok(b.FindWidok(Widok2)); }, true, false, false},
        {"group photo", [](KVBaza& b) { b.DeleteZdjecieGrupowe(b.FindZdjecieGrupowe(Grupowe2)); }, true, false, false},
        {"unknown id", [](KVBaza& b) { b.DeleteKartaGrobuById(12345); }, false, false, false},
        {"null record", [](KVBaza& b) { b.DeleteZrodlo(nullptr); }, false, false, false},
        {"citations of no source", [](KVBaza& b) { b.DeleteZrodloOdwolania(nullptr); }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        baza.Clear();
        buildFamily();
        c.run(baza);
        EXPECT_EQ(baza.IsModified(), c.modified);
        EXPECT_EQ(baza.IsTreeDataChanged(), c.treeChanged);
        EXPECT_EQ(baza.ZmianyMultimediow, c.mediaChanged);
    }
}

TEST_F(KVBazaDeleteTest, MediaCountsOfPersonsAreCountedAgain)
{
    buildFamily();
    const auto counted = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            baza.FindOsoba(id)->LiczbaMultimediow = 7;
    };
    counted({Jan, Anna, Maria, Piotr});
    baza.DeleteZdjecieGrupowe(baza.FindZdjecieGrupowe(Grupowe1));
    for (int id : {Jan, Anna, Maria})
        EXPECT_EQ(baza.FindOsoba(id)->LiczbaMultimediow, -1) << id;
    EXPECT_EQ(baza.FindOsoba(Piotr)->LiczbaMultimediow, 7);

    counted({Jan, Anna});
    baza.DeleteKartaGrobu(baza.FindKartaGrobu(Karta1));
    EXPECT_EQ(baza.FindOsoba(Jan)->LiczbaMultimediow, -1);
    EXPECT_EQ(baza.FindOsoba(Anna)->LiczbaMultimediow, -1);

    counted({Anna});
    baza.DeleteZdjecie(baza.FindZdjecie(ZdjAnna));
    EXPECT_EQ(baza.FindOsoba(Anna)->LiczbaMultimediow, -1);
    EXPECT_TRUE(baza.FindOsoba(Anna)->Zdjecia.isEmpty());
}

TEST_F(KVBazaDeleteTest, IdMapsAndRecordsNeverAdded)
{
    // Two persons share an id: the first is the one found. Deleting the
    // second leaves the first findable; deleting the first leaves nobody
    // under the id, though the second is still in the list.
    TDaneOsoby* first = osoba(5);
    TDaneOsoby* second = osoba(5);
    TDaneOsoby* third = osoba(5);
    baza.DeleteOsoba(second);
    EXPECT_EQ(baza.FindOsoba(5), first);
    baza.DeleteOsoba(first);
    EXPECT_EQ(baza.FindOsoba(5), nullptr);
    EXPECT_EQ(baza.GetOsobaItem(0, false), third);

    // A person added without an id has no map entry and is found by nobody.
    TDaneOsoby* bezId = osoba(-1);
    EXPECT_EQ(baza.MapaOsob.count(-1), 0u);
    baza.DeleteOsoba(bezId);
    EXPECT_EQ(baza.GetOsobaCount(false), 1);

    // An editor throws away a person it made and never added: the person and
    // its multimedia go, the database's records stay.
    TDaneOsoby* stay = osoba(6);
    auto* nowa = new TDaneOsoby;
    nowa->Id = 6; // (the same id as a person of the list)
    nowa->Zdjecia = {60};
    auto* m = new TZdjecie;
    m->ID = 60;
    baza.AddZdjecie(m);
    baza.DeleteOsoba(nowa, true);
    EXPECT_EQ(baza.FindOsoba(6), stay);
    EXPECT_EQ(baza.FindZdjecie(60), nullptr);
    EXPECT_EQ(baza.GetOsobaCount(false), 2);

    // A person whose id changed after it was added still leaves the map.
    stay->Id = 7;
    baza.DeleteOsoba(stay);
    EXPECT_TRUE(baza.MapaOsob.find(6) == baza.MapaOsob.end());
}

TEST_F(KVBazaDeleteTest, PlaceIndexAndNeighboursThroughTheDatabase)
{
    // A place filled by an editor gets the next id; one read from a file keeps its own.
    auto* nowe = new TMiejsce;
    nowe->Nazwa = QStringLiteral("Lublin");
    auto* zPliku = new TMiejsce;
    zPliku->ID = 77;
    baza.RegisterMiejsce(nowe, QString(), 0, -1, -1);
    baza.RegisterMiejsce(zPliku, QString(), 0, -1, -1);
    EXPECT_EQ(nowe->ID, 10001);
    EXPECT_EQ(zPliku->ID, 77);
    EXPECT_FALSE(baza.IsModified());

    TDaneOsoby* o = osoba(1, [](TDaneOsoby& p) { p.Miejsceur = QStringLiteral("Lublin"); });
    baza.RegisterMiejscaOsoby(*o);
    EXPECT_EQ(nowe->GetReferenceCount(1), 1);
    baza.RenameMiejsce(QStringLiteral("Lublin"), QStringLiteral("Zamość"));
    EXPECT_EQ(o->Miejsceur, QStringLiteral("Zamość"));
    baza.RebuildMiejscaIndex();
    EXPECT_EQ(nowe->GetReferenceCount(-1), 0);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Zamość"))->GetReferenceCount(1), 1);

    for (int id : {1, 2, 3}) {
        auto* z = new TZrodlo;
        z->ID = id;
        z->Widoczne = id != 2;
        baza.AddZrodlo(z);
    }
    EXPECT_EQ(baza.FindPrevVisibleZrodlo(baza.FindZrodlo(3)), 1);
    EXPECT_EQ(baza.FindPrevVisibleZrodlo(baza.FindZrodlo(1)), -1);
    EXPECT_EQ(baza.FindPrevVisibleKartaGrobu(nullptr), -1);
    EXPECT_EQ(baza.FindPrevVisibleZdjecieGrupowe(nullptr), -1);
}

TEST_F(KVBazaDeleteTest, AddingRecords)
{
    // In sort order when the list is sorted by the surname; appended while
    // sorting is off. Either way the person enters the id map and marks.
    baza.SortSettingsOsoby.Set(2, 0, -1, 0, -1, 0);
    for (const auto& [id, nazwisko] : {std::pair{1, "Nowak"}, std::pair{2, "Adamski"}, std::pair{3, "Zieliński"}})
        osoba(id, [n = nazwisko](TDaneOsoby& o) { o.Nazwisko = QString::fromUtf8(n); });
    baza.SetModified(false);
    baza.ClearTreeDataChanged();
    auto* p = new TDaneOsoby;
    p->Id = 4;
    p->Nazwisko = QStringLiteral("Kowalski");
    baza.AddOsobaSorted(p);
    QStringList order;
    for (const auto& o : baza.Osoby)
        order.append(o->Nazwisko);
    EXPECT_EQ(order, (QStringList{QStringLiteral("Adamski"), QStringLiteral("Kowalski"), QStringLiteral("Nowak"),
                                  QStringLiteral("Zieliński")}));
    EXPECT_EQ(baza.FindOsoba(4), p);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(baza.IsTreeDataChanged());

    baza.SortSettingsOsoby.Aktywne = false;
    auto* q = new TDaneOsoby;
    q->Id = 5;
    q->Nazwisko = QStringLiteral("Bednarek");
    baza.AddOsobaSorted(q);
    EXPECT_EQ(baza.GetOsobaItem(4, false), q);

    // The other kinds are appended and mark the database modified, not the tree.
    baza.SetModified(false);
    baza.ClearTreeDataChanged();
    baza.AddZdjecie(new TZdjecie);
    baza.AddZdarzenie(new TZdarzenie);
    baza.AddZrodlo(new TZrodlo);
    baza.AddOdwolanie(new TZrodloOdwolanie);
    baza.AddKartaGrobu(new TKartaGrobu);
    baza.AddZdjecieGrupowe(new ZG_Zdjecie);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_FALSE(baza.IsTreeDataChanged());
}
