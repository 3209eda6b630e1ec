#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

#include "model/KV_OpisOsoby.h"
#include "reports/PrzebiegRaportu.h"

class KVBaza;
class ZakresId;

class RaportWydruk;
class ReportCanvas;
class TDaneOsoby;
class TRodzina;

// The records of the database that may have an anniversary of one kind, by
// the month of their date (1-12), in the database's order: made once for a
// run that writes every month of the kind, so that each month looks at its
// own records and not at the whole database. A record is only named here;
// a month still checks it as it would have checked it among all of them.
struct RocznicePoMiesiacach
{
    int rodzaj = 0;
    std::array<std::vector<TDaneOsoby*>, 13> osoby;
    std::array<std::vector<TRodzina*>, 13> zwiazki;
};

// The intermediate table of the anniversaries report (what the window's
// hidden list view holds): columns with captions and widths ("Opis",
// "Data", then per day a two-letter code and the day number) and rows. A
// group row has a caption and no sub-items; an anniversary row the date
// text and one "<code><mark>" per day.
struct TabelaRocznic
{
    struct Wiersz
    {
        QString caption;
        QStringList sub;
        int id = -1;       // the person or union (HTML mode)
        bool osoba = true; // a person row, else a union row
    };
    QList<QPair<QString, int>> kolumny;
    QList<Wiersz> wiersze;
};

// The rows of a website month's table given apart from its page: each row
// in UTF-8 with its length in characters, in the order of the table. The
// page then holds the mark in their place.
struct WierszeRocznic
{
    static const QString& Znak();
    std::vector<std::pair<QByteArray, qsizetype>> wiersze;
};

// The choices of the anniversaries window.
struct OpcjeRocznic
{
    QString tytul = QStringLiteral("Nazwa raportu");
    bool tytulAutomatyczny = true;
    int miesiac = 1;
    int rok = 2000;
    bool urodziny = true;
    bool tylkoZyjace = true;
    bool smierci = true;
    bool imieniny = true;
    bool zwiazki = true;
};

// The anniversaries of one month, for the report and for the website.
class RaportRocznicLogika
{
public:
    // The table of the report: the kinds chosen, persons and unions of
    // `baza` that pass the lists' filters.
    static TabelaRocznic Tabela(KVBaza& baza, const OpcjeRocznic& o);
    // Builds the table and composes the report (landscape) on the run's
    // canvas and the preview.
    static void GenerujRaport(const PrzebiegRaportu& run, OpcjeRocznic& o);
    // The website fragment of one kind (1 births, 2 deaths, 3 unions, 4 name
    // days) of the month from the template r_rocznice.htm of the folder
    // (written from the built-in default when missing); "" when the month
    // has no anniversary of the kind (the template is not read then).
    // Record texts are escaped; only the program's own markup stays. With
    // zyjaceJakZastrzezone (a website run's option) the living are left out
    // as the restricted are.
    // With `miesiace` (made by PoMiesiacach for the kind) the month's
    // records are taken from it; the page is the same. The spouses of the
    // unions are named in the format `opis`. The records are those of
    // `baza`, within the id scope `zakres` (a website run's own), none the
    // database's. With `osobno` the rows go
    // there and the page has WierszeRocznic::Znak() wherever the template
    // names them.
    static QString GenerujHtml(KVBaza& baza, int rok, int miesiac, int rodzaj, const QString& folderSzablonow,
                               const QString& tytul = QString(), bool zyjaceJakZastrzezone = false,
                               const RocznicePoMiesiacach* miesiace = nullptr,
                               const KV_OpisOsoby& opis = OpisOsobyRaportu, const ZakresId* zakres = nullptr,
                               WierszeRocznic* osobno = nullptr);
    // The table of GenerujHtml before sorting and templating.
    static TabelaRocznic TabelaHtml(KVBaza& baza, int rok, int miesiac, int rodzaj, bool zyjaceJakZastrzezone = false,
                                    const RocznicePoMiesiacach* miesiace = nullptr,
                                    const KV_OpisOsoby& opis = OpisOsobyRaportu, const ZakresId* zakres = nullptr);
    // The records of `baza` of the kind by the month of their date.
    static RocznicePoMiesiacach PoMiesiacach(KVBaza& baza, int rodzaj);
    // The same of the records given (in their order), a run's share of the
    // database: a month then checks only those of them.
    static RocznicePoMiesiacach PoMiesiacach(int rodzaj, const std::vector<TDaneOsoby*>& osoby,
                                             const std::vector<TRodzina*>& zwiazki);
    // The seven lines of the built-in template.
    static QString DomyslnySzablon();
};

// The planner of the calendar tab as the anniversary calendar reads it.
struct PlanerRocznic
{
    struct Element
    {
        int begin = 0;    // days after the period's first date
        int position = 0; // the column (kind)
        QString caption;
        QStringList lines;
        int tag = -1;     // the record: the person, or the union of a union entry
        int conflict = 0; // 0 for the first of the items sharing a cell
        // What the calendar tab and the reminder read of an entry.
        int kind = 0;          // 0 birthday, 1 death, 2 union, 3 name day
        int years = 0;         // not set for name days
        bool isUnion = false;  // tag names a union
        bool reminder = false; // the person (a spouse) has the reminder flag on
        QString address;       // "mailto:" and an address, or empty
    };
    QDate first;
    QDate last;
    int positions = 4;
    QStringList captions;            // caption 0 belongs to the date column
    int currentDayColour = 0xFFFF80; // 0xRRGGBB
    QList<Element> items;
};

// The anniversary calendar: composes it on the canvas (landscape, one row
// per day, one column per kind; the unions' spouses named from the
// database given, in the canvas's format), ends the report and keeps the canvas as
// "temp/rocznice.rvf" of the reports folder.
void KalendarzRocznic(KVBaza& baza, ReportCanvas& canvas, const QString& title, const PlanerRocznic& planner,
                      bool landscape, bool showPast, int dayCount, bool withColumn1, bool withColumn2, bool withColumn3,
                      bool withColumn4);
// The anniversaries table of the report on the canvas (between the caller's
// begin and end of the report).
void RaportRocznic(ReportCanvas& canvas, const RaportWydruk& opis, const TabelaRocznic& tabela);
