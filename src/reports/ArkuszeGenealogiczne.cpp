/*
 * Turns persons, unions and grave cards into RTF sheets by replacing the tags of a template with
 * values from the database. A run walks the unions, then the persons, then the cards, and the
 * order matters: the first two loops collect the ids of the covered persons, which the later loops
 * use to choose their records. For a chosen record the run takes the cached template, has the tag
 * handlers supply the values and passes the finished text to a batch that the public entry point
 * commits at the end. The handlers build plain text and escape it once, through RtfTekst, just
 * before they return. A grave card takes a second pass for its numbered lines and persons.
 */
#include "reports/ArkuszeGenealogiczne.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unordered_set>

#include "foundation/Clock.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/TemplateTags.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TRodzina.h"
#include "platform/AtomicBatchWriter.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"

namespace {

// Works on a copy, so the choice of type 3 for file names doesn't change the report's own
// OpisOsobyRaportu.
KV_OpisOsoby opisNazwyPliku()
{
    KV_OpisOsoby o = OpisOsobyRaportu;
    o.InitByType(3);
    return o;
}

// Chooses how relatives are named inside a sheet. With opisOsob the report's settings stay and
// only the id is switched off, as the templates have separate tags for the ids; without it the
// copy is set to type 1.
KV_OpisOsoby opisKrewnych(bool opisOsob)
{
    KV_OpisOsoby o = OpisOsobyRaportu;
    if (opisOsob)
        o.showId = false;
    else
        o.InitByType(1);
    return o;
}

// Accepts null, so callers can pass the result of a lookup straight in and get an empty text for a
// person who isn't found.
QString idOsoby(const TDaneOsoby* o)
{
    return o ? GetOsobaIdText(*o, false) : QString();
}

QString data(const KVData& d)
{
    return d.ToDisplayText(false, true);
}

// The space is put in even when the place is empty, so the result isn't empty for a record without
// a place.
QString dataMiejsce(const KVData& d, const QString& miejsce)
{
    return data(d) + QLatin1Char(' ') + miejsce;
}

QString dzisiaj()
{
    return Clock::Today().toString(QStringLiteral("dd-MM-yyyy"));
}

// "N" followed by a whole number: the number, else -1.
int numerTagu(const QString& tag, QChar litera)
{
    // The whole rest of the tag has to be a number: "D12" gives 12, while "DATA_WYP" and a lone
    // "D" give -1. Zero gets through here and is left to the caller's range check.
    if (tag.size() < 2 || tag[0] != litera)
        return -1;
    bool ok = false;
    const int n = tag.mid(1).toInt(&ok);
    return ok ? n : -1;
}

// Puts a text of several lines on one line. Single LFs are first widened to CR LF, but only when
// the text holds no CR LF yet, so that an existing pair doesn't get a second CR; then each pair
// becomes a space, and "a\nb" comes out as "a b".
QString jednaLinia(QString t)
{
    if (!t.contains(QLatin1String("\r\n")))
        t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

} // namespace

// Goes through the text by UTF-16 units and chooses an escape for each. It must be applied exactly
// once to a value: a second pass would escape the backslashes that the first one wrote.
QString RtfTekst(const QString& wartosc)
{
    QString s;
    s.reserve(wartosc.size());
    for (int i = 0; i < wartosc.size(); ++i) {
        const QChar c = wartosc[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            s += QLatin1Char('\\');
            s += c;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF is one break, so the LF is skipped here; a lone CR or LF also gives one. The
            // space after \line ends the control word and isn't shown as text.
            if (c == QLatin1Char('\r') && i + 1 < wartosc.size() && wartosc[i + 1] == QLatin1Char('\n'))
                ++i;
            s += QStringLiteral("\\line ");
        } else if (c.unicode() < 0x80) {
            s += c;
        } else {
            // A character the code page has is written as itself; any other
            // as its Unicode number with "?" for readers that lack it.
            const int n = c.isHighSurrogate() && i + 1 < wartosc.size() ? 2 : 1;
            const QString znak = wartosc.mid(i, n);
            // A real question mark is below 0x80 and was copied by the branch above, so "?" from
            // the encoder can only mean a character the code page lacks.
            if (n == 1 && EncodeWindows1250(znak) != "?") {
                s += c;
            } else {
                for (int k = 0; k < n; ++k)
                    s += QStringLiteral("\\u%1?").arg(static_cast<qint16>(wartosc[i + k].unicode()));
            }
            // Steps over the second half of a surrogate pair, which has just been written; adds
            // nothing for a single unit.
            i += n - 1;
        }
    }
    return s;
}

// Looks up by query what generujArkusze takes from its own tables. A person without parents in the
// database keeps a null union and one without a card keeps -1, and TagOsoby turns both into empty
// text.
KontekstOsoby KontekstZBazy(KVBaza& baza, const TDaneOsoby& osoba)
{
    KontekstOsoby k;
    k.rodzice = baza.FindRodzinaByDziecko(osoba.Id, false);
    if (const TKartaGrobu* karta = baza.FindKartaGrobuForOsoba(osoba.Id))
        k.idKarty = karta->ID;
    return k;
}

// Compares the tag with the known names and builds the value as plain text. A tag that matches
// none leaves w empty, so it disappears from the sheet instead of staying visible.
QString TagOsoby(KVBaza& baza, TDaneOsoby& o, const KontekstOsoby& kontekst, const QString& tag, bool opisOsob)
{
    const KV_OpisOsoby krewni = opisKrewnych(opisOsob);
    const TRodzina* rodzice = kontekst.rodzice;
    // The number in the tag counts from 1 and the list from 0. With two unions, IW2 reads
    // Zwiazki[1], while IW3 gives null and so an empty field; a last character that isn't a digit
    // converts to 0 and is refused too.
    const auto zwiazek = [&](int n) -> TRodzina* {
        return n >= 1 && n <= 4 && n <= o.Zwiazki.size() ? baza.FindZwiazek(o.Zwiazki[n - 1]) : nullptr;
    };
    // Gives the other spouse of the n-th union, or null when there is no such union, so the WSP_
    // and IO tags of unused rows come out blank.
    const auto partner = [&](int n) -> TDaneOsoby* {
        TRodzina* u = zwiazek(n);
        return u ? u->GetPartner(o.Id) : nullptr;
    };
    // The tags of death, funeral and burial depend on this flag: for a living person they stay
    // empty even if the fields hold something.
    const bool zmarla = o.Zmarla;
    QString w;
    if (tag == QLatin1String("DATA_WYP"))
        w = dzisiaj();
    else if (tag == QLatin1String("ID"))
        w = idOsoby(&o);
    else if (tag == QLatin1String("IMIONA"))
        w = o.GetImiona();
    else if (tag == QLatin1String("NAZWISKA"))
        w = o.Nazwisko + QStringLiteral(", ") + o.Rodowe + QLatin1Char(' ') + o.Sufiks();
    else if (tag == QLatin1String("TYTUL"))
        w = o.Tytul();
    else if (tag == QLatin1String("WYZNANIE"))
        w = o.Rel();
    else if (tag == QLatin1String("NARODOWOSC"))
        w = o.Nar();
    else if (tag == QLatin1String("CEREMONIAL_R"))
        w = o.RelC();
    else if (tag == QLatin1String("CHRZEST") || tag == QLatin1String("DATA_CER"))
        w = dataMiejsce(o.DataChrztu, o.MiejsceChrztu());
    else if (tag == QLatin1String("UR"))
        w = dataMiejsce(o.Dataur, o.Miejsceur);
    else if (tag == QLatin1String("OJCIEC_CH"))
        w = o.GetOjciecChrzestnyLink(krewni);
    else if (tag == QLatin1String("MATKA_CH"))
        w = o.GetMatkaChrzestnaLink(krewni);
    else if (tag == QLatin1String("ID_OC"))
        w = idOsoby(baza.FindOsoba(o.IdOjciecCh));
    else if (tag == QLatin1String("ID_MC"))
        w = idOsoby(baza.FindOsoba(o.IdMatkaCh));
    else if (tag == QLatin1String("OJCIEC"))
        w = rodzice ? rodzice->GetMazName(&krewni) : QString();
    else if (tag == QLatin1String("ID_O"))
        w = rodzice ? idOsoby(baza.FindOsoba(rodzice->Maz)) : QString();
    else if (tag == QLatin1String("MATKA"))
        w = rodzice ? rodzice->GetZonaName(&krewni) : QString();
    else if (tag == QLatin1String("ID_M"))
        w = rodzice ? idOsoby(baza.FindOsoba(rodzice->Zona)) : QString();
    else if (tag.startsWith(QLatin1String("IW")) && tag.size() == 3)
        w = zwiazek(tag.right(1).toInt()) ? zwiazek(tag.right(1).toInt())->GetIdText(false) : QString();
    else if (tag.startsWith(QLatin1String("WSP_")) && tag.size() == 5)
        w = partner(tag.right(1).toInt()) ? partner(tag.right(1).toInt())->GetDisplayName(krewni) : QString();
    else if (tag.startsWith(QLatin1String("IO")) && tag.size() == 3)
        w = idOsoby(partner(tag.right(1).toInt()));
    else if (tag == QLatin1String("ID_KG")) {
        // -1 stands for no card; without the test it would be printed as a number.
        if (kontekst.idKarty != -1)
            w = QString::number(kontekst.idKarty);
    } else if (tag == QLatin1String("WYK"))
        w = o.Wyksztalcenie();
    else if (tag == QLatin1String("ZAWOD_W_WYK"))
        w = o.Zawodwyuczony() + QStringLiteral(" / ") + o.Zawodwykonywany;
    else if (tag == QLatin1String("IMIENINY"))
        w = o.Dataimienin();
    else if (tag == QLatin1String("Z"))
        w = zmarla ? GetTekst(361) : QString();
    else if (tag == QLatin1String("Z_PRZYCZYNA"))
        w = zmarla ? o.Przyczynazgonu() : QString();
    else if (tag == QLatin1String("Z_D_MIEJSCE"))
        w = zmarla ? dataMiejsce(o.Datazg, o.Miejscezg) : QString();
    else if (tag == QLatin1String("POG_D_MIEJSCE"))
        w = zmarla ? dataMiejsce(o.Datapog, o.Miejscepog()) : QString();
    else if (tag == QLatin1String("POCH_D_MIEJSCE"))
        w = zmarla ? dataMiejsce(o.Datapoc, o.Miejscepochowku()) : QString();
    else if (tag == QLatin1String("POCH_FORMA"))
        w = zmarla ? GetRodzajCeremoniiText(2, o.FormaPoch) : QString();
    else if (tag == QLatin1String("INNE_DANE")) {
        // The address part is written with its commas whether or not its fields are filled; the
        // details after it are added only when they have a value.
        w = GetTekst(362) + QStringLiteral(": ") + o.Panstwo() + QLatin1Char(',') + o.Woj() + QLatin1Char(',') +
            o.Miejscowosc() + QStringLiteral(", ") + GetUlicaText(o, 3);
        // Adds label and value together or not at all, so an empty field leaves no bare label
        // behind.
        const auto dopisz = [&w](const QString& etykieta, const QString& v) {
            if (!v.isEmpty())
                w += etykieta + v;
        };
        dopisz(QLatin1Char(' ') + GetTekst(306) + QStringLiteral(": "), o.Telefon());
        dopisz(QStringLiteral(" e-mail: "), o.Email());
        dopisz(QStringLiteral(" www: "), o.WWW());
        dopisz(QLatin1Char(' ') + GetTekst(363) + QStringLiteral(": "), o.GrupaKrwi());
        dopisz(QLatin1Char(' ') + GetTekst(364) + QStringLiteral(": "), o.Zainteresowania());
        dopisz(QLatin1Char(' ') + GetTekst(257) + QStringLiteral(": "), o.Notatki);
    }
    // The one place where the value is escaped; the branches above must therefore leave RTF
    // control words out of w.
    return RtfTekst(w);
}

// Works like TagOsoby, for a union. Spouses who aren't found give empty names and ids, and an
// unknown tag gives empty text.
QString TagZwiazku(KVBaza& baza, TRodzina& u, const QString& tag, bool opisOsob)
{
    const KV_OpisOsoby krewni = opisKrewnych(opisOsob);
    TDaneOsoby* maz = baza.FindOsoba(u.Maz);
    TDaneOsoby* zona = baza.FindOsoba(u.Zona);
    // The two flags guard the tags for the end of the union and for the engagement, so dates left
    // in the record don't show when the flag isn't set.
    const bool koniec = u.END != 0;
    const bool zareczyny = u.ENGA == 1;
    // Children are numbered from 1 in the tags. In a union with two children D3 and I3 find
    // nobody, which clears the spare rows of the template.
    const auto dziecko = [&](int n) -> TDaneOsoby* {
        if (n < 1 || n > u.GetDzieckoCount())
            return nullptr;
        const TDziecko* d = u.GetDzieckoItem(n - 1);
        return d ? baza.FindOsoba(d->IdOsoby) : nullptr;
    };
    QString w;
    if (tag == QLatin1String("DATA_WYP"))
        w = dzisiaj();
    else if (tag == QLatin1String("ID"))
        w = u.GetIdText(false);
    else if (tag == QLatin1String("MAZ"))
        w = maz ? maz->GetDisplayName(krewni) : QString();
    else if (tag == QLatin1String("ZONA"))
        w = zona ? zona->GetDisplayName(krewni) : QString();
    else if (tag == QLatin1String("ID_M"))
        w = idOsoby(maz);
    else if (tag == QLatin1String("ID_Z"))
        w = idOsoby(zona);
    else if (tag == QLatin1String("TYP_ZWIAZKU"))
        w = u.GetTypText();
    else if (tag == QLatin1String("SC"))
        w = u.Ceremonia1.GetName(false);
    else if (tag == QLatin1String("M_D"))
        w = data(u.Ceremonia1.DataCeremonii);
    else if (tag == QLatin1String("M_M"))
        w = u.Ceremonia1.MiejsceCeremonii;
    else if (tag == QLatin1String("SK"))
        w = u.Ceremonia2.GetName(false);
    else if (tag == QLatin1String("RM_D"))
        w = data(u.Ceremonia2.DataCeremonii);
    else if (tag == QLatin1String("RM_M"))
        w = u.Ceremonia2.MiejsceCeremonii;
    else if (tag == QLatin1String("ENG"))
        w = zareczyny ? GetTekst(361) : QString();
    else if (tag == QLatin1String("ENG_DATA"))
        w = zareczyny ? data(u.ENGA_D) : QString();
    else if (tag == QLatin1String("ENG_MIEJSCE"))
        w = zareczyny ? u.ENGA_P : QString();
    else if (tag == QLatin1String("ZAK_DATA_M"))
        w = koniec ? data(u.END_D) + QLatin1Char(' ') + u.END_P : QString();
    else if (tag == QLatin1String("ZAK_PRZYCZYNA"))
        w = koniec ? u.GetStatusText(2) : QString();
    else if (const int n = numerTagu(tag, QLatin1Char('D')); n != -1)
        w = dziecko(n) ? dziecko(n)->GetDisplayName(krewni) : QString();
    else if (const int n = numerTagu(tag, QLatin1Char('I')); n != -1)
        w = idOsoby(dziecko(n));
    return RtfTekst(w);
}

// Fills the card in two passes. The first answers the simple tags and writes the numbered and long
// ones back as they were; the second replaces those by their exact text, with as many rounds as
// the card has lines and persons.
QString WypelnijKarte(KVBaza& baza, TKartaGrobu& k, const QString& szablon, bool opisOsob)
{
    const KV_OpisOsoby krewni = opisKrewnych(opisOsob);
    const auto zlacz = [](std::initializer_list<QString> czesci) {
        QStringList l;
        for (const QString& c : czesci)
            if (!c.isEmpty())
                l << c;
        return l.join(QLatin1Char('/'));
    };
    // The tags written back are recognised by their beginning. Plain ID doesn't begin with ID_, so
    // the card's own number is filled in here, while ID_1 and the like wait for the persons below.
    QString t = ReplaceTemplateTags(szablon, [&](const QString& tag, const QMap<QString, QString>&) -> QString {
        if (tag.startsWith(QLatin1String("UWAGI")) || tag.startsWith(QLatin1String("ID_")) ||
            tag.startsWith(QLatin1String("DOTYCZY")) || tag.startsWith(QLatin1String("INS")) ||
            tag == QLatin1String("OPIS"))
            return QStringLiteral("<#") + tag + QLatin1Char('>');
        QString w;
        if (tag == QLatin1String("DATA_WYP"))
            w = dzisiaj();
        else if (tag == QLatin1String("ID"))
            w = QString::number(k.ID);
        else if (tag == QLatin1String("KARTA_NUMER"))
            w = k.CmKartaNr;
        else if (tag == QLatin1String("DATA_OPL"))
            w = k.DataOplacenia;
        else if (tag == QLatin1String("NAZWA_CM"))
            w = k.CmNazwa;
        else if (tag == QLatin1String("ADRES"))
            w = k.CmAdres;
        else if (tag == QLatin1String("KWATERA"))
            w = k.CmKwatera;
        else if (tag == QLatin1String("OPIEKUN"))
            w = k.Opiekun;
        else if (tag == QLatin1String("TYP"))
            w = zlacz({k.CmTyp1, k.CmTyp2, k.CmTyp3});
        else if (tag == QLatin1String("CHARAKTERYSTYKA"))
            w = zlacz({k.Chara1, k.Chara2, k.Chara3});
        return RtfTekst(w);
    });
    t.replace(QStringLiteral("<#UWAGI_1>"), QStringLiteral("Opis:"));
    // Opis and Uwagi are flattened before they are escaped; in the other order their breaks would
    // already be \line words and jednaLinia would find nothing to join.
    t.replace(QStringLiteral("<#UWAGI_2>"), RtfTekst(jednaLinia(k.Opis)));
    t.replace(QStringLiteral("<#UWAGI_3>"), QStringLiteral("Uwagi:"));
    t.replace(QStringLiteral("<#UWAGI_4>"), RtfTekst(jednaLinia(k.Uwagi)));
    // A copy, so that bringing the line breaks to one form doesn't alter the card.
    QString inskrypcja = k.Inskrypcja;
    if (!inskrypcja.contains(QLatin1String("\r\n")))
        inskrypcja.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // A break at the end of the text yields an empty last element, and an empty inscription yields
    // a single empty one. Removing it makes "A\r\nB\r\n" count as two lines and an empty
    // inscription as none.
    QStringList linie = inskrypcja.split(QStringLiteral("\r\n"));
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    // Runs to 7 at least, so a short inscription clears the rest of the places: with two lines
    // INS_3 to INS_7 become empty. The closing bracket is part of the search text, which keeps
    // INS_1 from matching the start of INS_10.
    for (int n = 1; n <= std::max<int>(7, linie.size()); ++n)
        t.replace(QStringLiteral("<#INS_%1>").arg(n), n <= linie.size() ? RtfTekst(linie[n - 1]) : QString());
    // The same for persons, with 9 places at least. An id on the card that the database can't find
    // shows as "?" in both columns, whereas a place beyond the list is blank.
    for (int n = 1; n <= std::max<int>(9, k.Osoby.size()); ++n) {
        QString opis, id;
        if (n <= k.Osoby.size()) {
            TDaneOsoby* o = baza.FindOsoba(k.Osoby[n - 1]);
            opis = o ? RtfTekst(o->GetDisplayName(krewni)) : QStringLiteral("?");
            id = o ? RtfTekst(idOsoby(o)) : QStringLiteral("?");
        }
        t.replace(QStringLiteral("<#DOTYCZY_%1>").arg(n), opis);
        t.replace(QStringLiteral("<#ID_%1>").arg(n), id);
    }
    return t;
}

namespace {

// Does the run up to the commit. The lambdas put the reason of a failure in w.blad and return
// false, and the loops then return w at once with the files accepted so far.
WynikArkuszy generujArkusze(KVBaza& baza, const OpcjeArkuszy& o, const QString& folder, const QString& folderSzablonow,
                            const QString& jezyk, const std::function<void(int, int)>& postep, AtomicBatchWriter& pliki)
{
    WynikArkuszy w;
    // Each template is read once a run, when the first sheet needs it.
    QString szablony[3];
    bool wczytany[3] = {false, false, false};
    // Hands out a copy of the cached text, since the caller overwrites it with the filled sheet.
    // As reading waits for the first need, a missing grave card template stops only a run that
    // reaches a card to be written.
    const auto szablon = [&](int n, QString& tekst) {
        if (!wczytany[n - 1]) {
            // The name is appended directly, so folderSzablonow has to end with a separator. The
            // language is put in lower case: n = 1 and "PL" give korvex_1_pl.rtf.
            QFile f(folderSzablonow + QStringLiteral("korvex_%1_%2.rtf").arg(n).arg(jezyk.toLower()));
            if (!f.open(QIODevice::ReadOnly)) {
                w.blad = f.fileName() + QStringLiteral(": ") + f.errorString();
                return false;
            }
            szablony[n - 1] = FromAnsi(f.readAll());
            wczytany[n - 1] = true;
        }
        tekst = szablony[n - 1];
        return true;
    };
    const QString wyjscie = QDir(folder).absolutePath() + QLatin1Char('/');
    const KV_OpisOsoby nazwaPliku = opisNazwyPliku();
    // A path enters the result list only after the batch has accepted the sheet, which keeps the
    // list in the order of writing.
    const auto zapisz = [&](const QString& plik, const QString& tekst) {
        if (!pliki.Write(NormalizePath(plik), TextFileBytes(tekst, true))) {
            w.blad = pliki.Error();
            return false;
        }
        w.pliki << plik;
        return true;
    };
    const int osoby = baza.GetOsobaCount(false);
    const int zwiazki = baza.GetZwiazekCount(false);
    const int karty = baza.GetKartaGrobuCount(false);
    // The total covers every record of the three kinds, not only those in scope. The loops call
    // krok before their scope tests, so 3 persons, 2 unions and 1 card give 1/6 to 6/6 in a
    // completed run, whatever was skipped.
    const int max = osoby + zwiazki + karty;
    int licznik = 1;
    const auto krok = [&] {
        if (postep)
            postep(licznik, max);
        ++licznik;
    };
    const bool zakresZwiazkow = o.zakres == OpcjeArkuszy::WszystkieZwiazki || o.zakres == OpcjeArkuszy::WybranyZwiazek;
    // Ids of the persons the run covers. In the union scopes the union loop fills it with spouses
    // and children, and it stays empty if arkuszeRodziny is off; in the other scopes the person
    // loop adds the persons it accepts. The card loop reads it last.
    std::unordered_set<int> objete;
    // The parents' union and the grave card of every person, found in one
    // pass each for the run: asking the database per sheet walks every union
    // and card each time.
    QHash<int, TRodzina*> rodzinaDziecka;
    // Walks backwards because insert replaces an earlier entry: for a child of unions 2 and 5,
    // union 5 is stored first and then overwritten by 2. Only children with Adopcja 0 count, so
    // other links don't supply the parents on a sheet.
    for (int i = zwiazki - 1; i >= 0; --i) {
        TRodzina* u = baza.GetZwiazekItem(i, false);
        for (const auto& d : u->Dzieci)
            if (d && d->Adopcja == 0)
                rodzinaDziecka.insert(d->IdOsoby, u); // the first union in list order wins
    }
    QHash<int, int> kartaOsoby;
    // Backwards for the same reason: a person listed on several cards ends up with the first card
    // in the list.
    for (int i = karty - 1; i >= 0; --i) {
        const TKartaGrobu* k = baza.GetKartaGrobuItem(i, false);
        for (const int id : std::as_const(k->Osoby))
            kartaOsoby.insert(id, k->ID);
    }

    for (int i = 0; i < zwiazki; ++i) {
        TRodzina* u = baza.GetZwiazekItem(i, false);
        krok();
        if (o.zakres == OpcjeArkuszy::WszystkieOsoby || o.zakres == OpcjeArkuszy::WybranaOsoba)
            continue;
        // Visibility is tested only for this scope; Wszystko takes each union, and WybranyZwiazek
        // goes by the id alone.
        if (o.zakres == OpcjeArkuszy::WszystkieZwiazki && !u->Widoczny)
            continue;
        if (o.zakres == OpcjeArkuszy::WybranyZwiazek && u->ID != o.idZwiazku)
            continue;
        // Must happen before the person loop, which makes sheets for just these ids. Unlike the
        // table of parents above, children are taken here whatever their Adopcja; -1 marks an
        // unfilled spouse or child.
        if (o.arkuszeRodziny && zakresZwiazkow) {
            for (const int id : u->SpouseIds())
                if (id != -1)
                    objete.insert(id);
            for (const auto& d : u->Dzieci)
                if (d && d->IdOsoby != -1)
                    objete.insert(d->IdOsoby);
        }
        QString t;
        if (!szablon(2, t))
            return w;
        t = ReplaceTemplateTags(t, [&](const QString& tag, const QMap<QString, QString>&) {
            return TagZwiazku(baza, *u, tag, o.opisOsob);
        });
        // The names go through TextToFileName because they become part of a path. The id text at
        // the end tells apart the files of couples with the same names.
        const QString plik =
            wyjscie + GetTekst(7510) + QLatin1Char('_') +
            TextToFileName(u->GetMazName(&nazwaPliku) + QLatin1Char('_') + u->GetZonaName(&nazwaPliku)) +
            QLatin1Char('_') + u->GetIdText(false) + QStringLiteral(".rtf");
        if (!zapisz(plik, t))
            return w;
    }
    for (int i = 0; i < osoby; ++i) {
        TDaneOsoby* os = baza.GetOsobaItem(i, false);
        krok();
        if (o.zakres == OpcjeArkuszy::WszystkieOsoby && !os->Widoczna)
            continue;
        if (o.zakres == OpcjeArkuszy::WybranaOsoba && os->Id != o.idOsoby)
            continue;
        // In a union scope a person needs a sheet only as a member of a covered union, and
        // Widoczna isn't asked. In the other scopes a person who got this far is recorded for the
        // card loop.
        if (zakresZwiazkow) {
            if (!o.arkuszeRodziny || !objete.count(os->Id))
                continue;
        } else {
            objete.insert(os->Id);
        }
        QString t;
        if (!szablon(1, t))
            return w;
        // Built from the two tables instead of KontekstZBazy; the defaults null and -1 mean the
        // same as there.
        KontekstOsoby kontekst;
        kontekst.rodzice = rodzinaDziecka.value(os->Id, nullptr);
        kontekst.idKarty = kartaOsoby.value(os->Id, -1);
        t = ReplaceTemplateTags(t, [&](const QString& tag, const QMap<QString, QString>&) {
            return TagOsoby(baza, *os, kontekst, tag, o.opisOsob);
        });
        const QString plik = wyjscie + GetTekst(89) + QLatin1Char('_') +
                             TextToFileName(os->GetDisplayName(nazwaPliku)) + QLatin1Char('_') +
                             GetOsobaIdText(*os, false) + QStringLiteral(".rtf");
        if (!zapisz(plik, t))
            return w;
    }
    for (int i = 0; i < karty; ++i) {
        TKartaGrobu* k = baza.GetKartaGrobuItem(i, false);
        krok();
        if (!o.kartyGrobow)
            continue;
        // One covered person on the card is enough. As the loop goes over cards and not persons, a
        // grave shared by several of them still gives a single sheet.
        bool czyObjeta = false;
        for (const int id : std::as_const(k->Osoby))
            czyObjeta |= objete.count(id) > 0;
        if (!czyObjeta)
            continue;
        QString t;
        if (!szablon(3, t))
            return w;
        t = WypelnijKarte(baza, *k, t, o.opisOsob);
        const QString plik = wyjscie + GetTekst(309) + QLatin1Char('_') + TextToFileName(k->Nazwa) + QLatin1Char('_') +
                             QString::number(k->ID) + QStringLiteral(".rtf");
        if (!zapisz(plik, t))
            return w;
    }
    return w;
}

} // namespace

WynikArkuszy GenerujArkusze(KVBaza& baza, const OpcjeArkuszy& o, const QString& folder, const QString& folderSzablonow,
                            const QString& jezyk, const std::function<void(int, int)>& postep)
{
    // Every sheet of the run goes to one batch, which waits for the disk once
    // when it is committed instead of once per sheet. The sheets made before
    // a template that cannot be read are kept; a sheet that cannot be
    // written leaves the folder's sheets as they were.
    AtomicBatchWriter pliki;
    WynikArkuszy w = generujArkusze(baza, o, folder, folderSzablonow, jezyk, postep, pliki);
    // Also reached after the run stopped on an unreadable template, so the earlier sheets are
    // still put in place. If the commit fails, its error replaces the run's and the list is
    // emptied, so the caller isn't given names of files that weren't delivered.
    if (!pliki.Commit()) {
        w.blad = pliki.Error();
        w.pliki.clear();
    }
    return w;
}
