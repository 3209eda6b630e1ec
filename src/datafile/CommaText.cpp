/*
 * Turns a list of texts into one comma text, testing each item for quoting first and copying plain
 * items unchanged.
 */
#include "datafile/CommaText.h"

namespace {

bool needsQuotes(const QString& item)
{
    // Quotes keep a list of one empty item, written as two double quotes, distinct from an empty
    // list, written as nothing.
    if (item.isEmpty())
        return true;
    for (const QChar c : item) {
        if (c.unicode() <= 32 || c == QLatin1Char(',') || c == QLatin1Char('"'))
            return true;
    }
    return false;
}

} // namespace

QString ListToCommaText(const QStringList& items)
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        const QString& item = items.at(i);
        if (needsQuotes(item)) {
            QString quoted = item;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            text += QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            text += item;
        }
    }
    return text;
}
