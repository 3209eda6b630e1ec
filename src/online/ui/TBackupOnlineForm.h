#pragma once

#include "foundation/ui/ProgramWindow.h"

class BackupOnline;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLayout;
class QListView;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QStringListModel;
class QTabWidget;
class QTreeView;
class QWidget;

// The online backup window: full copies of the open data file with its
// multimedia files, their restore, deletion and clean-up. Its logic is
// BackupOnline (the program's own, OknoKopiiOnline(), unless one is given);
// the window mirrors it and maps its controls to it. Made once at start.
class TBackupOnlineForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TBackupOnlineForm(QWidget* parent = nullptr, BackupOnline* logika = nullptr);
    ~TBackupOnlineForm() override;
    static TBackupOnlineForm* instance();

    BackupOnline& Logika() const { return m_logika; }
    // Mirrors the logic's fields into the controls.
    void Odswiez();

    void FormActivate() override;

    // ---- the header and the footer ------------------------------------------------------------
    QLabel* LabelPojemnosc = nullptr;
    QLabel* LabelPojemnoscSlash = nullptr;
    QLabel* LabelPojemnoscMax = nullptr;
    QLabel* LabelPojemnoscMaxJednostka = nullptr;
    QLabel* LabelPlikiLiczba = nullptr;
    QLabel* LabelPlikiSlash = nullptr;
    QLabel* LabelPlikiLiczbaMax = nullptr;
    QLabel* LabelLiczbaPlikowData = nullptr;
    QLabel* HTMLabelPorzadkujDane = nullptr;
    QLabel* LabelAdresEmail = nullptr;
    QPushButton* Button1 = nullptr;
    QTabWidget* PageControl = nullptr;
    QListView* ListBoxLog = nullptr;
    QPushButton* Button3 = nullptr;
    QWidget* PanelPostep = nullptr;
    QProgressBar* ProgressBarKopia = nullptr;
    QPushButton* ButtonPrzerwij = nullptr;

    // ---- the copy tab ---------------------------------------------------------------------------
    QLabel* LabelOstatniaKopia = nullptr;
    QLabel* LabelPlikDanych = nullptr;
    QLabel* LabelLiczbaPlikowMultimedialnych = nullptr;
    QLabel* LabelLiczbaPlikowMultimedialnychSize = nullptr;
    QLabel* LabelLiczbaPlikowDowyslania = nullptr;
    QLabel* LabelLiczbaPlikowDowyslaniaSize = nullptr;
    QLabel* LabelLiczbaBrakujacychPlikow = nullptr;
    QLineEdit* AdvEditKopiaDanychNazwa = nullptr;
    QLineEdit* AdvEditKopiaDanychOpis = nullptr;
    QCheckBox* CheckBoxSkip5MB = nullptr;
    QPushButton* ButtonTworzKopie = nullptr;

    // ---- the restore tab ------------------------------------------------------------------------
    QTreeView* ListViewKopie = nullptr;
    QPushButton* ButtonWczytaj = nullptr;
    QPushButton* ButtonUsun = nullptr;

    // ---- the import tab ---------------------------------------------------------------------------
    QGroupBox* GroupOpcjeImportu = nullptr;
    QCheckBox* CheckBoxImportujDoDomyslnegoFolderu = nullptr;
    QTreeView* ListViewPlikiDoOdtworzenia = nullptr;
    QPushButton* ButtonOdtworzPliki = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A close while files travel is refused; one that goes ahead empties the lists.
    void done(int result) override;

private:
    QLayout* zbudujNaglowek();
    QWidget* zbudujKopie();
    QWidget* zbudujOdtwarzanie();
    QWidget* zbudujImport();
    QLayout* zbudujStopke();
    void polaczZLogika();
    void wypelnijKopie();
    void wypelnijImport();

    BackupOnline& m_logika;
    QStringListModel* m_log = nullptr;
    QStandardItemModel* m_kopie = nullptr;
    QStandardItemModel* m_import = nullptr;
    QStringList m_pokazaneKopie;
    QStringList m_pokazanyImport;
    bool m_odswiezanie = false;
};
