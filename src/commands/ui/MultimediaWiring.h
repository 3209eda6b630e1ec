#pragma once

class MainWindowCommands;

// The multimedia and group-photo tabs' controls, the list popup's category,
// status, download, group-photo and place-merge items, and the tools menu's
// multimedia commands tied to their commands.
void PodlaczMultimedia(MainWindowCommands& polecenia);
