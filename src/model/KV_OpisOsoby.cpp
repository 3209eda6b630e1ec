/*
 * Fills person-description options from flags or a numbered preset and composes the Polish caption
 * that names them. The constructor sets the flags and then calls BuildName; InitByType changes the
 * options alone, so the caption stays as it was until BuildName runs. OpisOsobyRaportu is the
 * shared instance, default-constructed and therefore with an empty caption at first.
 */
#include "model/KV_OpisOsoby.h"

#include "foundation/GenTeksty.h"

KV_OpisOsoby OpisOsobyRaportu;

// The parameters alternate date and place, while the places lambda in InitByType takes both dates
// first; all are bools, so a swapped pair still compiles.
KV_OpisOsoby::KV_OpisOsoby(bool surnameFirst_, bool maidenName_, bool birthDate_, bool birthPlace_, bool deathDate_,
                           bool deathPlace_, bool burialPlace_, bool showId_)
    : surnameFirst(surnameFirst_),
      maidenName(maidenName_),
      birthDate(birthDate_),
      deathDate(deathDate_),
      birthPlace(birthPlace_),
      deathPlace(deathPlace_),
      burialPlace(burialPlace_),
      showId(showId_)
{
    BuildName();
}

void KV_OpisOsoby::InitByType(int kind)
{
    // These two go back to false for every kind, even one the switch doesn't know; 100 turns
    // fieldList on again below.
    idFirst = false;
    fieldList = false;
    const auto places = [this](bool b, bool d, bool bp, bool dp, bool bu, bool id) {
        birthDate = b;
        deathDate = d;
        birthPlace = bp;
        deathPlace = dp;
        burialPlace = bu;
        showId = id;
    };
    switch (kind) {
    case 0:
        places(false, false, false, false, false, false);
        break;
    case 1:
        surnameFirst = false;
        maidenName = true;
        places(false, false, false, false, false, false);
        break;
    case 2:
        surnameFirst = true;
        maidenName = true;
        places(false, false, false, false, false, false);
        break;
    case 3:
        surnameFirst = true;
        maidenName = false;
        places(false, false, false, false, false, false);
        break;
    case 4:
        surnameFirst = false;
        maidenName = true;
        places(true, true, false, false, false, false);
        birthDateLiving = birthDateDeceased = deathDateStyle = DataRok;
        break;
    case 10:
    case 100:
        surnameFirst = false;
        maidenName = true;
        places(true, true, true, true, true, true);
        birthDateLiving = birthDateDeceased = deathDateStyle = DataPelna;
        if (kind == 100) {
            idWithPrefix = false;
            separator = QStringLiteral("#");
            fieldList = true;
        }
        break;
    default:
        break;
    }
}

void KV_OpisOsoby::BuildName()
{
    QString start = GetTekst(surnameFirst ? 1190 : 1200);
    if (maidenName)
        start += QStringLiteral(" [z d. rod.]");
    QString birth;
    if (birthDate)
        birth += QStringLiteral(" d. ur.");
    if (birthPlace)
        birth += QStringLiteral(" m. ur.");
    QString death;
    if (deathDate)
        death += QStringLiteral(" d. zg.");
    if (deathPlace)
        death += QStringLiteral(" m. zg.");
    if (burialPlace)
        death += QStringLiteral(" /m. poch./");
    // Trimming drops the leading space of each half: birth and death dates alone give " (*d. ur.,
    // +d. zg.)", and a half without parts leaves its bare mark.
    if (birthDate || birthPlace || deathDate || deathPlace || burialPlace)
        name = start + QStringLiteral(" (*") + birth.trimmed() + QStringLiteral(", +") + death.trimmed() +
               QStringLiteral(")");
    else
        name = start;
}
