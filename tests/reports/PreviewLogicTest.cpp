#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "platform/RichTextFile.h"
#include "reports/PreviewLogic.h"
#include "reports/ReportJobs.h"

using namespace reports_test;
using PreviewLogic::Zoom;

TEST(PreviewLogic, ZoomText)
{
    struct Case
    {
        const char* text;
        Zoom::Kind kind;
        int percent;
    };
    const Case cases[] = {
        {"75", Zoom::Percent, 75},
        {" 75% ", Zoom::Percent, 75},
        {"10", Zoom::Percent, 10},
        {"500%", Zoom::Percent, 500},
        {"5", Zoom::Invalid, 5},
        {"501", Zoom::Invalid, 501},
        {"abc", Zoom::Invalid, 0},
        {"", Zoom::Invalid, 0},
        {"Page width", Zoom::PageWidth, 0},
        {"Szerokość strony", Zoom::PageWidth, 0},
        {"Cała strona", Zoom::WholePage, 0},
        {"Whole page", Zoom::WholePage, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Zoom z = PreviewLogic::ParseZoom(QString::fromUtf8(c.text));
        EXPECT_EQ(z.kind, c.kind);
        if (c.kind == Zoom::Percent) {
            EXPECT_EQ(z.percent, c.percent);
        }
    }
}

TEST(PreviewLogic, OutputByExtension)
{
    using K = PreviewLogic::SaveKind;
    EXPECT_EQ(PreviewLogic::SaveKindOf(QStringLiteral("/a/b.doc")), K::Rtf);
    EXPECT_EQ(PreviewLogic::SaveKindOf(QStringLiteral("/a/b.RTF")), K::Rtf);
    EXPECT_EQ(PreviewLogic::SaveKindOf(QStringLiteral("/a/b.Pdf")), K::Pdf);
    EXPECT_EQ(PreviewLogic::SaveKindOf(QStringLiteral("/a/b.txt")), K::Unsupported);
    EXPECT_EQ(PreviewLogic::SaveKindOf(QStringLiteral("/a/b")), K::Unsupported);
}

// Chapter 4 of three pages: 4.1, 4.2, 4.3 after the prefix; of one page: 4;
// chapter 0: the prefix alone.
TEST(PreviewLogic, ChapterPdfLabels)
{
    QTemporaryDir dir;
    auto chapterFile = [&](const QString& name, int paragraphs) {
        QString html = QStringLiteral("<html><body>");
        for (int i = 0; i < paragraphs; ++i)
            html += QStringLiteral("<p>Akapit %1 rozdziału</p>").arg(i);
        html += QStringLiteral("</body></html>");
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteRichTextFile(path, html));
        return path;
    };
    const QString longFile = chapterFile(QStringLiteral("dlugi.rvf"), 150);
    const QString shortFile = chapterFile(QStringLiteral("krotki.rvf"), 3);
    struct Case
    {
        QString rvf;
        int chapter;
        QStringList labels;
    };
    const QString prefix = QStringLiteral("2026-12-17 r. | Strona ");
    const Case cases[] = {
        {longFile, 4, {prefix + QStringLiteral("4.1"), prefix + QStringLiteral("4.2"), prefix + QStringLiteral("4.3")}},
        {shortFile, 4, {prefix + QStringLiteral("4")}},
        {shortFile, 0, {prefix.trimmed()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        PreviewLogic::ChapterOptions o;
        o.chapter = c.chapter;
        o.footerPrefix = prefix;
        o.headerText = QStringLiteral("Kronika rodu");
        const QString pdf = dir.filePath(QStringLiteral("rozdzial.pdf"));
        QString error;
        ASSERT_TRUE(PreviewLogic::SaveRvfAsPdf(pdf, c.rvf, o, &error)) << error.toStdString();
        const QStringList pages = pdfPages(pdf);
        ASSERT_EQ(pages.size(), c.labels.size());
        for (int i = 0; i < pages.size(); ++i) {
            EXPECT_TRUE(pages[i].simplified().contains(c.labels[i])) << pages[i].simplified().toStdString();
            EXPECT_TRUE(pages[i].contains(QStringLiteral("Kronika rodu")));
        }
    }
    EXPECT_EQ(PreviewLogic::ChapterLabel(QStringLiteral("p "), 3, 5, 2), QStringLiteral("p 3.2"));
    // A file with no content writes nothing; a missing file is an error.
    const QString empty = dir.filePath(QStringLiteral("pusty.rvf"));
    ASSERT_TRUE(WriteRichTextFile(empty, QString()));
    EXPECT_TRUE(PreviewLogic::SaveRvfAsPdf(dir.filePath(QStringLiteral("pusty.pdf")), empty, {}, nullptr));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pusty.pdf"))));
    QString error;
    EXPECT_FALSE(PreviewLogic::SaveRvfAsPdf(dir.filePath(QStringLiteral("x.pdf")),
                                            dir.filePath(QStringLiteral("brak.rvf")), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Stopped in the middle: the bar still reaches the end, nothing more is described.
TEST(ReportJobs, StopKeepsCountingButDescribesNothingMore)
{
    QList<int> described;
    QList<bool> newPages;
    int position = 0;
    bool stop = false;
    ReportJobs::RunDescriptions(
        6,
        [&](int i, bool newPage) {
            described << i;
            newPages << newPage;
            if (i == 2)
                stop = true;
        },
        [&](int p) { position = p; }, [&] { return stop; }, {});
    EXPECT_EQ(described, (QList<int>{0, 1, 2}));
    EXPECT_EQ(newPages, (QList<bool>{false, true, true}));
    EXPECT_EQ(position, 6);
}
