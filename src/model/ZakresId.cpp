/*
 * Stores ids as bits in 64-bit words or in a hash set; lookup and insertion split them by the same
 * range test.
 */
#include "model/ZakresId.h"

#include <algorithm>

namespace {
// Ids at or above this go to the set.
constexpr int kBityDo = 1 << 24;
} // namespace

bool ZbiorId::zawiera(int id) const
{
    if (id >= 0 && id < kBityDo) {
        // Id 1000 is bit 40 of word 15.
        const size_t slowo = size_t(id) >> 6;
        return slowo < m_bity.size() && (m_bity[slowo] >> (id & 63) & 1) != 0;
    }
    return m_inne.count(id) != 0;
}

bool ZbiorId::dodaj(int id)
{
    if (id < 0 || id >= kBityDo)
        return m_inne.insert(id).second;
    const size_t slowo = size_t(id) >> 6;
    // Doubling stops at 262144 words, enough for every id below kBityDo.
    if (slowo >= m_bity.size())
        m_bity.resize(std::max(slowo + 1, std::min(m_bity.size() * 2, size_t(kBityDo) >> 6)));
    const quint64 bit = quint64(1) << (id & 63);
    if (m_bity[slowo] & bit)
        return false;
    m_bity[slowo] |= bit;
    return true;
}

void ZbiorId::wyczysc()
{
    m_bity.clear();
    m_inne.clear();
}
