/*
 * Checks an address and a target, hands the transfer to SendHttps and translates its reply into a
 * DownloadResult. Streaming, limits, time-outs and replacing the target all happen in the HTTPS
 * client, driven by the request fields filled in here.
 */
#include "platform/FileDownload.h"

#include "platform/HttpsClient.h"

#include <QFileInfo>
#include <QUrl>

DownloadResult DownloadFile(const QString& address, const QString& target, const DownloadOptions& options)
{
    DownloadResult result;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        result.error = QStringLiteral("only http and https addresses are downloaded");
        return result;
    }
    if (target.isEmpty() || QFileInfo(target).isDir()) {
        result.error = QStringLiteral("no file to download into");
        return result;
    }
    HttpsRequest request;
    request.url = url;
    // Pictures linked from the family data may live on plain web servers;
    // nothing of the user's goes with the request.
    request.allowHttp = true;
    request.followRedirects = true;
    request.maxReplyBytes = options.maxBytes;
    request.idleTimeoutMs = options.idleTimeoutMs;
    request.extraTrustedCa = options.extraTrustedCa;
    request.saveTo = target;
    request.downloadProgress = options.progress;
    const HttpsReply reply = SendHttps(request);
    result.status = reply.status;
    result.stopped = reply.stopped;
    // The order matters: a body cut short can carry status 200 and still not count as replied, so
    // the transport error comes first. A whole reply with status 404 fails on the range test
    // instead, and the client then leaves the target alone.
    if (!reply.replied)
        result.error = reply.error;
    else if (reply.status < 200 || reply.status > 299)
        result.error = QStringLiteral("the server answered %1").arg(reply.status);
    else
        result.ok = true;
    return result;
}

bool PobierzPlik(const QString& address, const QString& target, bool skipExisting, const DownloadOptions& options)
{
    // Only the presence of a regular file counts; its size and content are not compared with the
    // address.
    if (skipExisting && QFileInfo(target).isFile())
        return true;
    return DownloadFile(address, target, options).ok;
}
