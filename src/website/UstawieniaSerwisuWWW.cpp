/*
 * Loads the settings of the website generator from an INI file, saves them back, and answers which
 * families and pages a run includes. One table, uklad, ties each plain key to a member, and
 * Wczytaj and Zapisz both walk it, so the two sides agree on names and types; menu, page texts,
 * families and tree groups have steps of their own. Wczytaj takes the chosen families only as
 * text: OdbudujRodziny must turn it into ZaznaczoneRodziny before CzyWybraneRodziny or Zapisz use
 * the selection. The generator works on the copy from DlaGeneratora.
 */
#include "website/UstawieniaSerwisuWWW.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/ProgramState.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <variant>

namespace {

using U = UstawieniaSerwisuWWW;
using Pole = std::variant<QString U::*, bool U::*, int U::*>;

// One plain key of the layout.
struct Klucz
{
    const char* sekcja;
    const char* nazwa;
    // The type of the member held here decides how the value is read and written. A further type
    // in Pole needs its own branch in both Wczytaj and Zapisz, since their chains of tests pass
    // over an alternative they do not know without any error.
    Pole pole;
};

// The special keys, handled where the layout puts them.
enum class Krok { Klucze, Menu, StronaGlowna, Kontakt, Rodziny, GrupyDrzew };

// One step of the layout. The list of keys is used by Krok::Klucze alone; the other steps leave it
// empty and name their keys in the code that handles them.
struct Czesc
{
    Krok krok;
    std::vector<Klucz> klucze;
};

// The layout in its order: the order of writing, and so of a new file's sections.
const std::vector<Czesc>& uklad()
{
    // Built on the first call and shared afterwards. A new plain setting needs just one row here
    // to be both loaded and saved, and its default is whatever a newly constructed object holds.
    // Reading looks keys up by name, so moving a row changes only the order of writing. A section
    // may be spread over several steps, as Dane is.
    static const std::vector<Czesc> u = {
        {Krok::Klucze,
         {{"Dane", "WWWKat", &U::FolderSerwisu},
          {"Dane", "LabeledEditStart", &U::PlikStronyStartowej},
          {"Dane", "LabeledEditTytul", &U::TytulSerwisu},
          {"Inne", "GrupujIndeksyPo", &U::WpisowNaStronieIndeksu},
          {"Inne", "LabeledEditWyrazyKluczowe", &U::WyrazyKluczowe},
          {"Inne", "LabeledEditAutorStrony", &U::AutorStrony},
          {"Inne", "LabeledEditOpisStrony", &U::OpisStrony},
          {"Inne", "LabeledEditStopkaStrony", &U::StopkaStrony},
          {"Inne", "LabeledEditTytulSerwisu", &U::TytulStrony},
          {"Inne", "AdvComboBoxWyrownanie", &U::WyrownanieStopki},
          {"Inne", "LabeledEditOdtwarzaniePlikuWideo", &U::SzablonOdtwarzaniaWideo}}},
        {Krok::Menu, {}},
        {Krok::Klucze,
         {{"Dane", "AdvFileNameEditPlikGraficzny", &U::PlikTla},
          {"Dane", "LabeledEditTloStyl", &U::StylTla},
          {"Dane", "CheckBoxPrzezroczysteTabele", &U::PrzezroczysteTabele},
          {"Dane", "PanelKolor", &U::KolorTla},
          {"Dane", "CheckBoxKopiuj", &U::KopiujMultimedia},
          {"Dane", "CheckBoxTworzNazwyPoID", &U::NazwyPlikowZId},
          {"Dane", "CheckBoxDaneWybranychRodzin", &U::TylkoWybraneRodziny},
          {"Dane", "CheckBoxPokaz", &U::PokazPoGenerowaniu},
          {"Dane", "CheckBoxZrodla", &U::Zrodla},
          {"Dane", "CheckBoxKartyGrobow", &U::KartyGrobow},
          {"Dane", "CheckBoxMiejsca", &U::IndeksMiejsc},
          {"Dane", "MiejscaGoogleMapsApiKey", &U::KluczMapGoogle},
          {"Dane", "CheckBoxMonografie", &U::Monografie},
          {"Dane", "Kodowanie", &U::Kodowanie},
          {"Dane", "PolozenieMenu", &U::PolozenieMenu},
          {"Zakres", "CheckBoxWidoki", &U::Drzewa},
          {"Zakres", "CheckBoxWidokHTML", &U::DrzewaLiniowe},
          {"Zakres", "CheckBoxWidokZeZdjeciami", &U::DrzewaZeZdjeciami},
          {"Zakres", "CheckBoxPokazNumeracje", &U::DrzewaZNumeracja},
          {"Zakres", "CheckBoxPlikGraficzny", &U::DrzewaGraficzne},
          {"Zakres", "CheckBoxStatystyka", &U::Statystyka},
          {"Zakres", "CheckBoxScalajNazwisko", &U::ScalajNazwiska},
          {"Zakres", "CheckBoxHistoriaRodziny", &U::HistoriaRodziny},
          {"Zakres", "CheckBoxIndeksAlaf", &U::IndeksAlfabetyczny},
          {"Zakres", "CheckBoxIndeksChrono", &U::IndeksChronologiczny},
          {"Zakres", "CheckBoxIndeksZw", &U::IndeksZwiazkow},
          {"Zakres", "CheckBoxIndeksMulti", &U::IndeksMultimediow},
          {"Zakres", "CheckBoxTylkoZdjecia", &U::TylkoIndeksZdjec},
          {"Zakres", "CheckBoxIndeksRocznice", &U::Rocznice},
          {"Zakres", "CheckBoxKontakt", &U::Kontakt},
          {"Zakres", "CheckBoxZdjeciaGrupowe", &U::ZdjeciaGrupowe},
          {"Zakres", "CheckBoxRocznicaSmierci", &U::RoczniceSmierci},
          {"Zakres", "CheckBoxUrodziny", &U::Urodziny},
          {"Zakres", "CheckBoxRoczniceZwiazkow", &U::RoczniceZwiazkow},
          {"Zakres", "CheckBoxImieniny", &U::Imieniny},
          {"Zakres", "LUComboSkokCzasu", &U::SkokPrzedzialuLat},
          {"Zakres", "LUComboProfil", &U::ProfilDanych},
          {"Zakres", "ZyjaceJakZastrzezone", &U::ZyjaceJakZastrzezone},
          {"Strona", "AdvFileNameEditHomePageFile", &U::ObrazStartowy},
          {"Strona", "LabeledEditSerwisSzerokosc", &U::SzerokoscSerwisu},
          {"Strona", "LabeledEditSzerokoscDancyhZwiazku", &U::SzerokoscDanychOsobyIZwiazku}}},
        {Krok::StronaGlowna, {}},
        {Krok::Kontakt, {}},
        {Krok::Rodziny, {}},
        {Krok::Klucze, {{"Dane", "CheckBoxGrupyDrzew", &U::DrzewaWGrupach}}},
        {Krok::GrupyDrzew, {}},
    };
    return u;
}

QString s(const char* text)
{
    return QString::fromLatin1(text);
}

// Booleans: any stored value but 0 reads as true.
bool czytajBool(const IniFile& ini, const QString& sekcja, const QString& klucz, bool domyslna)
{
    // Asked first because a key that is present but empty must not fall back to the default: it
    // reads as true, like any text other than 0.
    if (!ini.ValueExists(sekcja, klucz))
        return domyslna;
    // Only the exact text 0 is false once the spaces around it are gone, so "00" and "false" both
    // read as true.
    return ini.ReadString(sekcja, klucz, QString()).trimmed() != QLatin1String("0");
}

void czytajLinie(const IniFile& ini, const QString& sekcja, const QString& licznik, QStringList& linie)
{
    // A count says no more than the section holds: a damaged file must not
    // make two billion empty lines.
    const int n = std::min(ini.ReadInteger(sekcja, licznik, 0), static_cast<int>(ini.ReadSection(sekcja).size()));
    // A text saved with no lines has the count 0 and so does not clear the member: a new object
    // keeps the sample text from its constructor.
    if (n <= 0)
        return; // the text stays as it is
    // Cleared only now that there are lines to replace the old ones. A number missing within the
    // count gives an empty line, so the lines after it keep their places.
    linie.clear();
    for (int j = 0; j < n; ++j)
        linie << ini.ReadString(sekcja, QStringLiteral("Linia_") + QString::number(j), QString());
}

void zapiszLinie(IniFile& ini, const QString& sekcja, const QString& licznik, const QStringList& linie)
{
    // The count and the numbering from 0 must match czytajLinie. Lines left from a longer text are
    // not erased here; the count is what keeps the reader from them.
    ini.WriteInteger(sekcja, licznik, static_cast<int>(linie.size()));
    for (qsizetype j = 0; j < linie.size(); ++j)
        ini.WriteString(sekcja, QStringLiteral("Linia_") + QString::number(j), linie[j]);
}

} // namespace

// These values are also the defaults of the file: Wczytaj builds a new object and takes from it
// the value of each plain key that is missing. The title is fetched when the object is made, so an
// object keeps the one it got then.
UstawieniaSerwisuWWW::UstawieniaSerwisuWWW()
    : TytulSerwisu(GetTekst(497)),
      TrescStronyStartowej({QStringLiteral("<table width=100% height =100%>"),
                            QStringLiteral("<tr ><td align=\"center\" valign=middle>"),
                            QStringLiteral("     <img src=\"media/<#NAZWA_ZDJECIA>\" ></td></tr>"),
                            QStringLiteral("</table>")}),
      TrescKontaktu({QStringLiteral("<CENTER> <b>Kontakt</b></CENTER>"), QStringLiteral("<HR>"),
                     QStringLiteral("Autor strony: Jan Kowalski<BR>"), QStringLiteral("Tel. 000 000 000<BR>"),
                     QStringLiteral("email: jan.kowalski@example.com")})
{
}

// Differs from the start page text of the constructor chiefly in holding the image to a width of
// 700 pixels. The marker for the picture's name is returned as it stands and has to be replaced by
// whoever uses the text.
QStringList UstawieniaSerwisuWWW::MemoWzor()
{
    return {QStringLiteral("<table width=100% height =100%>"),
            QStringLiteral("<tr ><td align=\"center\" valign=\"middle\">"),
            QStringLiteral("     <img src=\"media/<#NAZWA_ZDJECIA>\" style=\"max-width:700px\"></td></tr>"),
            QStringLiteral("</table>")};
}

// The lines make one table row without a table around it, so they have to be placed inside an open
// table.
QStringList UstawieniaSerwisuWWW::MemoStopka()
{
    return {QStringLiteral("<tr HEIGHT = 25>"),
            QStringLiteral("<td  align=\"center\" VALIGN=bottom style=\"border:0px solid gray;font-family: "
                           "verdana,serif;font-size: 7pt\">"),
            QStringLiteral("STOPKA"),
            QStringLiteral("<HR size=1>"),
            QStringLiteral("Serwis wygenerowano z programu \"Ormadel\" | "
                           "<a href=\"https://korvex.example/\">https://korvex.example/</a>"),
            QStringLiteral("</td>"),
            QStringLiteral("</tr>")};
}

QString UstawieniaSerwisuWWW::DomyslnyPlik()
{
    // The parts are joined with no separator between them, so gConfigFolder has to end with one.
    return gConfigFolder + QStringLiteral("serwisWWW.ini");
}

// A file that does not exist is no failure: the plain keys get their defaults and the result is
// true. False means the file is there but cannot be opened, and then no member has been changed.
// Without istniejaceWidoki every view with a positive number is kept.
bool UstawieniaSerwisuWWW::Wczytaj(const QString& sciezka, const std::function<bool(int idWidoku)>& istniejaceWidoki)
{
    const QString plik = sciezka.isEmpty() ? DomyslnyPlik() : sciezka;
    if (QFileInfo::exists(plik)) {
        // Opened only to learn whether it can be read; the handle closes at the end of this block,
        // before the INI reader is made.
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly))
            return false;
    }
    const IniFile ini(plik);
    // Missing plain keys are reset from here and not left at this object's present values, so
    // loading into a used object does not mix two configurations. TylkoWybraneRodziny is settled
    // again after the loop: with neither its own key nor the older opposite one in the file, it
    // ends as false.
    const UstawieniaSerwisuWWW domyslne;
    for (const Czesc& c : uklad()) {
        switch (c.krok) {
        case Krok::Klucze:
            for (const Klucz& k : c.klucze) {
                const QString sekcja = s(k.sekcja);
                const QString nazwa = s(k.nazwa);
                // The variant holds a pointer to a member and get_if returns a pointer to that,
                // hence the two dereferences. For WWWKat, *t is &U::FolderSerwisu, so the value
                // read lands in FolderSerwisu and the default comes from the same member of
                // domyslne.
                if (const auto* t = std::get_if<QString U::*>(&k.pole))
                    this->*(*t) = ini.ReadString(sekcja, nazwa, domyslne.*(*t));
                else if (const auto* b = std::get_if<bool U::*>(&k.pole))
                    this->*(*b) = czytajBool(ini, sekcja, nazwa, domyslne.*(*b));
                else if (const auto* i = std::get_if<int U::*>(&k.pole))
                    this->*(*i) = ini.ReadInteger(sekcja, nazwa, domyslne.*(*i));
            }
            break;
        case Krok::Menu: {
            OdnosnikiMenu.clear();
            const int n = std::min(ini.ReadInteger(QStringLiteral("Menu"), QStringLiteral("Liczba"), 0),
                                   static_cast<int>(ini.ReadSection(QStringLiteral("Menu")).size()));
            for (int i = 1; i <= n; ++i) {
                Odnosnik o{ini.ReadString(QStringLiteral("Menu"), QStringLiteral("PozNaz_") + QString::number(i), {}),
                           ini.ReadString(QStringLiteral("Menu"), QStringLiteral("PozUrl_") + QString::number(i), {})};
                // A row lacking its name or its address is dropped. This also removes the blank
                // row that Zapisz writes for an empty menu, so an empty menu comes back empty.
                if (!o.nazwa.isEmpty() && !o.adres.isEmpty())
                    OdnosnikiMenu << o;
            }
            break;
        }
        case Krok::StronaGlowna:
            czytajLinie(ini, QStringLiteral("StronaGlowna"), QStringLiteral("MemoStartHtml_Liczba"),
                        TrescStronyStartowej);
            break;
        case Krok::Kontakt:
            czytajLinie(ini, QStringLiteral("Kontakt"), QStringLiteral("MemoKontaktHtml_Liczba"), TrescKontaktu);
            break;
        case Krok::Rodziny:
            // Kept as raw text, since the families of the database are not known here.
            // ZaznaczoneRodziny stays as it was until OdbudujRodziny is called.
            WybraneRodziny = ini.ReadString(QStringLiteral("Dane"), QStringLiteral("Rodziny"), QString());
            break;
        case Krok::GrupyDrzew: {
            GrupyDrzew.clear();
            const QString sekcja = QStringLiteral("GrupyDrzew");
            // The number of keys in the section bounds both the groups and the items of each
            // group, so a damaged count cannot make either loop run far beyond what the file
            // holds.
            const int klucze = static_cast<int>(ini.ReadSection(sekcja).size());
            const int grupy = std::min(ini.ReadInteger(sekcja, QStringLiteral("Items"), 0), klucze);
            for (int g = 1; g <= grupy; ++g) {
                const QString klucz = QStringLiteral("Grupa_") + QString::number(g);
                GrupaDrzew grupa{ini.ReadString(sekcja, klucz, QStringLiteral("Grupa")), {}};
                const int m = std::min(ini.ReadInteger(sekcja, klucz + QStringLiteral("_Items"), 0), klucze);
                for (int j = 1; j <= m; ++j) {
                    // The default of -100 makes a missing item fail the test below just as a
                    // stored 0 or negative number does. That test also sees to it that the
                    // callback is called only if one was given, as calling an empty std::function
                    // throws.
                    const int id = ini.ReadInteger(sekcja, klucz + QStringLiteral("_Item_") + QString::number(j), -100);
                    // Views deleted since are dropped; the group stays.
                    if (id > 0 && (!istniejaceWidoki || istniejaceWidoki(id)))
                        grupa.widoki << id;
                }
                GrupyDrzew << grupa;
            }
            break;
        }
        }
    }
    // Files of older programs say the opposite: "publish every person and union".
    if (!ini.ValueExists(QStringLiteral("Dane"), QStringLiteral("CheckBoxDaneWybranychRodzin")))
        TylkoWybraneRodziny =
            !czytajBool(ini, QStringLiteral("Dane"), QStringLiteral("CheckBoxWszystkieOsobyIZwiazki"), true);
    // An index that selects no item.
    if (SkokPrzedzialuLat < 0 || SkokPrzedzialuLat > 3)
        SkokPrzedzialuLat = 0;
    // The valid range is 0 to 3, as for SkokPrzedzialuLat, but the fallback here is 1: a stored 4
    // or -1 becomes 1, while a stored 0 is kept.
    if (ProfilDanych < 0 || ProfilDanych > 3)
        ProfilDanych = 1;
    return true;
}

// False means either that saving was refused before anything was written or that UpdateFile
// returned false. The values go into the INI object first, and UpdateFile comes once, after the
// last step.
bool UstawieniaSerwisuWWW::Zapisz(const QString& sciezka) const
{
    // These conditions hold for an explicit path too, not just for the default file. With an empty
    // gConfigFolder the default name would be a relative path, resolved against the current
    // directory.
    if (WersjaPrzegladarki() || gConfigFolder.isEmpty() ||
        !QFileInfo::exists(gConfigFolder + QStringLiteral("kv8.ini")))
        return false;
    IniFile ini(sciezka.isEmpty() ? DomyslnyPlik() : sciezka);
    // The loader takes the file's encoding from its byte-order mark.
    ini.SetUtf8Bom(true);
    for (const Czesc& c : uklad()) {
        switch (c.krok) {
        case Krok::Klucze:
            for (const Klucz& k : c.klucze) {
                const QString sekcja = s(k.sekcja);
                const QString nazwa = s(k.nazwa);
                // The same three branches as in Wczytaj. Booleans go out as 1 or 0, the form that
                // czytajBool reads back.
                if (const auto* t = std::get_if<QString U::*>(&k.pole))
                    ini.WriteString(sekcja, nazwa, this->*(*t));
                else if (const auto* b = std::get_if<bool U::*>(&k.pole))
                    ini.WriteInteger(sekcja, nazwa, this->*(*b) ? 1 : 0);
                else if (const auto* i = std::get_if<int U::*>(&k.pole))
                    ini.WriteInteger(sekcja, nazwa, this->*(*i));
            }
            break;
        case Krok::Menu: {
            const QString sekcja = QStringLiteral("Menu");
            // An empty editor still has its one blank row.
            const qsizetype n = std::max<qsizetype>(1, OdnosnikiMenu.size());
            ini.WriteInteger(sekcja, QStringLiteral("Liczba"), static_cast<int>(n));
            // The keys are numbered from 1, as the loader expects. For an empty menu n is 1 and
            // the list has no element 0, so a blank Odnosnik stands in for it.
            for (qsizetype i = 0; i < n; ++i) {
                const Odnosnik o = i < OdnosnikiMenu.size() ? OdnosnikiMenu[i] : Odnosnik{};
                ini.WriteString(sekcja, QStringLiteral("PozNaz_") + QString::number(i + 1), o.nazwa);
                ini.WriteString(sekcja, QStringLiteral("PozUrl_") + QString::number(i + 1), o.adres);
            }
            break;
        }
        case Krok::StronaGlowna:
            zapiszLinie(ini, QStringLiteral("StronaGlowna"), QStringLiteral("MemoStartHtml_Liczba"),
                        TrescStronyStartowej);
            break;
        case Krok::Kontakt:
            zapiszLinie(ini, QStringLiteral("Kontakt"), QStringLiteral("MemoKontaktHtml_Liczba"), TrescKontaktu);
            break;
        case Krok::Rodziny:
            // The text is made from ZaznaczoneRodziny and not from WybraneRodziny, so a name that
            // OdbudujRodziny did not find in the database is no longer in the saved text.
            ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Rodziny"), RodzinyDoZapisu());
            break;
        case Krok::GrupyDrzew: {
            const QString sekcja = QStringLiteral("GrupyDrzew");
            // Groups and items are numbered keys, so writing over them would leave the tail of a
            // longer list behind: going from three groups to one would keep Grupa_2 and Grupa_3.
            // The leftovers would also raise the key count that Wczytaj uses as its bound.
            ini.EraseSection(sekcja);
            int g = 0;
            for (const GrupaDrzew& grupa : GrupyDrzew) {
                // Raised before use, so the names start at Grupa_1. Two groups with 3 and 0 views
                // give Grupa_1_Items = 3 with Grupa_1_Item_1 to Grupa_1_Item_3, then Grupa_2_Items
                // = 0.
                const QString klucz = QStringLiteral("Grupa_") + QString::number(++g);
                ini.WriteString(sekcja, klucz, grupa.nazwa);
                ini.WriteInteger(sekcja, klucz + QStringLiteral("_Items"), static_cast<int>(grupa.widoki.size()));
                for (qsizetype m = 0; m < grupa.widoki.size(); ++m)
                    ini.WriteInteger(sekcja, klucz + QStringLiteral("_Item_") + QString::number(m + 1),
                                     grupa.widoki[m]);
            }
            // After the loop g is the number of groups, and 0 is written when there are none,
            // which Wczytaj reads as an empty list.
            ini.WriteInteger(sekcja, QStringLiteral("Items"), g);
            break;
        }
        }
    }
    return ini.UpdateFile();
}

void UstawieniaSerwisuWWW::OdbudujRodziny(const QStringList& rodzinyBazy)
{
    ZaznaczoneRodziny.clear();
    // The marks on both sides make the match a whole name: with "#Lisowski#" stored, Lis is not
    // selected. The comparison minds letter case, and the result follows the order of rodzinyBazy,
    // not that of the stored text.
    for (const QString& r : rodzinyBazy)
        if (WybraneRodziny.contains(QLatin1Char('#') + r + QLatin1Char('#')))
            ZaznaczoneRodziny << r;
}

QString UstawieniaSerwisuWWW::RodzinyDoZapisu() const
{
    // Each name carries its own pair of marks, so Lis and Kot give "#Lis##Kot#", the form
    // OdbudujRodziny searches. No selection gives an empty text.
    QString t;
    for (const QString& r : ZaznaczoneRodziny)
        t += QLatin1Char('#') + r + QLatin1Char('#');
    return t;
}

bool UstawieniaSerwisuWWW::CzyWybraneRodziny(const QString& rodzinyRekordu) const
{
    // With the filter off, even a record without families passes. With it on, such a record is
    // left out, and when nothing is selected no record passes at all.
    if (!TylkoWybraneRodziny)
        return true;
    if (rodzinyRekordu.isEmpty())
        return false;
    for (const QString& r : ZaznaczoneRodziny)
        if (rodzinyRekordu.contains(r))
            return true;
    return false;
}

// The argument says which member is meant, not its value, so the answer is the same for every
// object. A flag that is not listed gives false even if it is no page option, as KopiujMultimedia
// does; ask only about page options.
bool UstawieniaSerwisuWWW::StronaZbudowana(bool U::*opcja)
{
    // The page options whose pages the run writes: every one of them now;
    // an option added without its pages stays off and disabled.
    return opcja == &U::Kontakt || opcja == &U::IndeksAlfabetyczny || opcja == &U::IndeksChronologiczny ||
           opcja == &U::IndeksZwiazkow || opcja == &U::IndeksMultimediow || opcja == &U::TylkoIndeksZdjec ||
           opcja == &U::Statystyka || opcja == &U::ScalajNazwiska || opcja == &U::Rocznice || opcja == &U::Urodziny ||
           opcja == &U::RoczniceSmierci || opcja == &U::RoczniceZwiazkow || opcja == &U::Imieniny ||
           opcja == &U::Monografie || opcja == &U::KartyGrobow ||
           // the tree, history, group-photo, source and places-map pages
           opcja == &U::Drzewa || opcja == &U::DrzewaLiniowe || opcja == &U::DrzewaGraficzne ||
           opcja == &U::HistoriaRodziny || opcja == &U::ZdjeciaGrupowe || opcja == &U::Zrodla ||
           opcja == &U::IndeksMiejsc;
}

// Changes a copy, so an option switched off for the run stays as the user set it in this object
// and in what Zapisz writes.
UstawieniaSerwisuWWW UstawieniaSerwisuWWW::DlaGeneratora() const
{
    UstawieniaSerwisuWWW u = *this;
    // Every option listed here is also accepted by StronaZbudowana, so for now the copy leaves
    // unchanged. A new page option belongs in this list from the start and in StronaZbudowana once
    // its pages are written. Flags outside the list, such as TylkoIndeksZdjec, pass through
    // untouched.
    for (bool U::*opcja :
         {&U::Drzewa, &U::DrzewaLiniowe, &U::DrzewaGraficzne, &U::Statystyka, &U::HistoriaRodziny,
          &U::IndeksAlfabetyczny, &U::IndeksChronologiczny, &U::IndeksZwiazkow, &U::IndeksMultimediow, &U::Rocznice,
          &U::Kontakt, &U::ZdjeciaGrupowe, &U::Zrodla, &U::KartyGrobow, &U::IndeksMiejsc, &U::Monografie})
        if (!StronaZbudowana(opcja))
            u.*opcja = false;
    return u;
}
