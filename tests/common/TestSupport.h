#pragma once

#include <QString>

#include <ostream>

namespace orma::test {

// The temporary home folder of this test program (HOME and the XDG folders lie below it).
QString testHome();
void setTestHome(const QString& path);

// Fixture folder of the repository (tests/data) and the shared real-world files.
QString testDataPath(const QString& relative = {});
QString sharedDataPath(const QString& relative = {});

} // namespace orma::test

// Readable QString values in failed test assertions.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
