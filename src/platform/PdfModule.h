#pragma once

// What the platform's PDF operations and their module share. The module, a
// library beside the program (ormapdf.so), holds the code that uses qpdf and
// QtPdf, and is loaded when a PDF operation is first asked for: a run that
// makes no PDF never maps those libraries, nor GnuTLS and the others they
// need. The module calls back into the program only through Services;
// LoadModule lies in the program.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

namespace orma::pdfmodule {

// What the program lends the module: its atomic file write (AtomicFile.h),
// so that a joined document replaces its target as every other write does.
struct Services
{
    bool (*writeAtomically)(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error);
};

// The module's operations, one for each of PdfLib's and PdfJoin's.
struct Operations
{
    int (*pageCount)(const QString& path);
    QSizeF (*pageSize)(const QString& path, int page);
    double (*pageUserUnit)(const QString& path, int page);
    bool (*setUserUnit)(const QString& path, double unit, const QString& output);
    bool (*setPageBox)(const QString& path, QSizeF size, const QString& output);
    bool (*drawPageOnPage)(const QString& target, int targetPage, const QString& source, int sourcePage, QRectF rect,
                           const QString& output);
    bool (*merge)(const QStringList& inputs, const QString& output);
    bool (*deletePages)(const QString& path, const QList<int>& pages);
    bool (*setDocumentInfo)(const QString& path, const QMap<QString, QString>& info);
    bool (*setPageLabels)(const QString& path, const QStringList& labels, const QString& output);
    bool (*addBackground)(const QString& path, const QString& picture, const QString& output);
    bool (*encryptPrintOnly)(const QString& path, const QString& userPassword, const QString& ownerPassword);
    QByteArray (*renderPageBytes)(const QString& path, int page, int format, int dpi);
    bool (*renderPages)(const QString& path, int format, int dpi,
                        const std::function<bool(int page, int count, const QByteArray& bytes)>& strona);
    bool (*renderPage)(const QString& path, int page, int format, int dpi, const QString& output);
    bool (*joinFiles)(const QStringList& parts, const QString& target, QString* error);
    bool (*joinDocuments)(const QList<QByteArray>& parts, const QString& target, QString* error);
};

// The module's one entry: its operations, the services kept for the run
// (they must outlive it).
using OperationsFunction = const Operations* (*)(const Services* services);
inline constexpr char OperationsSymbol[] = "orma_pdf_module_operations";
// The module's file name in the program folder.
inline constexpr char ModuleFileName[] = "ormapdf.so";
// The version of this interface the module was built with: a module of
// another build is not used.
inline constexpr int InterfaceVersion = 1;
using InterfaceVersionFunction = int (*)();
inline constexpr char InterfaceVersionSymbol[] = "orma_pdf_module_interface_version";

// The operations of the module in `folder`, loaded once for the run (it
// stays loaded); null, and *failure says why, when it cannot be used.
// PdfLib and PdfJoin use the program's folder.
const Operations* LoadModule(const QString& folder, QString* failure = nullptr);
// The program's folder (where the program and its modules lie).
QString ProgramFolder();

} // namespace orma::pdfmodule
