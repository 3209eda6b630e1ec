#include "datafile/FamilyLinks.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

#include <QSet>

#include <algorithm>
#include <deque>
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
// for one person after another, so from the second question on the answers
// come from a table made in one pass.
class ParentsOf
{
public:
    explicit ParentsOf(const KVBaza& baza) : m_baza(baza) {}

    const TRodzina* of(int idOsoby)
    {
        if (idOsoby == -1)
            return nullptr;
        if (!m_made && m_asked++ == 0)
            return m_baza.FindRodzinaByDziecko(idOsoby, false);
        if (!m_made) {
            m_made = true;
            for (int i = 0; i < m_baza.GetZwiazekCount(false); ++i) {
                const TRodzina* z = m_baza.GetZwiazekItem(i, false);
                if (!z)
                    continue;
                for (const auto& d : z->Dzieci) {
                    if (d->Adopcja == 0)
                        m_table.try_emplace(d->IdOsoby, z);
                }
            }
        }
        const auto found = m_table.find(idOsoby);
        return found == m_table.end() ? nullptr : found->second;
    }

private:
    const KVBaza& m_baza;
    std::unordered_map<int, const TRodzina*> m_table;
    int m_asked = 0;
    bool m_made = false;
};

// ---- relationship tests ----------------------------------------------------------------------
// Each walks the persons the chart of that type holds, breadth first, each
// union once, so loops in the data end and long lines need no deep recursion.

bool IsPrzodkiem(const KVBaza& baza, int idA, int idB, bool /*zPartnerami*/)
{
    if (idB == -1)
        return false;
    if (idA == idB)
        return true;
    if (!baza.FindOsoba(idA))
        return false;
    QSet<int> zwiazki;
    ParentsOf rodziceOsob(baza);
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

bool IsPotomkiem(const KVBaza& baza, int idA, int idB, bool zPartnerami)
{
    if (idB == -1)
        return false;
    if (idA == idB)
        return true;
    const bool adopcje = followsAdoptions();
    PassedIds osoby(baza);
    osoby.insert(idA);
    PassedIds zwiazki(baza);
    std::deque<int> kolejka{idA};
    while (!kolejka.empty()) {
        const int id = kolejka.front();
        kolejka.pop_front();
        const TDaneOsoby* osoba = baza.FindOsoba(id);
        if (!osoba)
            continue;
        for (int idZwiazku : osoba->Zwiazki) {
            const TRodzina* zwiazek = baza.FindZwiazek(idZwiazku);
            if (!zwiazek)
                continue;
            if (zPartnerami && partnerId(*zwiazek, id) == idB)
                return true;
            if (!zwiazki.insert(zwiazek->ID))
                continue;
            for (const auto& dziecko : zwiazek->Dzieci) {
                if (dziecko->IdOsoby == idB)
                    return true;
                if ((adopcje || dziecko->Adopcja == 0) && osoby.insert(dziecko->IdOsoby))
                    kolejka.push_back(dziecko->IdOsoby);
            }
        }
    }
    return false;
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
    const TRodzina* rodzinaMeza = baza.FindRodzinaByDziecko(zwiazek->Maz, false);
    if (rodzinaMeza && rodzinaMeza->HasDziecko(idOsoby, false))
        return fail(230);
    const TRodzina* rodzinaZony = baza.FindRodzinaByDziecko(zwiazek->Zona, false);
    if (rodzinaZony && rodzinaZony->HasDziecko(idOsoby, false))
        return fail(229);
    if (zwiazek->Maz != -1) {
        if (IsPrzodkiem(baza, zwiazek->Maz, idOsoby, true))
            return fail(185);
        if (IsPotomkiem(baza, zwiazek->Maz, idOsoby, true))
            return fail(186);
    }
    if (zwiazek->Zona != -1) {
        if (IsPrzodkiem(baza, zwiazek->Zona, idOsoby, true))
            return fail(187);
        if (IsPotomkiem(baza, zwiazek->Zona, idOsoby, true))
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
            const orma::Button odpowiedz =
                orma::askYesNoCancel(GetTekst(225), orma::questionCaption(), orma::Button::No, orma::MessageIcon::Critical);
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
