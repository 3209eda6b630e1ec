#pragma once

#include "datafile/FiltrDanych.h"
#include "datafile/PruneByFiltrDanych.h"
#include "foundation/ui/ProgramWindow.h"
#include "online/KvViewJob.h"

#include <QStringList>

#include <functional>

class QVBoxLayout;
class Http_manager;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QUrl;
class QWidget;
struct MainWindowServices;

// What the viewer and export window reaches in the subsystems above it,
// handed in when it is made (unset, the commands they serve do nothing).
struct KvViewServices
{
    // The detailed data-scope dialog for the numbered profile, shown modally.
    std::function<void(int numer)> dostosujProfil;
    // The person picker; the chosen person's id, -1 for none.
    std::function<int()> wybierzOsobe;
    // The rich-text editor on the start-page file, over the window.
    std::function<void(QWidget* parent, const QString& plik, const QString& tytul)> edytujStrone;
    // Builds a saved view's persons (the chart layer).
    ZakresWidoku zakresWidoku;
    // Opens a folder or address in the desktop.
    std::function<void(const QString& cel)> otworz;
    // Hands a start-page link that may be opened to the desktop (unset: the
    // desktop's opener, never in tests).
    std::function<void(const QUrl& adres)> otworzLacze;
};

// One window for the read-only viewer package (mode 1), the export to a data
// file (2), the export of one tree view (3), the full copy (4) and the portal
// upload (100). It collects the job's choices and keeps them per mode in a
// stored data-scope profile; Generate runs the job (KvViewJob). Made once at
// start and reused by every job; in the viewer edition it is the start
// window showing the package's start page.
class TFormKvView : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormKvView(QWidget* parent = nullptr, Http_manager* http = nullptr, KvViewServices uslugi = {});
    ~TFormKvView() override;
    static TFormKvView* instance();

    // Prepares the window for one job; the caller then shows it modally.
    void setKvViewMode(int mode);
    // The viewer edition's start page; true when it could be shown.
    bool loadStartPage(const QString& path);
    void showStatus(bool visible, const QString& text, int position, int maximum);
    void fillViewList(int viewId, bool onlyThatView);
    void updateStartPageButtons();

    void FormShow() override;
    void FormActivate() override;
    void FormClose();
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtnWybierzClick();
    void Button3Click();
    void ButtonWybierzOsobeClick();
    void CheckBoxPokazFormularzClick();
    void BitBtnStartPageDodajClick();
    void BitBtnStartPageEdytuj();
    void BitBtnStartPageUsunClick();
    void AdvComboBoxTypFiltruChange(bool byUser);
    void AdvComboBoxNazwaDrzewaChange();
    // A link of the start page followed: web addresses (http, https,
    // mailto) and local documents, pictures, sound and film go to the
    // desktop; anything else (a program, a script, another scheme) is
    // refused with a message and nothing is run.
    void RichView1Jump(const QString& href);

    int mode = 0;
    int exportViewId = -1;
    FiltrDanych profile;
    QString portalPath = QStringLiteral("/rd.php");
    QStringList accountItems;
    bool firstActivation = true;
    int chosenViewId = -1;
    // The outcome of the last Generate.
    orma::online::KvViewResult lastResult;
    // The folders and program a job copies from (tests point them elsewhere).
    orma::online::KvViewOptions sources;

    QTabWidget* PageControl = nullptr;
    QWidget* TabSheetDanePodstawowe = nullptr;
    QWidget* TabSheetStart = nullptr;
    QLabel* LabelFolder = nullptr;
    QLineEdit* WWWKatTop = nullptr;
    QToolButton* WWWKatTopBrowse = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* GroupBoxStronaPrzegladarki = nullptr;
    QLineEdit* AdvFileNameEditPlikStartowy = nullptr;
    QPushButton* EdytujitBtn4 = nullptr;
    QPushButton* BitBtnStartPageUsun = nullptr;
    QPushButton* BitBtnStartPageDodaj = nullptr;
    QCheckBox* CheckBoxPokazOknoMax = nullptr;
    QCheckBox* CheckBoxPokazFormularz = nullptr;
    QLineEdit* LabeledEditOsoba = nullptr;
    QPushButton* ButtonWybierzOsobe = nullptr;
    QCheckBox* CheckBoxKopiujKolumny = nullptr;
    QCheckBox* CheckBoxKopiujFiltry = nullptr;
    QCheckBox* CheckBoxAddToFileNameFamilyName = nullptr;
    QCheckBox* CheckBoxAddToFileNameWidokName = nullptr;
    QCheckBox* CheckBoxAddToFileNameDate = nullptr;
    QCheckBox* CheckBoxAddToFolderMultimediaDateiCzas = nullptr;
    QGroupBox* GroupBoxOgraniczenie = nullptr;
    QComboBox* AdvComboBoxTypFiltru = nullptr;
    QLineEdit* EditGrupa = nullptr;
    QPushButton* BitBtnWybierz = nullptr;
    QComboBox* AdvComboBoxNazwaDrzewa = nullptr;
    QGroupBox* GroupBoxProfilEksportuDanych = nullptr;
    QComboBox* LUComboProfil = nullptr;
    QPushButton* Button3 = nullptr;
    QGroupBox* GroupBoxRD = nullptr;
    QLineEdit* AdvEditRDNazwaKonta = nullptr;
    QLineEdit* AdvEditEmail = nullptr;
    QLineEdit* AdvEditPass = nullptr;
    QLabel* HTMLabel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabelKom = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtnStop = nullptr;
    QPushButton* BitBtnZamknij = nullptr;
    QTextBrowser* RichView1 = nullptr;

protected:
    void done(int result) override;

private:
    void zbudujOgolne();
    void zbudujOgraniczenieIProfil(QVBoxLayout* g);
    void zbudujStartowa();
    void zbudujStatus(QVBoxLayout* top);
    void polacz();
    QString profileName() const;
    QString m_startPage; // the start page shown, whose folder its relative links name
    QString personText(int id) const;
    bool m_running = false;
    bool m_stop = false;
    Http_manager* m_http;
    KvViewServices m_uslugi;
};

// The window of the run (nothing before it is made), with its services.
void InstallKvViewWindow(QWidget* owner, KvViewServices uslugi);
// The viewer edition's start window: the window of the run on the start page
// at `path`, shown modally; false (nothing shown) when the page cannot be read.
bool ShowViewerStartWindow(const QString& path);
// The main window's share of this window, before it is made: the viewer
// edition's start window (ShowViewerStartWindow).
void UslugiPrzegladarkiOknaGlownego(MainWindowServices& uslugi);
