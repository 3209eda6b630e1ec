#pragma once

// The main window's controls of the stored tree views, the person trees and
// the family form tied to their commands.

class MainWindowCommands;
class QPoint;
class TFormSlownikDrzew;

// The kinds menu of the main window filled for the person (captions with
// the person's counts, "All - In - One" only with Graphviz present) and
// popped up at the screen position.
void PokazMenuDrzewa(TFormSlownikDrzew& okno, const QPoint& pozycja, int idOsoby);

// The "Drzewa" tab's buttons, Ins and Del, the tree buttons of the persons
// and unions tabs, the person editor's tree menu and follow-up, the family
// form's buttons and the list popup's "Formularz rodzinny" items, and the
// progress window's refresh of the views' counts.
void PodlaczDrzewaIFormularz(MainWindowCommands& polecenia);
