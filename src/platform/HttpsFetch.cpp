/*
 * Wraps the platform's client in a single GET and folds its reply into a plain result that is ok
 * only for a 2xx status.
 */
#include "platform/HttpsFetch.h"

#include "platform/HttpsClient.h"

HttpsFetchResult FetchHttps(const QUrl& url, qint64 maxBytes, int timeoutMs,
                            const QList<QSslCertificate>& extraTrustedCa)
{
    HttpsRequest request;
    request.url = url;
    request.maxReplyBytes = maxBytes;
    request.idleTimeoutMs = timeoutMs;
    // The same limit bounds silence and the whole exchange, so a server sending a slow trickle
    // cannot hold the caller much past timeoutMs.
    request.totalTimeoutMs = timeoutMs;
    request.extraTrustedCa = extraTrustedCa;
    request.followRedirects = true;
    const HttpsReply reply = SendHttps(request);
    HttpsFetchResult result;
    result.status = reply.status;
    // A 404 counts as replied, so it passes this test and gets its error from the status below;
    // the body is then left empty.
    if (!reply.replied)
        result.error = reply.error;
    else if (reply.status < 200 || reply.status > 299)
        result.error = QStringLiteral("%1 server replied: %2").arg(reply.status).arg(reply.reason);
    else {
        result.ok = true;
        result.body = reply.body;
    }
    return result;
}
