// The main window's program settings, update check, help and tab commands,
// its keys, autosave, the display date formats and opening backup copies.

#include "foundation/DesktopOpen.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ui/MessageWindows.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "model/PersonTexts.h"
#include "shell/BackupArchive.h"
#include "shell/KorvexApps.h"
#include "program/ProgramFolders.h"
#include "shell/StructureRepair.h"
#include "program/UpdateCheck.h"
#include "shell/ui/MainWindowLists.h"
#include "shell/ui/TFormAktualizacja.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "shell/ui/TFormUstawieniaProgramu.h"
#include "shell/ui/TOProgramie.h"

#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

using namespace UstawieniaGlobalne;

namespace {

// These addresses open through OtworzZewnetrznie. None of them is a local file, so outside test
// mode and without an openExternal hook they go to orma::desktop::OtworzAdres.
const QString kStronaProgramu = QStringLiteral("https://korvex.example/ormadel/");
const QString kFilmy = QStringLiteral("https://korvex.example/ormadel/filmy/");
const QString kFaq = QStringLiteral("https://korvex.example/ormadel/faq/");

// The tabs of the page control by object name, with the list each shows.
struct TabInfo
{
    // Compared with the object name of the current page in FormShortCut, so renaming a page
    // without changing this table leaves its keys with list 0. The page order plays no part in the
    // lookup.
    const char* name;
    int lista; // 0: no list
};
constexpr TabInfo kTabInfo[] = {
    {"TabSheetPulpit", 0},     {"TabSheetOsoby", 2},       {"TabSheetrodziny", 4}, {"TabSheetZdjecia", 1},
    {"TabSheetWidoki", 3},     {"TabSheetZG", 5},          {"TabSheetZrodla", 6},  {"TabSheetKalendarz", 0},
    {"TabSheetMonografie", 9}, {"TabSheetKartyGrobow", 7}, {"TabSheetMiejsca", 8},
};

// The entries of "Karta": caption, tag (the tab), key.
struct KartaEntry
{
    // Untranslated source text. KonfigurujPowloke translates it for display but builds the object
    // name from it as it stands, such as "Karta/Osoby", so a lookup by name does not depend on the
    // language.
    const char* caption;
    // The page index that Widoki1Click receives, not the position in the menu or the digit of the
    // key. "Monografie" is the seventh entry, has Ctrl+6 and opens page 8. Moving a page in the
    // page control means changing these numbers too.
    int tag;
    QKeyCombination key;
};
const KartaEntry kKarta[] = {
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Pulpit"), 0, Qt::CTRL | Qt::Key_P},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Osoby"), 1, Qt::CTRL | Qt::Key_1},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Związki"), 2, Qt::CTRL | Qt::Key_2},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Multimedia"), 3, Qt::CTRL | Qt::Key_3},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Drzewa"), 4, Qt::CTRL | Qt::Key_4},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zdjęcia grupowe"), 5, Qt::CTRL | Qt::Key_5},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Monografie"), 8, Qt::CTRL | Qt::Key_6},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Karty grobów"), 9, Qt::CTRL | Qt::Key_7},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Źródła / Odwołania"), 6, Qt::CTRL | Qt::Key_8},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Kalendarz rocznic"), 7, Qt::CTRL | Qt::Key_9},
    {QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Miejsca"), 10, Qt::CTRL | Qt::Key_0},
};

// The display date formats in menu order (0: a separator).
constexpr int kFormatyDaty[] = {1, 2, 3, 9, 0, 4, 5, 6, 0, 7, 8};
// The stored number is the index plus one: "d-MMM" at index 1 is kept in gFormatDatyImienin as 2.
// Reordering the entries would change what an already stored number means.
const char* const kFormatyImienin[] = {"d-MM", "d-MMM", "d-MMMM"};

// F1 in every window of the program, and the main window's own keys.
class ShellKeys : public QObject
{
public:
    // The window is the parent, so the filter is destroyed with it, and Qt then drops it from the
    // application's filter list by itself. m_window therefore stays valid for the filter's whole
    // life.
    explicit ShellKeys(TFormSlownikDrzew* window)
        : QObject(window),
          m_window(window)
    {
    }

protected:
    // Installed on the application, it sees the events of every object in the program, so other
    // event types leave at the first test. Returning true swallows the key, and false lets it go
    // on to the widget it was meant for.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // A key travels up the parents; it is looked at once, where it starts.
        QWidget* start = QApplication::focusWidget();
        // Without a focus widget the key starts at the active window. If neither exists, start is
        // null and the next test lets the event pass.
        if (!start)
            start = QApplication::activeWindow();
        if (watched != start)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // F1 comes before the test of the active window, so it also opens the help from dialogs.
        // With Ctrl, Shift or Alt held it is left alone.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            m_window->Pomoc2Click();
            return true;
        }
        // The remaining keys act on the record lists, so they count only while the main window
        // itself is active and no modal window is open above it.
        if (QApplication::activeWindow() != m_window || QApplication::activeModalWidget())
            return false;
        return m_window->FormShortCut(key);
    }

private:
    TFormSlownikDrzew* m_window;
};

// The name goes on both the menu and its action, so either can be found by it: the QMenu among the
// window's children, the QAction among the entries of the parent menu.
QMenu* SubMenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

} // namespace

// Help, web pages, folders and the update check all open through here, so one hook can redirect
// them together. The hook comes first and its outcome is not reported: with a hook set, the result
// is always true. In test mode nothing opens and the result is true as well.
bool TFormSlownikDrzew::OtworzZewnetrznie(const QUrl& adres)
{
    if (m_services.openExternal) {
        m_services.openExternal(adres);
        return true;
    }
    if (orma::MessageScript::testMode())
        return true;
    // An address goes to the desktop only when it names a browser: handing
    // it over succeeds even where nothing then opens it.
    return adres.isLocalFile() ? QDesktopServices::openUrl(adres) : orma::desktop::OtworzAdres(adres);
}

// Reads the settings file on each call, so a changed code takes effect without a restart. The
// portable edition has a code of its own.
QString TFormSlownikDrzew::KodEdycji() const
{
    const UpdateAddresses a = UpdateAddresses::Read(Foldery().SettingsFile);
    return gWersjaMobilna ? a.editionCodePortable : a.editionCode;
}

// Runs once, when the menus with their named actions already exist. It finds entries by object
// name and fills, moves or connects them; a name that is not found is skipped without a message.
// The order inside matters: the format entries have to exist before the stored formats are ticked
// near the end, and the key filter goes in last.
void TFormSlownikDrzew::KonfigurujPowloke()
{
    // The windows made once for the whole run.
    auto* ustawienia = new TFormUstawieniaProgramu(this);
    auto* aktualizacja = new TFormAktualizacja(this);
    auto* oProgramie = new TOProgramie(this);
    // The dialogs are the window's children, so they go before it.
    const auto otworz = [this](const QUrl& u) { OtworzZewnetrznie(u); };
    // Both windows open links through the main window, so the openExternal hook and test mode hold
    // for them as well.
    aktualizacja->openExternal = otworz;
    aktualizacja->pageAvailable = m_services.updatePageAvailable;
    oProgramie->openExternal = otworz;
    // The backup copy without a backup folder offers the settings.
    if (!m_settingsDialog)
        m_settingsDialog = [this] { Ustawieniaprogramu1Click(); };
    Q_UNUSED(ustawienia);

    // Enables the named action and connects it, or returns null when there is no such action. A
    // repeated call for one name would connect it twice, and a click would then run the command
    // twice.
    auto connectAction = [this](const char* name, auto slot) {
        if (QAction* a = Akcja(QString::fromUtf8(name))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, slot);
            return a;
        }
        return static_cast<QAction*>(nullptr);
    };

    // ---- "Ustawienia": the settings items move here from "Narzędzia".
    QMenu* menuUstawienia = findChild<QMenu*>(QStringLiteral("Ustawienia"));
    QMenu* menuNarzedzia = findChild<QMenu*>(QStringLiteral("&Narzędzia"));
    if (menuUstawienia) {
        // The entry that is first now serves as the anchor: both items are inserted before it and
        // so keep the order of the loop. In an empty menu value(0) is null, and insertAction then
        // appends.
        QAction* podglad = menuUstawienia->actions().value(0);
        for (const char* name : {"Sposób i zakres wyświetlania danych", "Ustawienia programu ..."}) {
            QAction* a = Akcja(QString::fromUtf8(name));
            if (!a)
                continue;
            // One QAction can sit in several menus at once, so without the removal the item would
            // show in both.
            if (menuNarzedzia)
                menuNarzedzia->removeAction(a);
            menuUstawienia->insertAction(podglad, a);
        }
        connectAction("Ustawienia programu ...", [this] { Ustawieniaprogramu1Click(); });
        menuUstawienia->addSeparator();
        QMenu* formaty = SubMenu(menuUstawienia, QStringLiteral("Format daty"), tr("Format daty"));
        auto* grupa = new QActionGroup(formaty);
        for (int numer : kFormatyDaty) {
            // In this table 0 draws a separator and never becomes an action. That matters because
            // ZmienformatDaty takes 0 to mean the stored format.
            if (numer == 0) {
                formaty->addSeparator();
                continue;
            }
            QAction* a = formaty->addAction(KVData::FormatTextOf(numer));
            // ZmienformatDaty finds the entry to tick by this name, for example "FormatDaty9" for
            // format 9, so the two patterns have to agree.
            a->setObjectName(QStringLiteral("FormatDaty%1").arg(numer));
            a->setCheckable(true);
            a->setData(numer);
            grupa->addAction(a);
            // The signal triggered comes from a user's choice and not from setChecked, so the tick
            // that ZmienformatDaty sets does not call it again.
            connect(a, &QAction::triggered, this, [this, numer] { ZmienformatDaty(numer, QLocale::system()); });
        }
        QMenu* imieniny = SubMenu(menuUstawienia, QStringLiteral("Format daty imienin"), tr("Format daty imienin"));
        auto* grupaImienin = new QActionGroup(imieniny);
        for (int i = 0; i < 3; ++i) {
            QAction* a = imieniny->addAction(QString::fromLatin1(kFormatyImienin[i]));
            a->setObjectName(QStringLiteral("FormatDatyImienin%1").arg(i + 1));
            a->setCheckable(true);
            grupaImienin->addAction(a);
            connect(a, &QAction::triggered, this, [this, i] { ZmianaFormatDatyImieni(i + 1); });
        }
    }

    // ---- "Karta": one entry per tab.
    if (QAction* karta = Akcja(QStringLiteral("Karta")); karta && karta->menu()) {
        QMenu* menu = karta->menu();
        // Taken before the loop, so the new entries stand in table order ahead of whatever the
        // menu already held, and the separator added after the loop divides the two groups.
        QAction* first = menu->actions().value(0);
        for (const KartaEntry& e : kKarta) {
            auto* a = new QAction(tr(e.caption), menu);
            const QString name = QStringLiteral("Karta/") + QString::fromUtf8(e.caption);
            a->setObjectName(name);
            a->setShortcut(QKeySequence(e.key));
            // The digits and Ctrl+P work only while the main window is the active one, so they do
            // not switch tabs behind another window.
            a->setShortcutContext(Qt::WindowShortcut);
            m_akcje.insert(name, a);
            menu->insertAction(first, a);
            // The tag is copied into the lambda. A reference to the loop variable would no longer
            // be valid when the entry is clicked.
            connect(a, &QAction::triggered, this, [this, tag = e.tag] { Widoki1Click(tag); });
        }
        menu->insertSeparator(first);
    }

    // ---- "&Plik": the backup copy and the thumbnail folder.
    if (QAction* wczytaj = Akcja(QStringLiteral("Wczytaj"))) {
        // The plain "Wczytaj" entry becomes a submenu with the same caption. The desktop-version
        // import moves into it out of "&Plik", and the backup copy is added below.
        auto* sub = new QMenu(wczytaj->text(), this);
        sub->setObjectName(QStringLiteral("Wczytaj"));
        wczytaj->setMenu(sub);
        wczytaj->setEnabled(true);
        if (QAction* stacjonarna = Akcja(QStringLiteral("dane z wersji stacjonarnej (dane + multimedia)"))) {
            if (QMenu* plik = findChild<QMenu*>(QStringLiteral("&Plik")))
                plik->removeAction(stacjonarna);
            sub->addAction(stacjonarna);
        }
        QAction* kopia = sub->addAction(tr("Kopia danych - plik danych KV (*kv, *.cab) ..."));
        kopia->setObjectName(QStringLiteral("Kopia danych - plik danych KV (*kv, *.cab) ..."));
        // An entry made here has to be put into m_akcje by hand to be known there by its name, as
        // the entries of "Karta" and "Pomoc" are.
        m_akcje.insert(kopia->objectName(), kopia);
        connect(kopia, &QAction::triggered, this, [this] { zkopiiplikuKVcab1Click(); });
    }
    connectAction("Pokaż folder zawierający miniaturki zdjęć", [this] { Pokafolderzawi1Click(); });
    connectAction("Sprawdź i napraw wewnętrzną stukturę bazy danych", [this] { Sprawdzpoprawnodanych1Click(); });

    // ---- "Pomoc".
    if (QMenu* pomoc = findChild<QMenu*>(QStringLiteral("Pomo&c"))) {
        QAction* first = pomoc->actions().value(0);
        // Each call inserts before the same original first entry, so the order of the calls is the
        // order in the menu: Pomoc, Pomoc (PDF), FAQ, Strona programu.
        auto add = [&](const QString& name, const QString& caption, QAction* before) {
            auto* a = new QAction(caption, pomoc);
            a->setObjectName(name);
            m_akcje.insert(name, a);
            pomoc->insertAction(before, a);
            return a;
        };
        QAction* help = add(QStringLiteral("Pomoc"), tr("Pomoc"), first);
        help->setShortcut(Qt::Key_F1);
        // F1 is taken by the program-wide key hook; the menu shows it only.
        help->setShortcutContext(Qt::WidgetShortcut);
        connect(help, &QAction::triggered, this, [this] { Pomoc2Click(); });
        QAction* pdf = add(QStringLiteral("Pomoc (PDF)"), tr("Pomoc (PDF)"), first);
        connect(pdf, &QAction::triggered, this, [this] { Pomoc2Click(); });
        QAction* faq = add(QStringLiteral("FAQ (najczęstsze pytania i odpowiedzi)"),
                           tr("FAQ (najczęstsze pytania i odpowiedzi)"), first);
        connect(faq, &QAction::triggered, this, [this] { OtworzZewnetrznie(QUrl(kFaq)); });
        QAction* strona = add(QStringLiteral("Strona programu"), tr("Strona programu"), first);
        connect(strona, &QAction::triggered, this, [this] { OtworzZewnetrznie(QUrl(kStronaProgramu)); });
    }
    connectAction("Filmy instruktażowe", [this] { OtworzZewnetrznie(QUrl(kFilmy)); });
    connectAction("Sprawdź, czy jest nowa wersja programu", [this] { Aktualizujprogram1Click(true); });
    connectAction("Informacja o aktualnej wersji programu",
                  [this] { Zmianywprowadzonewposzczeglnychwersjachprogramu1Click(); });
    connectAction("O programie", [] {
        if (OProgramie)
            orma::execModal(*OProgramie);
    });
    // Hidden in every edition.
    for (const char* name :
         {"Pomoc On-line", "Ćwiczenie - wprowadzanie danych", "Jak wczytać dane z programu Ormadel 7, 6, 5, 4 ?"})
        if (QAction* a = Akcja(QString::fromUtf8(name)))
            a->setVisible(false);

    // The stored formats, as the settings were read.
    ZmienformatDaty(0, QLocale::system());
    // 0 stands for the stored number in both calls: they set the ticks but refresh no list. They
    // find the entries by name, so they have to follow the building of the two format menus.
    ZmianaFormatDatyImieni(0);

    // Remembered for DyskUsuniety: where the file was not found even at start, its absence later
    // says nothing about a removed drive.
    m_plikProgramuIstnial = QFileInfo::exists(Foldery().ProgramFile);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &TFormSlownikDrzew::Timer1Timer);
    m_timer1->start();
    qApp->installEventFilter(new ShellKeys(this));
}

// ---- settings ---------------------------------------------------------------------

void TFormSlownikDrzew::Ustawieniaprogramu1Click()
{
    // The viewer has no access to the settings, so every route here, including the backup
    // command's m_settingsDialog, ends without a window.
    if (WersjaPrzegladarki() || !FormUstawieniaProgramu)
        return;
    // Kept from before the dialog, which may change LiczbaGrupa, so the two values can be compared
    // afterwards.
    const int grupa = LiczbaGrupa;
    FormUstawieniaProgramu->PrzygotujFormularz();
    orma::execModal(*FormUstawieniaProgramu);
    // -1 and 9999999 count as the same size. Going from -1 to 9999999 reloads nothing, while going
    // from -1 to 500 reloads the person and union lists.
    const auto rozmiar = [](int n) { return n == -1 ? 9999999 : n; };
    if (rozmiar(LiczbaGrupa) != rozmiar(grupa)) {
        const QString aktywna = m_pageControl->currentWidget()->objectName();
        OdswiezListeOsob(-1, aktywna == QLatin1String("TabSheetOsoby"));
        OdswiezListeZwiazkow(-1, aktywna == QLatin1String("TabSheetrodziny"));
    }
    // Runs after every closing of the dialog, whether or not the group size changed.
    GenerujPulpit(0, false, false);
}

// ---- update check and the new-version window ------------------------------------

void TFormSlownikDrzew::Aktualizujprogram1Click(bool zMenu)
{
    UpdateCheck check;
    check.settingsFile = Foldery().SettingsFile;
    check.addresses = UpdateAddresses::Read(check.settingsFile);
    check.viewer = WersjaPrzegladarki();
    check.portable = gWersjaMobilna;
    check.version = QLatin1String(WersjaProgramu);
    check.openUrl = [this](const QUrl& u) { return OtworzZewnetrznie(u); };
    // Called after all the fields are filled and just before the check runs, so the hook can
    // replace any of them, the addresses and openUrl included.
    if (m_services.updateCheckSetup)
        m_services.updateCheckSetup(check);
    // The check shows the hourglass while it asks the server, not over its messages.
    check.Aktualizujprogram(zMenu);
}

// Does nothing in the viewer, in reminder mode or before the window exists. The menu command below
// checks only for the window, so there the information can be shown on request, and it hands over
// no settings path.
void TFormSlownikDrzew::PokazInformacjeOWersji()
{
    if (WersjaPrzegladarki() || gTrybPrzypomnien || !FormAktualizacja)
        return;
    FormAktualizacja->PokazInformacje(Foldery().SettingsFile, KodEdycji(), QLatin1String(WersjaProgramu));
}

void TFormSlownikDrzew::Zmianywprowadzonewposzczeglnychwersjachprogramu1Click()
{
    if (FormAktualizacja)
        FormAktualizacja->PokazInformacje(QString(), KodEdycji(), QLatin1String(WersjaProgramu));
}

void TFormSlownikDrzew::Pomoc2Click()
{
    // The file name is joined directly to the folder, so ProgramFolder has to end with a
    // separator. Building the address with fromLocalFile is what makes OtworzZewnetrznie treat it
    // as a file and not as a web address.
    OtworzZewnetrznie(QUrl::fromLocalFile(Foldery().ProgramFolder + QStringLiteral("kv.pdf")));
}

void TFormSlownikDrzew::Pokafolderzawi1Click()
{
    OtworzZewnetrznie(QUrl::fromLocalFile(Foldery().ThumbnailFolder));
}

// ---- the tab commands ---------------------------------------------------------------

void TFormSlownikDrzew::Widoki1Click(int tag)
{
    if (tag < 0 || tag >= m_pageControl->count())
        return;
    // Changing the tab fills the calendar; asked for while it is shown, it
    // is filled again.
    if (m_pageControl->currentIndex() == tag &&
        m_pageControl->widget(tag)->objectName() == QLatin1String("TabSheetKalendarz"))
        OdswiezKalendarz();
    else
        m_pageControl->setCurrentIndex(tag);
}

// ---- date formats -----------------------------------------------------------------

void TFormSlownikDrzew::ZmienformatDaty(int numer, const QLocale& systemLocale)
{
    const int zastosowany = KVData::ApplyFormatNumber(numer == 0 ? KVData::FormatNumber : numer, systemLocale);
    if (QAction* a = findChild<QAction*>(QStringLiteral("FormatDaty%1").arg(zastosowany)))
        a->setChecked(true);
    if (numer != 0)
        Odwie1Click(false);
}

void TFormSlownikDrzew::ZmianaFormatDatyImieni(int numer)
{
    if (numer == 0) {
        // Goes through all three entries and ticks the stored one. With a stored value outside 1
        // to 3 none stays ticked.
        for (int i = 1; i <= 3; ++i)
            if (QAction* a = findChild<QAction*>(QStringLiteral("FormatDatyImienin%1").arg(i)))
                a->setChecked(i == gFormatDatyImienin);
        return;
    }
    if (QAction* a = findChild<QAction*>(QStringLiteral("FormatDatyImienin%1").arg(numer)))
        a->setChecked(true);
    // Choosing the format already in use ends here and spares a reload of the person list.
    if (gFormatDatyImienin == numer)
        return;
    gFormatDatyImienin = numer;
    // The name-day format is applied by reloading the persons. The current person's id is passed
    // along, together with whether their tab is the one on view.
    OdswiezListeOsob(m_idOsoby, m_pageControl->currentWidget()->objectName() == QLatin1String("TabSheetOsoby"));
}

// ---- repair and backup copies -----------------------------------------------------

void TFormSlownikDrzew::Sprawdzpoprawnodanych1Click()
{
    // The wait cursor covers only the repair. It is restored before the closing message, which
    // would otherwise appear under an hourglass.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool naprawiono = NaprawStruktureBazy(ProgramDatabase());
    QApplication::restoreOverrideCursor();
    // The lists and the title are renewed only when the repair reports a change. The closing
    // message appears in either case.
    if (naprawiono) {
        OdswiezWszystkieListy();
        UstawTytulOkna();
    }
    orma::showMessage(GetTekst(238));
}

// Loads a backup over the current data: ask about unsaved changes, choose a file, unpack it if it
// is a .cab, open it, remove the unpacked folder, then mark the data as modified. Leaving at any
// step before the opening keeps the data in memory as it was.
void TFormSlownikDrzew::zkopiiplikuKVcab1Click()
{
    if (WersjaPrzegladarki())
        return;
    // The copy replaces the data in memory: unsaved changes are asked about first.
    if (!ZapytajOZapis())
        return;
    // A backup folder that is not set or no longer exists is replaced by an empty start folder for
    // the file dialog.
    const QString folder = QFileInfo(BackupFolder).isDir() ? BackupFolder : QString();
    QString plik =
        ChooseFile(false, tr("Wskaż plik z kopią danych"), QStringLiteral("Kopia danych KV|*kv;*.cab"), folder, false);
    if (plik.isEmpty() || !QFileInfo(plik).isFile())
        return;
    // Its ok flag also records whether anything was unpacked. A plain data file leaves it unset,
    // so the clean-up below has no folder to remove.
    BackupExtraction rozpakowana;
    if (plik.endsWith(QLatin1String(".cab"), Qt::CaseInsensitive)) {
        rozpakowana = RozpakujKopie(plik, Foldery().WorkFolder + QStringLiteral("Temp/"));
        if (!rozpakowana.ok) {
            orma::showMessage(tr("Niepoprawny plik kopii!"));
            return;
        }
        // From here on the path points at the unpacked file, so the opening below is the same for
        // both kinds of copy.
        plik = rozpakowana.file;
    }
    const bool ok = QFileInfo::exists(plik) && OtworzPlikDanych(plik, 0, false);
    // Only after OtworzPlikDanych has returned, because the file it reads comes from the unpacked
    // archive. The folder goes whether or not the opening succeeded.
    if (rozpakowana.ok)
        QDir(rozpakowana.folder).removeRecursively();
    if (ok) {
        // The next save writes the restored data under the current file's name.
        ProgramDatabase().MarkModified();
        UstawTytulOkna();
    }
}

// ---- the one-second timer ---------------------------------------------------------

void TFormSlownikDrzew::Timer1Timer()
{
    DyskUsuniety();
    AutoZapis(QApplication::activeWindow() == this && !QApplication::activeModalWidget());
}

// Collects the present state and leaves the decision to Tick, which gets the current time with it.
// A save then takes the same path as the save command. In the viewer autosave counts as off,
// whatever the setting says.
void TFormSlownikDrzew::AutoZapis(bool oknoAktywne)
{
    KVBaza& baza = ProgramDatabase();
    AutoSaveState s;
    s.autoSave = AutoSave && !WersjaPrzegladarki();
    s.minutes = AutoSaveValue;
    s.busy = baza.Wczytywanie || baza.Zapisywanie;
    s.modified = baza.IsModified();
    s.mainActive = oknoAktywne;
    s.hasFile = !gDataFilePath.isEmpty();
    if (m_zegarZapisu.Tick(Clock::Now(), s))
        Zapisz1Click();
}

void TFormSlownikDrzew::DyskUsuniety()
{
    // Only a program file that was there at start can go with its drive.
    if (!gWersjaMobilna || !m_plikProgramuIstnial || m_sprawdzanieDysku || QFileInfo::exists(Foldery().ProgramFile))
        return;
    // The timer keeps firing while the message is open, and each tick comes back here. Without
    // this flag a new message would open every second.
    m_sprawdzanieDysku = true;
    orma::showMessage(tr("Dysk z którego uruchomiono program został usunięty z systemu.\nWłoż ponownie dysk "
                         "zanim zamkniesz ten komunikat. W przeciwnym wypadku program zostanie automatycznie "
                         "zamknięty!"));
    m_sprawdzanieDysku = false;
    // Looked at again once the message is closed: if the drive is back, the program simply goes on
    // and a later removal is noticed anew.
    if (QFileInfo::exists(Foldery().ProgramFile))
        return;
    // Nothing is asked, saved or written: the files may be gone with the drive.
    m_zamknijBezPytan = true;
    // By now m_zamknijBezPytan is set, which has to happen before Zakoncz is called. Stopping the
    // timer keeps further ticks from starting the check again during the closing.
    m_timer1->stop();
    Zakoncz();
}

// ---- keys -------------------------------------------------------------------------

bool TFormSlownikDrzew::FormShortCut(QKeyEvent* key)
{
    const int k = key->key();
    // Keys on the numeric keypad carry an extra modifier. Without masking it, Insert, Delete and
    // the arrows there would fail the NoModifier tests.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (k == Qt::Key_Shift)
        return false;
    QWidget* tab = m_pageControl->currentWidget();
    // Stays 0 for the desktop and calendar pages and for a page missing from the table. Insert and
    // Delete do nothing then, and F10 reaches the default branch.
    int lista = 0;
    for (const TabInfo& t : kTabInfo)
        if (tab && tab->objectName() == QLatin1String(t.name))
            lista = t.lista;
    QWidget* focus = QApplication::focusWidget();
    const bool viewer = WersjaPrzegladarki();

    if (k == Qt::Key_Insert && mods == Qt::NoModifier) {
        // The unions and monographs tabs add nothing by this key.
        if (viewer || lista == 0 || lista == 4 || lista == 9 || !m_services.polecenieDodaj)
            return false;
        return m_services.polecenieDodaj(lista);
    }
    if (k == Qt::Key_Delete && mods == Qt::NoModifier) {
        if (viewer || lista == 0 || !m_services.polecenieUsun)
            return false;
        // Typing in the tab's search fields deletes text, not records.
        if (lista != 9 && focus && (focus == PoleSzukaj(lista) || focus == PoleDane(lista)))
            return false;
        return m_services.polecenieUsun(lista);
    }
    if (k == Qt::Key_F8 && mods == Qt::NoModifier && (lista == 1 || lista == 5)) {
        // -1 means that no record is remembered. F8 is then passed on, as it also is when the
        // viewer's hook is not set.
        if (lista == 1 && m_services.multimediaViewer && ZapamietaneId(1) != -1) {
            m_services.multimediaViewer(ZapamietaneId(1));
            return true;
        }
        if (lista == 5 && m_services.groupPhotoViewer && ZapamietaneId(5) != -1) {
            m_services.groupPhotoViewer();
            return true;
        }
        return false;
    }
    // The key is passed on after the stop, so Escape keeps its usual meaning for the focused
    // widget.
    if (k == Qt::Key_Escape && mods == Qt::NoModifier && m_services.calendarStop) {
        // A calendar fill that is running stops at its next record.
        m_services.calendarStop();
        return false;
    }
    if (k == Qt::Key_F10 && mods == Qt::NoModifier) {
        switch (lista) {
        case 2:
            WyczyscFiltrOsob();
            return true;
        case 3:
            WczyscFiltrWidoki();
            return true;
        case 1:
            WyczyscFiltrZdjec();
            return true;
        case 4:
            WyczyscFiltrZwiazkow();
            return true;
        case 5:
            WyczyscFiltZdjeciGR();
            return true;
        case 6:
        case 7:
        case 8:
            WyczyscFiltrListy(lista);
            return true;
        default:
            return false;
        }
    }
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && !(mods & Qt::ShiftModifier)) {
        QAbstractItemView* view = lista == 9 ? static_cast<QAbstractItemView*>(ListaMonografii())
                                             : static_cast<QAbstractItemView*>(ListaWgIndeksu(lista));
        // An empty, hidden or disabled list cannot take the focus usefully, and one that has it
        // already handles the arrows itself.
        if (!view || !view->model() || view->model()->rowCount() == 0 || view->hasFocus() || !view->isVisible() ||
            !view->isEnabled())
            return false;
        // These widgets use the arrows themselves: a combo box changes its value, another view
        // moves its selection and a text editor moves its cursor. A single-line field is not among
        // them, so Down in the search field leads into the list.
        if (qobject_cast<QComboBox*>(focus) || qobject_cast<QAbstractItemView*>(focus) ||
            qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
            return false;
        // This press only moves the focus, because the key still goes to the widget that had it.
        // The next press moves within the list.
        view->setFocus();
        return false;
    }
    return false;
}

// ---- the list popup --------------------------------------------------------------

// The family form's items of the list popup: open the form of the selected
// person or union (`id`, -1 none), an empty one, the printouts of the child's
// view (a union's: of the husband and of the wife) and of the union's view.
void TFormSlownikDrzew::UzupelnijFormularzRodzinny(QMenu* formularz, int lista, int id, const PozycjaPopupu& item)
{
    const KVBaza& baza = ProgramDatabase();
    const bool osoby = lista == 2, zwiazki = lista == 4;
    item(formularz, QT_TR_NOOP("Otwórz"), true, id != -1);
    item(formularz, QT_TR_NOOP("Pusty formularz"), true, true);
    // The printouts start disabled and are enabled below once a record to print is found. The two
    // entries for husband and wife start hidden and replace this one for a union.
    QAction* dziecko = item(formularz, QT_TR_NOOP("Wydruk PDF: Widok dziecka"), true, false);
    QAction* maz = item(formularz, QT_TR_NOOP("Wydruk PDF: Widok dziecka - mąż"), false, false);
    QAction* zona = item(formularz, QT_TR_NOOP("Wydruk PDF: Widok dziecka - żona"), false, false);
    QAction* zwiazek = item(formularz, QT_TR_NOOP("Wydruk PDF: Widok związku"), true, false);
    // The printout's settings without printing anything.
    item(formularz, QT_TR_NOOP("Ustawienia wydruku..."), true, true);
    const QString widokDla = tr("Widok dziecka dla: ");
    // Names the person in the caption and stores the id for the click. With person 12 found, the
    // data is 12 and the entry is enabled if a union has 12 as a child. With -1 or an unknown id
    // the caption ends in "?", the data is -1 and the entry stays disabled.
    auto childOf = [&](QAction* a, int idOsoby) {
        const TDaneOsoby* o = idOsoby == -1 ? nullptr : baza.FindOsoba(idOsoby);
        a->setText(widokDla + (o ? GetOsobaNazwaPelna(*o) : QStringLiteral("?")));
        a->setData(o ? idOsoby : -1);
        a->setEnabled(o && baza.FindRodzinaByDziecko(idOsoby, false));
    };
    zwiazek->setData(-1);
    if (osoby) {
        childOf(dziecko, id);
        // A person with several unions gets the printout of the first one in their list. Without a
        // union the entry keeps -1 and stays disabled.
        if (const TDaneOsoby* o = id == -1 ? nullptr : baza.FindOsoba(id); o && !o->Zwiazki.isEmpty()) {
            zwiazek->setData(o->Zwiazki.first());
            zwiazek->setEnabled(true);
        }
    } else if (zwiazki) {
        dziecko->setVisible(false);
        maz->setVisible(true);
        zona->setVisible(true);
        const TRodzina* z = id == -1 ? nullptr : baza.FindZwiazek(id);
        zwiazek->setData(id);
        zwiazek->setEnabled(z != nullptr);
        childOf(maz, z ? z->Maz : -1);
        // A union without a known wife passes -1 here, so her entry shows "?" and is disabled
        // while the husband's can still work.
        childOf(zona, z ? z->Zona : -1);
    }
}

void TFormSlownikDrzew::UzupelnijPopupListy(QMenu* menu, int lista)
{
    const bool viewer = WersjaPrzegladarki();
    const QList<int> wybrane = SelectedIds(lista);
    const KVBaza& baza = ProgramDatabase();
    // New entries go in front of the "Dostosuj kolumny" submenu. If the menu has none, this stays
    // null and the inserts append at the end.
    QAction* przed = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("Dostosuj kolumny"))
            przed = a;
    // Items of commands still to come hand their name to the commands' hook;
    // while no hook takes them they stay disabled.
    std::vector<QAction*> zHaka;
    // Creates an entry and lists it in zHaka for the last check against the hook. The untranslated
    // caption becomes the object name, which is what the hook receives, so changing a caption in
    // the code also changes the command's name.
    auto item = [&](QMenu* m, const char* caption, bool visible, bool enabled) {
        auto* a = new QAction(tr(caption), m);
        zHaka.push_back(a);
        a->setObjectName(QString::fromUtf8(caption));
        a->setVisible(visible);
        a->setEnabled(enabled);
        if (m == menu)
            menu->insertAction(przed, a);
        else
            m->addAction(a);
        // The data is read at the click and not when the entry is made, so an id set after item()
        // has returned still arrives. An entry without data passes -1.
        connect(a, &QAction::triggered, this, [this, a, lista] {
            if (m_services.polecenieListy)
                m_services.polecenieListy(a->objectName(), lista, a->data().isValid() ? a->data().toInt() : -1);
        });
        return a;
    };
    auto submenu = [&](const char* caption, bool visible, bool enabled) {
        auto* m = new QMenu(tr(caption), menu);
        m->setObjectName(QString::fromUtf8(caption));
        m->menuAction()->setObjectName(m->objectName());
        m->menuAction()->setVisible(visible);
        m->menuAction()->setEnabled(enabled);
        menu->insertMenu(przed, m);
        return m;
    };
    const bool osoby = lista == 2, zwiazki = lista == 4, multimedia = lista == 1;

    item(menu, QT_TR_NOOP("Zamień miejscami   [Maż <--> Żona]"), zwiazki && !viewer, !wybrane.isEmpty());
    QAction* kalkulator =
        item(menu, QT_TR_NOOP("Kalkulator pokrewieństwa"), osoby, static_cast<bool>(m_services.kinshipCalculator));
    // Takes out the entry just added, so it has to follow that item() call directly. The last loop
    // would otherwise disable the calculator whenever the list commands' hook does not offer it.
    zHaka.pop_back(); // the calculator has a window of its own
    connect(kalkulator, &QAction::triggered, this, [this, wybrane] {
        // The list's current person becomes the first person; the second stays.
        if (m_services.kinshipCalculator)
            m_services.kinshipCalculator(wybrane.isEmpty() ? -1 : wybrane.first(), false);
    });

    // "Formularz rodzinny" for the one selected row.
    QMenu* formularz = submenu(QT_TR_NOOP("Formularz rodzinny"), osoby || zwiazki, true);
    UzupelnijFormularzRodzinny(formularz, lista, wybrane.size() == 1 ? wybrane[0] : -1, item);

    item(menu, QT_TR_NOOP("Zamień ..."), !viewer, QList<int>{7, 2, 1, 5, 4, 6}.contains(lista));
    item(menu, QT_TR_NOOP("Dodaj do rodziny"), !wybrane.isEmpty() && QList<int>{2, 3, 4, 5, 7}.contains(lista), true);
    item(menu, QT_TR_NOOP("Przenieś zdjęcie do zdjęć grupowych"), true, multimedia && !viewer);
    // The reminder flag of the persons the list shows, and the reminder's settings.
    QMenu* kalendarz = submenu(QT_TR_NOOP("Kalendarz rocznic"), osoby, osoby);
    const std::pair<const char*, int> przypomnienia[] = {
        {QT_TR_NOOP("Pokaż na liście osób, osoby z włączoną opcją Przypominaj o  rocznicach"), 1},
        {QT_TR_NOOP("Pokaż na liście osób, osoby z wyłączoną opcją Przypominaj o  rocznicach"), 4},
        {QT_TR_NOOP("Ustaw opcję Przypominaj o rocznicach dla wszystkich osób z  listy"), 2},
        {QT_TR_NOOP("Usuń opcję Przypominaj o rocznicach dla wszystkich osób z  listy"), 3},
    };
    // The tag only decides what the viewer sees: 1 and 4 select which persons are shown, while 2
    // and 3 change the flag and are hidden there. It is not passed to the command.
    for (const auto& [caption, tag] : przypomnienia)
        item(kalendarz, caption, !viewer || tag == 1 || tag == 4, true);
    kalendarz->addSeparator();
    item(kalendarz, QT_TR_NOOP("Konfiguruj kalendarz ..."), gTeksty->KodJezyka == QLatin1String("PL") && !viewer, true);

    const bool kategorie = (multimedia || lista == 5) && !viewer;
    const bool zaznaczony = !wybrane.isEmpty();
    QMenu* doKategorii = submenu(QT_TR_NOOP("Dodaj do kategorii"), kategorie, kategorie && zaznaczony);
    // The category entries are built only when the submenu can be opened, that is, for media or
    // group photos with something selected and outside the viewer.
    if (kategorie && zaznaczony)
        BudujMenuKategorii(1, doKategorii, lista);
    QMenu* status = submenu(QT_TR_NOOP("Zmień status na"), kategorie, kategorie && zaznaczony);
    item(status, QT_TR_NOOP("Publiczne"), true, true);
    item(status, QT_TR_NOOP("Prywatne"), true, true);
    // Only a single selected medium can become the default one. It also has to be of type
    // TypZdjecie, belong to a record (DotyczyId other than -1) and not be the default already.
    const TZdjecie* zdjecie = multimedia && wybrane.size() == 1 ? baza.FindZdjecie(wybrane[0]) : nullptr;
    item(status, QT_TR_NOOP("Domyślne"), kategorie && wybrane.size() == 1,
         zdjecie && zdjecie->Typ == TZdjecie::TypZdjecie && !zdjecie->Domyslne && zdjecie->DotyczyId != -1);
    const TZdjecie* pierwsze = multimedia && zaznaczony ? baza.FindZdjecie(wybrane[0]) : nullptr;
    item(menu, QT_TR_NOOP("Pobierz plik do lokalnego folderu"), multimedia && !viewer,
         pierwsze && pierwsze->Plik.startsWith(QLatin1String("http"), Qt::CaseInsensitive));

    // Joining two places.
    QMenu* polacz =
        submenu(QT_TR_NOOP("Połącz miejsca [zaznacz 2 miejsca na liście]"), lista == 8 && !viewer, wybrane.size() == 2);
    // Each entry carries the id of the place to merge into. With places 5 and 9 selected, the
    // first carries 5 and the second 9. With fewer selected, the missing one shows "?" and carries
    // -1.
    for (int i = 0; i < 2; ++i) {
        QAction* a = item(polacz, i == 0 ? QT_TR_NOOP("pierwsze") : QT_TR_NOOP("drugie"), true, true);
        const TMiejsce* m = lista == 8 && i < wybrane.size() ? baza.FindMiejsce(wybrane[i]) : nullptr;
        a->setText(tr(" scal do: ") + (m ? m->Nazwa : QStringLiteral("?")));
        a->setData(m ? wybrane[i] : -1);
    }

    // The monograph of the current record.
    int obiekt = -1;
    // The monograph follows the remembered record of the list, not the selection the other entries
    // use. Other lists leave -1, which disables the submenu.
    if (lista == 2 || lista == 4 || lista == 3 || lista == 8)
        obiekt = ZapamietaneId(lista);
    QMenu* monografia = submenu(QT_TR_NOOP("Monografia"), true, obiekt != -1);
    const bool ma = obiekt != -1 && baza.HasMonografia(obiekt);
    QAction* pierwszy = item(monografia, QT_TR_NOOP("Dodaj"), true, !viewer);
    QAction* usun = item(monografia, QT_TR_NOOP("Usuń"), !viewer, ma);
    // Only the caption changes; the object name stays "Dodaj", so the hook gets the same command
    // whether or not a monograph exists.
    pierwszy->setText(GetTekst(viewer ? 146 : ma ? 303 : 304));
    // The viewer created this entry disabled. An existing monograph enables it there too, while a
    // record without one leaves it disabled.
    if (ma)
        pierwszy->setEnabled(true);
    Q_UNUSED(usun);
    item(menu, QT_TR_NOOP("Porządkuj folder monografii"), lista == 9 && !viewer, true);

    QMenu* otworzW = submenu(QT_TR_NOOP("Otwórz w"), osoby, true);
    if (osoby)
        KorvexApps().BuildMenu(gDataFilePath, otworzW, ZapamietaneId(2), {});

    // Runs after all entries are made and can only disable, so an entry is usable when its own
    // condition held and the hook accepts its name. Submenus, the category entries and those of
    // "Otwórz w" are not in zHaka and keep their state.
    for (QAction* a : zHaka)
        if (!m_services.polecenieListy || !m_services.polecenieListyDostepne ||
            !m_services.polecenieListyDostepne(a->objectName()))
            a->setEnabled(false);

    // The entry is recognised by its translated caption, so the text here has to match the one it
    // was created with, letter for letter.
    if (viewer)
        for (QAction* a : menu->actions())
            if (a->text() == tr("Zaznacz wszystkie obiekty na liście"))
                a->setVisible(false);
}
