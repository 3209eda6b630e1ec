/*
 * Turns a chart's structure tree, or the saved persons of a graph view, into table rows whose
 * texts are computed in advance. Filling reduces a tree node to an element and a group number, and
 * that pair later leads back to the person and the box part without the tree. Sorting uses keys
 * cached in the rows; a refill or a row refresh sets m_tagKluczy to -1 so that the next sort
 * builds them again. Sortuj emits no signals, so its callers here wrap it in a model reset or a
 * layout change. The column widths of a data scope are worked out apart from the model.
 */
#include "treewindow/ListaOsobWidoku.h"

#include <QCollator>
#include <QColor>
#include <QFont>

#include <algorithm>

#include "chart/TElement.h"
#include "chart/TWidokChart.h"
#include "chart/WidokOperacje.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "treewindow/StrukturaDrzewa.h"

// Indexed by column, so the order must match the Kol constants: column 3 sorts by tag 6 and
// columns 10 to 16 by tags 1000 to 1006.
const std::array<int, ListaOsobModel::LiczbaKolumn> ListaOsobModel::Tagi = {
    0, 1, 20, 6, 2, 3, 4, 10, 5, 11, 1000, 1001, 1002, 1003, 1004, 1005, 1006};
const std::array<int, ListaOsobModel::LiczbaKolumn> ListaOsobModel::DomyslneSzerokosci = {
    25, 40, 70, 70, 150, 40, 150, 80, 150, 80, 150, 150, 150, 150, 150, 150, 150};

namespace {

enum Kol : int {
    KolObraz = 0,
    KolLp = 1,
    KolId = 2,
    KolNumer = 3,
    KolOpis = 4,
    KolPlec = 5,
    KolDataUr = 6,
    KolMiejsceUr = 7,
    KolDataZg = 8,
    KolMiejsceZg = 9,
    KolTytul = 10,
};

// Succeeds only when the whole text is an integer: "12" gives 12, while "12a" and an empty text
// return false.
bool liczbaCalkowita(const QString& t, qlonglong& wartosc)
{
    bool ok = false;
    wartosc = t.toLongLong(&ok);
    return ok;
}

// Used for the sort key only, the cell keeps its text: "(3)" is sorted as "Z(3)", among the
// letters instead of by its bracket.
QString tekstNumeru(const QString& t)
{
    return !t.isEmpty() && t.startsWith(QLatin1Char('(')) ? QLatin1Char('Z') + t : t;
}

// The inverse of Tagi: tag 6 gives column 3, an unknown tag gives -1.
int kolumnaTagu(int tag)
{
    for (int i = 0; i < ListaOsobModel::LiczbaKolumn; ++i) {
        if (ListaOsobModel::Tagi[static_cast<size_t>(i)] == tag)
            return i;
    }
    return -1;
}

} // namespace

ListaOsobModel::ListaOsobModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    static const char* const naglowki[] = {"",
                                           QT_TR_NOOP("LP"),
                                           QT_TR_NOOP("ID/Ident."),
                                           QT_TR_NOOP("Numer"),
                                           QT_TR_NOOP("Opis osoby"),
                                           QT_TR_NOOP("Płeć"),
                                           QT_TR_NOOP("Data urodzenia"),
                                           QT_TR_NOOP("Miejsce ur."),
                                           QT_TR_NOOP("Data zgonu"),
                                           QT_TR_NOOP("Miejsce zg."),
                                           QT_TR_NOOP("Tytuł")};
    // The literals are only marked for translation above; tr() looks them up here, when the model
    // is made. Column 0 keeps an empty caption.
    for (int i = 1; i <= KolTytul; ++i)
        m_naglowki[static_cast<size_t>(i)] = tr(naglowki[i]);
    for (int i = 1; i <= 6; ++i)
        m_naglowki[static_cast<size_t>(KolTytul + i)] = tr("Linia %1").arg(i);
}

int ListaOsobModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent has to report 0; columnCount follows the same
    // rule.
    return parent.isValid() ? 0 : static_cast<int>(m_wiersze.size());
}

int ListaOsobModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LiczbaKolumn;
}

void ListaOsobModel::UstawNaglowki(const TWidokChart& widok)
{
    // The clamp keeps the index inside the 17 captions: with 2 lines j runs to 6 and the last
    // column written is 16. With 0 lines only columns 10 to 14 are written, and 15 and 16 keep
    // their earlier captions.
    const int linie = std::clamp(widok.Widok.Ustawienia.OpisZwLiczbaLinii, 0, 2);
    for (int j = 0; j < linie + 5; ++j) {
        const QString t = GetLinearColumnCaption(widok, j);
        m_naglowki[static_cast<size_t>(KolTytul + j)] = t;
    }
    Q_EMIT headerDataChanged(Qt::Horizontal, KolTytul, LiczbaKolumn - 1);
}

QVariant ListaOsobModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= LiczbaKolumn)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_naglowki[static_cast<size_t>(section)];
    if (role == Qt::TextAlignmentRole) {
        // The right-aligned tags are those of "LP", the identifier and the two dates, the same
        // columns that data() aligns right.
        const int tag = Tagi[static_cast<size_t>(section)];
        return QVariant::fromValue(tag == 1 || tag == 20 || tag == 4 || tag == 5 ? Qt::AlignRight | Qt::AlignVCenter
                                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role == Qt::InitialSortOrderRole && section == m_kolumnaSortowania)
        return m_rosnaco ? Qt::AscendingOrder : Qt::DescendingOrder;
    return {};
}

QVariant ListaOsobModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Wiersz& w = m_wiersze[static_cast<size_t>(index.row())];
    const int k = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return w.teksty[static_cast<size_t>(k)];
    case Qt::TextAlignmentRole:
        if (k == KolLp || k == KolId || k == KolDataUr || k == KolDataZg)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (k == KolPlec)
            return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return index.row() % 2 ? QColor(0xFF, 0xFF, 0xE1) : QColor(0xFF, 0xFF, 0xFD);
    case Qt::ForegroundRole: {
        // The highlight belongs to the box part, not to the element, so two rows of one element
        // can differ in colour. Rows without an element are never coloured.
        const ObiektGraficzny* c = Czesc(index.row());
        if (w.element && c && c->Wyrozniony)
            return QColor(0x22, 0x22, 0xFF);
        return {};
    }
    case Qt::FontRole:
        if (w.element && w.element->Adopcja) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case RolaNarysowany:
        return w.element && w.element->Narysowany;
    case Qt::DecorationRole:
        if (k == KolObraz && w.element && w.element->Narysowany)
            return QColor(0x2E, 0x8B, 0x57);
        return {};
    default:
        return {};
    }
}

// Decodes the group number of the row: 0 asks for part (0, 0), 5 for the couple's part (1, 0), and
// 12 for part (1, 2), the union entry with index 2.
ObiektGraficzny* ListaOsobModel::Czesc(int wiersz) const
{
    const Wiersz& w = WierszAt(wiersz);
    if (!w.element)
        return nullptr;
    if (w.grupa == 0)
        return w.element->GetObiektGraficzny(0, 0);
    if (w.grupa == 5)
        return w.element->GetObiektGraficzny(1, 0);
    return w.element->GetObiektGraficzny(1, w.grupa - 10);
}

TDaneOsoby* ListaOsobModel::OsobaWiersza(const Wiersz& w)
{
    if (!w.element)
        return w.osoba;
    // Stays null when GetPartNode finds no person; such a row then shows dashes. The decoding of
    // the group must stay the same as in Czesc.
    TDaneOsoby* osoba = nullptr;
    if (w.grupa == 0)
        w.element->GetPartNode(0, 0, nullptr, &osoba);
    else if (w.grupa == 5)
        w.element->GetPartNode(1, 0, nullptr, &osoba);
    else
        w.element->GetPartNode(1, w.grupa - 10, nullptr, &osoba);
    return osoba;
}

// The sort column and direction survive, so the next fill is sorted as before.
void ListaOsobModel::Wyczysc()
{
    beginResetModel();
    m_wiersze.clear();
    m_widok = nullptr;
    endResetModel();
}

void ListaOsobModel::UstawWiersze(std::vector<Wiersz> wiersze)
{
    beginResetModel();
    m_wiersze = std::move(wiersze);
    // Keys cached for the earlier rows say nothing about the new ones; without this a sort by the
    // same tag would return early and compare rows that have no keys.
    m_tagKluczy = -1;
    if (m_kolumnaSortowania >= 0)
        Sortuj(m_kolumnaSortowania, m_rosnaco);
    endResetModel();
}

// Fills the columns from "ID/Ident." to "Miejsce zg." and leaves "LP", "Numer" and, for a known
// person, the title and lines to the caller. Without a person it dashes everything from "Opis
// osoby" to the last column, so a caller that wants to keep the later columns must put them back.
void ListaOsobModel::wypelnijDaneOsoby(Wiersz& w, int formatOpisu, bool formatWidoku)
{
    TDaneOsoby* o = w.osoba;
    auto& t = w.teksty;
    if (!o) {
        for (int k = KolOpis; k < LiczbaKolumn; ++k)
            t[static_cast<size_t>(k)] = QStringLiteral("-");
        return;
    }
    KV_OpisOsoby opis = formatWidoku && m_widok
                            ? ListaOpisowOsoby().GetOpisWidoku(formatOpisu, m_widok->Widok.Ustawienia.Zestaw)
                            : OpisOsobyRaportu;
    opis.InitByType(0);
    t[KolId] = GetOsobaIdText(*o, false);
    t[KolOpis] = o->DisplayName(opis).trimmed();
    t[KolPlec] = o->Plec == 0 || o->Plec == 1 ? o->GetPlecText(false).left(1) : QStringLiteral("?");
    t[KolDataUr] = o->GetDataUrodzenia().ToDisplayText();
    t[KolMiejsceUr] = o->Miejsceur;
    // A dead person without a date still gets "+", so an empty cell means a living one. The
    // clearing in the other branch matters on a refresh, when the row may still hold an earlier
    // date and place.
    if (o->Zmarla) {
        const QString d = o->Datazg.ToDisplayText();
        t[KolDataZg] = d.isEmpty() ? QStringLiteral("+") : d;
        t[KolMiejsceZg] = o->Miejscezg;
    } else {
        t[KolDataZg].clear();
        t[KolMiejsceZg].clear();
    }
}

// Needs m_widok to be set already. indeksZwiazku is a position in the element's Zwiazki and counts
// only when czescZwiazku is true: index 2 of a person becomes group 12, while a couple element
// takes group 5 whatever the index.
void ListaOsobModel::dodajWierszElementu(TElement& element, int numer, bool czescZwiazku, int indeksZwiazku)
{
    Wiersz w;
    w.element = &element;
    w.teksty[KolLp] = QString::number(numer);
    if (czescZwiazku) {
        if (element.Rodzaj == TElement::RodzajOsoba)
            w.grupa = 10 + indeksZwiazku;
        else if (element.IsZwiazek())
            w.grupa = 5;
    }
    w.osoba = OsobaWiersza(w);
    // The row goes into the list before its texts are complete, because Czesc finds it by row
    // number. The reference taken next holds only until another row is added.
    m_wiersze.push_back(std::move(w));
    Wiersz& r = m_wiersze.back();
    const ObiektGraficzny* c = Czesc(static_cast<int>(m_wiersze.size()) - 1);
    r.teksty[KolId] = r.osoba ? GetOsobaIdText(*r.osoba, false) : QString();
    r.teksty[KolNumer] = c ? c->Numer : QString();
    wypelnijDaneOsoby(r, m_widok->Widok.Ustawienia.Zestaw.FormatOpisu, true);
    // The dashes are already in place for a row without a person, so its part's title and lines
    // must not overwrite them.
    if (!r.osoba)
        return;
    if (!c) {
        for (int k = KolTytul; k < LiczbaKolumn; ++k)
            r.teksty[static_cast<size_t>(k)] = QStringLiteral("-");
        return;
    }
    // The "\r\n" pair is replaced first, so a line break becomes one space and not two.
    r.teksty[KolTytul] = QString(c->Tytul)
                             .replace(QLatin1String("\r\n"), QLatin1String(" "))
                             .replace(QLatin1Char('\n'), QLatin1Char(' '))
                             .replace(QLatin1Char('\r'), QLatin1Char(' '));
    for (int i = 0; i < 4; ++i)
        r.teksty[static_cast<size_t>(KolTytul + 1 + i)] = c->Linie[static_cast<size_t>(i)];
    r.teksty[KolTytul + 5] = c->OpisZwiazku1;
    r.teksty[KolTytul + 6] = c->OpisZwiazku2;
}

// A null person still gets a row, with its number, an empty identifier and dashes, so the
// numbering follows the saved list even where a person is not found.
void ListaOsobModel::dodajWierszOsoby(TDaneOsoby* osoba, int numer)
{
    Wiersz w;
    w.osoba = osoba;
    w.teksty[KolLp] = QString::number(numer);
    w.teksty[KolId] = osoba ? GetOsobaIdText(*osoba, false) : QString();
    wypelnijDaneOsoby(w, m_widok->Widok.Ustawienia.Zestaw.FormatOpisu, true);
    for (int k = KolTytul; k < LiczbaKolumn; ++k)
        w.teksty[static_cast<size_t>(k)] = QStringLiteral("-");
    m_wiersze.push_back(std::move(w));
}

void ListaOsobModel::Wypelnij(TWidokChart& widok, const StrukturaDrzewa& struktura)
{
    beginResetModel();
    m_wiersze.clear();
    m_widok = &widok;
    m_tagKluczy = -1;
    if (widok.Widok.Ustawienia.Tryb == 5) {
        int n = 1;
        m_wiersze.reserve(widok.Graf.Ustawienia.ZapisaneOsoby.size());
        for (int id : widok.Graf.Ustawienia.ZapisaneOsoby)
            dodajWierszOsoby(widok.Baza ? widok.Baza->FindOsoba(id) : nullptr, n++);
    } else {
        const std::vector<StructureTreeNode*> wezly = struktura.Wszystkie();
        m_wiersze.reserve(wezly.size());
        const StructureTreeNode* przodkowie = struktura.WezelPrzodkow();
        const StructureTreeNode* potomkowie = struktura.WezelPotomkow();
        // In a view with both directions the root's person and partners also stand under the
        // descendants' root. The nodes directly under the ancestors' root are then skipped, which
        // leaves one row for each of them.
        const bool obieStrony = potomkowie && potomkowie->LiczbaDzieci() > 0;
        int numer = 1;
        for (StructureTreeNode* w : wezly) {
            if (!w->Element)
                continue;
            if (w->Rodzic == przodkowie && obieStrony)
                continue;
            TElement& e = *w->Element;
            int indeks = w->Pozycja();
            // A node shows a partner when its parent node carries the same element, or when it is
            // the second node of a couple element.
            bool czesc = (w->Rodzic && w->Rodzic->Element == w->Element) || (e.IsZwiazek() && w == e.Para.Wezel);
            // Directly under the ancestors' root the root's person stands
            // first and the partners of its unions follow it as siblings.
            if (w->Rodzic == przodkowie && !e.IsZwiazek() && w != e.Wezel) {
                czesc = true;
                // Position 0 belongs to the root's own person, so the partner at position 1 is
                // union entry 0.
                indeks = std::max(0, indeks - 1);
            }
            // A partner node without a matching union entry is left out before numer is raised, so
            // "LP" has no gaps.
            if (czesc && !e.IsZwiazek() && (indeks < 0 || indeks >= static_cast<int>(e.Zwiazki.size())))
                continue;
            dodajWierszElementu(e, numer++, czesc, indeks);
        }
    }
    if (m_kolumnaSortowania >= 0)
        Sortuj(m_kolumnaSortowania, m_rosnaco);
    endResetModel();
}

// Serves an edited person. The row stays where it is even if its sort value changed; clearing
// m_tagKluczy only makes the next sort build the keys again.
void ListaOsobModel::OdswiezWiersz(int wiersz)
{
    if (wiersz < 0 || wiersz >= rowCount())
        return;
    Wiersz& w = m_wiersze[static_cast<size_t>(wiersz)];
    w.osoba = OsobaWiersza(w);
    if (const ObiektGraficzny* c = Czesc(wiersz))
        w.teksty[KolNumer] = c->Numer;
    w.teksty[KolId] = w.osoba ? GetOsobaIdText(*w.osoba, false) : QString();
    // Saved because a row that has lost its person gets dashes up to the last column.
    const auto stare = w.teksty;
    wypelnijDaneOsoby(w, 0, false);
    // "LP", the title and the lines stay as they were.
    for (int k = KolTytul; k < LiczbaKolumn; ++k)
        w.teksty[static_cast<size_t>(k)] = stare[static_cast<size_t>(k)];
    m_tagKluczy = -1;
    Q_EMIT dataChanged(index(wiersz, 0), index(wiersz, LiczbaKolumn - 1));
}

void ListaOsobModel::kluczeSortowania(int tag)
{
    // Reversing the direction of the same column ends here, since the keys do not depend on the
    // direction.
    if (m_tagKluczy == tag)
        return;
    m_tagKluczy = tag;
    QCollator kolator;
    kolator.setCaseSensitivity(Qt::CaseSensitive);
    const int kolumna = kolumnaTagu(tag);
    const bool tekst = tag == 2 || tag == 3 || tag == 10 || tag == 11 || tag == 6 || (tag >= 1000 && tag <= 1006) ||
                       (tag == 20 && !UstawieniaGlobalne::IDJakoLiczba);
    for (Wiersz& w : m_wiersze) {
        TDaneOsoby* o = w.osoba;
        w.kluczUr = o ? o->GetDataUrodzenia().GetSortKey() : -2;
        // A living person ranks 10 below a dead one with the same date key, which separates the
        // two groups where the date itself does not.
        w.kluczZg = o ? o->Datazg.GetSortKey() - (o->Zmarla ? 0 : 10) : -2;
        w.kluczTekstu.reset();
        if (!tekst)
            continue;
        QString t;
        if (tag == 20)
            t = o ? o->Identyfikator() : QString();
        else if (tag == 6)
            t = tekstNumeru(w.teksty[KolNumer]);
        else if (kolumna >= 0)
            t = w.teksty[static_cast<size_t>(kolumna)];
        // Collation is done once for each row, so a comparison during the sort only compares two
        // finished keys.
        w.kluczTekstu = kolator.sortKey(t);
    }
}

// Works on the cached keys, so kluczeSortowania must have run for the same tag. Rows without text
// keys compare as equal.
int ListaOsobModel::Porownaj(const Wiersz& a, const Wiersz& b, int tag) const
{
    const auto tekst = [](const Wiersz& x, const Wiersz& y) {
        if (!x.kluczTekstu || !y.kluczTekstu)
            return 0;
        return x.kluczTekstu->compare(*y.kluczTekstu);
    };
    switch (tag) {
    case 6: {
        qlonglong na = 0;
        qlonglong nb = 0;
        // Whole numbers compare by value, so 9 comes before 10; any other pair falls back to the
        // text keys.
        if (liczbaCalkowita(a.teksty[KolNumer], na) && liczbaCalkowita(b.teksty[KolNumer], nb))
            return na < nb ? -1 : na > nb ? 1 : 0;
        return tekst(a, b);
    }
    case 4:
    case 5:
    case 20: {
        // A row without a person comes before one with a person, and two such rows are equal.
        if (!a.osoba || !b.osoba)
            return a.osoba ? 1 : b.osoba ? -1 : 0;
        // Dates and identifiers run the other way round from texts: the larger key gives a
        // negative result, so of the identifiers 7 and 12 the ascending order puts 12 first.
        if (tag == 4)
            return b.kluczUr < a.kluczUr ? -1 : b.kluczUr > a.kluczUr ? 1 : 0;
        if (tag == 5)
            return b.kluczZg < a.kluczZg ? -1 : b.kluczZg > a.kluczZg ? 1 : 0;
        if (UstawieniaGlobalne::IDJakoLiczba) {
            const int ia = a.osoba->Identyfikator().trimmed().toInt();
            const int ib = b.osoba->Identyfikator().trimmed().toInt();
            return ib < ia ? -1 : ib > ia ? 1 : 0;
        }
        return tekst(b, a);
    }
    default:
        return tekst(a, b);
    }
}

void ListaOsobModel::Sortuj(int kolumna, bool rosnaco)
{
    if (kolumna < 0 || kolumna >= LiczbaKolumn)
        return;
    const int tag = Tagi[static_cast<size_t>(kolumna)];
    m_kolumnaSortowania = kolumna;
    m_rosnaco = rosnaco;
    kluczeSortowania(tag);
    // The sort is stable and the comparison strict in both directions, so equal rows keep their
    // present order even when the direction is reversed.
    std::stable_sort(m_wiersze.begin(), m_wiersze.end(), [this, tag, rosnaco](const Wiersz& a, const Wiersz& b) {
        const int r = Porownaj(a, b, tag);
        return rosnaco ? r < 0 : r > 0;
    });
    for (size_t i = 0; i < m_wiersze.size(); ++i)
        m_wiersze[i].teksty[KolLp] = QString::number(i + 1);
}

void ListaOsobModel::KliknietoKolumne(int kolumna)
{
    if (kolumna < 0 || kolumna >= LiczbaKolumn)
        return;
    // Both values are read before the sort column is dropped below. After a click on column 0 or
    // "LP" the rows stay in their order, later fills are not sorted, and the next click on the
    // former column starts ascending again.
    const bool taSama = kolumna == m_kolumnaSortowania;
    const bool rosnaco = taSama ? !m_rosnaco : true;
    m_kolumnaSortowania = -1;
    const int tag = Tagi[static_cast<size_t>(kolumna)];
    if (tag == 0 || tag == 1) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, LiczbaKolumn - 1);
        return;
    }
    Q_EMIT layoutAboutToBeChanged();
    Sortuj(kolumna, rosnaco);
    Q_EMIT layoutChanged();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, LiczbaKolumn - 1);
}

// Also writes the shared SzerokosciKolumnOsob, which is first filled with the defaults when its
// size is not 17.
QList<int> SzerokosciZakresu(int zakres, const QList<int>& biezace, int liczbaLiniiZwiazku)
{
    constexpr int n = ListaOsobModel::LiczbaKolumn;
    if (SzerokosciKolumnOsob.size() != n) {
        SzerokosciKolumnOsob.clear();
        for (int s : ListaOsobModel::DomyslneSzerokosci)
            SzerokosciKolumnOsob.append(s);
    }
    for (int i = 1; i < n && i < biezace.size(); ++i) {
        // A hidden column arrives with width 0 and must not replace its remembered width: a column
        // of 150 that is hidden and shown again returns at 150.
        if (biezace[i] > 0)
            SzerokosciKolumnOsob[i] = biezace[i];
    }
    // Columns that the scope does not show stay at 0 in the result.
    QList<int> s(n, 0);
    s[0] = biezace.value(0, SzerokosciKolumnOsob[0]);
    const auto pokaz = [&s](int i) { s[i] = SzerokosciKolumnOsob[i]; };
    switch (zakres) {
    case ListaOsobModel::ZakresOpis:
        for (int i : {int(KolLp), int(KolOpis), int(KolPlec)})
            pokaz(i);
        break;
    case ListaOsobModel::ZakresPodstawowe:
        for (int i = KolLp; i <= KolDataZg; ++i)
            pokaz(i);
        break;
    default:
        // The scope of the view, and any unknown scope. Columns 15 and 16 appear only with one and
        // two union lines, in step with the captions UstawNaglowki writes.
        for (int i : {int(KolLp), int(KolId), int(KolNumer), int(KolPlec), 10, 11, 12, 13, 14})
            pokaz(i);
        if (liczbaLiniiZwiazku >= 1)
            pokaz(15);
        if (liczbaLiniiZwiazku >= 2)
            pokaz(16);
        break;
    }
    return s;
}
