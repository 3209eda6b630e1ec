#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "ReportTestSupport.h"
#include "foundation/DesktopOpen.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "platform/RichTextFile.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportLayout.h"
#include "reports/RichTextImport.h"

using namespace reports_test;

namespace {

// The configuration folder of the canvas points into a temporary folder for
// the test's life.
class CanvasFolders
{
public:
    CanvasFolders()
        : m_previous(gConfigFolder)
    {
        gConfigFolder = m_dir.path() + QLatin1Char('/');
    }
    ~CanvasFolders() { gConfigFolder = m_previous; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace

TEST(ReportCanvas, ScaledPictureIsNeverEnlargedAndHasItsOwnFile)
{
    CanvasFolders folders;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString source = folders.path(QStringLiteral("zdjecie.png"));
    ASSERT_TRUE(picture.save(source));
    QFile text(folders.path(QStringLiteral("opis.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("to nie jest obraz");
    text.close();

    struct Case
    {
        int width;
        QSize expected;
    };
    for (const Case& c : {Case{1000, QSize(400, 300)}, Case{400, QSize(400, 300)}, Case{200, QSize(200, 150)}}) {
        SCOPED_TRACE(c.width);
        const QString out = ReportCanvas::PrzeskalujZdjecie(source, c.width);
        ASSERT_FALSE(out.isEmpty());
        EXPECT_TRUE(out.endsWith(QStringLiteral(".jpg")));
        QImageReader reader(out);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        EXPECT_EQ(reader.size(), c.expected);
    }
    EXPECT_EQ(ReportCanvas::PrzeskalujZdjecie(text.fileName(), 200), QString());
    EXPECT_EQ(ReportCanvas::PrzeskalujZdjecie(folders.path(QStringLiteral("brak.jpg")), 200), QString());

    // Two calls never share a file: the first result stays valid after the second.
    const QString a = ReportCanvas::PrzeskalujZdjecie(source, 100);
    const QString b = ReportCanvas::PrzeskalujZdjecie(source, 50);
    EXPECT_NE(a, b);
    EXPECT_EQ(QImageReader(a).size(), QSize(100, 75));
    ReportCanvas::UsunPlikiTymczasowe();
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
}

TEST(ReportCanvas, DefaultPortraits)
{
    EXPECT_TRUE(ReportCanvas::PodajZdjecieDomyslne(7).endsWith(QStringLiteral("/RaportySzablony/no_photo.png")));
    EXPECT_TRUE(ReportCanvas::PodajZdjecieDomyslne(3).endsWith(QStringLiteral("/RaportySzablony/k2.png")));
    EXPECT_TRUE(ReportCanvas::PodajZdjecieDomyslne(100).endsWith(QStringLiteral("/RaportySzablony/n2.png")));
}

// "before" reads "<" inside a report and the look-alike letter outside.
TEST(ReportCanvas, ReportModeWritesPlainSigns)
{
    KVData before;
    before.FromStoredText(QStringLiteral("#200001900"));
    const bool signs = KVData::UseSigns;
    KVData::UseSigns = true;
    ReportCanvas& canvas = ReportCanvas::instance();
    canvas.RozpocznijRaport(nullptr, false);
    EXPECT_TRUE(before.ToDisplayText().startsWith(QLatin1Char('<')));
    canvas.ZakonczRaport();
    EXPECT_TRUE(before.ToDisplayText().startsWith(QChar(0x02C2)));
    KVData::UseSigns = signs;
}

// A PDF that cannot be written: the user is told which file, nothing is
// opened, and the caller gets false.
TEST(ReportCanvas, UnwritablePdfIsReportedAndNotOpened)
{
    CanvasFolders folders;
    orma::MessageScriptScope script;
    QStringList opened;
    auto previous = ReportCanvas::instance().Uslugi.openFile;
    ReportCanvas::instance().Uslugi.openFile = [&](const QString& p) { opened << p; };
    ReportCanvas& canvas = ReportCanvas::instance();
    canvas.RozpocznijRaport(nullptr, false);
    canvas.RVR->AddNL(QStringLiteral("Treść"), 11, 0);
    canvas.ZakonczRaport();
    const QString bad = folders.path(QStringLiteral("brak/folderu/raport.pdf"));
    EXPECT_FALSE(canvas.PokazPodglad(true, bad, true));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(QStringLiteral("raport.pdf")));

    const QString good = folders.path(QStringLiteral("raport.pdf"));
    EXPECT_TRUE(canvas.PokazPodglad(true, good, false));
    EXPECT_TRUE(QFile::exists(good));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(canvas.PokazPodglad(true, good, true));
    EXPECT_EQ(opened, QStringList{good});
    ReportCanvas::instance().Uslugi.openFile = previous;
}

// A canvas's output goes through its own services, which a copy keeps: the
// preview and the opening of a written report; without them nothing is
// shown or opened.
TEST(ReportCanvas, OutputGoesThroughTheCanvasServices)
{
    CanvasFolders folders;
    struct Zapis
    {
        QStringList otwarte;
        int podglady = 0;
    };
    Zapis zapisA;
    Zapis zapisB;
    const auto kanwa = [](Zapis& zapis) {
        ReportCanvas k;
        k.Uslugi.openFile = [&zapis](const QString& p) { zapis.otwarte << p; };
        k.Uslugi.showPreview = [&zapis](std::shared_ptr<const ReportDocument>) { ++zapis.podglady; };
        k.RozpocznijRaport(nullptr, false);
        k.RVR->AddNL(QStringLiteral("Treść"), 11, 0);
        k.ZakonczRaport();
        return k;
    };
    ReportCanvas a = kanwa(zapisA);
    ReportCanvas b = kanwa(zapisB);
    EXPECT_TRUE(a.PokazPodglad(false, QString(), true));
    const QString pdf = folders.path(QStringLiteral("a.pdf"));
    EXPECT_TRUE(a.PokazPodglad(true, pdf, true));
    ReportCanvas kopia = a;
    EXPECT_TRUE(kopia.PokazPodglad(false, QString(), true));
    EXPECT_EQ(zapisA.podglady, 2);
    EXPECT_EQ(zapisA.otwarte, QStringList{pdf});
    EXPECT_EQ(zapisB.podglady, 0);
    EXPECT_TRUE(zapisB.otwarte.isEmpty());
    ReportCanvas bez;
    bez.RVR->AddNL(QStringLiteral("Treść"), 11, 0);
    EXPECT_TRUE(bez.PokazPodglad(false, QString(), true));
    EXPECT_TRUE(bez.PokazPodglad(true, folders.path(QStringLiteral("bez.pdf")), true));
    EXPECT_EQ(zapisA.podglady + zapisB.podglady, 2);
    EXPECT_EQ(zapisA.otwarte.size() + zapisB.otwarte.size(), 1);
}

// A report saved and to be shown, on a desktop without a program for PDF:
// the user learns so and where the file lies, instead of nothing happening.
TEST(ReportCanvas, AShownPdfWithoutAProgramForItSaysWhereItLies)
{
    CanvasFolders folders;
    orma::MessageScriptScope script;
    orma::desktop::zapytanieOProgram = [](const QString&) { return std::optional<bool>(false); };
    bool przekazany = false;
    orma::desktop::przekazanie = [&](const QString&) { return przekazany = true; };
    // The canvas opens its reports with the desktop's viewer, as the
    // program's wiring gives it.
    ReportCanvas canvas;
    canvas.Uslugi.openFile = [](const QString& p) { orma::desktop::PokazUtworzonyPlik(p); };
    canvas.RozpocznijRaport(nullptr, false);
    canvas.RVR->AddNL(QStringLiteral("Treść"), 11, 0);
    canvas.ZakonczRaport();
    const QString plik = folders.path(QStringLiteral("raport.pdf"));
    EXPECT_TRUE(canvas.PokazPodglad(true, plik, true));
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_FALSE(przekazany);
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].startsWith(GetTekst(96100)));
    EXPECT_TRUE(orma::MessageScript::texts()[0].endsWith(QDir::toNativeSeparators(plik)));
    orma::desktop::zapytanieOProgram = {};
    orma::desktop::przekazanie = {};
}

// Keep-with-next: a heading at the foot of a page moves to the next page with
// its first line; a table row taller than a page gets a page alone, clipped.
TEST(ReportLayout, KeepWithNextAndOversizedRow)
{
    auto doc = std::make_shared<ReportDocument>();
    const ReportPageSetup setup = ReportPageSetup::a4(false);
    // Fill the page almost to its end with lines of 10 points.
    int lines = 0;
    for (;; ++lines) {
        auto probe = std::make_shared<ReportDocument>(*doc);
        probe->AddNL(QStringLiteral("linia"), 8, 0);
        if (ReportLayout(probe, setup).pageCount() > 1)
            break;
        doc->AddNL(QStringLiteral("linia"), 8, 0);
    }
    doc->blocks.pop_back();
    doc->AddNL(QStringLiteral("Nagłówek sekcji"), 12, 19); // keep with next
    doc->AddNL(QStringLiteral("Treść sekcji"), 11, 7);
    const ReportLayout layout(doc, setup);
    ASSERT_EQ(layout.pageCount(), 2);
    EXPECT_TRUE(layout.pageText(1).startsWith(QStringLiteral("Nagłówek sekcji")));

    auto tall = std::make_shared<ReportDocument>();
    tall->AddNL(QStringLiteral("Przed tabelą"), 11, 0);
    ReportTable& t = tall->AddTable(3, 1);
    ReportDocument::addParagraph(t.cell(0, 0).blocks, QStringLiteral("pierwszy"), 11, 0);
    for (int i = 0; i < 120; ++i)
        ReportDocument::addParagraph(t.cell(1, 0).blocks, QStringLiteral("bardzo wysoki %1").arg(i), 11, 0);
    ReportDocument::addParagraph(t.cell(2, 0).blocks, QStringLiteral("trzeci"), 11, 0);
    const ReportLayout tl(tall, setup);
    ASSERT_EQ(tl.pageCount(), 3);
    EXPECT_TRUE(tl.pageText(1).startsWith(QStringLiteral("bardzo wysoki 0")));
    for (const ReportPageItem& it : tl.pageItems(1))
        EXPECT_FALSE(it.clip.isEmpty());
    EXPECT_EQ(tl.pageText(2), QStringLiteral("trzeci"));
}

// The pieces between page breaks are laid out apart and joined: the pages
// are those of one pass through the document, whether the layout is waited
// for or made in the background. A page break after a page that holds
// nothing (an empty table) starts no new page, also where the pieces meet.
TEST(ReportLayout, PiecesBetweenPageBreaksJoinInOrder)
{
    auto doc = std::make_shared<ReportDocument>();
    constexpr int kSections = 200;
    constexpr int kEmptyTable = 31; // the last block of the first piece
    for (int s = 0; s < kSections; ++s) {
        if (s == kEmptyTable) {
            ReportBlock table;
            table.kind = ReportBlock::Table;
            table.table.emplace_back();
            table.pageBreakBefore = true;
            doc->blocks.push_back(std::move(table));
            continue;
        }
        if (s > 0)
            doc->PageBreak();
        doc->AddNL(QStringLiteral("sekcja %1").arg(s), 11, s % 10 == 0 ? 19 : 7);
    }
    for (const auto start : {ReportLayout::Start::Wait, ReportLayout::Start::Background}) {
        const ReportLayout layout(doc, ReportPageSetup::a4(false), start);
        ASSERT_TRUE(layout.waitForPage(0));
        ASSERT_EQ(layout.pageCount(), kSections - 1);
        EXPECT_TRUE(layout.isComplete());
        EXPECT_EQ(layout.readyPageCount(), kSections - 1);
        for (int p = 0; p < layout.pageCount(); ++p) {
            const int section = p < kEmptyTable ? p : p + 1;
            EXPECT_EQ(layout.pageText(p), QStringLiteral("sekcja %1").arg(section)) << p;
        }
        EXPECT_FALSE(layout.waitForPage(kSections));
    }
    // Dropped while still being laid out: the layout stops and goes.
    for (int i = 0; i < 5; ++i)
        ReportLayout(doc, ReportPageSetup::a4(false), ReportLayout::Start::Background);
}

// A rich-text file stands alone (its picture inside it) and comes back as
// report blocks with its table and picture.
TEST(RichTextFile, PicturesAreEmbeddedAndImported)
{
    CanvasFolders folders;
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(folders.path(QStringLiteral("obraz.png"))));
    const QString html = QStringLiteral(
        "<html><body><p align=\"center\">Żółw &amp; kot</p><p><img src=\"obraz.png\"/></p>"
        "<p>Jan Nowak<span style=\"vertical-align:super\"> V.2</span></p>"
        "<table border=\"1\"><tr><td colspan=\"2\">Scalona</td></tr><tr><td>a</td><td>b</td></tr></table>"
        "</body></html>");
    const QString file = folders.path(QStringLiteral("rozdzial.rvf"));
    ASSERT_TRUE(WriteRichTextFile(file, html));
    QFile::remove(folders.path(QStringLiteral("obraz.png")));
    QString back;
    ASSERT_TRUE(ReadRichTextFile(file, back));
    EXPECT_TRUE(back.contains(QStringLiteral("data:image/png;base64,")));
    const std::vector<ReportBlock> blocks = ImportRichTextFile(file);
    bool text = false, picture = false, table = false, raised = false;
    for (const ReportBlock& b : blocks) {
        // A raised text stays raised (the chronicle's references).
        if (b.kind == ReportBlock::Paragraph && b.runs.size() == 2 && b.runs[1].text == QStringLiteral(" V.2"))
            raised =
                ReportStyles::text(b.runs[1].style).superscript && !ReportStyles::text(b.runs[0].style).superscript;
        text |= b.kind == ReportBlock::Paragraph && b.plainText() == QStringLiteral("Żółw & kot") && b.paraStyle == 1;
        picture |= b.kind == ReportBlock::Picture && b.picture.width == 40 && !b.picture.jpeg.isEmpty();
        table |=
            b.kind == ReportBlock::Table && b.asTable().rows.size() == 2 && b.asTable().rows[0].cells[0].colSpan == 2;
    }
    EXPECT_TRUE(text);
    EXPECT_TRUE(picture);
    EXPECT_TRUE(table);
    EXPECT_TRUE(raised);
    QString error;
    EXPECT_TRUE(ImportRichTextFile(folders.path(QStringLiteral("brak.rvf")), &error).empty());
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportCanvas, CommentPrintout)
{
    ReportCanvas& canvas = ReportCanvas::instance();
    int previews = 0;
    auto previous = ReportCanvas::instance().Uslugi.showPreview;
    ReportCanvas::instance().Uslugi.showPreview = [&](std::shared_ptr<const ReportDocument>) { ++previews; };
    canvas.KomentarzeWydruku.Clear();
    canvas.KomentarzeWydruku.Add(QStringLiteral("Uwagi"), QStringLiteral("Pierwsza"));
    canvas.KomentarzeWydruku.Add(QStringLiteral("Źródło"), QStringLiteral("Druga"));
    canvas.TytulKomentarzy = QStringLiteral("Komentarze osoby");
    canvas.Drukuj1Click(true);
    ASSERT_EQ(canvas.RVR->blocks.size(), 5u);
    EXPECT_EQ(canvas.RVR->blocks[0].plainText(), QStringLiteral("Komentarze osoby"));
    EXPECT_EQ(canvas.RVR->blocks[0].runs[0].style, 13);
    EXPECT_EQ(canvas.RVR->blocks[4].plainText(), QStringLiteral("Druga"));
    EXPECT_EQ(canvas.RVR->blocks[4].paraStyle, 11);
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(KVData::PlainSigns);

    // Without a heading, and appended to a report the caller composes.
    canvas.TytulKomentarzy.clear();
    canvas.RozpocznijRaport(nullptr, false);
    canvas.Drukuj1Click(false);
    EXPECT_EQ(canvas.RVR->blocks.size(), 4u);
    EXPECT_EQ(previews, 1);
    canvas.ZakonczRaport();
    canvas.KomentarzeWydruku.Clear();
    ReportCanvas::instance().Uslugi.showPreview = previous;
}
