#pragma once

#include <QString>

#include <functional>

class Http_manager;

// The print order window without its widgets: the maker's price list
// (fetched once per run), the price of a printout, and the order itself: the
// chart PDF protected by a random password (printing allowed, nothing else)
// and sent with that password and the length. The window mirrors the fields
// and maps its controls to the operations; tests drive them directly.
class ZlecenieWydruku
{
public:
    explicit ZlecenieWydruku(Http_manager& http);

    // ---- what the print dialog hands over ----------------------------------------------
    bool setupPending = false;
    QString sizeText;
    int lengthCm = 0;
    QString pdfPath;
    void Setup(const QString& pdf, int cm, const QString& size);

    // ---- the price list -----------------------------------------------------------------
    double tubePrice = 10;
    double shippingPrice = 20;
    double minimumPrice = 40;
    double pricePerMetre = 125; // tenths of a złoty per metre
    // The price list's text; empty until it was fetched in this run.
    QString priceListText;

    // ---- the controls ---------------------------------------------------------------------
    bool AdvCircularProgress1Widoczny = false;
    bool Panel2Widoczny = false;
    bool HTMLabelInfoWidoczny = true;
    bool HTMLabelLinkWidoczny = false;
    QString HTMLabelLink;
    bool ProgressBar1Widoczny = false;
    int ProgressBar1 = 0;
    bool zgoda1 = false;
    bool zgoda2 = false;
    bool zgodyDostepne = true;
    bool ButtonZamowWydrukDostepny = false;
    bool ButtonZamknijDostepny = true;
    bool LabelDlugoscWidoczny = true; // else LabelRozmiar
    QString LabelSzerokosc, LabelKosztWydruku, LabelTuba, LabelKosztWysylki, LabelKosztCalosc, LabelCennik;
    // An order is being sent.
    bool wysylanie = false;

    // ---- handlers ------------------------------------------------------------------------------
    // The first activation after Setup: true when the price list is still to
    // be fetched (the window starts its timer), false when the page was filled.
    bool FormActivate();
    void Timer1Timer();
    void HTMLCheckBoxZgoda1Click();
    void ButtonZamowWydrukClick();
    // "Zamknij": during an upload the window closes once the order's outcome
    // has been shown.
    void ButtonZamknijClick();
    bool zamknijPoWyslaniu = false;
    // The window refuses to close while the price list is fetched or an order is sent.
    bool FormCloseQuery() const { return !AdvCircularProgress1Widoczny && !wysylanie; }

    // ---- the unit's conversions -------------------------------------------------------------
    // The number at the start of the text ("12,50" gives 12, "$1F" 31),
    // the default for an empty text or a number outside the bounds
    // (-999999: no bound); a text without a number reads 0.
    static int LiczbaZZakresu(const QString& text, int defaultValue, int lowest, int highest);
    // Rounded (halves away from zero) and written with the user's separators.
    static QString FormatujKwote(double amount, int decimals);
    // 10 to 14 letters and digits drawn by the system's cryptographic generator.
    static QString LosoweHaslo();

    // ---- the window around it -------------------------------------------------------------------
    std::function<void()> odswiez;
    // Closes the window once the handler has returned.
    std::function<void()> zamknijPozniej;

    // The service's host, the user's id and the terms page: the settings the
    // HTTP layer was given.
    QString Host() const;
    QString IdKlienta() const;
    QString AdresRegulaminu() const;
    // The service's host is one a request can go to; without it nothing is
    // sent and the user is told which setting to fill.
    bool AdresUstawiony() const;
    QString KomunikatBrakuAdresu() const;

private:
    void pokaz();
    Http_manager& m_http;
};
