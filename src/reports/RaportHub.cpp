/*
 * Turns the hub's page choices and settings-file keys into option records, and the records back
 * into keys. Each Wczytaj function and its Zapisz partner must use the same sections and key
 * names, or a saved setting is not found again. The writers only set values on the IniFile they
 * are given and do not call its UpdateFile.
 */
#include "reports/RaportHub.h"

#include <QDir>

#include "foundation/Globals.h"
#include "platform/IniFile.h"

// The path is put together at each call, so it follows the current gConfigFolder. The folder text
// must end with its separator, as the name is simply appended.
std::function<QString()> plikUstawienHubu = []() -> QString { return gConfigFolder + QStringLiteral("kv8.ini"); };

namespace {
const QString kUstawienia = QStringLiteral("Ustawienia");
const QString kDuplicats = QStringLiteral("Duplicats");
} // namespace

OpcjeHistoriiRodziny OpcjeHistorii(const QString& grupa, int zdarzenia, int multimedia, int monografie)
{
    OpcjeHistoriiRodziny o;
    o.grupa = grupa;
    o.zdarzeniaWszystkie = zdarzenia == 0;
    // Choice 0 turns multimedia off, 1 takes all of them, and a higher one turns them on without
    // the "all" flag: 2 gives true and false. The monographs below follow the same rule.
    o.multimedia = multimedia > 0;
    o.multimediaWszystkie = multimedia == 1;
    o.monografie = monografie > 0;
    o.monografieWszystkie = monografie == 1;
    return o;
}

void WczytajMapeMiejsc(const IniFile& ini, UstawieniaMapyMiejsc& u, const QString& reportsFolder)
{
    // The value already in u is the fallback, so a missing key leaves the field as the caller set
    // it.
    u.tytul = ini.ReadString(kUstawienia, QStringLiteral("Miejsca_Tytul"), u.tytul);
    u.szerokoscMapy = ini.ReadString(kUstawienia, QStringLiteral("Miejsca_Mapa_W"), u.szerokoscMapy);
    u.wysokoscMapy = ini.ReadString(kUstawienia, QStringLiteral("Miejsca_Mapa_H"), u.wysokoscMapy);
    u.szerokoscListy = ini.ReadString(kUstawienia, QStringLiteral("Miejsca_Lista_W"), u.szerokoscListy);
    // Unlike the fields above, a file name already in u is dropped when the key is missing.
    u.plik = ini.ReadString(kUstawienia, QStringLiteral("Miejsca_NazwaPliku"), QString());
    if (u.plik.isEmpty())
        u.plik = reportsFolder + QStringLiteral("mapa.html");
}

void ZapiszMapeMiejsc(IniFile& ini, const UstawieniaMapyMiejsc& u)
{
    ini.WriteString(kUstawienia, QStringLiteral("Miejsca_Tytul"), u.tytul);
    ini.WriteString(kUstawienia, QStringLiteral("Miejsca_Mapa_W"), u.szerokoscMapy);
    ini.WriteString(kUstawienia, QStringLiteral("Miejsca_Mapa_H"), u.wysokoscMapy);
    ini.WriteString(kUstawienia, QStringLiteral("Miejsca_Lista_W"), u.szerokoscListy);
    ini.WriteString(kUstawienia, QStringLiteral("Miejsca_NazwaPliku"), u.plik);
}

UstawieniaDuplikatow WczytajDuplikaty(const IniFile& ini)
{
    UstawieniaDuplikatow u;
    OpcjeDuplikatow& k = u.klucze;
    // A missing key reads as true, so with an empty settings file every option read through this
    // is on.
    const auto b = [&ini](const char* key) { return ini.ReadBool(kDuplicats, QLatin1String(key), true); };
    k.nazwisko = b("DuplicatNaz");
    k.imie = b("DuplicatImie");
    k.rodowe = b("DuplicatRodz");
    k.sufiks = b("DuplicatPrzyrostek");
    k.dataUr = b("DuplicatDataUR");
    k.dataZg = b("DuplicatDataZG");
    // Only 1 means the full date; a missing key or another number gives false.
    k.dataUrPelna = ini.ReadInteger(kDuplicats, QStringLiteral("DuplicatDataURType"), 0) == 1;
    k.dataZgPelna = ini.ReadInteger(kDuplicats, QStringLiteral("DuplicatDataZGType"), 0) == 1;
    k.imieOjca = b("DuplicatImieOjca");
    k.imieMatki = b("DuplicatImieMatki");
    u.daneRodzicow = b("DuplicatDaneRodz");
    u.daneZwiazkow = b("DuplicatDaneZwiazkow");
    u.idNaPoczatku = b("IDFirst");
    return u;
}

void ZapiszDuplikaty(IniFile& ini, const UstawieniaDuplikatow& u)
{
    const OpcjeDuplikatow& k = u.klucze;
    const auto b = [&ini](const char* key, bool v) { ini.WriteBool(kDuplicats, QLatin1String(key), v); };
    b("DuplicatNaz", k.nazwisko);
    b("DuplicatImie", k.imie);
    b("DuplicatRodz", k.rodowe);
    b("DuplicatPrzyrostek", k.sufiks);
    b("DuplicatDataUR", k.dataUr);
    b("DuplicatDataZG", k.dataZg);
    // Written as a number, since the reader compares it with 1.
    ini.WriteInteger(kDuplicats, QStringLiteral("DuplicatDataURType"), k.dataUrPelna ? 1 : 0);
    ini.WriteInteger(kDuplicats, QStringLiteral("DuplicatDataZGType"), k.dataZgPelna ? 1 : 0);
    b("DuplicatImieOjca", k.imieOjca);
    b("DuplicatImieMatki", k.imieMatki);
    b("DuplicatDaneRodz", u.daneRodzicow);
    b("DuplicatDaneZwiazkow", u.daneZwiazkow);
    b("IDFirst", u.idNaPoczatku);
}
