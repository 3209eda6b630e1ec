/*
 * Posts forms and files to a web service as multipart requests over HTTPS and turns its JSON reply
 * into two texts for the caller. A request takes its address from AdresUslugi and its body from
 * MultipartBody, goes out through SendHttps, and has its reply read by czytajStatus with the JSON
 * helpers. OstatniStatus and OstatniKomunikat are shared by the requests and the digest methods,
 * which clear them at the start, so a caller must read them before the next call. The free digest
 * functions near the end leave both texts alone.
 */
#include "online/Http_manager.h"

#include "foundation/FileHash.h"
#include "platform/FileDownload.h"
#include "platform/HttpsClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <QJsonDocument>

namespace {

QString tekst(const char* text)
{
    // The context must be the one given to QT_TRANSLATE_NOOP below; with another, the lookup finds
    // no entry and the source text comes back.
    return QCoreApplication::translate("Http_manager", text);
}

QString bladPolaczenia()
{
    return tekst(QT_TRANSLATE_NOOP("Http_manager", "Błąd połączenia z serwerem!"));
}

QString nieMoznaWczytac()
{
    return tekst(QT_TRANSLATE_NOOP("Http_manager", "Nie można wczytać pliku!"));
}

// A JSON reply is a small object; anything longer is no reply of the service.
constexpr qint64 MaxJson = qint64(1) << 20;

} // namespace

namespace orma::online {

QUrl AdresUslugi(const QString& host, const QString& path)
{
    const QString h = host.trimmed();
    if (h.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return {};
    for (const QChar c : h) {
        // Only what a host name, an IPv4 address and a port are made of.
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char(':')))
            return {};
    }
    QUrl url(QStringLiteral("https://") + h + path, QUrl::StrictMode);
    // A path that the parser reads differently is refused: "/a?b" would come back as "/a" with a
    // query, which is not the path asked for.
    if (!url.isValid() || url.host().isEmpty() || url.path() != path || !url.userInfo().isEmpty())
        return {};
    return url;
}

// A parse error, an array and a bare value all end as an empty object, so readers find missing
// members and need no error path of their own.
QJsonObject ObiektJson(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return doc.object();
}

namespace {

// Goes down one member per dotted step: "account.items" fetches "account", then "items" inside it.
// A step that meets something other than an object gives Undefined, and a key that itself holds a
// dot cannot be reached.
QJsonValue wartosc(const QJsonObject& obiekt, const QString& sciezka)
{
    const QStringList czesci = sciezka.split(QLatin1Char('.'));
    QJsonValue v = obiekt;
    for (const QString& c : czesci) {
        if (!v.isObject())
            return QJsonValue(QJsonValue::Undefined);
        v = v.toObject().value(c);
    }
    return v;
}

} // namespace

QString TekstJson(const QJsonObject& obiekt, const QString& sciezka)
{
    const QJsonValue v = wartosc(obiekt, sciezka);
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers as their digits, without an exponent or ".0"; the
        // range is checked first, as a number beyond 64 bits has no cast.
        if (d > -9.0e15 && d < 9.0e15 && d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
        // Seventeen significant digits bring the same double back when read again, at the price of
        // long texts: 0.1 becomes "0.10000000000000001".
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    // Null and Undefined both land here, so a null member reads the same as a missing one.
    default:
        return {};
    }
}

QJsonArray TablicaJson(const QJsonObject& obiekt, const QString& sciezka)
{
    const QJsonValue v = wartosc(obiekt, sciezka);
    return v.isArray() ? v.toArray() : QJsonArray();
}

KursorOczekiwania::KursorOczekiwania()
{
    // Override cursors form a stack. The flag makes the destructor pop exactly what was pushed
    // here, and a console program without a QGuiApplication touches no cursor.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_ustawiony = true;
    }
}

KursorOczekiwania::~KursorOczekiwania()
{
    if (m_ustawiony)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace orma::online

using namespace orma::online;

Http_manager& HttpManager()
{
    static Http_manager manager;
    return manager;
}

QString BackupApiFileSha256(const QString& path)
{
    return ::HashPliku(path);
}

QString GetFileHash(const QString& fallback, const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString hash = BackupApiFileSha256(path);
    return hash.isEmpty() ? fallback : hash;
}

int Http_manager::czasBezruchu() const
{
    return czasBezruchuMs > 0 ? czasBezruchuMs : uslugi.CzasBezruchuMs();
}

// Called for error replies too, so the service's own message gets through. A body that is no JSON
// object leaves both texts empty.
void Http_manager::czytajStatus(const HttpsReply& reply, QJsonObject* json)
{
    const QJsonObject o = ObiektJson(reply.body);
    OstatniStatus = TekstJson(o, QStringLiteral("status"));
    OstatniKomunikat = TekstJson(o, QStringLiteral("msg"));
    if (json)
        *json = o;
}

QString Http_manager::WyslijFormularz(const QString& host, const QString& path, const UTILStrStrList& pola,
                                      QStringList* wartosci, const QString& sciezkaTablicy, bool czytajKlucze)
{
    OstatniStatus.clear();
    OstatniKomunikat.clear();
    MultipartBody body;
    for (int i = 0; i < pola.Count(); ++i)
        body.addField(pola.GetKey(i), pola.GetValue(i));
    HttpsRequest rq;
    rq.url = AdresUslugi(host, path);
    rq.method = "POST";
    rq.contentType = body.contentType();
    rq.body = body.finish();
    rq.maxReplyBytes = MaxJson;
    rq.idleTimeoutMs = czasBezruchu();
    rq.extraTrustedCa = zaufaneCa;
    // A form the server may have taken (an order, an upload) is not sent
    // again unasked when the connection drops: the user repeats it.
    rq.sendOnce = true;
    const HttpsReply reply = SendHttps(klient, rq);
    if (!reply.replied) {
        // Left empty, the caller would show an empty box for a dead network.
        OstatniStatus = QStringLiteral("ERROR");
        OstatniKomunikat = bladPolaczenia();
        return {};
    }
    QJsonObject json;
    // Read before the test for 200: a refused request returns an empty token, yet its "status" and
    // "msg" are there for the caller.
    czytajStatus(reply, &json);
    if (reply.status != 200)
        return {};
    if (czytajKlucze) {
        // A key the reply lacks gets an empty value. Without a 200 reply this loop is not reached
        // and the earlier values stay.
        for (int i = 0; i < KluczeOdpowiedzi.Count(); ++i)
            KluczeOdpowiedzi.SetValue(i, TekstJson(json, KluczeOdpowiedzi.GetKey(i)));
    }
    if (wartosci) {
        const QJsonArray tablica = TablicaJson(json, sciezkaTablicy);
        for (const QJsonValue& v : tablica) {
            // The element is wrapped in an object of one member so that TekstJson can apply its
            // rules to it: 5 in the array is appended as "5".
            QJsonObject o;
            o.insert(QStringLiteral("v"), v);
            wartosci->append(TekstJson(o, QStringLiteral("v")));
        }
    }
    return TekstJson(json, QStringLiteral("token"));
}

// The common part of both upload methods. A null pasek means no bar, with the wait cursor shown
// instead. The returned text is empty on every path; the outcome is in OstatniStatus.
QString Http_manager::wyslij(const std::function<void(int)>* pasek, const QString& host, const QString& path,
                             const UTILStrStrList& pola, const QString& plik, const QString& nazwaPliku)
{
    OstatniStatus.clear();
    OstatniKomunikat.clear();
    QFile f(plik);
    if (!QFileInfo(plik).isFile() || !f.open(QIODevice::ReadOnly)) {
        OstatniStatus = QStringLiteral("ERROR");
        OstatniKomunikat = nieMoznaWczytac();
        return {};
    }
    MultipartBody body;
    for (int i = 0; i < pola.Count(); ++i)
        body.addField(pola.GetKey(i), pola.GetValue(i));
    body.addField(QStringLiteral("filename"), nazwaPliku);
    const QByteArray dane = f.readAll();
    // readAll() returns what it got before a read error, so without this test a shortened file
    // would be sent as if it were whole.
    if (f.error() != QFileDevice::NoError) {
        OstatniStatus = QStringLiteral("ERROR");
        OstatniKomunikat = nieMoznaWczytac();
        return {};
    }
    f.close();
    body.addFile(QStringLiteral("file"), QFileInfo(plik).fileName(), dane, "application/octet-stream");

    HttpsRequest rq;
    rq.url = AdresUslugi(host, path);
    rq.method = "POST";
    rq.contentType = body.contentType();
    rq.body = body.finish();
    rq.maxReplyBytes = MaxJson;
    rq.idleTimeoutMs = czasBezruchu();
    rq.extraTrustedCa = zaufaneCa;
    rq.sendOnce = true; // as a form: an upload that may have arrived is not repeated unasked
    if (przerwij) {
        rq.userInput = true;
        rq.stopRequested = przerwij;
    }
    if (pasek) {
        rq.userInput = true;
        (*pasek)(0);
        // The pointer is captured, not the function; it stays valid because its target lives in
        // the caller until this method returns. With 100 of 200 bytes sent the bar gets 47 (47.5
        // cut down), and a total of 0 is skipped to avoid dividing by it.
        rq.uploadProgress = [pasek](qint64 sent, qint64 total) {
            if (total > 0)
                (*pasek)(static_cast<int>(static_cast<double>(sent) * 100.0 / static_cast<double>(total) * 0.95));
            return true;
        };
    }
    std::unique_ptr<KursorOczekiwania> kursor;
    if (!pasek)
        kursor = std::make_unique<KursorOczekiwania>();
    const HttpsReply reply = SendHttps(klient, rq);
    if (pasek)
        (*pasek)(100);
    if (!reply.replied) {
        OstatniStatus = QStringLiteral("ERROR");
        OstatniKomunikat = bladPolaczenia();
        return {};
    }
    czytajStatus(reply, nullptr);
    return {};
}

QString Http_manager::WyslijPlik(const QString& host, const QString& path, const UTILStrStrList& pola,
                                 const QString& plik, const QString& nazwaPliku)
{
    return wyslij(nullptr, host, path, pola, plik, nazwaPliku);
}

QString Http_manager::WyslijPlikPostep(const std::function<void(int)>& pasek, const QString& host, const QString& path,
                                       const UTILStrStrList& pola, const QString& plik, const QString& nazwaPliku)
{
    // Calling an empty std::function throws, and a null pointer would choose the wait cursor, so a
    // missing bar is replaced by a function that does nothing.
    const std::function<void(int)> bezPaska = [](int) {};
    return wyslij(pasek ? &pasek : &bezPaska, host, path, pola, plik, nazwaPliku);
}

bool Http_manager::PobierzPlik(const QString& adres, const QString& plik, bool zachowaj)
{
    if (zachowaj && QFileInfo(plik).isFile())
        return true;
    // Cleared but not filled in afterwards: the outcome of a download is the returned bool.
    OstatniStatus.clear();
    OstatniKomunikat.clear();
    KursorOczekiwania kursor;
    DownloadOptions o;
    o.extraTrustedCa = zaufaneCa;
    o.idleTimeoutMs = czasBezruchu();
    return ::PobierzPlik(adres, plik, false, o);
}

QString Http_manager::HashPliku(const QString& path)
{
    OstatniStatus.clear();
    OstatniKomunikat.clear();
    // The leading "::" is needed: without it the name means this method, which would call itself
    // without end.
    return ::HashPliku(path);
}

bool Http_manager::PorownajPliki(const QString& pierwszy, const QString& drugi)
{
    const QString b = HashPliku(drugi);
    const QString a = HashPliku(pierwszy);
    // Testing one digest for emptiness is enough, as the comparison then rules out an empty second
    // one.
    return !a.isEmpty() && a == b;
}
