/*
 * Describes the cryptography module's file to the shared loader and returns its operations table
 * typed.
 */
#include "platform/CryptoModule.h"

#include "platform/ProgramModule.h"

namespace orma::cryptomodule {

const Operations* LoadModule(const QString& folder, QString* failure)
{
    static constexpr ProgramModuleFile file{ModuleFileName, InterfaceVersionSymbol, InterfaceVersion, OperationsSymbol,
                                            "cryptography"};
    // The entry arrives as a plain function pointer and must regain its real type before it is
    // called.
    return static_cast<const Operations*>(LoadModuleOperations(
        folder, file, [](void (*entry)()) -> const void* { return reinterpret_cast<OperationsFunction>(entry)(); },
        failure));
}

} // namespace orma::cryptomodule
