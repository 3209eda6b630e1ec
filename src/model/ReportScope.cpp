/*
 * The event test hands Prywatne to the general switch, checking the pointer first so null is never
 * read.
 */
#include "model/ReportScope.h"

#include "model/TZdarzenie.h"

bool CzyWZakresie(int zakres, int status)
{
    switch (zakres) {
    case 1:
        return true;
    case 2:
        return status == StatusPubliczny;
    default:
        return false;
    }
}

bool CzyZdarzenieWZakresie(int zakres, const TZdarzenie* zdarzenie)
{
    return zdarzenie && CzyWZakresie(zakres, zdarzenie->Prywatne);
}
