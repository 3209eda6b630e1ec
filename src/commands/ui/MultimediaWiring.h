#pragma once

#include <functional>

class MainWindowCommands;
class QWidget;

// The multimedia and group-photo tabs' controls, the list popup's category,
// status, download, group-photo and place-merge items, and the tools menu's
// multimedia commands tied to their commands.
void PodlaczMultimedia(MainWindowCommands& polecenia);

// A left click on a preview picture runs the command.
void NaKliknieciuObrazka(QWidget* obraz, std::function<void()> polecenie);
