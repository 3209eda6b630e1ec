#pragma once

#include <QString>

#include <functional>

#include "foundation/ui/ProgramWindow.h"
#include "reports/RaportListaZwiazkow.h"
#include "reports/RaportOsobyZestawien.h"
#include "reports/RaportRocznice.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTreeView;

// "Zestawienia ilościowe": the quantitative summary by a person field and
// the collective summary of the persons passing the person filter.
class TFormRaportOsobyZestawien : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormRaportOsobyZestawien(QWidget* parent = nullptr);
    ~TFormRaportOsobyZestawien() override;
    static TFormRaportOsobyZestawien* instance();
    // Shows the window modally; the canvas takes the display profile back after.
    static void Pokaz(QWidget* parent);

    OpcjeZestawien Opcje() const;
    void BitBtn2Click();
    void ComboBoxPoleChange();
    void RadioButtonIloscioweClick();

    QLineEdit* LabeledEditRaportName = nullptr;
    QCheckBox* CheckBoxTytul = nullptr;
    QCheckBox* CheckBoxKolorujWiersze = nullptr;
    QRadioButton* RadioButtonZbiorcze = nullptr;
    QRadioButton* RadioButtonIlosciowe = nullptr;
    QComboBox* ComboBoxPole = nullptr;
    QCheckBox* CheckBoxDolaczLata = nullptr;
    QCheckBox* CheckBoxLataGrupuj = nullptr;
    QComboBox* ComboBoxLata = nullptr;
    QComboBox* RadioGroupOrder = nullptr;
    QCheckBox* CheckBoxScalajPola = nullptr;
    QTreeView* ListViewGrupaLata = nullptr;
    QStandardItemModel* m_zbiorcze = nullptr;
    QPushButton* BitBtn2 = nullptr;
    int KolorParzystych = 0xF2F2F2;
};

// "Raport lista związków": the union list as report, PDF or CSV.
class TFormRaportListaZwiazkow : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormRaportListaZwiazkow(QWidget* parent = nullptr);
    ~TFormRaportListaZwiazkow() override;
    static TFormRaportListaZwiazkow* instance();
    // The main window's launcher: the unions visible in the unions tab.
    static void Pokaz(QWidget* parent);

    void WypelnijOpisy(int);
    OpcjeListyZwiazkow Opcje() const;
    void BitBtn2Click(bool toPdf);
    void BitBtnCSVClick();
    void CheckBoxListaZwClick();

    bool ZakresWidoku = false;
    // Asks for the CSV file (proposed path in, chosen path out; "" cancels).
    std::function<QString(const QString& proposed)> chooseCsvFile;

    QLineEdit* LabeledEditRaportName = nullptr;
    QCheckBox* CheckBoxTytul = nullptr;
    QCheckBox* CheckBoxKolorujWiersze = nullptr;
    QCheckBox* CheckBoxListaZw = nullptr;
    QCheckBox* CheckBoxDzieci = nullptr;
    QCheckBox* CheckBoxPodsumowanie = nullptr;
    QCheckBox* CheckBoxDodajIDZwiazku = nullptr;
    QCheckBox* CheckBoxAddKolumnIDMezaZony = nullptr;
    QCheckBox* CheckBoxCSVJednaLinia = nullptr;
    QComboBox* AdvComboBoxOpis = nullptr;
    QComboBox* AdvComboBoxDataUrZyjacych = nullptr;
    QComboBox* AdvComboBoxDataUrZmarlych = nullptr;
    QComboBox* AdvComboBoxDataZg = nullptr;
    QComboBox* AdvComboBoxDatyZwiazku = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1PDF = nullptr;
    QPushButton* BitBtnCSV = nullptr;
    int KolorParzystych = 0xF2F2F2;
};

// "Rocznice": the anniversaries of one month as a report.
class TFormRaportRocznice : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormRaportRocznice(QWidget* parent = nullptr);
    ~TFormRaportRocznice() override;
    static TFormRaportRocznice* instance();
    static void Pokaz(QWidget* parent);

    OpcjeRocznic Opcje() const;
    void BitBtn2Click();
    // The website's fragment of one kind of anniversary of the month.
    QString GenerujHtml(int rok, int miesiac, int rodzaj);

    QLineEdit* LabeledEditRaportName = nullptr;
    QCheckBox* CheckBoxTytul = nullptr;
    QComboBox* ComboBoxMiesiac = nullptr;
    QComboBox* ComboBoxRok = nullptr;
    QCheckBox* CheckBoxUrodziny = nullptr;
    QCheckBox* CheckBoxUrodzinyTylkoZyjace = nullptr;
    QCheckBox* CheckBoxRocznicaSmierci = nullptr;
    QCheckBox* CheckBoxImieniny = nullptr;
    QCheckBox* CheckBoxRoczniceZwiazkow = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

// Makes the three windows once, owned by the main window.
void InstallSummaryReportWindows(QWidget* mainWindow);
