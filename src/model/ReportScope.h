#pragma once

class TZdarzenie;

// The privacy status of a public item (events, multimedia, citations, group
// photos); every other value marks the item private.
constexpr int StatusPubliczny = 10;

// The scope test that every report, export and the website apply to an item
// with a privacy status, under one rule of the data-scope profile in force:
// rule 0 admits nothing, 1 everything, 2 only public items; any other rule
// admits nothing.
bool CzyWZakresie(int zakres, int status);

// An event under the profile's event rule: a missing event is never in scope;
// otherwise the event's status decides (CzyWZakresie).
bool CzyZdarzenieWZakresie(int zakres, const TZdarzenie* zdarzenie);
