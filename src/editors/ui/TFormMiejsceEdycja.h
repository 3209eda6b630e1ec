#pragma once

#include <array>
#include <functional>

#include "editors/PlaceEditor.h"
#include "editors/ui/RecordEditorWindow.h"
#include "model/IdLists.h"

class CoordinatesPart;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// What the place editor opens outside itself: the multimedia window on the
// place (title, ids, owner kind 5, default picture), true when it changed
// them; unset, the button opens nothing.
struct PlaceEditorServices
{
    std::function<bool(QWidget* parent, const QString& tytul, IdList& ids, int idObiektu, int& domyslne)>
        edytujMultimedia;
};

// "Edycja miejsca": one place of the dictionary, made once and reused. The
// caller loads it (EdytujMiejsce), may set the list callback, shows it
// modally and reads Zapisano.
class TFormMiejsceEdycja : public RecordEditorDialog
{
    Q_OBJECT

public:
    explicit TFormMiejsceEdycja(QWidget* parent = nullptr, PlaceEditorServices uslugi = {});
    static TFormMiejsceEdycja* instance();

    void EdytujMiejsce(TMiejsce* miejsce, int indeks, bool swieze);
    bool Zapisano() const { return m_editor.Szkielet.ZapisanoDane; }
    void UstawPowiadomListe(std::function<void(int rodzaj, int id)> powiadom)
    {
        m_editor.Szkielet.PowiadomListe = std::move(powiadom);
    }
    PlaceEditor& Editor() { return m_editor; }

    void ButtonZapiszClick(bool przycisk);
    void BitBtn1zdClick();
    void BitBtnMonografiaClick();
    // The coordinates looked up by the name in the geocoding service.
    void ButtonLocationIQClick();
    void FormActivate() override;

    QWidget* Pole(PlaceEditor::Pole p) const { return m_pola[p]; }
    QString Tekst(PlaceEditor::Pole p) const;
    void UstawTekst(PlaceEditor::Pole p, const QString& tekst);

    CoordinatesPart* Wspolrzedne = nullptr;
    QPushButton* BitBtn1zd = nullptr;
    QPushButton* BitBtnMonografia = nullptr;
    QPushButton* ButtonLocationIQ = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;

protected:
    RecordEditorSkeleton& Szkielet() override { return m_editor.Szkielet; }
    void ZapiszBezZamykania() override { ButtonZapiszClick(false); }
    void ZaladujSasiada(int id, int indeks) override;
    void PrzyProbieZamkniecia() override;

private:
    void AdvEditNazwaMiejscaChange();
    void OdswiezPrzyciski();

    PlaceEditor m_editor;
    std::array<QWidget*, PlaceEditor::LiczbaPol> m_pola{};
    PlaceEditorServices m_uslugi;
};
