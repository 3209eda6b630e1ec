#pragma once

// A small family for the fuzzers whose input is read against records
// (templates, layouts, imports): two generations with a union, children, an
// event, a grave card, and record texts that need escaping, so that a
// template or page that lets a record's markup through is caught.

#include <memory>

#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TRodzina.h"

namespace orma::fuzz {

// A record text that must never reach a page as markup.
inline const char* const kMarkup = "<zly&\"marker>";

inline void buildFamily(KVBaza& baza)
{
    const auto person = [&](int id, const char* surname, const char* name, int sex, const char* born) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->Nazwisko = QString::fromUtf8(surname);
        o->ImiePierwsze = QString::fromUtf8(name);
        o->Plec = sex;
        o->Dataur.FromStoredText(QString::fromLatin1(born));
        o->Miejsceur = QStringLiteral("Kraków ") + QString::fromUtf8(kMarkup);
        baza.AddOsoba(o);
        return o;
    };
    TDaneOsoby* jan = person(1, "Kowalski", "Jan", 1, "#115031900");
    TDaneOsoby* anna = person(2, "Nowak", "Anna {\\b}", 2, "#102021902");
    person(3, "Kowalski", "Piotr", 1, "#101011925");
    person(4, "Kowalska", "Maria", 2, "#70001927");
    jan->Zmarla = true;
    jan->Datazg.FromStoredText(QStringLiteral("#120121970"));

    auto* r = new TRodzina;
    r->ID = 10;
    r->Maz = 1;
    r->Zona = 2;
    r->TYPE_F = 1;
    r->Ceremonia1.NazwaCeremonii = QStringLiteral("Ślub kościelny");
    r->Ceremonia1.DataCeremonii.FromStoredText(QStringLiteral("#70001924"));
    for (int child : {3, 4}) {
        auto d = std::make_unique<TDziecko>();
        d->IdOsoby = child;
        d->Pozycja = child - 2;
        r->Dzieci.push_back(std::move(d));
    }
    baza.AddZwiazek(r);
    jan->Zwiazki.append(10);
    anna->Zwiazki.append(10);

    auto* k = new TKartaGrobu;
    k->ID = 20;
    k->Nazwa = QStringLiteral("Grób rodzinny");
    k->CmNazwa = QStringLiteral("Cmentarz Rakowicki");
    k->Inskrypcja = QStringLiteral("Ś.P.\r\nJan Kowalski\r\n") + QString::fromUtf8(kMarkup);
    k->Osoby.append(1);
    k->Osoby.append(2);
    baza.AddKartaGrobu(k);
    baza.ID = 100;
}

} // namespace orma::fuzz
