#include "model/KVFiltr.h"

#include "foundation/Utilities.h"

KVFiltr::KVFiltr()
{
    Sekcja = NewGuidText(true);
}

void KVFiltr::Reset()
{
    const QString name = Name;
    *this = KVFiltr(Bare{});
    Name = name;
    Sekcja = NewGuidText(true);
}
