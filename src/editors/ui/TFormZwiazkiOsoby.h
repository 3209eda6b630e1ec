#pragma once

#include "editors/PersonUnions.h"
#include "foundation/ui/ProgramWindow.h"

class ChildrenModel;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class UnionRowsModel;

// "Związki osoby": a person's unions and the children of the selected one,
// made once at start. Every button acts on the database at once through the
// logic (PersonUnions) and the lists are filled anew.
class TFormZwiazkiOsoby : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZwiazkiOsoby(QWidget* parent = nullptr);
    ~TFormZwiazkiOsoby() override;
    static TFormZwiazkiOsoby* instance();

    // Fills the dialog; the caller then shows it modally.
    void FillZwiazki(int idOsoby, int wybierz);
    PersonUnions& Logika() { return m_logika; }

    QLabel* PanelTytul = nullptr;
    QTableView* ListViewZwiazki2 = nullptr;
    QTableView* ListViewDzieci = nullptr;
    QPushButton* BitBtnNowyZwiazek = nullptr;       // "Dodaj"
    QPushButton* BitBtnEdytujDaneZwiazku = nullptr; // "Edytuj"
    QPushButton* BitBtnUsunZwiazek = nullptr;       // "Usuń"
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QPushButton* BitBtnUsunWspl = nullptr;       // "Usuń współmałżonka ze związku"
    QPushButton* BitBtnDolaczNowa = nullptr;     // "Dołącz współmałżonka"
    QPushButton* BitBtnDolaczZListy = nullptr;   // "Dołącz współmałżonka z listy osób"
    QPushButton* BitBtnEdytujDaneWspl = nullptr; // "Edytuj dane współmałżonka"
    QPushButton* BitBtn11 = nullptr;             // "Zamknij"

    void FormActivate() override;

private:
    void Pokaz();
    void Wykonaj(void (PersonUnions::*operacja)(KVBaza&));
    PersonUnions m_logika;
    UnionRowsModel* m_zwiazki = nullptr;
    ChildrenModel* m_dzieci = nullptr;
    bool m_odswiezanie = false;
};

extern TFormZwiazkiOsoby* FormZwiazkiOsoby;
