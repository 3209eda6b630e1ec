#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "datafile/FiltrDanych.h"
#include "datafile/PruneByFiltrDanych.h"

class AtomicBatchWriter;
class Http_manager;
class KVBaza;
class TDM;
class ZestawParametrow;

// The jobs of the viewer and export window, without the window: the
// read-only viewer package, the export to a data file (of chosen families or
// of one tree view), the full copy with media and monographs, and the portal
// upload. A job never writes the open database's file nor changes its
// unsaved flag: it works on a copy read back from a snapshot in a temporary
// file. Every file it makes is written beside its target and renamed into
// place only when the whole job went well, so a stop or a failure leaves
// the previous package or export as it was.
namespace orma::online {

// The modes of the window.
enum class KvViewMode { Przegladarka = 1, EksportKv = 2, EksportWidoku = 3, PelnaKopia = 4, Portal = 100 };

// The limitation of the data chosen in the window.
enum class Ograniczenie { Brak = 0, Rodziny = 1, Widok = 2 };

// The name of a media file inside the viewer package: the lower-cased file
// name without extension, "_", the MD5 of the lower-cased full path, and the
// extension; one source always gets the same name, two files of one name in
// two folders get two names.
QString viewerFileName(const QString& path);

// The name options of an export that are shown and ticked.
struct ExportNameOptions
{
    bool nazwaWidoku = false;  // the view's name (tree-view export)
    bool nazwaRodziny = false; // the family list or the view's name (data-file export)
    bool data = false;         // the date and time of the run
    Ograniczenie ograniczenie = Ograniczenie::Brak;
    QString rodziny;      // the family list text
    QString wierszWidoku; // the views list's row ("1) Dziadkowie {osób: 12 ID: 10450}")
};
// The export's file name (no folder) for the open data file: its base name,
// the suffix of the name options cleaned of the characters a file name may
// not hold, and ".kv".
QString exportTargetName(const QString& otwartyPlik, const ExportNameOptions& opcje, const QDateTime& teraz);

// "1) Dziadkowie {osób: 12 ID: 10450}": the views list's row of the view at
// the 0-based position; "?" for a count never recorded.
QString viewRowText(int pozycja, const QString& nazwa, int liczbaOsob, int id);

// Everything a job needs to know, as the window collected it.
struct KvViewOptions
{
    KvViewMode mode = KvViewMode::EksportKv;
    QString folder; // the chosen folder (not used by the portal)
    int profil = 0; // export profile kind 0 "Pełny" .. 3 "Użytkownika"
    Ograniczenie ograniczenie = Ograniczenie::Brak;
    QString rodziny;         // family list of the limitation "dla rodzin"
    int idWidoku = -1;       // the chosen view of the limitation "dla widoku drzewa"
    QString wierszWidoku;    // that view's row in the views list
    ExportNameOptions nazwa; // name options (ograniczenie, rodziny and the row are filled by the job)
    bool folderMultimediowZData = false;
    // Viewer package.
    bool kopiujKolumny = true;
    bool kopiujFiltry = true;
    QString stronaStartowa; // start-page file; empty: none
    bool pokazOknoMax = true;
    int idOsobyFormularza = -1;
    QString plikProgramu;        // the running program (empty: the application's own)
    QString folderProgramu;      // templates and modules (empty: the program folder)
    QString folderKolumn;        // column sets (empty: the program's)
    QString folderFiltrow;       // filter presets (empty: the program's)
    QString folderZestawow;      // the parameter sets' own pictures (empty: the folder of zestawy.xml)
    bool jezykAngielski = false; // column sets of the English interface
    // Portal.
    QString portalHost;
    QString konto, uzytkownik, haslo;
    QString folderDokumentow; // where RD/baza.json goes (empty: the program's documents folder)
    // The open data file (empty: the path the database was read from).
    QString otwartyPlik;
    // The monographs of the open file (empty: beside the open data file).
    QString folderMonografii;
    // Builds a saved view's persons on the open database (the chart layer's).
    ZakresWidoku zakresWidoku;
    // The display-scope dialog's profile (the report canvas's): with no
    // stored profile of the chosen kind, the kind's preset goes there too.
    FiltrDanych* profilWyswietlania = nullptr;
    // The time of the run (names with the date).
    QDateTime teraz;
};

struct KvViewResult
{
    bool ok = false;
    bool przerwano = false;
    QString komunikat;         // the message for the user (empty when there is nothing to say)
    QString cel;               // the data file or package folder written
    QStringList nieskopiowane; // source files that could not be copied
    bool zalogowano = false;   // the portal accepted the login
};

// One job; the window makes one per Generate.
class KvViewJob
{
public:
    // status: the status line's text, position and maximum (also the place
    // to process window events between files).
    using Status = std::function<void(const QString& tekst, int pozycja, int maksimum)>;

    KvViewJob(KVBaza& otwarta, KvViewOptions opcje, Http_manager& http);
    ~KvViewJob();
    KvViewJob(const KvViewJob&) = delete;
    KvViewJob& operator=(const KvViewJob&) = delete;

    void setStatus(Status status) { m_status = std::move(status); }
    // Asked between files; true stops the job, leaving every output as it was.
    void setStopRequested(std::function<bool()> stop) { m_stop = std::move(stop); }

    KvViewResult run();

    // The profile the pruning used (stored by the window at close).
    const FiltrDanych& profil() const { return m_profil; }
    // The portal login's account items (SHA-256 of the files it holds).
    const QStringList& accountItems() const { return m_accountItems; }

    // One file of an export: the proposed target, or, when another file of
    // the same name (different content by SHA-256) went there already in
    // this job, that name with "_" + key before the extension. The source is
    // staged for that target; a source that cannot be read keeps the
    // record's old path (empty result) and is listed as not copied.
    QString copyExportFile(const QString& klucz, const QString& zrodlo, const QString& proponowany);

    // One upload to the portal; the file's SHA-256 on success (also when the
    // account holds it already), empty on failure with the message in
    // komunikat.
    QString uploadFileToPortal(bool plikDanych, const QString& plik, const QString& nazwa, QString& komunikat);
    // The media of the copy, then baza.json; false at the first failure.
    bool uploadPortalData(KVBaza& kopia, QString& komunikat);

private:
    bool stopped();
    void status(const QString& tekst, int pozycja = 0, int maksimum = 0);
    bool stage(const QString& zrodlo, const QString& cel);
    bool stageBytes(const QString& cel, const QByteArray& bytes);
    bool exportTarget(const QString& folder, QString& cel, QString& folderMedia, QString& komunikat);
    bool readSnapshot(KVBaza& kopia, QString& komunikat);
    bool viewerPackage(KVBaza& kopia, const QString& folder, const QString& p, const QString& dane);
    void failed(KvViewResult& r, bool portal);
    void prune(KVBaza& kopia);
    void monografiePelnejKopii(KVBaza& kopia);
    bool viewerFiles(const QString& p);
    bool viewerParameterSets(const QString& dane);
    bool viewerMedia(KVBaza& kopia, const QString& dane);
    bool exportMedia(KVBaza& kopia, const QString& cel, const QString& folderMedia);
    bool copyMonografie(const KVBaza& kopia, const QString& doFolderu);
    bool writeDatabase(KVBaza& kopia, const QString& cel);
    bool portalLogin(QString& komunikat);

    KVBaza& m_otwarta;
    KvViewOptions m_o;
    Http_manager& m_http;
    FiltrDanych m_profil;
    Status m_status;
    std::function<bool()> m_stop;
    std::unique_ptr<AtomicBatchWriter> m_batch;
    QString m_tmp;                    // the job's temporary folder
    QString m_monografie;             // the open file's monograph folder
    QString m_plik;                   // the open data file
    QHash<QString, QString> m_uzyte;  // target (lower case) -> the source copied there
    QHash<QString, QString> m_skroty; // source -> its SHA-256, once read
    QStringList m_nieskopiowane;
    QStringList m_doUsuniecia; // files of an older package to delete once the job ends well
    QStringList m_accountItems;
    QString m_token;
    QString m_blad;
    bool m_przerwano = false;
};

// The portal's data file of the pruned copy (UTF-8 JSON, members in a fixed
// order). Persons, unions and names come from the copy only: a person the
// profile left out is not described.
QByteArray portalJson(KVBaza& kopia, const FiltrDanych& profil);

// The lines of kvview.ini for the viewer package, over an older file's
// text: the keys written now in their order, keys of the older file that
// are not written now kept. kolumny: the column set chosen for each of the
// eight lists, when the column sets travel with the package.
QByteArray viewerIni(const QByteArray& starszy, const KvViewOptions& opcje, const QStringList& kolumny);

// The file name of the picture of its own a parameter set tiles its charts
// with, kept beside zestawy.xml; empty when the set uses a built-in texture
// or none, or names anything but a plain file name.
QString ObrazWlasnyZestawu(const ZestawParametrow& zestaw);

// The start script beside the package: it checks the libraries the program
// needs and starts the viewer from its own folder.
QByteArray viewerStartScript();

} // namespace orma::online
