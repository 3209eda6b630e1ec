#pragma once

#include "foundation/ui/ProgramWindow.h"

#include <functional>

#include "treewindow/WydrukZakres.h"
#include "treewindow/ui/TreeWindowServices.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

// "Wydruk drzewa": the print and export dialog of the tree window. Created
// once and kept for the whole run; its check boxes and output file keep what
// the user left between openings. The logic is WydrukZakres; the window maps
// its controls to it.
class TFormWydrukZakres : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormWydrukZakres(QWidget* parent = nullptr);
    // The dialog with what it reaches outside itself (TreeWindowServices.h).
    explicit TFormWydrukZakres(TreePrintServices uslugi, QWidget* parent = nullptr);
    ~TFormWydrukZakres() override;

    // The tree window's hand-over before showing the dialog modally.
    void UstawWydruk(TWidokChart& widok, int typ, int strony, const QString& folderRoboczy);

    WydrukZakres& Rdzen() { return m_rdzen; }
    // Mirrors the core's fields into the controls.
    void Odswiez();

    const TreePrintServices& Uslugi() const { return m_uslugi; }

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The constructor's parts.
    void budujTypIPlik(QFormLayout* form);
    void budujStroneISkale(QFormLayout* form);
    void budujTlo(QFormLayout* form);
    QHBoxLayout* budujDol();
    void podlaczRdzen();
    void polacz();
    void czytaj();
    void generuj();

    TreePrintServices m_uslugi;
    WydrukZakres m_rdzen;
    bool m_odswiezanie = false;
    QComboBox* m_typ = nullptr;
    QComboBox* m_dpi = nullptr;
    QLineEdit* m_plik = nullptr;
    QPushButton* m_wybierzPlik = nullptr;
    QComboBox* m_rozmiar = nullptr;
    QComboBox* m_orientacja = nullptr;
    QComboBox* m_skala = nullptr;
    QLabel* m_procent = nullptr;
    QLabel* m_strony = nullptr;
    QLabel* m_wymiary = nullptr;
    QLabel* m_uwagaRozmiaru = nullptr;
    QLabel* m_dopasuj = nullptr;
    QPushButton* m_dopasujOba = nullptr;
    QPushButton* m_dopasujPoziomo = nullptr;
    QPushButton* m_dopasujPionowo = nullptr;
    QCheckBox* m_tlo = nullptr;
    QCheckBox* m_plikGraficzny = nullptr;
    QLineEdit* m_nazwaGraficzna = nullptr;
    QPushButton* m_wybierzGraficzny = nullptr;
    QCheckBox* m_rozciagnij = nullptr;
    QComboBox* m_polozenieH = nullptr;
    QComboBox* m_polozenieV = nullptr;
    QCheckBox* m_pokaz = nullptr;
    QCheckBox* m_data = nullptr;
    QLabel* m_postep = nullptr;
    QPushButton* m_zatrzymaj = nullptr;
    QPushButton* m_zamow = nullptr;
    QPushButton* m_generuj = nullptr;
    QPushButton* m_zamknij = nullptr;
    QWidget* m_ustawienia = nullptr;
    QTimer* m_timer = nullptr;
};

// The dialog once created (set by its constructor).
extern TFormWydrukZakres* FormWydrukZakres;
