#pragma once

// The one delete of every record tab: the selected ids in list order, one
// question with their number, the nearest visible record before the first
// one found, and every record deleted in one pass over the database.

#include <QList>
#include <QString>
#include <QStringList>

class CommandHost;
class KVBaza;

namespace orma::commands {

struct DeleteResult
{
    bool asked = false;     // the question was shown
    bool confirmed = false; // and answered TAK
    int deleted = 0;        // records deleted
    int select = -1;        // the record the list selects afterwards (-1: the first row)
    QStringList kept;       // places kept because records still name them
};

// Asks `question` + " (" + the number of ids + ")" (only `question` when
// withCount is off) in "Ostrzeżenie" and deletes the records of the list
// kind (persons, unions, multimedia, views, group photos, sources, grave
// cards, places; monographs by their objects' ids lose their registration
// only) that the ids name; unknown ids are skipped. A person leaves
// its unions first (a union left without spouses goes too), a source takes
// its citations along, a place that records still name stays and is listed
// in `kept`. Nothing is asked for no ids.
DeleteResult DeleteRecordsAsked(KVBaza& baza, int lista, const QList<int>& ids, const QString& question,
                                bool withCount = true);

// The tab command: DeleteRecordsAsked over the list's selected rows, then the
// list refreshed on the record before the first deleted (locking on) and
// the caption. Returns what was done.
DeleteResult DeleteSelected(KVBaza& baza, CommandHost& host, int lista, const QString& question);

} // namespace orma::commands
