#pragma once

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <utility>

#include "chart/HotPdf.h"

class KVBaza;
class KV_OpisOsoby;
class ZG_Zdjecie;

// The outputs of a group photo: the HTML page with clickable markers, the A4
// PDF in its layouts, the one fitted PDF page and the picture with its
// numbered labels. Each works on a photo value without a window, so the
// group-photo tab, the editor and the family chronicle share them.

// ---- small shared operations --------------------------------------------------

// Compares the whole-number values of two entries of the list (a sort
// callback): below 0, 0 or above 0. A text that is no whole number counts as 0.
int CompareNumberTexts(const QStringList& lista, int index1, int index2);

// The pages of a group-photo PDF. Its pages need not share one size (a
// landscape picture page before portrait text pages): doc.pageSize is the
// current page's, and each page takes the size of the last change at or
// before it.
struct StronyZdjecia
{
    PagedScene doc;
    QList<std::pair<int, QSizeF>> rozmiary{{0, QSizeF(595, 842)}};

    // Starts the document on a first page of the size.
    void UstawPierwszaStrone(QSizeF rozmiar);
    // A new page of the size, made current.
    void DodajStrone(QSizeF rozmiar);
    QSizeF RozmiarStrony(int strona) const;
    int LiczbaStron() const { return static_cast<int>(doc.pages.size()); }
};

// When y has reached the current page's height less the bottom margin, adds a
// page (of the current page's orientation when the document's tag is 2,
// portrait A4 otherwise) and gives topY; else gives y.
int PdfPageBreak(StronyZdjecia& doc, int y, int topY, int bottomMargin);

// Writes the pages to one PDF file with the photo's title and the program's
// author entry, in place of the file only when all of it was written.
bool ZapiszStronyPdf(const StronyZdjecia& strony, const QString& tytul, const QString& plik);

// ---- the HTML page ------------------------------------------------------------

// The page of the photo from the page template: the picture ("zg_<id>.jpg")
// with one clickable area per marker, the numbered person table, one layer
// per marker, the title, date and description. Record texts are escaped;
// with links on, markers of persons link the persons' website pages.
// Persons are named in the given format; the first form uses the program's
// (OpisOsobyRaportu). The markers' persons are looked up in `baza`; none is
// the database in use.
QString groupPhotoToHtml(const ZG_Zdjecie& zdjecie, const QString& szablon, bool linkiOsob,
                         const KVBaza* baza = nullptr);
QString groupPhotoToHtml(const ZG_Zdjecie& zdjecie, const QString& szablon, bool linkiOsob, const KV_OpisOsoby& opis,
                         const KVBaza* baza = nullptr);

// The program's page template of one photo and the frame of the list of all
// photos ("HTMLSzablony/" of the program folder).
QString SzablonZdjeciaGrupowego();
QString SzablonListyZdjecGrupowych();

// Writes the page of the photo with its picture inside it (a data address,
// no separate file) to `target` and opens it. A missing template gives a
// message naming it and writes nothing; an unreadable picture gives a page
// without it. False when nothing was written.
bool SaveHtml(const ZG_Zdjecie& zdjecie, const QString& target, bool otworz = true);

// The page of every visible photo and the list of them: "<target>" with the
// list and "zg/" beside it with each photo's page and picture copy, all put
// in place together (a failure leaves what was there). False, with a message
// naming the file, when it could not be written.
bool SaveHtmlList(const KVBaza& baza, const QString& target, bool otworz = true);

// ---- PDF and picture ----------------------------------------------------------

// Layout codes of the outputs.
namespace UkladZdjecia {
constexpr int Pionowy = 1;
constexpr int PionowyPolowa = 11;
constexpr int Poziomy = 2;
constexpr int Auto = 3;
constexpr int TylkoOpis = 30;
constexpr int Jpeg = 100;
} // namespace UkladZdjecia

struct EksportZdjeciaOpcje
{
    bool pdf = true;           // A4 PDF; off: the picture file
    bool stopkaZawsze = false; // the footer even without a report footer text
    int uklad = UkladZdjecia::Pionowy;
    QString plik;               // target path
    bool otworz = false;        // open the finished file (the picture file always opens)
    bool zachowajStopke = true; // the footer shows the report footer; off: the prefix and page number
    QString prefiksStopki;
    double lewyMm = 20;
    double prawyMm = 20;
    bool wysrodkuj = false; // footer and header centred
    QString naglowek;
    // The database whose persons the PDF's list of the marked persons names
    // (a family chronicle's copy); none: the database in use.
    const KVBaza* baza = nullptr;
};

// The A4 PDF or the picture file of the photo. False when the picture file
// is missing (a message names it) or the output could not be written (a
// message names the file); nothing is opened then.
bool ExportPdfJpeg(const ZG_Zdjecie& zdjecie, const EksportZdjeciaOpcje& opcje);

// One PDF page 842 points wide and as high as its content; false as above.
bool ZapiszJakoPdf(const ZG_Zdjecie& zdjecie, const QString& plik, bool otworz);

// The pages ExportPdfJpeg and ZapiszJakoPdf draw, without writing them: for
// tests and benchmarks. The picture is scaled into `folder` (which must
// exist). `rozmiarObrazu` receives the picture file's canvas size.
bool UlozPdfZdjecia(const ZG_Zdjecie& zdjecie, const EksportZdjeciaOpcje& opcje, const QString& folder,
                    StronyZdjecia& strony, QSize* rozmiarObrazu = nullptr);
// The one fitted page; `koncoweY` receives the content's final y.
bool UlozJednaStrone(const ZG_Zdjecie& zdjecie, const QString& folder, StronyZdjecia& strony, int* koncoweY = nullptr);

// The path of an output in the documents folder's "Zdjecia Grupowe/": the
// photo's name made file-safe ("zg_<id>" without a name), with the extension
// (".pdf", ".jpeg", ".html").
QString PlikWyjsciaZdjecia(const ZG_Zdjecie& zdjecie, const QString& rozszerzenie);
