#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QHash>
#include <QUrl>

#include <array>
#include <functional>

#include "model/TDaneOsoby.h"

class KVBaza;

// The working copy and the save of the person editor's three sub-dialogs
// (contact data, other data, documentation), without their windows. Each use
// starts from the person record, edits a copy, and writes into the record
// only on "Zapisz", which marks the database modified and sets ZapisanoDane.

// What a sub-dialog does when it is closed.
enum class ZamkniecieDialogu { Zamknij, Zostan };

// The close rule the three dialogs share: without changes it closes; else
// text 47 in a box captioned text 49: Yes runs `zapisz` and closes when
// nothing is left unsaved, No closes, Cancel stays.
ZamkniecieDialogu PytajPrzyZamknieciu(bool zmienione, const std::function<bool()>& zapisz);

// ---- contact and address data ------------------------------------------------------

class ContactData
{
public:
    // The fields in this order.
    enum Pole {
        Miejscowosc,
        Kod,
        Panstwo,
        Woj,
        Ulica,
        Numer,
        Poczta,
        Telefon,
        Telefon2,
        Email,
        Email2,
        WWW,
        LiczbaPol
    };
    using Pola = std::array<QString, LiczbaPol>;

    // The remembered address (town, postal code, street, country, post
    // office, province, house number), kept for the whole run.
    struct AdresKV
    {
        bool zapamietany = false;
        std::array<QString, 7> teksty;
    };
    static AdresKV& Zapamietany();
    static void Zapamietaj(const Pola& pola);
    // Puts the remembered address into the fields; false (nothing put) while
    // none was remembered.
    static bool Wstaw(Pola& pola);

    // Prepares a use on the record (which must outlive it).
    void PokazAdres(TDaneOsoby& osoba);
    static Pola PolaOsoby(const TDaneOsoby& osoba);
    // "Zapisz": the fields into the record, database marked modified.
    void ZapiszAdres(KVBaza& baza, const Pola& pola);

    // The drop-down lists, sorted, without repeats.
    static QStringList Miejscowosci(const KVBaza& baza);
    static QStringList Panstwa(const KVBaza& baza);
    static QStringList Wojewodztwa(const KVBaza& baza);
    static QStringList KodyPocztowe(const KVBaza& baza);
    static QStringList Ulice(const KVBaza& baza);
    // The post offices of persons with this postal code (letter case
    // ignored); all post offices in use when the code is empty or no person
    // has it.
    static QStringList Poczty(const KVBaza& baza, const QString& kod);

    // What a double click opens: mail as mailto, a web address only with
    // http or https (a bare host name gets "http://"). Invalid for an empty
    // text or anything else.
    static QUrl AdresEmail(const QString& tekst);
    static QUrl AdresWWW(const QString& tekst);

    TDaneOsoby* Osoba = nullptr;
    TDaneOsoby Kopia;
    bool ZmienioneDane = false;
    bool ZapisanoDane = false;
};

// ---- other data -------------------------------------------------------------------------

class OtherData
{
public:
    // The edited fields by id, in the dialog's order.
    static const QList<int>& PolaId();
    // Fixed list entries.
    static QStringList DomyslneWyksztalcenie();
    static QStringList GrupyKrwi();
    static QStringList Statusy();
    // The name day of an empty mask: two blanks, the hyphen, two blanks.
    static QString PustaDataImienin() { return QStringLiteral("  -  "); }

    void PokazDane(TDaneOsoby& osoba);
    // The field's text in the working copy (the description with CR LF line ends).
    QString Tekst(int fieldId) const;
    // "Zapisz": every field by id into the record.
    void ZapiszDane(KVBaza& baza, const QHash<int, QString>& pola);

    // The lists, sorted without repeats: both trade lists get the practised
    // and learned trades in use; education the fixed entries (with the
    // setting DolaczDomyslneWyksztalcenie) and those in use; the attribute
    // names those used in any of the four attribute-name fields.
    static QStringList Zawody(const KVBaza& baza);
    static QStringList Wyksztalcenie(const KVBaza& baza);
    static QStringList NazwyAtrybutow(const KVBaza& baza);
    // The caption of user-defined field 1 to 4.
    static QString NazwaPolaWlasnego(int n);

    TDaneOsoby* Osoba = nullptr;
    TDaneOsoby Kopia;
    bool ZmienioneDane = false;
    bool ZapisanoDane = false;
};

// ---- documentation entries ------------------------------------------------------------

class Documentation
{
public:
    static constexpr int LiczbaWpisow = 7;
    struct Wpis
    {
        QString nazwa;
        QString tekst;
        bool prywatny = true;
    };
    using Wpisy = std::array<Wpis, LiczbaWpisow>;

    static Wpis WpisOsoby(const TDaneOsoby& osoba, int n); // n = 1 .. 7
    static void UstawWpis(TDaneOsoby& osoba, int n, const Wpis& wpis);

    void PokazDokumentacje(TDaneOsoby& osoba);
    // The entries of the working copy.
    Wpisy WpisyKopii() const;
    // The text of an entry was edited (into the working copy).
    void UstawTekst(int n, const QString& tekst);
    // "Zapisz" with the names and private boxes as shown: nothing happens
    // without unsaved changes; an entry without a name keeps nothing.
    void Zapisz(KVBaza& baza, const std::array<QString, LiczbaWpisow>& nazwy,
                const std::array<bool, LiczbaWpisow>& prywatne);
    // Rows shown in the viewer edition: only entries with a text.
    static bool WidocznyWPrzegladarce(const Wpis& w) { return !w.tekst.isEmpty(); }

    TDaneOsoby* Osoba = nullptr;
    TDaneOsoby Kopia;
    bool Zmienione = false;
    bool ZapisanoDane = false;
};

// ---- what the person editor does around the dialogs ---------------------------------

// The person editor's residence, telephone and e-mail fields as it shows them.
struct KontaktWEdytorze
{
    QString miejscowosc;
    QString telefon;
    QString email;
};

// The person editor's "&Adresy / telefony": the record's update date becomes
// today; the record takes the editor's three fields, so the dialog starts
// from what the editor shows; `pokazDialog` runs the dialog on the record and
// returns its ZapisanoDane. When it saved, the editor's fields take the
// record's, the place index is marked stale when the town changed, and a
// town the place dictionary lacks enters it once (`nowyPlace` tells the
// editor to refresh its place lists). Otherwise the record gets its three
// values back. Returns whether the dialog saved.
bool KontaktPrzezEdytor(KVBaza& baza, TDaneOsoby& osoba, KontaktWEdytorze& edytor,
                        const std::function<bool(TDaneOsoby&)>& pokazDialog, bool* nowyPlace = nullptr);

// The editor's practised trade, name day and interests around "&Pozostałe
// dane", in the same way.
struct DaneDodatkoweWEdytorze
{
    QString zawodWykonywany;
    QString dataImienin;
    QString zainteresowania;
};
bool DaneDodatkowePrzezEdytor(KVBaza& baza, TDaneOsoby& osoba, DaneDodatkoweWEdytorze& edytor,
                              const std::function<bool(TDaneOsoby&)>& pokazDialog);

// The residence place field's leaving rule: a trimmed, non-empty name the
// place dictionary lacks becomes a new place (name and town) without an
// owner. True when a place was added.
bool DodajMiejsceDoSlownika(KVBaza& baza, const QString& nazwa);

// "&Dokumentacja": the update date, the dialog, and the seven entries copied
// from the record into the editor's working copy whatever the outcome.
void DokumentacjaPrzezEdytor(TDaneOsoby& osoba, TDaneOsoby& kopiaEdytora,
                             const std::function<void(TDaneOsoby&)>& pokazDialog);
