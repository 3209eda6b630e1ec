#pragma once

#include "foundation/KVData.h"
#include "foundation/ui/ProgramWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Podaj datę": the user types one genealogical date with guidance on the
// accepted forms, sees at once whether it reads as a date (red when not),
// and confirms it. The date buttons of the record editors open it through
// EditDate and, when Accepted is set afterwards, take ResultDate.
class TFormDataInsert : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormDataInsert(QWidget* parent = nullptr);
    ~TFormDataInsert() override;

    // Puts the date's full display text (no ending) into the box, clears
    // Accepted and shows the window modally; returns when it closes.
    void EditDate(KVData date);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;

    // The date taken by the last valid "Zapisz"; stale after "Zamknij".
    KVData ResultDate;
    // True only when the window was closed by a valid "Zapisz".
    bool Accepted = false;

public Q_SLOTS:
    void Edit4Change();
    void BitBtn2Click();
    void SpeedButton1Click();
    void Button1Click();
    void BitBtn7Click();
    void FormActivate() override;

protected:
    // The message script's answer: its text is typed into the box, a
    // confirming button presses "Zapisz", any other "Zamknij".
    QString scriptDetail() const override;
    void answerScript(const orma::MessageAnswer& answer) override;

private:
    void setEditColor(bool valid);
};

// The window created once at program start (null before).
extern TFormDataInsert* FormDataInsert;
