#pragma once

// "Szukaj plików programu Ormadel": finds the program's data files below a
// folder, lists them with size and times, and opens, deletes or shows the
// folder of one.

#include <QAbstractTableModel>
#include <QList>
#include <QUrl>
#include <functional>

#include "commands/DataFileFinder.h"
#include "platform/FileWalk.h"
#include "foundation/ui/ProgramWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

// The rows found, in the order found until a column header sorts them.
class FoundFilesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void Clear();
    void Append(const orma::commands::FoundDataFile& file);
    void RemoveRow(int row);
    // Sorts by the finder's column (0-3), ascending or not.
    void Sort(int column, bool ascending);
    const orma::commands::FoundDataFile* Row(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<orma::commands::FoundDataFile> m_rows;
};

class TFormSzukajPlikow : public ProgramDialog
{
    Q_OBJECT

public:
    // The dialog's result when it closes through "Otwórz".
    static constexpr int WynikOtworz = 5;

    explicit TFormSzukajPlikow(QWidget* parent = nullptr);

    // Where "Folder" hands the folder (the system's opener when unset).
    std::function<void(const QUrl& adres)> openExternal;

    // Appends a row for every data file matching the mask in the folder and,
    // when recursive, below it; nothing while a stop is requested. Does not
    // clear the list.
    void Szukaj(const QString& folder, const QString& mask, bool recursive);

    // The buttons, as the user presses them.
    void SzukajClick();
    void StopClick();
    void FolderClick();
    void UsunClick();
    void OtworzClick();
    // A click on a column header.
    void ListView1ColumnClick(int column);

    // The path chosen through "Otwórz" (kept from the last time otherwise).
    QString WybranyPlik() const { return m_plik; }

    QLineEdit* AdvDirectoryEdit1 = nullptr;
    QToolButton* PrzyciskKatalogu = nullptr;
    QLabel* LabelDir = nullptr;
    QTableView* ListView1 = nullptr;
    QPushButton* ButtonSzukaj = nullptr;
    QPushButton* ButtonFolder = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QPushButton* ButtonOtworz = nullptr;
    QPushButton* ButtonStop = nullptr;
    QPushButton* ButtonZamknij = nullptr;
    FoundFilesModel* Model() const { return m_model; }

public:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WybierzKatalog();
    void PoZaznaczeniu();
    int WybranyWiersz() const;

    FoundFilesModel* m_model = nullptr;
    FileWalk m_walk;
    int m_kolumna = 0;
    bool m_rosnaco = true;
    bool m_posortowane = false;
    QString m_plik;
};
