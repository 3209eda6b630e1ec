#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

#include "chart/BudujWidok.h"
#include "treewindow/StrukturaDrzewa.h"

class TElement;
class TWidokChart;
class ZestawParametrow;

// The tree window without its widgets: the display state of the bound view
// (guards, zoom anchor, drag, centring animation, the scroll bars' ranges and
// positions, the track bar), the navigation arithmetic and every command that
// changes what the window shows. The window maps its controls' events to
// these members and shows what the hooks report; tests drive it directly.
//
// The window holds only a pointer to the view: the opener owns it. Release()
// drops the pointer when the window closes, after which nothing reaches the
// view.
class NawigacjaWidoku
{
public:
    // The parameter sets the bound views take theirs from (the window gives
    // the program's list); the navigation reads no other.
    explicit NawigacjaWidoku(const QList<ZestawParametrow*>& zestawy);

    // ---- the arithmetic (pure functions, tested by tables) -------------------------
    // Pixels to chart units (toChart) or chart units to pixels at the scale
    // (per cent), truncated toward zero.
    static int PrzeliczSkale(int wartosc, bool doWykresu, int skala);
    // Pages across (width) and down (height) of a chart on A4 pages of 595 by 842.
    static QSize SiatkaStron(int szerokosc, int wysokosc);
    // The centring animation for a distance in chart units: no steps when
    // at most 1 unit moves on both axes, else 10 to 3 steps (the first count
    // giving a step of 20 units or more on either axis, else 3).
    struct Animacja
    {
        int kroki = 0;
        double dx = 0;
        double dy = 0;
    };
    static Animacja KrokiCentrowania(int dx, int dy);
    // The track bar position after one wheel step.
    static int KrokKolka(int pozycja, bool wDol, bool suwakMaFokus);
    // The scroll origin's movement of a pad direction (1 to 9; 5 none) for a
    // bitmap of that size: a fifth of it, the pixels taken as chart units.
    static QPoint KrokPada(int kierunek, int szerokoscBitmapy, int wysokoscBitmapy);
    // The tooltip of an element: its person part's title and additional
    // text, then each visible entry's (person box) or the union part's
    // (couple box), trimmed.
    static QString TekstPodpowiedzi(const TElement& element);

    // ---- hooks the window fills (all may stay empty) -------------------------------
    std::function<void()> naOdswiezenie;                    // the bitmap changed: repaint the paint box
    std::function<void()> naPaski;                          // scroll bar ranges or positions changed
    std::function<void()> naSuwak;                          // the track bar position changed
    std::function<void(bool start)> naStrukture;            // the structure tree is refilled (start / end)
    std::function<void()> naStanyWezlow;                    // node images or texts changed
    std::function<void(StructureTreeNode*)> naZaznaczWezel; // select a node in the tree
    std::function<void(bool)> naTimer;                      // start or stop the animation timer
    std::function<void()> naPodsumowanie;                   // the summary and title changed
    std::function<void()> naPrzyciski;                      // type and layout buttons follow the view
    std::function<void()> naOsoby;                          // refill the persons list
    // The view's hidden-branch list and tree data outside this window.
    std::function<void()> naZapisano;   // the view was stored into the list of trees
    std::function<void()> naZapiszNowy; // a new tree kept on closing: the window's save command, which names it
    std::function<void()> naListeDrzew; // a rebuild after new settings: the main window's list of trees

    // ---- binding and display ------------------------------------------------------
    TWidokChart* Widok() const { return m_widok; }
    void UstawWidok(TWidokChart* widok);
    // Drops the view: timer stopped, every later call finds no view.
    void Release();
    void ResetujWymiaryRobocze();
    void PrzywrocWymiary();
    void UstawStronyWydruku();
    QString TekstTytulu() const;
    void UstawPaskiPrzewijania();
    void UstawPozycjePaskow(int x, int y);
    void OgraniczPrzesuniecie();
    // Renders the view into its bitmap at the paint box's size.
    void OdswiezWidok(const QString& etykieta, bool zmianaRozmiaru);
    void DopiszLog(const QString& etykieta);
    void PrzebudujWidok(int idOsoby);
    void Aktywacja();
    void PaskiZmienione(int pozycjaX, int pozycjaY);

    // ---- centring ---------------------------------------------------------------
    void CentrujElement(TElement* element, StructureTreeNode* wezel, bool zaznacz, bool odswiez,
                        bool tylkoGdyCentrowanie);
    void CentrujNaZaznaczonym(TElement* element);
    // An all-in-one view's row of the persons list: the chart centred on the
    // person's node of the graph and repainted. False (nothing moves) when
    // the graph holds no node of the person.
    bool CentrujNaOsobieGrafu(int idOsoby);
    void Timer1Timer();
    // A node chosen in the structure tree (unless the program selects it).
    void WybranoWezel(StructureTreeNode* wezel);

    // ---- zoom, pad, keys and mouse ----------------------------------------------
    void ZapamietajKursor(int x, int y);
    // The zoom handler: the requested scale (a menu tag, or the track bar
    // position when fromTrackBar).
    void ZmienSkale(int skala, bool zSuwaka);
    // A wheel step at paint-box coordinates; false (unhandled) outside the paint box.
    bool Kolko(int x, int y, bool wDol);
    void Przesun(int kierunek);
    void MyszWcisnieta(int x, int y, bool prawy);
    void MyszPrzesunieta(int x, int y, bool lewyWcisniety);
    void MyszZwolniona();
    // True while a drag shows the drag cursor.
    bool Przesuwanie() const { return m_przeciaganie; }
    TElement* ElementW(int x, int y) const;

    // ---- structure tree, branches and generations --------------------------------
    void PrzelaczWidocznosc(StructureTreeNode* wezel);
    void ZmianaElementowWWidoku(TElement* element);
    bool PokazUkryjOsoby(int tag);
    struct StanMenu
    {
        bool pokazWybrana = false, ukryjWybrana = false, edycja = false, centruj = false, drzewoOsoby = false;
        bool pokazWsp = false, ukryjWsp = false, daneZwiazku = false, pokazPotomkow = false, ukryjPotomkow = false;
        bool pokazPrzodkow = false, ukryjPrzodkow = false, drugiZwiazek = false;
    };
    StanMenu StanMenuStruktury() const;
    // Re-rooting: the person becomes the root and the chart is rebuilt.
    void ZmienKorzen(int idOsoby);
    // The parents (husband, wife) and the children of the root person, for
    // the re-root submenus: (person id, caption).
    QList<QPair<int, QString>> RodziceKorzenia(bool& jestRodzina) const;
    QList<QPair<int, QString>> DzieciKorzenia(bool& jestZwiazek) const;
    void ZmienLiczbePokolen(int limit, bool przodkow);
    static QString TekstLiczbyPokolen(int limit);
    // Generations present on a side of the built chart.
    int PokoleniaWWidoku(bool przodkow) const;
    void Wyroznij(int tag, bool wlaczone);
    void PrzejdzDoTegoSamegoZwiazku();

    // ---- type, layout and parameter sets ------------------------------------------
    void ZmienWyrownanieWidoku(int tag);
    // Rebuild after the settings changed (the tree settings dialog, the type switches).
    void Ustawienia();
    void UstawZestaw(int idZestawu);
    void ZastosujZestaw(int idZestawu);
    void PrzeliczStrukture();

    // ---- saving and closing ------------------------------------------------------
    void Zapisz();
    void ZapiszNaKarcieDrzewa();
    void ZapiszJakoDomyslne();
    void RysujGraniceStron(bool wlaczone);
    // The closing questions; false: the window stays open.
    bool Zamykanie(bool przegladarka, bool pytajONowy);

    // ---- window state -------------------------------------------------------------
    bool Wiazanie = false;
    bool BlokadaOdswiezania = false;
    bool BlokadaPaskow = false;
    bool PierwszaAktywacja = false;
    bool Zmieniony = false;
    bool ZaznaczanieProgramowe = false;
    bool MyszNadWykresem = false;
    int OsobaDoZaznaczenia = -1;
    QPoint StartPrzesuwania{-1, -1};
    QPoint PoczatekPrzesuwania;
    QPoint KotwicaPiksele;
    QPoint KotwicaJednostki;
    QPoint KotwicaWykresu;
    double KrokAnimacjiX = 0;
    double KrokAnimacjiY = 0;
    int LiczbaKrokow = 0;
    int NumerKroku = 0;
    bool TimerAktywny = false;
    // Down states of "Centruj widok na wybraną osobę w jednym kroku (bez
    // animacji)" and "Centruj widok na wybraną osobę".
    bool BezKroku = true;
    bool CentrujPoKliknieciu = false;
    // The paint box's size, the scroll bars and the track bar as the window shows them.
    int SzerokoscPola = 0;
    int WysokoscPola = 0;
    int MaksX = 0, MaksY = 0, PozycjaX = 0, PozycjaY = 0;
    int DuzyKrokX = 0, DuzyKrokY = 0, MalyKrokX = 0, MalyKrokY = 0;
    int PozycjaSuwaka = 100;
    int KrokSuwaka = 5;
    bool SuwakMaFokus = false;
    bool CelMenuPokolen = false;
    StructureTreeNode* Zaznaczony = nullptr; // the structure tree's selected node
    QStringList Log;                         // refresh log, newest first
    int LicznikLogu = 1;
    StrukturaDrzewa Struktura;
    ChartBuildContext Kontekst;

private:
    // A view's set as the given list has it: the set of the id, else the
    // default set (id -1, the id the view then keeps), else none.
    struct ZestawWidoku
    {
        const ZestawParametrow* zestaw = nullptr;
        int id = -1;
    };
    ZestawWidoku znajdzZestaw(int idZestawu) const;
    // OdswiezWidok's drawing with the view's set already found.
    void odswiez(const QString& etykieta, const ZestawParametrow* zestaw);
    void przesunDo(int x, int y);
    void ustawSuwak(int pozycja);
    const QList<ZestawParametrow*>* m_zestawy;
    TWidokChart* m_widok = nullptr;
    bool m_przeciaganie = false;
};
