/*
 * Turns a person's catalogued fields into clipboard text and back. EncodePersonText writes one
 * marked record per filled field, DecodePersonText reads them into a list without touching a
 * person, and ApplyPersonText sets that list afterwards, so a text that fails to read changes
 * nothing. Both directions skip the ids named by IsPersonTextExcluded.
 */
#include "editors/PersonClipboard.h"

#include <QRegularExpression>

#include "model/FieldLists.h"
#include "model/TDaneOsoby.h"

namespace {

const QString kRecordStart = QStringLiteral("##%%##");
const QString kRecordEnd = QStringLiteral("%%##%%");
const QString kCrLf = QStringLiteral("\r\n");

QStringList SplitLines(const QString& text)
{
    // The two-character break is listed first, otherwise it would count as two breaks and put an
    // empty line between any two lines.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.trimmed().split(breaks);
}

} // namespace

bool IsPersonTextExcluded(int fieldId)
{
    return fieldId == 42 || fieldId == 302 || fieldId == 303;
}

QString EncodePersonText(const TDaneOsoby& osoba)
{
    AttributeCatalog katalog;
    TDaneOsoby::FillAttributeCatalog(katalog, true);
    QString tekst = QLatin1String(PersonTextHeader) + kCrLf;
    for (int i = 0; i < katalog.Count(); ++i) {
        const int id = katalog.Id(i);
        if (IsPersonTextExcluded(id))
            continue;
        const QString wartosc = osoba.GetAttributeText(id);
        if (wartosc.isEmpty())
            continue;
        tekst += kRecordStart + kCrLf + QString::number(id) + kCrLf + wartosc + kCrLf + kRecordEnd + kCrLf;
    }
    return tekst;
}

bool IsPersonText(const QString& text)
{
    const QStringList linie = SplitLines(text);
    return linie.size() > 1 && linie.first() == QLatin1String(PersonTextHeader);
}

std::optional<QList<PersonTextField>> DecodePersonText(const QString& text)
{
    const QStringList linie = SplitLines(text);
    if (linie.size() <= 1 || linie.first() != QLatin1String(PersonTextHeader))
        return std::nullopt;
    QList<PersonTextField> pola;
    int i = 1;
    while (i < linie.size()) {
        // Lines outside a record are passed over.
        if (linie.at(i) != kRecordStart) {
            ++i;
            continue;
        }
        ++i;
        bool ok = false;
        const int id = i < linie.size() ? linie.at(i).toInt(&ok) : -1;
        // A start mark with no line after it leaves ok false and so fails as well.
        if (!ok || id == -1)
            return std::nullopt;
        ++i;
        QString wartosc;
        // Empty lines before a value are dropped; inside it they are kept.
        while (i < linie.size() && linie.at(i) != kRecordEnd) {
            if (wartosc.isEmpty())
                wartosc = linie.at(i);
            else
                wartosc += kCrLf + linie.at(i);
            ++i;
        }
        if (i < linie.size())
            ++i; // the record's end line
        // The excluded record has been read to its end by now, so the next one starts in the right
        // place.
        if (!IsPersonTextExcluded(id))
            pola.append({id, wartosc});
    }
    return pola;
}

void ApplyPersonText(TDaneOsoby& osoba, const QList<PersonTextField>& pola)
{
    for (const PersonTextField& p : pola)
        osoba.SetAttributeText(p.fieldId, p.value);
}
