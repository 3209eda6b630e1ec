#pragma once

#include <QString>

class GrupyDrzew;
class KVBaza;
struct OpcjePublikacji;

// Ormaweb's own settings file Ormaweb.ini in the configuration folder: the
// publication options (section "Ogolne", keys named after the controls), the
// remembered portal account and the tree groups ("GrupyDrzew"). Ormadesk
// neither reads nor writes it. The portal password is sealed with the key
// file Ormadesk uses for kv8.ini, beside it; a plain value from an older
// file is still read, and is written back sealed.

QString OrmawebIniPath(const QString& configFolder);

// Reads the options and then the tree groups (their views found in the
// database, whose saved views have been read by then). A missing file
// leaves both as they are and gives false; a key the file lacks takes its
// default (three differ from a first start: "ZdjeciaSkaluj" 1,
// "CheckBoxKartaGrobu" and "CheckBoxMonografie" 0). The portable edition
// keeps its fixed data file and work folder: it reads neither key.
bool WczytajUstawieniaOrmaweb(const QString& plik, bool przenosna, OpcjePublikacji& opcje, GrupyDrzew& grupy,
                              const KVBaza& baza);

// Writes the options and the tree groups (the section replaced whole), the
// file's other keys kept. False with *blad when the file cannot be written;
// the file on disk then stays as it was.
bool ZapiszUstawieniaOrmaweb(const QString& plik, const OpcjePublikacji& opcje, const GrupyDrzew& grupy,
                             QString* blad = nullptr);

// The remembered portal account.
struct KontoPortalu
{
    QString Login;
    QString Pass;
};
KontoPortalu WczytajKontoPortalu(const QString& plik);
// Writes the account with the password sealed (empty stays empty). When no
// key can be had the stored password is left as it was rather than written
// in the clear. False with *blad when the file cannot be written.
bool ZapiszKontoPortalu(const QString& plik, const KontoPortalu& konto, QString* blad = nullptr);
