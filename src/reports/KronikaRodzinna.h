#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>

#include "reports/KronikaIndeks.h"

class AtomicBatchWriter;
class KVBaza;
class ReportCanvas;
class ZG_Zdjecie;

// The family chronicle: one PDF book made of the user's chapter texts and
// descriptions composed from a private, pruned copy of the saved data file,
// with contents, chapter indexes, an index of persons and attached PDF
// files. This is the whole run without a window: the chronicle window sets
// the options, answers through the message layer and shows the progress.
//
// The chronicle folder holds config.ini, the book and "pliki źródłowe/" with
// "Opisy/" (the six chapter texts), "PDF/" (copies of attached files) and
// "tempfiles/" (the work files of the runs).
class Kronika
{
    Q_DECLARE_TR_FUNCTIONS(Kronika)

public:
    // One attached PDF file: the caption shown in the attachments index and
    // the stored path ("[#] name" for a copy in "PDF/", else a full path).
    struct Zalacznik
    {
        QString nazwa;
        QString plik;
    };

    // The window's options as config.ini keeps them (and a few the run reads
    // that are not stored). The file's key of each lies in the table of
    // KronikaRodzinna.cpp that both the reader and the writer walk.
    struct Ustawienia
    {
        // The parts of the book the user chose; a numbered chapter is made
        // only when the data has something for it too.
        bool StronaTytulowa = true, SpisTresci = true, OdAutora = true, Wstep = true, HistoriaRodziny = true,
             WstepDoOsob = true, WykazOsob = true, WstepDoZwiazkow = true, WykazZwiazkow = true;
        bool Monografie = true, MonografieZdarzen = true, MonografieOsob = true, MonografieZwiazkow = true,
             MonografieWidokow = true, MonografieMiejsc = true;
        bool ZdjeciaGrupowe = true;
        bool ZdjeciaGrupowePolowaA4 = true; // each photo on half an A4 page, portrait
        bool KartyGrobow = true, Zrodla = true;
        bool IndeksOsob = true; // the alphabetical index, made only with the list of persons
        bool Zalaczniki = true, Zakonczenie = true;
        bool NumeracjaRzymska = false;   // chapter numbers I, II, ... rather than 1, 2, ...
        bool OsobyWedlugId = false;      // the persons' list by id, else by surname, name and birth
        bool ZwiazkiWedlugId = false;    // the unions' list by id, else by husband and wife
        bool DodajTytulRozdzialu = true; // the header reads "Naglowek | chapter"
        bool NaglowekSrodek = false;
        bool StopkaSrodek = false;
        bool DataWStopce = false; // today's date before the page label
        bool PokazDateNaStronieTytulowej = true;
        bool TloStron = true;  // the background picture under every page
        int MarginesLewy = 20; // millimetres
        int MarginesPrawy = 20;
        int LimitMultimediowMB = 10;                           // the copy leaves out multimedia files larger than this
        QString Naglowek = QStringLiteral("Kronika rodzinna"); // the pages' header and the book's title
        QList<Zalacznik> PlikiZalacznikow;

        // Not stored.
        QString NazwaPlikuKsiazki; // "" gives "kronika.pdf"
        bool PokazPoWygenerowaniu = true;
        int TypFiltru = 0; // 0 none, 1 the families of ListaRodzin, 2 the view IdWidoku
        QString ListaRodzin;
        int IdWidoku = -1;
    };

    // What the group-photo chapter needs of one photo's PDF output.
    struct ZdjecieGrupowePdf
    {
        bool polowaA4 = false; // layout 11 (half A4 portrait), else 1
        QString stopka;        // the footer text; "." and the page follow on photos of several pages
        QString naglowek;
        int marginesLewy = 20;
        int marginesPrawy = 20;
        bool stopkaSrodek = false;
        bool naglowekSrodek = false;
        const KVBaza* baza = nullptr; // the run's copy, whose persons the photo's list names
    };
    // What the chronicle calls outside the reports library, given by whoever
    // makes it.
    struct Uslugi
    {
        // Writes one group photo as PDF to the path; true when it was
        // written. Given where the group-photo output is linked in; without
        // it the chronicle has no group-photo chapter, as for a file without
        // photos.
        std::function<bool(const ZG_Zdjecie& zdjecie, const ZdjecieGrupowePdf& opcje, const QString& pdf)>
            zdjecieGrupowe;
    };

    explicit Kronika(Uslugi uslugi = {});
    ~Kronika();
    Kronika(const Kronika&) = delete;
    Kronika& operator=(const Kronika&) = delete;

    Ustawienia U;

    // ---- the folder ----------------------------------------------------------
    // The folder the window opens on: the setting KronikaPath when it names
    // an existing folder (not in the portable edition), else "Kronika
    // Rodzinna" in the documents folder.
    static QString DomyslnyFolder();
    // Sets the chronicle up in the folder: writes the previous folder's
    // config.ini, makes the four folders, brings the six chapter texts,
    // reads the folder's config.ini and deletes the work files of earlier
    // runs. False (nothing changed) for an empty name.
    bool UstawKatalogKroniki(const QString& folder);
    // Ends with "/"; empty before the first set-up.
    const QString& FolderKroniki() const { return m_folderKroniki; }
    const QString& FolderZrodlowy() const { return m_folderZrodlowy; }
    const QString& FolderRoboczy() const { return m_folderRoboczy; }
    QString FolderOpisow() const { return m_folderZrodlowy + QStringLiteral("Opisy/"); }
    QString FolderPdf() const { return m_folderZrodlowy + QStringLiteral("PDF/"); }
    // The six chapter texts, in order.
    static const QStringList& PlikiOpisow();
    // The templates of the chapter texts and the background picture, in the
    // program folder (FolderProgramu when set: tests).
    static inline QString FolderProgramu;
    static QString FolderSzablonow();
    static QString PlikTla();
    // Brings each missing chapter text: from the chronicle folder itself (its
    // older place), else from the templates; never overwrites.
    void PrzygotujOpisy();
    // The chapter text of the name, copied from its template when missing;
    // its full path.
    QString OpisKroniki(const QString& plik);
    // Reads (czytaj) or writes config.ini of the folder.
    void UstawieniaKroniki(bool czytaj);

    // ---- attachments ---------------------------------------------------------
    // The file an entry stands for: a "[#]" name inside "PDF/" (a name with
    // a folder part gives ""), or the full path.
    QString PlikZalacznika(const QString& zapisany) const;
    // Copies the file into "PDF/" and appends its entry. A same-named copy
    // of another file gets a free name "name (2).pdf"; the same file again
    // shares the copy. False (the user told) when the copy failed.
    bool DodajZalacznik(const QString& plik);
    // Removes the entry; its copy in "PDF/" goes only when no other entry
    // names it.
    void UsunZalacznik(int indeks);

    // ---- the run -------------------------------------------------------------
    // The book's full path from the file name (empty: "kronika.pdf", ".pdf"
    // appended unless it ends so in any case); the name is set to what was used.
    QString PlikKsiazki();
    // "Generuj": asks before replacing the book, loads and prunes a copy of
    // the saved data file of `otwarta`, the open database, writes the book.
    // The run reads its copy and composes on a copy of `kanwa` (its
    // settings), handing both to every chapter; the database in use, the
    // open database and the canvas given stay as they are, so the program
    // may save meanwhile. True when a book was written.
    bool Generuj(KVBaza& otwarta, const ReportCanvas& kanwa);
    // The book from the database (the sorted copy), composed on a copy of
    // the canvas.
    bool GenerujKronike(KVBaza& baza, const ReportCanvas& kanwa, const QString& plikKsiazki);
    // Set by "Przerwij" (from the progress callback); tested between parts.
    bool Przerwano = false;
    bool Trwa() const { return m_trwa; }
    // The data file the copy is read from (that of the open database, when
    // empty).
    QString PlikDanych;
    // The last run's summary line ("Zakończono. (...)") or its end state.
    QString Temat;

    // The progress: the action text (processing pending events is the
    // window's business), and the bar's value and maximum.
    std::function<void(const QString& tekst)> akcja;
    std::function<void(int wartosc, int maksimum)> postep;

    // ---- labels --------------------------------------------------------------
    // The chapter number as text: Roman numerals (I, IV, IX, XIV, XX, ...)
    // or decimal, with a "." when kropka.
    static QString LiczbaRzymska(int liczba, bool kropka, bool rzymska);
    QString Etykieta(int numer) const { return LiczbaRzymska(numer, true, U.NumeracjaRzymska); }

    // The numbered chapters, in the book's order.
    enum class RodzajRozdzialu {
        OdAutora,
        Wstep,
        Historia,
        OsobyWstep,
        Osoby,
        ZwiazkiWstep,
        Zwiazki,
        Monografie,
        ZdjeciaGrupowe,
        KartyGrobow,
        Zrodla,
        IndeksOsob,
        Zalaczniki,
        Zakonczenie,
    };
    // The chapters the run will make, in order, with their numbers: the
    // table of contents lists them, the run makes exactly these with these
    // numbers. A chapter with a list at its head (history, monographs, group
    // photos, grave cards, sources, attachments) takes two numbers: the list
    // is chapter numer, its items are the parts 1, 2, ... of chapter
    // numer + 1 (the attachments take the second only when a listed file
    // can be appended).
    struct WpisSpisu
    {
        RodzajRozdzialu rodzaj;
        QString tytul;
        int numer = 0;    // its first number
        QString etykieta; // the label of the chapter's first part (III.1)
    };
    // Of the database the run reads.
    QList<WpisSpisu> SpisRozdzialow(const KVBaza& baza) const;

private:
    struct Bieg;
    class Rozdzial;
    struct OpisRozdzialu;
    static std::span<const OpisRozdzialu> TabelaRozdzialow();

    // The run's steps: the unnumbered pages, then one function per chapter
    // of the table, then the book put together. Each is handed the run (its
    // database, its canvas and its files).
    void TworzStroneTytulowa(Bieg& b);
    void TworzSpisTresci(Bieg& b, const QList<WpisSpisu>& spis);
    void TworzOdAutora(Bieg& b, const WpisSpisu& w);
    void TworzWstep(Bieg& b, const WpisSpisu& w);
    void TworzHistorieRodziny(Bieg& b, const WpisSpisu& w);
    void TworzWstepDoOsob(Bieg& b, const WpisSpisu& w);
    void TworzWykazOsob(Bieg& b, const WpisSpisu& w);
    void TworzWstepDoZwiazkow(Bieg& b, const WpisSpisu& w);
    void TworzWykazZwiazkow(Bieg& b, const WpisSpisu& w);
    void TworzMonografie(Bieg& b, const WpisSpisu& w);
    void TworzZdjeciaGrupowe(Bieg& b, const WpisSpisu& w);
    void TworzKartyGrobow(Bieg& b, const WpisSpisu& w);
    void TworzZrodla(Bieg& b, const WpisSpisu& w);
    void TworzIndeksOsob(Bieg& b, const WpisSpisu& w);
    void TworzZalaczniki(Bieg& b, const WpisSpisu& w);
    void TworzZakonczenie(Bieg& b, const WpisSpisu& w);
    bool plikRozdzialu(Bieg& b, const QString& nazwa, const std::function<void(Rozdzial&)>& czesci,
                       bool tytulowa = false);
    void rozdzialZOpisu(Bieg& b, const WpisSpisu& w, const QString& akcjaTekst, const QString& nazwa,
                        const QString& tytul);
    void indeksRozdzialu(Bieg& b, const KR_Indeks& ix, int rodzaj, const QString& akcjaTekst, const QString& nazwa,
                         int k, bool zeStopka, const QString& l, const QString& tytul);
    QString Podsumowanie(const KVBaza& baza) const;
    bool CzesciGotowe(const Bieg& b, const QString& plikKsiazki);
    bool ZlozKsiazke(Bieg& b, const QString& plikKsiazki, const QString& zakonczono);

    void PokazAkcje(const QString& tekst);
    bool blad(const QString& krok, const QString& plik);
    static int LiczbaZdarzenHistorii(const KVBaza& baza);
    bool maZdjeciaGrupowe(const KVBaza& baza) const;
    bool zalacznikDoDolaczenia() const;
    void ZbierzMonografie(const Bieg& b);
    int LiczbaMonografii() const;
    QString naglowek(const QString& tytul) const;
    QString stopka(const QString& etykieta) const;
    static QString rvf(const Bieg& b, const QString& nazwa);
    bool zapiszKanwe(Bieg& b, const QString& plik);
    bool dolaczZalacznik(Bieg& b, const QString& plik);
    void UsunPlikiRobocze();

    Uslugi m_uslugi;
    QString m_folderKroniki;
    QString m_folderZrodlowy;
    QString m_folderRoboczy;
    bool m_trwa = false;
    std::unique_ptr<Bieg> m_bieg;

    KR_Indeks m_indeksOsob;
    KR_Indeks m_indeksRoboczy;
    struct Monografia
    {
        QString plik;
        QString nazwa;
    };
    QList<Monografia> m_monografie[5];
};
