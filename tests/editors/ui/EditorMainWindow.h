#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "shell/ui/TFormSlownikDrzew.h"

// The main window the editor windows' tests run below: the program lies in a
// folder of the test's own, and ending the program does nothing.
inline std::unique_ptr<TFormSlownikDrzew> MainWindowForEditors(const QTemporaryDir& root)
{
    ShellStartOptions o;
    o.programPath = root.filePath(QStringLiteral("prog/bin/ormadesk"));
    QDir().mkpath(QFileInfo(o.programPath).absolutePath());
    o.editionName = QStringLiteral("ORMADESK");
    o.useArguments = true;
    auto window = std::make_unique<TFormSlownikDrzew>(nullptr, o);
    window->SetTerminate([] {});
    return window;
}
