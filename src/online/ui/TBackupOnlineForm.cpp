/*
 * Shows the online backup's three tasks, one tab at a time, over the BackupOnline logic that holds
 * the state. Clicks and edits go straight to the logic's handlers and fields; the logic answers
 * through its odswiez callback, and Odswiez then copies its fields into the controls. The controls
 * are built first and connected last, since the connections use them. FormActivate picks the tab
 * from the logic's mode, and a close goes through only when the logic allows it. The logic is held
 * by reference and must outlive the window, whose destructor still writes to it.
 */
#include "online/ui/TBackupOnlineForm.h"

#include "online/BackupOnline.h"
#include "online/ui/TOKRightDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The first window made; later ones leave it alone. The destructor resets it, so instance() gives
// null before that window exists and after it is gone.
TBackupOnlineForm* gInstance = nullptr;

// Odswiez puts the logic's strings into these labels, so plain text keeps a character such as < in
// a name from being read as markup. The object name is also what findChild looks for when the
// logic asks for the focus.
QLabel* etykieta(QWidget* parent, const char* nazwa, const QString& tekst = QString())
{
    auto* l = new QLabel(tekst, parent);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A flat, read-only table that selects whole rows. The view doesn't take over the model, which
// stays owned by the window. Header clicks are only reported; the view's own sorting is not
// switched on, so the order of the rows is the logic's.
QTreeView* lista(QWidget* parent, const char* nazwa, QStandardItemModel* model)
{
    auto* v = new QTreeView(parent);
    v->setObjectName(QString::fromLatin1(nazwa));
    v->setModel(model);
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->header()->setSectionsClickable(true);
    v->header()->setStretchLastSection(true);
    return v;
}

// Odswiez goes through these labels at each call, so one whose text has not changed is left
// untouched.
void ustawTekst(QLabel* l, const QString& t)
{
    if (l->text() != t)
        l->setText(t);
}

} // namespace

TBackupOnlineForm* TBackupOnlineForm::instance()
{
    return gInstance;
}

// Without a given logic the window works on the program's own. The order in the body matters: the
// builders fill the public control pointers, the main layout uses them (ListBoxLog comes from
// zbudujStopke), and polaczZLogika dereferences them, so it stays last.
TBackupOnlineForm::TBackupOnlineForm(QWidget* parent, BackupOnline* logika)
    : ProgramDialog(parent),
      m_logika(logika ? *logika : OknoKopiiOnline())
{
    if (!gInstance)
        gInstance = this;
    setWindowTitle(tr("Pełna kopia danych - chmura Korvex") + QStringLiteral(" (") + NazwaUslugiKopii() +
                   QLatin1Char(')'));
    setPositionRule(PositionRule::ScreenCenter);

    QLayout* naglowek = zbudujNaglowek();
    QWidget* kopia = zbudujKopie();
    QWidget* odtwarzanie = zbudujOdtwarzanie();
    QWidget* import = zbudujImport();
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The order of the tabs is a rule: FormActivate shows the tab at index Mode() - 1, so mode 1
    // is the copy, 2 the restore and 3 the import.
    PageControl->addTab(kopia, tr("Tworzenie pełnej kopii danych"));
    PageControl->addTab(odtwarzanie, tr("Odtwarzanie pliku danych z kopii online"));
    PageControl->addTab(import, tr("Importowanie brakujących plików multimedialnych z pełnej kopii online"));

    QLayout* stopka = zbudujStopke();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(naglowek);
    layout->addWidget(PageControl);
    layout->addWidget(new QLabel(tr("Komunikacja z serwerem"), this));
    layout->addWidget(ListBoxLog, 1);
    layout->addLayout(stopka);
    setMinimumSize(760, 620);

    polaczZLogika();
}

// The header: the account's use, its files and its address.
QLayout* TBackupOnlineForm::zbudujNaglowek()
{
    LabelPojemnosc = etykieta(this, "LabelPojemnosc", QStringLiteral("-"));
    LabelPojemnoscSlash = etykieta(this, "LabelPojemnoscSlash", QStringLiteral(" / "));
    LabelPojemnoscMax = etykieta(this, "LabelPojemnoscMax", QStringLiteral("-"));
    LabelPojemnoscMaxJednostka = etykieta(this, "LabelPojemnoscMaxJednostka", QStringLiteral("MB"));
    LabelPlikiLiczba = etykieta(this, "LabelPlikiLiczba", QStringLiteral("-"));
    LabelPlikiSlash = etykieta(this, "LabelPlikiSlash", QStringLiteral(" / "));
    LabelPlikiLiczbaMax = etykieta(this, "LabelPlikiLiczbaMax", QStringLiteral("-"));
    LabelLiczbaPlikowData = etykieta(this, "LabelLiczbaPlikowData", QStringLiteral("-"));
    HTMLabelPorzadkujDane = new QLabel(this);
    HTMLabelPorzadkujDane->setObjectName(QStringLiteral("HTMLabelPorzadkujDane"));
    // The link's target is only a marker: the click arrives as linkActivated, and polaczZLogika
    // starts the clean-up without looking at the target.
    HTMLabelPorzadkujDane->setTextFormat(Qt::RichText);
    HTMLabelPorzadkujDane->setText(QStringLiteral("<a href=\"usun\">") + tr("optymalizuj zajętość konta") +
                                   QStringLiteral("</a>"));
    LabelAdresEmail = etykieta(this, "LabelAdresEmail", tr("[brak]"));
    Button1 = new QPushButton(tr("Edytuj dane konta..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* naglowek = new QGridLayout;
    auto* pojemnosc = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(LabelPojemnosc), static_cast<QWidget*>(LabelPojemnoscSlash),
                       static_cast<QWidget*>(LabelPojemnoscMax), static_cast<QWidget*>(LabelPojemnoscMaxJednostka)})
        pojemnosc->addWidget(w);
    pojemnosc->addStretch();
    auto* pliki = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(LabelPlikiLiczba), static_cast<QWidget*>(LabelPlikiSlash),
                       static_cast<QWidget*>(LabelPlikiLiczbaMax)})
        pliki->addWidget(w);
    pliki->addStretch();
    naglowek->addWidget(new QLabel(tr("Zajętość konta:"), this), 0, 0);
    naglowek->addLayout(pojemnosc, 0, 1);
    naglowek->addWidget(new QLabel(tr("Liczba wszystkich plików:"), this), 1, 0);
    naglowek->addLayout(pliki, 1, 1);
    naglowek->addWidget(new QLabel(tr("Liczba plików z danymi:"), this), 2, 0);
    naglowek->addWidget(LabelLiczbaPlikowData, 2, 1);
    naglowek->addWidget(HTMLabelPorzadkujDane, 3, 1);
    auto* konto = new QGroupBox(this);
    auto* kontoLayout = new QVBoxLayout(konto);
    auto* adres = new QHBoxLayout;
    adres->addWidget(new QLabel(tr("Adres konta:"), konto));
    adres->addWidget(LabelAdresEmail, 1);
    kontoLayout->addLayout(adres);
    kontoLayout->addWidget(Button1);
    // Row 0, column 2, four rows high: the account box stands beside the rows from the account's
    // use (0) to the clean-up link (3). A further header row needs a larger span.
    naglowek->addWidget(konto, 0, 2, 4, 1);
    naglowek->setColumnStretch(1, 1);
    return naglowek;
}

// The copy tab: the numbers of the data and media files, the copy's
// options and its command.
QWidget* TBackupOnlineForm::zbudujKopie()
{
    auto* kopia = new QWidget(this);
    LabelOstatniaKopia = etykieta(kopia, "LabelOstatniaKopia", QStringLiteral("-"));
    LabelPlikDanych = etykieta(kopia, "LabelPlikDanych", QStringLiteral("?"));
    LabelLiczbaPlikowMultimedialnych = etykieta(kopia, "LabelLiczbaPlikowMultimedialnych", QStringLiteral("?"));
    LabelLiczbaPlikowMultimedialnychSize =
        etykieta(kopia, "LabelLiczbaPlikowMultimedialnychSize", QStringLiteral("? MB"));
    LabelLiczbaPlikowDowyslania = etykieta(kopia, "LabelLiczbaPlikowDowyslania", QStringLiteral("?"));
    LabelLiczbaPlikowDowyslaniaSize = etykieta(kopia, "LabelLiczbaPlikowDowyslaniaSize", QStringLiteral("? MB"));
    LabelLiczbaBrakujacychPlikow = etykieta(kopia, "LabelLiczbaBrakujacychPlikow", QStringLiteral("?"));
    auto* liczby = new QGridLayout;
    // Adds a caption with its value; b is an optional second value, joined by a dash. Row 2 starts
    // as "? - ? MB", while row 0 passes null and shows the date alone. Everything is captured by
    // reference, so the lambda must not outlive this method.
    const auto wiersz = [&](int r, const QString& podpis, QLabel* a, QLabel* b) {
        liczby->addWidget(new QLabel(podpis, kopia), r, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        if (b) {
            h->addWidget(new QLabel(QStringLiteral(" - "), kopia));
            h->addWidget(b);
        }
        h->addStretch();
        liczby->addLayout(h, r, 1);
    };
    wiersz(0, tr("Data ostatniej kopii:"), LabelOstatniaKopia, nullptr);
    wiersz(1, tr("Nazwa pliku danych:"), LabelPlikDanych, nullptr);
    wiersz(2, tr("Liczba plików multimedialnych:"), LabelLiczbaPlikowMultimedialnych,
           LabelLiczbaPlikowMultimedialnychSize);
    wiersz(3, tr("Liczba plików multimedialnych do wysłania:"), LabelLiczbaPlikowDowyslania,
           LabelLiczbaPlikowDowyslaniaSize);
    wiersz(4, tr("Liczba brakujących plików:"), LabelLiczbaBrakujacychPlikow, nullptr);
    auto* opcje = new QGroupBox(tr(" Opcje "), kopia);
    AdvEditKopiaDanychNazwa = new QLineEdit(opcje);
    AdvEditKopiaDanychNazwa->setObjectName(QStringLiteral("AdvEditKopiaDanychNazwa"));
    AdvEditKopiaDanychNazwa->setMaxLength(30);
    AdvEditKopiaDanychOpis = new QLineEdit(opcje);
    AdvEditKopiaDanychOpis->setObjectName(QStringLiteral("AdvEditKopiaDanychOpis"));
    AdvEditKopiaDanychOpis->setMaxLength(30);
    CheckBoxSkip5MB = new QCheckBox(tr("Pomiń pliki multimedialne większe niż 10 MB"), opcje);
    CheckBoxSkip5MB->setObjectName(QStringLiteral("CheckBoxSkip5MB"));
    auto* opcjeLayout = new QGridLayout(opcje);
    opcjeLayout->addWidget(new QLabel(tr("Nazwa kopii"), opcje), 0, 0);
    opcjeLayout->addWidget(AdvEditKopiaDanychNazwa, 0, 1);
    opcjeLayout->addWidget(new QLabel(tr("Uwagi"), opcje), 1, 0);
    opcjeLayout->addWidget(AdvEditKopiaDanychOpis, 1, 1);
    opcjeLayout->addWidget(CheckBoxSkip5MB, 2, 0, 1, 2);
    ButtonTworzKopie = new QPushButton(tr("Utwórz kopię"), kopia);
    ButtonTworzKopie->setObjectName(QStringLiteral("ButtonTworzKopie"));
    auto* kopiaLayout = new QVBoxLayout(kopia);
    kopiaLayout->addLayout(liczby);
    kopiaLayout->addWidget(opcje);
    auto* tworz = new QHBoxLayout;
    tworz->addStretch();
    tworz->addWidget(ButtonTworzKopie);
    kopiaLayout->addLayout(tworz);
    kopiaLayout->addStretch();
    return kopia;
}

// The restore tab: the account's copies and their commands.
QWidget* TBackupOnlineForm::zbudujOdtwarzanie()
{
    auto* odtwarzanie = new QWidget(this);
    // Six columns, matching the values wypelnijKopie writes in the same order. Column 0 stays
    // empty and is given no width below; the visible columns are therefore 1 to 5, and these are
    // the numbers a header click hands to the logic.
    m_kopie = new QStandardItemModel(0, 6, this);
    m_kopie->setHorizontalHeaderLabels(
        {QString(), tr("LP"), tr("Nazwa kopii"), tr("Uwagi"), tr("Data utworzenia"), tr("Rozmiar [KB]")});
    ListViewKopie = lista(odtwarzanie, "ListViewKopie", m_kopie);
    ListViewKopie->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewKopie->setColumnWidth(0, 0);
    ListViewKopie->header()->setSortIndicatorShown(true);
    ButtonWczytaj = new QPushButton(tr("Odtwórz dane"), odtwarzanie);
    ButtonWczytaj->setObjectName(QStringLiteral("ButtonWczytaj"));
    ButtonUsun = new QPushButton(tr("Usuń plik"), odtwarzanie);
    ButtonUsun->setObjectName(QStringLiteral("ButtonUsun"));
    auto* odtwarzanieLayout = new QVBoxLayout(odtwarzanie);
    odtwarzanieLayout->addWidget(ListViewKopie);
    auto* odtworzPrzyciski = new QHBoxLayout;
    odtworzPrzyciski->addStretch();
    odtworzPrzyciski->addWidget(ButtonUsun);
    odtworzPrzyciski->addWidget(ButtonWczytaj);
    odtwarzanieLayout->addLayout(odtworzPrzyciski);
    return odtwarzanie;
}

// The import tab: the missing media files to take from the last copy.
QWidget* TBackupOnlineForm::zbudujImport()
{
    auto* import = new QWidget(this);
    GroupOpcjeImportu = new QGroupBox(tr(" Opcje "), import);
    CheckBoxImportujDoDomyslnegoFolderu =
        new QCheckBox(tr("Jeżeli brak pierwotnej lokalizacji pliku to importuj taki plik do domyślnego folderu na "
                         "pliki multimedialne"),
                      GroupOpcjeImportu);
    CheckBoxImportujDoDomyslnegoFolderu->setObjectName(QStringLiteral("CheckBoxImportujDoDomyslnegoFolderu"));
    (new QVBoxLayout(GroupOpcjeImportu))->addWidget(CheckBoxImportujDoDomyslnegoFolderu);
    m_import = new QStandardItemModel(0, 5, this);
    m_import->setHorizontalHeaderLabels({QString(), tr("LP"), tr("Status"), tr("Opis"), tr("Nazwa pliku")});
    ListViewPlikiDoOdtworzenia = lista(import, "ListViewPlikiDoOdtworzenia", m_import);
    ListViewPlikiDoOdtworzenia->setColumnWidth(0, 0);
    ButtonOdtworzPliki = new QPushButton(tr("Importuj pliki"), import);
    ButtonOdtworzPliki->setObjectName(QStringLiteral("ButtonOdtworzPliki"));
    auto* importLayout = new QVBoxLayout(import);
    importLayout->addWidget(GroupOpcjeImportu);
    importLayout->addWidget(ListViewPlikiDoOdtworzenia);
    auto* importPrzyciski = new QHBoxLayout;
    importPrzyciski->addStretch();
    importPrzyciski->addWidget(ButtonOdtworzPliki);
    importLayout->addLayout(importPrzyciski);
    return import;
}

// The server log's model and the footer with the progress and Close.
QLayout* TBackupOnlineForm::zbudujStopke()
{
    m_log = new QStringListModel(this);
    ListBoxLog = new QListView(this);
    ListBoxLog->setObjectName(QStringLiteral("ListBoxLog"));
    ListBoxLog->setModel(m_log);
    ListBoxLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBoxLog->setUniformItemSizes(true);
    Button3 = new QPushButton(tr("Zamknij"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // The bar and its stop button share one panel, so a single flag of the logic shows and hides
    // both.
    PanelPostep = new QWidget(this);
    PanelPostep->setObjectName(QStringLiteral("PanelPostep"));
    ProgressBarKopia = new QProgressBar(PanelPostep);
    ProgressBarKopia->setObjectName(QStringLiteral("ProgressBarKopia"));
    ButtonPrzerwij = new QPushButton(tr("Przerwij"), PanelPostep);
    ButtonPrzerwij->setObjectName(QStringLiteral("ButtonPrzerwij"));
    auto* postep = new QHBoxLayout(PanelPostep);
    postep->setContentsMargins(0, 0, 0, 0);
    postep->addWidget(ProgressBarKopia, 1);
    postep->addWidget(ButtonPrzerwij);
    PanelPostep->setVisible(false);
    auto* stopka = new QHBoxLayout;
    stopka->addWidget(PanelPostep, 1);
    stopka->addStretch();
    stopka->addWidget(Button3);
    return stopka;
}

// The controls to the logic, and the logic's calls back to the window.
void TBackupOnlineForm::polaczZLogika()
{
    connect(Button1, &QPushButton::clicked, this, [this] { m_logika.Button1Click(); });
    // Goes through accept() to done(), which may refuse, so the button needs no check of its own.
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonPrzerwij, &QPushButton::clicked, this, [this] { m_logika.ButtonStopClick(); });
    connect(HTMLabelPorzadkujDane, &QLabel::linkActivated, this,
            [this](const QString&) { m_logika.ButtonPorzadkujClick(); });
    // textEdited is sent for the user's typing only, not for setText, so the texts Odswiez writes
    // don't come back here as edits.
    connect(AdvEditKopiaDanychNazwa, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_logika.nazwaKopii = t; });
    connect(AdvEditKopiaDanychOpis, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_logika.uwagiKopii = t; });
    // clicked, unlike toggled, isn't sent by the setChecked in Odswiez. The field is set before
    // the handler runs, so the handler already finds the new choice.
    connect(CheckBoxSkip5MB, &QCheckBox::clicked, this, [this](bool on) {
        m_logika.pominDuze = on;
        m_logika.CheckBoxSkip5MBClick();
    });
    connect(ButtonTworzKopie, &QPushButton::clicked, this, [this] { m_logika.ButtonTworzKopieClick(); });
    connect(ListViewKopie->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { m_logika.ListViewKopieColumnClick(c); });
    // Unlike the signals above, selectionChanged is also sent when the program changes the
    // selection or removes rows. m_odswiezanie tells those cases apart: without it, a refill of
    // the list would report an empty selection and wipe the marks the logic still holds.
    connect(ListViewKopie->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_odswiezanie)
            return;
        QList<int> wiersze;
        for (const QModelIndex& i : ListViewKopie->selectionModel()->selectedRows())
            wiersze << i.row();
        m_logika.ListViewKopieSelectItem(wiersze);
    });
    connect(ButtonWczytaj, &QPushButton::clicked, this, [this] { m_logika.ButtonWczytajClick(); });
    connect(ButtonUsun, &QPushButton::clicked, this, [this] { m_logika.ButtonUsunClick(); });
    connect(CheckBoxImportujDoDomyslnegoFolderu, &QCheckBox::clicked, this,
            [this](bool on) { m_logika.CheckBoxImportujDoDomyslnegoFolderu = on; });
    connect(ButtonOdtworzPliki, &QPushButton::clicked, this, [this] { m_logika.OdtworzPliki(); });

    // The logic has one set of these callbacks, so the window connected last receives them. They
    // capture this, which is why the destructor has to clear them.
    m_logika.odswiez = [this] { Odswiez(); };
    m_logika.zamknij = [this] { accept(); };
    // The references are passed straight on, so the dialog works on the caller's own strings, and
    // its result is the answer to the logic.
    m_logika.edytujKonto = [this](QString& pin, QString& email, QString& token, QString& haslo, bool mamKonto) {
        TOKRightDlg* dlg = TOKRightDlg::instance();
        if (!dlg)
            dlg = new TOKRightDlg(this);
        return dlg->Edytuj(pin, email, token, haslo, mamKonto);
    };
}

// The logic lives on after the window, and a callback left behind would use a destroyed object.
TBackupOnlineForm::~TBackupOnlineForm()
{
    m_logika.odswiez = nullptr;
    m_logika.zamknij = nullptr;
    m_logika.edytujKonto = nullptr;
    if (gInstance == this)
        gInstance = nullptr;
}

// Activation comes again when the window regains the focus, for instance after a message box. The
// logic's firstActivation, read before its own FormActivate runs, decides whether the tabs are set
// up or the call ends at once.
void TBackupOnlineForm::FormActivate()
{
    if (!m_logika.firstActivation)
        return;
    m_logika.FormActivate();
    // Read after the logic's activation, so the tabs follow the state it ends in. With mode 2 only
    // index 1, the restore, is visible; a mode outside 1 to 3 leaves no tab visible.
    const int tryb = m_logika.Mode();
    for (int i = 0; i < PageControl->count(); ++i)
        PageControl->setTabVisible(i, i + 1 == tryb);
    if (tryb >= 1 && tryb <= 3)
        PageControl->setCurrentIndex(tryb - 1);
    Odswiez();
}

// Brings the list of copies in line with the logic: the rows are rebuilt only if they changed, the
// selection and the sort arrow are set each time. Call it only with m_odswiezanie set, as Odswiez
// does, because both steps can send selectionChanged.
void TBackupOnlineForm::wypelnijKopie()
{
    // The signature of the list: number and service name of each copy, in order. A removed, added
    // or reordered copy changes it and starts a rebuild.
    QStringList podpis;
    for (const BackupOnline::WierszKopii& w : m_logika.kopie)
        podpis << w.lp + QLatin1Char('\t') + w.nazwaUslugi;
    if (podpis != m_pokazaneKopie) {
        m_pokazaneKopie = podpis;
        // Removing the rows also clears the view's selection, so it has to be put back below from
        // zaznaczoneKopie.
        m_kopie->setRowCount(0);
        for (const BackupOnline::WierszKopii& w : m_logika.kopie) {
            QList<QStandardItem*> r;
            for (const QString& t : {QString(), w.lp, w.nazwa, w.uwagi, w.data, w.rozmiar})
                r << new QStandardItem(t);
            r[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            r[4]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            r[5]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_kopie->appendRow(r);
        }
    }
    // One range per marked row across its columns, applied with ClearAndSelect: marks the logic no
    // longer has disappear, and an empty list clears the selection.
    QItemSelection zaznaczenie;
    for (int r : m_logika.zaznaczoneKopie)
        zaznaczenie.select(m_kopie->index(r, 0), m_kopie->index(r, m_kopie->columnCount() - 1));
    ListViewKopie->selectionModel()->select(zaznaczenie, QItemSelectionModel::ClearAndSelect);
    // A negative column means no sorting, and the arrow is hidden. The arrow only displays the
    // order; it doesn't move any rows.
    if (m_logika.kolumnaSortowania >= 0) {
        ListViewKopie->header()->setSortIndicatorShown(true);
        ListViewKopie->header()->setSortIndicator(
            m_logika.kolumnaSortowania, m_logika.sortowanieMalejace ? Qt::DescendingOrder : Qt::AscendingOrder);
    } else {
        ListViewKopie->header()->setSortIndicatorShown(false);
    }
}

// Works like the first half of wypelnijKopie, but the status is part of the signature, so a file
// whose status changes redraws the list. No selection is restored after a rebuild.
void TBackupOnlineForm::wypelnijImport()
{
    QStringList podpis;
    for (const BackupOnline::WierszImportu& w : m_logika.doOdtworzenia)
        podpis << w.lp + QLatin1Char('\t') + w.status + QLatin1Char('\t') + w.plik;
    if (podpis == m_pokazanyImport)
        return;
    m_pokazanyImport = podpis;
    m_import->setRowCount(0);
    for (const BackupOnline::WierszImportu& w : m_logika.doOdtworzenia) {
        QList<QStandardItem*> r;
        for (const QString& t : {QString(), w.lp, w.status, w.opis, w.plik})
            r << new QStandardItem(t);
        r[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_import->appendRow(r);
    }
}

// The one way from the logic's fields to the controls. The guard stops a nested call and silences
// the selection handler. It is reset on the last line, so a return added in between would keep the
// window from refreshing again.
void TBackupOnlineForm::Odswiez()
{
    if (m_odswiezanie)
        return;
    m_odswiezanie = true;
    BackupOnline& l = m_logika;
    ustawTekst(LabelPojemnosc, l.LabelPojemnosc);
    ustawTekst(LabelPojemnoscMax, l.LabelPojemnoscMax);
    ustawTekst(LabelPlikiLiczba, l.LabelPlikiLiczba);
    ustawTekst(LabelPlikiLiczbaMax, l.LabelPlikiLiczbaMax);
    ustawTekst(LabelLiczbaPlikowData, l.LabelLiczbaPlikowData);
    for (QWidget* w : {static_cast<QWidget*>(LabelPojemnosc), static_cast<QWidget*>(LabelPojemnoscMaxJednostka),
                       static_cast<QWidget*>(LabelPlikiLiczba), static_cast<QWidget*>(LabelLiczbaPlikowData),
                       static_cast<QWidget*>(LabelPojemnoscSlash), static_cast<QWidget*>(LabelPlikiSlash),
                       static_cast<QWidget*>(HTMLabelPorzadkujDane)})
        w->setVisible(l.szczegolyKontaWidoczne);
    ustawTekst(LabelAdresEmail, l.LabelAdresEmail);

    ustawTekst(LabelOstatniaKopia, l.LabelOstatniaKopia);
    ustawTekst(LabelPlikDanych, l.LabelPlikDanych);
    ustawTekst(LabelLiczbaPlikowMultimedialnych, l.LabelLiczbaPlikowMultimedialnych);
    ustawTekst(LabelLiczbaPlikowMultimedialnychSize, l.LabelLiczbaPlikowMultimedialnychSize);
    ustawTekst(LabelLiczbaPlikowDowyslania, l.LabelLiczbaPlikowDowyslania);
    ustawTekst(LabelLiczbaPlikowDowyslaniaSize, l.LabelLiczbaPlikowDowyslaniaSize);
    ustawTekst(LabelLiczbaBrakujacychPlikow, l.LabelLiczbaBrakujacychPlikow);
    // setText moves the cursor to the end and drops the undo history. While the user types, the
    // logic already holds the same text, so the comparison keeps the cursor in place.
    if (AdvEditKopiaDanychNazwa->text() != l.nazwaKopii)
        AdvEditKopiaDanychNazwa->setText(l.nazwaKopii);
    if (AdvEditKopiaDanychOpis->text() != l.uwagiKopii)
        AdvEditKopiaDanychOpis->setText(l.uwagiKopii);
    // Read-only rather than disabled: the text can still be selected and copied while the options
    // are locked.
    AdvEditKopiaDanychNazwa->setReadOnly(l.opcjeKopiiZablokowane);
    AdvEditKopiaDanychOpis->setReadOnly(l.opcjeKopiiZablokowane);
    CheckBoxSkip5MB->setChecked(l.pominDuze);
    CheckBoxSkip5MB->setEnabled(!l.opcjeKopiiZablokowane);
    ButtonTworzKopie->setEnabled(l.ButtonTworzKopieDostepny);
    // A request for the focus by object name, served once: it is cleared even if no control has
    // that name, as otherwise each refresh would pull the focus back.
    if (!l.fokus.isEmpty()) {
        if (QWidget* w = findChild<QWidget*>(l.fokus))
            w->setFocus();
        l.fokus.clear();
    }

    wypelnijKopie();
    ButtonWczytaj->setEnabled(l.ButtonWczytajDostepny);
    ButtonUsun->setEnabled(l.ButtonUsunDostepny);

    wypelnijImport();
    GroupOpcjeImportu->setVisible(l.opcjeImportuWidoczne);
    CheckBoxImportujDoDomyslnegoFolderu->setChecked(l.CheckBoxImportujDoDomyslnegoFolderu);
    ButtonOdtworzPliki->setEnabled(l.ButtonOdtworzPlikiDostepny);

    // The comparison leaves the user's scroll position alone until the log changes; then the last
    // line is brought into view.
    if (m_log->stringList() != l.log) {
        m_log->setStringList(l.log);
        ListBoxLog->scrollToBottom();
    }
    PanelPostep->setVisible(l.PanelPostepWidoczny);
    // At least 1, since a bar with the range 0 to 0 shows a busy animation. The value is capped as
    // well, because QProgressBar ignores one beyond its maximum: postep 7 with postepMax 5 shows
    // 5, and 3 with 0 shows 1. The maximum goes first so that the value fits the new range.
    ProgressBarKopia->setMaximum(std::max(1, l.postepMax));
    ProgressBarKopia->setValue(std::min(l.postep, std::max(1, l.postepMax)));
    m_odswiezanie = false;
}

void TBackupOnlineForm::closeEvent(QCloseEvent* event)
{
    // No close while files travel: the lists stay as they are.
    if (!m_logika.MoznaZamknac()) {
        event->ignore();
        return;
    }
    ProgramDialog::closeEvent(event);
}

// The Close button, Esc and the logic's zamknij end up here, as accept() and reject() both call
// done(). While closing is not allowed it returns before anything changes, so the dialog stays
// open and its exec() goes on. FormClose runs first, so the logic has finished by the time exec()
// returns.
void TBackupOnlineForm::done(int result)
{
    if (!m_logika.MoznaZamknac())
        return;
    m_logika.FormClose();
    ProgramDialog::done(result);
}
