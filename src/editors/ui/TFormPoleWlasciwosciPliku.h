/*
 * Declares a two-sheet dialog whose single window serves both modes, told apart by m_lista. The
 * controls are public and start as null pointers, with click handlers named after the buttons.
 * Family names are shown by a list view over a string list model, and a row is addressed by its
 * integer position.
 */
#pragma once

#include "foundation/ui/ProgramWindow.h"

class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;
class QTabWidget;
class QWidget;

// "Właściwości pliku bazy danych" and "Lista rodzin": the header of the open
// database and its family-name list, one dialog made once; Setup("") chooses
// the properties, Setup("Lista") the family list.
class TFormPoleWlasciwosciPliku : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormPoleWlasciwosciPliku(QWidget* parent = nullptr);
    static TFormPoleWlasciwosciPliku* instance();

    void Setup(const QString& tryb);
    // Reports the mode flag, which is false from construction, so a dialog without a Setup call
    // does not count as the family list.
    bool TrybListy() const { return m_lista; }

    void ListBoxrodzinyClick();
    void BitBtnDodajClick();
    void BitBtnZamienClick();
    void BitBtnUsunClick();
    void BitBtnUaunOdwolaniaClick();
    void BitBtn1Click();
    void BitBtnZapiszClick();
    void FormActivate() override;
    int Wybrany() const;
    void Wybierz(int wiersz);

    QTabWidget* Strony = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLineEdit* AdvEditBazaNazwa = nullptr;
    QLineEdit* AdvEditAutor = nullptr;
    QLineEdit* AdvEditKontakt = nullptr;
    QPlainTextEdit* MemoUwagi = nullptr;
    QLineEdit* AdvEditNazwaBackup = nullptr;
    QListView* ListBoxrodziny = nullptr;
    QStringListModel* Model = nullptr;
    QWidget* Panel8 = nullptr;
    QLineEdit* AdvEditNazwa = nullptr;
    QPushButton* BitBtnDodaj = nullptr;
    QPushButton* BitBtnZamien = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QPushButton* BitBtnUaunOdwolania = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnZapisz = nullptr;
    QPushButton* BitBtnZamknij = nullptr;

public Q_SLOTS:
    // QDialog routes Escape to reject(), so overriding both ends catches the keyboard as well as
    // the buttons.
    void accept() override;
    void reject() override;

private:
    void PokazListe(int wybrany);
    void Przyciski();
    void Zamykanie();

    bool m_lista = false;
    bool m_zmieniono = false;
    bool m_usunietoOdwolania = false;
    bool m_ladowanie = false;
};
