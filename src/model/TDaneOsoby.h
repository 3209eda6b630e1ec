#pragma once

#include <QList>
#include <QString>

#include "foundation/KVData.h"
#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/IdLists.h"
#include "model/KVCommentList.h"
#include "model/KV_OpisOsoby.h"

class KVBaza;
class SortKey;
class TRodzina;

// One person of the family database. The database owns every person of its
// person list; editors work on a copy (Assign) and copy it back. Fields are
// reached by numeric field id through one table per record kind: the stored
// text of the data file (GetAttributeText/SetAttributeText), the display text
// (GetFieldText), the comparison (Compare) and the caption (GetFieldName).
class TDaneOsoby
{
public:
    // Ages and numbers that cannot be given.
    static constexpr int Nieznany = -99999;

    TDaneOsoby();

    // ---- record ---------------------------------------------------------------
    void Clear();
    void Assign(const TDaneOsoby& inna);
    void CopyAsNew(const TDaneOsoby& inna);
    void SetNazwisko(const QString& nazwisko) { Nazwisko = nazwisko; }
    QString GetImiona() const;

    QString GetAttributeText(int fieldId) const;
    void SetAttributeText(int fieldId, const QString& text);
    // The same by position in the attribute catalogue (FillAttributeCatalog's
    // order), as the data file's reader and writer walk it. The text is the
    // record's own or the one made into `scratch`: valid until either changes.
    // The setter counts the change in licznikZmian while that database counts
    // changes (null: no database counts); the reader decides that once per
    // load instead of asking the database in use for every attribute.
    const QString& GetAttributeTextAt(int position, QString& scratch) const;
    void SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian);

    QString GetWiekLatText() const;
    int GetDokumentacjaCount() const;
    int GetMultimediaCount(bool przelicz);
    bool HasDaneDodatkowe() const;
    bool HasDaneKontaktowe() const;
    bool IsInKalendarz(bool pomijajZmarle, bool tylkoPamietane) const;

    // The person's list of unions; the tree data of the database in use are
    // marked changed (not the modified flag).
    void AddZwiazek(int idZwiazku);
    void RemoveZwiazek(int idZwiazku);

    // ---- catalogue and captions ---------------------------------------------
    static void FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc);
    static QString GetFieldName(int fieldId, bool wlasneNazwy = false, const TDaneOsoby* osoba = nullptr);
    static int GetFieldAlignment(int fieldId);
    static void FillDefaultColumns(QList<RaportItem>& kolumny);
    static void FillColumnList(FieldList& lista, bool bezWierszaWyboru);
    static void FillTextFieldList(FieldList& lista, bool bezWierszaWyboru);

    // ---- names and descriptive texts ----------------------------------------
    QString GetDisplayName(const KV_OpisOsoby& opis, bool bezKoncowkiDat = false);
    QString GetUrodzenieText(int stylZyjacy, int stylZmarly, bool miejsce, bool ukryjZastrzezone,
                             const QString& symbol, const QString& separator);
    QString GetZgonText(int styl, bool miejsceZgonu, bool miejscePochowku, bool ukryjZastrzezone,
                        const QString& symbol, const QString& separator);
    QString GetFormattedText(int kod, bool rodowe);
    static QString GetDataMiejsceText(int styl, const KVData& data, const QString& miejsce);
    bool MatchesKind(int rodzaj) const;
    bool IsMezczyzna() const { return Plec == 1; }
    bool IsKobieta() const { return Plec == 0; }
    QString GetPlecText(bool krotki) const;

    // ---- field values, ages and ordering ------------------------------------
    // Display text of a field; empty for a null person or an id without a rule.
    static QString GetFieldText(TDaneOsoby* osoba, int fieldId, bool zNazwamiAtrybutow, bool miejsceJakoMiejscowosc);
    KVData GetDataUrodzenia() const;
    int GetWiek() const;
    QString GetWiekText() const;
    QString GetWiekTextKafelek() const;
    // Age in whole years at a day (days since 30 December 1899), or Nieznany.
    int GetWiekNaDzien(double dzien, bool tylkoLata) const;
    static bool CheckDataUrodzeniaDziecka(TDaneOsoby* rodzic, TDaneOsoby* dziecko, QString& komunikat);
    QString GetMatkaChrzestnaLink(const KV_OpisOsoby& opis);
    QString GetOjciecChrzestnyLink(const KV_OpisOsoby& opis);
    QString GetWspolmalzonekText(int rodzaj, const KV_OpisOsoby& opis);
    void ClearZwiazekInfo();
    QString GetPrzyczynaZgonuText() const;
    // Negative, 0 or positive as a sorts before, with or after b by the field.
    static int Compare(TDaneOsoby* a, TDaneOsoby* b, int fieldId, bool malejaco);
    // The person's value of the field as a sort key, in the order of Compare;
    // false for a field without an order (and a null person). The list sort
    // computes it once per person.
    static bool GetSortKey(TDaneOsoby* osoba, int fieldId, SortKey& key);
    void AssignNextUserId();

    // ---- data, in this order ---------------------------------------------------
    QString Nazwisko;
    QString Ulica;
    QString UlicaNumer;
    bool UkrytaWOpisie = false;  // the last display name was replaced by the restricted text
    int NumerKolejny = -1;       // ordinal number in the list being produced
    bool Nowa = false;           // a new person not yet in the database (editor copies)
    bool ZnacznikGedcom = false; // work flag of the GEDCOM import
    int NumerZnacznika = -1;     // marker number on the last numbered group photo
    bool Widoczna = true;        // passes the person filter or quick search
    QString Publikacja;          // "+" when the person's data are restricted
    int Id = -1;
    int IdMatkaCh = -1;
    int IdOjciecCh = -1;
    int SelectColor = 0;
    QString MatkaCh;
    QString OjciecCh;
    TDaneOsoby* MatkaChOsoba = nullptr;  // resolved godmother, remembered after first use
    TDaneOsoby* OjciecChOsoba = nullptr; // resolved godfather
    TDaneOsoby* WspOsoba = nullptr;      // remembered spouse of the spouse texts
    TRodzina* WspZwiazek = nullptr;      // remembered union of the spouse texts
    bool WspUstalony = false;            // the two above have been looked up
    KVData DataChrztu;
    QString MiejsceChrztu;
    QString Rel;
    QString RelC;
    QString Nar;
    QString Tytul;
    QString Sufiks;
    int Danekompletne = 0;
    int BezCh = 0;
    int BezWsp = 0;
    int Rocznice = 0;
    double Datawstawienia = 0; // days since 30 December 1899; 10 or less: no date
    double Dataaktualizacji = 0;
    QString Identyfikator;
    QString Grupa;
    QString Rodowe;
    QString ImiePierwsze;
    QString ImieDrugie;
    QString Miejsceur;
    QString Przyczynazgonu;
    QString Miejscezg;
    QString Miejscepochowku;
    QString Miejscepog;
    int FormaPoch = 0;
    QString Opiszgonu;
    QString Poczta;
    QString O1, O2, O3, O4, O5, O6, O7;          // names of the documentation entries
    QString O1P, O2P, O3P, O4P, O5P, O6P, O7P;   // their public marks
    QString AtrName1, AtrName2, AtrName3, AtrName4;
    QString AtrValue1, AtrValue2, AtrValue3, AtrValue4;
    QString O1Tekst, O2Tekst, O3Tekst, O4Tekst, O5Tekst, O6Tekst, O7Tekst;
    QString Notatki;
    KVCommentList Komentarze;
    QString OpisWidok;
    KVData Dataur;
    KVData Datazg;
    KVData Datapog;
    KVData Datapoc;
    int Plec = 2; // 0 female, 1 male, 2 undetermined
    int ZnacznikPokrewienstwa = -1;
    int ZnacznikKorekty = -1;
    bool Zmarla = false;
    QString Miejscowosc;
    QString Kod;
    QString Panstwo;
    QString Woj;
    QString Telefon;
    QString Telefon2;
    QString Email;
    QString EMail2;
    QString WWW;
    QString Zawodwyuczony;
    QString Zawodwykonywany;
    QString Wyksztalcenie;
    QString Nick;
    QString Obecnystatus;
    QString Dataimienin;
    QString GrupaKrwi;
    QString Zainteresowania;
    QString Pole1, Pole2, Pole3, Pole4;
    IdList Zdjecia;
    IdList Zdarzenia;
    IdList Odwolania;
    IdList Zwiazki;
    int IdZdjecieDomyslne = -1;
    QString ImieOjca;       // derived: the father's first given name
    QString ImieMatki;      // derived: the mother's first given name
    QString NazwiskoMatki;  // derived: the mother's maiden name
    QString ZnakZodiaku;    // derived: the zodiac sign
    int LiczbaMultimediow = -1; // cached media count; -1 not yet counted
    int LiczbaPrzodkow = -1;    // -1 not computed
    int LiczbaPotomkow = -1;
};
