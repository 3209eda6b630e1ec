#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "editors/RecordEditorSkeleton.h"
#include "model/IdLists.h"

class KVBaza;
class TKartaGrobu;
class TZdjecie;

// The grave-card editor without its window: the fields of one card, its
// working person list, the cemetery lists and lookup, the default picture
// taken from a file, and the walk through the visible cards of the main
// window's list.
class GraveCardEditor
{
public:
    enum Pole {
        Nazwa,
        Chara1,
        Chara2,
        Chara3,
        Rodzina,
        CmKwatera,
        CmKartaNr,
        Fi,
        La,
        CmNazwa,
        CmAdres,
        CmTyp1,
        CmTyp2,
        CmTyp3,
        Inskrypcja,
        Opiekun,
        DataOplacenia,
        Opis,
        Uwagi,
        LiczbaPol
    };
    using Pola = std::array<QString, LiczbaPol>;

    static constexpr int WlascicielKarta = 4; // owner kind of the multimedia

    // The fixed list of a characteristic or cemetery-type box.
    static const QStringList& StalaLista(Pole pole);
    static bool PoleMemo(Pole pole) { return pole == Inskrypcja || pole == Opis || pole == Uwagi; }
    static Pola PolaKarty(const TKartaGrobu& karta);
    // Any of the inscription, keeper, paid-until, notes and description holds text.
    static bool MaDodatkoweInformacje(const Pola& pola);
    // The cemetery names of the cards named otherwise than this one, and the
    // addresses of all cards; sorted, each once without regard to case.
    static QStringList ListaCmentarzy(const KVBaza& baza, const TKartaGrobu& karta);
    static QStringList ListaAdresow(const KVBaza& baza);
    // The first card whose cemetery name is exactly the text, or null.
    static const TKartaGrobu* KartaCmentarza(const KVBaza& baza, const QString& cmNazwa);
    static QString PodpisMultimediow(const TKartaGrobu& karta);

    void ShowKartaGrobu(const KVBaza& baza, TKartaGrobu* karta, int indeks, bool swieze);

    // The persons' rows: "LP" and the person's one-line text, skipping ids
    // of persons that do not exist.
    struct Wiersz
    {
        int id;
        QString opis;
    };
    QList<Wiersz> WierszeOsob(KVBaza& baza) const;
    // A person chosen in the picker: text 389 with the other card's name, or
    // 390 when listed already; otherwise appended. True when appended.
    bool DodajOsobe(KVBaza& baza, int idOsoby);
    // Every occurrence removed; true when one was.
    bool UsunOsobe(int idOsoby);
    // Swaps the person at the position with the one before (up) or after it.
    bool PrzesunOsobe(int pozycja, bool wGore);

    // Zapisz: outside the viewer edition every field into the card as typed,
    // without checks; the person list too.
    bool Zapisz(KVBaza& baza, const Pola& pola);
    // The default picture from a chosen file: copied into the multimedia
    // folder when the user says so (text 268), added to the database and
    // made the card's default picture. A copy that cannot be made shows text
    // 267 with the folder and adds nothing. Null when nothing was added.
    TZdjecie* DodajZdjecie(KVBaza& baza, const QString& plik);
    // The multimedia window changed the card's items (in the card at once).
    void PoZmianieMultimediow(const IdList& ids, int domyslne);
    void UaktualnijWlasciciela(KVBaza& baza) const;

    TKartaGrobu* Karta = nullptr;
    IdList Osoby;
    bool ZmienionoMultimedia = false;
    RecordEditorSkeleton Szkielet;
};
