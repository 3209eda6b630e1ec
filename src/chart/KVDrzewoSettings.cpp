/*
 * Turns stored text attributes into typed chart settings, packs the line runs of each generation
 * into tracks, and computes where edges meet a node box. Most settings are read from the attribute
 * list at each call, but the box colours are copied by WczytajRamki and go stale until it runs
 * again. For the lines, DodajOdcinek first gathers the runs, then PrzydzielTory sorts them and
 * assigns tracks, and only after that do Przesuniecie, TorOdcinka and ZakresPokolen give
 * meaningful answers. The sorting moves records, so the indexes, which hold positions, are rebuilt
 * at its end.
 */
#include "chart/KVDrzewo.h"

#include <algorithm>
#include <cmath>

namespace {

// Red sits in the lowest byte: rgb(255, 0, 0) is 255 and rgb(0, 0, 255) is 16711680. Colours
// stored as attributes are read as the same kind of number.
constexpr int rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// A whole number as the stored values hold it; false for anything else.
bool wholeNumber(const QString& text, int& value)
{
    // Spaces around the number are accepted; empty text, "12.5" and a number too large for int
    // fail.
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

// Converts to inches and rounds to hundredths, so 10 mm becomes "0.39".
QString MmNaCaleTekst(double mm)
{
    // Formatted by hand, never through the locale: dot reads a point only.
    return QString::asprintf("%4.2f", mm / 25.4).replace(QLatin1Char(','), QLatin1Char('.'));
}

// If the separator is missing or stands at the very start, the whole text comes back untrimmed as
// the first part and the rest is empty. Otherwise both parts are trimmed and the separator itself
// is dropped.
UTILfunStringParts PodzielPierwszaLinia(const QString& text, const QString& separator)
{
    const qsizetype p = text.indexOf(separator);
    if (p <= 0)
        return {text, QString()};
    return {text.left(p).trimmed(), text.mid(p + separator.size()).trimmed()};
}

// ---- PP_ATR_List

const PP_ATR* PP_ATR_List::Find(const QString& name) const
{
    // Names are compared with case, and the first match wins. Set trims names in the same way
    // before storing them, so both sides agree.
    const QString n = name.trimmed();
    for (const PP_ATR& a : items) {
        if (a.name == n)
            return &a;
    }
    return nullptr;
}

void PP_ATR_List::Set(const QString& name, const QString& value)
{
    const QString n = name.trimmed();
    for (PP_ATR& a : items) {
        if (a.name == n) {
            a.value = value;
            return;
        }
    }
    items.push_back({n, value});
}

int PP_ATR_List::GetInt(const QString& name, int defaultValue) const
{
    const PP_ATR* a = Find(name);
    int v = 0;
    return a && wholeNumber(a->value, v) ? v : defaultValue;
}

// The divisor applies to the stored number but not to the default, which is already in the final
// unit. With divisor 10, stored "155" gives 15.5, while a missing entry or the text "15.5" gives
// the default unchanged.
double PP_ATR_List::GetDouble(const QString& name, double defaultValue, double divisor) const
{
    const PP_ATR* a = Find(name);
    int v = 0;
    if (!a || !wholeNumber(a->value, v) || divisor == 0)
        return defaultValue;
    return v / divisor;
}

// An entry stored as empty text is returned empty; the default stands in for a missing entry only.
QString PP_ATR_List::GetText(const QString& name, const QString& defaultValue) const
{
    const PP_ATR* a = Find(name);
    return a ? a->value : defaultValue;
}

// Only an exact "Y" is true. Any other stored value is false even where the default is true.
bool PP_ATR_List::GetBool(const QString& name, bool defaultValue) const
{
    const PP_ATR* a = Find(name);
    return a ? a->value == QLatin1String("Y") : defaultValue;
}

// ---- family lines

void KVDrzewoFamilyLine::DodajOdcinek(const QString& name, double x1, double x2)
{
    // Repeated calls for one name widen a single segment, with the ends given in either order: 10
    // to 30 followed by 50 to 20 leaves 10 to 50 with a count of 2.
    const auto it = index.constFind(name);
    if (it != index.constEnd()) {
        KVDrzewoFamilyLineItem& s = segments[static_cast<size_t>(*it)];
        s.right = std::max({s.right, x2, x1});
        s.left = std::min({s.left, x2, x1});
        ++s.count;
        return;
    }
    KVDrzewoFamilyLineItem s;
    s.name = name;
    s.right = std::max(x1, x2);
    s.left = std::min(x1, x2);
    s.count = 1;
    index.insert(name, static_cast<int>(segments.size()));
    segments.push_back(std::move(s));
}

void KVDrzewoFamilyLines::DodajOdcinek(int key, const QString& name, double x1, double x2)
{
    auto it = m_keys.constFind(key);
    if (it == m_keys.constEnd()) {
        KVDrzewoFamilyLine l;
        l.key = key;
        it = m_keys.insert(key, static_cast<int>(lines.size()));
        lines.push_back(std::move(l));
    }
    lines[static_cast<size_t>(*it)].DodajOdcinek(name, x1, x2);
    used = true;
}

void KVDrzewoFamilyLines::reindex()
{
    m_keys.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        KVDrzewoFamilyLine& l = lines[i];
        m_keys.insert(l.key, static_cast<int>(i));
        l.index.clear();
        for (size_t k = 0; k < l.segments.size(); ++k)
            l.index.insert(l.segments[k].name, static_cast<int>(k));
    }
}

// Puts each segment on the lowest track where it overlaps nothing, taking them in ascending order
// of Dlugosc. If the order is C 10-18, A 0-10, B 5-20, then C and A share track 0, B goes to track
// 1 and highestTrack is 1. The lines themselves are sorted by key because ZakresPokolen counts
// generations by position.
void KVDrzewoFamilyLines::PrzydzielTory()
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const KVDrzewoFamilyLine& a, const KVDrzewoFamilyLine& b) { return a.key < b.key; });
    for (KVDrzewoFamilyLine& l : lines) {
        std::stable_sort(
            l.segments.begin(), l.segments.end(),
            [](const KVDrzewoFamilyLineItem& a, const KVDrzewoFamilyLineItem& b) { return a.Dlugosc() < b.Dlugosc(); });
        // Segments per track, so a new segment is tried against its track's
        // segments only.
        std::vector<std::vector<size_t>> tory;
        for (size_t k = 0; k < l.segments.size(); ++k) {
            KVDrzewoFamilyLineItem& s = l.segments[k];
            int wolny = -1;
            for (size_t t = 0; t < tory.size() && wolny < 0; ++t) {
                bool kolizja = false;
                for (size_t j : tory[t]) {
                    const KVDrzewoFamilyLineItem& o = l.segments[j];
                    // Strict comparisons let segments that merely touch, such as 0-10 and 10-18,
                    // share a track.
                    if (s.left < o.right && o.left < s.right) {
                        kolizja = true;
                        break;
                    }
                }
                if (!kolizja)
                    wolny = static_cast<int>(t);
            }
            if (wolny < 0) {
                wolny = static_cast<int>(tory.size());
                tory.emplace_back();
            }
            s.track = wolny;
            tory[static_cast<size_t>(wolny)].push_back(k);
        }
        l.highestTrack = 0;
        for (const KVDrzewoFamilyLineItem& s : l.segments)
            l.highestTrack = std::max(l.highestTrack, s.track);
    }
    reindex();
}

// Sums the extra room taken by lines whose key lies strictly below v. With spacing 3 and highest
// tracks 2 at key 100 and 1 at key 200, v = 200 gives 6 and v = 201 gives 9. A line with a single
// track adds nothing.
double KVDrzewoFamilyLines::Przesuniecie(double spacing, double v) const
{
    double d = 0;
    for (const KVDrzewoFamilyLine& l : lines) {
        if (l.key < v)
            d += l.highestTrack * spacing;
    }
    return d;
}

int KVDrzewoFamilyLines::TorOdcinka(int key, const QString& name) const
{
    const auto it = m_keys.constFind(key);
    if (it == m_keys.constEnd())
        return -1;
    const KVDrzewoFamilyLine& l = lines[static_cast<size_t>(*it)];
    const auto s = l.index.constFind(name);
    return s == l.index.constEnd() ? -1 : l.segments[static_cast<size_t>(*s)].track;
}

// The two references come in as numbers of generations, -1 for no limit, and go out as key bounds.
// With keys 10, 20, 30, 40 and the root on 30, 1 and 0 become 20 and 40, and 30 is returned.
// Limits running past either end become 0 and 9999999. If the root is on no line, 0 is returned
// and both still hold the counts.
int KVDrzewoFamilyLines::ZakresPokolen(int idKorzenia, int& przodkowie, int& potomkowie) const
{
    const QString nazwa = QString::number(idKorzenia);
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i < n; ++i) {
        if (!lines[static_cast<size_t>(i)].index.contains(nazwa))
            continue;
        if (przodkowie == -1 || i - przodkowie < 0)
            przodkowie = 0;
        else
            przodkowie = lines[static_cast<size_t>(i - przodkowie)].key;
        if (potomkowie == -1 || i + potomkowie + 1 >= n)
            potomkowie = 9999999;
        else
            potomkowie = lines[static_cast<size_t>(i + potomkowie + 1)].key;
        return lines[static_cast<size_t>(i)].key;
    }
    return 0;
}

void KVDrzewoFamilyLines::Wyczysc()
{
    lines.clear();
    m_keys.clear();
    used = false;
}

// ---- settings

KVDrzewoSettings::KVDrzewoSettings()
    : Paleta{rgb(0, 0, 0),   rgb(255, 0, 0),   rgb(0, 0, 255),     rgb(0, 128, 0),   rgb(128, 0, 128), rgb(0, 0, 128),
             rgb(0, 0, 0),   rgb(255, 0, 255), rgb(128, 128, 128), rgb(0, 255, 255), rgb(255, 255, 0), rgb(0, 0, 0),
             rgb(255, 0, 0), rgb(0, 0, 255),   rgb(0, 128, 0),     rgb(0, 0, 0)}
{
}

// Drops the results of a build only. Attributes, palette, box colours and the buffered graph lines
// stay.
void KVDrzewoSettings::Wyczysc()
{
    ZapisaneOsoby.clear();
    ZapisaneZwiazki.clear();
    ZapisaneOsobyZbior.clear();
    ZapisaneZwiazkiZbior.clear();
    OsobyLinii.clear();
    Wyroznione.clear();
    LinieRodzin.Wyczysc();
    WierszeOsob.Wyczysc();
    Blad.clear();
}

void KVDrzewoSettings::WczytajRamki()
{
    // Men's boxes are pale blue unless set otherwise, so that the sexes
    // differ at a glance (women's and union boxes pale pink).
    const auto read = [this](const QString& p, KVRamkaKolory& r) {
        const int fill = p == QLatin1String("M") ? rgb(217, 236, 255) : rgb(255, 217, 255);
        r.fillStyle = Atrybuty.GetInt(QStringLiteral("Ramka%1FillStyle").arg(p), 0);
        r.fill1 = Atrybuty.GetInt(QStringLiteral("Ramka%1FillColor1").arg(p), fill);
        r.fill2 = Atrybuty.GetInt(QStringLiteral("Ramka%1FillColor2").arg(p), rgb(255, 255, 255));
        r.outline = Atrybuty.GetInt(QStringLiteral("Ramka%1BorderColor").arg(p), rgb(128, 128, 128));
        // Style 2 is not passed on as a style: it becomes style 0 with all three colours set to
        // -1, overriding any stored colours.
        if (r.fillStyle == 2) {
            r.fillStyle = 0;
            r.outline = r.fill1 = r.fill2 = -1;
        }
    };
    read(QStringLiteral("K"), RamkaK);
    read(QStringLiteral("M"), RamkaM);
    read(QStringLiteral("Z"), RamkaZ);
}

bool KVDrzewoSettings::GetStartPageShow() const
{
    return Atrybuty.GetBool(QStringLiteral("StartPageShow"), true);
}

double KVDrzewoSettings::GetStartPageWidth() const
{
    return MmToInch(Atrybuty.GetDouble(QStringLiteral("StartPagePageWidth"), 400, 10));
}

// The start page lies to the left of the chart, so its width counts as margin while it is shown.
// With the defaults that is 20 + 400 mm, about 16.54 inches.
double KVDrzewoSettings::GetMarginLeft() const
{
    double m = MmToInch(Atrybuty.GetDouble(QStringLiteral("PageMarginLeft"), 20, 10));
    if (GetStartPageShow())
        m += GetStartPageWidth();
    return m;
}

double KVDrzewoSettings::GetMarginRight() const
{
    return MmToInch(Atrybuty.GetDouble(QStringLiteral("PageMarginRight"), 20, 10));
}

double KVDrzewoSettings::GetMarginTop() const
{
    return MmToInch(Atrybuty.GetDouble(QStringLiteral("PageMarginTop"), 20, 10));
}

double KVDrzewoSettings::GetMarginBottom() const
{
    return MmToInch(Atrybuty.GetDouble(QStringLiteral("PageMarginBottom"), 20, 10));
}

// Kind numbers are shared with GetFontTekst, GetFontColor and GetAlign. Kind 3 has a font and a
// colour but no text here, so it gives an empty string like an unknown kind.
QString KVDrzewoSettings::GetTekst(int kind) const
{
    const char* key = nullptr;
    switch (kind) {
    case 1:
        key = "StartPageHeaderText";
        break;
    case 2:
        key = "StartPageHeader2Text";
        break;
    case 4:
        key = "StartPageSentencja";
        break;
    case 10:
        key = "PageNagText";
        break;
    case 11:
        key = "PageStopkaText";
        break;
    default:
        return {};
    }
    return Atrybuty.GetText(QLatin1String(key), QString());
}

QString KVDrzewoSettings::GetFontTekst(int kind) const
{
    switch (kind) {
    case 1:
        return Atrybuty.GetText(QStringLiteral("StartPageHeaderFont"), QStringLiteral("Arial, 36pt"));
    case 2:
        return Atrybuty.GetText(QStringLiteral("StartPageHeader2Font"), QStringLiteral("Arial, 26pt"));
    case 3:
        return Atrybuty.GetText(QStringLiteral("StartPageOpisFont"), QStringLiteral("Arial,10pt"));
    case 4:
        return Atrybuty.GetText(QStringLiteral("StartPageSentencjaFont"), QStringLiteral("Arial, 12pt"));
    case 10:
        return Atrybuty.GetText(QStringLiteral("PageNagFont"), QStringLiteral("Arial, 16pt"));
    case 11:
        return Atrybuty.GetText(QStringLiteral("PageStopkaFont"), QStringLiteral("Arial, 12pt"));
    default:
        return {};
    }
}

// The keys for kinds 10 and 11 lack the "Font" part the others have, so they cannot be built from
// the font keys.
int KVDrzewoSettings::GetFontColor(int kind) const
{
    const char* key = nullptr;
    switch (kind) {
    case 1:
        key = "StartPageHeaderFontColor";
        break;
    case 2:
        key = "StartPageHeader2FontColor";
        break;
    case 3:
        key = "StartPageOpisFontColor";
        break;
    case 4:
        key = "StartPageSentencjaFontColor";
        break;
    case 10:
        key = "PageNagColor";
        break;
    case 11:
        key = "PageStopkaColor";
        break;
    default:
        return 0;
    }
    return Atrybuty.GetInt(QLatin1String(key), 0);
}

int KVDrzewoSettings::GetAlign(int kind) const
{
    if (kind == 10)
        return Atrybuty.GetInt(QStringLiteral("PageNagAlign"), 0);
    if (kind == 11)
        return Atrybuty.GetInt(QStringLiteral("PageStopkaAlign"), 0);
    return 0;
}

// The result is in millimetres, unlike the margins above. The end gap is taken off at both ends:
// stored "100" with an OdstepKonca of 1 leaves 8.
double KVDrzewoSettings::GetOdstepLinii() const
{
    return Atrybuty.GetDouble(QStringLiteral("OdstepPokolenia"), 5, 10) - 2 * OdstepKonca;
}

int KVDrzewoSettings::KolorToru(int track) const
{
    // Tracks beyond the palette (and a run the family lines never saw) are
    // drawn black, the colour of the first track.
    if (track < 0 || track >= static_cast<int>(Paleta.size()))
        return 0;
    return Paleta[static_cast<size_t>(track)];
}

// Spreads b connections evenly around the middle of the box, with a counted from 1. For b = 3 and
// a spacing of 0.1 inch, a = 1, 2, 3 give offsets of -0.1, 0 and 0.1; a single connection sits in
// the middle. The point lies OdstepKonca outside the top or bottom edge, not on it.
KVDrzewoPoint KVDrzewoItem::PunktPolaczenia(const KVDrzewoSettings& s, bool bottom, int a, int b) const
{
    KVDrzewoPoint p;
    p.x = x + width / 2;
    const double gap = MmToInch(s.OdstepKonca);
    p.y = bottom ? y + height + gap : y - gap;
    if (b > 1) {
        const double r = MmToInch(s.RozstawPolaczen);
        p.x = p.x - (b - 1) * r / 2 + r * (a - 1);
    }
    return p;
}
