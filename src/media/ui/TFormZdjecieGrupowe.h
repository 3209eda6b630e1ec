#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "media/GroupPhotoCanvas.h"
#include "media/GroupPhotoPainter.h"
#include "model/ZG_Zdjecie.h"

#include <QString>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFormEdycjaObiektu;

namespace orma::media {
class GroupPhotoCanvasWidget;
}

// What the group-photo window reaches outside itself, handed in when it is
// made: the HTML page (an empty path asks for the file), the one-page PDF,
// the A4 PDF and JPEG outputs by the menu's tag, and a person's picture cut
// out of the photo (unset, their entries are disabled); the person editor
// on a person, the family-name choice (";"-separated, false when
// cancelled) and the colour dialog (the program's own unless set).
struct GroupPhotoEditorServices
{
    std::function<void(QWidget* parent, ZG_Zdjecie& zdjecie, const QString& plik)> zapiszHtml;
    std::function<void(QWidget* parent, ZG_Zdjecie& zdjecie)> zapiszPdf;
    std::function<void(QWidget* parent, ZG_Zdjecie& zdjecie, int tag)> zapiszA4;
    std::function<void(QWidget* parent, ZG_Zdjecie& zdjecie, int idZnacznika)> wytnijZdjecie;
    std::function<void(int idOsoby)> edytujOsobe;
    std::function<bool(QWidget* parent, QString& wybor)> wybierzRodziny;
    std::function<bool(QWidget* parent, int& kolor)> wybierzKolor;
};

// "Zdjęcie grupowe": one group photo with its markers above and the list of
// the marked persons below. Works on its own copy of the photo (Zdjecie),
// which its caller copies back whatever the window's result; it marks the
// database modified whenever it changes that copy. Made once for the run.
class TFormZdjecieGrupowe : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZdjecieGrupowe(QWidget* parent = nullptr, GroupPhotoEditorServices uslugi = {});
    ~TFormZdjecieGrupowe() override;
    static TFormZdjecieGrupowe* instance();

    // Prepares the window for a photo; the caller then runs it modally and
    // reads Zdjecie back.
    void SetZdjecie(const ZG_Zdjecie& zdjecie, bool wstawianie, int idZnacznika);
    int exec() override;
    // The steps of the first activation after SetZdjecie (exec runs them):
    // the picture loaded and measured, the title, the persons list.
    void PierwszaAktywacja();

    ZG_Zdjecie Zdjecie;
    // Marker numbers were written into the persons since the window last
    // took a photo; the main window re-sorts its persons list and clears it.
    bool NumeryZmienione = false;

    // ---- the commands ------------------------------------------------------------------
    void WypelnijListe(int idZnacznika, bool cicho = false);
    void ListViewObiektySelectItem();
    void ListViewObiektyDblClick();
    void UsunZnacznik();
    void ButtonDaneOsobyClick();
    void ZmienPozycjeLiniiOpisu(int strona, int kotwica);
    void Wszystkiedogry1Click(int tag);
    void Zmiekolorlinii1Click();
    void UstawTrybEtykiet(int tryb);
    void Dodajosobyzezdjciadorodziny1Click();
    void AtrybutPole4Click();
    void Obrzdjcie1Click(int tag);
    void Waciwoci1Click();
    void UstawWstawianie(bool on);
    void CheckBoxRamkaAllClick();
    void Skaluj();
    void Odswiez(); // repaint of the area
    // The marker editor on a marker; true after OK (the values taken back).
    bool EdytujZnacznik(ZG_Element& marker);

    int WybranyZnacznik() const; // the id of the list's selected row, -1 none

    orma::media::CanvasView& Widok() { return m_view; }
    orma::media::CanvasInteraction& Mysz() { return m_mysz; }
    orma::media::CanvasPainter& Malarz() { return m_painter; }
    orma::media::CanvasOptions Opcje() const;

    QLabel* LabelTytul = nullptr;
    orma::media::GroupPhotoCanvasWidget* PaintBoxZG = nullptr;
    QSlider* TrackBarskala = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QCheckBox* CheckBoxWszystkie = nullptr;
    QCheckBox* CheckBoxRamkiLinie = nullptr;
    QCheckBox* CheckBoxRamkiNumer = nullptr;
    QCheckBox* CheckBoxRamkiTytul = nullptr;
    QPushButton* SpeedButtonWstaw = nullptr;
    QTreeWidget* ListViewObiekty = nullptr;
    QWidget* PanelPrzyciski = nullptr;
    QPushButton* BitBtnEdytuj = nullptr;
    QPushButton* BitBtnKierunekLinii = nullptr;
    QPushButton* ButtonDaneOsoby = nullptr;
    QPushButton* BitBtnWytnijZdjecie = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QMenuBar* MenuBar = nullptr;
    QMenu* MenuEdycja = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QSplitter* AdvSplitter1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    GroupPhotoEditorServices m_uslugi;
    // The constructor's parts.
    QWidget* budujPanelZdjecia();
    QWidget* budujPanelOsob();
    void polaczMenuPodreczne();
    void budujMenu();
    QMenu* menuKierunku(QWidget* parent, const QString& tytul);
    void przygotujPopup();
    void ustawPrzyciskiWiersza();
    void zaladujZdjecie();
    void zmieniono();
    void ustawTytul();
    TFormEdycjaObiektu& edytorZnacznika();
    QTreeWidgetItem* wierszZnacznika(int idZnacznika) const;

    orma::media::CanvasView m_view;
    orma::media::CanvasPainter m_painter;
    orma::media::CanvasInteraction m_mysz;
    bool m_wstawianie = false;
    int m_idDoWybrania = -1;
    bool m_oczekujeAktywacji = false;
    bool m_cicho = false;
    bool m_ustawianieOpcji = false;
    bool m_ustawianieSkali = false;
    int m_ostatniaSkala = 0;
    TFormEdycjaObiektu* m_edytor = nullptr;

    QAction* m_zapiszHtmlDoPliku = nullptr;
    QList<QAction*> m_obroty;
    QList<QAction*> m_wyjscia;
    QAction* m_popupEdytuj = nullptr;
    QAction* m_popupKierunek = nullptr;
    QAction* m_popupUsun = nullptr;
    QAction* m_popupWlacz = nullptr;
    QAction* m_popupWylacz = nullptr;
    QAction* m_trybPod = nullptr;
    QAction* m_trybKierunek = nullptr;
    QMenu* m_kierunekJednego = nullptr;
};
