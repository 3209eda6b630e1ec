#pragma once

#include "foundation/ui/AnswerDialog.h"

class QFrame;
class QLabel;

// The program's own yes/no question "Ostrzeżenie" with TAK and NIE, NIE being
// the default, for confirmations that a stray Enter must not answer.
class TFormPytanie : public AnswerDialog
{
    Q_OBJECT

public:
    explicit TFormPytanie(QWidget* parent = nullptr);
    ~TFormPytanie() override;

    // Shows text modally; true only after TAK. Closing the window answers no;
    // Escape leaves it open (it has no cancel button).
    bool ZapytajTakNie(const QString& text);

    QLabel* LabelTekstPytania = nullptr;
    QFrame* Bevel1 = nullptr;

public Q_SLOTS:
    void FormActivate() override;

protected:
    orma::MessageKind scriptKind() const override { return orma::MessageKind::TakNie; }
    QString scriptText() const override;
};

// The window created once at program start (null before).
extern TFormPytanie* FormPytanie;
