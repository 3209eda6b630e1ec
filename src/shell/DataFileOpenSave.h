#pragma once

#include <QString>

class KVBaza;
class TDM;

namespace orma::shell {

// What opening or saving the data file came to; the main window shows it.
struct WynikPlikuDanych
{
    enum class Wynik {
        Gotowe,
        BrakPliku,  // nothing to open: nothing is said, nothing changed
        Informacja, // komunikat is a notice (a .kv copy of the old file already exists)
        Blad        // komunikat is an error
    };
    Wynik wynik = Wynik::Blad;
    QString komunikat;
    // The file opened or written (the .kv copy when an old .kv8 file was opened).
    QString plik;

    bool ok() const { return wynik == Wynik::Gotowe; }
};

// How a file is opened: rejestruj, as the user's data file (its folders and
// the program's current file follow it, an old .kv8 file is first copied to
// a .kv file beside it, unless in the reminder mode); oknoWczytywania, the
// loading window while it is read.
struct OpcjeOtwarcia
{
    bool rejestruj = true;
    bool trybPrzypomnien = false;
    bool oknoWczytywania = false;
};

// Loads the data file into the database: the old file's copy (the caller
// tells the user beforehand that one will be made), the load, the field
// names the file gives, the program's folders of the file and the derived
// data. A failure says what the user is to see; the database is then what
// the load left of it.
WynikPlikuDanych OtworzPlikDanych(KVBaza& baza, TDM& dm, const QString& plik, const OpcjeOtwarcia& opcje);

// Saves the database to the file; the old file stays as it was when the
// write fails, and the database stays changed (the message names the file
// and the reason). A file written whose folder the system did not sync is
// saved; a message here says that a power loss may bring the old one back.
WynikPlikuDanych ZapiszPlikDanych(KVBaza& baza, TDM& dm, const QString& plik);

// True when the old data file's copy is made on opening (the caller's notice first).
bool JestStarymPlikiem(const QString& plik, const OpcjeOtwarcia& opcje);

} // namespace orma::shell
