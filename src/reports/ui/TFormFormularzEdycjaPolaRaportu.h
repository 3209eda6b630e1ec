#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "reports/RaportListaOsob.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Edycja wpisu": one column of a column set (kind 1: heading and width) or
// one line of a person tile (kind 2: label, scope, default value). The
// caller sets Pole, calls Fill, sets the caption, shows it modally and
// copies Pole back when Pole.Wynik is 1.
class TFormFormularzEdycjaPolaRaportu : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormFormularzEdycjaPolaRaportu(QWidget* parent = nullptr);
    ~TFormFormularzEdycjaPolaRaportu() override;
    static TFormFormularzEdycjaPolaRaportu* instance();

    void Fill(int rodzaj);
    void SpeedButton1Click();
    void FormActivate() override;

    PoleRaportu Pole;
    QString DesignedCaption; // "Edycja wpisu"

    QLineEdit* LabeledEditOpis = nullptr;
    QLineEdit* LabeledEditSzerokosc = nullptr;
    QLineEdit* LabeledEditEtykieta = nullptr;
    QComboBox* AdvComboBoxZakres = nullptr;
    QLineEdit* LabeledEditDomyslnaWartosc = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    QLabel* m_lSzerokosc = nullptr;
    QLabel* m_lEtykieta = nullptr;
    QLabel* m_lZakres = nullptr;
    QLabel* m_lDomyslna = nullptr;
};
