/*
 * Builds a document in memory, saves it as RVF, turns that file into a chapter PDF and reads the
 * PDF back with the external programs qpdf and pdftotext. The stages depend on each other: a
 * failed save or conversion ends the test through ASSERT_TRUE, because the later checks would have
 * no file to look at. run() starts both programs and hands back their output and exit code.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "platform/RichTextDocument.h"
#include "reports/PreviewLogic.h"

namespace {

// Returns the standard output and puts the exit code in rc, with -1 for a crash so that it cannot
// pass for an exit code of 0.
QByteArray run(const QString& program, const QStringList& args, int* rc)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    *rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

} // namespace

// A document of the editor (Polish text, a table, a picture) becomes a
// chronicle chapter PDF that qpdf accepts and whose text, header and page
// label pdftotext reads.
TEST(RichTextPdf, EditorDocumentBecomesChapterPdf)
{
    QTemporaryDir dir;
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Zażółć gęślą jaźń – kronika rodu Nowaków"));
    c.insertBlock();
    QTextTable* table = c.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Miejscowość"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("Łódź"));
    // insertTable leaves c in the first cell, so without this move the picture and the paragraphs
    // would land inside the table.
    c.movePosition(QTextCursor::End);
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QTextImageFormat f;
    f.setName(AddRichTextPicture(doc, png));
    f.setWidth(60);
    f.setHeight(40);
    c.insertImage(f);
    for (int i = 0; i < 80; ++i) {
        c.insertBlock();
        c.insertText(QStringLiteral("Akapit %1 opisu dziejów rodziny.").arg(i));
    }
    const QString rvf = dir.filePath(QStringLiteral("rozdzial.rvf"));
    ASSERT_TRUE(WriteRichTextDocument(rvf, doc));

    PreviewLogic::ChapterOptions o;
    o.chapter = 4;
    o.footerPrefix = QStringLiteral("Strona ");
    o.headerText = QStringLiteral("Kronika rodu Nowaków");
    const QString pdf = dir.filePath(QStringLiteral("rozdzial.pdf"));
    QString error;
    ASSERT_TRUE(PreviewLogic::SaveRvfAsPdf(pdf, rvf, o, &error)) << error.toStdString();
    int rc = 0;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
    EXPECT_EQ(rc, 0);
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &rc));
    EXPECT_EQ(rc, 0);
    // The match is case-sensitive and the body has "kronika" in lower case, so "Kronika rodu
    // Nowaków" must come from the header. "Strona 4.1" is the prefix, chapter 4 and page 1;
    // "Akapit 79" is the last of paragraphs 0 to 79.
    for (const char* expected :
         {"Zażółć gęślą jaźń", "Miejscowość", "Łódź", "Kronika rodu Nowaków", "Strona 4.1", "Akapit 79"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}
