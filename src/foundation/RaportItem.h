#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One column or item of a report or list description: a column of a column
// set, a row of a report group, or a line of a box description.
struct RaportItem
{
    QString Caption; // header text, label or caption
    int Id = 0;      // field id (-1 the row number "LP", 99999 the record id), or a record id
    int Width = 0;   // column width, or another number the user of the list gives it
    QString Text;    // second text (e.g. the text shown for an empty value)
    // Two further values a user may attach (a row's cell texts, a reference);
    // empty after construction, carried along by copies.
    QVariant Data1;
    QVariant Data2;
};

// Appends one item with these values at the end of the list.
void AddRaportItem(QList<RaportItem>& lista, const QString& caption, int id, int width, const QString& text);
