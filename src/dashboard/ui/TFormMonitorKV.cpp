#include "dashboard/ui/TFormMonitorKV.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "program/ProgramFolders.h"

using namespace orma::przypomnienia;

namespace {
TFormMonitorKV* gFormMonitorKV = nullptr;
} // namespace

TFormMonitorKV* TFormMonitorKV::instance()
{
    return gFormMonitorKV;
}

TFormMonitorKV::TFormMonitorKV(QWidget* parent)
    : ProgramDialog(parent)
{
    gFormMonitorKV = this;
    setWindowTitle(tr("Kalendarz rocznic  - Konfiguracja"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    auto* uklad = new QVBoxLayout(this);
    auto pole = [this](const char* nazwa, const QString& tekst) {
        auto* c = new QCheckBox(tekst, this);
        c->setObjectName(QString::fromLatin1(nazwa));
        return c;
    };
    CheckBoxWlaczMonitor = pole("CheckBoxWlaczMonitor", tr("Włącz przypominanie o rocznicach"));
    uklad->addWidget(CheckBoxWlaczMonitor);
    HTMLStaticText1 = new QLabel(this);
    HTMLStaticText1->setObjectName(QStringLiteral("HTMLStaticText1"));
    HTMLStaticText1->setTextFormat(Qt::RichText);
    HTMLStaticText1->setWordWrap(true);
    HTMLStaticText1->setText(tr("Jeżeli opcja będzie włączona, to program po każdym uruchomieniu systemu operacyjnego "
                                "sprawdzi, czy w ciągu najbliższych dni jakakolwiek osoba  ") +
                             tr("będzie obchodziła dowolną z poniżej zaznaczonych rocznic.<BR>Jeżeli tak, to "
                                "zostanie wyświetlony odpowiedni komunikat i użytkownik będzie mógł ") +
                             tr("obejrzeć szczegółowe zestawienie rocznic. "));
    uklad->addWidget(HTMLStaticText1);
    GroupBoxZakres = new QGroupBox(tr("  Zakres     "), this);
    GroupBoxZakres->setObjectName(QStringLiteral("GroupBoxZakres"));
    auto* zakres = new QVBoxLayout(GroupBoxZakres);
    CheckBoxDataUr = pole("CheckBoxDataUr", tr("Rocznica urodzin"));
    CheckBoxDataIm = pole("CheckBoxDataIm", tr("Imieniny"));
    CheckBoxDataZw = pole("CheckBoxDataZw", tr("Rocznica zawarcia związku"));
    CheckBoxDataZgon = pole("CheckBoxDataZgon", tr("Rocznica zgonu"));
    CheckBoxTylkoDlaZyjacych = pole("CheckBoxTylkoDlaZyjacych", tr("Tylko dla żyjących"));
    for (QCheckBox* c : {CheckBoxDataUr, CheckBoxDataIm, CheckBoxDataZw, CheckBoxDataZgon, CheckBoxTylkoDlaZyjacych})
        zakres->addWidget(c);
    uklad->addWidget(GroupBoxZakres);
    CheckBoxTylkoZflaga = pole("CheckBoxTylkoZflaga", tr("Tylko osoby z ustawioną opcją Przypomnij o rocznicach"));
    uklad->addWidget(CheckBoxTylkoZflaga);
    auto* dni = new QHBoxLayout;
    auto* etykieta = new QLabel(tr("Liczba najbliższych dni do sprawdzenia"), this);
    AdvSpinEditLiczbaDni = new QSpinBox(this);
    AdvSpinEditLiczbaDni->setObjectName(QStringLiteral("AdvSpinEditLiczbaDni"));
    AdvSpinEditLiczbaDni->setRange(5, 30);
    AdvSpinEditLiczbaDni->setValue(5);
    etykieta->setBuddy(AdvSpinEditLiczbaDni);
    dni->addWidget(etykieta);
    dni->addWidget(AdvSpinEditLiczbaDni);
    dni->addStretch();
    uklad->addLayout(dni);
    CheckBoxPokazMinioneRocznice =
        pole("CheckBoxPokazMinioneRocznice", tr("Pokaż także minione rocznice (z ostatnich 5 dni)"));
    CheckBoxPokazOkragleRocznice =
        pole("CheckBoxPokazOkragleRocznice", tr("Tylko okrągłe rocznice (podzielne przez 5 oraz 1 i 18 dla urodzin)"));
    uklad->addWidget(CheckBoxPokazMinioneRocznice);
    uklad->addWidget(CheckBoxPokazOkragleRocznice);
    auto* przyciski = new QHBoxLayout;
    BitBtn1 = new QPushButton(tr("Zastosuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(tr("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(CheckBoxWlaczMonitor, &QCheckBox::toggled, this, &TFormMonitorKV::CheckBoxWlaczMonitorClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormMonitorKV::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TFormMonitorKV::~TFormMonitorKV()
{
    if (gFormMonitorKV == this)
        gFormMonitorKV = nullptr;
}

UstawieniaMonitora TFormMonitorKV::Ustawienia() const
{
    UstawieniaMonitora u;
    u.Wlaczony = CheckBoxWlaczMonitor->isChecked();
    u.DataUR = CheckBoxDataUr->isChecked();
    u.DataIM = CheckBoxDataIm->isChecked();
    u.DataZW = CheckBoxDataZw->isChecked();
    u.DataZGON = CheckBoxDataZgon->isChecked();
    u.TylkoZyjace = CheckBoxTylkoDlaZyjacych->isChecked();
    u.TylkoZFlaga = CheckBoxTylkoZflaga->isChecked();
    u.LiczbaDni = AdvSpinEditLiczbaDni->value();
    u.MinioneRocznice = CheckBoxPokazMinioneRocznice->isChecked();
    u.MonitorOkragleRocznice = CheckBoxPokazOkragleRocznice->isChecked();
    return u;
}

void TFormMonitorKV::UstawKontrolki(const UstawieniaMonitora& u)
{
    CheckBoxWlaczMonitor->setChecked(u.Wlaczony);
    CheckBoxDataUr->setChecked(u.DataUR);
    CheckBoxDataIm->setChecked(u.DataIM);
    CheckBoxDataZw->setChecked(u.DataZW);
    CheckBoxDataZgon->setChecked(u.DataZGON);
    CheckBoxTylkoDlaZyjacych->setChecked(u.TylkoZyjace);
    CheckBoxTylkoZflaga->setChecked(u.TylkoZFlaga);
    AdvSpinEditLiczbaDni->setValue(OgraniczDni(u.LiczbaDni));
    CheckBoxPokazMinioneRocznice->setChecked(u.MinioneRocznice);
    CheckBoxPokazOkragleRocznice->setChecked(u.MonitorOkragleRocznice);
}

void TFormMonitorKV::WczytajUstawienia()
{
    UstawieniaMonitora u = Ustawienia();
    if (WczytajUstawieniaMonitora(PlikUstawien.isEmpty() ? Foldery().SettingsFile : PlikUstawien, u))
        UstawKontrolki(u);
    CheckBoxWlaczMonitorClick();
}

void TFormMonitorKV::CheckBoxWlaczMonitorClick()
{
    const bool wlaczony = CheckBoxWlaczMonitor->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxDataUr, CheckBoxDataIm, CheckBoxDataZw, CheckBoxDataZgon,
                                                      CheckBoxTylkoDlaZyjacych, CheckBoxTylkoZflaga,
                                                      AdvSpinEditLiczbaDni, CheckBoxPokazMinioneRocznice})
        w->setEnabled(wlaczony);
}

void TFormMonitorKV::BitBtn1Click()
{
    const QString plik = PlikUstawien.isEmpty() ? Foldery().SettingsFile : PlikUstawien;
    const QString program = Program.isEmpty() ? Foldery().ProgramFile : Program;
    const UstawieniaMonitora u = Ustawienia();
    const QString komunikat = ZastosujUstawienia(plik, u, program, PlikWpisu.isEmpty() ? PlikAutostartu() : PlikWpisu);
    if (zastosowano)
        zastosowano(u);
    if (!komunikat.isEmpty())
        orma::showMessage(komunikat);
    accept();
}

void Monitordanych1Click()
{
    TFormMonitorKV* okno = TFormMonitorKV::instance();
    if (!okno)
        return;
    okno->WczytajUstawienia();
    orma::execModal(*okno);
}
