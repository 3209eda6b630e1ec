#pragma once

#include <QString>

#include "model/IdLists.h"

class KVBaza;

// The records multimedia items belong to, and the changes the attachments
// window makes to an owner's items, which become final only when the owner
// takes its new list.
namespace orma::media {

// Owner kinds of multimedia items.
namespace Wlasciciel {
constexpr int Osoba = 1;
constexpr int Zwiazek = 2;
constexpr int Zdarzenie = 3;
constexpr int KartaGrobu = 4;
constexpr int Miejsce = 5;
constexpr int Zrodlo = 6;
} // namespace Wlasciciel

// Item types.
namespace TypMultimediow {
constexpr int Zdjecie = 1;
constexpr int AudioWideo = 2;
constexpr int AudioWideoNowe = 3;
constexpr int StronaWWW = 4;
constexpr int Dokument = 5;
} // namespace TypMultimediow

constexpr int StatusPubliczny = 10;
constexpr int StatusPrywatny = 0;

// The short prefix of an owner kind: "os", "zw", "zd", "kg", "msc", "zr"
// for kinds 1 to 6; empty for any other.
QString PrefiksRodzaju(int rodzaj);

// The program's own picture clipboard: the documents folder's
// "Temp/crop_tempfile.jpg", written by the viewer's cut and taken by the
// attachments window's "Dodaj ze schowka".
QString PlikSchowka();
// The documents folder's "Temp/" (made when missing).
QString FolderTymczasowy();

// True when the file lies inside the multimedia folder (links resolved): the
// only place where the program rewrites a user's picture.
bool WFolderzeMultimediow(const QString& plik);

// True when a record of the kind and id is in the database.
bool WlascicielIstnieje(const KVBaza& baza, int rodzaj, int id);

// Deletes a multimedia item for good: the record goes, every record that
// lists it or has it as its default picture lets go of it, and its cached
// thumbnail goes. The media file itself stays on disk.
void UsunMultimedium(KVBaza& baza, int id);

// The changes of one opening of the attachments window. Items made there
// are in the database at once (so that the windows can show them); items
// taken off a list stay in it until the owner takes the new list.
struct MultimediaZmiany
{
    IdList Dodane;   // items made, in the order made
    IdList Usuniete; // items taken off the owner's list

    bool Puste() const { return Dodane.isEmpty() && Usuniete.isEmpty(); }
    // Adds a later opening's changes (the same owner opened twice before it
    // was stored).
    void Dolacz(const MultimediaZmiany& inne);
    // The owner took the list: the items taken off are deleted.
    void Zatwierdz(KVBaza& baza);
    // The owner's edit was thrown away: the items made are deleted (their
    // files, copied into the multimedia folder, stay), the ones taken off
    // are kept as they were.
    void Odrzuc(KVBaza& baza);
};

} // namespace orma::media
