#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

// The portable edition's check for a newer Ormaweb, on its button only.
// The maker's version script is asked over https with a verified
// certificate; on a newer version, and the user's Yes, the download page (a
// setting) opens in the browser. The program never downloads or replaces its
// own file, and the address a reply may carry is never used.
struct SprawdzenieWersjiOrmaweb
{
    // The version script; "akc=check&id=RD&ver=<version>" is added to it.
    QUrl skrypt;
    // The download page opened on a Yes.
    QUrl stronaPobierania;
    QString wersja;
    // Authorities trusted besides the system's (tests, a private server).
    QList<QSslCertificate> zaufaneCa;
    int czasMs = 15000;
    // Opens an address in the system browser (QDesktopServices in the program).
    std::function<void(const QUrl&)> otworzAdres;
};

// The addresses from [Aktualizacja] of Ormadesk's kv8.ini (the one Ormaweb
// reads at start): AdresSkryptu and AdresPobierania, the product "RD".
SprawdzenieWersjiOrmaweb SprawdzenieWersjiZUstawien(const QString& plikUstawien, const QString& wersja);

QUrl AdresZapytaniaOrmaweb(const SprawdzenieWersjiOrmaweb& s);

enum class StanWersji { Aktualna, Nowa, Blad };

// A reply of the version script: a first line "OK:<version>" and a second
// line; a reply of one line, or one not beginning with "OK:" (letter case
// counting), announces nothing. New only when the announced version is
// higher than the running one.
StanWersji OcenOdpowiedzWersji(const QByteArray& odpowiedz, const QString& wersja);

// Asks the script; Blad when no whole 2xx reply came.
StanWersji ZapytajOWersje(const SprawdzenieWersjiOrmaweb& s);

// The button's handler: asks, tells the user through the message layer
// (up to date, the check failed, or the question whether to download) and on
// Yes opens the download page. True when the page was opened.
bool NowaWersjaOrmaweb(const SprawdzenieWersjiOrmaweb& s);

// The texts it shows.
QString KomunikatWersjaAktualna(); // "Aktualizacja nie jest wymagana. Używasz najnowszej wersji programu."
QString KomunikatBladSprawdzenia();
QString PytanieNowaWersja(); // "Jest nowa wersja programu. Czy chcesz pobrać nową wersję?"
