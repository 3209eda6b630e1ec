#pragma once

#include <QList>
#include <QString>

#include "foundation/KVData.h"
#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/IdLists.h"
#include "model/KVCommentList.h"
#include "model/KV_OpisOsoby.h"
#include "model/RareTexts.h"
#include "model/ReferenceFields.h"

class KVBaza;
class SortKey;
class TRodzina;
class UnitBuffer;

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
    // The database the group photos and grave cards are counted in; none is
    // the database in use.
    int GetMultimediaCount(bool przelicz, const KVBaza* baza = nullptr);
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
    // The fields the find-and-replace tool may change: the name block, then
    // the rest in caption order.
    static void FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru);

    // ---- names and descriptive texts ----------------------------------------
    // The one-line name by the description settings; also notes in
    // UkrytaWOpisie whether the restricted text replaced it.
    QString GetDisplayName(const KV_OpisOsoby& opis, bool bezKoncowkiDat = false);
    // The same name, changing nothing (for sorts and other work on several
    // threads); `ukryta`, when given, receives what UkrytaWOpisie would.
    QString DisplayName(const KV_OpisOsoby& opis, bool bezKoncowkiDat = false, bool* ukryta = nullptr) const;
    // The tagged form of DisplayName appended to `out` when its separator is
    // one sign that is kept as it is and the person is not shown as
    // restricted; false, with nothing written, otherwise.
    bool AppendTaggedName(const KV_OpisOsoby& opis, bool bezKoncowkiDat, UnitBuffer& out) const;
    // What the display texts (names, dates, places, the tagged form) read,
    // asked of memory ahead of them: the record's own lines, then (once they
    // have come) the texts they point to. Making the texts of a whole list
    // waits on memory more than it works.
    void PrefetchLines() const;
    void PrefetchTexts() const;
    // ukryjZastrzezone: nothing for a person the privacy rules hide, the
    // living too with zyjaceJakZastrzezone (a website run's option).
    QString GetUrodzenieText(int stylZyjacy, int stylZmarly, bool miejsce, bool ukryjZastrzezone, const QString& symbol,
                             const QString& separator, bool zyjaceJakZastrzezone = false);
    QString GetZgonText(int styl, bool miejsceZgonu, bool miejscePochowku, bool ukryjZastrzezone, const QString& symbol,
                        const QString& separator, bool zyjaceJakZastrzezone = false);
    QString GetFormattedText(int kod, bool rodowe);
    static QString GetDataMiejsceText(int styl, const KVData& data, const QString& miejsce);
    bool MatchesKind(int rodzaj) const;
    bool IsMezczyzna() const { return Plec == 1; }
    bool IsKobieta() const { return Plec == 0; }
    QString GetPlecText(bool krotki) const;

    // ---- field values, ages and ordering ------------------------------------
    // Display text of a field; empty for a null person or an id without a rule.
    // The persons, unions and photos a field names are looked up in `baza`;
    // none is the database in use.
    static QString GetFieldText(TDaneOsoby* osoba, int fieldId, bool zNazwamiAtrybutow, bool miejsceJakoMiejscowosc,
                                const KVBaza* baza = nullptr);
    // The same with the names and dates in the given person-description
    // format (the form above uses the program's, OpisOsobyRaportu).
    static QString GetFieldText(TDaneOsoby* osoba, int fieldId, bool zNazwamiAtrybutow, bool miejsceJakoMiejscowosc,
                                const KV_OpisOsoby& opis, const KVBaza* baza = nullptr);
    // GetFieldText(this, fieldId, true, false) appended to `out`, as the
    // quick search makes it for every person of a list: the tagged words
    // text (10000) written straight in.
    void AppendSearchText(int fieldId, UnitBuffer& out);
    KVData GetDataUrodzenia() const;
    int GetWiek() const;
    QString GetWiekText() const;
    QString GetWiekTextKafelek() const;
    // Age in whole years at a day (days since 30 December 1899), or Nieznany.
    int GetWiekNaDzien(double dzien, bool tylkoLata) const;
    static bool CheckDataUrodzeniaDziecka(TDaneOsoby* rodzic, TDaneOsoby* dziecko, QString& komunikat);
    // The godparent's name: the person the id names in the format, else the
    // stored text (the website makes a published godparent's name a link).
    // The godparent and the spouse are looked up in `baza`; none is the
    // database in use.
    QString GetMatkaChrzestnaLink(const KV_OpisOsoby& opis, const KVBaza* baza = nullptr);
    QString GetOjciecChrzestnyLink(const KV_OpisOsoby& opis, const KVBaza* baza = nullptr);
    QString GetWspolmalzonekText(int rodzaj, const KV_OpisOsoby& opis, const KVBaza* baza = nullptr);
    void ClearZwiazekInfo();
    QString GetPrzyczynaZgonuText() const;
    // Negative, 0 or positive as a sorts before, with or after b by the field.
    static int Compare(TDaneOsoby* a, TDaneOsoby* b, int fieldId, bool malejaco);
    // The person's value of the field as a sort key, in the order of Compare;
    // false for a field without an order (and a null person). The list sort
    // computes it once per person.
    static bool GetSortKey(TDaneOsoby* osoba, int fieldId, SortKey& key);
    void AssignNextUserId();

    // ---- rarely filled texts --------------------------------------------------
    // Kept by field id (RareTexts) instead of one string each: most persons of
    // a large file fill none of them. The catalogue reaches them by id, code by
    // the named getters; SetRareText changes one.
    enum RareField : int {
        PolePole2 = 27,
        PolePole3 = 28,
        PolePole4 = 29,
        PoleWoj = 43,
        PolePanstwo = 34,
        PoleEmail = 17,
        PoleWWW = 18,
        PoleZawodwyuczony = 19,
        PoleWyksztalcenie = 22,
        PoleGrupaKrwi = 23,
        PoleZainteresowania = 240,
        PoleOpiszgonu = 30,
        PoleTelefon2 = 32,
        PoleNick = 222,
        PoleO4 = 54,
        PoleO5 = 55,
        PoleO6 = 56,
        PoleO3P = 63,
        PoleO4P = 64,
        PoleO5P = 65,
        PoleO6P = 66,
        PoleO7P = 67,
        PoleO4Tekst = 74,
        PoleO5Tekst = 75,
        PoleO6Tekst = 76,
        PoleO7Tekst = 77,
        PoleNar = 250,
        PoleRel = 306,
        PoleRelC = 307,
        PoleAtrName2 = 412,
        PoleAtrName3 = 414,
        PoleAtrName4 = 416,
        PoleAtrValue3 = 415,
        PolePole1 = 1,
        PoleIdentyfikator = 101,
        PoleGrupa = 102,
        PoleTytul = 330,
        PoleSufiks = 331,
        PoleMiejscowosc = 35,
        PoleKod = 39,
        PoleUlica = 40,
        PoleUlicaNumer = 440,
        PolePoczta = 41,
        PoleMiejscepochowku = 14,
        PoleMiejscepog = 322,
        PoleTelefon = 15,
        PoleDataimienin = 16,
        PoleObecnystatus = 21,
        PolePrzyczynazgonu = 31,
        PoleEMail2 = 33,
        PoleO1 = 51,
        PoleO2 = 52,
        PoleO3 = 53,
        PoleO7 = 57,
        PoleO1P = 61,
        PoleO2P = 62,
        PoleO1Tekst = 71,
        PoleO2Tekst = 72,
        PoleO3Tekst = 73,
        PoleOpisWidok = 90,
        PoleMiejsceChrztu = 301,
        PoleMatkaCh = 304,
        PoleOjciecCh = 305,
        PoleAtrName1 = 410,
        PoleAtrValue1 = 411,
        PoleAtrValue2 = 413,
        PoleAtrValue4 = 417,
    };
    const QString& RareText(int fieldId) const { return m_rzadkie.Get(fieldId); }
    void SetRareText(int fieldId, const QString& text) { m_rzadkie.Set(fieldId, text); }
    const QString& Pole2() const { return m_rzadkie.Get(PolePole2); }
    const QString& Pole3() const { return m_rzadkie.Get(PolePole3); }
    const QString& Pole4() const { return m_rzadkie.Get(PolePole4); }
    const QString& Woj() const { return m_rzadkie.Get(PoleWoj); }
    const QString& Panstwo() const { return m_rzadkie.Get(PolePanstwo); }
    const QString& Email() const { return m_rzadkie.Get(PoleEmail); }
    const QString& WWW() const { return m_rzadkie.Get(PoleWWW); }
    const QString& Zawodwyuczony() const { return m_rzadkie.Get(PoleZawodwyuczony); }
    const QString& Wyksztalcenie() const { return m_rzadkie.Get(PoleWyksztalcenie); }
    const QString& GrupaKrwi() const { return m_rzadkie.Get(PoleGrupaKrwi); }
    const QString& Zainteresowania() const { return m_rzadkie.Get(PoleZainteresowania); }
    const QString& Opiszgonu() const { return m_rzadkie.Get(PoleOpiszgonu); }
    const QString& Telefon2() const { return m_rzadkie.Get(PoleTelefon2); }
    const QString& Nick() const { return m_rzadkie.Get(PoleNick); }
    const QString& O4() const { return m_rzadkie.Get(PoleO4); }
    const QString& O5() const { return m_rzadkie.Get(PoleO5); }
    const QString& O6() const { return m_rzadkie.Get(PoleO6); }
    const QString& O3P() const { return m_rzadkie.Get(PoleO3P); }
    const QString& O4P() const { return m_rzadkie.Get(PoleO4P); }
    const QString& O5P() const { return m_rzadkie.Get(PoleO5P); }
    const QString& O6P() const { return m_rzadkie.Get(PoleO6P); }
    const QString& O7P() const { return m_rzadkie.Get(PoleO7P); }
    const QString& O4Tekst() const { return m_rzadkie.Get(PoleO4Tekst); }
    const QString& O5Tekst() const { return m_rzadkie.Get(PoleO5Tekst); }
    const QString& O6Tekst() const { return m_rzadkie.Get(PoleO6Tekst); }
    const QString& O7Tekst() const { return m_rzadkie.Get(PoleO7Tekst); }
    const QString& Nar() const { return m_rzadkie.Get(PoleNar); }
    const QString& Rel() const { return m_rzadkie.Get(PoleRel); }
    const QString& RelC() const { return m_rzadkie.Get(PoleRelC); }
    const QString& AtrName2() const { return m_rzadkie.Get(PoleAtrName2); }
    const QString& AtrName3() const { return m_rzadkie.Get(PoleAtrName3); }
    const QString& AtrName4() const { return m_rzadkie.Get(PoleAtrName4); }
    const QString& AtrValue3() const { return m_rzadkie.Get(PoleAtrValue3); }
    const QString& Pole1() const { return m_rzadkie.Get(PolePole1); }
    const QString& Identyfikator() const { return m_rzadkie.Get(PoleIdentyfikator); }
    const QString& Grupa() const { return m_rzadkie.Get(PoleGrupa); }
    const QString& Tytul() const { return m_rzadkie.Get(PoleTytul); }
    const QString& Sufiks() const { return m_rzadkie.Get(PoleSufiks); }
    const QString& Miejscowosc() const { return m_rzadkie.Get(PoleMiejscowosc); }
    const QString& Kod() const { return m_rzadkie.Get(PoleKod); }
    const QString& Ulica() const { return m_rzadkie.Get(PoleUlica); }
    const QString& UlicaNumer() const { return m_rzadkie.Get(PoleUlicaNumer); }
    const QString& Poczta() const { return m_rzadkie.Get(PolePoczta); }
    const QString& Miejscepochowku() const { return m_rzadkie.Get(PoleMiejscepochowku); }
    const QString& Miejscepog() const { return m_rzadkie.Get(PoleMiejscepog); }
    const QString& Telefon() const { return m_rzadkie.Get(PoleTelefon); }
    const QString& Dataimienin() const { return m_rzadkie.Get(PoleDataimienin); }
    const QString& Obecnystatus() const { return m_rzadkie.Get(PoleObecnystatus); }
    const QString& Przyczynazgonu() const { return m_rzadkie.Get(PolePrzyczynazgonu); }
    const QString& EMail2() const { return m_rzadkie.Get(PoleEMail2); }
    const QString& O1() const { return m_rzadkie.Get(PoleO1); }
    const QString& O2() const { return m_rzadkie.Get(PoleO2); }
    const QString& O3() const { return m_rzadkie.Get(PoleO3); }
    const QString& O7() const { return m_rzadkie.Get(PoleO7); }
    const QString& O1P() const { return m_rzadkie.Get(PoleO1P); }
    const QString& O2P() const { return m_rzadkie.Get(PoleO2P); }
    const QString& O1Tekst() const { return m_rzadkie.Get(PoleO1Tekst); }
    const QString& O2Tekst() const { return m_rzadkie.Get(PoleO2Tekst); }
    const QString& O3Tekst() const { return m_rzadkie.Get(PoleO3Tekst); }
    const QString& OpisWidok() const { return m_rzadkie.Get(PoleOpisWidok); }
    const QString& MiejsceChrztu() const { return m_rzadkie.Get(PoleMiejsceChrztu); }
    const QString& MatkaCh() const { return m_rzadkie.Get(PoleMatkaCh); }
    const QString& OjciecCh() const { return m_rzadkie.Get(PoleOjciecCh); }
    const QString& AtrName1() const { return m_rzadkie.Get(PoleAtrName1); }
    const QString& AtrValue1() const { return m_rzadkie.Get(PoleAtrValue1); }
    const QString& AtrValue2() const { return m_rzadkie.Get(PoleAtrValue2); }
    const QString& AtrValue4() const { return m_rzadkie.Get(PoleAtrValue4); }

    // ---- data (texts, links and dates first, the small values packed after) ---
    QString Nazwisko;
    QString Publikacja; // "+" when the person's data are restricted
    QString Rodowe;
    QString ImiePierwsze;
    QString ImieDrugie;
    QString Miejsceur;
    QString Miejscezg;
    QString Notatki;
    QString Zawodwykonywany;
    QString ImieOjca;      // derived: the father's first given name
    QString ImieMatki;     // derived: the mother's first given name
    QString NazwiskoMatki; // derived: the mother's maiden name
    QString ZnakZodiaku;   // derived: the zodiac sign
    KVCommentList Komentarze;
    RefIdList Zdjecia;
    RefIdList Zdarzenia;
    RefIdList Odwolania;
    RefIdList Zwiazki;
    RefLink<TDaneOsoby> MatkaChOsoba;  // resolved godmother, remembered after first use
    RefLink<TDaneOsoby> OjciecChOsoba; // resolved godfather
    RefLink<TDaneOsoby> WspOsoba;      // remembered spouse of the spouse texts
    RefLink<TRodzina> WspZwiazek;      // remembered union of the spouse texts
    double Datawstawienia = 0;         // days since 30 December 1899; 10 or less: no date
    double Dataaktualizacji = 0;
    KVData DataChrztu;
    KVData Dataur;
    KVData Datazg;
    KVData Datapog;
    KVData Datapoc;
    int Id = -1;
    RefId IdMatkaCh;
    RefId IdOjciecCh;
    int SelectColor = 0;
    int Danekompletne = 0;
    int BezCh = 0;
    int BezWsp = 0;
    int Rocznice = 0;
    int FormaPoch = 0;
    int Plec = 2; // 0 female, 1 male, 2 undetermined
    int ZnacznikPokrewienstwa = -1;
    int ZnacznikKorekty = -1;
    RefId IdZdjecieDomyslne;
    int NumerKolejny = -1;      // ordinal number in the list being produced
    int NumerZnacznika = -1;    // marker number on the last numbered group photo
    int LiczbaMultimediow = -1; // cached media count; -1 not yet counted
    int LiczbaPrzodkow = -1;    // -1 not computed
    int LiczbaPotomkow = -1;
    bool Zmarla = false;
    bool UkrytaWOpisie = false;  // the last display name was replaced by the restricted text
    bool Nowa = false;           // a new person not yet in the database (editor copies)
    bool ZnacznikGedcom = false; // work flag of the GEDCOM import
    bool Widoczna = true;        // passes the person filter or quick search
    bool WspUstalony = false;    // the two spouse links above have been looked up

private:
    RareTexts m_rzadkie;
};
