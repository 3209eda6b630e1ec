/*
 * Shows how two chosen persons are related and, on request, composes a report of it on the shared
 * report canvas. Each person is kept as an id, a sex and three labels; a change of person goes
 * through ustawOsobe and is followed by wyczyscWynik, so an old result does not stand beside new
 * persons. All three result buttons run BitBtnObliczClick, which tells them apart by the sender.
 * The rest keeps the modeless window usable beside a modal one by moving it between parents.
 */
#include "reports/ui/TFormKalkulatorPokre.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "reports/KalkulatorPokrewienstwa.h"
#include "reports/ReportCanvas.h"

namespace {

TFormKalkulatorPokre* gKalkulator = nullptr;

QPushButton* przycisk(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel* etykieta(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

TFormKalkulatorPokre::TFormKalkulatorPokre(QWidget* parent, KinshipCalculatorServices uslugi)
    : ProgramDialog(parent),
      m_dom(parent),
      m_uslugi(std::move(uslugi))
{
    gKalkulator = this;
    setWindowTitle(tr("Kalkulator pokrewieństwa"));
    setModal(false);
    auto* top = new QVBoxLayout(this);
    // Builds one person's box and fills the member pointers passed by reference. Label4 to Label6
    // with BitBtn3 belong to the first person, Label1 to Label3 with BitBtn4 to the second.
    const auto grupa = [this, top](const QString& caption, const char* name, QLabel*& a, QLabel*& b, QLabel*& c,
                                   const char* na, const char* nb, const char* nc, QPushButton*& wybierz,
                                   const char* nw) {
        auto* g = new QGroupBox(caption, this);
        g->setObjectName(QLatin1String(name));
        auto* l = new QGridLayout(g);
        a = etykieta(g, na);
        b = etykieta(g, nb);
        c = etykieta(g, nc);
        wybierz = przycisk(g, tr("Wybierz"), nw);
        l->addWidget(a, 0, 0);
        l->addWidget(b, 1, 0);
        l->addWidget(c, 2, 0);
        l->addWidget(wybierz, 0, 1);
        l->setColumnStretch(0, 1);
        top->addWidget(g);
    };
    grupa(tr(" Pierwsza osoba "), "GroupBox2", Label4, Label5, Label6, "Label4", "Label5", "Label6", BitBtn3,
          "BitBtn3");
    grupa(tr(" Druga osoba "), "GroupBox1", Label1, Label2, Label3, "Label1", "Label2", "Label3", BitBtn4, "BitBtn4");
    BitBtnOblicz = przycisk(this, tr("Oblicz"), "BitBtnOblicz");
    top->addWidget(BitBtnOblicz);
    auto* wyniki = new QGroupBox(tr(" Wyniki "), this);
    wyniki->setObjectName(QStringLiteral("GroupBox3"));
    auto* wl = new QVBoxLayout(wyniki);
    Label7 = etykieta(wyniki, "Label7");
    Label7->setWordWrap(true);
    MemoOpisWynik = new QPlainTextEdit(wyniki);
    MemoOpisWynik->setObjectName(QStringLiteral("MemoOpisWynik"));
    MemoOpisWynik->setReadOnly(true);
    wl->addWidget(Label7);
    wl->addWidget(MemoOpisWynik);
    auto* raporty = new QHBoxLayout;
    ButtonPokazRaportPelny = przycisk(wyniki, tr("Pokaż raport pełny"), "ButtonPokazRaportPelny");
    ButtonSkrocony = przycisk(wyniki, tr("Pokaż raport skrócony"), "ButtonSkrocony");
    raporty->addWidget(ButtonPokazRaportPelny);
    raporty->addWidget(ButtonSkrocony);
    wl->addLayout(raporty);
    top->addWidget(wyniki, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    BitBtn2 = przycisk(this, tr("Zamknij"), "BitBtn2");
    dol->addWidget(BitBtn2);
    top->addLayout(dol);

    connect(BitBtn3, &QPushButton::clicked, this, [this] { PierwszaOsoba(); });
    // The names cross here: BitBtn4 chooses the second person, and its handler is BitBtn3Click.
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtnOblicz, &QPushButton::clicked, this, [this] { BitBtnObliczClick(BitBtnOblicz); });
    connect(ButtonPokazRaportPelny, &QPushButton::clicked, this,
            [this] { ButtonPokazRaportPelnyClick(ButtonPokazRaportPelny); });
    connect(ButtonSkrocony, &QPushButton::clicked, this, [this] { ButtonPokazRaportPelnyClick(ButtonSkrocony); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Comes last because it uses controls from all the groups above.
    wyczyscWynik();
}

TFormKalkulatorPokre::~TFormKalkulatorPokre()
{
    if (gKalkulator == this)
        gKalkulator = nullptr;
}

TFormKalkulatorPokre* TFormKalkulatorPokre::instance()
{
    return gKalkulator;
}

// Brings the window to the state before a calculation. -1 marks a missing person, and calculating
// is possible only when both are set.
void TFormKalkulatorPokre::wyczyscWynik()
{
    BitBtnOblicz->setEnabled(IdOsoby1 != -1 && IdOsoby2 != -1);
    Label7->clear();
    MemoOpisWynik->clear();
    MemoOpisWynik->setVisible(false);
    ButtonPokazRaportPelny->setVisible(false);
    ButtonSkrocony->setVisible(false);
}

bool TFormKalkulatorPokre::ustawOsobe(int id, bool pierwsza)
{
    // An unknown id, or no open database, returns false before anything is changed, so the slot
    // keeps its former person.
    TDaneOsoby* o = gBaza ? gBaza->FindOsoba(id) : nullptr;
    if (!o)
        return false;
    const EtykietyOsoby e = EtykietyKalkulatora(*o, ReportCanvas::instance());
    (pierwsza ? Label4 : Label1)->setText(e.imie);
    (pierwsza ? Label5 : Label2)->setText(e.urodzenie);
    (pierwsza ? Label6 : Label3)->setText(e.zgon);
    (pierwsza ? IdOsoby1 : IdOsoby2) = id;
    (pierwsza ? PlecOsoby1 : PlecOsoby2) = o->Plec;
    return true;
}

// An id of -1 keeps both persons and only clears the result. With persons 5 and 9 set, a call with
// 12 and clearBoth false gives 12 and 9; with clearBoth true the second slot is emptied first.
void TFormKalkulatorPokre::UstawOsoby(int id, bool clearBoth)
{
    if (id != -1) {
        if (clearBoth)
            IdOsoby1 = IdOsoby2 = -1;
        for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6})
            l->clear();
        ustawOsobe(id, true);
        // The second person is read again from the database, which refreshes the labels just
        // cleared; if the person is no longer found, the slot is emptied.
        if (!ustawOsobe(IdOsoby2, false))
            IdOsoby2 = -1;
    }
    wyczyscWynik();
}

void TFormKalkulatorPokre::PierwszaOsoba()
{
    if (m_uslugi.wybierzOsoby)
        for (const int id : m_uslugi.wybierzOsoby(this))
            ustawOsobe(id, true);
    wyczyscWynik();
    // Focus goes to the step still missing: the other person's button, or the calculation once
    // both are set.
    if (IdOsoby1 != -1 && IdOsoby2 == -1 && BitBtn4->isEnabled())
        BitBtn4->setFocus();
    if (BitBtnOblicz->isEnabled())
        BitBtnOblicz->setFocus();
}

void TFormKalkulatorPokre::BitBtn3Click()
{
    if (m_uslugi.wybierzOsoby)
        for (const int id : m_uslugi.wybierzOsoby(this))
            ustawOsobe(id, false);
    wyczyscWynik();
    if (IdOsoby2 != -1 && IdOsoby1 == -1 && BitBtn3->isEnabled())
        BitBtn3->setFocus();
    if (BitBtnOblicz->isEnabled())
        BitBtnOblicz->setFocus();
}

void TFormKalkulatorPokre::DodajWynik(const QString& tekst)
{
    MemoOpisWynik->appendPlainText(LiniaWyniku(tekst));
}

void TFormKalkulatorPokre::BitBtnObliczClick(QPushButton* sender)
{
    NazwaPrzodka.clear();
    Label7->clear();
    MemoOpisWynik->clear();
    MemoOpisWynik->setVisible(false);
    ButtonPokazRaportPelny->setVisible(false);
    ButtonSkrocony->setVisible(false);
    // Without an open database the click still clears the old result.
    if (!gBaza)
        return;
    // "Oblicz" only walks the report's line of descent; the report buttons compose it.
    const bool raport = sender == ButtonPokazRaportPelny || sender == ButtonSkrocony;
    // A null canvas means calculation only. The two report buttons pass the shared canvas, and the
    // last argument asks for the short form.
    const WynikPokrewienstwa w =
        ObliczPokrewienstwo(*gBaza, IdOsoby1, IdOsoby2, Label4->text(), Label1->text(), PlecOsoby1, PlecOsoby2,
                            raport ? &ReportCanvas::instance() : nullptr, sender == ButtonSkrocony);
    IdPrzodka = w.idPrzodka;
    NazwaPrzodka = w.nazwaPrzodka;
    Label7->setText(w.wynik);
    if (!w.opis.isEmpty()) {
        MemoOpisWynik->setVisible(true);
        for (const QString& l : w.opis)
            DodajWynik(l);
    }
    // The report buttons appear only when the result says there is a report to compose.
    ButtonPokazRaportPelny->setVisible(w.raport);
    ButtonSkrocony->setVisible(w.raport);
}

void TFormKalkulatorPokre::ButtonPokazRaportPelnyClick(QPushButton* sender)
{
    // Calculates again, because the plain calculation left nothing on the canvas.
    BitBtnObliczClick(sender);
    ReportCanvas::instance().PokazPodglad(false, QString(), true);
}

void TFormKalkulatorPokre::BitBtn2Click()
{
    close();
}

void TFormKalkulatorPokre::PokazBezCzekania()
{
    // A window shown beside a modal one is blocked by it; a window of the
    // modal one's own is not.
    QWidget* modalne = QApplication::activeModalWidget();
    if (modalne == this)
        modalne = nullptr;
    QWidget* rodzic = modalne ? modalne : m_dom.data();
    if (parentWidget() != rodzic) {
        // Qt hides a window when its parent changes and may move it, so the place is saved first.
        const QRect miejsce = geometry();
        const bool bylo = isVisible();
        if (m_nadModalnym)
            m_nadModalnym->removeEventFilter(this);
        // The flags are passed on because setParent without them would turn the window into a
        // plain child widget.
        setParent(rodzic, windowFlags());
        if (bylo)
            setGeometry(miejsce);
        m_nadModalnym = modalne;
        if (modalne)
            modalne->installEventFilter(this);
    }
    show();
    raise();
    activateWindow();
}

bool TFormKalkulatorPokre::eventFilter(QObject* watched, QEvent* event)
{
    // Moving back as soon as the modal window hides also keeps the calculator from being deleted
    // as its child later.
    if (watched == m_nadModalnym && event->type() == QEvent::Hide)
        wrocDoDomu();
    return ProgramDialog::eventFilter(watched, event);
}

void TFormKalkulatorPokre::wrocDoDomu()
{
    if (m_nadModalnym)
        m_nadModalnym->removeEventFilter(this);
    m_nadModalnym = nullptr;
    if (parentWidget() == m_dom.data())
        return;
    // The modal window closed with the calculator open: the
    // calculator stays where it was, as a window of its own window again.
    const QRect miejsce = geometry();
    const bool bylo = isVisible();
    setParent(m_dom.data(), windowFlags());
    // The new parent left the window hidden; it is shown again only if it was open before, and
    // without taking the focus.
    if (bylo) {
        setGeometry(miejsce);
        show();
    }
}

void PokazKalkulator(int idOsoby, bool clearBoth)
{
    TFormKalkulatorPokre* k = TFormKalkulatorPokre::instance();
    // Until a calculator has been made, the call does nothing.
    if (!k)
        return;
    k->UstawOsoby(idOsoby, clearBoth);
    k->PokazBezCzekania();
}
