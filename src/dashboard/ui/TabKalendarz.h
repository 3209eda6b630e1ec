#pragma once

// The calendar tab "TabSheetKalendarz": the planner of the coming
// anniversaries as a table of days by kinds, its options menu, the day
// count, the refresh and the printout. Each entry leads to the person's or
// union's editor (its name) and to the family form (its "Dane osoby" /
// "Dane związku" link).

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QWidget>

#include <vector>

#include "reports/RaportRocznice.h"

class CommandHost;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class TFormSlownikDrzew;

// The planner's days (rows) by its columns: the date, then one per kind.
class ModelPlanera : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The entries of a cell as the page of a rich-text cell.
    static constexpr int RolaHtml = Qt::UserRole + 1;
    // The planner's indexes of the entries of a cell.
    static constexpr int RolaPozycje = Qt::UserRole + 2;

    explicit ModelPlanera(QObject* parent = nullptr)
        : QAbstractTableModel(parent)
    {
    }
    void Ustaw(const PlanerRocznic* planer);
    // An entry's picture (its reminder flag) changed.
    void OdswiezPozycje(int pozycja);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString htmlPozycji(int pozycja) const;
    const PlanerRocznic* m_planer = nullptr;
    // Per row and column the planner's entries.
    std::vector<std::vector<std::vector<int>>> m_komorki;
};

// Draws a cell's entries as rich text and reports clicks on their links
// ("osoba:N" the name, "dane:N" the attachment, a "mailto:" address).
class DelegatPlanera : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // The link under a point of the cell, empty for none.
    static QString LinkW(const QStyleOptionViewItem& option, const QModelIndex& index, const QPoint& punkt);

Q_SIGNALS:
    void linkKlikniety(const QString& adres);
    void dwuklik(const QModelIndex& index, const QString& adres);
};

class TabKalendarz : public QWidget
{
    Q_OBJECT

public:
    TabKalendarz(TFormSlownikDrzew& okno, CommandHost& host, QWidget* parent);
    ~TabKalendarz() override;
    static TabKalendarz* instance();

    // Fills the planner (PlanerKalendarza.h) with the options and the day
    // count; Escape meanwhile stops it with "Przerwano wyświetlanie danych do
    // kalendarza!". A fill asked for while one runs is dropped.
    void OdswiezKalendarz();
    void PrzerwijWypelnianie() { m_przerwij = true; }
    // "Wydrukuj": the calendar in the print preview.
    void DrukujKalendarz();
    // The kinds (tags 1 to 4) and the filters (20 to 24) of the options menu.
    void Imieniny2Click(int tag);
    void MCheckBoxroczinceTylkoDlaZyjacychClick(int tag);
    void PopupMenuAkcjaKalendarzPopup();
    void SpeedButton1Click();
    // An entry's record: with sender the family form, without the editor.
    void Planner1ItemAttachementClick(bool sender, int pozycja);
    // The menu of an entry: "Formularz rodzinny" (the family form) and
    // "Formularz z danymi" (the editor) of the entry under the point of the
    // planner, or of its cell's first entry.
    void PokazMenuPozycji(const QPoint& punkt);
    // "Nazwy rocznic ślubnych" and "Kartka z kalendarza" of "Narzędzia".
    void Rocznicelubne1Click();
    void Kartkazkalendarza1Click();
    // The link of a cell's entry ("osoba:N", "dane:N" or an address).
    void ObsluzLink(const QString& adres);

    const PlanerRocznic& Planer() const { return m_planer; }
    QLabel* Naglowek = nullptr;
    QPushButton* SpeedButton31 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* Wydrukuj1 = nullptr;
    QComboBox* AdvComboBoxIleDni = nullptr;
    QTableView* Planner1 = nullptr;
    ModelPlanera* Model = nullptr;
    QMenu* PopupMenuAkcjaKalendarz = nullptr;
    QMenu* PopupMenuWidoki = nullptr;
    // The entry the menu of an entry acts on (-1 none).
    int PozycjaMenu = -1;

private:
    TFormSlownikDrzew& m_okno;
    CommandHost& m_host;
    PlanerRocznic m_planer;
    bool m_wypelnianie = false;
    bool m_przerwij = false;
};
