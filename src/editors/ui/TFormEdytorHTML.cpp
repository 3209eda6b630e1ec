/*
 * Edits one rich-text document in a window, from loading it to saving, exporting and printing it.
 * The constructor builds the editing control, bars and menus, reads the document from a path made
 * of global settings, and only then connects the change signals, so that loading does not count as
 * an edit. Menu entries run small closures on the text cursor or open a dialog; character formats
 * mostly pass through one merge routine. The document's modified flag drives the save button and
 * the question asked on closing. Saving on close can also write an HTML copy, which the save
 * button does not do.
 */
#include "editors/ui/TFormEdytorHTML.h"

#include "editors/RichTextRules.h"
#include "editors/ui/TFormInsertSymbol.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "platform/AtomicFile.h"
#include "platform/RichTextDocument.h"
#include "reports/RichTextImport.h"
#include "reports/ui/TfrmPreview.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The window constructed last. The constructor sets it and the destructor clears it, so it is null
// before the first window and after that window has gone.
TFormEdytorHTML* gEdytor = nullptr;

// The widest a picture is shown when it comes in (about a page's text width).
constexpr int kMaxPictureWidth = 600;
// The largest picture fetched by its web address.
constexpr qint64 kMaxFetchedPicture = 20 * 1024 * 1024;

// Judges by the suffix of the path alone, so a query behind it does no harm: for a.JPG?x=1 the
// path is a.JPG and the suffix compared is jpg. Whether the content really is a picture is settled
// later, when InsertPicture decodes it.
bool looksLikePictureAddress(const QUrl& url)
{
    static const QStringList kinds = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("gif"), QStringLiteral("bmp")};
    return kinds.contains(QFileInfo(url.path()).suffix().toLower());
}

// A small form of labelled fields with OK and Cancel, for the editor's dialogs.
class FieldsDialog : public ProgramDialog
{
public:
    // The empty form goes into the layout before the buttons, so rows added afterwards by add,
    // number and decimal still appear above OK and Cancel.
    FieldsDialog(QWidget* parent, const QString& caption)
        : ProgramDialog(parent)
    {
        setWindowTitle(caption);
        m_form = new QFormLayout;
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(m_form);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }
    // Hands back the same widget with its own type, so the caller can keep the pointer and read
    // the value once the dialog has been accepted. The dialog owns the widget, so the pointer is
    // good only as long as the dialog object lives.
    template <class W>
    W* add(const QString& label, W* w)
    {
        m_form->addRow(label, w);
        return w;
    }
    QSpinBox* number(const QString& label, int value, int min, int max)
    {
        auto* box = add(label, new QSpinBox(this));
        // The range has to come before the value. A new QSpinBox ends at 99, so a line spacing of
        // 150 set first would be cut to 99. A value outside min and max is pulled to the nearer
        // end.
        box->setRange(min, max);
        box->setValue(value);
        return box;
    }
    QDoubleSpinBox* decimal(const QString& label, double value, double max)
    {
        auto* box = add(label, new QDoubleSpinBox(this));
        // As in number, the range comes first: the default top of QDoubleSpinBox is 99.99, and an
        // indent of 120 would be cut to that.
        box->setRange(0, max);
        box->setValue(value);
        return box;
    }

private:
    QFormLayout* m_form;
};

} // namespace

// ---- the editing control ----------------------------------------------------------------

RichViewEdit::RichViewEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RichViewEdit1"));
    // Without tracking, mouse moves arrive only while a button is held, and the hover colour and
    // the hand cursor over links would not work.
    setMouseTracking(true);
    // Keeps Tab inside the control, so that keyPressEvent can use it to walk table cells or to end
    // a link word.
    setTabChangesFocus(false);
}

// Decodes the bytes first, both to prove that they are a picture and to learn its size, then
// stores them in the document under a new name and inserts an image that refers to this name. On
// false the text is unchanged, which lets callers try another way or show an error.
bool RichViewEdit::InsertPicture(const QByteArray& bytes)
{
    QImage image;
    if (!image.loadFromData(bytes))
        return false;
    const QString name = AddRichTextPicture(*document(), bytes);
    if (name.isEmpty())
        return false;
    QTextImageFormat f;
    f.setName(name);
    QSize size = image.size();
    // Only the shown size shrinks; the bytes already stored keep their full resolution. A picture
    // of 1200 by 900 is shown as 600 wide and 900 * 600 / 1200 = 450 high. Narrower pictures keep
    // their own size.
    if (size.width() > kMaxPictureWidth)
        size = QSize(kMaxPictureWidth, size.height() * kMaxPictureWidth / size.width());
    f.setWidth(size.width());
    f.setHeight(size.height());
    textCursor().insertImage(f);
    return true;
}

// Turns the word that ends at the caret into a link when it looks like an address. keyPressEvent
// calls it before the separator is typed, so the caret still touches the word.
void RichViewEdit::ZamienAdresNaLacze()
{
    QTextCursor c = textCursor();
    // With a selection the key about to be handled replaces the selected text, so no word has just
    // been finished.
    if (c.hasSelection())
        return;
    const QTextBlock block = c.block();
    const QString text = block.text();
    // Positions in block.text() count from the start of the paragraph, those of the cursor from
    // the start of the document; the difference converts one to the other and is added back below.
    const int end = c.position() - block.position();
    int start = end;
    // Walks back to the nearest space, comma or semicolon. In "a b,cd" with the caret at 6, start
    // goes from 6 to 4 and stops behind the comma, so the word is "cd". At the start of a
    // paragraph it stops at 0.
    while (start > 0 && !text.at(start - 1).isSpace() && text.at(start - 1) != QLatin1Char(',') &&
           text.at(start - 1) != QLatin1Char(';'))
        --start;
    // An empty target means that the word is no address, and the text stays as typed.
    const QString target = LinkTargetOfWord(text.mid(start, end - start));
    if (target.isEmpty())
        return;
    // A second cursor does the selecting, so the caret the user sees does not move and nothing
    // appears selected.
    QTextCursor word(document());
    word.setPosition(block.position() + start);
    word.setPosition(block.position() + end, QTextCursor::KeepAnchor);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(target);
    link.setFontUnderline(true);
    link.setForeground(QColor(Qt::blue));
    // Merging changes only the properties set above; the font and size of the word remain.
    word.mergeCharFormat(link);
    // What follows the link is plain text again.
    QTextCharFormat plain = c.charFormat();
    // The character before the caret now belongs to the link, and typing would take over its
    // format. The link properties are taken out of a copy, which then becomes the format for the
    // next typed character, with the default text colour instead of blue.
    plain.setAnchor(false);
    plain.setAnchorHref(QString());
    plain.setFontUnderline(false);
    plain.clearForeground();
    setCurrentCharFormat(plain);
}

// Moves to the next or previous cell and selects its content. It returns false only outside a
// table, where the key should do its usual work. At either end of the table it returns true
// without moving, so the key is used up and no tab character is typed.
bool RichViewEdit::moveBetweenCells(bool back)
{
    QTextCursor c = textCursor();
    QTextTable* table = c.currentTable();
    if (!table)
        return false;
    const QTextTableCell cell = table->cellAt(c);
    // Cells in reading order; a merged cell counts once, where it starts.
    int row = cell.row(), column = cell.column();
    // Each pass goes one grid position further, and both directions return at the edge of the
    // table, so the loop ends even when all remaining positions are covered by merged cells.
    for (;;) {
        if (back) {
            if (--column < 0) {
                column = table->columns() - 1;
                if (--row < 0)
                    return true; // the first cell: nowhere further back
            }
        } else {
            // Applies to the first step only, while row and column still name the starting cell,
            // and jumps to its last column. A cell in column 1 that spans 3 goes to 3 here and to
            // 4 with the increment below.
            column += column == cell.column() && row == cell.row() ? cell.columnSpan() - 1 : 0;
            if (++column >= table->columns()) {
                column = 0;
                if (++row >= table->rows())
                    return true; // the last cell
            }
        }
        // For a position covered by a merged cell, cellAt returns that merged cell with the row
        // and column where it starts. With a cell at row 0 spanning two rows, position (1, 0)
        // reports row 0, fails the comparison and is passed over.
        const QTextTableCell next = table->cellAt(row, column);
        if (next.isValid() && next.row() == row && next.column() == column) {
            QTextCursor to = next.firstCursorPosition();
            // The whole content is selected, so typing replaces what the cell held.
            to.setPosition(next.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            setTextCursor(to);
            return true;
        }
    }
}

// Colours the link text under the mouse. It is called for every mouse move and keeps the last
// address in m_hovered to avoid rebuilding the same highlight.
void RichViewEdit::HoverAt(const QPoint& position)
{
    const QString href = anchorAt(position);
    // Nothing to do while the mouse stays on the same link or stays off links. If the address is
    // the same but no highlight was made last time, the search runs again.
    if (href == m_hovered && (href.isEmpty() || !extraSelections().isEmpty()))
        return;
    m_hovered = href;
    QList<QTextEdit::ExtraSelection> hover;
    if (!href.isEmpty()) {
        // The whole link under the mouse, drawn red without touching the text.
        QTextCursor at = cursorForPosition(position);
        QTextBlock block = at.block();
        // A fragment is a run of text with one format, so a paragraph is searched run by run for
        // those that carry the address found under the mouse.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href)
                continue;
            // The same address may occur several times in one paragraph, so the run must also
            // touch the mouse position. Both ends count: a run at 10 with length 5 accepts 10 to
            // 15, because the nearest cursor position may lie behind its last letter.
            if (at.position() < f.position() || at.position() > f.position() + f.length())
                continue;
            // Extra selections are only painted. They leave the document's formats, its undo steps
            // and its modified flag alone, so hovering can't enable the save button.
            QTextEdit::ExtraSelection sel;
            sel.cursor = QTextCursor(document());
            sel.cursor.setPosition(f.position());
            sel.cursor.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            sel.format.setForeground(QColor(Qt::red));
            hover << sel;
        }
    }
    setExtraSelections(hover);
}

// No further mouse move comes once the mouse has left, so the highlight has to be removed here or
// it would stay on the last link.
void RichViewEdit::leaveEvent(QEvent* event)
{
    m_hovered.clear();
    setExtraSelections({});
    QTextEdit::leaveEvent(event);
}

// The order matters: a table takes Tab first, then a finished address becomes a link, and only
// then does the base class type the key.
void RichViewEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Shift+Tab may arrive as Backtab or as Tab with Shift, so both count as going back. The call
    // to moveBetweenCells stands last because it moves the caret, and must run only when the key
    // and its modifiers fit.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        moveBetweenCells(key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier)))
        return;
    // A Tab that gets this far was pressed outside a table and ends a word like Enter does. Other
    // keys are judged by the first character they would type.
    const bool separator = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                           (!event->text().isEmpty() && EndsLinkWord(event->text().at(0)));
    // This must run before the base class handles the key. Afterwards the separator would stand
    // between the caret and the word, and the word found would be empty. Keys held with Ctrl are
    // commands, not the end of a word.
    if (separator && !(event->modifiers() & Qt::ControlModifier))
        ZamienAdresNaLacze();
    QTextEdit::keyPressEvent(event);
}

// Ctrl with a left click follows the link under the mouse; a plain click keeps its normal use of
// placing the caret, so link text can still be edited. Without a link or without onJump the event
// goes to the base class.
void RichViewEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) && event->button() == Qt::LeftButton) {
        const QString href = anchorAt(event->position().toPoint());
        if (!href.isEmpty() && onJump) {
            onJump(href);
            return;
        }
    }
    QTextEdit::mouseReleaseEvent(event);
}

void RichViewEdit::mouseMoveEvent(QMouseEvent* event)
{
    HoverAt(event->position().toPoint());
    const bool onLink = !anchorAt(event->position().toPoint()).isEmpty();
    // The cursor shape is set on the viewport, because that child widget, not the control itself,
    // lies under the mouse over the text.
    viewport()->setCursor(onLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    if (onLink)
        setToolTip(anchorAt(event->position().toPoint()));
    QTextEdit::mouseMoveEvent(event);
}

// QTextEdit asks this before it accepts a paste or a drop. Pictures and addresses must be accepted
// here, or insertFromMimeData would not get the chance to turn them into pictures.
bool RichViewEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasImage() || source->hasUrls() || QTextEdit::canInsertFromMimeData(source);
}

// Tries the richest form first: picture data, then the address of one picture, then the normal
// insertion of QTextEdit. A step that fails falls through to the next, so something readable is
// still pasted where possible.
void RichViewEdit::insertFromMimeData(const QMimeData* source)
{
    if (source->hasImage()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        // InsertPicture wants encoded bytes, while the clipboard gives a decoded image, so the
        // image is written to memory as PNG first. The conditions run in order, and png is filled
        // before it is inserted.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.isNull() && image.save(&buffer, "PNG") && InsertPicture(png))
            return;
    }
    // A picture given by its address: a local file is read, a web one
    // fetched over https (size bounded); anything else is pasted as text.
    QList<QUrl> urls = source->urls();
    // Plain text counts as an address only when no HTML comes with it and it names a scheme. A
    // lone word such as foto.jpg has no scheme and is pasted as text.
    if (urls.isEmpty() && source->hasText() && !source->hasHtml()) {
        const QUrl url(source->text().trimmed(), QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty())
            urls << url;
    }
    // Only a single address is turned into a picture; a list of several goes to the base class.
    if (urls.size() == 1 && looksLikePictureAddress(urls.front())) {
        const QUrl url = urls.front();
        if (url.isLocalFile()) {
            QFile f(url.toLocalFile());
            if (f.open(QIODevice::ReadOnly) && InsertPicture(f.readAll()))
                return;
        } else if (url.scheme() == QLatin1String("https") && fetch) {
            // The download may fail, or bring something that does not decode as a picture. Either
            // way the address itself is pasted below.
            const HttpsFetchResult r = fetch(url);
            if (r.ok && InsertPicture(r.body))
                return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

// ---- the window ------------------------------------------------------------------------

TFormEdytorHTML::TFormEdytorHTML(QWidget* parent, HtmlEditorServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    gEdytor = this;
    // A default is put in place here so that the font handlers can call beep without testing
    // whether it was supplied.
    if (!m_uslugi.beep)
        m_uslugi.beep = [] { QApplication::beep(); };
    // Must be set before buildCommands runs, because t() reads it to choose the language of each
    // caption.
    m_polish = EdytorJezyk == QLatin1String("PL");
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    RichViewEdit1 = new RichViewEdit(this);
    // The control does not fetch by itself; it gets this function, which shows the address in the
    // hint label during the fetch and clears the label afterwards, whether the fetch worked or
    // not.
    RichViewEdit1->fetch = [this](const QUrl& url) {
        RVAControlPanel1Download(url.toString());
        const HttpsFetchResult r = FetchHttps(url, kMaxFetchedPicture);
        RVAControlPanel1Download(QString());
        return r;
    };
    RichViewEdit1->onJump = [this](const QString& href) { RichViewEdit1Jump(href); };
    QFont normal(QStringLiteral("Arial"));
    normal.setPointSize(10);
    RichViewEdit1->document()->setDefaultFont(normal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu = new QMenuBar(this);
    layout->setMenuBar(MainMenu);
    auto* bars = new QWidget(this);
    auto* barsLayout = new QHBoxLayout(bars);
    barsLayout->setContentsMargins(2, 0, 2, 0);
    auto* barsLayout2 = new QHBoxLayout;
    barsLayout2->setContentsMargins(2, 0, 2, 0);
    // Makes a bar whose visible title and object name are the same text, and adds it to the given
    // row. The bars fill two rows, the second one for formatting and tables.
    auto makeBar = [this](const char* name, QBoxLayout* into) {
        auto* bar = new QToolBar(QString::fromLatin1(name), this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setIconSize(QSize(16, 16));
        into->addWidget(bar);
        return bar;
    };
    ToolBarMain = makeBar("Main", barsLayout);
    ToolBarFont = makeBar("Font", barsLayout);
    barsLayout->addStretch();
    ToolBarFormatting = makeBar("Formatting", barsLayout2);
    ToolBarTable = makeBar("Table", barsLayout2);
    ToolBarCellBorders = makeBar("Cell Borders", barsLayout2);
    barsLayout2->addStretch();
    layout->addWidget(bars);
    layout->addLayout(barsLayout2);

    cmbFont = new QFontComboBox(this);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbFont->setEditable(true);
    // Completion is off and typed text is not added to the list, so cmbFontClick sees exactly what
    // was typed and compares it with the fonts on offer, not with earlier typing.
    cmbFont->setCompleter(nullptr);
    cmbFont->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    cmbFontSize->setCompleter(nullptr);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize->setMinimumContentsLength(3);
    ToolBarFont->addWidget(cmbFont);
    ToolBarFont->addWidget(cmbFontSize);

    layout->addWidget(RichViewEdit1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 6, 8, 6);
    CheckBoxMonografiaPrywatna = new QCheckBox(tr("Monografia prywatna"), this);
    CheckBoxMonografiaPrywatna->setObjectName(QStringLiteral("CheckBoxMonografiaPrywatna"));
    LabelHint = new QLabel(this);
    LabelHint->setObjectName(QStringLiteral("LabelHint"));
    ButtonZapisz = new QPushButton(tr("Zapisz"), this);
    ButtonZapisz->setObjectName(QStringLiteral("ButtonZapisz"));
    Button1 = new QPushButton(tr("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Buttons in a QDialog are auto-default, so Enter in the font or size box could press one of
    // them. With this off, Enter there only applies the font or the size.
    for (QPushButton* b : {ButtonZapisz, Button1})
        b->setAutoDefault(false);
    // This label and the next are never shown here; they hold the text and the title of the
    // question that FormCloseQuery asks.
    LabelKom = new QLabel(tr("Wprowadzono zmiany. Czy zapisać?"), this);
    LabelKom->hide();
    LabelUwaga = new QLabel(tr("Uwaga"), this);
    LabelUwaga->hide();
    bottom->addWidget(CheckBoxMonografiaPrywatna);
    bottom->addWidget(LabelHint, 1);
    bottom->addWidget(ButtonZapisz);
    bottom->addWidget(Button1);
    layout->addLayout(bottom);

    // Needs the editing control, the menu bar and the toolbars made above, and itself makes
    // actInsertPicture, which is used further down.
    buildCommands();

    // The document: read from its one path; a file not of our form is told
    // and kept, and moved aside by the first save.
    QString folder = EdytorFolder;
    // Brings the folder to forward slashes with one at the end, so the file name can be appended:
    // C:\dane\opis becomes C:/dane/opis/. An empty folder gets no slash, which leaves the bare
    // file name as a relative path.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    SciezkaPliku = folder + EdytorPlik;
    PlikHTML = EdytorPlikHtml;
    setWindowTitle(EdytorTytul);
    // Kept for the print preview, which shows it as the title.
    Tytul = windowTitle();
    const RichTextReadResult read = ReadRichTextDocument(SciezkaPliku, *RichViewEdit1->document());
    if (read.status == RichTextReadResult::NotRichText || read.status == RichTextReadResult::Unreadable) {
        // Remembered until a save succeeds: ButtonZapiszClick then moves the file aside instead of
        // writing over content that could not be read.
        m_foreignFile = true;
        orma::showError(read.status == RichTextReadResult::NotRichText
                            ? tr("Plik %1 nie jest dokumentem, który program potrafi odczytać. Plik zostanie "
                                 "zachowany pod inną nazwą przy pierwszym zapisie.")
                                  .arg(QDir::toNativeSeparators(SciezkaPliku))
                            : tr("Nie można odczytać pliku %1: %2. Plik zostanie zachowany pod inną nazwą przy "
                                 "pierwszym zapisie.")
                                  .arg(QDir::toNativeSeparators(SciezkaPliku), read.error));
    } else if (!read.skippedPictures.isEmpty()) {
        orma::showMessage(tr("Nie można odczytać obrazków dokumentu:\n%1").arg(read.skippedPictures.join(u'\n')));
    }
    // With no file yet, the document starts out in the editor's normal font, Arial 10.
    if (read.status == RichTextReadResult::Missing)
        RichViewEdit1->document()->setDefaultFont(normal);
    // Loading is not the user's edit. Without these lines, closing an untouched document would ask
    // about saving, and undo could step back behind the loaded state.
    RichViewEdit1->document()->setModified(false);
    RichViewEdit1->document()->clearUndoRedoStacks();
    ButtonZapisz->setEnabled(false);
    // The command exists in every case and is only hidden when pictures are switched off for this
    // document.
    if (actInsertPicture)
        actInsertPicture->setVisible(!EdytorBezZdjec);

    // Connected only after the document has been read and marked unmodified, so the changes made
    // by loading do not reach the handler.
    connect(RichViewEdit1->document(), &QTextDocument::contentsChanged, this, [this] { RichViewEdit1Change(); });
    connect(RichViewEdit1, &QTextEdit::currentCharFormatChanged, this, [this] { RichViewEdit1CurTextStyleChanged(); });
    connect(CheckBoxMonografiaPrywatna, &QCheckBox::toggled, this, [this] { CheckBoxMonografiaPrywatnaClick(); });
    connect(ButtonZapisz, &QPushButton::clicked, this, [this] { ButtonZapiszClick(true); });
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    // The activated signal comes from a choice by the user, not from setting the box in code.
    // Typed text is covered by returnPressed of the line edit, and the same pair serves the size
    // box.
    connect(cmbFont, &QComboBox::activated, this, [this] { cmbFontClick(); });
    connect(cmbFont->lineEdit(), &QLineEdit::returnPressed, this, [this] { cmbFontClick(); });
    connect(cmbFontSize, &QComboBox::activated, this, [this] { cmbFontSizeClick(); });
    connect(cmbFontSize->lineEdit(), &QLineEdit::returnPressed, this, [this] { cmbFontSizeClick(); });
    // Fills the font and size boxes for the starting position; later calls come from the signal
    // connected above.
    RichViewEdit1CurTextStyleChanged();
    resize(732, 510 + MainMenu->sizeHint().height() + bars->sizeHint().height() * 2 + 40);
    RichViewEdit1->setFocus();
}

TFormEdytorHTML::~TFormEdytorHTML()
{
    // A window made later may have taken the pointer over. Only the window it still points to may
    // clear it.
    if (gEdytor == this)
        gEdytor = nullptr;
}

TFormEdytorHTML* TFormEdytorHTML::instance()
{
    return gEdytor;
}

QTextDocument* TFormEdytorHTML::document() const
{
    return RichViewEdit1->document();
}

// Picks a caption by the editor's own language setting, apart from tr(). With any value other than
// "PL" the English text is used. The literals hold Polish letters, hence the reading as UTF-8.
QString TFormEdytorHTML::t(const char* polish, const char* english) const
{
    return m_polish ? QString::fromUtf8(polish) : QString::fromUtf8(english);
}

// Finds a command by its English caption without ampersands and dots, whatever language is shown:
// "Page Set&up..." is stored as "Page Setup". An unknown name gives null.
QAction* TFormEdytorHTML::Akcja(const QString& englishName) const
{
    return m_commands.value(englishName, nullptr);
}

// Makes one command and enters it in the menu, on the toolbar if one is given, and in m_commands.
// The English caption doubles as the key, so two commands must not share one: the later would
// replace the earlier in the lookup. The action belongs to the window.
QAction* TFormEdytorHTML::command(QMenu* menu, const char* polish, const char* english, const QKeySequence& key,
                                  std::function<void()> run, QToolBar* bar, const QString& barText)
{
    auto* action = new QAction(t(polish, english), this);
    QString name = QString::fromUtf8(english);
    name.remove(QLatin1Char('&'));
    name.remove(QLatin1String("..."));
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setShortcut(key);
    // The closure is moved into the connection and lives as long as the action. It must therefore
    // capture only things that live as long as the window, or copies, and no locals by reference.
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    if (menu)
        menu->addAction(action);
    if (bar) {
        // The actions have no icons, so the short text stands on the button. Without one, the
        // caption is used with its ampersand removed.
        action->setIconText(barText.isEmpty() ? action->text().remove(QLatin1Char('&')) : barText);
        action->setToolTip(action->text().remove(QLatin1Char('&')));
        bar->addAction(action);
    }
    m_commands.insert(name, action);
    return action;
}

// Applies only the properties set in f and leaves the rest of the formatting as it is. Without a
// selection the word at the caret is changed, through a copy of the cursor, so the user sees no
// selection appear. The last line gives the same format to what is typed next.
void TFormEdytorHTML::mergeFormat(const QTextCharFormat& f)
{
    QTextCursor c = RichViewEdit1->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(f);
    RichViewEdit1->mergeCurrentCharFormat(f);
}

void TFormEdytorHTML::buildCommands()
{
    // File (no New, Open, Save or Save As: the document has one path, and
    // Ctrl+N, Ctrl+O and Ctrl+S do nothing).
    buildFileCommands();
    // The order of these calls is the order of the menus in the menu bar, and also that of the
    // buttons on toolbars shared by several groups, such as the main one.
    buildEditCommands();
    buildFontCommands();
    buildParagraphCommands();
    buildFormatCommands();
    buildInsertCommands();
    buildTableCommands();

    // New, Open, Save and Save As are not offered: their keys do nothing.
    for (const QKeySequence& key :
         {QKeySequence(QKeySequence::New), QKeySequence(QKeySequence::Open), QKeySequence(QKeySequence::Save)}) {
        // An action with a shortcut but no handler, added to the window rather than to a menu,
        // takes the key and does nothing with it.
        auto* none = new QAction(this);
        none->setShortcut(key);
        addAction(none);
    }
}

void TFormEdytorHTML::buildFileCommands()
{
    QMenu* file = MainMenu->addMenu(t("&Plik", "&File"));
    command(file, "&Eksportuj...", "&Export...", {}, [this] { exportDocument(); });
    command(file, "Ustawienia &strony...", "Page Set&up...", {}, [this] { pageSetup(); });
    command(
        file, "Podgląd &wydruku...", "P&rint Preview...", {}, [this] { PrintPreview1Click(); }, ToolBarMain,
        t("Podgląd", "Preview"));
    command(
        file, "&Drukuj...", "&Print...", QKeySequence::Print, [this] { printDocument(); }, ToolBarMain,
        t("Drukuj", "Print"));
    file->addSeparator();
    // Goes through reject, so leaving by the menu asks about unsaved changes just as the close
    // button does.
    command(file, "&Zakończ", "E&xit", {}, [this] { reject(); });
    ToolBarMain->addSeparator();
}

void TFormEdytorHTML::buildEditCommands()
{
    RichViewEdit* e = RichViewEdit1;
    // Fetches the cursor when a command runs. A cursor taken now, while the menus are built, would
    // not follow the user's caret and selection.
    auto cursor = [e] { return e->textCursor(); };
    QMenu* edit = MainMenu->addMenu(t("&Edycja", "&Edit"));
    command(
        edit, "&Cofnij", "&Undo", QKeySequence::Undo, [e] { e->undo(); }, ToolBarMain, QStringLiteral("↶"));
    command(
        edit, "&Ponów", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), [e] { e->redo(); }, ToolBarMain,
        QStringLiteral("↷"));
    edit->addSeparator();
    command(
        edit, "&Wytnij", "Cu&t", QKeySequence::Cut, [e] { e->cut(); }, ToolBarMain, QStringLiteral("✂"));
    command(
        edit, "&Kopiuj", "&Copy", QKeySequence::Copy, [e] { e->copy(); }, ToolBarMain, QStringLiteral("⎘"));
    command(
        edit, "&Wklej", "&Paste", QKeySequence::Paste, [e] { e->paste(); }, ToolBarMain, QStringLiteral("📋"));
    // Inserts only the text of the clipboard, without the formatting or pictures that a normal
    // paste would bring. The clipboard data is tested for null before it is read.
    command(edit, "Wklej &specjalnie (tekst)", "Paste &Special (text)", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
            [e] {
                if (const QMimeData* m = QApplication::clipboard()->mimeData(); m && m->hasText())
                    e->insertPlainText(m->text());
            });
    edit->addSeparator();
    command(
        edit, "&Znajdź...", "&Find...", QKeySequence::Find, [this] { findText(false); }, ToolBarMain,
        QStringLiteral("🔍"));
    command(edit, "Znajdź &następny", "Find &Next", QKeySequence(Qt::Key_F3), [this] { findText(true); });
    command(
        edit, "Za&mień...", "R&eplace...", QKeySequence(Qt::CTRL | Qt::Key_H), [this] { replaceText(); }, ToolBarMain,
        QStringLiteral("⇄"));
    QMenu* caseMenu = edit->addMenu(t("Wielkość &liter", "C&haracter Case"));
    // The selection is replaced in one insertion, so the new text gets a single character format.
    // selectedText marks paragraph ends with a separator character, which insertText turns into
    // paragraphs again. Without a selection nothing happens.
    command(caseMenu, "WIELKIE LITERY", "UPPER CASE", {}, [cursor] {
        QTextCursor c = cursor();
        if (c.hasSelection())
            c.insertText(c.selectedText().toUpper());
    });
    command(caseMenu, "małe litery", "lower case", {}, [cursor] {
        QTextCursor c = cursor();
        if (c.hasSelection())
            c.insertText(c.selectedText().toLower());
    });
    edit->addSeparator();
    command(edit, "Wstaw podział &strony", "Insert Page &Break", QKeySequence(Qt::CTRL | Qt::Key_Return), [cursor] {
        QTextCursor c = cursor();
        // The format is read before the split, so the new paragraph keeps alignment and indents.
        // insertBlock leaves the cursor in the new paragraph, and the break goes before that one:
        // text behind the caret moves to the next page, text before it stays.
        QTextBlockFormat f = c.blockFormat();
        c.insertBlock();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.setBlockFormat(f);
    });
    // The break is a property of the paragraph that follows it, so the caret must stand in the
    // first paragraph of the new page for this to have an effect.
    command(edit, "&Usuń podział strony", "Remove Page Brea&k", {}, [cursor] {
        QTextCursor c = cursor();
        QTextBlockFormat f = c.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        c.setBlockFormat(f);
    });
    edit->addSeparator();
    command(edit, "Zaznacz &wszystko", "Select &All", QKeySequence::SelectAll, [e] { e->selectAll(); });
}

// The font dialogs, styles, sizes and colours.
void TFormEdytorHTML::buildFontCommands()
{
    RichViewEdit* e = RichViewEdit1;
    auto charFormat = [e] { return e->currentCharFormat(); };
    QMenu* font = MainMenu->addMenu(t("&Czcionka", "&Font"));
    // Serves both font entries. The chosen font is set as a whole, so a selection with mixed
    // fonts, sizes or styles comes out uniform. Cancel changes nothing.
    auto fontDialog = [this, charFormat] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, charFormat().font(), this);
        if (ok) {
            QTextCharFormat f;
            f.setFont(chosen);
            mergeFormat(f);
        }
    };
    command(font, "&Czcionka... (Standardowa)", "&Font... (Standard)", {}, fontDialog);
    command(font, "&Czcionka... (Zaawansowana)", "&Font... (Advanced)", {}, fontDialog);
    // Only the shown text changes. The lookup name stays "Font (Standard)" or "Font (Advanced)",
    // so Akcja finds both entries after this as well.
    if (!m_polish) {
        // Both read "&Font..." as the component's English texts do.
        Akcja(QStringLiteral("Font (Standard)"))->setText(QStringLiteral("&Font..."));
        Akcja(QStringLiteral("Font (Advanced)"))->setText(QStringLiteral("&Font..."));
    }
    QMenu* style = font->addMenu(t("&Styl", "St&yle"));
    // Wraps a setter into a command: it reads the format at the caret when run, lets the setter
    // write the opposite of one property into an empty format, and merges that. The other
    // properties of the selection are thus untouched, and a mixed selection ends in one state.
    auto toggle = [this, charFormat](std::function<void(QTextCharFormat&, const QTextCharFormat&)> set) {
        return [this, charFormat, set] {
            QTextCharFormat f;
            set(f, charFormat());
            mergeFormat(f);
        };
    };
    command(style, "&Pogrubienie", "&Bold", QKeySequence::Bold,
            toggle([](QTextCharFormat& f, const QTextCharFormat& now) {
                // Any weight above normal counts as bold, so a demi-bold text is switched to
                // normal and not to bold.
                f.setFontWeight(now.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
            }),
            ToolBarFormatting, QStringLiteral("B"));
    command(style, "&Kursywa", "&Italic", QKeySequence::Italic,
            toggle([](QTextCharFormat& f, const QTextCharFormat& now) { f.setFontItalic(!now.fontItalic()); }),
            ToolBarFormatting, QStringLiteral("I"));
    command(style, "Po&dkreślenie", "&Underline", QKeySequence::Underline,
            toggle([](QTextCharFormat& f, const QTextCharFormat& now) { f.setFontUnderline(!now.fontUnderline()); }),
            ToolBarFormatting, QStringLiteral("U"));
    command(style, "P&rzekreślenie", "&Strikeout", {},
            toggle([](QTextCharFormat& f, const QTextCharFormat& now) { f.setFontStrikeOut(!now.fontStrikeOut()); }),
            ToolBarFormatting, QStringLiteral("S"));
    command(style, "&Wielkie litery", "&All Capitals", {}, toggle([](QTextCharFormat& f, const QTextCharFormat& now) {
                f.setFontCapitalization(now.fontCapitalization() == QFont::AllUppercase ? QFont::MixedCase
                                                                                        : QFont::AllUppercase);
            }));
    command(style, "&Nadkreślenie", "&Overline", {},
            toggle([](QTextCharFormat& f, const QTextCharFormat& now) { f.setFontOverline(!now.fontOverline()); }),
            ToolBarFormatting, QStringLiteral("O̅"));
    QMenu* size = font->addMenu(t("&Rozmiar", "Si&ze"));
    // Builds the four size commands: with step set, by is added in points, otherwise it is a
    // factor. The two factors undo each other: 10 * 1.25 = 12.5 and 12.5 * 0.8 = 10.
    auto grow = [this, charFormat](double by, bool step) {
        return [this, charFormat, by, step] {
            // A format without a size of its own reports 0, and multiplying that would lead
            // nowhere; 10 is the size of the editor's normal font.
            const double now = charFormat().fontPointSize() > 0 ? charFormat().fontPointSize() : 10;
            QTextCharFormat f;
            // Keeps repeated shrinking from reaching zero or less: from 1 point, one step down
            // would give 0 and is held at 1.
            f.setFontPointSize(std::clamp(step ? now + by : now * by, 1.0, 1638.0));
            mergeFormat(f);
        };
    };
    command(size, "&Zmniejsz", "&Shrink", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), grow(0.8, false));
    command(size, "Z&większ", "&Grow", QKeySequence(Qt::CTRL | Qt::Key_BracketRight), grow(1.25, false));
    command(size, "Zmniejsz o &1 punkt", "Shrink &1 Point", {}, grow(-1, true), ToolBarFormatting,
            QStringLiteral("A-"));
    command(size, "Zwiększ o 1 &punkt", "Grow 1 &Point", {}, grow(1, true), ToolBarFormatting, QStringLiteral("A+"));
    font->addSeparator();
    // The number selects the target in chooseColour: 0 is the text, 1 its background, 2 the
    // paragraph, 3 the document and 4 the table cell.
    command(
        font, "&Kolor tekstu...", "Text &Color...", {}, [this] { chooseColour(0); }, ToolBarFormatting,
        QStringLiteral("A▆"));
    command(
        font, "Kolor &tła tekstu...", "Text Bac&kground Color...", {}, [this] { chooseColour(1); }, ToolBarFormatting,
        QStringLiteral("▒"));
    ToolBarFormatting->addSeparator();
}

// Alignment, lists, wrapping, indents, line spacing and background.
void TFormEdytorHTML::buildParagraphCommands()
{
    RichViewEdit* e = RichViewEdit1;
    auto cursor = [e] { return e->textCursor(); };
    QMenu* para = MainMenu->addMenu(t("&Akapit", "&Paragraph"));
    command(para, "&Akapit...", "&Paragraph...", {}, [this] { paragraphDialog(); });
    // The format holds nothing but the alignment and is merged, so all selected paragraphs are
    // aligned while their indents and spacing stay.
    auto align = [cursor](Qt::Alignment a) {
        return [cursor, a] {
            QTextCursor c = cursor();
            QTextBlockFormat f;
            f.setAlignment(a);
            c.mergeBlockFormat(f);
        };
    };
    command(para, "Wyrównaj do &lewej", "Align &Left", QKeySequence(Qt::CTRL | Qt::Key_L), align(Qt::AlignLeft),
            ToolBarFormatting, QStringLiteral("⯇"));
    command(para, "Wy&środkuj", "Align &Center", QKeySequence(Qt::CTRL | Qt::Key_E), align(Qt::AlignHCenter),
            ToolBarFormatting, QStringLiteral("≡"));
    command(para, "Wyrównaj do &prawej", "Align &Right", QKeySequence(Qt::CTRL | Qt::Key_R), align(Qt::AlignRight),
            ToolBarFormatting, QStringLiteral("⯈"));
    command(para, "&Justuj", "&Justify", QKeySequence(Qt::CTRL | Qt::Key_J), align(Qt::AlignJustify), ToolBarFormatting,
            QStringLiteral("☰"));
    para->addSeparator();
    auto list = [cursor](QTextListFormat::Style s) {
        return [cursor, s] {
            QTextCursor c = cursor();
            if (QTextList* l = c.currentList(); l && l->format().style() == s) {
                QTextBlockFormat bf = c.blockFormat();
                l->remove(c.block());
                bf.setIndent(0);
                c.setBlockFormat(bf);
                return;
            }
            // Reached when the paragraph is in no list or in one of another style. A new list is
            // made at the cursor, so bullets can be switched to numbers without leaving the list
            // first.
            QTextListFormat f;
            f.setStyle(s);
            c.createList(f);
        };
    };
    command(para, "&Punktory", "&Bullets", {}, list(QTextListFormat::ListDisc), ToolBarFormatting, QStringLiteral("•"));
    command(para, "&Numerowanie", "&Numbering", {}, list(QTextListFormat::ListDecimal), ToolBarFormatting,
            QStringLiteral("1."));
    command(para, "Numerowanie &literami", "&Lettered Numbering", {}, list(QTextListFormat::ListLowerAlpha));
    command(para, "Numerowanie &rzymskie", "&Roman Numbering", {}, list(QTextListFormat::ListUpperRoman));
    // Flips the setting found at the cursor: lines that must not break become breakable and the
    // other way round.
    command(para, "Z&awijanie wierszy", "&Word Wrap", {}, [cursor] {
        QTextCursor c = cursor();
        QTextBlockFormat f = c.blockFormat();
        f.setNonBreakableLines(!f.nonBreakableLines());
        c.setBlockFormat(f);
    });
    auto indent = [cursor](int by) {
        return [cursor, by] {
            QTextCursor c = cursor();
            QTextBlockFormat f = c.blockFormat();
            // The indent counts in whole steps and stops at 0, so decreasing an unindented
            // paragraph leaves it where it is.
            f.setIndent(std::max(0, f.indent() + by));
            c.setBlockFormat(f);
        };
    };
    command(para, "&Zmniejsz wcięcie", "&Decrease Indent", {}, indent(-1), ToolBarFormatting, QStringLiteral("⇤"));
    command(para, "Z&większ wcięcie", "&Increase Indent", {}, indent(1), ToolBarFormatting, QStringLiteral("⇥"));
    QMenu* spacing = para->addMenu(t("&Interlinia", "Line &Spacing"));
    // The caption is a number and serves both languages. It is a local array, which is enough
    // because command turns it into strings before it returns. The closure copies percent, so each
    // entry keeps its own value.
    for (int percent : {100, 150, 200}) {
        const QByteArray caption = QByteArray::number(percent) + " %";
        command(spacing, caption.constData(), caption.constData(), {}, [cursor, percent] {
            QTextCursor c = cursor();
            QTextBlockFormat f;
            f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
            c.mergeBlockFormat(f);
        });
    }
    command(
        para, "Kolor &tła akapitu...", "Paragraph Bac&kground Color...", {}, [this] { chooseColour(2); },
        ToolBarFormatting, QStringLiteral("¶▒"));
}

// The document's background, the cell fill and the object properties.
void TFormEdytorHTML::buildFormatCommands()
{
    QMenu* format = MainMenu->addMenu(t("&Format", "F&ormat"));
    command(format, "&Kolor tła dokumentu...", "&Background Color...", {}, [this] { chooseColour(3); });
    // A chooser handed in by the caller takes the place of the file dialog. An empty path means
    // that the user cancelled, and passes without a message; an error is shown only for a file
    // that was chosen and could not be used.
    command(format, "&Obrazek tła...", "Background &Picture...", {}, [this] {
        const QString plik = m_uslugi.chooseBackgroundPicture
                                 ? m_uslugi.chooseBackgroundPicture(this)
                                 : QFileDialog::getOpenFileName(this, t("Obrazek tła", "Background Picture"), QString(),
                                                                QStringLiteral("*.jpg *.jpeg *.png *.gif *.bmp"));
        if (!plik.isEmpty() && !UstawObrazekTla(plik))
            orma::showError(tr("Nie można odczytać obrazka %1").arg(QDir::toNativeSeparators(plik)));
    });
    command(format, "&Usuń obrazek tła", "&Remove Background Picture", {}, [this] { UsunObrazekTla(); });
    command(format, "Kolor &wypełnienia komórki...", "&Fill Color...", {}, [this] { chooseColour(4); });
    command(format, "&Właściwości obiektu...", "&Object Properties...", {}, [this] { pictureProperties(); });
}

void TFormEdytorHTML::buildInsertCommands()
{
    RichViewEdit* e = RichViewEdit1;
    auto cursor = [e] { return e->textCursor(); };
    QMenu* insert = MainMenu->addMenu(t("&Wstaw", "&Insert"));
    command(insert, "&Plik...", "&File...", {}, [this] { insertFile(); });
    // Kept in a member because the constructor hides this command when the document is not to have
    // pictures.
    actInsertPicture = command(
        insert, "&Obrazek...", "&Picture...", {},
        [this] {
            const QString path = QFileDialog::getOpenFileName(this, t("Wstaw obrazek", "Insert Picture"), QString(),
                                                              QStringLiteral("*.jpg *.jpeg *.png *.gif *.bmp"));
            if (path.isEmpty())
                return;
            QFile f(path);
            // A file that can't be opened and one that is no picture lead to the same message. The
            // file is read only after it was opened.
            if (!f.open(QIODevice::ReadOnly) || !RichViewEdit1->InsertPicture(f.readAll()))
                orma::showError(tr("Nie można odczytać obrazka %1").arg(QDir::toNativeSeparators(path)));
        },
        ToolBarMain, QStringLiteral("🖼"));
    command(insert, "&Linia pozioma", "&Horizontal Line", {}, [cursor] {
        QTextCursor c = cursor();
        c.insertHtml(QStringLiteral("<hr />"));
    });
    command(
        insert, "&Hiperłącze...", "&Hyperlink...", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { insertHyperlink(); },
        ToolBarMain, QStringLiteral("🔗"));
    command(insert, "&Symbol...", "&Symbol...", {}, [this] { insertSymbol(); });
}

// Inserting, deleting, selecting, aligning, bordering, splitting and merging
// cells, and the table's own properties.
void TFormEdytorHTML::buildTableCommands()
{
    RichViewEdit* e = RichViewEdit1;
    auto cursor = [e] { return e->textCursor(); };
    QMenu* table = MainMenu->addMenu(t("&Tabela", "&Table"));
    command(
        table, "&Wstaw tabelę...", "&Insert Table...", {}, [this] { insertTable(); }, ToolBarMain, QStringLiteral("▦"));
    // Wraps a table command so that it does nothing when the caret is outside a table. The table,
    // the cell and the cursor are looked up at the time of the call. The cursor is a copy, so a
    // command that selects something must hand it back with setTextCursor.
    auto withTable = [cursor](std::function<void(QTextTable*, const QTextTableCell&, QTextCursor&)> run) {
        return [cursor, run] {
            QTextCursor c = cursor();
            if (QTextTable* t = c.currentTable())
                run(t, t->cellAt(c), c);
        };
    };
    table->addSeparator();
    command(
        table, "Wstaw kolumnę z &lewej", "Insert Column &Left", {},
        withTable([](QTextTable* t, const QTextTableCell& cell, QTextCursor&) { t->insertColumns(cell.column(), 1); }),
        ToolBarTable, QStringLiteral("|◂"));
    command(table, "Wstaw kolumnę z &prawej", "Insert Column &Right", {},
            withTable([](QTextTable* t, const QTextTableCell& cell, QTextCursor&) {
                // The span is added so that the column lands behind a merged cell and not inside
                // it: a cell in column 1 that spans 2 gives position 3.
                t->insertColumns(cell.column() + cell.columnSpan(), 1);
            }),
            ToolBarTable, QStringLiteral("▸|"));
    command(table, "Wstaw wiersz &powyżej", "Insert Row &Above", {},
            withTable([](QTextTable* t, const QTextTableCell& cell, QTextCursor&) { t->insertRows(cell.row(), 1); }),
            ToolBarTable, QStringLiteral("▴—"));
    command(table, "Wstaw wiersz poniż&ej", "Insert Row &Below", {},
            withTable([](QTextTable* t, const QTextTableCell& cell, QTextCursor&) {
                // The same for rows: a cell in row 2 that spans 3 puts the new row at 5.
                t->insertRows(cell.row() + cell.rowSpan(), 1);
            }),
            ToolBarTable, QStringLiteral("—▾"));
    table->addSeparator();
    command(table, "Usuń &wiersze", "Delete &Rows", {},
            withTable([](QTextTable* t, const QTextTableCell& cell, QTextCursor& c) {
                // Without a selection of several cells, the rows covered by the current cell are
                // deleted, more than one if it is merged. With such a selection its row range is
                // used instead; the column values are asked for only because the call returns them
                // too.
                int r0 = cell.row(), n = cell.rowSpan(), cc0, nc;
                if (c.hasComplexSelection())
                    c.selectedTableCells(&r0, &n, &cc0, &nc);
                t->removeRows(r0, n);
            }),
            ToolBarTable, QStringLiteral("✕—"));
    command(table, "Usuń &kolumny", "Delete &Columns", {},
            withTable([](QTextTable* t, const QTextTableCell& cell, QTextCursor& c) {
                // The mirror of the row command: here the column range counts and the row values
                // are ignored.
                int r0, n, c0 = cell.column(), nc = cell.columnSpan();
                if (c.hasComplexSelection())
                    c.selectedTableCells(&r0, &n, &c0, &nc);
                t->removeColumns(c0, nc);
            }),
            ToolBarTable, QStringLiteral("✕|"));
    // Qt has no call to delete a table; removing all its rows takes the table itself out of the
    // document.
    command(table, "Usuń &tabelę", "&Delete Table", {},
            withTable([](QTextTable* t, const QTextTableCell&, QTextCursor&) { t->removeRows(0, t->rows()); }),
            ToolBarTable, QStringLiteral("✕▦"));
    QMenu* select = table->addMenu(t("&Zaznacz", "&Select"));
    command(select, "&Tabelę", "&Table", {}, withTable([e](QTextTable* t, const QTextTableCell&, QTextCursor& c) {
                // One position before the first cell and one behind the last, so the selection
                // encloses the table itself. Within these bounds it would cover only cells, and
                // deleting would empty them but leave the table.
                c.setPosition(t->firstPosition() - 1);
                c.setPosition(t->lastPosition() + 1, QTextCursor::KeepAnchor);
                e->setTextCursor(c);
            }));
    command(select, "&Kolumny", "&Columns", {},
            withTable([e](QTextTable* t, const QTextTableCell& cell, QTextCursor& c) {
                // The anchor goes into the top cell of the column and the position into the bottom
                // one. Qt treats a selection between two cells as a block of cells, here one
                // column wide.
                c.setPosition(t->cellAt(0, cell.column()).firstCursorPosition().position());
                c.setPosition(t->cellAt(t->rows() - 1, cell.column()).lastCursorPosition().position(),
                              QTextCursor::KeepAnchor);
                e->setTextCursor(c);
            }));
    command(select, "&Wiersze", "&Rows", {}, withTable([e](QTextTable* t, const QTextTableCell& cell, QTextCursor& c) {
                // The same method along the row, from its first cell to its last.
                c.setPosition(t->cellAt(cell.row(), 0).firstCursorPosition().position());
                c.setPosition(t->cellAt(cell.row(), t->columns() - 1).lastCursorPosition().position(),
                              QTextCursor::KeepAnchor);
                e->setTextCursor(c);
            }));
    command(select, "K&omórkę", "C&ell", {}, withTable([e](QTextTable*, const QTextTableCell& cell, QTextCursor& c) {
                c.setPosition(cell.firstCursorPosition().position());
                c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                e->setTextCursor(c);
            }));
    QMenu* alignCell = table->addMenu(t("&Wyrównaj zawartość komórki", "Align Cell &Contents"));
    // Changes the alignment in a copy of the cell's format, so colours and borders stay. The cell
    // arrives as const and setFormat is not, hence the temporary copy; it refers to the same cell
    // of the table.
    auto valign = [withTable](QTextCharFormat::VerticalAlignment a) {
        return withTable([a](QTextTable*, const QTextTableCell& cell, QTextCursor&) {
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            f.setVerticalAlignment(a);
            QTextTableCell(cell).setFormat(f);
        });
    };
    command(alignCell, "Do &góry", "&Top", {}, valign(QTextCharFormat::AlignTop));
    command(alignCell, "Do ś&rodka", "&Middle", {}, valign(QTextCharFormat::AlignMiddle));
    command(alignCell, "Do &dołu", "&Bottom", {}, valign(QTextCharFormat::AlignBottom));
    command(alignCell, "D&omyślnie", "&Default", {}, valign(QTextCharFormat::AlignNormal));
    // The numbers passed to cellBorders are bits for the sides: 1 left, 2 right, 4 top, 8 bottom.
    // All four add up to 15, and 0 stands for removing the borders.
    QMenu* borders = table->addMenu(t("Krawędzie &komórek", "Cell &Borders"));
    command(
        borders, "&Lewa", "&Left Border", {}, [this] { cellBorders(1); }, ToolBarCellBorders, QStringLiteral("▏"));
    command(
        borders, "&Prawa", "&Right Border", {}, [this] { cellBorders(2); }, ToolBarCellBorders, QStringLiteral("▕"));
    command(
        borders, "&Górna", "&Top Border", {}, [this] { cellBorders(4); }, ToolBarCellBorders, QStringLiteral("▔"));
    command(
        borders, "&Dolna", "&Bottom Border", {}, [this] { cellBorders(8); }, ToolBarCellBorders, QStringLiteral("▁"));
    command(
        borders, "&Wszystkie", "&All Borders", {}, [this] { cellBorders(15); }, ToolBarCellBorders,
        QStringLiteral("▢"));
    command(
        borders, "&Brak", "&No Borders", {}, [this] { cellBorders(0); }, ToolBarCellBorders, QStringLiteral("⬚"));
    table->addSeparator();
    command(table, "&Podziel komórki", "S&plit Cells", {},
            withTable([](QTextTable* t, const QTextTableCell& cell, QTextCursor&) {
                // Takes a merged cell back to one row and one column; the positions it covered
                // become cells of their own again. A cell that was not merged has nothing to
                // split.
                t->splitCell(cell.row(), cell.column(), 1, 1);
            }),
            ToolBarTable, QStringLiteral("⊟"));
    // Works on the selection held by the cursor; with the caret in a single cell there is nothing
    // to merge.
    command(table, "&Scal komórki", "&Merge Cells", {},
            withTable([](QTextTable* t, const QTextTableCell&, QTextCursor& c) { t->mergeCells(c); }), ToolBarTable,
            QStringLiteral("⊞"));
    table->addSeparator();
    command(table, "Pokaż &linie siatki", "Show &Grid Lines", {},
            withTable([](QTextTable* t, const QTextTableCell&, QTextCursor&) {
                QTextTableFormat f = t->format();
                // A switch between no border and width 1. An earlier width is not remembered: 3
                // goes to 0 and then to 1.
                f.setBorder(f.border() > 0 ? 0 : 1);
                f.setBorderBrush(QColor(Qt::gray));
                t->setFormat(f);
            }));
    command(table, "&Właściwości tabeli...", "Table &Properties...", {}, [this] { tableProperties(); });
}

// Asks for a colour and applies it to the target given by which, as numbered in the menus. The
// cursor is taken before the dialog opens, so the colour goes to the text selected at that time
// for the paragraph and the cell.
void TFormEdytorHTML::chooseColour(int which)
{
    QTextCursor c = RichViewEdit1->textCursor();
    // The dialog starts from black for text and from white for backgrounds, not from the colour in
    // use.
    QColor start = Qt::black;
    if (which == 1 || which == 2 || which == 3 || which == 4)
        start = Qt::white;
    QColorDialog dialog(start, this);
    if (orma::execModal(dialog) != QDialog::Accepted)
        return;
    const QColor colour = dialog.selectedColor();
    switch (which) {
    case 0: {
        QTextCharFormat f;
        f.setForeground(colour);
        mergeFormat(f);
        break;
    }
    case 1: {
        QTextCharFormat f;
        f.setBackground(colour);
        mergeFormat(f);
        break;
    }
    case 2: {
        QTextBlockFormat f;
        f.setBackground(colour);
        c.mergeBlockFormat(f);
        break;
    }
    case 3: {
        // The page settings are read whole, changed in one field and written back, so margins and
        // background picture survive. The modified flag and the save button are then set
        // explicitly instead of waiting for a change signal from the text.
        RichTextPage page = RichTextPageOf(*document());
        page.background = colour;
        SetRichTextPage(*document(), page);
        document()->setModified(true);
        RichViewEdit1Change();
        break;
    }
    case 4:
        // Only the cell with the caret is filled; outside a table the chosen colour is dropped.
        if (QTextTable* t = c.currentTable()) {
            QTextTableCell cell = t->cellAt(c);
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            f.setBackground(colour);
            cell.setFormat(f);
        }
        break;
    }
}

// Makes a picture file the background of the document. The image is decoded only to check that it
// can be read; what is stored are the bytes of the file as they are. On false the former
// background is still in place.
bool TFormEdytorHTML::UstawObrazekTla(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QImage obraz;
    if (!obraz.loadFromData(bytes))
        return false;
    RichTextPage page = RichTextPageOf(*document());
    page.backgroundPicture = bytes;
    SetRichTextPage(*document(), page);
    document()->setModified(true);
    RichViewEdit1Change();
    return true;
}

void TFormEdytorHTML::UsunObrazekTla()
{
    RichTextPage page = RichTextPageOf(*document());
    // With no picture set there is nothing to remove, and returning here keeps the document from
    // being marked as changed.
    if (page.backgroundPicture.isEmpty())
        return;
    page.backgroundPicture.clear();
    SetRichTextPage(*document(), page);
    document()->setModified(true);
    RichViewEdit1Change();
}

// Adds the given sides to the borders a cell already has: a call with 1 and then one with 2 leaves
// both left and right. Only 0 takes borders away, all four at once. Outside a table nothing
// happens.
void TFormEdytorHTML::cellBorders(int sides)
{
    QTextCursor c = RichViewEdit1->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return;
    int r0, nr, c0, nc;
    // A selection over several cells gives the range to work on; otherwise it is the one cell with
    // the caret.
    if (c.hasComplexSelection()) {
        c.selectedTableCells(&r0, &nr, &c0, &nc);
    } else {
        const QTextTableCell cell = t->cellAt(c);
        r0 = cell.row(), c0 = cell.column(), nr = 1, nc = 1;
    }
    for (int r = r0; r < r0 + nr; ++r)
        for (int col = c0; col < c0 + nc; ++col) {
            // Where cells are merged, several positions return the same cell. It then gets the
            // same format more than once, which changes nothing.
            QTextTableCell cell = t->cellAt(r, col);
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            const double w = 1;
            if (sides == 0) {
                f.setBorder(0);
            } else {
                if (sides & 1)
                    f.setLeftBorder(w);
                if (sides & 2)
                    f.setRightBorder(w);
                if (sides & 4)
                    f.setTopBorder(w);
                if (sides & 8)
                    f.setBottomBorder(w);
                // Colour and solid style are set for all four sides, whatever was asked for. A
                // side without a width still draws nothing, so only the widths set above decide
                // which lines appear.
                f.setBorderBrush(QColor(Qt::black));
                f.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                f.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                f.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                f.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            }
            cell.setFormat(f);
        }
}

// Serves both Find and Find Next. Find Next reuses the last text and asks only if there is none
// yet. Cancel or an empty answer keeps the former text.
void TFormEdytorHTML::findText(bool again)
{
    if (!again || m_findText.isEmpty()) {
        QString text = m_findText;
        if (!orma::askText(t("Znajdź", "Find"), t("Szukany tekst:", "Find what:"), text) || text.isEmpty())
            return;
        m_findText = text;
    }
    // Searches from the caret to the end, ignoring case, and then once more from the start, so a
    // match above the caret is found too. If the second search fails, the text does not occur at
    // all, and the caret is left at the start.
    if (!RichViewEdit1->find(m_findText)) {
        RichViewEdit1->moveCursor(QTextCursor::Start);
        if (!RichViewEdit1->find(m_findText))
            orma::showMessage(t("Nie znaleziono: %1", "Not found: %1").arg(m_findText));
    }
}

// Replaces every match in the whole document, wherever the caret stands, and tells the count.
void TFormEdytorHTML::replaceText()
{
    FieldsDialog dialog(this, t("Zamień", "Replace"));
    auto* what = dialog.add(t("Szukany tekst:", "Find what:"), new QLineEdit(m_findText, &dialog));
    auto* with = dialog.add(t("Zamień na:", "Replace with:"), new QLineEdit(m_replaceText, &dialog));
    // An empty search text ends the command like Cancel does, before the remembered texts are
    // overwritten.
    if (orma::execModal(dialog) != QDialog::Accepted || what->text().isEmpty())
        return;
    m_findText = what->text();
    m_replaceText = with->text();
    QTextCursor c(document());
    // The edit block belongs to the document, not to this cursor, so it also gathers the changes
    // made through the found cursors. One undo takes all replacements back.
    c.beginEditBlock();
    int count = 0;
    // After insertText the cursor stands behind the new text, and the next search starts there.
    // Replacing "a" with "aa" therefore ends, since the inserted letters are not searched again.
    for (QTextCursor found = document()->find(m_findText, 0); !found.isNull();
         found = document()->find(m_findText, found)) {
        found.insertText(m_replaceText);
        ++count;
    }
    c.endEditBlock();
    orma::showMessage(t("Zamieniono: %1", "Replaced: %1").arg(count));
}

// Shows the settings of the paragraph with the caret and writes the whole format back. With
// several paragraphs selected, they all receive the settings shown in the dialog.
void TFormEdytorHTML::paragraphDialog()
{
    QTextCursor c = RichViewEdit1->textCursor();
    QTextBlockFormat f = c.blockFormat();
    FieldsDialog dialog(this, t("Akapit", "Paragraph"));
    auto* alignment = dialog.add(t("Wyrównanie:", "Alignment:"), new QComboBox(&dialog));
    alignment->addItems(
        {t("Do lewej", "Left"), t("Do środka", "Center"), t("Do prawej", "Right"), t("Wyjustowany", "Justify")});
    const Qt::Alignment now = f.alignment();
    // The index has to match the order of the captions above and of the aligns table below. A
    // paragraph without one of the three tested flags is shown as left-aligned.
    alignment->setCurrentIndex(now.testFlag(Qt::AlignHCenter)   ? 1
                               : now.testFlag(Qt::AlignRight)   ? 2
                               : now.testFlag(Qt::AlignJustify) ? 3
                                                                : 0);
    auto* left = dialog.decimal(t("Wcięcie z lewej (pt):", "Left indent (pt):"), f.leftMargin(), 1000);
    auto* right = dialog.decimal(t("Wcięcie z prawej (pt):", "Right indent (pt):"), f.rightMargin(), 1000);
    auto* first = dialog.decimal(t("Pierwszy wiersz (pt):", "First line (pt):"), f.textIndent(), 1000);
    auto* before = dialog.decimal(t("Odstęp przed (pt):", "Space before (pt):"), f.topMargin(), 1000);
    auto* after = dialog.decimal(t("Odstęp po (pt):", "Space after (pt):"), f.bottomMargin(), 1000);
    // Only a proportional line height is a percentage. Another kind, such as a fixed height, is
    // shown as 100 and becomes 100 % proportional on OK.
    auto* line =
        dialog.number(t("Interlinia (%):", "Line spacing (%):"),
                      f.lineHeightType() == QTextBlockFormat::ProportionalHeight ? int(f.lineHeight()) : 100, 50, 500);
    if (orma::execModal(dialog) != QDialog::Accepted)
        return;
    static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // The clamp keeps the index inside the table even if the box has no current entry and reports
    // -1.
    f.setAlignment(aligns[std::clamp(alignment->currentIndex(), 0, 3)]);
    f.setLeftMargin(left->value());
    f.setRightMargin(right->value());
    f.setTextIndent(first->value());
    f.setTopMargin(before->value());
    f.setBottomMargin(after->value());
    f.setLineHeight(line->value(), QTextBlockFormat::ProportionalHeight);
    c.setBlockFormat(f);
}

void TFormEdytorHTML::insertTable()
{
    FieldsDialog dialog(this, t("Wstaw tabelę", "Insert Table"));
    auto* columns = dialog.number(t("Liczba kolumn:", "Number of columns:"), 2, 1, 63);
    auto* rows = dialog.number(t("Liczba wierszy:", "Number of rows:"), 2, 1, 500);
    if (orma::execModal(dialog) != QDialog::Accepted)
        return;
    QTextTableFormat f;
    f.setBorder(1);
    f.setBorderBrush(QColor(Qt::black));
    // Collapsed borders let neighbouring cells share one line instead of drawing two side by side.
    f.setBorderCollapse(true);
    f.setCellPadding(3);
    f.setCellSpacing(0);
    // A width in percent follows the width of the page or window, unlike one in pixels.
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor c = RichViewEdit1->textCursor();
    // insertTable moves the cursor c into the new table, but c is only a copy of the caret, so it
    // has to be handed back to the control.
    c.insertTable(rows->value(), columns->value(), f);
    RichViewEdit1->setTextCursor(c); // typing goes on in the first cell
}

void TFormEdytorHTML::tableProperties()
{
    QTextTable* table = RichViewEdit1->textCursor().currentTable();
    if (!table)
        return;
    // A copy: the table changes only when setFormat is called at the end, so Cancel leaves it
    // alone. Working on the copy also preserves the properties the dialog does not show.
    QTextTableFormat f = table->format();
    FieldsDialog dialog(this, t("Właściwości tabeli", "Table Properties"));
    auto* border = dialog.decimal(t("Grubość krawędzi:", "Border width:"), f.border(), 20);
    auto* padding = dialog.decimal(t("Margines komórek:", "Cell padding:"), f.cellPadding(), 50);
    auto* spacing = dialog.decimal(t("Odstęp komórek:", "Cell spacing:"), f.cellSpacing(), 50);
    // A width that is not a percentage is shown as 100, and OK turns it into a percentage.
    auto* width =
        dialog.number(t("Szerokość (%):", "Width (%):"),
                      f.width().type() == QTextLength::PercentageLength ? int(f.width().rawValue()) : 100, 10, 100);
    if (orma::execModal(dialog) != QDialog::Accepted)
        return;
    f.setBorder(border->value());
    f.setCellPadding(padding->value());
    f.setCellSpacing(spacing->value());
    f.setWidth(QTextLength(QTextLength::PercentageLength, width->value()));
    table->setFormat(f);
}

void TFormEdytorHTML::pictureProperties()
{
    QTextCursor c = RichViewEdit1->textCursor();
    if (!c.hasSelection()) {
        // A picture takes up one character position, and charFormat describes the character before
        // the cursor position. Stretching the cursor one step to the right therefore tests for a
        // picture directly behind the caret.
        c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
        if (!c.charFormat().isImageFormat()) {
            c = RichViewEdit1->textCursor();
            c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
        }
    }
    // No picture was found, so the command ends without a dialog.
    if (!c.charFormat().isImageFormat())
        return;
    QTextImageFormat f = c.charFormat().toImageFormat();
    FieldsDialog dialog(this, t("Właściwości obrazka", "Picture Properties"));
    auto* width = dialog.number(t("Szerokość (piksele):", "Width (pixels):"), qRound(f.width()), 0, 10000);
    auto* height = dialog.number(t("Wysokość (piksele):", "Height (pixels):"), qRound(f.height()), 0, 10000);
    if (orma::execModal(dialog) != QDialog::Accepted)
        return;
    // Width and height are taken as typed; nothing here keeps their proportion. Only the format
    // changes, and the stored picture stays the same.
    f.setWidth(width->value());
    f.setHeight(height->value());
    c.setCharFormat(f);
}

// Sets, changes or removes a link. The question starts with the address at the caret, so an
// existing link can be corrected. Cancel leaves the text alone, while confirming an empty address
// removes the link.
void TFormEdytorHTML::insertHyperlink()
{
    QTextCursor c = RichViewEdit1->textCursor();
    QString target = c.charFormat().anchorHref();
    if (!orma::askText(t("Hiperłącze", "Hyperlink"), t("Adres:", "Target:"), target))
        return;
    target = target.trimmed();
    QTextCharFormat f;
    // Takes away the address together with the look of a link, the underline and the blue colour,
    // from the selected text.
    if (target.isEmpty()) {
        f.setAnchor(false);
        f.setAnchorHref(QString());
        f.setFontUnderline(false);
        f.setForeground(QColor(Qt::black));
        c.mergeCharFormat(f);
        return;
    }
    f.setAnchor(true);
    f.setAnchorHref(target);
    f.setFontUnderline(true);
    f.setForeground(QColor(Qt::blue));
    // Without a selection the address itself is inserted as the link text. The format for further
    // typing is then cleared of the link, as otherwise the following words would join it. With a
    // selection the text stays and only receives the link format.
    if (!c.hasSelection()) {
        c.insertText(target, f);
        QTextCharFormat plain = f;
        plain.setAnchor(false);
        plain.setAnchorHref(QString());
        plain.setFontUnderline(false);
        plain.clearForeground();
        RichViewEdit1->setCurrentCharFormat(plain);
    } else {
        c.mergeCharFormat(f);
    }
}

void TFormEdytorHTML::insertSymbol()
{
    TFormInsertSymbol picker(this);
    // The picker hands each symbol to this function, which inserts it at the caret while the
    // dialog is still open.
    picker.UstawWstawianie([this](const QString& s) { RichViewEdit1->insertPlainText(s); });
    orma::execModal(picker);
}

// Inserts the content of another file at the caret. Text files go in as plain text read as UTF-8;
// other files are read as rich text and go in as HTML, with their pictures copied over.
void TFormEdytorHTML::insertFile()
{
    const QString path = QFileDialog::getOpenFileName(this, t("Wstaw plik", "Insert File"), QString(),
                                                      QStringLiteral("*.rvf *.htm *.html *.txt"));
    if (path.isEmpty())
        return;
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            RichViewEdit1->insertPlainText(QString::fromUtf8(f.readAll()));
        return;
    }
    // Read into a document of its own, so a file that turns out unreadable leaves the edited
    // document untouched.
    QTextDocument other;
    const RichTextReadResult read = ReadRichTextDocument(path, other);
    if (!read.ok()) {
        orma::showError(
            tr("Plik %1 nie jest dokumentem, który program potrafi odczytać.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The other document's pictures come in under fresh names of this one.
    QString html = other.toHtml();
    // Maps each picture name of the other document to its new name in this one. Both documents may
    // use the same name for different pictures, so the old names can't be kept.
    QHash<QString, QString> fresh;
    for (QTextBlock b = other.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            const QString name = it.fragment().charFormat().toImageFormat().name();
            // A picture shown several times is copied only once; all its places share the new
            // name.
            if (fresh.contains(name))
                continue;
            const QVariant res = other.resource(QTextDocument::ImageResource, QUrl(name));
            // Only pictures held as raw bytes can be handed on. For others an empty name is noted,
            // and the loop below leaves their reference as it was.
            fresh.insert(name, res.userType() == QMetaType::QByteArray
                                   ? AddRichTextPicture(*document(), res.toByteArray())
                                   : QString());
        }
    static const QRegularExpression src(QStringLiteral("src=\"([^\"]*)\""));
    QString renamed;
    qsizetype last = 0;
    // Builds the new HTML from left to right instead of replacing names one after another, so a
    // new name that equals another old one is not replaced again. In src="p1" with p1 mapped to
    // p7, the first five characters are copied, p7 is added, and last becomes 7.
    for (auto it = src.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString to = fresh.value(m.captured(1));
        renamed += html.mid(last, m.capturedStart(1) - last) + (to.isEmpty() ? m.captured(1) : to);
        last = m.capturedEnd(1);
    }
    // Adds what follows the last picture reference; without any reference this is the whole text.
    html = renamed + html.mid(last);
    RichViewEdit1->textCursor().insertHtml(html);
}

// The format follows the suffix of the chosen file name, not the filter picked in the dialog. A
// name with another suffix or none is written as plain text.
void TFormEdytorHTML::exportDocument()
{
    const QString path = QFileDialog::getSaveFileName(
        this, t("Eksportuj", "Export"), QString(),
        QStringLiteral("PDF (*.pdf);;HTML (*.htm *.html);;OpenDocument (*.odt);;%1 (*.txt)").arg(t("Tekst", "Text")));
    if (path.isEmpty())
        return;
    const QString ext = QFileInfo(path).suffix().toLower();
    bool ok = false;
    QString error;
    if (ext == QLatin1String("pdf")) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const RichTextPage page = RichTextPageOf(*document());
        printer.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
        document()->print(&printer);
        // Printing reports no result, so a file that exists and is not empty counts as success.
        ok = QFileInfo(path).size() > 0;
    } else if (ext == QLatin1String("htm") || ext == QLatin1String("html")) {
        ok = WriteRichTextDocument(path, *document(), &error);
    } else if (ext == QLatin1String("odt")) {
        QTextDocumentWriter writer(path, "odf");
        ok = writer.write(document());
    } else {
        ok = WriteFileAtomically(path, document()->toPlainText().toUtf8(), &error);
    }
    // Only the HTML and text branches fill in error; for the others the message names just the
    // file.
    if (!ok)
        orma::showError(tr("Nie można zapisać pliku %1 %2").arg(QDir::toNativeSeparators(path), error));
}

// The printer object only carries the margins into the dialog and back. Of the settings made
// there, the margins alone are stored in the document, in millimetres.
void TFormEdytorHTML::pageSetup()
{
    QPrinter printer;
    RichTextPage page = RichTextPageOf(*document());
    printer.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
    QPageSetupDialog dialog(&printer, this);
    if (orma::execModal(dialog) != QDialog::Accepted)
        return;
    page.marginsMm = printer.pageLayout().margins(QPageLayout::Millimeter);
    SetRichTextPage(*document(), page);
    document()->setModified(true);
    RichViewEdit1Change();
}

void TFormEdytorHTML::printDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so the dialog and the printout start from the margins stored in
    // the document.
    printer.setPageMargins(RichTextPageOf(*document()).marginsMm, QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    if (orma::execModal(dialog) == QDialog::Accepted)
        document()->print(&printer);
}

// Saves the document and returns whether that worked. withSender is true for the save button and
// false when the window is closing; only then is the HTML copy written as well.
bool TFormEdytorHTML::ButtonZapiszClick(bool withSender)
{
    const QFileInfo info(SciezkaPliku);
    QDir().mkpath(info.absolutePath()); // a failure shows up as a failed write below
    QString error;
    // Must happen before the write below, which would otherwise replace the unreadable file. If it
    // can't be moved, nothing is written. After a move followed by a failed write the file is no
    // longer there, so the next attempt skips this step.
    if (m_foreignFile && info.isFile()) {
        // The file we could not read is kept under a free name.
        if (MoveFileAside(SciezkaPliku, &error).isEmpty()) {
            orma::showError(tr("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(SciezkaPliku), error));
            return false;
        }
    }
    if (!WriteRichTextDocument(SciezkaPliku, *document(), &error)) {
        // The content stays modified and the old file as it was.
        orma::showError(tr("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(SciezkaPliku), error));
        ButtonZapisz->setEnabled(true);
        return false;
    }
    // Cleared only after a successful write. From here on the file is our own, and later saves
    // write over it.
    m_foreignFile = false;
    document()->setModified(false);
    // The document itself is already saved at this point. Problems with the HTML copy or its
    // pictures are told, but the result stays true and the window may close.
    if (!withSender && !PlikHTML.isEmpty()) {
        // The numbering of the picture files starts afresh with each HTML copy and ends at the
        // last number used, while the list of written files grows with every save.
        LicznikObrazkow = 0;
        HtmlFragmentResult result;
        const bool ok =
            ExportHtmlFragment(*document(), PlikHTML, QString::fromLatin1(PrefiksObrazkow.toLatin1()), result, &error);
        LicznikObrazkow = result.lastNumber;
        ObrazkiHTML << result.written;
        if (!ok)
            orma::showError(tr("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(PlikHTML), error));
        else if (!result.failed.isEmpty())
            orma::showError(tr("Nie można zapisać obrazków:\n%1").arg(result.failed.join(u'\n')));
    }
    ButtonZapisz->setEnabled(false);
    Zapisano = true;
    return true;
}

// Tells whether the window may close. An unchanged document closes without a question. On Yes it
// closes only if saving worked, so a failed save does not lose the text; No drops the changes, and
// any other answer keeps the window open.
bool TFormEdytorHTML::FormCloseQuery()
{
    if (!document()->isModified())
        return true;
    switch (orma::askYesNoCancel(LabelKom->text(), LabelUwaga->text())) {
    case orma::Button::Yes:
        return ButtonZapiszClick(false);
    case orma::Button::No:
        return true;
    default:
        return false;
    }
}

// The close button, the Exit command, Escape and the window's own close box all come through here,
// so this one place guards unsaved changes.
void TFormEdytorHTML::reject()
{
    if (FormCloseQuery())
        ProgramDialog::reject();
}

// Follows the modified flag and not the mere fact of a change: undoing back to the saved state
// disables the button again.
void TFormEdytorHTML::RichViewEdit1Change()
{
    ButtonZapisz->setEnabled(document()->isModified());
}

// The tick is not part of the text and leaves the document's modified flag as it is, so the button
// is enabled directly.
void TFormEdytorHTML::CheckBoxMonografiaPrywatnaClick()
{
    ButtonZapisz->setEnabled(true);
}

void TFormEdytorHTML::PrintPreview1Click()
{
    // The preview gets a converted copy of the text as it stands, unsaved changes included, and
    // shares ownership of it through the pointer.
    auto doc = std::make_shared<ReportDocument>();
    doc->blocks = ImportRichText(*document());
    TfrmPreview::PokazDokument(doc, Tytul);
}

// Opens a link clicked with Ctrl. PlanLinkOpening judges the address, with the document's folder
// at hand, and only what it names as a web address or a local document goes to the system; a
// refused link is reported instead.
void TFormEdytorHTML::RichViewEdit1Jump(const QString& href)
{
    const LinkOpening plan = PlanLinkOpening(href, QFileInfo(SciezkaPliku).absolutePath());
    switch (plan.kind) {
    case LinkOpening::WebAddress:
        QDesktopServices::openUrl(QUrl(plan.target));
        break;
    case LinkOpening::LocalDocument:
        QDesktopServices::openUrl(QUrl::fromLocalFile(plan.target));
        break;
    case LinkOpening::Refused:
        orma::showMessage(tr("Tego łącza nie można otworzyć: %1").arg(href));
        break;
    }
}

// Shows the font and size at the caret in the two boxes. The flag is raised while they are being
// filled, so that cmbFontClick and cmbFontSizeClick would ignore a signal caused by it.
void TFormEdytorHTML::RichViewEdit1CurTextStyleChanged()
{
    IgnorujZmiane = true;
    const QTextCharFormat f = RichViewEdit1->currentCharFormat();
    const QFont font = f.font();
    const QString family = font.families().isEmpty() ? font.family() : font.families().front();
    cmbFont->setCurrentFont(QFont(family));
    cmbFont->setEditText(family);
    cmbFontSize->clear();
    // The sizes on offer depend on the family, so the list is rebuilt each time. This also changes
    // the text in the box, which is why the size is written last.
    for (int s : QFontDatabase::pointSizes(family))
        cmbFontSize->addItem(QString::number(s));
    // A text without a size of its own reports 0, and the size of its font is used then. The box
    // shows whole points: 12.5 appears as 13, while the text keeps 12.5.
    const double size = f.fontPointSize() > 0 ? f.fontPointSize() : font.pointSizeF();
    cmbFontSize->setEditText(QString::number(qRound(size)));
    IgnorujZmiane = false;
}

// Applies the font named in the box, chosen or typed. The name is matched without regard to case,
// and the spelling from the list is the one stored in the text.
void TFormEdytorHTML::cmbFontClick()
{
    if (IgnorujZmiane)
        return;
    const QString typed = cmbFont->currentText().trimmed();
    QStringList names;
    for (int i = 0; i < cmbFont->count(); ++i)
        names << cmbFont->itemText(i);
    const int index = FindNameIgnoringCase(names, typed);
    // For an unknown name the program beeps and sets the box back to the font at the caret; the
    // text is not changed.
    if (index < 0) {
        m_uslugi.beep();
        RichViewEdit1CurTextStyleChanged();
        RichViewEdit1->setFocus();
        return;
    }
    QTextCharFormat f;
    f.setFontFamilies({names[index]});
    mergeFormat(f);
    // Shows the name in its listed spelling and loads the sizes of the new family.
    RichViewEdit1CurTextStyleChanged();
    RichViewEdit1->setFocus();
}

void TFormEdytorHTML::cmbFontSizeClick()
{
    if (IgnorujZmiane)
        return;
    const std::optional<int> size = ParseFontSize(cmbFontSize->currentText());
    // Text that is no usable size is handled like an unknown font: a beep, and the box returns to
    // the size at the caret.
    if (!size) {
        m_uslugi.beep();
        RichViewEdit1CurTextStyleChanged();
        RichViewEdit1->setFocus();
        return;
    }
    QTextCharFormat f;
    f.setFontPointSize(*size);
    mergeFormat(f);
    RichViewEdit1->setFocus();
}

void TFormEdytorHTML::RVAControlPanel1Download(const QString& address)
{
    LabelHint->setText(address.isEmpty() ? QString() : tr("Downloading ") + address + QStringLiteral("..."));
    // setText only schedules painting, and the caller goes straight on to the download, so the
    // label is painted at once.
    LabelHint->repaint();
}
