#pragma once

#include <functional>

#include "editors/PersonEditorHooks.h"
#include "foundation/ui/ProgramWindow.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

// What the ceremony form opens outside itself: the place editor on the
// place box (true when it saved); unset, the double click does nothing.
struct CeremonyFormServices
{
    std::function<bool(QWidget* parent, QString& miejsce)> edytujMiejsce;
};

// "Ceremonia religijna": a person's religious ceremony and its two
// godparents, on a copy the caller fills before showing it and takes back
// on OK.
class TFormReligiaCeremonia : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormReligiaCeremonia(QWidget* parent = nullptr, CeremonyFormServices uslugi = {});
    static TFormReligiaCeremonia* instance();

    // The copy the dialog edits; filled into the controls each time the
    // dialog is shown (not at re-activation, so typing survives the date
    // dialog and the picker).
    CeremoniaChrztu Dane;

    void FormShow() override;
    // The godparent menu for the godmother (true) or godfather; the states
    // of its two items.
    void OtworzMenu(bool matka);
    void DoczzlistyClick();
    void UsunClick();
    void SpeedButton3Click();
    void BitBtn1Click();

    QComboBox* ComboBoxCeremoniaReligijna = nullptr;
    QLineEdit* EditDataChrztu = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QComboBox* ComboBoxMiejsceChrztu = nullptr;
    QLineEdit* EditMCh = nullptr;
    QLineEdit* EditOCh = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QMenu* PopupMenuAkcjaDzieci = nullptr;
    QAction* Doczzlisty = nullptr;
    QAction* Usun = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PokazChrzestnych();
    bool m_matka = true;
    CeremonyFormServices m_uslugi;
};
