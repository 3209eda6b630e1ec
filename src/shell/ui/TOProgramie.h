#pragma once

#include "foundation/ui/ProgramWindow.h"

class QLabel;
class QPushButton;

// "O programie": the program's title and version and the maker's address.
class TOProgramie : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TOProgramie(QWidget* parent = nullptr);
    void FormShow() override;
    // A click on the address: the system browser.
    void Label1Click();

    QLabel* Label5 = nullptr;
    QLabel* LabelWersja = nullptr;
    QPushButton* Button1 = nullptr;
};

extern TOProgramie* OProgramie;
