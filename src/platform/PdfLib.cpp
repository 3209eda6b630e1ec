/*
 * Hands the PdfLib calls on to the PDF module through a table of function pointers. Each function
 * asks module() for the table and tests it before use, so a module that cannot be loaded ends in
 * the function's own failure value: 0, an empty size or byte array, 1.0 or false. Arguments pass
 * through unchecked, and an empty `output` is left for the module to interpret.
 */
#include "platform/PdfLib.h"

#include "platform/PdfModule.h"

// The operations themselves lie in the PDF module (pdfmodule/), loaded on
// the first call; when it cannot be, every operation fails as it does for a
// file it cannot read, and the reason is logged once.

namespace {

// No failure pointer is passed, so callers here learn only that there is no table. Later calls
// repeat the first answer: a module put in place after a failed load is not picked up until the
// program starts again.
const orma::pdfmodule::Operations* module()
{
    return orma::pdfmodule::LoadModule(orma::pdfmodule::ProgramFolder());
}

} // namespace

namespace PdfLib {

int PageCount(const QString& path)
{
    const auto* m = module();
    // A loop from page 1 to the count then simply does not run.
    return m ? m->pageCount(path) : 0;
}

QSizeF PageSize(const QString& path, int page)
{
    const auto* m = module();
    return m ? m->pageSize(path, page) : QSizeF();
}

double PageUserUnit(const QString& path, int page)
{
    const auto* m = module();
    // The neutral factor: a size multiplied by it stays as it is. A caller cannot tell this
    // fallback from a page whose unit really is 1.
    return m ? m->pageUserUnit(path, page) : 1.0;
}

bool SetUserUnit(const QString& path, double unit, const QString& output)
{
    const auto* m = module();
    // The && stops at a null table, before the pointer is followed, so `output` stays untouched.
    return m && m->setUserUnit(path, unit, output);
}

bool SetPageBox(const QString& path, QSizeF size, const QString& output)
{
    const auto* m = module();
    return m && m->setPageBox(path, size, output);
}

bool DrawPageOnPage(const QString& target, int targetPage, const QString& source, int sourcePage, QRectF rect,
                    const QString& output)
{
    const auto* m = module();
    return m && m->drawPageOnPage(target, targetPage, source, sourcePage, rect, output);
}

bool Merge(const QStringList& inputs, const QString& output)
{
    const auto* m = module();
    return m && m->merge(inputs, output);
}

bool DeletePages(const QString& path, const QList<int>& pages)
{
    const auto* m = module();
    return m && m->deletePages(path, pages);
}

bool SetDocumentInfo(const QString& path, const QMap<QString, QString>& info)
{
    const auto* m = module();
    return m && m->setDocumentInfo(path, info);
}

bool SetPageLabels(const QString& path, const QStringList& labels, const QString& output)
{
    const auto* m = module();
    return m && m->setPageLabels(path, labels, output);
}

bool AddBackground(const QString& path, const QString& picture, const QString& output)
{
    const auto* m = module();
    return m && m->addBackground(path, picture, output);
}

bool EncryptPrintOnly(const QString& path, const QString& userPassword, const QString& ownerPassword)
{
    const auto* m = module();
    return m && m->encryptPrintOnly(path, userPassword, ownerPassword);
}

QByteArray RenderPageBytes(const QString& path, int page, int format, int dpi)
{
    const auto* m = module();
    // There is no flag beside the bytes, so callers must test for an empty array before writing it
    // anywhere.
    return m ? m->renderPageBytes(path, page, format, dpi) : QByteArray();
}

bool RenderPages(const QString& path, int format, int dpi,
                 const std::function<bool(int page, int count, const QByteArray& bytes)>& strona)
{
    const auto* m = module();
    // Without the module `strona` is never called, and the false looks the same as that of a run
    // the callback stopped.
    return m && m->renderPages(path, format, dpi, strona);
}

bool RenderPage(const QString& path, int page, int format, int dpi, const QString& output)
{
    const auto* m = module();
    return m && m->renderPage(path, page, format, dpi, output);
}

} // namespace PdfLib
