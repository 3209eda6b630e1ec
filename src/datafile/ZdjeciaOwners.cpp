/*
 * Writes onto multimedia items which record lists them, and reads or changes a record's list and
 * default picture. The full rebuild runs through the constructor, the two naming steps and Finish,
 * in that order; they share a hash from id to item and two name vectors indexed by list position,
 * so the lists must keep their order and length until Finish is done. The functions after it serve
 * single records: they keep no state and look items up in the database one at a time. Where only a
 * kind number and an id are given, findOwner turns them into pointers to the record's own fields.
 */
#include "datafile/ZdjeciaOwners.h"

#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "platform/Folders.h"

#include <QHash>

#include <optional>

namespace {

// Callers pass these numbers as rodzaj, and the same numbers are stored in WWWTYP and DotyczyTyp,
// where -1 stands for no owner.
constexpr int RodzajOsoba = 1;
constexpr int RodzajZwiazek = 2;
constexpr int RodzajZdarzenie = 3;
constexpr int RodzajKartaGrobu = 4;
constexpr int RodzajMiejsce = 5;
constexpr int RodzajZrodlo = 6;

// The multimedia list and the default-picture id of one owner record.
struct Owner
{
    // Both pointers lead into the record itself: a write through domyslne changes the record, and
    // an Owner must not be kept beyond the record's life.
    RefIdList* zdjecia = nullptr;
    RefId* domyslne = nullptr;
};

QString nazwaZdarzenia(const TZdarzenie& z)
{
    // Nazwa "Spis" with Grupa "A" gives "Spis /A/"; without a group the name stands alone.
    return z.Grupa.isEmpty() ? z.Nazwa : z.Nazwa + QStringLiteral(" /") + z.Grupa + QLatin1Char('/');
}

QString nazwaZwiazku(const TRodzina& r)
{
    return r.GetMazName(&OpisOsobyRaportu) + QLatin1Char(' ') + r.GetZonaName(&OpisOsobyRaportu);
}

// Linear search that returns the first record with the id, or null. The const of the list does not
// reach the records it points to, which is how findOwner can give out writable fields from a const
// KVBaza.
template <class T>
T* findIn(const OwnedList<T>& list, int id)
{
    for (const auto& r : list) {
        if (r->ID == id)
            return r.get();
    }
    return nullptr;
}

std::optional<Owner> findOwner(const KVBaza& baza, int rodzaj, int id)
{
    // The field with the default-picture id has a different name in nearly every record type, so
    // each kind needs its own case. An unknown kind and a missing record both end in nullopt, and
    // callers cannot tell them apart.
    switch (rodzaj) {
    case RodzajOsoba:
        if (TDaneOsoby* o = baza.FindOsoba(id))
            return Owner{&o->Zdjecia, &o->IdZdjecieDomyslne};
        break;
    case RodzajZwiazek:
        if (TRodzina* r = baza.FindZwiazek(id))
            return Owner{&r->Zdjecia, &r->IdZdjecieDom};
        break;
    case RodzajZdarzenie:
        if (TZdarzenie* z = findIn(baza.Zdarzenia, id))
            return Owner{&z->Zdjecia, &z->ZdjDom};
        break;
    case RodzajKartaGrobu:
        if (TKartaGrobu* k = findIn(baza.KartyGrobow, id))
            return Owner{&k->Zdjecia, &k->IdDomyslne};
        break;
    case RodzajMiejsce:
        if (TMiejsce* m = findIn(baza.Miejsca, id))
            return Owner{&m->Zdjecia, &m->IdZdjecieDom};
        break;
    case RodzajZrodlo:
        if (TZrodlo* z = findIn(baza.Zrodla, id))
            return Owner{&z->Zdjecia, &z->IdDomyslne};
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

QString GetDotyczyCaption(int rodzaj)
{
    switch (rodzaj) {
    case RodzajOsoba:
        return GetTekst(89);
    case RodzajZwiazek:
        return GetTekst(190);
    case RodzajZdarzenie:
        return GetTekst(1750);
    case RodzajKartaGrobu:
        return GetTekst(292);
    case RodzajMiejsce:
        return GetTekst(210);
    case RodzajZrodlo:
        return GetTekst(353);
    default:
        return QString();
    }
}

ZdjeciaOwnersRebuild::ZdjeciaOwnersRebuild(KVBaza& baza)
    : m_baza(baza)
{
    m_zdjecia.reserve(baza.Zdjecia.Count());
    for (const auto& z : baza.Zdjecia) {
        // Items that no owner lists keep these cleared values, because Finish writes only to items
        // it reaches through an owner.
        z->WWWTYP = -1;
        z->DotyczyTyp = -1;
        z->Domyslne = false;
        z->DotyczyId = -1;
        z->DotyczyOpis.clear();
        z->Dotyczy.clear();
        if (!m_zdjecia.contains(z->ID)) // the first item of an id, as a search of the list finds it
            m_zdjecia.insert(z->ID, z.get());
    }
    // The vectors get their full size here so that the naming steps only assign to existing
    // elements. Growing them there would move elements that another thread is writing.
    m_nazwyOsob.resize(static_cast<size_t>(baza.Osoby.Count()));
    m_nazwyZwiazkow.resize(static_cast<size_t>(baza.Zwiazki.Count()));
}

// Handles the half-open range from begin to end. Threads with separate ranges write separate
// elements and only read the shared hash, so no lock is taken.
void ZdjeciaOwnersRebuild::NamePersons(size_t begin, size_t end)
{
    for (size_t i = begin; i < end; ++i) {
        TDaneOsoby* o = m_baza.Osoby[static_cast<int>(i)];
        for (int idZdjecia : std::as_const(o->Zdjecia)) {
            // One existing item is enough to need the name. With ids 7 and 9 where only 9 exists,
            // 7 is passed over, 9 triggers the naming and the loop stops. Otherwise the name stays
            // empty, and visit does not ask for it.
            if (m_zdjecia.contains(idZdjecia)) {
                m_nazwyOsob[i] = o->GetDisplayName(OpisOsobyRaportu);
                break;
            }
        }
    }
}

// Follows the same pattern as NamePersons, with the position in the union list as the index.
void ZdjeciaOwnersRebuild::NameUnions(size_t begin, size_t end)
{
    for (size_t i = begin; i < end; ++i) {
        const TRodzina* r = m_baza.Zwiazki[static_cast<int>(i)];
        for (int idZdjecia : r->Zdjecia) {
            if (m_zdjecia.contains(idZdjecia)) {
                m_nazwyZwiazkow[i] = nazwaZwiazku(*r);
                break;
            }
        }
    }
}

// Needs both naming steps finished, since it takes person and union names from the vectors. The
// order of the blocks decides who wins a shared item: one listed by an event and by a person ends
// up with the person's fields, because persons come later.
void ZdjeciaOwnersRebuild::Finish()
{
    // Each kind's caption is looked up once, not once per owner.
    QString caption = GetDotyczyCaption(RodzajZdarzenie);
    for (const auto& z : m_baza.Zdarzenia)
        visit(RodzajZdarzenie, caption, z->ID, z->Zdjecia, z->ZdjDom, [&z] { return nazwaZdarzenia(*z); });
    caption = GetDotyczyCaption(RodzajOsoba);
    for (int i = 0; i < m_baza.Osoby.Count(); ++i) {
        TDaneOsoby* o = m_baza.Osoby[i];
        visit(RodzajOsoba, caption, o->Id, o->Zdjecia, o->IdZdjecieDomyslne,
              [this, i] { return m_nazwyOsob[static_cast<size_t>(i)]; });
    }
    caption = GetDotyczyCaption(RodzajZwiazek);
    for (int i = 0; i < m_baza.Zwiazki.Count(); ++i) {
        TRodzina* r = m_baza.Zwiazki[i];
        visit(RodzajZwiazek, caption, r->ID, r->Zdjecia, r->IdZdjecieDom,
              [this, i] { return m_nazwyZwiazkow[static_cast<size_t>(i)]; });
    }
    caption = GetDotyczyCaption(RodzajKartaGrobu);
    for (const auto& k : m_baza.KartyGrobow)
        visit(RodzajKartaGrobu, caption, k->ID, k->Zdjecia, k->IdDomyslne, [&k] { return k->Nazwa; });
    caption = GetDotyczyCaption(RodzajMiejsce);
    for (const auto& m : m_baza.Miejsca)
        visit(RodzajMiejsce, caption, m->ID, m->Zdjecia, m->IdZdjecieDom, [&m] { return m->Nazwa; });
    caption = GetDotyczyCaption(RodzajZrodlo);
    for (const auto& z : m_baza.Zrodla)
        visit(RodzajZrodlo, caption, z->ID, z->Zdjecia, z->IdDomyslne, [&z] { return z->Nazwa; });
}

template <class Name>
void ZdjeciaOwnersRebuild::visit(int rodzaj, const QString& caption, int id, const IdList& zdjecia, RefId& domyslne,
                                 Name name)
{
    // The name is built at the first existing item and reused for the rest, so an owner without
    // existing items costs no name. NamePersons and NameUnions fill their vectors under the same
    // condition.
    std::optional<QString> nazwa;
    for (int idZdjecia : zdjecia) {
        TZdjecie* z = m_zdjecia.value(idZdjecia, nullptr);
        if (!z)
            continue;
        z->WWWTYP = rodzaj;
        z->DotyczyTyp = rodzaj;
        // Only a picture can be shown as the record's picture.
        if (z->ID == domyslne && z->Typ != TZdjecie::TypZdjecie)
            domyslne = -1;
        // Compared after the possible reset above: if the default is 12 and item 12 is not a
        // picture, domyslne is already -1 and the flag becomes false. A later owner of the same
        // item overwrites this flag too.
        z->Domyslne = z->ID == domyslne;
        z->DotyczyId = id;
        if (!nazwa)
            nazwa = name();
        z->DotyczyOpis = *nazwa;
        z->Dotyczy = caption;
    }
}

void RebuildZdjeciaOwners(KVBaza& baza)
{
    baza.NoteDataChanged(); // owner texts are texts of the multimedia list
    ZdjeciaOwnersRebuild rebuild(baza);
    // A single range over the whole list does all the naming on the calling thread.
    rebuild.NamePersons(0, static_cast<size_t>(baza.Osoby.Count()));
    rebuild.NameUnions(0, static_cast<size_t>(baza.Zwiazki.Count()));
    rebuild.Finish();
}

void UpdateZdjeciaOwner(KVBaza& baza, int rodzaj, int idObiektu, const QString& nazwa, const IdList& zdjecia,
                        int idDomyslne)
{
    baza.NoteDataChanged(); // owner texts are texts of the multimedia list
    if (EditionName() == QLatin1String("KVVIEW"))
        return;
    const QString caption = GetDotyczyCaption(rodzaj);
    for (int id : zdjecia) {
        TZdjecie* z = baza.FindZdjecie(id);
        if (!z)
            continue;
        z->DotyczyTyp = rodzaj;
        z->DotyczyId = idObiektu;
        z->DotyczyOpis = nazwa;
        // The default id is the one passed in, not one read from the record, so the caller has to
        // hand over the current value.
        z->Domyslne = z->ID == idDomyslne;
        if (!caption.isEmpty())
            z->Dotyczy = caption;
    }
}

bool SetDomyslneZdjecie(KVBaza& baza, int idObiektu, int rodzaj, int idZdjecia)
{
    baza.NoteDataChanged(); // owner texts are texts of the multimedia list
    const std::optional<Owner> owner = findOwner(baza, rodzaj, idObiektu);
    if (!owner)
        return false;
    // Read before the new id overwrites it, or the wrong item would lose its flag. Going from 5 to
    // 8 clears the flag of item 5. Setting 5 again clears it as well, so the caller must set the
    // flag after this call, not before.
    const int poprzedni = *owner->domyslne;
    *owner->domyslne = idZdjecia;
    if (poprzedni != -1) {
        if (TZdjecie* z = baza.FindZdjecie(poprzedni))
            z->Domyslne = false;
    }
    return true;
}

IdList GetZdjeciaObiektu(const KVBaza& baza, int idObiektu, int rodzaj)
{
    IdList ids;
    if (idObiektu == -1)
        return ids;
    const std::optional<Owner> owner = findOwner(baza, rodzaj, idObiektu);
    if (!owner)
        return ids;
    for (int id : *owner->zdjecia) {
        // Ids without an item and items of other types are left out; an id listed twice is
        // returned twice.
        if (const TZdjecie* z = baza.FindZdjecie(id); z && z->Typ == TZdjecie::TypZdjecie)
            ids.append(id);
    }
    return ids;
}
