#pragma once

#include <QList>
#include <QString>

#include <functional>

class KVBaza;
class TDaneOsoby;
class TDziecko;
class TRodzina;

// The windows the operations on a union's children and spouses open: the
// person editor and the picker. The union editor, a person's unions dialog
// and the family form hand in the same ones (the program's, see
// ProgramOknaOsob), tests their own.
struct OknaOsob
{
    // The person editor loaded with the record (PokazOsobe with the mode,
    // single on, links off) and shown modally; true when it closed with OK.
    std::function<bool(TDaneOsoby& osoba, int tryb)> edytorOsoby;
    // The picker in person mode with the two sex boxes as given, one row or
    // several; the chosen ids in the picker's order, empty when none.
    std::function<QList<int>(bool kobiety, bool mezczyzni, bool jedna)> wybierzOsoby;
};

// The windows of the run (set when the program makes its editors).
OknaOsob& ProgramOknaOsob();

// The names of persons in the texts these operations show: the display-scope
// dialog's current person description.
QString NazwaOsoby(TDaneOsoby& osoba);

// ---- children of a union -------------------------------------------------------

// One row of a children list (the union editor's and a person's unions
// dialog's): the texts of its columns and the entry's marks.
struct WierszDziecka
{
    TDziecko* wpis = nullptr;
    int idOsoby = -1;
    int lp = 0;           // the entry's number, counting entries without a person too
    QString id;           // "ID/Ident."
    QString imieNazwisko; // first given name and surname in capitals
    QString plec;         // "K", "M" or "?"
    QString wiek;
    QString dataUr;
    QString miejsceUr;
    QString dataZg; // the death-date symbol and the date, deceased only
    QString miejsceZg;
    QString miejscePochZam; // burial place of the deceased, residence of the living
    QString miejsceZgZam;   // death place of the deceased, residence of the living
    QString przyrostek;
    bool adopcja = false;
    bool watpliwe = false;
};
// The rows of the union's children whose persons exist, in list order.
QList<WierszDziecka> WierszeDzieci(const KVBaza& baza, const TRodzina& zwiazek);
// Width of the doubtful-mark column: 35 when a row is doubtful, else 0.
int SzerokoscKolumnyWatpliwych(const QList<WierszDziecka>& wiersze);

// Each works on the union given (which need not be the one an editor shows),
// changes the database at once and asks through the message layer.

// Persons chosen in the picker (both sexes, several rows) become children of
// the union, each that passes the checks; one already a child elsewhere only
// as an adopted child after the user agrees. The id of the last one added,
// -1 when none.
int WybierzDzieci(KVBaza& baza, TRodzina& zwiazek, const OknaOsob& okna);
// A new son (1) or daughter (2) entered in the person editor; the editor is
// shown again while the union's spouses cannot be the parents by their dates.
// The new id, or -1 when the user left the editor without OK (nothing of the
// person remains and the modified flag is as it was).
int NoweDziecko(KVBaza& baza, TRodzina& zwiazek, int rodzaj, const OknaOsob& okna);
// Asks, then removes the child entry; a person without unions of its own may
// then be deleted too. 1 when removed, 0 when the user declined.
int UsunDzieckoZeZwiazku(KVBaza& baza, TRodzina& zwiazek, int idOsoby);

// ---- spouses of a union ---------------------------------------------------------

// Puts the person and the partner into the union's two places: a woman is the
// wife, a man the husband; a person of unknown sex is the wife when the
// partner is a man and the husband otherwise (null partner: the other place -1).
void UstawMalzonkow(TRodzina& zwiazek, TDaneOsoby& osoba, TDaneOsoby* partner);
// A new person entered in the person editor becomes the other spouse of the
// person's union (which lacks one). The new id, or -1.
int NowyWspolmalzonek(KVBaza& baza, TRodzina& zwiazek, int idOsoby, const OknaOsob& okna);
// A person chosen in the picker becomes the other spouse. The id, or -1.
int WybierzWspolmalzonka(KVBaza& baza, TRodzina& zwiazek, int idOsoby, const OknaOsob& okna);
// Asks, then takes the other spouse out of the union, which keeps the person
// alone. 1 when removed, -1 otherwise.
int UsunWspolmalzonka(KVBaza& baza, TRodzina& zwiazek, int idOsoby);
