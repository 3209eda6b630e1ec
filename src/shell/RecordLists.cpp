/*
 * Searches the record lists, works out their captions, alignment and colour marks, and feeds the
 * tables that show them. The search functions run the database's filters, and
 * RecordListModel::Refresh() then takes up the records whose visible flag is set, so a search
 * shows only after a refresh. The model keeps a position and an id per row, not pointers, and
 * fetches the record again for each request. OpisyOsobModel is a one-column companion that follows
 * the person list through its signals. GrupujMultimedia() reads the visible multimedia records
 * directly and, except by category, also fills the database's id scope.
 */
#include "shell/RecordLists.h"

#include "datafile/KV_ColumnsSettings.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "datafile/ListSorts.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/RaportItem.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KVSortSettings.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TWidok.h"
#include "model/TZrodlo.h"
#include "model/TZdjecie.h"
#include "model/ZG_Zdjecie.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>
#include <initializer_list>

namespace orma::lists {

namespace {

bool In(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Drops a bracketed tail, so "Osoby [12]" gives "Osoby". The flag matters only for a caption that
// begins with "[": with fromStart it becomes empty, without it the caption stays whole.
QString CutBeforeBracket(const QString& caption, bool fromStart)
{
    const int at = caption.indexOf(QLatin1Char('['));
    if (at < 0 || (!fromStart && at == 0))
        return caption;
    return caption.left(at).trimmed();
}

// The visible records of a list kind, with their positions.
template <class T, class Visible>
void Collect(const OwnedList<T>& list, Visible visible, std::vector<int>& positions)
{
    // Counts hidden records too, because the positions are later handed to At() on the full list.
    int i = 0;
    for (const auto& r : list) {
        if (visible(*r))
            positions.push_back(i);
        ++i;
    }
}

} // namespace

// Gives 14 or 15 by the direction flag of the first sort key that uses the field, and -1 for a
// field that is no key. headerData() turns 14 into the up arrow and 15 into the down arrow.
int GetObrazekKolumny(const KVSortSettings& sort, int fieldId)
{
    // -1 is also passed to Set() as a key below, so without this test a column with no field could
    // match such a key and get an arrow.
    if (fieldId == -1)
        return -1;
    if (fieldId == sort.Kol1)
        return sort.Kol1K != 0 ? 15 : 14;
    if (fieldId == sort.Kol2)
        return sort.Kol2K != 0 ? 15 : 14;
    if (fieldId == sort.Kol3)
        return sort.Kol3K != 0 ? 15 : 14;
    return -1;
}

void SortujWgNazwiskaIImienia(KVSortSettings& sort)
{
    sort.Set(2, 0, 4, 0, -1, 0); // Set() makes it active
}

KV_OpisOsoby FormatOpisuStalejKolumny()
{
    return ListaOpisowOsoby().GetOpis(0);
}

// The old counter is cut before the new one is added, so repeated calls do not pile up: "Osoby
// [12]" with 7 gives "Osoby [7]".
QString LicznikZakladki(const QString& caption, int count)
{
    return CutBeforeBracket(caption, true) + QStringLiteral(" [") + QString::number(count) + QLatin1Char(']');
}

// Equal numbers count as an unfiltered list and show the total alone, which relies on Total()
// counting by the same rule as Refresh().
QString StatusListy(int shown, int total)
{
    if (shown == total)
        return QCoreApplication::translate("TFormSlownikDrzew", "Liczba pozycji: ") + QString::number(total);
    return QCoreApplication::translate("TFormSlownikDrzew", "Wyszukano: ") + QString::number(shown) + GetTekst(478) +
           QString::number(total);
}

// An empty set name leaves no brackets. A caption that itself starts with "[" is kept, so "[x]"
// with set "A" gives "[x] [A]".
QString NazwaZestawuNaPasku(const QString& caption, const QString& set)
{
    const QString suffix = set.isEmpty() ? QString() : QStringLiteral(" [") + set + QLatin1Char(']');
    return CutBeforeBracket(caption, false) + suffix;
}

Qt::Alignment WyrownanieKolumny(int lista, int f, bool idJakoLiczba)
{
    bool centre = false;
    // The id and ordinal columns start out right-aligned in each list kind; the cases below only
    // add to that.
    bool right = f == KolumnaId || f == KolumnaLp;
    switch (lista) {
    case ListaRodzaj::Osoby:
        centre = In(f, {6, 8, 9, 36, 110, 333, 340, 341, 470});
        right = right || In(f, {7, 10, 16, 37, 38, 141, 300, 315, 316, 320, 321, 430, 450, 480, 500, 510, 520, 530}) ||
                (f == 101 && idJakoLiczba);
        break;
    case ListaRodzaj::Zwiazki:
        centre = In(f, {3, 10, 110, 111, 112, 113, 120, 130});
        right = right || In(f, {11, 12, 21, 31, 41, 51, 150, 170, 171}) || (f == 101 && idJakoLiczba);
        break;
    case ListaRodzaj::Zdjecia:
        centre = In(f, {5, 6});
        right = right || In(f, {2, 70});
        break;
    case ListaRodzaj::Widoki:
        right = right || In(f, {6, 101, 140, 145, 146, 240});
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        centre = f == 1;
        right = right || In(f, {3, 30});
        break;
    case ListaRodzaj::Zrodla:
        right = right || f == 9;
        break;
    case ListaRodzaj::KartyGrobow:
        right = right || In(f, {2, 80, 90});
        break;
    case ListaRodzaj::Miejsca:
        right = right || In(f, {18, 30, 45, 50});
        break;
    default:
        break;
    }
    // Centre is tested first and so wins over right when both are set.
    if (centre)
        return Qt::AlignHCenter;
    return right ? Qt::AlignRight : Qt::AlignLeft;
}

// Field numbers mean different things in each list kind, so the kind is chosen first. Sources,
// grave cards and places fall to the default and have no such field.
bool PoleDokladne(int lista, int f)
{
    switch (lista) {
    case ListaRodzaj::Osoby:
        return In(f, {6, 8, 9, 36, 110, 141, 333, 340, 341, 430});
    case ListaRodzaj::Zwiazki:
        return In(f, {3, 10, 30, 50, 120, 130, 150});
    case ListaRodzaj::Zdjecia:
        return f == 5;
    case ListaRodzaj::Widoki:
        return f == 140;
    case ListaRodzaj::ZdjeciaGrupowe:
        return f == 1;
    default:
        return false;
    }
}

// For "Jan" the result is "Jan*", or "*Jan*" with zawiera, or plain "Jan" with dokladne, which
// overrides zawiera. An empty text gives "*" with zawiera and an empty pattern without it,
// whatever dokladne says.
QString WzorWyszukiwania(const QString& text, bool zawiera, bool dokladne)
{
    if (!text.isEmpty() && dokladne)
        return text;
    QString wzor = zawiera ? QStringLiteral("*") : QString();
    if (!text.isEmpty())
        wzor += text + QLatin1Char('*');
    return wzor;
}

void WyszukajOsoby(KVBaza& baza, int fieldId, const QString& wzor, const QString& dane, bool daneZawiera)
{
    // The first search after a change makes the texts of every person: on
    // the data module's threads, so that typing never waits long.
    const ListSortThreads threads(ListPartsRunner());
    const bool filtr = baza.FiltrOsob.Valid;
    if (filtr) {
        // Date texts compare with plain "<" and ">" while a filter runs.
        const bool before = KVData::PlainSigns;
        // The switch is shared by the whole program, so its former value is put back rather than
        // false; a caller that had it on keeps it on.
        KVData::PlainSigns = true;
        baza.ApplyFiltr();
        KVData::PlainSigns = before;
    }
    // The flag !filtr is true only when no stored filter ran just before. The data search below
    // passes false, as it comes second and has to narrow this result.
    baza.FilterOsoby(false, fieldId, wzor, !filtr, false);
    if (!dane.isEmpty())
        baza.FilterOsoby(true, 10000, dane, false, daneZawiera);
}

// Same order as for persons: stored filter, field search, then the data search on field 10000 when
// dane has text. The filter runs here without switching the date signs.
void WyszukajZwiazki(KVBaza& baza, int fieldId, const QString& wzor, const QString& dane, bool daneZawiera)
{
    const ListSortThreads threads(ListPartsRunner());
    const bool filtr = baza.FiltrZwiazkow.Valid;
    if (filtr)
        baza.ApplyFiltrZwiazkow();
    baza.FilterZwiazki(false, fieldId, wzor, !filtr, false);
    if (!dane.isEmpty())
        baza.FilterZwiazki(true, 10000, dane, false, daneZawiera);
}

void WyszukajZdjecia(KVBaza& baza, int fieldId, const QString& wzor, int obiekt, const QString& kategoria,
                     const QString& maska)
{
    const bool filtr = baza.FiltrZdjec.Valid;
    if (filtr)
        baza.ApplyFiltrZdjec();
    // As in the person search, the flag is true only when no filter ran first; the searches that
    // follow pass false.
    baza.FilterZdjecia(fieldId, wzor, !filtr);
    // obiekt adds at most one narrowing step. 7 goes by category, on field 20 when one is given; 1
    // to 6 and -1 search field -100, and 8 and 9 field -101, with the number itself as the text.
    // Other values, such as 0, add nothing here.
    if (obiekt == 7) {
        if (kategoria.isEmpty())
            baza.FilterZdjecia(-140, QStringLiteral("@!@!@!@@!@@@!@#@#"), false);
        else
            baza.FilterZdjecia(20, kategoria, false);
    } else if ((obiekt >= 1 && obiekt <= 6) || obiekt == -1) {
        baza.FilterZdjecia(-100, QString::number(obiekt), false);
    } else if (obiekt == 8 || obiekt == 9) {
        baza.FilterZdjecia(-101, QString::number(obiekt), false);
    }
    // The type mask is applied last and in every case, even when maska is empty.
    baza.FilterZdjecia(KVBaza::MaskaTypow, maska, false);
}

// Marks hold red in the lowest byte, the reverse of the usual RRGGBB: 0x0000FF is red and 0xFF0000
// is blue. Bits above the lowest 24 are ignored, so -1 comes out white.
QColor KolorZnacznika(int mark)
{
    return QColor(mark & 0xFF, (mark >> 8) & 0xFF, (mark >> 16) & 0xFF);
}

// The inverse of KolorZnacznika(): QColor(0, 128, 0) gives 128 << 8, which is 0x008000. Alpha is
// dropped, and an unset colour (0, 0, 0) gives 0, the same as black.
int WartoscZnacznika(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The values are in mark order, red in the low byte: red, yellow, dark green and blue. -1 means
// the code has no basic colour; test for it before using the result as a mark, since
// KolorZnacznika() would paint it white.
int KolorPodstawowy(int code)
{
    switch (code) {
    case 10:
        return 0x0000FF;
    case 11:
        return 0x00FFFF;
    case 12:
        return 0x008000;
    case 13:
        return 0xFF0000;
    default:
        return -1;
    }
}

// Turns a menu code into the field and pattern of a search. When it returns false, fieldId and
// wzor are left as the caller had them.
bool FiltrOznaczenia(int code, const QStringList& uzyteKolory, int& fieldId, QString& wzor)
{
    switch (code) {
    case 100:
        fieldId = -1;
        wzor.clear();
        return true;
    case 101:
        fieldId = 1000;
        wzor = QStringLiteral("SELECT");
        return true;
    case 102:
        fieldId = 1000;
        wzor = QStringLiteral("BLACK");
        return true;
    case 103:
        fieldId = 1001;
        wzor = QStringLiteral("RED");
        return true;
    case 104:
        fieldId = 1001;
        wzor = QStringLiteral("GREEN");
        return true;
    case 105:
        fieldId = 1001;
        wzor = QStringLiteral("BLUE");
        return true;
    case 106:
        fieldId = 1001;
        wzor = QStringLiteral("INNY");
        return true;
    case 107:
        fieldId = 1001;
        wzor = QStringLiteral("YELLOW");
        return true;
    default:
        break;
    }
    // Codes from 2000 up are indexes into uzyteKolory, so 2003 picks its fourth entry. The caller
    // must pass the list in the order the codes were given out.
    const int i = code - 2000;
    if (i >= 0 && i < uzyteKolory.size()) {
        fieldId = 1002;
        wzor = uzyteKolory.at(i);
        return true;
    }
    return false;
}

// Only persons and unions carry a mark; for other lists nothing is coloured and the result is 0.
// The result counts the ids found, including records that already had this colour, and an id given
// twice counts twice.
int OznaczKolorem(KVBaza& baza, int lista, const QList<int>& ids, int mark)
{
    int changed = 0;
    for (int id : ids) {
        if (lista == ListaRodzaj::Osoby) {
            if (TDaneOsoby* o = baza.FindOsoba(id)) {
                o->SelectColor = mark;
                ++changed;
            }
        } else if (lista == ListaRodzaj::Zwiazki) {
            if (TRodzina* z = baza.FindZwiazek(id)) {
                z->SelectColor = mark;
                ++changed;
            }
        }
    }
    if (!ids.isEmpty())
        baza.MarkModified();
    return changed;
}

void ZapiszZestawKolumn(int lista, const QString& nazwa, const QList<RaportItem>& kolumny)
{
    KV_ColumnsSettings& s = ProgramColumnsSettings();
    // The settings object is shared by the program and its column list serves as a working buffer,
    // so it is emptied first or the columns of another set would be saved along.
    s.Kolumny.Kolumny.clear();
    for (const RaportItem& k : kolumny)
        AddRaportItem(s.Kolumny.Kolumny, k.Caption, k.Id, k.Width, QString());
    SaveColumnSet(s, lista, nazwa, GetListName(lista));
}

QList<RaportItem> WczytajZestawKolumn(int lista, const QString& nazwa)
{
    KV_ColumnsSettings& s = ProgramColumnsSettings();
    s.Kolumny.Kolumny.clear();
    LoadColumnSet(s, lista, nazwa, GetListName(lista));
    // A copy, because the shared buffer is cleared again by the next save or load.
    const QList<RaportItem> kolumny = s.Kolumny.Kolumny;
    // Position 0 stands for the hidden first column of the model and gets no field. The loaded
    // columns follow one place later, so kolumny[0] is registered at 1, matching the sections
    // SetKolumny() builds.
    s.SetAtrybutKolumny(lista, 0, -1);
    for (int i = 0; i < kolumny.size(); ++i)
        s.SetAtrybutKolumny(lista, i + 1, kolumny[i].Id);
    return kolumny;
}

// ---- the list model ---------------------------------------------------------------

RecordListModel::RecordListModel(int lista, QObject* parent)
    : QAbstractTableModel(parent),
      m_lista(lista)
{
}

void RecordListModel::SetKolumny(const QList<Kolumna>& kolumny)
{
    beginResetModel();
    m_kolumny.clear();
    // The model's own column 0 has no width and shows no text. It shifts the caller's columns by
    // one, so the first of them is section 1, a shift data(), headerData() and
    // WczytajZestawKolumn() count on.
    Kolumna ukryta;
    ukryta.width = 0;
    m_kolumny << ukryta << kolumny;
    endResetModel();
}

// Rebuilds the rows from the visible flags as they stand and returns their number. Without a
// database the model ends up empty and the result is 0.
int RecordListModel::Refresh()
{
    // The reset has to be opened before m_rows changes, so that views drop their old indexes; the
    // description column opens its own reset on the same signal.
    beginResetModel();
    std::vector<int> positions;
    m_rows.clear();
    if (m_baza) {
        KVBaza& b = *m_baza;
        switch (m_lista) {
        case ListaRodzaj::Osoby:
            Collect(
                b.Osoby, [](const TDaneOsoby& r) { return r.Widoczna; }, positions);
            break;
        case ListaRodzaj::Zwiazki:
            Collect(
                b.Zwiazki, [](const TRodzina& r) { return r.Widoczny; }, positions);
            break;
        case ListaRodzaj::Zdjecia:
            Collect(
                b.Zdjecia, [](const TZdjecie& r) { return r.Widoczne; }, positions);
            break;
        case ListaRodzaj::Widoki:
            // The settings of new trees are no tree of the user's.
            Collect(
                b.Widoki, [](const TWidok& r) { return r.Widoczny && r.ID != TWidok::IdDomyslny; }, positions);
            break;
        case ListaRodzaj::ZdjeciaGrupowe:
            Collect(
                b.ZdjeciaGrupowe, [](const ZG_Zdjecie& r) { return r.Widoczne; }, positions);
            break;
        case ListaRodzaj::Zrodla:
            Collect(
                b.Zrodla, [](const TZrodlo& r) { return r.Widoczne; }, positions);
            break;
        case ListaRodzaj::KartyGrobow:
            Collect(
                b.KartyGrobow, [](const TKartaGrobu& r) { return r.Widoczne; }, positions);
            break;
        case ListaRodzaj::Miejsca:
            Collect(
                b.Miejsca, [](const TMiejsce& r) { return r.Widoczne; }, positions);
            break;
        default:
            break;
        }
        m_rows.reserve(positions.size());
        for (int p : positions) {
            // The id is stored beside the position so that Record() can notice when the list has
            // shifted. -1 is what the rest of the model takes as no record.
            int id = -1;
            switch (m_lista) {
            case ListaRodzaj::Osoby:
                id = b.Osoby.At(p)->Id;
                break;
            case ListaRodzaj::Zwiazki:
                id = b.Zwiazki.At(p)->ID;
                break;
            case ListaRodzaj::Zdjecia:
                id = b.Zdjecia.At(p)->ID;
                break;
            case ListaRodzaj::Widoki:
                id = b.Widoki.At(p)->ID;
                break;
            case ListaRodzaj::ZdjeciaGrupowe:
                id = b.ZdjeciaGrupowe.At(p)->ID;
                break;
            case ListaRodzaj::Zrodla:
                id = b.Zrodla.At(p)->ID;
                break;
            case ListaRodzaj::KartyGrobow:
                id = b.KartyGrobow.At(p)->ID;
                break;
            case ListaRodzaj::Miejsca:
                id = b.Miejsca.At(p)->ID;
                break;
            default:
                break;
            }
            m_rows.push_back({p, id});
        }
    }
    endResetModel();
    return static_cast<int>(m_rows.size());
}

// Counts hidden records as well, unlike the result of Refresh().
int RecordListModel::Total() const
{
    if (!m_baza)
        return 0;
    switch (m_lista) {
    case ListaRodzaj::Osoby:
        return m_baza->Osoby.Count();
    case ListaRodzaj::Zwiazki:
        return m_baza->Zwiazki.Count();
    case ListaRodzaj::Zdjecia:
        return m_baza->Zdjecia.Count();
    case ListaRodzaj::Widoki:
        // The default tree settings are never shown as a row, so they are taken off here too. With
        // five entries including the default, Refresh() can show four and the total is four;
        // otherwise an unfiltered list would read as a search result.
        return m_baza->Widoki.Count() - (m_baza->FindWidok(TWidok::IdDomyslny) ? 1 : 0);
    case ListaRodzaj::ZdjeciaGrupowe:
        return m_baza->ZdjeciaGrupowe.Count();
    case ListaRodzaj::Zrodla:
        return m_baza->Zrodla.Count();
    case ListaRodzaj::KartyGrobow:
        return m_baza->KartyGrobow.Count();
    case ListaRodzaj::Miejsca:
        return m_baza->Miejsca.Count();
    default:
        return 0;
    }
}

int RecordListModel::IdOfRow(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].id : -1;
}

int RecordListModel::RowOfId(int id) const
{
    // -1 marks a missing id, so it must not match a row that happens to hold -1.
    if (id == -1)
        return -1;
    // A linear search that returns the first match. The row is valid only until the next
    // Refresh().
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return static_cast<int>(i);
    return -1;
}

QList<int> RecordListModel::Ids() const
{
    QList<int> ids;
    ids.reserve(static_cast<qsizetype>(m_rows.size()));
    for (const Entry& e : m_rows)
        ids << e.id;
    return ids;
}

// The kind is checked before the cast, because Record() returns an untyped pointer whose real type
// depends on m_lista.
TDaneOsoby* RecordListModel::OsobaWiersza(int row) const
{
    return m_lista == ListaRodzaj::Osoby ? static_cast<TDaneOsoby*>(Record(row)) : nullptr;
}

// Finds the record of a row at the moment of asking, so that no pointer outlives a change in the
// database. The result may be null, and callers here test it.
void* RecordListModel::Record(int row) const
{
    if (!m_baza || row < 0 || row >= static_cast<int>(m_rows.size()))
        return nullptr;
    const Entry& e = m_rows[static_cast<size_t>(row)];
    KVBaza& b = *m_baza;
    // The position taken at the refresh, unless the list changed since.
    auto pick = [&](auto* atPosition, auto find) -> void* {
        // The stored position is only a quick guess. If a row holds position 3 and id 7 and an
        // earlier record is then removed, position 3 has another id, and the slower search by id
        // takes over.
        if (atPosition && atPosition->ID == e.id)
            return atPosition;
        return find();
    };
    switch (m_lista) {
    case ListaRodzaj::Osoby: {
        // Persons spell the member Id instead of ID, so pick() cannot serve them and the same
        // check is written out.
        TDaneOsoby* o = b.Osoby.At(e.index);
        return o && o->Id == e.id ? o : b.FindOsoba(e.id);
    }
    case ListaRodzaj::Zwiazki:
        return pick(b.Zwiazki.At(e.index), [&] { return b.FindZwiazek(e.id); });
    case ListaRodzaj::Zdjecia:
        return pick(b.Zdjecia.At(e.index), [&] { return b.FindZdjecie(e.id); });
    case ListaRodzaj::Widoki:
        return pick(b.Widoki.At(e.index), [&] { return b.FindWidok(e.id); });
    case ListaRodzaj::ZdjeciaGrupowe:
        return pick(b.ZdjeciaGrupowe.At(e.index), [&] { return b.FindZdjecieGrupowe(e.id); });
    case ListaRodzaj::Zrodla:
        return pick(b.Zrodla.At(e.index), [&] { return b.FindZrodlo(e.id); });
    case ListaRodzaj::KartyGrobow:
        return pick(b.KartyGrobow.At(e.index), [&] { return b.FindKartaGrobu(e.id); });
    case ListaRodzaj::Miejsca:
        return pick(b.Miejsca.At(e.index), [&] { return b.FindMiejsce(e.id); });
    default:
        return nullptr;
    }
}

// r must be a non-null result of Record() of this same model, since the cast trusts m_lista alone.
QString RecordListModel::Text(void* r, int fieldId) const
{
    switch (m_lista) {
    case ListaRodzaj::Osoby:
        return TDaneOsoby::GetFieldText(static_cast<TDaneOsoby*>(r), fieldId, false, false);
    case ListaRodzaj::Zwiazki:
        return static_cast<TRodzina*>(r)->GetFieldText(fieldId, false);
    case ListaRodzaj::Zdjecia:
        return static_cast<TZdjecie*>(r)->GetFieldText(fieldId);
    case ListaRodzaj::Widoki:
        return static_cast<TWidok*>(r)->GetFieldText(fieldId);
    case ListaRodzaj::ZdjeciaGrupowe:
        return static_cast<ZG_Zdjecie*>(r)->GetFieldText(fieldId);
    case ListaRodzaj::Zrodla:
        return static_cast<TZrodlo*>(r)->GetFieldText(fieldId);
    case ListaRodzaj::KartyGrobow:
        return static_cast<TKartaGrobu*>(r)->GetFieldText(fieldId);
    case ListaRodzaj::Miejsca:
        return static_cast<TMiejsce*>(r)->GetFieldText(fieldId);
    default:
        return {};
    }
}

// Lists without marks answer 0. As with Text(), r must not be null.
int RecordListModel::Mark(void* r) const
{
    if (m_lista == ListaRodzaj::Osoby)
        return static_cast<TDaneOsoby*>(r)->SelectColor;
    if (m_lista == ListaRodzaj::Zwiazki)
        return static_cast<TRodzina*>(r)->SelectColor;
    return 0;
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_kolumny.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int col = index.column();
    switch (role) {
    // Shading depends on the row number alone, so it stays regular after any search and needs no
    // look-up of the record.
    case Qt::BackgroundRole:
        // Light yellow and almost white rows, as 0x00BBGGRR E1FFFF and FDFFFF.
        return row % 2 == 0 ? QColor(0xFF, 0xFF, 0xE1) : QColor(0xFF, 0xFF, 0xFD);
    case Qt::TextAlignmentRole:
        return col < m_kolumny.size() ? QVariant(int(m_kolumny[col].alignment | Qt::AlignVCenter)) : QVariant();
    case IdRole: {
        void* r = Record(row);
        // The id is given only while the record can still be found. A row whose record was deleted
        // since the refresh answers -1, though IdOfRow() would still return the old id.
        return r ? IdOfRow(row) : -1;
    }
    case MarkRole: {
        void* r = Record(row);
        return r ? Mark(r) : 0;
    }
    case Qt::ForegroundRole: {
        void* r = Record(row);
        if (!r)
            return {};
        // Persons and unions take the text colour from their mark, with 0 giving black. The other
        // lists ask the m_fileColour hook if one is set, and an invalid colour from it leaves the
        // choice to the view.
        if (m_lista == ListaRodzaj::Osoby || m_lista == ListaRodzaj::Zwiazki) {
            const int mark = Mark(r);
            return KolorZnacznika(mark);
        }
        if (m_fileColour) {
            const QColor c = m_fileColour(r);
            if (c.isValid())
                return c;
        }
        return {};
    }
    case Qt::DisplayRole: {
        // Column 0 is the hidden one and has no text.
        if (col <= 0 || col >= m_kolumny.size())
            return {};
        void* r = Record(row);
        if (!r)
            return {};
        const int field = m_kolumny[col].fieldId;
        // The ordinal is the place in the current list, counted from 1, so it changes with sorting
        // and searching and is not read from the record.
        if (field == KolumnaLp)
            return QString::number(row + 1);
        return Text(r, field);
    }
    default:
        return {};
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolumny.size())
        return {};
    const Kolumna& k = m_kolumny[section];
    switch (role) {
    case Qt::DisplayRole:
        return k.caption;
    case Qt::TextAlignmentRole:
        return int(k.alignment | Qt::AlignVCenter);
    case FieldRole:
        return section == 0 ? -1 : k.fieldId;
    case SortImageRole:
    case Qt::DecorationRole: {
        // The sort settings are read at each request. The hidden column, or a model without sort
        // settings, gives -1 and so no arrow.
        const int image = section == 0 || !m_sort ? -1 : GetObrazekKolumny(*m_sort, k.fieldId);
        // SortImageRole returns the bare number, while DecorationRole goes on to the picture and
        // returns nothing if that picture was not set.
        if (role == SortImageRole)
            return image;
        if (image == 14 && !m_arrowUp.isNull())
            return m_arrowUp;
        if (image == 15 && !m_arrowDown.isNull())
            return m_arrowDown;
        return {};
    }
    default:
        return {};
    }
}

void RecordListModel::RepaintColours()
{
    // With no rows the last index would be row -1, so nothing is sent. Only the foreground role is
    // named, as a new mark changes neither texts nor order.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void RecordListModel::RepaintId(int id)
{
    const int row = RowOfId(id);
    // An id that is not in the current rows is ignored. No roles are named, so views take
    // everything in the row as changed, the texts included.
    if (row >= 0)
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// ---- the fixed person-description column ------------------------------------------

OpisyOsobModel::OpisyOsobModel(RecordListModel* osoby, QObject* parent)
    : QAbstractTableModel(parent),
      m_osoby(osoby),
      m_opis(FormatOpisuStalejKolumny())
{
    // The list only ever resets or repaints its rows; the column does the same.
    connect(osoby, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(osoby, &QAbstractItemModel::modelReset, this, [this] {
        // The description format is read again before the reset ends, so that views fetch the
        // names in the current format. endResetModel() pairs with the beginResetModel() of the
        // connection above.
        m_opis = FormatOpisuStalejKolumny();
        endResetModel();
    });
    connect(osoby, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                // The rows match one to one, but this model has a single column, so the columns of
                // the signal are replaced by 0. The roles pass through, and a pure colour repaint
                // stays one here.
                Q_EMIT dataChanged(index(from.row(), 0), index(to.row(), 0), roles);
            });
}

int OpisyOsobModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_osoby->rowCount();
}

int OpisyOsobModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant OpisyOsobModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class would show section numbers as captions, so an empty text is returned for both
    // orientations.
    if (role == Qt::DisplayRole)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant OpisyOsobModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        // Null when the person is gone since the refresh or the source model is not a person list;
        // the cell is then empty.
        TDaneOsoby* o = m_osoby->OsobaWiersza(index.row());
        return o ? o->GetDisplayName(m_opis) : QString();
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case IdRole:
    case MarkRole:
        // Colours, id and mark come from the person list itself, so both tables look alike row by
        // row. The index must be made by m_osoby, since an index of this model does not belong to
        // it.
        return m_osoby->data(m_osoby->index(index.row(), 0), role);
    default:
        return {};
    }
}

} // namespace orma::lists

// ---- multimedia groups -------------------------------------------------------------

#include "datafile/EditorLookups.h"
#include "model/TextOrder.h"

namespace orma::lists {

// Splits the visible multimedia records into groups, either by category or by a key made of the
// object or the file path. An unknown mode gives no groups and leaves the id scope untouched.
QList<GrupaMultimediow> GrupujMultimedia(KVBaza& baza, int tryb)
{
    QList<GrupaMultimediow> grupy;
    SortedStringList klucze;
    if (tryb == WgKategorii) {
        CollectFieldValues(baza, 20, klucze, true, ZbieranieRodzaj::Multimedia);
        // "?" collects the items without a category. It has to be added before the groups are
        // made, because grupy[i] must match klucze.At(i) and a later insertion into the sorted
        // list would shift the indexes.
        klucze.Add(QStringLiteral("?"));
        // The groups are made from the keys before any item is placed, so a category without
        // visible items still appears, with no ids.
        for (int i = 0; i < klucze.Count(); ++i) {
            GrupaMultimediow g;
            g.naglowek = klucze.At(i);
            g.id = i + 1;
            grupy << g;
        }
        for (const auto& z : baza.Zdjecia) {
            if (!z->Widoczne)
                continue;
            const QString kategoria = z->Kategoria.isEmpty() ? QStringLiteral("?") : z->Kategoria;
            const int i = klucze.IndexOf(kategoria);
            if (i >= 0)
                grupy[i].ids << z->ID;
        }
        return grupy;
    }
    if (tryb != WgObiektu && tryb != WgPliku && tryb != WgPlikuWiecejNizJeden)
        return grupy;
    baza.GetZakres(); // empties the id scope
    baza.ZakresAktywny = true;
    QHash<QString, GrupaMultimediow> rekordy; // by case-folded key
    for (const auto& z : baza.Zdjecia) {
        if (!z->Widoczne)
            continue;
        // For objects the key joins type, description and id: type 1, "Jan", id 5 gives "1_Jan_5".
        // The id keeps two objects with the same description apart, though their headings then
        // read the same.
        const QString klucz = tryb == WgObiektu ? QString::number(z->DotyczyTyp) + QLatin1Char('_') + z->DotyczyOpis +
                                                      QLatin1Char('_') + QString::number(z->DotyczyId)
                                                : z->GetFilePath(true);
        // Keys that differ only in letter case fall into one group, and the spelling met first
        // goes into klucze and, for files, into the heading.
        const QString folded = klucz.toCaseFolded();
        auto it = rekordy.find(folded);
        if (it == rekordy.end()) {
            klucze.Add(klucz);
            GrupaMultimediow g;
            if (tryb == WgObiektu) {
                g.naglowek = z->DotyczyOpis;
                g.podtytul = z->Dotyczy;
            } else {
                g.naglowek = klucz;
            }
            it = rekordy.insert(folded, g);
        }
        it->ids << z->ID;
    }
    for (int i = 0; i < klucze.Count(); ++i) {
        // The hash has no useful order, so the groups are read out along the sorted keys, folded
        // again in the same way to find them.
        GrupaMultimediow g = rekordy.value(klucze.At(i).toCaseFolded());
        if (tryb == WgPlikuWiecejNizJeden && g.ids.size() < 2)
            continue;
        // The number comes from the place among all keys, skipped ones included: if the second of
        // three files is used once, the groups shown in that mode are 1 and 3.
        g.id = i + 1;
        // Only what the groups show: a file used once is not listed in the
        // "(>1)" mode, so the export of the view leaves it out too.
        // Each item is in one group only, so no id comes twice: appending
        // spares the scope's own look-up of every id (quadratic on a large
        // multimedia list).
        baza.Zakres.append(g.ids);
        grupy << g;
    }
    return grupy;
}

} // namespace orma::lists
