#pragma once

#include <QString>

// Opening a backup copy kept as a cabinet archive: the archive must hold
// exactly one file, stored under a plain file name (no folders, "..",
// absolute paths or drive letters) and of a sane size. That one file is
// extracted into a new folder of its own below `tempRoot`; the caller opens
// it and then removes the folder.
struct BackupExtraction
{
    bool ok = false;
    QString file;   // the extracted data file
    QString folder; // the folder made for it (removed by the caller)
};

// Largest data file taken out of a backup archive.
inline constexpr qint64 MaxRozmiarKopii = qint64(2) * 1024 * 1024 * 1024;

bool JestProstaNazwaPliku(const QString& name);
// On failure nothing is left below tempRoot.
BackupExtraction RozpakujKopie(const QString& archive, const QString& tempRoot, qint64 maxSize = MaxRozmiarKopii);
