#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

#include "foundation/KVData.h"
#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/KV_OpisOsoby.h"

// One numbered person marker on a group photo: a box on the picture with a
// title, an optional link to a person and a label line that runs from the
// box to one edge of the picture, where the marker's number is shown.
//
// A plain value: copying copies everything. The person id leads so that a
// marker of a person can be written ZG_Element{id}; ZG_Element::Make builds
// a marker from its stored values.
class KVBaza;

struct ZG_Element
{
    // Sides of the picture the label line runs to.
    static constexpr int DoGory = 1;
    static constexpr int DoDolu = 2;
    static constexpr int DoLewej = 3;
    static constexpr int DoPrawej = 4;
    // A box of width or height -1 is drawn and numbered at this size.
    static constexpr int DomyslnyRozmiar = 16;

    // The box as it was when a drag began.
    struct SavedRect
    {
        int X2 = -1;
        int Y2 = -1;
        int W = -1;
        int H = -1;
    };

    int IdOsoby = -1; // the marked person, -1 none
    QString Kod;      // shown number ("1" to "n"), recomputed by renumberMarkers
    QString Tytul;    // title ("Nazwa znacznika")
    int X2 = -1;      // top-left corner of the box, picture pixels
    int Y2 = -1;
    SavedRect ZapisanyProstokat;
    // Computed by CalcLabelGeometry, in output coordinates.
    QPoint PunktZdjecia;   // end of the label line at the picture edge
    QPoint PunktZnacznika; // end of the label line at the box
    int Kolor = 0;         // drawing colour (0x00BBGGRR), copied from the photo before drawing
    // The label box; Windows-style edges: right() + 1 and bottom() + 1 are
    // the exclusive right and bottom edges of the box.
    QRect RamkaEtykiety;
    int W = -1; // box size in picture pixels; -1 stands for DomyslnyRozmiar
    int H = -1;
    int AttachTo = -1;       // side of the label line, DoGory .. DoPrawej
    int AttachAlign = -1;    // 1, 2, 3: the line leaves the box at 0.2, 0.5, 0.8 of its side
    bool Zaznaczony = false; // selected in the editor
    int KrawedzX = -1;       // edge dragged horizontally: -1 none, 1 left, 3 right
    int KrawedzY = -1;       // edge dragged vertically: -1 none, 1 top, 3 bottom
    QString Opis;            // description
    int IdZnacznika = -1;    // unique within its photo, given by ZG_Zdjecie::AddElement

    // A marker with these values; Kod empty, not selected, no id yet.
    static ZG_Element Make(const QString& tytul, const QString& opis, int idOsoby, int x2, int y2, int w, int h,
                           int attachTo, int attachAlign);

    // The box size used for drawing and numbering (-1 counts as DomyslnyRozmiar).
    int DrawnW() const { return W == -1 ? DomyslnyRozmiar : W; }
    int DrawnH() const { return H == -1 ? DomyslnyRozmiar : H; }
    // The centre the data file keeps beside the box for older readers:
    // X2 + W/2 and Y2 + H/2 with the sizes as stored (so -1 adds nothing).
    int StoredCentreX() const { return X2 + W / 2; }
    int StoredCentreY() const { return Y2 + H / 2; }

    // Sets PunktZdjecia, PunktZnacznika and RamkaEtykiety for an output in
    // which one picture pixel is `scale` output units, the picture's top-left
    // corner lies at (offX, offY) and the picture is picW x picH pixels; the
    // label box is labelW x labelH output units. With anchorAtMarker (and the
    // setting PokazZdjecieGrupoweZnacznikKrawedz on) the label sits at the
    // box end of the line, otherwise at the picture edge. A side outside 1 to 4
    // is laid out as DoGory, an anchor outside 1 to 3 as the middle.
    void CalcLabelGeometry(bool anchorAtMarker, double scale, int labelW, int labelH, int offX, int offY, int picW,
                           int picH);

    // The marker's one-line caption in person lists, by the setting
    // PokazSposobGrupoweListaOsob: 0 the person (else the title), 1 the title
    // (else the person), 2 the person and the description, 3 the title and the
    // description; with withNumber the number and ": " in front. The person is
    // looked up in `baza` (none: the database in use) and named in the given
    // format.
    QString GetCaption(bool withNumber, const KV_OpisOsoby& opis, const KVBaza* baza = nullptr) const;
};

// Order by shown number; a Kod that is no whole number counts as -1.
bool operator<(const ZG_Element& a, const ZG_Element& b);

// A group photo: one picture file of several people with numbered markers.
// A plain value: copying copies every field and the marker list, so a copy
// (the editor's) shares nothing with the record it came from.
class ZG_Zdjecie
{
public:
    // Field codes of lists, columns, sorting and the replace tool.
    static constexpr int PoleNazwa = 0;
    static constexpr int PolePrywatne = 1;
    static constexpr int PolePlik = 2;
    static constexpr int PoleLiczbaOsob = 3;
    static constexpr int PoleRodzina = 10;
    static constexpr int PoleKategoria = 20;
    static constexpr int PoleData = 30;
    static constexpr int PoleOpis = 40;
    static constexpr int PoleId = 99999;

    static constexpr int Publiczne = 10;                // Prywatne value of a public photo
    static constexpr int DomyslnyKolorLinii = 0xFF0000; // blue as 0x00BBGGRR
    static constexpr int DomyslnaSzerokoscEksport = 800;

    // A new photo; public when the setting ZdjeciaPubliczne is on.
    ZG_Zdjecie();

    // ---- markers --------------------------------------------------------------
    // Gives the marker the next marker id (and that id as Kod when Kod is
    // empty), appends it and returns the id. Ids are never reused while the
    // photo lives.
    int AddElement(ZG_Element element);
    int GetElementCount() const { return static_cast<int>(Znaczniki.size()); }
    // The marker at the position, or null outside the list.
    const ZG_Element* GetElement(int index) const;
    ZG_Element* GetElement(int index);
    // The marker with that id, or null.
    const ZG_Element* FindElement(int idZnacznika) const;
    ZG_Element* FindElement(int idZnacznika);
    // The first marker of the person; none for -1.
    const ZG_Element* FindElementByOsoba(int idOsoby) const;
    // Removes the marker with that id; false when there is none.
    bool DeleteElement(int idZnacznika);
    // Selects exactly the marker with that id (none for -1) and saves every
    // marker's box.
    void SelectElement(int idZnacznika);
    void SaveElementRects();
    ZG_Element* GetSelectedElement();
    // The marker whose box strictly contains the point (picture pixels), the
    // selected marker tested first; sizes as stored, so a box of -1 is never hit.
    ZG_Element* FindElementAt(int x, int y);

    // ---- picture file and title -----------------------------------------------
    void SetPlik(const QString& plik) { Plik = plik; }
    // As stored with raw; otherwise the portable "[#]" form resolved.
    QString GetPlik(bool raw) const;
    // The viewer edition keeps its pictures below the program folder: a
    // relative stored path becomes one below that folder. Absolute paths and
    // web addresses stay as they are.
    void ApplyViewerPath(const QString& programFolder);
    // The name ("?" when empty), with withDate and a date " [date]" after it.
    QString GetTytul(bool withDate) const;

    // ---- fields by code ---------------------------------------------------------
    // Text 7600 + code; "ID" for 99999.
    static QString GetFieldName(int code);
    // The display text of the field; empty for a code without one.
    QString GetFieldText(int code) const;
    // Stores the text into name, file, family, category or description; other
    // codes are ignored. Counts the change while the database in use counts.
    void SetFieldText(int code, const QString& text);
    // Negative, 0 or positive as a sorts before, with or after b by the field;
    // -1/0/1 reversed when descending; 0 for a code without an order.
    static int Compare(const ZG_Zdjecie& a, const ZG_Zdjecie& b, int code, bool descending);

    // ---- data, in this order ------------------------------------------------------
    QString Plik; // picture path as stored (absolute, or "[#]" in the portable edition)
    int ID = -1;
    bool Widoczne = true; // passes the group-photo quick search
    QString NowyPlik;     // new path set by the portable import; written in the relink mode
    int Prywatne = 0;     // 10 public, any other value not public
    QString Kategoria;
    QString Nazwa;
    QString Opis;
    QString Rodzina;    // family names, ";"-separated
    int Szerokosc = -1; // picture size in pixels, -1 not known
    int Wysokosc = -1;
    int NastepnyNumer = 1; // id of the next marker; not stored
    QString Hash;          // SHA-256 of the picture file, lower-case hex
    KVData Data;
    int SzerokoscEksport = DomyslnaSzerokoscEksport; // picture width in the HTML page
    int KolorLinii = DomyslnyKolorLinii;             // colour of marker frames and label lines
    QList<ZG_Element> Znaczniki;                     // the markers, in shown-number order after renumbering
    QList<int> LinkPersonIds;                        // persons the HTML page may link (set by the website)
    bool LinkPersonIdsOnly = false;                  // link only the persons of LinkPersonIds
};

// Gives the markers their shown numbers 1 to n around the picture (top edge
// left to right, right edge top to bottom, bottom edge left to right, left
// edge top to bottom; markers without a side first) and puts the list in
// that order. Markers that tie keep the reverse of their list order.
void renumberMarkers(ZG_Zdjecie& zdjecie);

// Field choices of the group-photo list: the full set, or the short set
// (without date and id when leaveOutDateAndId).
void FillZdjecieGrupowePola(FieldList& lista, bool full, bool leaveOutDateAndId);
// Appends the default columns of the group-photo list.
void FillZdjecieGrupoweKolumny(QList<RaportItem>& kolumny);

// Older data files kept only the centre of a marker. This gives such a
// marker a box sized by the picture's resolution (0.4 x 0.5 inch; 40 x 50
// pixels when the picture cannot be read), the line running up when the box
// lies in the upper half of the photo and down otherwise, from the middle.
// One object serves the markers of one photo: the resolution is read once it
// could be read (a failure is tried again at the next marker).
class LegacyMarkerGeometry
{
public:
    // Reads the horizontal resolution of a picture file in dots per inch;
    // false when the picture cannot be read.
    using ResolutionReader = std::function<bool(const QString& path, double& dpi)>;

    explicit LegacyMarkerGeometry(const ZG_Zdjecie& zdjecie, ResolutionReader reader = ReadPictureResolution);

    // The marker holds its centre in X2, Y2; sets its box, side and anchor.
    void Apply(ZG_Element& marker);

    // The default reader: the picture's stated resolution, in whole dots per
    // inch (96 when the file states none).
    static bool ReadPictureResolution(const QString& path, double& dpi);

private:
    QString m_path;
    int m_wysokosc = -1;
    ResolutionReader m_reader;
    bool m_known = false;
    double m_dpi = 0;
};
