/*
 * Counts the persons of a database by one grouping and turns the result into rows for a panel.
 * ZbierzStatystyki must run first: it resets the block and fills the counters and the map, which
 * the general, life-span and ranking methods then only read. The union method walks the unions
 * itself and uses nothing from that walk. Each filling method clears the row lists before it
 * writes, so the block holds the rows of one panel at a time. Map keys are built by the same
 * helpers when groups are prepared at zero and when persons are counted, so both meet in one
 * entry.
 */
#include "dashboard/StatystykiOsob.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"
#include "foundation/RecordHelpers.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

namespace {

// The statistics kinds whose map the page fills in a fixed set of keys first.
constexpr int RodzajZgonyMiesiace = 6;
constexpr int RodzajUrodzeniaMiesiace = 7;
constexpr int RodzajZgonyDekady = 8;
constexpr int RodzajUrodzeniaDekady = 9;
constexpr int RodzajNajstarsi = 10;
constexpr int RodzajZodiak = 12;

// Rounds to one decimal place: 71.26 becomes 712.6, then 713, then 71.3.
double zaokraglij1(double v)
{
    return std::round(v * 10.0) / 10.0;
}

QString podetykieta(int tekst)
{
    return QStringLiteral("<span class=\"sublabel\">") + GetTekst(tekst) + QStringLiteral(":</span>");
}

// The sign's name before the "," of its text ("Baran,Aries").
QString nazwaZnaku(int textId)
{
    // A text without a comma is taken whole.
    const QString t = GetTekst(textId);
    const qsizetype przecinek = t.indexOf(QLatin1Char(','));
    return przecinek < 0 ? t : t.left(przecinek);
}

// The code leads the key and the name follows the underscore, so the map orders the signs by the
// text of their codes and not by their translated names.
QString kluczZnaku(int kod, int textId)
{
    return QString::number(kod) + QLatin1Char('_') + nazwaZnaku(textId);
}

} // namespace

// Takes a value into count, sum and extremes together, or leaves all four alone when bierz is
// false. That lets callers pass an unknown value along with the test that rejects it. After 3, 5
// and 5 the fields are Max 5, Min 3, Suma 13 and Liczba 3.
void StatystykaMinMax::Dodaj(bool bierz, int wartosc)
{
    if (!bierz)
        return;
    // Max at -1 stands for "no value yet", so the values taken must not be negative. The first one
    // sets both ends; otherwise Min would stay at -1.
    if (Max == -1) {
        Max = Min = wartosc;
    } else {
        if (wartosc >= Max)
            Max = wartosc;
        if (wartosc <= Min)
            Min = wartosc;
    }
    Suma += wartosc;
    ++Liczba;
}

double StatystykaMinMax::Srednia() const
{
    // The cast keeps the fraction: 13 over 3 gives 4.33 and not 4.
    return Liczba > 0 ? static_cast<double>(Suma) / Liczba : -1;
}

// Assigns a fresh object over this one, so a counter added to the struct later is reset without a
// change here. Only the three row lists are carried across; a new field that should survive must
// be moved out and back the same way.
void KVStatystykiOsob::Reset()
{
    QStringList etykiety = std::move(Etykiety);
    QList<double> wartosci = std::move(Wartosci);
    QList<int> podstawy = std::move(Podstawy);
    *this = KVStatystykiOsob();
    Etykiety = std::move(etykiety);
    Wartosci = std::move(wartosci);
    Podstawy = std::move(podstawy);
}

QString KluczMiesiaca(int miesiac)
{
    return QStringLiteral("%1-").arg(miesiac, 2, 10, QLatin1Char('0')) + StandaloneMonthName(miesiac);
}

QString KluczDekady(int rok)
{
    // 1897 loses its last digit and gives 1890, hence "1890-1899". Keys sort as text, which
    // matches the order in time as long as the years have the same number of digits.
    const int d = rok - (rok % 10);
    return QString::number(d) + QLatin1Char('-') + QString::number(d + 9);
}

QString GetZaIleDniText(int dni)
{
    switch (dni) {
    case 0:
        return GetTekst(1250);
    case 1:
        return GetTekst(1260);
    case 2:
        return GetTekst(1270);
    default:
        return GetTekstFormat1(1280, QString::number(dni));
    }
}

void ZbierzStatystyki(KVBaza& baza, int rodzaj, KVStatystykiOsob& s)
{
    s.Reset();
    // Months nobody falls into still need a row, so all twelve start at 0 and the walk adds to
    // them.
    if (rodzaj == RodzajZgonyMiesiace || rodzaj == RodzajUrodzeniaMiesiace)
        for (int m = 1; m <= 12; ++m)
            s.Mapa.emplace(KluczMiesiaca(m), 0);
    if (rodzaj == RodzajZodiak)
        for (const ZodiacSign& z : ZodiacSigns())
            s.Mapa.emplace(kluczZnaku(z.code, z.textId), 0);

    // A local description set to type 1; it names the persons in the keys of the oldest-persons
    // kind.
    KV_OpisOsoby opis = OpisOsobyRaportu;
    opis.InitByType(1);
    // Stands for "no decade met"; the filling after the walk tests for the same number.
    int najwczesniejszaDekada = 9999999;

    const int n = baza.GetOsobaCount(false);
    for (int i = 0; i < n; ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        if (!o)
            continue;
        // Any other value of Plec makes both flags false: such a person enters the overall, living
        // and deceased counts but neither sex, and no age figure.
        const bool mezczyzna = o->Plec == 1;
        const bool kobieta = o->Plec == 0;
        ++s.LiczbaOsob;
        const double q = ComputeGQI(*o);
        s.SumaGQI += q;
        if (mezczyzna) {
            ++s.LiczbaMezczyzn;
            s.SumaGQIMezczyzn += q;
        } else if (kobieta) {
            ++s.LiczbaKobiet;
            s.SumaGQIKobiet += q;
        }
        if (o->Zmarla) {
            ++s.LiczbaZmarlych;
            s.SumaGQIZmarlych += q;
            // The flags add 1 or 0.
            s.LiczbaZmarlychMezczyzn += mezczyzna;
            s.LiczbaZmarlychKobiet += kobieta;
        } else {
            ++s.LiczbaZyjacych;
            s.SumaGQIZyjacych += q;
            s.LiczbaZyjacychMezczyzn += mezczyzna;
            s.LiczbaZyjacychKobiet += kobieta;
        }

        // An age of 0 or one that cannot be given counts nowhere.
        const int wiek = o->GetWiek();
        // Moves maximum, sum and count in one step, so that the averages made later divide a sum
        // by its own count. A living person goes through it twice, once for everybody of that sex
        // and once for the living.
        const auto wiekDo = [wiek](int& max, int& suma, int& liczba) {
            max = std::max(max, wiek);
            suma += wiek;
            ++liczba;
        };
        if (wiek > 0 && kobieta) {
            wiekDo(s.MaxWiekKobiet, s.SumaWiekuKobiet, s.LiczbaWiekuKobiet);
            if (!o->Zmarla)
                wiekDo(s.MaxWiekZyjacychKobiet, s.SumaWiekuZyjacychKobiet, s.LiczbaWiekuZyjacychKobiet);
        } else if (wiek > 0 && mezczyzna) {
            wiekDo(s.MaxWiekMezczyzn, s.SumaWiekuMezczyzn, s.LiczbaWiekuMezczyzn);
            if (!o->Zmarla)
                wiekDo(s.MaxWiekZyjacychMezczyzn, s.SumaWiekuZyjacychMezczyzn, s.LiczbaWiekuZyjacychMezczyzn);
        }

        QString klucz;
        // Kinds that leave a person out set this to false. Where it stays true, an empty name or
        // place is counted too, under the empty key.
        bool liczy = true;
        switch (rodzaj) {
        case 2:
            klucz = o->ImiePierwsze;
            break;
        case 3:
            klucz = o->Miejsceur;
            break;
        case 4:
            liczy = o->Zmarla;
            klucz = o->Miejscezg;
            break;
        case 5:
            liczy = o->Zmarla;
            klucz = o->Miejscepochowku();
            break;
        case RodzajZgonyMiesiace:
            liczy = o->Zmarla && o->Datazg.IsFullDate();
            if (liczy)
                klucz = KluczMiesiaca(o->Datazg.Part1.Month);
            break;
        case RodzajUrodzeniaMiesiace:
            // The stored birth date alone: a baptism does not stand in here.
            liczy = o->Dataur.IsFullDate();
            if (liczy)
                klucz = KluczMiesiaca(o->Dataur.Part1.Month);
            break;
        case RodzajZgonyDekady:
        case RodzajUrodzeniaDekady: {
            const KVData& data = rodzaj == RodzajZgonyDekady ? o->Datazg : o->Dataur;
            const int rok = data.GetFromYear();
            // A year of -1 means none is known. The death decades also require the person to be
            // marked deceased, a death date alone is not enough.
            liczy = rok != -1 && (rodzaj == RodzajUrodzeniaDekady || o->Zmarla);
            if (liczy) {
                klucz = KluczDekady(rok);
                najwczesniejszaDekada = std::min(najwczesniejszaDekada, rok - (rok % 10));
            }
            break;
        }
        case RodzajZodiak: {
            const KVData urodzenie = o->GetDataUrodzenia();
            const ZodiacSign* z =
                urodzenie.IsFullDate() ? FindZodiacSign(urodzenie.Part1.Month, urodzenie.Part1.Day) : nullptr;
            // Without a full birth date or a matching sign the key stays empty and the person is
            // still counted, in a group that sorts before the signs.
            if (z)
                klucz = kluczZnaku(z->code, z->textId);
            break;
        }
        case RodzajNajstarsi: {
            // This kind writes its own map entry, one for each person, so the shared counting at
            // the end of the loop is switched off.
            liczy = false;
            if (o->Zmarla)
                break;
            const int sk = o->Dataur.GetSortKey();
            if (sk < 0)
                break;
            // The sort key is stored negated because the ranking by number puts the highest first:
            // keys 100 and 200 become -100 and -200, and the person with 100 leads. The id at the
            // front keeps namesakes apart and lets WypelnijRanking find the person again.
            s.Mapa.insert_or_assign(QString::number(o->Id) + QLatin1Char('-') + o->GetDisplayName(opis), -sk);
            break;
        }
        default:
            // Also reached by the kinds without a grouping of their own, such as 0, 11 and 13;
            // their map then holds surnames.
            klucz = GetNazwiskoMaleForm(o->Nazwisko);
            break;
        }
        if (liczy)
            ++s.Mapa[klucz];
    }

    if ((rodzaj == RodzajZgonyDekady || rodzaj == RodzajUrodzeniaDekady) && najwczesniejszaDekada != 9999999) {
        const int teraz = Clock::Today().year();
        // Closes the gaps between counted decades. The emplace call leaves an existing entry as it
        // is, so counts already made are not lost. With 1890 as the earliest, the steps are 1890,
        // 1900, 1910 and so on up to the current year.
        for (int rok = najwczesniejszaDekada; rok <= teraz; rok += 10)
            s.Mapa.emplace(KluczDekady(rok), 0);
    }
}

int KVStatystykiOsob::WypelnijOgolna()
{
    Etykiety.clear();
    Wartosci.clear();
    Podstawy.clear();
    auto wiersz = [this](const QString& etykieta, double wartosc) {
        Etykiety << etykieta;
        Wartosci << wartosc;
    };
    auto grupa = [&](int tekst, int wszyscy, int kobiety, int mezczyzni) {
        wiersz(GetTekst(tekst), wszyscy);
        wiersz(podetykieta(1400), kobiety);
        wiersz(podetykieta(1410), mezczyzni);
        // Persons of neither sex get a row only when there are some: 10 persons with 4 women and 5
        // men leave 1.
        const int inni = wszyscy - kobiety - mezczyzni;
        if (inni > 0)
            wiersz(podetykieta(1420), inni);
    };
    wiersz(GetTekst(1392) + QStringLiteral(" <a href=\"info_stopien_bazy_danych\" title=\"kliknij, aby uzyskać "
                                           "więcej informacji\" class=\"badge\"> ? </a>"),
           zaokraglij1(SumaGQI));
    grupa(1390, LiczbaOsob, LiczbaKobiet, LiczbaMezczyzn);
    wiersz(QString(), -1);
    grupa(1431, LiczbaZyjacych, LiczbaZyjacychKobiet, LiczbaZyjacychMezczyzn);
    wiersz(QString(), -1);
    grupa(1441, LiczbaZmarlych, LiczbaZmarlychKobiet, LiczbaZmarlychMezczyzn);
    return LiczbaOsob;
}

int KVStatystykiOsob::WypelnijSredniaZycia()
{
    Etykiety.clear();
    Wartosci.clear();
    Podstawy.clear();
    auto wiersz = [this](const QString& etykieta, double wartosc) {
        Etykiety << etykieta;
        Wartosci << wartosc;
    };
    // Gives 0 when nobody's age was counted, which also avoids a division by zero.
    auto srednia = [](int suma, int liczba) { return liczba > 0 ? zaokraglij1(double(suma) / liczba) : 0.0; };
    wiersz(GetTekst(82), -2);
    wiersz(podetykieta(1400), MaxWiekKobiet);
    wiersz(podetykieta(1411), MaxWiekMezczyzn);
    wiersz(QString(), -1);
    wiersz(GetTekst(79), -2);
    wiersz(podetykieta(1400), srednia(SumaWiekuKobiet, LiczbaWiekuKobiet));
    wiersz(podetykieta(1411), srednia(SumaWiekuMezczyzn, LiczbaWiekuMezczyzn));
    wiersz(GetTekst(83), -2);
    wiersz(podetykieta(1400), MaxWiekZyjacychKobiet);
    wiersz(podetykieta(1411), MaxWiekZyjacychMezczyzn);
    wiersz(QString(), -1);
    wiersz(GetTekst(1383), -2);
    wiersz(podetykieta(1400), srednia(SumaWiekuZyjacychKobiet, LiczbaWiekuZyjacychKobiet));
    wiersz(podetykieta(1411), srednia(SumaWiekuZyjacychMezczyzn, LiczbaWiekuZyjacychMezczyzn));
    return std::max(MaxWiekKobiet, MaxWiekMezczyzn);
}

int KVStatystykiOsob::WypelnijZwiazki(const KVBaza& baza)
{
    Etykiety.clear();
    Wartosci.clear();
    Podstawy.clear();
    StatystykaMinMax dzieci, czas, wiekMeza, wiekZony, roznica;
    const int n = baza.GetZwiazekCount(false);
    for (int i = 0; i < n; ++i) {
        TRodzina* z = baza.GetZwiazekItem(i, false);
        // A union with neither partner found in the database adds nothing to the sections, though
        // the total in the first row still includes it.
        if (!z || (!baza.FindOsoba(z->Maz) && !baza.FindOsoba(z->Zona)))
            continue;
        dzieci.Dodaj(true, z->GetDzieckoCount());
        // Has to come before the duration and the ages are read below.
        z->ComputeDurationAndAges();
        czas.Dodaj(z->CzasTrwania != TRodzina::Nieznany, z->CzasTrwania);
        wiekMeza.Dodaj(z->WiekMeza != TRodzina::Nieznany, z->WiekMeza);
        wiekZony.Dodaj(z->WiekZony != TRodzina::Nieznany, z->WiekZony);
        // The sign tells which partner is older; only the size of the gap counts here, so -4 and 4
        // are equal.
        roznica.Dodaj(z->RoznicaWieku != TRodzina::Nieznany, std::abs(z->RoznicaWieku));
    }
    auto wiersz = [this](const QString& etykieta, double wartosc, int podstawa) {
        Etykiety << etykieta;
        Wartosci << wartosc;
        Podstawy << podstawa;
    };
    wiersz(GetTekst(1530), n, -1);
    struct Sekcja
    {
        const StatystykaMinMax& a;
        int naglowek, srednia, max, min;
    };
    // Fixes the order of the sections and, for each, the text numbers of header, average, maximum
    // and minimum. The entries refer to the accumulators above and do not copy them.
    const Sekcja sekcje[] = {
        {czas, 1532, 1535, 1533, 1534},     {dzieci, 1542, 1545, 1543, 1544},  {wiekMeza, 1552, 1555, 1553, 1554},
        {wiekZony, 1562, 1565, 1563, 1564}, {roznica, 1572, 1575, 1573, 1574},
    };
    for (const Sekcja& s : sekcje) {
        if (s.a.Liczba <= 0)
            continue;
        wiersz(GetTekst(s.naglowek), -1, -1);
        // All three rows of a section share its maximum as base, so an average of 20 with a
        // maximum of 40 is measured against 40.
        wiersz(podetykieta(s.srednia), s.a.Srednia(), s.a.Max);
        wiersz(podetykieta(s.max), s.a.Max, s.a.Max);
        wiersz(podetykieta(s.min), s.a.Min, s.a.Max);
    }
    return -1;
}

int KVStatystykiOsob::WypelnijRanking(const KVBaza& baza, int panel, int limit, PorzadekPar porzadek)
{
    Etykiety.clear();
    Wartosci.clear();
    Podstawy.clear();
    // The map is copied into a vector because its own order is fixed by key.
    std::vector<std::pair<QString, int>> pary(Mapa.begin(), Mapa.end());
    if (porzadek == PorzadekPar::WgLiczby)
        std::stable_sort(pary.begin(), pary.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
    // By key: the map's own order already.
    int najwyzsza = 0;
    int licznik = 0;
    for (size_t i = 0; i < pary.size(); ++i) {
        ++licznik;
        double wartosc = pary[i].second;
        if (panel == RodzajNajstarsi) {
            // Reads the id back from the front of the key, up to the first "-"; a name containing
            // "-" does no harm.
            const int id = pary[i].first.section(QLatin1Char('-'), 0, 0).toInt();
            const TDaneOsoby* o = baza.FindOsoba(id);
            const int wiek = o ? o->GetWiek() : TDaneOsoby::Nieznany;
            // The stored number served only the order; the row shows the age, or 0 when the person
            // is not found or the age is unknown.
            wartosc = wiek == TDaneOsoby::Nieznany ? 0 : wiek;
        }
        Etykiety << pary[i].first;
        Wartosci << wartosc;
        najwyzsza = std::max(najwyzsza, static_cast<int>(wartosc));
        // Tested after the row is added, so a limit below 1 still yields one row. Leaving here
        // also skips the spacer: limit 2 gives entry, spacer, entry.
        if (licznik >= limit)
            break;
        if (i + 1 < pary.size()) {
            Etykiety << QString();
            Wartosci << -1;
        }
    }
    return najwyzsza;
}
