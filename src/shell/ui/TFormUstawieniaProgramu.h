#pragma once

#include "foundation/ui/ProgramWindow.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

// "Ustawienia programu": the program-wide settings not edited elsewhere. It
// edits the settings in memory; the settings file receives them when the
// program closes. Made once at start, hidden on closing.
class TFormUstawieniaProgramu : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormUstawieniaProgramu(QWidget* parent = nullptr);

    // Fills the form from the settings; "Zastosuj" starts disabled.
    void PrzygotujFormularz();
    void WczytajUstawieniaDoFormy();
    void ZapiszUstawieniaZFormy();
    bool Zmieniono() const { return m_modified; }

    // Change tracking of the controls.
    void LEAdresMiastoChange();
    void AdvComboBoxSeperatorChange();
    void CheckBoxRaportStopkaDolaczDateClick();
    void BitBtnZapiszClick();
    // "Usuń z tego folderu pliki do których nie ma odwołań".
    void ButtonUsunClick();

    // Controls named as the settings they edit (tests drive them).
    QCheckBox* CheckBoxLiczbaGrupy = nullptr;
    QLineEdit* AdvEditLiczbaGrupy = nullptr;
    QCheckBox* CBAktualizujNaStarcie = nullptr;
    QComboBox* AdvComboBoxDomyslnaPlec = nullptr;
    QComboBox* AdvComboBoxPokazPulpit = nullptr;
    QCheckBox* CheckBoxPulpitShowRoczniceFirst = nullptr;
    QLineEdit* AdvDirectoryEditPlikiDG = nullptr;
    QLineEdit* BackupPath = nullptr;
    QCheckBox* CheckBoxKopiaPrzedZapisaniem = nullptr;
    QCheckBox* CheckBoxAutoSave = nullptr;
    QSpinBox* AdvSpinEditAutoSaveValue = nullptr;
    QLabel* LabelMin = nullptr;
    QLineEdit* NazwaPole[4] = {};
    QLineEdit* AdvEditSymbolDataUr = nullptr;
    QLineEdit* AdvEditSymbolDataZg = nullptr;
    QCheckBox* CheckBoxDatyPrefiksPrzedPo = nullptr;
    QLabel* LabelPlikiKonfiguracyjne = nullptr;
    QComboBox* AdvComboBoxSeperator = nullptr;
    QComboBox* AdvComboBoxKodowanie = nullptr;
    QLineEdit* LabeledEditLIQAPIKEY = nullptr;
    QLineEdit* PicturePath = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QRadioButton* RadioKopiujMultimedia[3] = {};
    QGroupBox* RadioGroupKopiujMultimedia = nullptr;
    QComboBox* AdvComboBoxMaxSzerokoscMiniaturek = nullptr;
    QGroupBox* GroupWersjaMobilna = nullptr;
    QComboBox* AdvComboBoxRozdzielczoscZdjecia = nullptr;
    QLineEdit* AdvEditNaglowek = nullptr;
    QLineEdit* AdvEditStopka = nullptr;
    QCheckBox* CheckBoxRaportStopkaDolaczDate = nullptr;
    QLineEdit* AdvEditRaportStopkaFormatDaty = nullptr;
    QLineEdit* AdvEditAutor = nullptr;
    QPushButton* BitBtnZapisz = nullptr;
    QPushButton* BitBtnZamknij = nullptr;
    QTabWidget* Zakladki = nullptr;
    // The browse buttons of the three folder pickers.
    QToolButton* Przegladaj[3] = {};

    // A check box bound to a yes/no setting, by object name.
    QCheckBox* Pole(const QString& name) const;

    // Closing with changes asks whether to keep them (Cancel stays open).
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Flag
    {
        QCheckBox* box;
        bool* setting;
    };
    QList<Flag> m_flags;
    bool m_modified = false;
    bool m_loading = false;
    bool m_accepting = false;
    // The separator stored when the form was filled; kept when the user
    // picks none of the offered ones.
    QString m_separatorWczytany;
    QString m_kodowanieWczytane;
    QLineEdit* FolderPicker(QWidget* parent, int index, const QString& title);
    // The form's controls, each marking the form changed when it changes.
    QCheckBox* Flaga(const char* name, const char* caption, bool* setting, bool hidden = false);
    void DodajFlagi(QVBoxLayout* tab, int zakladka);
    QLineEdit* Linia(const char* name);
    QComboBox* Lista(const char* name, const QStringList& items, bool editable);
    // The tabs' pages, in the order of the tabs.
    void BudujOgolne(QVBoxLayout* tab);
    void BudujBezpieczenstwo(QVBoxLayout* tab);
    void BudujEtykiety(QVBoxLayout* tab);
    void BudujKonfiguracje(QVBoxLayout* tab);
    void BudujMultimedia(QVBoxLayout* tab);
    void BudujRaporty(QVBoxLayout* tab);
};

extern TFormUstawieniaProgramu* FormUstawieniaProgramu;
