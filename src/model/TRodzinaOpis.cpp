// The short texts that describe a union wherever one is shown: the wedding
// line, the end-of-union line, the children's names and one labelled line or
// HTML table row per section of the union.

#include "model/TRodzina.h"

#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"

namespace {

using R = TRodzina;

constexpr QChar ZnakSlubu(0x221E); // infinity
constexpr QChar ZnakKonca(0x00F8); // small o with stroke
// Stands for "built, but no names" in DzieciTekst, where an empty string already means "not built
// yet". It never leaves GetDzieciText.
constexpr QLatin1String PustyTekstDzieci("!@!");

// The layout in which record texts become HTML and must be escaped.
constexpr int UkladHtml = 2;

QString trimmed(const QString& text)
{
    return TrimBlanksAndControls(text);
}

// Callers escape each piece before joining, so the markup they add between the pieces, such as the
// line break, survives.
QString html(const QString& text, bool escape)
{
    return escape ? TextToHtml(text) : text;
}

QString placeText(const QString& miejsce, bool zMiejscem, bool jakoMiejscowosc, const KVBaza* baza)
{
    if (!zMiejscem)
        return QString();
    // The caller's base takes precedence over gBaza. With neither at hand, the place text goes out
    // as it is stored, even when a locality was asked for.
    const KVBaza* miejsca = baza ? baza : gBaza;
    if (jakoMiejscowosc && miejsca)
        return miejsca->GetMiejscowoscMiejsca(true, miejsce);
    return miejsce;
}

// Date mode 0 leaves the date out; 2 shows the year alone, and so does 3
// while a linked spouse lives; any other mode the full date.
QString dateAndPlace(const R& r, int trybDaty, const KVData& data, const QString& miejsce)
{
    // Modes 0 and 2 do not depend on the spouses. In mode 3 the same wedding shows its year alone
    // while IsAnySpouseLiving holds, and the full date afterwards.
    if (trybDaty == 0)
        return trimmed(miejsce);
    const bool rok = trybDaty == 2 || (trybDaty == 3 && r.IsAnySpouseLiving());
    // The blank is added even when the date or the place is empty; trimming the whole removes it,
    // so an empty result means that neither is there.
    return trimmed(data.ToDisplayText(rok) + QLatin1Char(' ') + miejsce);
}

// " /" + the text in lower case + "/": the kind of end or the state.
QString betweenSlashes(const QString& text)
{
    return QStringLiteral(" /") + text.toLower() + QLatin1Char('/');
}

} // namespace

QString TRodzina::GetDzieciText()
{
    // Names are gathered once and kept. Nothing in this method notices a change to Dzieci or to a
    // child's first name, so code that changes them must empty DzieciTekst to have the list
    // rebuilt.
    if (DzieciTekst.isEmpty()) {
        QString imiona;
        for (const auto& d : Dzieci) {
            if (const TDaneOsoby* dziecko = gBaza ? gBaza->FindOsoba(d->IdOsoby) : nullptr)
                imiona = JoinTextTrim(imiona, QStringLiteral(", "), dziecko->ImiePierwsze);
        }
        // A marker for "built and empty", so an empty result is not rebuilt.
        DzieciTekst = imiona.isEmpty() ? QString(PustyTekstDzieci) : imiona;
    }
    return DzieciTekst == PustyTekstDzieci ? QString() : DzieciTekst;
}

QString TRodzina::GetSlubText(int uklad, int trybDaty, bool zMiejscem, bool sprawdzZastrzezenie,
                              bool miejsceJakoMiejscowosc, const KVBaza* baza)
{
    if (sprawdzZastrzezenie && IsDaneZastrzezone())
        return QString();
    // GetDataSlubu and GetMiejsceSlubu pick the same ceremony by the same setting, so the date and
    // the place belong together.
    const QString tresc = dateAndPlace(*this, trybDaty, GetDataSlubu(),
                                       placeText(GetMiejsceSlubu(), zMiejscem, miejsceJakoMiejscowosc, baza));
    // The sign form comes before the TYPE_F check, so it is also given for a union whose type has
    // no text.
    if (uklad == 4) {
        if (UstawieniaGlobalne::UkryjDaneZwiazku && tresc.isEmpty())
            return QString();
        return trimmed(ZnakSlubu + QLatin1Char(' ') + tresc);
    }
    if (TYPE_F < 0 || TYPE_F > 3)
        return QString();
    const bool h = uklad == UkladHtml;
    // HTML gets the break even without content; plain text gets a colon only when a date or place
    // follows it. A plain line without content is therefore just the type text.
    const QString separator = h ? QStringLiteral("<BR>") : (tresc.isEmpty() ? QString() : QStringLiteral(":"));
    return trimmed(html(GetTypText(), h) + separator + QLatin1Char(' ') + html(tresc, h));
}

QString TRodzina::GetZakonczenieText(int uklad, int trybDaty, bool zMiejscem, bool sprawdzZastrzezenie,
                                     bool miejsceJakoMiejscowosc, const KVBaza* baza)
{
    if (sprawdzZastrzezenie && IsDaneZastrzezone())
        return QString();
    const QString tresc =
        dateAndPlace(*this, trybDaty, END_D, placeText(END_P, zMiejscem, miejsceJakoMiejscowosc, baza));
    // This test comes before the split on END, so with the setting on, an undated and unplaced end
    // gives no line in any layout.
    if (UstawieniaGlobalne::UkryjDaneZwiazku && tresc.isEmpty())
        return QString();
    const bool h = uklad == UkladHtml;
    const QString separator1 = h ? QStringLiteral("<BR>") : QString();
    const QString etykieta = html(GetTekst(295), h);

    if (END != 0) {
        if (uklad == 3)
            return trimmed(ZnakKonca + QLatin1Char(' ') + tresc);
        // GetStatusText knows the kinds 1 to 5 only; another value would leave an empty pair of
        // slashes in the line.
        if (END < 1 || END > 5)
            return QString();
        const QString separator2 = !tresc.isEmpty() && !h ? QStringLiteral(": ") : QStringLiteral(" ");
        // With content "1990 X", the plain line reads label, " /kind/", then ": 1990 X". Without
        // content the second separator is one blank, which the trim removes.
        return trimmed(etykieta + separator1 + html(betweenSlashes(GetStatusText(1)), h) + separator2 + html(tresc, h));
    }
    // Not ended: the line tells only that a spouse's death ended it.
    if (uklad == 3 || !IsAnySpouseDeceased())
        return QString();
    const QString separator2 = QStringLiteral(" ");
    return trimmed(etykieta + separator1 + separator2 + QLatin1Char('/') + html(GetTekst(296).toLower(), h) +
                   QLatin1Char('/'));
}

QString TRodzina::GetSectionHtml(int sekcja, int uklad, int trybDaty, bool zMiejscem, bool sprawdzZastrzezenie,
                                 QString* etykieta, QString* wartosc, bool pustaGdyBezNazwy)
{
    if (sprawdzZastrzezenie && IsDaneZastrzezone())
        return QString();

    // Unlike the wedding and end lines, sections show the place as stored, with no locality
    // lookup.
    const auto dated = [&](const KVData& data, const QString& miejsce) {
        return dateAndPlace(*this, trybDaty, data, zMiejscem ? miejsce : QString());
    };
    // Each case sets this when the union has something to show for the section; an unknown section
    // number leaves it false and ends in an empty result.
    bool jest = false;
    QString nazwa;
    QString tresc;
    switch (sekcja) {
    case 0:
    case 1: {
        const TCeremonial& c = sekcja == 0 ? Ceremonia1 : Ceremonia2;
        jest = c.HasData();
        nazwa = c.GetName(pustaGdyBezNazwy);
        tresc = dated(c.DataCeremonii, c.MiejsceCeremonii);
        break;
    }
    case 2:
        jest = ENGA == 1;
        nazwa = GetTekst(5030);
        tresc = dated(ENGA_D, ENGA_P);
        break;
    case 3:
        // A death counts as an end here too, so the section appears for a union with END at 0 once
        // a spouse has died.
        jest = END != 0 || IsAnySpouseDeceased();
        nazwa = GetTekst(295);
        tresc = dated(END_D, END_P);
        // END of 1 to 5 adds the kind of end. At 0 the section is shown only after a death, so
        // form 2 yields the text for the deceased spouse. Other values add nothing.
        if (END >= 1 && END <= 5)
            tresc = trimmed(tresc + betweenSlashes(GetStatusText(1)));
        else if (END == 0)
            tresc = trimmed(tresc + betweenSlashes(GetStatusText(2)));
        break;
    case 4:
        jest = !MName.isEmpty();
        nazwa = GetTekst(5160);
        tresc = MName;
        break;
    case 5:
        jest = !ZName.isEmpty();
        nazwa = GetTekst(5161);
        tresc = ZName;
        break;
    case 6:
    case 7: {
        // The values are fields 181 and 183 of the field table, read without the attribute's name
        // because the name becomes the label.
        const int pole = sekcja == 6 ? 181 : 183;
        tresc = GetFieldText(pole, false);
        jest = !tresc.isEmpty();
        nazwa = GetFieldName(pole, true, this);
        break;
    }
    case 110:
    case 111:
    case 112:
    case 113:
        tresc = GetFieldText(sekcja, false);
        // These four are the computed year values, where "?" marks an unknown one, so an unknown
        // duration or age drops the whole section.
        jest = tresc != QLatin1String("?");
        nazwa = GetFieldName(sekcja);
        break;
    default:
        break;
    }
    if (!jest)
        return QString();

    const QString separator = !tresc.isEmpty() && !nazwa.isEmpty() && uklad == 1 ? QStringLiteral(":") : QString();
    // The two outputs are written only once the section is known to exist; otherwise they keep
    // what the caller had in them. They are plain text, not escaped, in every layout.
    if (etykieta)
        *etykieta = nazwa + separator;
    if (wartosc)
        *wartosc = tresc;
    switch (uklad) {
    case 1:
        return trimmed(nazwa + separator + QLatin1Char(' ') + tresc);
    case UkladHtml:
        // The separator is empty in this layout, since it needs layout 1; the colon comes from the
        // literal markup.
        return trimmed(QStringLiteral("<tr><td align=\"right\" width=\"150px\">") + TextToHtml(nazwa) + separator +
                       QStringLiteral(":  </td><td width=\"5\" valign=\"top\">&nbsp;</td><td>") + TextToHtml(tresc) +
                       QStringLiteral("</td></tr>"));
    // Any other layout returns nothing but has already filled etykieta and wartosc, so a caller
    // can take just the pair.
    default:
        return QString();
    }
}
