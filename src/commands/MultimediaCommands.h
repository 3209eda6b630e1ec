#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "foundation/RaportItem.h"
#include "platform/FileDownload.h"

class CommandHost;
class KVBaza;

// The commands of the multimedia and group-photo tabs, of the list popup's
// category, status, download and place-merge items, and of the two tool
// menu commands over all multimedia items.
namespace orma::commands {

// ---- the multimedia tab --------------------------------------------------------------
// "&Dodaj  (Ins)": the chosen files as new items; the first that cannot be
// brought in stops the adding (those added stay). The item editor opens
// when exactly one file was chosen. False when nothing was added.
bool MultimediaDodaj(KVBaza& baza, CommandHost& host);
// "&Edytuj" (Enter): the selected item in the item editor.
void edytujZdjecie(KVBaza& baza, CommandHost& host);
// "&Usuń  (Del)": every selected item after one question; the owners let go
// of them, the files stay.
bool Usunmultimedia(KVBaza& baza, CommandHost& host);
// "Lista [CSV] ..." (pdf off) and "Lista [PDF] ...": the items the list
// shows, by its columns. The CSV file's every cell is quoted, in
// Windows-1250 when [Ustawienia] KodowanieCSV is "Ansi", else UTF-8. False
// when cancelled or the file could not be written (reported with its path).
bool MultimediaLista(KVBaza& baza, CommandHost& host, bool pdf);
// The CSV text of the rows (without writing it): a header of the captions
// and a line per item, each cell quoted with its quotes doubled and followed
// by the separator.
QString MultimediaCsv(const KVBaza& baza, const QList<RaportItem>& kolumny, bool tylkoZakres, const QString& separator);
// "&Pokaż  (F8)": the selected item in the viewer, or with the system.
void BitBtnPokazObiektClick(KVBaza& baza, CommandHost& host);
// A double click on the owner row: the record the item belongs to in its editor.
void ListViewPowiazaniaDblClick(KVBaza& baza, CommandHost& host, int rodzaj, int idObiektu);
// "Aktualizuj atrybuty (Dotyczy i Dotyczy opis)".
void SpeedButton12Click(KVBaza& baza, CommandHost& host);

// ---- the list popup ---------------------------------------------------------------------
// "Domyślne": the selected item becomes its owner's default picture.
void Domylne1Click(KVBaza& baza, CommandHost& host);
// An item of "Dodaj do kategorii" (its caption) or "Publiczne" / "Prywatne"
// (status true with publiczne) for the selected rows of the multimedia (1)
// or group-photo (5) list.
void Pogrzeby1Click(KVBaza& baza, CommandHost& host, int lista, const QString& kategoria);
void ZmienStatus(KVBaza& baza, CommandHost& host, int lista, bool publiczne);
// "Pobierz plik do lokalnego folderu": the selected web-linked items'
// files downloaded and brought into the multimedia folder, at most 20 at a
// time. Returns the number of downloads tried.
int N23Click(KVBaza& baza, CommandHost& host, const DownloadOptions& opcje = {});
// The download of the command, the program's own until set (tests name
// their server's certificate here).
inline std::function<DownloadResult(const QString& adres, const QString& plik)> pobierz;
// "Przenieś zdjęcie do zdjęć grupowych": the selected photo and every item
// showing the same file become one group photo with their persons' markers.
// The new photo's id, or -1.
int Przeniezdjciedozdjgrupowych1Click(KVBaza& baza, CommandHost& host);
// " scal do: " + the place: the other of the two places is merged into it.
void miejscePierwszeClick(KVBaza& baza, CommandHost& host, int idPozostaje, int idZnika);

// ---- the group-photo tab ------------------------------------------------------------------
void SpeedButtonGoraClick(KVBaza& baza, CommandHost& host);
void SpeedButtonDolClick(KVBaza& baza, CommandHost& host);

// ---- the tools menu ---------------------------------------------------------------------------
void Aktualizacjaczydoplikwmultimedialnych1Click(KVBaza& baza, CommandHost& host);
void UsustatusPrywatnedlazdjdomylnych1Click(KVBaza& baza, CommandHost& host);
// The portable edition's "dane z wersji stacjonarnej (dane + multimedia)":
// after an import the program ends, to start again on the new data.
void ImportZWersjiStacjonarnej(KVBaza& baza, CommandHost& host);

} // namespace orma::commands
