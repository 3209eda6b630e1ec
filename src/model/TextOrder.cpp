#include "model/TextOrder.h"

#include "foundation/KVData.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

// The date type keeps its own copy of the interface language code, set at start.
bool englishInterface()
{
    return KVData::Language == QLatin1String("EN");
}

QCollator makeCollator(bool english, Qt::CaseSensitivity cs)
{
    QCollator c(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                        : QLocale(QLocale::Polish, QLocale::Poland));
    c.setCaseSensitivity(cs);
    return c;
}

const QCollator& collator(Qt::CaseSensitivity cs)
{
    static const QCollator plSensitive = makeCollator(false, Qt::CaseSensitive);
    static const QCollator plInsensitive = makeCollator(false, Qt::CaseInsensitive);
    static const QCollator enSensitive = makeCollator(true, Qt::CaseSensitive);
    static const QCollator enInsensitive = makeCollator(true, Qt::CaseInsensitive);
    if (englishInterface())
        return cs == Qt::CaseSensitive ? enSensitive : enInsensitive;
    return cs == Qt::CaseSensitive ? plSensitive : plInsensitive;
}

} // namespace

const QCollator& TextCollator()
{
    return collator(Qt::CaseSensitive);
}

int CompareText(const QString& a, const QString& b)
{
    return collator(Qt::CaseSensitive).compare(a, b);
}

int CompareTextNoCase(const QString& a, const QString& b)
{
    return collator(Qt::CaseInsensitive).compare(a, b);
}

bool SortedStringList::Add(const QString& text)
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), text,
        [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
    if (it != m_items.end() && CompareTextNoCase(*it, text) == 0)
        return false;
    m_items.insert(it, text);
    return true;
}

int SortedStringList::IndexOf(const QString& text) const
{
    const auto it = std::lower_bound(m_items.cbegin(), m_items.cend(), text,
        [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
    if (it != m_items.cend() && CompareTextNoCase(*it, text) == 0)
        return static_cast<int>(it - m_items.cbegin());
    return -1;
}
