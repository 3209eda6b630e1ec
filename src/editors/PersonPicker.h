#pragma once

#include "model/SortKey.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class KVBaza;
class TDaneOsoby;
class TRodzina;

// The state and rules of the shared picker of persons, unions and choice rows
// (the window TFormListaOsob shows it). One object lives for the whole run, so
// the filters, the sort and the choice rows carry over from one use to the
// next. The rows hold only record pointers: the texts of a row are made when
// it is painted.
class PersonPicker
{
public:
    // Modes of a use.
    static constexpr int TrybOsoby = 1;
    static constexpr int TrybZwiazki = 2;
    static constexpr int TrybWybor = 3;

    // The "Osoby zmarłe" box: undecided passes everyone.
    enum class Zmarle { Nieokreslone, Tak, Nie };

    struct FiltrOsob
    {
        QString nazwisko; // "Nazwisko | Imię | Rodowe"
        QString id;       // "ID / Identyfikator"
        QString rodzina;  // "Rodzina"
        QString rodzice;  // "Imię ojca | Imię matki"
        Zmarle zmarle = Zmarle::Nieokreslone;
        bool kobiety = true;
        bool mezczyzni = true;
    };
    struct FiltrZwiazkow
    {
        QString maz;
        QString zona;
        QString id;
        QString rodzina;
    };
    // One row of the choice list: two values returned, two texts shown.
    struct Wybor
    {
        QString value1;
        QString value2;
        QString text1;
        QString text2;
    };
    // One column of the person or union list: caption and the field id it
    // shows and sorts by (-1 the running number, which does not sort).
    struct Kolumna
    {
        QString caption;
        int tag;
    };

    // Persons, unions and the choice list, in display order after the hidden
    // first column.
    static QList<Kolumna> KolumnyOsob();
    static QList<Kolumna> KolumnyZwiazkow();

    // ---- preparing a use -----------------------------------------------------
    // Empties the rows and the result, stores the mode and the single-choice
    // flag and marks the next activation as the one that builds the rows.
    void SetupMode(int tryb, bool jedenWybor);
    // Sets the two sex boxes and makes "Osoby zmarłe" undecided; the rows are
    // built by the next activation.
    void SetPlecFilter(bool kobiety, bool mezczyzni);
    // Appends a row to the choice list (emptied first with clear).
    void AddChoice(bool clear, const QString& value1, const QString& value2, const QString& text1,
                   const QString& text2);
    // "Wyczyść (F10)": the filters of the current mode back to their start.
    void WyczyscFiltr();
    // Consumes the activation mark: true once after SetupMode.
    bool TakeDoPrzygotowania();

    // ---- building and sorting --------------------------------------------------
    // The name rule: every blank-separated word, as a prefix pattern, matches
    // the surname, first name, maiden name or user identifier. An empty text
    // matches everything, a missing person nothing else.
    static bool MatchNazwisko(const TDaneOsoby* osoba, const QString& tekst);
    // Rebuild the rows of the mode from all records of the database, then sort.
    void FillOsoby(const KVBaza& baza);
    void FillZwiazki(const KVBaza& baza);
    // Rebuild for the current mode (nothing in mode 3).
    void Fill(const KVBaza& baza);
    void SortLista();
    // A click on the header of a column with this tag. Returns false when the
    // column does not sort; otherwise the new direction is in Rosnaco().
    bool ColumnClick(int tag);
    int KluczSortowania() const { return TrybListy == TrybZwiazki ? KluczSortowaniaZwiazkow : KluczSortowaniaOsob; }
    bool Rosnaco() const { return TrybListy == TrybZwiazki ? RosnacoZwiazki : RosnacoOsoby; }
    // "12 z 345".
    QString StatusText() const;
    int RowCount() const;
    // The filters leave out some persons or unions: the notice "UWAGA! Lista
    // może nie zawierać wszystkich ..." is shown only then, since with every
    // record listed it would tell the user something untrue.
    bool ListaNiepelna() const { return RowCount() < LiczbaWszystkich; }

    // ---- rows ------------------------------------------------------------------
    TDaneOsoby* OsobaWiersza(int row) const;
    TRodzina* ZwiazekWiersza(int row) const;
    // The text of a row's cell for a column tag.
    QString TekstOsoby(int row, int tag) const;
    QString TekstZwiazku(int row, int tag) const;
    // The row of a person or union id in the list, -1 when not listed.
    int RowOfId(int id) const;
    // Bytes the rows take.
    size_t RowMemory() const;

    // ---- choosing ----------------------------------------------------------------
    // "Wybierz": the ids of the selected rows in row order (modes 1 and 2), or
    // the first selected choice row's values (mode 3).
    void Wybierz(QList<int> zaznaczoneWiersze);
    // "Dodaj nową osobę ..." offered: mode 1, not the viewer edition, the
    // person editor not open.
    bool DodawanieDostepne(bool przegladarka, bool edytorOsobyWidoczny) const;
    // After a new person was added through the person editor.
    void NowaOsobaDodana(int id);

    // The preview's text of a person: escaped names and places in the fixed markup.
    static QString PodgladHtml(TDaneOsoby& osoba);

    // ---- state --------------------------------------------------------------------
    int TrybListy = TrybOsoby;
    bool JedenWybor = false;
    QList<int> WybraneId;
    bool WybranoZListy = false;
    QString WartoscZListy1;
    QString WartoscZListy2;
    int KluczSortowaniaOsob = 2000;
    bool RosnacoOsoby = false;
    int KluczSortowaniaZwiazkow = 1;
    bool RosnacoZwiazki = false;
    bool BlokadaOdswiezania = false;
    bool DoPrzygotowania = false;
    FiltrOsob Osoby;
    FiltrZwiazkow Zwiazki;
    QList<Wybor> Wybory;
    int LiczbaWszystkich = 0; // persons or unions of the database at the last build

private:
    // Every person of the database in the persons' sort order, with the
    // keys it was sorted by: a use whose rows have not moved filters it
    // instead of sorting again.
    struct PorzadekOsob
    {
        const KVBaza* baza = nullptr;
        int pole = 0;
        bool rosnaco = false;
        bool wazny = false;
        std::vector<TDaneOsoby*> zBazy; // the database's order it was made from
        std::vector<TDaneOsoby*> osoby;
        std::vector<SortKey> klucze; // of osoby
    };
    // Brings the kept order up to date; false when the persons are not sorted.
    // When the kept order held, the persons that pass the filter are the
    // rows already (in that order) and `przefiltrowane` is set.
    bool uporzadkujOsoby(const KVBaza& baza, const std::function<bool(const TDaneOsoby*)>& przechodzi,
                         bool& przefiltrowane);

    PorzadekOsob m_porzadek;
    std::vector<TDaneOsoby*> m_osoby;
    std::vector<TRodzina*> m_zwiazki;
};

// Adds a new person through the person editor as the picker's "Dodaj nową
// osobę ..." does: a record with a new person's defaults, the next id and
// user identifier is shown in the editor (`pokazEdytor` returns true for OK);
// on OK it enters the database in sorted position and its id is returned;
// otherwise it is thrown away, the database's modified state as it was, and
// -1 is returned.
int DodajOsobePrzezEdytor(KVBaza& baza, const std::function<bool(TDaneOsoby&)>& pokazEdytor);
