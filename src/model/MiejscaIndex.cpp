#include "model/MiejscaIndex.h"

#include "model/KVBaza.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The place texts of a person, each with the kind of its use: the first two
// are fields of their own, the others rarely filled texts (by field id).
constexpr int RzadkieMiejscaOsoby[] = {TDaneOsoby::PoleMiejscepochowku, TDaneOsoby::PoleMiejscepog,
                                       TDaneOsoby::PoleMiejsceChrztu, TDaneOsoby::PoleMiejscowosc};

template <class F>
void forEachPoleOsoby(const TDaneOsoby& o, F f)
{
    f(1, o.Miejsceur);
    f(2, o.Miejscezg);
    int rodzaj = 3;
    for (const int pole : RzadkieMiejscaOsoby)
        f(rodzaj++, o.RareText(pole));
}

// The place texts of a union; Z is the record, const or not.

template <class Z, class F>
void forEachPoleZwiazku(Z& z, F f)
{
    f(11, z.Ceremonia1.MiejsceCeremonii);
    f(12, z.Ceremonia2.MiejsceCeremonii);
    f(13, z.ENGA_P);
    f(14, z.END_P);
}

constexpr int drugieOsoby = -1;
constexpr int drugieZwiazku = -2;

// The kind of an event's place use and its second id; kind 0 for an owner
// the program does not make, which names no place.
struct UzycieZdarzenia
{
    int rodzaj = 0;
    int idDrugie = 0;
};

UzycieZdarzenia uzycieZdarzenia(const TZdarzenie& zdarzenie)
{
    switch (zdarzenie.Dotyczy) {
    case TZdarzenie::DotyczyHistoria:
        return {23, zdarzenie.ID};
    case TZdarzenie::DotyczyOsoba:
        return {21, zdarzenie.IDDotyczy};
    case TZdarzenie::DotyczyZwiazek:
        return {22, zdarzenie.IDDotyczy};
    default:
        return {};
    }
}

constexpr int PolaOsoby = 6;
constexpr int PolaZwiazku = 4;

// Registers uses for one caller. A rebuild registers hundreds of thousands of
// uses: it looks names up in a hash of the dictionary (the first place of each
// name, as the linear find gives it) and marks the database modified once.
class Rejestrator
{
public:
    Rejestrator(KVBaza& baza, bool zIndeksem)
        : m_baza(baza),
          m_zIndeksem(zIndeksem)
    {
        if (!m_zIndeksem)
            return;
        m_indeks.reserve(m_baza.Miejsca.Count());
        for (const auto& m : m_baza.Miejsca)
            if (!m_indeks.contains(m->Nazwa))
                m_indeks.insert(m->Nazwa, m.get());
    }
    Rejestrator(const Rejestrator&) = delete;
    Rejestrator& operator=(const Rejestrator&) = delete;
    ~Rejestrator()
    {
        if (m_zarejestrowano)
            m_baza.MarkModified();
    }

    void Dodaj(const QString& nazwa, int rodzaj, int idObiektu, int idDrugie)
    {
        if (nazwa.isEmpty())
            return;
        TMiejsce* miejsce = znajdz(nazwa);
        if (!miejsce) {
            miejsce = new TMiejsce;
            miejsce->Nazwa = nazwa;
            miejsce->Miejscowosc = nazwa;
            miejsce->ID = m_baza.NextId();
            m_baza.Miejsca.Append(miejsce);
            if (m_zIndeksem)
                m_indeks.insert(nazwa, miejsce);
            m_baza.NoweMiejsca = true;
        }
        miejsce->AddOdw(rodzaj, idObiektu, idDrugie);
        m_zarejestrowano = true;
    }

    // A use of a place the caller found in the dictionary's index already.
    void DodajDo(TMiejsce& miejsce, int rodzaj, int idObiektu, int idDrugie)
    {
        miejsce.AddOdw(rodzaj, idObiektu, idDrugie);
        m_zarejestrowano = true;
    }

    void Osoba(const TDaneOsoby& osoba)
    {
        forEachPoleOsoby(osoba, [&](int rodzaj, const QString& nazwa) { Dodaj(nazwa, rodzaj, osoba.Id, drugieOsoby); });
    }

    void Zwiazek(const TRodzina& zwiazek)
    {
        forEachPoleZwiazku(zwiazek,
                           [&](int rodzaj, const QString& nazwa) { Dodaj(nazwa, rodzaj, zwiazek.ID, drugieZwiazku); });
    }

    void Zdarzenie(const TZdarzenie& zdarzenie)
    {
        const UzycieZdarzenia u = uzycieZdarzenia(zdarzenie);
        if (u.rodzaj != 0)
            Dodaj(zdarzenie.Miejsce, u.rodzaj, zdarzenie.ID, u.idDrugie);
    }

    // The place of that name in the dictionary's index (built when asked
    // for), null for none; reads nothing but the index.
    TMiejsce* ZIndeksu(const QString& nazwa) const { return m_indeks.value(nazwa, nullptr); }

private:
    TMiejsce* znajdz(const QString& nazwa) const
    {
        return m_zIndeksem ? m_indeks.value(nazwa, nullptr) : m_baza.FindMiejsceByName(nazwa);
    }

    KVBaza& m_baza;
    bool m_zIndeksem;
    QHash<QString, TMiejsce*> m_indeks;
    bool m_zarejestrowano = false;
};

} // namespace

void RegisterMiejsce(KVBaza& baza, TMiejsce* miejsce, const QString& nazwa, int rodzaj, int idObiektu, int idDrugie)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    if (miejsce) {
        // A place filled by an editor has no id yet: without one it would
        // share the id -1 with every other new place.
        if (miejsce->ID == -1)
            miejsce->ID = baza.NextId();
        baza.Miejsca.Append(miejsce);
        return;
    }
    Rejestrator(baza, false).Dodaj(nazwa, rodzaj, idObiektu, idDrugie);
}

void RegisterMiejscaOsoby(KVBaza& baza, const TDaneOsoby& osoba)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    Rejestrator(baza, false).Osoba(osoba);
}

void RegisterMiejscaZwiazku(KVBaza& baza, const TRodzina& zwiazek)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    Rejestrator(baza, false).Zwiazek(zwiazek);
}

void RegisterMiejsceZdarzenia(KVBaza& baza, const TZdarzenie& zdarzenie)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    Rejestrator(baza, false).Zdarzenie(zdarzenie);
}

void RebuildMiejscaIndex(KVBaza& baza)
{
    MiejscaIndexRebuild rebuild(baza);
    for (size_t part = 0; part < rebuild.Parts(); ++part)
        rebuild.Look(part);
    rebuild.Finish();
}

// Finding the place a text names is most of a rebuild (hundreds of thousands
// of texts hashed): the parts find them for runs of records at once, and the
// uses are then added in list order on one thread. A text whose place is not
// in the dictionary yet is left to the serial step, which makes the place.
struct MiejscaIndexRebuild::State
{
    explicit State(KVBaza& b)
        : baza(b),
          rejestrator(b, true)
    {
    }

    static constexpr size_t RecordsPerPart = 8192;

    KVBaza& baza;
    Rejestrator rejestrator;
    // What each place text of each record names: null for an empty text, the
    // stand-in below for a name the dictionary lacks.
    std::vector<TMiejsce*> osoby;     // PolaOsoby per person
    std::vector<TMiejsce*> zwiazki;   // PolaZwiazku per union
    std::vector<TMiejsce*> zdarzenia; // one per event
    TMiejsce brak;

    static size_t parts(const std::vector<TMiejsce*>& slots, size_t fields)
    {
        return (slots.size() / fields + RecordsPerPart - 1) / RecordsPerPart;
    }

    // The places of the texts one part looked up last, by where the text's
    // characters lie. A loaded file gives the records that repeat a place
    // one shared text, so many texts of a part are the very text looked up
    // before, found here without hashing its characters. Sound because no
    // place text changes while the parts look: each text held here stays
    // alive in its record, so a text at the same place is the same text.
    struct SameText
    {
        const QChar* chars = nullptr;
        qsizetype size = 0;
        TMiejsce* found = nullptr;
    };
    static constexpr size_t SameTextSlots = 4096; // a power of two
    using SameTexts = std::vector<SameText>;

    TMiejsce* look(const QString& nazwa, SameTexts& same)
    {
        if (nazwa.isEmpty())
            return nullptr;
        const QChar* chars = nazwa.constData();
        const auto address = reinterpret_cast<std::uintptr_t>(chars);
        SameText& slot = same[(address >> 4 ^ address >> 16) & (SameTextSlots - 1)];
        if (slot.chars == chars && slot.size == nazwa.size())
            return slot.found;
        TMiejsce* m = rejestrator.ZIndeksu(nazwa);
        slot = {chars, nazwa.size(), m ? m : &brak};
        return slot.found;
    }
};

MiejscaIndexRebuild::MiejscaIndexRebuild(KVBaza& baza)
    : m_state(std::make_unique<State>(baza))
{
    State& s = *m_state;
    s.osoby.resize(static_cast<size_t>(baza.Osoby.Count()) * PolaOsoby);
    s.zwiazki.resize(static_cast<size_t>(baza.Zwiazki.Count()) * PolaZwiazku);
    s.zdarzenia.resize(static_cast<size_t>(baza.Zdarzenia.Count()));
}

MiejscaIndexRebuild::~MiejscaIndexRebuild() = default;

size_t MiejscaIndexRebuild::Parts() const
{
    const State& s = *m_state;
    return State::parts(s.osoby, PolaOsoby) + State::parts(s.zwiazki, PolaZwiazku) + State::parts(s.zdarzenia, 1);
}

void MiejscaIndexRebuild::Look(size_t part)
{
    State& s = *m_state;
    // The place fields of the records of run `run` of `list`, `fields` slots a
    // record, a field of kind k in slot k - `firstKind`.
    State::SameTexts same(State::SameTextSlots);
    const auto lookFields = [&s, &same](const auto& list, std::vector<TMiejsce*>& slots, size_t fields, int firstKind,
                                        size_t run, const auto& forEachField) {
        const size_t begin = run * State::RecordsPerPart;
        const size_t end = std::min(begin + State::RecordsPerPart, static_cast<size_t>(list.Count()));
        for (size_t i = begin; i < end; ++i) {
            TMiejsce** slot = &slots[i * fields];
            forEachField(*list[static_cast<int>(i)],
                         [&](int rodzaj, const QString& nazwa) { slot[rodzaj - firstKind] = s.look(nazwa, same); });
        }
    };
    if (const size_t partsOsoby = State::parts(s.osoby, PolaOsoby); part < partsOsoby) {
        lookFields(s.baza.Osoby, s.osoby, PolaOsoby, 1, part,
                   [](const TDaneOsoby& o, const auto& f) { forEachPoleOsoby(o, f); });
        return;
    } else {
        part -= partsOsoby;
    }
    if (const size_t partsZwiazki = State::parts(s.zwiazki, PolaZwiazku); part < partsZwiazki) {
        lookFields(s.baza.Zwiazki, s.zwiazki, PolaZwiazku, 11, part,
                   [](const TRodzina& z, const auto& f) { forEachPoleZwiazku(z, f); });
        return;
    } else {
        part -= partsZwiazki;
    }
    const size_t begin = part * State::RecordsPerPart;
    const size_t end = std::min(begin + State::RecordsPerPart, static_cast<size_t>(s.baza.Zdarzenia.Count()));
    for (size_t i = begin; i < end; ++i) {
        const TZdarzenie& e = *s.baza.Zdarzenia[static_cast<int>(i)];
        s.zdarzenia[i] = uzycieZdarzenia(e).rodzaj != 0 ? s.look(e.Miejsce, same) : nullptr;
    }
}

void MiejscaIndexRebuild::Finish()
{
    State& s = *m_state;
    KVBaza& baza = s.baza;
    baza.NoteDataChanged(); // place uses are texts of the place list
    for (const auto& m : baza.Miejsca)
        m->ClearOdw();
    const auto add = [&s](TMiejsce* found, const QString& nazwa, int rodzaj, int idObiektu, int idDrugie) {
        if (!found)
            return;
        if (found == &s.brak)
            s.rejestrator.Dodaj(nazwa, rodzaj, idObiektu, idDrugie); // makes the place, or finds the one made
        else
            s.rejestrator.DodajDo(*found, rodzaj, idObiektu, idDrugie);
    };
    for (int i = 0, n = baza.Osoby.Count(); i < n; ++i) {
        const TDaneOsoby& o = *baza.Osoby[i];
        TMiejsce* const* slot = &s.osoby[static_cast<size_t>(i) * PolaOsoby];
        forEachPoleOsoby(
            o, [&](int rodzaj, const QString& nazwa) { add(slot[rodzaj - 1], nazwa, rodzaj, o.Id, drugieOsoby); });
    }
    for (int i = 0, n = baza.Zwiazki.Count(); i < n; ++i) {
        const TRodzina& z = *baza.Zwiazki[i];
        TMiejsce* const* slot = &s.zwiazki[static_cast<size_t>(i) * PolaZwiazku];
        forEachPoleZwiazku(
            z, [&](int rodzaj, const QString& nazwa) { add(slot[rodzaj - 11], nazwa, rodzaj, z.ID, drugieZwiazku); });
    }
    for (int i = 0, n = baza.Zdarzenia.Count(); i < n; ++i) {
        const TZdarzenie& e = *baza.Zdarzenia[i];
        const UzycieZdarzenia u = uzycieZdarzenia(e);
        add(s.zdarzenia[static_cast<size_t>(i)], e.Miejsce, u.rodzaj, e.ID, u.idDrugie);
    }
    m_state.reset(); // the index marks the database modified once, now
    baza.MiejscaNieaktualne = false;
}

void RenameMiejsce(KVBaza& baza, const QString& stary, const QString& nowy)
{
    baza.NoteDataChanged(); // the texts the quick searches keep go stale
    if (stary.isEmpty())
        return;
    const auto rename = [&stary, &nowy](int, QString& pole) {
        if (pole == stary)
            pole = nowy;
    };
    for (const auto& o : baza.Osoby) {
        rename(1, o->Miejsceur);
        rename(2, o->Miejscezg);
        for (const int pole : RzadkieMiejscaOsoby) {
            if (o->RareText(pole) == stary)
                o->SetRareText(pole, nowy);
        }
    }
    for (const auto& z : baza.Zwiazki)
        forEachPoleZwiazku(*z, rename);
    for (const auto& e : baza.Zdarzenia)
        rename(0, e->Miejsce);
}
