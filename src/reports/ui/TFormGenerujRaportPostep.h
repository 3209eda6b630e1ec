#pragma once

#include <functional>

#include "foundation/ui/ProgramWindow.h"
#include "reports/ReportJobs.h"

class KVBaza;
class QLabel;
class QProgressBar;
class QPushButton;

// "Generowanie raportu": runs one long job with a progress bar and a
// "Przerwij" button; the job starts when the window is shown and the window
// closes itself when the job ends. The job is the caller's own value.
class TFormGenerujRaportPostep : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormGenerujRaportPostep(QWidget* parent = nullptr);
    ~TFormGenerujRaportPostep() override;

    static TFormGenerujRaportPostep* instance();

    QString TytulOkna;
    bool Przerwano = false;
    QString WynikZadania;

    // Shows the window (modal) running the job; the window closes when the
    // job ends. The job's result text is WynikZadania afterwards.
    void Uruchom(ReportJobs::LongJob zadanie);

    void FormActivate() override;
    void BitBtnStopClick();
    void UstawPostep(int position);
    // Runs the job once and closes the window afterwards (what showing the
    // window starts).
    void UruchomZadanie();

    // The caller's protocol for the detailed descriptions of the persons
    // (job 1) or unions (2) of `baza`: begins a report, runs the job, and
    // unless stopped ends the report and shows it. False when stopped.
    static bool GenerujOpisy(KVBaza& baza, int job, const QString& title, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBarPostep = nullptr;
    QPushButton* BitBtnStop = nullptr;

private:
    bool m_running = false;
    ReportJobs::LongJob m_zadanie;
    std::function<void()> m_stopJob;
};
