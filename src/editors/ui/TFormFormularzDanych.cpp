/*
 * Builds the modal family form dialog and keeps its widgets in step with m_form, the object that
 * holds the family shown, its history and its editing commands. The constructor makes the fixed
 * widgets once; after that a handler passes the user's request to m_form and calls Pokaz(), which
 * copies the resulting state back into the widgets and rebuilds the children's panels. Moving to a
 * relative takes a longer path: SelectElement() or PokazPrzodka() hands m_form the target and two
 * rectangles, Timer1 steps a coloured box between them, and Pokaz() runs when the last step is
 * done. Display options live in the global settings, which FormActivate() loads into the check
 * boxes and the toggle handlers write back. Printing and picture viewing go through the services
 * given to the constructor.
 */
#include "editors/ui/TFormFormularzDanych.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "editors/EditorPicture.h"
#include "editors/ui/DialogParts.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"

namespace G = UstawieniaGlobalne;

namespace {

// The form that instance() returns. The constructor sets it only while it is null, so a second
// form made while the first one lives does not replace it, and the destructor clears it only for
// the form that is registered here.
TFormFormularzDanych* g_instancja = nullptr;

// Style sheet for a text colour, where -1 means "no colour of its own". The empty string then
// clears a colour left from the family shown before, because the same labels are reused on each
// refresh.
QString KolorCss(int kolor)
{
    return kolor == -1 ? QString() : QStringLiteral("color: %1;").arg(KolorHtml(kolor));
}

// An HTML label: the form's own links go to the dispatcher, nothing is ever
// opened outside.
QLabel* Etykieta(QWidget* parent, TFormFormularzDanych* okno)
{
    // The label takes `parent` as its Qt owner, while its links are handled by `okno`; the two
    // differ because the labels sit inside the coloured boxes and not directly in the form.
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::RichText);
    // With this switched off QLabel emits linkActivated and leaves the address alone. Switched on,
    // it would hand the address to the system and the form's handler would not be called.
    l->setOpenExternalLinks(false);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QObject::connect(l, &QLabel::linkActivated, okno, &TFormFormularzDanych::HTMLabelAnchorClick);
    return l;
}

// Path of a picture looked up by id, or an empty string when the database has no picture with that
// id. The id is resolved afresh at each call, so no TZdjecie pointer is kept that could outlive
// the picture.
QString PlikZdjecia(int idZdjecia)
{
    const TZdjecie* z = ProgramDatabase().FindZdjecie(idZdjecia);
    return z ? z->GetFilePath(false) : QString();
}

} // namespace

FamilyGradientBox::FamilyGradientBox(QWidget* parent)
    : QFrame(parent),
      m_kolory(KoloryPola(false, 1))
{
}

// The new colours show at the next paint event, which update() schedules. SelectElement() later
// reads them back through Kolory(), so they also decide where a move animation ends.
void FamilyGradientBox::UstawKolory(const QPair<QColor, QColor>& kolory)
{
    m_kolory = kolory;
    update();
}

// The gradient runs from the first colour at the top to the second at the bottom and is scaled to
// the present height, so boxes of different heights show the same full range. The child widgets
// paint over it.
void FamilyGradientBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, m_kolory.first);
    g.setColorAt(1, m_kolory.second);
    p.fillRect(rect(), g);
}

// Passes the box itself along, so one handler can serve many boxes. The form connects the signal
// to SelectElement() for the ancestors' and the children's boxes, which makes a double click there
// open that person's family.
void FamilyGradientBox::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT klikniety(this);
}

TFormFormularzDanych* TFormFormularzDanych::instance()
{
    return g_instancja;
}

// The order of building matters. PolaczMenuPary() takes the spouses' buttons by value and so must
// follow both BudujMalzonka() calls, and BudujMenu() connects the toolbar's buttons and check
// boxes and so must follow BudujPasek(). Pokaz() uses nearly all of the widgets without checking
// them for null, so it may run only once this constructor is through.
TFormFormularzDanych::TFormFormularzDanych(QWidget* parent, FamilyFormServices uslugi)
    : ProgramDialog(parent),
      m_form(ProgramDatabase()),
      m_uslugi(std::move(uslugi))
{
    if (!g_instancja)
        g_instancja = this;
    setWindowTitle(tr("Formularz rodzinny"));
    setModal(true);
    setMinimumWidth(1000);
    auto* glowny = new QVBoxLayout(this);

    glowny->addLayout(BudujPasek());

    // Grandparents and parents.
    auto* dziadkowie = new QHBoxLayout;
    dziadkowie->addStretch();
    // Pairs 0 and 1 are the parents, of the husband and of the wife; pairs 2 to 5 are the
    // grandparents. The numbers match m_form.pary, and the grandparents are built first only
    // because their row stands above.
    for (int i = 2; i < 6; ++i)
        dziadkowie->addWidget(ZbudujPare(i, false));
    dziadkowie->addStretch();
    auto* naglD = new QLabel(tr("Dziadkowie"), this);
    glowny->addWidget(naglD);
    glowny->addLayout(dziadkowie);
    auto* rodzice = new QHBoxLayout;
    rodzice->addStretch();
    for (int i = 0; i < 2; ++i)
        rodzice->addWidget(ZbudujPare(i, true));
    rodzice->addStretch();
    glowny->addWidget(new QLabel(tr("Rodzice"), this));
    glowny->addLayout(rodzice);

    // The couple.
    glowny->addWidget(new QLabel(tr("Związek"), this));
    auto* para = new QHBoxLayout;
    para->addStretch();
    // The reference parameters fill the form's own members, so one builder serves both spouses.
    // The numbers 10 and 20 are the bases of the command codes sent to m_form.ObslugaZwiazku().
    para->addWidget(BudujMalzonka(PoleMeza, HTMLabelMaz, SzczegolyMeza, DodajMeza, WybierzMeza, UsunMeza, ZwiazkiMeza,
                                  RodzenstwoMeza, tr("Wybierz z listy ..."), 10, true));
    para->addWidget(BudujZwiazek(), 0, Qt::AlignTop);
    para->addWidget(BudujMalzonka(PoleZony, HTMLabelZona, SzczegolyZony, DodajZone, WybierzZone, UsunZone, ZwiazkiZony,
                                  RodzenstwoZony, tr("Wybierz z listy..."), 20, false));
    para->addStretch();
    glowny->addLayout(para);
    PolaczMenuPary();

    BudujDzieci(glowny);

    // The animation box and its timer.
    Shader21 = new FamilyGradientBox(this);
    // The box belongs to no layout, so Timer1Timer() can place it freely in the form's
    // coordinates. It stays hidden except during a move.
    Shader21->hide();
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &TFormFormularzDanych::Timer1Timer);

    BudujMenu();
}

// The toolbar: back, forward, the menus, the printout and the options.
QHBoxLayout* TFormFormularzDanych::BudujPasek()
{
    auto* pasek = new QHBoxLayout;
    // Makes a button, stores it in the member passed by reference and adds it to the bar. The
    // order of the calls below is therefore the order on screen.
    const auto narzedzie = [this, pasek](QToolButton*& b, const char* nazwa, const QString& tekst) {
        b = new QToolButton(this);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(tekst);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        pasek->addWidget(b);
    };
    narzedzie(SpeedButtonWstecz, "SpeedButtonWstecz", tr("&Wstecz"));
    narzedzie(SpeedButtonDalej, "SpeedButtonDalej", tr("&Dalej"));
    narzedzie(ButtonMenuGlowne, "ButtonMenuGlowne", tr("&Menu ..."));
    narzedzie(ButtonHistoria, "ButtonHistoria", tr("&Historia ..."));
    narzedzie(ButtonWydruk, "ButtonWydruk", tr("Wydruk (JPG/PDF)"));
    const auto pole = [this, pasek](QCheckBox*& c, const char* nazwa, const QString& tekst) {
        c = new QCheckBox(tekst, this);
        c->setObjectName(QLatin1String(nazwa));
        pasek->addWidget(c);
    };
    pole(CheckBoxAnimacja, "CheckBoxAnimacja", tr("Animacja"));
    pole(CheckBoxStart, "CheckBoxStart", tr("Ustaw jako ekran startowy"));
    pole(CheckBoxPokazRodowe, "CheckBoxPokazRodowe", tr("Nazwisko &rodowe"));
    pole(CheckBoxPokazID, "CheckBoxPokazID", tr("Pokaż ID"));
    pole(CheckBoxAwatary, "CheckBoxAwatary", tr("Pokaż Awatary"));
    pasek->addStretch();
    return pasek;
}

// One spouse's column: the box with the name, details and picture, and the
// spouse's commands.
QWidget* TFormFormularzDanych::BudujMalzonka(FamilyGradientBox*& pole, QLabel*& nazwa, QLabel*& szczegoly,
                                             QPushButton*& dodaj, QPushButton*& wybierz, QPushButton*& usun,
                                             QPushButton*& zwiazki, QPushButton*& rodzenstwo,
                                             const QString& tekstWybierz, int tagBazowy, bool maz)
{
    // The column owns the box and the buttons. Its margins are zero so that the box lines up with
    // the column's edge.
    auto* kolumna = new QWidget(this);
    auto* k = new QVBoxLayout(kolumna);
    k->setContentsMargins(0, 0, 0, 0);
    pole = new FamilyGradientBox(kolumna);
    pole->setFixedSize(300, 130);
    auto* w = new QVBoxLayout(pole);
    nazwa = Etykieta(pole, this);
    nazwa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    szczegoly = Etykieta(pole, this);
    szczegoly->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* wiersz = new QHBoxLayout;
    // The path and the double click are given as functions that read m_form when they are called.
    // The box is made once, yet it follows the person shown without being told a new picture id.
    auto* zdjecie =
        new EditorPictureBox([this, maz] { return PlikZdjecia(maz ? m_form.zdjecieMeza : m_form.zdjecieZony); },
                             [maz] { return maz ? 4 : 3; },
                             [this, maz] { PaintBoxZwDblClick(maz ? m_form.zdjecieMeza : m_form.zdjecieZony); }, pole);
    zdjecie->setObjectName(maz ? QStringLiteral("PaintBoxMaz") : QStringLiteral("PaintBoxZona"));
    zdjecie->setFixedSize(70, 80);
    wiersz->addWidget(szczegoly, 1);
    wiersz->addWidget(zdjecie);
    w->addWidget(nazwa);
    w->addLayout(wiersz);
    k->addWidget(pole);
    // Two rows: the spouse's own commands over its unions and siblings.
    auto* przyciski = new QGridLayout;
    int pozycja = 0;
    // Fills the grid three to a row in the order of the calls: the fifth button has pozycja 4 and
    // lands in row 1, column 1. A non-zero tag is connected straight to ObslugaZwiazku(); tag 0
    // leaves the button unconnected, because PolaczMenuPary() gives it a popup.
    const auto przycisk = [&](QPushButton*& b, const QString& t, int tag) {
        b = new QPushButton(t, kolumna);
        przyciski->addWidget(b, pozycja / 3, pozycja % 3);
        ++pozycja;
        if (tag)
            connect(b, &QPushButton::clicked, this, [this, tag] {
                m_form.ObslugaZwiazku(tag);
                Pokaz();
            });
    };
    // The codes are the base plus 0, 1 and 3, so the husband's buttons send 10, 11 and 13 and the
    // wife's 20, 21 and 23. PolaczMenuPary() sends the base plus 5 for a new union; a change of
    // base has to be made there as well.
    przycisk(dodaj, tr("Dodaj ..."), tagBazowy);
    przycisk(wybierz, tekstWybierz, tagBazowy + 1);
    przycisk(usun, tr("Usuń ..."), tagBazowy + 3);
    przycisk(zwiazki, QString(), 0);
    przycisk(rodzenstwo, QString(), 0);
    // The helper has already put this button in row 1, column 1. Adding it again moves it there
    // with a span of two columns, so the second row fills the width of the three buttons above.
    przyciski->addWidget(rodzenstwo, 1, 1, 1, 2);
    k->addLayout(przyciski);
    return kolumna;
}

// The union's panel between the spouses: its picture, description, id and
// commands.
QFrame* TFormFormularzDanych::BudujZwiazek()
{
    auto* zwiazek = new QFrame(this);
    zwiazek->setFrameShape(QFrame::StyledPanel);
    zwiazek->setFixedSize(300, 160);
    auto* zw = new QVBoxLayout(zwiazek);
    auto* zdjecieZwiazku =
        new EditorPictureBox([this] { return PlikZdjecia(m_form.zdjecieZwiazku); }, [] { return 100; },
                             [this] { PaintBoxZwDblClick(m_form.zdjecieZwiazku); }, zwiazek);
    zdjecieZwiazku->setObjectName(QStringLiteral("PaintBoxZwiazek"));
    zdjecieZwiazku->setFixedHeight(50);
    // Set up by hand and not through Etikieta(), because its links go to LinkOpisuZwiazku() and
    // not to the dispatcher the other labels share.
    HTMLabelOpisZwiazku = new QLabel(zwiazek);
    HTMLabelOpisZwiazku->setTextFormat(Qt::RichText);
    HTMLabelOpisZwiazku->setOpenExternalLinks(false);
    HTMLabelOpisZwiazku->setWordWrap(true);
    {
        // The union's lines are written small, so a ceremony, an end and the
        // ages fit the panel beside the picture.
        QFont f = HTMLabelOpisZwiazku->font();
        f.setPointSize(9);
        HTMLabelOpisZwiazku->setFont(f);
    }
    connect(HTMLabelOpisZwiazku, &QLabel::linkActivated, this, [this](const QString& cel) {
        m_form.LinkOpisuZwiazku(cel);
        Pokaz();
    });
    LabelIdZwiazku = new QLabel(zwiazek);
    auto* zwPrzyciski = new QHBoxLayout;
    ButtonEdytujZwiazek = new QPushButton(tr("&Edytuj ..."), zwiazek);
    ButtonUsunZwiazek = new QPushButton(tr("&Usuń ..."), zwiazek);
    // Codes 1 and 2 of ObslugaZwiazku() concern the union itself; the spouses' codes start at 10.
    // Which of the two buttons is visible is decided in PokazPare().
    connect(ButtonEdytujZwiazek, &QPushButton::clicked, this, [this] {
        m_form.ObslugaZwiazku(1);
        Pokaz();
    });
    connect(ButtonUsunZwiazek, &QPushButton::clicked, this, [this] {
        m_form.ObslugaZwiazku(2);
        Pokaz();
    });
    zwPrzyciski->addWidget(LabelIdZwiazku, 1);
    zwPrzyciski->addWidget(ButtonEdytujZwiazek);
    zwPrzyciski->addWidget(ButtonUsunZwiazek);
    zw->addWidget(zdjecieZwiazku);
    zw->addWidget(HTMLabelOpisZwiazku, 1);
    zw->addLayout(zwPrzyciski);
    return zwiazek;
}

// The popups of the spouses' unions and siblings.
void TFormFormularzDanych::PolaczMenuPary()
{
    // Unions and siblings popups.
    const auto popupZwiazkow = [this](QPushButton* b, bool maz) {
        connect(b, &QPushButton::clicked, this, [this, b, maz] {
            // The menu is made anew at each click, so its entries follow the present state of
            // m_form. It can live on the stack because exec() returns only after the menu has
            // closed.
            QMenu menu(this);
            if (!WersjaPrzegladarki())
                menu.addAction(tr("Dodaj nowy związek"), this, [this, maz] {
                    m_form.ObslugaZwiazku(maz ? 15 : 25);
                    Pokaz();
                });
            menu.addAction(tr("Edytuj listę związków"), this, [this, maz] {
                m_form.EdytujListeZwiazkow(maz);
                Pokaz();
            });
            // With a single union there is nothing to switch between, so the submenu appears from
            // two entries on.
            const QList<PozycjaMenu>& pozycje = maz ? m_form.menuZwiazkowMeza : m_form.menuZwiazkowZony;
            if (pozycje.size() > 1) {
                QMenu* sub = menu.addMenu(tr("Pokaż związek z"));
                for (const PozycjaMenu& p : pozycje) {
                    QAction* a = sub->addAction(p.tekst);
                    a->setCheckable(true);
                    a->setChecked(p.zaznaczona);
                    // The id is copied because the handler must not hold on to `p`, an element of
                    // a list that belongs to m_form and may be refilled when another family is
                    // loaded.
                    const int id = p.id;
                    connect(a, &QAction::triggered, this, [this, maz, id] {
                        // The spouse is read at the moment of the choice and tested for null, as
                        // either side of the couple may be empty. The form then opens on the same
                        // person with the chosen union.
                        TDaneOsoby* o = maz ? m_form.MazPary : m_form.ZonaPary;
                        if (o)
                            FillFormularz(false, o->Id, id, true);
                    });
                }
            }
            menu.exec(b->mapToGlobal(b->rect().bottomLeft()));
        });
    };
    popupZwiazkow(ZwiazkiMeza, true);
    popupZwiazkow(ZwiazkiZony, false);
    const auto popupRodzenstwa = [this](QPushButton* b, bool maz) {
        connect(b, &QPushButton::clicked, this, [this, b, maz] {
            QMenu menu(this);
            // One entry for each brother or sister; choosing it fills the form for that person
            // with -1 as the union, so no particular union is asked for. PokazPare() disables the
            // button when the list is empty, so an empty menu is not offered.
            for (const PozycjaMenu& p : maz ? m_form.menuRodzenstwaMeza : m_form.menuRodzenstwaZony) {
                const int id = p.id;
                menu.addAction(p.tekst, this, [this, id] { FillFormularz(false, id, -1, true); });
            }
            menu.exec(b->mapToGlobal(b->rect().bottomLeft()));
        });
    };
    popupRodzenstwa(RodzenstwoMeza, true);
    popupRodzenstwa(RodzenstwoZony, false);
}

// The children's header with its commands, and the strip their panels go in.
void TFormFormularzDanych::BudujDzieci(QVBoxLayout* glowny)
{
    auto* naglowek = new QHBoxLayout;
    NaglowekDzieci = new QLabel(this);
    naglowek->addWidget(NaglowekDzieci);
    DodajSyna = new QPushButton(tr("Dodaj &syna ..."), this);
    DodajCorke = new QPushButton(tr("Dodaj &córkę ..."), this);
    WybierzDzieci = new QPushButton(tr("Wybierz z &listy ..."), this);
    Sortuj = new QToolButton(this);
    Sortuj->setText(QStringLiteral("⇅"));
    Sortuj->setToolTip(tr("Sortuj listę dzieci według daty urodzenia"));
    // The tag tells DodajDoRodziny() what to add: 1 a son, 0 a daughter, -1 children picked from
    // the list.
    for (auto [b, tag] : {std::pair<QPushButton*, int>{DodajSyna, 1}, {DodajCorke, 0}, {WybierzDzieci, -1}}) {
        naglowek->addWidget(b);
        // A plain copy, since a name from a structured binding cannot be captured by a lambda
        // before C++20.
        const int t = tag;
        connect(b, &QPushButton::clicked, this, [this, t] {
            m_form.DodajDoRodziny(t);
            Pokaz();
        });
    }
    naglowek->addWidget(Sortuj);
    naglowek->addStretch();
    connect(Sortuj, &QToolButton::clicked, this, [this] {
        m_form.Sortuj();
        Pokaz();
    });
    glowny->addLayout(naglowek);
    auto* przewijanie = new QScrollArea(this);
    // Makes the strip as large as the visible area, so PasekDzieci->width() is the room
    // UlozDzieci() can share out among the panels.
    przewijanie->setWidgetResizable(true);
    przewijanie->setFixedHeight(190);
    // Made without a parent because setWidget() hands it to the scroll area, which then owns it.
    // The event filter lets the form notice the strip's own size changes, which need not coincide
    // with those of the window.
    PasekDzieci = new QWidget;
    PasekDzieci->setObjectName(QStringLiteral("PasekDzieci"));
    PasekDzieci->installEventFilter(this);
    przewijanie->setWidget(PasekDzieci);
    glowny->addWidget(przewijanie);
}

// The history, printout and main menus, and the toolbar's commands.
void TFormFormularzDanych::BudujMenu()
{
    MenuHistoria = new QMenu(this);
    MenuWydruk = new QMenu(this);
    // The three layouts carry the tags 1, 2 and 3, which WydrukPDF() tells apart. Their texts and
    // enabled states are set by DrukujPDF1Click() each time before the menu opens.
    UkladMaz = MenuWydruk->addAction(tr("Układ dziecka: mąż"), this, [this] { WydrukPDF(1); });
    UkladZona = MenuWydruk->addAction(tr("Układ dziecka: żona"), this, [this] { WydrukPDF(2); });
    UkladZwiazek = MenuWydruk->addAction(tr("Widok związku"), this, [this] { WydrukPDF(3); });
    MenuWydruk->addSeparator();
    MenuWydruk->addAction(tr("Edytuj ustawienia ..."), this, [this] {
        if (m_uslugi.ustawieniaWydruku)
            m_uslugi.ustawieniaWydruku(this);
    });
    MenuGlowne = new QMenu(this);
    // exec() emits aboutToShow before the menu appears, so the entries are rebuilt for the current
    // couple at each opening.
    connect(MenuGlowne, &QMenu::aboutToShow, this, &TFormFormularzDanych::ZbudujMenuGlowne);
    connect(ButtonMenuGlowne, &QToolButton::clicked, this,
            [this] { MenuGlowne->exec(ButtonMenuGlowne->mapToGlobal(ButtonMenuGlowne->rect().bottomLeft())); });
    connect(ButtonHistoria, &QToolButton::clicked, this, [this] {
        MenuHistoria->clear();
        for (const auto& [opis, id] : m_form.ListaHistorii) {
            // Copied out of the structured binding for the lambda. The handler also needs the
            // value and not a reference, as the history list may change once another person is
            // shown.
            const int osoba = id;
            MenuHistoria->addAction(opis, this, [this, osoba] { FillFormularz(false, osoba, -1, true); });
        }
        MenuHistoria->exec(ButtonHistoria->mapToGlobal(ButtonHistoria->rect().bottomLeft()));
    });
    connect(ButtonWydruk, &QToolButton::clicked, this, &TFormFormularzDanych::DrukujPDF1Click);
    connect(SpeedButtonWstecz, &QToolButton::clicked, this, [this] {
        m_form.Wstecz();
        Pokaz();
    });
    connect(SpeedButtonDalej, &QToolButton::clicked, this, [this] {
        m_form.Dalej();
        Pokaz();
    });
    // These two options only store a setting. The three in the next loop change the texts or
    // pictures shown, so their handler also refreshes the form.
    for (QCheckBox* c : {CheckBoxAnimacja, CheckBoxStart})
        connect(c, &QCheckBox::toggled, this, &TFormFormularzDanych::CheckBoxAnimacjaClick);
    for (QCheckBox* c : {CheckBoxPokazRodowe, CheckBoxPokazID, CheckBoxAwatary})
        connect(c, &QCheckBox::toggled, this, &TFormFormularzDanych::CheckBoxPokazRodoweClick);
}

TFormFormularzDanych::~TFormFormularzDanych()
{
    if (g_instancja == this)
        g_instancja = nullptr;
}

// Builds one pair's block as a grid: the up arrows in row 0 (grandparents only), the boxes in row
// 1, the » buttons in row 2, the union label with the insert button in row 3. The widgets go into
// arrays indexed by pair or by person, which PokazPrzodkow() fills later, so each index from 0 to
// 5 has to be built exactly once.
QWidget* TFormFormularzDanych::ZbudujPare(int i, bool zdjecia)
{
    auto* blok = new QWidget(this);
    auto* siatka = new QGridLayout(blok);
    siatka->setContentsMargins(2, 2, 2, 2);
    const int szer = zdjecia ? 230 : 115;
    for (int s = 0; s < 2; ++s) {
        // Index of a person: two for each pair, husband first. Pair 3 with s = 1 gives 7.
        const int k = i * 2 + s;
        if (i >= 2) {
            auto* strzalka = new QToolButton(blok);
            strzalka->setText(QStringLiteral("▲"));
            strzalka->setToolTip(tr("Przesuń o jedno pokolenie w górę"));
            // The arrows start at person 4, the first grandparent, so their array is shifted by
            // four, while the code for PokazPrzodka() counts from 1. Person 7 gets arrow 3 and
            // code 4.
            Strzalki[k - 4] = strzalka;
            const int kod = k - 3;
            connect(strzalka, &QToolButton::clicked, this, [this, kod] { PokazPrzodka(kod); });
            siatka->addWidget(strzalka, 0, s, Qt::AlignHCenter);
        }
        auto* pole = new FamilyGradientBox(blok);
        pole->setFixedSize(szer, zdjecia ? 100 : 80);
        auto* w = new QHBoxLayout(pole);
        w->setContentsMargins(2, 2, 2, 2);
        if (zdjecia) {
            // The husband's or wife's picture id is looked up in m_form.pary at each call, so the
            // box stays valid when the pairs are refilled. Only `i` and `s`, which do not change,
            // are captured by value.
            auto* zdjecie = new EditorPictureBox(
                [this, i, s] { return PlikZdjecia(s == 0 ? m_form.pary[i].zdjecieMeza : m_form.pary[i].zdjecieZony); },
                [s] { return s == 0 ? 4 : 3; },
                [this, i, s] { PaintBoxZwDblClick(s == 0 ? m_form.pary[i].zdjecieMeza : m_form.pary[i].zdjecieZony); },
                pole);
            zdjecie->setFixedWidth(60);
            w->addWidget(zdjecie);
        }
        EtykietyPar[k] = Etykieta(pole, this);
        w->addWidget(EtykietyPar[k], 1);
        PolaPar[k] = pole;
        connect(pole, &FamilyGradientBox::klikniety, this, [this](FamilyGradientBox* b) { SelectElement(b); });
        siatka->addWidget(pole, 1, s);
        auto* osoba = new QToolButton(blok);
        osoba->setText(QStringLiteral("»"));
        osoba->setToolTip(tr("Pokaż formularz rodzinny dla tej osoby"));
        PrzyciskiOsob[k] = osoba;
        connect(osoba, &QToolButton::clicked, this, [this, k] {
            // Drops a union forced earlier, so that SelectElement() uses the one belonging to this
            // pair.
            m_form.WymuszonyZwiazek = -1;
            SelectElement(PolaPar[k]);
        });
        siatka->addWidget(osoba, 2, s, Qt::AlignHCenter);
    }
    auto* etykieta = new QLabel(blok);
    etykieta->setToolTip(tr("Dane związku"));
    etykieta->setAlignment(Qt::AlignCenter);
    EtykietyZwiazkowPar[i] = etykieta;
    auto* wstaw = new QToolButton(blok);
    wstaw->setText(QStringLiteral("..."));
    wstaw->setToolTip(i < 2 ? tr("Wstaw rodziców z listy") : tr("Wstaw dziadków z listy"));
    PrzyciskiWstaw[i] = wstaw;
    // WstawRodzicowZListy() counts the pairs from 1, so pair 0 sends 1 and pair 5 sends 6.
    const int tag = i + 1;
    connect(wstaw, &QToolButton::clicked, this, [this, tag] {
        m_form.WstawRodzicowZListy(tag);
        Pokaz();
    });
    auto* dol = new QHBoxLayout;
    dol->addWidget(etykieta, 1);
    dol->addWidget(wstaw);
    siatka->addLayout(dol, 3, 0, 1, 2);
    // QLabel has no clicked signal, so the form watches the label's mouse events. eventFilter()
    // recognises the label by the "para" property set below and takes the pair's index from it.
    etykieta->installEventFilter(this);
    etykieta->setCursor(Qt::PointingHandCursor);
    etykieta->setProperty("para", i);
    return blok;
}

// The widgets are refreshed even when loading fails, so that they show whatever state m_form is
// left in. The result goes back to the caller unchanged.
bool TFormFormularzDanych::FillFormularz(bool first, int personId, int unionId, bool noHistory)
{
    const bool ok = m_form.FillFormularz(first, personId, unionId, noHistory);
    Pokaz();
    return ok;
}

void TFormFormularzDanych::Odswiez(bool noHistory)
{
    m_form.Odswiez(noHistory);
    Pokaz();
}

// Copies the whole state of m_form into the widgets and changes nothing in the family data. It has
// to run after each change of that data, because the widgets are not told of changes by
// themselves.
void TFormFormularzDanych::Pokaz()
{
    const bool przegladarka = WersjaPrzegladarki();
    CheckBoxPokazID->setText(G::ShowUserIDZamiastSystemID ? tr("Pokaż Id") : tr("Pokaż ID"));
    PokazPrzodkow(przegladarka);
    PokazPare(przegladarka);

    // Child panels.
    qDeleteAll(PasekDzieci->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // The panels were just deleted, so the old pointers to the boxes inside them must go before
    // new ones are appended. Only the strip's direct children were collected, since deleting a
    // panel already deletes everything in it.
    DzieciPola.clear();
    for (const PanelDziecka& d : m_form.dzieci)
        DodajPanelDziecka(d, przegladarka);
    UlozDzieci();
}

// The parents' and grandparents' boxes and the arrows between them.
void TFormFormularzDanych::PokazPrzodkow(bool przegladarka)
{
    for (int i = 0; i < 6; ++i) {
        const ParaRodzicow& p = m_form.pary[i];
        // The tag carries the person's id for SelectElement(), which ignores a box whose tag is
        // -1.
        PolaPar[i * 2]->tag = p.idMeza;
        PolaPar[i * 2 + 1]->tag = p.idZony;
        PolaPar[i * 2]->UstawKolory(KoloryPola(p.wlaczone, p.plecMeza));
        PolaPar[i * 2 + 1]->UstawKolory(KoloryPola(p.wlaczone, p.plecZony));
        PolaPar[i * 2]->setEnabled(p.wlaczone);
        PolaPar[i * 2 + 1]->setEnabled(p.wlaczone);
        EtykietyPar[i * 2]->setText(p.etykietaMeza);
        EtykietyPar[i * 2 + 1]->setText(p.etykietaZony);
        EtykietyPar[i * 2]->setStyleSheet(KolorCss(p.kolorMeza));
        EtykietyPar[i * 2 + 1]->setStyleSheet(KolorCss(p.kolorZony));
        QLabel* zw = EtykietyZwiazkowPar[i];
        zw->setVisible(p.zwiazek != nullptr);
        zw->setText(p.etykietaZwiazku);
        zw->setStyleSheet(KolorCss(p.kolorZwiazku));
        // A text too wide for the label is left-aligned with the whole text as hint.
        const bool zaSzeroki = zw->fontMetrics().horizontalAdvance(p.etykietaZwiazku + QLatin1Char(' ')) > zw->width();
        zw->setAlignment(zaSzeroki ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        zw->setToolTip(zaSzeroki ? p.etykietaZwiazku : tr("Dane związku"));
        PrzyciskiWstaw[i]->setVisible(p.przyciskWstaw && !przegladarka);
        PrzyciskiOsob[i * 2]->setEnabled(p.przyciskOsobyMeza);
        PrzyciskiOsob[i * 2 + 1]->setEnabled(p.przyciskOsobyZony);
    }
    for (int i = 0; i < 8; ++i) {
        // The arrow's visibility and its colour come from separate flags, so a white arrow is
        // still visible and can be clicked.
        Strzalki[i]->setVisible(m_form.strzalkaWidoczna[i]);
        Strzalki[i]->setStyleSheet(m_form.strzalkaZielona[i] ? QStringLiteral("color: green;")
                                                             : QStringLiteral("color: white;"));
    }
}

// The couple, the union and the commands the family shown allows.
void TFormFormularzDanych::PokazPare(bool przegladarka)
{
    // An empty place in the couple gets the tag -1 and the disabled colours. The sex passed to
    // KoloryPola() then falls back to 1 for the husband's side and 0 for the wife's.
    PoleMeza->tag = m_form.MazPary ? m_form.MazPary->Id : -1;
    PoleZony->tag = m_form.ZonaPary ? m_form.ZonaPary->Id : -1;
    PoleMeza->UstawKolory(KoloryPola(m_form.MazPary != nullptr, m_form.MazPary ? m_form.MazPary->Plec : 1));
    PoleZony->UstawKolory(KoloryPola(m_form.ZonaPary != nullptr, m_form.ZonaPary ? m_form.ZonaPary->Plec : 0));
    HTMLabelMaz->setText(m_form.nazwaMeza);
    HTMLabelZona->setText(m_form.nazwaZony);
    HTMLabelMaz->setStyleSheet(KolorCss(m_form.kolorMeza));
    HTMLabelZona->setStyleSheet(KolorCss(m_form.kolorZony));
    SzczegolyMeza->setText(m_form.szczegolyMeza);
    SzczegolyZony->setText(m_form.szczegolyZony);
    HTMLabelOpisZwiazku->setText(m_form.opisZwiazku);
    HTMLabelOpisZwiazku->setStyleSheet(KolorCss(m_form.kolorZwiazku));
    LabelIdZwiazku->setText(m_form.idZwiazku);
    const auto& p = m_form.przyciski;
    // Adding a new spouse and choosing one from the list share one permission, as both need the
    // same free place.
    DodajZone->setEnabled(p.dodajZone);
    WybierzZone->setEnabled(p.dodajZone);
    UsunZone->setEnabled(p.usunZone);
    DodajMeza->setEnabled(p.dodajMeza);
    WybierzMeza->setEnabled(p.dodajMeza);
    UsunMeza->setEnabled(p.usunMeza);
    for (QPushButton* b : {DodajZone, WybierzZone, UsunZone, DodajMeza, WybierzMeza, UsunMeza})
        b->setVisible(!przegladarka);
    // Unlike the spouses' buttons, this one is not hidden in the viewer edition; it only gets
    // another caption there, so the union's data can still be opened.
    ButtonEdytujZwiazek->setVisible(p.edytujZwiazek);
    ButtonEdytujZwiazek->setText(przegladarka ? GetTekst(146) : tr("&Edytuj ..."));
    ButtonUsunZwiazek->setVisible(p.usunZwiazek);
    DodajSyna->setVisible(p.dzieci);
    DodajCorke->setVisible(p.dzieci);
    WybierzDzieci->setVisible(p.dzieci);
    Sortuj->setVisible(p.sortuj);
    ZwiazkiMeza->setText(m_form.zwiazkiMeza);
    ZwiazkiZony->setText(m_form.zwiazkiZony);
    ZwiazkiMeza->setEnabled(p.zwiazkiMeza);
    ZwiazkiZony->setEnabled(p.zwiazkiZony);
    // One font object serves both buttons: only its weight is changed between the two setFont()
    // calls, so both keep the face and size of the husband's button.
    QFont f = ZwiazkiMeza->font();
    f.setBold(m_form.zwiazkiMezaPogrubione);
    ZwiazkiMeza->setFont(f);
    f.setBold(m_form.zwiazkiZonyPogrubione);
    ZwiazkiZony->setFont(f);
    RodzenstwoMeza->setText(m_form.rodzenstwoMeza);
    RodzenstwoZony->setText(m_form.rodzenstwoZony);
    RodzenstwoMeza->setEnabled(!m_form.menuRodzenstwaMeza.isEmpty());
    RodzenstwoZony->setEnabled(!m_form.menuRodzenstwaZony.isEmpty());
    SpeedButtonWstecz->setEnabled(p.wstecz);
    SpeedButtonDalej->setEnabled(p.dalej);
    ButtonHistoria->setEnabled(p.historia);
    NaglowekDzieci->setText(m_form.naglowekDzieci);
}

// One child's panel in the strip: its box, picture and commands.
void TFormFormularzDanych::DodajPanelDziecka(const PanelDziecka& d, bool przegladarka)
{
    auto* panel = new QWidget(PasekDzieci);
    auto* pole = new FamilyGradientBox(panel);
    pole->tag = d.id;
    pole->UstawKolory(KoloryPola(true, d.plec));
    connect(pole, &FamilyGradientBox::klikniety, this, [this](FamilyGradientBox* b) { SelectElement(b); });
    auto* w = new QVBoxLayout(pole);
    w->setContentsMargins(2, 2, 2, 2);
    QLabel* etykieta = Etykieta(pole, this);
    etykieta->setText(d.etykieta);
    // The marked child gets its background from the settings and black text in place of its own
    // colour, so the text does not depend on how d.kolor goes with that background.
    if (d.zaznaczony) {
        etykieta->setAutoFillBackground(true);
        etykieta->setStyleSheet(QStringLiteral("background: %1; color: black;")
                                    .arg(KolorHtml(G::FormularzRodzinnyShowSingleAsChildColor3)));
    } else {
        etykieta->setStyleSheet(KolorCss(d.kolor));
    }
    w->addWidget(etykieta);
    if (d.zdjecieWidoczne) {
        const int zdjecie = d.zdjecie;
        const int awatar = d.awatar;
        auto* obraz = new EditorPictureBox([zdjecie] { return PlikZdjecia(zdjecie); }, [awatar] { return awatar; },
                                           [this, zdjecie] { PaintBoxZwDblClick(zdjecie); }, pole);
        // Without a picture a double click has nothing to open, so the cursor is the plain arrow.
        if (zdjecie == -1)
            obraz->setCursor(Qt::ArrowCursor);
        w->addWidget(obraz, 1);
    } else {
        w->addStretch(1);
    }
    auto* dol = new QHBoxLayout;
    auto* formularz = new QToolButton(pole);
    formularz->setText(QStringLiteral("»"));
    formularz->setToolTip(tr("Pokaż formularz rodzinny dla tej osoby "));
    const int id = d.id;
    connect(formularz, &QToolButton::clicked, this, [this, pole] {
        // Asks for no particular union, so an earlier choice from a ∞ menu cannot steer this move.
        m_form.WymuszonyZwiazek = -1;
        SelectElement(pole);
    });
    dol->addWidget(formularz);
    if (d.maZwiazki) {
        auto* zwiazki = new QToolButton(pole);
        zwiazki->setText(QStringLiteral("∞"));
        zwiazki->setToolTip(tr("Pokaż związki tej osoby"));
        connect(zwiazki, &QToolButton::clicked, this, [this, zwiazki, pole, id] {
            QMenu menu(this);
            for (const PozycjaMenu& p : m_form.MenuZwiazkowDziecka(id)) {
                const int zw = p.id;
                menu.addAction(p.tekst, this, [this, pole, zw] {
                    // The chosen union is handed over through m_form.WymuszonyZwiazek.
                    // SelectElement() reads it and passes it to RozpocznijRuch() before returning,
                    // so it can be reset at once and does not leak into the next move.
                    m_form.WymuszonyZwiazek = zw;
                    SelectElement(pole);
                    m_form.WymuszonyZwiazek = -1;
                });
            }
            menu.exec(zwiazki->mapToGlobal(zwiazki->rect().bottomLeft()));
        });
        dol->addWidget(zwiazki);
    }
    dol->addStretch();
    if (!przegladarka) {
        auto* usun = new QToolButton(pole);
        usun->setText(QStringLiteral("×"));
        usun->setToolTip(tr("Usuń dziecko z listy dzieci"));
        connect(usun, &QToolButton::clicked, this, [this, id] {
            m_form.UsunDziecko(id);
            Pokaz();
        });
        dol->addWidget(usun);
    }
    w->addLayout(dol);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(pole);
    // The list keeps the order in which the panels were made, and UlozDzieci() places them from
    // left to right in that order.
    DzieciPola.append(pole);
    // A widget added to a parent that is already visible stays hidden until it is shown
    // explicitly.
    panel->show();
}

// Places the panels side by side without gaps. RozlozDzieci() works out the starting point and the
// common width from the strip's width and the number of children; with a start of 10 and a width
// of 100 the panels stand at 10, 110 and 210.
void TFormFormularzDanych::UlozDzieci()
{
    const int szer = PasekDzieci->width();
    const UkladDzieci u = RozlozDzieci(szer, DzieciPola.size(), m_szerokoscDziecka);
    // The width is kept and given back to RozlozDzieci() at the next call, so one layout can
    // depend on the one before it.
    m_szerokoscDziecka = u.szerokosc;
    int x = u.poczatek;
    for (FamilyGradientBox* pole : DzieciPola) {
        QWidget* panel = pole->parentWidget();
        // One pixel stays free above and below. The lower limit of 0 keeps the height from going
        // negative while the strip is still less than two pixels high.
        panel->setGeometry(x, 1, u.szerokosc, std::max(0, PasekDzieci->height() - 2));
        x += u.szerokosc;
    }
}

bool TFormFormularzDanych::eventFilter(QObject* obiekt, QEvent* event)
{
    // The strip follows the window; its panels are laid out again only with
    // two children or more (a single child's panel stays where it was put).
    if (obiekt == PasekDzieci && event->type() == QEvent::Resize && m_form.dzieci.size() >= 2)
        UlozDzieci();
    // A click on a union label of the parents' or grandparents' bands opens that union.
    if (event->type() == QEvent::MouseButtonRelease && obiekt->property("para").isValid()) {
        // The index is checked against the six pairs before it is used, and a pair without a union
        // has the id -1. In either case the event goes on to the base class; only a click that
        // opened a union is consumed.
        const int i = obiekt->property("para").toInt();
        if (i >= 0 && i < 6 && m_form.pary[i].idZwiazku != -1) {
            m_form.EdycjaZwiazku(m_form.pary[i].idZwiazku);
            Pokaz();
            return true;
        }
    }
    return ProgramDialog::eventFilter(obiekt, event);
}

void TFormFormularzDanych::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so the new size has been handled before the panels are placed.
    ProgramDialog::resizeEvent(event);
    if (m_form.dzieci.size() >= 2)
        UlozDzieci();
}

// Rectangle of a widget as x, y, width and height in the form's coordinates. The boxes sit at
// different depths of nested containers, so their own pos() values could not be compared with each
// other or used for Shader21, a direct child of the form. `w` has to be a descendant of the form,
// as mapTo() requires; the cast only satisfies its signature and changes nothing.
std::array<double, 4> TFormFormularzDanych::Prostokat(QWidget* w) const
{
    const QPoint p = w->mapTo(const_cast<TFormFormularzDanych*>(this), QPoint(0, 0));
    return {double(p.x()), double(p.y()), double(w->width()), double(w->height())};
}

// Starts the move to the person of a clicked box. `box` may be any widget inside it, since the
// search climbs the parents until it meets a coloured box. The couple's own boxes and empty ones
// are ignored. The family itself changes only when the animation ends.
void TFormFormularzDanych::SelectElement(QWidget* box)
{
    auto* pole = qobject_cast<FamilyGradientBox*>(box);
    while (!pole && box) {
        box = box->parentWidget();
        pole = qobject_cast<FamilyGradientBox*>(box);
    }
    if (!pole || pole == PoleMeza || pole == PoleZony || pole->tag == -1)
        return;
    int zwiazek = -1;
    const int k = PolaPar.size();
    // Boxes 2i and 2i + 1 belong to pair i, so box 5 asks for the union of pair 2. A child's box
    // is not in this array and keeps -1, meaning no particular union.
    for (int i = 0; i < k; ++i)
        if (PolaPar[i] == pole)
            zwiazek = m_form.ZwiazekDlaPary(i / 2);
    // A union chosen by hand takes precedence over the pair's own.
    if (m_form.WymuszonyZwiazek != -1)
        zwiazek = m_form.WymuszonyZwiazek;
    // The target side is read from the box's colour: a box whose top colour is that of sex 1 flies
    // to the husband's place, any other to the wife's. If KoloryPola() gave both sexes the same
    // first colour, every move would end on the husband's side.
    const bool doMeza = pole->Kolory().first == KoloryPola(true, 1).first;
    const auto cel = Prostokat(doMeza ? PoleMeza : PoleZony);
    const auto rozmiar = Prostokat(PoleMeza);
    Shader21->UstawKolory(pole->Kolory());
    // The target takes its position from the side chosen and its size from the husband's box;
    // BudujMalzonka() gives both spouses' boxes the same fixed size.
    m_form.RozpocznijRuch(pole->tag, zwiazek, Prostokat(pole), {cel[0], cel[1], rozmiar[2], rozmiar[3]});
    Shader21->raise();
    Shader21->show();
    Timer1->start(10);
}

// Moves the view one generation up from a grandparent's arrow, with codes from 1 to 8.
// CelStrzalki() names the person and the union to open, and -1 for the person means there is
// nowhere to go.
void TFormFormularzDanych::PokazPrzodka(int kod)
{
    const auto [osoba, zwiazek] = m_form.CelStrzalki(kod);
    if (osoba == -1)
        return;
    // From the grandparent's box to the box that person gets after the move.
    FamilyGradientBox* z = PolaPar[4 + (kod - 1)];
    // Codes 1 to 4 are the husband's grandparents and move to the first pair of parents' boxes; 5
    // to 8 are the wife's and move to the second. The remainder keeps the side within the pair:
    // code 4 starts at box 7 and ends at box 1, code 5 starts at box 8 and ends at box 2.
    const bool mazR = kod <= 4;
    const int para = mazR ? 0 : 1;
    FamilyGradientBox* do_ = PolaPar[para * 2 + ((kod - 1) % 2)];
    Shader21->UstawKolory(z->Kolory());
    m_form.RozpocznijRuch(osoba, zwiazek, Prostokat(z), Prostokat(do_));
    Shader21->raise();
    Shader21->show();
    Timer1->start(10);
}

// One step of the move. Krok() returns true when the move is over; the timer is stopped first so
// that no further step follows, and the refresh then shows the new family.
void TFormFormularzDanych::Timer1Timer()
{
    if (m_form.Krok()) {
        Timer1->stop();
        Shader21->hide();
        Pokaz();
        return;
    }
    const auto r = m_form.animacja.pozycja;
    Shader21->setGeometry(r[0], r[1], r[2], r[3]);
    // The first tick comes after 10 ms, the later ones as fast as the event loop allows at an
    // interval of 1 ms.
    Timer1->setInterval(1);
}

// Receives the links of all labels made by Etykieta(). Any answer from Link() other than 1 means
// the form stays open, and it is refreshed because the link may have led to an edit.
void TFormFormularzDanych::HTMLabelAnchorClick(const QString& cel)
{
    if (m_form.Link(cel) == 1) {
        // The person editor asked for a tree: the caller shows it.
        reject();
        return;
    }
    Pokaz();
}

// Backspace and Page Up go back, Page Down goes forward. The result is true only if m_form took
// the key; otherwise keyPressEvent() passes it to the base class, so keys such as Escape keep
// their usual effect in a dialog.
bool TFormFormularzDanych::FormShortCut(int klawisz)
{
    bool zuzyty = false;
    if (klawisz == Qt::Key_Backspace || klawisz == Qt::Key_PageUp)
        zuzyty = m_form.KlawiszWstecz();
    else if (klawisz == Qt::Key_PageDown)
        zuzyty = m_form.KlawiszDalej();
    if (zuzyty)
        Pokaz();
    return zuzyty;
}

void TFormFormularzDanych::keyPressEvent(QKeyEvent* event)
{
    if (FormShortCut(event->key())) {
        event->accept();
        return;
    }
    ProgramDialog::keyPressEvent(event);
}

// Refills the main menu just before it opens. In the viewer edition the entries for an empty form,
// for choosing a person and for cutting the link to the parents are left out.
void TFormFormularzDanych::ZbudujMenuGlowne()
{
    const bool przegladarka = WersjaPrzegladarki();
    MenuGlowne->clear();
    if (!przegladarka) {
        MenuGlowne->addAction(tr("Pusty formularz"), this, [this] { FillFormularz(false, -1, -1, false); });
        MenuGlowne->addAction(tr("Wybierz osobę z listy ..."), this, [this] {
            // The chooser is a replaceable function and may be unset; then nothing happens. An
            // empty list means no choice, and from a longer one only the first person is used.
            if (!m_form.okna.wybierzOsobe)
                return;
            const QList<int> ids = m_form.okna.wybierzOsobe();
            if (!ids.isEmpty())
                FillFormularz(false, ids.first(), -1, true);
        });
    }
    MenuGlowne->addAction(tr("Drukuj (PDF)"), this, &TFormFormularzDanych::DrukujPDF1Click);
    if (!przegladarka) {
        QMenu* rodzice = MenuGlowne->addMenu(tr("Usuń powiązanie z rodzicami"));
        // Adds the entry for one spouse. Without a parents' union or a valid person it stays in
        // the menu as a disabled "(-)", so the submenu keeps its two places; tag 1 is the husband,
        // 2 the wife.
        const auto pozycja = [this, rodzice](TRodzina* z, TDaneOsoby* o, int tag) {
            QAction* a = rodzice->addAction(QStringLiteral("(-)"));
            const bool wlaczona = z && o && o->Id != -1;
            a->setEnabled(wlaczona);
            if (wlaczona)
                a->setText(tr("dla: ") + o->GetFormattedText(200, true));
            connect(a, &QAction::triggered, this, [this, tag] {
                m_form.UsunPowiazanieZRodzicami(tag);
                Pokaz();
            });
        };
        pozycja(m_form.ZwiazekR, m_form.MazPary, 1);
        pozycja(m_form.ZwiazekT, m_form.ZonaPary, 2);
    }
    MenuGlowne->addAction(tr("Czyść historię"), this, [this] {
        m_form.CzyscHistorie();
        // Only the navigation depends on the history, so these three buttons are set directly and
        // the children's panels need not be rebuilt.
        SpeedButtonWstecz->setEnabled(false);
        SpeedButtonDalej->setEnabled(false);
        ButtonHistoria->setEnabled(m_form.przyciski.historia);
    });
    QMenu* rodzina = MenuGlowne->addMenu(tr("Rodzina"));
    rodzina->addAction(tr("Dodaj wszystkie osoby i związki z formularza do rodziny"), this, [this] {
        m_form.DodajRodzine();
        Pokaz();
    });
    rodzina->addAction(tr("Usuń zawartość pola Rodzina dla wszystkich osób i związków z formularza"), this, [this] {
        m_form.UsunRodzine();
        Pokaz();
    });
    MenuGlowne->addAction(tr("Zamknij"), this, &QDialog::reject);
}

// The first activation loads the family before the options are shown; later ones only bring the
// check boxes into line with the settings, which may have been changed elsewhere meanwhile.
void TFormFormularzDanych::FormActivate()
{
    if (m_form.PierwszaAktywacja) {
        Odswiez(false);
        m_form.PierwszaAktywacja = false;
    }
    // setChecked() emits toggled when the state changes, and the handlers store several boxes at
    // once. Without this flag, setting the first box would write the not yet loaded states of the
    // others over the settings, so it must stay up until the last box is set.
    m_ustawianieOpcji = true;
    CheckBoxAnimacja->setChecked(G::Animacja == 0);
    CheckBoxPokazID->setChecked(G::FormularzPokazID);
    CheckBoxAwatary->setChecked(G::FormularzPokazAvatary);
    CheckBoxStart->setChecked(G::Autostart == 1);
    CheckBoxPokazRodowe->setChecked(G::FormularzPokazRodowe == 1);
    m_ustawianieOpcji = false;
}

void TFormFormularzDanych::CheckBoxAnimacjaClick()
{
    if (m_ustawianieOpcji)
        return;
    // The setting is inverted: 0 means that the animation is on. FormActivate() reads it the same
    // way, so the two places must change together.
    G::Animacja = CheckBoxAnimacja->isChecked() ? 0 : 1;
    G::FormularzPokazID = CheckBoxPokazID->isChecked();
    G::FormularzPokazAvatary = CheckBoxAwatary->isChecked();
    G::Autostart = CheckBoxStart->isChecked() ? 1 : 0;
}

void TFormFormularzDanych::CheckBoxPokazRodoweClick()
{
    if (m_ustawianieOpcji)
        return;
    G::FormularzPokazID = CheckBoxPokazID->isChecked();
    G::FormularzPokazAvatary = CheckBoxAwatary->isChecked();
    G::FormularzPokazRodowe = CheckBoxPokazRodowe->isChecked() ? 1 : 0;
    // The settings are stored first because the refresh builds the labels from them.
    Odswiez(false);
}

void TFormFormularzDanych::PaintBoxZwDblClick(int idZdjecia)
{
    const TZdjecie* z = ProgramDatabase().FindZdjecie(idZdjecia);
    if (!z)
        return;
    // The viewer service returns true when it has shown the picture. If it is unset or returns
    // false, the system's program is tried instead.
    if (m_uslugi.przegladarkaZdjec && m_uslugi.przegladarkaZdjec(*z))
        return;
    // The system opens only kinds of file it may open without asking.
    OtworzZdjecieWSystemie(*z, [](const QString& plik) { QDesktopServices::openUrl(QUrl::fromLocalFile(plik)); });
}

// Prepares the printout menu for the couple shown and opens it under its button. With no main
// person there is nothing to print.
void TFormFormularzDanych::DrukujPDF1Click()
{
    if (m_form.OsobaGlownaId == -1)
        return;
    KVBaza& b = ProgramDatabase();
    TDaneOsoby* maz = m_form.MazPary;
    TDaneOsoby* zona = m_form.ZonaPary;
    // The child's layout draws a person within the parents' family, so it is enabled only if the
    // database has a family in which this person is a child.
    UkladMaz->setEnabled(maz && b.FindRodzinaByDziecko(maz->Id, true));
    UkladZona->setEnabled(zona && b.FindRodzinaByDziecko(zona->Id, true));
    UkladZwiazek->setEnabled(m_form.ZwiazekPary != nullptr);
    // The text doubles as the caption of the printout, which WydrukPDF() takes from the action. An
    // absent spouse's entry is emptied here and hidden below.
    UkladMaz->setText(maz ? tr("Widok dziecka dla: ") + FamilyForm::Opis(*maz) : QString());
    UkladZona->setText(zona ? tr("Widok dziecka dla: ") + FamilyForm::Opis(*zona) : QString());
    UkladMaz->setVisible(maz != nullptr);
    UkladZona->setVisible(zona != nullptr);
    // On a form that is not visible the entries are still brought up to date, but no popup opens.
    if (isVisible())
        MenuWydruk->popup(ButtonWydruk->mapToGlobal(ButtonWydruk->rect().bottomLeft()));
}

// Hands the chosen layout to the printing service. Tags 1 and 2 send true with the spouse's id and
// -1 for the union; tag 3 sends false with -1 for the person and the union's id. The spouse or
// union is tested again here, so a tag whose subject is missing prints nothing.
void TFormFormularzDanych::WydrukPDF(int tag)
{
    if (!m_uslugi.drukujFormularz)
        return;
    const bool rodowe = G::FormularzPokazRodowe == 1;
    const QString podpis = tag == 1 ? UkladMaz->text() : tag == 2 ? UkladZona->text() : UkladZwiazek->text();
    if (tag == 1 && m_form.MazPary)
        m_uslugi.drukujFormularz(true, m_form.MazPary->Id, -1, G::FormularzPokazID, rodowe, podpis);
    else if (tag == 2 && m_form.ZonaPary)
        m_uslugi.drukujFormularz(true, m_form.ZonaPary->Id, -1, G::FormularzPokazID, rodowe, podpis);
    else if (tag == 3 && m_form.ZwiazekPary)
        m_uslugi.drukujFormularz(false, -1, m_form.ZwiazekPary->ID, G::FormularzPokazID, rodowe, podpis);
}
