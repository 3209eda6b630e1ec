// The short texts a person is shown by: the one-line display name, the birth
// and death texts, fixed formats for charts and forms, and the sex.

#include "model/TDaneOsoby.h"

#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/PersonTexts.h"

#include <QVarLengthArray>

namespace {

// `ending`: the year ending where the settings ask for it (KVData::AddYearEnding).
QString dateWithStyle(const KVData& data, int styl, bool ending = true)
{
    switch (styl) {
    case KV_OpisOsoby::DataPelna:
        return data.ToDisplayText(false, ending);
    case KV_OpisOsoby::DataRok:
        return data.ToDisplayText(true, ending);
    default:
        return QString();
    }
}

QString join(const QString& a, const QString& separator, const QString& b)
{
    return JoinTextTrim(a, separator, b);
}

// The maiden name differs from the surname when the letters a to z of both
// are put in capitals (other letters compare as they stand).
bool maidenNameDiffers(const TDaneOsoby& p)
{
    return !p.Rodowe.isEmpty() && UpperAsciiLetters(p.Rodowe) != UpperAsciiLetters(p.Nazwisko);
}

const QString kHtmlIndent = QStringLiteral("<BR>&nbsp;&nbsp;&nbsp;&nbsp;");

QString birthText(const TDaneOsoby& p, int stylZyjacy, int stylZmarly, bool miejsce, bool ukryjZastrzezone,
                  const QString& symbol, const QString& separator, bool ending)
{
    const QString prefix = symbol.isEmpty() ? QString() : UstawieniaGlobalne::PrefixDataUr;
    if (ukryjZastrzezone && !IsOsobaVisible(p))
        return QString();
    QString text = dateWithStyle(p.GetDataUrodzenia(), p.Zmarla ? stylZmarly : stylZyjacy, ending);
    if (miejsce && !p.Miejsceur.isEmpty())
        text += separator + p.Miejsceur;
    // No lone symbol for a person without birth data.
    return text.isEmpty() ? QString() : prefix + text;
}

QString deathText(const TDaneOsoby& p, int styl, bool miejsceZgonu, bool miejscePochowku, bool ukryjZastrzezone,
                  const QString& symbol, const QString& separator, bool ending)
{
    const QString prefix = symbol.isEmpty() ? QString() : UstawieniaGlobalne::PrefixDataZg;
    if (!p.Zmarla || (ukryjZastrzezone && !IsOsobaVisible(p)))
        return QString();
    QString text = dateWithStyle(p.Datazg, styl, ending);
    if (miejsceZgonu && !p.Miejscezg.isEmpty())
        text += separator + p.Miejscezg;
    if (miejscePochowku && !p.Miejscepochowku().isEmpty())
        text += QStringLiteral(" /") + p.Miejscepochowku() + QLatin1Char('/');
    return prefix + text;
}

} // namespace

QString TDaneOsoby::GetDisplayName(const KV_OpisOsoby& opis, bool bezKoncowkiDat)
{
    bool ukryta = false;
    QString name = DisplayName(opis, bezKoncowkiDat, &ukryta);
    UkrytaWOpisie = ukryta;
    return name;
}

QString TDaneOsoby::DisplayName(const KV_OpisOsoby& opis, bool bezKoncowkiDat, bool* ukryta) const
{
    // The dates' year ending goes by the settings unless the caller leaves it
    // out; the setting itself is only read, so names can be made on several
    // threads at once.
    const bool ending = !bezKoncowkiDat;
    if (ukryta)
        *ukryta = false;

    // The one-line name: the whole of it unless the tagged form (which leaves
    // it out) is asked for, or the person's restriction shows the name.
    const auto name = [this, &opis] {
        const QString imiona = GetImiona();
        const QString nazwisko = FormatNazwisko(Nazwisko, true);
        QString n = opis.surnameFirst ? nazwisko + QLatin1Char(' ') + imiona : imiona + QLatin1Char(' ') + nazwisko;
        if (opis.maidenName && maidenNameDiffers(*this))
            n = QStringLiteral("%1 z d. %2").arg(n, GetRodoweText(*this));
        if (opis.suffix && !Sufiks().isEmpty())
            n += QLatin1Char(' ') + Sufiks();
        return n;
    };

    if (!IsOsobaVisible(*this) && opis.hideRestricted) {
        if (opis.restrictedShowsName)
            return name() + QStringLiteral(" [0\u00AC]");
        if (ukryta)
            *ukryta = true;
        return QLatin1Char('{') + GetTekst(329) + QLatin1Char('}');
    }

    QString line;
    if (opis.fieldList) {
        // The tagged form: every part that is not blank behind the separator,
        // some behind a marker. Written into one buffer: the quick search
        // makes it for every person of a list.
        const QString& t = opis.separator;
        QVarLengthArray<QChar, 256> tagged;
        const auto add = [&tagged](QStringView text) { tagged.append(text.constData(), text.size()); };
        add(t);
        const auto part = [&](const QString& text, QLatin1String marker = {}) {
            if (IsBlankText(text))
                return;
            // The marker goes with the separator: a part that begins the
            // line has neither.
            if (!tagged.isEmpty()) {
                add(t);
                if (marker.size()) {
                    for (char c : marker)
                        tagged.append(QLatin1Char(c));
                    add(t);
                }
            }
            add(text);
        };
        part(Obecnystatus());
        part(ImiePierwsze, QLatin1String("i."));
        part(ImieDrugie);
        part(QString::number(Id));
        part(Identyfikator());
        part(Nazwisko, QLatin1String("n."));
        part(Rodowe, QLatin1String("r."));
        part(Miejsceur);
        part(Miejscezg);
        part(Miejscepochowku());
        part(Dataur.ToDisplayText(false, ending));
        if (Zmarla) {
            part(Datazg.ToDisplayText(false, ending));
            part(Datapoc.ToDisplayText(false, ending));
            part(Datapog.ToDisplayText(false, ending));
        }
        part(Tytul());
        part(Sufiks());
        if (t.size() == 1 && !IsBlankText(t) && t != QLatin1String("-") && t != QLatin1String("/")) {
            // What the steps below make of it with a separator of one sign
            // that they neither trim nor replace, in one pass: the ends
            // trimmed, blanks, "-" and "/" made the separator, one closing it.
            const QChar one = t.front();
            const QStringView trimmed = TrimBlanksAndControls(QStringView(tagged.constData(), tagged.size()));
            QString out(trimmed.size() + 1, Qt::Uninitialized);
            QChar* o = out.data();
            for (const QChar c : trimmed)
                *o++ = c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('/') ? one : c;
            *o = one;
            return out;
        }
        line = QString(tagged.constData(), tagged.size());
    } else {
        const QString n = name();
        QString b;
        if (opis.birthDate || opis.birthPlace)
            b = birthText(*this, opis.birthDateLiving, opis.birthDateDeceased, opis.birthPlace, opis.hideRestricted,
                          QStringLiteral("*"), QStringLiteral(" "), ending);
        QString d;
        if (opis.deathDate || opis.deathPlace || opis.burialPlace) {
            d = deathText(*this, opis.deathDateStyle, opis.deathPlace, opis.burialPlace, opis.hideRestricted,
                          QStringLiteral("+"), QStringLiteral(" "), ending);
            if (Zmarla && d == UstawieniaGlobalne::PrefixDataZg)
                d = UstawieniaGlobalne::PrefixDataZg + QLatin1Char('?');
        }
        const QString id = GetOsobaIdText(*this, opis.idWithPrefix);
        const bool withId = opis.showId && !id.isEmpty();

        if (opis.birthDate || opis.deathDate || opis.birthPlace || opis.deathPlace || opis.burialPlace) {
            QString p = join(TrimBlanksAndControls(b), QStringLiteral(", "), TrimBlanksAndControls(d));
            if (!p.isEmpty())
                p = QStringLiteral(" (") + p + QLatin1Char(')');
            if (withId)
                line = opis.idFirst ? join(join(id, QStringLiteral(" "), n), QStringLiteral(" "), p)
                                    : join(join(n, QStringLiteral(" "), p), QStringLiteral(" "), id);
            else
                line = join(n, QStringLiteral(" "), p);
        } else if (withId) {
            line = opis.idFirst ? join(id, QStringLiteral(" "), n) : join(n, QStringLiteral(" "), id);
        } else {
            line = n;
        }
    }

    if (!opis.separator.isEmpty()) {
        const QString& t = opis.separator;
        line = TrimBlanksAndControls(line).replace(QLatin1Char(' '), t);
        line = TrimBlanksAndControls(line).replace(QLatin1Char('-'), t);
        line = TrimBlanksAndControls(line).replace(QLatin1Char('/'), t);
        line += t;
    }
    return line;
}

QString TDaneOsoby::GetUrodzenieText(int stylZyjacy, int stylZmarly, bool miejsce, bool ukryjZastrzezone,
                                     const QString& symbol, const QString& separator)
{
    return birthText(*this, stylZyjacy, stylZmarly, miejsce, ukryjZastrzezone, symbol, separator, true);
}

QString TDaneOsoby::GetZgonText(int styl, bool miejsceZgonu, bool miejscePochowku, bool ukryjZastrzezone,
                                const QString& symbol, const QString& separator)
{
    return deathText(*this, styl, miejsceZgonu, miejscePochowku, ukryjZastrzezone, symbol, separator, true);
}

QString TDaneOsoby::GetFormattedText(int kod, bool rodowe)
{
    const QString& b = UstawieniaGlobalne::PrefixDataUr;
    const QString& z = UstawieniaGlobalne::PrefixDataZg;
    const QString& f = ImiePierwsze;
    const auto year = [](const KVData& d) -> QString {
        const int y = d.GetYear();
        return y == -1 ? QStringLiteral("?") : QString::number(y);
    };
    switch (kod) {
    case 150: {
        const QString death = Zmarla ? QString(z + year(Datazg)) : QString();
        return QLatin1Char('(') + TrimBlanksAndControls(b + year(GetDataUrodzenia()) + QLatin1Char(' ') + death)
               + QLatin1Char(')');
    }
    case 200:
        if (rodowe && !Rodowe.isEmpty() && Nazwisko.toUpper() != Rodowe.toUpper())
            return f + QLatin1Char(' ') + GetTekst(316) + QLatin1Char(' ') + GetRodoweText(*this);
        return GetFormattedText(201, rodowe);
    case 201:
        return f + QLatin1Char(' ') + FormatNazwisko(Nazwisko, true);
    case 500: {
        // HTML lines: record texts are escaped, the line breaks are ours.
        const QString t = join(TextToHtml(GetDataUrodzenia().ToDisplayText(false, true)), kHtmlIndent,
                               TextToHtml(Miejsceur));
        return t.isEmpty() ? t : TextToHtml(b) + QLatin1Char(' ') + t;
    }
    case 501: {
        if (!Zmarla)
            return QString();
        QString t = TextToHtml(z) + QLatin1Char(' ') + TextToHtml(Datazg.ToDisplayText(false, true));
        if (!Miejscezg.isEmpty())
            t += kHtmlIndent + GetTekst(366) + QStringLiteral(": ") + TextToHtml(Miejscezg);
        if (!Miejscepochowku().isEmpty())
            t += kHtmlIndent + GetTekst(367) + QStringLiteral(": ") + TextToHtml(Miejscepochowku());
        return t;
    }
    case 510:
        return FormatNazwisko(Nazwisko, true) + QLatin1Char(' ') + f;
    case 1000:
        return TrimBlanksAndControls(f + QLatin1Char(' ') + Nazwisko);
    default:
        return QString();
    }
}

QString TDaneOsoby::GetDataMiejsceText(int styl, const KVData& data, const QString& miejsce)
{
    return TrimBlanksAndControls(dateWithStyle(data, styl) + QLatin1Char(' ') + miejsce);
}

bool TDaneOsoby::MatchesKind(int rodzaj) const
{
    switch (rodzaj) {
    case 1:
        return !Zmarla;
    case 2:
        return Zmarla;
    case 3:
        return maidenNameDiffers(*this);
    default:
        return true;
    }
}

QString TDaneOsoby::GetPlecText(bool krotki) const
{
    QString text;
    switch (Plec) {
    case 0:
        text = GetTekst(430);
        break;
    case 1:
        text = GetTekst(431);
        break;
    case 2:
        return krotki ? QStringLiteral("?") : GetTekst(432);
    default:
        return QString();
    }
    return krotki ? text.left(1) : text;
}
