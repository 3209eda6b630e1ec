#pragma once

#include "foundation/ui/ProgramWindow.h"

#include <QUrl>

#include <functional>

class Backuonlineapi;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the account dialog reaches outside itself, handed in when it is made.
struct AccountDialogServices
{
    // Opens a web address of the note (a seam for tests; the system's browser unless set).
    std::function<void(const QUrl&)> otworzAdres;
};

// The access data of the online backup account and the password that
// protects the copied files; asks the service for an account or for new
// access data. It keeps nothing: the backup window fills it and takes the
// values back after "Zapisz". Made once at start.
class TOKRightDlg : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TOKRightDlg(QWidget* parent = nullptr, Backuonlineapi* api = nullptr, AccountDialogServices uslugi = {});
    ~TOKRightDlg() override;
    static TOKRightDlg* instance();

    // The backup window's "Edytuj dane konta...": true on "Zapisz" with the
    // values as typed (the caller trims the password).
    bool Edytuj(QString& pin, QString& email, QString& token, QString& haslo, bool mamKonto);

    void FormActivate() override;
    void CheckBoxMamKontoClick();
    void ButtonTworzKontoClick();
    void ButtonNowyTkoenPinClick();
    void OKBtnClick();

    QLineEdit* AdvEditEmail = nullptr;
    QPushButton* ButtonTworzKonto = nullptr;
    QCheckBox* CheckBoxMamKonto = nullptr;
    QGroupBox* GroupDane = nullptr;
    QLineEdit* AdvEditPin = nullptr;
    QLabel* LabelToken = nullptr;
    QPlainTextEdit* MemoToken = nullptr;
    QPushButton* ButtonNowyTkoenPin = nullptr;
    QLineEdit* AdvEditHaslo = nullptr;
    QLabel* HTMLabelHasloLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* LabelErrorPin = nullptr;
    QLabel* LabelErrorHaslo = nullptr;
    QLabel* LabelErrorToken = nullptr;
    // Says that a request to the service is under way ("Anuluj" ends it).
    QLabel* LabelStan = nullptr;

    // A request to the service is under way.
    bool Trwa() const { return m_trwa; }

public Q_SLOTS:
    // While a request runs, "Anuluj" (and closing) ends the request and
    // leaves the dialog open; otherwise it closes the dialog.
    void reject() override;

private:
    Backuonlineapi& api() const;
    // "Utwórz konto" and "Utwórz nowe dane dostępowe dla konta": the e-mail
    // checked, the request sent with the dialog showing that it runs, the
    // service's or the client's message shown whatever the result.
    void popros(bool (Backuonlineapi::*prosba)(const QString&));
    Backuonlineapi* m_api;
    AccountDialogServices m_uslugi;
    bool m_trwa = false;
    bool m_przerwij = false;
};
