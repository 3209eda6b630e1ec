/*
 * Works out the tile size of a list kind, the grid spacing that spreads whole tiles over a given
 * width, and the shortened tile caption.
 */
#include "shell/TileLayout.h"

#include "datafile/KV_ColumnsSettings.h"

#include <algorithm>

namespace orma::tiles {

QSize RozmiarKafelka(int lista)
{
    switch (lista) {
    case ListaRodzaj::Osoby:
    case ListaRodzaj::Zwiazki:
        return {340, 180};
    case ListaRodzaj::Zdjecia:
    case ListaRodzaj::ZdjeciaGrupowe:
    case ListaRodzaj::KartyGrobow:
    case ListaRodzaj::Miejsca:
        return {190, 180};
    default:
        return {};
    }
}

QSize OdstepyKafelkow(int szerokosc, QSize kafelek, int odstep)
{
    constexpr int PasekPrzewijania = 17;
    // An invalid size has width -1; the minimum of 1 keeps the division valid.
    const int w = std::max(1, kafelek.width());
    const int u = szerokosc - PasekPrzewijania - 1;
    const int n = u / w;
    // Width 1000, tile 190, gap 10: u is 982, n is 5, and the spacing is 190 + 32 / 5 - 10 = 186.
    const int poziomo = n >= 1 ? w + (u - n * w) / n - odstep : std::max(u - odstep, 200);
    return {poziomo, kafelek.height() + odstep};
}

QString PodpisKafelka(const QString& nazwa)
{
    return nazwa.size() > 150 ? nazwa.left(150) + QStringLiteral("...") : nazwa;
}

} // namespace orma::tiles
