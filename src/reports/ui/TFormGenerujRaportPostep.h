#pragma once

#include <functional>

#include "foundation/ui/ProgramWindow.h"

class QLabel;
class QProgressBar;
class QPushButton;

// "Generowanie raportu": runs one long job with a progress bar and a
// "Przerwij" button; the job starts when the window is shown and the window
// closes itself when the job ends.
class TFormGenerujRaportPostep : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormGenerujRaportPostep(QWidget* parent = nullptr);
    ~TFormGenerujRaportPostep() override;

    static TFormGenerujRaportPostep* instance();

    int RodzajZadania = 1; // 1 persons, 2 unions, 3 website pages, 4 tree views
    QString TytulOkna;
    bool Przerwano = false;
    QString WynikZadania;

    void FormActivate() override;
    void BitBtnStopClick();
    void UstawPostep(int position);
    // Runs the job of RodzajZadania once and closes the window afterwards
    // (what showing the window starts).
    void UruchomZadanie();

    // The caller's protocol for jobs 1 and 2: begins a report, runs the job,
    // and unless stopped ends the report and shows it. False when stopped.
    static bool GenerujOpisy(int job, const QString& title, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBarPostep = nullptr;
    QPushButton* BitBtnStop = nullptr;

private:
    bool m_running = false;
    std::function<void()> m_stopJob;
};
