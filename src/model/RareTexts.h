#pragma once

#include <QString>

#include <memory>
#include <vector>

// The texts of a record's rarely filled text fields, by field id. Most records
// of a large file fill none of them: such a record pays one pointer for all of
// them, and a filled field its id and its text. An empty text is not kept, so
// it reads back empty (null).
class RareTexts
{
public:
    RareTexts() = default;
    RareTexts(const RareTexts& other);
    RareTexts& operator=(const RareTexts& other);
    RareTexts(RareTexts&&) noexcept = default;
    RareTexts& operator=(RareTexts&&) noexcept = default;

    // The field's text; a shared empty text when it is not filled. Valid until
    // the store changes.
    const QString& Get(int fieldId) const;
    void Set(int fieldId, const QString& text);
    void Clear() { m_items.reset(); }
    // Asks memory for the list of filled fields ahead of a Get, once the
    // store itself has come.
    void Prefetch() const { __builtin_prefetch(m_items.get()); }

    bool operator==(const RareTexts& other) const;

private:
    struct Item
    {
        int id;
        QString text;

        bool operator==(const Item&) const = default;
    };
    using Items = std::vector<Item>; // ordered by id

    std::unique_ptr<Items> m_items; // null while no field is filled
};
