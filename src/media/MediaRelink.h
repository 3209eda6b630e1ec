#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class KVBaza;

// The relink window (TFormZdjeciaAktualizujLacza) without the window. Two
// modes:
//  - relink (0): every multimedia item, group photo and citation scan whose
//    file is missing gets a row; a folder tree is searched for files of the
//    same names and "Aktualizuj" points the records at the files found;
//  - import (1), the portable edition: a data file of the desktop edition is
//    loaded into a database of its own, every file it names (and the
//    monographs of its records) is copied into the portable folders, and the
//    copy is written as the portable edition's data file with the new paths.
namespace orma::media {

struct RelinkRow
{
    enum Kind { Multimedium = 10, ZdjecieGrupowe = 20, Skan1 = 30, Skan2 = 31, Monografia = 40 };
    int kind = Multimedium;
    int id = -1;                          // the record's id (none for a monograph)
    QString caption;                      // "Typ obiektu"
    QString fileName;                     // "Nazwa pliku"
    QString folder;                       // "Folder", without a final "/"
    QString fourth = QStringLiteral("-"); // "Nowy folder" (ending with "/") or "Status"
    int typ = 1;                          // the multimedia item's type
    // The name of the file found, as it is written on disk (letter case
    // matters here, as it did not where the data was written).
    QString foundName;
};

class MediaRelink
{
public:
    explicit MediaRelink(KVBaza* baza = nullptr);
    ~MediaRelink();

    // The database of the mode: the loaded copy in import mode (none: no
    // rows), else the program's.
    KVBaza* Baza() const;

    // Before the window is shown: the mode, and in import mode the data file
    // offered (shown only when it exists; not loaded yet). Clears Zmieniono;
    // the option boxes take the settings.
    void SetTryb(const QString& plik, int tryb);
    int Tryb() const { return m_tryb; }
    QString PlikDanych() const { return m_plik; }

    // Import mode: a data file loaded as the copy (the previous one freed);
    // false when it cannot be loaded (the list stays empty).
    bool Wczytaj(const QString& plik);

    // The rows of the mode (see the two modes above); each row's record
    // loses its new path.
    void OdswiezListe();
    const QList<RelinkRow>& Wiersze() const { return m_wiersze; }
    int Znalezione() const { return m_znalezione; }
    QString Podsumowanie() const;

    // Relink mode: searches the folder tree for the missing files by name,
    // without regard to letter case; regular files only, links not
    // followed; the first file of a name met in the walk wins (a folder's
    // own files before its subfolders'). Rows already given a folder keep
    // it. False (with the message shown) for an empty or missing folder or
    // an empty list.
    bool Szukaj(const QString& folder);

    // "Aktualizuj" / "Importuj dane". Relink: the found rows' records get
    // their new paths and the list is built again. Import: the files are
    // copied, the copy is written as the portable data file, the to-do list
    // files are offered; a stop writes nothing.
    void Zastosuj();

    // Told of each folder entered and each row done (the window shows the
    // line), and with an empty line after every other entry; the window lets
    // events through each time, and the stop request is read after each.
    std::function<void(const QString& linia)> postep;
    void Stop() { m_stop = true; }
    bool Zatrzymano() const { return m_stop; }

    // The import's options, taken from the settings by SetTryb and put back
    // into them by Zastosuj.
    bool DzielPliki = true;
    bool ZachowajStrukture = true;
    bool UsunPliki = false;

    // Where the import writes: the portable data file; and the desktop
    // edition's configuration folder, whose to-do files it offers to copy
    // into the portable one (each ends with "/").
    QString PlikDocelowy;
    QString FolderKonfiguracjiStacjonarnej;
    QString FolderKonfiguracji;

    bool Zmieniono = false;

private:
    void dodaj(int kind, int id, const QString& caption, const QString& resolved, int typ = 1);
    bool krok(const QString& linia);
    void ustawNowaSciezke(const RelinkRow& w, const QString& sciezka);
    void zastosujRelink();
    void zastosujImport();

    KVBaza* m_baza = nullptr;
    std::unique_ptr<KVBaza> m_kopia;
    int m_tryb = 0;
    QString m_plik;
    QList<RelinkRow> m_wiersze;
    int m_znalezione = 0;
    bool m_stop = false;
};

// The desktop edition's data file last used, as its settings file names it
// ([Dane] Baza of kv8.ini in that configuration folder); empty when none.
QString OstatniPlikWersjiStacjonarnej(const QString& folderKonfiguracji);

} // namespace orma::media
