#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

// One GET over https only, bounded in size and time, on the caller's thread
// (a local event loop keeps the windows painted): a picture pasted by its web
// address, a geocoding answer, the version script. Other schemes are refused
// before any connection is made. The request itself is the platform's https
// client's (platform/HttpsClient.h).
struct HttpsFetchResult
{
    bool ok = false;
    int status = 0; // the HTTP status, 0 when no reply came
    QString error;  // why it failed
    QByteArray body;
};
// extraTrustedCa: authorities trusted besides the system's own for this one
// request (a private server, a test's own certificate); the peer is always
// verified and no certificate error is ever ignored.
HttpsFetchResult FetchHttps(const QUrl& url, qint64 maxBytes, int timeoutMs = 20000,
                            const QList<QSslCertificate>& extraTrustedCa = {});
