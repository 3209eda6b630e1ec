#include "chart/DrzewoDoPdf.h"

#include "chart/ChartScene.h"
#include "chart/HotPdf.h"
#include "chart/PainterSink.h"
#include "chart/RysujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "chart/Wachlarz.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/AtomicBatchWriter.h"
#include "platform/PdfLib.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

int toInt(double v)
{
    return static_cast<int>(v);
}

struct Arkusz
{
    const char* nazwa;
    double w;
    double h;
};
constexpr Arkusz Arkusze[] = {
    {"A4", 595, 842}, {"A3", 842, 1190}, {"A2", 1190, 1684}, {"A1", 1684, 2380}, {"A0", 2380, 3368}};

bool stopped(const ChartPrintRun* druk)
{
    return druk && druk->Stopped();
}

// Everything a chart output changes in the view and the printout, put back
// on every path out.
class StanWydruku
{
public:
    StanWydruku(TWidokChart& w, ChartPrintRun* druk)
        : m_w(w),
          m_druk(druk),
          m_scrollX(w.ScrollX),
          m_scrollY(w.ScrollY),
          m_wszystko(w.Widok.Ustawienia.RysujWszystko)
    {
        w.ScrollX = 0;
        w.ScrollY = 0;
    }
    ~StanWydruku()
    {
        m_w.ScrollX = m_scrollX;
        m_w.ScrollY = m_scrollY;
        m_w.Widok.Ustawienia.RysujWszystko = m_wszystko;
        if (m_druk) {
            m_druk->NumerStrony = 0;
            m_druk->LiczbaStron = 0;
        }
    }
    StanWydruku(const StanWydruku&) = delete;
    StanWydruku& operator=(const StanWydruku&) = delete;

private:
    TWidokChart& m_w;
    ChartPrintRun* m_druk;
    int m_scrollX;
    int m_scrollY;
    bool m_wszystko;
};

bool failed(const QString& path)
{
    orma::showError(
        QCoreApplication::translate("DrzewoDoPdf", "Nie można zapisać pliku: %1").arg(QDir::toNativeSeparators(path)));
    return false;
}

WynikWydruku blad(const QString& path)
{
    failed(path);
    return WynikWydruku::Blad;
}

void setupWriter(QPdfWriter& writer, QSizeF pdfUnits)
{
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("Ormadesk"));
    writer.setPageSize(QPageSize(pdfUnits, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

bool wholePoints(QSizeF size)
{
    return std::fabs(size.width() - std::round(size.width())) < 1e-6 &&
           std::fabs(size.height() - std::round(size.height())) < 1e-6;
}

// The glue strips of one sheet, in chart units.
void rysujZakladki(QPainter& p, const ChartOutput& out, const UkladStronPdf& u, int r, int c)
{
    const double pw = u.siatka.pageWidth;
    const double ph = u.siatka.pageHeight;
    const double ox = u.zakladkaX;
    const double eh = ph - u.zakladkaY;
    const double ew = pw - ox;
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(std::max(1, toInt(out.ScaleToPdf(16))));
    p.setFont(font);
    const double h = QFontMetricsF(font).height();
    const QPen szara(QColor::fromRgbF(0.9, 0.9, 0.9), 1);
    const auto etykieta = [&](QPointF srodek, const QString& tekst) {
        p.setPen(Qt::black);
        const double w = QFontMetricsF(font).horizontalAdvance(tekst);
        p.drawText(QPointF(srodek.x() - w / 2, srodek.y()), tekst);
    };
    if (c < u.kolumny - 1) {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(pw - ox, 0, ox, ph));
        p.setPen(szara);
        p.drawLine(QPointF(pw - ox, 0), QPointF(pw - ox, ph));
        etykieta(QPointF(pw - ox / 2, 30), QString::number(r + 1));
        etykieta(QPointF(pw - ox / 2, 50), QString::number(c + 1));
    }
    if (r < u.wiersze - 1) {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0, eh, pw, u.zakladkaY));
        p.setPen(szara);
        p.drawLine(QPointF(0, eh), QPointF(ew, eh));
        p.setPen(Qt::black);
        p.drawText(QPointF(30, eh + u.zakladkaY / 2 + h / 2 - QFontMetricsF(font).descent()),
                   QStringLiteral("%1  -  %2").arg(r + 1).arg(c + 1));
    }
    p.setBrush(Qt::NoBrush);
}

// The page sizes of a page-size text before the one-page and roll rules.
void arkusz(const QString& rozmiar, bool pionowo, double& pw, double& ph, bool& standard)
{
    standard = false;
    for (const Arkusz& a : Arkusze) {
        if (rozmiar == QLatin1String(a.nazwa)) {
            pw = a.w;
            ph = a.h;
            standard = true;
            break;
        }
    }
    if (standard && !pionowo)
        std::swap(pw, ph);
}

} // namespace

// ---- plotter rolls -----------------------------------------------------------------------------

UTILfunRolkiPloter::UTILfunRolkiPloter()
{
    static const char* const Opisy[] = {
        QT_TRANSLATE_NOOP("UTILfunRolkiPloter", "Faktyczny rozmiar"),
        QT_TRANSLATE_NOOP("UTILfunRolkiPloter", "Dopasuj do najbliższej obsługiwanej rolki plotera"),
        QT_TRANSLATE_NOOP("UTILfunRolkiPloter", "Skaluj do rolki 420 mm - 16 cali"),
        QT_TRANSLATE_NOOP("UTILfunRolkiPloter", "Skaluj do rolki 610 mm - 24 cali"),
        QT_TRANSLATE_NOOP("UTILfunRolkiPloter", "Skaluj do rolki 841 mm - 33 cali"),
        QT_TRANSLATE_NOOP("UTILfunRolkiPloter", "Skaluj do rolki 914 mm - 36 cali")};
    const int kody[] = {0, 1, 420, 610, 841, 914};
    for (int i = 0; i < 6; ++i)
        m_rolki.append({kody[i], QCoreApplication::translate("UTILfunRolkiPloter", Opisy[i])});
}

int UTILfunRolkiPloter::GetRolka(const QString& rozmiar, int mm)
{
    if (rozmiar.contains(QLatin1String("dopasowa")))
        return GetNajblizszaRolka(mm);
    for (int r : {420, 610, 914})
        if (rozmiar.contains(QString::number(r)))
            return r;
    return 0;
}

int UTILfunRolkiPloter::GetNajblizszaRolka(int mm)
{
    if (mm <= 420)
        return 420;
    if (mm <= 610)
        return 610;
    return 914;
}

// ---- page geometry -------------------------------------------------------------------------------

UkladStronPdf ObliczUkladStron(double W, double H, double skala, const QString& rozmiar, bool pionowo,
                               bool rolkaWzdluzSzerokosci)
{
    UkladStronPdf u;
    if (skala <= 0)
        skala = 1.0;
    u.jednaStrona = rozmiar == QLatin1String("onepage");
    u.ploter = rozmiar.contains(QLatin1String("Ploter"));
    double pw = 595;
    double ph = 842;
    u.zakladkaX = ZakladkaStrony;
    u.zakladkaY = ZakladkaStrony;
    arkusz(rozmiar, pionowo, pw, ph, u.standard);
    u.siatka.exportScale = skala;
    u.skalaBiblioteki = skala;
    if (u.jednaStrona || u.ploter || !u.standard) {
        // Not a sheet: the chart's own size (a page-size text the program
        // does not know is printed as one page).
        pw = W;
        ph = H;
        u.zakladkaX = 0;
        u.zakladkaY = 0;
        if (W * skala > MaksStronaPdf || H * skala > MaksStronaPdf) {
            const double f = std::min(MaksStronaPdf / (W * skala), MaksStronaPdf / (H * skala));
            u.jednostka = 1.0 / f;
            u.skalaBiblioteki = skala * f;
            u.siatka.exportScale = skala * f;
        }
    } else {
        pw /= skala;
        ph /= skala;
    }
    if (u.ploter) {
        const double bok = rolkaWzdluzSzerokosci ? pw : ph;
        const int mm = toInt(UTILfunRolkiPloter::PointsToMm(bok));
        u.rolka = UTILfunRolkiPloter::GetRolka(rozmiar, mm);
        if (u.rolka == 0)
            u.rolka = UTILfunRolkiPloter::GetDomyslnaRolka();
        const double rolka = UTILfunRolkiPloter::MmToPoints(u.rolka) / skala;
        if (rolkaWzdluzSzerokosci)
            pw = rolka;
        else
            ph = rolka;
    }
    const double ew = pw - u.zakladkaX;
    const double eh = ph - u.zakladkaY;
    u.kolumny = std::max(1, toInt(std::ceil(W / ew)));
    u.wiersze = std::max(1, toInt(std::ceil(H / eh)));
    PdfPageGrid& g = u.siatka;
    g.pageWidth = pw;
    g.pageHeight = ph;
    g.gridWidth = u.kolumny * ew;
    g.gridHeight = u.wiersze * eh;
    const double zapasX = g.gridWidth - (W + u.zakladkaX);
    const double zapasY = g.gridHeight - H;
    if (u.standard && !u.jednaStrona && !u.ploter) {
        g.offsetX = zapasX / 2;
        g.offsetY = 0;
    } else {
        g.offsetX = 0;
        g.offsetY = zapasY / 2;
    }
    return u;
}

namespace {

// The PDF output of the chart's pages: the page size and scale of the layout.
void wyjscieStron(ChartOutput& out, const UkladStronPdf& u, int skalaTresci)
{
    out.SetPdfMode();
    out.SkalaTresci = skalaTresci;
    out.SkalaPDF = u.siatka.exportScale;
    out.StronaEksportu = QSizeF(u.siatka.pageWidth, u.siatka.pageHeight);
}

// What a run of the chart's pages starts with, to a PDF or to pictures: the
// output of the pages at the print scale, the print run told the grid and
// the page count, the chart drawn whole only on a single page, and the
// progress bar's length. Gives the page count.
int poczatekStron(ChartOutput& out, TWidokChart& w, const UkladStronPdf& u, double skala, orma::Progress* postep,
                  ChartPrintRun* druk)
{
    wyjscieStron(out, u, toInt(std::round(skala * 100)));
    out.LicznikRamek = 0;
    out.PanelPostepu = postep;
    out.Druk = druk;
    const int liczbaStron = u.kolumny * u.wiersze;
    if (druk) {
        druk->Siatka = u.siatka;
        druk->LiczbaStron = liczbaStron;
        druk->NumerStrony = 0;
    }
    w.Widok.Ustawienia.RysujWszystko = liczbaStron == 1;
    if (postep)
        postep->setMaximum(liczbaStron);
    return liczbaStron;
}

} // namespace

// ---- the chart on pages --------------------------------------------------------------------------

WynikWydruku DrzewoDoPdf(TWidokChart& w, orma::Progress* postep, const QString& plik, double skala,
                         const QString& rozmiar, bool pionowo, bool tlo, bool rolkaWzdluzSzerokosci,
                         ChartPrintRun* druk)
{
    const UkladStronPdf u =
        ObliczUkladStron(w.SzerokoscWykresu, w.WysokoscWykresu, skala, rozmiar, pionowo, rolkaWzdluzSzerokosci);
    StanWydruku stan(w, druk);
    ChartOutput out;
    poczatekStron(out, w, u, skala, postep, druk);

    // With a page unit or a page that is not whole points the painted
    // document is made beside the target first; the target gets the finished one.
    const QSizeF stronaPdf(u.siatka.pageWidth * u.skalaBiblioteki, u.siatka.pageHeight * u.skalaBiblioteki);
    const bool ulamek = !wholePoints(stronaPdf);
    const bool posrednio = u.jednostka != 1.0 || ulamek;
    const QString folder = QFileInfo(plik).absolutePath();
    QSaveFile docelowy(plik);
    QTemporaryFile posredni(folder + QStringLiteral("/.orma-XXXXXX.pdf"));
    QIODevice* urzadzenie = &docelowy;
    if (posrednio)
        urzadzenie = &posredni;
    const bool otwarty = posrednio ? posredni.open() : docelowy.open(QIODevice::WriteOnly);
    if (!otwarty)
        return blad(plik);

    const double pw = u.siatka.pageWidth;
    const double ph = u.siatka.pageHeight;
    const double ew = pw - u.zakladkaX;
    const double eh = ph - u.zakladkaY;
    const int x0 = toInt(-u.siatka.offsetX);
    const int y0 = toInt(-u.siatka.offsetY);
    int numerStrony = 0;

    bool przerwano = false;
    {
        QPdfWriter writer(urzadzenie);
        // The writer makes pages of whole points: rounded up, so that nothing
        // drawn is cut off before the exact page box is set.
        setupWriter(writer, QSizeF(std::ceil(stronaPdf.width()), std::ceil(stronaPdf.height())));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (!posrednio)
                docelowy.cancelWriting();
            return blad(plik);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        // One frame scene for every sheet, so its texture goes into the document once.
        ChartScene ramka;
        for (int r = 0; r < u.wiersze && !przerwano; ++r) {
            const int y = toInt(y0 + r * eh);
            for (int c = 0; c < u.kolumny; ++c) {
                if (druk && druk->Cancellable) {
                    // Between pages always; within a page as the drawing goes.
                    QCoreApplication::processEvents();
                    druk->ZdarzeniaWydrukuPrzetworzone();
                }
                if (stopped(druk)) {
                    przerwano = true;
                    break;
                }
                const int x = toInt(x0 + c * ew);
                ++numerStrony;
                if (druk)
                    druk->NumerStrony = numerStrony;
                if (postep)
                    postep->setValue(numerStrony);
                if (numerStrony > 1)
                    writer.newPage();
                painter.save();
                painter.scale(u.skalaBiblioteki, u.skalaBiblioteki);
                if (tlo) {
                    ramka.clearItems();
                    DrawPdfPageFrame(ramka, w, out, pw, ph, u.jednaStrona, r == 0, c == 0, c == u.kolumny - 1,
                                     r == u.wiersze - 1);
                    PainterSink(painter, out).paint(ramka);
                }
                const ChartScene scena = RysujWidok(w, out, x, y, 1.0, true);
                if (stopped(druk) || !PaintSceneStoppable(painter, scena, out)) {
                    painter.restore();
                    przerwano = true;
                    break;
                }
                if (u.zakladkaX > 0)
                    rysujZakladki(painter, out, u, r, c);
                painter.restore();
            }
        }
        painter.end();
    }
    if (przerwano) {
        if (!posrednio)
            docelowy.cancelWriting();
        return WynikWydruku::Przerwano;
    }
    if (posrednio) {
        posredni.close();
        const bool cel = u.jednostka == 1.0;
        if (ulamek && !PdfLib::SetPageBox(posredni.fileName(), stronaPdf, cel ? plik : QString()))
            return blad(plik);
        if (!cel && !PdfLib::SetUserUnit(posredni.fileName(), u.jednostka, plik))
            return blad(plik);
        return WynikWydruku::Zapisano;
    }
    if (!docelowy.commit())
        return blad(plik);
    return WynikWydruku::Zapisano;
}

// ---- the chart's pages as pictures ---------------------------------------------------------------

namespace {

// The processors this program may run on (a process limited to some of the
// machine's gets no more threads than those).
int dostepneProcesory()
{
#ifdef __linux__
    cpu_set_t zbior;
    CPU_ZERO(&zbior);
    if (sched_getaffinity(0, sizeof zbior, &zbior) == 0)
        return std::max(1, CPU_COUNT(&zbior));
#endif
    return std::max(1, QThread::idealThreadCount());
}

// One page's drawing, made on the calling thread and painted on another.
struct ObrazStrony
{
    int indeks = 0; // from 0, in page order
    int wiersz = 0;
    int kolumna = 0;
    ChartScene ramka; // the sheet's frame, empty without the background
    ChartScene scena;
};

// What every page's painting shares; read only while the pages are painted.
struct MalowanieStron
{
    const UkladStronPdf* uklad = nullptr;
    QSize piksele;
    double skala = 1.0; // pixels per chart unit
    int format = PdfLib::Png;
    int dpi = 150;
    int skalaTresci = 100;
};

// A page as the file bytes of its picture: white paper, the frame, the
// chart and the glue strips, as the PDF page shows them. Empty when the
// picture could not be made.
QByteArray malujStrone(const ObrazStrony& s, const MalowanieStron& m)
{
    QImage obraz(m.piksele, QImage::Format_RGB32);
    if (obraz.isNull())
        return {};
    obraz.fill(Qt::white);
    const int naMetr = qRound(m.dpi / 0.0254);
    obraz.setDotsPerMeterX(naMetr);
    obraz.setDotsPerMeterY(naMetr);
    {
        // The page's own output: the painter registers its fonts there.
        ChartOutput out;
        wyjscieStron(out, *m.uklad, m.skalaTresci);
        QPainter painter(&obraz);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(m.skala, m.skala);
        if (!s.ramka.isEmpty())
            PainterSink(painter, out).paint(s.ramka);
        PainterSink(painter, out).paint(s.scena);
        if (m.uklad->zakladkaX > 0)
            rysujZakladki(painter, out, *m.uklad, s.wiersz, s.kolumna);
    }
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    const bool jpeg = m.format == PdfLib::Jpeg;
    if (!obraz.save(&bufor, jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1))
        return {};
    return bajty;
}

// The painters of the pages: threads that take the pages in the order
// given and keep each picture's bytes under its page.
class MalarzeStron
{
public:
    MalarzeStron(const MalowanieStron& m, int strony, int watki)
        : m_m(m),
          m_wyniki(size_t(strony))
    {
        for (int i = 0; i < watki; ++i)
            m_watki.emplace_back([this] { pracuj(); });
    }
    ~MalarzeStron() { zakoncz(); }
    MalarzeStron(const MalarzeStron&) = delete;
    MalarzeStron& operator=(const MalarzeStron&) = delete;

    // Waits, `czekaj` called about every 50 ms meanwhile, while more pages
    // wait than there are painters (the scenes wait in memory), then hands
    // the page over.
    void dodaj(std::unique_ptr<ObrazStrony> strona, const std::function<void()>& czekaj)
    {
        std::unique_lock<std::mutex> blokada(m_mutex);
        while (m_kolejka.size() >= m_watki.size()) {
            m_wolne.wait_for(blokada, std::chrono::milliseconds(50));
            blokada.unlock();
            czekaj();
            blokada.lock();
        }
        m_kolejka.push_back(std::move(strona));
        ++m_dodane;
        m_praca.notify_one();
    }
    // Waits, `czekaj` called about every 50 ms meanwhile, until every page
    // handed over was painted or dropped.
    void czekajNaWszystkie(const std::function<void()>& czekaj)
    {
        std::unique_lock<std::mutex> blokada(m_mutex);
        while (m_gotowe < m_dodane) {
            m_wolne.wait_for(blokada, std::chrono::milliseconds(50));
            blokada.unlock();
            czekaj();
            blokada.lock();
        }
    }
    // The pages not yet begun are dropped.
    void przerwij() { m_przerwano = true; }
    int gotowe()
    {
        const std::lock_guard<std::mutex> blokada(m_mutex);
        return m_gotowe;
    }
    // After czekajNaWszystkie: the bytes of each page, empty for one that
    // failed or was dropped.
    const std::vector<QByteArray>& wyniki() const { return m_wyniki; }

private:
    void pracuj()
    {
        for (;;) {
            std::unique_ptr<ObrazStrony> strona;
            {
                std::unique_lock<std::mutex> blokada(m_mutex);
                m_praca.wait(blokada, [this] { return !m_kolejka.empty() || m_koniec; });
                if (m_kolejka.empty())
                    return;
                strona = std::move(m_kolejka.front());
                m_kolejka.pop_front();
            }
            m_wolne.notify_all();
            const int indeks = strona->indeks;
            QByteArray bajty = m_przerwano ? QByteArray() : malujStrone(*strona, m_m);
            strona.reset();
            {
                const std::lock_guard<std::mutex> blokada(m_mutex);
                m_wyniki[size_t(indeks)] = std::move(bajty);
                ++m_gotowe;
            }
            m_wolne.notify_all();
        }
    }
    void zakoncz()
    {
        {
            const std::lock_guard<std::mutex> blokada(m_mutex);
            m_koniec = true;
        }
        m_praca.notify_all();
        for (std::thread& t : m_watki)
            t.join();
        m_watki.clear();
    }

    const MalowanieStron m_m;
    std::vector<QByteArray> m_wyniki;
    std::vector<std::thread> m_watki;
    std::mutex m_mutex;
    std::condition_variable m_praca; // a page waits, or the end
    std::condition_variable m_wolne; // a page was taken or finished
    std::deque<std::unique_ptr<ObrazStrony>> m_kolejka;
    int m_dodane = 0;
    int m_gotowe = 0;
    bool m_koniec = false;
    std::atomic<bool> m_przerwano{false};
};

} // namespace

WynikWydruku DrzewoDoObrazow(TWidokChart& w, orma::Progress* postep, const QString& wyjscie, double skala,
                             const QString& rozmiar, bool pionowo, bool tlo, bool rolkaWzdluzSzerokosci, int format,
                             int dpi, int& liczba, ChartPrintRun* druk)
{
    liczba = 0;
    if (dpi <= 0 || (format != PdfLib::Jpeg && format != PdfLib::Png))
        return blad(wyjscie);
    const UkladStronPdf u =
        ObliczUkladStron(w.SzerokoscWykresu, w.WysokoscWykresu, skala, rozmiar, pionowo, rolkaWzdluzSzerokosci);
    StanWydruku stan(w, druk);
    ChartOutput out;
    const int liczbaStron = poczatekStron(out, w, u, skala, postep, druk);

    // The picture of a page has the size the page's PDF would be rendered at.
    MalowanieStron m;
    m.uklad = &u;
    m.piksele = QSize(qRound(u.siatka.pageWidth * u.skalaBiblioteki * dpi / 72.0),
                      qRound(u.siatka.pageHeight * u.skalaBiblioteki * dpi / 72.0));
    m.skala = u.skalaBiblioteki * dpi / 72.0;
    m.format = format;
    m.dpi = dpi;
    m.skalaTresci = out.SkalaTresci;
    if (m.piksele.isEmpty())
        return blad(wyjscie);

    const double ew = u.siatka.pageWidth - u.zakladkaX;
    const double eh = u.siatka.pageHeight - u.zakladkaY;
    const int x0 = toInt(-u.siatka.offsetX);
    const int y0 = toInt(-u.siatka.offsetY);

    // While the pages are painted the window hears its events (its stop
    // button), and a stop drops the pages not yet begun.
    bool przerwano = false;
    MalarzeStron malarze(m, liczbaStron, std::min(liczbaStron, dostepneProcesory()));
    const auto czekaj = [&] {
        if (druk && druk->Cancellable) {
            QCoreApplication::processEvents();
            druk->ZdarzeniaWydrukuPrzetworzone();
        }
        if (stopped(druk)) {
            przerwano = true;
            malarze.przerwij();
        }
        const int gotowe = malarze.gotowe();
        if (druk)
            druk->NumerStrony = gotowe;
        if (postep)
            postep->setValue(gotowe);
    };
    // The scenes are built here, one page after another, as the PDF output
    // builds them: the drawing reads the view, which is this thread's.
    for (int r = 0; r < u.wiersze && !przerwano; ++r) {
        const int y = toInt(y0 + r * eh);
        for (int c = 0; c < u.kolumny; ++c) {
            czekaj();
            if (przerwano)
                break;
            auto strona = std::make_unique<ObrazStrony>();
            strona->indeks = r * u.kolumny + c;
            strona->wiersz = r;
            strona->kolumna = c;
            if (tlo) {
                // The pictures every page shows are read once.
                strona->ramka = out.Obrazy.sharingPictures();
                DrawPdfPageFrame(strona->ramka, w, out, u.siatka.pageWidth, u.siatka.pageHeight, u.jednaStrona, r == 0,
                                 c == 0, c == u.kolumny - 1, r == u.wiersze - 1);
            }
            RysujWidokDo(strona->scena, w, out, toInt(x0 + c * ew), y, 1.0, true);
            if (stopped(druk)) {
                przerwano = true;
                malarze.przerwij();
                break;
            }
            malarze.dodaj(std::move(strona), czekaj);
        }
    }
    malarze.czekajNaWszystkie(czekaj);
    if (przerwano || stopped(druk))
        return WynikWydruku::Przerwano;

    // Every picture beside its target first; all replace their targets together.
    AtomicBatchWriter pliki;
    const std::vector<QByteArray>& wyniki = malarze.wyniki();
    for (int i = 0; i < liczbaStron; ++i) {
        const QString nazwa = NazwaPlikuStrony(wyjscie, i + 1, liczbaStron);
        if (wyniki[size_t(i)].isEmpty() || !pliki.Write(nazwa, wyniki[size_t(i)]))
            return blad(nazwa);
    }
    if (!pliki.Commit())
        return blad(wyjscie);
    liczba = liczbaStron;
    return WynikWydruku::Zapisano;
}

// ---- the fan chart -------------------------------------------------------------------------------

bool ZapiszWachlarzPdf(TWidokChart& w, const QString& plik)
{
    StanWydruku stan(w, nullptr);
    PagedScene doc;
    doc.pageSize = QSizeF(std::max(1, w.SzerokoscWykresu), std::max(1, w.WysokoscWykresu));
    RysujWachlarzHotPdf(doc, w, 0, 0, 1.0);
    return SavePagedPdf(doc, plik);
}

bool DrukujNaPloterze(TWidokChart& w, const QString& wachlarzPdf, const QString& plik, bool tlo, double skala,
                      const QString& rozmiar, bool pionowo, ChartPrintRun* druk)
{
    if (skala <= 0)
        skala = 1.0;
    double pw = w.SzerokoscWykresu;
    double ph = w.WysokoscWykresu;
    bool standard = false;
    arkusz(rozmiar, pionowo, pw, ph, standard);
    if (standard) {
        pw /= skala;
        ph /= skala;
    } else {
        pw = w.SzerokoscWykresu;
        ph = w.WysokoscWykresu;
    }
    if (rozmiar.contains(QLatin1String("Ploter"))) {
        const double bok = pionowo ? pw : ph;
        int rolka = UTILfunRolkiPloter::GetRolka(rozmiar, toInt(UTILfunRolkiPloter::PointsToMm(bok)));
        if (rolka == 0)
            rolka = UTILfunRolkiPloter::GetDomyslnaRolka();
        (pionowo ? pw : ph) = UTILfunRolkiPloter::MmToPoints(rolka) / skala;
    }
    if (druk)
        druk->Siatka = PdfPageGrid{pw, ph, pw, ph, 0, 0, skala};

    const QString folder = QFileInfo(plik).absolutePath();
    QTemporaryFile strona(folder + QStringLiteral("/.orma-XXXXXX.pdf"));
    if (!strona.open())
        return failed(plik);
    {
        StanWydruku stan(w, nullptr);
        ChartOutput out;
        out.SetPdfMode();
        out.SkalaPDF = skala;
        out.StronaEksportu = QSizeF(pw, ph);
        out.LicznikRamek = 0;
        QPdfWriter writer(&strona);
        setupWriter(writer, QSizeF(pw * skala, ph * skala));
        QPainter painter;
        if (!painter.begin(&writer))
            return failed(plik);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(skala, skala);
        ChartScene scena;
        if (tlo)
            DrawPdfPageFrame(scena, w, out, pw, ph, true, true, true, true, true);
        // The fan itself comes from its own page; here only what stands round it.
        RysujObrazTla(scena, w, 0, 0);
        RysujMetryke(scena, w, out, true, 0, 0);
        RysujNaglowek(scena, w, out, 0, 0);
        RysujStopke(scena, w, out, 0, 0);
        PainterSink(painter, out).paint(scena);
        painter.end();
    }
    strona.close();
    const QSizeF fan = PdfLib::PageSize(wachlarzPdf, 1);
    if (fan.isEmpty()) {
        // No fan page: the page keeps its frame, header and footer.
        if (!CopyFileTo(strona.fileName(), plik, false))
            return failed(plik);
        return true;
    }
    // The fan page is drawn at its own size in chart units, centred.
    const QRectF miejsce(((pw - fan.width()) / 2) * skala, ((ph - fan.height()) / 2) * skala, fan.width() * skala,
                         fan.height() * skala);
    if (!PdfLib::DrawPageOnPage(strona.fileName(), 1, wachlarzPdf, 1, miejsce, plik))
        return failed(plik);
    return true;
}

// ---- pages to pictures ---------------------------------------------------------------------------

QString NazwaPlikuStrony(const QString& wyjscie, int strona, int liczba)
{
    return liczba >= 2 ? NumberedFileName(wyjscie, strona) : wyjscie;
}

WynikWydruku StronyPdfDoPlikow(const QString& pdf, const QString& wyjscie, int format, int dpi, int& liczba,
                               ChartPrintRun* druk)
{
    liczba = 0;
    // Every page is written beside its target and all replace their targets
    // together, so a stop leaves the earlier pictures as they were.
    std::vector<std::unique_ptr<QSaveFile>> pliki;
    bool przerwano = false;
    QString zla;
    const bool ok = PdfLib::RenderPages(pdf, format, dpi, [&](int p, int n, const QByteArray& bajty) {
        if (druk && druk->Cancellable)
            QCoreApplication::processEvents();
        if (stopped(druk)) {
            przerwano = true;
            return false;
        }
        if (druk) {
            druk->NumerStrony = p;
            druk->LiczbaStron = n;
        }
        const QString nazwa = NazwaPlikuStrony(wyjscie, p, n);
        auto plik = std::make_unique<QSaveFile>(nazwa);
        if (bajty.isEmpty() || !plik->open(QIODevice::WriteOnly) || plik->write(bajty) != bajty.size()) {
            zla = nazwa;
            return false;
        }
        pliki.push_back(std::move(plik));
        return true;
    });
    if (druk) {
        druk->NumerStrony = 0;
        druk->LiczbaStron = 0;
    }
    if (przerwano)
        return WynikWydruku::Przerwano;
    if (!ok)
        return blad(zla.isEmpty() ? wyjscie : zla);
    for (auto& plik : pliki) {
        if (!plik->commit())
            return blad(plik->fileName());
        ++liczba;
    }
    return WynikWydruku::Zapisano;
}
