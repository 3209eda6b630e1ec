/*
 * Turns id lists into comma text and back, and holds small formatting helpers. Reading goes
 * through SplitCommaText first and converts the items to numbers afterwards, so splitting knows
 * nothing of ids.
 */
#include "model/IdLists.h"

#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

#include <algorithm>

namespace {

// Code 0 is left out on purpose: it ends the text in SplitCommaText instead of being skipped.
bool isBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

} // namespace

QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n && isBlank(text.at(i)))
        ++i;
    // Each round takes one item and then its separator. Blanks separate as commas do, so "5 6,7"
    // gives three items.
    while (i < n && text.at(i).unicode() != 0) {
        QString item;
        if (text.at(i) == QLatin1Char('"')) {
            // A quoted item runs to the closing quote; a doubled quote stands for one.
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
        } else {
            const int start = i;
            while (i < n && text.at(i).unicode() > 32 && text.at(i) != QLatin1Char(','))
                ++i;
            item = text.mid(start, i - start);
        }
        items.append(item);
        while (i < n && isBlank(text.at(i)))
            ++i;
        if (i < n && text.at(i) == QLatin1Char(',')) {
            // A comma as the very last character still announces an item: "5," gives "5" and an
            // empty one.
            if (i + 1 >= n)
                items.append(QString());
            // Steps over one comma only, so in "5,,6" the second comma starts the next round and
            // yields an empty item.
            do {
                ++i;
            } while (i < n && isBlank(text.at(i)));
        }
    }
    return items;
}

QString IdListToCommaText(const IdList& ids, bool all)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (int id : ids) {
        if (all || !gBaza || gBaza->IsInZakres(id))
            parts.append(QString::number(id));
    }
    return parts.join(QLatin1Char(','));
}

void CommaTextToIdList(const QString& text, IdList& ids, bool sorted)
{
    ids.clear();
    QStringList items = SplitCommaText(text);
    if (sorted) {
        // Text order, not number order: "5,12,5" becomes 12, 5. The sort also brings repeats side
        // by side, which std::unique needs.
        std::sort(items.begin(), items.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        items.erase(std::unique(items.begin(), items.end(),
                                [](const QString& a, const QString& b) {
                                    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
                                }),
                    items.end());
    }
    for (const QString& item : std::as_const(items)) {
        bool ok = false;
        const int id = item.toInt(&ok);
        if (ok)
            ids.append(id);
    }
}

QString IntToStrAbove(int value, int limit, const QString& placeholder)
{
    return value > limit ? QString::number(value) : placeholder;
}

QString YearsToText(int years, bool absolute)
{
    // Tested before the sign is dropped; otherwise absolute would turn the unknown mark into 99999
    // years.
    if (years == -99999)
        return QStringLiteral("?");
    if (absolute && years < 0)
        years = -years;
    if (years < 0)
        return QStringLiteral("?");
    if (years == 0)
        return QStringLiteral("<1");
    return QString::number(years);
}

QString KeepNumberChars(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.'))
            out += c;
    }
    return out;
}

int IdOrHidden(int id, bool hideOption, bool hidden)
{
    return hideOption && hidden ? -1 : id;
}
