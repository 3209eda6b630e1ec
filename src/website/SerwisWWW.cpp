#include "website/SerwisWWW.h"

#include "chart/TrybWyjscia.h"
#include "datafile/FiltrDanych.h"
#include "datafile/IdScope.h"
#include "datafile/PersonTextServices.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/TemplateTags.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/WebMediaContext.h"
#include "platform/Folders.h"
#include "platform/RichTextDocument.h"
#include "reports/ReportCanvas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTextDocument>
#include <QUrl>

#include <utility>

namespace {

// Texts of the website run.
constexpr int kTekstFolderZabroniony = 96800;
constexpr int kTekstFolderObcy = 96801;
constexpr int kTekstZastapic = 96802;
constexpr int kTekstNazwaStartowa = 96803;
constexpr int kTekstBrakSzablonu = 96804;
constexpr int kTekstZapis = 96805;
constexpr int kTekstMonografie = 96806;

QString szablonySerwisu()
{
    return QStringLiteral("HTMLSzablony/");
}

// A file name as a link names it: the file itself keeps the name, the
// address carries every sign a web address could read otherwise encoded.
QString adresPliku(const QString& nazwa)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(nazwa));
}

QString czytajTekst(const QString& sciezka, bool* ok = nullptr)
{
    QFile f(sciezka);
    const bool otwarty = f.open(QIODevice::ReadOnly);
    if (ok)
        *ok = otwarty;
    if (!otwarty)
        return {};
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

// The folder without its last "/", links followed when it exists (else the
// folder as written, cleaned).
QStringList postaci(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QStringList p{QDir::cleanPath(folder)};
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
        if (f == QLatin1String("/"))
            return true;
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
    const QString l = nazwa.toLower();
    return (l.endsWith(QLatin1String(".html")) && l.size() > 5) || (l.endsWith(QLatin1String(".htm")) && l.size() > 4);
}

// Everything the run changes of the program while it lasts, put back on
// every way out: the website flags, the multimedia HTML's context, the id
// scope, the display profile and the canvas's links to the run.
class StanProgramu
{
public:
    StanProgramu(KVBaza& baza, ReportCanvas& canvas)
        : m_baza(baza)
        , m_canvas(canvas)
        , m_gBaza(gBaza)
        , m_generowanie(gGenerowanieSerwisu)
        , m_zyjace(gSerwisZyjaceJakZastrzezone)
        , m_nazwyZId(gSerwisNazwyPlikowZId)
        , m_wideo(gSerwisSzablonWideo)
        , m_media(gWebMediaContext)
        , m_zakres(baza.Zakres)
        , m_zakresAktywny(baza.ZakresAktywny)
        , m_profil(canvas.ProfilWyswietlania)
        , m_szerokosc(canvas.SzerokoscDanychWWW)
        , m_opis(OpisOsobyRaportu)
        , m_powiazania(canvas.Serwis)
        , m_indeks(canvas)
    {
        gBaza = &baza;
    }
    ~StanProgramu()
    {
        gGenerowanieSerwisu = m_generowanie;
        gSerwisZyjaceJakZastrzezone = m_zyjace;
        gSerwisNazwyPlikowZId = m_nazwyZId;
        gSerwisSzablonWideo = m_wideo;
        gWebMediaContext = m_media;
        m_baza.GetZakres();
        m_baza.Zakres = m_zakres;
        m_baza.ZakresAktywny = m_zakresAktywny;
        m_canvas.ProfilWyswietlania = m_profil;
        m_canvas.SzerokoscDanychWWW = m_szerokosc;
        OpisOsobyRaportu = m_opis;
        m_canvas.Serwis = m_powiazania;
        gBaza = m_gBaza;
    }
    StanProgramu(const StanProgramu&) = delete;
    StanProgramu& operator=(const StanProgramu&) = delete;

private:
    KVBaza& m_baza;
    ReportCanvas& m_canvas;
    KVBaza* m_gBaza;
    bool m_generowanie;
    int m_zyjace;
    bool m_nazwyZId;
    QString m_wideo;
    WebMediaContext m_media;
    IdList m_zakres;
    bool m_zakresAktywny;
    FiltrDanych m_profil;
    QString m_szerokosc;
    KV_OpisOsoby m_opis;
    ReportCanvas::PowiazaniaSerwisu m_powiazania;
    ReportCanvas::IndeksRodzin m_indeks; // the family lookups of the pages, for the run
};

} // namespace

SrodowiskoSerwisu SrodowiskoSerwisu::Programu()
{
    SrodowiskoSerwisu s;
    s.folderProgramu = ProgramFolder();
    s.folderKonfiguracji = gConfigFolder;
    s.plikDanych = gBaza ? gBaza->PlikDanych : QString();
    s.folderDomowy = QDir::homePath();
    return s;
}

SerwisWWW::SerwisWWW(KVBaza& baza, ReportCanvas& canvas, const UstawieniaSerwisuWWW& ustawienia,
                     const SrodowiskoSerwisu& srodowisko)
    : m_baza(baza)
    , m_canvas(canvas)
    , m_u(ustawienia.DlaGeneratora())
    , m_sr(srodowisko)
{
    const QString kat = NormalizePath(m_u.WWWKat.trimmed());
    if (!kat.isEmpty())
        m_folder = IncludeTrailingSlash(QDir::cleanPath(kat));
}

SerwisWWW::~SerwisWWW() = default;

QStringList SerwisWWW::Szablony()
{
    const QString h = szablonySerwisu();
    return {h + QStringLiteral("szablon.htm"),     h + QStringLiteral("stylekv.css"),
            h + QStringLiteral("drzewo.gif"),      h + QStringLiteral("monografia.gif"),
            h + QStringLiteral("znakzwiazku.png"), h + QStringLiteral("znakzgonu.gif"),
            h + QStringLiteral("close_button.png"), h + QStringLiteral("zdjecie_www.htm"),
            QStringLiteral("RaportySzablony/arrow.png")};
}

QString SerwisWWW::PlikStartowy() const
{
    return m_folder + m_u.LabeledEditStart;
}

PrzygotowanieSerwisu SerwisWWW::Sprawdz() const
{
    const auto odmowa = [](const QString& tekst) { return PrzygotowanieSerwisu{PrzygotowanieSerwisu::Odmowa, tekst}; };
    if (m_folder.isEmpty() || !QDir::isAbsolutePath(m_folder))
        return odmowa(GetTekst(243));
    const QFileInfo info(QDir::cleanPath(m_folder));
    if (info.exists() && !info.isDir())
        return odmowa(GetTekst(243));
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(m_folder));
    QStringList chronione{m_sr.folderDomowy, m_sr.folderProgramu, m_sr.folderKonfiguracji};
    if (!m_sr.plikDanych.isEmpty())
        chronione << QFileInfo(m_sr.plikDanych).absolutePath();
    chronione.removeAll(QString());
    if (folderZabroniony(m_folder, chronione))
        return odmowa(GetTekstFormat1(kTekstFolderZabroniony, folder));
    if (!nazwaStartowaPoprawna(m_u.LabeledEditStart))
        return odmowa(GetTekstFormat1(kTekstNazwaStartowa, m_u.LabeledEditStart));
    for (const QString& s : Szablony())
        if (!QFileInfo(m_sr.folderProgramu + s).isFile())
            return odmowa(GetTekstFormat1(kTekstBrakSzablonu, QDir::toNativeSeparators(m_sr.folderProgramu + s)));
    if (!info.exists())
        return {PrzygotowanieSerwisu::Gotowe, {}};
    if (QFileInfo::exists(m_folder + PlikiSerwisu::NazwaListy()))
        return {PrzygotowanieSerwisu::Pytanie, GetTekst(kTekstZastapic)};
    if (PlikiSerwisu::MaInnePliki(m_folder))
        return odmowa(GetTekstFormat1(kTekstFolderObcy, folder));
    return {PrzygotowanieSerwisu::Gotowe, {}};
}

QString SerwisWWW::Podsumowanie() const
{
    if (!Blad.isEmpty())
        return Blad;
    if (!NieprzeksztalconeMonografie.isEmpty())
        return GetTekstFormat1(kTekstMonografie, NieprzeksztalconeMonografie.join(QStringLiteral(", ")));
    return {};
}

bool SerwisWWW::przerwane()
{
    if (!Przerwano && m_przerwij && m_przerwij())
        Przerwano = true;
    return Przerwano;
}

bool SerwisWWW::ZapiszStrone(const QString& tekst, const QString& nazwa)
{
    return m_pliki && m_pliki->Zapisz(nazwa, TextFileBytes(tekst, false));
}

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
    const QString baza = kropka > ukosnik ? nazwa.left(kropka) : nazwa;
    return m_pliki->Zapisz(baza + QStringLiteral("_min.bmp"), bajty);
}

QString SerwisWWW::NazwaIndeksuMultimediow(int rodzaj)
{
    switch (rodzaj) {
    case 1: return QStringLiteral("m_zdjecie");
    case 2:
    case 3: return QStringLiteral("m_audio_wideo");
    case 4: return QStringLiteral("m_url");
    case 5: return QStringLiteral("m_inne");
    default: return {};
    }
}

// ---- the frame --------------------------------------------------------------

QString SerwisWWW::tlo() const
{
    QString styl = QStringLiteral("background-color:") + KolorHtml(m_u.PanelKolor) + QLatin1Char(';');
    if (!m_u.AdvFileNameEditPlikGraficzny.isEmpty()) {
        const QString plik = ResolveMediaPath(m_u.AdvFileNameEditPlikGraficzny, QStringLiteral("WWW"));
        if (FileExistsEx(plik))
            styl += QStringLiteral(" background-image: url(") + Top + QStringLiteral("media/") +
                    adresPliku(QFileInfo(plik).fileName().toLower()) + QStringLiteral(")") + QLatin1Char(';') +
                    m_u.LabeledEditTloStyl;
    }
    return QStringLiteral(" style=\"") + HtmlEscape(styl) + QLatin1Char('"');
}

QString SerwisWWW::menu() const
{
    const auto pozycja = [](const QString& adres, const QString& nazwa) -> QString {
        return QStringLiteral("<a href=\"") + adres + QStringLiteral("\">") + nazwa + QStringLiteral("</a>");
    };
    static const QString kSeparator = QStringLiteral("&nbsp;&#149;&nbsp;");
    QString wlasne;
    for (const UstawieniaSerwisuWWW::Odnosnik& o : m_u.ValueListEditorURL) {
        if (o.nazwa.isEmpty() || o.adres.isEmpty())
            continue;
        if (!wlasne.isEmpty())
            wlasne += kSeparator;
        wlasne += pozycja(HtmlEscape(o.adres), HtmlEscape(o.nazwa));
    }
    QString m;
    if (!wlasne.isEmpty() && m_u.PolozenieMenu == 0)
        m += wlasne + QStringLiteral("&nbsp;&#149;&nbsp");
    m += pozycja(QStringLiteral("<#TOP_M>") + HtmlEscape(m_u.LabeledEditStart), HtmlEscape(GetTekst(409)));
    const QString multimedia = m_u.CheckBoxTylkoZdjecia ? QStringLiteral("<#TOP_M>indeksy/") +
                                                              NazwaIndeksuMultimediow(1) + QStringLiteral(".html")
                                                        : QStringLiteral("<#TOP_M>indeks_m.html");
    const std::pair<bool, std::pair<QString, int>> strony[] = {
        {m_u.CheckBoxWidoki, {QStringLiteral("<#TOP_M>drzewa.html"), 410}},
        {m_u.CheckBoxHistoriaRodziny, {QStringLiteral("<#TOP_M>historia.html"), 411}},
        {m_u.CheckBoxIndeksAlaf, {QStringLiteral("<#TOP_M>indeks_a.html"), 412}},
        {m_u.CheckBoxIndeksChrono, {QStringLiteral("<#TOP_M>indeks_ch.html"), 413}},
        {m_u.CheckBoxIndeksZw, {QStringLiteral("<#TOP_M>indeks_zw.html"), 418}},
        {m_u.CheckBoxIndeksMulti, {multimedia, 414}},
        {m_u.CheckBoxZdjeciaGrupowe, {QStringLiteral("<#TOP_M>zg.html"), 419}},
        {m_u.CheckBoxMonografie, {QStringLiteral("<#TOP_M>monografie.html"), 525}},
        {m_u.CheckBoxMiejsca, {QStringLiteral("<#TOP_M>indeks_miejsc.html"), 566}},
        {m_u.CheckBoxStatystyka, {QStringLiteral("<#TOP_M>stat.html"), 415}},
        {m_u.CheckBoxRocznice, {QStringLiteral("<#TOP_M>indeks_r.html"), 416}},
        {m_u.CheckBoxZrodla, {QStringLiteral("<#TOP_M>zrodla.html"), 420}},
        {m_u.CheckBoxKartyGrobow, {QStringLiteral("<#TOP_M>karty_grobow.html"), 622}},
    };
    for (const auto& s : strony)
        if (s.first)
            m += kSeparator + pozycja(s.second.first, HtmlEscape(GetTekst(s.second.second)));
    if (!wlasne.isEmpty() && m_u.PolozenieMenu == 1)
        m += QStringLiteral("&nbsp;&#149;&nbsp") + wlasne;
    if (m_u.CheckBoxKontakt)
        m += kSeparator + pozycja(QStringLiteral("<#TOP_M>kontakt.html"), HtmlEscape(GetTekst(417)));
    return m;
}

QString SerwisWWW::zawartosc() const
{
    QString z = RodzajStrony == 21
                    ? QStringLiteral("<table class=\"Tresc\" border=\"0\" width=\"95%\" height=\"100%\">")
                    : QStringLiteral("<table class=\"Tresc\" border=\"0\" width=\"") +
                          HtmlEscape(m_u.LabeledEditSerwisSzerokosc) + QStringLiteral("\" height=\"100%\">");
    z += RodzajStrony == 11 || (RodzajStrony == 21 && BiezacyWidok != -1)
             ? QStringLiteral("<tr><td align=\"center\" valign=\"top\">")
             : QStringLiteral("<tr><td valign=\"top\">");
    switch (RodzajStrony) {
    case 1: z += m_u.MemoStartHtml.join(QStringLiteral("\r\n")); break;
    case 101: z += QStringLiteral("<BR>") + m_u.MemoKontakt.join(QStringLiteral("\r\n")); break;
    case 2: z += BiezacyWidok != -1 ? QStringLiteral("<#WIDOK>") : QStringLiteral("<#WIDOKI_LIST>"); break;
    case 30: z += QStringLiteral("<#MONOGRAFIA_LIST>"); break;
    case 5: z += QStringLiteral("<#ZWIAZKI_LIST>"); break;
    case 40: z += QStringLiteral("<#MIEJSCA_MAPA>"); break;
    case 8: z += QStringLiteral("<#OSOBA>"); break;
    case 9: z += QStringLiteral("<#ZWIAZEK>"); break;
    case 12: z += BiezacaHistoria != -1 ? QStringLiteral("<#HISTORIA>") : QStringLiteral("<#HISTORIA_LIST>"); break;
    case 15:
        z += BiezaceZdjecieGrupowe != -1 ? QStringLiteral("<#ZDJECIE_GRUPOWE>")
                                         : QStringLiteral("<#ZDJECIAGRUPOWE_LIST>");
        break;
    case 20: z += BiezaceZrodlo == -1 ? QStringLiteral("<#ZRODLA_LIST>") : QStringLiteral("<#ZRODLO_ODWOLANIA>"); break;
    case 21:
        if (BiezacyWidok != -1)
            z += QStringLiteral("<#WIDOK_HTML>");
        break;
    case 50: z += QStringLiteral("<#KARTY_GROBOW_LIST>"); break;
    default: break; // the index, multimedia and statistics pages come with their writers
    }
    z += QStringLiteral("</td></tr>");
    QString stopka = UstawieniaSerwisuWWW::MemoStopka().join(QStringLiteral("\r\n"));
    stopka.replace(QStringLiteral("STOPKA"), m_u.LabeledEditStopkaStrony);
    if (m_u.AdvComboBoxWyrownanie == 0)
        stopka = QStringLiteral("<div style=\"text-align: left\">") + stopka + QStringLiteral("</div>");
    else if (m_u.AdvComboBoxWyrownanie == 2)
        stopka = QStringLiteral("<div style=\"text-align: right\">") + stopka + QStringLiteral("</div>");
    return z + stopka + QStringLiteral("</table>");
}

QString SerwisWWW::PageProducerSerwisHTMLTag(const QString& tag, const QMap<QString, QString>&)
{
    if (tag == QLatin1String("TOP_HOME"))
        return Top;
    if (tag == QLatin1String("TOP"))
        return QStringLiteral("<#TOP>");
    if (tag == QLatin1String("TOP_M"))
        return QStringLiteral("<#TOP_M>");
    if (tag == QLatin1String("KEYWORDS"))
        return HtmlEscape(m_u.LabeledEditWyrazyKluczowe);
    if (tag == QLatin1String("DESCRIPTION"))
        return HtmlEscape(m_u.LabeledEditOpisStrony);
    if (tag == QLatin1String("AUTHOR"))
        return HtmlEscape(m_u.LabeledEditAutorStrony);
    if (tag == QLatin1String("TYTUL_STRONY"))
        return HtmlEscape(m_u.LabeledEditTytulSerwisu);
    if (tag == QLatin1String("TYTUL"))
        return HtmlEscape(m_u.LabeledEditTytul);
    if (tag == QLatin1String("KODOWANIE"))
        return QStringLiteral("UTF-8");
    if (tag == QLatin1String("FILE_CLOSE_BUTTON")) {
        // The same picture on every page: read once a run.
        if (m_przyciskZamknij.isNull())
            m_przyciskZamknij = QStringLiteral("data:image/png;base64,") +
                                FileToBase64(m_sr.folderProgramu + szablonySerwisu() + QStringLiteral("close_button.png"));
        return m_przyciskZamknij;
    }
    if (tag == QLatin1String("STYLE_STRONY"))
        return QStringLiteral("li {padding-top:3px;padding-bottom:3px}  a, td {font-size: 11pt !important;"
                              "padding-top: 2px; padding-bottom: 2px;} .WierszNieParzysty, .WierszParzysty{ "
                              "height: 30px;}") +
               (m_u.CheckBoxPrzezroczysteTabele ? QStringLiteral(" .TabelaListaOsob {opacity:0.7;}") : QString());
    if (tag == QLatin1String("BODY_ONUNLOAD"))
        return RodzajStrony == 21 ? QStringLiteral(" onload=\"showHash()\" ") : QString();
    // The background and the menu differ only by the way to the root.
    if (tag == QLatin1String("TLO")) {
        QString& t = m_tlo[Top];
        if (t.isNull())
            t = tlo();
        return t;
    }
    if (tag == QLatin1String("MENU")) {
        QString& m = m_menu[Top];
        if (m.isNull())
            m = menu();
        return m;
    }
    if (tag == QLatin1String("ZAWARTOSC_POLE"))
        return zawartosc();
    return {};
}

QString SerwisWWW::PageProducerOsobyHTMLTag(const QString& tag)
{
    if (tag == QLatin1String("TOP_M"))
        return QStringLiteral("../");
    if (tag == QLatin1String("OSOBA"))
        return QStringLiteral("<BR>") + m_canvas.StronaOsobyWWW(BiezacaOsoba, true, false, m_u.CheckBoxKopiuj);
    if (tag == QLatin1String("ZWIAZEK"))
        return QStringLiteral("<BR>") + m_canvas.StronaZwiazkuWWW(BiezacyZwiazek, true, false, m_u.CheckBoxKopiuj);
    return {};
}

QString SerwisWWW::PageProducerHomePageHTMLTag(const QString& tag)
{
    if (tag == QLatin1String("NAZWA_ZDJECIA")) {
        const QString plik = ResolveMediaPath(m_u.AdvFileNameEditHomePageFile, QStringLiteral("WWW"));
        QString nazwa = QFileInfo(plik).fileName().toLower();
        if (nazwa == QLatin1String("zdjecie.gif"))
            nazwa = QStringLiteral("zdjecie.png");
        // A start picture that cannot be copied leaves its address empty-handed.
        if (!nazwa.isEmpty() && m_pliki && !m_pliki->Zawiera(QStringLiteral("media/") + nazwa))
            m_pliki->Kopiuj(QStringLiteral("media/") + nazwa, plik);
        return adresPliku(nazwa);
    }
    return {};
}

QString SerwisWWW::RenderujStrone(int rodzaj)
{
    RodzajStrony = rodzaj;
    // The frame depends on the page's kind, its way to the root and the
    // record kinds the frame names, not on the person or union of the page:
    // the person and union pages share their first pass.
    const QString klucz = QString::number(rodzaj) + QLatin1Char('|') + Top + QLatin1Char('|') +
                          QString::number(BiezacyWidok) + QLatin1Char('|') + QString::number(BiezacaHistoria) +
                          QLatin1Char('|') + QString::number(BiezaceZdjecieGrupowe) + QLatin1Char('|') +
                          QString::number(BiezaceZrodlo);
    auto it = m_ramki.find(klucz);
    if (it == m_ramki.end())
        it = m_ramki.insert(klucz, ParsedTemplate(ReplaceTemplateTags(
                                       m_szablon, [this](const QString& tag, const QMap<QString, QString>& p) {
                                           return PageProducerSerwisHTMLTag(tag, p);
                                       })));
    return it->Fill([this, rodzaj](const QString& tag, const QMap<QString, QString>&) {
        return rodzaj == 8 || rodzaj == 9 ? PageProducerOsobyHTMLTag(tag) : PageProducerHomePageHTMLTag(tag);
    });
}

// ---- monographs --------------------------------------------------------------

void SerwisWWW::RejestrujMonografie(const QString& link, const QString& nazwa, int rodzaj)
{
    MonografieLinki << link;
    MonografieNazwy << nazwa;
    MonografieRodzaje << rodzaj;
}

QString SerwisWWW::LinkMonografii(int idObiektu, const QString& nazwa, int rodzaj, const QString& prefiks)
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    if (!m_baza.HasMonografia(idObiektu))
        return {};
    if ((rodzaj == 1 && !p.MonografieOsob) || (rodzaj == 2 && !p.MonografieZwiazki) || p.MonografieStatus == 0)
        return {};
    const QString rvf = ReportCanvas::PlikMonografii(idObiektu);
    if (!FileExistsEx(rvf) || !m_canvas.CzyMonografiaWZakresie(idObiektu) || m_monografieOdmowione.contains(idObiektu))
        return {};
    const QString id = QString::number(idObiektu);
    const QString strona = QStringLiteral("monografie/m_") + id + QStringLiteral(".html");
    if (!m_pliki || !m_pliki->Zawiera(strona)) {
        QTextDocument doc;
        const RichTextReadResult odczyt = ReadRichTextDocument(rvf, doc);
        if (odczyt.status != RichTextReadResult::Ok) {
            // Neither linked nor listed: the page would not be there.
            m_monografieOdmowione.insert(idObiektu);
            NieprzeksztalconeMonografie << nazwa;
            return {};
        }
        const QString tresc = HtmlFragmentOfDocument(doc, [&](int n, const QImage& obraz) -> QString {
            if (obraz.isNull())
                return {};
            const QString plik = QStringLiteral("zdjecia/") + id + QStringLiteral("_img_") + QString::number(n) +
                                 QStringLiteral(".jpg");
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
        if (!ZapiszStrone(html, strona))
            return {};
        RejestrujMonografie(strona, nazwa, rodzaj);
    }
    return QStringLiteral(" <a href=\"") + prefiks + strona + QStringLiteral("\" target=\"_blank\"><img  title=\"") +
           QStringLiteral("monografia\" border=\"0\" src=\"") + prefiks + QStringLiteral("media/monografia.gif\"></a> ");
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
    for (const auto& [zrodlo, cel] : pliki)
        if (!m_pliki->Kopiuj(cel, zrodlo) && !m_pliki->Blad().isEmpty())
            return false;
    if (!m_u.AdvFileNameEditPlikGraficzny.isEmpty()) {
        const QString plik = ResolveMediaPath(m_u.AdvFileNameEditPlikGraficzny, QStringLiteral("WWW"));
        const QString nazwa = QFileInfo(plik).fileName().toLower();
        if (!nazwa.isEmpty() && FileExistsEx(plik))
            m_pliki->Kopiuj(QStringLiteral("media/") + nazwa, plik);
    }
    return m_pliki->Blad().isEmpty();
}

void SerwisWWW::listaPlikowMediow()
{
    m_baza.ClearNazwyPlikow();
    QStringList sciezki;
    for (int i = 0; i < m_baza.Zdjecia.Count(); ++i)
        sciezki << m_baza.Zdjecia.At(i)->GetFilePath(false);
    for (const auto& o : m_baza.Odwolania) {
        if (!o)
            continue;
        sciezki << o->GetPlik(1, false) << o->GetPlik(2, false);
    }
    m_baza.AddNazwyPlikow(sciezki);
}

void SerwisWWW::zakres()
{
    const bool usun = m_canvas.ProfilWyswietlania.UsunDaneZastrzezone;
    m_baza.ZakresAktywny = true;
    m_baza.GetZakres();
    for (int i = 0; i < m_baza.GetOsobaCount(false); ++i) {
        TDaneOsoby* o = m_baza.GetOsobaItem(i, false);
        if (!o || !m_u.CzyWybraneRodziny(o->Grupa()))
            continue;
        m_baza.AddToZakres(o->Id);
        if (usun && !IsOsobaVisible(*o))
            continue;
        for (int id : o->Zdjecia)
            AddToZakres(m_baza, id);
        for (int id : o->Zdarzenia)
            AddToZakres(m_baza, id);
    }
    for (int i = 0; i < m_baza.GetZwiazekCount(false); ++i) {
        TRodzina* z = m_baza.GetZwiazekItem(i, false);
        if (!z)
            continue;
        if (!m_baza.IsInZakres(z->ID) && !m_u.CzyWybraneRodziny(z->GRUPA))
            continue;
        if ((z->Maz != -1 && !m_baza.IsInZakres(z->Maz)) || (z->Zona != -1 && !m_baza.IsInZakres(z->Zona)))
            continue;
        AddToZakres(m_baza, z->ID);
        if (usun && z->IsDaneZastrzezone())
            continue;
        for (int id : z->Zdjecia)
            AddToZakres(m_baza, id);
        for (int id : z->Zdarzenia)
            AddToZakres(m_baza, id);
    }
}

bool SerwisWWW::kopiujMedia()
{
    const FiltrDanych& p = m_canvas.ProfilWyswietlania;
    const int n = m_baza.Zdjecia.Count();
    const auto rozszerzenie = [](const QString& sciezka) -> QString {
        const QString e = QFileInfo(sciezka).suffix();
        return e.isEmpty() ? QString() : QLatin1Char('.') + e.toLower();
    };
    for (int i = 0; i < n; ++i) {
        const TZdjecie* z = m_baza.Zdjecia.At(i);
        if (m_baza.IsInZakres(z->ID) && IsZdjecieIncluded(*z, p.Multimedia, p.LimitMultimediowMB)) {
            const QString plik = z->GetFilePath(false);
            if (FileExistsEx(plik)) {
                const QString cel = QStringLiteral("media/") +
                                    (m_baza.GetNazwaPlikuWWW(z->ID, QString(), plik) + rozszerzenie(plik)).toLower();
                if (!m_pliki->Zawiera(cel) && m_pliki->Kopiuj(cel, plik) && z->Typ == TZdjecie::TypZdjecie)
                    MiniaturaWWW(plik, cel, -1);
                if (!m_pliki->Blad().isEmpty())
                    return false;
            }
        }
        if (m_ustawPostep)
            m_ustawPostep(1000 + i * 400 / (n + 1));
        if (przerwane())
            return false;
    }
    for (const auto& o : m_baza.Odwolania) {
        if (!o || !m_canvas.CzyOdwolanieWZakresie(o.get()) || !m_baza.IsInZakres(o->IdObiektu))
            continue;
        for (int numer : {1, 2}) {
            const QString plik = o->GetPlik(numer, false);
            if (plik.isEmpty() || !FileExistsEx(plik))
                continue;
            const QString cel = QStringLiteral("media/") +
                                (m_baza.GetNazwaPlikuWWW(o->ID, QLatin1Char('_') + QString::number(numer), plik) +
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

bool SerwisWWW::GenerujStrony(const std::function<void(int)>& ustawPostep, const std::function<bool()>& przerwij)
{
    Przerwano = false;
    Blad.clear();
    NieprzeksztalconeMonografie.clear();
    m_monografieOdmowione.clear();
    m_plikiListy.clear();
    m_przerwij = przerwij;
    m_ustawPostep = ustawPostep;
    m_przyciskZamknij.clear();
    m_tlo.clear();
    m_menu.clear();
    m_ramki.clear();
    const auto postep = [&ustawPostep](int pozycja) {
        if (ustawPostep)
            ustawPostep(pozycja);
    };

    bool ok = false;
    m_szablon = czytajTekst(m_sr.folderProgramu + szablonySerwisu() + QStringLiteral("szablon.htm"), &ok);
    if (!ok) {
        Blad = GetTekstFormat1(kTekstBrakSzablonu,
                               QDir::toNativeSeparators(m_sr.folderProgramu + szablonySerwisu() + QStringLiteral("szablon.htm")));
        return false;
    }
    m_pliki = std::make_unique<PlikiSerwisu>(m_folder);
    if (!m_pliki->Rozpocznij()) {
        Blad = GetTekstFormat1(kTekstZapis, m_pliki->Blad());
        m_pliki.reset();
        return false;
    }

    StanProgramu stan(m_baza, m_canvas);
    // The profile the website's presets or the user stored for it.
    const int numer = m_u.LUComboProfil + 10;
    FiltrDanych profil;
    if (!loadFiltrDanych(profil, FiltrDanychProfilName(numer)))
        applyFiltrPreset(profil, numer, false);
    m_canvas.UstawProfil(profil);
    m_canvas.SzerokoscDanychWWW = m_u.LabeledEditSzerokoscDancyhZwiazku;
    gGenerowanieSerwisu = true;
    gSerwisNazwyPlikowZId = m_u.CheckBoxKopiuj && m_u.CheckBoxTworzNazwyPoID;
    gSerwisZyjaceJakZastrzezone = m_u.CheckBoxZyjaceJakZastrzezone ? 1 : 0;
    gSerwisSzablonWideo = m_u.LabeledEditOdtwarzaniePlikuWideo.trimmed();
    gWebMediaContext.websiteFolder = m_folder;
    gWebMediaContext.pictureTemplate =
        czytajTekst(m_sr.folderProgramu + szablonySerwisu() + QStringLiteral("zdjecie_www.htm"));
    gWebMediaContext.placesMap = false;
    gWebMediaContext.writePage = [this](const QString& nazwa, const QString& tekst) {
        if (!m_pliki->Zawiera(nazwa))
            ZapiszStrone(tekst, nazwa);
    };
    m_canvas.Serwis.linkMonografii = [this](int id, const QString& nazwa, int rodzaj, const QString& prefiks) -> QString {
        return LinkMonografii(id, nazwa, rodzaj, prefiks);
    };

    const auto koniec = [this](bool zapisane) {
        m_ustawPostep = nullptr;
        m_przerwij = nullptr;
        if (!zapisane || Przerwano) {
            if (!Przerwano && Blad.isEmpty())
                Blad = GetTekstFormat1(kTekstZapis, m_pliki->Blad());
            m_pliki->Porzuc();
            m_pliki.reset();
            return false;
        }
        m_plikiListy = m_pliki->Lista();
        const bool w = m_pliki->Zatwierdz();
        if (!w)
            Blad = GetTekstFormat1(kTekstZapis, m_pliki->Blad());
        m_pliki.reset();
        return w;
    };

    listaPlikowMediow();
    if (!kopiujStale())
        return koniec(false);

    // The start and contact pages.
    Top.clear();
    MonografieLinki.clear();
    MonografieNazwy.clear();
    MonografieRodzaje.clear();
    if (!ZapiszStrone(RenderujStrone(1), m_u.LabeledEditStart))
        return koniec(false);
    if (m_u.CheckBoxKontakt && !ZapiszStrone(RenderujStrone(101), QStringLiteral("kontakt.html")))
        return koniec(false);

    zakres();
    postep(50);
    if (przerwane())
        return koniec(false);
    for (int pozycja : {150, 250, 400, 500, 600, 650})
        postep(pozycja);

    // The person and union pages go with the indexes and the tree pages that
    // link them; until those exist, they are written as for the person index.
    constexpr bool kIndeksyOsobBezStron = true;
    const bool stronyOsob = kIndeksyOsobBezStron || m_u.CheckBoxRocznice || m_u.CheckBoxIndeksAlaf ||
                            m_u.CheckBoxIndeksChrono || m_u.CheckBoxIndeksZw || m_u.CheckBoxWidoki;
    if (stronyOsob) {
        Top = QStringLiteral("../");
        const int n = m_baza.GetOsobaCount(false);
        for (int i = 0; i < n; ++i) {
            TDaneOsoby* o = m_baza.GetOsobaItem(i, false);
            if (!o || !m_baza.IsInZakres(o->Id))
                continue;
            BiezacaOsoba = o;
            if (!ZapiszStrone(RenderujStrone(8), QStringLiteral("osoby/os") + QString::number(o->Id) +
                                                     QStringLiteral(".html")))
                return koniec(false);
            if (przerwane())
                return koniec(false);
            postep(650 + i * 150 / (n + 1));
        }
        BiezacaOsoba = nullptr;
    }
    postep(800);
    if (przerwane())
        return koniec(false);

    // Union pages with the person pages: a person page links its unions.
    if (stronyOsob) {
        Top = QStringLiteral("../");
        const int n = m_baza.GetZwiazekCount(false);
        for (int i = 0; i < n; ++i) {
            TRodzina* z = m_baza.GetZwiazekItem(i, false);
            if (!z || (z->Maz != -1 && !m_baza.IsInZakres(z->Maz)) || (z->Zona != -1 && !m_baza.IsInZakres(z->Zona)))
                continue;
            BiezacyZwiazek = z;
            if (!ZapiszStrone(RenderujStrone(9), QStringLiteral("zwiazki/zw") + QString::number(z->ID) +
                                                     QStringLiteral(".html")))
                return koniec(false);
            postep(800 + i * 200 / (n + 1));
            if (przerwane())
                return koniec(false);
        }
        BiezacyZwiazek = nullptr;
    }
    postep(1000);
    Top.clear();

    if (m_u.CheckBoxKopiuj && !kopiujMedia())
        return koniec(false);
    postep(1400);
    if (przerwane())
        return koniec(false);
    return koniec(true);
}
