/*
 * Turns the open database into two texts, contact cards and a family graph, and writes bytes to
 * disk. Both builders go through the database by index, skip empty entries, collect lines in a
 * string list and let wiersze join them into UTF-8 bytes. Names and other free text pass through
 * escape before they enter a line, because a raw separator, quote or line break would change the
 * structure of the output. Building and saving are separate steps: the builders touch no file, and
 * ZapiszPlikAtomowo knows nothing of the content.
 */
#include "reports/EksportKontaktow.h"

#include <QSaveFile>
#include <QStringList>

#include "foundation/KVData.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

namespace {

// The exports write day, month and year in full, so a date with any part missing is refused here.
// Call this before data(), which formats without checking.
bool pelnaData(const KVData& d)
{
    return d.Part1.Day > 0 && d.Part1.Month > 0 && d.Part1.Year > 0 && d.Part1.Value.isValid();
}

QString data(const KVData& d, const char* format)
{
    return d.Part1.Value.toString(QLatin1String(format));
}

// The wedding date of the person's first union when the other partner lives.
bool rocznicaSlubu(KVBaza& baza, const TDaneOsoby& o, KVData& wynik)
{
    // Only the first union in the person's list is looked at; later ones do not stand in for it
    // when its partner is dead or its date incomplete.
    if (o.Zwiazki.isEmpty())
        return false;
    const TRodzina* z = baza.FindZwiazek(o.Zwiazki.first());
    if (!z)
        return false;
    // The person may be on either side of the union, so the partner is whichever side is not this
    // person.
    const int idPartnera = z->Maz == o.Id ? z->Zona : z->Maz;
    const TDaneOsoby* partner = baza.FindOsoba(idPartnera);
    if (!partner || partner->Zmarla)
        return false;
    // The output is filled even when the date is incomplete, so the caller may use it only after
    // true.
    wynik = z->GetDataSlubu();
    return pelnaData(wynik);
}

// Every line gets its CR LF, the last one too; an empty list gives no bytes at all.
QByteArray wiersze(const QStringList& linie)
{
    QByteArray out;
    for (const QString& l : linie) {
        out += l.toUtf8();
        out += "\r\n";
    }
    return out;
}

} // namespace

namespace {

// The value with a backslash before each of the given characters and every
// line break (CR LF, LF or CR) written as "\n".
QString escape(const QString& value, QLatin1String special)
{
    QString s;
    s.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // The backslash is escaped whatever special holds, otherwise a backslash in the value
        // would read as the start of an escape. With ";" as special, a;b\c becomes a\;b\\c.
        if (c == QLatin1Char('\\') || special.contains(c)) {
            s += QLatin1Char('\\');
            s += c;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Steps over the LF of a CR LF pair, so the pair gives one "\n" and not two.
            if (c == QLatin1Char('\r') && i + 1 < value.size() && value[i + 1] == QLatin1Char('\n'))
                ++i;
            s += QStringLiteral("\\n");
        } else {
            s += c;
        }
    }
    return s;
}

} // namespace

QString EscapeVCard(const QString& value)
{
    return escape(value, QLatin1String(";"));
}

QString EscapeDot(const QString& value)
{
    return escape(value, QLatin1String("\""));
}

QByteArray VCardTekst(KVBaza& baza, const OpcjeVCard& opcje, int* liczba)
{
    QStringList linie;
    int n = 0;
    const int count = baza.GetOsobaCount(false);
    for (int i = 0; i < count; ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        if (!o)
            continue;
        // The filters add up: a person has to pass every one that is switched on. The two phone
        // numbers are alternatives, and one that holds only blanks does not count.
        if (opcje.tylkoZyjace && o->Zmarla)
            continue;
        if (opcje.tylkoPrzypominaj && o->Rocznice != 1)
            continue;
        if (opcje.tylkoZTelefonem && o->Telefon().trimmed().isEmpty() && o->Telefon2().trimmed().isEmpty())
            continue;
        // Counted after the filters, so the number matches the cards written.
        ++n;
        // The parts are escaped before they are joined, since the semicolons that separate the
        // fields of N must stay bare.
        const QString nazwisko = EscapeVCard(FormatNazwisko(o->Nazwisko, false));
        const QString imie = EscapeVCard(o->ImiePierwsze);
        linie << QStringLiteral("BEGIN:VCARD") << QStringLiteral("VERSION:2.1");
        linie << QStringLiteral("FN;CHARSET=UTF-8:") + QString(imie + QLatin1Char(' ') + nazwisko).trimmed();
        // The order is surname, first name, additional names (left empty), title, suffix. Jan
        // Kowalski with the title dr and no suffix gives "Kowalski;Jan;;dr;".
        linie << QStringLiteral("N;CHARSET=UTF-8:") + nazwisko + QLatin1Char(';') + imie + QStringLiteral(";;") +
                     EscapeVCard(o->Tytul()) + QLatin1Char(';') + EscapeVCard(o->Sufiks());
        if (opcje.dataUr && pelnaData(o->Dataur))
            linie << QStringLiteral("BDAY:") + data(o->Dataur, "yyyyMMdd");
        // Any value other than 0 and 1 writes no line, so the sex stays unstated.
        if (o->Plec == 0)
            linie << QStringLiteral("GENDER:F");
        else if (o->Plec == 1)
            linie << QStringLiteral("GENDER:M");
        KVData slub;
        // The same date goes out under three property names, as readers differ in which one they
        // know; the second is written with hyphens.
        if (opcje.rocznice && rocznicaSlubu(baza, *o, slub)) {
            linie << QStringLiteral("ANNIVERSARY:") + data(slub, "yyyyMMdd");
            linie << QStringLiteral("X-ANNIVERSARY:") + data(slub, "yyyy-MM-dd");
            linie << QStringLiteral("X-WAB-WEDDING_ANNIVERSARY:") + data(slub, "yyyyMMdd");
        }
        if (!o->Telefon().isEmpty())
            linie << QStringLiteral("TEL;HOME;PREF;VOICE:") + EscapeVCard(o->Telefon());
        if (!o->Telefon2().isEmpty())
            linie << QStringLiteral("TEL;VOICE:") + EscapeVCard(o->Telefon2());
        if (!o->Email().isEmpty())
            linie << QStringLiteral("EMAIL;INTERNET:") + EscapeVCard(o->Email());
        if (!o->WWW().isEmpty())
            linie << QStringLiteral("URL:") + EscapeVCard(o->WWW());
        linie << QStringLiteral("END:VCARD");
    }
    if (liczba)
        *liczba = n;
    return wiersze(linie);
}

QByteArray GraphvizTekst(KVBaza& baza)
{
    const QString font = QStringLiteral("\"Helvetica,Arial,sans-serif\"");
    QStringList linie{QStringLiteral("digraph G {"), QStringLiteral("fontname=") + font,
                      QStringLiteral("node [fontname=") + font + QLatin1Char(']'),
                      QStringLiteral("edge [fontname=") + font + QLatin1Char(']')};
    // Gives the name as a quoted DOT string; the quotes are part of the result, so callers add
    // none.
    const auto nazwa = [](const TDaneOsoby& o) -> QString {
        return QLatin1Char('"') + EscapeDot(GetOsobaImieNazwisko(o)) + QLatin1Char('"');
    };
    const int count = baza.GetZwiazekCount(false);
    for (int i = 0; i < count; ++i) {
        TRodzina* z = baza.GetZwiazekItem(i, false);
        if (!z)
            continue;
        // Unions and persons are nodes of one graph, each named by its bare number. The numbers
        // must not overlap between the two, or Graphviz would draw them as one node.
        const QString u = QString::number(z->ID);
        const QString slub = z->GetSlubText(4, 1, false, false, false).trimmed();
        linie << u + QStringLiteral("[shape=ellipse,color=red,style=bold,label=\"") +
                     EscapeDot(QStringLiteral("& ") + slub) + QStringLiteral("\"]");
        const TDaneOsoby* maz = baza.FindOsoba(z->Maz);
        const TDaneOsoby* zona = baza.FindOsoba(z->Zona);
        // The union's own node is already written, so a union without known partners stays as a
        // single ellipse and its children are not linked to it.
        if (!maz && !zona)
            continue;
        if (maz) {
            // A person in several unions, or both child and partner, is declared again each time.
            // The number is the same, so Graphviz keeps one node and joins the generations through
            // it.
            const QString h = QString::number(maz->Id);
            linie << h + QStringLiteral("[shape=box,style=filled,color=black,fillcolor=blue,label=") + nazwa(*maz) +
                         QLatin1Char(']');
            linie << h + QStringLiteral(" -> ") + u;
        }
        if (zona) {
            const QString w = QString::number(zona->Id);
            linie << w + QStringLiteral("[shape=box,style=filled,color=black,fillcolor=pink,label=") + nazwa(*zona) +
                         QLatin1Char(']');
            linie << w + QStringLiteral(" -> ") + u;
        }
        for (int c = 0; c < z->GetDzieckoCount(); ++c) {
            const TDziecko* d = z->GetDzieckoItem(c);
            const TDaneOsoby* dz = d ? baza.FindOsoba(d->IdOsoby) : nullptr;
            if (!dz)
                continue;
            const QString id = QString::number(dz->Id);
            linie << u + QStringLiteral(" -> ") + id;
            // Partners are coloured by their side of the union, a child by its recorded sex, with
            // pink for everything but 1.
            linie << id + QStringLiteral("[shape=box,style=filled,color=black,fillcolor=") +
                         (dz->Plec == 1 ? QStringLiteral("blue") : QStringLiteral("pink")) + QStringLiteral(",label=") +
                         nazwa(*dz) + QLatin1Char(']');
        }
    }
    linie << QStringLiteral("}");
    return wiersze(linie);
}

bool ZapiszPlikAtomowo(const QByteArray& bytes, const QString& path)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write, as on a full disk, gives up the temporary file, and the target is not
    // replaced.
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    // Only here does the new content take the place of the old file. A failure at this last step
    // comes back as false too, so the result must be checked.
    return f.commit();
}
