#pragma once

// The media fixture with what the group-photo outputs need besides: the
// page templates beside the programs, the outputs' folder, and the desktop's
// opener replaced by a list of the files it was handed.

#include "MediaFixture.h"

#include "foundation/DesktopOpen.h"

#include <optional>

namespace orma::test {

class GroupPhotoFixture : public MediaFixture
{
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        m_programFolder = Foldery().ProgramFolder;
        Foldery().ProgramFolder = QStringLiteral(ORMA_BIN_DIR "/");
        QDir().mkpath(Foldery().WorkFolder + QStringLiteral("Zdjecia Grupowe"));
        orma::desktop::przekazanie = [this](const QString& p) {
            otwarte << p;
            return true;
        };
        orma::desktop::zapytanieOProgram = [](const QString&) { return std::optional<bool>(true); };
    }
    void TearDown() override
    {
        orma::desktop::przekazanie = {};
        orma::desktop::zapytanieOProgram = {};
        Foldery().ProgramFolder = m_programFolder;
        MediaFixture::TearDown();
    }

    // A file of the group-photo outputs' folder.
    QString outputs(const QString& name) const
    {
        return Foldery().WorkFolder + QStringLiteral("Zdjecia Grupowe/") + name;
    }

    QStringList otwarte; // the files handed to the desktop, in order

private:
    QString m_programFolder;
};

} // namespace orma::test
