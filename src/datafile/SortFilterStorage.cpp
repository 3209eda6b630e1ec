/*
 * Moves sort orders and person filters between their objects and the registry or INI files. Tables
 * of names paired with member pointers drive both directions, so a value is read and written under
 * one name. Loading a database's orders also remembers that database in s_bazaZUstawieniami;
 * saving compares against it and clears it, so one load allows one save. The storage place is
 * chosen by useRegistry alike for both, which needs FolderUstawien to be the same at load and
 * save.
 */
#include "datafile/SortFilterStorage.h"

#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "model/KVFiltr.h"
#include "model/KVSortSettings.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <array>
#include <type_traits>
#include <variant>

namespace {

const QString kSekcja = QStringLiteral("Ogolne");

// The six stored values in the order they are read and written.
struct SortValue
{
    // The order of the table matters for the registry, where reading stops at the first failure:
    // with Kol1K missing, the three columns are taken and no direction is.
    const char* name;
    int KVSortSettings::*field;
};
constexpr std::array<SortValue, 6> kSortValues{{
    {"Kol1", &KVSortSettings::Kol1},
    {"Kol2", &KVSortSettings::Kol2},
    {"Kol3", &KVSortSettings::Kol3},
    {"Kol1K", &KVSortSettings::Kol1K},
    {"Kol2K", &KVSortSettings::Kol2K},
    {"Kol3K", &KVSortSettings::Kol3K},
}};

// The default order of a list that has none stored, by storage name.
struct SortDefault
{
    const char* name;
    // This order differs from the stored one, which has the three columns first. In {1, 0, 2, -1,
    // -1, -1} the first -1 is the direction of column 2, the second means no third column.
    std::array<int, 6> keys; // column, direction, three times
};
constexpr std::array<SortDefault, 8> kSortDefaults{{
    {"SortOsoby", {2, 0, 4, -1, 7, -1}},
    {"SortZdjecia", {1, 0, -1, -1, -1, -1}},
    {"SortWidoki", {1, 0, -1, -1, -1, -1}},
    {"SortZwiazki", {1, 0, 2, -1, -1, -1}},
    {"SortKG", {1, 0, -1, -1, -1, -1}},
    {"SortZG", {0, 0, -1, -1, -1, -1}},
    {"SortZrodla", {1, 0, -1, -1, -1, -1}},
    {"SortMiejsca", {5, 0, -1, -1, -1, -1}},
}};

const SortDefault* sortDefault(const char* name)
{
    for (const SortDefault& d : kSortDefaults) {
        // Compares the characters, as equal names in two tables need not share an address.
        if (qstrcmp(d.name, name) == 0)
            return &d;
    }
    return nullptr;
}

// The database whose orders were read at start: the only one that writes them.
const KVBaza* s_bazaZUstawieniami = nullptr;

bool useRegistry(const KVBaza& baza)
{
    // A database with a settings folder uses files even when the edition is not the portable one.
    return !gWersjaMobilna && baza.FolderUstawien.isEmpty();
}

// ---- person filter keys, in the order they are read and written ------------------------

using FiltrMember = std::variant<int KVFiltr::*, bool KVFiltr::*, QString KVFiltr::*>;

struct FiltrKey
{
    // The text is the key in stored files, odd spellings included. Changing it would make existing
    // presets read as if the key were missing.
    const char* key;
    FiltrMember member;
};

const std::array<FiltrKey, 52>& filtrKeys()
{
    // The size must follow the list. Too many entries do not compile; too few would leave a last
    // entry with a null key and a null member pointer, which exchange would then use. The table is
    // built at the first call and shared afterwards.
    static const std::array<FiltrKey, 52> keys{{
        {"Name", &KVFiltr::Name},
        {"Kol1", &KVFiltr::Kol1},
        {"Oper1", &KVFiltr::Oper1},
        {"War1", &KVFiltr::War1},
        {"Kol2", &KVFiltr::Kol2},
        {"Oper2", &KVFiltr::Oper2},
        {"War2", &KVFiltr::War2},
        {"Kol3", &KVFiltr::Kol3},
        {"Oper3", &KVFiltr::Oper3},
        {"War3", &KVFiltr::War3},
        {"Kol4", &KVFiltr::Kol4},
        {"Oper4", &KVFiltr::Oper4},
        {"War4", &KVFiltr::War4},
        {"Kobiety", &KVFiltr::Kobiety},
        {"Men", &KVFiltr::Men},
        {"Nieznana", &KVFiltr::Nieznana},
        {"Zmarla", &KVFiltr::Zmarla},
        {"BlednaDataZgonu", &KVFiltr::BlednaDataZgonu},
        {"BrakRodzicow", &KVFiltr::BrakRodzicow},
        {"RodzicChrzestny", &KVFiltr::RodzicChrzestny},
        {"BrakWspolmalzonkow", &KVFiltr::BrakWspolmalzonkow},
        {"WiecejNizJedenZwiazek", &KVFiltr::WiecejNizJedenZwiazek},
        {"Rocznice", &KVFiltr::Rocznice},
        {"ZdjecieDomyslne", &KVFiltr::ZdjecieDomyslne},
        {"Multimdia", &KVFiltr::Multimdia},
        {"Zrodla", &KVFiltr::Zrodla},
        {"Dokumentacja", &KVFiltr::Dokumentacja},
        {"Zdarzenia", &KVFiltr::Zdarzenia},
        {"Notatki", &KVFiltr::Notatki},
        {"Opis", &KVFiltr::Opis},
        {"KartaGrobu", &KVFiltr::KartaGrobu},
        {"Zadania", &KVFiltr::Zadania},
        {"Komentarze", &KVFiltr::Komentarze},
        {"Monografie", &KVFiltr::Monografie},
        {"Single", &KVFiltr::Single},
        {"PierwszaZyje", &KVFiltr::PierwszaZyje},
        {"DrugaZyje", &KVFiltr::DrugaZyje},
        {"BrakDzieci", &KVFiltr::BrakDzieci},
        {"ZwiazkiNiepelne", &KVFiltr::ZwiazkiNiepelne},
        {"BledneZwiazki", &KVFiltr::BledneZwiazki},
        {"DzieciStatusAdopcja", &KVFiltr::DzieciStatusAdopcja},
        {"DzieciStatusWatpliwe", &KVFiltr::DzieciStatusWatpliwe},
        {"BrakRodziciowMaz", &KVFiltr::BrakRodziciowMaz},
        {"BrakRodziciowZona", &KVFiltr::BrakRodziciowZona},
        {"BrakInnychZwiazkowMaz", &KVFiltr::BrakInnychZwiazkowMaz},
        {"BrakInnychZwiazkowZona", &KVFiltr::BrakInnychZwiazkowZona},
        {"Prywatne", &KVFiltr::Prywatne},
        {"Domyslne", &KVFiltr::Domyslne},
        {"BrakPowiazaniaZPlikiem", &KVFiltr::BrakPowiazaniaZPlikiem},
        {"DaneKompletne", &KVFiltr::DaneKompletne},
        {"Valid", &KVFiltr::Valid},
        {"OperatorAnd", &KVFiltr::OperatorAnd},
    }};
    return keys;
}

void exchange(KVFiltr& filtr, bool read, IniFile& ini, const QString& section, const FiltrKey& k)
{
    const QString key = QString::fromLatin1(k.key);
    std::visit(
        [&](auto member) {
            // A reference into the filter, so the reads below store straight into the member, and
            // its present value serves as the default for a missing key.
            auto& value = filtr.*member;
            using T = std::decay_t<decltype(value)>;
            // The branch must be chosen at compile time: the lambda is built once per member type,
            // and a text could not be passed to the integer calls.
            if constexpr (std::is_same_v<T, int>) {
                if (read)
                    value = ini.ReadInteger(section, key, value);
                else
                    ini.WriteInteger(section, key, value);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (read)
                    value = ini.ReadBool(section, key, value);
                else
                    ini.WriteBool(section, key, value);
            } else {
                if (read)
                    value = ini.ReadString(section, key, value);
                else
                    ini.WriteString(section, key, value);
            }
        },
        k.member);
}

} // namespace

// ---- one list ------------------------------------------------------------------------------

void LoadSortSettings(KVSortSettings& s, Registry* registry, const QString& path)
{
    // Columns are cleared up front because the registry may fail to open or stop early. With Kol1
    // = 2 and Kol2 = 4 stored but Kol3 missing, the result is 2, 4, -1 with the old directions,
    // and the list is active.
    s.Kol1 = -1;
    s.Kol2 = -1;
    s.Kol3 = -1;
    s.Aktywne = false;
    if (registry) {
        if (registry->OpenKey(path, true)) {
            for (const SortValue& v : kSortValues) {
                bool ok = false;
                const int value = registry->ReadInteger(QString::fromLatin1(v.name), -1, &ok);
                // Leaves only the loop, so the key is still closed below.
                if (!ok)
                    break;
                s.*v.field = value;
            }
            registry->CloseKey();
        }
    } else {
        // Unlike the registry, a missing key does not end the reading here: it gives -1, for a
        // direction too, and the next keys are still read.
        const IniFile ini(path);
        for (const SortValue& v : kSortValues)
            s.*v.field = ini.ReadInteger(kSekcja, QString::fromLatin1(v.name), -1);
    }
    s.Aktywne = s.Kol1 != -1;
}

void SaveSortSettings(const KVSortSettings& s, Registry* registry, const QString& path)
{
    if (registry) {
        if (!registry->OpenKey(path, true))
            return;
        for (const SortValue& v : kSortValues) {
            // Values written before a failure stay in the registry; nothing is rolled back.
            if (!registry->WriteInteger(QString::fromLatin1(v.name), s.*v.field))
                break;
        }
        registry->CloseKey();
    } else {
        IniFile ini(path);
        for (const SortValue& v : kSortValues)
            ini.WriteInteger(kSekcja, QString::fromLatin1(v.name), s.*v.field);
        ini.UpdateFile();
    }
}

// ---- the database's eight lists ------------------------------------------------------------

void LoadSortSettings(KVBaza& baza)
{
    Registry registry;
    // Has to come before the loop, which forms each path from the folder and the list's name, for
    // example "Sort/SortOsoby" below the configuration folder.
    if (gWersjaMobilna)
        baza.FolderUstawien = gConfigFolder + QStringLiteral("Sort/");
    const bool rejestr = useRegistry(baza);
    for (const KVBaza::SortSettingsName& lista : KVBaza::SortSettingsTable()) {
        const QString name = QString::fromLatin1(lista.name);
        if (rejestr)
            LoadSortSettings(baza.*lista.settings, &registry, name);
        else
            LoadSortSettings(baza.*lista.settings, nullptr, baza.FolderUstawien + name);
    }
    for (const KVBaza::SortSettingsName& lista : KVBaza::SortSettingsTable()) {
        KVSortSettings& s = baza.*lista.settings;
        const SortDefault* d = sortDefault(lista.name);
        // An order counts as stored only when its first column is set. A list whose name has no
        // entry among the defaults stays as it was loaded.
        if (!s.Aktywne && d)
            s.Set(d->keys[0], d->keys[1], d->keys[2], d->keys[3], d->keys[4], d->keys[5]);
    }
    // Only the address is kept. Loading another database later moves the right to save over to
    // that one.
    s_bazaZUstawieniami = &baza;
}

void SaveSortSettings(const KVBaza& baza)
{
    if (&baza != s_bazaZUstawieniami)
        return;
    // Cleared before writing, so a second call for the same database returns at the test above
    // until its orders are loaded again.
    s_bazaZUstawieniami = nullptr;
    Registry registry;
    const bool rejestr = useRegistry(baza);
    for (const KVBaza::SortSettingsName& lista : KVBaza::SortSettingsTable()) {
        const QString name = QString::fromLatin1(lista.name);
        if (rejestr)
            SaveSortSettings(baza.*lista.settings, &registry, name);
        else
            SaveSortSettings(baza.*lista.settings, nullptr, baza.FolderUstawien + name);
    }
}

void LoadProgramSortSettings(KVBaza& baza)
{
    LoadSortSettings(baza);
    // The hook belongs to the class, not to one object, so it may be called for other databases
    // too; the address test in SaveSortSettings turns those away. The hook's type picks the
    // overload that takes a database.
    KVBaza::SaveSortSettings = &SaveSortSettings;
}

// ---- person filter -------------------------------------------------------------------------

void ReadWriteFiltrIni(KVFiltr& filtr, bool read, IniFile& ini, const QString& section)
{
    // Set when writing as well, so a saved filter carries the section it was saved under.
    filtr.Sekcja = section;
    if (read) {
        // Resetting first keeps the previous filter's values from standing in for keys the section
        // lacks. The section name is set again afterwards, so it holds whatever the reset does to
        // it.
        filtr.Reset();
        filtr.Sekcja = section;
    }
    for (const FiltrKey& k : filtrKeys())
        exchange(filtr, read, ini, section, k);
}

// ---- filter presets --------------------------------------------------------------------------

QString FiltrPresetFileName(int rodzaj)
{
    switch (rodzaj) {
    case 1:
        return QStringLiteral("f_osoby.ini");
    case 2:
        return QStringLiteral("f_zwiazki.ini");
    case 3:
        return QStringLiteral("f_multimedia.ini");
    default:
        return {};
    }
}

QList<FiltrPreset> ReadFiltrPresets(const IniFile& ini)
{
    QList<FiltrPreset> presets;
    // Reads just the displayed name; the identifier is what ReadWriteFiltrIni needs as its section
    // to load the whole filter.
    for (const QString& sekcja : ini.ReadSections())
        presets.append({sekcja, ini.ReadString(sekcja, QStringLiteral("Name"), QString())});
    return presets;
}
