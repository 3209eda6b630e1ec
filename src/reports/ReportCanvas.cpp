/*
 * Composes one report at a time on RVR and turns it into a preview or a PDF. A caller begins a
 * report, lets the description bodies append to RVR, ends it and then asks for the output, which
 * reads the document still held after the end. While a report is open, its database takes
 * precedence over the canvas's own. The display profile feeds both the canvas's person format and
 * the program-wide one. Scaled pictures become temporary files, remembered in one process-wide
 * list until the clean-up deletes them.
 */
#include "reports/ReportCanvas.h"

#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/RecordHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "datafile/IdScope.h"
#include "model/KVBaza.h"
#include "model/ZakresId.h"
#include "model/KV_OpisOsoby.h"
#include "platform/AtomicFile.h"
#include "reports/ReportJobs.h"
#include "reports/ReportOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

namespace {

QStringList& scaledPictures()
{
    static QStringList files;
    return files;
}

} // namespace

// Evaluated at each call, so a configuration folder set after static initialisation is still
// picked up.
std::function<QString()> ReportCanvas::reportsFolder = [] { return gConfigFolder; };

ReportCanvas& ReportCanvas::instance()
{
    static ReportCanvas canvas;
    static bool loaded = false;
    if (!loaded) {
        // Set before the profile is loaded, so a call back into instance() during loading gets the
        // canvas instead of loading again.
        loaded = true;
        canvas.WczytajProfil();
        // A handler installed earlier is kept; otherwise the job draws on this shared canvas.
        if (!ReportJobs::OpisSzczegolowyOsoby)
            ReportJobs::OpisSzczegolowyOsoby = [](TDaneOsoby* o, bool newPage) {
                instance().OpisSzczegolowyOsoby(o, newPage);
            };
        if (!ReportJobs::OpisSzczegolowyZwiazku)
            ReportJobs::OpisSzczegolowyZwiazku = [](TRodzina* z, bool newPage) {
                instance().OpisSzczegolowyZwiazku(z, newPage);
            };
    }
    return canvas;
}

void ReportCanvas::RozpocznijRaport(KVBaza* baza, bool landscape)
{
    // A program-wide switch that ZakonczRaport sets to false without restoring an earlier value,
    // so reports must be paired and not nested.
    KVData::PlainSigns = true;
    m_wRaporcie = true;
    m_bazaRaportu = baza;
    // A family index guard keeps its index across the reports of its life
    // (one part of the chronicle each): the database does not change then.
    if (!m_indeksRodzin)
        m_rodziny.reset();
    RVR = std::make_shared<ReportDocument>();
    RVR->landscape = landscape;
}

void ReportCanvas::ZakonczRaport()
{
    KVData::PlainSigns = false;
    m_wRaporcie = false;
    m_bazaRaportu = nullptr;
    // Without a guard the index must not outlive the report, since the database may change
    // afterwards.
    if (!m_indeksRodzin)
        m_rodziny.reset();
}

void ReportCanvas::WczytajProfil()
{
    FiltrDanych profil;
    if (!loadFiltrDanych(profil, QStringLiteral("profil_20")))
        applyFiltrPreset(profil, 0, false);
    UstawProfil(profil);
    SzerokoscDanychWWW = QStringLiteral("600");
}

bool ReportCanvas::WZakresie(int id) const
{
    return IsInZakres(Baza(), m_zakres, id);
}

// With neither a scope nor a database the id is dropped silently.
void ReportCanvas::DodajDoZakresu(int id)
{
    if (m_zakres)
        m_zakres->DodajRekord(id);
    else if (KVBaza* baza = Baza())
        AddToZakres(*baza, id);
}

KV_OpisOsoby ReportCanvas::OpisOsobyProfilu(const FiltrDanych& profil)
{
    // A copy is adjusted, so the format in the list keeps its own settings.
    KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(profil.RodzajOpisu);
    opis.birthDateLiving = profil.DataUrZyjacych;
    opis.birthDateDeceased = profil.DataUrZmarlych;
    opis.deathDateStyle = profil.DataZgonu;
    opis.hideRestricted = profil.UsunDaneZastrzezone;
    opis.restrictedShowsName = profil.DlaZastrzezonychPokazImieiNazwisko;
    return opis;
}

// Overwrites a format given through UstawOpisOsoby, so that call has to come after this one. The
// program-wide format follows whichever canvas set its profile last.
void ReportCanvas::UstawProfil(const FiltrDanych& profil)
{
    ProfilWyswietlania = profil;
    m_opisOsoby = OpisOsobyProfilu(ProfilWyswietlania);
    OpisOsobyRaportu = m_opisOsoby;
}

void ReportCanvas::Drukuj1Click(bool withSender)
{
    // No database is needed, as only the stored comments are printed. Without a sender the caller
    // must already have begun the report, because beginning here would discard its document.
    if (withSender)
        RozpocznijRaport(nullptr, false);
    if (!TytulKomentarzy.isEmpty())
        RVR->AddNL(TytulKomentarzy, 13, 7);
    for (int i = 0; i < KomentarzeWydruku.Count(); ++i) {
        const KVComment& k = KomentarzeWydruku.GetItem(i);
        RVR->AddTextNL(k.Nazwa, 13, 7, 7);
        RVR->AddTextNL(k.Wartosc, 11, 11, 11);
    }
    if (withSender) {
        ZakonczRaport();
        PokazPodglad(false, QString(), true);
    }
}

// Read at output time, so a header changed after composing still appears on the pages.
ReportPageTexts ReportCanvas::pageTexts()
{
    ReportPageTexts t;
    t.header = UstawieniaGlobalne::RaportNaglowek;
    t.footer = GetStopkaRaportu();
    t.polishLabel = LanguageCodeFromText67() == QLatin1String("PL");
    return t;
}

bool ReportCanvas::PokazPodglad(bool toFile, const QString& fileName, bool openAfter)
{
    if (!toFile) {
        if (Uslugi.showPreview)
            Uslugi.showPreview(RVR);
        // True even when no preview is wired in, so it does not prove that anything was shown.
        return true;
    }
    const ReportLayout layout(RVR, ReportPageSetup::a4(RVR->landscape));
    QString error;
    if (!WriteReportPdf(layout, pageTexts(), fileName, TytulRaportu, &error)) {
        orma::showError(QCoreApplication::translate("ReportCanvas", "Błąd podczas generowania pliku PDF: ") +
                        QDir::toNativeSeparators(fileName) + QStringLiteral("\n") + error);
        return false;
    }
    if (openAfter && Uslugi.openFile)
        Uslugi.openFile(fileName);
    return true;
}

QString ReportCanvas::PodajZdjecieDomyslne(int kind)
{
    QString name;
    switch (kind) {
    case 3:
        name = QStringLiteral("k2.png");
        break;
    case 4:
        name = QStringLiteral("m2.png");
        break;
    case 100:
        name = QStringLiteral("n2.png");
        break;
    case 5:
        name = QStringLiteral("z2.png");
        break;
    default:
        name = QStringLiteral("no_photo.png");
        break;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/RaportySzablony/") + name;
}

QString ReportCanvas::PrzeskalujZdjecie(const QString& picturePath, int width)
{
    return SkalujZdjecie(picturePath, width);
}

QString ReportCanvas::SkalujZdjecie(const QString& picturePath, int width)
{
    QImageReader reader(picturePath);
    // Orientation metadata is ignored: width and height are those of the stored pixels.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull() || image.width() == 0 || image.height() == 0 || width <= 0)
        return {};
    int w = image.width();
    double scale = 1;
    // A 1200x900 picture at width 300 gets scale 4 and becomes 300x225; one 200 wide keeps its
    // size.
    if (width < image.width()) {
        scale = static_cast<double>(image.width()) / width;
        w = width;
    }
    const int h = static_cast<int>(image.height() / scale);
    // Truncation can reach zero for very flat pictures: 2000x5 at width 300 gives 0.75, hence 0
    // and no file.
    if (h <= 0)
        return {};
    QImage scaled(w, h, QImage::Format_RGB32);
    // A new QImage is uninitialised and JPEG has no transparency, so see-through areas come out
    // white.
    scaled.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&scaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, w, h), image);
    }
    // A name of its own for every call: the website builder and other runs
    // scale pictures at the same time.
    const QString path = CreateUniqueTempFile(QStringLiteral("jpg"), QStringLiteral("zdjecie"), tempFolder());
    if (path.isEmpty())
        return {};
    if (!scaled.save(path, "JPEG", 90)) {
        // Only successful files enter the clean-up list, so a failed one is removed here.
        QFile::remove(path);
        return {};
    }
    scaledPictures().append(path);
    return path;
}

void ReportCanvas::UsunPlikiTymczasowe()
{
    const QString temp = gConfigFolder + QStringLiteral("temp/");
    for (int n = 3; n <= 7; ++n)
        QFile::remove(temp + QString::number(n) + QStringLiteral("_plik.$$$"));
    for (const QString& f : std::as_const(scaledPictures()))
        QFile::remove(f);
    // Paths handed out earlier are invalid from here on, and a second call does not retry them.
    scaledPictures().clear();
}

QString ReportCanvas::outputFolder()
{
    QString base = reportsFolder ? reportsFolder() : gConfigFolder;
    if (base.isEmpty())
        base = QDir::tempPath() + QLatin1Char('/');
    // "C:/Dane" and "C:/Dane/" both lead to "C:/Dane/Raporty/".
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString folder = base + QStringLiteral("Raporty/");
    QDir().mkpath(folder);
    return folder;
}

QString ReportCanvas::tempFolder()
{
    QString folder = gConfigFolder.isEmpty() ? QDir::tempPath() + QLatin1Char('/') : gConfigFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder += QStringLiteral("temp/");
    QDir().mkpath(folder);
    return folder;
}
