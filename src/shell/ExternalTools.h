#pragma once

#include <QList>
#include <QString>

#include <functional>

class QMenu;

// The user's own tools ("Twoje narzędzia"): outside programs or web pages
// registered by a name and a path, kept in the registry key "Tools" (Liczba,
// TN_<n>, TP_<n>) in every edition. The list is read once at start and written
// once at the end of the run.

struct Narzedzie
{
    QString Nazwa;   // shown in the menu
    QString Sciezka; // a program, a document or a web address
};

// Reads the tools; a missing key or Liczba gives an empty list, a missing name
// or path reads as empty, and any failure ends the reading with the rows read
// so far. Never looks past Liczba.
QList<Narzedzie> WczytajNarzedzia();

// Writes Liczba and TN_<n>/TP_<n> for n = 1 .. Liczba (creating the key). Values
// of a larger n from an earlier, longer list stay; reading never reaches them.
// Failures are ignored.
void ZapiszNarzedzia(const QList<Narzedzie>& narzedzia);

// How a tool's path is started. Web addresses open in the browser (http, https
// and mailto only); an executable file runs as a program of its own, with no
// arguments and never through a shell; a document, picture, audio or video
// file opens in its usual application. Anything else is not started.
struct ToolLaunch
{
    enum Kind { None, Url, Program, Document };
    Kind kind = None;
    QString target; // the address, or the local path
};
ToolLaunch PlanToolLaunch(const QString& path);

// Starts the tool as planned, without waiting; false when nothing was started.
// The caller shows nothing on failure.
bool UruchomNarzedzie(const QString& path);

// Empties the menu and adds one item per tool, in list order, captioned with
// its name and carrying its index as data; choosing one calls onChoose with
// that index (by default it starts the tool's path). Built with the windows
// (shell/ui/ToolMenus.cpp).
void BuildToolsMenu(QMenu* menu, const QList<Narzedzie>& narzedzia, std::function<void(int)> onChoose = {});
