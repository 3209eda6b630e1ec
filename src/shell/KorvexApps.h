#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

// The companion programs that build publications (books, charts, calendars)
// from the open data file for one person. A built-in table names them; each
// one that is installed writes its executable's path into its own settings
// file under <application data>korvex/. The "Otwórz w" menus offer them for
// the chosen person.

// One row of the table.
struct KORVEX_APP_Item
{
    QString Code;         // two-letter code of the companion program
    QString Name;         // shown in the menu
    QString Description;  // one sentence, shown by the report hub
    QString ModeArgument; // start mode appended to the arguments; empty for a plain start
    QString ModeCaption;  // caption of that start mode; empty for a plain start
    bool Flag = true;
    QString InstalledVersion; // [Ogolne] Wersja of the companion's settings file
    QString ExePath;          // [Ogolne] Exe of the companion's settings file
    QString IniPath;          // the companion's settings file
    QString Version;

    // Reads Exe and Wersja from the companion's settings file; anything
    // missing or unreadable leaves them empty.
    void ReadIni();
    // The executable is named and exists.
    bool IsInstalled() const;
    // The menu caption: the name, then " - " and the mode caption when there is one.
    QString Caption() const;
};

class KORVEX_APPS
{
public:
    QString BaseFolder; // <application data>korvex/
    QString DataFile;   // set by every menu build
    QString PersonId;   // decimal text, "-1" when none; set by every menu build
    // Shows the report hub on its companion-programs page; set by every menu build.
    std::function<void()> ShowHub;
    QList<KORVEX_APP_Item> Items;

    // Fills the table from the built-in rows and reads which programs are
    // installed. baseFolder empty: <application data>korvex/.
    void BuildList(const QString& baseFolder = QString());

    // Empties the menu and adds one item per row (enabled only for an installed
    // program and a chosen person), a separator and "Wykaz aplikacji". Built
    // with the windows (shell/ui/ToolMenus.cpp).
    void BuildMenu(const QString& dataFile, QMenu* menu, int personId, std::function<void()> showHub);

    // The arguments row n's program is started with: NEWPROJECT KV <data file>
    // <person id> [<mode argument>]; the data file is one argument whatever it holds.
    QStringList Arguments(int row) const;

    // A menu choice: -1 shows the hub; a row starts its program (without
    // waiting, never through a shell); false when nothing was started.
    bool OnMenuClick(int tag);

    // Starts a program; replaceable by tests.
    std::function<bool(const QString& program, const QStringList& arguments)> Start;
};

// The program-wide table.
KORVEX_APPS& KorvexApps();
