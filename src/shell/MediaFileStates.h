#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

// The colour of a multimedia row by its file: red when the file is missing,
// green when its content no longer has the stored SHA-256, black otherwise.
// The digest of a file is computed once per file version (path, size and
// modification time) on a worker thread, never while a row is painted; until
// it is known the row is black, and Known() tells when to repaint it.
class MediaFileStates : public QObject
{
    Q_OBJECT

public:
    explicit MediaFileStates(QObject* parent = nullptr);
    ~MediaFileStates() override;

    // path: the resolved file path; stored: the digest kept with the item.
    QColor Colour(const QString& path, const QString& stored);
    // Blocks until the digests asked for so far are known (tests, benchmarks).
    void WaitForDone();
    // Forgets every digest (another data file).
    void Clear();

    // Lower-case hex SHA-256 of the file; empty when it cannot be read.
    static QString FileSha256(const QString& path);

Q_SIGNALS:
    void Known(const QString& path);

private:
    void Store(const QString& key, const QString& path, const QString& digest);

    QHash<QString, QString> m_digests; // key: path, size, mtime
    QSet<QString> m_pending;
    class QThreadPool* m_pool;
};
