#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "reports/PrzebiegRaportu.h"

class KVBaza;
class KV_OpisOsoby;
class RaportWydruk;

// The bodies of the lists and checks that the main window and the report
// hub start: places and grave-card lists, kinship, godparents, comments,
// duplicate persons and data inconsistencies. Each reads the run's database
// and appends to the run's canvas between the caller's begin and end of the
// report.

// The options of the grave-card page of the report hub.
struct OpcjeKartGrobow
{
    enum Zakres { Filtr, Wszystkie, Wybrana };
    Zakres zakres = Filtr;
    int grupowanie = 0; // 0 none, 1 cemetery and address, 2 cemetery, 3 with location, 4 family
    bool numerId = false;
    bool inskrypcja = true;
    bool opiekun = true;
    bool oplacony = true;
    bool opis = true;
    bool uwagi = true;
    bool zdjecia = true;
};

// The options of the data verification.
struct UstawieniaWeryfikacji
{
    bool CheckPersonWiekOsoby = true;
    int PersonAge = 100;
    bool CheckValidPersonMaleName = true;
    bool CheckValidPersonFemaleName = true;
    bool CheckPersonSex = true;
    bool CheckPersonDate = true;
    bool CheckFamilyDateStart = true;
    int CheckFamilyDateStartWifeAge = 16;
    int CheckFamilyDateStartHusbandAge = 18;
    bool CheckFamilyDate = true;
    bool CheckFamilyChilderen = true;
    int CheckFamilyChilderenWifeAge = 16;
    int CheckFamilyChilderenHusbandAge = 18;
    bool CheckFamilyChilderenAfterDeath = true;
    bool CheckBoxPominDaneKompletne = false;
};

// One finding of the data verification.
struct KV_ErrorData
{
    int KodBledu = 0;
    int IdRekordu = -1;
    bool CzyOsoba = true;
    QString NazwaRekordu;
    QString OpisBledu;
};

// The choices of the duplicate search.
struct OpcjeDuplikatow
{
    bool nazwisko = true;
    bool imie = true;
    bool rodowe = true;
    bool dataUr = true;
    bool dataZg = true;
    bool sufiks = true;
    bool imieOjca = true;
    bool imieMatki = true;
    bool dataUrPelna = false; // "pełna data", else "tylko rok"
    bool dataZgPelna = false;
};

// The places list of the places tab; kindFilter -2 every use, a class code
// 0, 10, 20 or one kind code.
void RaportListaMiejsc(const PrzebiegRaportu& run, int kindFilter);
// The places tab's "Lista miejsc ...": the list composed and previewed.
void PokazListeMiejsc(const PrzebiegRaportu& run, int kindFilter);
// The grave-card list; selectedCardId -1 when none or several are selected.
void RaportKartGrobow(const PrzebiegRaportu& run, const OpcjeKartGrobow& opcje, int selectedCardId);

// The kinship report. isOnAncestorLists answers whether a person is on the
// collected ancestor lists (the shortened report); without it nobody is.
// Generation lists are cut at kLimitPokolenia entries with a line saying so.
void RaportPokrewienstwa(const PrzebiegRaportu& run, const RaportWydruk& report, const QStringList& sideLines,
                         const QList<bool>& sideLineHeadings, const QString& ascending, const QString& descending,
                         int first, int second, int& firstGeneration, int& secondGeneration,
                         const std::function<bool(int idOsoby)>& isOnAncestorLists = {});
constexpr int kLimitPokolenia = 100000;
void RaportChrzestnych(const PrzebiegRaportu& run, const RaportWydruk& report);
int RaportKomentarzy(const PrzebiegRaportu& run, const RaportWydruk& report);

// The duplicate search: fills DuplicatItems from every person of `baza` and
// sorts it.
void SzukajDuplikatow(KVBaza& baza, const OpcjeDuplikatow& opcje);
// The duplicate persons report over DuplicatItems (ids of the run's
// database); the number of groups.
int RaportDuplikatow(const PrzebiegRaportu& run, bool parents, bool unions, bool idFirst);

// The given-name rule: true when the name (trimmed, upper case) is acceptable.
bool SprawdzImie(bool male, const QString& name, const QString& exceptions);
// The checks in order over the records of `baza`, named in the format
// `opis` (no output).
QList<KV_ErrorData> ZnajdzNiezgodnosci(KVBaza& baza, const KV_OpisOsoby& opis, const UstawieniaWeryfikacji& opcje);
// The data inconsistency report; the number of findings (nothing written for 0).
int RaportNiezgodnosci(const PrzebiegRaportu& run, const UstawieniaWeryfikacji& opcje);
