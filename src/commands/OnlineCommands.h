#pragma once

// The main window's online backup and portal commands: the full online copy
// of the open data file with every file it refers to, restoring the data
// file of a copy, restoring the multimedia files, the portal's pages and
// starting Ormaweb. The backup window's work is its own (online/BackupOnline.h);
// these steps decide what it does, hand it the files and take back what it
// restored.

#include <QString>
#include <QUrl>

#include <functional>

class BackupOnline;
class CommandHost;
class KVBaza;

namespace orma::commands {

// What the commands reach beyond the commands' host. Unset members do nothing.
struct OknaOnline
{
    // The backup window's logic and its modal showing.
    BackupOnline* kopia = nullptr;
    std::function<void()> pokazKopie;
    // The main window's question before another file replaces the open one
    // (false: the user wanted the changes saved and they were not).
    std::function<bool()> zapytajOZapis;
    // The main window opens the file as the current data file.
    std::function<bool(const QString& plik)> otworzPlikDanych;
    // Where a restored data file is kept: a save dialog starting at the
    // proposal, without its own overwrite question; empty when cancelled.
    std::function<QString(const QString& propozycja)> wybierzPlikDanych;
    // A web address handed to the system.
    std::function<void(const QUrl& adres)> otworzAdres;
    // Starts a program without arguments, not waiting; false when it could not.
    std::function<bool(const QString& program)> uruchomProgram;
    QString plikUstawien;   // kv8.ini
    QString adresPortalu;   // [Services] PortalAddress: the portal's web address
    QString folderRoboczy;  // the documents folder (ends with "/")
    QString folderProgramu; // the program folder (ends with "/")
    QString folderDanych;   // the open data file's folder (ends with "/")
};

// "KVM" in the portable edition, "KVS" otherwise.
QString KodProgramuKopiiOnline();

// The full online copy.
void PelnaKopiaOnline(KVBaza& baza, CommandHost& host, const OknaOnline& okna);
// Restoring the data file of a copy, then, when its multimedia files differ,
// offering their restore.
void OdtworzPlikDanychZKopii(KVBaza& baza, CommandHost& host, const OknaOnline& okna);
// Restoring the multimedia files; pokaz false only prepares the backup
// window (its list tells how many files differ). The number of files listed.
int OdtworzMultimediaZKopii(KVBaza& baza, CommandHost& host, const OknaOnline& okna, bool pokaz);
// Names to the backup window every file whose local copy is missing or
// differs from the digest its record keeps.
void PrzygotujOdtwarzanieMultimediow(KVBaza& baza, CommandHost& host, BackupOnline& okno);
// The backup window's events during a multimedia restore: 1 list again, 2
// the record's file now lies at the path. 1 when handled, 0 otherwise.
int ObslugaZdarzenKopiiOnline(KVBaza& baza, CommandHost& host, BackupOnline& okno, int zdarzenie, int rodzaj,
                              int rekord, const QString& sciezka);

// The portal's pages: the registration page, the start page (the list of
// published pages) and the help page, by the portal's address.
enum class StronaPortalu { Rejestracja, Start, Pomoc };
void OtworzStronePortalu(StronaPortalu strona, const OknaOnline& okna);
// Starts Ormaweb beside the program (the portable one in the portable edition).
void UruchomOrmaweb(const OknaOnline& okna);
// The program file that UruchomOrmaweb starts.
QString PlikOrmaweb(const QString& folderProgramu, bool przenosna);

} // namespace orma::commands
