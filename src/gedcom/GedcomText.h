#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "gedcom/GedcomLineParser.h"

// Turning the bytes of a GEDCOM file into the reader's clean lines.

// The character set a file was read in.
enum class GedcomCharset {
    Utf8,    // a UTF-8 byte-order mark, CHAR UTF-8 (or UTF8), or no CHAR at all
    Ansel,   // CHAR ANSEL
    Ansi,    // any other CHAR (ANSI, ASCII, ...): the system ANSI code page
    Utf16LE, // a UTF-16 byte-order mark
    Utf16BE,
};

struct GedcomText
{
    QStringList Lines;      // trimmed, never empty
    QList<int> LineNumbers; // the file line (from 1) of each of Lines
    GedcomCharset Charset = GedcomCharset::Utf8;
};

// A byte-order mark decides the character set; without one the header's
// CHAR line does (see GedcomHeaderScan). The text is split at every CR LF,
// CR or LF; a TAB becomes a blank and every other control character "?";
// lines are trimmed of blanks and empty lines dropped. Nothing is cut.
GedcomText ReadGedcomText(const QByteArray& bytes);

// The UTF-8 bytes of a file (without its byte-order mark) made valid: TAB
// becomes a blank, other control bytes "?", 7F and bytes that form no
// character are dropped. A character whose bytes a writer split by a line
// break and a continuation prefix ("\r\n2 CONC ") is put back whole at the
// end of the first line; its stray bytes on the next line are dropped.
QByteArray CleanGedcomUtf8(const QByteArray& bytes);

// Splits decoded text into clean lines (as ReadGedcomText describes).
void SplitGedcomLines(const QString& text, QStringList& lines, QList<int>& lineNumbers);

// Finds the character set in the header. Lines are fed in file order until
// Feed returns false: the scan ends at the first level-0 line that is the
// sixth line or later. A CHAR value other than UTF-8 (or UTF8, in any letter
// case) chooses ANSEL or the ANSI code page; the first such value counts. A
// PLAC line hides the line after it and a DATA line the lines below it.
class GedcomHeaderScan
{
public:
    bool Feed(const QString& line);
    GedcomCharset Charset() const { return m_charset; }

private:
    int m_index = 0;
    bool m_skipNext = false;
    int m_dataLevel = -1;
    bool m_done = false;
    GedcomCharset m_charset = GedcomCharset::Utf8;
    GedcomLineParser m_parser;
};
