/*
 * Decides, from the time and state passed at each call, whether a save is due, keeping only a
 * reference time between calls.
 */
#include "shell/AutoSave.h"

bool AutoSaveClock::Tick(const QDateTime& now, const AutoSaveState& s)
{
    if (!s.autoSave || s.busy)
        return false;
    if (!s.modified) {
        m_reference = now;
        return false;
    }
    // The reference stays unchanged here, so time spent in another window still counts towards the
    // interval.
    if (!s.mainActive || !s.hasFile)
        return false;
    const qint64 seconds = qint64(s.minutes < 1 ? 10 : s.minutes) * 60;
    if (m_reference.isValid() && m_reference.secsTo(now) < seconds)
        return false;
    m_reference = now;
    return true;
}
