#pragma once

#include "foundation/ui/ProgramWindow.h"

class QLineEdit;
class QPushButton;

// "Soundex": the Soundex code of a typed text. Made once, shown modeless.
class TFormsoundex : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormsoundex(QWidget* parent = nullptr);

    // "Wylicz" and Enter in either box.
    void Wylicz();

    QLineEdit* LabeledEditsoundex = nullptr;
    QLineEdit* LabelSoundex = nullptr;
    QPushButton* ButtonWylicz = nullptr;
    QPushButton* ButtonZamknij = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
