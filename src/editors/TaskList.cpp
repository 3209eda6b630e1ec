/*
 * Builds the task rows from the database through an object, a status and a search filter, then
 * sorts and numbers them. Wypelnij starts afresh from baza.Zadania and hands the rows to Sortuj,
 * which KliknietoKolumne also calls after changing the sort. Dodaj and Usun change the database
 * but not Wiersze, so Wypelnij has to run afterwards before the rows and the count line are right
 * again.
 */
#include "editors/TaskList.h"

#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/MediaPaths.h"
#include "foundation/ProgramState.h"
#include "foundation/Wildcard.h"
#include "model/KVBaza.h"
#include "model/KVTodoItem.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

QStringList TaskList::StatusyFiltra()
{
    // The position in this list is the value of StatusFiltr: 0 lets every status through, 1 drops
    // the done tasks, and from 2 on the status is the index less 2, so index 4 shows text 1852 and
    // selects status 2.
    QStringList lista = {QCoreApplication::translate("TFormToDoList", "Wszystkie"),
                         QCoreApplication::translate("TFormToDoList", "Do wykonania")};
    for (int s = 0; s <= 4; ++s)
        lista.append(GetTekst(1850 + s));
    return lista;
}

void TaskList::SetFiltrObiektu(int rodzaj, int id)
{
    FiltrRodzaj = rodzaj;
    FiltrId = id;
}

void TaskList::Wypelnij(const KVBaza& baza)
{
    Wiersze.clear();
    Pasujace = 0;
    // Both sides are compared in upper case, and the stars let the text stand anywhere in a field.
    // An empty search leaves the pattern empty, which switches this filter off.
    const QString wzor = Szukaj.isEmpty() ? QString() : QStringLiteral("*") + Szukaj.toUpper() + QStringLiteral("*");
    for (const auto& z : baza.Zadania) {
        if (FiltrRodzaj != 0 && (z->DotyczyTyp != FiltrRodzaj || z->DotyczyID != FiltrId))
            continue;
        // Counted before the status and search filters, so Etykieta and FiltrUkrywa can tell that
        // those two hide tasks of the chosen object.
        ++Pasujace;
        if (StatusFiltr == 1 && z->IsDone())
            continue;
        if (StatusFiltr >= 2 && z->Status != StatusFiltr - 2)
            continue;
        const QString dotyczy = z->GetDotyczyText();
        if (!wzor.isEmpty() && !MatchWildcard(z->Temat.toUpper(), wzor) && !MatchWildcard(z->Uwagi.toUpper(), wzor) &&
            !MatchWildcard(dotyczy.toUpper(), wzor))
            continue;
        Wiersze.append({z->ID,
                        {QString::number(Wiersze.size() + 1), z->Data, z->Temat, dotyczy, z->Uwagi,
                         z->GetPriorytetText(), z->GetStatusText()}});
    }
    if (KolumnaSortu >= 1)
        Sortuj();
}

void TaskList::KliknietoKolumne(int tag)
{
    if (tag < 1 || tag > 6)
        return;
    Malejaco = tag == KolumnaSortu ? !Malejaco : false;
    KolumnaSortu = tag;
    Sortuj();
}

void TaskList::Sortuj()
{
    const int tag = KolumnaSortu;
    const bool malejaco = Malejaco;
    if (tag == 1) {
        struct Klucz
        {
            int data;
            int id;
        };
        // Each date is parsed once here instead of in every comparison. The id breaks ties, so
        // tasks of one date keep a definite order, reversed as well when descending.
        QList<std::pair<Klucz, Wiersz>> pary;
        pary.reserve(Wiersze.size());
        for (Wiersz& w : Wiersze) {
            KVData d;
            d.Parse(w.teksty[1]);
            pary.append({{d.GetSortKey(), w.id}, std::move(w)});
        }
        std::sort(pary.begin(), pary.end(), [malejaco](const auto& a, const auto& b) {
            const Klucz& x = malejaco ? b.first : a.first;
            const Klucz& y = malejaco ? a.first : b.first;
            return x.data != y.data ? x.data < y.data : x.id < y.id;
        });
        Wiersze.clear();
        for (auto& p : pary)
            Wiersze.append(std::move(p.second));
    } else {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::stable_sort(Wiersze.begin(), Wiersze.end(), [&](const Wiersz& a, const Wiersz& b) {
            const int c = collator.compare(a.teksty[tag], b.teksty[tag]);
            return malejaco ? c > 0 : c < 0;
        });
    }
    // Column 0 is the position on screen, not a property of the task, so it is rewritten after
    // each sort.
    for (int i = 0; i < Wiersze.size(); ++i)
        Wiersze[i].teksty[0] = QString::number(i + 1);
}

QString TaskList::Etykieta() const
{
    QString t = QCoreApplication::translate("TFormToDoList", "Liczba pozycji: ") + QString::number(Wiersze.size());
    if (Wiersze.size() != Pasujace) {
        const QString z = GetTekst(478);
        t += (z.isEmpty() ? QStringLiteral(" / ") : z) + QString::number(Pasujace);
    }
    return t;
}

int TaskList::WierszZadania(int id) const
{
    for (int i = 0; i < Wiersze.size(); ++i)
        if (Wiersze[i].id == id)
            return i;
    return -1;
}

int TaskList::Dodaj(KVBaza& baza) const
{
    const bool obiekt = FiltrRodzaj != 0;
    const KVTodoItem* z = AddNewTodoItem(baza, obiekt ? FiltrRodzaj : 0, obiekt ? FiltrId : -1);
    return z ? z->ID : -1;
}

int TaskList::Usun(KVBaza& baza, int wiersz) const
{
    if (wiersz < 0 || wiersz >= Wiersze.size())
        return -1;
    const int id = Wiersze[wiersz].id;
    const int powyzej = wiersz > 0 ? Wiersze[wiersz - 1].id : -1;
    // Rows are filtered and sorted, so the row number is no index into baza.Zadania and the task
    // is found by its id.
    for (int i = 0; i < baza.Zadania.Count(); ++i)
        if (baza.Zadania.At(i)->ID == id) {
            DeleteTodoItemAt(baza, i);
            break;
        }
    return powyzej;
}

QString TaskList::Tytul() const
{
    if (FiltrRodzaj == 0)
        return QCoreApplication::translate("TFormToDoList", "Lista zadań");
    KVTodoItem obiekt;
    obiekt.DotyczyTyp = FiltrRodzaj;
    obiekt.DotyczyID = FiltrId;
    return QCoreApplication::translate("TFormToDoList", "Lista zadań dla: ") + obiekt.GetDotyczyText();
}

int TaskList::WczytajStaraListeZadan(KVBaza& baza, const std::function<QList<QStringList>(const QString&)>& czytnik)
{
    if (baza.ToDoListOldVersionLoaded || WersjaPrzegladarki())
        return 0;
    // Set before the file is looked for, so a missing file also counts as done; the viewer edition
    // returns earlier and leaves the flag alone.
    baza.ToDoListOldVersionLoaded = true;
    const QString plik = gConfigFolder + QStringLiteral("todoList.bin");
    if (!FileExistsEx(plik) || !czytnik)
        return 0;
    return AppendLegacyTodoRows(baza, czytnik(plik));
}

QList<QStringList> TaskList::CzytajSiatkeZadan(const QString& plik)
{
    (void)plik;
    return {};
}
