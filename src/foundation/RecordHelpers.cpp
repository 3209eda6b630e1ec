#include "foundation/RecordHelpers.h"

#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"

namespace {

// The short date form the main window sets for the whole program: day, month,
// year with the program's date separator.
constexpr const char* kShortDateFormat = "dd/mm/yyyy";

} // namespace

QString GetStopkaRaportu()
{
    using namespace UstawieniaGlobalne;
    QString text = RaportStopka;
    if (RaportStopkaDataAdd) {
        const QString format =
            RaportStopkaDataFormat.isEmpty() ? QString::fromLatin1(kShortDateFormat) : RaportStopkaDataFormat;
        text += QLatin1Char(' ') + FormatDateTimeWith(Clock::Now(), format);
    }
    return TrimBlanksAndControls(text);
}

QString GetNazwiskoGroupKey(const QString& value, int kind)
{
    if (kind == 6 || kind == 7)
        return TrimBlanksAndControls(value.mid(3, 100));
    if (value.isEmpty())
        return QStringLiteral("(brak danych)");
    if (kind == 12)
        return TrimBlanksAndControls(value.mid(3, 100));
    if (kind != 1 || value.size() < 4)
        return value;

    // Each test sees the text as extended by the ones before it; an extended
    // text ends in "/ska" and so on, which no later test matches.
    struct Ending
    {
        const char* ending;
        const char* suffix;
    };
    static constexpr Ending endings[] = {
        {"ski", "/ska"}, {"SKI", "/SKA"}, {"cki", "/cka"}, {"CKI", "/CKA"}, {"dzki", "/dzka"}, {"DZKI", "/DZKA"},
    };
    QString key = value;
    for (const Ending& e : endings) {
        if (key.endsWith(QLatin1String(e.ending), Qt::CaseSensitive))
            key += QLatin1String(e.suffix);
    }
    return key;
}

QString GetNazwiskoMaleForm(const QString& nazwisko)
{
    // The same rule as turning a woman's surname into the man's form, without
    // a surname to compare with.
    return ConvertNazwiskoForm(0, nazwisko, QString());
}
