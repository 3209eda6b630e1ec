/*
 * Loads and saves the service addresses as one value and words the message for an unusable
 * address. A list pairing keys with struct members drives both directions, so a new text needs one
 * entry there; Timeout, a number, is handled separately.
 */
#include "foundation/UstawieniaUslug.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The section's texts in the order the file keeps them; the reader and the
// writer walk the same list.
struct Tekst
{
    const QString& klucz;
    QString UstawieniaUslug::*pole;
};
const Tekst kTeksty[] = {
    {KluczeUslug::BackupHost, &UstawieniaUslug::BackupHost},
    {KluczeUslug::PrintOrderHost, &UstawieniaUslug::PrintOrderHost},
    {KluczeUslug::PortalAddress, &UstawieniaUslug::PortalAddress},
    {KluczeUslug::PrintCustomerId, &UstawieniaUslug::PrintCustomerId},
    {KluczeUslug::PrintTermsAddress, &UstawieniaUslug::PrintTermsAddress},
    {KluczeUslug::PortalHost, &UstawieniaUslug::PortalHost},
};

} // namespace

UstawieniaUslug WczytajUstawieniaUslug(const IniFile& ini)
{
    // Starts with the struct's own defaults, which are passed on as fallbacks: a missing Timeout
    // gives 30.
    UstawieniaUslug u;
    for (const Tekst& t : kTeksty)
        u.*t.pole = ini.ReadString(KluczeUslug::Sekcja, t.klucz, u.*t.pole);
    u.Timeout = ini.ReadInteger(KluczeUslug::Sekcja, KluczeUslug::Timeout, u.Timeout);
    return u;
}

void ZapiszUstawieniaUslug(IniFile& ini, const UstawieniaUslug& u)
{
    for (const Tekst& t : kTeksty)
        ini.WriteString(KluczeUslug::Sekcja, t.klucz, u.*t.pole);
    // Stores the seconds unclamped: 5000 stays 5000 here, though CzasBezruchuMs limits it to 3600.
    ini.WriteInteger(KluczeUslug::Sekcja, KluczeUslug::Timeout, u.Timeout);
}

QString KomunikatBrakuAdresuUslugi(const QString& klucz, const QString& wartosc, const QString& plikUstawien)
{
    const QString plik =
        plikUstawien.trimmed().isEmpty() ? QStringLiteral("kv8.ini") : QDir::toNativeSeparators(plikUstawien);
    // One arg call fills all three places, so a "%1" within the path is not mistaken for a
    // placeholder.
    const QString ustawienie = QCoreApplication::translate("UstawieniaUslug", "Ustawienie: %1 w sekcji [%2] pliku %3.")
                                   .arg(klucz, KluczeUslug::Sekcja, plik);
    if (wartosc.trimmed().isEmpty())
        return QCoreApplication::translate("UstawieniaUslug", "Adres usługi nie jest ustawiony.") + QLatin1Char('\n') +
               ustawienie;
    const QString niepoprawny = QCoreApplication::translate("UstawieniaUslug", "Adres usługi „%1” jest niepoprawny.");
    return niepoprawny.arg(wartosc.trimmed()) + QLatin1Char('\n') + ustawienie;
}
