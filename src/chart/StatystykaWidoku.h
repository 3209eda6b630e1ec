#pragma once

#include <QList>
#include <QString>

#include <utility>

#include "foundation/RaportItem.h"

class TWidokChart;
struct WidokStatystyka;

// One row of a view's summary: caption and value.
using WierszPodsumowania = std::pair<QString, QString>;

// Adds one to the generation entry of the side: generation g > 0 counts in
// entry g + 1, anything else in entry 1 (the root's level); sex 0 women,
// 1 men, anything else unknown. An entry beyond the side's list is ignored.
void DodajDoPokolenia(WidokStatystyka& statystyka, bool potomkowie, int pokolenie, int plec);

// The summary list of the tree window: name, type, size, print pages, then
// the counts of a fresh statistics pass (which it runs), per generation too.
// Emptied first with the flag.
void PodsumowanieWidoku(TWidokChart& widok, QList<WierszPodsumowania>& lista, bool wyczysc);

// The text with its "#...#" placeholders (title page, header, footer)
// replaced, letter case ignored, by the view's values: today's date, the
// counts of the last statistics pass, the root person, the tree type, the
// author and the chart size in centimetres (at the PDF scale factor while a
// PDF is written, else 1). Other texts between "#" signs stay.
QString PodstawPolaMetryki(const QString& tekst, TWidokChart& widok, double skalaPdf = 1.0);

// The default columns of the list of saved trees.
void DomyslneKolumnyWidokow(QList<RaportItem>& kolumny);
