// The citation record: its text fields by id, the scans, the reliability
// text and the cached name of the cited record.

#include "model/TZrodloOdwolanie.h"

#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/TextHelpers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"

namespace {

using O = TZrodloOdwolanie;

// Gives a citation's fields as text by id, stores edits made by id, and works out the name of the
// person or union cited. Reads and edits go through a rule table, while captions and column order
// live apart in GetFieldName and FieldIds, so a new field needs an entry in each. UpdateObjectName
// has to run before field 1020 has a text to show, since that field only reads the cache.
struct Opcje
{
};

using Rule = FieldRule<O, Opcje>;
using Table = FieldTable<O, Opcje>;

// The member is a template argument, so each field gets its own plain function whose address can
// stand in the table.
template <QString O::*M>
QString getText(const O& o)
{
    return o.*M;
}
template <QString O::*M>
void setText(O& o, const QString& t)
{
    o.*M = t;
}
template <QString O::*M>
QString showText(O& o, const Opcje&)
{
    return o.*M;
}
template <QString O::*M>
constexpr Rule text(int id)
{
    return {id, nullptr, &getText<M>, &setText<M>, &showText<M>, nullptr};
}

// Citations are never sorted and have no catalogue: the table holds the text
// of each citation field id and how the replace tool sets it.
const Table& table()
{
    // Scan rows read with surowy true: a replace that starts from the read text then keeps the
    // portable "[#]" form instead of storing a resolved path.
    static const Table t{
        text<&O::Typ>(O::PoleTyp),
        text<&O::Strona>(O::PoleStrona),
        {O::PolePlik, nullptr, [](const O& o) { return o.GetPlik(1, true); },
         [](O& o, const QString& t) { o.SetPlik(1, t); }, nullptr, nullptr},
        {O::PolePlik2, nullptr, [](const O& o) { return o.GetPlik(2, true); },
         [](O& o, const QString& t) { o.SetPlik(2, t); }, nullptr, nullptr},
        text<&O::WpisTekst>(O::PoleWpisTekst),
        text<&O::WpisUwagi>(O::PoleWpisUwagi),
        text<&O::NumerAktu>(O::PoleNumerAktu),
        // The cached name is read, never replaced.
        {O::PoleNazwaObiektu, nullptr, &getText<&O::NazwaObiektu>, nullptr, nullptr, nullptr},
    };
    return t;
}

} // namespace

const std::array<int, 8>& TZrodloOdwolanie::FieldIds()
{
    static constexpr std::array<int, 8> ids{PoleNazwaObiektu, PoleTyp,   PoleStrona,    PoleNumerAktu,
                                            PolePlik,         PolePlik2, PoleWpisTekst, PoleWpisUwagi};
    return ids;
}

QString TZrodloOdwolanie::GetFieldName(int fieldId)
{
    switch (fieldId) {
    case PoleNazwaObiektu:
        return GetTekst(338);
    case PoleTyp:
        return GetTekst(339);
    case PoleStrona:
        return GetTekst(340);
    case PoleNumerAktu:
        return GetTekst(1210);
    case PolePlik:
        return GetTekst(490) + QStringLiteral(" #1");
    case PolePlik2:
        return GetTekst(490) + QStringLiteral(" #2");
    case PoleWpisTekst:
        return GetTekst(7006);
    case PoleWpisUwagi:
        return GetTekst(7007);
    default:
        return QString();
    }
}

QString TZrodloOdwolanie::GetPlik(int numer, bool surowy) const
{
    if (numer != 1 && numer != 2)
        return QString();
    const QString& stored = numer == 1 ? Plik : Plik2;
    // An empty scan is returned before resolving, so the result stays empty whatever
    // ResolveMediaPath does with an empty path.
    if (surowy || stored.isEmpty())
        return stored;
    return ResolveMediaPath(stored);
}

void TZrodloOdwolanie::SetPlik(int numer, const QString& plik)
{
    if (numer == 1)
        Plik = plik;
    else if (numer == 2)
        Plik2 = plik;
}

QString TZrodloOdwolanie::GetWiarygodnoscText() const
{
    // Without the range check, 0 (not given) would fetch text 425.
    return Wiarygodnosc >= 1 && Wiarygodnosc <= 4 ? GetTekst(425 + Wiarygodnosc) : QString();
}

bool TZrodloOdwolanie::UpdateObjectName(const KV_OpisOsoby& opis, const KVBaza* baza)
{
    // Set first, so the early returns below cannot leave a name cached by an earlier call.
    NazwaObiektu = QStringLiteral("?");
    switch (TypObiektu) {
    case TypOsoba: {
        TDaneOsoby* osoba = baza ? baza->FindOsoba(IdObiektu) : nullptr;
        if (!osoba)
            return false;
        NazwaObiektu = osoba->GetDisplayName(opis);
        // A withheld person still gets NazwaObiektu filled, so false does not imply "?".
        // GetDisplayName is called on a non-const record; keep the flag's reading after it.
        return !osoba->UkrytaWOpisie;
    }
    case TypZwiazek: {
        const TRodzina* zwiazek = baza ? baza->FindZwiazek(IdObiektu) : nullptr;
        if (!zwiazek)
            return false;
        NazwaObiektu = zwiazek->GetMazName(&opis) + QLatin1Char(' ') + zwiazek->GetZonaName(&opis);
        return true;
    }
    default:
        return true;
    }
}

QString GetOdwolanieFieldText(const TZrodloOdwolanie& odwolanie, int fieldId)
{
    return table().Stored(odwolanie, fieldId);
}

void ReplaceOdwolanieFieldText(TZrodloOdwolanie& odwolanie, int fieldId, const QString& text)
{
    KVBaza* baza = gBaza;
    const bool counting = baza && baza->LiczenieZmian;
    // Taken before Store overwrites the field, and only when a count needs it.
    const QString before = counting ? GetOdwolanieFieldText(odwolanie, fieldId) : QString();
    // A field that was not stored is not counted.
    if (!table().Store(odwolanie, fieldId, text))
        return;
    if (counting)
        baza->CountChange(before, text);
}
