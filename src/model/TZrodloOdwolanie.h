#pragma once

#include <QString>

#include <array>

#include "foundation/KVData.h"
#include "model/KV_OpisOsoby.h"

// A citation: ties one person or one union to one source, with the page, the
// record number, what the entry concerns, its reliability, a transcript, notes
// and up to two scans (file paths or web addresses). The database owns every
// citation of its citation list; the source, the person and the union keep
// its id. It has no attribute catalogue: the data file handles its attributes
// by name.
class KVBaza;

class TZrodloOdwolanie
{
public:
    // Kinds of the cited record (TypObiektu).
    static constexpr int TypOsoba = 1;
    static constexpr int TypZwiazek = 2;

    // Citation field ids of the source list's columns, its search by citation
    // fields and the bulk replace tool.
    static constexpr int PoleTyp = 1000;
    static constexpr int PoleStrona = 1001;
    static constexpr int PolePlik = 1002;
    static constexpr int PolePlik2 = 1003;
    static constexpr int PoleWpisTekst = 1004;
    static constexpr int PoleWpisUwagi = 1005;
    static constexpr int PoleNumerAktu = 1010;
    static constexpr int PoleNazwaObiektu = 1020;

    TZrodloOdwolanie() = default;

    // The citation field ids in the order of the source list's columns.
    static const std::array<int, 8>& FieldIds();
    // Caption of a citation field id; empty for any other id.
    static QString GetFieldName(int fieldId);

    // Scan 1 or 2: with surowy the stored text, else the path to open (the
    // portable "[#]" form resolved). Empty for any other number.
    QString GetPlik(int numer, bool surowy) const;
    // Stores scan 1 or 2; any other number changes nothing.
    void SetPlik(int numer, const QString& plik);

    // Texts 426 to 429 for the reliability 1 to 4; empty otherwise.
    QString GetWiarygodnoscText() const;

    // Caches the display name of the cited person or union in NazwaObiektu,
    // in the given format ("?" when there is none), looked up in the given
    // database. False when the cited record is missing or the person's name
    // was withheld as restricted data.
    bool UpdateObjectName(const KV_OpisOsoby& opis, const KVBaza* baza);

    // ---- data, in this order --------------------------------------------------
    QString Plik;  // first scan: a file path, the "[#]" form or a web address
    QString Plik2; // second scan
    int ID = -1;
    int IdObiektu = -1; // the cited person or union
    QString PlikHash1;  // digest of the first file, kept unchanged
    QString PlikHash2;
    bool Widoczne = true;      // matches the source list's search by a citation field
    int TypObiektu = TypOsoba; // creators always set it
    int IdZrodla = -1;
    QString Strona;
    QString NumerAktu;
    int Wiarygodnosc = 0; // 0 not given, 1 to 4
    QString NazwaObiektu; // cached by UpdateObjectName
    int Prywatne = 10;    // 10 public, other values private
    QString Typ;          // what the entry concerns ("Dotyczy")
    KVData WpisData;
    QString WpisTekst;
    QString WpisUwagi;
    QString NowaSciezka1; // new path of scan 1 chosen by the relink tool
    QString NowaSciezka2;
};

// The text of a citation field (the ids above; scans in their stored form);
// empty for any other id.
QString GetOdwolanieFieldText(const TZrodloOdwolanie& odwolanie, int fieldId);
// Sets a citation field (not the cached name 1020; other ids change nothing),
// counting the change while the database in use counts changes.
void ReplaceOdwolanieFieldText(TZrodloOdwolanie& odwolanie, int fieldId, const QString& text);
