#include "foundation/ui/CalendarNames.h"

#include "foundation/DateNames.h"

#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

// The calendar's parts as Qt names them (the names style sheets use).
constexpr const char* kMonthButton = "qt_calendar_monthbutton";
constexpr const char* kView = "qt_calendar_calendarview";

// Draws the weekday row (the first row of the calendar's view, painted as
// plain cells); without that row the first row holds days, which the
// calendar's own delegate draws.
class WeekdayRowDelegate : public QStyledItemDelegate
{
public:
    WeekdayRowDelegate(QCalendarWidget* calendar, QAbstractItemDelegate* days, QObject* parent)
        : QStyledItemDelegate(parent),
          m_calendar(calendar),
          m_days(days)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (weekdayRow() || !m_days)
            QStyledItemDelegate::paint(painter, option, index);
        else
            m_days->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (weekdayRow() || !m_days)
            return QStyledItemDelegate::sizeHint(option, index);
        return m_days->sizeHint(option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!weekdayRow())
            return;
        const int column = index.column() - (m_calendar->verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers);
        if (column < 0)
            return;
        const int day = (int(m_calendar->firstDayOfWeek()) - 1 + column) % 7 + 1;
        switch (m_calendar->horizontalHeaderFormat()) {
        case QCalendarWidget::SingleLetterDayNames:
            option->text = DayName(day, QLocale::LongFormat).left(1).toUpper();
            break;
        case QCalendarWidget::LongDayNames:
            option->text = DayName(day, QLocale::LongFormat);
            break;
        default:
            option->text = DayName(day, QLocale::ShortFormat);
            break;
        }
    }

private:
    bool weekdayRow() const
    {
        return m_calendar && m_calendar->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader;
    }

    QPointer<QCalendarWidget> m_calendar;
    QPointer<QAbstractItemDelegate> m_days;
};

// Puts the program's names on the month heading and the month menu; the
// calendar writes its own ones whenever it shows another page or its locale
// changes, so this runs after each of those.
class MonthNames : public QObject
{
public:
    explicit MonthNames(QCalendarWidget* calendar)
        : QObject(calendar),
          m_calendar(calendar)
    {
        m_button = calendar->findChild<QToolButton*>(QLatin1String(kMonthButton));
        connect(calendar, &QCalendarWidget::currentPageChanged, this, &MonthNames::apply);
        if (m_button && m_button->menu())
            connect(m_button->menu(), &QMenu::aboutToShow, this, &MonthNames::apply);
        calendar->installEventFilter(this);
        apply();
    }

    void apply()
    {
        if (!m_button)
            return;
        m_button->setText(StandaloneMonthName(m_calendar->monthShown()));
        if (QMenu* menu = m_button->menu())
            for (QAction* action : menu->actions())
                action->setText(StandaloneMonthName(action->data().toInt()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_calendar &&
            (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)) {
            // The calendar rewrites its names while it handles the event.
            QTimer::singleShot(0, this, [this] {
                apply();
                if (auto* view = m_calendar->findChild<QTableView*>(QLatin1String(kView)))
                    view->viewport()->update();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCalendarWidget* m_calendar;
    QPointer<QToolButton> m_button;
};

} // namespace

void UseProgramDateNames(QCalendarWidget* calendar)
{
    if (!calendar)
        return;
    if (auto* view = calendar->findChild<QTableView*>(QLatin1String(kView)))
        view->setItemDelegateForRow(0, new WeekdayRowDelegate(calendar, view->itemDelegate(), view));
    new MonthNames(calendar);
}
