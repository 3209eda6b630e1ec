/*
 * Styles, hides, selects and numbers the boxes of one chart by walking its element tree. Several
 * public methods take an element or null: given one they work on that branch, given null they
 * start at Korzen and mostly go on to the Rodzenstwo trees, while a private method of nearly the
 * same name recurses through Dzieci and Rodzice. Hidden branches travel as text, out of the
 * Widoczny flags through CollectUkryte and back into them from Widok.Ukryte through ApplyUkryte.
 * The tree has to be built before these methods have anything to work on.
 */
#include "chart/TWidokChart.h"

#include "chart/RegulaMultimediow.h"
#include "foundation/ProgramProfile.h"

#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

#include <algorithm>

namespace {

// The letter of union entry j: "a", "b", ...
QString entryLetter(int j)
{
    return QString(QChar(u'a' + j));
}

// The sign of the child at 1-based position p: 1 to 9, then A, B, ... (the
// characters after "9" jump to "A"), or the plain number with the setting.
QString childSign(int p)
{
    if (UstawieniaGlobalne::NumeracjaPrzodkowArabska)
        return QString::number(p);
    // Position 9 gives "9", 10 gives "A" and 35 gives "Z".
    const int code = p <= 9 ? u'0' + p : u'A' + (p - 10);
    return QString(QChar(static_cast<char16_t>(code)));
}

// 2n + plus of a decimal number held as text: ancestor numbers double with
// every generation and outgrow every integer type long before the deepest
// generation a chart can hold.
QString doubledPlus(const QString& n, int plus)
{
    QString wynik;
    wynik.reserve(n.size() + 1);
    // Works from the last digit to the first, as on paper: "57" with plus 1 gives 15, so 5 and
    // carry 1, then 11, so 1 and carry 1, and the leftover carry makes "115". With plus 0 or 1 the
    // carry stays at most 1, since 9 * 2 + 1 is 19.
    int carry = plus;
    for (qsizetype i = n.size() - 1; i >= 0; --i) {
        const int d = (n.at(i).unicode() - u'0') * 2 + carry;
        wynik.prepend(QChar(u'0' + d % 10));
        carry = d / 10;
    }
    if (carry > 0)
        wynik.prepend(QChar(u'0' + carry));
    return wynik;
}

// The number as an int, or -1 when it does not fit.
int numberOrNone(const QString& n)
{
    bool ok = false;
    const int v = n.toInt(&ok);
    return ok ? v : -1;
}

} // namespace

const TZdjecie* TWidokChart::Zdjecie(int id) const
{
    // A lookup set by the caller replaces the database list entirely: when it returns null, Baza
    // is not asked.
    if (ZnajdzZdjecie)
        return ZnajdzZdjecie(id);
    return Baza ? Baza->FindZdjecie(id) : nullptr;
}

std::function<bool(const TZdjecie&)>& RegulaMultimediowNowychWidokow()
{
    // One rule for the whole program, handed out by reference so that a caller can assign to it.
    // The constructors copy it, so a change reaches views made afterwards and not those that
    // already exist.
    static std::function<bool(const TZdjecie&)> regula;
    return regula;
}

TWidokChart::TWidokChart()
    : Baza(gBaza)
{
    Korzen.Rola = TElement::RolaKorzen;
    if (!IsOrmaweb())
        CzyMultimediaWZakresie = RegulaMultimediowNowychWidokow();
}

TWidokChart::TWidokChart(const TWidok& widok, KVBaza* baza)
    : Widok(widok),
      Baza(baza ? baza : gBaza)
{
    Korzen.Rola = TElement::RolaKorzen;
    if (!IsOrmaweb())
        CzyMultimediaWZakresie = RegulaMultimediowNowychWidokow();
}

TWidokChart::~TWidokChart()
{
    // The test compares addresses, so the settings of another view, even of a copy of this one,
    // stay current.
    if (BiezaceUstawieniaWidoku == &Widok.Ustawienia)
        BiezaceUstawieniaWidoku = nullptr;
}

// ---- parameter set and styles -----------------------------------------------------

void TWidokChart::ApplyZestawParametrow(int idZestawu)
{
    if (!Widok.ApplyZestawParametrow(idZestawu))
        return;
    Tekstura = QImage();
    UstawStylElementow(nullptr);
}

void TWidokChart::ApplyZestaw(int idZestawu, const ZestawParametrow* zestaw)
{
    if (!Widok.ApplyZestaw(idZestawu, zestaw))
        return;
    Tekstura = QImage();
    UstawStylElementow(nullptr);
}

void TWidokChart::UstawStylElementow(TElement* element)
{
    if (element) {
        styleElement(*element);
        return;
    }
    styleElement(Korzen);
    for (TElement& r : Rodzenstwo)
        styleElement(r);
}

void TWidokChart::styleElement(TElement& e)
{
    UstawStylCzesci(e, e.Osoba);
    // A couple element holds its second person in Para, which needs a style of its own besides
    // Osoba.
    if (e.IsZwiazek())
        UstawStylCzesci(e, e.Para.Obiekt);
    for (TElementZwiazek& z : e.Zwiazki)
        UstawStylCzesci(e, z.Obiekt);
    for (TElement& d : e.Dzieci)
        styleElement(d);
    for (TElement& r : e.Rodzice)
        styleElement(r);
}

void TWidokChart::UstawStylCzesci(const TElement& element, ObiektGraficzny& czesc)
{
    const TUstawiniaWidoku& u = Widok.Ustawienia;
    const ZestawParametrow& z = u.Zestaw;
    czesc.Plec = czesc.Osoba ? czesc.Osoba->Plec : 2;
    const int rodzaj = element.GetStylCzesci(u, false, czesc);
    // The set's style is copied before the colour modes below write into it; the other way round
    // the copy would wipe their colours out. A kind outside the set's list leaves the part's
    // earlier style in place, and the modes still recolour it.
    if (rodzaj >= 0 && rodzaj < static_cast<int>(z.Ustawienia.size()))
        czesc.Styl = z.GetUstawieniaElementu(rodzaj);

    const bool przodek = element.Strona == TElement::StronaPrzodkow;
    const bool potomek = element.Strona == TElement::StronaPotomkow;
    // Mode 1 varies OpisKolor by generation over a white OpisKolorTo. Mode 2 is the reverse, a
    // white OpisKolor over an OpisKolorTo chosen by kinship. Other values keep the colours of the
    // copied style.
    if (z.POKKOL == 1) {
        if (element.Pokolenie != 0 && element.Pokolenie != -1) {
            const int i = IndeksKoloruPokolenia(element.Pokolenie, przodek, z.POKPRZOD_CO, z.POKPOT_CO);
            if (przodek)
                czesc.Styl.OpisKolor = z.POKKOL_PRZ[static_cast<size_t>(i)];
            else if (potomek)
                czesc.Styl.OpisKolor = z.POKKOL_POT[static_cast<size_t>(i)];
        } else {
            czesc.Styl.OpisKolor = z.POKKOL_PRO;
        }
        czesc.Styl.OpisKolorTo = 0xFFFFFF;
    } else if (z.POKKOL == 2) {
        // The address comparison tells a partner's entry from the element's own part, so czesc
        // must be the object inside the element and not a copy of it.
        if (przodek)
            czesc.Styl.OpisKolorTo = z.KolorSchPrzodek;
        else if (!element.IsZwiazek() && &czesc != &element.Osoba)
            czesc.Styl.OpisKolorTo = z.KolorSchWspolmalzonek;
        else
            czesc.Styl.OpisKolorTo = z.KolorSchPotomek;
        czesc.Styl.OpisKolor = 0xFFFFFF;
        czesc.Styl.OpisKolorCien = czesc.Styl.OpisKolorTo;
    }
}

int IndeksKoloruPokolenia(int pokolenie, bool przodkowie, int cyklPrzodkow, int cyklPotomkow)
{
    constexpr int ostatni = ZestawParametrow::LiczbaKolorowPokolen - 1;
    // Generation 1 and anything below it give k = 0. With a cycle of 3, generation 5 gives k = 4
    // and 4 % 3 = 1, the second colour; with a cycle of 0 it takes index 4, the fifth.
    const int k = std::max(pokolenie - 1, 0);
    const int cykl = przodkowie ? cyklPrzodkow : cyklPotomkow;
    // A cycle longer than the colour list (a hand-edited set) still picks a
    // colour of the list.
    const int i = cykl <= 0 ? std::min(k, ostatni) : k % cykl;
    return std::min(i, ostatni);
}

// ---- hidden branches and selection -------------------------------------------------

void TWidokChart::CollectUkryte(TElement* element, QString& tekst)
{
    if (element) {
        collectUkryte(*element, tekst);
        return;
    }
    collectUkryte(Korzen, tekst);
    for (TElement& r : Rodzenstwo)
        collectUkryte(r, tekst);
}

void TWidokChart::collectUkryte(TElement& e, QString& tekst)
{
    if (e.Widoczny) {
        for (const TElementZwiazek& z : e.Zwiazki) {
            if (!z.Widoczny)
                tekst += QLatin1Char(',') + QString::number(z.IdZwiazku);
        }
    } else {
        // Only the top of a hidden branch is listed on the descendant side: its children are not
        // visited, because applyUkryte hides them again through their parent.
        tekst += QLatin1Char(',') + QString::number(e.Id);
    }
    if (e.Widoczny && !e.IsZwiazek()) {
        for (TElement& d : e.Dzieci)
            collectUkryte(d, tekst);
    }
    // The root's ancestors are visited even when the root is hidden.
    if ((e.Widoczny && e.IsZwiazek()) || e.Rola == TElement::RolaKorzen) {
        for (TElement& r : e.Rodzice)
            collectUkryte(r, tekst);
    }
}

void TWidokChart::ApplyUkryte(TElement* element, bool rodzicWidoczny)
{
    if (element) {
        applyUkryte(*element, rodzicWidoczny);
        return;
    }
    applyUkryte(Korzen, rodzicWidoczny);
    // The sibling trees do not hang from the root, so hiding the root leaves them visible.
    for (TElement& r : Rodzenstwo)
        applyUkryte(r, true);
}

void TWidokChart::applyUkryte(TElement& e, bool rodzicWidoczny)
{
    const QString& ukryte = Widok.Ukryte;
    const auto listed = [&ukryte](int id) {
        // The commas on both sides keep id 12 from matching inside ",112,". The stored list must
        // therefore also end with a comma, which collectUkryte does not write: it produces
        // ",12,57".
        return ukryte.contains(QLatin1Char(',') + QString::number(id) + QLatin1Char(','));
    };
    e.Widoczny = rodzicWidoczny && !listed(e.Id);
    for (TElementZwiazek& z : e.Zwiazki)
        z.Widoczny = e.Widoczny && !listed(z.IdZwiazku);
    for (TElement& d : e.Dzieci)
        applyUkryte(d, e.Widoczny);
    for (TElement& r : e.Rodzice)
        applyUkryte(r, e.Widoczny);
}

void TWidokChart::SelectElement(TElement* element, TElement* doZaznaczenia, bool czysc)
{
    if (element) {
        selectElement(*element, doZaznaczenia, czysc);
        return;
    }
    selectElement(Korzen, doZaznaczenia, czysc);
    for (TElement& r : Rodzenstwo)
        selectElement(r, doZaznaczenia, true);
}

void TWidokChart::selectElement(TElement& e, const TElement* doZaznaczenia, bool czysc)
{
    // czysc matters just for the element the walk starts from, as everything below it is passed
    // true. A null doZaznaczenia with czysc set clears the whole branch.
    if (&e == doZaznaczenia)
        e.Zaznaczony = true;
    else if (czysc)
        e.Zaznaczony = false;
    for (TElement& d : e.Dzieci)
        selectElement(d, doZaznaczenia, true);
    for (TElement& r : e.Rodzice)
        selectElement(r, doZaznaczenia, true);
}

TElement* TWidokChart::FindZwiazekElement(TElement* element, int idZwiazku, bool przodkowie, bool para)
{
    // -1 stands for no union and must not match a couple that has none either.
    if (idZwiazku == -1 || !przodkowie)
        return nullptr;
    TElement& e = element ? *element : Korzen;
    if (e.IsZwiazek() && para && e.Para.IdZwiazku == idZwiazku)
        return &e;
    for (TElement& r : e.Rodzice) {
        if (TElement* t = FindZwiazekElement(&r, idZwiazku, przodkowie, para))
            return t;
    }
    return nullptr;
}

// ---- numbering -------------------------------------------------------------------------

void TWidokChart::NumerujPotomkow(TElement* element)
{
    if (element) {
        // Continues from the number the element already carries, so that must be set before a
        // single branch is renumbered.
        numerujPotomkow(*element, element->Osoba.Numer);
        return;
    }
    Korzen.Osoba.Numer = QStringLiteral("1");
    numerujPotomkow(Korzen, Korzen.Osoba.Numer);
    for (int i = 0; i < Rodzenstwo.size(); ++i) {
        TElement& r = Rodzenstwo[i];
        // The root counts as 1, so the first sibling gets "(2)" and its first child "(2).1".
        r.Osoba.Numer = QLatin1Char('(') + QString::number(i + 2) + QLatin1Char(')');
        numerujPotomkow(r, r.Osoba.Numer);
    }
}

void TWidokChart::numerujPotomkow(TElement& e, const QString& numer)
{
    // Below "1.2" the second union entry becomes "1.2*b" and the tenth child "1.2.A", or "1.2.10"
    // with Arabic numbering.
    for (int j = 0; j < static_cast<int>(e.Zwiazki.size()); ++j)
        e.Zwiazki[static_cast<size_t>(j)].Obiekt.Numer = numer + QLatin1Char('*') + entryLetter(j);
    for (int k = 0; k < e.Dzieci.size(); ++k) {
        TElement& d = e.Dzieci[k];
        d.Osoba.Numer = numer + QLatin1Char('.') + childSign(k + 1);
        numerujPotomkow(d, d.Osoba.Numer);
    }
}

void TWidokChart::NumerujPrzodkow(TElement* element, int idPrzodka, const QString& numer, const QString& prefiks)
{
    if (element) {
        numerujPrzodkow(*element, idPrzodka, numer.isEmpty() ? QStringLiteral("1") : numer, prefiks);
        return;
    }
    Korzen.Osoba.Numer = QStringLiteral("1");
    numerujPrzodkow(Korzen, Korzen.Id, Korzen.Osoba.Numer, QString());

    // The ancestors of the root's partners, behind "1*", the letter of the
    // partner's union entry and ":". A root shown without its unions (two-sided
    // view without partners) letters the partners by the person's own unions.
    const auto partner = [this](int j, int idPartnera) {
        if (idPartnera != -1)
            numerujPrzodkow(Korzen, idPartnera, QStringLiteral("1"),
                            QStringLiteral("1*") + entryLetter(j) + QLatin1Char(':'));
    };
    if (!Korzen.Zwiazki.empty()) {
        for (int j = 0; j < static_cast<int>(Korzen.Zwiazki.size()); ++j)
            partner(j, Korzen.Zwiazki[static_cast<size_t>(j)].IdPartnera);
        return;
    }
    const TDaneOsoby* osoba = Baza ? Baza->FindOsoba(Korzen.Id) : nullptr;
    if (!osoba)
        return;
    int j = 0;
    for (int idZwiazku : osoba->Zwiazki) {
        const TRodzina* z = Baza->FindZwiazek(idZwiazku);
        if (!z)
            continue;
        const int id = z->Maz == osoba->Id ? z->Zona : (z->Zona == osoba->Id ? z->Maz : -1);
        // The letter advances even when the union has no partner, but not for a union the database
        // cannot find.
        partner(j++, id);
    }
}

void TWidokChart::numerujPrzodkow(TElement& e, int idPrzodka, const QString& numer, const QString& prefiks)
{
    if (idPrzodka == -1)
        return;
    for (TElement& r : e.Rodzice) {
        // Rodzice can mix the parents of both persons of a couple; without this test one person's
        // parents would get the other's numbers.
        if (r.IdDziecka != idPrzodka)
            continue;
        const QString ojciec = doubledPlus(numer, 0);
        const QString matka = doubledPlus(numer, 1);
        // Person 5 gets a father 10 and a mother 11. The prefix is added just for display and
        // passed on separately, because doubledPlus can work on digits alone.
        r.Osoba.Numer = prefiks + ojciec;
        r.Para.Obiekt.Numer = prefiks + matka;
        // From 31 generations above the starting person the numbers no longer fit an int and these
        // fields hold -1, while the text keeps the full number.
        r.Para.NumerOjca = numberOrNone(ojciec);
        r.Para.NumerMatki = numberOrNone(matka);
        numerujPrzodkow(r, r.Para.IdPartnera, ojciec, prefiks);
        numerujPrzodkow(r, r.Para.IdDrugi, matka, prefiks);
    }
}

// ---- bitmap ----------------------------------------------------------------------------------

void TWidokChart::SetBitmapSize(int szerokosc, int wysokosc)
{
    SzerokoscBitmapy = std::max(szerokosc, 0);
    WysokoscBitmapy = std::max(wysokosc, 0);
    if (SzerokoscBitmapy == 0 || WysokoscBitmapy == 0)
        Bitmapa = QImage();
    else
        Bitmapa = QImage(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_ARGB32_Premultiplied);
}
