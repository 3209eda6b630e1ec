/*
 * Builds the print-order window and keeps its widgets in step with m_logika, which holds the state
 * and takes the decisions. Clicks and the timer go into m_logika. It answers through two callbacks
 * set at the end of the constructor: one redraws the window from its state, the other closes the
 * window later. Pokaz() hands over the PDF and runs the window modally, and activation may then
 * start the timer. Both ways of closing first ask the logic whether the window may go.
 */
#include "online/ui/TFormZlecenieWydruku.h"

#include "foundation/DesktopOpen.h"
#include "foundation/TextHelpers.h"
#include "online/Http_manager.h"
#include "online/ui/OnlineWindowsSupport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The first window constructed and not yet destroyed under this pointer. A later window leaves it
// alone, and only the registered one clears it.
TFormZlecenieWydruku* gInstance = nullptr;

QLabel* etykieta(QWidget* parent, const char* nazwa, const QString& tekst = QString())
{
    auto* l = new QLabel(tekst, parent);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

} // namespace

TFormZlecenieWydruku* TFormZlecenieWydruku::instance()
{
    return gInstance;
}

// Without an Http_manager the logic gets the one HttpManager() returns. The services are moved
// into m_uslugi, so the lambdas below must read the member and not the emptied parameter.
TFormZlecenieWydruku::TFormZlecenieWydruku(QWidget* parent, Http_manager* http, PrintOrderServices uslugi)
    : ProgramDialog(parent),
      m_logika(http ? *http : HttpManager()),
      m_uslugi(std::move(uslugi))
{
    if (!gInstance)
        gInstance = this;
    setWindowTitle(tr("Zamówienie wydruku"));
    setPositionRule(PositionRule::ScreenCenter);

    AdvCircularProgress1 = new QProgressBar(this);
    AdvCircularProgress1->setObjectName(QStringLiteral("AdvCircularProgress1"));
    // A range of 0 to 0 makes QProgressBar a busy indicator with no percentage.
    AdvCircularProgress1->setRange(0, 0);
    AdvCircularProgress1->setTextVisible(false);
    AdvCircularProgress1->setFixedWidth(200);
    AdvCircularProgress1->setVisible(false);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    HTMLabelInfo = etykieta(Panel2, "HTMLabelInfo");
    HTMLabelInfo->setTextFormat(Qt::RichText);
    HTMLabelInfo->setWordWrap(true);
    HTMLabelInfo->setText(
        tr("Po kliknięciu na przycisk: <B>Zamów wydruk</B> plik do wydruku zostanie zaszyfrowany losowym hasłem i "
           "wysłany serwer. Po wysłaniu pojawi się unikatowy link, który po kliknięciu, przekieruje Cię na na stronę "
           "sklepu firmowego Korvex Sp. z o.o. celem dokończenia procesu zamówienia wydruku (w tym wyboru sposobu "
           "dostawy oraz dokonania płatności za wydruk zgodnie z przedstawioną wyceną). "));
    HTMLabelLink = etykieta(Panel2, "HTMLabelLink");
    HTMLabelLink->setTextFormat(Qt::RichText);
    HTMLabelLink->setFrameShape(QFrame::Box);
    HTMLabelLink->setWordWrap(true);
    HTMLabelLink->setVisible(false);
    // The label does not open links by itself, so each activated link passes through here. The
    // otworzAdres hook is read at the moment of the click.
    connect(HTMLabelLink, &QLabel::linkActivated, this,
            [this](const QString& link) { OtworzAdresWWW(QUrl(link), m_uslugi.otworzAdres); });

    // The consent text sits in a separate label because a QCheckBox neither wraps its text nor
    // shows links. A click on the text therefore does not tick the box.
    HTMLCheckBoxZgoda1 = new QCheckBox(Panel2);
    HTMLCheckBoxZgoda1->setObjectName(QStringLiteral("HTMLCheckBoxZgoda1"));
    LabelZgoda1 = etykieta(Panel2, "LabelZgoda1",
                           tr("Wyrażam zgodę na przesłanie pliku z drzewem na serwer firmy Korvex Sp. z o.o. (siedziba "
                              "i adres do korespondencji podane są w Regulaminie) w celu realizacji zlecenia wydruku "
                              "tego pliku na ploterze."));
    LabelZgoda1->setWordWrap(true);
    HTMLCheckBoxZgoda2 = new QCheckBox(Panel2);
    HTMLCheckBoxZgoda2->setObjectName(QStringLiteral("HTMLCheckBoxZgoda2"));
    LabelZgoda2 = etykieta(Panel2, "LabelZgoda2");
    LabelZgoda2->setTextFormat(Qt::RichText);
    LabelZgoda2->setWordWrap(true);
    // The address goes inside a quoted href attribute, so it is escaped: a quotation mark or an
    // ampersand in it would otherwise spoil the markup.
    LabelZgoda2->setText(tr("Akceptuję wycenę i zapoznałem się z warunkami usługi wydruku na ploterze opisanymi w ") +
                         QStringLiteral("<a href=\"") + HtmlEscape(m_logika.AdresRegulaminu()) + QStringLiteral("\">") +
                         tr("Regulaminie") + QStringLiteral("</a>") + tr(" (sekcja: Zamówienia). "));
    connect(LabelZgoda2, &QLabel::linkActivated, this,
            [this](const QString& link) { OtworzAdresWWW(QUrl(link), m_uslugi.otworzAdres); });
    connect(LabelZgoda1, &QLabel::linkActivated, this,
            [this](const QString& link) { OtworzAdresWWW(QUrl(link), m_uslugi.otworzAdres); });

    GroupWycena = new QGroupBox(tr(" Wycena "), Panel2);
    LabelDlugosc = etykieta(GroupWycena, "LabelDlugosc", tr("Długość wydruku:"));
    LabelRozmiar = etykieta(GroupWycena, "LabelRozmiar", tr("Rozmiar wydruku:"));
    LabelSzerokosc = etykieta(GroupWycena, "LabelSzerokosc");
    LabelKosztWydruku = etykieta(GroupWycena, "LabelKosztWydruku");
    LabelTuba = etykieta(GroupWycena, "LabelTuba");
    LabelKosztWysylki = etykieta(GroupWycena, "LabelKosztWysylki");
    LabelKosztCalosc = etykieta(GroupWycena, "LabelKosztCalosc");
    LabelCennik = etykieta(GroupWycena, "LabelCennik");
    LabelCennik->setVisible(false);
    auto* wycena = new QGridLayout(GroupWycena);
    // Both captions share the first cell of the grid, and Odswiez() shows exactly one of them at a
    // time.
    auto* rozmiar = new QHBoxLayout;
    rozmiar->addWidget(LabelDlugosc);
    rozmiar->addWidget(LabelRozmiar);
    wycena->addLayout(rozmiar, 0, 0);
    wycena->addWidget(LabelSzerokosc, 0, 1, Qt::AlignRight);
    wycena->addWidget(new QLabel(tr("Koszt wydruku:"), GroupWycena), 1, 0);
    wycena->addWidget(LabelKosztWydruku, 1, 1, Qt::AlignRight);
    wycena->addWidget(new QLabel(tr("Tuba ochronna:"), GroupWycena), 2, 0);
    wycena->addWidget(LabelTuba, 2, 1, Qt::AlignRight);
    wycena->addWidget(new QLabel(tr("Koszt wysyłki:"), GroupWycena), 3, 0);
    wycena->addWidget(LabelKosztWysylki, 3, 1, Qt::AlignRight);
    auto* razem = new QLabel(tr("Koszt realizacji zamówienia:"), GroupWycena);
    // font() gives a copy, so the bold version must be set on the caption and on the amount
    // separately.
    QFont pogrubiona = razem->font();
    pogrubiona.setBold(true);
    razem->setFont(pogrubiona);
    LabelKosztCalosc->setFont(pogrubiona);
    wycena->addWidget(razem, 4, 0);
    wycena->addWidget(LabelKosztCalosc, 4, 1, Qt::AlignRight);
    wycena->addWidget(LabelCennik, 5, 0, 1, 2);

    ProgressBar1 = new QProgressBar(Panel2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The logic's progress value has to be a percentage: QProgressBar ignores a setValue() outside
    // 0 to 100.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setVisible(false);

    auto* zgoda1 = new QHBoxLayout;
    zgoda1->addWidget(HTMLCheckBoxZgoda1, 0, Qt::AlignTop);
    zgoda1->addWidget(LabelZgoda1, 1);
    auto* zgoda2 = new QHBoxLayout;
    zgoda2->addWidget(HTMLCheckBoxZgoda2, 0, Qt::AlignTop);
    zgoda2->addWidget(LabelZgoda2, 1);
    auto* panel = new QVBoxLayout(Panel2);
    panel->addWidget(HTMLabelInfo);
    panel->addWidget(HTMLabelLink);
    panel->addLayout(zgoda1);
    panel->addLayout(zgoda2);
    panel->addWidget(GroupWycena);
    panel->addWidget(ProgressBar1);

    ButtonZamknij = new QPushButton(tr("Zamknij"), this);
    ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));
    ButtonZamowWydruk = new QPushButton(tr("Zamów wydruk"), this);
    ButtonZamowWydruk->setObjectName(QStringLiteral("ButtonZamowWydruk"));
    ButtonPokazPlikPDF = new QPushButton(tr("Pokaż plik PDF"), this);
    ButtonPokazPlikPDF->setObjectName(QStringLiteral("ButtonPokazPlikPDF"));
    auto* panel1 = new QHBoxLayout;
    panel1->addWidget(ButtonPokazPlikPDF);
    panel1->addStretch();
    panel1->addWidget(ButtonZamowWydruk);
    panel1->addWidget(ButtonZamknij);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AdvCircularProgress1, 0, Qt::AlignCenter);
    layout->addWidget(Panel2, 1);
    layout->addLayout(panel1);
    setFixedWidth(560);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    // Each start() gives one timeout, 200 ms later. Starting it again before that begins the wait
    // anew, so two quick activations still lead to one Timer1Timer() call.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { m_logika.Timer1Timer(); });
    // clicked comes only from the user, unlike toggled, so the setChecked() calls in Odswiez() do
    // not lead back into the logic. The flag is stored before the handler runs, and both boxes use
    // the same handler because it concerns the pair of consents.
    connect(HTMLCheckBoxZgoda1, &QCheckBox::clicked, this, [this](bool on) {
        m_logika.zgoda1 = on;
        m_logika.HTMLCheckBoxZgoda1Click();
    });
    connect(HTMLCheckBoxZgoda2, &QCheckBox::clicked, this, [this](bool on) {
        m_logika.zgoda2 = on;
        m_logika.HTMLCheckBoxZgoda1Click();
    });
    connect(ButtonZamowWydruk, &QPushButton::clicked, this, [this] { m_logika.ButtonZamowWydrukClick(); });
    connect(ButtonZamknij, &QPushButton::clicked, this, [this] { m_logika.ButtonZamknijClick(); });
    connect(ButtonPokazPlikPDF, &QPushButton::clicked, this, [this] { PokazPlikPDF(); });

    // Set only now, when every widget exists, because Odswiez() uses nearly all of them without
    // checking for null.
    m_logika.odswiez = [this] { Odswiez(); };
    // Queued, so that reject() runs from the event loop after the logic's current call has
    // returned, not in the middle of it. Qt drops the queued call if the window is destroyed
    // first.
    m_logika.zamknijPozniej = [this] { QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection); };
}

TFormZlecenieWydruku::~TFormZlecenieWydruku()
{
    // Both callbacks capture this window, and m_logika is destroyed only after this body ends.
    // Clearing them keeps the logic from calling into a half-destroyed window.
    m_logika.odswiez = nullptr;
    m_logika.zamknijPozniej = nullptr;
    if (gInstance == this)
        gInstance = nullptr;
}

void TFormZlecenieWydruku::Setup(const QString& pdfPath, int lengthCm, const QString& sizeText)
{
    m_logika.Setup(pdfPath, lengthCm, sizeText);
}

// Blocks until the window closes, since exec() runs its own event loop. The size text is passed
// empty here; a caller that has one uses Setup() directly.
void TFormZlecenieWydruku::Pokaz(const QString& pdfPath, int lengthCm)
{
    TFormZlecenieWydruku* okno = instance();
    if (!okno)
        return;
    okno->Setup(pdfPath, lengthCm, QString());
    okno->exec();
}

// The logic decides whether this activation needs the delayed step. When it returns false the
// timer is left as it was.
void TFormZlecenieWydruku::FormActivate()
{
    if (m_logika.FormActivate())
        Timer1->start();
}

// The hook, when set, replaces the system's viewer entirely. Its bool result is not used, so a
// failure to open is not reported from here.
void TFormZlecenieWydruku::PokazPlikPDF()
{
    if (m_uslugi.otworzPlik)
        m_uslugi.otworzPlik(m_logika.pdfPath);
    else
        orma::desktop::PokazUtworzonyPlik(m_logika.pdfPath);
}

// Copies the whole state each time instead of tracking changes, so it may be called at any moment
// and repeated freely. The members of l that share a widget's name, such as HTMLabelLink and
// ProgressBar1, are plain values. A new piece of visible state needs a line here to reach the
// screen.
void TFormZlecenieWydruku::Odswiez()
{
    const ZlecenieWydruku& l = m_logika;
    AdvCircularProgress1->setVisible(l.AdvCircularProgress1Widoczny);
    Panel2->setVisible(l.Panel2Widoczny);
    HTMLabelInfo->setVisible(l.HTMLabelInfoWidoczny);
    HTMLabelLink->setVisible(l.HTMLabelLinkWidoczny);
    // The link is replaced only when its text differs, so frequent refreshes do not set the same
    // rich text again.
    if (HTMLabelLink->text() != l.HTMLabelLink)
        HTMLabelLink->setText(l.HTMLabelLink);
    ProgressBar1->setVisible(l.ProgressBar1Widoczny);
    ProgressBar1->setValue(l.ProgressBar1);
    HTMLCheckBoxZgoda1->setChecked(l.zgoda1);
    HTMLCheckBoxZgoda2->setChecked(l.zgoda2);
    HTMLCheckBoxZgoda1->setEnabled(l.zgodyDostepne);
    HTMLCheckBoxZgoda2->setEnabled(l.zgodyDostepne);
    ButtonZamowWydruk->setEnabled(l.ButtonZamowWydrukDostepny);
    ButtonZamknij->setEnabled(l.ButtonZamknijDostepny);
    LabelDlugosc->setVisible(l.LabelDlugoscWidoczny);
    LabelRozmiar->setVisible(!l.LabelDlugoscWidoczny);
    LabelSzerokosc->setText(l.LabelSzerokosc);
    LabelKosztWydruku->setText(l.LabelKosztWydruku);
    LabelTuba->setText(l.LabelTuba);
    LabelKosztWysylki->setText(l.LabelKosztWysylki);
    LabelKosztCalosc->setText(l.LabelKosztCalosc);
    LabelCennik->setText(l.LabelCennik);
}

// A refused close during sending is not lost: zamknijPoWyslaniu records in the logic that the user
// wanted to leave. A refusal for another reason just keeps the window open.
void TFormZlecenieWydruku::closeEvent(QCloseEvent* event)
{
    if (!m_logika.FormCloseQuery()) {
        event->ignore();
        if (m_logika.wysylanie)
            m_logika.zamknijPoWyslaniu = true;
        return;
    }
    ProgramDialog::closeEvent(event);
}

// Escape, accept() and reject(), including the queued one, end here without passing through
// closeEvent(), so the same question is asked again. Returning without the base call keeps exec()
// running.
void TFormZlecenieWydruku::done(int result)
{
    if (!m_logika.FormCloseQuery()) {
        if (m_logika.wysylanie)
            m_logika.zamknijPoWyslaniu = true;
        return;
    }
    // A window closed within 200 ms of its activation would otherwise still get Timer1Timer()
    // after it is gone from the screen.
    Timer1->stop();
    ProgramDialog::done(result);
}
