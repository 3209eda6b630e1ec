#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "shell/ExternalTools.h"

class QMenu;
class QPushButton;
class QTreeWidget;
class QToolButton;

// "Konfigurator narzędzi": the working list of the user's tools for the whole
// run. Read from the registry when made (at start), written back when
// destroyed (at the end of the run); the "Twoje narzędzia" menu follows when
// BuildMenu is called again.
class TFormKonfiguratorNarzedzi : public ProgramDialog
{
    Q_OBJECT
public:
    explicit TFormKonfiguratorNarzedzi(QWidget* parent = nullptr);
    ~TFormKonfiguratorNarzedzi() override;

    QTreeWidget* ListViewTools = nullptr; // column "Nazwa"; the path is the row's data
    QPushButton* BitBtnDodaj = nullptr;
    QPushButton* BitBtnEdytuj = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QPushButton* BitBtn4 = nullptr;

    // The rows as they stand.
    QList<Narzedzie> Narzedzia() const;

    // Fills the menu with the tools; choosing one starts it.
    void BuildMenu(QMenu* menu);
    void UruchomNarzedzie(int index);

    void BitBtnDodajClick();
    void BitBtnEdytujClick();
    void BitBtnUsunClick();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void ListViewToolsSelectItem();

private:
    void addRow(const Narzedzie& n, int at = -1);
    void moveSelected(int delta);
    // Runs the edit dialog on the texts; true when it reports saved.
    bool edit(QString& nazwa, QString& program);
};
