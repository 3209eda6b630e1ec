#pragma once

// Shared helpers of the data-file tests: a fixture database with every
// attribute of persons, unions, events, multimedia, sources and citations, a
// text picture of a database for comparisons, and a test base with a data
// module, a temporary folder and scripted messages.

#include "../model/ModelTestSupport.h"

#include "datafile/MonografiaFields.h"
#include "datafile/TDM.h"
#include "foundation/Messages.h"
#include "model/FieldLists.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace orma::test {

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

template <class Record>
QStringList catalogueTexts(const Record& r)
{
    AttributeCatalog catalogue;
    if constexpr (std::is_same_v<Record, TZrodlo>)
        Record::FillAttributeCatalog(catalogue);
    else
        Record::FillAttributeCatalog(catalogue, true);
    QStringList out;
    for (int i = 0; i < catalogue.Count(); ++i)
        out.append(catalogue.Name(i) + QLatin1Char('=') + r.GetAttributeText(catalogue.Id(i)));
    return out;
}

inline QString ids(const IdList& list)
{
    QStringList parts;
    for (int id : list)
        parts.append(QString::number(id));
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

inline QString comments(const KVCommentList& list)
{
    QStringList parts;
    for (int i = 0; i < list.Count(); ++i)
        parts.append(list.GetItem(i).Nazwa + QLatin1Char(':') + list.GetItem(i).Wartosc);
    return QStringLiteral("CM{") + parts.join(QLatin1Char('|')) + QLatin1Char('}');
}

// Everything of a database that the file carries for the kinds built so far,
// one line per record, for comparing two databases. The id counter is left
// out: a load gives the place names of the records new places with new ids.
inline QStringList describe(const KVBaza& b)
{
    QStringList out;
    out << QStringLiteral("header ") +
               QStringList{b.Nazwa, b.Autor, b.Kontakt, b.Uwagi, b.NazwaBackup, b.GUID}.join(QLatin1Char('|'))
        << QStringLiteral("families ") + b.Rodziny.Items().join(QLatin1Char('|'))
        << QStringLiteral("todo-old ") + QString::number(b.ToDoListOldVersionLoaded)
        << QStringLiteral("comments ") + comments(b.Komentarze) << QStringLiteral("history ") + ids(b.Historia);
    for (const TMonografia& m : b.Monografie) {
        const MonografiaData d = GetMonografiaData(m);
        out << QStringLiteral("monograph %1 %2 %3 %4").arg(d.ID).arg(d.Dotyczy).arg(d.Prywatne).arg(d.Hash);
    }
    for (const auto& o : b.Osoby)
        out << QStringLiteral("person %1 ").arg(o->Id) + catalogueTexts(*o).join(QLatin1Char(';')) +
                   QStringLiteral(" cit") + ids(o->Odwolania) + QStringLiteral(" media") + ids(o->Zdjecia) +
                   QStringLiteral(" events") + ids(o->Zdarzenia) + QStringLiteral(" unions") + ids(o->Zwiazki) +
                   QLatin1Char(' ') + comments(o->Komentarze);
    for (const auto& z : b.Zwiazki) {
        QStringList dzieci;
        for (const auto& d : z->Dzieci)
            dzieci << QStringLiteral("%1/%2/%3/%4").arg(d->IdOsoby).arg(d->Pozycja).arg(d->Adopcja).arg(d->Watpliwe);
        out << QStringLiteral("union %1 ").arg(z->ID) + catalogueTexts(*z).join(QLatin1Char(';')) +
                   QStringLiteral(" children[") + dzieci.join(QLatin1Char(',')) + QStringLiteral("] cit") +
                   ids(z->Odwolania) + QStringLiteral(" media") + ids(z->Zdjecia) + QStringLiteral(" events") +
                   ids(z->Zdarzenia) + QLatin1Char(' ') + comments(z->Komentarze);
    }
    for (const auto& e : b.Zdarzenia)
        out << QStringLiteral("event %1 ").arg(e->ID) + catalogueTexts(*e).join(QLatin1Char(';')) +
                   QStringLiteral(" media") + ids(e->Zdjecia);
    for (const auto& z : b.Zdjecia)
        out << QStringLiteral("media %1 ").arg(z->ID) + catalogueTexts(*z).join(QLatin1Char(';'));
    for (const auto& z : b.Zrodla)
        out << QStringLiteral("source %1 ").arg(z->ID) + catalogueTexts(*z).join(QLatin1Char(';')) +
                   QStringLiteral(" cit") + ids(z->Odwolania) + QStringLiteral(" media") + ids(z->Zdjecia);
    for (const auto& c : b.Odwolania)
        out << QStringLiteral("citation %1 %2 %3 %4|%5|%6 %7 %8 %9 ")
                       .arg(c->ID)
                       .arg(c->IdObiektu)
                       .arg(c->IdZrodla)
                       .arg(c->Strona, c->NumerAktu, c->Typ)
                       .arg(c->TypObiektu)
                       .arg(c->Prywatne)
                       .arg(c->Wiarygodnosc) +
                   QStringList{c->WpisTekst, c->WpisUwagi, c->WpisData.ToStoredText(), c->PlikHash1, c->PlikHash2,
                               c->Plik,      c->Plik2}
                       .join(QLatin1Char('|'));
    return out;
}

// A text that exercises the file's escaping: Polish letters, markup
// characters, quotes, a tab and line breaks.
inline QString sampleText(const QString& name)
{
    return name + QStringLiteral(" – Zażółć \"gęślą\" <jaźń> & 'co' \tdalej\nwiersz 😀");
}

// Sets every catalogue field of the record: the fields with a form of their
// own from `forms` (attribute name -> stored text), every other one to a
// sample text. Returns the attribute names whose stored text stayed that of
// a new record, which the fixture must not have.
template <class Record>
QStringList fillCatalogue(Record& r, const QHash<QString, QString>& forms, const QStringList& unstored = {})
{
    AttributeCatalog catalogue;
    if constexpr (std::is_same_v<Record, TZrodlo>)
        Record::FillAttributeCatalog(catalogue);
    else
        Record::FillAttributeCatalog(catalogue, true);
    const Record fresh;
    QStringList unchanged;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const QString name = catalogue.Name(i);
        r.SetAttributeText(catalogue.Id(i), forms.value(name, sampleText(name)));
        if (!unstored.contains(name) && r.GetAttributeText(catalogue.Id(i)) == fresh.GetAttributeText(catalogue.Id(i)))
            unchanged.append(name);
    }
    return unchanged;
}

// A small database in which every attribute of persons, unions, events,
// multimedia items, sources and citations holds a value that is not that of
// a new record, with header, comments, history and (when the registry entry
// carries fields) monographs.
void buildFixture(KVBaza& baza);

// A data module (showing no loading progress), a temporary folder and
// scripted messages around each test.
class DataFileTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    // Writes the text into a file of the temporary folder and returns its path.
    QString file(const QString& name, const QString& text) const
    {
        const QString p = path(name);
        EXPECT_TRUE(writeBytes(p, text.toUtf8()));
        return p;
    }
    bool load(const QString& p, QString* blad = nullptr) { return dm.WczytajBaze(baza, p, true, blad); }
    bool save(const QString& p, bool eksport = false, bool relink = false, bool kg = false)
    {
        return dm.ZapiszBaze(baza, p, eksport, relink, kg);
    }

    TDM dm;
    QTemporaryDir folder;
    MessageScriptScope messages;
};

} // namespace orma::test
