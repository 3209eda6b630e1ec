#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/AtomicBatchWriter.h"

// The files of one website run. Every file goes through the batch writer
// into a staging folder inside the website's folder; only a run that ends
// well moves them into place, deletes the files of the earlier run that this
// one did not make again and keeps the list of the files made (".ormadesk-
// serwis.lst" in the website's folder), so that the next run touches those
// files only. A stop or a failure removes the staging folder and leaves the
// website's folder as it was.
//
// The files go to the disk on writing threads while the run composes the
// next pages (a few threads where the machine has the processors: creating
// files costs more than composing them). A name always goes to the same
// thread, so a name written twice keeps its last bytes. A file that could not
// be written is reported by the next Zapisz or Kopiuj after its failure, or
// at the latest by Zatwierdz.
//
// Names are relative to the website's folder, "/" between folders; one maker
// turns them into paths and refuses every name that would leave the folder.
class PlikiSerwisu
{
public:
    // The name of the list of files of a run, in the website's folder.
    static QString NazwaListy();

    // folder: the website's folder, absolute.
    explicit PlikiSerwisu(const QString& folder);
    ~PlikiSerwisu(); // an open run is abandoned
    PlikiSerwisu(const PlikiSerwisu&) = delete;
    PlikiSerwisu& operator=(const PlikiSerwisu&) = delete;

    // A plain relative name below the folder: not empty, no "." or ".."
    // part, no empty part, no "\" and no ":", not absolute, no control
    // character.
    static bool CzyNazwaWewnatrz(const QString& nazwa);

    // Makes the folder when it is missing and the staging folder inside it
    // (a staging folder left by a run that never ended goes first). False,
    // with Blad(), when either cannot be made.
    bool Rozpocznij();
    // The staging path of a name; empty for a refused name.
    QString SciezkaRobocza(const QString& nazwa) const;
    // The bytes for the name. A name refused or a file that could not be
    // written gives false; Blad() then names the file and the batch takes
    // nothing more. A name written twice keeps its last bytes.
    bool Zapisz(const QString& nazwa, const QByteArray& bytes);
    // A page's text under the name, as a text file of the website: UTF-8
    // with a byte-order mark and CR LF line ends, encoded on the writing
    // thread.
    bool ZapiszTekst(const QString& nazwa, const QString& tekst);
    // The same for the parts the page's text is put together from, in
    // order: the page is joined only as it is encoded.
    bool ZapiszTekst(const QString& nazwa, const QStringList& czesci);
    // The same for a page given as parts of its text (in order), encoded a
    // part at a time: a page too large to hold twice. It returns once the
    // page is on its way to the disk, so the caller may let go of its parts
    // before making the next.
    bool ZapiszCzesci(const QString& nazwa, const QStringList& czesci);
    // A page's text given as its UTF-8 bytes in parts, in order, written as
    // ZapiszTekst writes a text: rows made in UTF-8 are not decoded to be
    // encoded again.
    bool ZapiszTekstUtf8(const QString& nazwa, QByteArrayList czesci);
    // A copy of a file of the disk under the name.
    bool Kopiuj(const QString& nazwa, const QString& zrodlo);
    bool Zawiera(const QString& nazwa) const { return m_zapisane.contains(nazwa); }
    // The names written, in the order first written.
    const QStringList& Lista() const { return m_lista; }

    // Ends the run well: the staged files in place, the earlier run's files
    // that were not made again deleted, the new list written, the staging
    // folder gone. False, with Blad(), when a step failed.
    bool Zatwierdz();
    // Ends the run without touching the website's folder.
    void Porzuc();

    const QString& Blad() const { return m_blad; }

    // A test's way to make writing a file fail (see AtomicBatchWriter).
    static inline AtomicBatchWriter::FaultHook awariaDlaTestow;

    // The list of the earlier run (names that pass CzyNazwaWewnatrz), or
    // nothing when the folder holds none.
    static QStringList ListaPoprzednia(const QString& folder);
    // The folder holds anything besides an earlier run's list and staging
    // folders left behind.
    static bool MaInnePliki(const QString& folder);

private:
    // One file for the writing thread: bytes, a text (in parts) to encode
    // or an open file to copy.
    struct Zadanie
    {
        QString sciezka;
        QByteArray bajty;
        QStringList czesci;        // a text file when not empty
        QByteArrayList czesciUtf8; // a text file in UTF-8 when not empty
        std::unique_ptr<class QFile> zrodlo;
        qint64 rozmiar() const;
    };
    // czekaj: returns only once the file is written when it is larger than
    // the queue's bound.
    bool dodaj(const QString& nazwa, Zadanie zadanie, bool czekaj = false);
    // A page's text in parts, with or without waiting as dodaj does.
    bool dodajCzesci(const QString& nazwa, const QStringList& czesci, bool czekaj);
    void pisz(size_t pisarz);
    bool zakonczPisanie(bool porzuc);
    bool blad(const QString& tekst);
    QString sciezkaDocelowa(const QString& nazwa) const;
    bool wewnatrzFolderu(const QString& sciezka) const;
    void usunRoboczy();

    // The staging folder's tree, from the names written: for each folder
    // (relative, empty for the website's folder) its files and its folders.
    struct FolderRoboczy
    {
        QStringList pliki;
        QStringList foldery;
    };
    using DrzewoRobocze = QHash<QString, FolderRoboczy>;
    DrzewoRobocze drzewoRobocze() const;
    // How a staged name takes its place: a file over the old one, a folder
    // the website lacks moved whole, or a folder that holds nothing but the
    // program's files swapped with the old one in one step.
    struct Ruch
    {
        enum Rodzaj { Plik, Folder, Zamiana };
        QString nazwa;
        Rodzaj rodzaj;
    };
    // The moves of a folder's contents, each checked; `foldery` gets the
    // folders whose entries change. False, with Blad(), when a target is
    // refused.
    bool planujRuchy(const DrzewoRobocze& drzewo, const QString& folder, const QSet<QString>& nasze,
                     std::vector<Ruch>& ruchy, QStringList& foldery, bool zamiany = true);
    bool wykonajRuchy(const std::vector<Ruch>& ruchy, const DrzewoRobocze& drzewo, const QSet<QString>& nasze,
                      QStringList& foldery);
    // The website's folder `folder` (relative) holds, in it and below, only
    // files of this run or of the earlier one, and no empty folder.
    bool tylkoNaszePliki(const QString& folder, const QSet<QString>& nasze) const;

    QString m_folder;  // ends with "/"
    QString m_roboczy; // the staging folder, ends with "/"; empty before Rozpocznij
    bool m_utworzonyFolder = false;
    // One batch, queue and thread for each writer; a batch is its thread's
    // while the thread runs.
    struct Pisarz
    {
        std::unique_ptr<AtomicBatchWriter> wsad;
        std::deque<Zadanie> kolejka;
        std::thread watek;
        // Woken for its own files only: a page wakes one writer, not all.
        std::unique_ptr<std::condition_variable> praca = std::make_unique<std::condition_variable>();
    };
    std::vector<Pisarz> m_pisarze;
    QStringList m_lista;
    QSet<QString> m_zapisane;
    QSet<QString> m_foldery;                 // staging folders made so far
    mutable QHash<QString, bool> m_wewnatrz; // folders of the website asked whether they lie inside it
    QString m_blad;

    std::mutex m_zamek; // the queues, the bytes waiting and the failure
    // The composing waits on it for room in the queues (or a failure).
    std::condition_variable m_zmiana;
    qint64 m_wKolejce = 0; // bytes waiting, held under a bound
    bool m_koniec = false; // no more files come
    QString m_bladPisania; // the first file that failed on the thread
};
