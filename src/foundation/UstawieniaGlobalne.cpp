/*
 * Defines the program's settings variables and moves them between memory and an INI file. Static
 * initialisation gives the variables their starting values, then builds a table that ties a
 * variable to its section, key and default. Loading and saving walk that table through one shared
 * filter, and a few values get special treatment because their stored form differs from the one in
 * memory. Loading assigns to the variables directly and then corrects what was read, while saving
 * works on copies and leaves the variables as they are.
 */
#include "foundation/UstawieniaGlobalne.h"

#include "foundation/KVData.h"
#include "foundation/Utilities.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <type_traits>

// The initial value of each holder is its default: the settings table below
// takes the defaults from these definitions, so each default is written once.
namespace UstawieniaGlobalne {

// [Ustawienia]
int LiczbaGrupa = 100;
int gFormatDatyImienin = 3;
bool Aktualizacja = true;
QString BackupFolder;
QString ViewPath;
bool PodgladToPrint = false;
int CurrentLastStatus = 1;
bool PulpitShowRoczniceFirst = false;
int PulpitShow = 1;
QString Color;
bool AutoSave = false;
// The loader falls back to the same 10 for a stored number below 1, written out there again, so a
// new default has to be changed in both places.
int AutoSaveValue = 10;
int DomyslnaSzerokoscRamekOsob = 250;
int DomyslnaSzerokoscRamekOsobZdjecia = 125;
int gDomyslnaSzerokoscRamekOsobNag = 16;
int gDomyslnaSzerokoscRamekOsobWiersz = 14;
int gDomyslnaSzerokoscRamekOpisZwiazkuWiersz = 16;
int ZdjeciaGrupoweShowLabelsMode = 1;
QString ZdjeciaGrupoweOptionDisplayMode;
bool UkryjDaneZwiazku = true;
// A separate setting from NazwiskoDuzeLitery further down, one letter apart. Each has its own key,
// and as both are bool a mix-up of the two names still compiles.
bool NazwiskoDozeLitery = false;
bool IDJakoLiczba = true;
bool IDNAFormularzuRodzinnym = false;
bool NumeracjaPrzodkowArabska = false;
bool IDwOpisieOsoby = false;
bool AddIDToList = true;
bool ShowUserIDZamiastSystemID = false;
bool gCheckBoxPokazOknoMax = true;
int gKVVIewFormularzIdOsoba = -1;
int PokazOpisZwiazekSposob = 2;
int PokazSposobGrupoweListaOsob = 3;
bool PokazZdjecieGrupoweZnacznikKrawedz = false;
int DaneWspKtoryZwiazek = 1;
bool PokazDateChrztuGdyBrakDatyUr = false;
bool CentrujWJednymKroku = true;
bool CentrujPoZaznaczeniu = false;
int WyszukjaOsobyAtrID = -1;
int WyszukjaZwiazekAtrID = -1;
int WyszukjaMultimediaAtrID = -1;
int WyszukjaZGAtrID = -1;
int WyszukjaKGAtrID = -1;
int WyszukjaZrodlaAtrID = -1;
int WyszukjaOdwolaniaAtrID = -1;
int WyszukjaMiejscaAtrID = -1;
int WyszukjaDrzewaAtrID = -1;
bool gListViewOsobyKafelki = false;
bool gListViewZwiazkiKafelki = false;
bool gListViewMultimediaKafelki = false;
bool gListViewKaryGrobowKafelki = false;
bool gListViewZdjeciaGrupoweKafelki = false;
bool gListViewMiejscaKafelki = false;
bool gListViewZawszeJakoListy = false;
bool gKafelkiWidokUproszczony = false;
bool gWyszukjaNazINazRod = true;
bool gPokazZnakKrzyzaZaNazwiskiemOsobyZmarlej = true;
bool FormularzRodzinnyShowSingleAsChild = true;
int FormularzRodzinnyShowSingleAsChildColor3 = 0x8000;
bool gZapamietajPolozenieOkien = false;
bool gKalendarzRocznicZwKoscielny = true;
bool CheckBoxAskToSaveTree = true;
bool AutoGenerateTree = true;
bool ViewAll = true;
bool PokazPorady = true;
QString ArkuszePath;
QString PictureFolder;
int PictureType = 2;
bool WersjaMobilnaDzielPliki = true;
bool WersjaMobilnaZachowajStruktureFolderow = true;
QString MaksymalnaSzerokoscMiniaturek = QStringLiteral("-");
int RozdzielczoscZdjecRaporty = 200;
bool NazwiskoDuzeLitery = false;
bool ZdjeciaPubliczne = false;
int DomyslnaPlec = 2;
bool KopiaPrzedZapisem = false;
bool BlokujKursorWPoluImie = true;
bool BlokujMiniaturkiZPliku = false;
bool ZawszeWyswietlajZdjecia = false;
bool DolaczKategorie = true;
bool ShowMissingFilesInRed = true;
bool UkryjOknoWczytywania = false;
QString KronikaPath;
QString SeparatorCSV = QStringLiteral(";");
QString KodowanieCSV = QStringLiteral("Ansi");
int MaksymalnaLiczbaPokolen = 15;
int MaxOdwolanDoMiejsca = 500;
bool ProponujPlec = false;
bool SetKolorCzcionkiXP = false;
bool DolaczDomyslneWyksztalcenie = true;
int PodgladSzczegolowZwiazkiWidth = 10;
int PodgladSzczegolowOsobyWidth = 10;
QString LIQAPIKEY;

// [Etykiety]
QString Pole1;
QString Pole2;
QString Pole3;
QString Pole4;
QString PrefixDataUr = QStringLiteral("*");
QString PrefixDataZg = QStringLiteral("+");
QString RaportNaglowek = QStringLiteral("Genealogia rodziny .... [zmień w ustawieniach programu]");
QString RaportStopka = QStringLiteral("Autor: ... [zmień w ustawieniach programu]");
QString Autor;
QString RaportStopkaDataFormat = QStringLiteral("dd-MMMM-yyyy");
bool RaportStopkaDataAdd = false;

// [Kalendarz]
bool gCheckBoxZwiazkiTejSamejPlciDozwolone = false;
bool gDolaczOznaczenieDzieciRodzenstwa = true;
bool CheckBoxroczinceTylkoDlaZyjacych = false;
bool CheckBoxImieninyDlaZyjacych = true;
bool CheckBoxRoczniceZDlaZyjacych = true;
bool CheckBoxOkragleRocznice = true;
bool CheckBoxTylkoZWlaczonaOpcja = false;
bool KalendarzPokazUr = true;
bool KalendarzPokazZr = true;
bool KalendarzPokazRz = true;
bool KalendarzPokazIm = true;

// [Ogolne]
int OstatnieSpr = 0;
int Animacja = 0;
bool FormularzPokazID = true;
int FormularzPokazLastIDPerson = -1;
int FormularzPokazLastIDFamily = -1;
int FormularzPokazRodowe = 1;
bool FormularzPokazAvatary = true;
int Autostart = 100;
bool SortujZG = false;

// [Weryfikacja]
QString NameFemaleEx;
QString NameMaleEx;

// [RD]
QString Folder;
QString User;
QString Pass;

} // namespace UstawieniaGlobalne

QString GetEtykietaId(bool dlugaForma)
{
    // The flag is looked at on each call, so a caption fetched earlier keeps its old wording after
    // the setting changes. dlugaForma matters only once this test is passed.
    if (!UstawieniaGlobalne::ShowUserIDZamiastSystemID)
        return QStringLiteral("ID");
    return dlugaForma ? QStringLiteral("Identyfikator") : QStringLiteral("Id");
}

double GetSkalaZdjec()
{
    // The default 200 gives 2.0 and 150 gives 1.5, while 50 is raised to 1.0 and 900 lowered to
    // 6.0. The limits apply to the result only: the variable, and the file after a save, keep the
    // number as entered.
    return std::clamp(UstawieniaGlobalne::RozdzielczoscZdjecRaporty * 0.01, 1.0, 6.0);
}

using namespace UstawieniaGlobalne;

namespace {

// A blank at either end of an INI value does not survive the file, so the two
// date symbols keep their blanks as this marker.
const QString kSpaceMarker = QStringLiteral("#SPACE#");

// T is deduced from the variable, so holder and defaultValue end up with matching alternatives
// (int* with int, for example), which the loader's std::get relies on. The default is a copy of
// the variable's value at this moment, and the binding keeps the variable's address, so only
// variables that live as long as the table may be passed.
template <typename T>
SettingBinding bind(const char16_t* section, const char16_t* key, T& holder)
{
    SettingBinding b;
    b.section = QString::fromUtf16(section);
    b.key = QString::fromUtf16(key);
    b.holder = &holder;
    b.defaultValue = holder;
    return b;
}

// Takes and returns the binding by value so that it can wrap a bind call inside the table's list.
// The marked entry stays visible through SettingsTable, but forEachPlainSetting passes over it in
// both directions.
SettingBinding secret(SettingBinding b)
{
    b.secret = true;
    return b;
}

// Affects saving only. A number entered by hand under such a key is still taken at the next load,
// and the save walk neither updates nor removes it.
SettingBinding readOnly(SettingBinding b)
{
    b.written = false;
    return b;
}

// A new setting needs its variable defined above and one bind line here; without the line it is
// neither loaded nor saved. The key text is independent of the variable's name: renaming the
// variable leaves files readable, whereas changing the text makes the loader miss the stored value
// and use the default. The variable's type decides the type of the stored value, so changing it
// also affects existing files.
QList<SettingBinding> makeTable()
{
    constexpr const char16_t* U = u"Ustawienia";
    constexpr const char16_t* E = u"Etykiety";
    constexpr const char16_t* K = u"Kalendarz";
    constexpr const char16_t* O = u"Ogolne";
    constexpr const char16_t* W = u"Weryfikacja";
    constexpr const char16_t* R = u"RD";
    return {
        bind(U, u"LiczbaGrupa", LiczbaGrupa),
        bind(U, u"gFormatDatyImienin", gFormatDatyImienin),
        bind(U, u"Aktualizacja", Aktualizacja),
        bind(U, u"BackupFolder", BackupFolder),
        bind(U, u"ViewPath", ViewPath),
        bind(U, u"PodgladToPrint", PodgladToPrint),
        bind(U, u"CurrentLastStatus", CurrentLastStatus),
        bind(U, u"PulpitShowRoczniceFirst", PulpitShowRoczniceFirst),
        bind(U, u"PulpitShow", PulpitShow),
        bind(U, u"Color", Color),
        bind(U, u"AutoSave", AutoSave),
        bind(U, u"AutoSaveValue", AutoSaveValue),
        bind(U, u"DomyslnaSzerokoscRamekOsob", DomyslnaSzerokoscRamekOsob),
        bind(U, u"DomyslnaSzerokoscRamekOsobZdjecia", DomyslnaSzerokoscRamekOsobZdjecia),
        readOnly(bind(U, u"gDomyslnaSzerokoscRamekOsobNag", gDomyslnaSzerokoscRamekOsobNag)),
        readOnly(bind(U, u"gDomyslnaSzerokoscRamekOsobWiersz", gDomyslnaSzerokoscRamekOsobWiersz)),
        readOnly(bind(U, u"gDomyslnaSzerokoscRamekOpisZwiazkuWiersz", gDomyslnaSzerokoscRamekOpisZwiazkuWiersz)),
        bind(U, u"ZdjeciaGrupoweShowLabelsMode", ZdjeciaGrupoweShowLabelsMode),
        bind(U, u"ZdjeciaGrupoweOptionDisplayMode", ZdjeciaGrupoweOptionDisplayMode),
        bind(U, u"UkryjDaneZwiazku", UkryjDaneZwiazku),
        bind(U, u"NazwiskoDozeLitery", NazwiskoDozeLitery),
        bind(U, u"IDJakoLiczba", IDJakoLiczba),
        bind(U, u"IDNAFormularzuRodzinnym", IDNAFormularzuRodzinnym),
        bind(U, u"NumeracjaPrzodkowArabska", NumeracjaPrzodkowArabska),
        bind(U, u"IDwOpisieOsoby", IDwOpisieOsoby),
        bind(U, u"AddIDToList", AddIDToList),
        bind(U, u"ShowUserIDZamiastSystemID", ShowUserIDZamiastSystemID),
        bind(U, u"gCheckBoxPokazOknoMax", gCheckBoxPokazOknoMax),
        bind(U, u"gKVVIewFormularzIdOsoba", gKVVIewFormularzIdOsoba),
        bind(U, u"PokazOpisZwiazekSposob", PokazOpisZwiazekSposob),
        bind(U, u"PokazSposobGrupoweListaOsob", PokazSposobGrupoweListaOsob),
        bind(U, u"PokazZdjecieGrupoweZnacznikKrawedz", PokazZdjecieGrupoweZnacznikKrawedz),
        bind(U, u"DaneWspKtoryZwiazek", DaneWspKtoryZwiazek),
        bind(U, u"PokazDateChrztuGdyBrakDatyUr", PokazDateChrztuGdyBrakDatyUr),
        bind(U, u"CentrujWJednymKroku", CentrujWJednymKroku),
        bind(U, u"CentrujPoZaznaczeniu", CentrujPoZaznaczeniu),
        bind(U, u"WyszukjaOsobyAtrID", WyszukjaOsobyAtrID),
        bind(U, u"WyszukjaZwiazekAtrID", WyszukjaZwiazekAtrID),
        bind(U, u"WyszukjaMultimediaAtrID", WyszukjaMultimediaAtrID),
        bind(U, u"WyszukjaZGAtrID", WyszukjaZGAtrID),
        bind(U, u"WyszukjaKGAtrID", WyszukjaKGAtrID),
        bind(U, u"WyszukjaZrodlaAtrID", WyszukjaZrodlaAtrID),
        bind(U, u"WyszukjaOdwolaniaAtrID", WyszukjaOdwolaniaAtrID),
        bind(U, u"WyszukjaMiejscaAtrID", WyszukjaMiejscaAtrID),
        bind(U, u"WyszukjaDrzewaAtrID", WyszukjaDrzewaAtrID),
        bind(U, u"gListViewOsobyKafelki", gListViewOsobyKafelki),
        bind(U, u"gListViewZwiazkiKafelki", gListViewZwiazkiKafelki),
        bind(U, u"gListViewMultimediaKafelki", gListViewMultimediaKafelki),
        bind(U, u"gListViewKaryGrobowKafelki", gListViewKaryGrobowKafelki),
        bind(U, u"gListViewZdjeciaGrupoweKafelki", gListViewZdjeciaGrupoweKafelki),
        bind(U, u"gListViewMiejscaKafelki", gListViewMiejscaKafelki),
        bind(U, u"gListViewZawszeJakoListy", gListViewZawszeJakoListy),
        bind(U, u"gKafelkiWidokUproszczony", gKafelkiWidokUproszczony),
        bind(U, u"gWyszukjaNazINazRod", gWyszukjaNazINazRod),
        bind(U, u"gPokazZnakKrzyzaZaNazwiskiemOsobyZmarlej", gPokazZnakKrzyzaZaNazwiskiemOsobyZmarlej),
        bind(U, u"FormularzRodzinnyShowSingleAsChild", FormularzRodzinnyShowSingleAsChild),
        bind(U, u"FormularzRodzinnyShowSingleAsChildColor3", FormularzRodzinnyShowSingleAsChildColor3),
        bind(U, u"gZapamietajPolozenieOkien", gZapamietajPolozenieOkien),
        bind(U, u"gKalendarzRocznicZwKoscielny", gKalendarzRocznicZwKoscielny),
        bind(U, u"CheckBoxAskToSaveTree", CheckBoxAskToSaveTree),
        bind(U, u"AutoGenerateTree", AutoGenerateTree),
        bind(U, u"ViewAll", ViewAll),
        bind(U, u"PokazPorady", PokazPorady),
        bind(U, u"ArkuszePath", ArkuszePath),
        bind(U, u"PictureFolder", PictureFolder),
        bind(U, u"PictureType", PictureType),
        bind(U, u"WersjaMobilnaDzielPliki", WersjaMobilnaDzielPliki),
        bind(U, u"WersjaMobilnaZachowajStruktureFolderow", WersjaMobilnaZachowajStruktureFolderow),
        bind(U, u"MaksymalnaSzerokoscMiniaturek", MaksymalnaSzerokoscMiniaturek),
        bind(U, u"RozdzielczoscZdjecRaporty", RozdzielczoscZdjecRaporty),
        bind(U, u"NazwiskoDuzeLitery", NazwiskoDuzeLitery),
        bind(U, u"ZdjeciaPubliczne", ZdjeciaPubliczne),
        bind(U, u"DomyslnaPlec", DomyslnaPlec),
        bind(U, u"KopiaPrzedZapisem", KopiaPrzedZapisem),
        bind(U, u"BlokujKursorWPoluImie", BlokujKursorWPoluImie),
        bind(U, u"BlokujMiniaturkiZPliku", BlokujMiniaturkiZPliku),
        bind(U, u"ZawszeWyswietlajZdjecia", ZawszeWyswietlajZdjecia),
        bind(U, u"DolaczKategorie", DolaczKategorie),
        bind(U, u"ShowMissingFilesInRed", ShowMissingFilesInRed),
        bind(U, u"UkryjOknoWczytywania", UkryjOknoWczytywania),
        bind(U, u"KronikaPath", KronikaPath),
        bind(U, u"SeparatorCSV", SeparatorCSV),
        bind(U, u"KodowanieCSV", KodowanieCSV),
        readOnly(bind(U, u"MaksymalnaLiczbaPokolen", MaksymalnaLiczbaPokolen)),
        readOnly(bind(U, u"MaxOdwolanDoMiejsca", MaxOdwolanDoMiejsca)),
        bind(U, u"ProponujPlec", ProponujPlec),
        bind(U, u"SetKolorCzcionkiXP", SetKolorCzcionkiXP),
        bind(U, u"DolaczDomyslneWyksztalcenie", DolaczDomyslneWyksztalcenie),
        bind(U, u"PodgladSzczegolowZwiazkiWidth", PodgladSzczegolowZwiazkiWidth),
        bind(U, u"PodgladSzczegolowOsobyWidth", PodgladSzczegolowOsobyWidth),
        secret(bind(U, u"LIQAPIKEY", LIQAPIKEY)),

        // The user-field labels belong to the open data file, which carries
        // them and replaces them when it is opened; writing them here would
        // carry one file's labels over to the next.
        readOnly(bind(E, u"Pole1", Pole1)),
        readOnly(bind(E, u"Pole2", Pole2)),
        readOnly(bind(E, u"Pole3", Pole3)),
        readOnly(bind(E, u"Pole4", Pole4)),
        bind(E, u"PrefixDataUr", PrefixDataUr),
        bind(E, u"PrefixDataZg", PrefixDataZg),
        bind(E, u"RaportNaglowek", RaportNaglowek),
        bind(E, u"RaportStopka", RaportStopka),
        bind(E, u"Autor", Autor),
        bind(E, u"RaportStopkaDataFormat", RaportStopkaDataFormat),
        bind(E, u"RaportStopkaDataAdd", RaportStopkaDataAdd),

        bind(K, u"gCheckBoxZwiazkiTejSamejPlciDozwolone", gCheckBoxZwiazkiTejSamejPlciDozwolone),
        bind(K, u"gDolaczOznaczenieDzieciRodzenstwa", gDolaczOznaczenieDzieciRodzenstwa),
        bind(K, u"CheckBoxroczinceTylkoDlaZyjacych", CheckBoxroczinceTylkoDlaZyjacych),
        bind(K, u"CheckBoxImieninyDlaZyjacych", CheckBoxImieninyDlaZyjacych),
        bind(K, u"CheckBoxRoczniceZDlaZyjacych", CheckBoxRoczniceZDlaZyjacych),
        bind(K, u"CheckBoxOkragleRocznice", CheckBoxOkragleRocznice),
        bind(K, u"CheckBoxTylkoZWlaczonaOpcja", CheckBoxTylkoZWlaczonaOpcja),
        bind(K, u"KalendarzPokazUr", KalendarzPokazUr),
        bind(K, u"KalendarzPokazZr", KalendarzPokazZr),
        bind(K, u"KalendarzPokazRz", KalendarzPokazRz),
        bind(K, u"KalendarzPokazIm", KalendarzPokazIm),

        bind(O, u"OstatnieSpr", OstatnieSpr),
        bind(O, u"Animacja", Animacja),
        bind(O, u"FormularzPokazID", FormularzPokazID),
        bind(O, u"FormularzPokazLastIDPerson", FormularzPokazLastIDPerson),
        bind(O, u"FormularzPokazLastIDFamily", FormularzPokazLastIDFamily),
        bind(O, u"FormularzPokazRodowe", FormularzPokazRodowe),
        bind(O, u"FormularzPokazAvatary", FormularzPokazAvatary),
        bind(O, u"Autostart", Autostart),
        bind(O, u"SortujZG", SortujZG),

        bind(W, u"NameFemaleEx", NameFemaleEx),
        bind(W, u"NameMaleEx", NameMaleEx),

        bind(R, u"Folder", Folder),
        bind(R, u"User", User),
        secret(bind(R, u"Pass", Pass)),
    };
}

// Built during static initialisation, after the holders above (same unit,
// defined later), so every default is the holder's initial value and not
// whatever the program has made of it since.
const QList<SettingBinding> kTable = makeTable();

// The one walk of the reader and the writer, so that they agree on what the
// plain file keeps and in which type: every holder but the protected ones
// (the secret store's), and for the writer none of those that are only read.
// The visitor gets the binding and the holder's variable.
template <typename Visit>
void forEachPlainSetting(bool writing, Visit&& visit)
{
    for (const SettingBinding& b : kTable) {
        // Pass is skipped whichever way the walk goes. MaksymalnaLiczbaPokolen, whose written flag
        // is off, is visited when writing is false and skipped when it is true.
        if (b.secret || (writing && !b.written))
            continue;
        // The inner lambda is compiled for QString*, int* and bool*, so a visitor has to accept
        // all three types even if it treats only one specially. It receives a reference to the
        // real variable, which is how the loader can assign to it.
        std::visit([&](auto* holder) { visit(b, *holder); }, b.holder);
    }
}

// Base 10 and the range of int apply: "120" and "-5" pass, while "-", "12px", an empty text and
// "99999999999" do not.
bool isInteger(const QString& text)
{
    bool ok = false;
    text.toInt(&ok, 10);
    return ok;
}

} // namespace

// The list is constant, but its entries point at the live variables, so writing through a holder
// changes the setting at once. Protected entries are included, and a caller that walks the list
// has to test the secret flag itself.
const QList<SettingBinding>& SettingsTable()
{
    return kTable;
}

// A missing key resets its variable to the program-start default, not to its present value, so a
// second call discards changes that were not saved. The corrections after the walk must stay after
// it, since the walk overwrites whatever they set.
void WczytajUstawieniaProgramu(const IniFile& ini)
{
    forEachPlainSetting(false, [&ini](const SettingBinding& b, auto& holder) {
        using T = std::remove_reference_t<decltype(holder)>;
        // T is the variable's plain type. std::get would throw on a default of another type, which
        // cannot happen for entries made by bind.
        holder = IniReadValue(ini, b.section, b.key, std::get<T>(b.defaultValue));
    });

    // Undoes the replacement made when saving: "#SPACE#ur." becomes " ur.". Each occurrence is
    // replaced, also inside the text.
    PrefixDataUr.replace(kSpaceMarker, QStringLiteral(" "));
    PrefixDataZg.replace(kSpaceMarker, QStringLiteral(" "));
    // "300" is kept as text, while an empty entry or "abc" falls back to the dash.
    if (!isInteger(MaksymalnaSzerokoscMiniaturek))
        MaksymalnaSzerokoscMiniaturek = QStringLiteral("-");
    // Replaces whatever was just read, for example 2, with 0. PictureType is an ordinary written
    // entry, so the next save stores that 0 in the file.
    if (gWersjaMobilna)
        PictureType = 0;
    // 0 and -5 become 10, 1 stays 1, and there is no upper limit.
    if (AutoSaveValue < 1)
        AutoSaveValue = 10;

    // The date keys belong to the date type, which keeps their values.
    KVData::ReadDateSettings(ini);
}

void ZapiszUstawieniaProgramu(IniFile& ini)
{
    forEachPlainSetting(true, [&ini](const SettingBinding& b, const auto& holder) {
        // The changes below are made to a copy so that they reach the file only. Made in the
        // variable, they would leave "#SPACE#" in the date symbols the running program uses.
        auto value = holder;
        // The choice has to be made at compile time, because the lambda is also built for int and
        // bool, where calling replace or comparing the address with that of a QString would not
        // compile. An int matches neither branch and is written unchanged.
        if constexpr (std::is_same_v<decltype(value), QString>) {
            // The two symbols are recognised by the variable's address, not by key name. "ur. " is
            // stored as "ur.#SPACE#", while other texts, such as RaportNaglowek, keep their
            // ordinary blanks.
            if (&holder == &PrefixDataUr || &holder == &PrefixDataZg)
                value.replace(QStringLiteral(" "), kSpaceMarker);
        } else if constexpr (std::is_same_v<decltype(value), bool>) {
            // Nothing uses PokazPorady any more; it is kept off in the file.
            if (&holder == &PokazPorady)
                value = false;
        }
        IniWriteValue(ini, b.section, b.key, value);
    });
    // The reader always turns the language flag on, whatever the file holds.
    ini.WriteBool(QStringLiteral("Ustawienia"), QStringLiteral("Jezyk"), true);
    // Counterpart of the ReadDateSettings call that ends the loader. KVData keeps these values
    // itself, so the walk above does not store them for it.
    KVData::WriteDateSettings(ini);
}
