#include "foundation/GenTeksty.h"

#include <QFile>
#include <QHash>

namespace {
QHash<int, QString> loadTable()
{
    QHash<int, QString> table;
    QFile f(QStringLiteral(":/texts/pl.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return table;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).chopped(1);
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            table.insert(line.left(tab).toInt(), line.mid(tab + 1));
    }
    return table;
}
} // namespace

QString GetTekst(int id)
{
    static const QHash<int, QString> table = loadTable();
    return table.value(id);
}
