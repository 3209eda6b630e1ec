// The to-do item: its texts, and the operations on the database's task list.

#include "model/KVTodoItem.h"

#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"

#include <QSet>

#include <memory>

// Only this constructor reads the clock; a copied task takes Data over as it is.
KVTodoItem::KVTodoItem()
    : Data(Clock::Today().toString(QLatin1String(FormatDaty)))
{
}

// Looks the record up in the global gBaza at each call, so a removed record or a changed
// OpisOsobyRaportu shows at the next call; without a database the text is empty.
QString KVTodoItem::GetDotyczyText() const
{
    if (!gBaza)
        return QString();
    switch (DotyczyTyp) {
    case DotyczyOsoba:
        if (TDaneOsoby* osoba = gBaza->FindOsoba(DotyczyID))
            return osoba->GetDisplayName(OpisOsobyRaportu);
        return QString();
    case DotyczyZwiazek:
        if (const TRodzina* zwiazek = gBaza->FindZwiazek(DotyczyID)) {
            return zwiazek->GetMazName(&OpisOsobyRaportu) + QLatin1Char(' ') + zwiazek->GetZonaName(&OpisOsobyRaportu);
        }
        return QString();
    default:
        return QString();
    }
}

// Only the values the texts exist for: a damaged file's priority of 10 must
// not come out as the first status text that happens to follow in the table.
QString KVTodoItem::GetPriorytetText() const
{
    // Text ids are 1840 plus the value, so 1840 to 1842; an unchecked 10 would reach 1850, the
    // text of status 0.
    return Priorytet >= PriorytetWysoki && Priorytet <= PriorytetNiski ? GetTekst(1840 + Priorytet) : QString();
}

QString KVTodoItem::GetStatusText() const
{
    // The same scheme from 1850: StatusOdroczone, 4, gives text 1854.
    return Status >= StatusNierozpoczete && Status <= StatusOdroczone ? GetTekst(1850 + Status) : QString();
}

KVTodoItem* AppendTodoItem(KVBaza& baza, const KVTodoItem& zadanie)
{
    return baza.Zadania.Append(std::make_unique<KVTodoItem>(zadanie));
}

QString NowyTematZadania(const KVBaza& baza)
{
    const QString prefix = QStringLiteral("Nowe zadanie #");
    // Subjects are case-folded here and again at the lookup below; both sides must be folded for
    // the comparison to ignore letter case.
    QSet<QString> taken;
    for (const auto& zadanie : baza.Zadania)
        taken.insert(zadanie->Temat.toCaseFolded());
    // Ends because the set is finite: with #1 and #3 taken it returns #2, so the number of a
    // deleted task can come back.
    for (int n = 1;; ++n) {
        const QString temat = prefix + QString::number(n);
        if (!taken.contains(temat.toCaseFolded()))
            return temat;
    }
}

KVTodoItem* AddNewTodoItem(KVBaza& baza, int dotyczyTyp, int dotyczyId)
{
    KVTodoItem zadanie;
    zadanie.Temat = NowyTematZadania(baza);
    zadanie.ID = baza.NextId();
    zadanie.DotyczyTyp = dotyczyTyp;
    zadanie.DotyczyID = dotyczyId;
    KVTodoItem* added = AppendTodoItem(baza, zadanie);
    baza.MarkModified();
    return added;
}

bool DeleteTodoItemAt(KVBaza& baza, int index)
{
    // A position outside the list gives null, and the database then stays unmarked.
    const KVTodoItem* zadanie = baza.Zadania.At(index);
    if (!zadanie)
        return false;
    baza.Zadania.Take(zadanie);
    baza.MarkModified();
    return true;
}

int LegacyTodoPriorytet(const QString& text)
{
    if (text == QLatin1String("Wysoki"))
        return KVTodoItem::PriorytetWysoki;
    if (text == QLatin1String("Niski"))
        return KVTodoItem::PriorytetNiski;
    return KVTodoItem::PriorytetNormalny;
}

int LegacyTodoStatus(const QString& text)
{
    // The tests below are not exclusive, so their order matters: a text with both "trakcie" and
    // "Od" ends as 4. Matching is case-sensitive, and StatusOczekujace is never produced.
    int status = KVTodoItem::StatusNierozpoczete;
    if (text.contains(QLatin1String("Nie")))
        status = KVTodoItem::StatusNierozpoczete;
    if (text.contains(QLatin1String("trakcie")))
        status = KVTodoItem::StatusWTrakcie;
    if (text.contains(QLatin1String("Wykonany")))
        status = KVTodoItem::StatusWykonane;
    if (text.contains(QLatin1String("Od")))
        status = KVTodoItem::StatusOdroczone;
    return status;
}

int AppendLegacyTodoRows(KVBaza& baza, const QList<QStringList>& rows)
{
    // QStringList::value gives an empty string past the row's end, so a short row still makes a
    // task, with normal priority and status 0.
    const auto cell = [](const QStringList& row, int column) { return row.value(column); };
    int added = 0;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        KVTodoItem zadanie;
        zadanie.ID = baza.NextId();
        zadanie.Temat = cell(row, 1);
        zadanie.Uwagi = cell(row, 2);
        // Replaces the day set by the constructor, even when the cell is empty.
        zadanie.Data = cell(row, 6);
        zadanie.Priorytet = LegacyTodoPriorytet(cell(row, 4));
        zadanie.Status = LegacyTodoStatus(cell(row, 5));
        AppendTodoItem(baza, zadanie);
        ++added;
    }
    return added;
}
