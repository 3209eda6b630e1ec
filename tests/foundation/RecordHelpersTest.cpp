/*
 * Checks the surname helpers and the report footer against tables of input and expected text. The
 * surname tests are plain calls, while the footer test works through shared state: three settings
 * in UstawieniaGlobalne and the clock, which it replaces and then puts back.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "foundation/Clock.h"
#include "foundation/RecordHelpers.h"
#include "foundation/UstawieniaGlobalne.h"

// An ending changes only when something stands before it and its letters share one case, so "Ska",
// "cka" and "NowakowSka" come back as they are.
TEST(RecordHelpers, GetNazwiskoMaleForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Nowakowska", "Nowakowski"},
        {"NOWICKA", "NOWICKI"},
        {"Zawadzka", "Zawadzki"},
        {"ZAWADZKA", "ZAWADZKI"},
        {"Wicka", "Wicki"},
        {"Ska", "Ska"},
        {"cka", "cka"},
        {"Nowak", "Nowak"},
        {"NowakowSka", "NowakowSka"},
        {"Nowakowski", "Nowakowski"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(GetNazwiskoMaleForm(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// The kind decides what an empty value gives: the placeholder for 1, 3 and 12, an empty text for 6
// and 7. Kinds 6 and 12 drop a leading number, so "12. Maria " becomes "Maria".
TEST(RecordHelpers, GetNazwiskoGroupKey)
{
    struct Case
    {
        const char* value;
        int kind;
        const char* expected;
    };
    const Case cases[] = {
        {"Nowakowski", 1, "Nowakowski/ska"},
        {"NOWICKI", 1, "NOWICKI/CKA"},
        {"Zawadzki", 1, "Zawadzki/dzka"},
        {"ZAWADZKI", 1, "ZAWADZKI/DZKA"},
        {"Nowak", 1, "Nowak"},
        {"NowakowSki", 1, "NowakowSki"},
        {"ski", 1, "ski"},
        {"", 1, "(brak danych)"},
        {"", 6, ""},
        {"", 7, ""},
        {"12. Maria ", 6, "Maria"},
        {"", 12, "(brak danych)"},
        {"03 Kraków", 12, "Kraków"},
        {"", 3, "(brak danych)"},
        {"Nowakowski", 2, "Nowakowski"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetNazwiskoGroupKey(QString::fromUtf8(c.value), c.kind), QString::fromUtf8(c.expected))
            << c.value << " kind " << c.kind;
}

TEST(RecordHelpers, GetStopkaRaportu)
{
    using namespace UstawieniaGlobalne;
    const QString stopka = RaportStopka;
    const bool add = RaportStopkaDataAdd;
    const QString format = RaportStopkaDataFormat;
    Clock::SetFixedNow(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));

    struct Case
    {
        const char* stopka;
        bool add;
        const char* format;
        const char* expected;
    };
    // An empty format falls back to day-month-year, and an empty footer leaves the date without a
    // leading blank.
    const Case cases[] = {
        {"  Autor: Jan Nowak  ", false, "dd-MMMM-yyyy", "Autor: Jan Nowak"},
        {"Autor: Jan Nowak", true, "", "Autor: Jan Nowak 05-03-2024"},
        {"Autor: Jan Nowak", true, "yyyy.mm.dd hh:nn", "Autor: Jan Nowak 2024.03.05 14:30"},
        {"", true, "", "05-03-2024"},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        RaportStopka = QString::fromUtf8(c.stopka);
        RaportStopkaDataAdd = c.add;
        RaportStopkaDataFormat = QString::fromUtf8(c.format);
        EXPECT_EQ(GetStopkaRaportu(), QString::fromUtf8(c.expected)) << c.stopka << " / " << c.format;
    }

    // EXPECT_EQ does not end the test, so these lines run even after a mismatch and later tests
    // get the old state.
    Clock::UseSystemClock();
    RaportStopka = stopka;
    RaportStopkaDataAdd = add;
    RaportStopkaDataFormat = format;
}
