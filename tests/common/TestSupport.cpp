/*
 * Holds the temporary home's path in one static that the setter writes and the getter reads, and
 * puts the data folders fixed at compile time before relative names.
 */
#include "TestSupport.h"

namespace orma::test {

namespace {
QString& homeRef()
{
    static QString home;
    return home;
}
} // namespace

QString testHome()
{
    return homeRef();
}
void setTestHome(const QString& path)
{
    homeRef() = path;
}

QString testDataPath(const QString& relative)
{
#ifdef ORMA_TEST_DATA_DIR
    return QStringLiteral(ORMA_TEST_DATA_DIR "/") + relative;
#else
    return relative;
#endif
}

QString sharedDataPath(const QString& relative)
{
#ifdef ORMA_SHARED_DATA_DIR
    return QStringLiteral(ORMA_SHARED_DATA_DIR "/") + relative;
#else
    return relative;
#endif
}

} // namespace orma::test
