#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/AtomicBatchWriter.h"

// The files of one website run. Every file goes through the batch writer
// into a staging folder inside the website's folder; only a run that ends
// well moves them into place, deletes the files of the earlier run that this
// one did not make again and keeps the list of the files made (".ormadesk-
// serwis.lst" in the website's folder), so that the next run touches those
// files only. A stop or a failure removes the staging folder and leaves the
// website's folder as it was.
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
    bool zapiszWsadem(const QString& nazwa, const std::function<bool(class QIODevice&, QString*)>& pisz);
    bool blad(const QString& tekst);
    QString sciezkaDocelowa(const QString& nazwa) const;
    bool wewnatrzFolderu(const QString& sciezka) const;
    void usunRoboczy();

    QString m_folder;  // ends with "/"
    QString m_roboczy; // the staging folder, ends with "/"; empty before Rozpocznij
    bool m_utworzonyFolder = false;
    std::unique_ptr<AtomicBatchWriter> m_wsad;
    QStringList m_lista;
    QSet<QString> m_zapisane;
    QSet<QString> m_foldery; // staging folders made so far
    mutable QHash<QString, bool> m_wewnatrz; // folders of the website asked whether they lie inside it
    QString m_blad;
};
