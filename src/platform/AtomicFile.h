#pragma once

#include <QByteArray>
#include <QString>

// Replaces (or creates) a file so that it is either wholly new or untouched:
// the bytes go to a temporary file beside the target, are flushed to disk and
// the temporary file is renamed over the target. On failure the old file is
// left as it was, the temporary file is removed, false is returned and *error
// (when given) says what went wrong. The target's folder must exist.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Creates a new, empty file with a unique name in the temporary folder (or in
// `folder` when given) whose name ends with `extension` ("jpg" or ".jpg"), so
// programs that pick the file's type by its extension see the true one, and
// returns its path; no other run or program gets the same name. Empty when the
// file cannot be created. The caller owns the file and removes it.
QString CreateUniqueTempFile(const QString& extension, const QString& prefix = QStringLiteral("orma"),
                             const QString& folder = QString());
