// The record stamps "dd-mm-yyyy" and the dates of number-only formats are read
// and written by hand, past the general parser and formatter; both ways must
// give the same results.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"

namespace {

const QString StampFormat = QStringLiteral("dd-mm-yyyy");

// What FormatDateTimeOrEmpty gives through the general formatter.
QString generalStamp(double value)
{
    if (!(value >= 11.0))
        return QString();
    const QDateTime dt = DayNumberToDateTime(value);
    return dt.isValid() ? FormatDateTimeWith(dt, StampFormat) : QString();
}

class FixedClock
{
public:
    explicit FixedClock(const QDateTime& now) { Clock::SetFixedNow(now); }
    ~FixedClock() { Clock::UseSystemClock(); }
};

} // namespace

TEST(DateHelpersFastPath, StampParseMatchesTheCalendar)
{
    FixedClock clock(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    struct Case {
        const char* text;
        QDate expected; // invalid: 0
    };
    const Case cases[] = {
        // the stored form
        {"05-03-1921", QDate(1921, 3, 5)},
        {"01-01-0001", QDate(1, 1, 1)},
        {"31-12-9999", QDate(9999, 12, 31)},
        {"29-02-2000", QDate(2000, 2, 29)},
        {"31-12-1899", QDate(1899, 12, 31)},
        {"01-01-1600", QDate(1600, 1, 1)},
        {"0099-01-01", QDate()},
        // the right length, but no valid day
        {"29-02-1900", QDate()},
        {"31-06-2020", QDate()},
        {"00-01-2000", QDate()},
        {"01-00-2000", QDate()},
        {"01-13-2000", QDate()},
        {"05-03-0000", QDate()},
        {"99-99-9999", QDate()},
        {"05-03-192a", QDate()},
        {"05/03/1921", QDate()},
        {"-5-03-1921", QDate()},
        {"05-03-+921", QDate()},
        {"05-03- 921", QDate()},
        // other lengths go the general way, leniently
        {"5-3-1921", QDate(1921, 3, 5)},
        {" 05-03-1921", QDate(1921, 3, 5)},
        {"05-03-1921 ", QDate(1921, 3, 5)},
        {"05-03-21", QDate(2021, 3, 5)},
        {"05-03", QDate(2024, 3, 5)},
        {"05-03-01921", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        const double expected = c.expected.isValid() ? DateToDayNumber(c.expected) : 0.0;
        EXPECT_EQ(ParseDateText(QString::fromLatin1(c.text)), expected) << c.text;
    }
    // Digits of other scripts are not read as numbers.
    EXPECT_EQ(ParseDateText(QStringLiteral("٠٥-٠٣-١٩٢١")), 0.0);
    EXPECT_EQ(ParseDateText(QStringLiteral("０５-０３-１９２１")), 0.0);
}

TEST(DateHelpersFastPath, StampFormatMatchesTheGeneralFormatter)
{
    struct Case {
        double value;
        QString expected;
    };
    const double lastDay = DateToDayNumber(QDate(9999, 12, 31));
    const double firstDay = DateToDayNumber(QDate(1, 1, 1));
    const Case cases[] = {
        {0, QString()},
        {10.999, QString()},
        {11, QStringLiteral("10-01-1900")},
        {44000, QStringLiteral("18-06-2020")},
        {44000.5, QStringLiteral("18-06-2020")},
        {44000.9999999999, QStringLiteral("19-06-2020")}, // the time rounds into the next day
        {lastDay, QStringLiteral("31-12-9999")},
        {lastDay + 0.9999999999, QString()},              // into the year 10000: the general way decides
        {lastDay + 1, QString()},
        {firstDay, QString()},
        {1e300, QString()},
        {std::numeric_limits<double>::infinity(), QString()},
        {std::numeric_limits<double>::quiet_NaN(), QString()},
    };
    for (const Case& c : cases) {
        const QString text = FormatDateTimeOrEmpty(c.value, StampFormat);
        EXPECT_EQ(text, generalStamp(c.value)) << c.value;
        if (c.value != lastDay + 0.9999999999)
            EXPECT_EQ(text, c.expected) << c.value;
    }
    // Letters of the format in either case.
    EXPECT_EQ(FormatDateTimeOrEmpty(44000, QStringLiteral("DD-MM-YYYY")), QStringLiteral("18-06-2020"));
}

TEST(DateHelpersFastPath, StampRoundTripOverTheCalendar)
{
    // Every day around the epoch and the turn of the century, and a day in
    // 331 across the whole calendar, at a few times of day.
    QList<double> days;
    for (double d = -100; d <= 800; ++d)
        days.append(d);
    for (double d = 36000; d <= 37000; ++d)
        days.append(d);
    for (double d = DateToDayNumber(QDate(1, 1, 1)); d <= DateToDayNumber(QDate(9999, 12, 31)); d += 331)
        days.append(d);
    int compared = 0;
    for (double whole : days) {
        for (double fraction : {0.0, 0.25, 0.9999999}) {
            const double value = whole + fraction;
            const QString text = FormatDateTimeOrEmpty(value, StampFormat);
            ASSERT_EQ(text, generalStamp(value)) << value;
            if (text.isEmpty())
                continue;
            const QDate date = DayNumberToDateTime(value).date();
            ASSERT_EQ(ParseDateText(text), DateToDayNumber(date)) << text.toStdString();
            ++compared;
        }
    }
    EXPECT_GT(compared, 30000);
}

// Formats of day, month and year numbers skip the general formatter. The
// general one is reached with the same format and an hour token after it
// (times go the general way; at midnight the hour adds a "0" at the end).
TEST(DateHelpersFastPath, NumberFormatsMatchTheGeneralFormatter)
{
    const QDateTime midnight(QDate(2021, 3, 5), QTime(0, 0));
    struct Case {
        const char* format;
        const char* expected; // for 5 March 2021
    };
    const Case cases[] = {
        {"dd-MM-yyyy", "05-03-2021"},
        {"d.m.yy", "5.3.21"},
        {"yyyy/mm/dd", "2021-03-05"},           // "/" is the date separator
        {"YYYY-MM-DD", "2021-03-05"},
        {"d 'roku' yyyy", "5 roku 2021"},       // quoted text as it stands
        {"\"dnia\" d-m-y", "dnia 5-3-21"},
        {"ddd", nullptr},                       // names and times: the general way
        {"mmmm yyyy", nullptr},
        {"dd-mm-yyyy hh:nn", nullptr},
        {"yyyyy", "2021"},
        {"x d", "x 5"},                         // other letters as they stand
        {"'unclosed d", "unclosed d"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString format = QString::fromUtf8(c.format);
        const QString text = FormatDateTimeWith(midnight, format);
        EXPECT_EQ(text, FormatDateTimeWith(midnight, format + QStringLiteral("h")).chopped(1)) << c.format;
        if (c.expected)
            EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.format;
    }

    // Over the calendar, with a separator of another setting.
    const QChar separator = DateSeparator();
    SetDateSeparator(QLatin1Char('.'));
    const QStringList formats = {QStringLiteral("dd-MM-yyyy"), QStringLiteral("d/m/yy"), QStringLiteral("yyyy mm d")};
    for (const QDate& date : {QDate(1, 1, 1), QDate(9, 12, 31), QDate(99, 2, 28), QDate(999, 7, 4),
                              QDate(1899, 12, 30), QDate(2000, 2, 29), QDate(9999, 12, 31)}) {
        for (const QString& format : formats) {
            const QDateTime dt(date, QTime(0, 0));
            EXPECT_EQ(FormatDateTimeWith(dt, format), FormatDateTimeWith(dt, format + QStringLiteral("h")).chopped(1))
                << date.toString(Qt::ISODate).toStdString() << " " << format.toStdString();
        }
    }
    SetDateSeparator(separator);
    // Years the general way writes otherwise: it decides them.
    const QDateTime late(QDate(10000, 1, 1), QTime(0, 0));
    EXPECT_EQ(FormatDateTimeWith(late, QStringLiteral("yyyy")), QStringLiteral("10000"));
}
