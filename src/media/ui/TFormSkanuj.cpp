/*
 * Runs a scan from choosing the device to inserting the result, with a preview that can be turned
 * or mirrored. Otworz shows the one shared window and then looks for devices; Button3Click scans
 * through m_sesja, and PokazWynik reveals the controls that need a scanned file. The device search
 * works on a thread while a local event loop keeps the window alive, so clicks can arrive in the
 * middle of it. The flags m_szukanie and m_skanowanie keep a second search or scan from starting
 * then, and m_stop carries the Stop button's request into the running scan.
 */
#include "media/ui/TFormSkanuj.h"

#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "media/MultimediaAttachments.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <thread>

using namespace orma::media;

namespace {

// The window that Otworz reuses. The pointer does not own it; the constructor sets it and the
// destructor clears it.
TFormSkanuj* gOkno = nullptr;

class PodgladSkanu : public QWidget
{
public:
    PodgladSkanu(TFormSkanuj& okno, QWidget* parent)
        : QWidget(parent),
          m_okno(okno)
    {
        setMinimumSize(360, 360);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The path is asked for at each painting, so after a scan or a turn a plain update() is
        // enough. Before the first scan it is empty and the area stays white.
        const QString plik = m_okno.Sesja().PlikSkanu;
        if (!plik.isEmpty())
            RysujZdjecieDopasowane(&p, this, rect(), 10, false, plik, 0xFFFFFF, false, nullptr, nullptr, nullptr, false,
                                   false, false);
    }

private:
    TFormSkanuj& m_okno;
};

} // namespace

TFormSkanuj* TFormSkanuj::instance()
{
    return gOkno;
}

TFormSkanuj::TFormSkanuj(QWidget* parent)
    : ProgramWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    // The first window registers itself; another one made beside it does not take its place.
    if (!gOkno)
        gOkno = this;
    // The window has no caption of its own (a lone "-"): its bar shows the
    // program's name alone, where a "-" would read "- — Ormadel".
    setWindowTitle(QString());
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    resize(801, 535);

    auto* glowny = new QHBoxLayout(this);
    AdvGroupBox1 = new QGroupBox(tr(" Podgląd  "), this);
    AdvGroupBox1->setObjectName(QStringLiteral("AdvGroupBox1"));
    auto* podglad = new QVBoxLayout(AdvGroupBox1);
    PaintBoxGlowneZdjecie = new PodgladSkanu(*this, AdvGroupBox1);
    PaintBoxGlowneZdjecie->setObjectName(QStringLiteral("PaintBoxGlowneZdjecie"));
    podglad->addWidget(PaintBoxGlowneZdjecie);
    glowny->addWidget(AdvGroupBox1, 1);

    auto* prawy = new QVBoxLayout;
    auto* urzadzenie = new QGroupBox(tr(" Skaner "), this);
    auto* u = new QGridLayout(urzadzenie);
    ComboBoxUrzadzenie = new QComboBox(urzadzenie);
    ComboBoxUrzadzenie->setObjectName(QStringLiteral("ComboBoxUrzadzenie"));
    ComboBoxTryb = new QComboBox(urzadzenie);
    ComboBoxTryb->setObjectName(QStringLiteral("ComboBoxTryb"));
    // The visible text is translated, while the item's data holds the fixed word that Opcje sends
    // to the scanner. Changing the data would change the request, not the label.
    ComboBoxTryb->addItem(tr("Kolor"), QStringLiteral("Color"));
    ComboBoxTryb->addItem(tr("Odcienie szarości"), QStringLiteral("Gray"));
    SpinBoxRozdzielczosc = new QSpinBox(urzadzenie);
    SpinBoxRozdzielczosc->setObjectName(QStringLiteral("SpinBoxRozdzielczosc"));
    SpinBoxRozdzielczosc->setRange(50, 1200);
    SpinBoxRozdzielczosc->setValue(300);
    SpinBoxRozdzielczosc->setSuffix(QStringLiteral(" dpi"));
    u->addWidget(new QLabel(tr("Urządzenie"), urzadzenie), 0, 0);
    u->addWidget(ComboBoxUrzadzenie, 0, 1);
    u->addWidget(new QLabel(tr("Tryb"), urzadzenie), 1, 0);
    u->addWidget(ComboBoxTryb, 1, 1);
    u->addWidget(new QLabel(tr("Rozdzielczość"), urzadzenie), 2, 0);
    u->addWidget(SpinBoxRozdzielczosc, 2, 1);
    prawy->addWidget(urzadzenie);

    Button3 = new QPushButton(tr("Rozpocznij skanowanie"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    ButtonStop = new QPushButton(tr("Stop"), this);
    ButtonStop->setObjectName(QStringLiteral("ButtonStop"));
    // Stop is enabled for the length of a scan; Button3Click switches it on and off.
    ButtonStop->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* start = new QHBoxLayout;
    start->addWidget(Button3, 1);
    start->addWidget(ButtonStop);
    prawy->addLayout(start);
    prawy->addWidget(ProgressBar1);

    AdvGroupBoxObrot = new QGroupBox(tr(" Obrót "), this);
    AdvGroupBoxObrot->setObjectName(QStringLiteral("AdvGroupBoxObrot"));
    auto* obrot = new QGridLayout(AdvGroupBoxObrot);
    // The first field points to the member that will hold the button, so the loop can create all
    // five and store them. The tag is the code handed on to the session by ObrotClick.
    const struct
    {
        QToolButton** b;
        const char* nazwa;
        const char* podpis;
        int tag;
    } obroty[] = {{&SpeedButton1, "SpeedButton1", QT_TR_NOOP("W prawo o 90°"), 1},
                  {&SpeedButton2, "SpeedButton2", QT_TR_NOOP("W lewo o 90°"), 2},
                  {&SpeedButton3, "SpeedButton3", QT_TR_NOOP("Obrót o 180°"), 3},
                  {&SpeedButton4, "SpeedButton4", QT_TR_NOOP("Przerzuć w poziomie"), 4},
                  {&SpeedButton5, "SpeedButton5", QT_TR_NOOP("Przerzuć w pionie"), 5}};
    int i = 0;
    for (const auto& o : obroty) {
        *o.b = new QToolButton(AdvGroupBoxObrot);
        (*o.b)->setObjectName(QLatin1String(o.nazwa));
        (*o.b)->setText(tr(o.podpis));
        (*o.b)->setToolButtonStyle(Qt::ToolButtonTextOnly);
        (*o.b)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Copied because the table is local to the constructor, while the lambda lives as long as
        // the button.
        const int tag = o.tag;
        connect(*o.b, &QToolButton::clicked, this, [this, tag] { ObrotClick(tag); });
        // Fills two columns row by row: the fifth button, i = 4, goes to row 2, column 0.
        obrot->addWidget(*o.b, i / 2, i % 2);
        ++i;
    }
    prawy->addWidget(AdvGroupBoxObrot);

    auto* nazwa = new QHBoxLayout;
    AdvEditNazwaDookumentu = new QLineEdit(this);
    AdvEditNazwaDookumentu->setObjectName(QStringLiteral("AdvEditNazwaDookumentu"));
    LabelNazwa = new QLabel(tr("Nazwa"), this);
    nazwa->addWidget(LabelNazwa);
    nazwa->addWidget(AdvEditNazwaDookumentu, 1);
    prawy->addLayout(nazwa);
    DokumentJakoZdjecie = new QRadioButton(tr("Zdjęcie"), this);
    DokumentJakoZdjecie->setObjectName(QStringLiteral("DokumentJakoZdjecie"));
    DokumentJakoZdjecie->setChecked(true);
    DokumentJakoA4Pionowo = new QRadioButton(tr("Dokument w formacie A4"), this);
    DokumentJakoA4Pionowo->setObjectName(QStringLiteral("DokumentJakoA4Pionowo"));
    prawy->addWidget(DokumentJakoZdjecie);
    prawy->addWidget(DokumentJakoA4Pionowo);
    SpeedButtonZatwierdz = new QPushButton(tr("Wstaw"), this);
    SpeedButtonZatwierdz->setObjectName(QStringLiteral("SpeedButtonZatwierdz"));
    prawy->addWidget(SpeedButtonZatwierdz);
    prawy->addStretch();
    Button1 = new QPushButton(tr("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    prawy->addWidget(Button1);
    glowny->addLayout(prawy);

    connect(Button3, &QPushButton::clicked, this, &TFormSkanuj::Button3Click);
    // Nothing is interrupted here; the scan learns of the request when it next reports progress
    // and gets false back.
    connect(ButtonStop, &QPushButton::clicked, this, [this] { m_stop = true; });
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, &TFormSkanuj::SpeedButtonZatwierdzClick);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // Puts the window into its state without a scan, hiding the controls that need one.
    Resetuj();
}

TFormSkanuj::~TFormSkanuj()
{
    // A window that was not the registered one must not clear the pointer to the one that is.
    if (gOkno == this)
        gOkno = nullptr;
}

// Takes a plain pointer without owning it, so the back-end must outlive its use here. A null one
// makes the search below create the window's own.
void TFormSkanuj::SetBackend(ScannerBackend* backend)
{
    m_backend = backend;
    m_sesja.SetBackend(backend);
    OdswiezUrzadzenia();
}

void TFormSkanuj::OdswiezUrzadzenia()
{
    // The event loop further down lets other events in, and one of them may ask for the list
    // again. Such a call returns at once, and the running search fills the list.
    if (m_szukanie)
        return;
    m_szukanie = true;
    // Remembered before the list is cleared, so that the same device can be chosen again once it
    // is refilled.
    const QString wybrane = ComboBoxUrzadzenie->currentData().toString();
    ComboBoxUrzadzenie->clear();
    ComboBoxUrzadzenie->setPlaceholderText(tr("Szukanie skanerów..."));
    ComboBoxUrzadzenie->setEnabled(false);
    Button3->setEnabled(false);
    // An empty range makes the bar show a busy state, as the length of the search is not known.
    ProgressBar1->setRange(0, 0);
    // SANE's look for devices (and its start, which loads the back-ends) can
    // take many seconds while network and USB back-ends probe: it runs on a
    // thread of its own and the window stays painted and can be closed. The
    // thread owns what it makes until it is done.
    struct Szukanie
    {
        ScannerBackend* backend = nullptr;
        std::unique_ptr<ScannerBackend> wlasny;
        QList<ScannerDevice> urzadzenia;
        // Set last by the thread. It is atomic because the window's thread reads it while the
        // other one still works; the remaining results are read after join().
        std::atomic<bool> gotowe{false};
    };
    // Shared by the thread and the timer's lambda, so the data exists as long as either of them
    // can reach it.
    const auto szukanie = std::make_shared<Szukanie>();
    szukanie->backend = m_backend;
    std::thread watek([szukanie] {
        if (!szukanie->backend) {
            szukanie->wlasny = MakeSaneBackend();
            szukanie->backend = szukanie->wlasny.get();
        }
        szukanie->urzadzenia = szukanie->backend->Devices();
        szukanie->gotowe = true;
    });
    QEventLoop petla;
    QTimer sprawdz;
    // The thread touches neither the widgets nor the loop. The window's own thread looks at the
    // flag every 30 ms and ends the loop itself.
    connect(&sprawdz, &QTimer::timeout, &petla, [&petla, szukanie] {
        if (szukanie->gotowe)
            petla.quit();
    });
    sprawdz.start(30);
    if (!szukanie->gotowe)
        petla.exec();
    // Usually there is nothing left to wait for. If the loop ended for another reason, this waits
    // for the search to finish; destroying a std::thread that was not joined would end the
    // program.
    watek.join();
    // The back-end made by the thread is kept, so the next search uses it again and does not start
    // another. A back-end set from outside is left in place.
    if (!m_backend) {
        m_wlasny = std::move(szukanie->wlasny);
        m_backend = m_wlasny.get();
        m_sesja.SetBackend(m_backend);
    }
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ComboBoxUrzadzenie->setEnabled(true);
    // The label is for the user; the name stored with it is what Button3Click passes to the scan
    // and what the earlier choice is found by.
    for (const ScannerDevice& d : szukanie->urzadzenia)
        ComboBoxUrzadzenie->addItem(d.Label(), d.name);
    const int i = ComboBoxUrzadzenie->findData(wybrane);
    if (i >= 0)
        ComboBoxUrzadzenie->setCurrentIndex(i);
    const bool sa = ComboBoxUrzadzenie->count() > 0;
    Button3->setEnabled(sa);
    ComboBoxUrzadzenie->setPlaceholderText(sa ? QString() : tr("Nie znaleziono skanera"));
    m_szukanie = false;
    // An empty device box and a greyed button alone do not say why.
    if (!sa && isVisible())
        orma::showMessage(tr("Nie można połączyć się ze skanerem!"));
}

void TFormSkanuj::Resetuj()
{
    m_sesja.Resetuj();
    // The same six controls are listed in PokazWynik, which shows them after a scan. A control
    // added to one list belongs in the other as well.
    for (QWidget* w : {static_cast<QWidget*>(AdvGroupBoxObrot), static_cast<QWidget*>(SpeedButtonZatwierdz),
                       static_cast<QWidget*>(AdvEditNazwaDookumentu), static_cast<QWidget*>(LabelNazwa),
                       static_cast<QWidget*>(DokumentJakoZdjecie), static_cast<QWidget*>(DokumentJakoA4Pionowo)})
        w->hide();
    AdvEditNazwaDookumentu->clear();
    ProgressBar1->setValue(0);
    PaintBoxGlowneZdjecie->update();
}

void TFormSkanuj::SetCallback(std::function<void(int)> callback, int numer)
{
    m_sesja.SetCallback(std::move(callback), numer);
}

// A window already on screen is just brought forward: its scan, its parent and the callback it was
// opened with stay. A hidden one is reset and used again. When its parent changes, the window
// flags are passed along, since setParent without them would turn the window into a child widget.
// True means that the window is open, not that a scanner was found.
bool TFormSkanuj::Otworz(QWidget* parent, std::function<void(int)> callback, int numer)
{
    TFormSkanuj* okno = instance();
    if (!okno)
        okno = new TFormSkanuj(parent);
    if (okno->isVisible()) {
        okno->raise();
        okno->activateWindow();
        return true;
    }
    // Without the folder the window is not shown. One created a moment ago stays hidden and serves
    // the next call.
    if (!MultimediaAttachments::FolderMultimediow(true))
        return false;
    // Opened from a modal window, the scanner is that window's own, or the
    // modal window would leave it unusable.
    if (parent && okno->parentWidget() != parent)
        okno->setParent(parent, okno->windowFlags());
    // The window outlives its closing, so the previous scan, the typed name and the progress are
    // cleared before it appears again.
    okno->Resetuj();
    okno->SetCallback(std::move(callback), numer);
    // Shown first: the devices are looked for in the open window.
    okno->show();
    okno->raise();
    // Returns when the search is over, so the caller gets its answer only then, although the
    // window is already usable.
    okno->OdswiezUrzadzenia();
    return true;
}

// The keys are SANE option names and the values go as text: a resolution of 300 is sent as "300",
// without the unit shown in the box.
QList<ScanOption> TFormSkanuj::Opcje() const
{
    return {{QStringLiteral("mode"), ComboBoxTryb->currentData().toString()},
            {QStringLiteral("resolution"), QString::number(SpinBoxRozdzielczosc->value())}};
}

void TFormSkanuj::Button3Click()
{
    if (m_skanowanie || m_szukanie)
        return;
    // Covers a scan started before any search has run: the search creates the back-end and fills
    // the device list read below.
    if (!m_backend)
        OdswiezUrzadzenia();
    m_skanowanie = true;
    // Cleared before the start, or a Stop from the previous scan would end this one at its first
    // progress report.
    m_stop = false;
    Button3->setEnabled(false);
    ButtonStop->setEnabled(true);
    ProgressBar1->setValue(0);
    // Called with the percentage during the scan; returning false asks the session to stop.
    m_sesja.Skanuj(ComboBoxUrzadzenie->currentData().toString(), Opcje(), [this](int procent) {
        ProgressBar1->setValue(procent);
        return !m_stop;
    });
    m_skanowanie = false;
    ButtonStop->setEnabled(false);
    Button3->setEnabled(true);
    // Called after a stopped or failed scan too; the session, not this method, tells whether there
    // is a picture.
    PokazWynik();
}

void TFormSkanuj::PokazWynik()
{
    const bool jest = m_sesja.Zeskanowano();
    for (QWidget* w : {static_cast<QWidget*>(AdvGroupBoxObrot), static_cast<QWidget*>(SpeedButtonZatwierdz),
                       static_cast<QWidget*>(AdvEditNazwaDookumentu), static_cast<QWidget*>(LabelNazwa),
                       static_cast<QWidget*>(DokumentJakoZdjecie), static_cast<QWidget*>(DokumentJakoA4Pionowo)})
        w->setVisible(jest);
    // Repainted even without a result, so the preview matches the session's current file.
    PaintBoxGlowneZdjecie->update();
}

void TFormSkanuj::ObrotClick(int tag)
{
    // A turn that fails leaves the file as the preview already shows it, so nothing is repainted.
    if (m_sesja.Obroc(tag))
        PaintBoxGlowneZdjecie->update();
}

void TFormSkanuj::SpeedButtonZatwierdzClick()
{
    // The name is passed as typed and may be empty. The window is neither closed nor reset here,
    // so another scan can follow.
    m_sesja.Wstaw(AdvEditNazwaDookumentu->text());
}
