#pragma once

#include <QHash>
#include <QList>
#include <QString>

class KVBaza;

// The import of a chosen part of another data file into the open database.
// Everything is prepared on the source copy (scope, pruning, new ids, media
// and monograph copies); the records then enter the open database in one
// step. Until that step the open database is not touched, and the copies
// made are removed again when the import stops.

struct OpcjeImportu
{
    enum Zakres { Osoba, ZwiazkiIDzieci, Potomkowie, Przodkowie, Wszystko };
    Zakres zakres = Osoba;
    int idOsoby = -1;
    bool zwiazkiIDzieci = false; // with the ancestors: the person's unions, partners and children
    bool przodkowieWspolmalzonkow = false;
    bool oznacz = false;
    int kolor = 0;
    bool usunPrzed = false; // the prepared records replace the open data
};

struct WynikImportu
{
    int osoby = 0;
    int zwiazki = 0;
    int multimedia = 0;
    int zdarzenia = 0;
    int zrodla = 0;
    int kartyGrobow = 0;
};

// Where the files go and come from.
struct FolderyImportu
{
    QString plikZrodla; // the source data file
    QString multimedia; // the open database's multimedia folder ("/" at the end)
    QString monografie; // its monograph folder ("/" at the end), empty: none
};

// The ids kept for the chosen scope, walks guarded against cycles in the data.
QList<int> ZakresImportu(const KVBaza& zrodlo, const OpcjeImportu& opcje);

// The id a source id gets: -1 stays -1; every occurrence of one id the same
// new id; fresh ids from the open database's counter in the order met.
class MapaId
{
public:
    explicit MapaId(KVBaza& otwarta)
        : m_otwarta(otwarta)
    {
    }
    int operator()(int stare);
    int znane(int stare) const { return m_nowe.value(stare, -1); }
    const QList<int>& stare() const { return m_stare; }

private:
    KVBaza& m_otwarta;
    QHash<int, int> m_nowe;
    QList<int> m_stare;
};

// A media path of the source as a file to copy: "[#]" paths only inside the
// source's multimedia folder, other paths located under the source folder
// when missing; only media and document files. Empty when there is none.
QString PlikDoSkopiowania(const QString& zapisana, const QString& folderZrodla);

// The import on a loaded source copy, which it consumes (empty afterwards).
WynikImportu ImportujDane(KVBaza& zrodlo, KVBaza& otwarta, const OpcjeImportu& opcje, const FolderyImportu& foldery);
