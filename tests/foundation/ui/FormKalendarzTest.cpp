/*
 * Exercises a date calculator that works in three directions: two dates give a difference, and
 * either date with a difference gives the other. Tests fill the boxes, press a button and read the
 * target box, its calendar and the total labels; refusals are read from orma::MessageScript, with
 * the focus showing which box was at fault. The fixture pins the clock before building the window,
 * since the calendars take their first date from it. The last test rebuilds the window for each
 * interface language and collects the painted names through a style that records cell texts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>

#include <optional>

#include "InterfaceLanguage.h"
#include "TestSupport.h"
#include "foundation/Clock.h"
#include "foundation/ui/FormKalendarz.h"
#include "foundation/Messages.h"

namespace {

// The month matters as well: the language test expects new calendars to be headed March.
const QDate Today(2024, 3, 7);

class FormKalendarzTest : public ::testing::Test
{
public:
    FormKalendarzTest()
    {
        // Pinned before the window exists: its calendars start on today.
        Clock::SetFixedNow(QDateTime(Today, QTime(9, 30)));
        window = std::make_unique<TFormKalendarz>();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }
    ~FormKalendarzTest() override { Clock::UseSystemClock(); }

    // Takes texts and not numbers, so that cases can enter empty, padded or unreadable values.
    void setDifference(const char* years, const char* months, const char* days)
    {
        window->EditLata->setText(QString::fromLatin1(years));
        window->EditMiesiace->setText(QString::fromLatin1(months));
        window->EditDnie->setText(QString::fromLatin1(days));
    }

    QStringList messages() const { return orma::MessageScript::texts(); }

    orma::MessageScriptScope script;
    // Held by pointer because it can only be built once the clock is pinned, and because the
    // language test replaces it.
    std::unique_ptr<TFormKalendarz> window;
};

// Records the texts of the cells a view paints.
class CellTextProbe : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem)
            if (const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                texts << cell->text;
        // Passes the call on after recording, so the view is still painted normally.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because QStyle declares drawControl() const.
    mutable QStringList texts;
};

// What a calendar shows of month and day names: the month heading, the month
// menu and the weekday row.
struct CalendarNames
{
    QString heading;
    QStringList menu;
    QStringList painted;
};

// Looks up the parts of the calendar by the object names Qt gives them. If one is missing, the
// result stays empty, so the caller's comparisons fail instead of a null pointer being used.
CalendarNames shownNames(QCalendarWidget* calendar)
{
    CalendarNames names;
    const auto* button = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!button || !button->menu() || !view)
        return names;
    names.heading = button->text();
    // The menu is not really opened, so the signal is sent by hand to run whatever updates the
    // entries on opening.
    Q_EMIT button->menu()->aboutToShow();
    for (const QAction* action : button->menu()->actions())
        names.menu << action->text();
    CellTextProbe probe;
    // setStyle() does not take ownership, and the probe lives on this stack frame. The view
    // therefore has to drop it again before the function returns; null puts it back on the
    // application's style. grab() paints at once, so the texts are complete by then.
    view->setStyle(&probe);
    view->grab();
    view->setStyle(nullptr);
    names.painted = probe.texts;
    return names;
}

} // namespace

TEST_F(FormKalendarzTest, OpensEmptyWithBothCalendarsOnToday)
{
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kalkulator dat"));
    const std::pair<QString, const char*> captions[] = {
        {window->Label1->text(), "Data początkowa"},
        {window->Label2->text(), "Data końcowa"},
        {window->SpeedButton1->text(), "Oblicz datę końcową"},
        {window->SpeedButton2->text(), "Oblicz datę początkową"},
        {window->SpeedButton3->text(), "Wylicz różnicę"},
        {window->GroupBox1->title(), " Różnica "},
        {window->Lata->text(), "Lata"},
        {window->Label4->text(), "Miesiące"},
        {window->Label5->text(), "Dnie"},
        {window->Label3->text(), "Liczba miesięcy:"},
        {window->Label6->text(), "Liczba dni:"},
        {window->Label7->text(), "Aby wyświetlić kalkulator dat np. z formularza osoby, kliknij klawisz F7"},
        {window->BitBtn2->text(), "Zamknij"},
    };
    for (const auto& [shown, expected] : captions)
        EXPECT_EQ(shown, QString::fromUtf8(expected));
    // The boxes are empty although both calendars have a selected day: the initial selection must
    // not be written into them.
    for (QLineEdit* edit :
         {window->EditStart, window->EditEnd, window->EditLata, window->EditMiesiace, window->EditDnie})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_EQ(window->MonthCalendarStart->selectedDate(), Today);
    EXPECT_EQ(window->MonthCalendarEnd->selectedDate(), Today);
}

TEST_F(FormKalendarzTest, CalendarClickWritesTheDateIntoItsBox)
{
    window->MonthCalendarStart->setSelectedDate(QDate(1921, 3, 5));
    // Selecting a date from code does not emit clicked(), so the signal is sent separately, as a
    // mouse click would.
    Q_EMIT window->MonthCalendarStart->clicked(QDate(1921, 3, 5));
    EXPECT_EQ(window->EditStart->text(), QStringLiteral("05-03-1921"));
    EXPECT_TRUE(window->EditEnd->text().isEmpty());

    window->MonthCalendarEnd->setSelectedDate(QDate(2001, 12, 24));
    Q_EMIT window->MonthCalendarEnd->clicked(QDate(2001, 12, 24));
    EXPECT_EQ(window->EditEnd->text(), QStringLiteral("24-12-2001"));
}

TEST_F(FormKalendarzTest, DifferenceInYearsMonthsDaysAndTotals)
{
    struct Case
    {
        const char* start;
        const char* end;
        int years, months, days;
        int totalMonths, totalDays;
    };
    // The parts step through the calendar: 31-01-2000 plus one month is cut to 29-02-2000, and one
    // more day reaches 01-03-2000, hence 0/1/1. The month total is not taken from these parts. The
    // expected totals fit the days divided by an average month of 30.4375, rounded down: 30 days
    // give 0, and 365 days give 11 although the parts say one year.
    const Case cases[] = {
        {"15-06-1950", "15-06-1950", 0, 0, 0, 0, 0},         {"31-01-2000", "01-03-2000", 0, 1, 1, 0, 30},
        {"01-01-1900", "15-06-1950", 50, 5, 14, 605, 18427}, {"29-02-2000", "28-02-2001", 1, 0, 0, 11, 365},
        {"1-3-2000", "31-3-2000", 0, 0, 30, 0, 30}, // single digits read leniently
        {"30-12-1899", "31-12-1899", 0, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
        window->EditStart->setText(QString::fromLatin1(c.start));
        window->EditEnd->setText(QString::fromLatin1(c.end));
        window->SpeedButton3->click();
        EXPECT_EQ(window->EditLata->text(), QString::number(c.years));
        EXPECT_EQ(window->EditMiesiace->text(), QString::number(c.months));
        EXPECT_EQ(window->EditDnie->text(), QString::number(c.days));
        EXPECT_EQ(window->LabelMonths->text(), QString::number(c.totalMonths));
        EXPECT_EQ(window->LabelDays->text(), QString::number(c.totalDays));
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FormKalendarzTest, DifferenceRefusesBadDatesWithTheirMessages)
{
    struct Case
    {
        const char* start;
        const char* end;
        const char* message;
        // A pointer to member, so the table can name a box without having a window. The box is
        // looked up in the window of the running test.
        QLineEdit* TFormKalendarz::*focus;
    };
    // The last case ends one day before it starts. Equal dates are not refused, despite the
    // wording of the message: the difference test expects zeros for them.
    const Case cases[] = {
        {"", "01-01-2000", "Błędna data początkowa!", &TFormKalendarz::EditStart},
        {"31-02-2000", "01-01-2000", "Błędna data początkowa!", &TFormKalendarz::EditStart},
        {"01-01-2000", "abc", "Błędna data końcowa!", &TFormKalendarz::EditEnd},
        {"02-01-2000", "01-01-2000", "Data końcowa musi być poźniejsza niż data początkowa!", &TFormKalendarz::EditEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
        orma::MessageScript::reset();
        // The sevens stand for an earlier result. A refused calculation must neither overwrite nor
        // clear them.
        setDifference("7", "7", "7");
        window->LabelDays->setText(QStringLiteral("7"));
        window->EditStart->setText(QString::fromLatin1(c.start));
        window->EditEnd->setText(QString::fromLatin1(c.end));
        // Puts the focus on the button, so that finding it in a box afterwards proves the refusal
        // moved it.
        window->SpeedButton3->setFocus();
        window->SpeedButton3Click();
        EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->focusWidget(), window.get()->*c.focus);
        for (QLineEdit* edit : {window->EditLata, window->EditMiesiace, window->EditDnie})
            EXPECT_EQ(edit->text(), QStringLiteral("7"));
        EXPECT_EQ(window->LabelDays->text(), QStringLiteral("7"));
    }
}

TEST_F(FormKalendarzTest, EndDateAndStartDateFromADifference)
{
    struct Case
    {
        bool forward; // "Oblicz datę końcową", else "Oblicz datę początkową"
        const char* from;
        const char* years;
        const char* months;
        const char* days;
        const char* result;
    };
    // Each step is cut to the length of its month before the next. 29-02-2000 plus a year is
    // 28-02-2001, plus a month 28-03-2001; months first would end on the 29th. Going back,
    // 01-03-2000 less a month is 01-02-2000, less a day 31-01-2000. Empty boxes count as 0, spaces
    // are ignored, and negative numbers turn the direction round: 31-12-1999 with 2, -1 and 1 goes
    // through 31-12-2001 and 30-11-2001 to 01-12-2001.
    const Case cases[] = {
        {true, "31-01-2000", "0", "1", "0", "29-02-2000"},    {true, "29-02-2000", "1", "", "", "28-02-2001"},
        {true, "29-02-2000", "1", "1", "0", "28-03-2001"}, // years first, then months
        {true, "15-06-1950", "", "", "", "15-06-1950"},       {true, "10-03-2000", "0", "0", "-10", "29-02-2000"},
        {true, "31-12-1999", " 2 ", "-1", "1", "01-12-2001"}, {false, "29-02-2000", "1", "0", "0", "28-02-1999"},
        {false, "01-03-2000", "0", "1", "1", "31-01-2000"},   {false, "15-06-1950", "", "", "", "15-06-1950"},
        {false, "01-01-2000", "-1", "0", "0", "01-01-2001"},  {false, "01-01-0100", "99", "0", "0", "01-01-0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.forward ? "end from " : "start from ") + c.from + " " + c.years + "/" + c.months +
                     "/" + c.days);
        // Totals from an earlier difference no longer fit the new dates, so they have to be
        // cleared. The "1" makes that visible.
        window->LabelDays->setText(QStringLiteral("1"));
        window->LabelMonths->setText(QStringLiteral("1"));
        setDifference(c.years, c.months, c.days);
        // Both directions share one body: the button decides which box is read and which box and
        // calendar receive the result.
        QLineEdit* source = c.forward ? window->EditStart : window->EditEnd;
        QLineEdit* target = c.forward ? window->EditEnd : window->EditStart;
        QCalendarWidget* calendar = c.forward ? window->MonthCalendarEnd : window->MonthCalendarStart;
        source->setText(QString::fromLatin1(c.from));
        target->clear();
        (c.forward ? window->SpeedButton1 : window->SpeedButton2)->click();
        EXPECT_EQ(target->text(), QString::fromLatin1(c.result));
        EXPECT_EQ(calendar->selectedDate(),
                  QDate::fromString(QString::fromLatin1(c.result), QStringLiteral("dd-MM-yyyy")));
        // The date read is left as typed.
        EXPECT_EQ(source->text(), QString::fromLatin1(c.from));
        EXPECT_TRUE(window->LabelDays->text().isEmpty());
        EXPECT_TRUE(window->LabelMonths->text().isEmpty());
    }
    EXPECT_TRUE(messages().isEmpty());
}

// Bad numbers and results outside the years 1 to 9999 give their message and
// change no result box.
TEST_F(FormKalendarzTest, BadNumbersAndOutOfRangeResultsGiveAMessage)
{
    struct Case
    {
        bool forward;
        const char* from;
        const char* years;
        const char* months;
        const char* days;
        const char* message;
        QLineEdit* TFormKalendarz::*focus; // null: the focus stays where it was
    };
    // Two kinds of refusal. Unreadable input, which includes 99999999999 as too large for a 32-bit
    // integer, sends the focus to its box. Readable numbers that lead outside the years leave the
    // focus alone: one day after 31-12-9999, one day before 01-01-0001, or 2000 less -8000, which
    // is the year 10000. -2147483648 is the lowest 32-bit value and its opposite does not fit, so
    // going back with it must still end in the message.
    const Case cases[] = {
        {true, "01-01-2000", "abc", "0", "0", "Błędna liczba lat!", &TFormKalendarz::EditLata},
        {true, "01-01-2000", "1", "1.5", "0", "Błędna liczba miesięcy!", &TFormKalendarz::EditMiesiace},
        {true, "01-01-2000", "1", "1", "x", "Błędna liczba dni!", &TFormKalendarz::EditDnie},
        {true, "01-01-2000", "99999999999", "0", "0", "Błędna liczba lat!", &TFormKalendarz::EditLata},
        {true, "", "1", "0", "0", "Błędna data początkowa!", &TFormKalendarz::EditStart},
        {false, "01-01-2000", "abc", "0", "0", "Błędna liczba lat!", &TFormKalendarz::EditLata},
        {false, "zz", "1", "0", "0", "Błędna data końcowa!", &TFormKalendarz::EditEnd},
        {true, "31-12-9999", "0", "0", "1", "Nie można ustawić daty końcowej na widoku kalendarza!", nullptr},
        {true, "01-01-2000", "2000000000", "2000000000", "2000000000",
         "Nie można ustawić daty końcowej na widoku kalendarza!", nullptr},
        {true, "01-01-2000", "-2147483648", "0", "0", "Nie można ustawić daty końcowej na widoku kalendarza!", nullptr},
        {false, "01-01-0001", "0", "0", "1", "Błędna data początkowa!", nullptr},
        {false, "01-01-2000", "-8000", "0", "0", "Błędna data początkowa!", nullptr},
        {false, "01-01-2000", "-2147483648", "0", "0", "Błędna data początkowa!", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.forward ? "end from " : "start from ") + c.from + " " + c.years + "/" + c.months +
                     "/" + c.days);
        orma::MessageScript::reset();
        setDifference(c.years, c.months, c.days);
        QLineEdit* source = c.forward ? window->EditStart : window->EditEnd;
        QLineEdit* target = c.forward ? window->EditEnd : window->EditStart;
        QCalendarWidget* calendar = c.forward ? window->MonthCalendarEnd : window->MonthCalendarStart;
        source->setText(QString::fromLatin1(c.from));
        // Not a date on purpose: it shows that the target is left alone, and also that its old
        // text is not checked before the calculation.
        target->setText(QStringLiteral("unchanged"));
        calendar->setSelectedDate(Today);
        QPushButton* button = c.forward ? window->SpeedButton1 : window->SpeedButton2;
        button->setFocus();
        button->click();
        EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(target->text(), QStringLiteral("unchanged"));
        EXPECT_EQ(calendar->selectedDate(), Today);
        // When no box is at fault, the button pressed must still have the focus. The cast gives
        // both branches one common pointer type.
        EXPECT_EQ(window->focusWidget(), c.focus ? static_cast<QWidget*>(window.get()->*c.focus) : button);
    }
}

TEST_F(FormKalendarzTest, ZamknijHidesTheWindowWhichKeepsItsContents)
{
    window->EditStart->setText(QStringLiteral("01-01-2000"));
    // Closing only hides this window, so the same object can be shown again with its texts in
    // place.
    window->BitBtn2->click();
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_EQ(window->EditStart->text(), QStringLiteral("01-01-2000"));
}

// The calendars show the month and day names of the interface language, not
// those of the system's locale, also after the calendar's locale changes.
TEST_F(FormKalendarzTest, CalendarsShowTheInterfaceLanguagesNames)
{
    // German matches neither language in the table, so names taken from the default locale would
    // fail in both rounds.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Language
    {
        const char* name;
        bool english;
        const char* title;
        const char* march;
        const char* may;
        QStringList months;
        QStringList weekdays;
    };
    const Language languages[] = {
        {"Polish",
         false,
         "Kalkulator dat",
         "marzec",
         "maj",
         {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec", "sierpień", "wrzesień", "październik",
          "listopad", "grudzień"},
         {"pon.", "wt.", "śr.", "czw.", "pt.", "sob.", "niedz."}},
        {"English",
         true,
         "Date calculator",
         "March",
         "May",
         {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
          "December"},
         {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.name);
        // Filled only in the English round and emptied at the end of it, so the other round runs
        // in the language the program already has.
        std::optional<orma::test::EnglishInterfaceScope> english;
        if (l.english)
            english.emplace();
        // Built anew after the language is set, so that title and calendars are created under it.
        window = std::make_unique<TFormKalendarz>();
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(l.title));
        for (QCalendarWidget* calendar : {window->MonthCalendarStart, window->MonthCalendarEnd}) {
            SCOPED_TRACE(calendar->objectName().toStdString());
            CalendarNames names = shownNames(calendar);
            EXPECT_EQ(names.heading, QString::fromUtf8(l.march));
            EXPECT_EQ(names.menu, l.months);
            // Looked up one by one, because the recorded list holds all the cell texts the probe
            // saw and not just the weekday row.
            for (const QString& weekday : l.weekdays)
                EXPECT_TRUE(names.painted.contains(weekday)) << weekday.toStdString();

            // Turns the page without selecting a day, so the heading has to be translated again
            // for a month other than the one shown at the start.
            calendar->setCurrentPage(2024, 5);
            EXPECT_EQ(shownNames(calendar).heading, QString::fromUtf8(l.may));

            // The calendar writes its own names again on a change of its locale.
            calendar->setLocale(QLocale(QLocale::French, QLocale::France));
            // Lets events posted by the locale change run before the names are read.
            QApplication::processEvents();
            names = shownNames(calendar);
            EXPECT_EQ(names.heading, QString::fromUtf8(l.may));
            EXPECT_EQ(names.menu, l.months);
            for (const QString& weekday : l.weekdays)
                EXPECT_TRUE(names.painted.contains(weekday)) << weekday.toStdString();
            // Finding the expected names would not reveal foreign ones painted beside them, so
            // their absence is checked as well.
            EXPECT_FALSE(names.painted.contains(QStringLiteral("lun."))); // French Monday
        }
        // Destroys the window while its language is still in force, before the English scope ends
        // with the loop body.
        window.reset();
    }
    // The default locale is program-wide, so German would otherwise carry over into tests that run
    // later.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}
