/*
 * Turns the settings of one tree view into the lengths that layout and drawing need: box sizes,
 * bands, spacings and generation sums. Results are computed anew on each call, so they follow the
 * working sizes and measured maxima as these change. Box height builds up in steps, from the
 * defined description lines to the content height and then to the union lines.
 */
#include "model/TUstawiniaWidoku.h"

#include "foundation/Clock.h"

#include <algorithm>

TUstawiniaWidoku::TUstawiniaWidoku()
    : RokBiezacy(Clock::Today().year())
{
}

void TUstawiniaWidoku::SetSzerokosc(int szerokosc)
{
    // The test is against 0, not 1, because the remainder of a negative odd number is -1.
    Szerokosc = szerokosc % 2 != 0 ? szerokosc + 1 : szerokosc;
}

void TUstawiniaWidoku::ClearPomiary()
{
    // At zero, GetWysokoscOpisu falls back on the height from the line count.
    MaxWysokoscOpisu = 0;
    MaxSzerokoscTytulu = 0;
    MaxSzerokoscLinii.fill(0);
    MaxSzerokoscOpisuZwiazku.fill(0);
}

void TUstawiniaWidoku::DodajPowtorzonyZwiazek(int idZwiazku)
{
    if (FindPowtorzonyZwiazek(idZwiazku) == -1)
        PowtorzoneZwiazki.push_back(idZwiazku);
}

int TUstawiniaWidoku::FindPowtorzonyZwiazek(int idZwiazku) const
{
    const auto it = std::find(PowtorzoneZwiazki.begin(), PowtorzoneZwiazki.end(), idZwiazku);
    // With ids 7 and 9 listed, 9 gives 2; 0 is never returned.
    return it == PowtorzoneZwiazki.end() ? -1 : static_cast<int>(it - PowtorzoneZwiazki.begin()) + 1;
}

int TUstawiniaWidoku::GetSzerokoscZdjecia(bool dlaRamki) const
{
    // For a box this is the exact opposite of the test in GetSzerokoscRamki, so both must change
    // together.
    if (!dlaRamki || (!WidokZdjec && ZdjeciaType != 3))
        return SzerokoscPicture;
    return 0;
}

int TUstawiniaWidoku::GetSzerokoscRamki() const
{
    if (WidokZdjec || ZdjeciaType == 3)
        return Szerokosc;
    return Szerokosc + SzerokoscPicture;
}

int TUstawiniaWidoku::GetGornyOdstep() const
{
    // A zero margin drops the header band too, even with a header set.
    if (MarginesDrzewaYTop == 0)
        return 0;
    if (!NaglowekR || NaglowekT.isEmpty())
        return MarginesDrzewaYTop;
    // Margin 30 and header size 14 give 74.
    return 2 * MarginesDrzewaYTop + NagSize;
}

int TUstawiniaWidoku::GetDolnyOdstep() const
{
    // An empty footer text still takes space while StopkaDa is set.
    if (!StopkaR || (StopkaT.isEmpty() && !StopkaDa))
        return MarginesDrzewaYOrgBot;
    return MarginesDrzewaYOrgBot + StopkaSize + OdstepStopki;
}

int TUstawiniaWidoku::GetOdstepPoziomy() const
{
    return OrientacjaGrafuDrzewa < 4 ? OdstepPokolenia : OdstepOsoby;
}

int TUstawiniaWidoku::GetOdstepPionowy() const
{
    return OrientacjaGrafuDrzewa < 4 ? OdstepOsoby : OdstepPokolenia;
}

int TUstawiniaWidoku::CountTitleLines() const
{
    return Zestaw.Tytul >= 10 && Zestaw.Tytul <= 12 ? 2 : 1;
}

int TUstawiniaWidoku::CountLinieOpisu() const
{
    return static_cast<int>(std::count_if(Zestaw.LinieOpisu.begin(), Zestaw.LinieOpisu.end(),
                                          [](const DescriptionLine& l) { return l.IsDefined(); }));
}

int TUstawiniaWidoku::GetWysokoscOpisu() const
{
    int h = CountLinieOpisu() * WysWierszRob + WysNagRob;
    // Three lines of 14 and a title of 16 make 58; a measured 70 would win.
    h = std::max(h, MaxWysokoscOpisu);
    if (WidokZdjec)
        h += SzerokoscPicture; // the picture's height when it stands above the data
    return h;
}

int TUstawiniaWidoku::GetWysokoscRamki() const
{
    return GetWysokoscOpisu() + WysWierszOpisZ * OpisZwLiczbaLinii;
}

int TUstawiniaWidoku::GetWysokoscRamkiUkladu(bool zLiniamiZwiazku) const
{
    const bool pozioma = OrientacjaGrafuDrzewa > 3;
    if (!zLiniamiZwiazku && pozioma)
        return GetWysokoscRamki();
    int h = GetWysokoscOpisu();
    if (zLiniamiZwiazku && OpisZwLiczbaLinii > 0) {
        const int linie = WysWierszOpisZ * OpisZwLiczbaLinii;
        // Vertical layouts count half the union lines: two lines of 16 add 16, not 32.
        h += pozioma ? linie : linie / 2;
    }
    return h % 2 != 0 ? h + 1 : h;
}

qint64 TUstawiniaWidoku::GetSzerokoscLiniiZycia() const
{
    if (RokPoczatkowy == -1)
        return 0;
    // The cast comes before the multiplication, so the product is formed in 64 bits.
    return static_cast<qint64>(RokBiezacy - RokPoczatkowy) * PikseliNaRok;
}

int TUstawiniaWidoku::SumaSzerokosciPokolen(const std::array<int, 2 * LiczbaPokolen>& szerokosci, bool pierwsza,
                                            int liczba, int odstep)
{
    // Keeps the index inside one half of the array; a negative count sums nothing.
    const int n = std::clamp(liczba, 0, LiczbaPokolen);
    const size_t base = pierwsza ? 0 : LiczbaPokolen;
    int suma = 0;
    for (int i = 0; i < n; ++i)
        suma += odstep + szerokosci[base + static_cast<size_t>(i)];
    // Added without a gap, and even when the count is 0.
    if (pierwsza)
        suma += szerokosci[LiczbaPokolen];
    return suma;
}
