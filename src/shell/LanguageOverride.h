#pragma once

#include <QString>

// The per-program interface language chosen in the language menu: "ENU"
// (English, when the English module lies beside the program) or "PLK". It is
// kept under the program's full path, so every copy of the program (the
// editions, a viewer package) has its own choice; it takes effect at the next
// start. Without a choice the interface is Polish.
QString ReadLanguageOverride(const QString& programPath);
bool WriteLanguageOverride(const QString& programPath, const QString& code);
// At start: loads the English module when the choice is "ENU"; true when it did.
bool ApplyLanguageOverride(const QString& programPath);
