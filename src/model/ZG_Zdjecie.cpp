// The group photo and its markers: the marker list, renumbering, the label
// geometry of a marker, captions, field access by code and the sizing of
// markers kept by older data files.

#include "model/ZG_Zdjecie.h"

#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/IdLists.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TextOrder.h"
#include "model/ViewerPaths.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

// ---- ZG_Element ------------------------------------------------------------------------

ZG_Element ZG_Element::Make(const QString& tytul, const QString& opis, int idOsoby, int x2, int y2, int w, int h,
                            int attachTo, int attachAlign)
{
    // IdZnacznika stays -1 until AddElement gives an id, so until then the marker cannot be told
    // from others by FindElement.
    ZG_Element e;
    e.Tytul = tytul;
    e.Opis = opis;
    e.IdOsoby = idOsoby;
    e.X2 = x2;
    e.Y2 = y2;
    e.W = w;
    e.H = h;
    e.AttachTo = attachTo;
    e.AttachAlign = attachAlign;
    return e;
}

void ZG_Element::CalcLabelGeometry(bool anchorAtMarker, double scale, int labelW, int labelH, int offX, int offY,
                                   int picW, int picH)
{
    // Every product of floating values becomes an output coordinate by
    // dropping its fraction (toward zero), as the editor and the outputs
    // have always placed them.
    const auto whole = [](double v) { return static_cast<int>(v); };
    const int mx = whole(X2 * scale + offX);
    const int my = whole(Y2 * scale + offY);
    const int rx = whole(picW * scale + offX);
    const int by = whole(picH * scale + offY);
    // A size of -1 gives 16 output units whatever the scale, while a stored size is scaled: 40 at
    // scale 0.5 gives 20.
    const int mw = W == -1 ? DomyslnyRozmiar : whole(W * scale);
    const int mh = H == -1 ? DomyslnyRozmiar : whole(H * scale);

    double f = 0.5;
    if (AttachAlign == 1)
        f = 0.2;
    else if (AttachAlign == 3)
        f = 0.8;

    // dx and dy move the label off its anchor. Left at 0, as for DoGory, the label is centred
    // across the anchor and hangs down from it.
    int dx = 0;
    int dy = 0;
    switch (AttachTo) {
    case DoDolu: {
        const int a = whole(mx + mw * f);
        PunktZdjecia = QPoint(a, by);
        PunktZnacznika = QPoint(a, my + mh);
        // The label stands on the anchor: with labelH 20 and the anchor at y 300 the top is 281
        // and the exclusive bottom 301, so the last row is the anchor's own.
        dy = 1 - labelH;
        break;
    }
    case DoLewej: {
        const int a = whole(my + mh * f);
        PunktZdjecia = QPoint(offX, a);
        PunktZnacznika = QPoint(mx, a);
        // Cancels the labelW / 2 taken off below, so the label's left edge is exactly the anchor
        // and the label extends to the right.
        dx = labelW / 2;
        dy = (-labelH) / 2;
        break;
    }
    case DoPrawej: {
        const int a = whole(my + mh * f);
        PunktZdjecia = QPoint(rx, a);
        PunktZnacznika = QPoint(mx + mw, a);
        // Mirrors the bottom case: with labelW 30 and the anchor at x 600, dx is -14, the left
        // edge 571 and the exclusive right edge 601, so the last column is the anchor's.
        dx = (-labelW) / 2 + 1;
        dy = (-labelH) / 2;
        break;
    }
    default: { // DoGory, and any side a damaged file may hold
        const int a = whole(mx + mw * f);
        PunktZdjecia = QPoint(a, offY);
        PunktZnacznika = QPoint(a, my);
        break;
    }
    }

    const QPoint anchor =
        anchorAtMarker && UstawieniaGlobalne::PokazZdjecieGrupoweZnacznikKrawedz ? PunktZnacznika : PunktZdjecia;
    // The half width is a whole number on both sides, so a labelW of 31 gives a frame 30 wide; the
    // height stays labelH.
    const int left = anchor.x() + dx - labelW / 2;
    const int top = anchor.y() + dy;
    const int right = anchor.x() + dx + labelW / 2;
    const int bottom = anchor.y() + dy + labelH;
    RamkaEtykiety = QRect(left, top, right - left, bottom - top);
}

QString ZG_Element::GetCaption(bool withNumber, const KV_OpisOsoby& opis, const KVBaza* baza) const
{
    const int sposob = UstawieniaGlobalne::PokazSposobGrupoweListaOsob;
    // The title is the starting text and so the fallback when the marker has no person, no
    // database is at hand or the id is not found.
    QString text = Tytul;
    if (!baza)
        baza = gBaza;
    if (IdOsoby != -1 && baza) {
        if (TDaneOsoby* osoba = baza->FindOsoba(IdOsoby)) {
            const QString p = osoba->GetDisplayName(opis);
            // Modes 1 and 3 prefer the title and take the person's name only when the title is
            // empty.
            if (sposob == 0 || sposob == 2 || Tytul.isEmpty())
                text = p;
        }
    }
    if (sposob == 2 || sposob == 3)
        text = JoinTextTrim(text, QStringLiteral(" | "), Opis);
    // Joined last, so the number precedes the whole caption, description included.
    if (withNumber)
        text = JoinTextTrim(Kod, QStringLiteral(": "), text);
    return text;
}

bool operator<(const ZG_Element& a, const ZG_Element& b)
{
    // Compares numbers rather than text, so "10" follows "9".
    return parseIntBounded(a.Kod, -1) < parseIntBounded(b.Kod, -1);
}

// ---- ZG_Zdjecie: markers ------------------------------------------------------------------

ZG_Zdjecie::ZG_Zdjecie()
    : Prywatne(UstawieniaGlobalne::ZdjeciaPubliczne ? Publiczne : 0)
{
}

int ZG_Zdjecie::AddElement(ZG_Element element)
{
    // The counter only moves forward here, and an id the marker brings along is overwritten, so a
    // marker copied from elsewhere gets a new one.
    const int id = NastepnyNumer++;
    element.IdZnacznika = id;
    if (element.Kod.isEmpty())
        element.Kod = QString::number(id);
    Znaczniki.append(std::move(element));
    return id;
}

// The pointer leads into Znaczniki: adding, deleting or renumbering markers can invalidate it.
// Keep the marker id, not the pointer, across such calls.
const ZG_Element* ZG_Zdjecie::GetElement(int index) const
{
    return index >= 0 && index < GetElementCount() ? &Znaczniki[index] : nullptr;
}

ZG_Element* ZG_Zdjecie::GetElement(int index)
{
    // Indexing the non-const list first detaches it from copies that still share its storage, so a
    // write through this pointer stays in this photo.
    return index >= 0 && index < GetElementCount() ? &Znaczniki[index] : nullptr;
}

const ZG_Element* ZG_Zdjecie::FindElement(int idZnacznika) const
{
    for (const ZG_Element& e : Znaczniki) {
        if (e.IdZnacznika == idZnacznika)
            return &e;
    }
    return nullptr;
}

ZG_Element* ZG_Zdjecie::FindElement(int idZnacznika)
{
    return const_cast<ZG_Element*>(std::as_const(*this).FindElement(idZnacznika));
}

const ZG_Element* ZG_Zdjecie::FindElementByOsoba(int idOsoby) const
{
    // Unlinked markers hold -1 too, so without this test the first of them would be returned as
    // the marker of "nobody".
    if (idOsoby == -1)
        return nullptr;
    for (const ZG_Element& e : Znaczniki) {
        if (e.IdOsoby == idOsoby)
            return &e;
    }
    return nullptr;
}

bool ZG_Zdjecie::DeleteElement(int idZnacznika)
{
    for (qsizetype i = 0; i < Znaczniki.size(); ++i) {
        if (Znaczniki[i].IdZnacznika == idZnacznika) {
            // Later markers move up one position but keep their id and Kod; the gap in the shown
            // numbers lasts until renumberMarkers runs.
            Znaczniki.removeAt(i);
            return true;
        }
    }
    return false;
}

void ZG_Zdjecie::SelectElement(int idZnacznika)
{
    // Markers that never went through AddElement have id -1; the first test keeps a call that
    // clears the selection from selecting them.
    for (ZG_Element& e : Znaczniki)
        e.Zaznaczony = idZnacznika != -1 && e.IdZnacznika == idZnacznika;
    SaveElementRects();
}

void ZG_Zdjecie::SaveElementRects()
{
    for (ZG_Element& e : Znaczniki)
        e.ZapisanyProstokat = {e.X2, e.Y2, e.W, e.H};
}

ZG_Element* ZG_Zdjecie::GetSelectedElement()
{
    for (ZG_Element& e : Znaczniki) {
        if (e.Zaznaczony)
            return &e;
    }
    return nullptr;
}

ZG_Element* ZG_Zdjecie::FindElementAt(int x, int y)
{
    const auto contains = [x, y](const ZG_Element& e) {
        // All four edges are outside: a box at X2 10 with W 5 is hit for x from 11 to 14.
        return e.X2 < x && x < e.X2 + e.W && e.Y2 < y && y < e.Y2 + e.H;
    };
    // Where boxes overlap, the selected marker keeps the hit even if another stands earlier in the
    // list; otherwise the first in list order wins.
    if (ZG_Element* selected = GetSelectedElement(); selected && contains(*selected))
        return selected;
    for (ZG_Element& e : Znaczniki) {
        if (contains(e))
            return &e;
    }
    return nullptr;
}

void renumberMarkers(ZG_Zdjecie& zdjecie)
{
    // Sort key of one marker: the group of its side (top, right, bottom,
    // left; 0 for a marker without a side) and two coordinates of its centre,
    // along the edge first.
    struct Key
    {
        int group = 0;
        int first = 0;
        int second = 0;
        qsizetype position = 0;
    };
    QList<ZG_Element>& markers = zdjecie.Znaczniki;
    std::vector<Key> keys;
    keys.reserve(static_cast<size_t>(markers.size()));
    for (qsizetype i = 0; i < markers.size(); ++i) {
        const ZG_Element& e = markers[i];
        // The drawn size places the centre where the user sees it: a box at X2 100 with W -1 has
        // its centre at 108.
        const int cx = e.X2 + e.DrawnW() / 2;
        const int cy = e.Y2 + e.DrawnH() / 2;
        Key k;
        k.position = i;
        switch (e.AttachTo) {
        case ZG_Element::DoGory:
            // The assignment replaces the whole key, so the position has to be given again. Top
            // and bottom sort by x first, the two upright sides by y first.
            k = {1, cx, cy, i};
            break;
        case ZG_Element::DoPrawej:
            k = {2, cy, cx, i};
            break;
        case ZG_Element::DoDolu:
            k = {3, cx, cy, i};
            break;
        case ZG_Element::DoLewej:
            k = {4, cy, cx, i};
            break;
        // Group, first and second stay 0, so all markers without a known side tie, wherever they
        // lie, and only their position orders them.
        default:
            break;
        }
        keys.push_back(k);
    }
    // Ties stand in the reverse of their list order.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // The positions are compared crosswise, so tied markers at 0, 1, 2 come out as 2, 1, 0.
        // Positions are unique, so no two keys are equal and the result does not depend on
        // std::sort, which is not stable.
        return std::tie(a.group, a.first, a.second, b.position) < std::tie(b.group, b.first, b.second, a.position);
    });

    QList<ZG_Element> ordered;
    ordered.reserve(markers.size());
    int numer = 0;
    for (const Key& k : keys) {
        ZG_Element e = markers[k.position];
        // Any Kod set before is lost, while IdZnacznika stays, so lookups by id still hold after
        // the reordering although positions do not.
        e.Kod = QString::number(++numer);
        ordered.append(std::move(e));
    }
    // The numbers just given are 1..n in this order, so the list already
    // stands in shown-number order.
    markers = std::move(ordered);
}

// ---- ZG_Zdjecie: picture file and title ---------------------------------------------------------

QString ZG_Zdjecie::GetPlik(bool raw) const
{
    return raw ? Plik : ResolveMediaPath(Plik);
}

void ZG_Zdjecie::ApplyViewerPath(const QString& programFolder)
{
    // Overwrites the stored path itself, so GetPlik gives the program-folder path even when asked
    // for the raw one.
    Plik = ViewerEditionPath(Plik, programFolder);
}

QString ZG_Zdjecie::GetTytul(bool withDate) const
{
    QString t = Nazwa.isEmpty() ? QStringLiteral("?") : Nazwa;
    if (withDate && !Data.IsEmpty())
        t += QStringLiteral(" [") + Data.ToDisplayText(false, true) + QStringLiteral("]");
    return TrimBlanksAndControls(t);
}

// ---- ZG_Zdjecie: fields by code --------------------------------------------------------------------

namespace {

using Z = ZG_Zdjecie;

// Display rules take options as their second argument; group photos have none to pass, so an empty
// type fills the place.
struct Opcje
{
};

using F = FieldRules<Z, Opcje>;
using Rule = F::Rule;
using Table = F::Table;

// A text field the replace tool may change.
template <QString Z::*M>
constexpr Rule text(int id)
{
    return {id, nullptr, nullptr, &F::setText<M>, &F::showText<M>, &F::cmpText<M>};
}

// Group photos have no catalogue (the data file names their attributes
// itself), so no rule carries an attribute or a stored-text getter.
const Table& table()
{
    // Built once, at the first call. In each rule the fourth entry stores, the fifth displays and
    // the sixth compares; a null fourth entry, as for the date, keeps SetFieldText from changing
    // the field. PolePrywatne shows "-" for the value 10 and "+" for any other.
    static const Table t{
        text<&Z::Nazwa>(Z::PoleNazwa),
        {Z::PolePrywatne, nullptr, nullptr, nullptr,
         [](Z& z, const Opcje&) { return z.Prywatne == Z::Publiczne ? QStringLiteral("-") : QStringLiteral("+"); },
         &F::cmpNumber<&Z::Prywatne>},
        {Z::PolePlik, nullptr, nullptr, [](Z& z, const QString& t) { z.SetPlik(t); },
         [](Z& z, const Opcje&) { return z.GetPlik(true); },
         [](Z& a, Z& b) { return CompareText(a.GetPlik(true), b.GetPlik(true)); }},
        {Z::PoleLiczbaOsob, nullptr, nullptr, nullptr,
         [](Z& z, const Opcje&) { return CountText(z.GetElementCount()); },
         [](Z& a, Z& b) { return CompareNumbers(a.GetElementCount(), b.GetElementCount()); }},
        text<&Z::Rodzina>(Z::PoleRodzina),
        text<&Z::Kategoria>(Z::PoleKategoria),
        {Z::PoleData, nullptr, nullptr, nullptr, &F::showDate<&Z::Data>, &F::cmpDate<&Z::Data>},
        text<&Z::Opis>(Z::PoleOpis),
        F::derivedNumber<&Z::ID>(Z::PoleId),
    };
    return t;
}

} // namespace

QString ZG_Zdjecie::GetFieldName(int code)
{
    return FieldCaption(7600, code);
}

QString ZG_Zdjecie::GetFieldText(int code) const
{
    // Display rules only read the record.
    return table().Display(const_cast<ZG_Zdjecie&>(*this), code, Opcje{});
}

void ZG_Zdjecie::SetFieldText(int code, const QString& text)
{
    // The lambda reads the field anew at each call, so it can give the text before the store as
    // well as after it. It captures by reference and must not outlive this call.
    table().StoreCounted(gBaza, *this, code, text, [&] { return GetFieldText(code); });
}

int ZG_Zdjecie::Compare(const ZG_Zdjecie& a, const ZG_Zdjecie& b, int code, bool descending)
{
    // Comparisons only read the records.
    return table().Compare(const_cast<ZG_Zdjecie&>(a), const_cast<ZG_Zdjecie&>(b), code, descending);
}

void FillZdjecieGrupowePola(FieldList& lista, bool full, bool leaveOutDateAndId)
{
    // Starts from empty, so a list can be refilled when the choice of set changes; the column
    // filler below adds to what its list holds.
    lista.clear();
    QList<int> codes;
    if (full) {
        codes = {Z::PoleNazwa,   Z::PoleKategoria, Z::PolePrywatne, Z::PolePlik,
                 Z::PoleRodzina, Z::PoleData,      Z::PoleOpis,     Z::PoleId};
    } else {
        // leaveOutDateAndId matters only for this short set; the full set has date and id
        // regardless. When kept, they stand before the description, which closes the list.
        codes = {Z::PoleNazwa, Z::PolePlik, Z::PoleKategoria, Z::PoleRodzina};
        if (!leaveOutDateAndId)
            codes << Z::PoleData << Z::PoleId;
        codes << Z::PoleOpis;
    }
    for (int code : codes)
        lista.append({ZG_Zdjecie::GetFieldName(code), code});
}

void FillZdjecieGrupoweKolumny(QList<RaportItem>& kolumny)
{
    AppendColumns(kolumny, &ZG_Zdjecie::GetFieldName,
                  {{Z::PoleNazwa, 250},
                   {Z::PoleData, 100},
                   {Z::PoleKategoria, 100},
                   {Z::PolePrywatne, 70},
                   {Z::PoleLiczbaOsob, 100},
                   {Z::PoleRodzina, 120},
                   {Z::PolePlik, 400}});
}

// ---- markers of older data files ------------------------------------------------------------------

LegacyMarkerGeometry::LegacyMarkerGeometry(const ZG_Zdjecie& zdjecie, ResolutionReader reader)
    : m_path(zdjecie.GetPlik(false)),
      m_wysokosc(zdjecie.Wysokosc),
      m_reader(std::move(reader))
{
}

void LegacyMarkerGeometry::Apply(ZG_Element& marker)
{
    // An empty reader is passed over, since calling an empty std::function throws. The reader
    // fills a local value, so a failed attempt leaves m_dpi and m_known as they were and the next
    // marker tries again.
    if (!m_known && m_reader) {
        double dpi = 0;
        if (m_reader(m_path, dpi)) {
            m_known = true;
            m_dpi = dpi;
        }
    }
    // At 300 dpi the box is 120 x 150 pixels; at 96 dpi it is 38 x 48, the fraction of 38.4 being
    // dropped.
    const int w = m_known ? static_cast<int>(0.4 * m_dpi) : 40;
    const int h = m_known ? static_cast<int>(0.5 * m_dpi) : 50;
    // Turns the centre into the top-left corner: centre (500, 400) with a 120 x 150 box gives
    // (440, 325). A second call for the same marker would take that corner for a centre and shift
    // the box again.
    marker.X2 -= w / 2;
    marker.Y2 -= h / 2;
    marker.W = w;
    marker.H = h;
    marker.AttachAlign = 2;
    // Y2 is the top edge by now, not the centre. In a photo 800 high, a top at 325 is below 400
    // and gives DoGory. An unknown height of -1 halves to 0, so any top at 0 or lower in the
    // picture gives DoDolu.
    marker.AttachTo = marker.Y2 < m_wysokosc / 2 ? ZG_Element::DoGory : ZG_Element::DoDolu;
}

bool LegacyMarkerGeometry::ReadPictureResolution(const QString& path, double& dpi)
{
    const QImage picture = LoadPicture(path);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return false;
    // A file that states no resolution keeps the resolution every new
    // picture gets, which follows the screen; such files count as 96 dpi.
    static const int unstated = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    // A file that states exactly the default resolution cannot be told from one that states none
    // and counts as 96 too. Otherwise 2835 dots per metre give 72.009, rounded to 72.
    const int dpm = picture.dotsPerMeterX();
    // Pictures state whole dots per inch in practice; the way through dots
    // per metre must not turn 300 into 299.99.
    dpi = dpm == unstated || dpm <= 0 ? 96.0 : std::round(dpm * 0.0254);
    return true;
}
