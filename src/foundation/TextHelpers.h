#pragma once

#include <QString>
#include <QStringView>

// Text and name helpers shared by the whole program: choosing and joining
// texts, file-name-safe texts, HTML line breaks, folding Polish letters,
// surname forms, family lists and file-kind tests.

// The text without leading and trailing blanks and control characters
// (everything up to U+0020), the trimming stored texts have always had.
QString TrimBlanksAndControls(const QString& text);
QStringView TrimBlanksAndControls(QStringView text);
// A blank or a control character (everything up to U+0020).
inline bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}
// True when the text is empty or holds only blanks and control characters.
// Inline: the texts of a list are asked part by part, and most parts are
// answered at their first sign.
inline bool IsBlankText(QStringView text)
{
    for (QChar c : text) {
        if (!IsBlankOrControl(c))
            return false;
    }
    return true;
}
// The number's decimal digits, with a minus sign before a negative one, as
// QString::number writes them, written into the end of `room`: for texts
// that join many numbers without a text of their own for each.
QStringView DecimalDigits(int value, char16_t (&room)[12]);
// The text with the letters a to z upper-cased and every other character kept.
QString UpperAsciiLetters(const QString& text);

// a when the flag is set, else b.
QString SelectText(bool flag, const QString& a, const QString& b);

// The first character replaced by its upper-case form under the user's locale.
QString UpperFirstLetter(const QString& text);

// With the flag, Polish letters become plain ones ("Ł" and "Ń" become lower
// case "l" and "n") and blanks become "_"; without it the text is unchanged.
QString FoldPolishLetters(const QString& text, bool fold);

// A title made usable as a file name: the extension (from the last "." after
// the last "\", ":" or "/") is kept, dots inside the base become "_", and each
// of \ / : * ? " < > | in the base becomes " - ".
QString TextToFileName(const QString& text);

// How many UTF-16 units from `i` of the n of `text` make one character that
// published HTML and script text may hold: 1, or 2 for a surrogate pair; 0
// for what such text leaves out: a C0 control other than tab, line feed and
// carriage return, DEL, and a lone surrogate (HTML counts each as an error
// and browsers show them differently). `i` must be below n.
inline int PublishedCharLength(const QChar* text, qsizetype n, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < 0x20)
        return u == '\t' || u == '\n' || u == '\r' ? 1 : 0;
    if (u == 0x7F)
        return 0;
    if (u < 0xD800 || u > 0xDFFF)
        return 1;
    return u < 0xDC00 && i + 1 < n && text[i + 1].isLowSurrogate() ? 2 : 0;
}

// A record text made safe inside HTML element content and attribute values:
// & < > " ' become character references, and what PublishedCharLength leaves
// out is left out. Markup the program builds itself stays outside it.
QString HtmlEscape(const QString& text);

// HtmlEscape, then CR LF and lone LF turned into "<BR>"; lone CRs are kept.
QString TextToHtml(const QString& text);

// The surname in the form for the other sex: sex 0 (a woman's surname) gives
// the masculine form, or an empty text when it equals the comparison surname
// ignoring letter case; sex 1 (a man's surname) gives the feminine form. Only
// the endings -ska/-cka/-dzka and -ski/-cki/-dzki in all-lower or all-upper
// case change, and only in surnames of 4 or more characters.
QString ConvertNazwiskoForm(int plec, const QString& nazwisko, const QString& nazwiskoPorownawcze);

// True when the record's families (";"-separated) name one of the chosen
// families. With the reload flag the chosen list is read from the chosen text
// first; it is kept between calls. An empty chosen text admits every record.
bool MatchesRodzinaList(const QString& wybraneRodziny, const QString& rodzinyRekordu, bool przeladuj);

// True when the extension (with its dot, not a whole path) is one of .jpeg,
// .jpg, .pdf, .bmp, .png, .gif, .jfif in any letter case.
bool IsPictureOrPdfFile(const QString& extension);

// The colour value (red in the lowest byte, then green, then blue; a value
// naming a system colour takes the current palette's colour) as "#RRGGBB" in
// upper-case hexadecimal.
QString KolorHtml(int kolor);

// The join family: first, separator, prefix and second text, except that an
// empty second text gives the first unchanged and an empty first text gives
// prefix and second alone. The trimming members also count a second text of
// blanks and control characters as empty; the second text is never trimmed.
QString JoinText(const QString& first, const QString& separator, const QString& second);
QString JoinTextTrim(const QString& first, const QString& separator, const QString& second);
QString JoinTextPrefix(const QString& first, const QString& separator, const QString& prefix, const QString& second);
QString JoinTextPrefixTrim(const QString& first, const QString& separator, const QString& prefix,
                           const QString& second);
