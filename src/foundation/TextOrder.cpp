#include "foundation/TextOrder.h"

#include "foundation/KVData.h"

#include <QCollator>
#include <QLocale>

namespace {

// The date type keeps its own copy of the interface language code, set at start.
bool englishInterface()
{
    return KVData::Language == QLatin1String("EN");
}

QCollator makeCollator(bool english, Qt::CaseSensitivity cs)
{
    QCollator c(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                        : QLocale(QLocale::Polish, QLocale::Poland));
    c.setCaseSensitivity(cs);
    return c;
}

const QCollator& collator(Qt::CaseSensitivity cs)
{
    static const QCollator plSensitive = makeCollator(false, Qt::CaseSensitive);
    static const QCollator plInsensitive = makeCollator(false, Qt::CaseInsensitive);
    static const QCollator enSensitive = makeCollator(true, Qt::CaseSensitive);
    static const QCollator enInsensitive = makeCollator(true, Qt::CaseInsensitive);
    if (englishInterface())
        return cs == Qt::CaseSensitive ? enSensitive : enInsensitive;
    return cs == Qt::CaseSensitive ? plSensitive : plInsensitive;
}

} // namespace

const QCollator& TextCollator()
{
    return collator(Qt::CaseSensitive);
}

int CompareText(const QString& a, const QString& b)
{
    return collator(Qt::CaseSensitive).compare(a, b);
}

int CompareTextNoCase(const QString& a, const QString& b)
{
    return collator(Qt::CaseInsensitive).compare(a, b);
}

QCollator OwnTextCollator()
{
    const QCollator& model = TextCollator();
    QCollator c(model.locale());
    c.setCaseSensitivity(model.caseSensitivity());
    c.setNumericMode(model.numericMode());
    c.setIgnorePunctuation(model.ignorePunctuation());
    return c;
}

int CompareTextOnThisThread(const QString& a, const QString& b)
{
    // Made again when the language (and with it the lists' collator) changes.
    struct Own
    {
        const QCollator* model = nullptr;
        QCollator collator;
    };
    thread_local Own own;
    const QCollator& model = TextCollator();
    if (own.model != &model) {
        own.collator = OwnTextCollator();
        own.model = &model;
    }
    return own.collator.compare(a, b);
}
