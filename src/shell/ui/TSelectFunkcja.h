#pragma once

#include "foundation/ui/ProgramWindow.h"

class QListWidget;
class QPushButton;
class QRadioButton;

// The start-choice dialog: how the program gets its data file when the start
// opened none. It only records the choice; the main window carries it out.
// Its first choice names the example folder it stands for as the system
// shows that folder's path.
class TSelectFunkcja : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TSelectFunkcja(QWidget* parent = nullptr);
    ~TSelectFunkcja() override;

    // Adds the path to the list when its file exists; clearFirst empties the
    // list before.
    void DodajPlik(bool clearFirst, const QString& path);

    void FormShow() override;
    void RadioButtonNowyPlikClick();
    void ListBoxPlikiClick();
    void BitBtn4Click();
    void BitBtn1Click();

    // -1 none; 1 a new file in a folder of the user's choice; 2 an existing
    // file; 3 a recent file (WybranyPlik); 4 the example folder.
    int Wybor = -1;
    QString WybranyPlik;
    bool Anulowano = false;

    QRadioButton* RadioButtonDomyslnaFunkcja = nullptr;
    QRadioButton* RadioButtonNowyPlik = nullptr;
    QRadioButton* RadioButtonIstniejacy = nullptr;
    QRadioButton* RadioButtonWybierzZlisty = nullptr;
    QListWidget* ListBoxPliki = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void reject() override;

private:
    void showExampleFolder();
};

// The dialog made once at start (set by its constructor).
extern TSelectFunkcja* SelectFunkcja;
