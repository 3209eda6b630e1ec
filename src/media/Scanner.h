#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Scanning: a back-end that lists the scanners and takes one picture from
// one of them, and the scanner window's work (TFormSkanuj) without the
// window: the current scan as a JPEG file in the temporary folder, turning
// it, and handing it over named at "Wstaw".
namespace orma::media {

struct ScannerDevice
{
    QString name; // what the back-end opens it by
    QString vendor;
    QString model;
    QString type;
    // "vendor model (name)" for the device box.
    QString Label() const;
};

// One setting given to the device before the scan, by the back-end's own
// option name ("mode", "resolution", ...) and a value in text form.
struct ScanOption
{
    QString name;
    QString value;
};

struct ScanResult
{
    enum Kind { Picture, Cancelled, Failed };
    Kind kind = Failed;
    QImage image;
    QString status; // the back-end's words for a failure
};

class ScannerBackend
{
public:
    virtual ~ScannerBackend() = default;
    virtual QList<ScannerDevice> Devices() = 0;
    // Scans one picture. `progress` is told the share done (0 to 100) and
    // is asked between steps whether to stop (false stops: the result is a
    // cancel). Runs a local event loop while the device works.
    virtual ScanResult Scan(const QString& device, const QList<ScanOption>& options,
                            const std::function<bool(int percent)>& progress) = 0;
};

// The SANE back-end (libsane): the device box of the window stands in for
// the system's scanner dialog; the data is read on a worker thread, and a
// stop cancels the device.
std::unique_ptr<ScannerBackend> MakeSaneBackend();

// The scanner window's state and steps.
class ScanSession
{
public:
    explicit ScanSession(ScannerBackend* backend = nullptr);
    ~ScanSession();
    void SetBackend(ScannerBackend* backend) { m_backend = backend; }

    QString PlikSkanu;      // the current picture; after "Wstaw" the copy handed over
    QString NazwaDokumentu; // the name given at "Wstaw"
    int Szerokosc = 0, Wysokosc = 0;

    // The opener's callback: after "Wstaw" with its own number, after every
    // scan attempt that reached the device with -1 (the opener then brings
    // the scanner window to the front again).
    std::function<void(int numer)> callback;
    int numer = 1;
    void SetCallback(std::function<void(int numer)> f, int n);

    // A new scan: no picture, no name.
    void Resetuj();
    bool Zeskanowano() const { return !PlikSkanu.isEmpty(); }

    // "Rozpocznij skanowanie". A failure of the device shows "Nie można
    // połączyć się ze skanerem!" and calls nobody back; a cancel keeps the
    // previous picture without a word.
    ScanResult::Kind Skanuj(const QString& device, const QList<ScanOption>& options,
                            const std::function<bool(int percent)>& progress = {});
    // Turns the picture into a new file (code 1 right by 90°, 2 left, 3 by
    // 180°, 4 and 5 mirrored); false when it could not be turned.
    bool Obroc(int kod);
    // "Wstaw": the picture copied into the temporary folder under the name
    // (characters a file name cannot hold made "_") with ".jpeg", then the
    // callback. False, with the reason shown and nobody called back, for an
    // empty name, no picture, or a copy that failed.
    bool Wstaw(const QString& nazwa);

private:
    QString nowyPlik() const;
    void usunTymczasowy(const QString& plik) const;
    ScannerBackend* m_backend = nullptr;
};

} // namespace orma::media
