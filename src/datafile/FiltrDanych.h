#pragma once

#include <QString>

#include "model/IdLists.h"

// A data-scope profile: which records and which details of them a report,
// the family chronicle, the website, the viewer package or an export
// includes, and how some of them are written. Scope values: 0 nothing,
// 1 everything, 2 only public items (status 10). Yes/no values 0 or 1. Date
// values: 0 no date, 1 full date, 2 year only.
//
// Profiles are stored under a name: in the registry key Filtr/<name>, or in
// the portable edition in the file Profile/<name> of the configuration
// folder (section "Ogolne"); each stored field under its name with a leading
// "_". A plain value: copying copies every field, the attribute list too.
class FiltrDanych
{
public:
    FiltrDanych() = default;

    int Historia = 2;
    int Zdarzenia = 2;
    int Dokumentacja = 2;
    int Multimedia = 2; // scope, or 3: only default pictures
    int MonografieStatus = 2;
    int MonografieOsob = 1;
    int MonografieZwiazki = 1;
    int MonografieZdarzenia = 1;
    int OdwolaniaZrodla = 2;
    int ZdjeciaGrupowe = 2;
    int ZdjeciaGrupoweWithPerson = 1;
    int KartyGrobu = 1;
    int Komentarze = 0;
    int Zadania = 0;
    int OsobaNotatki = 0;
    int OsobaKartaGrobu = 0;
    int ZwiazkiNotatki = 0;
    int ZwiazkiOpis = 1;
    int ZwiazkiSwiadkowie = 1;
    int ZwiazkiDaneDodatkowe = 1;
    int ZwiazkiDaneWyliczeniowe = 1;
    int ZwiazkiMiejsca = 1;
    int Rodzice = 1;
    int NaglowekOsobyPokazTytul = 1;
    int NaglowekOsobyPokazPrzyrostek = 1;
    int Zwiazki = 1;
    int Rodzenstwo = 1;
    int RodzenstwoPrzyrodnie = 1;
    int Dzieci = 1;
    int DolaczZdjDomyslne = 1;
    int PokazWKolumnach = 0;
    int ZdjeciaBezNazwy = 0;
    int PokazMiejsceUr = 1;
    int PokazMiejsceZg = 1;
    int PokazMiejscePoch = 1;
    int RodzajOpisu = 9;     // index of the one-line person description format
    IdList KodAtrybutow;     // person attribute ids listed, in order
    int KodAtrybutowAll = 0; // list attributes with an empty value too
    int TrybKopii = 1;       // 100 while the portal upload prunes its copy; not stored
    int DataUrZyjacych = 1;
    int DataUrZmarlych = 1;
    int DataZgonu = 1;
    int DatyZwiazkow = 1;             // date, or 3: year only while one of the two lives
    int LimitMultimediowMB = -1;      // larger category-1 files are out of scope; -1 or 0 no limit; not stored
    QString ListaRodzin;              // families the scope is limited to, ";" between; empty: all
    QString Folder;                   // output folder of the export and viewer-package forms
    QString PlikStartowy;             // start page of the viewer package
    bool UsunDaneZastrzezone = false; // restricted persons: every option "no"
    bool DlaZastrzezonychPokazImieiNazwisko = false; // restricted persons: names only
    int IdWidoku = 0;                                // tree view the scope is limited to, 0 none; not stored
    int Profil = 1;                                  // preset chosen in the export forms: 0 full .. 3 user's
    bool BrakPliku = false;                          // the portable edition's load found no file; not stored
};

// "profil_" and the number: the name of a numbered profile.
QString FiltrDanychProfilName(int numer);

// Fills the profile from the stored profile of that name: in the portable
// edition from its file (true when the file exists), otherwise from the
// registry (true when the key exists and could be read). Fields with nothing
// stored keep their values, except where the stores always had a fallback.
// Callers apply a preset when it returns false.
bool loadFiltrDanych(FiltrDanych& profil, const QString& nazwa);
// Writes every stored field under the name in the edition's store; a store
// that cannot be written leaves the stored profile as it was and gives false.
bool saveFiltrDanych(const FiltrDanych& profil, const QString& nazwa);
// Sets the fields of a preset: 0 display, reports and chronicle; 10 and 30
// full; 11, 13, 31 and 33 public and user's; 12 and 32 limited. Any number
// (also one without fields of its own) replaces the attribute list with the
// long or the short list.
void applyFiltrPreset(FiltrDanych& profil, int preset, bool dlugaLista);
