#include <gtest/gtest.h>

#include "GedcomTestSupport.h"
#include "TestSupport.h"

using gedtest::crlf;

TEST(GedcomLine, LinesSplitInFileOrder)
{
    struct Step
    {
        const char* line;
        const char* level;
        const char* tag;
        const char* value;
    };
    // Each line is parsed after the ones above it.
    const Step steps[] = {
        {"0 HEAD", "0", "HEAD", ""},
        {"1  NAME   Jan  /Kowalski/", "1", "NAME", "Jan  /Kowalski/"},
        // Text without a level continues a NOTE or TEXT as a CONC one level down.
        {"1 NOTE", "1", "NOTE", ""},
        {"plain words here", "2", "CONC", "plain words here"},
        {"more words", "2", "CONC", "more words"},
        {"1 TEXT a", "1", "TEXT", "a"},
        {"b c", "2", "CONC", "b c"},
        // After any other line it repeats that line's level and tag.
        {"2 DATE 1900", "2", "DATE", "1900"},
        {"continued", "2", "DATE", "continued"},
        {"@I1@ INDI", "2", "DATE", "@I1@ INDI"},
        // A first word that is a number is a level.
        {"12 words follow", "12", "words", "follow"},
        {"01 NAME x", "01", "NAME", "x"},
        {"3 TRLR", "3", "TRLR", ""},
    };
    _Gedcom g;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        const GedcomLine p = g.RozbierzLinieGedcom(QString::fromUtf8(s.line));
        EXPECT_EQ(p.Level, QString::fromUtf8(s.level));
        EXPECT_EQ(p.Tag, QString::fromUtf8(s.tag));
        EXPECT_EQ(p.Value, QString::fromUtf8(s.value));
    }
    EXPECT_FALSE(g.AgelongTreeMode);
    EXPECT_FALSE(g.RozbierzLinieGedcom(QStringLiteral("01 NAME x")).IsLevel(1));
    g.RozbierzLinieGedcom(QStringLiteral("2 SOUR AgelongTree"));
    EXPECT_TRUE(g.AgelongTreeMode);
    // Nothing is cut from a long value.
    EXPECT_EQ(g.RozbierzLinieGedcom(QStringLiteral("1 NOTE ") + QString(5000, QLatin1Char('x'))).Value.size(), 5000);
}

// Levels, tags and short values that repeat over the lines of a file are one
// text in memory; "@@" is still read as one at-sign, and a shared text
// changed through one line leaves the others as they were.
TEST(GedcomLine, RepeatedPartsOfLinesShareOneText)
{
    _Gedcom g;
    const GedcomLine a = g.RozbierzLinieGedcom(QStringLiteral("2 PLAC Kraków"));
    g.RozbierzLinieGedcom(QStringLiteral("1 DEAT"));
    g.RozbierzLinieGedcom(QStringLiteral("2 DATE 1 JAN 1900"));
    GedcomLine b = g.RozbierzLinieGedcom(QStringLiteral("2 PLAC  Kraków "));
    EXPECT_EQ(b.Level, QStringLiteral("2"));
    EXPECT_EQ(b.Tag, QStringLiteral("PLAC"));
    EXPECT_EQ(b.Value, QStringLiteral("Kraków"));
    EXPECT_EQ(a.Level.constData(), b.Level.constData());
    EXPECT_EQ(a.Tag.constData(), b.Tag.constData());
    EXPECT_EQ(a.Value.constData(), b.Value.constData());
    b.Value += QStringLiteral(" (Podgórze)");
    EXPECT_EQ(a.Value, QStringLiteral("Kraków"));

    const GedcomLine mail = g.RozbierzLinieGedcom(QStringLiteral("1 EMAIL jan@@example.com"));
    EXPECT_EQ(mail.Value, QStringLiteral("jan@example.com"));
    const GedcomLine again = g.RozbierzLinieGedcom(QStringLiteral("1 EMAIL jan@@example.com"));
    EXPECT_EQ(again.Value, QStringLiteral("jan@example.com"));
}

TEST(GedcomLine, ValuesAndNotesInsideAStructure)
{
    _Gedcom g;
    gedtest::parse(g, crlf({
                          "0 @I1@ INDI",       // 0
                          "1 BIRT",            // 1
                          "2 SOUR @S1@",       // 2
                          "3 DATA",            // 3
                          "4 DATE 1 JAN 2000", // 4
                          "2 DATE 5 MAY 1900", // 5
                          "2 PLAC Here",       // 6
                          "2 NOTE Birth note", // 7
                          "3 CONC  and more",  // 8
                          "3 CONT",            // 9
                          "3 CONT second",     // 10
                          "1 DEAT",            // 11
                          "1 PLAC Elsewhere",  // 12
                          "1 BURI",            // 13
                          "2 NOTE",            // 14
                          "3 CONT",            // 15
                          "3 CONT word",       // 16
                          "2 DATE 1950",       // 17
                      }));
    // A citation's DATE is not the event's date.
    EXPECT_EQ(g.ZnajdzWartoscGedcom(2, QStringLiteral("DATE"), 1), QStringLiteral("5 MAY 1900"));
    EXPECT_EQ(g.ZnajdzWartoscGedcom(2, QStringLiteral("PLAC"), 1), QStringLiteral("Here"));
    EXPECT_EQ(g.ZnajdzWartoscGedcom(2, QStringLiteral("CAUS"), 1), QString());
    // The line that ends the structure is looked at for the tag too.
    EXPECT_EQ(g.ZnajdzWartoscGedcom(12, QStringLiteral("PLAC"), 1), QStringLiteral("Elsewhere"));
    EXPECT_EQ(g.ZnajdzWartoscGedcom(99, QStringLiteral("PLAC"), 1), QString());

    // CONC joins directly (its value trimmed), an empty CONT adds nothing.
    EXPECT_EQ(g.CzytajNotatkeGedcom(2, 1, 2), QStringLiteral("Birth noteand more\r\nsecond"));
    EXPECT_EQ(g.CzytajNotatkeGedcom(14, 1, 2), QStringLiteral("word"));
    EXPECT_EQ(g.CzytajNotatkeGedcom(12, 1, 2), QString()); // ended by a level-1 line
    EXPECT_EQ(g.Persons.value(0).BirthNote, QStringLiteral("Birth noteand more\r\nsecond"));
    EXPECT_EQ(g.Persons.value(0).BirthDate, QStringLiteral("5 MAY 1900"));
    EXPECT_EQ(g.Persons.value(0).BurialNote, QStringLiteral("word"));
}
