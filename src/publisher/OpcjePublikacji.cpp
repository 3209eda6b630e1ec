/*
 * Applies the birth-date choice as a radio group and tests a family text against the ticked names;
 * both work on the options value alone.
 */
#include "publisher/OpcjePublikacji.h"

void OpcjePublikacji::UstawDateUrodzenia(DataUrodzenia ktora, bool wybrana)
{
    // The order must follow DataUrodzenia, because the enum value serves as the index.
    bool* const pola[] = {&RadioButtonBezDUR, &RadioButtonURAll, &RadioButtonURTylkoRok};
    const int n = static_cast<int>(ktora);
    if (wybrana) {
        for (int i = 0; i < 3; ++i)
            *pola[i] = i == n;
    } else {
        *pola[n] = false;
    }
}

bool CzyRodzinaWybrana(const OpcjePublikacji& opcje, const QString& rodzina)
{
    if (!opcje.CheckBoxWszystkieOsobyIZwiazki)
        return true;
    if (rodzina.isEmpty())
        return false;
    for (const QString& nazwa : opcje.RodzinyWybrane) {
        if (!nazwa.isEmpty() && rodzina.contains(nazwa, Qt::CaseSensitive))
            return true;
    }
    return false;
}
