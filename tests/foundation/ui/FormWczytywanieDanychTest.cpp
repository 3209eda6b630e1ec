/*
 * Checks a progress window with one row for each family code from 1 to 9 and an action line for
 * the phases. PokazPostep takes a code, a record number and a count: a family code moves that
 * row's bar, a phase code sets the action line, and the other codes tried here leave both alone. A
 * family's first call fixes its maximum until ResetPostep, so the tests depend on the reset in
 * SetUp and on the order of their calls.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "foundation/ui/FormWczytywanieDanych.h"

namespace {

class FormWczytywanieDanychTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        window.show();
        window.ResetPostep();
    }

    TFormWczytywanieDanych window;
};

} // namespace

TEST_F(FormWczytywanieDanychTest, OpensWithOneRowPerFamilyCode)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wczytywanie danych"));
    const std::pair<int, const char*> rows[] = {
        {1, "Osoby"},  {2, "Związki"}, {3, "Zdarzenia"},    {4, "Zdjęcia"}, {5, "Zdjęcia grupowe"},
        {6, "Drzewa"}, {7, "Źródła"},  {8, "Karty grobów"}, {9, "Miejsca"},
    };
    for (const auto& [code, caption] : rows) {
        SCOPED_TRACE(code);
        ASSERT_NE(window.captionLabel(code), nullptr);
        EXPECT_EQ(window.captionLabel(code)->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(window.captionLabel(code)->alignment().testFlag(Qt::AlignRight));
    }
    // "Drzewa" (6) is drawn above "Zdjęcia grupowe" (5).
    EXPECT_LT(window.captionLabel(6)->y(), window.captionLabel(5)->y());
    // 0 and 10 lie just outside the family codes and give null, so a caller with an unchecked code
    // has to test the pointer.
    EXPECT_EQ(window.progressBar(0), nullptr);
    EXPECT_EQ(window.progressBar(10), nullptr);
}

TEST_F(FormWczytywanieDanychTest, AFamilyBarFillsToItsCountAndNoFurther)
{
    // The reader's order: the count first, then one call after each record.
    window.PokazPostep(1, 0, 3);
    EXPECT_EQ(window.countLabel(1)->text(), QStringLiteral("3"));
    EXPECT_EQ(window.progressBar(1)->maximum(), 3);
    // Record 0 already shows 1 of 3, yet after record 3 the bar stands at 3 and not at 4: the
    // value is held at the maximum.
    EXPECT_EQ(window.progressBar(1)->value(), 1);
    for (int record = 1; record <= 3; ++record)
        window.PokazPostep(1, record, 3);
    EXPECT_EQ(window.progressBar(1)->value(), 3);

    // A later count call changes neither the maximum nor the label.
    window.PokazPostep(1, 4, 99);
    EXPECT_EQ(window.familyMaximum(1), 3);
    EXPECT_EQ(window.progressBar(1)->maximum(), 3);
    EXPECT_EQ(window.countLabel(1)->text(), QStringLiteral("3"));
    // Other rows are untouched.
    EXPECT_EQ(window.progressBar(2)->value(), 0);
    EXPECT_TRUE(window.countLabel(2)->text().isEmpty());
}

TEST_F(FormWczytywanieDanychTest, AnEmptyFamilyShowsZeroAndAnEmptyBar)
{
    window.PokazPostep(8, 0, 0);
    EXPECT_EQ(window.countLabel(8)->text(), QStringLiteral("0"));
    // QProgressBar turns into a busy indicator when its minimum and maximum are both 0, so the bar
    // needs a range of its own although the family's maximum is 0.
    EXPECT_EQ(window.familyMaximum(8), 0);
    EXPECT_EQ(window.progressBar(8)->value(), 0);
    // Not drawn as a busy indicator.
    EXPECT_GT(window.progressBar(8)->maximum(), window.progressBar(8)->minimum());
}

TEST_F(FormWczytywanieDanychTest, PhaseCodesSetTheActionLineAndOtherCodesDoNothing)
{
    const std::pair<int, const char*> phases[] = {
        {20, "Wyliczanie danych dynamicznych..."},
        {21, "Wyznaczanie liczby przodków..."},
        {22, "Wyznaczanie liczby potomków..."},
        {23, "Analiza miejsc..."},
        {24, "Analiza zdjęć..."},
        {30, ""},
    };
    for (const auto& [code, text] : phases) {
        SCOPED_TRACE(code);
        // The marker proves that the line was written: code 30 empties it, which a line already
        // empty could not show.
        window.LabelAkcja->setText(QStringLiteral("before"));
        window.PokazPostep(code, 0, 0);
        EXPECT_EQ(window.LabelAkcja->text(), QString::fromUtf8(text));
    }
    // These codes sit in the gaps: 0 and -1 below the families, 10 and 19 between families and
    // phases, 25 between 24 and 30, and 31 past the end.
    for (const int code : {0, -1, 10, 19, 25, 31}) {
        SCOPED_TRACE(code);
        window.LabelAkcja->setText(QStringLiteral("before"));
        window.PokazPostep(code, 0, 5);
        EXPECT_EQ(window.LabelAkcja->text(), QStringLiteral("before"));
        for (int family = 1; family <= 9; ++family)
            EXPECT_EQ(window.progressBar(family)->value(), 0);
    }
}

TEST_F(FormWczytywanieDanychTest, ResetEmptiesEveryRowAndThePhase)
{
    // A count of 10 gives the reset something to clear and differs from the 4 used below, so a
    // maximum left over would be noticed.
    for (int family = 1; family <= 9; ++family)
        window.PokazPostep(family, 0, 10);
    window.PokazPostep(22, 0, 0);
    window.ResetPostep();
    for (int family = 1; family <= 9; ++family) {
        EXPECT_EQ(window.progressBar(family)->value(), 0);
        EXPECT_TRUE(window.countLabel(family)->text().isEmpty());
    }
    EXPECT_TRUE(window.LabelAkcja->text().isEmpty());
    // The next load's first call sets the maximum anew.
    window.PokazPostep(1, 0, 4);
    EXPECT_EQ(window.progressBar(1)->maximum(), 4);
}
