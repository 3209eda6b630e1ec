#pragma once

#include <QList>
#include <QString>

#include "model/KV_OpisOsoby.h"

class KVBaza;

// The collateral relatives of one person for the kinship report, gathered
// from the family links: siblings, half-siblings, third-degree relatives
// (uncles and aunts, nephews and nieces) and fourth-degree relatives
// (cousins, grand-nephews and grand-nieces, grand-uncles and grand-aunts).

// The bits of the report form's check boxes.
namespace ZakresPokrewienstwa {
constexpr unsigned LiniaProsta = 1u << 0;
constexpr unsigned LiniaWstepna = 1u << 1;
constexpr unsigned LiniaZstepna = 1u << 2;
constexpr unsigned LiniaBoczna = 1u << 3;
constexpr unsigned Rodzenstwo = 1u << 4;
constexpr unsigned RodzenstwoPrzyrodnie = 1u << 5;
constexpr unsigned KrewniIII = 1u << 6;
constexpr unsigned KrewniIV = 1u << 7;
} // namespace ZakresPokrewienstwa

// One line of the list the report writer prints under "Linia boczna": a
// group heading (printed followed by ":") or a relative's one-line
// description.
struct KinshipLine
{
    QString text;
    bool heading = false;

    bool operator==(const KinshipLine&) const = default;
};

// Appends to the list, when the collateral line is chosen, each chosen group
// as its heading followed by its members described in the format (nothing
// sorted or removed: a person reached twice is listed twice). The two
// markers become non-empty for the chosen halves of the straight line, which
// the report writer prints itself.
void BuildPokrewienstwo(const KVBaza& baza, int idOsoby, unsigned zakres, KV_OpisOsoby opis, QList<KinshipLine>& lista,
                        QString& markerWstepna, QString& markerZstepna);
