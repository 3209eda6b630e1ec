/*
 * Lets the user pick a folder, walks it on the window's own thread and acts on one row of the
 * results at a time. The constructor wires the walk's callbacks to the model, so each hit flows
 * from FileWalk through DescribeFoundFile into FoundFilesModel, and from there to the table. Model
 * resets, row removals and selection changes all lead to PoZaznaczeniu, which keeps the row
 * buttons in step with the selection. Because events are processed in the middle of a walk,
 * SzukajClick first has to lock the search button and clear any earlier stop request.
 */
#include "commands/ui/TFormSzukajPlikow.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

using namespace orma::commands;

// ---- the rows ---------------------------------------------------------------------

void FoundFilesModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void FoundFilesModel::Append(const FoundDataFile& file)
{
    // The new row's index is the size before the append: with 3 rows present it is 3. Qt requires
    // it to be announced before the list changes, so that attached views stay in step.
    const int row = static_cast<int>(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.append(file);
    endInsertRows();
}

void FoundFilesModel::RemoveRow(int row)
{
    // Out-of-range rows, including the -1 of an empty selection, are ignored.
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void FoundFilesModel::Sort(int column, bool ascending)
{
    Q_EMIT layoutAboutToBeChanged();
    // Stable sorting keeps ties in their previous order: after sorting by last write and then by
    // size, files of equal size stay in last-write order. Both directions use a strict comparison;
    // simply negating the ascending result would call equal rows "less", which std::stable_sort
    // does not allow.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column, ascending](const FoundDataFile& a, const FoundDataFile& b) {
        const int c = CompareFoundFiles(a, b, column);
        return ascending ? c < 0 : c > 0;
    });
    Q_EMIT layoutChanged();
}

// The pointer leads into the model's own list, so it is good only until the rows next change. Any
// invalid index gives null, which lets callers pass WybranyWiersz() without checking for -1.
const FoundDataFile* FoundFilesModel::Row(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

int FoundFilesModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent means a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int FoundFilesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant FoundFilesModel::data(const QModelIndex& index, int role) const
{
    const FoundDataFile* f = Row(index.row());
    if (!f || role != Qt::DisplayRole)
        return {};
    // These column numbers are shared with headerData, the width table in the dialog's constructor
    // and CompareFoundFiles, so a change of order has to be made in all of them.
    switch (index.column()) {
    case 0:
        return f->path;
    case 1:
        return FileSizeText(f->size);
    case 2:
        return FileTimeText(f->created);
    case 3:
        return FileTimeText(f->lastWrite);
    default:
        return {};
    }
}

QVariant FoundFilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        // The captions are translated in the dialog's context, not the model's.
        return TFormSzukajPlikow::tr("Nazwa pliku");
    case 1:
        return TFormSzukajPlikow::tr("Rozmiar");
    case 2:
        return TFormSzukajPlikow::tr("Data utworzenia");
    case 3:
        return TFormSzukajPlikow::tr("Ostatni zapis");
    default:
        return {};
    }
}

// ---- the dialog -------------------------------------------------------------------

TFormSzukajPlikow::TFormSzukajPlikow(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Szukaj plików programu Ormadel"));
    resize(900, 480);
    auto* layout = new QVBoxLayout(this);

    auto* folder = new QHBoxLayout;
    folder->addWidget(new QLabel(tr("Szukaj w katalogu"), this));
    AdvDirectoryEdit1 = new QLineEdit(this);
    AdvDirectoryEdit1->setObjectName(QStringLiteral("AdvDirectoryEdit1"));
    // Needed for eventFilter to see double clicks in the edit.
    AdvDirectoryEdit1->installEventFilter(this);
    folder->addWidget(AdvDirectoryEdit1, 1);
    PrzyciskKatalogu = new QToolButton(this);
    PrzyciskKatalogu->setText(QStringLiteral("..."));
    folder->addWidget(PrzyciskKatalogu);
    layout->addLayout(folder);

    LabelDir = new QLabel(this);
    LabelDir->setObjectName(QStringLiteral("LabelDir"));
    layout->addWidget(LabelDir);

    auto* srodek = new QHBoxLayout;
    m_model = new FoundFilesModel(this);
    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(m_model);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->setVisible(false);
    // Rows come in the order found until a header sorts them.
    ListView1->horizontalHeader()->setSortIndicatorShown(false);
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets one fixed height from the font, for example 16 + 6 = 22 pixels, so rows are
    // not measured by content as they arrive.
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 6);
    const int szerokosci[] = {400, 70, 125, 125};
    for (int c = 0; c < 4; ++c)
        ListView1->setColumnWidth(c, szerokosci[c]);
    srodek->addWidget(ListView1, 1);
    auto* boczne = new QVBoxLayout;
    const auto przycisk = [this](QBoxLayout* l, const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Without this, Enter in the folder edit could press one of the dialog's buttons.
        b->setAutoDefault(false);
        l->addWidget(b);
        return b;
    };
    ButtonSzukaj = przycisk(boczne, "ButtonSzukaj", tr("Szukaj"));
    ButtonFolder = przycisk(boczne, "ButtonFolder", tr("Folder"));
    ButtonUsun = przycisk(boczne, "ButtonUsun", tr("Usuń"));
    ButtonOtworz = przycisk(boczne, "ButtonOtworz", tr("Otwórz"));
    boczne->addStretch(1);
    srodek->addLayout(boczne);
    layout->addLayout(srodek, 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    ButtonStop = przycisk(dol, "ButtonStop", tr("Stop"));
    ButtonZamknij = przycisk(dol, "ButtonZamknij", tr("Zamknij"));
    layout->addLayout(dol);
    ButtonStop->setEnabled(false);
    for (QPushButton* b : {ButtonFolder, ButtonUsun, ButtonOtworz})
        b->setEnabled(false);

    connect(PrzyciskKatalogu, &QToolButton::clicked, this, [this] { WybierzKatalog(); });
    connect(ButtonSzukaj, &QPushButton::clicked, this, [this] { SzukajClick(); });
    connect(ButtonStop, &QPushButton::clicked, this, [this] { StopClick(); });
    connect(ButtonFolder, &QPushButton::clicked, this, [this] { FolderClick(); });
    connect(ButtonUsun, &QPushButton::clicked, this, [this] { UsunClick(); });
    connect(ButtonOtworz, &QPushButton::clicked, this, [this] { OtworzClick(); });
    connect(ButtonZamknij, &QPushButton::clicked, this, [this] { reject(); });
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { ListView1ColumnClick(c); });
    // The selection model exists only once setModel has run, so this connection has to come after
    // it.
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { PoZaznaczeniu(); });
    // A reset empties the selection without emitting selectionChanged, so the buttons need this
    // signal as well.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { PoZaznaczeniu(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { PoZaznaczeniu(); });

    m_walk.extensions = orma::commands::DataFileExtensions();
    // Eliding to 400 pixels keeps a deep path from stretching the window; the middle is cut, so
    // both ends stay readable.
    m_walk.folderEntered = [this](const QString& f) {
        LabelDir->setText(LabelDir->fontMetrics().elidedText(QDir::toNativeSeparators(f), Qt::ElideMiddle, 400));
    };
    m_walk.fileFound = [this](const QFileInfo& f) { m_model->Append(DescribeFoundFile(f)); };
    // The search runs on the window's thread: the window stays live, and
    // "Stop" comes in, between entries.
    m_walk.entryDone = [] { QCoreApplication::processEvents(); };
}

void TFormSzukajPlikow::Szukaj(const QString& folder, const QString& mask, bool recursive)
{
    m_walk.Walk(folder, mask, recursive);
}

void TFormSzukajPlikow::SzukajClick()
{
    QString folder = AdvDirectoryEdit1->text().trimmed();
    if (folder.isEmpty()) {
        orma::showMessage(GetTekst(27));
        return;
    }
    // Both checks come before the list is cleared, so a rejected folder leaves the earlier results
    // in place.
    if (!QFileInfo(folder).isDir()) {
        orma::showMessage(GetTekst(28));
        return;
    }
    // The reset clears the selection, which disables Folder, Open and Delete.
    m_model->Clear();
    // The walk gets forward slashes and exactly one added separator where none is present:
    // "C:\dane" becomes "C:/dane/", while "/" stays as it is.
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    QApplication::setOverrideCursor(Qt::WaitCursor);
    ButtonZamknij->setEnabled(false);
    // Clicks are delivered during the walk, so an enabled search button could start a second walk
    // inside the first.
    ButtonSzukaj->setEnabled(false);
    ButtonStop->setEnabled(true);
    // StopClick and reject leave the request set even when no search is running; left uncleared,
    // it would make the next search find nothing.
    m_walk.ClearStop();
    Szukaj(folder, QStringLiteral("*.kv*"), true);
    ButtonZamknij->setEnabled(true);
    ButtonSzukaj->setEnabled(true);
    ButtonStop->setEnabled(false);
    // After a stop this counts the rows listed so far.
    LabelDir->setText(GetTekst(107) + QString::number(m_model->rowCount()));
    QApplication::restoreOverrideCursor();
    // Found rows keep the order the user sorted by.
    if (m_posortowane)
        m_model->Sort(m_kolumna, m_rosnaco);
}

// Runs from within the walk's event processing and only leaves a request. Rows already found stay,
// and SzukajClick resumes once the walk returns.
void TFormSzukajPlikow::StopClick()
{
    m_walk.RequestStop();
}

void TFormSzukajPlikow::reject()
{
    // Closing while searching ends the search first.
    m_walk.RequestStop();
    ProgramDialog::reject();
}

int TFormSzukajPlikow::WybranyWiersz() const
{
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Reads the selection afresh instead of relying on signal arguments, so one handler serves all
// three signals.
void TFormSzukajPlikow::PoZaznaczeniu()
{
    const bool wybrany = WybranyWiersz() >= 0;
    for (QPushButton* b : {ButtonFolder, ButtonOtworz, ButtonUsun})
        b->setEnabled(wybrany);
}

void TFormSzukajPlikow::FolderClick()
{
    const FoundDataFile* f = m_model->Row(WybranyWiersz());
    if (!f)
        return;
    // A folder, never the file itself: the system shows it, it runs nothing.
    const QUrl adres = QUrl::fromLocalFile(QFileInfo(f->path).absolutePath());
    if (openExternal)
        openExternal(adres);
    else
        QDesktopServices::openUrl(adres);
}

void TFormSzukajPlikow::UsunClick()
{
    const int row = WybranyWiersz();
    const FoundDataFile* f = m_model->Row(row);
    // A file that has already gone from the disk ends the action without a question, and its row
    // stays.
    if (!f || !QFileInfo::exists(f->path))
        return;
    // Copied because f points into the model's list, which RemoveRow changes.
    const QString path = f->path;
    if (!orma::askTakNie(GetTekst(62) + QDir::toNativeSeparators(path)))
        return;
    // The row goes only after the file has really been deleted; on failure it stays and the user
    // is told.
    if (QFile::remove(path))
        m_model->RemoveRow(row);
    else
        orma::showMessage(GetTekstFormat1(63, QDir::toNativeSeparators(path)));
}

void TFormSzukajPlikow::OtworzClick()
{
    const FoundDataFile* f = m_model->Row(WybranyWiersz());
    if (!f)
        return;
    // Stored before done(), so the path is ready when the caller sees WynikOtworz. That value
    // differs from QDialog's Accepted (1) and Rejected (0), and closing in other ways leaves the
    // path untouched.
    m_plik = f->path;
    done(WynikOtworz);
}

void TFormSzukajPlikow::ListView1ColumnClick(int column)
{
    // A repeated click on the same column flips the direction, another column starts ascending:
    // going from column 0 to 2 sorts ascending, and a second click on 2 sorts descending. The
    // choice is kept for later searches.
    if (column == m_kolumna)
        m_rosnaco = !m_rosnaco;
    else {
        m_kolumna = column;
        m_rosnaco = true;
    }
    m_posortowane = true;
    ListView1->horizontalHeader()->setSortIndicatorShown(true);
    ListView1->horizontalHeader()->setSortIndicator(column, m_rosnaco ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_model->Sort(m_kolumna, m_rosnaco);
}

void TFormSzukajPlikow::WybierzKatalog()
{
    const QString wybrany = QFileDialog::getExistingDirectory(this, tr("Wybierz katalog"), AdvDirectoryEdit1->text());
    // Cancelling the chooser returns an empty string, and the typed folder is then kept.
    if (!wybrany.isEmpty())
        AdvDirectoryEdit1->setText(QDir::toNativeSeparators(wybrany));
}

bool TFormSzukajPlikow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AdvDirectoryEdit1 && event->type() == QEvent::MouseButtonDblClick) {
        WybierzKatalog();
        // Returning true consumes the double click, so the edit does not also select a word.
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}
