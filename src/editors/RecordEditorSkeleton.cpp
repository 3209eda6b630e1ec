#include "editors/RecordEditorSkeleton.h"

#include "editors/PersonSubDialogs.h"

void RecordEditorSkeleton::Zaladowano(bool swieze)
{
    if (swieze) {
        ZapisanoDane = false;
        PowiadomListe = nullptr;
    }
    Zmieniono = false;
}

void RecordEditorSkeleton::Zapisano()
{
    ZapisanoDane = true;
    Zmieniono = false;
}

void RecordEditorSkeleton::UstawSasiadow(int indeks, const std::function<int(int)>& idNaPozycji)
{
    Indeks = indeks;
    IdPoprzedni = -1;
    IdNastepny = -1;
    if (indeks < 0)
        return;
    IdNastepny = idNaPozycji(indeks + 1);
    if (indeks > 0)
        IdPoprzedni = idNaPozycji(indeks - 1);
}

bool RecordEditorSkeleton::MoznaZamknac(const std::function<void()>& zapisz)
{
    if (Przegladarka) {
        Zmieniono = false;
        return true;
    }
    return PytajPrzyZamknieciu(Zmieniono, [&] {
               zapisz();
               return !Zmieniono;
           }) == ZamkniecieDialogu::Zamknij;
}

int RecordEditorSkeleton::CelPrzejscia(bool wstecz, const std::function<void()>& zapisz)
{
    const int cel = wstecz ? IdPoprzedni : IdNastepny;
    if (cel == -1)
        return -1;
    if (!Przegladarka && !MoznaZamknac(zapisz))
        return -1;
    return cel;
}

void RecordEditorSkeleton::PoPrzejsciu(int id)
{
    if (PowiadomListe)
        PowiadomListe(Rodzaj, id);
}
