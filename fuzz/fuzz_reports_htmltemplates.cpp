// Arbitrary bytes as the HTML page templates: the description page of the
// preview pane ("szablon_raport.htm") and the website's anniversaries
// ("r_rocznice.htm"), filled from a small family. Nothing may crash, and a
// record's text reaches the page escaped, never as markup.

#include "FuzzFamily.h"
#include "FuzzSupport.h"

#include <QDir>

#include "reports/RaportRocznice.h"
#include "reports/TFormRaportGenearator.h"

using orma::fuzz::check;

namespace {

// The family's markup text came through raw (the template itself may hold
// anything, so only a template without the marker's word can tell).
void checkEscaped(const QString& page, const QString& szablon)
{
    if (!szablon.contains(QLatin1String("marker")))
        check(!page.contains(QString::fromUtf8(orma::fuzz::kMarkup)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get(true);
    static KVBaza baza;
    static const QString folder = process.path(QStringLiteral("HTMLSzablony"));
    static const bool built = [] {
        orma::fuzz::buildFamily(baza);
        gBaza = &baza;
        QDir().mkpath(folder);
        return true;
    }();
    (void)built;
    const QByteArray bytes = orma::fuzz::bytesOf(data, size);
    const QString szablon = QString::fromUtf8(bytes);

    TFormRaportGenearator strona;
    strona.Szablon = szablon;
    strona.Baza = &baza;
    strona.AktualnaOsoba = baza.FindOsoba(1);
    checkEscaped(strona.Content(), szablon);
    strona.TrybZwiazku = true;
    strona.AktualnyZwiazek = baza.FindZwiazek(10);
    checkEscaped(strona.Content(), szablon);

    check(orma::fuzz::writeFile(folder + QStringLiteral("/r_rocznice.htm"), bytes));
    // March: Jan's birthday.
    for (const int rodzaj : {1, 3})
        checkEscaped(
            RaportRocznicLogika::GenerujHtml(baza, 2024, 3, rodzaj, folder, QString::fromUtf8(orma::fuzz::kMarkup)),
            szablon);
    orma::MessageScript::reset();
    return 0;
}
