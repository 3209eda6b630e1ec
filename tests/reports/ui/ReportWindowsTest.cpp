/*
 * Drives the report preview, the settings dialog and the progress window as real widgets, then
 * checks what they show, save and report. Messages and modal windows go through
 * orma::MessageScript: an answer is pushed before the call that opens a window, and the recorded
 * texts are read after it. Opening files, showing a preview and describing a person run through
 * replaceable hooks in ReportCanvas and ReportJobs, so a test can count those calls. These hooks,
 * gBaza and the settings are shared by the whole process, so a test that replaces a hook restores
 * or clears it before the locals it captured are gone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>

#include "../ReportTestSupport.h"
#include "InterfaceLanguage.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportJobs.h"
#include "reports/ui/PreviewPages.h"
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "reports/ui/TfrmPreview.h"

using namespace reports_test;

namespace {

// Numbers the lines from 0, so a test can look for one exact line: lines("drugi", 3) holds "drugi
// 0", "drugi 1" and "drugi 2".
std::shared_ptr<ReportDocument> lines(const QString& word, int count)
{
    auto doc = std::make_shared<ReportDocument>();
    for (int i = 0; i < count; ++i)
        doc->AddNL(QStringLiteral("%1 %2").arg(word).arg(i), 11, 0);
    return doc;
}

// Setting the text alone is not a user's entry; the Return key commits it. sendEvent delivers the
// key before it returns, so callers can check the zoom and the messages at once, and the event may
// live on the stack.
void typeZoom(TfrmPreview& preview, const QString& text)
{
    preview.cmb->lineEdit()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(preview.cmb->lineEdit(), &press);
}

// Records what the preview would open.
struct OpenedFiles
{
    QStringList files;
    // This initializer runs before the constructor body, so it keeps the hook that was in place
    // before the replacement.
    std::function<void(const QString&)> previous = ReportCanvas::instance().Uslugi.openFile;
    OpenedFiles()
    {
        // The hook holds this object's address, so the recorder has to stay where it was created
        // until its destructor puts the old hook back.
        ReportCanvas::instance().Uslugi.openFile = [this](const QString& p) { files << p; };
    }
    ~OpenedFiles() { ReportCanvas::instance().Uslugi.openFile = previous; }
};

} // namespace

TEST(TfrmPreview, ZoomTextAndRangeMessage)
{
    orma::MessageScriptScope script;
    TfrmPreview preview;
    preview.UstawDokument(lines(QStringLiteral("linia"), 10));
    preview.show();
    // A bare number is taken as a percentage, and the field is rewritten with the sign: "75"
    // becomes "75%".
    typeZoom(preview, QStringLiteral("75"));
    EXPECT_EQ(preview.rvpp->zoomMode(), PreviewPages::Mode::Percent);
    EXPECT_EQ(preview.rvpp->zoomPercent(), 75);
    EXPECT_EQ(preview.cmb->currentText(), QStringLiteral("75%"));
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    // 5 lies below the lower limit of 10, so it gives one message, and the zoom set before, 75,
    // stays in force.
    typeZoom(preview, QStringLiteral("5"));
    ASSERT_EQ(orma::MessageScript::records().size(), 1);
    EXPECT_EQ(orma::MessageScript::records()[0].text, QStringLiteral("Wpisz skale w zakresie od 10 do 500"));
    EXPECT_EQ(orma::MessageScript::records()[0].caption, QStringLiteral("Skala"));
    EXPECT_EQ(preview.rvpp->zoomPercent(), 75);
    typeZoom(preview, QStringLiteral("Page width"));
    EXPECT_EQ(preview.rvpp->zoomMode(), PreviewPages::Mode::PageWidth);
    // Fitted to the page width, the field follows the window's size.
    for (int width : {500, 1200}) {
        preview.resize(width, 700);
        // Layout work after a resize arrives as posted events, so they are handled before the
        // field is compared with the new percentage.
        QApplication::processEvents();
        EXPECT_EQ(preview.cmb->currentText(), QString::number(preview.rvpp->zoomPercent()) + QLatin1Char('%'));
    }
}

TEST(TfrmPreview, SaveByExtension)
{
    orma::MessageScriptScope script;
    OpenedFiles opened;
    QTemporaryDir dir;
    TfrmPreview preview;
    preview.NaglowekStrony = QStringLiteral("Nagłówek ó");
    preview.StopkaStrony = QStringLiteral("Stopka Ł");
    preview.UstawDokument(lines(QStringLiteral("wiersz"), 5));

    const QString txt = dir.filePath(QStringLiteral("raport.txt"));
    // The extension decides the format. An unsupported one is refused before anything is written,
    // so no stray file may remain.
    EXPECT_FALSE(preview.ZapiszJako(txt));
    EXPECT_FALSE(QFile::exists(txt));
    ASSERT_EQ(orma::MessageScript::texts(),
              QStringList{QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF")});

    const QString doc = dir.filePath(QStringLiteral("raport.doc"));
    // Stands in for the file dialog, so the button's handler gets its path without waiting for a
    // user.
    preview.chooseSaveFile = [&] { return doc; };
    preview.Button7Click();
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // RTF writes a non-ASCII character as its decimal code plus a substitute for older readers: ó
    // is 243 and Ł is 321. The ó occurs only in the header and the Ł only in the footer, so the
    // two checks prove that both texts reach the file.
    EXPECT_TRUE(rtf.contains("\\u243G"));
    EXPECT_TRUE(rtf.contains("\\u321G"));
    // One entry means that the saved report was opened once and the refused text file not at all.
    EXPECT_EQ(opened.files, QStringList{doc});

    // A file that cannot be written: told with its path, nothing opened.
    orma::MessageScript::reset();
    // The subfolder "brak" is never created, so the file cannot be opened for writing.
    const QString bad = dir.filePath(QStringLiteral("brak/raport.pdf"));
    EXPECT_FALSE(preview.ZapiszJako(bad));
    EXPECT_EQ(opened.files, QStringList{doc});
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(QStringLiteral("raport.pdf")));
    // The RTF branch has to fail in the same way as the PDF branch: false is returned and nothing
    // more is opened.
    EXPECT_FALSE(preview.ZapiszJako(dir.filePath(QStringLiteral("brak/raport.rtf"))));
    EXPECT_EQ(opened.files, QStringList{doc});
}

// A second report shows only its own pages, and only the pages in view are painted.
TEST(TfrmPreview, SecondReportAndPagesInView)
{
    orma::MessageScriptScope script;
    TfrmPreview preview;
    // The small window limits how many pages fit in view, which is what gives the bound of 3
    // painted pages below its meaning.
    preview.resize(800, 600);
    preview.UstawDokument(lines(QStringLiteral("pierwszy"), 2000));
    const int firstCount = preview.rvpp->pageCount();
    ASSERT_GT(firstCount, 10);
    preview.show();
    preview.rvpp->setCurrentPage(20);
    QImage shot(preview.rvpp->viewport()->size(), QImage::Format_RGB32);
    // render() paints into the image before it returns, so lastPainted() can be read without
    // waiting for the screen to refresh.
    preview.rvpp->viewport()->render(&shot);
    EXPECT_LE(preview.rvpp->lastPainted().size(), 3);
    EXPECT_TRUE(preview.rvpp->lastPainted().contains(20));

    preview.UstawDokument(lines(QStringLiteral("drugi"), 3));
    EXPECT_EQ(preview.rvpp->pageCount(), 1);
    // The page index counts from 0 while the label counts from 1, so page 0 of a single-page
    // report reads "1 z 1". The view was on page 20 before, an index the new report doesn't have.
    EXPECT_EQ(preview.rvpp->currentPage(), 0);
    const QString text = preview.rvpp->reportLayout()->pageText(0);
    EXPECT_TRUE(text.contains(QStringLiteral("drugi 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("pierwszy")));
    EXPECT_EQ(preview.Label1->text(), QStringLiteral("1 z 1"));
}

// A long report of many page-broken sections: the preview shows a page deep
// inside it on request and takes in the page count once the layout has it.
TEST(TfrmPreview, LongReportPagesComeInTheBackground)
{
    orma::MessageScriptScope script;
    auto doc = std::make_shared<ReportDocument>();
    constexpr int kSections = 400;
    for (int s = 0; s < kSections; ++s) {
        // Breaks go only between sections, so 400 sections get 399 breaks and fill 400 pages, with
        // no blank page in front. Section s therefore sits on page index s.
        if (s > 0)
            doc->PageBreak();
        doc->AddNL(QStringLiteral("sekcja %1").arg(s), 11, 7);
    }
    TfrmPreview preview;
    preview.resize(800, 600);
    preview.UstawDokument(doc);
    preview.show();
    EXPECT_EQ(preview.rvpp->currentPage(), 0);
    // Asked for before the event loop has run in this test, so the page must be available on
    // demand. Index 200 has to hold "sekcja 200".
    preview.rvpp->setCurrentPage(kSections / 2);
    EXPECT_EQ(preview.rvpp->currentPage(), kSections / 2);
    EXPECT_EQ(preview.rvpp->reportLayout()->pageText(kSections / 2), QStringLiteral("sekcja %1").arg(kSections / 2));
    // The window follows the layout through its event loop until it is complete.
    const QString label = QStringLiteral("%1 z %2").arg(kSections / 2 + 1).arg(kSections);
    // Waits up to 600 rounds of 50 ms, about 30 seconds, for the label "201 z 400". If the label
    // never comes, the loop still ends and the checks below fail instead of hanging the run.
    for (int i = 0; i < 600 && preview.Label1->text() != label; ++i) {
        QApplication::processEvents();
        QThread::msleep(50);
    }
    EXPECT_EQ(preview.rvpp->knownPageCount(), kSections);
    EXPECT_EQ(preview.Label1->text(), label);
    // Jumps to the last page, index 399, which can be right only once the full count is known.
    preview.Button4Click();
    EXPECT_EQ(preview.rvpp->currentPage(), kSections - 1);
}

// Printing to a PDF-file printer gives the pages the PDF output gives.
TEST(TfrmPreview, PrintToPdfPrinter)
{
    orma::MessageScriptScope script;
    QTemporaryDir dir;
    TfrmPreview preview;
    preview.NaglowekStrony = QStringLiteral("Genealogia rodziny Nowaków");
    preview.StopkaStrony = QStringLiteral("Autor: Jan Kowalski");
    preview.UstawDokument(std::make_shared<ReportDocument>(fixtureDocument(true)));
    QPrinter printer(QPrinter::HighResolution);
    // The format and the file name have to be set before Drukuj starts painting, otherwise the
    // output would not go to this file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("druk.pdf"));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(preview.Drukuj(printer));
    int rc = 0;
    // qpdf exits with 0 only if its check finds neither errors nor warnings in the file's
    // structure.
    runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
    EXPECT_EQ(rc, 0);
    const QStringList pages = pdfPages(pdf);
    // Stops the test on a mismatch, because the loop below takes its page total from the PDF and
    // compares it with the printed footer.
    ASSERT_EQ(pages.size(), preview.rvpp->pageCount());
    for (int i = 0; i < pages.size(); ++i) {
        // Text extraction may split or pad a line, so runs of whitespace are folded to single
        // spaces before the search.
        const QString page = pages[i].simplified();
        EXPECT_TRUE(page.contains(QStringLiteral("Genealogia rodziny Nowaków")));
        EXPECT_TRUE(page.contains(QStringLiteral("Autor: Jan Kowalski")));
        EXPECT_TRUE(page.contains(QStringLiteral("-- Strona %1 z %2 --").arg(i + 1).arg(pages.size())));
    }
    // Sizes are in points; 842 x 595 is A4 in landscape, so each page has to keep the document's
    // orientation.
    for (const QString& s : pdfPageSizes(pdf))
        EXPECT_EQ(s, QStringLiteral("842 x 595"));
}

TEST(TFormDostep, EnglishHidesTheYearEndingAndSavesItOff)
{
    orma::MessageScriptScope script;
    const bool ending = KVData::AddYearEnding;
    orma::test::EnglishInterfaceScope english;
    ASSERT_TRUE(english.moduleLoaded);
    // Starts from true, so the false found after saving must have been written by the dialog.
    KVData::AddYearEnding = true;
    TFormDostep form;
    form.FormActivate();
    // A child widget counts as visible only while its window is shown. Without this call the check
    // below would pass for any box.
    form.show();
    EXPECT_FALSE(form.CheckBoxDodajKoncowke->isVisible());
    form.ZapiszZmiany();
    EXPECT_FALSE(KVData::AddYearEnding);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The setting is global, so later tests would otherwise run with the year ending off.
    KVData::AddYearEnding = ending;
}

TEST(TFormDostep, CloseChangesNothingAndSwatchFollowsItsBox)
{
    orma::MessageScriptScope script;
    using namespace UstawieniaGlobalne;
    // Values are taken before the dialog opens, both to prove that closing leaves them alone and
    // to restore them at the end.
    const bool capitals = NazwiskoDozeLitery;
    const int spouse = DaneWspKtoryZwiazek;
    const bool single = FormularzRodzinnyShowSingleAsChild;
    TFormDostep form;
    form.FormActivate();
    form.show();
    EXPECT_TRUE(form.CheckBoxDodajKoncowke->isVisible());
    EXPECT_TRUE(form.Button3->isEnabled()); // "Dostosuj ..." opens the profile of the display scope
    form.CBDuzeListery->setChecked(!capitals);
    // Picks the other of the first two entries: a setting of 0 selects 1, and 1 selects 0. The
    // control thus differs from the stored value when the dialog closes.
    form.AdvComboBoxDaneWspKtoryZwiazek->setCurrentIndex(1 - spouse);
    form.CheckBoxFormularzRodzinnyShowSingleAsChild->setChecked(false);
    // The panel reacts to the box at once, before anything is saved.
    EXPECT_FALSE(form.PanelPokazFormularzDlaRodzicow->isVisible());
    // Leaves without ZapiszZmiany, so the three edits above must not reach the settings.
    form.BitBtn2->click();
    EXPECT_EQ(NazwiskoDozeLitery, capitals);
    EXPECT_EQ(DaneWspKtoryZwiazek, spouse);
    EXPECT_EQ(FormularzRodzinnyShowSingleAsChild, single);

    // Saved off, the swatch is hidden again when the dialog comes back.
    form.show();
    form.FormActivate();
    form.CheckBoxFormularzRodzinnyShowSingleAsChild->setChecked(false);
    form.CBDuzeListery->setChecked(!capitals);
    form.ZapiszZmiany();
    EXPECT_EQ(NazwiskoDozeLitery, !capitals);
    form.show();
    // Activation has to derive the panel's state from the saved setting, since no box is touched
    // between here and the check.
    form.FormActivate();
    EXPECT_FALSE(form.PanelPokazFormularzDlaRodzicow->isVisible());
    NazwiskoDozeLitery = capitals;
    FormularzRodzinnyShowSingleAsChild = single;
}

// "Przerwij" in the middle of the person descriptions: the bar still reaches
// its maximum, nothing more is added and no preview is shown.
TEST(TFormGenerujRaportPostep, StopInTheMiddle)
{
    orma::MessageScriptScope script;
    KVBaza baza;
    KVBaza* previousBase = gBaza;
    // The database is a local object, so the global pointer must be set back before this function
    // returns.
    gBaza = &baza;
    for (int i = 0; i < 6; ++i) {
        auto* p = new TDaneOsoby;
        p->Id = baza.NextId();
        baza.AddOsoba(p);
    }
    ASSERT_EQ(baza.GetOsobaCount(true), 6);
    TFormGenerujRaportPostep form;
    int described = 0;
    // Replaces the real description with one that adds a single block to the shared report, so the
    // number of blocks equals the number of people described. The third call presses the stop
    // button from inside the running job, and the fourth person must not be reached.
    ReportJobs::OpisSzczegolowyOsoby = [&](TDaneOsoby*, bool) {
        ReportCanvas::instance().RVR->AddNL(QStringLiteral("opis"), 11, 0);
        if (++described == 3)
            form.BitBtnStop->click();
    };
    int previews = 0;
    auto previousPreview = ReportCanvas::instance().Uslugi.showPreview;
    ReportCanvas::instance().Uslugi.showPreview = [&](std::shared_ptr<const ReportDocument>) { ++previews; };
    orma::MessageAnswer run;
    // Runs when the scripted window opens, so the job is started by the test at a known moment.
    run.act = [&](QDialog&) { form.UruchomZadanie(); };
    orma::MessageScript::push(run);
    EXPECT_FALSE(TFormGenerujRaportPostep::GenerujOpisy(baza, 1, QStringLiteral("Opisy osób")));
    EXPECT_TRUE(form.Przerwano);
    EXPECT_EQ(described, 3);
    EXPECT_EQ(ReportCanvas::instance().RVR->blocks.size(), 3u);
    // After three of six people the bar still has to stand at 6.
    EXPECT_EQ(form.ProgressBarPostep->value(), form.ProgressBarPostep->maximum());
    EXPECT_EQ(form.ProgressBarPostep->maximum(), 6);
    EXPECT_EQ(previews, 0);
    EXPECT_FALSE(KVData::PlainSigns);

    // Without a stop the report is shown.
    described = -100;
    // The first answer was used up by the stopped run, so the second window needs its own. The
    // same form must be able to run again after a stop.
    orma::MessageScript::push(run);
    EXPECT_TRUE(TFormGenerujRaportPostep::GenerujOpisy(baza, 1, QStringLiteral("Opisy osób")));
    EXPECT_EQ(previews, 1);
    ReportCanvas::instance().Uslugi.showPreview = previousPreview;
    // The hook refers to locals of this test and must not outlive them.
    ReportJobs::OpisSzczegolowyOsoby = nullptr;
    gBaza = previousBase;
}

// A description document with no pages is not shown and the call returns;
// one with content is shown read-only under its title.
// The window runs the job value it is handed, whoever made it and whatever
// its kind number says: the bar ends where the job says, the result is the
// job's, and "Przerwij" both ends the job's walk and reaches the job's own
// stop.
TEST(TFormGenerujRaportPostep, RunsTheJobItIsHanded)
{
    struct Przypadek
    {
        int stopPo; // the step after which "Przerwij" is pressed; -1 never
        int kroki;
        QString wynik;
        bool zatrzymane;
    };
    // With a stop after step index 2, steps 0, 1 and 2 run, which makes 3, and the check before
    // step 3 ends the job. A stop after index 0 leaves 1 step, and -1 never matches, so all 8 run.
    const Przypadek przypadki[] = {
        {-1, 8, QStringLiteral("gotowe"), false},
        {2, 3, QStringLiteral("przerwane"), true},
        {0, 1, QStringLiteral("przerwane"), true},
    };
    for (const Przypadek& p : przypadki) {
        TFormGenerujRaportPostep form;
        int kroki = 0;
        bool zatrzymane = false;
        ReportJobs::LongJob zadanie;
        zadanie.maximum = 8;
        zadanie.run = [&](const std::function<void(int)>& postep, const std::function<bool()>& przerwij) {
            for (int i = 0; i < 8; ++i) {
                // Asked before each step, so a stop never cuts a step in half; it only prevents
                // the next one.
                if (przerwij())
                    return QStringLiteral("przerwane");
                ++kroki;
                postep(i + 1);
                if (i == p.stopPo)
                    QTimer::singleShot(0, &form, [&form] { form.BitBtnStop->click(); });
            }
            return QStringLiteral("gotowe");
        };
        zadanie.requestStop = [&zatrzymane] { zatrzymane = true; };
        int najwieksza = 0;
        orma::MessageAnswer run;
        run.act = [&](QDialog&) {
            form.UruchomZadanie();
            najwieksza = form.ProgressBarPostep->maximum();
        };
        orma::MessageScript::push(run);
        form.Uruchom(zadanie);
        EXPECT_EQ(kroki, p.kroki) << p.stopPo;
        EXPECT_EQ(form.WynikZadania, p.wynik) << p.stopPo;
        EXPECT_EQ(form.Przerwano, p.zatrzymane) << p.stopPo;
        EXPECT_EQ(zatrzymane, p.zatrzymane) << p.stopPo;
        EXPECT_EQ(najwieksza, 8);
        // Unlike the stopped description run, the bar stays at the last step reported: 3 of 8 in
        // the second case.
        EXPECT_EQ(form.ProgressBarPostep->value(), p.kroki);
    }
}

TEST(TFormDostep, OpenDescriptionShowsOnlyDocumentsWithPages)
{
    orma::MessageScriptScope script;
    QTemporaryDir dir;
    QFile empty(dir.filePath(QStringLiteral("pusty.rvf")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // Leaves a file of zero bytes. It exists but has no pages, and must be treated like the absent
    // file below: no window and no message.
    empty.close();
    EXPECT_EQ(TFormDostep::OtworzOpis(100, dir.path(), QStringLiteral("Pusty"), QStringLiteral("pusty.rvf"), -1),
              QString());
    EXPECT_EQ(TFormDostep::OtworzOpis(100, dir.path(), QStringLiteral("Brak"), QStringLiteral("brak.rvf"), -1),
              QString());
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());

    QFile full(dir.filePath(QStringLiteral("123.rvf")));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write("<html><body><p>Monografia rodu</p></body></html>");
    full.close();
    // OtworzOpis is static and is given no window; the last check finds its document in this
    // preview, which therefore has to exist before the call.
    TfrmPreview preview;
    // Closes the preview window, which would otherwise wait for a user.
    orma::MessageScript::push(orma::Button::Cancel);
    // The folder is passed with two trailing backslashes, and the file in it must still be found.
    TFormDostep::OtworzOpis(100, dir.path() + QStringLiteral("\\\\"), QStringLiteral("Monografia"),
                            QStringLiteral("123.rvf"), -1);
    ASSERT_EQ(orma::MessageScript::records().size(), 1);
    EXPECT_EQ(orma::MessageScript::records()[0].text, QStringLiteral("Monografia"));
    EXPECT_TRUE(preview.rvpp->reportLayout()->pageText(0).contains(QStringLiteral("Monografia rodu")));
}

// A chapter that cannot be rendered is told with the PDF's path; nothing is opened.
TEST(TfrmPreview, ChapterPdfFailureIsToldWithThePath)
{
    orma::MessageScriptScope script;
    OpenedFiles opened;
    QTemporaryDir dir;
    TfrmPreview preview;
    const QString pdf = dir.filePath(QStringLiteral("rozdzial4.pdf"));
    // The source chapter does not exist, so the failure comes from reading it, not from the PDF's
    // folder, which is writable.
    EXPECT_FALSE(preview.SaveRvfAsPdf(pdf, dir.filePath(QStringLiteral("brak.rvf")), true, 4, true,
                                      QStringLiteral("Strona "), QString(), 20, 20, false, false));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].startsWith(QStringLiteral("Błąd podczas generowania pliku PDF: ")));
    EXPECT_TRUE(orma::MessageScript::texts()[0].endsWith(QStringLiteral("rozdzial4.pdf")));
    EXPECT_TRUE(opened.files.isEmpty());
}
