/*
 * Runs the program's main window: it gathers the options, the families and the tree groups,
 * prepares the publication and hands it to the next window. The controls hold the current options,
 * and Opcje and PokazOpcje carry them to and from an OpcjePublikacji. m_baza is filled again
 * whenever the data file changes, while the list page edits m_grupy through the tree model. The
 * constructor depends on its order: controls, folders, options, data file and only then the
 * groups, whose views come from that file. A finished preparation leads to the file list window,
 * and the settings are saved after it returns.
 */
#include "publisher/ui/TFormPublikacja.h"

#include "datafile/TDM.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ui/FormSelectFamily.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "publisher/UstawieniaOrmaweb.h"
#include "publisher/ui/ModelGrupDrzew.h"
#include "publisher/ui/TFormPomoc.h"
#include "program/ProgramFolders.h"
#include "program/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// The options store the bare index of the chosen item, and TylkoPubliczne is used here as such an
// index. The order of the two items is thus part of the settings' meaning and must not change.
QComboBox* Wybor(QWidget* rodzic, const char* nazwa)
{
    auto* c = new QComboBox(rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    c->addItems({QStringLiteral("Wszystko"), QStringLiteral("Tylko publiczne")});
    c->setCurrentIndex(OpcjePublikacji::TylkoPubliczne);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QCheckBox* Pole(QWidget* rodzic, const char* nazwa, const QString& tekst, bool zaznaczone)
{
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    c->setChecked(zaznaczone);
    return c;
}

// Both the check in Button1Click and AdvDirectoryEditChange take the folder through here, so the
// path that is tested is the same one that is used afterwards.
QString FolderZPola(const QString& tekst)
{
    return NormalizePath(tekst.trimmed());
}

} // namespace

TFormPublikacja::TFormPublikacja(const FolderyOrmaweb& foldery, KVBaza& baza, QWidget* parent,
                                 PublicationWindowServices uslugiOkna)
    : ProgramMainWindow(parent),
      m_foldery(foldery),
      m_baza(baza),
      m_uslugiOkna(std::move(uslugiOkna))
{
    // The dialogs are kept as functions so that a caller can put others in their place. Each
    // returns an empty text when the user cancels, and the button handlers then leave the field
    // alone.
    wybierzPlik = [](QWidget* okno, const QString& start) {
        return QFileDialog::getOpenFileName(okno, QStringLiteral("Nazwa pliku z danymi"), start,
                                            QStringLiteral("Dane programu Ormadel (*.kv *.kv8)"));
    };
    wybierzFolder = [](QWidget* okno, const QString& start) {
        return QFileDialog::getExistingDirectory(okno, QStringLiteral("Wskaż folder na pliki tymczasowe"), start);
    };
    otworzAdres = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    // 1-2: the edition was chosen by the program's name; a program file left
    // by an older version's self-update goes.
    UsunStaryProgram(m_foldery);
    // While this is set, AdvFileNameEditNazwaPlikuChange returns at once. The data file is thus
    // read a single time during construction, after the settings have named it.
    m_wBudowie = true;
    zbudujOkno();
    ButtonWersja->setVisible(m_foldery.przenosna);

    // 4-6: the edition's folders; the configuration folder exists from here on.
    UtworzFolderyOrmaweb(m_foldery);
    // The shared code takes its paths from this program-wide object, so the edition's folders are
    // copied there before any settings or data are read. WorkFolder is missing here because it
    // follows the folder field and is set by AdvDirectoryEditChange.
    ProgramFolders& f = ::Foldery();
    f.ProgramFile = m_foldery.plikProgramu;
    f.ProgramFolder = m_foldery.folderProgramu;
    f.PortableBase = m_foldery.folderPrzenosny;
    f.ConfigFolder = m_foldery.folderKonfiguracji;
    f.ParameterSetFolder = m_foldery.folderKonfiguracji;
    f.ThumbnailFolder = m_foldery.folderMiniatur;
    f.SettingsFile = m_foldery.plikUstawienOrmadesk;
    f.ProgramFileUpdate = m_foldery.plikAktualizacji;
    f.ProgramFileOld = m_foldery.plikStary;
    AdvDirectoryEdit->setText(m_foldery.folderRoboczy);
    // The portable edition's file and folder are put into the fields before the settings are read.
    // Opcje picks them up from there, the reading skips both keys, and PokazOpcje writes them back
    // unchanged.
    if (m_foldery.przenosna) {
        AdvFileNameEditNazwaPliku->setText(m_foldery.plikDanych);
        ButtonWskazPlik->setEnabled(false);
        ButtonWskazKatalog->setEnabled(false);
    }
    ButtonPobierzKV->setEnabled(!m_foldery.przenosna);

    // 7
    setWindowTitle(TytulOrmaweb(m_foldery.przenosna));

    // 8: the settings replace the window's start values; without them the
    // desktop edition takes the data file Ormadesk used last.
    const bool saUstawienia = QFileInfo(PlikUstawien()).isFile();
    // The settings are read in two passes. The data file's name is among the options, but the
    // groups need the views stored in that data file. This first pass therefore takes the options
    // and gives the groups an empty database and a throwaway object; the second pass comes once
    // the file has been read.
    if (saUstawienia) {
        // Starting from the window's own values means that whatever the reading leaves untouched
        // keeps its start value.
        OpcjePublikacji o = Opcje();
        GrupyDrzew bezWidokow;
        const KVBaza pusta;
        WczytajUstawieniaOrmaweb(PlikUstawien(), m_foldery.przenosna, o, bezWidokow, pusta);
        PokazOpcje(o);
    } else if (!m_foldery.przenosna) {
        const IniFile kv8(m_foldery.plikUstawienOrmadesk);
        AdvFileNameEditNazwaPliku->setText(
            NormalizePath(kv8.ReadString(QStringLiteral("Dane"), QStringLiteral("Baza"), {})));
    }
    // 9: Ormadesk's settings, so texts made by the shared code follow them,
    // and the services' addresses for the portal's pages and uploads.
    if (QFileInfo(m_foldery.plikUstawienOrmadesk).isFile()) {
        WczytajUstawieniaProgramu(IniFile(m_foldery.plikUstawienOrmadesk));
        m_uslugi = ReadSettingsValues(m_foldery.plikUstawienOrmadesk).uslugi;
    }
    sprawdzenieWersji = SprawdzenieWersjiZUstawien(m_foldery.plikUstawienOrmadesk, QString::fromLatin1(WersjaOrmaweb));
    // The member is looked up at each call instead of being copied, so an otworzAdres replaced
    // after construction serves the version check too.
    sprawdzenieWersji.otworzAdres = [this](const QUrl& url) {
        if (otworzAdres)
            otworzAdres(url);
    };

    // 10-12
    AdvDirectoryEditChange();
    m_wBudowie = false;
    // The flag has just been cleared, so this call does read the data file and fills the list of
    // families.
    AdvFileNameEditNazwaPlikuChange();
    // The box starts unticked and nothing has toggled it so far, so no signal has set the list's
    // visibility. This call hides it for the first time.
    CheckBoxWszystkieOsobyIZwiazkiClick();

    // 13-14: the groups need the saved views of the file just read.
    if (saUstawienia) {
        // Only the groups matter in this second pass. The options land in a local copy that is
        // dropped, since the controls already show them.
        OpcjePublikacji o = Opcje();
        WczytajUstawieniaOrmaweb(PlikUstawien(), m_foldery.przenosna, o, m_grupy, m_baza);
    }
    // Also needed when there are no settings, because it gives the group buttons their first
    // enabled state.
    pokazGrupy();
}

TFormPublikacja::~TFormPublikacja() = default;

// Reading, saving and the hand-over to the next window all take the path from here, so they cannot
// drift apart.
QString TFormPublikacja::PlikUstawien() const
{
    return OrmawebIniPath(m_foldery.folderKonfiguracji);
}

// Each part of the window comes from a helper that stores its controls in the members. The helpers
// only create and lay out; the start values given here are what a first run shows and what Opcje
// returns before any settings are read.
void TFormPublikacja::zbudujOkno()
{
    auto* srodek = new QWidget(this);
    setCentralWidget(srodek);
    auto* strony = new QTabWidget(srodek);
    auto* konfiguracja = new QWidget(strony);
    strony->addTab(konfiguracja, QStringLiteral("Konfiguracja"));
    auto* v = new QVBoxLayout(konfiguracja);
    v->addLayout(zbudujPliki(konfiguracja));

    auto* srodkowy = new QHBoxLayout;
    v->addLayout(srodkowy, 1);
    QGroupBox* zakres = zbudujZakres(konfiguracja);
    // These two boxes are needed only for the layout, so they stay local and zbudujDaty fills them
    // through its reference parameters.
    QGroupBox* zyjacy = nullptr;
    QGroupBox* zmarli = nullptr;
    zbudujDaty(konfiguracja, zyjacy, zmarli);
    CheckBoxDaneZastrzezone =
        Pole(konfiguracja, "CheckBoxDaneZastrzezone",
             QStringLiteral("Dla danych zastrzeżonych wczytaj imię, nazwisko i nazwisko rodowe"), false);
    // The stretch of 3 here against 2 for the right-hand column shares the width at about three
    // fifths to two fifths.
    srodkowy->addWidget(zakres, 3);
    QTabWidget* listy = zbudujListy(konfiguracja);
    // The birth and death dates beside the options, under the lists.
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(listy, 1);
    auto* daty = new QHBoxLayout;
    daty->addWidget(zyjacy);
    daty->addWidget(zmarli);
    prawa->addLayout(daty);
    srodkowy->addLayout(prawa, 2);

    // Too long a caption for the options' column: a row of its own.
    v->addWidget(CheckBoxDaneZastrzezone);

    // The pictures' scaling and the commands.
    auto* dol = new QHBoxLayout;
    CheckBoxSkalujZdjecia =
        Pole(konfiguracja, "CheckBoxSkalujZdjecia", QStringLiteral("Skaluj pliki graficzne do szerokości "), false);
    AdvEditSkalujDo = new QSpinBox(konfiguracja);
    AdvEditSkalujDo->setObjectName(QStringLiteral("AdvEditSkalujDo"));
    // The range has to come before the value: a spin box starts with a maximum of 99, so 700 set
    // first would be cut to 99.
    AdvEditSkalujDo->setRange(1, 100000);
    AdvEditSkalujDo->setValue(700);
    dol->addWidget(CheckBoxSkalujZdjecia);
    dol->addWidget(AdvEditSkalujDo);
    dol->addStretch();
    v->addLayout(dol);

    auto* przyciski = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("Pomoc"), konfiguracja);
    Button2->setObjectName(QStringLiteral("Button2"));
    ButtonWersja = new QPushButton(QStringLiteral("Sprawdź, czy jest nowa wersja programu"), konfiguracja);
    ButtonWersja->setObjectName(QStringLiteral("ButtonWersja"));
    Button1 = new QPushButton(QStringLiteral("Dalej  >>"), konfiguracja);
    Button1->setObjectName(QStringLiteral("Button1"));
    przyciski->addWidget(Button2);
    przyciski->addWidget(ButtonWersja);
    przyciski->addStretch();
    przyciski->addWidget(Button1);
    v->addLayout(przyciski);

    auto* calosc = new QVBoxLayout(srodek);
    calosc->setContentsMargins(4, 4, 4, 4);
    calosc->addWidget(strony);
    setFixedSize(705, 551);
    setPositionRule(PositionRule::ScreenCenter);

    // Connected last, so that the start values set above run no handler, and because the tree view
    // has its selection model only once its model is set.
    polaczOkno();
}

// The data file and the work folder: set by their buttons only.
QLayout* TFormPublikacja::zbudujPliki(QWidget* konfiguracja)
{
    auto* pliki = new QGridLayout;
    AdvFileNameEditNazwaPliku = new QLineEdit(konfiguracja);
    AdvFileNameEditNazwaPliku->setObjectName(QStringLiteral("AdvFileNameEditNazwaPliku"));
    AdvFileNameEditNazwaPliku->setReadOnly(true);
    ButtonWskazPlik = new QToolButton(konfiguracja);
    ButtonWskazPlik->setObjectName(QStringLiteral("ButtonWskazPlik"));
    ButtonWskazPlik->setText(QStringLiteral("..."));
    ButtonPobierzKV = new QPushButton(QStringLiteral("Pobierz z KV"), konfiguracja);
    ButtonPobierzKV->setObjectName(QStringLiteral("ButtonPobierzKV"));
    AdvDirectoryEdit = new QLineEdit(konfiguracja);
    AdvDirectoryEdit->setObjectName(QStringLiteral("AdvDirectoryEdit"));
    AdvDirectoryEdit->setReadOnly(true);
    ButtonWskazKatalog = new QToolButton(konfiguracja);
    ButtonWskazKatalog->setObjectName(QStringLiteral("ButtonWskazKatalog"));
    ButtonWskazKatalog->setText(QStringLiteral("..."));
    ButtonWskazKatalog->setToolTip(QStringLiteral("Wskaż folder na pliki tymczasowe"));
    pliki->addWidget(new QLabel(QStringLiteral("Nazwa pliku z danymi"), konfiguracja), 0, 0);
    pliki->addWidget(AdvFileNameEditNazwaPliku, 0, 1);
    pliki->addWidget(ButtonWskazPlik, 0, 2);
    pliki->addWidget(ButtonPobierzKV, 0, 3);
    pliki->addWidget(new QLabel(QStringLiteral("Folder na pliki tymczasowe"), konfiguracja), 1, 0);
    pliki->addWidget(AdvDirectoryEdit, 1, 1);
    pliki->addWidget(ButtonWskazKatalog, 1, 2);
    return pliki;
}

// The scope and privacy options.
QGroupBox* TFormPublikacja::zbudujZakres(QWidget* konfiguracja)
{
    GroupBoxZakres = new QGroupBox(QStringLiteral(" Zakres wczytywanych danych "), konfiguracja);
    auto* z = new QGridLayout(GroupBoxZakres);
    int wiersz = 0;
    // Makes one row of a tick box with its scope list. The two pointers are taken by reference, so
    // the call fills the window's members, and the row counter is shared, so each call moves one
    // row down.
    const auto para = [&](QCheckBox*& pole, const char* nazwaPola, const QString& tekst, QComboBox*& wybor,
                          const char* nazwaWyboru) {
        pole = Pole(GroupBoxZakres, nazwaPola, tekst, true);
        wybor = Wybor(GroupBoxZakres, nazwaWyboru);
        z->addWidget(pole, wiersz, 0);
        z->addWidget(wybor, wiersz, 1);
        ++wiersz;
    };
    para(CheckBoxDokumentacja, "CheckBoxDokumentacja", QStringLiteral("Dokumentacja osoby"), ComboBoxDokumentacjaOsoby,
         "ComboBoxDokumentacjaOsoby");
    para(CheckBoxZG, "CheckBoxZG", QStringLiteral("Zdjęcia grupowe"), ComboBoxZG, "ComboBoxZG");
    para(CheckBoxZdarzenia, "CheckBoxZdarzenia", QStringLiteral("Zdarzenia"), ComboBoxZdarzenia, "ComboBoxZdarzenia");
    para(CheckBoxMultimedia, "CheckBoxMultimedia", QStringLiteral("Multimedia"), ComboBoxMultimdia,
         "ComboBoxMultimdia");
    para(CheckBoxOdwolania, "CheckBoxOdwolania", QStringLiteral("Odwołania do źródeł"), ComboBoxOdwolania,
         "ComboBoxOdwolania");
    para(CheckBoxMonografie, "CheckBoxMonografie", QStringLiteral("Monografie"), ComboBoxMonografie,
         "ComboBoxMonografie");
    CheckBoxWidokiDrzewo = Pole(GroupBoxZakres, "CheckBoxWidokiDrzewo", QStringLiteral("Widoki drzew"), true);
    CheckBoxKartaGrobu =
        Pole(GroupBoxZakres, "CheckBoxKartaGrobu", QStringLiteral("Dołącz do osoby informacje z karty grobu"), true);
    CheckBoxOpisZwiazku = Pole(GroupBoxZakres, "CheckBoxOpisZwiazku", QStringLiteral("Opis związku"), true);
    // The six pairs above took rows 0 to 5, so these three boxes get rows 6 to 8 and span both
    // columns.
    z->addWidget(CheckBoxWidokiDrzewo, wiersz++, 0, 1, 2);
    z->addWidget(CheckBoxKartaGrobu, wiersz++, 0, 1, 2);
    z->addWidget(CheckBoxOpisZwiazku, wiersz++, 0, 1, 2);

    // The counter now stands at the empty row 9. Giving it all the stretch keeps the rows above
    // packed at the top.
    z->setRowStretch(wiersz, 1);
    return GroupBoxZakres;
}

// The birth and death dates of the living and of the dead.
void TFormPublikacja::zbudujDaty(QWidget* konfiguracja, QGroupBox*& zyjacy, QGroupBox*& zmarli)
{
    // Both boxes are handed back through the reference parameters for the caller to place. The
    // three radio buttons share this box as their parent, which is what makes them exclude one
    // another without a button group.
    zyjacy = new QGroupBox(QStringLiteral("Dla osób żyjących"), konfiguracja);
    auto* zv = new QVBoxLayout(zyjacy);
    zv->setContentsMargins(4, 4, 2, 4);
    RadioButtonBezDUR = new QRadioButton(QStringLiteral("Usuń datę urodzenia"), zyjacy);
    RadioButtonBezDUR->setObjectName(QStringLiteral("RadioButtonBezDUR"));
    RadioButtonURAll = new QRadioButton(QStringLiteral("Pełna data urodzenia"), zyjacy);
    RadioButtonURAll->setObjectName(QStringLiteral("RadioButtonURAll"));
    RadioButtonURTylkoRok = new QRadioButton(QStringLiteral("Tylko rok urodzenia"), zyjacy);
    RadioButtonURTylkoRok->setObjectName(QStringLiteral("RadioButtonURTylkoRok"));
    RadioButtonURTylkoRok->setChecked(true);
    zv->addWidget(RadioButtonBezDUR);
    zv->addWidget(RadioButtonURAll);
    zv->addWidget(RadioButtonURTylkoRok);
    zmarli = new QGroupBox(QStringLiteral(" Dla osób zmarłych "), konfiguracja);
    auto* mv = new QVBoxLayout(zmarli);
    mv->setContentsMargins(4, 4, 2, 4);
    CheckBoxTylkoRokZgonu = Pole(zmarli, "CheckBoxTylkoRokZgonu", QStringLiteral("Tylko rok zgonu"), false);
    CheckBoxRokUrodzeniaDlaZmarlych =
        Pole(zmarli, "CheckBoxRokUrodzeniaDlaZmarlych", QStringLiteral("Tylko rok urodzenia"), false);
    mv->addWidget(CheckBoxTylkoRokZgonu);
    mv->addWidget(CheckBoxRokUrodzeniaDlaZmarlych);
    mv->addStretch();
}

// The families and the tree groups.
QTabWidget* TFormPublikacja::zbudujListy(QWidget* konfiguracja)
{
    auto* listy = new QTabWidget(konfiguracja);
    auto* rodziny = new QWidget(listy);
    auto* rv = new QVBoxLayout(rodziny);
    CheckBoxWszystkieOsobyIZwiazki =
        Pole(rodziny, "CheckBoxWszystkieOsobyIZwiazki", QStringLiteral("Publikuj dane tylko wybranych rodzin"), false);
    CheckListBoxRodziny = new QListWidget(rodziny);
    CheckListBoxRodziny->setObjectName(QStringLiteral("CheckListBoxRodziny"));
    rv->addWidget(CheckBoxWszystkieOsobyIZwiazki);
    rv->addWidget(CheckListBoxRodziny, 1);
    // Hidden, the list keeps its place: the box above it stays where it is.
    QSizePolicy polityka = CheckListBoxRodziny->sizePolicy();
    polityka.setRetainSizeWhenHidden(true);
    CheckListBoxRodziny->setSizePolicy(polityka);
    listy->addTab(rodziny, QStringLiteral("Filtr rodziny"));

    auto* widoki = new QWidget(listy);
    auto* wv = new QVBoxLayout(widoki);
    TreeViewGrupyDrzew = new QTreeView(widoki);
    TreeViewGrupyDrzew->setObjectName(QStringLiteral("TreeViewGrupyDrzew"));
    TreeViewGrupyDrzew->setHeaderHidden(true);
    // Name editing starts with the edit key or a click on a node already selected. Double-clicking
    // is left out, so it keeps its usual tree meaning of opening and closing a node.
    TreeViewGrupyDrzew->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The model works directly on m_grupy, so an edit in the view changes the groups at once. A
    // view does not own its model, hence the view is given as the parent that deletes it.
    m_model = new ModelGrupDrzew(m_grupy, TreeViewGrupyDrzew);
    TreeViewGrupyDrzew->setModel(m_model);
    wv->addWidget(TreeViewGrupyDrzew, 1);
    auto* gp = new QGridLayout;
    ButtonNowaGrupa = new QPushButton(QStringLiteral("Nowa grupa"), widoki);
    ButtonNowaGrupa->setObjectName(QStringLiteral("ButtonNowaGrupa"));
    ButtonDodajDrzewo = new QPushButton(QStringLiteral("Dodaj drzewo"), widoki);
    ButtonDodajDrzewo->setObjectName(QStringLiteral("ButtonDodajDrzewo"));
    ButtonEdytuj = new QPushButton(QStringLiteral("Edytuj"), widoki);
    ButtonEdytuj->setObjectName(QStringLiteral("ButtonEdytuj"));
    SpeedButtonGora = new QToolButton(widoki);
    SpeedButtonGora->setObjectName(QStringLiteral("SpeedButtonGora"));
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonGora->setToolTip(QStringLiteral("Przesuń w górę"));
    SpeedButtonDol = new QToolButton(widoki);
    SpeedButtonDol->setObjectName(QStringLiteral("SpeedButtonDol"));
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    SpeedButtonDol->setToolTip(QStringLiteral("Przesuń w dół"));
    ButtonUsunItem = new QPushButton(QStringLiteral("Usuń"), widoki);
    ButtonUsunItem->setObjectName(QStringLiteral("ButtonUsunItem"));
    gp->addWidget(ButtonNowaGrupa, 0, 0);
    gp->addWidget(ButtonDodajDrzewo, 0, 1);
    gp->addWidget(ButtonEdytuj, 0, 2);
    gp->addWidget(SpeedButtonGora, 1, 0);
    gp->addWidget(SpeedButtonDol, 1, 1);
    gp->addWidget(ButtonUsunItem, 1, 2);
    wv->addLayout(gp);
    listy->addTab(widoki, QStringLiteral("Lista publikowanych widoków"));
    return listy;
}

// The two path fields have no connections of their own. Whoever sets their text must call the
// matching change method afterwards, as the two handlers below do.
void TFormPublikacja::polaczOkno()
{
    connect(ButtonWskazPlik, &QToolButton::clicked, this, [this] {
        if (!wybierzPlik)
            return;
        // The dialog opens in the folder of the present data file.
        const QString plik = wybierzPlik(this, QFileInfo(AdvFileNameEditNazwaPliku->text()).path());
        if (plik.isEmpty())
            return;
        AdvFileNameEditNazwaPliku->setText(NormalizePath(plik));
        // Setting the text alone would leave the old file's families and database in place.
        AdvFileNameEditNazwaPlikuChange();
    });
    connect(ButtonWskazKatalog, &QToolButton::clicked, this, [this] {
        if (!wybierzFolder)
            return;
        const QString folder = wybierzFolder(this, AdvDirectoryEdit->text());
        if (folder.isEmpty())
            return;
        AdvDirectoryEdit->setText(NormalizePath(folder));
        AdvDirectoryEditChange();
    });
    connect(ButtonPobierzKV, &QPushButton::clicked, this, &TFormPublikacja::ButtonPobierzKVClick);
    connect(CheckBoxWszystkieOsobyIZwiazki, &QCheckBox::toggled, this,
            &TFormPublikacja::CheckBoxWszystkieOsobyIZwiazkiClick);
    connect(ButtonNowaGrupa, &QPushButton::clicked, this, &TFormPublikacja::ButtonNowaGrupaClick);
    connect(ButtonDodajDrzewo, &QPushButton::clicked, this, &TFormPublikacja::ButtonDodajDrzewoClick);
    connect(ButtonEdytuj, &QPushButton::clicked, this, &TFormPublikacja::Edycja);
    connect(SpeedButtonGora, &QToolButton::clicked, this, &TFormPublikacja::SpeedButtonGoraClick);
    connect(SpeedButtonDol, &QToolButton::clicked, this, &TFormPublikacja::SpeedButtonDolClick);
    connect(ButtonUsunItem, &QPushButton::clicked, this, &TFormPublikacja::ButtonUsunItemClick);
    // The selection model belongs to the model set in zbudujListy. If the view were given another
    // model later, this connection would have to be made again.
    connect(TreeViewGrupyDrzew->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormPublikacja::TreeViewGrupyDrzewChange);
    connect(Button2, &QPushButton::clicked, this, &TFormPublikacja::Pomoc);
    connect(ButtonWersja, &QPushButton::clicked, this, &TFormPublikacja::NowaWersja);
    connect(Button1, &QPushButton::clicked, this, &TFormPublikacja::Button1Click);
}

// Starts from the options shown last, so a value without a control passes through unchanged, and
// then overwrites the rest from the controls. The result is a snapshot: later clicks do not reach
// it, which is why callers ask again when they need the present state.
OpcjePublikacji TFormPublikacja::Opcje() const
{
    OpcjePublikacji o = m_opcje;
    o.Plik = AdvFileNameEditNazwaPliku->text();
    o.Katalog = AdvDirectoryEdit->text();
    o.ZdjeciaSkaluj = CheckBoxSkalujZdjecia->isChecked();
    o.ZdjeciaSkalujDoSzer = AdvEditSkalujDo->value();
    o.CheckBoxDokumentacja = CheckBoxDokumentacja->isChecked();
    o.CheckBoxZG = CheckBoxZG->isChecked();
    o.CheckBoxZdarzenia = CheckBoxZdarzenia->isChecked();
    o.CheckBoxMultimedia = CheckBoxMultimedia->isChecked();
    o.CheckBoxOdwolania = CheckBoxOdwolania->isChecked();
    o.CheckBoxOpisZwiazku = CheckBoxOpisZwiazku->isChecked();
    o.CheckBoxTylkoRokZgonu = CheckBoxTylkoRokZgonu->isChecked();
    o.CheckBoxRokUrodzeniaDlaZmarlych = CheckBoxRokUrodzeniaDlaZmarlych->isChecked();
    o.CheckBoxDaneZastrzezone = CheckBoxDaneZastrzezone->isChecked();
    o.RadioButtonBezDUR = RadioButtonBezDUR->isChecked();
    o.RadioButtonURAll = RadioButtonURAll->isChecked();
    o.RadioButtonURTylkoRok = RadioButtonURTylkoRok->isChecked();
    o.ComboBoxDokumentacjaOsoby = ComboBoxDokumentacjaOsoby->currentIndex();
    o.ComboBoxZG = ComboBoxZG->currentIndex();
    o.ComboBoxZdarzenia = ComboBoxZdarzenia->currentIndex();
    o.ComboBoxMultimdia = ComboBoxMultimdia->currentIndex();
    o.ComboBoxOdwolania = ComboBoxOdwolania->currentIndex();
    o.CheckBoxKartaGrobu = CheckBoxKartaGrobu->isChecked();
    o.CheckBoxMonografie = CheckBoxMonografie->isChecked();
    o.ComboBoxMonografie = ComboBoxMonografie->currentIndex();
    o.CheckBoxWidokiDrzewo = CheckBoxWidokiDrzewo->isChecked();
    o.CheckBoxWszystkieOsobyIZwiazki = CheckBoxWszystkieOsobyIZwiazki->isChecked();
    // Rebuilt from the ticks each time. Without the clearing, names carried in m_opcje would stay
    // in the list and the ticked ones would be added to them.
    o.RodzinyWybrane.clear();
    for (int i = 0; i < CheckListBoxRodziny->count(); ++i)
        if (CheckListBoxRodziny->item(i)->checkState() == Qt::Checked)
            o.RodzinyWybrane << CheckListBoxRodziny->item(i)->text();
    return o;
}

// The counterpart of Opcje. It sets the path fields without acting on them: the data file and the
// folders are taken up only when the two change methods run, as the constructor does afterwards.
void TFormPublikacja::PokazOpcje(const OpcjePublikacji& o)
{
    m_opcje = o;
    AdvFileNameEditNazwaPliku->setText(o.Plik);
    AdvDirectoryEdit->setText(o.Katalog);
    CheckBoxSkalujZdjecia->setChecked(o.ZdjeciaSkaluj);
    AdvEditSkalujDo->setValue(o.ZdjeciaSkalujDoSzer);
    CheckBoxDokumentacja->setChecked(o.CheckBoxDokumentacja);
    CheckBoxZG->setChecked(o.CheckBoxZG);
    CheckBoxZdarzenia->setChecked(o.CheckBoxZdarzenia);
    CheckBoxMultimedia->setChecked(o.CheckBoxMultimedia);
    CheckBoxOdwolania->setChecked(o.CheckBoxOdwolania);
    CheckBoxOpisZwiazku->setChecked(o.CheckBoxOpisZwiazku);
    CheckBoxTylkoRokZgonu->setChecked(o.CheckBoxTylkoRokZgonu);
    CheckBoxRokUrodzeniaDlaZmarlych->setChecked(o.CheckBoxRokUrodzeniaDlaZmarlych);
    CheckBoxDaneZastrzezone->setChecked(o.CheckBoxDaneZastrzezone);
    // A file may leave none of the three chosen: the group must allow it.
    for (QRadioButton* r : {RadioButtonBezDUR, RadioButtonURAll, RadioButtonURTylkoRok})
        r->setAutoExclusive(false);
    // Qt ignores the unticking of the ticked button in an exclusive group. With a file that has
    // all three off, RadioButtonURTylkoRok, ticked at the start, would otherwise stay on.
    // Exclusiveness returns right after, so a user's click again clears the other two.
    RadioButtonBezDUR->setChecked(o.RadioButtonBezDUR);
    RadioButtonURAll->setChecked(o.RadioButtonURAll);
    RadioButtonURTylkoRok->setChecked(o.RadioButtonURTylkoRok);
    for (QRadioButton* r : {RadioButtonBezDUR, RadioButtonURAll, RadioButtonURTylkoRok})
        r->setAutoExclusive(true);
    ComboBoxDokumentacjaOsoby->setCurrentIndex(o.ComboBoxDokumentacjaOsoby);
    ComboBoxZG->setCurrentIndex(o.ComboBoxZG);
    ComboBoxZdarzenia->setCurrentIndex(o.ComboBoxZdarzenia);
    ComboBoxMultimdia->setCurrentIndex(o.ComboBoxMultimdia);
    ComboBoxOdwolania->setCurrentIndex(o.ComboBoxOdwolania);
    CheckBoxKartaGrobu->setChecked(o.CheckBoxKartaGrobu);
    CheckBoxMonografie->setChecked(o.CheckBoxMonografie);
    ComboBoxMonografie->setCurrentIndex(o.ComboBoxMonografie);
    CheckBoxWidokiDrzewo->setChecked(o.CheckBoxWidokiDrzewo);
}

// Asks the controls as they stand now, so a tick not yet saved already counts. The leading colons
// pick the shared function, which this method's own name hides.
bool TFormPublikacja::CzyRodzinaWybrana(const QString& rodzina) const
{
    return ::CzyRodzinaWybrana(Opcje(), rodzina);
}

void TFormPublikacja::AdvFileNameEditNazwaPlikuChange()
{
    if (m_wBudowie)
        return;
    // The list and the database are emptied before the file is looked at, so nothing of the
    // previous file survives when the new one is missing or unreadable.
    CheckListBoxRodziny->clear();
    m_baza.Clear();
    const QString plik = AdvFileNameEditNazwaPliku->text();
    // A file that is missing or cannot be read leaves the list empty, without a word.
    if (!plik.isEmpty() && QFileInfo(plik).isFile())
        DataModule().WczytajNaglowekBazy(m_baza, plik);
    // Every family starts unticked, so a choice made for one data file is not carried over to the
    // next. Passing the list to the item's constructor adds the item and gives the list its
    // ownership.
    for (const QString& nazwa : m_baza.Rodziny.Items()) {
        auto* w = new QListWidgetItem(nazwa, CheckListBoxRodziny);
        w->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // Besides the flag, an item needs a check state of its own before the list draws a tick
        // box for it.
        w->setCheckState(Qt::Unchecked);
    }
}

// The settings file is opened again at each press, so a data file chosen in Ormadesk since this
// window opened is picked up. The database and the families then follow as after a choice by hand.
void TFormPublikacja::ButtonPobierzKVClick()
{
    const IniFile kv8(m_foldery.plikUstawienOrmadesk);
    AdvFileNameEditNazwaPliku->setText(
        NormalizePath(kv8.ReadString(QStringLiteral("Dane"), QStringLiteral("Baza"), {})));
    AdvFileNameEditNazwaPlikuChange();
}

// Derives everything that depends on the folder field: the cleaned work folder, the data folder
// below it and the shared code's WorkFolder. It runs at the start, after a folder is chosen and
// before each preparation. Unlike the data file's change method it does not look at m_wBudowie,
// because the constructor needs its results.
void TFormPublikacja::AdvDirectoryEditChange()
{
    m_folderRoboczy = FolderZPola(AdvDirectoryEdit->text());
    m_folderDanych = FolderDanychOrmaweb(m_folderRoboczy);
    // The shared code writes its temporary files below the data folder.
    ::Foldery().WorkFolder = m_folderDanych;
    UtworzFolderTemp(m_folderRoboczy);
}

// Ticked means that only chosen families are published, contrary to what the control's name
// suggests; the list of families is therefore shown when the box is on.
void TFormPublikacja::CheckBoxWszystkieOsobyIZwiazkiClick()
{
    CheckListBoxRodziny->setVisible(CheckBoxWszystkieOsobyIZwiazki->isChecked());
}

void TFormPublikacja::Pomoc()
{
    TFormPomoc pomoc(QUrl(m_uslugi.PortalAddress.trimmed()), this);
    // Has to come before exec, which returns only when the help is closed. It replaces the
    // dialog's own opener, so links go the same way as the window's other addresses.
    pomoc.otworzAdres = otworzAdres;
    pomoc.exec();
}

void TFormPublikacja::NowaWersja()
{
    // The button is hidden in the other edition, but the method itself keeps the rule as well,
    // whoever calls it.
    if (!m_foldery.przenosna)
        return;
    NowaWersjaOrmaweb(sprawdzenieWersji);
}

void TFormPublikacja::Button1Click()
{
    // Checked before the folder's "temp" is made again: that would make a
    // removed work folder anew.
    const QString katalog = FolderZPola(AdvDirectoryEdit->text());
    // A path that is missing, or that names a file instead of a folder, ends here with a message
    // and with nothing changed.
    if (katalog.isEmpty() || !QFileInfo(katalog).isDir()) {
        orma::showMessage(KomunikatBrakKatalogu());
        return;
    }
    // Run again although the field may not have changed, since the temporary folder can have been
    // removed since the last time.
    AdvDirectoryEditChange();
    OpcjePublikacji o = Opcje();
    // The field's text may differ from the cleaned path, and the preparation should work with the
    // same folder as the rest of the window.
    o.Katalog = m_folderRoboczy;
    PrzekazaniePublikacji wynik;
    {
        // The progress object lives only in this block, so it is gone before a message or the next
        // window appears.
        const std::unique_ptr<orma::Progress> postep =
            orma::beginProgress(QStringLiteral("Przygotowanie publikacji"), 0);
        wynik = PrzygotujPublikacje(m_baza, o, m_grupy, m_foldery.folderKonfiguracji, postep.get());
    }
    // A scaling width below 600 became 600.
    AdvEditSkalujDo->setValue(o.ZdjeciaSkalujDoSzer);
    // There are three outcomes: an error is shown, a stop is passed over in silence, and only a
    // finished preparation goes on. The first two return before the settings are written, so the
    // settings file keeps its earlier content.
    if (wynik.wynik == PrzekazaniePublikacji::Wynik::Blad) {
        orma::showMessage(wynik.komunikat);
        return;
    }
    // A stop asked by the user leaves the previous publication; nothing to say.
    if (wynik.wynik != PrzekazaniePublikacji::Wynik::Gotowe)
        return;
    DoListyPublikacji dane;
    // Mind the names: the next window's folderRoboczy receives the data folder derived from the
    // work folder, not the work folder itself.
    dane.folderRoboczy = m_folderDanych;
    dane.folderKonfiguracji = m_foldery.folderKonfiguracji;
    dane.plikUstawien = PlikUstawien();
    dane.uslugi = m_uslugi;
    dane.przygotowanie = wynik;
    dane.baza = &m_baza;
    dane.grupy = &m_grupy;
    // Read again because the spin box may just have been corrected: with 450 entered, the next
    // window and the settings both get 600. The structure holds only a pointer to this local, as
    // it does for the database and the groups, so it may be used only until the call below
    // returns.
    const OpcjePublikacji opcje = Opcje();
    dane.opcje = &opcje;
    // Without a function for the next step, the publication is still prepared and the settings are
    // still saved.
    if (m_uslugiOkna.pokazListePublikacji)
        m_uslugiOkna.pokazListePublikacji(this, dane);
    // Runs after the next window has returned, so group or option changes made up to then are
    // included. The result can be dropped because the method reports its own error.
    ZapiszUstawienia();
}

// Writes the controls' present state together with the groups. A failure has already been shown to
// the user when false comes back, so a caller need not report it again.
bool TFormPublikacja::ZapiszUstawienia()
{
    QString blad;
    if (ZapiszUstawieniaOrmaweb(PlikUstawien(), Opcje(), m_grupy, &blad))
        return true;
    orma::showError(blad);
    return false;
}

// ---- tree groups ---------------------------------------------------------------

void TFormPublikacja::pokazGrupy()
{
    // The choice is kept aside because making a node current below runs TreeViewGrupyDrzewChange,
    // which writes to m_grupy. It is put back at the end, so the refresh leaves the groups' choice
    // as it was on entry.
    const GrupyDrzew::Wybor w = m_grupy.Wybrany();
    m_model->Odswiez();
    TreeViewGrupyDrzew->expandAll();
    // With nothing chosen the group is negative and Indeks gives an invalid index, so the view is
    // left without a current row.
    const QModelIndex i = m_model->Indeks(w.grupa, w.drzewo);
    if (i.isValid())
        TreeViewGrupyDrzew->setCurrentIndex(i);
    m_grupy.Wybierz(w);
    ustawPrzyciskiGrup();
}

// The groups decide what is possible for the chosen node, and this only passes it on to the
// buttons. ButtonNowaGrupa is not among them, since a new group needs no chosen node.
void TFormPublikacja::ustawPrzyciskiGrup(bool wszystkieWylaczone)
{
    GrupyDrzew::Przyciski p = m_grupy.StanPrzyciskow();
    if (wszystkieWylaczone)
        p = {};
    ButtonUsunItem->setEnabled(p.usun);
    ButtonDodajDrzewo->setEnabled(p.dodajDrzewo);
    ButtonEdytuj->setEnabled(p.edytuj);
    SpeedButtonGora->setEnabled(p.wGore);
    SpeedButtonDol->setEnabled(p.wDol);
}

// Turns the view's current node into the groups' choice. A node with a parent is a tree: the
// second tree of the first group gives {0, 1}, while the first group itself gives {0, -1}. Without
// a current node the choice is a default Wybor.
void TFormPublikacja::TreeViewGrupyDrzewChange()
{
    const QModelIndex i = TreeViewGrupyDrzew->currentIndex();
    if (!i.isValid())
        m_grupy.Wybierz({});
    else if (i.parent().isValid())
        m_grupy.Wybierz({i.parent().row(), i.row()});
    else
        m_grupy.Wybierz({i.row(), -1});
    ustawPrzyciskiGrup();
}

void TFormPublikacja::ButtonNowaGrupaClick()
{
    m_grupy.NowaGrupa();
    pokazGrupy();
    TreeViewGrupyDrzew->setFocus();
    // The editor opens on the node pokazGrupy made current, which is the one m_grupy holds as
    // chosen after adding the group. It must come after the refresh, because a model reset would
    // close an open editor.
    TreeViewGrupyDrzew->edit(TreeViewGrupyDrzew->currentIndex());
}

void TFormPublikacja::ButtonDodajDrzewoClick()
{
    const GrupyDrzew::Wybor w = m_grupy.Wybrany();
    // Trees can be added only to a group, so nothing is done when no node or a tree is chosen.
    if (w.grupa < 0 || w.drzewo != -1)
        return;
    std::unique_ptr<TFormSelectFamily> wlasne;
    // The program's shared selection dialog is used when there is one. Otherwise a dialog is made
    // for this call and owned by wlasne, which is declared out here so that it outlives the
    // reading of the ticks below.
    TFormSelectFamily* okno = FormSelectFamily;
    if (!okno) {
        wlasne = std::make_unique<TFormSelectFamily>(this);
        okno = wlasne.get();
    }
    const QList<GrupyDrzew::WidokDoWyboru> widoki = GrupyDrzew::WidokiDoWyboru(m_baza);
    okno->AddItem(true, QString(), 0);
    for (const GrupyDrzew::WidokDoWyboru& v : widoki)
        okno->AddItem(false, v.nazwa, v.id);
    // Cancelling leaves the groups untouched.
    if (okno->exec() != QDialog::Accepted)
        return;
    // Collects the ticked rows in the order of the list, each with the view's id from the row's
    // data and its name from the text.
    QList<GrupyDrzew::WidokDoWyboru> wybrane;
    for (int k = 0; k < okno->ListView1->topLevelItemCount(); ++k) {
        const QTreeWidgetItem* item = okno->ListView1->topLevelItem(k);
        if (item->checkState(0) == Qt::Checked)
            wybrane.append({item->data(0, TFormSelectFamily::NumberRole).toInt(), item->text(0)});
    }
    // The dialog was modal, so the group tested at the top is still the chosen one that receives
    // the trees.
    m_grupy.DodajDrzewa(wybrane);
    pokazGrupy();
}

void TFormPublikacja::Edycja()
{
    const QModelIndex i = TreeViewGrupyDrzew->currentIndex();
    // Only a top-level node, meaning a group, has an editable name. This agrees with the model's
    // flags, which leave the trees read-only.
    if (i.isValid() && !i.parent().isValid())
        TreeViewGrupyDrzew->edit(i);
}

void TFormPublikacja::SpeedButtonGoraClick()
{
    // pokazGrupy reads the choice after the move, so the highlighted row is the one the groups
    // hold as chosen by then.
    m_grupy.WGore();
    pokazGrupy();
}

void TFormPublikacja::SpeedButtonDolClick()
{
    m_grupy.WDol();
    pokazGrupy();
}

void TFormPublikacja::ButtonUsunItemClick()
{
    m_grupy.Usun();
    pokazGrupy();
    // Clearing the current node makes the change handler drop the choice as well, so a second
    // press cannot remove a neighbour by accident. It must follow pokazGrupy, which would select a
    // node again.
    TreeViewGrupyDrzew->setCurrentIndex({});
    // Comes last to overrule the button states set by the refresh and by the change handler; they
    // stay off until the user picks a node or adds a group.
    ustawPrzyciskiGrup(true);
}
