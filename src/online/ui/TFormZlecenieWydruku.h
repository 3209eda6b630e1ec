#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "online/ZlecenieWydruku.h"

#include <QUrl>

#include <functional>

class Http_manager;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

// What the print order reaches outside itself, handed in when it is made.
struct PrintOrderServices
{
    // Seams for tests: the shop's and the terms' addresses, the chart PDF
    // (the system's programs unless set).
    std::function<void(const QUrl&)> otworzAdres;
    std::function<bool(const QString&)> otworzPlik;
};

// "Zamówienie wydruku": the price of a plotter printout of the chart PDF the
// print dialog has just written, and its order. The logic is ZlecenieWydruku;
// the window mirrors it. Made once at start; the price list is fetched once
// per run.
class TFormZlecenieWydruku : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZlecenieWydruku(QWidget* parent = nullptr, Http_manager* http = nullptr,
                                  PrintOrderServices uslugi = {});
    ~TFormZlecenieWydruku() override;
    static TFormZlecenieWydruku* instance();

    ZlecenieWydruku& Logika() { return m_logika; }
    // The print dialog's hand-over, then the modal showing.
    void Setup(const QString& pdfPath, int lengthCm, const QString& sizeText);
    // Setup and the showing of the window of the run (nothing without one).
    static void Pokaz(const QString& pdfPath, int lengthCm);
    void Odswiez();

    void FormActivate() override;
    void PokazPlikPDF();

    QProgressBar* AdvCircularProgress1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* HTMLabelInfo = nullptr;
    QLabel* HTMLabelLink = nullptr;
    QCheckBox* HTMLCheckBoxZgoda1 = nullptr;
    QCheckBox* HTMLCheckBoxZgoda2 = nullptr;
    QLabel* LabelZgoda1 = nullptr;
    QLabel* LabelZgoda2 = nullptr;
    QGroupBox* GroupWycena = nullptr;
    QLabel* LabelDlugosc = nullptr;
    QLabel* LabelRozmiar = nullptr;
    QLabel* LabelSzerokosc = nullptr;
    QLabel* LabelKosztWydruku = nullptr;
    QLabel* LabelTuba = nullptr;
    QLabel* LabelKosztWysylki = nullptr;
    QLabel* LabelKosztCalosc = nullptr;
    QLabel* LabelCennik = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* ButtonZamknij = nullptr;
    QPushButton* ButtonZamowWydruk = nullptr;
    QPushButton* ButtonPokazPlikPDF = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    ZlecenieWydruku m_logika;
    PrintOrderServices m_uslugi;
};
