/*
 * Links the program and the loaded PDF module through two C entry points: one gives the interface
 * version, the other takes the program's services and hands back the table of operations. The
 * services pointer kept here is what the module's file writing goes through afterwards.
 */
#include "platform/pdfmodule/PdfModuleParts.h"

namespace {

const orma::pdfmodule::Services* g_services = nullptr;

} // namespace

// Forwards through g_services without a null test, so orma_pdf_module_operations must have run
// with valid services first.
bool PdfLibModule::WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer,
                                       QString* error)
{
    return g_services->writeAtomically(path, writer, error);
}

extern "C" __attribute__((visibility("default"))) int orma_pdf_module_interface_version()
{
    return orma::pdfmodule::InterfaceVersion;
}

extern "C" __attribute__((visibility("default"))) const orma::pdfmodule::Operations*
orma_pdf_module_operations(const orma::pdfmodule::Services* services)
{
    using namespace PdfLibModule;
    // The entries are positional: their order must match the members of Operations. Being static,
    // the table outlives the call that returns its address.
    static const orma::pdfmodule::Operations operations{
        PageCount,       PageSize,    PageUserUnit,    SetUserUnit,   SetPageBox,      DrawPageOnPage,
        Merge,           DeletePages, SetDocumentInfo, SetPageLabels, AddBackground,   EncryptPrintOnly,
        RenderPageBytes, RenderPages, RenderPage,      JoinPdfFiles,  JoinPdfDocuments};
    g_services = services;
    return &operations;
}
