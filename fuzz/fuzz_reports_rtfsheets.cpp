// Arbitrary bytes as a genealogical sheet's RTF template (read in the
// Windows code page, as the generator reads it), filled for a person, a
// union and a grave card: nothing may crash, text outside the tags stays as
// it is, and a record's text reaches the sheet only as RTF text (its braces
// and backslashes escaped), never as RTF control words.

#include "FuzzFamily.h"
#include "FuzzSupport.h"

#include "foundation/TemplateTags.h"
#include "platform/CodePage.h"
#include "reports/ArkuszeGenealogiczne.h"

using orma::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)orma::fuzz::Process::get(true);
    static KVBaza baza;
    static const bool built = [] {
        orma::fuzz::buildFamily(baza);
        gBaza = &baza;
        return true;
    }();
    (void)built;
    const QString szablon = FromAnsi(orma::fuzz::bytesOf(data, size));

    // The tag reader alone: a text without a tag is given back whole, and
    // every tag it finds is replaced by what the handler gives.
    int tags = 0;
    const QString marked = ReplaceTemplateTags(szablon, [&](const QString&, const QMap<QString, QString>&) {
        ++tags;
        return QStringLiteral("\x01");
    });
    if (!szablon.contains(QLatin1String("<#")))
        check(marked == szablon && tags == 0);
    check(marked.count(QChar(1)) - szablon.count(QChar(1)) == tags);

    TDaneOsoby& anna = *baza.FindOsoba(2);
    TRodzina& zwiazek = *baza.FindZwiazek(10);
    TKartaGrobu& karta = *baza.GetKartaGrobuItem(0, false);
    const KontekstOsoby kontekst = KontekstZBazy(baza, anna);
    for (const bool opis : {false, true}) {
        const QString osoba = ReplaceTemplateTags(szablon, [&](const QString& tag, const QMap<QString, QString>&) {
            return TagOsoby(baza, anna, kontekst, tag, opis);
        });
        const QString rodzina = ReplaceTemplateTags(szablon, [&](const QString& tag, const QMap<QString, QString>&) {
            return TagZwiazku(baza, zwiazek, tag, opis);
        });
        const QString grob = WypelnijKarte(baza, karta, szablon, opis);
        // Anna's name holds "{\b}": written as text it reads "\{\\b\}".
        if (!szablon.contains(QLatin1String("{\\b}"))) {
            check(!osoba.contains(QLatin1String("{\\b}")));
            check(!rodzina.contains(QLatin1String("{\\b}")));
            check(!grob.contains(QLatin1String("{\\b}")));
        }
    }
    orma::MessageScript::reset();
    return 0;
}
