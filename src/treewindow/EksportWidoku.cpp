/*
 * Turns a chart into files: an HTML page with a drawn canvas, SVG, WMF, or an HTML text listing of
 * the tree's structure. The drawn exports set the mode of a ChartOutput, hold the view at its
 * origin with WszystkoNaRaz, draw a ChartScene and hand it to a writer. The HTML and SVG writers
 * collect their text in ListaHTML and ListaRysowania, which are then joined into one document. The
 * functions at the end give the target path and tell which exports suit a view's mode.
 */
#include "treewindow/EksportWidoku.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/HtmlSink.h"
#include "chart/RysujWidok.h"
#include "chart/SceneOutputs.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "treewindow/StrukturaHtml.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

constexpr int TrybPotomkow = 1;
constexpr int TrybPrzodkow = 2;
constexpr int TrybObu = 3;
constexpr int TrybWachlarz = 4;

const QString Regula = QStringLiteral("<HR size=\"1\" color=\"#808080\">");

// Looks up the same context that the QT_TRANSLATE_NOOP marks name; with another context the
// translations would not be found.
QString tekst(const char* text)
{
    return QCoreApplication::translate("EksportWidoku", text);
}

// The result is false on purpose: in "WriteTextFile(...) || failed(path)" the message appears only
// when writing failed, and the whole expression still yields false.
bool failed(const QString& path)
{
    orma::showError(
        tekst(QT_TRANSLATE_NOOP("EksportWidoku", "Nie można zapisać pliku: %1")).arg(QDir::toNativeSeparators(path)));
    return false;
}

// A shipped template as lines joined by CR LF; false when it cannot be read.
bool szablon(const QString& nazwa, QString& wynik)
{
    QFile f(ProgramFolder() + QStringLiteral("RaportySzablony/") + nazwa);
    if (!f.open(QIODevice::ReadOnly)) {
        orma::showError(tekst(QT_TRANSLATE_NOOP("EksportWidoku", "Brak pliku szablonu: %1"))
                            .arg(QDir::toNativeSeparators(f.fileName())));
        return false;
    }
    QString t = DecodeTextBytes(f.readAll());
    // CR LF is reduced to LF first, so the join below cannot double the CR. For example "a", CR
    // LF, "b", LF ends as "a", CR LF, "b": one final line break is dropped, and callers add their
    // own.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    wynik = t.split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
    return true;
}

// Numbers of the canvas block: the shortest decimal form.
QString liczba(double v)
{
    return LiczbaJS(v);
}

// The whole chart on one page of its size: the view drawn from its origin
// with nothing culled, and put back afterwards.
class WszystkoNaRaz
{
public:
    WszystkoNaRaz(TWidokChart& w, ChartOutput& out)
        : m_w(w),
          m_x(w.ScrollX),
          m_y(w.ScrollY)
    {
        // The page is as large as the chart, so everything fits on one page.
        out.StronaEksportu = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
        out.OutputPageWidth = w.SzerokoscWykresu;
        w.ScrollX = 0;
        w.ScrollY = 0;
        w.Widok.Ustawienia.RysujWszystko = true;
    }
    // Runs on each way out of the scope, so the user's scroll position returns even after an early
    // exit.
    ~WszystkoNaRaz()
    {
        m_w.ScrollX = m_x;
        m_w.ScrollY = m_y;
        m_w.Widok.Ustawienia.RysujWszystko = false;
    }
    WszystkoNaRaz(const WszystkoNaRaz&) = delete;
    WszystkoNaRaz& operator=(const WszystkoNaRaz&) = delete;

private:
    TWidokChart& m_w;
    int m_x;
    int m_y;
};

} // namespace

QString TeksturaWidokuPng(TWidokChart& w)
{
    const ZestawParametrow& z = w.Widok.Ustawienia.Zestaw;
    // An empty result stands for "no texture", whether it is switched off, cannot be loaded or
    // cannot be encoded; HtmlCanvasDiv then uses the plain background colour.
    if (!z.Tekstura)
        return {};
    LoadTlo(w);
    if (w.Tekstura.isNull() || w.Tekstura.width() <= 0 || w.Tekstura.height() <= 0)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!w.Tekstura.save(&buffer, "PNG"))
        return {};
    return QString::fromLatin1(bytes.toBase64());
}

// Wraps whatever ListaHTML already holds, so it has to run after the blocks are in the list.
// Without tlo the block gets a border but no background; with a texture the colour is still given
// beside it.
void HtmlCanvasDiv(ChartOutput& out, TWidokChart& w, double szer, double wys, bool tlo, const QString& teksturaPng)
{
    const ZestawParametrow& z = w.Widok.Ustawienia.Zestaw;
    QString styl = QStringLiteral("overflow:hidden;height:") + liczba(wys) + QStringLiteral("px;width:") +
                   liczba(szer) + QStringLiteral("px;");
    styl += QStringLiteral("border-style: solid;border-color: ") + KolorHtml(z.RamkaKolor) +
            QStringLiteral(";border-width: 1px;");
    if (tlo) {
        if (teksturaPng.isEmpty())
            styl += QStringLiteral("background-color: ") + KolorHtml(z.KolorTla) + QLatin1Char(';');
        else
            styl += QStringLiteral("background: ") + KolorHtml(z.KolorTla) +
                    QStringLiteral(" url(data:image/png;base64,") + teksturaPng + QStringLiteral(");");
    }
    out.ListaHTML.prepend(QStringLiteral("<div id=\"canvas_view\" style=\"") + styl + QStringLiteral("\">"));
    out.ListaHTML.append(QStringLiteral("</div>"));
}

void EksportHtmlGraficzny(ChartOutput& out, TWidokChart& w, bool tlo)
{
    // Drawing needs the chart, writing only the scene and the opening tag. Both steps must get the
    // same output, since the first opens the script block in ListaRysowania and the second closes
    // it.
    QString otwarcie;
    const ChartScene scena = RysujHtmlGraficzny(out, w, tlo, otwarcie);
    ZapiszHtmlGraficzny(out, scena, otwarcie);
}

ChartScene RysujHtmlGraficzny(ChartOutput& out, TWidokChart& w, bool tlo, QString& otwarcieKanwy)
{
    out.SetHtmlMode();
    // Lives until the function returns, so the caller gets the finished scene with the scroll
    // position already restored.
    WszystkoNaRaz stan(w, out);
    const QString tekstura = tlo ? TeksturaWidokuPng(w) : QString();
    out.ListaRysowania.append(QStringLiteral("<script type=\"text/javascript\">"));
    // Only the HTML is written from this drawing: what the painted outputs
    // and SVG alone show is neither laid out nor kept.
    ChartScene scena;
    scena.writeOnly(SceneTarget::Html);
    RysujWidokDo(scena, w, out, 0, 0, 1.0, true);
    // The canvas block as it would close the output's blocks, taken apart.
    ChartOutput kanwa;
    // With an empty list the call leaves exactly two entries, the opening and the closing div. The
    // first is handed to the caller, and ZapiszHtmlGraficzny adds the closing one itself.
    HtmlCanvasDiv(kanwa, w, w.SzerokoscWykresu, w.WysokoscWykresu, tlo, tekstura);
    otwarcieKanwy = kanwa.ListaHTML.constFirst();
    return scena;
}

void ZapiszHtmlGraficzny(ChartOutput& out, const ChartScene& scena, const QString& otwarcieKanwy)
{
    // The scene is written before the div is put around the list; in the other order its blocks
    // would land outside the canvas.
    HtmlSink(out).write(scena);
    out.ListaRysowania.append(QStringLiteral("</script>"));
    out.ListaHTML.prepend(otwarcieKanwy);
    out.ListaHTML.append(QStringLiteral("</div>"));
}

bool ZapiszHtmlWidoku(TWidokChart& w, const QString& plik, bool tlo, ChartPrintStop* druk)
{
    QString strona;
    // The template is read before the costly drawing; when it is missing, szablon has already told
    // the user.
    if (!szablon(QStringLiteral("r_widok_html.htm"), strona))
        return false;
    ChartOutput out;
    out.Druk = druk;
    EksportHtmlGraficzny(out, w, tlo);
    // Done before the chart's blocks are joined on, so chart text that happens to contain the
    // placeholder is left alone. The name is escaped because it is free text going into markup.
    strona.replace(QStringLiteral("<#TITLE_TREE>"), HtmlEscape(w.Widok.Nazwa));
    // The script comes after the HTML blocks, so the elements exist when it runs. The template
    // leaves the body open, and it is closed here.
    const QString tekst = strona + QStringLiteral("\r\n") + out.ListaHTML.join(QStringLiteral("\r\n")) +
                          QStringLiteral("\r\n") + out.ListaRysowania.join(QStringLiteral("\r\n")) +
                          QStringLiteral("\r\n</BODY></HTML>");
    return WriteTextFile(tekst, plik, false) || failed(plik);
}

void EksportSvg(ChartOutput& out, TWidokChart& w)
{
    out.SetSvgMode();
    WszystkoNaRaz stan(w, out);
    const ChartScene scena = RysujWidok(w, out, 0, 0, 1.0, true);
    SvgSink(out).write(scena);
}

bool ZapiszSvgWidoku(TWidokChart& w, const QString& plik)
{
    ChartOutput out;
    EksportSvg(out, w);
    QStringList linie;
    linie << QStringLiteral("<?xml version=\"1.0\"?>")
          << QStringLiteral("<svg width=\"") + liczba(w.SzerokoscWykresu) + QStringLiteral("\" height=\"") +
                 liczba(w.WysokoscWykresu) + QStringLiteral("\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">");
    // SVG paints in document order, so the entries of ListaHTML lie beneath those of
    // ListaRysowania.
    linie += out.ListaHTML;
    linie += out.ListaRysowania;
    linie << QStringLiteral("</svg>");
    return WriteTextFile(linie.join(QStringLiteral("\r\n")), plik, false) || failed(plik);
}

bool ZapiszWidokWMF(TWidokChart& w, const QString& plik)
{
    // The whole chart as one picture: drawn like an export page of the chart's size.
    ChartOutput out;
    out.SetPdfMode();
    WszystkoNaRaz stan(w, out);
    ChartScene scena;
    // The frame enters the scene first and the chart's items are appended after it, which keeps
    // the two in one picture.
    DrawPdfPageFrame(scena, w, out, w.SzerokoscWykresu, w.WysokoscWykresu, false, true, true, true, true);
    const ChartScene rysunek = RysujWidok(w, out, 0, 0, 1.0, true);
    for (const SceneItem& item : rysunek.items)
        scena.add(item);
    return SaveSceneWmf(scena, plik, SceneTarget::Pdf);
}

QString StrukturaDrzewaHtml(TWidokChart& w, int tag)
{
    QString strona;
    if (!szablon(QStringLiteral("r_widok.htm"), strona))
        return {};
    const TUstawiniaWidoku& u = w.Widok.Ustawienia;
    const bool zdjecia = u.ZdjeciaType != 3;
    QString sekcja;
    // 10 gives the ancestors, 11 the ancestors in linear form and 12 the descendants. Any other
    // tag leaves the section empty but still produces a page with its heading.
    switch (tag) {
    case 10:
        sekcja = QStringLiteral("<b>") + GetTekst(208) + QStringLiteral("</b><BR><BR>") +
                 HtmlStrukturaPrzodkow(w.Korzen, w, zdjecia, true);
        break;
    case 11:
        sekcja = QStringLiteral("<b>") + GetTekst(208) + QStringLiteral("</b><BR><BR>") +
                 HtmlStrukturaPrzodkowLiniowa(w.Korzen, w, w.Korzen.Osoba, w.Korzen.Id, zdjecia, true, true);
        break;
    case 12:
        sekcja = QStringLiteral("<b>") + GetTekst(209) + QStringLiteral("</b><BR><BR>") +
                 HtmlStrukturaPotomkow(w.Korzen, w, -1, zdjecia, true);
        break;
    default:
        break;
    }
    if (u.NaglowekR)
        strona += HtmlEscape(u.NaglowekT) + Regula;
    strona += QStringLiteral("<BR><b>") + HtmlEscape(ParametrWidokuTekst(w.Widok, 100)) + QStringLiteral("</b>");
    strona += QStringLiteral("<BR><BR>") + sekcja;
    if (u.StopkaR)
        strona += Regula + HtmlEscape(GetStopkaText(w));
    return strona + QStringLiteral("<BR></BODY></HTML>");
}

bool ZapiszStruktureDrzewa(TWidokChart& w, int tag, const QString& plik)
{
    const QString strona = StrukturaDrzewaHtml(w, tag);
    // The page text is empty only when the template could not be read, and that message has been
    // shown, so no second one follows.
    if (strona.isEmpty())
        return false;
    return WriteTextFile(strona, plik, false) || failed(plik);
}

QString PlikHtmlWidoku(const TWidokChart& w, const QString& folderRoboczy)
{
    // Only builds the path and creates no folder. A work folder "C:/Dane" and a view whose file
    // name comes out as "Nowak" give "C:/Dane/Drzewa/Nowak.html".
    return IncludeTrailingSlash(folderRoboczy) + QStringLiteral("Drzewa/") + TextToFileName(w.Widok.Nazwa) +
           QStringLiteral(".html");
}

bool GrafikaWidokuDostepna(const TWidokChart& w)
{
    return w.Widok.TypZob == 1 && w.Widok.Ustawienia.Tryb != TrybWachlarz;
}

bool StrukturaPrzodkowDostepna(const TWidokChart& w)
{
    // Mode 3 holds both directions and passes here as well as in StrukturaPotomkowDostepna; mode 4
    // passes only here, although GrafikaWidokuDostepna refuses it.
    const int t = w.Widok.Ustawienia.Tryb;
    return t == TrybPrzodkow || t == TrybObu || t == TrybWachlarz;
}

bool StrukturaPotomkowDostepna(const TWidokChart& w)
{
    const int t = w.Widok.Ustawienia.Tryb;
    return t == TrybPotomkow || t == TrybObu;
}
