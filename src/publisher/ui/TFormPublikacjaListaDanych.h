#pragma once

#include <QDialog>

#include "publisher/ListaPublikacji.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

// "Publikacja danych": the files of the publication with their states and
// sizes, the login and the two send commands. A thin view: the list, the
// session and the commands live in ListaPublikacji and SesjaPortalu.
class TFormPublikacjaListaDanych : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPublikacjaListaDanych(SesjaPortalu& sesja, QWidget* parent = nullptr);

    // The list is rebuilt from these at the next showing.
    void UstawParametry(const ParametryListy& parametry);

    ListaPublikacji& Lista() { return m_lista; }
    QTableView* ListViewDane = nullptr;
    QPushButton* ButtonLogowanie = nullptr;
    QPushButton* ButtonWszystko = nullptr;
    QPushButton* ButtonWybrany = nullptr;
    QPushButton* ButtonStop = nullptr;
    QPushButton* ButtonWstecz = nullptr;
    QLineEdit* AdvEditLiczbaPlikow = nullptr;
    QLineEdit* AdvEditRozmiarPublikacji = nullptr;
    QLabel* LabelRozmiarMax = nullptr;
    QLabel* HTMLabelLink = nullptr;
    QProgressBar* AdvProgress1 = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Refuses while a transfer runs, with the message that says why.
    bool moznaZamknac();
    void zbuduj();
    void odswiezKonto();
    void poKomendzie();
    void ustawWybrany();

    SesjaPortalu& m_sesja;
    ListaPublikacji m_lista;
    ParametryListy m_parametry;
    bool m_przebuduj = false;
};
