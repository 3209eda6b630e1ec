#pragma once

// A library beside the program that the program loads the first time it
// needs it (the PDF and the cryptography modules), so that a run that never
// uses it never maps it nor the libraries it needs.

#include <QString>

#include <functional>

namespace orma {

struct ProgramModuleFile
{
    // In the folder given to LoadModuleOperations.
    const char* fileName;
    // A function int() giving the interface version it was built with, and
    // the version this build speaks: a module of another build is not used.
    const char* versionSymbol;
    int version;
    // The function the module's operations come from.
    const char* entrySymbol;
    // How messages name it ("PDF", "cryptography").
    const char* name;
};

// The operations of the module in `folder`: loaded once per file for the run
// (it stays loaded; later calls give the first answer), the operations got
// once from its entry by `operationsOf`. Null, and *failure says why in
// English (also logged once), when the module is missing, cannot be loaded
// or belongs to another build. Safe from any thread.
const void* LoadModuleOperations(const QString& folder, const ProgramModuleFile& module,
                                 const std::function<const void*(void (*entry)())>& operationsOf,
                                 QString* failure = nullptr);

} // namespace orma
