#pragma once

#include <QString>
#include <QStringList>

class KVBaza;

// The database's family-name list ("Rodziny") and the family fields of the
// records, as the family-list page of the file-properties dialog edits them.
namespace FamilyNames {

struct Przyciski
{
    bool usun = false;
    bool usunOdwolania = false;
    bool zamien = false;
    bool dodaj = false;
};
// The buttons for the selected row (-1 none) and the typed name: "Zamień"
// needs a name that differs from the entry (letter case counts), "Dodaj" a
// name no entry has regardless of case.
Przyciski Stan(const QStringList& rodziny, int wybrany, const QString& nazwa);

// "Dodaj": the name as typed; false when empty or present.
bool Dodaj(KVBaza& baza, const QString& nazwa);
// "Zamień": the entry's text replaced and the list sorted again (an entry
// equal to another regardless of case is dropped). Only the list changes.
bool Zamien(KVBaza& baza, int wiersz, const QString& nowa);
// "&Usuń": the entry removed; the row to select afterwards (-1 none).
int Usun(KVBaza& baza, int wiersz);
// Removes the first mention of the name from the family field of every
// person, union, grave card, group photo and saved tree view; the number of
// fields that lost it.
int UsunOdwolania(KVBaza& baza, const QString& nazwa);
// The names of all family fields, split at ";" (blanks kept, empty pieces
// dropped), sorted without repeats.
QStringList NazwyZRekordow(const KVBaza& baza);
// Adds every name the records use to the list; how many were new.
int UtworzListe(KVBaza& baza);

} // namespace FamilyNames

// The file-properties page: the header values of the database.
struct FileProperties
{
    QString Nazwa;
    QString Autor;
    QString Kontakt;
    QString Uwagi; // as the memo shows them (CR LF)
    QString NazwaBackup;

    static FileProperties Z(const KVBaza& baza);
    // Storing: every value as typed, the backup name trimmed; the database
    // marked modified only when something was changed.
    void Zapisz(KVBaza& baza, bool zmieniono) const;
};
