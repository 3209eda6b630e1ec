#pragma once

#include <QUrl>

#include "editors/PersonSubDialogs.h"
#include "foundation/ui/ProgramWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Dane teleadresowe": the postal address, telephones, e-mail and web
// address of one person, on a working copy written back by "Zapisz".
class TFormAdresKontakt : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormAdresKontakt(QWidget* parent = nullptr);
    ~TFormAdresKontakt() override;

    // Prepares a use on the record; the caller sets the title and shows it.
    void PokazAdres(TDaneOsoby& osoba, bool przegladarka);
    void UstawTytul(const QString& tytul);
    void ZapiszAdres();
    bool ZapisanoDane() const { return m_dane.ZapisanoDane; }
    bool ZmienioneDane() const { return m_dane.ZmienioneDane; }

    // Handlers, public for the tests as the user would trigger them.
    void SpeedButton2Click(); // "Zapamiętaj"
    void SBPaseAdressClick(); // "Wstaw"
    void BitBtn1Click();      // "Zapisz"
    void ComboBoxPocztaDropDown();
    // A double click on e-mail 1 (0), e-mail 2 (1) or the web address (2):
    // the address it opens (invalid: nothing).
    QUrl AdresDwukliku(int pole) const;

    QLabel* PanelTytul = nullptr;
    QComboBox* LEAdresMiasto = nullptr;
    QComboBox* ComboBoxKod = nullptr;
    QComboBox* ComboBoxPanstwo = nullptr;
    QComboBox* ComboBoxWoj = nullptr;
    QComboBox* ComboBoxUlica = nullptr;
    QLineEdit* EditNumer = nullptr;
    QComboBox* ComboBoxPoczta = nullptr;
    QLineEdit* EditTelefon1 = nullptr;
    QLineEdit* EditTelefon2 = nullptr;
    QLineEdit* LEemail1 = nullptr;
    QLineEdit* LEemail2 = nullptr;
    QLineEdit* LEWWW = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SBPaseAdress = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnZamknij = nullptr;

    ContactData::Pola Pola() const;

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ustawPola(const ContactData::Pola& p);
    void zmiana();

    ContactData m_dane;
    bool m_przegladarka = false;
    bool m_ladowanie = false;
};

TFormAdresKontakt& FormAdresKontakt();
