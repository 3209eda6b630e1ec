/*
 * Each lookup pairs one of the database's lists with the same Widoczne test, a generic lambda, so
 * the three record types need no common base class.
 */
#include "model/PrevVisible.h"

#include "model/KVBaza.h"

namespace {

constexpr auto widoczne = [](const auto& r) { return r.Widoczne; };

} // namespace

int FindPrevVisibleZrodlo(const KVBaza& baza, const TZrodlo* zrodlo)
{
    return FindPrevVisibleId(baza.Zrodla, zrodlo, widoczne);
}

int FindPrevVisibleZdjecieGrupowe(const KVBaza& baza, const ZG_Zdjecie* zdjecie)
{
    return FindPrevVisibleId(baza.ZdjeciaGrupowe, zdjecie, widoczne);
}

int FindPrevVisibleKartaGrobu(const KVBaza& baza, const TKartaGrobu* karta)
{
    return FindPrevVisibleId(baza.KartyGrobow, karta, widoczne);
}
