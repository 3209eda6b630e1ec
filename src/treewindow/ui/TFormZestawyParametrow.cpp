/*
 * Builds and runs a five-tab editor for named parameter sets of tree charts, with the list of sets
 * on the left. Small helpers create the controls and register them by name in m_kontrolki, colours
 * live as integers in m_kolory, and the tables m_int and m_bool tie control names to set fields,
 * so the same loops load and save them. Picking a row copies the set's box styles into m_robocze
 * and fills the controls; edits stay there until SaveToZestaw writes them to a set. Five groups
 * share one block of style controls, and m_grupa tells which group it holds, or -1 for none.
 * OtworzZestaw is the entry point, as it fills the attribute lists before a set is shown.
 */
#include "treewindow/ui/TFormZestawyParametrow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "chart/TeksturyWbudowane.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/ZestawParametrow.h"
#include "treewindow/ZestawyOperacje.h"

// Points to the dialog constructed last; its constructor sets it and its destructor clears it.
TFormZestawyParametrow* FormZestawyParametrow = nullptr;

namespace {

using Z = ZestawParametrow;

// Unpacks a colour kept as one integer with red in the lowest byte, then green, then blue. For
// example 255 gives pure red and 0xFF0000 gives pure blue. The order is the reverse of the usual
// RRGGBB notation, so the number can't be passed to QColor directly.
QColor kolorQt(int c)
{
    // Negative values mean "no colour" in the sets (see the -1 in ZapiszUstawieniaElementu) and
    // have no channels to unpack, so they are drawn as white.
    if (c < 0)
        return QColor(Qt::white);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The inverse of kolorQt for values from 0 to 0xFFFFFF. Red 255, green 128, blue 0 gives 255 + 128
// * 256 = 33023. Alpha is dropped and the result is never negative, so a picked colour can't be
// confused with the -1 marker.
int kolorT(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Box-style kinds of the groups of "Kolorystyka".
constexpr int RodzajeGrup[] = {0, 2, 9, 8, 5};

// The position in this table is what a set stores in Tytul, so inserting or reordering entries
// would change the meaning of sets already saved; new formats belong at the end. The texts are
// UTF-8 and need QString::fromUtf8.
const char* const FormatyTytulu[] = {"[Imię]",
                                     "[Imię] [Nazwisko]",
                                     "[Imię] [Nazwisko rodowe]",
                                     "[Imię] [Nazwisko] [Nazwisko rodowe]",
                                     "[Nazwisko]",
                                     "[Nazwisko] [Imię]",
                                     "[Nazwisko rodowe] [Imię]",
                                     "[Nazwisko] [Imię] [Nazwisko rodowe]",
                                     "[Nazwisko rodowe]",
                                     "[Imię] [Nazwisko] / [Nazwisko rodowe]",
                                     "[Imię] NL [Nazwisko]",
                                     "[Imię] NL [Nazwisko rodowe]",
                                     "[Imię] NL [Nazwisko] / [Nazwisko rodowe]"};

} // namespace

// Passes on a ParameterSetServices with no callbacks given, so folder() falls back to
// FolderTekstur(), textures are picked with the standard file dialog and no view is told about
// saved sets.
TFormZestawyParametrow::TFormZestawyParametrow(QWidget* parent)
    : TFormZestawyParametrow(ParameterSetServices{}, parent)
{
}

// Builds the list, the buttons and the five tabs, but shows no set yet; that waits for
// OtworzZestaw. The tab builders also append to m_int and m_bool, so each of them must run exactly
// once per dialog.
TFormZestawyParametrow::TFormZestawyParametrow(ParameterSetServices uslugi, QWidget* parent)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Zestawy parametrów dla drzew"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(900, 620);
    auto* glowny = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListViewZestawy"));
    m_lista->setHeaderLabels({tr("Nazwa zestawu")});
    m_lista->setRootIsDecorated(false);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lewa->addWidget(m_lista, 1);
    // Creates a button in the left column and registers it by name, so that wybranoWiersz can
    // enable or disable it later. Capturing by reference is fine because the helper is only called
    // inside this constructor; the click handlers themselves capture this.
    const auto przycisk = [&](const QString& nazwa, const QString& tekst, auto fn) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(nazwa);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a
        // field could then trigger one of them, for instance the delete button.
        b->setAutoDefault(false);
        m_kontrolki.insert(nazwa, b);
        connect(b, &QPushButton::clicked, this, fn);
        lewa->addWidget(b);
        return b;
    };
    przycisk(QStringLiteral("BitBtnZapisz"), tr("Zapisz"), [this] { Zapisz(); });
    przycisk(QStringLiteral("BitBtnZapiszJako"), tr("Zapisz zestaw jako..."), [this] { ZapiszJako(); });
    przycisk(QStringLiteral("ZmienNazwe"), tr("Zmień nazwę..."), [this] { ZmienNazwe(); });
    przycisk(QStringLiteral("BitBtnUsun"), tr("Usuń zestaw"), [this] { Usun(); });
    przycisk(QStringLiteral("BitBtnZamknij"), tr("Zamknij"), [this] { reject(); });
    glowny->addLayout(lewa, 1);
    m_strony = new QTabWidget(this);
    m_strony->setObjectName(QStringLiteral("PageControl1"));
    m_strony->addTab(budujOgolne(), tr("Ogólne"));
    m_strony->addTab(budujTlo(), tr("Tło"));
    m_strony->addTab(budujKolorystyke(), tr("Kolorystyka"));
    m_strony->addTab(budujZakres(), tr("Zakres danych"));
    m_strony->addTab(budujSchematy(), tr("Schematy kolorystyczne"));
    glowny->addWidget(m_strony, 3);
    // Connected after the tabs exist, because wybranoWiersz fills controls on all of them.
    connect(m_lista, &QTreeWidget::itemSelectionChanged, this, [this] { wybranoWiersz(); });
    for (const char* n : FormatyTytulu)
        m_formatyTytulu.append(QString::fromUtf8(n));
    m_strony->setCurrentIndex(0);
    FormZestawyParametrow = this;
}

TFormZestawyParametrow::~TFormZestawyParametrow()
{
    // Clears the global only if it still refers to this object; a dialog constructed later may
    // have taken it over, and that pointer has to survive.
    if (FormZestawyParametrow == this)
        FormZestawyParametrow = nullptr;
}

// The folder used for texture copies and for storing the sets. It is asked for anew at each use,
// so a callback may return a different folder during the dialog's life.
QString TFormZestawyParametrow::folder() const
{
    return m_uslugi.folderKonfiguracji ? m_uslugi.folderKonfiguracji() : FolderTekstur();
}

// Creates a combo box and registers it under its name. The name is the only link between the
// control and the code that reads or fills it, so it must match the strings in m_int and in the
// Kontrolka calls exactly; a typo shows up at run time, not when compiling.
QComboBox* TFormZestawyParametrow::combo(QWidget* rodzic, const QString& nazwa, const QStringList& pozycje)
{
    auto* c = new QComboBox(rodzic);
    c->setObjectName(nazwa);
    c->addItems(pozycje);
    m_kontrolki.insert(nazwa, c);
    return c;
}

QCheckBox* TFormZestawyParametrow::check(QWidget* rodzic, const QString& nazwa, const QString& tekst)
{
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(nazwa);
    m_kontrolki.insert(nazwa, c);
    return c;
}

QSpinBox* TFormZestawyParametrow::spin(QWidget* rodzic, const QString& nazwa, int od, int doo)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(nazwa);
    s->setRange(od, doo);
    m_kontrolki.insert(nazwa, s);
    return s;
}

// Makes a small button that serves as a colour swatch. The colour itself is held in m_kolory under
// the button's name, and the button only displays it as its background.
QToolButton* TFormZestawyParametrow::panel(QWidget* rodzic, const QString& nazwa)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(nazwa);
    b->setFixedSize(40, 20);
    m_kontrolki.insert(nazwa, b);
    // The name is captured by value since the handler outlives this call. The picker starts from
    // the current colour, and an invalid result means the user cancelled, so the old colour stays.
    connect(b, &QToolButton::clicked, this, [this, nazwa] {
        const QColor c = QColorDialog::getColor(kolorQt(kolor(nazwa)), this);
        if (!c.isValid())
            return;
        // Changes only the swatch; the set gets the colour when it is saved. The strip colour is
        // also the text colour of the death symbols, which therefore need a redraw.
        ustawKolor(nazwa, kolorT(c));
        if (nazwa == QLatin1String("PanelKolorPasek"))
            znacznikZgonu();
    });
    // Has to follow the registration above, because ustawKolor finds the button through
    // m_kontrolki in order to paint it. The swatch starts out black.
    ustawKolor(nazwa, 0);
    return b;
}

// Keeps the raw number in m_kolory and paints the swatch from it. A negative value looks white but
// stays negative in the map, so showing a set and saving it again does not turn "no colour" into
// white. For k = 255 the style becomes "background: #ff0000;".
void TFormZestawyParametrow::ustawKolor(const QString& nazwa, int k)
{
    m_kolory.insert(nazwa, k);
    if (QWidget* w = m_kontrolki.value(nazwa))
        w->setStyleSheet(QStringLiteral("background: %1;").arg(kolorQt(k).name()));
}

// Returns the stored number, not the one painted on the swatch. A name never given a colour yields
// 0, which is black.
int TFormZestawyParametrow::kolor(const QString& nazwa) const
{
    return m_kolory.value(nazwa, 0);
}

// Builds the tab with line widths, line colours and numbering options, then adds its controls to
// the field tables.
QWidget* TFormZestawyParametrow::budujOgolne()
{
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    f->addRow(new QLabel(tr(" Linie do dzieci "), strona));
    f->addRow(tr("Grubość"), combo(strona, QStringLiteral("EGrubPolaczen"), {"1", "2", "4", "6"}));
    QStringList odstepy;
    // Offers the 15 even numbers from 2 to 30. The set stores the number itself and not its
    // position, so this list can be extended without touching saved sets.
    for (int i = 2; i <= 30; i += 2)
        odstepy.append(QString::number(i));
    f->addRow(tr("Odstęp"), combo(strona, QStringLiteral("EGrubPolaczenOdstepy"), odstepy));
    f->addRow(tr("Kolor od związku #1"), panel(strona, QStringLiteral("PanelDzieci1")));
    f->addRow(tr("Kolor od związku #2"), panel(strona, QStringLiteral("PanelDzieci2")));
    f->addRow(tr("Kolor od związku #3"), panel(strona, QStringLiteral("PanelDzieci3")));
    f->addRow(tr("Kolor linii wątpliwej"), panel(strona, QStringLiteral("PanelDzieciWatpliwej")));
    f->addRow(tr("Kolor od związku N.N."), panel(strona, QStringLiteral("PanelDzieciNN")));
    f->addRow(check(strona, QStringLiteral("CheckBoxLinieKrzywe"), tr("Linie krzywe")));
    f->addRow(new QLabel(tr(" Linie do przodków (od drugiego pokolenia)"), strona));
    f->addRow(tr("Grubość"), combo(strona, QStringLiteral("EditGruboscPrzodki"), {"1", "2", "4", "6"}));
    f->addRow(tr("Kolor"), panel(strona, QStringLiteral("PanelPolaczeniaPrzodki")));
    f->addRow(tr("Styl linii"), combo(strona, QStringLiteral("AdvComboBoxPrzodkiStylLiniii"),
                                      {tr("Linia łamana"), tr("Linia prosta"), tr("Linia krzywa")}));
    f->addRow(new QLabel(tr(" Linie łączące związki "), strona));
    f->addRow(tr("Grubość"), spin(strona, QStringLiteral("EGrubPolaczenZw"), 1, 5));
    f->addRow(tr("Kolor"), panel(strona, QStringLiteral("PanelPolaczeniaZW")));
    f->addRow(tr("Linia #1"), panel(strona, QStringLiteral("PanelKolorZwLinia1")));
    f->addRow(tr("Linia #2"), panel(strona, QStringLiteral("PanelKolorZwLinia2")));
    f->addRow(tr("Linia #3"), panel(strona, QStringLiteral("PanelKolorZwLinia3")));
    f->addRow(check(strona, QStringLiteral("CheckBoxPokazOpisZwiazku"), tr("Pokaż opis związku na widoku")));
    f->addRow(check(strona, QStringLiteral("CheckBoxSymbolZwiazku"), tr("Pokaż symbol związku na widoku")));
    f->addRow(check(strona, QStringLiteral("CheckBoxZmiejszCzcionke"),
                    tr("Zmniejsz czcionkę jeżeli pole nazwisko i imię nie mieści się w ramce")));
    f->addRow(check(strona, QStringLiteral("CheckBoxZdjecieObwodka"), tr("Pokaż ramkę na około zdjęcia")));
    f->addRow(check(strona, QStringLiteral("CheckBoxZdjecieKsztaltRamki"),
                    tr("Pokaż zdjęcie w ramce kwadratowej zamiast w owalnej")));
    f->addRow(check(strona, QStringLiteral("CheckBoxShowTime"), tr("Pokaż wiek osoby")));
    f->addRow(check(strona, QStringLiteral("CheckBoxHideChildName"), tr("Ukryj nazwisko dzieci")));
    f->addRow(check(strona, QStringLiteral("CheckBoxDrugieImie"), tr("Pokaż drugie imię")));
    f->addRow(tr("Sposób numeracji współmałżonków"),
              combo(strona, QStringLiteral("ComboBoxOznaczenieWspolmalzonkow"),
                    {tr("Brak"), tr("[Indeks związku]"), tr("[Indeks związku].[Liczba dzieci]")}));
    f->addRow(tr("Sposób numeracji dzieci"), combo(strona, QStringLiteral("ComboBoxOznaczenieDzieci"),
                                                   {tr("Brak"), tr("[Indeks związku].[Indeks dziecka w związku]")}));
    f->addRow(tr("Pokaż nad ramką"), combo(strona, QStringLiteral("ComboBoxPokazNumeracjeNaWidoku"),
                                           {tr("nie"), tr("NG (numer genealogiczny)"), tr("ID lub Ident. osoby")}));
    // Each row holds a control name, the field of ZestawParametrow and a kind: 0 stores the combo
    // index, 1 a swatch colour, 2 the number written in the combo's text, 3 a spin box value.
    // PokazZestaw and SaveToZestaw cast the control according to the kind, so a kind that does not
    // fit the control would be undefined behaviour.
    m_int.insert(m_int.end(), {{"EGrubPolaczen", &Z::GruboscDzieci, 2},
                               {"EGrubPolaczenOdstepy", &Z::Z_GruboscDzieciOdstep, 2},
                               {"PanelDzieci1", &Z::KolorDzieci, 1},
                               {"PanelDzieci2", &Z::KolorDzieci2, 1},
                               {"PanelDzieci3", &Z::KolorDzieci3, 1},
                               {"PanelDzieciWatpliwej", &Z::DzieciKolorWatpliwe, 1},
                               {"PanelDzieciNN", &Z::KolorDzieciNN, 1},
                               {"EditGruboscPrzodki", &Z::GruboscPrzodki, 2},
                               {"PanelPolaczeniaPrzodki", &Z::KolorPrzodki, 1},
                               {"AdvComboBoxPrzodkiStylLiniii", &Z::PrzodkiStylLinii, 0},
                               {"EGrubPolaczenZw", &Z::GruboscZwiazki, 3},
                               {"PanelPolaczeniaZW", &Z::KolorZwiazki, 1},
                               {"PanelKolorZwLinia1", &Z::ZwiazkiKolor1, 1},
                               {"PanelKolorZwLinia2", &Z::ZwiazkiKolor2, 1},
                               {"PanelKolorZwLinia3", &Z::ZwiazkiKolor3, 1},
                               {"ComboBoxOznaczenieWspolmalzonkow", &Z::TypWyrWsp, 0},
                               {"ComboBoxOznaczenieDzieci", &Z::TypWyrDzieci, 0},
                               {"ComboBoxPokazNumeracjeNaWidoku", &Z::ShowNumeracja, 0}});
    // Plain bool fields only. CheckBoxLinieKrzywe and CheckBoxZdjecieKsztaltRamki are left out
    // because their fields hold numbers (1 or 0, and 1 or 2), which PokazZestaw and SaveToZestaw
    // convert by hand.
    m_bool.insert(m_bool.end(), {{"CheckBoxPokazOpisZwiazku", &Z::OpisZwiazkuNaWidoku},
                                 {"CheckBoxSymbolZwiazku", &Z::SymbolZ},
                                 {"CheckBoxZmiejszCzcionke", &Z::ZmiejszajCzcionki},
                                 {"CheckBoxZdjecieObwodka", &Z::ZdjecieObwodka},
                                 {"CheckBoxShowTime", &Z::ShowTime},
                                 {"CheckBoxHideChildName", &Z::HideChildName},
                                 {"CheckBoxDrugieImie", &Z::WyswietlajDrugieImie}});
    // The page is taller than the dialog is likely to be, so it is scrolled. The scroll area takes
    // ownership of the page, and it is the scroll area that goes into the tab widget.
    auto* przewijanie = new QScrollArea(this);
    przewijanie->setWidget(strona);
    przewijanie->setWidgetResizable(true);
    return przewijanie;
}

// Builds the background tab: an on/off box, a preview, a button for choosing a file, a grid of
// built-in textures and the colours of background and outer frame. The texture chosen is kept in
// m_tekstura and not in a field table, because saving it goes through ZapiszTeksture.
QWidget* TFormZestawyParametrow::budujTlo()
{
    auto* strona = new QWidget(this);
    strona->setObjectName(QStringLiteral("TabSheetTlo"));
    auto* u = new QVBoxLayout(strona);
    auto* gora = new QHBoxLayout;
    // A check box despite its name. It has no handler; its state is read in SaveToZestaw, and the
    // two methods that pick a texture tick it.
    QCheckBox* t = check(strona, QStringLiteral("RadioButtonTekstura"), tr("Tekstura"));
    gora->addWidget(t);
    m_obrazTekstury = new QLabel(strona);
    m_obrazTekstury->setObjectName(QStringLiteral("ImageTekstura"));
    m_obrazTekstury->setFixedSize(96, 96);
    m_obrazTekstury->setFrameShape(QFrame::Box);
    gora->addWidget(m_obrazTekstury);
    auto* wybierz = new QPushButton(tr("Wybierz..."), strona);
    wybierz->setObjectName(QStringLiteral("SpeedButton2"));
    // A supplied callback replaces the standard file dialog. Either way an empty path means that
    // nothing was chosen, and the present texture stays.
    connect(wybierz, &QPushButton::clicked, this, [this] {
        QString plik;
        if (m_uslugi.wybierzPlik)
            plik = m_uslugi.wybierzPlik(this);
        else
            plik = QFileDialog::getOpenFileName(this, tr("Otwórz teksturę"), QString(),
                                                tr("Wszystkie pliki(*.jpg;*.jpeg)") +
                                                    QStringLiteral(" (*.jpg *.jpeg *.JPG *.JPEG)"));
        if (!plik.isEmpty())
            WybierzPlikTekstury(plik);
    });
    gora->addWidget(wybierz);
    gora->addStretch(1);
    u->addLayout(gora);
    auto* siatka = new QGridLayout;
    const QStringList nazwy = NazwyTeksturWbudowanych();
    for (int i = 0; i < nazwy.size(); ++i) {
        auto* b = new QToolButton(strona);
        b->setObjectName(nazwy[i]);
        // The leading :: is needed: the member ZnajdzTeksture, which returns a button of this
        // grid, would otherwise hide the free function that gives the image to load.
        b->setIcon(QIcon(QPixmap(::ZnajdzTeksture(nazwy[i]))));
        b->setIconSize(QSize(40, 40));
        b->setToolTip(nazwy[i]);
        const QString n = nazwy[i];
        // Each button carries its own copy of the texture name, so the handler does not depend on
        // the loop or on the local list.
        connect(b, &QToolButton::clicked, this, [this, n] { WybierzTeksture(n); });
        m_tekstury.insert(n, b);
        // Ten buttons to a row: number 23 lands in row 2, column 3, counting from 0.
        siatka->addWidget(b, i / 10, i % 10);
    }
    u->addLayout(siatka);
    auto* f = new QFormLayout;
    f->addRow(tr("Kolor tła"), panel(strona, QStringLiteral("PanelTlo")));
    f->addRow(new QLabel(tr("Ramka zewnętrzna widoku drzewa"), strona));
    f->addRow(tr("Kolor ramki"), panel(strona, QStringLiteral("PanelKolorRamka")));
    f->addRow(tr("Kolor obwódki"), panel(strona, QStringLiteral("PanelKolorObwodka")));
    f->addRow(tr("Grubość obwódki"), spin(strona, QStringLiteral("EditObwodkaGr"), 0, 20));
    u->addLayout(f);
    u->addStretch(1);
    m_int.insert(m_int.end(), {{"PanelTlo", &Z::KolorTla, 1},
                               {"PanelKolorRamka", &Z::RamkaKolor, 1},
                               {"PanelKolorObwodka", &Z::ObwodkaKolor, 1},
                               {"EditObwodkaGr", &Z::ObwodkaGr, 3}});
    return strona;
}

// Builds the tab for fonts, fill, frame and the marking of the dead. The style controls exist once
// and are refilled for whichever group is chosen, so they are not in m_int; pokazStyl and
// ZapiszUstawieniaElementu move their values. Only the marking of the dead belongs to the whole
// set and goes through the table.
QWidget* TFormZestawyParametrow::budujKolorystyke()
{
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    // The entries must stay in the order of RodzajeGrup, as the index here selects the kind there.
    QComboBox* grupa = combo(strona, QStringLiteral("ComboBoxUstawieniaKolorow"),
                             {tr("Mężczyzna"), tr("Kobieta"), tr("Brak określonej płci"),
                              tr("Nieokreślony współmałżonek"), tr("Opis związku")});
    f->addRow(grupa);
    // The activated signal comes only from the user's choice, not from setCurrentIndex. This lets
    // ZmienGrupe and PokazZestaw set the combo themselves without ZmienGrupe being entered again.
    connect(grupa, &QComboBox::activated, this, [this](int i) { ZmienGrupe(i); });
    const QStringList czcionki = QFontDatabase::families();
    f->addRow(tr("Czcionka"), combo(strona, QStringLiteral("ComboBoxTytulCzcionka"), czcionki));
    f->addRow(tr("Styl"), combo(strona, QStringLiteral("ComboBoxTytulCzcionkaStyl"),
                                {tr("Regularne"), tr("Pogrubienie"), tr("Kursywa"), tr("Pogr. i kurs.")}));
    f->addRow(QString(), panel(strona, QStringLiteral("PanelTytulCzcionkaKolor")));
    // This label and the next one are registered like controls because ZmienGrupe hides them
    // together with the fields they describe.
    auto* lOpis = new QLabel(tr("Czcionka - opis"), strona);
    lOpis->setObjectName(QStringLiteral("LabelCzcionkaOpis"));
    m_kontrolki.insert(lOpis->objectName(), lOpis);
    f->addRow(lOpis, combo(strona, QStringLiteral("ComboBoxElementCzcionka"), czcionki));
    auto* lStyl = new QLabel(tr("Styl"), strona);
    lStyl->setObjectName(QStringLiteral("LabelStylOpis"));
    m_kontrolki.insert(lStyl->objectName(), lStyl);
    f->addRow(lStyl, combo(strona, QStringLiteral("ComboBoxElementCzcionkaStyl"),
                           {tr("Regularne"), tr("Pogrubienie"), tr("Kursywa"), tr("Pogrubienie i kursywa")}));
    f->addRow(QString(), panel(strona, QStringLiteral("PanelElementCzcionkaKolor")));
    f->addRow(new QLabel(tr("Ramka"), strona));
    auto* wyp = new QHBoxLayout;
    QCheckBox* element = check(strona, QStringLiteral("CheckBoxElement"), tr("Wypełnienie"));
    wyp->addWidget(element);
    wyp->addWidget(panel(strona, QStringLiteral("PanelElementKolorFrom")));
    wyp->addWidget(panel(strona, QStringLiteral("PanelElementKolorTo")));
    auto* zamien = new QToolButton(strona);
    zamien->setObjectName(QStringLiteral("SpeedButton1"));
    zamien->setText(QStringLiteral("⇄"));
    zamien->setToolTip(tr("Zamień kolory"));
    m_kontrolki.insert(zamien->objectName(), zamien);
    // Swaps the two fill colours. The first is saved in a local, since the next call overwrites it
    // in m_kolory.
    connect(zamien, &QToolButton::clicked, this, [this] {
        const int a = kolor(QStringLiteral("PanelElementKolorFrom"));
        ustawKolor(QStringLiteral("PanelElementKolorFrom"), kolor(QStringLiteral("PanelElementKolorTo")));
        ustawKolor(QStringLiteral("PanelElementKolorTo"), a);
    });
    wyp->addWidget(zamien);
    // The set stores this choice as index + 1, so the entries stand for 1 and 2.
    QComboBox* gradient = combo(strona, QStringLiteral("ComboBoxGradientTyp"), {tr("Pionowy"), tr("Poziomy")});
    gradient->setToolTip(tr("Rodzaj gradientu"));
    wyp->addWidget(gradient);
    f->addRow(wyp);
    auto* ramka = new QHBoxLayout;
    QCheckBox* border = check(strona, QStringLiteral("CheckBoxElementBorder"), tr("Obramowanie"));
    ramka->addWidget(border);
    ramka->addWidget(panel(strona, QStringLiteral("PanelElementBorder")));
    f->addRow(ramka);
    QComboBox* ksztalt =
        combo(strona, QStringLiteral("ComboBoxKsztaltRamki"), {tr("Prostokąt"), tr("Prostokąt zaokrąglony")});
    // Thumbnails of the two frame shapes.
    for (int i = 0; i < 2; ++i) {
        QPixmap miniatura(32, 20);
        // A new QPixmap has undefined content, so it is cleared before the shape is drawn.
        miniatura.fill(Qt::transparent);
        QPainter p(&miniatura);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkGray, 1.5));
        p.setBrush(QColor(0xDC, 0xE8, 0xF8));
        if (i == 0)
            p.drawRect(QRectF(2, 2, 28, 16));
        else
            p.drawRoundedRect(QRectF(2, 2, 28, 16), 5, 5);
        // Painting must be finished before the pixmap is handed to the icon.
        p.end();
        ksztalt->setItemIcon(i, QIcon(miniatura));
    }
    f->addRow(tr("Kształt ramki"), ksztalt);
    // These signals also fire when code changes the box, for instance while a set is being shown.
    // widocznosc reads controls of later tabs too, so the boxes must not be toggled before the
    // whole dialog is built.
    connect(element, &QCheckBox::toggled, this, [this] { widocznosc(); });
    connect(border, &QCheckBox::toggled, this, [this] { widocznosc(); });
    auto* schowek = new QHBoxLayout;
    // QT_TR_NOOP only marks the texts for the translation tools; the translation itself happens in
    // tr(tekst) when the button is made.
    for (const auto& [nazwa, tekst] :
         {std::pair{"Kopiuj", QT_TR_NOOP("Kopiuj ustawienia")}, std::pair{"SBSchowekWstaw", QT_TR_NOOP("Wklej")},
          std::pair{"SpeedButton3", QT_TR_NOOP("Wklej do wszystkich grup")}}) {
        auto* b = new QPushButton(tr(tekst), strona);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setAutoDefault(false);
        m_kontrolki.insert(b->objectName(), b);
        schowek->addWidget(b);
    }
    connect(static_cast<QPushButton*>(Kontrolka(QStringLiteral("Kopiuj"))), &QPushButton::clicked, this,
            [this] { Kopiuj(); });
    connect(static_cast<QPushButton*>(Kontrolka(QStringLiteral("SBSchowekWstaw"))), &QPushButton::clicked, this,
            [this] { Wklej(); });
    connect(static_cast<QPushButton*>(Kontrolka(QStringLiteral("SpeedButton3"))), &QPushButton::clicked, this,
            [this] { WklejDoWszystkich(); });
    // Nothing has been copied yet. Kopiuj enables both buttons, and OtworzZestaw sets them again
    // from m_schowekPelny.
    Kontrolka(QStringLiteral("SBSchowekWstaw"))->setEnabled(false);
    Kontrolka(QStringLiteral("SpeedButton3"))->setEnabled(false);
    f->addRow(schowek);
    f->addRow(new QLabel(tr(" Oznaczenie osób zmarłych  na widoku drzewa "), strona));
    QComboBox* zm = combo(strona, QStringLiteral("ComboBoxWyswietleniezmarlych"),
                          {tr("Brak"), tr("Pasek w prawym narożniku ramki"), tr("Pasek w prawym narożniku ramki"),
                           tr("Symbol nr 1 w prawym narożniku ramki"), tr("Symbol nr 2 w prawym narożniku ramki"),
                           tr("Symbol nr 3 w prawym narożniku ramki")});
    f->addRow(tr("Sposób oznaczenia"), zm);
    // Connected only after the entries were added. Adding the first entry to an empty combo
    // changes its index from -1 to 0 and emits this signal, and znacznikZgonu would then look for
    // the symbol labels that are created further down.
    connect(zm, &QComboBox::currentIndexChanged, this, [this] { znacznikZgonu(); });
    auto* kolorPaska = new QHBoxLayout;
    kolorPaska->addWidget(panel(strona, QStringLiteral("PanelKolorPasek")));
    // The labels start out empty; znacznikZgonu gives them text and colour and decides which one
    // is visible.
    for (const char* n : {"LabelSymbolW", "LabelSymbolT"}) {
        auto* l = new QLabel(strona);
        l->setObjectName(QString::fromLatin1(n));
        QFont f2 = l->font();
        f2.setPointSize(14);
        l->setFont(f2);
        m_kontrolki.insert(l->objectName(), l);
        kolorPaska->addWidget(l);
    }
    f->addRow(tr("Kolor paska lub ramki"), kolorPaska);
    m_int.insert(m_int.end(), {{"ComboBoxWyswietleniezmarlych", &Z::TypWZ, 0}, {"PanelKolorPasek", &Z::KolorZ, 1}});
    return strona;
}

// Builds the tab that decides which data of a person and of a relationship are printed in the
// boxes. The four description lines and the title format are not in the tables; PokazZestaw and
// SaveToZestaw handle them separately.
QWidget* TFormZestawyParametrow::budujZakres()
{
    auto* strona = new QWidget(this);
    auto* f = new QFormLayout(strona);
    QStringList formaty;
    for (const char* n : FormatyTytulu)
        formaty.append(QString::fromUtf8(n));
    f->addRow(tr("Dane wyświetlane w tytule"), combo(strona, QStringLiteral("AdvComboBoxTytul"), formaty));
    f->addRow(check(strona, QStringLiteral("CheckBoxDolaczTytul"), tr("Dołącz tytuł")));
    f->addRow(check(strona, QStringLiteral("CheckBoxDolaczPrzyrostek"), tr("Dołącz przyrostek")));
    f->addRow(new QLabel(tr(" Pozostałe linie opisu "), strona));
    for (int l = 2; l <= 5; ++l) {
        auto* w = new QHBoxLayout;
        const auto e = [&](const QString& n) {
            auto* le = new QLineEdit(strona);
            le->setObjectName(n);
            le->setMaximumWidth(50);
            m_kontrolki.insert(n, le);
            w->addWidget(le);
        };
        e(QStringLiteral("AdvEdit%1LOP").arg(l));
        // Both attribute lists stay empty here and are filled by OtworzZestaw each time it runs.
        w->addWidget(combo(strona, QStringLiteral("AdvComboBox%1LOA1").arg(l), {}), 1);
        e(QStringLiteral("AdvEdit%1LOS").arg(l));
        e(QStringLiteral("AdvEdit%1LOP2").arg(l));
        w->addWidget(combo(strona, QStringLiteral("AdvComboBox%1LOA2").arg(l), {}), 1);
        f->addRow(tr("Linia %1").arg(l - 1), w);
    }
    const QStringList daty = {tr("Nie"), tr("Pełna data"), tr("Tylko rok")};
    f->addRow(tr("Data ur. dla żyjących"), combo(strona, QStringLiteral("AdvComboBoxDataUrZyjacych"), daty));
    f->addRow(tr("Data ur. dla zmarłych"), combo(strona, QStringLiteral("AdvComboBoxDataUrZmarlych"), daty));
    f->addRow(tr("Data zgonu"), combo(strona, QStringLiteral("AdvComboBoxDataZg"), daty));
    QCheckBox* usun = check(strona, QStringLiteral("CheckBoxUsunDaneZastrzezone"), tr("Usuń dane zastrzeżone"));
    f->addRow(usun);
    f->addRow(check(strona, QStringLiteral("CheckBoxPokazTylkoImieNazwisko"),
                    tr("Dla danych zastrzeżonych  pokaż  dane wyświetlane w tytule")));
    f->addRow(
        check(strona, QStringLiteral("CheckBoxPokazTylkoZdjecie"), tr("Dla danych zastrzeżonych  pokaż zdjęcie")));
    f->addRow(check(strona, QStringLiteral("CheckBoxUsunDaneZastrzezoneTylkoWydruk"),
                    tr("Usuń dane zastrzeżone tylko na wydruku")));
    // The three options below depend on this box, and widocznosc greys them out while it is off.
    connect(usun, &QCheckBox::toggled, this, [this] { widocznosc(); });
    QStringList opisy;
    ListaOpisowOsoby().FillStrings(opisy);
    f->addRow(tr("Pokaż opis osób w formacie"), combo(strona, QStringLiteral("AdvComboBoxOpis"), opisy));
    f->addRow(new QLabel(tr("Ustawienia dla opisu związku"), strona));
    f->addRow(tr("Daty:"), combo(strona, QStringLiteral("AdvComboBoxDatyZwiazku"), daty));
    f->addRow(tr("Miejsca:"), combo(strona, QStringLiteral("AdvComboBoxZwMiejsca"), {tr("Nie"), tr("Tak")}));
    f->addRow(check(strona, QStringLiteral("CheckBoxPokazIDZwiazku"), tr("Pokaż ID związku")));
    f->addRow(check(strona, QStringLiteral("ShowMscFromMiejsce"),
                    tr("Zamiast nazwy miejsca pokaż miejscowość ze słownika miejsc")));
    // All of these are of kind 0, so the set keeps the position in the list. The order of the
    // entries above is therefore part of the saved data.
    m_int.insert(m_int.end(), {{"AdvComboBoxDataUrZyjacych", &Z::dataUrZyjacy, 0},
                               {"AdvComboBoxDataUrZmarlych", &Z::dataUrZmarly, 0},
                               {"AdvComboBoxDataZg", &Z::dataUrZgon, 0},
                               {"AdvComboBoxOpis", &Z::FormatOpisu, 0},
                               {"AdvComboBoxDatyZwiazku", &Z::datyOpisuZwiazku, 0},
                               {"AdvComboBoxZwMiejsca", &Z::Z_ZwiazkiMiejsce, 0}});
    m_bool.insert(m_bool.end(), {{"CheckBoxDolaczTytul", &Z::PokazTytul},
                                 {"CheckBoxDolaczPrzyrostek", &Z::PokazPrzyrostek},
                                 {"CheckBoxUsunDaneZastrzezone", &Z::usunDaneZas},
                                 {"CheckBoxPokazTylkoImieNazwisko", &Z::pokazTylkoTytul},
                                 {"CheckBoxPokazTylkoZdjecie", &Z::pokazTylkoZdjecie},
                                 {"CheckBoxUsunDaneZastrzezoneTylkoWydruk", &Z::usunDaneZasTylkoWydruk}});
    auto* przewijanie = new QScrollArea(this);
    przewijanie->setWidget(strona);
    przewijanie->setWidgetResizable(true);
    return przewijanie;
}

// Builds the tab with the colour schemes. Two panels share the page, one with colours per
// generation and one with three fixed colours, and widocznosc shows the one that fits the chosen
// scheme, or neither.
QWidget* TFormZestawyParametrow::budujSchematy()
{
    auto* strona = new QWidget(this);
    auto* u = new QVBoxLayout(strona);
    auto* f = new QFormLayout;
    QComboBox* rodzaj =
        combo(strona, QStringLiteral("AdvComboBoxSchematyKolorow"),
              {tr("brak"), tr("różne kolory dla pokoleń"), tr("różny kolor dla potomków, przodków i współmałżonków")});
    f->addRow(tr("Rodzaj schematu"), rodzaj);
    u->addLayout(f);
    auto* pokolenia = new QWidget(strona);
    pokolenia->setObjectName(QStringLiteral("PanelPokolenia"));
    m_kontrolki.insert(pokolenia->objectName(), pokolenia);
    auto* g = new QGridLayout(pokolenia);
    // With "nie" at position 0, the index equals the number of generations after which the colours
    // repeat, so index 3 means every 3 generations.
    QStringList powtorz{tr("nie")};
    for (int i = 1; i <= 10; ++i)
        powtorz.append(QString::number(i));
    g->addWidget(new QLabel(tr("Przodków"), pokolenia), 0, 0);
    g->addWidget(new QLabel(tr("Potomków"), pokolenia), 0, 2);
    // Creates ten rows. Row i holds Panel12+i for ancestors and Panel22+i for descendants, so i =
    // 9 gives Panel21 and Panel31. The ranges must not overlap, as the name is the key of the
    // colour; Panel11 is used by the single swatch below the rows.
    for (int i = 0; i < 10; ++i) {
        const QString etykieta =
            i < 9 ? tr("Pokolenie %1").arg(QStringLiteral("I II III IV V VI VII VIII IX").split(QLatin1Char(' '))[i])
                  : tr("Pokolenie X ...");
        auto* l1 = new QLabel(etykieta, pokolenia);
        l1->setObjectName(QStringLiteral("LabelPrz%1").arg(i));
        m_kontrolki.insert(l1->objectName(), l1);
        g->addWidget(l1, i + 1, 0);
        g->addWidget(panel(pokolenia, QStringLiteral("Panel%1").arg(12 + i)), i + 1, 1);
        auto* l2 = new QLabel(etykieta, pokolenia);
        l2->setObjectName(QStringLiteral("LabelPot%1").arg(i));
        m_kontrolki.insert(l2->objectName(), l2);
        g->addWidget(l2, i + 1, 2);
        g->addWidget(panel(pokolenia, QStringLiteral("Panel%1").arg(22 + i)), i + 1, 3);
    }
    g->addWidget(new QLabel(tr("Powtarzaj kolory co pokolenie"), pokolenia), 11, 0);
    g->addWidget(combo(pokolenia, QStringLiteral("AdvComboBoxPowielajPrzodCo"), powtorz), 11, 1);
    g->addWidget(combo(pokolenia, QStringLiteral("AdvComboBoxPowielajPotCo"), powtorz), 11, 3);
    g->addWidget(new QLabel(tr("Probant"), pokolenia), 12, 0);
    g->addWidget(panel(pokolenia, QStringLiteral("Panel11")), 12, 1);
    u->addWidget(pokolenia);
    auto* trzy = new QWidget(strona);
    trzy->setObjectName(QStringLiteral("PanelTrzyKolory"));
    m_kontrolki.insert(trzy->objectName(), trzy);
    auto* ft = new QFormLayout(trzy);
    ft->addRow(tr("Potomkowie"), panel(trzy, QStringLiteral("PanelSchPot")));
    ft->addRow(tr("Przodkowie"), panel(trzy, QStringLiteral("PanelSchPrzod")));
    ft->addRow(tr("Współmałżonkowie"), panel(trzy, QStringLiteral("PanelSchWsp")));
    u->addWidget(trzy);
    u->addStretch(1);
    // Connected at the end, when the combos have their entries and both panels exist, since
    // widocznosc needs all of them.
    for (const char* n : {"AdvComboBoxSchematyKolorow", "AdvComboBoxPowielajPrzodCo", "AdvComboBoxPowielajPotCo"})
        connect(static_cast<QComboBox*>(Kontrolka(QString::fromLatin1(n))), &QComboBox::currentIndexChanged, this,
                [this] { widocznosc(); });
    m_int.insert(m_int.end(), {{"AdvComboBoxSchematyKolorow", &Z::POKKOL, 0},
                               {"AdvComboBoxPowielajPrzodCo", &Z::POKPRZOD_CO, 0},
                               {"AdvComboBoxPowielajPotCo", &Z::POKPOT_CO, 0},
                               {"Panel11", &Z::POKKOL_PRO, 1},
                               {"PanelSchPot", &Z::KolorSchPotomek, 1},
                               {"PanelSchPrzod", &Z::KolorSchPrzodek, 1},
                               {"PanelSchWsp", &Z::KolorSchWspolmalzonek, 1}});
    return strona;
}

// Gives the text of a title format by its position: 1 gives "[Imię] [Nazwisko]", while -1 or 13 is
// outside the 13 entries and gives an empty string.
QString TFormZestawyParametrow::PodajFormatTytulu(int indeks)
{
    if (indeks < 0 || indeks >= static_cast<int>(std::size(FormatyTytulu)))
        return {};
    return QString::fromUtf8(FormatyTytulu[indeks]).trimmed();
}

// Reads the attribute id attached to the chosen entry. Entry 0 is the "choose" prompt, so it
// counts as no choice, just like an empty or missing combo, and yields -1.
int TFormZestawyParametrow::PodajWartoscListy(const QComboBox* box)
{
    if (!box || box->currentIndex() <= 0)
        return -1;
    return box->currentData().toInt();
}

// Selects the entry that carries the given id, the counterpart of PodajWartoscListy. Ids of 0 or
// less, and ids that are not in the list, fall back to the prompt at position 0, which reads back
// as -1. The search starts at 1 to skip the prompt.
void TFormZestawyParametrow::UstawWartoscListy(QComboBox* box, int id)
{
    if (!box)
        return;
    int wybor = 0;
    if (id > 0) {
        for (int i = 1; i < box->count(); ++i) {
            if (box->itemData(i).toInt() == id) {
                wybor = i;
                break;
            }
        }
    }
    box->setCurrentIndex(wybor);
}

// Finds the grid button of a built-in texture, or null if the name is not built in; PokazTeksture
// uses it as that test.
QWidget* TFormZestawyParametrow::ZnajdzTeksture(const QString& nazwa) const
{
    return m_tekstury.value(nazwa);
}

// Fills the attribute lists and the list of sets, then shows the set with this id. The order
// matters: wypelnijListe ends by showing a set, and UstawWartoscListy can only select attributes
// that are already listed. The id -100 stands for "no set" and changes nothing.
void TFormZestawyParametrow::OtworzZestaw(int id)
{
    if (id == -100)
        return;
    FieldList pola;
    TDaneOsoby::FillColumnList(pola, true);
    for (int l = 2; l <= 5; ++l) {
        for (const QString& n :
             {QStringLiteral("AdvComboBox%1LOA1").arg(l), QStringLiteral("AdvComboBox%1LOA2").arg(l)}) {
            auto* c = static_cast<QComboBox*>(Kontrolka(n));
            // Without clearing, every reopening, including the one at the end of ZapiszJako, would
            // append the attributes once more.
            c->clear();
            // The prompt must come first and carry -1, because both list helpers treat position 0
            // as no choice.
            c->addItem(GetTekst(4998).isEmpty() ? QStringLiteral("Wybierz =>") : GetTekst(4998), -1);
            for (const FieldListEntry& e : pola)
                c->addItem(e.caption, e.id);
        }
    }
    wypelnijListe(id);
    Kontrolka(QStringLiteral("SBSchowekWstaw"))->setEnabled(m_schowekPelny);
    Kontrolka(QStringLiteral("SpeedButton3"))->setEnabled(m_schowekPelny);
}

// Rebuilds the rows from the shared list and shows the wanted set, or the first one if the id is
// not found. The sort comes first since the rows follow the list's order.
void TFormZestawyParametrow::wypelnijListe(int idDoZaznaczenia)
{
    // Clearing and refilling would otherwise report selection changes and load sets halfway
    // through. The previous blocking state is restored afterwards instead of simply being switched
    // off.
    const bool b = m_lista->blockSignals(true);
    m_lista->clear();
    SortujZestawyParametrow(ListaZestawowParametrow);
    QTreeWidgetItem* wybrany = nullptr;
    for (const ZestawParametrow* z : ListaZestawowParametrow) {
        auto* w = new QTreeWidgetItem(m_lista, {z->Nazwa});
        // The id is kept in the row, so a row still leads to its set after the list has been
        // reordered.
        w->setData(0, Qt::UserRole, z->ID);
        if (z->ID == idDoZaznaczenia && !wybrany)
            wybrany = w;
    }
    m_lista->blockSignals(b);
    if (!wybrany)
        wybrany = m_lista->topLevelItem(0);
    if (wybrany) {
        m_lista->setCurrentItem(wybrany);
        wybrany->setSelected(true);
    }
    // Called directly as well, because no selection signal comes when there are no rows, and the
    // buttons must still be updated. If the signal did come, the same set is simply loaded again.
    wybranoWiersz();
}

// Returns -100 when no row is selected. The value -1 is a real id here, that of the set which
// can't be deleted, so it can't serve as the "none" marker.
int TFormZestawyParametrow::IdWybranego() const
{
    const QList<QTreeWidgetItem*> s = m_lista->selectedItems();
    return s.isEmpty() ? -100 : s.first()->data(0, Qt::UserRole).toInt();
}

// Reacts to a change of the selected row: updates the buttons and loads the set. Edits made to the
// previously selected set and not saved are dropped without a question, since the controls and
// m_robocze are simply overwritten.
void TFormZestawyParametrow::wybranoWiersz()
{
    const int id = IdWybranego();
    const bool jest = id != -100;
    Kontrolka(QStringLiteral("BitBtnZapisz"))->setEnabled(jest);
    // The set with id -1 may be saved and renamed but not deleted; Usun checks this again.
    Kontrolka(QStringLiteral("BitBtnUsun"))->setEnabled(jest && id != -1);
    Kontrolka(QStringLiteral("ZmienNazwe"))->setEnabled(jest);
    ZestawParametrow* z = jest ? FindZestawParametrow(ListaZestawowParametrow, id) : nullptr;
    if (!z)
        return;
    // A working copy of the box styles, so edits do not touch the set until it is saved. It must
    // be taken before PokazZestaw, which shows group 0 from m_robocze.
    m_robocze = z->Ustawienia;
    PokazZestaw(*z);
}

// Copies a set into the controls: first the fields in the two tables, then those that need
// conversion. It only reads from z, and expects m_robocze to hold that set's styles already.
void TFormZestawyParametrow::PokazZestaw(ZestawParametrow& z)
{
    for (const PoleInt& p : m_int) {
        const QString n = QString::fromLatin1(p.nazwa);
        const int v = z.*p.pole;
        switch (p.rodzaj) {
        case 0:
            static_cast<QComboBox*>(Kontrolka(n))->setCurrentIndex(v);
            break;
        case 1:
            ustawKolor(n, v);
            break;
        // Finds the entry by its text, so a stored width of 4 selects "4" at index 2 and not the
        // entry at index 4.
        case 2: {
            auto* c = static_cast<QComboBox*>(Kontrolka(n));
            c->setCurrentIndex(c->findText(QString::number(v)));
            break;
        }
        default:
            static_cast<QSpinBox*>(Kontrolka(n))->setValue(v);
            break;
        }
    }
    for (const PoleBool& p : m_bool)
        static_cast<QCheckBox*>(Kontrolka(QString::fromLatin1(p.nazwa)))->setChecked(z.*p.pole);
    static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxLinieKrzywe")))->setChecked(z.Linie == 1);
    static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxZdjecieKsztaltRamki")))->setChecked(z.ZdjecieRamka == 1);
    static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxPokazIDZwiazku")))->setChecked(z.Z_PokazIDZwiazku != 0);
    static_cast<QCheckBox*>(Kontrolka(QStringLiteral("ShowMscFromMiejsce")))->setChecked(z.Z_ShowMscFromMiejsce != 0);
    auto* tytul = static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBoxTytul")));
    // A title number outside the list falls back to 1, "[Imię] [Nazwisko]", so that the combo
    // always has a selection for SaveToZestaw to read.
    tytul->setCurrentIndex(z.Tytul >= 0 && z.Tytul < tytul->count() ? z.Tytul : 1);
    for (int l = 0; l < 4; ++l) {
        const DescriptionLine& d = z.LinieOpisu[static_cast<size_t>(l)];
        const int k = l + 2;
        static_cast<QLineEdit*>(Kontrolka(QStringLiteral("AdvEdit%1LOP").arg(k)))->setText(d.prefix);
        static_cast<QLineEdit*>(Kontrolka(QStringLiteral("AdvEdit%1LOS").arg(k)))->setText(d.separator);
        static_cast<QLineEdit*>(Kontrolka(QStringLiteral("AdvEdit%1LOP2").arg(k)))->setText(d.prefix2);
        UstawWartoscListy(static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBox%1LOA1").arg(k))), d.attribute1);
        UstawWartoscListy(static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBox%1LOA2").arg(k))), d.attribute2);
    }
    for (int i = 0; i < 10; ++i) {
        ustawKolor(QStringLiteral("Panel%1").arg(12 + i), z.POKKOL_PRZ[static_cast<size_t>(i)]);
        ustawKolor(QStringLiteral("Panel%1").arg(22 + i), z.POKKOL_POT[static_cast<size_t>(i)]);
    }
    PokazTeksture(z.NazwaTekstury, z.Tekstura);
    static_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBoxUstawieniaKolorow")))->setCurrentIndex(0);
    // Marks the style controls as belonging to no group. They still hold the previous set's
    // values, and ZmienGrupe(0) would otherwise store those into the m_robocze just loaded.
    m_grupa = -1;
    ZmienGrupe(0);
    // Needed even though the boxes are connected to it: toggled is emitted only on a change, and
    // the new set may have the same states as the previous one.
    widocznosc();
}

// Shows the set's texture and remembers it in m_tekstura for saving. A copy in the folder is tried
// first, then the built-in texture of that name. With the texture switched off, the preview and
// m_tekstura are left empty.
void TFormZestawyParametrow::PokazTeksture(const QString& nazwa, bool wlaczona)
{
    auto* t = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("RadioButtonTekstura")));
    t->setChecked(wlaczona);
    m_obrazTekstury->clear();
    m_tekstura.clear();
    if (!wlaczona)
        return;
    const QString kopia = PlikTekstury(folder(), nazwa);
    QPixmap obraz;
    if (!kopia.isEmpty() && QFileInfo(kopia).isFile() && obraz.load(kopia)) {
        // A file can have any size and is scaled into the 96 by 96 preview with its proportions
        // kept. m_tekstura takes the full path here, while a built-in texture is remembered by its
        // bare name.
        m_obrazTekstury->setPixmap(obraz.scaled(m_obrazTekstury->size(), Qt::KeepAspectRatio));
        m_tekstura = kopia;
        return;
    }
    if (ZnajdzTeksture(nazwa) && obraz.load(::ZnajdzTeksture(nazwa))) {
        m_obrazTekstury->setPixmap(obraz);
        m_tekstura = nazwa;
        return;
    }
    // A texture that cannot be loaded is shown as none but stays the set's
    // choice: showing a set never changes it. The user hears of it once.
    m_tekstura = nazwa;
    // m_zgloszoneTekstury lives as long as the dialog, so going back and forth between sets does
    // not repeat the message for the same name.
    if (!nazwa.isEmpty() && !m_zgloszoneTekstury.contains(nazwa)) {
        m_zgloszoneTekstury.insert(nazwa);
        orma::showMessage(GetTekst(23) + QDir::toNativeSeparators(kopia.isEmpty() ? nazwa : kopia) +
                          QStringLiteral("!"));
    }
}

// Takes a built-in texture from the grid. Only the preview, m_tekstura and the box change; the set
// follows when it is saved.
void TFormZestawyParametrow::WybierzTeksture(const QString& nazwa)
{
    QPixmap obraz(::ZnajdzTeksture(nazwa));
    m_obrazTekstury->setPixmap(obraz);
    m_tekstura = nazwa;
    static_cast<QCheckBox*>(Kontrolka(QStringLiteral("RadioButtonTekstura")))->setChecked(true);
}

// Takes a texture from a file chosen by the user. If the image can't be loaded, a message is shown
// and the previous preview and m_tekstura are kept. The full path is remembered, and SaveToZestaw
// passes it to ZapiszTeksture.
void TFormZestawyParametrow::WybierzPlikTekstury(const QString& plik)
{
    static_cast<QCheckBox*>(Kontrolka(QStringLiteral("RadioButtonTekstura")))->setChecked(true);
    QPixmap obraz;
    if (!obraz.load(plik)) {
        orma::showMessage(GetTekst(23) + QDir::toNativeSeparators(plik) + QStringLiteral("!"));
        return;
    }
    m_obrazTekstury->setPixmap(obraz.scaled(m_obrazTekstury->size(), Qt::KeepAspectRatio));
    m_tekstura = plik;
}

// Reads the shared style controls into s. Fields without a control, such as kind, keep their
// value, so callers pass an existing style and not an empty one when those matter.
void TFormZestawyParametrow::ZapiszUstawieniaElementu(TUstawieniaElementu& s) const
{
    const auto combo = [this](const char* n) { return static_cast<QComboBox*>(Kontrolka(QString::fromLatin1(n))); };
    // If the set names a font that is not installed here, pokazStyl leaves the combo without a
    // selection. The name is then kept as it was and not replaced by an empty text.
    s.TytulCzcionka = combo("ComboBoxTytulCzcionka")->currentIndex() >= 0
                          ? combo("ComboBoxTytulCzcionka")->currentText()
                          : s.TytulCzcionka;
    s.TytulCzcionkaStyl = combo("ComboBoxTytulCzcionkaStyl")->currentIndex();
    s.TytulCzcionkaKolor = kolor(QStringLiteral("PanelTytulCzcionkaKolor"));
    // Group 4 has no description font and hides these controls, so its stored values are left
    // alone. Visibility alone would not do: isVisibleTo also returns false while another tab is in
    // front, and the group number then makes sure that the other four groups are still saved.
    if (combo("ComboBoxElementCzcionka")->isVisibleTo(this) || m_grupa != 4) {
        if (combo("ComboBoxElementCzcionka")->currentIndex() >= 0)
            s.ElementCzcionka = combo("ComboBoxElementCzcionka")->currentText();
        s.ElementCzcionkaStyl = combo("ComboBoxElementCzcionkaStyl")->currentIndex();
        s.ElementCzcionkaKolor = kolor(QStringLiteral("PanelElementCzcionkaKolor"));
    }
    if (static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxElement")))->isChecked()) {
        s.OpisKolor = kolor(QStringLiteral("PanelElementKolorFrom"));
        s.OpisKolorTo = kolor(QStringLiteral("PanelElementKolorTo"));
    } else {
        // -1 in OpisKolor means no fill, and pokazStyl reads it back as an unticked box.
        // OpisKolorTo is left unchanged.
        s.OpisKolor = -1;
    }
    s.OpisKolorGradientTyp = combo("ComboBoxGradientTyp")->currentIndex() + 1;
    // The frame uses the same -1 marker, here for "no frame".
    s.OpisKolorCien = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxElementBorder")))->isChecked()
                          ? kolor(QStringLiteral("PanelElementBorder"))
                          : -1;
    s.KsztaltRamkiElementu = combo("ComboBoxKsztaltRamki")->currentIndex();
    // The frame width has no control on this tab, so it is only brought into the range 1 to 5: 0
    // becomes 1 and 9 becomes 5.
    s.OpisGruboscRamka = std::clamp(s.OpisGruboscRamka, 1, 5);
}

// Fills the shared style controls from s, the reverse of ZapiszUstawieniaElementu. It does not
// store what the controls held before; ZmienGrupe takes care of that.
void TFormZestawyParametrow::pokazStyl(const TUstawieniaElementu& s)
{
    const auto combo = [this](const char* n) { return static_cast<QComboBox*>(Kontrolka(QString::fromLatin1(n))); };
    // MatchFixedString compares whole names without regard to case. A font that is not found gives
    // -1, an empty selection, which the saving side takes as "keep the name".
    combo("ComboBoxTytulCzcionka")
        ->setCurrentIndex(combo("ComboBoxTytulCzcionka")->findText(s.TytulCzcionka, Qt::MatchFixedString));
    combo("ComboBoxTytulCzcionkaStyl")->setCurrentIndex(s.TytulCzcionkaStyl);
    ustawKolor(QStringLiteral("PanelTytulCzcionkaKolor"), s.TytulCzcionkaKolor);
    combo("ComboBoxElementCzcionka")
        ->setCurrentIndex(combo("ComboBoxElementCzcionka")->findText(s.ElementCzcionka, Qt::MatchFixedString));
    combo("ComboBoxElementCzcionkaStyl")->setCurrentIndex(s.ElementCzcionkaStyl);
    ustawKolor(QStringLiteral("PanelElementCzcionkaKolor"), s.ElementCzcionkaKolor);
    const bool wyp = s.OpisKolor != -1;
    static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxElement")))->setChecked(wyp);
    // Without a fill both swatches start at white, so ticking the box begins from a plain colour
    // and not from the -1 marker.
    ustawKolor(QStringLiteral("PanelElementKolorFrom"), wyp ? s.OpisKolor : 0xFFFFFF);
    ustawKolor(QStringLiteral("PanelElementKolorTo"), wyp ? s.OpisKolorTo : 0xFFFFFF);
    // Stored values 1 and 2 become positions 0 and 1; anything else is drawn to the nearer end, so
    // an unset 0 shows as the first entry.
    combo("ComboBoxGradientTyp")->setCurrentIndex(std::clamp(s.OpisKolorGradientTyp - 1, 0, 1));
    const bool ramka = s.OpisKolorCien != -1;
    static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxElementBorder")))->setChecked(ramka);
    ustawKolor(QStringLiteral("PanelElementBorder"), ramka ? s.OpisKolorCien : 0);
    combo("ComboBoxKsztaltRamki")->setCurrentIndex(std::clamp(s.KsztaltRamkiElementu, 0, 1));
}

// Switches the style controls to another group: the group shown so far is written to m_robocze
// first, then the new one is displayed. Swapping these steps would overwrite the old group's
// edits. Group 3, for example, works on m_robocze[8], since RodzajeGrup[3] is 8. Numbers outside 0
// to 4 are ignored.
void TFormZestawyParametrow::ZmienGrupe(int grupa)
{
    if (grupa < 0 || grupa > 4)
        return;
    // With m_grupa at -1 the controls belong to no group and there is nothing to store;
    // PokazZestaw and Wklej rely on this.
    if (m_grupa >= 0) {
        const int rodzaj = RodzajeGrup[m_grupa];
        if (rodzaj < static_cast<int>(m_robocze.size()))
            ZapiszUstawieniaElementu(m_robocze[static_cast<size_t>(rodzaj)]);
    }
    const int rodzaj = RodzajeGrup[grupa];
    // The kinds reach up to 9, so each access first checks that the loaded set has that many
    // styles.
    if (rodzaj < static_cast<int>(m_robocze.size()))
        pokazStyl(m_robocze[static_cast<size_t>(rodzaj)]);
    m_grupa = grupa;
    // Matters for calls from code; after a choice by the user the combo already stands there.
    static_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBoxUstawieniaKolorow")))->setCurrentIndex(grupa);
    for (const char* n : {"ComboBoxElementCzcionka", "ComboBoxElementCzcionkaStyl", "PanelElementCzcionkaKolor",
                          "LabelCzcionkaOpis", "LabelStylOpis"})
        Kontrolka(QString::fromLatin1(n))->setVisible(grupa != 4);
    znacznikZgonu();
}

// Shows a sample of the symbol that marks the dead, in the strip colour. Both labels are hidden
// first, so the choices without a symbol, 0 to 2, need no branch of their own.
void TFormZestawyParametrow::znacznikZgonu()
{
    auto* w = static_cast<QLabel*>(Kontrolka(QStringLiteral("LabelSymbolW")));
    auto* t = static_cast<QLabel*>(Kontrolka(QStringLiteral("LabelSymbolT")));
    w->hide();
    t->hide();
    const int i = static_cast<QComboBox*>(Kontrolka(QStringLiteral("ComboBoxWyswietleniezmarlych")))->currentIndex();
    const QString styl = QStringLiteral("color: %1;").arg(kolorQt(kolor(QStringLiteral("PanelKolorPasek"))).name());
    // The two symbol marks are the Latin crosses U+271D and U+271E, as the chart draws them.
    if (i == 3 || i == 4) {
        w->setText(i == 3 ? QStringLiteral("\u271D") : QStringLiteral("\u271E"));
        w->setStyleSheet(styl);
        w->show();
    } else if (i == 5) {
        t->setText(QStringLiteral("\u2020"));
        t->setStyleSheet(styl);
        t->show();
    }
}

// Works out what is shown or enabled from the current state of the controls alone. It keeps no
// state, so it can be called at any time after construction and as often as needed.
void TFormZestawyParametrow::widocznosc()
{
    const bool wyp = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxElement")))->isChecked();
    for (const char* n : {"PanelElementKolorFrom", "PanelElementKolorTo", "SpeedButton1", "ComboBoxGradientTyp"})
        Kontrolka(QString::fromLatin1(n))->setVisible(wyp);
    Kontrolka(QStringLiteral("PanelElementBorder"))
        ->setVisible(static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxElementBorder")))->isChecked());
    const bool zastrz = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxUsunDaneZastrzezone")))->isChecked();
    for (const char* n :
         {"CheckBoxPokazTylkoImieNazwisko", "CheckBoxPokazTylkoZdjecie", "CheckBoxUsunDaneZastrzezoneTylkoWydruk"})
        Kontrolka(QString::fromLatin1(n))->setEnabled(zastrz);
    const int schemat =
        static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBoxSchematyKolorow")))->currentIndex();
    Kontrolka(QStringLiteral("PanelPokolenia"))->setVisible(schemat == 1);
    Kontrolka(QStringLiteral("PanelTrzyKolory"))->setVisible(schemat == 2);
    const int przod = static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBoxPowielajPrzodCo")))->currentIndex();
    const int pot = static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBoxPowielajPotCo")))->currentIndex();
    // A repeat of 0 means no repetition and shows all ten colours. Otherwise only the first ones
    // are needed: with 3, the rows n = 0, 1 and 2 stay visible and the rest are hidden, though
    // their colours remain in m_kolory and are still saved.
    for (int n = 0; n < 10; ++n) {
        const bool p1 = przod == 0 || przod > n;
        const bool p2 = pot == 0 || pot > n;
        Kontrolka(QStringLiteral("Panel%1").arg(12 + n))->setVisible(p1);
        Kontrolka(QStringLiteral("LabelPrz%1").arg(n))->setVisible(p1);
        Kontrolka(QStringLiteral("Panel%1").arg(22 + n))->setVisible(p2);
        Kontrolka(QStringLiteral("LabelPot%1").arg(n))->setVisible(p2);
    }
}

// Writes the controls into z, mirroring PokazZestaw. Only the object in memory changes; the
// callers store the sets afterwards. With a null z, just the current group is brought into
// m_robocze, and the result is true in both cases.
bool TFormZestawyParametrow::SaveToZestaw(ZestawParametrow* z)
{
    // Edits of the group on screen exist only in the controls until now, because ZmienGrupe stores
    // a group only when it is left. Without this step the last edited group would be missing from
    // m_robocze below.
    if (m_grupa >= 0) {
        const int rodzaj = RodzajeGrup[m_grupa];
        if (rodzaj < static_cast<int>(m_robocze.size()))
            ZapiszUstawieniaElementu(m_robocze[static_cast<size_t>(rodzaj)]);
    }
    if (!z)
        return true;
    for (const PoleInt& p : m_int) {
        const QString n = QString::fromLatin1(p.nazwa);
        switch (p.rodzaj) {
        case 0:
            z->*p.pole = static_cast<QComboBox*>(Kontrolka(n))->currentIndex();
            break;
        case 1:
            z->*p.pole = kolor(n);
            break;
        case 2:
            z->*p.pole = static_cast<QComboBox*>(Kontrolka(n))->currentText().toInt();
            break;
        default:
            z->*p.pole = static_cast<QSpinBox*>(Kontrolka(n))->value();
            break;
        }
    }
    for (const PoleBool& p : m_bool)
        z->*p.pole = static_cast<QCheckBox*>(Kontrolka(QString::fromLatin1(p.nazwa)))->isChecked();
    z->Linie = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxLinieKrzywe")))->isChecked() ? 1 : 0;
    // This field uses 1 and 2, not 1 and 0: ticked gives 1, unticked gives 2.
    z->ZdjecieRamka =
        static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxZdjecieKsztaltRamki")))->isChecked() ? 1 : 2;
    z->Z_PokazIDZwiazku =
        static_cast<QCheckBox*>(Kontrolka(QStringLiteral("CheckBoxPokazIDZwiazku")))->isChecked() ? 1 : 0;
    z->Z_ShowMscFromMiejsce =
        static_cast<QCheckBox*>(Kontrolka(QStringLiteral("ShowMscFromMiejsce")))->isChecked() ? 1 : 0;
    z->Tytul = static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBoxTytul")))->currentIndex();
    for (int l = 0; l < 4; ++l) {
        DescriptionLine& d = z->LinieOpisu[static_cast<size_t>(l)];
        const int k = l + 2;
        d.prefix = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("AdvEdit%1LOP").arg(k)))->text();
        d.separator = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("AdvEdit%1LOS").arg(k)))->text();
        d.prefix2 = static_cast<QLineEdit*>(Kontrolka(QStringLiteral("AdvEdit%1LOP2").arg(k)))->text();
        d.attribute1 =
            PodajWartoscListy(static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBox%1LOA1").arg(k))));
        d.attribute2 =
            PodajWartoscListy(static_cast<QComboBox*>(Kontrolka(QStringLiteral("AdvComboBox%1LOA2").arg(k))));
    }
    for (int i = 0; i < 10; ++i) {
        z->POKKOL_PRZ[static_cast<size_t>(i)] = kolor(QStringLiteral("Panel%1").arg(12 + i));
        z->POKKOL_POT[static_cast<size_t>(i)] = kolor(QStringLiteral("Panel%1").arg(22 + i));
    }
    z->Ustawienia = m_robocze;
    const bool tekstura = static_cast<QCheckBox*>(Kontrolka(QStringLiteral("RadioButtonTekstura")))->isChecked();
    // ZapiszTeksture is called while z still holds its earlier name and flag, which are replaced
    // only after it returns. The name it returns is what the set keeps, not necessarily the path
    // in m_tekstura.
    z->NazwaTekstury = ZapiszTeksture(*z, tekstura, m_tekstura, folder());
    z->Tekstura = tekstura;
    // Comes last, so whoever is notified finds the set's fields complete.
    if (m_uslugi.zastosujWWidoku)
        m_uslugi.zastosujWWidoku(z->ID);
    return true;
}

// Saves the controls into the selected set and stores all sets. Does nothing if no row is selected
// or the set is no longer in the list.
void TFormZestawyParametrow::Zapisz()
{
    const int id = IdWybranego();
    ZestawParametrow* z = id != -100 ? FindZestawParametrow(ListaZestawowParametrow, id) : nullptr;
    if (!z)
        return;
    SaveToZestaw(z);
    ZapiszZestawyProgramuZKomunikatem(folder());
}

// Creates a new set from the present state of the controls; the selected set keeps its last saved
// values. A cancelled or empty name ends it, and a name already in use is refused with a message.
void TFormZestawyParametrow::ZapiszJako()
{
    QString nazwa;
    if (!orma::askText(GetTekst(45), GetTekst(46), nazwa) || nazwa.isEmpty())
        return;
    if (ZnajdzZestawPoNazwie(nazwa)) {
        orma::showMessage(GetTekst(24));
        return;
    }
    auto* z = new ZestawParametrow;
    // Assigned before SaveToZestaw, which passes the id to the view callback.
    z->ID = NastepneIdZestawu();
    z->Nazwa = nazwa;
    SaveToZestaw(z);
    // From here the shared list holds the pointer. The set must be in the list before
    // OtworzZestaw, which looks there for the id to select.
    ListaZestawowParametrow.append(z);
    OtworzZestaw(z->ID);
    ZapiszZestawyProgramuZKomunikatem(folder());
}

// Deletes the selected set after a question. The id -1 is refused here too, so the rule does not
// hang on the button being disabled. If UsunZestaw reports failure, the row stays and nothing is
// stored.
void TFormZestawyParametrow::Usun()
{
    const int id = IdWybranego();
    if (id == -100 || id == -1)
        return;
    if (orma::askYesNo(GetTekst(61)) != orma::Button::Yes)
        return;
    if (!UsunZestaw(id, folder()))
        return;
    // Deleting a QTreeWidgetItem also takes it out of the tree. value(0) gives null for an empty
    // selection, and deleting null does nothing.
    delete m_lista->selectedItems().value(0);
    ZapiszZestawyProgramuZKomunikatem(folder());
    // Loads the set that is selected now, or disables the buttons if no row is left.
    wybranoWiersz();
}

// Renames the selected set at once and stores it, without a press of the save button. Other edits
// in the controls are not written to the set by this and stay pending.
void TFormZestawyParametrow::ZmienNazwe()
{
    const int id = IdWybranego();
    ZestawParametrow* z = id != -100 ? FindZestawParametrow(ListaZestawowParametrow, id) : nullptr;
    if (!z)
        return;
    QString nazwa = z->Nazwa;
    if (!orma::askText(GetTekst(45), QString(), nazwa))
        return;
    if (nazwa.trimmed().isEmpty()) {
        orma::showMessage(GetTekst(1810));
        return;
    }
    ZestawParametrow* inny = ZnajdzZestawPoNazwie(nazwa);
    // Finding the set itself is fine, so confirming the old name is not reported as a duplicate.
    if (inny && inny != z) {
        orma::showMessage(GetTekst(1820));
        return;
    }
    z->Nazwa = nazwa;
    // The row is relabelled in place, and the list is sorted again only when wypelnijListe next
    // runs.
    if (QTreeWidgetItem* w = m_lista->selectedItems().value(0))
        w->setText(0, nazwa);
    ZapiszZestawyProgramuZKomunikatem(folder());
    if (gBaza)
        gBaza->ZmianyWidokow = true;
}

// Copies the style as it stands in the controls, including edits not yet stored in m_robocze.
// m_schowek belongs to the dialog and not to a set, so a style can be carried from one set to
// another.
void TFormZestawyParametrow::Kopiuj()
{
    ZapiszUstawieniaElementu(m_schowek);
    m_schowekPelny = true;
    Kontrolka(QStringLiteral("SBSchowekWstaw"))->setEnabled(true);
    Kontrolka(QStringLiteral("SpeedButton3"))->setEnabled(true);
}

// Replaces the current group's style in m_robocze with the copied one and shows it. The set itself
// changes only when it is saved.
void TFormZestawyParametrow::Wklej()
{
    if (!m_schowekPelny || m_grupa < 0)
        return;
    const int rodzaj = RodzajeGrup[m_grupa];
    if (rodzaj >= static_cast<int>(m_robocze.size()))
        return;
    TUstawieniaElementu& s = m_robocze[static_cast<size_t>(rodzaj)];
    // kind tells which element a style belongs to, so the target keeps its own value and does not
    // take over that of the copied group.
    const int kind = s.kind;
    s = m_schowek;
    s.kind = kind;
    const int grupa = m_grupa;
    // Stops ZmienGrupe from first writing the controls, which still show the old style, over the
    // one just pasted.
    m_grupa = -1;
    ZmienGrupe(grupa);
}

// Writes the style now in the controls to each entry of m_robocze, including kinds that have no
// group on this tab. Fields without a control keep each entry's own value, and the controls need
// no refresh because they are the source.
void TFormZestawyParametrow::WklejDoWszystkich()
{
    for (TUstawieniaElementu& s : m_robocze) {
        const int kind = s.kind;
        ZapiszUstawieniaElementu(s);
        s.kind = kind;
    }
}
