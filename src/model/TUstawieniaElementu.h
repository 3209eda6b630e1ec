#pragma once

#include <QString>

// The style of one kind of chart box: title and description fonts, fill with
// its gradient, frame, surround and outline shape. Colours are 24-bit values
// with red in the low byte; -1 means "not drawn". A plain value, copied with
// its parameter set.
class TUstawieniaElementu
{
public:
    int kind = 0; // box kind (0 to 10), the style's place in its set
    int TytulKolor = 0;
    int TytulKolorRamka = 0;
    QString TytulCzcionka = QStringLiteral("Tahoma");
    int TytulCzcionkaStyl = 1; // 0 regular, 1 bold, 2 italic, 3 bold italic
    int TytulCzcionkaKolor = 0;
    int OpisKolor = 0x808080;      // fill
    int OpisKolorTo = 0xFFFFFF;    // gradient end
    int OpisKolorGradientTyp = 1;  // 1 vertical, 2 horizontal
    int OpisKolorCien = 0x00FFFF;  // frame
    int OpisKolorRamka = 0xFFFFFF; // surround fill
    int OpisGruboscRamka = 2;      // surround width
    int OpisKolorRamkaBorder = 0;  // surround border
    QString ElementCzcionka = QStringLiteral("Tahoma");
    int ElementCzcionkaStyl = 0;
    int ElementCzcionkaKolor = 0;
    int KsztaltRamkiElementu = 0; // 0 rectangle, 1 rounded rectangle, 2 picture frame

    bool operator==(const TUstawieniaElementu&) const = default;
};
