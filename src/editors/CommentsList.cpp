/*
 * Keeps the state of two editors without their windows: a list of comments and a single plain
 * text. Otworz starts both and clears the change flag; the text editor then hands its result over
 * in Wynik, valid once Zastosowano is set.
 */
#include "editors/CommentsList.h"

#include "foundation/Messages.h"
#include "model/LineBreaks.h"

#include <QCoreApplication>

void CommentsList::Otworz(const KVCommentList& lista, const QString& tytul)
{
    Lista = lista;
    Tytul = tytul;
    Zmieniono = false;
}

int CommentsList::Dodaj(const QString& nazwa, const QString& tekst)
{
    Lista.Add(nazwa, tekst);
    Zmieniono = true;
    // The new comment's row: with two comments before, it returns 2.
    return Lista.Count() - 1;
}

bool CommentsList::Zmien(int wiersz, const QString& nazwa, const QString& tekst)
{
    if (!Lista.Set(wiersz, nazwa, tekst))
        return false;
    Zmieniono = true;
    return true;
}

bool CommentsList::Usun(int wiersz)
{
    if (!Lista.Remove(wiersz))
        return false;
    Zmieniono = true;
    return true;
}

int CommentsList::Przesun(int wiersz, bool wGore)
{
    const int cel = wGore ? wiersz - 1 : wiersz + 1;
    // The target is not checked here: row 0 moved up asks for -1, and the refusal by Exchange
    // becomes the -1 returned.
    if (!Lista.Exchange(wiersz, cel))
        return -1;
    Zmieniono = true;
    return cel;
}

// ---- plain text ------------------------------------------------------------------------

QString PlainTextEditor::Otworz(const QString& tekst)
{
    Wynik.clear();
    Zmieniono = false;
    Zastosowano = false;
    return WithCrLfLineBreaks(tekst);
}

void PlainTextEditor::Zastosuj(const QString& tekst)
{
    Zastosowano = true;
    Wynik = tekst;
    Zmieniono = false;
}

bool PlainTextEditor::MoznaZamknac(const QString& tekst, bool przegladarka)
{
    if (przegladarka) {
        // A viewer may always close, and the caller sees nothing as applied.
        Zastosowano = false;
        return true;
    }
    if (!Zmieniono)
        return true;
    switch (orma::askYesNoCancel(
        QCoreApplication::translate("TFormPoleTekstowe", "Wprowadzono zmiany. Czy chcesz je zapisać?"),
        QCoreApplication::translate("TFormPoleTekstowe", "Uwaga!"))) {
    case orma::Button::Yes:
        Zastosuj(tekst);
        return true;
    case orma::Button::No:
        // Closes without taking the text; Wynik and Zastosowano keep what an earlier Zastosuj
        // left.
        return true;
    default:
        return false;
    }
}
