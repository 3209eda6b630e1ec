#pragma once

// The widgets of one record list tab of the main window.

#include "shell/ui/TFormSlownikDrzew.h"

class QPlainTextEdit;
class QSplitter;
class QToolButton;
class QVBoxLayout;
class PreviewBrowser;

struct TFormSlownikDrzew::ListTab
{
    int lista = 0;              // list number
    int tabIndex = 0;           // page of the page control
    int tag = 0;                // code of the typing delay
    QString nazwa;              // caption of the header bar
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
    QTableView* opisy = nullptr;       // persons: the fixed description column beside the list
    QWidget* obszar = nullptr;         // holds the list (and its fixed column) and the tiles
    QListView* kafelki = nullptr;      // the tiles of the list, sharing its selection
    bool* kafelkiUstawienie = nullptr; // the setting of the tile form
};

// A preview pane of the persons or unions tab.
struct TFormSlownikDrzew::Podglad
{
    QSplitter* splitter = nullptr;
    QWidget* panel = nullptr;
    PreviewBrowser* browser = nullptr;
    QToolButton* toggle = nullptr;
    QString ostatni;    // the address last shown
    int szerokosc = 10; // the pane's width; kept when the window is resized
};

// The detail panels of the multimedia and group-photos tabs.
struct TFormSlownikDrzew::Panele
{
    QWidget* zdjecie = nullptr; // PanelEdycja
    QWidget* obrazZdjecia = nullptr;
    QPlainTextEdit* opisZdjecia = nullptr;
    QStandardItemModel* powiazania = nullptr;
    QWidget* zg = nullptr; // PanelEdycjaZG
    QWidget* obrazZG = nullptr;
    QPlainTextEdit* opisZG = nullptr;
    QStandardItemModel* znaczniki = nullptr;
};
