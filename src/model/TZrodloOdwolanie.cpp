// The citation record: its text fields by id, the scans, the reliability
// text, the cached name of the cited record and the citation's HTML.

#include "model/TZrodloOdwolanie.h"
#include "model/KontekstSerwisu.h"

#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/TextHelpers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"

#include <QRegularExpression>

namespace {

using O = TZrodloOdwolanie;

struct Opcje
{
};

using Rule = FieldRule<O, Opcje>;
using Table = FieldTable<O, Opcje>;

template <QString O::*M>
QString getText(const O& o)
{
    return o.*M;
}
template <QString O::*M>
void setText(O& o, const QString& t)
{
    o.*M = t;
}
template <QString O::*M>
QString showText(O& o, const Opcje&)
{
    return o.*M;
}
template <QString O::*M>
constexpr Rule text(int id)
{
    return {id, nullptr, &getText<M>, &setText<M>, &showText<M>, nullptr};
}

// Citations are never sorted and have no catalogue: the table holds the text
// of each citation field id and how the replace tool sets it.
const Table& table()
{
    static const Table t{
        text<&O::Typ>(O::PoleTyp),
        text<&O::Strona>(O::PoleStrona),
        {O::PolePlik, nullptr, [](const O& o) { return o.GetPlik(1, true); },
         [](O& o, const QString& t) { o.SetPlik(1, t); }, nullptr, nullptr},
        {O::PolePlik2, nullptr, [](const O& o) { return o.GetPlik(2, true); },
         [](O& o, const QString& t) { o.SetPlik(2, t); }, nullptr, nullptr},
        text<&O::WpisTekst>(O::PoleWpisTekst),
        text<&O::WpisUwagi>(O::PoleWpisUwagi),
        text<&O::NumerAktu>(O::PoleNumerAktu),
        // The cached name is read, never replaced.
        {O::PoleNazwaObiektu, nullptr, &getText<&O::NazwaObiektu>, nullptr, nullptr, nullptr},
    };
    return t;
}

// The file name after the last separator of a path written here or on Windows.
QString fileNameOf(const QString& path)
{
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString baseNameOf(const QString& path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString extensionOf(const QString& path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

// A web address is shown whole; a file by its name without the extension.
QString scanLabel(const QString& path)
{
    return path.contains(QLatin1String("://")) ? path : baseNameOf(path);
}

// Scan texts come from data files and imports: a link is made only to a file
// path (a drive letter counts as one) or to an address of a scheme that names
// a document, so a "javascript:" text can never become a live link.
bool isSafeLinkTarget(const QString& target)
{
    static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):"));
    const QRegularExpressionMatch m = schemeRe.match(target);
    if (!m.hasMatch())
        return true;
    const QString scheme = m.captured(1).toLower();
    if (scheme.size() == 1)
        return true;
    static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"),  QStringLiteral("ftp"),
                                     QStringLiteral("ftps"), QStringLiteral("mailto"), QStringLiteral("file")};
    return allowed.contains(scheme);
}

QString link(const QString& href, const QString& label)
{
    return QStringLiteral("<a href=\"") + HtmlEscape(href) + QStringLiteral("\">") + TextToHtml(label) +
           QStringLiteral("</a>");
}

} // namespace

const std::array<int, 8>& TZrodloOdwolanie::FieldIds()
{
    static constexpr std::array<int, 8> ids{PoleNazwaObiektu, PoleTyp,   PoleStrona,    PoleNumerAktu,
                                            PolePlik,         PolePlik2, PoleWpisTekst, PoleWpisUwagi};
    return ids;
}

QString TZrodloOdwolanie::GetFieldName(int fieldId)
{
    switch (fieldId) {
    case PoleNazwaObiektu:
        return GetTekst(338);
    case PoleTyp:
        return GetTekst(339);
    case PoleStrona:
        return GetTekst(340);
    case PoleNumerAktu:
        return GetTekst(1210);
    case PolePlik:
        return GetTekst(490) + QStringLiteral(" #1");
    case PolePlik2:
        return GetTekst(490) + QStringLiteral(" #2");
    case PoleWpisTekst:
        return GetTekst(7006);
    case PoleWpisUwagi:
        return GetTekst(7007);
    default:
        return QString();
    }
}

QString TZrodloOdwolanie::GetPlik(int numer, bool surowy) const
{
    if (numer != 1 && numer != 2)
        return QString();
    const QString& stored = numer == 1 ? Plik : Plik2;
    if (surowy || stored.isEmpty())
        return stored;
    return ResolveMediaPath(stored);
}

void TZrodloOdwolanie::SetPlik(int numer, const QString& plik)
{
    if (numer == 1)
        Plik = plik;
    else if (numer == 2)
        Plik2 = plik;
}

QString TZrodloOdwolanie::GetWiarygodnoscText() const
{
    return Wiarygodnosc >= 1 && Wiarygodnosc <= 4 ? GetTekst(425 + Wiarygodnosc) : QString();
}

bool TZrodloOdwolanie::UpdateObjectName()
{
    NazwaObiektu = QStringLiteral("?");
    const KVBaza* baza = gBaza;
    switch (TypObiektu) {
    case TypOsoba: {
        TDaneOsoby* osoba = baza ? baza->FindOsoba(IdObiektu) : nullptr;
        if (!osoba)
            return false;
        NazwaObiektu = osoba->GetDisplayName(OpisOsobyRaportu);
        return !osoba->UkrytaWOpisie;
    }
    case TypZwiazek: {
        const TRodzina* zwiazek = baza ? baza->FindZwiazek(IdObiektu) : nullptr;
        if (!zwiazek)
            return false;
        NazwaObiektu =
            zwiazek->GetMazName(&OpisOsobyRaportu) + QLatin1Char(' ') + zwiazek->GetZonaName(&OpisOsobyRaportu);
        return true;
    }
    default:
        return true;
    }
}

QString TZrodloOdwolanie::GetWebHtml(bool withLinks, bool plainWithoutLinks, bool copied,
                                     const KontekstSerwisu* serwis) const
{
    const KVBaza* baza = gBaza;
    const TZrodlo* zrodlo = baza ? baza->FindZrodlo(IdZrodla) : nullptr;
    if (!zrodlo)
        return QLatin1Char('{') + GetTekst(496) + QLatin1Char('}');

    QString s = TextToHtml(zrodlo->Tytul.isEmpty() ? zrodlo->Nazwa : zrodlo->Tytul);
    if (!NumerAktu.isEmpty())
        s += QStringLiteral(", ") + TextToHtml(NumerAktu);
    if (!Strona.isEmpty())
        s += QStringLiteral(", ") + TextToHtml(Strona);
    if (!Typ.isEmpty())
        s += QStringLiteral(", dot. ") + TextToHtml(Typ);
    if (!zrodlo->Typ.isEmpty())
        s += QStringLiteral(" [") + TextToHtml(zrodlo->Typ) + QLatin1Char(']');

    QString d;
    if (!WpisTekst.isEmpty())
        d = QStringLiteral("<I>") + TextToHtml(WpisTekst) + QStringLiteral("</I>");
    d = JoinTextTrim(d, QStringLiteral("<BR><BR>"), TextToHtml(WpisUwagi));

    for (int numer : {1, 2}) {
        const QString p = GetPlik(numer, false);
        if (p.isEmpty())
            continue;
        const QString label = scanLabel(p);
        if (!d.isEmpty())
            d += QStringLiteral("<BR>");
        if (!withLinks && plainWithoutLinks) {
            d += TextToHtml(p);
        } else if (copied && FileExistsEx(p)) {
            const QString name = baza->GetNazwaPlikuWWW(ID, QLatin1Char('_') + QString::number(numer), p,
                                                        serwis && serwis->nazwyPlikowZId);
            d += link(QStringLiteral("../media/") + name + extensionOf(p).toLower(), label);
        } else if (isSafeLinkTarget(p)) {
            d += link(p, label);
        } else {
            d += TextToHtml(label);
        }
    }

    if (!d.isEmpty())
        d = QStringLiteral("<div style=\"padding-left:30;font-size:8pt\">") + d + QStringLiteral("</div>");
    return s + d;
}

QString GetOdwolanieFieldText(const TZrodloOdwolanie& odwolanie, int fieldId)
{
    return table().Stored(odwolanie, fieldId);
}

void ReplaceOdwolanieFieldText(TZrodloOdwolanie& odwolanie, int fieldId, const QString& text)
{
    KVBaza* baza = gBaza;
    const bool counting = baza && baza->LiczenieZmian;
    const QString before = counting ? GetOdwolanieFieldText(odwolanie, fieldId) : QString();
    if (!table().Store(odwolanie, fieldId, text))
        return;
    if (counting)
        baza->CountChange(before, text);
}
