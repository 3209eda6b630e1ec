#pragma once

#include "editors/ui/TFormEdycjaZwiazku.h"
#include "editors/ui/TFormFormularzDanych.h"
#include "editors/ui/TFormKartaGrobu.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/TFormMiejsceEdycja.h"
#include "editors/ui/TFormOdwolanie.h"
#include "editors/ui/TFormReligiaCeremonia.h"
#include "editors/ui/TFormToDoList.h"
#include "editors/ui/TFormZrodlo.h"

// What the editors' windows made once for the run reach outside themselves,
// one part a window: the editors' own wiring fills their calls to each other
// (UslugiWlasneEdytorow), the multimedia library its windows
// (UslugiMultimediowEdytorow), the program the main window. The program
// hands the whole over once, before the first of these windows is made
// (UstawUslugiEdytorow); each window copies its part when it is made.
struct EditorsServices
{
    PersonPickerServices wyborOsob;
    PlaceEditorServices miejsce;
    GraveCardEditorServices kartaGrobu;
    SourceEditorServices zrodlo;
    CitationEditorServices odwolanie;
    TaskListServices zadania;
    CeremonyFormServices ceremonia;
    FamilyFormServices formularzRodzinny;
    UnionEditorWindowServices zwiazek;
};

// The editors' window maker keeps these for the windows it makes from now on.
void UstawUslugiEdytorow(EditorsServices uslugi);
// The services the windows made once are made with (empty until handed over).
const EditorsServices& UslugiEdytorow();
