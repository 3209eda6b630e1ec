/*
 * Turns a found file into a row of path, size and times, renders those values as text and compares
 * two rows by a column. Rows hold UTC times, and the text functions convert to UTC again, which
 * leaves such a time unchanged.
 */
#include "commands/DataFileFinder.h"

namespace orma::commands {

QStringList DataFileExtensions()
{
    return {QStringLiteral("kv"), QStringLiteral("kv8"), QStringLiteral("rvf")};
}

FoundDataFile DescribeFoundFile(const QFileInfo& file)
{
    FoundDataFile f;
    f.path = file.absoluteFilePath();
    f.size = file.size();
    f.lastWrite = file.lastModified().toUTC();
    const QDateTime birth = file.birthTime();
    f.created = birth.isValid() ? birth.toUTC() : f.lastWrite;
    return f;
}

QString FileSizeText(qint64 size)
{
    constexpr qint64 fourGiB = qint64(4) * 1024 * 1024 * 1024;
    // Adding 1023 before the integer division rounds up: 1 byte and 1024 bytes both give "1 K",
    // while 0 stays "0 K".
    if (size < fourGiB)
        return QString::number((size + 1023) / 1024) + QStringLiteral(" K");
    return QString::number(static_cast<double>(size) / 1024.0, 'g', 15) + QStringLiteral(" K");
}

QString FileTimeText(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
}

QString FileTimeKey(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMddhhmm"));
}

namespace {

int compareTexts(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a.toLower(), b.toLower());
}

} // namespace

int CompareFoundFiles(const FoundDataFile& a, const FoundDataFile& b, int column)
{
    switch (column) {
    case 1:
        return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
    case 2:
        // The keys end at the minute, so times within one minute compare as equal; year-first
        // digits make text order follow time.
        return compareTexts(FileTimeKey(a.created), FileTimeKey(b.created));
    case 3:
        return compareTexts(FileTimeKey(a.lastWrite), FileTimeKey(b.lastWrite));
    default:
        return compareTexts(a.path, b.path);
    }
}

} // namespace orma::commands
