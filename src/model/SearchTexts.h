#pragma once

#include <QHash>
#include <QString>

#include <vector>

// The texts the quick searches compare, kept between searches: for each
// list the display text of one field of every record, letter case folded
// once. Typing into a search box searches the same field again and again;
// working out 100,000 display texts for every keystroke is what made a
// search slow, not the matching.
//
// A list's texts hold while the database's data stamp and the list's change
// count stay as they were when they were made (see KVBaza::DataStamp):
// anything that changes a record, a list or the links between records moves
// one of them, and the texts are made afresh.
class SearchTexts
{
public:
    // The folded text of one field of every record of one list.
    class Slot
    {
    public:
        // The record's text, made by `make` (its display text) when the slot
        // has none for it yet.
        template <class Make>
        const QString& TextOf(const void* record, Make make)
        {
            auto it = m_texts.find(record);
            if (it == m_texts.end())
                it = m_texts.insert(record, Fold(make()));
            return it.value();
        }

    private:
        friend class SearchTexts;
        const void* m_list = nullptr;
        int m_fieldId = 0;
        quint64 m_stamp = 0;
        quint64 m_listChanges = 0;
        QHash<const void*, QString> m_texts;
    };

    // The slot of the list for the field, emptied first unless it was made
    // for that field under the same stamp and list changes.
    Slot& SlotFor(const void* list, int fieldId, quint64 stamp, quint64 listChanges)
    {
        Slot* slot = nullptr;
        for (Slot& s : m_slots) {
            if (s.m_list == list)
                slot = &s;
        }
        if (!slot) {
            m_slots.emplace_back();
            slot = &m_slots.back();
            slot->m_list = list;
        } else if (slot->m_fieldId == fieldId && slot->m_stamp == stamp && slot->m_listChanges == listChanges) {
            return *slot;
        }
        slot->m_fieldId = fieldId;
        slot->m_stamp = stamp;
        slot->m_listChanges = listChanges;
        slot->m_texts.clear();
        return *slot;
    }

    void Clear() { m_slots.clear(); }

    // Each UTF-16 unit folded on its own, as the wildcard match folds the
    // units it compares: matching folded texts against a folded pattern
    // gives the same answers as matching the texts themselves.
    static QString Fold(QString text)
    {
        QChar* c = text.data();
        for (qsizetype i = 0, n = text.size(); i < n; ++i)
            c[i] = c[i].toCaseFolded();
        return text;
    }

private:
    std::vector<Slot> m_slots;
};
