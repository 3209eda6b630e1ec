#pragma once

#include "editors/UnionEditor.h"
#include "editors/ui/DialogParts.h"
#include "editors/ui/RecordEditorWindow.h"

class ChildrenModel;
class DropDownCombo;
class EditorPictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;
class QWidget;

// What the union editor reaches outside itself: the main window's union list
// refreshed with the union selected after moving to another union (nothing
// when unset).
struct UnionEditorWindowServices
{
    std::function<void(int idZwiazku)> odswiezListeZwiazkow;
};

// "Związek": the modal editor of one union, made once at start. The window
// moves values between its controls and the logic (UnionEditor), which holds
// the state and every rule.
class TFormEdycjaZwiazku : public RecordEditorDialog, public UnionEditorView
{
    Q_OBJECT

public:
    explicit TFormEdycjaZwiazku(QWidget* parent = nullptr, UnionEditorWindowServices uslugi = {});
    ~TFormEdycjaZwiazku() override;

    // The one union editor of the run (null before it is made).
    static TFormEdycjaZwiazku* instance();

    // Loads a union; the caller then shows the window modally.
    void ShowZwiazek(int id, bool pojedyncza);
    UnionEditor& Editor() { return m_editor; }
    // The selected row of the children list, -1 none.
    int WybraneDziecko() const;

    // ---- controls, by the names of the design ------------------------------
    QLabel* PanelDane1 = nullptr;
    QLabel* PanelDane2 = nullptr;
    QPushButton* BitBtnDaneMeza = nullptr;
    QPushButton* BitBtnDaneZony = nullptr;
    // SpeedButtonPrev and SpeedButtonNext: the shared arrows of RecordEditorDialog.
    QComboBox* ComboBoxRodzajZwiazku = nullptr;
    QFrame* PanelDaty = nullptr;
    QComboBox* ComboBoxMARRYName = nullptr;
    QLineEdit* EditMARRYData = nullptr;
    QComboBox* EditMARRYMiejsce = nullptr;
    QComboBox* ComboBoxKoscielnyName = nullptr;
    QLineEdit* EditKOSCIELNYData = nullptr;
    QComboBox* EditKOSCIELNYMiejsce = nullptr;
    QCheckBox* CheckBoxENGA = nullptr;
    QLineEdit* EditENGAData = nullptr;
    QComboBox* EditENGAMiejsce = nullptr;
    QComboBox* ComboBoxKON = nullptr;
    QLineEdit* EditKONData = nullptr;
    QComboBox* EditKONMiejsce = nullptr;
    QFrame* BevelDaty = nullptr;
    QToolButton* SpeedButtonMData = nullptr;
    QToolButton* SpeedButtonCData = nullptr;
    QToolButton* SpeedButtonEData = nullptr;
    QToolButton* SpeedButtonKData = nullptr;
    QTabWidget* Zakladki = nullptr;
    QWidget* TabSheetDzieci = nullptr;
    QWidget* TabSheetNotatkiOpis = nullptr;
    QWidget* TabSheetInfoDodatkowe = nullptr;
    QTableView* ListViewDzieci = nullptr;
    QPushButton* BitBtnSyn = nullptr;
    QPushButton* BitBtnCorka = nullptr;
    QPushButton* BitBtnZListy = nullptr;
    QPushButton* BitBtnEdytuj = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QPushButton* BitBtnAdopcja = nullptr;
    QPushButton* BitBtnWatpliwe = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QToolButton* SpeedButtonSort = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QPlainTextEdit* MemoNotatki = nullptr;
    QLineEdit* EditSwiadekMaz = nullptr;
    QLineEdit* EditSwiadekZona = nullptr;
    QPushButton* BitBtnSwiadekMeza = nullptr;
    QPushButton* BitBtnSwiadekZony = nullptr;
    QMenu* PopupMenuAkcjaDzieci = nullptr;
    DropDownCombo* EditMName = nullptr;
    DropDownCombo* EditZName = nullptr;
    DropDownCombo* EditAtrName1 = nullptr;
    DropDownCombo* EditAtrName2 = nullptr;
    QLineEdit* EditAtrValue1 = nullptr;
    QLineEdit* EditAtrValue2 = nullptr;
    EditorPictureBox* PaintBoxZdjecie = nullptr;
    QLineEdit* EditUserID = nullptr;
    QLineEdit* EditGrupa = nullptr;
    QPushButton* BitBtnWybierz = nullptr;
    QCheckBox* CheckBoxDanePelne = nullptr;
    QCheckBox* CheckBoxDaneZastrzezone = nullptr;
    QCheckBox* CheckBoxBezdzietna = nullptr;
    QLabel* PanelOznaczenie = nullptr;
    QPushButton* BitBtn1zd = nullptr;
    QPushButton* BitBtn2zda = nullptr;
    QPushButton* BitBtnZrodla = nullptr;
    QPushButton* BitBtnMonografia = nullptr;
    QPushButton* BitBtnKomentarze = nullptr;
    QPushButton* BitBtnZadania = nullptr;
    QToolButton* SpeedButtonWydruk = nullptr;
    QMenu* PopupMenuWydruk = nullptr;
    QLabel* PanelInfo = nullptr;
    QLabel* LabelID = nullptr;
    QLabel* LabelDataModyfikacji = nullptr;
    QPushButton* BitBtn6 = nullptr; // "Zapisz"
    QPushButton* BitBtn7 = nullptr; // "Zamknij"

    // The design height of the dates panel.
    int WysokoscPaneluDat = 0;

    // ---- UnionEditorView ---------------------------------------------------
    void PokazPola() override;
    void OdswiezStan() override;
    void OdswiezPodpowiedzi() override;
    void OdswiezDzieci(int idOsoby) override;
    void Fokus(UnionFocus co, UnionDate ktora) override;
    void Zamknij(bool ok) override;
    void PrzerysujZdjecie() override;

    void done(int result) override;
    void FormActivate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // ---- RecordEditorDialog
    RecordEditorSkeleton& Szkielet() override { return m_editor.Szkielet; }
    void ZapiszBezZamykania() override { m_editor.ZapiszDane(); }
    void ZaladujSasiada(int id, int indeks) override;

private:
    void Buduj();
    QHBoxLayout* BudujPare();
    void BudujRodzajIDaty(QVBoxLayout* lewa);
    QWidget* BudujZakladkeDzieci();
    QWidget* BudujZakladkeOpisu();
    QWidget* BudujZakladkeInfo();
    void BudujPrawaKolumne(QVBoxLayout* prawa);
    void BudujDol(QVBoxLayout* glowny);
    void Polacz();
    void PolaczPola();
    void PolaczDzieci();
    void PolaczSwiadkow();
    void PolaczOkna();
    void UstawTrybPrzegladarki();
    void UstawPrzyciskiDzieci();
    void UstawWysokoscDat();
    QLineEdit* DataEdit(const char* name);
    QComboBox* Combo(const char* name, bool editable = true);
    QLineEdit*& PoleDaty(UnionDate ktora);
    QComboBox*& PoleMiejsca(UnionDate ktora);
    UnionEditor m_editor;
    ChildrenModel* m_dzieci = nullptr;
    int m_swiadek = 1;
};

// The union editor of the run (null before it is made).
extern TFormEdycjaZwiazku* FormEdycjaZwiazku;
