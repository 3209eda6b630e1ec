#include "platform/FileDownload.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

bool webScheme(const QUrl& url)
{
    const QString s = url.scheme().toLower();
    return s == QLatin1String("http") || s == QLatin1String("https");
}

} // namespace

DownloadResult DownloadFile(const QString& address, const QString& target, const DownloadOptions& options)
{
    DownloadResult result;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !webScheme(url) || url.host().isEmpty()) {
        result.error = QStringLiteral("only http and https addresses are downloaded");
        return result;
    }
    // Credentials in an address would be sent to whoever serves it.
    if (!url.userInfo().isEmpty()) {
        result.error = QStringLiteral("an address with a user name or password is not downloaded");
        return result;
    }
    if (target.isEmpty() || QFileInfo(target).isDir()) {
        result.error = QStringLiteral("no file to download into");
        return result;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // A redirect may not leave https for http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 || !options.extraTrustedCa.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        if (!options.extraTrustedCa.isEmpty())
            ssl.addCaCertificates(options.extraTrustedCa);
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(ssl);
    }
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    qint64 received = 0;
    bool tooLarge = false, timedOut = false, writeFailed = false;
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start(options.idleTimeoutMs);
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (received > options.maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (file.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 got, qint64 total) {
        if (total > options.maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (options.progress && !result.stopped && !options.progress(got, total)) {
            result.stopped = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start(options.idleTimeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!result.stopped && !tooLarge && !timedOut && !writeFailed && reply->error() == QNetworkReply::NoError) {
        const QByteArray rest = reply->readAll();
        received += rest.size();
        if (received > options.maxBytes)
            tooLarge = true;
        else if (file.write(rest) != rest.size())
            writeFailed = true;
    }
    if (result.stopped)
        result.error = QStringLiteral("stopped");
    else if (tooLarge)
        result.error = QStringLiteral("larger than %1 bytes").arg(options.maxBytes);
    else if (timedOut)
        result.error = QStringLiteral("no answer in time");
    else if (writeFailed)
        result.error = file.errorString();
    else if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    else if (result.status != 0 && (result.status < 200 || result.status > 299))
        result.error = QStringLiteral("the server answered %1").arg(result.status);
    delete reply;
    if (!result.error.isEmpty()) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

bool PobierzPlik(const QString& address, const QString& target, bool skipExisting, const DownloadOptions& options)
{
    if (skipExisting && QFileInfo(target).isFile())
        return true;
    return DownloadFile(address, target, options).ok;
}
