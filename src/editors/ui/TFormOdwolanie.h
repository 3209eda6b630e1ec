#pragma once

#include <array>

#include "editors/CitationEditor.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TFormOdwolanie;

// What the citation editor opens outside itself: the scanner window for
// field 1 or 2 of the citation, which hands its file back through
// PrzyjmijSkan; unset, "Skanuj" only checks the folder.
struct CitationEditorServices
{
    std::function<void(TFormOdwolanie* okno, int tag)> skanuj;
};

// "Edycja odwołania": one citation of a source, made once and reused. The
// caller loads it (EdytujOdwolanie), shows it modally and reads Zapisano;
// it adds and links a new citation itself.
class TFormOdwolanie : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormOdwolanie(QWidget* parent = nullptr, CitationEditorServices uslugi = {});
    static TFormOdwolanie* instance();

    void EdytujOdwolanie(TZrodloOdwolanie* odwolanie, bool nowe);
    bool Zapisano() const { return m_editor.Zapisano; }
    CitationEditor& Editor() { return m_editor; }

    void WypelnijZrodla(int idZrodla);
    void UstawZmiane(bool zmiana);
    void OdswiezPrzyciski();
    // The scanner's accepted file for field 1 or 2 (the JPEG it wrote).
    void PrzyjmijSkan(int tag, const QString& plik);

    void ButtonZapiszClick();
    void ButtonDodajClick();
    void ButtonEdytojClick();
    void ButtonPokazSkanClick(int tag);
    void ButtonUsunClick(int tag);
    void BitBtnSkanuj2Click(int tag);
    void WybierzPlik(int tag, const QString& plik); // a file chosen in the browse dialog
    void SpeedButton3Click();
    void FormActivate() override;
    CitationEditor::Pola Pola() const;

    QComboBox* AdvComboBoxNazwaZrodla = nullptr;
    QComboBox* AdvComboBoxDotyczy = nullptr;
    QComboBox* AdvComboBoxWiarygodnosc = nullptr;
    QLineEdit* AdvEditNumerAktu = nullptr;
    QLineEdit* AdvEditStrona = nullptr;
    QLineEdit* EditDataWpisu = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    std::array<QLineEdit*, 2> AdvFileNameEditNazwaPliku{};
    std::array<QToolButton*, 2> Przegladaj{};
    std::array<QPushButton*, 2> ButtonPokazSkan{};
    std::array<QPushButton*, 2> ButtonUsun{};
    std::array<QPushButton*, 2> BitBtnSkanuj{};
    QPlainTextEdit* MemoOpis = nullptr;
    QPlainTextEdit* MemoUwagi = nullptr;
    QCheckBox* CheckBoxPrywatne = nullptr;
    QPushButton* ButtonDodaj = nullptr;
    QPushButton* ButtonEdytoj = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* ButtonZamknij = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Zmiana();
    void ZmianaDaty();

    CitationEditor m_editor;
    bool m_ladowanie = false;
    CitationEditorServices m_uslugi;
};
