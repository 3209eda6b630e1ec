#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

// Asking the maker's version script whether a newer program exists, the
// download and new-version pages, and the dismissal of the new-version
// window. Only https addresses are used, the server's certificate is always
// verified, and the program never downloads or replaces its own file: on a
// new version the user is sent to the download page in the system browser.

// The maker's addresses and product codes, from [Aktualizacja] of the settings
// file (the defaults when a key is missing).
struct UpdateAddresses
{
    QString versionScript;       // AdresSkryptu: the version script
    QString downloadPage;        // AdresPobierania: the download page
    QString infoPage;            // AdresInformacji: the page about a version
    QString productCode;         // KodProduktu: sent to the version script
    QString productCodePortable; // KodProduktuMobilny
    QString pageCode;            // KodStrony: the download page's product code
    QString editionCode;         // KodEdycji: the new-version page's edition code
    QString editionCodePortable; // KodEdycjiMobilnej

    static UpdateAddresses Defaults();
    static UpdateAddresses Read(const QString& settingsFile);
};

// Today as a day number (whole days since 30 December 1899) by the program's clock.
int DzisiejszyNumerDnia();

// The announced version of a reply "OK:<version>", trimmed; empty when the
// reply is no answer (3 characters or fewer, or not beginning with "OK:").
QString WersjaZOdpowiedzi(const QByteArray& reply);
// True only when `announced` is a higher version than `running`, compared
// number by number ("4.10" > "4.9"; a missing number counts as 0). Texts that
// are not dotted numbers are never newer.
bool JestNowszaWersja(const QString& announced, const QString& running);

QUrl AdresZapytania(const UpdateAddresses& a, bool portable, const QString& version);
// type=s for the desktop edition, type=m for the portable one.
QUrl AdresStronyPobierania(const UpdateAddresses& a, bool portable, const QString& version);
QUrl AdresStronyInformacji(const UpdateAddresses& a, const QString& editionCode, const QString& version);

// Links the new-version page may hand to the system: http, https and mailto only.
bool DozwolonyLinkZewnetrzny(const QUrl& url);

// The new-version page has something to show: it answers over https with a
// verified certificate and a page that is not empty. At start the window opens
// only then, so a maker's server that is unreachable (or an address left at
// its default) shows no empty window.
bool StronaInformacjiDostepna(const QUrl& page, int timeoutMs = 8000, const QList<QSslCertificate>& trustedCa = {});

// [AktualizacjaInfo] <version>: the new-version window was dismissed for it.
bool InformacjaOdrzucona(const QString& settingsFile, const QString& version);
bool ZapiszOdrzucenieInformacji(const QString& settingsFile, const QString& version);

// The update check of the main window.
class UpdateCheck
{
public:
    QString settingsFile;
    UpdateAddresses addresses = UpdateAddresses::Defaults();
    bool viewer = false;
    bool portable = false;
    QString version;
    // Authorities trusted besides the system's (tests, a private server).
    QList<QSslCertificate> trustedCa;
    int timeoutMs = 15000;
    // Opens an address in the system browser (a seam for tests); false when
    // the system could not open it.
    std::function<bool(const QUrl&)> openUrl;

    // What a query found: a higher version, none, or no reply at all (no
    // network, the server unreachable or answering with an error).
    enum class Odpowiedz { Nowa, Brak, BladPolaczenia };
    // Sends the query; on a higher version [Aktualizacja] Sprawdz = today + 7.
    Odpowiedz Zapytaj();
    // True when a higher version is announced; any failure gives false.
    bool CzyJestNowaWersja() { return Zapytaj() == Odpowiedz::Nowa; }
    // The check: automatic (fromMenu false) at start, or the Help-menu command.
    // Returns true when the download page was opened. The desktop edition's
    // menu command sends no query and goes to the download page at once; a
    // page the system cannot open is told with its address.
    bool Aktualizujprogram(bool fromMenu);
    // Number of queries sent (tests).
    int zapytania = 0;

private:
    bool OtworzStrone(const QUrl& strona);
};
