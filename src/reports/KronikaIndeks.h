#pragma once

#include <QHash>
#include <QString>

#include <vector>

class ReportCanvas;

// The indexes of the family chronicle: keys with named entries and their
// page references; a name met again under its key gets the new reference
// added to its entry. The chronicle fills them while it writes its
// chapters and then writes each index chapter onto the report canvas.

struct KR_IndexWpis
{
    QString Nazwa;
    QString Strony; // references joined by ", " in the order added
    QString Opis;
};

struct KR_IndeksItem
{
    QString Klucz;
    std::vector<KR_IndexWpis> Wpisy;
    QHash<QString, int> m_wpisy; // name → position in Wpisy (until sorted)
};

struct KR_Indeks
{
    std::vector<KR_IndeksItem> Items;
    QHash<QString, int> m_klucze; // key → position in Items (until sorted)
};

// Adds a reference: keys and names trimmed, an empty one filed as "?".
void KRIndexAddEntry(KR_Indeks& indeks, const QString& klucz, const QString& nazwa, const QString& strona,
                     const QString& opis);
// Items by key descending, the entries of each by name ascending, both by
// the user's collation with letter case significant.
void KRIndexSort(KR_Indeks& indeks);

// Appends the index chapter of the kind (2 attachments, 3 contents, 4 group
// photos, 5 family history, 6 monographs, 7 grave cards, 8 sources, any
// other the alphabetical person index) to the canvas's document.
void IndeksKroniki(ReportCanvas& canvas, const KR_Indeks& indeks, int rodzaj);
