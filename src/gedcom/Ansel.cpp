#include "gedcom/Ansel.h"

#include <array>

namespace {

// Characters of 80 to FF hex; 0 where ANSEL has none. E0 to FE are the
// combining diacritics.
constexpr std::array<char16_t, 128> kHigh = [] {
    std::array<char16_t, 128> t{};
    auto set = [&t](int byte, char16_t c) { t[byte - 0x80] = c; };
    set(0x8D, 0x200D); // zero width joiner
    set(0x8E, 0x200C); // zero width non-joiner
    set(0xA1, 0x0141); // Ł
    set(0xA2, 0x00D8); // Ø
    set(0xA3, 0x0110); // Đ
    set(0xA4, 0x00DE); // Þ
    set(0xA5, 0x00C6); // Æ
    set(0xA6, 0x0152); // Œ
    set(0xA7, 0x02B9); // soft sign
    set(0xA8, 0x00B7); // middle dot
    set(0xA9, 0x266D); // flat
    set(0xAA, 0x00AE); // registered
    set(0xAB, 0x00B1); // plus-minus
    set(0xAC, 0x01A0); // Ơ
    set(0xAD, 0x01AF); // Ư
    set(0xAE, 0x02BC); // alif
    set(0xB0, 0x02BB); // ayn
    set(0xB1, 0x0142); // ł
    set(0xB2, 0x00F8); // ø
    set(0xB3, 0x0111); // đ
    set(0xB4, 0x00FE); // þ
    set(0xB5, 0x00E6); // æ
    set(0xB6, 0x0153); // œ
    set(0xB7, 0x02BA); // hard sign
    set(0xB8, 0x0131); // dotless i
    set(0xB9, 0x00A3); // pound
    set(0xBA, 0x00F0); // eth
    set(0xBC, 0x01A1); // ơ
    set(0xBD, 0x01B0); // ư
    set(0xBE, 0x25A1); // empty box (GEDCOM)
    set(0xBF, 0x25A0); // black box (GEDCOM)
    set(0xC0, 0x00B0); // degree
    set(0xC1, 0x2113); // script l
    set(0xC2, 0x2117); // sound recording copyright
    set(0xC3, 0x00A9); // copyright
    set(0xC4, 0x266F); // sharp
    set(0xC5, 0x00BF); // inverted question mark
    set(0xC6, 0x00A1); // inverted exclamation mark
    set(0xC7, 0x00DF); // ß (MARC 21)
    set(0xC8, 0x20AC); // euro (MARC 21)
    set(0xCD, 0x1D49); // midline e (GEDCOM)
    set(0xCE, 0x1D52); // midline o (GEDCOM)
    set(0xCF, 0x00DF); // ß (GEDCOM)
    set(0xE0, 0x0309); // hook above
    set(0xE1, 0x0300); // grave
    set(0xE2, 0x0301); // acute
    set(0xE3, 0x0302); // circumflex
    set(0xE4, 0x0303); // tilde
    set(0xE5, 0x0304); // macron
    set(0xE6, 0x0306); // breve
    set(0xE7, 0x0307); // dot above
    set(0xE8, 0x0308); // diaeresis
    set(0xE9, 0x030C); // caron
    set(0xEA, 0x030A); // ring above
    set(0xEB, 0xFE20); // ligature, left half
    set(0xEC, 0xFE21); // ligature, right half
    set(0xED, 0x0315); // comma above right
    set(0xEE, 0x030B); // double acute
    set(0xEF, 0x0310); // candrabindu
    set(0xF0, 0x0327); // cedilla
    set(0xF1, 0x0328); // ogonek
    set(0xF2, 0x0323); // dot below
    set(0xF3, 0x0324); // diaeresis below
    set(0xF4, 0x0325); // ring below
    set(0xF5, 0x0333); // double underscore
    set(0xF6, 0x0332); // underscore
    set(0xF7, 0x0326); // comma below
    set(0xF8, 0x031C); // right cedilla
    set(0xF9, 0x032E); // breve below
    set(0xFA, 0xFE22); // double tilde, left half
    set(0xFB, 0xFE23); // double tilde, right half
    set(0xFE, 0x0313); // comma above
    return t;
}();

bool isCombining(unsigned char b)
{
    return b >= 0xE0 && b <= 0xFE && kHigh[b - 0x80] != 0;
}

bool isLineBreak(unsigned char b)
{
    return b == '\r' || b == '\n';
}

} // namespace

QString DecodeAnsel(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    QString pending; // diacritics waiting for their letter
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (isCombining(b)) {
            pending += QChar(kHigh[b - 0x80]);
            continue;
        }
        if (b == 0x7F || (b >= 0x80 && kHigh[b - 0x80] == 0))
            continue; // no character: diacritics keep waiting for one
        const char16_t c = b < 0x80 ? char16_t(b) : kHigh[b - 0x80];
        if (isLineBreak(b) && !pending.isEmpty()) {
            // Diacritics at the end of a line mark nothing; keep them in
            // their line rather than on the next line's level number.
            out += pending;
            pending.clear();
        }
        out += QChar(c);
        out += pending;
        pending.clear();
    }
    out += pending;
    return out.normalized(QString::NormalizationForm_C);
}
