/*
 * Lets the user edit one date as free text and hands it back through ResultDate and Accepted.
 * EditDate fills the box and blocks in exec(); meanwhile every change of the text passes through
 * Edit4Change, which only colours it. BitBtn2Click does the binding check: it parses the text, and
 * either stores the date and closes or reports the error and stays open. A caller has to test
 * Accepted before it uses ResultDate, because cancelling leaves ResultDate as it was.
 */
#include "foundation/ui/FormDataInsert.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"

TFormDataInsert* FormDataInsert = nullptr;

namespace {

QLabel* makeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Fixed to plain text, otherwise QLabel would guess the format and could read a translation as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A small calendar leaf for the "today" button.
QIcon todayIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(Qt::white);
    // With its one-pixel pen the outline covers x 1 to 14 and y 2 to 14; the red strip below fills
    // x 2 to 13 and y 3 to 5, just inside it.
    painter.drawRect(1, 2, 13, 12);
    painter.fillRect(2, 3, 12, 3, QColor(200, 40, 40));
    painter.setPen(QColor(80, 80, 80));
    // Three rows (y 8, 10, 12) of four dots (x 3, 6, 9, 12) stand for the days.
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            painter.drawPoint(x, y);
    return QIcon(pixmap);
}

} // namespace

TFormDataInsert::TFormDataInsert(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Podaj datę"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1 = makeLabel(tr("UWAGA! Podaj datę w formacie:"), "Label1", this);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = makeLabel(QStringLiteral("dd-MM-yyyy, MMM-dd-yyyy, dd-MM-yyyy"), "Label2", this);
    Label3 = makeLabel(QStringLiteral("MM-yyyy, MMM-yyyy"), "Label3", this);
    Label4 = makeLabel(QStringLiteral("yyyy"), "Label4", this);
    Label5 = makeLabel(tr("Błędna data wyświetlana jest w kolorze czerwonym."), "Label5", this);
    Label6 = makeLabel(tr("Aby wprowadzić przedział wpisz np.       "), "Label6", this);
    Label10 = makeLabel(tr("od 2006 do 2007 lub od około 2006 do około 2009"), "Label10", this);
    Label8 = makeLabel(tr("Możesz użyć przedrostków:  "), "Label8", this);
    Label9 = makeLabel(tr("przed, po, około lub ~, od, do, od około, do około"), "Label9", this);
    Label11 = makeLabel(tr("Jeżeli data jest nieznana to możesz wpisać N.N.    "), "Label11", this);

    GroupBox1 = new QGroupBox(tr(" Wprowadź datę "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label7 = makeLabel(tr("Data"), "Label7", GroupBox1);
    Edit4 = new QLineEdit(GroupBox1);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setMinimumWidth(260);
    Label7->setBuddy(Edit4);
    SpeedButton1 = new QToolButton(GroupBox1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(tr("Wstaw dzisiejszą datę"));
    SpeedButton1->setIcon(todayIcon());
    Button1 = new QPushButton(tr("Wyczyść"), GroupBox1);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then
    // take over Enter. Switching it off here and on BitBtn7 keeps Enter bound to BitBtn6, which
    // saves.
    Button1->setAutoDefault(false);

    auto* dateRow = new QHBoxLayout(GroupBox1);
    dateRow->addWidget(Label7);
    dateRow->addWidget(Edit4, 1);
    dateRow->addWidget(SpeedButton1);
    dateRow->addWidget(Button1);

    BitBtn6 = new QPushButton(tr("Zapisz"), this);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    BitBtn6->setDefault(true);
    BitBtn7 = new QPushButton(tr("Zamknij"), this);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));
    BitBtn7->setAutoDefault(false);

    auto* guide = new QGridLayout;
    guide->addWidget(Label1, 0, 0, 1, 2);
    guide->addWidget(Label2, 1, 1);
    guide->addWidget(Label3, 2, 1);
    guide->addWidget(Label4, 3, 1);
    guide->addWidget(Label5, 4, 0, 1, 2);
    guide->addWidget(Label6, 5, 0);
    guide->addWidget(Label10, 5, 1);
    guide->addWidget(Label8, 6, 0);
    guide->addWidget(Label9, 6, 1);
    guide->addWidget(Label11, 7, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn6);
    buttons->addWidget(BitBtn7);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(guide);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);

    // textChanged, unlike textEdited, also fires for setText, so dates put in by EditDate, the
    // today button or a script are coloured like typed ones.
    connect(Edit4, &QLineEdit::textChanged, this, &TFormDataInsert::Edit4Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormDataInsert::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormDataInsert::Button1Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormDataInsert::BitBtn2Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormDataInsert::BitBtn7Click);
}

// Another instance may be destroyed while the global window lives on, so the pointer is cleared
// only when it names this one.
TFormDataInsert::~TFormDataInsert()
{
    if (FormDataInsert == this)
        FormDataInsert = nullptr;
}

// Clearing the box first makes a non-empty setText a real change even when the same text was there
// before, so the colour is worked out afresh. Accepted is reset before exec() because BitBtn7Click
// does not touch it.
void TFormDataInsert::EditDate(KVData date)
{
    Edit4->clear();
    Accepted = false;
    Edit4->setText(date.ToDisplayText(false, false));
    exec();
}

QString TFormDataInsert::scriptDetail() const
{
    return Edit4->text();
}

// The text goes in first, since BitBtn2Click reads the box; without one, the date already there is
// confirmed. An unreadable text gets the same message as a click would, and the window stays open.
void TFormDataInsert::answerScript(const orma::MessageAnswer& answer)
{
    if (answer.text)
        Edit4->setText(*answer.text);
    if (answer.confirms())
        BitBtn2Click();
    else
        BitBtn7Click();
}

// The normal colour comes from the application's palette, as the box's own may still hold the red
// of an earlier check.
void TFormDataInsert::setEditColor(bool valid)
{
    QPalette palette = Edit4->palette();
    palette.setColor(QPalette::Text, valid ? QApplication::palette(Edit4).color(QPalette::Text) : QColor(Qt::red));
    Edit4->setPalette(palette);
}

void TFormDataInsert::Edit4Change()
{
    setEditColor(IsValidDateText(Edit4->text()));
}

// Starts from a clean state: rejected result, empty ResultDate, normal colour. A failed attempt
// therefore leaves no date from an earlier one behind.
void TFormDataInsert::BitBtn2Click()
{
    setResult(QDialog::Rejected);
    ResultDate.Clear();
    setEditColor(true);

    const QString text = Edit4->text();
    // An empty box is a valid answer and gives an accepted, cleared date, which is how a date can
    // be removed. Text made of blanks is not empty here and goes to Parse.
    if (text.isEmpty()) {
        Accepted = true;
        accept();
        return;
    }
    // A failed reading leaves a partial date behind: keep it out of ResultDate.
    KVData date;
    if (date.Parse(text) == 1) {
        ResultDate = date;
        Accepted = true;
        accept();
        return;
    }
    setEditColor(false);
    Edit4->setFocus();
    orma::showMessage(GetTekst(1));
}

// Replaces the whole text rather than inserting at the cursor, so a prefix typed before, such as
// "od", is lost.
void TFormDataInsert::SpeedButton1Click()
{
    Edit4->setText(FormatDateTimeText(Clock::Today(), KVData::FormatText));
}

// Empties only the box; ResultDate changes when the user saves.
void TFormDataInsert::Button1Click()
{
    Edit4->clear();
}

void TFormDataInsert::BitBtn7Click()
{
    reject();
}

void TFormDataInsert::FormActivate()
{
    Edit4->setFocus();
}
