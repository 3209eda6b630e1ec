// Arbitrary bytes as the geocoding service's reply: the first byte picks
// the HTTP outcome, the rest is the body (or the server's reason). Nothing
// may crash, a reply that is not XML gives no places (and one message), and
// the key sent with the request never appears in a message.

#include "FuzzSupport.h"

#include "editors/Geocoding.h"

using orma::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)orma::fuzz::Process::get();
    if (size == 0)
        return 0;
    const int outcome = data[0] % 4;
    const QByteArray body = orma::fuzz::bytesOf(data + 1, size - 1);
    const QString key = QStringLiteral("tajny-klucz-7Qx");
    const QString name = QStringLiteral("Kraków");

    QUrl asked;
    PobierzGeokodowanie = [&](const QUrl& url, qint64, int, const QList<QSslCertificate>&) {
        asked = url;
        HttpsFetchResult r;
        r.ok = outcome == 0;
        r.status = outcome == 0 ? 200 : outcome == 1 ? 401 : outcome == 2 ? 503 : 0;
        if (r.ok)
            r.body = body;
        else
            r.error = url.toString() + QStringLiteral(" server replied: ") + QString::fromUtf8(body);
        return r;
    };
    orma::MessageScript::reset();
    QList<WynikGeokodowania> places;
    const bool found = WyszukajWspolrzedne(name, key, places);
    PobierzGeokodowanie = nullptr;

    check(asked.scheme() == QLatin1String("https"));
    check(found == !places.isEmpty());
    if (outcome != 0)
        check(!found);
    check(orma::MessageScript::texts().size() == (found ? 0 : 1));
    if (!QString::fromUtf8(body).contains(key)) {
        for (const QString& shown : orma::MessageScript::texts())
            check(!shown.contains(key));
    }

    // The reader alone: the same places, or an error and none.
    QList<WynikGeokodowania> again;
    QString error;
    if (CzytajGeokodowanie(body, again, error))
        check(error.isEmpty());
    else
        check(again.isEmpty() && !error.isEmpty());
    orma::MessageScript::reset();
    return 0;
}
