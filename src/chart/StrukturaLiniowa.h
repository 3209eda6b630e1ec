#pragma once

#include <QString>

#include <vector>

class ChartOutput;
class ChartScene;
class ObiektGraficzny;
class TElement;
class TWidokChart;

// The linear structure of a view: one text row per person and per union,
// indented by generation, with columns for the description and union lines,
// an optional lifeline chart at the right and thin lines from each row to
// the row it descends from. Rows are 24 units apart under the caption row.

// Draws the element's rows; the first call passes row -1 (the counter then
// starts at 1) and parent row bottom 0 (none); a child gets its parent's row
// bottom in chart units.
void RysujStruktureLiniowa(ChartScene& scene, TWidokChart& widok, ChartOutput& out, TElement& element, int originX,
                           int originY, int glebokosc, int& wiersz, int dolWierszaRodzica);

// One row of the ancestor order: the part's number, its element and depth.
struct LinearRow
{
    QString numer;
    TElement* element = nullptr;
    int glebokosc = 0;
};
// The ancestors in hourglass order: each father above and each mother below
// the row of their child.
void CollectLinearRows(TElement& element, std::vector<LinearRow>& lista, ObiektGraficzny& czesc, int pozycja,
                       const QString& numerDziecka, int glebokosc, bool pierwszy, int idPowiazania);
// The number of a row's child: the ancestor number halved (a decimal text,
// as deep numbers outgrow every integer).
QString NumerDziecka(const QString& numer);
