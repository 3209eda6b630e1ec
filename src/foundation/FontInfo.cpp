#include "foundation/FontInfo.h"
#include "foundation/FontSetup.h"

#include "foundation/TextHelpers.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <limits>

namespace {

// Comma-separated parts; a part that begins with a double quote runs to the
// closing quote ("" inside stands for one quote), and whatever follows the
// closing quote up to the next comma still belongs to that part.
QStringList splitFontText(const QString& text)
{
    QStringList parts;
    if (text.isEmpty())
        return parts;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (true) {
        QString part;
        if (i < n && text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        part += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                part += text[i++];
            }
        }
        while (i < n && text[i] != QLatin1Char(','))
            part += text[i++];
        parts.append(part);
        if (i >= n)
            break;
        ++i; // the comma; a final comma leaves one empty part behind it
    }
    return parts;
}

int leadingNumber(const QString& s)
{
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qint64 v = 0;
    for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + (s[i].unicode() - u'0');
        if (v > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(v);
}

} // namespace

int FontInfo::GetStyle() const
{
    return (Bold ? 1 : 0) | (Italic ? 2 : 0);
}

void ParseFontInfo(FontInfo& font, const QString& text, int color, const QString& defaultFace, int defaultSize)
{
    font.Name.clear();
    font.Size = defaultSize;
    font.Color = color;
    font.Bold = false;
    font.Italic = false;

    const QStringList parts = splitFontText(text);
    if (!parts.isEmpty())
        font.Name = TrimBlanksAndControls(parts.first());
    if (parts.size() >= 2) {
        const QString s = TrimBlanksAndControls(parts.at(1));
        if (s.contains(QLatin1String("pt")))
            font.Size = leadingNumber(s);
        const QString lower = text.toLower();
        font.Bold = lower.contains(QLatin1String("pogrubienie"));
        font.Italic = lower.contains(QLatin1String("pochylenie"));
    }
    if (!IsInstalledFont(font.Name))
        font.Name = defaultFace;
}
