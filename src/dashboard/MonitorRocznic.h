#pragma once

// The reminder start mode ("checkCalendar" at login): the calendar filled
// with the reminder's own filter, the coming anniversaries written as
// "rocznice.pdf", counted, and put into the details page made from the
// template "rocznice_szablon4.html" when the user asks for it.

#include <QDate>
#include <QString>

#include <array>

class KVBaza;
struct PlanerRocznic;

namespace orma::kalendarz {
struct OpcjeKalendarza;
}

namespace orma::przypomnienia {

struct UstawieniaMonitora;

// What the reminder looks for, from its settings ([Monitor]); the portable
// edition reminds of nothing.
struct StanPrzypomnien
{
    // Kinds: 0 birthdays, 1 death anniversaries, 2 union anniversaries, 3 name days.
    std::array<bool, 4> rodzaje{};
    bool tylkoZyjace = true; // birthdays of the living only
    bool tylkoZFlaga = true;
    bool okragle = false;
    bool minione = false; // the last five days count too
    int dni = 7;          // limited to 5 to 30
    bool cokolwiek() const { return rodzaje[0] || rodzaje[1] || rodzaje[2] || rodzaje[3]; }
};
StanPrzypomnien StanZUstawien(const UstawieniaMonitora& u, bool przenosna);

// The calendar's fill for the reminder: every kind, 30 days, its filter
// (name days and unions of the living only).
kalendarz::OpcjeKalendarza OpcjePrzypomnien(const StanPrzypomnien& stan);

// One table row of the details page; kind as above, index: the row's place
// in its group. Record texts escaped.
QString WierszRocznicyHtml(KVBaza& baza, int id, int rodzaj, int indeks, int lata);

struct StronaRocznic
{
    QString html;              // the template filled
    std::array<int, 4> sumy{}; // rows counted per kind
    int suma() const { return sumy[0] + sumy[1] + sumy[2] + sumy[3]; }
};
// The planner's entries grouped (earlier, today, tomorrow, later up to the
// reminder's days) into the template's tags, and counted.
StronaRocznic WypelnijStroneRocznic(KVBaza& baza, const PlanerRocznic& planer, const StanPrzypomnien& stan,
                                    const QString& szablon, QDate dzis);

// The files of the reminder (the anniversaries folder of the configuration)
// and its template.
QString PlikPdfRocznic();
QString PlikStronyRocznic();
QString PlikSzablonuRocznic();

// The run up to the alert.
struct Przypomnienie
{
    QString pdf; // written (empty when it could not be)
    QString bladPdf;
    StronaRocznic strona;
    QString bladSzablonu; // the template could not be read: no page
};
// Fills the calendar, writes the PDF of today (with the past five days when
// they count) to today plus the days, with the chosen kinds' columns, and
// fills the page. The PDF is written whether or not the template can be read.
Przypomnienie PrzygotujPrzypomnienie(KVBaza& baza, const StanPrzypomnien& stan, QDate dzis);

// After the alert's link: the page written as UTF-8 with a byte-order mark.
// False, with the reason naming the file, when there is no page to write or
// it cannot be written.
bool ZapiszStroneRocznic(const Przypomnienie& p, QString* blad);

} // namespace orma::przypomnienia
