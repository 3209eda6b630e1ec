/*
 * Collects the options of a KV export, runs it and shows its progress; in the viewer version the
 * same window only shows a start page and follows its links. For an export, setKvViewMode comes
 * first and arranges the controls for the mode, FormShow then loads that mode's stored profile,
 * BitBtn2Click turns the controls into KvViewOptions for a KvViewJob, and done saves the profile
 * through FormClose. The job runs inside the click handler and lets events through at each status
 * report, so m_running bars a second start and a close meanwhile.
 */
#include "online/ui/TFormKvView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "editors/RichTextRules.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/UstawieniaUslug.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TWidok.h"
#include "online/Http_manager.h"
#include "platform/RichTextDocument.h"
#include "program/ProgramFolders.h"
#include "shell/ui/MainWindowServices.h"

using namespace orma::online;

namespace {

// A guarded pointer: Qt sets it to null when the window is destroyed, so the destructor has
// nothing to reset and instance() can't return a dangling window.
QPointer<TFormKvView> gOkno;

QLineEdit* edit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    c->setChecked(true);
    return c;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Indexed by mode: 2 gives "eksportKV". Entry 0 only keeps the index equal to the mode. The names
// are the keys under which the profiles are stored, so after renaming one the user's saved choices
// are no longer found.
const char* const kNazwyProfili[] = {"", "kvview", "eksportKV", "eksportWidok", "eksportPelnaKopia"};

} // namespace

// Without a given HTTP layer the window uses the program's HttpManager(). The tab pages are made
// before the builders fill them, and polacz runs last because it connects controls from all of
// them.
TFormKvView::TFormKvView(QWidget* parent, Http_manager* http, KvViewServices uslugi)
    : ProgramDialog(parent),
      m_http(http ? http : &HttpManager()),
      m_uslugi(std::move(uslugi))
{
    if (!gOkno)
        gOkno = this;
    setFixedSize(669, 491);
    auto* top = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    TabSheetDanePodstawowe = new QWidget(PageControl);
    TabSheetStart = new QWidget(PageControl);
    PageControl->addTab(TabSheetDanePodstawowe, tr("Ogólne"));
    PageControl->addTab(TabSheetStart, tr("Strona startowa"));
    top->addWidget(PageControl, 1);

    zbudujOgolne();
    zbudujStartowa();
    zbudujStatus(top);
    polacz();
}

// The general tab: the folder, the viewer's start page, the person's form
// and what is added to the package and to the names.
void TFormKvView::zbudujOgolne()
{
    auto* g = new QVBoxLayout(TabSheetDanePodstawowe);
    QWidget* t = TabSheetDanePodstawowe;
    LabelFolder = new QLabel(t);
    g->addWidget(LabelFolder);
    auto* folderRow = new QHBoxLayout;
    WWWKatTop = edit(t, "WWWKatTop");
    WWWKatTopBrowse = new QToolButton(t);
    WWWKatTopBrowse->setText(QStringLiteral("..."));
    BitBtn1 = button(t, "BitBtn1", tr("Pokaż folder"));
    folderRow->addWidget(WWWKatTop, 1);
    folderRow->addWidget(WWWKatTopBrowse);
    folderRow->addWidget(BitBtn1);
    g->addLayout(folderRow);

    GroupBoxStronaPrzegladarki = new QGroupBox(tr("Strona startowa przeglądarki"), t);
    auto* sp = new QGridLayout(GroupBoxStronaPrzegladarki);
    sp->addWidget(new QLabel(tr("Nazwa pliku"), GroupBoxStronaPrzegladarki), 0, 0);
    AdvFileNameEditPlikStartowy = edit(GroupBoxStronaPrzegladarki, "AdvFileNameEditPlikStartowy");
    sp->addWidget(AdvFileNameEditPlikStartowy, 0, 1);
    EdytujitBtn4 = button(GroupBoxStronaPrzegladarki, "EdytujitBtn4", tr("Edytuj"));
    BitBtnStartPageUsun = button(GroupBoxStronaPrzegladarki, "BitBtnStartPageUsun", tr("Usuń"));
    BitBtnStartPageDodaj =
        button(GroupBoxStronaPrzegladarki, "BitBtnStartPageDodaj", tr("Utwórz plik lub wybierz istniejący"));
    sp->addWidget(EdytujitBtn4, 0, 2);
    sp->addWidget(BitBtnStartPageUsun, 0, 3);
    sp->addWidget(BitBtnStartPageDodaj, 1, 1);
    CheckBoxPokazOknoMax =
        check(GroupBoxStronaPrzegladarki, "CheckBoxPokazOknoMax", tr("Pokaż okno startowe na całym ekranie"));
    sp->addWidget(CheckBoxPokazOknoMax, 2, 0, 1, 4);
    g->addWidget(GroupBoxStronaPrzegladarki);

    auto* osobaRow = new QHBoxLayout;
    CheckBoxPokazFormularz = check(t, "CheckBoxPokazFormularz", tr("Pokaż formularz rodzinny osoby"));
    LabeledEditOsoba = edit(t, "LabeledEditOsoba");
    // Read-only, because the text only displays a stored id: ButtonWybierzOsobeClick sets
    // gKVVIewFormularzIdOsoba and this text together.
    LabeledEditOsoba->setReadOnly(true);
    ButtonWybierzOsobe = button(t, "ButtonWybierzOsobe", tr("Wybierz z listy"));
    osobaRow->addWidget(CheckBoxPokazFormularz);
    osobaRow->addWidget(LabeledEditOsoba, 1);
    osobaRow->addWidget(ButtonWybierzOsobe);
    g->addLayout(osobaRow);
    CheckBoxKopiujKolumny = check(t, "CheckBoxKopiujKolumny", tr("Dodaj listę zestawów parametrów dla kolumn"));
    CheckBoxKopiujFiltry = check(t, "CheckBoxKopiujFiltry", tr("Dodaj listę zdefiniowanych filtrów"));
    CheckBoxAddToFileNameFamilyName =
        check(t, "CheckBoxAddToFileNameFamilyName", tr("Dodaj do nazwy pliku nazwę rodziny lub nazwę widoku"));
    CheckBoxAddToFileNameWidokName =
        check(t, "CheckBoxAddToFileNameWidokName", tr("Dodaj do nazwy pliku nazwę widoku"));
    CheckBoxAddToFileNameDate =
        check(t, "CheckBoxAddToFileNameDate", tr("Dodaj do nazwy pliku datę i czas utworzenia"));
    CheckBoxAddToFolderMultimediaDateiCzas =
        check(t, "CheckBoxAddToFolderMultimediaDateiCzas",
              tr("Dodaj do nazwy folderu z plikami multimedialnymi datę i czas utworzenia"));
    for (QCheckBox* c :
         {CheckBoxKopiujKolumny, CheckBoxKopiujFiltry, CheckBoxAddToFileNameFamilyName, CheckBoxAddToFileNameWidokName,
          CheckBoxAddToFileNameDate, CheckBoxAddToFolderMultimediaDateiCzas})
        g->addWidget(c);

    zbudujOgraniczenieIProfil(g);
}

// The data's limitation, the export profile and the portal's account, at the
// foot of the general tab.
void TFormKvView::zbudujOgraniczenieIProfil(QVBoxLayout* g)
{
    QWidget* t = TabSheetDanePodstawowe;
    GroupBoxOgraniczenie = new QGroupBox(tr("  Ograniczenie danych "), t);
    auto* og = new QGridLayout(GroupBoxOgraniczenie);
    AdvComboBoxTypFiltru = new QComboBox(GroupBoxOgraniczenie);
    AdvComboBoxTypFiltru->setObjectName(QStringLiteral("AdvComboBoxTypFiltru"));
    // The order is a rule: 0 none, 1 families, 2 a tree view. AdvComboBoxTypFiltruChange compares
    // these numbers and BitBtn2Click casts the index to Ograniczenie.
    AdvComboBoxTypFiltru->addItems({tr("brak"), tr("dla rodzin"), tr("dla widoku drzewa")});
    EditGrupa = edit(GroupBoxOgraniczenie, "EditGrupa");
    // Family names separated by semicolons. Typing is barred, so the picker's result keeps the
    // form that BitBtnWybierzClick splits again.
    EditGrupa->setReadOnly(true);
    BitBtnWybierz = button(GroupBoxOgraniczenie, "BitBtnWybierz", tr("Wybierz"));
    AdvComboBoxNazwaDrzewa = new QComboBox(GroupBoxOgraniczenie);
    AdvComboBoxNazwaDrzewa->setObjectName(QStringLiteral("AdvComboBoxNazwaDrzewa"));
    AdvComboBoxNazwaDrzewa->setMaxVisibleItems(16);
    AdvComboBoxNazwaDrzewa->hide();
    og->addWidget(AdvComboBoxTypFiltru, 0, 0);
    og->addWidget(EditGrupa, 0, 1);
    og->addWidget(BitBtnWybierz, 0, 2);
    og->addWidget(AdvComboBoxNazwaDrzewa, 1, 0, 1, 3);
    g->addWidget(GroupBoxOgraniczenie);

    GroupBoxProfilEksportuDanych = new QGroupBox(tr("Profil eksportu danych"), t);
    auto* pr = new QHBoxLayout(GroupBoxProfilEksportuDanych);
    pr->addWidget(new QLabel(tr("Wybierz profil"), GroupBoxProfilEksportuDanych));
    LUComboProfil = new QComboBox(GroupBoxProfilEksportuDanych);
    LUComboProfil->setObjectName(QStringLiteral("LUComboProfil"));
    // The index, not the text, is stored in the profile and given to the job, so a new entry
    // belongs at the end, and the upper bound of 3 in FormShow has to grow with it.
    LUComboProfil->addItems({tr("Pełny"), tr("Publiczny"), tr("Ograniczony"), tr("Użytkownika")});
    Button3 = button(GroupBoxProfilEksportuDanych, "Button3", tr("Dostosuj ..."));
    pr->addWidget(LUComboProfil, 1);
    pr->addWidget(Button3);
    g->addWidget(GroupBoxProfilEksportuDanych);

    GroupBoxRD = new QGroupBox(tr("Ustawienia serwisu Rodelia "), t);
    auto* rd = new QGridLayout(GroupBoxRD);
    AdvEditRDNazwaKonta = edit(GroupBoxRD, "AdvEditRDNazwaKonta");
    AdvEditEmail = edit(GroupBoxRD, "AdvEditEmail");
    AdvEditPass = edit(GroupBoxRD, "AdvEditPass");
    AdvEditPass->setEchoMode(QLineEdit::Password);
    rd->addWidget(new QLabel(tr("Nazwa konta"), GroupBoxRD), 0, 0);
    rd->addWidget(AdvEditRDNazwaKonta, 0, 1);
    rd->addWidget(new QLabel(tr("Adres e-mail"), GroupBoxRD), 1, 0);
    rd->addWidget(AdvEditEmail, 1, 1);
    rd->addWidget(new QLabel(tr("Hasło"), GroupBoxRD), 2, 0);
    rd->addWidget(AdvEditPass, 2, 1);
    HTMLabel1 = new QLabel(tr("Nie masz konta? <a href=\"rejestracja\">Załóż</a>"), GroupBoxRD);
    HTMLabel1->setAlignment(Qt::AlignRight);
    rd->addWidget(HTMLabel1, 3, 1);
    GroupBoxRD->hide();
    g->addWidget(GroupBoxRD);
    g->addStretch(1);
}

// The start page tab: the page as the viewer shows it, its links followed
// here.
void TFormKvView::zbudujStartowa()
{
    auto* st = new QVBoxLayout(TabSheetStart);
    RichView1 = new QTextBrowser(TabSheetStart);
    // The browser must not load a clicked link into itself: with links switched off it only
    // reports the click, and RichView1Jump decides what is opened.
    RichView1->setOpenLinks(false);
    RichView1->setOpenExternalLinks(false);
    // The link's target as the document holds it, not as a web address
    // would read it (a local path with spaces or backslashes stays whole).
    connect(RichView1, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { RichView1Jump(url.toString(QUrl::PrettyDecoded)); });
    st->addWidget(RichView1);
}

// The status line and the commands below the tabs.
void TFormKvView::zbudujStatus(QVBoxLayout* top)
{
    auto* status = new QHBoxLayout;
    Label1 = new QLabel(tr("Status:"), this);
    LabelKom = new QLabel(QStringLiteral("-"), this);
    // A server's answer can be long: it wraps rather than being cut.
    LabelKom->setWordWrap(true);
    ProgressBar1 = new QProgressBar(this);
    status->addWidget(Label1);
    status->addWidget(LabelKom, 1);
    status->addWidget(ProgressBar1, 1);
    top->addLayout(status);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BitBtn2 = button(this, "BitBtn2", tr("Generuj"));
    BitBtn2->setDefault(true);
    BitBtnStop = button(this, "BitBtnStop", tr("Przerwij"));
    BitBtnStop->hide();
    BitBtnZamknij = button(this, "BitBtnZamknij", tr("Zamknij"));
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtnStop);
    buttons->addWidget(BitBtnZamknij);
    top->addLayout(buttons);
}

void TFormKvView::polacz()
{
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Only raises a flag. The running job asks for it through setStopRequested, and the click gets
    // here during the run because the status callback processes events.
    connect(BitBtnStop, &QPushButton::clicked, this, [this] { m_stop = true; });
    connect(BitBtnZamknij, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(WWWKatTopBrowse, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getExistingDirectory(this, tr("Wybierz katalog"), WWWKatTop->text());
        if (!f.isEmpty())
            WWWKatTop->setText(f);
    });
    connect(BitBtnWybierz, &QPushButton::clicked, this, [this] { BitBtnWybierzClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ButtonWybierzOsobe, &QPushButton::clicked, this, [this] { ButtonWybierzOsobeClick(); });
    connect(CheckBoxPokazFormularz, &QCheckBox::clicked, this, [this] { CheckBoxPokazFormularzClick(); });
    connect(BitBtnStartPageDodaj, &QPushButton::clicked, this, [this] { BitBtnStartPageDodajClick(); });
    connect(EdytujitBtn4, &QPushButton::clicked, this, [this] { BitBtnStartPageEdytuj(); });
    connect(BitBtnStartPageUsun, &QPushButton::clicked, this, [this] { BitBtnStartPageUsunClick(); });
    // activated is sent for the user's choice only. Code that sets the index itself calls the
    // handler directly, with byUser false.
    connect(AdvComboBoxTypFiltru, QOverload<int>::of(&QComboBox::activated), this,
            [this] { AdvComboBoxTypFiltruChange(true); });
    connect(AdvComboBoxNazwaDrzewa, QOverload<int>::of(&QComboBox::activated), this,
            [this] { AdvComboBoxNazwaDrzewaChange(); });
    connect(HTMLabel1, &QLabel::linkActivated, this, [this] {
        const QString portal = m_http->uslugi.PortalAddress;
        if (m_uslugi.otworz && !portal.isEmpty())
            m_uslugi.otworz(portal + QStringLiteral("/rejestracja.html"));
    });
}

TFormKvView::~TFormKvView() = default;

TFormKvView* TFormKvView::instance()
{
    return gOkno;
}

// Modes outside 1 to 4, such as 100 for the portal, give an empty name, and FormShow and FormClose
// then neither load nor store a profile.
QString TFormKvView::profileName() const
{
    return mode >= 1 && mode <= 4 ? QLatin1String(kNazwyProfili[mode]) : QString();
}

// Empty without an open base or when the person is not in it. setKvViewMode relies on that: the
// stored id of a missing person leaves the family form's box unchecked.
QString TFormKvView::personText(int id) const
{
    TDaneOsoby* o = gBaza ? gBaza->FindOsoba(id) : nullptr;
    return o ? o->GetDisplayName(OpisOsobyRaportu) : QString();
}

// Arranges the window for a mode. Later blocks override earlier ones: mode 3 gets the title of the
// KV file export first and then its own. Call it before the window is shown, because FormShow
// picks the stored profile by mode and may replace the folder set here.
void TFormKvView::setKvViewMode(int m)
{
    WWWKatTop->setText(UstawieniaGlobalne::ViewPath);
    mode = m;
    showStatus(false, QString(), 0, 0);
    const bool viewer = m == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxPokazOknoMax, CheckBoxKopiujKolumny, CheckBoxKopiujFiltry,
                                                      CheckBoxPokazFormularz, LabeledEditOsoba, ButtonWybierzOsobe,
                                                      GroupBoxStronaPrzegladarki})
        w->setVisible(viewer);
    CheckBoxAddToFileNameDate->setVisible(!viewer);
    CheckBoxAddToFolderMultimediaDateiCzas->setVisible(!viewer);
    CheckBoxAddToFileNameFamilyName->setVisible(m == 2);
    CheckBoxAddToFileNameWidokName->setVisible(m == 3);
    // Mode 100 hides these further down; they are shown again here in case the window served the
    // portal before.
    WWWKatTop->setVisible(true);
    WWWKatTopBrowse->setVisible(true);
    BitBtn1->setVisible(true);
    GroupBoxRD->setVisible(false);
    BitBtn2->setText(tr("Generuj"));
    if (viewer) {
        LabelFolder->setText(tr("Folder gdzie zostaną umieszczone pliki Przeglądarki KV"));
        setWindowTitle(tr("Dozodizadevu RU"));
        CheckBoxPokazOknoMax->setChecked(UstawieniaGlobalne::gCheckBoxPokazOknoMax);
        const QString opis = personText(UstawieniaGlobalne::gKVVIewFormularzIdOsoba);
        CheckBoxPokazFormularz->setChecked(!opis.isEmpty());
        LabeledEditOsoba->setText(opis);
    }
    if (m == 2 || m == 3 || m == 100) {
        LabelFolder->setText(tr("Folder na dane w formacie KV"));
        setWindowTitle(tr("Eksport danych do pliku w formacie KV (*.kv)"));
    }
    if (m == 3) {
        GroupBoxOgraniczenie->setVisible(true);
        AdvComboBoxTypFiltru->setCurrentIndex(2);
        // exportViewId has to be set before this call. chosenViewId takes it before the list is
        // filled, as fillViewList looks for that id to select its row; the list then holds this
        // one view and the kind of limitation is locked.
        chosenViewId = exportViewId;
        fillViewList(exportViewId, true);
        AdvComboBoxTypFiltru->setEnabled(false);
        // With byUser true this would fill the list with all the views again and lose the chosen
        // id.
        AdvComboBoxTypFiltruChange(false);
        setWindowTitle(tr("Eksport danych w formacie KV"));
    }
    if (m == 1 || m == 2) {
        GroupBoxOgraniczenie->setVisible(true);
        AdvComboBoxTypFiltru->setEnabled(true);
        AdvComboBoxTypFiltru->setCurrentIndex(0);
        EditGrupa->clear();
        AdvComboBoxTypFiltruChange(false);
    }
    if (m == 4)
        GroupBoxOgraniczenie->setVisible(false);
    if (m == 100) {
        AdvEditRDNazwaKonta->setText(UstawieniaGlobalne::Folder);
        AdvEditEmail->setText(UstawieniaGlobalne::User);
        AdvEditPass->setText(UstawieniaGlobalne::Pass);
        for (QWidget* w :
             std::initializer_list<QWidget*>{LabelFolder, WWWKatTop, WWWKatTopBrowse, CheckBoxAddToFileNameDate,
                                             BitBtn1, CheckBoxAddToFolderMultimediaDateiCzas})
            w->setVisible(false);
        GroupBoxRD->setVisible(true);
        setWindowTitle(tr("Eksport danych do serwisu Rodelia"));
        BitBtn2->setText(tr("Eksportuj"));
    } else {
        LabelFolder->setVisible(true);
    }
}

void TFormKvView::FormActivate()
{
    if (WersjaPrzegladarki()) {
        if (firstActivation) {
            PageControl->setTabVisible(0, false);
            PageControl->setTabVisible(1, true);
            PageControl->setCurrentIndex(1);
            BitBtn2->hide();
            // Nothing runs here: no status line under the page.
            showStatus(false, QString(), 0, 0);
            // The hidden page's controls must not hold the window above
            // the start window's size.
            TabSheetDanePodstawowe->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            // Undoes the constructor's setFixedSize, which set both the minimum and the maximum to
            // 669 by 491; resize(800, 600) would otherwise be held at that size.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(800, 600);
            firstActivation = false;
        }
        if (UstawieniaGlobalne::gCheckBoxPokazOknoMax)
            showMaximized();
        return;
    }
}

void TFormKvView::FormShow()
{
    // The stored choices are loaded when the window opens only: returning
    // from one of its own dialogs keeps what the user has just chosen.
    if (WersjaPrzegladarki())
        return;
    PageControl->setTabVisible(1, false);
    PageControl->setTabVisible(0, true);
    PageControl->setCurrentIndex(0);
    // Starting from an empty profile keeps a mode without a stored one, such as 100, from showing
    // what the previous mode loaded.
    profile = FiltrDanych();
    if (!profileName().isEmpty())
        loadFiltrDanych(profile, profileName());
    if (mode != 3 && mode != 4)
        EditGrupa->setText(profile.ListaRodzin);
    // setKvViewMode has put the general ViewPath here; the folder stored for this mode replaces it
    // if there is one. The portal has no folder to show.
    if (mode != 100 && !profile.Folder.isEmpty())
        WWWKatTop->setText(profile.Folder);
    AdvFileNameEditPlikStartowy->setText(profile.PlikStartowy);
    updateStartPageButtons();
    // A stored number outside the list is brought to its nearest end: -1 becomes 0, 7 becomes 3.
    LUComboProfil->setCurrentIndex(std::clamp(profile.Profil, 0, 3));
    GroupBoxProfilEksportuDanych->setVisible(mode != 4);
}

// accept() and reject() both lead here. During a run the status callback lets events through, so
// Esc can arrive while the job still calls back into this window, and the close has to be refused.
// FormClose stores the choices whatever the result, so cancelling keeps them too.
void TFormKvView::done(int result)
{
    if (m_running)
        return; // Generate is running: "Przerwij" stops it first
    FormClose();
    ProgramDialog::done(result);
}

// Writes the controls into the profile and stores it under the mode's name. The other fields keep
// what was loaded or what the last job returned. Mode 3 stores no families, as its limitation is
// the view.
void TFormKvView::FormClose()
{
    if (WersjaPrzegladarki())
        return;
    profile.ListaRodzin = mode == 3 ? QString() : EditGrupa->text();
    profile.Folder = WWWKatTop->text();
    profile.PlikStartowy = AdvFileNameEditPlikStartowy->text();
    profile.Profil = LUComboProfil->currentIndex();
    if (!profileName().isEmpty())
        saveFiltrDanych(profile, profileName());
}

// Shows the controls that belong to the kind: 1 the families with their picker, 2 the list of
// views, 0 neither. Only a choice by the user refills the views, with none chosen beforehand, so
// the first row gets selected.
void TFormKvView::AdvComboBoxTypFiltruChange(bool byUser)
{
    const int kind = AdvComboBoxTypFiltru->currentIndex();
    EditGrupa->setVisible(kind == 1);
    BitBtnWybierz->setVisible(kind == 1);
    AdvComboBoxNazwaDrzewa->setVisible(kind == 2);
    if (byUser && kind == 2) {
        chosenViewId = -1;
        fillViewList(-1, false);
    }
}

// Fills the list with the base's views sorted by name, or with the view viewId alone if
// onlyThatView is set, and records the selected row's id. With "Zamek" (id 5) and "Alfa" (id 9)
// the rows are Alfa, Zamek; a chosenViewId of 5 selects row 1, an unknown one row 0.
void TFormKvView::fillViewList(int viewId, bool onlyThatView)
{
    AdvComboBoxNazwaDrzewa->clear();
    QList<const TWidok*> views;
    if (gBaza)
        for (const auto& w : gBaza->Widoki)
            if (w->ID != -100 && (!onlyThatView || w->ID == viewId))
                views.append(w.get());
    // Compared by the user's language rules; views of the same name keep the base's order.
    std::stable_sort(views.begin(), views.end(), [](const TWidok* a, const TWidok* b) {
        return QString::localeAwareCompare(a->Nazwa, b->Nazwa) < 0;
    });
    // With nothing to choose from, the limitation goes back to none. byUser is false, so this
    // can't call fillViewList again.
    if (views.isEmpty()) {
        orma::showMessage(tr("W programie nie zdefiniowano żadngo widoku!"));
        AdvComboBoxTypFiltru->setCurrentIndex(0);
        AdvComboBoxTypFiltruChange(false);
        return;
    }
    int select = 0;
    for (int i = 0; i < views.size(); ++i) {
        // The id travels as the item's data, because a row's position changes with the sorting;
        // AdvComboBoxNazwaDrzewaChange reads it back.
        AdvComboBoxNazwaDrzewa->addItem(viewRowText(i, views[i]->Nazwa, views[i]->LiczbaOsob, views[i]->ID),
                                        views[i]->ID);
        if (views[i]->ID == chosenViewId)
            select = i;
    }
    AdvComboBoxNazwaDrzewa->setCurrentIndex(select);
    // Setting the index sends no activated signal, so the handler that records the id is called by
    // hand.
    AdvComboBoxNazwaDrzewaChange();
}

void TFormKvView::AdvComboBoxNazwaDrzewaChange()
{
    chosenViewId = -1;
    if (AdvComboBoxTypFiltru->currentIndex() == 2 && AdvComboBoxNazwaDrzewa->currentIndex() >= 0)
        chosenViewId = AdvComboBoxNazwaDrzewa->currentData().toInt();
}

void TFormKvView::BitBtnWybierzClick()
{
    if (!gBaza)
        return;
    QStringList rodziny;
    for (int i = 0; i < gBaza->Rodziny.Count(); ++i)
        rodziny.append(gBaza->Rodziny.At(i));
    // Empty parts are dropped: "A;;B;" gives A and B as the preselection, and an empty field gives
    // none instead of one empty name.
    QStringList wybrane = EditGrupa->text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (orma::pickFromList(tr("Wybierz"), rodziny, wybrane))
        EditGrupa->setText(wybrane.join(QLatin1Char(';')));
}

void TFormKvView::Button3Click()
{
    // The profile's index is passed on shifted by 30, so index 2 goes out as 32.
    if (m_uslugi.dostosujProfil)
        m_uslugi.dostosujProfil(30 + LUComboProfil->currentIndex());
}

void TFormKvView::BitBtn1Click()
{
    if (m_uslugi.otworz && !WWWKatTop->text().isEmpty())
        m_uslugi.otworz(WWWKatTop->text());
}

void TFormKvView::ButtonWybierzOsobeClick()
{
    // A missing picker counts as no choice: -1, and nothing changes.
    const int id = m_uslugi.wybierzOsobe ? m_uslugi.wybierzOsobe() : -1;
    if (id < 0)
        return;
    UstawieniaGlobalne::gKVVIewFormularzIdOsoba = id;
    LabeledEditOsoba->setText(personText(id));
    CheckBoxPokazFormularz->setChecked(true);
}

// Unchecking forgets the person. BitBtn2Click passes on the id and not the state of the box, so
// the -1 set here is what tells the job that there is no person.
void TFormKvView::CheckBoxPokazFormularzClick()
{
    if (!CheckBoxPokazFormularz->isChecked()) {
        UstawieniaGlobalne::gKVVIewFormularzIdOsoba = -1;
        LabeledEditOsoba->clear();
    }
}

// The file name decides: without one only the button that makes or picks a file is shown, with one
// the name, Edit and Delete. It has to be called after each change of the name, since no signal of
// the field is connected to it.
void TFormKvView::updateStartPageButtons()
{
    const bool set = !AdvFileNameEditPlikStartowy->text().isEmpty();
    BitBtnStartPageUsun->setVisible(set);
    EdytujitBtn4->setVisible(set);
    CheckBoxPokazOknoMax->setVisible(set && mode == 1);
    AdvFileNameEditPlikStartowy->setVisible(set);
    BitBtnStartPageDodaj->setVisible(!set);
}

void TFormKvView::BitBtnStartPageDodajClick()
{
    // The mobile version takes a fixed name and asks nothing; the field is then filled, so the
    // dialog below is skipped.
    if (gWersjaMobilna && AdvFileNameEditPlikStartowy->text().isEmpty())
        AdvFileNameEditPlikStartowy->setText(QStringLiteral("strona_start.rvf"));
    if (AdvFileNameEditPlikStartowy->text().isEmpty()) {
        // An existing file may be picked as well as a new name, hence no question about
        // overwriting; only the path is noted here and no file is written.
        const QString f =
            QFileDialog::getSaveFileName(this, tr("Nazwa pliku startowego"), WWWKatTop->text(), tr("Pliki RVF (*.rvf)"),
                                         nullptr, QFileDialog::DontConfirmOverwrite);
        // The suffix is added only if missing, in upper or lower case: "start" becomes
        // "start.rvf", "Start.RVF" stays.
        if (!f.isEmpty())
            AdvFileNameEditPlikStartowy->setText(
                f.endsWith(QStringLiteral(".rvf"), Qt::CaseInsensitive) ? f : f + QStringLiteral(".rvf"));
    }
    updateStartPageButtons();
}

void TFormKvView::BitBtnStartPageEdytuj()
{
    const QString f = AdvFileNameEditPlikStartowy->text();
    if (f.isEmpty())
        return;
    if (m_uslugi.edytujStrone)
        m_uslugi.edytujStrone(this, f, tr("Dozodizadevu RU") + QStringLiteral(": ") + QFileInfo(f).fileName());
    updateStartPageButtons();
}

void TFormKvView::BitBtnStartPageUsunClick()
{
    if (orma::askTakNie(tr("Czy chcesz usunąć plik: ") + AdvFileNameEditPlikStartowy->text()))
        AdvFileNameEditPlikStartowy->clear(); // the file itself stays
    updateStartPageButtons();
}

bool TFormKvView::loadStartPage(const QString& path)
{
    resize(width(), 600);
    BitBtnZamknij->setText(tr("Dalej"));
    if (!QFileInfo(path).isFile())
        return false;
    // The page is read by the program's one reader of rich-text files, so
    // its pictures, page background and link targets are what the editor
    // wrote; a damaged or foreign file is not shown.
    RichView1->clear();
    const RichTextReadResult r = ReadRichTextDocument(path, *RichView1->document());
    if (r.status != RichTextReadResult::Ok) {
        RichView1->clear();
        return false;
    }
    // An absolute path, set only after a successful read: RichView1Jump gives its folder to
    // PlanLinkOpening.
    m_startPage = QFileInfo(path).absoluteFilePath();
    return true;
}

// PlanLinkOpening sorts the link into a web address, a local document or a refused one, given the
// folder of the page. Only the first two reach the opener; a refused link ends with a message.
void TFormKvView::RichView1Jump(const QString& href)
{
    const QString folder = m_startPage.isEmpty() ? QString() : QFileInfo(m_startPage).absolutePath();
    const LinkOpening plan = PlanLinkOpening(href, folder);
    QUrl adres;
    switch (plan.kind) {
    case LinkOpening::WebAddress:
        adres = QUrl(plan.target);
        break;
    case LinkOpening::LocalDocument:
        // fromLocalFile and not the plain constructor, since a # or % in a file name would
        // otherwise be read as part of a URL.
        adres = QUrl::fromLocalFile(plan.target);
        break;
    case LinkOpening::Refused:
        orma::showMessage(tr("Tego łącza nie można otworzyć: %1").arg(href));
        return;
    }
    if (m_uslugi.otworzLacze)
        m_uslugi.otworzLacze(adres);
    else if (!orma::MessageScript::testMode())
        QDesktopServices::openUrl(adres);
}

// With a maximum of 0 the text is shown without the bar. An empty text appears as a dash, and the
// position is capped, so 12 of 10 shows 10.
void TFormKvView::showStatus(bool visible, const QString& text, int position, int maximum)
{
    Label1->setVisible(visible);
    LabelKom->setVisible(visible);
    ProgressBar1->setVisible(visible && maximum > 0);
    LabelKom->setText(text.isEmpty() ? QStringLiteral("-") : text);
    if (maximum > 0) {
        ProgressBar1->setMaximum(maximum);
        ProgressBar1->setValue(std::min(position, maximum));
    }
}

// Gathers the options, checks them, hands them to the job, then keeps and shows its result. No
// setting is changed until the checks on host and folder have passed. A return before the run
// leaves lastResult as it was.
void TFormKvView::BitBtn2Click()
{
    if (m_running)
        return;
    // Starts from sources, so what was preset there survives unless a control overwrites it.
    // zakresWidoku, otwartyPlik and folderMonografii are filled in further down only if they are
    // still empty.
    KvViewOptions o = sources;
    o.mode = static_cast<KvViewMode>(mode);
    o.folder = WWWKatTop->text().trimmed();
    o.profil = LUComboProfil->currentIndex();
    o.ograniczenie = static_cast<Ograniczenie>(std::max(0, AdvComboBoxTypFiltru->currentIndex()));
    o.rodziny = EditGrupa->text();
    o.idWidoku = chosenViewId;
    o.wierszWidoku = AdvComboBoxNazwaDrzewa->currentText();
    // isVisibleTo(this) asks whether the mode shows the box, also while the window itself isn't
    // open, when isVisible() would be false. Without this test the hidden box, checked since its
    // creation, would add the family name in mode 3 as well.
    o.nazwa.nazwaRodziny =
        CheckBoxAddToFileNameFamilyName->isVisibleTo(this) && CheckBoxAddToFileNameFamilyName->isChecked();
    o.nazwa.nazwaWidoku =
        CheckBoxAddToFileNameWidokName->isVisibleTo(this) && CheckBoxAddToFileNameWidokName->isChecked();
    o.nazwa.data = CheckBoxAddToFileNameDate->isVisibleTo(this) && CheckBoxAddToFileNameDate->isChecked();
    o.folderMultimediowZData = CheckBoxAddToFolderMultimediaDateiCzas->isVisibleTo(this) &&
                               CheckBoxAddToFolderMultimediaDateiCzas->isChecked();
    o.kopiujKolumny = CheckBoxKopiujKolumny->isChecked();
    o.kopiujFiltry = CheckBoxKopiujFiltry->isChecked();
    o.stronaStartowa = AdvFileNameEditPlikStartowy->text();
    o.pokazOknoMax = CheckBoxPokazOknoMax->isChecked();
    o.idOsobyFormularza = UstawieniaGlobalne::gKVVIewFormularzIdOsoba;
    o.jezykAngielski = gTeksty && gTeksty->KodJezyka != QLatin1String("PL");
    o.portalHost = m_http->uslugi.PortalHost;
    o.konto = AdvEditRDNazwaKonta->text();
    o.uzytkownik = AdvEditEmail->text();
    o.haslo = AdvEditPass->text();
    if (!o.zakresWidoku)
        o.zakresWidoku = m_uslugi.zakresWidoku;
    if (o.otwartyPlik.isEmpty())
        o.otwartyPlik = gDataFilePath;
    if (o.folderMonografii.isEmpty() && !gDataFilePath.isEmpty())
        o.folderMonografii = Foldery().MonographFolder;
    if (mode == static_cast<int>(KvViewMode::Portal) &&
        orma::online::AdresUslugi(o.portalHost, QStringLiteral("/")).isEmpty()) {
        // Said before the data is prepared: without the host nothing can go.
        orma::showMessage(KomunikatBrakuAdresuUslugi(KluczeUslug::PortalHost, o.portalHost, Foldery().SettingsFile));
        return;
    }
    if (mode != 100) {
        if (o.folder.isEmpty() || !QFileInfo(o.folder).isDir()) {
            orma::showMessage(tr("Wskaż prawidłowy katalog!"));
            return;
        }
        UstawieniaGlobalne::ViewPath = o.folder;
    }
    if (mode == 1)
        UstawieniaGlobalne::gCheckBoxPokazOknoMax = o.pokazOknoMax;
    if (!gBaza)
        return;

    // Set before the job starts, as its status reports process events and could deliver a second
    // click or a close.
    m_running = true;
    m_stop = false;
    BitBtn2->setEnabled(false);
    BitBtnZamknij->setEnabled(false);
    BitBtnStop->show();
    // The setting is forced on for the run and put back afterwards, so the user's own value
    // survives.
    const bool ukryj = UstawieniaGlobalne::UkryjOknoWczytywania;
    UstawieniaGlobalne::UkryjOknoWczytywania = true;
    showStatus(true, QString(), 0, 0);
    {
        orma::online::KursorOczekiwania kursor;
        KvViewJob job(*gBaza, o, *m_http);
        // Called by the job as it goes on. processEvents repaints the status line and delivers a
        // click on BitBtnStop during the run.
        job.setStatus([this](const QString& text, int pos, int max) {
            showStatus(true, text, pos, max);
            QApplication::processEvents();
        });
        job.setStopRequested([this] { return m_stop; });
        lastResult = job.run();
        // FormClose stores this profile later, so the fields it doesn't take from a control come
        // from the job.
        profile = job.profil();
        accountItems = job.accountItems();
    }
    UstawieniaGlobalne::UkryjOknoWczytywania = ukryj;
    m_running = false;
    BitBtn2->setEnabled(true);
    BitBtnZamknij->setEnabled(true);
    BitBtnStop->hide();
    ProgressBar1->hide();
    // Only an account that logged in is kept, so a mistyped password does not replace the working
    // one.
    if (mode == 100 && lastResult.zalogowano) {
        UstawieniaGlobalne::Folder = o.konto;
        UstawieniaGlobalne::User = o.uzytkownik;
        UstawieniaGlobalne::Pass = o.haslo; // stored sealed by the settings writer
    }
    if (!lastResult.komunikat.isEmpty()) {
        if (lastResult.ok)
            orma::showMessage(lastResult.komunikat);
        else
            orma::showError(lastResult.komunikat);
    }
}

// The constructor puts the window into gOkno and its parent deletes it, so the pointer is not kept
// here. A further call while the window exists changes nothing, and its services are not used.
void InstallKvViewWindow(QWidget* owner, KvViewServices uslugi)
{
    if (!gOkno)
        new TFormKvView(owner, nullptr, std::move(uslugi));
}

// Answers false without opening anything when the window was not installed or the page could not
// be read. Otherwise it returns only after the window is closed.
bool ShowViewerStartWindow(const QString& path)
{
    TFormKvView* okno = TFormKvView::instance();
    if (!okno || !okno->loadStartPage(path))
        return false;
    okno->exec();
    return true;
}

// Hands this function to the main window as a hook. InstallKvViewWindow has to have run by the
// time the hook is called, or it answers false.
void UslugiPrzegladarkiOknaGlownego(MainWindowServices& uslugi)
{
    uslugi.viewerStartWindow = ShowViewerStartWindow;
}
