#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "datafile/FiltrDanych.h"
#include "datafile/RaportWydruk.h"
#include "model/IdLists.h"
#include "model/KVCommentList.h"
#include "model/KV_OpisOsoby.h"
#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"

class KVBaza;
struct KontekstSerwisu;
class TDaneOsoby;
class TDziecko;
class TKartaGrobu;
class TRodzina;
class TZdarzenie;
class TZdjecie;
class TZrodlo;
class TZrodloOdwolanie;
class ZG_Zdjecie;
class ZakresId;

// The groups of the person list report: a caption and the persons' ids.
struct GrupaOsobRaportu
{
    QString caption;
    IdList ids;
};

// One row of a summary table: the value and how many records have it.
struct WierszZestawienia
{
    QString tekst;
    int liczba = 0;
};

// The union list as its form left it in its list view: the columns (caption,
// width in pixels) and the rows, each the item caption followed by its
// subitems ("-5" summary rows, "-2" children rows, else union rows).
struct ListaZwiazkowWidok
{
    QList<QPair<QString, int>> kolumny;
    QList<QStringList> wiersze;
};

// The calls the canvas's output makes outward: how a written report is
// opened (the system's viewer; tests record it) and how the preview shows a
// document (the windows library's preview). Unset, nothing is opened and
// there is no preview (PokazPodglad(false, ...) does nothing). The
// program's canvas is given them by the reports library's wiring
// (reports/ui/ReportCanvasWiring.h); a copy of a canvas keeps them.
struct ReportCanvasServices
{
    std::function<void(const QString& path)> openFile;
    std::function<void(std::shared_ptr<const ReportDocument> document)> showPreview;
};

// The report canvas: the one document every report is composed on, its
// display profile, and the picture and output operations bodies call. The
// display-scope dialog and the print preview (src/reports/ui) sit on top of
// it; everything here works without a window.
class ReportCanvas
{
public:
    static ReportCanvas& instance();

    // The database the canvas's bodies read: while a report is composed, the
    // one the report was begun with; else the one the canvas was given (a
    // website run gives its own canvas its database). Without either the
    // bodies write nothing that needs a record.
    KVBaza* Baza() const { return m_bazaRaportu ? m_bazaRaportu : m_baza; }
    void UstawBaze(KVBaza* baza) { m_baza = baza; }
    // The person-description format the canvas's bodies use: the one its
    // display profile gives (UstawProfil), or the one it was given after it
    // (a website run gives its own canvas its format).
    const KV_OpisOsoby& OpisOsoby() const { return m_opisOsoby; }
    void UstawOpisOsoby(const KV_OpisOsoby& opis) { m_opisOsoby = opis; }
    // The id scope the canvas's bodies ask and add to: the one the canvas
    // was given (a website run gives its own canvas its scope), else, none,
    // the database's (KVBaza::IsInZakres).
    const ZakresId* Zakres() const { return m_zakres; }
    void UstawZakres(ZakresId* zakres) { m_zakres = zakres; }
    bool WZakresie(int id) const;
    // Adds a record's id to that scope; -1 is left out.
    void DodajDoZakresu(int id);
    // The person-description format a profile gives: its format, date modes
    // and restricted-person options.
    static KV_OpisOsoby OpisOsobyProfilu(const FiltrDanych& profil);

    // The canvas document. Beginning a report gives a fresh one, so a preview
    // still showing the previous report keeps its own.
    std::shared_ptr<ReportDocument> RVR = std::make_shared<ReportDocument>();
    QString TytulRaportu;
    QString PlikRaportu;
    FiltrDanych ProfilWyswietlania;
    QString SzerokoscBlokuHtml = QStringLiteral("\"100%\"");
    // The comments and heading printed by Drukuj1Click.
    KVCommentList KomentarzeWydruku;
    QString TytulKomentarzy;

    // Turns the report mode of dates on, clears the canvas, sets the
    // orientation; the report's bodies read `baza` until it ends (none for a
    // report of no records, the comment printout).
    void RozpocznijRaport(KVBaza* baza, bool landscape);
    // Turns the report mode off.
    void ZakonczRaport();
    // Loads "profil_20" (preset 0 with the short list when none is stored)
    // and derives the person-description options from it.
    void WczytajProfil();
    // Makes the profile the canvas profile and derives the canvas's
    // person-description format from it (its format, date modes and
    // restricted-person options); the program's format (OpisOsobyRaportu),
    // which the lists and editors name persons by, follows it.
    void UstawProfil(const FiltrDanych& profil);

    // The comment printout. withSender (the comment list window): a report
    // of its own, shown in the preview; without (the comments report body):
    // only appended to the report being composed.
    void Drukuj1Click(bool withSender);

    // ---- description bodies: append to RVR under ProfilWyswietlania ----------
    // The reference prefixes of persons and unions (set by the family
    // chronicle); empty prefixes write no ID lines.
    QString PrefiksOsob;
    QString PrefiksZwiazkow;

    // The detailed description of a person or a union; with newPage it
    // starts on a new page.
    void OpisSzczegolowyOsoby(TDaneOsoby* osoba, bool newPage);
    void OpisSzczegolowyZwiazku(TRodzina* zwiazek, bool newPage);
    // The grave-card table (chronicle mode: no name row nor heading, the
    // card's persons listed); nothing for a null card.
    void SekcjaKartyGrobu(TKartaGrobu* karta, bool kronika);
    // The grave card as an HTML table; "" when nothing is shown.
    QString KartaGrobuHtml(TKartaGrobu* karta, int opcjaA, int opcjaB, int opcjaC, bool bezNazwy);
    // Printable width of a page in 96-dpi pixels.
    static int SzerokoscStrony();
    // Set by the reports library's wiring: the printer's printable width in
    // 96-dpi pixels, or 0 without a printer (then A4 with 20 mm margins).
    // Program-wide, for the layout of the descriptions and of the family form
    // reads it wherever they are composed, without a canvas at hand, and the
    // program has one default printer.
    static std::function<int()> printerPageWidth;

    // ---- HTML descriptions ---------------------------------------------------
    // The website's person and union pages and the person and union blocks
    // of the HTML description pages, under ProfilWyswietlania. Three flags
    // travel through all of them: kopiujMedia (the website copies its media
    // files; false in the blocks), linki (links wanted; false only in the
    // printable copy of a block) and raport (the blocks' form: pictures as
    // thumbnails of the local files, links to the preview pane's pages with
    // no scope test). Record texts are escaped where they enter the markup.

    // The table width of the website's page bodies: the website sets it from
    // its form, loading the display profile sets "600".
    QString SzerokoscDanychWWW = QStringLiteral("600");

    // What the website generator lends the pages while it runs; unset
    // outside a run.
    struct PowiazaniaSerwisu
    {
        // The monograph icon of a record (its page written and registered the
        // first time), "" when the record has no published monograph.
        std::function<QString(int idObiektu, const QString& nazwa, int rodzaj, const QString& prefiks)> linkMonografii;
        // The icons of the tree pages that show the person.
        std::function<QString(const TDaneOsoby& osoba)> ikonyDrzew;
        // Whether the item's file goes into the website: an item whose file
        // is missing (or is a folder) is left out, never linked. Unset: all.
        std::function<bool(const TZdjecie& zdjecie)> plikMultimediow;
        // The run itself: its pages' texts differ from a report's (links to
        // the website's pages, the living kept back when it asks).
        const KontekstSerwisu* kontekst = nullptr;
    };
    PowiazaniaSerwisu Serwis;
    // The living are kept back as the restricted are: the website run's
    // option, never a report's.
    bool ZyjaceJakZastrzezone() const;

    // The blocks of the HTML description pages.
    QString OpisOsobyRaport(TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport);
    QString OpisZwiazkuRaport(TRodzina* zwiazek, bool kopiujMedia, bool linki, bool raport);

    // The text (already HTML) as a link to a record's page, or unchanged:
    // kinds 1 a person and 2 a union from a person page, 3 a person and 4 a
    // union from a union page. On the website a record outside the id scope
    // gets no link, and neither does a person whom the profile hides (the
    // profile's rule as the person-description format `opis` carries it).
    // The records are those of `baza` and the scope `zakres` (none: the
    // database's); the canvas's form takes all three of the canvas.
    static QString LinkDoStrony(const QString& tekst, int id, int rodzaj, bool linki, bool raport, const KVBaza* baza,
                                const KV_OpisOsoby& opis, const ZakresId* zakres = nullptr);
    static QString LinkDoStrony(const QString& tekst, int id, int rodzaj, bool linki, bool raport,
                                const ReportCanvas& c);
    // The preview pane's commands: 1 edit the person, 2 edit the union,
    // 3 and 4 back.
    static QString LinkEdycji(int rodzaj, int id, const QString& tekst);
    // The person's default picture ("&nbsp;" without one); a width other
    // than -1 wraps it in a cell of its own.
    QString KomorkaZdjeciaOsoby(TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport, int rozmiar,
                                int szerokosc, bool ukryjZastrzezone);
    // One picture by id; a width of -100 gives no cell and "" without a picture.
    QString KomorkaZdjecia(int idZdjecia, bool kopiujMedia, bool linki, bool raport, int rozmiar, int szerokosc);
    static QString NaglowekSekcji(const QString& tekst);
    // One labelled row (label and value already HTML); the icon "#" leaves
    // the icon column out. Row kinds: 0 plain, 1 underlined, 2 blue, 3 red,
    // 4 orange, 5 grey.
    static QString WierszTabeli(const QString& etykieta, const QString& ikona, const QString& wartosc, int rodzaj,
                                const QString& szerokosc, bool pokazPuste, const QString& separator);
    // The person card of the report blocks ("N.N." without a person).
    QString TabelaOsoby(TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport);
    // The multimedia of one object that pass the profile: the pictures
    // (typ -1 or 1) in rows of `kolumny` cells, then lists of audio and video
    // (2), web pages (4) and documents (5); "" when nothing passes.
    QString ZdjeciaHtml(int typ, const IdList& ids, int idDomyslne, bool kopiujMedia, bool linki, bool raport,
                        int kolumny);
    // The numbered table of the events that pass the profile ("" when none);
    // their multimedia ids enter the id scope.
    QString TabelaZdarzenHtml(const IdList& ids, bool kopiujMedia, bool linki, bool raport);
    // The person's siblings, the other children of its parents' union, in
    // the union's order: each with its number and the arrow "&uarr; " before
    // the person's own entry, "&darr; " after it (children whose person is
    // gone are passed over).
    void Rodzenstwo(const TDaneOsoby& osoba, const TRodzina& rodzice,
                    const std::function<void(const QString& strzalka, int numer, TDaneOsoby& dziecko,
                                             const TDziecko& wpis)>& wiersz);
    // The children of the parents' other unions, numbered from 1.
    void RodzenstwoPrzyrodnie(const TRodzina& rodzice,
                              const std::function<void(int numer, TDaneOsoby& dziecko, const TDziecko& wpis)>& wiersz);
    // The citations of the list that pass the profile, in order, joined by "<BR>".
    QString OdwolaniaHtml(const IdList& ids, bool linki, bool raport, bool kopiujMedia);
    bool CzyMonografiaWZakresie(int idObiektu) const;
    bool CzyZdarzenieWZakresie(const TZdarzenie* zdarzenie) const;
    bool CzyZdjecieGrupoweWZakresie(const ZG_Zdjecie* zdjecie) const;
    bool CzyOdwolanieWZakresie(const TZrodloOdwolanie* odwolanie) const;
    // What the website keeps back while the profile removes restricted data
    // (nothing otherwise): a person hidden by the privacy rules, under every
    // record that names it; a union's own data (ceremonies, witnesses,
    // description, events, pictures, notes, sources, monograph) when the
    // union is restricted or a spouse is hidden, for they are that spouse's
    // too; the whole union, as a restricted one, when it is restricted or
    // no spouse of it may be shown while one is hidden.
    bool CzyOsobaUkryta(const TDaneOsoby* osoba) const;
    bool CzyDaneZwiazkuUkryte(const TRodzina& zwiazek) const;
    bool CzyZwiazekUkryty(const TRodzina& zwiazek) const;
    // The citation's person, or the union whose data, the website keeps back.
    bool CzyObiektOdwolaniaUkryty(const TZrodloOdwolanie& odwolanie) const;
    // The engagement has a date or a place.
    static bool CzyZareczynyMajaDane(const TRodzina& zwiazek);

    // The ID line after a related person or union: the prefix and number in
    // style 16, continuing the last paragraph of the cell (or of the document
    // when cell is null); -100 writes a single blank.
    void DodajLinieId(bool osoba, int numer, ReportCell* cell = nullptr);
    static QString ZnacznikiDziecka(const TDziecko& dziecko);
    bool CzyMultimediaWZakresie(const TZdjecie& zdjecie) const;

    // Sections shared by the descriptions.
    void SekcjaZdarzen(const IdList& ids);
    int SekcjaMultimediow(const IdList& ids, int pomin, ReportTable* tabela = nullptr, int wiersz = 0, int kolumna = 0);
    int SekcjaMultimediowKolumny(const IdList& ids, int pomin, ReportTable* tabela = nullptr, int wiersz = 0,
                                 int kolumna = 0);
    void SekcjaOdwolan(const IdList& ids);
    bool WstawZdjecieObiektu(int rodzaj, ReportTable* tabela, int akapit, int wiersz, int kolumna, int idZdjecia,
                             const TZdjecie* zdjecie, int szerokosc);
    bool WstawZdjecieWKomorce(int szerokosc, int rodzaj, ReportTable* tabela, int akapit, int wiersz, int kolumna,
                              const QString& plik);
    // Scales the picture in memory to its display size times GetSkalaZdjec
    // and puts the JPEG bytes into the cell or the document; false when the
    // file cannot be read as a picture (nothing is added).
    bool WstawZdjecie(const QString& plik, int akapit, int szerokosc, ReportTable* tabela, int wiersz, int kolumna,
                      const QString& podpis1, const QString& podpis2, bool nowaStrona, double wysokosc);
    static void UstawStylTabeli(ReportTable& tabela);
    // Appends the object's monograph (when enabled, registered, present and
    // admitted); an unreadable file is skipped with a warning.
    void DolaczMonografie(int idObiektu, const QString& plik, bool wlaczone, bool zPrywatnymi);
    // The monograph file of an object of the data file of `baza` ("" without
    // one).
    static QString PlikMonografii(const KVBaza* baza, int idObiektu);

    // Chapters saved as rich-text files; false (the user told) when the
    // file could not be written.
    bool ZapiszZrodloRvf(int numer, int idZrodla, const QString& plik);
    void SekcjaZrodla(TZrodlo* zrodlo, bool bezNaglowka);
    bool ZapiszKarteGrobuRvf(int idKarty, const QString& plik);
    bool RaportHistoriaRodziny(int idWpisu, const QString& rodziny, bool wszystkie, bool monografie,
                               bool prywatneMonografie, const QString& plik);

    // Tabular bodies.
    void RaportListaOsob(const RaportWydruk& opis, const QList<GrupaOsobRaportu>& grupy, bool naglowkiGrup);
    void RaportZestawienie(const RaportWydruk& opis, const QList<WierszZestawienia>& wiersze);
    void RaportListaZwiazkow(const RaportWydruk& opis, const ListaZwiazkowWidok& widok, bool kolumnaId);

    // While a report is composed, the family links its descriptions look up
    // (the union a person is a child of, the other unions of a couple's
    // spouses) come from an index made once for the run instead of a walk
    // over every union per person; outside a report, and after it, the
    // database is asked directly.
    struct FamilyIndex;
    TRodzina* RodzinaDziecka(int idOsoby);
    TZdjecie* Zdjecie(int id);
    TZdarzenie* Zdarzenie(int id);
    TZrodloOdwolanie* Odwolanie(int id);
    TKartaGrobu* KartaGrobuOsoby(int idOsoby);
    QList<TRodzina*> InneZwiazkiRodzicow(const TRodzina* rodzice);
    // The same index for work that writes many descriptions outside a
    // report (the website's pages), for the guard's life; the database must
    // not change meanwhile.
    class IndeksRodzin
    {
    public:
        explicit IndeksRodzin(ReportCanvas& canvas);
        ~IndeksRodzin();
        IndeksRodzin(const IndeksRodzin&) = delete;
        IndeksRodzin& operator=(const IndeksRodzin&) = delete;
        // Makes every lookup of the index now rather than on its first use:
        // work that asks for every kind of record may then make them on
        // another thread while it prepares the rest, so long as nothing
        // asks the canvas for a record until this returns.
        void Przygotuj();

    private:
        ReportCanvas& m_canvas;
        bool m_poprzedni;
    };

    // Header, footer and page-label language of the canvas's pages.
    static ReportPageTexts pageTexts();

    // Shows the canvas in the preview, or with toFile writes it as a PDF file
    // and opens it when openAfter. False when the file could not be written
    // (the user is told which file) or the canvas has no pages.
    bool PokazPodglad(bool toFile, const QString& fileName, bool openAfter);

    // Path of the default portrait of a kind, below the program folder.
    static QString PodajZdjecieDomyslne(int kind);
    // A temporary JPEG of the picture at most width pixels wide (never
    // enlarged), or "" on failure. Each call makes a file of its own, removed
    // by UsunPlikiTymczasowe.
    static QString PrzeskalujZdjecie(const QString& picturePath, int width);
    static QString SkalujZdjecie(const QString& picturePath, int width);
    // Deletes the temporary files of the canvas (called when the program closes).
    static void UsunPlikiTymczasowe();

    // The folder the reports are written to ("Raporty/" is below it) and the
    // configuration folder's temporary folder; the reports library's wiring
    // sets the first at start. Program-wide, for the editors, the commands
    // and the media write their files below it without a canvas at hand, and
    // the program has one work folder.
    static std::function<QString()> reportsFolder;
    static QString outputFolder(); // reportsFolder() + "Raporty/", created when missing
    static QString tempFolder();   // configuration folder + "temp/", created when missing

    // How a written report is opened and the preview shown.
    ReportCanvasServices Uslugi;

private:
    // The parts of OpisSzczegolowyOsoby, in the description's order.
    bool NaglowekOpisuOsoby(const TDaneOsoby& osoba, bool newPage);
    QString MonografiaOpisuOsoby(const TDaneOsoby& osoba) const;
    void TabelaUrodzeniaIZgonu(TDaneOsoby& osoba);
    void LiniaSlubu(TRodzina* z);
    void OpisRodzicow(TRodzina& rodzice);
    void OpisZwiazkowOsoby(const TDaneOsoby& osoba);
    void OpisRodzenstwa(const TDaneOsoby* osoba, const TRodzina& rodzice);
    void OpisRodzenstwaPrzyrodniego(const TRodzina& rodzice);
    void DanePodstawoweOsoby(TDaneOsoby* osoba);
    // The parts of OpisSzczegolowyZwiazku.
    void TabelaMalzonkow(TRodzina* zwiazek, const QString& maz, const QString& zona);
    void DanePodstawoweZwiazku(TRodzina* zwiazek);
    void SwiadkowieZwiazku(const TRodzina& zwiazek);
    void DzieciZwiazku(const TRodzina& zwiazek);
    bool indeksRodzin();
    KVBaza* m_baza = nullptr;
    KVBaza* m_bazaRaportu = nullptr;
    KV_OpisOsoby m_opisOsoby;
    ZakresId* m_zakres = nullptr;
    bool m_wRaporcie = false;
    bool m_indeksRodzin = false;
    std::shared_ptr<FamilyIndex> m_rodziny;
};
