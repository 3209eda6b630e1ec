#pragma once

#include <QDialog>
#include <QHash>

#include <functional>

#include "chart/BudujWidok.h"
#include "treewindow/GenWidokDane.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TWidok;

// "Ustawienia drzewa": creates a saved tree view or changes one. The dialog
// maps its controls to GenWidokDane, which holds the rules; it also carries
// the chart build's working state (Kontekst).
class TFormGenWidok : public QDialog
{
    Q_OBJECT

public:
    explicit TFormGenWidok(QWidget* parent = nullptr);
    ~TFormGenWidok() override;

    // Fills the dialog for the view (null: a new view); hides "Zastosuj"
    // when the flag is set. The caller then shows it modally.
    void EdytujUstawieniaWidoku(TWidok* widok, bool ukryjZastosuj);
    // Validates and stores; with zPrzycisku ("Zastosuj") the tree window
    // rebuilds, else the dialog closes with OK. False when a check failed.
    bool ZastosujUstawienia(bool zPrzycisku);
    // The starting tab (3 header, 4 footer), applied when the dialog shows.
    void UstawStrone(int tag) { m_tagStrony = tag; }

    // The view the dialog edits (after saving a new view: the new view, which
    // the caller takes over).
    TWidok* Widok() const { return m_widok; }
    void ZwolnijWidok() { m_widok = nullptr; }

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
    void KrokLiczby(const QString& nazwa, bool wGore);
    // The picture file of the title page.
    void WybierzZdjecie();

    // A control by its object name (tests and the window's handlers).
    QWidget* Kontrolka(const QString& nazwa) const { return m_kontrolki.value(nazwa); }
    QTabWidget* Strony() const { return m_strony; }

    // The chart build's working state (shared with the build).
    ChartBuildContext Kontekst;

    // The tree window's rebuild after "Zastosuj".
    static inline std::function<void()> przebudujDrzewo;
    // The person picker: the chosen person ids (first taken). Unset:
    // "Wybierz z listy" is disabled.
    static inline std::function<QList<int>(QWidget* parent)> wybierzOsobe;
    // The dialogs the window opens, each replaceable (tests answer them
    // without a window). The font chooser with a font text and a colour,
    // given back changed on OK (false: cancelled).
    static std::function<bool(QWidget* parent, QString& czcionka, int& kolor)> wybierzCzcionkeDialog;
    // The colour dialog on a colour (false: cancelled).
    static std::function<bool(QWidget* parent, int& kolor)> wybierzKolorDialog;
    // The file dialog of pictures from the file named now; empty when cancelled.
    static std::function<QString(QWidget* parent, const QString& obecny)> wybierzZdjecieDialog;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* event) override;

private:
    QLineEdit* edit(const QString& nazwa);
    QCheckBox* check(const QString& nazwa, const QString& tekst);
    QComboBox* combo(const QString& nazwa, const QStringList& pozycje);
    QToolButton* kolor(const QString& nazwa);
    QLayout* liczba(const QString& nazwa);
    QToolButton* przyciskTrzyKropki(const QString& nazwa);
    void ustawKolor(const QString& nazwa, int kolor);
    int kolorPanelu(const QString& nazwa) const;
    void regulyZdjec();
    void regulyRodzenstwa();
    void regulyNaglowka();
    void pokazOsobe();
    QWidget* budujOgolne();
    QWidget* budujUklad();
    QWidget* budujNaglowek(bool stopka);
    QWidget* budujMetryke();
    QWidget* budujParametry();

    QTabWidget* m_strony = nullptr;
    QHash<QString, QWidget*> m_kontrolki;
    QHash<QString, int> m_kolory;
    QMenu* m_menuPol = nullptr;
    int m_polePola = 1;
    TWidok* m_widok = nullptr;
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
