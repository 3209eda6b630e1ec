#pragma once

#include <QString>
#include <functional>

class KVBaza;
class TMiejsce;

// The place fields of the person and union editors: a name typed into one
// enters the place dictionary when the field is left, and a double click
// opens the place editor on the place the field names.

// Adds a place named by the trimmed text (name and town) to the dictionary,
// without an owner, when the text is not blank and no place is named exactly
// so. True when one was added (the editor's suggestion lists are then stale).
bool DodajNoweMiejsce(KVBaza& baza, const QString& tekst);

// What a double click on a place field came to.
struct EdycjaMiejsca
{
    bool zapisano = false; // the user saved in the place editor
    bool nowe = false;     // a new place entered the dictionary
    bool inny = false;     // the field's text changed to the place's name
};
// The place editor on the place named exactly as the text, or on a new place
// prepared from it (added only when the user saved there). On a save the
// database is marked modified and the text becomes the place's name.
EdycjaMiejsca EdytujMiejscePola(KVBaza& baza, QString& tekst, const std::function<bool(TMiejsce&)>& edytor);
