#pragma once

#include <QList>
#include <QString>

#include <functional>

class KVBaza;
class NawigacjaWidoku;
class StructureTreeNode;
class TDaneOsoby;
class TElement;
class TWidokChart;

// The tree window's commands on the persons, unions and groups of its chart,
// without widgets: which person or union a node stands for, the refresh of
// the edited boxes, and the group commands over the visible persons. The
// editors themselves come through the hooks passed in.

// The person a structure-tree node stands for and the union index passed to
// the box texts' rebuild (-1 for an own person and every node directly
// under the ancestors' root).
struct OsobaWezla
{
    TDaneOsoby* osoba = nullptr;
    int czesc = 0;
    int indeks = 0;
    int indeksZwiazku = -1;
};
OsobaWezla OsobaDlaWezla(const NawigacjaWidoku& nav, TElement* element, StructureTreeNode* wezel);

// "Dane osoby" on a node (and the chart's double click): the person editor
// (pokazOsobe, caller code 10) on the node's person, then the box texts, the
// node's text and picture, the linear structure's measures and a repaint.
// False when there was nothing to edit or no editor.
bool EdytujOsobeWezla(NawigacjaWidoku& nav, TElement* element, StructureTreeNode* wezel,
                      const std::function<void(int idOsoby, int kodWywolania)>& pokazOsobe);

// The union of a node ("Dane związku"): its entry's union id; -1 none.
int ZwiazekWezla(const TElement& element, const StructureTreeNode* wezel);
// The person of a node's element for the union and family commands.
int OsobaElementu(const KVBaza* baza, const TElement& element);

// The family-name commands (tags 10, 20, 100, 110): adds the name, marks
// the database modified when something changed and returns the count of
// changed entries; the message "Operacja została zakończona. ..." is shown.
int DodajRodzineWidoku(TWidokChart& widok, const QString& rodzina, int tag);

// The genealogical numbers into a person field for every visible person:
// first the "Ostrzeżenie" question names the field, the persons and the
// filled values replaced; NIE changes nothing. True when written.
bool WpiszNumeryDoAtrybutu(TWidokChart& widok, int idPola);
// The persons the command would write and how many of them have a value
// in the field that the number would replace.
void PoliczNumeryDoAtrybutu(TWidokChart& widok, int idPola, int& osoby, int& zastapione);

// The three "Usuń" commands over the whole database (0 persons, 1 unions,
// 2 grave cards and group photos) after the yes/no question with the
// item's caption; true when the user confirmed.
bool UsunRodzineWBazie(KVBaza& baza, int ktore, const QString& podpis);

// "Utwórz drzewo dla innej osoby": for every existing id in order the view
// takes the person and the settings dialog opens (ustawienia).
void DrzewoInnejOsoby(TWidokChart& widok, const QList<int>& ids, const std::function<void()>& ustawienia);
