/*
 * Turns a place name into a list of coordinates by one https request and the reading of its XML
 * reply. The settings live in a single shared object: loading them from the ini file changes what
 * later lookups use, so it belongs before the first lookup. A lookup checks its input, builds the
 * address, fetches, parses, and stops with a message at the first step that fails.
 */
#include "editors/Geocoding.h"

#include "foundation/GenTeksty.h"
#include "editors/Coordinates.h"
#include "foundation/Messages.h"
#include "platform/IniFile.h"

#include <QXmlStreamReader>

// Created with the defaults at the first call and handed out by reference, so a change made
// through it holds for the rest of the run.
UstawieniaGeokodowania& Geokodowanie()
{
    static UstawieniaGeokodowania u;
    return u;
}

namespace {

// A query or fragment is refused because the callers need a bare base address; AdresGeokodowania
// appends a path and its own query to it.
QString adresHttps(const QString& tekst, const QString& domyslny)
{
    const QUrl u(tekst.trimmed(), QUrl::StrictMode);
    return u.isValid() && u.scheme() == QLatin1String("https") && !u.host().isEmpty() && !u.hasQuery() &&
                   !u.hasFragment()
               ? tekst.trimmed()
               : domyslny;
}

} // namespace

void WczytajUstawieniaMiejsc(const IniFile& ini)
{
    const QString sekcja = QStringLiteral("Ustawienia");
    UstawieniaGeokodowania& u = Geokodowanie();
    const UstawieniaGeokodowania domyslne;
    u.adresApi = adresHttps(ini.ReadString(sekcja, QStringLiteral("GeocodingApiUrl"), QString()), domyslne.adresApi);
    AdresBazowyMapy() =
        adresHttps(ini.ReadString(sekcja, QStringLiteral("MapBaseUrl"), QString()), DomyslnyAdresMapy());
    bool ok = false;
    const int sekundy = ini.ReadString(sekcja, QStringLiteral("GeocodingTimeoutSeconds"), QString()).toInt(&ok);
    // A missing or non-numeric value leaves ok false. 45 gives 45000 ms, while 0 and 301 both fall
    // back to the default.
    u.czasMs = ok && sekundy >= 1 && sekundy <= 300 ? sekundy * 1000 : domyslne.czasMs;
}

QUrl AdresGeokodowania(const QString& adresApi, const QString& klucz, const QString& nazwa)
{
    QString baza = adresApi;
    // Trailing slashes go first, since the appended path begins with one and would otherwise
    // double it.
    while (baza.endsWith(QLatin1Char('/')))
        baza.chop(1);
    // Encoding key and name separately keeps "&" or "=" inside them from splitting the query:
    // "A&B" becomes "A%26B". The encoded text is plain ASCII, so fromLatin1 loses nothing.
    const QString tekst = baza + QStringLiteral("/v1/search.php?key=") +
                          QString::fromLatin1(QUrl::toPercentEncoding(klucz)) + QStringLiteral("&q=") +
                          QString::fromLatin1(QUrl::toPercentEncoding(nazwa)) +
                          QStringLiteral("&format=xml&accept-language=pl");
    return QUrl(tekst, QUrl::StrictMode);
}

bool CzytajGeokodowanie(const QByteArray& xml, QList<WynikGeokodowania>& wyniki, QString& blad)
{
    wyniki.clear();
    QXmlStreamReader r(xml);
    int glebokosc = 0;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::DTD) {
            // A reply never needs one: its entities would be expanded.
            r.raiseError(QStringLiteral("DTD not allowed"));
            break;
        }
        if (t == QXmlStreamReader::StartElement) {
            ++glebokosc;
            // The root has depth 1, so only its direct children count; a "place" nested deeper is
            // passed over. An absent attribute gives an empty text.
            if (glebokosc == 2 && r.name() == QLatin1String("place")) {
                const QXmlStreamAttributes a = r.attributes();
                wyniki << WynikGeokodowania{a.value(QLatin1String("lat")).toString().trimmed(),
                                            a.value(QLatin1String("lon")).toString().trimmed(),
                                            a.value(QLatin1String("display_name")).toString().trimmed(),
                                            a.value(QLatin1String("type")).toString().trimmed()};
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --glebokosc;
        }
    }
    if (r.hasError()) {
        blad = r.errorString();
        // Places read before the error are dropped, so a reply cut off halfway yields no partial
        // list.
        wyniki.clear();
        return false;
    }
    return true;
}

namespace {

// The reason the server gave, without the address (which holds the key).
QString powodSerwera(const QString& blad)
{
    const QString znacznik = QStringLiteral("server replied: ");
    const int i = blad.indexOf(znacznik);
    // Without the marker the result is empty rather than the whole text, which could contain the
    // key.
    return i >= 0 ? blad.mid(i + znacznik.size()) : QString();
}

} // namespace

bool WyszukajWspolrzedne(const QString& nazwa, const QString& klucz, QList<WynikGeokodowania>& wyniki, bool* pustaNazwa)
{
    wyniki.clear();
    // Set on every call, before any return, so the caller never reads an old value.
    if (pustaNazwa)
        *pustaNazwa = nazwa.isEmpty();
    if (nazwa.isEmpty()) {
        orma::showMessage(GetTekst(552));
        return false;
    }
    const UstawieniaGeokodowania& u = Geokodowanie();
    if (klucz.isEmpty()) {
        orma::showMessage(GetTekst(1495));
        return false;
    }
    const QUrl adres = AdresGeokodowania(u.adresApi, klucz, nazwa);
    const HttpsFetchResult r = PobierzGeokodowanie ? PobierzGeokodowanie(adres, u.limitBajtow, u.czasMs, u.zaufaneCa)
                                                   : FetchHttps(adres, u.limitBajtow, u.czasMs, u.zaufaneCa);
    if (!r.ok) {
        // Below 100 there is no HTTP status, so no answer came to quote; the message names the
        // base address, not the full one with the key.
        if (r.status < 100)
            orma::showMessage(GetTekstFormat1(1497, u.adresApi));
        else if (r.status == 401)
            orma::showMessage(GetTekst(1496));
        else
            orma::showMessage(QString::number(r.status) + QLatin1Char(' ') + powodSerwera(r.error));
        return false;
    }
    QString blad;
    if (!CzytajGeokodowanie(r.body, wyniki, blad)) {
        orma::showMessage(blad);
        return false;
    }
    // A well-formed reply with no places counts as a failure, so true means at least one result.
    if (wyniki.isEmpty()) {
        orma::showMessage(GetTekstFormat1(1480, nazwa));
        return false;
    }
    return true;
}
