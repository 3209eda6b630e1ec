#pragma once

#include "model/IdLists.h"

#include <array>
#include <functional>

#include "editors/SourceEditor.h"
#include "editors/ui/RecordEditorWindow.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the source editor opens outside itself: the multimedia window on the
// source (title, ids, owner kind 6, default picture), true when it changed
// them; unset, the button opens nothing.
struct SourceEditorServices
{
    std::function<bool(QWidget* parent, const QString& tytul, IdList& ids, int idObiektu, int& domyslne)>
        edytujMultimedia;
};

// "Edycja źródła": one source of the database, made once and reused. The
// caller loads it (ShowZrodlo), may set the list callback, shows it modally
// and reads Zapisano.
class TFormZrodlo : public RecordEditorDialog
{
    Q_OBJECT

public:
    explicit TFormZrodlo(QWidget* parent = nullptr, SourceEditorServices uslugi = {});
    static TFormZrodlo* instance();

    void ShowZrodlo(TZrodlo* zrodlo, int indeks, bool swieze);
    bool Zapisano() const { return m_editor.Szkielet.ZapisanoDane; }
    void UstawPowiadomListe(std::function<void(int rodzaj, int id)> powiadom)
    {
        m_editor.Szkielet.PowiadomListe = std::move(powiadom);
    }
    SourceEditor& Editor() { return m_editor; }

    void ButtonZapiszClick(bool przycisk);
    void BitBtn1zdClick();
    void FormActivate() override;

    // The controls in the order of SourceEditor::Pole.
    QWidget* Pole(SourceEditor::Pole p) const { return m_pola[p]; }
    QString Tekst(SourceEditor::Pole p) const;
    void UstawTekst(SourceEditor::Pole p, const QString& tekst);

    QComboBox* AdvComboBoxTyp = nullptr;
    QPushButton* BitBtn1zd = nullptr;

protected:
    RecordEditorSkeleton& Szkielet() override { return m_editor.Szkielet; }
    void ZapiszBezZamykania() override { ButtonZapiszClick(false); }
    void ZaladujSasiada(int id, int indeks) override;
    void PrzyProbieZamkniecia() override;

private:
    void ZmianaPola();

    SourceEditor m_editor;
    std::array<QWidget*, SourceEditor::LiczbaPol> m_pola{};
    SourceEditorServices m_uslugi;
};
