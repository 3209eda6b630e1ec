#pragma once

#include <QString>

#include "editors/RecordEditorSkeleton.h"
#include "foundation/ui/ProgramWindow.h"

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Multi-line texts in memo controls: shown by the line-feed rule (a text
// without CR LF has its LFs read as line ends), given back with CR LF.
void UstawMemo(QPlainTextEdit* memo, const QString& tekst);
QString TekstMemo(const QPlainTextEdit* memo);
// The text of an editor's data control (one-line edit, editable combo box or
// memo) and its setting, by the same rules.
QString TekstPola(const QWidget* pole);
void UstawTekstPola(QWidget* pole, const QString& tekst);

// The window part every record editor of the secondary records shares:
// Zapisz enabled with the modified marker, Zamknij with the close question,
// the two arrows through the list (Ctrl+Up, Ctrl+Down), Enter in a one-line
// field and Ctrl+Enter in a memo saving without closing, Esc as Zamknij. An
// editor whose save may close it (the person and union editors opened for
// one record) ends a close there.
class RecordEditorDialog : public ProgramDialog
{
    Q_OBJECT

public:
    explicit RecordEditorDialog(QWidget* parent = nullptr);

    // The modified marker, with Zapisz's enabled state.
    void UstawZmiane(bool zmiana);
    // The arrow's click: previous (tag 1) or next.
    void SpeedButtonPrevClick(bool wstecz);

    QPushButton* ButtonZapisz = nullptr;
    QPushButton* ButtonZamknij = nullptr;
    QToolButton* SpeedButtonPrev = nullptr;
    QToolButton* SpeedButtonNext = nullptr;

public Q_SLOTS:
    void reject() override;
    void done(int result) override;

protected:
    virtual RecordEditorSkeleton& Szkielet() = 0;
    // Saves the controls into the record without closing (keyboard, the
    // questions).
    virtual void ZapiszBezZamykania() = 0;
    // Loads the record of the id at the new list position.
    virtual void ZaladujSasiada(int id, int indeks) = 0;
    // Runs at every close request (the owner rewrite of its multimedia).
    virtual void PrzyProbieZamkniecia() {}

    // The bottom bar: arrows on the left, Zapisz and Zamknij on the right.
    QHBoxLayout* PasekPrzyciskow();
    // The arrows' state from the skeleton, after each load.
    void OdswiezStrzalki();
    // Ctrl+Enter in the memo saves while Zapisz is enabled.
    void ObslugaCtrlEnter(QPlainTextEdit* memo);
    // A change in a control (ignored while loading).
    void Zmiana();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_ladowanie = false;

private:
    // Set when the window closed while the close question ran (a save it
    // asked for closes a single-record editor with OK).
    bool m_zamkniete = false;
};
