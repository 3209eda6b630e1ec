/*
 * Turns a built-in table of companion programs into menu items and starts the chosen one for the
 * current data file and person. BuildList fills Items and looks up each program's settings file,
 * so it has to run before a menu tag means anything, because a tag is simply an index into Items.
 * The data file and person are not passed with the click: Arguments takes them from the fields as
 * they stand at that moment.
 */
#include "shell/KorvexApps.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

// Holds only pointers to literals, which lets the table be constexpr; BuildList converts the texts
// and translates the two char fields.
struct Row
{
    const char16_t* code;
    const char16_t* name;
    const char* modeCaption; // translatable, like the description
    const char16_t* modeArgument;
    const char16_t* iniPath; // below the base folder
    const char16_t* version;
    const char* description;
};

// The companion programs; one of them offers three start modes.
constexpr Row kRows[] = {
    {u"KR", u"Kreator Księgi Rodu", QT_TRANSLATE_NOOP("KORVEX_APPS", "Nowy projekt"), u"", u"ksiegarodu/ksiegarodu.ini",
     u"2.4",
     QT_TRANSLATE_NOOP("KORVEX_APPS", "Składa księgę rodu z opisów, zdjęć i dokumentów wybranej osoby i jej rodziny.")},
    {u"KR", u"Kreator Księgi Rodu", QT_TRANSLATE_NOOP("KORVEX_APPS", "Księga przodków"), u"PRZODKOWIE",
     u"ksiegarodu/ksiegarodu.ini", u"2.4",
     QT_TRANSLATE_NOOP("KORVEX_APPS", "Składa księgę przodków wybranej osoby, pokolenie po pokoleniu.")},
    {u"KR", u"Kreator Księgi Rodu", QT_TRANSLATE_NOOP("KORVEX_APPS", "Księga potomków"), u"POTOMKOWIE",
     u"ksiegarodu/ksiegarodu.ini", u"2.4",
     QT_TRANSLATE_NOOP("KORVEX_APPS", "Składa księgę potomków wybranej osoby, gałąź po gałęzi.")},
    {u"PD", u"Plakat Drzewa", "", u"", u"plakatdrzewa/plakatdrzewa.ini", u"1.8",
     QT_TRANSLATE_NOOP("KORVEX_APPS", "Projektuje duży plakat z drzewem wybranej osoby do wydruku w drukarni.")},
    {u"AR", u"Album Rodzinny", "", u"", u"albumrodzinny/albumrodzinny.ini", u"3.1",
     QT_TRANSLATE_NOOP("KORVEX_APPS", "Układa album zdjęć rodziny wybranej osoby z podpisami z pliku danych.")},
    {u"KL", u"Kalendarz Rodzinny", "", u"", u"kalendarzrodzinny/kalendarzrodzinny.ini", u"1.2",
     QT_TRANSLATE_NOOP("KORVEX_APPS", "Tworzy kalendarz ścienny z urodzinami, imieninami i rocznicami rodziny.")},
    {u"WK", u"Wykres Wachlarzowy", "", u"", u"wykreswachlarz/wykreswachlarz.ini", u"1.5",
     QT_TRANSLATE_NOOP("KORVEX_APPS", "Rysuje wachlarzowy wykres przodków wybranej osoby.")},
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

void KORVEX_APP_Item::ReadIni()
{
    // Cleared first, so a second reading after the settings file has gone leaves no path from the
    // earlier one.
    ExePath.clear();
    InstalledVersion.clear();
    if (IniPath.isEmpty() || !QFileInfo(IniPath).isFile())
        return;
    const IniFile ini(IniPath);
    ExePath = NormalizePath(ini.ReadString(QStringLiteral("Ogolne"), QStringLiteral("Exe"), QString()));
    InstalledVersion = ini.ReadString(QStringLiteral("Ogolne"), QStringLiteral("Wersja"), QString());
}

bool KORVEX_APP_Item::IsInstalled() const
{
    // The disk is asked on every call, so a program removed after BuildList no longer counts as
    // installed.
    return !ExePath.isEmpty() && QFileInfo(ExePath).isFile();
}

QString KORVEX_APP_Item::Caption() const
{
    if (ModeCaption.trimmed().isEmpty())
        return Name;
    return Name + QStringLiteral(" - ") + ModeCaption;
}

void KORVEX_APPS::BuildList(const QString& baseFolder)
{
    // The closing slash matters because each row's iniPath is appended directly: "/d/korvex" has
    // to become "/d/korvex/" before "ksiegarodu/ksiegarodu.ini" is added.
    BaseFolder = IncludeTrailingSlash(baseFolder.isEmpty() ? AppDataFolder() + QStringLiteral("korvex") : baseFolder);
    Items.clear();
    for (const Row& r : kRows) {
        KORVEX_APP_Item item;
        item.Code = text(r.code);
        item.Name = text(r.name);
        // Translated while the list is built, so a translator installed later shows up only after
        // another BuildList.
        item.ModeCaption = QCoreApplication::translate("KORVEX_APPS", r.modeCaption);
        item.ModeArgument = text(r.modeArgument);
        item.IniPath = BaseFolder + text(r.iniPath);
        item.Version = text(r.version);
        item.Flag = true;
        item.Description = QCoreApplication::translate("KORVEX_APPS", r.description);
        item.ReadIni();
        Items.append(item);
    }
}

QStringList KORVEX_APPS::Arguments(int row) const
{
    // For row 1 and person 17 the result is NEWPROJECT, KV, the data file, 17, PRZODKOWIE; a row
    // with no mode, or one outside the table, gives just the first four.
    QStringList args = {QStringLiteral("NEWPROJECT"), QStringLiteral("KV"), DataFile, PersonId};
    if (row >= 0 && row < Items.size() && !Items[row].ModeArgument.trimmed().isEmpty())
        args.append(Items[row].ModeArgument.trimmed());
    return args;
}

bool KORVEX_APPS::OnMenuClick(int tag)
{
    if (tag == -1) {
        if (ShowHub)
            ShowHub();
        return false;
    }
    if (tag < 0 || tag >= Items.size() || !Items[tag].IsInstalled())
        return false;
    const QString program = Items[tag].ExePath;
    // A Start function, when set, replaces the real launch entirely and its answer is returned as
    // it is.
    if (Start)
        return Start(program, Arguments(tag));
    return QProcess::startDetached(program, Arguments(tag), QString());
}

KORVEX_APPS& KorvexApps()
{
    static KORVEX_APPS apps;
    return apps;
}
