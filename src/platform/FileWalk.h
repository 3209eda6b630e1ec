#pragma once

// The walk over a folder tree that lists regular files, folder by folder:
// the data-file finder, the tidying of the monographs folder and the index of
// the media relink use it.

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>

class FileWalk
{
public:
    // The extensions (without the dot) a listed file must end with, compared
    // without regard to letter case; empty lists every file the mask admits.
    QStringList extensions;

    // Told when the walk enters a folder (its path ends with "/").
    std::function<void(const QString& folder)> folderEntered;
    // Told of every listed file, in the order found.
    std::function<void(const QFileInfo& file)> fileFound;
    // Told after every entry; the window lets pending events through here,
    // which is also where a stop request comes in.
    std::function<void()> entryDone;

    // Lists the regular files of the folder whose names match the mask
    // (wildcards, letter case ignored) and have one of the extensions, then,
    // when recursive, walks each subfolder the same way, depth first: a
    // folder's own files come before those of its subfolders. Symbolic links
    // are never followed nor listed, so a link back up the tree cannot make
    // the walk endless. Folders that cannot be read are passed over. Returns
    // at once while a stop is requested.
    void Walk(const QString& folder, const QString& mask, bool recursive);

    void RequestStop() { m_stop = true; }
    void ClearStop() { m_stop = false; }
    bool StopRequested() const { return m_stop; }

private:
    bool done();
    bool m_stop = false;
};
