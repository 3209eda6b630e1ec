/*
 * Binds the general module loader to the PDF module: it supplies the file and symbol names, lends
 * the module the program's atomic write and gives the loader's untyped answer its type back.
 */
#include "platform/PdfModule.h"

#include "platform/AtomicFile.h"
#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orma::pdfmodule {

namespace {

bool writeAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error)
{
    return WriteFileAtomically(path, writer, error);
}

// Static, because the module keeps the pointer for the whole run.
const Services g_services{writeAtomically};

} // namespace

QString ProgramFolder()
{
    // Without an application object (a tool's early start) the program's
    // own file still names the folder.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Resolves the link to the real executable and gives its folder, without the file name.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

const Operations* LoadModule(const QString& folder, QString* failure)
{
    static constexpr ProgramModuleFile file{ModuleFileName, InterfaceVersionSymbol, InterfaceVersion, OperationsSymbol,
                                            "PDF"};
    // The cast holds because the lambda's entry returns this very type; both sides must change
    // together.
    return static_cast<const Operations*>(LoadModuleOperations(
        folder, file,
        [](void (*entry)()) -> const void* { return reinterpret_cast<OperationsFunction>(entry)(&g_services); },
        failure));
}

} // namespace orma::pdfmodule
