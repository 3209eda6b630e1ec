#pragma once

#include <QByteArray>
#include <QString>

class KVBaza;

// The report hub's two exports of the whole open database: contact cards
// (vCard 2.1) and the family as a Graphviz digraph. Both are built in
// memory and written through a temporary file, so a failed write leaves
// an existing file as it was.

struct OpcjeVCard
{
    bool dataUr = true;      // "dodaj informację o urodzinach"
    bool tylkoZyjace = true; // "tylko osoby żyjące"
    bool tylkoPrzypominaj = false;
    bool tylkoZTelefonem = false;
    bool rocznice = true; // "dodaj informację o rocznicy ślubu (gdy współmałżonek żyje)"
};

// The cards of every person that passes the options, in list order, lines
// ended by CR LF, UTF-8 without a byte-order mark; count gets the number of cards.
QByteArray VCardTekst(KVBaza& baza, const OpcjeVCard& opcje, int* liczba = nullptr);
// The "digraph G" of every union with its partners and children, CR LF
// lines, UTF-8 without a byte-order mark (Graphviz refuses a mark before
// "digraph").
QByteArray GraphvizTekst(KVBaza& baza);

// A value escaped for a vCard field: backslash, semicolon (structured
// fields) and line breaks; for a quoted DOT string: backslash, double quote
// and line breaks.
QString EscapeVCard(const QString& value);
QString EscapeDot(const QString& value);

// Writes the bytes to the path through a temporary file beside it; false,
// the old file untouched, when that fails.
bool ZapiszPlikAtomowo(const QByteArray& bytes, const QString& path);
