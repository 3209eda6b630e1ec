#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Replaces (or creates) a file so that it is either wholly new or untouched:
// the bytes go to a temporary file beside the target, are flushed to disk and
// the temporary file is renamed over the target. On failure the old file is
// left as it was, the temporary file is removed, false is returned and *error
// (when given) says what went wrong. The target's folder must exist.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The same for a writer that streams the bytes into the temporary file (open
// for writing) instead of handing them over as one buffer. The writer returns
// false when it fails (a failed write of the file, or a failure of its own);
// the target is then left as it was. A writer that fails on its own may set
// *error first; otherwise the file's error is reported.
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error = nullptr);

// Writes a throw-away file that only this run reads back (a snapshot or an
// intermediate file in the run's own temporary folder): the writer streams
// the bytes straight into the file, which is not synced to disk, since a
// crash loses nothing but the temporary. Never for a file the user keeps:
// a failure leaves no old contents, it removes the file. The same writer and
// errors as WriteFileAtomically.
bool WriteTemporaryFile(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error = nullptr);

// Creates a new, empty file with a unique name in the temporary folder (or in
// `folder` when given) whose name ends with `extension` ("jpg" or ".jpg"), so
// programs that pick the file's type by its extension see the true one, and
// returns its path; no other run or program gets the same name. Empty when the
// file cannot be created. The caller owns the file and removes it.
QString CreateUniqueTempFile(const QString& extension, const QString& prefix = QStringLiteral("orma"),
                             const QString& folder = QString());
