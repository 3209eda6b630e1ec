#include "gedcom/GedcomText.h"

#include <QStringDecoder>

#include <algorithm>

#include "foundation/TextHelpers.h"
#include "gedcom/Ansel.h"
#include "platform/CodePage.h"

namespace {

constexpr unsigned char kTab = 0x09;
constexpr unsigned char kLf = 0x0A;
constexpr unsigned char kCr = 0x0D;

// How far past a cut character the rest of it is looked for: a line break
// and a continuation prefix such as "12 CONC " fit well within it.
constexpr int kMaxContinuationPrefix = 16;

bool isContinuationByte(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

// Bytes of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
int sequenceLength(unsigned char b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

// A complete sequence that is no overlong form, no surrogate and not above
// U+10FFFF.
bool isValidSequence(const unsigned char* s, int length)
{
    for (int i = 1; i < length; ++i)
        if (!isContinuationByte(s[i]))
            return false;
    switch (s[0]) {
    case 0xE0:
        return s[1] >= 0xA0;
    case 0xED:
        return s[1] <= 0x9F;
    case 0xF0:
        return s[1] >= 0x90;
    case 0xF4:
        return s[1] <= 0x8F;
    default:
        return true;
    }
}

QChar cleanChar(QChar c)
{
    if (c == QLatin1Char('\t'))
        return QLatin1Char(' ');
    if (c.unicode() < 0x20)
        return QLatin1Char('?');
    return c;
}

void addLine(QStringView raw, int number, QStringList& lines, QList<int>& lineNumbers)
{
    // Blanks and control characters at either end go (a TAB counts as a blank).
    QStringView part = TrimBlanksAndControls(raw);
    if (part.isEmpty())
        return;
    bool clean = true;
    for (const QChar c : part)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            clean = false;
            break;
        }
    QString line;
    if (clean) {
        line = part.toString();
    } else {
        QString s;
        s.reserve(part.size());
        for (const QChar c : part)
            if (c.unicode() != 0x7F)
                s += cleanChar(c);
        // A dropped DEL may have uncovered a blank at either end.
        line = TrimBlanksAndControls(QStringView(s)).toString();
        if (line.isEmpty())
            return;
    }
    lines.append(line);
    lineNumbers.append(number);
}

} // namespace

QByteArray CleanGedcomUtf8(const QByteArray& bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    QByteArray out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = in[i];
        if (b < 0x20) {
            if (b == kCr || b == kLf)
                out += char(b);
            else
                out += b == kTab ? ' ' : '?';
            ++i;
            continue;
        }
        if (b < 0x7F) {
            out += char(b);
            ++i;
            continue;
        }
        const int length = sequenceLength(b);
        if (length == 0) {
            ++i; // DEL, a stray continuation byte, or a byte no character starts with
            continue;
        }
        int direct = 0;
        while (direct < length - 1 && i + 1 + direct < n && isContinuationByte(in[i + 1 + direct]))
            ++direct;
        if (direct == length - 1) {
            if (isValidSequence(in + i, length))
                out.append(reinterpret_cast<const char*>(in + i), length);
            i += length;
            continue;
        }

        // Cut short. Writers that wrap long values by bytes split a character
        // between a line and its CONC line; its other bytes then follow the
        // line break and the continuation prefix.
        const int missing = length - 1 - direct;
        qsizetype p = i + 1 + direct;
        const qsizetype limit = std::min(n, p + kMaxContinuationPrefix);
        bool lineBreak = false;
        while (p < limit && in[p] < 0x80) {
            if (in[p] == kCr || in[p] == kLf)
                lineBreak = true;
            ++p;
        }
        if (lineBreak && p + missing <= n) {
            unsigned char seq[4];
            for (int k = 0; k <= direct; ++k)
                seq[k] = in[i + k];
            for (int k = 0; k < missing; ++k)
                seq[direct + 1 + k] = in[p + k];
            // The borrowed bytes stand alone where they were and are
            // dropped when the walk reaches them.
            if (isValidSequence(seq, length))
                out.append(reinterpret_cast<const char*>(seq), length);
        }
        i += 1 + direct;
    }
    return out;
}

void SplitGedcomLines(const QString& text, QStringList& lines, QList<int>& lineNumbers)
{
    const QStringView s(text);
    const qsizetype n = s.size();
    qsizetype start = 0;
    int number = 1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c != kCr && c != kLf)
            continue;
        addLine(s.sliced(start, i - start), number, lines, lineNumbers);
        if (c == kCr && i + 1 < n && s[i + 1].unicode() == kLf)
            ++i;
        start = i + 1;
        ++number;
    }
    if (start < n)
        addLine(s.sliced(start), number, lines, lineNumbers);
}

bool GedcomHeaderScan::Feed(const QString& line)
{
    if (m_done)
        return false;
    const int index = m_index++;
    if (m_skipNext) {
        m_skipNext = false;
        return true;
    }
    const GedcomLine p = m_parser.Parse(line);
    if (m_dataLevel >= 0) {
        if (p.LevelNumber > m_dataLevel)
            return true;
        m_dataLevel = -1;
    }
    if (p.Level == QLatin1String("0") && index >= 5) {
        m_done = true;
        return false;
    }
    if (p.Tag == QLatin1String("CHAR") && m_charset == GedcomCharset::Utf8) {
        const QString value = p.Value.toUpper();
        // "UTF8" is a common spelling of UTF-8; reading such a file in the
        // ANSI code page would garble every letter outside ASCII.
        if (value != QLatin1String("UTF-8") && value != QLatin1String("UTF8"))
            m_charset = value == QLatin1String("ANSEL") ? GedcomCharset::Ansel : GedcomCharset::Ansi;
    }
    if (p.Tag == QLatin1String("PLAC"))
        m_skipNext = true;
    if (p.Tag == QLatin1String("DATA"))
        m_dataLevel = p.LevelNumber;
    return true;
}

GedcomText ReadGedcomText(const QByteArray& bytes)
{
    GedcomText result;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.Charset = GedcomCharset::Utf8;
    } else if (bytes.startsWith("\xFF\xFE")) {
        result.Charset = GedcomCharset::Utf16LE;
    } else if (bytes.startsWith("\xFE\xFF")) {
        result.Charset = GedcomCharset::Utf16BE;
    } else {
        // The header is ASCII in every character set the scan can choose.
        GedcomHeaderScan scan;
        const qsizetype n = bytes.size();
        qsizetype start = 0;
        for (qsizetype i = 0; i <= n; ++i) {
            if (i < n && bytes[i] != '\r' && bytes[i] != '\n')
                continue;
            const QString line = QString::fromLatin1(bytes.constData() + start, i - start).trimmed();
            start = i + 1;
            if (!line.isEmpty() && !scan.Feed(line))
                break;
        }
        result.Charset = scan.Charset();
    }

    switch (result.Charset) {
    case GedcomCharset::Utf8: {
        const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        text = QString::fromUtf8(CleanGedcomUtf8(bom ? bytes.sliced(bom) : bytes));
        break;
    }
    case GedcomCharset::Ansel:
        text = DecodeAnsel(bytes);
        break;
    case GedcomCharset::Ansi:
        text = FromAnsi(bytes);
        break;
    case GedcomCharset::Utf16LE:
    case GedcomCharset::Utf16BE: {
        QStringDecoder decoder(result.Charset == GedcomCharset::Utf16LE ? QStringDecoder::Utf16LE
                                                                        : QStringDecoder::Utf16BE);
        text = decoder.decode(bytes.sliced(2));
        break;
    }
    }
    SplitGedcomLines(text, result.Lines, result.LineNumbers);
    return result;
}
