#pragma once

// The widgets of one record list tab of the main window.

#include "shell/ui/TFormSlownikDrzew.h"

class QVBoxLayout;

struct TFormSlownikDrzew::ListTab {
    int lista = 0;        // list number
    int tabIndex = 0;     // page of the page control
    int tag = 0;          // code of the typing delay
    QString nazwa;        // caption of the header bar
    int* zapamietane = nullptr; // remembered id
    QWidget* page = nullptr;
    QLabel* naglowek = nullptr;
    QComboBox* pole = nullptr;
    QLineEdit* szukaj = nullptr;
    QCheckBox* zawiera = nullptr;
    QLineEdit* dane = nullptr;
    QCheckBox* daneZawiera = nullptr;
    QToolButton* filtruj = nullptr;
    QPushButton* wyczysc = nullptr;
    QPushButton* usun = nullptr;
    QTableView* view = nullptr;
    QLabel* status = nullptr;
    QPushButton* odswiez = nullptr;
    orma::lists::RecordListModel* model = nullptr;
    QTableView* opisy = nullptr; // persons: the fixed description column beside the list
};
