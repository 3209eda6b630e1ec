#pragma once

#include <QStringList>

#include <functional>

#include "foundation/ui/ProgramWindow.h"

class KVBaza;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "GEDCOM Eksport": writes all persons and unions, or those of one saved tree
// view, as a GEDCOM 5.5 file. One instance lives for the whole run and is
// shown without blocking; closing only hides it, and the options stay as the
// user left them until the program ends.
//
// The export of a view fills the database's export scope from the view's
// chart; the scope is switched off again when the run ends, so no later
// feature works on a stale view by accident.
class TFormGedcomEksport : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormGedcomEksport(QWidget* parent = nullptr);
    ~TFormGedcomEksport() override;

    QLineEdit* AdvFileNameEditProgram = nullptr;
    QPushButton* AdvFileNameEditProgramButton = nullptr; // opens the save dialog
    QComboBox* AdvComboBoxNazwaDrzewa = nullptr;
    QGroupBox* RadioGroupFormatPliku = nullptr;
    QRadioButton* RadioUtf8 = nullptr;
    QCheckBox* CheckBoxMultimedia = nullptr;
    QComboBox* ComboBoxMultimdia = nullptr;
    QComboBox* ComboBoxKopiowaniePlikow = nullptr;
    QCheckBox* CheckBoxAddAvatary = nullptr;
    QCheckBox* CheckBoxWzglednaSciezka = nullptr;
    QCheckBox* CheckBoxNazwiskoRodowe = nullptr;
    QCheckBox* CheckBoxAdresJakoRESI = nullptr;
    QCheckBox* CheckBoxAdresJakoADDR = nullptr;
    QGroupBox* GroupBoxNaglowek = nullptr;
    QTableWidget* ValueListEditor1 = nullptr;
    QCheckBox* CheckBoxAnomizacjaDanych = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // The tree view to preselect; -1 for none (all data). Set by the caller
    // before the window is shown.
    int IdWidoku = -1;

    // The database the window exports; null: the database in use (gBaza).
    KVBaza* Baza = nullptr;
    // The program's work folder (the proposed file goes into its "Gedcom"
    // folder); set by the main window.
    std::function<QString()> WorkFolder;
    // The program's version for the header.
    QString WersjaProgramu = QStringLiteral("1.0");

    void FormActivate() override;
    void PrzygotujOkno();
    void CheckBoxMultimediaClick();
    // The run; true when the file was written.
    bool BitBtn1Click();
    void BitBtn2Click();

    // The submitter values, rows 1 to 10 (empty where the user wrote nothing).
    QStringList Nadawca() const;
    // The view id the chosen tree-list entry carries; -1 for all data.
    int WybranyWidok() const;

private:
    KVBaza& baza() const;
    void wybierzPlik();

    // Set while the window's own file dialog runs: coming back from it is
    // no return from another window and must not reset the tree choice.
    bool m_pominAktywacje = false;
};

// The window made once for the whole run (null before the main window makes it).
extern TFormGedcomEksport* FormGedcomEksport;
