/*
 * Fills a KVBaza with a made-up family from a fixed random seed and hands it out as one of two
 * databases that last as long as the process. Generator makes one kind of record after another,
 * and later kinds refer to earlier ones by id: citations to sources, unions to persons. Ids are a
 * fixed start plus a loop index or a counter, so a random number kept within a count gives the id
 * of an existing record. SharedDatabase and GeneratedProgramDatabase each generate on their first
 * call only and point gBaza at the result.
 */
#pragma once

// The generated family database the benchmarks share: 100,000 persons and
// 40,000 unions with events, multimedia, sources and citations, 1,000 places,
// 200 tree views, 100 group photos with their markers and 2,000 grave cards.
// BenchFamilyFile.h writes it as a family file.

#include <QString>
#include <QStringList>

#include <random>

#include "BenchNames.h"
#include "datafile/TDM.h"
#include "model/KVBaza.h"
#include "model/TKartaGrobu.h"
#include "model/TWidok.h"

namespace orma::bench {

constexpr int OsobyCount = 100000;
constexpr int ZwiazkiCount = 40000;
constexpr int ZrodlaCount = 500;
constexpr int MiejscaCount = 1000;
constexpr int WidokiCount = 200;
constexpr int ZdjeciaGrupoweCount = 100;
constexpr int KartyGrobowCount = 2000;

// Ids: persons 1.., unions 200001.., events 300001.., media 400001..,
// sources 500001.., citations 600001.., places 650001.., tree views
// 660001.., group photos 670001...
//
// One random sequence runs through the whole family in a fixed order of
// record kinds, so every benchmark sees the same database.
class Generator
{
public:
    explicit Generator(KVBaza& baza)
        : m_baza(baza)
    {
    }

    void Run()
    {
        // Sources come first because addCitation looks them up while persons and unions are made;
        // persons come before unions because unions() finds both spouses. Moving a step also
        // shifts the random numbers of the steps after it, which changes the database.
        sources();
        persons();
        unions();
        // Events of the family as a whole: they have -1 for both the kind and the id of an owner,
        // and are listed in Historia instead of on a person or union.
        for (int i = 0; i < 200; ++i)
            m_baza.Historia.append(addEvent(-1, -1, QStringLiteral("Wydarzenie rodzinne %1").arg(i)));
        places();
        views();
        groupPhotos();
        graveCards();
        m_baza.ID = 700000;
        m_baza.Nazwa = QStringLiteral("Rodzina testowa");
        m_baza.GUID = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    }

private:
    // Stores the event and returns its id for the caller to append to the owner's list, so the
    // link can be followed from both ends. dotyczy is 1 for a person and 2 for a union.
    int addEvent(int dotyczy, int owner, const QString& nazwa)
    {
        auto* e = new TZdarzenie;
        e->ID = m_nextEvent++;
        e->Nazwa = nazwa;
        e->Dotyczy = dotyczy;
        e->IDDotyczy = owner;
        e->Data.FromStoredText(storedDate(m_rng, 1850, 2020));
        // The remainder picks one of the names places() enters later: event 300001 gets number 1,
        // event 301000 gets number 0.
        e->Miejsce = QStringLiteral("Miejscowość %1").arg(e->ID % MiejscaCount);
        m_baza.AddZdarzenie(e);
        return e->ID;
    }
    int addMedia(const QString& folder)
    {
        auto* z = new TZdjecie;
        z->ID = m_nextMedia++;
        // The record's id is part of the name, so no two media share a path. Only the path is
        // stored; no picture is made here.
        z->Plik = QStringLiteral("/home/jan/Genealogia/%1/skan_%2.jpg").arg(folder).arg(z->ID);
        z->Nazwa = QStringLiteral("Skan %1").arg(z->ID);
        z->Typ = m_percent(m_rng) < 90 ? TZdjecie::TypZdjecie : TZdjecie::TypDokument;
        z->Prywatne = 10;
        m_baza.AddZdjecie(z);
        return z->ID;
    }
    int addCitation(int owner, int typ)
    {
        auto* c = new TZrodloOdwolanie;
        c->ID = m_nextCitation++;
        c->IdObiektu = owner;
        c->TypObiektu = typ;
        // The remainder is 0 to 499, so the id is one of 500001 to 500500.
        c->IdZrodla = 500001 + static_cast<int>(m_rng() % ZrodlaCount);
        c->Strona = QStringLiteral("k. %1").arg(m_rng() % 300);
        c->NumerAktu = QStringLiteral("%1/%2").arg(m_rng() % 200).arg(1850 + m_rng() % 150);
        c->Typ = QStringLiteral("Akt urodzenia");
        c->WpisTekst = QStringLiteral("Działo się we wsi, dnia ... stawił się ...");
        m_baza.AddOdwolanie(c);
        // The source is found by position, not by id: 500123 is at position 122. This holds only
        // when sources() has filled an empty list in id order.
        m_baza.Zrodla.At(c->IdZrodla - 500001)->Odwolania.append(c->ID);
        return c->ID;
    }

    void sources()
    {
        for (int i = 0; i < ZrodlaCount; ++i) {
            auto* z = new TZrodlo;
            z->ID = 500001 + i;
            z->Nazwa = QStringLiteral("Księgi metrykalne parafii %1").arg(i);
            z->Autor = QStringLiteral("Parafia rzymskokatolicka");
            z->Numer = QStringLiteral("sygn. %1").arg(1000 + i);
            m_baza.AddZrodlo(z);
        }
    }
    void persons()
    {
        for (int i = 0; i < OsobyCount; ++i) {
            auto* o = new TDaneOsoby;
            o->Id = i + 1;
            // Men get the odd ids and women the even ones; unions() relies on this to pick a
            // husband and a wife.
            const bool mezczyzna = (i % 2) == 0;
            o->Plec = mezczyzna ? 1 : 0;
            // Names follow from the index and take nothing from the random sequence. For i = 20,
            // person 21 is a man called Józef (20 % 6 = 2) Stanisław (20 / 6 = 3) Wiśniewski (20 /
            // 7 = 2).
            o->ImiePierwsze = (mezczyzna ? kImionaM : kImionaK).at(i % 6);
            o->ImieDrugie = (mezczyzna ? kImionaM : kImionaK).at((i / 6) % 6);
            o->Nazwisko = kNazwiska.at((i / 7) % kNazwiska.size());
            if (!mezczyzna)
                o->Rodowe = kNazwiska.at((i / 11) % kNazwiska.size());
            o->Dataur.FromStoredText(storedDate(m_rng, 1800, 2020));
            o->Miejsceur = QStringLiteral("Miejscowość %1").arg(i % MiejscaCount);
            // How many random numbers a person uses depends on draws like this one, so a draw
            // added or removed here changes the records that follow.
            if (m_percent(m_rng) < 60) {
                o->Zmarla = true;
                o->Datazg.FromStoredText(storedDate(m_rng, 1850, 2023));
                o->Miejscezg = QStringLiteral("Miejscowość %1").arg((i * 7) % MiejscaCount);
            }
            o->Zawodwykonywany = m_percent(m_rng) < 30 ? QStringLiteral("rolnik") : QString();
            o->Notatki = m_percent(m_rng) < 20 ? QStringLiteral("Notatka o osobie numer %1.").arg(i) : QString();
            o->Datawstawienia = 44000 + i % 1000;
            o->Dataaktualizacji = 45000 + i % 1000;
            o->Zdarzenia.append(addEvent(1, o->Id, QStringLiteral("Bierzmowanie")));
            if (m_percent(m_rng) < 20) {
                o->Zdjecia.append(addMedia(QStringLiteral("osoby")));
                o->IdZdjecieDomyslne = o->Zdjecia.first();
            }
            if (m_percent(m_rng) < 50)
                o->Odwolania.append(addCitation(o->Id, 1));
            if (m_percent(m_rng) < 5)
                o->Komentarze.Add(QStringLiteral("Uwaga"), QStringLiteral("Do sprawdzenia w archiwum."));
            m_baza.AddOsoba(o);
        }
    }
    void unions()
    {
        // Draws 0 to 49999, so the husband's id is odd, from 1 to 99999, and the wife's even, from
        // 2 to 100000. Draws can repeat: one person may be in several unions and another in none.
        std::uniform_int_distribution<int> pick(0, OsobyCount / 2 - 1);
        for (int i = 0; i < ZwiazkiCount; ++i) {
            auto* r = new TRodzina;
            r->ID = 200001 + i;
            r->Maz = 1 + 2 * pick(m_rng);
            r->Zona = 2 + 2 * pick(m_rng);
            r->Ceremonia1.NazwaCeremonii = QStringLiteral("Ślub cywilny");
            r->Ceremonia1.DataCeremonii.FromStoredText(storedDate(m_rng, 1850, 2020));
            r->Ceremonia1.MiejsceCeremonii = QStringLiteral("Miejscowość %1").arg(i % MiejscaCount);
            // n is drawn once, in the loop's initializer, and gives 0 to 3 children.
            for (int k = 0, n = static_cast<int>(m_rng() % 4); k < n; ++k) {
                auto* d = new TDziecko;
                d->IdOsoby = 1 + static_cast<int>(m_rng() % OsobyCount);
                d->Pozycja = k + 1;
                r->Dzieci.emplace_back(d);
            }
            r->Zdarzenia.append(addEvent(2, r->ID, QStringLiteral("Rocznica")));
            if (m_percent(m_rng) < 20)
                r->Zdjecia.append(addMedia(QStringLiteral("zwiazki")));
            if (m_percent(m_rng) < 50)
                r->Odwolania.append(addCitation(r->ID, 2));
            m_baza.AddZwiazek(r);
            r->ResolveSpouses(&m_baza);
            // Both spouses get the union's id, the way back from person to union. The results are
            // used without a null check because persons() has already made every id the draws can
            // give.
            m_baza.FindOsoba(r->Maz)->Zwiazki.append(r->ID);
            m_baza.FindOsoba(r->Zona)->Zwiazki.append(r->ID);
        }
    }
    void places()
    {
        // The place dictionary: the places the records name, with addresses and
        // coordinates; every tenth with a picture.
        const QStringList wojewodztwa = {QStringLiteral("małopolskie"), QStringLiteral("podkarpackie"),
                                         QStringLiteral("lubelskie"), QStringLiteral("mazowieckie")};
        for (int i = 0; i < MiejscaCount; ++i) {
            auto* m = new TMiejsce;
            m->ID = 650001 + i;
            // Must be spelled as in persons(), unions() and addEvent, or the records name places
            // the dictionary lacks.
            m->Nazwa = QStringLiteral("Miejscowość %1").arg(i);
            m->Miejscowosc = m->Nazwa;
            m->Parafia = QStringLiteral("Parafia św. Jana w %1").arg(m->Nazwa);
            m->Wojewodztwo = wojewodztwa.at(i % wojewodztwa.size());
            m->Panstwo = QStringLiteral("Polska");
            // The two remainders differ, so the points do not lie on one line: place 345 gets
            // 49.45000 (345 % 300 = 45) and 22.45000 (345 % 500 = 345).
            m->Szerokosc = QString::number(49.0 + (i % 300) / 100.0, 'f', 5);
            m->Dlugosc = QString::number(19.0 + (i % 500) / 100.0, 'f', 5);
            if (i % 10 == 0) {
                m->Zdjecia.append(addMedia(QStringLiteral("miejsca")));
                m->IdZdjecieDom = m->Zdjecia.first();
            }
            m_baza.Miejsca.Append(m);
        }
    }
    void views()
    {
        // Saved tree views, each of one person, with their parameters.
        for (int i = 0; i < WidokiCount; ++i) {
            auto* w = new TWidok;
            w->ID = 660001 + i;
            // Parameters are given as text under their numbers; 1 takes the title and 9 the id of
            // a person from 1 to 100000.
            w->SetParametrFromText(1, QStringLiteral("Drzewo rodziny %1").arg(kNazwiska.at(i % kNazwiska.size())));
            w->SetParametrFromText(9, QString::number(1 + static_cast<int>(m_rng() % OsobyCount)));
            w->SetParametrFromText(6, QString::number(50 + i % 100));
            w->SetParametrFromText(14, QString::number(1 + i % 3));
            m_baza.Widoki.Append(w);
        }
    }
    void groupPhotos()
    {
        // Group photos of about a dozen marked persons each.
        for (int i = 0; i < ZdjeciaGrupoweCount; ++i) {
            auto* z = new ZG_Zdjecie;
            z->ID = 670001 + i;
            z->Nazwa = QStringLiteral("Zdjęcie grupowe %1").arg(i);
            z->Kategoria = i % 2 ? QStringLiteral("Wesele") : QStringLiteral("Zjazd rodzinny");
            z->Rodzina = kNazwiska.at(i % kNazwiska.size());
            z->Plik = QStringLiteral("/home/jan/Genealogia/grupowe/zdjecie_%1.jpg").arg(i);
            z->Prywatne = 10;
            z->Szerokosc = 2400;
            z->Wysokosc = 1600;
            z->Data.FromStoredText(storedDate(m_rng, 1900, 2020));
            for (int k = 0, n = 6 + static_cast<int>(m_rng() % 12); k < n; ++k) {
                const int idOsoby = 1 + static_cast<int>(m_rng() % OsobyCount);
                // Markers stand in rows of twelve. With at most 17 of them there are two rows: k =
                // 11 is at 2080, 300 and k = 12 starts the second row at 100, 700, within the 2400
                // by 1600 set above.
                z->AddElement(ZG_Element::Make(QStringLiteral("Osoba %1").arg(k + 1), QString(), idOsoby,
                                               100 + 180 * (k % 12), 300 + 400 * (k / 12), 120, 150, ZG_Element::DoGory,
                                               2));
            }
            // Runs after the loop, when the photo has its full set of markers.
            renumberMarkers(*z);
            m_baza.ZdjeciaGrupowe.Append(z);
        }
    }
    void graveCards()
    {
        // Grave cards of the families, each naming one to three persons.
        for (int i = 0; i < KartyGrobowCount; ++i) {
            auto* k = new TKartaGrobu;
            k->ID = 680001 + i;
            const QString& nazwisko = kNazwiska.at(i % kNazwiska.size());
            k->Nazwa = QStringLiteral("Grób rodziny %1").arg(nazwisko);
            k->Rodzina = nazwisko;
            k->CmNazwa = QStringLiteral("Cmentarz parafialny w Miejscowości %1").arg(i % MiejscaCount);
            k->CmKwatera = QStringLiteral("kw. %1, rz. %2").arg(1 + i % 40).arg(1 + i % 12);
            // One to three ids, drawn without regard to each other or to the surname on the card,
            // so an id can repeat.
            for (int n = 0, ile = 1 + static_cast<int>(m_rng() % 3); n < ile; ++n)
                k->Osoby.append(1 + static_cast<int>(m_rng() % OsobyCount));
            m_baza.AddKartaGrobu(k);
        }
    }

    KVBaza& m_baza;
    // The fixed seed makes the sequence repeatable. The engine's numbers are set by the C++
    // standard, but the distributions' results may differ between standard libraries.
    std::mt19937 m_rng{4242};
    std::uniform_int_distribution<int> m_percent{0, 99};
    // Counters instead of loop indexes, because more than one step of Run takes events, media and
    // citations.
    int m_nextEvent = 300001;
    int m_nextMedia = 400001;
    int m_nextCitation = 600001;
};

// The database has to be empty: a second run on it would give out the same ids again, and
// addCitation counts source positions from the start of the list.
inline void generate(KVBaza& baza)
{
    Generator(baza).Run();
}

// How many records of the list have the flag set (those a search left shown).
template <class List, class Flag>
int CountVisible(const List& list, Flag flag)
{
    int n = 0;
    // The list holds pointers and flag is a pointer to a data member, so each record is
    // dereferenced first; a null entry is not allowed.
    for (const auto& r : list)
        n += ((*r).*flag) ? 1 : 0;
    return n;
}

// The generated database of the process, made at the first call and kept to
// the end; it is the program's database (gBaza) whenever it is asked for.
inline KVBaza& SharedDatabase()
{
    // Never deleted, so no destructor of this large database runs at exit.
    static KVBaza* baza = [] {
        auto* b = new KVBaza;
        // Set before generating, so code that reads gBaza while the records are made finds the
        // database being filled.
        gBaza = b;
        generate(*b);
        return b;
    }();
    // Repeated on each call, since other benchmark helpers point gBaza at databases of their own.
    gBaza = baza;
    return *baza;
}

// The program's own database, the one its windows show, filled with the
// generated family at the first call and kept to the end; the program's
// database (gBaza) from then on.
inline KVBaza& GeneratedProgramDatabase()
{
    // A different object from the one SharedDatabase makes: a process that calls both generates
    // the family twice and holds two copies.
    static KVBaza* baza = [] {
        KVBaza& b = ProgramDatabase();
        generate(b);
        gBaza = &b;
        return &b;
    }();
    return *baza;
}

} // namespace orma::bench
