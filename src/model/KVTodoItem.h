#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/OwnedList.h"

class KVBaza;

// One research task of the family database: a subject, notes, a priority, a
// status, the day it was made and, optionally, the person or union it
// concerns. The database keeps its tasks in the order they were made.
class KVTodoItem
{
public:
    // Kinds of the record a task concerns.
    static constexpr int DotyczyNic = 0;
    static constexpr int DotyczyOsoba = 1;
    static constexpr int DotyczyZwiazek = 2;
    // Priorities.
    static constexpr int PriorytetWysoki = 0;
    static constexpr int PriorytetNormalny = 1;
    static constexpr int PriorytetNiski = 2;
    // Statuses.
    static constexpr int StatusNierozpoczete = 0;
    static constexpr int StatusWTrakcie = 1;
    static constexpr int StatusWykonane = 2;
    static constexpr int StatusOczekujace = 3;
    static constexpr int StatusOdroczone = 4;

    // The format of Data.
    static constexpr const char* FormatDaty = "dd-MM-yyyy";

    // A task made today that concerns nothing; its creator gives it its id.
    KVTodoItem();

    bool IsDone() const { return Status == StatusWykonane; }

    // The record the task concerns as the lists name it: the person's name,
    // or the husband's and the wife's names, in the report person format;
    // empty when the task concerns nothing or the record is gone.
    QString GetDotyczyText() const;
    // "Wysoki", "Normalny", "Niski" from the text table; empty for another value.
    QString GetPriorytetText() const;
    // "Nierozpoczęte" ... "Odroczone" from the text table; empty for another value.
    QString GetStatusText() const;

    // ---- data, in this order ---------------------------------------------------
    int ID = -1;
    int DotyczyID = -1; // the person or union, -1 none
    int DotyczyTyp = DotyczyNic;
    QString Temat; // subject
    QString Uwagi; // notes, lines joined by CR LF
    int Priorytet = PriorytetNormalny;
    int Status = StatusNierozpoczete;
    QString Data; // the day the task was made, as FormatDaty; never edited
};

// The database's task list, in the order of creation (and of the data file).
using KVTodoItemList = OwnedList<KVTodoItem>;

// Appends a copy of the task to the database's list and gives the copy, which
// is the database's own from then on. Nothing is marked: the data-file reader
// fills the list this way.
KVTodoItem* AppendTodoItem(KVBaza& baza, const KVTodoItem& zadanie);

// The subject of a new task: "Nowe zadanie #" and the smallest number from 1
// that no task of the database has as its subject (letter case ignored).
QString NowyTematZadania(const KVBaza& baza);

// Makes a new task concerning the given record (kind 0 and -1: nothing) with
// a new id and a free default subject, appends it and marks the database
// modified.
KVTodoItem* AddNewTodoItem(KVBaza& baza, int dotyczyTyp, int dotyczyId);

// Removes the task at that position of the list (the others keep their
// order) and marks the database modified; false outside the list.
bool DeleteTodoItemAt(KVBaza& baza, int index);

// Tasks of the grid file that earlier versions kept beside the settings: row
// 0 is the header; each further row (cells by column) becomes a task with a
// new id that concerns nothing: subject column 1, notes column 2, date column
// 6 as it stands, priority column 4 and status column 5 by their texts.
// Appended in row order; the database is not marked. Returns how many.
int AppendLegacyTodoRows(KVBaza& baza, const QList<QStringList>& rows);
// A priority name of the grid file: "Wysoki" 0, "Normalny" 1, "Niski" 2,
// anything else 1.
int LegacyTodoPriorytet(const QString& text);
// A status text of the grid file by what it contains, later tests winning:
// "Nie" 0, "trakcie" 1, "Wykonany" 2, "Od" 4; none of them 0.
int LegacyTodoStatus(const QString& text);
