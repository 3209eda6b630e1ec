#pragma once

struct EditorsServices;

// The editors' own share of their windows' services: the windows they open
// of each other (the person picker, the person and union editors, the place
// editor) and the family form's printout through the report hub; until the
// multimedia library fills its part, a grave card's picture opens in the
// system's viewer.
void UslugiWlasneEdytorow(EditorsServices& uslugi);
