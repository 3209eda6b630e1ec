#include "platform/ProcessSetup.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

void InitProcessEnvironment()
{
    // Without TZ the C library checks /etc/localtime on every local-time
    // conversion; ages, anniversaries and date columns make hundreds of
    // thousands of them. Naming the same file once keeps local time as it is
    // and makes the conversions cheap.
    if (!qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
        tzset();
    }
}
