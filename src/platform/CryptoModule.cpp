#include "platform/CryptoModule.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace orma::cryptomodule {

namespace {

struct Loaded
{
    const Operations* operations = nullptr;
    QString failure;
};

} // namespace

const Operations* LoadModule(const QString& folder, QString* failure)
{
    // Files are hashed on worker threads too.
    static QMutex mutex;
    static QHash<QString, Loaded> modules;
    QMutexLocker lock(&mutex);
    const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(ModuleFileName));
    auto found = modules.constFind(path);
    if (found == modules.constEnd()) {
        Loaded m;
        QLibrary library(path);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!QFileInfo::exists(path)) {
            m.failure = QStringLiteral("the cryptography module %1 is missing").arg(QDir::toNativeSeparators(path));
        } else if (!library.load()) {
            m.failure = QStringLiteral("the cryptography module could not be loaded: %1").arg(library.errorString());
        } else {
            const auto version = reinterpret_cast<InterfaceVersionFunction>(library.resolve(InterfaceVersionSymbol));
            const auto operations = reinterpret_cast<OperationsFunction>(library.resolve(OperationsSymbol));
            if (!version || !operations || version() != InterfaceVersion)
                m.failure = QStringLiteral("the cryptography module %1 is not of this version of the program")
                                .arg(QDir::toNativeSeparators(path));
            else
                m.operations = operations();
        }
        if (!m.operations)
            qWarning("%s", qPrintable(m.failure));
        found = modules.insert(path, m);
    }
    if (!found->operations && failure)
        *failure = found->failure;
    return found->operations;
}

} // namespace orma::cryptomodule
