#pragma once

#include <QAbstractTableModel>

#include "editors/EventsList.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

// The rows of the events list as last filled.
class EventsRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetWiersze(const QList<EventsList::Wiersz>& wiersze, bool historia);
    void UstawWiersz(int row, const EventsList::Wiersz& w);
    const EventsList::Wiersz* Wiersz(int row) const;
    int RowOfId(int id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<EventsList::Wiersz> m_wiersze;
    bool m_historia = false;
};

// The events of a person, a union or the family history: the list in the
// owner's order, one event edited at a time in the panel under it; adding,
// deleting, moving and the date sort act on the database at once.
class TFormZdarzenia : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZdarzenia(QWidget* parent = nullptr);
    ~TFormZdarzenia() override;

    // The caller sets these before FillZdarzenia and reads them afterwards.
    QString TytulListy;
    IdList& ZdarzeniaId() { return m_lista.ZdarzeniaId; }
    bool ZmienioneZdarzenia() const { return m_lista.ZmienioneZdarzenia; }
    bool Przegladarka = false;

    void FillZdarzenia(int rodzaj, int idWlasciciela, int wybierz, bool pierwsze);
    EventsList& Lista() { return m_lista; }

    // Handlers, public for the tests as the user would trigger them.
    void UsunZdarzenie();
    void WstawMultimedia(); // "Dodaj (Ins)"
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void SpeedButtonSortClick();
    void BitBtnZapiszZmianyClick();
    void Zamknij();
    EventsList::Panel PanelTekst() const;

    QLabel* PanelTytul = nullptr;
    QTableView* ListViewZdjecia = nullptr;
    QLabel* LabelPodpowiedz = nullptr;
    QWidget* PanelPrzyciski = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QToolButton* SpeedButtonSort = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QPushButton* BitBtnDodaj = nullptr;
    QWidget* PanelEdycji = nullptr;
    QLineEdit* EditNazwa = nullptr;
    QComboBox* ComboBoxTyp = nullptr;
    QLineEdit* EditTyp = nullptr; // the viewer edition's read-only type
    QLineEdit* EditData = nullptr;
    QToolButton* SpeedButtonData = nullptr;
    QComboBox* LEAdresMiasto = nullptr;
    QLabel* LabelRodzina = nullptr;
    QLineEdit* EditRodzina = nullptr;
    QPushButton* BitBtnWybierz = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QCheckBox* CheckBoxPrywatne = nullptr;
    QPushButton* BitBtnZapiszZmiany = nullptr;
    QPushButton* BitBtn1zd = nullptr;
    QPushButton* BitBtnMonografia = nullptr;
    QLabel* PaintBoxZdjecie = nullptr;
    QPushButton* BitBtnZamknij = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The constructor's parts.
    QHBoxLayout* BudujListe();
    void BudujPanelEdycji();
    void Polacz();
    void wybierzWiersz(int row);
    void wczytajPanel();
    void zmianaDanych();
    void zmianaDaty();
    void przyciskiWyboru();
    void odswiezMultimedia();
    void odswiezMonografie();
    void pokazZdjecie();
    void klikZdjecie();
    void wybierzRodzine();
    void edytujDate();
    void edytujMiejsce();
    void edytujMultimedia();
    void edytujMonografie();
    void zmianaWyboru(const QModelIndex& biezacy, const QModelIndex& poprzedni);
    int biezacyWiersz() const;

    EventsList m_lista;
    EventsRowsModel* m_model = nullptr;
    bool m_wczytywanie = false;
    bool m_wymuszonyWybor = false;
    bool m_cofanie = false; // putting the selection back after Cancel
    bool m_poprzedniaHistoria = false;
    int m_poprzedniRodzaj = -100;
    bool m_wczytanePrywatne = false;
    QString m_plikZdjecia;
    QString m_nazwaZdjecia;
    QString m_opisZdjecia;
    int m_idZdjecia = -1;
};

TFormZdarzenia& FormZdarzenia();
