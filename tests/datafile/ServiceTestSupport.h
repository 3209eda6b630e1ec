#pragma once

// Shared pieces of the data-service tests: the program-wide folders and
// edition flag put back after each test, and a registry key tree removed.

#include "../model/ModelTestSupport.h"

#include "foundation/Globals.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orma::test {

// From the shared test support (its header is not included here: it brings a
// second QString printer along with the model's).
QString testDataPath(const QString& relative);

// The folders and the edition flag as they were, put back when the scope ends.
class GlobalsSnapshot
{
public:
    GlobalsSnapshot()
        : m_mobilna(gWersjaMobilna),
          m_config(gConfigFolder),
          m_kolumny(gFolderKolumn),
          m_filtry(gFolderFiltrow),
          m_dataFile(gDataFilePath)
    {
    }
    ~GlobalsSnapshot()
    {
        gWersjaMobilna = m_mobilna;
        gConfigFolder = m_config;
        gFolderKolumn = m_kolumny;
        gFolderFiltrow = m_filtry;
        gDataFilePath = m_dataFile;
    }
    GlobalsSnapshot(const GlobalsSnapshot&) = delete;
    GlobalsSnapshot& operator=(const GlobalsSnapshot&) = delete;

private:
    bool m_mobilna;
    QString m_config;
    QString m_kolumny;
    QString m_filtry;
    QString m_dataFile;
};

// Deletes the registry key (below the program key) with everything under it.
inline void deleteRegistryKey(const QString& path)
{
    Registry registry;
    registry.DeleteKey(path);
    registry.Flush();
}

// Writes a file with the bytes; the folders on the way are made.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace orma::test
