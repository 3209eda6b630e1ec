/*
 * Sizes and places one part of a chart box and joins its texts, following the settings of a view.
 * UstawRozmiar sizes the part and records its settings in a thread-wide pointer. The width,
 * picture width and full text getters use that pointer through orCurrent when called without
 * settings, so their answer then depends on which view was last made current on the thread. With
 * neither source available, they fall back to values that need no settings.
 */
#include "chart/ObiektGraficzny.h"

#include "foundation/TextHelpers.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TUstawiniaWidoku.h"

#include <algorithm>

thread_local const TUstawiniaWidoku* BiezaceUstawieniaWidoku = nullptr;

namespace {

constexpr int TrybWachlarz = 4;

// Every conversion of a position to an integer drops the fraction.
int truncated(double v)
{
    return static_cast<int>(v);
}

const TUstawiniaWidoku* orCurrent(const TUstawiniaWidoku* u)
{
    return u ? u : BiezaceUstawieniaWidoku;
}

} // namespace

void SkalujProstokat(ChartRect& p, double f)
{
    // Each edge is cut on its own, so the scaled width can differ from the width scaled: edges 3
    // and 8 at 0.5 become 1 and 4, a width of 3, while 5 * 0.5 would give 2.
    p.left = truncated(p.left * f);
    p.top = truncated(p.top * f);
    p.right = truncated(p.right * f);
    p.bottom = truncated(p.bottom * f);
}

void ObiektGraficzny::UstawRozmiar(const TUstawiniaWidoku& u, bool zLiniamiZwiazku)
{
    // Only the address is kept, so the settings object must outlive every later call that relies
    // on the current settings.
    BiezaceUstawieniaWidoku = &u;
    if (u.Tryb == TrybWachlarz) {
        Width = 40;
        Height = 40;
        return;
    }
    // A negative SzerokoscOrg selects the automatic width, which needs SzerokoscTekstu measured
    // beforehand.
    if (u.SzerokoscOrg < 0)
        Width = u.GetSzerokoscZdjecia(true) + SzerokoscTekstu;
    else
        Width = u.GetSzerokoscRamki();
    PomocniczyX = 0;
    PomocniczyY = 0;
    Height = u.GetWysokoscRamkiUkladu(zLiniamiZwiazku);
}

int ObiektGraficzny::GetLeft() const
{
    return truncated(X + DX);
}

int ObiektGraficzny::GetTop() const
{
    return truncated(Y + DY);
}

int ObiektGraficzny::GetWidth(const TUstawiniaWidoku* ustawienia) const
{
    const TUstawiniaWidoku* u = orCurrent(ustawienia);
    if (!u)
        return Width;
    const bool wachlarz = u->Tryb == TrybWachlarz;
    if (wachlarz || u->OrientacjaGrafuDrzewa > 3) {
        // With Width 200 and SzerokoscPicture 60, a part with IdZdjecia -1 gives 140 when
        // WidokZdjec is off and ZdjeciaType is 0, but 200 when ZdjeciaType is 1.
        const bool zdjecieMaMiejsce = wachlarz || u->WidokZdjec || u->ZdjeciaType == 3 || IdZdjecia != -1 ||
                                      u->ZdjeciaType == 1 || u->ZdjeciaType == 2;
        return zdjecieMaMiejsce ? Width : Width - u->SzerokoscPicture;
    }
    // Column layouts: the width of the generation's column. A depth outside
    // the tables (never filled by the measuring) keeps the part's own width.
    if (IndeksPokolenia < 0 || IndeksPokolenia >= TUstawiniaWidoku::LiczbaPokolen)
        return Width;
    // Both tables lie in one array, one after the other: depth 3 reads entry 3 when
    // StronaPokolenia is clear and LiczbaPokolen + 3 when it is set.
    const size_t base = StronaPokolenia ? TUstawiniaWidoku::LiczbaPokolen : 0;
    return u->SzerokosciPokolen[base + static_cast<size_t>(IndeksPokolenia)];
}

int ObiektGraficzny::GetSzerokoscZdjecia(const TUstawiniaWidoku* ustawienia) const
{
    const TUstawiniaWidoku* u = orCurrent(ustawienia);
    if (!u)
        return 0;
    if (u->Tryb != TrybWachlarz && !u->WidokZdjec && u->ZdjeciaType != 3 &&
        (IdZdjecia != -1 || u->ZdjeciaType == 1 || u->ZdjeciaType == 2))
        return u->SzerokoscPicture;
    return 0;
}

QString ObiektGraficzny::GetFullText(bool html, int rodzaj, const TUstawiniaWidoku* ustawienia) const
{
    // Record texts become HTML-safe before the program's own line breaks go in.
    const auto piece = [html](const QString& s) { return html ? HtmlEscape(s) : s; };
    const QString separator = html ? QStringLiteral("<br>") : QStringLiteral("\n");

    QString t = piece(Tytul);
    if (html)
        t.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));

    const auto append = [&t, &separator](const QString& line) { t = t.isEmpty() ? line : t + separator + line; };

    const TUstawiniaWidoku* u = orCurrent(ustawienia);
    // The smaller count wins, so settings asking for more lines than the part holds cannot index
    // past Linie.
    const int n = std::min(u ? u->CountLinieOpisu() : LiczbaLiniiOpisu, LiczbaLiniiOpisu);
    for (int i = 0; i < n; ++i) {
        const QString& line = Linie[static_cast<size_t>(i)];
        if (!IsBlankText(line))
            append(piece(line));
    }
    if (rodzaj == 2 && Osoba)
        append(piece(GetOsobaIdText(*Osoba, true)));
    if (rodzaj == 1 && !IsBlankText(Numer)) {
        if (t.isEmpty())
            t = piece(Numer);
        else
            t += separator + QStringLiteral("NG: ") + piece(Numer);
    }
    return t;
}

QString ObiektGraficzny::GetImieNazwisko() const
{
    if (!Osoba)
        return QStringLiteral("N.N.");
    // Trimming removes the joining blank when one of the names is empty.
    return QString(Osoba->ImiePierwsze + QLatin1Char(' ') + Osoba->Nazwisko).trimmed();
}
