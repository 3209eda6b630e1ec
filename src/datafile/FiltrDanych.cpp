/*
 * Loads and saves the fields of a FiltrDanych under a profile name, and fills one from numbered
 * presets. gWersjaMobilna picks the store: an ini file in the Profile folder, or the registry. One
 * table of keys and member pointers drives both writers and the file reader. The registry reader
 * names its fields one by one, because there a missing value may end the load, keep the field or
 * give a default. Loads write straight into the caller's object, so what it held before, for
 * instance from applyFiltrPreset, mostly remains where the store has no value.
 */
#include "datafile/FiltrDanych.h"

#include "foundation/Globals.h"
#include "foundation/Utilities.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <QFileInfo>

#include <array>
#include <type_traits>
#include <variant>

namespace {

using F = FiltrDanych;
using Member = std::variant<int F::*, bool F::*, QString F::*, IdList F::*>;

// Every stored field in the order both stores write them.
struct Pole
{
    const char* key;
    // The alternative held gives the field's type, so the std::visit calls below choose the
    // matching read or write without a type tag in the table.
    Member member;
};

// A row added here is written to both stores and read from the file, but loadFromRegistry needs a
// line of its own for it. IfPresent suits a new field there, as Required would make profiles saved
// without it fail to load. IdWidoku and BrakPliku have no row, so neither is stored.
const std::array<Pole, 48>& storedFields()
{
    // The size must equal the number of rows. One row too many does not compile, but one too few
    // leaves a last entry with a null key and a null member pointer, which the walks over the
    // table would then use.
    static const std::array<Pole, 48> pola{{
        {"_Historia", &F::Historia},
        {"_Zdarzenia", &F::Zdarzenia},
        {"_Dokumentacja", &F::Dokumentacja},
        {"_Multimedia", &F::Multimedia},
        {"_MonografieStatus", &F::MonografieStatus},
        {"_MonografieOsob", &F::MonografieOsob},
        {"_MonografieZwiazki", &F::MonografieZwiazki},
        {"_MonografieZdarzenia", &F::MonografieZdarzenia},
        {"_KartyGrobu", &F::KartyGrobu},
        {"_Komentarze", &F::Komentarze},
        {"_Zadania", &F::Zadania},
        {"_ZdjeciaGrupowe", &F::ZdjeciaGrupowe},
        {"_ZdjeciaGrupoweWithPerson", &F::ZdjeciaGrupoweWithPerson},
        {"_OdwolaniaZrodla", &F::OdwolaniaZrodla},
        {"_OsobaNotatki", &F::OsobaNotatki},
        {"_OsobaKartaGrobu", &F::OsobaKartaGrobu},
        {"_ZwiazkiNotatki", &F::ZwiazkiNotatki},
        {"_ZwiazkiOpis", &F::ZwiazkiOpis},
        {"_ZwiazkiSwiadkowie", &F::ZwiazkiSwiadkowie},
        {"_ZwiazkiDaneDodatkowe", &F::ZwiazkiDaneDodatkowe},
        {"_ZwiazkiDaneWyliczeniowe", &F::ZwiazkiDaneWyliczeniowe},
        {"_ZwiazkiMiejsca", &F::ZwiazkiMiejsca},
        {"_KodAtrybutowAll", &F::KodAtrybutowAll},
        {"_Rodzice", &F::Rodzice},
        {"_NaglowekOsobyPokazTytul", &F::NaglowekOsobyPokazTytul},
        {"_NaglowekOsobyPokazPrzyrostek", &F::NaglowekOsobyPokazPrzyrostek},
        {"_Zwiazki", &F::Zwiazki},
        {"_Rodzenstwo", &F::Rodzenstwo},
        {"_RodzenstwoPrzyrodnie", &F::RodzenstwoPrzyrodnie},
        {"_RodzajOpisu", &F::RodzajOpisu},
        {"_Dzieci", &F::Dzieci},
        {"_DolaczZdjDomyslne", &F::DolaczZdjDomyslne},
        {"_PokazWKolumnach", &F::PokazWKolumnach},
        {"_ZdjeciaBezNazwy", &F::ZdjeciaBezNazwy},
        {"_PokazMiejsceUr", &F::PokazMiejsceUr},
        {"_PokazMiejsceZg", &F::PokazMiejsceZg},
        {"_PokazMiejscePoch", &F::PokazMiejscePoch},
        {"_KodAtrybutow", &F::KodAtrybutow},
        {"_DataUrZyjacych", &F::DataUrZyjacych},
        {"_DataUrZmarlych", &F::DataUrZmarlych},
        {"_DataZgonu", &F::DataZgonu},
        {"_DatyZwiazkow", &F::DatyZwiazkow},
        {"_ListaRodzin", &F::ListaRodzin},
        {"_Folder", &F::Folder},
        {"_PlikStartowy", &F::PlikStartowy},
        {"_UsunDaneZastrzezone", &F::UsunDaneZastrzezone},
        {"_DlaZastrzezonychPokazImieiNazwisko", &F::DlaZastrzezonychPokazImieiNazwisko},
        {"_Profil", &F::Profil},
    }};
    return pola;
}

const QString kSekcja = QStringLiteral("Ogolne");
const QString kMonografieStare = QStringLiteral("_Monografie"); // older profiles' name of MonografieStatus
// This text and kKodAtrybutow must match their keys in storedFields letter for letter, as
// loadFromFile finds the two special rows by comparing them. If the id list's key differed, its
// row would reach the general visit, which has no branch for an IdList, and the list would
// silently not be loaded.
const QString kMonografieStatus = QStringLiteral("_MonografieStatus");
const QString kKodAtrybutow = QStringLiteral("_KodAtrybutow");

QString registryKey(const QString& nazwa)
{
    return QStringLiteral("Filtr/") + nazwa;
}

QString profileFile(const QString& nazwa)
{
    // The folder and "Profile/" are joined without a separator, so gConfigFolder has to end with
    // one. The name is used as it is, with no extension added.
    return gConfigFolder + QStringLiteral("Profile/") + nazwa;
}

// ---- the registry ----------------------------------------------------------------------

// Reads registry values in order; the first value that is required and
// missing, or present and not of its kind, ends the reading (ok false).
class RegistryReader
{
public:
    explicit RegistryReader(Registry& registry)
        : m_registry(registry)
    {
    }

    // Once false it stays false, and the reading methods then leave their fields alone. A caller
    // can thus run through a whole list of reads and test the result once at the end.
    bool Ok() const { return m_ok; }

    // The value is assigned only after a good read, so a failing one leaves the field as it was
    // and stops the reads that follow.
    void Required(const char* key, int& value)
    {
        if (!m_ok)
            return;
        bool ok = false;
        const int read = m_registry.ReadInteger(QString::fromLatin1(key), 0, &ok);
        if (ok)
            value = read;
        else
            m_ok = false;
    }
    void Required(const char* key, bool& value)
    {
        // Goes through the int overload, so any non-zero number counts as true. A failure is seen
        // in m_ok, and the field then keeps its value.
        int read = value ? 1 : 0;
        Required(key, read);
        if (m_ok)
            value = read != 0;
    }
    // An absent value leaves the field as it was.
    template <class T>
    void IfPresent(const char* key, T& value)
    {
        // The type of the field picks the int or bool overload of Required. A value that is
        // present but unreadable therefore still ends the reading; only absence is forgiven.
        if (m_ok && m_registry.ValueExists(QString::fromLatin1(key)))
            Required(key, value);
    }
    // An absent value gives 0.
    void OrZero(const char* key, int& value)
    {
        // Needed because the last branch assigns without going through Required: without this test
        // a field would be set to 0 even after the reading had ended.
        if (!m_ok)
            return;
        if (m_registry.ValueExists(QString::fromLatin1(key)))
            Required(key, value);
        else
            value = 0;
    }
    // An absent value gives the empty text.
    void Text(const char* key, QString& value)
    {
        // No presence or type check is made here, so a text cannot end the reading.
        if (m_ok)
            value = m_registry.ReadString(QString::fromLatin1(key));
    }
    // Parsed when present (the list emptied first); absent leaves the list.
    void Ids(const char* key, IdList& value)
    {
        if (m_ok && m_registry.ValueExists(QString::fromLatin1(key)))
            CommaTextToIdList(m_registry.ReadString(QString::fromLatin1(key)), value, false);
    }

private:
    Registry& m_registry;
    bool m_ok = true;
};

// Gives false when the key does not open, with f untouched, or when a required value fails. In the
// second case f is left part new and part old, since fields are assigned as they are read.
bool loadFromRegistry(F& f, const QString& nazwa)
{
    Registry registry;
    if (!registry.OpenKey(registryKey(nazwa), false))
        return false;
    RegistryReader r(registry);
    r.Required("_Historia", f.Historia);
    r.Required("_Zdarzenia", f.Zdarzenia);
    r.Required("_Dokumentacja", f.Dokumentacja);
    r.Required("_Multimedia", f.Multimedia);
    r.Required("_KartyGrobu", f.KartyGrobu);
    r.Required("_ZdjeciaGrupowe", f.ZdjeciaGrupowe);
    r.Required("_OdwolaniaZrodla", f.OdwolaniaZrodla);
    r.Required("_OsobaNotatki", f.OsobaNotatki);
    r.Required("_ZwiazkiNotatki", f.ZwiazkiNotatki);
    r.Required("_ZwiazkiOpis", f.ZwiazkiOpis);
    // These assignments bypass the reader, so they need their own test to leave f alone after a
    // failed read. They must come before the IfPresent calls below, which override them. For
    // MonografieStatus the order is 2, then the old name, then the current one: with only
    // _Monografie = 1 stored it ends as 1, with _MonografieStatus = 0 stored as well it ends as 0,
    // and with neither it stays 2.
    if (r.Ok()) {
        f.MonografieStatus = 2;
        r.IfPresent("_Monografie", f.MonografieStatus);
        f.MonografieOsob = 1;
        f.MonografieZwiazki = 1;
        f.MonografieZdarzenia = 1;
    }
    r.IfPresent("_MonografieStatus", f.MonografieStatus);
    r.IfPresent("_MonografieOsob", f.MonografieOsob);
    r.IfPresent("_MonografieZwiazki", f.MonografieZwiazki);
    r.IfPresent("_MonografieZdarzenia", f.MonografieZdarzenia);
    r.IfPresent("_ZdjeciaGrupoweWithPerson", f.ZdjeciaGrupoweWithPerson);
    r.IfPresent("_Rodzice", f.Rodzice);
    r.IfPresent("_NaglowekOsobyPokazTytul", f.NaglowekOsobyPokazTytul);
    r.IfPresent("_NaglowekOsobyPokazPrzyrostek", f.NaglowekOsobyPokazPrzyrostek);
    r.IfPresent("_ZwiazkiSwiadkowie", f.ZwiazkiSwiadkowie);
    r.IfPresent("_ZwiazkiDaneDodatkowe", f.ZwiazkiDaneDodatkowe);
    r.IfPresent("_ZwiazkiDaneWyliczeniowe", f.ZwiazkiDaneWyliczeniowe);
    r.IfPresent("_ZwiazkiMiejsca", f.ZwiazkiMiejsca);
    r.IfPresent("_OsobaKartaGrobu", f.OsobaKartaGrobu);
    r.IfPresent("_Zwiazki", f.Zwiazki);
    r.IfPresent("_Komentarze", f.Komentarze);
    r.IfPresent("_Zadania", f.Zadania);
    r.IfPresent("_Rodzenstwo", f.Rodzenstwo);
    r.IfPresent("_RodzenstwoPrzyrodnie", f.RodzenstwoPrzyrodnie);
    r.IfPresent("_RodzajOpisu", f.RodzajOpisu);
    r.IfPresent("_Dzieci", f.Dzieci);
    r.IfPresent("_DolaczZdjDomyslne", f.DolaczZdjDomyslne);
    r.IfPresent("_PokazMiejsceUr", f.PokazMiejsceUr);
    r.IfPresent("_PokazMiejsceZg", f.PokazMiejsceZg);
    r.IfPresent("_PokazMiejscePoch", f.PokazMiejscePoch);
    // Unlike the IfPresent fields around them, these two and KodAtrybutowAll do not keep the
    // caller's value when absent; they are reset to 0.
    r.OrZero("_PokazWKolumnach", f.PokazWKolumnach);
    r.OrZero("_ZdjeciaBezNazwy", f.ZdjeciaBezNazwy);
    r.IfPresent("_DataUrZyjacych", f.DataUrZyjacych);
    r.IfPresent("_DataUrZmarlych", f.DataUrZmarlych);
    r.IfPresent("_DataZgonu", f.DataZgonu);
    r.IfPresent("_DatyZwiazkow", f.DatyZwiazkow);
    r.OrZero("_KodAtrybutowAll", f.KodAtrybutowAll);
    r.Ids("_KodAtrybutow", f.KodAtrybutow);
    r.IfPresent("_Profil", f.Profil);
    r.Text("_ListaRodzin", f.ListaRodzin);
    r.Text("_Folder", f.Folder);
    r.Text("_PlikStartowy", f.PlikStartowy);
    // Required although it comes near the end: when it is missing the load answers false even
    // though almost all the other fields have been replaced by then.
    r.Required("_UsunDaneZastrzezone", f.UsunDaneZastrzezone);
    r.IfPresent("_DlaZastrzezonychPokazImieiNazwisko", f.DlaZastrzezonychPokazImieiNazwisko);
    registry.CloseKey();
    return r.Ok();
}

// Every stored field in its stored type (int, bool or QString; id lists as
// comma texts) to write(key, value): the one walk of both stores' writers.
template <class Write>
void writeStoredFields(const F& f, Write write)
{
    for (const Pole& p : storedFields()) {
        const QString key = QString::fromLatin1(p.key);
        std::visit(
            [&](auto member) {
                const auto& value = f.*member;
                using T = std::decay_t<decltype(value)>;
                // The writer is handed just int, bool or QString, so a callback needs no case for
                // id lists. A new member type in the variant would fall into the last branch and
                // has to be convertible there or get a branch of its own.
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, QString>)
                    write(key, value);
                else
                    write(key, IdListToCommaText(value, true));
            },
            p.member);
    }
}

bool saveToRegistry(const F& f, const QString& nazwa)
{
    Registry registry;
    if (!registry.OpenKey(registryKey(nazwa), true))
        return false;
    writeStoredFields(f, [&registry](const QString& key, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>)
            registry.WriteInteger(key, value);
        else if constexpr (std::is_same_v<T, bool>)
            registry.WriteBool(key, value);
        else
            registry.WriteString(key, value);
    });
    // The answer is taken while the key is still open and kept over CloseKey. It is the only sign
    // of failure passed on, as the results of the single writes are not looked at.
    const bool ok = registry.Flush();
    registry.CloseKey();
    return ok;
}

// ---- the portable edition's files ----------------------------------------------------------

bool loadFromFile(F& f, const QString& nazwa)
{
    const QString path = profileFile(nazwa);
    // Set only by this reader; the registry one leaves BrakPliku as it was. Reading goes on
    // without the file, with the fields' present values as defaults, and the function then returns
    // false.
    f.BrakPliku = !QFileInfo(path).isFile();
    const IniFile ini(path);
    for (const Pole& p : storedFields()) {
        const QString key = QString::fromLatin1(p.key);
        if (key == kMonografieStatus) {
            // Older profiles named it "_Monografie". When a file holds both
            // (an old profile saved again), the current name is the one the
            // program writes, so it wins.
            const int stare = ini.ReadInteger(kSekcja, kMonografieStare, -1);
            // -1 serves as the mark for an absent key, so the old name changes the field only when
            // it holds some other number. With neither name in the file the field keeps its value,
            // where the registry reader would give 2.
            if (stare != -1)
                f.MonografieStatus = stare;
            f.MonografieStatus = ini.ReadInteger(kSekcja, kMonografieStatus, f.MonografieStatus);
            continue;
        }
        if (key == kKodAtrybutow) {
            // Handled apart because the list is stored as comma text. There is no presence test,
            // so the list is parsed anew even when the key is absent, whereas the registry reader
            // then leaves it alone.
            CommaTextToIdList(ini.ReadString(kSekcja, key, QString()), f.KodAtrybutow, false);
            continue;
        }
        std::visit(
            [&](auto member) {
                auto& value = f.*member;
                using T = std::decay_t<decltype(value)>;
                // The present value is passed as the default, so a key the file lacks leaves its
                // field unchanged.
                if constexpr (std::is_same_v<T, int>)
                    value = ini.ReadInteger(kSekcja, key, value);
                else if constexpr (std::is_same_v<T, bool>)
                    value = ini.ReadBool(kSekcja, key, value);
                else if constexpr (std::is_same_v<T, QString>)
                    value = ini.ReadString(kSekcja, key, value);
            },
            p.member);
    }
    return !f.BrakPliku;
}

bool saveToFile(const F& f, const QString& nazwa)
{
    IniFile ini(profileFile(nazwa));
    writeStoredFields(f, [&ini](const QString& key, const auto& value) { IniWriteValue(ini, kSekcja, key, value); });
    return ini.UpdateFile();
}

// ---- presets ----------------------------------------------------------------------------------

// One field's value in each preset column: 0; 10 and 30; 11, 13, 31 and 33;
// 12 and 32.
struct PresetValue
{
    std::variant<int F::*, bool F::*> member;
    // Indexed by presetColumn. Values are kept as int for both kinds of member; for a bool any
    // non-zero entry becomes true.
    std::array<int, 4> values;
};

// Holds the int and bool fields a preset decides. KodAtrybutowAll and Profil are not among them
// and survive a preset, while IdWidoku is reset here although it is not stored.
const std::array<PresetValue, 43>& presetValues()
{
    static const std::array<PresetValue, 43> values{{
        {&F::Historia, {1, 1, 2, 2}},
        {&F::Zdarzenia, {1, 1, 2, 2}},
        {&F::Dokumentacja, {1, 1, 2, 2}},
        {&F::Multimedia, {1, 1, 2, 2}},
        {&F::MonografieStatus, {1, 1, 2, 2}},
        {&F::MonografieOsob, {1, 1, 1, 1}},
        {&F::MonografieZwiazki, {1, 1, 1, 1}},
        {&F::MonografieZdarzenia, {1, 1, 1, 1}},
        {&F::OdwolaniaZrodla, {1, 1, 2, 0}},
        {&F::ZdjeciaGrupowe, {1, 1, 2, 0}},
        {&F::ZdjeciaGrupoweWithPerson, {1, 1, 1, 1}},
        {&F::KartyGrobu, {1, 1, 1, 0}},
        {&F::Komentarze, {0, 1, 0, 0}},
        {&F::Zadania, {0, 1, 0, 0}},
        {&F::OsobaNotatki, {1, 0, 0, 0}},
        {&F::ZwiazkiNotatki, {1, 0, 0, 0}},
        {&F::OsobaKartaGrobu, {1, 1, 0, 0}},
        {&F::ZwiazkiOpis, {1, 1, 1, 1}},
        {&F::ZwiazkiSwiadkowie, {1, 1, 1, 1}},
        {&F::ZwiazkiDaneDodatkowe, {1, 1, 1, 1}},
        {&F::ZwiazkiMiejsca, {1, 1, 1, 1}},
        {&F::ZwiazkiDaneWyliczeniowe, {1, 1, 1, 0}},
        {&F::Rodzice, {1, 1, 1, 1}},
        {&F::NaglowekOsobyPokazTytul, {1, 1, 1, 1}},
        {&F::NaglowekOsobyPokazPrzyrostek, {1, 1, 1, 1}},
        {&F::Zwiazki, {1, 1, 1, 1}},
        {&F::Rodzenstwo, {1, 1, 1, 1}},
        {&F::Dzieci, {1, 1, 1, 1}},
        {&F::RodzenstwoPrzyrodnie, {1, 1, 1, 0}},
        {&F::DolaczZdjDomyslne, {0, 0, 0, 0}},
        {&F::PokazWKolumnach, {0, 0, 0, 0}},
        {&F::ZdjeciaBezNazwy, {0, 0, 0, 0}},
        {&F::PokazMiejsceUr, {1, 1, 1, 1}},
        {&F::PokazMiejsceZg, {1, 1, 1, 1}},
        {&F::PokazMiejscePoch, {1, 1, 1, 0}},
        {&F::RodzajOpisu, {9, 9, 9, 9}},
        {&F::IdWidoku, {0, 0, 0, 0}},
        {&F::DataUrZyjacych, {1, 1, 2, 0}},
        {&F::DataUrZmarlych, {1, 1, 1, 1}},
        {&F::DataZgonu, {1, 1, 1, 1}},
        {&F::DatyZwiazkow, {1, 1, 1, 2}},
        {&F::UsunDaneZastrzezone, {0, 1, 1, 1}},
        {&F::DlaZastrzezonychPokazImieiNazwisko, {0, 1, 1, 0}},
    }};
    return values;
}

// The column of the preset table, or -1 for a number without one.
int presetColumn(int preset)
{
    // Several numbers share a column, so 13 and 31 both give 2 and set these fields alike. A new
    // preset number needs a case here, or applyFiltrPreset will leave the table's fields as they
    // are.
    switch (preset) {
    case 0:
        return 0;
    case 10:
    case 30:
        return 1;
    case 11:
    case 13:
    case 31:
    case 33:
        return 2;
    case 12:
    case 32:
        return 3;
    default:
        return -1;
    }
}

const QString kDlugaLista = QStringLiteral("330,4,5,2,3,102,16,6,7,12,9,10,13,14,19,20,22,240,250,35,34,15,17,18");
// Not merely a shortened kDlugaLista: it also holds 40, which the long list lacks.
const QString kKrotkaLista = QStringLiteral("16,19,20,22,40,35,15,17,18");

} // namespace

QString FiltrDanychProfilName(int numer)
{
    // The result serves as the profile name in either store: 3 gives "profil_3", found under
    // Filtr/profil_3 in the registry or as Profile/profil_3 in the configuration folder.
    return QStringLiteral("profil_") + QString::number(numer);
}

bool loadFiltrDanych(FiltrDanych& profil, const QString& nazwa)
{
    return gWersjaMobilna ? loadFromFile(profil, nazwa) : loadFromRegistry(profil, nazwa);
}

bool saveFiltrDanych(const FiltrDanych& profil, const QString& nazwa)
{
    return gWersjaMobilna ? saveToFile(profil, nazwa) : saveToRegistry(profil, nazwa);
}

void applyFiltrPreset(FiltrDanych& profil, int preset, bool dlugaLista)
{
    // For example preset 12 gives column 3, so Historia becomes 2 and KartyGrobu 0, while preset
    // 10 gives column 1 and sets both to 1.
    const int column = presetColumn(preset);
    if (column >= 0) {
        for (const PresetValue& v : presetValues()) {
            const int value = v.values[static_cast<size_t>(column)];
            std::visit(
                [&](auto member) {
                    using T = std::decay_t<decltype(profil.*member)>;
                    profil.*member = static_cast<T>(value);
                },
                v.member);
        }
        // The texts have no place in the int table, so they are emptied here, and only for a known
        // preset.
        profil.ListaRodzin.clear();
        profil.Folder.clear();
        profil.PlikStartowy.clear();
    }
    // Outside the test on purpose of the column: an unknown preset number still replaces the
    // attribute list, and dlugaLista alone decides which one it gets.
    CommaTextToIdList(dlugaLista ? kDlugaLista : kKrotkaLista, profil.KodAtrybutow, false);
}
