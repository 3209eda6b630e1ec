/*
 * Builds the HTML page of the desktop from a template and writes it as index.html into the temp
 * folder under the configuration folder. GenerujPulpit decides whether a page is needed and which
 * template serves; the start and empty pages need little more than the template's path filled in,
 * while the full page goes through WypelnijStronePelna, which puts the recent persons, the near
 * anniversaries and a statistics panel in place of the template's marks. The database's dirty flag
 * ties the calls together: it lets an unchanged full page be skipped and is cleared only after a
 * full page has been written. The global settings choose which anniversaries count and which card
 * they fill.
 */
#include "dashboard/StronaPulpitu.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <vector>

#include "dashboard/ObrazkiPulpitu.h"
#include "dashboard/PanelStatystyk.h"
#include "dashboard/StatystykiOsob.h"
#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "platform/AtomicBatchWriter.h"
#include "program/ProgramFolders.h"

// The texts of this file, translated under their own context.
class TekstyPulpitu
{
    Q_DECLARE_TR_FUNCTIONS(TekstyPulpitu)
};

namespace orma::pulpit {

namespace {

// Midnight of the day, since the anniversary search takes its bounds as date-times.
QDateTime oPolnocy(QDate d)
{
    return QDateTime(d, QTime(0, 0));
}

// The person's stamp (insertion or update) falls on that day; a stamp with
// a time of day counts by its day.
bool tegoDnia(double stempel, QDate dzis)
{
    // Stamps of 10 or less match no day.
    return stempel > 10 && DayNumberToDate(stempel) == dzis;
}

// One table row: the name links to editing the person, the icon to the person's form, both by id.
// Only the name is escaped; the label goes in as it is and must already be fit for HTML.
QString wierszOsoby(const TDaneOsoby& o, bool pierwszy, const QString& nazwa, const QString& etykieta, double stempel)
{
    const QString c = pierwszy ? QStringLiteral(" class =\"row_first\"") : QString();
    const QString id = QString::number(o.Id);
    return QStringLiteral("<tr><td") + c + QStringLiteral("><a href=\"person_edit_") + id + QStringLiteral("\">") +
           HtmlEscape(nazwa) + QStringLiteral("</a><BR><small>") + etykieta +
           FormatDateTimeOrEmpty(stempel, QStringLiteral("dd-mm-yyyy")) + QStringLiteral("</small></td><td ") + c +
           QStringLiteral(" width=\"30px\"><a href=\"person_form_") + id +
           QStringLiteral("\"><img src=\"data:image/png;base64,") + ObrazTrzyPaski() +
           QStringLiteral("\"></a></td></tr>");
}

// Reads a whole file as UTF-8. When it cannot be opened, ok is false and the text empty; ok must
// point to a variable, it is written in either case.
QString czytajUtf8(const QString& plik, bool* ok)
{
    QFile f(plik);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    QByteArray bajty = f.readAll();
    // A leading byte order mark is cut off so that it cannot end up in the page.
    if (bajty.startsWith("\xEF\xBB\xBF"))
        bajty.remove(0, 3);
    return QString::fromUtf8(bajty);
}

// The first occurrence only.
void zamienPierwsze(QString& tekst, const QString& co, const QString& czym)
{
    const qsizetype i = tekst.indexOf(co);
    if (i >= 0)
        tekst.replace(i, co.size(), czym);
}

// Collects the banner pictures that exist beside the page. Without any the result is empty, and
// the caller then leaves the template's background block alone.
QString blokBanerow()
{
    static const char* const style[] = {"padding:14px;transform: rotate(3deg);",
                                        "padding:14px;transform: rotate(-3deg)", "padding:14px;transform: rotate(3deg)",
                                        "padding:14px;transform: rotate(-3deg)"};
    QString tagi;
    for (int n = 1; n <= 4; ++n) {
        // The picture is named without a folder because the page is written to the same one. Each
        // number keeps its own tilt: if only baner3.bmp exists, it still gets the third style.
        const QString nazwa = QStringLiteral("baner%1.bmp").arg(n);
        if (QFileInfo(FolderStronyPulpitu() + nazwa).isFile())
            tagi += QStringLiteral("<img style=\"") + QLatin1String(style[n - 1]) + QStringLiteral("\" src=\"") +
                    nazwa + QStringLiteral("\">");
    }
    if (tagi.isEmpty())
        return {};
    return QStringLiteral("<div style=\"width: 100%; text-indent: 0px;text-align: center; margin-top: 100px;\" >") +
           tagi + QStringLiteral("</div>");
}

} // namespace

QString FolderSzablonowPulpitu()
{
    // Joined without a separator, so the program folder has to end with one; the same holds for
    // the configuration folder below.
    return Foldery().ProgramFolder + QStringLiteral("Pulpit/");
}

QString FolderStronyPulpitu()
{
    QString folder = Foldery().ConfigFolder;
    // The global folder steps in when the program's folder set names none.
    if (folder.isEmpty())
        folder = gConfigFolder;
    return folder + QStringLiteral("temp/");
}

QString PlikStronyPulpitu()
{
    return FolderStronyPulpitu() + QStringLiteral("index.html");
}

// Reads a name day written as day, "-", month: "24-12" gives day 24, month 12. On false, data is
// left as it was.
bool DataImienin(const QString& tekst, KVData& data)
{
    const QStringList czesci = tekst.trimmed().split(QLatin1Char('-'));
    // Exactly two parts are accepted, so a date with a year is refused.
    if (czesci.size() != 2)
        return false;
    bool okD = false, okM = false;
    const int dzien = czesci[0].trimmed().toInt(&okD);
    const int miesiac = czesci[1].trimmed().toInt(&okM);
    // 2012 is a leap year, so "29-02" passes while "31-04" does not. The year is only a carrier;
    // nothing should read it as the year of an event.
    const QDate d(2012, miesiac, dzien);
    if (!okD || !okM || !d.isValid())
        return false;
    data.Clear();
    data.Part1.Day = dzien;
    data.Part1.Month = miesiac;
    data.Part1.Year = 2012;
    data.Part1.Value = d;
    return true;
}

// Lists birthdays, death anniversaries and name days near the given day, nearest day first. The
// search window runs from midnight of the day before to midnight of the day after. A person can
// appear several times, once for each type: 1 birthday, 2 death, 3 name day.
QList<RoczniceItem> NajblizszeRocznice(KVBaza& baza, QDate dzis)
{
    using namespace UstawieniaGlobalne;
    const QDateTime od = oPolnocy(dzis.addDays(-1));
    const QDateTime doDnia = oPolnocy(dzis.addDays(1));
    QList<RoczniceItem> wynik;
    const int n = baza.GetOsobaCount(false);
    for (int i = 0; i < n; ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        // With this setting on, persons without the reminder flag are left out of all three types.
        if (!o || (CheckBoxTylkoZWlaczonaOpcja && o->Rocznice != 1))
            continue;
        QString opis;
        bool maOpis = false;
        // Adds one entry. The display name is made on the first entry of a person and reused for
        // the others, so persons without an anniversary cost no name building.
        auto dodaj = [&](int typ, QDate data, int lat) {
            if (!maOpis) {
                opis = o->GetDisplayName(OpisOsobyRaportu);
                maOpis = true;
            }
            RoczniceItem r;
            r.Typ = typ;
            r.Dni = static_cast<int>(dzis.daysTo(data));
            r.Lat = lat;
            r.IdOsoby = o->Id;
            r.Opis = opis;
            wynik.append(r);
        };
        QDate data;
        int lat = 0;
        // The deceased drop out of birthdays and of name days by two separate settings; death
        // anniversaries need the deceased mark as well as a full date.
        if ((!o->Zmarla || !CheckBoxroczinceTylkoDlaZyjacych) && o->Dataur.IsFullDate() &&
            o->Dataur.FindAnniversary(od, doDnia, data, lat))
            dodaj(1, data, lat);
        if (o->Zmarla && o->Datazg.IsFullDate() && o->Datazg.FindAnniversary(od, doDnia, data, lat))
            dodaj(2, data, lat);
        KVData imieniny;
        if ((!o->Zmarla || !CheckBoxImieninyDlaZyjacych) && !o->Dataimienin().isEmpty() &&
            DataImienin(o->Dataimienin(), imieniny) && imieniny.FindAnniversary(od, doDnia, data, lat))
            dodaj(3, data, -1);
    }
    std::stable_sort(wynik.begin(), wynik.end(), [](const RoczniceItem& a, const RoczniceItem& b) {
        // Within one day the greater number of years comes first: 80, then 50, then the name days
        // with their -1. The stable sort keeps full ties in the order of the person list.
        return a.Dni != b.Dni ? a.Dni < b.Dni : a.Lat > b.Lat;
    });
    return wynik;
}

// Turns the entries into table rows. An empty list gives an empty text, which WypelnijStronePelna
// uses to hide the card.
QString WierszeRocznic(const QList<RoczniceItem>& rocznice)
{
    QString html;
    for (qsizetype i = 0; i < rocznice.size(); ++i) {
        const RoczniceItem& r = rocznice[i];
        const QString c = i == 0 ? QStringLiteral(" class =\"anniversaries_row row_first\"")
                                 : QStringLiteral(" class =\"anniversaries_row\"");
        const QString id = QString::number(r.IdOsoby);
        QString rodzaj;
        // A name day shows its text alone, the other types the number of years before it.
        if (r.Typ == 3)
            rodzaj = GetTekst(120);
        else
            rodzaj = QString::number(r.Lat) + QLatin1Char(' ') + GetTekst(r.Typ == 1 ? 1290 : 1300);
        html += QStringLiteral("<tr><td ") + c +
                QStringLiteral(" style=\"text-align:right;width:30px\">"
                               "<img src=\"data:image/jpg;base64,") +
                (r.Typ == 2 ? ObrazNagrobek() : ObrazTort()) + QStringLiteral("\"></td><td ") + c +
                QStringLiteral(" style=\"text-align:right;width:90px\">") + GetZaIleDniText(r.Dni) +
                QStringLiteral("</td><td ") + c + QStringLiteral(" style=\"text-align:right;width:100px\">") + rodzaj +
                QStringLiteral("</td><td ") + c + QStringLiteral("><a href=\"person_edit_") + id +
                QStringLiteral("\">") + HtmlEscape(r.Opis) + QStringLiteral("</a></td><td ") + c +
                QStringLiteral(" width=\"30px\"><a href=\"person_form_") + id +
                QStringLiteral("\"><img src=\"data:image/png;base64,") + ObrazTrzyPaski() +
                QStringLiteral("\"></a></td></tr>");
    }
    return html;
}

// Rows of the persons last added (tryb 1) or last edited (tryb 2); any other mode gives an empty
// text. Both modes sort ascending and are then read from the back.
QString OstatnieOsoby(KVBaza& baza, int tryb, QDate dzis)
{
    struct Pozycja
    {
        // Used by mode 2 only; mode 1 leaves it empty and sorts by id.
        QString klucz;
        TDaneOsoby* osoba;
    };
    std::vector<Pozycja> osoby;
    const int n = baza.GetOsobaCount(false);
    osoby.reserve(static_cast<size_t>(n));
    if (tryb == 1) {
        for (int i = 0; i < n; ++i)
            if (TDaneOsoby* o = baza.GetOsobaItem(i, false))
                osoby.push_back({QString(), o});
        std::sort(osoby.begin(), osoby.end(),
                  [](const Pozycja& a, const Pozycja& b) { return a.osoba->Id < b.osoba->Id; });
    } else if (tryb == 2) {
        // The update day, then the id as text: the newest day first, and
        // within one day the greater text first, as the stored order has it.
        for (int i = 0; i < n; ++i) {
            TDaneOsoby* o = baza.GetOsobaItem(i, false);
            if (!o)
                continue;
            const QDate d = DayNumberToDate(o->Dataaktualizacji);
            // A missing or invalid day becomes eight zeros and so lands at the end of the list.
            // Ids compare as text: within one day, 97 stands before 105.
            osoby.push_back({(d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000")) +
                                 QLatin1Char('_') + QString::number(o->Id),
                             o});
        }
        std::sort(osoby.begin(), osoby.end(), [](const Pozycja& a, const Pozycja& b) { return a.klucz < b.klucz; });
    } else {
        return {};
    }
    const QString etykieta = tryb == 1 ? TekstyPulpitu::tr("Data dodania: ") : TekstyPulpitu::tr("Data edycji: ");
    QString html;
    int licznik = 0;
    for (auto it = osoby.rbegin(); it != osoby.rend(); ++it) {
        TDaneOsoby& o = *it->osoba;
        const double stempel = tryb == 1 ? o.Datawstawienia : o.Dataaktualizacji;
        ++licznik;
        // Ten rows are shown whatever their day, and up to twenty while the stamps are from today:
        // 3 persons stamped today give 10 rows, 14 give 14 and 30 give 20. After the tenth, the
        // first person with another day ends the list. In mode 1 the walk follows the ids and not
        // the stamps, so later persons are not looked at even if theirs are from today.
        if (licznik > 20 || (licznik > 10 && !tegoDnia(stempel, dzis)))
            break;
        html += wierszOsoby(o, licznik == 1, o.GetDisplayName(OpisOsobyRaportu), etykieta, stempel);
    }
    return html;
}

// The heading doubles as a switch: the mode on show is plain text, the other one a link.
QString NaglowekOstatnich(int tryb)
{
    const QString x = tryb == 1 ? TekstyPulpitu::tr(" dodane ")
                                : QStringLiteral(" <small><a href=\"person_last_add\">") + TekstyPulpitu::tr("dodane") +
                                      QStringLiteral("</a></small> ");
    const QString y = tryb == 2 ? TekstyPulpitu::tr(" edytowane ")
                                : QStringLiteral(" <small><a href=\"person_last_edit\">") +
                                      TekstyPulpitu::tr("edytowane") + QStringLiteral("</a></small> ");
    return TekstyPulpitu::tr("Ostatnio ") + x + QStringLiteral(" | ") + y + TekstyPulpitu::tr(" osoby");
}

// Fills the marks of the full page's template. The two lists trade places by a setting: with
// anniversaries first they take the "birth" card and the persons the "last" card; otherwise the
// persons take the "birth" card and the anniversaries the "death" card.
QString WypelnijStronePelna(KVBaza& baza, const QString& szablon, int panel, bool animA, bool animB, QDate dzis)
{
    using namespace UstawieniaGlobalne;
    QString t = szablon;
    const QString l = OstatnieOsoby(baza, CurrentLastStatus, dzis);
    const QString h = NaglowekOstatnich(CurrentLastStatus);
    if (PulpitShowRoczniceFirst) {
        t.replace(QStringLiteral("<#LAST_PERSONS#>"), l);
        t.replace(QStringLiteral("<#LAST_ADD_PERSONS#>"), h);
    } else {
        t.replace(QStringLiteral("<#ANNIVERSARIES_BIRTH#>"), h);
        t.replace(QStringLiteral("<#ANNIVERSARIES_BIRTH_LIST#>"), l);
        // The persons have moved to another card here, so the first card of the template is
        // hidden. Only the first match may change, because replacing every one would hide each
        // card with this class. The text has to match the template exactly.
        zamienPierwsze(t, QStringLiteral("<div class=\"card m-b-30\">"),
                       QStringLiteral("<div class=\"card m-b-30\" style=\"display:none\">"));
    }
    t.replace(QStringLiteral("<#STAT_TITLE#>"), TytulPanelu(panel));

    const QString r = WierszeRocznic(NajblizszeRocznice(baza, dzis));
    const QString ukryj = QStringLiteral("display:none");
    if (PulpitShowRoczniceFirst) {
        t.replace(QStringLiteral("<#ANNIVERSARIES_BIRTH#>"), GetTekst(1370));
        t.replace(QStringLiteral("<#ANNIVERSARIES_BIRTH_LIST#>"), r);
        t.replace(QStringLiteral("<#ANNIVERSARIES_DEATH_HIDE#>"), ukryj);
        // The card is hidden when there is no anniversary to show. In the other branch the "birth"
        // card holds the persons and stays visible.
        t.replace(QStringLiteral("<#ANNIVERSARIES_BIRTH_HIDE#>"), r.isEmpty() ? ukryj : QString());
    } else {
        t.replace(QStringLiteral("<#ANNIVERSARIES_DEATH#>"), GetTekst(1370));
        t.replace(QStringLiteral("<#ANNIVERSARIES_DEATH_LIST#>"), r);
        t.replace(QStringLiteral("<#ANNIVERSARIES_BIRTH_HIDE#>"), QString());
        t.replace(QStringLiteral("<#ANNIVERSARIES_DEATH_HIDE#>"), r.isEmpty() ? ukryj : QString());
    }
    KVStatystykiOsob s;
    t.replace(QStringLiteral("<#STAT_DATA#>"), TabelaPanelu(baza, panel, animA, animB, s));
    return t;
}

// Builds and stores the page if one is called for. The result carries the file's path after
// success and an error text when reading or writing failed; where no page is due it is returned as
// constructed.
WynikPulpitu GenerujPulpit(KVBaza& baza, int rodzaj, bool animA, bool animB, int panel)
{
    WynikPulpitu wynik;
    // No page is built in reminder mode or when the setting has the value 2.
    if (gTrybPrzypomnien || UstawieniaGlobalne::PulpitShow == 2)
        return wynik;
    const bool bezOsob = baza.GetOsobaCount(false) == 0;
    QString nazwa = QStringLiteral("index.html");
    bool pelna = true;
    // A database without persons gets the empty page whatever was asked, except that the start
    // page, tested next, takes precedence.
    if (rodzaj == StronaPusta || bezOsob) {
        nazwa = QStringLiteral("index_empty.html");
        pelna = false;
    }
    if (rodzaj == StronaStartowa) {
        nazwa = QStringLiteral("index_start.html");
        pelna = false;
    }
    const QString szablonPlik = FolderSzablonowPulpitu() + nazwa;
    const QString banery = rodzaj == StronaStartowa ? blokBanerow() : QString();
    // A missing template ends the call without an error text, unlike one that exists but cannot be
    // read.
    if (!QFileInfo(szablonPlik).isFile())
        return wynik;
    // With persons present, any kind but the empty page is built only while the database is marked
    // dirty. The empty page is exempt, as it has to replace whatever page is there.
    if (rodzaj != StronaPusta && !bezOsob && !baza.IsPulpitDirty())
        return wynik;

    bool ok = false;
    QString tekst = czytajUtf8(szablonPlik, &ok);
    if (!ok) {
        wynik.blad = TekstyPulpitu::tr("Nie można odczytać pliku: %1").arg(szablonPlik);
        return wynik;
    }
    // The template's style sheets, scripts and pictures stay in the program
    // folder; the page reaches them by their file address.
    const QString sciezka = QUrl::fromLocalFile(FolderSzablonowPulpitu()).toString(QUrl::FullyEncoded);
    // Percent encoding leaves an ampersand in the path as it is, so the address is escaped as
    // well.
    tekst.replace(QStringLiteral("<#PATH#>"), HtmlEscape(sciezka));
    if (!pelna) {
        if (!banery.isEmpty())
            tekst.replace(QStringLiteral("<div class=\"bg-image\"></div>"), banery);
    } else {
        tekst = WypelnijStronePelna(baza, tekst, panel, animA, animB, Clock::Today());
    }

    // The folder has to exist before the writer puts the file there.
    UtworzFolder(FolderStronyPulpitu());
    AtomicBatchWriter zapis;
    // Both steps must succeed. After a failure the dirty flag is still set, so a later call tries
    // again.
    if (!zapis.Write(PlikStronyPulpitu(), tekst.toUtf8()) || !zapis.Commit()) {
        wynik.blad = zapis.Error();
        return wynik;
    }
    wynik.zbudowano = true;
    wynik.plik = PlikStronyPulpitu();
    // The start and empty pages show no data of the database, so they leave the flag set and the
    // next full page is still built.
    if (pelna)
        baza.SetPulpitDirty(false);
    return wynik;
}

} // namespace orma::pulpit
