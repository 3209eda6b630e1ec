#include "program/UpdateCheck.h"

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "platform/HttpsFetch.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrlQuery>

#include <cmath>

namespace {
// The hourglass while the maker's server is asked, and only then: a message
// shown afterwards has the plain pointer (nothing without a window system).
class Klepsydra
{
public:
    Klepsydra()
        : m_jest(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_jest)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Klepsydra()
    {
        if (m_jest)
            QGuiApplication::restoreOverrideCursor();
    }
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;

private:
    bool m_jest;
};

const QString Sekcja = QStringLiteral("Aktualizacja");
const QString SekcjaInfo = QStringLiteral("AktualizacjaInfo");
const QString KluczSprawdz = QStringLiteral("Sprawdz");
constexpr qint64 MaxOdpowiedz = 4096;

QUrl WithQuery(const QString& base, const QList<QPair<QString, QString>>& items)
{
    QUrl url(base);
    QUrlQuery q(url);
    for (const auto& [k, v] : items)
        q.addQueryItem(k, v);
    url.setQuery(q);
    return url;
}
// Lines of a reply as a list of lines reads them: a break at the very end
// starts no line of its own.
int LiczbaWierszy(const QByteArray& reply)
{
    if (reply.isEmpty())
        return 0;
    QByteArray text = reply;
    if (text.endsWith("\r\n"))
        text.chop(2);
    else if (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return int(QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).size());
}
} // namespace

UpdateAddresses UpdateAddresses::Defaults()
{
    UpdateAddresses a;
    a.versionScript = QStringLiteral("https://korvex.example/akt.php");
    a.downloadPage = QStringLiteral("https://korvex.example/update.php");
    a.infoPage = QStringLiteral("https://korvex.example/update/nowawersja.php");
    a.productCode = QStringLiteral("KV");
    a.productCodePortable = QStringLiteral("KM");
    a.pageCode = QStringLiteral("KV");
    a.editionCode = QStringLiteral("1");
    a.editionCodePortable = QStringLiteral("2");
    return a;
}

UpdateAddresses UpdateAddresses::Read(const QString& settingsFile)
{
    UpdateAddresses a = Defaults();
    if (settingsFile.isEmpty())
        return a;
    const IniFile ini(settingsFile);
    auto read = [&](const char* key, QString& value) {
        value = ini.ReadString(Sekcja, QString::fromLatin1(key), value);
    };
    read("AdresSkryptu", a.versionScript);
    read("AdresPobierania", a.downloadPage);
    read("AdresInformacji", a.infoPage);
    read("KodProduktu", a.productCode);
    read("KodProduktuMobilny", a.productCodePortable);
    read("KodStrony", a.pageCode);
    read("KodEdycji", a.editionCode);
    read("KodEdycjiMobilnej", a.editionCodePortable);
    return a;
}

int DzisiejszyNumerDnia()
{
    return int(std::floor(DateToDayNumber(Clock::Today())));
}

QString WersjaZOdpowiedzi(const QByteArray& reply)
{
    if (reply.size() <= 3 || !reply.startsWith("OK:"))
        return {};
    // The version is the rest of the first line; a line break or a second
    // line (an address of the portable edition's reply) is no part of it.
    QString version = QString::fromUtf8(reply.mid(3, 100));
    const qsizetype end = version.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (end >= 0)
        version.truncate(end);
    return version.trimmed();
}

bool JestNowszaWersja(const QString& announcedText, const QString& runningText)
{
    auto parse = [](const QString& text, QList<int>& out) {
        const QStringList parts = text.trimmed().split(QLatin1Char('.'));
        for (const QString& p : parts) {
            // Digits only: the number reader stops at a NUL and takes signs,
            // so "9\0=x" or "+5" from a reply would pass for numbers.
            const QString digits = p.trimmed();
            if (digits.isEmpty() ||
                !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                return false;
            bool ok = false;
            const int n = digits.toInt(&ok);
            if (!ok || n < 0)
                return false;
            out << n;
        }
        return !out.isEmpty();
    };
    QList<int> a, r;
    if (!parse(announcedText, a) || !parse(runningText, r))
        return false;
    for (int i = 0; i < qMax(a.size(), r.size()); ++i) {
        const int x = i < a.size() ? a[i] : 0;
        const int y = i < r.size() ? r[i] : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

QUrl AdresZapytania(const UpdateAddresses& a, bool portable, const QString& version)
{
    return WithQuery(a.versionScript, {{QStringLiteral("akc"), QStringLiteral("check")},
                                       {QStringLiteral("id"), portable ? a.productCodePortable : a.productCode},
                                       {QStringLiteral("ver"), version}});
}

QUrl AdresStronyPobierania(const UpdateAddresses& a, bool portable, const QString& version)
{
    return WithQuery(a.downloadPage, {{QStringLiteral("id"), a.pageCode},
                                      {QStringLiteral("ver"), version},
                                      {QStringLiteral("type"), portable ? QStringLiteral("m") : QStringLiteral("s")}});
}

QUrl AdresStronyInformacji(const UpdateAddresses& a, const QString& editionCode, const QString& version)
{
    return WithQuery(a.infoPage, {{QStringLiteral("kod"), editionCode}, {QStringLiteral("wersja"), version}});
}

bool DozwolonyLinkZewnetrzny(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

bool StronaInformacjiDostepna(const QUrl& page, int timeoutMs, const QList<QSslCertificate>& trustedCa)
{
    constexpr qint64 MaxStrona = 4 * 1024 * 1024;
    const HttpsFetchResult r = FetchHttps(page, MaxStrona, timeoutMs, trustedCa);
    return r.ok && !r.body.trimmed().isEmpty();
}

bool InformacjaOdrzucona(const QString& settingsFile, const QString& version)
{
    if (settingsFile.isEmpty())
        return false;
    const IniFile ini(settingsFile);
    return ini.ReadBool(SekcjaInfo, version, false);
}

bool ZapiszOdrzucenieInformacji(const QString& settingsFile, const QString& version)
{
    if (settingsFile.isEmpty())
        return false;
    IniFile ini(settingsFile);
    ini.WriteBool(SekcjaInfo, version, true);
    return ini.UpdateFile();
}

UpdateCheck::Odpowiedz UpdateCheck::Zapytaj()
{
    const QUrl url = AdresZapytania(addresses, portable, version);
    // Only https with a verified certificate; anything else gets no answer.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return Odpowiedz::BladPolaczenia;
    ++zapytania;
    HttpsFetchResult r;
    {
        const Klepsydra klepsydra;
        r = FetchHttps(url, MaxOdpowiedz, timeoutMs, trustedCa);
    }
    if (!r.ok)
        return Odpowiedz::BladPolaczenia;
    // The portable edition's reply names the new program file on a second
    // line: a reply without one is no answer.
    if (portable && LiczbaWierszy(r.body) < 2)
        return Odpowiedz::Brak;
    const QString announced = WersjaZOdpowiedzi(r.body);
    if (announced.isEmpty() || !JestNowszaWersja(announced, version))
        return Odpowiedz::Brak;
    IniFile ini(settingsFile);
    ini.WriteInteger(Sekcja, KluczSprawdz, DzisiejszyNumerDnia() + 7);
    ini.UpdateFile(); // a failed write still reports the new version
    return Odpowiedz::Nowa;
}

bool UpdateCheck::Aktualizujprogram(bool fromMenu)
{
    if (viewer)
        return false;
    const QUrl strona = AdresStronyPobierania(addresses, portable, version);
    // The desktop edition's menu command asks nothing: the page itself tells
    // about the versions.
    if (fromMenu && !portable)
        return OtworzStrone(strona);
    bool nowa = false;
    const int dzis = DzisiejszyNumerDnia();
    int sprawdz = 0;
    {
        IniFile ini(settingsFile);
        sprawdz = ini.ReadInteger(Sekcja, KluczSprawdz, 0);
        if (sprawdz == 0) {
            sprawdz = dzis + 4;
            ini.WriteInteger(Sekcja, KluczSprawdz, sprawdz);
            ini.UpdateFile();
        }
    }
    orma::Button odpowiedz = orma::Button::No;
    Odpowiedz wynik = Odpowiedz::Brak;
    if (sprawdz < dzis || (portable && fromMenu)) {
        wynik = Zapytaj();
        nowa = wynik == Odpowiedz::Nowa;
        if (nowa)
            odpowiedz = orma::askYesNoCancel(GetTekst(940), GetTekst(49), orma::Button::Yes);
    }
    // A menu check that reached no server says so: telling the user he has
    // the newest version would be a guess.
    if (portable && fromMenu && wynik == Odpowiedz::BladPolaczenia)
        orma::showMessage(GetTekstFormat1(1497, AdresZapytania(addresses, portable, version).host()));
    else if (portable && fromMenu && !nowa)
        orma::showMessage(GetTekst(950));
    if (odpowiedz != orma::Button::Yes)
        return false;
    // The program never replaces itself: either edition goes to the download page.
    return OtworzStrone(strona);
}

bool UpdateCheck::OtworzStrone(const QUrl& strona)
{
    if (openUrl && openUrl(strona))
        return true;
    // A system without a browser (a session run as root, a bare desktop)
    // opens nothing: the user gets the address to open elsewhere.
    orma::showMessage(GetTekstFormat1(2921, strona.toString()));
    return false;
}
