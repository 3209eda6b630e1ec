#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <functional>

class KVBaza;
class TDaneOsoby;
class TRodzina;
struct OknaOsob;

// The family form's logic: the couple with the parents, grandparents and
// children around a central person, the label texts, the button states, the
// history, the animation steps and the editing commands. The window draws
// what this holds and hands its events here.

// Gradient colours of a person box: female, male, unknown sex, disabled.
QPair<QColor, QColor> KoloryPola(bool wlaczone, int plec);

// Width of one child panel and the left edge of the first: panels are
// centred in the strip, each at most 180 wide.
struct UkladDzieci
{
    int szerokosc = 140;
    int poczatek = 0;
};
UkladDzieci RozlozDzieci(int szerokoscPaska, int liczba, int szerokoscDotad = 140);

// What a link target of a label asks for. Only the targets the form builds
// itself mean anything: whatever else a text may carry does nothing.
struct PolecenieLinku
{
    enum Rodzaj { Nic, Edytuj, WstawRodzica, WstawOsobe, DodajMalzonka, WstawMalzonka };
    Rodzaj rodzaj = Nic;
    int id = -1;    // Edytuj: the person
    int grupa = -1; // WstawRodzica: 0 r1, 1 r2, 2 d1 .. 5 d4
    bool mezczyzna = false;
};
PolecenieLinku RozbierzLink(const QString& cel);

// One pair of the parents' (R, T) or grandparents' (D1 to D4) bands.
struct ParaRodzicow
{
    QString prefiks; // "insert_r1" ...
    TRodzina* zwiazek = nullptr;
    int idMeza = -1, idZony = -1; // the box tags
    QString etykietaMeza, etykietaZony;
    int kolorMeza = -1, kolorZony = -1; // colour marks, -1 window text
    int zdjecieMeza = -1, zdjecieZony = -1;
    QString etykietaZwiazku; // plain text; the window decides the alignment
    int kolorZwiazku = -1;
    int idZwiazku = -1;
    bool wlaczone = false;
    int plecMeza = 1, plecZony = 0; // for the colours
    bool przyciskWstaw = false;     // "..." visible
    bool przyciskOsobyMeza = false, przyciskOsobyZony = false;
};

struct PanelDziecka
{
    int id = -1;
    int plec = 2;
    int awatar = 100; // 4 son, 3 daughter, 100 unknown
    QString etykieta; // mark-up
    int kolor = -1;
    int zdjecie = -1;
    bool zdjecieWidoczne = false;
    bool zaznaczony = false;
    bool maZwiazki = false;
};

struct PozycjaMenu
{
    QString tekst;
    int id = -1;
    bool zaznaczona = false;
};

// The animated move: a box slides from its place to its target in steps.
struct Animacja
{
    std::array<double, 4> poczatek{}; // left, top, width, height
    std::array<double, 4> przyrost{};
    int liczbaKrokow = 0;
    int krok = 0;
    int osoba = -1;
    int zwiazek = -1;
    bool trwa = false;
    std::array<int, 4> pozycja{}; // where the last tick placed the box
    // The box's place at the current step (truncated toward zero).
    std::array<int, 4> Polozenie() const;
};

class FamilyForm
{
public:
    explicit FamilyForm(KVBaza& baza);

    // Windows this form opens; tests set their own.
    struct Okna
    {
        // The person editor on a person (mode 10, single, links); returns the
        // editor's follow-up request (-1 none, 0 family form, 1 tree).
        std::function<int(TDaneOsoby& osoba, bool linki)> edytujOsobe;
        // The union editor on a union, modal.
        std::function<void(int idZwiazku)> edytujZwiazek;
        // A person's unions dialog, modal.
        std::function<void(int idOsoby)> zwiazkiOsoby;
        // The picker in union mode: chosen ids.
        std::function<QList<int>()> wybierzZwiazki;
        // The picker in person mode, one row: chosen ids.
        std::function<QList<int>()> wybierzOsobe;
        // The family names chooser: true on OK with the chosen names joined by ";".
        std::function<bool(QString& nazwy)> wybierzRodziny;
    };
    Okna okna;
    // The person editor and picker the union operations use.
    const OknaOsob* oknaOsob = nullptr;

    // ---- filling -----------------------------------------------------------------
    // False when the person no longer exists (the form keeps what it showed).
    bool FillFormularz(bool first, int personId, int unionId, bool noHistory);
    bool Odswiez(bool noHistory);

    int OsobaGlownaId = -1;
    TDaneOsoby* OsobaGlowna = nullptr;
    TDaneOsoby* MazPary = nullptr;
    TDaneOsoby* ZonaPary = nullptr;
    TRodzina* ZwiazekPary = nullptr;
    TRodzina* ZwiazekR = nullptr;
    TRodzina* ZwiazekT = nullptr;
    std::array<TRodzina*, 4> ZwiazekD{};
    int ZaznaczoneDziecko = -1;
    bool OtwartyZEdytoraOsoby = false;
    bool PierwszaAktywacja = true;

    // Bands: pary[0] R, [1] T, [2..5] D1..D4.
    std::array<ParaRodzicow, 6> pary;
    // The couple band.
    QString nazwaMeza, nazwaZony, szczegolyMeza, szczegolyZony;
    int kolorMeza = -1, kolorZony = -1;
    int zdjecieMeza = -1, zdjecieZony = -1, zdjecieZwiazku = -1;
    QString opisZwiazku, idZwiazku;
    int kolorZwiazku = -1;
    QString zwiazkiMeza, zwiazkiZony; // "Związki (..) ..."
    bool zwiazkiMezaPogrubione = false, zwiazkiZonyPogrubione = false;
    QList<PozycjaMenu> menuZwiazkowMeza, menuZwiazkowZony;
    QString rodzenstwoMeza, rodzenstwoZony;
    QList<PozycjaMenu> menuRodzenstwaMeza, menuRodzenstwaZony;
    QList<PanelDziecka> dzieci;
    QString naglowekDzieci;
    // Arrows above the grandparents: visible and green (has parents), codes 1..8.
    std::array<bool, 8> strzalkaWidoczna{}, strzalkaZielona{};

    // Button states after a fill.
    struct Przyciski
    {
        bool dodajZone = false, usunZone = false;
        bool dodajMeza = false, usunMeza = false;
        bool edytujZwiazek = false, usunZwiazek = false;
        bool dzieci = false, sortuj = false;
        bool zwiazkiMeza = false, zwiazkiZony = false;
        bool wstecz = false, dalej = false, historia = false;
    } przyciski;

    // The one-line description of a person in the form's texts.
    static QString Opis(TDaneOsoby& osoba);
    // " †" for the deceased when the setting asks.
    static QString ZnakZmarlej(bool zmarla);

    // ---- history ------------------------------------------------------------------
    QList<QPair<QString, int>> ListaHistorii;
    QList<int> HistoriaWstecz;
    int PozycjaHistorii = 0;
    void DodajDoHistorii(const QString& opis, int id);
    void ClearHistoria();
    void CzyscHistorie();
    void Wstecz();
    void Dalej();
    // Keys: Backspace/Page Up back, Page Down forward; true when consumed.
    bool KlawiszWstecz();
    bool KlawiszDalej();

    // ---- moves ----------------------------------------------------------------------
    Animacja animacja;
    int WymuszonyZwiazek = -1;
    // Starts a move to `osoba` with its union; the box slides from `z` to `do_`.
    void RozpocznijRuch(int osoba, int zwiazek, const std::array<double, 4>& z, const std::array<double, 4>& do_);
    // One timer tick; true when the move ended (the form is then refilled).
    bool Krok();
    // The union shown for a box of the pair bands: its pair's union, or the
    // forced one.
    int ZwiazekDlaPary(int para) const;
    // Arrow code 1..8: the new central person and union.
    QPair<int, int> CelStrzalki(int kod) const;
    // A child's unions popup: "Związek z ..." items.
    QList<PozycjaMenu> MenuZwiazkowDziecka(int idOsoby) const;

    // ---- editing --------------------------------------------------------------------
    // A clicked link; the result is the person editor's follow-up request of an
    // "edit_" link (-1 otherwise).
    int Link(const QString& cel);
    // A link of the union description ("dodaj", "wstaw").
    void LinkOpisuZwiazku(const QString& cel);
    int EdytujOsobe(int id);
    bool WstawRodzica(bool mezczyzna, int idDziecka, TRodzina* zwiazek);
    int NowaOsoba(bool kobieta, int idKrewnego);
    int NowyZwiazekMalzonka(bool dlaMeza);
    void ObslugaZwiazku(int tag);
    void DodajDoRodziny(int tag);
    void UsunDziecko(int idDziecka);
    void Sortuj();
    void EdycjaZwiazku(int idZwiazku);
    void EdytujListeZwiazkow(bool maz);
    void WstawRodzicowZListy(int tag);
    void UsunPowiazanieZRodzicami(int tag);
    // "Rodzina": adds the chosen names to all records on the form, or clears them.
    void DodajRodzine();
    void UsunRodzine();

private:
    void WypelnijPare(ParaRodzicow& p, const QString& prefiks, TRodzina* zwiazek, bool jestDziecko, bool zdjecia);
    void WypelnijMalzonkow();
    void WypelnijZwiazekIDzieci();
    QString MenuZwiazkow(TDaneOsoby* osoba, QList<PozycjaMenu>& menu, bool& pogrubione);
    QString Rodzenstwo(TRodzina* rodzice, TDaneOsoby* osoba, QList<PozycjaMenu>& menu);
    void UstawPrzyciski();
    QString LiniaId(TDaneOsoby& osoba) const;
    void UstawPoleRodzina(bool ustaw, const QString& nazwy, TDaneOsoby* osoba, TRodzina* zwiazek);

    KVBaza& m_baza;
};

class TParamDrawPDFWidokRodziny;

// The family-form printout's page parameters: the child layout centres on
// the person as a child of its parents, the union layout on the union.
// Returns the one-line description of the person the file is named after
// (surname first), empty when the layout has no main union; the output file
// is that description made safe, "_", the person's id and ".pdf" in `folder`.
QString ParametryWydrukuFormularza(KVBaza& baza, bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId,
                                   const QString& folder, TParamDrawPDFWidokRodziny& p);
