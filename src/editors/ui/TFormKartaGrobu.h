#pragma once

#include <array>
#include <functional>

#include "editors/GraveCardEditor.h"
#include "editors/ui/RecordEditorWindow.h"

class CoordinatesPart;
class EditorPictureBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;
class QWidget;

// What the grave-card editor reaches outside itself.
struct GraveCardEditorServices
{
    // The person picker (single choice): the chosen id, -1 none; unset, no
    // person is added.
    std::function<int(QWidget* parent)> wybierzOsobe;
    // The picture file dialog; empty when cancelled (unset: the editors' own).
    std::function<QString(QWidget* parent)> wybierzPlikZdjecia;
    // The multimedia window on the card; true when it changed the items.
    std::function<bool(QWidget* parent, const QString& tytul, IdList& ids, int idObiektu, int& domyslne)>
        edytujMultimedia;
    // The picture viewer on an item; false when it cannot show it.
    std::function<bool(int idZdjecia, int idKarty)> pokazZdjecie;
};

// "Karta grobu": one grave card of the database, made once and reused. The
// caller loads it (ShowKartaGrobu), may set the list callback, shows it
// modally and reads Zapisano.
class TFormKartaGrobu : public RecordEditorDialog
{
    Q_OBJECT

public:
    explicit TFormKartaGrobu(QWidget* parent = nullptr, GraveCardEditorServices uslugi = {});
    static TFormKartaGrobu* instance();

    void ShowKartaGrobu(TKartaGrobu* karta, int indeks, bool swieze);
    bool Zapisano() const { return m_editor.Szkielet.ZapisanoDane; }
    void UstawPowiadomListe(std::function<void(int rodzaj, int id)> powiadom)
    {
        m_editor.Szkielet.PowiadomListe = std::move(powiadom);
    }
    GraveCardEditor& Editor() { return m_editor; }

    void ButtonZapiszClick(bool przycisk);
    void BitBtnEdytujClick();
    void BitBtnUsunClick();
    void PrzesunOsobe(bool wGore);
    void BitBtnWybierzClick();
    void LENazwaCmComboSelect();
    void PaintBoxZdjecieClick();
    void BitBtnZdjeciaClick();
    void FormActivate() override;

    QString Tekst(GraveCardEditor::Pole p) const;
    void UstawTekst(GraveCardEditor::Pole p, const QString& tekst);
    // The selected row of the person list, -1 none.
    int WybranyWiersz() const;
    void WybierzWiersz(int wiersz);

    CoordinatesPart* Wspolrzedne = nullptr;
    QTabWidget* Zakladki = nullptr;
    QTableView* ListViewPowiazania = nullptr;
    QStandardItemModel* ModelOsob = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QPushButton* BitBtnEdytuj = nullptr;
    QPushButton* BitBtnWybierz = nullptr;
    QToolButton* SpeedButtonWstawDane = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* BitBtnZdjecia = nullptr;
    EditorPictureBox* PaintBoxZdjecie = nullptr;

protected:
    RecordEditorSkeleton& Szkielet() override { return m_editor.Szkielet; }
    void ZapiszBezZamykania() override { ButtonZapiszClick(false); }
    void ZaladujSasiada(int id, int indeks) override;
    void PrzyProbieZamkniecia() override;

private:
    // The constructor's parts.
    void UtworzPola();
    QVBoxLayout* BudujZdjecie();
    QFormLayout* BudujDaneGrobu();
    QGroupBox* BudujCmentarz();
    QWidget* BudujZakladkeOsob();
    QWidget* BudujZakladkeDodatkowa();
    void AdvEditNazwaChange();
    void WypelnijOsoby(int idDoWybrania);
    void PoWyborzeWiersza();
    void OdswiezPodpisy();

    GraveCardEditor m_editor;
    std::array<QWidget*, GraveCardEditor::LiczbaPol> m_pola{};
    bool m_pierwszaAktywacja = false;
    GraveCardEditorServices m_uslugi;
};
