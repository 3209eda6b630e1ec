// Counts of what a view shows, its summary and the title-page placeholders.

#include "chart/StatystykaWidoku.h"

#include "chart/TWidokChart.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "model/TDaneOsoby.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>

namespace {

// A view in this mode is counted from Graf, not by walking the elements from Korzen.
constexpr int TrybAllInOne = 5;

// Finds the list entry for a generation, or null when the list is too short. Generation 2 gives
// index 2, the entry numbered 3; with a list of two entries the result is null. The pointer goes
// into the vector, so it holds only until the list is resized or replaced.
PokolenieStatystyki* entryOf(std::vector<PokolenieStatystyki>& lista, int pokolenie)
{
    const int indeks = pokolenie > 0 ? pokolenie : 0; // entry g + 1, 0-based
    return indeks < static_cast<int>(lista.size()) ? &lista[static_cast<size_t>(indeks)] : nullptr;
}

// Makes empty entries numbered from 1; a negative count gives an empty list instead of a huge size
// after the cast.
std::vector<PokolenieStatystyki> numberedGenerations(int liczba)
{
    std::vector<PokolenieStatystyki> lista(static_cast<size_t>(std::max(liczba, 0)));
    for (size_t i = 0; i < lista.size(); ++i)
        lista[i].Numer = static_cast<int>(i) + 1;
    return lista;
}

} // namespace

void DodajDoPokolenia(WidokStatystyka& s, bool potomkowie, int pokolenie, int plec)
{
    PokolenieStatystyki* p = entryOf(potomkowie ? s.PotomkowiePokolenia : s.PrzodkowiePokolenia, pokolenie);
    if (!p)
        return;
    if (plec == 0)
        ++p->Kobiety;
    else if (plec == 1)
        ++p->Mezczyzni;
    else
        ++p->Nieznani;
}

// ---- the counting walk ------------------------------------------------------------------

void TWidokChart::ResetStatystyka(WidokStatystyka& s)
{
    s = WidokStatystyka();
}

// Rebuilds Statystyka from zero and copies three totals into Widok, where the summary and the
// placeholders read them. An all-in-one view without a root person (cIdOsoby -1) takes neither
// branch and ends with zeros.
void TWidokChart::ComputeStatystyka()
{
    ResetStatystyka(Statystyka);
    int wszystkie = 0;
    int widoczne = 0;
    // The element tree of an all-in-one view is empty: its persons and
    // unions are the nodes of the graph, every one of them drawn.
    if (Widok.Ustawienia.Tryb != TrybAllInOne) {
        PoliczElementy(nullptr, wszystkie, widoczne, true);
    } else if (Widok.cIdOsoby != -1) {
        for (const KVDrzewoItem& n : Graf.Osoby) {
            // A temporary part lets graph nodes go through the same PoliczCzesc as tree elements.
            // Without a person the sex is 2, neither women nor men.
            ObiektGraficzny czesc;
            czesc.Osoba = n.person;
            czesc.Plec = n.person ? n.person->Plec : 2;
            PoliczCzesc(czesc);
        }
        // Both totals are the node count. They must be set before OsobyNN, which is worked out
        // from them and replaces what PoliczCzesc added in the loop: 10 nodes with 4 men and 5
        // women leave 1.
        wszystkie = widoczne = Graf.GetOsobaCount();
        Statystyka.Zwiazki = Graf.GetRodzinaCount();
        // Every node has its record, so N.N. here are the persons who are
        // neither men nor women (an unknown sex among them).
        Statystyka.OsobyNN = wszystkie - Statystyka.Mezczyzni - Statystyka.Kobiety;
    }
    Widok.LiczbaOsob = wszystkie;
    Widok.LiczbaOsobV = widoczne;
    Widok.LiczbaOsobZ = Statystyka.ZeZdjeciem;
}

// Counts one branch when given an element, or the root and its siblings when given null. It only
// adds to the totals and to Statystyka, so the caller zeroes them first. Only the null case builds
// the generation lists; a branch adds to those already there.
void TWidokChart::PoliczElementy(TElement* element, int& wszystkie, int& widoczne, bool liczenie)
{
    const int tryb = Widok.Ustawienia.Tryb;
    // In modes 2 and 3 the root is also counted on the ancestors' side, in the first entry, hence
    // one entry more: with a deepest generation of 3 the list has 4 entries and generation 3 falls
    // on index 3.
    Statystyka.PokoleniaPrzodkow = NajglebszePokolenieP + (tryb == 2 || tryb == 3 ? 1 : 0);
    Statystyka.PokoleniaPotomkow = NajglebszePokolenieD;
    if (Widok.cIdOsoby == -1) {
        wszystkie = 0;
        widoczne = 0;
        return;
    }
    if (element) {
        policzElementy(*element, wszystkie, widoczne, liczenie);
        return;
    }
    // The lists need their full length before the walk starts, because DodajDoPokolenia drops a
    // generation that has no entry.
    Statystyka.PotomkowiePokolenia = numberedGenerations(Statystyka.PokoleniaPotomkow);
    Statystyka.PrzodkowiePokolenia = numberedGenerations(Statystyka.PokoleniaPrzodkow);
    policzElementy(Korzen, wszystkie, widoczne, liczenie);
    // Siblings of the root are not reached from Korzen, so they are walked here. A hidden one
    // still raises `wszystkie`, while its visible count goes to a variable that is thrown away.
    for (TElement& r : Rodzenstwo) {
        int odrzucone = 0;
        if (r.Widoczny)
            policzElementy(r, wszystkie, widoczne, liczenie);
        else
            policzElementy(r, wszystkie, odrzucone, false);
    }
}

// Counts one element, then recurses into its children and parents. With `c` false only `wszystkie`
// grows: Statystyka and `widoczne` stay as they are for the whole branch.
void TWidokChart::policzElementy(TElement& e, int& wszystkie, int& widoczne, bool c)
{
    WidokStatystyka& s = Statystyka;
    const int tryb = Widok.Ustawienia.Tryb;
    // An element is either one person with a list of partners, or a couple whose two halves are
    // e.Osoba and e.Para.Obiekt.
    if (!e.IsZwiazek()) {
        if (c) {
            if (tryb == 1 || tryb == 3)
                ++s.Potomkowie;
            ++s.Krewni;
            PoliczCzesc(e.Osoba);
            DodajDoPokolenia(s, true, e.Pokolenie, e.Osoba.Plec);
            // The root of a tree with ancestors belongs to both sides, so it gets a second entry
            // here, on top of the descendants' entry above. It enters Krewni and the totals just
            // once.
            if (e.Rola == TElement::RolaKorzen && (tryb == 2 || tryb == 3)) {
                DodajDoPokolenia(s, false, e.Pokolenie, e.Osoba.Plec);
                ++s.Przodkowie;
            }
        }
        ++wszystkie;
        if (c)
            ++widoczne;
        // A partner adds to Obcy and Zwiazki even when hidden or without a record. The totals are
        // stricter: `wszystkie` needs a record, and `widoczne` needs the partner to be visible
        // too.
        for (const TElementZwiazek& z : e.Zwiazki) {
            if (c) {
                PoliczCzesc(z.Obiekt);
                ++s.Obcy;
                ++s.Zwiazki;
            }
            if (z.Obiekt.Osoba && z.Obiekt.Osoba->Id != -1) {
                ++wszystkie;
                if (c && z.Widoczny)
                    ++widoczne;
            }
        }
    } else {
        if (c) {
            PoliczCzesc(e.Osoba);
            PoliczCzesc(e.Para.Obiekt);
            // Ancestors of a spouse stay out of the generation lists; below they count as
            // Powinowaci instead of Przodkowie and Krewni.
            if (!e.PrzodekWspolmalzonka) {
                DodajDoPokolenia(s, false, e.Pokolenie, e.Osoba.Plec);
                DodajDoPokolenia(s, false, e.Pokolenie, e.Para.Obiekt.Plec);
            }
        }
        // The totals go by the partner ids, so a missing half (-1) is skipped. A couple with one
        // id set adds 1 to `wszystkie`, yet both halves have already gone through PoliczCzesc,
        // where a half without a record raises OsobyNN.
        for (int id : {e.Para.IdPartnera, e.Para.IdDrugi}) {
            if (id == -1)
                continue;
            if (c) {
                if (e.PrzodekWspolmalzonka) {
                    ++s.Powinowaci;
                } else {
                    ++s.Przodkowie;
                    ++s.Krewni;
                }
                ++widoczne;
            }
            ++wszystkie;
        }
        if (c)
            ++s.Zwiazki;
    }

    // A hidden branch still counts among all persons, never among the visible.
    const auto walk = [&](TElement& x) {
        int odrzucone = 0;
        if (x.Widoczny)
            policzElementy(x, wszystkie, widoczne, c);
        else
            policzElementy(x, wszystkie, odrzucone, false);
    };
    // The walk hands on `c`, so once a hidden element has switched it off, a visible element
    // further down does not switch it on again.
    for (TElement& d : e.Dzieci)
        walk(d);
    for (TElement& r : e.Rodzice)
        walk(r);
}

// Adds one drawn person to the counts by sex, life and photo. A part without a record counts only
// as N.N. and leaves early, so it cannot also be taken for living.
void TWidokChart::PoliczCzesc(const ObiektGraficzny& czesc)
{
    WidokStatystyka& s = Statystyka;
    if (!czesc.Osoba || czesc.Osoba->Id == -1) {
        ++s.OsobyNN;
        return;
    }
    // A sex other than 0 or 1 raises neither counter, but the person still takes part in the two
    // checks that follow.
    if (czesc.Plec == 0)
        ++s.Kobiety;
    else if (czesc.Plec == 1)
        ++s.Mezczyzni;
    if (!czesc.Osoba->Zmarla)
        ++s.Zyjacy;
    if (czesc.Osoba->IdZdjecieDomyslne != -1)
        ++s.ZeZdjeciem;
}

// ---- summary ----------------------------------------------------------------------------------

void PodsumowanieWidoku(TWidokChart& widok, QList<WierszPodsumowania>& lista, bool wyczysc)
{
    if (wyczysc)
        lista.clear();
    // Rows are appended in the order of the calls, so the sequence of the statements below is the
    // sequence the user sees.
    const auto add = [&lista](const QString& caption, const QString& value) { lista.append({caption, value}); };
    const auto number = [](int v) -> QString { return QString::number(v); };
    // The captions in the interface language (the window's own texts).
    const auto tekst = [](const char* caption) { return QCoreApplication::translate("TFormWidokDrzewa", caption); };
    // Takes the size in units of 1/72 inch and rounds the centimetres up: 595 units are 20.99 cm
    // and give "595 (21cm)".
    const auto size = [](int units) -> QString {
        const int cm = static_cast<int>(std::ceil(units * 2.54 / 72.0));
        return QString::number(units) + QStringLiteral(" (") + QString::number(cm) + QStringLiteral("cm)");
    };
    TWidok& w = widok.Widok;
    const TUstawiniaWidoku& u = w.Ustawienia;

    // The macro marks the literal for the translation tools, which cannot find it in the helper
    // because translate() gets a variable there.
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Nazwa")), w.Nazwa);
    QString typ;
    // A mode not listed leaves the type empty, but its row is still added.
    switch (u.Tryb) {
    case 1:
        typ = GetTekst(97);
        break;
    case 2:
        typ = GetTekst(104);
        break;
    case 3:
        typ = GetTekst(104) + QLatin1Char('/') + GetTekst(97);
        break;
    case TrybAllInOne:
        typ = GetTekst(1800);
        break;
    default:
        break;
    }
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Typ drzewa")), typ);
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Szerokość")), size(widok.SzerokoscWykresu));
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Wysokość")), size(widok.WysokoscWykresu));
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Strony wydruku (A4)")),
        number(u.LiczbaStronPionowo) + QLatin1Char('x') + number(u.LiczbaStronPoziomo));

    // The pass must run before the rows below are added, since it fills both the Statystyka fields
    // and the LiczbaOsob totals of the view.
    widok.ComputeStatystyka();
    const WidokStatystyka& s = widok.Statystyka;
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Liczba osób")), number(w.LiczbaOsob));
    // The graph count fills no generation lists and no degrees of kinship, so these rows are left
    // out for an all-in-one view.
    if (u.Tryb != TrybAllInOne) {
        // Adds one row per generation directly under the total of its side, so it has to be called
        // right after that row.
        const auto generations = [&](const std::vector<PokolenieStatystyki>& lista) {
            for (const PokolenieStatystyki& p : lista)
                add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "    -> pokolenie: ")) + number(p.Numer),
                    number(p.Razem()));
        };
        add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. widocznych")), number(w.LiczbaOsobV));
        add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. pokoleń przodków")), number(s.PokoleniaPrzodkow));
        add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. pokoleń potomków")), number(s.PokoleniaPotomkow));
        add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. potomków")), number(s.Potomkowie));
        generations(s.PotomkowiePokolenia);
        add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. przodków")), number(s.Przodkowie));
        generations(s.PrzodkowiePokolenia);
        add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. krewnych")), number(s.Krewni));
        add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. powinowatych")), number(s.Powinowaci));
        add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. os. obcych")), number(s.Obcy));
    }
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. związków")), number(s.Zwiazki));
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. kobiet")), number(s.Kobiety));
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. mężczyzn")), number(s.Mezczyzni));
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. osób N.N.")), number(s.OsobyNN));
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. żyjących")), number(s.Zyjacy));
    add(tekst(QT_TRANSLATE_NOOP("TFormWidokDrzewa", "L. os. ze zdjęciem")), number(s.ZeZdjeciem));
}

// ---- title-page placeholders -----------------------------------------------------------

QString PodstawPolaMetryki(const QString& tekst, TWidokChart& widok, double skalaPdf)
{
    TWidok& w = widok.Widok;
    const WidokStatystyka& s = widok.Statystyka;
    const auto number = [](int v) -> QString { return QString::number(v); };
    // Units are 1/72 inch before scaling: 720 units at a factor of 0.5 make 360 points, which is 5
    // inches or 12.7 cm.
    const auto centimetres = [skalaPdf](int units) -> QString {
        return FormatFloatRounded(units * skalaPdf / 72.0 * 2.54, 2) + QStringLiteral(" cm");
    };
    const QString brak = QStringLiteral("{brak danych}");
    // Null when the view has no such description; ParametrWidokuTekst is then called with the null
    // pointer.
    const KV_OpisOsoby* const opisSerwisu = widok.OpisSerwisu ? &*widok.OpisSerwisu : nullptr;

    // Each value is computed only when its placeholder occurs.
    struct Pole
    {
        const char* znacznik;
        // The functions capture locals by reference, so the table must not outlive this call.
        std::function<QString()> wartosc;
    };
    const Pole pola[] = {
        {"#DATA#", []() -> QString { return FormatDateTimeText(Clock::Now(), KVData::FormatText); }},
        {"#LICZBA_POKOLEN_PRZODKOW#", [&]() -> QString { return number(s.PokoleniaPrzodkow); }},
        {"#LICZBA_POKOLEN_POTOMKOW#", [&]() -> QString { return number(s.PokoleniaPotomkow); }},
        {"#NAJSTARSZA_OSOBA#", [&]() -> QString { return brak; }},
        {"#NAJMLODSZA_OSOBA#", [&]() -> QString { return brak; }},
        {"#DANE_PROBANTA#", [&]() -> QString { return ParametrWidokuTekst(w, 100, opisSerwisu, widok.Baza); }},
        {"#TYP_DRZEWA#", [&]() -> QString { return GetTekst(318) + QLatin1Char(' ') + w.GetTypText(); }},
        {"#LICZBA_OSOB#", [&]() -> QString { return number(w.LiczbaOsobV); }},
        {"#LICZBA_KOBIET#", [&]() -> QString { return number(s.Kobiety); }},
        {"#LICZBA_MEZCZYZN#", [&]() -> QString { return number(s.Mezczyzni); }},
        {"#LICZBA_ZYJACYCH#", [&]() -> QString { return number(s.Zyjacy); }},
        {"#LICZBA_ZMARLYCH#", [&]() -> QString { return number(w.LiczbaOsobV - s.Zyjacy); }},
        {"#AUTOR#", []() -> QString { return UstawieniaGlobalne::Autor; }},
        {"#IMIE_NAZWISKO_PROBANTA#",
         [&]() -> QString { return ParametrWidokuTekst(w, 1001, opisSerwisu, widok.Baza); }},
        {"#SZEROKOSC#", [&]() -> QString { return centimetres(widok.SzerokoscWykresu); }},
        {"#WYSOKOSC#", [&]() -> QString { return centimetres(widok.WysokoscWykresu); }},
    };
    // The fields are applied one after another to the same text, so a value put in is itself
    // searched for the placeholders later in the table. Changing the order of the table can change
    // the result.
    QString t = tekst;
    for (const Pole& p : pola) {
        const QString znacznik = QLatin1String(p.znacznik);
        if (t.contains(znacznik, Qt::CaseInsensitive))
            t.replace(znacznik, p.wartosc(), Qt::CaseInsensitive);
    }
    return t;
}

void DomyslneKolumnyWidokow(QList<RaportItem>& kolumny)
{
    // The order here is the order in which the columns are added; each caption is looked up by its
    // id.
    static constexpr struct
    {
        int id;
        int width;
    } columns[] = {{1, 300}, {162, 300}, {100, 300}, {101, 100}, {160, 100}, {140, 100}, {14, 150}, {6, 100}};
    // Nothing here empties the list, so columns already in it stay.
    for (const auto& c : columns)
        AddRaportItem(kolumny, GetNazwaKolumnyWidoku(c.id), c.id, c.width, QString());
}
