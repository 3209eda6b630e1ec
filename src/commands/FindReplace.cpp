/*
 * Replaces or extends the text of one attribute across the records of one kind. A replace starts
 * in Zamien, which hands the settings and the selected ids to ZamienWRekordach; that walks the
 * records through NaRekordach, tests the scope, asks NowaWartoscZamiany for the new text and
 * writes it back on a match. NaRekordach gives the seven record types a common pair of read and
 * write functions, so the matching rules know nothing about the kinds. SetRodzaj has to run before
 * Zamien, because the pass uses the kind stored there.
 */
#include "commands/FindReplace.h"

#include "commands/DatabaseInUse.h"

#include <QSet>

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/Wildcard.h"
#include "model/KVBaza.h"

namespace orma::commands {

namespace {

// Calls fn(id, visible, read, write) for every record of the kind in list
// order; read(field) gives the display text, write(field, text) stores it.
template <class Fn>
void NaRekordach(KVBaza& baza, int rodzaj, Fn&& fn)
{
    // The read and write lambdas have a different type in each case, so fn must accept them as
    // generic parameters. The record count is taken once before a loop starts, so fn may change
    // texts but must not add or delete records. Null entries are skipped, and an unknown kind
    // visits nothing.
    switch (rodzaj) {
    case ZamianaMultimedia:
        for (int i = 0, n = baza.GetZdjecieCount(false); i < n; ++i)
            if (TZdjecie* r = baza.GetZdjecieItem(i, false))
                fn(
                    r->ID, r->Widoczne, [r](int p) { return r->GetFieldText(p); },
                    [r](int p, const QString& t) { r->SetAttributeText(p, t); });
        break;
    case ZamianaOsoby:
        for (int i = 0, n = baza.GetOsobaCount(false); i < n; ++i)
            if (TDaneOsoby* r = baza.GetOsobaItem(i, false))
                fn(
                    r->Id, r->Widoczna, [r](int p) { return TDaneOsoby::GetFieldText(r, p, false, false); },
                    [r](int p, const QString& t) { r->SetAttributeText(p, t); });
        break;
    case ZamianaZwiazki:
        for (int i = 0, n = baza.GetZwiazekCount(false); i < n; ++i)
            if (TRodzina* r = baza.GetZwiazekItem(i, false))
                fn(
                    r->ID, r->Widoczny, [r](int p) { return r->GetFieldText(p, false); },
                    [r](int p, const QString& t) { r->SetAttributeText(p, t); });
        break;
    case ZamianaZdjeciaGrupowe:
        for (int i = 0, n = baza.GetZdjecieGrupoweCount(false); i < n; ++i)
            if (ZG_Zdjecie* r = baza.GetZdjecieGrupoweItem(i, false))
                fn(
                    r->ID, r->Widoczne, [r](int p) { return r->GetFieldText(p); },
                    [r](int p, const QString& t) { r->SetFieldText(p, t); });
        break;
    case ZamianaZrodla:
        for (int i = 0, n = baza.GetZrodloCount(false); i < n; ++i)
            if (TZrodlo* r = baza.GetZrodloItem(i, false))
                fn(
                    r->ID, r->Widoczne, [r](int p) { return r->GetFieldText(p); },
                    [r](int p, const QString& t) { r->SetAttributeText(p, t); });
        break;
    case ZamianaKartyGrobow:
        for (int i = 0, n = baza.GetKartaGrobuCount(false); i < n; ++i)
            if (TKartaGrobu* r = baza.GetKartaGrobuItem(i, false))
                fn(
                    r->ID, r->Widoczne, [r](int p) { return r->GetFieldText(p); },
                    [r](int p, const QString& t) { r->SetAttributeText(p, t); });
        break;
    // Citations are read and written through free functions instead of members of the record, and
    // their count has no flag argument.
    case ZamianaOdwolania:
        for (int i = 0, n = baza.GetOdwolanieCount(); i < n; ++i)
            if (TZrodloOdwolanie* r = baza.GetOdwolanieItem(i))
                fn(
                    r->ID, r->Widoczne, [r](int p) { return GetOdwolanieFieldText(*r, p); },
                    [r](int p, const QString& t) { ReplaceOdwolanieFieldText(*r, p, t); });
        break;
    default:
        break;
    }
}

// Appends without clearing, so the caller must pass empty lists or the entries would double.
void ListyOdwolan(FieldList& docelowe, FieldList& zrodlowe)
{
    const QString prefiks = GetTekst(604) + QStringLiteral(": ");
    for (int id : TZrodloOdwolanie::FieldIds()) {
        const FieldListEntry e{prefiks + TZrodloOdwolanie::GetFieldName(id), id};
        // The object's name can be copied from but not replaced, so it goes into the source list
        // alone.
        if (id != TZrodloOdwolanie::PoleNazwaObiektu)
            docelowe.append(e);
        zrodlowe.append(e);
    }
}

} // namespace

// An unknown kind leaves both lists empty rather than holding the previous kind's fields.
void ListyPolZamiany(int rodzaj, FieldList& docelowe, FieldList& zrodlowe)
{
    docelowe.clear();
    zrodlowe.clear();
    switch (rodzaj) {
    case ZamianaMultimedia:
        TZdjecie::FillReplaceFieldList(docelowe, true);
        TZdjecie::FillColumnList(zrodlowe, true);
        break;
    case ZamianaOsoby:
        TDaneOsoby::FillReplaceFieldList(docelowe, true);
        TDaneOsoby::FillColumnList(zrodlowe, true);
        break;
    case ZamianaZwiazki:
        TRodzina::FillReplaceFieldList(docelowe, true);
        TRodzina::FillColumnList(zrodlowe, true);
        break;
    // Source and target attributes come from the same call here, as they also do for grave cards;
    // the other kinds fill the two lists differently.
    case ZamianaZdjeciaGrupowe:
        FillZdjecieGrupowePola(docelowe, false, true);
        FillZdjecieGrupowePola(zrodlowe, false, true);
        break;
    case ZamianaZrodla:
        TZrodlo::FillReplaceFieldList(docelowe, true);
        TZrodlo::FillColumnList(zrodlowe, true, true, false);
        break;
    case ZamianaKartyGrobow:
        TKartaGrobu::FillReplaceFieldList(docelowe, true);
        TKartaGrobu::FillReplaceFieldList(zrodlowe, true);
        break;
    case ZamianaOdwolania:
        ListyOdwolan(docelowe, zrodlowe);
        break;
    default:
        break;
    }
}

// Has to use the same count calls as NaRekordach, or the total shown would differ from the records
// the pass walks over. An unknown kind counts 0.
int LiczbaRekordowZamiany(const KVBaza& baza, int rodzaj)
{
    switch (rodzaj) {
    case ZamianaMultimedia:
        return baza.GetZdjecieCount(false);
    case ZamianaOsoby:
        return baza.GetOsobaCount(false);
    case ZamianaZwiazki:
        return baza.GetZwiazekCount(false);
    case ZamianaZdjeciaGrupowe:
        return baza.GetZdjecieGrupoweCount(false);
    case ZamianaZrodla:
        return baza.GetZrodloCount(false);
    case ZamianaKartyGrobow:
        return baza.GetKartaGrobuCount(false);
    case ZamianaOdwolania:
        return baza.GetOdwolanieCount();
    default:
        return 0;
    }
}

// With an empty replacement the prefix is dropped too, so it is never appended on its own. The
// line break goes in front of the separator and is left out for an empty value, which has no
// earlier line to break from. Example: value "A", separator "; ", prefix "zob. " and replacement
// "B" with the new-line option on join "A" and "zob. B" with "\r\n; ".
QString WartoscDolaczona(const UstawieniaZamiany& u, const QString& wartosc, const QString& zamiennik)
{
    const QString kawalek = zamiennik.isEmpty() ? QString() : u.poprzedz + zamiennik;
    const QString separator =
        !wartosc.isEmpty() && u.odNowegoWiersza ? QStringLiteral("\r\n") + u.separator : u.separator;
    return JoinTextTrim(wartosc, separator, kawalek);
}

// True means that the value matched, not that the new text differs from the old one. On false,
// nowa is left untouched and must not be stored.
bool NowaWartoscZamiany(const UstawieniaZamiany& u, QString wartosc, const QString& zamiennik, QString& nowa)
{
    // The trimmed text is used for the match and is also the base of the result, so a partial
    // replace or an append stores the value without the blanks trimmed here.
    if (u.pomijajSpacje)
        wartosc = TrimBlanksAndControls(wartosc);
    // The search text is ignored in this mode: each value passed in is accepted, and without
    // appending an empty replacement empties the attribute.
    if (u.dowolnyTekst) {
        nowa = u.dolacz ? WartoscDolaczona(u, wartosc, zamiennik) : zamiennik;
        return true;
    }
    const bool obaPuste = wartosc.isEmpty() && u.szukaj.isEmpty();
    // The whole-word option compares the pattern with the entire value, not with single words in
    // it. Searching "jan" without it gives "*jan*", which also finds "Janina"; with it the pattern
    // stays "jan".
    const QString wzor = u.caleWyrazy ? u.szukaj : QLatin1Char('*') + u.szukaj + QLatin1Char('*');
    // An empty pattern would match every text; nothing was searched for,
    // so only an empty value matches.
    const bool pasuje = obaPuste || (!wzor.isEmpty() && MatchWildcard(wartosc, wzor));
    if (!pasuje)
        return false;
    if (u.dolacz) {
        nowa = WartoscDolaczona(u, wartosc, zamiennik);
    } else if (u.caleWyrazy || obaPuste) {
        // Here the pattern covered the entire value, or there was nothing to search in, so the
        // replacement becomes the full new value.
        nowa = zamiennik;
    } else {
        // Only the first occurrence; "?" and "*" typed in the search text
        // are plain characters here.
        nowa = wartosc;
        // Example: in "Nowa Nowak" the search "nowa" is found at 0 and, replaced by "Stara", gives
        // "Stara Nowak". A search such as "J?n" can match "Jan" as a pattern but is not found
        // literally, so the value comes back as it was.
        const qsizetype i = u.szukaj.isEmpty() ? -1 : wartosc.indexOf(u.szukaj, 0, Qt::CaseInsensitive);
        if (i >= 0)
            nowa.replace(i, u.szukaj.size(), zamiennik);
    }
    return true;
}

// The result is what Liczac reports for the pass, not a tally of the writes made here.
int ZamienWRekordach(KVBaza& baza, int rodzaj, const UstawieniaZamiany& u, const QList<int>& zaznaczone)
{
    // A set keeps the membership test cheap, as it may run once per record of the kind.
    const QSet<int> wybrane(zaznaczone.cbegin(), zaznaczone.cend());
    return Liczac(baza, [&] {
        NaRekordach(baza, rodzaj, [&](int id, bool widoczny, auto&& czytaj, auto&& zapisz) {
            // The ids must belong to the kind being processed, since they are compared with that
            // kind's records. A scope value outside the three known ones selects no record.
            const bool wZakresie = u.zakres == ZakresWszystkie || (u.zakres == ZakresFiltr && widoczny) ||
                                   (u.zakres == ZakresZaznaczone && wybrane.contains(id));
            if (!wZakresie)
                return;
            // A source attribute is read from the same record, so the replacement can differ from
            // record to record; -1 gives all of them the typed text.
            const QString zamiennik = u.poleZrodlowe != -1 ? czytaj(u.poleZrodlowe) : u.zamienNa;
            QString nowa;
            if (NowaWartoscZamiany(u, czytaj(u.pole), zamiennik, nowa))
                zapisz(u.pole, nowa);
        });
    });
}

bool PokazSeparator(int tryb)
{
    return tryb == 1;
}

bool PokazOdNowegoWiersza(int rodzaj, int tryb, int pole)
{
    return rodzaj == ZamianaOsoby && tryb == 1 && (pole == 80 || pole == 90);
}

// The size of this list is shown as the count of the scope, so repeats would inflate it: 5, -1, 5,
// 7 becomes 5, 7 and counts 2. The order of first appearance is kept.
void ZamianaWAtrybucie::UstawZaznaczone(const QList<int>& ids)
{
    m_zaznaczone.clear();
    for (int id : ids)
        if (id != -1 && !m_zaznaczone.contains(id))
            m_zaznaczone.append(id);
}

bool ZamianaWAtrybucie::SetRodzaj(int rodzaj)
{
    m_zmieniono = false;
    // Taken before the early return, because the number of records may have changed even when the
    // kind has not.
    m_wszystkie = LiczbaRekordowZamiany(m_baza, rodzaj);
    if (rodzaj == m_rodzaj)
        return false;
    ListyPolZamiany(rodzaj, m_docelowe, m_zrodlowe);
    m_rodzaj = rodzaj;
    return true;
}

// The numbers are those stored at preparation and do not follow the database afterwards. Any scope
// other than selected or filtered gives the total.
int ZamianaWAtrybucie::LiczbaWZakresie(int zakres) const
{
    switch (zakres) {
    case ZakresZaznaczone:
        return static_cast<int>(m_zaznaczone.size());
    case ZakresFiltr:
        return m_pokazane;
    default:
        return m_wszystkie;
    }
}

int ZamianaWAtrybucie::Zamien(const UstawieniaZamiany& u)
{
    const int zmiany = ZamienWRekordach(m_baza, m_rodzaj, u, m_zaznaczone);
    if (zmiany < 1) {
        orma::showMessage(GetTekst(741));
    } else {
        orma::showMessage(GetTekst(740) + QString::number(zmiany));
        m_baza.SetModified(true);
    }
    // Stays set through later replaces that change nothing, until SetRodzaj clears it.
    m_zmieniono = m_zmieniono || zmiany > 0;
    return zmiany;
}

} // namespace orma::commands
