#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "shell/ui/TFormSlownikDrzew.h"

// The main window the editor windows' tests run below: the program lies in a
// folder of the test's own, and ending the program does nothing. It has only
// the services the test hands it.
inline std::unique_ptr<TFormSlownikDrzew> MainWindowForEditors(const QTemporaryDir& root,
                                                               MainWindowServices services = {})
{
    ShellStartOptions o;
    o.programPath = root.filePath(QStringLiteral("prog/bin/ormadesk"));
    QDir().mkpath(QFileInfo(o.programPath).absolutePath());
    o.editionName = QStringLiteral("ORMADESK");
    o.useArguments = true;
    auto window = std::make_unique<TFormSlownikDrzew>(std::move(services), nullptr, o);
    window->SetTerminate([] {});
    return window;
}
