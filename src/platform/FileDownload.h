#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <functional>

// Downloads one web address into a file: http or https only, never with
// credentials (an address carrying a user name or password is refused), an
// https peer always verified, a redirect never from https to http. The body
// is streamed into a temporary file beside the target and renamed over the
// target only when the whole body came: a failure or a stop leaves the old
// target as it was. Runs on the caller's thread with a local event loop, so
// the windows stay painted and a stop button can be pressed.
struct DownloadOptions
{
    // The largest body taken; a larger one fails (as announced, or as it comes).
    qint64 maxBytes = qint64(512) << 20;
    // Without a byte for this long the download fails.
    int idleTimeoutMs = 60000;
    // Authorities trusted besides the system's own for this download (a
    // private server, a test's own certificate).
    QList<QSslCertificate> extraTrustedCa;
    // Told of the bytes received and the whole size (-1 unknown) as they
    // come; returning false stops the download.
    std::function<bool(qint64 received, qint64 total)> progress;
};

struct DownloadResult
{
    bool ok = false;
    bool stopped = false; // the progress callback asked to stop
    int status = 0;       // the HTTP status, 0 when no reply came
    QString error;        // why it failed, empty on success
};

DownloadResult DownloadFile(const QString& address, const QString& target, const DownloadOptions& options = {});

// The download of the online services: the address into the target file
// (replaced); with skipExisting an existing target is kept and counts as
// done. True on success, false on any failure.
bool PobierzPlik(const QString& address, const QString& target, bool skipExisting, const DownloadOptions& options = {});
