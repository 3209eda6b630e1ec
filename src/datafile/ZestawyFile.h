#pragma once

#include <QList>
#include <QString>

class ZestawParametrow;

// The parameter-set file "zestawy.xml": the named parameter sets of tree
// charts with the last set id handed out. One XML document, UTF-8 without a
// declaration and without indentation: root "UstawieniaKV8" (attribute "ID",
// the last id), in it "Zestawy" with one "Zestaw" per set ("ID", "Wersja" and
// the colour-scheme attributes; the set's keys as child elements with text
// content, then "Ustawienia" with one "Ustawienie" per box style).
//
// A list of sets owns them: the functions here that empty a list free its
// sets, and the reader creates the sets it appends.

// Last id handed out to a set of the program-wide list ListaZestawowParametrow;
// a new set takes it plus one. The reader sets it.
extern int OstatnieIdZestawu;

// Empties the list and fills it from the file; the last id becomes 100, or
// the root's "ID" when the file has one. True after a complete read. False
// when the file cannot be read, is not well-formed XML or has no root
// "UstawieniaKV8" (the list stays empty), or when a number attribute of a set
// or a box style is not a whole number: the sets read before it stay, that
// set is dropped. A key whose text is not a whole number is no error.
//
// When the file does not exist and the program folder (ProgramFolder() when
// none is given) holds a "zestawy.xml", that one is copied to the file's
// path first; an existing file is never overwritten.
bool WczytajZestawy(const QString& plik, QList<ZestawParametrow*>& lista, int& ostatnieId,
                    const QString& folderProgramu = QString());

// Writes the list with the last id to the file, replacing it through a
// temporary file and a rename; false (with *blad) when it cannot be written,
// and the old file stays as it was.
bool ZapiszZestawy(const QString& plik, const QList<ZestawParametrow*>& lista, int ostatnieId, QString* blad = nullptr);

// The program's own list: reads the file into ListaZestawowParametrow and
// OstatnieIdZestawu and, when the list is then empty (no file, a damaged
// file, a file without sets), adds the default set. The result is that of
// WczytajZestawy.
bool WczytajZestawyProgramu(const QString& plik, const QString& folderProgramu = QString());
// Writes ListaZestawowParametrow and OstatnieIdZestawu to the file.
bool ZapiszZestawyProgramu(const QString& plik, QString* blad = nullptr);

// Removes and frees every set of the list, first to last.
void ClearZestawyParametrow(QList<ZestawParametrow*>& lista);
// Appends a newly constructed default set (id -1, every default).
void DodajDomyslnyZestawParametrow(QList<ZestawParametrow*>& lista);
