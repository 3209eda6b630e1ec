#pragma once

#include <QString>
#include <functional>

class KVBaza;
class TZdjecie;

// The default picture of a record that the person and union editors add by
// a click on the empty picture, and the system's viewer for one the
// program's viewer cannot show.

// The file taken into the data as a new picture item of the database (its
// name the file name without folder and extension, public only when
// [Ustawienia] ZdjeciaPubliczne is on). Null when no file was given or it
// could not be taken in; nothing is added then.
TZdjecie* DodajZdjecieZPliku(KVBaza& baza, const QString& plik);

// Hands the item's file to the system, when it is a kind of file the system
// may open without asking.
void OtworzZdjecieWSystemie(const TZdjecie& zdjecie, const std::function<void(const QString&)>& otworz);
