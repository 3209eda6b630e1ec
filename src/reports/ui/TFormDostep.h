#pragma once

#include <functional>

#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;

// "Sposób i zakres wyświetlania danych": how persons, unions, identifiers and
// group photos are described everywhere in the program. The dialog copies
// its controls into the program settings held in memory and reloads the
// report canvas's display profile (ReportCanvas) after saving.
class TFormDostep : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormDostep(QWidget* parent = nullptr);
    ~TFormDostep() override;

    // The one dialog of the run (null before it is made).
    static TFormDostep* instance();
    // Shows the dialog modally over parent: the main window's menu command.
    static void Pokaz(QWidget* parent);

    void PrzygotujDialog(int flag = 0) { Q_UNUSED(flag); }

    // Opens a description document (a rich-text file): in the rich-text
    // editor through openEditor when it takes the kind, else read-only in
    // the preview, where a document with no pages is not shown. Returns an
    // empty text.
    static QString OtworzOpis(int kind, const QString& folder, const QString& title, const QString& fileName,
                              int ownerKind);
    // The rich-text editor's opening, set at program start (the editor lies
    // above the report engine); false when it does not edit the kind or the
    // edition only shows documents. Unset: every kind is shown read-only.
    // Program-wide, for a description document is opened from wherever its
    // record is (the person and union editors, the main window's commands,
    // the chronicle window) through OtworzOpis, which no window is handed.
    static inline std::function<bool(int kind, const QString& folder, const QString& title, const QString& fileName,
                                     int ownerKind)>
        openEditor;
    // The family history saved at the canvas's PlikRaportu, under TytulRaportu.
    static void PokazHistorieRodziny();
    void FormActivate() override;
    void ZapiszZmiany();
    void BitBtn2Click();
    void Button3Click();
    void CheckBoxFormularzRodzinnyShowSingleAsChildClick();
    void PanelPokazFormularzDlaRodzicowClick();

    QCheckBox* CBDuzeListery = nullptr;
    QCheckBox* CheckBoxDodajKoncowke = nullptr;
    QCheckBox* CheckBoxPokazDateChrztu = nullptr;
    QCheckBox* CheckBoxukryjZwiazekInfo = nullptr;
    QComboBox* AdvComboBoxOpisZwiazku = nullptr;
    QComboBox* AdvComboBoxZdjecieGrupoweListaOsob = nullptr;
    QCheckBox* CheckBoxPokazIDNaFormularzuRodzinnym = nullptr;
    QCheckBox* CheckBoxPokazIDOsoby = nullptr;
    QCheckBox* CheckBoxAddIDToList = nullptr;
    QCheckBox* CheckBoxShowUserIDZamiastSystemID = nullptr;
    QCheckBox* CheckBoxIDJakoLiczba = nullptr;
    QCheckBox* CheckBoxNumeracjaPrzodkowArabska = nullptr;
    QCheckBox* CheckBoxPokazZnakKrzyzaZaOsobaZmarla = nullptr;
    QCheckBox* CheckBoxDolaczOznaczenieDzieciRodzenstwa = nullptr;
    QComboBox* AdvComboBoxDaneWspKtoryZwiazek = nullptr;
    QCheckBox* CheckBoxFormularzRodzinnyShowSingleAsChild = nullptr;
    QPushButton* PanelPokazFormularzDlaRodzicow = nullptr;
    QCheckBox* CheckBoxZdjecieGrupoweZnacznikKrawedz = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* BitBtnZapisz = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    void showSwatch(int colorRef);
    int m_swatchColour = 0x8000;
};
