#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "media/MediaRelink.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

// What the relink window reaches outside itself, handed in when it is made.
struct MediaRelinkServices
{
    // The folder dialog; the desktop's own unless set.
    std::function<QString(QWidget* parent, const QString& folder)> wybierzFolder;
    std::function<QString(QWidget* parent, const QString& plik)> wybierzPlik;
};

// The relink window: the missing media files of the data and a search of a
// folder tree for them (relink mode); in the portable edition the import of
// a desktop data file with its files (import mode). Made once; shown
// modally after SetTryb.
class TFormZdjeciaAktualizujLacza : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZdjeciaAktualizujLacza(QWidget* parent = nullptr, MediaRelinkServices uslugi = {});
    ~TFormZdjeciaAktualizujLacza() override;
    static TFormZdjeciaAktualizujLacza* instance();

    void SetTryb(const QString& plik, int tryb);
    bool Zmieniono() const { return m_logika.Zmieniono; }
    orma::media::MediaRelink& Logika() { return m_logika; }

    void OdswiezListe();
    void BitBtnSzukajClick();
    void BitBtnWczytajClick();
    void Otworz();

    QLineEdit* AdvDirectoryEditFolderMultimedia = nullptr;
    QLabel* LabelFolder = nullptr;
    QToolButton* BrowseFolder = nullptr;
    QLineEdit* AdvFileNameEditKVFile = nullptr;
    QLabel* LabelPlikKV = nullptr;
    QToolButton* BrowseFile = nullptr;
    QLabel* LabelListaBrakPliku = nullptr;
    QLabel* LabelPlikDoMobilnej = nullptr;
    QLabel* LabelDir = nullptr;
    QTableView* ListView1 = nullptr;
    QStandardItemModel* Model = nullptr;
    QPushButton* BitBtnSzukaj = nullptr;
    QPushButton* BitBtnWczytaj = nullptr;
    QPushButton* BitBtnAktualizuj = nullptr;
    QPushButton* BitBtnStop = nullptr;
    QPushButton* BitBtnZamknij = nullptr;
    QGroupBox* GroupBoxWersjaMobilna = nullptr;
    QCheckBox* CheckBoxDzielPliki = nullptr;
    QCheckBox* CheckBoxZachowajStruktureFolderow = nullptr;
    QCheckBox* CheckBoxUsunPlikiMultimedialne = nullptr;

protected:
    void FormActivate() override;
    void done(int result) override;

private:
    MediaRelinkServices m_uslugi;
    void PokazWiersze();
    void Zajety(bool zajety);
    orma::media::MediaRelink m_logika;
    bool m_zajety = false;
};
