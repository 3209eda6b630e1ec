/*
 * Turns text typed into settings fields into the values to keep, falling back to a fixed default
 * where a number cannot be read.
 */
#include "shell/ProgramSettings.h"

#include <QDir>

int LiczbaGrupyZPola(bool zaznaczone, const QString& tekst)
{
    if (!zaznaczone)
        return -1;
    bool ok = false;
    int n = tekst.trimmed().toInt(&ok);
    if (!ok)
        n = 100;
    return qMax(n, 10);
}

int RozdzielczoscZPola(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? qBound(100, n, 600) : 100;
}

QString FolderTymczasowyZPola(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return t;
    t = QDir::fromNativeSeparators(t) + QLatin1Char('/');
    // One pass only halves a run of slashes, so "///" needs two.
    while (t.contains(QLatin1String("//")))
        t.replace(QLatin1String("//"), QLatin1String("/"));
    return t;
}
