#pragma once

#include <QString>

#include <functional>

// What every record editor of the secondary records (sources, places, grave
// cards) shares, apart from its fields: the modified and saved markers, the
// close and move questions, and the walk through the visible rows of the
// main window's list the editor was opened from.
class RecordEditorSkeleton
{
public:
    // A load: a fresh one (the caller opening the editor) clears the saved
    // marker and the list callback; every load clears the modified marker.
    void Zaladowano(bool swieze);
    // After a save went through.
    void Zapisano();

    // The neighbours of the row at the list position (-1: opened elsewhere,
    // no neighbours); idNaPozycji gives the id of the visible row at a
    // position, -1 outside the list.
    void UstawSasiadow(int indeks, const std::function<int(int pozycja)>& idNaPozycji);
    bool MaPoprzedni() const { return IdPoprzedni != -1; }
    bool MaNastepny() const { return IdNastepny != -1; }

    // Closing: true when the window may close. The viewer edition closes at
    // once; unchanged closes; otherwise text 47 (caption 49): Yes runs
    // `zapisz` and closes only when nothing is left unsaved, No closes,
    // Cancel stays.
    bool MoznaZamknac(const std::function<void()>& zapisz);
    // Moving to the previous (wstecz) or next row: the id to load, or -1 to
    // stay. With unsaved changes the same question: Yes saves first and moves
    // only when the save went through, No moves on without saving, Cancel
    // stays on the record with its edits (as at closing).
    int CelPrzejscia(bool wstecz, const std::function<void()>& zapisz);
    // After the editor loaded the neighbour: the list callback told (record
    // kind, id).
    void PoPrzejsciu(int id);

    bool Zmieniono = false;    // modified: any change since the last load or save
    bool ZapisanoDane = false; // saved: read by the caller after the window closed
    bool Przegladarka = false; // the read-only viewer edition
    int Rodzaj = 0;            // the record kind the list callback gets (6 sources)
    int Indeks = -1;           // position among the visible rows, -1 none
    int IdPoprzedni = -1;
    int IdNastepny = -1;
    // The main window's list callback (OdswiezListeObiektu), or none.
    std::function<void(int rodzaj, int id)> PowiadomListe;
};
