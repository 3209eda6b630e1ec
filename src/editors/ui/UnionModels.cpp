/*
 * Supplies the children and union tables with text, fonts, icons and row colours as read-only Qt
 * models. Neither model copies its rows: both keep a reference to a list held elsewhere and read
 * it whenever a view asks. The holder therefore changes the list first and then calls Reset, so
 * the view asks for everything again. The children's model has two column layouts, fixed at
 * construction, and its column count, cell values and headings must agree for each of them.
 */
#include "editors/ui/UnionModels.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

QColor KolorWiersza(int wiersz)
{
    // Colour numbers with red in the lowest byte: 0x00E1FFFF and 0x00FDFFFF.
    return wiersz % 2 == 0 ? QColor(0xFF, 0xFF, 0xE1) : QColor(0xFF, 0xFF, 0xFD);
}

// The list is bound by reference, so it must outlive the model; a temporary must not be passed
// here.
ChildrenModel::ChildrenModel(const QList<WierszDziecka>& wiersze, Uklad uklad, QObject* parent)
    : QAbstractTableModel(parent),
      m_wiersze(wiersze),
      m_uklad(uklad)
{
}

// Loads nothing itself: the list already holds the new rows, and the signals make views ask for
// the counts and cells again. A reset also drops a view's selection and current row, so a caller
// that needs them must set them again afterwards.
void ChildrenModel::Reset()
{
    beginResetModel();
    endResetModel();
}

int ChildrenModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means "children of this cell", and a flat table has none.
    return parent.isValid() ? 0 : m_wiersze.size();
}

int ChildrenModel::columnCount(const QModelIndex& parent) const
{
    // Both counts include column 0, which has no text and no heading and only carries the doubtful
    // mark.
    return parent.isValid() ? 0 : (m_uklad == Uklad::Edytor ? 12 : 8);
}

QIcon ChildrenModel::ObrazekWatpliwe()
{
    // Drawn at the first call and then shared by all rows. The delay matters because a QPixmap
    // needs the running GUI application, which does not exist yet during static initialisation.
    static const QIcon ikona = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 160, 40));
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        return QIcon(pm);
    }();
    return ikona;
}

QVariant ChildrenModel::data(const QModelIndex& index, int role) const
{
    // The list may have become shorter before Reset is called, so an index from the old state is
    // checked against the current size.
    if (!index.isValid() || index.row() >= m_wiersze.size())
        return {};
    const WierszDziecka& w = m_wiersze.at(index.row());
    if (role == Qt::DecorationRole && index.column() == 0)
        return w.watpliwe ? ObrazekWatpliwe() : QVariant();
    // Has no column test, so an adopted child's whole row is bold. For other children the request
    // falls through to the empty answer below.
    if (role == Qt::FontRole && w.adopcja) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (role == Qt::BackgroundRole && Paski)
        return KolorWiersza(index.row());
    if (role != Qt::DisplayRole)
        return {};
    // The same column number means different fields in the two layouts: column 3 is the name in
    // the editor but the sex in the other. A new column must be added to the switch, the headings
    // and columnCount together.
    if (m_uklad == Uklad::Edytor) {
        switch (index.column()) {
        case 1:
            return QString::number(w.lp);
        case 2:
            return w.id;
        case 3:
            return w.imieNazwisko;
        case 4:
            return w.plec;
        case 5:
            return w.wiek;
        case 6:
            return w.dataUr;
        case 7:
            return w.miejsceUr;
        case 8:
            return w.dataZg;
        case 9:
            return w.miejsceZg;
        case 10:
            return w.miejscePochZam;
        case 11:
            return w.przyrostek;
        default:
            return {};
        }
    }
    switch (index.column()) {
    case 1:
        return QString::number(w.lp);
    case 2:
        return w.imieNazwisko;
    case 3:
        return w.plec;
    case 4:
        return w.wiek;
    case 5:
        return w.dataUr;
    case 6:
        return w.dataZg;
    case 7:
        return w.miejsceZgZam;
    default:
        return {};
    }
}

QVariant ChildrenModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (m_uklad == Uklad::Edytor) {
        static const char* const naglowki[] = {"",
                                               QT_TR_NOOP("LP"),
                                               QT_TR_NOOP("ID/Ident."),
                                               QT_TR_NOOP("Imię i nazwisko"),
                                               QT_TR_NOOP("Płeć"),
                                               QT_TR_NOOP("Wiek"),
                                               QT_TR_NOOP("Data ur."),
                                               QT_TR_NOOP("Miejsce ur."),
                                               QT_TR_NOOP("Data zg."),
                                               QT_TR_NOOP("Miejsce zg."),
                                               QT_TR_NOOP("Msc. zam. / Msc. poch."),
                                               QT_TR_NOOP("Przyrostek")};
        // The range is checked before the array is read. The table holds untranslated source texts
        // marked for the translation tools, and tr() runs at each request, so headings follow the
        // translator installed at that time. The empty heading skips tr().
        return section >= 0 && section < 12 ? (*naglowki[section] ? tr(naglowki[section]) : QString()) : QString();
    }
    static const char* const naglowki[] = {"",
                                           QT_TR_NOOP("LP"),
                                           QT_TR_NOOP("Imię i nazwisko"),
                                           QT_TR_NOOP("Płeć"),
                                           QT_TR_NOOP("Wiek"),
                                           QT_TR_NOOP("Data ur."),
                                           QT_TR_NOOP("Data zg."),
                                           QT_TR_NOOP("Miejsce zam. / Miejsce zgonu")};
    return section >= 0 && section < 8 ? (*naglowki[section] ? tr(naglowki[section]) : QString()) : QString();
}

// Keeps a reference under the same lifetime rule as the children's model.
UnionRowsModel::UnionRowsModel(const QList<PersonUnions::WierszZwiazku>& wiersze, QObject* parent)
    : QAbstractTableModel(parent),
      m_wiersze(wiersze)
{
}

void UnionRowsModel::Reset()
{
    beginResetModel();
    endResetModel();
}

int UnionRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_wiersze.size();
}

int UnionRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant UnionRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_wiersze.size())
        return {};
    // Striping is unconditional here, while the children's model does it only with Paski set. Both
    // count from row 0, so rows 0 and 2 share one colour and row 1 has the other.
    if (role == Qt::BackgroundRole)
        return KolorWiersza(index.row());
    if (role != Qt::DisplayRole)
        return {};
    const PersonUnions::WierszZwiazku& w = m_wiersze.at(index.row());
    // The column order must match headerData, and the number of cases must match columnCount.
    switch (index.column()) {
    case 0:
        return w.wspolmalzonek;
    case 1:
        return w.slub;
    case 2:
        return w.zakonczenie;
    default:
        return {};
    }
}

QVariant UnionRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("Współmałżonek");
    case 1:
        return tr("Związek");
    case 2:
        return tr("Zakończenie");
    default:
        return {};
    }
}
