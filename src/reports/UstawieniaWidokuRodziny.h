#pragma once

#include <QString>

class IniFile;
class KVBaza;
class TParamDrawPDFWidokRodziny;

// The family-form printout settings ([RaportWidokRodzina] of kv8.ini) as the
// hub's page holds them: texts where the page has editable boxes, item
// indexes, colours (red in the low byte) and switches. Defaults are those
// of a first use.
struct UstawieniaWidokuRodziny
{
    QString tytulCzcionka = QStringLiteral("Georgia");
    QString tytulRozmiar = QStringLiteral("20");
    int tytulKolor = 0;
    QString tytulPrzed = QStringLiteral("15");
    QString tytulPo = QStringLiteral("15");
    bool rodzenstwoMeza = true;
    bool rodzenstwoDaneInne = true;
    bool rodzenstwoZony = true;
    bool dzieciDaneInne = true;
    bool pokazId = true;
    bool pusteLinie = false;
    bool zastrzezoneTylkoImie = true;
    int miejsceZgonu = 0;
    bool dopasujZdjecia = true;
    int stylRamki = 2;
    int opcjaZdjec = 1;
    int kolorTlaZdjecia = 0xFFFFFF;
    int kolorObwodkiZdjecia = 0x808080;
    bool tloZdjecia = true;
    bool ramkaDanych = true;
    int ramkaTlo = 0xC0C0C0;
    int ramkaObwodka = 0x000040;
    QString ramkaWidocznosc = QStringLiteral("40");
    QString powiekszenie = QStringLiteral("20");
    int kolorLinii = 0x646464;
    int gruboscLinii = 5;
    int kolorTekstu = 0;
    QString czcionka = QStringLiteral("Georgia");
    QString rozmiarTekstu = QStringLiteral("16");
    QString plikTla = QStringLiteral("tlo_drzewo.png");
    bool przytnijTlo = false;
    int rodzajTla = 1;
    int kolorTlaDo = 0xFFFFFF;
    int kolorTlaOd = 0xC5C5E2;
    int typGradientu = 0;
    int uklad = 0;
    int dziadkowie = 0;
    int rodzice = 0;
    bool widokCentralny = true;

    // "zawsze" grandparents show the parents always too.
    void ustawDziadkow(int wybor);
};

// Reads the section over the defaults; writes it in the writer's key order.
UstawieniaWidokuRodziny WczytajUstawieniaWidokuRodziny(const IniFile& ini);
void ZapiszUstawieniaWidokuRodziny(IniFile& ini, const UstawieniaWidokuRodziny& u);

// The box enlargement of the text typed: a number (else 0) kept to -50 … 100.
int PowiekszenieRamek(const QString& tekst);

// Fills the page parameters from the settings (title text and persons are
// the caller's); the picture box is 0 by 0 without pictures.
void UstawParametryStrony(const UstawieniaWidokuRodziny& u, TParamDrawPDFWidokRodziny& p);

// The output file: the path with ".jpg" or ".pdf" for its extension.
QString PlikStronyRodziny(const QString& sciezka, bool jpeg);
// Measures the page twice and draws it once into the file; false when a
// pass failed (the caller then says so and opens nothing). The union's
// records are those of `baza`.
bool RenderujStroneRodziny(const KVBaza& baza, TParamDrawPDFWidokRodziny& p, const QString& plik, bool jpeg);
