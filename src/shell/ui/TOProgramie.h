#pragma once

#include "foundation/ui/ProgramWindow.h"
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

// "O programie": the program's title and version and the maker's address.
class TOProgramie : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TOProgramie(QWidget* parent = nullptr);

    // Hands the maker's address to the system (the system browser when unset).
    std::function<void(const QUrl&)> openExternal;
    void FormShow() override;
    // A click on the address: the system browser.
    void Label1Click();

    QLabel* Label5 = nullptr;
    QLabel* LabelWersja = nullptr;
    QPushButton* Button1 = nullptr;
};

extern TOProgramie* OProgramie;
