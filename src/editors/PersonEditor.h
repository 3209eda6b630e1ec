#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "editors/PersonEditorHooks.h"
#include "editors/RecordEditorSkeleton.h"
#include "foundation/KVData.h"
#include "model/TDaneOsoby.h"

class KVBaza;
class PersonFieldValues;

// The values the person editor's controls hold, as texts and flags. The
// window moves them to and from its controls; everything else works on them.
struct PersonFields
{
    QString Nazwisko, Rodowe, Imie, DrugieImie, Tytul, Przyrostek;
    int Plec = 2; // the chosen radio: 0 "Kobieta", 1 "Mężczyzna", 2 "Nieokreślona"
    QString DataUr, MiejsceUr, Narodowosc, Wyznanie;
    bool Zmarly = false;
    QString DataZgonu, MiejsceZgonu, PrzyczynaZgonu;
    QString DataPog, MiejscePog;
    QString DataPoch, MiejscePochowku;
    int TypPochowku = 0;        // item index 0 to 7
    QString FormaPochowkuTekst; // the viewer edition's burial-form label
    QString OpisZgonu;
    QString DataImienin = QStringLiteral("  -  "); // the masked field's text as shown
    QString Telefon, Email, Miejscowosc, Zainteresowania, ZawodWykonywany;
    QString Grupa, Notatki, UserID;
    bool DaneKompletne = false, DaneZastrzezone = false, Rocznice = false;
    bool Bezdzietna = false, BrakWspolmalzonkow = false;
    int Kolor = 0;
};

// Date fields of the editor, in the order of PokazaneDaty.
enum class DatePole { Urodzenie = 0, Zgon = 1, Pogrzeb = 2, Pochowek = 3, Chrzest = 4 };
// Place fields (the five suggestion lists of places).
enum class MiejscePole { Urodzenie, Zgon, Pogrzeb, Pochowek, Zamieszkanie };
// Controls the editor moves the focus to.
enum class PersonFocus {
    Imie,
    DataUr,
    DataZgonu,
    DataPog,
    DataPoch,
    MiejsceUr,
    MiejsceZgonu,
    MiejscePog,
    MiejscePochowku,
    Zamknij,
    NastepnaPoRodowym
};

// The window side of the editor; the logic tells it what changed.
class PersonEditorView
{
public:
    virtual ~PersonEditorView() = default;
    // The fields were filled anew: move every value into its control.
    virtual void PokazPola() = 0;
    // Header, labels, captions and states of the buttons (nothing of the field values).
    virtual void OdswiezStan() = 0;
    // The suggestion lists were rebuilt.
    virtual void OdswiezPodpowiedzi() = 0;
    virtual void Fokus(PersonFocus pole) = 0;
    // Ends the modal show: OK or Cancel.
    virtual void Zamknij(bool ok) = 0;
    virtual void PrzerysujZdjecie() = 0;
};

// Caption and state of a button of a linked window.
struct PersonButton
{
    QString caption;
    bool enabled = true;
    bool visible = true;
};

// The person editor's state and operations, driven by the window
// TFormDOsobowe and by tests without it. Main fields work on the working
// copy KopiaOsoby and reach the record only in ZapiszDane; events,
// citations, multimedia, the picture and the grave card change the record at
// once; comments reach it with the next save.
class PersonEditor
{
public:
    PersonEditor();
    ~PersonEditor();

    // ---- state (the names the editor's design gives) ---------------------
    TDaneOsoby* EdytowanaOsoba = nullptr;
    TDaneOsoby KopiaOsoby;
    int Tryb = 10;
    bool Pojedyncza = true;
    bool Powiazania = false;
    // The modified marker, the neighbours in the person list, the viewer
    // edition and the close and move question: what every record editor has.
    RecordEditorSkeleton Szkielet;
    bool Ladowanie = false;
    bool BrakNazwy = false;
    std::array<KVData, 5> PokazaneDaty; // birth, death, funeral, burial, baptism
    QString MiejscowoscPoczatkowa;
    int Polecenie = -1; // -1 none, 0 family form, 1 tree
    PersonFields Pola;

    // What the window shows besides the fields.
    QString Naglowek; // PanelNazwaDrzewa
    QString LabelID;  // data quality and id
    QString LabelDataModyfikacji;
    QString Wiek; // LabelWiek
    enum class KolorWieku { Zielony, Tekst, Czerwony } WiekKolor = KolorWieku::Zielony;
    QString DaneChrztu; // MemoDaneChrztu
    bool ZapiszEnabled = false;
    bool PoprzedniaEnabled = false, NastepnaEnabled = false;
    bool FormularzEnabled = false, DrzewoEnabled = false;
    bool KalkulatorEnabled = false;
    bool WklejEnabled = false;
    // Captions that follow the sex.
    QString EtykietaUrodzenia, EtykietaZmarly, EtykietaBrakWsp;
    PersonButton Multimedia, Dokumentacja, Zdarzenia, Zrodla, Monografia, KartaGrobu, Komentarze, Zadania, Adresy,
        Pozostale, Ceremonia, Wydruk, Kalkulator;

    // Suggestion lists.
    QStringList Miejsca, Zawody, Narodowosci, Wyznania, Tytuly, Nazwiska, Imiona, Przyczyny;
    static const QStringList& StalePrzyczyny();
    static const QStringList& StaleTytuly();

    // ---- set-up -----------------------------------------------------------
    void SetView(PersonEditorView* view) { m_view = view; }
    PersonEditorHooks Hooks;
    // The main window above; installed by the shell (null: no main window).
    static void SetHost(PersonEditorHost* host);
    static PersonEditorHost* Host();
    // The clipboard's plain text (the system clipboard unless replaced).
    std::function<QString()> CzytajSchowek;
    std::function<void(const QString&)> ZapiszSchowek;
    // The colour dialog with the used colours as custom ones; false when cancelled.
    std::function<bool(int& kolor, const QStringList& uzyte)> WybierzKolor;
    // The date-entry dialog; false when not accepted.
    std::function<bool(KVData& data)> EdytujDate;
    // The family-selection dialog: the names, the current ";" text; false when not OK.
    std::function<bool(const QStringList& nazwy, QString& wybor)> WybierzRodziny;
    // The system's "open" of a file or a mailto address.
    std::function<void(const QString& adres)> OtworzZewnetrznie;

    // ---- opening (PokazOsobe and what it runs) ----------------------------
    void PokazOsobe(TDaneOsoby& osoba, int tryb, bool pojedyncza, bool powiazania);
    void PokazDane();
    void ZmianaNazwiska();
    void UstawPrzyciski();
    void FillMiejsca();
    void FillPodpowiedzi();
    void PokazWiek();
    void PokazDaneChrztu();
    // The header text of the fields and the edited record.
    QString TekstNaglowka() const;
    // The person's title for the linked windows.
    QString TytulOsoby();

    // ---- saving -------------------------------------------------------------
    // Success is the modified marker cleared afterwards.
    void ZapiszDane();
    static bool DataWczesniejsza(const KVData& pierwsza, const KVData& druga);

    // ---- change tracking, closing, moving, follow-up -----------------------
    // The change rule of every change handler.
    void ZmianaPola();
    // The window wants to close: true when it may (the question answered).
    bool FormClose();
    // After the window really closed.
    void PoZamknieciu();
    // The previous or next person, after the question about unsaved changes.
    void SpeedButtonPrevClick() { Przejdz(true); }
    void SpeedButtonNextClick() { Przejdz(false); }
    // Moving to the person, the question already answered.
    void PrzejdzDo(int id);
    void PokazFormularzRodzinny();
    // With a sender: the tree-kind menu at the position; without: closes
    // for the tree request when a kind was chosen.
    void PokazDrzewoOsoby(bool zNadawca, const QPoint& pozycja = {});
    // The modal result the last close asked for: 1 OK, 0 Cancel, -1 none.
    int Wynik = -1;

    // ---- clipboard ---------------------------------------------------------
    void BitBtnKopiujDaneClick();
    void BitBtnWklejDaneClick();
    bool SchowekZawieraOsobe() const;

    // ---- field behaviour ---------------------------------------------------
    // First-letter capitals of a combo box text typed with the caret at `kursor`:
    // true when the text was changed (the caret then stands after the first
    // character and the rest is selected).
    bool PierwszaLitera(QString& tekst, int kursor) const;
    void LEImieExit();
    // True when the maiden-name field took the surname (the focus moves on).
    bool LENazwiskoRodoweEnter();
    void ComboBoxPleclChange(int plec);
    void CBZmarlyClick(bool zmarly);
    void F10();
    // A date field's text changed: true when acceptable (the field's colour).
    bool ZmianaDaty(DatePole pole, const QString& tekst);
    void DataZDialogu(DatePole pole);
    void ComboBoxMiejsceUrExit(const QString& tekst);
    void ComboBoxMiejsceUrDblClick(MiejscePole pole);
    void PanelOznaczenieClick();
    void BitBtnWybierzClick();
    void EdytujOpis(bool zgon);
    void LEemail1DblClick();

    // ---- linked windows and the picture ------------------------------------
    void BitBtn3adrClick();
    void BitBtn5inneClick();
    void ZadaniaAdd();
    void BitBtn2zdaClick();
    void BitBtn1zdClick();
    void BitBtnZrodlaClick();
    void SpeedButtonKomentOldClick();
    void DodajZadanie();
    void MonografiaClick();
    void KartaGrobuPokaz();
    void EdycjaCeremonialChrzest();
    // 0 the calculator, 1 "Arkusz genealogiczny", 2 "Raport dane szczegółowe".
    void SpeedButtonWydrukClick(int co);
    void PokazWstawZdjecieDomyslne();
    // The picture box's file and placeholder kind.
    QString SciezkaZdjecia() const;
    int RodzajZastepczy() const;

    // Where this database's monographs lie.
    static QString FolderMonografii();

private:
    // The parts of ZapiszDane.
    void ZapytajOPlec();
    bool PolaDoKopii();
    bool ZgonDoKopii();
    bool KolejnoscDatZgonu();
    void PrzepiszDoOsoby(TDaneOsoby& o);
    KVBaza& Baza() const;
    void Przejdz(bool wstecz);
    bool ZapiszJesliZmiana();
    void UstawDateTekst(DatePole pole);
    QString& TekstDaty(DatePole pole);
    QString& TekstMiejsca(MiejscePole pole);
    void Odswiez();
    void OdswiezPola();
    void OdswiezPodpowiedziWidoku();
    void Fokus(PersonFocus pole);
    void Zamknij(bool ok);
    void PolaZKopii();
    void NowaData(TDaneOsoby& o);
    // The persons' values the suggestion lists come from; gathered anew with
    // `zbierz` or when the database changed since.
    const PersonFieldValues& WartosciPol(bool zbierz);
    PersonEditorView* m_view = nullptr;
    QString m_captionAdresy, m_captionPozostale;
    std::unique_ptr<PersonFieldValues> m_wartosci;
    const KVBaza* m_wartosciBaza = nullptr;
    quint64 m_wartosciStamp = 0;
};

// The one person editor of the run (its window sets it when made).
PersonEditor* ProgramPersonEditor();
void SetProgramPersonEditor(PersonEditor* editor);
