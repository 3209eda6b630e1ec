/*
 * Finds, reads and writes the program's settings file. Reading fills the program-wide holders,
 * then opens the secrets with the key file lying beside the settings, and returns the remaining
 * values to the caller. Writing collects the same groups in one IniFile and ends with a single
 * UpdateFile, whose outcome SettingsWriteMessage turns into text for the user.
 */
#include "program/SettingsFile.h"

#include "datafile/KV_ColumnsSettings.h"
#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "foundation/UstawieniaGlobalne.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kUstawienia = QStringLiteral("Ustawienia");
// The secrets no program-wide holder keeps: the online backup's logic reads
// and writes them itself (online/BackupOnline.cpp).
const struct
{
    const char* section;
    const char* key;
} kSendersSecrets[] = {{"BackupOnline", "Pin"}, {"BackupOnline", "Token"}, {"BackupOnline", "Password"}};
const QString kKolumny = QStringLiteral("Kolumny");
const QString kRaportyFolder = QStringLiteral("RaportyFolder");
// Lists are numbered from 1, so the loops over them run from 1 to 8 inclusive.
constexpr int kListCount = 8;

QString columnsKey(int list)
{
    return GetListName(list) + QStringLiteral("_Kolumny");
}

} // namespace

QString SettingsFilePath(SettingsEdition edition, const QString& programFolder, const QString& appDataFolder,
                         const QString& portableBase)
{
    const QString name = QStringLiteral("kv8.ini");
    switch (edition) {
    case SettingsEdition::Viewer:
        return IncludeTrailingSlash(programFolder) + QStringLiteral("kvview.ini");
    case SettingsEdition::Portable:
        return IncludeTrailingSlash(portableBase) + QStringLiteral("KV-CONFIG/") + name;
    case SettingsEdition::Desktop:
        break;
    }
    const QString local = IncludeTrailingSlash(programFolder) + QStringLiteral("korvex/kv/") + name;
    // A file beside the program wins over the one in the application data. An empty program folder
    // is skipped, since the path built from it would not lie in the program's folder.
    if (!programFolder.isEmpty() && QFileInfo(local).isFile())
        return local;
    return IncludeTrailingSlash(appDataFolder) + QStringLiteral("korvex/kv/") + name;
}

// The key follows the settings file's folder, so moving the settings without it leaves the sealed
// values unreadable.
QString SecretKeyFilePath(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/kv8.key");
}

void ReadSecretSettings(const IniFile& ini, const SecretStore& store)
{
    for (const SettingBinding& b : SettingsTable()) {
        if (!b.secret)
            continue;
        // Only text holders are filled. Such a row must also have a QString default, because
        // std::get throws on another type.
        if (auto* text = std::get_if<QString*>(&b.holder))
            **text = store.Unprotect(ini.ReadString(b.section, b.key, std::get<QString>(b.defaultValue)));
    }
}

void WriteSecretSettings(IniFile& ini, const SecretStore& store)
{
    for (const SettingBinding& b : SettingsTable()) {
        if (!b.secret || !b.written)
            continue;
        auto* text = std::get_if<QString*>(&b.holder);
        if (!text)
            continue;
        // Emptiness is handled before sealing, because an empty result from Protect means failure
        // and would leave a removed secret in the file.
        if ((*text)->isEmpty()) {
            ini.WriteString(b.section, b.key, QString());
            continue;
        }
        const QString sealed = store.Protect(**text);
        // Without a key the value cannot be sealed; the file keeps what it had
        // rather than receive the secret in the clear.
        if (!sealed.isEmpty())
            ini.WriteString(b.section, b.key, sealed);
    }
}

namespace {

SettingsFileValues readValues(const IniFile& ini)
{
    SettingsFileValues v;
    v.uslugi = WczytajUstawieniaUslug(ini);
    v.przypomnienie = orma::przypomnienia::WczytajSekcjeMonitora(ini);
    return v;
}

// A sender's secret that an older file keeps in the clear is sealed where it
// lies; a sealed one, or one that cannot be sealed (no key), stays as it is.
void sealSendersSecrets(IniFile& ini, const SecretStore& store)
{
    for (const auto& s : kSendersSecrets) {
        const QString section = QLatin1String(s.section);
        const QString key = QLatin1String(s.key);
        const QString stored = ini.ReadString(section, key, QString());
        // Sealing an already sealed value again would wrap it twice, and one opening would no
        // longer give the secret back.
        if (stored.isEmpty() || SecretStore::IsProtected(stored))
            continue;
        const QString sealed = store.Protect(stored);
        if (!sealed.isEmpty())
            ini.WriteString(section, key, sealed);
    }
}

} // namespace

SettingsFileValues ReadSettingsValues(const QString& path)
{
    return readValues(IniFile(path));
}

SettingsFileValues ReadSettingsFile(const QString& path, QString& workFolder, KV_ColumnsSettings* columns)
{
    const IniFile ini(path);

    // The caller's work folder is the fallback, and it also stays in force when the stored folder
    // does not exist.
    const QString raporty = NormalizePath(ini.ReadString(kUstawienia, kRaportyFolder, workFolder));
    if (!raporty.isEmpty() && QFileInfo(raporty).isDir()) {
        QString folder = IncludeTrailingSlash(raporty);
        // One pass of replace only halves a run of slashes: "a////b" becomes "a//b", then "a/b".
        // Hence the loop.
        while (folder.contains(QStringLiteral("//")))
            folder.replace(QStringLiteral("//"), QStringLiteral("/"));
        workFolder = folder;
    }

    if (columns) {
        for (int list = 1; list <= kListCount; ++list)
            columns->SetColumn(list, ini.ReadString(kKolumny, columnsKey(list), QStringLiteral("*")));
    }

    WczytajUstawieniaProgramu(ini);
    // Runs after the general read, so the holders of the secrets end up with the opened text
    // rather than anything read before.
    ReadSecretSettings(ini, SecretStore(SecretKeyFilePath(path)));
    return readValues(ini);
}

bool WriteSettingsFile(const QString& path, bool viewer, const QString& workFolder, const KV_ColumnsSettings* columns,
                       const SettingsFileValues* values, FileWriteFailure* failure)
{
    // Skipping the write counts as success, and *failure is then left untouched, so the caller
    // should pass in a fresh one.
    if (viewer || !QFileInfo(path).isFile())
        return true;
    IniFile ini(path);
    ini.WriteString(kUstawienia, kRaportyFolder, workFolder);
    ZapiszUstawieniaProgramu(ini);
    const SecretStore store(SecretKeyFilePath(path));
    // Follows the general write, so for the secret keys the sealed text is the last thing set
    // before UpdateFile.
    WriteSecretSettings(ini, store);
    sealSendersSecrets(ini, store);
    // Without values the services' settings are not set here at all, rather than being reset to
    // defaults.
    if (values)
        ZapiszUstawieniaUslug(ini, values->uslugi);
    if (columns) {
        for (int list = 1; list <= kListCount; ++list)
            ini.WriteString(kKolumny, columnsKey(list), columns->GetColumn(list).Nazwa);
    }
    const bool written = ini.UpdateFile();
    // Copied on success too, because a file can be written while its folder was not synced, and
    // true alone would hide that.
    if (failure)
        *failure = ini.LastWriteFailure();
    return written;
}

QString SettingsWriteMessage(const FileWriteFailure& failure)
{
    // Tested ahead of failed(), so a file that did get written brings the notice and not the text
    // about unsaved changes.
    if (failure.writtenNotDurable())
        return datafile::UwagaZapisuNietrwalego(failure);
    if (!failure.failed())
        return QString();
    const QString powod = datafile::PowodBleduZapisu(failure);
    return GetTekst(370) + QStringLiteral("\n\n") + QDir::toNativeSeparators(failure.path) +
           (powod.isEmpty() ? QString() : QStringLiteral("\n") + powod);
}

void SettleAutostart()
{
    // Has to run after the settings are read and before they are written, or 100 would go back to
    // the file as it came.
    if (UstawieniaGlobalne::Autostart == 100)
        UstawieniaGlobalne::Autostart = 0;
}
