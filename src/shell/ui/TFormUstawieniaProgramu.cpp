/*
 * Builds the six-tab program settings dialog and moves values between its controls and the global
 * settings. The constructor only creates and connects widgets; PrzygotujFormularz then fills them,
 * so it has to run before the form is shown to the user. A change of a control sets m_modified and
 * enables Zastosuj, unless m_loading says that the code itself is filling the form. The settings
 * stay untouched until ZapiszUstawieniaZFormy copies the controls back, either from Zastosuj or
 * after a yes in reject(). Boxes made by Flaga are loaded and saved through m_flags; other
 * controls are handled one by one, so a new one needs a line in both directions.
 */
#include "shell/ui/TFormUstawieniaProgramu.h"

#include "datafile/MediaFiles.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "program/ProgramFolders.h"
#include "shell/ProgramSettings.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace UstawieniaGlobalne;

// Null until a form has been built; the constructor stores its own object here, replacing any
// earlier one.
TFormUstawieniaProgramu* FormUstawieniaProgramu = nullptr;

namespace {
// One table row per yes/no setting that needs nothing beyond a box and a bool. Adding a row is
// enough to have the setting shown, loaded and saved, provided that its tab is one of 0, 1, 2 or
// 4.
struct FlagEntry
{
    // Becomes the object name of the box, by which Pole finds it.
    const char* name;
    // Only marked for translation in the table; Flaga translates it with tr() when the box is
    // made. The context given in the table has to equal the class name for that lookup to succeed.
    const char* caption;
    int tab; // 0 Ogólne, 1 Bezpieczeństwo danych, 2 Etykiety, 4 Multimedia
    // Address of the global itself: loading reads through it and saving writes through it.
    bool* setting;
    // A hidden box is still created, loaded and saved, so its setting passes through the form
    // unchanged.
    bool hidden = false;
};

// The yes/no settings that the form copies as they are.
const FlagEntry kFlags[] = {
    {"CheckBoxPokazWczytywanieDanych",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Nie pokazuj okna postępu wczytywania danych"), 0,
     &UkryjOknoWczytywania},
    {"CheckBoxProponujPlec",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Na formularzu osoby (dla nowych osób) automatycznie ustaw płeć "
                                                  "przy wyjściu z pola [Imię]"),
     0, &ProponujPlec},
    {"CheckBoxSetKolorCzcionki",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu",
                       "Ustaw kolor czcionki na listach dla wybranych pozycji na  [clHighlightText]"),
     0, &SetKolorCzcionkiXP},
    {"CheckBoxBlokujKursorWPoluImie",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Nie ustawiaj kursora w polu [Imię] podczas edycji danych osoby"), 0,
     &BlokujKursorWPoluImie},
    {"CheckBoxZawszeListyNaStarcie",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu",
                       "Wyświetlaj dane na kartach [osoby, związki, multimedia, ...] zawsze w postaci listy"),
     0, &gListViewZawszeJakoListy},
    {"CheckBoxZwiazkiTejSamejPlciDozwolone",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Pozwalaj na tworzenie związków pomiędzy osobami tej samej płci"), 0,
     &gCheckBoxZwiazkiTejSamejPlciDozwolone},
    {"CheckBoxUproszocznySchemat",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu",
                       "Podczas włączonego widoku Kafelki nie używaj trybu przezroczystości"),
     0, &gKafelkiWidokUproszczony},
    {"CheckBoxWyszukjaNazINazRod",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu",
                       "Wyszukuj nazwiska osoby jednocześnie w polu NAZWISKO i NAZWISKO RODOWE"),
     0, &gWyszukjaNazINazRod, true},
    {"CheckBoxDolaczDomyslneWyksztalcenie",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Dołącz do listy wykształcenia domyślne wartości"), 0,
     &DolaczDomyslneWyksztalcenie},
    {"CheckBoxZapamietajPolozenieOkien",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Zapamiętaj położenie formularzy po zamknięciu programu"), 0,
     &gZapamietajPolozenieOkien},
    {"CheckBoxAskToSaveTree",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Pytaj o zapis generowanego widoku drzewa do karty: Drzewa"), 0,
     &CheckBoxAskToSaveTree},
    {"CheckBoxAutoGenerateTree",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu",
                       "Automatycznie przebuduj widok jeżeli zostały zmienione dane osób i związków"),
     0, &AutoGenerateTree},
    {"CheckBoxKopiaPrzedZapisaniem",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Twórz kopię pliku przed każdym zapisaniem danych"), 1,
     &KopiaPrzedZapisem},
    {"CheckBoxDatyPrefiksPrzedPo",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Dla dat z prefiksem (przed, po, około) użyj symboli (<,>,~) "), 2,
     &KVData::UseSigns},
    {"CheckBoxZdjeciaPubliczne",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Ustaw status nowych plików multimedialnych na [publiczne]"), 4,
     &ZdjeciaPubliczne},
    {"CheckBoxNoMiniaturki",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Nie korzystaj z miniaturek z plików graficznych"), 4,
     &BlokujMiniaturkiZPliku},
    {"CheckBoxDomyslneKategorie",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Dołącz do listy kategorii kategorie domyślne"), 4, &DolaczKategorie},
    {"CheckBoxZawszeWyswietlajZdjecia",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu",
                       "Zawsze wyświetlaj zdjęcia i opis na widokach (nawet przy bardzo małych skalach < 25)"),
     4, &ZawszeWyswietlajZdjecia},
    {"CheckBoxShowMissingFilesInRed",
     QT_TRANSLATE_NOOP("TFormUstawieniaProgramu", "Wyświetlaj nazwy brakujących plików kolorem  czerwonym"), 4,
     &ShowMissingFilesInRed},
};

// Gives the folder shown to the user as the place of the configuration files.
// "/home/u/.config/korvex/kv/" gives "/home/u/.config/", as the last 10 characters are cut off.
QString ConfigParent()
{
    // The configuration folder lies in korvex/kv/ below this one.
    QString folder = Foldery().ConfigFolder;
    const QString tail = QStringLiteral("korvex/kv/");
    if (folder.endsWith(tail))
        folder.chop(tail.size());
    // A folder that does not end with the tail, for example because the last slash is absent,
    // comes back whole.
    return folder;
}
} // namespace

// While the tabs are built, BitBtnZapisz does not exist yet, although the change handlers use it.
// This works because each control gets its initial content before its signal is connected, so no
// handler runs during construction. Keep that order when adding controls.
TFormUstawieniaProgramu::TFormUstawieniaProgramu(QWidget* parent)
    : ProgramDialog(parent)
{
    FormUstawieniaProgramu = this;
    setWindowTitle(tr("Ustawienia programu"));
    Zakladki = new QTabWidget(this);
    // The index ties together the captions, the Buduj calls below and the tab number in FlagEntry.
    // Moving a tab means changing all three.
    QVBoxLayout* tabs[6];
    const char* captions[] = {QT_TR_NOOP("Ogólne"),     QT_TR_NOOP("Bezpieczeństwo danych"),
                              QT_TR_NOOP("Etykiety"),   QT_TR_NOOP("Konfiguracja"),
                              QT_TR_NOOP("Multimedia"), QT_TR_NOOP("Raporty")};
    for (int i = 0; i < 6; ++i) {
        auto* page = new QWidget(Zakladki);
        tabs[i] = new QVBoxLayout(page);
        Zakladki->addTab(page, tr(captions[i]));
    }
    BudujOgolne(tabs[0]);
    BudujBezpieczenstwo(tabs[1]);
    BudujEtykiety(tabs[2]);
    BudujKonfiguracje(tabs[3]);
    BudujMultimedia(tabs[4]);
    BudujRaporty(tabs[5]);
    // Added after the builders so that the stretch comes last and pushes the rows to the top of
    // each page.
    for (QVBoxLayout* l : tabs)
        l->addStretch(1);

    BitBtnZapisz = new QPushButton(tr("Zastosuj"), this);
    BitBtnZapisz->setObjectName(QStringLiteral("BitBtnZapisz"));
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    connect(BitBtnZapisz, &QPushButton::clicked, this, &TFormUstawieniaProgramu::BitBtnZapiszClick);
    // reject() is virtual, so this connection ends in the form's own override, which asks about
    // unsaved changes.
    connect(BitBtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnZapisz);
    buttons->addWidget(BitBtnZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Zakladki);
    layout->addLayout(buttons);
}

// A yes/no setting's box; a change of it, as of every control of the form,
// marks the form changed.
QCheckBox* TFormUstawieniaProgramu::Flaga(const char* name, const char* caption, bool* setting, bool hidden)
{
    auto* box = new QCheckBox(tr(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    box->setVisible(!hidden);
    // This registration is what makes the setting load and save. It covers boxes outside kFlags
    // too, such as the two of the mobile group.
    m_flags.append({box, setting});
    connect(box, &QCheckBox::toggled, this, [this] { LEAdresMiastoChange(); });
    return box;
}

// The yes/no settings of kFlags that lie on the tab.
void TFormUstawieniaProgramu::DodajFlagi(QVBoxLayout* tab, int zakladka)
{
    // Entries are added in table order. Called for tabs 0, 1 and 4; tab 2 has its own loop in
    // BudujEtykiety. An entry with tab 3 or 5 would get no box and so would be neither loaded nor
    // saved.
    for (const FlagEntry& e : kFlags)
        if (e.tab == zakladka)
            tab->addWidget(Flaga(e.name, e.caption, e.setting, e.hidden));
}

// Makes a named text field that reports each change of its text. The caller places it in a layout
// and has to add its loading and saving.
QLineEdit* TFormUstawieniaProgramu::Linia(const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    connect(edit, &QLineEdit::textChanged, this, [this] { LEAdresMiastoChange(); });
    return edit;
}

// Makes a named drop-down list. With editable set the user may also type a value that is not among
// the items.
QComboBox* TFormUstawieniaProgramu::Lista(const char* name, const QStringList& items, bool editable)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    // Has to come before the connect: adding the first items selects index 0 and emits
    // currentTextChanged.
    c->addItems(items);
    c->setEditable(editable);
    connect(c, &QComboBox::currentTextChanged, this, [this] { LEAdresMiastoChange(); });
    return c;
}

// "Ogólne": the list groups (hidden), the update check, the general flags,
// the temporary folder, the new persons' sex and the desktop.
void TFormUstawieniaProgramu::BudujOgolne(QVBoxLayout* tab)
{
    auto* grupy = new QHBoxLayout;
    CheckBoxLiczbaGrupy = new QCheckBox(tr("Wyświetlaj osoby i związki na liście w grupach po "), this);
    CheckBoxLiczbaGrupy->setObjectName(QStringLiteral("CheckBoxLiczbaGrupy"));
    // The same 100 that loading shows when no group size is stored.
    AdvEditLiczbaGrupy = new QLineEdit(QStringLiteral("100"), this);
    AdvEditLiczbaGrupy->setObjectName(QStringLiteral("AdvEditLiczbaGrupy"));
    connect(CheckBoxLiczbaGrupy, &QCheckBox::toggled, this, [this] { LEAdresMiastoChange(); });
    connect(AdvEditLiczbaGrupy, &QLineEdit::textChanged, this, [this] { LEAdresMiastoChange(); });
    grupy->addWidget(CheckBoxLiczbaGrupy);
    grupy->addWidget(AdvEditLiczbaGrupy);
    // Both stay hidden: the lists are not grouped by the user's choice.
    CheckBoxLiczbaGrupy->setVisible(false);
    // Hidden or not, both controls are still filled and read back, so LiczbaGrupa goes through
    // them at every save.
    AdvEditLiczbaGrupy->setVisible(false);
    tab->addLayout(grupy);
    CBAktualizujNaStarcie = new QCheckBox(tr("Sprawdzaj przy uruchamianiu, czy jest nowa wersja programu"), this);
    CBAktualizujNaStarcie->setObjectName(QStringLiteral("CBAktualizujNaStarcie"));
    connect(CBAktualizujNaStarcie, &QCheckBox::toggled, this, [this] { LEAdresMiastoChange(); });
    tab->addWidget(CBAktualizujNaStarcie);
    DodajFlagi(tab, 0);
    // Not a kFlags entry, because saving has to compare the old and new value in order to mark the
    // desktop as dirty.
    CheckBoxPulpitShowRoczniceFirst =
        new QCheckBox(tr("Pulpit - Pokaż sekcję [Najbliższe rocznice] jako pierwszą"), this);
    CheckBoxPulpitShowRoczniceFirst->setObjectName(QStringLiteral("CheckBoxPulpitShowRoczniceFirst"));
    connect(CheckBoxPulpitShowRoczniceFirst, &QCheckBox::toggled, this, [this] { LEAdresMiastoChange(); });
    tab->addWidget(CheckBoxPulpitShowRoczniceFirst);
    auto* form = new QFormLayout;
    // FolderPicker also creates Przegladaj[0], so it has to run before that button is added to the
    // row below.
    AdvDirectoryEditPlikiDG = FolderPicker(this, 0, tr("Wskaż folder na pliki tymczasowe"));
    AdvDirectoryEditPlikiDG->setObjectName(QStringLiteral("AdvDirectoryEditPlikiDG"));
    auto* tmp = new QHBoxLayout;
    tmp->addWidget(AdvDirectoryEditPlikiDG, 1);
    tmp->addWidget(Przegladaj[0]);
    form->addRow(tr("Folder na pliki tymczasowe"), tmp);
    // The position in the list is the stored value of DomyslnaPlec: 0 kobieta, 1 mężczyzna, 2
    // nieokreślona. Reordering the items would change the meaning of settings already saved.
    AdvComboBoxDomyslnaPlec =
        Lista("AdvComboBoxDomyslnaPlec", {tr("kobieta"), tr("mężczyzna"), tr("nieokreślona")}, false);
    form->addRow(tr("Domyślna płeć dla nowych osób"), AdvComboBoxDomyslnaPlec);
    // PulpitShow is likewise the list position, from 0 for "zawsze" to 2 for "nigdy".
    AdvComboBoxPokazPulpit =
        Lista("AdvComboBoxPokazPulpit", {tr("zawsze"), tr("zawsze jako stronę startową"), tr("nigdy")}, false);
    form->addRow(tr("Pokaż Pulpit"), AdvComboBoxPokazPulpit);
    tab->addLayout(form);
}

// "Bezpieczeństwo danych": the backup folder, its flags and the autosave.
void TFormUstawieniaProgramu::BudujBezpieczenstwo(QVBoxLayout* tab)
{
    auto* form = new QFormLayout;
    BackupPath = FolderPicker(this, 1, tr("Wskaż katalog na kopie pliku danych"));
    BackupPath->setObjectName(QStringLiteral("BackupPath"));
    auto* row = new QHBoxLayout;
    row->addWidget(BackupPath, 1);
    row->addWidget(Przegladaj[1]);
    form->addRow(tr("Katalog na kopie zapasowe pliku danych"), row);
    tab->addLayout(form);
    DodajFlagi(tab, 1);
    auto* auto_ = new QHBoxLayout;
    CheckBoxAutoSave = new QCheckBox(tr("Automatycznie zapisuj dane co"), this);
    CheckBoxAutoSave->setObjectName(QStringLiteral("CheckBoxAutoSave"));
    connect(CheckBoxAutoSave, &QCheckBox::toggled, this, [this] { LEAdresMiastoChange(); });
    AdvSpinEditAutoSaveValue = new QSpinBox(this);
    AdvSpinEditAutoSaveValue->setObjectName(QStringLiteral("AdvSpinEditAutoSaveValue"));
    // The range moves the initial 0 up to 1 and so emits valueChanged. The connect has to follow
    // it, since the handler uses LabelMin, which is created only afterwards. The range also bounds
    // what is loaded: a stored 250 is shown, and later saved, as 100.
    AdvSpinEditAutoSaveValue->setRange(1, 100);
    connect(AdvSpinEditAutoSaveValue, &QSpinBox::valueChanged, this, [this] { LEAdresMiastoChange(); });
    LabelMin = new QLabel(tr("min"), this);
    auto_->addWidget(CheckBoxAutoSave);
    auto_->addWidget(AdvSpinEditAutoSaveValue);
    auto_->addWidget(LabelMin);
    auto_->addStretch(1);
    tab->addLayout(auto_);
}

// "Etykiety": the names of the four free fields and the date symbols.
void TFormUstawieniaProgramu::BudujEtykiety(QVBoxLayout* tab)
{
    auto* form = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        // The fields are named NazwaPole1 to NazwaPole4, while the array counts from 0. The
        // temporary byte array lives until the call ends, and Linia makes its own copy of the
        // name.
        NazwaPole[i] = Linia(QStringLiteral("NazwaPole%1").arg(i + 1).toLatin1().constData());
        form->addRow(tr("Nazwa etykiety dla pola Pole %1").arg(i + 1), NazwaPole[i]);
    }
    AdvEditSymbolDataUr = Linia("AdvEditSymbolDataUr");
    form->addRow(tr("Symbol dla daty urodzenia"), AdvEditSymbolDataUr);
    AdvEditSymbolDataZg = Linia("AdvEditSymbolDataZg");
    form->addRow(tr("Symbol dla daty zgonu"), AdvEditSymbolDataZg);
    tab->addLayout(form);
    // A loop of its own instead of DodajFlagi, because the box is also kept in
    // CheckBoxDatyPrefiksPrzedPo. With a second entry for tab 2 the member would point to the last
    // one.
    for (const FlagEntry& e : kFlags)
        if (e.tab == 2)
            tab->addWidget((CheckBoxDatyPrefiksPrzedPo = Flaga(e.name, e.caption, e.setting, e.hidden)));
}

// "Konfiguracja": where the settings files lie, the CSV export and the API key.
void TFormUstawieniaProgramu::BudujKonfiguracje(QVBoxLayout* tab)
{
    auto* pliki = new QGroupBox(tr("  Lokalizacja plików konfiguracyjnych "), this);
    // Empty until WczytajUstawieniaDoFormy puts the folder in.
    LabelPlikiKonfiguracyjne = new QLabel(pliki);
    LabelPlikiKonfiguracyjne->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (new QVBoxLayout(pliki))->addWidget(LabelPlikiKonfiguracyjne);
    tab->addWidget(pliki);
    auto* csv = new QGroupBox(tr("Eksport CSV"), this);
    auto* csvForm = new QFormLayout(csv);
    // Built without Lista, since the controls of this tab report to AdvComboBoxSeperatorChange
    // instead of the common handler.
    AdvComboBoxSeperator = new QComboBox(csv);
    AdvComboBoxSeperator->setObjectName(QStringLiteral("AdvComboBoxSeperator"));
    // The item text itself is stored and later searched for with findText, so these items and the
    // encodings below are not translated.
    AdvComboBoxSeperator->addItems({QStringLiteral(";"), QStringLiteral(",")});
    AdvComboBoxKodowanie = new QComboBox(csv);
    AdvComboBoxKodowanie->setObjectName(QStringLiteral("AdvComboBoxKodowanie"));
    AdvComboBoxKodowanie->addItems({QStringLiteral("UTF-8"), QStringLiteral("Ansi")});
    csvForm->addRow(tr("Seperator"), AdvComboBoxSeperator);
    csvForm->addRow(tr("Kodowanie"), AdvComboBoxKodowanie);
    tab->addWidget(csv);
    auto* klucze = new QGroupBox(tr("Klucze API"), this);
    auto* kluczeForm = new QFormLayout(klucze);
    LabeledEditLIQAPIKEY = new QLineEdit(klucze);
    LabeledEditLIQAPIKEY->setObjectName(QStringLiteral("LabeledEditLIQAPIKEY"));
    kluczeForm->addRow(tr("LocationIQ API Token"), LabeledEditLIQAPIKEY);
    auto* opis = new QLabel(tr("<a href=\"https://locationiq.com/\">LocationIQ</a> - interfejs zamieniający "
                               "nazwy miejscowości na współrzędne geograficzne"),
                            klucze);
    opis->setOpenExternalLinks(true);
    kluczeForm->addRow(opis);
    tab->addWidget(klucze);
    // Connected only after the items are in, because adding them already changes the index from -1
    // to 0.
    for (QComboBox* c : {AdvComboBoxSeperator, AdvComboBoxKodowanie})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { AdvComboBoxSeperatorChange(); });
    connect(LabeledEditLIQAPIKEY, &QLineEdit::textChanged, this, [this] { AdvComboBoxSeperatorChange(); });
}

// "Multimedia": the media folder and its clean-up, how new files are taken,
// the thumbnails, the pictures' resolution and the mobile edition.
void TFormUstawieniaProgramu::BudujMultimedia(QVBoxLayout* tab)
{
    auto* form = new QFormLayout;
    PicturePath = FolderPicker(this, 2, tr("Wskaż folder na pliki multimedialne"));
    PicturePath->setObjectName(QStringLiteral("PicturePath"));
    auto* row = new QHBoxLayout;
    row->addWidget(PicturePath, 1);
    row->addWidget(Przegladaj[2]);
    form->addRow(tr("Domyślny folder na pliki multimedialne"), row);
    tab->addLayout(form);
    ButtonUsun = new QPushButton(tr("Usuń z tego folderu pliki do których nie ma odwołań"), this);
    ButtonUsun->setObjectName(QStringLiteral("ButtonUsun"));
    // Works at once on the stored folder and does not wait for Zastosuj.
    connect(ButtonUsun, &QPushButton::clicked, this, &TFormUstawieniaProgramu::ButtonUsunClick);
    tab->addWidget(ButtonUsun);
    RadioGroupKopiujMultimedia = new QGroupBox(tr("  Przy wstawianiu nowych plików  "), this);
    auto* radios = new QVBoxLayout(RadioGroupKopiujMultimedia);
    const char* radioCaptions[] = {
        QT_TR_NOOP("Skopiuj przeciągnięty lub wstawiony plik do domyślnego folderu i utwórz łącze do pliku"),
        QT_TR_NOOP("Utwórz łącze do przeciągniętego / wstawionego pliku"), QT_TR_NOOP("Pytaj za każdym razem")};
    // The index of the button is the value of PictureType: 0 copies the file and links it, 1 only
    // links it, 2 asks each time.
    for (int i = 0; i < 3; ++i) {
        RadioKopiujMultimedia[i] = new QRadioButton(tr(radioCaptions[i]), RadioGroupKopiujMultimedia);
        radios->addWidget(RadioKopiujMultimedia[i]);
        // A switch from one button to another emits toggled twice, once for each button; marking
        // the form changed twice has no further effect.
        connect(RadioKopiujMultimedia[i], &QRadioButton::toggled, this, [this] { LEAdresMiastoChange(); });
    }
    tab->addWidget(RadioGroupKopiujMultimedia);
    DodajFlagi(tab, 4);
    auto* media = new QFormLayout;
    AdvComboBoxMaxSzerokoscMiniaturek = Lista("AdvComboBoxMaxSzerokoscMiniaturek",
                                              {QStringLiteral("-"), QStringLiteral("100"), QStringLiteral("150"),
                                               QStringLiteral("200"), QStringLiteral("250")},
                                              true);
    media->addRow(tr("Maksymalna szerokość miniaturek"), AdvComboBoxMaxSzerokoscMiniaturek);
    // The text may be typed freely, so saving passes it through RozdzielczoscZPola before it is
    // stored.
    AdvComboBoxRozdzielczoscZdjecia = Lista("AdvComboBoxRozdzielczoscZdjecia",
                                            {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"),
                                             QStringLiteral("250"), QStringLiteral("300")},
                                            true);
    auto* roz = new QHBoxLayout;
    roz->addWidget(AdvComboBoxRozdzielczoscZdjecia);
    roz->addWidget(new QLabel(tr("[%] w stosunku do domyślnej wartości"), this));
    media->addRow(tr("Rozdzielczość zdjęć na raportach"), roz);
    tab->addLayout(media);
    GroupWersjaMobilna = new QGroupBox(tr("Ustawienia dla wersji mobilnej"), this);
    auto* mob = new QVBoxLayout(GroupWersjaMobilna);
    // Adds a box with an explanation under it. The lambda captures by reference, so it must not
    // outlive this method.
    auto mobileFlag = [&](const char* name, const char* caption, const char* info, bool* setting) {
        // The box is created as a child of the form, but the layout moves it into
        // GroupWersjaMobilna, so hiding the group hides the box as well. Flaga has put it in
        // m_flags, so it is loaded and saved even while hidden.
        mob->addWidget(Flaga(name, caption, setting));
        auto* l = new QLabel(tr(info), GroupWersjaMobilna);
        l->setWordWrap(true);
        mob->addWidget(l);
    };
    mobileFlag("CheckBoxDzielPliki", QT_TR_NOOP("Przechowuj pliki multimedialne w oddzielnych folderach"),
               QT_TR_NOOP("Włączenie tej opcji spowoduje, że pliki multimedialne  będą umieszczane w "
                          "podfolderach [zdjęcia, zdjęcia grupowe, źródła, inne]"),
               &WersjaMobilnaDzielPliki);
    mobileFlag("CheckBoxZachowajStruktureFolderow", QT_TR_NOOP("Zachowaj strukturę folderów plików źródłowych"),
               QT_TR_NOOP("Włączenie tej opcji spowoduje, że dołączony plik zostanie zapisany w folderze "
                          "multimedia z zachowaniem źródłowej struktury folderów "),
               &WersjaMobilnaZachowajStruktureFolderow);
    tab->addWidget(GroupWersjaMobilna);
}

// "Raporty": the reports' header, footer, its date and the author.
void TFormUstawieniaProgramu::BudujRaporty(QVBoxLayout* tab)
{
    auto* form = new QFormLayout;
    AdvEditNaglowek = Linia("AdvEditNaglowek");
    form->addRow(tr("Nagłówek raportu"), AdvEditNaglowek);
    AdvEditStopka = Linia("AdvEditStopka");
    form->addRow(tr("Stopka raportu (Do treści stopki można dołączyć tekst np. Data:)"), AdvEditStopka);
    CheckBoxRaportStopkaDolaczDate = new QCheckBox(tr("Dołącz do treści stopki datę utworzenia raportu"), this);
    CheckBoxRaportStopkaDolaczDate->setObjectName(QStringLiteral("CheckBoxRaportStopkaDolaczDate"));
    // A handler of its own, because the date format field has to be enabled or disabled together
    // with this box.
    connect(CheckBoxRaportStopkaDolaczDate, &QCheckBox::toggled, this,
            [this] { CheckBoxRaportStopkaDolaczDateClick(); });
    form->addRow(CheckBoxRaportStopkaDolaczDate);
    AdvEditRaportStopkaFormatDaty = Linia("AdvEditRaportStopkaFormatDaty");
    form->addRow(tr("Format daty"), AdvEditRaportStopkaFormatDaty);
    AdvEditAutor = Linia("AdvEditAutor");
    form->addRow(tr("Autor"), AdvEditAutor);
    tab->addLayout(form);
}

// Makes a folder field and its browse button, which is left in Przegladaj[index] for the caller to
// place. Each index has to be used once: PrzygotujFormularz goes through the whole array and uses
// every button in it.
QLineEdit* TFormUstawieniaProgramu::FolderPicker(QWidget* parent, int index, const QString& title)
{
    auto* edit = new QLineEdit(parent);
    // Chosen only, never typed.
    edit->setReadOnly(true);
    // Read-only stops only typing; setText from the button below still emits textChanged and marks
    // the form changed.
    connect(edit, &QLineEdit::textChanged, this, [this] { LEAdresMiastoChange(); });
    Przegladaj[index] = new QToolButton(parent);
    Przegladaj[index]->setText(QStringLiteral("..."));
    // edit and title are captured by value because the lambda runs long after this method has
    // returned.
    connect(Przegladaj[index], &QToolButton::clicked, this, [this, edit, title] {
        const QString folder = QFileDialog::getExistingDirectory(this, title, edit->text());
        // Cancelling the folder dialog gives an empty string, and the folder chosen before stays.
        if (!folder.isEmpty())
            edit->setText(folder);
    });
    return edit;
}

// Looks through all levels of child widgets, so boxes inside group boxes and hidden ones are found
// too. The result is null when no box has that name.
QCheckBox* TFormUstawieniaProgramu::Pole(const QString& name) const
{
    return findChild<QCheckBox*>(name);
}

// Has to be called after construction and again before each reuse of the form, as it refills every
// control from the globals and drops the changed state.
void TFormUstawieniaProgramu::PrzygotujFormularz()
{
    m_modified = false;
    // Filling the controls emits the same signals as the user's editing; this flag keeps the
    // handlers from marking the form changed.
    m_loading = true;
    WczytajUstawieniaDoFormy();
    // The portable edition keeps its folders beside the program: they are shown only.
    const bool portable = gWersjaMobilna;
    for (QToolButton* b : Przegladaj)
        b->setVisible(!portable);
    // The choice stays visible in the portable edition but cannot be altered.
    RadioGroupKopiujMultimedia->setEnabled(!portable);
    GroupWersjaMobilna->setVisible(portable);
    // The enabled states follow the filled values; nothing counts as changed.
    LEAdresMiastoChange();
    // Done here separately because LEAdresMiastoChange skips this field while m_loading is set.
    AdvEditLiczbaGrupy->setEnabled(CheckBoxLiczbaGrupy->isChecked());
    m_loading = false;
    BitBtnZapisz->setEnabled(false);
}

// Copies the globals to the controls. To be run with m_loading set, otherwise the first differing
// value would mark the form changed. Each line here has its counterpart in ZapiszUstawieniaZFormy.
void TFormUstawieniaProgramu::WczytajUstawieniaDoFormy()
{
    CheckBoxLiczbaGrupy->setChecked(LiczbaGrupa != -1);
    // -1 means no grouping: the box is off and the field shows 100. With 50 stored, the box is on
    // and the field shows 50.
    AdvEditLiczbaGrupy->setText(QString::number(LiczbaGrupa == -1 ? 100 : LiczbaGrupa));
    CBAktualizujNaStarcie->setChecked(Aktualizacja);
    for (const Flag& f : m_flags)
        f.box->setChecked(*f.setting);
    CheckBoxPulpitShowRoczniceFirst->setChecked(PulpitShowRoczniceFirst);
    AdvDirectoryEditPlikiDG->setText(Foldery().WorkFolder);
    // Keeps the index within -1 to 2, where -1 selects nothing. A stored -5 gives -1, and saving
    // then leaves the setting alone; a stored 7 gives 2.
    AdvComboBoxDomyslnaPlec->setCurrentIndex(qBound(-1, DomyslnaPlec, 2));
    AdvComboBoxPokazPulpit->setCurrentIndex(qBound(-1, PulpitShow, 2));
    BackupPath->setText(BackupFolder);
    CheckBoxAutoSave->setChecked(AutoSave);
    AdvSpinEditAutoSaveValue->setValue(AutoSaveValue);
    // The order has to match the array in ZapiszUstawieniaZFormy, or the names would change places
    // on saving.
    const QString* pola[] = {&Pole1, &Pole2, &Pole3, &Pole4};
    for (int i = 0; i < 4; ++i)
        NazwaPole[i]->setText(*pola[i]);
    AdvEditSymbolDataUr->setText(PrefixDataUr);
    AdvEditSymbolDataZg->setText(PrefixDataZg);
    const QString parent = ConfigParent();
    LabelPlikiKonfiguracyjne->setText(QDir::toNativeSeparators(parent));
    LabelPlikiKonfiguracyjne->setToolTip(QDir::toNativeSeparators(parent));
    // Remembered because findText gives -1 for a text that is not offered, and the list then has
    // no text to read back. For example, a stored "|" leaves the list without a selection, and
    // saving writes "|" again.
    m_separatorWczytany = SeparatorCSV;
    m_kodowanieWczytane = KodowanieCSV;
    AdvComboBoxSeperator->setCurrentIndex(AdvComboBoxSeperator->findText(SeparatorCSV));
    AdvComboBoxKodowanie->setCurrentIndex(AdvComboBoxKodowanie->findText(KodowanieCSV));
    LabeledEditLIQAPIKEY->setText(LIQAPIKEY);
    PicturePath->setText(PictureFolder);
    // A PictureType outside 0 to 2 checks no button here, and the loop in the saving method
    // changes it only when a button is checked.
    for (int i = 0; i < 3; ++i)
        RadioKopiujMultimedia[i]->setChecked(PictureType == i);
    // Clears the selected item first, so that no list position stays current beside a text that
    // may differ from it.
    AdvComboBoxMaxSzerokoscMiniaturek->setCurrentIndex(-1);
    AdvComboBoxMaxSzerokoscMiniaturek->setEditText(MaksymalnaSzerokoscMiniaturek);
    AdvComboBoxRozdzielczoscZdjecia->setCurrentIndex(-1);
    AdvComboBoxRozdzielczoscZdjecia->setEditText(QString::number(RozdzielczoscZdjecRaporty));
    AdvEditNaglowek->setText(RaportNaglowek);
    AdvEditStopka->setText(RaportStopka);
    CheckBoxRaportStopkaDolaczDate->setChecked(RaportStopkaDataAdd);
    AdvEditRaportStopkaFormatDaty->setText(RaportStopkaDataFormat);
    // Set directly, since toggled is not emitted when the box already has the value being loaded.
    AdvEditRaportStopkaFormatDaty->setEnabled(RaportStopkaDataAdd);
    AdvEditAutor->setText(Autor);
}

// Copies the controls to the globals and to the program folders, then clears the changed state. It
// does not close the form; both callers follow it with QDialog::accept().
void TFormUstawieniaProgramu::ZapiszUstawieniaZFormy()
{
    // One number holds both the box and the size, so the conversion needs the two of them.
    LiczbaGrupa = LiczbaGrupyZPola(CheckBoxLiczbaGrupy->isChecked(), AdvEditLiczbaGrupy->text());
    Aktualizacja = CBAktualizujNaStarcie->isChecked();
    for (const Flag& f : m_flags)
        *f.setting = f.box->isChecked();
    // The desktop is marked dirty only on a real change, so saving other settings does not touch
    // it.
    if (PulpitShowRoczniceFirst != CheckBoxPulpitShowRoczniceFirst->isChecked()) {
        PulpitShowRoczniceFirst = CheckBoxPulpitShowRoczniceFirst->isChecked();
        ProgramDatabase().SetPulpitDirty(true);
    }
    ProgramFolders& f = Foldery();
    const QString tymczasowy = FolderTymczasowyZPola(AdvDirectoryEditPlikiDG->text());
    // An empty result keeps the present working folder and creates nothing.
    if (!tymczasowy.isEmpty()) {
        f.WorkFolder = tymczasowy;
        // Failures to make the subfolders are not reported.
        TFormSlownikDrzew::UtworzPodfoldery(tymczasowy);
    }
    // Without a selection the index is -1 and the stored value stays as it was; the same holds for
    // PulpitShow below.
    if (AdvComboBoxDomyslnaPlec->currentIndex() >= 0)
        DomyslnaPlec = AdvComboBoxDomyslnaPlec->currentIndex();
    if (AdvComboBoxPokazPulpit->currentIndex() >= 0)
        PulpitShow = AdvComboBoxPokazPulpit->currentIndex();
    BackupFolder = BackupPath->text();
    // In the portable edition the program folders are left alone here; only the global setting
    // gets the text. The multimedia folder below follows the same rule.
    if (!gWersjaMobilna)
        f.BackupFolder = BackupFolder;
    AutoSave = CheckBoxAutoSave->isChecked();
    AutoSaveValue = AdvSpinEditAutoSaveValue->value();
    QString* pola[] = {&Pole1, &Pole2, &Pole3, &Pole4};
    for (int i = 0; i < 4; ++i)
        *pola[i] = NazwaPole[i]->text();
    PrefixDataUr = AdvEditSymbolDataUr->text();
    PrefixDataZg = AdvEditSymbolDataZg->text();
    // A stored value that none of the offered ones equals is kept unless the
    // user picked one.
    SeparatorCSV =
        AdvComboBoxSeperator->currentIndex() >= 0 ? AdvComboBoxSeperator->currentText() : m_separatorWczytany;
    KodowanieCSV =
        AdvComboBoxKodowanie->currentIndex() >= 0 ? AdvComboBoxKodowanie->currentText() : m_kodowanieWczytane;
    LIQAPIKEY = LabeledEditLIQAPIKEY->text();
    PictureFolder = PicturePath->text();
    if (!gWersjaMobilna)
        f.MultimediaFolder = PictureFolder;
    for (int i = 0; i < 3; ++i)
        if (RadioKopiujMultimedia[i]->isChecked())
            PictureType = i;
    MaksymalnaSzerokoscMiniaturek = AdvComboBoxMaxSzerokoscMiniaturek->currentText();
    // The resolution is written back below so that the field shows the number really stored.
    // m_loading keeps that from counting as a user's change, and its former value is put back
    // afterwards in case it was already set.
    const bool loading = m_loading;
    m_loading = true;
    RozdzielczoscZdjecRaporty = RozdzielczoscZPola(AdvComboBoxRozdzielczoscZdjecia->currentText());
    AdvComboBoxRozdzielczoscZdjecia->setEditText(QString::number(RozdzielczoscZdjecRaporty));
    m_loading = loading;
    RaportNaglowek = AdvEditNaglowek->text();
    RaportStopka = AdvEditStopka->text();
    RaportStopkaDataAdd = CheckBoxRaportStopkaDolaczDate->isChecked();
    RaportStopkaDataFormat = AdvEditRaportStopkaFormatDaty->text();
    Autor = AdvEditAutor->text();
    m_modified = false;
}

// Common change handler for the controls outside the "Konfiguracja" tab. It also runs directly
// from PrzygotujFormularz, where m_loading is set and only the enabled states are refreshed.
void TFormUstawieniaProgramu::LEAdresMiastoChange()
{
    if (!m_loading) {
        m_modified = true;
        AdvEditLiczbaGrupy->setEnabled(CheckBoxLiczbaGrupy->isChecked());
    }
    // The interval and its unit can be used only while autosave is on.
    AdvSpinEditAutoSaveValue->setEnabled(CheckBoxAutoSave->isChecked());
    LabelMin->setEnabled(CheckBoxAutoSave->isChecked());
    // Follows m_modified, which stays false while the form is being filled.
    BitBtnZapisz->setEnabled(m_modified);
}

// The shorter handler for the CSV lists and the API key: nothing on the form is enabled or
// disabled by them except Zastosuj.
void TFormUstawieniaProgramu::AdvComboBoxSeperatorChange()
{
    if (!m_loading)
        m_modified = true;
    BitBtnZapisz->setEnabled(m_modified);
}

void TFormUstawieniaProgramu::CheckBoxRaportStopkaDolaczDateClick()
{
    AdvEditRaportStopkaFormatDaty->setEnabled(CheckBoxRaportStopkaDolaczDate->isChecked());
    LEAdresMiastoChange();
}

// Saves and closes the form with the accepted result. It does not go through reject(), so no
// question is asked.
void TFormUstawieniaProgramu::BitBtnZapiszClick()
{
    ZapiszUstawieniaZFormy();
    QDialog::accept();
}

void TFormUstawieniaProgramu::closeEvent(QCloseEvent* event)
{
    // The title bar, Esc and "Zamknij" all end in reject(); the question is asked there.
    ProgramDialog::closeEvent(event);
}

void TFormUstawieniaProgramu::reject()
{
    // Yes saves and closes as accepted, No closes as rejected with the globals untouched, and
    // Cancel leaves the form open with its changes. An unchanged form closes without a question.
    if (m_modified) {
        const orma::Button answer = orma::askYesNoCancel(GetTekst(47), GetTekst(49), orma::Button::Yes);
        if (answer == orma::Button::Cancel)
            return;
        if (answer == orma::Button::Yes) {
            ZapiszUstawieniaZFormy();
            QDialog::accept();
            return;
        }
        // After No the changes are given up, so another reject() before the next edit does not ask
        // again.
        m_modified = false;
    }
    QDialog::reject();
}

// Handles the copy shortcut for the three read-only folder fields when one of them has the focus.
// All other keys, and copying elsewhere, go on to ProgramDialog.
void TFormUstawieniaProgramu::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        for (QLineEdit* picker : {AdvDirectoryEditPlikiDG, BackupPath, PicturePath})
            if (picker->hasFocus()) {
                QGuiApplication::clipboard()->setText(picker->selectedText());
                // Accepted and not passed on, so the base class does not handle the same key press
                // again.
                event->accept();
                return;
            }
    }
    ProgramDialog::keyPressEvent(event);
}

void TFormUstawieniaProgramu::ButtonUsunClick()
{
    // With unsaved changes the records in memory are not what the file
    // refers to: deleting now could take files the saved data still need.
    if (ProgramDatabase().IsModified()) {
        orma::showMessage(GetTekst(269));
        return;
    }
    // Takes the stored PictureFolder, not the text of PicturePath: a folder just picked but not
    // yet applied is not the one cleaned. An empty path or one that is not an existing folder
    // leads to the message at the end.
    if (!PictureFolder.isEmpty() && QFileInfo(PictureFolder).isDir()) {
        if (orma::askTakNie(GetTekst(270))) {
            // The override cursor is kept on a stack, so each set needs its matching restore after
            // the deletion.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            DeleteUnusedPliki(ProgramDatabase(), PictureFolder, true);
            QApplication::restoreOverrideCursor();
        }
        // Reached also when the user declines, so that the message about the folder is not shown
        // then.
        return;
    }
    orma::showMessage(GetTekst(266));
}
