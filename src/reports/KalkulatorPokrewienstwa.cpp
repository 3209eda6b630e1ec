#include "reports/KalkulatorPokrewienstwa.h"

#include <QScopeGuard>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/WidokOperacje.h"
#include "datafile/FamilyLinks.h"
#include "datafile/RaportWydruk.h"
#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "reports/RaportyDanych.h"
#include "reports/LiniaPotomkow.h"
#include "reports/PrzebiegRaportu.h"
#include "reports/ReportCanvas.h"

EtykietyOsoby EtykietyKalkulatora(TDaneOsoby& osoba, const ReportCanvas& canvas)
{
    // The calculator names persons in its own format; the canvas's options stay as they are.
    KV_OpisOsoby opis = OpisOsobyRaportu;
    opis.InitByType(1);
    const FiltrDanych& p = canvas.ProfilWyswietlania;
    EtykietyOsoby e;
    e.imie = osoba.GetDisplayName(opis);
    e.urodzenie = osoba.GetUrodzenieText(p.DataUrZyjacych, p.DataUrZmarlych, p.PokazMiejsceUr != 0, true,
                                         QStringLiteral("*"), QStringLiteral(" "));
    e.zgon = osoba.GetZgonText(p.DataZgonu, p.PokazMiejsceZg != 0, p.PokazMiejscePoch != 0, true, QStringLiteral("+"),
                               QStringLiteral(" "));
    return e;
}

QString kinshipName(bool ascending, int generations, int sex)
{
    const int base = ascending ? (sex != 0 ? 577 : 573) : (sex != 0 ? 583 : 580);
    switch (generations) {
    case 0:
        return QString();
    case 1:
        return GetTekst(base);
    case 2:
        return GetTekst(base + 1);
    case 3:
        return GetTekst(base + 2);
    default:
        return GetTekst(576) + QLatin1Char('(') + QString::number(generations - 2) + QLatin1Char(')') +
               GetTekst(base + 1);
    }
}

QString LiniaWyniku(const QString& tekst)
{
    // Runs of blanks (a name without a surname ends with one) shrink to one
    // blank; removing them outright would glue the name to the next word.
    QString s = tekst;
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s;
}

namespace {

// Which unions list each person as a child, for one computation: one pass
// over the unions answers every question the computation asks (the two
// persons' parents, the parents of every ancestor of both ancestor charts,
// the lines down from the ancestor), each of which would otherwise be a pass
// over every union of its own.
class DzieciZwiazkow
{
public:
    explicit DzieciZwiazkow(const KVBaza& baza)
    {
        const int n = baza.GetZwiazekCount(false);
        for (int i = 0; i < n; ++i) {
            TRodzina* u = baza.GetZwiazekItem(i, false);
            for (const auto& d : u->Dzieci)
                if (d && d->IdOsoby != -1)
                    m_wpisy.push_back({d->IdOsoby, d->Adopcja != 0, u});
        }
        // Stable: each person's unions stay in the database's order.
        std::stable_sort(m_wpisy.begin(), m_wpisy.end(),
                         [](const Wpis& a, const Wpis& b) { return a.idOsoby < b.idOsoby; });
    }

    // The union the person is a child of, adoptions not counted: the first
    // in the database's order, as KVBaza::FindRodzinaByDziecko finds it.
    TRodzina* Rodzice(int idOsoby) const
    {
        for (auto it = pierwszy(idOsoby); it != m_wpisy.end() && it->idOsoby == idOsoby; ++it)
            if (!it->adopcja)
                return it->zwiazek;
        return nullptr;
    }

    // Every union that lists the person as a child, adoptions too.
    template <class F>
    void KazdaRodzina(int idOsoby, F&& f) const
    {
        for (auto it = pierwszy(idOsoby); it != m_wpisy.end() && it->idOsoby == idOsoby; ++it)
            f(static_cast<const TRodzina*>(it->zwiazek));
    }

private:
    struct Wpis
    {
        int idOsoby;
        bool adopcja;
        TRodzina* zwiazek;
    };

    std::vector<Wpis>::const_iterator pierwszy(int idOsoby) const
    {
        return std::lower_bound(m_wpisy.begin(), m_wpisy.end(), idOsoby,
                                [](const Wpis& w, int id) { return w.idOsoby < id; });
    }

    std::vector<Wpis> m_wpisy;
};

PrzodkowieDwochOsob zbierzPrzodkow(KVBaza& baza, int id1, int id2, const DzieciZwiazkow& dzieci)
{
    PrzodkowieDwochOsob wynik;
    ChartBuildContext kontekst;
    kontekst.Zbieraj = true;
    kontekst.RodzinaDzieckaZIndeksu = [&dzieci](int idOsoby) { return dzieci.Rodzice(idOsoby); };
    // Each person's ancestors chart with the default view settings (no
    // generation limit, a union met again not expanded again); the engine
    // records every couple it places with its depth.
    const auto buduj = [&](int idOsoby, int lista, int inna) {
        TWidok widok;
        widok.cIdOsoby = idOsoby;
        widok.Ustawienia.Tryb = 2;
        TWidokChart chart(widok, &baza);
        kontekst.TrybZbierania = lista;
        BudujWidok(kontekst, chart);
        return inna != -1 && ContainsOsoba(chart, nullptr, inna, false);
    };
    wynik.drugaPrzodkiemPierwszej = buduj(id1, ChartBuildContext::ZbierajPierwsza, id2);
    wynik.pierwszaPrzodkiemDrugiej = buduj(id2, ChartBuildContext::ZbierajDruga, id1);
    wynik.lista1 = std::move(kontekst.Przodkowie1);
    wynik.lista2 = std::move(kontekst.Przodkowie2);
    return wynik;
}

} // namespace

PrzodkowieDwochOsob ZbierzPrzodkow(KVBaza& baza, int id1, int id2)
{
    return zbierzPrzodkow(baza, id1, id2, DzieciZwiazkow(baza));
}

int WspolnyPrzodek(const QList<QPair<int, int>>& lista1, const QList<QPair<int, int>>& lista2, int* pokolenie)
{
    // Only the membership of the second list matters: the smallest generation
    // on the first list wins, the first one among equals.
    QSet<int> drugie;
    drugie.reserve(lista2.size());
    for (const auto& [id, g] : lista2)
        drugie.insert(id);
    int najlepszy = -1;
    int min = 9999999;
    for (const auto& [id, g] : lista1) {
        if (g < min && drugie.contains(id)) {
            min = g;
            najlepszy = id;
        }
    }
    if (pokolenie)
        *pokolenie = najlepszy == -1 ? -1 : min;
    return najlepszy;
}

namespace {

int pokolenieNaLiscie(const QList<QPair<int, int>>& lista, int idOsoby)
{
    for (const auto& [id, g] : lista)
        if (id == idOsoby)
            return g;
    return 0;
}

void pokoleniaPotomkow(KVBaza& baza, int root, int first, int second, int& g1, int& g2, const DzieciZwiazkow& dzieci)
{
    // The same walk as the full kinship report's descending line: generation
    // by generation, every child of every union of each listed person, a
    // person not followed again along their own line, each generation cut at
    // the report's limit, at most 50 generations below the root.
    g1 = 0;
    g2 = 0;
    // Only persons from whom one of the two can be reached downwards can
    // lead to them: the walk skips the rest, which leaves the generations it
    // finds as they are while it visits the two lines instead of the whole
    // family of the ancestor.
    std::unordered_set<int> prowadzi{first, second};
    std::vector<int> kolejka{first, second};
    while (!kolejka.empty()) {
        const int id = kolejka.back();
        kolejka.pop_back();
        dzieci.KazdaRodzina(id, [&](const TRodzina* u) {
            for (const int rodzic : u->SpouseIds()) {
                const TDaneOsoby* r = baza.FindOsoba(rodzic);
                // The walk goes down through the unions a person lists.
                if (r && r->Zwiazki.contains(u->ID) && prowadzi.insert(rodzic).second)
                    kolejka.push_back(rodzic);
            }
        });
    }
    std::vector<WezelLinii> wezly;
    std::vector<int> biezace, nastepne;
    if (TDaneOsoby* r = baza.FindOsoba(root)) {
        wezly.push_back({r, -1});
        biezace.push_back(0);
    }
    for (int k = 0; !biezace.empty(); ++k) {
        for (const int w : biezace) {
            TDaneOsoby* o = wezly[w].osoba;
            if (o->Id == first)
                g1 = k;
            if (o->Id == second)
                g2 = k;
            for (const int idZw : std::as_const(o->Zwiazki)) {
                TRodzina* u = baza.FindZwiazek(idZw);
                if (!u)
                    continue;
                for (int c = 0; c < u->GetDzieckoCount(); ++c) {
                    const TDziecko* dz = u->GetDzieckoItem(c);
                    TDaneOsoby* dziecko = dz ? baza.FindOsoba(dz->IdOsoby) : nullptr;
                    if (!dziecko || !prowadzi.count(dziecko->Id) || naSwojejLinii(wezly, w, dziecko->Id))
                        continue;
                    if (nastepne.size() >= static_cast<size_t>(kLimitPokolenia))
                        continue;
                    wezly.push_back({dziecko, w});
                    nastepne.push_back(static_cast<int>(wezly.size()) - 1);
                }
            }
        }
        if (k >= 50)
            break;
        biezace.swap(nastepne);
        nastepne.clear();
    }
}

} // namespace

void PokoleniaPotomkow(KVBaza& baza, int root, int first, int second, int& g1, int& g2)
{
    pokoleniaPotomkow(baza, root, first, second, g1, g2, DzieciZwiazkow(baza));
}

WynikPokrewienstwa ObliczPokrewienstwo(KVBaza& baza, int id1, int id2, const QString& nazwa1, const QString& nazwa2,
                                       int plec1, int plec2, ReportCanvas* canvas, bool skrocony)
{
    WynikPokrewienstwa w;
    if (id1 == id2) {
        w.wynik = GetTekst(251);
        return w;
    }
    const bool para = HasZwiazekPary(baza, id1, id2);
    if (para)
        w.wynik = GetTekst(252);
    const DzieciZwiazkow dzieci(baza);
    const TRodzina* u1 = dzieci.Rodzice(id1);
    const TRodzina* u2 = dzieci.Rodzice(id2);
    if (!para && !u1 && !u2) {
        w.wynik = GetTekst(253);
        return w;
    }
    if (!para && u1 && u2 && u1->ID == u2->ID) {
        w.wynik = GetTekst(254);
        return w;
    }

    PrzodkowieDwochOsob p = zbierzPrzodkow(baza, id1, id2, dzieci);
    w.wynik.clear();
    bool wspolny = false;
    if (!para) {
        if (p.drugaPrzodkiemPierwszej) {
            w.wynik = GetTekst(204);
            w.idPrzodka = id2;
        }
        if (p.pierwszaPrzodkiemDrugiej) {
            w.wynik = GetTekst(203);
            w.idPrzodka = id1;
        }
    }
    if (w.idPrzodka == -1) {
        w.idPrzodka = WspolnyPrzodek(p.lista1, p.lista2);
        if (w.idPrzodka != -1) {
            wspolny = true;
            w.wynik = para ? GetTekst(252) + QLatin1Char(' ') + GetTekst(633) : GetTekst(633);
        }
    }
    // The shortened report follows only the persons on the lists, the two
    // persons themselves included.
    p.lista1.append({id1, 0});
    p.lista2.append({id2, 0});
    if (w.idPrzodka == -1) {
        w.wynik = para ? GetTekst(252) : GetTekst(255);
        return w;
    }

    TDaneOsoby* przodek = baza.FindOsoba(w.idPrzodka);
    int plecPrzodka = 0;
    RaportWydruk raport;
    if (przodek) {
        w.nazwaPrzodka = przodek->GetDisplayName(OpisOsobyRaportu);
        plecPrzodka = przodek->Plec;
        raport.SetTytul(w.nazwaPrzodka);
    } else {
        w.nazwaPrzodka = GetTekst(202);
    }
    raport.IdOsobyPokrewienstwa = w.idPrzodka;
    raport.DodajInfoOZwiazku = false;
    raport.RaportSkrocony = skrocony;

    if (canvas) {
        canvas->RozpocznijRaport(&baza, false);
        // The report names its persons in the defaults with the maiden name;
        // the program's own description format comes back afterwards, so
        // the lists do not change how they name persons because the
        // calculator was used.
        const KV_OpisOsoby formatProgramu = OpisOsobyRaportu;
        const auto przywroc = qScopeGuard([&formatProgramu] { OpisOsobyRaportu = formatProgramu; });
        OpisOsobyRaportu = KV_OpisOsoby();
        OpisOsobyRaportu.maidenName = true;
        OpisOsobyRaportu.BuildName();
        // An ancestor id that names nobody has no line of descent: the report stays empty.
        if (przodek) {
            QSet<int> naListach;
            for (const auto& l : {std::cref(p.lista1), std::cref(p.lista2)})
                for (const auto& [id, g] : l.get())
                    naListach.insert(id);
            RaportPokrewienstwa({baza, *canvas}, raport, {}, {}, QString(), QStringLiteral("1"), id1, id2, w.g1, w.g2,
                                [&naListach](int id) { return naListach.contains(id); });
        }
        canvas->ZakonczRaport();
    } else if (przodek) {
        pokoleniaPotomkow(baza, w.idPrzodka, id1, id2, w.g1, w.g2, dzieci);
    }
    // A person more than fifty generations below the ancestor is past the
    // report's walk: the ancestor list's generation counts instead.
    if (w.g1 == 0 && w.idPrzodka != id1)
        w.g1 = pokolenieNaLiscie(p.lista1, w.idPrzodka);
    if (w.g2 == 0 && w.idPrzodka != id2)
        w.g2 = pokolenieNaLiscie(p.lista2, w.idPrzodka);
    w.raport = true;

    const QString to = GetTekst(588);
    const auto linia = [&w](const QString& s) { w.opis << LiniaWyniku(s); };
    linia(GetTekst(572).replace(QStringLiteral("%s"), QString::number(w.g1 + w.g2)));
    if (wspolny) {
        linia(GetTekst(586) + QLatin1Char(' ') + w.nazwaPrzodka);
        linia(GetTekst(587) + nazwa1 + to + kinshipName(true, w.g1, plecPrzodka) + QLatin1Char('.'));
        linia(GetTekst(587) + nazwa2 + to + kinshipName(true, w.g2, plecPrzodka) + QLatin1Char('.'));
        linia(nazwa1 + to + kinshipName(false, w.g1, plec1) + QLatin1Char('.'));
        linia(nazwa2 + to + kinshipName(false, w.g2, plec2) + QLatin1Char('.'));
    } else {
        const int g = std::max(w.g1, w.g2);
        linia(nazwa1 + to + kinshipName(w.g1 == 0, g, plec1) + QLatin1Char('.'));
        linia(nazwa2 + to + kinshipName(w.g2 == 0, g, plec2) + QLatin1Char('.'));
    }
    return w;
}
