#pragma once

// The anniversary calendar: the coming birthdays, death anniversaries,
// union anniversaries and name days of the open database filled into the
// planner (reports/RaportRocznice.h) that the calendar tab shows, its
// printout composes and the reminder start mode reads; and the tab's two
// extras of the tools menu.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class KVBaza;
class TDaneOsoby;
struct PlanerRocznic;

namespace orma::kalendarz {

// The kinds and the filter of one fill.
struct OpcjeKalendarza
{
    bool urodziny = true;
    bool zgony = true;
    bool zwiazki = true;
    bool imieniny = true;
    bool urodzinyTylkoZyjacych = false;
    bool imieninyTylkoZyjacych = true;
    bool zwiazkiTylkoZyjacych = true; // no spouse deceased
    bool tylkoZFlaga = false;         // only persons with "Przypominaj o rocznicach"
    bool tylkoOkragle = true;         // birthdays 1, 18 and from 20 every 5; others every 5
    int dni = 30;                     // days after today
};

// The calendar tab's options as the settings holders ([Kalendarz]) keep them.
OpcjeKalendarza OpcjeZUstawien();

// The choices of the tab's "Liczba dni" box.
const QStringList& LiczbyDni();

// Fills the planner from today minus 5 days to today plus opcje.dni: one
// column per kind shown (births, deaths, unions, name days, in this order),
// then every person (all of them, in list order) with at most a birthday, a
// death and a name-day entry, then the unions. Captions are plain names.
// `przerwij` is asked every few hundred records; once it says yes the fill
// stops where it is, keeps the entries made so far, and true is returned.
bool OdswiezKalendarz(KVBaza& baza, const OpcjeKalendarza& opcje, QDate dzis, PlanerRocznic& planer,
                      const std::function<bool()>& przerwij = {});

// The contact suffix of a person entry: ", tel." and the two telephone
// numbers joined, or empty when both are.
QString SufiksKontaktu(const TDaneOsoby& osoba);

// The date column's text of a day: the weekday's name and, in Polish, the
// day and the month in the genitive ("5 marca").
QString EtykietaDnia(QDate dzien);

// "Nazwy rocznic ślubnych": the list of wedding-anniversary names, centred,
// a rule under it.
QString NazwyRocznicSlubnychHtml();

// "Kartka z kalendarza": today's page of the online encyclopedia of the
// interface language. The editions' addresses are [Kalendarz] EncyklopediaPL
// and EncyklopediaEN of the settings file (web addresses only; the
// encyclopedia's own otherwise).
QUrl KartkaZKalendarza(QDate dzis, bool polski, const QString& plikUstawien);

} // namespace orma::kalendarz
