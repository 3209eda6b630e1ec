#pragma once

#include <QString>

#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Logowanie": the name and password of the portal account and the choice to
// remember them. It only collects them: the caller fills it, reads it back
// after "Zaloguj", logs in and keeps the remembered account. The account
// name is always in lower case. "Zamknij" keeps what the caller put in.
class TFormUstawienia : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormUstawienia(QWidget* parent = nullptr);

    QString NazwaKonta;
    QString Haslo;

    QLineEdit* AdvEditNazwaKonta = nullptr;
    QLineEdit* AdvEditHaslo = nullptr;
    QCheckBox* CheckBoxZapisz = nullptr;
    QPushButton* Button2 = nullptr; // "Zaloguj"
    QPushButton* Button1 = nullptr; // "Zamknij"

    void FormActivate() override;

public Q_SLOTS:
    void Button2Click();
    void Button1Click();

protected:
    // A confirming answer presses "Zaloguj" (with what the answer's action
    // typed), any other "Zamknij".
    void answerScript(const orma::MessageAnswer& answer) override;
};

// The window created once at program start (null before).
extern TFormUstawienia* FormUstawienia;

struct WynikLogowania
{
    bool zaakceptowano = false;
    QString login;
    QString haslo;
    bool zapamietaj = false;
};

// Shows the login dialog (the one of the program, or one of its own when
// none was created) with the texts handed in; after "Zaloguj" the texts
// typed, after "Zamknij" those handed in.
WynikLogowania PokazLogowanie(QWidget* parent, const QString& login, const QString& haslo, bool zapamietaj);
