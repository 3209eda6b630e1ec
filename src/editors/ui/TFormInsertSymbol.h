#pragma once

#include <QPointer>

#include <functional>
#include <vector>

#include "editors/SymbolTable.h"
#include "foundation/ui/ProgramWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// "Wstaw symbol": puts any character of the Basic Multilingual Plane into the
// field the user was typing in, in any window. Made once at start and shown
// without being modal, so the user goes on working while it is open; the
// field stays the one remembered when it was opened.
class TFormInsertSymbol : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormInsertSymbol(QWidget* parent = nullptr);
    ~TFormInsertSymbol() override;

    // The one picker of the run (null before it is made).
    static TFormInsertSymbol* instance();

    // Remembers the target (the focused control) and shows the window.
    void ShowFor(QWidget* target);
    // For the rich-text editor's own symbol command: characters go to
    // `insert` instead of a remembered field.
    void UstawWstawianie(std::function<void(const QString&)> insert);

    // Only these classes take characters, compared exactly: a one-line edit,
    // a plain multi-line edit, an editable combo box. Rich-text, date and
    // number boxes and derived classes do not.
    static bool JestCelem(const QWidget* control);

    void FormActivate() override;
    void WypelnijBloki();
    void AdvComboBoxBlokiChange(int index);
    void dgSelectCell(int row, int column);
    void dgEnter();
    // "Wstaw i zamknij" (withSender) and "Wstaw" / the magnifier (without).
    void Button3Click(bool withSender);
    void TylkoWstaw() { Button3Click(false); }
    void Panel4Click() { Button3Click(false); }
    void Button2Click();

    QComboBox* AdvComboBoxBloki = nullptr;
    QWidget* PanelTablica = nullptr;
    QTableView* dg = nullptr;
    QLabel* Panel4 = nullptr;
    QLineEdit* AdvEditBufor = nullptr;
    QPushButton* Button3 = nullptr; // "Wstaw"
    QPushButton* Button1 = nullptr; // "Wstaw i zamknij"
    QPushButton* Button2 = nullptr; // "Zamknij"

    std::vector<unicode_element> Bloki;
    QPointer<QWidget> Kontrolka;
    int PozycjaWstawiania = -1;
    int BiezacyPoczatek = 0x20;
    int BiezacyKoniec = 0xFFFF;
    QString BiezacyZnak;

    SymbolTableModel* model() const { return m_model; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeMagnifier();
    SymbolTableModel* m_model = nullptr;
    std::function<void(const QString&)> m_insert;
};
