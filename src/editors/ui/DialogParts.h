#pragma once

#include <QComboBox>
#include <QDialog>
#include <QWidget>
#include <QStringList>

#include <functional>

class KVData;
class QLabel;
class QLineEdit;
class QWidget;

// Pieces the person's sub-dialogs share.

// A combo box that asks for its list each time it drops down.
class DropDownCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

// Replaces the combo box's list, keeping the text typed into it.
void UstawListe(QComboBox* c, const QStringList& lista);

// The raised, bold title panel at the top of a dialog.
QLabel* PanelTytulu(QWidget* parent);

// An editor's combo box (no insertion into its list) and date field (with
// the date format as its hint), named as the design names them.
QComboBox* EditorCombo(QWidget* parent, const char* name, bool editable);
QLineEdit* EditorDateField(QWidget* parent, const char* name);
// The file of a new default picture; empty when cancelled. Stands in for the
// multimedia window's own open-picture dialog until that window exists.
QString WybierzPlikZdjecia(QWidget* parent);

// The editors' small dialogs over a window: the date-entry dialog on a date,
// the family-selection dialog on the ";"-separated choice, the colour dialog
// with the used colours as custom ones. False when not accepted (the value
// unchanged then).
bool EdytujDateWOknie(QWidget* parent, KVData& data);
bool WybierzRodzinyWOknie(QWidget* parent, const QStringList& nazwy, QString& wybor);
bool WybierzKolorWOknie(QWidget* parent, int& kolor, const QStringList& uzyte);

// Gives an editor (person or union) the dialogs above, opened over its window.
template <class Editor>
void PodlaczOknaDialogowe(QWidget* okno, Editor& editor)
{
    editor.EdytujDate = [okno](KVData& data) { return EdytujDateWOknie(okno, data); };
    editor.WybierzRodziny = [okno](const QStringList& nazwy, QString& wybor) {
        return WybierzRodzinyWOknie(okno, nazwy, wybor);
    };
    editor.WybierzKolor = [okno](int& kolor, const QStringList& uzyte) {
        return WybierzKolorWOknie(okno, kolor, uzyte);
    };
    editor.Hooks.wybierzZdjecie = [okno] { return WybierzPlikZdjecia(okno); };
}

// The default picture of a record in an editor: drawn from its thumbnail
// (the placeholder of the kind the editor names when there is none) and
// clicked to add or view it.
class EditorPictureBox : public QWidget
{
public:
    EditorPictureBox(std::function<QString()> plik, std::function<int()> rodzajZastepczy, std::function<void()> klik,
                     QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<QString()> m_plik;
    std::function<int()> m_rodzaj;
    std::function<void()> m_klik;
};
