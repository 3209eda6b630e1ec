/*
 * Makes each online window whose instance() is still null, so a second call adds none; each one
 * gets owner as its parent.
 */
#include "online/ui/OnlineWindows.h"

#include "online/ui/TBackupOnlineForm.h"
#include "online/ui/TFormZlecenieWydruku.h"
#include "online/ui/TOKRightDlg.h"

void InstallOnlineWindows(QWidget* owner)
{
    if (!TOKRightDlg::instance())
        new TOKRightDlg(owner);
    if (!TBackupOnlineForm::instance())
        new TBackupOnlineForm(owner);
    if (!TFormZlecenieWydruku::instance())
        new TFormZlecenieWydruku(owner);
}
