#pragma once

#include <QList>
#include <QString>

// Program-wide state that every subsystem reaches without passing it around.
// Everything here lives on the user-interface thread only; nothing is locked.
// The settings kept in the settings file are in foundation/UstawieniaGlobalne.h;
// the text table instance is in foundation/GenTeksty.h; the database in use
// (gBaza) belongs to the model, model/KVBaza.h.

class ZestawParametrow;

// Tree-view parameter sets, filled from "zestawy.xml" when the settings are read.
// The reader of the parameter-set file creates the sets and frees them when
// the list is refilled or the program ends; this list only holds the pointers.
extern QList<ZestawParametrow*> ListaZestawowParametrow;

// Column widths of the tree window's person list: empty at start, filled with
// the tree window's defaults on its first use.
extern QList<int> SzerokosciKolumnOsob;

// Edition and run-mode state (never kept in the settings file).
extern bool gWersjaMobilna;      // the portable edition is running
extern bool gTrybPrzypomnien;    // started in the reminder mode ("checkCalendar")
extern int gRozmiarMiniaturHtml; // picture and thumbnail size in generated HTML, pixels
extern QString gFolderKolumn;    // folder of the saved column sets (ends with "/")
extern QString gFolderFiltrow;   // folder of the person-filter presets (ends with "/")
extern QString gConfigFolder;    // configuration folder (ends with "/"), set by the main window
extern QString gDataFilePath;    // full path of the open data file; empty while none is open

// What a caller hands to the rich-text editor window: the caller fills these,
// creates the editor, and the editor reads them when it is shown and when it
// saves. They stay set until the next caller overwrites them.
extern QString EdytorPlik;     // file name of the document (a monograph: record id + ".rvf")
extern QString EdytorFolder;   // folder of the document, ending with "/"
extern QString EdytorTytul;    // caption of the editor window
extern QString EdytorPlikHtml; // when not empty, also save as HTML here, pictures beside it
extern QString EdytorJezyk;    // interface language code for the editor ("PL": Polish)
extern int EdytorRodzaj;       // 4 a text or chronicle chapter, 5 a monograph
extern bool EdytorBezZdjec;    // hide the commands that insert pictures
