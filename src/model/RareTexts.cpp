/*
 * Keeps the texts in a vector sorted by field id, behind a pointer that is null while nothing is
 * filled; Set upholds both rules, Get and the comparison rely on them.
 */
#include "model/RareTexts.h"

#include <algorithm>

namespace {

const QString& emptyText()
{
    static const QString empty;
    return empty;
}

} // namespace

RareTexts::RareTexts(const RareTexts& other)
    : m_items(other.m_items ? std::make_unique<Items>(*other.m_items) : nullptr)
{
}

RareTexts& RareTexts::operator=(const RareTexts& other)
{
    if (this != &other)
        m_items = other.m_items ? std::make_unique<Items>(*other.m_items) : nullptr;
    return *this;
}

const QString& RareTexts::Get(int fieldId) const
{
    if (m_items) {
        for (const Item& item : *m_items) {
            if (item.id == fieldId)
                return item.text;
            // Ids ascend, so with 3 and 9 stored a search for 5 stops at 9.
            if (item.id > fieldId)
                break;
        }
    }
    return emptyText();
}

void RareTexts::Set(int fieldId, const QString& text)
{
    if (!m_items) {
        if (text.isEmpty())
            return;
        m_items = std::make_unique<Items>();
    }
    Items& items = *m_items;
    // Finds the field's own item or, failing that, the place where an insert keeps the order.
    const auto it =
        std::lower_bound(items.begin(), items.end(), fieldId, [](const Item& item, int id) { return item.id < id; });
    const bool found = it != items.end() && it->id == fieldId;
    if (text.isEmpty()) {
        if (found)
            items.erase(it);
        // An emptied vector must go, since operator== takes a null pointer as the only form of an
        // empty store.
        if (items.empty())
            m_items.reset();
    } else if (found) {
        it->text = text;
    } else {
        items.insert(it, Item{fieldId, text});
    }
}

bool RareTexts::operator==(const RareTexts& other) const
{
    if (!m_items || !other.m_items)
        return !m_items && !other.m_items;
    return *m_items == *other.m_items;
}
