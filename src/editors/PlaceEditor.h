#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "editors/RecordEditorSkeleton.h"

class KVBaza;
class TMiejsce;

// The place editor without its window: the thirteen fields of one place,
// the address lists, the checks and the renaming on save, the captions and
// the walk through the visible places of the main window's list.
class PlaceEditor
{
public:
    enum Pole {
        Nazwa,
        Kategoria,
        Miejscowosc,
        Ulica,
        Numer,
        Kod,
        Poczta,
        Wojewodztwo,
        Panstwo,
        Parafia,
        Szerokosc,
        Dlugosc,
        Opis,
        LiczbaPol
    };
    using Pola = std::array<QString, LiczbaPol>;

    static constexpr int RodzajMiejsca = 8;     // the list callback's record kind
    static constexpr int WlascicielMiejsce = 5; // owner kind of the multimedia

    // The category box's fixed list.
    static const QStringList& Kategorie();
    // The distinct non-empty values of one of the seven address fields over
    // all places, sorted, each once without regard to letter case.
    static QStringList ListaAdresowa(const KVBaza& baza, Pole pole);
    static bool PoleAdresowe(Pole pole) { return pole >= Miejscowosc && pole <= Parafia && pole != Numer; }
    // The fields as the controls show them (the description with CR LF).
    static Pola PolaMiejsca(const TMiejsce& miejsce);
    static QString Tytul(const TMiejsce& miejsce);
    static QString PodpisMultimediow(const TMiejsce& miejsce);
    static QString PodpisMonografii(const KVBaza& baza, const TMiejsce& miejsce);

    // EdytujMiejsce: remembers the place and its list position (-1 none)
    // and finds the visible neighbours; a fresh load resets the markers.
    void EdytujMiejsce(const KVBaza& baza, TMiejsce* miejsce, int indeks, bool swieze);

    // Zapisz: the checks in order (552, 562, 563, 553; each one message and
    // the field to focus in `bledne`), the rename question 561, then the
    // fields into the record as typed. True when stored.
    bool Zapisz(KVBaza& baza, const Pola& pola, int* bledne = nullptr);
    // The multimedia window changed the place's items: in the record at once,
    // so the caller keeps them even without Zapisz.
    void PoZmianieMultimediow();
    // Rewrites the owner fields of the place's items (closing, moving).
    void UaktualnijWlasciciela(KVBaza& baza) const;

    TMiejsce* Miejsce = nullptr;
    bool ZmienionoMultimedia = false;
    RecordEditorSkeleton Szkielet;
};
