// Arbitrary bytes as the version script's reply: whatever it announces, the
// comparison stays a strict order, the download and new-version pages stay
// on the configured https host with the announced version inside its one
// query value, and a dismissed version is recorded as one key of its own.

#include "FuzzSupport.h"

#include <QUrlQuery>

#include "platform/IniFile.h"
#include "program/UpdateCheck.h"

using orma::fuzz::check;

namespace {

// The announced text cannot move the page elsewhere nor add a query item.
void checkPage(const QUrl& page, const QString& base, const QStringList& keys)
{
    const QUrl expected(base);
    check(page.isValid());
    check(page.scheme() == expected.scheme() && page.host() == expected.host() && page.port() == expected.port() &&
          page.path() == expected.path() && page.userInfo().isEmpty());
    check(page.fragment().isEmpty());
    QStringList found;
    for (const auto& item : QUrlQuery(page).queryItems())
        found << item.first;
    check(found == keys);
    check(DozwolonyLinkZewnetrzny(page));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get();
    static const QString settings = process.path(QStringLiteral("kv.ini"));
    const QByteArray reply = orma::fuzz::bytesOf(data, size);

    const QString announced = WersjaZOdpowiedzi(reply);
    if (!reply.startsWith("OK:") || reply.size() <= 3)
        check(announced.isEmpty());
    check(announced == announced.trimmed());

    const QString running = QStringLiteral("8.0.0");
    const bool newer = JestNowszaWersja(announced, running);
    check(!(newer && JestNowszaWersja(running, announced)));
    check(!JestNowszaWersja(announced, announced));
    if (newer)
        check(!announced.isEmpty());

    const UpdateAddresses a = UpdateAddresses::Defaults();
    checkPage(AdresStronyPobierania(a, false, announced), a.downloadPage,
              {QStringLiteral("id"), QStringLiteral("ver"), QStringLiteral("type")});
    checkPage(AdresStronyInformacji(a, a.editionCode, announced), a.infoPage,
              {QStringLiteral("kod"), QStringLiteral("wersja")});

    if (newer) {
        QFile::remove(settings);
        check(!InformacjaOdrzucona(settings, announced));
        check(ZapiszOdrzucenieInformacji(settings, announced));
        check(InformacjaOdrzucona(settings, announced));
        const IniFile ini(settings);
        check(ini.ReadSections().size() == 1);
        check(ini.ReadSection(ini.ReadSections().first()).size() == 1);
    }
    return 0;
}
