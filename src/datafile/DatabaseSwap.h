#pragma once

class KVBaza;

// Hands the content of a database that a load has just filled to the
// database the load was meant for: the records, id maps, header texts,
// comments, history, family names, monograph registry, to-do items, the id
// counter, the data file's path and the flags a load sets. What belongs to
// the program's use of the database rather than to its file stays with the
// target: sort settings, list filters, the export id scope, the change
// counting and the settings folder. `loaded` receives the target's previous
// content and is to be discarded.
//
// The target is first cleared as a load clears it (so it is marked changed
// and its tree data changed exactly when a load would mark them), then takes
// the content; the flags the load raised on `loaded` are raised on the target
// through its own operations, so the target's hooks (the caption) run.
void TakeLoadedContent(KVBaza& target, KVBaza& loaded);

// Gives a database that is about to receive a load the target's settings that
// a discarded database passes on when it is destroyed (its sort settings), so
// discarding it changes nothing stored.
void CopyUseSettings(const KVBaza& from, KVBaza& to);
