#pragma once

#include <QString>
#include <QStringList>

#include "model/TMetrykaSettings.h"

class KVBaza;
class TWidok;

// What the tree settings dialog shows, without its widgets: every control's
// value as the dialog holds it (number edits as typed texts). Filling from a
// view, the defaults of a new view, validation, storing into a view and the
// dialog's small rules live here; the dialog copies these values to and from
// its controls.
struct GenWidokDane
{
    // "Ogólne"
    QString Nazwa, Rodzina, Oznaczenie;
    int IdOsoby = -1;
    int Typ = 3; // "Typ" index 0 to 6
    int IdZestawu = -1;
    QString OdstepOsoby = QStringLiteral("40"), OdstepPokolenia = QStringLiteral("80");
    QString MarginesX = QStringLiteral("60"), MarginesGora = QStringLiteral("60"), MarginesDol = QStringLiteral("60");
    bool MaksSzerokosc = true; // "Maksymalna szerokość ramki opisu osoby"
    QString Szerokosc = QStringLiteral("250");
    QString SzerokoscZdjecia = QStringLiteral("100");
    QString WysNag = QStringLiteral("16"), WysWiersz = QStringLiteral("14"), WysWierszZw = QStringLiteral("16");
    int ZdjeciaType = 1;
    bool WidokZdjec = false, CentrujOpisy = true, ZdjecieZwiazku = false;
    int OpisZwLiczbaLinii = 1;
    bool TrybDolaczWspl = false, PokazRodzenstwo = false, RodzOsoby = false, PokazPotomkow = true;
    bool PokazWsp = true, RodzWsp = false, RozwijajAdopcje = false, UkryjNN = false, PowielajZw = false;
    bool LinieZycia = false;
    // "Układ danych": 1 "góra", 2 "środek" (vertical), 3 "dół", 5 "lewo",
    // "środek" (horizontal) or "prawo"
    int Orientacja = 2;
    bool Lustro = false;
    // The vertical-horizontal layout boxes, which the dialog keeps hidden:
    // never taken from a view, stored as they stand (off).
    bool UkladPionowoPoziomy = false, UkladPionowoPoziomySingle = false;
    // "Nagłówek", "Stopka"
    bool NaglowekR = false;
    QString NaglowekT;
    int NaglowekWY = 0;
    QString NaglowekFN = QStringLiteral("Tahoma");
    int NaglowekFS = 0, NaglowekFK = 0, NagSize = 24;
    bool StopkaR = false, StopkaDa = true;
    QString StopkaT;
    int StopkaWY = 0;
    QString StopkaFN = QStringLiteral("Tahoma");
    int StopkaFS = 0, StopkaFK = 0, StopkaSize = 12;
    // "Strona tytułowa"
    bool MetrykaPokaz = false;
    QString MetrykaTytul, MetrykaTytulSub, MetrykaZdjecie, MetrykaSentencja, MetrykaText;
    // "Strona tytułowa - parametry": fonts, colours, alignments and the typed numbers
    QString FontT, FontTS, FontS, FontM;
    int KolorT = 0, KolorTS = 0, KolorS = 0, KolorM = 0;
    int WyrS = 1, WyrM = 0;
    QString PrzesT, PrzesTS, PrzesS, PrzesM, PrzesP, WysP, SzerStrony;
    bool LiniaRozdz = true;
    int KolorLinii = 0x808080;

    // The controls of an existing view. The view's spacings are raised to
    // 10 and 40 and its margins to 30 in the view itself first.
    static GenWidokDane ZWidoku(TWidok& widok);
    // A new view: the title page from the database's view -100 (else a
    // fresh view), everything else at the dialog's defaults and the program
    // settings' box sizes.
    static GenWidokDane NowyWidok(const KVBaza* baza);
    void UstawMetryke(const TMetrykaSettings& m);
    // The title-page formatting from the typed values (bounded decimal
    // parse) over the previous one (the title alignments and the picture's
    // font are not edited).
    TMetrykaSettings Metryka(const TMetrykaSettings& poprzednia = {}) const;
    void UstawTekstyMetryki(const TWidok& w);
    void ZapiszTekstyMetryki(TWidok& w) const;

    // The first failing check of the apply: its message and the control
    // ("Nazwa", "OdstepOsoby", ... "Typ"); an empty message when all pass.
    struct Blad
    {
        QString komunikat;
        QString pole;
    };
    Blad Sprawdz() const;
    // The checks of "Ustaw tę wartość jako domyślną dla nowych widoków".
    Blad SprawdzRozmiary() const;
    // Stores the values into the view (valid values assumed): the mapping,
    // the working copies, the title page, and the orientation.
    void Zapisz(TWidok& widok) const;
    // Stores the box sizes into the program settings and the view -100.
    void ZapiszRozmiaryDomyslne(KVBaza* baza) const;
};

// The bounded decimal parse of the title-page numbers: empty or no number
// gives the default; "," or "." as decimal separator; negative made
// positive; clamped into the range.
double ParsujLiczbeZakres(const QString& tekst, double domyslna, double minimum, double maksimum);
// A number with two decimals as the edits show it.
QString TekstDwaMiejsca(double wartosc);
// Leaving a spacing, margin or box edit: the corrected text.
QString PoprawPole(const QString& pole, const QString& tekst);
// The name the dialog proposes for a person and type index ("" when none).
QString PropozycjaNazwy(const KVBaza* baza, int idOsoby, int typ);
// The 18 lines of "Wstaw wartość domyślną" for the record text.
QString DomyslnaMetrykaTekst();
// The field text of a field-menu tag (with CR LF after each field); 100 all.
QString TekstPolaMetryki(int tag);
// What a field-menu item does to the title or subtitle box.
QString WstawPoleDoTytulu(const QString& obecny, int tag);
// The type index the dialog shows for a view type and drawing kind.
int IndeksTypu(int tryb, int typZob);
