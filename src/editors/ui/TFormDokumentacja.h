#pragma once

#include <array>

#include "editors/PersonSubDialogs.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Dokumentacja": the seven documentation entries of one person, each a
// name, a text kept with the person and a private mark.
class TFormDokumentacja : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormDokumentacja(QWidget* parent = nullptr);
    ~TFormDokumentacja() override;

    void PokazDokumentacje(TDaneOsoby& osoba, bool przegladarka);
    void UstawTytul(const QString& tytul);
    bool ZapisanoDane() const { return m_dane.ZapisanoDane; }
    bool Zmienione() const { return m_dane.Zmienione; }

    void sb1Click(int n); // the text button of entry n (1 to 7)
    void BitBtn1Click();  // "Zapisz"
    void Zapisz();

    static constexpr int N = Documentation::LiczbaWpisow;
    QLabel* PanelTytul = nullptr;
    std::array<QLineEdit*, N> EditDane{};
    std::array<QPushButton*, N> sb{};
    std::array<QCheckBox*, N> Prywatny{};
    std::array<QWidget*, N> Wiersze{};
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtnZamknij = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    void przyciskiTekstu();

    Documentation m_dane;
    bool m_przegladarka = false;
    bool m_ladowanie = false;
};

TFormDokumentacja& FormDokumentacja();
