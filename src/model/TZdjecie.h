#pragma once

#include <QList>
#include <QString>

#include "foundation/KVData.h"
#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/ReportScope.h"

class SortKey;
class KVBaza;
class KVFiltr;

// One multimedia item of the family database: a picture, an audio or video
// file, a web page or a document, attached to persons, unions, events, grave
// cards, places and sources through their multimedia id lists. The database
// owns every item of its multimedia list. Fields are reached by numeric field
// id through one table (stored texts of the data file, display texts,
// comparisons, captions).
class TZdjecie
{
public:
    // Kinds of item (`Typ`).
    static constexpr int TypZdjecie = 1;
    static constexpr int TypAudioWideo = 2;     // as the data file holds audio and video
    static constexpr int TypAudioWideoNowe = 3; // as the multimedia commands create it
    static constexpr int TypStronaWWW = 4;      // `Plik` is a web address
    static constexpr int TypDokument = 5;

    // Public when [Ustawienia] ZdjeciaPubliczne is on, else private.
    TZdjecie();

    // ---- file -------------------------------------------------------------------
    // `Plik` as stored, or resolved for use (the portable edition's "[#]" form
    // made absolute). Everything that opens, shows or copies the file uses the
    // resolved form.
    QString GetFilePath(bool stored) const;
    // The data-file reader calls this after reading an item's attributes: in
    // the viewer edition every item but a web page lies below the program's
    // folder, so a relative stored path gets that folder in front (an
    // absolute one already says where the file is).
    void ApplyViewerPath();
    void ApplyViewerPath(bool viewerEdition, const QString& programFolder);
    // Set the file or the name and tell the main window (through the database
    // in use) that its multimedia tab needs refilling.
    void SetPlik(const QString& plik);
    void SetNazwa(const QString& nazwa);

    bool IsPrywatne() const { return Prywatne != StatusPubliczny; }

    // ---- fields by id -------------------------------------------------------------
    static void FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc);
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
    // Caption of a field: text 6000 + id, "ID" for 99999.
    static QString GetFieldName(int fieldId);
    // Caption of a kind of item, singular or plural; empty for an unknown kind.
    static QString GetTypName(int typ, bool mnoga);
    // Display text of lists, bulk replace, reports and the quick search (whose
    // negative codes -100 to -140 are answered here too).
    QString GetFieldText(int fieldId) const;
    static void FillColumnList(FieldList& lista, bool bezWierszaWyboru);
    static void FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru);
    static void FillDefaultColumns(QList<RaportItem>& kolumny);
    // Alignment class of report tables: 1 left, 2 centre, 3 right.
    static int GetFieldAlignment(int fieldId);

    // ---- ordering and filters -------------------------------------------------------
    // Negative, 0 or positive as a sorts before, with or after b by the field;
    // with descending -1, 0 or 1 reversed.
    static int Compare(const TZdjecie& a, const TZdjecie& b, int fieldId, bool malejaco);
    // The item's value of the field as a sort key, in the order of Compare;
    // false for a field without an order. The list sort computes it once per
    // item, on several threads.
    static bool GetSortKey(const TZdjecie& z, int fieldId, SortKey& key);
    // The field against a filter value: negative, 0 or positive; -100 when the
    // date cannot be compared.
    int CompareWithText(int fieldId, const QString& wartosc) const;
    // The item passes the multimedia list filter.
    bool MatchesFiltr(const KVFiltr& filtr) const;

    // ---- data, in this order ---------------------------------------------------------
    QString Plik;         // path as stored: absolute, "[#]" relative, or a web address (type 4)
    QString Nazwa;        // name (title)
    bool Widoczne = true; // passes the multimedia filter or quick search
    QString Hash;         // SHA-256 of the file's content, kept and written unchanged
    int ID = -1;          // given by the creator
    KVData Data;
    int Prywatne = 0; // privacy: 10 public, anything else private
    QString Opis;
    QString Kategoria;
    QString NowaSciezka; // new path chosen by the relink tool
    int Typ = TypZdjecie;
    int WWWID = -1;                         // record under which the website lists the item
    int WWWTYP = -1;                        // owner kind as the owner rebuild sets it
    QString WWWOPIS = QStringLiteral("-1"); // owner description for the website's index
    // Owner data, derived at load and after edits, never stored.
    bool Domyslne = false; // the item is its owner's default picture
    int DotyczyTyp = -10;  // owner kind: 1 person, 2 union, 3 event, 4 grave card, 5 place, 6 source
    int DotyczyId = -1;
    QString DotyczyOpis; // the owner's name or title
    QString Dotyczy;     // caption of the owner kind
};
