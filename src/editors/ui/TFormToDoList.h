#pragma once

#include <QAbstractTableModel>
#include <QTimer>

#include <functional>

#include "editors/TaskList.h"
#include "foundation/ui/ProgramWindow.h"

class KVTodoItem;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

// The rows of the task list: the texts the logic made, on the alternating
// pale yellow and near-white backgrounds.
class TaskRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TaskRowsModel(TaskList& lista, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void Odswiez();
    // A changed row's texts shown again.
    void OdswiezWiersz(int wiersz);

private:
    TaskList& m_lista;
};

// What the task list opens outside itself: the person and union editors on
// the record a task is about (modal), and whether each is open already (a
// task's record is not offered for editing then); unset, nothing opens.
struct TaskListServices
{
    std::function<void(int idOsoby)> edytujOsobe;
    std::function<void(int idZwiazku)> edytujZwiazek;
    std::function<bool()> edytorOsobyOtwarty;
    std::function<bool()> edytorZwiazkuOtwarty;
};

// "Lista zadań": the research tasks of the database, of one person or of
// one union. Callers set the object filter and show it modally.
class TFormToDoList : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormToDoList(QWidget* parent = nullptr, TaskListServices uslugi = {});
    static TFormToDoList* instance();

    void SetFiltrObiektu(int rodzaj, int id);
    void OdswiezListeZadan(int idWybrany);
    void UstawTytul();
    void PokazZadanie();
    void FormActivate() override;

    void BitBtnNowaOsobaClick(); // "Dodaj"
    void BitBtnUsunOsobeClick(); // "Usuń"
    void BitBtn3Click();         // "Drukuj PDF"; the path written
    void ColumnClick(int kolumna);
    void SpeedButtonUsunFiltrClick();
    void BitBtnFiltrOsobaZwiazekUsunClick();
    void WybierzObiekt(int tryb); // the two choose buttons
    void ButtonUsunRelClick();
    void ButtonEdytujClick();
    int WybranyWiersz() const;
    void WybierzWiersz(int wiersz);
    TaskList& Lista() { return m_lista; }
    QString OstatniPdf;

    QTableView* ListViewToDo = nullptr;
    TaskRowsModel* Model = nullptr;
    QToolButton* SpeedButtonUsunFiltr = nullptr;
    QComboBox* ComboBoxStatusFiltr = nullptr;
    QLineEdit* AdvEditwyszukaj = nullptr;
    QPushButton* BitBtnFiltrOsobaZwiazekUsun = nullptr;
    QLabel* LabelStatus = nullptr;
    QWidget* Panel4 = nullptr;
    QLabel* PanelTekst = nullptr;
    QLineEdit* AdvEdittodoDotyczy = nullptr;
    QLineEdit* AdvEditTemat = nullptr;
    QComboBox* AdvComboBoxPriorytet = nullptr;
    QComboBox* AdvComboBoxStatus = nullptr;
    QPushButton* ButtonOsoba = nullptr;
    QPushButton* ButtonZwiazek = nullptr;
    QPushButton* ButtonEdytuj = nullptr;
    QPushButton* ButtonUsunRel = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* MemoUwagi = nullptr;
    QPushButton* BitBtnUsunOsobe = nullptr;
    QPushButton* BitBtnNowaOsoba = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer Timer1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KVTodoItem* WybraneZadanie() const;
    void ZmianaZadania();
    void PoZmianieLinku(KVTodoItem& z);

    TaskList m_lista;
    bool m_odswiez = false;
    bool m_wypelnianie = false;
    bool m_dodano = false;
    TaskListServices m_uslugi;
};
