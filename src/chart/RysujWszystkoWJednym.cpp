// Drawing a laid-out All-In-One graph through the drawing primitives: the
// title strip, the page header and footer, the connectors on their family
// lines, the person boxes with labels and pictures, and the union boxes.

#include "chart/KVDrzewo.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/RysujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "foundation/FontInfo.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "platform/Folders.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Cuts toward zero, so 12.9 gives 12 and -12.9 gives -12. Coordinates turn negative once the chart
// is scrolled past them, and this is not the same as rounding down there.
int tr_(double v)
{
    return static_cast<int>(std::trunc(v));
}

// Pictures drawn plain on request only while this graph is drawn; every
// other chart keeps its picture frames.
class BezOzdob
{
public:
    // Remembers the flag before setting it, so the destructor puts back whatever the caller had,
    // whichever way the drawing ends. It holds a reference, so the scene must outlive it, and
    // copying is off because a second copy would restore the flag a second time.
    explicit BezOzdob(ChartScene& scene)
        : m_scene(scene),
          m_bylo(scene.ZdjeciaBezOzdob)
    {
        scene.ZdjeciaBezOzdob = true;
    }
    ~BezOzdob() { m_scene.ZdjeciaBezOzdob = m_bylo; }
    BezOzdob(const BezOzdob&) = delete;
    BezOzdob& operator=(const BezOzdob&) = delete;

private:
    ChartScene& m_scene;
    bool m_bylo;
};

// The same kind number picks the font and its colour here and, in the callers, the matching text
// and alignment, so the numbers must stay in step. Tahoma 12 is handed over as the fallback.
FontInfo czcionka(const KVDrzewoSettings& s, int kind)
{
    FontInfo f;
    ParseFontInfo(f, s.GetFontTekst(kind), s.GetFontColor(kind), QStringLiteral("Tahoma"), 12);
    return f;
}

// Gives the height the text takes, which the callers use to stack one text under another. With
// `draw` off it only measures, so a text whose place depends on its own height is measured first
// and drawn by a second call with the same width. Position and size are cut to whole points here,
// so callers may pass fractions.
double tekst(ChartScene& scene, const FontInfo& f, const QString& text, double x, double y, double w, double h,
             int hAlign, int vAlign, bool draw = true)
{
    return RysujTekst(scene, tr_(x), tr_(y), 1.0, hAlign, vAlign, f.GetStyle(), f.Color, f.Size, text, f.Name, true,
                      tr_(w), tr_(h), false, draw, true, false);
}

void tekstyPaska(ChartScene& scene, KVDrzewo& graf, int L0, int Ws, double S, double H, int ox, int oy);

// L0 already has the scroll origin taken off, while S and H stay in chart coordinates and lose it
// only where they are used. With S 600, a side margin of 85 and ox 100, L0 is -15, the right edge
// 415 and Ws 430, the same width as unscrolled.
void pasekTytulowy(ChartScene& scene, TWidokChart& w, int ox, int oy)
{
    KVDrzewo& graf = w.Graf;
    const KVDrzewoSettings& s = graf.Ustawienia;
    const PP_ATR_List& a = s.Atrybuty;
    const auto mm = [&](const char* key, double def) { return MmToPoints(a.GetDouble(QLatin1String(key), def, 10)); };
    const double mTB = mm("StartPagePageMarginTB", 30);
    const double mLR = mm("StartPagePageMarginLR", 30);
    const double S = s.GetStartPageWidth() * PointsPerInch;
    const int L0 = tr_(mLR - ox);
    const int Ws = tr_(S - mLR - ox) - L0;
    const double H = w.WysokoscWykresu;

    // The texts stack by the heights the text primitive gives, which HTML
    // and SVG take to be the font sizes: each form is laid out by its own.
    for (const SceneTargets forma : {SceneTargets(SceneTarget::Painted), SceneTargets(SceneTarget::Flat)}) {
        // Holds for one pass of the loop: what is added meanwhile belongs to that form alone. Both
        // passes start from the same top, as tekstyPaska keeps no position between calls.
        const ChartScene::TargetScope zakres(scene, forma);
        tekstyPaska(scene, graf, L0, Ws, S, H, ox, oy);
    }

    // Drawn once, outside the loop over the forms, because its ends come from the margins and the
    // chart height and not from any text height.
    if (a.GetBool(QStringLiteral("StartPageShowLineSeparation"), true)) {
        scene.PunktStartuLacznika = QPointF(S - ox, mTB - oy);
        RysujLinie(scene, nullptr, S - ox, mTB - oy, S - ox, H - mTB - oy, 0, tr_(MmToPoints(0.5)), 11, false, false,
                   false);
    }
}

// The title strip's texts and picture, in the strip from L0, Ws wide.
void tekstyPaska(ChartScene& scene, KVDrzewo& graf, int L0, int Ws, double S, double H, int ox, int oy)
{
    const KVDrzewoSettings& s = graf.Ustawienia;
    const PP_ATR_List& a = s.Atrybuty;
    const auto mm = [&](const char* key, double def) { return MmToPoints(a.GetDouble(QLatin1String(key), def, 10)); };
    const double mTB = mm("StartPagePageMarginTB", 30);
    const double mLR = mm("StartPagePageMarginLR", 30);
    const FontInfo f1 = czcionka(s, 1);
    // Y1 has the scroll origin taken off, for drawing; Yh below is the same stack in chart
    // coordinates and loses it later, with the picture's top. With a margin of 85, gaps of 57,
    // heights of 30 and 20 and oy 100, Y1 is 42 and Yh 249. Mixing the two would take oy off
    // twice.
    const int Y1 = tr_(mTB + mm("StartPageHeaderTop", 20) - oy);
    // The height of 100000 stands for no limit, so the returned height is that of the whole
    // wrapped text.
    const double h1 = tekst(scene, f1, s.GetTekst(1), L0, Y1, Ws, 100000, 1, 0);
    const FontInfo f2 = czcionka(s, 2);
    const double h2 =
        tekst(scene, f2, s.GetTekst(2), L0, tr_(Y1 + h1 + mm("StartPageHeader2Top", 20)), Ws, 100000, 1, 0);
    const double Yh = mTB + mm("StartPageHeaderTop", 20) + h1 + mm("StartPageHeader2Top", 20) + h2;

    // The texts at the strip's foot stand on the chart's bottom, so they
    // scroll with the rest of the page.
    const FontInfo f3 = czcionka(s, 3);
    const int wyrMetryki = a.GetInt(QStringLiteral("MetrykaWyrownanie"), 0);
    // Measured first because this text hangs from the bottom: with H 800, a margin of 85 and a
    // height of 40 it starts at 675 and ends at 715, just on the margin.
    const double hb = tekst(scene, f3, s.TekstMetryki, L0, 0, Ws, 100000, wyrMetryki, 0, false);
    double Yb = H - (mTB + hb);
    tekst(scene, f3, s.TekstMetryki, L0, Yb - oy, Ws, 100000, wyrMetryki, 0);
    const QString sentencja = s.GetTekst(4);
    // A blank text takes neither height nor gap, so the room for the picture then reaches down to
    // the text drawn above.
    if (!sentencja.trimmed().isEmpty()) {
        const FontInfo f4 = czcionka(s, 4);
        const int wyr = a.GetInt(QStringLiteral("SentencjaWyrownanie"), 1);
        const double hs = tekst(scene, f4, sentencja, L0, 0, Ws, 100000, wyr, 0, false);
        // Yb moves up past this text and its gap. From here on it is the lower limit for the
        // picture, so this must come before the picture's band is worked out.
        Yb -= hs + mm("StartPageSpaceSentencjaMetryka", 10);
        tekst(scene, f4, sentencja, L0, Yb - oy, Ws, 100000, wyr, 0);
    }

    const QString logo = a.GetText(QStringLiteral("StartPageLogo"), QString());
    if (!logo.isEmpty() && FileExistsEx(logo)) {
        const double odstep = mm("StartPageSpacePictureOpis", 20);
        double top = Yh + odstep - oy;
        double bottom = Yb - odstep - oy;
        // The picture gets what is left between the upper and the lower texts, less one gap at
        // each end. When the texts meet or overlap, bottom falls above top and there is no
        // picture, only the message.
        if (bottom >= top) {
            int left = L0;
            int right = tr_(S - mLR - ox);
            top = tr_(top);
            bottom = tr_(bottom);
            const double maks = mm("StartPagePictureH", 3000);
            if (bottom - top > maks)
                bottom = tr_(top + maks);
            int pw = 0, ph = 0, ratio = 0;
            if (PobierzRozmiarZdjecia(logo, pw, ph, ratio)) {
                // A picture is taken to need a quarter of its size in points, and a larger band is
                // shrunk around its middle: a height of 800 needs 200, so a band of 300 loses 50
                // at each end. A picture that needs more keeps the whole band, as does one whose
                // size can't be read.
                int d = tr_(bottom - top) - tr_(ph / 4.0);
                if (d > 0) {
                    top = tr_(top + d / 2.0);
                    bottom = tr_(bottom - d / 2.0);
                }
                d = (right - left) - tr_(pw / 4.0);
                if (d > 0) {
                    left = tr_(left + d / 2.0);
                    right = tr_(right - d / 2.0);
                }
            }
            RysujObraz(scene, logo, left, tr_(top), right, tr_(bottom), 1.0, 1, 1, 0, false, 0x808080, 0xFFFFFF, false,
                       true);
        } else if (!graf.ZgloszonoBrakMiejsca) {
            // Once per layout: the drawing runs at every repaint.
            graf.ZgloszonoBrakMiejsca = true;
            orma::showMessage(QCoreApplication::translate(
                "KVDrzewo", "Brak miejsca na wstawienie zdjęcia na stronie tytułowej. Prawdopodobnie podano "
                            "zbyt duży opis.\n\nZmniejsz opis lub zwiększ margines górny i/lub dolny "
                            "strony."));
        }
    }
}

// The header fills the top margin and the footer the bottom one, between the side margins. With a
// chart 842 high and a bottom margin of 36, the footer starts at 806 and is 36 high.
void naglowekStopka(ChartScene& scene, TWidokChart& w)
{
    const KVDrzewoSettings& s = w.Graf.Ustawienia;
    const double L = s.GetMarginLeft() * PointsPerInch;
    const double R = w.SzerokoscWykresu - s.GetMarginRight() * PointsPerInch;
    const double T = s.GetMarginTop() * PointsPerInch;
    const double B = w.WysokoscWykresu - s.GetMarginBottom() * PointsPerInch;
    tekst(scene, czcionka(s, 10), s.GetTekst(10), L, 0, R - L, T, s.GetAlign(10), 1);
    tekst(scene, czcionka(s, 11), s.GetTekst(11), L, B, R - L, w.WysokoscWykresu - B, s.GetAlign(11), 1);
}

// Works out the ends, the bend height and the track of one connector and stores them in the
// relation, in chart points without the scroll origin. When either node is not found the relation
// stays untouched, so its track keeps the old value.
void geometria(KVDrzewo& graf, KVDrzewoRelation& r)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    KVDrzewoItem* a = graf.ZnajdzWezel(r.from);
    KVDrzewoItem* e = graf.ZnajdzWezel(r.to);
    if (!a || !e)
        return;
    int place = 1, count = 1;
    r.direct = false;
    const double odstepPokolenia = s.Atrybuty.GetDouble(QStringLiteral("OdstepPokolenia"), 5, 10);
    if (e->IsRodzina()) {
        // Only a connector down to a union can be direct, and only when the gap between the boxes
        // is over twice the generation spacing: with the default 5 mm, more than 10 mm.
        const double l = PointsPerInch * (e->y0 - (a->y0 + a->height));
        r.direct = l > 2 * MmToPoints(odstepPokolenia);
        // Finds which of the person's unions this is, so that each can leave his box at its own
        // point; without a union the place stays 1 of 1. Mind the order: count comes before place
        // here, but place before count in PunktPolaczenia.
        graf.PozycjaZwiazku(a->person, e->union_ ? e->union_->ID : -1, count, place);
    }
    const KVDrzewoPoint p = a->PunktPolaczenia(s, true, place, count);
    const KVDrzewoPoint q = e->PunktPolaczenia(s, false, 1, 1);
    r.x1 = s.PunktPdfX(p);
    r.y1 = s.PunktPdfY(p);
    r.x2 = s.PunktPdfX(q);
    r.y2 = s.PunktPdfY(q);
    // The middle between the two tops, in tenths of an inch: tops at 2.0 and 3.5 give 2.75 and the
    // key 27. The track is looked up by this number, so another rounding could find another track.
    const int key = static_cast<int>(std::trunc(((e->y0 - a->y0) * 0.5 + a->y0) * 10));
    // A direct connector has no bend, so the bend height falls on its start. Track 0 also marks it
    // as worked out, since -1 would have it computed again.
    if (r.direct) {
        r.track = 0;
        r.yMid = r.y1;
        return;
    }
    // The union's name picks the track whichever end the union is at, so its connectors to
    // partners and to children are looked up under one name.
    const KVDrzewoItem* n = a->IsRodzina() ? a : e;
    r.track = s.LinieRodzin.TorOdcinka(key, n->name);
    // Half a line spacing below the start, then one track spacing per track, so families side by
    // side do not share a line. From y1 100, with a half spacing of 6 and tracks 4 apart, track 2
    // bends at 114. A negative track counts as 0.
    r.yMid = r.y1 + MmToInch(s.GetOdstepLinii()) * 0.5 * PointsPerInch +
             MmToInch(s.OdstepTorow) * std::max(r.track, 0) * PointsPerInch;
    // Ends that nearly line up are made exactly vertical, which avoids a tiny step in the line.
    // The union's end stays and the other end moves to it.
    if (std::fabs(r.x2 - r.x1) < MmToPoints(s.ProgPionu)) {
        if (e->IsRodzina())
            r.x1 = r.x2;
        else
            r.x2 = r.x1;
    }
}

void lacznik(ChartScene& scene, KVDrzewo& graf, KVDrzewoRelation& r, int ox, int oy, bool proste, int grubosc)
{
    // The geometry is worked out at the first drawing and then kept; scrolling needs no new one
    // because the origin is taken off only below. Code that moves nodes must set the track back to
    // -1, or the connector keeps its old course.
    if (r.track == -1)
        geometria(graf, r);
    if (!graf.ZnajdzWezel(r.from) || !graf.ZnajdzWezel(r.to))
        return;
    const int kolor = graf.Ustawienia.KolorToru(r.track);
    // Both points must be set before the line is drawn. The bent case passes only the last
    // stretch, from (x2, yMid) to the end, so the start and the first bend reach the scene through
    // these two alone.
    scene.PunktStartuLacznika = QPointF(tr_(r.x1 - ox), tr_(r.y1 - oy));
    scene.PunktZalamaniaLacznika = QPointF(tr_(r.x1 - ox), tr_(r.yMid - oy));
    if (r.direct) {
        RysujLinie(scene, nullptr, tr_(r.x1 - ox), tr_(r.y1 - oy), tr_(r.x2 - ox), tr_(r.y2 - oy), kolor, grubosc, 23,
                   false, false, false);
    } else {
        RysujLinie(scene, nullptr, tr_(r.x2 - ox), tr_(r.yMid - oy), tr_(r.x2 - ox), tr_(r.y2 - oy), kolor, grubosc, 23,
                   !proste, false, proste);
    }
}

// Keeps a border of 10 points around the window, so a box just outside is still drawn. With ox 0
// and a width of 500, a box starting at 509 counts as visible and one at 510 does not.
bool widoczny(double x, double y, double right, double bottom, int ox, int oy, double Wv, double Hv)
{
    return !(right + 10 <= ox || x - 10 >= ox + Wv || bottom + 10 <= oy || y - 10 >= oy + Hv);
}

// On a website page a box holds its person's anchor, and its first text
// (the item at `przed`) links his page; a person kept back keeps the anchor
// alone.
void kotwicaOsoby(ChartScene& scene, const KVDrzewo& graf, const TDaneOsoby* osoba, size_t przed, qsizetype dlugosc)
{
    // An item count no higher than `przed` means the text call added nothing, and then there is no
    // item to mark.
    if (!osoba || scene.items.size() <= przed)
        return;
    SceneText* t = std::get_if<SceneText>(&scene.items[przed]);
    if (!t)
        return;
    t->linkPersonId = osoba->Id;
    t->linkFrom = 0;
    t->linkLength = static_cast<int>(dlugosc);
    t->linkAnchorOnly = graf.OsobaUkryta(osoba);
}

// The person's own default picture for his box, in `sciezka` (then
// `awatar` false); the default picture by sex, already there, stands in
// when there is none or it lies outside the data scope, unless the avatars
// are off: false, no picture. A person kept back shows a lock instead of
// his picture, as the other kinds' boxes do.
bool wlasneZdjecie(const TWidokChart& w, const TDaneOsoby* osoba, bool takAwatar, QString& sciezka, bool& awatar)
{
    const bool maZdjecie = osoba && osoba->IdZdjecieDomyslne != -1;
    if (w.Graf.OsobaUkryta(osoba) && !w.Graf.Ukrycie->zdjecie) {
        // The lock stands in only for a picture that exists; a hidden person without one is
        // treated like anyone else without a picture.
        if (!maZdjecie)
            return takAwatar;
        sciezka = ProgramFolder() + QStringLiteral("RaportySzablony/locked.png");
        awatar = false;
        return true;
    }
    const TZdjecie* zd = maZdjecie && w.Baza ? w.Zdjecie(osoba->IdZdjecieDomyslne) : nullptr;
    // The scope check is optional: while none is set, every picture counts as inside the scope.
    if (!zd || (w.CzyMultimediaWZakresie && !w.CzyMultimediaWZakresie(*zd)))
        return takAwatar;
    const QString plik = zd->GetFilePath(false);
    if (!plik.isEmpty() && FileExistsEx(plik)) {
        sciezka = plik;
        awatar = false;
    }
    return true;
}

} // namespace

// Builds the whole graph in layers: title strip, header and footer, connectors, person boxes,
// union boxes. The order matters, as later items lie over earlier ones and the boxes must cover
// the connector ends. Node positions are chart points, and ox and oy are taken off as each item is
// added.
void RysujWszystkoWJednymPDF(TWidokChart& w, ChartScene& scene, ChartOutput& out, int ox, int oy)
{
    KVDrzewo& graf = w.Graf;
    KVDrzewoSettings& s = graf.Ustawienia;
    const PP_ATR_List& a = s.Atrybuty;
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    out.PokazPostep(QCoreApplication::translate("KVDrzewo", "Tworzenie pliku PDF"), 0, 0);
    BezOzdob bezOzdob(scene);
    // At least 0.01, even for a zoom of 0. It serves only the test for pictures too small to show;
    // the scene itself is built unscaled.
    const double z = std::max(u.Skala, 1) / 100.0;
    const QSizeF widoczne = out.WidocznyObszarGrafu(w);
    const double Wv = widoczne.width();
    const double Hv = widoczne.height();
    const bool wszystko = u.RysujWszystko;
    s.WczytajRamki();
    if (s.GetStartPageShow())
        pasekTytulowy(scene, w, ox, oy);
    naglowekStopka(scene, w);

    const bool proste = a.GetBool(QStringLiteral("LinieProste"), true);
    const int grubosc = tr_(MmToPoints(a.GetDouble(QStringLiteral("LiniaGrubosc"), 1.0, 100)));
    const int liczbaRelacji = graf.GetRelacjaCount();
    // Connectors are not tested against the window, because one can cross it while both its boxes
    // lie outside.
    for (int i = 0; i < liczbaRelacji; ++i) {
        out.PokazPostep(QCoreApplication::translate("KVDrzewo", "Wstawianie do pliku PDF [Relacje]:"), i + 1,
                        liczbaRelacji);
        lacznik(scene, graf, graf.Relacje[static_cast<size_t>(i)], ox, oy, proste, grubosc);
    }

    const double m = MmToPoints(s.MarginesRamki);
    const double ramka = MmToPoints(0.4);
    const double marginesY = MmToPoints(a.GetDouble(QStringLiteral("FrameMarginY"), 0.5, 100));
    // One default per key for the node sizes and the drawing, so the picture
    // slot the layout made room for is the one drawn and every label fits.
    const bool zLewej = a.GetBool(QStringLiteral("ZdjecieZLewej"), false);
    const int wyrZdjecia = zLewej ? a.GetInt(QStringLiteral("PictureAligmentTopCenter"), 0) : 0;
    const int stylZdjecia = a.GetInt(QStringLiteral("PictureStyle"), 2);
    const int wyrH = a.GetInt(QStringLiteral("RamkiOsobAlignmentH"), 1);
    int wyrV = a.GetInt(QStringLiteral("RamkiOsobAlignmentV"), 1);
    if (wyrV == 1)
        wyrV = 10;
    FontInfo f;
    ParseFontInfo(f, a.GetText(QStringLiteral("RamkiFontName"), QStringLiteral("Arial, 10pt")),
                  a.GetInt(QStringLiteral("RamkiFontColor"), 0), QStringLiteral("Tahoma"), 12);
    const bool pierwszaPogrubiona = a.GetBool(QStringLiteral("RamkiFontNameBoldOnlyFirstLinex"), false);
    const bool tak = a.GetBool(QStringLiteral("PokazPictureTak"), false);
    const bool takAwatar = a.GetBool(QStringLiteral("PokazPictureTakAvatar"), true);
    const bool tylkoAwatar = a.GetBool(QStringLiteral("PokazPictureTylkoAvatar"), false);
    // P is the picture slot: a width when the picture stands at the left, a height when it stands
    // above the text. At 0 the text gets the whole box.
    double P = MmToPoints(zLewej ? a.GetDouble(QStringLiteral("SzerokoscPicture"), 15, 10)
                                 : a.GetDouble(QStringLiteral("WysokoscPicture"), 15, 10));
    if (a.GetBool(QStringLiteral("PokazPictureNie"), false))
        P = 0;

    const int liczbaOsob = graf.GetOsobaCount();
    for (int i = 0; i < liczbaOsob; ++i) {
        out.PokazPostep(QCoreApplication::translate("KVDrzewo", "Wstawianie do pliku PDF [Osoby]"), i + 1, liczbaOsob);
        const KVDrzewoItem& n = graf.Osoby[static_cast<size_t>(i)];
        const double x = n.GetPdfX(s), y = n.GetPdfY(s), wd = n.GetPdfWidth(), h = n.GetPdfHeight();
        const double right = x + wd, bottom = y + h;
        if (!wszystko && !widoczny(x, y, right, bottom, ox, oy, Wv, Hv))
            continue;
        const TDaneOsoby* osoba = n.person;
        const KVRamkaKolory& k = osoba && osoba->IsKobieta() ? s.RamkaK : s.RamkaM;
        const bool maZdjecie = osoba && osoba->IdZdjecieDomyslne != -1;
        double pic = P;
        // At the left, a person without a picture gives the slot to his text, and so gets no
        // default picture either. Above the text the slot stays.
        if (tak && zLewej && !maZdjecie)
            pic = 0;
        QRect obraz;
        double tl, tt, tw, th;
        // Picture and text share the box with the margin m around each. With y 100, height 100,
        // pic 40 and m 2, the picture runs from 102 to 138 and the text from 142 for 56, ending 2
        // above the bottom.
        if (!zLewej) {
            obraz = QRect(QPoint(tr_(x - ox + m), tr_(y - oy + m)), QPoint(tr_(right - ox - m), tr_(y + pic - m - oy)));
            tl = x - ox + m;
            tt = y + pic + m - oy;
            tw = wd - 2 * m;
            th = h - pic - 2 * m;
        } else {
            obraz =
                QRect(QPoint(tr_(x - ox + m), tr_(y - oy + m)), QPoint(tr_(x - ox + pic - m), tr_(bottom - oy - m)));
            tl = x - ox + pic + m;
            tt = y + m - oy;
            tw = wd - pic - 2 * m;
            th = h - 2 * m;
        }
        // The frame counter belongs to the output and runs on through the union boxes, so each
        // frame drawn gets a number of its own; skipped boxes use none.
        RysujRamke(scene, tr_(x - ox), tr_(y - oy), tr_(right - ox), tr_(bottom - oy), ramka, k.outline, k.fill1, 0,
                   nullptr, k.fillStyle == 1, ++out.LicznikRamek, k.fill2, 0, true);
        const auto kotwica = [&](size_t przed, qsizetype dlugosc) { kotwicaOsoby(scene, graf, osoba, przed, dlugosc); };
        if (f.Bold && pierwszaPogrubiona) {
            const UTILfunStringParts c = PodzielPierwszaLinia(n.label);
            FontInfo zwykla = f;
            zwykla.Bold = false;
            // The rest stands under the first line by the height the
            // primitive gives, each form's own (HTML and SVG: the size).
            for (const SceneTargets forma : {SceneTargets(SceneTarget::Painted), SceneTargets(SceneTarget::Flat)}) {
                const ChartScene::TargetScope zakres(scene, forma);
                const double h1 = tekst(scene, f, c.first, tl, tt, tw, th, wyrH, 0, false);
                const double h2 = tekst(scene, zwykla, c.rest, tl, tt, tw, th, wyrH, 0, false);
                // Both parts are centred as one block: in a height of 56, parts of 14 and 22 leave
                // 20, so the first starts 10 lower. Text taller than the box gives a negative
                // offset and sticks out evenly at both ends.
                const double off = wyrV == 10 ? (th - (h1 + h2)) / 2 : 0;
                // Taken after the measuring and right before the first line is drawn, so it is the
                // index of that very text. Each form adds its own text, so each pass sets its own
                // anchor.
                const size_t przed = scene.items.size();
                tekst(scene, f, c.first, tl, tt + off + marginesY, tw, th, wyrH, 0);
                kotwica(przed, c.first.size());
                tekst(scene, zwykla, c.rest, tl, tt + off + h1 + marginesY, tw, th, wyrH, 0);
            }
        } else {
            const size_t przed = scene.items.size();
            tekst(scene, f, n.label, tl, tt + marginesY, tw, th, wyrH, wyrV);
            kotwica(przed, n.label.size());
        }
        if (!(tak || takAwatar || tylkoAwatar) || pic <= 0)
            continue;
        // A picture 20 or fewer units wide or high at the current zoom is left out: at 50 percent
        // a width of 40 is skipped and 42 is drawn. Drawing everything skips this test.
        if (!wszystko && (obraz.width() * z <= 20 || obraz.height() * z <= 20))
            continue;
        // The default picture is set first and wlasneZdjecie replaces it only when it finds a
        // better one. A box without a person asks for the picture of sex 2.
        QString sciezka = GetAvatarPath(osoba ? osoba->Plec : 2);
        bool awatar = true;
        if (tak && !tylkoAwatar && !wlasneZdjecie(w, osoba, takAwatar, sciezka, awatar))
            continue;
        // QRect built from two corners counts the right and bottom points as inside, so 1 is added
        // to pass on the outer edges.
        RysujObraz(scene, sciezka, obraz.left(), obraz.top(), obraz.right() + 1, obraz.bottom() + 1, 1.0, 1,
                   wyrZdjecia == 1 ? 0 : 1, stylZdjecia, !awatar, 0x808080, 0xFFFFFF, awatar, true);
    }

    // Union labels use this fixed font and not the one from the settings that the person boxes
    // take.
    FontInfo fz;
    fz.Name = QStringLiteral("Tahoma");
    fz.Size = 10;
    const int liczbaRodzin = graf.GetRodzinaCount();
    for (int i = 0; i < liczbaRodzin; ++i) {
        out.PokazPostep(QCoreApplication::translate("KVDrzewo", "Wstawianie do pliku PDF [Rodziny]"), i + 1,
                        liczbaRodzin);
        const KVDrzewoItem& n = graf.Rodziny[static_cast<size_t>(i)];
        const double x = n.GetPdfX(s), y = n.GetPdfY(s), wd = n.GetPdfWidth(), h = n.GetPdfHeight();
        if (!wszystko && !widoczny(x, y, x + wd, y + h, ox, oy, Wv, Hv))
            continue;
        RysujRamke(scene, tr_(x - ox), tr_(y - oy), tr_(x + wd - ox), tr_(y + h - oy), ramka, s.RamkaZ.outline,
                   s.RamkaZ.fill1, 0, nullptr, s.RamkaZ.fillStyle == 1, ++out.LicznikRamek, s.RamkaZ.fill2, 0, true);
        tekst(scene, fz, n.label, x - ox, y - oy, wd, h, 1, 1);
    }
}
