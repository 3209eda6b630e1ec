/*
 * Keeps the column sets of the record lists in INI files and turns them into the working column
 * list and back. A private table maps a list kind to the functions of its record class, so
 * loading, captions and defaults need no switch over kinds. LoadColumnSet replaces
 * settings.Kolumny, which SaveColumnSet later writes out; both find the file through
 * ColumnSetFileName, so the suffix must be set before either runs. The chosen set names and shown
 * field ids are held per kind in the settings object and are not written to these files.
 */
#include "datafile/KV_ColumnsSettings.h"

#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/ZG_Zdjecie.h"
#include "platform/IniFile.h"

#include <iterator>
#include <utility>

namespace {

const QString kDomyslnyZestaw = QStringLiteral("*");
constexpr int kSzerokoscLp = 50;
constexpr int kSzerokoscId = 80;

// The default columns of the list of saved trees: the name, the label, the
// root person with its id, the family, the person count, the view type and
// the scale.
void fillWidokDefaultColumns(QList<RaportItem>& kolumny)
{
    // Pairs of field id and width, in display order; the caption is looked up by id.
    static constexpr std::pair<int, int> columns[] = {
        {1, 300}, {162, 300}, {100, 300}, {101, 100}, {160, 100}, {140, 100}, {14, 150}, {6, 100},
    };
    for (const auto& [id, width] : columns)
        AddRaportItem(kolumny, GetNazwaKolumnyWidoku(id), id, width, QString());
}

// What each list kind takes from its record kind: the list name, the
// columns it may show, the caption of a field and the default columns.
struct ListKind
{
    const char* name;
    void (*columns)(FieldList&);
    QString (*fieldName)(int);
    void (*defaults)(QList<RaportItem>&);
};

const ListKind* listKind(int rodzaj)
{
    // The position in the table is the kind less one, so the rows must keep the order of the
    // ListaRodzaj constants: kind 6 reads kinds[5], "zrodla". A new kind goes at the end together
    // with its constant.
    static const ListKind kinds[] = {
        {"zdjecia", [](FieldList& l) { TZdjecie::FillColumnList(l, true); }, &TZdjecie::GetFieldName,
         &TZdjecie::FillDefaultColumns},
        {"osoby", [](FieldList& l) { TDaneOsoby::FillColumnList(l, true); },
         [](int id) { return TDaneOsoby::GetFieldName(id); }, &TDaneOsoby::FillDefaultColumns},
        {"widoki", [](FieldList& l) { FillWidokColumns(l, true); }, &GetNazwaKolumnyWidoku, &fillWidokDefaultColumns},
        {"zwiazki", [](FieldList& l) { TRodzina::FillColumnList(l, true); },
         [](int id) { return TRodzina::GetFieldName(id); }, &TRodzina::FillDefaultColumns},
        {"zdjeciagrupowe", [](FieldList& l) { FillZdjecieGrupowePola(l, false, false); }, &ZG_Zdjecie::GetFieldName,
         &FillZdjecieGrupoweKolumny},
        {"zrodla", [](FieldList& l) { TZrodlo::FillColumnList(l, true, true, false); }, &TZrodlo::GetFieldName,
         &TZrodlo::FillDefaultColumns},
        {"kartygrobow", &TKartaGrobu::FillColumnList, &TKartaGrobu::GetFieldName, &TKartaGrobu::FillDefaultColumns},
        {"miejsca", &TMiejsce::FillColumnList, &TMiejsce::GetFieldName, &TMiejsce::FillDefaultColumns},
    };
    constexpr int count = static_cast<int>(std::size(kinds));
    // Kind 0 and kinds past the last row give null, which the callers turn into an empty text or
    // no action.
    return rodzaj >= 1 && rodzaj <= count ? &kinds[rodzaj - 1] : nullptr;
}

} // namespace

QString GetListName(int rodzaj)
{
    const ListKind* kind = listKind(rodzaj);
    return kind ? QString::fromLatin1(kind->name) : QString();
}

// ---- KV_ColumnsSettings ------------------------------------------------------------

void KV_ColumnsSettings::SetColumn(int rodzaj, const QString& nazwa)
{
    // The bound here is the array's, 0 to 9, wider than the 1 to 8 of the kind table. Only the
    // name changes; the recorded field ids of the kind stay.
    if (rodzaj >= 0 && rodzaj < LiczbaRodzajow)
        m_wybrane[static_cast<size_t>(rodzaj)].Nazwa = nazwa;
}

const KV_ColumnsSettings::Wybor& KV_ColumnsSettings::GetColumn(int rodzaj) const
{
    // Static because a reference is returned; it must outlive the call.
    static const Wybor brak;
    return rodzaj >= 0 && rodzaj < LiczbaRodzajow ? m_wybrane[static_cast<size_t>(rodzaj)] : brak;
}

int KV_ColumnsSettings::GetAtrybutKolumny(int rodzaj, int kolumna) const
{
    const QList<int>& atrybuty = GetColumn(rodzaj).Atrybuty;
    return kolumna >= 0 && kolumna < atrybuty.size() ? atrybuty[kolumna] : -1;
}

void KV_ColumnsSettings::SetAtrybutKolumny(int rodzaj, int kolumna, int atrybut)
{
    if (rodzaj < 0 || rodzaj >= LiczbaRodzajow || kolumna < 0)
        return;
    QList<int>& atrybuty = m_wybrane[static_cast<size_t>(rodzaj)].Atrybuty;
    // Columns skipped over are filled with -1, the value for never set: recording column 3 in an
    // empty list gives -1, -1, -1 and then the id.
    while (atrybuty.size() <= kolumna)
        atrybuty.append(-1);
    atrybuty[kolumna] = atrybut;
}

KV_ColumnsSettings& ProgramColumnsSettings()
{
    static KV_ColumnsSettings settings;
    return settings;
}

QString ColumnSetFileName(const KV_ColumnsSettings& settings, const QString& nazwaListy)
{
    // The parts are joined without a separator, so the folder text has to end with its own.
    return gFolderKolumn + nazwaListy + settings.Sufiks;
}

// ---- the files -----------------------------------------------------------------------

void SaveColumnSet(KV_ColumnsSettings& settings, int /*rodzaj*/, const QString& nazwa, const QString& nazwaListy)
{
    IniFile ini(ColumnSetFileName(settings, nazwaListy));
    // Erased first, or columns taken out of the list would remain in the section and come back at
    // the next load.
    ini.EraseSection(nazwa);
    for (const RaportItem& kolumna : std::as_const(settings.Kolumny.Kolumny)) {
        // LoadColumnSet puts this column in itself, so a stored one would appear twice.
        if (kolumna.Id == KolumnaLp)
            continue;
        // The key is the field id and the value is width, comma, caption: a column with id 14,
        // width 150 and caption "Scale" is stored as 14=150,Scale.
        ini.WriteString(nazwa, QString::number(kolumna.Id),
                        QString::number(kolumna.Width) + QLatin1Char(',') + kolumna.Caption);
    }
    ini.UpdateFile();
}

void ListColumnSets(KV_ColumnsSettings& settings, int /*rodzaj*/, const QString& nazwaListy)
{
    settings.NazwyZestawow.Clear();
    const IniFile ini(ColumnSetFileName(settings, nazwaListy));
    for (const QString& sekcja : ini.ReadSections())
        settings.NazwyZestawow.Add(sekcja);
    // Added whatever the file holds, so the default set can be chosen even before anything was
    // saved.
    settings.NazwyZestawow.Add(kDomyslnyZestaw);
}

void LoadColumnSet(KV_ColumnsSettings& settings, int rodzaj, const QString& nazwa, const QString& nazwaListy)
{
    RaportWydruk& wydruk = settings.Kolumny;
    wydruk.Reset();
    const IniFile ini(ColumnSetFileName(settings, nazwaListy));

    // The default set takes the place of a missing one, and the kind's chosen name follows, so
    // that the settings name the set really shown. If the file lacks "*" too, no keys are read and
    // the built-in columns below are used.
    QString sekcja = nazwa;
    if (!ini.SectionExists(sekcja)) {
        sekcja = kDomyslnyZestaw;
        settings.SetColumn(rodzaj, kDomyslnyZestaw);
    }

    AddRaportItem(wydruk.Kolumny, QStringLiteral("LP"), KolumnaLp, kSzerokoscLp, QString());
    const QStringList klucze = ini.ReadSection(sekcja);
    for (const QString& klucz : klucze) {
        // A key that is not a field id (a hand-edited or damaged file) is
        // skipped: one bad line must not cost the user the whole list.
        int fieldId = 0;
        if (!tryParseInt32(klucz, &fieldId))
            continue;
        const QString wartosc = ini.ReadString(sekcja, klucz, QStringLiteral("100"));
        // Only the first comma separates, so a caption may contain commas: "120,Born, place" gives
        // width 120 and caption "Born, place". A value without a comma is all width.
        const qsizetype przecinek = wartosc.indexOf(QLatin1Char(','));
        const QString szerokosc = przecinek < 0 ? wartosc : wartosc.left(przecinek);
        QString caption = przecinek < 0 ? QString() : wartosc.mid(przecinek + 1);
        // Without a stored caption the kind's own name for the field is shown.
        if (caption.isEmpty())
            caption = GetListFieldName(rodzaj, fieldId);
        AddRaportItem(wydruk.Kolumny, caption, fieldId, parseIntBounded(szerokosc, 100), QString());
    }

    // Decided by the keys in the section, not by the columns accepted from them. "ID" is appended
    // before the defaults so that it stands right after "LP".
    if (klucze.isEmpty()) {
        AddRaportItem(wydruk.Kolumny, QStringLiteral("ID"), KolumnaId, kSzerokoscId, QString());
        FillListDefaultColumns(wydruk.Kolumny, rodzaj);
    } else if (FindKolumna(wydruk.Kolumny, KolumnaId) < 0 && UstawieniaGlobalne::AddIDToList) {
        // "LP" was added first, so it is found at position 0 and "ID" goes in at 1, moving the
        // stored columns right.
        InsertKolumnaPo(wydruk.Kolumny, KolumnaLp, QStringLiteral("ID"), KolumnaId, kSzerokoscId);
    }
}

// ---- column lists --------------------------------------------------------------------

int FindKolumna(const QList<RaportItem>& kolumny, int fieldId)
{
    for (int i = 0; i < kolumny.size(); ++i) {
        if (kolumny[i].Id == fieldId)
            return i;
    }
    return -1;
}

void InsertKolumnaPo(QList<RaportItem>& kolumny, int poId, const QString& caption, int fieldId, int width)
{
    // The insertion point is looked up by field id because positions differ from set to set.
    const int i = FindKolumna(kolumny, poId);
    if (i < 0)
        return;
    RaportItem item;
    item.Caption = caption;
    item.Id = fieldId;
    item.Width = width;
    kolumny.insert(i + 1, item);
}

void GetListColumns(FieldList& lista, int rodzaj)
{
    if (const ListKind* kind = listKind(rodzaj))
        kind->columns(lista);
}

QString GetListFieldName(int rodzaj, int fieldId)
{
    const ListKind* kind = listKind(rodzaj);
    return kind ? kind->fieldName(fieldId) : QString();
}

void FillListDefaultColumns(QList<RaportItem>& kolumny, int rodzaj)
{
    if (const ListKind* kind = listKind(rodzaj))
        kind->defaults(kolumny);
}
