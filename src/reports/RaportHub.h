#pragma once

#include <QString>

#include <functional>

#include "reports/RaportyDanych.h"

class IniFile;

// The settings and small option records of the report hub: the family
// history choices, the places map page and the duplicate search, read from
// and written to the settings file in a fixed key order.

// The family history options made of the page's three choices (the
// multimedia choice "Domyślne [Profilowe]" counts as "Tylko publiczne").
struct OpcjeHistoriiRodziny
{
    QString grupa; // family names separated by ";", empty: all
    bool zdarzeniaWszystkie = false;
    bool multimedia = false;
    bool multimediaWszystkie = false;
    bool monografie = false;
    bool monografieWszystkie = false;
};
OpcjeHistoriiRodziny OpcjeHistorii(const QString& grupa, int zdarzenia, int multimedia, int monografie);

// [Ustawienia] Miejsca_*: texts as typed.
struct UstawieniaMapyMiejsc
{
    QString tytul = QStringLiteral("Mapa miejsc");
    QString szerokoscMapy = QStringLiteral("500");
    QString wysokoscMapy = QStringLiteral("500");
    QString szerokoscListy = QStringLiteral("440");
    QString plik;
};
// The keys over the values given (those are the defaults); an empty file
// name becomes "mapa.html" in the reports folder.
void WczytajMapeMiejsc(const IniFile& ini, UstawieniaMapyMiejsc& u, const QString& reportsFolder);
void ZapiszMapeMiejsc(IniFile& ini, const UstawieniaMapyMiejsc& u);

// [Duplicats]: the search keys, the two date kinds (0 "tylko rok", 1
// "pełna data") and the report's three options.
struct UstawieniaDuplikatow
{
    OpcjeDuplikatow klucze;
    bool daneRodzicow = true;
    bool daneZwiazkow = true;
    bool idNaPoczatku = true;
};
UstawieniaDuplikatow WczytajDuplikaty(const IniFile& ini);
void ZapiszDuplikaty(IniFile& ini, const UstawieniaDuplikatow& u);

// The settings file of the run (kv8.ini in the configuration folder).
extern std::function<QString()> plikUstawienHubu;
