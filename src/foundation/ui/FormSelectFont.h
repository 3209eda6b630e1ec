#pragma once

#include "foundation/FontInfo.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Wybór czcionki": the program's own font dialog for settings that hold a
// font as a text ("Arial, 10pt, Pogrubienie"). Callers load the text with
// LoadFont, run the window modally and, on OK, read GetFontText and GetColor.
class TFormSelectFont : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormSelectFont(QWidget* parent = nullptr);
    ~TFormSelectFont() override;

    // Parses the text (ParseFontInfo with the colour, defaultName for a font
    // that is not installed, and defaultSize) and shows it: name, size,
    // styles, the list entry of the name, the preview and the colour. The
    // size box is shown only with showSize.
    void LoadFont(const QString& text, int colour, bool showSize, const QString& defaultName, int defaultSize);
    // Name, ", ", the size box's text, "pt", then ", " and the caption of each
    // ticked style box.
    QString GetFontText() const;
    // The swatch's colour value (red in the lowest byte, then green, then blue).
    int GetColor() const;

    QLabel* LabelFontName = nullptr;
    QLineEdit* AdvEditFontName = nullptr;
    QListWidget* ListBoxChcionki = nullptr;
    QLabel* LabelFontSize = nullptr;
    QComboBox* AdvComboBoxFontSize = nullptr;
    QCheckBox* AdvOfficeCheckBoxPogrubienie = nullptr;
    QCheckBox* AdvOfficeCheckBoxPochylenie = nullptr;
    QCheckBox* AdvOfficeCheckBoxPodkreslenie = nullptr;
    QLabel* LabelColor = nullptr;
    QFrame* PanelColor = nullptr;
    QGroupBox* GroupBoxPodglad = nullptr;
    QLabel* LabelPodglad = nullptr;
    QPushButton* AdvGlowButtonOK = nullptr;
    QPushButton* AdvGlowButtonAnuluj = nullptr;

    // The current font description.
    FontInfo Font;

public Q_SLOTS:
    void AdvGlowButtonOKClick();
    void AdvGlowButtonAnulujClick();
    void ListBoxChcionkiClick();
    void AdvComboBoxFontSizeChange();
    void PanelColorClick();

public:
    // Down and Up move the list selection; the key is not consumed.
    void AdvEditFontNameKeyDown(QKeyEvent* event);
    // Every other key release: incremental search of the list.
    void AdvEditFontNameKeyUp(QKeyEvent* event);
    // Refreshes the sample from the name, size, style boxes and colour.
    void Preview();

protected:
    // The message script sees the font text; a confirming button presses
    // "OK", any other "Anuluj".
    QString scriptDetail() const override { return GetFontText(); }
    void answerScript(const orma::MessageAnswer& answer) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int findPrefix(const QString& text) const;
    int findExact(const QString& text) const;
    void selectEntry(int row);
    void setSwatchColor(int colour);

    int m_swatchColor = 0;
    // Set while the window itself moves the list selection.
    bool m_selectingEntry = false;
};

// The window created once at program start (null before).
extern TFormSelectFont* FormSelectFont;

// Up/down stepping of a numeric edit (the spin buttons of the tree settings):
// the edit's number (either decimal separator; 0 when unreadable) held within
// minimum and maximum goes up or down by 1 when the caret stands in the whole
// part, else by 0.1 (without the focus: by 1 when the edit's "Tag" property is
// 1), is written with two decimals and the stepped part is selected so that
// repeated clicks keep stepping it.
void StepNumericEdit(QLineEdit* edit, bool up, double minimum, double maximum);
