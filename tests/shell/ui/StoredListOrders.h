#pragma once

// The list orders a main window stores when it closes outlive it in the
// process: in the registry of the temporary home, and in the program
// database's settings folder, which a portable start points at its own
// files. A test that starts a main window starts from neither.

#include "model/KVBaza.h"
#include "platform/Registry.h"

inline void ForgetStoredListOrders()
{
    Registry registry;
    for (const KVBaza::SortSettingsName& lista : KVBaza::SortSettingsTable())
        registry.DeleteKey(QString::fromLatin1(lista.name));
    ProgramDatabase().FolderUstawien.clear();
}
