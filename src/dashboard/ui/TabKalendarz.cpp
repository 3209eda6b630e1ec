/*
 * Fills a planner of coming anniversaries and shows it as a table, a row per day and a column per
 * kind, with small rich-text pages as cells. OdswiezKalendarz writes m_planer, ModelPlanera sorts
 * its entries into cells, and DelegatPlanera draws them and turns clicks into signals. The parts
 * share an entry's index in m_planer.items: it travels in link addresses, RolaPozycje and
 * PozycjaMenu, and Planner1ItemAttachementClick turns it back into a record id. The indexes hold
 * until the next fill, so the model lets go of the planner before one and takes it back
 * afterwards.
 */
#include "dashboard/ui/TabKalendarz.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <iterator>

#include "commands/CommandHost.h"
#include "dashboard/PlanerKalendarza.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ui/MessageWindows.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "reports/ReportCanvas.h"
#include "program/ProgramFolders.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace UstawieniaGlobalne;

namespace {

// The tab that instance() hands out: the one constructed last, or null before the first and after
// its destruction.
TabKalendarz* gTabKalendarz = nullptr;

// Document margin in pixels on each side of a cell's page, so a cell 120 wide leaves 114 for the
// text.
constexpr int MarginesKomorki = 3;

// While a fill runs, the user's input waits, except Escape, which asks the
// fill to stop: nothing can change the data under the fill.
class FiltrWypelniania : public QObject
{
public:
    // Keeps a reference to the caller's stop flag, so the flag must outlive the filter.
    explicit FiltrWypelniania(bool& przerwij)
        : m_przerwij(przerwij)
    {
        // Installed on the application, the filter sees the events of all its widgets, dialogs and
        // menus included, before they do. Its lifetime is the length of the block, so it must be
        // destroyed before anything that needs an answer from the user.
        qApp->installEventFilter(this);
    }
    ~FiltrWypelniania() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Escape is swallowed like the other keys; its one effect is the flag, which the fill
            // reads at its next progress call.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                m_przerwij = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        // A swallowed Close keeps a window, and with it possibly this tab, from going away while
        // the fill is still on the stack.
        case QEvent::Close:
            return true;
        // Painting, timers and the rest pass, so the window still redraws itself during a long
        // fill.
        default:
            return false;
        }
    }

private:
    bool& m_przerwij;
};

// Lays out a cell's page for drawing, measuring and hit testing alike. All three go through here
// because a difference in font, margin or width would wrap the lines differently and put links
// where they are not seen.
void przygotujDokument(QTextDocument& doc, const QStyleOptionViewItem& option, const QString& html)
{
    doc.setDefaultFont(option.font);
    doc.setDocumentMargin(MarginesKomorki);
    doc.setHtml(html);
    doc.setTextWidth(option.rect.width());
}

} // namespace

// ---- the model ---------------------------------------------------------------------

void ModelPlanera::Ustaw(const PlanerRocznic* planer)
{
    // The reset makes the view drop its model indexes, as rows and columns may both change. A null
    // planner leaves an empty table.
    beginResetModel();
    m_planer = planer;
    m_komorki.clear();
    if (m_planer && m_planer->first.isValid()) {
        // Both end days count: from the 1st to the 30th daysTo gives 29, so there are 30 rows. A
        // last day before the first would give zero or less, which is raised to 0 rows below.
        const int dni = static_cast<int>(m_planer->first.daysTo(m_planer->last)) + 1;
        m_komorki.assign(static_cast<size_t>(std::max(dni, 0)),
                         std::vector<std::vector<int>>(static_cast<size_t>(m_planer->positions)));
        for (qsizetype i = 0; i < m_planer->items.size(); ++i) {
            const PlanerRocznic::Element& e = m_planer->items[i];
            // An entry outside the days or columns gets no cell instead of an out-of-range write.
            // The others are stored by their index in items, so entries that share a day and kind
            // keep the planner's order.
            if (e.begin >= 0 && e.begin < dni && e.position >= 0 && e.position < m_planer->positions)
                m_komorki[static_cast<size_t>(e.begin)][static_cast<size_t>(e.position)].push_back(static_cast<int>(i));
        }
    }
    endResetModel();
}

void ModelPlanera::OdswiezPozycje(int pozycja)
{
    if (!m_planer || pozycja < 0 || pozycja >= m_planer->items.size())
        return;
    const PlanerRocznic::Element& e = m_planer->items[pozycja];
    // begin is the row, counted in days from the planner's first day. The column is one further
    // than position because column 0 holds the date.
    const QModelIndex i = index(e.begin, e.position + 1);
    Q_EMIT dataChanged(i, i);
}

int ModelPlanera::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent yields 0, as Qt expects of a flat model.
    return parent.isValid() ? 0 : static_cast<int>(m_komorki.size());
}

int ModelPlanera::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_planer ? 0 : m_planer->positions + 1;
}

QString ModelPlanera::htmlPozycji(int pozycja) const
{
    const PlanerRocznic::Element& e = m_planer->items[pozycja];
    // The links carry the entry's index in the planner, not the id of a person or union, which
    // would not tell the two apart.
    const QString n = QString::number(pozycja);
    QString html = QStringLiteral("<div style=\"margin-bottom:4px\">");
    if (e.reminder)
        html += QStringLiteral("<span style=\"color:#c77d00\">&#9733;</span> ");
    // Names and lines come from the data, so they are escaped; a "<" in one would otherwise be
    // read as markup and spoil the page.
    html += QStringLiteral("<a href=\"osoba:") + n + QStringLiteral("\"><b>") + HtmlEscape(e.caption) +
            QStringLiteral("</b></a>");
    for (const QString& linia : e.lines)
        html += QStringLiteral("<br>") + HtmlEscape(linia);
    html += QStringLiteral("<br><a href=\"dane:") + n + QStringLiteral("\">") + GetTekst(e.isUnion ? 307 : 217) +
            QStringLiteral("</a>");
    if (!e.address.isEmpty())
        html += QStringLiteral(" &nbsp; <a href=\"") + HtmlEscape(e.address) + QStringLiteral("\">e-mail</a>");
    return html + QStringLiteral("</div>");
}

QVariant ModelPlanera::data(const QModelIndex& index, int role) const
{
    if (!m_planer || !index.isValid())
        return {};
    const QDate dzien = m_planer->first.addDays(index.row());
    // Answered before the columns are told apart, so the colour runs across the whole row, date
    // included. Today is tested first: a Saturday that is today is teal, not grey.
    if (role == Qt::BackgroundRole) {
        if (dzien == Clock::Today())
            return QColor(0x9f, 0xd6, 0xd2); // the current day, teal
        if (dzien.dayOfWeek() == 6)
            return QColor(0xe4, 0xe4, 0xe4);
        if (dzien.dayOfWeek() == 7)
            return QColor(0xff, 0xdc, 0xdc);
        return {};
    }
    // The date column has no entries: for the two own roles it returns an empty value, which
    // callers read as no page and no entries.
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(orma::kalendarz::EtykietaDnia(dzien)) : QVariant();
    // The cells are stored without the date column, hence column 1 of the view is element 0 here.
    const std::vector<int>& pozycje =
        m_komorki[static_cast<size_t>(index.row())][static_cast<size_t>(index.column() - 1)];
    switch (role) {
    // The entries as plain text, one per line: caption "A" with lines "b" and "c" gives "A - b c".
    // The delegate blanks this text where it draws the page itself.
    case Qt::DisplayRole: {
        QStringList linie;
        for (int p : pozycje) {
            const PlanerRocznic::Element& e = m_planer->items[p];
            linie << e.caption +
                         (e.lines.isEmpty() ? QString() : QStringLiteral(" - ") + e.lines.join(QLatin1Char(' ')));
        }
        return linie.join(QLatin1Char('\n'));
    }
    case RolaHtml: {
        QString html;
        for (int p : pozycje)
            html += htmlPozycji(p);
        return html;
    }
    case RolaPozycje: {
        QVariantList lista;
        for (int p : pozycje)
            lista << p;
        return lista;
    }
    default:
        return {};
    }
}

QVariant ModelPlanera::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_planer)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The section is not shifted, so captions must start with the heading of the date column. A
    // section beyond the list gives an empty heading.
    return m_planer->captions.value(section);
}

// ---- the delegate ------------------------------------------------------------------

void DelegatPlanera::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString html = index.data(ModelPlanera::RolaHtml).toString();
    if (index.column() == 0 || html.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // With the text removed the style still draws the background colour and the selection; the
    // page then goes on top. Left in, the plain text would show through under it.
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    QTextDocument doc;
    przygotujDokument(doc, option, html);
    painter->save();
    // The document draws from its own origin, so the painter is moved to the cell's corner and
    // clipped to the cell's size; a page taller than its row would otherwise run into the next
    // one. save and restore keep both changes from the cells drawn later.
    painter->translate(option.rect.topLeft());
    painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
    doc.drawContents(painter);
    painter->restore();
}

QSize DelegatPlanera::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString html = index.data(ModelPlanera::RolaHtml).toString();
    if (index.column() == 0 || html.isEmpty())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem o = option;
    // The height depends on where the lines wrap, so the column's present width is used. In a view
    // that is not a table the option's own width stands.
    if (const auto* widok = qobject_cast<const QTableView*>(option.widget))
        o.rect.setWidth(widok->columnWidth(index.column()));
    QTextDocument doc;
    przygotujDokument(doc, o, html);
    // The cast drops the fraction and the 2 makes up for it: a page 57.6 high asks for 59.
    return QSize(o.rect.width(), static_cast<int>(doc.size().height()) + 2);
}

// Lays the page out again and asks which anchor lies under the point. punkt is in viewport
// coordinates, like option.rect, whose corner is taken off to get a point of the document; its
// width sets the wrapping.
QString DelegatPlanera::LinkW(const QStyleOptionViewItem& option, const QModelIndex& index, const QPoint& punkt)
{
    const QString html = index.data(ModelPlanera::RolaHtml).toString();
    if (html.isEmpty())
        return {};
    QTextDocument doc;
    przygotujDokument(doc, option, html);
    return doc.documentLayout()->anchorAt(punkt - option.rect.topLeft());
}

bool DelegatPlanera::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mysz = static_cast<QMouseEvent*>(event);
        if (mysz->button() == Qt::LeftButton) {
            const QString link = LinkW(option, index, mysz->position().toPoint());
            if (event->type() == QEvent::MouseButtonDblClick) {
                // A double click is reported with or without a link under it, since the tab can
                // also act on the cell as a whole.
                Q_EMIT dwuklik(index, link);
                return true;
            }
            // A click beside the links, like one with another button, goes on to the base class.
            if (!link.isEmpty()) {
                Q_EMIT linkKlikniety(link);
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---- the tab -----------------------------------------------------------------------

TabKalendarz* TabKalendarz::instance()
{
    return gTabKalendarz;
}

TabKalendarz::TabKalendarz(TFormSlownikDrzew& okno, CommandHost& host, QWidget* parent)
    : QWidget(parent),
      m_okno(okno),
      m_host(host)
{
    setObjectName(QStringLiteral("TabKalendarz"));
    gTabKalendarz = this;
    auto* uklad = new QVBoxLayout(this);
    auto* pasek = new QHBoxLayout;
    Naglowek = new QLabel(tr("Kalendarz najbliższych rocznic"), this);
    Naglowek->setObjectName(QStringLiteral("Naglowek"));
    QFont f = Naglowek->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    Naglowek->setFont(f);
    SpeedButton31 = new QPushButton(tr("Odśwież"), this);
    SpeedButton31->setObjectName(QStringLiteral("SpeedButton31"));
    SpeedButton1 = new QPushButton(tr("Opcje wyświetlania ..."), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    Wydrukuj1 = new QPushButton(tr("Wydrukuj"), this);
    Wydrukuj1->setObjectName(QStringLiteral("Wydrukuj1"));
    AdvComboBoxIleDni = new QComboBox(this);
    AdvComboBoxIleDni->setObjectName(QStringLiteral("AdvComboBoxIleDni"));
    AdvComboBoxIleDni->addItems(orma::kalendarz::LiczbyDni());
    auto* etykieta = new QLabel(tr("Liczba dni"), this);
    etykieta->setBuddy(AdvComboBoxIleDni);
    pasek->addWidget(Naglowek);
    pasek->addStretch();
    pasek->addWidget(etykieta);
    pasek->addWidget(AdvComboBoxIleDni);
    pasek->addWidget(SpeedButton31);
    pasek->addWidget(SpeedButton1);
    pasek->addWidget(Wydrukuj1);
    uklad->addLayout(pasek);

    Planner1 = new QTableView(this);
    Planner1->setObjectName(QStringLiteral("Planner1"));
    // Model and delegate are children of the table and are deleted with it.
    Model = new ModelPlanera(Planner1);
    Planner1->setModel(Model);
    auto* delegat = new DelegatPlanera(Planner1);
    Planner1->setItemDelegate(delegat);
    Planner1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Planner1->setSelectionMode(QAbstractItemView::SingleSelection);
    Planner1->setWordWrap(true);
    Planner1->verticalHeader()->hide();
    Planner1->horizontalHeader()->setMinimumSectionSize(120);
    Planner1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Planner1->setMouseTracking(true);
    uklad->addWidget(Planner1, 1);
    connect(delegat, &DelegatPlanera::linkKlikniety, this, &TabKalendarz::ObsluzLink);
    connect(delegat, &DelegatPlanera::dwuklik, this, [this](const QModelIndex& i, const QString& link) {
        // On a name or data link the double click opens that entry's editor: "dane:12" gives entry
        // 12. Elsewhere in the cell it does so when the cell holds a single entry; with several
        // there is no telling which was meant.
        if (link.startsWith(QLatin1String("osoba:")) || link.startsWith(QLatin1String("dane:"))) {
            Planner1ItemAttachementClick(false, link.section(QLatin1Char(':'), 1).toInt());
            return;
        }
        const QVariantList pozycje = i.data(ModelPlanera::RolaPozycje).toList();
        if (pozycje.size() == 1)
            Planner1ItemAttachementClick(false, pozycje.first().toInt());
    });

    PopupMenuWidoki = new QMenu(this);
    PopupMenuWidoki->setObjectName(QStringLiteral("PopupMenuWidoki"));
    QAction* formularz = PopupMenuWidoki->addAction(tr("Formularz rodzinny"));
    formularz->setObjectName(QStringLiteral("Formularzrodzinny1"));
    // PozycjaMenu is read when the action is chosen, not now, so PokazMenuPozycji must set it
    // before the menu opens.
    connect(formularz, &QAction::triggered, this, [this] { Planner1ItemAttachementClick(true, PozycjaMenu); });
    QAction* dane = PopupMenuWidoki->addAction(tr("Formularz z danymi"));
    dane->setObjectName(QStringLiteral("Lista1"));
    connect(dane, &QAction::triggered, this, [this] { Planner1ItemAttachementClick(false, PozycjaMenu); });
    Planner1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Planner1, &QWidget::customContextMenuRequested, this, &TabKalendarz::PokazMenuPozycji);

    PopupMenuAkcjaKalendarz = new QMenu(this);
    PopupMenuAkcjaKalendarz->setObjectName(QStringLiteral("PopupMenuAkcjaKalendarz"));
    // Object names and tags of the options, in the same order as the captions in podpisy and the
    // states in PopupMenuAkcjaKalendarzPopup. An option added or moved in one must be added or
    // moved in all three, and its tag must fit the array of its handler.
    const std::pair<const char*, int> opcje[] = {
        {"PokaRoczniceurodzin1", 1},
        {"Rocznicezgonu1", 2},
        {"Rocznicezwizku1", 3},
        {"Imieniny2", 4},
        {"MCheckBoxroczinceTylkoDlaZyjacych", 20},
        {"MCheckBoxImieninyDlaZyjacych", 21},
        {"MRoczniceDlaZwiazkowTylkoDlaZyjacych", 22},
        {"MCheckBoxTylkoZWlaczonaOpcja", 23},
        {"MCheckBoxOkragleRocznice", 24},
    };
    const QString podpisy[] = {tr("Rocznice urodzin"),
                               tr("Rocznice zgonu"),
                               tr("Rocznice związku"),
                               tr("Imieniny"),
                               tr("Urodziny tylko dla żyjących"),
                               tr("Imieniny tylko dla żyjących"),
                               tr("Rocznice ślubów tylko dla żyjących"),
                               tr("Osoby z ustawioną opcją Przypominaj o rocznicach"),
                               tr("Okrągłe rocznice")};
    for (size_t i = 0; i < std::size(opcje); ++i) {
        // Separates the four kinds from the five filters.
        if (i == 4)
            PopupMenuAkcjaKalendarz->addSeparator();
        QAction* a = PopupMenuAkcjaKalendarz->addAction(podpisy[i]);
        a->setObjectName(QString::fromLatin1(opcje[i].first));
        a->setCheckable(true);
        const int tag = opcje[i].second;
        a->setData(tag);
        connect(a, &QAction::triggered, this, [this, tag] {
            // Tags below 20 are kinds, where at least one must stay on; the rest are filters,
            // which may all be off.
            if (tag < 20)
                Imieniny2Click(tag);
            else
                MCheckBoxroczinceTylkoDlaZyjacychClick(tag);
        });
    }
    connect(PopupMenuAkcjaKalendarz, &QMenu::aboutToShow, this, &TabKalendarz::PopupMenuAkcjaKalendarzPopup);
    connect(SpeedButton31, &QPushButton::clicked, this, &TabKalendarz::OdswiezKalendarz);
    connect(SpeedButton1, &QPushButton::clicked, this, &TabKalendarz::SpeedButton1Click);
    connect(Wydrukuj1, &QPushButton::clicked, this, &TabKalendarz::DrukujKalendarz);
    // Connected after the list was filled, so the first item becoming current does not start a
    // fill from within the constructor. The focus goes to the table, so that later keys no longer
    // change the day count.
    connect(AdvComboBoxIleDni, &QComboBox::currentIndexChanged, this, [this] {
        Planner1->setFocus();
        OdswiezKalendarz();
    });
}

TabKalendarz::~TabKalendarz()
{
    // A newer tab may have taken the pointer over; its entry must not be cleared by the older
    // one's end.
    if (gTabKalendarz == this)
        gTabKalendarz = nullptr;
}

void TabKalendarz::OdswiezKalendarz()
{
    // The fill handles events as it goes, so a call can arrive here while one is running; a second
    // fill would write the same m_planer under the first.
    if (m_wypelnianie)
        return;
    m_wypelnianie = true;
    // Cleared at the start, so an Escape or PrzerwijWypelnianie from before has no effect on this
    // fill.
    m_przerwij = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    orma::kalendarz::OpcjeKalendarza opcje = orma::kalendarz::OpcjeZUstawien();
    bool ok = false;
    // The day count comes from the box and replaces the one from the settings; text that is no
    // number counts as 30.
    opcje.dni = AdvComboBoxIleDni->currentText().toInt(&ok);
    if (!ok)
        opcje.dni = 30;
    // The view may repaint during the fill, while m_planer is being rewritten. Without a planner
    // the model is empty and cannot reach for entries that are no longer there.
    Model->Ustaw(nullptr);
    bool przerwano = false;
    {
        // The block ends the filter before the message below; still installed, it would swallow
        // the clicks and keys needed to close that message.
        FiltrWypelniania filtr(m_przerwij);
        // The callback lets waiting events through, Escape among them, and returns true once a
        // stop was asked for.
        przerwano = orma::kalendarz::OdswiezKalendarz(ProgramDatabase(), opcje, Clock::Today(), m_planer, [this] {
            QCoreApplication::processEvents();
            return m_przerwij;
        });
    }
    // Also done after a stop: what the fill left in m_planer is shown.
    Model->Ustaw(&m_planer);
    // Row heights do not follow the pages by themselves, so they are measured anew through the
    // delegate's sizeHint.
    Planner1->resizeRowsToContents();
    QApplication::restoreOverrideCursor();
    m_wypelnianie = false;
    if (przerwano)
        orma::showMessage(tr("Przerwano wyświetlanie danych do kalendarza!"));
}

void TabKalendarz::DrukujKalendarz()
{
    // The report is written to the shared canvas first and then shown. It is given m_planer as it
    // stands, without a refresh here.
    ReportCanvas& canvas = ReportCanvas::instance();
    KalendarzRocznic(ProgramDatabase(), canvas, Naglowek->text(), m_planer, true, true, -1, true, true, true, true);
    canvas.PokazPodglad(false, QString(), false);
}

void TabKalendarz::Imieniny2Click(int tag)
{
    // In the order of the tags: tag 3 flips element 2, KalendarzPokazRz.
    bool* rodzaje[] = {&KalendarzPokazUr, &KalendarzPokazZr, &KalendarzPokazRz, &KalendarzPokazIm};
    if (tag < 1 || tag > 4)
        return;
    *rodzaje[tag - 1] = !*rodzaje[tag - 1];
    // A calendar without kinds would have nothing to show, so switching off the last one brings a
    // message and turns birthdays on. If name days alone were on, unticking them leaves birthdays
    // alone on.
    if (!KalendarzPokazUr && !KalendarzPokazZr && !KalendarzPokazRz && !KalendarzPokazIm) {
        orma::showMessage(GetTekst(1180));
        KalendarzPokazUr = true;
    }
    OdswiezKalendarz();
}

void TabKalendarz::MCheckBoxroczinceTylkoDlaZyjacychClick(int tag)
{
    // In the order of the tags from 20 up: tag 22 flips element 2, CheckBoxRoczniceZDlaZyjacych.
    bool* opcje[] = {&CheckBoxroczinceTylkoDlaZyjacych, &CheckBoxImieninyDlaZyjacych, &CheckBoxRoczniceZDlaZyjacych,
                     &CheckBoxTylkoZWlaczonaOpcja, &CheckBoxOkragleRocznice};
    if (tag < 20 || tag > 24)
        return;
    *opcje[tag - 20] = !*opcje[tag - 20];
    OdswiezKalendarz();
    // The desktop page's anniversaries obey three of these.
    ProgramDatabase().SetPulpitDirty(true);
}

// Sets the ticks from the flags each time the menu is about to show, as the flags can change
// without a click here, for instance when birthdays are forced back on. setChecked does not emit
// triggered, so no handler runs.
void TabKalendarz::PopupMenuAkcjaKalendarzPopup()
{
    const bool stany[] = {KalendarzPokazUr,
                          KalendarzPokazZr,
                          KalendarzPokazRz,
                          KalendarzPokazIm,
                          CheckBoxroczinceTylkoDlaZyjacych,
                          CheckBoxImieninyDlaZyjacych,
                          CheckBoxRoczniceZDlaZyjacych,
                          CheckBoxTylkoZWlaczonaOpcja,
                          CheckBoxOkragleRocznice};
    // Counts the options without the separator: the action at place 5 of the menu takes state 4.
    int i = 0;
    for (QAction* a : PopupMenuAkcjaKalendarz->actions())
        if (!a->isSeparator() && i < 9)
            a->setChecked(stany[i++]);
}

void TabKalendarz::SpeedButton1Click()
{
    PopupMenuAkcjaKalendarz->popup(SpeedButton1->mapToGlobal(QPoint(0, SpeedButton1->height())));
}

void TabKalendarz::PokazMenuPozycji(const QPoint& punkt)
{
    const QModelIndex i = Planner1->indexAt(punkt);
    // Off the table, in the date column and in an empty cell this list is empty, and no menu
    // opens.
    const QVariantList pozycje = i.data(ModelPlanera::RolaPozycje).toList();
    if (pozycje.isEmpty())
        return;
    // The cell's first entry is the default; a name or data link under the point replaces it
    // below. An e-mail link carries no index and leaves the default.
    PozycjaMenu = pozycje.first().toInt();
    QStyleOptionViewItem opcje;
    opcje.initFrom(Planner1->viewport());
    opcje.rect = Planner1->visualRect(i);
    const QString link = DelegatPlanera::LinkW(opcje, i, punkt);
    if (link.startsWith(QLatin1String("osoba:")) || link.startsWith(QLatin1String("dane:")))
        PozycjaMenu = link.section(QLatin1Char(':'), 1).toInt();
    PopupMenuWidoki->popup(Planner1->viewport()->mapToGlobal(punkt));
}

void TabKalendarz::ObsluzLink(const QString& adres)
{
    // The name leads to the editor and the data link to the family form; mid skips the prefix, so
    // "osoba:12" gives 12.
    if (adres.startsWith(QLatin1String("osoba:"))) {
        Planner1ItemAttachementClick(false, adres.mid(6).toInt());
    } else if (adres.startsWith(QLatin1String("dane:"))) {
        Planner1ItemAttachementClick(true, adres.mid(5).toInt());
    } else {
        const QUrl url(adres);
        // Of other addresses, those with the mailto scheme and something after it are passed on;
        // the rest are ignored.
        if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 && !url.path().isEmpty())
            m_okno.OtworzZewnetrznie(url);
    }
}

void TabKalendarz::Planner1ItemAttachementClick(bool sender, int pozycja)
{
    // Also turns away the -1 that PozycjaMenu holds before a menu was opened.
    if (pozycja < 0 || pozycja >= m_planer.items.size())
        return;
    // tag is the id of a union or of a person, depending on isUnion, so the two must be read
    // together. Both are copied before the editors below are called.
    const int id = m_planer.items[pozycja].tag;
    const bool zwiazek = m_planer.items[pozycja].isUnion;
    KVBaza& baza = ProgramDatabase();
    if (!zwiazek) {
        // The planner is a snapshot, and the person may have gone from the database since the
        // fill.
        if (!baza.FindOsoba(id))
            return;
        if (sender)
            m_host.PokazFormularzRodzinny(id, -1);
        else
            m_host.EdytujOsobe(id, false, true);
        // Looked up again because the editor may have changed or removed the person. The new
        // reminder flag goes into the planner and its cell is redrawn, which spares a whole
        // refill; a removed person loses the star.
        const TDaneOsoby* o = baza.FindOsoba(id);
        m_planer.items[pozycja].reminder = o && o->Rocznice == 1;
        Model->OdswiezPozycje(pozycja);
        m_host.OtworzFormularzRodzinny();
        return;
    }
    const TRodzina* z = baza.FindZwiazek(id);
    if (!z)
        return;
    if (sender) {
        // The family form is centred on a person: the husband, or the wife where Maz is -1. With
        // both -1 it is not filled.
        const int srodek = z->Maz != -1 ? z->Maz : z->Zona;
        if (srodek != -1)
            m_host.PokazFormularzRodzinny(srodek, id);
    } else {
        m_host.EdytujZwiazek(id, 1);
    }
    // Fetched again, as the union may have been edited or removed meanwhile; if it is gone, its
    // entry stays as it was. The star shows when at least one of the partners has the reminder
    // set.
    if ((z = baza.FindZwiazek(id))) {
        const TDaneOsoby* maz = baza.FindOsoba(z->Maz);
        const TDaneOsoby* zona = baza.FindOsoba(z->Zona);
        m_planer.items[pozycja].reminder = (maz && maz->Rocznice == 1) || (zona && zona->Rocznice == 1);
        Model->OdswiezPozycje(pozycja);
    }
    if (sender)
        m_host.OtworzFormularzRodzinny();
}

void TabKalendarz::Rocznicelubne1Click()
{
    // The dialog lives on the stack and owns its contents, so all of it goes when execModal
    // returns.
    QDialog okno(&m_okno);
    okno.setObjectName(QStringLiteral("RocznicelubneOkno"));
    okno.setWindowTitle(tr("Rocznice ślubu"));
    okno.resize(250, 400);
    auto* uklad = new QVBoxLayout(&okno);
    auto* tekst = new QTextBrowser(&okno);
    tekst->setHtml(orma::kalendarz::NazwyRocznicSlubnychHtml());
    uklad->addWidget(tekst);
    auto* przyciski = new QDialogButtonBox(&okno);
    QPushButton* zamknij = przyciski->addButton(tr("Zamknij"), QDialogButtonBox::RejectRole);
    connect(zamknij, &QPushButton::clicked, &okno, &QDialog::reject);
    uklad->addWidget(przyciski);
    orma::execModal(okno);
}

void TabKalendarz::Kartkazkalendarza1Click()
{
    // The page is chosen by today's date and by whether the program's language is Polish, and is
    // opened outside the program.
    m_okno.OtworzZewnetrznie(orma::kalendarz::KartkaZKalendarza(
        Clock::Today(), gTeksty->KodJezyka == QLatin1String("PL"), Foldery().SettingsFile));
}
