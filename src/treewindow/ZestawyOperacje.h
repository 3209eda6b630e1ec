#pragma once

#include <QList>
#include <QString>

class ZestawParametrow;

// The operations on the program's list of parameter sets
// (ListaZestawowParametrow, OstatnieIdZestawu) that the tree window and the
// parameter-set dialog run. The folder arguments are the configuration
// folder that holds zestawy.xml and the sets' texture copies (ending with "/").

// Adds one to the last id handed out and returns it.
int NastepneIdZestawu();
// The first set whose name equals the text exactly (letter case counts).
ZestawParametrow* ZnajdzZestawPoNazwie(const QString& nazwa);

// A texture name from the sets file is used as a file name inside the
// configuration folder only when it is a plain file name: no folder part,
// no "..", not empty. Anything else names no file there.
bool ZwyklaNazwaPliku(const QString& nazwa);
// The texture copy of the name inside the folder, or empty when the name is
// no plain file name (ZwyklaNazwaPliku).
QString PlikTekstury(const QString& folder, const QString& nazwa);

// Removes and frees the set with the id and deletes its texture copy (a
// plain file of the folder, never anything outside it); false when no set
// has the id.
bool UsunZestaw(int id, const QString& folder);

// Gets or creates the predefined set of that name and kind (4: no frames,
// texture "Image28"; 5: compact, with four description lines), brings it to
// the predefined values, saves the list and returns its id. -1 when the
// list could not be saved (the message is shown).
int ZestawPredefiniowany(const QString& nazwa, int rodzaj, const QString& folder);

// "Widok uproszczony": the set of that name when the list has one, else a
// copy of the set imported from the program folder's
// "zestaw_predefiniowany.xml" with a new id, appended and saved. -1 with
// the message shown when the file cannot be read or lacks the set.
int ZestawUproszczony(const QString& folderProgramu, const QString& folder);

// Writes the program's list to the folder's zestawy.xml (atomically); a
// failure shows one message naming the file and gives false.
bool ZapiszZestawyProgramuZKomunikatem(const QString& folder);

// The texture of a set being saved: the chosen texture is a built-in
// picture's name or the full path of a picture file. Returns the set's new
// texture name and copies or deletes the copies in the folder as needed:
// - switch off: the previous copy deleted, empty name;
// - an existing file: copied as "<id>_<file name in lower case>" unless it
//   is that copy itself; the previous copy and an older file of the copy
//   name deleted first;
// - a built-in name: the previous copy deleted, the name kept.
// Only plain file names of the folder are deleted (ZwyklaNazwaPliku).
QString ZapiszTeksture(const ZestawParametrow& zestaw, bool tekstura, const QString& wybrana, const QString& folder);
