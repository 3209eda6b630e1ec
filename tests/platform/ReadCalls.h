#pragma once

#include <QByteArray>
#include <QFile>

// The read calls this thread has made (the kernel's count); -1 when the
// system does not tell.
inline qint64 readCalls()
{
    QFile io(QStringLiteral("/proc/thread-self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("syscr:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
