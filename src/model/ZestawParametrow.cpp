/*
 * Fills a new style preset with its defaults and serves lists of presets: finding one by id,
 * giving its name, sorting them and giving the text of a title format. The constructor takes the
 * varying values of each box kind from styleDefaults() and adds the values that all kinds share.
 * GetNazwaZestawu() builds on FindZestawParametrow() and falls back to the set with id -1. The
 * lists hold plain pointers, and nothing here creates or deletes the sets they point to.
 */
#include "model/ZestawParametrow.h"

#include "foundation/GenTeksty.h"
#include "foundation/TextOrder.h"

#include <algorithm>

namespace {

struct StyleDefaults
{
    int opisKolor;
    int opisKolorCien;
    int opisKolorRamkaBorder;
    int opisKolorRamka;
    int opisGruboscRamka;
    int tytulCzcionkaStyl;
};

// Kinds 0 and 1 (men), 2 to 7 (women and the union description), 8 (unknown
// partner), 9 (unknown sex) and 10. Every kind is stored, used or not, so a
// stored set reads back unchanged.
constexpr StyleDefaults styleDefaults(int kind)
{
    // The tests rise, so each needs only an upper bound: kind 5 fails the first and returns at the
    // second.
    if (kind <= 1)
        return {0xF5855A, 0x000000, 0x000000, 0xD5D1AE, 1, 1};
    if (kind <= 7)
        return {0xFFE1FF, 0x000000, 0x000000, 0xD5D1AE, 1, 1};
    if (kind == 8)
        return {0xC1F7C2, 0x404080, 0x404080, 0xD5D1AE, 1, 1};
    if (kind == 9)
        return {0xFFFFFF, -1, -1, 0x000000, 1, 0};
    return {0xDDDDEE, 0x000000, -1, 0xFFFFFF, 3, 0};
}

} // namespace

ZestawParametrow::ZestawParametrow()
    : Nazwa(GetTekst(221))
{
    Ustawienia.reserve(LiczbaStylow);
    for (int kind = 0; kind < LiczbaStylow; ++kind) {
        const StyleDefaults d = styleDefaults(kind);
        TUstawieniaElementu s;
        // Styles are appended in rising kind, so index and kind agree; GetUstawieniaElementu()
        // relies on that.
        s.kind = kind;
        s.OpisKolor = d.opisKolor;
        s.OpisKolorTo = 0xFFFFFF;
        s.OpisKolorCien = d.opisKolorCien;
        s.OpisKolorRamkaBorder = d.opisKolorRamkaBorder;
        s.OpisKolorRamka = d.opisKolorRamka;
        s.OpisGruboscRamka = d.opisGruboscRamka;
        s.TytulCzcionkaStyl = d.tytulCzcionkaStyl;
        s.KsztaltRamkiElementu = 1;
        Ustawienia.push_back(s);
    }

    static constexpr int generationColours[] = {0xD5EAFF, 0xFFE9D2, 0xDFFFDF};
    for (int i = 0; i < LiczbaKolorowPokolen; ++i) {
        // Three colours repeat over ten generations: 0, 3, 6 and 9 share the first.
        POKKOL_POT[static_cast<size_t>(i)] = generationColours[i % 3];
        POKKOL_PRZ[static_cast<size_t>(i)] = generationColours[i % 3];
    }

    const QString blank = QStringLiteral(" ");
    LinieOpisu[0] = {QString(), QString(), 4, blank, -1};
    LinieOpisu[1] = {QStringLiteral("*"), QString(), 7, blank, 12};
    LinieOpisu[2] = {QStringLiteral("+"), QString(), 10, blank, 14};
    LinieOpisu[3] = {QString(), QString(), 20, QString(), -2};
}

void ZestawParametrow::ResetLinieOpisu()
{
    // IsDefined() tests for -1, so lines reset to -2 still count as defined.
    for (DescriptionLine& linia : LinieOpisu)
        linia = {QString(), QString(), -2, QString(), -2};
}

ZestawParametrow* FindZestawParametrow(const QList<ZestawParametrow*>& lista, int id)
{
    for (ZestawParametrow* z : lista) {
        if (z && z->ID == id)
            return z;
    }
    return nullptr;
}

QString GetNazwaZestawu(const QList<ZestawParametrow*>& lista, int id)
{
    if (const ZestawParametrow* z = FindZestawParametrow(lista, id))
        return z->Nazwa;
    // If the id sought was already -1, this repeats the failed search and "?" follows.
    if (const ZestawParametrow* z = FindZestawParametrow(lista, -1))
        return z->Nazwa;
    return QStringLiteral("?");
}

void SortujZestawyParametrow(QList<ZestawParametrow*>& lista)
{
    // Both pointers are dereferenced, so the list must hold no null here, although
    // FindZestawParametrow() skips them.
    std::sort(lista.begin(), lista.end(), [](const ZestawParametrow* a, const ZestawParametrow* b) {
        return CompareTextNoCase(a->Nazwa, b->Nazwa) < 0;
    });
}

QString PodajFormatTytulu(int indeks)
{
    static const char* const formaty[LiczbaFormatowTytulu] = {
        "[Imię]",
        "[Imię] [Nazwisko]",
        "[Imię] [Nazwisko rodowe]",
        "[Imię] [Nazwisko] [Nazwisko rodowe]",
        "[Nazwisko]",
        "[Nazwisko] [Imię]",
        "[Nazwisko rodowe] [Imię]",
        "[Nazwisko] [Imię] [Nazwisko rodowe]",
        "[Nazwisko rodowe]",
        "[Imię] [Nazwisko] / [Nazwisko rodowe]",
        "[Imię] NL [Nazwisko]",
        "[Imię] NL [Nazwisko rodowe]",
        "[Imię] NL [Nazwisko] / [Nazwisko rodowe]",
    };
    if (indeks < 0 || indeks >= LiczbaFormatowTytulu)
        return QString();
    // The literals hold Polish letters, hence the UTF-8 conversion.
    return QString::fromUtf8(formaty[indeks]);
}
