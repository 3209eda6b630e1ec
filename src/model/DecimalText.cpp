/*
 * Turns numbers into ungrouped text and back; the reader retries with the separators exchanged
 * when the user's own does not fit.
 */
#include "model/DecimalText.h"

#include "foundation/Utilities.h"
#include "foundation/ValueParsers.h"

#include <QLocale>

QString FormatDecimalText(double value, int decimals)
{
    QString text = FormatFloatRounded(value, decimals);
    const QString group = QLocale().groupSeparator();
    if (!group.isEmpty())
        text.remove(group);
    return text;
}

double ParseFloatText(const QString& text, double def)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return def;
    const QChar sep = userDecimalSeparator();
    double v = 0;
    if (tryParseDecimal(t, sep, &v))
        return v;
    // With a comma as separator, "12.5" that failed above is tried here as "12,5"; t itself stays
    // unchanged for the next attempt.
    if (tryParseDecimal(QString(t).replace(QLatin1Char('.'), QLatin1Char(',')), sep, &v))
        return v;
    if (tryParseDecimal(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), sep, &v))
        return v;
    return def;
}
