#include "model/PersonTexts.h"

#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "model/TDaneOsoby.h"

#include <QLocale>

QString FormatNazwisko(const QString& nazwisko, bool duzeLitery)
{
    if (duzeLitery && UstawieniaGlobalne::NazwiskoDozeLitery)
        return QLocale().toUpper(nazwisko);
    return nazwisko;
}

QString GetRodoweText(const TDaneOsoby& osoba)
{
    return FormatNazwisko(osoba.Rodowe, true);
}

QString GetOsobaIdText(const TDaneOsoby& osoba, bool zPrefiksem)
{
    if (UstawieniaGlobalne::ShowUserIDZamiastSystemID) {
        if (zPrefiksem && !osoba.Identyfikator.isEmpty())
            return QStringLiteral("Id: ") + osoba.Identyfikator;
        return osoba.Identyfikator;
    }
    const QString id = osoba.Id > 0 ? QString::number(osoba.Id) : QStringLiteral("-");
    return zPrefiksem ? QString(QStringLiteral("ID: ") + id) : id;
}

bool IsOsobaHidden(const TDaneOsoby& osoba)
{
    if (!osoba.Publikacja.isEmpty())
        return true;
    // The website option counts only while the website is being generated;
    // the flag itself outlives the generation.
    return gGenerowanieSerwisu && gSerwisZyjaceJakZastrzezone == 1 && !osoba.Zmarla;
}

bool IsOsobaVisible(const TDaneOsoby& osoba)
{
    return !IsOsobaHidden(osoba);
}

double ComputeGQI(const TDaneOsoby& osoba)
{
    int applicable = 6;
    int filled = 0;
    filled += !osoba.ImiePierwsze.isEmpty();
    filled += !osoba.Nazwisko.isEmpty();
    filled += osoba.IdZdjecieDomyslne != -1;
    filled += !osoba.Dataur.IsEmpty();
    filled += osoba.Dataur.IsFullDate();
    filled += !osoba.Miejsceur.isEmpty();
    if (osoba.Zmarla) {
        applicable += 3;
        filled += !osoba.Datazg.IsEmpty();
        filled += osoba.Datazg.IsFullDate();
        filled += !osoba.Miejscezg.isEmpty();
    }
    if (osoba.IsKobieta() && !osoba.Zwiazki.isEmpty()) {
        applicable += 1;
        filled += !osoba.Rodowe.isEmpty();
    }
    return static_cast<double>(filled) / applicable;
}

QString GetGQIText(const TDaneOsoby& osoba, bool zPrefiksem, bool zSufiksem)
{
    QString text = FormatFloatRounded(ComputeGQI(osoba) * 100.0, 1);
    if (zPrefiksem)
        text.prepend(QStringLiteral("GQI: "));
    if (zSufiksem)
        text.append(QLatin1Char('%'));
    return text;
}

QString GetUlicaText(const TDaneOsoby& osoba, int czesc)
{
    switch (czesc) {
    case 1:
        return osoba.Ulica;
    case 2:
        return osoba.UlicaNumer;
    default:
        return TrimBlanksAndControls(osoba.Ulica + QLatin1Char(' ') + osoba.UlicaNumer);
    }
}
