#pragma once

#include <QDateTime>

// The autosave check of the main window's one-second timer. The data are
// saved once AutoSaveValue minutes have passed since the database last had
// no unsaved changes (or since the last autosave), only while the main window
// is the active window, and only for a database that already has a file: a
// database never saved is left to the user's own "Zapisz jako".
struct AutoSaveState
{
    bool autoSave = false;   // [Ustawienia] AutoSave
    int minutes = 10;        // [Ustawienia] AutoSaveValue; below 1 counts as 10
    bool busy = false;       // the database is being loaded or saved
    bool modified = false;   // unsaved changes
    bool mainActive = false; // the main window is the active window
    bool hasFile = false;    // the data have a file to be saved into
};

class AutoSaveClock
{
public:
    // One tick; true when the data are to be saved now.
    bool Tick(const QDateTime& now, const AutoSaveState& state);
    QDateTime Reference() const { return m_reference; }

private:
    QDateTime m_reference; // unset: the start of the run
};
