/*
 * Collects the choices for a family chronicle, lets the user edit its chapter texts and
 * attachments, and starts the run that generates it. The settings live in K.U: DoKontrolek copies
 * them to the controls when a folder is taken up, and ZKontrolek copies them back before a folder
 * change, a run or closing. Attachments and the chosen view are written to K.U at once by their
 * own handlers. The run works on the interface thread and pumps events through its progress
 * callbacks, so handlers that change settings or close the window first ask K.Trwa.
 */
#include "reports/ui/TFormKronika.h"

#include "foundation/DesktopOpen.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/TFormDostep.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One chapter text: the window title for its editor and its file name. The title is only marked
// for translation in this static table; ButtonSTClick translates it when it is used.
struct Opis
{
    const char* tytul;
    const char* plik;
};
// The six chapter texts by their button's tag (1 to 6).
const Opis opisy[] = {
    {QT_TRANSLATE_NOOP("TFormKronika", "Kronika rodzinna - Strona tytułowa"), "strona_tytulowa.rvf"},
    {QT_TRANSLATE_NOOP("TFormKronika", "Kronika rodzinna - Od Autora"), "od_autora.rvf"},
    {QT_TRANSLATE_NOOP("TFormKronika", "Kronika rodzinna - Wstęp"), "wstep.rvf"},
    {QT_TRANSLATE_NOOP("TFormKronika", "Kronika rodzinna - Osoby"), "osoby_wstep.rvf"},
    {QT_TRANSLATE_NOOP("TFormKronika", "Kronika rodzinna - Związki"), "zwiazki_wstep.rvf"},
    {QT_TRANSLATE_NOOP("TFormKronika", "Kronika rodzinna - Zakończenie"), "zakonczenie.rvf"},
};

} // namespace

// Builds all controls first and connects most of them at the end in Polacz, so the signals sent
// while the lists are being filled reach no handler, and each connected control already exists.
TFormKronika::TFormKronika(QWidget* parent, ChronicleWindowServices uslugi)
    : ProgramDialog(parent),
      K(std::move(uslugi.kronika)),
      m_dostosujZakres(std::move(uslugi.dostosujZakres))
{
    setObjectName(QStringLiteral("FormKronika"));
    setWindowTitle(tr("Kronika rodzinna"));
    auto* main = new QVBoxLayout(this);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(tr("Folder na pliki Kroniki rodzinnej"), this));
    AdvDirectoryEdit = new QLineEdit(this);
    folderRow->addWidget(AdvDirectoryEdit, 1);
    WybierzFolder = new QToolButton(this);
    WybierzFolder->setText(QStringLiteral("..."));
    folderRow->addWidget(WybierzFolder);
    main->addLayout(folderRow);
    auto* nameGrid = new QGridLayout;
    nameGrid->addWidget(new QLabel(tr("Nazwa pliku PDF z kroniką"), this), 0, 0);
    AdvEditKronikaPlik = new QLineEdit(this);
    nameGrid->addWidget(AdvEditKronikaPlik, 0, 1);
    nameGrid->addWidget(new QLabel(tr("Nagłówek"), this), 1, 0);
    AdvEditNaglowek = new QLineEdit(tr("Kronika rodzinna ...."), this);
    nameGrid->addWidget(AdvEditNaglowek, 1, 1);
    main->addLayout(nameGrid);

    Zakladki = new QTabWidget(this);
    main->addWidget(Zakladki, 1);

    Zakladki->addTab(BudujZakladkeRozdzialow(), tr("Zakres danych [Rozdziały]"));
    Zakladki->addTab(BudujZakladkeZalacznikow(), tr("Lista załączników (pliki PDF)"));
    Zakladki->addTab(BudujZakladkeUstawien(), tr("Ustawienia"));
    main->addLayout(BudujPanelAkcji());
    main->addLayout(BudujDol());
    Polacz();
    resize(760, 820);
}

// The chapters' boxes, each text chapter with the button that edits its text.
QWidget* TFormKronika::BudujZakladkeRozdzialow()
{
    TabSheet1 = new QWidget(Zakladki);
    auto* chapters = new QGridLayout(TabSheet1);
    int row = 0;
    // Column 2 is kept for the edit buttons. A plain box spans columns 0 and 1, while an indented
    // one sits in column 1 alone. The clicked signal comes only from the user, not from
    // setChecked, so code that sets boxes must call CheckBoxSTClick itself.
    const auto box = [&](const QString& caption, int indent = 0) {
        auto* c = new QCheckBox(caption, TabSheet1);
        chapters->addWidget(c, row, indent, 1, 2 - indent);
        connect(c, &QCheckBox::clicked, this, &TFormKronika::CheckBoxSTClick);
        return c;
    };
    // Puts the button in the current row, so it has to be called before row is advanced. The tag
    // runs from 1 to 6 and is captured by value, because the button outlives this function.
    const auto edit = [&](int tag) {
        auto* b = new QPushButton(tr("Edytuj ..."), TabSheet1);
        chapters->addWidget(b, row, 2);
        connect(b, &QPushButton::clicked, this, [this, tag] { ButtonSTClick(tag); });
        PrzyciskiOpisow[tag - 1] = b;
    };
    CheckBoxST = box(tr("Strona tytułowa"));
    edit(1);
    ++row;
    CheckBoxSpisTresci = box(tr("Spis treści"));
    ++row;
    CheckBoxOD = box(tr("Od autora"));
    edit(2);
    ++row;
    CheckBoxWS = box(tr("Wstęp"));
    edit(3);
    ++row;
    CheckBoxHistoriaRodziny = box(tr("Historia rodziny"));
    ++row;
    CheckBoxOS = box(tr("Wstęp do wykazu osób"));
    edit(4);
    ++row;
    CheckBoxIO = box(tr("Wykaz osób"));
    ++row;
    CheckBoxZW = box(tr("Wstęp do wykazu związków"));
    edit(5);
    ++row;
    CheckBoxIZ = box(tr("Wykaz związków"));
    ++row;
    CheckBoxMonografie = box(tr("Monografie"));
    ++row;
    CheckBoxMonografieZdarzen = box(tr("Zdarzeń z historii rodziny"), 1);
    ++row;
    CheckBoxMonografieOsob = box(tr("Osób"), 1);
    ++row;
    CheckBoxMonografieZwiazkow = box(tr("Związków"), 1);
    ++row;
    CheckBoxMonografieWidokow = box(tr("Widoków drzew"), 1);
    ++row;
    CheckBoxMonografieMiejsc = box(tr("Miejsc"), 1);
    ++row;
    CheckBoxZdjeciaGrupwe = box(tr("Zdjęcia grupowe"));
    ++row;
    CheckBoxZdjeciaGrupweA412 = box(tr("Format pionowy 1/2 A4"), 1);
    ++row;
    CheckBoxKartyGrobow = box(tr("Karty grobów"));
    ++row;
    CheckBoxZrodla = box(tr("Źródła"));
    ++row;
    CheckBoxGenIO = box(tr("Indeks osób [tylko gdy generowany jest wykaz osób]"));
    ++row;
    CheckBoxDR = box(tr("Załączniki (pliki PDF z karty Lista załączników)"));
    ++row;
    CheckBoxZA = box(tr("Zakończenie"));
    edit(6);
    // Gives the otherwise empty first column a width, which is what makes the indent visible.
    chapters->setColumnMinimumWidth(0, 20);
    chapters->setRowStretch(row + 1, 1);
    return TabSheet1;
}

// The attached PDF files with the buttons that add, remove, move and rename.
QWidget* TFormKronika::BudujZakladkeZalacznikow()
{
    auto* attachments = new QWidget(Zakladki);
    auto* al = new QVBoxLayout(attachments);
    auto* tools = new QHBoxLayout;
    const auto tool = [&](const QString& text, const QString& hint) {
        auto* b = new QToolButton(attachments);
        b->setText(text);
        b->setToolTip(hint);
        tools->addWidget(b);
        return b;
    };
    SpeedButton1 = tool(tr("Dodaj plik PDF"), QString());
    SpeedButtonUsun = tool(tr("Usuń"), QString());
    SpeedButtonGora = tool(QStringLiteral("↑"), tr("Przesuń w górę"));
    SpeedButtonDol = tool(QStringLiteral("↓"), tr("Przesuń w dół"));
    SpeedButtonEdit = tool(tr("Edytuj"), QString());
    tools->addStretch(1);
    al->addLayout(tools);
    ListViewPliki = new QTreeWidget(attachments);
    ListViewPliki->setRootIsDecorated(false);
    ListViewPliki->setHeaderLabels({tr("Nazwa"), tr("Plik PDF")});
    ListViewPliki->header()->resizeSection(0, 250);
    ListViewPliki->header()->resizeSection(1, 300);
    // Double clicks and keys do not start editing; renaming begins only with the edit button,
    // which opens the name column. The path in the second column is therefore not editable by
    // hand.
    ListViewPliki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    al->addWidget(ListViewPliki, 1);
    return attachments;
}

// Margins, the pictures' size limit and the layout options.
QWidget* TFormKronika::BudujZakladkeUstawien()
{
    auto* settings = new QWidget(Zakladki);
    auto* sl = new QGridLayout(settings);
    const auto spin = [&](int r, const QString& caption, const QString& note, int min, int max) {
        sl->addWidget(new QLabel(caption, settings), r, 0);
        auto* s = new QSpinBox(settings);
        s->setRange(min, max);
        sl->addWidget(s, r, 1);
        sl->addWidget(new QLabel(note, settings), r, 2);
        return s;
    };
    // The boxes take any number; the run puts a margin outside 5..50 mm back to 20.
    AdvEditMarginLeft = spin(0, tr("Margines lewy"), tr("zakres od 5 mm do 50 mm"), 0, 999);
    AdvEditMarginRight = spin(1, tr("Margines prawy"), tr("zakres od 5 mm do 50 mm"), 0, 999);
    AdvEditMaxPictureSize =
        spin(2, tr("Wczytaj do kroniki tylko zdjęcia o rozmiarze mniejszym niż"), QString(), -1, 100000);
    AdvEditMaxPictureSize->setSuffix(QStringLiteral(" MB"));
    // The three number boxes take rows 0 to 2; option continues from here, one row per call.
    int sr = 3;
    const auto option = [&](const QString& caption) {
        auto* c = new QCheckBox(caption, settings);
        sl->addWidget(c, sr++, 0, 1, 3);
        return c;
    };
    CheckBoxNumeracja = option(tr("Numeracja rzymska"));
    CheckBoxOsobySortyByID = option(tr("Sortuj osoby według pola Identyfikator"));
    CheckBoxZwiazkiSortyByID = option(tr("Sortuj związki według pola Identyfikator"));
    CheckBoxDodajTytulRozdzialu = option(tr("Dodaj do nagłówka kroniki tytuł rozdziału"));
    CheckBoxNaglowekSrodek = option(tr("Ustaw nagłówek na środku strony"));
    CheckBoxStopkaSrodek = option(tr("Ustaw stopkę [numer strony] na środku strony"));
    CheckBoxStopkaAddData = option(tr("Dodaj do numeru strony aktualną datę"));
    CheckBoxPokazDateNaStronieTytulowej = option(tr("Pokaż datę w stopce na stronie tytułowej"));
    CheckBoxAddTloDoKroniki = option(tr("Dodaj tło to stron kroniki"));
    connect(CheckBoxAddTloDoKroniki, &QCheckBox::clicked, this, &TFormKronika::CheckBoxSTClick);
    sl->setRowStretch(sr, 1);
    return settings;
}

// The run's action and progress, the display scope and the data limit.
QGridLayout* TFormKronika::BudujPanelAkcji()
{
    auto* action = new QGridLayout;
    // This label, the bar and the stop button stay hidden except during a run; Button2Click shows
    // and hides them.
    Label1 = new QLabel(tr("Akcja: "), this);
    Label1->hide();
    LabelTemat = new QLabel(this);
    LabelTemat->setWordWrap(true);
    action->addWidget(Label1, 0, 0);
    action->addWidget(LabelTemat, 0, 1, 1, 3);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    action->addWidget(ProgressBar1, 1, 0, 1, 3);
    ButtonStop = new QPushButton(tr("Przerwij"), this);
    ButtonStop->hide();
    action->addWidget(ButtonStop, 1, 3);
    Button3 = new QPushButton(tr("Dostosuj zakres i sposób prezentacji danych o osobach i związkach ..."), this);
    action->addWidget(Button3, 2, 0, 1, 4);
    action->addWidget(new QLabel(tr("Ogranicz dane"), this), 3, 0);
    AdvComboBoxTypFiltru = new QComboBox(this);
    // The order is fixed, because the index itself is stored as TypFiltru and tested by the
    // handlers: 0 is no limit, 1 uses the family list with its choose button, 2 uses the list of
    // views.
    AdvComboBoxTypFiltru->addItems({tr("brak"), tr("do wybranych rodzin"), tr("do wybrango widoku")});
    action->addWidget(AdvComboBoxTypFiltru, 3, 1);
    EditGrupa = new QLineEdit(this);
    EditGrupa->hide();
    action->addWidget(EditGrupa, 3, 2);
    BitBtnWybierz = new QPushButton(tr("Wybierz"), this);
    BitBtnWybierz->hide();
    action->addWidget(BitBtnWybierz, 3, 3);
    AdvComboBoxNazwaDrzewa = new QComboBox(this);
    AdvComboBoxNazwaDrzewa->hide();
    action->addWidget(AdvComboBoxNazwaDrzewa, 4, 1, 1, 3);
    return action;
}

QHBoxLayout* TFormKronika::BudujDol()
{
    auto* bottom = new QHBoxLayout;
    CheckBoxPokazPoWygenerowaniu = new QCheckBox(tr("Pokaż kronikę po wygenerowaniu"), this);
    // DoKontrolek does not load this box, so it starts ticked and keeps the user's choice when
    // another folder is taken up.
    CheckBoxPokazPoWygenerowaniu->setChecked(true);
    bottom->addWidget(CheckBoxPokazPoWygenerowaniu);
    ButtonPokazFolderZKronikami = new QPushButton(tr("Pokaż folder z kronikami"), this);
    bottom->addWidget(ButtonPokazFolderZKronikami);
    bottom->addStretch(1);
    Button2 = new QPushButton(tr("Generuj"), this);
    Button1 = new QPushButton(tr("Zamknij"), this);
    bottom->addWidget(Button2);
    bottom->addWidget(Button1);
    return bottom;
}

// The controls' commands, and the run's progress into the window.
void TFormKronika::Polacz()
{
    // The folder is set up once its box is left or a folder is chosen, not
    // for each partial path typed.
    connect(AdvDirectoryEdit, &QLineEdit::editingFinished, this, &TFormKronika::UstawKatalogKroniki);
    connect(WybierzFolder, &QToolButton::clicked, this, [this] {
        if (K.Trwa())
            return;
        const QString f =
            QFileDialog::getExistingDirectory(this, tr("Folder na pliki Kroniki rodzinnej"), AdvDirectoryEdit->text());
        if (!f.isEmpty()) {
            AdvDirectoryEdit->setText(f);
            UstawKatalogKroniki();
        }
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButtonUsun, &QToolButton::clicked, this, &TFormKronika::SpeedButtonUsunClick);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormKronika::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormKronika::SpeedButtonDolClick);
    connect(SpeedButtonEdit, &QToolButton::clicked, this, [this] {
        if (!K.Trwa() && ListViewPliki->currentItem())
            ListViewPliki->editItem(ListViewPliki->currentItem(), 0);
    });
    connect(ListViewPliki, &QTreeWidget::itemSelectionChanged, this, &TFormKronika::ListViewPlikiSelectItem);
    // Row i of the list stands for entry i of K.U.PlikiZalacznikow, so both must keep the same
    // order. Only the name is copied back, and the bounds test skips an item that has no entry.
    connect(ListViewPliki, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        const int i = ListViewPliki->indexOfTopLevelItem(item);
        if (column == 0 && i >= 0 && i < K.U.PlikiZalacznikow.size())
            K.U.PlikiZalacznikow[i].nazwa = item->text(0);
    });
    connect(AdvComboBoxTypFiltru, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TFormKronika::AdvComboBoxTypFiltruChange);
    // The activated signal comes only from the user's choice. Filling the list in
    // wypelnijListeWidokow therefore does not trigger the file name question from here.
    connect(AdvComboBoxNazwaDrzewa, qOverload<int>(&QComboBox::activated), this, [this](int) {
        K.U.IdWidoku = AdvComboBoxTypFiltru->currentIndex() == 2 ? AdvComboBoxNazwaDrzewa->currentData().toInt() : -1;
        zaproponujNazwePliku();
    });
    connect(BitBtnWybierz, &QPushButton::clicked, this, &TFormKronika::BitBtnWybierzClick);
    connect(Button2, &QPushButton::clicked, this, &TFormKronika::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormKronika::Button3Click);
    connect(ButtonStop, &QPushButton::clicked, this, &TFormKronika::ButtonStopClick);
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (!K.Trwa())
            close();
    });
    connect(ButtonPokazFolderZKronikami, &QPushButton::clicked, this, [this] {
        if (!K.Trwa() && !K.FolderKroniki().isEmpty())
            orma::desktop::OtworzPlik(K.FolderKroniki());
    });

    // Handling events here keeps the window painted and lets the stop button work, but it also
    // means that any handler of this window can run in the middle of K.Generuj. That is why the
    // handlers test K.Trwa.
    K.akcja = [this](const QString& tekst) {
        LabelTemat->setText(tekst);
        QCoreApplication::processEvents();
    };
    K.postep = [this](int wartosc, int maksimum) {
        // A maximum of 0 or less keeps the previous one, so a caller can move the bar without
        // knowing the range.
        if (maksimum > 0)
            ProgressBar1->setMaximum(maksimum);
        ProgressBar1->setValue(wartosc);
        QCoreApplication::processEvents();
    };
}

TFormKronika::~TFormKronika() = default;

KVBaza* TFormKronika::otwartaBaza()
{
    return gBaza;
}

// The window lives on the stack for one modal showing. The folder is set up before exec, so the
// controls already hold its settings when the window appears.
void TFormKronika::Pokaz(QWidget* parent, ChronicleWindowServices uslugi)
{
    TFormKronika okno(parent, std::move(uslugi));
    okno.UstawFolder();
    okno.exec();
}

void TFormKronika::UstawFolder()
{
    AdvDirectoryEdit->setText(QDir::toNativeSeparators(Kronika::DomyslnyFolder()));
    UstawKatalogKroniki();
}

// Takes up the folder typed or chosen and loads its settings. It does nothing during a run or for
// an empty box.
void TFormKronika::UstawKatalogKroniki()
{
    if (K.Trwa())
        return;
    const QString folder = QDir::fromNativeSeparators(AdvDirectoryEdit->text().trimmed());
    if (folder.isEmpty())
        return;
    // The box also reports the end of editing when it merely loses focus. Comparing cleaned paths
    // without regard to case, so that C:/Kronika/ equals c:/kronika, keeps that from reloading the
    // settings over the user's changes.
    if (!K.FolderKroniki().isEmpty() &&
        QDir::cleanPath(folder).compare(QDir::cleanPath(K.FolderKroniki()), Qt::CaseInsensitive) == 0)
        return;
    // The controls still show the settings of the folder being left, so they go into K.U before K
    // moves on. The first time there is no such folder and nothing to keep.
    if (!K.FolderKroniki().isEmpty())
        ZKontrolek();
    // The controls are overwritten only if K took the folder up.
    if (K.UstawKatalogKroniki(folder))
        DoKontrolek();
}

void TFormKronika::ZKontrolek()
{
    Kronika::Ustawienia& u = K.U;
    // Each row ties a setting to its box through a pointer to member, so one loop can copy them
    // all. A new option needs a row here and a matching one in DoKontrolek, or its value is lost
    // in one direction.
    const std::pair<bool Kronika::Ustawienia::*, QCheckBox*> pary[] = {
        {&Kronika::Ustawienia::StronaTytulowa, CheckBoxST},
        {&Kronika::Ustawienia::SpisTresci, CheckBoxSpisTresci},
        {&Kronika::Ustawienia::OdAutora, CheckBoxOD},
        {&Kronika::Ustawienia::Wstep, CheckBoxWS},
        {&Kronika::Ustawienia::HistoriaRodziny, CheckBoxHistoriaRodziny},
        {&Kronika::Ustawienia::WstepDoOsob, CheckBoxOS},
        {&Kronika::Ustawienia::WykazOsob, CheckBoxIO},
        {&Kronika::Ustawienia::WstepDoZwiazkow, CheckBoxZW},
        {&Kronika::Ustawienia::WykazZwiazkow, CheckBoxIZ},
        {&Kronika::Ustawienia::Monografie, CheckBoxMonografie},
        {&Kronika::Ustawienia::MonografieZdarzen, CheckBoxMonografieZdarzen},
        {&Kronika::Ustawienia::MonografieOsob, CheckBoxMonografieOsob},
        {&Kronika::Ustawienia::MonografieZwiazkow, CheckBoxMonografieZwiazkow},
        {&Kronika::Ustawienia::MonografieWidokow, CheckBoxMonografieWidokow},
        {&Kronika::Ustawienia::MonografieMiejsc, CheckBoxMonografieMiejsc},
        {&Kronika::Ustawienia::ZdjeciaGrupowe, CheckBoxZdjeciaGrupwe},
        {&Kronika::Ustawienia::ZdjeciaGrupowePolowaA4, CheckBoxZdjeciaGrupweA412},
        {&Kronika::Ustawienia::KartyGrobow, CheckBoxKartyGrobow},
        {&Kronika::Ustawienia::Zrodla, CheckBoxZrodla},
        {&Kronika::Ustawienia::Zalaczniki, CheckBoxDR},
        {&Kronika::Ustawienia::Zakonczenie, CheckBoxZA},
        {&Kronika::Ustawienia::NumeracjaRzymska, CheckBoxNumeracja},
        {&Kronika::Ustawienia::OsobyWedlugId, CheckBoxOsobySortyByID},
        {&Kronika::Ustawienia::ZwiazkiWedlugId, CheckBoxZwiazkiSortyByID},
        {&Kronika::Ustawienia::DodajTytulRozdzialu, CheckBoxDodajTytulRozdzialu},
        {&Kronika::Ustawienia::NaglowekSrodek, CheckBoxNaglowekSrodek},
        {&Kronika::Ustawienia::StopkaSrodek, CheckBoxStopkaSrodek},
        {&Kronika::Ustawienia::DataWStopce, CheckBoxStopkaAddData},
        {&Kronika::Ustawienia::PokazDateNaStronieTytulowej, CheckBoxPokazDateNaStronieTytulowej},
        {&Kronika::Ustawienia::TloStron, CheckBoxAddTloDoKroniki},
        {&Kronika::Ustawienia::PokazPoWygenerowaniu, CheckBoxPokazPoWygenerowaniu},
    };
    for (const auto& p : pary)
        u.*p.first = p.second->isChecked();
    // The index of persons counts only while its box is enabled.
    u.IndeksOsob = CheckBoxGenIO->isChecked();
    u.MarginesLewy = AdvEditMarginLeft->value();
    u.MarginesPrawy = AdvEditMarginRight->value();
    u.LimitMultimediowMB = AdvEditMaxPictureSize->value();
    u.Naglowek = AdvEditNaglowek->text();
    u.NazwaPlikuKsiazki = AdvEditKronikaPlik->text();
    // The chosen view is not read here: the handlers of the two combo boxes keep K.U.IdWidoku up
    // to date.
    u.TypFiltru = AdvComboBoxTypFiltru->currentIndex();
    u.ListaRodzin = EditGrupa->text();
}

// Loads the boxes, margins, picture limit, header and attachments. The PDF name and the data limit
// are not loaded, so they stay as the user left them when the folder changes.
void TFormKronika::DoKontrolek()
{
    const Kronika::Ustawienia& u = K.U;
    const std::pair<bool, QCheckBox*> pary[] = {
        {u.StronaTytulowa, CheckBoxST},
        {u.SpisTresci, CheckBoxSpisTresci},
        {u.OdAutora, CheckBoxOD},
        {u.Wstep, CheckBoxWS},
        {u.HistoriaRodziny, CheckBoxHistoriaRodziny},
        {u.WstepDoOsob, CheckBoxOS},
        {u.WykazOsob, CheckBoxIO},
        {u.WstepDoZwiazkow, CheckBoxZW},
        {u.WykazZwiazkow, CheckBoxIZ},
        {u.Monografie, CheckBoxMonografie},
        {u.MonografieZdarzen, CheckBoxMonografieZdarzen},
        {u.MonografieOsob, CheckBoxMonografieOsob},
        {u.MonografieZwiazkow, CheckBoxMonografieZwiazkow},
        {u.MonografieWidokow, CheckBoxMonografieWidokow},
        {u.MonografieMiejsc, CheckBoxMonografieMiejsc},
        {u.ZdjeciaGrupowe, CheckBoxZdjeciaGrupwe},
        {u.ZdjeciaGrupowePolowaA4, CheckBoxZdjeciaGrupweA412},
        {u.KartyGrobow, CheckBoxKartyGrobow},
        {u.Zrodla, CheckBoxZrodla},
        {u.IndeksOsob, CheckBoxGenIO},
        {u.Zalaczniki, CheckBoxDR},
        {u.Zakonczenie, CheckBoxZA},
        {u.NumeracjaRzymska, CheckBoxNumeracja},
        {u.OsobyWedlugId, CheckBoxOsobySortyByID},
        {u.ZwiazkiWedlugId, CheckBoxZwiazkiSortyByID},
        {u.DodajTytulRozdzialu, CheckBoxDodajTytulRozdzialu},
        {u.NaglowekSrodek, CheckBoxNaglowekSrodek},
        {u.StopkaSrodek, CheckBoxStopkaSrodek},
        {u.DataWStopce, CheckBoxStopkaAddData},
        {u.PokazDateNaStronieTytulowej, CheckBoxPokazDateNaStronieTytulowej},
        {u.TloStron, CheckBoxAddTloDoKroniki},
    };
    for (const auto& p : pary)
        p.second->setChecked(p.first);
    AdvEditMarginLeft->setValue(u.MarginesLewy);
    AdvEditMarginRight->setValue(u.MarginesPrawy);
    AdvEditMaxPictureSize->setValue(u.LimitMultimediowMB);
    AdvEditNaglowek->setText(u.Naglowek);
    wypelnijListePlikow();
    // Setting the boxes in code sends no clicked signal, so the dependent boxes are enabled or
    // disabled here.
    CheckBoxSTClick();
}

void TFormKronika::wypelnijListePlikow()
{
    // Adding items and changing their flags would otherwise send itemChanged and run the rename
    // handler halfway through the rebuild. The blocker also holds back the selection signal, hence
    // the explicit call at the end.
    const QSignalBlocker blokada(ListViewPliki);
    ListViewPliki->clear();
    for (const Kronika::Zalacznik& z : std::as_const(K.U.PlikiZalacznikow)) {
        auto* item = new QTreeWidgetItem(ListViewPliki, {z.nazwa, z.plik});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // The rebuilt list has no current item, so this disables the buttons; callers that want a
    // selection set it afterwards.
    ListViewPlikiSelectItem();
}

// Only enables or disables the dependent boxes and leaves their ticks alone, so turning the parent
// off and on again brings back the earlier choice.
void TFormKronika::CheckBoxSTClick()
{
    CheckBoxGenIO->setEnabled(CheckBoxIO->isChecked());
    CheckBoxZdjeciaGrupweA412->setEnabled(CheckBoxZdjeciaGrupwe->isChecked());
    for (QCheckBox* c : {CheckBoxMonografieZdarzen, CheckBoxMonografieOsob, CheckBoxMonografieZwiazkow,
                         CheckBoxMonografieWidokow, CheckBoxMonografieMiejsc})
        c->setEnabled(CheckBoxMonografie->isChecked());
}

// Opens the editor for one chapter text. The tag selects the table entry one lower, so 4 takes
// opisy[3], osoby_wstep.rvf. Without a chronicle folder there is no place for the text and the
// click is ignored.
void TFormKronika::ButtonSTClick(int tag)
{
    if (K.Trwa() || tag < 1 || tag > 6 || K.FolderKroniki().isEmpty())
        return;
    const Opis& o = opisy[tag - 1];
    const QString plik = QString::fromLatin1(o.plik);
    K.OpisKroniki(plik);
    // The rich-text editor lies above the reports: it is reached through
    // the hand-over globals and the opening the program sets.
    EdytorFolder = K.FolderOpisow();
    EdytorPlik = plik;
    EdytorTytul = QCoreApplication::translate("TFormKronika", o.tytul);
    EdytorPlikHtml.clear();
    EdytorJezyk = QStringLiteral("PL");
    EdytorRodzaj = 4;
    EdytorBezZdjec = false;
    if (TFormDostep::openEditor)
        TFormDostep::openEditor(4, EdytorFolder, EdytorTytul, plik, 0);
}

void TFormKronika::SpeedButton1Click(const QString& plik)
{
    if (K.Trwa() || K.FolderKroniki().isEmpty())
        return;
    // A path passed in skips the file dialog; an empty one asks the user, and cancelling leaves it
    // empty.
    QString wybrany = plik;
    if (wybrany.isEmpty())
        wybrany = QFileDialog::getOpenFileName(this, QString(), QString(), tr("Pliki PDF (*.pdf)"));
    if (wybrany.isEmpty())
        return;
    // The list is rebuilt only when K accepted the file.
    if (K.DodajZalacznik(wybrany))
        wypelnijListePlikow();
}

void TFormKronika::SpeedButtonUsunClick()
{
    if (K.Trwa() || !ListViewPliki->currentItem())
        return;
    // The row number is also the index in K's list; rebuilding afterwards keeps the two in step.
    K.UsunZalacznik(ListViewPliki->indexOfTopLevelItem(ListViewPliki->currentItem()));
    wypelnijListePlikow();
}

void TFormKronika::SpeedButtonGoraClick()
{
    const int i = ListViewPliki->currentItem() ? ListViewPliki->indexOfTopLevelItem(ListViewPliki->currentItem()) : -1;
    // Covers both no current row (-1) and the first row (0), which has nothing above it.
    if (K.Trwa() || i <= 0)
        return;
    // The order is changed in K.U and the list is then rebuilt from it. For i = 2, entries 2 and 1
    // change places and row 1 becomes current.
    K.U.PlikiZalacznikow.swapItemsAt(i, i - 1);
    wypelnijListePlikow();
    // The rebuild dropped the selection. Choosing the moved file again lets the user click on to
    // move it further, and the selection signal refreshes the buttons.
    ListViewPliki->setCurrentItem(ListViewPliki->topLevelItem(i - 1));
    ListViewPliki->scrollToItem(ListViewPliki->currentItem());
}

void TFormKronika::SpeedButtonDolClick()
{
    const int i = ListViewPliki->currentItem() ? ListViewPliki->indexOfTopLevelItem(ListViewPliki->currentItem()) : -1;
    // Stops at the last row: with 3 files, i = 2 gives 3 >= 3 and nothing moves.
    if (K.Trwa() || i < 0 || i + 1 >= ListViewPliki->topLevelItemCount())
        return;
    K.U.PlikiZalacznikow.swapItemsAt(i, i + 1);
    wypelnijListePlikow();
    ListViewPliki->setCurrentItem(ListViewPliki->topLevelItem(i + 1));
    ListViewPliki->scrollToItem(ListViewPliki->currentItem());
}

void TFormKronika::ListViewPlikiSelectItem()
{
    QTreeWidgetItem* item = ListViewPliki->currentItem();
    // Qt can keep a current item that is not selected, so both are required before the buttons are
    // enabled.
    const bool wybrany = item && item->isSelected();
    const int i = wybrany ? ListViewPliki->indexOfTopLevelItem(item) : -1;
    SpeedButtonUsun->setEnabled(wybrany);
    SpeedButtonEdit->setEnabled(wybrany);
    SpeedButtonGora->setEnabled(wybrany && i > 0);
    SpeedButtonDol->setEnabled(wybrany && i + 1 < ListViewPliki->topLevelItemCount());
}

// Shows the controls that belong to the chosen kind of limit and may offer a matching PDF name.
void TFormKronika::AdvComboBoxTypFiltruChange()
{
    const int typ = AdvComboBoxTypFiltru->currentIndex();
    EditGrupa->setVisible(typ == 1);
    BitBtnWybierz->setVisible(typ == 1);
    AdvComboBoxNazwaDrzewa->setVisible(typ == 2);
    if (typ == 2) {
        // Forgets the earlier view before the list is filled.
        K.U.IdWidoku = -1;
        wypelnijListeWidokow();
        // When there are no views, wypelnijListeWidokow sets the combo box back to 0. That runs
        // this handler again from inside, and control then returns here with typ still 2, so the
        // real index has to be read anew.
        if (AdvComboBoxTypFiltru->currentIndex() == 2) {
            K.U.IdWidoku = AdvComboBoxNazwaDrzewa->currentData().toInt();
            zaproponujNazwePliku();
        }
    } else if (typ == 1 && m_idWidokuNazwy != -1 && !EditGrupa->text().isEmpty()) {
        // Coming from a view whose name was taken for the PDF, the user is offered a name made
        // from the families instead. Resetting the id afterwards keeps the question from returning
        // at each switch to this kind.
        zaproponujNazwePliku();
        m_idWidokuNazwy = -1;
    }
}

void TFormKronika::wypelnijListeWidokow()
{
    AdvComboBoxNazwaDrzewa->clear();
    QList<TWidok*> widoki;
    if (const KVBaza* baza = otwartaBaza()) {
        for (const auto& w : baza->Widoki) {
            // The view with ID -100 is not offered.
            if (w->ID != -100)
                widoki.append(w.get());
        }
    }
    if (widoki.isEmpty()) {
        orma::showMessage(tr("W programie nie zdefiniowano żadngo widoku!"));
        // This change calls AdvComboBoxTypFiltruChange before it returns, which hides the list of
        // views.
        AdvComboBoxTypFiltru->setCurrentIndex(0);
        return;
    }
    // Sorts only the local list of pointers, by the rules of the user's language; the database
    // keeps its own order, and views with equal names stay in that order.
    std::stable_sort(widoki.begin(), widoki.end(),
                     [](const TWidok* a, const TWidok* b) { return a->Nazwa.localeAwareCompare(b->Nazwa) < 0; });
    int wybrany = 0;
    for (int i = 0; i < widoki.size(); ++i) {
        const TWidok* w = widoki[i];
        // A view named Drzewo with ID 7 and a negative person count reads "1) Drzewo {osób: ? ID:
        // 7}" when it comes first. The ID is also stored as the item's data, so the choice does
        // not depend on the row or the text.
        AdvComboBoxNazwaDrzewa->addItem(
            QStringLiteral("%1) %2 {osób: %3 ID: %4}")
                .arg(i + 1)
                .arg(w->Nazwa)
                .arg(w->LiczbaOsob < 0 ? QStringLiteral("?") : QString::number(w->LiczbaOsob))
                .arg(w->ID),
            w->ID);
        if (w->ID == K.U.IdWidoku)
            wybrany = i;
    }
    AdvComboBoxNazwaDrzewa->setCurrentIndex(wybrany);
}

// Offers to replace the PDF name with one made from the chosen families or view. The name changes
// only on Yes; No and Cancel both keep it.
void TFormKronika::zaproponujNazwePliku()
{
    const int typ = AdvComboBoxTypFiltru->currentIndex();
    if (typ == 1) {
        if (orma::askYesNoCancel(GetTekst(830), GetTekst(49)) == orma::Button::Yes)
            AdvEditKronikaPlik->setText(QStringLiteral("kronika_") + CleanFileName(EditGrupa->text().trimmed(), false));
    } else if (typ == 2 && K.U.IdWidoku > 0 && K.U.IdWidoku != m_idWidokuNazwy) {
        const KVBaza* baza = otwartaBaza();
        const TWidok* w = baza ? baza->FindWidok(K.U.IdWidoku) : nullptr;
        if (w && orma::askYesNoCancel(GetTekst(840), GetTekst(49)) == orma::Button::Yes) {
            AdvEditKronikaPlik->setText(QStringLiteral("kronika_") + CleanFileName(w->Nazwa, false));
            m_idWidokuNazwy = w->ID;
        }
    }
}

void TFormKronika::BitBtnWybierzClick()
{
    const KVBaza* baza = otwartaBaza();
    if (K.Trwa() || !baza)
        return;
    // The families are kept as one text separated by semicolons. "A; B;;" gives A and B once empty
    // parts are skipped and blanks trimmed, and they are joined back as "A;B".
    QStringList zaznaczone = EditGrupa->text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& s : zaznaczone)
        s = s.trimmed();
    if (orma::pickFromList(tr("Wybierz"), baza->Rodziny.Items(), zaznaczone)) {
        EditGrupa->setText(zaznaczone.join(QLatin1Char(';')));
        zaproponujNazwePliku();
    }
}

void TFormKronika::Button3Click()
{
    if (!K.Trwa() && m_dostosujZakres)
        m_dostosujZakres(this);
}

void TFormKronika::ButtonStopClick()
{
    // Only raises a flag. The click is delivered while the run reports progress, and the run
    // itself has to notice the flag; the window is restored when Generuj returns.
    K.Przerwano = true;
}

// Performs a whole run: settles the settings, locks the controls, generates, then shows what the
// run left in K.U. Generuj returns only when the run is over, so the code after it is the
// clean-up.
void TFormKronika::Button2Click()
{
    if (K.Trwa())
        return;
    // The folder comes first, because taking up a new one reloads the controls; ZKontrolek then
    // reads what the window really shows.
    UstawKatalogKroniki();
    ZKontrolek();
    // A disabled box can still be ticked. With the list of persons off, the index must not be
    // asked for, whatever its tick says.
    if (!CheckBoxGenIO->isEnabled())
        K.U.IndeksOsob = false;
    ButtonStop->show();
    ProgressBar1->show();
    Label1->show();
    // Events are handled during the run, so the folder, the chapters and the folder button are
    // locked until it ends.
    AdvDirectoryEdit->setEnabled(false);
    WybierzFolder->setEnabled(false);
    TabSheet1->setEnabled(false);
    ButtonPokazFolderZKronikami->setEnabled(false);
    // Noted before the run, which may fill in a name when the user gave none.
    const bool zmienionaNazwa = K.U.NazwaPlikuKsiazki.isEmpty();
    // The run reads a copy of the open file as the program last opened or
    // saved it, and composes on a copy of the report canvas.
    KVBaza* baza = otwartaBaza();
    // With no database open, the run is given the one from ProgramDatabase, because Generuj takes
    // a reference and cannot be passed null.
    KVBaza& otwarta = baza ? *baza : ProgramDatabase();
    K.PlikDanych = gDataFilePath;
    K.Generuj(otwarta, ReportCanvas::instance());
    // The run's descriptions set the program's person-description format to
    // the chronicle's; the canvas takes the display profile back for the
    // other reports.
    ReportCanvas::instance().WczytajProfil();
    // Puts the name used by the run back into its box, so the next run starts from the same one.
    if (zmienionaNazwa || K.U.NazwaPlikuKsiazki != AdvEditKronikaPlik->text())
        AdvEditKronikaPlik->setText(K.U.NazwaPlikuKsiazki);
    // The run can correct these values, so the boxes are loaded again: a left margin entered as 60
    // comes back as 20.
    AdvEditMarginLeft->setValue(K.U.MarginesLewy);
    AdvEditMarginRight->setValue(K.U.MarginesPrawy);
    AdvEditMaxPictureSize->setValue(K.U.LimitMultimediowMB);
    // The run's last message stays visible after the bar and the stop button are hidden.
    LabelTemat->setText(K.Temat);
    AdvDirectoryEdit->setEnabled(true);
    WybierzFolder->setEnabled(true);
    TabSheet1->setEnabled(true);
    ButtonPokazFolderZKronikami->setEnabled(true);
    ButtonStop->hide();
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
}

void TFormKronika::closeEvent(QCloseEvent* event)
{
    // Refuses to close during a run: K is a member of this window and is still at work further up
    // the call stack.
    if (K.Trwa()) {
        event->ignore();
        return;
    }
    ProgramDialog::closeEvent(event);
}

// Saves the settings on the way out. Escape comes here without a close event, so the run has to be
// tested for here as well.
void TFormKronika::reject()
{
    if (K.Trwa())
        return;
    // With no folder taken up there is nowhere to keep the settings, and the remembered path stays
    // unchanged.
    if (!K.FolderKroniki().isEmpty()) {
        // The controls have to be read into K.U before K is told to handle its settings, or the
        // last changes would be missed.
        ZKontrolek();
        K.UstawieniaKroniki(false);
        UstawieniaGlobalne::KronikaPath = QDir::toNativeSeparators(AdvDirectoryEdit->text().trimmed());
    }
    ProgramDialog::reject();
}
