#pragma once

#include <QHash>

#include "editors/PersonSubDialogs.h"
#include "foundation/ui/ProgramWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Pozostałe dane": trades, education, blood group, name day, interests,
// status, nickname, the user-defined fields, four free attributes and the
// description for views of one person, on a working copy.
class TFormDaneDodoatkowe : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormDaneDodoatkowe(QWidget* parent = nullptr);
    ~TFormDaneDodoatkowe() override;

    void PokazDane(TDaneOsoby& osoba, bool przegladarka);
    void UstawTytul(const QString& tytul);
    void ZapiszDane();
    bool ZapisanoDane() const { return m_dane.ZapisanoDane; }
    bool ZmienioneDane() const { return m_dane.ZmienioneDane; }

    void BitBtn1Click(); // "Zapisz"
    void EditAtrName1DropDown();

    // The control of a field id (a QComboBox, QLineEdit or QPlainTextEdit).
    QWidget* Pole(int fieldId) const { return m_pola.value(fieldId); }
    QString Tekst(int fieldId) const;
    void UstawTekst(int fieldId, const QString& tekst);

    QLabel* PanelTytul = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnZamknij = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    void zmiana();

    OtherData m_dane;
    QHash<int, QWidget*> m_pola;
    QHash<int, QLabel*> m_etykietyWlasne;
    bool m_przegladarka = false;
    bool m_ladowanie = false;
};

TFormDaneDodoatkowe& FormDaneDodoatkowe();
