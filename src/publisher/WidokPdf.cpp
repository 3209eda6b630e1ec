#include "publisher/WidokPdf.h"

#include "chart/BudujWidok.h"
#include "chart/DrzewoDoPdf.h"
#include "chart/TWidokChart.h"
#include "chart/UkladWidoku.h"
#include "chart/WidokOperacje.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"

#include <cmath>

namespace {

constexpr int kTrybPrzodkow = 2;
constexpr int kTrybWachlarz = 4;

} // namespace

bool ZapiszWidokPDF(KVBaza& baza, const QString& plik, int idWidoku)
{
    const TWidok* zapisany = baza.FindWidok(idWidoku);
    if (!zapisany)
        return false;
    // TWidok is a plain value: the copy takes every setting, the texts and
    // the hidden branches; the working view builds its own element tree.
    TWidokChart widok(*zapisany, &baza);
    widok.SetBitmapSize(100, 100);
    TUstawiniaWidoku& u = widok.Widok.Ustawienia;
    u.Skala = 100;
    if (widok.Widok.cIdOsoby <= 0)
        return false;
    // A fan is published as the ordinary ancestors chart of its person.
    if (u.Tryb == kTrybWachlarz)
        u.Tryb = kTrybPrzodkow;

    ChartBuildContext kontekst;
    BudujWidok(kontekst, widok);
    widok.ApplyZestawParametrow(u.IDZestaw);
    widok.BuildOpisy(nullptr, 1, true);
    widok.ApplyUkryte(nullptr, true);
    MarkOsobyWidoku(widok);
    widok.ApplyZestawParametrow(u.IDZestaw);

    // The working sizes are the stored ones at scale 100.
    u.WysNagRob = u.WysNag;
    u.WysWierszRob = u.WysWiersz;
    u.SetSzerokosc(static_cast<int>(std::trunc(u.SzerokoscOrg * 100 * 0.01)));
    u.OdstepOsoby = u.OdstepOsobyOrg;
    u.OdstepPokolenia = u.OdstepPokoleniaOrg;
    u.MarginesDrzewaX = u.MarginesDrzewaXOrg;
    u.MarginesDrzewaYTop = u.MarginesDrzewaYOrgTop;
    u.MarginesDrzewaYBot = u.MarginesDrzewaYOrgBot;

    UlozWidok(widok);
    widok.ComputeStatystyka();
    return DrzewoDoPdf(widok, nullptr, plik, 1.0, QStringLiteral("onepage"), false, true, false) ==
           WynikWydruku::Zapisano;
}
