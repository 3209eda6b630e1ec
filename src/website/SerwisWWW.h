#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "chart/ChartScene.h"
#include "foundation/TemplateTags.h"
#include "model/IdLists.h"
#include "model/IndeksPoId.h"
#include "model/KontekstSerwisu.h"
#include "model/ZakresId.h"
#include "reports/ReportCanvas.h"
#include "website/PlikiSerwisu.h"
#include "website/StronyIndeksu.h"
#include "website/UstawieniaSerwisuWWW.h"

class ChartOutput;
class KVBaza;
class KV_OpisOsoby;
class TDaneOsoby;
class TRodzina;
class TZdarzenie;
class TWidok;
class TZdjecie;
class TZrodloOdwolanie;

// Where the run finds what it needs besides the data and the settings.
struct SrodowiskoSerwisu
{
    QString folderProgramu;     // ends with "/": HTMLSzablony/ and RaportySzablony/ below it
    QString folderKonfiguracji; // ends with "/"
    QString plikDanych;         // the open data file ("" when none)
    QString folderDomowy;       // the user's home folder
    // Where a page is too long for a browser to open in time and goes on in
    // parts: the rows of a list page (a row of several lines counts twice),
    // the boxes of a graphic tree page drawn with their styles inline, and
    // the bytes of a graphic tree page.
    int wierszyNaStronie = 2000;
    // The text (characters) of the rows one part of a list in parts holds at
    // most: rows of many cells (a line of anniversaries) make a part of a
    // few thousand rows longer than a browser reads in good time.
    qint64 znakowCzesciListy = 1500 * 1000;
    int ramekDrzewaInline = 4000;
    qint64 bajtowDrzewa = 10 * 1000 * 1000;
    // The elements (boxes' text blocks and pictures, and the lines and
    // frames its script draws) one part of a tree page holds at most: a
    // browser builds about eight thousand of them a second, fewer on a busy
    // machine.
    int elementowCzesciDrzewa = 8000;
    // The program's defaults: the running program's folders and data file.
    static SrodowiskoSerwisu Programu();
};

// The icon links of the tree pages that show the person: one per view of
// the two parallel lists (view ids and view names, as the chart engine
// records the views of a person) that lies in the run's id scope, its name
// escaped.
QString LinkiDrzewOsoby(const TDaneOsoby& osoba, const IdList& idWidokow, const QStringList& nazwyWidokow,
                        const ZakresId& zakres);

// The checks before a run ("Generuj serwis").
struct PrzygotowanieSerwisu
{
    enum Stan {
        Gotowe,  // the run may start
        Pytanie, // the run may start after TAK to `tekst`
        Odmowa,  // `tekst` says why it may not
    };
    Stan stan = Odmowa;
    QString tekst;
};

// One generation of the static website into the website's folder: the run
// of "Generuj serwis" with its state and the producers of its pages. It
// needs no window: the website form, a test and later Ormaweb run it the
// same way.
class SerwisWWW
{
public:
    // The kinds of page of the website. The frame's content field and the
    // producer that fills a page's tags go by the kind (and, for the kinds with
    // both, by whether a record of the kind is current: the list page of the
    // records or one record's page).
    enum class RodzajStrony {
        Brak = 0,
        Startowa = 1,
        Drzewa = 2,               // the tree list, or one view's page
        IndeksAlfabetyczny = 3,   // indeks_a.html: the letters and groups
        ListaOsob = 4,            // the persons of a letter, a group or the given names
        IndeksZwiazkow = 5,       // paged
        IndeksChronologiczny = 6, // indeks_ch.html: the intervals
        PrzedzialLat = 7,         // the persons of an interval, or of none
        Osoba = 8,
        Zwiazek = 9,
        Multimedia = 10, // the kinds, or one kind's owners (paged)
        Statystyka = 11,
        Historia = 12, // the event list, or one event's page
        Rocznice = 13, // the kinds, or one kind's months
        ZdjeciaGrupowe = 15,
        Zrodla = 20,
        DrzewoGraficzne = 21, // a view's graphic page
        Monografie = 30,
        Miejsca = 40,
        KartyGrobow = 50,
        Kontakt = 101,
    };

    // The run keeps a reference to the database. The canvas is copied: the
    // run draws its pages on a canvas of its own (its profile, its page width
    // and its links to the run), so the one given stays as it was. The
    // settings are copied too (the page options not built yet count as off).
    SerwisWWW(KVBaza& baza, ReportCanvas& canvas, const UstawieniaSerwisuWWW& ustawienia,
              const SrodowiskoSerwisu& srodowisko);
    ~SerwisWWW();
    SerwisWWW(const SerwisWWW&) = delete;
    SerwisWWW& operator=(const SerwisWWW&) = delete;

    // The folder, the start page's name, the templates and an earlier run
    // in the folder.
    PrzygotowanieSerwisu Sprawdz() const;
    // The run (the steps of the preparation after the checks, then every
    // page). The bar runs from 0 to 1400; stopRequested is asked between
    // steps. True when the website was written and is in place; false after
    // a stop (Przerwano) or a failure (Blad): the folder is then as it was.
    bool GenerujStrony(const std::function<void(int)>& ustawPostep, const std::function<bool()>& przerwij);
    // The records the site publishes, the run's own id scope: the run starts
    // it empty and fills it as it decides what it writes. One page made
    // outside a run reads the scope its caller set here.
    ZakresId& Zakres() { return m_zakres; }

    // The result.
    bool Przerwano = false;
    QString Blad;                            // the message of a failure
    QStringList NieprzeksztalconeMonografie; // records whose monograph could not be converted
    // The multimedia items a page would have shown but whose file is
    // missing (or is a folder): left out, never linked. Their names (the
    // path for an item without one), each once, in the order met.
    QStringList PominieteMultimedia;
    QString PlikStartowy() const; // the start page's path
    // The text the progress window keeps: the failure, or the monographs
    // and the multimedia left out (the count of those and the first ten by
    // name), or "" when all went well.
    QString Podsumowanie() const;
    // The names of the files made (relative, "/" between folders).
    const QStringList& Pliki() const { return m_plikiListy; }

    // The page being rendered: its kind, its way to the root, the record it
    // shows and the content it takes as it is. The run hands it to
    // RenderujStrone; the producers read it while the page is filled.
    struct Strona
    {
        RodzajStrony rodzaj = RodzajStrony::Brak;
        QString top{};               // "" for pages in the root, "../" below it
        TDaneOsoby* osoba = nullptr; // Osoba
        TRodzina* zwiazek = nullptr; // Zwiazek
        // The view, event, group photo or source of the page; -1 for the
        // list of them.
        int widok = -1; // Drzewa, DrzewoGraficzne
        int historia = -1;
        int zdjecieGrupowe = -1;
        int zrodlo = -1;
        // The content of a view's graphic page, a group photo's and a
        // source's page.
        QString tresc{};
    };
    // The page the producers fill when one is asked on its own, outside a
    // render.
    void UstawStrone(Strona strona) { m_strona = std::move(strona); }

    // ---- run state of the indexes, read by their producers -------------------
    int RodzajMultimediow = -1;
    int RodzajRocznic = -1;
    // Paging of the long indexes: the page being written of the list whose
    // first page is PlikIndeksu.
    bool Stronicuj = false;
    int NumerStrony = 0;
    QString PlikIndeksu;

    // ---- producers ------------------------------------------------------------
    // The frame's tags (first pass).
    QString PageProducerSerwisHTMLTag(const QString& tag, const QMap<QString, QString>& parametry);
    // The person and union pages' tags (second pass).
    QString PageProducerOsobyHTMLTag(const QString& tag);
    // The start page's and the list pages' tags (second pass).
    QString PageProducerHomePageHTMLTag(const QString& tag);
    // The page rendered through the frame and the producer of its kind; the
    // page that was being rendered before is current again after it.
    QString RenderujStrone(Strona strona);
    // The same page as the parts it is put together from, for ZapiszStrone:
    // the page is not copied whole on the composing thread.
    QStringList RenderujCzesci(Strona strona);
    // Writes a page (UTF-8 with a byte-order mark, CR LF line ends) under
    // its name; false when the run's files take no more.
    bool ZapiszStrone(const QString& tekst, const QString& nazwa);
    bool ZapiszStrone(const QStringList& czesci, const QString& nazwa);

    // The monograph icon of a record, with the page written and registered
    // the first time; "" when the record has no published monograph (and
    // when its monograph could not be converted: it is named in the
    // summary instead).
    QString LinkMonografii(int idObiektu, const QString& nazwa, int rodzaj, const QString& prefiks);
    void RejestrujMonografie(const QString& link, const QString& nazwa, int rodzaj);
    // The thumbnail of a copied picture: its name with "_min.bmp" for its
    // extension, `wysokosc` pixels high (90 for -1), as a bitmap. True also
    // when the picture cannot be read (no thumbnail then).
    bool MiniaturaWWW(const QString& obraz, const QString& nazwa, int wysokosc);
    static QString NazwaIndeksuMultimediow(int rodzaj);

    // The union index of the current page: heading, page links and table
    // (tag "ZWIAZKI_LIST"). Paged, the list is built on the first page and
    // kept for the others; unpaged, the whole table. Empty after a stop.
    QString IndeksZwiazkow();
    // The multimedia index's tags (second pass of the Multimedia pages) and the
    // table of the current kind and page (RodzajMultimediow).
    QString PageProducerMultimediaHTMLTag(const QString& tag);
    // The person indexes' tags (second pass of the IndeksAlfabetyczny
    // and ListaOsob pages).
    QString PageProducerIndeksAlfaHTMLTag(const QString& tag, const QMap<QString, QString>& parametry);
    // The person list of the current RodzajIndeksu and BiezacaLitera: by
    // surname (paged while Stronicuj) or by first given name.
    QString ListaOsobNazwiska();
    QString ListaOsobImiona();
    // The person is left out of every index: its data are removed and even
    // its names are not shown.
    bool CzyUkrytaWIndeksie(const TDaneOsoby& osoba) const;
    // The letters of the person indexes and their codes in file names.
    static const QString& ListaIndeksuLiter();
    static const QString& KodyIndeksuLiter();
    // The content of the person index pages, with their link rows.
    static QString SzablonIndeksuOsob();
    // The chronological index's tags (second pass of the IndeksChronologiczny
    // and PrzedzialLat pages),
    // its year range and the person list of the current interval.
    QString PageProducerIndeksChronologiaHTMLTag(const QString& tag);
    void ZakresLat();
    QString ListaOsobLata();
    int RokOd = 0;
    int RokDo = -1;
    int SkokLat = 10;
    int PrzedzialOd = -1;
    int PrzedzialDo = -1;
    int RodzajIndeksu = -1;
    QChar BiezacaLitera;
    bool IndeksImion = false;
    QString ListaMultimediow();

    // The statistics page's content: four top-ten tables of the published
    // persons (surnames, first names, birth places, towns). Empty after a
    // stop.
    QString StronaStatystyki();
    // A surname with its feminine ending turned masculine (Zielińska to
    // Zieliński, NOWICKA to NOWICKI); shorter than 4 letters or ending in
    // mixed case, as it is.
    static QString ScalNazwisko(const QString& nazwisko);
    // The anniversary kinds (1 births, 2 deaths, 3 unions, 4 name days): the
    // label with `etykieta`, else the page's base name; "" for another kind.
    static QString NazwaRocznicy(int rodzaj, bool etykieta);
    // The kind is published: its option is on and the profile shows the
    // full dates it needs.
    bool CzyRocznicaOferowana(int rodzaj) const;
    // The anniversary pages' tags (second pass of the Rocznice pages) and the
    // months of the kind page being written (RodzajRocznic).
    QString PageProducerRoczniceHTMLTag(const QString& tag);
    QString ListaRocznic();
    // The same as parts: the month links, then each month's block.
    QStringList ListaRocznicCzesci();
    // The month tables of the kind page being written: each month's anchor,
    // name and table ("" for a month without anniversaries).
    struct MiesiacRocznic
    {
        QString kotwica;
        QString nazwa;
        QString html;
        // With `osobno` given: the table's rows, html holding their mark
        // once between the text before and after them.
        std::vector<std::pair<QByteArray, qsizetype>> wiersze;
        bool osobno = false;
    };
    std::vector<MiesiacRocznic> miesiaceRocznic();
    // The same month by month, each handed over as soon as it is made;
    // `osobno`: with the rows apart wherever the template lets them be
    // told from the text around them.
    void miesiaceRocznic(const std::function<void(MiesiacRocznic&&)>& naMiesiac, bool osobno = false);
    QStringList czesciRocznic(const std::vector<MiesiacRocznic>& miesiace);
    // The months as a list in parts when their rows pass the limit (a row
    // of anniversaries is a line of day cells: it counts twice), else ""
    // with the months put into krotkie.
    QString roczniceWCzesciach(std::vector<MiesiacRocznic>& krotkie);
    // The start page's list of the monographs met so far (tag
    // "MONOGRAFIA_LIST").
    QString ListaMonografii() const;
    // The grave-card list (tag "KARTY_GROBOW_LIST"): the cards of the
    // chosen families that name a published person.
    QString ListaKartGrobow();
    // ---- tree, history, group-photo, source and places-map pages ----------------
    // The tree-view and history-event pages' tags (second pass of the Drzewa
    // and Historia pages with a current record).
    QString PageProducerWidokHTMLTag(const QString& tag);
    QString PageProducerHistoriaHTMLTag(const QString& tag);
    // The heading of the current view's page; writes its graphic page
    // drzewa/h_drzewo_<id>.html, records the view in the persons it shows
    // and fills the view's person count into TekstDrzew.
    QString StronaDrzewa();
    // The body of the current history event's page.
    QString OpisHistorii();
    // The body of the places-map page.
    QString TrescMapyMiejsc();
    // The list pages' tables (tags WIDOKI_LIST, HISTORIA_LIST,
    // ZDJECIAGRUPOWE_LIST and ZRODLA_LIST of the second pass).
    QString ListaWidokow();
    QString ListaHistorii();
    QString ListaZdjecGrupowych();
    QString ListaZrodel();
    // The icon links of the tree pages that show the person (published
    // views only).
    QString IkonyDrzew(const TDaneOsoby& osoba) const;
    // The website's persons' lists of the views that show them.
    struct WidokiOsoby
    {
        QList<int> id;
        QStringList nazwy;
        // The part of each view's page that shows the person, for the views
        // written in parts (none: the first part of every view).
        QList<int> czesci;
    };
    const QHash<int, WidokiOsoby>& WidokiOsob() const { return m_widokiOsob; }

    // The templates the run needs, below the program folder.
    static QStringList Szablony();

private:
    // The frame of the current page's kind, parsed once per run.
    std::shared_ptr<const ParsedTemplate> ramkaStrony();
    // The value of a tag of the current page, of the kind `rodzaj`.
    QString znacznikStrony(RodzajStrony rodzaj, const QString& tag, const QMap<QString, QString>& p);
    // One step of the run after its preparation: the option that asks for
    // it, its page and the file the page goes to, the pages it makes below
    // that page (or, with no file, every page of the step) and where the bar
    // stands after it. The run walks the table in its order.
    struct KrokSerwisu;
    static std::span<const KrokSerwisu> TabelaKrokow();
    bool wykonajKrok(const KrokSerwisu& krok);
    bool generujKroki();
    // The steps of the table that are more than a page and the pages below it.
    bool rozpocznijZakres();
    bool generujDrzewa();
    bool zakresRodzin();
    // The persons and unions the steps after the families' scope look at,
    // in the database's order. Once that scope is made, those it holds
    // (no later step adds a person; the unions it gains later are those
    // whose spouses it holds, listed too) instead of the database's whole
    // lists, which a small site of a large database would walk a dozen
    // times over; before it and outside a run, every person and union.
    // The scope's walk keeps the ids it read (brak: no record there) for it.
    // They are read, with whether the settings choose the record's family,
    // before the run's first page (odczytajZakres, beside the run's other
    // preparations): the scope's own walk then reaches only the records
    // they choose.
    struct IdyZakresu
    {
        static constexpr qint64 brak = std::numeric_limits<qint64>::min();
        std::vector<qint64> osoby;
        std::vector<std::tuple<qint64, int, int>> zwiazki; // id, husband, wife
        std::vector<char> wybraneOsoby, wybraneZwiazki;    // in a chosen family
    };
    IdyZakresu odczytajZakres() const;
    IdyZakresu m_idyZakresu;
    void zbierzZakres(const IdyZakresu& idy);
    // Whether a union's spouse (by id) keeps the union in the scope.
    bool malzonekWZakresie(int id) const;
    std::vector<TDaneOsoby*> osobyZakresu() const;
    std::vector<TRodzina*> zwiazkiZakresu() const;
    std::vector<TDaneOsoby*> m_osobyZakresu;
    std::vector<TRodzina*> m_zwiazkiZakresu;
    bool m_zakresZebrany = false;
    bool generujMapeMiejsc();
    bool generujStatystyke();
    bool generujStronyOsob();
    bool generujStronyZwiazkow();
    // The person and union pages go with the indexes and the tree pages
    // that link them.
    bool stronyOsob() const;
    // The page being rendered (see Strona).
    Strona m_strona;
    // The graphic page of the view of the tree page being rendered, with
    // its content.
    Strona stronaGraficzna(QString tresc) const;
    // The text of the tree list page, its person counts filled in as the
    // tree pages are made.
    QString TekstDrzew;
    QStringList MonografieLinki;
    QStringList MonografieNazwy;
    QList<int> MonografieRodzaje;
    QString menu() const;
    QString zawartosc() const;
    QString tlo() const;
    bool przerwane();
    bool kopiujStale();
    bool kopiujMedia();
    void listaPlikowMediow();
    // The citations of the records the run publishes, by id, in the order
    // of the database's citations (from the run's media list).
    IndeksPoId<TZrodloOdwolanie*> odwolaniaWZakresie() const;
    void zakres(const IdyZakresu& idy);
    bool generujIndeksZwiazkow();
    QString nazwaMalzonka(const TRodzina* zwiazek, bool maz, const KV_OpisOsoby& opis);
    bool generujStronyMultimediow();
    bool generujIndeksyOsob();
    bool generujIndeksChronologiczny();
    bool generujStronyIndeksu(int rodzaj, const QString& plik);
    bool generujStronyRocznic();
    QString obrazStartowy();
    bool generujStronyDrzew();
    bool generujStronyHistorii();
    bool generujStronyZdjecGrupowych();
    bool generujStronyZrodel();
    // The second pass of the pages whose content tag is replaced directly
    // (the graphic tree page, a group photo's and a source's page).
    QString PageProducerBezposredniHTMLTag(const QString& tag) const;
    // The address on a large tree page of an embedded picture (PNG data in
    // base64): a file in drzewa/image/, each distinct picture once a run.
    // A picture met for the first time goes into `nowe` (its name, its
    // bytes), to be written with its page.
    QString adresObrazuDrzewa(const QString& tresc, std::vector<std::pair<QString, QByteArray>>& nowe);
    // The address an earlier tree gave the picture, empty while none has.
    QString nazwanyObrazDrzewa(const QString& tresc);
    QHash<QString, QString> m_obrazyPlikow;
    std::mutex m_obrazyPlikowStraz; // the trees' threads look names up while one names
    // A graphic tree page on its way: its chart drawn on the run's thread,
    // its HTML written from the drawing alone on a thread of its own while
    // the run draws the next tree, then the page made and written, the
    // trees' files in the order of the trees (see SerwisWWWDrzewa.cpp).
    struct DrzewoWToku;
    std::shared_ptr<DrzewoWToku> m_drzewoWToku; // drawn by StronaDrzewa, for generujStronyDrzew
    bool m_drzewaWPotoku = false;               // generujStronyDrzew takes the drawn trees
    // The HTML written from the drawing (on the calling thread), then the
    // page made and written with its pictures.
    void zapiszDrzewo(DrzewoWToku& d);
    void zakonczDrzewo(DrzewoWToku& d);
    // A tree page too large even so, written in parts across the chart's
    // width; which part shows each person (by view and person) and the
    // number of parts of each such view.
    void drzewoWCzesciach(ChartOutput& out, int id, int idKorzenia, const QString& nazwa, qint64 rozmiar);
    int czescDrzewa(int idWidoku, int idOsoby) const;
    // The icon links of each person met since the last tree page, in
    // UTF-8: a person of many trees has thousands of characters of them,
    // and the persons of a large family's trees all stay here to the end.
    mutable QHash<int, QByteArray> m_ikonyDrzew;
    bool m_zapisNieudany = false; // a page written by a producer could not be written
    QHash<int, WidokiOsoby> m_widokiOsob;
    // The pictures the tree pages have read (the portraits of the program
    // and of persons shown in several trees), shared by the run's tree pages
    // up to a bound.
    ChartScene m_obrazyDrzew;
    // By id, the first picture and event of the database's lists, from the
    // canvas's family index while a run writes its pages: the multimedia
    // indexes and the history pages look up each of their items, which a
    // walk over the lists made quadratic. Outside a run the lookups ask the
    // database.
    bool m_poIdGotowe = false;
    const TZdjecie* zdjecie(int id);
    const TZdarzenie* zdarzenie(int id);
    QString listaOsob(bool imiona);
    // The row `i` of a person list. `pozycja`: the person's place in the
    // list by surname while the person indexes keep their rows' texts (a
    // person's rows on those lists differ only in their number), else -1.
    QString wierszOsoby(int i, TDaneOsoby& osoba, const KV_OpisOsoby& opis, qsizetype pozycja = -1);
    // The person's link, birth and death of such a row.
    QString srodekWiersza(TDaneOsoby& osoba, const KV_OpisOsoby& opis) const;
    // The row after the person's link mark: his link, dates, monograph and
    // tree icons and the row's end.
    QString koniecWiersza(TDaneOsoby& osoba, const KV_OpisOsoby& opis);
    // The end of each person's row on the lists by surname, in UTF-8, by place,
    // while the person indexes are written: a person stands on four of
    // their lists (his letter, everyone, his sex, living or deceased).
    std::vector<QByteArray> m_srodkiWierszy;
    bool m_pamietajWiersze = false;
    // The persons of the indexes sorted once per run by surname (and once
    // by given name), each page taking its part of them.
    using ListaOsob = std::vector<std::pair<QString, TDaneOsoby*>>;
    const ListaOsob& posortowaneOsoby(bool imiona);

    KVBaza& m_baza;
    ReportCanvas m_canvas;
    UstawieniaSerwisuWWW m_u;
    // What the run's pages need of the run: made from the settings when the
    // run starts, handed to the canvas and the model's texts.
    KontekstSerwisu m_kontekst;
    // The records the site publishes, the run's own: filled as the run
    // decides what it writes, asked by every link of every page.
    ZakresId m_zakres;
    SrodowiskoSerwisu m_sr;
    QString m_folder; // the website's folder, ends with "/"
    QString m_szablon;
    std::unique_ptr<PlikiSerwisu> m_pliki;
    QStringList m_plikiListy;
    QSet<int> m_monografieOdmowione;
    // Whether the file of an item the run's pages have shown is missing (the
    // run can neither copy nor link it), and the items of those already
    // counted as left out.
    QHash<int, bool> m_bezPliku;
    // The media and the citations of the whole database as the run's first
    // walk over them (listaPlikowMediow) read them: the later walks (the
    // media to copy, the citations of the published records) test these
    // and reach only the records they keep, not every record of a large
    // database once more.
    struct MediumBazy
    {
        int id;
        const TZdjecie* rekord;
    };
    struct OdwolanieBazy
    {
        int id;
        int idObiektu;
        bool zPlikiem; // a scan named, first or second
        TZrodloOdwolanie* rekord;
    };
    std::vector<MediumBazy> m_mediaBazy;
    std::vector<OdwolanieBazy> m_odwolaniaBazy;
    bool m_spisMediow = false; // the two lists above are the run's
    QSet<int> m_pominieteMultimedia;
    // The name of a tree view as the website shows it: its stored name, or,
    // for a view whose root person the profile hides, a caption of its kind
    // and number, as neither its name nor its root's may be shown.
    QString nazwaWidoku(const TWidok& widok) const;
    bool korzenUkryty(const TWidok& widok) const;
    std::function<bool()> m_przerwij;
    std::function<void(int)> m_ustawPostep;
    // What every page of a run shares: the close button, and the background
    // and the menu by the way to the root.
    QString m_przyciskZamknij;
    QHash<QString, QString> m_tlo;
    QHash<QString, QString> m_menu;
    // The frame's first pass by page kind, parsed for the second (shared: a
    // producer may render another page while its own is being filled).
    QHash<QString, std::shared_ptr<const ParsedTemplate>> m_ramki;
    // The kept list of the union index, from its first page to its last.
    std::vector<std::pair<QString, TRodzina*>> m_listaZwiazkow;
    StronyIndeksu m_stronyZwiazkow;
    // The kept owner list of the multimedia kind being written.
    struct WlascicielMultimediow
    {
        QString link;
        QList<const TZdjecie*> pozycje;
    };
    std::vector<std::pair<QString, WlascicielMultimediow>> m_listaWlascicieli;
    StronyIndeksu m_stronyWlascicieli;
    ListaOsob m_osobyNazwiska;
    ListaOsob m_osobyImiona;
    bool m_osobyNazwiskaGotowe = false;
    // The chronological index's persons by interval (the last entry: those
    // without a year), each in the sorted order, made once per run.
    std::vector<std::vector<TDaneOsoby*>> m_osobyLata;
    // While an anniversary page is composed, its month list stands in the
    // page as a mark and its parts wait here: the page is written a part at
    // a time instead of held whole twice (a large family's page holds every
    // person of the year, hundreds of megabytes).
    bool m_roczniceWCzesciach = false;
    QStringList m_czesciRocznic;
    bool m_osobyImionaGotowe = false;
    // A list page that may go on in parts: while m_wCzesciach is set, a
    // producer whose rows pass the limit keeps them here and puts a mark in
    // the page; the writer then writes the page around the mark once for
    // each part. Rows lie in groups (a month of anniversaries) whose opening
    // and closing every part repeats around the group's rows it holds; in
    // `przed`, "\x02" + a group's number + "\x02" stands for the file of the
    // part where that group begins.
    struct ListaWCzesciach
    {
        QString przed;
        QString po;
        std::vector<std::pair<QString, QString>> grupy;
        std::vector<std::pair<int, QString>> wiersze;
        // Or, for a list too long to hold twice (the anniversaries of a
        // large family), its rows in UTF-8 and their length in characters.
        std::vector<std::pair<int, QByteArray>> wierszeUtf8;
        qint64 znakiUtf8 = 0;
        int naCzesc = 0;
        // Of a list of one row a part (the places map): what each part's
        // entry in the bar says of it (HTML).
        std::vector<QString> opisyCzesci;
        bool puste() const { return wiersze.empty() && wierszeUtf8.empty(); }
    };
    bool m_wCzesciach = false;
    ListaWCzesciach m_lista;
    // The rows with their text around: one text when they fit one page (or
    // the page is not written in parts), else the mark with the rows kept.
    QString wierszeListy(QString przed, std::vector<std::pair<int, QString>>&& wiersze, QString po, int limit,
                         std::vector<std::pair<QString, QString>>&& grupy = {});
    // The same for rows in UTF-8 of `znaki` characters in all.
    QString wierszeListyUtf8(QString przed, std::vector<std::pair<int, QByteArray>>&& wiersze, qint64 znaki, QString po,
                             int limit, std::vector<std::pair<QString, QString>>&& grupy);
    // Renders a page that may go on in parts and writes it.
    bool zapiszWCzesciach(const Strona& strona, const QString& nazwa);
    bool zapiszCzesci(const QString& strona, const QString& nazwa);
    // The kept list of the person group page being written.
    std::vector<const std::pair<QString, TDaneOsoby*>*> m_listaIndeksu;
    StronyIndeksu m_stronyIndeksu;
};
