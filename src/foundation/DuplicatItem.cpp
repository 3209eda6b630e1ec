/*
 * Groups persons with identical key texts into entries and gives each entry a one-line
 * description. AddDuplicatItem either joins a person to a matching entry or appends a new one,
 * whose description GetDuplicatOpis builds on the way in. SortDuplicatItems orders by that stored
 * text, so descriptions must be in place before it runs.
 */
#include "foundation/DuplicatItem.h"
#include "foundation/TextOrder.h"

#include "foundation/KVData.h"
#include "foundation/TextHelpers.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

DuplicatItemList DuplicatItems;

namespace {

// Compares every field except description and persons, which are results rather than part of the
// key. A field added to the key has to be added here too, or persons differing in it would be
// merged.
bool sameKey(const DuplicatItem& e, const DuplicatItem& k)
{
    return e.firstName == k.firstName && e.fatherFirstName == k.fatherFirstName &&
           e.motherFirstName == k.motherFirstName && e.surname == k.surname && e.maidenName == k.maidenName &&
           e.suffix == k.suffix && e.birthDate == k.birthDate && e.deathDate == k.deathDate && e.deceased == k.deceased;
}

// "rok" for a year alone (four characters), "data" for a full date.
QString datePrefix(const QString& date, const char* yearPrefix, const char* datePrefix)
{
    return QLatin1String(date.size() == 4 ? yearPrefix : datePrefix);
}

} // namespace

void AddDuplicatItem(DuplicatItemList& list, int personId, const QString& imie, const QString& nazwisko,
                     const QString& sufiks, const QString& rodowe, const QString& dataUr, bool zmarly,
                     const QString& dataZg, const QString& imieOjca, const QString& imieMatki)
{
    DuplicatItem item;
    item.firstName = imie;
    item.fatherFirstName = imieOjca;
    item.motherFirstName = imieMatki;
    item.surname = nazwisko;
    item.maidenName = rodowe;
    item.suffix = sufiks;
    item.birthDate = dataUr;
    item.deceased = zmarly;
    item.deathDate = dataZg;

    // A linear search, so each added person costs time in proportion to the entries already
    // present. The id itself is not compared: adding one person twice lists the id twice.
    for (DuplicatItem& e : list) {
        if (sameKey(e, item)) {
            e.persons.append(personId);
            return;
        }
    }
    item.persons.append(personId);
    // Called for its side effect as well: it stores the description in item before the list takes
    // its copy.
    if (!GetDuplicatOpis(item).isEmpty())
        list.append(item);
}

QString GetDuplicatOpis(DuplicatItem& item)
{
    const QString bar = QStringLiteral(" | ");
    const QString blank = QStringLiteral(" ");
    QString s = JoinTextTrim(JoinTextTrim(item.surname, blank, item.firstName), blank, item.suffix);
    // A maiden name equal to the surname is left out of the text but still counts in the key, so
    // two separate entries can read the same.
    if (!item.maidenName.isEmpty() && item.maidenName != item.surname)
        s = JoinTextPrefixTrim(s, bar, QStringLiteral("rod. "), item.maidenName);
    s = JoinTextPrefixTrim(s, bar, datePrefix(item.birthDate, "rok ur. ", "data ur. "), item.birthDate);
    // The death date is shown only for the deceased, although sameKey compares it regardless of
    // the flag.
    if (item.deceased)
        s = JoinTextPrefixTrim(s, bar, datePrefix(item.deathDate, "rok zg. ", "data zg. "), item.deathDate);
    s = JoinTextPrefixTrim(s, bar, QStringLiteral("o. "), item.fatherFirstName);
    s = JoinTextPrefixTrim(s, bar, QStringLiteral("m. "), item.motherFirstName);
    item.description = s;
    return s;
}

void SortDuplicatItems(DuplicatItemList& list)
{
    // The interface language's collation, letter case counting, as the lists sort.
    std::stable_sort(list.begin(), list.end(), [](const DuplicatItem& a, const DuplicatItem& b) {
        // Entries with equal descriptions keep the order in which they were added, as the sort is
        // stable.
        return CompareText(a.description, b.description) < 0;
    });
}
