#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "media/MultimediaItemEditor.h"

#include <functional>

class DropDownCombo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TZdjecie;

// What the item editor reaches outside itself, handed in when it is made.
struct MultimediaEditorServices
{
    // The open dialog of the file field (the chosen file, empty when
    // cancelled); the desktop's own dialog unless set.
    std::function<QString(QWidget* parent, const QString& folder)> wybierzPlik;
    // The viewer or the system for "Powiększ / Pokaż"; the program's viewer
    // unless set.
    std::function<void(const QString& sciezka, int id, const QString& tytul, const QString& opis)> pokaz;
};

// The multimedia item editor: one item's name, date, description, category,
// file or web address, private flag and, where the caller offers it, the
// default-picture tick; a preview of a photo; walking to the previous and
// next item of the main window's list. Made once; opened modally.
class TFormMultimediaEdycja : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormMultimediaEdycja(QWidget* parent = nullptr, MultimediaEditorServices uslugi = {});
    ~TFormMultimediaEdycja() override;
    static TFormMultimediaEdycja* instance();

    void ShowZdjecie(TZdjecie* zdjecie, bool domyslne, bool pozwolDomyslne, int pozycja, bool pokazSasiadow,
                     bool reset);
    orma::media::MultimediaItemEditor& Editor() { return m_editor; }
    bool Zapisano() const { return m_editor.Zapisano; }
    bool UstawDomyslne() const { return m_editor.UstawDomyslne; }

    void BitBtnZapiszZmianyClick();
    void BitBtn1Click();
    void SpeedButtonPrevClick(int tag);
    void SpeedButton2Click();
    void EditPlikButtonClick();

    QLineEdit* EditNazwaZdjecie = nullptr;
    QLineEdit* EditDataZdjecia = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QCheckBox* CheckBoxDomyslne = nullptr;
    QCheckBox* CheckBoxPrywatne = nullptr;
    DropDownCombo* ComboBoxKategoria = nullptr;
    QLineEdit* EditPlik = nullptr;
    QToolButton* EditPlikButton = nullptr;
    QLabel* LabelPlik = nullptr;
    QLineEdit* EditURL1 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* PanelZdjecie = nullptr;
    QWidget* PaintBoxZdjecie = nullptr;
    QToolButton* SpeedButtonPrev = nullptr;
    QToolButton* SpeedButtonNext = nullptr;
    QPushButton* BitBtnZapiszZmiany = nullptr;
    QPushButton* BitBtn11 = nullptr;

protected:
    void FormActivate() override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MultimediaEditorServices m_uslugi;
    // The controls from the editor's state after a load or a walk.
    void Odswiez();
    void Wypelnij();
    void ZbierzPola();
    void ZmianaPola();
    void UstawKolorPliku();
    bool m_ladowanie = false;
    orma::media::MultimediaItemEditor m_editor;
};
