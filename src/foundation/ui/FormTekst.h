#pragma once

#include "foundation/ui/AnswerDialog.h"

class QLabel;
class QLineEdit;

// One-line text prompt with "Zapisz" and "Anuluj" (names of parameter sets,
// report layouts, a union's text description).
class TFormTekst : public AnswerDialog
{
    Q_OBJECT

public:
    explicit TFormTekst(QWidget* parent = nullptr);
    ~TFormTekst() override;

    // Shows the prompt modally with value in the edit. The edit's text is
    // always handed back in value; the result is true only after "Zapisz"
    // or Enter in the edit, and callers use value only then.
    bool Pytaj(const QString& caption, const QString& label, QString& value);

    QLabel* LabelCaption = nullptr;
    QLineEdit* AdvEdit1 = nullptr;

public Q_SLOTS:
    void FormActivate() override;

public:
    // Enter in the edit acts as "Zapisz"; true when the key was taken. Esc
    // anywhere in the window cancels, as in every dialog.
    bool AdvEdit1KeyDown(QKeyEvent* event);

protected:
    // The script's answer text is typed into the edit first.
    orma::MessageKind scriptKind() const override { return orma::MessageKind::TextPrompt; }
    QString scriptText() const override;
    QString scriptDetail() const override;
    void answerScript(const orma::MessageAnswer& answer) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The window created once at program start (null before).
extern TFormTekst* FormTekst;
