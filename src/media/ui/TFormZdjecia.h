#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "media/MultimediaAttachments.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabBar;
class QTableView;
class QToolButton;
class ZG_Zdjecie;

// What the attachments window reaches outside itself, handed in when it is
// made.
struct AttachmentsWindowServices
{
    // The dialogs of "Dodaj" by tab (the chosen files, empty when cancelled);
    // the desktop's own unless set.
    std::function<QStringList(QWidget* parent, int zakladka)> wybierzPliki;
    // The group-photo editor on a copy of the photo with the owner's marker
    // selected; the photo is copied back whatever it returns. Unset: "Edytuj"
    // on the group photos shows the photo in the viewer.
    std::function<void(QWidget* parent, ZG_Zdjecie& kopia, int idZnacznika)> edytorZdjeciaGrupowego;
    // Whether the group-photo editor is shown just now.
    std::function<bool()> edytorZdjeciaGrupowegoOtwarty;
};

// The multimedia attachments window that every record editor opens on its
// record's items: the items on tabs by type, adding (dialog, web page,
// picture clipboard, scanner, files dropped on it), deleting, moving and
// ordering by date, the item editor, the picture viewer and a preview. Made
// once; opened modally.
class TFormZdjecia : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZdjecia(QWidget* parent = nullptr, AttachmentsWindowServices uslugi = {});
    ~TFormZdjecia() override;
    static TFormZdjecia* instance();

    // An editor's opening of the window.
    struct Otwarcie
    {
        QString tytul1, tytul2;
        IdList ids; // the owner's items
        int idObiektu = -1;
        int rodzaj = 0; // owner kind 1 to 6
        int idDomyslne = -1;
        int idOsoby1 = -1; // whose group photos show (persons and unions)
        int idOsoby2 = -1;
        IdList kartaGrobu; // a person's grave-card pictures
    };
    struct Wynik
    {
        bool zmieniono = false;
        IdList ids;
        int idDomyslne = -1;
        orma::media::MultimediaZmiany zmiany;
    };
    // The calling protocol in one step: the titles, the lists, the owner,
    // the fill, the modal run; the result for the caller to take when it
    // tells of a change.
    Wynik Otworz(const Otwarcie& otwarcie);

    orma::media::MultimediaAttachments& Logika() { return m_logika; }
    // Fills the window from the logic's state (after a fill or a change).
    void Odswiez();

    // ---- handlers named as the form names them ---------------------------------
    void WstawMultimedia();
    void BitBtnWstawZeSchowkaClick();
    void BitBtnSkanujClick();
    void BitBtnEdytujClick();
    void OdlaczZdjecie();
    void BitBtnPokazClick();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void SpeedButtonSortClick();
    void TabControl1Change(int zakladka);
    void DodajUpuszczonyPlik(const QString& plik);
    // The scanner's callback: -1 brings the scanner to the front again; any
    // other number hands over the scan.
    int SkanerCallback(int numer);

    QLabel* PanelTytul1 = nullptr;
    QLabel* PanelTytul2 = nullptr;
    QTabBar* PageControl1 = nullptr;
    QTableView* ListViewZdjecia = nullptr;
    QStandardItemModel* Model = nullptr;
    QGroupBox* PanelPodgladZdjecia = nullptr;
    QWidget* PaintBoxZdjecie = nullptr;
    QPushButton* BitBtnDodaj = nullptr;
    QPushButton* BitBtnWstawZeSchowka = nullptr;
    QPushButton* BitBtnSkanuj = nullptr;
    QPushButton* BitBtnEdytuj = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QPushButton* BitBtnPokaz = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QToolButton* SpeedButtonSort = nullptr;
    QPushButton* BitBtn11 = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AttachmentsWindowServices m_uslugi;
    void OtworzEdytor(int id);
    void RysujPodglad(QPainter& p, const QRect& obszar);
    QStringList domyslneWybierzPliki(int zakladka);
    friend class PodgladZalacznika;

    orma::media::MultimediaAttachments m_logika;
    int m_szerokoscDomyslny = 70;
    bool m_odswiezanie = false;
};
