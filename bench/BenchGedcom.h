#pragma once

// The GEDCOM files the import benchmarks read: two real files (royal92.ged,
// pres2020.ged) and a generated one of 100,000 persons.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <random>

namespace orma::bench {

inline constexpr int GeneratedPersons = 100000;

// A lineage-linked file: persons in couples (@I2f-1@ and @I2f@ the husband
// and wife of family @Ff@), the first quarter of the families with four
// children each (family f: persons 4f-1 to 4f+2), so every person but the
// first couple is a child of one family. Both ends of every link agree: a
// person's FAMC names the family whose CHIL lists the person, and FAMS the
// family whose HUSB or WIFE names the person.
inline QByteArray generateGedcom(int persons)
{
    static const char* const kGiven[] = {"Jan", "Piotr", "Anna", "Maria", "Józef", "Zofia", "Stanisław", "Jadwiga"};
    static const char* const kSurnames[] = {"Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kamiński", "Lewandowski"};
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static const char* const kPlaces[] = {"Kraków", "Warszawa", "Poznań", "Lwów", "Wilno", "Gdańsk"};
    std::mt19937 rng(77);
    auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    QByteArray out;
    out.reserve(persons * 220);
    out += "0 HEAD\r\n1 SOUR BENCH\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR UTF-8\r\n";
    const int families = (persons + 1) / 2;
    auto date = [&](int from) -> QByteArray {
        return QByteArray::number(1 + pick(28)) + ' ' + kMonths[pick(12)] + ' ' + QByteArray::number(from + pick(60));
    };
    for (int i = 1; i <= persons; ++i) {
        const bool male = (i % 2) == 1;
        out += "0 @I" + QByteArray::number(i) + "@ INDI\r\n";
        out += QByteArray("1 NAME ") + kGiven[pick(8)] + " /" + kSurnames[pick(6)] + "/\r\n";
        out += male ? "1 SEX M\r\n" : "1 SEX F\r\n";
        out += "1 BIRT\r\n2 DATE " + date(1800) + "\r\n2 PLAC " + kPlaces[pick(6)] + "\r\n";
        if (pick(3) == 0)
            out += "1 DEAT\r\n2 DATE " + date(1880) + "\r\n";
        if (pick(10) == 0)
            out += "1 NOTE Notatka o osobie " + QByteArray::number(i) + "\r\n2 CONT dalszy wiersz\r\n";
        out += "1 FAMS @F" + QByteArray::number((i + 1) / 2) + "@\r\n";
        if (i > 2)
            out += "1 FAMC @F" + QByteArray::number((i - 3) / 4 + 1) + "@\r\n";
    }
    for (int f = 1; f <= families; ++f) {
        out += "0 @F" + QByteArray::number(f) + "@ FAM\r\n";
        out += "1 HUSB @I" + QByteArray::number(2 * f - 1) + "@\r\n";
        if (2 * f <= persons)
            out += "1 WIFE @I" + QByteArray::number(2 * f) + "@\r\n";
        out += "1 MARR\r\n2 DATE " + date(1820) + "\r\n";
        for (int c = 4 * (f - 1) + 3; c <= 4 * (f - 1) + 6 && c <= persons; ++c)
            out += "1 CHIL @I" + QByteArray::number(c) + "@\r\n";
    }
    out += "0 TRLR\r\n";
    return out;
}

enum class GedcomFile { Royal92, Pres2020, Generated };

// The generated file is written on first use, so the runs of the real files
// do without it.
inline const QString& generatedFile()
{
    static const QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("generated.ged"));
        QFile out(p);
        if (out.open(QIODevice::WriteOnly))
            out.write(generateGedcom(GeneratedPersons));
        return p;
    }();
    return path;
}

// A copy of a shared file in a folder of the run: an import writes the list
// of values it did not take beside the file, and the shared folder is read-only.
inline QString sharedCopy(const QString& name)
{
    static const QTemporaryDir dir;
    const QString copy = dir.filePath(name);
    if (!QFile::exists(copy))
        QFile::copy(QStringLiteral(ORMA_SHARED_DATA_DIR "/gedcom/") + name, copy);
    return copy;
}

inline QString gedcomPath(GedcomFile which)
{
    switch (which) {
    case GedcomFile::Royal92:
        return sharedCopy(QStringLiteral("royal92.ged"));
    case GedcomFile::Pres2020:
        return sharedCopy(QStringLiteral("pres2020.ged"));
    case GedcomFile::Generated:
        break;
    }
    return generatedFile();
}

} // namespace orma::bench
