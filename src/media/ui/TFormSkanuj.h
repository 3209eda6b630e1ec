#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "media/Scanner.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

// The scanner window: a device box stands in for the system's scanner
// dialog; one picture is scanned, turned or mirrored, named and handed to
// the window that opened it (the attachments window, the citation editor).
// Made once; shown without waiting, above the program's other windows.
class TFormSkanuj : public ProgramWidget
{
    Q_OBJECT

public:
    explicit TFormSkanuj(QWidget* parent = nullptr);
    ~TFormSkanuj() override;
    static TFormSkanuj* instance();

    // The back-end scanned with (SANE unless a test gives its own; not owned).
    void SetBackend(orma::media::ScannerBackend* backend);
    orma::media::ScanSession& Sesja() { return m_sesja; }

    // A new scan: no picture, the naming controls hidden.
    void Resetuj();
    // The opener's callback (see ScanSession::callback) with its number.
    void SetCallback(std::function<void(int numer)> callback, int numer);
    // How the callers open the window: in front when shown; else, with a
    // multimedia folder, reset, called back as asked and shown; without
    // one text 266. False when it was not opened.
    static bool Otworz(QWidget* parent, std::function<void(int numer)> callback, int numer);

    // The options of the device box.
    QList<orma::media::ScanOption> Opcje() const;
    // Fills the device box, the window painted meanwhile; with no device
    // found, and the window shown, says that no scanner can be reached.
    void OdswiezUrzadzenia();

    void Button3Click();
    void ObrotClick(int tag);
    void SpeedButtonZatwierdzClick();

    QComboBox* ComboBoxUrzadzenie = nullptr;
    QComboBox* ComboBoxTryb = nullptr;
    QSpinBox* SpinBoxRozdzielczosc = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* ButtonStop = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* AdvGroupBox1 = nullptr;
    QWidget* PaintBoxGlowneZdjecie = nullptr;
    QGroupBox* AdvGroupBoxObrot = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QLineEdit* AdvEditNazwaDookumentu = nullptr;
    QLabel* LabelNazwa = nullptr;
    QRadioButton* DokumentJakoZdjecie = nullptr;
    QRadioButton* DokumentJakoA4Pionowo = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;
    QPushButton* Button1 = nullptr;

private:
    void PokazWynik();
    std::unique_ptr<orma::media::ScannerBackend> m_wlasny;
    orma::media::ScannerBackend* m_backend = nullptr;
    orma::media::ScanSession m_sesja;
    bool m_skanowanie = false;
    bool m_szukanie = false;
    bool m_stop = false;
};
