#pragma once

// One family of the privacy tests of both publishing roads (the website and
// Ormaweb's preparation): hidden persons whose texts every other record
// repeats somewhere (a witness, godparents, a group-photo marker, a grave
// card, a citation, a tree view, places, pictures, a task), beside visible
// relatives through whom the hidden ones would reach the published files.
// Every text that tells of a hidden person is one word of its own, so a
// search of the published files for it finds it in any escaping.

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include "FamilyBuilder.h"
#include "datafile/MonografieRegistry.h"
#include "model/KVBaza.h"
#include "model/KVTodoItem.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/RichTextDocument.h"

namespace privacy_test {

// The persons, unions and views of the family.
constexpr int kZyjacyMaz = 5001;   // living, married to kZyjacaZona
constexpr int kZyjacaZona = 5002;  // living
constexpr int kZastrzezony = 5003; // restricted ("+"), deceased, with a monograph
constexpr int kJawny = 5004;       // visible, deceased, married to kZastrzezony
constexpr int kPrzodek = 5005;     // visible parents of kJawny and kZyjacyMaz
constexpr int kPrzodkini = 5006;
constexpr int kChrzesniak = 5007; // visible, his godparents hidden
constexpr int kZwiazekZyjacych = 5101;
constexpr int kZwiazekMieszany = 5102; // a visible and a restricted spouse
constexpr int kZwiazekPrzodkow = 5103; // a living witness and a restricted one
constexpr int kWidokZyjacego = 5301;   // named after its living root
constexpr int kWidokPrzodka = 5302;    // a visible root, the hidden ones among its persons
constexpr int kWidokZastrzezonego = 5303;
constexpr int kZdjecieBrak = 5403; // its file is missing

// What the family says of its hidden persons, by who hides them.
struct TekstyUkrytych
{
    // Of the living persons (hidden on the website while living persons
    // count as restricted).
    QStringList zyjacych;
    // Of the restricted person (hidden by both roads).
    QStringList zastrzezonego;
    // Of visible persons, published by both roads.
    QStringList jawne;
};

// The family added to `baza`; its pictures in `folder`, its monograph in
// `folder`/rodzina_monografie (the data file is to be rodzina.kv there).
// Full dates of this year's months, so the anniversary pages show them.
class RodzinaPrywatnosci
{
public:
    RodzinaPrywatnosci(KVBaza& baza, const QString& folder, const QString& folderZdjec)
        : m_baza(baza),
          m_folder(folder),
          m_folderZdjec(folderZdjec)
    {
    }

    TekstyUkrytych Dodaj()
    {
        QDir().mkpath(m_folderZdjec);
        zyjacaPara();
        zastrzezonyIJawny();
        rodzice();
        zdjecieGrupowe();
        widoki();
        miejsca();
        zdjeciaJawnego();
        return m_t;
    }

private:
    static KVData data(const char* tekst)
    {
        KVData d;
        d.FromStoredText(QString::fromLatin1(tekst));
        return d;
    }
    TDaneOsoby* osoba(int id, const char* imie, const char* nazwisko, int plec, bool zmarla)
    {
        TDaneOsoby* o = orma::test::Osoba(m_baza, id, QString::fromLatin1(nazwisko), QString::fromLatin1(imie), plec);
        o->Zmarla = zmarla;
        return o;
    }
    TRodzina* zwiazek(int id, TDaneOsoby* maz, TDaneOsoby* zona)
    {
        return orma::test::Zwiazek(m_baza, id, maz->Id, zona->Id);
    }
    static void dziecko(TRodzina* z, int id) { orma::test::Dziecko(*z, id); }
    QString obraz(const char* nazwa)
    {
        const QString plik = m_folderZdjec + QLatin1Char('/') + QString::fromLatin1(nazwa);
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(plik, "JPEG");
        return plik;
    }
    TZdjecie* zdjecie(int id, const char* nazwa, const QString& plik, int prywatne, RefIdList& wlasciciel)
    {
        auto* m = new TZdjecie;
        m->ID = id;
        m->Typ = TZdjecie::TypZdjecie;
        m->Nazwa = QString::fromLatin1(nazwa);
        m->Plik = plik;
        m->Prywatne = prywatne;
        m_baza.AddZdjecie(m);
        wlasciciel.append(id);
        return m;
    }
    void zdarzenie(int id, const char* nazwa, const char* miejsce, int dotyczy, int idDotyczy, RefIdList& lista)
    {
        auto* e = new TZdarzenie;
        e->ID = id;
        e->Nazwa = QString::fromLatin1(nazwa);
        e->Miejsce = QString::fromLatin1(miejsce);
        e->Data = data("#115061990");
        e->Dotyczy = dotyczy;
        e->IDDotyczy = idDotyczy;
        m_baza.AddZdarzenie(e);
        lista.append(id);
    }
    void miejsce(int id, const char* nazwa, int rodzaj, int idObiektu, int idDrugie)
    {
        auto* m = new TMiejsce;
        m->ID = id;
        m->Nazwa = QString::fromLatin1(nazwa);
        m->AddOdw(rodzaj, idObiektu, idDrugie);
        m_baza.Miejsca.Append(m);
    }

    void zyjacaPara()
    {
        // The living couple.
        TDaneOsoby* maz = osoba(kZyjacyMaz, "Zyjmaz", "Sekretarski", 1, false);
        maz->Dataur = data("#103031980");
        maz->Miejsceur = QStringLiteral("Tajnowo");
        maz->Notatki = QStringLiteral("NotatkaZyjmaza");
        TDaneOsoby* zona = osoba(kZyjacaZona, "Zyjzona", "Sekretarska", 0, false);
        zona->Rodowe = QStringLiteral("Skrytowna");
        zona->Dataur = data("#104041982");
        zona->Miejsceur = QStringLiteral("Ukrytki");
        TRodzina* zyjacy = zwiazek(kZwiazekZyjacych, maz, zona);
        zyjacy->Ceremonia1.DataCeremonii = data("#105052005");
        zyjacy->Ceremonia1.MiejsceCeremonii = QStringLiteral("Kosciolukryty");
        zyjacy->Opis = QStringLiteral("OpisZwiazkuZyjacych");
        zyjacy->Notatki = QStringLiteral("NotatkiZwiazkuZyjacych");
        zdjecie(5404, "FotoZyjmaza", obraz("fotozyjmaza.jpg"), 10, maz->Zdjecia);
        zdjecie(5405, "FotoSlubuZyjacych", obraz("slubzyjacych.jpg"), 10, zyjacy->Zdjecia);
        zdarzenie(5601, "ZdarzenieZyjmaza", "Zdarzeniokraj", TZdarzenie::DotyczyOsoba, kZyjacyMaz, maz->Zdarzenia);
        m_t.zyjacych << QStringLiteral("Zyjmaz") << QStringLiteral("Sekretarski") << QStringLiteral("Zyjzona")
                     << QStringLiteral("Sekretarska") << QStringLiteral("Skrytowna") << QStringLiteral("Tajnowo")
                     << QStringLiteral("Ukrytki") << QStringLiteral("NotatkaZyjmaza") << QStringLiteral("Kosciolukryty")
                     << QStringLiteral("OpisZwiazkuZyjacych") << QStringLiteral("NotatkiZwiazkuZyjacych")
                     << QStringLiteral("FotoZyjmaza") << QStringLiteral("FotoSlubuZyjacych")
                     << QStringLiteral("ZdarzenieZyjmaza") << QStringLiteral("Zdarzeniokraj");
    }
    void zastrzezonyIJawny()
    {
        // The restricted person, married to a visible one.
        TDaneOsoby* tajny = osoba(kZastrzezony, "Zastrzegor", "Utajonski", 1, true);
        tajny->Publikacja = QStringLiteral("+");
        tajny->Dataur = data("#106061901");
        tajny->Datazg = data("#107071971");
        tajny->Miejsceur = QStringLiteral("Poufnice");
        tajny->Miejscezg = QStringLiteral("Zgonowo");
        tajny->Notatki = QStringLiteral("NotatkaUtajonskiego");
        TDaneOsoby* jawny = m_jawny = osoba(kJawny, "Jawnomir", "Widoczny", 0, true);
        jawny->Dataur = data("#108081905");
        TRodzina* mieszany = zwiazek(kZwiazekMieszany, tajny, jawny);
        mieszany->Ceremonia1.DataCeremonii = data("#109091925");
        mieszany->Ceremonia1.MiejsceCeremonii = QStringLiteral("Slubowice");
        mieszany->Opis = QStringLiteral("OpisZwiazkuMieszanego");
        zdjecie(5406, "FotoZwiazkuMieszanego", obraz("mieszany.jpg"), 10, mieszany->Zdjecia);
        zdjecie(5407, "FotoUtajonskiego", obraz("utajonski.jpg"), 10, tajny->Zdjecia);
        zdarzenie(5602, "ZdarzenieUtajonskiego", "Zdarzeniowo", TZdarzenie::DotyczyOsoba, kZastrzezony,
                  tajny->Zdarzenia);
        {
            QTextDocument doc;
            doc.setPlainText(QStringLiteral("MonografiaUtajonskiego"));
            const QString monografie = m_folder + QStringLiteral("/rodzina_monografie/");
            QDir().mkpath(monografie);
            WriteRichTextDocument(monografie + MonografiaFileName(kZastrzezony), doc);
            AddMonografia(m_baza, kZastrzezony, 1, 0);
        }
        auto* karta = new TKartaGrobu;
        karta->ID = 5701;
        karta->Nazwa = QStringLiteral("KartaUtajonskiego");
        karta->Inskrypcja = QStringLiteral("NapisUtajonski");
        karta->Osoby.append(kZastrzezony);
        m_baza.AddKartaGrobu(karta);
        auto* zrodlo = new TZrodlo;
        zrodlo->ID = 5801;
        zrodlo->Nazwa = QStringLiteral("Parafia");
        m_baza.AddZrodlo(zrodlo);
        auto* wpis = new TZrodloOdwolanie;
        wpis->ID = 5802;
        wpis->IdObiektu = kZastrzezony;
        wpis->TypObiektu = TZrodloOdwolanie::TypOsoba;
        wpis->IdZrodla = 5801;
        wpis->WpisTekst = QStringLiteral("WpisUtajonski");
        m_baza.AddOdwolanie(wpis);
        zrodlo->Odwolania.append(5802);
        tajny->Odwolania.append(5802);
        KVTodoItem zadanie;
        zadanie.ID = 5901;
        zadanie.DotyczyTyp = KVTodoItem::DotyczyOsoba;
        zadanie.DotyczyID = kZastrzezony;
        zadanie.Temat = QStringLiteral("ZadanieUtajonskiego");
        AppendTodoItem(m_baza, zadanie);
        m_t.zastrzezonego << QStringLiteral("Zastrzegor") << QStringLiteral("Utajonski") << QStringLiteral("Poufnice")
                          << QStringLiteral("Zgonowo") << QStringLiteral("NotatkaUtajonskiego")
                          << QStringLiteral("Slubowice") << QStringLiteral("OpisZwiazkuMieszanego")
                          << QStringLiteral("FotoZwiazkuMieszanego") << QStringLiteral("FotoUtajonskiego")
                          << QStringLiteral("ZdarzenieUtajonskiego") << QStringLiteral("Zdarzeniowo")
                          << QStringLiteral("MonografiaUtajonskiego") << QStringLiteral("KartaUtajonskiego")
                          << QStringLiteral("NapisUtajonski") << QStringLiteral("WpisUtajonski");
    }
    void rodzice()
    {
        // Their parents' union: a living witness and a restricted one; the
        // godchild's godparents are the restricted person and the living man.
        TDaneOsoby* przodek = osoba(kPrzodek, "Dawny", "Przodek", 1, true);
        TDaneOsoby* przodkini = osoba(kPrzodkini, "Dawna", "Przodkowa", 0, true);
        TRodzina* przodkowie = zwiazek(kZwiazekPrzodkow, przodek, przodkini);
        przodkowie->Ceremonia1.DataCeremonii = data("#110101900");
        przodkowie->SwMID = kZyjacyMaz;
        przodkowie->SwMTXT = QStringLiteral("Swiadekzyjacy");
        przodkowie->SwZID = kZastrzezony;
        przodkowie->SwZTXT = QStringLiteral("Swiadekutajonski");
        dziecko(przodkowie, kJawny);
        dziecko(przodkowie, kZyjacyMaz);
        TDaneOsoby* chrzesniak = osoba(kChrzesniak, "Chrzesniak", "Przodek", 1, true);
        dziecko(przodkowie, kChrzesniak);
        chrzesniak->IdMatkaCh = kZastrzezony;
        chrzesniak->SetRareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("Chrzestnautajonska"));
        chrzesniak->IdOjciecCh = kZyjacyMaz;
        chrzesniak->SetRareText(TDaneOsoby::PoleOjciecCh, QStringLiteral("Chrzestnyzyjacy"));
        m_t.zyjacych << QStringLiteral("Swiadekzyjacy");
        m_t.zastrzezonego << QStringLiteral("Swiadekutajonski") << QStringLiteral("Chrzestnautajonska");
    }
    void zdjecieGrupowe()
    {
        // A public group photo marking all three sides.
        auto* grupa = new ZG_Zdjecie;
        grupa->ID = 5201;
        grupa->Nazwa = QStringLiteral("Rodzinne");
        grupa->Prywatne = ZG_Zdjecie::Publiczne;
        grupa->SetPlik(obraz("grupa.jpg"));
        grupa->AddElement(ZG_Element::Make(QStringLiteral("Markerzyjacy"), QStringLiteral("Markeropiszyjacy"),
                                           kZyjacyMaz, 2, 2, 10, 10, 1, 2));
        grupa->AddElement(ZG_Element::Make(QStringLiteral("Markerutajonski"), QStringLiteral("Markeropisutajonski"),
                                           kZastrzezony, 20, 2, 10, 10, 1, 2));
        grupa->AddElement(ZG_Element::Make(QStringLiteral("Markerjawny"), QString(), kJawny, 40, 2, 10, 10, 1, 2));
        m_baza.AddZdjecieGrupowe(grupa);
        m_t.zyjacych << QStringLiteral("Markerzyjacy") << QStringLiteral("Markeropiszyjacy");
        m_t.zastrzezonego << QStringLiteral("Markerutajonski") << QStringLiteral("Markeropisutajonski");
    }
    void widoki()
    {
        // Tree views: two named after their hidden roots, one of a visible root
        // that shows the hidden persons among its boxes.
        const auto widok = [&](int id, const char* nazwa, int korzen) {
            auto* w = new TWidok;
            w->ID = id;
            w->Nazwa = QString::fromLatin1(nazwa);
            w->cIdOsoby = korzen;
            w->Ustawienia.Tryb = 1;
            w->TypZob = 1;
            m_baza.Widoki.Append(w);
            return w;
        };
        widok(kWidokZyjacego, "DrzewoZyjmaza", kZyjacyMaz)->Oznaczenie = QStringLiteral("OznaczenieZyjmaza");
        widok(kWidokPrzodka, "DrzewoPrzodka", kPrzodek);
        widok(kWidokZastrzezonego, "DrzewoUtajonskiego", kZastrzezony);
        m_t.zyjacych << QStringLiteral("DrzewoZyjmaza") << QStringLiteral("OznaczenieZyjmaza");
        m_t.zastrzezonego << QStringLiteral("DrzewoUtajonskiego");
    }
    void miejsca()
    {
        // The places the family's records name.
        miejsce(5501, "Tajnowo", 1, kZyjacyMaz, -1);
        miejsce(5502, "Kosciolukryty", 11, kZwiazekZyjacych, -1);
        miejsce(5503, "Slubowice", 11, kZwiazekMieszany, -1);
        miejsce(5504, "Zdarzeniowo", 21, 5602, kZastrzezony);
        miejsce(5505, "Jawnogrod", 1, kJawny, -1);
        m_jawny->Miejsceur = QStringLiteral("Jawnogrod");
    }
    void zdjeciaJawnego()
    {
        // The visible person's pictures: a public one, a private one and one
        // whose file is gone.
        zdjecie(5401, "PubliczneFoto", obraz("publiczne.jpg"), 10, m_jawny->Zdjecia);
        zdjecie(5402, "PrywatneFoto", obraz("prywatne.jpg"), 0, m_jawny->Zdjecia);
        zdjecie(kZdjecieBrak, "BrakujaceFoto", m_folderZdjec + QStringLiteral("/nie_ma_takiego.jpg"), 10,
                m_jawny->Zdjecia);
        m_t.jawne << QStringLiteral("Jawnomir") << QStringLiteral("Widoczny") << QStringLiteral("Dawny")
                  << QStringLiteral("Przodkowa") << QStringLiteral("Chrzesniak") << QStringLiteral("Jawnogrod")
                  << QStringLiteral("PubliczneFoto") << QStringLiteral("DrzewoPrzodka")
                  << QStringLiteral("Markerjawny");
    }

    KVBaza& m_baza;
    const QString m_folder;
    const QString m_folderZdjec;
    TDaneOsoby* m_jawny = nullptr;
    TekstyUkrytych m_t;
};

inline TekstyUkrytych DodajRodzinePrywatnosci(KVBaza& baza, const QString& folder, const QString& folderZdjec)
{
    return RodzinaPrywatnosci(baza, folder, folderZdjec).Dodaj();
}

} // namespace privacy_test
