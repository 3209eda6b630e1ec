/*
 * Runs the window where a user picks, edits and saves named sets of columns for a list of persons
 * and turns them into a preview, PDF, CSV or picture tiles. PokazRaportListaOsob sets the mode in
 * Tryb: 0 is the report, 1 adjusts the columns of a program list, 10 makes tiles. That mode
 * decides which tabs and buttons show and which file is read. The working copy lives in Wpisy for
 * columns and WpisyKafelkow for tiles; handlers change these lists first and then rebuild the tree
 * views from them. Generating saves the working copy before the report is made.
 */
#include "reports/ui/TFormRaportListaOsob.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "datafile/KV_ColumnsSettings.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "reports/ui/Klepsydra.h"
#include "reports/ui/ReportWindows.h"
#include "reports/ui/TFormFormularzEdycjaPolaRaportu.h"
#include "reports/ui/TFormWyborPol.h"
#include "foundation/ui/FormSelectFont.h"

namespace {

// Points at the window constructed last, and is null before the first one is made and after that
// one is destroyed. It does not own the window.
TFormRaportListaOsob* gRaportListaOsob = nullptr;

// Colours are kept as one int with red in the lowest byte, then green, then blue. For example
// 0x336699 gives red 0x99, green 0x66 and blue 0x33, the reverse of the usual RRGGBB reading. The
// colour pickers pack the value back in the same order, so both directions have to change
// together.
QColor kolorZRef(int ref)
{
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

QToolButton* przycisk(QWidget* parent, const QString& text, const QString& hint, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// The order of the steps matters. PageControl1 has to exist before the page builders run, because
// they use it as the parent of their pages, and TabSheetUstawienia has to exist before
// budujKafelki fills it. Polacz comes last: it connects widgets made by every builder, and signals
// sent while the combo boxes and tabs are being filled do not reach its handlers.
TFormRaportListaOsob::TFormRaportListaOsob(QWidget* parent, PersonListWindowServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    gRaportListaOsob = this;
    setWindowTitle(tr("Raport lista osób"));
    auto* top = new QVBoxLayout(this);

    top->addWidget(BudujOgolne());

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(BudujZakladkeDanych(), tr("Dane podstawowe"));
    PageControl1->addTab(BudujZakladkeGrupowania(), tr("Grupowanie danych"));
    TabSheetUstawienia = new QWidget(PageControl1);
    TabSheetUstawienia->setObjectName(QStringLiteral("TabSheetUstawienia"));
    budujKafelki();
    PageControl1->addTab(TabSheetUstawienia, tr(" Ustawienia "));
    top->addWidget(PageControl1, 1);

    BudujPrzyciski(top);
    Polacz();
}

// " Ogólne ": the report's title and the layout options.
QGroupBox* TFormRaportListaOsob::BudujOgolne()
{
    GroupBox5 = new QGroupBox(tr(" Ogólne "), this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    auto* ogolne = new QVBoxLayout(GroupBox5);
    auto* tytul = new QFormLayout;
    LabeledEditRaportName = new QLineEdit(tr("Lista osób"), GroupBox5);
    LabeledEditRaportName->setObjectName(QStringLiteral("LabeledEditRaportName"));
    tytul->addRow(tr("Tytuł raportu"), LabeledEditRaportName);
    ogolne->addLayout(tytul);
    const auto check = [this](const QString& caption, const char* name, bool on) {
        auto* c = new QCheckBox(caption, GroupBox5);
        c->setObjectName(QLatin1String(name));
        c->setChecked(on);
        return c;
    };
    CheckBoxTytul = check(tr("Twórz tytuł raportu automatycznie"), "CheckBoxTytul", true);
    CheckBoxukladWydruku = check(tr("Układ wydruku - poziomy"), "CheckBoxukladWydruku", false);
    CheckBoxKolorujWiersze = check(tr("Koloruj wiersze parzyste"), "CheckBoxKolorujWiersze", true);
    CheckBoxPokazJakoNaglowek =
        check(tr("Pokaż tytuł raportu jako nagłówek raportu"), "CheckBoxPokazJakoNaglowek", false);
    Panel4 = new QPushButton(GroupBox5);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedWidth(40);
    // The button shows the current value of KolorPanel4 as its background, so it has to be created
    // before this call.
    paintPanel4();
    ogolne->addWidget(CheckBoxTytul);
    ogolne->addWidget(CheckBoxukladWydruku);
    auto* kolor = new QHBoxLayout;
    kolor->addWidget(CheckBoxKolorujWiersze);
    kolor->addWidget(Panel4);
    kolor->addStretch();
    ogolne->addLayout(kolor);
    ogolne->addWidget(CheckBoxPokazJakoNaglowek);
    return GroupBox5;
}

// "Dane podstawowe": the column sets.
QWidget* TFormRaportListaOsob::BudujZakladkeDanych()
{
    TabSheetDane = new QWidget(PageControl1);
    TabSheetDane->setObjectName(QStringLiteral("TabSheetDane"));
    auto* dane = new QVBoxLayout(TabSheetDane);
    auto* zestawy = new QHBoxLayout;
    zestawy->addWidget(new QLabel(tr("Zestaw parametrów"), TabSheetDane));
    AdvComboBoxZestawy = new QComboBox(TabSheetDane);
    AdvComboBoxZestawy->setObjectName(QStringLiteral("AdvComboBoxZestawy"));
    AdvComboBoxZestawy->setMinimumWidth(180);
    zestawy->addWidget(AdvComboBoxZestawy, 1);
    Button1 = new QPushButton(tr("Nowy ..."), TabSheetDane);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(tr("Usuń"), TabSheetDane);
    Button2->setObjectName(QStringLiteral("Button2"));
    ButtonZapiszJako = new QPushButton(tr("Zapisz jako ..."), TabSheetDane);
    ButtonZapiszJako->setObjectName(QStringLiteral("ButtonZapiszJako"));
    zestawy->addWidget(Button1);
    zestawy->addWidget(Button2);
    zestawy->addWidget(ButtonZapiszJako);
    dane->addLayout(zestawy);
    dane->addWidget(new QLabel(tr("Lista atrybutów w zestawie"), TabSheetDane));
    PanelPasek = new QWidget(TabSheetDane);
    PanelPasek->setObjectName(QStringLiteral("PanelPasek"));
    auto* pasek = new QHBoxLayout(PanelPasek);
    pasek->setContentsMargins(0, 0, 0, 0);
    SpeedButton2 = przycisk(PanelPasek, tr("Dodaj atrybuty"), tr("Dodaj atrybuty do zestawu"), "SpeedButton2");
    SpeedButtonGora = przycisk(PanelPasek, QStringLiteral("▲"), tr("Przesuń w górę"), "SpeedButtonGora");
    SpeedButtonDol = przycisk(PanelPasek, QStringLiteral("▼"), tr("Przesuń w dół"), "SpeedButtonDol");
    SpeedButtonSave = przycisk(PanelPasek, tr("Zapisz"), tr("Zapisz zestaw"), "SpeedButtonSave");
    SpeedButtonEdytujWpis = przycisk(PanelPasek, tr("Edytuj"), tr("Edytuj pozycję listy"), "SpeedButtonEdytujWpis");
    SpeedButton5 = przycisk(PanelPasek, tr("Usuń"), tr("Usuń zaznaczony atrybut"), "SpeedButton5");
    // At the start just the adding button works. The save button is switched on by zmienione, and
    // the others follow the selected row in ListViewPolaSelectItem.
    for (QToolButton* b :
         {SpeedButton2, SpeedButtonGora, SpeedButtonDol, SpeedButtonSave, SpeedButtonEdytujWpis, SpeedButton5}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        pasek->addWidget(b);
        b->setEnabled(b == SpeedButton2);
    }
    pasek->addStretch();
    dane->addWidget(PanelPasek);
    // The three columns follow the order in which odswiezListe builds a row: Caption, Width, Text.
    // UstawKolumneNazw refers to the last one by its number, 2.
    m_pola = new QStandardItemModel(0, 3, this);
    m_pola->setHorizontalHeaderLabels({tr("Nazwa pola"), tr("Szerokość"), tr("Nazwa w KV")});
    ListViewPola = new QTreeView(TabSheetDane);
    ListViewPola->setObjectName(QStringLiteral("ListViewPola"));
    ListViewPola->setRootIsDecorated(false);
    ListViewPola->setModel(m_pola);
    // Cells cannot be edited in place, because the model is a mere picture of Wpisy. A change
    // typed into a cell would not reach the list that is saved and reported.
    ListViewPola->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPola->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Zaznaczony takes the first selected row as the selection, which is enough as long as no more
    // than one row can be selected.
    ListViewPola->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPola->header()->resizeSection(0, 150);
    ListViewPola->header()->resizeSection(1, 70);
    ListViewPola->header()->resizeSection(2, 130);
    ListViewPola->setMinimumHeight(260);
    dane->addWidget(ListViewPola);
    return TabSheetDane;
}

// "Grupowanie danych": the field the results are grouped by.
QWidget* TFormRaportListaOsob::BudujZakladkeGrupowania()
{
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* grupowanie = new QVBoxLayout(TabSheet1);
    grupowanie->addWidget(new QLabel(tr("Grupuj wyniki według atrybutu"), TabSheet1));
    ComboBoxPole = new QComboBox(TabSheet1);
    ComboBoxPole->setObjectName(QStringLiteral("ComboBoxPole"));
    grupowanie->addWidget(ComboBoxPole);
    CheckBoxDolaczLata = new QCheckBox(tr("Dołącz do roku liczbę lat, która mineła"), TabSheet1);
    CheckBoxDolaczLata->setObjectName(QStringLiteral("CheckBoxDolaczLata"));
    grupowanie->addWidget(CheckBoxDolaczLata);
    auto* lata = new QHBoxLayout;
    CheckBoxLataGrupuj = new QCheckBox(tr("Łącz lata w grupy po"), TabSheet1);
    CheckBoxLataGrupuj->setObjectName(QStringLiteral("CheckBoxLataGrupuj"));
    ComboBoxLata = new QComboBox(TabSheet1);
    ComboBoxLata->setObjectName(QStringLiteral("ComboBoxLata"));
    // Opcje turns the chosen text into a number with toInt, so an entry that is not a plain whole
    // number would give 0.
    ComboBoxLata->addItems({QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")});
    lata->addWidget(CheckBoxLataGrupuj);
    lata->addWidget(ComboBoxLata);
    lata->addStretch();
    grupowanie->addLayout(lata);
    CheckBoxScalajPola = new QCheckBox(tr("Scalaj SKA do SKI, CKA do CKI"), TabSheet1);
    CheckBoxScalajPola->setObjectName(QStringLiteral("CheckBoxScalajPola"));
    grupowanie->addWidget(CheckBoxScalajPola);
    grupowanie->addStretch();
    // These controls make sense for dates alone; ComboBoxPoleChange enables them when a date of
    // birth or death is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxDolaczLata, CheckBoxLataGrupuj, ComboBoxLata})
        w->setEnabled(false);
    return TabSheet1;
}

// The output buttons, the closing button and the CSV file dialog.
void TFormRaportListaOsob::BudujPrzyciski(QVBoxLayout* top)
{
    // The output buttons sit in a panel of their own so that PokazRaportListaOsob can hide them
    // together in mode 1. The closing button is laid out outside the panel and therefore stays
    // visible there.
    PanelPrzyciski = new QWidget(this);
    auto* przyciski = new QHBoxLayout(PanelPrzyciski);
    przyciski->setContentsMargins(0, 0, 0, 0);
    BitBtnGen = new QPushButton(tr("Generuj"), PanelPrzyciski);
    BitBtnGen->setObjectName(QStringLiteral("BitBtnGen"));
    BitBtnGen->setDefault(true);
    BitBtnPDF = new QPushButton(tr("Generuj PDF"), PanelPrzyciski);
    BitBtnPDF->setObjectName(QStringLiteral("BitBtnPDF"));
    BitBtnCSV = new QPushButton(tr("Zapisz jako CSV"), PanelPrzyciski);
    BitBtnCSV->setObjectName(QStringLiteral("BitBtnCSV"));
    przyciski->addWidget(BitBtnCSV);
    przyciski->addStretch();
    przyciski->addWidget(BitBtnGen);
    przyciski->addWidget(BitBtnPDF);
    top->addWidget(PanelPrzyciski);
    auto* zamknij = new QHBoxLayout;
    BitBtn3 = new QPushButton(tr("Zamknij"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    zamknij->addStretch();
    zamknij->addWidget(BitBtn3);
    top->addLayout(zamknij);

    // The choice of a file is a replaceable callable that takes the proposed path and returns the
    // chosen one. An empty string means that nothing was chosen, and BitBtnCSVClick then stops.
    chooseCsvFile = [this](const QString& proposed) {
        // Made when first asked for: a file dialog watches the file system
        // from its making and writes its state back when it goes, which
        // every start and end of the program would pay for otherwise.
        if (!SaveDialog1) {
            SaveDialog1 = new QFileDialog(this, tr("Plik z danymi w formacie CSV"));
            SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
            SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
            SaveDialog1->setNameFilter(tr("Tekst CSV (*.csv)"));
            SaveDialog1->setDefaultSuffix(QStringLiteral("csv"));
        }
        // The dialog object is reused, so the folder and the name are set again for each call. The
        // proposed path is split for this: "/out/lista.csv" gives the folder "/out" and the name
        // "lista.csv".
        SaveDialog1->setDirectory(QFileInfo(proposed).absolutePath());
        SaveDialog1->selectFile(QFileInfo(proposed).fileName());
        if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
            return QString();
        return SaveDialog1->selectedFiles().constFirst();
    };
}

// Joins the widgets of the upper group, the first two tabs and the button rows to their handlers.
// The tile tab makes its own connections in budujKafelki.
void TFormRaportListaOsob::Polacz()
{
    // The number tells GenerujRaport where the output goes: 1 is the preview on screen, 2 is a PDF
    // file. In mode 10 BitBtnGenClick replaces it with 10.
    connect(BitBtnGen, &QPushButton::clicked, this, [this] { BitBtnGenClick(1); });
    connect(BitBtnPDF, &QPushButton::clicked, this, [this] { BitBtnGenClick(2); });
    connect(BitBtnCSV, &QPushButton::clicked, this, &TFormRaportListaOsob::BitBtnCSVClick);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Panel4, &QPushButton::clicked, this, [this] {
        // Cancelling the colour dialog returns an invalid colour, and the old one is then kept.
        const QColor c = QColorDialog::getColor(kolorZRef(KolorPanel4), this);
        if (!c.isValid())
            return;
        // Packs the colour with red lowest, as kolorZRef expects. Red 255, green 128 and blue 0
        // give 255 + 128 * 256 = 33023.
        KolorPanel4 = c.red() | (c.green() << 8) | (c.blue() << 16);
        paintPanel4();
    });
    connect(ComboBoxPole, &QComboBox::currentIndexChanged, this, &TFormRaportListaOsob::ComboBoxPoleChange);
    // Adding the number of years and joining years into groups exclude each other, though both may
    // be off. Unchecking the other box makes it emit toggled(false), which its handler ignores, so
    // the two handlers do not call each other in a loop.
    connect(CheckBoxDolaczLata, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBoxLataGrupuj->setChecked(false);
    });
    connect(CheckBoxLataGrupuj, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBoxDolaczLata->setChecked(false);
    });
    // CSV export writes the plain columns without grouping, so its button shows on the column tab
    // alone. PokazRaportListaOsob repeats the same condition, because currentChanged is not
    // emitted when the tab stays the same while the mode changes.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { BitBtnCSV->setVisible(Tryb != 10 && PageControl1->currentWidget() == TabSheetDane); });
    // While WczytajZestawy refills the box the index changes several times. The flag keeps those
    // changes from loading a set for each of them.
    connect(AdvComboBoxZestawy, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_wczytywanie)
            AdvComboBoxZestawyChange();
    });
    connect(Button1, &QPushButton::clicked, this, &TFormRaportListaOsob::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormRaportListaOsob::Button2Click);
    connect(ButtonZapiszJako, &QPushButton::clicked, this, &TFormRaportListaOsob::ButtonZapiszJakoClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormRaportListaOsob::DodajPola);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormRaportListaOsob::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormRaportListaOsob::SpeedButtonDolClick);
    connect(SpeedButtonSave, &QToolButton::clicked, this, &TFormRaportListaOsob::SpeedButtonSaveClick);
    connect(SpeedButtonEdytujWpis, &QToolButton::clicked, this, &TFormRaportListaOsob::SpeedButtonEdytujWpisClick);
    connect(SpeedButton5, &QToolButton::clicked, this, &TFormRaportListaOsob::UsunPole);
    // The selection model belongs to the view and its model, so this connection has to be made
    // after setModel. Setting another model on the view later would create a new selection model
    // and leave this connection behind.
    connect(ListViewPola->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormRaportListaOsob::ListViewPolaSelectItem);
    connect(ListViewPola, &QTreeView::doubleClicked, this, &TFormRaportListaOsob::SpeedButtonEdytujWpisClick);
}

// The global pointer is cleared just when it still points at this window; if another one has been
// constructed since, that one stays registered.
TFormRaportListaOsob::~TFormRaportListaOsob()
{
    if (gRaportListaOsob == this)
        gRaportListaOsob = nullptr;
}

// Gives null when no window is registered, so a caller has to check the result before using it.
TFormRaportListaOsob* TFormRaportListaOsob::instance()
{
    return gRaportListaOsob;
}

void TFormRaportListaOsob::paintPanel4()
{
    Panel4->setStyleSheet(QStringLiteral("background-color: %1").arg(kolorZRef(KolorPanel4).name()));
}

// ---- opening ---------------------------------------------------------------------------

void TFormRaportListaOsob::PokazRaportListaOsob(int tryb, int rodzajListy, const QString& nazwaZestawu,
                                                const QString& nazwaListy)
{
    // The flag describes one opening of the window: sprawdzZastosowany can turn it on, and it is
    // turned off here and nowhere else in these methods.
    ZmianaZastosowanego = false;
    // Tryb is set before the tabs are touched, because hiding or switching tabs can emit
    // currentChanged, whose handler reads it.
    Tryb = tryb;
    RodzajListy = rodzajListy;
    GroupBox5->setVisible(tryb == 0 || tryb == 10);
    PanelPrzyciski->setVisible(tryb == 0 || tryb == 10);
    if (tryb == 1) {
        // The path is relative, since the same name is looked up in two places: under the
        // program's folder for the default sets, and in the user's folder through PlikZestawow.
        PlikWzgledny = QStringLiteral("columns/") + nazwaListy + ProgramColumnsSettings().Sufiks;
        setWindowTitle(tr("Dostosuj kolumny"));
    } else if (tryb == 10) {
        PlikWzgledny = QStringLiteral("raportListaOsobKafelki.ini");
        setWindowTitle(tr("Raport lista osób - kafelki"));
    } else {
        PlikWzgledny = QStringLiteral("raportListaOsob.ini");
        setWindowTitle(tr("Raport lista osób"));
    }
    CheckBoxTytul->setVisible(tryb != 10);
    CheckBoxKolorujWiersze->setVisible(tryb != 10);
    Panel4->setVisible(tryb != 10);

    const int dane = PageControl1->indexOf(TabSheetDane);
    const int grup = PageControl1->indexOf(TabSheet1);
    const int ust = PageControl1->indexOf(TabSheetUstawienia);
    PageControl1->setTabVisible(dane, tryb != 10);
    PageControl1->setTabVisible(grup, tryb == 0);
    PageControl1->setTabVisible(ust, tryb == 10);
    // The page is selected after the tabs are shown or hidden, so the target is a visible one. For
    // modes 0 and 1 the window opens on the columns, which also means that a report starts without
    // grouping.
    PageControl1->setCurrentIndex(tryb == 10 ? ust : dane);
    BitBtnGen->setVisible(tryb != 10);
    BitBtnCSV->setVisible(tryb != 10 && PageControl1->currentWidget() == TabSheetDane);

    if (tryb == 10) {
        // The catalogue is filled before the tiles are loaded, because odswiezKafelki looks up the
        // attribute names in it.
        Katalog.clear();
        TDaneOsoby::FillColumnList(Katalog, true);
        WczytajKafelki();
        // Tiles have no named sets and no grouping, so the rest of the preparation is skipped.
        // Wpisy keeps what it held before; GenerujRaport puts the tile entries in its place.
        return;
    }
    {
        // With the signals held back, clearing and filling the box does not run ComboBoxPoleChange
        // for half-filled contents. It is called once by hand afterwards.
        const QSignalBlocker blokada(ComboBoxPole);
        ComboBoxPole->clear();
        FieldList pola;
        TDaneOsoby::FillColumnList(pola, true);
        for (const FieldListEntry& e : std::as_const(pola))
            ComboBoxPole->addItem(e.caption, e.id);
        // Starts on the second field when there are at least two, otherwise on the first. For an
        // empty list Qt leaves the index at -1.
        ComboBoxPole->setCurrentIndex(ComboBoxPole->count() > 1 ? 1 : 0);
    }
    ComboBoxPoleChange();
    // The grouping box above offers the full field list, while the columns come from the catalogue
    // for the list kind in RodzajListy. It has to be ready before WczytajZestawy, which passes it
    // on when a set is read.
    Katalog.clear();
    GetListColumns(Katalog, RodzajListy);
    // The first opening finds the program's default sets when the user has none yet.
    const QString plik = PlikZestawow();
    if (!QFileInfo::exists(plik) && m_uslugi.programFolder) {
        // The two parts are joined without a separator, so the folder has to come with its closing
        // slash. The service is optional, and without it no defaults are looked for.
        const QString wzor = m_uslugi.programFolder() + PlikWzgledny;
        if (QFileInfo::exists(wzor)) {
            // The user's folder may not exist yet at the first opening, and a file cannot be
            // copied into a folder that is not there.
            QDir().mkpath(QFileInfo(plik).absolutePath());
            CopyFileTo(wzor, plik, true);
        }
    }
    // The report reopens the set that was chosen when the window was last closed and ignores
    // nazwaZestawu; mode 1 opens the set named by the caller.
    WczytajZestawy(tryb == 0 ? ZapamietanyZestaw : nazwaZestawu);
}

// Gives the user's own file of sets. In mode 1 the leading "columns/" is cut off, because
// gFolderKolumn already stands for that folder: "columns/abc.ini" becomes gFolderKolumn followed
// by "abc.ini". The other modes put the whole relative name after gConfigFolder.
QString TFormRaportListaOsob::PlikZestawow() const
{
    if (Tryb == 1)
        return gFolderKolumn + PlikWzgledny.mid(QStringLiteral("columns/").size());
    return gConfigFolder + PlikWzgledny;
}

// When WersjaPrzegladarki() is true the controls that create, change or delete sets are hidden,
// while the box for choosing a set stays. Handlers that can be reached in another way, such as a
// double click on a row, check the same condition themselves.
void TFormRaportListaOsob::FormActivate()
{
    const bool edycja = !WersjaPrzegladarki();
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, PanelPasek, ButtonZapiszJako})
        w->setVisible(edycja);
}

// QDialog ends both accept and reject here, so the name of the set is remembered however the
// window is closed. Mode 1 must not overwrite it, as its sets come from a different file.
void TFormRaportListaOsob::done(int result)
{
    if (Tryb == 0)
        ZapamietanyZestaw = AdvComboBoxZestawy->currentText();
    ProgramDialog::done(result);
}

// ---- the report ------------------------------------------------------------------------

void TFormRaportListaOsob::ComboBoxPoleChange()
{
    const int pole = ComboBoxPole->currentData().toInt();
    const bool daty = pole == PoleListyOsob::DataUrodzenia || pole == PoleListyOsob::DataZgonu;
    CheckBoxDolaczLata->setEnabled(daty);
    CheckBoxLataGrupuj->setEnabled(daty);
    ComboBoxLata->setEnabled(daty);
    CheckBoxScalajPola->setEnabled(pole == PoleListyOsob::Nazwisko);
}

// No separate switch for grouping exists: the report is grouped when the grouping tab is the one
// in front at the moment of generating.
bool TFormRaportListaOsob::Grupowanie() const
{
    return Tryb == 0 && PageControl1->currentWidget() == TabSheet1;
}

OpcjeListyOsob TFormRaportListaOsob::Opcje() const
{
    OpcjeListyOsob o;
    // Without grouping the field is Brak, which GenerujRaport later reads as a report that is not
    // grouped.
    o.pole = Grupowanie() ? ComboBoxPole->currentData().toInt() : PoleListyOsob::Brak;
    // Controls disabled for the chosen attribute take no part, whatever
    // state they were left in.
    o.dolaczLata = CheckBoxDolaczLata->isEnabled() && CheckBoxDolaczLata->isChecked();
    o.lataGrupuj = CheckBoxLataGrupuj->isEnabled() && CheckBoxLataGrupuj->isChecked();
    o.lata = ComboBoxLata->currentText().toInt();
    o.scalajPola = CheckBoxScalajPola->isEnabled() && CheckBoxScalajPola->isChecked();
    o.zakresWidoku = ZakresWidoku;
    return o;
}

// Saves the entries, settles the title and then generates.
void TFormRaportListaOsob::BitBtnGenClick(int tag)
{
    // Saving a column set also reads it back, so the report uses the entries as they come from the
    // file. Tiles are written without being read again.
    if (Tryb == 10)
        ZapiszKafelki();
    else
        SpeedButtonSaveClick();
    // This object lives until the end of the method and so spans the whole generation. It is
    // created after the saving, which may show an error message.
    Klepsydra klepsydra;
    // GenerujRaport takes its title from the edit field, so the automatic title has to be put
    // there first. It replaces whatever the user typed.
    if (CheckBoxTytul->isChecked())
        LabeledEditRaportName->setText(ListaOsob::TytulAutomatyczny(Grupowanie(), ComboBoxPole->currentText(), false));
    GenerujRaport(Tryb == 10 ? 10 : tag);
}

// Makes the report from the current state of the window; wyjscie is 1 for the preview, 2 for PDF
// and 10 for tiles.
void TFormRaportListaOsob::GenerujRaport(int wyjscie)
{
    const QString tytul = LabeledEditRaportName->text();
    const bool naglowek = CheckBoxPokazJakoNaglowek->isChecked();
    ListaOsob::ZachowajNaglowek zachowaj;
    if (naglowek)
        UstawieniaGlobalne::RaportNaglowek = tytul;
    // A packed colour is never negative, so -1 can stand for rows without colouring.
    RaportWydruk opis =
        ListaOsob::OpisKolumn(tytul, naglowek, CheckBoxKolorujWiersze->isChecked() ? KolorPanel4 : -1, Wpisy);
    // The description is built from the column set and then given the tile entries instead, so
    // title and header are prepared in the same way for both kinds.
    if (wyjscie == 10)
        opis.Kolumny = WpisyKafelkow;
    // Without an open database there are no persons to list, and the method ends without output.
    KVBaza* baza = OtwartaBaza();
    if (!baza)
        return;
    const OpcjeListyOsob o = Opcje();
    const QList<GrupaOsobRaportu> grupy = ListaOsob::Grupuj(*baza, o);
    const bool grupowane = o.pole != PoleListyOsob::Brak;
    // Mind the direction of this flag: RozpocznijRaport takes true for landscape, while the PDF
    // and tile calls below take the negated value. A checked box thus gives true to the first and
    // false to the others.
    const bool poziomo = CheckBoxukladWydruku->isChecked();
    if (wyjscie == 1) {
        ReportCanvas& c = ReportCanvas::instance();
        c.RozpocznijRaport(gBaza, poziomo);
        c.TytulRaportu = tytul;
        c.RaportListaOsob(opis, grupy, grupowane);
        c.ZakonczRaport();
        c.PokazPodglad(false, QString(), false);
    } else if (wyjscie == 2) {
        ZapiszListePDF(baza, TabularPersons, opis, ListaOsob::DoTabeli(grupy), grupowane, !poziomo);
    } else if (wyjscie == 10) {
        // The service receives the groups of persons and the tile settings. When it is not set,
        // the fallback gets the same groups turned into a table and no settings, so choices such
        // as the frame colours do not reach it.
        if (m_uslugi.listaDoPdfJpeg)
            m_uslugi.listaDoPdfJpeg(opis, grupy, Ustawienia(), !poziomo);
        else
            ListaDoPdfJpeg(opis, ListaOsob::DoTabeli(grupy), !poziomo, true);
    }
}

// Exports the columns of the current set to a CSV file picked by the user.
void TFormRaportListaOsob::BitBtnCSVClick()
{
    SpeedButtonSaveClick();
    // The title serves here just to propose a file name, so an automatic title is not written back
    // to the edit field as it is in BitBtnGenClick.
    const QString tytul = CheckBoxTytul->isChecked()
                              ? ListaOsob::TytulAutomatyczny(Grupowanie(), ComboBoxPole->currentText(), true)
                              : LabeledEditRaportName->text();
    const QString proponowany = ReportCanvas::outputFolder() + TextToFileName(tytul) + QStringLiteral(".csv");
    // An unset callable is treated like a cancelled dialog.
    const QString plik = chooseCsvFile ? chooseCsvFile(proponowany) : QString();
    if (plik.isEmpty())
        return;
    KVBaza* baza = OtwartaBaza();
    if (!baza)
        return;
    Klepsydra klepsydra;
    // The current entries and the range of persons are passed on without the grouping options.
    ListaOsob::EksportujCsv(*baza, plik, Wpisy, ZakresWidoku);
}

// ---- column sets -----------------------------------------------------------------------

QString TFormRaportListaOsob::GetNazwaAtrybutu(int id) const
{
    return ZestawyKolumn::NazwaAtrybutu(Katalog, id);
}

// Refills the box from the file and loads one set. The wanted name is chosen when the file has it,
// otherwise the first: with sets A, B and C, "B" gives index 1, while an unknown name gives -1 and
// so index 0. Names that were added to the box but not yet saved disappear.
void TFormRaportListaOsob::WczytajZestawy(const QString& nazwa)
{
    const QStringList nazwy = ZestawyKolumn::Nazwy(PlikZestawow());
    {
        const QSignalBlocker blokada(AdvComboBoxZestawy);
        m_wczytywanie = true;
        AdvComboBoxZestawy->clear();
        AdvComboBoxZestawy->addItems(nazwy);
        const int i = static_cast<int>(nazwy.indexOf(nazwa));
        AdvComboBoxZestawy->setCurrentIndex(i >= 0 ? i : 0);
        m_wczytywanie = false;
    }
    // The change handler was held back above, so it is called by hand. This also loads the set
    // again when the index ends up where it was before.
    AdvComboBoxZestawyChange();
}

// Replaces Wpisy with the set as it stands in the file, so changes that were not saved are
// dropped. The save button goes off because list and file now agree.
void TFormRaportListaOsob::AdvComboBoxZestawyChange()
{
    Wpisy = ZestawyKolumn::Wczytaj(PlikZestawow(), AdvComboBoxZestawy->currentText(), Katalog);
    odswiezListe(-1);
    SpeedButtonSave->setEnabled(false);
}

// Rebuilds the view from Wpisy and selects the given row; -1 selects nothing. Row n of the model
// has to match entry n of Wpisy, since the handlers use the selected row directly as an index into
// the list.
void TFormRaportListaOsob::odswiezListe(int zaznacz)
{
    // Removing the rows keeps the column headers, which clear() on the model would take away too.
    m_pola->removeRows(0, m_pola->rowCount());
    for (const RaportItem& w : std::as_const(Wpisy)) {
        QList<QStandardItem*> wiersz = {new QStandardItem(w.Caption), new QStandardItem(QString::number(w.Width)),
                                        new QStandardItem(w.Text)};
        wiersz[0]->setData(w.Id, Qt::UserRole);
        m_pola->appendRow(wiersz);
    }
    UstawKolumneNazw();
    Zaznacz(zaznacz);
}

// The third column shows just when at least one entry has a Text; with three entries and one of
// them filled in, the column is visible for the whole list.
void TFormRaportListaOsob::UstawKolumneNazw()
{
    const bool pokaz = std::any_of(Wpisy.begin(), Wpisy.end(), [](const RaportItem& w) { return !w.Text.isEmpty(); });
    ListViewPola->setColumnHidden(2, !pokaz);
    if (pokaz)
        ListViewPola->resizeColumnToContents(2);
}

// Gives the selected row, or -1 when there is none. Callers test for -1 before they index Wpisy or
// leave the test to ZestawyKolumn::Przesun.
int TFormRaportListaOsob::Zaznaczony() const
{
    const QModelIndexList wiersze = ListViewPola->selectionModel()->selectedRows();
    return wiersze.isEmpty() ? -1 : wiersze.constFirst().row();
}

// Selects a row, or clears the selection when the number is out of range, so callers may pass -1
// or a row that no longer exists.
void TFormRaportListaOsob::Zaznacz(int wiersz)
{
    if (wiersz >= 0 && wiersz < m_pola->rowCount()) {
        const QModelIndex i = m_pola->index(wiersz, 0);
        ListViewPola->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ListViewPola->setCurrentIndex(i);
        ListViewPola->scrollTo(i);
    } else {
        ListViewPola->selectionModel()->clearSelection();
    }
    // The selection model emits nothing when the selection does not change, for example when an
    // empty one is cleared. The buttons are therefore updated by hand as well.
    ListViewPolaSelectItem();
}

// Moving up needs a row above and moving down a row below. With three entries, row 0 can go down,
// row 1 both ways and row 2 up; a single entry can go neither way.
void TFormRaportListaOsob::ListViewPolaSelectItem()
{
    const int i = Zaznaczony();
    SpeedButtonEdytujWpis->setEnabled(i >= 0);
    SpeedButton5->setEnabled(i >= 0);
    SpeedButtonGora->setEnabled(i > 0);
    SpeedButtonDol->setEnabled(i >= 0 && i < Wpisy.size() - 1);
}

// An enabled save button is the visible mark of unsaved changes. AdvComboBoxZestawyChange switches
// it off again.
void TFormRaportListaOsob::zmienione()
{
    SpeedButtonSave->setEnabled(true);
}

// Notes that the set now chosen in the box is the one in use for the list in RodzajListy, which
// means the shown list is affected by the change. It applies to mode 1 alone and compares the
// names exactly.
void TFormRaportListaOsob::sprawdzZastosowany()
{
    if (Tryb == 1 && AdvComboBoxZestawy->currentText() == ProgramColumnsSettings().GetColumn(RodzajListy).Nazwa)
        ZmianaZastosowanego = true;
}

// Writes Wpisy under the chosen name and loads the sets again. Button2Click deletes a set by
// handing an empty list to the same Zapisz, so an emptied set saved here makes the same call.
void TFormRaportListaOsob::SpeedButtonSaveClick()
{
    if (WersjaPrzegladarki())
        return;
    // The name is copied first, because WczytajZestawy clears the box it comes from.
    const QString nazwa = AdvComboBoxZestawy->currentText();
    if (!ZestawyKolumn::Zapisz(PlikZestawow(), nazwa, Wpisy))
        orma::showError(tr("Nie można zapisać pliku: %1").arg(QDir::toNativeSeparators(PlikZestawow())));
    // The check runs on both sides of the reload, since the reload can select another set when the
    // name is not found in the file. The first call looks at the set just written, the second at
    // the one now chosen.
    sprawdzZastosowany();
    WczytajZestawy(nazwa);
    sprawdzZastosowany();
}

// Asks for a name and adds it to the box as the chosen set; returns false when there is no usable
// name. Nothing is written to the file, so the caller has to decide what the new set contains.
bool TFormRaportListaOsob::nowaNazwaZestawu()
{
    QString nazwa;
    if (!orma::askText(GetTekst(45), GetTekst(46), nazwa) || nazwa.isEmpty())
        return false;
    // Names that differ in case alone count as the same: with "Moje" in the box, "moje" is
    // refused.
    for (int i = 0; i < AdvComboBoxZestawy->count(); ++i) {
        if (AdvComboBoxZestawy->itemText(i).compare(nazwa, Qt::CaseInsensitive) == 0) {
            orma::showMessage(GetTekst(24));
            return false;
        }
    }
    // A signal from here would run AdvComboBoxZestawyChange and replace Wpisy.
    // ButtonZapiszJakoClick needs the present entries untouched, as these are what it saves under
    // the new name.
    const QSignalBlocker blokada(AdvComboBoxZestawy);
    AdvComboBoxZestawy->addItem(nazwa);
    AdvComboBoxZestawy->setCurrentIndex(AdvComboBoxZestawy->count() - 1);
    return true;
}

// Loads the new name straight away, so the list no longer shows the entries of the set chosen
// before.
void TFormRaportListaOsob::Button1Click()
{
    if (nowaNazwaZestawu())
        AdvComboBoxZestawyChange();
}

// Wpisy still holds the entries of the previous set, and saving now writes them under the new
// name.
void TFormRaportListaOsob::ButtonZapiszJakoClick()
{
    if (nowaNazwaZestawu())
        SpeedButtonSaveClick();
}

void TFormRaportListaOsob::Button2Click()
{
    const QString nazwa = AdvComboBoxZestawy->currentText();
    // The default set cannot be deleted, which is settled before the user is asked to confirm.
    if (nazwa == QLatin1String(ZestawyKolumn::Domyslny)) {
        orma::showMessage(GetTekst(537));
        return;
    }
    if (!orma::askTakNie(GetTekst(536) + QLatin1Char('[') + nazwa + QLatin1Char(']')))
        return;
    // The empty list takes the place of the set's entries; this is the form in which a deletion
    // reaches the file.
    if (!ZestawyKolumn::Zapisz(PlikZestawow(), nazwa, {}))
        orma::showError(tr("Nie można zapisać pliku: %1").arg(QDir::toNativeSeparators(PlikZestawow())));
    sprawdzZastosowany();
    // The deleted name is passed on purpose of the fallback: when the file no longer has it, the
    // first set is chosen. The check before the reload concerns the deleted set and the one after
    // it the set chosen instead.
    WczytajZestawy(nazwa);
    sprawdzZastosowany();
}

// Lets the user pick fields and puts them into the set with a width of 100.
void TFormRaportListaOsob::DodajPola()
{
    TFormWyborPol* wybor = TFormWyborPol::instance();
    if (!wybor)
        return;
    wybor->DodajAtrybut(-100, QString());
    // The offer is worked out from the catalogue together with the entries the set already has, so
    // it has to be built anew each time.
    for (const FieldListEntry& e : ZestawyKolumn::DoWyboru(Katalog, Wpisy))
        wybor->DodajAtrybut(e.id, e.caption);
    if (wybor->exec() != QDialog::Accepted)
        return;
    // Id() and Nazwy() are read with the same index and have to stay parallel. When nothing was
    // picked the loop does not run and the set is not marked as changed.
    for (int i = 0; i < wybor->Id().size(); ++i) {
        AddRaportItem(Wpisy, wybor->Nazwy()[i], wybor->Id()[i].toInt(), 100, QString());
        zmienione();
    }
    // The argument is worked out before the rebuild removes the rows, so the selected row number
    // survives it.
    odswiezListe(Zaznaczony());
}

// Serves the delete buttons of both tabs; the tab in front decides which list is meant.
void TFormRaportListaOsob::UsunPole()
{
    if (naKafelkach()) {
        const int k = ZaznaczonyKafelek();
        if (k < 0)
            return;
        WpisyKafelkow.removeAt(k);
        // The size passed is the one after the removal, which PoUsunieciu needs to pick a row that
        // still exists. Tile changes do not call zmienione, because the tiles have no save button
        // and are written when the user generates.
        odswiezKafelki(ZestawyKolumn::PoUsunieciu(k, static_cast<int>(WpisyKafelkow.size())));
        return;
    }
    const int i = Zaznaczony();
    if (i < 0)
        return;
    Wpisy.removeAt(i);
    zmienione();
    odswiezListe(ZestawyKolumn::PoUsunieciu(i, static_cast<int>(Wpisy.size())));
}

// Shared by both tabs like UsunPole. Without a selection the index is -1, and the view is rebuilt
// just when Przesun reports a move. The selection follows the entry: moving row 2 up selects row
// 1.
void TFormRaportListaOsob::SpeedButtonGoraClick()
{
    if (naKafelkach()) {
        const int k = ZaznaczonyKafelek();
        if (ZestawyKolumn::Przesun(WpisyKafelkow, k, -1))
            odswiezKafelki(k - 1);
        return;
    }
    const int i = Zaznaczony();
    if (ZestawyKolumn::Przesun(Wpisy, i, -1)) {
        zmienione();
        odswiezListe(i - 1);
    }
}

// The counterpart of SpeedButtonGoraClick with a step of +1, so the moved entry is selected one
// row lower.
void TFormRaportListaOsob::SpeedButtonDolClick()
{
    if (naKafelkach()) {
        const int k = ZaznaczonyKafelek();
        if (ZestawyKolumn::Przesun(WpisyKafelkow, k, 1))
            odswiezKafelki(k + 1);
        return;
    }
    const int i = Zaznaczony();
    if (ZestawyKolumn::Przesun(Wpisy, i, 1)) {
        zmienione();
        odswiezListe(i + 1);
    }
}

// Edits the name and width of the selected column. A double click leads here even when the toolbar
// is hidden, hence the test of WersjaPrzegladarki().
void TFormRaportListaOsob::SpeedButtonEdytujWpisClick()
{
    const int i = Zaznaczony();
    TFormFormularzEdycjaPolaRaportu* dialog = TFormFormularzEdycjaPolaRaportu::instance();
    if (i < 0 || !dialog || WersjaPrzegladarki())
        return;
    // This is a reference into the list and is used again after the dialog closes, so Wpisy must
    // not be changed or reloaded while the dialog is open.
    RaportItem& w = Wpisy[i];
    const QString atrybut = GetNazwaAtrybutu(w.Id);
    // The dialog object is shared with the tile editor. Starting from a fresh Pole keeps values
    // and the Wynik of an earlier use from being taken for this one.
    dialog->Pole = PoleRaportu{};
    dialog->Pole.NazwaPola = w.Caption;
    dialog->Pole.Szerokosc = w.Width;
    dialog->Fill(1);
    dialog->setWindowTitle(dialog->DesignedCaption + QStringLiteral(" [") + atrybut + QLatin1Char(']'));
    dialog->exec();
    if (dialog->Pole.Wynik != 1)
        return;
    w.Caption = dialog->Pole.NazwaPola;
    w.Width = dialog->Pole.Szerokosc;
    // Worked out from the caption just entered, so it has to follow that assignment. It decides
    // whether the third column is shown.
    w.Text = ZestawyKolumn::NazwaWKV(w.Caption, atrybut);
    zmienione();
    odswiezListe(i);
}

// ---- tiles -------------------------------------------------------------------------------

bool TFormRaportListaOsob::naKafelkach() const
{
    return PageControl1->currentWidget() == TabSheetUstawienia;
}

// Builds the tile tab and connects it. TabSheetUstawienia has to exist, and the colour fields need
// their starting values, since the buttons are painted from them here.
void TFormRaportListaOsob::budujKafelki()
{
    auto* top = new QVBoxLayout(TabSheetUstawienia);
    auto* pasek = new QHBoxLayout;
    Button3 = new QPushButton(tr("Dodaj"), TabSheetUstawienia);
    Button3->setObjectName(QStringLiteral("Button3"));
    SpeedButtonZdUp = przycisk(TabSheetUstawienia, QStringLiteral("▲"), tr("Przesuń w górę"), "SpeedButtonZdUp");
    SpeedButtonZdDown = przycisk(TabSheetUstawienia, QStringLiteral("▼"), tr("Przesuń w dół"), "SpeedButtonZdDown");
    SpeedButtonZdEdytuj = przycisk(TabSheetUstawienia, tr("Edytuj"), tr("Edytuj pozycję listy"), "SpeedButtonZdEdytuj");
    ButtonZdjeciaUsun = przycisk(TabSheetUstawienia, tr("Usuń"), tr("Usuń zaznaczony atrybut"), "ButtonZdjeciaUsun");
    pasek->addWidget(Button3);
    for (QToolButton* b : {SpeedButtonZdUp, SpeedButtonZdDown, SpeedButtonZdEdytuj, ButtonZdjeciaUsun}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setEnabled(false);
        pasek->addWidget(b);
    }
    pasek->addStretch();
    top->addLayout(pasek);
    m_kafelki = new QStandardItemModel(0, 4, this);
    m_kafelki->setHorizontalHeaderLabels({tr("Etykieta"), tr("Nazwa atrubytu"), tr("Zakres"), tr("Domyślna wartość")});
    ListViewZdAtr = new QTreeView(TabSheetUstawienia);
    ListViewZdAtr->setObjectName(QStringLiteral("ListViewZdAtr"));
    ListViewZdAtr->setRootIsDecorated(false);
    ListViewZdAtr->setModel(m_kafelki);
    ListViewZdAtr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewZdAtr->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewZdAtr->setSelectionMode(QAbstractItemView::SingleSelection);
    // One width for each column of the model above; a new column needs another entry here and a
    // higher limit in the loop.
    const int szerokosci[] = {60, 150, 100, 130};
    for (int i = 0; i < 4; ++i)
        ListViewZdAtr->header()->resizeSection(i, szerokosci[i]);
    top->addWidget(ListViewZdAtr, 1);

    auto* form = new QFormLayout;
    AdvComboBoxSzerokoscZdjecia = new QComboBox(TabSheetUstawienia);
    AdvComboBoxSzerokoscZdjecia->setObjectName(QStringLiteral("AdvComboBoxSzerokoscZdjecia"));
    // Ustawienia passes on the position in this list and not the text, so the order is part of the
    // meaning: 0 is 30/70, 1 is 40/60, 2 is 50/50 and 3 is 60/40.
    AdvComboBoxSzerokoscZdjecia->addItems(
        {QStringLiteral("30/70"), QStringLiteral("40/60"), QStringLiteral("50/50"), QStringLiteral("60/40")});
    AdvComboBoxSzerokoscZdjecia->setCurrentIndex(1);
    AdvComboBoxSzerokoscZdjecia->setToolTip(tr("Procentowy podział ramki na zdjęcie i na opis."));
    form->addRow(tr("Podział ramki"), AdvComboBoxSzerokoscZdjecia);
    const auto check = [this](const QString& caption, const char* name, bool on) {
        auto* c = new QCheckBox(caption, TabSheetUstawienia);
        c->setObjectName(QLatin1String(name));
        c->setChecked(on);
        return c;
    };
    CheckBoxPrzytnijZdjecia = check(tr("Przytnij zdjęcia do tego samego rozmiaru"), "CheckBoxPrzytnijZdjecia", false);
    CheckBoxZdjeciaRamka = check(tr("Pokaż ramkę dookoła zdjęcia"), "CheckBoxZdjeciaRamka", true);
    CheckBoxPokazAwatar = check(tr("Pokaż awatar płci gdy brakuje zdjęcia"), "CheckBoxPokazAwatar", true);
    CheckBoxSkalujCzcionke = check(tr("Skaluj czcionkę aby zmieścić tekst"), "CheckBoxSkalujCzcionke", true);
    for (QCheckBox* c : {CheckBoxPrzytnijZdjecia, CheckBoxZdjeciaRamka, CheckBoxPokazAwatar, CheckBoxSkalujCzcionke})
        form->addRow(c);
    AdvComboBoxRamkiWiersz = new QComboBox(TabSheetUstawienia);
    AdvComboBoxRamkiWiersz->setObjectName(QStringLiteral("AdvComboBoxRamkiWiersz"));
    AdvComboBoxRamkiWiersz->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    AdvComboBoxRamkiKolumna = new QComboBox(TabSheetUstawienia);
    AdvComboBoxRamkiKolumna->setObjectName(QStringLiteral("AdvComboBoxRamkiKolumna"));
    AdvComboBoxRamkiKolumna->addItems(
        {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    // Index 2 is the text "5". The box for a row stays on its first entry, so the starting layout
    // is 2 frames across and 5 down, ten in all.
    AdvComboBoxRamkiKolumna->setCurrentIndex(2);
    form->addRow(tr("Liczba ramek w wierszu"), AdvComboBoxRamkiWiersz);
    form->addRow(tr("w kolumnie"), AdvComboBoxRamkiKolumna);
    auto* czcionka = new QHBoxLayout;
    // The field is also where the chosen font is kept: its text goes to the font dialog and into
    // the tile settings. It is read-only so that the text keeps the form the font dialog produces.
    AdvEditCzcionka = new QLineEdit(QStringLiteral("Tahoma, 12pt"), TabSheetUstawienia);
    AdvEditCzcionka->setObjectName(QStringLiteral("AdvEditCzcionka"));
    AdvEditCzcionka->setReadOnly(true);
    SpeedButton1 = przycisk(TabSheetUstawienia, QStringLiteral("..."), tr("Zmień czcionkę i kolor"), "SpeedButton1");
    PanelCzcionkaKolor = new QPushButton(TabSheetUstawienia);
    PanelCzcionkaKolor->setObjectName(QStringLiteral("PanelCzcionkaKolor"));
    PanelCzcionkaKolor->setFixedWidth(30);
    czcionka->addWidget(AdvEditCzcionka, 1);
    czcionka->addWidget(SpeedButton1);
    czcionka->addWidget(PanelCzcionkaKolor);
    form->addRow(tr("Czcionka"), czcionka);
    auto* kolory = new QHBoxLayout;
    PanelKobieta = new QPushButton(tr("Kobieta"), TabSheetUstawienia);
    PanelKobieta->setObjectName(QStringLiteral("PanelKobieta"));
    PanelMezczyzna = new QPushButton(tr("Mężczyzna"), TabSheetUstawienia);
    PanelMezczyzna->setObjectName(QStringLiteral("PanelMezczyzna"));
    kolory->addWidget(PanelKobieta);
    kolory->addWidget(PanelMezczyzna);
    kolory->addStretch();
    form->addRow(tr("Kolor tła ramki"), kolory);
    top->addLayout(form);

    // Captures nothing, so it can be copied into the click handlers below, which outlive this
    // method.
    const auto maluj = [](QPushButton* b, int ref) {
        b->setStyleSheet(QStringLiteral("background-color: %1").arg(kolorZRef(ref).name()));
    };
    maluj(PanelCzcionkaKolor, KolorCzcionki);
    maluj(PanelKobieta, KolorKobiet);
    maluj(PanelMezczyzna, KolorMezczyzn);
    // Both colour buttons share one handler that writes through a pointer to the matching member.
    // The pointers stay valid because the connections end together with this window.
    for (const auto& para : {std::pair{PanelKobieta, &KolorKobiet}, std::pair{PanelMezczyzna, &KolorMezczyzn}}) {
        QPushButton* const panel = para.first;
        int* const kolor = para.second;
        connect(panel, &QPushButton::clicked, this, [this, panel, kolor, maluj] {
            const QColor c = QColorDialog::getColor(kolorZRef(*kolor), this);
            if (!c.isValid())
                return;
            *kolor = c.red() | (c.green() << 8) | (c.blue() << 16);
            maluj(panel, *kolor);
        });
    }
    // QLineEdit has no signal for a double click, so eventFilter catches it along with Enter.
    AdvEditCzcionka->installEventFilter(this);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormRaportListaOsob::PanelCzcionkaKolorClick);
    connect(PanelCzcionkaKolor, &QPushButton::clicked, this, &TFormRaportListaOsob::PanelCzcionkaKolorClick);
    connect(Button3, &QPushButton::clicked, this, &TFormRaportListaOsob::Button3Click);
    // The same handlers as on the column tab; they find out through naKafelkach that the tiles are
    // meant.
    connect(SpeedButtonZdUp, &QToolButton::clicked, this, &TFormRaportListaOsob::SpeedButtonGoraClick);
    connect(SpeedButtonZdDown, &QToolButton::clicked, this, &TFormRaportListaOsob::SpeedButtonDolClick);
    connect(SpeedButtonZdEdytuj, &QToolButton::clicked, this, &TFormRaportListaOsob::SpeedButtonZdEdytujClick);
    connect(ButtonZdjeciaUsun, &QToolButton::clicked, this, &TFormRaportListaOsob::UsunPole);
    connect(ListViewZdAtr, &QTreeView::doubleClicked, this, &TFormRaportListaOsob::SpeedButtonZdEdytujClick);
    // Follows the same rules as ListViewPolaSelectItem, but counts the tile entries. It reads
    // WpisyKafelkow, so handlers change that list before they refresh the view.
    connect(ListViewZdAtr->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int i = ZaznaczonyKafelek();
        SpeedButtonZdEdytuj->setEnabled(i >= 0);
        ButtonZdjeciaUsun->setEnabled(i >= 0);
        SpeedButtonZdUp->setEnabled(i > 0);
        SpeedButtonZdDown->setEnabled(i >= 0 && i < WpisyKafelkow.size() - 1);
    });
}

// Opens the font dialog on a double click or on either Enter key in the font field.
bool TFormRaportListaOsob::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AdvEditCzcionka) {
        const bool enter =
            event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if (enter || event->type() == QEvent::MouseButtonDblClick) {
            PanelCzcionkaKolorClick();
            // Returning true ends the handling of the event, so Enter does not travel on to the
            // dialog's own key handling. Other events take the normal path.
            return true;
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

// Font and colour are chosen in one dialog and taken over together; cancelling leaves both as they
// were. The button, the colour panel and the event filter all lead here.
void TFormRaportListaOsob::PanelCzcionkaKolorClick()
{
    TFormSelectFont wybor(this);
    wybor.LoadFont(AdvEditCzcionka->text(), KolorCzcionki, true, QStringLiteral("Tahoma"), 12);
    if (wybor.exec() != QDialog::Accepted)
        return;
    AdvEditCzcionka->setText(wybor.GetFontText());
    KolorCzcionki = wybor.GetColor();
    PanelCzcionkaKolor->setStyleSheet(QStringLiteral("background-color: %1").arg(kolorZRef(KolorCzcionki).name()));
}

int TFormRaportListaOsob::ZaznaczonyKafelek() const
{
    const QModelIndexList wiersze = ListViewZdAtr->selectionModel()->selectedRows();
    return wiersze.isEmpty() ? -1 : wiersze.constFirst().row();
}

// Works like Zaznacz for the tile list, except that the buttons depend on the selectionChanged
// connection alone.
void TFormRaportListaOsob::ZaznaczKafelek(int wiersz)
{
    if (wiersz >= 0 && wiersz < m_kafelki->rowCount()) {
        const QModelIndex i = m_kafelki->index(wiersz, 0);
        ListViewZdAtr->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ListViewZdAtr->setCurrentIndex(i);
        ListViewZdAtr->scrollTo(i);
    } else {
        ListViewZdAtr->selectionModel()->clearSelection();
    }
}

// Rebuilds the tile view so that row n again shows entry n of WpisyKafelkow.
void TFormRaportListaOsob::odswiezKafelki(int zaznacz)
{
    m_kafelki->removeRows(0, m_kafelki->rowCount());
    for (const RaportItem& w : std::as_const(WpisyKafelkow)) {
        // Tiles use the fields of RaportItem in their own way: Caption is the label, Width holds
        // the range and Text the default value. The range is turned into words for display, while
        // the number stays in the list.
        m_kafelki->appendRow({new QStandardItem(w.Caption), new QStandardItem(GetNazwaAtrybutu(w.Id)),
                              new QStandardItem(Kafelki::TekstZakresu(w.Width)), new QStandardItem(w.Text)});
    }
    ZaznaczKafelek(zaznacz);
}

// Reads the stored tiles again at each opening in mode 10, so changes made without generating
// afterwards are not carried over.
void TFormRaportListaOsob::WczytajKafelki()
{
    WpisyKafelkow = Kafelki::Wczytaj(gConfigFolder + QStringLiteral("raportListaOsobKafelki.ini"));
    odswiezKafelki(-1);
}

void TFormRaportListaOsob::ZapiszKafelki()
{
    // A failed write leaves the file as it was; the tiles are made from the
    // entries shown all the same.
    if (!WersjaPrzegladarki())
        Kafelki::Zapisz(gConfigFolder + QStringLiteral("raportListaOsobKafelki.ini"), WpisyKafelkow);
}

// The tile counterpart of DodajPola.
void TFormRaportListaOsob::Button3Click()
{
    TFormWyborPol* wybor = TFormWyborPol::instance();
    if (!wybor)
        return;
    wybor->DodajAtrybut(-100, QString());
    for (const FieldListEntry& e : ZestawyKolumn::DoWyboru(Katalog, WpisyKafelkow))
        wybor->DodajAtrybut(e.id, e.caption);
    if (wybor->exec() != QDialog::Accepted)
        return;
    // A new tile entry starts with an empty label, range 0 and no default value. The name of the
    // attribute is not stored but looked up by its id when the view is built.
    for (int i = 0; i < wybor->Id().size(); ++i)
        AddRaportItem(WpisyKafelkow, QString(), wybor->Id()[i].toInt(), 0, QString());
    odswiezKafelki(ZaznaczonyKafelek());
}

// Edits the label, range and default value of the selected tile entry. The attribute name is
// handed to the dialog for display and is not taken back.
void TFormRaportListaOsob::SpeedButtonZdEdytujClick()
{
    const int i = ZaznaczonyKafelek();
    TFormFormularzEdycjaPolaRaportu* dialog = TFormFormularzEdycjaPolaRaportu::instance();
    if (i < 0 || !dialog || WersjaPrzegladarki())
        return;
    RaportItem& w = WpisyKafelkow[i];
    const QString atrybut = GetNazwaAtrybutu(w.Id);
    dialog->Pole = PoleRaportu{};
    dialog->Pole.NazwaPola = atrybut;
    dialog->Pole.Etykieta = w.Caption;
    dialog->Pole.Zakres = w.Width;
    dialog->Pole.DomyslnaWartosc = w.Text;
    // Fill gets 2 here and 1 for a column, and the values are in Pole before the call.
    dialog->Fill(2);
    dialog->setWindowTitle(dialog->DesignedCaption + QStringLiteral(" [") + atrybut + QLatin1Char(']'));
    dialog->exec();
    if (dialog->Pole.Wynik != 1)
        return;
    w.Caption = dialog->Pole.Etykieta;
    w.Width = dialog->Pole.Zakres;
    w.Text = dialog->Pole.DomyslnaWartosc;
    odswiezKafelki(i);
}

// Gathers the controls of the tile tab into one value for the tile service.
UstawieniaKafelkow TFormRaportListaOsob::Ustawienia() const
{
    UstawieniaKafelkow u;
    // A box without a selection has index -1, which is raised to 0, the first split.
    u.podzial = std::max(0, AdvComboBoxSzerokoscZdjecia->currentIndex());
    u.przytnijZdjecia = CheckBoxPrzytnijZdjecia->isChecked();
    u.ramkaZdjecia = CheckBoxZdjeciaRamka->isChecked();
    u.awatar = CheckBoxPokazAwatar->isChecked();
    u.skalujCzcionke = CheckBoxSkalujCzcionke->isChecked();
    // The number of frames in a row is the number of columns, and the number in a column is the
    // number of rows, which is why the names cross over here.
    u.kolumny = AdvComboBoxRamkiWiersz->currentText().toInt();
    u.wiersze = AdvComboBoxRamkiKolumna->currentText().toInt();
    u.czcionka = AdvEditCzcionka->text();
    u.kolorCzcionki = KolorCzcionki;
    u.kolorKobiet = KolorKobiet;
    u.kolorMezczyzn = KolorMezczyzn;
    return u;
}
