#pragma once

#include <QString>

// One item of a chart's title page (title, subtitle, sentence, record text or
// picture): its font, colour, the space above it, its alignment and, for the
// picture, its height. Stored in a view as one text of five fields joined by
// "#": font, colour, offset, alignment, size.
class TMetrykaItem
{
public:
    // Sets font, colour, offset and alignment; the size becomes 0.
    void Set(const QString& czcionka, int kolorCzcionki, double odstep, int wyrownanie);

    // "font#colour#offset#alignment#size", the two lengths with two decimals
    // in the user's number format.
    QString ToText() const;
    // Reads an item text. False, and the item unchanged, unless the text has
    // exactly five fields. A colour or alignment that is no whole number puts
    // the whole item back as it was (still true); an offset or size that is no
    // number keeps its previous value.
    bool FromText(const QString& text);

    QString font; // "Tahoma, 18pt", as the font chooser writes it
    int colour = 0;
    double offset = 0.0; // centimetres above the item
    int alignment = 0;   // 0 left, 1 centre, 2 right
    double size = 0.0;   // centimetres; the picture's height, 0 for the others

    bool operator==(const TMetrykaItem&) const = default;
};
