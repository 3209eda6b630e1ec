/*
 * Builds the table of files to publish and sends them to the portal row by row. Zbuduj collects
 * the rows from the database and the working folder and writes the page of trees; the commands
 * Wszystko and WybranyPlik then prepare each file (przygotuj), upload it (wyslijWiersz) and keep
 * the outcome in the row's state. An empty state means not yet checked. The flags m_stop and
 * m_zajety are shared by the commands: the first ends a run early, the second keeps a second
 * command from starting inside a running one. Zbuduj has to run first, as it supplies the rows,
 * the folder and the login parameters.
 */
#include "publisher/ListaPublikacji.h"

#include "datafile/MonografieRegistry.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "model/TZdjecie.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/AtomicBatchWriter.h"
#include "platform/HttpsClient.h"
#include "platform/RichTextDocument.h"
#include "publisher/OpcjePublikacji.h"
#include "publisher/PrzygotowaniePublikacji.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

namespace {

const QString kDane = QStringLiteral("dane.xml");
const QString kStrona = QStringLiteral("dane_widoki.txt");
const QString kPrefiksRoboczy = QStringLiteral(".ormaweb-temp-");

QString Monografia(const QString& id)
{
    return QStringLiteral("monografia_") + id + QStringLiteral(".txt");
}

// The path's extension with its dot, letter case kept; empty when none.
QString Rozszerzenie(const QString& sciezka)
{
    const QString suffix = QFileInfo(sciezka).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

bool JestPlikiem(const QString& sciezka)
{
    return !sciezka.isEmpty() && QFileInfo(sciezka).isFile();
}

// The files of the staging folder into the target folder, each either wholly
// new or untouched.
bool Umiesc(const QStringList& pliki, const QString& cel, QStringList* umieszczone, QString* blad)
{
    AtomicBatchWriter wsad;
    for (const QString& p : pliki) {
        QFile in(p);
        if (!in.open(QIODevice::ReadOnly)) {
            *blad = QDir::toNativeSeparators(p) + QStringLiteral(": ") + in.errorString();
            return false;
        }
        const QString docelowy = cel + QFileInfo(p).fileName();
        // A failed Write only leaves the loop; the outcome is decided by Commit below, and the
        // list of placed files is emptied if that fails, so the caller never gets names from a
        // failed batch.
        if (!wsad.Write(docelowy,
                        [&in](QIODevice& f, QString* error) { return AtomicBatchWriter::CopyStream(in, f, error); }))
            break;
        umieszczone->append(docelowy);
    }
    if (!wsad.Commit()) {
        *blad = wsad.Error();
        umieszczone->clear();
        return false;
    }
    return true;
}

// The text of a converted monograph; the export writes UTF-8.
QString TekstPliku(const QString& sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bajty = f.readAll();
    // The byte order mark is cut because this text is embedded in the middle of another page.
    if (bajty.startsWith("\xEF\xBB\xBF"))
        bajty.remove(0, 3);
    return QString::fromUtf8(bajty);
}

} // namespace

ParametryListy ParametryZPrzygotowania(KVBaza& baza, const GrupyDrzew& grupy, const OpcjePublikacji& opcje,
                                       const PrzekazaniePublikacji& przygotowanie, const QString& plikIni,
                                       OknoLogowania logowanie)
{
    ParametryListy p;
    p.baza = &baza;
    p.grupy = grupy;
    // The folder is made absolute and ends with a slash, as file names are simply appended to it
    // later.
    p.folderRoboczy = QDir(opcje.Katalog).absolutePath() + QLatin1Char('/');
    p.folderMonografii = przygotowanie.folderMonografii;
    p.skalujZdjecia = przygotowanie.skalujZdjecia;
    p.szerokoscZdjec = przygotowanie.szerokoscZdjec;
    for (const QString& plik : przygotowanie.pliki) {
        const QString nazwa = QFileInfo(plik).fileName();
        bool liczba = false;
        // The id is cut out by position: "drzewo_12.pdf" has 13 characters, so mid(7, 2) gives
        // "12". Building the name again from the id and comparing drops files that only happen to
        // have digits in that place.
        const int id = nazwa.mid(7, nazwa.size() - 11).toInt(&liczba);
        if (liczba && nazwa == NazwaPdfDrzewa(id))
            p.pdfyDrzew << id;
    }
    p.plikIni = plikIni;
    p.logowanie = std::move(logowanie);
    return p;
}

bool CzyAdresSieciowy(const QString& sciezka)
{
    // Anything shorter than 5 characters counts as a local path, so a bare "ftp:" is not an
    // address. The prefix is compared without regard to letter case.
    if (sciezka.size() < 5)
        return false;
    const QString duze = sciezka.toUpper();
    return duze.startsWith(QLatin1String("HTTP")) || duze.startsWith(QLatin1String("FTP"));
}

// Writes a narrower copy of a picture to cel. False covers both "no scaling needed" and "scaling
// failed", and the caller then sends the source file unchanged, so no picture is lost through an
// unreadable format or a failed write.
bool PrzeskalujZdjecie(const QString& zrodlo, const QString& cel, bool skaluj, int szerokosc)
{
    static const QStringList kPomijane{QStringLiteral(".TXT"),  QStringLiteral(".XML"), QStringLiteral(".DOC"),
                                       QStringLiteral(".HTML"), QStringLiteral(".RVF"), QStringLiteral(".PDF")};
    if (kPomijane.contains(Rozszerzenie(zrodlo).toUpper()))
        return false;
    QImageReader czytnik(zrodlo);
    czytnik.setAutoTransform(false);
    const QByteArray format = czytnik.format();
    if (format.isEmpty() || !skaluj || szerokosc <= 0)
        return false;
    QSize rozmiar = czytnik.size();
    QImage obraz;
    // Some formats do not tell their size before they are decoded. The picture read here is kept
    // in obraz, so the step further down does not read from the same reader again.
    if (!rozmiar.isValid()) {
        obraz = czytnik.read();
        rozmiar = obraz.size();
    }
    // Pictures are only ever made smaller. The width given by the user is the limit, and one of
    // exactly that width stays as it is.
    if (rozmiar.width() <= szerokosc || rozmiar.height() <= 0)
        return false;
    // A format Qt reads but cannot write goes as it is.
    if (!QImageWriter::supportedImageFormats().contains(format))
        return false;
    const double czynnik = double(rozmiar.width()) / szerokosc;
    // The height follows the same factor, cut to a whole number: 3000 x 2000 at width 800 has the
    // factor 3.75 and becomes 800 x 533. A strip of 4000 x 2 would come to 0, which cannot be
    // written, hence the minimum of 1.
    const int wysokosc = std::max(1, int(rozmiar.height() / czynnik));
    if (obraz.isNull())
        obraz = czytnik.read();
    if (obraz.isNull())
        return false;
    const QImage wynik = obraz.scaled(szerokosc, wysokosc, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImageWriter pisarz(cel, format);
    return pisarz.write(wynik);
}

bool EksportujStroneRVF(const QString& rvf, const QString& tekst, const QString& kod, QStringList* obrazy,
                        QString* blad)
{
    HtmlFragmentResult wynik;
    const bool ok = ConvertRichTextToHtml(rvf, tekst, kod, wynik, blad);
    // The list of written pictures is handed over even when the conversion failed, so a caller has
    // to look at the result first.
    if (obrazy)
        *obrazy = wynik.written;
    return ok;
}

// Builds the HTML of the page of trees: one table for each group, then the hidden monograph
// dialogs, then the script that opens them. It also returns each view's id with a flag saying
// whether its PDF exists, from which Zbuduj makes rows. Views without a PDF get no table row and
// are named in one message at the end.
StronaDrzew UtworzStroneDrzew(const KVBaza& baza, const GrupyDrzew& grupy, const QString& folderMonografii,
                              const std::function<bool(int idWidoku)>& jestPdf)
{
    StronaDrzew strona;
    QString tekstGrup;
    // Counts through all groups, because a view that stands in two groups gets two icons and each
    // needs its own element id. Both icons open the same dialog, whose id comes from the view.
    int otwieracz = 1;
    // Ids as texts, each once: the portal lists them in this order.
    QMap<QString, bool> pdfy;
    // The key keeps one dialog per view however often the view is listed. Like pdfy, the map sorts
    // its keys as text, so id 10 comes before id 9.
    QMap<QString, int> monografie;
    QStringList skrypt{QStringLiteral("\n"), QStringLiteral("<script>\n")};
    QStringList brakujace;

    for (const GrupyDrzew::Grupa& grupa : grupy.Grupy()) {
        QString blok = HtmlEscape(grupa.nazwa) + QStringLiteral("<div  class=\"opisTekstowy\" >") +
                       QStringLiteral("<table width=\"600\">");
        int l = 0;
        for (const GrupyDrzew::Drzewo& d : grupa.drzewa) {
            const QString id = QString::number(d.id);
            const TWidok* widok = baza.FindWidok(d.id);
            if (!widok) {
                orma::showMessage(QStringLiteral("Brak Drzewa o ID: ") + id);
                continue;
            }
            // jestPdf is asked once per view; later appearances use the stored answer, so a
            // missing PDF is also reported only once.
            if (!pdfy.contains(id)) {
                const bool jest = jestPdf && jestPdf(d.id);
                pdfy.insert(id, jest);
                if (!jest)
                    brakujace << widok->Nazwa + QStringLiteral(" [ID: ") + id + QLatin1Char(']');
            }
            if (!pdfy.value(id))
                continue;
            // Numbers only the rows really written. With the second of three views skipped, the
            // others read 1 and 2, and the row colours still alternate.
            ++l;
            blok += (l % 2 == 1) ? QStringLiteral("<tr class=\"NaglowekParzysty\">")
                                 : QStringLiteral("<tr class=\"NaglowekNieParzysty\">");
            blok += QStringLiteral("<td width=25  align=\"right\">") + QString::number(l) + QStringLiteral(". </td>");
            blok += QStringLiteral("<td   align=\"left\">") + HtmlEscape(widok->Nazwa) + QStringLiteral("</td>");
            // The link is spelled out here, so it has to agree with the name NazwaPdfDrzewa gives,
            // under which the PDF's row is uploaded.
            blok += QStringLiteral("<td width=\"100\"><a href=\"index.php?show=ods&name=drzewo_") + id +
                    QStringLiteral(".pdf\">PDF</a></td>");
            const bool maMonografie =
                HasMonografia(baza, d.id) && JestPlikiem(folderMonografii + MonografiaFileName(d.id));
            if (!maMonografie) {
                blok += QStringLiteral("<td width=\"80\">&nbsp;</td>");
            } else {
                const int k = otwieracz++;
                blok += QStringLiteral("<td width=\"80\" align=\"right\"><img border=\"0\" id=\"opener_") +
                        QString::number(k) +
                        QStringLiteral("\" style=\"cursor:pointer;cursor:hand;\" src=\"image/monografia.gif\"  "
                                       "alt=\"\" title=\"\"></td>");
                monografie.insert(id, d.id);
                skrypt << QStringLiteral("$( \"#opener_") + QString::number(k) +
                              QStringLiteral("\" ).click(function() { $( \"#monografia_") + id +
                              QStringLiteral("\" ).dialog( \"open\" );});\n");
            }
            blok += QStringLiteral("</tr>");
        }
        blok += QStringLiteral("</table></div>");
        // A group left without a single row is dropped together with its heading.
        if (l > 0)
            tekstGrup += blok;
    }

    QString tekstMonografii;
    if (!monografie.isEmpty()) {
        // The text is only embedded: the monograph's own row converts it
        // again, with its pictures, before it goes.
        QTemporaryDir roboczy;
        for (auto it = monografie.cbegin(); it != monografie.cend(); ++it) {
            const QString plik = roboczy.filePath(Monografia(it.key()));
            QString tresc;
            // A failed conversion leaves tresc empty, but the dialog is still written, since the
            // icon in the table already refers to it. The code passed here, "monogr" and the id,
            // is the same one PrzygotujPlik passes for the monograph's own row; change both
            // together.
            if (roboczy.isValid() && EksportujStroneRVF(folderMonografii + MonografiaFileName(it.value()), plik,
                                                        QStringLiteral("monogr") + it.key(), nullptr))
                tresc = TekstPliku(plik);
            tekstMonografii += QStringLiteral("<div id=\"monografia_") + it.key() +
                               QStringLiteral("\" title=\"Monografia\">") + tresc + QStringLiteral("</div>");
            skrypt << QStringLiteral("$( \"#monografia_") + it.key() +
                          QStringLiteral("\").dialog({ autoOpen: false });\n");
            skrypt << QStringLiteral("$( \"#monografia_") + it.key() +
                          QStringLiteral("\").dialog({ width: 900,height: 600 });\n");
        }
    }
    skrypt << QStringLiteral("</script>\n");

    strona.tekst = tekstGrup + tekstMonografii;
    for (const QString& linia : std::as_const(skrypt))
        strona.tekst += linia + QStringLiteral("\r\n");
    for (auto it = pdfy.cbegin(); it != pdfy.cend(); ++it)
        strona.pdfy.append({it.key().toInt(), it.value()});
    if (!brakujace.isEmpty())
        orma::showMessage(QStringLiteral("Nie utworzono pliku PDF drzewa, pominięto je na stronie drzew:\n") +
                          brakujace.join(QLatin1Char('\n')));
    return strona;
}

ListaPublikacji::ListaPublikacji(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int ListaPublikacji::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_wiersze.size());
}

int ListaPublikacji::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LiczbaKolumn;
}

QString ListaPublikacji::RozmiarTekst(double kb)
{
    // The Polish format is fixed rather than taken from the system, so 12.5 reads "12,50" on every
    // computer.
    return QLocale(QLocale::Polish, QLocale::Poland).toString(kb, 'f', 2);
}

QString ListaPublikacji::RozmiarMBTekst() const
{
    return RozmiarTekst(RozmiarMB());
}

QVariant ListaPublikacji::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_wiersze.size())
        return {};
    const WierszPublikacji& w = m_wiersze[index.row()];
    if (role == Qt::TextAlignmentRole && (index.column() == KolumnaLp || index.column() == KolumnaRozmiar))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case KolumnaLp:
        return QString::number(index.row() + 1);
    case KolumnaStatus:
        return w.stan;
    case KolumnaNazwa:
        return w.staly ? w.nazwa : QDir::toNativeSeparators(w.nazwa);
    case KolumnaRozmiar:
        return RozmiarTekst(w.rozmiarKB);
    default:
        return {};
    }
}

QVariant ListaPublikacji::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case KolumnaLp:
        return QStringLiteral("LP");
    case KolumnaStatus:
        return QStringLiteral("Status");
    case KolumnaNazwa:
        return QStringLiteral("Nazwa pliku");
    case KolumnaRozmiar:
        return QStringLiteral("Rozmiar pliku [KB]");
    default:
        return {};
    }
}

// Measures the file at the moment the row is added, so a generated file has to be written before
// its row. A missing file keeps its row, marked BrakPliku and with size 0; the total m_rozmiarKB,
// which is set to zero only in Zbuduj, grows with each call.
void ListaPublikacji::dodaj(WierszPublikacji w)
{
    if (!JestPlikiem(w.plik)) {
        w.stan = StanPliku::BrakPliku;
        w.rozmiarKB = 0;
    } else {
        w.rozmiarKB = GetFileSizeKB(w.plik);
    }
    m_rozmiarKB += w.rozmiarKB;
    m_wiersze.append(std::move(w));
}

// Rebuilds the whole table inside one model reset. Without a database only the two fixed rows come
// out, the program data first and the page of trees last, and the page is then taken from the
// folder as it lies there.
void ListaPublikacji::Zbuduj(const ParametryListy& parametry)
{
    beginResetModel();
    m_parametry = parametry;
    m_wiersze.clear();
    m_rozmiarKB = 0;
    QString folder = parametry.folderRoboczy;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_parametry.folderRoboczy = folder;

    // The row is filled by position: state, shown name, local file, size, remote name, code and
    // the mark of a fixed row.
    dodaj({QString(), QStringLiteral("Dane programu"), folder + kDane, 0, kDane, QStringLiteral("1"), true});
    if (KVBaza* baza = parametry.baza) {
        for (const auto& z : baza->Zdjecia) {
            if (z->Typ == TZdjecie::TypStronaWWW)
                continue;
            const QString p = z->GetFilePath(false);
            dodaj({QString(), p, p, 0, QString::number(z->ID) + Rozszerzenie(p),
                   z->Typ == TZdjecie::TypDokument ? QStringLiteral("5") : QStringLiteral("0"), false});
        }
        for (const auto& g : baza->ZdjeciaGrupowe) {
            const QString p = g->GetPlik(false);
            dodaj({QString(), p, p, 0, QString::number(g->ID) + Rozszerzenie(p), QStringLiteral("0"), false});
        }
        for (const auto& o : baza->Odwolania) {
            // The names of one citation always start at "_1".
            int n = 1;
            for (int skan = 1; skan <= 2; ++skan) {
                // The number n counts scans that are used, not their places: if citation 7 has
                // only its second scan, that file goes as "7_1" plus its extension. Empty paths
                // and network addresses do not use up a number.
                const QString p = o->GetPlik(skan, false);
                if (p.isEmpty() || CzyAdresSieciowy(p))
                    continue;
                dodaj({QString(), p, p, 0,
                       QString::number(o->ID) + QLatin1Char('_') + QString::number(n) + Rozszerzenie(p), QString(),
                       false});
                ++n;
            }
        }
        for (const TMonografia& m : std::as_const(baza->Monografie)) {
            const QString p = parametry.folderMonografii + MonografiaFileName(m.ID);
            // Unlike a picture, a monograph without its file gets no row at all.
            if (JestPlikiem(p))
                dodaj({QString(), p, p, 0, QString::number(m.ID), QStringLiteral("2"), false});
        }
        const QSet<int> zapisane(parametry.pdfyDrzew.cbegin(), parametry.pdfyDrzew.cend());
        // A PDF counts only if the preparation listed it and the file is still there; either test
        // alone would let in an old file of the folder or a vanished one.
        const StronaDrzew strona = UtworzStroneDrzew(*baza, parametry.grupy, parametry.folderMonografii, [&](int id) {
            return zapisane.contains(id) && JestPlikiem(folder + NazwaPdfDrzewa(id));
        });
        for (const auto& pdf : strona.pdfy) {
            const QString p = folder + NazwaPdfDrzewa(pdf.first);
            WierszPublikacji w{QString(), p, p, 0, NazwaPdfDrzewa(pdf.first), QStringLiteral("5"), false};
            if (!pdf.second)
                w.plik.clear(); // an older PDF of the folder is not this publication's
            dodaj(std::move(w));
        }
        AtomicBatchWriter wsad;
        const QByteArray bajty = QByteArray("\xEF\xBB\xBF") + strona.tekst.toUtf8();
        // If the new page cannot be written, an older one must not go out in its place. It is
        // removed, and the row added below then shows BrakPliku.
        if (!wsad.Write(folder + kStrona, bajty) || !wsad.Commit()) {
            orma::showMessage(wsad.Error());
            QFile::remove(folder + kStrona);
        }
    }
    dodaj({QString(), QStringLiteral("Drzewa"), folder + kStrona, 0, kStrona, QStringLiteral("1"), true});
    m_stop = false;
    endResetModel();
}

void ListaPublikacji::ustawStan(int wiersz, const QString& stan)
{
    // Does nothing for a row outside the list or an unchanged state, so views are told to repaint
    // only on a real change, and only the status cell.
    if (wiersz < 0 || wiersz >= m_wiersze.size() || m_wiersze[wiersz].stan == stan)
        return;
    m_wiersze[wiersz].stan = stan;
    Q_EMIT dataChanged(index(wiersz, KolumnaStatus), index(wiersz, KolumnaStatus));
}

// Gives the file to send for a row and any further files that belong to it. Fixed rows and rows
// with code 5 go straight from their own path. Others are made in a staging folder and copied to
// temp/ when complete, because the staging folder is deleted when this method returns, before the
// upload.
bool ListaPublikacji::PrzygotujPlik(int wiersz, QString* plik, QStringList* dodatkowe, QString* blad)
{
    dodatkowe->clear();
    const WierszPublikacji& w = m_wiersze.at(wiersz);
    *plik = w.plik;
    if (w.kod == QStringLiteral("5") || w.staly)
        return true;
    const QString folder = m_parametry.folderRoboczy;
    const QString temp = folder + QStringLiteral("temp/");
    if (!QDir().mkpath(temp)) {
        *blad = QDir::toNativeSeparators(temp);
        return false;
    }
    QTemporaryDir staging(folder + kPrefiksRoboczy + QStringLiteral("XXXXXX"));
    if (!staging.isValid()) {
        *blad = QDir::toNativeSeparators(folder) + QStringLiteral(": ") + staging.errorString();
        return false;
    }
    const QString roboczy = staging.path() + QLatin1Char('/');
    QStringList gotowe;
    if (w.kod == QStringLiteral("2")) {
        const QString tekst = roboczy + Monografia(w.nazwaZdalna);
        QStringList obrazy;
        QString przyczyna;
        if (!EksportujStroneRVF(w.plik, tekst, QStringLiteral("monogr") + w.nazwaZdalna, &obrazy, &przyczyna)) {
            *blad = QDir::toNativeSeparators(w.plik) + QStringLiteral(": ") + przyczyna;
            return false;
        }
        // The text must come first: Umiesc keeps the order, and below the first file becomes the
        // main one and the rest the additional ones.
        gotowe << tekst << obrazy;
    } else {
        const QString cel = roboczy + w.nazwaZdalna;
        if (!PrzeskalujZdjecie(w.plik, cel, m_parametry.skalujZdjecia, m_parametry.szerokoscZdjec))
            return true; // sent byte for byte
        gotowe << cel;
    }
    QStringList umieszczone;
    if (!Umiesc(gotowe, temp, &umieszczone, blad))
        return false;
    *plik = umieszczone.value(0);
    *dodatkowe = umieszczone.mid(1);
    return true;
}

// Decides whether a sending command may start, and tells the user why not. After a login it still
// answers false, even if the login succeeded, so the user has to start the command again. The size
// limit comes last, as it is read from the session after the login check.
bool ListaPublikacji::moznaWysylac(SesjaPortalu& sesja)
{
    // Nothing starts inside a command that runs (its messages let clicks in).
    if (sesja.Polaczony() || m_zajety)
        return false;
    if (!sesja.MaAdres()) {
        // Said before anything else: no login could help.
        orma::showMessage(sesja.KomunikatBrakuAdresu());
        return false;
    }
    if (!sesja.Zalogowany()) {
        orma::showMessage(KomunikatZaloguj());
        Zaloguj(sesja);
        return false;
    }
    if (!RozmiarDozwolony(sesja.maksimumMB, RozmiarMB())) {
        orma::showMessage(KomunikatRozmiaru(sesja.maksimumMB));
        return false;
    }
    m_stop = false;
    return true;
}

bool ListaPublikacji::Zaloguj(SesjaPortalu& sesja)
{
    if (sesja.Polaczony() || m_zajety)
        return false;
    if (!sesja.MaAdres()) {
        orma::showMessage(sesja.KomunikatBrakuAdresu());
        return false;
    }
    m_stop = false;
    const HttpsRun polaczenie(sesja.klient);
    // With false the session itself reports when it is busy, through wToku, instead of the whole
    // call counting as busy. The stop flag is cleared before and after, so a stop pressed during
    // the login does not reach the next command.
    const PodpietaSesja podpieta(*this, sesja, false);
    const bool zalogowano = sesja.Zaloguj(m_parametry.logowanie, m_parametry.plikIni);
    m_stop = false;
    return zalogowano;
}

bool ListaPublikacji::przygotuj(int wiersz, QString* plik, QStringList* dodatkowe)
{
    // A file gone since the list was built is told by its row, not taken
    // for a broken connection.
    if (!QFileInfo(m_wiersze.at(wiersz).plik).isFile()) {
        ustawStan(wiersz, StanPliku::BrakPliku);
        return false;
    }
    QString blad;
    if (PrzygotujPlik(wiersz, plik, dodatkowe, &blad))
        return true;
    ustawStan(wiersz, StanPliku::Blad);
    orma::showMessage(blad);
    return false;
}

// Ties the session's callbacks to this list for the life of the object. The earlier callbacks are
// saved in the initializers, before the body replaces them, and the destructor puts them back on
// every way out. m_zewnetrzna is true when the list was already busy or no whole command runs; the
// busy flag is then left to whoever set it.
ListaPublikacji::PodpietaSesja::PodpietaSesja(ListaPublikacji& lista, SesjaPortalu& sesja, bool calaKomenda)
    : m_lista(lista),
      m_zewnetrzna(lista.m_zajety || !calaKomenda),
      m_sesja(sesja),
      m_przerwij(sesja.przerwij),
      m_postep(sesja.postep),
      m_wToku(sesja.wToku)
{
    sesja.przerwij = [&lista] { return lista.m_stop; };
    sesja.postep = [&lista](qint64 a, qint64 b) { Q_EMIT lista.postep(a, b); };
    if (!calaKomenda)
        sesja.wToku = [&lista](bool trwa) { lista.ustawZajety(trwa); };
    if (!m_zewnetrzna)
        lista.ustawZajety(true);
}

ListaPublikacji::PodpietaSesja::~PodpietaSesja()
{
    m_sesja.przerwij = std::move(m_przerwij);
    m_sesja.postep = std::move(m_postep);
    m_sesja.wToku = std::move(m_wToku);
    if (!m_zewnetrzna)
        m_lista.ustawZajety(false);
}

void ListaPublikacji::ustawZajety(bool trwa)
{
    if (m_zajety == trwa)
        return;
    m_zajety = trwa;
    Q_EMIT zajety(trwa);
}

// False means only that the connection failed or was stopped. An error answered by the portal
// gives true, with the row set to Blad, so callers must read the state to tell success from
// refusal.
bool ListaPublikacji::wyslijWiersz(SesjaPortalu& sesja, int wiersz, const QString& plik, const QStringList& dodatkowe)
{
    const WierszPublikacji& w = m_wiersze.at(wiersz);
    QStringList pliki{plik};
    // A monograph's row keeps only the id as its remote name, so the full name is built here: "12"
    // goes as "monografia_12.txt". Its pictures go under their own file names.
    QStringList nazwy{w.kod == QStringLiteral("2") ? Monografia(w.nazwaZdalna) : w.nazwaZdalna};
    for (const QString& d : dodatkowe) {
        pliki << d;
        nazwy << QFileInfo(d).fileName();
    }
    for (int i = 0; i < pliki.size(); ++i) {
        ustawStan(wiersz, StanPliku::WTrakcie);
        QString odpowiedz;
        if (!sesja.Wyslij(pliki[i], nazwy[i], &odpowiedz))
            return false;
        // Any answer ends the uncertainty about a lost connection, so the row no longer qualifies
        // for an automatic repeat.
        m_wiersze[wiersz].przerwany = false;
        QString komunikat;
        const QString stan = StanPoOdpowiedzi(odpowiedz, false, &komunikat);
        ustawStan(wiersz, stan);
        if (stan == StanPliku::Blad) {
            orma::showMessage(komunikat);
            return true; // the portal answered: the run goes on with the next row
        }
    }
    return true;
}

void ListaPublikacji::Wszystko(SesjaPortalu& sesja)
{
    if (!moznaWysylac(sesja))
        return;
    Q_EMIT wierszBiezacy(-1);
    // The checks and uploads of the command go on one connection.
    const HttpsRun polaczenie(sesja.klient);
    // Declared after the connection object and so destroyed before it: the callbacks are restored
    // and the busy flag is cleared while the connection run still exists.
    const PodpietaSesja podpieta(*this, sesja);

    int podjete = 0;
    int wyslane = 0;
    int bledy = 0;
    bool przerwano = false;
    for (int i = 0; i < m_wiersze.size() && !m_stop; ++i) {
        const QString przed = m_wiersze[i].stan;
        // A row in Blad is normally skipped; only one whose upload was cut off is tried again.
        // Rows already sent or without a file are passed over as well, so a second run continues
        // where the first ended.
        const bool ponow = m_wiersze[i].przerwany && przed == StanPliku::Blad;
        if (!przed.isEmpty() && przed != StanPliku::Nowy && !ponow)
            continue;
        ++podjete;
        Q_EMIT wierszBiezacy(i);
        QString plik;
        QStringList dodatkowe;
        if (!przygotuj(i, &plik, &dodatkowe)) {
            ++bledy;
            continue;
        }
        // Only rows with an empty state are checked at the portal. Fixed rows are sent without
        // asking, and a row already marked Nowy was checked by an earlier run. If the check itself
        // breaks off, the state stays empty and the next run asks again.
        if (!m_wiersze[i].staly && przed.isEmpty()) {
            QString odpowiedz;
            if (!sesja.Sprawdz(m_wiersze[i].nazwaZdalna, QFileInfo(plik).size(), &odpowiedz)) {
                przerwano = true;
                break;
            }
            QString komunikat;
            const QString stan = StanPoOdpowiedzi(odpowiedz, true, &komunikat);
            ustawStan(i, stan);
            if (stan == StanPliku::Blad) {
                orma::showMessage(komunikat);
                ++bledy;
                continue;
            }
        }
        // A stop during the preparation or the check takes effect here, before the upload starts.
        // A row just found to be Nowy keeps that state and is sent next time.
        if (m_stop)
            break;
        if (m_wiersze[i].staly || m_wiersze[i].stan == StanPliku::Nowy || ponow) {
            // A repeated row goes back to Nowy, not Blad, when the user stops it. wyslijWiersz may
            // already have cleared przerwany after a first file, and a plain Blad would then be
            // skipped by the next run.
            const QString przedWyslaniem = ponow ? StanPliku::Nowy : m_wiersze[i].stan;
            if (!wyslijWiersz(sesja, i, plik, dodatkowe)) {
                przerwano = true;
                // A stop by the user is not counted as an error; a lost connection is.
                if (!przerwijWiersz(i, przedWyslaniem))
                    ++bledy;
                break;
            }
            if (m_wiersze[i].stan == StanPliku::Wyslano)
                ++wyslane;
            else
                ++bledy;
        }
    }
    Q_EMIT postep(0, 1);
    m_stop = false;
    if (podjete == 0) {
        orma::showMessage(KomunikatZakonczono());
        return;
    }
    QString tekst = QStringLiteral("Wysłano plików: %1, z błędem: %2.").arg(wyslane).arg(bledy);
    if (przerwano)
        tekst = KomunikatPrzerwania() + QLatin1Char('\n') + tekst;
    orma::showMessage(tekst);
}

// Sends one row whatever its state, even if it was sent before, and without the check that
// Wszystko makes. Only a row marked BrakPliku is refused.
void ListaPublikacji::WybranyPlik(SesjaPortalu& sesja, int wiersz)
{
    if (!moznaWysylac(sesja))
        return;
    Q_EMIT postep(0, 1);
    if (wiersz < 0 || wiersz >= m_wiersze.size() || m_wiersze[wiersz].stan == StanPliku::BrakPliku)
        return;
    const HttpsRun polaczenie(sesja.klient);
    const PodpietaSesja podpieta(*this, sesja);
    const QString przed = m_wiersze[wiersz].stan;
    Q_EMIT wierszBiezacy(wiersz);
    ustawStan(wiersz, StanPliku::WTrakcie);
    QString plik;
    QStringList dodatkowe;
    // When the preparation fails, przygotuj has already set the state and shown any message, so
    // the short circuit skips the handling of a broken connection.
    if (przygotuj(wiersz, &plik, &dodatkowe) && !wyslijWiersz(sesja, wiersz, plik, dodatkowe)) {
        przerwijWiersz(wiersz, przed);
        Q_EMIT postep(0, 1);
        orma::showMessage(KomunikatPrzerwania());
    }
    m_stop = false;
}

bool ListaPublikacji::przerwijWiersz(int wiersz, const QString& przed)
{
    if (m_stop) {
        // Stopped by the user: the row is as it was, for the next run.
        ustawStan(wiersz, przed);
        return true;
    }
    // The connection was lost while the file went: it may have arrived, so
    // it is not sent again on its own; the user's next command sends it.
    m_wiersze[wiersz].przerwany = true;
    ustawStan(wiersz, StanPliku::Blad);
    return false;
}
