/*
 * Builds a static website from a genealogy database: it checks the target folder, prepares lookups
 * on side threads, then walks a fixed table of steps that render pages and hand them to
 * PlikiSerwisu. Each page is filled twice: a first pass over the template gives a frame shared by
 * similar pages, a second fills in the page's own content. The producers read their subject from
 * m_strona, which the renderers swap in and out. Step order matters: the tree pages start the id
 * scope, the family walk completes it, and later lists, pages and media copies test it. A failed
 * write or a stop ends the run and abandons its staged files.
 */
#include "website/SerwisWWW.h"
#include "website/WebsiteRecordPages.h"

#include "chart/TrybWyjscia.h"
#include "datafile/FiltrDanych.h"
#include "datafile/PersonTextServices.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TemplateTags.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "platform/Folders.h"
#include "platform/RichTextDocument.h"
#include "reports/MultimediaHtml.h"
#include "reports/ReportCanvas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QTextDocument>
#include <QUrl>

#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Texts of the website run.
constexpr int kTekstFolderZabroniony = 96800;
// Refuses a folder that holds files but no list of an earlier run; with a list there, Sprawdz asks
// with the next text instead.
constexpr int kTekstFolderObcy = 96801;
constexpr int kTekstZastapic = 96802;
constexpr int kTekstNazwaStartowa = 96803;
constexpr int kTekstBrakSzablonu = 96804;
constexpr int kTekstZapis = 96805;
constexpr int kTekstMonografie = 96806;
constexpr int kTekstBezPliku = 96807;
// The multimedia left out that the summary names; the rest are counted.
constexpr int kNazwanychBezPliku = 10;

// The path is relative and ends with "/", so callers join the program folder in front and a file
// name behind without adding separators. folderProgramu therefore has to end with "/" itself.
QString szablonySerwisu()
{
    return QStringLiteral("HTMLSzablony/");
}

// A file name as a link names it: the file itself keeps the name, the
// address carries every sign a web address could read otherwise encoded.
QString adresPliku(const QString& nazwa)
{
    // The encoder works on the UTF-8 bytes and gives plain ASCII, so fromLatin1 loses nothing:
    // "ą.jpg" becomes "%C4%85.jpg". It also encodes "/", which is why a bare file name goes in and
    // never a path.
    return QString::fromLatin1(QUrl::toPercentEncoding(nazwa));
}

// Reads a UTF-8 text file whole. An unreadable file and an empty one both give an empty string, so
// a caller that must tell them apart passes ok, as GenerujStrony does for the page template.
QString czytajTekst(const QString& sciezka, bool* ok = nullptr)
{
    QFile f(sciezka);
    const bool otwarty = f.open(QIODevice::ReadOnly);
    if (ok)
        *ok = otwarty;
    if (!otwarty)
        return {};
    QByteArray bytes = f.readAll();
    // A template's own byte-order mark is dropped, since the page writer puts one at the head of
    // every text file it makes.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

// The folder without its last "/", links followed when it exists (else the
// folder as written, cleaned).
QStringList postaci(const QString& folder)
{
    // An empty folder gives no forms at all, so in folderZabroniony an unset place matches
    // nothing.
    if (folder.isEmpty())
        return {};
    QStringList p{QDir::cleanPath(folder)};
    // canonicalFilePath is empty for a path that does not exist, and then the cleaned path is the
    // only form. When "/srv/www" is a link to "/home/u", both "/srv/www" and "/home/u" are
    // returned, so a link to a protected folder is recognised as that folder.
    const QString c = QFileInfo(folder).canonicalFilePath();
    if (!c.isEmpty() && !p.contains(c))
        p << c;
    return p;
}

// The folder is one of the program's own places or holds one: the root,
// home, the data file's, the program's and the configuration folder.
bool folderZabroniony(const QString& folder, const QStringList& chronione)
{
    for (const QString& f : postaci(folder)) {
        // The root needs a test of its own: the prefix test below would look for "//", which no
        // cleaned path starts with.
        if (f == QLatin1String("/"))
            return true;
        // Each form of the folder is compared with each form of a protected place. With "/home/u"
        // protected, "/home/u" and "/home" are refused, while "/home/u/www" passes, because a
        // website may lie below a protected folder. The added "/" keeps "/home/u" from matching
        // "/home/u2".
        for (const QString& c : chronione)
            for (const QString& ch : postaci(c))
                if (ch == f || ch.startsWith(f + QLatin1Char('/')))
                    return true;
    }
    return false;
}

// A plain name of an HTML file, no folders.
bool nazwaStartowaPoprawna(const QString& nazwa)
{
    if (!IsPlainFileName(nazwa) || nazwa.contains(QLatin1Char(':')) || nazwa.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : nazwa)
        if (c.unicode() < 0x20)
            return false;
    // Lower case serves the comparison only; the page keeps its name as typed. The size tests ask
    // for at least one character before the ending, so "a.HTML" passes.
    const QString l = nazwa.toLower();
    return (l.endsWith(QLatin1String(".html")) && l.size() > 5) || (l.endsWith(QLatin1String(".htm")) && l.size() > 4);
}

} // namespace

// The surroundings of a run in the live program, kept as plain values so that SerwisWWW reads its
// folders from here and not from globals. With no database open the data file stays empty, and
// Sprawdz then protects no data folder.
SrodowiskoSerwisu SrodowiskoSerwisu::Programu()
{
    SrodowiskoSerwisu s;
    s.folderProgramu = ProgramFolder();
    s.folderKonfiguracji = gConfigFolder;
    s.plikDanych = gBaza ? gBaza->PlikDanych : QString();
    s.folderDomowy = QDir::homePath();
    return s;
}

// Binds the run to one database and one canvas. m_folder stays empty when the setting is blank,
// which Sprawdz refuses; otherwise it is cleaned and ends with "/", so the rest of the class makes
// paths by plain joining.
SerwisWWW::SerwisWWW(KVBaza& baza, ReportCanvas& canvas, const UstawieniaSerwisuWWW& ustawienia,
                     const SrodowiskoSerwisu& srodowisko)
    : m_baza(baza),
      m_canvas(canvas),
      m_u(ustawienia.DlaGeneratora()),
      m_sr(srodowisko)
{
    // The run's pages read the run's database, whichever the program has
    // open, and the run's own id scope, so the database's stays the
    // program's.
    m_canvas.UstawBaze(&m_baza);
    m_canvas.UstawZakres(&m_zakres);
    const QString kat = NormalizePath(m_u.FolderSerwisu.trimmed());
    if (!kat.isEmpty())
        m_folder = IncludeTrailingSlash(QDir::cleanPath(kat));
}

// A run still open at this point is abandoned by the destructor of PlikiSerwisu, which leaves the
// website's folder as it was.
SerwisWWW::~SerwisWWW() = default;

// The program's files that a run relies on, relative to the program folder. Sprawdz refuses the
// run when one of them is not a file, so a file newly used by kopiujStale or by a template belongs
// in this list too; otherwise its absence shows only once the run is under way.
QStringList SerwisWWW::Szablony()
{
    const QString h = szablonySerwisu();
    return {h + QStringLiteral("szablon.htm"),        h + QStringLiteral("stylekv.css"),
            h + QStringLiteral("drzewo.gif"),         h + QStringLiteral("monografia.gif"),
            h + QStringLiteral("znakzwiazku.png"),    h + QStringLiteral("znakzgonu.gif"),
            h + QStringLiteral("close_button.png"),   h + QStringLiteral("zdjecie_www.htm"),
            h + QStringLiteral("szablonzg_www.html"), QStringLiteral("RaportySzablony/arrow.png")};
}

QString SerwisWWW::PlikStartowy() const
{
    return m_folder + m_u.PlikStronyStartowej;
}

// Decides whether a run may start, without changing anything on the disk. The answer is a refusal
// with its text, a question when an earlier website would be replaced, or ready. The checks go
// from the path itself to the folder's contents, and the first that fails decides the text the
// user sees.
PrzygotowanieSerwisu SerwisWWW::Sprawdz() const
{
    const auto odmowa = [](const QString& tekst) { return PrzygotowanieSerwisu{PrzygotowanieSerwisu::Odmowa, tekst}; };
    if (m_folder.isEmpty() || !QDir::isAbsolutePath(m_folder))
        return odmowa(GetTekst(243));
    const QFileInfo info(QDir::cleanPath(m_folder));
    // A plain file under the folder's name would keep the folder from being made.
    if (info.exists() && !info.isDir())
        return odmowa(GetTekst(243));
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(m_folder));
    QStringList chronione{m_sr.folderDomowy, m_sr.folderProgramu, m_sr.folderKonfiguracji};
    if (!m_sr.plikDanych.isEmpty())
        chronione << QFileInfo(m_sr.plikDanych).absolutePath();
    // Unset places are taken out, so the list holds real folders only.
    chronione.removeAll(QString());
    if (folderZabroniony(m_folder, chronione))
        return odmowa(GetTekstFormat1(kTekstFolderZabroniony, folder));
    if (!nazwaStartowaPoprawna(m_u.PlikStronyStartowej))
        return odmowa(GetTekstFormat1(kTekstNazwaStartowa, m_u.PlikStronyStartowej));
    for (const QString& s : Szablony())
        if (!QFileInfo(m_sr.folderProgramu + s).isFile())
            return odmowa(GetTekstFormat1(kTekstBrakSzablonu, QDir::toNativeSeparators(m_sr.folderProgramu + s)));
    // A folder that does not exist yet holds nobody's files, and Rozpocznij makes it.
    if (!info.exists())
        return {PrzygotowanieSerwisu::Gotowe, {}};
    // This has to come before MaInnePliki: the folder of an earlier run is full of that run's
    // pages, which count there as other files. With the two tests swapped, making the same website
    // again would be refused where the user should be asked.
    if (QFileInfo::exists(m_folder + PlikiSerwisu::NazwaListy()))
        return {PrzygotowanieSerwisu::Pytanie, GetTekst(kTekstZastapic)};
    if (PlikiSerwisu::MaInnePliki(m_folder))
        return odmowa(GetTekstFormat1(kTekstFolderObcy, folder));
    return {PrzygotowanieSerwisu::Gotowe, {}};
}

// The text shown after a run. An error stands alone; otherwise there is one line for the
// monographs that could not be converted and one for the multimedia without a file. A run with
// neither gives an empty string.
QString SerwisWWW::Podsumowanie() const
{
    if (!Blad.isEmpty())
        return Blad;
    QStringList t;
    if (!NieprzeksztalconeMonografie.isEmpty())
        t << GetTekstFormat1(kTekstMonografie, NieprzeksztalconeMonografie.join(QStringLiteral(", ")));
    if (!PominieteMultimedia.isEmpty()) {
        // The count is the full one, while the names stop at kNazwanychBezPliku: 12 items give the
        // number 12, the first ten names and ", …".
        QString nazwy = PominieteMultimedia.mid(0, kNazwanychBezPliku).join(QStringLiteral(", "));
        if (PominieteMultimedia.size() > kNazwanychBezPliku)
            nazwy += QStringLiteral(", …");
        t << GetTekstFormat2(kTekstBezPliku, QString::number(PominieteMultimedia.size()), nazwy);
    }
    return t.join(QLatin1Char('\n'));
}

// Asks the caller whether to stop and remembers a yes: once Przerwano is set the callback is not
// called again, so every later test in the run gives the same answer. Without a callback the run
// cannot be stopped.
bool SerwisWWW::przerwane()
{
    if (!Przerwano && m_przerwij && m_przerwij())
        Przerwano = true;
    return Przerwano;
}

// False outside a run, when m_pliki is empty. True means the page was accepted, not that it is on
// the disk: the writing threads work behind the run, and their failure comes back from a later
// write or from Zatwierdz.
bool SerwisWWW::ZapiszStrone(const QString& tekst, const QString& nazwa)
{
    return m_pliki && m_pliki->ZapiszTekst(nazwa, tekst);
}

bool SerwisWWW::ZapiszStrone(const QStringList& czesci, const QString& nazwa)
{
    return m_pliki && m_pliki->ZapiszTekst(nazwa, czesci);
}

// Makes the small picture beside a copied one. A picture that cannot be read or encoded gives
// true, because a missing thumbnail must not end the run; false comes only from a run that is not
// open or a write that failed.
bool SerwisWWW::MiniaturaWWW(const QString& obraz, const QString& nazwa, int wysokosc)
{
    if (!m_pliki)
        return false;
    const QImage m = MiniaturaObrazu(obraz, -1, wysokosc == -1 ? 90 : wysokosc, true);
    if (m.isNull())
        return true;
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    if (!QImageWriter(&bufor, "BMP").write(m.convertToFormat(QImage::Format_RGB32)))
        return true;
    const int kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    const int ukosnik = nazwa.lastIndexOf(QLatin1Char('/'));
    // The extension is cut only when the last dot stands after the last "/". "media/foto.jpg"
    // gives "media/foto_min.bmp", while in "media/zdj.12/foto" the dot belongs to the folder and
    // the whole name is kept.
    const QString baza = kropka > ukosnik ? nazwa.left(kropka) : nazwa;
    return m_pliki->Zapisz(baza + QStringLiteral("_min.bmp"), bajty);
}

// The base name of a kind's index page, without the extension. Kinds 2 and 3 share a page, which
// is why kRodzajeMultimediow lists only 2 of the two. An unknown kind gives an empty string.
QString SerwisWWW::NazwaIndeksuMultimediow(int rodzaj)
{
    switch (rodzaj) {
    case 1:
        return QStringLiteral("m_zdjecie");
    case 2:
    case 3:
        return QStringLiteral("m_audio_wideo");
    case 4:
        return QStringLiteral("m_url");
    case 5:
        return QStringLiteral("m_inne");
    default:
        return {};
    }
}

// ---- the frame --------------------------------------------------------------

QString SerwisWWW::tlo() const
{
    QString styl = QStringLiteral("background-color:") + KolorHtml(m_u.KolorTla) + QLatin1Char(';');
    if (!m_u.PlikTla.isEmpty()) {
        const QString plik = ResolveMediaPath(m_u.PlikTla, QStringLiteral("WWW"));
        // Without the file only the colour is set, as kopiujStale copies nothing then either. The
        // name is put in lower case exactly as kopiujStale does when it copies the picture into
        // "media/"; if the two differed, the address would miss the file on a server that tells
        // the cases apart.
        if (FileExistsEx(plik))
            styl += QStringLiteral(" background-image: url(") + m_strona.top + QStringLiteral("media/") +
                    adresPliku(QFileInfo(plik).fileName().toLower()) + QStringLiteral(")") + QLatin1Char(';') +
                    m_u.StylTla;
    }
    // The style goes into a quoted attribute, so a quote inside the settings' text has to be
    // escaped or it would end the attribute early.
    return QStringLiteral(" style=\"") + HtmlEscape(styl) + QLatin1Char('"');
}

// The menu as one run of links. The program's own addresses start with the tag <#TOP_M>, which the
// first pass leaves in the frame as text and the second pass turns into "../" or nothing. The text
// depends on the settings alone, which lets PageProducerSerwisHTMLTag keep it for the whole run.
QString SerwisWWW::menu() const
{
    const auto pozycja = [](const QString& adres, const QString& nazwa) -> QString {
        return QStringLiteral("<a href=\"") + adres + QStringLiteral("\">") + nazwa + QStringLiteral("</a>");
    };
    static const QString kSeparator = QStringLiteral("&nbsp;&#149;&nbsp;");
    QString wlasne;
    for (const UstawieniaSerwisuWWW::Odnosnik& o : m_u.OdnosnikiMenu) {
        // An entry without a name or an address makes no link, and it adds no separator either.
        if (o.nazwa.isEmpty() || o.adres.isEmpty())
            continue;
        if (!wlasne.isEmpty())
            wlasne += kSeparator;
        wlasne += pozycja(HtmlEscape(o.adres), HtmlEscape(o.nazwa));
    }
    QString m;
    // The user's links stand before the program's for position 0 and after them for position 1;
    // any other value leaves them out.
    if (!wlasne.isEmpty() && m_u.PolozenieMenu == 0)
        m += wlasne + QStringLiteral("&nbsp;&#149;&nbsp");
    m += pozycja(QStringLiteral("<#TOP_M>") + HtmlEscape(m_u.PlikStronyStartowej), HtmlEscape(GetTekst(409)));
    // With photographs as the only kind indexed, the menu skips the page of kinds and leads
    // straight to the photograph index.
    const QString multimedia =
        m_u.TylkoIndeksZdjec ? QStringLiteral("<#TOP_M>indeksy/") + NazwaIndeksuMultimediow(1) + QStringLiteral(".html")
                             : QStringLiteral("<#TOP_M>indeks_m.html");
    // For each page the option that switches it on, its address and the number of its text. The
    // order here is the order in the menu, and the addresses must match the file names that the
    // steps of TabelaKrokow write.
    const std::pair<bool, std::pair<QString, int>> strony[] = {
        {m_u.Drzewa, {QStringLiteral("<#TOP_M>drzewa.html"), 410}},
        {m_u.HistoriaRodziny, {QStringLiteral("<#TOP_M>historia.html"), 411}},
        {m_u.IndeksAlfabetyczny, {QStringLiteral("<#TOP_M>indeks_a.html"), 412}},
        {m_u.IndeksChronologiczny, {QStringLiteral("<#TOP_M>indeks_ch.html"), 413}},
        {m_u.IndeksZwiazkow, {QStringLiteral("<#TOP_M>indeks_zw.html"), 418}},
        {m_u.IndeksMultimediow, {multimedia, 414}},
        {m_u.ZdjeciaGrupowe, {QStringLiteral("<#TOP_M>zg.html"), 419}},
        {m_u.Monografie, {QStringLiteral("<#TOP_M>monografie.html"), 525}},
        {m_u.IndeksMiejsc, {QStringLiteral("<#TOP_M>indeks_miejsc.html"), 566}},
        {m_u.Statystyka, {QStringLiteral("<#TOP_M>stat.html"), 415}},
        {m_u.Rocznice, {QStringLiteral("<#TOP_M>indeks_r.html"), 416}},
        {m_u.Zrodla, {QStringLiteral("<#TOP_M>zrodla.html"), 420}},
        {m_u.KartyGrobow, {QStringLiteral("<#TOP_M>karty_grobow.html"), 622}},
    };
    for (const auto& s : strony)
        if (s.first)
            m += kSeparator + pozycja(s.second.first, HtmlEscape(GetTekst(s.second.second)));
    if (!wlasne.isEmpty() && m_u.PolozenieMenu == 1)
        m += QStringLiteral("&nbsp;&#149;&nbsp") + wlasne;
    if (m_u.Kontakt)
        m += kSeparator + pozycja(QStringLiteral("<#TOP_M>kontakt.html"), HtmlEscape(GetTekst(417)));
    return m;
}

// The body of the frame, still in the first pass. For most kinds it only sets a tag naming the
// content, and znacznikStrony fills it in the second pass. The choice between a list and a single
// record is made by the record numbers in m_strona, where -1 means none, so each number tested
// here must also be part of the key in ramkaStrony.
QString SerwisWWW::zawartosc() const
{
    QString z = m_strona.rodzaj == RodzajStrony::DrzewoGraficzne
                    ? QStringLiteral("<table class=\"Tresc\" border=\"0\" width=\"95%\" height=\"100%\">")
                    : QStringLiteral("<table class=\"Tresc\" border=\"0\" width=\"") +
                          HtmlEscape(m_u.SzerokoscSerwisu) + QStringLiteral("\" height=\"100%\">");
    z += m_strona.rodzaj == RodzajStrony::Statystyka ||
                 (m_strona.rodzaj == RodzajStrony::DrzewoGraficzne && m_strona.widok != -1)
             ? QStringLiteral("<tr><td align=\"center\" valign=\"top\">")
             : QStringLiteral("<tr><td valign=\"top\">");
    switch (m_strona.rodzaj) {
    case RodzajStrony::Startowa:
        z += m_u.TrescStronyStartowej.join(QStringLiteral("\r\n"));
        break;
    case RodzajStrony::Kontakt:
        z += QStringLiteral("<BR>") + m_u.TrescKontaktu.join(QStringLiteral("\r\n"));
        break;
    case RodzajStrony::Drzewa:
        z += m_strona.widok != -1 ? QStringLiteral("<#WIDOK>") : QStringLiteral("<#WIDOKI_LIST>");
        break;
    case RodzajStrony::Monografie:
        z += QStringLiteral("<#MONOGRAFIA_LIST>");
        break;
    case RodzajStrony::IndeksZwiazkow:
        z += QStringLiteral("<#ZWIAZKI_LIST>");
        break;
    case RodzajStrony::Miejsca:
        z += QStringLiteral("<#MIEJSCA_MAPA>");
        break;
    case RodzajStrony::Osoba:
        z += QStringLiteral("<#OSOBA>");
        break;
    case RodzajStrony::Zwiazek:
        z += QStringLiteral("<#ZWIAZEK>");
        break;
    case RodzajStrony::Historia:
        z += m_strona.historia != -1 ? QStringLiteral("<#HISTORIA>") : QStringLiteral("<#HISTORIA_LIST>");
        break;
    case RodzajStrony::ZdjeciaGrupowe:
        z += m_strona.zdjecieGrupowe != -1 ? QStringLiteral("<#ZDJECIE_GRUPOWE>")
                                           : QStringLiteral("<#ZDJECIAGRUPOWE_LIST>");
        break;
    case RodzajStrony::Zrodla:
        z += m_strona.zrodlo == -1 ? QStringLiteral("<#ZRODLA_LIST>") : QStringLiteral("<#ZRODLO_ODWOLANIA>");
        break;
    case RodzajStrony::DrzewoGraficzne:
        if (m_strona.widok != -1)
            z += QStringLiteral("<#WIDOK_HTML>");
        break;
    case RodzajStrony::KartyGrobow:
        z += QStringLiteral("<#KARTY_GROBOW_LIST>");
        break;
    case RodzajStrony::Statystyka:
        z += QStringLiteral("<#STATYSTYKA>");
        break;
    case RodzajStrony::IndeksAlfabetyczny:
    case RodzajStrony::ListaOsob:
        z += SzablonIndeksuOsob();
        break;
    case RodzajStrony::IndeksChronologiczny:
    case RodzajStrony::PrzedzialLat:
        z += QStringLiteral("<BR><CENTER> <b>Indeks chronologiczny</b><BR></CENTER>\r\n<CENTER>\r\n<#PRZEDZIALY>\r\n"
                            "</CENTER>\r\n<HR>\r\n<#LISTA_OSOB>");
        break;
    case RodzajStrony::Multimedia:
    case RodzajStrony::Rocznice:
        z += QStringLiteral("<BR><CENTER> <b><#NAZWA></b><BR></CENTER>\r\n<CENTER>\r\n<#TYPY>\r\n</CENTER>\r\n<HR>\r\n"
                            "<#LISTA_PLIKOW>");
        break;
    default:
        break; // the index, multimedia and statistics pages come with their writers
    }
    z += QStringLiteral("</td></tr>");
    QString stopka = UstawieniaSerwisuWWW::MemoStopka().join(QStringLiteral("\r\n"));
    // The user's footer takes the place of the word "STOPKA" in the stock footer. Alignment 0
    // wraps the result to the left and 2 to the right; any other value leaves the stock footer's
    // own layout.
    stopka.replace(QStringLiteral("STOPKA"), m_u.StopkaStrony);
    if (m_u.WyrownanieStopki == 0)
        stopka = QStringLiteral("<div style=\"text-align: left\">") + stopka + QStringLiteral("</div>");
    else if (m_u.WyrownanieStopki == 2)
        stopka = QStringLiteral("<div style=\"text-align: right\">") + stopka + QStringLiteral("</div>");
    return z + stopka + QStringLiteral("</table>");
}

// The first pass over the template: everything that depends on the settings, the kind of page and
// its way to the root. An unknown tag becomes an empty string, so a tag meant for the second pass
// must be handed back as a tag, as TOP and TOP_M are.
QString SerwisWWW::PageProducerSerwisHTMLTag(const QString& tag, const QMap<QString, QString>&)
{
    if (tag == QLatin1String("TOP_HOME"))
        return m_strona.top;
    // Put back unchanged, for the second pass to fill. Without these two branches the final return
    // would wipe them out and the links into other folders would lose their prefix.
    if (tag == QLatin1String("TOP"))
        return QStringLiteral("<#TOP>");
    if (tag == QLatin1String("TOP_M"))
        return QStringLiteral("<#TOP_M>");
    if (tag == QLatin1String("KEYWORDS"))
        return HtmlEscape(m_u.WyrazyKluczowe);
    if (tag == QLatin1String("DESCRIPTION"))
        return HtmlEscape(m_u.OpisStrony);
    if (tag == QLatin1String("AUTHOR"))
        return HtmlEscape(m_u.AutorStrony);
    if (tag == QLatin1String("TYTUL_STRONY"))
        return HtmlEscape(m_u.TytulStrony);
    if (tag == QLatin1String("TYTUL"))
        return HtmlEscape(m_u.TytulSerwisu);
    if (tag == QLatin1String("KODOWANIE"))
        return QStringLiteral("UTF-8");
    if (tag == QLatin1String("FILE_CLOSE_BUTTON")) {
        // The same picture on every page: read once a run.
        if (m_przyciskZamknij.isNull())
            m_przyciskZamknij =
                QStringLiteral("data:image/png;base64,") +
                FileToBase64(m_sr.folderProgramu + szablonySerwisu() + QStringLiteral("close_button.png"));
        return m_przyciskZamknij;
    }
    if (tag == QLatin1String("STYLE_STRONY"))
        return QStringLiteral("li {padding-top:3px;padding-bottom:3px}  a, td {font-size: 11pt !important;"
                              "padding-top: 2px; padding-bottom: 2px;} .WierszNieParzysty, .WierszParzysty{ "
                              "height: 30px;}") +
               (m_u.PrzezroczysteTabele ? QStringLiteral(" .TabelaListaOsob {opacity:0.7;}") : QString());
    if (tag == QLatin1String("BODY_ONUNLOAD"))
        return m_strona.rodzaj == RodzajStrony::DrzewoGraficzne ? QStringLiteral(" onload=\"showHash()\" ") : QString();
    // The background and the menu differ only by the way to the root.
    if (tag == QLatin1String("TLO")) {
        // The lookup adds an empty entry for a new way to the root, and isNull tells such an entry
        // from one already made. The reference stays valid because tlo() does not touch m_tlo; the
        // menu below is kept in the same way.
        QString& t = m_tlo[m_strona.top];
        if (t.isNull())
            t = tlo();
        return t;
    }
    if (tag == QLatin1String("MENU")) {
        QString& m = m_menu[m_strona.top];
        if (m.isNull())
            m = menu();
        return m;
    }
    if (tag == QLatin1String("ZAWARTOSC_POLE"))
        return zawartosc();
    return {};
}

// The second pass for person and union pages. They lie one folder below the root, in "osoby/" and
// "zwiazki/", so the way up is always "../".
QString SerwisWWW::PageProducerOsobyHTMLTag(const QString& tag)
{
    if (tag == QLatin1String("TOP_M"))
        return QStringLiteral("../");
    if (tag == QLatin1String("OSOBA")) {
        QString t = QStringLiteral("<BR>");
        DodajOpisOsobyWWW(t, m_canvas, m_strona.osoba, m_u.KopiujMultimedia, true, false);
        return t;
    }
    if (tag == QLatin1String("ZWIAZEK"))
        return QStringLiteral("<BR>") + OpisZwiazkuWWW(m_canvas, m_strona.zwiazek, m_u.KopiujMultimedia, true, false);
    return {};
}

// The second pass for the pages in the root. A tag without a branch becomes empty, and that is
// also the right value for TOP_M here: a root page links to its neighbours without a prefix.
QString SerwisWWW::PageProducerHomePageHTMLTag(const QString& tag)
{
    // The index builder keeps paging state in members, so it runs for its own kind of page only.
    if (tag == QLatin1String("ZWIAZKI_LIST"))
        return m_strona.rodzaj == RodzajStrony::IndeksZwiazkow ? IndeksZwiazkow() : QString();
    if (tag == QLatin1String("NAZWA_ZDJECIA"))
        return obrazStartowy();
    if (tag == QLatin1String("MONOGRAFIA_LIST"))
        return ListaMonografii();
    if (tag == QLatin1String("KARTY_GROBOW_LIST"))
        return ListaKartGrobow();
    if (tag == QLatin1String("WIDOKI_LIST"))
        return ListaWidokow();
    if (tag == QLatin1String("HISTORIA_LIST"))
        return ListaHistorii();
    if (tag == QLatin1String("ZDJECIAGRUPOWE_LIST"))
        return ListaZdjecGrupowych();
    if (tag == QLatin1String("ZRODLA_LIST"))
        return ListaZrodel();
    if (tag == QLatin1String("MIEJSCA_MAPA"))
        return TrescMapyMiejsc();
    return {};
}

// Gives the frame of the current page, made on first use and kept in m_ramki until the next run
// begins.
std::shared_ptr<const ParsedTemplate> SerwisWWW::ramkaStrony()
{
    // The frame depends on the page's kind, its way to the root and whether
    // a record of the kind is current, not on the record itself: the pages
    // of one kind share their first pass.
    const QString klucz =
        QString::number(static_cast<int>(m_strona.rodzaj)) + QLatin1Char('|') + m_strona.top + QLatin1Char('|') +
        QLatin1Char(m_strona.widok != -1 ? '1' : '0') + QLatin1Char(m_strona.historia != -1 ? '1' : '0') +
        QLatin1Char(m_strona.zdjecieGrupowe != -1 ? '1' : '0') + QLatin1Char(m_strona.zrodlo != -1 ? '1' : '0');
    // The key is the kind's number, the way to the root and four digits for view, history, group
    // photograph and source. A root page without a record ends in "||0000", a source's own page in
    // "0001". Whatever a first-pass producer newly reads from m_strona must join the key, or pages
    // that differ would share one frame.
    std::shared_ptr<const ParsedTemplate>& wpis = m_ramki[klucz];
    if (!wpis)
        wpis = std::make_shared<const ParsedTemplate>(
            ReplaceTemplateTags(m_szablon, [this](const QString& tag, const QMap<QString, QString>& p) {
                return PageProducerSerwisHTMLTag(tag, p);
            }));
    return wpis;
}

// Sends a tag of the second pass to the producer for the page's kind. Kinds that have both a list
// and single records are told apart by the record number: with -1 they fall through to the root
// pages' producer at the end. A new kind without a branch ends there too and gets empty text for
// tags that producer does not know.
QString SerwisWWW::znacznikStrony(RodzajStrony rodzaj, const QString& tag, const QMap<QString, QString>& p)
{
    if (rodzaj == RodzajStrony::IndeksAlfabetyczny || rodzaj == RodzajStrony::ListaOsob)
        return PageProducerIndeksAlfaHTMLTag(tag, p);
    if (rodzaj == RodzajStrony::Multimedia)
        return PageProducerMultimediaHTMLTag(tag);
    if (rodzaj == RodzajStrony::IndeksChronologiczny || rodzaj == RodzajStrony::PrzedzialLat)
        return PageProducerIndeksChronologiaHTMLTag(tag);
    if (rodzaj == RodzajStrony::Rocznice)
        return PageProducerRoczniceHTMLTag(tag);
    if (rodzaj == RodzajStrony::Statystyka)
        return tag == QLatin1String("STATYSTYKA") ? StronaStatystyki() : QString();
    if (rodzaj == RodzajStrony::Drzewa && m_strona.widok != -1)
        return PageProducerWidokHTMLTag(tag);
    if (rodzaj == RodzajStrony::Historia && m_strona.historia != -1)
        return PageProducerHistoriaHTMLTag(tag);
    if (rodzaj == RodzajStrony::DrzewoGraficzne ||
        (rodzaj == RodzajStrony::ZdjeciaGrupowe && m_strona.zdjecieGrupowe != -1) ||
        (rodzaj == RodzajStrony::Zrodla && m_strona.zrodlo != -1))
        return PageProducerBezposredniHTMLTag(tag);
    return rodzaj == RodzajStrony::Osoba || rodzaj == RodzajStrony::Zwiazek ? PageProducerOsobyHTMLTag(tag)
                                                                            : PageProducerHomePageHTMLTag(tag);
}

// Renders one page into a single string. m_strona holds the page while it is being filled, and the
// exchange makes nested calls work like a stack: the inner page puts the outer one back before it
// returns.
QString SerwisWWW::RenderujStrone(Strona strona)
{
    // A producer may render another page while its own is filled: its own
    // is current again after that one.
    Strona poprzednia = std::exchange(m_strona, std::move(strona));
    // The kind is copied for the callback, so the choice of producer stays fixed for the whole
    // page. The record is still read from m_strona, which a nested render restores.
    const RodzajStrony rodzaj = m_strona.rodzaj;
    // Kept while the page is filled: a producer may render another page.
    const std::shared_ptr<const ParsedTemplate> ramka = ramkaStrony();
    QString tekst = ramka->Fill(
        [this, rodzaj](const QString& tag, const QMap<QString, QString>& p) { return znacznikStrony(rodzaj, tag, p); });
    m_strona = std::move(poprzednia);
    return tekst;
}

// As RenderujStrone, but the page stays in parts: the text between the tags and the fillings are
// not joined here. ZapiszStrone passes the parts on and they are joined while being encoded, which
// spares the many person and union pages one full copy each.
QStringList SerwisWWW::RenderujCzesci(Strona strona)
{
    Strona poprzednia = std::exchange(m_strona, std::move(strona));
    const RodzajStrony rodzaj = m_strona.rodzaj;
    const std::shared_ptr<const ParsedTemplate> ramka = ramkaStrony();
    QStringList czesci = ramka->FillParts(
        [this, rodzaj](const QString& tag, const QMap<QString, QString>& p) { return znacznikStrony(rodzaj, tag, p); });
    m_strona = std::move(poprzednia);
    return czesci;
}

// Starts from the page now being rendered, so the way to the root and the record numbers carry
// over; only the kind and the ready-made text are replaced.
SerwisWWW::Strona SerwisWWW::stronaGraficzna(QString tresc) const
{
    Strona strona = m_strona;
    strona.rodzaj = RodzajStrony::DrzewoGraficzne;
    strona.tresc = std::move(tresc);
    return strona;
}

// ---- union index ---------------------------------------------------------------

QString SerwisWWW::nazwaMalzonka(const TRodzina* z, bool maz, const KV_OpisOsoby& opis)
{
    // The spouse of this run's database; a missing one gets the union's own text.
    const int id = maz ? z->Maz : z->Zona;
    // Looks the spouse up only when the union names one; -1 stands for none.
    if (TDaneOsoby* o = id != -1 ? m_baza.FindOsoba(id) : nullptr)
        return o->GetDisplayName(opis);
    return maz ? z->GetMazName(&opis) : z->GetZonaName(&opis);
}

// Renders one page of the union index, or the whole index when Stronicuj is off. The sorted list
// is built for page 0 and kept in m_listaZwiazkow for the pages that follow, so the pages must be
// asked for in order from 0. Besides making text it adds to the id scope and, through
// LinkMonografii, may write monograph pages.
QString SerwisWWW::IndeksZwiazkow()
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    KV_OpisOsoby opis = m_canvas.OpisOsoby();
    opis.InitByType(2);
    if (!Stronicuj || NumerStrony == 0) {
        m_listaZwiazkow.clear();
        const std::vector<TRodzina*> zwiazki = zwiazkiZakresu();
        m_listaZwiazkow.reserve(zwiazki.size());
        for (TRodzina* z : zwiazki) {
            if (!z || !malzonekWZakresie(z->Maz) || !malzonekWZakresie(z->Zona))
                continue;
            // The id joins the scope even when the union turns out to be hidden, because its page
            // is written all the same by generujStronyZwiazkow. The ids of its pictures join only
            // when its data may be shown.
            m_zakres.DodajRekord(z->ID);
            // A union hidden as a restricted one is not listed; one whose
            // spouse alone is hidden is, without its own data.
            if (m_canvas.CzyZwiazekUkryty(*z))
                continue;
            if (!m_canvas.CzyDaneZwiazkuUkryte(*z))
                for (int id : z->Zdjecia)
                    m_zakres.DodajRekord(id);
            m_listaZwiazkow.emplace_back(
                nazwaMalzonka(z, true, opis) + QLatin1Char(' ') + nazwaMalzonka(z, false, opis), z);
        }
        SortujIndeks(m_listaZwiazkow);
        // Without paging, the page size is the length of the list, so everything falls on one
        // page.
        m_stronyZwiazkow =
            StronyIndeksu::Podziel(static_cast<int>(m_listaZwiazkow.size()),
                                   Stronicuj ? m_u.WpisowNaStronieIndeksu : static_cast<int>(m_listaZwiazkow.size()));
    }
    const StronyIndeksu& s = m_stronyZwiazkow;
    const int wpisow = s.wpisow;
    const int od = Stronicuj ? s.Od(NumerStrony) : 0;
    const int doWpisu = Stronicuj ? s.Do(NumerStrony) : wpisow;

    QString h = QStringLiteral("<BR><CENTER> <b>") + HtmlEscape(GetTekst(165)) +
                QStringLiteral("</b><BR></CENTER><HR><Title>") + HtmlEscape(GetTekst(165)) +
                QStringLiteral("</title>") + HtmlEscape(GetTekst(638)) + QStringLiteral(": ") +
                QString::number(wpisow) + QLatin1Char(' ') +
                (Stronicuj ? s.Odnosniki(PlikIndeksu, NumerStrony, QString()) : QString()) + QStringLiteral("<BR><BR>");
    h += QStringLiteral("<table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=0 border=0>"
                        "<tr class=\"WierszNaglowek\" height=\"25\"><td  width=25>") +
         HtmlEscape(GetTekst(206)) + QStringLiteral("</td><td  >") + HtmlEscape(GetTekst(117)) +
         QStringLiteral("</td><td  >") + HtmlEscape(GetTekst(166)) + QStringLiteral("</td><td  >") +
         HtmlEscape(GetTekst(109)) + QStringLiteral("</td><td  >") + HtmlEscape(GetTekst(110)) +
         QStringLiteral("</td><td  >&nbsp;</td></tr>");
    const auto urodzenie = [this, &p](TDaneOsoby* o) {
        return HtmlEscape(o->GetUrodzenieText(p.DataUrZyjacych, p.DataUrZmarlych, p.PokazMiejsceUr != 0,
                                              p.UsunDaneZastrzezone, QStringLiteral("*"), QStringLiteral(" "),
                                              m_kontekst.opisOsoby.hideLiving));
    };
    const auto zgon = [this, &p](TDaneOsoby* o) {
        return HtmlEscape(o->GetZgonText(p.DataZgonu, p.PokazMiejsceZg != 0, p.PokazMiejscePoch != 0,
                                         p.UsunDaneZastrzezone, QStringLiteral("+"), QStringLiteral(" "),
                                         m_kontekst.opisOsoby.hideLiving));
    };
    for (int i = od; i < doWpisu; ++i) {
        // Moves the bar between 150 and 250, the values TabelaKrokow sets before and after this
        // step. With 999 unions, row 499 gives 150 + 49900 / 1000 = 199. The product is taken in
        // 64 bits so that a very long list cannot overflow it.
        if (m_ustawPostep)
            m_ustawPostep(150 + static_cast<int>(static_cast<qint64>(i) * 100 / (wpisow + 1)));
        // Returns an empty page after a stop; generujIndeksZwiazkow tests Przerwano before
        // writing, so that page never becomes a file.
        if (przerwane()) {
            // The pages after a stop are never asked for: the run ends here.
            m_listaZwiazkow.clear();
            m_stronyZwiazkow = {};
            return {};
        }
        TRodzina* z = m_listaZwiazkow[static_cast<size_t>(i)].second;
        TDaneOsoby* maz = z->Maz != -1 ? m_baza.FindOsoba(z->Maz) : nullptr;
        TDaneOsoby* zona = z->Zona != -1 ? m_baza.FindOsoba(z->Zona) : nullptr;
        const QString nazwaMeza = HtmlEscape(nazwaMalzonka(z, true, opis));
        const QString nazwaZony = HtmlEscape(nazwaMalzonka(z, false, opis));
        // The class and the number come from the position in the whole list, so the stripes and
        // the numbering run on from one page to the next.
        h += QStringLiteral("<tr class=\"") + KlasaWiersza(i) +
             QStringLiteral("\" height=\"25\"><td valign=\"top\" width=25>") + QString::number(i + 1) +
             QStringLiteral("</td><td  width=200>");
        // A spouse the profile hides is named as the lists name him, without
        // a link to his page.
        const auto malzonek = [this](TDaneOsoby* o, const QString& nazwa) -> QString {
            if (m_canvas.CzyOsobaUkryta(o))
                return nazwa;
            return QStringLiteral("<A HREF=\"osoby/os") + QString::number(o->Id) + QStringLiteral(".html\">") + nazwa +
                   QStringLiteral("</A>");
        };
        // A union whose data is hidden keeps its row and its link, but loses the wedding date, the
        // place and the monograph.
        const bool daneUkryte = m_canvas.CzyDaneZwiazkuUkryte(*z);
        h += maz ? malzonek(maz, nazwaMeza) : QStringLiteral("N.N.");
        h += zona ? QStringLiteral("<BR>") + malzonek(zona, nazwaZony) : QStringLiteral("<BR>N.N.");
        h += QStringLiteral("</td><td>");
        if (p.DatyZwiazkow != 0 && !daneUkryte) {
            // The flag is set for the value 2, and for 3 only while a spouse is living; 0 leaves
            // the date out altogether.
            const bool rok = p.DatyZwiazkow == 2 || (p.DatyZwiazkow == 3 && z->IsAnySpouseLiving());
            h += HtmlEscape(z->GetDataSlubu().ToDisplayText(rok, true)) + QStringLiteral("<BR>");
        }
        if (p.ZwiazkiMiejsca != 0 && !daneUkryte)
            h += HtmlEscape(z->GetMiejsceSlubu());
        h += QStringLiteral("</td><td>&nbsp;") + (maz ? urodzenie(maz) : QString()) + QStringLiteral("<BR>&nbsp;") +
             (zona ? urodzenie(zona) : QString());
        h += QStringLiteral("</td><td>&nbsp;") + (maz ? zgon(maz) : QString()) + QStringLiteral("<BR>&nbsp;") +
             (zona ? zgon(zona) : QString());
        h += QStringLiteral("</td><td align=\"right\">");
        // Asking for the link also writes the monograph's page the first time, so it must not be
        // asked for when the union's data is hidden.
        if (!daneUkryte)
            h += LinkMonografii(z->ID,
                                nazwaMalzonka(z, true, opis) + QStringLiteral(" i ") + nazwaMalzonka(z, false, opis), 2,
                                QString());
        h += QStringLiteral(" <A HREF=\"zwiazki/zw") + QString::number(z->ID) + QStringLiteral(".html\">") +
             HtmlEscape(GetTekst(205)) + QStringLiteral("</A></td></tr>");
    }
    h += QStringLiteral("</table>");
    // A single long page needs its list no more. With paging the list stays for the next page, and
    // generujIndeksZwiazkow frees it.
    if (!Stronicuj) {
        m_listaZwiazkow.clear();
        m_stronyZwiazkow = {};
    }
    return h;
}

// Writes the pages of the union index one after another. How many there are is known only after
// page 0 has built the list, hence the do-while; it also means that an empty index still gets its
// one page, which the menu links.
bool SerwisWWW::generujIndeksZwiazkow()
{
    Stronicuj = true;
    PlikIndeksu = QStringLiteral("indeks_zw.html");
    NumerStrony = 0;
    // Every way out goes through here. Stronicuj left on would make a later index reuse the paging
    // of this one, and the list is shrunk because clear() alone keeps its memory for the rest of
    // the run.
    const auto koniec = [this](bool ok) {
        Stronicuj = false;
        NumerStrony = 0;
        m_listaZwiazkow.clear();
        m_listaZwiazkow.shrink_to_fit();
        m_stronyZwiazkow = {};
        return ok;
    };
    do {
        const QString strona = RenderujStrone({.rodzaj = RodzajStrony::IndeksZwiazkow});
        // The stop is tested before the write, because a page cut short by it comes back empty.
        if (Przerwano || !ZapiszStrone(strona, StronyIndeksu::NazwaStrony(PlikIndeksu, NumerStrony)))
            return koniec(false);
    } while (++NumerStrony < m_stronyZwiazkow.liczbaStron);
    return koniec(true);
}

// ---- multimedia index ------------------------------------------------------------

namespace {
// Kind 1 has to stay first: generujStronyMultimediow leaves the loop at the first other kind when
// only photographs are indexed. Kind 2 stands for 2 and 3 together.
constexpr int kRodzajeMultimediow[] = {1, 2, 4, 5};
// Owners per page of one kind (a fixed size: the settings' limit is the
// person and union indexes').
constexpr int kWlascicieliNaStronie = 500;

int tekstRodzajuMultimediow(int rodzaj)
{
    switch (rodzaj) {
    case 1:
        return 460;
    case 2:
        return 462;
    case 4:
        return 463;
    default:
        return 464;
    }
}
} // namespace

// Serves two sorts of page of the same kind: the page of kinds in the root, while
// RodzajMultimediow is -1, and the pages of one kind in "indeksy/". The member decides the prefix
// of the links and whether there is a list at all.
QString SerwisWWW::PageProducerMultimediaHTMLTag(const QString& tag)
{
    const bool rodzaju = m_strona.rodzaj == RodzajStrony::Multimedia && RodzajMultimediow != -1;
    if (tag == QLatin1String("TOP_M"))
        return rodzaju ? QStringLiteral("../") : QString();
    if (tag == QLatin1String("NAZWA"))
        return QStringLiteral("Multimedia");
    if (tag == QLatin1String("LISTA_PLIKOW"))
        return rodzaju ? ListaMultimediow() : QString();
    if (tag == QLatin1String("TYPY")) {
        if (m_u.TylkoIndeksZdjec)
            return {};
        QString t;
        // From the root the links lead into "indeksy/"; from a page in that folder they name a
        // neighbour. The kind being shown is set in bold.
        for (int r : kRodzajeMultimediow) {
            const QString link = (rodzaju ? QString() : QStringLiteral("indeksy/")) + NazwaIndeksuMultimediow(r) +
                                 QStringLiteral(".html");
            QString a = QStringLiteral("<A HREF=\"") + link + QStringLiteral("\">") +
                        HtmlEscape(GetTekst(tekstRodzajuMultimediow(r))) + QStringLiteral("</A>");
            if (rodzaju && r == RodzajMultimediow)
                a = QStringLiteral("<big><b>") + a + QStringLiteral("</b></big>");
            t += a + QLatin1Char(' ');
        }
        return t.trimmed();
    }
    return {};
}

// During a run the canvas's index answers by id; outside one the database is searched.
// m_poIdGotowe marks the difference, and koniec in GenerujStrony takes it back when the run ends.
// zdarzenie follows the same rule.
const TZdjecie* SerwisWWW::zdjecie(int id)
{
    return m_poIdGotowe ? m_canvas.Zdjecie(id) : m_baza.FindZdjecie(id);
}

const TZdarzenie* SerwisWWW::zdarzenie(int id)
{
    return m_poIdGotowe ? m_canvas.Zdarzenie(id) : m_baza.FindZdarzenie(id);
}

// One page of the index of a single kind, with a row for each owner. As in IndeksZwiazkow, page 0
// builds and sorts the list and later pages only read it, so they must come in order. Owners
// without an item of the kind get no row.
QString SerwisWWW::ListaMultimediow()
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    const int rodzaj = RodzajMultimediow;
    if (!Stronicuj || NumerStrony == 0) {
        m_listaWlascicieli.clear();
        KV_OpisOsoby opis = m_canvas.OpisOsoby();
        opis.InitByType(2);
        const auto pozycje = [&](const QList<int>& ids) {
            QList<const TZdjecie*> l;
            for (int id : ids) {
                const TZdjecie* z = zdjecie(id);
                if (!z || !m_zakres.Obejmuje(id))
                    continue;
                // The page for kind 2 takes in the items of kind 3 as well, since the two share
                // one index.
                if (rodzaj == 2 ? (z->Typ != 2 && z->Typ != 3) : z->Typ != rodzaj)
                    continue;
                // An item has to pass two tests: its id must be in the scope, which already leaves
                // out the pictures of hidden owners, and the canvas must let it through under the
                // display profile.
                if (m_canvas.CzyMultimediaWZakresie(*z))
                    l << z;
            }
            return l;
        };
        const bool usun = p.UsunDaneZastrzezone;
        for (TDaneOsoby* o : osobyZakresu()) {
            // An owner outside the scope has no page to link to.
            if (!o || !m_zakres.Obejmuje(o->Id) || (usun && !IsOsobaVisible(*o, m_kontekst.opisOsoby.hideLiving)))
                continue;
            QList<const TZdjecie*> l = pozycje(o->Zdjecia);
            if (l.isEmpty())
                continue;
            const QString nazwa = o->GetDisplayName(opis);
            m_listaWlascicieli.emplace_back(
                nazwa,
                WlascicielMultimediow{QStringLiteral("<a href=\"../osoby/os") + QString::number(o->Id) +
                                          QStringLiteral(".html\">") + HtmlEscape(nazwa) + QStringLiteral("</a>"),
                                      l});
        }
        for (TRodzina* z : zwiazkiZakresu()) {
            if (!z || !m_zakres.Obejmuje(z->ID) || m_canvas.CzyDaneZwiazkuUkryte(*z))
                continue;
            QList<const TZdjecie*> l = pozycje(z->Zdjecia);
            if (l.isEmpty())
                continue;
            const QString maz = nazwaMalzonka(z, true, opis);
            const QString zona = nazwaMalzonka(z, false, opis);
            // The first string is the sort key and stays plain text, while the link is escaped.
            // The two names are escaped one by one, so the line break between them remains markup.
            m_listaWlascicieli.emplace_back(
                maz + QStringLiteral("<BR>") + zona,
                WlascicielMultimediow{QStringLiteral("<a href=\"../zwiazki/zw") + QString::number(z->ID) +
                                          QStringLiteral(".html\">") + HtmlEscape(maz) + QStringLiteral("<BR>") +
                                          HtmlEscape(zona) + QStringLiteral("</a>"),
                                      l});
        }
        SortujIndeks(m_listaWlascicieli);
        const int n = static_cast<int>(m_listaWlascicieli.size());
        m_stronyWlascicieli = StronyIndeksu::Podziel(n, Stronicuj ? kWlascicieliNaStronie : n);
    }
    const StronyIndeksu& s = m_stronyWlascicieli;
    const int od = Stronicuj ? s.Od(NumerStrony) : 0;
    const int doWpisu = Stronicuj ? s.Do(NumerStrony) : s.wpisow;
    const QString nazwa = HtmlEscape(GetTekst(tekstRodzajuMultimediow(rodzaj)));
    QString h =
        nazwa + QStringLiteral(" - <Title>Multimedia [") + nazwa + QStringLiteral("]</title>") +
        QString::number(s.wpisow) + QLatin1Char(' ') +
        (Stronicuj ? s.Odnosniki(PlikIndeksu, NumerStrony, QStringLiteral("../indeksy/")) : QString()) +
        QStringLiteral("<BR><BR><table class=\"TabelaListaOsob\" width=100% cellspacing=0 cellpadding=0 border=0>");
    const QString wysokosc = rodzaj == 1 ? QStringLiteral(" height=\"75\" ") : QStringLiteral(" height=\"25\" ");
    for (int i = od; i < doWpisu; ++i) {
        const WlascicielMultimediow& w = m_listaWlascicieli[static_cast<size_t>(i)].second;
        h += QStringLiteral("<tr class=\"") + KlasaWiersza(i) + QStringLiteral("\" ") + wysokosc +
             QStringLiteral("><td style=\"padding:3\" valign=\"top\" align=\"right\" width=25>") +
             QString::number(i + 1) + QStringLiteral("</td><td style=\"padding:3\" valign=\"top\" width=300>") +
             w.link + QStringLiteral("</td><td style=\"padding:3px;max-width:600px\" valign=\"top\">");
        for (const TZdjecie* z : w.pozycje) {
            h += HtmlMultimediow(*z, &m_baza, true, 70, m_u.KopiujMultimedia, &m_kontekst);
            if (rodzaj == 1)
                h += QStringLiteral("&nbsp;");
        }
        h += QStringLiteral("</td></tr>");
    }
    h += QStringLiteral("</table>");
    if (!Stronicuj) {
        m_listaWlascicieli.clear();
        m_stronyWlascicieli = {};
    }
    return h;
}

// Writes the index pages of each kind into "indeksy/". The page of kinds itself is written earlier
// by wykonajKrok, while RodzajMultimediow is still -1.
bool SerwisWWW::generujStronyMultimediow()
{
    const auto koniec = [this](bool ok) {
        Stronicuj = false;
        NumerStrony = 0;
        RodzajMultimediow = -1;
        m_listaWlascicieli.clear();
        m_listaWlascicieli.shrink_to_fit();
        m_stronyWlascicieli = {};
        return ok;
    };
    for (int rodzaj : kRodzajeMultimediow) {
        if (m_u.TylkoIndeksZdjec && rodzaj != 1)
            break;
        RodzajMultimediow = rodzaj;
        Stronicuj = true;
        NumerStrony = 0;
        PlikIndeksu = NazwaIndeksuMultimediow(rodzaj) + QStringLiteral(".html");
        do {
            if (!ZapiszStrone(RenderujStrone({.rodzaj = RodzajStrony::Multimedia, .top = QStringLiteral("../")}),
                              QStringLiteral("indeksy/") + StronyIndeksu::NazwaStrony(PlikIndeksu, NumerStrony)))
                return koniec(false);
        } while (++NumerStrony < m_stronyWlascicieli.liczbaStron);
        Stronicuj = false;
        m_listaWlascicieli.clear();
        if (m_ustawPostep)
            m_ustawPostep(400 + rodzaj * 100 / 6);
        if (przerwane())
            return koniec(false);
    }
    return koniec(true);
}

// ---- monographs --------------------------------------------------------------

void SerwisWWW::RejestrujMonografie(const QString& link, const QString& nazwa, int rodzaj)
{
    // The three lists run in parallel: one position names the same monograph in each. They have to
    // be extended together here and cleared together, as generujKroki does.
    MonografieLinki << link;
    MonografieNazwy << nazwa;
    MonografieRodzaje << rodzaj;
}

// Gives the icon link to a record's monograph, and converts and writes the monograph when its link
// is first asked for. An empty string means no link: there is no monograph, the profile leaves it
// out, its file is missing, it is outside the scope or it was refused before. Callers can
// therefore add the result to a page unconditionally.
QString SerwisWWW::LinkMonografii(int idObiektu, const QString& nazwa, int rodzaj, const QString& prefiks)
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    if (!m_baza.HasMonografia(idObiektu))
        return {};
    if ((rodzaj == 1 && !p.MonografieOsob) || (rodzaj == 2 && !p.MonografieZwiazki) || p.MonografieStatus == 0)
        return {};
    const QString rvf = ReportCanvas::PlikMonografii(&m_baza, idObiektu);
    if (!FileExistsEx(rvf) || !m_canvas.CzyMonografiaWZakresie(idObiektu) || m_monografieOdmowione.contains(idObiektu))
        return {};
    const QString id = QString::number(idObiektu);
    const QString strona = QStringLiteral("monografie/m_") + id + QStringLiteral(".html");
    // However many pages link a monograph, it is converted once: the name already handed to the
    // writer shows that it is done.
    if (!m_pliki || !m_pliki->Zawiera(strona)) {
        QTextDocument doc;
        const RichTextReadResult odczyt = ReadRichTextDocument(rvf, doc);
        // The id is remembered so that the next link neither reads the file again nor names it
        // twice in the summary.
        if (odczyt.status != RichTextReadResult::Ok) {
            // Neither linked nor listed: the page would not be there.
            m_monografieOdmowione.insert(idObiektu);
            NieprzeksztalconeMonografie << nazwa;
            return {};
        }
        // The pictures are written while the text is being converted, each under its own name. For
        // record 57, picture 3 is stored as "monografie/zdjecia/57_img_3.jpg" but named
        // "zdjecia/57_img_3.jpg" in the text, because the page itself lies in "monografie/". An
        // empty name tells the converter that the picture is not there.
        const QString tresc = HtmlFragmentOfDocument(doc, [&](int n, const QImage& obraz) -> QString {
            if (obraz.isNull())
                return {};
            const QString plik =
                QStringLiteral("zdjecia/") + id + QStringLiteral("_img_") + QString::number(n) + QStringLiteral(".jpg");
            QByteArray bajty;
            QBuffer bufor(&bajty);
            bufor.open(QIODevice::WriteOnly);
            if (!QImageWriter(&bufor, "JPEG").write(obraz) ||
                !m_pliki->Zapisz(QStringLiteral("monografie/") + plik, bajty))
                return {};
            return plik;
        });
        const QString tytul = QStringLiteral("Monografia: ") + nazwa;
        const QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\"><title>") +
                             HtmlEscape(tytul) + QStringLiteral("</title></head>\n<body>\n") + tresc +
                             QStringLiteral("\n</body></html>");
        // Registered only after the page was accepted, so the list of monographs does not name one
        // whose write was refused.
        if (!ZapiszStrone(html, strona))
            return {};
        RejestrujMonografie(strona, nazwa, rodzaj);
    }
    // The prefix is the way from the linking page to the root, "../" from a person page; it is
    // needed for the page and for the icon alike.
    return QStringLiteral(" <a href=\"") + prefiks + strona + QStringLiteral("\" target=\"_blank\"><img  title=\"") +
           QStringLiteral("monografia\" border=\"0\" src=\"") + prefiks +
           QStringLiteral("media/monografia.gif\"></a> ");
}

// ---- the run -----------------------------------------------------------------

bool SerwisWWW::kopiujStale()
{
    const QString h = m_sr.folderProgramu + szablonySerwisu();
    const std::pair<QString, QString> pliki[] = {
        {h + QStringLiteral("stylekv.css"), QStringLiteral("stylekv.css")},
        {h + QStringLiteral("drzewo.gif"), QStringLiteral("media/drzewo.gif")},
        {h + QStringLiteral("monografia.gif"), QStringLiteral("media/monografia.gif")},
        {h + QStringLiteral("znakzwiazku.png"), QStringLiteral("drzewa/image/znakzwiazku.png")},
        {h + QStringLiteral("znakzgonu.gif"), QStringLiteral("drzewa/image/znakzgonu.gif")},
        {m_sr.folderProgramu + QStringLiteral("RaportySzablony/arrow.png"), QStringLiteral("drzewa/image/arrow.png")},
    };
    // What ends the copying is an error text from the writer, not a false result alone.
    for (const auto& [zrodlo, cel] : pliki)
        if (!m_pliki->Kopiuj(cel, zrodlo) && !m_pliki->Blad().isEmpty())
            return false;
    if (!m_u.PlikTla.isEmpty()) {
        const QString plik = ResolveMediaPath(m_u.PlikTla, QStringLiteral("WWW"));
        // The same lower-case name that tlo() puts into the style. A background that is missing is
        // passed over, as the style leaves it out too.
        const QString nazwa = QFileInfo(plik).fileName().toLower();
        if (!nazwa.isEmpty() && FileExistsEx(plik))
            m_pliki->Kopiuj(QStringLiteral("media/") + nazwa, plik);
    }
    return m_pliki->Blad().isEmpty();
}

// Fills the list of media names and the two run lists, m_mediaBazy and m_odwolaniaBazy, in one
// walk. It runs on a thread of its own, and what it writes must not be read before GenerujStrony
// has joined that thread.
void SerwisWWW::listaPlikowMediow()
{
    m_baza.ClearNazwyPlikow();
    // Every path of the database numbers the names, a small site's too. The
    // records lie far apart in a large database and a walk of them all waits
    // on memory more than it works: the records (and the pictures' paths) a
    // few places ahead are asked for early, and each path goes into the list
    // while it is at hand, as do the ids the run's later walks test.
    constexpr int ahead = 8;
    m_mediaBazy.clear();
    m_odwolaniaBazy.clear();
    m_baza.NazwyPlikow.AddEach([this](const auto& dodaj) {
        const int zdjecia = m_baza.Zdjecia.Count();
        m_mediaBazy.reserve(static_cast<size_t>(zdjecia));
        for (int i = 0; i < zdjecia; ++i) {
            // Two distances, because the second request reads the record to find its text: at
            // picture 0 the record of number 16 is asked for, and the path text of number 8, whose
            // record was asked for eight turns earlier.
            if (i + 2 * ahead < zdjecia)
                __builtin_prefetch(&m_baza.Zdjecia.At(i + 2 * ahead)->Plik);
            if (i + ahead < zdjecia)
                __builtin_prefetch(m_baza.Zdjecia.At(i + ahead)->Plik.constData());
            const TZdjecie* z = m_baza.Zdjecia.At(i);
            dodaj(z->GetFilePath(false));
            m_mediaBazy.push_back({z->ID, z});
        }
        const int odwolania = m_baza.Odwolania.Count();
        m_odwolaniaBazy.reserve(static_cast<size_t>(odwolania));
        for (int i = 0; i < odwolania; ++i) {
            if (i + ahead < odwolania)
                if (const TZrodloOdwolanie* dalej = m_baza.Odwolania.At(i + ahead))
                    __builtin_prefetch(&dalej->Plik);
            if (TZrodloOdwolanie* o = m_baza.Odwolania.At(i)) {
                dodaj(o->GetPlik(1, false));
                dodaj(o->GetPlik(2, false));
                // The third value notes whether the citation has a file at all, so that
                // kopiujMedia can pass over the others without reaching their records.
                m_odwolaniaBazy.push_back({o->ID, o->IdObiektu, !o->Plik.isEmpty() || !o->Plik2.isEmpty(), o});
            }
        }
    });
    // Set last, once both lists are whole; odwolaniaWZakresie chooses between them and the
    // database by this flag.
    m_spisMediow = true;
}

// Indexes by id the citations whose owner is in the scope. Both branches apply the same test and
// differ only in where the citations come from, so the result is meaningful only after the scope
// has been gathered.
IndeksPoId<TZrodloOdwolanie*> SerwisWWW::odwolaniaWZakresie() const
{
    // From the run's media list: a small site of a large database looks
    // among the few citations it can show, and the citations of other
    // records that each source lists are never reached one by one. A page's
    // list asked for outside a run walks the database's citations.
    std::vector<IndeksPoId<TZrodloOdwolanie*>::Wpis> wpisy;
    if (m_spisMediow) {
        for (const OdwolanieBazy& o : m_odwolaniaBazy)
            if (m_zakres.Obejmuje(o.idObiektu))
                wpisy.emplace_back(o.id, o.rekord);
    } else {
        for (const auto& o : m_baza.Odwolania)
            if (o && m_zakres.Obejmuje(o->IdObiektu))
                wpisy.emplace_back(o->ID, o.get());
    }
    return IndeksPoId<TZrodloOdwolanie*>(std::move(wpisy));
}

// Reads the ids of persons and unions, and whether their family is chosen, into flat arrays.
// Position i in an array is position i in the database, and an empty place keeps its slot, marked
// brak. zakres and zbierzZakres fetch records by these positions, so the database's lists must not
// change in between.
SerwisWWW::IdyZakresu SerwisWWW::odczytajZakres() const
{
    IdyZakresu idy;
    // A walk of every record of a large database for a small site: each
    // record is asked for a few places ahead of its turn.
    constexpr int naprzod = 16;
    const int osob = m_baza.GetOsobaCount(false);
    idy.osoby.assign(static_cast<size_t>(osob), IdyZakresu::brak);
    idy.wybraneOsoby.assign(static_cast<size_t>(osob), 0);
    for (int i = 0; i < osob; ++i) {
        if (i + naprzod < osob)
            __builtin_prefetch(m_baza.Osoby.At(i + naprzod));
        if (const TDaneOsoby* o = m_baza.GetOsobaItem(i, false)) {
            idy.osoby[static_cast<size_t>(i)] = o->Id;
            idy.wybraneOsoby[static_cast<size_t>(i)] = m_u.CzyWybraneRodziny(o->Grupa()) ? 1 : 0;
        }
    }
    const int zwiazkow = m_baza.GetZwiazekCount(false);
    idy.zwiazki.assign(static_cast<size_t>(zwiazkow), {IdyZakresu::brak, -1, -1});
    idy.wybraneZwiazki.assign(static_cast<size_t>(zwiazkow), 0);
    for (int i = 0; i < zwiazkow; ++i) {
        if (i + naprzod < zwiazkow)
            __builtin_prefetch(m_baza.Zwiazki.At(i + naprzod));
        if (const TRodzina* z = m_baza.GetZwiazekItem(i, false)) {
            idy.zwiazki[static_cast<size_t>(i)] = {z->ID, z->Maz.value(), z->Zona.value()};
            idy.wybraneZwiazki[static_cast<size_t>(i)] = m_u.CzyWybraneRodziny(z->GRUPA) ? 1 : 0;
        }
    }
    return idy;
}

// Adds the chosen families to the scope that the tree pages began. All persons are added before
// the first union, because a union is accepted by whether its spouses are in the scope.
void SerwisWWW::zakres(const IdyZakresu& idy)
{
    const bool usun = m_canvas.ProfilWyswietlania.UsunDaneZastrzezone;
    // Only the records of the chosen families are read again, in the
    // database's order, and the scope is tested as it grows, as by a walk of
    // every record.
    for (size_t i = 0; i < idy.osoby.size(); ++i) {
        // The mark is set only for a place that holds a record, so the person fetched below is
        // always there.
        if (!idy.wybraneOsoby[i])
            continue;
        TDaneOsoby* o = m_baza.GetOsobaItem(static_cast<int>(i), false);
        m_zakres.Dodaj(o->Id);
        // A restricted person stays in the scope, and so keeps a page, but the pictures and events
        // of that person are not added.
        if (usun && !IsOsobaVisible(*o, m_kontekst.opisOsoby.hideLiving))
            continue;
        for (int id : o->Zdjecia)
            m_zakres.DodajRekord(id);
        for (int id : o->Zdarzenia)
            m_zakres.DodajRekord(id);
    }
    for (size_t i = 0; i < idy.zwiazki.size(); ++i) {
        const auto& [id, maz, zona] = idy.zwiazki[i];
        // A union is considered when its id is already in the scope or its family is chosen, and
        // then both spouses must be in too. Take spouses 12 and 40 with only 12 in the scope: the
        // union is left out if 40 is a person in the database, and kept if 40 names nobody.
        if (id == IdyZakresu::brak || (!m_zakres.Obejmuje(static_cast<int>(id)) && !idy.wybraneZwiazki[i]))
            continue;
        if (!malzonekWZakresie(maz) || !malzonekWZakresie(zona))
            continue;
        TRodzina* z = m_baza.GetZwiazekItem(static_cast<int>(i), false);
        m_zakres.DodajRekord(z->ID);
        if (m_canvas.CzyDaneZwiazkuUkryte(*z))
            continue;
        for (int id : z->Zdjecia)
            m_zakres.DodajRekord(id);
        for (int id : z->Zdarzenia)
            m_zakres.DodajRekord(id);
    }
}

// Copies the files the published records use into "media/", after all pages are made. The pictures
// and other items come first, then the scans of the citations. Target names are made by
// GetNazwaPlikuWWW from the list that listaPlikowMediow filled, and the whole name is put in lower
// case.
bool SerwisWWW::kopiujMedia()
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    // The extension with its dot in lower case: "Foto.JPG" gives ".jpg", and a name without one
    // gives nothing, so no lone dot is added.
    const auto rozszerzenie = [](const QString& sciezka) -> QString {
        const QString e = QFileInfo(sciezka).suffix();
        return e.isEmpty() ? QString() : QLatin1Char('.') + e.toLower();
    };
    // The ids as the run's first walk read them: only the records the site
    // publishes are reached.
    const int n = static_cast<int>(m_mediaBazy.size());
    for (int i = 0; i < n; ++i) {
        const MediumBazy& m = m_mediaBazy[static_cast<size_t>(i)];
        if (m_zakres.Obejmuje(m.id) && IsZdjecieIncluded(*m.rekord, p.Multimedia, p.LimitMultimediowMB)) {
            const TZdjecie* z = m.rekord;
            const QString plik = z->GetFilePath(false);
            if (FileExistsEx(plik)) {
                const QString cel =
                    QStringLiteral("media/") +
                    (m_baza.GetNazwaPlikuWWW(z->ID, QString(), plik, m_kontekst.nazwyPlikowZId) + rozszerzenie(plik))
                        .toLower();
                // Two records may lead to one target, and the first one copies it. The thumbnail
                // is made only after an accepted copy and only for pictures; its name is derived
                // from the target, so it lies beside it.
                if (!m_pliki->Zawiera(cel) && m_pliki->Kopiuj(cel, plik) && z->Typ == TZdjecie::TypZdjecie)
                    MiniaturaWWW(plik, cel, -1);
                // The writer's error text is tested apart from the results, since a copy skipped
                // above is no failure, while a write that failed on a thread must end the run.
                if (!m_pliki->Blad().isEmpty())
                    return false;
            }
        }
        // Moves the bar from 1000 towards 1400: with 799 items, number 400 gives 1000 + 160000 /
        // 800 = 1200.
        if (m_ustawPostep)
            m_ustawPostep(1000 + i * 400 / (n + 1));
        if (przerwane())
            return false;
    }
    for (const OdwolanieBazy& wpis : m_odwolaniaBazy) {
        // Most citations have no scan: nothing to copy whatever else holds.
        const TZrodloOdwolanie* o = wpis.rekord;
        if (!wpis.zPlikiem || !m_zakres.Obejmuje(wpis.idObiektu) || !m_canvas.CzyOdwolanieWZakresie(o))
            continue;
        // A citation can hold two scans. The number goes into the name as "_1" or "_2", as both
        // are named from the same id.
        for (int numer : {1, 2}) {
            const QString plik = o->GetPlik(numer, false);
            if (plik.isEmpty() || !FileExistsEx(plik))
                continue;
            const QString cel =
                QStringLiteral("media/") + (m_baza.GetNazwaPlikuWWW(o->ID, QLatin1Char('_') + QString::number(numer),
                                                                    plik, m_kontekst.nazwyPlikowZId) +
                                            rozszerzenie(plik))
                                               .toLower();
            if (!m_pliki->Zawiera(cel))
                m_pliki->Kopiuj(cel, plik);
            if (!m_pliki->Blad().isEmpty())
                return false;
        }
    }
    return true;
}

// Makes the whole website and returns true only when it has been moved into place. False with an
// empty Blad means a stop by the user. The callbacks are kept in members for the length of the run
// and dropped when it ends.
bool SerwisWWW::GenerujStrony(const std::function<void(int)>& ustawPostep, const std::function<bool()>& przerwij)
{
    // An object can be run more than once, so results and kept texts of an earlier run go first;
    // the frames, the menu and the background are made from the template and settings as read now.
    Przerwano = false;
    Blad.clear();
    NieprzeksztalconeMonografie.clear();
    PominieteMultimedia.clear();
    m_monografieOdmowione.clear();
    m_pominieteMultimedia.clear();
    m_bezPliku.clear();
    m_plikiListy.clear();
    m_przerwij = przerwij;
    m_ustawPostep = ustawPostep;
    m_przyciskZamknij.clear();
    m_tlo.clear();
    m_menu.clear();
    m_ramki.clear();

    bool ok = false;
    // The template is read before the writer is started, so a missing one ends the run without
    // touching the disk.
    m_szablon = czytajTekst(m_sr.folderProgramu + szablonySerwisu() + QStringLiteral("szablon.htm"), &ok);
    if (!ok) {
        Blad = GetTekstFormat1(kTekstBrakSzablonu, QDir::toNativeSeparators(m_sr.folderProgramu + szablonySerwisu() +
                                                                            QStringLiteral("szablon.htm")));
        return false;
    }
    m_pliki = std::make_unique<PlikiSerwisu>(m_folder);
    if (!m_pliki->Rozpocznij()) {
        Blad = GetTekstFormat1(kTekstZapis, m_pliki->Blad());
        m_pliki.reset();
        return false;
    }

    // The family lookups of the pages and the parents' unions the tree pages
    // look up, indexed for the run. Each index, like the media list and the
    // ids of the scope, walks every record of its kind in the database and
    // waits on memory more than it works: the media list, the family
    // lookups and the scope's ids are made on threads of their own beside
    // the children's index and the rest of the preparations, and are done
    // before the first page. Each reads the database and writes only its
    // own lists until it is joined.
    ReportCanvas::IndeksRodzin indeksRodzin(m_canvas);
    // These threads come after indeksRodzin in the function, so they are destroyed, and thereby
    // joined, before it: the index they fill outlives them on every way out. Until the joins
    // below, this thread must not read m_mediaBazy, m_odwolaniaBazy, m_spisMediow or m_idyZakresu.
    std::jthread spisMediow([this] { listaPlikowMediow(); });
    std::jthread indeksyRodzin([&indeksRodzin] { indeksRodzin.Przygotuj(); });
    std::jthread idyZakresu([this] { m_idyZakresu = odczytajZakres(); });
    const KVBaza::IndeksDzieci indeksDzieci(m_baza);
    // The profile the website's presets or the user stored for it.
    const int numer = m_u.ProfilDanych + 10;
    FiltrDanych profil;
    // A stored profile wins; the preset of the same number fills in only when none can be loaded.
    if (!loadFiltrDanych(profil, FiltrDanychProfilName(numer)))
        applyFiltrPreset(profil, numer, false);
    m_canvas.ProfilWyswietlania = profil;
    m_canvas.SzerokoscDanychWWW = m_u.SzerokoscDanychOsobyIZwiazku;
    m_kontekst = KontekstSerwisu();
    // Ids in file names make sense only for files the run copies, so the option counts only
    // together with copying.
    m_kontekst.nazwyPlikowZId = m_u.KopiujMultimedia && m_u.NazwyPlikowZId;
    m_kontekst.szablonWideo = m_u.SzablonOdtwarzaniaWideo.trimmed();
    m_kontekst.folder = m_folder;
    m_kontekst.szablonZdjecia =
        czytajTekst(m_sr.folderProgramu + szablonySerwisu() + QStringLiteral("zdjecie_www.htm"));
    // Several pages can ask for the same helper page; the first one writes it. The result is not
    // passed on, but a failed write is reported by the page written after it.
    m_kontekst.zapiszStrone = [this](const QString& nazwa, const QString& tekst) {
        if (!m_pliki->Zawiera(nazwa))
            ZapiszStrone(tekst, nazwa);
    };
    // The run's pages describe persons in the profile's format, which keeps
    // the living back too when the run does: the one place of that option,
    // which the pages, the indexes and the charts all read.
    KV_OpisOsoby opis = ReportCanvas::OpisOsobyProfilu(profil);
    opis.hideLiving = m_u.ZyjaceJakZastrzezone;
    m_canvas.UstawOpisOsoby(opis);
    m_kontekst.opisOsoby = opis;
    // The canvas gets the address of m_kontekst and, below, functions that use this object. It
    // calls them while rendering, so LinkMonografii and IkonyDrzew run in the middle of a page
    // being filled.
    m_canvas.Serwis.kontekst = &m_kontekst;
    m_canvas.Serwis.linkMonografii = [this](int id, const QString& nazwa, int rodzaj,
                                            const QString& prefiks) -> QString {
        return LinkMonografii(id, nazwa, rodzaj, prefiks);
    };
    m_canvas.Serwis.ikonyDrzew = [this](const TDaneOsoby& osoba) { return IkonyDrzew(osoba); };
    // Answers whether an item may be linked or shown: true when its file is there or it is a web
    // address.
    m_canvas.Serwis.plikMultimediow = [this](const TZdjecie& z) {
        // An item whose file is missing, or is a folder, has nothing to
        // copy: a link to it would lead nowhere (web pages and web addresses
        // are linked as they are). Looked at when a page first shows it.
        auto bez = m_bezPliku.find(z.ID);
        // The disk is asked once for each item and the answer kept by id, as one picture may
        // appear on many pages.
        if (bez == m_bezPliku.end()) {
            const QString plik = z.GetFilePath(false);
            bez = m_bezPliku.insert(z.ID, z.Typ != TZdjecie::TypStronaWWW && !CzyAdresUrl(plik) && !FileExistsEx(plik));
        }
        if (!*bez)
            return true;
        // Each item is named once in the summary, by its own name or, when that is blank, by its
        // path.
        if (!m_pominieteMultimedia.contains(z.ID)) {
            m_pominieteMultimedia.insert(z.ID);
            PominieteMultimedia << (z.Nazwa.trimmed().isEmpty() ? QDir::toNativeSeparators(z.GetFilePath(false))
                                                                : z.Nazwa.trimmed());
        }
        return false;
    };

    // The end of every run that got past the preparations: it frees what the run gathered, then
    // either abandons the staged files or moves them into place. Its argument tells whether all
    // the steps succeeded.
    const auto koniec = [this](bool zapisane) {
        m_poIdGotowe = false;
        m_zakresZebrany = false;
        m_osobyZakresu = {};
        m_zwiazkiZakresu = {};
        m_obrazyDrzew.clear();
        m_obrazyPlikow.clear();
        m_spisMediow = false;
        m_idyZakresu = {};
        m_mediaBazy = {};
        m_odwolaniaBazy = {};
        m_ustawPostep = nullptr;
        m_przerwij = nullptr;
        // The error text has to be read before the writer is reset. A step's own message is kept
        // when there is one, and a stop sets no message, since it is no failure.
        if (!zapisane || Przerwano) {
            if (!Przerwano && Blad.isEmpty())
                Blad = GetTekstFormat1(kTekstZapis, m_pliki->Blad());
            m_pliki->Porzuc();
            m_pliki.reset();
            return false;
        }
        // The list of names is taken while the writer still exists, as it is reset below.
        m_plikiListy = m_pliki->Lista();
        const bool w = m_pliki->Zatwierdz();
        if (!w)
            Blad = GetTekstFormat1(kTekstZapis, m_pliki->Blad());
        m_pliki.reset();
        return w;
    };

    // The canvas's index (held for the run above) answers for them.
    m_poIdGotowe = true;

    // The constant files are copied while the threads are still reading. The result is judged only
    // after the joins, because koniec clears the very lists those threads fill.
    const bool stale = kopiujStale();
    spisMediow.join();
    indeksyRodzin.join();
    idyZakresu.join();
    if (!stale)
        return koniec(false);
    return koniec(generujKroki());
}

// ---- the run's steps -------------------------------------------------------------

struct SerwisWWW::KrokSerwisu
{
    // A pointer to the member of the settings that switches the step on, so that the table can
    // name an option without holding its value.
    bool UstawieniaSerwisuWWW::*opcja; // nullptr: every run
    RodzajStrony rodzaj;               // the step's page
    // The file the walk writes the step's page to ("": the start page's,
    // the settings name it); nullptr: the producer writes every page of the
    // step itself.
    const char* plik;
    bool (SerwisWWW::*podstrony)(); // the pages below the step's page, or every page of it
    int postep;                     // the bar after the step, on or off (-1: where it stands)
    bool pytaj;                     // the stop is asked after the bar is set
};

// The steps of a run in their order. The scope is started, widened by the tree pages and completed
// by zakresRodzin before any step that reads it. The bar's values have to rise and to agree with
// the ranges that steps move through themselves: 150 to 250 for unions, 400 to 500 for multimedia,
// 650 to 800 for person pages, 800 to 1000 for union pages and 1000 to 1400 for the media.
std::span<const SerwisWWW::KrokSerwisu> SerwisWWW::TabelaKrokow()
{
    using U = UstawieniaSerwisuWWW;
    using R = RodzajStrony;
    using S = SerwisWWW;
    // Static, because the span that is returned only points at the table.
    static constexpr KrokSerwisu tabela[] = {
        {nullptr, R::Startowa, "", nullptr, -1, false},
        {&U::Kontakt, R::Kontakt, "kontakt.html", nullptr, -1, false},
        // The id scope, started empty: the tree pages add the persons their
        // views show, then the families' persons and unions follow.
        {nullptr, R::Brak, nullptr, &S::rozpocznijZakres, -1, false},
        {&U::Drzewa, R::Drzewa, nullptr, &S::generujDrzewa, -1, false},
        {nullptr, R::Brak, nullptr, &S::zakresRodzin, -1, false},
        {&U::KartyGrobow, R::KartyGrobow, "karty_grobow.html", nullptr, -1, false},
        {&U::HistoriaRodziny, R::Historia, "historia.html", &S::generujStronyHistorii, -1, false},
        {&U::ZdjeciaGrupowe, R::ZdjeciaGrupowe, "zg.html", &S::generujStronyZdjecGrupowych, -1, false},
        {&U::Zrodla, R::Zrodla, "zrodla.html", &S::generujStronyZrodel, 50, true},
        {&U::IndeksAlfabetyczny, R::IndeksAlfabetyczny, nullptr, &S::generujIndeksyOsob, 150, false},
        {&U::IndeksZwiazkow, R::IndeksZwiazkow, nullptr, &S::generujIndeksZwiazkow, 250, true},
        {&U::IndeksChronologiczny, R::IndeksChronologiczny, nullptr, &S::generujIndeksChronologiczny, -1, false},
        {&U::Monografie, R::Monografie, "monografie.html", nullptr, -1, false},
        {&U::IndeksMiejsc, R::Miejsca, nullptr, &S::generujMapeMiejsc, 400, true},
        {&U::IndeksMultimediow, R::Multimedia, "indeks_m.html", &S::generujStronyMultimediow, 500, true},
        {&U::Rocznice, R::Rocznice, "indeks_r.html", &S::generujStronyRocznic, 600, true},
        {&U::Statystyka, R::Statystyka, nullptr, &S::generujStatystyke, 650, true},
        {nullptr, R::Osoba, nullptr, &S::generujStronyOsob, 800, true},
        // Union pages with the person pages: a person page links its unions.
        {nullptr, R::Zwiazek, nullptr, &S::generujStronyZwiazkow, 1000, false},
        {&U::KopiujMultimedia, R::Brak, nullptr, &S::kopiujMedia, 1400, true},
    };
    return tabela;
}

// Walks the table and stops at the first step that returns false; the caller then abandons the
// run, so a step need not undo what it has written.
bool SerwisWWW::generujKroki()
{
    MonografieLinki.clear();
    MonografieNazwy.clear();
    MonografieRodzaje.clear();
    // A run that ended early leaves the kind of the index it was writing.
    RodzajMultimediow = -1;
    // The two index kinds must be -1 before the walk: the first page of those steps is the page of
    // kinds, which is recognised by that value.
    RodzajRocznic = -1;
    for (const KrokSerwisu& krok : TabelaKrokow())
        if (!wykonajKrok(krok))
            return false;
    return true;
}

// Does one step: its own page first, then the pages below it. A step switched off writes nothing
// but still moves the bar and may ask for a stop, so the progress looks alike whatever the
// settings. False means a failed write or a stop.
bool SerwisWWW::wykonajKrok(const KrokSerwisu& krok)
{
    if (!krok.opcja || m_u.*krok.opcja) {
        if (krok.plik) {
            // An empty name is not the same as nullptr: it stands for the start page, whose name
            // the settings give, while nullptr skips this block because the producer writes the
            // files itself.
            const QString plik = *krok.plik ? QString::fromLatin1(krok.plik) : m_u.PlikStronyStartowej;
            if (!ZapiszStrone(RenderujStrone(Strona{.rodzaj = krok.rodzaj}), plik))
                return false;
        }
        if (krok.podstrony && !(this->*krok.podstrony)())
            return false;
    }
    // A step without a bar value ends here without asking for a stop; the next step that asks will
    // notice it.
    if (krok.postep < 0)
        return true;
    if (m_ustawPostep)
        m_ustawPostep(krok.postep);
    return !krok.pytaj || !przerwane();
}

// Starts the scope empty and forgets which persons the tree views showed. m_zakresZebrany goes
// back to false, so until zbierzZakres the record lists again come from the whole database.
bool SerwisWWW::rozpocznijZakres()
{
    m_zakresZebrany = false;
    m_zakres.Rozpocznij();
    m_widokiOsob.clear();
    m_ikonyDrzew.clear();
    m_zapisNieudany = false;
    return true;
}

// The scope is completed before the records are gathered from it, and only then are the ids freed,
// since both walks read them.
bool SerwisWWW::zakresRodzin()
{
    // The ids were read before the run's first page (GenerujStrony).
    zakres(m_idyZakresu);
    zbierzZakres(m_idyZakresu);
    m_idyZakresu = {};
    return true;
}

// Gathers the records of the finished scope once, so that the indexes and pages that follow walk a
// short list and not the whole database.
void SerwisWWW::zbierzZakres(const IdyZakresu& idy)
{
    m_osobyZakresu.clear();
    m_zwiazkiZakresu.clear();
    // The scope is whole now: the records are tested by the ids the scope's
    // walk read, in the same order, and only those it holds are read.
    for (size_t i = 0; i < idy.osoby.size(); ++i) {
        const qint64 id = idy.osoby[i];
        if (id != IdyZakresu::brak && m_zakres.Obejmuje(static_cast<int>(id)))
            m_osobyZakresu.push_back(m_baza.GetOsobaItem(static_cast<int>(i), false));
    }
    // A union also counts when its own id is not in the scope but both spouses are, as can happen
    // with persons added by a tree view. One whose id is in the scope is kept without regard to
    // its spouses, which is why the index and the union pages test them again.
    for (size_t i = 0; i < idy.zwiazki.size(); ++i) {
        const auto& [id, maz, zona] = idy.zwiazki[i];
        if (id != IdyZakresu::brak &&
            (m_zakres.Obejmuje(static_cast<int>(id)) || (malzonekWZakresie(maz) && malzonekWZakresie(zona))))
            m_zwiazkiZakresu.push_back(m_baza.GetZwiazekItem(static_cast<int>(i), false));
    }
    // Set only when both lists are whole; osobyZakresu and zwiazkiZakresu rely on it.
    m_zakresZebrany = true;
}

// Whether this side keeps a union in: no spouse at all, a spouse in the scope, or an id without a
// person. The lookup in the database comes last, as the first two tests settle most calls cheaply.
bool SerwisWWW::malzonekWZakresie(int id) const
{
    // A spouse id that names no person keeps no union out: such a spouse is
    // none, named as the union names a missing one and linked nowhere.
    return id == -1 || m_zakres.Obejmuje(id) || !m_baza.FindOsoba(id);
}

// The gathered persons, or before the gathering every place of the database's list, empty ones
// included. Callers therefore test for null and for the scope themselves. The records stay the
// database's; the vector is a copy of pointers.
std::vector<TDaneOsoby*> SerwisWWW::osobyZakresu() const
{
    if (m_zakresZebrany)
        return m_osobyZakresu;
    std::vector<TDaneOsoby*> osoby;
    osoby.reserve(static_cast<size_t>(m_baza.GetOsobaCount(false)));
    for (int i = 0; i < m_baza.GetOsobaCount(false); ++i)
        osoby.push_back(m_baza.GetOsobaItem(i, false));
    return osoby;
}

// The same for unions, and with the same duty for the caller to test for null.
std::vector<TRodzina*> SerwisWWW::zwiazkiZakresu() const
{
    if (m_zakresZebrany)
        return m_zwiazkiZakresu;
    std::vector<TRodzina*> zwiazki;
    zwiazki.reserve(static_cast<size_t>(m_baza.GetZwiazekCount(false)));
    for (int i = 0; i < m_baza.GetZwiazekCount(false); ++i)
        zwiazki.push_back(m_baza.GetZwiazekItem(i, false));
    return zwiazki;
}

// Makes the list of trees, the tree pages and then writes the list. The list's text waits in
// TekstDrzew, because the person counts are put into it while the tree pages are made; written
// earlier, it would go out without them.
bool SerwisWWW::generujDrzewa()
{
    // The tree pages fill the list's person counts in: the list is written
    // after them.
    TekstDrzew = RenderujStrone(Strona{.rodzaj = RodzajStrony::Drzewa});
    if (!generujStronyDrzew() || !ZapiszStrone(TekstDrzew, QStringLiteral("drzewa.html")))
        return false;
    TekstDrzew.clear();
#ifdef __GLIBC__
    // The threads that wrote the tree pages' HTML keep the memory they
    // freed in heaps of their own, which the run's next pages cannot use:
    // it goes back to the system before the long lists come.
    malloc_trim(0);
#endif
    // Without the graphic pages no person page links into them.
    if (!m_u.DrzewaGraficzne) {
        m_widokiOsob.clear();
        m_ikonyDrzew.clear();
    }
    return true;
}

bool SerwisWWW::generujMapeMiejsc()
{
    return zapiszWCzesciach(Strona{.rodzaj = RodzajStrony::Miejsca}, QStringLiteral("indeks_miejsc.html"));
}

// The whole page is rendered before the stop is asked, and the question comes before the write.
bool SerwisWWW::generujStatystyke()
{
    // The statistics end early on a stop: such a page is not written.
    const QString strona = RenderujStrone(Strona{.rodzaj = RodzajStrony::Statystyka});
    return !przerwane() && ZapiszStrone(strona, QStringLiteral("stat.html"));
}

bool SerwisWWW::stronyOsob() const
{
    // Until the indexes and the tree pages that link them are all there,
    // the pages are written as for the person index.
    constexpr bool kIndeksyOsobBezStron = true;
    return kIndeksyOsobBezStron || m_u.Rocznice || m_u.IndeksAlfabetyczny || m_u.IndeksChronologiczny ||
           m_u.IndeksZwiazkow || m_u.Drzewa;
}

// Writes a page for each person in the scope. The name "osoby/os" with the id is the one the
// indexes and union pages link to, so it must change in all of them together.
bool SerwisWWW::generujStronyOsob()
{
    if (!stronyOsob())
        return true;
    const std::vector<TDaneOsoby*> osoby = osobyZakresu();
    const int n = static_cast<int>(osoby.size());
    for (int i = 0; i < n; ++i) {
        TDaneOsoby* o = osoby[static_cast<size_t>(i)];
        if (!o || !m_zakres.Obejmuje(o->Id))
            continue;
        const Strona strona{.rodzaj = RodzajStrony::Osoba, .top = QStringLiteral("../"), .osoba = o};
        if (!ZapiszStrone(RenderujCzesci(strona),
                          QStringLiteral("osoby/os") + QString::number(o->Id) + QStringLiteral(".html")))
            return false;
        if (przerwane())
            return false;
        // Covers 650 to 800: with 299 persons, number 150 gives 650 + 22500 / 300 = 725. The added
        // one keeps the divisor above zero and the bar below the step's end value.
        if (m_ustawPostep)
            m_ustawPostep(650 + i * 150 / (n + 1));
    }
    return true;
}

// Writes a page for each union whose two sides pass malzonekWZakresie. This is the test the union
// index begins with, so each row there has a page behind its link. A union with hidden data gets
// its page too.
bool SerwisWWW::generujStronyZwiazkow()
{
    if (!stronyOsob())
        return true;
    const std::vector<TRodzina*> zwiazki = zwiazkiZakresu();
    const int n = static_cast<int>(zwiazki.size());
    for (int i = 0; i < n; ++i) {
        TRodzina* z = zwiazki[static_cast<size_t>(i)];
        if (!z || !malzonekWZakresie(z->Maz) || !malzonekWZakresie(z->Zona))
            continue;
        const Strona strona{.rodzaj = RodzajStrony::Zwiazek, .top = QStringLiteral("../"), .zwiazek = z};
        if (!ZapiszStrone(RenderujCzesci(strona),
                          QStringLiteral("zwiazki/zw") + QString::number(z->ID) + QStringLiteral(".html")))
            return false;
        // Covers 800 to 1000: with 99 unions, number 50 gives 800 + 10000 / 100 = 900.
        if (m_ustawPostep)
            m_ustawPostep(800 + i * 200 / (n + 1));
        if (przerwane())
            return false;
    }
    return true;
}
