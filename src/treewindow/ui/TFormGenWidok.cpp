#include "treewindow/ui/TFormGenWidok.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTextCursor>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ui/FormSelectFamily.h"
#include "foundation/ui/FormSelectFont.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TWidok.h"
#include "model/ZestawParametrow.h"
#include "shell/ProgramFolders.h"

TFormGenWidok* FormGenWidok = nullptr;

TWaitCursor::TWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

namespace {

QColor kolorQt(int c)
{
    if (c < 0)
        return QColor(Qt::white);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int kolorT(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

std::function<bool(QWidget*, QString&, int&)> TFormGenWidok::wybierzCzcionkeDialog =
    [](QWidget* parent, QString& czcionka, int& kolor) {
        // The program's font chooser; a window of its own when the program
        // made none.
        std::unique_ptr<TFormSelectFont> wlasny;
        TFormSelectFont* okno = FormSelectFont;
        if (!okno) {
            wlasny = std::make_unique<TFormSelectFont>(parent);
            okno = wlasny.get();
        }
        okno->LoadFont(czcionka, kolor, true, QStringLiteral("Tahoma"), 12);
        if (okno->exec() != QDialog::Accepted)
            return false;
        czcionka = okno->GetFontText();
        kolor = okno->GetColor();
        return true;
    };

std::function<bool(QWidget*, int&)> TFormGenWidok::wybierzKolorDialog = [](QWidget* parent, int& kolor) {
    const QColor c = QColorDialog::getColor(kolorQt(kolor), parent);
    if (!c.isValid())
        return false;
    kolor = kolorT(c);
    return true;
};

std::function<QString(QWidget*, const QString&)> TFormGenWidok::wybierzZdjecieDialog =
    [](QWidget* parent, const QString& obecny) {
        const QString folder = obecny.isEmpty() ? QString() : QFileInfo(obecny).absolutePath();
        return QFileDialog::getOpenFileName(parent, QString(), folder,
                                            TFormGenWidok::tr("Zdjęcia (*.jpg *.jpeg *.png *.bmp)"));
    };

TFormGenWidok::TFormGenWidok(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormGenWidok"));
    setWindowTitle(tr("Ustawienia drzewa"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* glowny = new QVBoxLayout(this);
    m_strony = new QTabWidget(this);
    m_strony->setObjectName(QStringLiteral("PageControl1"));
    glowny->addWidget(m_strony, 1);
    m_strony->addTab(budujOgolne(), tr("Ogólne"));
    m_strony->addTab(budujUklad(), tr("Układ danych"));
    m_strony->addTab(budujNaglowek(false), tr("Nagłówek"));
    m_strony->addTab(budujNaglowek(true), tr("Stopka"));
    m_strony->addTab(budujMetryke(), tr("Strona tytułowa"));
    m_strony->addTab(budujParametry(), tr("Strona tytułowa - parametry"));

    auto* dol = new QHBoxLayout;
    auto* menuPrzycisk = new QToolButton(this);
    menuPrzycisk->setObjectName(QStringLiteral("SpeedButtonMenu"));
    menuPrzycisk->setText(QStringLiteral("☰"));
    menuPrzycisk->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menuPrzycisk);
    menu->addAction(tr("Przywróć domyślne ustawienia"), this, [this] { PrzywrocDomyslne(); });
    menu->addAction(tr("Zapisz ustawienia dla wszystkich widoków"), this, [this] { ZapiszDlaWszystkich(); });
    menuPrzycisk->setMenu(menu);
    m_kontrolki.insert(menuPrzycisk->objectName(), menuPrzycisk);
    dol->addWidget(menuPrzycisk);
    auto* data = new QLabel(this);
    data->setObjectName(QStringLiteral("LabelDataAktualizacji"));
    m_kontrolki.insert(data->objectName(), data);
    dol->addWidget(data, 1);
    const auto przycisk = [&](const QString& nazwa, const QString& tekst) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(nazwa);
        b->setAutoDefault(false);
        m_kontrolki.insert(nazwa, b);
        dol->addWidget(b);
        return b;
    };
    connect(przycisk(QStringLiteral("BitBtnZastosuj"), tr("Zastosuj")), &QPushButton::clicked, this,
            [this] { ZastosujUstawienia(true); });
    connect(przycisk(QStringLiteral("BitBtnZamknij"), tr("Zamknij")), &QPushButton::clicked, this, [this] {
        m_widok = nullptr;
        reject();
    });
    // Kept hidden and without an action, as the dialog has always had it.
    przycisk(QStringLiteral("BitBtnResetuj"), tr("Resetuj"))->hide();
    auto* zapisz = przycisk(QStringLiteral("BitBtnZapisz"), tr("Zapisz"));
    zapisz->setDefault(true);
    connect(zapisz, &QPushButton::clicked, this, [this] { ZastosujUstawienia(false); });
    glowny->addLayout(dol);

    connect(m_strony, &QTabWidget::currentChanged, this,
            [this, menuPrzycisk](int i) { menuPrzycisk->setEnabled(i == 4 || i == 5); });
    menuPrzycisk->setEnabled(false);
    FormGenWidok = this;
}

TFormGenWidok::~TFormGenWidok()
{
    if (FormGenWidok == this)
        FormGenWidok = nullptr;
}

QLineEdit* TFormGenWidok::edit(const QString& nazwa)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(nazwa);
    m_kontrolki.insert(nazwa, e);
    return e;
}

QCheckBox* TFormGenWidok::check(const QString& nazwa, const QString& tekst)
{
    auto* c = new QCheckBox(tekst, this);
    c->setObjectName(nazwa);
    m_kontrolki.insert(nazwa, c);
    return c;
}

QComboBox* TFormGenWidok::combo(const QString& nazwa, const QStringList& pozycje)
{
    auto* c = new QComboBox(this);
    c->setObjectName(nazwa);
    c->addItems(pozycje);
    m_kontrolki.insert(nazwa, c);
    return c;
}

QToolButton* TFormGenWidok::kolor(const QString& nazwa)
{
    auto* b = new QToolButton(this);
    b->setObjectName(nazwa);
    b->setFixedSize(40, 20);
    m_kontrolki.insert(nazwa, b);
    connect(b, &QToolButton::clicked, this, [this, nazwa] {
        int k = kolorPanelu(nazwa);
        if (wybierzKolorDialog && wybierzKolorDialog(this, k))
            ustawKolor(nazwa, k);
    });
    ustawKolor(nazwa, 0);
    return b;
}

void TFormGenWidok::ustawKolor(const QString& nazwa, int k)
{
    m_kolory.insert(nazwa, k);
    if (QWidget* w = m_kontrolki.value(nazwa))
        w->setStyleSheet(QStringLiteral("background: %1;").arg(kolorQt(k).name()));
}

int TFormGenWidok::kolorPanelu(const QString& nazwa) const
{
    return m_kolory.value(nazwa, 0);
}

QLayout* TFormGenWidok::liczba(const QString& nazwa)
{
    // A title-page number in centimetres with its up and down arrows.
    auto* w = new QHBoxLayout;
    w->setSpacing(0);
    w->addWidget(edit(nazwa));
    auto* strzalki = new QVBoxLayout;
    strzalki->setSpacing(0);
    for (const bool wGore : {true, false}) {
        auto* b = new QToolButton(this);
        b->setObjectName(nazwa + (wGore ? QStringLiteral("Gora") : QStringLiteral("Dol")));
        b->setArrowType(wGore ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        // The edit keeps the focus: its caret tells the step.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        m_kontrolki.insert(b->objectName(), b);
        connect(b, &QToolButton::clicked, this, [this, nazwa, wGore] { KrokLiczby(nazwa, wGore); });
        strzalki->addWidget(b);
    }
    w->addLayout(strzalki);
    w->addWidget(new QLabel(QStringLiteral(" cm"), this));
    return w;
}

QToolButton* TFormGenWidok::przyciskTrzyKropki(const QString& nazwa)
{
    auto* b = new QToolButton(this);
    b->setObjectName(nazwa);
    b->setText(QStringLiteral("..."));
    m_kontrolki.insert(nazwa, b);
    return b;
}

QWidget* TFormGenWidok::budujOgolne()
{
    auto* strona = new QWidget(this);
    auto* u = new QHBoxLayout(strona);
    auto* lewa = new QFormLayout;
    u->addLayout(lewa, 1);
    lewa->addRow(tr("Nazwa"), edit(QStringLiteral("Nazwa")));
    auto* osoba = new QHBoxLayout;
    QLineEdit* eo = edit(QStringLiteral("Osoba"));
    eo->setReadOnly(true);
    osoba->addWidget(eo, 1);
    auto* wo = new QPushButton(tr("Wybierz z listy"), strona);
    wo->setObjectName(QStringLiteral("ButtonWybierzOsobe"));
    m_kontrolki.insert(wo->objectName(), wo);
    osoba->addWidget(wo);
    lewa->addRow(tr("Osoba"), osoba);
    connect(wo, &QPushButton::clicked, this, [this] {
        if (!wybierzOsobe)
            return;
        const QList<int> ids = wybierzOsobe(this);
        if (ids.isEmpty())
            return;
        m_idOsoby = ids.first();
        pokazOsobe();
        ZaproponujNazwe();
    });
    auto* rodzina = new QHBoxLayout;
    rodzina->addWidget(edit(QStringLiteral("Rodzina")), 1);
    auto* wr = new QPushButton(tr("Wybierz z listy"), strona);
    wr->setObjectName(QStringLiteral("BitBtnWybierz"));
    m_kontrolki.insert(wr->objectName(), wr);
    rodzina->addWidget(wr);
    lewa->addRow(tr("Rodzina"), rodzina);
    connect(wr, &QPushButton::clicked, this, [this] {
        if (!FormSelectFamily || !gBaza)
            return;
        static QStringList lista;
        lista = gBaza->Rodziny.Items();
        auto* r = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("Rodzina")));
        FormSelectFamily->WybierzZListy(&lista, r->text());
        if (FormSelectFamily->exec() == QDialog::Accepted)
            r->setText(FormSelectFamily->Wynik);
    });
    lewa->addRow(tr("Oznaczenie"), edit(QStringLiteral("Oznaczenie")));
    QComboBox* typ = combo(QStringLiteral("Typ"), {tr("- Wybierz -"), tr("Potomków"), tr("Przodków"),
                                                   tr("Przodków i Potomków"), tr("Przodków - układ wachlarza"),
                                                   tr("Potomków - struktura liniowa "),
                                                   tr("Przodków - struktura liniowa")});
    lewa->addRow(tr("Typ"), typ);
    connect(typ, &QComboBox::activated, this, [this] { ZmianaTypu(true); });
    lewa->addRow(tr("Zestaw parametrów"), combo(QStringLiteral("Zestaw"), {}));
    auto* odstepy = new QGroupBox(tr(" Odstępy pomiędzy"), strona);
    auto* fo = new QFormLayout(odstepy);
    fo->addRow(tr("pokoleniami"), edit(QStringLiteral("OdstepPokolenia")));
    fo->addRow(tr("osobami"), edit(QStringLiteral("OdstepOsoby")));
    lewa->addRow(odstepy);
    auto* marginesy = new QGroupBox(tr(" Marginesy "), strona);
    auto* fm = new QFormLayout(marginesy);
    fm->addRow(tr("Lewy i prawy"), edit(QStringLiteral("MarginesX")));
    fm->addRow(tr("Górny"), edit(QStringLiteral("MarginesGora")));
    fm->addRow(tr("Dolny"), edit(QStringLiteral("MarginesDol")));
    lewa->addRow(marginesy);

    auto* prawa = new QFormLayout;
    u->addLayout(prawa, 1);
    auto* zdjecia = new QGroupBox(tr(" Zdjęcia "), strona);
    auto* fz = new QFormLayout(zdjecia);
    QComboBox* pz = combo(QStringLiteral("ZdjeciaType"), {tr("zdjęcia domyślne"),
                                                           tr("zdjęcia domyślne i awatary, gdy brak zdjęć"),
                                                           tr("awatary"), tr("brak")});
    fz->addRow(tr("Pokaż"), pz);
    fz->addRow(check(QStringLiteral("WidokZdjec"), tr("Pokaż zdjęcie nad danymi osoby")));
    fz->addRow(check(QStringLiteral("CentrujOpisy"), tr("Centruj dane osoby pod zdjęciem")));
    fz->addRow(check(QStringLiteral("ZdjecieZwiazku"), tr("Pokaż zdjęcie związku, gdy brakuje zdjęcia domyślnego osoby")));
    prawa->addRow(zdjecia);
    connect(pz, &QComboBox::currentIndexChanged, this, [this] { regulyZdjec(); });
    connect(static_cast<QCheckBox*>(Kontrolka(QStringLiteral("WidokZdjec"))), &QCheckBox::toggled, this,
            [this] { regulyZdjec(); });
    auto* szer = new QHBoxLayout;
    QCheckBox* maks = check(QStringLiteral("MaksSzerokosc"), tr("Maksymalna szerokość ramki opisu osoby"));
    szer->addWidget(maks);
    szer->addWidget(edit(QStringLiteral("Szerokosc")));
    auto* domyslne = new QToolButton(strona);
    domyslne->setObjectName(QStringLiteral("SpeedButtonDomyslne"));
    domyslne->setText(QStringLiteral("✓"));
    domyslne->setToolTip(tr("Ustaw tę wartość jako domyślną dla nowych widoków"));
    m_kontrolki.insert(domyslne->objectName(), domyslne);
    connect(domyslne, &QToolButton::clicked, this, [this] { UstawJakoDomyslne(); });
    szer->addWidget(domyslne);
    prawa->addRow(szer);
    connect(maks, &QCheckBox::toggled, this, [this] { ZmianaTypu(false); });
    prawa->addRow(tr("Szerokość/Wysokość ramki na zdjęcie"), edit(QStringLiteral("SzerokoscZdjecia")));
    prawa->addRow(tr("Wysokość linii z tytułem"), edit(QStringLiteral("WysNag")));
    prawa->addRow(tr("Wysokość linii z opisem"), edit(QStringLiteral("WysWiersz")));
    prawa->addRow(tr("Wysokość linii z opisem związku"), edit(QStringLiteral("WysWierszZw")));
    prawa->addRow(tr("Opis związku"), combo(QStringLiteral("OpisZwLiczbaLinii"),
                                           {tr("brak"), tr("w jednej linii (tylko daty)"),
                                            tr("w dwóch liniach (daty i miejsca)")}));
    const struct
    {
        const char* nazwa;
        const char* tekst;
    } pola[] = {
        {"RodzOsoby", QT_TR_NOOP("Pokaż rodzeństwo wybranej osoby [drzewo przodków i potomków]")},
        {"PokazPotomkow", QT_TR_NOOP("Pokaż potomków [drzewo przodków i potomków]")},
        {"PokazWsp", QT_TR_NOOP("Pokaż współmałżonków wybranej osoby [drzewo przodków i potomków]")},
        {"RodzWsp", QT_TR_NOOP("Pokaż rodzeństwo współmałżonków wybranej osoby [drzewo przodków i potomków]")},
        {"TrybDolaczWspl", QT_TR_NOOP("Pokaż przodków współmałżonków wybranej osoby [drzewo przodków i potomków]")},
        {"RozwijajAdopcje", QT_TR_NOOP("Pokaż dzieci i związki dzieci adopcyjnych")},
        {"UkryjNN", QT_TR_NOOP("Usuń z widoku nieokreślonych współmałżonków")},
        {"PowielajZw", QT_TR_NOOP("Pokaż przodków dwukrotnie, gdy małżonkowie (kuzyni) mają wspólnych przodków ")},
        {"LinieZycia", QT_TR_NOOP("Pokaż wykres linii życia")},
        {"PokazRodzenstwo",
         QT_TR_NOOP("Pokaż informację o rodzeństwie przodków oraz o rodzicach i rodzeństwie współmałżonków")},
    };
    for (const auto& p : pola)
        prawa->addRow(check(QString::fromLatin1(p.nazwa), tr(p.tekst)));
    Kontrolka(QStringLiteral("PokazRodzenstwo"))->hide();
    // Controls the dialog keeps hidden: what the chart offers instead lives
    // in the type list and the parameter sets.
    auto* ukryte = new QWidget(strona);
    ukryte->setObjectName(QStringLiteral("PanelUkryte"));
    auto* fu = new QFormLayout(ukryte);
    fu->addRow(check(QStringLiteral("DrzewoPrzodkow"), tr("Drzewo przodków")));
    fu->addRow(check(QStringLiteral("DrzewoPotomkow"), tr("Drzewo potomków")));
    auto* oblicz = new QPushButton(tr("Oblicz"), ukryte);
    oblicz->setObjectName(QStringLiteral("ButtonOblicz"));
    m_kontrolki.insert(oblicz->objectName(), oblicz);
    fu->addRow(oblicz);
    fu->addRow(tr("Szerokość etykiety [Struktura liniowa]"), edit(QStringLiteral("SzerokoscEtykiety")));
    fu->addRow(tr("Liczba wyświetlanych linii opisu"), combo(QStringLiteral("LiczbaLiniiOpisu"), {}));
    auto* wyswietlaj = new QGroupBox(tr(" Wyświetlaj zdjęcie"), ukryte);
    wyswietlaj->setObjectName(QStringLiteral("GroupBoxWyswietlajZdjecie"));
    m_kontrolki.insert(wyswietlaj->objectName(), wyswietlaj);
    fu->addRow(wyswietlaj);
    ukryte->hide();
    prawa->addRow(ukryte);
    connect(static_cast<QCheckBox*>(Kontrolka(QStringLiteral("PokazWsp"))), &QCheckBox::toggled, this,
            [this] { regulyRodzenstwa(); });
    for (const char* n : {"OdstepOsoby", "OdstepPokolenia", "MarginesX", "MarginesGora", "MarginesDol", "Szerokosc",
                          "SzerokoscZdjecia"})
        Kontrolka(QString::fromLatin1(n))->installEventFilter(this);
    return strona;
}

QWidget* TFormGenWidok::budujUklad()
{
    auto* strona = new QWidget(this);
    auto* u = new QVBoxLayout(strona);
    auto* g = new QGroupBox(tr(" Położenie przodka  / potomka "), strona);
    auto* gu = new QHBoxLayout(g);
    for (const auto& [nazwa, tekst] : {std::pair{"Gora", QT_TR_NOOP("góra")}, std::pair{"SrodekPion", QT_TR_NOOP("środek")},
                                       std::pair{"Dol", QT_TR_NOOP("dół")}, std::pair{"Lewo", QT_TR_NOOP("lewo")},
                                       std::pair{"SrodekPoz", QT_TR_NOOP("środek")},
                                       std::pair{"Prawo", QT_TR_NOOP("prawo")}}) {
        auto* r = new QRadioButton(tr(tekst), g);
        r->setObjectName(QString::fromLatin1(nazwa));
        m_kontrolki.insert(r->objectName(), r);
        gu->addWidget(r);
    }
    // Only the three positions the chart draws are offered.
    for (const char* n : {"Dol", "Lewo", "Prawo"})
        Kontrolka(QString::fromLatin1(n))->hide();
    Kontrolka(QStringLiteral("SrodekPion"))->setToolTip(tr("Układ drzewa pionowy"));
    Kontrolka(QStringLiteral("SrodekPoz"))->setToolTip(tr("Układ drzewa poziomy"));
    u->addWidget(g);
    u->addWidget(check(QStringLiteral("Lustro"), tr("Lustrzane odbicie")));
    // The vertical-horizontal layout stays off and hidden.
    u->addWidget(check(QStringLiteral("UkladPionowoPoziomy"), tr("Włącz układ pionowo poziomy")));
    u->addWidget(check(QStringLiteral("UkladPionowoPoziomySingle"),
                       tr("Układaj w wierszu lub kolumnie tylko dzieci bez współmałżonków")));
    auto* opis = new QLabel(tr("W układzie pionowo poziomym dzieci osoby stoją w jednym wierszu lub w jednej kolumnie."),
                            strona);
    opis->setObjectName(QStringLiteral("LabelUkladOpis"));
    opis->setWordWrap(true);
    m_kontrolki.insert(opis->objectName(), opis);
    u->addWidget(opis);
    for (const char* n : {"UkladPionowoPoziomy", "UkladPionowoPoziomySingle", "LabelUkladOpis"})
        Kontrolka(QString::fromLatin1(n))->hide();
    u->addStretch(1);
    return strona;
}

QWidget* TFormGenWidok::budujNaglowek(bool stopka)
{
    const QString p = stopka ? QStringLiteral("Stopka") : QStringLiteral("Naglowek");
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    QCheckBox* pokaz = check(p + QStringLiteral("R"), tr("Pokaż"));
    f->addRow(pokaz);
    f->addRow(tr("Treść"), edit(p + QStringLiteral("T")));
    if (stopka)
        f->addRow(check(QStringLiteral("StopkaDa"), tr("Dodaj datę i godzinę wydruku")));
    f->addRow(tr("Wyrównanie"), combo(p + QStringLiteral("WY"), {tr("Lewo"), tr("Środek"), tr("Prawo")}));
    f->addRow(tr("Czcionka"), combo(p + QStringLiteral("FN"), QFontDatabase::families()));
    f->addRow(tr("Styl"), combo(p + QStringLiteral("FS"), {tr("Regularne"), tr("Pogrubienie"), tr("Kursywa"),
                                                          tr("Pogrubienie i kursywa")}));
    f->addRow(tr("Kolor"), kolor(p + QStringLiteral("FK")));
    QLineEdit* rozmiar = edit(p + QStringLiteral("Size"));
    rozmiar->setValidator(nullptr);
    f->addRow(tr("Rozmiar"), rozmiar);
    connect(pokaz, &QCheckBox::toggled, this, [this, stopka](bool on) {
        if (!stopka && on && !m_wypelnianie) {
            auto* t = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("NaglowekT")));
            if (t->text().isEmpty())
                t->setText(static_cast<QLineEdit*>(Kontrolka(QStringLiteral("Nazwa")))->text());
        }
        regulyNaglowka();
    });
    return strona;
}

QWidget* TFormGenWidok::budujMetryke()
{
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    QCheckBox* pokaz = check(QStringLiteral("MetrykaPokaz"), tr("Pokaż"));
    f->addRow(pokaz);
    connect(pokaz, &QCheckBox::toggled, this, [this] { regulyNaglowka(); });
    m_menuPol = new QMenu(this);
    m_menuPol->setObjectName(QStringLiteral("PopupMenuPola"));
    const struct
    {
        const char* tekst;
        int tag;
    } pola[] = {{QT_TR_NOOP("Imię i nazwisko probanta"), 1}, {QT_TR_NOOP("Pełne dane probanta"), 2},
                {QT_TR_NOOP("Typ drzewa"), 3},                {QT_TR_NOOP("Liczba pokoleń przodków"), 4},
                {QT_TR_NOOP("Liczba pokoleń potomków"), 400}, {QT_TR_NOOP("Liczba osób"), 5},
                {QT_TR_NOOP("Liczba kobiet"), 6},             {QT_TR_NOOP("Liczba mężczyzn"), 7},
                {QT_TR_NOOP("Liczba żyjących"), 8},           {QT_TR_NOOP("Liczba zmarłych"), 9},
                {QT_TR_NOOP("Szerokość wydruku"), 13},        {QT_TR_NOOP("Wysokość wydruku"), 14},
                {QT_TR_NOOP("Autor (do ustawienia w ustawieniach programu)"), 15},
                {QT_TR_NOOP("Data wydruku"), 16},             {QT_TR_NOOP("Wszystkie pola"), 100}};
    for (const auto& p : pola) {
        const int tag = p.tag;
        QAction* a = m_menuPol->addAction(tr(p.tekst), this, [this, tag] { WstawPole(m_polePola, tag); });
        a->setObjectName(QStringLiteral("Pole%1").arg(tag));
    }
    m_menuPol->addSeparator();
    m_menuPol->addAction(tr("Wstaw wartość domyślną"), this, [this] { WstawWartoscDomyslna(m_polePola); });
    m_menuPol->addAction(tr("Usuń aktualną wartość"), this, [this] { WstawPole(m_polePola, 200); });
    const auto zPolem = [&](QWidget* kontrolka, int pole) {
        auto* w = new QHBoxLayout;
        w->addWidget(kontrolka, 1);
        auto* b = new QToolButton(strona);
        b->setText(tr("Wstaw pole"));
        b->setObjectName(QStringLiteral("ButtonPole%1").arg(pole));
        m_kontrolki.insert(b->objectName(), b);
        connect(b, &QToolButton::clicked, this, [this, b, pole] {
            m_polePola = pole;
            m_menuPol->findChild<QAction*>(QStringLiteral("Pole100"))->setEnabled(pole == 3);
            m_menuPol->exec(b->mapToGlobal(QPoint(0, b->height())));
        });
        w->addWidget(b, 0, Qt::AlignTop);
        return w;
    };
    f->addRow(tr("Tytuł"), zPolem(edit(QStringLiteral("MetrykaTytul")), 1));
    f->addRow(tr("Podtytuł"), zPolem(edit(QStringLiteral("MetrykaTytulSub")), 2));
    auto* zdjecie = new QHBoxLayout;
    zdjecie->addWidget(edit(QStringLiteral("MetrykaZdjecie")), 1);
    QToolButton* plik = przyciskTrzyKropki(QStringLiteral("ButtonZdjecie"));
    connect(plik, &QToolButton::clicked, this, [this] { WybierzZdjecie(); });
    zdjecie->addWidget(plik);
    f->addRow(tr("Zdjęcie"), zdjecie);
    auto* sentencja = new QPlainTextEdit(strona);
    sentencja->setObjectName(QStringLiteral("MetrykaSentencja"));
    m_kontrolki.insert(sentencja->objectName(), sentencja);
    f->addRow(tr("Sentencja"), sentencja);
    auto* tekst = new QPlainTextEdit(strona);
    tekst->setObjectName(QStringLiteral("MetrykaText"));
    m_kontrolki.insert(tekst->objectName(), tekst);
    f->addRow(tr("Metryka"), zPolem(tekst, 3));
    return strona;
}

QWidget* TFormGenWidok::budujParametry()
{
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    const struct
    {
        const char* klucz;
        const char* tekst;
    } czcionki[] = {{"T", QT_TR_NOOP("Czcionka dla tytułu")},
                    {"TS", QT_TR_NOOP("Czcionka dla podtytułu")},
                    {"S", QT_TR_NOOP("Czcionka dla sentencji")},
                    {"M", QT_TR_NOOP("Czcionka dla metryki")}};
    for (const auto& c : czcionki) {
        const QString k = QString::fromLatin1(c.klucz);
        auto* w = new QHBoxLayout;
        w->addWidget(edit(QStringLiteral("Font") + k), 1);
        QToolButton* wybor = przyciskTrzyKropki(QStringLiteral("ButtonFont") + k);
        connect(wybor, &QToolButton::clicked, this, [this, k] { WybierzCzcionke(k); });
        w->addWidget(wybor);
        w->addWidget(kolor(QStringLiteral("Kolor") + k));
        w->addWidget(new QLabel(tr("Przesunięcie"), strona));
        w->addLayout(liczba(QStringLiteral("Prze") + k));
        if (k == QLatin1String("S") || k == QLatin1String("M"))
            w->addWidget(combo(QStringLiteral("Wyr") + k, {tr("do lewej"), tr("do środka"), tr("do prawej")}));
        f->addRow(tr(c.tekst), w);
    }
    f->addRow(tr("Przesunięcie zdjęcia"), liczba(QStringLiteral("PrzesP")));
    f->addRow(tr("Wysokość zdjęcia"), liczba(QStringLiteral("WysP")));
    f->addRow(tr("Szerokość strony tytułowej"), liczba(QStringLiteral("SzerStrony")));
    f->addRow(check(QStringLiteral("LiniaRozdz"), tr("Pokaż linię rozdzielającą stronę tytułową i drzewo")));
    f->addRow(tr("Kolor linii rozdzielającej"), kolor(QStringLiteral("KolorLinii")));
    return strona;
}

namespace {

QString tekstEdycji(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    return {};
}

void ustawTekst(QWidget* w, const QString& t)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(t);
}

} // namespace

GenWidokDane TFormGenWidok::Dane() const
{
    GenWidokDane d;
    const auto t = [this](const char* n) { return tekstEdycji(Kontrolka(QString::fromLatin1(n))); };
    const auto c = [this](const char* n) { return static_cast<QCheckBox*>(Kontrolka(QString::fromLatin1(n)))->isChecked(); };
    const auto i = [this](const char* n) { return static_cast<QComboBox*>(Kontrolka(QString::fromLatin1(n)))->currentIndex(); };
    const auto ct = [this](const char* n) { return static_cast<QComboBox*>(Kontrolka(QString::fromLatin1(n)))->currentText(); };
    d.Nazwa = t("Nazwa");
    d.Rodzina = t("Rodzina");
    d.Oznaczenie = t("Oznaczenie");
    d.IdOsoby = m_idOsoby;
    d.Typ = i("Typ");
    auto* z = static_cast<QComboBox*>(Kontrolka(QStringLiteral("Zestaw")));
    d.IdZestawu = z->currentIndex() >= 0 ? z->currentData().toInt() : -1;
    d.OdstepOsoby = t("OdstepOsoby");
    d.OdstepPokolenia = t("OdstepPokolenia");
    d.MarginesX = t("MarginesX");
    d.MarginesGora = t("MarginesGora");
    d.MarginesDol = t("MarginesDol");
    d.MaksSzerokosc = c("MaksSzerokosc");
    d.Szerokosc = t("Szerokosc");
    d.SzerokoscZdjecia = t("SzerokoscZdjecia");
    d.WysNag = t("WysNag");
    d.WysWiersz = t("WysWiersz");
    d.WysWierszZw = t("WysWierszZw");
    d.ZdjeciaType = i("ZdjeciaType");
    d.WidokZdjec = c("WidokZdjec");
    d.CentrujOpisy = c("CentrujOpisy");
    d.ZdjecieZwiazku = c("ZdjecieZwiazku");
    d.OpisZwLiczbaLinii = i("OpisZwLiczbaLinii");
    d.TrybDolaczWspl = c("TrybDolaczWspl");
    d.PokazRodzenstwo = c("PokazRodzenstwo");
    d.RodzOsoby = c("RodzOsoby");
    d.PokazPotomkow = c("PokazPotomkow");
    d.PokazWsp = c("PokazWsp");
    d.RodzWsp = c("RodzWsp");
    d.RozwijajAdopcje = c("RozwijajAdopcje");
    d.UkryjNN = c("UkryjNN");
    d.PowielajZw = c("PowielajZw");
    d.LinieZycia = c("LinieZycia");
    const auto r = [this](const char* n) { return static_cast<QRadioButton*>(Kontrolka(QString::fromLatin1(n)))->isChecked(); };
    d.Orientacja = r("Gora") ? 1 : r("SrodekPion") ? 2 : r("Dol") ? 3 : 5;
    d.Lustro = c("Lustro");
    d.UkladPionowoPoziomy = c("UkladPionowoPoziomy");
    d.UkladPionowoPoziomySingle = c("UkladPionowoPoziomySingle");
    d.NaglowekR = c("NaglowekR");
    d.NaglowekT = t("NaglowekT");
    d.NaglowekWY = i("NaglowekWY");
    d.NaglowekFN = ct("NaglowekFN");
    d.NaglowekFS = i("NaglowekFS");
    d.NaglowekFK = kolorPanelu(QStringLiteral("NaglowekFK"));
    d.NagSize = std::clamp(t("NaglowekSize").toInt(), 10, 500);
    d.StopkaR = c("StopkaR");
    d.StopkaT = t("StopkaT");
    d.StopkaDa = c("StopkaDa");
    d.StopkaWY = i("StopkaWY");
    d.StopkaFN = ct("StopkaFN");
    d.StopkaFS = i("StopkaFS");
    d.StopkaFK = kolorPanelu(QStringLiteral("StopkaFK"));
    d.StopkaSize = std::clamp(t("StopkaSize").toInt(), 10, 500);
    d.MetrykaPokaz = c("MetrykaPokaz");
    d.MetrykaTytul = t("MetrykaTytul");
    d.MetrykaTytulSub = t("MetrykaTytulSub");
    d.MetrykaZdjecie = t("MetrykaZdjecie");
    d.MetrykaSentencja = t("MetrykaSentencja");
    d.MetrykaText = t("MetrykaText");
    d.FontT = t("FontT");
    d.FontTS = t("FontTS");
    d.FontS = t("FontS");
    d.FontM = t("FontM");
    d.KolorT = kolorPanelu(QStringLiteral("KolorT"));
    d.KolorTS = kolorPanelu(QStringLiteral("KolorTS"));
    d.KolorS = kolorPanelu(QStringLiteral("KolorS"));
    d.KolorM = kolorPanelu(QStringLiteral("KolorM"));
    d.WyrS = i("WyrS");
    d.WyrM = i("WyrM");
    d.PrzesT = t("PrzeT");
    d.PrzesTS = t("PrzeTS");
    d.PrzesS = t("PrzeS");
    d.PrzesM = t("PrzeM");
    d.PrzesP = t("PrzesP");
    d.WysP = t("WysP");
    d.SzerStrony = t("SzerStrony");
    d.LiniaRozdz = c("LiniaRozdz");
    d.KolorLinii = kolorPanelu(QStringLiteral("KolorLinii"));
    return d;
}

void TFormGenWidok::PokazDane(const GenWidokDane& d)
{
    m_wypelnianie = true;
    const auto t = [this](const char* n, const QString& v) { ustawTekst(Kontrolka(QString::fromLatin1(n)), v); };
    const auto c = [this](const char* n, bool v) { static_cast<QCheckBox*>(Kontrolka(QString::fromLatin1(n)))->setChecked(v); };
    const auto i = [this](const char* n, int v) { static_cast<QComboBox*>(Kontrolka(QString::fromLatin1(n)))->setCurrentIndex(v); };
    const auto font = [this](const char* n, const QString& v) {
        auto* cb = static_cast<QComboBox*>(Kontrolka(QString::fromLatin1(n)));
        cb->setCurrentIndex(cb->findText(v, Qt::MatchFixedString));
    };
    t("Nazwa", d.Nazwa);
    t("Rodzina", d.Rodzina);
    t("Oznaczenie", d.Oznaczenie);
    m_idOsoby = d.IdOsoby;
    pokazOsobe();
    i("Typ", d.Typ);
    t("OdstepOsoby", d.OdstepOsoby);
    t("OdstepPokolenia", d.OdstepPokolenia);
    t("MarginesX", d.MarginesX);
    t("MarginesGora", d.MarginesGora);
    t("MarginesDol", d.MarginesDol);
    c("MaksSzerokosc", d.MaksSzerokosc);
    t("Szerokosc", d.Szerokosc);
    t("SzerokoscZdjecia", d.SzerokoscZdjecia);
    t("WysNag", d.WysNag);
    t("WysWiersz", d.WysWiersz);
    t("WysWierszZw", d.WysWierszZw);
    i("ZdjeciaType", d.ZdjeciaType);
    c("WidokZdjec", d.WidokZdjec);
    c("CentrujOpisy", d.CentrujOpisy);
    c("ZdjecieZwiazku", d.ZdjecieZwiazku);
    i("OpisZwLiczbaLinii", d.OpisZwLiczbaLinii);
    c("TrybDolaczWspl", d.TrybDolaczWspl);
    c("PokazRodzenstwo", d.PokazRodzenstwo);
    c("RodzOsoby", d.RodzOsoby);
    c("PokazPotomkow", d.PokazPotomkow);
    c("PokazWsp", d.PokazWsp);
    c("RodzWsp", d.RodzWsp);
    c("RozwijajAdopcje", d.RozwijajAdopcje);
    c("UkryjNN", d.UkryjNN);
    c("PowielajZw", d.PowielajZw);
    c("LinieZycia", d.LinieZycia);
    static_cast<QRadioButton*>(Kontrolka(d.Orientacja == 1   ? QStringLiteral("Gora")
                                         : d.Orientacja <= 3 ? QStringLiteral("SrodekPion")
                                                             : QStringLiteral("SrodekPoz")))
        ->setChecked(true);
    c("Lustro", d.Lustro);
    c("NaglowekR", d.NaglowekR);
    t("NaglowekT", d.NaglowekT);
    i("NaglowekWY", d.NaglowekWY);
    font("NaglowekFN", d.NaglowekFN);
    i("NaglowekFS", d.NaglowekFS);
    ustawKolor(QStringLiteral("NaglowekFK"), d.NaglowekFK);
    t("NaglowekSize", QString::number(d.NagSize));
    c("StopkaR", d.StopkaR);
    t("StopkaT", d.StopkaT);
    c("StopkaDa", d.StopkaDa);
    i("StopkaWY", d.StopkaWY);
    font("StopkaFN", d.StopkaFN);
    i("StopkaFS", d.StopkaFS);
    ustawKolor(QStringLiteral("StopkaFK"), d.StopkaFK);
    t("StopkaSize", QString::number(d.StopkaSize));
    c("MetrykaPokaz", d.MetrykaPokaz);
    t("MetrykaTytul", d.MetrykaTytul);
    t("MetrykaTytulSub", d.MetrykaTytulSub);
    t("MetrykaZdjecie", d.MetrykaZdjecie);
    t("MetrykaSentencja", d.MetrykaSentencja);
    t("MetrykaText", d.MetrykaText);
    t("FontT", d.FontT);
    t("FontTS", d.FontTS);
    t("FontS", d.FontS);
    t("FontM", d.FontM);
    ustawKolor(QStringLiteral("KolorT"), d.KolorT);
    ustawKolor(QStringLiteral("KolorTS"), d.KolorTS);
    ustawKolor(QStringLiteral("KolorS"), d.KolorS);
    ustawKolor(QStringLiteral("KolorM"), d.KolorM);
    i("WyrS", d.WyrS);
    i("WyrM", d.WyrM);
    t("PrzeT", d.PrzesT);
    t("PrzeTS", d.PrzesTS);
    t("PrzeS", d.PrzesS);
    t("PrzeM", d.PrzesM);
    t("PrzesP", d.PrzesP);
    t("WysP", d.WysP);
    t("SzerStrony", d.SzerStrony);
    c("LiniaRozdz", d.LiniaRozdz);
    ustawKolor(QStringLiteral("KolorLinii"), d.KolorLinii);
    auto* z = static_cast<QComboBox*>(Kontrolka(QStringLiteral("Zestaw")));
    z->clear();
    SortujZestawyParametrow(ListaZestawowParametrow);
    for (const ZestawParametrow* s : ListaZestawowParametrow)
        z->addItem(s->Nazwa, s->ID);
    int wybor = z->findData(d.IdZestawu);
    if (wybor < 0)
        wybor = z->findData(-1);
    z->setCurrentIndex(wybor < 0 ? 0 : wybor);
    m_wypelnianie = false;
    ZmianaTypu(false);
    regulyNaglowka();
}

void TFormGenWidok::pokazOsobe()
{
    auto* e = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("Osoba")));
    TDaneOsoby* o = gBaza && m_idOsoby != -1 ? gBaza->FindOsoba(m_idOsoby) : nullptr;
    e->setText(o ? o->DisplayName(OpisOsobyRaportu) : (m_idOsoby != -1 ? QStringLiteral("N.N.") : QString()));
}

void TFormGenWidok::EdytujUstawieniaWidoku(TWidok* widok, bool ukryjZastosuj)
{
    m_strony->setCurrentIndex(0);
    m_tagStrony = 0;
    Kontrolka(QStringLiteral("BitBtnZastosuj"))->setVisible(!ukryjZastosuj);
    auto* data = static_cast<QLabel*>(Kontrolka(QStringLiteral("LabelDataAktualizacji")));
    data->clear();
    m_widok = widok;
    if (widok) {
        if (widok->DataAkt > 10)
            data->setText(tr("Data aktualizacji") + QStringLiteral(": ")
                          + QLocale().toString(QDate(1899, 12, 30).addDays(static_cast<qint64>(widok->DataAkt)),
                                               QLocale::ShortFormat));
        PokazDane(GenWidokDane::ZWidoku(*widok));
    } else {
        PokazDane(GenWidokDane::NowyWidok(gBaza));
    }
    Kontrolka(QStringLiteral("ButtonWybierzOsobe"))->setEnabled(static_cast<bool>(wybierzOsobe));
}

bool TFormGenWidok::ZastosujUstawienia(bool zPrzycisku)
{
    const GenWidokDane d = Dane();
    const GenWidokDane::Blad b = d.Sprawdz();
    if (!b.komunikat.isEmpty()) {
        orma::showMessage(b.komunikat);
        m_strony->setCurrentIndex(0);
        if (QWidget* w = Kontrolka(b.pole))
            w->setFocus();
        return false;
    }
    TWidok* cel = m_widok;
    if (!cel) {
        cel = new TWidok;
        cel->ID = gBaza ? gBaza->NextId() : -1;
        cel->Ustawienia.Skala = 100;
    }
    d.Zapisz(*cel);
    // The title page shown again as stored (two decimals).
    GenWidokDane pokazane = d;
    pokazane.UstawMetryke(cel->Ustawienia.Metryka);
    m_wypelnianie = true;
    for (const auto& [n, v] : {std::pair{"PrzeT", pokazane.PrzesT}, std::pair{"PrzeTS", pokazane.PrzesTS},
                               std::pair{"PrzeS", pokazane.PrzesS}, std::pair{"PrzeM", pokazane.PrzesM},
                               std::pair{"PrzesP", pokazane.PrzesP}, std::pair{"WysP", pokazane.WysP},
                               std::pair{"SzerStrony", pokazane.SzerStrony}})
        ustawTekst(Kontrolka(QString::fromLatin1(n)), v);
    m_wypelnianie = false;
    m_widok = cel;
    if (zPrzycisku) {
        if (przebudujDrzewo) {
            const TWaitCursor czekaj;
            przebudujDrzewo();
        }
    } else {
        accept();
    }
    return true;
}

void TFormGenWidok::ZmianaTypu(bool przezUzytkownika)
{
    const int t = static_cast<QComboBox*>(Kontrolka(QStringLiteral("Typ")))->currentIndex();
    const auto en = [this](const char* n, bool on) { Kontrolka(QString::fromLatin1(n))->setEnabled(on); };
    Kontrolka(QStringLiteral("LinieZycia"))->setVisible(t == 5 || t == 6);
    en("PokazRodzenstwo", t == 3);
    en("ZdjeciaType", t >= 1 && t <= 3);
    en("RozwijajAdopcje", t == 1 || t == 3 || t == 5);
    en("UkryjNN", t == 1 || t == 3 || t == 5);
    const bool pudelka = t >= 1 && t <= 3;
    for (const char* n : {"MaksSzerokosc", "SzerokoscZdjecia", "WysNag", "WysWiersz", "WysWierszZw",
                          "SpeedButtonDomyslne", "OdstepOsoby", "OdstepPokolenia"})
        en(n, pudelka);
    en("Szerokosc", pudelka && static_cast<QCheckBox*>(Kontrolka(QStringLiteral("MaksSzerokosc")))->isChecked());
    en("OpisZwLiczbaLinii", t != 0 && t != 4);
    en("LiczbaLiniiOpisu", t != 0 && t != 4);
    en("PowielajZw", t == 2 || t == 3 || t == 4 || t == 6);
    if (przezUzytkownika)
        ZaproponujNazwe();
    regulyRodzenstwa();
    regulyZdjec();
}

void TFormGenWidok::regulyRodzenstwa()
{
    const int t = static_cast<QComboBox*>(Kontrolka(QStringLiteral("Typ")))->currentIndex();
    const bool wsp = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("PokazWsp")))->isChecked();
    for (const char* n : {"RodzOsoby", "PokazPotomkow", "PokazWsp"})
        Kontrolka(QString::fromLatin1(n))->setEnabled(t == 3);
    for (const char* n : {"RodzWsp", "TrybDolaczWspl"})
        Kontrolka(QString::fromLatin1(n))->setEnabled(t == 3 && wsp);
}

void TFormGenWidok::regulyZdjec()
{
    auto* lista = static_cast<QComboBox*>(Kontrolka(QStringLiteral("ZdjeciaType")));
    const bool on = lista->isEnabled();
    auto* nad = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("WidokZdjec")));
    nad->setEnabled(on && lista->currentIndex() != 3);
    Kontrolka(QStringLiteral("ZdjecieZwiazku"))->setEnabled(on && lista->currentIndex() <= 1);
    Kontrolka(QStringLiteral("CentrujOpisy"))->setEnabled(nad->isEnabled() && nad->isChecked());
}

void TFormGenWidok::regulyNaglowka()
{
    const bool n = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("NaglowekR")))->isChecked();
    for (const char* k : {"NaglowekT", "NaglowekWY", "NaglowekFN", "NaglowekFS", "NaglowekFK", "NaglowekSize"})
        Kontrolka(QString::fromLatin1(k))->setEnabled(n);
    const bool s = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("StopkaR")))->isChecked();
    for (const char* k : {"StopkaT", "StopkaDa", "StopkaWY", "StopkaFN", "StopkaFS", "StopkaFK", "StopkaSize"})
        Kontrolka(QString::fromLatin1(k))->setEnabled(s);
    const bool m = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("MetrykaPokaz")))->isChecked();
    for (const char* k : {"MetrykaTytul", "MetrykaTytulSub", "MetrykaZdjecie", "ButtonZdjecie", "MetrykaSentencja",
                          "MetrykaText", "ButtonPole1", "ButtonPole2", "ButtonPole3"})
        Kontrolka(QString::fromLatin1(k))->setEnabled(m);
}

void TFormGenWidok::ZaproponujNazwe()
{
    const int t = static_cast<QComboBox*>(Kontrolka(QStringLiteral("Typ")))->currentIndex();
    const QString propozycja = PropozycjaNazwy(gBaza, m_idOsoby, t);
    if (propozycja.isEmpty())
        return;
    auto* nazwa = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("Nazwa")));
    if (nazwa->text().isEmpty()) {
        nazwa->setText(propozycja);
        return;
    }
    if (orma::askYesNoCancel(tr("Czy chcesz zmienić nazwę drzewa na:\n\n") + propozycja, orma::questionCaption())
        == orma::Button::Yes)
        nazwa->setText(propozycja);
}

void TFormGenWidok::WybierzCzcionke(const QString& klucz)
{
    auto* tekst = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("Font") + klucz));
    const QString panel = QStringLiteral("Kolor") + klucz;
    if (!tekst || !m_kontrolki.contains(panel) || !wybierzCzcionkeDialog)
        return;
    QString czcionka = tekst->text();
    int k = kolorPanelu(panel);
    if (!wybierzCzcionkeDialog(this, czcionka, k))
        return;
    tekst->setText(czcionka);
    ustawKolor(panel, k);
}

void TFormGenWidok::KrokLiczby(const QString& nazwa, bool wGore)
{
    if (auto* e = qobject_cast<QLineEdit*>(Kontrolka(nazwa)))
        StepNumericEdit(e, wGore, 0, 100);
}

void TFormGenWidok::WybierzZdjecie()
{
    auto* e = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("MetrykaZdjecie")));
    if (!wybierzZdjecieDialog)
        return;
    const QString plik = wybierzZdjecieDialog(this, e->text());
    if (!plik.isEmpty())
        e->setText(plik);
}

void TFormGenWidok::WstawWartoscDomyslna(int pole)
{
    if (pole == 1)
        ustawTekst(Kontrolka(QStringLiteral("MetrykaTytul")), QStringLiteral("#IMIE_NAZWISKO_PROBANTA#"));
    else if (pole == 2)
        ustawTekst(Kontrolka(QStringLiteral("MetrykaTytulSub")), QStringLiteral("#TYP_DRZEWA#"));
    else {
        auto* m = static_cast<QPlainTextEdit*>(Kontrolka(QStringLiteral("MetrykaText")));
        m->setPlainText(DomyslnaMetrykaTekst().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QTextCursor c = m->textCursor();
        c.movePosition(QTextCursor::Start);
        m->setTextCursor(c);
    }
}

void TFormGenWidok::WstawPole(int pole, int tag)
{
    if (pole == 1 || pole == 2) {
        QWidget* w = Kontrolka(pole == 1 ? QStringLiteral("MetrykaTytul") : QStringLiteral("MetrykaTytulSub"));
        ustawTekst(w, WstawPoleDoTytulu(tekstEdycji(w), tag));
        return;
    }
    auto* m = static_cast<QPlainTextEdit*>(Kontrolka(QStringLiteral("MetrykaText")));
    if (tag == 200) {
        m->clear();
        return;
    }
    m->textCursor().insertText(TekstPolaMetryki(tag).trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TFormGenWidok::PrzywrocDomyslne()
{
    if (m_strony->currentIndex() == 5) {
        TMetrykaSettings domyslne;
        if (m_widok)
            m_widok->Ustawienia.Metryka.SetDefaults();
        GenWidokDane d = Dane();
        d.UstawMetryke(domyslne);
        const int strona = m_strony->currentIndex();
        PokazDane(d);
        m_strony->setCurrentIndex(strona);
    } else if (m_strony->currentIndex() == 4) {
        WstawWartoscDomyslna(1);
        WstawWartoscDomyslna(2);
        WstawWartoscDomyslna(3);
        ustawTekst(Kontrolka(QStringLiteral("MetrykaZdjecie")), QString());
        ustawTekst(Kontrolka(QStringLiteral("MetrykaSentencja")), QString());
    }
}

void TFormGenWidok::ZapiszDlaWszystkich()
{
    const int strona = m_strony->currentIndex();
    if (!gBaza || (strona != 4 && strona != 5))
        return;
    const GenWidokDane d = Dane();
    bool zmiana = false;
    for (const auto& w : gBaza->Widoki) {
        if (strona == 4) {
            d.ZapiszTekstyMetryki(*w);
        } else {
            w->Ustawienia.Metryka = d.Metryka(w->Ustawienia.Metryka);
        }
        zmiana = true;
    }
    // Stored views changed: without this the change would be lost at close
    // without a question.
    if (zmiana)
        gBaza->SetModified(true);
}

bool TFormGenWidok::UstawJakoDomyslne()
{
    const GenWidokDane d = Dane();
    const GenWidokDane::Blad b = d.SprawdzRozmiary();
    if (!b.komunikat.isEmpty()) {
        orma::showMessage(b.komunikat);
        m_strony->setCurrentIndex(0);
        if (QWidget* w = Kontrolka(b.pole))
            w->setFocus();
        return false;
    }
    d.ZapiszRozmiaryDomyslne(gBaza);
    return true;
}

void TFormGenWidok::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    regulyNaglowka();
    if (m_tagStrony == 3)
        m_strony->setCurrentIndex(2);
    else if (m_tagStrony == 4)
        m_strony->setCurrentIndex(3);
    Kontrolka(QStringLiteral("SpeedButtonMenu"))->setEnabled(m_strony->currentIndex() >= 4);
    Kontrolka(QStringLiteral("SpeedButtonDomyslne"))->setVisible(!WersjaPrzegladarki());
}

void TFormGenWidok::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* f = focusWidget();
        const bool edycja = qobject_cast<QLineEdit*>(f) != nullptr;
        const bool memo = qobject_cast<QPlainTextEdit*>(f) != nullptr && (event->modifiers() & Qt::ControlModifier);
        if (edycja || memo) {
            if (ZastosujUstawienia(false))
                Kontrolka(QStringLiteral("BitBtnZamknij"))->setFocus();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

bool TFormGenWidok::eventFilter(QObject* obiekt, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* e = qobject_cast<QLineEdit*>(obiekt))
            e->setText(PoprawPole(e->objectName(), e->text()));
    }
    return QDialog::eventFilter(obiekt, event);
}
