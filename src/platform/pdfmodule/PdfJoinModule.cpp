#include "platform/pdfmodule/PdfModuleParts.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QList>

// This code uses no old-style qpdf pointers.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

namespace {

// Hands what the PDF writer produces to a Qt device (the temporary file of an
// atomic write), remembering a failed write.
class DevicePipeline : public Pipeline
{
public:
    explicit DevicePipeline(QIODevice& device)
        : Pipeline("orma device", nullptr),
          m_device(device)
    {
    }

    void write(unsigned char const* data, size_t len) override
    {
        if (m_ok &&
            m_device.write(reinterpret_cast<const char*>(data), static_cast<qint64>(len)) != static_cast<qint64>(len))
            m_ok = false;
    }
    void finish() override {}
    bool ok() const { return m_ok; }

private:
    QIODevice& m_device;
    bool m_ok = true;
};

} // namespace

namespace {

// Joins documents held in memory (each named for messages); the buffers
// stay alive until the joined file is written.
bool joinDocuments(const QList<QByteArray>& parts, const QStringList& names, const QString& target, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (parts.isEmpty())
        return fail(QStringLiteral("no files to join"));
    // The sources stay open until the joined file is written: their pages'
    // streams are read from them only then.
    std::vector<std::unique_ptr<QPDF>> sources;
    QString reading;
    try {
        for (qsizetype i = 0; i < parts.size(); ++i) {
            reading = names.value(i);
            auto pdf = std::make_unique<QPDF>();
            pdf->setSuppressWarnings(true);
            const QByteArray description = reading.toUtf8();
            pdf->processMemoryFile(description.constData(), parts[i].constData(), static_cast<size_t>(parts[i].size()));
            sources.push_back(std::move(pdf));
        }
        reading.clear();
        QPDF& out = *sources.front();
        QPDFPageDocumentHelper outPages(out);
        for (size_t i = 1; i < sources.size(); ++i)
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*sources[i]).getAllPages())
                outPages.addPage(page, false);
    } catch (const std::exception& e) {
        const QString what = QString::fromLocal8Bit(e.what());
        return fail(reading.isEmpty() || what.contains(reading) ? what : reading + QStringLiteral(": ") + what);
    }
    return PdfLibModule::WriteFileAtomically(
        target,
        [&](QIODevice& device) {
            DevicePipeline pipe(device);
            try {
                QPDFWriter writer(*sources.front());
                // The pages' streams are copied as they are: each writer has
                // compressed its own already.
                writer.setStreamDataMode(qpdf_s_preserve);
                writer.setOutputPipeline(&pipe);
                writer.write();
            } catch (const std::exception& e) {
                if (error)
                    *error = QDir::toNativeSeparators(target) + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
                return false;
            }
            return pipe.ok();
        },
        error);
}

} // namespace

namespace PdfLibModule {

bool JoinPdfDocuments(const QList<QByteArray>& parts, const QString& target, QString* error)
{
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); ++i)
        names << QStringLiteral("part %1").arg(i + 1);
    return joinDocuments(parts, names, target, error);
}

bool JoinPdfFiles(const QStringList& parts, const QString& target, QString* error)
{
    // Read whole: parsing from memory is several times faster than seeking
    // through each file for every object.
    QList<QByteArray> bytes;
    QStringList names;
    for (const QString& part : parts) {
        QFile file(part);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QDir::toNativeSeparators(part) + QStringLiteral(": ") + file.errorString();
            return false;
        }
        bytes << file.readAll();
        names << QDir::toNativeSeparators(part);
    }
    return joinDocuments(bytes, names, target, error);
}

} // namespace PdfLibModule
