#pragma once

// Tiles of the record lists without their widgets: the spacing of the grid,
// the caption of a picture tile and the tile sizes of each list.

#include <QSize>
#include <QString>

namespace orma::tiles {

// Tile picture size of a list (persons and unions 340 x 180, the others
// 190 x 180); an invalid size for a list without tiles.
QSize RozmiarKafelka(int lista);

// The grid spacing of a list `szerokosc` wide: the usable width (less a
// vertical scroll bar of 17 pixels and 1) shared by as many whole tiles as
// fit; a list narrower than one tile gets its whole usable width less the
// gap, at least 200.
QSize OdstepyKafelkow(int szerokosc, QSize kafelek, int odstep);

// A picture tile's caption: the first 150 characters and "..." when longer.
QString PodpisKafelka(const QString& nazwa);

} // namespace orma::tiles
