#pragma once

// Ormadesk started as a user starts it, from a program folder of its own:
// the main window made (settings, column sets, sort settings), and, with a
// family file as its argument, shown with its deferred start run at once
// (without its wait), which opens the file with the loading window and the
// derived data.

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

namespace orma::bench {

class ProgramStart
{
public:
    // Without a file the window is only made: its database is empty.
    explicit ProgramStart(const QString& file = QString())
        : m_file(file)
    {
        m_options.programPath = m_programDir.filePath(QStringLiteral("bin/ormadesk"));
        m_options.editionName = QStringLiteral("ORMADESK");
        if (!file.isEmpty())
            m_options.arguments = {file};
        m_options.useArguments = true;
    }

    std::unique_ptr<TFormSlownikDrzew> Make() const
    {
        return std::make_unique<TFormSlownikDrzew>(MainWindowServices{}, nullptr, m_options);
    }

    // The main window with the file open; null when the file was not opened.
    std::unique_ptr<TFormSlownikDrzew> Start() const
    {
        auto window = Make();
        window->show();
        window->FormActivate();
        window->TimerActivateTimer();
        QApplication::processEvents();
        if (!window->isVisible() || gDataFilePath != m_file) {
            Close(std::move(window));
            return nullptr;
        }
        return window;
    }

    // Closes the window without questions and empties the program's database.
    static void Close(std::unique_ptr<TFormSlownikDrzew> window)
    {
        window->UstawZamknijBezPytan(true);
        window->close();
        window.reset();
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
    }

private:
    QString m_file;
    QTemporaryDir m_programDir;
    ShellStartOptions m_options;
};

} // namespace orma::bench
