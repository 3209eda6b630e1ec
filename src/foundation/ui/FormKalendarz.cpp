/*
 * Calculates with two dates and a difference in years, months and days: any one of the three can
 * be worked out from the other two. The edit boxes are the only input of the calculations; a click
 * in a calendar just writes its date into the box beside it. SpeedButton3Click fills the
 * difference from both dates, while the two other buttons go through shiftByDifference and
 * shiftDate. The reading helpers show their own message and set the focus, so a caller simply
 * stops when one fails.
 */
#include "foundation/ui/FormKalendarz.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <cstdlib>

#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ui/CalendarNames.h"

TFormKalendarz* FormKalendarz = nullptr;

namespace {

// These are the message numbers passed to GetTekst, so they have to match its numbering.
constexpr int TextBadStart = 35;
constexpr int TextBadEnd = 36;
constexpr int TextEndBeforeStart = 37;
constexpr int TextBadYears = 38;
constexpr int TextBadMonths = 39;
constexpr int TextBadDays = 40;
constexpr int TextEndNotShown = 41;

// A year of 365.25 days divided by 12.
constexpr double AverageMonthDays = 30.4375;

constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

// The year before 1 is -1 in QDate, so one day before 01-01-0001 is still a valid date and only
// the year test turns it down.
bool inRange(QDate date)
{
    return date.isValid() && date.year() >= FirstYear && date.year() <= LastYear;
}

// date + years, then + months, then + days, each step keeping the day of the
// month or taking the last day of a shorter month; nullopt when a step leaves
// the years 1 to 9999 (checked before each step, so huge counts never reach
// the date arithmetic).
std::optional<QDate> shiftDate(QDate date, qint64 years, qint64 months, qint64 days)
{
    constexpr qint64 maxYears = LastYear;
    constexpr qint64 maxMonths = qint64(LastYear) * 12;
    constexpr qint64 maxDays = qint64(LastYear) * 366;
    // These limits also make the casts to int below lossless: the largest month count let through
    // is 9999 * 12 = 119988.
    if (std::llabs(years) > maxYears || std::llabs(months) > maxMonths || std::llabs(days) > maxDays)
        return std::nullopt;
    // The order affects the result. 30-01-2023 plus 1 month and 1 day gives 28-02 and then
    // 01-03-2023; adding the day first would give 31-01 and then 28-02. Each step must stay in
    // range by itself, so a date in 9999 plus 1 year and minus 12 months is refused although the
    // sum is zero.
    date = date.addYears(int(years));
    if (!inRange(date))
        return std::nullopt;
    date = date.addMonths(int(months));
    if (!inRange(date))
        return std::nullopt;
    date = date.addDays(days);
    if (!inRange(date))
        return std::nullopt;
    return date;
}

QLabel* makeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* makeEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QCalendarWidget* makeCalendar(const char* name, QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(QLatin1String(name));
    // The same limits as inRange, so a date clicked in a calendar is one the calculations accept.
    calendar->setDateRange(QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    const QDate today = Clock::Today();
    calendar->setSelectedDate(today);
    calendar->setCurrentPage(today.year(), today.month());
    UseProgramDateNames(calendar);
    return calendar;
}

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TFormKalendarz::TFormKalendarz(QWidget* parent)
    : ProgramWidget(parent)
{
    setWindowTitle(tr("Kalkulator dat"));
    setPositionRule(PositionRule::OwnerCenter);

    Label1 = makeLabel(tr("Data początkowa"), "Label1", this);
    EditStart = makeEdit("EditStart", this);
    Label1->setBuddy(EditStart);
    MonthCalendarStart = makeCalendar("MonthCalendarStart", this);
    Label2 = makeLabel(tr("Data końcowa"), "Label2", this);
    EditEnd = makeEdit("EditEnd", this);
    Label2->setBuddy(EditEnd);
    MonthCalendarEnd = makeCalendar("MonthCalendarEnd", this);

    SpeedButton1 = makeButton(tr("Oblicz datę końcową"), "SpeedButton1", this);
    SpeedButton2 = makeButton(tr("Oblicz datę początkową"), "SpeedButton2", this);
    SpeedButton3 = makeButton(tr("Wylicz różnicę"), "SpeedButton3", this);

    GroupBox1 = new QGroupBox(tr(" Różnica "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Lata = makeLabel(tr("Lata"), "Lata", GroupBox1);
    Label4 = makeLabel(tr("Miesiące"), "Label4", GroupBox1);
    Label5 = makeLabel(tr("Dnie"), "Label5", GroupBox1);
    EditLata = makeEdit("EditLata", GroupBox1);
    EditMiesiace = makeEdit("EditMiesiace", GroupBox1);
    EditDnie = makeEdit("EditDnie", GroupBox1);
    Lata->setBuddy(EditLata);
    Label4->setBuddy(EditMiesiace);
    Label5->setBuddy(EditDnie);
    Label3 = makeLabel(tr("Liczba miesięcy:"), "Label3", GroupBox1);
    // This total and LabelDays stay empty until SpeedButton3Click has compared two dates.
    LabelMonths = makeLabel(QString(), "LabelMonths", GroupBox1);
    Label6 = makeLabel(tr("Liczba dni:"), "Label6", GroupBox1);
    LabelDays = makeLabel(QString(), "LabelDays", GroupBox1);

    auto* difference = new QGridLayout(GroupBox1);
    difference->addWidget(Lata, 0, 0);
    difference->addWidget(Label4, 0, 1);
    difference->addWidget(Label5, 0, 2);
    difference->addWidget(EditLata, 1, 0);
    difference->addWidget(EditMiesiace, 1, 1);
    difference->addWidget(EditDnie, 1, 2);
    auto* totals = new QHBoxLayout;
    totals->addWidget(Label3);
    totals->addWidget(LabelMonths);
    totals->addSpacing(24);
    totals->addWidget(Label6);
    totals->addWidget(LabelDays);
    totals->addStretch();
    difference->addLayout(totals, 2, 0, 1, 3);

    Label7 = makeLabel(tr("Aby wyświetlić kalkulator dat np. z formularza osoby, kliknij klawisz F7"), "Label7", this);
    Label7->setWordWrap(true);
    BitBtn2 = makeButton(tr("Zamknij"), "BitBtn2", this);

    auto* dates = new QGridLayout;
    dates->addWidget(Label1, 0, 0);
    dates->addWidget(Label2, 0, 1);
    dates->addWidget(EditStart, 1, 0);
    dates->addWidget(EditEnd, 1, 1);
    dates->addWidget(MonthCalendarStart, 2, 0);
    dates->addWidget(MonthCalendarEnd, 2, 1);

    auto* actions = new QHBoxLayout;
    actions->addWidget(SpeedButton1);
    actions->addWidget(SpeedButton2);
    actions->addWidget(SpeedButton3);

    auto* footer = new QHBoxLayout;
    footer->addWidget(Label7, 1);
    footer->addWidget(BitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addLayout(actions);
    layout->addWidget(GroupBox1);
    layout->addLayout(footer);

    // Connected to clicked, not selectionChanged: a date selected by the program, as in
    // makeCalendar and showDate, does not write into the box. Until the first click the calendars
    // therefore show today beside empty boxes.
    connect(MonthCalendarStart, &QCalendarWidget::clicked, this, &TFormKalendarz::MonthCalendarStartClick);
    connect(MonthCalendarEnd, &QCalendarWidget::clicked, this, &TFormKalendarz::MonthCalendarEndClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormKalendarz::WyliczDateKonca);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormKalendarz::ObliczDatePoczatku);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormKalendarz::SpeedButton3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormKalendarz::BitBtn2Click);
}

TFormKalendarz::~TFormKalendarz()
{
    if (FormKalendarz == this)
        FormKalendarz = nullptr;
}

// The year is padded to four digits: 7 March of the year 5 becomes 07-03-0005. An invalid date
// gives an empty text.
QString TFormKalendarz::DateBoxText(QDate date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

std::optional<QDate> TFormKalendarz::ReadDateBox(const QString& text)
{
    const double dayNumber = ParseDateText(text);
    if (dayNumber != 0)
        return DayNumberToDate(dayNumber);
    // Day 0 also stands for "no date": tell the epoch day itself apart from
    // a text that is no date at all.
    const QDate epoch = DayNumberEpoch();
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    // toInt gives 0 for a part that is no number, which matches no day or month, so broken text
    // falls through to nullopt. The length test demands the year written with exactly four
    // characters.
    if (parts.size() == 3 && parts[0].toInt() == epoch.day() && parts[1].toInt() == epoch.month() &&
        parts[2].toInt() == epoch.year() && parts[2].size() == 4)
        return epoch;
    return std::nullopt;
}

// Unreadable text and a date outside the years 1 to 9999 get the same message, the one chosen by
// the caller for this box.
std::optional<QDate> TFormKalendarz::readDate(QLineEdit* edit, int errorText)
{
    const std::optional<QDate> date = ReadDateBox(edit->text());
    if (date && inRange(*date))
        return date;
    orma::showMessage(GetTekst(errorText));
    edit->setFocus();
    return std::nullopt;
}

// Boxes are checked in the order years, months, days, and the first bad one ends the check. The
// values may then be partly filled, so they are of use only after true. Negative numbers are
// accepted and move the date the other way.
bool TFormKalendarz::readDifference(qint64& years, qint64& months, qint64& days)
{
    struct Box
    {
        QLineEdit* edit;
        qint64* value;
        int errorText;
    };
    const Box boxes[] = {
        {EditLata, &years, TextBadYears},
        {EditMiesiace, &months, TextBadMonths},
        {EditDnie, &days, TextBadDays},
    };
    for (const Box& box : boxes) {
        const QString text = box.edit->text().trimmed();
        // Stays true for an empty box, which skips toInt and counts as 0. A number too large for
        // int, such as 3000000000, makes toInt fail and is reported like text.
        bool ok = true;
        *box.value = text.isEmpty() ? 0 : text.toInt(&ok);
        if (!ok) {
            orma::showMessage(GetTekst(box.errorText));
            box.edit->setFocus();
            return false;
        }
    }
    return true;
}

// Setting the page as well brings the month back into view when the date was already selected but
// the user had paged away.
void TFormKalendarz::showDate(QLineEdit* edit, QCalendarWidget* calendar, QDate date)
{
    edit->setText(DateBoxText(date));
    calendar->setSelectedDate(date);
    calendar->setCurrentPage(date.year(), date.month());
}

void TFormKalendarz::MonthCalendarStartClick()
{
    EditStart->setText(DateBoxText(MonthCalendarStart->selectedDate()));
}

void TFormKalendarz::MonthCalendarEndClick()
{
    EditEnd->setText(DateBoxText(MonthCalendarEnd->selectedDate()));
}

// Until both dates are read and in order, nothing is written, so after an error the earlier
// difference and totals remain on show. Equal dates are allowed and give a total of 0 days.
void TFormKalendarz::SpeedButton3Click()
{
    const std::optional<QDate> start = readDate(EditStart, TextBadStart);
    if (!start)
        return;
    const std::optional<QDate> end = readDate(EditEnd, TextBadEnd);
    if (!end)
        return;
    if (*end < *start) {
        orma::showMessage(GetTekst(TextEndBeforeStart));
        EditEnd->setFocus();
        return;
    }
    int years = 0;
    int months = 0;
    int days = 0;
    DateDifferenceYMD(DateToDayNumber(*start), DateToDayNumber(*end), years, months, days);
    EditLata->setText(QString::number(years));
    EditMiesiace->setText(QString::number(months));
    EditDnie->setText(QString::number(days));

    const qint64 totalDays = start->daysTo(*end);
    LabelDays->setText(QString::number(totalDays));
    // Counts average months in the total of days, cut to a whole number, and so can differ from
    // the boxes above: 01-01-2023 to 01-01-2024 is 365 days, 365 / 30.4375 is about 11.99, and 11
    // is shown.
    LabelMonths->setText(QString::number(static_cast<qint64>(double(totalDays) / AverageMonthDays)));
}

void TFormKalendarz::WyliczDateKonca()
{
    shiftByDifference(true);
}

void TFormKalendarz::ObliczDatePoczatku()
{
    shiftByDifference(false);
}

// Going forwards and then back need not return to the first date, as shorter months cut the day:
// 31-03-2023 back 1 month is 28-02-2023, and forward again 28-03-2023.
void TFormKalendarz::shiftByDifference(bool forwards)
{
    // The totals belong to the last comparison and would no longer fit the new date, so they go
    // first, even if the calculation then fails.
    LabelDays->clear();
    LabelMonths->clear();
    const std::optional<QDate> from = forwards ? readDate(EditStart, TextBadStart) : readDate(EditEnd, TextBadEnd);
    if (!from)
        return;
    qint64 years = 0;
    qint64 months = 0;
    qint64 days = 0;
    if (!readDifference(years, months, days))
        return;
    // All three parts change sign together. They are qint64, so even the lowest int value can be
    // negated without overflow before shiftDate checks its size.
    const qint64 sign = forwards ? 1 : -1;
    const std::optional<QDate> to = shiftDate(*from, sign * years, sign * months, sign * days);
    if (!to) {
        // Beyond the years the boxes and the calendars hold: an end there is
        // not shown, and a start there is no date the window can hold.
        orma::showMessage(GetTekst(forwards ? TextEndNotShown : TextBadStart));
        return;
    }
    if (forwards)
        showDate(EditEnd, MonthCalendarEnd, *to);
    else
        showDate(EditStart, MonthCalendarStart, *to);
}

void TFormKalendarz::BitBtn2Click()
{
    close();
}
