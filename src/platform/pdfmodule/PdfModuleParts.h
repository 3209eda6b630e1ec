#pragma once

// The operations of the PDF module (ormapdf.so), in the order of PdfLib.h and
// PdfJoin.h, whose comments say what each does. They have names of their
// own, apart from the program's PdfLib and JoinPdf functions, which load the
// module and call these.

#include "platform/PdfModule.h"

namespace PdfLibModule {

int PageCount(const QString& path);
QSizeF PageSize(const QString& path, int page);
double PageUserUnit(const QString& path, int page);
bool SetUserUnit(const QString& path, double unit, const QString& output);
bool SetPageBox(const QString& path, QSizeF size, const QString& output);
bool DrawPageOnPage(const QString& target, int targetPage, const QString& source, int sourcePage, QRectF rect,
                    const QString& output);
bool Merge(const QStringList& inputs, const QString& output);
bool DeletePages(const QString& path, const QList<int>& pages);
bool SetDocumentInfo(const QString& path, const QMap<QString, QString>& info);
bool SetPageLabels(const QString& path, const QStringList& labels, const QString& output);
bool AddBackground(const QString& path, const QString& picture, const QString& output);
bool EncryptPrintOnly(const QString& path, const QString& userPassword, const QString& ownerPassword);
QByteArray RenderPageBytes(const QString& path, int page, int format, int dpi);
bool RenderPages(const QString& path, int format, int dpi,
                 const std::function<bool(int page, int count, const QByteArray& bytes)>& strona);
bool RenderPage(const QString& path, int page, int format, int dpi, const QString& output);
bool JoinPdfFiles(const QStringList& parts, const QString& target, QString* error);
bool JoinPdfDocuments(const QList<QByteArray>& parts, const QString& target, QString* error);

// The program's atomic write (Services::writeAtomically).
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error);

} // namespace PdfLibModule
