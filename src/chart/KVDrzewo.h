#pragma once

#include <QHash>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <unordered_map>
#include <vector>

class ChartOutput;
namespace orma {
class Progress;
}
class IniFile;
class KVBaza;
class TDaneOsoby;
class TRodzina;
class ChartScene;
class TWidokChart;

// The All-In-One graph of a tree view: every person and every union around
// one person is a box (a node); spouses are joined to their union and unions
// to their children by edges. The graph is written as a "digraph G" file,
// placed by Graphviz dot and read back; its family lines keep the horizontal
// runs of the connectors apart; the drawing puts it into the chart scene.
// Lengths of the layout are in inches, of the drawing in points.

// ---- units

inline constexpr double PointsPerInch = 72.0;
inline double MmToInch(double mm)
{
    return mm / 25.4;
}
inline double MmToPoints(double mm)
{
    return mm / 25.4 * 72.0;
}
inline double InchToPoints(double inches)
{
    return inches * 72.0;
}

// Millimetres as inches in the form "%4.2f" with a point, whatever the locale.
QString MmNaCaleTekst(double mm);

// The text up to the first separator and the rest, both trimmed; the whole
// text and an empty rest when the separator is missing or stands first.
struct UTILfunStringParts
{
    QString first;
    QString rest;
};
UTILfunStringParts PodzielPierwszaLinia(const QString& text, const QString& separator = QStringLiteral("\r\n"));

// ---- named values

struct PP_ATR
{
    QString name;
    QString value;
};

// The graph's options by name. A stored value that is not a number reads as
// the default: a hand-edited or damaged entry must not stop the chart.
class PP_ATR_List
{
public:
    const PP_ATR* Find(const QString& name) const;
    void Set(const QString& name, const QString& value);
    int GetInt(const QString& name, int defaultValue) const;
    // The stored whole number divided by the divisor; the default undivided.
    double GetDouble(const QString& name, double defaultValue, double divisor) const;
    QString GetText(const QString& name, const QString& defaultValue) const;
    // True exactly when the stored value is "Y".
    bool GetBool(const QString& name, bool defaultValue) const;

    std::vector<PP_ATR> items;
};

// ---- family lines

struct KVDrzewoFamilyLineItem
{
    QString name;
    int track = 0;
    double right = -999999999.0;
    double left = 999999999.0;
    int count = 0;
    double Dlugosc() const { return right - left; }
};

struct KVDrzewoFamilyLine
{
    int key = 0;
    int highestTrack = 0;
    std::vector<KVDrzewoFamilyLineItem> segments;
    QHash<QString, int> index; // segment name → position in segments

    void DodajOdcinek(const QString& name, double x1, double x2);
};

// The horizontal runs of the connectors, one line per gap (rank key), each
// union's run on a track of its own where runs would overlap.
class KVDrzewoFamilyLines
{
public:
    void DodajOdcinek(int key, const QString& name, double x1, double x2);
    // Orders the lines by key and gives every segment its track.
    void PrzydzielTory();
    // The sum of highest track × spacing over the lines whose key is below v.
    double Przesuniecie(double spacing, double v) const;
    // The track of the named segment in the line of that key; -1 when none.
    int TorOdcinka(int key, const QString& name) const;
    // The rank window around the row of the root (see the trim of the layout).
    int ZakresPokolen(int idKorzenia, int& przodkowie, int& potomkowie) const;
    void Wyczysc();

    std::vector<KVDrzewoFamilyLine> lines;
    bool used = false;

private:
    QHash<int, int> m_keys; // rank key → position in lines
    void reindex();
};

// ---- settings

struct KVDrzewoPoint
{
    double x = 0;
    double y = 0;
};

struct KVRamkaKolory
{
    int fillStyle = 0;
    int outline = -1;
    int fill1 = -1;
    int fill2 = -1;
};

class KVDrzewoSettings
{
public:
    KVDrzewoSettings();

    // Empties the working state of one layout.
    void Wyczysc();
    void WczytajRamki();

    bool GetStartPageShow() const;
    double GetStartPageWidth() const; // inches
    double GetMarginLeft() const;     // inches, the title strip included
    double GetMarginRight() const;
    double GetMarginTop() const;
    double GetMarginBottom() const;
    QString GetTekst(int kind) const;
    QString GetFontTekst(int kind) const;
    int GetFontColor(int kind) const;
    int GetAlign(int kind) const;
    double GetOdstepLinii() const; // millimetres
    double PunktPdfX(const KVDrzewoPoint& p) const { return (GetMarginLeft() + p.x) * PointsPerInch; }
    double PunktPdfY(const KVDrzewoPoint& p) const { return (GetMarginTop() + p.y) * PointsPerInch; }
    int KolorToru(int track) const;

    int RodzajGrafu = 2;
    KVRamkaKolory RamkaK, RamkaM, RamkaZ; // women, men, unions
    PP_ATR_List Atrybuty;
    QString TekstMetryki, TekstNaglowka, TekstPodnaglowka, TekstNaglowkaStrony, TekstStopkiStrony;
    std::vector<int> Wyroznione;
    // Which relatives the graph takes: 0 ancestors, 1 ancestors and
    // descendants, 2 descendants, 3 all relatives, 4 with all in-laws.
    int RodzajZakresu = 1;
    int LimitPotomkow = -1; // generations; -1 no limit
    int LimitPrzodkow = -1;
    bool WszystkieDzieci = false;
    double MarginesRamki = 1.0; // mm
    double MinSzerokoscZwiazku = 10.0;
    double MinWysokoscZwiazku = 6.0;
    double MarginesTekstu = 2.0;
    double OdstepTorow = 2.0;
    double ProgPionu = 2.0;
    double OdstepKonca = 2.0;
    double RozstawPolaczen = 2.0;
    KVDrzewoFamilyLines LinieRodzin;
    KVDrzewoFamilyLines WierszeOsob;
    double MaksWysokoscOsoby = 0;
    bool Pomiar = false;
    int IdOsoby = -1;
    QString SciezkaPliku;
    QString Blad;
    std::vector<int> Paleta;

    // Working lists of a build.
    QStringList LinieGrafu;
    QSet<QString> LinieGrafuZbior;
    QStringList GrupyRangi;
    std::vector<int> ZapisaneZwiazki, ZapisaneOsoby;
    QSet<int> ZapisaneZwiazkiZbior, ZapisaneOsobyZbior, OsobyLinii;
};

// ---- graph

struct KVDrzewoItem
{
    QString name;
    double x = 0, y = 0, width = 0, height = 0, y0 = 0; // inches
    QString label;
    TDaneOsoby* person = nullptr;
    TRodzina* union_ = nullptr;

    bool IsRodzina() const { return name.startsWith(QLatin1Char('f')); }
    double GetPdfX(const KVDrzewoSettings& s) const { return (s.GetMarginLeft() + x) * PointsPerInch; }
    double GetPdfY(const KVDrzewoSettings& s) const { return (s.GetMarginTop() + y) * PointsPerInch; }
    double GetPdfY0(const KVDrzewoSettings& s) const { return (s.GetMarginTop() + y0) * PointsPerInch; }
    double GetPdfWidth() const { return width * PointsPerInch; }
    double GetPdfHeight() const { return height * PointsPerInch; }
    // Where a connector meets the node (inches): the middle of the bottom
    // (or top) side, the end gap away; the b connectors of b unions of one
    // person side by side, the spread apart.
    KVDrzewoPoint PunktPolaczenia(const KVDrzewoSettings& s, bool bottom, int a, int b) const;
};

struct KVDrzewoRelation
{
    QString from, to;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, yMid = 0; // points
    int track = -1;
    bool direct = false;
};

// How a union was reached in one build (kept by the build, never on the
// union records, so builds of different views never see each other's).
struct KVStanZwiazku
{
    int generation = 0;
    int kind = 0;
    int via = 0; // below 1: not set yet; -100 through several persons
};

// How the boxes of a graph drawn for a website run show the persons the
// run keeps back: as the view's settings make the boxes of the other tree
// kinds show them. A graph without it (on screen, in the tree window's own
// outputs) shows every person in full.
struct KVDrzewoUkrycie
{
    bool zyjaceJakZastrzezone = false; // the living are kept back as the restricted are
    bool imiona = false;               // a kept-back person shows his names, never his dates
    bool zdjecie = false;              // ... and his own picture, else a lock stands for it
};

class KVDrzewo
{
public:
    void Wyczysc();
    KVDrzewoItem& DodajOsobe(TDaneOsoby* osoba);
    KVDrzewoItem& DodajRodzine(TRodzina* zwiazek);
    KVDrzewoRelation& DodajRelacje(const QString& from, const QString& to);
    int GetOsobaCount() const { return static_cast<int>(Osoby.size()); }
    KVDrzewoItem& GetOsobaItem(int i) { return Osoby[static_cast<size_t>(i)]; }
    int GetRodzinaCount() const { return static_cast<int>(Rodziny.size()); }
    KVDrzewoItem& GetRodzinaItem(int i) { return Rodziny[static_cast<size_t>(i)]; }
    int GetRelacjaCount() const { return static_cast<int>(Relacje.size()); }
    KVDrzewoRelation& GetRelacjaItem(int i) { return Relacje[static_cast<size_t>(i)]; }
    KVDrzewoItem* ZnajdzWezel(const QString& name);
    KVDrzewoItem* ZnajdzRodzine(int idZwiazku);
    // Count and 1-based place of the union among the person's unions that
    // have a node, ordered by x; both untouched below two unions.
    void PozycjaZwiazku(const TDaneOsoby* osoba, int idZwiazku, int& count, int& place);
    // Registers the drawn texts for the PDF font subsets.
    void ZbierzZnaki(ChartOutput& out) const;
    // Rebuilds the name lookups after nodes were removed.
    void Przeindeksuj();
    bool JestWykluczony(const QString& name) const { return WykluczoneZbior.contains(name); }
    void Wyklucz(const QString& name);
    // The person is kept back by the graph's rule (Ukrycie).
    bool OsobaUkryta(const TDaneOsoby* osoba) const;
    // The labels of the boxes, as the rule leaves them: the node sizes and
    // the drawing take the same texts, so no box's size tells of a text
    // it does not show.
    QString EtykietaOsoby(const TDaneOsoby& osoba) const;
    QString EtykietaZwiazku(const TRodzina& zwiazek) const;

    double Szerokosc = 0, Wysokosc = 0; // inches
    KVBaza* Baza = nullptr;
    // The progress of the build and layout, where they can also be stopped
    // (none: nothing is shown).
    orma::Progress* Postep = nullptr;
    KVDrzewoSettings Ustawienia;
    std::vector<int> Kolejka;
    int MaxGeneration = 9999999;
    int MinGeneration = -9999999;
    std::vector<KVDrzewoItem> Osoby;
    std::vector<KVDrzewoItem> Rodziny;
    std::vector<KVDrzewoRelation> Relacje;
    QStringList Wykluczone;
    QSet<QString> WykluczoneZbior;
    // Build state per union id, and the queue's members.
    std::unordered_map<int, KVStanZwiazku> StanZwiazkow;
    QSet<int> WKolejce;
    // The person group of a node (the union it was written under as a child).
    QHash<int, int> GrupyOsob;
    // The title picture that found no room has been reported for this layout.
    bool ZgloszonoBrakMiejsca = false;
    // The rule of the website run the graph is drawn for; none elsewhere.
    std::optional<KVDrzewoUkrycie> Ukrycie;

private:
    QHash<QString, int> m_osoby, m_rodziny;
};

// ---- building (one pass writes the graph file)

bool BudujGrafRodzin(KVDrzewo& graf);
bool BudujGrafOdOsoby(KVDrzewo& graf);
bool DodajRodzineDoGrafu(KVDrzewo& graf, int idZwiazku, TRodzina* zwiazek);
bool ZakolejkujRodzine(KVDrzewo& graf, int idZwiazku, int rodzaj, int via, int pokolenie);
bool ZapiszWezelOsoby(KVDrzewo& graf, TDaneOsoby& osoba, int grupa = -1);
bool ZapiszWezelRodziny(KVDrzewo& graf, TRodzina& zwiazek);
bool ZapiszKrawedz(KVDrzewo& graf, bool malzonekDoZwiazku, int a, int b);
// Opening starts the graph lines with the header; closing appends the
// same-rank groups and the brace and saves the file (false: not saved).
bool ZapiszDot(KVDrzewo& graf, bool otwarcie);

// ---- layout by Graphviz dot

// The longest a dot run may take, in seconds ([Ustawienia] GraphvizLimitCzasu).
extern int LimitCzasuGraphviz;
// The Graphviz dot program: [Ustawienia] SciezkaGraphviz of the settings
// file, /usr/bin/dot by default. Both are read when the program starts.
extern QString SciezkaGraphviz;
QString DefaultGraphvizPath();
void WczytajSciezkeGraphviz(const IniFile& ini);

// The measuring pass and the final pass: the graph file at the settings'
// path with every person node as tall as the tallest.
bool WriteGraphFile(KVDrzewo& graf);
// Lays the graph out in a fresh temporary folder of its own; false leaves the
// reason in the settings' error text (empty: nothing to show).
bool UlozGraphviz(KVDrzewo& graf);
// Runs dot on the graph file; false with the reason in the error text.
bool UruchomDot(KVDrzewo& graf, const QString& plikGrafu, const QString& program);
bool CzytajPlainGraphviz(KVDrzewo& graf, const QString& plik, bool ponownie);
// The family lines after a layout; the extra height in inches.
double UlozLinieRodzin(KVDrzewo& graf);

// The layout of a view of type 5: the graph, its family lines and the chart
// size; a failure is shown once and leaves an empty view.
void UlozWszystkoWJednym(TWidokChart& widok);

// ---- drawing

void RysujWszystkoWJednymPDF(TWidokChart& widok, ChartScene& scene, ChartOutput& out, int ox, int oy);
