#pragma once

#include "model/TDaneOsoby.h"

// The two publication texts of a person, filled only while the publishing
// program prepares a publication and written only by the data file's export
// mode: the name of the person's monograph text and of its default picture.
// They are kept among the person's rarely filled texts, under ids that no
// field of the attribute catalogue uses, so a person pays nothing for them
// in the desktop program and no data file of its own carries them.
inline constexpr int PoleMonografiaPublikacji = 99001;
inline constexpr int PoleZdjecieDomPublikacji = 99002;

inline const QString& MonografiaPublikacji(const TDaneOsoby& osoba)
{
    return osoba.RareText(PoleMonografiaPublikacji);
}

inline void SetMonografiaPublikacji(TDaneOsoby& osoba, const QString& plik)
{
    osoba.SetRareText(PoleMonografiaPublikacji, plik);
}

inline const QString& ZdjecieDomPublikacji(const TDaneOsoby& osoba)
{
    return osoba.RareText(PoleZdjecieDomPublikacji);
}

inline void SetZdjecieDomPublikacji(TDaneOsoby& osoba, const QString& plik)
{
    osoba.SetRareText(PoleZdjecieDomPublikacji, plik);
}
