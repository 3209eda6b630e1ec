/*
 * Moves the reminder's settings between the [Monitor] section and a UstawieniaMonitora value. One
 * table of keys and member pointers drives both directions, so a flag added there is read and
 * written alike. Reading falls back to the struct's own defaults; writing also clears out
 * superseded sections before the file is updated.
 */
#include "program/ReminderSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/IniFile.h"

// The texts of the reminder, translated under their own context.
class TekstyPrzypomnien
{
    Q_DECLARE_TR_FUNCTIONS(TekstyPrzypomnien)
};

namespace orma::przypomnienia {

namespace {

const QString kSekcja = QStringLiteral("Monitor");

// The section's keys with their members, in the file's order, so that the
// reading and the writing cannot disagree.
struct Flaga
{
    const char* klucz;
    bool UstawieniaMonitora::*pole;
};
// In both loops a null pole means LiczbaDni, whatever the key says, so a second number needs more
// than another null row.
const Flaga kFlagi[] = {
    {"Wlaczony", &UstawieniaMonitora::Wlaczony},
    {"DataUR", &UstawieniaMonitora::DataUR},
    {"DataIM", &UstawieniaMonitora::DataIM},
    {"DataZW", &UstawieniaMonitora::DataZW},
    {"DataZGON", &UstawieniaMonitora::DataZGON},
    {"TylkoZyjace", &UstawieniaMonitora::TylkoZyjace},
    {"TylkoZFlaga", &UstawieniaMonitora::TylkoZFlaga},
    {"LiczbaDni", nullptr}, // the number, in its place of the section
    {"MinioneRocznice", &UstawieniaMonitora::MinioneRocznice},
    {"MonitorOkragleRocznice", &UstawieniaMonitora::MonitorOkragleRocznice},
};

} // namespace

UstawieniaMonitora WczytajSekcjeMonitora(const IniFile& ini)
{
    UstawieniaMonitora u;
    // A default-constructed value supplies the fallbacks, which keeps the defaults in the struct
    // alone: without its key, LiczbaDni comes out as 7.
    const UstawieniaMonitora d;
    for (const Flaga& f : kFlagi) {
        const QString klucz = QLatin1String(f.klucz);
        if (f.pole)
            u.*f.pole = ini.ReadBool(kSekcja, klucz, d.*f.pole);
        else
            u.LiczbaDni = ini.ReadInteger(kSekcja, klucz, d.LiczbaDni);
    }
    return u;
}

bool WczytajUstawieniaMonitora(const QString& plikUstawien, UstawieniaMonitora& u)
{
    // A file that exists but lacks the section still gives true, with defaults in u; only an empty
    // path or a missing file gives false.
    if (plikUstawien.isEmpty() || !QFileInfo(plikUstawien).isFile())
        return false;
    u = WczytajSekcjeMonitora(IniFile(plikUstawien));
    return true;
}

bool ZapiszUstawieniaMonitora(const QString& plikUstawien, const UstawieniaMonitora& u, QString* blad)
{
    // Makes the settings folder for a first save. The result of mkpath is not checked, so false
    // can come only from UpdateFile below.
    if (!plikUstawien.isEmpty())
        QDir().mkpath(QFileInfo(plikUstawien).absolutePath());
    IniFile ini(plikUstawien);
    for (const Flaga& f : kFlagi) {
        const QString klucz = QLatin1String(f.klucz);
        if (f.pole)
            ini.WriteBool(kSekcja, klucz, u.*f.pole);
        else
            ini.WriteInteger(kSekcja, klucz, u.LiczbaDni);
    }
    for (const char* stara : {"Osoby", "Urodziny", "Imieniny", "Zwiazki"})
        if (ini.SectionExists(QLatin1String(stara)))
            ini.EraseSection(QLatin1String(stara));
    if (ini.UpdateFile())
        return true;
    if (blad)
        *blad = TekstyPrzypomnien::tr("Nie można zapisać pliku: %1").arg(QDir::toNativeSeparators(plikUstawien));
    return false;
}

} // namespace orma::przypomnienia
