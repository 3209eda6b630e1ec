/*
 * Fills a title-page item and converts it to and from one text joined by "#". ToText and FromText
 * must keep the same five fields in the same order.
 */
#include "model/TMetrykaItem.h"

#include "foundation/ValueParsers.h"
#include "model/DecimalText.h"

#include <QStringList>

void TMetrykaItem::Set(const QString& czcionka, int kolorCzcionki, double odstep, int wyrownanie)
{
    font = czcionka;
    colour = kolorCzcionki;
    offset = odstep;
    alignment = wyrownanie;
    size = 0.0;
}

QString TMetrykaItem::ToText() const
{
    const QChar sep(u'#');
    return font + sep + QString::number(colour) + sep + FormatDecimalText(offset, 2) + sep +
           QString::number(alignment) + sep + FormatDecimalText(size, 2);
}

bool TMetrykaItem::FromText(const QString& text)
{
    // Only "#" separates; blanks belong to the fields. A font name holding
    // "#" makes more than five fields and is refused.
    const QStringList f = text.split(QLatin1Char('#'));
    if (f.size() != 5)
        return false;
    // Kept because the fields are overwritten before the outcome of the two whole-number checks is
    // acted on.
    const TMetrykaItem kept = *this;
    int kolor = 0;
    int wyrownanie = 0;
    const bool kolorOk = tryParseInt32(f[1], &kolor);
    const bool wyrownanieOk = tryParseInt32(f[3], &wyrownanie);
    font = f[0];
    colour = kolor;
    offset = ParseFloatText(f[2], offset);
    alignment = wyrownanie;
    size = ParseFloatText(f[4], size);
    // "Arial#x#1.00#0#0.00" ends here: the colour fails, so the new font and offset are undone
    // too.
    if (!kolorOk || !wyrownanieOk)
        *this = kept;
    return true;
}
