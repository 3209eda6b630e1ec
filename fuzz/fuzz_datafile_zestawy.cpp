// Arbitrary bytes as the parameter-set file "zestawy.xml": the reader may
// refuse them but never crash; what it read, written and read again, gives
// the same sets and the same last id, and written again the same bytes.

#include "FuzzSupport.h"

#include "datafile/ZestawyFile.h"
#include "model/ZestawParametrow.h"

using orma::fuzz::check;

namespace {

struct Sets
{
    QList<ZestawParametrow*> list;
    int lastId = 0;
    ~Sets() { ClearZestawyParametrow(list); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get();
    static const QString plik = process.path(QStringLiteral("zestawy.xml"));
    static const QString zapisany = process.path(QStringLiteral("zestawy2.xml"));
    static const QString program = process.path(QStringLiteral("program"));
    check(orma::fuzz::writeFile(plik, orma::fuzz::bytesOf(data, size)));

    Sets read;
    (void)WczytajZestawy(plik, read.list, read.lastId, program);
    for (const ZestawParametrow* z : std::as_const(read.list))
        check(z != nullptr);

    QString blad;
    check(ZapiszZestawy(zapisany, read.list, read.lastId, &blad));
    const QByteArray bytes = orma::fuzz::readFile(zapisany);
    Sets again;
    check(WczytajZestawy(zapisany, again.list, again.lastId, program));
    check(again.lastId == read.lastId);
    check(again.list.size() == read.list.size());
    for (qsizetype i = 0; i < read.list.size(); ++i)
        check(*again.list[i] == *read.list[i]);
    check(ZapiszZestawy(zapisany, again.list, again.lastId, &blad));
    check(orma::fuzz::readFile(zapisany) == bytes);
    return 0;
}
