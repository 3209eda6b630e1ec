/*
 * Keeps the state of a displayed chart view without widgets: scroll offset, zoom, selected node
 * and the mark of unsaved changes. The window passes in events and is told of results through the
 * optional na... hooks. Most movements set ScrollX and ScrollY in chart units, limit them in
 * OgraniczPrzesuniecie, which also moves the scroll bars, and end in OdswiezWidok, which redraws
 * the bitmap. Larger changes rebuild or lay out the chart first, then recompute the pages and
 * centre. Four flags stop the hooks from feeding back: BlokadaOdswiezania, BlokadaPaskow, Wiazanie
 * and ZaznaczanieProgramowe.
 */
#include "treewindow/NawigacjaWidoku.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/RysujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/UkladWidoku.h"
#include "chart/WidokOperacje.h"
#include "datafile/EditorLookups.h"
#include "datafile/FamilyLinks.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/ZestawParametrow.h"

namespace {

// The refresh log is a diagnostic aid; a long session keeps its latest lines.
constexpr int NajwiecejLiniiLogu = 500;
constexpr int TrybAllInOne = 5;

bool jestKorzeniem(const TElement& e)
{
    return e.Rola == TElement::RolaKorzen;
}

// The node image setter the branch operations report to.
ObrazyWezlow obrazyWezlow()
{
    // The branch operations call this setter for nodes whose state changes. Stan is what
    // PrzelaczWidocznosc, PokazUkryjOsoby's refresh and the menu later go by.
    ObrazyWezlow o;
    o.ustaw = [](StructureTreeNode* wezel, int obraz) {
        if (!wezel)
            return;
        // Nodes directly under the ancestors' root never carry a state image.
        if (wezel->Rodzic && !wezel->Rodzic->Rodzic && !wezel->Rodzic->Element &&
            wezel->Rodzic->Obraz == StructureTreeNode::ObrazPrzodkowie)
            return;
        wezel->Stan = obraz;
    };
    return o;
}

} // namespace

// Keeps the address of the list, not a copy, so later edits of the sets are seen here and the list
// must outlive this object.
NawigacjaWidoku::NawigacjaWidoku(const QList<ZestawParametrow*>& zestawy)
    : m_zestawy(&zestawy)
{
}

// ---- arithmetic ------------------------------------------------------------------------

int NawigacjaWidoku::PrzeliczSkale(int wartosc, bool doWykresu, int skala)
{
    // Converts between window pixels and chart units: with doWykresu it divides by the scale,
    // otherwise it multiplies. At scale 50, 100 pixels are 200 units and 200 units are 100 pixels.
    // The result is cut toward zero, so a round trip can lose one: at 150, 100 pixels give 66
    // units and these give 99 pixels. A scale of 0 or less counts as 1, which avoids a division by
    // zero.
    if (skala <= 0)
        skala = 1;
    const double s = skala / 100.0;
    return static_cast<int>(std::trunc(doWykresu ? wartosc / s : wartosc * s));
}

QSize NawigacjaWidoku::SiatkaStron(int szerokosc, int wysokosc)
{
    // A started page counts as a whole one: a width of 1200 is a little over two pages of 595 and
    // gives 3. A chart of size 0 gives 0 pages.
    const int poziomo = static_cast<int>(std::ceil(szerokosc / 595.0));
    const int pionowo = static_cast<int>(std::ceil(wysokosc / 842.0));
    return {poziomo, pionowo};
}

// Splits a movement into animation steps. It takes the largest count from 10 down to 3 that still
// moves at least 20 units a step on one axis: a dx of 130 gives 6 steps of about 21.7, because 7
// steps would be only 18.6. A shorter move such as 30 takes 3 steps of 10. A move of at most 1 on
// both axes returns the default Animacja.
NawigacjaWidoku::Animacja NawigacjaWidoku::KrokiCentrowania(int dx, int dy)
{
    Animacja a;
    if (std::abs(dx) <= 1 && std::abs(dy) <= 1)
        return a;
    int n = 3;
    for (int k = 10; k >= 3; --k) {
        if (std::abs(dx) / double(k) >= 20 || std::abs(dy) / double(k) >= 20) {
            n = k;
            break;
        }
    }
    a.kroki = n;
    a.dx = double(dx) / n;
    a.dy = double(dy) / n;
    return a;
}

// Small steps at the low end of the scale and large ones above it: without the slider's focus 24
// goes down to 22 but 25 to 15, and 14 goes up to 16 but 15 to 25. With the focus each step is one
// smaller. The result may leave the range, as 1 goes down to -1, so Kolko clamps it.
int NawigacjaWidoku::KrokKolka(int p, bool wDol, bool suwakMaFokus)
{
    if (wDol) {
        if (suwakMaFokus)
            return p < 24 ? p - 1 : p - 9;
        return p < 25 ? p - 2 : p - 10;
    }
    if (suwakMaFokus)
        return p < 15 ? p + 1 : p + 9;
    return p < 15 ? p + 2 : p + 10;
}

// Directions run row by row from 1 at the top left to 9 at the bottom right, and a step is a fifth
// of the window. In a window 800 wide, direction 6 gives (160, 0). Direction 5 and unknown values
// give no movement.
QPoint NawigacjaWidoku::KrokPada(int kierunek, int szerokosc, int wysokosc)
{
    const int sx = szerokosc / 5;
    const int sy = wysokosc / 5;
    switch (kierunek) {
    case 1:
        return {-sx, -sy};
    case 2:
        return {0, -sy};
    case 3:
        return {sx, -sy};
    case 4:
        return {-sx, 0};
    case 6:
        return {sx, 0};
    case 7:
        return {-sx, sy};
    case 8:
        return {0, sy};
    case 9:
        return {sx, sy};
    default:
        return {0, 0};
    }
}

QString NawigacjaWidoku::TekstPodpowiedzi(const TElement& e)
{
    const auto czesc = [](const ObiektGraficzny& o) {
        return QString(o.Tytul.trimmed() + QLatin1Char('\n') + o.Opis).trimmed();
    };
    // A couple element adds its second person, any other element adds only the unions that are
    // visible. The final trim removes the blank lines that an empty last part leaves.
    QString tekst = czesc(e.Osoba);
    if (e.IsZwiazek()) {
        tekst += QStringLiteral("\n\n") + czesc(e.Para.Obiekt);
    } else {
        for (const TElementZwiazek& z : e.Zwiazki) {
            if (z.Widoczny)
                tekst += QStringLiteral("\n\n") + czesc(z.Obiekt);
        }
    }
    return tekst.trimmed();
}

// ---- binding and display ---------------------------------------------------------------

void NawigacjaWidoku::UstawWidok(TWidokChart* widok)
{
    // While this is set, WybranoWezel does not centre and PrzelaczWidocznosc does nothing, so node
    // events raised by filling the tree cannot move or change the view.
    Wiazanie = true;
    m_widok = widok;
    if (!m_widok) {
        Wiazanie = false;
        return;
    }
    ResetujWymiaryRobocze();
    if (naStrukture)
        naStrukture(true);
    // The selection is dropped before the fill, because it would otherwise point to a node of the
    // previous tree. The fill also looks for the person in OsobaDoZaznaczenia, so that value has
    // to be set before this method is called.
    Zaznaczony = nullptr;
    Struktura.Wypelnij(*m_widok, OsobaDoZaznaczenia);
    if (naStrukture)
        naStrukture(false);
    Wiazanie = false;
    if (naPrzyciski)
        naPrzyciski();
    if (naOsoby)
        naOsoby();
}

void NawigacjaWidoku::Release()
{
    // The animation stops first, so no timer step works on a view that is being released.
    TimerAktywny = false;
    if (naTimer)
        naTimer(false);
    // An empty label clears the log and starts its numbering at 1 again.
    DopiszLog(QString());
    // The elements keep pointers into the structure tree: the tree goes with
    // the view, and the model shows nothing.
    if (naStrukture)
        naStrukture(true);
    Zaznaczony = nullptr;
    Struktura.Wyczysc();
    m_widok = nullptr;
    if (naStrukture)
        naStrukture(false);
}

void NawigacjaWidoku::ResetujWymiaryRobocze()
{
    if (!m_widok)
        return;
    TUstawiniaWidoku& u = m_widok->Widok.Ustawienia;
    // The working sizes are taken back from the stored originals; the originals themselves are not
    // changed here.
    u.WysNagRob = u.WysNag;
    u.WysWierszRob = u.WysWiersz;
    u.SetSzerokosc(u.SzerokoscOrg);
    u.SzerokoscPicture = u.SzerokoscOrgPicture;
    u.OdstepOsoby = u.OdstepOsobyOrg;
    u.OdstepPokolenia = u.OdstepPokoleniaOrg;
}

void NawigacjaWidoku::ustawSuwak(int pozycja)
{
    pozycja = std::clamp(pozycja, 1, 200);
    // Ends the mutual calls. ZmienSkale comes back here with the view's own Skala, directly or
    // through PrzywrocWymiary, and since PozycjaSuwaka is stored before ZmienSkale runs, an equal
    // position stops the chain.
    if (pozycja == PozycjaSuwaka)
        return;
    PozycjaSuwaka = pozycja;
    if (naSuwak)
        naSuwak();
    // The track bar's change event runs the zoom with its new position.
    ZmienSkale(pozycja, true);
}

void NawigacjaWidoku::PrzywrocWymiary()
{
    if (!m_widok)
        return;
    TUstawiniaWidoku& u = m_widok->Widok.Ustawienia;
    // Brings the slider into line with the view's scale before the sizes are restored. If the two
    // differ, this runs a complete ZmienSkale first.
    ustawSuwak(u.Skala);
    u.SetSzerokosc(static_cast<int>(std::trunc(u.SzerokoscOrg * 100 * 0.01)));
    u.SzerokoscPicture = static_cast<int>(std::trunc(u.SzerokoscOrgPicture * 100 * 0.01));
    u.OdstepPokolenia = u.OdstepPokoleniaOrg;
    u.OdstepOsoby = u.OdstepOsobyOrg;
    u.MarginesDrzewaX = u.MarginesDrzewaXOrg;
    u.MarginesDrzewaYTop = u.MarginesDrzewaYOrgTop;
    u.MarginesDrzewaYBot = u.MarginesDrzewaYOrgBot;
    // Set on every call, even if all the values already equalled the originals, so a caller that
    // wants the view unmarked must clear it afterwards.
    Zmieniony = true;
    UstawPaskiPrzewijania();
}

void NawigacjaWidoku::UstawStronyWydruku()
{
    if (!m_widok)
        return;
    TUstawiniaWidoku& u = m_widok->Widok.Ustawienia;
    // Based on the chart's current size, so a new layout has to be finished before this is called.
    const QSize strony = SiatkaStron(m_widok->SzerokoscWykresu, m_widok->WysokoscWykresu);
    u.StronaSzerokosc = 595;
    u.StronaWysokosc = 842;
    u.LiczbaStronPionowo = strony.height();
    u.LiczbaStronPoziomo = strony.width();
    m_widok->ComputeStatystyka();
    if (naPodsumowanie)
        naPodsumowanie();
    // The earlier value is put back at the end, because a caller may already hold the lock. During
    // the update the lock makes PaskiZmienione ignore changes that the bars report back.
    const bool blokada = BlokadaPaskow;
    BlokadaPaskow = true;
    UstawPaskiPrzewijania();
    BlokadaPaskow = blokada;
}

QString NawigacjaWidoku::TekstTytulu() const
{
    if (!m_widok)
        return {};
    TWidok& w = m_widok->Widok;
    QString t = ParametrWidokuTekst(w, 100) + QStringLiteral(" [ ") + ParametrWidokuTekst(w, 14) +
                QStringLiteral(" ]") + QLatin1Char(' ') + GetTekst(87) + QLatin1Char(' ') +
                QString::number(w.LiczbaOsobV);
    // The hidden persons are named only when there are some: with LiczbaOsob 50 and LiczbaOsobV 42
    // the text shows 42, then 8 and 50 in brackets.
    const int ukryte = w.LiczbaOsob - w.LiczbaOsobV;
    if (ukryte > 0)
        t += QStringLiteral("  (") + GetTekst(607) + QLatin1Char(' ') + QString::number(ukryte) + GetTekst(478) +
             QString::number(w.LiczbaOsob) + QLatin1Char(')');
    return t;
}

// Computes the bars' ranges and takes the chart's offset from the bar positions, the opposite
// direction to UstawPozycjePaskow. Bars count in pixels and the chart in units: at scale 50 a
// window 400 high shows 800 units, so a chart of 1000 has 200 left over and MaksY becomes 100. A
// chart that fits the window gives the range 0.
void NawigacjaWidoku::UstawPaskiPrzewijania()
{
    if (!m_widok)
        return;
    const TUstawiniaWidoku& u = m_widok->Widok.Ustawienia;
    const int x0 = PozycjaX;
    const int y0 = PozycjaY;
    PozycjaX = 0;
    PozycjaY = 0;
    const int widocznaY = PrzeliczSkale(u.WysokoscOkna, true, u.Skala);
    const int zakresY = std::max(m_widok->WysokoscWykresu - widocznaY, 0);
    MaksY = PrzeliczSkale(zakresY, false, u.Skala);
    DuzyKrokY = u.WysokoscOkna / 2;
    MalyKrokY = u.WysokoscOkna / 5;
    const int widocznaX = PrzeliczSkale(u.SzerokoscOkna, true, u.Skala);
    const int zakresX = std::max(m_widok->SzerokoscWykresu - widocznaX, 0);
    MaksX = PrzeliczSkale(zakresX, false, u.Skala);
    DuzyKrokX = u.SzerokoscOkna / 2;
    MalyKrokX = u.SzerokoscOkna / 5;
    // The former position is kept where the new range allows it, otherwise the end of the range is
    // taken.
    PozycjaX = x0 < MaksX ? x0 : MaksX;
    PozycjaY = y0 < MaksY ? y0 : MaksY;
    m_widok->ScrollX = PrzeliczSkale(PozycjaX, true, u.Skala);
    m_widok->ScrollY = PrzeliczSkale(PozycjaY, true, u.Skala);
    if (naPaski)
        naPaski();
}

// Takes chart units and moves only the bars, leaving ScrollX and ScrollY alone. The lock keeps the
// naPaski call from returning through PaskiZmienione as a user's scroll. On return BlokadaPaskow
// is false, whatever it was before.
void NawigacjaWidoku::UstawPozycjePaskow(int x, int y)
{
    if (!m_widok)
        return;
    BlokadaPaskow = true;
    const int skala = m_widok->Widok.Ustawienia.Skala;
    const int px = PrzeliczSkale(x, false, skala);
    const int py = PrzeliczSkale(y, false, skala);
    // A scroll bar never goes below its minimum of 0.
    PozycjaX = std::max(px < MaksX ? px : MaksX - 1, 0);
    PozycjaY = std::max(py > MaksY ? MaksY - 1 : py, 0);
    if (naPaski)
        naPaski();
    BlokadaPaskow = false;
}

void NawigacjaWidoku::OgraniczPrzesuniecie()
{
    if (!m_widok)
        return;
    const TUstawiniaWidoku& u = m_widok->Widok.Ustawienia;
    const int widocznaX = PrzeliczSkale(u.SzerokoscOkna, true, u.Skala);
    const int widocznaY = PrzeliczSkale(u.WysokoscOkna, true, u.Skala);
    // The upper limit is applied before the lower one. For a chart of 500 units in a window
    // showing 800 the upper limit is -300, and the checks against 0 below then bring the offset to
    // 0.
    if (m_widok->ScrollX > m_widok->SzerokoscWykresu - widocznaX)
        m_widok->ScrollX = m_widok->SzerokoscWykresu - widocznaX;
    if (m_widok->ScrollY > m_widok->WysokoscWykresu - widocznaY)
        m_widok->ScrollY = m_widok->WysokoscWykresu - widocznaY;
    if (m_widok->ScrollX < 0)
        m_widok->ScrollX = 0;
    if (m_widok->ScrollY < 0)
        m_widok->ScrollY = 0;
    UstawPozycjePaskow(m_widok->ScrollX, m_widok->ScrollY);
}

void NawigacjaWidoku::OdswiezWidok(const QString& etykieta, bool zmianaRozmiaru)
{
    if (!m_widok)
        return;
    TUstawiniaWidoku& u = m_widok->Widok.Ustawienia;
    // The new window size is taken over even while redrawing is blocked. Aktywacja relies on this:
    // it calls with the block set in order to get the sizes without a drawing.
    if (zmianaRozmiaru) {
        m_widok->SetBitmapSize(SzerokoscPola, WysokoscPola);
        u.SzerokoscOkna = m_widok->SzerokoscBitmapy;
        u.WysokoscOkna = m_widok->WysokoscBitmapy;
    }
    if (BlokadaOdswiezania)
        return;
    // The set may have been edited since the last rebuild: the drawing takes
    // its current values (the view's set id and styles stay as they are).
    odswiez(etykieta, znajdzZestaw(u.IDZestaw).zestaw);
}

// The common end of a redraw. A blocked call is not logged either, and a null set leaves the
// view's present one in use.
void NawigacjaWidoku::odswiez(const QString& etykieta, const ZestawParametrow* zestaw)
{
    if (!m_widok || BlokadaOdswiezania)
        return;
    DopiszLog(etykieta);
    if (zestaw)
        m_widok->Widok.Ustawienia.Zestaw = *zestaw;
    OdswiezBitmape(*m_widok);
    if (naOdswiezenie)
        naOdswiezenie();
}

// Falls back to set -1 when the id is unknown, and returns the id really used so that the view
// stores a matching pair. The pointer is null if set -1 does not exist either.
NawigacjaWidoku::ZestawWidoku NawigacjaWidoku::znajdzZestaw(int idZestawu) const
{
    if (const ZestawParametrow* z = FindZestawParametrow(*m_zestawy, idZestawu))
        return {z, idZestawu};
    return {FindZestawParametrow(*m_zestawy, -1), -1};
}

void NawigacjaWidoku::DopiszLog(const QString& etykieta)
{
    if (etykieta.isEmpty()) {
        Log.clear();
        LicznikLogu = 1;
        return;
    }
    // The latest entry stands first. The counter keeps running after old lines are dropped, so
    // entry 501 is numbered 501 while entry 1 leaves the list.
    Log.prepend(QString::number(LicznikLogu) + QLatin1Char(' ') + etykieta);
    ++LicznikLogu;
    if (Log.size() > NajwiecejLiniiLogu)
        Log.removeLast();
}

// Rebuilds the elements from the database and restores what the user had: hidden branches and, for
// an idOsoby other than -1, the selected person. The hidden branches have to be collected before
// BudujWidok makes new elements.
void NawigacjaWidoku::PrzebudujWidok(int idOsoby)
{
    if (!m_widok)
        return;
    TWidokChart& w = *m_widok;
    QString ukryte;
    w.CollectUkryte(nullptr, ukryte);
    if (!ukryte.isEmpty())
        ukryte += QLatin1Char(',');
    BudujWidok(Kontekst, w);
    // One look-up serves the whole rebuild: the set before the descriptions,
    // again for the boxes the hidden branches leave, and for the refresh.
    const ZestawWidoku zestaw = znajdzZestaw(w.Widok.Ustawienia.IDZestaw);
    w.ApplyZestaw(zestaw.id, zestaw.zestaw);
    w.BuildOpisy();
    w.Widok.Ukryte = ukryte;
    w.ApplyUkryte(nullptr, true);
    w.ApplyZestaw(zestaw.id, zestaw.zestaw);
    // Stored before UstawWidok, because the tree fill inside it reads this id and sets
    // WezelOsobyDoZaznaczenia, which is read further down.
    OsobaDoZaznaczenia = idOsoby;
    // Layout, scaling and centring below would each redraw; blocked, they leave it to the one
    // drawing at the end.
    BlokadaOdswiezania = true;
    UstawWidok(&w);
    UlozWidok(w);
    PrzywrocWymiary();
    UstawStronyWydruku();
    StructureTreeNode* wezel = Struktura.WezelOsobyDoZaznaczenia;
    // Covers both a rebuild without a wanted person and a person who is no longer in the tree; the
    // view then goes to its root.
    if (idOsoby == -1 || !wezel)
        CentrujNaZaznaczonym(nullptr);
    Zmieniony = true;
    BlokadaOdswiezania = false;
    odswiez(QStringLiteral("PrzebudujWidok"), zestaw.zestaw);
    if (idOsoby != -1 && wezel) {
        // Selected only after the block is lifted, since WybranoWezel may centre with an animation
        // that has to be drawn.
        Zaznaczony = wezel;
        if (naZaznaczWezel)
            naZaznaczWezel(wezel);
        WybranoWezel(wezel);
    }
}

void NawigacjaWidoku::Aktywacja()
{
    // Every activation lifts the block, but the steps below run only the first time.
    BlokadaOdswiezania = false;
    if (!m_widok || !PierwszaAktywacja)
        return;
    StartPrzesuwania = {-1, -1};
    BlokadaOdswiezania = true;
    // Redrawing is blocked here, so this only takes over the window's size, which the bar ranges
    // and the centring need.
    OdswiezWidok(QStringLiteral("Activate"), true);
    Zmieniony = false;
    UstawPaskiPrzewijania();
    CentrujNaZaznaczonym(nullptr);
    BlokadaOdswiezania = false;
    UstawStronyWydruku();
    // Cleared last: while it is true CentrujElement jumps straight to its target, so the first
    // centring is not animated.
    PierwszaAktywacja = false;
}

void NawigacjaWidoku::PaskiZmienione(int pozycjaX, int pozycjaY)
{
    // Changes made by this class itself arrive under the lock and are dropped; what passes is a
    // scroll by the user.
    if (BlokadaPaskow || !m_widok)
        return;
    PozycjaX = pozycjaX;
    PozycjaY = pozycjaY;
    const int skala = m_widok->Widok.Ustawienia.Skala;
    m_widok->ScrollX = PrzeliczSkale(pozycjaX, true, skala);
    m_widok->ScrollY = PrzeliczSkale(pozycjaY, true, skala);
    OdswiezWidok(QStringLiteral("PropScrollbarWysChange"), false);
}

// ---- centring -------------------------------------------------------------------------

bool NawigacjaWidoku::CentrujNaOsobieGrafu(int idOsoby)
{
    // CenterOnAllInOne is reached only in the graph mode. False means no redraw was made, either
    // for another mode or because the person could not be centred on.
    if (!m_widok || m_widok->Widok.Ustawienia.Tryb != TrybAllInOne || !CenterOnAllInOne(*m_widok, idOsoby))
        return false;
    OgraniczPrzesuniecie();
    OdswiezWidok(QStringLiteral("ListViewOsobyDblClick"), false);
    return true;
}

// Marks, centres and redraws as the flags ask. A null element stands for the root, and an element
// that is not drawn is ignored completely. The parameter odswiez hides the method of that name
// inside this body, so redrawing goes through OdswiezWidok.
void NawigacjaWidoku::CentrujElement(TElement* element, StructureTreeNode* wezel, bool zaznacz, bool odswiez,
                                     bool tylkoGdyCentrowanie)
{
    if (!m_widok)
        return;
    // CentrujPoKliknieciu counts only for calls that ask for it, as a mouse press does; the others
    // centre in any case.
    const bool centruj = tylkoGdyCentrowanie ? CentrujPoKliknieciu : true;
    if (!element)
        element = &m_widok->Korzen;
    // An all-in-one view draws no elements: centring on its root is
    // centring on the root person's node of the graph.
    if (m_widok->Widok.Ustawienia.Tryb == TrybAllInOne && element == &m_widok->Korzen) {
        if (centruj && CenterOnAllInOne(*m_widok))
            OgraniczPrzesuniecie();
        if (odswiez)
            OdswiezWidok(QStringLiteral("Centruj element"), false);
        return;
    }
    if (!element->Narysowany)
        return;
    if (zaznacz) {
        element->Zaznaczony = true;
        // Set before SelectElement, so the hit node is known when the selection is made. Without a
        // given node it is the element's own.
        element->WezelTrafiony = wezel ? wezel : element->Wezel;
        m_widok->SelectElement(nullptr, element, true);
    }
    if (centruj) {
        const int x0 = m_widok->ScrollX;
        const int y0 = m_widok->ScrollY;
        // Finds the target by really moving there. The distance is measured after the limits were
        // applied, so the animation never aims beyond the chart's edge; the old offset is restored
        // below and the timer covers the distance.
        CenterOnElement(*m_widok, *element);
        OgraniczPrzesuniecie();
        int dx = m_widok->ScrollX - x0;
        int dy = m_widok->ScrollY - y0;
        // With no distance left KrokiCentrowania returns its default, and the view stays at the
        // target already set.
        if (BezKroku) {
            dx = 0;
            dy = 0;
        }
        const Animacja a = KrokiCentrowania(dx, dy);
        if (!PierwszaAktywacja && a.kroki > 0) {
            KrokAnimacjiX = a.dx;
            KrokAnimacjiY = a.dy;
            LiczbaKrokow = a.kroki;
            NumerKroku = 0;
            m_widok->ScrollX = x0;
            m_widok->ScrollY = y0;
            OgraniczPrzesuniecie();
            TimerAktywny = true;
            if (naTimer)
                naTimer(true);
        }
    }
    // When an animation was started this draws its starting position, and Timer1Timer draws the
    // rest.
    if (odswiez)
        OdswiezWidok(QStringLiteral("Centruj element"), false);
}

void NawigacjaWidoku::Timer1Timer()
{
    if (!m_widok) {
        TimerAktywny = false;
        if (naTimer)
            naTimer(false);
        return;
    }
    if (NumerKroku < LiczbaKrokow) {
        // The fraction is dropped at each step, not carried over: 130 units in 6 steps starting
        // from 0 pass through 21, 42, 63, 84, 105 and 126.
        m_widok->ScrollX = static_cast<int>(std::trunc(m_widok->ScrollX + KrokAnimacjiX));
        m_widok->ScrollY = static_cast<int>(std::trunc(m_widok->ScrollY + KrokAnimacjiY));
        OgraniczPrzesuniecie();
        OdswiezWidok(QStringLiteral("Timer1Timer: ") + QString::number(NumerKroku), false);
        ++NumerKroku;
    }
    // Checked after the step, so the timer stops in the same tick that makes the last one.
    if (NumerKroku >= LiczbaKrokow) {
        TimerAktywny = false;
        if (naTimer)
            naTimer(false);
    }
}

// Centres on the given element, or on the root for null, not on the selected node. The selection
// changes only if there is none or if it is a node without an element.
void NawigacjaWidoku::CentrujNaZaznaczonym(TElement* element)
{
    if (!m_widok)
        return;
    StructureTreeNode* wybrany = Zaznaczony;
    if (!element)
        element = &m_widok->Korzen;
    if (element->Wezel && (!wybrany || !wybrany->Element)) {
        // Tells WybranoWezel that the selection comes from the code. Without it a tree that
        // reports the new selection back would start a second centring.
        ZaznaczanieProgramowe = true;
        Zaznaczony = element->Wezel;
        if (naZaznaczWezel)
            naZaznaczWezel(element->Wezel);
        ZaznaczanieProgramowe = false;
    }
    // Passes the node selected on entry, not the one just set; when it is null CentrujElement uses
    // the element's own node.
    CentrujElement(element, wybrany, true, true, false);
}

void NawigacjaWidoku::WybranoWezel(StructureTreeNode* wezel)
{
    if (!wezel || !wezel->Element)
        return;
    // Recorded for selections made by code as well; only the centring is kept for the user's own.
    Zaznaczony = wezel;
    if (!ZaznaczanieProgramowe && !Wiazanie)
        CentrujNaZaznaczonym(wezel->Element);
}

// ---- zoom, pad, keys and mouse ----------------------------------------------------------

void NawigacjaWidoku::ZapamietajKursor(int x, int y)
{
    // Remembers a zoom anchor, the pixel and the chart point beneath it, using the scale in force
    // now. At scale 50 with ScrollX 300, pixel 100 lies over chart point 500.
    if (!m_widok)
        return;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    x = std::clamp(x, 0, std::max(SzerokoscPola, 0));
    y = std::clamp(y, 0, std::max(WysokoscPola, 0));
    const int skala = m_widok->Widok.Ustawienia.Skala;
    KotwicaPiksele = {x, y};
    KotwicaJednostki = {PrzeliczSkale(x, true, skala), PrzeliczSkale(y, true, skala)};
    KotwicaWykresu = KotwicaJednostki + QPoint(m_widok->ScrollX, m_widok->ScrollY);
}

// Changes the zoom so that the anchored chart point stays under its pixel. For point 500 under
// pixel 100, going to scale 100 gives a ScrollX of 400.
void NawigacjaWidoku::ZmienSkale(int skala, bool zSuwaka)
{
    if (!m_widok)
        return;
    TUstawiniaWidoku& u = m_widok->Widok.Ustawienia;
    if (zSuwaka) {
        // KrokSuwaka becomes 2 when going down at 20 or below and 5 when going up at 15 or above;
        // in other cases it keeps its value.
        if (PozycjaSuwaka <= 20 && PozycjaSuwaka < u.Skala)
            KrokSuwaka = 2;
        if (PozycjaSuwaka >= 15 && PozycjaSuwaka > u.Skala)
            KrokSuwaka = 5;
    }
    // With the focus on the slider the pointer gives no useful anchor, so the middle of the window
    // is used. This has to come before SetSkala, since the anchor is computed with the old scale.
    if (SuwakMaFokus)
        ZapamietajKursor(SzerokoscPola / 2, WysokoscPola / 2);
    if (!SetSkala(*m_widok, skala)) {
        // The scale was not accepted, so the slider returns to the one the view still has.
        ustawSuwak(u.Skala);
        return;
    }
    BlokadaPaskow = true;
    // Recomputes the bar ranges for the new scale and changes the offset while doing so, which is
    // why the anchored offset is set only afterwards.
    PrzywrocWymiary();
    m_widok->ScrollX = KotwicaWykresu.x() - PrzeliczSkale(KotwicaPiksele.x(), true, u.Skala);
    m_widok->ScrollY = KotwicaWykresu.y() - PrzeliczSkale(KotwicaPiksele.y(), true, u.Skala);
    OgraniczPrzesuniecie();
    BlokadaPaskow = false;
    OdswiezWidok(QStringLiteral("Zmiana skali: ") + QString::number(skala), false);
}

bool NawigacjaWidoku::Kolko(int x, int y, bool wDol)
{
    if (!m_widok || x < 0 || y < 0 || x > SzerokoscPola || y > WysokoscPola)
        return false;
    // At the ends of the range nothing changes, yet the result is still true; false is returned
    // only without a view or outside the chart's area.
    const int nowa = std::clamp(KrokKolka(PozycjaSuwaka, wDol, SuwakMaFokus), 1, 200);
    if (nowa != PozycjaSuwaka)
        ustawSuwak(nowa);
    return true;
}

void NawigacjaWidoku::Przesun(int kierunek)
{
    if (!m_widok)
        return;
    const QPoint d = KrokPada(kierunek, m_widok->SzerokoscBitmapy, m_widok->WysokoscBitmapy);
    m_widok->ScrollX += d.x();
    m_widok->ScrollY += d.y();
    OgraniczPrzesuniecie();
    // Direction 5 gives a zero step and is the command to centre on the root, which redraws by
    // itself.
    if (kierunek == 5)
        CentrujNaZaznaczonym(nullptr);
    else
        OdswiezWidok(QStringLiteral("Przesun"), false);
}

TElement* NawigacjaWidoku::ElementW(int x, int y) const
{
    if (!m_widok)
        return nullptr;
    // The pixel is converted to chart units before the offset is added, because the offset is
    // already in units.
    const int skala = m_widok->Widok.Ustawienia.Skala;
    return FindElementAt(*m_widok, nullptr, m_widok->ScrollX + PrzeliczSkale(x, true, skala),
                         m_widok->ScrollY + PrzeliczSkale(y, true, skala));
}

void NawigacjaWidoku::MyszWcisnieta(int x, int y, bool prawy)
{
    if (!m_widok || prawy)
        return;
    // An x of -1 means that no drag is going on. It is reset on each left press, so a press on an
    // element cannot continue an earlier drag.
    StartPrzesuwania = {-1, -1};
    PoczatekPrzesuwania = {m_widok->ScrollX, m_widok->ScrollY};
    if (TElement* e = ElementW(x, y)) {
        ZaznaczanieProgramowe = true;
        m_widok->SelectElement(nullptr, e, true);
        // WezelTrafiony is the node of the part that was hit, for example a partner in a person's
        // box; without one the element's own node is selected.
        StructureTreeNode* wezel = e->WezelTrafiony ? e->WezelTrafiony : e->Wezel;
        if (e->Wezel) {
            Zaznaczony = wezel;
            if (naZaznaczWezel)
                naZaznaczWezel(wezel);
        }
        // Asks for neither a mark nor a redraw, since the selection is already made and the method
        // ends with its own redraw.
        CentrujElement(e, wezel, false, false, true);
        ZaznaczanieProgramowe = false;
    } else {
        m_przeciaganie = true;
        StartPrzesuwania = {x, y};
    }
    OdswiezWidok(QStringLiteral("PaintBoxMouseDown"), false);
}

void NawigacjaWidoku::MyszPrzesunieta(int x, int y, bool lewyWcisniety)
{
    MyszNadWykresem = true;
    if (!m_widok)
        return;
    // Done on every move, so a wheel zoom keeps the point under the pointer in place.
    ZapamietajKursor(x, y);
    if (lewyWcisniety && StartPrzesuwania.x() != -1) {
        const int skala = m_widok->Widok.Ustawienia.Skala;
        // Counted from the start of the drag and not from the previous move, so rounding does not
        // add up. At scale 50 a pointer 10 pixels left of the start adds 20 units.
        m_widok->ScrollX = PoczatekPrzesuwania.x() + PrzeliczSkale(StartPrzesuwania.x() - x, true, skala);
        m_widok->ScrollY = PoczatekPrzesuwania.y() + PrzeliczSkale(StartPrzesuwania.y() - y, true, skala);
        OgraniczPrzesuniecie();
        OdswiezWidok(QStringLiteral("PaintBoxMouseMove"), false);
    }
}

void NawigacjaWidoku::MyszZwolniona()
{
    m_przeciaganie = false;
}

// ---- structure tree, branches and generations ---------------------------------------------

void NawigacjaWidoku::PrzelaczWidocznosc(StructureTreeNode* wezel)
{
    if (!m_widok || !wezel || !wezel->Element || Wiazanie)
        return;
    TElement& e = *wezel->Element;
    // A change of what is shown is a change of the view the closing offers to keep.
    QString przed;
    // The hidden branches are listed before and after the operation, and only a difference marks
    // the view as changed.
    m_widok->CollectUkryte(nullptr, przed);
    const ObrazyWezlow obrazy = obrazyWezlow();
    // The state of this node decides between a plain switch and a question about the hidden branch
    // above.
    StructureTreeNode* nadrzedny = Struktura.WezelElementuNadrzednego(wezel);
    const auto galaz = [&](TElement& el, bool widoczny) {
        if (el.IsZwiazek())
            SetBranchVisible(*m_widok, &el, true, false, -1, true, false, widoczny, &obrazy);
        else
            SetBranchVisible(*m_widok, &el, true, true, -1, false, true, widoczny, &obrazy);
    };
    // A shown node can be switched at once, and so can a hidden one whose superior node is shown
    // or has the state -1.
    if (wezel->Stan == StructureTreeNode::StanWidoczny ||
        (nadrzedny && (nadrzedny->Stan == StructureTreeNode::StanWidoczny || nadrzedny->Stan == -1))) {
        const bool widoczny = wezel->Stan != StructureTreeNode::StanWidoczny;
        if (e.IsZwiazek()) {
            galaz(e, widoczny);
        } else if (wezel == e.Wezel) {
            galaz(e, widoczny);
        } else {
            // A partner's node under a person: only the union at the node's position is switched,
            // not the person's whole branch.
            SetBranchVisible(*m_widok, &e, false, true, wezel->Pozycja(), false, false, widoczny, &obrazy);
        }
    } else {
        StructureTreeNode* najwyzszy = nullptr;
        // Climbs through the unbroken run of hidden nodes and keeps the highest, passing over
        // nodes without an element. If B and C below a shown A are hidden and a node under C is
        // clicked, the question names B.
        for (StructureTreeNode* w = nadrzedny; w; w = w->Rodzic) {
            if (!w->Element)
                continue;
            if (w->Stan != StructureTreeNode::StanUkryty)
                break;
            najwyzszy = w;
        }
        if (najwyzszy) {
            const orma::Button odp = orma::askYesNoCancel(GetTekstFormat1(626, najwyzszy->Tekst), GetTekst(49));
            // Yes shows the branch of that highest node. Any other answer changes nothing, but the
            // layout below still runs.
            if (odp == orma::Button::Yes)
                galaz(*najwyzszy->Element, true);
        } else if (!nadrzedny) {
            galaz(e, true);
        }
    }
    QString po;
    m_widok->CollectUkryte(nullptr, po);
    if (po != przed)
        Zmieniony = true;
    if (naStanyWezlow)
        naStanyWezlow();
    ZmianaElementowWWidoku(&e);
}

void NawigacjaWidoku::ZmianaElementowWWidoku(TElement* element)
{
    if (!m_widok)
        return;
    UlozWidok(*m_widok);
    UstawStronyWydruku();
    if (element) {
        // Redrawn before centring, because CentrujElement ignores an element that the last drawing
        // did not place, and a branch just shown must be drawn first. For the root the order is
        // the other way round.
        OdswiezWidok(QStringLiteral("ZmianaElementowWWidoku"), false);
        CentrujNaZaznaczonym(element);
    } else {
        CentrujNaZaznaczonym(nullptr);
        OdswiezWidok(QStringLiteral("ZmianaElementowWWidoku"), false);
    }
}

bool NawigacjaWidoku::PokazUkryjOsoby(int tag)
{
    if (!m_widok || !Zaznaczony)
        return false;
    TElement* e = Zaznaczony->Element;
    // The listed tags work on the whole chart, so they also run from a node without an element;
    // some node must still be selected.
    if (!e && tag != 40 && tag != 41 && tag != 50 && tag != 61 && tag != 71)
        return false;
    TWidokChart& w = *m_widok;
    const ObrazyWezlow obrazy = obrazyWezlow();
    // An even tag shows and an odd one hides. Tags 50, 61 and 71 pass fixed values instead.
    const bool widoczny = tag % 2 == 0;
    bool zmiana = false;
    switch (tag) {
    case 0:
    case 1:
        // The person's own node, or any node of a couple, takes the whole branch; another node of
        // a person takes only its own union.
        if (Zaznaczony == e->Wezel || e->IsZwiazek()) {
            if (e->IsZwiazek())
                zmiana = SetBranchVisible(w, e, true, false, -1, true, false, widoczny, &obrazy);
            else
                zmiana = SetBranchVisible(w, e, true, true, -1, false, true, widoczny, &obrazy);
        } else {
            zmiana = SetBranchVisible(w, e, false, true, Zaznaczony->Pozycja(), false, false, widoczny, &obrazy);
        }
        break;
    case 10:
    case 11:
        zmiana = SetBranchVisible(w, e, false, false, -1, false, true, widoczny, &obrazy);
        break;
    case 20:
    case 21:
        zmiana = SetBranchVisible(w, e, false, true, -1, false, false, widoczny, &obrazy);
        break;
    case 30:
    case 31:
        zmiana = SetBranchVisible(w, e, false, false, -1, true, false, widoczny, &obrazy);
        break;
    case 40:
    case 41:
        zmiana = PokazWspolmalzonkow(w, nullptr, widoczny, &obrazy);
        break;
    case 50:
        zmiana = SetBranchVisible(w, nullptr, true, true, -1, true, true, true, &obrazy);
        break;
    case 61:
        zmiana = PokazWgPlci(w, nullptr, true, true, false, &obrazy);
        break;
    case 71:
        zmiana = PokazWgPlci(w, nullptr, true, false, true, &obrazy);
        break;
    default:
        return false;
    }
    if (zmiana)
        Zmieniony = true;
    if (naStanyWezlow)
        naStanyWezlow();
    // Runs for each known tag, even if nothing changed; a null element centres on the root.
    ZmianaElementowWWidoku(e);
    return zmiana;
}

// Works out which commands the selected node offers. Without a view or an element at the node it
// returns the default StanMenu.
NawigacjaWidoku::StanMenu NawigacjaWidoku::StanMenuStruktury() const
{
    StanMenu s;
    if (!m_widok || !Zaznaczony || !Zaznaczony->Element)
        return s;
    const StructureTreeNode* wezel = Zaznaczony;
    const TElement& e = *wezel->Element;
    const StructureTreeNode* potomkowie = Struktura.WezelPotomkow();
    const bool pokazany = jestKorzeniem(e) || e.Widoczny || wezel->Rodzic == potomkowie;
    bool rodzicPokazany = false;
    // The nearest node above that carries an element decides. Reaching the descendants' root
    // counts as shown; running out of nodes leaves it false, and showing and hiding are then both
    // off.
    for (const StructureTreeNode* w = wezel->Rodzic; w; w = w->Rodzic) {
        if (w == potomkowie) {
            rodzicPokazany = true;
            break;
        }
        if (w->Element) {
            rodzicPokazany = w->Stan == StructureTreeNode::StanWidoczny || w->Stan == -1;
            break;
        }
    }
    // The commands on partners, children and parents are offered only at the element's own node
    // and only while it is shown.
    const bool wlasny = wezel == e.Wezel && pokazany;
    s.pokazWybrana = rodzicPokazany && wezel->Stan == StructureTreeNode::StanUkryty;
    s.ukryjWybrana = rodzicPokazany && wezel->Stan == StructureTreeNode::StanWidoczny;
    s.edycja = true;
    s.centruj = wezel->Stan == StructureTreeNode::StanWidoczny || wezel->Stan == -1;
    const TDaneOsoby* osoba = Struktura.OsobaWezla(e, wezel);
    // The person who is already the root gets no command to make a tree for them.
    s.drzewoOsoby = osoba && osoba->Id != -1 && osoba->Id != m_widok->Widok.cIdOsoby;
    const bool osobowy = !e.IsZwiazek();
    const int v = e.CountZwiazki(false);
    const int a = e.CountZwiazki(true);
    // Both directions can be offered together: with 3 unions in all and 1 counted as visible,
    // showing and hiding are both possible. Children and parents below follow the same pattern.
    s.pokazWsp = osobowy && wlasny && a > 0 && v != a;
    s.ukryjWsp = osobowy && wlasny && a > 0 && v > 0;
    s.daneZwiazku = e.IsZwiazek() || v > 0;
    int m = 0;
    for (const TElement& d : e.Dzieci)
        m += d.Widoczny ? 1 : 0;
    const int c = e.Dzieci.size();
    s.pokazPotomkow = osobowy && wlasny && c > 0 && m != c;
    s.ukryjPotomkow = osobowy && wlasny && c > 0 && m > 0;
    int t = 0;
    int u = 0;
    for (const TElement& r : e.Rodzice) {
        // Parents count only when they belong to this element: for a couple those of either
        // partner, otherwise those of the person.
        const bool swoj =
            e.IsZwiazek() ? (r.IdDziecka == e.Para.IdPartnera || r.IdDziecka == e.Para.IdDrugi) : r.IdDziecka == e.Id;
        if (swoj) {
            ++u;
            t += r.Widoczny ? 1 : 0;
        }
    }
    const bool przodkowie = (e.IsZwiazek() || jestKorzeniem(e)) && wlasny && u > 0;
    s.pokazPrzodkow = przodkowie && t != u;
    s.ukryjPrzodkow = przodkowie && t > 0;
    for (const TElementZwiazek& z : e.Zwiazki) {
        const auto& p = m_widok->Widok.Ustawienia.PowtorzoneZwiazki;
        if (std::find(p.begin(), p.end(), z.IdZwiazku) != p.end())
            s.drugiZwiazek = true;
    }
    return s;
}

void NawigacjaWidoku::ZmienKorzen(int idOsoby)
{
    if (!m_widok || idOsoby == -1)
        return;
    TElement& k = m_widok->Korzen;
    // The root element and the view's cIdOsoby must name the same person, so both are set before
    // the rebuild.
    k.Id = idOsoby;
    k.Rola = TElement::RolaKorzen;
    k.Rodzaj = TElement::RodzajOsoba;
    k.Widoczny = true;
    m_widok->Widok.cIdOsoby = idOsoby;
    PrzebudujWidok(-1);
}

// jestRodzina tells two empty lists apart: false means no family was found, true that it exists
// but none of its spouses is in the database.
QList<QPair<int, QString>> NawigacjaWidoku::RodziceKorzenia(bool& jestRodzina) const
{
    QList<QPair<int, QString>> lista;
    jestRodzina = false;
    if (!m_widok || !m_widok->Baza)
        return lista;
    KVBaza& b = *m_widok->Baza;
    const TRodzina* r = b.FindRodzinaByDziecko(m_widok->Widok.cIdOsoby, true);
    if (!r)
        return lista;
    jestRodzina = true;
    for (int id : r->SpouseIds()) {
        if (TDaneOsoby* o = b.FindOsoba(id))
            lista.append({o->Id, o->GetDisplayName(OpisOsobyRaportu)});
    }
    return lista;
}

QList<QPair<int, QString>> NawigacjaWidoku::DzieciKorzenia(bool& jestZwiazek) const
{
    QList<QPair<int, QString>> lista;
    jestZwiazek = false;
    if (!m_widok || !m_widok->Baza)
        return lista;
    KVBaza& b = *m_widok->Baza;
    int pozycja = 0;
    // pozycja carries the search on from one union to the next. jestZwiazek becomes true even for
    // unions without children, and children missing from the database are skipped.
    while (const TRodzina* z = FindNextZwiazekOsoby(b, pozycja, m_widok->Widok.cIdOsoby)) {
        jestZwiazek = true;
        for (int i = 0; i < z->GetDzieckoCount(); ++i) {
            if (TDaneOsoby* o = b.FindOsoba(z->GetDzieckoItem(i)->IdOsoby))
                lista.append({o->Id, o->GetDisplayName(OpisOsobyRaportu)});
        }
    }
    return lista;
}

void NawigacjaWidoku::ZmienLiczbePokolen(int limit, bool przodkow)
{
    if (!m_widok)
        return;
    // The highest value, 10, is the one TekstLiczbyPokolen shows as ">9". The view is rebuilt even
    // if the limit stays the same.
    limit = std::clamp(limit, 1, 10);
    if (przodkow)
        m_widok->Widok.MaxPrzodkow = limit;
    else
        m_widok->Widok.MaxPotomkow = limit;
    PrzebudujWidok(-1);
}

QString NawigacjaWidoku::TekstLiczbyPokolen(int limit)
{
    return limit >= 10 ? QStringLiteral(">9") : QString::number(limit);
}

int NawigacjaWidoku::PokoleniaWWidoku(bool przodkow) const
{
    if (!m_widok)
        return 0;
    return przodkow ? m_widok->NajglebszePokolenieP : m_widok->NajglebszePokolenieD;
}

void NawigacjaWidoku::Wyroznij(int tag, bool wlaczone)
{
    if (!m_widok || tag < 1 || tag > 10)
        return;
    quint16& w = m_widok->Widok.Ustawienia.Wyroznienia;
    // Each tag has its own bit: tag 3 is the value 8, set here and cleared below without touching
    // the others. Tags 1 to 10 fit the 16 bits, and bit 0 is not used.
    if (wlaczone)
        w = static_cast<quint16>(w | (1u << tag));
    else
        w = static_cast<quint16>(w & ~(1u << tag));
    ZaznaczGrupy(*m_widok);
    if (naStanyWezlow)
        naStanyWezlow();
}

void NawigacjaWidoku::PrzejdzDoTegoSamegoZwiazku()
{
    if (!m_widok || !Zaznaczony || !Zaznaczony->Element)
        return;
    TElement& e = *Zaznaczony->Element;
    if (e.Zwiazki.empty())
        return;
    // Only the first union entry is followed, and only if the view lists it among the repeated
    // ones.
    const int idZwiazku = e.Zwiazki.front().IdZwiazku;
    const auto& p = m_widok->Widok.Ustawienia.PowtorzoneZwiazki;
    if (std::find(p.begin(), p.end(), idZwiazku) == p.end())
        return;
    TElement* drugi = ZnajdzTenSamZwiazek(*m_widok, nullptr, idZwiazku, e.Id);
    if (!drugi)
        return;
    // Keeps events raised by the selection from redrawing; the view is drawn once at the end, at
    // the target and without an animation.
    BlokadaOdswiezania = true;
    ZaznaczanieProgramowe = true;
    m_widok->SelectElement(nullptr, drugi, true);
    if (drugi->Wezel) {
        Zaznaczony = drugi->Wezel;
        if (naZaznaczWezel)
            naZaznaczWezel(drugi->Wezel);
    }
    ZaznaczanieProgramowe = false;
    CenterOnElement(*m_widok, *drugi);
    OgraniczPrzesuniecie();
    BlokadaOdswiezania = false;
    OdswiezWidok(QStringLiteral("Przejddotegosamegozwizku1Click"), false);
}

// ---- type, layout and parameter sets -------------------------------------------------------

void NawigacjaWidoku::ZmienWyrownanieWidoku(int tag)
{
    if (!m_widok)
        return;
    TWidok& w = m_widok->Widok;
    TUstawiniaWidoku& u = w.Ustawienia;
    // An orientation needs only a new layout, while the tags from 10 on change the kind of chart
    // and rebuild it. Tag 12 gives TypZob 1 with Tryb 3, tag 15 gives TypZob 2 with Tryb 2. An
    // unknown tag only refreshes the buttons.
    if (tag >= 1 && tag <= 6) {
        u.OrientacjaGrafuDrzewa = tag;
        UlozWidok(*m_widok);
        UstawStronyWydruku();
        CentrujNaZaznaczonym(nullptr);
        Zmieniony = true;
    } else if (tag >= 10 && tag <= 13) {
        w.TypZob = 1;
        u.Tryb = tag - 9;
        Ustawienia();
    } else if (tag == 14 || tag == 15) {
        // Set before the rebuild, because PrzywrocWymiary moves the slider to this scale.
        u.Skala = 100;
        w.TypZob = 2;
        u.Tryb = tag == 14 ? 1 : 2;
        Ustawienia();
    }
    if (naPrzyciski)
        naPrzyciski();
}

void NawigacjaWidoku::Ustawienia()
{
    if (!m_widok)
        return;
    if (naListeDrzew)
        naListeDrzew();
    PrzebudujWidok(-1);
    Zmieniony = true;
}

void NawigacjaWidoku::UstawZestaw(int idZestawu)
{
    if (!m_widok)
        return;
    const ZestawWidoku zestaw = znajdzZestaw(idZestawu);
    // Applied on both sides of BuildOpisy, as in PrzebudujWidok: before it for the descriptions
    // and after it for the boxes.
    m_widok->ApplyZestaw(zestaw.id, zestaw.zestaw);
    m_widok->BuildOpisy();
    m_widok->ApplyZestaw(zestaw.id, zestaw.zestaw);
    PrzeliczStrukture();
    odswiez(QStringLiteral("UstawZestaw"), zestaw.zestaw);
    Zmieniony = true;
    if (naOsoby)
        naOsoby();
    Struktura.OdswiezTekstyWezlow();
    if (naStanyWezlow)
        naStanyWezlow();
}

// UstawZestaw alone does not run UlozWidok. This adds the layout, the pages and the centring, so
// boxes whose size changed find their new places.
void NawigacjaWidoku::ZastosujZestaw(int idZestawu)
{
    if (!m_widok)
        return;
    UstawZestaw(idZestawu);
    UlozWidok(*m_widok);
    UstawStronyWydruku();
    CentrujNaZaznaczonym(nullptr);
}

void NawigacjaWidoku::PrzeliczStrukture()
{
    // Only charts with TypZob 2 are measured again here. The elements are measured before the size
    // of the whole chart is fixed.
    if (!m_widok || m_widok->Widok.TypZob != 2)
        return;
    ZmierzElementy(*m_widok);
    m_widok->UstalZakresLatLiniiZycia();
    UstalRozmiar(*m_widok);
}

// ---- saving and closing ------------------------------------------------------------

void NawigacjaWidoku::Zapisz()
{
    if (!m_widok || !m_widok->Baza)
        return;
    QString ukryte;
    // The hidden branches live in the elements, so the text stored with the view is brought up to
    // date just before saving.
    m_widok->CollectUkryte(nullptr, ukryte);
    if (!ukryte.isEmpty())
        ukryte += QLatin1Char(',');
    m_widok->Widok.Ukryte = ukryte;
    SaveWidok(*m_widok->Baza, m_widok->Widok.ID, m_widok->Widok);
    Zmieniony = false;
    if (naZapisano)
        naZapisano();
}

void NawigacjaWidoku::ZapiszNaKarcieDrzewa()
{
    if (!m_widok || !m_widok->Baza)
        return;
    QString ukryte;
    m_widok->CollectUkryte(nullptr, ukryte);
    if (!ukryte.isEmpty())
        ukryte += QLatin1Char(',');
    m_widok->Widok.Ukryte = ukryte;
    // The view itself takes this id, so later calls of Zapisz write to the same entry and
    // Zamykanie no longer sees a default view.
    m_widok->Widok.ID = TWidok::IdNiezapisany;
    SaveWidok(*m_widok->Baza, TWidok::IdNiezapisany, m_widok->Widok);
    Zmieniony = false;
    if (naZapisano)
        naZapisano();
}

void NawigacjaWidoku::ZapiszJakoDomyslne()
{
    if (!m_widok || !m_widok->Baza)
        return;
    const orma::Button odp = orma::askYesNoCancel(
        QCoreApplication::translate("TFormWidokDrzewa", "Czy chcesz zapisać bieżące ustawienia (układ, parametry "
                                                        "graficzne) jako ustawienia domyślne dla nowych drzew?"),
        GetTekst(49));
    if (odp != orma::Button::Yes)
        return;
    // The view keeps its own id; only the stored defaults change.
    TWidok kopia = m_widok->Widok;
    // Zmieniony stays as it was, because saving the defaults does not save this view.
    SaveWidok(*m_widok->Baza, TWidok::IdDomyslny, kopia);
}

void NawigacjaWidoku::RysujGraniceStron(bool wlaczone)
{
    if (!m_widok)
        return;
    m_widok->Widok.Ustawienia.RysujGraniceStron = wlaczone;
    // The page grid is computed before the redraw that follows.
    UstawStronyWydruku();
    OdswiezWidok(QStringLiteral("Rysujgranicestron1"), false);
    Zmieniony = true;
}

// Returns false when the window must stay open. No question is asked without a view, with
// przegladarka set, or when the view has no person.
bool NawigacjaWidoku::Zamykanie(bool przegladarka, bool pytajONowy)
{
    if (m_widok && !przegladarka && m_widok->Widok.cIdOsoby != -1) {
        if (pytajONowy && m_widok->Widok.ID == TWidok::IdDomyslny) {
            const orma::Button odp = orma::askYesNoCancel(GetTekst(1120), GetTekst(49));
            if (odp == orma::Button::Cancel)
                return false;
            // A default view is saved through the naZapiszNowy hook if there is one. After No the
            // code goes on, but the second question leaves out views that still have the default
            // id, so the window closes.
            if (odp == orma::Button::Yes) {
                if (naZapiszNowy)
                    naZapiszNowy();
                else
                    ZapiszNaKarcieDrzewa();
                return true;
            }
        }
        if (Zmieniony && m_widok->Widok.ID != TWidok::IdDomyslny) {
            const orma::Button odp = orma::askYesNoCancel(GetTekst(1240), GetTekst(49));
            if (odp == orma::Button::Cancel)
                return false;
            if (odp == orma::Button::Yes) {
                Zapisz();
                // Zapisz clears the mark only when it reached the saving; if it is still set,
                // nothing was written and the window stays open.
                if (Zmieniony)
                    return false;
            }
        }
    }
    return true;
}
