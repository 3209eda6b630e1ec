#pragma once

#include <QToolButton>

#include <functional>

#include "chart/BudujWidok.h"
#include "foundation/ui/ProgramWindow.h"
#include "treewindow/GenWidokDane.h"
#include "treewindow/ui/TreeWindowServices.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TWidok;

// A colour panel of the dialog: the button shows the colour it holds and
// opens the colour dialog.
class PanelKoloru : public QToolButton
{
    Q_OBJECT

public:
    explicit PanelKoloru(QWidget* parent);
    int Kolor() const { return m_kolor; }
    void UstawKolor(int kolor);

private:
    int m_kolor = 0;
};

// "Ustawienia drzewa": creates a saved tree view or changes one. The dialog
// shows GenWidokDane, which holds the rules; one table of its controls and
// the values they show serves both directions (SettingsControls in the
// source).
class TFormGenWidok : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormGenWidok(QWidget* parent = nullptr);
    // The dialog with what it reaches outside itself (TreeWindowServices.h).
    explicit TFormGenWidok(TreeSettingsServices uslugi, QWidget* parent = nullptr);
    ~TFormGenWidok() override;

    // Fills the dialog for the view (null: a new view); hides "Zastosuj"
    // when the flag is set. `przebuduj`, given by the caller that shows the
    // chart of the view, rebuilds it after "Zastosuj". The caller then shows
    // the dialog modally.
    void EdytujUstawieniaWidoku(TWidok* widok, bool ukryjZastosuj, std::function<void()> przebuduj = {});
    // Validates and stores; with zPrzycisku ("Zastosuj") the caller's
    // rebuild runs, else the dialog closes with OK. False when a check failed.
    bool ZastosujUstawienia(bool zPrzycisku);
    // The starting tab (3 header, 4 footer), applied when the dialog shows.
    void UstawStrone(int tag) { m_tagStrony = tag; }

    // The view the dialog edits (after saving a new view: the new view, which
    // the caller takes over).
    TWidok* Widok() const { return m_widok; }
    void ZwolnijWidok()
    {
        m_widok = nullptr;
        m_przebuduj = {};
    }

    // The values shown now (read from the controls).
    GenWidokDane Dane() const;
    void PokazDane(const GenWidokDane& d);

    // "Przywróć domyślne ustawienia", "Zapisz ustawienia dla wszystkich
    // widoków", "Ustaw tę wartość jako domyślną dla nowych widoków",
    // "Wstaw wartość domyślną" and the field menu (tag 1 title, 2 subtitle,
    // 3 record text).
    void PrzywrocDomyslne();
    void ZapiszDlaWszystkich();
    bool UstawJakoDomyslne();
    void WstawWartoscDomyslna(int pole);
    void WstawPole(int pole, int tag);
    // The type change rules; a change by the user proposes a name.
    void ZmianaTypu(bool przezUzytkownika);
    void ZaproponujNazwe();
    // A "..." button of the title-page fonts ("T" title, "TS" subtitle, "S"
    // sentence, "M" record text): the font chooser on that font text and
    // colour panel; on OK both take the chosen ones.
    void WybierzCzcionke(const QString& klucz);
    // An arrow of a title-page number edit: steps its number (0 to 100).
    void KrokLiczby(QLineEdit* pole, bool wGore);
    // The picture file of the title page.
    void WybierzZdjecie();

    const TreeSettingsServices& Uslugi() const { return m_uslugi; }

    // ---- the controls (object names as the members)

    QTabWidget* PageControl1 = nullptr;
    // "Ogólne"
    QLineEdit* Nazwa = nullptr;
    QLineEdit* Osoba = nullptr;
    QPushButton* ButtonWybierzOsobe = nullptr;
    QLineEdit* Rodzina = nullptr;
    QPushButton* BitBtnWybierz = nullptr;
    QLineEdit* Oznaczenie = nullptr;
    QComboBox* Typ = nullptr;
    QComboBox* Zestaw = nullptr;
    QLineEdit* OdstepPokolenia = nullptr;
    QLineEdit* OdstepOsoby = nullptr;
    QLineEdit* MarginesX = nullptr;
    QLineEdit* MarginesGora = nullptr;
    QLineEdit* MarginesDol = nullptr;
    QComboBox* ZdjeciaType = nullptr;
    QCheckBox* WidokZdjec = nullptr;
    QCheckBox* CentrujOpisy = nullptr;
    QCheckBox* ZdjecieZwiazku = nullptr;
    QCheckBox* MaksSzerokosc = nullptr;
    QLineEdit* Szerokosc = nullptr;
    QToolButton* SpeedButtonDomyslne = nullptr;
    QLineEdit* SzerokoscZdjecia = nullptr;
    QLineEdit* WysNag = nullptr;
    QLineEdit* WysWiersz = nullptr;
    QLineEdit* WysWierszZw = nullptr;
    QComboBox* OpisZwLiczbaLinii = nullptr;
    QCheckBox* RodzOsoby = nullptr;
    QCheckBox* PokazPotomkow = nullptr;
    QCheckBox* PokazWsp = nullptr;
    QCheckBox* RodzWsp = nullptr;
    QCheckBox* TrybDolaczWspl = nullptr;
    QCheckBox* RozwijajAdopcje = nullptr;
    QCheckBox* UkryjNN = nullptr;
    QCheckBox* PowielajZw = nullptr;
    QCheckBox* LinieZycia = nullptr;
    QCheckBox* PokazRodzenstwo = nullptr; // hidden
    // hidden: what the chart offers instead lives in the type list and the sets
    QCheckBox* DrzewoPrzodkow = nullptr;
    QCheckBox* DrzewoPotomkow = nullptr;
    QPushButton* ButtonOblicz = nullptr;
    QLineEdit* SzerokoscEtykiety = nullptr;
    QComboBox* LiczbaLiniiOpisu = nullptr;
    QGroupBox* GroupBoxWyswietlajZdjecie = nullptr;
    // "Układ danych" ("Dol", "Lewo", "Prawo" hidden)
    QRadioButton* Gora = nullptr;
    QRadioButton* SrodekPion = nullptr;
    QRadioButton* Dol = nullptr;
    QRadioButton* Lewo = nullptr;
    QRadioButton* SrodekPoz = nullptr;
    QRadioButton* Prawo = nullptr;
    QCheckBox* Lustro = nullptr;
    QCheckBox* UkladPionowoPoziomy = nullptr;       // hidden
    QCheckBox* UkladPionowoPoziomySingle = nullptr; // hidden
    QLabel* LabelUkladOpis = nullptr;               // hidden
    // "Nagłówek", "Stopka"
    QCheckBox* NaglowekR = nullptr;
    QLineEdit* NaglowekT = nullptr;
    QComboBox* NaglowekWY = nullptr;
    QComboBox* NaglowekFN = nullptr;
    QComboBox* NaglowekFS = nullptr;
    PanelKoloru* NaglowekFK = nullptr;
    QLineEdit* NaglowekSize = nullptr;
    QCheckBox* StopkaR = nullptr;
    QLineEdit* StopkaT = nullptr;
    QCheckBox* StopkaDa = nullptr;
    QComboBox* StopkaWY = nullptr;
    QComboBox* StopkaFN = nullptr;
    QComboBox* StopkaFS = nullptr;
    PanelKoloru* StopkaFK = nullptr;
    QLineEdit* StopkaSize = nullptr;
    // "Strona tytułowa"
    QCheckBox* MetrykaPokaz = nullptr;
    QLineEdit* MetrykaTytul = nullptr;
    QLineEdit* MetrykaTytulSub = nullptr;
    QLineEdit* MetrykaZdjecie = nullptr;
    QToolButton* ButtonZdjecie = nullptr;
    QPlainTextEdit* MetrykaSentencja = nullptr;
    QPlainTextEdit* MetrykaText = nullptr;
    QToolButton* ButtonPole1 = nullptr;
    QToolButton* ButtonPole2 = nullptr;
    QToolButton* ButtonPole3 = nullptr;
    QMenu* PopupMenuPola = nullptr;
    // "Strona tytułowa - parametry"
    QLineEdit* FontT = nullptr;
    QLineEdit* FontTS = nullptr;
    QLineEdit* FontS = nullptr;
    QLineEdit* FontM = nullptr;
    PanelKoloru* KolorT = nullptr;
    PanelKoloru* KolorTS = nullptr;
    PanelKoloru* KolorS = nullptr;
    PanelKoloru* KolorM = nullptr;
    QLineEdit* PrzeT = nullptr;
    QLineEdit* PrzeTS = nullptr;
    QLineEdit* PrzeS = nullptr;
    QLineEdit* PrzeM = nullptr;
    QComboBox* WyrS = nullptr;
    QComboBox* WyrM = nullptr;
    QLineEdit* PrzesP = nullptr;
    QLineEdit* WysP = nullptr;
    QLineEdit* SzerStrony = nullptr;
    QCheckBox* LiniaRozdz = nullptr;
    PanelKoloru* KolorLinii = nullptr;
    // the bottom bar
    QToolButton* SpeedButtonMenu = nullptr;
    QLabel* LabelDataAktualizacji = nullptr;
    QPushButton* BitBtnZastosuj = nullptr;
    QPushButton* BitBtnZamknij = nullptr;
    QPushButton* BitBtnResetuj = nullptr; // hidden, does nothing
    QPushButton* BitBtnZapisz = nullptr;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* event) override;

private:
    template <class T>
    T* nazwany(T* kontrolka, const char* nazwa);
    QLineEdit* edit(QLineEdit*& pole, const char* nazwa);
    QCheckBox* check(QCheckBox*& pole, const char* nazwa, const QString& tekst);
    QComboBox* combo(QComboBox*& pole, const char* nazwa, const QStringList& pozycje);
    PanelKoloru* kolor(PanelKoloru*& pole, const char* nazwa);
    QLayout* liczba(QLineEdit*& pole, const char* nazwa);
    QToolButton* przyciskTrzyKropki(QToolButton*& pole, const char* nazwa);
    void regulyZdjec();
    void regulyRodzenstwa();
    void regulyNaglowka();
    void pokazOsobe();
    void pokazBlad(const GenWidokDane::Blad& b);
    QWidget* budujOgolne();
    QWidget* budujUklad();
    QWidget* budujNaglowek(bool stopka);
    QWidget* budujMetryke();
    QWidget* budujParametry();

    int m_polePola = 1;
    TWidok* m_widok = nullptr;
    std::function<void()> m_przebuduj;
    TreeSettingsServices m_uslugi;
    int m_idOsoby = -1;
    int m_tagStrony = 0;
    bool m_wypelnianie = false;
};

// The dialog created once at program start (null before).
extern TFormGenWidok* FormGenWidok;

// The hourglass cursor for the lifetime of the guard (long work such as a
// chart's rebuild); the cursor shown before comes back at its end.
class TWaitCursor
{
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};
