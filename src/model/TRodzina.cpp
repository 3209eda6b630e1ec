/*
 * Keeps a union's child list, its cached spouse links, its ids and its field captions, and gives
 * each ceremony its tests and texts. Child entries are owned by the union; adding, removing,
 * swapping or sorting them empties the cached DzieciTekst and marks tree data as changed in the
 * database in use. Partner, living and deceased queries read the cached links and not the ids Maz
 * and Zona, so the links must be resolved before those answers mean anything. Child order and
 * spouse links depend on person lookups in a database, and a null database is tolerated.
 */
#include "model/TRodzina.h"

#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"

#include <algorithm>

// ---- TCeremonial ---------------------------------------------------------------

void TCeremonial::Reset(int numer)
{
    NumerCeremonii = numer;
    NazwaCeremonii.clear();
    MiejsceCeremonii.clear();
    DataCeremonii.Clear();
}

bool TCeremonial::HasData() const
{
    return !NazwaCeremonii.isEmpty() || !MiejsceCeremonii.isEmpty() || !DataCeremonii.IsEmpty();
}

bool TCeremonial::HasDateOrPlace() const
{
    return !DataCeremonii.IsEmpty() || !MiejsceCeremonii.isEmpty();
}

QString TCeremonial::GetName(bool pustaGdyBezNazwy) const
{
    if (!NazwaCeremonii.isEmpty())
        return NazwaCeremonii;
    // An unnamed ceremony 2 gives "Ceremonia #2", or an empty text when the caller wants to know
    // that no name was entered.
    if (pustaGdyBezNazwy)
        return QString();
    return QStringLiteral("Ceremonia #") + QString::number(NumerCeremonii);
}

QString TCeremonial::GetDataMiejsceText() const
{
    // When either part is an empty text, the joining blank would be left at one end; the trim
    // removes it.
    return TrimBlanksAndControls(DataCeremonii.ToDisplayText(false, true) + QLatin1Char(' ') + MiejsceCeremonii);
}

// ---- TRodzina: lifecycle and children ------------------------------------------

namespace {

void markTreeDataChanged()
{
    if (gBaza)
        gBaza->MarkTreeDataChanged();
}

} // namespace

TRodzina::TRodzina()
{
    DataWstawienia = Clock::NowStamp();
    // Copied instead of read from the clock again, so a new union starts with two equal stamps.
    DataAktualizacji = DataWstawienia;
}

TRodzina::~TRodzina() = default;

// Takes ownership, so the caller must not delete the entry afterwards. Null is ignored, a person
// already listed is not detected, and Pozycja stays as the caller set it.
void TRodzina::AddDziecko(TDziecko* dziecko)
{
    if (!dziecko)
        return;
    Dzieci.emplace_back(dziecko);
    // The union holds the id now, however the entry was made (perhaps
    // before the deletes' index listened).
    ReferenceWrites::NoteJoined(dziecko->IdOsoby, &dziecko->IdOsoby, this);
    DzieciTekst.clear();
    markTreeDataChanged();
}

// Finds the entry by address, not by person id. On true the entry has been deleted and the
// caller's pointer dangles; on false nothing has changed.
bool TRodzina::RemoveDziecko(TDziecko* dziecko)
{
    const auto it = std::find_if(Dzieci.begin(), Dzieci.end(),
                                 [dziecko](const std::unique_ptr<TDziecko>& d) { return d.get() == dziecko; });
    if (!dziecko || it == Dzieci.end())
        return false;
    Dzieci.erase(it);
    DzieciTekst.clear();
    markTreeDataChanged();
    return true;
}

// An index outside the list leaves everything as it was. The entries take their Pozycja along, so
// the numbers no longer follow the list until RenumberDzieci runs.
void TRodzina::ExchangeDzieci(int i, int j)
{
    const int n = GetDzieckoCount();
    if (i < 0 || j < 0 || i >= n || j >= n)
        return;
    std::swap(Dzieci[static_cast<size_t>(i)], Dzieci[static_cast<size_t>(j)]);
    DzieciTekst.clear();
    markTreeDataChanged();
}

int CompareDzieciByDataUr(int idOsoby1, int idOsoby2)
{
    const TDaneOsoby* a = gBaza ? gBaza->FindOsoba(idOsoby1) : nullptr;
    const TDaneOsoby* b = gBaza ? gBaza->FindOsoba(idOsoby2) : nullptr;
    if (!a || !b)
        return 0;
    const int ka = a->GetDataUrodzenia().GetSortKey();
    const int kb = b->GetDataUrodzenia().GetSortKey();
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

// Children with equal keys keep their present order. Only the list is rearranged; Pozycja keeps
// its old values.
void TRodzina::SortDzieci()
{
    // A child without a person compares equal to every other, which is no
    // strict order; the merge sort stays within the list whatever it is given.
    std::stable_sort(Dzieci.begin(), Dzieci.end(),
                     [](const std::unique_ptr<TDziecko>& a, const std::unique_ptr<TDziecko>& b) {
                         return CompareDzieciByDataUr(a->IdOsoby, b->IdOsoby) < 0;
                     });
    DzieciTekst.clear();
    markTreeDataChanged();
}

// Numbers three children 1, 2, 3 in list order. The other child methods here do not touch Pozycja,
// so this has to follow them when the numbers matter.
void TRodzina::RenumberDzieci()
{
    int pozycja = 1;
    for (const auto& d : Dzieci)
        d->Pozycja = pozycja++;
}

// The union still owns the returned entry, which is valid only until it is removed.
TDziecko* TRodzina::GetDzieckoItem(int index) const
{
    return index >= 0 && index < GetDzieckoCount() ? Dzieci[static_cast<size_t>(index)].get() : nullptr;
}

TDziecko* TRodzina::FindDziecko(int idOsoby) const
{
    for (const auto& d : Dzieci) {
        if (d->IdOsoby == idOsoby)
            return d.get();
    }
    return nullptr;
}

bool TRodzina::HasDziecko(int idOsoby, bool zAdoptowanymi) const
{
    for (const auto& d : Dzieci) {
        // An adopted entry is passed over without ending the search, so a later entry of the same
        // person without that mark still counts.
        if (d->IdOsoby == idOsoby && (zAdoptowanymi || d->Adopcja == 0))
            return true;
    }
    return false;
}

// Children 12 and 7 give "12;7"; an empty list gives an empty text.
QString TRodzina::GetDzieciIds() const
{
    QStringList ids;
    for (const auto& d : Dzieci)
        ids.append(QString::number(d->IdOsoby));
    return ids.join(QLatin1Char(';'));
}

// ---- spouses ----------------------------------------------------------------------

void TRodzina::ResolveSpouses(const KVBaza* baza)
{
    if (!baza)
        baza = gBaza;
    // Without any database both links are cleared, so no link from an earlier call survives.
    MazOsoba = baza ? baza->FindOsoba(Maz) : nullptr;
    ZonaOsoba = baza ? baza->FindOsoba(Zona) : nullptr;
}

// Null means either that the person is not a linked spouse or that the other spouse has no link.
TDaneOsoby* TRodzina::GetPartner(int idOsoby) const
{
    if (MazOsoba && MazOsoba->Id == idOsoby)
        return ZonaOsoba;
    if (ZonaOsoba && ZonaOsoba->Id == idOsoby)
        return MazOsoba;
    return nullptr;
}

int TRodzina::GetSpouseNumber(bool maz) const
{
    const TDaneOsoby* osoba = maz ? MazOsoba : ZonaOsoba;
    return osoba ? osoba->NumerKolejny : -1;
}

bool TRodzina::IsMazZmarly() const
{
    return MazOsoba && MazOsoba->Zmarla;
}

bool TRodzina::IsZonaZmarla() const
{
    return ZonaOsoba && ZonaOsoba->Zmarla;
}

// A missing link counts neither as living nor as deceased. This is therefore not the opposite of
// IsAnySpouseDeceased: with one of each both are true, with no links both are false.
bool TRodzina::IsAnySpouseLiving() const
{
    return (MazOsoba && !MazOsoba->Zmarla) || (ZonaOsoba && !ZonaOsoba->Zmarla);
}

bool TRodzina::IsAnySpouseDeceased() const
{
    return IsMazZmarly() || IsZonaZmarla();
}

// ---- identifiers -------------------------------------------------------------------

void TRodzina::AssignNextUserId()
{
    int m = 0;
    if (gBaza) {
        // Takes the highest numeric id and adds one, so "3", "abc" and "10" lead to "11". Ids that
        // do not parse are skipped, gaps are not refilled, and with no numeric id the result is
        // "1".
        for (const auto& z : gBaza->Zwiazki) {
            int n = 0;
            if (tryParseInt32(z->USERID, &n) && n > m)
                m = n;
        }
    }
    USERID = QString::number(m + 1);
}

QString TRodzina::GetIdText(bool zEtykieta) const
{
    if (UstawieniaGlobalne::ShowUserIDZamiastSystemID) {
        // An empty user id stays an empty text, so no label stands without a value.
        if (zEtykieta && !USERID.isEmpty())
            return QStringLiteral("Id: ") + USERID;
        return USERID;
    }
    const QString id = IntToStrAbove(ID, 0, QStringLiteral("-"));
    return zEtykieta ? QString(QStringLiteral("ID:") + id) : id;
}

// ---- captions ------------------------------------------------------------------------

QString TRodzina::GetFieldName(int fieldId, bool zNazwamiZwiazku, const TRodzina* zwiazek)
{
    // The union's own names need both the flag and a union; otherwise the general captions are
    // used.
    const bool own = zNazwamiZwiazku && zwiazek;
    switch (fieldId) {
    case 20:
        return own ? zwiazek->Ceremonia1.GetName(false) : QStringLiteral("Ceremonia #1");
    case 50:
        return own ? zwiazek->Ceremonia2.GetName(false) : QStringLiteral("Ceremonia #2");
    // These two keep the general caption even when own names are asked for, while 181 and 183 then
    // show the union's Atr1N and Atr2N as they stand, even if empty.
    case 180:
    case 182:
        return GetTekst(608) + (fieldId == 180 ? QStringLiteral(" #1 (") : QStringLiteral(" #2 (")) + GetTekst(121) +
               QLatin1Char(')');
    case 181:
        return own ? zwiazek->Atr1N : QString(GetTekst(608) + QStringLiteral(" #1"));
    case 183:
        return own ? zwiazek->Atr2N : QString(GetTekst(608) + QStringLiteral(" #2"));
    case 99999:
        return QStringLiteral("ID");
    default:
        return GetTekst(5000 + fieldId);
    }
}
