#pragma once

#include <QByteArray>
#include <QString>

// Single-byte code pages of older files and of the ANSI side of the program.
// The system ANSI code page is Windows-1250 whatever the machine's locale, so
// digests of texts and legacy files come out the same on every computer.

// The encoding a text file's bytes were found to be in.
enum class TextEncoding {
    Utf8,        // valid UTF-8 without a byte-order mark (plain ASCII included)
    Utf8Bom,     // UTF-8 with its byte-order mark
    Utf16LE,     // UTF-16 little-endian with its byte-order mark
    Utf16BE,     // UTF-16 big-endian with its byte-order mark
    Windows1250, // anything else: bytes that are not valid UTF-8
};

// A character with no form in the code page becomes "?" (one per character,
// a surrogate pair counts as one character).
QByteArray EncodeWindows1250(const QString& text);
QString DecodeWindows1250(const QByteArray& bytes);
QByteArray EncodeIso88592(const QString& text);
QString DecodeIso88592(const QByteArray& bytes);

// The system ANSI code page (Windows-1250).
QString AnsiCodePageName();
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);

bool IsValidUtf8(const QByteArray& bytes);

// Text of a file's bytes: a byte-order mark decides (UTF-8, UTF-16LE,
// UTF-16BE) and is dropped; without one, bytes that are valid UTF-8 are read
// as UTF-8 and anything else as Windows-1250, the code page of files written
// by older programs.
QString DecodeTextBytes(const QByteArray& bytes, TextEncoding* detected = nullptr);
