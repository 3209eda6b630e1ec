/*
 * Formats numbers for display, reads them back from text, finds moved files, and makes
 * identifiers, file names, sizes and random letters. The functions share no state between calls.
 * Number reading leaves the syntax to the strict parsers of ValueParsers.h, which refuse rather
 * than guess, and adds the fallback and the bounds here. The size functions draw on one helper
 * that gives 0 when there is no file.
 */
#include "foundation/Utilities.h"

#include "foundation/TextHelpers.h"
#include "foundation/ValueParsers.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QUuid>

#include <cmath>

QString FormatFloatRounded(double x, int decimals)
{
    const int n = std::max(decimals, 0);
    const double scale = std::pow(10.0, n);
    // Adding half a unit with the sign of x before truncating rounds halves away from zero: -1.25
    // at one decimal becomes -12.5, then -13, then -1.3.
    double v = std::trunc(x * scale + (x >= 0 ? 0.5 : -0.5)) / scale;
    v += 0.0; // no "-0" for small negative numbers that round to zero

    // Grouped in threes from four digits on, whatever the locale's minimum
    // grouping, so that 1234 reads with its thousands separator everywhere.
    const QLocale locale;
    const QString plain = QLocale::c().toString(std::fabs(v), 'f', n);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? plain : plain.left(point);
    QString result;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A separator goes in when a multiple of three digits remains: for 1234567 that is before
        // the 2 and before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            result += locale.groupSeparator();
        result += whole[i];
    }
    if (point >= 0)
        result += locale.decimalPoint() + plain.mid(point + 1);
    // The sign comes from the rounded value, since the digits were written from its magnitude.
    return v < 0 ? locale.negativeSign() + result : result;
}

int StrToIntRange(const QString& text, int def, bool useMin, bool useMax, int min, int max)
{
    if (IsBlankText(text))
        return def;
    int v = def;
    // A failed parse still passes through the bounds: "abc" with default 0 and minimum 1 gives 1,
    // whereas a blank text gives 0.
    if (!tryParseInt32(text, &v))
        v = def;
    if (useMin && v < min)
        v = min;
    if (useMax && v > max)
        v = max;
    return v;
}

double StrToFloatAnySep(const QString& text, double def, bool absolute, bool useMin, bool useMax, double min,
                        double max)
{
    QString t = TrimBlanksAndControls(text);
    if (t.isEmpty())
        return def;
    const QChar sep = userDecimalSeparator();
    // The absolute flag applies to numbers read, not to this default.
    double v = def;
    double read = 0;
    // Each reading that succeeds replaces the previous one: the last one wins.
    if (tryParseDecimal(t, sep, &read))
        v = absolute ? std::fabs(read) : read;
    if (t.contains(QLatin1Char(','))) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (tryParseDecimal(t, sep, &read))
            v = absolute ? std::fabs(read) : read;
    }
    // Works on the text already changed above. With "," as the user's separator, "1.5" fails at
    // first and is read here as "1,5".
    if (t.contains(QLatin1Char('.'))) {
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        if (tryParseDecimal(t, sep, &read))
            v = absolute ? std::fabs(read) : read;
    }
    // Written as a negation so that a NaN default also becomes the minimum.
    if (useMin && !(v >= min))
        v = min;
    if (useMax && v > max)
        v = max;
    return v;
}

QString LocateFileUnderFolder(const QString& baseFolder, const QString& storedPath)
{
    const QString base = IncludeTrailingSlash(NormalizePath(baseFolder));
    if (base.isEmpty())
        return storedPath;
    // The closing slash keeps a sibling such as "/media2" from passing as inside "/media"; the
    // root already ends with one.
    QString inside = QDir::cleanPath(base);
    if (!inside.endsWith(QLatin1Char('/')))
        inside += QLatin1Char('/');
    const QString path = NormalizePath(storedPath);
    // Tails after each separator, longest first. The part before the first
    // separator is a drive ("C:") or, for a path from this system, the root.
    for (qsizetype sep = path.indexOf(QLatin1Char('/')); sep >= 0; sep = path.indexOf(QLatin1Char('/'), sep + 1)) {
        const QString tail = path.mid(sep + 1);
        // An empty tail would name the base folder itself. After a doubled separator, the next
        // round yields the same tail without its leading slash.
        if (tail.isEmpty() || tail.startsWith(QLatin1Char('/')))
            continue;
        const QString candidate = QDir::cleanPath(base + tail);
        if (!candidate.startsWith(inside))
            continue;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return storedPath;
}

QString NewGuidText(bool withoutBraces)
{
    return QUuid::createUuid().toString(withoutBraces ? QUuid::WithoutBraces : QUuid::WithBraces).toUpper();
}

QString CleanFileName(const QString& name, bool lowerCase)
{
    QString result = TrimBlanksAndControls(name);
    if (lowerCase)
        result = result.toLower();
    // The dot is in the set, so "photo.jpg" becomes "photo_jpg". Different names can meet: "a:b"
    // and "a?b" both give "a_b".
    static const QString forbidden = QStringLiteral("&\\/:*?\"'<>|.#");
    for (QChar& c : result) {
        if (forbidden.contains(c))
            c = QLatin1Char('_');
    }
    return result;
}

bool IsValidFileName(const QString& name, bool lowerCase)
{
    return CleanFileName(name, lowerCase) == name;
}

namespace {

quint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return 0;
    return quint64(std::max<qint64>(info.size(), 0));
}

} // namespace

double GetFileSizeKB(const QString& path, quint32* high, quint32* low)
{
    const quint64 size = fileSize(path);
    // A file of 5368709120 bytes gives high 1 and low 1073741824.
    if (high)
        *high = quint32(size >> 32);
    if (low)
        *low = quint32(size & 0xFFFFFFFFu);
    return double(size) / 1024.0;
}

double GetFileSizeMB(const QString& path)
{
    return GetFileSizeKB(path) / 1024.0;
}

bool SameFileSize(const QString& a, const QString& b)
{
    return fileSize(a) == fileSize(b);
}

QString GetRandomText()
{
    QRandomGenerator* random = QRandomGenerator::system();
    // The upper limit of bounded() is exclusive, hence 19 at most here and "Y" as the last letter
    // below.
    const int length = int(random->bounded(12, 20));
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += QChar(u'A' + char16_t(random->bounded(25)));
    return text;
}
