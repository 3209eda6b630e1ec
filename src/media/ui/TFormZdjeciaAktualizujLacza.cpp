/*
 * Builds the relink and import window and hands its commands to m_logika, which holds the mode,
 * the rows and the results. SetTryb has to run before the window is shown, since it sets the
 * captions, the visible controls and the table header for the mode. The commands copy the fields
 * into the logic, run it and refill the table through PokazWiersze. During a search or an import,
 * Zajety locks the buttons and the postep callback pumps the event loop, so that Stop can be
 * clicked; closing is refused until the run ends.
 */
#include "media/ui/TFormZdjeciaAktualizujLacza.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

using orma::media::RelinkRow;

namespace {
// The first window made and still alive. It is null before that window exists and after it is
// destroyed, so callers of instance() have to check it.
TFormZdjeciaAktualizujLacza* gOkno = nullptr;
}

TFormZdjeciaAktualizujLacza* TFormZdjeciaAktualizujLacza::instance()
{
    return gOkno;
}

// Creates the controls of both modes at once; SetTryb later hides the ones that do not belong to
// the chosen mode.
TFormZdjeciaAktualizujLacza::TFormZdjeciaAktualizujLacza(QWidget* parent, MediaRelinkServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    // A second window made while the first one lives does not take over the pointer.
    if (!gOkno)
        gOkno = this;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* v = new QVBoxLayout(this);

    auto* folder = new QHBoxLayout;
    AdvDirectoryEditFolderMultimedia = new QLineEdit(this);
    AdvDirectoryEditFolderMultimedia->setObjectName(QStringLiteral("AdvDirectoryEditFolderMultimedia"));
    BrowseFolder = new QToolButton(this);
    BrowseFolder->setText(QStringLiteral("..."));
    LabelFolder = new QLabel(tr("Szukaj plików multimedialnych w folderze"), this);
    folder->addWidget(LabelFolder);
    folder->addWidget(AdvDirectoryEditFolderMultimedia, 1);
    folder->addWidget(BrowseFolder);
    v->addLayout(folder);
    auto* plik = new QHBoxLayout;
    AdvFileNameEditKVFile = new QLineEdit(this);
    AdvFileNameEditKVFile->setObjectName(QStringLiteral("AdvFileNameEditKVFile"));
    BrowseFile = new QToolButton(this);
    BrowseFile->setText(QStringLiteral("..."));
    LabelPlikKV = new QLabel(tr("Plik z danymi KV"), this);
    plik->addWidget(LabelPlikKV);
    plik->addWidget(AdvFileNameEditKVFile, 1);
    plik->addWidget(BrowseFile);
    v->addLayout(plik);

    LabelListaBrakPliku = new QLabel(tr("Lista brakujących plików multimedialnych"), this);
    LabelPlikDoMobilnej = new QLabel(tr("Lista plików do przeniesienia do wersji mobilnej"), this);
    v->addWidget(LabelListaBrakPliku);
    v->addWidget(LabelPlikDoMobilnej);
    // The fourth column changes its meaning with the mode: the status of a file on import, its new
    // folder on relinking.
    Model = new QStandardItemModel(0, 4, this);
    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(Model);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->verticalHeader()->hide();
    v->addWidget(ListView1, 1);
    LabelDir = new QLabel(this);
    LabelDir->setObjectName(QStringLiteral("LabelDir"));
    v->addWidget(LabelDir);

    GroupBoxWersjaMobilna = new QGroupBox(this);
    GroupBoxWersjaMobilna->setObjectName(QStringLiteral("GroupBoxWersjaMobilna"));
    auto* g = new QVBoxLayout(GroupBoxWersjaMobilna);
    CheckBoxDzielPliki = new QCheckBox(tr("Przechowuj pliki multimedialne w oddzielnych folderach"), this);
    CheckBoxDzielPliki->setToolTip(tr("Włączenie tej opcji spowoduje, że pliki multimedialne  będą umieszczane w "
                                      "podfolderach [zdjęcia, zdjęcia grupowe, źródła, inne]"));
    CheckBoxZachowajStruktureFolderow = new QCheckBox(tr("Zachowaj strukturę folderów plików źródłowych"), this);
    CheckBoxZachowajStruktureFolderow->setToolTip(
        tr("Włączenie tej opcji spowoduje, że dołączony plik zostanie zapisany w folderze multimedia z zachowaniem "
           "źródłowej struktury folderów "));
    CheckBoxUsunPlikiMultimedialne = new QCheckBox(tr("Usuń wszystkie pliki multimedialne dane przed importem"), this);
    for (QCheckBox* c : {CheckBoxDzielPliki, CheckBoxZachowajStruktureFolderow, CheckBoxUsunPlikiMultimedialne})
        g->addWidget(c);
    v->addWidget(GroupBoxWersjaMobilna);

    auto* przyciski = new QHBoxLayout;
    // Takes the member pointer by reference, so that the button is stored in the window. The order
    // of the calls is the order on screen.
    const auto przycisk = [&](QPushButton*& b, const char* nazwa, const QString& podpis) {
        b = new QPushButton(podpis, this);
        b->setObjectName(QLatin1String(nazwa));
        przyciski->addWidget(b);
    };
    przycisk(BitBtnSzukaj, "BitBtnSzukaj", tr("Szukaj"));
    przycisk(BitBtnWczytaj, "BitBtnWczytaj", tr("Wczytaj"));
    przycisk(BitBtnAktualizuj, "BitBtnAktualizuj", tr("Aktualizuj"));
    przycisk(BitBtnStop, "BitBtnStop", tr("Stop"));
    przyciski->addStretch();
    przycisk(BitBtnZamknij, "BitBtnZamknij", tr("Zamknij"));
    // Stop is enabled by Zajety(true) alone, as there is nothing to stop before that.
    BitBtnStop->setEnabled(false);
    v->addLayout(przyciski);

    connect(BitBtnSzukaj, &QPushButton::clicked, this, &TFormZdjeciaAktualizujLacza::BitBtnSzukajClick);
    connect(BitBtnWczytaj, &QPushButton::clicked, this, &TFormZdjeciaAktualizujLacza::BitBtnWczytajClick);
    connect(BitBtnAktualizuj, &QPushButton::clicked, this, &TFormZdjeciaAktualizujLacza::Otworz);
    // The click arrives through processEvents in postep, so Stop runs while the search or the
    // import is still on the call stack.
    connect(BitBtnStop, &QPushButton::clicked, this, [this] { m_logika.Stop(); });
    connect(BitBtnZamknij, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(BrowseFolder, &QToolButton::clicked, this, [this] {
        const QString f = m_uslugi.wybierzFolder
                              ? m_uslugi.wybierzFolder(this, AdvDirectoryEditFolderMultimedia->text())
                              : QFileDialog::getExistingDirectory(this, tr("Wybierz katalog"),
                                                                  AdvDirectoryEditFolderMultimedia->text());
        // An empty answer means cancelled and leaves the field as it was.
        if (!f.isEmpty())
            AdvDirectoryEditFolderMultimedia->setText(QDir::toNativeSeparators(f));
    });
    connect(BrowseFile, &QToolButton::clicked, this, [this] {
        const QString f = m_uslugi.wybierzPlik
                              ? m_uslugi.wybierzPlik(this, AdvFileNameEditKVFile->text())
                              : QFileDialog::getOpenFileName(this, QString(), AdvFileNameEditKVFile->text(),
                                                             QStringLiteral("Ormadel (*.kv)"));
        // A file chosen in the dialog is loaded at once, while a typed path waits for the
        // "Wczytaj" button.
        if (!f.isEmpty()) {
            AdvFileNameEditKVFile->setText(f);
            BitBtnWczytajClick();
        }
    });
    // Progress from the running logic. An empty line leaves the label alone and just pumps the
    // events. A long path is shortened in the middle to 400 pixels, which keeps its start and the
    // file name readable.
    m_logika.postep = [this](const QString& linia) {
        if (!linia.isEmpty())
            LabelDir->setText(LabelDir->fontMetrics().elidedText(linia, Qt::ElideMiddle, 400));
        // Without this call the window would not repaint and a click on Stop would wait until the
        // end. It lets other input in as well, hence the locks in Zajety, FormActivate and done.
        QCoreApplication::processEvents();
    };
    resize(900, 560);
}

TFormZdjeciaAktualizujLacza::~TFormZdjeciaAktualizujLacza()
{
    // Destroying a second window must leave the pointer to the first one in place.
    if (gOkno == this)
        gOkno = nullptr;
}

// Switches the window to a mode: 1 is the import, other numbers show the relink controls. The
// table is not filled here; FormActivate does that.
void TFormZdjeciaAktualizujLacza::SetTryb(const QString& plik, int tryb)
{
    m_logika.SetTryb(plik, tryb);
    const bool import = tryb == 1;
    AdvFileNameEditKVFile->setText(m_logika.PlikDanych());
    // The two lists are shown in opposite modes; controls in neither of them, such as the table
    // and Stop, serve both. The casts give the braced list one element type, without which it does
    // not compile.
    for (QWidget* w : {static_cast<QWidget*>(AdvFileNameEditKVFile), static_cast<QWidget*>(BrowseFile),
                       static_cast<QWidget*>(LabelPlikKV), static_cast<QWidget*>(LabelPlikDoMobilnej),
                       static_cast<QWidget*>(BitBtnWczytaj), static_cast<QWidget*>(GroupBoxWersjaMobilna)})
        w->setVisible(import);
    for (QWidget* w : {static_cast<QWidget*>(AdvDirectoryEditFolderMultimedia), static_cast<QWidget*>(BrowseFolder),
                       static_cast<QWidget*>(LabelFolder), static_cast<QWidget*>(LabelListaBrakPliku),
                       static_cast<QWidget*>(BitBtnSzukaj)})
        w->setVisible(!import);
    // The options go from the logic to the boxes here and back in Otworz.
    CheckBoxDzielPliki->setChecked(m_logika.DzielPliki);
    CheckBoxZachowajStruktureFolderow->setChecked(m_logika.ZachowajStrukture);
    setWindowTitle(import ? tr("Import danych do wersji mobilnej") : tr("Aktualizuj łącza do plików multimedialnych"));
    BitBtnAktualizuj->setText(import ? tr("Importuj dane") : tr("Aktualizuj"));
    Model->setHorizontalHeaderLabels(
        {tr("Typ obiektu"), tr("Nazwa pliku"), tr("Folder"), import ? tr("Status") : tr("Nowy folder")});
    ListView1->setColumnWidth(0, 140);
    ListView1->setColumnWidth(1, 200);
    ListView1->setColumnWidth(2, 300);
    ListView1->setColumnWidth(3, import ? 70 : 200);
}

void TFormZdjeciaAktualizujLacza::FormActivate()
{
    // An activation can be delivered by processEvents in the middle of a run, and rebuilding the
    // list then would disturb the rows the logic is working on.
    if (!m_zajety)
        OdswiezListe();
}

// Makes the logic build its list anew, whereas PokazWiersze just displays what the logic already
// holds.
void TFormZdjeciaAktualizujLacza::OdswiezListe()
{
    m_logika.OdswiezListe();
    PokazWiersze();
}

void TFormZdjeciaAktualizujLacza::PokazWiersze()
{
    // Removes the rows and not the whole content, because QStandardItemModel::clear would drop the
    // header set by SetTryb too.
    Model->removeRows(0, Model->rowCount());
    const bool import = m_logika.Tryb() == 1;
    for (const RelinkRow& w : m_logika.Wiersze()) {
        // The folders get native separators for display alone; the logic's rows stay as they are.
        // The model owns the items after appendRow.
        QList<QStandardItem*> r{
            new QStandardItem(w.caption), new QStandardItem(w.fileName),
            new QStandardItem(QDir::toNativeSeparators(w.folder)),
            new QStandardItem(w.fourth == QLatin1String("-") ? w.fourth : QDir::toNativeSeparators(w.fourth))};
        r[3]->setTextAlignment(import ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        Model->appendRow(r);
    }
    LabelDir->setText(m_logika.Podsumowanie());
    // The import needs a loaded base and at least one row; relinking needs at least one file
    // found. With 12 missing files and none found the button is off, with 3 found it is on.
    BitBtnAktualizuj->setEnabled(import ? m_logika.Baza() != nullptr && !m_logika.Wiersze().isEmpty()
                                        : m_logika.Znalezione() > 0);
}

// Calls have to come in pairs, true and then false: the override cursors form a stack, and an
// unpaired call would leave the wait cursor on or take off somebody else's.
void TFormZdjeciaAktualizujLacza::Zajety(bool zajety)
{
    m_zajety = zajety;
    BitBtnZamknij->setEnabled(!zajety);
    BitBtnSzukaj->setEnabled(!zajety);
    // Does not look at the rows, so PokazWiersze has to come after Zajety(false) to set this
    // button by the result.
    BitBtnAktualizuj->setEnabled(!zajety);
    BitBtnWczytaj->setEnabled(!zajety);
    BitBtnStop->setEnabled(zajety);
    if (zajety)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFormZdjeciaAktualizujLacza::BitBtnSzukajClick()
{
    Zajety(true);
    // The field may hold native separators, put there by the folder dialog, so the path is
    // normalized before the search.
    const bool ok = m_logika.Szukaj(NormalizePath(AdvDirectoryEditFolderMultimedia->text()));
    Zajety(false);
    if (ok)
        PokazWiersze();
}

// A load that yields no base shows in PokazWiersze, which then keeps the import button disabled.
void TFormZdjeciaAktualizujLacza::BitBtnWczytajClick()
{
    m_logika.Wczytaj(AdvFileNameEditKVFile->text());
    PokazWiersze();
}

// Runs the main button of both modes, the relinking and the import.
void TFormZdjeciaAktualizujLacza::Otworz()
{
    // Copied before the run starts; a box clicked during the run has no effect on it.
    m_logika.DzielPliki = CheckBoxDzielPliki->isChecked();
    m_logika.ZachowajStrukture = CheckBoxZachowajStruktureFolderow->isChecked();
    m_logika.UsunPliki = CheckBoxUsunPlikiMultimedialne->isChecked();
    Zajety(true);
    m_logika.Zastosuj();
    Zajety(false);
    PokazWiersze();
}

void TFormZdjeciaAktualizujLacza::done(int result)
{
    // Esc and the close button of the title bar reach done through QDialog as well. Ending the
    // dialog here would return to the caller while the logic is still running.
    if (m_zajety)
        return;
    ProgramDialog::done(result);
}
