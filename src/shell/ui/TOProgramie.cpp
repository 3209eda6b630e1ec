/*
 * Builds the about dialog, with a small picture painted in code, a title and version line, and a
 * link. The constructor registers the dialog in the global OProgramie and ends by calling
 * FormShow, so the texts are filled in even before the first show. A click on the link ends in
 * Label1Click, which prefers the openExternal hook and otherwise asks the desktop to open the
 * address.
 */
#include "shell/ui/TOProgramie.h"

#include "foundation/GenTeksty.h"
#include "program/ProgramFolders.h"
#include "shell/ui/TFormAktualizacja.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TOProgramie* OProgramie = nullptr;

namespace {
const QString kAdres = QStringLiteral("https://korvex.example/");

// Our own picture: a small tree of three boxes.
QPixmap Obrazek()
{
    QPixmap pix(96, 96);
    // A new pixmap has undefined contents, so it is cleared before painting. The lines meet the
    // boxes by arithmetic: the top box spans x 30 to 66, so the stem runs at 48 from its lower
    // edge, 8 + 26 = 34.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2e, 0x5e, 0x3a), 3));
    p.drawLine(48, 34, 48, 50);
    p.drawLine(22, 50, 74, 50);
    p.drawLine(22, 50, 22, 62);
    p.drawLine(74, 50, 74, 62);
    p.setBrush(QColor(0xd8, 0xe8, 0xcf));
    p.drawRoundedRect(30, 8, 36, 26, 5, 5);
    p.drawRoundedRect(4, 62, 36, 26, 5, 5);
    p.drawRoundedRect(56, 62, 36, 26, 5, 5);
    return pix;
}
} // namespace

TOProgramie::TOProgramie(QWidget* parent)
    : ProgramDialog(parent)
{
    OProgramie = this;
    auto* obraz = new QLabel(this);
    obraz->setPixmap(Obrazek());
    LabelWersja = new QLabel(this);
    LabelWersja->setObjectName(QStringLiteral("LabelWersja"));
    QFont f = LabelWersja->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    LabelWersja->setFont(f);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(kAdres));
    Label5->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label is not told to open links itself, as that would bypass Label1Click and with it the
    // openExternal hook.
    connect(Label5, &QLabel::linkActivated, this, [this] { Label1Click(); });
    Button1 = new QPushButton(tr("Zamknij"), this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto* text = new QVBoxLayout;
    text->addWidget(LabelWersja);
    text->addWidget(new QLabel(QStringLiteral("© Korvex"), this));
    text->addWidget(Label5);
    text->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(obraz);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Needs LabelWersja, so it stays after the creation of the labels.
    FormShow();
}

void TOProgramie::FormShow()
{
    const QString tytul = GetTekst(302) + QStringLiteral(" v. ") + QLatin1String(WersjaProgramu);
    setWindowTitle(tytul);
    LabelWersja->setText(tytul);
}

void TOProgramie::Label1Click()
{
    const QUrl url(kAdres);
    if (openExternal)
        openExternal(url);
    else
        QDesktopServices::openUrl(url);
}
