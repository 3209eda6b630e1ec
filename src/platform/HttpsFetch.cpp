#include "platform/HttpsFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

HttpsFetchResult FetchHttps(const QUrl& url, qint64 maxBytes, int timeoutMs,
                            const QList<QSslCertificate>& extraTrustedCa)
{
    HttpsFetchResult result;
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        result.error = QStringLiteral("only https addresses are fetched");
        return result;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // A redirect may not leave https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    if (!extraTrustedCa.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(extraTrustedCa);
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(ssl);
    }
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool tooLarge = false;
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge)
        result.error = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    else if (timedOut)
        result.error = QStringLiteral("no answer in time");
    else if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    else if (reply->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        result.error = QStringLiteral("redirected away from https");
    else {
        result.body = reply->readAll();
        result.ok = result.body.size() <= maxBytes;
        if (!result.ok)
            result.error = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    }
    delete reply;
    return result;
}
