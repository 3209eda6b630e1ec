#pragma once

#include "foundation/ui/ProgramWindow.h"

class QLineEdit;
class QPushButton;

// "Edycja": the name and the program (or web address) of one of the user's tools.
class TFormEdycjaNarzedzia : public ProgramDialog
{
    Q_OBJECT
public:
    explicit TFormEdycjaNarzedzia(QWidget* parent = nullptr);

    // Passed in before showing, read back after a save.
    QString Nazwa;
    QString Program;
    bool Zapisano = false;

    QLineEdit* AdvEditNazwa = nullptr;
    QLineEdit* AdvFileNameEditProgram = nullptr;
    QPushButton* ButtonWybierz = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* ButtonZamknij = nullptr;

    // Puts the passed texts into the edits (what showing the window does).
    void FormShow() override;
    void ButtonZapiszClick();
};
