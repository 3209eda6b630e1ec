#pragma once

// "Kalendarz rocznic  - Konfiguracja": the reminder's settings ([Monitor])
// and its login entry. Made once at program start, shown modally; the
// values come from the settings file each time it opens and are saved only
// by "Zastosuj".

#include <functional>

#include "dashboard/UstawieniaMonitora.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TFormMonitorKV : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormMonitorKV(QWidget* parent = nullptr);
    ~TFormMonitorKV() override;
    static TFormMonitorKV* instance();

    // The settings file's keys into the controls (the controls stay as they
    // are without the file), then the options enabled by the main check box.
    void WczytajUstawienia();
    void CheckBoxWlaczMonitorClick();
    // "Zastosuj": saved, the login entry made or removed, the user told
    // what and where (or why not), the dialog closed with OK.
    void BitBtn1Click();

    orma::przypomnienia::UstawieniaMonitora Ustawienia() const;
    void UstawKontrolki(const orma::przypomnienia::UstawieniaMonitora& u);

    QCheckBox* CheckBoxWlaczMonitor = nullptr;
    QLabel* HTMLStaticText1 = nullptr;
    QGroupBox* GroupBoxZakres = nullptr;
    QCheckBox* CheckBoxDataUr = nullptr;
    QCheckBox* CheckBoxDataIm = nullptr;
    QCheckBox* CheckBoxDataZw = nullptr;
    QCheckBox* CheckBoxDataZgon = nullptr;
    QCheckBox* CheckBoxTylkoDlaZyjacych = nullptr;
    QCheckBox* CheckBoxTylkoZflaga = nullptr;
    QSpinBox* AdvSpinEditLiczbaDni = nullptr;
    QCheckBox* CheckBoxPokazMinioneRocznice = nullptr;
    QCheckBox* CheckBoxPokazOkragleRocznice = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // The settings file and the program file the login entry starts, and
    // where the entry lies (tests give their own; empty: the program's).
    QString PlikUstawien;
    QString Program;
    QString PlikWpisu;
    // Told the settings "Zastosuj" applied, saved or not (the program's
    // holder of them follows).
    std::function<void(const orma::przypomnienia::UstawieniaMonitora&)> zastosowano;
};

// "Kalendarz rocznic - konfiguracja ..." and "Konfiguruj kalendarz ...".
void Monitordanych1Click();
