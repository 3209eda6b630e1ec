/*
 * Colours multimedia rows by comparing file digests with stored ones, hashing on a single worker
 * thread. Colour answers at once from the cache or queues a job; the job's result returns to this
 * object's thread through Store, which fills the cache and emits Known.
 */
#include "shell/MediaFileStates.h"

#include "foundation/MediaPaths.h"
#include "foundation/PictureHelpers.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

MediaFileStates::MediaFileStates(QObject* parent)
    : QObject(parent),
      m_pool(new QThreadPool(this))
{
    // One reader at a time: the disk, not the processor, limits the work.
    m_pool->setMaxThreadCount(1);
}

MediaFileStates::~MediaFileStates()
{
    // Drops the jobs not yet begun, so the wait lasts no longer than the one file being read.
    m_pool->clear();
    m_pool->waitForDone();
}

QString MediaFileStates::FileSha256(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QColor MediaFileStates::Colour(const QString& path, const QString& stored)
{
    const QColor black(Qt::black);
    if (path.isEmpty() || CzyAdresUrl(path))
        return black;
    const QFileInfo fi(path);
    if (!FileExistsEx(path))
        return QColor(Qt::red);
    if (stored.isEmpty())
        return black;
    // Size and time are part of the key, so an edited file misses the cache and is hashed again
    // under a new key.
    const QString key = path + QLatin1Char('|') + QString::number(fi.size()) + QLatin1Char('|') +
                        QString::number(fi.lastModified().toMSecsSinceEpoch());
    const auto it = m_digests.constFind(key);
    if (it != m_digests.constEnd())
        return *it != stored ? QColor(0, 0x80, 0) : black;
    // Repeated paints of the same row find the key here and queue no second job.
    if (!m_pending.contains(key)) {
        m_pending.insert(key);
        // The destructor waits for the worker, and a queued call dies with
        // its context object, so `this` outlives both.
        m_pool->start([this, key, path] {
            const QString digest = FileSha256(path);
            // The queued call keeps both containers on the object's own thread, so they need no
            // lock.
            QMetaObject::invokeMethod(
                this, [this, key, path, digest] { Store(key, path, digest); }, Qt::QueuedConnection);
        });
    }
    return black;
}

void MediaFileStates::Store(const QString& key, const QString& path, const QString& digest)
{
    if (!m_pending.remove(key))
        return; // cleared meanwhile
    m_digests.insert(key, digest);
    Q_EMIT Known(path);
}

void MediaFileStates::WaitForDone()
{
    m_pool->waitForDone();
}

void MediaFileStates::Clear()
{
    // Emptying m_pending also makes Store discard the result of a job already running.
    m_pool->clear();
    m_digests.clear();
    m_pending.clear();
}
