/*
 * Loads a module library on first request, checks its interface version and remembers the outcome
 * by path. Failures are remembered like successes, so neither the load nor the log message is
 * repeated.
 */
#include "platform/ProgramModule.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace orma {

namespace {

struct Loaded
{
    const void* operations = nullptr;
    QString failure;
};

} // namespace

const void* LoadModuleOperations(const QString& folder, const ProgramModuleFile& module,
                                 const std::function<const void*(void (*entry)())>& operationsOf, QString* failure)
{
    // PDFs are made and files hashed on worker threads too.
    static QMutex mutex;
    static QHash<QString, Loaded> modules;
    // Held through the load, so a second thread waits for the finished answer. The mutex is not
    // recursive: `operationsOf` must not call back into this function.
    QMutexLocker lock(&mutex);
    const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(module.fileName));
    auto found = modules.constFind(path);
    if (found == modules.constEnd()) {
        const QString name = QString::fromLatin1(module.name);
        Loaded m;
        QLibrary library(path);
        // Set before load(): the remembered operations point into the library and must stay valid
        // after `library` is gone.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!QFileInfo::exists(path)) {
            m.failure = QStringLiteral("the %1 module %2 is missing").arg(name, QDir::toNativeSeparators(path));
        } else if (!library.load()) {
            m.failure = QStringLiteral("the %1 module could not be loaded: %2").arg(name, library.errorString());
        } else {
            using VersionFunction = int (*)();
            const auto version = reinterpret_cast<VersionFunction>(library.resolve(module.versionSymbol));
            const QFunctionPointer entry = library.resolve(module.entrySymbol);
            // The order matters: the version is asked only when both symbols exist, and the entry
            // is called only when the versions agree, since another build's table could be laid
            // out differently.
            if (!version || !entry || version() != module.version)
                m.failure = QStringLiteral("the %1 module %2 is not of this version of the program")
                                .arg(name, QDir::toNativeSeparators(path));
            else
                m.operations = operationsOf(entry);
        }
        if (!m.operations)
            qWarning("%s", qPrintable(m.failure));
        found = modules.insert(path, m);
    }
    // On success *failure keeps whatever the caller had in it.
    if (!found->operations && failure)
        *failure = found->failure;
    return found->operations;
}

} // namespace orma
