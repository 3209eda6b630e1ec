#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/PdfLib.h"
#include "platform/PdfModule.h"

namespace {

QByteArray MappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

// A process maps qpdf, QtPdf and the module holding the PDF operations only
// when it first asks for one: this test runs again in a process of its own
// (so no other test has asked first), which looks at what it maps before and
// after its first PDF operation.
TEST(PdfModule, QpdfAndQtPdfAreMappedOnlyWhenAPdfOperationIsFirstAskedFor)
{
    const char* const libraries[] = {"libqpdf.so", "libQt6Pdf.so", "ormapdf.so"};
    if (qEnvironmentVariableIsSet("ORMA_TEST_PDF_MODULE_CHILD")) {
        const QByteArray before = MappedFiles();
        ASSERT_FALSE(before.isEmpty());
        for (const char* library : libraries)
            EXPECT_FALSE(before.contains(library)) << "mapped at start: " << library;
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        EXPECT_EQ(PdfLib::PageCount(dir.filePath(QStringLiteral("none.pdf"))), 0);
        const QByteArray after = MappedFiles();
        for (const char* library : libraries)
            EXPECT_TRUE(after.contains(library)) << "not mapped after the first operation: " << library;
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORMA_TEST_PDF_MODULE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PdfModule.QpdfAndQtPdfAreMappedOnlyWhenAPdfOperationIsFirstAskedFor")});
    ASSERT_TRUE(child.waitForStarted(30000));
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// A module that is missing or no library is refused with a reason naming
// it, every time it is asked for, and the program's own loads.
TEST(PdfModule, AModuleThatCannotBeLoadedIsRefusedWithItsReason)
{
    const QTemporaryDir missing;
    const QTemporaryDir broken;
    ASSERT_TRUE(missing.isValid() && broken.isValid());
    QFile bogus(QDir(broken.path()).filePath(QString::fromLatin1(orma::pdfmodule::ModuleFileName)));
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    ASSERT_EQ(bogus.write("no library at all"), 17);
    bogus.close();
    const struct
    {
        QString folder;
        QString reason;
    } cases[] = {
        {missing.path(), QStringLiteral("is missing")},
        {broken.path(), QStringLiteral("could not be loaded")},
    };
    for (const auto& c : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString failure;
            EXPECT_EQ(orma::pdfmodule::LoadModule(c.folder, &failure), nullptr) << c.folder.toStdString();
            EXPECT_TRUE(failure.contains(c.reason)) << failure.toStdString();
            EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(c.folder))) << failure.toStdString();
        }
    }
    QString failure;
    EXPECT_NE(orma::pdfmodule::LoadModule(orma::pdfmodule::ProgramFolder(), &failure), nullptr)
        << failure.toStdString();
}
