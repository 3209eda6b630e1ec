#pragma once

#include <QString>

#include "model/KVCommentList.h"

// The comment list window's own copy of one owner's comments and its edits;
// the caller takes the copy back when Zmieniono is set.
class CommentsList
{
public:
    // PokazKomentarze with the opening flag: a copy of the list, the title,
    // no change yet.
    void Otworz(const KVCommentList& lista, const QString& tytul);
    // Nowy: appended; the row to select.
    int Dodaj(const QString& nazwa, const QString& tekst);
    bool Zmien(int wiersz, const QString& nazwa, const QString& tekst);
    bool Usun(int wiersz);
    // The comment moved one row up or down; its new row, or -1 when it
    // cannot move.
    int Przesun(int wiersz, bool wGore);
    // The arrows for the selected row (-1 none): up, down.
    bool MoznaWGore(int wiersz) const { return wiersz > 0 && wiersz < Lista.Count(); }
    bool MoznaWDol(int wiersz) const { return wiersz >= 0 && wiersz < Lista.Count() - 1; }

    KVCommentList Lista;
    QString Tytul;
    bool Zmieniono = false;
};

// The plain-text editor's state without its window: the text it was given,
// the result and whether the caller is to take it.
class PlainTextEditor
{
public:
    // EdytujTekst: the text as the memo shows it (CR LF), flags cleared.
    QString Otworz(const QString& tekst);
    // "Zastosuj": the memo's text (CR LF) becomes the result.
    void Zastosuj(const QString& tekst);
    // Closing: true when the window may close; with changes asks
    // "Wprowadzono zmiany. Czy chcesz je zapisać?" (Yes applies `tekst`,
    // No drops, Cancel stays). The viewer edition closes without asking.
    bool MoznaZamknac(const QString& tekst, bool przegladarka);

    QString Wynik;
    bool Zmieniono = false;
    bool Zastosowano = false;
};
