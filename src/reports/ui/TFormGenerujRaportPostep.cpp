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

namespace {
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
    if (m_running)
        return;
    // The job runs once the window is on screen, then the window closes.
    QTimer::singleShot(0, this, [this] { UruchomZadanie(); });
}

void TFormGenerujRaportPostep::UstawPostep(int position)
{
    ProgressBarPostep->setValue(position);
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
    const auto events = [] { QCoreApplication::processEvents(); };
    if (RodzajZadania == 1 || RodzajZadania == 2) {
        const int count = ReportJobs::DescriptionCount(RodzajZadania);
        ProgressBarPostep->setMaximum(std::max(1, count));
        const int job = RodzajZadania;
        ReportJobs::RunDescriptions(
            count, [job](int i, bool newPage) { ReportJobs::DescribeItem(job, i, newPage); },
            [this](int p) { UstawPostep(p); }, [this] { return Przerwano; }, events);
        if (count == 0)
            ProgressBarPostep->setValue(ProgressBarPostep->maximum());
    } else {
        const auto& factory = RodzajZadania == 3 ? ReportJobs::WebsiteJob : ReportJobs::TreeViewsJob;
        if (factory) {
            ReportJobs::LongJob job = factory();
            m_stopJob = job.requestStop;
            ProgressBarPostep->setMaximum(RodzajZadania == 3 ? 1400 : std::max(1, job.maximum));
            if (job.run)
                WynikZadania = job.run([this](int p) { UstawPostep(p); },
                                       [this] {
                                           QCoreApplication::processEvents();
                                           return Przerwano;
                                       });
            m_stopJob = nullptr;
        }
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

bool TFormGenerujRaportPostep::GenerujOpisy(int job, const QString& title, QWidget* parent)
{
    TFormGenerujRaportPostep* form = instance();
    std::unique_ptr<TFormGenerujRaportPostep> own;
    if (!form) {
        own = std::make_unique<TFormGenerujRaportPostep>(parent);
        form = own.get();
    }
    ReportCanvas& canvas = ReportCanvas::instance();
    canvas.RozpocznijRaport(gBaza, false);
    form->RodzajZadania = job;
    form->TytulOkna = title;
    form->exec();
    if (form->Przerwano) {
        canvas.ZakonczRaport();
        return false;
    }
    canvas.ZakonczRaport();
    canvas.PokazPodglad(false, QString(), true);
    return true;
}
