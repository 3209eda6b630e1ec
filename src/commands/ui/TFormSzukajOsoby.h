#pragma once

// The filter preset editor: one window for the run, shown non-modally for
// one record kind at a time. It shows the state of FilterPresets and hands
// every event to it.

#include <QList>

#include <array>
#include <functional>

#include "commands/FilterPresets.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

class TFormSzukajOsoby : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormSzukajOsoby(QWidget* parent = nullptr);

    // Kind 1 persons, 2 unions, 3 multimedia; the next activation reads the
    // kind's remembered preset into the form.
    void SetRodzaj(int rodzaj);
    orma::commands::FilterPresets& Presety() { return m_presety; }

    void FormActivate() override;

    QListWidget* ListBoxFiltrItems = nullptr;
    std::array<QComboBox*, 4> ComboBoxPole{};
    std::array<QComboBox*, 4> ComboBoxWar{};
    std::array<QLineEdit*, 4> EditWar{};
    QCheckBox* CheckBoxSuma = nullptr;
    QLineEdit* AdvEditFiltrZapiszJako = nullptr;
    QPushButton* ButtonNowy = nullptr;
    QPushButton* ButtonDuplikuj = nullptr;
    QPushButton* ButtonUsunFiltr = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* ButtonZapiszJako = nullptr;
    QPushButton* BitBtn3 = nullptr; // "Wyczyść formularz"
    QPushButton* BitBtn1 = nullptr; // "Zapisz i zastosuj"
    QPushButton* BitBtn2 = nullptr; // "Zamknij"
    QWidget* PanelDaneOsoby = nullptr;
    QWidget* PanelDaneZwiazku = nullptr;
    QWidget* PanelDaneMultimedia = nullptr;
    QWidget* PanelMultiZda = nullptr;
    QWidget* KartaGrobu = nullptr; // the "Karta grobu" choice of the detail row

    // The choice box or check box of a key of the preset file (the unions'
    // "Dane kompletne" and default picture: "DaneKompletneZwiazku",
    // "ZdjecieDomyslneZwiazku").
    QComboBox* Wybor(const QString& klucz) const;
    QCheckBox* Zaznaczenie(const QString& klucz) const;

private:
    struct Wybor_
    {
        QString klucz;
        QComboBox* box;
        std::function<int&(orma::commands::FiltrFormularz&)> pole;
    };
    struct Zaznaczenie_
    {
        QString klucz;
        QCheckBox* box;
        std::function<bool&(orma::commands::FiltrFormularz&)> pole;
    };

    void build();
    QGroupBox* budujListeFiltrow();
    void budujWarunki(QGroupBox* prawa, QVBoxLayout* prawaUklad);
    void budujPanelePol(QGroupBox* prawa, QVBoxLayout* prawaUklad);
    void budujNazweFiltra(QGroupBox* prawa, QVBoxLayout* prawaUklad);
    QComboBox* wybor(QWidget* panel, const QString& klucz, const QString& podpis,
                     std::function<int&(orma::commands::FiltrFormularz&)> pole);
    QCheckBox* zaznaczenie(QWidget* panel, const QString& klucz, const QString& podpis,
                           std::function<bool&(orma::commands::FiltrFormularz&)> pole);
    // Shows the editor's state; the controls' own signals are ignored meanwhile.
    void pokaz();
    void wypelnijPola();

    orma::commands::FilterPresets m_presety;
    QList<Wybor_> m_wybory;
    QList<Zaznaczenie_> m_zaznaczenia;
    FieldList m_pokazanePola;
    bool m_pokazywanie = false;
};
