/*
 * Puts a coordinate pair's two fields, its paste button with menu and its map buttons on a host
 * window. Typed keys pass a shared key filter; pasted text goes from the clipboard through one of
 * two parsers into Wklej, which writes the fields. Both routes end in the host's change handler,
 * which may be empty. A map button builds its address from the fields' text at the moment of the
 * click, so it follows unsaved edits too.
 */
#include "editors/ui/CoordinatesPart.h"

#include "editors/Coordinates.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// A validator refuses text set by setText too, so it checks typed keys
// only through this filter.
class FiltrKlawiszy : public QObject
{
public:
    using QObject::QObject;
    // Returning true swallows the key before the field sees it. Keys with no text (arrows),
    // control characters (Backspace) and Ctrl or Alt combinations fall through, so editing and
    // shortcuts keep working. Typing "5" passes, while "," or a letter is dropped.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            if (!t.isEmpty() && t.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                for (QChar c : t)
                    if (!QStringLiteral("-.0123456789").contains(c))
                        return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

CoordinatesPart::CoordinatesPart(QWidget* okno, std::function<void()> zmiana)
    : QObject(okno),
      m_okno(okno),
      m_zmiana(std::move(zmiana))
{
    // The opener is shared by all instances and filled in only when empty, so one installed
    // beforehand stays in force instead of the system browser.
    if (!OtwieranieAdresu)
        OtwieranieAdresu = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };
    auto* filtr = new FiltrKlawiszy(this);
    AdvEditFi = new QLineEdit(okno);
    AdvEditFi->setObjectName(QStringLiteral("AdvEditFi"));
    AdvEditLa = new QLineEdit(okno);
    AdvEditLa->setObjectName(QStringLiteral("AdvEditLa"));
    for (QLineEdit* e : {AdvEditFi, AdvEditLa}) {
        e->installEventFilter(filtr);
        // textChanged fires for setText as well as for typing, so filling the fields from code
        // also reaches the host's handler.
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (m_zmiana)
                m_zmiana();
        });
    }
    ButtonWklej = new QPushButton(tr("Wklej z..."), okno);
    ButtonWklej->setObjectName(QStringLiteral("ButtonWklej"));
    PopupMenuWklejFunkcje = new QMenu(ButtonWklej);
    PopupMenuWklejFunkcje->setObjectName(QStringLiteral("PopupMenuWklejFunkcje"));
    QAction* dms = PopupMenuWklejFunkcje->addAction(tr("formatu: N 52° 11' 12'' N 52° 11' 12''"));
    dms->setObjectName(QStringLiteral("WklejzformatuN521112N5211121"));
    QAction* dzies = PopupMenuWklejFunkcje->addAction(tr("formatu np. 54.88, 23.23"));
    dzies->setObjectName(QStringLiteral("zformatunp548823231"));
    connect(dms, &QAction::triggered, this, &CoordinatesPart::Button2Click);
    connect(dzies, &QAction::triggered, this, &CoordinatesPart::Button3Click);
    connect(ButtonWklej, &QPushButton::clicked, this, &CoordinatesPart::wklejWsp);
}

QToolButton* CoordinatesPart::PrzyciskMapy(QWidget* rodzic, const QString& podpis)
{
    auto* b = new QToolButton(rodzic);
    b->setText(podpis);
    b->setToolTip(tr("Pokaż na mapie"));
    connect(b, &QToolButton::clicked, this, &CoordinatesPart::SpeedButton1Click);
    return b;
}

void CoordinatesPart::wklejWsp()
{
    // The button's bottom left corner in screen coordinates, as popup() expects; popup() returns
    // at once and the chosen action arrives later through its triggered signal.
    const QPoint punkt = ButtonWklej->mapToGlobal(QPoint(0, ButtonWklej->height()));
    PopupMenuWklejFunkcje->popup(punkt);
}

void CoordinatesPart::Wklej(const WklejenieWspolrzednych& wynik)
{
    // Messages come first, so the user has read them before the fields change. A result without
    // entries leaves both fields as they were.
    for (int tekst : wynik.komunikaty)
        orma::showMessage(GetTekst(tekst));
    for (const WklejenieWspolrzednych::Zapis& z : wynik.zapisy) {
        QLineEdit* pole = z.szerokosc ? AdvEditFi : AdvEditLa;
        pole->setText(z.tekst);
        // setText emits nothing when the text is unchanged, so this call makes sure the handler
        // hears of the paste. With a new text it runs twice, so it has to bear repeated calls.
        if (m_zmiana)
            m_zmiana();
    }
}

void CoordinatesPart::Button2Click()
{
    Wklej(ParsujWspolrzedneDMS(QApplication::clipboard()->text()));
}

void CoordinatesPart::Button3Click()
{
    Wklej(ParsujWspolrzedneDziesietne(QApplication::clipboard()->text()));
}

void CoordinatesPart::SpeedButton1Click()
{
    OtworzMape(AdresMapy(AdresBazowyMapy(), AdvEditFi->text(), AdvEditLa->text()));
}
