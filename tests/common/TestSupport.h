#pragma once

#include <QString>

namespace orma::test {

// The temporary home folder of this test program (HOME and the XDG folders lie below it).
QString testHome();
void setTestHome(const QString& path);

// Fixture folder of the repository (tests/data) and the shared real-world files.
QString testDataPath(const QString& relative = {});
QString sharedDataPath(const QString& relative = {});

} // namespace orma::test
