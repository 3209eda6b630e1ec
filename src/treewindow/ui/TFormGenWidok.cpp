/*
 * Builds and runs the dialog that edits the settings of one tree view. Values travel through
 * GenWidokDane: EdytujUstawieniaWidoku() loads it and PokazDane() fills the controls, then Dane()
 * reads them back and ZastosujUstawienia() checks and stores them in a TWidok. Filling and reading
 * share the table from SettingsControls(), which needs the controls that the constructor builds
 * tab by tab. ZmianaTypu() and the rule methods decide what is enabled; they run on the signals of
 * the controls concerned and again after a fill. The choosers for people, fonts, colours and
 * pictures are functions held in m_uslugi, so a caller can supply its own.
 */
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
#include <QShowEvent>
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
#include <variant>
#include <vector>

#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ui/FormSelectFamily.h"
#include "foundation/ui/FormSelectFont.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TWidok.h"
#include "model/ZestawParametrow.h"
#include "program/ProgramFolders.h"

// Set by the constructor, so it points at the dialog created last. The destructor clears it only
// when it still names that very dialog.
TFormGenWidok* FormGenWidok = nullptr;

// Qt keeps override cursors on a stack, so an object adds one and must take exactly one off again;
// nested objects then restore the cursor in the right order.
TWaitCursor::TWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

namespace {

// Colours are stored as one number with red in the lowest byte, then green, then blue: 255 is pure
// red, 65280 green and 16711680 blue. A negative number is shown as white.
QColor kolorQt(int c)
{
    if (c < 0)
        return QColor(Qt::white);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The reverse of kolorQt() for numbers from 0 to 0xFFFFFF; the alpha is dropped. White comes out
// as 16777215, so a negative number that went through a QColor does not come back.
int kolorT(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The program's own dialogs, where the window was given none.
bool czcionkaProgramu(QWidget* parent, QString& czcionka, int& kolor)
{
    // The program's font chooser; a window of its own when the program
    // made none.
    std::unique_ptr<TFormSelectFont> wlasny;
    // The shared chooser is used when it exists. Otherwise wlasny owns one for the length of this
    // call, and its address must not be kept after the return.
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
}

bool kolorProgramu(QWidget* parent, int& kolor)
{
    // getColor() returns an invalid colour when the user cancels; kolor then stays as it was, a
    // negative number included.
    const QColor c = QColorDialog::getColor(kolorQt(kolor), parent);
    if (!c.isValid())
        return false;
    kolor = kolorT(c);
    return true;
}

QString zdjecieProgramu(QWidget* parent, const QString& obecny)
{
    const QString folder = obecny.isEmpty() ? QString() : QFileInfo(obecny).absolutePath();
    return QFileDialog::getOpenFileName(parent, QString(), folder,
                                        TFormGenWidok::tr("Zdjęcia (*.jpg *.jpeg *.png *.bmp)"));
}

} // namespace

PanelKoloru::PanelKoloru(QWidget* parent)
    : QToolButton(parent)
{
    setFixedSize(40, 20);
    UstawKolor(0);
}

void PanelKoloru::UstawKolor(int kolor)
{
    // The number is kept as given and only the painted background goes through kolorQt(). So -1
    // looks white but remains -1 until another colour is set.
    m_kolor = kolor;
    setStyleSheet(QStringLiteral("background: %1;").arg(kolorQt(kolor).name()));
}

namespace {

QString tekstEdycji(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    return {};
}

// The counterpart of tekstEdycji(); another kind of widget is left alone. In a QPlainTextEdit the
// whole document is replaced, and its undo history goes with it.
void ustawTekst(QWidget* w, const QString& t)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(t);
}

// How a control shows a value of GenWidokDane.
enum class Postac {
    Tekst,    // an edit or memo: the text
    Flaga,    // a check box
    Indeks,   // a list: the item's index
    Czcionka, // a list of fonts: the item of that name (found regardless of case)
    Kolor,    // a colour panel
    Rozmiar,  // an edit of a whole number from 10 to 500
};

using Kontrolka = std::variant<QLineEdit*, QPlainTextEdit*, QCheckBox*, QComboBox*, PanelKoloru*>;
using Wartosc = std::variant<QString GenWidokDane::*, int GenWidokDane::*, bool GenWidokDane::*>;

// One control of the dialog and the value it shows.
struct PoleDialogu
{
    Kontrolka kontrolka;
    Wartosc wartosc;
    // Has to fit the other two members: Flaga needs a QCheckBox and a bool, Kolor a PanelKoloru
    // and an int. The compiler does not check the match; a wrong row makes std::get throw
    // std::bad_variant_access in pokaz() or czytaj().
    Postac postac;
};

// The values of the dialog, one row each: filling the dialog and reading it
// back both walk it. The person, the parameter set and the orientation are
// shown by code of their own (a remembered id, a list of sets, radio buttons).
std::vector<PoleDialogu> SettingsControls(const TFormGenWidok& f)
{
    using D = GenWidokDane;
    using P = Postac;
    // The control pointers are copied when this is called, so the tabs must have been built first.
    // Rows are walked from top to bottom and setting a control may fire its signals, so rules can
    // run while later rows still hold old values; PokazDane() therefore applies them again at the
    // end. A new setting needs one row here to be both shown and read. Some names differ between
    // the two sides, such as NaglowekSize and NagSize or PrzeT and PrzesT.
    return {
        {f.Nazwa, &D::Nazwa, P::Tekst},
        {f.Rodzina, &D::Rodzina, P::Tekst},
        {f.Oznaczenie, &D::Oznaczenie, P::Tekst},
        {f.Typ, &D::Typ, P::Indeks},
        {f.OdstepOsoby, &D::OdstepOsoby, P::Tekst},
        {f.OdstepPokolenia, &D::OdstepPokolenia, P::Tekst},
        {f.MarginesX, &D::MarginesX, P::Tekst},
        {f.MarginesGora, &D::MarginesGora, P::Tekst},
        {f.MarginesDol, &D::MarginesDol, P::Tekst},
        {f.MaksSzerokosc, &D::MaksSzerokosc, P::Flaga},
        {f.Szerokosc, &D::Szerokosc, P::Tekst},
        {f.SzerokoscZdjecia, &D::SzerokoscZdjecia, P::Tekst},
        {f.WysNag, &D::WysNag, P::Tekst},
        {f.WysWiersz, &D::WysWiersz, P::Tekst},
        {f.WysWierszZw, &D::WysWierszZw, P::Tekst},
        {f.ZdjeciaType, &D::ZdjeciaType, P::Indeks},
        {f.WidokZdjec, &D::WidokZdjec, P::Flaga},
        {f.CentrujOpisy, &D::CentrujOpisy, P::Flaga},
        {f.ZdjecieZwiazku, &D::ZdjecieZwiazku, P::Flaga},
        {f.OpisZwLiczbaLinii, &D::OpisZwLiczbaLinii, P::Indeks},
        {f.TrybDolaczWspl, &D::TrybDolaczWspl, P::Flaga},
        {f.PokazRodzenstwo, &D::PokazRodzenstwo, P::Flaga},
        {f.RodzOsoby, &D::RodzOsoby, P::Flaga},
        {f.PokazPotomkow, &D::PokazPotomkow, P::Flaga},
        {f.PokazWsp, &D::PokazWsp, P::Flaga},
        {f.RodzWsp, &D::RodzWsp, P::Flaga},
        {f.RozwijajAdopcje, &D::RozwijajAdopcje, P::Flaga},
        {f.UkryjNN, &D::UkryjNN, P::Flaga},
        {f.PowielajZw, &D::PowielajZw, P::Flaga},
        {f.LinieZycia, &D::LinieZycia, P::Flaga},
        {f.Lustro, &D::Lustro, P::Flaga},
        {f.UkladPionowoPoziomy, &D::UkladPionowoPoziomy, P::Flaga},
        {f.UkladPionowoPoziomySingle, &D::UkladPionowoPoziomySingle, P::Flaga},
        {f.NaglowekR, &D::NaglowekR, P::Flaga},
        {f.NaglowekT, &D::NaglowekT, P::Tekst},
        {f.NaglowekWY, &D::NaglowekWY, P::Indeks},
        {f.NaglowekFN, &D::NaglowekFN, P::Czcionka},
        {f.NaglowekFS, &D::NaglowekFS, P::Indeks},
        {f.NaglowekFK, &D::NaglowekFK, P::Kolor},
        {f.NaglowekSize, &D::NagSize, P::Rozmiar},
        {f.StopkaR, &D::StopkaR, P::Flaga},
        {f.StopkaT, &D::StopkaT, P::Tekst},
        {f.StopkaDa, &D::StopkaDa, P::Flaga},
        {f.StopkaWY, &D::StopkaWY, P::Indeks},
        {f.StopkaFN, &D::StopkaFN, P::Czcionka},
        {f.StopkaFS, &D::StopkaFS, P::Indeks},
        {f.StopkaFK, &D::StopkaFK, P::Kolor},
        {f.StopkaSize, &D::StopkaSize, P::Rozmiar},
        {f.MetrykaPokaz, &D::MetrykaPokaz, P::Flaga},
        {f.MetrykaTytul, &D::MetrykaTytul, P::Tekst},
        {f.MetrykaTytulSub, &D::MetrykaTytulSub, P::Tekst},
        {f.MetrykaZdjecie, &D::MetrykaZdjecie, P::Tekst},
        {f.MetrykaSentencja, &D::MetrykaSentencja, P::Tekst},
        {f.MetrykaText, &D::MetrykaText, P::Tekst},
        {f.FontT, &D::FontT, P::Tekst},
        {f.FontTS, &D::FontTS, P::Tekst},
        {f.FontS, &D::FontS, P::Tekst},
        {f.FontM, &D::FontM, P::Tekst},
        {f.KolorT, &D::KolorT, P::Kolor},
        {f.KolorTS, &D::KolorTS, P::Kolor},
        {f.KolorS, &D::KolorS, P::Kolor},
        {f.KolorM, &D::KolorM, P::Kolor},
        {f.WyrS, &D::WyrS, P::Indeks},
        {f.WyrM, &D::WyrM, P::Indeks},
        {f.PrzeT, &D::PrzesT, P::Tekst},
        {f.PrzeTS, &D::PrzesTS, P::Tekst},
        {f.PrzeS, &D::PrzesS, P::Tekst},
        {f.PrzeM, &D::PrzesM, P::Tekst},
        {f.PrzesP, &D::PrzesP, P::Tekst},
        {f.WysP, &D::WysP, P::Tekst},
        {f.SzerStrony, &D::SzerStrony, P::Tekst},
        {f.LiniaRozdz, &D::LiniaRozdz, P::Flaga},
        {f.KolorLinii, &D::KolorLinii, P::Kolor},
    };
}

QWidget* widget(const Kontrolka& k)
{
    return std::visit([](auto* w) -> QWidget* { return w; }, k);
}

// The value shown by the control.
void pokaz(const PoleDialogu& p, const GenWidokDane& d)
{
    QWidget* w = widget(p.kontrolka);
    switch (p.postac) {
    case Postac::Tekst:
        ustawTekst(w, d.*std::get<QString GenWidokDane::*>(p.wartosc));
        break;
    case Postac::Flaga:
        std::get<QCheckBox*>(p.kontrolka)->setChecked(d.*std::get<bool GenWidokDane::*>(p.wartosc));
        break;
    case Postac::Indeks:
        std::get<QComboBox*>(p.kontrolka)->setCurrentIndex(d.*std::get<int GenWidokDane::*>(p.wartosc));
        break;
    case Postac::Czcionka: {
        auto* c = std::get<QComboBox*>(p.kontrolka);
        // MatchFixedString compares the whole name without regard to case, so "tahoma" finds
        // "Tahoma". A name not in the list gives -1, which leaves the list with nothing selected.
        c->setCurrentIndex(c->findText(d.*std::get<QString GenWidokDane::*>(p.wartosc), Qt::MatchFixedString));
        break;
    }
    case Postac::Kolor:
        std::get<PanelKoloru*>(p.kontrolka)->UstawKolor(d.*std::get<int GenWidokDane::*>(p.wartosc));
        break;
    case Postac::Rozmiar:
        ustawTekst(w, QString::number(d.*std::get<int GenWidokDane::*>(p.wartosc)));
        break;
    }
}

// The control's value into the values.
void czytaj(const PoleDialogu& p, GenWidokDane& d)
{
    const QWidget* w = widget(p.kontrolka);
    switch (p.postac) {
    case Postac::Tekst:
        d.*std::get<QString GenWidokDane::*>(p.wartosc) = tekstEdycji(w);
        break;
    case Postac::Flaga:
        d.*std::get<bool GenWidokDane::*>(p.wartosc) = std::get<QCheckBox*>(p.kontrolka)->isChecked();
        break;
    case Postac::Indeks:
        d.*std::get<int GenWidokDane::*>(p.wartosc) = std::get<QComboBox*>(p.kontrolka)->currentIndex();
        break;
    case Postac::Czcionka:
        d.*std::get<QString GenWidokDane::*>(p.wartosc) = std::get<QComboBox*>(p.kontrolka)->currentText();
        break;
    case Postac::Kolor:
        d.*std::get<int GenWidokDane::*>(p.wartosc) = std::get<PanelKoloru*>(p.kontrolka)->Kolor();
        break;
    case Postac::Rozmiar:
        // Text that is not a number becomes 0 in toInt() and ends as 10; "9" also gives 10, "48"
        // stays 48 and "900" gives 500. The edit itself keeps what was typed.
        d.*std::get<int GenWidokDane::*>(p.wartosc) = std::clamp(tekstEdycji(w).toInt(), 10, 500);
        break;
    }
}

} // namespace

TFormGenWidok::TFormGenWidok(QWidget* parent)
    : TFormGenWidok(TreeSettingsServices{}, parent)
{
}

TFormGenWidok::TFormGenWidok(TreeSettingsServices uslugi, QWidget* parent)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    // The three choosers get a default when the caller gave none. wybierzOsobe gets none: without
    // it the button for choosing a person does nothing, and EdytujUstawieniaWidoku() disables it.
    if (!m_uslugi.wybierzCzcionkeDialog)
        m_uslugi.wybierzCzcionkeDialog = czcionkaProgramu;
    if (!m_uslugi.wybierzKolorDialog)
        m_uslugi.wybierzKolorDialog = kolorProgramu;
    if (!m_uslugi.wybierzZdjecieDialog)
        m_uslugi.wybierzZdjecieDialog = zdjecieProgramu;
    setWindowTitle(tr("Ustawienia drzewa"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* glowny = new QVBoxLayout(this);
    PageControl1 = nazwany(new QTabWidget(this), "PageControl1");
    glowny->addWidget(PageControl1, 1);
    // The order of these calls fixes the tab numbers that other methods rely on: 0 in pokazBlad(),
    // 2 and 3 in FormShow(), 4 and 5 for the menu, PrzywrocDomyslne() and ZapiszDlaWszystkich(). A
    // tab inserted earlier shifts those after it.
    PageControl1->addTab(budujOgolne(), tr("Ogólne"));
    PageControl1->addTab(budujUklad(), tr("Układ danych"));
    PageControl1->addTab(budujNaglowek(false), tr("Nagłówek"));
    PageControl1->addTab(budujNaglowek(true), tr("Stopka"));
    PageControl1->addTab(budujMetryke(), tr("Strona tytułowa"));
    PageControl1->addTab(budujParametry(), tr("Strona tytułowa - parametry"));

    auto* dol = new QHBoxLayout;
    SpeedButtonMenu = nazwany(new QToolButton(this), "SpeedButtonMenu");
    SpeedButtonMenu->setText(QStringLiteral("☰"));
    SpeedButtonMenu->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(SpeedButtonMenu);
    menu->addAction(tr("Przywróć domyślne ustawienia"), this, [this] { PrzywrocDomyslne(); });
    menu->addAction(tr("Zapisz ustawienia dla wszystkich widoków"), this, [this] { ZapiszDlaWszystkich(); });
    SpeedButtonMenu->setMenu(menu);
    dol->addWidget(SpeedButtonMenu);
    LabelDataAktualizacji = nazwany(new QLabel(this), "LabelDataAktualizacji");
    dol->addWidget(LabelDataAktualizacji, 1);
    // Makes a button, stores it in the member passed by reference and adds it to the bottom row.
    // With autoDefault off, a button that gets the focus does not become the default, so that role
    // stays with BitBtnZapisz, set below.
    const auto przycisk = [&](QPushButton*& pole, const char* nazwa, const QString& tekst) {
        pole = nazwany(new QPushButton(tekst, this), nazwa);
        pole->setAutoDefault(false);
        dol->addWidget(pole);
        return pole;
    };
    connect(przycisk(BitBtnZastosuj, "BitBtnZastosuj", tr("Zastosuj")), &QPushButton::clicked, this,
            [this] { ZastosujUstawienia(true); });
    connect(przycisk(BitBtnZamknij, "BitBtnZamknij", tr("Zamknij")), &QPushButton::clicked, this, [this] {
        m_widok = nullptr;
        reject();
    });
    // Kept hidden and without an action, as the dialog has always had it.
    przycisk(BitBtnResetuj, "BitBtnResetuj", tr("Resetuj"))->hide();
    przycisk(BitBtnZapisz, "BitBtnZapisz", tr("Zapisz"))->setDefault(true);
    connect(BitBtnZapisz, &QPushButton::clicked, this, [this] { ZastosujUstawienia(false); });
    glowny->addLayout(dol);

    // The menu acts on the two title-page tabs only, so its button follows the current tab. The
    // signal is not emitted for a tab that is current already, which is why the starting state is
    // set by hand.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int i) { SpeedButtonMenu->setEnabled(i == 4 || i == 5); });
    SpeedButtonMenu->setEnabled(false);
    FormGenWidok = this;
}

TFormGenWidok::~TFormGenWidok()
{
    if (FormGenWidok == this)
        FormGenWidok = nullptr;
}

// The object names are more than labels: pokazBlad() finds a field by its name and eventFilter()
// passes the name to PoprawPole(), so renaming a control can break either. The name is copied into
// a QString, so the caller's buffer may end after the call.
template <class T>
T* TFormGenWidok::nazwany(T* kontrolka, const char* nazwa)
{
    kontrolka->setObjectName(QString::fromLatin1(nazwa));
    return kontrolka;
}

QLineEdit* TFormGenWidok::edit(QLineEdit*& pole, const char* nazwa)
{
    pole = nazwany(new QLineEdit(this), nazwa);
    return pole;
}

QCheckBox* TFormGenWidok::check(QCheckBox*& pole, const char* nazwa, const QString& tekst)
{
    pole = nazwany(new QCheckBox(tekst, this), nazwa);
    return pole;
}

QComboBox* TFormGenWidok::combo(QComboBox*& pole, const char* nazwa, const QStringList& pozycje)
{
    pole = nazwany(new QComboBox(this), nazwa);
    pole->addItems(pozycje);
    return pole;
}

PanelKoloru* TFormGenWidok::kolor(PanelKoloru*& pole, const char* nazwa)
{
    PanelKoloru* b = nazwany(new PanelKoloru(this), nazwa);
    // The lambda below captures the pointer b, not the caller's reference pole. The chooser works
    // on a copy of the colour, and the panel changes only when it returns true.
    pole = b;
    connect(b, &QToolButton::clicked, this, [this, b] {
        int k = b->Kolor();
        if (m_uslugi.wybierzKolorDialog && m_uslugi.wybierzKolorDialog(this, k))
            b->UstawKolor(k);
    });
    return b;
}

QLayout* TFormGenWidok::liczba(QLineEdit*& pole, const char* nazwa)
{
    // A title-page number in centimetres with its up and down arrows.
    auto* w = new QHBoxLayout;
    w->setSpacing(0);
    QLineEdit* e = edit(pole, nazwa);
    w->addWidget(e);
    auto* strzalki = new QVBoxLayout;
    strzalki->setSpacing(0);
    for (const bool wGore : {true, false}) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nazwa) + (wGore ? QStringLiteral("Gora") : QStringLiteral("Dol")));
        b->setArrowType(wGore ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        // The edit keeps the focus: its caret tells the step.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        connect(b, &QToolButton::clicked, this, [this, e, wGore] { KrokLiczby(e, wGore); });
        strzalki->addWidget(b);
    }
    w->addLayout(strzalki);
    w->addWidget(new QLabel(QStringLiteral(" cm"), this));
    return w;
}

QToolButton* TFormGenWidok::przyciskTrzyKropki(QToolButton*& pole, const char* nazwa)
{
    pole = nazwany(new QToolButton(this), nazwa);
    pole->setText(QStringLiteral("..."));
    return pole;
}

QWidget* TFormGenWidok::budujOgolne()
{
    auto* strona = new QWidget(this);
    auto* u = new QHBoxLayout(strona);
    auto* lewa = new QFormLayout;
    u->addLayout(lewa, 1);
    lewa->addRow(tr("Nazwa"), edit(Nazwa, "Nazwa"));
    auto* osoba = new QHBoxLayout;
    edit(Osoba, "Osoba")->setReadOnly(true);
    osoba->addWidget(Osoba, 1);
    ButtonWybierzOsobe = nazwany(new QPushButton(tr("Wybierz z listy"), strona), "ButtonWybierzOsobe");
    osoba->addWidget(ButtonWybierzOsobe);
    lewa->addRow(tr("Osoba"), osoba);
    connect(ButtonWybierzOsobe, &QPushButton::clicked, this, [this] {
        if (!m_uslugi.wybierzOsobe)
            return;
        const QList<int> ids = m_uslugi.wybierzOsobe(this);
        if (ids.isEmpty())
            return;
        m_idOsoby = ids.first();
        pokazOsobe();
        ZaproponujNazwe();
    });
    auto* rodzina = new QHBoxLayout;
    rodzina->addWidget(edit(Rodzina, "Rodzina"), 1);
    BitBtnWybierz = nazwany(new QPushButton(tr("Wybierz z listy"), strona), "BitBtnWybierz");
    rodzina->addWidget(BitBtnWybierz);
    lewa->addRow(tr("Rodzina"), rodzina);
    connect(BitBtnWybierz, &QPushButton::clicked, this, [this] {
        if (!FormSelectFamily || !gBaza)
            return;
        QStringList lista = gBaza->Rodziny.Items();
        FormSelectFamily->WybierzZListy(&lista, Rodzina->text());
        if (FormSelectFamily->exec() == QDialog::Accepted)
            Rodzina->setText(FormSelectFamily->Wynik);
    });
    lewa->addRow(tr("Oznaczenie"), edit(Oznaczenie, "Oznaczenie"));
    // The position in this list is the type number itself, stored as Typ and tested in
    // ZmianaTypu(): 0 no choice yet, 1 descendants, 2 ancestors, 3 both, 4 the fan, 5 and 6 the
    // linear ones. New entries can only go at the end.
    lewa->addRow(tr("Typ"), combo(Typ, "Typ",
                                  {tr("- Wybierz -"), tr("Potomków"), tr("Przodków"), tr("Przodków i Potomków"),
                                   tr("Przodków - układ wachlarza"), tr("Potomków - struktura liniowa "),
                                   tr("Przodków - struktura liniowa")}));
    // activated comes only from the user's own choice, not from setCurrentIndex(), so filling the
    // dialog does not propose a new name.
    connect(Typ, &QComboBox::activated, this, [this] { ZmianaTypu(true); });
    lewa->addRow(tr("Zestaw parametrów"), combo(Zestaw, "Zestaw", {}));
    auto* odstepy = new QGroupBox(tr(" Odstępy pomiędzy"), strona);
    auto* fo = new QFormLayout(odstepy);
    fo->addRow(tr("pokoleniami"), edit(OdstepPokolenia, "OdstepPokolenia"));
    fo->addRow(tr("osobami"), edit(OdstepOsoby, "OdstepOsoby"));
    lewa->addRow(odstepy);
    auto* marginesy = new QGroupBox(tr(" Marginesy "), strona);
    auto* fm = new QFormLayout(marginesy);
    fm->addRow(tr("Lewy i prawy"), edit(MarginesX, "MarginesX"));
    fm->addRow(tr("Górny"), edit(MarginesGora, "MarginesGora"));
    fm->addRow(tr("Dolny"), edit(MarginesDol, "MarginesDol"));
    lewa->addRow(marginesy);

    auto* prawa = new QFormLayout;
    u->addLayout(prawa, 1);
    auto* zdjecia = new QGroupBox(tr(" Zdjęcia "), strona);
    auto* fz = new QFormLayout(zdjecia);
    // Positions count here as well: regulyZdjec() takes 3 as no pictures, and 0 and 1 as the
    // choices that use photos.
    fz->addRow(tr("Pokaż"), combo(ZdjeciaType, "ZdjeciaType",
                                  {tr("zdjęcia domyślne"), tr("zdjęcia domyślne i awatary, gdy brak zdjęć"),
                                   tr("awatary"), tr("brak")}));
    fz->addRow(check(WidokZdjec, "WidokZdjec", tr("Pokaż zdjęcie nad danymi osoby")));
    fz->addRow(check(CentrujOpisy, "CentrujOpisy", tr("Centruj dane osoby pod zdjęciem")));
    fz->addRow(
        check(ZdjecieZwiazku, "ZdjecieZwiazku", tr("Pokaż zdjęcie związku, gdy brakuje zdjęcia domyślnego osoby")));
    prawa->addRow(zdjecia);
    connect(ZdjeciaType, &QComboBox::currentIndexChanged, this, [this] { regulyZdjec(); });
    connect(WidokZdjec, &QCheckBox::toggled, this, [this] { regulyZdjec(); });
    auto* szer = new QHBoxLayout;
    szer->addWidget(check(MaksSzerokosc, "MaksSzerokosc", tr("Maksymalna szerokość ramki opisu osoby")));
    szer->addWidget(edit(Szerokosc, "Szerokosc"));
    SpeedButtonDomyslne = nazwany(new QToolButton(strona), "SpeedButtonDomyslne");
    SpeedButtonDomyslne->setText(QStringLiteral("✓"));
    SpeedButtonDomyslne->setToolTip(tr("Ustaw tę wartość jako domyślną dla nowych widoków"));
    connect(SpeedButtonDomyslne, &QToolButton::clicked, this, [this] { UstawJakoDomyslne(); });
    szer->addWidget(SpeedButtonDomyslne);
    prawa->addRow(szer);
    // The width can be edited only while this box is ticked. ZmianaTypu() works that out together
    // with the type and, given false, proposes no name.
    connect(MaksSzerokosc, &QCheckBox::toggled, this, [this] { ZmianaTypu(false); });
    prawa->addRow(tr("Szerokość/Wysokość ramki na zdjęcie"), edit(SzerokoscZdjecia, "SzerokoscZdjecia"));
    prawa->addRow(tr("Wysokość linii z tytułem"), edit(WysNag, "WysNag"));
    prawa->addRow(tr("Wysokość linii z opisem"), edit(WysWiersz, "WysWiersz"));
    prawa->addRow(tr("Wysokość linii z opisem związku"), edit(WysWierszZw, "WysWierszZw"));
    prawa->addRow(tr("Opis związku"),
                  combo(OpisZwLiczbaLinii, "OpisZwLiczbaLinii",
                        {tr("brak"), tr("w jednej linii (tylko daty)"), tr("w dwóch liniach (daty i miejsca)")}));
    // One row per tick box, walked by the loop below, which creates each control through its
    // member pointer. QT_TR_NOOP only marks the text for translation; tr() looks it up when the
    // box is made.
    const struct
    {
        QCheckBox* TFormGenWidok::*pole;
        const char* nazwa;
        const char* tekst;
    } pola[] = {
        {&TFormGenWidok::RodzOsoby, "RodzOsoby",
         QT_TR_NOOP("Pokaż rodzeństwo wybranej osoby [drzewo przodków i potomków]")},
        {&TFormGenWidok::PokazPotomkow, "PokazPotomkow", QT_TR_NOOP("Pokaż potomków [drzewo przodków i potomków]")},
        {&TFormGenWidok::PokazWsp, "PokazWsp",
         QT_TR_NOOP("Pokaż współmałżonków wybranej osoby [drzewo przodków i potomków]")},
        {&TFormGenWidok::RodzWsp, "RodzWsp",
         QT_TR_NOOP("Pokaż rodzeństwo współmałżonków wybranej osoby [drzewo przodków i potomków]")},
        {&TFormGenWidok::TrybDolaczWspl, "TrybDolaczWspl",
         QT_TR_NOOP("Pokaż przodków współmałżonków wybranej osoby [drzewo przodków i potomków]")},
        {&TFormGenWidok::RozwijajAdopcje, "RozwijajAdopcje", QT_TR_NOOP("Pokaż dzieci i związki dzieci adopcyjnych")},
        {&TFormGenWidok::UkryjNN, "UkryjNN", QT_TR_NOOP("Usuń z widoku nieokreślonych współmałżonków")},
        {&TFormGenWidok::PowielajZw, "PowielajZw",
         QT_TR_NOOP("Pokaż przodków dwukrotnie, gdy małżonkowie (kuzyni) mają wspólnych przodków ")},
        {&TFormGenWidok::LinieZycia, "LinieZycia", QT_TR_NOOP("Pokaż wykres linii życia")},
        {&TFormGenWidok::PokazRodzenstwo, "PokazRodzenstwo",
         QT_TR_NOOP("Pokaż informację o rodzeństwie przodków oraz o rodzicach i rodzeństwie współmałżonków")},
    };
    for (const auto& p : pola)
        prawa->addRow(check(this->*p.pole, p.nazwa, tr(p.tekst)));
    // Hidden, yet still a row of SettingsControls(), so a stored value passes through the dialog
    // unchanged. The same goes for the two hidden boxes in budujUklad().
    PokazRodzenstwo->hide();
    // Controls the dialog keeps hidden: what the chart offers instead lives
    // in the type list and the parameter sets.
    auto* ukryte = nazwany(new QWidget(strona), "PanelUkryte");
    // None of these is in SettingsControls(), so what they hold is neither filled nor stored.
    // LiczbaLiniiOpisu must exist all the same, as ZmianaTypu() enables and disables it.
    auto* fu = new QFormLayout(ukryte);
    fu->addRow(check(DrzewoPrzodkow, "DrzewoPrzodkow", tr("Drzewo przodków")));
    fu->addRow(check(DrzewoPotomkow, "DrzewoPotomkow", tr("Drzewo potomków")));
    ButtonOblicz = nazwany(new QPushButton(tr("Oblicz"), ukryte), "ButtonOblicz");
    fu->addRow(ButtonOblicz);
    fu->addRow(tr("Szerokość etykiety [Struktura liniowa]"), edit(SzerokoscEtykiety, "SzerokoscEtykiety"));
    fu->addRow(tr("Liczba wyświetlanych linii opisu"), combo(LiczbaLiniiOpisu, "LiczbaLiniiOpisu", {}));
    GroupBoxWyswietlajZdjecie = nazwany(new QGroupBox(tr(" Wyświetlaj zdjęcie"), ukryte), "GroupBoxWyswietlajZdjecie");
    fu->addRow(GroupBoxWyswietlajZdjecie);
    ukryte->hide();
    prawa->addRow(ukryte);
    connect(PokazWsp, &QCheckBox::toggled, this, [this] { regulyRodzenstwa(); });
    // These seven fields get their text corrected by eventFilter() when the focus leaves them; the
    // line heights, such as WysNag, do not.
    for (QLineEdit* e :
         {OdstepOsoby, OdstepPokolenia, MarginesX, MarginesGora, MarginesDol, Szerokosc, SzerokoscZdjecia})
        e->installEventFilter(this);
    return strona;
}

QWidget* TFormGenWidok::budujUklad()
{
    auto* strona = new QWidget(this);
    auto* u = new QVBoxLayout(strona);
    auto* g = new QGroupBox(tr(" Położenie przodka  / potomka "), strona);
    auto* gu = new QHBoxLayout(g);
    // All six buttons share the parent g, so Qt makes them exclusive: ticking one clears the
    // others, the hidden ones included.
    const struct
    {
        QRadioButton* TFormGenWidok::*pole;
        const char* nazwa;
        const char* tekst;
    } pozycje[] = {{&TFormGenWidok::Gora, "Gora", QT_TR_NOOP("góra")},
                   {&TFormGenWidok::SrodekPion, "SrodekPion", QT_TR_NOOP("środek")},
                   {&TFormGenWidok::Dol, "Dol", QT_TR_NOOP("dół")},
                   {&TFormGenWidok::Lewo, "Lewo", QT_TR_NOOP("lewo")},
                   {&TFormGenWidok::SrodekPoz, "SrodekPoz", QT_TR_NOOP("środek")},
                   {&TFormGenWidok::Prawo, "Prawo", QT_TR_NOOP("prawo")}};
    for (const auto& p : pozycje) {
        this->*p.pole = nazwany(new QRadioButton(tr(p.tekst), g), p.nazwa);
        gu->addWidget(this->*p.pole);
    }
    // Only the three positions the chart draws are offered.
    for (QRadioButton* r : {Dol, Lewo, Prawo})
        r->hide();
    SrodekPion->setToolTip(tr("Układ drzewa pionowy"));
    SrodekPoz->setToolTip(tr("Układ drzewa poziomy"));
    u->addWidget(g);
    u->addWidget(check(Lustro, "Lustro", tr("Lustrzane odbicie")));
    // The vertical-horizontal layout stays off and hidden.
    u->addWidget(check(UkladPionowoPoziomy, "UkladPionowoPoziomy", tr("Włącz układ pionowo poziomy")));
    u->addWidget(check(UkladPionowoPoziomySingle, "UkladPionowoPoziomySingle",
                       tr("Układaj w wierszu lub kolumnie tylko dzieci bez współmałżonków")));
    LabelUkladOpis =
        nazwany(new QLabel(tr("W układzie pionowo poziomym dzieci osoby stoją w jednym wierszu lub w jednej kolumnie."),
                           strona),
                "LabelUkladOpis");
    LabelUkladOpis->setWordWrap(true);
    u->addWidget(LabelUkladOpis);
    UkladPionowoPoziomy->hide();
    UkladPionowoPoziomySingle->hide();
    LabelUkladOpis->hide();
    u->addStretch(1);
    return strona;
}

// One builder for two tabs that differ in the members they fill and in the extra box for date and
// time. Each choice between footer and header must name the member of its own tab, or one tab
// would overwrite the other's pointer.
QWidget* TFormGenWidok::budujNaglowek(bool stopka)
{
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    QCheckBox* pokaz = stopka ? check(StopkaR, "StopkaR", tr("Pokaż")) : check(NaglowekR, "NaglowekR", tr("Pokaż"));
    f->addRow(pokaz);
    f->addRow(tr("Treść"), stopka ? edit(StopkaT, "StopkaT") : edit(NaglowekT, "NaglowekT"));
    if (stopka)
        f->addRow(check(StopkaDa, "StopkaDa", tr("Dodaj datę i godzinę wydruku")));
    const QStringList wyrownania{tr("Lewo"), tr("Środek"), tr("Prawo")};
    f->addRow(tr("Wyrównanie"),
              stopka ? combo(StopkaWY, "StopkaWY", wyrownania) : combo(NaglowekWY, "NaglowekWY", wyrownania));
    f->addRow(tr("Czcionka"), stopka ? combo(StopkaFN, "StopkaFN", QFontDatabase::families())
                                     : combo(NaglowekFN, "NaglowekFN", QFontDatabase::families()));
    const QStringList style{tr("Regularne"), tr("Pogrubienie"), tr("Kursywa"), tr("Pogrubienie i kursywa")};
    f->addRow(tr("Styl"), stopka ? combo(StopkaFS, "StopkaFS", style) : combo(NaglowekFS, "NaglowekFS", style));
    f->addRow(tr("Kolor"), stopka ? kolor(StopkaFK, "StopkaFK") : kolor(NaglowekFK, "NaglowekFK"));
    QLineEdit* rozmiar = stopka ? edit(StopkaSize, "StopkaSize") : edit(NaglowekSize, "NaglowekSize");
    // No validator restricts typing; the value is brought into range only when czytaj() reads it.
    rozmiar->setValidator(nullptr);
    f->addRow(tr("Rozmiar"), rozmiar);
    connect(pokaz, &QCheckBox::toggled, this, [this, stopka](bool on) {
        // Ticking the header on by hand fills an empty text with the tree's name. It does not
        // happen for the footer, for a text already there, or while m_wypelnianie says that code
        // is filling the dialog.
        if (!stopka && on && !m_wypelnianie && NaglowekT->text().isEmpty())
            NaglowekT->setText(Nazwa->text());
        regulyNaglowka();
    });
    return strona;
}

QWidget* TFormGenWidok::budujMetryke()
{
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    f->addRow(check(MetrykaPokaz, "MetrykaPokaz", tr("Pokaż")));
    connect(MetrykaPokaz, &QCheckBox::toggled, this, [this] { regulyNaglowka(); });
    // One menu serves all three buttons. m_polePola remembers which one opened it and the actions
    // read it only when chosen, so it must be set before exec().
    PopupMenuPola = nazwany(new QMenu(this), "PopupMenuPola");
    const struct
    {
        const char* tekst;
        int tag;
    } pola[] = {{QT_TR_NOOP("Imię i nazwisko probanta"), 1},
                {QT_TR_NOOP("Pełne dane probanta"), 2},
                {QT_TR_NOOP("Typ drzewa"), 3},
                {QT_TR_NOOP("Liczba pokoleń przodków"), 4},
                {QT_TR_NOOP("Liczba pokoleń potomków"), 400},
                {QT_TR_NOOP("Liczba osób"), 5},
                {QT_TR_NOOP("Liczba kobiet"), 6},
                {QT_TR_NOOP("Liczba mężczyzn"), 7},
                {QT_TR_NOOP("Liczba żyjących"), 8},
                {QT_TR_NOOP("Liczba zmarłych"), 9},
                {QT_TR_NOOP("Szerokość wydruku"), 13},
                {QT_TR_NOOP("Wysokość wydruku"), 14},
                {QT_TR_NOOP("Autor (do ustawienia w ustawieniach programu)"), 15},
                {QT_TR_NOOP("Data wydruku"), 16},
                {QT_TR_NOOP("Wszystkie pola"), 100}};
    QAction* wszystkie = nullptr;
    for (const auto& p : pola) {
        const int tag = p.tag;
        QAction* a = PopupMenuPola->addAction(tr(p.tekst), this, [this, tag] { WstawPole(m_polePola, tag); });
        a->setObjectName(QStringLiteral("Pole%1").arg(tag));
        if (tag == 100)
            wszystkie = a;
    }
    PopupMenuPola->addSeparator();
    PopupMenuPola->addAction(tr("Wstaw wartość domyślną"), this, [this] { WstawWartoscDomyslna(m_polePola); });
    PopupMenuPola->addAction(tr("Usuń aktualną wartość"), this, [this] { WstawPole(m_polePola, 200); });
    const auto zPolem = [&](QWidget* kontrolka, QToolButton*& przycisk, int pole) {
        auto* w = new QHBoxLayout;
        w->addWidget(kontrolka, 1);
        auto* b = new QToolButton(strona);
        b->setText(tr("Wstaw pole"));
        b->setObjectName(QStringLiteral("ButtonPole%1").arg(pole));
        przycisk = b;
        // wszystkie is captured by value, so the loop over pola must have run before. The action
        // for all fields is offered only for field 3, the memo of several lines; the menu opens
        // just under the button.
        connect(b, &QToolButton::clicked, this, [this, b, pole, wszystkie] {
            m_polePola = pole;
            wszystkie->setEnabled(pole == 3);
            PopupMenuPola->exec(b->mapToGlobal(QPoint(0, b->height())));
        });
        w->addWidget(b, 0, Qt::AlignTop);
        return w;
    };
    f->addRow(tr("Tytuł"), zPolem(edit(MetrykaTytul, "MetrykaTytul"), ButtonPole1, 1));
    f->addRow(tr("Podtytuł"), zPolem(edit(MetrykaTytulSub, "MetrykaTytulSub"), ButtonPole2, 2));
    auto* zdjecie = new QHBoxLayout;
    zdjecie->addWidget(edit(MetrykaZdjecie, "MetrykaZdjecie"), 1);
    connect(przyciskTrzyKropki(ButtonZdjecie, "ButtonZdjecie"), &QToolButton::clicked, this,
            [this] { WybierzZdjecie(); });
    zdjecie->addWidget(ButtonZdjecie);
    f->addRow(tr("Zdjęcie"), zdjecie);
    MetrykaSentencja = nazwany(new QPlainTextEdit(strona), "MetrykaSentencja");
    f->addRow(tr("Sentencja"), MetrykaSentencja);
    MetrykaText = nazwany(new QPlainTextEdit(strona), "MetrykaText");
    f->addRow(tr("Metryka"), zPolem(MetrykaText, ButtonPole3, 3));
    return strona;
}

namespace {

// The four texts of the title page and their controls on the parameters tab.
struct CzcionkaMetryki
{
    const char* klucz;
    const char* tekst;
    QLineEdit* TFormGenWidok::*font;
    PanelKoloru* TFormGenWidok::*kolor;
    QLineEdit* TFormGenWidok::*przesuniecie;
    QComboBox* TFormGenWidok::*wyrownanie; // null: not aligned
};

// The texts stand outside the class, so the marking macro names the translation context itself;
// tr() in budujParametry() then finds them there. Only the last two rows have an alignment list.
// The first member also ends the object names: "TS" gives FontTS, KolorTS and PrzeTS.
const CzcionkaMetryki CzcionkiMetryki[] = {
    {"T", QT_TRANSLATE_NOOP("TFormGenWidok", "Czcionka dla tytułu"), &TFormGenWidok::FontT, &TFormGenWidok::KolorT,
     &TFormGenWidok::PrzeT, nullptr},
    {"TS", QT_TRANSLATE_NOOP("TFormGenWidok", "Czcionka dla podtytułu"), &TFormGenWidok::FontTS,
     &TFormGenWidok::KolorTS, &TFormGenWidok::PrzeTS, nullptr},
    {"S", QT_TRANSLATE_NOOP("TFormGenWidok", "Czcionka dla sentencji"), &TFormGenWidok::FontS, &TFormGenWidok::KolorS,
     &TFormGenWidok::PrzeS, &TFormGenWidok::WyrS},
    {"M", QT_TRANSLATE_NOOP("TFormGenWidok", "Czcionka dla metryki"), &TFormGenWidok::FontM, &TFormGenWidok::KolorM,
     &TFormGenWidok::PrzeM, &TFormGenWidok::WyrM},
};

} // namespace

QWidget* TFormGenWidok::budujParametry()
{
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    for (const CzcionkaMetryki& c : CzcionkiMetryki) {
        const QString k = QString::fromLatin1(c.klucz);
        auto* w = new QHBoxLayout;
        // The temporary string lives until the end of this statement, long enough because
        // nazwany() copies the name.
        w->addWidget(edit(this->*c.font, ("Font" + std::string(c.klucz)).c_str()), 1);
        QToolButton* wybor = nullptr;
        przyciskTrzyKropki(wybor, ("ButtonFont" + std::string(c.klucz)).c_str());
        connect(wybor, &QToolButton::clicked, this, [this, k] { WybierzCzcionke(k); });
        w->addWidget(wybor);
        w->addWidget(kolor(this->*c.kolor, ("Kolor" + std::string(c.klucz)).c_str()));
        w->addWidget(new QLabel(tr("Przesunięcie"), strona));
        w->addLayout(liczba(this->*c.przesuniecie, ("Prze" + std::string(c.klucz)).c_str()));
        if (c.wyrownanie)
            w->addWidget(combo(this->*c.wyrownanie, ("Wyr" + std::string(c.klucz)).c_str(),
                               {tr("do lewej"), tr("do środka"), tr("do prawej")}));
        f->addRow(tr(c.tekst), w);
    }
    f->addRow(tr("Przesunięcie zdjęcia"), liczba(PrzesP, "PrzesP"));
    f->addRow(tr("Wysokość zdjęcia"), liczba(WysP, "WysP"));
    f->addRow(tr("Szerokość strony tytułowej"), liczba(SzerStrony, "SzerStrony"));
    f->addRow(check(LiniaRozdz, "LiniaRozdz", tr("Pokaż linię rozdzielającą stronę tytułową i drzewo")));
    f->addRow(tr("Kolor linii rozdzielającej"), kolor(KolorLinii, "KolorLinii"));
    return strona;
}

// Collects what the controls show now, without checking it; the callers that need a check do it
// afterwards. Fields that no row covers keep the values of a new GenWidokDane unless they are set
// by hand, as the three below are.
GenWidokDane TFormGenWidok::Dane() const
{
    GenWidokDane d;
    for (const PoleDialogu& p : SettingsControls(*this))
        czytaj(p, d);
    d.IdOsoby = m_idOsoby;
    d.IdZestawu = Zestaw->currentIndex() >= 0 ? Zestaw->currentData().toInt() : -1;
    // The buttons give 1, 2 or 3, and 5 for all the rest. As PokazDane() shows 3 with the button
    // for 2 and everything above 3 with SrodekPoz, a stored 3 is read back as 2 and a stored 4 as
    // 5.
    d.Orientacja = Gora->isChecked() ? 1 : SrodekPion->isChecked() ? 2 : Dol->isChecked() ? 3 : 5;
    return d;
}

void TFormGenWidok::PokazDane(const GenWidokDane& d)
{
    m_wypelnianie = true;
    for (const PoleDialogu& p : SettingsControls(*this))
        pokaz(p, d);
    m_idOsoby = d.IdOsoby;
    pokazOsobe();
    (d.Orientacja == 1 ? Gora : d.Orientacja <= 3 ? SrodekPion : SrodekPoz)->setChecked(true);
    // The sets may have changed since the last fill, so the list is built anew. Each item carries
    // the set's ID as its data, and selecting and reading go by that ID, not by name or position.
    Zestaw->clear();
    SortujZestawyParametrow(ListaZestawowParametrow);
    for (const ZestawParametrow* s : ListaZestawowParametrow)
        Zestaw->addItem(s->Nazwa, s->ID);
    // Tried in turn: the stored set, the set with ID -1, then the first item. When the list is
    // empty, setCurrentIndex(0) selects nothing and Dane() gives -1.
    int wybor = Zestaw->findData(d.IdZestawu);
    if (wybor < 0)
        wybor = Zestaw->findData(-1);
    Zestaw->setCurrentIndex(wybor < 0 ? 0 : wybor);
    m_wypelnianie = false;
    // Signals come only from controls whose value changed, so the rules are applied once more for
    // the whole dialog. The argument false keeps ZmianaTypu() from asking about the name.
    ZmianaTypu(false);
    regulyNaglowka();
}

void TFormGenWidok::pokazOsobe()
{
    // -1 means no person and shows an empty field. An id that is not found, also because no base
    // is open, shows N.N., while m_idOsoby itself stays as it is.
    TDaneOsoby* o = gBaza && m_idOsoby != -1 ? gBaza->FindOsoba(m_idOsoby) : nullptr;
    Osoba->setText(o ? o->DisplayName(OpisOsobyRaportu) : (m_idOsoby != -1 ? QStringLiteral("N.N.") : QString()));
}

// Prepares the dialog but does not open it. A null widok means a new view: the values come from
// NowyWidok() and ZastosujUstawienia() creates the object later. The dialog keeps the pointer, so
// the view must live as long as it is being edited here.
void TFormGenWidok::EdytujUstawieniaWidoku(TWidok* widok, bool ukryjZastosuj, std::function<void()> przebuduj)
{
    PageControl1->setCurrentIndex(0);
    // Reset here and read in FormShow(), so a request for the header or footer tab has to be made
    // after this call.
    m_tagStrony = 0;
    BitBtnZastosuj->setVisible(!ukryjZastosuj);
    LabelDataAktualizacji->clear();
    m_widok = widok;
    m_przebuduj = std::move(przebuduj);
    if (widok) {
        // DataAkt counts days from the base date used below. The cast drops a fraction, so
        // 45000.75 adds 45000 days. Values up to 10 are taken as no date and leave the label
        // empty.
        if (widok->DataAkt > 10)
            LabelDataAktualizacji->setText(
                tr("Data aktualizacji") + QStringLiteral(": ") +
                QLocale().toString(QDate(1899, 12, 30).addDays(static_cast<qint64>(widok->DataAkt)),
                                   QLocale::ShortFormat));
        PokazDane(GenWidokDane::ZWidoku(*widok));
    } else {
        PokazDane(GenWidokDane::NowyWidok(gBaza));
    }
    ButtonWybierzOsobe->setEnabled(static_cast<bool>(m_uslugi.wybierzOsobe));
}

void TFormGenWidok::pokazBlad(const GenWidokDane::Blad& b)
{
    orma::showMessage(b.komunikat);
    // The tab must be in front before a field on it can take the focus. b.pole is an object name;
    // when no control has it, only the focus step is skipped.
    PageControl1->setCurrentIndex(0);
    if (QWidget* w = findChild<QWidget*>(b.pole))
        w->setFocus();
}

// Returns false, with nothing stored or created, when the check reports an error; a message that
// is not empty is the sign of one. With zPrzycisku true the values are stored and the dialog stays
// open, with false it is accepted.
bool TFormGenWidok::ZastosujUstawienia(bool zPrzycisku)
{
    const GenWidokDane d = Dane();
    const GenWidokDane::Blad b = d.Sprawdz();
    if (!b.komunikat.isEmpty()) {
        pokazBlad(b);
        return false;
    }
    TWidok* cel = m_widok;
    if (!cel) {
        // Created only after the check has passed. m_widok takes the new object further down, so
        // applying a second time updates it instead of making another. Without a base its ID is
        // -1.
        cel = new TWidok;
        cel->ID = gBaza ? gBaza->NextId() : -1;
        cel->Ustawienia.Skala = 100;
    }
    d.Zapisz(*cel);
    // The title page shown again as stored (two decimals).
    GenWidokDane pokazane = d;
    // Read back from cel after Zapisz(), so the fields show the values that were stored and a
    // further apply starts from them.
    pokazane.UstawMetryke(cel->Ustawienia.Metryka);
    m_wypelnianie = true;
    for (const auto& [pole, tekst] :
         {std::pair{PrzeT, pokazane.PrzesT}, std::pair{PrzeTS, pokazane.PrzesTS}, std::pair{PrzeS, pokazane.PrzesS},
          std::pair{PrzeM, pokazane.PrzesM}, std::pair{PrzesP, pokazane.PrzesP}, std::pair{WysP, pokazane.WysP},
          std::pair{SzerStrony, pokazane.SzerStrony}})
        pole->setText(tekst);
    m_wypelnianie = false;
    m_widok = cel;
    if (zPrzycisku) {
        if (m_przebuduj) {
            // Only the rebuild is covered: the cursor goes back at the end of this block, also if
            // the call throws.
            const TWaitCursor czekaj;
            m_przebuduj();
        }
    } else {
        accept();
    }
    return true;
}

// Sets what each tree type allows; the numbers are positions in the Typ list. Type 2, for
// instance, enables ZdjeciaType, the box sizes and PowielajZw, disables RozwijajAdopcje and
// UkryjNN, and hides LinieZycia. Type 4 leaves only PowielajZw enabled of these.
void TFormGenWidok::ZmianaTypu(bool przezUzytkownika)
{
    const int t = Typ->currentIndex();
    LinieZycia->setVisible(t == 5 || t == 6);
    PokazRodzenstwo->setEnabled(t == 3);
    ZdjeciaType->setEnabled(t >= 1 && t <= 3);
    RozwijajAdopcje->setEnabled(t == 1 || t == 3 || t == 5);
    UkryjNN->setEnabled(t == 1 || t == 3 || t == 5);
    const bool pudelka = t >= 1 && t <= 3;
    for (QWidget* w : std::initializer_list<QWidget*>{MaksSzerokosc, SzerokoscZdjecia, WysNag, WysWiersz, WysWierszZw,
                                                      SpeedButtonDomyslne, OdstepOsoby, OdstepPokolenia})
        w->setEnabled(pudelka);
    Szerokosc->setEnabled(pudelka && MaksSzerokosc->isChecked());
    OpisZwLiczbaLinii->setEnabled(t != 0 && t != 4);
    LiczbaLiniiOpisu->setEnabled(t != 0 && t != 4);
    PowielajZw->setEnabled(t == 2 || t == 3 || t == 4 || t == 6);
    if (przezUzytkownika)
        ZaproponujNazwe();
    regulyRodzenstwa();
    // regulyZdjec() asks whether ZdjeciaType is enabled, so it has to run after that was set
    // above.
    regulyZdjec();
}

// Two levels: type 3 opens the first three boxes, and the last two also need PokazWsp ticked. A
// tick in a disabled box is kept, not cleared, so Dane() still reads it.
void TFormGenWidok::regulyRodzenstwa()
{
    const int t = Typ->currentIndex();
    const bool wsp = PokazWsp->isChecked();
    for (QCheckBox* c : {RodzOsoby, PokazPotomkow, PokazWsp})
        c->setEnabled(t == 3);
    for (QCheckBox* c : {RodzWsp, TrybDolaczWspl})
        c->setEnabled(t == 3 && wsp);
}

// CentrujOpisy depends on WidokZdjec, whose state is set first, so the order counts. With choice
// 2, WidokZdjec is available but ZdjecieZwiazku is not; with 3 all three are off.
void TFormGenWidok::regulyZdjec()
{
    const bool on = ZdjeciaType->isEnabled();
    WidokZdjec->setEnabled(on && ZdjeciaType->currentIndex() != 3);
    ZdjecieZwiazku->setEnabled(on && ZdjeciaType->currentIndex() <= 1);
    CentrujOpisy->setEnabled(WidokZdjec->isEnabled() && WidokZdjec->isChecked());
}

// Each of the three parts hangs on its own tick box. The parameters tab is not covered, so its
// controls stay usable when the title page is off.
void TFormGenWidok::regulyNaglowka()
{
    const bool n = NaglowekR->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{NaglowekT, NaglowekWY, NaglowekFN, NaglowekFS, NaglowekFK, NaglowekSize})
        w->setEnabled(n);
    const bool s = StopkaR->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{StopkaT, StopkaDa, StopkaWY, StopkaFN, StopkaFS, StopkaFK, StopkaSize})
        w->setEnabled(s);
    const bool m = MetrykaPokaz->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{MetrykaTytul, MetrykaTytulSub, MetrykaZdjecie, ButtonZdjecie, MetrykaSentencja,
                                         MetrykaText, ButtonPole1, ButtonPole2, ButtonPole3})
        w->setEnabled(m);
}

// An empty proposal changes nothing, and an empty name takes the proposal without asking. A name
// already there is replaced only after Yes; No and Cancel both keep it.
void TFormGenWidok::ZaproponujNazwe()
{
    const QString propozycja = PropozycjaNazwy(gBaza, m_idOsoby, Typ->currentIndex());
    if (propozycja.isEmpty())
        return;
    if (Nazwa->text().isEmpty()) {
        Nazwa->setText(propozycja);
        return;
    }
    if (orma::askYesNoCancel(tr("Czy chcesz zmienić nazwę drzewa na:\n\n") + propozycja, orma::questionCaption()) ==
        orma::Button::Yes)
        Nazwa->setText(propozycja);
}

void TFormGenWidok::WybierzCzcionke(const QString& klucz)
{
    const CzcionkaMetryki* c = nullptr;
    for (const CzcionkaMetryki& k : CzcionkiMetryki) {
        if (klucz == QLatin1String(k.klucz))
            c = &k;
    }
    if (!c || !m_uslugi.wybierzCzcionkeDialog)
        return;
    QLineEdit* tekst = this->*c->font;
    PanelKoloru* panel = this->*c->kolor;
    QString czcionka = tekst->text();
    int k = panel->Kolor();
    if (!m_uslugi.wybierzCzcionkeDialog(this, czcionka, k))
        return;
    tekst->setText(czcionka);
    panel->UstawKolor(k);
}

void TFormGenWidok::KrokLiczby(QLineEdit* pole, bool wGore)
{
    if (pole)
        StepNumericEdit(pole, wGore, 0, 100);
}

void TFormGenWidok::WybierzZdjecie()
{
    if (!m_uslugi.wybierzZdjecieDialog)
        return;
    const QString plik = m_uslugi.wybierzZdjecieDialog(this, MetrykaZdjecie->text());
    if (!plik.isEmpty())
        MetrykaZdjecie->setText(plik);
}

// Fields 1 and 2 get one placeholder between # signs; any other number means the memo. The old
// content is replaced in each case.
void TFormGenWidok::WstawWartoscDomyslna(int pole)
{
    if (pole == 1) {
        MetrykaTytul->setText(QStringLiteral("#IMIE_NAZWISKO_PROBANTA#"));
    } else if (pole == 2) {
        MetrykaTytulSub->setText(QStringLiteral("#TYP_DRZEWA#"));
    } else {
        MetrykaText->setPlainText(DomyslnaMetrykaTekst().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The caret goes to the start, so a field inserted next by WstawPole() lands before the
        // default text.
        QTextCursor c = MetrykaText->textCursor();
        c.movePosition(QTextCursor::Start);
        MetrykaText->setTextCursor(c);
    }
}

void TFormGenWidok::WstawPole(int pole, int tag)
{
    if (pole == 1 || pole == 2) {
        QLineEdit* w = pole == 1 ? MetrykaTytul : MetrykaTytulSub;
        w->setText(WstawPoleDoTytulu(w->text(), tag));
        return;
    }
    if (tag == 200) {
        MetrykaText->clear();
        return;
    }
    // Goes in at the caret and replaces a selection if there is one. Spaces and line ends around
    // the piece are trimmed, so it can be placed within a line.
    MetrykaText->textCursor().insertText(
        TekstPolaMetryki(tag).trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Works on the current tab only: tab 5 goes through UstawMetryke(), tab 4 presets or empties the
// text fields. From another tab nothing happens, in line with the menu being enabled just for
// those two.
void TFormGenWidok::PrzywrocDomyslne()
{
    if (PageControl1->currentIndex() == 5) {
        TMetrykaSettings domyslne;
        if (m_widok)
            m_widok->Ustawienia.Metryka.SetDefaults();
        // Starts from what the controls show, so changes on the other tabs that are not applied
        // yet survive the new fill.
        GenWidokDane d = Dane();
        d.UstawMetryke(domyslne);
        const int strona = PageControl1->currentIndex();
        PokazDane(d);
        PageControl1->setCurrentIndex(strona);
    } else if (PageControl1->currentIndex() == 4) {
        WstawWartoscDomyslna(1);
        WstawWartoscDomyslna(2);
        WstawWartoscDomyslna(3);
        MetrykaZdjecie->clear();
        MetrykaSentencja->clear();
    }
}

// Copies from the controls, not from m_widok, so values not yet applied are spread too. Which part
// is written depends on the tab: 4 the texts, 5 the result of Metryka(), which is given each
// view's present settings.
void TFormGenWidok::ZapiszDlaWszystkich()
{
    const int strona = PageControl1->currentIndex();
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

// Checks with SprawdzRozmiary(), not with Sprawdz() as applying does. No view is written here: the
// values go to ZapiszRozmiaryDomyslne() with gBaza. False means that a message was shown and
// nothing was saved.
bool TFormGenWidok::UstawJakoDomyslne()
{
    const GenWidokDane d = Dane();
    const GenWidokDane::Blad b = d.SprawdzRozmiary();
    if (!b.komunikat.isEmpty()) {
        pokazBlad(b);
        return false;
    }
    d.ZapiszRozmiaryDomyslne(gBaza);
    return true;
}

// m_tagStrony is a request for a tab, not its position: 3 opens tab 2 and 4 opens tab 3; another
// value keeps the current tab.
void TFormGenWidok::FormShow()
{
    regulyNaglowka();
    if (m_tagStrony == 3)
        PageControl1->setCurrentIndex(2);
    else if (m_tagStrony == 4)
        PageControl1->setCurrentIndex(3);
    SpeedButtonMenu->setEnabled(PageControl1->currentIndex() >= 4);
    SpeedButtonDomyslne->setVisible(!WersjaPrzegladarki());
}

// Enter in a one-line edit saves and closes, as does Ctrl+Enter in a memo, where plain Enter is
// needed for new lines. In other controls the key goes to the base class. If the check fails, the
// focus stays where pokazBlad() left it.
void TFormGenWidok::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* f = focusWidget();
        const bool edycja = qobject_cast<QLineEdit*>(f) != nullptr;
        const bool memo = qobject_cast<QPlainTextEdit*>(f) != nullptr && (event->modifiers() & Qt::ControlModifier);
        if (edycja || memo) {
            if (ZastosujUstawienia(false))
                BitBtnZamknij->setFocus();
            // The key is not passed on after this: QDialog would press the default button and save
            // a second time.
            event->accept();
            return;
        }
    }
    ProgramDialog::keyPressEvent(event);
}

bool TFormGenWidok::eventFilter(QObject* obiekt, QEvent* event)
{
    // Correcting on leaving the field lets the user type half-finished values in peace. The event
    // is not swallowed here; the base class decides what happens to it next.
    if (event->type() == QEvent::FocusOut) {
        if (auto* e = qobject_cast<QLineEdit*>(obiekt))
            e->setText(PoprawPole(e->objectName(), e->text()));
    }
    return ProgramDialog::eventFilter(obiekt, event);
}
