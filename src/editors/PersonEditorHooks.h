#pragma once

#include <QPoint>
#include <QString>
#include <functional>

#include "foundation/KVData.h"
#include "model/IdLists.h"
#include "model/KVCommentList.h"

class TDaneOsoby;
class TKartaGrobu;
class TMiejsce;
class TZdjecie;

// The windows the person editor opens that belong to other parts of the
// program. Each part sets its member at program start; the editor's button
// of an unset member is disabled. Every window is modal unless said
// otherwise; the editor applies what a window reports as the person editor
// does (into the record at once, or into its working copy).

// The baptism ceremony dialog's values, handed in and read back on OK.
struct CeremoniaChrztu
{
    QString RelC;       // the ceremony text
    int IdOsoby = -1;   // the person baptised
    int IdMatkaCh = -1; // the godmother linked as a person, -1 none
    QString MatkaCh;    // her name (the linked person's display name or the free text)
    int IdOjciecCh = -1;
    QString OjciecCh;
    QString Miejsce;
    KVData Data;
};

// The multimedia window's hand-over and its answer.
struct MultimediaOsoby
{
    QString Tytul;       // the person's title
    IdList Zdjecia;      // in: the person's items; out: the items in list order
    IdList ZdjeciaKarty; // the items of the person's grave card (shown as a second list)
    int IdOsoby = -1;
    int IdDomyslne = -1; // in: the default picture; out: the chosen default
};

struct PersonEditorHooks
{
    // Contact data and other data: prepared for the record, titled, shown;
    // true when the dialog saved into the record (ZapisanoDane).
    std::function<bool(TDaneOsoby& osoba, const QString& tytul)> kontakt;
    std::function<bool(TDaneOsoby& osoba, const QString& tytul)> pozostaleDane;
    // Documentation entries of the record; the editor copies them back whatever happened.
    std::function<void(TDaneOsoby& osoba, const QString& tytul)> dokumentacja;
    // Events of an owner (kind 1 person) over a copy of its event ids; true
    // when the list changed (ZmienioneZdarzenia), the ids then hold the new list.
    std::function<bool(int rodzaj, int idObiektu, const QString& tytul, IdList& zdarzenia)> zdarzenia;
    // Citations of an owner (kind 1 person); true when changed, the ids then new.
    std::function<bool(int rodzaj, int idObiektu, const QString& tytul, IdList& odwolania)> odwolania;
    // The comment list over a copy of the comments; true when changed.
    std::function<bool(KVCommentList& komentarze, const QString& tytul)> komentarze;
    // The task list restricted to one object (kind 1 person).
    std::function<void(int rodzaj, int idObiektu)> zadania;
    // The baptism ceremony dialog; true on OK with the values changed in place.
    std::function<bool(CeremoniaChrztu& ceremonia)> ceremonia;
    // The plain-text editor; true when confirmed, the text then edited.
    std::function<bool(QString& tekst, const QString& tytul)> edytorTekstu;
    // The place editor on a place (the dictionary's or a new one not yet
    // added); true when the user saved.
    std::function<bool(TMiejsce& miejsce)> edytorMiejsca;
    // The grave-card editor on a card already in the database (nowa: the
    // editor's caller made it just now); true when the user saved.
    std::function<bool(TKartaGrobu& karta, bool nowa)> kartaGrobu;
    // The monograph of an object opened for editing (mode 5): folder, title,
    // file name, owner kind 1 person.
    std::function<void(const QString& folder, const QString& tytul, const QString& plik, int rodzaj)> monografia;
    // The detailed report of one person (profile 1), the genealogical sheets
    // of one person, the relationship calculator (shown without waiting).
    std::function<void(int idOsoby, const QString& tytul)> raportSzczegolowy;
    std::function<void(int idOsoby)> arkusze;
    std::function<void(int idOsoby)> kalkulator;
    // The multimedia window; true when it reports a change.
    std::function<bool(MultimediaOsoby& multimedia)> multimedia;
    // The multimedia window's open-picture dialog: the chosen file, empty when cancelled.
    std::function<QString()> wybierzZdjecie;
    // The picture viewer on an item of the person, shown without waiting;
    // false when it cannot show the file.
    std::function<bool(int idOsoby, const TZdjecie& zdjecie)> przegladarkaZdjec;
};

// What the editor asks of the main window above it; the shell installs it.
class PersonEditorHost
{
public:
    virtual ~PersonEditorHost() = default;
    // The person list refreshed with the person selected.
    virtual void OdswiezListeOsob(int idOsoby) = 0;
    // The main window's caption (after a grave card was saved).
    virtual void UstawTytulOkna() = 0;
    // The person for whom the follow-up runs (IdOsobyPolecenia), -1 none.
    virtual void UstawIdOsobyPolecenia(int idOsoby) = 0;
    // The family form and the person-tree command exist (their buttons are
    // enabled only then).
    virtual bool MaFormularzRodzinny() const = 0;
    virtual bool MaDrzewoOsoby() const = 0;
    // The tree-kind menu for the person at the screen position, serving the
    // editor: WybranyWidokDrzewa emptied, MenuWidokuZEdytora set.
    virtual void UtworzDrzewoOsoby(const QPoint& pozycja, int idOsoby) = 0;
    // A tree kind was chosen from that menu (WybranyWidokDrzewa not empty).
    virtual bool WybranoWidokDrzewa() const = 0;
};
