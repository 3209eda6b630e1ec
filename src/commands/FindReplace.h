#pragma once

// Find and replace in one attribute of many records of one kind: the state
// and the "Zamień" step of the dialog "Zamienianie", without the window.

#include <QList>
#include <QString>

#include "model/FieldLists.h"

class KVBaza;

namespace orma::commands {

// The record kinds the tool works on: the main window's list numbers, and
// the citations of the sources tab in its citations mode.
enum RodzajZamiany : int {
    ZamianaMultimedia = 1,
    ZamianaOsoby = 2,
    ZamianaZwiazki = 4,
    ZamianaZdjeciaGrupowe = 5,
    ZamianaZrodla = 6,
    ZamianaKartyGrobow = 7,
    ZamianaOdwolania = 10,
};

// Scopes of a replace.
enum ZakresZamiany : int {
    ZakresZaznaczone = 0,
    ZakresFiltr = 1,
    ZakresWszystkie = 2,
};

// What the dialog's controls hold when "Zamień" is pressed.
struct UstawieniaZamiany
{
    int pole = -1;         // the attribute changed ("w atrybucie")
    int poleZrodlowe = -1; // the attribute copied from (-1: the typed text)
    bool dolacz = false;   // mode 1: append to the value
    QString zamienNa;      // the replacement text
    QString szukaj;        // the search text as typed
    bool caleWyrazy = false;
    bool pomijajSpacje = true;
    bool dowolnyTekst = false;
    QString separator;
    bool odNowegoWiersza = false; // "Dołącz od nowego wiersza" shown and ticked
    QString poprzedz;             // "Poprzedź dołączany tekst wartością"
    int zakres = ZakresZaznaczone;
};

// The two attribute lists of a kind: the attributes that may be changed and
// those a value may be copied from, neither with a choice entry.
void ListyPolZamiany(int rodzaj, FieldList& docelowe, FieldList& zrodlowe);

// Number of all records of the kind.
int LiczbaRekordowZamiany(const KVBaza& baza, int rodzaj);

// The value with its appended piece (append mode).
QString WartoscDolaczona(const UstawieniaZamiany& u, const QString& wartosc, const QString& zamiennik);

// The new value of one record for the replace, or nothing when the record
// does not match.
bool NowaWartoscZamiany(const UstawieniaZamiany& u, QString wartosc, const QString& zamiennik, QString& nowa);

// One pass over every record of the kind in list order (only those in
// scope are written); returns how many values changed. The database counts
// the changes while the pass runs.
int ZamienWRekordach(KVBaza& baza, int rodzaj, const UstawieniaZamiany& u, const QList<int>& zaznaczone);

// "Separator" and the prefix are shown in append mode; "Dołącz od nowego
// wiersza" only there for the persons' notes (80) and description (90).
bool PokazSeparator(int tryb);
bool PokazOdNowegoWiersza(int rodzaj, int tryb, int pole);

// The state of the dialog "Zamienianie" for one run of the program.
class ZamianaWAtrybucie
{
public:
    explicit ZamianaWAtrybucie(KVBaza& baza)
        : m_baza(baza)
    {
    }

    // Filled by the main window before SetRodzaj: the selected rows' ids
    // (repeats and -1 dropped) and the number of rows its list shows.
    void UstawZaznaczone(const QList<int>& ids);
    void UstawLiczbePokazanych(int n) { m_pokazane = n; }

    // Prepares for the kind: clears the changed flag, takes the total count
    // and, when the kind is another than last time, rebuilds the attribute
    // lists. True when the lists were rebuilt (the window then resets its
    // boxes to their first entries).
    bool SetRodzaj(int rodzaj);

    // The count shown for the scope.
    int LiczbaWZakresie(int zakres) const;

    // "Zamień": the pass, the message of how many values changed and, after
    // a change, the unsaved-changes flag. Returns the count.
    int Zamien(const UstawieniaZamiany& u);

    int Rodzaj() const { return m_rodzaj; }
    bool Zmieniono() const { return m_zmieniono; }
    const QList<int>& Zaznaczone() const { return m_zaznaczone; }
    const FieldList& PolaDocelowe() const { return m_docelowe; }
    const FieldList& PolaZrodlowe() const { return m_zrodlowe; }

private:
    KVBaza& m_baza;
    QList<int> m_zaznaczone;
    int m_pokazane = 0;
    int m_wszystkie = 0;
    int m_rodzaj = -1; // the kind the lists were built for
    bool m_zmieniono = false;
    FieldList m_docelowe;
    FieldList m_zrodlowe;
};

} // namespace orma::commands
