#pragma once

#include "editors/CitationEditor.h"
#include "foundation/ui/ProgramWindow.h"

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

// "Odwołania do źródeł": the citations of one person or union. The caller
// copies the owner's ids into Lista(), fills (FillOdwolania with the opening
// flag), shows it modally and takes the list back when Zmieniono.
class TFormZrodlaList : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZrodlaList(QWidget* parent = nullptr);
    static TFormZrodlaList* instance();

    void FillOdwolania(const QString& tytul, int rodzaj, int idObiektu, int idWybrany, bool otwarcie);
    IdList& Lista() { return m_lista.Lista; }
    bool Zmieniono() const { return m_lista.Zmieniono; }

    void WstawMultimedia();
    void BitBtnEdytujZrodloClick();
    void UsunZdarzenie();
    void PrzesunClick(bool wGore);
    void PokazSkanClick(int numer);
    void ListViewZdjeciaSelectItem();
    // The id of the selected row's citation, -1 none.
    int WybraneId() const;
    // The Ctrl key as the citation editor returns (a test sets it).
    std::function<bool()> CtrlWcisniety;

    QLabel* PanelTytul = nullptr;
    QTableView* ListViewZdjecia = nullptr;
    QStandardItemModel* Model = nullptr;
    QPushButton* BitBtndodaj = nullptr;
    QPushButton* BitBtnEdytujZrodlo = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QPushButton* BitBtnPokazSkan1 = nullptr;
    QPushButton* BitBtnPokazSkan2 = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QPushButton* BitBtn4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CitationList m_lista;
    QList<CitationList::Wiersz> m_wiersze;
};
