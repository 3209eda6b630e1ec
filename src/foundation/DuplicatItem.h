#pragma once

#include <QList>
#include <QString>

// One entry of the list of probable duplicate persons: the key texts the
// duplicate search compared (a text it did not compare is empty, so it matches
// every person) and the ids of the persons that share all of them.
struct DuplicatItem
{
    QString description; // one line, built when the entry is made (GetDuplicatOpis)
    QString firstName;
    QString fatherFirstName;
    QString motherFirstName;
    QString surname; // as displayed (capitals by setting)
    QString maidenName;
    QString suffix;
    QString birthDate; // display text of the birth date
    bool deceased = false;
    QString deathDate; // display text of the death date
    QList<int> persons;
};

using DuplicatItemList = QList<DuplicatItem>;

// The program-wide duplicate list: filled and sorted by the duplicate search,
// read by the duplicates report.
extern DuplicatItemList DuplicatItems;

// Adds the person to the first entry whose key texts and deceased flag all
// equal the given ones (letter case counts); otherwise appends a new entry
// with the person alone, unless its description would be empty.
void AddDuplicatItem(DuplicatItemList& list, int personId, const QString& imie, const QString& nazwisko,
                     const QString& sufiks, const QString& rodowe, const QString& dataUr, bool zmarly,
                     const QString& dataZg, const QString& imieOjca, const QString& imieMatki);

// The entry's one-line description ("Nowak Jan | rod. ... | data ur. ... |
// o. ... | m. ..."), also stored in the entry.
QString GetDuplicatOpis(DuplicatItem& item);

// Sorts the entries by description in the interface language's text order
// (letter case counts).
void SortDuplicatItems(DuplicatItemList& list);
