#pragma once

#include <QString>
#include <functional>

#include "model/IdLists.h"
#include "model/KVCommentList.h"

class TMiejsce;
class TZdjecie;

// The windows the union editor opens that belong to other parts of the
// program, in the person editor's way: each part sets its member at program
// start and the editor's button of an unset member is disabled. The owner
// kind is 2 (a union) wherever a window takes one.

// The multimedia window's hand-over and its answer.
struct MultimediaZwiazku
{
    QString TytulMeza, TytulZony; // the window's two titles
    IdList Zdjecia;               // in: the union's items; out: the items in list order
    int IdMeza = -1, IdZony = -1; // whose group photos it shows
    int IdDomyslne = -1;          // in: the default picture; out: the chosen default
};

struct UnionEditorHooks
{
    // Events and citations of an owner over a copy of its ids; true when the
    // list changed, the ids then hold the new list.
    std::function<bool(int rodzaj, int idObiektu, const QString& tytul, IdList& zdarzenia)> zdarzenia;
    std::function<bool(int rodzaj, int idObiektu, const QString& tytul, IdList& odwolania)> odwolania;
    // The comment list over a copy of the comments; true when changed.
    std::function<bool(KVCommentList& komentarze, const QString& tytul)> komentarze;
    // The task list restricted to one object.
    std::function<void(int rodzaj, int idObiektu)> zadania;
    // The plain-text editor; true when confirmed, the text then edited.
    std::function<bool(QString& tekst, const QString& tytul)> edytorTekstu;
    // The place editor on a place (the dictionary's or a new one not yet added).
    std::function<bool(TMiejsce& miejsce)> edytorMiejsca;
    // The monograph of an object opened for editing: folder, title, file name, owner kind.
    std::function<void(const QString& folder, const QString& tytul, const QString& plik, int rodzaj)> monografia;
    // The detailed report and the genealogical sheet of one object.
    std::function<void(int rodzaj, int idObiektu, const QString& tytul)> raportSzczegolowy;
    std::function<void(int rodzaj, int idObiektu)> arkusze;
    // The multimedia window; true when it reports a change.
    std::function<bool(MultimediaZwiazku& multimedia)> multimedia;
    // The multimedia window's open-picture dialog: the chosen file, empty when cancelled.
    std::function<QString()> wybierzZdjecie;
    // The picture viewer on an item of the owner, shown without waiting;
    // false when it cannot show the file.
    std::function<bool(int rodzaj, int idObiektu, const TZdjecie& zdjecie)> przegladarkaZdjec;
};
