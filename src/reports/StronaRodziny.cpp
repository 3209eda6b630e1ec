/*
 * Draws one family on a single page: rows of person boxes for grandparents, parents, the couple
 * with their siblings, and the children, joined by lines. Settings, measurements and layout
 * results live together in one TParamDrawPDFWidokRodziny, which the drawing functions also change.
 * A pass with Pomiar set skips the drawing and records how tall the boxes and union texts come
 * out. UlozWiersze turns these records into row heights, page width and the centre line, so it has
 * to run after measuring and before the real pass. StronaRodzinyDoPdf does these last two steps
 * and writes a PDF or, by way of one, a JPEG.
 */
#include "reports/StronaRodziny.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/DrzewoDoPdf.h"
#include "chart/SceneOutputs.h"
#include "chart/TrybWyjscia.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/RecordHelpers.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "platform/Folders.h"
#include "platform/PdfLib.h"

#include <QFileInfo>
#include <QRect>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

constexpr double MmNaPunkty = 2.834645669291339;

int toInt(double v)
{
    return static_cast<int>(v);
}

enum Rodzaj { Dziadek = 1, Rodzic = 2, Malzonek = 3, Dziecko = 4, Rodzenstwo = 5 };

// The kind's slot of the measured maxima: children, couple and siblings,
// grandparents, parents.
int slot(int rodzaj)
{
    switch (rodzaj) {
    case Dziecko:
        return 0;
    case Dziadek:
        return 2;
    case Rodzic:
        return 3;
    default:
        return 1;
    }
}

// Takes the person object attached to the union and looks the id up in the database only when
// there is none. The result may be null, which rysujOsobe draws as a nameless box.
TDaneOsoby* osobaZwiazku(const KVBaza& baza, const TRodzina* z, bool maz)
{
    if (!z)
        return nullptr;
    TDaneOsoby* o = maz ? z->MazOsoba : z->ZonaOsoba;
    if (!o)
        o = baza.FindOsoba(maz ? z->Maz : z->Zona);
    return o;
}

// OpcjaZdjec 0 gives no picture, 1 the person's photo or else an avatar, 2 the photo alone and 3
// the avatar alone. A photo whose file is gone counts as none. plec matters only when there is no
// person.
QString zdjecie(const KVBaza& baza, const TParamDrawPDFWidokRodziny& p, const TDaneOsoby* o, int plec)
{
    if (p.OpcjaZdjec == 0)
        return {};
    QString plik;
    if (o && p.OpcjaZdjec != 3 && o->IdZdjecieDomyslne != -1) {
        if (const TZdjecie* z = baza.FindZdjecie(o->IdZdjecieDomyslne)) {
            const QString f = z->GetFilePath(false);
            if (QFileInfo(f).isFile())
                plik = f;
        }
    }
    if (plik.isEmpty() && (p.OpcjaZdjec == 1 || p.OpcjaZdjec == 3))
        plik = GetAvatarPath(o ? o->Plec : plec);
    return plik;
}

// One person's box; its measured height is kept for its kind.
void rysujOsobe(ChartScene& s, const KVBaza& baza, TParamDrawPDFWidokRodziny& p, QRect r, int rodzaj, TDaneOsoby* o,
                int wyrownanie, bool kobieta)
{
    const int cienka = 0x2009;
    // An absent detail stays in the list as a thin or plain space, so the details after it keep
    // their place.
    const QString pusta = p.PusteLinie ? QString(QChar(cienka)) : QStringLiteral(" ");
    QStringList szczegoly;
    QString imie;
    if (o) {
        imie = GetOsobaImieNazwisko(*o);
        const QString rodowe = p.Rodowe ? GetRodoweZdText(*o, QString()) : QString();
        szczegoly << (rodowe.isEmpty() ? pusta : rodowe);
        const QString ur = o->GetUrodzenieText(0, 0, true, true, QStringLiteral("*"), QStringLiteral(" "));
        szczegoly << (ur.isEmpty() ? pusta : ur);
        const bool zgon = p.MiejsceZgonu == 0 || p.MiejsceZgonu == 1;
        const QString zg =
            o->GetZgonText(0, zgon, !zgon || p.MiejsceZgonu == 1, true, QStringLiteral("+"), QStringLiteral(" "));
        szczegoly << (zg.isEmpty() ? pusta : zg);
        if (p.PokazID)
            szczegoly << GetOsobaIdText(*o, true);
    } else {
        imie = QStringLiteral("N.N.");
        for (int i = 0; i < 4; ++i)
            szczegoly << QString(QChar(cienka));
    }
    // Alignment 2 is right, 0 left and 1 centred. A partner's text leans toward the edge shared
    // with the other partner, so that side gets WciecieOdPartnera and the far side
    // WciecieZewnetrzne. Centred boxes use the outer indent on both sides.
    const int lewyMargines = wyrownanie == 2   ? p.WciecieZewnetrzne
                             : wyrownanie == 0 ? p.WciecieOdPartnera
                                               : p.WciecieZewnetrzne;
    const int prawyMargines = wyrownanie == 2 ? p.WciecieOdPartnera : p.WciecieZewnetrzne;
    const QRect tekst(r.left() + lewyMargines, r.top(), r.width() - lewyMargines - prawyMargines, r.height());
    const int gora = r.top() + p.WysokoscZdjecia + p.OdstepZdjecia;
    if (!p.Pomiar && p.RamkaDanych && (rodzaj == Dziecko || rodzaj == Rodzenstwo))
        RysujRamke(s, r.left(), r.top() + p.WysokoscZdjecia + 12, r.right(), r.bottom(), 1, p.RamkaDanychObwodka,
                   p.RamkaDanychTlo, 0, nullptr, false, 0, -1, 1, true);
    if (!p.Pomiar && p.WysokoscZdjecia > 0) {
        const QString plik = zdjecie(baza, p, o, kobieta ? 0 : 1);
        if (!plik.isEmpty()) {
            int x = tekst.left() + (tekst.width() - p.SzerokoscZdjecia) / 2;
            if (wyrownanie == 0)
                x = tekst.left();
            else if (wyrownanie == 2)
                x = tekst.right() - p.SzerokoscZdjecia;
            RysujObraz(s, plik, x, r.top(), x + p.SzerokoscZdjecia, r.top() + p.WysokoscZdjecia, 1.0, 1, 1, p.StylRamki,
                       p.TloZdjecia, p.KolorObwodki, p.KolorTlaZdjecia, false, true);
        }
    }
    // Text calls run in both passes: the last argument turns drawing off while measuring, and the
    // returned height is what the layout needs.
    const double hImie = RysujTekst(s, tekst.left(), gora, 1.0, wyrownanie, 0, 1, p.KolorTekstu, p.RozmiarTekstu + 1,
                                    imie, p.Czcionka, true, tekst.width(), 0, false, !p.Pomiar);
    QString reszta = szczegoly.join(QStringLiteral("\r\n"));
    if (o && ((rodzaj == Dziecko && p.DzieciZwiazki) || (rodzaj == Rodzenstwo && p.RodzenstwoZwiazki))) {
        for (int idZ : o->Zwiazki) {
            TRodzina* z = baza.FindZwiazek(idZ);
            if (!z)
                continue;
            // Asks for the other side: when o is the husband, z->Maz equals o->Id and the
            // resulting false selects the wife.
            TDaneOsoby* partner = osobaZwiazku(baza, z, z->Maz != o->Id);
            reszta += QStringLiteral("\r\n") + QChar(0x25AA) + GetTekst(995) +
                      (partner ? QStringLiteral(" z ") + GetOsobaNazwaPelna(*partner) : QStringLiteral(" z [?]"));
            if (z->GetDzieckoCount() > 0)
                reszta += QStringLiteral("\r\nDzieci: ") + z->GetDzieciText();
        }
    }
    const double hReszta = RysujTekst(s, tekst.left(), toInt(gora + hImie), 1.0, wyrownanie, 0, 0, p.KolorTekstu,
                                      p.RozmiarTekstu, reszta, p.Czcionka, true, tekst.width(), 0, false, !p.Pomiar);
    int wysokosc = p.WysokoscZdjecia + p.OdstepZdjecia + toInt(hImie + hReszta);
    wysokosc += (rodzaj == Dziecko || rodzaj == Rodzenstwo) ? 5 : p.ObszarZwiazku + 20;
    // Recorded only above the default height, so 0 in Zmierzone means the default was enough. With
    // a default of 180, boxes of 170, 210 and 195 leave 210. The maximum only grows until
    // ResetStan clears it.
    int& max = p.Zmierzone[static_cast<size_t>(slot(rodzaj))];
    if (wysokosc > p.WysokoscDomyslna && wysokosc > max)
        max = wysokosc;
}

void lacznik(ChartScene& s, const TParamDrawPDFWidokRodziny& p, double x1, double y1, double x2, double y2, int typ)
{
    if (p.Pomiar)
        return;
    RysujLacznik(s, false, true, nullptr, x1, y1, x2, y2, p.KolorLinii, p.GruboscLinii, typ, false, false);
}

// The couple's line, zigzag, sign and union text under two boxes side by side.
void rysujPare(ChartScene& s, TParamDrawPDFWidokRodziny& p, QRect lewa, QRect prawa, TRodzina* z)
{
    const int y = lewa.bottom() - p.ObszarZwiazkuBiezacy;
    // QRect::right() is left + width - 1, so a box at 100 that is 220 wide ends at 319 and its
    // partner starts at 320.
    const int srodek = lewa.right();
    if (!p.Pomiar) {
        RysujLinie(s, nullptr, lewa.left() + 10, y, prawa.right() - 10, y, p.RamkaDanychObwodka, 1, 11, false, false,
                   false);
        // The zigzag on the partners' common edge, from the top of their texts to 25 above the line.
        const double od = lewa.top() + p.WysokoscZdjecia + p.OdstepZdjecia;
        // The 32 pieces share the height: from 100 to a line at 285, less the 25, there are 160,
        // so 5 for each. A box too low for this gives zero or less and gets no zigzag.
        const double krok = (y - 25 - od) / 32;
        if (krok > 0) {
            for (int i = 0; i < 32; ++i) {
                const int strona = i % 2 == 0 ? -2 : 2;
                RysujLinie(s, nullptr, srodek + strona, toInt(od + i * krok), srodek - strona,
                           toInt(od + (i + 1) * krok), p.RamkaDanychObwodka, 1, 11, false, false, false);
            }
        }
    }
    // An unknown couple keeps its line and zigzag but gets no text, and so does a restricted union
    // when ZastrzezoneTylkoImie is on.
    if (!z || (z->IsDaneZastrzezone() && p.ZastrzezoneTylkoImie))
        return;
    const bool koniec = z->END != 0;
    if (!p.Pomiar && z->TYPE_F == 1) {
        RysujTekst(s, srodek, y, 1.0, 1, 1, 0, p.KolorTekstu, p.RozmiarTekstu, QString(QChar(0x221E)), p.Czcionka);
        if (koniec)
            RysujTekst(s, srodek, y, 1.0, 1, 1, 0, p.KolorTekstu, p.RozmiarTekstu, QString(QChar(0x2014)), p.Czcionka);
    }
    QStringList linie;
    for (int sekcja : {1, 2, 3}) {
        if (sekcja == 3 && !koniec)
            break;
        const QString l = z->GetSectionHtml(sekcja, 1, 0, true, true, nullptr, nullptr, false);
        if (!IsBlankText(l))
            linie << l;
    }
    const double h = RysujTekst(s, lewa.left(), y + 5, 1.0, 1, 0, 0, p.KolorTekstu, p.RozmiarTekstu - 1,
                                linie.join(QStringLiteral("\r\n")), p.Czcionka, true, prawa.right() - lewa.left(), 0,
                                false, !p.Pomiar);
    // The text starts 5 below the line, and the 10 leaves about as much beneath it: 58.7 gives 68.
    // The value is only raised, because all couples share one strip height.
    if (p.Pomiar)
        p.ObszarZwiazkuBiezacy = std::max(p.ObszarZwiazkuBiezacy, toInt(h) + 10);
}

} // namespace

TParamDrawPDFWidokRodziny::TParamDrawPDFWidokRodziny()
{
    UpdateSizes();
    ResetStan();
}

// Powiekszenie is a percentage added to 100: 0 gives 220, 200 and 300, and 50 gives 330, 300 and
// 450. The results are stored, so call this again after changing it.
void TParamDrawPDFWidokRodziny::UpdateSizes()
{
    const double f = (100 + Powiekszenie) * 0.01;
    SzerokoscRamki = toInt(220 * f);
    SzerokoscRodzenstwa = toInt(200 * f);
    SzerokoscDzieckaMax = toInt(300 * f);
}

// Needed before measuring another family, because the measured maxima and the union area never
// shrink by themselves.
void TParamDrawPDFWidokRodziny::ResetStan()
{
    Zmierzone = {};
    ObszarZwiazkuBiezacy = ObszarZwiazku;
}

// Dziadkowie 1 hides the row in any case and 2 only when none of the couples is known; any other
// value keeps it.
bool TParamDrawPDFWidokRodziny::DziadkowieUkryci() const
{
    if (Dziadkowie == 1)
        return true;
    if (Dziadkowie == 2)
        return std::all_of(RodzinyDziadkow.begin(), RodzinyDziadkow.end(), [](TRodzina* r) { return !r; });
    return false;
}

// The numbering differs from Dziadkowie: here 1 hides only unknown parents, and one known pair is
// enough to keep the row.
bool TParamDrawPDFWidokRodziny::RodziceUkryci() const
{
    return Rodzice == 1 && !RodziceMeza && !RodziceZony;
}

int TParamDrawPDFWidokRodziny::SzerokoscDziecka() const
{
    const int n = Zwiazek ? Zwiazek->GetDzieckoCount() : 0;
    if (n == 0)
        return SzerokoscRodzenstwa;
    // Children share the width of eight boxes, within limits. With boxes of 220 that is 1760: 3
    // children get 300 instead of 586, 7 get 251, and 10 get 200 instead of 176.
    return std::clamp((8 * SzerokoscRamki) / n, SzerokoscRodzenstwa, SzerokoscDzieckaMax);
}

int TParamDrawPDFWidokRodziny::SzerokoscDzieci() const
{
    const int n = Zwiazek ? Zwiazek->GetDzieckoCount() : 0;
    return n == 0 ? 0 : n * SzerokoscDziecka() + (n - 1) * OdstepRamek;
}

int TParamDrawPDFWidokRodziny::TytulDol() const
{
    const int s = toInt(MmNaPunkty * TytulPrzed);
    if (Tytul.isEmpty())
        return s;
    // TytulRozmiar is in millimetres too: 10 before, 6 of title and 5 after give about 28 + 17 +
    // 14, cut to 59 points.
    return toInt(MmNaPunkty * TytulPo + s + MmNaPunkty * TytulRozmiar);
}

int TParamDrawPDFWidokRodziny::WysokoscStrony() const
{
    const auto& h = WysokosciWierszy;
    // All three gaps count even when a row is hidden at height 0. The Gora functions keep them as
    // well, so the sum and the positions agree.
    return TytulDol() + MarginesDolny + h[3] + h[1] + h[2] + h[0] + 3 * OdstepWierszy;
}

// The row tops are chained, each from the row above it. Normally the chain starts here below the
// title; with PrzodkowieNaDole it starts at the children instead. The starting row must not ask
// another row for its top, or the calls would never end.
int TParamDrawPDFWidokRodziny::GoraDziadkow() const
{
    if (PrzodkowieNaDole)
        return WysokoscStrony() - MarginesDolny - WysokosciWierszy[2];
    return TytulDol();
}

int TParamDrawPDFWidokRodziny::GoraRodzicow() const
{
    if (PrzodkowieNaDole)
        return GoraPary() + WysokosciWierszy[1] + OdstepWierszy;
    return GoraDziadkow() + WysokosciWierszy[2] + OdstepWierszy;
}

int TParamDrawPDFWidokRodziny::GoraPary() const
{
    if (PrzodkowieNaDole)
        return GoraDzieci() + WysokosciWierszy[0] + OdstepWierszy;
    return GoraRodzicow() + WysokosciWierszy[3] + OdstepWierszy;
}

int TParamDrawPDFWidokRodziny::GoraDzieci() const
{
    if (PrzodkowieNaDole)
        return TytulDol();
    return GoraPary() + WysokosciWierszy[1] + OdstepWierszy;
}

void TParamDrawPDFWidokRodziny::UlozWiersze()
{
    WysokoscDomyslna = ObszarZwiazkuBiezacy + 120;
    WysokosciWierszy.fill(WysokoscDomyslna);
    if (Zmierzone[0] > 0)
        WysokosciWierszy[0] = Zmierzone[0];
    if (Zmierzone[2] > 0)
        WysokosciWierszy[2] = Zmierzone[2];
    if (Zmierzone[3] > 0)
        WysokosciWierszy[3] = Zmierzone[3];
    // Done after the measured heights are taken over, so a hidden row stays at 0 whatever was
    // recorded for it.
    if (DziadkowieUkryci())
        WysokosciWierszy[2] = 0;
    if (RodziceUkryci())
        WysokosciWierszy[3] = 0;
    if (Zmierzone[1] > WysokoscDomyslna) {
        WysokosciWierszy[1] = Zmierzone[1];
        WysokosciWierszy[4] = Zmierzone[1];
    }
    const int b = SzerokoscRamki;
    const int g = OdstepRamek;
    // Distance from the centre line to the outer edge of one half. With b = 220 and g = 20 it is
    // 920 with grandparents, 690 with parents only and 230 with just the couple. It has to match
    // the box positions in RysujStroneRodziny.
    const auto czesc = [&](TRodzina* dziadkowie, TRodzina* rodzice) {
        if (Dziadkowie == 0 || (Dziadkowie == 2 && dziadkowie))
            return (8 * b + 4 * g) / 2;
        if (Rodzice == 0 || (Rodzice == 1 && rodzice))
            return 3 * b + g + g / 2;
        return b + g / 2;
    };
    int L = czesc(RodzinyDziadkow[0], RodziceMeza);
    int R = czesc(RodzinyDziadkow[3], RodziceZony);
    if (WidokCentralny)
        L = R = std::max(L, R);
    // Width the siblings need on one side. k includes the person, so k - 1 boxes stand there, the
    // first centred on the parents' common edge. With b 220, g 20, siblings 200 wide and k = 4 it
    // is 370 + 600 + 40 = 1010, which is 90 beyond 920.
    const auto potrzeba = [&](bool pokaz, TRodzina* rodzice) {
        int n = 2 * b + g + g / 2 - SzerokoscRodzenstwa / 2;
        const int k = rodzice ? rodzice->GetDzieckoCount() : 0;
        if (pokaz && k > 1)
            n += (k - 1) * SzerokoscRodzenstwa + (k - 2) * g;
        return n;
    };
    int extraL = std::max(0, potrzeba(RodzenstwoMeza, RodziceMeza) - L);
    int extraR = std::max(0, potrzeba(RodzenstwoZony, RodziceZony) - R);
    if (WidokCentralny)
        extraL = extraR = std::max(extraL, extraR);
    SzerokoscStrony = L + R + extraL + extraR;
    // Children wider than the rest push both sides out alike: a row of 1877 over 460 adds 1417,
    // and SrodekX moves by half of it, 708.
    const int extraDzieci = std::max(0, SzerokoscDzieci() - SzerokoscStrony);
    SzerokoscStrony += extraDzieci;
    SzerokoscStrony += 2 * MarginesBoczny;
    SrodekX = MarginesBoczny + extraL + L + extraDzieci / 2;
}

void RysujStroneRodziny(ChartScene& s, const KVBaza& baza, TParamDrawPDFWidokRodziny& p)
{
    const int W = p.SzerokoscStrony;
    const int H = p.WysokoscStrony();
    if (!p.Pomiar) {
        QString tlo = p.PlikTla;
        if (p.RodzajTla == 1 && !tlo.isEmpty() && !QFileInfo(tlo).isFile())
            tlo = ProgramFolder() + QStringLiteral("backgrounds/") + tlo;
        if (p.RodzajTla == 1 && QFileInfo(tlo).isFile())
            RysujObraz(s, tlo, 0, 0, W, H, 1.0, -1, -1, 0, false, -1, -1, false, true);
        else
            RysujRamke(s, 0, 0, W, H, 0, -1, p.KolorTlaDo, 0, nullptr, true, 0, p.KolorTlaOd, p.TypGradientu, false);
    }
    const int b = p.SzerokoscRamki;
    const int g = p.OdstepRamek;
    const int off = p.PrzesuniecieLacznika;
    // The parents' common edge stands in the middle of the gap between that side's two grandparent
    // couples: with b 220 and g 20, 20 + 440 + 10 = 470 from the centre.
    const int mazX = p.SrodekX - g - 2 * b - g / 2;
    const int zonaX = p.SrodekX + g + 2 * b + g / 2;
    const bool naDole = p.PrzodkowieNaDole;
    // Connectors leave a box on the side of the row they lead to.
    const auto kraniec = [naDole](QRect r, bool doGory) { return (doGory != naDole) ? r.top() : r.bottom(); };

    // Grandparents and parents.
    const int gd = p.GoraDziadkow();
    const int gr = p.GoraRodzicow();
    const int hd = p.WysokosciWierszy[2];
    const int hr = p.WysokosciWierszy[3];
    std::array<QRect, 9> dziadkowie{};
    int x = p.SrodekX - (4 * b + 2 * g);
    // Positions 1 to 8 form couples, (poz - 1) / 2 giving their index 0 to 3. Odd positions are
    // husbands with text aligned right, even ones wives with text aligned left, so both lean to
    // the shared edge.
    for (int poz = 1; poz <= 8; ++poz) {
        const QRect r(x, gd, b, hd);
        dziadkowie[static_cast<size_t>(poz)] = r;
        TRodzina* z = p.RodzinyDziadkow[static_cast<size_t>((poz - 1) / 2)];
        if (!p.DziadkowieUkryci() && (z || p.Dziadkowie == 0)) {
            rysujOsobe(s, baza, p, r, Dziadek, osobaZwiazku(baza, z, poz % 2 == 1), poz % 2 == 1 ? 2 : 0, poz % 2 == 0);
            if (poz % 2 == 0)
                rysujPare(s, p, dziadkowie[static_cast<size_t>(poz - 1)], r, z);
        }
        x += b;
        if (poz % 2 == 0)
            x += g;
        // The extra gap makes 2g between the halves: from a start of SrodekX - 4b - 2g, the right
        // half begins at SrodekX + g.
        if (poz == 4 || poz == 8)
            x += g;
        // Parents are drawn in mid loop because x now stands at the left edge of the next couple,
        // which makes x + b the edge its two boxes share.
        if (poz == 2 || poz == 6) {
            const bool maz = poz == 2;
            TRodzina* rodzice = maz ? p.RodziceMeza : p.RodziceZony;
            const int bok = maz ? mazX : zonaX;
            if (p.Rodzice == 0 || rodzice) {
                const QRect ojciec(bok - b, gr, b, hr);
                const QRect matka(bok, gr, b, hr);
                rysujOsobe(s, baza, p, ojciec, Rodzic, osobaZwiazku(baza, rodzice, true), 2, false);
                rysujOsobe(s, baza, p, matka, Rodzic, osobaZwiazku(baza, rodzice, false), 0, true);
                rysujPare(s, p, ojciec, matka, rodzice);
                // Each parent to the common edge of its own parents.
                if (hd > 0) {
                    // The father's parents stand at positions 1|2 (5|6), drawn
                    // already; the mother's at 3|4 (7|8), right of x.
                    const int pOjca = maz ? 1 : 5;
                    const int pMatki = maz ? 3 : 7;
                    const QRect wiersz(0, gd, 1, hd);
                    const auto widoczna = [&p](int para) {
                        return p.RodzinyDziadkow[static_cast<size_t>((para - 1) / 2)] || p.Dziadkowie == 0;
                    };
                    // The line starts 2 * off away from the parent's box and ends off away from
                    // the grandparents' row: with off 5 and a top of 300 it starts at 290. With
                    // the ancestors at the bottom the signs turn round.
                    if (widoczna(pOjca))
                        lacznik(s, p, ojciec.center().x(), kraniec(ojciec, true) + (naDole ? 2 * off : -2 * off),
                                dziadkowie[static_cast<size_t>(pOjca)].left() + b,
                                kraniec(wiersz, false) + (naDole ? -off : off), 22);
                    if (widoczna(pMatki))
                        lacznik(s, p, matka.center().x(), kraniec(matka, true) + (naDole ? 2 * off : -2 * off), x + b,
                                kraniec(wiersz, false) + (naDole ? -off : off), 22);
                }
            }
        }
    }

    // The couple and the siblings.
    const int gp = p.GoraPary();
    const int hp = p.WysokosciWierszy[1];
    const QRect maz(p.SrodekX - b, gp, b, hp);
    const QRect zona(p.SrodekX, gp, b, hp);
    // Draws one partner's siblings outward from the parents' edge, krok -1 to the left and 1 to
    // the right, and tells whether there were any. One missing from the database still takes a
    // place as a nameless box. Known parents keep their row visible, so hr isn't 0 here.
    const auto rodzenstwo = [&](bool strona, TRodzina* rodzice, TDaneOsoby* osoba, int start, int krok) {
        if (!rodzice || !osoba || !(strona ? p.RodzenstwoMeza : p.RodzenstwoZony))
            return false;
        bool jest = false;
        int sx = start - p.SzerokoscRodzenstwa / 2;
        for (int i = 0; i < rodzice->GetDzieckoCount(); ++i) {
            const TDziecko* d = rodzice->GetDzieckoItem(i);
            if (!d || d->IdOsoby == osoba->Id)
                continue;
            TDaneOsoby* o = baza.FindOsoba(d->IdOsoby);
            const QRect r(sx, gp, p.SzerokoscRodzenstwa, hp);
            rysujOsobe(s, baza, p, r, Rodzenstwo, o, 1, o && o->Plec == 0);
            lacznik(s, p, r.center().x(), kraniec(r, true) + (naDole ? off : -off), start,
                    kraniec(QRect(0, gr, 1, hr), false) + (naDole ? -off : off), 22);
            sx += krok * (p.SzerokoscRodzenstwa + g);
            jest = true;
        }
        return jest;
    };
    const bool rodzenstwoMeza = rodzenstwo(true, p.RodziceMeza, p.Maz, mazX, -1);
    const bool rodzenstwoZony = rodzenstwo(false, p.RodziceZony, p.Zona, zonaX, 1);
    rysujOsobe(s, baza, p, maz, Malzonek, p.Maz, 2, false);
    rysujOsobe(s, baza, p, zona, Malzonek, p.Zona, 0, true);
    rysujPare(s, p, maz, zona, p.Zwiazek);
    // The partner's connector is type 21 when siblings hang from the same edge and 22 otherwise,
    // so the siblings have to be drawn first.
    if (hr > 0) {
        if (p.Rodzice == 0 || p.RodziceMeza)
            lacznik(s, p, maz.center().x(), kraniec(maz, true) + (naDole ? off : -off), mazX,
                    kraniec(QRect(0, gr, 1, hr), false) + (naDole ? -off : off), rodzenstwoMeza ? 21 : 22);
        if (p.Rodzice == 0 || p.RodziceZony)
            lacznik(s, p, zona.center().x(), kraniec(zona, true) + (naDole ? off : -off), zonaX,
                    kraniec(QRect(0, gr, 1, hr), false) + (naDole ? -off : off), rodzenstwoZony ? 21 : 22);
    }

    // The children, centred under the couple.
    const int n = p.Zwiazek ? p.Zwiazek->GetDzieckoCount() : 0;
    const int cw = p.SzerokoscDziecka();
    const int rzad = p.SzerokoscDzieci();
    // Centred on SrodekX but kept inside the side margins. The max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    int cx =
        std::clamp(p.SrodekX - rzad / 2, p.MarginesBoczny, std::max(p.MarginesBoczny, W - p.MarginesBoczny - rzad));
    const int gc = p.GoraDzieci();
    const int hc = p.WysokosciWierszy[0];
    for (int i = 0; i < n; ++i) {
        const TDziecko* d = p.Zwiazek->GetDzieckoItem(i);
        TDaneOsoby* o = d ? baza.FindOsoba(d->IdOsoby) : nullptr;
        const QRect r(cx, gc, cw, hc);
        rysujOsobe(s, baza, p, r, Dziecko, o, 1, o && o->Plec == 0);
        lacznik(s, p, p.SrodekX, kraniec(maz, false) + (naDole ? -off : off), r.center().x(),
                kraniec(r, true) + (naDole ? off : -off), n == 1 ? 11 : 22);
        cx += cw + g;
    }

    // Footer and title need no measuring, since MarginesDolny and TytulDol already reserve their
    // space.
    if (p.Pomiar)
        return;
    // Footer and title.
    const int fy = toInt(H - p.MarginesDolny * 0.5);
    RysujLinie(s, nullptr, p.MarginesBoczny, fy, W - p.MarginesBoczny, fy, 0, 1, 11, false, false, false);
    const int fw = W - 2 * p.MarginesBoczny;
    RysujTekst(s, p.MarginesBoczny, fy + 5, 1.0, 0, 0, 0, 0, 12, QStringLiteral("Wydruk z programu Ormadel"),
               QStringLiteral("Tahoma"), true, fw, 20);
    RysujTekst(s, p.MarginesBoczny, fy + 5, 1.0, 2, 0, 0, 0, 12, GetStopkaRaportu(), QStringLiteral("Tahoma"), true, fw,
               20);
    if (!p.Tytul.isEmpty())
        RysujTekst(s, 0, toInt(MmNaPunkty * p.TytulPrzed), 1.0, 1, 0, 0, p.TytulKolor, MmNaPunkty * p.TytulRozmiar,
                   p.Tytul, p.TytulCzcionka, true, W, 0);
}

// Pomiar must be off here, or the page stays bare. No measuring pass is made, so rows outgrow the
// default height only if one has already run on p.
bool StronaRodzinyDoPdf(const QString& plik, const KVBaza& baza, TParamDrawPDFWidokRodziny& p, bool jpeg)
{
    p.UlozWiersze();
    const QSizeF strona(std::max(1, p.SzerokoscStrony), std::max(1, p.WysokoscStrony()));
    ChartOutput out;
    out.SetPdfMode();
    out.SkalaPDF = 1.0;
    out.LicznikRamek = 0;
    ChartScene scena;
    RysujStroneRodziny(scena, baza, p);
    if (!jpeg)
        return SaveScenePagesPdf({&scena}, strona, 1.0, plik, &out);
    // The JPEG is rendered from a PDF in a temporary folder. Qt removes the folder when tymczasowy
    // goes out of scope, so the rendering has to finish inside this function.
    QTemporaryDir tymczasowy;
    const QString pdf = tymczasowy.filePath(QStringLiteral("strona.pdf"));
    if (!tymczasowy.isValid() || !SaveScenePagesPdf({&scena}, strona, 1.0, pdf, &out))
        return false;
    return PdfLib::RenderPage(pdf, 1, PdfLib::Jpeg, 96, plik);
}
