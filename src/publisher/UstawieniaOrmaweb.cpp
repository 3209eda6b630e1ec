#include "publisher/UstawieniaOrmaweb.h"

#include "platform/IniFile.h"
#include "platform/SecretStore.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/OpcjePublikacji.h"
#include "program/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kOgolne = QStringLiteral("Ogolne");

// The options in the order the start reads them, with the default a file
// without the key gives.
struct Flaga
{
    const char* klucz;
    bool OpcjePublikacji::*pole;
    bool domyslna;
};
struct Liczba
{
    const char* klucz;
    int OpcjePublikacji::*pole;
    int domyslna;
};

const Flaga kFlagiPrzed[] = {
    {"ZdjeciaSkaluj", &OpcjePublikacji::ZdjeciaSkaluj, true},
};
const Flaga kFlagi[] = {
    {"CheckBoxDokumentacja", &OpcjePublikacji::CheckBoxDokumentacja, true},
    {"CheckBoxZG", &OpcjePublikacji::CheckBoxZG, true},
    {"CheckBoxZdarzenia", &OpcjePublikacji::CheckBoxZdarzenia, true},
    {"CheckBoxMultimedia", &OpcjePublikacji::CheckBoxMultimedia, true},
    {"CheckBoxOdwolania", &OpcjePublikacji::CheckBoxOdwolania, true},
    {"CheckBoxOpisZwiazku", &OpcjePublikacji::CheckBoxOpisZwiazku, true},
    {"CheckBoxTylkoRokZgonu", &OpcjePublikacji::CheckBoxTylkoRokZgonu, false},
    {"CheckBoxRokUrodzeniaDlaZmarlych", &OpcjePublikacji::CheckBoxRokUrodzeniaDlaZmarlych, false},
    {"CheckBoxDaneZastrzezone", &OpcjePublikacji::CheckBoxDaneZastrzezone, false},
};
const Liczba kWybory[] = {
    {"ComboBoxDokumentacjaOsoby", &OpcjePublikacji::ComboBoxDokumentacjaOsoby, 1},
    {"ComboBoxZG", &OpcjePublikacji::ComboBoxZG, 1},
    {"ComboBoxZdarzenia", &OpcjePublikacji::ComboBoxZdarzenia, 1},
    {"ComboBoxMultimdia", &OpcjePublikacji::ComboBoxMultimdia, 1},
    {"ComboBoxOdwolania", &OpcjePublikacji::ComboBoxOdwolania, 1},
};

QString K(const char* klucz)
{
    return QString::fromLatin1(klucz);
}

// A combo box's choice: an index outside its two items keeps the control's.
int Wybor(const IniFile& ini, const char* klucz, int domyslna, int obecna)
{
    const int v = ini.ReadInteger(kOgolne, K(klucz), domyslna);
    return v == 0 || v == 1 ? v : obecna;
}

SecretStore Klucze(const QString& plik)
{
    // The key of kv8.ini, beside it in the same configuration folder.
    return SecretStore(SecretKeyFilePath(QFileInfo(plik).dir().filePath(QStringLiteral("kv8.ini"))));
}

bool Zapisz(IniFile& ini, QString* blad)
{
    if (ini.UpdateFile())
        return true;
    if (blad)
        *blad = QCoreApplication::translate("Ormaweb", "Nie można zapisać pliku %1")
                    .arg(QDir::toNativeSeparators(ini.FileName()));
    return false;
}

} // namespace

QString OrmawebIniPath(const QString& configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("Ormaweb.ini"));
}

bool WczytajUstawieniaOrmaweb(const QString& plik, bool przenosna, OpcjePublikacji& o, GrupyDrzew& grupy,
                              const KVBaza& baza)
{
    if (!QFileInfo(plik).isFile())
        return false;
    const IniFile ini(plik);
    if (!przenosna) {
        o.Plik = ini.ReadString(kOgolne, QStringLiteral("Plik"), QString());
        o.Katalog = ini.ReadString(kOgolne, QStringLiteral("Katalog"), QString());
    }
    o.KanalRSS = ini.ReadString(kOgolne, QStringLiteral("KanalRSS"), QStringLiteral("Nazwa kanału"));
    o.KanalRSSOpis = ini.ReadString(kOgolne, QStringLiteral("KanalRSSOpis"), QStringLiteral("Opis kanału"));
    for (const Flaga& f : kFlagiPrzed)
        o.*f.pole = ini.ReadBool(kOgolne, K(f.klucz), f.domyslna);
    o.ZdjeciaSkalujDoSzer = ini.ReadInteger(kOgolne, QStringLiteral("ZdjeciaSkalujDoSzer"), 700);
    for (const Flaga& f : kFlagi)
        o.*f.pole = ini.ReadBool(kOgolne, K(f.klucz), f.domyslna);
    // The three radio keys in turn, as the buttons take them: a chosen one
    // clears the others, an unchosen one only itself.
    using D = OpcjePublikacji::DataUrodzenia;
    o.UstawDateUrodzenia(D::BezDaty, ini.ReadBool(kOgolne, QStringLiteral("RadioButtonBezDUR"), false));
    o.UstawDateUrodzenia(D::Pelna, ini.ReadBool(kOgolne, QStringLiteral("RadioButtonURAll"), false));
    o.UstawDateUrodzenia(D::TylkoRok, ini.ReadBool(kOgolne, QStringLiteral("RadioButtonURTylkoRok"), true));
    for (const Liczba& l : kWybory)
        o.*l.pole = Wybor(ini, l.klucz, l.domyslna, o.*l.pole);
    o.CheckBoxKartaGrobu = ini.ReadBool(kOgolne, QStringLiteral("CheckBoxKartaGrobu"), false);
    o.CheckBoxMonografie = ini.ReadBool(kOgolne, QStringLiteral("CheckBoxMonografie"), false);
    o.ComboBoxMonografie = Wybor(ini, "ComboBoxMonografie", 1, o.ComboBoxMonografie);
    o.CheckBoxWidokiDrzewo = ini.ReadBool(kOgolne, QStringLiteral("CheckBoxWidokiDrzewo"), true);
    grupy.Wczytaj(ini, baza);
    return true;
}

bool ZapiszUstawieniaOrmaweb(const QString& plik, const OpcjePublikacji& o, const GrupyDrzew& grupy, QString* blad)
{
    IniFile ini(plik);
    ini.WriteString(kOgolne, QStringLiteral("Plik"), o.Plik);
    ini.WriteString(kOgolne, QStringLiteral("Katalog"), o.Katalog);
    ini.WriteBool(kOgolne, QStringLiteral("ZdjeciaSkaluj"), o.ZdjeciaSkaluj);
    ini.WriteInteger(kOgolne, QStringLiteral("ZdjeciaSkalujDoSzer"), o.ZdjeciaSkalujDoSzer);
    for (const Flaga& f : kFlagi)
        ini.WriteBool(kOgolne, K(f.klucz), o.*f.pole);
    ini.WriteBool(kOgolne, QStringLiteral("RadioButtonBezDUR"), o.RadioButtonBezDUR);
    ini.WriteBool(kOgolne, QStringLiteral("RadioButtonURAll"), o.RadioButtonURAll);
    ini.WriteBool(kOgolne, QStringLiteral("RadioButtonURTylkoRok"), o.RadioButtonURTylkoRok);
    ini.WriteBool(kOgolne, QStringLiteral("CheckBoxKartaGrobu"), o.CheckBoxKartaGrobu);
    for (const Liczba& l : kWybory)
        ini.WriteInteger(kOgolne, K(l.klucz), o.*l.pole);
    ini.WriteBool(kOgolne, QStringLiteral("CheckBoxMonografie"), o.CheckBoxMonografie);
    ini.WriteInteger(kOgolne, QStringLiteral("ComboBoxMonografie"), o.ComboBoxMonografie);
    ini.WriteBool(kOgolne, QStringLiteral("CheckBoxWidokiDrzewo"), o.CheckBoxWidokiDrzewo);
    ini.WriteString(kOgolne, QStringLiteral("KanalRSS"), o.KanalRSS);
    ini.WriteString(kOgolne, QStringLiteral("KanalRSSOpis"), o.KanalRSSOpis);
    grupy.Zapisz(ini);
    return Zapisz(ini, blad);
}

KontoPortalu WczytajKontoPortalu(const QString& plik)
{
    const IniFile ini(plik);
    KontoPortalu konto;
    konto.Login = ini.ReadString(kOgolne, QStringLiteral("Login"), QString());
    konto.Pass = Klucze(plik).Unprotect(ini.ReadString(kOgolne, QStringLiteral("Pass"), QString()));
    return konto;
}

bool ZapiszKontoPortalu(const QString& plik, const KontoPortalu& konto, QString* blad)
{
    IniFile ini(plik);
    ini.WriteString(kOgolne, QStringLiteral("Login"), konto.Login);
    if (konto.Pass.isEmpty()) {
        ini.WriteString(kOgolne, QStringLiteral("Pass"), QString());
    } else {
        const QString sealed = Klucze(plik).Protect(konto.Pass);
        if (!sealed.isEmpty())
            ini.WriteString(kOgolne, QStringLiteral("Pass"), sealed);
    }
    return Zapisz(ini, blad);
}
