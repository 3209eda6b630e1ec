/*
 * Lays a group photo out as drawing items on pages and writes them as a PDF or a JPEG. Both export
 * functions check the picture file, make a temporary folder beside the target, let an Uloz
 * function fill a StronyZdjecia, and then write it. UlozPdfZdjecia works out margins and scale
 * once and hands them on as MiaraZdjecia, to ulozObraz for the picture file or to the text and
 * footer steps for the PDF. UlozJednaStrone draws the same content twice, first to measure its
 * height. Items are painted in the order they are added, so that order decides what covers what.
 */
#include "media/GroupPhotoOutput.h"

#include "chart/SceneOutputs.h"
#include "chart/TextMeasurer.h"
#include "foundation/DesktopOpen.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/RecordHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/ZG_Zdjecie.h"
#include "platform/PdfLib.h"
#include "program/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Page units per millimetre: a 20 mm margin is 56.69 points in the PDF and 75.59 pixels in the
// picture file.
constexpr double PunktyNaMm = 72 / 25.4;
constexpr double PikseleNaMm = 96 / 25.4;
constexpr double Stopka = 15 * PunktyNaMm; // the footer line above the lower edge, the header line below the top
constexpr int Gora = 70;                   // top margin of the A4 pages
const QSizeF A4Pionowo(595, 842);
const QSizeF A4Poziomo(842, 595);

const QString Tahoma = QStringLiteral("Tahoma");
const QString Arial = QStringLiteral("Arial");
constexpr int Czarny = 0;
constexpr int Kremowy = 0xF0FBFF; // 255, 251, 240
constexpr int Szary = 0x808080;

double szerokoscTekstu(const QString& tekst, const QString& font, bool bold, double rozmiar)
{
    return TextMeasurer::instance().width(tekst, font, bold ? 1 : 0, rozmiar);
}

// The result is false in every case, so a caller can show the message and fail in one return
// statement.
bool bladZapisu(const QString& plik)
{
    orma::showError(QCoreApplication::translate("GroupPhotoOutput", "Nie można zapisać pliku: %1")
                        .arg(QDir::toNativeSeparators(plik)));
    return false;
}

// The picture's size: as the photo stores it, or read from the file when the
// photo does not know it yet.
QSize rozmiarZdjecia(const ZG_Zdjecie& z, const QString& plik)
{
    // Both stored sides must be positive; with one of them missing the file is read instead.
    if (z.Szerokosc > 0 && z.Wysokosc > 0)
        return QSize(z.Szerokosc, z.Wysokosc);
    return ReadPictureSize(plik);
}

bool brakPliku(const ZG_Zdjecie& z, const QString& plik, bool zNazwa)
{
    QString tekst = GetTekst(9) + QDir::toNativeSeparators(plik) + QStringLiteral("]");
    if (zNazwa)
        tekst = GetTekst(350) + QStringLiteral(": ") + z.Nazwa + QStringLiteral("\n\n") + tekst;
    orma::showMessage(tekst);
    return false;
}

// The picture scaled to `szerokosc` pixels as a JPEG in the folder; empty
// when it cannot be made (the page then has nothing in its place).
QString przeskalowany(const QString& plik, QSize rozmiar, int szerokosc, const QString& folder)
{
    if (szerokosc < 1 || rozmiar.width() < 1)
        return {};
    // The height follows the picture's proportions, truncated but at least 1: 4000 x 3000 at width
    // 1000 gives 750.
    const int wysokosc = std::max(1, int(double(rozmiar.height()) * szerokosc / rozmiar.width()));
    // A picture is not enlarged here: asked for its own width or more, it keeps its own size.
    const QSize cel = szerokosc < rozmiar.width() ? QSize(szerokosc, wysokosc) : rozmiar;
    const QImage obraz = LoadPicture(plik, cel);
    if (obraz.isNull())
        return {};
    // The loaded picture may differ from the size asked for, so it is brought to exactly that
    // size.
    const QImage gotowy =
        obraz.size() == cel ? obraz : obraz.scaled(cel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return SavePictureUnique(gotowy, folder, QStringLiteral("zg-"), QStringLiteral(".jpeg"), "JPEG");
}

// ---- marker labels ---------------------------------------------------------------

struct Etykieta
{
    QRect ramka;  // Windows edges: right = left + width
    QPoint punkt; // the line's end at the picture edge
    double tw = 0;
    double bw = 0;
    int strona = -1;
    // True when the label was moved one row further out; the next label is then not tested against
    // it.
    bool przesunieta = false;
};

int prawa(const QRect& r)
{
    // QRect::right() would give one less: with left 10 and width 20 this returns 30, right()
    // returns 29.
    return r.left() + r.width();
}
int dolna(const QRect& r)
{
    return r.top() + r.height();
}

// How one output draws the labels: the PDF in points, the picture in pixels.
struct RysowanieEtykiet
{
    // The defaults are those of the PDF; ulozObraz replaces every one of them for the picture
    // file.
    bool pdf = true;
    double wysokosc = 8;
    double rozmiarTekstu = 9;
    QString font = Arial;
};

void rysujEtykiete(PagedScene& doc, const Etykieta& e, const QString& tekst, const RysowanieEtykiet& r)
{
    SceneFrame f;
    // CalcLabelGeometry was given a label width of 0, so the text's width is added here, half on
    // each side, with 1 unit of padding. For a box without width at x 100 and a text 20 wide, the
    // frame runs from 89 to 111, which is the 22 kept in bw.
    const double lewa = e.ramka.left() - e.tw * 0.5 - 1;
    const double prawaX = prawa(e.ramka) + e.tw * 0.5 + 1;
    f.rect = QRectF(lewa, e.ramka.top(), prawaX - lewa, e.ramka.height());
    f.fill = Kremowy;
    f.outline = Szary;
    f.lineWidth = r.pdf ? 0.5 : 1;
    f.radius = 2;
    f.rounded = true;
    doc.current().add(std::move(f));
    if (r.pdf) {
        HotPdfDrawText(doc, int(e.ramka.left() - e.tw * 0.5), dolna(e.ramka), Czarny, int(r.rozmiarTekstu), tekst, 1,
                       r.font, false, false, 0);
    } else {
        // Centred in the box both ways.
        const int srodek = int((lewa + prawaX) / 2);
        // Half of box height plus text size puts the text's lower edge so that it looks centred: a
        // box 22 high with text 13.5 gives 17, less 1, so 16 below the top.
        const int dol = e.ramka.top() + int((e.ramka.height() + r.rozmiarTekstu) / 2) - 1;
        HotPdfDrawText(doc, srodek, dol, Czarny, int(r.rozmiarTekstu), tekst, 2, r.font, false, false, 0);
    }
}

// Step 9: every marker's dashed line and numbered label, neighbouring labels
// on one side staggered so they do not overlap.
void rysujZnaczniki(PagedScene& doc, const ZG_Zdjecie& z, double s, int x0, int y0, QSize obraz,
                    const RysowanieEtykiet& r)
{
    // Only the label drawn just before is remembered, so staggering works between neighbours in
    // list order, not between all labels of a side.
    Etykieta poprzednia;
    int bokPoprzedniej = -1;
    QString tekstPoprzedniej;
    bool jest = false;
    for (const ZG_Element& oryginal : z.Znaczniki) {
        // CalcLabelGeometry writes its results into the marker, and the photo is const, so a copy
        // is used.
        ZG_Element e = oryginal;
        const QString tekst = e.Kod;
        Etykieta et;
        et.tw = r.pdf ? szerokoscTekstu(tekst, r.font, false, r.rozmiarTekstu)
                      : szerokoscTekstu(tekst, r.font, false, r.rozmiarTekstu) + 2;
        et.bw = et.tw + 2;
        // Given the scale and the picture's own size, this yields the label box, the line's end at
        // the picture edge and its end at the marker, all in page units.
        e.CalcLabelGeometry(true, s, 0, int(r.wysokosc), x0, y0, obraz.width(), obraz.height());
        et.ramka = e.RamkaEtykiety;
        et.punkt = e.PunktZdjecia;

        // A label can move out only if the one before it on the same side stayed in place. A
        // crowded row therefore alternates between two rows and does not climb further with each
        // label.
        if (jest && bokPoprzedniej == e.AttachTo && !poprzednia.przesunieta) {
            // Along the top and bottom edges the label moves when its left end lies before the
            // right end of the previous one. With both 12 wide and the previous at x 100, the
            // limit is 106: a label at 110 starts at 104 and moves, one at 113 starts at 107 and
            // stays.
            if (e.AttachTo == ZG_Element::DoGory || e.AttachTo == ZG_Element::DoDolu)
                et.przesunieta = et.punkt.x() - et.bw * 0.5 < poprzednia.punkt.x() + int(poprzednia.bw) / 2;
            else if (e.AttachTo == ZG_Element::DoLewej || e.AttachTo == ZG_Element::DoPrawej)
                et.przesunieta = et.punkt.y() - 5 < poprzednia.punkt.y() + 5;
        }
        // The extra step out: past the label's own width at the sides, past its height at the top
        // and bottom.
        const double dx = et.przesunieta ? et.bw + 3 : 0;
        const int dy = et.przesunieta ? int(r.wysokosc) + 2 : 0;
        switch (e.AttachTo) {
        // Labels stand 8 units off the picture in any case; a moved PDF label, 8 high, goes 10
        // more, 18 in all. The line's end moves with the box so that the two stay joined.
        case ZG_Element::DoGory:
            et.punkt.ry() -= dy + 8;
            et.ramka.translate(0, -(dy + 8));
            break;
        case ZG_Element::DoDolu:
            et.punkt.ry() += dy + 8;
            et.ramka.translate(0, dy + 8);
            break;
        case ZG_Element::DoLewej: {
            // Half the label's width brings its inner edge to the picture's edge: with bw 12 the
            // shift is 6, or 21 for a moved label.
            const int o = int(et.bw * 0.5 + dx);
            et.punkt.rx() -= o;
            et.ramka.translate(-o, 0);
            break;
        }
        case ZG_Element::DoPrawej: {
            const int o = int(et.bw * 0.5 + dx);
            et.punkt.rx() += o;
            et.ramka.translate(o, 0);
            break;
        }
        default:
            break;
        }

        // This setting leaves out the dashed lines alone; the numbered labels are drawn either
        // way.
        if (!UstawieniaGlobalne::PokazZdjecieGrupoweZnacznikKrawedz) {
            if (r.pdf) {
                HotPdfDrawLine(doc, et.punkt.x(), et.punkt.y(), e.PunktZnacznika.x(), e.PunktZnacznika.y(), 0.5,
                               z.KolorLinii, true);
            } else {
                SceneLine l;
                l.points = {QPointF(et.punkt), QPointF(e.PunktZnacznika)};
                l.colour = z.KolorLinii;
                l.width = 1;
                l.dashed = true;
                doc.current().add(std::move(l));
            }
        }
        rysujEtykiete(doc, et, tekst, r);
        // The previous label goes over this marker's line again.
        if (et.przesunieta)
            rysujEtykiete(doc, poprzednia, tekstPoprzedniej, r);
        poprzednia = et;
        bokPoprzedniej = e.AttachTo;
        tekstPoprzedniej = tekst;
        jest = true;
    }
}

// The markers in the order of their numbers.
QList<const ZG_Element*> wKolejnosciNumerow(const ZG_Zdjecie& z)
{
    QStringList numery;
    QList<int> kolejnosc;
    for (int i = 0; i < z.Znaczniki.size(); ++i) {
        numery << z.Znaczniki[i].Kod;
        kolejnosc << i;
    }
    // Positions are sorted, not the markers, because CompareNumberTexts takes indexes into the
    // list of numbers. "10" comes after "2", texts that are no number come first as 0, and equal
    // numbers keep their list order. The returned pointers refer into the photo's marker list and
    // hold only while it is unchanged.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](int a, int b) { return CompareNumberTexts(numery, a, b) < 0; });
    QList<const ZG_Element*> wynik;
    for (int i : kolejnosc)
        wynik << &z.Znaczniki[i];
    return wynik;
}

// A text drawn on one page after the layout (footers and headers).
void naStronie(StronyZdjecia& strony, int strona, const std::function<void(PagedScene&)>& rysuj)
{
    // The drawing helpers write to a document's current page, so a finished page is reached by
    // drawing on a scratch page of its size and moving the items over. They land at the end and
    // are painted on top.
    PagedScene kartka;
    kartka.pageSize = strony.RozmiarStrony(strona);
    rysuj(kartka);
    auto& cel = strony.doc.pages[strona].items;
    for (auto& item : kartka.pages.first().items)
        cel.push_back(std::move(item));
}

} // namespace

// ---- shared small operations -------------------------------------------------------

int CompareNumberTexts(const QStringList& lista, int index1, int index2)
{
    // value() gives an empty text for an index outside the list, so that counts as 0 as well.
    const int a = lista.value(index1).trimmed().toInt();
    const int b = lista.value(index2).trimmed().toInt();
    return a < b ? -1 : a > b ? 1 : 0;
}

void StronyZdjecia::UstawPierwszaStrone(QSizeF rozmiar)
{
    // This sets the size and starts the size list anew, but removes no pages or items. It has to
    // come before any drawing and before further pages are added.
    doc.pageSize = rozmiar;
    rozmiary = {{0, rozmiar}};
}

void StronyZdjecia::DodajStrone(QSizeF rozmiar)
{
    doc.addPage();
    // Just the changes are recorded. A landscape page followed by two portrait ones gives entries
    // for pages 0 and 1, and page 2 falls under the second. A page added straight to doc keeps the
    // current size and needs no entry.
    if (rozmiar != doc.pageSize) {
        doc.pageSize = rozmiar;
        rozmiary.append({LiczbaStron() - 1, rozmiar});
    }
}

QSizeF StronyZdjecia::RozmiarStrony(int strona) const
{
    QSizeF r = rozmiary.first().second;
    // The entries are in ascending page order, so the last one that is not beyond the page wins.
    for (const auto& zmiana : rozmiary)
        if (zmiana.first <= strona)
            r = zmiana.second;
    return r;
}

int PdfPageBreak(StronyZdjecia& strony, int y, int topY, int bottomMargin)
{
    // On a portrait page 842 high with a bottom margin of 70, y 771 stays and y 772 starts a new
    // page.
    if (y < strony.doc.pageSize.height() - bottomMargin)
        return y;
    const bool poziomo = strony.doc.pageSize.width() > strony.doc.pageSize.height();
    strony.DodajStrone(strony.doc.tag == 2 && poziomo ? A4Poziomo : A4Pionowo);
    return topY;
}

bool ZapiszStronyPdf(const StronyZdjecia& strony, const QString& tytul, const QString& plik)
{
    const QString folder = QFileInfo(plik).absolutePath();
    UtworzFolder(folder);
    // The working folder lies in the target's own folder, so the final rename stays on one file
    // system and needs no copying. It is removed with its parts on every return.
    QTemporaryDir robocze(folder + QStringLiteral("/.zgpdf-XXXXXX"));
    if (!robocze.isValid())
        return bladZapisu(plik);
    // Pages of one size are painted together; runs of different sizes are
    // joined afterwards.
    QStringList czesci;
    for (int i = 0; i < strony.rozmiary.size(); ++i) {
        const int od = strony.rozmiary[i].first;
        // A run of equal pages ends where the next size begins, the last one at the page count:
        // entries at 0 and 1 in a document of 3 pages give the runs 0 to 0 and 1 to 2.
        const int doStrony = i + 1 < strony.rozmiary.size() ? strony.rozmiary[i + 1].first : strony.LiczbaStron();
        QList<const ChartScene*> strona;
        for (int k = od; k < doStrony; ++k)
            strona.append(&strony.doc.pages[k]);
        if (strona.isEmpty())
            continue;
        const QString czesc = robocze.filePath(QStringLiteral("czesc%1.pdf").arg(i));
        if (!SaveScenePagesPdf(strona, strony.rozmiary[i].second, 1.0, czesc))
            return false;
        czesci << czesc;
    }
    // One part needs no merging and is used as it is; with no part at all the path is empty and
    // the next check reports the failure.
    QString gotowy = czesci.value(0);
    if (czesci.size() > 1) {
        gotowy = robocze.filePath(QStringLiteral("razem.pdf"));
        if (!PdfLib::Merge(czesci, gotowy))
            return bladZapisu(plik);
    }
    // Title and author go into the working copy, so the target is not touched until the file is
    // complete.
    if (gotowy.isEmpty() || !PdfLib::SetDocumentInfo(gotowy, {{QStringLiteral("Title"), tytul},
                                                              {QStringLiteral("Author"), GetTekst(302)},
                                                              {QStringLiteral("Subject"), QString()},
                                                              {QStringLiteral("Keywords"), QString()}}))
        return bladZapisu(plik);
    // The finished file replaces the old one in one step.
    if (std::rename(QFile::encodeName(gotowy).constData(), QFile::encodeName(plik).constData()) != 0)
        return bladZapisu(plik);
    return true;
}

// ---- the A4 PDF and the picture file ---------------------------------------------

namespace {

// The picture's size and scale on the page, as UlozPdfZdjecia works them out.
struct MiaraZdjecia
{
    int pw = 1, ph = 1;    // the picture's own pixels
    double L = 0, R = 0;   // the left and right margins in page units
    double s = 1;          // the picture's scale
    int szer = 1, wys = 1; // the picture on the page
};

// The picture file: one page the size of the picture, its title above it.
void ulozObraz(const ZG_Zdjecie& z, const EksportZdjeciaOpcje& o, const QString& plik, const MiaraZdjecia& m,
               StronyZdjecia& strony, QSize* rozmiarObrazu)
{
    const double L = m.L, R = m.R, s = m.s;
    const int pw = m.pw, ph = m.ph, szer = m.szer, wys = m.wys;
    const double lewy = o.lewyMm * PikseleNaMm;
    // The strip above the picture holds the margin, a 7 mm title line and the margin again. The
    // left margin also serves as the vertical one, so 20 mm gives 47 mm, or 177 pixels. A picture
    // placed at 1200 x 900 then makes a canvas of 1351 x 1152.
    const int pasek = int((2 * o.lewyMm + 7) * PikseleNaMm);
    const QSize plotno(int(szer + L + R), int(wys + pasek + lewy));
    if (rozmiarObrazu)
        *rozmiarObrazu = plotno;
    strony.UstawPierwszaStrone(QSizeF(plotno));
    PagedScene& doc = strony.doc;
    const int x0 = int(L), y0 = pasek;

    // Title: one line, centred, cut short with an ellipsis when too wide.
    const double rozmiarTytulu = 7 * PikseleNaMm * 0.75;
    QString tytul = z.Nazwa;
    const auto szerokoscTytulu = [&](const QString& t) { return szerokoscTekstu(t, Tahoma, false, rozmiarTytulu); };
    if (szerokoscTytulu(tytul) > plotno.width()) {
        // Characters are dropped from the end until the rest fits together with the ellipsis; the
        // empty check ends the loop on a very narrow canvas.
        while (!tytul.isEmpty() && szerokoscTytulu(tytul + QChar(0x2026)) > plotno.width())
            tytul.chop(1);
        tytul += QChar(0x2026);
    }
    const int gornaTytulu = int(lewy);
    HotPdfDrawText(doc, plotno.width() / 2, gornaTytulu + int(7 * PikseleNaMm * 0.8), Czarny, int(rozmiarTytulu), tytul,
                   2, Tahoma, false, false, 0);

    // The picture on white with a soft shadow, a white border and a light grey frame.
    const QRectF miejsce(x0, y0, szer, wys);
    SceneShape cien;
    // The shadow is added first and 3 pixels off, so the white frame covers all but its right and
    // lower rim.
    cien.path.addRect(miejsce.translated(3, 3));
    cien.fill = 0x000000;
    cien.alpha = 40;
    doc.current().add(std::move(cien));
    SceneFrame ramka;
    ramka.rect = miejsce;
    ramka.fill = 0xFFFFFF;
    ramka.outline = 0xC8C8C8;
    doc.current().add(std::move(ramka));
    // The picture is loaded 8 pixels smaller each way, leaving a white border of 4 on every side.
    // If it cannot be read, the white frame and the labels are still drawn.
    const QImage wczytany = LoadPicture(plik, QSize(std::max(1, szer - 8), std::max(1, wys - 8)));
    if (!wczytany.isNull()) {
        ScenePicture p;
        p.image = std::make_shared<const QImage>(wczytany);
        p.file = plik;
        p.rect = miejsce.adjusted(4, 4, -4, -4);
        p.plain = true;
        doc.current().add(std::move(p));
    }
    RysowanieEtykiet r;
    r.pdf = false;
    r.wysokosc = 6 * PikseleNaMm;
    r.rozmiarTekstu = 18 * 0.75;
    r.font = Tahoma;
    // Markers are placed against the full frame at x0, y0 and the scale s, not against the picture
    // inside its border.
    rysujZnaczniki(doc, z, s, x0, y0, QSize(pw, ph), r);
}

// 11. The text part of the PDF: the title (for the text alone), the date,
// the description and the list of the marked persons.
void ulozOpisPdf(const ZG_Zdjecie& z, int uklad, const MiaraZdjecia& m, StronyZdjecia& strony, const KVBaza* baza)
{
    PagedScene& doc = strony.doc;
    const double L = m.L, R = m.R;
    const int wys = m.wys;
    // Below the picture: top margin, 30 for the title, the picture's height and a gap of 30, so a
    // picture 400 high puts the text at 530.
    int y = Gora + 30 + wys + 30;
    if (uklad == UkladZdjecia::TylkoOpis) {
        y = Gora;
    } else if (uklad == UkladZdjecia::Auto && doc.pageSize.width() > doc.pageSize.height()) {
        // In the automatic layout a landscape picture page keeps the picture alone, and the text
        // starts on a portrait page. The fixed landscape layout goes on below the picture instead.
        strony.DodajStrone(A4Pionowo);
        y = Gora;
    }
    // The larger bottom margin of 105 keeps the text from starting just above the page's end: on a
    // portrait page it must begin above 737.
    y = PdfPageBreak(strony, y, Gora, Gora + 35);
    const int x = int(L);
    // Worked out anew at each use, since the current page may have turned from landscape to
    // portrait: with a 20 mm margin the edge moves from 785 to 538.
    const auto prawyBrzeg = [&] { return int(doc.pageSize.width() - R); };
    const auto pole = [&](int left, int top) { return QRect(left, top, std::max(1, prawyBrzeg() - left), 1); };
    if (uklad == UkladZdjecia::TylkoOpis && !z.Nazwa.isEmpty())
        y = HotPdfDrawTextBox(doc, pole(x, y), Czarny, 12, z.Nazwa, 1, Tahoma, false, true, true, Gora, Gora, true) +
            15;
    if (!z.Data.IsEmpty()) {
        const QString etykieta = GetTekst(118) + QStringLiteral(":");
        HotPdfDrawText(doc, x, y, Czarny, 10, etykieta, 1, Tahoma, false, true, 0);
        // Measured in bold and with the trailing space, as the label is drawn bold and the date
        // follows it on the same line.
        const int przesuniecie = int(szerokoscTekstu(GetTekst(118) + QStringLiteral(": "), Tahoma, true, 10));
        HotPdfDrawText(doc, x + przesuniecie, y, Czarny, 10, z.Data.ToDisplayText(false, true), 1, Tahoma, false, false,
                       0);
        y += 15;
    }
    int gornaListy = y;
    if (!z.Opis.isEmpty()) {
        HotPdfDrawText(doc, x, y, Czarny, 10, GetTekst(395) + QStringLiteral(":"), 1, Tahoma, false, true, 0);
        y += 5;
        // The text box returns the y where its text ended, which may be on a later page; the list
        // goes on from there. Without a description it starts at the description's place.
        gornaListy =
            HotPdfDrawTextBox(doc, pole(x, y), Czarny, 10, z.Opis, 1, Tahoma, false, false, true, Gora, Gora, true) +
            15;
        gornaListy = PdfPageBreak(strony, gornaListy, Gora, Gora);
    }
    int wiersz = gornaListy + 20;
    if (!z.Znaczniki.isEmpty()) {
        HotPdfDrawText(doc, x, gornaListy, Czarny, 10, GetTekst(394) + QStringLiteral(":"), 1, Tahoma, false, true, 0);
        wiersz = PdfPageBreak(strony, wiersz, Gora, Gora);
    }
    for (const ZG_Element* e : wKolejnosciNumerow(z)) {
        // The number ends at x + 25 and the caption starts at x + 30, so numbers of different
        // lengths line up at their closing bracket.
        HotPdfDrawText(doc, x + 25, wiersz + 10, Czarny, 10, e->Kod + QStringLiteral(") "), 3, Tahoma, false, false, 0);
        const int koniec =
            HotPdfDrawTextBox(doc, pole(x + 30, wiersz), Czarny, 10, e->GetCaption(false, OpisOsobyRaportu, baza), 1,
                              Tahoma, false, false, true, Gora, Gora, true);
        // When the text box did not move down, the row still takes 14 for its number. A row at 300
        // is then followed by one at 317; otherwise the next row starts 3 below the caption's end.
        wiersz = koniec == wiersz ? wiersz + 14 : koniec;
        wiersz += 3;
        wiersz = PdfPageBreak(strony, wiersz, Gora, Gora);
    }
}

// 12. Footers and headers, once the page count is known.
void dodajStopkiPdf(const EksportZdjeciaOpcje& o, const MiaraZdjecia& m, StronyZdjecia& strony)
{
    const double R = m.R;
    const int x = int(m.L);
    const QString stopka = GetStopkaRaportu();
    // Taken after the text is laid out, as the text decides how many pages there are. Each page is
    // then measured by itself, so landscape and portrait pages both get lines that fit.
    const int liczba = strony.LiczbaStron();
    for (int i = 0; i < liczba; ++i) {
        naStronie(strony, i, [&](PagedScene& kartka) {
            const double w = kartka.pageSize.width(), h = kartka.pageSize.height();
            if (!stopka.isEmpty() || o.stopkaZawsze) {
                QString tekst = o.zachowajStopke ? stopka : o.prefiksStopki;
                // The page number goes only on the prefix form and only when there is more than
                // one page: the prefix "A" on the first of three pages gives "A.1".
                if (!o.zachowajStopke && liczba > 1)
                    tekst += QStringLiteral(".") + QString::number(i + 1);
                // 3 mm at 96 pixels per inch, rounded.
                const int d = (3 * 96 * 5 + 127 / 2) / 127;
                if (o.wysrodkuj)
                    HotPdfDrawText(kartka, int(w * 0.5), int(h - Stopka + 8), Czarny, d, tekst, 2, Tahoma, false, false,
                                   0);
                else
                    HotPdfDrawText(kartka, int(w - R), int(h - Stopka + d), Czarny, 8, tekst, 3, Tahoma, false, false,
                                   0);
                HotPdfDrawLine(kartka, x, int(h - Stopka), int(w - R), int(h - Stopka), 0.5, Czarny, false);
            }
            if (!o.naglowek.isEmpty()) {
                if (o.wysrodkuj)
                    HotPdfDrawText(kartka, int(w * 0.5), int(Stopka - 3), Czarny, 8, o.naglowek, 2, Tahoma, false,
                                   false, 0);
                else
                    HotPdfDrawText(kartka, int(w - R), int(Stopka - 3), Czarny, 8, o.naglowek, 3, Tahoma, false, false,
                                   0);
                HotPdfDrawLine(kartka, x, int(Stopka), int(w - R), int(Stopka), 0.5, Czarny, false);
            }
        });
    }
}

} // namespace

bool UlozPdfZdjecia(const ZG_Zdjecie& z, const EksportZdjeciaOpcje& o, const QString& folder, StronyZdjecia& strony,
                    QSize* rozmiarObrazu)
{
    const bool polowa = o.uklad == UkladZdjecia::PionowyPolowa;
    // The half-page layout is the portrait one with half the height for the picture; from here on
    // only that height tells them apart.
    const int uklad = polowa ? UkladZdjecia::Pionowy : o.uklad;
    const QString plik = z.GetPlik(false);
    // The picture file must exist even for the layout that prints the text alone.
    if (!FileExistsEx(plik))
        return brakPliku(z, plik, true);
    const QSize obraz = rozmiarZdjecia(z, plik);
    // At least 1 each, because both are divided by below.
    const int pw = std::max(1, obraz.width()), ph = std::max(1, obraz.height());

    const double naJednostke = o.pdf ? PunktyNaMm : PikseleNaMm;
    const double L = o.lewyMm * naJednostke, R = o.prawyMm * naJednostke;

    // In the automatic layout only a picture higher than wide gets a portrait page; a square one
    // goes on landscape.
    const bool pionowo =
        uklad == UkladZdjecia::TylkoOpis || uklad == UkladZdjecia::Pionowy || (uklad == UkladZdjecia::Auto && pw < ph);
    // PdfPageBreak reads this tag to decide the orientation of further pages, so it is set before
    // any text is laid out.
    strony.doc.tag = uklad;
    strony.UstawPierwszaStrone(pionowo ? A4Pionowo : A4Poziomo);

    int aw = 1200, ah = 1200;
    if (o.pdf) {
        // With margins of 20 mm a portrait page leaves 441 x 672 points for the picture, 336 high
        // in the half-page layout. The picture file has a fixed limit of 1200 x 1200 pixels.
        aw = int(strony.doc.pageSize.width() - 40 - (L + R));
        ah = int(strony.doc.pageSize.height() - 30 - 2 * Gora);
        if (polowa)
            ah /= 2;
    }
    // The tighter side decides and nothing is enlarged. A picture of 4000 x 3000 in 441 x 672
    // gives 0.11025 and 0.224, so the scale is 0.11025 and the result 441 x 330.
    const double sx = pw > aw ? double(aw) / pw : 1;
    const double sy = ph > ah ? double(ah) / ph : 1;
    const double s = std::min(sx, sy);
    // Truncated, with a hair's margin so that a scale of exactly AW / width
    // gives AW and not one less.
    const int szer = int(pw * s + 1e-7), wys = int(ph * s + 1e-7);

    if (!o.pdf) {
        ulozObraz(z, o, plik, {pw, ph, L, R, s, szer, wys}, strony, rozmiarObrazu);
        return true;
    }

    PagedScene& doc = strony.doc;
    const double pageW = doc.pageSize.width();
    // Centred between the margins, not on the sheet, which matters when the left and right margins
    // differ.
    const int x0 = int((pageW - (L + R) - pw * s) * 0.5 + L);
    const int y0 = Gora + 30;
    if (uklad != UkladZdjecia::TylkoOpis) {
        HotPdfDrawText(doc, int(pageW * 0.5), Gora, Czarny, 15, z.Nazwa, 2, Tahoma, false, false, 0);
        // GetSkalaZdjec changes how many pixels the stored copy has; its place on the page remains
        // szer x wys points.
        const QString maly = przeskalowany(plik, QSize(pw, ph), int(GetSkalaZdjec() * pw * s), folder);
        if (!maly.isEmpty())
            HotPdfDrawImage(doc, QRect(x0, y0, szer, wys), maly, true, QString());
        rysujZnaczniki(doc, z, s, x0, y0, QSize(pw, ph), RysowanieEtykiet());
    }

    const MiaraZdjecia miara{pw, ph, L, R, s, szer, wys};
    ulozOpisPdf(z, uklad, miara, strony, o.baza);
    dodajStopkiPdf(o, miara, strony);
    return true;
}

bool ExportPdfJpeg(const ZG_Zdjecie& z, const EksportZdjeciaOpcje& o)
{
    // Checked before anything is created, so a missing picture leaves no new folder behind.
    if (!FileExistsEx(z.GetPlik(false)))
        return brakPliku(z, z.GetPlik(false), true);
    UtworzFolder(QFileInfo(o.plik).absolutePath());
    // The folder lives until the function returns, so the scaled picture in it is still there
    // while the pages are written.
    QTemporaryDir robocze(QFileInfo(o.plik).absolutePath() + QStringLiteral("/.zg-XXXXXX"));
    if (!robocze.isValid())
        return bladZapisu(o.plik);
    StronyZdjecia strony;
    QSize plotno;
    if (!UlozPdfZdjecia(z, o, robocze.path(), strony, &plotno))
        return false;
    if (!o.pdf) {
        const QImage obraz = SceneToImage(strony.doc.pages.first(), plotno);
        if (obraz.isNull() || !SavePicture(obraz, o.plik, "JPEG"))
            return bladZapisu(o.plik);
        orma::desktop::PokazUtworzonyPlik(o.plik);
        return true;
    }
    if (!ZapiszStronyPdf(strony, z.Nazwa, o.plik))
        return false;
    if (o.otworz)
        orma::desktop::PokazUtworzonyPlik(o.plik);
    return true;
}

// ---- the one fitted page ------------------------------------------------------------

namespace {

// Draws the fitted page's content on a page of the document's size; the
// content's final y.
int rysujJednaStrone(const ZG_Zdjecie& z, const QString& maly, QSize obraz, PagedScene& doc)
{
    const int pw = std::max(1, obraz.width()), ph = std::max(1, obraz.height());
    // Pictures wider than 700 are shrunk to 700, smaller ones keep their size: a width of 1400
    // gives 0.5 and a left edge at 71 on the 842 wide page.
    const double s = pw > 700 ? 700.0 / pw : 1;
    const double pageW = doc.pageSize.width();
    const int x0 = int((pageW - pw * s) * 0.5);
    const int szer = int(pw * s), wys = int(ph * s);
    // The text column ends at the picture's right edge, so on this page the picture's width sets
    // where the texts wrap.
    const int prawyBrzeg = x0 + szer;
    HotPdfDrawText(doc, int(pageW * 0.5), 30, Czarny, 15, z.Nazwa, 2, Tahoma, false, false, 0);
    if (!maly.isEmpty())
        HotPdfDrawImage(doc, QRect(x0, 50, szer, wys), maly, true, QString());
    rysujZnaczniki(doc, z, s, x0, 50, QSize(pw, ph), RysowanieEtykiet());

    const auto pole = [&](int left, int top) { return QRect(left, top, std::max(1, prawyBrzeg - left), 1); };
    int y = 50 + wys + 20;
    if (!z.Data.IsEmpty()) {
        HotPdfDrawText(doc, x0, y, Czarny, 10, GetTekst(118) + QStringLiteral(":"), 1, Tahoma, false, true, 0);
        const int przesuniecie = int(szerokoscTekstu(GetTekst(118) + QStringLiteral(": "), Tahoma, true, 10));
        HotPdfDrawText(doc, x0 + przesuniecie, y, Czarny, 10, z.Data.ToDisplayText(false, true), 1, Tahoma, false,
                       false, 0);
        y += 20;
    }
    int gornaListy = y;
    if (!z.Opis.isEmpty()) {
        HotPdfDrawText(doc, x0, y, Czarny, 10, GetTekst(395) + QStringLiteral(":"), 1, Tahoma, false, true, 0);
        // The page-breaking arguments that ulozOpisPdf sets are off here: the text runs on down
        // the one page, whose height is fitted to it afterwards.
        gornaListy =
            HotPdfDrawTextBox(doc, pole(x0, y + 10), Czarny, 10, z.Opis, 1, Tahoma, false, false, false, 0, 0, true) +
            15;
    }
    if (!z.Znaczniki.isEmpty())
        HotPdfDrawText(doc, x0, gornaListy, Czarny, 10, GetTekst(394) + QStringLiteral(":"), 1, Tahoma, false, true, 0);
    int wiersz = gornaListy + 20;
    for (const ZG_Element* e : wKolejnosciNumerow(z)) {
        HotPdfDrawText(doc, x0 + 25, wiersz + 10, Czarny, 10, e->Kod + QStringLiteral(") "), 3, Tahoma, false, false,
                       0);
        const int koniec =
            HotPdfDrawTextBox(doc, pole(x0 + 30, wiersz), Czarny, 10, e->GetCaption(false, OpisOsobyRaportu), 1, Tahoma,
                              false, false, false, 0, 0, true);
        wiersz = (koniec == wiersz ? wiersz + 14 : koniec) + 3;
    }
    return wiersz + 15;
}

} // namespace

bool UlozJednaStrone(const ZG_Zdjecie& z, const QString& folder, StronyZdjecia& strony, int* koncoweY)
{
    const QString plik = z.GetPlik(false);
    if (!FileExistsEx(plik))
        return brakPliku(z, plik, false);
    const QSize obraz = rozmiarZdjecia(z, plik);
    const int pw = std::max(1, obraz.width());
    // Has to stay the same formula as in rysujJednaStrone, because the scaled copy and the
    // footer's left edge depend on it.
    const double s = pw > 700 ? 700.0 / pw : 1;
    const QString maly = przeskalowany(plik, obraz, int(GetSkalaZdjec() * pw * s), folder);

    // Measured on a page of the final width first, then drawn once on a page
    // exactly as high as the content.
    PagedScene pomiar;
    // Only the width matters for measuring. It is 842 as on the final page, so texts wrap alike in
    // both passes and the measured height holds.
    pomiar.pageSize = A4Poziomo;
    const int koniec = rysujJednaStrone(z, maly, obraz, pomiar);
    if (koncoweY)
        *koncoweY = koniec;
    // The 40 added points are the footer's room: content ending at 900 gives a page 940 high, with
    // the footer line at 900 and its text at 910.
    strony.UstawPierwszaStrone(QSizeF(842, koniec + 40));
    PagedScene& doc = strony.doc;
    rysujJednaStrone(z, maly, obraz, doc);

    const QString stopka = GetStopkaRaportu();
    if (!stopka.isEmpty()) {
        const int x0 = int((doc.pageSize.width() - pw * s) * 0.5);
        const double h = doc.pageSize.height();
        HotPdfDrawText(doc, x0, int(h - 30), Czarny, 7, stopka, 1, QStringLiteral("Verdana"), false, false, 0);
        HotPdfDrawLine(doc, x0, int(h - 40), int(doc.pageSize.width() - x0), int(h - 40), 1, Czarny, false);
    }
    return true;
}

bool ZapiszJakoPdf(const ZG_Zdjecie& z, const QString& plik, bool otworz)
{
    if (!FileExistsEx(z.GetPlik(false)))
        return brakPliku(z, z.GetPlik(false), false);
    UtworzFolder(QFileInfo(plik).absolutePath());
    QTemporaryDir robocze(QFileInfo(plik).absolutePath() + QStringLiteral("/.zg-XXXXXX"));
    if (!robocze.isValid())
        return bladZapisu(plik);
    StronyZdjecia strony;
    // Writing is tried only after the layout succeeded; a missing picture has been reported by
    // then.
    if (!UlozJednaStrone(z, robocze.path(), strony) || !ZapiszStronyPdf(strony, z.Nazwa, plik))
        return false;
    if (otworz)
        orma::desktop::PokazUtworzonyPlik(plik);
    return true;
}
