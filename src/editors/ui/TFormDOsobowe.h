/*
 * Declares the modal person window as a thin view: controls are public pointers, and a
 * PersonEditor held by value does the work. Control passes both ways. The window calls into
 * m_editor, and the editor answers through the PersonEditorView overrides, which refresh fields,
 * move the focus or close the dialog. RecordEditorDialog reaches the same editor through
 * Szkielet() and ZapiszBezZamykania(), so moving between records and saving act on one shared
 * state.
 */
#pragma once

#include "editors/PersonEditor.h"
#include "editors/ui/DialogParts.h"
#include "editors/ui/RecordEditorWindow.h"

// The header holds only pointers to these widgets, so their names are enough here. A source file
// that calls methods on a control must include that widget's own header.
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class EditorPictureBox;

// "Osoba": the modal editor of one person, made once at start. The window
// only moves values between its controls and the logic (PersonEditor), which
// holds the state and every rule; tests drive the logic without it.
class TFormDOsobowe : public RecordEditorDialog, public PersonEditorView
{
    Q_OBJECT

public:
    explicit TFormDOsobowe(QWidget* parent = nullptr);
    ~TFormDOsobowe() override;

    // The one editor of the run (null before it is made).
    static TFormDOsobowe* instance();

    // Loads a person; the caller then shows the window modally.
    void PokazOsobe(TDaneOsoby& osoba, int tryb, bool pojedyncza, bool powiazania);
    // Hands out the window's own editor, not a copy, so changes made through it act on the open
    // record. The reference is good only while the window lives.
    PersonEditor& Editor() { return m_editor; }
    // Read from the editor at each call; the window keeps no second copy that could go stale.
    int Polecenie() const { return m_editor.Polecenie; }

    // ---- controls, by the names of the design ------------------------------
    QLabel* PanelNazwaDrzewa = nullptr;
    QLabel* LabelID = nullptr;
    QLabel* LabelDataModyfikacji = nullptr;
    QLabel* LabelWiek = nullptr;
    QComboBox* LENazwisko = nullptr;
    QComboBox* LENazwiskoRodowe = nullptr;
    QComboBox* LEImie = nullptr;
    QComboBox* LEDrugieImie = nullptr;
    QComboBox* ComboBoxTytul = nullptr;
    QComboBox* ComboBoxPrzyrostek = nullptr;
    QRadioButton* RadioButtonPK = nullptr;
    QRadioButton* RadioButtonPM = nullptr;
    QRadioButton* RadioButtonPN = nullptr;
    QLabel* Label26 = nullptr;
    QLineEdit* EditDataUr = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QComboBox* ComboBoxMiejsceUr = nullptr;
    QComboBox* ComboBoxNarodowosc = nullptr;
    QComboBox* ComboBoxWyznanie = nullptr;
    QPlainTextEdit* MemoDaneChrztu = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QCheckBox* CBZmarly = nullptr;
    QFrame* PanelDaneZgon = nullptr;
    QLineEdit* EditDataZgonu = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QComboBox* ComboBoxMiejsceZgonu = nullptr;
    QComboBox* ComboBoxPrzyczynaZgonu = nullptr;
    QLineEdit* EditDataPog = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QComboBox* ComboBoxMiejscePog = nullptr;
    QLineEdit* EditDataPoch = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QComboBox* ComboBoxMiejscePochowku = nullptr;
    QComboBox* ComboBoxTypPochowku = nullptr;
    QLineEdit* EditFormaPochowku = nullptr;
    QPlainTextEdit* MemoOpisZgonu = nullptr;
    QPushButton* BitBtnOpisZgonu = nullptr;
    QFrame* PanelDaneDlaZyjacej = nullptr;
    QLineEdit* MEDataImienin = nullptr;
    QLineEdit* LETel1 = nullptr;
    QLineEdit* LEemail1 = nullptr;
    QComboBox* LEAdresMiasto = nullptr;
    QComboBox* CBZainteresowania = nullptr;
    QComboBox* CBZawodWykonywany = nullptr;
    QLineEdit* EditGrupa = nullptr;
    QPushButton* BitBtnWybierz = nullptr;
    QPlainTextEdit* MemoNotatki = nullptr;
    QPushButton* BitBtnOpis = nullptr;
    QLineEdit* EditUserID = nullptr;
    QCheckBox* CheckBoxDaneKompletne = nullptr;
    QCheckBox* CheckBoxDaneZastrzezone = nullptr;
    QCheckBox* CheckBoxPrzypominajORocznicach = nullptr;
    QCheckBox* CheckBoxBezdzietna = nullptr;
    QCheckBox* CheckBoxBrakWspolmalzonkow = nullptr;
    QLabel* PanelOznaczenie = nullptr;
    EditorPictureBox* PaintBoxZdjecie = nullptr;
    QPushButton* BitBtn3adr = nullptr;
    QPushButton* BitBtn5inne = nullptr;
    QPushButton* BitBtn4dok = nullptr;
    QPushButton* BitBtn2zda = nullptr;
    QPushButton* BitBtn1zd = nullptr;
    QPushButton* BitBtnZrodla = nullptr;
    QPushButton* BitBtnKomentarze = nullptr;
    QPushButton* BitBtnZadania = nullptr;
    QPushButton* BitBtnMonografia = nullptr;
    QPushButton* BitBtnKartaGrobu = nullptr;
    QToolButton* SpeedButtonWydruk = nullptr;
    QMenu* PopupMenuWydruk = nullptr;
    QToolButton* SpeedButtonKalkulator = nullptr;
    // SpeedButtonPrev and SpeedButtonNext: the shared arrows of RecordEditorDialog.
    QToolButton* SpeedButtonFormularz = nullptr;
    QToolButton* SpeedButtonTree = nullptr;
    QPushButton* BitBtnKopiujDane = nullptr;
    QPushButton* BitBtnWklejDane = nullptr;
    QPushButton* BitBtn6 = nullptr; // "Zapisz"
    QPushButton* BitBtn7 = nullptr; // "Zamknij"

    // ---- PersonEditorView --------------------------------------------------
    void PokazPola() override;
    void OdswiezStan() override;
    void OdswiezPodpowiedzi() override;
    void Fokus(PersonFocus pole) override;
    void Zamknij(bool ok) override;
    void PrzerysujZdjecie() override;

    // QDialog's accept() and reject() both end in done(), so work placed here covers either way of
    // closing.
    void done(int result) override;
    void FormActivate() override;

protected:
    // Sees events only of objects on which this window was installed as a filter. Returning true
    // swallows the event, so whatever is not handled has to go on to the base class.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // ---- RecordEditorDialog
    RecordEditorSkeleton& Szkielet() override { return m_editor.Szkielet; }
    // Passes the save straight to the editor and leaves the window open. The hook is void, so the
    // outcome has to be read from the editor's state.
    void ZapiszBezZamykania() override { m_editor.ZapiszDane(); }
    void ZaladujSasiada(int id, int indeks) override;

private:
    void Buduj();
    QLabel* Etykieta(const QString& tekst);
    QHBoxLayout* BudujNaglowek();
    int BudujNazwiskaIUrodzenie(QGridLayout* lewa, int r);
    int BudujZgon(QGridLayout* lewa, int r);
    void BudujZyciorys(QGridLayout* lewa, int r);
    void BudujPrawaKolumne(QVBoxLayout* prawa);
    QHBoxLayout* BudujDol();
    void Polacz();
    void UstawTrybPrzegladarki();
    QComboBox* Combo(const char* name, bool editable = true);
    QLineEdit* DataEdit(const char* name);
    void UstawKolorDaty(QLineEdit* pole, bool poprawna);
    // One handler serves many combos: pole is a pointer to member that picks the PersonFields
    // string belonging to the combo. Any QString member fits the type, so the compiler will not
    // notice a combo paired with the wrong field.
    void PoZmianieCombo(QComboBox* combo, QString PersonFields::*pole);
    void PokazMenuWydruk();
    // Held by value, so it needs the full PersonEditor type and lives as long as the window. It is
    // destroyed before the base class deletes the child controls, so nothing that runs during that
    // deletion may use it.
    PersonEditor m_editor;
};

// The person editor of the run (null before it is made).
extern TFormDOsobowe* FormDOsobowe;
