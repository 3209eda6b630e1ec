#pragma once

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

// Operations on finished PDF files that painting cannot do: the page unit
// above the largest page a PDF may have, one document's page drawn on
// another's, joining and trimming documents, the document information, the
// labels a viewer shows for the pages, a picture under every page,
// AES-256 protection, and pictures of pages. Pages are counted from 1;
// rectangles are in points from the page's top-left corner, y downwards.
//
// Every operation that writes replaces its output only when the whole file
// was written (temporary file beside it, then rename): a failure leaves the
// old file as it was and gives false. The input may be the output.
namespace PdfLib {

// The number of pages; 0 when the file is no readable PDF.
int PageCount(const QString& path);
// The size of a page in points (its media box times its unit); empty when absent.
QSizeF PageSize(const QString& path, int page);
// The unit of a page in points (1 when none is set).
double PageUserUnit(const QString& path, int page);

// Gives every page the unit (PDF 1.6 UserUnit), so that a page drawn at most
// 14400 units wide prints larger. The result goes to `output` (none: `path`).
bool SetUserUnit(const QString& path, double unit, const QString& output = QString());

// Gives every page the media box of `size` (in the page's own units), its
// top edge kept where it is. Painting makes pages of whole points; a plotter
// roll or a chart's own size is rarely whole. The result goes to `output`
// (none: `path`).
bool SetPageBox(const QString& path, QSizeF size, const QString& output = QString());

// Page `sourcePage` of `source` captured as a drawing and drawn onto page
// `targetPage` of `target` in `rect` (scaled to fit, centred); the result
// goes to `output`.
bool DrawPageOnPage(const QString& target, int targetPage, const QString& source, int sourcePage, QRectF rect,
                    const QString& output);

// The pages of every input, in order, as one document.
bool Merge(const QStringList& inputs, const QString& output);
// Drops the pages (1-based); at least one page must stay.
bool DeletePages(const QString& path, const QList<int>& pages);
// Sets the document information entries ("Title", "Author", "Subject",
// "Keywords", "Creator", "Producer"); an empty value removes the entry.
bool SetDocumentInfo(const QString& path, const QMap<QString, QString>& info);
// Gives page i (from 0) the label labels[i] that a viewer shows in place of
// its number; an empty text labels the page with nothing, and pages past the
// list get no label of their own. The result goes to `output` (none: `path`).
bool SetPageLabels(const QString& path, const QStringList& labels, const QString& output = QString());
// Puts the picture (any format the image readers know)
// under the content of every page, stretched over the whole media box. The
// picture is one form XObject that every page draws first. False when the
// picture cannot be read or the file written; the result goes to `output`
// (none: `path`).
bool AddBackground(const QString& path, const QString& picture, const QString& output = QString());
// AES-256 protection: opening asks for the user password (none when empty),
// and only printing is allowed without the owner password.
bool EncryptPrintOnly(const QString& path, const QString& userPassword, const QString& ownerPassword);

// Render formats of the page conversion.
enum RenderFormat { Jpeg = 1, Png = 5, Html = 9 };
// The file a page picture is written to: the format's picture (JPEG, PNG),
// or an HTML page holding the page picture embedded as PNG.
QByteArray RenderPageBytes(const QString& path, int page, int format, int dpi);
// Every page in turn, the document read once: `strona` gets the page number,
// the page count and the page's file bytes (empty when the page could not be
// drawn) and gives false to stop. False when the file is no readable PDF or
// the pages were stopped.
bool RenderPages(const QString& path, int format, int dpi,
                 const std::function<bool(int page, int count, const QByteArray& bytes)>& strona);
bool RenderPage(const QString& path, int page, int format, int dpi, const QString& output);

} // namespace PdfLib
