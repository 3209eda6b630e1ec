#pragma once

#include <functional>

#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// What the sheets window reaches outside itself, handed in when it is made.
struct SheetsWindowServices
{
    // Asks for a folder (the current one in, the chosen one out, "" cancels);
    // the desktop's folder dialog unless set.
    std::function<QString(QWidget* parent, const QString& current)> chooseFolder;
};

// "Arkusze genealogiczne": fills the sheet templates for the chosen scope
// and writes one RTF file per record into the sheets folder. Made once for
// the run; callers set the scope with UstawZakres and show it modally.
class TFormArkuszeGenerator : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormArkuszeGenerator(QWidget* parent = nullptr, SheetsWindowServices uslugi = {});
    ~TFormArkuszeGenerator() override;
    static TFormArkuszeGenerator* instance();

    void UstawZakres(int osobaId, int zwiazekId, bool isPerson, bool onlySelected);
    void FormShow() override;
    void RadioButtonAllClick();
    void Button1Click();
    void Button2Click();
    void BitBtn2Click();

    int IdOsoby = -1;
    int IdZwiazku = -1;

    QLineEdit* WWWKat = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QRadioButton* RadioButtonAllWO = nullptr;
    QRadioButton* RadioButtonAll = nullptr;
    QRadioButton* RadioButtonAllO = nullptr;
    QRadioButton* RadioButtonAllZ = nullptr;
    QRadioButton* RadioButtonAllWZ = nullptr;
    QCheckBox* CheckBoxDodajArkuszeOsoby = nullptr;
    QCheckBox* CheckBoxKartyGrobow = nullptr;
    QCheckBox* CheckBoxPokazArkusz = nullptr;
    QCheckBox* CheckBoxPokazDzieciJakoOpis = nullptr;
    QProgressBar* AdvProgress1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    SheetsWindowServices m_uslugi;
};

// The sheets of one person or one union (the editors' and family form's
// entries): the scope set to that record, the window shown.
void PokazArkuszeOsoby(int idOsoby, QWidget* parent = nullptr);
void PokazArkuszeZwiazku(int idZwiazku, QWidget* parent = nullptr);
// The main window's buttons: its selected person and union, which tab is active.
void PokazArkusze(int idOsoby, int idZwiazku, bool zakladkaOsob, QWidget* parent = nullptr);
