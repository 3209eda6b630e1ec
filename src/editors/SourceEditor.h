#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

#include "editors/RecordEditorSkeleton.h"

class KVBaza;
class TZrodlo;

// The source editor without its window: the twelve fields of one source,
// their loading and saving, the archive lists, the multimedia caption and
// the walk through the visible sources of the main window's list.
class SourceEditor
{
public:
    enum Pole {
        Typ,
        Nazwa,
        Tytul,
        Numer,
        ZespolKod,
        ZespolNazwa,
        Miejsce,
        MiejsceAdres,
        Autor,
        Publikacja,
        Tekst,
        Uwagi,
        LiczbaPol
    };
    using Pola = std::array<QString, LiczbaPol>;

    // The type box's fixed list.
    static const QStringList& Typy();
    // The distinct non-empty values of ZespolNazwa, Miejsce or MiejsceAdres
    // over all sources, sorted without regard to letter case, each once.
    static QStringList ListaArchiwum(const KVBaza& baza, Pole pole);
    // The fields as the controls show them (the two texts with CR LF).
    static Pola PolaZrodla(const TZrodlo& zrodlo);
    // "&Multimedia" and the number of items when there are any.
    static QString PodpisMultimediow(const TZrodlo& zrodlo);

    // ShowZrodlo: remembers the source and its list position (-1 none) and
    // finds the visible neighbours; a fresh load resets the markers.
    void ShowZrodlo(const KVBaza& baza, TZrodlo* zrodlo, int indeks, bool swieze);
    // Zapisz: with a source, outside the viewer edition and with changes,
    // the fields into the record as typed; the database marked modified.
    // True when something was stored.
    bool Zapisz(KVBaza& baza, const Pola& pola);
    // The multimedia window changed the source's items.
    void PoZmianieMultimediow();
    // Rewrites the owner fields of the source's items after its multimedia
    // changed during this opening (at closing and before a move).
    void UaktualnijWlasciciela(KVBaza& baza) const;

    TZrodlo* Zrodlo = nullptr;
    bool ZmienioneMultimedia = false;
    RecordEditorSkeleton Szkielet;
};

// The new-source protocol: when the editor saved, the source gets the next
// id, is appended, and its multimedia take that final id as their owner;
// otherwise it is discarded. The added source, or null.
TZrodlo* DodajZapisaneZrodlo(KVBaza& baza, std::unique_ptr<TZrodlo> zrodlo, bool zapisano);
