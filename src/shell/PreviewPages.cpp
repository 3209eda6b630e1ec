/*
 * Builds small HTML pages about a person or a relationship and decides what a click on a link
 * does. Links are file names such as os12.html or edzw5.html: DecyzjaLinku turns an address into
 * an action and an id without asking the database, and ObsluzLink carries the action out. When the
 * browser is to follow a person or relationship link, the target page is first written to the temp
 * folder under the very name the link uses. Page text comes from a replaceable producer, shared by
 * the whole program, which by default reads the program's database.
 */
#include "shell/PreviewPages.h"

#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "program/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orma::preview {

namespace {

// The digits after a prefix as an id; false for anything else (an empty
// rest, a sign, letters, a number past the id range).
bool IdPoPrefiksie(const QString& nazwa, int dlugosc, int& id)
{
    // Nine digits at most keeps the value within 999999999, so toInt cannot overflow a 32-bit int;
    // leading zeros are accepted, "007" giving 7.
    const QString reszta = nazwa.mid(dlugosc);
    if (reszta.isEmpty() || reszta.size() > 9)
        return false;
    for (const QChar c : reszta)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    id = reszta.toInt();
    return true;
}

// Compares cleaned absolute paths as text, so "/w/Temp/" equals "/w/x/../Temp"; symbolic links are
// not resolved and letter case counts. An empty path matches nothing, not even another empty one.
bool TenSamFolder(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// A static inside the function is set up on first use, and the reference lets UstawProducentaStron
// replace it.
ProducentStrony& Producent()
{
    static ProducentStrony producent = StronaZastepcza;
    return producent;
}

} // namespace

bool JestObrazem(const QString& sciezka)
{
    static const QStringList rozszerzenia = {QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                             QStringLiteral("bmp"),  QStringLiteral("gif"),  QStringLiteral("tif"),
                                             QStringLiteral("tiff"), QStringLiteral("webp")};
    // Only the last extension counts: "a.PNG" is a picture, "a.png.exe" is not.
    return rozszerzenia.contains(QFileInfo(sciezka).suffix().toLower());
}

Decyzja DecyzjaLinku(const QUrl& adres, const QString& folderTemp)
{
    const QString tekst = adres.toString();
    // Anchors: "#" alone does nothing, "#" and digits names a place.
    if (tekst.endsWith(QLatin1Char('#')))
        return {Akcja::Anuluj};
    if (adres.hasFragment()) {
        // "podglad_osoba.html#12" means place 12 whatever the path before it; a fragment that is
        // not all digits is passed over and the path is judged by the rules below.
        const QString fragment = adres.fragment(QUrl::FullyDecoded).left(100);
        int id = -1;
        if (IdPoPrefiksie(fragment, 0, id))
            return {Akcja::Miejsce, id};
    }
    const QString schemat = adres.scheme().toLower();
    if (schemat == QLatin1String("file") || (schemat.isEmpty() && !tekst.isEmpty() && QDir::isAbsolutePath(tekst))) {
        const QString plik = adres.isLocalFile() ? adres.toLocalFile() : tekst;
        const QFileInfo info(plik);
        // Only the last extension is dropped, so "os12.html" gives "os12", while "os12.a.html"
        // gives "os12.a" and fails the digit test.
        const QString nazwa = info.completeBaseName();
        // Command names count only directly in the temp folder and without a query; the same name
        // elsewhere is treated as an ordinary local file.
        if (TenSamFolder(info.absolutePath(), folderTemp) && !adres.hasQuery()) {
            static const QStringList strony = {QStringLiteral("mapa"), QStringLiteral("emptyDok"),
                                               QStringLiteral("podglad_osoba"), QStringLiteral("podglad_zwiazek")};
            if (strony.contains(nazwa))
                return {Akcja::Wczytaj};
            int id = -1;
            // Accepts "wstecz" alone or followed by digits; 6 is the length of the word, and the
            // number is checked but not passed on.
            if (nazwa == QLatin1String("wstecz") ||
                (nazwa.startsWith(QLatin1String("wstecz")) && IdPoPrefiksie(nazwa, 6, id)))
                return {Akcja::Wstecz};
            // The longer prefixes first: "edos" before "os", "edzw" before "zw".
            static const std::pair<const char*, Akcja> komendy[] = {
                {"edos", Akcja::EdytujOsobe}, {"edzw", Akcja::EdytujZwiazek}, {"os", Akcja::Osoba},
                {"em", Akcja::EdytujMiejsce}, {"zw", Akcja::Zwiazek},         {"zd", Akcja::Multimedium}};
            // The rest of the name has to be all digits, so "osoba.html" matches no command and
            // goes on to the picture test.
            for (const auto& [prefiks, akcja] : komendy) {
                const QLatin1String p(prefiks);
                if (nazwa.startsWith(p) && IdPoPrefiksie(nazwa, p.size(), id))
                    return {akcja, id};
            }
        }
        // An ordinary local address: only a picture is ever opened, by the
        // program's own viewer.
        if (JestObrazem(plik))
            return {Akcja::ObrazLokalny};
        return {Akcja::Anuluj};
    }
    if ((schemat == QLatin1String("http") || schemat == QLatin1String("https")) && !adres.host().isEmpty())
        return {Akcja::Zewnetrzny};
    if (schemat == QLatin1String("mailto") && !adres.path().isEmpty())
        return {Akcja::Zewnetrzny};
    // Every remaining scheme, javascript: and data: among them, ends here and is not followed.
    return {Akcja::Anuluj};
}

void UstawProducentaStron(ProducentStrony producent)
{
    // An empty function restores the default, so callers of ProducentStron can invoke the result
    // without testing it.
    Producent() = producent ? std::move(producent) : ProducentStrony(StronaZastepcza);
}

const ProducentStrony& ProducentStron()
{
    return Producent();
}

namespace {

// Leaves BODY open; the page builders append their content and the closing tags themselves.
QString Naglowek(const QString& tytul)
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<HTML><HEAD><TITLE>") +
           HtmlEscape(tytul) +
           QStringLiteral("</TITLE>\n<META content=\"text/html; charset=utf-8\" http-equiv=Content-Type>\n"
                          "<STYLE type=\"text/css\">\nbody {font-family: tahoma; font-size: 10pt; margin: 8px}\n"
                          "h1 {font-size: 12pt}\n</STYLE>\n</HEAD>\n<BODY>\n");
}

// The address is relative, so it resolves to the folder of the page that holds it, which
// DecyzjaLinku needs to be the temp folder. The prefix goes in unescaped and must be a plain
// literal; the caption is escaped.
QString Link(const QString& prefiks, int id, const QString& tekst)
{
    return QStringLiteral("<a href=\"") + prefiks + QString::number(id) + QStringLiteral(".html\">") +
           HtmlEscape(tekst) + QStringLiteral("</a>");
}

QString OpisOsoby(TDaneOsoby* o, const KV_OpisOsoby& opis)
{
    return o ? o->GetDisplayName(opis) : QString();
}

// Gives an empty string when the person is not found; callers drop empty results, so joined lists
// have no gaps between commas.
QString LiniaOsoby(KVBaza& b, int id, const KV_OpisOsoby& opis)
{
    TDaneOsoby* o = b.FindOsoba(id);
    return o ? Link(QStringLiteral("os"), id, OpisOsoby(o, opis)) : QString();
}

// The picture is wrapped in a "zd" link, which ObsluzLink passes to a callback without loading a
// page. An id that finds no picture adds nothing to the page.
QString Obrazek(KVBaza& b, int idZdjecia)
{
    TZdjecie* z = b.FindZdjecie(idZdjecia);
    if (!z)
        return {};
    const QString plik = z->GetFilePath(false);
    const QString img = QStringLiteral("<img src=\"") + HtmlEscape(QUrl::fromLocalFile(plik).toString()) +
                        QStringLiteral("\" style=\"max-width:150px;max-height:150px;border:0\" alt=\"\">");
    return QStringLiteral("<p><a href=\"zd") + QString::number(idZdjecia) + QStringLiteral(".html\">") + img +
           QStringLiteral("</a></p>\n");
}

// Assembles the page from top to bottom: name, picture, birth, death, parents, relationships, edit
// link. A part with no data is left out whole, so no empty paragraph or lone label appears.
QString StronaOsoby(KVBaza& b, TDaneOsoby& o)
{
    const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
    const QString nazwa = o.GetDisplayName(opis);
    QString h = Naglowek(nazwa);
    h += QStringLiteral("<h1>") + HtmlEscape(nazwa) + QStringLiteral("</h1>\n");
    h += Obrazek(b, o.IdZdjecieDomyslne);
    const QString ur = o.GetUrodzenieText(1, 1, true, true, QStringLiteral("*"), QStringLiteral(" "));
    const QString zg = o.GetZgonText(1, true, false, true, QStringLiteral("+"), QStringLiteral(" "));
    for (const QString& d : {ur, zg})
        if (!d.trimmed().isEmpty())
            h += QStringLiteral("<p>") + HtmlEscape(d.trimmed()) + QStringLiteral("</p>\n");
    if (TRodzina* r = b.FindRodzinaByDziecko(o.Id, true)) {
        QStringList rodzice;
        for (int id : r->SpouseIds())
            if (const QString l = LiniaOsoby(b, id, opis); !l.isEmpty())
                rodzice << l;
        if (!rodzice.isEmpty())
            h += QStringLiteral("<p>") + HtmlEscape(GetTekst(132)) + QStringLiteral(": ") +
                 rodzice.join(QStringLiteral(", ")) + QStringLiteral("</p>\n");
    }
    // An id in Zwiazki that finds no relationship is skipped, and the others are still listed.
    for (int idZw : o.Zwiazki) {
        TRodzina* r = b.FindZwiazek(idZw);
        if (!r)
            continue;
        // Picks the other side: with Maz 5 and Zona 8, the page of person 5 names 8 and the page
        // of person 8 names 5.
        const int idMalzonka = r->Maz == o.Id ? r->Zona : r->Maz;
        // The link to the relationship comes first and does not depend on the spouse, so a
        // relationship whose spouse cannot be found can still be clicked.
        QString linia = Link(QStringLiteral("zw"), r->ID, GetTekst(190));
        if (const QString m = LiniaOsoby(b, idMalzonka, opis); !m.isEmpty())
            linia += QStringLiteral(": ") + m;
        QStringList dzieci;
        for (const auto& d : r->Dzieci)
            if (const QString l = LiniaOsoby(b, d->IdOsoby, opis); !l.isEmpty())
                dzieci << l;
        if (!dzieci.isEmpty())
            linia += QStringLiteral("<br>\n") + HtmlEscape(GetTekst(67)) + QStringLiteral(": ") +
                     dzieci.join(QStringLiteral(", "));
        h += QStringLiteral("<p>") + linia + QStringLiteral("</p>\n");
    }
    // Returns through DecyzjaLinku as EdytujOsobe, because "edos" plus the id is the name that
    // function parses.
    h += QStringLiteral("<p>") + Link(QStringLiteral("edos"), o.Id, GetTekst(WersjaPrzegladarki() ? 146 : 303)) +
         QStringLiteral("</p>\n</BODY></HTML>\n");
    return h;
}

// Follows the same plan as the person's page, with one paragraph for each spouse found, and ends
// with an "edzw" link.
QString StronaZwiazku(KVBaza& b, TRodzina& r)
{
    const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
    const QString tytul = r.GetMazName(&opis) + QStringLiteral(" - ") + r.GetZonaName(&opis);
    QString h = Naglowek(tytul);
    h += QStringLiteral("<h1>") + HtmlEscape(tytul) + QStringLiteral("</h1>\n");
    h += Obrazek(b, r.IdZdjecieDom);
    for (int id : r.SpouseIds())
        if (const QString l = LiniaOsoby(b, id, opis); !l.isEmpty())
            h += QStringLiteral("<p>") + l + QStringLiteral("</p>\n");
    // Trimming after the join means a date or a place alone leaves no stray space, and the line is
    // dropped when both are empty.
    const KVData slub = r.GetDataSlubu();
    const QString dataSlubu = QString(slub.ToDisplayText() + QLatin1Char(' ') + r.GetMiejsceSlubu()).trimmed();
    if (!dataSlubu.isEmpty())
        h += QStringLiteral("<p>") + HtmlEscape(GetTekst(190)) + QStringLiteral(": ") + HtmlEscape(dataSlubu) +
             QStringLiteral("</p>\n");
    QStringList dzieci;
    for (const auto& d : r.Dzieci)
        if (const QString l = LiniaOsoby(b, d->IdOsoby, opis); !l.isEmpty())
            dzieci << l;
    if (!dzieci.isEmpty())
        h += QStringLiteral("<p>") + HtmlEscape(GetTekst(67)) + QStringLiteral(": ") +
             dzieci.join(QStringLiteral(", ")) + QStringLiteral("</p>\n");
    h += QStringLiteral("<p>") + Link(QStringLiteral("edzw"), r.ID, GetTekst(WersjaPrzegladarki() ? 146 : 303)) +
         QStringLiteral("</p>\n</BODY></HTML>\n");
    return h;
}

} // namespace

// An unknown kind or an id that is not found gives an empty string, not a page; ObsluzLink
// therefore looks the id up before it asks for one.
QString StronaZastepcza(int rodzaj, int id)
{
    KVBaza& b = ProgramDatabase();
    if (rodzaj == RodzajOsoba) {
        if (TDaneOsoby* o = b.FindOsoba(id))
            return StronaOsoby(b, *o);
    } else if (rodzaj == RodzajZwiazek) {
        if (TRodzina* r = b.FindZwiazek(id))
            return StronaZwiazku(b, *r);
    }
    return {};
}

// Any kind other than RodzajZwiazek gets the person's text.
QString StronaPusta(int rodzaj)
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"
                          "<HTML><HEAD><TITLE>-</TITLE>"
                          "<META content=\"text/html; charset=utf-8\" http-equiv=Content-Type>"
                          "</HEAD>"
                          "<BODY><center><p style=\"margin-top:20px;font-family:tahoma;font-size:12pt;\">") +
           HtmlEscape(GetTekst(rodzaj == RodzajZwiazek ? 850 : 860)) + QStringLiteral("</center></BODY></HTML>");
}

// Works on the raw text, ignoring case because Naglowek writes its tags in capitals. The link rule
// goes in before each closing style tag, so a page with no style block gets none. Renaming
// "background-color:" to a property browsers do not know makes them ignore it, wherever in the
// page it stands.
QString StylDoWydruku(const QString& html)
{
    static const QRegularExpression styl(QStringLiteral("</style>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tlo(QStringLiteral("background-color:"), QRegularExpression::CaseInsensitiveOption);
    QString wynik = html;
    wynik.replace(styl, QStringLiteral("a {color: black !important;text-decoration: none !important}\r\n</style>"));
    wynik.replace(tlo, QStringLiteral("background_old-color:"));
    return wynik;
}

QString FolderTemp()
{
    // "/w" and "/w/" both give "/w/Temp/"; an empty WorkFolder gives the relative "Temp/".
    QString folder = Foldery().WorkFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Temp/");
}

// The folder has to end with a slash, since the name is appended directly: "/w/Temp/", "os" and 12
// give "/w/Temp/os12.html". The page is produced anew on each call, so it shows the data as they
// are now.
bool ZapiszStrone(int rodzaj, int id, const QString& prefix, const QString& folder)
{
    QString html = ProducentStron()(rodzaj, id);
    if (UstawieniaGlobalne::PodgladToPrint)
        html = StylDoWydruku(html);
    QDir().mkpath(folder);
    return WriteTextFile(html, folder + prefix + QString::number(id) + QStringLiteral(".html"), false);
}

// Written only when the file does not exist, so an existing page keeps its text even if the
// interface language has changed since. Both names are on the list that DecyzjaLinku loads
// directly.
QString PlikStronyPustej(int rodzaj, const QString& folder)
{
    const QString plik = folder + (rodzaj == RodzajZwiazek ? QStringLiteral("podglad_zwiazek.html")
                                                           : QStringLiteral("podglad_osoba.html"));
    if (!QFileInfo::exists(plik)) {
        QDir().mkpath(folder);
        WriteTextFile(StronaPusta(rodzaj), plik, false);
    }
    return plik;
}

// Toggles a panel: a width of 400 folds to 5, and from 5 it returns to the remembered width. A
// remembered width of 10 or less would reopen it practically folded, so 650 is used instead. The
// caller has to remember the old width before folding.
int SzerokoscPoPrzelaczeniu(int szerokosc, int zapamietana)
{
    if (szerokosc > 50)
        return 5;
    return zapamietana <= 10 ? 650 : zapamietana;
}

// True lets the browser go on to the address; false means the click has been dealt with here. Any
// callback in okna may be empty and is then skipped.
bool ObsluzLink(const QUrl& adres, const QString& folderTemp, const Okna& okna)
{
    const Decyzja d = DecyzjaLinku(adres, folderTemp);
    KVBaza& b = ProgramDatabase();
    switch (d.akcja) {
    case Akcja::Wczytaj:
        return true;
    case Akcja::Anuluj:
        return false;
    case Akcja::Miejsce:
        if (okna.pokazMiejsce)
            okna.pokazMiejsce(d.id);
        return false;
    case Akcja::Wstecz:
        if (okna.wstecz)
            okna.wstecz();
        return false;
    case Akcja::EdytujOsobe:
    case Akcja::Osoba:
        if (!b.FindOsoba(d.id)) {
            orma::showMessage(GetTekst(29));
            return false;
        }
        // The order matters: the edit comes first so that the page written next shows its changes,
        // and poEdycjiOsoby runs once that page is on disk.
        if (d.akcja == Akcja::EdytujOsobe) {
            if (okna.edytujOsobe)
                okna.edytujOsobe(d.id);
            ZapiszStrone(RodzajOsoba, d.id, QStringLiteral("edos"), folderTemp);
            if (okna.poEdycjiOsoby)
                okna.poEdycjiOsoby();
        } else {
            ZapiszStrone(RodzajOsoba, d.id, QStringLiteral("os"), folderTemp);
        }
        return true;
    case Akcja::EdytujZwiazek:
    case Akcja::Zwiazek:
        if (!b.FindZwiazek(d.id)) {
            orma::showMessage(GetTekst(30));
            return false;
        }
        if (d.akcja == Akcja::EdytujZwiazek && okna.edytujZwiazek)
            okna.edytujZwiazek(d.id);
        // The prefix repeats the one in the clicked link, because the browser will load exactly
        // that file name.
        ZapiszStrone(RodzajZwiazek, d.id,
                     d.akcja == Akcja::EdytujZwiazek ? QStringLiteral("edzw") : QStringLiteral("zw"), folderTemp);
        return true;
    case Akcja::EdytujMiejsce:
        if (okna.edytujMiejsce)
            okna.edytujMiejsce(d.id);
        return false;
    case Akcja::Multimedium:
        if (b.FindZdjecie(d.id) && okna.pokazMultimedium)
            okna.pokazMultimedium(d.id);
        return false;
    case Akcja::Zewnetrzny:
        if (okna.otworzZewnetrznie)
            okna.otworzZewnetrznie(adres);
        return false;
    // Takes the path from the address the same way as DecyzjaLinku, so the file shown is the one
    // whose extension was checked.
    case Akcja::ObrazLokalny:
        if (okna.pokazObraz)
            okna.pokazObraz(adres.isLocalFile() ? adres.toLocalFile() : adres.toString());
        return false;
    }
    return false;
}

} // namespace orma::preview
