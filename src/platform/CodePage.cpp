#include "platform/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* kWindows1250 = "windows-1250";
constexpr const char* kIso88592 = "ISO-8859-2";

// True when a surrogate pair starts at i: the two units are one character.
// An unpaired surrogate counts as a character of its own, as the single-byte
// encoders treat it.
bool pairAt(const QString& text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

// Number of characters (code points) of a UTF-16 text.
qsizetype codePointCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (pairAt(text, i))
            ++i;
        ++count;
    }
    return count;
}

// The converter marks a character it cannot encode with the SUB control
// (0x1A). Both code pages here are single-byte, so the output has one byte per
// character and a SUB that does not stand for a SUB of the input is a
// character without a form: it becomes "?".
QByteArray encodeSingleByte(const QString& text, const char* codePage)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return text.toLatin1();
    QByteArray bytes = encoder.encode(text);
    if (!bytes.contains('\x1A'))
        return bytes;
    if (bytes.size() != codePointCount(text)) {
        // Not one byte per character: encode character by character instead.
        QByteArray out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype len = pairAt(text, i) ? 2 : 1;
            const QString one = text.mid(i, len);
            const QByteArray b = encoder.encode(one);
            out += (b.size() == 1 && (b.at(0) != '\x1A' || one.at(0) == QChar(0x1A))) ? b : QByteArray("?");
            i += len - 1;
        }
        return out;
    }
    qsizetype pos = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++pos) {
        const bool pair = pairAt(text, i);
        if (bytes.at(pos) == '\x1A' && (pair || text.at(i) != QChar(0x1A)))
            bytes[pos] = '?';
        if (pair)
            ++i;
    }
    return bytes;
}

QString decodeWith(const QByteArray& bytes, const char* codePage)
{
    QStringDecoder decoder(codePage, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QString decodeWith(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

QByteArray EncodeWindows1250(const QString& text)
{
    return encodeSingleByte(text, kWindows1250);
}
QString DecodeWindows1250(const QByteArray& bytes)
{
    return decodeWith(bytes, kWindows1250);
}
QByteArray EncodeIso88592(const QString& text)
{
    return encodeSingleByte(text, kIso88592);
}
QString DecodeIso88592(const QByteArray& bytes)
{
    return decodeWith(bytes, kIso88592);
}

QString AnsiCodePageName()
{
    return QString::fromLatin1(kWindows1250);
}
QByteArray ToAnsi(const QString& text)
{
    return EncodeWindows1250(text);
}
QString FromAnsi(const QByteArray& bytes)
{
    return DecodeWindows1250(bytes);
}

bool IsValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes); // the decoding runs when converted
    return !decoder.hasError();
}

QString DecodeTextBytes(const QByteArray& bytes, TextEncoding* detected)
{
    TextEncoding encoding;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = TextEncoding::Utf8Bom;
        text = decodeWith(QByteArrayView(bytes).sliced(3), QStringConverter::Utf8);
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding = TextEncoding::Utf16LE;
        text = decodeWith(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16LE);
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = TextEncoding::Utf16BE;
        text = decodeWith(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16BE);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8.decode(bytes);
        if (!utf8.hasError()) {
            encoding = TextEncoding::Utf8;
        } else {
            encoding = TextEncoding::Windows1250;
            text = DecodeWindows1250(bytes);
        }
    }
    if (detected)
        *detected = encoding;
    return text;
}
