/*
 * Builds a small frameless popup, slides it up from below the work area and closes it after a
 * fixed delay. FormActivate puts the window at its starting place and starts both timers: Timer1
 * drives the slide until the window is fully visible, Timer2 ends its life. The link, the two
 * images, the timeout and a scripted answer all lead to done() or close(), and both overrides run
 * FormClose first, so the timers stop on either way out. PokazRaport separates a click on the
 * report link from a plain confirmation, which gives the same dialog result.
 */
#include "foundation/ui/FormAlert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

TFormAlert* FormAlert = nullptr;

namespace {

constexpr int ClientWidth = 366;
constexpr int ClientHeight = 85;

// Must stay equal to the href inside alertHtml(), translations included:
// HTMLStaticText1AnchorClick ignores any other anchor, so a translated href would leave a link
// that does nothing.
const QString ReportAnchor = QStringLiteral("Raport");

QString alertHtml()
{
    return QCoreApplication::translate("TFormAlert", "Komunikat z programu <B>Ormadel</B><BR><BR>") +
           QCoreApplication::translate("TFormAlert",
                                       "<BR>Są nowe rocznice: <A href=\"Raport\">kliknij, aby zobaczyć szczegóły</A>") +
           QStringLiteral("<BR><BR>");
}

} // namespace

TFormAlert::TFormAlert(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Komunikat"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The tooltip colours go into the window roles because the child labels inherit this palette
    // and paint their text with WindowText.
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);

    const int iconSize = 32;
    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(iconSize, iconSize);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
    // A QLabel has no clicked signal, so both images report their clicks through eventFilter.
    Image2->installEventFilter(this);

    HTMLStaticText1 = new QLabel(Panel1);
    HTMLStaticText1->setObjectName(QStringLiteral("HTMLStaticText1"));
    HTMLStaticText1->setTextFormat(Qt::RichText);
    HTMLStaticText1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Keeps the click inside the program: the label emits linkActivated instead of handing the
    // address to the desktop.
    HTMLStaticText1->setOpenExternalLinks(false);
    HTMLStaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The link goes to a line of its own rather than being cut off when the
    // interface's font is wider than the window.
    HTMLStaticText1->setWordWrap(true);
    HTMLStaticText1->setText(alertHtml());

    const int closeSize = 19;
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(closeSize, closeSize);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(closeSize, closeSize));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);

    auto* closeColumn = new QVBoxLayout;
    closeColumn->addWidget(Image1);
    closeColumn->addStretch();

    auto* inner = new QHBoxLayout(Panel1);
    inner->setContentsMargins(6, 6, 4, 4);
    inner->addWidget(Image2, 0, Qt::AlignTop);
    inner->addWidget(HTMLStaticText1, 1);
    inner->addLayout(closeColumn);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(SlideInterval);
    Timer2 = new QTimer(this);
    Timer2->setInterval(CloseInterval);
    Timer2->setSingleShot(true);

    connect(Timer1, &QTimer::timeout, this, &TFormAlert::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TFormAlert::Zamknij);
    connect(HTMLStaticText1, &QLabel::linkActivated, this, &TFormAlert::HTMLStaticText1AnchorClick);
}

TFormAlert::~TFormAlert()
{
    // A window that frees itself must not stay behind in the global variable.
    if (FormAlert == this)
        FormAlert = nullptr;
}

QString TFormAlert::scriptText() const
{
    return HTMLStaticText1->text();
}

// The flag is cleared first so that only this answer can set it. An answer without a text never
// equals the anchor and counts as a plain confirmation.
void TFormAlert::answerScript(const orma::MessageAnswer& answer)
{
    PokazRaport = false;
    if (!answer.confirms())
        Zamknij();
    else if (answer.text == ReportAnchor)
        HTMLStaticText1AnchorClick(ReportAnchor);
    else
        SpeedButton1Click();
}

// Can be repeated: the offset returns to 0 and start() restarts a running timer, so the slide and
// the closing delay begin again.
void TFormAlert::FormActivate()
{
    PokazRaport = false;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Edges as the work area's outer bounds: the window sits flush at the right
    // and starts just below the visible area.
    const int workRight = workArea.x() + workArea.width();
    m_workAreaBottom = workArea.y() + workArea.height();
    m_slideOffset = 0;
    move(workRight - width(), m_workAreaBottom);
    Timer1->start();
    Timer2->start();
    if (Modalny)
        raise();
}

// The last step is clamped, since the height need not be a multiple of the step. With a work area
// bottom of 1040 and a height of 85 the target is 955: step 42 gives 956, step 43 would give 954
// and is set to 955.
void TFormAlert::Timer1Timer()
{
    m_slideOffset += SlideStep;
    int top = m_workAreaBottom - m_slideOffset;
    const int shownTop = m_workAreaBottom - height();
    if (top <= shownTop) {
        top = shownTop;
        Timer1->stop();
    }
    move(x(), top);
}

void TFormAlert::Zamknij()
{
    close();
}

void TFormAlert::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

void TFormAlert::HTMLStaticText1AnchorClick(const QString& anchor)
{
    if (anchor != ReportAnchor)
        return;
    PokazRaport = true;
    done(QDialog::Accepted);
}

// Must run before the base class closes the window, which is when WA_DeleteOnClose is looked at.
// It may run twice in one closing, by closeEvent and by done; the second run changes nothing.
void TFormAlert::FormClose()
{
    Timer1->stop();
    Timer2->stop();
    if (!Modalny)
        setAttribute(Qt::WA_DeleteOnClose);
}

void TFormAlert::done(int result)
{
    FormClose();
    ProgramDialog::done(result);
}

void TFormAlert::closeEvent(QCloseEvent* event)
{
    FormClose();
    ProgramDialog::closeEvent(event);
}

// The event type is tested before the cast, as only mouse events may be read as QMouseEvent. A
// left release on either image confirms the window and goes no further.
bool TFormAlert::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Image1 || watched == Image2) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        SpeedButton1Click();
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}
