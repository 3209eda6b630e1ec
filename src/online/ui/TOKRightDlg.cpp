/*
 * Lets the user edit the backup account's data and ask the service for an account or new access
 * data. Edytuj() fills the fields, runs the dialog modally and copies the values back only when
 * OKBtnClick() has accepted them. Both request buttons go through popros(), which holds the dialog
 * in a busy state until the call returns. During that time m_trwa turns reject() from closing into
 * cancelling, and m_przerwij carries the cancellation to the service object.
 */
#include "online/ui/TOKRightDlg.h"

#include "foundation/Messages.h"
#include "online/BackupOnline.h"
#include "online/Backuonlineapi.h"
#include "online/ui/OnlineWindowsSupport.h"

#include <QCheckBox>
#include <QCursor>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {
// Set by the first dialog constructed and cleared only by that same dialog; further ones do not
// take its place.
TOKRightDlg* gInstance = nullptr;

// The explicit setVisible(false) keeps the label hidden when the dialog is shown, and a hidden
// widget takes no room in the layout.
QLabel* ukryta(QWidget* parent, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, parent);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setVisible(false);
    return l;
}
} // namespace

TOKRightDlg* TOKRightDlg::instance()
{
    return gInstance;
}

TOKRightDlg::TOKRightDlg(QWidget* parent, Backuonlineapi* api, AccountDialogServices uslugi)
    : ProgramDialog(parent),
      m_api(api),
      m_uslugi(std::move(uslugi))
{
    if (!gInstance)
        gInstance = this;
    setWindowTitle(tr("Dane konta: chmura Korvex") + QStringLiteral(" (") + NazwaUslugiKopii() + QLatin1Char(')'));
    setPositionRule(PositionRule::ScreenCenter);

    AdvEditEmail = new QLineEdit(this);
    AdvEditEmail->setObjectName(QStringLiteral("AdvEditEmail"));
    ButtonTworzKonto = new QPushButton(tr("Utwórz konto"), this);
    ButtonTworzKonto->setObjectName(QStringLiteral("ButtonTworzKonto"));
    CheckBoxMamKonto = new QCheckBox(tr("Mam już konto"), this);
    CheckBoxMamKonto->setObjectName(QStringLiteral("CheckBoxMamKonto"));

    GroupDane = new QGroupBox(tr(" Dane dostępowe dla konta"), this);
    AdvEditPin = new QLineEdit(GroupDane);
    AdvEditPin->setObjectName(QStringLiteral("AdvEditPin"));
    LabelToken = new QLabel(tr("Token"), GroupDane);
    LabelToken->setObjectName(QStringLiteral("LabelToken"));
    MemoToken = new QPlainTextEdit(GroupDane);
    MemoToken->setObjectName(QStringLiteral("MemoToken"));
    MemoToken->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoToken->setFixedHeight(64);
    ButtonNowyTkoenPin = new QPushButton(tr("Utwórz nowe dane dostępowe dla konta"), GroupDane);
    ButtonNowyTkoenPin->setObjectName(QStringLiteral("ButtonNowyTkoenPin"));
    auto* dane = new QFormLayout(GroupDane);
    dane->addRow(tr("Pin"), AdvEditPin);
    dane->addRow(LabelToken, MemoToken);
    dane->addRow(QString(), ButtonNowyTkoenPin);

    AdvEditHaslo = new QLineEdit(this);
    AdvEditHaslo->setObjectName(QStringLiteral("AdvEditHaslo"));
    // Masks only the display; text() still returns the password as typed.
    AdvEditHaslo->setEchoMode(QLineEdit::Password);
    HTMLabelHasloLabel = new QLabel(this);
    HTMLabelHasloLabel->setObjectName(QStringLiteral("HTMLabelHasloLabel"));
    HTMLabelHasloLabel->setTextFormat(Qt::RichText);
    HTMLabelHasloLabel->setWordWrap(true);
    HTMLabelHasloLabel->setText(
        tr("Wszystkie pliki przed wysłaniem na serwer szyfrowane są ") +
        QStringLiteral("<a href=\"https://pl.wikipedia.org/wiki/Advanced_Encryption_Standard\">") +
        tr("algorytmem AES") + QStringLiteral("</a>") + tr(" o długości klucza 256 bitów."));
    connect(HTMLabelHasloLabel, &QLabel::linkActivated, this,
            [this](const QString& link) { OtworzAdresWWW(QUrl(link), m_uslugi.otworzAdres); });

    OKBtn = new QPushButton(tr("Zapisz"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // Enter in a line edit presses this button while it is enabled. In MemoToken Enter starts a
    // new line instead.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    // The validation's texts belong to the form, as its hidden labels.
    LabelErrorPin = ukryta(this, "LabelErrorPin", tr("Niepoprawna wartość w polu PIN. Pin składa się z 6 cyfr."));
    LabelErrorHaslo = ukryta(this, "LabelErrorHaslo", tr("Hasło musi mieć co najmniej 4 znaki."));
    LabelErrorToken = ukryta(this, "LabelErrorToken", tr("Pole Token musi być wypełnione."));
    LabelStan = ukryta(this, "LabelStan", tr("Trwa łączenie z serwerem... Wciśnij przycisk Anuluj, aby przerwać."));

    auto* konto = new QHBoxLayout;
    konto->addWidget(AdvEditEmail, 1);
    konto->addWidget(ButtonTworzKonto);
    auto* form = new QFormLayout;
    form->addRow(tr("Adres e-mail"), konto);
    form->addRow(QString(), CheckBoxMamKonto);
    auto* haslo = new QFormLayout;
    haslo->addRow(tr("Hasło do szyfrowania plików"), AdvEditHaslo);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(OKBtn);
    przyciski->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(GroupDane);
    layout->addLayout(haslo);
    layout->addWidget(HTMLabelHasloLabel);
    layout->addWidget(LabelErrorPin);
    layout->addWidget(LabelErrorHaslo);
    layout->addWidget(LabelErrorToken);
    layout->addWidget(LabelStan);
    layout->addLayout(przyciski);
    setFixedWidth(520);

    connect(CheckBoxMamKonto, &QCheckBox::clicked, this, [this] { CheckBoxMamKontoClick(); });
    connect(ButtonTworzKonto, &QPushButton::clicked, this, [this] { ButtonTworzKontoClick(); });
    connect(ButtonNowyTkoenPin, &QPushButton::clicked, this, [this] { ButtonNowyTkoenPinClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    // reject() is virtual, so this connection reaches the override below and can cancel a running
    // request.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TOKRightDlg::~TOKRightDlg()
{
    if (gInstance == this)
        gInstance = nullptr;
}

// The fallback is looked up at each call, not stored. An object given to the constructor is not
// owned here and must outlive the dialog.
Backuonlineapi& TOKRightDlg::api() const
{
    return m_api ? *m_api : BackupApi();
}

// The four references are both input and output, and after a cancel they keep their old values.
// The state of the check box is only an input: a change the user makes to it is not returned.
bool TOKRightDlg::Edytuj(QString& pin, QString& email, QString& token, QString& haslo, bool mamKonto)
{
    AdvEditPin->setText(pin);
    AdvEditEmail->setText(email);
    MemoToken->setPlainText(token);
    AdvEditHaslo->setText(haslo);
    CheckBoxMamKonto->setChecked(mamKonto);
    // setChecked() does not emit clicked, so the handler is called by hand to bring the fields in
    // line with the box.
    CheckBoxMamKontoClick();
    if (exec() != QDialog::Accepted)
        return false;
    pin = AdvEditPin->text();
    email = AdvEditEmail->text();
    token = MemoToken->toPlainText();
    haslo = AdvEditHaslo->text();
    return true;
}

void TOKRightDlg::FormActivate()
{
    CheckBoxMamKontoClick();
}

// Without an account there is nothing to save, so OKBtn is disabled along with the fields. The box
// also chooses the request on offer: cleared, the user can create an account; ticked, that button
// disappears and the one for new access data is enabled.
void TOKRightDlg::CheckBoxMamKontoClick()
{
    const bool mam = CheckBoxMamKonto->isChecked();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w :
         {static_cast<QWidget*>(AdvEditPin), static_cast<QWidget*>(MemoToken), static_cast<QWidget*>(LabelToken),
          static_cast<QWidget*>(ButtonNowyTkoenPin), static_cast<QWidget*>(OKBtn), static_cast<QWidget*>(AdvEditHaslo)})
        w->setEnabled(mam);
    ButtonTworzKonto->setVisible(!mam);
}

void TOKRightDlg::ButtonTworzKontoClick()
{
    popros(&Backuonlineapi::BackupApiRegisterRequest);
}

void TOKRightDlg::ButtonNowyTkoenPinClick()
{
    popros(&Backuonlineapi::BackupApiSendTokenPin);
}

// Takes the request as a pointer to member, so both buttons share one sequence of locking, calling
// and restoring. Everything changed before the call is put back after it; a return added in
// between would leave the dialog locked and the service object holding a callback into it.
void TOKRightDlg::popros(bool (Backuonlineapi::*prosba)(const QString&))
{
    // Events are handled while the request runs, so this method could be entered again before the
    // first call has returned.
    if (m_trwa)
        return;
    if (AdvEditEmail->text().isEmpty()) {
        orma::showMessage(tr("Wpisz prawidłowy adres e-mail!"));
        return;
    }
    Backuonlineapi& a = api();
    // Only "Anuluj" takes clicks meanwhile: the request is under way and a
    // second one, or a changed account state, would not match its answer.
    const QList<QWidget*> zablokowane{AdvEditEmail, ButtonTworzKonto, CheckBoxMamKonto, GroupDane, AdvEditHaslo, OKBtn};
    // The earlier states are remembered by position, because some widgets may be disabled already.
    // With the account box cleared they are true, true, true, true, false, false, and enabling
    // everything afterwards would wrongly open the password field and OKBtn.
    QList<bool> bylyDostepne;
    for (QWidget* w : zablokowane) {
        bylyDostepne << w->isEnabled();
        w->setEnabled(false);
    }
    LabelStan->setVisible(true);
    m_trwa = true;
    // Reset for each request; a cancellation left from the previous one would stop this one at
    // once.
    m_przerwij = false;
    // The service object may be shared with other code, so its own callback is kept and put back.
    // The temporary one captures this dialog and must not stay there after the call.
    std::function<bool()> przerwij = std::exchange(a.przerwij, [this] { return m_przerwij; });
    const bool oknoAktywne = std::exchange(a.oknoAktywne, true);
    // Override cursors form a stack, so this needs exactly one matching restore.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    (a.*prosba)(AdvEditEmail->text());
    QGuiApplication::restoreOverrideCursor();
    a.przerwij = std::move(przerwij);
    a.oknoAktywne = oknoAktywne;
    m_trwa = false;
    LabelStan->setVisible(false);
    for (int i = 0; i < zablokowane.size(); ++i)
        zablokowane[i]->setEnabled(bylyDostepne[i]);
    // Shown last, when the dialog is usable again and m_trwa is false. The request's bool result
    // is not needed, as the message covers success and failure alike.
    orma::showMessage(a.BackupApiLastMessage);
}

// While a request runs this only raises the flag that the lent callback reports. The dialog stays
// open, and closing it takes another reject() once popros() has finished.
void TOKRightDlg::reject()
{
    if (m_trwa) {
        m_przerwij = true;
        return;
    }
    ProgramDialog::reject();
}

// Reports one problem at a time and leaves the dialog open with the focus in the field concerned.
// For example, result 3 shows the token message and moves to MemoToken. A result outside 1 to 3
// accepts, which ends exec() in Edytuj() and lets it copy the values out.
void TOKRightDlg::OKBtnClick()
{
    switch (BladDanychKonta(AdvEditPin->text(), AdvEditHaslo->text(), MemoToken->toPlainText())) {
    case 1:
        orma::showMessage(LabelErrorPin->text());
        AdvEditPin->setFocus();
        return;
    case 2:
        orma::showMessage(LabelErrorHaslo->text());
        AdvEditHaslo->setFocus();
        return;
    case 3:
        orma::showMessage(LabelErrorToken->text());
        MemoToken->setFocus();
        return;
    default:
        accept();
    }
}
