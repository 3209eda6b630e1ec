/*
 * Normalises line ends repeatably: the early return keeps CR LF from becoming CR CR LF.
 */
#include "model/LineBreaks.h"

QString WithCrLfLineBreaks(const QString& text)
{
    if (text.contains(QLatin1String("\r\n")))
        return text;
    QString result = text;
    result.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return result;
}
