/*
 * Runs a print order as plain state: methods set the public fields and call the odswiez callback
 * so that a window can show them. Setup stores the job, FormActivate resets the state once per
 * Setup, and Timer1Timer works out the costs, fetching the price list only when none is held. An
 * order needs both consents; the PDF is then copied, encrypted with a random password and sent
 * together with that password. The result of each request is read from m_http right after the
 * call.
 */
#include "online/ZlecenieWydruku.h"

#include "foundation/TextHelpers.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaUslug.h"
#include "online/Http_manager.h"
#include "platform/Crypto.h"
#include "platform/PdfLib.h"
#include "program/ProgramFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the source text.
QString tekst(const char* text)
{
    return QCoreApplication::translate("TFormZlecenieWydruku", text);
}

const QString Sciezka = QStringLiteral("/kvprint.php");

// Gives -1 for a character that is no digit in the base, which ends the number: 'a' is 10 in base
// 16 but -1 in base 10.
int cyfra(QChar c, int podstawa)
{
    const ushort u = c.toLower().unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    return v >= 0 && v < podstawa ? v : -1;
}

} // namespace

ZlecenieWydruku::ZlecenieWydruku(Http_manager& http)
    : m_http(http)
{
}

void ZlecenieWydruku::pokaz()
{
    if (odswiez)
        odswiez();
}

// Reads the leading number and ignores what follows: "12 PLN" gives 12, "$1F" and "0x1F" give 31.
// Text without digits counts as 0 and must still pass the bounds. Empty text, a number too large
// for int or one outside the bounds gives defaultValue; a bound of -999999 switches that check
// off.
int ZlecenieWydruku::LiczbaZZakresu(const QString& text, int defaultValue, int lowest, int highest)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return defaultValue;
    int i = 0;
    bool ujemna = false;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) {
        ujemna = t[i] == QLatin1Char('-');
        ++i;
    }
    int podstawa = 10;
    if (i < t.size() && t[i] == QLatin1Char('$')) {
        podstawa = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == QLatin1Char('0') && t[i + 1].toLower() == QLatin1Char('x')) {
        podstawa = 16;
        i += 2;
    }
    qint64 liczba = 0;
    for (; i < t.size(); ++i) {
        const int c = cyfra(t[i], podstawa);
        if (c < 0)
            break;
        // The value never exceeds the int maximum before this step, so multiplying by 16 and
        // adding a digit cannot overflow 64 bits.
        liczba = liczba * podstawa + c;
        // Past any bound a price list may hold: no more digits are needed.
        if (liczba > std::numeric_limits<int>::max())
            return defaultValue;
    }
    const int wynik = static_cast<int>(ujemna ? -liczba : liczba);
    if ((lowest != -999999 && wynik < lowest) || (highest != -999999 && wynik > highest))
        return defaultValue;
    return wynik;
}

// Rounds halves away from zero first, then writes the amount with the default locale's separators.
QString ZlecenieWydruku::FormatujKwote(double amount, int decimals)
{
    const double skala = std::pow(10.0, decimals);
    const double zaokraglona = std::round(amount * skala) / skala;
    return QLocale().toString(zaokraglona, 'f', decimals);
}

// Returns 10 to 14 characters, or an empty string when the random source fails, which the caller
// has to treat as an error.
QString ZlecenieWydruku::LosoweHaslo()
{
    static const char znaki[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One byte per draw, those of 248 and more thrown away, so that each of
    // the 62 characters (and each of the 5 lengths) is equally likely.
    const auto losuj = [](int n) {
        // The largest multiple of n that fits in 256 values: 248 for 62, and 255 for 5, where only
        // the byte 255 is drawn again.
        const int granica = 256 - 256 % n;
        for (;;) {
            unsigned char b = 0;
            if (!orma::crypto::RandomBytes(&b, 1))
                return -1;
            if (b < granica)
                return b % n;
        }
    };
    const int dlugosc = losuj(5);
    if (dlugosc < 0)
        return {};
    QString haslo;
    for (int i = 0; i < 10 + dlugosc; ++i) {
        const int z = losuj(62);
        if (z < 0)
            return {};
        haslo += QLatin1Char(znaki[z]);
    }
    return haslo;
}

// The price list and prices from an earlier order are kept, so the next activation can show costs
// without a new request.
void ZlecenieWydruku::Setup(const QString& pdf, int cm, const QString& size)
{
    pdfPath = pdf;
    lengthCm = cm;
    sizeText = size;
    setupPending = true;
    LabelSzerokosc.clear();
    LabelKosztWydruku.clear();
    LabelTuba.clear();
    LabelKosztWysylki.clear();
    LabelKosztCalosc.clear();
    LabelCennik.clear();
    zgodyDostepne = true;
    HTMLabelLinkWidoczny = false;
    HTMLabelLink.clear();
    HTMLabelInfoWidoczny = true;
    ProgressBar1Widoczny = false;
    zamknijPoWyslaniu = false;
    pokaz();
}

// True means that no price list is held yet and Timer1Timer is still to be called; with a list it
// runs here at once. Further activations without a new Setup return false and leave the consents
// as they are.
bool ZlecenieWydruku::FormActivate()
{
    if (!setupPending)
        return false;
    setupPending = false;
    AdvCircularProgress1Widoczny = true;
    ButtonZamowWydrukDostepny = false;
    ButtonZamknijDostepny = false;
    zgoda1 = zgoda2 = false;
    Panel2Widoczny = false;
    pokaz();
    if (priceListText.isEmpty())
        return true;
    Timer1Timer();
    return false;
}

void ZlecenieWydruku::Timer1Timer()
{
    LabelDlugoscWidoczny = sizeText.isEmpty();
    LabelSzerokosc = sizeText.isEmpty() ? QString::number(lengthCm) + QStringLiteral(" cm") : sizeText;
    // The reply keys have to be registered before the request, because their values are looked up
    // in the same list afterwards.
    for (const char* k : {"Tuba", "Wysylka", "CenaMinimalna", "CenaZaMetr"})
        m_http.KluczeOdpowiedzi.Add(QString::fromLatin1(k), QString());
    if (priceListText.isEmpty()) {
        tubePrice = 10;
        shippingPrice = 20;
        minimumPrice = 40;
        pricePerMetre = 125;
        UTILStrStrList pola;
        pola.Add(QStringLiteral("action"), QStringLiteral("getprice"));
        pola.Add(QStringLiteral("user"), IdKlienta());
        if (!AdresUstawiony()) {
            AdvCircularProgress1Widoczny = false;
            pokaz();
            orma::showMessage(KomunikatBrakuAdresu());
            if (zamknijPozniej)
                zamknijPozniej();
            return;
        }
        m_http.WyslijFormularz(Host(), Sciezka, pola, nullptr, QString(), true);
        if (m_http.OstatniStatus != QLatin1String("OK")) {
            AdvCircularProgress1Widoczny = false;
            pokaz();
            orma::showMessage(
                tekst(QT_TRANSLATE_NOOP("TFormZlecenieWydruku", "Nie można pobrać aktualnego cennika wydruku.")));
            if (zamknijPozniej)
                zamknijPozniej();
            return;
        }
        const UTILStrStrList& k = m_http.KluczeOdpowiedzi;
        // A text that is not empty marks the prices as loaded; the early returns above leave it
        // empty, so a later run asks again.
        priceListText = m_http.OstatniKomunikat;
        // A missing key reads as empty text and so takes the default; a tube price of 150 is above
        // 100 and becomes 10.
        tubePrice = LiczbaZZakresu(k.FindValue(QStringLiteral("Tuba")), 10, 10, 100);
        shippingPrice = LiczbaZZakresu(k.FindValue(QStringLiteral("Wysylka")), 20, 15, 100);
        minimumPrice = LiczbaZZakresu(k.FindValue(QStringLiteral("CenaMinimalna")), 40, 30, 100);
        pricePerMetre = LiczbaZZakresu(k.FindValue(QStringLiteral("CenaZaMetr")), 125, 50, 300);
    }
    AdvCircularProgress1Widoczny = false;
    Panel2Widoczny = true;
    LabelCennik = priceListText;
    double cena = lengthCm * 0.01 * pricePerMetre * 0.1;
    // The minimum covers the print alone. Tube and shipping come on top, so a print raised to 40
    // with 10 and 20 totals 70.
    if (cena < minimumPrice)
        cena = minimumPrice;
    const QString pln = QStringLiteral(" PLN");
    LabelKosztWydruku = FormatujKwote(cena, 2) + pln;
    LabelTuba = FormatujKwote(tubePrice, 2) + pln;
    LabelKosztWysylki = FormatujKwote(shippingPrice, 2) + pln;
    LabelKosztCalosc = FormatujKwote(cena + tubePrice + shippingPrice, 2) + pln;
    ButtonZamknijDostepny = true;
    pokaz();
}

// Also called after a failed upload to enable the button again. After a successful order
// zgodyDostepne keeps it disabled until the next Setup.
void ZlecenieWydruku::HTMLCheckBoxZgoda1Click()
{
    ButtonZamowWydrukDostepny = zgoda1 && zgoda2 && zgodyDostepne && !wysylanie;
    pokaz();
}

void ZlecenieWydruku::ButtonZamknijClick()
{
    // The upload still uses this object through its progress callback, so closing is only noted
    // here and carried out at the end of ButtonZamowWydrukClick.
    if (wysylanie) {
        zamknijPoWyslaniu = true;
        return;
    }
    if (zamknijPozniej)
        zamknijPozniej();
}

QString ZlecenieWydruku::Host() const
{
    return m_http.uslugi.PrintOrderHost.trimmed();
}

QString ZlecenieWydruku::IdKlienta() const
{
    return m_http.uslugi.PrintCustomerId;
}

QString ZlecenieWydruku::AdresRegulaminu() const
{
    return m_http.uslugi.PrintTermsAddress;
}

bool ZlecenieWydruku::AdresUstawiony() const
{
    return !orma::online::AdresUslugi(Host(), Sciezka).isEmpty();
}

QString ZlecenieWydruku::KomunikatBrakuAdresu() const
{
    return KomunikatBrakuAdresuUslugi(KluczeUslug::PrintOrderHost, Host(), Foldery().SettingsFile);
}

void ZlecenieWydruku::ButtonZamowWydrukClick()
{
    if (wysylanie || !zgoda1 || !zgoda2)
        return;
    if (!AdresUstawiony()) {
        orma::showMessage(KomunikatBrakuAdresu());
        return;
    }
    const QString haslo = LosoweHaslo();
    // The protected copy lies in a folder of its own, removed with it, so that
    // two orders (or two programs) never share a file; it keeps the name the
    // service has always received.
    QTemporaryDir folder;
    const QString zaszyfrowany =
        folder.filePath(QFileInfo(pdfPath).completeBaseName() + QStringLiteral("_encrypt.pdf"));
    // The checks run in this order and stop at the first failure. Encryption works on the copy, so
    // the user's own PDF stays unprotected.
    if (haslo.isEmpty() || !folder.isValid() || !QFile::copy(pdfPath, zaszyfrowany) ||
        !PdfLib::EncryptPrintOnly(zaszyfrowany, haslo, haslo)) {
        orma::showMessage(tekst(QT_TRANSLATE_NOOP("TFormZlecenieWydruku", "Błąd podczas szyfrowania pliku PDF.")));
        return;
    }
    UTILStrStrList pola;
    pola.Add(QStringLiteral("action"), QStringLiteral("addzlecenie"));
    pola.Add(QStringLiteral("size"), QString::number(lengthCm));
    pola.Add(QStringLiteral("password"), haslo);
    pola.Add(QStringLiteral("user"), IdKlienta());

    // The order is sent once: the button stays disabled while it goes.
    wysylanie = true;
    ButtonZamowWydrukDostepny = false;
    ProgressBar1Widoczny = true;
    ProgressBar1 = 0;
    pokaz();
    m_http.WyslijPlikPostep(
        [this](int procent) {
            ProgressBar1 = procent;
            pokaz();
        },
        Host(), Sciezka, pola, zaszyfrowany, QStringLiteral("zlecenie"));
    // The flag must be cleared before the failure branch below, since HTMLCheckBoxZgoda1Click
    // keeps the button disabled while wysylanie is set.
    ProgressBar1Widoczny = false;
    wysylanie = false;
    // Deleted now and not only with its folder, so the copy is not left on disk while a message is
    // shown.
    QFile::remove(zaszyfrowany);
    if (m_http.OstatniStatus == QLatin1String("OK")) {
        // On success the reply text is the link's address; it is escaped because it stands inside
        // a quoted attribute.
        HTMLabelLink =
            QStringLiteral("<p align=\"center\">") +
            tekst(QT_TRANSLATE_NOOP("TFormZlecenieWydruku", "Plik został zaszyfrowny i wysłany na serwer. ")) +
            QStringLiteral("<a href=\"") + HtmlEscape(m_http.OstatniKomunikat) + QStringLiteral("\">") +
            tekst(QT_TRANSLATE_NOOP("TFormZlecenieWydruku", "Kliknij, aby złożyć zamówienie.")) +
            QStringLiteral("</a></p>");
        zgodyDostepne = false;
        ButtonZamowWydrukDostepny = false;
        HTMLabelLinkWidoczny = true;
        HTMLabelInfoWidoczny = false;
        pokaz();
    } else {
        HTMLCheckBoxZgoda1Click();
        orma::showMessage(m_http.OstatniKomunikat);
    }
    // Carries out a close requested during the upload, last of all, when no member is needed any
    // more.
    if (zamknijPoWyslaniu && zamknijPozniej)
        zamknijPozniej();
}
