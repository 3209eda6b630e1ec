#pragma once

#include <QList>
#include <QString>

#include <variant>

#include "foundation/Globals.h"

class IniFile;

// The program settings: one global value per key of the settings file, named
// after its key. Each value holds its default until the settings are read.
// Texts are QString, flags bool, numbers 32-bit int. User-interface thread only.
namespace UstawieniaGlobalne {

// [Ustawienia]
extern int LiczbaGrupa;        // list group size; -1 no grouping
extern int gFormatDatyImienin; // name-day form: 1 "d-MM", 2 "d MMM", 3 "d MMMM"; other: none
extern bool Aktualizacja;      // check for a new version at start
extern QString BackupFolder;
extern QString ViewPath; // folder of the viewer package
extern bool PodgladToPrint;
extern int CurrentLastStatus; // desktop page state
extern bool PulpitShowRoczniceFirst;
extern int PulpitShow; // 0 always, 1 always as start page, 2 never
extern QString Color;  // colours offered for colour marks
extern bool AutoSave;
extern int AutoSaveValue; // minutes; below 1 reads as 10
extern int DomyslnaSzerokoscRamekOsob;
extern int DomyslnaSzerokoscRamekOsobZdjecia;
extern int gDomyslnaSzerokoscRamekOsobNag;
extern int gDomyslnaSzerokoscRamekOsobWiersz;
extern int gDomyslnaSzerokoscRamekOpisZwiazkuWiersz;
extern int ZdjeciaGrupoweShowLabelsMode;
extern QString ZdjeciaGrupoweOptionDisplayMode;
extern bool UkryjDaneZwiazku;
extern bool NazwiskoDozeLitery; // surnames in capitals
extern bool IDJakoLiczba;
extern bool IDNAFormularzuRodzinnym;
extern bool NumeracjaPrzodkowArabska;
extern bool IDwOpisieOsoby;
extern bool AddIDToList;
extern bool ShowUserIDZamiastSystemID;
extern bool gCheckBoxPokazOknoMax;
extern int gKVVIewFormularzIdOsoba; // -1 none
extern int PokazOpisZwiazekSposob;
extern int PokazSposobGrupoweListaOsob;
extern bool PokazZdjecieGrupoweZnacznikKrawedz;
extern int DaneWspKtoryZwiazek; // 0 first, 1 last union
extern bool PokazDateChrztuGdyBrakDatyUr;
extern bool CentrujWJednymKroku;
extern bool CentrujPoZaznaczeniu;
// Field id searched by each list's quick search (-1: the list's usual field).
extern int WyszukjaOsobyAtrID;
extern int WyszukjaZwiazekAtrID;
extern int WyszukjaMultimediaAtrID;
extern int WyszukjaZGAtrID;
extern int WyszukjaKGAtrID;
extern int WyszukjaZrodlaAtrID;
extern int WyszukjaOdwolaniaAtrID;
extern int WyszukjaMiejscaAtrID;
extern int WyszukjaDrzewaAtrID;
extern bool gListViewOsobyKafelki;
extern bool gListViewZwiazkiKafelki;
extern bool gListViewMultimediaKafelki;
extern bool gListViewKaryGrobowKafelki;
extern bool gListViewZdjeciaGrupoweKafelki;
extern bool gListViewMiejscaKafelki;
extern bool gListViewZawszeJakoListy;
extern bool gKafelkiWidokUproszczony;
extern bool gWyszukjaNazINazRod;
extern bool gPokazZnakKrzyzaZaNazwiskiemOsobyZmarlej;
extern bool FormularzRodzinnyShowSingleAsChild;
extern int FormularzRodzinnyShowSingleAsChildColor3; // colour, 0x8000 green
extern bool gZapamietajPolozenieOkien;
extern bool gKalendarzRocznicZwKoscielny;
extern bool CheckBoxAskToSaveTree;
extern bool AutoGenerateTree;
extern bool ViewAll;
extern bool PokazPorady; // always written back off
extern QString ArkuszePath;
extern QString PictureFolder; // the multimedia folder
extern int PictureType;       // 0 copy, 1 use in place, 2 ask; 0 in the portable edition
extern bool WersjaMobilnaDzielPliki;
extern bool WersjaMobilnaZachowajStruktureFolderow;
extern QString MaksymalnaSzerokoscMiniaturek; // "-" (no limit) or a number of pixels
extern int RozdzielczoscZdjecRaporty;         // percent; see GetSkalaZdjec
extern bool NazwiskoDuzeLitery;
extern bool ZdjeciaPubliczne;
extern int DomyslnaPlec; // 0 female, 1 male, 2 unknown
extern bool KopiaPrzedZapisem;
extern bool BlokujKursorWPoluImie;
extern bool BlokujMiniaturkiZPliku;
extern bool ZawszeWyswietlajZdjecia;
extern bool DolaczKategorie;
extern bool ShowMissingFilesInRed;
extern bool UkryjOknoWczytywania;
extern QString KronikaPath;               // root folder of family chronicles
extern QString SeparatorCSV;              // ";" or ","
extern QString KodowanieCSV;              // "UTF-8" or "Ansi"
extern int MaksymalnaLiczbaPokolen;       // largest number of generations; read only
extern int MaxOdwolanDoMiejsca;           // rows listed as references of one place; read only
extern bool ProponujPlec;                 // propose the sex of a new person from the first name
extern bool SetKolorCzcionkiXP;           // selected list rows in the highlight text colour
extern bool DolaczDomyslneWyksztalcenie;  // education list includes the default entries
extern int PodgladSzczegolowZwiazkiWidth; // width of the union detail pane
extern int PodgladSzczegolowOsobyWidth;   // width of the person detail pane
// The user's key of the geocoding service. Kept in the settings file only in
// protected form, so the plain reader and writer below leave it alone.
extern QString LIQAPIKEY;

// [Etykiety]
extern QString Pole1; // labels of the four user-defined person fields
extern QString Pole2;
extern QString Pole3;
extern QString Pole4;
extern QString PrefixDataUr; // symbol before birth dates
extern QString PrefixDataZg; // symbol before death dates
extern QString RaportNaglowek;
extern QString RaportStopka;
extern QString Autor;
extern QString RaportStopkaDataFormat;
extern bool RaportStopkaDataAdd;

// [Kalendarz]
extern bool gCheckBoxZwiazkiTejSamejPlciDozwolone;
// Both the reader and the writer keep this one in [Kalendarz], so the choice
// survives a restart.
extern bool gDolaczOznaczenieDzieciRodzenstwa;
// The calendar's options of the main window.
extern bool CheckBoxroczinceTylkoDlaZyjacych; // birthdays of the living only
extern bool CheckBoxImieninyDlaZyjacych;      // name days of the living only
extern bool CheckBoxRoczniceZDlaZyjacych;     // wedding anniversaries of the living only
extern bool CheckBoxOkragleRocznice;          // round anniversaries
extern bool CheckBoxTylkoZWlaczonaOpcja;      // persons with the reminder option only
extern bool KalendarzPokazUr;
extern bool KalendarzPokazZr;
extern bool KalendarzPokazRz;
extern bool KalendarzPokazIm;

// [Monitor], the anniversary reminder's settings, is no program-wide value:
// the settings file reads it as one (program/ReminderSettings.h) for the
// reminder's start mode.

// [Ogolne]
extern int OstatnieSpr;
extern int Animacja;
extern bool FormularzPokazID;
extern int FormularzPokazLastIDPerson; // -1 none
extern int FormularzPokazLastIDFamily; // -1 none
extern int FormularzPokazRodowe;
extern bool FormularzPokazAvatary;
extern int Autostart; // 100: not chosen yet
extern bool SortujZG;

// [Weryfikacja]
extern QString NameFemaleEx;
extern QString NameMaleEx;

// [RD] the portal account
extern QString Folder;
extern QString User;
// Held in memory only; the settings file keeps it in protected form, so the
// plain reader and writer below leave it alone.
extern QString Pass;

// [BackupOnline], the online backup account, is no program-wide value: the
// backup window's logic (online/BackupOnline.h), which sends its PIN, token
// and password, reads and writes it, the secrets sealed.

// [Services], the addresses of the maker's web services, is no program-wide
// value: the settings file reads it as one (foundation/UstawieniaUslug.h)
// for the objects that send requests.

} // namespace UstawieniaGlobalne

// Caption of the identifier column: "ID" unless the user identifier is shown in
// place of the system id, then "Identyfikator" (long form) or "Id".
QString GetEtykietaId(bool dlugaForma);

// Picture scale of reports: RozdzielczoscZdjecRaporty / 100, kept within 1 to 6.
double GetSkalaZdjec();

// One settings holder bound to its place in the settings file. The reader and
// the writer both walk the same table, so they cannot disagree on a section,
// a key or a default. The default is the holder's value at program start.
struct SettingBinding
{
    using Holder = std::variant<QString*, int*, bool*>;
    using Value = std::variant<QString, int, bool>;

    QString section;
    QString key;
    Holder holder;
    Value defaultValue;
    // Stored only in protected form: the plain reader and writer skip it, the
    // secret store of the application shell reads and writes it.
    bool secret = false;
    // Read from the file but never written back by the settings writer.
    bool written = true;
};

// Every settings holder in the order the settings writer stores them. Built
// while the program's static objects are made; use it from main() on.
const QList<SettingBinding>& SettingsTable();

// Reads every settings holder (except the protected ones) from the settings
// file, a missing key giving the default, with the derivations the values need:
// "#SPACE#" becomes a blank in the two date symbols, a MaksymalnaSzerokoscMiniaturek
// that is not an integer becomes "-", PictureType is 0 in the portable edition,
// AutoSaveValue below 1 becomes 10. Also reads the date display settings.
void WczytajUstawieniaProgramu(const IniFile& ini);

// Writes every settings holder (except the protected ones and those that are
// only read) under the same sections and keys: blanks of the two date symbols
// as "#SPACE#", PokazPorady always off, [Ustawienia] Jezyk always on. Also
// writes the date display settings.
// Changes the IniFile in memory; the caller writes the file.
void ZapiszUstawieniaProgramu(IniFile& ini);
