#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

void setError(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

// Name parts come from callers; keep them to one plain file name.
QString plainNamePart(QString part)
{
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    part.replace(QLatin1Char('\\'), QLatin1Char('_'));
    part.remove(QLatin1Char('\0'));
    return part;
}

// A target that no file can take is refused before anything is written.
bool fileNameUsable(const QString& path, QString* error)
{
    if (path.isEmpty()) {
        setError(error, path, QStringLiteral("no file name"));
        return false;
    }
    if (QFileInfo(path).isDir()) {
        setError(error, path, QStringLiteral("the name is that of a folder"));
        return false;
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    return WriteFileAtomically(
        path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, error);
}

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error)
{
    if (!fileNameUsable(path, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, path, file.errorString());
        return false;
    }
    if (error)
        error->clear();
    // What the writer left in the file's buffer goes to disk here: the
    // commit below would close the file without looking at a failed flush
    // and rename a cut-off file over the old one.
    if (!writer(file) || !file.flush()) {
        if (!error || error->isEmpty())
            setError(error, path, file.errorString());
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    if (!file.commit()) {
        setError(error, path, file.errorString());
        return false;
    }
    if (error)
        error->clear();
    return true;
}

bool WriteTemporaryFile(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error)
{
    if (!fileNameUsable(path, error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, path, file.errorString());
        return false;
    }
    if (error)
        error->clear();
    // The writer's buffered rest goes out at the flush; a file cut off there
    // or at the close is removed, so no reader takes it for whole.
    if (!writer(file) || !file.flush()) {
        if (!error || error->isEmpty())
            setError(error, path, file.errorString());
        file.close();
        file.remove();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        setError(error, path, file.errorString());
        file.remove();
        return false;
    }
    if (error)
        error->clear();
    return true;
}

QString CreateUniqueTempFile(const QString& extension, const QString& prefix, const QString& folder)
{
    QString ext = plainNamePart(extension);
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    QString name = plainNamePart(prefix);
    if (name.isEmpty())
        name = QStringLiteral("orma");
    const QString dir = folder.isEmpty() ? QDir::tempPath() : folder;
    QString pattern = QDir(dir).filePath(name + QStringLiteral("-XXXXXX"));
    if (!ext.isEmpty())
        pattern += QLatin1Char('.') + ext;
    QTemporaryFile file(pattern);
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}
