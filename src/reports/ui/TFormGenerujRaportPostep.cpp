/*
 * Runs one long job on the interface thread inside a modal window. Uruchom stores the job and
 * enters exec, activation queues UruchomZadanie, and that runs the job and then queues the
 * window's closing. The job reports back through two callbacks, one moving the bar and one telling
 * it whether to stop. Przerwano and WynikZadania stay readable after the window has closed.
 */
#include "reports/ui/TFormGenerujRaportPostep.h"

#include "model/KVBaza.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportJobs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// The first window made keeps this place until it is destroyed; a second one does not replace it.
TFormGenerujRaportPostep* gForm = nullptr;
}

TFormGenerujRaportPostep::TFormGenerujRaportPostep(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Generowanie raportu"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    setClosesOnEscape(false);
    Label1 = new QLabel(tr("Postęp"), this);
    ProgressBarPostep = new QProgressBar(this);
    ProgressBarPostep->setObjectName(QStringLiteral("ProgressBarPostep"));
    BitBtnStop = new QPushButton(tr("Przerwij"), this);
    BitBtnStop->setObjectName(QStringLiteral("BitBtnStop"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBarPostep);
    layout->addWidget(BitBtnStop, 0, Qt::AlignHCenter);
    setMinimumWidth(380);
    connect(BitBtnStop, &QPushButton::clicked, this, [this] { BitBtnStopClick(); });
    if (!gForm)
        gForm = this;
}

TFormGenerujRaportPostep::~TFormGenerujRaportPostep()
{
    if (gForm == this)
        gForm = nullptr;
}

TFormGenerujRaportPostep* TFormGenerujRaportPostep::instance()
{
    return gForm;
}

void TFormGenerujRaportPostep::FormActivate()
{
    // The window can be activated again while the job pumps events; the job must not start twice.
    if (m_running)
        return;
    // The job runs once the window is on screen, then the window closes.
    QTimer::singleShot(0, this, [this] { UruchomZadanie(); });
}

void TFormGenerujRaportPostep::UstawPostep(int position)
{
    ProgressBarPostep->setValue(position);
}

void TFormGenerujRaportPostep::Uruchom(ReportJobs::LongJob zadanie)
{
    m_zadanie = std::move(zadanie);
    exec();
    // Drops the job's functions, and with them whatever they captured.
    m_zadanie = {};
}

void TFormGenerujRaportPostep::UruchomZadanie()
{
    if (m_running)
        return;
    m_running = true;
    setWindowTitle(TytulOkna);
    ProgressBarPostep->setValue(0);
    Przerwano = false;
    WynikZadania.clear();
    const ReportJobs::LongJob job = m_zadanie;
    if (job.run) {
        m_stopJob = job.requestStop;
        // A Qt progress bar with the range 0 to 0 shows a busy animation, so the maximum is at
        // least 1.
        ProgressBarPostep->setMaximum(std::max(1, job.maximum));
        WynikZadania = job.run([this](int p) { UstawPostep(p); },
                               [this] {
                                   // A click on the stop button is delivered here, so a job can
                                   // see the request only as often as it calls this function.
                                   QCoreApplication::processEvents();
                                   return Przerwano;
                               });
        // From here a late click sets the flag but no longer calls into the finished job.
        m_stopJob = nullptr;
    }
    m_running = false;
    QTimer::singleShot(0, this, [this] { accept(); });
}

void TFormGenerujRaportPostep::BitBtnStopClick()
{
    Przerwano = true;
    if (m_stopJob)
        m_stopJob();
}

bool TFormGenerujRaportPostep::GenerujOpisy(KVBaza& baza, int job, const QString& title, QWidget* parent)
{
    TFormGenerujRaportPostep* form = instance();
    std::unique_ptr<TFormGenerujRaportPostep> own;
    if (!form) {
        own = std::make_unique<TFormGenerujRaportPostep>(parent);
        form = own.get();
    }
    ReportCanvas& canvas = ReportCanvas::instance();
    canvas.RozpocznijRaport(&baza, false);
    form->TytulOkna = title;
    form->Uruchom(ReportJobs::Descriptions(baza, job));
    // The report is ended on both paths; only a completed one is shown.
    if (form->Przerwano) {
        canvas.ZakonczRaport();
        return false;
    }
    canvas.ZakonczRaport();
    canvas.PokazPodglad(false, QString(), true);
    return true;
}
