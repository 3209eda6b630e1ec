#pragma once

#include <QString>

// A font as the program's font texts describe it ("Arial, 10pt, Pogrubienie").
struct FontInfo
{
    QString Name;  // face name
    int Size = 0;  // points
    int Color = 0; // colour value: red in the lowest byte, then green, then blue
    bool Bold = false;
    bool Italic = false;

    // 3 bold and italic, 1 bold, 2 italic, 0 neither.
    int GetStyle() const;
};

// Fills the font from a font text: the first comma-separated part (a part may
// be double-quoted) is the face, a second part containing "pt" gives the size
// from its leading digits, and the words "pogrubienie" and "pochylenie" (any
// letter case, with at least two parts) make it bold and italic. The colour is
// taken as given; a face that is not an installed font becomes the default
// face, and without a size the default size stays.
void ParseFontInfo(FontInfo& font, const QString& text, int color, const QString& defaultFace, int defaultSize);
