#include "datafile/FamilyLinks.h"

#include "datafile/ListSorts.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/SearchTexts.h"

#include <QSet>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace {

int partnerId(const TRodzina& zwiazek, int idOsoby)
{
    if (zwiazek.Maz == idOsoby)
        return zwiazek.Zona;
    if (zwiazek.Zona == idOsoby)
        return zwiazek.Maz;
    return -1;
}

bool isSpouse(const TRodzina& zwiazek, int idOsoby)
{
    return idOsoby != -1 && (zwiazek.Maz == idOsoby || zwiazek.Zona == idOsoby);
}

// The persons or unions a walk has passed. Ids mostly lie below the
// database's id counter, which a flat table covers (a walk through a large
// family passes thousands, and a hashed set spends more time than the walk
// itself); ids above it, as a hand-edited file may hold, go to a set.
class PassedIds
{
public:
    explicit PassedIds(const KVBaza& baza)
        : m_flags(static_cast<size_t>(std::clamp(baza.ID, 0, 1 << 26)) + 1, 0)
    {
    }
    // False when the id was passed already.
    bool insert(int id)
    {
        if (id >= 0 && static_cast<size_t>(id) < m_flags.size()) {
            char& f = m_flags[static_cast<size_t>(id)];
            const bool nowy = f == 0;
            f = 1;
            return nowy;
        }
        if (m_rest.contains(id))
            return false;
        m_rest.insert(id);
        return true;
    }

private:
    std::vector<char> m_flags;
    QSet<int> m_rest;
};

// Children reached through an adoption are followed only when a new tree
// view expands adoptions.
bool followsAdoptions()
{
    static const bool follows = TWidok().Ustawienia.RozwijajAdopcje != 0;
    return follows;
}

} // namespace

TRodzina* FindNextZwiazekOsoby(const KVBaza& baza, int& pozycja, int idOsoby)
{
    if (idOsoby == -1)
        return nullptr;
    for (int i = qMax(pozycja, 0); i < baza.Zwiazki.Count(); ++i) {
        TRodzina* zwiazek = baza.Zwiazki.At(i);
        if (isSpouse(*zwiazek, idOsoby)) {
            pozycja = i + 1;
            return zwiazek;
        }
    }
    return nullptr;
}

TRodzina* FindNextZwiazekRodzica(const KVBaza& baza, int& pozycja, const TRodzina* zwiazek)
{
    if (!zwiazek)
        return nullptr;
    for (int i = qMax(pozycja, 0); i < baza.Zwiazki.Count(); ++i) {
        TRodzina* inny = baza.Zwiazki.At(i);
        if (inny->ID == zwiazek->ID)
            continue;
        const bool tenSamMaz = inny->Maz != -1 && inny->Maz == zwiazek->Maz;
        const bool taSamaZona = inny->Zona != -1 && inny->Zona == zwiazek->Zona;
        if (tenSamMaz || taSamaZona) {
            pozycja = i + 1;
            return inny;
        }
    }
    return nullptr;
}

bool HasZwiazekPary(const KVBaza& baza, int idA, int idB)
{
    for (const auto& z : baza.Zwiazki) {
        if ((z->Maz == idA && z->Zona == idB) || (z->Maz == idB && z->Zona == idA))
            return true;
    }
    return false;
}

int GetLiczbaRodzenstwa(const KVBaza& baza, const TDaneOsoby* osoba)
{
    if (!osoba)
        return 0;
    const TRodzina* rodzice = baza.FindRodzinaByDziecko(osoba->Id, false);
    if (!rodzice)
        return 0;
    const int dzieci = rodzice->GetDzieckoCount();
    return dzieci > 1 ? dzieci - 1 : 0;
}

bool IsTejSamejPlci(const KVBaza& baza, int idA, int idB)
{
    const TDaneOsoby* a = baza.FindOsoba(idA);
    const TDaneOsoby* b = baza.FindOsoba(idB);
    return a && b && ((a->Plec == 0 && b->Plec == 0) || (a->Plec == 1 && b->Plec == 1));
}

// The union that lists a person as its own child (adopted children not
// counted), as KVBaza::FindRodzinaByDziecko finds it: the first such union
// of the list. That is a pass over every union; a walk up a long line asks
// for one person after another, so the answers come from a table made in
// one pass: from the second question on, or from the first for a caller
// that knows it will ask many. Ids below the database's id counter have a
// flat table (the ids of a walk are looked up one after another), others
// a hashed one.
class ParentsOf
{
public:
    explicit ParentsOf(const KVBaza& baza, bool wiele = false)
        : m_baza(baza),
          m_asked(wiele ? 1 : 0)
    {
    }

    const TRodzina* of(int idOsoby)
    {
        if (idOsoby == -1)
            return nullptr;
        if (!m_made && m_asked++ == 0)
            return m_baza.FindRodzinaByDziecko(idOsoby, false);
        if (!m_made)
            make();
        if (idOsoby >= 0 && static_cast<size_t>(idOsoby) < m_flat.size())
            return m_flat[static_cast<size_t>(idOsoby)];
        const auto found = m_rest.find(idOsoby);
        return found == m_rest.end() ? nullptr : found->second;
    }

private:
    void make()
    {
        m_made = true;
        m_flat.assign(static_cast<size_t>(std::clamp(m_baza.ID, 0, 1 << 26)) + 1, nullptr);
        // The unions are read in parts on the data module's threads, each
        // part listing its own children in list order; the parts' lists are
        // then filed in order, so the first union listing a child wins.
        const int n = m_baza.GetZwiazekCount(false);
        const size_t czesci = SearchParts(n, &ListPartsRunner());
        std::vector<std::vector<std::pair<int, const TRodzina*>>> listy(czesci);
        const auto czytaj = [this, n, czesci, &listy](size_t czesc) {
            // The unions and their child entries lie apart in memory: each
            // is asked for some unions ahead of its turn.
            constexpr int Ahead = 8;
            std::vector<std::pair<int, const TRodzina*>>& lista = listy[czesc];
            const int od = SearchPartBegin(n, czesci, czesc);
            const int doo = SearchPartBegin(n, czesci, czesc + 1);
            for (int i = od; i < doo; ++i) {
                if (const TRodzina* przed = m_baza.GetZwiazekItem(i + 2 * Ahead, false))
                    __builtin_prefetch(przed->Dzieci.data());
                if (const TRodzina* przed = m_baza.GetZwiazekItem(i + Ahead, false)) {
                    for (const auto& d : przed->Dzieci)
                        __builtin_prefetch(d.get());
                }
                const TRodzina* z = m_baza.GetZwiazekItem(i, false);
                if (!z)
                    continue;
                for (const auto& d : z->Dzieci) {
                    if (d->Adopcja == 0)
                        lista.emplace_back(d->IdOsoby, z);
                }
            }
        };
        if (czesci < 2)
            czytaj(0);
        else
            ListPartsRunner()(czesci, czytaj);
        for (const auto& lista : listy) {
            for (const auto& [id, z] : lista) {
                if (id >= 0 && static_cast<size_t>(id) < m_flat.size()) {
                    const TRodzina*& f = m_flat[static_cast<size_t>(id)];
                    if (!f)
                        f = z;
                } else {
                    m_rest.try_emplace(id, z);
                }
            }
        }
    }

    const KVBaza& m_baza;
    std::vector<const TRodzina*> m_flat;
    std::unordered_map<int, const TRodzina*> m_rest;
    int m_asked = 0;
    bool m_made = false;
};

// ---- relationship tests ----------------------------------------------------------------------
// Each walks the persons the chart of that type holds, breadth first, each
// union once, so loops in the data end and long lines need no deep recursion.

namespace {

bool isPrzodkiem(const KVBaza& baza, int idA, int idB, ParentsOf& rodziceOsob)
{
    if (idB == -1)
        return false;
    if (idA == idB)
        return true;
    if (!baza.FindOsoba(idA))
        return false;
    QSet<int> zwiazki;
    std::deque<int> kolejka{idA};
    while (!kolejka.empty()) {
        const int id = kolejka.front();
        kolejka.pop_front();
        const TRodzina* rodzice = rodziceOsob.of(id);
        if (!rodzice || zwiazki.contains(rodzice->ID))
            continue;
        zwiazki.insert(rodzice->ID);
        if (isSpouse(*rodzice, idB))
            return true;
        for (int rodzic : rodzice->SpouseIds()) {
            if (rodzic != -1)
                kolejka.push_back(rodzic);
        }
    }
    return false;
}

// B appears in the descendants chart of any of the persons: the charts'
// persons together are what one walk from all of them reaches. The walk
// goes a generation at a time, and each step of a generation (finding its
// persons, their unions, the unions' child entries) is done for all of it
// before the next step reads what the first brought: a large family's
// records lie apart in memory, and lookups that do not wait on one another
// overlap their waits.
bool isPotomkiemKtoregos(const KVBaza& baza, std::initializer_list<int> idA, int idB, bool zPartnerami)
{
    if (idB == -1)
        return false;
    const bool adopcje = followsAdoptions();
    PassedIds osoby(baza);
    PassedIds zwiazki(baza);
    std::vector<int> pokolenie;
    for (int id : idA) {
        if (id == -1)
            continue;
        if (id == idB)
            return true;
        if (osoby.insert(id))
            pokolenie.push_back(id);
    }
    std::vector<std::pair<int, const TDaneOsoby*>> znalezione;
    std::vector<std::pair<int, const TRodzina*>> ichZwiazki;
    std::vector<int> nastepne;
    while (!pokolenie.empty()) {
        znalezione.clear();
        for (int id : pokolenie) {
            if (const TDaneOsoby* osoba = baza.FindOsoba(id)) {
                __builtin_prefetch(&osoba->Zwiazki);
                znalezione.emplace_back(id, osoba);
            }
        }
        for (const auto& o : znalezione)
            __builtin_prefetch(static_cast<const QList<int>&>(o.second->Zwiazki).constData());
        ichZwiazki.clear();
        for (const auto& o : znalezione) {
            for (int idZwiazku : o.second->Zwiazki) {
                if (const TRodzina* zwiazek = baza.FindZwiazek(idZwiazku)) {
                    __builtin_prefetch(zwiazek);
                    ichZwiazki.emplace_back(o.first, zwiazek);
                }
            }
        }
        for (const auto& z : ichZwiazki)
            __builtin_prefetch(z.second->Dzieci.data());
        // In the walk's order: a partner is met at each union of each
        // person, the children at a union's first meeting.
        nastepne.clear();
        for (size_t i = 0; i < ichZwiazki.size(); ++i) {
            const int id = ichZwiazki[i].first;
            const TRodzina* zwiazek = ichZwiazki[i].second;
            if (i + 4 < ichZwiazki.size()) {
                for (const auto& d : ichZwiazki[i + 4].second->Dzieci)
                    __builtin_prefetch(d.get());
            }
            if (zPartnerami && partnerId(*zwiazek, id) == idB)
                return true;
            if (!zwiazki.insert(zwiazek->ID))
                continue;
            for (const auto& dziecko : zwiazek->Dzieci) {
                if (dziecko->IdOsoby == idB)
                    return true;
                if ((adopcje || dziecko->Adopcja == 0) && osoby.insert(dziecko->IdOsoby))
                    nastepne.push_back(dziecko->IdOsoby);
            }
        }
        pokolenie.swap(nastepne);
    }
    return false;
}

} // namespace

bool IsPrzodkiem(const KVBaza& baza, int idA, int idB, bool /*zPartnerami*/)
{
    ParentsOf rodziceOsob(baza);
    return isPrzodkiem(baza, idA, idB, rodziceOsob);
}

bool IsPotomkiem(const KVBaza& baza, int idA, int idB, bool zPartnerami)
{
    return isPotomkiemKtoregos(baza, {idA}, idB, zPartnerami);
}

// ---- consistency checks ----------------------------------------------------------------------

bool CanBeRodzice(const KVBaza& baza, const TRodzina* zwiazek, TDaneOsoby* dziecko, QString& komunikat)
{
    if (!zwiazek)
        return true;
    for (int rodzic : zwiazek->SpouseIds()) {
        if (rodzic == -1)
            continue;
        TDaneOsoby* osoba = baza.FindOsoba(rodzic);
        if (osoba && !TDaneOsoby::CheckDataUrodzeniaDziecka(osoba, dziecko, komunikat))
            return false;
    }
    return true;
}

bool CheckDzieckoZwiazku(const KVBaza& baza, const TRodzina* zwiazek, int idOsoby, QString& komunikat)
{
    if (!zwiazek)
        return true;
    const auto fail = [&komunikat](int tekst) {
        komunikat = GetTekst(tekst);
        return false;
    };
    if (zwiazek->FindDziecko(idOsoby))
        return fail(182);
    if (isSpouse(*zwiazek, idOsoby))
        return fail(183);
    // Both spouses' parents and both ancestor walks ask the one table.
    ParentsOf rodziceOsob(baza, true);
    const TRodzina* rodzinaMeza = rodziceOsob.of(zwiazek->Maz);
    if (rodzinaMeza && rodzinaMeza->HasDziecko(idOsoby, false))
        return fail(230);
    const TRodzina* rodzinaZony = rodziceOsob.of(zwiazek->Zona);
    if (rodzinaZony && rodzinaZony->HasDziecko(idOsoby, false))
        return fail(229);
    // The spouses' descendants are mostly the same persons: one walk from
    // both says whether either chart holds the person, and only then is
    // each walked for the message, in the order of the messages.
    const int maz = zwiazek->Maz;
    const int zona = zwiazek->Zona;
    const bool potomek = isPotomkiemKtoregos(baza, {maz, zona}, idOsoby, true);
    if (maz != -1) {
        if (isPrzodkiem(baza, maz, idOsoby, rodziceOsob))
            return fail(185);
        if (potomek && IsPotomkiem(baza, maz, idOsoby, true))
            return fail(186);
    }
    if (zona != -1) {
        if (isPrzodkiem(baza, zona, idOsoby, rodziceOsob))
            return fail(187);
        if (potomek && IsPotomkiem(baza, zona, idOsoby, true))
            return fail(188);
    }
    return true;
}

bool CanJoinZwiazek(const KVBaza& baza, const TRodzina* zwiazek, int idOsoby, QString& komunikat)
{
    if (!zwiazek)
        return true;
    const int obecny = zwiazek->Zona != -1 ? zwiazek->Zona : zwiazek->Maz;
    return CanBeMalzonkami(baza, obecny, idOsoby, komunikat);
}

bool CanBeMalzonkami(const KVBaza& baza, int idA, int idB, QString& komunikat)
{
    if (idA == idB) {
        komunikat = GetTekst(223);
        return false;
    }
    if (IsTejSamejPlci(baza, idA, idB) && !UstawieniaGlobalne::gCheckBoxZwiazkiTejSamejPlciDozwolone) {
        komunikat = GetTekst(224);
        return false;
    }
    int pozycja = 0;
    while (const TRodzina* zwiazek = FindNextZwiazekOsoby(baza, pozycja, idA)) {
        if (isSpouse(*zwiazek, idB)) {
            const orma::Button odpowiedz = orma::askYesNoCancel(GetTekst(225), orma::questionCaption(),
                                                                orma::Button::No, orma::MessageIcon::Critical);
            komunikat.clear();
            return odpowiedz == orma::Button::Yes;
        }
    }
    const TRodzina* rodzice = baza.FindRodzinaByDziecko(idA, false);
    if (rodzice && rodzice->HasDziecko(idB, true)) {
        komunikat = GetTekst(226);
        return false;
    }
    if (IsPrzodkiem(baza, idA, idB, true)) {
        komunikat = GetTekst(227);
        return false;
    }
    if (IsPotomkiem(baza, idA, idB, true)) {
        komunikat = GetTekst(228);
        return false;
    }
    return true;
}
