#pragma once

#include <QDate>
#include <QDateTime>
#include <QLatin1String>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

class IniFile;

// One date of a genealogical date: a day, a month and a year, each 0 when not
// given. Value is the calendar day, valid only when all three are given.
struct KVDataPart
{
    QDate Value;
    int Day = 0;
    int Month = 0;
    int Year = 0;

    bool operator==(const KVDataPart&) const = default;
};

// The genealogical date of the family data: an exact day, a month and year, a
// year alone, a range of two such dates, a date with a qualifier (before,
// after, about, from, to, uncertain) or the mark "unknown".
//
// Forms: the typed text read by Parse (what the user types and what the
// display text reads back as), the stored text of the data file
// ("#" + qualifier + DDMMYYYY [+ "#" + DDMMYYYY], "#NN#", or empty), the
// plain text of older files and hand-overs (FromPlainText), the display text,
// the GEDCOM text and the numeric sort key.
class KVData
{
public:
    // Qualifier codes.
    static constexpr char QualifierExact = '1';
    static constexpr char QualifierBefore = '2';
    static constexpr char QualifierAfter = '3';
    static constexpr char QualifierFrom = '4'; // with an end: a range
    static constexpr char QualifierTo = '5';
    static constexpr char QualifierAboutAlt = '6'; // shown as 7, never typed
    static constexpr char QualifierAbout = '7';
    static constexpr char QualifierFromAbout = '8'; // with an end: about to about
    static constexpr char QualifierToAbout = '9';
    static constexpr char QualifierFromAboutTo = '0'; // about the first to exactly the second
    static constexpr char QualifierUncertain = 'A';

    static constexpr QLatin1String UnknownText{"N.N."};
    static constexpr QLatin1String UnknownStoredText{"#NN#"};

    // Program-wide date settings. The initial values are those the settings
    // give when their keys are missing, so texts come out the same before and
    // after start-up has read the settings.
    static inline int FormatNumber = 1;                              // display format 1 to 9
    static inline QString FormatText = QStringLiteral("dd-MM-yyyy"); // full dates, see FormatDateTimeText
    static inline QString Language = QStringLiteral("PL");           // "PL" or "EN"
    static inline bool UseSigns = true;                              // before/after/about as "<", ">", "~"
    static inline bool PlainSigns = false;                           // "<" ">" as ASCII (exports, searches, reports)
    static inline bool AddYearEnding = false;                        // Polish " r." after dates where asked for
    static inline QString AboutWord = QStringLiteral("około");

    KVDataPart Part1;
    KVDataPart Part2; // end of a range; empty otherwise
    char Qualifier = QualifierExact;
    bool Unknown = false;

    bool operator==(const KVData&) const = default;

    // --- Value, typed text and stored text ---

    void Clear();
    static void ClearPart(KVDataPart& part);

    // 1 when the typed text is a date (the date is set), -1 when it is not
    // (the date then holds a partial result that callers discard).
    int Parse(const QString& text);
    // Reads the tokens [b, e) into Part1 (which = 1) or Part2 (which = 2):
    // a year; month and year (or year and month); or day, month and year in
    // the orders the display format suggests. 1 on success, else -1.
    int ParsePartTokens(int which, const QList<QStringView>& tokens, int b, int e);

    QString ToStoredText() const;
    // Reads the stored form, or the plain form when the text is not in the
    // stored form. Never fails: what cannot be read is left empty.
    void FromStoredText(const QString& text);
    // Reads the plain form ("dd-mm-yyyy", "mm-yyyy", "yyyy", a qualifier word
    // and a blank in front, or two dates joined by " - "). Always 1.
    int FromPlainText(const QString& text);

    bool IsEmpty() const;
    static bool IsPartEmpty(const KVDataPart& part);
    static bool IsYearOnly(const KVDataPart& part);
    bool IsFullDate() const;
    bool HasQualifier() const { return Qualifier != QualifierExact; }
    // Day (1), month (2) or year (3) of Part1; 0 for another selector.
    int GetPart(int selector) const;
    void KeepYearOnly();

    // --- Display, GEDCOM, sort keys and comparisons ---

    // The display text: qualifier word, the date in the display format, a
    // range's second date. With yearOnly the qualifier and the year alone;
    // with ending (Polish only, when AddYearEnding is on) " r." after years.
    QString ToDisplayText(bool yearOnly = false, bool ending = false) const;
    // The same text appended to `out`: for texts that join many dates (a
    // search's text of every person) without a text of its own for each.
    void AppendDisplayText(QString& out, bool yearOnly = false, bool ending = false) const;
    // The display text of the dates most often shown (exact: a day, month
    // and year, a month and year, a year, or "unknown"), as
    // AppendDisplayText(out, false, ending) appends it, written into `to`,
    // which has room for `room` units: the units written, or -1 for the
    // other dates or when the room may be too small (what `to` then holds
    // means nothing; the room is never passed). A
    // search's texts of every person take their dates so, without the work
    // of a text for each.
    qsizetype WriteDisplayText(char16_t* to, qsizetype room, bool ending) const;
    // The qualifier's word or sign: Polish, else GEDCOM, else English.
    QString GetQualifierText(bool polish, bool gedcom) const;
    QString GetRangeSeparator() const;
    QString ToGedcomText() const;

    static QString GetYearText(const KVDataPart& part, bool plain, const QString& pad);
    static QString GetMonthText(const KVDataPart& part);
    static QString GetDayText(const KVDataPart& part);

    // -1 unknown, -2 empty, else the sort key of Part1 under the qualifier.
    int GetSortKey() const;
    // Year × 440 + month × 32 + day (missing ones count 0). A year alone is
    // year × 440 plus an offset by qualifier: -2 before, -1 exact, 417 after,
    // 416 any other; so within its year it sorts before, exact, every day,
    // other qualifiers, after.
    static int GetPartSortKey(const KVDataPart& part, char qualifier);

    // The earliest and latest moment Part1 can mean (qualifier and Part2 not
    // considered); false when there is none.
    bool GetEarliestDateTime(QDateTime& result) const;
    bool GetLatestDateTime(QDateTime& result) const;

    // Year of Part1, -1 when not given.
    int GetYear() const;
    int GetFromYear() const { return GetYear(); }

    // The earliest day against a typed date (see CompareDateTimeWithText);
    // -100 when this date has no earliest day.
    int CompareWithText(const QString& text) const;

    // For a full date: the first anniversary later than windowStart and not
    // later than windowEnd (29 February falls on 28 February in other years)
    // and the number of years since the date.
    bool FindAnniversary(const QDateTime& windowStart, const QDateTime& windowEnd, QDate& anniversary,
                         int& years) const;

    // --- Date settings ---

    // Applies a display format number (1 to 9): FormatNumber, FormatText and
    // the date separator ("/" for 2, 5 and 8, "." for 9, else "-"). Any other
    // number takes 6 on an English (United States) system, else 1. Returns
    // the number applied.
    static int ApplyFormatNumber(int number, const QLocale& systemLocale = QLocale::system());
    // The format text of a display format number ("dd-MM-yyyy" for 1, ...).
    static QString FormatTextOf(int number);
    // Start-up: the interface language code and the about word (text 730).
    // Month names (shown under formats 3 and 6 and read when typed) are those
    // of the interface language (foundation/DateNames.h).
    static void InitLanguage(const QString& languageCode);

    // [Ustawienia] FormatDaty (applied as by ApplyFormatNumber),
    // DatyPrefiksPrzedPoZnaki and DodajKoncowke.
    static void ReadDateSettings(const IniFile& ini, const QLocale& systemLocale = QLocale::system());
    static void WriteDateSettings(IniFile& ini);

private:
    // Asked for every date shown, on the data module's threads at once: two
    // signs compared in place, read through at(), which never detaches (the
    // non-const [] copies a shared text, and two threads doing that at once
    // lose one of the copies).
    static bool isPolish() { return Language.size() == 2 && Language.at(0) == u'P' && Language.at(1) == u'L'; }
    // ToDisplayText's text before its ends are trimmed, appended to `out`.
    void appendDisplayText(QString& out, bool yearOnly, bool ending) const;
    void appendPartDisplayText(QString& out, const KVDataPart& part, bool leadingBlank, QStringView ending) const;
};

// True for an empty text, "N.N." and every text KVData::Parse reads.
bool IsValidDateText(const QString& text);

// Reading steps of KVData::Parse; each looks at one token.
bool ParseQualifierWord(QStringView word, char& code);
bool ParseDayToken(QStringView token, int month, int year, int& day, QDate& value);
// A month number 1 to 12, or a name whose first three letters (any case) are
// those of a short or long month name of the interface language or of an
// English abbreviation (JAN ... DEC).
bool ParseMonthToken(QStringView token, int& month);
bool ParseYearToken(QStringView token, int& year);
// The plain form of one date, by its length: "dd-mm-yyyy", "mm-yyyy", "yyyy".
void ParseNumericDate(KVDataPart& part, QStringView text);

// -1, 0 or 1 as the date-time is earlier than, equal to or later than the
// earliest day of a typed date (30 December 1899 for an empty or unknown
// one); -100 when the text is not a date.
int CompareDateTimeWithText(const QDateTime& dateTime, const QString& text);
// Compares wall-clock date and time.
bool DateTimeLessOrEqual(const QDateTime& a, const QDateTime& b);

// Formats a date-time in the program's format notation (FormatDateTimeWith,
// foundation/DateHelpers.h: dd day, MM month, MMM month name, yyyy year, hh
// hour, nn minute, "/" the date separator, ...). An invalid value gives an
// empty text.
QString FormatDateTimeText(const QDateTime& dateTime, const QString& format);
QString FormatDateTimeText(QDate date, const QString& format);
