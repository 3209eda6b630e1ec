/*
 * Runs a GEDCOM import from a dialog, from the choice of file to the copying of its multimedia.
 * BitBtn1Click raises the busy flag and calls the member importGedcomFile, which gathers the
 * options from the controls, hands reading and conversion to the free function of the same name,
 * and then lets multimediaPhase copy the files. Two flags tie the parts together: m_busy blocks a
 * second start and closing, while m_stop carries a press of Przerwij to the copy loop. Both are
 * changed only in the GUI thread, so a press during a run is noticed only where the code pumps
 * events.
 */
#include "gedcom/ui/TFormGedcomImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "datafile/DaneDynamiczne.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"

TFormGedcomImport* FormGedcomImport = nullptr;

namespace {

constexpr int TekstWybierzPlik = 42;
constexpr int TekstNieMoznaWczytac = 7;
constexpr int TekstPrzerwano = 1960;

// The text is shown through tr() with a variable, which Qt's string extraction cannot follow; the
// macro makes it translatable in this class's context.
constexpr const char* kDuplikat = QT_TRANSLATE_NOOP("TFormGedcomImport", "Zdjęcie już jest na liście!");

// Resets the busy state however the run ends.
class BusyGuard
{
public:
    // Holds references to the window's flags, so a guard must not outlive the window.
    BusyGuard(bool& busy, bool& stop)
        : m_busy(busy),
          m_stop(stop)
    {
        m_busy = true;
        // A stop request left from before would end the new run's copying at its first file.
        m_stop = false;
    }
    ~BusyGuard()
    {
        m_busy = false;
        m_stop = false;
    }
    // A copy would clear the flags as soon as it was destroyed, while the run was still going.
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& m_busy;
    bool& m_stop;
};

// Qt keeps override cursors on a stack, so each set needs exactly one restore; tying the pair to a
// scope keeps this true on early returns.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TFormGedcomImport::TFormGedcomImport(QWidget* parent)
    : ProgramDialog(parent)
{
    FormGedcomImport = this;
    setWindowTitle(tr("Import GEDCOM"));

    AdvFileNameEditProgram = new QLineEdit(this);
    AdvFileNameEditProgram->setObjectName(QStringLiteral("AdvFileNameEditProgram"));
    AdvFileNameEditProgramButton = new QPushButton(QStringLiteral("..."), this);

    CheckBoxUsun = new QCheckBox(tr("Usuń dane przed importem"), this);
    CheckBoxUsun->setObjectName(QStringLiteral("CheckBoxUsun"));
    CheckBoxUsun->setStyleSheet(QStringLiteral("color: red;"));
    CheckBoxOznacz = new QCheckBox(tr("Oznacz wczytane osoby i związki kolorem"), this);
    CheckBoxOznacz->setObjectName(QStringLiteral("CheckBoxOznacz"));
    PanelOznaczenieKolor = new QLabel(tr("kliknij, aby zmienić kolor"), this);
    PanelOznaczenieKolor->setObjectName(QStringLiteral("PanelOznaczenieKolor"));
    PanelOznaczenieKolor->setFrameShape(QFrame::Panel);
    PanelOznaczenieKolor->setFrameShadow(QFrame::Sunken);
    PanelOznaczenieKolor->setAlignment(Qt::AlignCenter);
    PanelOznaczenieKolor->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter turns a left-button release on it into a
    // click.
    PanelOznaczenieKolor->installEventFilter(this);
    CheckBoxChangeNameForWomen =
        new QCheckBox(tr("Dla kobiet - w przypadku braku nazwiska po mężu, uzupełnij to pole na podstawie nazwiska "
                         "męża z ostatniego związku"),
                      this);
    CheckBoxChangeNameForWomen->setObjectName(QStringLiteral("CheckBoxChangeNameForWomen"));
    CheckBoxChangeNameForWomen->setChecked(true);
    CheckBoxImportujPlikiMultimedialne = new QCheckBox(tr("Importuj pliki multimedialne"), this);
    CheckBoxImportujPlikiMultimedialne->setObjectName(QStringLiteral("CheckBoxImportujPlikiMultimedialne"));
    PicturePath = new QLineEdit(this);
    PicturePath->setObjectName(QStringLiteral("PicturePath"));
    PicturePathButton = new QPushButton(QStringLiteral("..."), this);

    PanelPostep = new QFrame(this);
    PanelPostep->setObjectName(QStringLiteral("PanelPostep"));
    PanelPostep->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(tr("Import zdjęć: "), PanelPostep);
    Label2 = new QLabel(PanelPostep);
    ProgressBarPostepZdjecia = new QProgressBar(PanelPostep);
    Button1 = new QPushButton(tr("Przerwij"), PanelPostep);
    auto* postep = new QHBoxLayout(PanelPostep);
    postep->addWidget(Label1);
    postep->addWidget(Label2);
    postep->addWidget(ProgressBarPostepZdjecia, 1);
    postep->addWidget(Button1);
    // Shown only while multimediaPhase copies files.
    PanelPostep->hide();

    BitBtn1 = new QPushButton(tr("Importuj"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(tr("Zamknij"), this);

    auto* plik = new QHBoxLayout;
    plik->addWidget(AdvFileNameEditProgram, 1);
    plik->addWidget(AdvFileNameEditProgramButton);
    auto* folder = new QHBoxLayout;
    folder->addWidget(PicturePath, 1);
    folder->addWidget(PicturePathButton);
    auto* form = new QFormLayout;
    form->addRow(tr("Plik GEDCOM"), plik);
    auto* kolor = new QHBoxLayout;
    kolor->addWidget(CheckBoxOznacz);
    kolor->addWidget(PanelOznaczenieKolor, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(CheckBoxUsun);
    layout->addLayout(kolor);
    layout->addWidget(CheckBoxChangeNameForWomen);
    layout->addWidget(CheckBoxImportujPlikiMultimedialne);
    auto* folderForm = new QFormLayout;
    folderForm->addRow(tr("Folder na pliki multimedialne"), folder);
    layout->addLayout(folderForm);
    layout->addWidget(PanelPostep);
    layout->addLayout(buttons);
    // The window always takes its layout's size hint, so it grows and shrinks as the progress
    // panel and the colour label are shown and hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // m_kolor is red already, but the label gets its text colour only through this call.
    SetKolorOznaczenia(Qt::red);
    CheckBoxOznaczClick();

    // clicked is sent for user clicks only, not for setChecked(), so code that changes these boxes
    // must call CheckBoxOznaczClick itself.
    for (QCheckBox* box : {CheckBoxOznacz, CheckBoxChangeNameForWomen, CheckBoxImportujPlikiMultimedialne})
        connect(box, &QCheckBox::clicked, this, &TFormGedcomImport::CheckBoxOznaczClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormGedcomImport::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormGedcomImport::BitBtn2Click);
    connect(Button1, &QPushButton::clicked, this, &TFormGedcomImport::Button1Click);
    connect(AdvFileNameEditProgramButton, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, QString(), AdvFileNameEditProgram->text(), tr("Pliki gedcom (*.ged)"));
        // A cancelled dialog returns an empty string; the path already entered then stays.
        if (!file.isEmpty())
            AdvFileNameEditProgram->setText(file);
    });
    connect(PicturePathButton, &QPushButton::clicked, this, [this] {
        const QString dir =
            QFileDialog::getExistingDirectory(this, tr("Wskaż folder na pliki multimedialne"), PicturePath->text());
        if (!dir.isEmpty())
            PicturePath->setText(IncludeTrailingSlash(dir));
    });
}

TFormGedcomImport::~TFormGedcomImport()
{
    // The global pointer names the window built last, so an older one must not clear it for its
    // successor.
    if (FormGedcomImport == this)
        FormGedcomImport = nullptr;
}

KVBaza& TFormGedcomImport::baza() const
{
    // With Baza null, gBaza is dereferenced unchecked, so a database must be in use by then.
    return Baza ? *Baza : *gBaza;
}

int TFormGedcomImport::ColorValue(const QColor& kolor)
{
    // Red goes to bits 0-7, green to 8-15 and blue to 16-23; alpha is dropped. Pure red gives 255,
    // and (16, 32, 48) gives 16 + 8192 + 3145728 = 3153936.
    return kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
}

// The only place that changes m_kolor after construction, so the label's text always shows the
// colour the next import will use.
void TFormGedcomImport::SetKolorOznaczenia(const QColor& kolor)
{
    m_kolor = kolor;
    PanelOznaczenieKolor->setStyleSheet(QStringLiteral("color: %1;").arg(kolor.name()));
}

// ---- showing --------------------------------------------------------------------

void TFormGedcomImport::FormShow()
{
    Zaimportowano = false;
}

void TFormGedcomImport::FormActivate()
{
    // Activation also comes when the user returns from a file dialog or a message. Without the
    // one-time flag, each return would overwrite the folder chosen in PicturePath with the one
    // from the settings.
    if (!ResetOnActivate)
        return;
    ResetOnActivate = false;
    CheckBoxOznaczClick();
    PicturePath->setText(UstawieniaGlobalne::PictureFolder);
    PicturePath->setReadOnly(gWersjaMobilna);
    PanelPostep->hide();
    m_busy = false;
    m_stop = false;
}

// Derives visibility and enabled state from the check boxes alone, so it may be called at any time
// and any number of times. On the mobile version the folder button stays disabled even with
// multimedia switched on.
void TFormGedcomImport::CheckBoxOznaczClick()
{
    PanelOznaczenieKolor->setVisible(CheckBoxOznacz->isChecked());
    const bool media = CheckBoxImportujPlikiMultimedialne->isChecked();
    PicturePath->setEnabled(media);
    PicturePathButton->setEnabled(media && !gWersjaMobilna);
}

bool TFormGedcomImport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PanelOznaczenieKolor && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        PanelOznaczenieKolorClick();
        // The release is consumed here; every other event goes on to the base class.
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

void TFormGedcomImport::PanelOznaczenieKolorClick()
{
    QColorDialog dialog(m_kolor, this);
    // Cancelling keeps the present colour.
    if (orma::execModal(dialog) == QDialog::Accepted && dialog.selectedColor().isValid())
        SetKolorOznaczenia(dialog.selectedColor());
}

// ---- closing ----------------------------------------------------------------------

void TFormGedcomImport::BitBtn2Click()
{
    reject();
}

// Together with closeEvent this covers the ways to dismiss the window: the Zamknij button and Esc
// come through here, the title bar through closeEvent. A run uses the window's controls and its
// reader, so neither may end it midway.
void TFormGedcomImport::reject()
{
    if (m_busy)
        return;
    ProgramDialog::reject();
}

void TFormGedcomImport::closeEvent(QCloseEvent* event)
{
    if (m_busy) {
        // An event left accepted would close the window in spite of the early return.
        event->ignore();
        return;
    }
    ProgramDialog::closeEvent(event);
}

void TFormGedcomImport::Button1Click()
{
    // Nothing is interrupted here; the stop callback in multimediaPhase reads the flag before it
    // counts the next step.
    m_stop = true;
}

// ---- the run ------------------------------------------------------------------------

void TFormGedcomImport::BitBtn1Click()
{
    if (m_busy)
        return;
    // The inner block ends the guard before accept(), so the window is no longer busy when it
    // closes. After a failed or cancelled import the window stays open for another try.
    bool ok = false;
    {
        BusyGuard guard(m_busy, m_stop);
        ok = importGedcomFile(AdvFileNameEditProgram->text(), CheckBoxUsun->isChecked(),
                              CheckBoxImportujPlikiMultimedialne->isChecked());
    }
    if (ok)
        accept();
}

// Does not raise m_busy itself; BitBtn1Click does that around the call. Messages about failure are
// shown here, so a caller needs only the result.
bool TFormGedcomImport::importGedcomFile(const QString& plikWe, bool usunPrzed, bool kopiujMultimedia)
{
    const QString plik = plikWe.trimmed();
    if (plik.isEmpty()) {
        orma::showMessage(GetTekst(TekstWybierzPlik));
        AdvFileNameEditProgram->setFocus();
        return false;
    }

    GedcomImportOptions opcje;
    opcje.Oznacz = CheckBoxOznacz->isChecked();
    opcje.KolorOznaczenia = ColorValue(m_kolor);
    opcje.ZmienNazwiskaKobiet = CheckBoxChangeNameForWomen->isChecked();
    opcje.FolderRoboczy = WorkFolder ? WorkFolder() : QString();

    // Reading a large file takes a while: let the window repaint meanwhile,
    // but take no input (the run is not to be started twice or the window closed).
    int krok = 0;
    // The callback holds a reference to the local krok, so it must be removed from m_gedcom before
    // this function returns. Events are pumped on every 2000th call, since doing it on each would
    // slow the reading.
    m_gedcom.Progress = [&krok](int, int, int) {
        if (++krok % 2000 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    GedcomImportRun run;
    {
        // The scope ends with the import, so the result messages below appear with the normal
        // cursor.
        WaitCursor cursor;
        // The leading :: is needed: without it the name would resolve to this member function.
        run = ::importGedcomFile(m_gedcom, baza(), plik, usunPrzed, opcje, [] {
            // The file has been read; only now may the open data go.
            return orma::askTakNie(tr("Wszystkie dane otwartego pliku zostaną usunięte i zastąpione danymi z pliku "
                                      "GEDCOM. Czy kontynuować?"));
        });
    }
    m_gedcom.Progress = nullptr;
    if (!run.Ok) {
        // The user's own cancellation needs no error message.
        if (run.Anulowano)
            return false;
        QString tekst = run.Blad;
        // The user must see which file failed: a text that does not name the path gets the general
        // message and the path in front, one that does is shown as it is.
        if (!tekst.contains(plik))
            tekst = GetTekst(TekstNieMoznaWczytac) + QLatin1Char(' ') + plik + QStringLiteral("\n\n") + tekst;
        orma::showError(tekst);
        return false;
    }

    // Runs after the data is in the database and returns no result, so stopping the copying does
    // not undo the import or change the true returned below.
    if (kopiujMultimedia)
        multimediaPhase(run.Wynik.PierwszeNoweId, run.Wynik.Multimedia, QFileInfo(plik).absolutePath());

    orma::showMessage(gedcomImportClosingMessage(run));
    Zaimportowano = true;
    AfterDataLoaded(baza(), DataArrival::Imported);
    return true;
}

void TFormGedcomImport::multimediaPhase(int pierwszeNoweId, int liczbaNowych, const QString& folderGedcom)
{
    WaitCursor cursor;
    // With a range of 0 to 0 a QProgressBar shows an endless busy animation, so the maximum is at
    // least 1 even when there are no new items.
    ProgressBarPostepZdjecia->setRange(0, qMax(liczbaNowych, 1));
    ProgressBarPostepZdjecia->setValue(0);
    Label2->clear();
    PanelPostep->show();

    QString cel = NormalizePath(PicturePath->text().trimmed());
    if (!cel.isEmpty())
        cel = IncludeTrailingSlash(cel);
    QDir().mkpath(cel);
    // Lets the panel appear before the first copy blocks the event loop.
    QCoreApplication::processEvents();

    int licznik = 0;
    bool przerwano = false;
    // Serves the copy loop both as stop test and as progress step: true ends the copying, false
    // counts one step and lets it go on. The test comes first, so an interrupted step is not
    // counted.
    const auto stop = [&] {
        if (m_stop) {
            przerwano = true;
            return true;
        }
        ++licznik;
        // QProgressBar ignores values outside its range, so a count above the maximum is held at
        // the maximum.
        ProgressBarPostepZdjecia->setValue(qMin(licznik, ProgressBarPostepZdjecia->maximum()));
        Label2->setText(tr("%1 z %2").arg(licznik).arg(liczbaNowych));
        Label2->repaint();
        // User input is let through here, unlike during reading, because a click on Przerwij must
        // be able to set m_stop. m_busy keeps the other buttons from starting or closing anything
        // meanwhile.
        QCoreApplication::processEvents();
        return false;
    };
    // Anything the import would not copy by itself (outside the GEDCOM file's
    // folder, or no media file) is the user's call.
    const GedcomCopyDecider decider = [](const QString& path) {
        return orma::askTakNie(tr("Plik [%1] nie leży w folderze pliku GEDCOM lub nie jest plikiem zdjęcia, "
                                  "dźwięku, filmu ani dokumentu. Czy skopiować go do folderu na "
                                  "pliki multimedialne?")
                                   .arg(path));
    };
    QList<int> duplikaty;
    // With no target folder nothing is copied, and the import ends as usual.
    if (!cel.isEmpty())
        copyGedcomMediaFiles(baza(), pierwszeNoweId, folderGedcom, cel, decider, stop, &duplikaty);

    // Duplicates are collected and reported after the copying, one message each, so that they do
    // not hold it up.
    for (int i = 0; i < duplikaty.size(); ++i)
        orma::showMessage(tr(kDuplikat));
    if (przerwano)
        orma::showMessage(GetTekst(TekstPrzerwano));
    PanelPostep->hide();
}
