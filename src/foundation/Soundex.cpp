#include "foundation/Soundex.h"

namespace {

constexpr int Transparent = -1;

// The digit of a character; 0 separates, Transparent (H, W) neither codes
// nor separates.
int soundexCode(QChar c)
{
    switch (c.unicode()) {
    case 'B':
    case 'F':
    case 'P':
    case 'V':
    case 'b':
    case 'f':
    case 'p':
    case 'v':
        return 1;
    case 'C':
    case 'G':
    case 'J':
    case 'K':
    case 'Q':
    case 'S':
    case 'X':
    case 'Z':
    case 'c':
    case 'g':
    case 'j':
    case 'k':
    case 'q':
    case 's':
    case 'x':
    case 'z':
        return 2;
    case 'D':
    case 'T':
    case 'd':
    case 't':
        return 3;
    case 'L':
    case 'l':
        return 4;
    case 'M':
    case 'N':
    case 'm':
    case 'n':
        return 5;
    case 'R':
    case 'r':
        return 6;
    case 'H':
    case 'W':
    case 'h':
    case 'w':
        return Transparent;
    default:
        return 0;
    }
}

} // namespace

QString Soundex(const QString& text, int length)
{
    if (text.isEmpty() || length < 1)
        return QString();
    QChar first = text.at(0);
    if (first >= QLatin1Char('a') && first <= QLatin1Char('z'))
        first = QChar(first.unicode() - ('a' - 'A'));
    QString code(first);
    code.reserve(length);
    int previous = soundexCode(first);
    for (qsizetype i = 1; i < text.size() && code.size() < length; ++i) {
        const int digit = soundexCode(text.at(i));
        if (digit == Transparent)
            continue;
        if (digit > 0 && digit != previous)
            code += QChar(u'0' + digit);
        previous = digit;
    }
    while (code.size() < length)
        code += QLatin1Char('0');
    return code;
}
