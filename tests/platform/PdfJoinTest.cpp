/*
 * Builds small PDFs with QPdfWriter, joins them with JoinPdfFiles and judges the result from
 * outside with qpdf, pdftotext, pdfinfo and pdffonts, which have to be found by name. One test
 * follows pages, sizes, title and fonts through a successful join. The other runs joins that must
 * fail against a target with known contents and looks for changes or leftovers.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "FileSizeLimit.h"
#include "platform/PdfJoin.h"

namespace {

// Waits at most 60000 ms and returns standard output alone, without error text. A crash is
// reported as -2, so it cannot pass for exit code 0.
QByteArray run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    return p.readAllStandardOutput();
}

// A PDF with one page per text, each text written in the same font (each file
// embeds its own subset of it), on pages of the given size in points.
void writePdf(const QString& path, const QString& title, const QStringList& pageTexts, QSizeF size)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("PdfJoinTest"));
    // Set before painting begins, so that it holds for the first page. Orientation stays Portrait
    // even for 842 x 595, since width and height come from the size itself.
    writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    // Declared after the writer and so destroyed before it, which ends the painting and completes
    // the file by the time the function returns.
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Units are those of the writer's default 1200 dots per inch: 120 of them are 120 / 1200 * 72
    // = 7.2 points.
    font.setPixelSize(120);
    painter.setFont(font);
    for (int i = 0; i < pageTexts.size(); ++i) {
        // The writer starts out with a page; a call for the first text too would leave a blank
        // page in front.
        if (i > 0)
            writer.newPage();
        painter.drawText(QPointF(200, 400), pageTexts[i]);
    }
}

// pdftotext ends each page with a form feed, so three pages split into four pieces and the empty
// last one is dropped. A blank page in the middle stays as an empty entry and keeps the numbering
// right.
QStringList pageTexts(const QString& pdf)
{
    QStringList pages =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})).split(QChar(0x0C));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& p : pages)
        p = p.simplified();
    return pages;
}

// The key goes into the pattern as it is, so it has to be a plain word. A line that is not there
// gives an empty string.
QString pdfInfo(const QString& pdf, const QString& key)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return re.match(info).captured(1).trimmed();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Three files of 2, 1 and 3 pages (the middle one landscape) join into one
// valid PDF: all six pages in order with their text and size, the first
// file's title, and the fonts of all three files embedded.
TEST(PdfJoin, JoinsPagesInOrderKeepingTheFirstFilesInformation)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.pdf"));
    const QString b = dir.filePath(QStringLiteral("b.pdf"));
    const QString c = dir.filePath(QStringLiteral("c.pdf"));
    writePdf(a, QStringLiteral("Żółty tytuł"), {QStringLiteral("Alfa jeden"), QStringLiteral("Alfa dwa")},
             QSizeF(595, 842));
    // The other two files share a different title, so the title of the result tells which file it
    // came from.
    writePdf(b, QStringLiteral("Inny"), {QStringLiteral("Beta łąka")}, QSizeF(842, 595));
    writePdf(c, QStringLiteral("Inny"),
             {QStringLiteral("Gamma jeden"), QStringLiteral("Gamma dwa"), QStringLiteral("Gamma trzy")},
             QSizeF(595, 842));
    const QString target = dir.filePath(QStringLiteral("joined.pdf"));
    QString error;
    ASSERT_TRUE(JoinPdfFiles({a, b, c}, target, &error)) << error.toStdString();

    int rc = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), target}, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(pageTexts(target),
              (QStringList{QStringLiteral("Alfa jeden"), QStringLiteral("Alfa dwa"), QStringLiteral("Beta łąka"),
                           QStringLiteral("Gamma jeden"), QStringLiteral("Gamma dwa"), QStringLiteral("Gamma trzy")}));
    EXPECT_EQ(pdfInfo(target, QStringLiteral("Title")), QStringLiteral("Żółty tytuł"));
    // Without a page range pdfinfo reports the first page's size alone; with one it prints a line
    // per page. Page 3 is the landscape one from b, and page 4 shows that its size does not carry
    // over.
    const QString sizes =
        QString::fromUtf8(run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                          QStringLiteral("-l"), QStringLiteral("6"), target}));
    EXPECT_TRUE(sizes.contains(QRegularExpression(QStringLiteral("Page +3 size: +842 x 595"))));
    EXPECT_TRUE(sizes.contains(QRegularExpression(QStringLiteral("Page +4 size: +595 x 842"))));

    // pdffonts: every file's font, each embedded.
    const QStringList lines =
        QString::fromUtf8(run(QStringLiteral("pdffonts"), {target})).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines plus at least one font for each of the three files.
    ASSERT_GE(lines.size(), 5) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : lines.mid(2))
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("\\byes\\b")))) << line.toStdString();
    // The sources are left as they were.
    EXPECT_EQ(pageTexts(b), QStringList{QStringLiteral("Beta łąka")});
}

// A part that is no PDF or is missing, a target in a missing folder and a
// write that fails part way: false with a reason, the old target untouched
// and nothing left beside it.
TEST(PdfJoin, FailureKeepsTheOldTarget)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.pdf"));
    QStringList many;
    // Forty pages make the file outgrow the limit of 2048 used below.
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("Strona %1 z długim tekstem, który zajmuje miejsce w pliku").arg(i + 1);
    writePdf(good, QStringLiteral("T"), many, QSizeF(595, 842));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a PDF at all\n");
    }
    // The target has a folder to itself, so that listing it shows leftovers of a join and not the
    // source files.
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    const QString target = dir.filePath(QStringLiteral("out/target.pdf"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    struct Case
    {
        const char* name;
        QStringList parts;
        QString target;
        bool limitSize;
    };
    const Case cases[] = {
        {"not a PDF", {good, text}, target, false},
        {"missing part", {good, dir.filePath(QStringLiteral("none.pdf"))}, target, false},
        {"no parts", {}, target, false},
        {"missing folder", {good}, dir.filePath(QStringLiteral("no/such/t.pdf")), false},
        {"write fails part way", {good, good}, target, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        // Starts as true, so that the check for false rests on what the call returned.
        bool joined = true;
        if (c.limitSize) {
            // Lives in this block alone; the checks after it run without the limit.
            FileSizeLimit limit(2048);
            ASSERT_TRUE(limit.active());
            joined = JoinPdfFiles(c.parts, c.target, &error);
        } else {
            joined = JoinPdfFiles(c.parts, c.target, &error);
        }
        EXPECT_FALSE(joined);
        EXPECT_FALSE(error.isEmpty());
        // Looks at the old target in every case, also where the join was aimed at another path.
        // Hidden files are listed too, since a temporary file may have a name with a leading dot.
        EXPECT_EQ(readAll(target), QByteArray("old"));
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("target.pdf")});
    }
    QString error;
    EXPECT_FALSE(JoinPdfFiles({good, text}, target, &error));
    // The reason has to name the part that failed, not just say that joining did.
    EXPECT_TRUE(error.contains(QStringLiteral("notes.txt"))) << error.toStdString();
}
