/*
 * Lets the user put together a font from name, size, style and colour, with a live sample, and
 * also holds a helper that steps a number in a line edit. The name edit leads: Preview and
 * GetFontText read the name from it, and the list selection only follows or fills it. Picking in
 * the list copies the entry into the edit, and typing in the edit moves the list, with
 * m_selectingEntry keeping the second from setting off the first. LoadFont fills the controls from
 * a text description; GetFontText and GetColor read the result from the controls and the swatch,
 * not from Font.
 */
#include "foundation/ui/FormSelectFont.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "foundation/FontSetup.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "foundation/PictureHelpers.h"
#include "foundation/Utilities.h"

TFormSelectFont* FormSelectFont = nullptr;

namespace {

// "Popraw wartość w tym polu!"
constexpr int TextCorrectTheValue = 21;

// Only suggestions: the combo box is editable and takes other sizes too.
const int FontSizes[] = {6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 24, 28, 32, 64};

// Packs red into the lowest byte, then green, then blue, and drops alpha. Red 255, green 128, blue
// 0 gives 255 + 128 * 256 = 33023.
int colorValue(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QCheckBox* makeCheckBox(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Holds a flag set for the scope's life.
class FlagScope
{
public:
    explicit FlagScope(bool& flag)
        : m_flag(flag),
          m_previous(flag)
    {
        m_flag = true;
    }
    // Puts back the former value rather than false, so an inner scope that ends does not drop the
    // flag while an outer one still holds it.
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace

TFormSelectFont::TFormSelectFont(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Wybór czcionki"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The fonts that stand in for the Windows fonts of older settings belong in the list.
    RegisterSubstituteFonts();

    LabelFontName = new QLabel(tr("Czcionka"), this);
    AdvEditFontName = new QLineEdit(this);
    AdvEditFontName->setObjectName(QStringLiteral("AdvEditFontName"));
    LabelFontName->setBuddy(AdvEditFontName);

    ListBoxChcionki = new QListWidget(this);
    ListBoxChcionki->setObjectName(QStringLiteral("ListBoxChcionki"));
    ListBoxChcionki->setSelectionMode(QAbstractItemView::SingleSelection);
    // Has to follow the registration above, or the substitute fonts would be missing from the
    // list.
    ListBoxChcionki->addItems(InstalledFontFamilies());

    LabelFontSize = new QLabel(tr("Rozmiar"), this);
    AdvComboBoxFontSize = new QComboBox(this);
    AdvComboBoxFontSize->setObjectName(QStringLiteral("AdvComboBoxFontSize"));
    AdvComboBoxFontSize->setEditable(true);
    AdvComboBoxFontSize->setInsertPolicy(QComboBox::NoInsert);
    for (int size : FontSizes)
        AdvComboBoxFontSize->addItem(QString::number(size));
    AdvComboBoxFontSize->setCurrentText(QStringLiteral("12"));
    LabelFontSize->setBuddy(AdvComboBoxFontSize);

    AdvOfficeCheckBoxPogrubienie = makeCheckBox(tr("Pogrubienie"), "AdvOfficeCheckBoxPogrubienie", this);
    AdvOfficeCheckBoxPochylenie = makeCheckBox(tr("Pochylenie"), "AdvOfficeCheckBoxPochylenie", this);
    AdvOfficeCheckBoxPodkreslenie = makeCheckBox(tr("Podkreślenie"), "AdvOfficeCheckBoxPodkreslenie", this);
    // Hidden, yet still read by Preview and GetFontText, so a tick set from code takes effect.
    AdvOfficeCheckBoxPodkreslenie->setVisible(false);

    LabelColor = new QLabel(tr("Kolor"), this);
    PanelColor = new QFrame(this);
    PanelColor->setObjectName(QStringLiteral("PanelColor"));
    PanelColor->setFrameShape(QFrame::Box);
    PanelColor->setAutoFillBackground(true);
    PanelColor->setFixedSize(48, 22);
    PanelColor->setCursor(Qt::PointingHandCursor);
    // A QFrame has no clicked signal; eventFilter turns the mouse release into PanelColorClick.
    PanelColor->installEventFilter(this);
    setSwatchColor(0);

    GroupBoxPodglad = new QGroupBox(tr("  Podgląd  "), this);
    GroupBoxPodglad->setObjectName(QStringLiteral("GroupBoxPodglad"));
    GroupBoxPodglad->setMinimumSize(260, 90);
    LabelPodglad = new QLabel(QStringLiteral("A ą B ć Y ź"), GroupBoxPodglad);
    LabelPodglad->setObjectName(QStringLiteral("LabelPodglad"));
    LabelPodglad->setAlignment(Qt::AlignCenter);
    // Large sizes are clipped in the group rather than growing the window.
    LabelPodglad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* previewLayout = new QVBoxLayout(GroupBoxPodglad);
    previewLayout->addWidget(LabelPodglad);

    AdvGlowButtonOK = new QPushButton(tr("OK"), this);
    AdvGlowButtonOK->setObjectName(QStringLiteral("AdvGlowButtonOK"));
    AdvGlowButtonOK->setDefault(true);
    AdvGlowButtonAnuluj = new QPushButton(tr("Anuluj"), this);
    AdvGlowButtonAnuluj->setObjectName(QStringLiteral("AdvGlowButtonAnuluj"));
    // A push button in a dialog is auto-default and would take over Enter when focused. With this
    // off, OK stays the default button.
    AdvGlowButtonAnuluj->setAutoDefault(false);

    auto* right = new QGridLayout;
    right->addWidget(LabelFontSize, 0, 0);
    right->addWidget(AdvComboBoxFontSize, 0, 1);
    right->addWidget(AdvOfficeCheckBoxPogrubienie, 1, 0, 1, 2);
    right->addWidget(AdvOfficeCheckBoxPochylenie, 2, 0, 1, 2);
    right->addWidget(AdvOfficeCheckBoxPodkreslenie, 3, 0, 1, 2);
    right->addWidget(LabelColor, 4, 0);
    right->addWidget(PanelColor, 4, 1, Qt::AlignLeft);
    right->setRowStretch(5, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(LabelFontName);
    left->addWidget(AdvEditFontName);
    left->addWidget(ListBoxChcionki, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AdvGlowButtonOK);
    buttons->addWidget(AdvGlowButtonAnuluj);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(GroupBoxPodglad);
    layout->addLayout(buttons);
    resize(460, 480);

    // The signals are connected only now, after the controls have been filled, so building the
    // window does not run Preview.
    AdvEditFontName->installEventFilter(this);
    // Needed beside currentRowChanged, which stays silent when the user clicks the row that is
    // already current.
    connect(ListBoxChcionki, &QListWidget::itemClicked, this, &TFormSelectFont::ListBoxChcionkiClick);
    // Moving through the list with the keys picks the entry as a click does;
    // selections made by the window itself do not.
    connect(ListBoxChcionki, &QListWidget::currentRowChanged, this, [this] {
        if (!m_selectingEntry)
            ListBoxChcionkiClick();
    });
    connect(AdvComboBoxFontSize, &QComboBox::currentTextChanged, this, &TFormSelectFont::AdvComboBoxFontSizeChange);
    for (QCheckBox* box : {AdvOfficeCheckBoxPogrubienie, AdvOfficeCheckBoxPochylenie, AdvOfficeCheckBoxPodkreslenie})
        connect(box, &QCheckBox::clicked, this, &TFormSelectFont::AdvComboBoxFontSizeChange);
    connect(AdvGlowButtonOK, &QPushButton::clicked, this, &TFormSelectFont::AdvGlowButtonOKClick);
    connect(AdvGlowButtonAnuluj, &QPushButton::clicked, this, &TFormSelectFont::AdvGlowButtonAnulujClick);
}

TFormSelectFont::~TFormSelectFont()
{
    if (FormSelectFont == this)
        FormSelectFont = nullptr;
}

void TFormSelectFont::LoadFont(const QString& text, int colour, bool showSize, const QString& defaultName,
                               int defaultSize)
{
    // Must come first: the controls below are filled from the parsed Font, not from the text.
    ParseFontInfo(Font, text, colour, defaultName, defaultSize);
    {
        // One preview at the end, from the whole description.
        const QSignalBlocker sizeBlocker(AdvComboBoxFontSize);
        AdvEditFontName->setText(Font.Name);
        AdvComboBoxFontSize->setCurrentText(QString::number(Font.Size));
        // The check boxes need no blocker: they are connected through clicked, which setChecked
        // does not emit.
        AdvOfficeCheckBoxPogrubienie->setChecked(Font.Bold);
        AdvOfficeCheckBoxPochylenie->setChecked(Font.Italic);
    }
    // A font that is not in the list gives -1, which clears the selection; its name stays in the
    // edit and is still returned by GetFontText.
    selectEntry(findExact(Font.Name));
    Preview();
    // Hiding the size only takes it from view. The combo box keeps its value, and GetFontText goes
    // on writing it.
    LabelFontSize->setVisible(showSize);
    AdvComboBoxFontSize->setVisible(showSize);
    setSwatchColor(colour);
}

QString TFormSelectFont::GetFontText() const
{
    QString text =
        AdvEditFontName->text() + QStringLiteral(", ") + AdvComboBoxFontSize->currentText() + QStringLiteral("pt");
    // The captions themselves go into the text, for example "Arial, 12pt, Pogrubienie", so
    // changing or translating a caption changes the result. The colour is not part of it; GetColor
    // returns that separately.
    for (const QCheckBox* box :
         {AdvOfficeCheckBoxPogrubienie, AdvOfficeCheckBoxPochylenie, AdvOfficeCheckBoxPodkreslenie}) {
        if (box->isChecked())
            text += QStringLiteral(", ") + box->text();
    }
    return text;
}

int TFormSelectFont::GetColor() const
{
    return m_swatchColor;
}

void TFormSelectFont::answerScript(const orma::MessageAnswer& answer)
{
    if (answer.confirms())
        AdvGlowButtonOKClick();
    else
        AdvGlowButtonAnulujClick();
}

void TFormSelectFont::AdvGlowButtonOKClick()
{
    accept();
}

void TFormSelectFont::AdvGlowButtonAnulujClick()
{
    reject();
}

void TFormSelectFont::ListBoxChcionkiClick()
{
    const QList<QListWidgetItem*> selected = ListBoxChcionki->selectedItems();
    // Also reached when the current row changes without a selection, where first() would have
    // nothing to return.
    if (selected.isEmpty())
        return;
    AdvEditFontName->setText(selected.first()->text());
    Preview();
}

void TFormSelectFont::AdvComboBoxFontSizeChange()
{
    Preview();
}

void TFormSelectFont::PanelColorClick()
{
    QColorDialog dialog(ColorFromValue(m_swatchColor), this);
    if (orma::execModal(dialog) == QDialog::Accepted)
        setSwatchColor(colorValue(dialog.currentColor()));
    // After a cancelled colour dialog the swatch value is unchanged. Font.Color takes it in either
    // case, because Preview colours the sample from Font and not from the swatch.
    Font.Color = m_swatchColor;
    Preview();
}

int TFormSelectFont::findPrefix(const QString& text) const
{
    // Returns the first match in list order, ignoring case. An empty text is a prefix of
    // everything and so gives row 0 of a list that has entries.
    for (int row = 0; row < ListBoxChcionki->count(); ++row) {
        if (ListBoxChcionki->item(row)->text().startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

int TFormSelectFont::findExact(const QString& text) const
{
    for (int row = 0; row < ListBoxChcionki->count(); ++row) {
        if (ListBoxChcionki->item(row)->text().compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void TFormSelectFont::selectEntry(int row)
{
    // Covers both branches, since clearing the current row also emits currentRowChanged and would
    // otherwise run ListBoxChcionkiClick.
    const FlagScope selecting(m_selectingEntry);
    // Callers may pass the -1 of a failed search straight in; a row outside the list means no
    // selection.
    if (row < 0 || row >= ListBoxChcionki->count()) {
        // Selection and current row are separate in Qt. Resetting both makes a later pick of the
        // same row count as a change again.
        ListBoxChcionki->clearSelection();
        ListBoxChcionki->setCurrentRow(-1);
        return;
    }
    ListBoxChcionki->setCurrentRow(row);
    ListBoxChcionki->scrollToItem(ListBoxChcionki->item(row));
}

void TFormSelectFont::AdvEditFontNameKeyDown(QKeyEvent* event)
{
    const bool down = event->key() == Qt::Key_Down;
    if (!down && event->key() != Qt::Key_Up)
        return;
    // Only the starting point when nothing is selected: the first arrow press goes to the first
    // name that begins with the typed text, not to the one after it.
    int p = findPrefix(AdvEditFontName->text());
    const QList<QListWidgetItem*> selected = ListBoxChcionki->selectedItems();
    if (!selected.isEmpty()) {
        const int current = ListBoxChcionki->row(selected.first());
        p = down ? current + 1 : current - 1;
    }
    // Stands for two cases: no name begins with the text, and Up pressed on row 0 (0 - 1 = -1).
    // Both end on the first row.
    if (p == -1)
        p = 0;
    // Down on the last row gives p equal to count() and is ignored, as is any arrow key in an
    // empty list.
    if (p < 0 || p >= ListBoxChcionki->count())
        return;
    selectEntry(p);
    AdvEditFontName->setText(ListBoxChcionki->item(p)->text());
    Preview();
}

void TFormSelectFont::AdvEditFontNameKeyUp(QKeyEvent* event)
{
    // The arrow keys were dealt with on the press; handling their release too would scroll the
    // list away from the entry just selected.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        return;
    // Read on the release because the edit has taken in the typed character by then; on the press
    // it still holds the old text.
    const QString text = AdvEditFontName->text();
    const int first = findPrefix(text);
    // With no name beginning this way the selection goes, but Preview is not called, so the sample
    // stays as it was.
    if (first < 0) {
        selectEntry(-1);
        return;
    }
    // Typing "Ari" in a list with "Arial" and "Arial Black" brings "Arial" to the top without
    // selecting it. Only the full name, in upper or lower case, selects an entry.
    ListBoxChcionki->scrollToItem(ListBoxChcionki->item(first), QAbstractItemView::PositionAtTop);
    const int exact = findExact(text);
    {
        const FlagScope selecting(m_selectingEntry);
        if (exact < 0) {
            ListBoxChcionki->clearSelection();
            ListBoxChcionki->setCurrentRow(-1);
        } else {
            // Selected without scrolling, so the first match stays on top.
            ListBoxChcionki->setCurrentRow(exact);
        }
    }
    Preview();
}

void TFormSelectFont::Preview()
{
    // The colour is applied before the early returns below, so it changes even while the name or
    // size cannot be used.
    QPalette palette = LabelPodglad->palette();
    palette.setColor(QPalette::WindowText, ColorFromValue(Font.Color));
    LabelPodglad->setPalette(palette);

    // The sample is shown only for a listed font. The list's own spelling is used further down, so
    // "arial" typed by hand shows "Arial".
    const int entry = findExact(AdvEditFontName->text());
    if (entry < 0) {
        LabelPodglad->setVisible(false);
        return;
    }
    const QString sizeText = AdvComboBoxFontSize->currentText().trimmed();
    if (sizeText.isEmpty())
        return; // being retyped: the sample keeps its look
    // Only whole numbers pass: "12" does, while "12.5" and "12pt" bring up the message.
    bool ok = false;
    const int size = sizeText.toInt(&ok);
    if (!ok) {
        orma::showMessage(GetTekst(TextCorrectTheValue));
        return;
    }
    if (size < 1)
        return; // no size a font can take: the sample keeps its look

    QFont font(ListBoxChcionki->item(entry)->text());
    font.setPointSize(size);
    font.setBold(AdvOfficeCheckBoxPogrubienie->isChecked());
    font.setItalic(AdvOfficeCheckBoxPochylenie->isChecked());
    font.setUnderline(AdvOfficeCheckBoxPodkreslenie->isChecked());
    LabelPodglad->setFont(font);
    // Brings the sample back after an unknown name had hidden it; that takes both a listed name
    // and a usable size.
    LabelPodglad->setVisible(true);
}

void TFormSelectFont::setSwatchColor(int colour)
{
    // This number is what GetColor returns; the palette only displays it. Font.Color is left
    // alone, so callers that want the sample to follow set it themselves.
    m_swatchColor = colour;
    QPalette palette = PanelColor->palette();
    palette.setColor(QPalette::Window, ColorFromValue(colour));
    PanelColor->setPalette(palette);
}

bool TFormSelectFont::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AdvEditFontName) {
        if (event->type() == QEvent::KeyPress)
            AdvEditFontNameKeyDown(static_cast<QKeyEvent*>(event)); // the edit still gets the key
        else if (event->type() == QEvent::KeyRelease)
            AdvEditFontNameKeyUp(static_cast<QKeyEvent*>(event));
    } else if (watched == PanelColor && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Only the left button opens the colour dialog, and that release is consumed; other events
        // go on to the base class.
        PanelColorClick();
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

// Moves the number in the edit up or down by 1 or 0.1, keeps it between minimum and maximum, and
// selects the part that was changed. A null edit is ignored.
void StepNumericEdit(QLineEdit* edit, bool up, double minimum, double maximum)
{
    if (!edit)
        return;
    const QString text = edit->text();
    double v = StrToFloatAnySep(text, 0, false, false, false, 0, 0);
    // Limited before the step as well: with a maximum of 10, a typed 15 counts as 10, so a step of
    // 1 down gives 9 and not 10.
    v = qMax(minimum, qMin(v, maximum));

    qsizetype separator = text.indexOf(QLatin1Char('.'));
    if (separator < 0)
        separator = text.indexOf(QLatin1Char(','));
    // The caret counts from 0, s from 1. In "2.5" s is 2, so caret 0 or 1 steps by 1 and caret 2
    // or 3 by 0.1. In "25" s is also 2, and a caret at the very end steps by 0.1.
    const qsizetype s = separator < 0 ? text.size() : separator + 1; // 1-based
    const int caret = edit->cursorPosition();

    double step = 0.1;
    // Without focus the caret says nothing about the user's wish, so the edit's "Tag" property
    // decides: 1 means whole steps, anything else, or no such property, means tenths.
    if (edit->hasFocus())
        step = caret < s ? 1.0 : 0.1;
    else if (edit->property("Tag").toInt() == 1)
        step = 1.0;
    // step only ever holds one of the two literals, so comparing it exactly is sound.
    const bool wholePart = step == 1.0;

    v = up ? qMin(v + step, maximum) : qMax(v - step, minimum);
    const QString result = FormatFloatRounded(v, 2);
    edit->setText(result);

    // Takes the focus so that the next call goes by the caret.
    if (edit->isEnabled() && edit->isVisible() && edit->focusPolicy() != Qt::NoFocus && !edit->hasFocus())
        edit->setFocus();
    // The selection also leaves the caret in place for the next step. In a result "3.5" with a
    // point as separator, selecting "3" puts the caret at 1, which steps by 1 again; selecting "5"
    // puts it at 3, which steps by 0.1 again.
    const qsizetype point = result.lastIndexOf(QLocale().decimalPoint());
    if (wholePart)
        edit->setSelection(0, int(point < 0 ? result.size() : point));
    else if (point >= 0)
        edit->setSelection(int(point + 1), int(result.size() - point - 1));
}
