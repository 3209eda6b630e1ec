#pragma once

// The generated family database (BenchDatabase.h) as a family file, which the
// load, open and start benchmarks open.

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "BenchDatabase.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"

namespace orma::bench {

// Generates the database and writes it as a family file; the path, or an
// empty text when it could not be written.
inline QString WriteFamilyFile(const QString& path)
{
    KVBaza baza;
    KVBaza* previous = gBaza;
    gBaza = &baza;
    generate(baza);
    const bool ok = DataModule().ZapiszBaze(baza, path, false, false, false);
    gBaza = previous;
    return ok ? path : QString();
}

// The family file of this process: the one ORMA_BENCH_FAMILY_FILE names when
// that is set (written there first when missing; scripts/bench writes it once
// for all its runs, so a fresh process measures an open and not the making of
// the file), else one written to a temporary folder. Empty when it could not
// be written.
inline const QString& FamilyFile()
{
    static const std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    static const QString file = [] {
        const QString given = qEnvironmentVariable("ORMA_BENCH_FAMILY_FILE");
        if (!given.isEmpty())
            return QFileInfo(given).isFile() ? given : WriteFamilyFile(given);
        return WriteFamilyFile(dir->filePath(QStringLiteral("rodzina.kv")));
    }();
    return file;
}

} // namespace orma::bench
