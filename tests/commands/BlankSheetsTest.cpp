// The blank genealogical sheets the build wrote beside the programs: valid
// PDFs with their titles, and .doc files that are RTF a word processor reads.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../reports/ReportTestSupport.h"
#include "commands/BlankSheets.h"

using namespace orma::commands;
using reports_test::runTool;

namespace {

// Checks the finished sheets through outside tools, then the parser of their description on its
// own. The first two tests join FolderArkuszy with a base name from kArkusze and need the files to
// exist before the test program starts: qpdf and the page text judge the PDFs, the opening bytes
// and a LibreOffice conversion judge the .doc files. The last test opens no file and passes its
// text straight to WczytajOpisArkuszy.
QString FolderArkuszy()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/korvex/");
}

struct Arkusz
{
    // Base name without extension; the tests add .pdf or .doc. It is plain ASCII, so QLatin1String
    // will do, while tytul and pole hold Polish letters and must go through fromUtf8.
    const char* plik;
    const char* tytul;
    const char* pole;
};
const Arkusz kArkusze[] = {
    {"korvex_1_pl", "Karta osoby", "Nazwisko rodowe"}, {"korvex_1_en", "Person sheet", "Maiden name"},
    {"korvex_2_pl", "Karta związku", "Ceremonia 1"},   {"korvex_2_en", "Union sheet", "Ceremony 1"},
    {"korvex_3_pl", "Karta grobu", "Opiekun grobu"},   {"korvex_3_en", "Grave card", "Keeper of the grave"},
};

} // namespace

TEST(BlankSheets, ThePdfsAreValidAndShowTheirTitles)
{
    for (const Arkusz& a : kArkusze) {
        SCOPED_TRACE(a.plik);
        const QString pdf = FolderArkuszy() + QLatin1String(a.plik) + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
        // Starts at a failing value, so a run that never sets it cannot pass as 0.
        int rc = -1;
        runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
        EXPECT_EQ(rc, 0);
        // simplified() turns line breaks and runs of blanks into single spaces, so a title wrapped
        // over two lines is still found.
        const QString tekst = reports_test::pdfPages(pdf).join(QString()).simplified();
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(a.tytul))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(a.pole)));
    }
}

TEST(BlankSheets, TheDocsAreRtfThatLibreOfficeReads)
{
    for (const Arkusz& a : kArkusze) {
        QFile f(FolderArkuszy() + QLatin1String(a.plik) + QStringLiteral(".doc"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.plik;
        EXPECT_TRUE(f.readAll().startsWith("{\\rtf1"));
    }
    // The signature check above has already run for each sheet, so a machine without LibreOffice
    // skips only the conversion.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir out;
    // A profile of its own keeps the conversion apart from the user's LibreOffice settings and
    // from an instance that is already open.
    QTemporaryDir home;
    const QString doc = FolderArkuszy() + QStringLiteral("korvex_2_pl.doc");
    int rc = -1;
    runTool(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=file://") + home.path(), QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
             out.path(), doc},
            &rc, 180000);
    ASSERT_EQ(rc, 0);
    // soffice names its output after the input file, with the new extension.
    QFile txt(out.filePath(QStringLiteral("korvex_2_pl.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(t.contains(QStringLiteral("Karta związku"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Zaręczyny (data i miejsce)")));
}

TEST(BlankSheets, AnUnknownLineOfTheDescriptionIsNamed)
{
    QString blad;
    // One bad line empties the whole result, even though the sheet line before it is well formed.
    // Lines are counted from 1.
    EXPECT_TRUE(WczytajOpisArkuszy(QStringLiteral("sheet|1|A|B\nfield|x\n"), &blad).isEmpty());
    EXPECT_EQ(blad, QStringLiteral("line 2: field|x"));
    const auto a = WczytajOpisArkuszy(QStringLiteral("# c\nsheet|2|A|B\nlines|3|U|N\n"));
    ASSERT_EQ(a.size(), 1);
    // value(0) gives a default item when the list is empty, so a lost entry fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(a[0].pozycje.value(0).linie, 3);
}
