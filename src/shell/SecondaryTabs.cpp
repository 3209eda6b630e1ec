/*
 * Turns citations, registered monographs, the persons of a grave card and the uses of a place into
 * rows of plain text for the secondary tabs, with their captions, column titles and comparisons.
 * The row builders read the database and copy ids and texts, so a row holds no pointer to its
 * record. The comparisons then work on those cells and go back to the database just for citation
 * dates. A sort state carries the column in its absolute value and the direction in its sign;
 * citations count columns from 1, while monographs use the cell index itself.
 */
#include "shell/SecondaryTabs.h"

#include "datafile/KV_ListaOpisowOsoby.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/RecordTextServices.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace orma::tabs {

int PorownajTeksty(const QString& a, const QString& b)
{
    // Static, so the collator is set up once on first use and not at each comparison of a sort; a
    // default locale set after that no longer reaches it.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator.compare(a, b);
}

QString PodpisZakladkiZrodel(int zrodla, int odwolania)
{
    return GetTekst(286) + QStringLiteral(" [") + QString::number(zrodla) + QStringLiteral("] | ") + GetTekst(1220) +
           QStringLiteral(" [") + QString::number(odwolania) + QLatin1Char(']');
}

QString PodpisOdwolan(int wiersze, int kandydaci)
{
    // With 3 rows out of 10 candidates the suffix is "(3/10)"; with 10 out of 10 it is "(10)".
    if (wiersze < kandydaci)
        return GetTekst(1220) + QStringLiteral(" (") + QString::number(wiersze) + QLatin1Char('/') +
               QString::number(kandydaci) + QLatin1Char(')');
    return GetTekst(1220) + QStringLiteral(" (") + QString::number(wiersze) + QLatin1Char(')');
}

QStringList KolumnyOdwolan()
{
    // The order must match the cells filled in Wiersz() and the numbers of the sort state, where 1
    // is the first entry. The macro just marks the texts; they are translated in the loop, at each
    // call.
    static const char* const nazwy[] = {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "ID"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Osoba / Związek"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Dotyczy"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Data"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Numer aktu"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Strona"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Prywatne"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Wiarygodność"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zdjęcie, skan #1"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zdjęcie, skan #2"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Test"),
                                        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Uwagi")};
    QStringList l;
    for (const char* n : nazwy)
        l << QCoreApplication::translate("TFormSlownikDrzew", n);
    return l;
}

namespace {

WierszOdwolania Wiersz(TZrodloOdwolanie& o)
{
    // Must run before the cells are filled, because NazwaObiektu is read right below.
    o.UpdateObjectName(OpisOsobyRaportu, gBaza);
    WierszOdwolania w;
    w.id = o.ID;
    // A value of Prywatne other than 10 shows as "+", and 10 as an empty cell.
    w.komorki << QString::number(o.ID) << o.NazwaObiektu << o.Typ << o.WpisData.ToDisplayText() << o.NumerAktu
              << o.Strona << (o.Prywatne != 10 ? QStringLiteral("+") : QString()) << o.GetWiarygodnoscText()
              << o.GetPlik(1, true) << o.GetPlik(2, true) << o.WpisTekst << o.WpisUwagi;
    return w;
}

} // namespace

QList<WierszOdwolania> OdwolaniaZrodla(KVBaza& baza, bool widokOdwolan, int idZrodla, int* kandydaci)
{
    // An unknown source gives no rows and 0 candidates.
    QList<WierszOdwolania> wiersze;
    int liczba = 0;
    if (widokOdwolan) {
        for (const auto& o : baza.Odwolania) {
            // Counted before the visibility test, so that PodpisOdwolan() can tell the rows shown
            // from those left out.
            ++liczba;
            if (o->Widoczne)
                wiersze << Wiersz(*o);
        }
    } else if (TZrodlo* z = baza.FindZrodlo(idZrodla)) {
        for (int id : z->Odwolania) {
            // An id whose citation no longer exists counts as a candidate too, though it gives no
            // row.
            ++liczba;
            TZrodloOdwolanie* o = baza.FindOdwolanie(id);
            // The source's own switch overrides the citation's visible flag; the whole-database
            // branch heeds the flag alone.
            if (o && (z->PokazWszystkieOdwolania || o->Widoczne))
                wiersze << Wiersz(*o);
        }
    }
    if (kandydaci)
        *kandydaci = liczba;
    return wiersze;
}

int PorownajOdwolania(KVBaza& baza, const WierszOdwolania& a, const WierszOdwolania& b, int stan)
{
    // State -4 is column 4 descending; 0 falls back to column 2.
    int k = stan < 0 ? -stan : stan;
    if (k == 0)
        k = 2;
    int wynik = 0;
    auto komorka = [k](const WierszOdwolania& w) { return k - 1 < w.komorki.size() ? w.komorki[k - 1] : QString(); };
    if (k == 1) {
        // Ids compare as numbers: as texts, 10 would come before 9.
        const int x = komorka(a).toInt(), y = komorka(b).toInt();
        wynik = x < y ? -1 : x > y ? 1 : 0;
    } else if (k == 4 && baza.FindOdwolanie(a.id) && baza.FindOdwolanie(b.id)) {
        // Dates go by their sort key, not by the text shown. When either citation is gone, the
        // texts decide instead.
        const int x = baza.FindOdwolanie(a.id)->WpisData.GetSortKey();
        const int y = baza.FindOdwolanie(b.id)->WpisData.GetSortKey();
        wynik = x < y ? -1 : x > y ? 1 : 0;
    } else {
        wynik = PorownajTeksty(komorka(a), komorka(b));
    }
    return stan < 0 ? -wynik : wynik;
}

int StanSortowaniaOdwolan(int stan, int kolumna)
{
    // A click on column 3 turns state 3 into -3 and -3 into 3; from state 5 or -99999 it gives 3,
    // ascending.
    if (stan == -99999 || (stan != kolumna && stan != -kolumna))
        return kolumna;
    return -stan;
}

QStringList KolumnyMonografii()
{
    QStringList l;
    static const char* const nazwyM[] = {
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "LP"),       QT_TRANSLATE_NOOP("TFormSlownikDrzew", "ID"),
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Dotyczy"),  QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Typ monografii"),
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Prywatne"), QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Nazwa pliku")};
    for (const char* n : nazwyM)
        l << QCoreApplication::translate("TFormSlownikDrzew", n);
    return l;
}

QStringList RodzajeMonografii()
{
    QStringList l;
    // The position is the kind code that Monografie() filters by, from 0 for no filter to 5 for
    // places.
    static const char* const nazwyR[] = {
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "wszystkie"),
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "monografia osoby"),
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "monografia związku"),
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "monografia drzewa"),
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "monografia zdarzenia z historii rodziny"),
        QT_TRANSLATE_NOOP("TFormSlownikDrzew", "monografia miejsca")};
    for (const char* n : nazwyR)
        l << QCoreApplication::translate("TFormSlownikDrzew", n);
    return l;
}

QList<WierszMonografii> Monografie(KVBaza& baza, int rodzaj, const QString& folderMonografii)
{
    const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
    QList<WierszMonografii> wiersze;
    for (const TMonografia& m : baza.Monografie) {
        if (rodzaj != 0 && m.Dotyczy != rodzaj)
            continue;
        QString dotyczy;
        int tekst = 0;
        switch (m.Dotyczy) {
        case 1:
            // Here and in the cases below, a record that is gone leaves the description empty, but
            // the monograph keeps its row.
            if (TDaneOsoby* o = baza.FindOsoba(m.ID))
                dotyczy = o->GetDisplayName(opis);
            tekst = 398;
            break;
        case 2:
            if (TRodzina* r = baza.FindZwiazek(m.ID))
                dotyczy = r->GetMazName(&opis) + QLatin1Char(' ') + r->GetZonaName(&opis);
            tekst = 408;
            break;
        case 3:
            if (TWidok* w = baza.FindWidok(m.ID))
                dotyczy = w->Nazwa;
            tekst = 399;
            break;
        case 4:
            if (TZdarzenie* z = baza.FindZdarzenie(m.ID))
                dotyczy = z->Nazwa;
            tekst = 400;
            break;
        case 5:
            if (TMiejsce* p = baza.FindMiejsce(m.ID))
                dotyczy = p->Nazwa;
            tekst = 589;
            break;
        default:
            break;
        }
        WierszMonografii w;
        w.id = m.ID;
        w.rodzaj = m.Dotyczy;
        // The running number counts the rows taken so far, so skipped kinds leave no gaps. Here 1
        // alone counts as private, unlike the 10 tested for citations. No separator is put between
        // the folder and the file name.
        w.komorki << QString::number(wiersze.size() + 1) << QString::number(m.ID) << dotyczy
                  << (tekst ? GetTekst(tekst) : QString())
                  << (m.Prywatne == 1 ? QStringLiteral("+") : QStringLiteral("-"))
                  << folderMonografii + MonografiaFileName(m.ID);
        wiersze << w;
    }
    return wiersze;
}

int PorownajMonografie(const WierszMonografii& a, const WierszMonografii& b, int d)
{
    const int k = d < 0 ? -d : d;
    const QString x = k < a.komorki.size() ? a.komorki[k] : QString();
    const QString y = k < b.komorki.size() ? b.komorki[k] : QString();
    int wynik = 0;
    if (k == 1) {
        const int i = x.toInt(), j = y.toInt();
        wynik = i < j ? -1 : i > j ? 1 : 0;
    } else {
        wynik = PorownajTeksty(x, y);
    }
    return d < 0 ? -wynik : wynik;
}

void SortujMonografie(QList<WierszMonografii>& wiersze, int d)
{
    // Stable, so rows equal in the sorted column keep the order they had before.
    if (d != 0)
        std::stable_sort(wiersze.begin(), wiersze.end(), [d](const WierszMonografii& a, const WierszMonografii& b) {
            return PorownajMonografie(a, b, d) < 0;
        });
    // The number belongs to the position, not to the monograph, so it is rewritten even when d is
    // 0. Each row needs at least one cell.
    for (int i = 0; i < wiersze.size(); ++i)
        wiersze[i].komorki[0] = QString::number(i + 1);
}

QList<OsobaKarty> OsobyKartyGrobu(KVBaza& baza, int idKarty)
{
    QList<OsobaKarty> osoby;
    TKartaGrobu* k = baza.FindKartaGrobu(idKarty);
    if (!k)
        return osoby;
    const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
    for (int id : k->Osoby)
        if (TDaneOsoby* o = baza.FindOsoba(id))
            osoby << OsobaKarty{o->GetDisplayName(opis), id};
    // Persons with equal descriptions stay in the order of the card.
    std::stable_sort(osoby.begin(), osoby.end(),
                     [](const OsobaKarty& a, const OsobaKarty& b) { return PorownajTeksty(a.opis, b.opis) < 0; });
    return osoby;
}

QList<UzycieMiejsca> UzyciaMiejsca(KVBaza& baza, const TMiejsce& miejsce, int rodzaj, int maksimum)
{
    const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
    QList<UzycieMiejsca> uzycia;
    for (const TMiejsceOdw& u : miejsce.Odwolania) {
        // The limit is applied before the sort: with more matches than `maksimum`, the first ones
        // of the place's own list are kept, not the first in the alphabet.
        if (uzycia.size() >= maksimum)
            break;
        if (!u.MatchesKind(rodzaj))
            continue;
        uzycia << UzycieMiejsca{u.GetKindName(), GetMiejsceOdwText(baza, u, opis, 1),
                                GetMiejsceOdwText(baza, u, opis, 2), u.IdObiektu};
    }
    std::stable_sort(uzycia.begin(), uzycia.end(), [](const UzycieMiejsca& a, const UzycieMiejsca& b) {
        return PorownajTeksty(a.dotyczy, b.dotyczy) < 0;
    });
    return uzycia;
}

} // namespace orma::tabs
