/*
 * Gives a tree view its starting state, its type text and its parameter set, and derives
 * parameters that its stored form lacked. MarkMissingParametry must run before the stored values
 * are set and FillMissingParametry after, since -1 is what tells the two apart. Sets are looked up
 * in the shared ListaZestawowParametrow, and the view then works on its own copy.
 */
#include "model/TWidok.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"

#include <algorithm>
#include <cstdlib>

TWidok::TWidok()
{
    // Set before the name is built, because GetTypText reads Tryb.
    Ustawienia.Tryb = 3;
    Ustawienia.OrientacjaGrafuDrzewa = 5;
    Ustawienia.Skala = 75;
    Nazwa = GetTekst(318) + QLatin1Char(' ') + GetTypText();
}

QString TWidok::GetTypText() const
{
    const QString potomkow = GetTekst(97);
    const QString przodkow = GetTekst(104);
    const auto bracketed = [](const QString& a, const QString& b) -> QString {
        return a + QStringLiteral(" [") + b + QLatin1Char(']');
    };
    if (TypZob == 1) {
        switch (Ustawienia.Tryb) {
        case 1:
            return potomkow;
        case 2:
            return przodkow;
        case 3:
            return przodkow + QStringLiteral(" i ") + potomkow;
        case 4:
            return bracketed(przodkow, GetTekst(627));
        case 5:
            return GetTekst(1800);
        default:
            return QString();
        }
    }
    // Any TypZob other than 1 has texts for modes 1 and 2 only; the rest give an empty text.
    switch (Ustawienia.Tryb) {
    case 1:
        return bracketed(potomkow, GetTekst(628));
    case 2:
        return bracketed(przodkow, GetTekst(628));
    default:
        return QString();
    }
}

void TWidok::MarkMissingParametry()
{
    // None of the four derivations yields -1 by its own rule, except that ZdjeciaType takes
    // whatever the set holds.
    Ustawienia.OpisZwLiczbaLinii = -1;
    Ustawienia.SzerokoscOrgPicture = -1;
    Ustawienia.ZdjeciaType = -1;
    Ustawienia.ZdjeciaZwiazkuJakoOsoby = -1;
}

int TWidok::DerivedOpisZwLiczbaLinii() const
{
    const ZestawParametrow* zestaw = FindZestawParametrow(ListaZestawowParametrow, Ustawienia.IDZestaw);
    if (!zestaw)
        zestaw = FindZestawParametrow(ListaZestawowParametrow, -1);
    // With no set found at all, the result is 2.
    return zestaw && !zestaw->OpisZwiazkuNaWidoku ? 0 : 2;
}

void TWidok::FillMissingParametry()
{
    TUstawiniaWidoku& u = Ustawienia;
    // The derivation looks up IDZestaw, so the stored set id must already be in place.
    if (u.OpisZwLiczbaLinii == -1)
        u.OpisZwLiczbaLinii = DerivedOpisZwLiczbaLinii();
    if (u.SzerokoscOrgPicture == -1) {
        // Half the box width; a width that follows the text is negative, and
        // the picture still needs a positive size of at least the smallest
        // one a stored view may have.
        u.SzerokoscOrgPicture = std::max(std::abs(u.SzerokoscOrg) / 2, 40);
        // The working copy has to follow, as the box widths are computed from it. A width of 250
        // gives 125, -100 gives 50 and 0 gives 40.
        u.SzerokoscPicture = u.SzerokoscOrgPicture;
    }
    // The other two follow the view's own set only, not the default set.
    const ZestawParametrow* zestaw = FindZestawParametrow(ListaZestawowParametrow, u.IDZestaw);
    if (u.ZdjeciaType == -1) {
        // Stays 1 when the view's own set is not found.
        u.ZdjeciaType = 1;
        if (u.Zdjecia != 0 && zestaw)
            u.ZdjeciaType = zestaw->ZdjecieAvatar;
    }
    if (u.ZdjeciaZwiazkuJakoOsoby == -1) {
        u.ZdjeciaZwiazkuJakoOsoby = 0;
        if (zestaw)
            u.ZdjeciaZwiazkuJakoOsoby = zestaw->ZdjeciePokazZdjecieZwiazku ? 1 : 0;
    }
}

bool TWidok::ApplyZestawParametrow(int idZestawu)
{
    const ZestawParametrow* zestaw = FindZestawParametrow(ListaZestawowParametrow, idZestawu);
    if (!zestaw) {
        // The id changes with the set, so IDZestaw names the default set and not the id that was
        // not found.
        idZestawu = -1;
        zestaw = FindZestawParametrow(ListaZestawowParametrow, -1);
    }
    return ApplyZestaw(idZestawu, zestaw);
}

bool TWidok::ApplyZestaw(int idZestawu, const ZestawParametrow* zestaw)
{
    TUstawiniaWidoku& u = Ustawienia;
    // Assigned before the null check, so the id changes even when the call returns false.
    u.IDZestaw = idZestawu;
    if (!zestaw)
        return false;
    // A full copy: later edits to the listed set reach this view only when it is applied again.
    u.Zestaw = *zestaw;
    if (zestaw->frameKind < 0) {
        // Only raises: 40 becomes 50 and 70 stays. The working margins are not touched here, and
        // applying another set later does not lower the stored ones again.
        u.MarginesDrzewaXOrg = std::max(u.MarginesDrzewaXOrg, 50);
        u.MarginesDrzewaYOrgTop = std::max(u.MarginesDrzewaYOrgTop, 50);
        u.MarginesDrzewaYOrgBot = std::max(u.MarginesDrzewaYOrgBot, 50);
    }
    return true;
}

QString GetNazwaKolumnyWidoku(int id)
{
    if (id == 99999)
        return QStringLiteral("ID");
    // Column 14 takes its caption from text 7814.
    return GetTekst(7800 + id);
}

void FillWidokColumns(FieldList& lista, bool wyczysc)
{
    // Without the flag, the columns are added after those already in the list, duplicates
    // included.
    if (wyczysc)
        lista.clear();
    for (int id : {1, 100, 101, 160, 14, 6, 140, 145, 146, 162})
        lista.append({GetNazwaKolumnyWidoku(id), id});
    // These three take their captions from other texts than GetNazwaKolumnyWidoku would use for
    // the same ids.
    lista.append({GetTekst(603), 240});
    lista.append({GetTekst(663), 241});
    lista.append({GetTekst(45), 270});
    lista.append({QStringLiteral("ID"), 99999});
}
