/*
 * Shows a paginated report in a PreviewPages view and routes the toolbar's actions to it, to a
 * printer or to a file. UstawDokument builds the layout that both the view and Drukuj use, while
 * saving starts again from DokumentZrodlowy. Page texts are put together by pageTexts at each use,
 * so the header, footer and language fields must be set before UstawDokument. PokazDokument drives
 * the modal cycle, with ZmianaDrukarki telling it whether a closed window is to be shown again.
 * Signals from the view bring the page label and the zoom box up to date.
 */
#include "reports/ui/TfrmPreview.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "reports/PreviewLogic.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportOutput.h"
#include "reports/ui/PreviewPages.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
TfrmPreview* gPreview = nullptr;
}

TfrmPreview::TfrmPreview(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Podgląd wydruku"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    auto* top = new QHBoxLayout;
    Button1 = new QPushButton(tr("Pierwsza"), this);
    Button2 = new QPushButton(tr("Poprzednia"), this);
    Button3 = new QPushButton(tr("Następna"), this);
    Button4 = new QPushButton(tr("Ostatnia"), this);
    Label1 = new QLabel(this);
    cmb = new QComboBox(this);
    cmb->setEditable(true);
    cmb->setMaxVisibleItems(20);
    cmb->addItems({QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"),
                   QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%"), tr("Szerokość strony"),
                   tr("Cała strona")});
    // A typed scale such as 130% is applied but not added to the list of choices.
    cmb->setInsertPolicy(QComboBox::NoInsert);
    Button5 = new QPushButton(tr("Drukuj"), this);
    Button6 = new QPushButton(tr("Drukuj bieżącą stronę"), this);
    Button7 = new QPushButton(tr("PDF, DOC "), this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(tr("Zmień drukarkę"));
    // This label is kept out of the layout and stays hidden; ApplyZoomText uses its text as an
    // error message.
    LabelKom = new QLabel(tr("Wpisz skale w zakresie od 10 do 500"), this);
    LabelKom->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, Button3, Button4, Label1, cmb, Button5, Button6,
                                                      SpeedButton1, Button7})
        top->addWidget(w);
    top->addStretch();
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5->setObjectName(QStringLiteral("Button5"));
    Button6->setObjectName(QStringLiteral("Button6"));
    Button7->setObjectName(QStringLiteral("Button7"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    cmb->setObjectName(QStringLiteral("cmb"));
    Label1->setObjectName(QStringLiteral("Label1"));
    rvpp = new PreviewPages(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rvpp, 1);
    resize(900, 700);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // activated comes from a choice made by the user, not from text set by the program, so
    // rvppZoomChanged does not lead back here.
    connect(cmb, qOverload<int>(&QComboBox::activated), this, [this] { ApplyZoomText(); });
    // Enter and loss of focus have to be caught on the inner line edit, since that is the widget
    // that receives the typing.
    cmb->lineEdit()->installEventFilter(this);
    connect(rvpp, &PreviewPages::zoomChanged, this, [this] { rvppZoomChanged(); });
    connect(rvpp, &PreviewPages::pageChanged, this, [this] { refreshLabel(); });
    connect(rvpp, &PreviewPages::pagesAdded, this, [this] { refreshLabel(); });

    // A cancelled file dialog gives an empty string, which Button7Click takes as no choice.
    chooseSaveFile = [this] {
        return QFileDialog::getSaveFileName(this, windowTitle(), QString(), tr("Pliki PDF (*.pdf);;Pliki DOC (*.doc)"));
    };
    // The first preview made stays the shared one; a later one leaves it in place.
    if (!gPreview)
        gPreview = this;
}

TfrmPreview::~TfrmPreview()
{
    // Only the registered preview clears the pointer, so destroying another one does not disturb
    // instance().
    if (gPreview == this)
        gPreview = nullptr;
}

TfrmPreview* TfrmPreview::instance()
{
    return gPreview;
}

ReportPageTexts TfrmPreview::pageTexts() const
{
    ReportPageTexts t;
    t.header = NaglowekStrony;
    t.footer = StopkaStrony;
    // Either source is enough: the language code in force or the document's own language set to
    // PL.
    t.polishLabel = LanguageCodeFromText67() == QLatin1String("PL") || JezykDokumentu == QLatin1String("PL");
    return t;
}

void TfrmPreview::UstawDokument(std::shared_ptr<const ReportDocument> document)
{
    DokumentZrodlowy = std::move(document);
    // A null document becomes an empty one, so the layout below has a document to read its
    // orientation from.
    if (!DokumentZrodlowy)
        DokumentZrodlowy = std::make_shared<ReportDocument>();
    // Laid out in the background: the first pages show while the rest follow.
    m_layout = std::make_shared<ReportLayout>(DokumentZrodlowy, ReportPageSetup::a4(DokumentZrodlowy->landscape),
                                              ReportLayout::Start::Background);
    // The texts are gathered at this moment; header or footer fields changed later need another
    // UstawDokument to be handed to the view.
    rvpp->setLayout(m_layout, pageTexts());
    Button1Click(false);
}

void TfrmPreview::PokazDokument(std::shared_ptr<const ReportDocument> document, const QString& caption)
{
    // Without a shared preview a temporary one is made, which registers itself as the instance and
    // clears that again when own is destroyed on return.
    TfrmPreview* preview = instance();
    std::unique_ptr<TfrmPreview> own;
    if (!preview) {
        own = std::make_unique<TfrmPreview>();
        preview = own.get();
    }
    preview->setWindowTitle(caption.isEmpty() ? tr("Podgląd wydruku") : caption);
    // Each round sets the texts and the document again before showing the window. The loop ends
    // when exec returns with ZmianaDrukarki false, so closing the window in the ordinary way
    // leaves after one round.
    for (;;) {
        preview->JezykDokumentu.clear();
        const ReportPageTexts canvas = ReportCanvas::pageTexts();
        preview->NaglowekStrony = canvas.header;
        preview->StopkaStrony = canvas.footer;
        preview->UstawDokument(document);
        // Maximizing and page-width zoom are applied only while Tag is 0 or 10. Setting it to 20
        // lets later rounds and later reports on this preview keep the window state and zoom the
        // user left.
        if (preview->Tag == 0 || preview->Tag == 10) {
            preview->setWindowState(preview->windowState() | Qt::WindowMaximized);
            preview->rvpp->setZoomMode(PreviewPages::Mode::PageWidth);
            preview->Tag = 20;
        }
        preview->Button1Click(false);
        preview->exec();
        if (!preview->ZmianaDrukarki)
            break;
        QPrinter printer;
        QPrintDialog dialog(&printer, preview->parentWidget());
        orma::execModal(dialog);
    }
}

void TfrmPreview::FormActivate()
{
    // Clears the request left by SpeedButton1Click; if it stayed set, PokazDokument would take the
    // next ordinary close for another printer request.
    ZmianaDrukarki = false;
    if (rvpp->isVisible())
        rvpp->setFocus();
}

void TfrmPreview::refreshLabel()
{
    // The count shows once the layout has them all.
    const int ready = rvpp->readyPageCount();
    const int count = rvpp->knownPageCount();
    // Page indexes count from 0 and the label from 1. With index 1 and pages ready, a known count
    // of 12 gives "2 z 12", and a count not yet positive gives an ellipsis in place of the total.
    // With no page ready the first number is 0.
    Label1->setText(tr("%1 z %2")
                        .arg(ready ? rvpp->currentPage() + 1 : 0)
                        .arg(count > 0 || ready == 0 ? QString::number(count) : QStringLiteral("\u2026")));
}

// With focus false the page changes but keyboard focus stays where it is, which suits calls made
// while a document is being set up.
void TfrmPreview::Button1Click(bool focus)
{
    rvpp->setCurrentPage(0);
    refreshLabel();
    if (focus && rvpp->isVisible())
        rvpp->setFocus();
}

void TfrmPreview::Button2Click()
{
    // On the first page this passes -1, so keeping the number in range is up to setCurrentPage.
    rvpp->setCurrentPage(rvpp->currentPage() - 1);
    refreshLabel();
}

void TfrmPreview::Button3Click()
{
    rvpp->setCurrentPage(rvpp->currentPage() + 1);
    refreshLabel();
}

void TfrmPreview::Button4Click()
{
    // With 12 pages this asks for index 11; with none it asks for -1.
    rvpp->setCurrentPage(rvpp->pageCount() - 1);
    refreshLabel();
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmb->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad; both apply the scale.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ApplyZoomText();
            return true; // consumed: Enter does not close the window
        }
    }
    // Leaving the box applies what was typed as well. The event is not consumed, because the line
    // edit needs it for its own focus handling.
    if (watched == cmb->lineEdit() && event->type() == QEvent::FocusOut)
        ApplyZoomText();
    return ProgramDialog::eventFilter(watched, event);
}

void TfrmPreview::ApplyZoomText()
{
    // The same parsing serves list choices and typed text, as both end up as the box's current
    // text.
    const PreviewLogic::Zoom zoom = PreviewLogic::ParseZoom(cmb->currentText());
    switch (zoom.kind) {
    case PreviewLogic::Zoom::PageWidth:
        rvpp->setZoomMode(PreviewPages::Mode::PageWidth);
        break;
    case PreviewLogic::Zoom::WholePage:
        rvpp->setZoomMode(PreviewPages::Mode::WholePage);
        break;
    case PreviewLogic::Zoom::Percent:
        rvpp->setZoomPercent(zoom.percent);
        break;
    case PreviewLogic::Zoom::Invalid:
        orma::showError(LabelKom->text(), GetTekst(123));
        // Puts the scale in force back in the box, so the rejected text does not stay there.
        rvppZoomChanged();
        break;
    }
}

void TfrmPreview::rvppZoomChanged()
{
    // Keeps the combo box from sending signals while its text is replaced.
    const QSignalBlocker block(cmb);
    // The box shows the resulting percentage in the fit modes too: if fitting the page width
    // yields 87, it reads "87%".
    cmb->setEditText(QString::number(rvpp->zoomPercent()) + QLatin1Char('%'));
}

bool TfrmPreview::Drukuj(QPrinter& printer, int from, int to)
{
    // There is nothing to print until UstawDokument has made a layout.
    if (!m_layout)
        return false;
    const ReportPageSetup& s = m_layout->setup();
    printer.setDocName(tr("Wydruk"));
    // These settings override what the printer passed in was set to: one copy, uncollated.
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    // Puts the origin at the corner of the paper instead of the printable area, so the margins
    // come from the report's layout alone.
    printer.setFullPage(true);
    // The paper size is the layout's own, in points. Portrait makes Qt use width and height as
    // given; Landscape would swap the two.
    printer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(s.width, s.height), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    // begin fails when the printer cannot start a job, for instance when its output cannot be
    // opened. The user is told here, so callers need not report it.
    if (!painter.begin(&printer)) {
        orma::showError(tr("Nie można rozpocząć wydruku."));
        return false;
    }
    const bool ok = PaintReportPages(painter, printer, *m_layout, pageTexts(), from, to);
    // Ends the job before returning; the result is that of the painting alone.
    painter.end();
    return ok;
}

void TfrmPreview::Button5Click()
{
    QPrinter printer;
    // The default range, 0 to -1, covers the whole report.
    Drukuj(printer);
}

void TfrmPreview::Button6Click()
{
    QPrinter printer;
    // Both bounds are the same 0-based index, so the third page is printed as 2 to 2.
    Drukuj(printer, rvpp->currentPage(), rvpp->currentPage());
}

void TfrmPreview::SpeedButton1Click()
{
    // The flag must be set before accept, since accept ends the exec in PokazDokument, which then
    // reads it.
    ZmianaDrukarki = true;
    accept();
}

bool TfrmPreview::SaveAsPdf(const QString& fileName, bool openAfter)
{
    if (!DokumentZrodlowy)
        return false;
    QString error;
    if (!PreviewLogic::SaveDocument(DokumentZrodlowy, fileName, pageTexts(), &error)) {
        orma::showError(tr("Błąd podczas generowania pliku PDF: ") + QDir::toNativeSeparators(fileName) +
                        QLatin1Char('\n') + error);
        return false;
    }
    // openFile is an optional hook. Without it the file is still written and the result is still
    // true.
    if (openAfter && ReportCanvas::instance().Uslugi.openFile)
        ReportCanvas::instance().Uslugi.openFile(fileName);
    return true;
}

bool TfrmPreview::SaveRvfAsPdf(const QString& pdfPath, const QString& rvfPath, bool openAfter, int chapter,
                               bool withFooter, const QString& footerPrefix, const QString& headerText,
                               int leftMarginMm, int rightMarginMm, bool headerCentred, bool labelCentred)
{
    PreviewLogic::ChapterOptions o;
    o.chapter = chapter;
    o.withFooter = withFooter;
    o.footerPrefix = footerPrefix;
    o.headerText = headerText;
    // The footer text is not a parameter: it is taken from StopkaStrony, which the caller has to
    // set beforehand.
    o.footerText = StopkaStrony;
    o.leftMarginMm = leftMarginMm;
    o.rightMarginMm = rightMarginMm;
    o.headerCentred = headerCentred;
    o.labelCentred = labelCentred;
    QString error;
    if (!PreviewLogic::SaveRvfAsPdf(pdfPath, rvfPath, o, &error)) {
        orma::showError(tr("Błąd podczas generowania pliku PDF: ") + QDir::toNativeSeparators(pdfPath));
        return false;
    }
    // The PDF is opened only if it is really on the disk; its absence here does not change the
    // result.
    if (openAfter && QFileInfo::exists(pdfPath) && ReportCanvas::instance().Uslugi.openFile)
        ReportCanvas::instance().Uslugi.openFile(pdfPath);
    return true;
}

bool TfrmPreview::ZapiszJako(const QString& path)
{
    switch (PreviewLogic::SaveKindOf(path)) {
    case PreviewLogic::SaveKind::Unsupported:
        orma::showMessage(tr("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
        return false;
    case PreviewLogic::SaveKind::Pdf: {
        const QFileInfo info(path);
        // Rebuilds the name with a lower-case extension and drops only the last suffix:
        // /tmp/raport.v2.PDF, once classed as PDF, is written as /tmp/raport.v2.pdf.
        return SaveAsPdf(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf"), true);
    }
    case PreviewLogic::SaveKind::Rtf: {
        QString error;
        // The path is used exactly as given, so a name ending in .doc keeps that ending. Unlike
        // SaveAsPdf, this branch does not test for a missing document; Button7Click does so before
        // calling.
        if (!PreviewLogic::SaveDocument(DokumentZrodlowy, path, pageTexts(), &error)) {
            orma::showError(tr("Nie można zapisać pliku: ") + QDir::toNativeSeparators(path) + QLatin1Char('\n') +
                            error);
            return false;
        }
        if (ReportCanvas::instance().Uslugi.openFile)
            ReportCanvas::instance().Uslugi.openFile(path);
        return true;
    }
    }
    return false;
}

void TfrmPreview::Button7Click()
{
    if (!DokumentZrodlowy)
        return;
    const QString path = chooseSaveFile ? chooseSaveFile() : QString();
    // The result is not needed here, as ZapiszJako has already told the user of a failure.
    if (!path.isEmpty())
        ZapiszJako(path);
    if (rvpp->isVisible())
        rvpp->setFocus();
}
