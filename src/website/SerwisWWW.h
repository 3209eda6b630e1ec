#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "foundation/TemplateTags.h"
#include "website/PlikiSerwisu.h"
#include "website/UstawieniaSerwisuWWW.h"

class KVBaza;
class ReportCanvas;
class TDaneOsoby;
class TRodzina;

// Where the run finds what it needs besides the data and the settings.
struct SrodowiskoSerwisu {
    QString folderProgramu;     // ends with "/": HTMLSzablony/ and RaportySzablony/ below it
    QString folderKonfiguracji; // ends with "/"
    QString plikDanych;         // the open data file ("" when none)
    QString folderDomowy;       // the user's home folder
    // The program's defaults: the running program's folders and data file.
    static SrodowiskoSerwisu Programu();
};

// The checks before a run ("Generuj serwis").
struct PrzygotowanieSerwisu {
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
    // The run keeps references to the database and the canvas; the
    // settings are copied (the page options not built yet count as off).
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

    // The result.
    bool Przerwano = false;
    QString Blad;                          // the message of a failure
    QStringList NieprzeksztalconeMonografie; // records whose monograph could not be converted
    QString PlikStartowy() const;          // the start page's path
    // The text the progress window keeps: the failure, or the monographs
    // left out, or "" when all went well.
    QString Podsumowanie() const;
    // The names of the files made (relative, "/" between folders).
    const QStringList& Pliki() const { return m_plikiListy; }

    // ---- run state, read by the producers ----------------------------------
    int RodzajStrony = 0;
    QString Top; // "" for pages in the root, "../" below it
    TDaneOsoby* BiezacaOsoba = nullptr;
    TRodzina* BiezacyZwiazek = nullptr;
    int BiezacyWidok = -1;
    int BiezacaHistoria = -1;
    int BiezaceZdjecieGrupowe = -1;
    int BiezaceZrodlo = -1;
    int RodzajMultimediow = -1;
    int RodzajRocznic = -1;
    QStringList MonografieLinki;
    QStringList MonografieNazwy;
    QList<int> MonografieRodzaje;

    // ---- producers ------------------------------------------------------------
    // The frame's tags (first pass).
    QString PageProducerSerwisHTMLTag(const QString& tag, const QMap<QString, QString>& parametry);
    // The person and union pages' tags (second pass).
    QString PageProducerOsobyHTMLTag(const QString& tag);
    // The start page's and the list pages' tags (second pass).
    QString PageProducerHomePageHTMLTag(const QString& tag);
    // The page of the kind rendered through the frame and its producer.
    QString RenderujStrone(int rodzaj);
    // Writes a page (UTF-8 with a byte-order mark, CR LF line ends) under
    // its name; false when the run's files take no more.
    bool ZapiszStrone(const QString& tekst, const QString& nazwa);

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

    // The templates the run needs, below the program folder.
    static QStringList Szablony();

private:
    QString menu() const;
    QString zawartosc() const;
    QString tlo() const;
    bool przerwane();
    bool kopiujStale();
    bool kopiujMedia();
    void listaPlikowMediow();
    void zakres();

    KVBaza& m_baza;
    ReportCanvas& m_canvas;
    UstawieniaSerwisuWWW m_u;
    SrodowiskoSerwisu m_sr;
    QString m_folder; // the website's folder, ends with "/"
    QString m_szablon;
    std::unique_ptr<PlikiSerwisu> m_pliki;
    QStringList m_plikiListy;
    QSet<int> m_monografieOdmowione;
    std::function<bool()> m_przerwij;
    std::function<void(int)> m_ustawPostep;
    // What every page of a run shares: the close button, and the background
    // and the menu by the way to the root.
    QString m_przyciskZamknij;
    QHash<QString, QString> m_tlo;
    QHash<QString, QString> m_menu;
    QHash<QString, ParsedTemplate> m_ramki; // the frame's first pass by page kind, parsed for the second
};
