#pragma once

#include <QRect>
#include <QString>

#include "foundation/ui/GFViewWidget.h"
#include "foundation/ui/ProgramWindow.h"
#include "media/PictureViewer.h"
#include "model/IdLists.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QToolButton;

class ViewerStrip;
class TFormPwiekszenie;

// The viewer's picture area: the zoomable view, and over it the chosen part
// of the picture with its four handles and the person markers.
class ViewerPictureArea : public GFViewWidget
{
    Q_OBJECT

public:
    explicit ViewerPictureArea(TFormPwiekszenie& okno, QWidget* parent);
    // A point of the widget in picture pixels.
    QPoint DoObrazu(const QPointF& punkt) const;
    // The visible part of the picture in picture pixels.
    QRect WidocznaCzesc() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TFormPwiekszenie& m_okno;
};

// The picture viewer: one picture large, zoomable and movable, with its
// title, date, category and description, a strip of the record's other
// pictures, and a menu that turns or mirrors the file and cuts a chosen part
// into the program's picture clipboard. Made for each use and shown without
// waiting; it frees itself when closed.
class TFormPwiekszenie : public ProgramWidget
{
    Q_OBJECT

public:
    explicit TFormPwiekszenie(QWidget* parent = nullptr);
    ~TFormPwiekszenie() override;

    // A person marker: its box in picture pixels and its label.
    struct ZnacznikOsoby
    {
        QRect prostokat;
        QString etykieta;
        bool pokaz = false;
    };
    ZnacznikOsoby Znaczniki[2];

    // The strip: the given ids, or the owner's pictures; none for owner -1.
    void SetObiekt(int idObiektu, int rodzaj, const IdList* ids);
    // Shows the picture; false when the viewer cannot show the file (the
    // caller then frees it and hands the file to the system).
    bool OpenZdjecie(int id, bool pojedyncze, const QString& sciezka, const QString& tytul, const QString& opis,
                     bool znaczniki, bool grupowe);

    // The callers' protocol at once: a new viewer with the strip and the
    // markers, shown when it can show the file, else freed and the file
    // handed to the system. True when something was shown or handed over.
    static bool Pokaz(QWidget* parent, int id, bool pojedyncze, const QString& sciezka, const QString& tytul,
                      const QString& opis, int wlasciciel = -1, int rodzaj = 0, const IdList* pasek = nullptr,
                      const QList<ZnacznikOsoby>& znaczniki = {}, bool grupowe = false);

    // ---- the menu and the buttons ------------------------------------------------
    void Obroc(int kod);
    void WybierzCzesc();
    void AnulujWybor();
    void KopiujCzesc();
    void ZastapPlikiem(const QString& plik);
    void KliknietoPasek(int indeks);

    // ---- state, for the overlay and tests ----------------------------------------
    QString Sciezka() const { return m_sciezka; }
    int AktualneId() const { return m_id; }
    const IdList& Pasek() const { return m_pasek; }
    bool PasekWidoczny() const;
    bool WyborAktywny() const { return m_wybor; }
    orma::media::ViewerSelection& Wybor() { return m_czesc; }
    GFView& Widok();
    ViewerPictureArea* PaintBoxZdjecie = nullptr;
    QToolButton* ButtonMenuObrot = nullptr;
    QToolButton* Button1 = nullptr;
    QToolButton* ButtonUp = nullptr;
    QToolButton* ButtonDown = nullptr;
    QToolButton* Button4 = nullptr;
    QMenu* PopupMenuObrot = nullptr;
    QLabel* PanelTytul = nullptr;
    QLineEdit* AdvEditData = nullptr;
    QLineEdit* AdvEditKategoria = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* Panel7 = nullptr;
    QWidget* PanelInneZdjecia = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ViewerPictureArea;
    void PokazZdjecie(const QString& sciezka, const QString& tytul, const QString& opis);
    void RysujNakladke();
    void ZbudujPasek();
    void PrzygotujMenu();

    QString m_sciezka, m_tytul, m_opis;
    int m_id = -1;
    bool m_grupowe = false;
    bool m_znaczniki = false;
    int m_wlasciciel = -1, m_rodzaj = 0;
    IdList m_pasek;
    bool m_wybor = false;
    orma::media::ViewerSelection m_czesc;
    int m_uchwyt = -1;
    bool m_ciagnieUchwyt = false;
    QGroupBox* GroupBox1 = nullptr;
    QScrollArea* ScrollBoxMiniatury = nullptr;
    ViewerStrip* PaintBoxMiniatury = nullptr;
    QAction* m_wybierz = nullptr;
    QAction* m_anuluj = nullptr;
    QAction* m_kopiuj = nullptr;
    QList<QAction*> m_obroty;
};
