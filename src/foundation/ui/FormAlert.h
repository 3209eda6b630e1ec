#pragma once

#include "foundation/ui/ProgramWindow.h"

class QFrame;
class QLabel;
class QTimer;

// Borderless popup "Komunikat" that slides up above the lower right corner of
// the screen's work area, tells that there are new anniversaries and offers
// a link to their report. It closes itself 20 seconds after it appears.
class TFormAlert : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormAlert(QWidget* parent = nullptr);
    ~TFormAlert() override;

    QFrame* Panel1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* HTMLStaticText1 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // Set by the creator before showing; a window that is not modal frees
    // itself when it closes.
    bool Modalny = false;
    // Set when the report link was clicked.
    bool PokazRaport = false;

    static constexpr int SlideInterval = 5;     // ms per slide step
    static constexpr int SlideStep = 2;         // pixels per slide step
    static constexpr int CloseInterval = 20000; // ms until the window closes itself

    int slideOffset() const { return m_slideOffset; }
    int workAreaBottom() const { return m_workAreaBottom; }

public Q_SLOTS:
    void FormActivate() override;
    void Timer1Timer();
    void Zamknij();
    void SpeedButton1Click();
    void HTMLStaticText1AnchorClick(const QString& anchor);

protected:
    // Shown modally by its creator (which sets Modalny first). The script's
    // answer: a cancelling button closes the window, a confirming one clicks
    // an image, or the report link when its text is "Raport".
    orma::MessageKind scriptKind() const override { return orma::MessageKind::Alert; }
    QString scriptText() const override;
    void answerScript(const orma::MessageAnswer& answer) override;

    void FormClose();
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_slideOffset = 0;
    int m_workAreaBottom = 0;
};

// The window created at program start, or the reminder mode's own (null before).
extern TFormAlert* FormAlert;
