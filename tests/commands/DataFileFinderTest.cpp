// The data-file finder's row texts and order.

#include <gtest/gtest.h>

#include "commands/DataFileFinder.h"

#include <QTimeZone>

using namespace orma::commands;

// Checks the finder's text and comparison functions on fixed values, without touching the disk.
TEST(DataFileFinderRows, SizesInKibibytesRoundedUp)
{
    // Sizes round up to whole units, so 1025 bytes give 2 and one byte short of 4 GiB gives
    // 4194304. Beyond 4 GiB the fraction is shown: 512 bytes more add .5.
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0 K"},
                 {1, "1 K"},
                 {1024, "1 K"},
                 {1025, "2 K"},
                 {qint64(4) * 1024 * 1024 * 1024 - 1, "4194304 K"},
                 {qint64(4) * 1024 * 1024 * 1024 + 512, "4194304.5 K"}};
    for (const auto& c : cases)
        EXPECT_EQ(FileSizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(DataFileFinderRows, TimesInUtcAndTheColumnsSortAsTheyShould)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 9), Qt::UTC);
    EXPECT_EQ(FileTimeText(t), QStringLiteral("05-03-2024 07:09"));
    // Year first, so comparing keys as text gives time order, which the displayed day-first text
    // would not.
    EXPECT_EQ(FileTimeKey(t), QStringLiteral("202403050709"));
    // The same moment seen from another zone reads the same.
    EXPECT_EQ(FileTimeText(t.toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Warsaw")))),
              QStringLiteral("05-03-2024 07:09"));

    // The two times run opposite ways between a and b, so mixing up columns 2 and 3 would flip
    // both signs.
    FoundDataFile a{QStringLiteral("/x/B.kv"), 9, t, t.addDays(2)};
    FoundDataFile b{QStringLiteral("/x/a.kv"), 10, t.addDays(1), t};
    EXPECT_GT(CompareFoundFiles(a, b, 0), 0); // letter case does not count
    EXPECT_LT(CompareFoundFiles(a, b, 1), 0); // 9 bytes before 10, as numbers
    EXPECT_LT(CompareFoundFiles(a, b, 2), 0);
    EXPECT_GT(CompareFoundFiles(a, b, 3), 0);
}
