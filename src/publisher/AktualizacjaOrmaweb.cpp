/*
 * Runs a button-driven version check: settings become a query address, the script's reply is
 * graded into one of three states, and each state leads to a message or to the download page.
 * NowaWersjaOrmaweb drives the chain and is where the user is spoken to; the steps below it only
 * return values. Reply parsing and version comparison are borrowed from UpdateCheck, so both
 * checks read a version the same way.
 */
#include "publisher/AktualizacjaOrmaweb.h"

#include "foundation/Messages.h"
#include "platform/HttpsFetch.h"
#include "program/UpdateCheck.h"

#include <QUrlQuery>

namespace {
constexpr qint64 kMaksOdpowiedz = 4096;
const QString kKodProduktu = QStringLiteral("RD");
} // namespace

QString KomunikatWersjaAktualna()
{
    return QStringLiteral("Aktualizacja nie jest wymagana. Używasz najnowszej wersji programu.");
}

QString KomunikatBladSprawdzenia()
{
    return QStringLiteral("Nie udało się sprawdzić, czy jest nowa wersja programu. Sprawdź połączenie z internetem "
                          "i spróbuj ponownie.");
}

QString PytanieNowaWersja()
{
    return QStringLiteral("Jest nowa wersja programu. Czy chcesz pobrać nową wersję?");
}

SprawdzenieWersjiOrmaweb SprawdzenieWersjiZUstawien(const QString& plikUstawien, const QString& wersja)
{
    UpdateAddresses a = UpdateAddresses::Read(plikUstawien);
    // Replaces whatever KodStrony the settings gave, and must come before the page address is
    // built from it below.
    a.pageCode = kKodProduktu;
    SprawdzenieWersjiOrmaweb s;
    s.skrypt = QUrl(a.versionScript);
    s.stronaPobierania = AdresStronyPobierania(a, true, wersja);
    s.wersja = wersja;
    return s;
}

QUrl AdresZapytaniaOrmaweb(const SprawdzenieWersjiOrmaweb& s)
{
    QUrl url = s.skrypt;
    // Starting from the address's own query keeps parameters already present in the configured
    // script address.
    QUrlQuery q(url);
    q.addQueryItem(QStringLiteral("akc"), QStringLiteral("check"));
    q.addQueryItem(QStringLiteral("id"), kKodProduktu);
    q.addQueryItem(QStringLiteral("ver"), s.wersja);
    url.setQuery(q);
    return url;
}

StanWersji OcenOdpowiedzWersji(const QByteArray& odpowiedz, const QString& wersja)
{
    // The script's reply has two lines; one alone is no answer, whatever it says.
    const QList<QByteArray> wiersze = odpowiedz.split('\n');
    // Blank lines don't count: "OK:4.2\r\n" splits into "OK:4.2\r" and an empty piece, giving 1
    // and so Aktualna, while "OK:4.2\nx" gives 2 and goes on to the comparison.
    int niepuste = 0;
    for (const QByteArray& w : wiersze)
        if (!w.trimmed().isEmpty())
            ++niepuste;
    if (niepuste < 2)
        return StanWersji::Aktualna;
    const QString ogloszona = WersjaZOdpowiedzi(odpowiedz);
    if (ogloszona.isEmpty())
        return StanWersji::Aktualna;
    return JestNowszaWersja(ogloszona, wersja) ? StanWersji::Nowa : StanWersji::Aktualna;
}

StanWersji ZapytajOWersje(const SprawdzenieWersjiOrmaweb& s)
{
    const QUrl url = AdresZapytaniaOrmaweb(s);
    // Tested before the fetch, so a script address set to http sends nothing and ends as Blad.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return StanWersji::Blad;
    const HttpsFetchResult r = FetchHttps(url, kMaksOdpowiedz, s.czasMs, s.zaufaneCa);
    if (!r.ok)
        return StanWersji::Blad;
    return OcenOdpowiedzWersji(r.body, s.wersja);
}

bool NowaWersjaOrmaweb(const SprawdzenieWersjiOrmaweb& s)
{
    const StanWersji stan = ZapytajOWersje(s);
    if (stan == StanWersji::Blad) {
        orma::showError(KomunikatBladSprawdzenia());
        return false;
    }
    if (stan == StanWersji::Aktualna) {
        orma::showMessage(KomunikatWersjaAktualna());
        return false;
    }
    if (orma::askYesNoCancel(PytanieNowaWersja(), orma::questionCaption(), orma::Button::Yes) != orma::Button::Yes)
        return false;
    // Only the download page of the settings, over https: never an address of the reply.
    const QUrl& strona = s.stronaPobierania;
    // The page comes from an editable setting, and calling an empty std::function would throw, so
    // both are checked before the call.
    if (!strona.isValid() || strona.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        !s.otworzAdres) {
        orma::showError(KomunikatBladSprawdzenia());
        return false;
    }
    s.otworzAdres(strona);
    return true;
}
