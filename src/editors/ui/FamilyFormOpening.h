#pragma once

class QWidget;

// Makes the family form once for the run (owned by `parent`) and gives it the
// windows it opens: the person editor, the union editor, a person's unions
// dialog, the picker, the family-names chooser and the report hub's
// family-form printout.
void InstallFamilyForm(QWidget* parent);

// The family form of a person and union (-1: the person's first union),
// modal; the person the user ended on, -1 when the form does not exist.
int PokazFormularzRodzinny(int idOsoby, int idZwiazku);
// The family form at the person editor's request: its links of the person
// editor stay on while it is open.
void FormularzRodzinnyZEdytoraOsoby(int idOsoby);
// The start screen: the person and union last shown.
void FormularzRodzinnyNaStart();
// Empties the form's history (another data file was opened).
void WyczyscHistorieFormularzaRodzinnego();
// The family-form printout: the page of the child layout (the person as a
// child of its parents) or of the union layout, handed to the report hub.
void DrukujFormularzRodzinny(bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId, bool rodowe,
                             const QString& podpis, QWidget* parent);
