#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "editors/PersonEditor.h"
#include "editors/UnionEditorHooks.h"
#include "editors/UnionOperations.h"
#include "foundation/KVData.h"

class KVBaza;
class TDziecko;
class TRodzina;

// The values the union editor's controls hold, as texts, indexes and flags.
// The window moves them to and from its controls; the logic fills them from
// the union and writes them back on "Zapisz".
struct UnionFields
{
    int RodzajZwiazku = 1; // TYPE_F: 0 "Związek nieokreślony", 1 "Małżeństwo", 2 "Konkubinat", 3 "Związek partnerski"
    QString Ceremonia1Nazwa, Ceremonia1Data, Ceremonia1Miejsce;
    QString Ceremonia2Nazwa, Ceremonia2Data, Ceremonia2Miejsce;
    bool Zareczyny = false;
    QString ZareczynyData, ZareczynyMiejsce;
    int Zakonczenie = 0; // END: 0 "Nie" to 5 "Zaginięcie żony"
    QString ZakonczenieData, ZakonczenieMiejsce;
    QString SwiadekMaz, SwiadekZona;
    QString MName, ZName;
    QString Atr1N, Atr1V, Atr2N, Atr2V;
    QString Opis, Notatki; // with CR LF breaks
    QString UserID, Grupa;
    bool DaneKompletne = false, DaneZastrzezone = false, Bezdzietna = false;
    int Kolor = 0;
};

// The four dates (and their places) of the editor.
enum class UnionDate { Ceremonia1 = 0, Zareczyny = 1, Ceremonia2 = 2, Zakonczenie = 3 };
enum class UnionFocus { Data, Miejsce, Zamknij };

// The window side of the union editor.
class UnionEditorView
{
public:
    virtual ~UnionEditorView() = default;
    // The fields were filled anew: move every value into its control.
    virtual void PokazPola() = 0;
    // Captions, labels and states (nothing of the field values).
    virtual void OdswiezStan() = 0;
    virtual void OdswiezPodpowiedzi() = 0;
    // The children list was rebuilt; select the row of that child (-1 none).
    virtual void OdswiezDzieci(int idOsoby) = 0;
    // The focus to a date's field or its place field, or to "Zamknij".
    virtual void Fokus(UnionFocus co, UnionDate ktora) = 0;
    virtual void Zamknij(bool ok) = 0;
    virtual void PrzerysujZdjecie() = 0;
};

// The union editor's state and operations, driven by the window
// TFormEdycjaZwiazku and by tests without it. It holds the database's own
// union: the fields reach it only in ZapiszDane; the children, the witnesses'
// lists, the linked windows and the picture change it at once.
class UnionEditor
{
public:
    UnionEditor();

    // ---- state -------------------------------------------------------------
    TRodzina* Zwiazek = nullptr;
    bool Pojedyncza = true;
    // The modified marker, the neighbours in the unions list, the viewer
    // edition and the close and move question: what every record editor has.
    RecordEditorSkeleton Szkielet;
    bool Ladowanie = false;
    int SwiadekMazId = -1;
    int SwiadekZonaId = -1;
    std::array<bool, 3> PoczatkoweFlagi{}; // complete, restricted, childless as shown
    UnionFields Pola;

    // What the window shows besides the fields.
    QString LabelID, LabelDataModyfikacji;
    QString PanelDane1, PanelDane2; // husband, wife
    QString Informacje;             // PanelInfo
    // The caption of end kind 0 when a spouse has died ("Śmierć
    // współmałżonka", as the lists and the preview call such a union); empty:
    // the plain "Nie" of a union that lasts.
    QString KoniecPrzezSmierc;
    QString ZakladkaOpis, ZakladkaInfo, ZakladkaDzieci;
    bool DaneMezaEnabled = false, DaneZonyEnabled = false;
    bool ZapiszEnabled = false;
    bool PoprzedniaEnabled = false, NastepnaEnabled = false;
    // The engagement and end rows are visible (the end row decides the
    // height of the dates panel).
    bool ZareczynyWidoczne() const { return Pola.Zareczyny; }
    bool ZakonczenieWidoczne() const { return Pola.Zakonczenie != 0; }
    PersonButton Multimedia, Zdarzenia, Zrodla, Monografia, Komentarze, Zadania, Wydruk;
    QStringList Miejsca;
    QList<WierszDziecka> Dzieci;
    int KolumnaWatpliwych = 0;
    // The modal result the last close asked for: 1 OK, 0 Cancel, -1 none.
    int Wynik = -1;

    static const QStringList& Ceremonie();

    // ---- set-up --------------------------------------------------------------
    void SetView(UnionEditorView* view) { m_view = view; }
    UnionEditorHooks Hooks;
    // The person editor and the picker (the program's unless replaced).
    OknaOsob Osoby;
    std::function<bool(int& kolor, const QStringList& uzyte)> WybierzKolor;
    std::function<bool(KVData& data)> EdytujDate;
    std::function<bool(const QStringList& nazwy, QString& wybor)> WybierzRodziny;
    // The system's "open" of a file.
    std::function<void(const QString& plik)> OtworzZewnetrznie;
    // The main window's union list refreshed with the union selected, after
    // moving to another union; its window hands it over (nothing while unset).
    std::function<void(int idZwiazku)> OdswiezListeZwiazkow;

    // ---- opening and showing --------------------------------------------------
    void ShowZwiazek(int id, bool pojedyncza);
    void FillDane();
    void UstawLiczniki();
    void UstawNazwyZakladek();
    void FillMiejsca();
    void PokazInformacje();
    void FillDzieci(int wybierz);
    // The spouse check's message shown when the window becomes active.
    void FormActivate();
    // The picture box's file (empty: the placeholder).
    QString SciezkaZdjecia() const;

    // ---- editing, saving, closing, moving ------------------------------------
    // The change rule (EditMARRYMiejsceChange and the plain fields).
    void ZmianaPola();
    // The kind, end kind, ceremony names and the engagement box.
    void ZmianaRodzaju();
    // A date field's text changed: true when acceptable (the field's colour).
    bool ZmianaDaty(UnionDate ktora, const QString& tekst);
    // A place field's text typed with the caret at `kursor`: true when the
    // first letter was made upper case (the caret then stands after it and
    // the rest is selected).
    bool ZmianaMiejsca(UnionDate ktora, QString& tekst, int kursor);
    void ZmianaOpisu();
    void ZmianaNazw();
    void DataZDialogu(UnionDate ktora);
    void MiejsceExit(const QString& tekst);
    void MiejsceDblClick(UnionDate ktora);
    void PanelOznaczenieClick();
    void BitBtnWybierzClick();
    // Success is the modified marker cleared afterwards.
    void ZapiszDane();
    // The window wants to close: true when it may.
    bool FormClose();
    // After the window really closed (and before moving on).
    void PoZamknieciu();
    // The previous or next union, after the question about unsaved changes.
    void SpeedButtonPrevClick() { Przejdz(true); }
    void SpeedButtonNextClick() { Przejdz(false); }
    // Moving to the union, the question already answered.
    void PrzejdzDo(int id);
    QString& TekstDaty(UnionDate ktora);
    QString& TekstMiejsca(UnionDate ktora);

    // ---- children (rows of Dzieci) --------------------------------------------
    struct PrzyciskiDzieci
    {
        bool edytuj = false, adopcja = false, watpliwe = false, usun = false, gora = false, dol = false;
        bool sortuj = false;
    };
    PrzyciskiDzieci StanDzieci(int wiersz) const;
    void NoweDzieckoClick(int rodzaj);
    void DolaczDzieckoZlisty();
    void EdytujDziecko(int wiersz);
    void UsunDziecko(int wiersz);
    void Przesun(int wiersz, bool wGore);
    void SortujDzieci();
    void UstawJakoAdopcja(int wiersz);
    void BitBtnWatpliweClick(int wiersz);

    // ---- witnesses, suggestions and linked windows ------------------------------
    // Witness 1 or 2 from the picker; "Usuń" of the witness menu.
    void WybierzSwiadka(int ktory);
    void UsunSwiadka(int ktory);
    // The names borne in the union (tag 1 husband's field, 0 wife's), the
    // extra-datum names.
    QStringList NazwiskaWZwiazku(bool maz) const;
    QStringList NazwyAtrybutow() const;
    void EdytujDlugiTekst(bool opis);
    void DaneMalzonka(bool maz);
    void BitBtn1zdClick();
    void PaintBoxZdjecieClick();
    void BitBtn2zdaClick();
    void BitBtnZrodlaClick();
    void SpeedButtonKomentClick();
    void BitBtnZadaniaClick();
    void BitBtnMonografiaClick();
    // 1 "Arkusz genealogiczny", 2 "Raport dane szczegółowe".
    void SpeedButtonWydrukClick(int co);

    // The couple's title ("husband wife") for the linked windows.
    QString TytulPary(const QString& separator) const;

private:
    KVBaza& Baza() const;
    void Przejdz(bool wstecz);
    void Odswiez();
    void OdswiezPola();
    void OdswiezPodpowiedziWidoku();
    void Zamknij(bool ok);
    void PolaZeZwiazku();
    void WidokDzieci(int idOsoby);
    void PoZmianieDzieci(int idOsoby);
    bool WierszIstnieje(int wiersz) const;
    // In the viewer edition: the stored values back in the fields; true then.
    bool PrzywrocWPrzegladarce();
    // Clears a set adoption or doubt mark (telling so) or sets a clear one
    // when the user agrees.
    void ZmienZnacznikDziecka(int wiersz, int TDziecko::*znacznik, int usuniety, int pytanie);
    UnionEditorView* m_view = nullptr;
};

// The one union editor of the run (its window sets it when made).
UnionEditor* ProgramUnionEditor();
void SetProgramUnionEditor(UnionEditor* editor);
