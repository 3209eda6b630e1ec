#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Every option of the website, as the website form edits it and as
// "serwisWWW.ini" and the ".ust" files keep it (one layout for both). A
// plain value: the form, the generation run and tests copy it freely. The
// files keep each member under the key the table in UstawieniaSerwisuWWW.cpp
// gives it (the names of the old form's controls: "CheckBoxKopiuj", ...).
struct UstawieniaSerwisuWWW
{
    // One entry of the user's own menu links.
    struct Odnosnik
    {
        QString nazwa;
        QString adres;
        bool operator==(const Odnosnik&) const = default;
    };
    // A group of the tree list: its name and the ids of its saved views.
    struct GrupaDrzew
    {
        QString nazwa;
        QList<int> widoki;
        bool operator==(const GrupaDrzew&) const = default;
    };

    UstawieniaSerwisuWWW();

    // [Dane]
    QString FolderSerwisu;
    QString PlikStronyStartowej = QStringLiteral("index.html");
    QString TytulSerwisu; // text 497 unless a file says otherwise
    // [Inne]
    int WpisowNaStronieIndeksu = 2500; // MaksWpisowNaStronie
    QString WyrazyKluczowe;
    QString AutorStrony;
    QString OpisStrony;
    QString StopkaStrony;
    QString TytulStrony;
    int WyrownanieStopki = 1; // 0 left, 1 centre, 2 right
    QString SzablonOdtwarzaniaWideo =
        QStringLiteral("<iframe src=\"{FILE-NAME}\" width=\"640\" height=\"360\" autoplay=\"false\" loop=\"false\" "
                       "allowfullscreen></iframe>");
    // [Menu]
    QList<Odnosnik> OdnosnikiMenu;
    // [Dane]
    QString PlikTla;
    QString StylTla =
        QStringLiteral("background-repeat:no-repeat; background-position:center bottom; background-size:contain");
    bool PrzezroczysteTabele = true;
    int KolorTla = 15987699; // 0x00BBGGRR
    bool KopiujMultimedia = true;
    bool NazwyPlikowZId = false;
    bool TylkoWybraneRodziny = false;
    bool PokazPoGenerowaniu = true;
    bool Zrodla = true;
    bool KartyGrobow = true;
    bool IndeksMiejsc = true;
    QString KluczMapGoogle;
    bool Monografie = true;
    int Kodowanie = 0;     // kept only: every page is UTF-8
    int PolozenieMenu = 0; // 0 the user's links first, 1 last
    // [Zakres]
    bool Drzewa = true;
    bool DrzewaLiniowe = true;
    bool DrzewaZeZdjeciami = false; // kept only
    bool DrzewaZNumeracja = true;   // kept only
    bool DrzewaGraficzne = true;
    bool Statystyka = true;
    bool ScalajNazwiska = true;
    bool HistoriaRodziny = true;
    bool IndeksAlfabetyczny = true;
    bool IndeksChronologiczny = true;
    bool IndeksZwiazkow = true;
    bool IndeksMultimediow = true;
    bool TylkoIndeksZdjec = false;
    bool Rocznice = true; // stored as CheckBoxIndeksRocznice
    bool Kontakt = true;
    bool ZdjeciaGrupowe = true;
    bool RoczniceSmierci = true;
    bool Urodziny = true;
    bool RoczniceZwiazkow = true;
    bool Imieniny = true;
    int SkokPrzedzialuLat = 0;         // 0 "10", 1 "25", 2 "50", 3 "100"
    int ProfilDanych = 1;              // profile 10 + index
    bool ZyjaceJakZastrzezone = false; // stored as ZyjaceJakZastrzezone
    // [Strona]
    QString ObrazStartowy;
    QString SzerokoscSerwisu = QStringLiteral("900");
    QString SzerokoscDanychOsobyIZwiazku = QStringLiteral("800");
    // [StronaGlowna], [Kontakt]: the texts line by line.
    QStringList TrescStronyStartowej;
    QStringList TrescKontaktu;
    // [Dane] Rodziny: "#" + name + "#" of every chosen family, as last loaded.
    QString WybraneRodziny;
    bool DrzewaWGrupach = false;
    // [GrupyDrzew]
    QList<GrupaDrzew> GrupyDrzew;

    // Not stored: the families checked now (the form's list, rebuilt from
    // WybraneRodziny at each opening) and the two anniversary choices.
    QStringList ZaznaczoneRodziny;
    int PierwszyMiesiacRocznic = 0;
    int LiczbaMiesiecyRocznic = 11;

    // The start-page text that "Resetuj" puts back.
    static QStringList MemoWzor();
    // The footer rows of every page, "STOPKA" standing for the footer text.
    static QStringList MemoStopka();

    // Reads the file (configuration folder + "serwisWWW.ini" for an empty
    // path): a missing key keeps its default, a missing file gives every
    // default. A file that exists but cannot be read changes nothing and
    // gives false. `istniejaceWidoki` says which saved tree views exist
    // (groups drop the others).
    bool Wczytaj(const QString& sciezka, const std::function<bool(int idWidoku)>& istniejaceWidoki = {});
    // Writes every key in the order of the layout (sections Dane, Inne, Menu,
    // Zakres, Strona, StronaGlowna, Kontakt, GrupyDrzew in a new file),
    // keeping what else the file holds; the tree groups' section is written
    // anew. Nothing is written in the viewer edition nor while the
    // configuration folder holds no "kv8.ini": false then, and when the file
    // could not be written (it stays as it was).
    bool Zapisz(const QString& sciezka) const;
    // The file of an empty path.
    static QString DomyslnyPlik();

    // The family rows of the form for the database's family names: a name
    // is checked when WybraneRodziny holds "#" + name + "#".
    void OdbudujRodziny(const QStringList& rodzinyBazy);
    // "Rodziny" as the form's check marks give it.
    QString RodzinyDoZapisu() const;
    // The chosen-families test of a record's family text: true while the
    // option is off; otherwise true when a checked family occurs in the
    // text (a plain substring), false for an empty text.
    bool CzyWybraneRodziny(const QString& rodzinyRekordu) const;

    // The page options the generator writes pages for now. An option that
    // is on but not yet built counts as off for the run and the menu; the
    // form shows it off and disabled and keeps the stored value.
    static bool StronaZbudowana(bool UstawieniaSerwisuWWW::*opcja);
    // This value with every page option not yet built turned off.
    UstawieniaSerwisuWWW DlaGeneratora() const;

    bool operator==(const UstawieniaSerwisuWWW&) const = default;
};
