// Arbitrary text as a typed date, as a stored date and as a display format:
// nothing may crash, and what the parser accepts must survive the stored form
// and read back from its display text.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/KVData.h"

namespace {

void exercise(const KVData& d)
{
    for (int format = 1; format <= 9; format += 2) {
        KVData::ApplyFormatNumber(format);
        (void)d.ToDisplayText(false, true);
        (void)d.ToDisplayText(true, false);
    }
    KVData::ApplyFormatNumber(1);
    (void)d.ToGedcomText();
    (void)d.GetSortKey();
    (void)d.CompareWithText(QStringLiteral("1900"));
    QDateTime earliest, latest;
    if (d.GetEarliestDateTime(earliest) && d.GetLatestDateTime(latest) && !DateTimeLessOrEqual(earliest, latest))
        std::abort();
    QDate anniversary;
    int years = 0;
    (void)d.FindAnniversary(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2001, 12, 31), QTime(0, 0)),
                            anniversary, years);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    KVData typed;
    if (typed.Parse(text) == 1) {
        exercise(typed);
        // The stored form keeps a parsed date whole.
        KVData stored;
        stored.FromStoredText(typed.ToStoredText());
        if (!(stored == typed))
            std::abort();
        // Its display text reads back as the same date, in either language.
        for (const char* language : {"PL", "EN"}) {
            KVData::Language = QString::fromLatin1(language);
            for (bool signs : {false, true}) {
                KVData::UseSigns = signs;
                KVData back;
                if (back.Parse(typed.ToDisplayText()) != 1 || !(back == typed))
                    std::abort();
            }
        }
        KVData::Language = QStringLiteral("PL");
        KVData::UseSigns = true;
    }

    // A short text as a display format (formats come from the settings and
    // the templates): nothing may crash or write past the text it makes.
    if (text.size() <= 64) {
        (void)FormatDateTimeText(QDate(1999, 12, 31), text);
        (void)FormatDateTimeText(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)), text);
    }

    KVData fromStored;
    fromStored.FromStoredText(text);
    exercise(fromStored);
    // Writing and reading the stored form again changes nothing more.
    KVData again;
    again.FromStoredText(fromStored.ToStoredText());
    KVData third;
    third.FromStoredText(again.ToStoredText());
    if (!(third == again))
        std::abort();
    return 0;
}
