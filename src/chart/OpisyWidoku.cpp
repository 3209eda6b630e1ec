// Box texts of a view: titles, description lines, union lines, pictures,
// privacy rules and the lifeline years.

#include "chart/TWidokChart.h"

#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "platform/Folders.h"

namespace {

constexpr QChar NoBreakSpace(0x00A0);

// Year of a date, -1 when it has none (or a year of 1 or less).
int yearOf(const KVData& d)
{
    const int y = d.GetYear();
    return y > 1 ? y : -1;
}

QString trimLeft(const QString& s)
{
    qsizetype i = 0;
    // Strips code units up to U+0020 only, so the no-break spaces that GetZdTekst puts in survive.
    while (i < s.size() && s.at(i).unicode() <= ' ')
        ++i;
    return s.mid(i);
}

QString trimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).unicode() <= ' ')
        --n;
    return s.left(n);
}

// The name fields a restricted person may keep: surname, maiden name and the
// two given names.
bool isNameField(int fieldId)
{
    return fieldId >= 2 && fieldId <= 5;
}

QString onTwoLines(const QString& first, const QString& second)
{
    // The CR LF pair is the break that GetFullText turns into "<br>" for HTML.
    return JoinTextTrim(first, QStringLiteral("\r\n"), second);
}

} // namespace

QString GetZdTekst(bool spacjaNaKoncu)
{
    // No-break spaces hold the phrase together when a text is wrapped; the optional trailing one
    // also ties it to the name that follows.
    QString t = GetTekst(316);
    t.replace(QLatin1Char(' '), NoBreakSpace);
    if (spacjaNaKoncu)
        t += NoBreakSpace;
    return t;
}

void TWidokChart::BuildOpisy(TElement* element, int rodzajPowiazania, bool wydruk)
{
    // A single element is rebuilt with its children and parents only. WydrukTekstow keeps the
    // value of the last full build, and the lifeline start is not recomputed, though new birth
    // years can still lower it.
    if (element) {
        buildOpisy(*element, rodzajPowiazania);
        return;
    }
    // Must be set before any text is built, because the privacy tests for persons and unions read
    // it.
    WydrukTekstow = wydruk;
    buildOpisy(Korzen, rodzajPowiazania);
    for (TElement& r : Rodzenstwo)
        buildOpisy(r, 1);
    // Comes last because it reads the birth years the build has just stored in the parts.
    UstalZakresLatLiniiZycia(nullptr);
}

void TWidokChart::buildOpisy(TElement& e, int rodzajPowiazania)
{
    // For a union element reached with kind 1, the person pass runs first and the union pass then
    // rewrites the same Osoba part with the husband. Swapping the two would leave the wrong person
    // there.
    if (rodzajPowiazania == 1)
        RefreshOsobaElement(e, Baza ? Baza->FindOsoba(e.Id) : nullptr);
    if (e.IsZwiazek())
        RefreshZwiazekElement(e, Baza ? Baza->FindZwiazek(e.Id) : nullptr);
    for (TElement& d : e.Dzieci)
        buildOpisy(d, 1);
    // Parents are passed on with kind 2, so they are refreshed only when they are union elements;
    // children always get the person pass.
    for (TElement& r : e.Rodzice)
        buildOpisy(r, 2);
}

int TWidokChart::RefreshOsobaElement(TElement& element, TDaneOsoby* osoba)
{
    BuildOpisCzesci(element.Osoba, element, osoba, -1);
    const int n = static_cast<int>(element.Zwiazki.size());
    for (int i = 0; i < n; ++i) {
        TElementZwiazek& z = element.Zwiazki[static_cast<size_t>(i)];
        // The index tells BuildOpisCzesci which entry's union to describe. A partner that is not
        // found becomes "N.N.", yet the union lines are still built.
        BuildOpisCzesci(z.Obiekt, element, Baza ? Baza->FindOsoba(z.IdPartnera) : nullptr, i);
    }
    return n;
}

void TWidokChart::RefreshZwiazekElement(TElement& element, TRodzina* zwiazek)
{
    // A null argument means a lookup by the element's id. If that fails too, the element keeps its
    // earlier contents.
    TRodzina* z = zwiazek ? zwiazek : (Baza ? Baza->FindZwiazek(element.Id) : nullptr);
    if (!z)
        return;
    // Has to precede the two calls below, which take the union for their lines from Para.Zwiazek.
    element.Para.Zwiazek = z;
    BuildOpisCzesci(element.Osoba, element, Baza ? Baza->FindOsoba(z->Maz) : nullptr, -1);
    BuildOpisCzesci(element.Para.Obiekt, element, Baza ? Baza->FindOsoba(z->Zona) : nullptr, -1);
}

namespace {

// The title of a part in the set's layout (z.Tytul), the given names G
// first or last, the maiden name where the layout asks for it.
QString tytulWgUkladu(const ZestawParametrow& z, const TDaneOsoby& P, const ObiektGraficzny& czesc, const QString& G)
{
    // The suffix carries its own leading blank, so it can be appended directly: "Jr" gives " Jr",
    // and an empty suffix trims down to nothing.
    const QString X = z.PokazPrzyrostek ? trimRight(QLatin1Char(' ') + P.Sufiks()) : QString();
    const QString S = FormatNazwisko(P.Nazwisko, true);
    const QString M = GetRodoweText(P);
    const QString N = GetZdTekst(true);
    // Two different tests: layouts 2, 6, 8 and 9 ask only whether a maiden name is recorded, while
    // 3, 7 and 12 go by HasInneRodowe.
    const bool maRodowe = !P.Rodowe.isEmpty();
    const bool inneRodowe = HasInneRodowe(P);

    QString tytul;
    // With G "Anna", S "Nowak", M "Lis" and no suffix, layout 1 gives "Anna Nowak", 2 gives "Anna
    // Lis", 5 gives "Nowak Anna" and 6 gives "Lis Anna". An unknown layout number leaves the title
    // empty.
    switch (z.Tytul) {
    case 0:
        tytul = G + X;
        break;
    case 1:
        tytul = G + QLatin1Char(' ') + S + X;
        break;
    case 2:
        tytul = G + QLatin1Char(' ') + (maRodowe ? M : S) + X;
        break;
    case 3:
        tytul = G + QLatin1Char(' ') + S + X;
        // N already ends in a no-break space, so M follows it without another blank.
        if (inneRodowe)
            tytul += QLatin1Char(' ') + N + M;
        break;
    case 4:
        tytul = S + X;
        break;
    case 5:
        tytul = S + QLatin1Char(' ') + G + X;
        break;
    case 6:
        tytul = (maRodowe ? M : S) + QLatin1Char(' ') + G + X;
        break;
    case 7:
        tytul = S + QLatin1Char(' ') + G + X;
        if (inneRodowe)
            tytul += QLatin1Char(' ') + N + M;
        break;
    case 8:
        tytul = (maRodowe ? M : S) + X;
        break;
    case 9:
        tytul = maRodowe ? QString(G + QLatin1Char(' ') + N + M + X) : QString(G + QLatin1Char(' ') + S + X);
        break;
    case 10:
        tytul = onTwoLines(G, S + X);
        break;
    case 11:
        // Reads InneRodowe from the part, so the caller has to fill that field before asking for
        // the title.
        tytul = onTwoLines(G, czesc.InneRodowe.isEmpty() ? QString(S + X) : QString(M + X));
        break;
    case 12:
        tytul = onTwoLines(G, inneRodowe ? QString(N + M + X) : QString(S + X));
        break;
    default:
        break;
    }
    return tytul;
}

// The description lines of a part and the description they make; a
// restricted person keeps only the name fields, when names are shown.
void linieOpisu(ObiektGraficzny& czesc, TUstawiniaWidoku& u, TDaneOsoby& P, bool zastrzezony, bool imiona,
                const QString& wiek)
{
    const ZestawParametrow& z = u.Zestaw;
    const bool zeSlownika = z.Z_ShowMscFromMiejsce != 0;
    // Birth (7) and death (10) take their date formats from the parameter set. The death text also
    // gets the age, which arrives ready made as " (72)" or empty.
    const auto fieldText = [&](int pole) -> QString {
        switch (pole) {
        case 7:
            return P.GetUrodzenieText(z.dataUrZyjacy, z.dataUrZmarly, false, false, QString(), QStringLiteral(" "));
        case 10:
            return P.GetZgonText(z.dataUrZgon, false, false, false, QString(), QStringLiteral(" ")) + wiek;
        default:
            return TDaneOsoby::GetFieldText(&P, pole, false, zeSlownika);
        }
    };
    // All lines are built, even those beyond the count the view shows, and they must run in order
    // because each one looks at the line before it.
    for (size_t i = 0; i < czesc.Linie.size(); ++i) {
        const DescriptionLine& d = z.LinieOpisu[i];
        QString t1 = fieldText(d.attribute1);
        QString t2 = fieldText(d.attribute2);
        // Clearing the value is enough to hide a field, since a prefix is written only in front of
        // a value that is not empty.
        if (zastrzezony) {
            if (!(imiona && isNameField(d.attribute1)))
                t1.clear();
            if (!(imiona && isNameField(d.attribute2)))
                t2.clear();
        }
        // A prefix equal to that of the line above is not repeated. If the line above came out
        // empty, its prefix was never shown, so this line keeps its own.
        QString p = d.prefix;
        if (i > 0 && !czesc.Linie[i - 1].isEmpty() && p == z.LinieOpisu[i - 1].prefix)
            p.clear();
        QString linia = t1.isEmpty() ? QString() : p + t1;
        // With prefix "* ", first value "1900", no separator, prefix2 "in " and second value
        // "Gdynia", the line reads "* 1900 in Gdynia". Without the first value it reads "in
        // Gdynia", as the separator is added only between two values.
        if (!t2.isEmpty()) {
            if (!linia.isEmpty())
                linia += d.separator.isEmpty() ? QStringLiteral(" ") : d.separator;
            linia += d.prefix2 + t2;
        }
        czesc.Linie[i] = TrimBlanksAndControls(linia);
    }
    const int n = std::min(u.CountLinieOpisu(), static_cast<int>(czesc.Linie.size()));
    // Adds to Opis, so the caller must have cleared it. An empty line still contributes its "\n",
    // which keeps the later lines at their positions.
    for (int i = 0; i < n; ++i)
        czesc.Opis += czesc.Linie[static_cast<size_t>(i)] + QLatin1Char('\n');
}

} // namespace

// The one or two union lines of a part: the couple box's union or the
// entry's, or the restriction mark alone.
void TWidokChart::BuildOpisZwiazkuCzesci(ObiektGraficzny& czesc, TRodzina* zwiazek)
{
    const ZestawParametrow& z = Widok.Ustawienia.Zestaw;
    const TUstawiniaWidoku& u = Widok.Ustawienia;
    const bool usun = z.usunDaneZas;
    const bool zyjace = OpisSerwisu && OpisSerwisu->hideLiving;
    const bool zeSlownika = z.Z_ShowMscFromMiejsce != 0;
    czesc.OpisZwiazku1.clear();
    czesc.OpisZwiazku2.clear();
    if (!zwiazek)
        return;
    QString& l1 = czesc.OpisZwiazku1;
    QString& l2 = czesc.OpisZwiazku2;
    // Two lines hold the marriage and the end of the union, with places if the set asks for them.
    // A single line joins both without places. For other counts both stay empty here.
    if (u.OpisZwLiczbaLinii == 2) {
        const bool miejsca = z.Z_ZwiazkiMiejsce != 0;
        l1 = zwiazek->GetSlubText(4, z.datyOpisuZwiazku, miejsca, usun, zeSlownika, Baza);
        l2 = zwiazek->GetZakonczenieText(3, z.datyOpisuZwiazku, miejsca, usun, zeSlownika, Baza);
    } else if (u.OpisZwLiczbaLinii == 1) {
        const QString slub = zwiazek->GetSlubText(4, z.datyOpisuZwiazku, false, usun, zeSlownika);
        const QString koniec = zwiazek->GetZakonczenieText(3, z.datyOpisuZwiazku, false, usun, zeSlownika);
        l1 = JoinTextTrim(slub, QStringLiteral(" | "), koniec);
    }
    // The id goes in whatever the line count is: union 17 gives "ID:17" alone, or the same after a
    // blank behind the first line's text.
    if (z.Z_PokazIDZwiazku != 0)
        l1 = (l1.isEmpty() ? QString() : QString(l1 + QLatin1Char(' '))) + QStringLiteral("ID:") +
             QString::number(zwiazek->ID);
    // A restricted union, or one with a spouse the set hides, shows the
    // mark alone: its dates and places are that spouse's too.
    const auto malzonekUkryty = [&](int id) {
        // A spouse that is not set or not found does not hide the union.
        const TDaneOsoby* o = id != -1 && Baza ? Baza->FindOsoba(id) : nullptr;
        return o && IsOsobaHidden(*o, zyjace) && (WydrukTekstow || !z.usunDaneZasTylkoWydruk);
    };
    // Stays after all other steps, because it has to replace the dates, the places and the id
    // alike.
    if (usun && (zwiazek->IsDaneZastrzezone() || malzonekUkryty(zwiazek->Maz) || malzonekUkryty(zwiazek->Zona))) {
        l1 = QStringLiteral("0\u00AC");
        l2.clear();
    }
}

void TWidokChart::BuildOpisCzesci(ObiektGraficzny& czesc, const TElement& element, TDaneOsoby* osoba, int indeksZwiazku)
{
    TUstawiniaWidoku& u = Widok.Ustawienia;
    const ZestawParametrow& z = u.Zestaw;
    const bool usun = z.usunDaneZas;
    const bool zyjace = OpisSerwisu && OpisSerwisu->hideLiving;

    // Parts are reused between builds, so old texts go first; otherwise a path that returns early
    // would leave those of the previous person.
    for (QString& l : czesc.Linie)
        l.clear();
    czesc.Zastrzezony = false;
    czesc.Opis.clear();
    czesc.InneRodowe.clear();

    // Does not return yet: a part without a person still needs the union lines built below.
    if (!osoba) {
        czesc.Tytul = QStringLiteral("N.N.");
        czesc.Podpis = czesc.Tytul;
        czesc.Osoba = nullptr;
        czesc.IdZdjecia = -1;
        czesc.SciezkaZdjecia.clear();
        czesc.Zmarly = false;
        czesc.RokUrodzenia = -1;
        czesc.RokKonca = -1;
    }

    // Union lines: the couple box's union, or the union of the entry.
    TRodzina* zwiazek = nullptr;
    // A person's own part comes with index -1 and so has no union, unless the element is a couple
    // box, where both halves describe the same union.
    if (element.IsZwiazek())
        zwiazek = element.Para.Zwiazek;
    else if (indeksZwiazku >= 0 && indeksZwiazku < static_cast<int>(element.Zwiazki.size()))
        zwiazek = element.Zwiazki[static_cast<size_t>(indeksZwiazku)].Zwiazek;
    BuildOpisZwiazkuCzesci(czesc, zwiazek);

    if (!osoba)
        return;
    TDaneOsoby& P = *osoba;

    // The person first, so that the style follows the person's sex.
    czesc.Osoba = osoba;
    UstawStylCzesci(element, czesc);
    czesc.IdZdjecia = P.IdZdjecieDomyslne;
    // The union's picture stands in only when the setting allows it and the person has none.
    if (u.ZdjeciaZwiazkuJakoOsoby != 0 && czesc.IdZdjecia == -1 && zwiazek && zwiazek->IdZdjecieDom != -1)
        czesc.IdZdjecia = zwiazek->IdZdjecieDom;
    czesc.SciezkaZdjecia.clear();

    const auto displayName = [&z, &P, zyjace]() -> QString {
        // hideLiving is set on a local object, so the flag applies to this one name.
        KV_OpisOsoby opis = ListaOpisowOsoby().GetOpisWidoku(z.FormatOpisu, z);
        opis.hideLiving = zyjace;
        return P.GetDisplayName(opis);
    };
    const auto picturePath = [this, &czesc]() {
        // With no picture id the path is left as it is, which keeps the locked picture chosen
        // further down. A picture outside the scope filter gets no path, though its id remains.
        if (czesc.IdZdjecia == -1 || !Baza)
            return;
        const TZdjecie* zd = Zdjecie(czesc.IdZdjecia);
        if (zd && (!CzyMultimediaWZakresie || CzyMultimediaWZakresie(*zd)))
            czesc.SciezkaZdjecia = zd->GetFilePath(false);
    };

    // Restricted data: on screen the set may show everything and restrict
    // only printouts and exports.
    const bool zastrzezony = usun && IsOsobaHidden(P, zyjace) && (WydrukTekstow || !z.usunDaneZasTylkoWydruk);
    // True also for a restricted person whose name may be shown; such a person passes through the
    // title and description steps below, with the other fields blanked by linieOpisu.
    const bool imiona = !zastrzezony || z.pokazTylkoTytul;
    if (zastrzezony) {
        czesc.Zastrzezony = true;
        if (!z.pokazTylkoZdjecie) {
            czesc.SciezkaZdjecia = ProgramFolder() + QStringLiteral("RaportySzablony/locked.png");
            czesc.IdZdjecia = -1;
        }
        // The lifeline bar would tell the years the restriction hides.
        czesc.RokUrodzenia = -1;
        czesc.RokKonca = -1;
        // Without names the build ends here, so the description lines stay empty and the title is
        // just the text 329 in parentheses.
        if (!imiona) {
            czesc.Zmarly = P.Zmarla;
            czesc.Podpis = displayName();
            czesc.Tytul = QLatin1Char('(') + GetTekst(329) + QLatin1Char(')');
            picturePath();
            return;
        }
    }
    picturePath();

    czesc.Zmarly = P.Zmarla;
    czesc.Podpis = displayName();
    // Must be filled before tytulWgUkladu runs, since layout 11 reads it.
    if (P.Rodowe != P.Nazwisko)
        czesc.InneRodowe = P.Rodowe;

    QString wiek;
    if (z.ShowTime && P.Zmarla) {
        const int lata = P.GetWiek();
        if (lata != TDaneOsoby::Nieznany)
            wiek = QStringLiteral(" (") + QString::number(lata) + QLatin1Char(')');
    }

    QString G = P.ImiePierwsze;
    if (z.WyswietlajDrugieImie && !P.ImieDrugie.isEmpty())
        G = P.GetImiona();
    // The blank belongs to the title: "dr" gives "dr " in front of the name, while an empty title
    // is trimmed to nothing.
    QString T = z.PokazTytul ? trimLeft(P.Tytul() + QLatin1Char(' ')) : QString();
    QString tytul = tytulWgUkladu(z, P, czesc, G);
    // In view mode 1 an element with no counted unions shows its given names alone, losing
    // surname, suffix and title.
    if (z.HideChildName && u.Tryb == 1 && element.CountZwiazki(false) == 0) {
        tytul = G;
        T.clear();
    }
    czesc.Tytul = T + TrimBlanksAndControls(tytul);

    // Description lines.
    linieOpisu(czesc, u, P, zastrzezony, imiona, wiek);

    if (!zastrzezony) {
        czesc.RokUrodzenia = yearOf(P.GetDataUrodzenia());
        // The bar of a living person runs to the current year. A deceased person without a usable
        // death year gets -1.
        czesc.RokKonca = P.Zmarla ? yearOf(P.Datazg) : Clock::Today().year();
        if (czesc.RokUrodzenia != -1) {
            // The scale starts ten years before the earliest birth: 1895 moves the start to 1885
            // unless it is already lower. -1 means not set yet, so it has to be tested before the
            // comparison.
            const int od = czesc.RokUrodzenia - 10;
            if (u.RokPoczatkowy == -1 || od < u.RokPoczatkowy)
                u.RokPoczatkowy = od;
        }
    }
}

void TWidokChart::UstalZakresLatLiniiZycia(TElement* element)
{
    TUstawiniaWidoku& u = Widok.Ustawienia;
    // With an element given, its years are merged into the present start, with no reset and no
    // rounding.
    if (element) {
        ustalZakresLat(*element);
        return;
    }
    // The reset comes before the setting is tested, so a view without lifelines ends with -1
    // instead of the value collected while the texts were built.
    u.RokPoczatkowy = -1;
    if (u.PokazLinieZycia == 0)
        return;
    ustalZakresLat(Korzen);
    // Rounds down to the decade, 1885 to 1880, once the whole tree has been seen.
    if (u.RokPoczatkowy != -1)
        u.RokPoczatkowy -= u.RokPoczatkowy % 10;
}

void TWidokChart::ustalZakresLat(const TElement& e)
{
    TUstawiniaWidoku& u = Widok.Ustawienia;
    const auto lower = [&u](const ObiektGraficzny& c) {
        if (c.RokUrodzenia == -1)
            return;
        const int od = c.RokUrodzenia - 10;
        if (u.RokPoczatkowy == -1 || od < u.RokPoczatkowy)
            u.RokPoczatkowy = od;
    };
    lower(e.Osoba);
    // A couple box has its second person in Para; other elements have their partners in the union
    // entries.
    if (e.IsZwiazek()) {
        lower(e.Para.Obiekt);
    } else {
        for (const TElementZwiazek& z : e.Zwiazki)
            lower(z.Obiekt);
    }
    // Unlike buildOpisy, this follows one direction only: children in modes 1 and 3, parents in
    // the others.
    if (u.Tryb == 1 || u.Tryb == 3) {
        for (const TElement& d : e.Dzieci)
            ustalZakresLat(d);
    } else {
        for (const TElement& r : e.Rodzice)
            ustalZakresLat(r);
    }
}
