#pragma once

#include "foundation/ui/ProgramWindow.h"
#include <QHash>

#include <functional>

#include "treewindow/NawigacjaWidoku.h"
#include "treewindow/ui/TreeWindowServices.h"

class QAction;
class QComboBox;
class ListaOsobModel;
class TElement;
class QLabel;
class QMenu;
class QScrollBar;
class QSlider;
class QSplitter;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;
class QTreeView;
class QWidget;
struct MainWindowServices;
class StructureTreeModel;
class TWidokChart;
class TFormGenWidok;
class TFormWidokDrzewa;

// The chart area: paints the view's bitmap and hands mouse input to the window.
class PaintBoxWidget : public QWidget
{
public:
    explicit PaintBoxWidget(TFormWidokDrzewa& okno, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    TFormWidokDrzewa& m_okno;
};

// The tree window: one chart shown modally by the main window's tree
// commands. Created once at program start; the opener owns the view, binds
// it (UstawWidok), shows the window and deletes the view after it closed.
class TFormWidokDrzewa : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormWidokDrzewa(QWidget* parent = nullptr);
    // The window with what it reaches outside itself (TreeWindowServices.h).
    explicit TFormWidokDrzewa(TreeWindowServices uslugi, QWidget* parent = nullptr);
    ~TFormWidokDrzewa() override;

    // ---- the opener's sequence -------------------------------------------------
    void UstawWidok(TWidokChart* widok);
    void PrzywrocWymiary() { m_nav.PrzywrocWymiary(); }
    // The opening steps after the build: guards, binding, layout, sizes,
    // first activation pending; then shown modally. The view is dropped
    // when the window closes.
    int Pokaz(TWidokChart& widok);
    // The same steps without the modal loop (the window is shown by the caller).
    void Otworz(TWidokChart& widok);

    // ---- commands --------------------------------------------------------------
    void OdswiezWidok(const QString& etykieta, bool zmianaRozmiaru) { m_nav.OdswiezWidok(etykieta, zmianaRozmiaru); }
    void PrzebudujWidok(int idOsoby) { m_nav.PrzebudujWidok(idOsoby); }
    void PaintBoxPaint(QPainter& painter);
    void Ustawienia1Click(QObject* sender);
    bool ZapytajOPrzebudowe(int powod, int idOsoby);
    void Ustawieniadrukarki1Click();
    void Zapiszzmiany1Click();
    void Zapiszwidokdrzewanalilstdrzew1Click();
    void ZapiszJakoDomyslne1Click();
    void UkryjPokalewypanel1Click();
    void DopasujDoTypuWidoku();
    void PopupMenuStrukturaPopup(bool zDrzewa);
    void PokazLiczbyPokolen();

    NawigacjaWidoku& Nawigacja() { return m_nav; }
    TWidokChart* Widok() const { return m_nav.Widok(); }

    // ---- controls, for tests and the window's own handlers ---------------------------
    QWidget* PaintBox() const { return m_paintBox; }
    QTreeView* TreeViewStr() const { return m_tree; }
    StructureTreeModel* ModelStruktury() const { return m_model; }
    QSlider* TrackBar() const { return m_suwak; }
    QScrollBar* PasekSzer() const { return m_paskSzer; }
    QScrollBar* PasekWys() const { return m_paskWys; }
    QTabWidget* PageControl() const { return m_strony; }
    QLabel* PanelNazwaWidoku() const { return m_tytul; }
    QTimer* Timer1() const { return m_timer; }
    QMenu* PopupStruktura() const { return m_popup; }
    QMenu* PopupPokolenia() const { return m_popupPokolen; }
    QToolButton* PrzyciskPokolenPrzodkow() const { return m_pokoleniaP; }
    QToolButton* PrzyciskPokolenPotomkow() const { return m_pokoleniaD; }
    // A menu command or button by its object name.
    QAction* Akcja(const QString& nazwa) const { return m_akcje.value(nazwa); }
    QToolButton* Przycisk(const QString& nazwa) const;

    // The tree settings dialog the settings commands open on the window's
    // view, given by the program (none: the commands stay disabled).
    TFormGenWidok* OknoUstawien = nullptr;

    // What the window was made with.
    const TreeWindowServices& Uslugi() const { return m_uslugi; }

    // ---- persons list, commands on persons, unions and groups, parameter sets ----------
    void BitBtnPokazOsobyClick(bool zUzytkownika);
    void CheckBoxTylkoOpisClick(bool zUzytkownika);
    void ListViewOsobyDblClick();
    void Daneosoby1Click();
    void Formularzrodzinny1Click();
    void Drukujlist1Click();
    void Edytujdaneosoby1Click();
    void Edytujdanezwizku1Click();
    void Danezwizku1Click();
    void Wstawrodzica1Click();
    void HTMLButton1Click();
    // Fills the menu (the submenu "Wyświetl zestaw parametrów", or the popup
    // of "Zestawy" with "Edytuj zestawy ..." first) with the sets by name.
    void Zmiezestaw1Click(QMenu* menu, bool zEdycja);
    void Edytuj1Click();
    void Dodajosobydogrupy1Click(int tag);
    void AtrybutPole41Click(int tag);
    void UsunRodzineClick(int ktore, const QString& podpis);
    void Predefiniowanewidoki1Click();
    void Prostybezzdjcia1Click(int tag);
    void Odwieminiaturyzdj1Click();
    void PomocWProgramie();
    void EdytujZwiazek(TElement* element, int idZwiazku);
    QTreeView* ListViewOsoby() const { return m_listaOsob; }
    ListaOsobModel* ModelOsob() const { return m_modelOsob; }
    QComboBox* ZakresDanych() const { return m_zakres; }
    QMenu* PopupOsoby() const { return m_popupOsob; }

    // ---- chart exports (TFormWidokDrzewaEksport.cpp) ----------------------------------
    // The print and export dialog with the format's tag (0 PDF, 1 JPEG, 2
    // PNG, 3 HTML, 100 print order).
    void ZapiszDrzewoWydruk(int tag);
    void ZamowWydruk();
    // The HTML structure report of the tag (10, 11, 12), opened in the browser.
    void Drukujdrzewo1Click(int tag);
    void ZapiszwformacieHTML1Click();
    void ZapiszwformacieSVG1Click();
    void ZapiszwformacieWMF1Click();
    void doplikuGEDCOMged1Click();
    void wformacieKVkv1Click();

    // The remembered Down states of the two centring toggles (per program run).
    static inline bool CentrujBezAnimacji = true;
    static inline bool CentrujPoKliknieciu = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* event) override;
    void reject() override;

private:
    friend class PaintBoxWidget;
    void BuildMenus();
    void BuildMenuEksportu(QMenu* plik);
    QMenu* BuildMenuStruktury(QMenu* menu, const QString& przyrostek);
    void UstawMenuEksportu();
    void BuildPopup();
    // The constructor's parts.
    void budujPanelLewy(QSplitter* splitter);
    void budujPanelPrawy(QSplitter* splitter);
    void podlaczWidok();
    void podlaczNawigacje();
    QWidget* BuildToolBar();
    QWidget* BuildRightBar();
    QAction* akcja(QMenu* menu, const QString& nazwa, const QString& tekst, std::function<void()> fn);
    void FormActivate() override;
    void ustawPrzyciski();
    void pokazPodsumowanie();
    void wypelnijMenuPokolen(QMenu* menu, bool przodkow);
    void zaznaczWezel(StructureTreeNode* wezel);
    void zastosujPaski();

    // ---- persons list and person commands (own block) ----
    void budujListeOsob();
    void budujMenuOsob(QMenu* edycja, QMenu* predefiniowane, QMenu* raporty, QMenu* pomoc);
    void podlaczPolecenia();
    void ustawPopupOsob();
    QTreeView* m_listaOsob = nullptr;
    ListaOsobModel* m_modelOsob = nullptr;
    QComboBox* m_zakres = nullptr;
    QMenu* m_popupOsob = nullptr;
    QMenu* m_menuZestawow = nullptr;
    QMenu* m_popupZestawow = nullptr;

    TreeWindowServices m_uslugi;
    NawigacjaWidoku m_nav;
    QHash<QString, QAction*> m_akcje;
    QHash<QString, QToolButton*> m_przyciski;
    QLabel* m_tytul = nullptr;
    QTabWidget* m_strony = nullptr;
    QWidget* m_lewy = nullptr;
    QTreeView* m_tree = nullptr;
    StructureTreeModel* m_model = nullptr;
    QWidget* m_osoby = nullptr;
    QTableView* m_podsumowanie = nullptr;
    QStandardItemModel* m_modelPodsumowania = nullptr;
    PaintBoxWidget* m_paintBox = nullptr;
    QScrollBar* m_paskSzer = nullptr;
    QScrollBar* m_paskWys = nullptr;
    QSlider* m_suwak = nullptr;
    QLabel* m_etykietaSkali = nullptr;
    QTimer* m_timer = nullptr;
    QMenu* m_popup = nullptr;
    QMenu* m_menuPrzodka = nullptr;
    QMenu* m_menuPotomka = nullptr;
    QMenu* m_popupPokolen = nullptr;
    QToolButton* m_pokoleniaP = nullptr;
    QToolButton* m_pokoleniaD = nullptr;
    QToolButton* m_bezKroku = nullptr;
    QToolButton* m_centrujKlik = nullptr;
    QString m_tytulOkna;
    int m_szerokoscPaneluLewego = 4;
    int m_obrotKolka = 0;
    bool m_programowo = false;
    bool m_zamykanie = false;
    bool m_pierwszePokazanie = false;
};

// The tree window once created (set by its constructor).
extern TFormWidokDrzewa* FormWidokDrzewa;
// Fills the main window's tree services with the tree window (program
// start, before the main window is made).
void InstallTreeWindow(MainWindowServices& uslugi);
// "Drukuj drzewo ...": the print and export dialog on the view, made once
// with the services given here and shown modally.
void PokazWydrukDrzewa(TWidokChart& widok, int strony, QWidget* parent, const TreePrintServices& uslugi);
