#pragma once

#include "model/TMetrykaItem.h"

// The formatting of a chart's title page: its five items, the separator line
// between the title page and the chart, and the page width.
class TMetrykaSettings
{
public:
    // Constructed with the defaults of SetDefaults.
    TMetrykaSettings() { SetDefaults(); }

    // Title "Tahoma, 36pt" with no space above, subtitle 26 pt, sentence 18 pt
    // (all centred, 1 cm above), record text 18 pt left-aligned, the picture
    // centred and 6 cm high; a grey separator line; 30 cm wide.
    void SetDefaults();

    TMetrykaItem ParamT;  // title
    TMetrykaItem ParamTS; // subtitle
    TMetrykaItem ParamS;  // sentence
    TMetrykaItem ParamM;  // record text of the chart
    TMetrykaItem ParamP;  // picture
    int LS = 1;           // draw the separator line
    int LC = 0x808080;    // its colour
    double PW = 30.0;     // page width, centimetres

    bool operator==(const TMetrykaSettings&) const = default;
};
