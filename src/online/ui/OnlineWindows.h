#pragma once

class QWidget;

// The online windows of the run: the account dialog, the backup window and
// the print order, made once (owned by `owner`) over the program's HTTP
// layer, backup client and backup logic.
void InstallOnlineWindows(QWidget* owner);
