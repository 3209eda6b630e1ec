#pragma once

#include <QLatin1String>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

// A growing run of UTF-16 units that texts are written into part by part:
// the quick searches write the texts of a whole list into a few of these,
// with no text of its own for each record. Unlike a vector it leaves the room
// it grows by as it is: every unit is written before it is read.
class UnitBuffer
{
public:
    UnitBuffer() = default;
    UnitBuffer(const UnitBuffer& other) { Put(other.View()); }
    UnitBuffer(UnitBuffer&& other) noexcept
        : m_data(std::move(other.m_data)),
          m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    UnitBuffer& operator=(UnitBuffer other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }

    qsizetype Size() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }
    char16_t* Data() { return m_data.get(); }
    const char16_t* Data() const { return m_data.get(); }
    QStringView View() const { return QStringView(m_data.get(), m_size); }

    void Clear() { m_size = 0; }
    // Keeps the first `size` units (no more than there are).
    void Truncate(qsizetype size) { m_size = std::min(m_size, std::max<qsizetype>(size, 0)); }
    // Room for `units` units in all, the contents kept.
    void Reserve(qsizetype units)
    {
        if (units > m_capacity)
            regrow(units);
    }

    // Room for `most` more units after the last: where they go. The units
    // written there count once Keep is given the end of the last of them.
    char16_t* Room(qsizetype most)
    {
        if (most > m_capacity - m_size)
            grow(m_size + most);
        return m_data.get() + m_size;
    }
    void Keep(const char16_t* end) { m_size = end - m_data.get(); }

    // Copies n units (not overlapping): most parts of a record's text are a
    // few units long, copied in at most two moves of a fixed width that may
    // overlap, not unit by unit.
    [[gnu::always_inline]] static void CopyUnits(char16_t* to, const char16_t* from, qsizetype n)
    {
        if (n >= 8) {
            for (qsizetype i = 0; i + 8 <= n; i += 8)
                std::memcpy(to + i, from + i, 16);
            std::memcpy(to + n - 8, from + n - 8, 16);
        } else if (n >= 4) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 4, from + n - 4, 8);
        } else if (n >= 2) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 2, from + n - 2, 4);
        } else if (n == 1) {
            to[0] = from[0];
        }
    }

    // Copies the Latin-1 text's units.
    static void CopyUnits(char16_t* to, QLatin1String from)
    {
        for (qsizetype i = 0; i < from.size(); ++i)
            to[i] = static_cast<unsigned char>(from.data()[i]);
    }

    // The text must not lie in this buffer: growing may move it.
    [[gnu::always_inline]] void Put(QStringView text)
    {
        const qsizetype n = text.size();
        if (n > m_capacity - m_size)
            grow(m_size + n);
        CopyUnits(m_data.get() + m_size, text.utf16(), n);
        m_size += n;
    }
    void Put(QLatin1String text)
    {
        const qsizetype n = text.size();
        if (n > m_capacity - m_size)
            grow(m_size + n);
        CopyUnits(m_data.get() + m_size, text);
        m_size += n;
    }
    void Put(char16_t unit)
    {
        if (m_size == m_capacity)
            grow(m_size + 1);
        m_data[static_cast<size_t>(m_size++)] = unit;
    }

private:
    void grow(qsizetype needed) { regrow(std::max({needed, 2 * m_capacity, qsizetype(64)})); }
    void regrow(qsizetype capacity)
    {
        auto bigger = std::make_unique_for_overwrite<char16_t[]>(static_cast<size_t>(capacity));
        if (m_size > 0)
            std::memcpy(bigger.get(), m_data.get(), static_cast<size_t>(m_size) * sizeof(char16_t));
        m_data = std::move(bigger);
        m_capacity = capacity;
    }

    std::unique_ptr<char16_t[]> m_data;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};
