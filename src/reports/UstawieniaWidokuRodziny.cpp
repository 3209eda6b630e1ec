/*
 * Carries the family page's settings between the ini section, a struct of typed texts and
 * switches, and the page parameters, and runs the passes that make the page. Loading lays the ini
 * values over the struct's defaults. Number boxes stay as typed in the struct and become numbers
 * only when they are saved or copied to the parameters. To make a page, UstawParametryStrony fills
 * the parameters first, and RenderujStroneRodziny then reuses that same object for all its passes.
 */
#include "reports/UstawieniaWidokuRodziny.h"

#include <QFileInfo>

#include <algorithm>

#include "foundation/ValueParsers.h"
#include "model/KVBaza.h"
#include "platform/IniFile.h"
#include "reports/StronaRodziny.h"

namespace {
const QString kSekcja = QStringLiteral("RaportWidokRodzina");

// The whole text, apart from blanks around it, must be an integer: " 40 " gives 40, while "40%"
// and an empty text give domyslna. No range is applied here, so a caller that needs limits must
// add them.
int liczba(const QString& tekst, int domyslna)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : domyslna;
}
} // namespace

void UstawieniaWidokuRodziny::ustawDziadkow(int wybor)
{
    dziadkowie = wybor;
    // Other choices leave rodzice alone, so moving from 0 to another value does not bring back
    // what was set before.
    if (wybor == 0)
        rodzice = 0;
}

UstawieniaWidokuRodziny WczytajUstawieniaWidokuRodziny(const IniFile& ini)
{
    UstawieniaWidokuRodziny u;
    const auto s = [&ini](const char* k, const QString& d) { return ini.ReadString(kSekcja, QLatin1String(k), d); };
    const auto i = [&ini](const char* k, int d) { return ini.ReadInteger(kSekcja, QLatin1String(k), d); };
    const auto b = [&ini](const char* k, bool d) { return ini.ReadBool(kSekcja, QLatin1String(k), d); };
    u.tytulCzcionka = s("Title_FontName", u.tytulCzcionka);
    // Values for editable boxes are read as integers and turned back into text. Their defaults are
    // therefore repeated here as numbers and have to agree with the texts in the struct, such as
    // 20 with "20".
    u.tytulRozmiar = QString::number(i("Title_FontSize", 20));
    u.tytulKolor = i("Title_FontColor", u.tytulKolor);
    u.tytulPrzed = QString::number(i("Title_SpaceBefore", 15));
    u.tytulPo = QString::number(i("Title_SpaceAfter", 15));
    u.rodzenstwoMeza = b("RodzenstwoMeza", u.rodzenstwoMeza);
    u.rodzenstwoDaneInne = b("RodzenstwoDaneInne", u.rodzenstwoDaneInne);
    u.rodzenstwoZony = b("RodzenstwoZony", u.rodzenstwoZony);
    u.dzieciDaneInne = b("DzieciDaneInne", u.dzieciDaneInne);
    u.pokazId = b("PokazID", u.pokazId);
    u.pusteLinie = b("WstawPusteLinie", u.pusteLinie);
    u.zastrzezoneTylkoImie = b("DaneZastrzezoneTylkoImieNazwisko", u.zastrzezoneTylkoImie);
    u.miejsceZgonu = i("MiejsceZgPoch", u.miejsceZgonu);
    u.dopasujZdjecia = b("DopasujZdjecia", u.dopasujZdjecia);
    u.stylRamki = i("StylRamki", u.stylRamki);
    u.opcjaZdjec = i("OpcjaWydrukuZdjec", u.opcjaZdjec);
    u.kolorTlaZdjecia = i("KolorTlo", u.kolorTlaZdjecia);
    u.kolorObwodkiZdjecia = i("KolorBorder", u.kolorObwodkiZdjecia);
    u.tloZdjecia = b("ZdjecieAddTlo", u.tloZdjecia);
    u.ramkaDanych = b("DaneRamkaShow", u.ramkaDanych);
    u.ramkaTlo = i("DaneRamkaColorBackGround", u.ramkaTlo);
    u.ramkaObwodka = i("DaneRamkaColorBorder", u.ramkaObwodka);
    u.ramkaWidocznosc = QString::number(i("DaneRamkaWidocznosc", 40));
    u.powiekszenie = QString::number(i("DaneRamkaPowieksz", 20));
    u.kolorLinii = i("LinieColor", u.kolorLinii);
    u.gruboscLinii = i("LinieGrubosc", u.gruboscLinii);
    u.kolorTekstu = i("TextColor", u.kolorTekstu);
    u.czcionka = s("TextFont", u.czcionka);
    u.rozmiarTekstu = QString::number(i("TextFontSize", 16));
    u.plikTla = s("PlikTlo", u.plikTla);
    u.przytnijTlo = b("PlikTloDopasuj", u.przytnijTlo);
    u.rodzajTla = i("BackgroundStyle", u.rodzajTla);
    u.kolorTlaDo = i("BackgroundColorTo", u.kolorTlaDo);
    u.kolorTlaOd = i("BackgroundColorFrom", u.kolorTlaOd);
    u.typGradientu = i("GradientType", u.typGradientu);
    u.uklad = i("Układ", u.uklad);
    u.dziadkowie = i("ShowGrandParents", u.dziadkowie);
    u.rodzice = i("ShowParents", u.rodzice);
    u.widokCentralny = b("WidokCentralny", u.widokCentralny);
    // Run once both values are read, because the ini may hold a pair the setter would not allow:
    // ShowGrandParents 0 with ShowParents 2 ends with rodzice at 0.
    u.ustawDziadkow(u.dziadkowie);
    return u;
}

void ZapiszUstawieniaWidokuRodziny(IniFile& ini, const UstawieniaWidokuRodziny& u)
{
    const auto s = [&ini](const char* k, const QString& v) { ini.WriteString(kSekcja, QString::fromUtf8(k), v); };
    const auto i = [&ini](const char* k, int v) { ini.WriteInteger(kSekcja, QString::fromUtf8(k), v); };
    const auto b = [&ini](const char* k, bool v) { ini.WriteBool(kSekcja, QString::fromUtf8(k), v); };
    s("Title_FontName", u.tytulCzcionka);
    // The number that parseIntBounded returns is stored, not the text typed, so the next load
    // shows that number in the box. UstawParametryStrony uses the same limits, 10 and 100 here; a
    // change to them belongs in both places.
    i("Title_FontSize", parseIntBounded(u.tytulRozmiar, 20, 10, 100));
    i("Title_FontColor", u.tytulKolor);
    i("Title_SpaceBefore", parseIntBounded(u.tytulPrzed, 15, 0, 60));
    i("Title_SpaceAfter", parseIntBounded(u.tytulPo, 15, 0, 60));
    b("RodzenstwoMeza", u.rodzenstwoMeza);
    b("RodzenstwoDaneInne", u.rodzenstwoDaneInne);
    b("RodzenstwoZony", u.rodzenstwoZony);
    b("DzieciDaneInne", u.dzieciDaneInne);
    b("PokazID", u.pokazId);
    b("WstawPusteLinie", u.pusteLinie);
    b("DaneZastrzezoneTylkoImieNazwisko", u.zastrzezoneTylkoImie);
    i("MiejsceZgPoch", u.miejsceZgonu);
    b("DopasujZdjecia", u.dopasujZdjecia);
    i("StylRamki", u.stylRamki);
    i("OpcjaWydrukuZdjec", u.opcjaZdjec);
    i("KolorTlo", u.kolorTlaZdjecia);
    i("KolorBorder", u.kolorObwodkiZdjecia);
    b("ZdjecieAddTlo", u.tloZdjecia);
    b("DaneRamkaShow", u.ramkaDanych);
    i("DaneRamkaColorBackGround", u.ramkaTlo);
    i("DaneRamkaColorBorder", u.ramkaObwodka);
    // Text that is no number is stored as 100 here and as 0 for the enlargement below, not as the
    // 40 and 20 used when a key is absent. Neither value is limited on saving: an enlargement of
    // "150" is stored as 150 and cut to 100 only for the page.
    i("DaneRamkaWidocznosc", liczba(u.ramkaWidocznosc, 100));
    i("DaneRamkaPowieksz", liczba(u.powiekszenie, 0));
    i("LinieColor", u.kolorLinii);
    i("LinieGrubosc", u.gruboscLinii);
    i("TextColor", u.kolorTekstu);
    s("TextFont", u.czcionka);
    i("TextFontSize", parseIntBounded(u.rozmiarTekstu, 16, 10, 32));
    s("PlikTlo", u.plikTla);
    b("PlikTloDopasuj", u.przytnijTlo);
    i("BackgroundStyle", u.rodzajTla);
    i("BackgroundColorTo", u.kolorTlaDo);
    i("BackgroundColorFrom", u.kolorTlaOd);
    i("GradientType", u.typGradientu);
    i("Układ", u.uklad);
    i("ShowGrandParents", u.dziadkowie);
    i("ShowParents", u.rodzice);
    b("WidokCentralny", u.widokCentralny);
}

int PowiekszenieRamek(const QString& tekst)
{
    // "30" gives 30, "-80" gives -50, "250" gives 100 and "abc" gives 0.
    return std::clamp(liczba(tekst, 0), -50, 100);
}

void UstawParametryStrony(const UstawieniaWidokuRodziny& u, TParamDrawPDFWidokRodziny& p)
{
    p.TytulCzcionka = u.tytulCzcionka;
    p.TytulRozmiar = parseIntBounded(u.tytulRozmiar, 20, 10, 100);
    p.TytulKolor = u.tytulKolor;
    p.TytulPrzed = parseIntBounded(u.tytulPrzed, 20, 0, 60);
    p.TytulPo = parseIntBounded(u.tytulPo, 20, 0, 60);
    p.RodzenstwoMeza = u.rodzenstwoMeza;
    p.RodzenstwoZony = u.rodzenstwoZony;
    p.RodzenstwoZwiazki = u.rodzenstwoDaneInne;
    p.DzieciZwiazki = u.dzieciDaneInne;
    p.PokazID = u.pokazId;
    p.PusteLinie = u.pusteLinie;
    p.ZastrzezoneTylkoImie = u.zastrzezoneTylkoImie;
    p.MiejsceZgonu = u.miejsceZgonu;
    p.DopasujZdjecia = u.dopasujZdjecia;
    p.StylRamki = u.stylRamki;
    p.OpcjaZdjec = u.opcjaZdjec;
    // Each nonzero picture option gives the same 150 by 116 box; the option itself travels
    // separately in OpcjaZdjec.
    p.WysokoscZdjecia = u.opcjaZdjec != 0 ? 150 : 0;
    p.SzerokoscZdjecia = u.opcjaZdjec != 0 ? 116 : 0;
    p.KolorTlaZdjecia = u.kolorTlaZdjecia;
    p.KolorObwodki = u.kolorObwodkiZdjecia;
    p.TloZdjecia = u.tloZdjecia;
    p.RodzajTla = u.rodzajTla;
    p.PlikTla = u.plikTla;
    p.PrzytnijTlo = u.przytnijTlo;
    p.KolorTlaOd = u.kolorTlaOd;
    p.KolorTlaDo = u.kolorTlaDo;
    // The settings count gradient types from 0 and the page parameters from 1, so the first type,
    // 0, is passed as 1.
    p.TypGradientu = u.typGradientu + 1;
    // Only layout 0 puts the ancestors at the bottom; any other value counts as the opposite.
    p.PrzodkowieNaDole = u.uklad == 0;
    p.WidokCentralny = u.widokCentralny;
    p.Dziadkowie = u.dziadkowie;
    p.RamkaDanych = u.ramkaDanych;
    p.RamkaDanychTlo = u.ramkaTlo;
    p.RamkaDanychObwodka = u.ramkaObwodka;
    p.RamkaDanychWidocznosc = liczba(u.ramkaWidocznosc, 100);
    p.Powiekszenie = PowiekszenieRamek(u.powiekszenie);
    // Called once the picture box and the enlargement are in p, so that sizes worked out from them
    // belong to these settings. Keep those assignments above this call.
    p.UpdateSizes();
    p.KolorLinii = u.kolorLinii;
    p.GruboscLinii = u.gruboscLinii;
    p.KolorTekstu = u.kolorTekstu;
    p.Czcionka = u.czcionka;
    p.RozmiarTekstu = parseIntBounded(u.rozmiarTekstu, 16, 10, 32);
    p.Rodzice = u.rodzice;
    p.ResetStan();
}

QString PlikStronyRodziny(const QString& sciezka, bool jpeg)
{
    const QFileInfo f(sciezka);
    // Only the part after the last dot is replaced: "form.v2.pdf" becomes "form.v2.jpg" for a
    // picture. A dot in a bare name counts as well, so "form.2" turns into "form.pdf". Without an
    // extension the new one is just appended.
    const QString rdzen = f.suffix().isEmpty() ? sciezka : sciezka.left(sciezka.size() - f.suffix().size() - 1);
    return rdzen + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".pdf"));
}

bool RenderujStroneRodziny(const KVBaza& baza, TParamDrawPDFWidokRodziny& p, const QString& plik, bool jpeg)
{
    bool ok = true;
    // The same p goes through all three passes, so what measuring leaves in it is there for
    // drawing. The flag ends as false.
    for (const bool pomiar : {true, true, false}) {
        p.Pomiar = pomiar;
        // The call stands before "&& ok" so that each pass runs even after an earlier one failed,
        // while a single failure still makes the result false.
        ok = StronaRodzinyDoPdf(plik, baza, p, jpeg) && ok;
    }
    return ok;
}
