/*
 * Speaks the portal's text protocol over HTTPS: replies are searched for keywords, and the session
 * logs in, asks about a file and uploads it. Login stores the token that the check and upload
 * requests carry, so it has to come first. These requests share one private sender, whose true
 * result means only that a 2xx reply arrived; the reply text must still be read for the portal's
 * verdict. The session keeps the cookies, the size limit and the callbacks for stop and progress
 * between requests.
 */
#include "publisher/ProtokolPortalu.h"

#include "foundation/Clock.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaUslug.h"
#include "online/Http_manager.h"
#include "platform/CodePage.h"
#include "platform/HttpsClient.h"
#include "publisher/UstawieniaOrmaweb.h"
#include "program/ProgramFolders.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <array>
#include <utility>

namespace {

// One keyword looked for in a reply, the UTF-8 message shown for it, and whether it counts as an
// error.
struct Klucz
{
    const char* slowo;
    const char* komunikat;
    bool blad;
};

// The order matters: "CHECK_NOT_VALID_USER" holds "NOT_VALID_USER", and
// "UPLOADED_NOTOK" must not be read as a success it does not contain.
const std::array<Klucz, 10> kKlucze{{
    {"CHECK_NOT_VALID_USER", "Nie podano danych do logowania", true},
    {"CHECK_NOT_LOGIN", "Użytkownik został wylogowany", true},
    {"NOT_VALID_USER", "Błąd logowania. Podaj porawne dane.", true},
    {"NOT_VALID_KATALOG", "Brak katalogu użytkownika.", true},
    {"PLIK_VALID", "Podany plik jest już na serwerze.", false},
    {"PLIK_INVALID", "Brak pliku na serwerze.", false},
    {"PLIK_NONAME", "Brak nowej nazwy pliku.", false},
    {"UPLOADED_NOT_FILE", "Nie można przesłać pliku na serwer.", true},
    {"UPLOADED_OK", "Plik został przesłany na serwer.", false},
    {"UPLOADED_NOTOK", "Wysąpił błąd podczas przesłania pliku na serwer.", true},
}};

const QString kSkrypt = QStringLiteral("/plikiRD.php");
constexpr int kDlugoscTokenu = 39;

// The upload replies are short texts; a page of anything else is no answer.
constexpr qint64 kNajwiekszaOdpowiedz = qint64(1) << 20;

} // namespace

bool CzyBladOdpowiedzi(const QString& odpowiedz, QString* komunikat)
{
    for (const Klucz& k : kKlucze) {
        if (odpowiedz.contains(QLatin1String(k.slowo))) {
            if (komunikat)
                *komunikat = QString::fromUtf8(k.komunikat);
            return k.blad;
        }
    }
    // An empty or unknown reply also ends here, so false means "no known error", not success.
    if (komunikat)
        komunikat->clear();
    return false;
}

bool CzyPlikNaSerwerze(const QString& odpowiedz)
{
    // "PLIK_INVALID" does not contain this word, so the negative reply cannot match.
    return odpowiedz.contains(QLatin1String("PLIK_VALID"));
}

// With `sprawdzanie`, a reply without an error keyword gives Wyslano or Nowy, an unknown text
// counting as Nowy. After an upload only "UPLOADED_OK" gives Wyslano, and an unknown text is Blad.
QString StanPoOdpowiedzi(const QString& odpowiedz, bool sprawdzanie, QString* komunikat)
{
    QString tekst;
    const bool blad = CzyBladOdpowiedzi(odpowiedz, &tekst);
    if (komunikat)
        *komunikat = tekst;
    if (blad)
        return StanPliku::Blad;
    if (sprawdzanie)
        return CzyPlikNaSerwerze(odpowiedz) ? StanPliku::Wyslano : StanPliku::Nowy;
    if (odpowiedz.contains(QLatin1String("UPLOADED_OK")))
        return StanPliku::Wyslano;
    // Index 9 is the "UPLOADED_NOTOK" entry, so reordering kKlucze changes this text. A message
    // already found for a keyword that is no error is kept.
    if (komunikat && komunikat->isEmpty())
        *komunikat = QString::fromUtf8(kKlucze[9].komunikat);
    return StanPliku::Blad;
}

OdpowiedzLogowania CzytajOdpowiedzLogowania(const QString& odpowiedz)
{
    OdpowiedzLogowania wynik;
    wynik.blad = CzyBladOdpowiedzi(odpowiedz, &wynik.komunikat);
    if (wynik.blad)
        return wynik;
    // The token is the first 39 characters, the "TOKEN" prefix included. A shorter reply leaves it
    // empty without setting an error.
    if (odpowiedz.size() >= kDlugoscTokenu && odpowiedz.startsWith(QLatin1String("TOKEN")))
        wynik.token = odpowiedz.left(kDlugoscTokenu);
    const QString poczatek = QStringLiteral("MAX_MB=[");
    const qsizetype od = odpowiedz.indexOf(poczatek);
    const qsizetype doKonca = odpowiedz.indexOf(QLatin1String("]MAX_MB"));
    // For "MAX_MB=[50]MAX_MB" od is 0, the opening text is 8 long and doKonca is 10, so mid(8, 2)
    // gives "50". Empty brackets pass this test but fail toInt, and the limit stays unset.
    if (od >= 0 && doKonca >= od + poczatek.size()) {
        bool liczba = false;
        const int mb = odpowiedz.mid(od + poczatek.size(), doKonca - od - poczatek.size()).toInt(&liczba);
        if (liczba)
            wynik.maksimumMB = mb;
    }
    return wynik;
}

bool RozmiarDozwolony(int maksimumMB, double rozmiarMB)
{
    // A size equal to the limit is allowed: with 50 MB, 50.0 passes and 50.01 does not.
    return !(maksimumMB < rozmiarMB);
}

QString KomunikatRozmiaru(int maksimumMB)
{
    return QStringLiteral("Rozmiar publikacji jest większy niż ") + QString::number(maksimumMB) + QStringLiteral("MB");
}

QString KomunikatPrzerwania()
{
    return QStringLiteral("Połączenie zostało przerwane!");
}

QString KomunikatZaloguj()
{
    return QStringLiteral("Przed wysłaniem danych na serwer należy się zalogować!");
}

QString KomunikatZalogowano()
{
    return QStringLiteral("Użytkownik został zalogowany!");
}

QString KomunikatZakonczono()
{
    return QStringLiteral("Przesyłanie danych zostało zakończone!");
}

QString KomunikatTrwa()
{
    return QStringLiteral("Trwa przesyłanie danych. Wciśnij przycisk [STOP]");
}

QByteArray FormularzWindows1250(const QList<QPair<QString, QString>>& pola)
{
    QByteArray tresc;
    for (const auto& p : pola) {
        if (!tresc.isEmpty())
            tresc += '&';
        // The text becomes Windows-1250 bytes before the percent encoding, so "ą" goes as %B9 and
        // not as the UTF-8 %C4%85.
        tresc += EncodeWindows1250(p.first).toPercentEncoding() + '=' + EncodeWindows1250(p.second).toPercentEncoding();
    }
    return tresc;
}

bool SesjaPortalu::MaAdres() const
{
    return !orma::online::AdresUslugi(host, kSkrypt).isEmpty();
}

QString SesjaPortalu::KomunikatBrakuAdresu() const
{
    return KomunikatBrakuAdresuUslugi(KluczeUslug::PortalHost, host, Foldery().SettingsFile);
}

QString SesjaPortalu::Tytul() const
{
    const QString tytul = QStringLiteral("Publikacja danych");
    return Zalogowany() ? tytul + QStringLiteral(" [") + login + QLatin1Char(']') : tytul;
}

QString SesjaPortalu::EtykietaRozmiaru() const
{
    return QStringLiteral("Maksymalny rozmiar publikacji: ") + QString::number(maksimumMB) + QStringLiteral(" MB");
}

QString SesjaPortalu::AdresKonta() const
{
    if (!Zalogowany())
        return {};
    // The user's page lives on a subdomain of the portal's host name.
    const QUrl adres = orma::online::AdresUslugi(host, QStringLiteral("/"));
    if (adres.isEmpty())
        return {};
    QUrl konto;
    konto.setScheme(QStringLiteral("https"));
    konto.setHost(login + QLatin1Char('.') + adres.host());
    // port() is -1 when the address names none, so only an explicit port is carried over.
    if (adres.port() > 0)
        konto.setPort(adres.port());
    return konto.isValid() ? konto.toString() : QString();
}

// Sends one POST and waits for its reply. False covers a missing address, no reply and a status
// outside 200-299; `odpowiedz` is then empty, so a caller cannot mistake an earlier reply for this
// one.
bool SesjaPortalu::wyslij(const QString& zapytanie, const QByteArray& typ, const QByteArray& tresc, bool zPostepem,
                          QString* odpowiedz)
{
    odpowiedz->clear();
    QUrl adres = orma::online::AdresUslugi(host, kSkrypt);
    if (adres.isEmpty())
        return false;
    // StrictMode expects a query that is already percent-encoded, which is why the callers encode
    // the file names themselves.
    adres.setQuery(zapytanie, QUrl::StrictMode);
    HttpsRequest rq;
    rq.url = adres;
    rq.method = "POST";
    rq.contentType = typ;
    rq.body = tresc;
    rq.maxReplyBytes = kNajwiekszaOdpowiedz;
    rq.idleTimeoutMs = czasBezruchuMs;
    rq.extraTrustedCa = zaufaneCa;
    rq.cookies = &ciasteczka;
    rq.userInput = true;
    // Every request of the portal goes once: an upload must not arrive twice,
    // and a repeat of the others would only stretch the wait for a portal
    // that drops its connections.
    rq.sendOnce = true;
    if (zPostepem && postep)
        rq.uploadProgress = [this](qint64 wyslano, qint64 calosc) {
            postep(wyslano, calosc);
            return true;
        };
    if (przerwij)
        rq.stopRequested = przerwij;
    // The flag changes before each wToku call, so the callback sees a session state that agrees
    // with its argument. While it is set, Zaloguj refuses to start.
    m_polaczony = true;
    if (wToku)
        wToku(true);
    const HttpsReply r = SendHttps(klient, rq);
    m_polaczony = false;
    if (wToku)
        wToku(false);
    if (!r.replied || r.status < 200 || r.status > 299)
        return false;
    *odpowiedz = QString::fromUtf8(r.body);
    return true;
}

bool SesjaPortalu::Zaloguj(const OknoLogowania& okno, const QString& plikIni)
{
    if (m_polaczony || !okno)
        return false;
    if (!MaAdres()) {
        orma::showMessage(KomunikatBrakuAdresu());
        return false;
    }
    // The stored account is read only while the session has no login; a login found there also
    // presets the remember choice.
    if (login.isEmpty()) {
        const KontoPortalu konto = WczytajKontoPortalu(plikIni);
        login = konto.Login;
        haslo = konto.Pass;
        zapamietaj = !login.isEmpty();
    }
    const DaneLogowania dane = okno(login, haslo, zapamietaj);
    if (!dane.przyjete)
        return false;
    login = dane.login;
    haslo = dane.haslo;
    zapamietaj = dane.zapamietaj;

    QString odpowiedz;
    const QByteArray tresc = FormularzWindows1250({{QStringLiteral("login"), login}, {QStringLiteral("pass"), haslo}});
    if (!wyslij(QStringLiteral("akcja=login"), "application/x-www-form-urlencoded", tresc, false, &odpowiedz)) {
        // The previous login (token, caption, link) stays as it was.
        orma::showMessage(KomunikatPrzerwania());
        return false;
    }
    // Cleared only once a reply came, so a refused login drops the old token while a broken
    // connection keeps it.
    token.clear();
    const OdpowiedzLogowania wynik = CzytajOdpowiedzLogowania(odpowiedz);
    ostatniKomunikat = wynik.komunikat;
    if (wynik.blad) {
        orma::showMessage(ostatniKomunikat);
        return false;
    }
    if (!wynik.token.isEmpty()) {
        token = wynik.token;
        orma::showMessage(KomunikatZalogowano());
    }
    // A reply without a readable limit keeps the previous one.
    if (wynik.maksimumMB)
        maksimumMB = *wynik.maksimumMB;
    // Declining to be remembered overwrites the stored account with an empty one; agreeing with an
    // empty login leaves the file untouched.
    if (dane.zapamietaj && !login.isEmpty())
        ZapiszKontoPortalu(plikIni, KontoPortalu{login, haslo});
    else if (!dane.zapamietaj)
        ZapiszKontoPortalu(plikIni, KontoPortalu{});
    return Zalogowany();
}

bool SesjaPortalu::Sprawdz(const QString& nazwaZdalna, qint64 rozmiarBajtow, QString* odpowiedz)
{
    // The local wall-clock time counted as if it were UTC: the portal reads
    // the user's own date and time.
    const QDateTime teraz = Clock::Now();
    // At 14:00 local time in a zone two hours ahead of UTC this gives the seconds of 14:00 UTC,
    // 7200 more than the true time.
    const qint64 datam = QDateTime(teraz.date(), teraz.time(), Qt::UTC).toSecsSinceEpoch();
    const QString zapytanie = QStringLiteral("akcja=sprawdz&datam=") + QString::number(datam) +
                              QStringLiteral("&rozmiar=") + QString::number(rozmiarBajtow) +
                              QStringLiteral("&plikSpr=") + QString::fromLatin1(QUrl::toPercentEncoding(nazwaZdalna));
    const QByteArray tresc = FormularzWindows1250({{QStringLiteral("login"), login}, {QStringLiteral("token"), token}});
    return wyslij(zapytanie, "application/x-www-form-urlencoded", tresc, false, odpowiedz);
}

// Reads the whole file into memory and posts it as a multipart form. A file that cannot be opened
// returns false just like a failed request, with nothing sent.
bool SesjaPortalu::Wyslij(const QString& plik, const QString& nazwaZdalna, QString* odpowiedz)
{
    odpowiedz->clear();
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo info(plik);
    MultipartBody body;
    body.addField(QStringLiteral("token"), token);
    body.addField(QStringLiteral("login"), login);
    body.addFile(QStringLiteral("FileName"), info.fileName(), f.readAll(),
                 QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().toLatin1());
    // The content type names the boundary used inside the body, so both must come from the same
    // MultipartBody.
    const QByteArray typ = body.contentType();
    const QByteArray tresc = body.finish();
    // The portal's name for the file travels in the query, while the form part carries the local
    // file name.
    const QString zapytanie = QStringLiteral("newname=") + QString::fromLatin1(QUrl::toPercentEncoding(nazwaZdalna));
    return wyslij(zapytanie, typ, tresc, true, odpowiedz);
}
