#pragma once

#include <QString>

// SHA-256 of a file's bytes as 64 lower-case hexadecimal digits. A file that
// cannot be read (missing, a folder, no permission, a read error part way)
// gives an empty text, and so does anything that is no regular file (a
// device, a pipe). Pure: no status is kept; callers that report a last
// status wrap it.
QString HashPliku(const QString& path);
