/*
 * Dialog for printing a tree: it shows the print settings and starts the generation, while the
 * decisions are made by the WydrukZakres object m_rdzen. Data goes round in a loop: czytaj()
 * copies the widgets into m_rdzen, m_rdzen recalculates, and Odswiez() writes the result back.
 * While Odswiez() writes, m_odswiezanie is set, so the signals it causes do not start another
 * round. The view to print arrives through UstawWydruk(), and FormShow() activates the logic for
 * display. Handlers that add a setting must keep the order of read, recalculate and refresh, or
 * the user's latest input is overwritten.
 */
#include "treewindow/ui/TFormWydrukZakres.h"

#include "chart/TWidokChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

// Points to the dialog constructed last, and is null when that one has been destroyed. It does not
// own the dialog.
TFormWydrukZakres* FormWydrukZakres = nullptr;

namespace {

// Writes the text only when it differs. Odswiez() also runs while the user is typing a scale, and
// rewriting the same text would move the cursor to the end.
void ustawTekst(QComboBox* box, const QString& tekst)
{
    if (box->currentText() != tekst)
        box->setEditText(tekst);
}

} // namespace

// With no services supplied, files open through the desktop and the order hook does nothing.
TFormWydrukZakres::TFormWydrukZakres(QWidget* parent)
    : TFormWydrukZakres(TreePrintServices{}, parent)
{
}

// The order counts: widgets first, then the timer and hooks, then the signals, and Odswiez() last
// because it uses both the widgets and m_timer. Connecting after the boxes are filled keeps their
// first index changes from reaching the handlers.
TFormWydrukZakres::TFormWydrukZakres(TreePrintServices uslugi, QWidget* parent)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Wydruk drzewa"));
    auto* glowny = new QVBoxLayout(this);

    // Gathers the settings in one panel so that Odswiez() can disable them with a single call. The
    // form layout moves the widgets created with the dialog as parent into this panel.
    m_ustawienia = new QWidget(this);
    m_ustawienia->setObjectName(QStringLiteral("PanelUstawien"));
    auto* form = new QFormLayout(m_ustawienia);
    form->setContentsMargins(0, 0, 0, 0);

    budujTypIPlik(form);
    budujStroneISkale(form);
    budujTlo(form);
    glowny->addWidget(m_ustawienia);
    glowny->addLayout(budujDol());
    m_postep->hide();
    m_zatrzymaj->hide();

    podlaczRdzen();
    polacz();

    FormWydrukZakres = this;
    Odswiez();
}

// What the printout is made as, and its file with the buttons that show it.
void TFormWydrukZakres::budujTypIPlik(QFormLayout* form)
{
    auto* wierszTypu = new QHBoxLayout;
    m_typ = new QComboBox(this);
    m_typ->setObjectName(QStringLiteral("AdvComboBoxTyp"));
    // The index is stored as the type, so the entries must stay in the order of
    // WydrukZakres::Typy.
    m_typ->addItems(WydrukZakres::Typy);
    m_dpi = new QComboBox(this);
    m_dpi->setObjectName(QStringLiteral("AdvComboBoxDPI"));
    // The logic receives the position, not the resolution: "300 DPI" is stored as 2.
    m_dpi->addItems({QStringLiteral("72 DPI"), QStringLiteral("150 DPI"), QStringLiteral("300 DPI")});
    wierszTypu->addWidget(m_typ);
    wierszTypu->addWidget(m_dpi);
    wierszTypu->addStretch();
    form->addRow(tr("Drukuj jako"), wierszTypu);

    auto* wierszPliku = new QHBoxLayout;
    m_plik = new QLineEdit(this);
    m_plik->setObjectName(QStringLiteral("AdvFileNameEditFile"));
    m_plik->setMinimumWidth(380);
    m_wybierzPlik = new QPushButton(QStringLiteral("..."), this);
    auto* pokazFolder = new QPushButton(tr("Pokaż folder"), this);
    pokazFolder->setObjectName(QStringLiteral("Button2"));
    auto* pokazPlik = new QPushButton(tr("Pokaż plik"), this);
    pokazPlik->setObjectName(QStringLiteral("Button1"));
    wierszPliku->addWidget(m_plik, 1);
    wierszPliku->addWidget(m_wybierzPlik);
    wierszPliku->addWidget(pokazFolder);
    wierszPliku->addWidget(pokazPlik);
    form->addRow(tr("Plik"), wierszPliku);

    // Reads the fields first, because a path typed into the edit has no signal of its own to carry
    // it to the logic.
    connect(pokazFolder, &QPushButton::clicked, this, [this] {
        czytaj();
        m_rdzen.PokazFolder();
    });
    connect(pokazPlik, &QPushButton::clicked, this, [this] {
        czytaj();
        m_rdzen.PokazPlik();
    });
}

// The page's size and orientation, the scale and the buttons that fit it.
void TFormWydrukZakres::budujStroneISkale(QFormLayout* form)
{
    m_rozmiar = new QComboBox(this);
    m_rozmiar->setObjectName(QStringLiteral("AdvComboBoxrozmiarStrony"));
    m_rozmiar->setMaxVisibleItems(12);
    // The position in RozmiaryStron is what gets stored. One entry is shown translated, so its
    // text must not be compared with the list.
    for (const QString& r : WydrukZakres::RozmiaryStron)
        m_rozmiar->addItem(r == QLatin1String("Faktyczny rozmiar") ? tr("Faktyczny rozmiar") : r);
    form->addRow(tr("Rozmiar strony"), m_rozmiar);

    m_orientacja = new QComboBox(this);
    m_orientacja->setObjectName(QStringLiteral("AdvComboBoxOrientacja"));
    m_orientacja->addItems({tr("Pionowa"), tr("Pozioma")});
    form->addRow(tr("Orientacja"), m_orientacja);

    auto* wierszSkali = new QHBoxLayout;
    m_skala = new QComboBox(this);
    m_skala->setObjectName(QStringLiteral("AdvComboBoxSkalaW"));
    m_skala->setEditable(true);
    // A typed scale such as 65 is used but not added to the list when Enter is pressed.
    m_skala->setInsertPolicy(QComboBox::NoInsert);
    for (int s : {200, 150, 100, 90, 80, 70, 60, 50, 40, 30, 25, 20, 15, 10})
        m_skala->addItem(QString::number(s));
    m_procent = new QLabel(QStringLiteral("[%]"), this);
    wierszSkali->addWidget(m_skala);
    wierszSkali->addWidget(m_procent);
    wierszSkali->addSpacing(12);
    wierszSkali->addWidget(new QLabel(tr("Strony:"), this));
    m_strony = new QLabel(this);
    m_strony->setObjectName(QStringLiteral("LabelLiczbaStron"));
    wierszSkali->addWidget(m_strony);
    m_wymiary = new QLabel(this);
    m_wymiary->setObjectName(QStringLiteral("LabelwymiaryStrony"));
    wierszSkali->addSpacing(12);
    wierszSkali->addWidget(m_wymiary);
    m_uwagaRozmiaru = new QLabel(this);
    m_uwagaRozmiaru->setObjectName(QStringLiteral("LabelUwagaRozmiaru"));
    m_uwagaRozmiaru->setWordWrap(true);
    wierszSkali->addWidget(m_uwagaRozmiaru, 1);
    wierszSkali->addStretch();
    form->addRow(tr("Skala wydruku"), wierszSkali);

    auto* wierszDopasuj = new QHBoxLayout;
    // The label is kept as a member because it is greyed out together with its three buttons.
    m_dopasuj = new QLabel(tr("Dopasuj skalę do jednej kartki"), this);
    m_dopasuj->setObjectName(QStringLiteral("LabelDopasujSkale"));
    m_dopasujOba = new QPushButton(tr("poziomo i pionowo"), this);
    m_dopasujOba->setObjectName(QStringLiteral("ButtonDopasujSkale"));
    m_dopasujPoziomo = new QPushButton(tr("poziomo"), this);
    m_dopasujPoziomo->setObjectName(QStringLiteral("ButtonDopasujSkalePoziomo"));
    m_dopasujPionowo = new QPushButton(tr("pionowo"), this);
    m_dopasujPionowo->setObjectName(QStringLiteral("ButtonDopasujSkalePionowo"));
    wierszDopasuj->addWidget(m_dopasuj);
    wierszDopasuj->addWidget(m_dopasujOba);
    wierszDopasuj->addWidget(m_dopasujPoziomo);
    wierszDopasuj->addWidget(m_dopasujPionowo);
    wierszDopasuj->addStretch();
    form->addRow(QString(), wierszDopasuj);
}

// The background, a picture file and how it is placed, and the last options.
void TFormWydrukZakres::budujTlo(QFormLayout* form)
{
    m_tlo = new QCheckBox(tr("Drukuj tło"), this);
    // Checked means that the background is printed; the state goes straight into DrukujTlo,
    // despite what the object name suggests.
    m_tlo->setObjectName(QStringLiteral("CheckBoxBezTla"));
    form->addRow(QString(), m_tlo);
    m_plikGraficzny = new QCheckBox(tr("Wstaw plik graficzny"), this);
    m_plikGraficzny->setObjectName(QStringLiteral("CheckBoxPlikGraficzny"));
    form->addRow(QString(), m_plikGraficzny);
    auto* wierszGraficzny = new QHBoxLayout;
    m_nazwaGraficzna = new QLineEdit(this);
    m_nazwaGraficzna->setObjectName(QStringLiteral("AdvFileNameEditPlikGraficzny"));
    m_wybierzGraficzny = new QPushButton(QStringLiteral("..."), this);
    wierszGraficzny->addWidget(m_nazwaGraficzna, 1);
    wierszGraficzny->addWidget(m_wybierzGraficzny);
    form->addRow(tr("Nazwa pliku graficznego"), wierszGraficzny);
    m_rozciagnij = new QCheckBox(tr("Dopasuj do szerokości i wysokości widoku"), this);
    m_rozciagnij->setObjectName(QStringLiteral("CheckBoxRozciagnij"));
    form->addRow(QString(), m_rozciagnij);
    m_polozenieH = new QComboBox(this);
    m_polozenieH->setObjectName(QStringLiteral("AdvComboBoxPolozenieH"));
    // Stored by position: 0 left, 1 centre, 2 right; the vertical box below likewise counts from
    // the top.
    m_polozenieH->addItems({tr("Lewo"), tr("Środek"), tr("Prawo")});
    form->addRow(tr("Wyrównanie w poziomie"), m_polozenieH);
    m_polozenieV = new QComboBox(this);
    m_polozenieV->setObjectName(QStringLiteral("AdvComboBoxPolozenieV"));
    m_polozenieV->addItems({tr("Góra"), tr("Środek"), tr("Dół")});
    form->addRow(tr("Wyrównanie w pionie"), m_polozenieV);
    m_pokaz = new QCheckBox(tr("Pokaż plik wydruku po wygenerowaniu"), this);
    m_pokaz->setObjectName(QStringLiteral("CheckBoxPokaz"));
    form->addRow(QString(), m_pokaz);
    m_data = new QCheckBox(tr("Automatycznie dodaj datę do nazwy pliku"), this);
    m_data->setObjectName(QStringLiteral("CheckBoxAddDate"));
    form->addRow(QString(), m_data);
}

// The progress, the stop button and the commands.
QHBoxLayout* TFormWydrukZakres::budujDol()
{
    // These widgets stay outside m_ustawienia, so the stop button and the progress text remain
    // usable while the panel is disabled. The layout has no parent until the constructor adds it.
    auto* dol = new QHBoxLayout;
    m_postep = new QLabel(this);
    m_postep->setObjectName(QStringLiteral("LabelPostep"));
    m_zatrzymaj = new QPushButton(tr("Zatrzymaj"), this);
    m_zatrzymaj->setObjectName(QStringLiteral("BitBtnBrakGen"));
    m_zamow = new QPushButton(tr("Zamów wydruk..."), this);
    m_zamow->setObjectName(QStringLiteral("BitBtnZamowWydruk"));
    m_generuj = new QPushButton(tr("Generuj wydruk"), this);
    m_generuj->setObjectName(QStringLiteral("BitBtn1"));
    m_generuj->setDefault(true);
    m_zamknij = new QPushButton(tr("Zamknij"), this);
    m_zamknij->setObjectName(QStringLiteral("BitBtn2"));
    dol->addWidget(m_postep);
    dol->addWidget(m_zatrzymaj);
    dol->addStretch();
    dol->addWidget(m_zamow);
    dol->addWidget(m_generuj);
    dol->addWidget(m_zamknij);

    return dol;
}

// The progress timer and the logic's hooks into the window.
void TFormWydrukZakres::podlaczRdzen()
{
    // The timer is only prepared here; Odswiez() starts and stops it with the generation. Call
    // this before the first Odswiez().
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_rdzen.OdswiezPostep();
        m_postep->setText(m_rdzen.Postep);
        // Paints at once instead of queueing a paint event, which might wait while the generation
        // keeps the thread busy.
        m_postep->repaint();
    });

    m_rdzen.otworz = [this](const QString& path) {
        if (m_uslugi.otworzPlik)
            m_uslugi.otworzPlik(path);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    // Lets the logic ask for a refresh in the middle of its own work, for instance to show the
    // progress and the stop button.
    m_rdzen.odswiez = [this] { Odswiez(); };
    m_rdzen.zamowienie = [this](const QString& plik, int dlugoscCm) {
        if (m_uslugi.zamowienieWydruku)
            m_uslugi.zamowienieWydruku(plik, dlugoscCm);
    };
}

// Connects the widgets to the logic. Handlers for signals that Odswiez() can itself trigger return
// early while m_odswiezanie is set; otherwise half-written widgets would lead to a new
// calculation. Button clicks come from the user, so they need no such check.
void TFormWydrukZakres::polacz()
{
    connect(m_typ, &QComboBox::currentIndexChanged, this, [this] {
        if (m_odswiezanie)
            return;
        czytaj();
        m_rdzen.TypZmieniony();
        Odswiez();
    });
    // Zrodlo tells the logic which field was changed. The lambda is copied into the three slots
    // below, which is possible because it captures nothing but this.
    const auto przelicz = [this](WydrukZakres::Zrodlo z) {
        if (m_odswiezanie)
            return;
        czytaj();
        m_rdzen.Przelicz(z);
        Odswiez();
    };
    // Fires for a picked entry and for each typed character, so the logic also sees unfinished
    // values such as "1" on the way to "150", and an empty text.
    connect(m_skala, &QComboBox::currentTextChanged, this, [przelicz] { przelicz(WydrukZakres::Zrodlo::Skala); });
    connect(m_rozmiar, &QComboBox::currentIndexChanged, this,
            [przelicz] { przelicz(WydrukZakres::Zrodlo::RozmiarStrony); });
    connect(m_orientacja, &QComboBox::currentIndexChanged, this,
            [przelicz] { przelicz(WydrukZakres::Zrodlo::Orientacja); });
    for (auto [przycisk, tag] :
         {std::pair{m_dopasujOba, 1}, std::pair{m_dopasujPoziomo, 2}, std::pair{m_dopasujPionowo, 3}}) {
        // A plain copy, because before C++20 a lambda could not capture a structured binding.
        const int t = tag;
        connect(przycisk, &QPushButton::clicked, this, [this, t] {
            czytaj();
            m_rdzen.DopasujSkale(t);
            Odswiez();
        });
    }
    for (QCheckBox* box : {m_plikGraficzny, m_rozciagnij}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            if (m_odswiezanie)
                return;
            czytaj();
            m_rdzen.PlikGraficznyZmieniony();
            Odswiez();
        });
    }
    connect(m_data, &QCheckBox::toggled, this, [this] {
        if (m_odswiezanie)
            return;
        czytaj();
        m_rdzen.DodajDateZmieniona();
        Odswiez();
    });
    connect(m_wybierzPlik, &QPushButton::clicked, this, [this] {
        czytaj();
        // Cuts off the leading dot: ".pdf" becomes "pdf", and the filter reads "(*.pdf)".
        const QString typ = m_rdzen.RozszerzeniePliku.mid(1);
        const QString plik = QFileDialog::getSaveFileName(
            this, tr("Plik wydruku"), m_rdzen.Plik, tr("Pliki") + QStringLiteral(" (*.") + typ + QLatin1Char(')'));
        if (plik.isEmpty())
            return;
        // A name without a suffix gets the one for the current type, so "drzewo" becomes
        // "drzewo.pdf" when that is ".pdf"; a name that has a suffix is kept. Cancelling leaves
        // the old path.
        m_rdzen.Plik = QFileInfo(plik).suffix().isEmpty() ? plik + m_rdzen.RozszerzeniePliku : plik;
        Odswiez();
    });
    connect(m_wybierzGraficzny, &QPushButton::clicked, this, [this] {
        const QString plik = QFileDialog::getOpenFileName(this, tr("Wybierz plik graficzny"), m_nazwaGraficzna->text(),
                                                          tr("Wszystkie obrazy (*.jpg *.jpeg *.bmp *.gif *.png);;JPEG "
                                                             "(*.jpg *.jpeg);;Bitmapy (*.bmp);;Wszystkie pliki (*)"));
        // Goes into the edit alone; the logic learns of it at the next czytaj().
        if (!plik.isEmpty())
            m_nazwaGraficzna->setText(plik);
    });
    connect(m_generuj, &QPushButton::clicked, this, [this] { generuj(); });
    connect(m_zatrzymaj, &QPushButton::clicked, this, [this] { m_rdzen.Zatrzymaj(); });
    connect(m_zamow, &QPushButton::clicked, this, [this] {
        czytaj();
        m_rdzen.ZamowWydruk();
        Odswiez();
    });
    connect(m_zamknij, &QPushButton::clicked, this, [this] { reject(); });
}

// Clears the global pointer only if it still refers to this dialog, so destroying an older one
// does not disconnect a newer one.
TFormWydrukZakres::~TFormWydrukZakres()
{
    if (FormWydrukZakres == this)
        FormWydrukZakres = nullptr;
}

// Hands the logic the view, the work folder and the chart's size. The view is kept as a pointer,
// so it must outlive its use by the dialog. For the same view the file path is kept.
void TFormWydrukZakres::UstawWydruk(TWidokChart& widok, int typ, int strony, const QString& folderRoboczy)
{
    // Another view proposes a fresh default file.
    if (m_rdzen.widok != &widok)
        m_rdzen.Plik.clear();
    m_rdzen.widok = &widok;
    m_rdzen.folderRoboczy = folderRoboczy;
    m_rdzen.UstawWydruk(typ, strony, widok.SzerokoscWykresu, widok.WysokoscWykresu);
}

void TFormWydrukZakres::FormShow()
{
    m_rdzen.Aktywacja();
    Odswiez();
}

// Closing by the window frame is refused while MoznaZamknac() says no. reject() makes the same
// test, because Escape and the close button get there without a close event.
void TFormWydrukZakres::closeEvent(QCloseEvent* event)
{
    if (!m_rdzen.MoznaZamknac()) {
        event->ignore();
        return;
    }
    ProgramDialog::closeEvent(event);
}

void TFormWydrukZakres::reject()
{
    if (!m_rdzen.MoznaZamknac())
        return;
    ProgramDialog::reject();
}

// Copies the widgets into the logic without checking them. It does nothing during a refresh, when
// some widgets still hold old values that would overwrite new ones.
void TFormWydrukZakres::czytaj()
{
    if (m_odswiezanie)
        return;
    WydrukZakres& r = m_rdzen;
    r.Typ = m_typ->currentIndex();
    r.Dpi = m_dpi->currentIndex();
    r.Plik = m_plik->text();
    r.RozmiarStrony = m_rozmiar->currentIndex();
    r.Orientacja = m_orientacja->currentIndex();
    r.SkalaTekst = m_skala->currentText();
    r.DrukujTlo = m_tlo->isChecked();
    r.PlikGraficzny = m_plikGraficzny->isChecked();
    r.NazwaPlikuGraficznego = m_nazwaGraficzna->text();
    r.Rozciagnij = m_rozciagnij->isChecked();
    r.PolozenieH = m_polozenieH->currentIndex();
    r.PolozenieV = m_polozenieV->currentIndex();
    r.Pokaz = m_pokaz->isChecked();
    r.DodajDate = m_data->isChecked();
}

// Writes the logic's state into the widgets. A nested call, for instance through the odswiez hook,
// returns at once. There must be no return between setting and clearing the flag, or the dialog
// would stop reacting.
void TFormWydrukZakres::Odswiez()
{
    if (m_odswiezanie)
        return;
    m_odswiezanie = true;
    const WydrukZakres& r = m_rdzen;
    m_typ->setCurrentIndex(r.Typ);
    m_dpi->setCurrentIndex(r.Dpi);
    m_dpi->setVisible(r.DpiWidoczne);
    // Left alone when equal, so that the cursor in the edit does not jump.
    if (m_plik->text() != r.Plik)
        m_plik->setText(r.Plik);
    m_rozmiar->setCurrentIndex(r.RozmiarStrony);
    m_rozmiar->setEnabled(r.RozmiarDostepny);
    m_orientacja->setCurrentIndex(r.Orientacja);
    m_orientacja->setEnabled(r.OrientacjaDostepna);
    ustawTekst(m_skala, r.SkalaTekst);
    m_skala->setEnabled(r.SkalaDostepna);
    m_procent->setEnabled(r.SkalaDostepna);
    m_strony->setText(r.LiczbaStron);
    m_wymiary->setText(r.WymiaryStrony);
    m_wymiary->setVisible(r.WymiaryWidoczne);
    m_uwagaRozmiaru->setText(r.UwagaRozmiaru);
    m_uwagaRozmiaru->setVisible(!r.UwagaRozmiaru.isEmpty());
    // The casts give the list a single element type; a label and buttons mixed would not compile.
    for (QWidget* w : {static_cast<QWidget*>(m_dopasuj), static_cast<QWidget*>(m_dopasujOba),
                       static_cast<QWidget*>(m_dopasujPoziomo), static_cast<QWidget*>(m_dopasujPionowo)})
        w->setEnabled(r.DopasujDostepne);
    m_tlo->setChecked(r.DrukujTlo);
    m_tlo->setEnabled(r.DrukujTloDostepne);
    m_plikGraficzny->setChecked(r.PlikGraficzny);
    m_plikGraficzny->setEnabled(r.PlikGraficznyDostepny);
    m_nazwaGraficzna->setText(r.NazwaPlikuGraficznego);
    m_nazwaGraficzna->setEnabled(r.NazwaPlikuGraficznegoDostepna);
    m_wybierzGraficzny->setEnabled(r.NazwaPlikuGraficznegoDostepna);
    m_rozciagnij->setChecked(r.Rozciagnij);
    m_rozciagnij->setEnabled(r.RozciagnijDostepne);
    m_polozenieH->setCurrentIndex(r.PolozenieH);
    m_polozenieV->setCurrentIndex(r.PolozenieV);
    m_polozenieH->setEnabled(r.PolozeniaDostepne);
    m_polozenieV->setEnabled(r.PolozeniaDostepne);
    m_pokaz->setChecked(r.Pokaz);
    m_data->setChecked(r.DodajDate);
    // While generating only "Zatrzymaj" answers.
    m_ustawienia->setEnabled(!r.Generowanie);
    m_generuj->setEnabled(!r.Generowanie);
    m_zamknij->setEnabled(!r.Generowanie);
    m_zamow->setEnabled(!r.Generowanie);
    m_zatrzymaj->setVisible(r.Generowanie);
    m_postep->setVisible(r.Generowanie);
    m_postep->setText(r.Postep);
    // Started only when idle: start() on a running timer begins the interval again, and refreshes
    // less than 500 ms apart would keep putting off the tick.
    if (r.Generowanie && !m_timer->isActive())
        m_timer->start();
    else if (!r.Generowanie)
        m_timer->stop();
    // Cleared after the last setter, since each of them may emit a signal that the handlers have
    // to ignore.
    m_odswiezanie = false;
}

// Generuj() runs in this call, and control returns here when it is over, so the final Odswiez()
// shows the finished state and unlocks the settings.
void TFormWydrukZakres::generuj()
{
    czytaj();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_rdzen.Generuj(true);
    // Override cursors form a stack, so each one set needs exactly one restore.
    QApplication::restoreOverrideCursor();
    Odswiez();
}
