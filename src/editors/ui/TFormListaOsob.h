#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QImage>

#include <functional>

#include "editors/PersonPicker.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTimer;
class QWidget;

// The rows of one page of the picker for a view: the texts of a row are
// asked of the picker when the row is painted.
class PickerRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    PickerRowsModel(PersonPicker& picker, int tryb, QObject* parent = nullptr);

    void Reset();
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The field id of a column (0 for the hidden first one).
    int Tag(int column) const;
    void SetIdCaption(const QString& caption);

    // Header images 12 (descending) and 13 (ascending).
    static QIcon Obrazek(int numer);

private:
    PersonPicker& m_picker;
    int m_tryb;
    QList<PersonPicker::Kolumna> m_kolumny;
};

// "Wybierz osobę": the one modal picker of persons, unions and choice rows,
// made once and kept for the run; its filters and sort carry over. Callers
// prepare it (SetPlecFilter, SetupMode, AddChoice), show it modally and read
// WybraneId (or WybranoZListy and the two values).
// What the picker asks the program: "Dodaj nową osobę ..." adds a person
// through the person editor and returns its id, -1 when cancelled (unset, the
// button is not offered); whether the viewer edition runs and whether the
// person editor is open (unset: no).
struct PersonPickerServices
{
    std::function<int(QWidget* parent)> dodajNowaOsobe;
    std::function<bool()> czyPrzegladarka;
    std::function<bool()> czyEdytorOsobyWidoczny;
};

class TFormListaOsob : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormListaOsob(QWidget* parent = nullptr, PersonPickerServices uslugi = {});
    ~TFormListaOsob() override;

    void SetupMode(int tryb, bool jedenWybor, const QString& tekst);
    void SetPlecFilter(bool kobiety, bool mezczyzni);
    void AddChoice(bool clear, const QString& value1, const QString& value2, const QString& text1,
                   const QString& text2);

    const QList<int>& WybraneId() const { return m_picker.WybraneId; }
    bool WybranoZListy() const { return m_picker.WybranoZListy; }
    const QString& WartoscZListy1() const { return m_picker.WartoscZListy1; }
    const QString& WartoscZListy2() const { return m_picker.WartoscZListy2; }
    PersonPicker& Picker() { return m_picker; }

    // Handlers (public for the tests, as a user would trigger them).
    void ShowListaObiektow();
    void ZnajdzDane();
    void wyczyscfiltr();
    void wybierzOsobe();
    void ButtonDodajOsobeClick();
    void ColumnClick(int column);
    void TimerPokazZdjecieTimer();

    void FormActivate() override;

    // Controls.
    QStackedWidget* Strony = nullptr;
    QLineEdit* EditNazwisko = nullptr;
    QLineEdit* EditId = nullptr;
    QLineEdit* EditRodzina = nullptr;
    QLineEdit* EditRodzice = nullptr;
    QCheckBox* CheckBoxZmarle = nullptr;
    QCheckBox* CheckBoxKobiety = nullptr;
    QCheckBox* CheckBoxMezczyzni = nullptr;
    QLabel* LabelIdOsoby = nullptr;
    QLabel* StatusOsoby = nullptr;
    QLabel* LabelUwagaOsoby = nullptr; // shown while the filters leave persons out
    QTableView* ListViewOsoby = nullptr;
    QLabel* PaintBoxZdjecie = nullptr;
    QLabel* HTMLabelPodglad = nullptr;
    QLineEdit* EditMaz = nullptr;
    QLineEdit* EditZona = nullptr;
    QLineEdit* EditIdZwiazku = nullptr;
    QLineEdit* EditRodzinaZwiazku = nullptr;
    QLabel* LabelIdZwiazku = nullptr;
    QLabel* StatusZwiazki = nullptr;
    QLabel* LabelUwagaZwiazki = nullptr;
    QTableView* ListViewZwiazki = nullptr;
    QLabel* PanelWybor = nullptr;
    QTableView* ListViewWybor = nullptr;
    QPushButton* ButtonWybierz = nullptr;
    QPushButton* ButtonZamknij = nullptr;
    QPushButton* ButtonDodajOsobe = nullptr;
    QTimer* TimerLista = nullptr;
    QTimer* TimerPokazZdjecie = nullptr;

public Q_SLOTS:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PersonPickerServices m_uslugi;
    // The constructor's parts.
    QLineEdit* PoleFiltra(QWidget* parent);
    QWidget* BudujStroneOsob();
    QWidget* BudujStroneZwiazkow();
    QWidget* BudujStroneMiejsc();
    void czytajFiltry();
    void pokazFiltry();
    void pokazStatus();
    void ustawObrazkiNaglowka();
    QTableView* aktualnaLista() const;

    PersonPicker m_picker;
    PickerRowsModel* m_osoby = nullptr;
    PickerRowsModel* m_zwiazki = nullptr;
    PickerRowsModel* m_wybor = nullptr;
    QImage m_podglad;
};

// The picker of the run, made by the first call (the program makes it at start).
TFormListaOsob& FormListaOsob();
// The run's picker asked for one person or several (either sex); the chosen
// ids, none when it was cancelled.
QList<int> WybierzOsobyZListy(bool jedna);
