#pragma once

#include <QString>
#include <QStringList>

#include "editors/PersonEditorHooks.h"

class KVBaza;

// The religious ceremony dialog without its window: the lists, the
// godparents' links, and the checked save into the dialog's copy.
namespace CeremonyEditor {

// The ceremony kinds in use ("RelC" of all persons), sorted, each once.
QStringList Rodzaje(const KVBaza& baza);
// The names of the place dictionary, sorted, each once.
QStringList Miejsca(const KVBaza& baza);

// The godparent menu: "Wybierz z listy" only without a linked person,
// "Usuń wybraną osobę" only with one.
inline bool MoznaWybrac(const CeremoniaChrztu& c, bool matka)
{
    return (matka ? c.IdMatkaCh : c.IdOjciecCh) == -1;
}
inline bool MoznaUsunac(const CeremoniaChrztu& c, bool matka)
{
    return !MoznaWybrac(c, matka);
}

// A person chosen in the picker as the godmother (matka) or godfather:
// text 281 and nothing changed for the edited person; otherwise linked with
// the person's display name. False when nothing changed.
bool UstawChrzestnego(const KVBaza& baza, CeremoniaChrztu& c, bool matka, int idWybrany);
// "Usuń wybraną osobę": after TAK to text 274 (275), the link and the text
// emptied. False when the user said no.
bool UsunChrzestnego(CeremoniaChrztu& c, bool matka);

// "Zapisz": a date text that is not a date answers text 1 and nothing is
// taken (false; the window focuses the field). Otherwise the values into the
// copy; a changed place asks for the place dictionary to be rebuilt.
bool Zapisz(KVBaza& baza, CeremoniaChrztu& c, const QString& rodzaj, const QString& data, const QString& miejsce,
            const QString& matka, const QString& ojciec);

} // namespace CeremonyEditor
