#pragma once

#include <QDialog>

class QPushButton;

// A small fixed-size window centred on the screen, titled "Ostrzeżenie" until
// the caller says otherwise, that the user answers with one of two buttons:
// ButtonTak sets Odpowiedz and accepts, ButtonNie clears it and rejects.
// Callers clear Odpowiedz before showing the window, so closing it answers no.
// On showing, the focus goes where the window's FormActivate puts it.
class AnswerDialog : public QDialog
{
    Q_OBJECT

public:
    QPushButton* ButtonTak = nullptr;
    QPushButton* ButtonNie = nullptr;

    bool Odpowiedz = false;

public Q_SLOTS:
    void ButtonTakClick();
    void ButtonNieClick();
    virtual void FormActivate() = 0;

protected:
    explicit AnswerDialog(QWidget* parent);

    // Makes the two buttons; a window calls it where the buttons belong in
    // its focus order (after the controls made before them).
    void makeAnswerButtons(const QString& tak, const QString& nie);

    void showEvent(QShowEvent* event) override;
};
