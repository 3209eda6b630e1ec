#pragma once

#include <QList>
#include <QPair>
#include <QNetworkCookie>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <optional>

class HttpsClient;

// The conversation with the portal's upload script: the login that yields a
// token and the account's size limit, the check whether a file is already
// there and the upload of one file. Every request goes over https to the
// host of the settings with the peer verified; the cookies the portal sets
// are kept for the run. Nothing here shows a window: messages go through the
// message layer, and the login dialog is reached through a hook.

// The states of a row of the publication list.
namespace StanPliku {
inline const QString Nowy = QStringLiteral("nowy");
inline const QString BrakPliku = QStringLiteral("brak pliku");
inline const QString WTrakcie = QStringLiteral("w trakcie ...");
inline const QString Wyslano = QStringLiteral("wysłano");
inline const QString Blad = QStringLiteral("błąd");
} // namespace StanPliku

// Reads a reply by its keywords, in their fixed order (the first one found
// decides); *komunikat gets the keyword's message (empty when none). True
// for an error reply.
bool CzyBladOdpowiedzi(const QString& odpowiedz, QString* komunikat);
// The portal already has the file.
bool CzyPlikNaSerwerze(const QString& odpowiedz);
// The row state after a reply: "błąd" for an error (its message in
// *komunikat), in check mode "wysłano" or "nowy", after an upload
// "wysłano" only for "UPLOADED_OK" (anything else is "błąd": a reply that
// does not say the file came is no success).
QString StanPoOdpowiedzi(const QString& odpowiedz, bool sprawdzanie, QString* komunikat);

// A login reply: an error with its message, or the token (the first 39
// characters of a reply of at least 39 beginning "TOKEN", else empty) and
// the size limit announced between "MAX_MB=[" and "]MAX_MB" when that is a
// whole number.
struct OdpowiedzLogowania
{
    bool blad = false;
    QString komunikat;
    QString token;
    std::optional<int> maksimumMB;
};
OdpowiedzLogowania CzytajOdpowiedzLogowania(const QString& odpowiedz);

// The publication may be sent: its size in MB is not above the maximum.
bool RozmiarDozwolony(int maksimumMB, double rozmiarMB);
QString KomunikatRozmiaru(int maksimumMB); // "Rozmiar publikacji jest większy niż 75MB"

QString KomunikatPrzerwania(); // "Połączenie zostało przerwane!"
QString KomunikatZaloguj();    // "Przed wysłaniem danych na serwer należy się zalogować!"
QString KomunikatZalogowano(); // "Użytkownik został zalogowany!"
QString KomunikatZakonczono(); // "Przesyłanie danych zostało zakończone!"
QString KomunikatTrwa();       // "Trwa przesyłanie danych. Wciśnij przycisk [STOP]"

// What the login dialog gave back.
struct DaneLogowania
{
    bool przyjete = false; // OK pressed
    QString login;
    QString haslo;
    bool zapamietaj = false;
};
// Shows the login dialog with the texts handed in and the remember box.
using OknoLogowania = std::function<DaneLogowania(const QString& login, const QString& haslo, bool zapamietaj)>;

// The login state of a run and its requests.
class SesjaPortalu
{
public:
    // The portal's host ("name" or "name:port", no scheme); empty sends nothing.
    QString host;
    // Authorities trusted besides the system's (a test's own server).
    QList<QSslCertificate> zaufaneCa;
    int czasBezruchuMs = 30000;

    QString login;
    QString haslo;
    QString token;
    int maksimumMB = 75;
    QString ostatniKomunikat;
    // The dialog's "Zapamiętaj dane do logowania" box as it was last left.
    bool zapamietaj = false;

    // Progress of the body being sent (bytes sent, bytes in all).
    std::function<void(qint64 wyslano, qint64 calosc)> postep;
    // Asked while a request runs; true aborts it.
    std::function<bool()> przerwij;
    // Told when a request starts (true) and when it has ended (false).
    std::function<void(bool trwa)> wToku;
    // The client of the command under way, whose connection carries its
    // requests one after another; none: each request its own.
    HttpsClient* klient = nullptr;

    bool Zalogowany() const { return !token.isEmpty(); }
    // The host is one a request can go to. Without it nothing is sent: the
    // commands say so at once, with the setting that holds the host.
    bool MaAdres() const;
    QString KomunikatBrakuAdresu() const;
    // A request is under way (the commands and closing wait for it).
    bool Polaczony() const { return m_polaczony; }

    // "Publikacja danych", with "[login]" once logged in.
    QString Tytul() const;
    // "Maksymalny rozmiar publikacji: 75 MB".
    QString EtykietaRozmiaru() const;
    // The user's page on the portal, https; empty until logged in.
    QString AdresKonta() const;

    // "Logowanie ...": without a host the message that says where it is set
    // and nothing else; otherwise the remembered account of the settings
    // file when none is held, the dialog, the request. A refused login or a failed request
    // leaves the settings file as it was; a failed request also keeps the
    // previous token. True when a token was given.
    bool Zaloguj(const OknoLogowania& okno, const QString& plikIni);

    // The check of one file under its name on the portal; the reply's text,
    // or false when no whole 2xx reply came. Its "datam" is the local date and
    // time of the program's clock as seconds since 1 January 1970 00:00.
    bool Sprawdz(const QString& nazwaZdalna, qint64 rozmiarBajtow, QString* odpowiedz);
    // The upload of one local file under the name it is to have there. It
    // goes once: a connection that closes before the reply fails the request
    // rather than sending the file again unasked, as it may have arrived.
    bool Wyslij(const QString& plik, const QString& nazwaZdalna, QString* odpowiedz);

    // Kept between requests; tests read them.
    QList<QNetworkCookie> ciasteczka;

private:
    bool wyslij(const QString& zapytanie, const QByteArray& typ, const QByteArray& tresc, bool zPostepem,
                QString* odpowiedz);
    bool m_polaczony = false;
};

// The body "k=v&k=v" of a form, each value the percent-encoded bytes of its
// Windows-1250 form.
QByteArray FormularzWindows1250(const QList<QPair<QString, QString>>& pola);
