/*
 * Fills a planner with the birthdays, death anniversaries, union anniversaries and name days that
 * fall around a given day, and supplies texts and links to go with it. OdswiezKalendarz first lays
 * out the columns of the chosen kinds, then walks the persons and after them the unions, turning
 * each match into an entry through one shared lambda. The entry's position comes from that column
 * layout, so the layout must be complete before the first record is read. A callback can stop
 * either walk, which leaves the planner partly filled.
 */
#include "dashboard/PlanerKalendarza.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include "dashboard/StronaPulpitu.h"
#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "platform/IniFile.h"
#include "reports/RaportRocznice.h"

namespace orma::kalendarz {

namespace {

// The fill asks for a stop after every so many records.
constexpr int KrokPytania = 256;

// These numbers index kolumny, pokaz and teksty in OdswiezKalendarz and are stored as an entry's
// kind, so the order in those arrays has to follow them.
constexpr int KolumnaUrodzin = 0;
constexpr int KolumnaZgonow = 1;
constexpr int KolumnaZwiazkow = 2;
constexpr int KolumnaImienin = 3;

// Today's row, on the tab and in the printout: a light teal.
constexpr int KolorDzisiaj = 0x9FD6D2;

QDateTime oPolnocy(QDate d)
{
    return QDateTime(d, QTime(0, 0));
}

// Round birthdays are 1, 18 and the multiples of five above 18: 20 and 25 count, 5, 10 and 15 do
// not.
bool okraglaUrodzin(int lata)
{
    return lata == 1 || lata == 18 || (lata > 18 && lata % 5 == 0);
}

// For deaths and unions a plain multiple of five is enough; 0 passes as well.
bool okragla(int lata)
{
    return lata % 5 == 0;
}

// The first address wins and the second is used only when the first is empty. With neither, the
// result is empty, not a bare "mailto:".
QString adresPoczty(const TDaneOsoby& o)
{
    const QString& email = o.Email().isEmpty() ? o.EMail2() : o.Email();
    return email.isEmpty() ? QString() : QStringLiteral("mailto:") + email;
}

// Joins up to four numbers, the husband's before the wife's; either person may be null.
QString sufiksPary(const TDaneOsoby* maz, const TDaneOsoby* zona)
{
    QString numery;
    for (const TDaneOsoby* o : {maz, zona}) {
        if (!o)
            continue;
        for (const QString* t : {&o->Telefon(), &o->Telefon2()})
            if (!t->isEmpty())
                numery += QStringLiteral(", ") + *t;
    }
    // Drops the leading comma but keeps the space after it, which then parts the caption from the
    // numbers: ", 111, 222" becomes " 111, 222". The list is limited to 500 characters, so a very
    // long one can end inside a number.
    numery = numery.mid(1).left(500);
    return numery.isEmpty() ? QString() : QStringLiteral(", ") + GetTekst(306) + numery;
}

} // namespace

// Copies the global settings as they are at the call; later changes to them do not reach the
// result. dni is not set here and keeps the struct's own default.
OpcjeKalendarza OpcjeZUstawien()
{
    using namespace UstawieniaGlobalne;
    OpcjeKalendarza o;
    o.urodziny = KalendarzPokazUr;
    o.zgony = KalendarzPokazZr;
    o.zwiazki = KalendarzPokazRz;
    o.imieniny = KalendarzPokazIm;
    o.urodzinyTylkoZyjacych = CheckBoxroczinceTylkoDlaZyjacych;
    o.imieninyTylkoZyjacych = CheckBoxImieninyDlaZyjacych;
    o.zwiazkiTylkoZyjacych = CheckBoxRoczniceZDlaZyjacych;
    o.tylkoZFlaga = CheckBoxTylkoZWlaczonaOpcja;
    o.tylkoOkragle = CheckBoxOkragleRocznice;
    return o;
}

const QStringList& LiczbyDni()
{
    static const QStringList liczby = {QStringLiteral("30"),  QStringLiteral("60"),  QStringLiteral("90"),
                                       QStringLiteral("120"), QStringLiteral("150"), QStringLiteral("180"),
                                       QStringLiteral("210"), QStringLiteral("240"), QStringLiteral("270"),
                                       QStringLiteral("300"), QStringLiteral("330"), QStringLiteral("365")};
    return liczby;
}

// The joined text holds two spaces even when both numbers are empty, hence the test on the trimmed
// copy.
QString SufiksKontaktu(const TDaneOsoby& o)
{
    const QString numery = QLatin1Char(' ') + o.Telefon() + QLatin1Char(' ') + o.Telefon2();
    if (numery.trimmed().isEmpty())
        return {};
    return QStringLiteral(", ") + GetTekst(306) + numery;
}

// Returns true when przerwij stopped the fill. The planner then keeps the entries made so far, so
// the caller has to decide whether to show them.
bool OdswiezKalendarz(KVBaza& baza, const OpcjeKalendarza& opcje, QDate dzis, PlanerRocznic& planer,
                      const std::function<bool()>& przerwij)
{
    planer.items.clear();
    // The planner begins five days back, so today is day 5 of it.
    planer.first = dzis.addDays(-5);
    planer.last = dzis.addDays(opcje.dni);
    planer.captions = QStringList{GetTekst(118)};
    planer.currentDayColour = KolorDzisiaj;
    // Kind to column; -1 for a kind that is not shown. No entry is made for such a kind, because
    // the same options guard the walks below.
    int kolumny[4] = {-1, -1, -1, -1};
    const bool pokaz[4] = {opcje.urodziny, opcje.zgony, opcje.zwiazki, opcje.imieniny};
    const int teksty[4] = {492, 493, 494, 495};
    for (int k = 0; k < 4; ++k) {
        if (!pokaz[k])
            continue;
        planer.captions << GetTekst(teksty[k]);
        // captions also holds the heading of the day column, so the first shown kind gets size 2 -
        // 2 = column 0. With deaths switched off, birthdays take 0, unions 1 and name days 2,
        // without a gap.
        kolumny[k] = static_cast<int>(planer.captions.size()) - 2;
    }
    planer.positions = static_cast<int>(planer.captions.size()) - 1;

    const QDateTime od = oPolnocy(dzis.addDays(-6));
    const QDateTime doDnia = oPolnocy(planer.last);
    const QString rocznica = GetTekst(305);
    QHash<qint64, int> wKomorce; // entries already in a (day, column) cell

    // The single place where entries are made, so that the count per cell stays right. id is a
    // person's or a union's number, told apart by zwiazek.
    auto dodaj = [&](int rodzaj, QDate data, int lata, const QString& podpis, const QString& tekst, int id,
                     bool zwiazek, bool przypomnienie, const QString& adres) {
        PlanerRocznic::Element e;
        e.begin = static_cast<int>(planer.first.daysTo(data));
        e.position = kolumny[rodzaj];
        e.caption = podpis;
        e.lines = QStringList{tekst};
        e.tag = id;
        e.kind = rodzaj;
        e.years = lata;
        e.isUnion = zwiazek;
        e.reminder = przypomnienie;
        e.address = adres;
        // The column is below 8, so the key is unique for a day and column: day 5, column 2 gives
        // 42.
        const qint64 komorka = qint64(e.begin) * 8 + e.position;
        // The number of entries already in the cell: 0 for the first, 1 for the second, and so on.
        e.conflict = wKomorce.value(komorka, 0);
        wKomorce.insert(komorka, e.conflict + 1);
        planer.items.append(std::move(e));
    };
    bool przerwano = false;
    // Asks at record 0 and then after every KrokPytania records. Once stopped it stays stopped and
    // does not call przerwij again; with an empty przerwij the fill runs to its end.
    auto pytaj = [&](int i) {
        if (!przerwano && przerwij && i % KrokPytania == 0 && przerwij())
            przerwano = true;
        return przerwano;
    };

    const int osoby = baza.GetOsobaCount(false);
    for (int i = 0; i < osoby && !pytaj(i); ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        if (!o)
            continue;
        QString nazwa;
        bool maNazwe = false;
        // The name is built at the first entry that needs it and reused for the person's other
        // entries, so persons without an entry cost no formatting.
        auto podpis = [&] {
            if (!maNazwe) {
                nazwa = o->GetDisplayName(OpisOsobyRaportu);
                maNazwe = true;
            }
            return nazwa;
        };
        const bool flaga = o->Rocznice == 1;
        QDate data;
        int lata = 0;
        if (opcje.urodziny && o->IsInKalendarz(opcje.urodzinyTylkoZyjacych, opcje.tylkoZFlaga)) {
            const KVData urodzenie = o->GetDataUrodzenia();
            // The order of the tests matters: FindAnniversary sets data and lata, which the
            // round-number test and the entry then use. A date that is not full is left out.
            if (urodzenie.IsFullDate() && urodzenie.FindAnniversary(od, doDnia, data, lata) &&
                (!opcje.tylkoOkragle || okraglaUrodzin(lata))) {
                // For the dead the text is marked with a plus, as in "+70", and carries neither
                // telephone numbers nor a mail address.
                const QString tekst =
                    o->Zmarla ? QString(QStringLiteral("+") + QString::number(lata) + QLatin1Char(' ') + rocznica)
                              : QString(QString::number(lata) + QLatin1Char(' ') + rocznica + SufiksKontaktu(*o));
                dodaj(KolumnaUrodzin, data, lata, podpis(), tekst, o->Id, false, flaga,
                      o->Zmarla ? QString() : adresPoczty(*o));
            }
        }
        // The first argument is false here: a filter for the living would defeat the search for
        // death anniversaries.
        if (opcje.zgony && o->IsInKalendarz(false, opcje.tylkoZFlaga) && o->Datazg.IsFullDate() &&
            o->Datazg.FindAnniversary(od, doDnia, data, lata) && (!opcje.tylkoOkragle || okragla(lata)))
            dodaj(KolumnaZgonow, data, lata, podpis(), QString::number(lata) + QLatin1Char(' ') + rocznica, o->Id,
                  false, flaga, QString());
        KVData imieniny;
        // DataImienin has to succeed before imieniny is searched. Name days have no count of
        // years, so the entry gets 0 and the round-number option does not apply.
        if (opcje.imieniny && o->IsInKalendarz(opcje.imieninyTylkoZyjacych, opcje.tylkoZFlaga) &&
            !o->Dataimienin().isEmpty() && orma::pulpit::DataImienin(o->Dataimienin(), imieniny) &&
            imieniny.FindAnniversary(od, doDnia, data, lata))
            dodaj(KolumnaImienin, data, 0, podpis(),
                  GetTekst(131) + TDaneOsoby::GetFieldText(o, 8, false, false) + SufiksKontaktu(*o), o->Id, false,
                  flaga, adresPoczty(*o));
    }

    // After a stop in the persons' walk the unions are not even counted.
    if (opcje.zwiazki && !przerwano) {
        const int zwiazki = baza.GetZwiazekCount(false);
        for (int i = 0; i < zwiazki && !pytaj(i); ++i) {
            TRodzina* z = baza.GetZwiazekItem(i, false);
            // Only unions whose END is 0 are taken.
            if (!z || z->END != 0)
                continue;
            const TDaneOsoby* maz = baza.FindOsoba(z->Maz);
            const TDaneOsoby* zona = baza.FindOsoba(z->Zona);
            // One dead partner is enough to drop the union under this option. A partner who is not
            // recorded does not drop it.
            if (opcje.zwiazkiTylkoZyjacych && ((maz && maz->Zmarla) || (zona && zona->Zmarla)))
                continue;
            // At least one partner has to qualify, and the first argument is true whatever
            // zwiazkiTylkoZyjacych says. With neither partner found the union is left out.
            if (!(maz && maz->IsInKalendarz(true, opcje.tylkoZFlaga)) &&
                !(zona && zona->IsInKalendarz(true, opcje.tylkoZFlaga)))
                continue;
            const KVData slub = z->GetDataSlubu();
            QDate data;
            int lata = 0;
            if (!slub.IsFullDate() || !slub.FindAnniversary(od, doDnia, data, lata) ||
                (opcje.tylkoOkragle && !okragla(lata)))
                continue;
            // One partner's flag is enough for the union's reminder.
            const bool flaga = (maz && maz->Rocznice == 1) || (zona && zona->Rocznice == 1);
            // The tag is the union's ID, not a person's. The numbers of both partners go into the
            // text, but no mail address is given, since the entry has room for one only.
            dodaj(KolumnaZwiazkow, data, lata,
                  z->GetMazName(&OpisOsobyRaportu) + QLatin1Char(' ') + z->GetZonaName(&OpisOsobyRaportu),
                  QString::number(lata) + QLatin1Char(' ') + rocznica + sufiksPary(maz, zona), z->ID, true, flaga,
                  QString());
        }
    }
    return przerwano;
}

// Two lines: the weekday, then the day and month.
QString EtykietaDnia(QDate dzien)
{
    // MonthName is the form a date takes: the genitive in Polish.
    return DayName(dzien.dayOfWeek()) + QLatin1Char('\n') + QString::number(dzien.day()) + QLatin1Char(' ') +
           MonthName(dzien.month());
}

QString NazwyRocznicSlubnychHtml()
{
    static const char* const nazwy[][2] = {
        {"Pierwsza", "Papierowa"},
        {"Druga", "Bawełniana"},
        {"Trzecia", "Skórzana"},
        {"Czwarta", "Jedwabna"},
        {"Piąta", "Drewniana"},
        {"Szósta", "Żelazna"},
        {"Siódma", "Miedziana"},
        {"Ósma", "Brązowa"},
        {"Dziewiąta", "Fajansowa"},
        {"Dziesiąta", "Cynowa"},
        {"Jedenasta", "Stalowa"},
        {"Dwunasta", "Lniana"},
        {"Trzynasta", "Koronkowa"},
        {"Czternasta", "Kości Słoniowej"},
        {"Piętnasta", "Kryształowa"},
        {"Dwudziesta", "Porcelanowa"},
        {"Dwudziesta Piata", "Srebrna"},
        {"Trzydziesta", "Perłowa"},
        {"Trzydziesta Piata", "Koralowa"},
        {"Czterdziesta", "Rubinowa"},
        {"Czterdziesta Piata", "Szafirowa"},
        {"Pięćdziesiąta", "Złota"},
        {"Pięćdziesiąta Piata", "Szmaragdowa"},
        {"Sześćdziesiąta", "Diamentowa"},
        {"Siedemdziesiąta Piata", "Brylantowa"},
    };
    // The table holds UTF-8 bytes, so the names go through fromUtf8; a Latin-1 conversion would
    // spoil the Polish letters.
    QString html = QStringLiteral("<center>");
    for (const auto& n : nazwy)
        html += QString::fromUtf8(n[0]) + QStringLiteral(" - ") + QString::fromUtf8(n[1]) + QStringLiteral("<br>");
    return html + QStringLiteral("<hr></center>");
}

// The page of a day in the encyclopedia: 3 March gives "3_marca" in Polish and "March_3" in
// English. dzis must be a valid date, because its month indexes the name tables.
QUrl KartkaZKalendarza(QDate dzis, bool polski, const QString& plikUstawien)
{
    // Two names are already percent-encoded, which is why the address is built with fromEncoded at
    // the end; other non-ASCII names added here need the same form.
    static const char* const dopelniacz[] = {"stycznia",  "lutego", "marca",    "kwietnia",      "maja",
                                             "czerwca",   "lipca",  "sierpnia", "wrze%C5%9Bnia", "pa%C5%BAdziernika",
                                             "listopada", "grudnia"};
    static const char* const angielskie[] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
    QString baza = polski ? QStringLiteral("https://pl.wikipedia.org") : QStringLiteral("https://en.wikipedia.org");
    if (!plikUstawien.isEmpty()) {
        const IniFile ini(plikUstawien);
        // The settings file can name another server for each language; a missing entry reads as
        // empty, has no host and leaves the default in place.
        const QUrl wlasny(ini.ReadString(QStringLiteral("Kalendarz"),
                                         polski ? QStringLiteral("EncyklopediaPL") : QStringLiteral("EncyklopediaEN"),
                                         QString())
                              .trimmed());
        const QString schemat = wlasny.scheme().toLower();
        // Only an http or https address with a host is accepted. Its path, query and fragment are
        // removed, because "/wiki/" and the page name are appended to the result; a port stays.
        if (!wlasny.host().isEmpty() && (schemat == QLatin1String("https") || schemat == QLatin1String("http")))
            baza = wlasny.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    }
    const int m = dzis.month() - 1;
    const QString strona = polski
                               ? QString(QString::number(dzis.day()) + QLatin1Char('_') + QLatin1String(dopelniacz[m]))
                               : QString(QLatin1String(angielskie[m]) + QLatin1Char('_') + QString::number(dzis.day()));
    return QUrl::fromEncoded((baza + QStringLiteral("/wiki/") + strona).toUtf8());
}

} // namespace orma::kalendarz
