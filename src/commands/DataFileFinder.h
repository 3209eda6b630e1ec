#pragma once

// The rows of the data-file finder: what is shown of a found file and how
// the rows sort.

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

namespace orma::commands {

struct FoundDataFile
{
    QString path;
    qint64 size = 0;
    QDateTime created;   // UTC
    QDateTime lastWrite; // UTC
};

// What the finder lists: the data files of every generation and the
// monographs. A name that only matches the mask ("a.kv.bak") is no data file.
QStringList DataFileExtensions();

// The file's path, size and times; the creation time is the file system's
// birth time where it keeps one, else the last write.
FoundDataFile DescribeFoundFile(const QFileInfo& file);

// The size in kibibytes and " K": below 4 GiB rounded up to a whole number
// (1025 bytes are "2 K"), above as a decimal number.
QString FileSizeText(qint64 size);
// "dd-mm-yyyy hh:nn" of the time as the file system keeps it (UTC).
QString FileTimeText(const QDateTime& time);
// "yyyymmddhhnn", what the date columns sort by.
QString FileTimeKey(const QDateTime& time);

// The finder's columns: 0 path, 1 size, 2 created, 3 last write. Compares
// two rows by the column, ascending: texts without regard to letter case in
// the user's locale, the size as a number. Negative, 0 or positive.
int CompareFoundFiles(const FoundDataFile& a, const FoundDataFile& b, int column);

} // namespace orma::commands
