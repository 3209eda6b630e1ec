#include "platform/PdfJoin.h"

#include "platform/PdfModule.h"

// The joining lies in the PDF module (pdfmodule/), loaded on the first call;
// when it cannot be, the join fails saying why, the target untouched.

namespace {

const orma::pdfmodule::Operations* module(QString* error)
{
    return orma::pdfmodule::LoadModule(orma::pdfmodule::ProgramFolder(), error);
}

} // namespace

bool JoinPdfFiles(const QStringList& parts, const QString& target, QString* error)
{
    const auto* m = module(error);
    return m && m->joinFiles(parts, target, error);
}

bool JoinPdfDocuments(const QList<QByteArray>& parts, const QString& target, QString* error)
{
    const auto* m = module(error);
    return m && m->joinDocuments(parts, target, error);
}
