#pragma once

// The main window's command controls tied to the commands, once at start:
// the tabs' buttons by their object names, the list popup's items by their
// names, the Ins and Del keys by list. A control nobody took stays as the
// main window made it (its popup item disabled).

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "commands/ui/MainWindowCommandHost.h"
#include "shell/ui/MainWindowServices.h"

class QAbstractItemView;
class QAction;
class TFormSlownikDrzew;

// Where the main window's services this library fills before the window is
// made (UslugiPolecenOknaGlownego) lead: the commands made after it, each
// part of which sets its target here as it ties its controls.
struct CelePolecenOkna
{
    std::function<void(int rodzaj)> filterEditor;
    std::function<void(int rodzaj, const QString& sekcja)> filterPreset;
    std::function<bool(const QString& plik, int typMiejsc, int szerokosc, int wysokosc)> placesMapPage;
    std::function<void()> groupPhotoViewer;
    std::function<void(int lista, const QString& kategoria)> dodajDoKategorii;
    PoleceniaDrzew polecenieDrzew;
};

class MainWindowCommands : public QObject
{
    Q_OBJECT

public:
    explicit MainWindowCommands(TFormSlownikDrzew& okno, CommandHostServices uslugi = {});
    ~MainWindowCommands() override;

    TFormSlownikDrzew& Okno() const { return m_okno; }
    MainWindowCommandHost& Host() { return m_host; }
    CelePolecenOkna& Cele() { return m_cele; }

    // The list popup's item of that name (lista: the list the popup is
    // shown on; id: the item's own record, -1 none).
    void NaPozycjiListy(const QString& nazwa, std::function<void(int lista, int id)> polecenie);
    // Ins and Del on the list's tab; the command says whether it took the key.
    void NaDodaj(int lista, std::function<bool()> polecenie);
    void NaUsun(int lista, std::function<bool()> polecenie);
    // A click on the main window's button of that object name; false when
    // the window has no such button.
    bool NaPrzycisk(const QString& nazwa, std::function<void()> polecenie);
    // An item of the main window's menus by its caption, enabled and tied
    // to the command; nullptr (nothing done) when the window has no such item.
    QAction* NaPozycjiMenu(const QString& nazwa, std::function<void()> polecenie);
    // Enter (without modifiers) on the list, and a double click on it; a
    // missing list (nullptr) takes nothing.
    void NaEnter(QAbstractItemView* lista, std::function<void()> polecenie);
    void NaDwuklik(QAbstractItemView* lista, std::function<void()> polecenie);

    bool PozycjaListy(const QString& nazwa, int lista, int id) const;
    bool Dodaj(int lista) const;
    bool Usun(int lista) const;
    bool MaPozycjeListy(const QString& nazwa) const { return m_pozycje.contains(nazwa); }

private:
    TFormSlownikDrzew& m_okno;
    MainWindowCommandHost m_host;
    CelePolecenOkna m_cele;
    QHash<QString, std::function<void(int, int)>> m_pozycje;
    QHash<int, std::function<bool()>> m_dodaj;
    QHash<int, std::function<bool()>> m_usun;
};

// The main window's share of this library, before it is made: the list
// popup's items, Ins and Del, the filter editor and presets, the places map,
// the group photo's viewer, "Dodaj do kategorii" and the tree commands, each
// leading to the commands of the window once they are installed (nothing
// before, nor after they are gone).
void UslugiPolecenOknaGlownego(MainWindowServices& uslugi);

// Makes the main window's commands (owned by the window) over `uslugi`; the
// window's services UslugiPolecenOknaGlownego filled lead to them from now on.
MainWindowCommands* InstallMainWindowCommands(TFormSlownikDrzew& okno, CommandHostServices uslugi = {});

// The host's services in the program: the family chronicle window.
CommandHostServices UslugiPolecenProgramu();
