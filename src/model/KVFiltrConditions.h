#pragma once

#include <QString>

#include "foundation/Wildcard.h" // MatchWildcard, the match of "contains" conditions
#include "model/KVFiltr.h"

// Comparisons of a record's value with the value typed in a condition, as
// the filters of persons and unions make them: -1, 0 or 1.
int FiltrCompareText(const QString& own, const QString& wartosc);
// The value as a whole number; an empty or non-numeric one gives the default.
int FiltrCompareNumber(int own, const QString& wartosc, int def);
// A flag compares as "+" (set) or "-".
int FiltrCompareFlag(bool set, const QString& wartosc);
int FiltrCompareStamp(double dzien, const QString& wartosc);
// A three-way choice: 1 asks for the property, 2 for its absence; any other
// value does not restrict.
bool FiltrChoice(int wybor, bool jest);

// Whether one filter condition holds. Operators: 0 ">", 1 "<", 2 "=",
// 3 ">=", 4 "<=" on the comparison c of the field with the value (c = -100,
// a date that cannot be compared, fails all five); 5 the field text contains
// the value (wildcards allowed), 6 it does not; 7 the field text is empty,
// 8 it is not. Any other operator fails. The comparison and the field text
// are asked for only when the operator needs them.
template <class Comparison, class FieldText>
bool FiltrConditionHolds(int oper, const QString& value, Comparison comparison, FieldText fieldText)
{
    if (oper >= 0 && oper <= 4) {
        const int c = comparison();
        if (c == -100)
            return false;
        switch (oper) {
        case 0:
            return c > 0;
        case 1:
            return c < 0;
        case 2:
            return c == 0;
        case 3:
            return c >= 0;
        default:
            return c <= 0;
        }
    }
    switch (oper) {
    case 5:
        return MatchWildcard(fieldText(), QLatin1Char('*') + value + QLatin1Char('*'));
    case 6:
        return !MatchWildcard(fieldText(), QLatin1Char('*') + value + QLatin1Char('*'));
    case 7:
        return fieldText().isEmpty();
    case 8:
        return !fieldText().isEmpty();
    default:
        return false;
    }
}

// The four conditions of a filter (Kol/Oper/War 1 to 4; field id -1 skips a
// condition) joined by AND when OperatorAnd is set (stopping at the first
// that fails), else by OR. `compare(fieldId, value)` gives the record's
// comparison with a value, `fieldText(fieldId)` the record's display text.
// True when no condition is set, so a filter without conditions passes
// everything the caller's other checks pass.
template <class Compare, class FieldText>
bool MatchesFiltrConditions(const KVFiltr& filtr, Compare compare, FieldText fieldText)
{
    const struct
    {
        int kol;
        int oper;
        const QString& war;
    } conditions[] = {
        {filtr.Kol1, filtr.Oper1, filtr.War1},
        {filtr.Kol2, filtr.Oper2, filtr.War2},
        {filtr.Kol3, filtr.Oper3, filtr.War3},
        {filtr.Kol4, filtr.Oper4, filtr.War4},
    };
    bool evaluated = false;
    bool joined = filtr.OperatorAnd;
    for (const auto& w : conditions) {
        if (w.kol == -1)
            continue;
        const bool holds = FiltrConditionHolds(
            w.oper, w.war, [&] { return compare(w.kol, w.war); }, [&] { return fieldText(w.kol); });
        evaluated = true;
        if (filtr.OperatorAnd) {
            joined = joined && holds;
            if (!joined)
                break;
        } else {
            joined = joined || holds;
        }
    }
    return !evaluated || joined;
}
