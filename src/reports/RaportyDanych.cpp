// The list and check bodies: places, grave cards, kinship, godparents,
// comments, duplicate persons and data inconsistencies.

#include "reports/RaportyDanych.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "datafile/FiltrDanych.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/RaportWydruk.h"
#include "datafile/RecordTextServices.h"
#include "foundation/DuplicatItem.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/MediaPaths.h"
#include "foundation/TextOrder.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "reports/BodyHelpers.h"
#include "reports/LiniaPotomkow.h"
#include "reports/PrzebiegRaportu.h"
#include "reports/ReportCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// AddTextNL with -1 as the first paragraph style: the first line continues
// the last paragraph.
void addTextNL(ReportDocument& d, const QString& text, int style, int first, int other)
{
    // The text is split into lines first, so a name or an event text with line breaks becomes
    // several paragraphs of the same text style. With `first` = -1, a paragraph begun as "2.5"
    // followed by addTextNL(d, "\tname", 11, -1, 7) reads "2.5<tab>name", and a second line of the
    // name would open a new paragraph in style 7.
    const QStringList lines = body::lines(text);
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 0 && first == -1)
            d.Add(lines[i], style);
        else
            d.AddNL(lines[i], style, i == 0 ? first : other);
    }
}

// A labelled row of a two-column table (the first row exists from the start).
void wiersz(ReportTable& t, int& r, const QString& label, const QString& value, int textStyle, bool linie = false)
{
    // The callers create the table with one row and start `r` at 0, so a row is appended from the
    // second call on. After each call `r` equals the number of filled rows; code that fills a row
    // by hand must advance it too, or the next label lands in the wrong row.
    if (r > 0)
        body::appendRow(t);
    ReportCell& c0 = t.cell(r, 0);
    body::add(c0, label, 11);
    body::setParaStyle(c0, 3);
    ReportCell& c1 = t.cell(r, 1);
    if (linie)
        body::addLines(c1, value, textStyle, 5);
    else
        body::add(c1, value, textStyle);
    body::setParaStyle(c1, 5);
    ++r;
}

// Appends the part with its label and separator when its value is not blank.
void dolacz(QString& s, const QString& sep, const QString& value)
{
    if (value.trimmed().isEmpty())
        return;
    if (!s.isEmpty())
        s += sep;
    s += value;
}

} // namespace

// ---- places -----------------------------------------------------------------------

void RaportListaMiejsc(const PrzebiegRaportu& run, int kindFilter)
{
    ReportCanvas& canvas = run.canvas;
    KVBaza& baza = run.baza;
    ReportDocument& d = *canvas.RVR;
    d.AddNL(QCoreApplication::translate("RaportyDanych", "Lista miejsc"), 10, 7);
    d.AddNL(QString(), 2, 2);
    FieldList rodzaje;
    TMiejsceOdw::FillKindList(rodzaje, true, false);
    const FiltrDanych& p = canvas.ProfilWyswietlania;
    // The same flag goes to the count and to GetMiejsceItem, so that the index runs over the list
    // that was counted.
    const int count = baza.GetMiejsceCount(true);
    for (int i = 0; i < count; ++i) {
        TMiejsce* m = baza.GetMiejsceItem(i, true);
        if (!m)
            continue;
        d.AddNL(m->Nazwa, 13, 13);
        ReportBlock tb = body::newTable(1, 2, {150, 450});
        ReportTable& t = tb.asTable();
        int r = 0;
        if (!m->Kategoria.isEmpty())
            wiersz(t, r, TMiejsce::GetFieldName(10) + QStringLiteral(": "), m->Kategoria, 13);
        // Each part's label travels with its separator: a first part has neither.
        QString adres;
        dolacz(adres, QString(), QString(m->Ulica + QLatin1Char(' ') + m->Numer).trimmed());
        // Example: with no street and no town, the post office "Opole" gives just "Opole", while
        // after "Polna 3" it gives "Polna 3, poczta: Opole". A blank value adds neither label nor
        // separator.
        const auto czesc = [&adres](const QString& sep, const QString& label, const QString& value) {
            if (value.trimmed().isEmpty())
                return;
            adres += adres.isEmpty() ? value : sep + label + value;
        };
        if (!QString(m->Kod + m->Miejscowosc).trimmed().isEmpty()) {
            const QString v = QString(m->Kod + QLatin1Char(' ') + m->Miejscowosc).trimmed();
            adres += adres.isEmpty() ? v : QStringLiteral(", ") + m->Kod + QLatin1Char(' ') + m->Miejscowosc;
        }
        czesc(QStringLiteral(", "), QStringLiteral("poczta: "), m->Poczta);
        czesc(QStringLiteral(", "), QStringLiteral("parafia: "), m->Parafia);
        czesc(QStringLiteral(", "), QString(), m->Wojewodztwo);
        czesc(QStringLiteral(", "), QString(), m->Panstwo);
        if (!adres.isEmpty())
            wiersz(t, r, GetTekst(362) + QStringLiteral(": "), adres, 13);
        if (!m->Szerokosc.isEmpty())
            wiersz(t, r, TMiejsce::GetFieldName(45) + QStringLiteral(": "), m->Szerokosc, 13);
        if (!m->Dlugosc.isEmpty())
            wiersz(t, r, TMiejsce::GetFieldName(50) + QStringLiteral(": "), m->Dlugosc, 13);
        if (!m->Opis.isEmpty())
            wiersz(t, r, TMiejsce::GetFieldName(15) + QStringLiteral(": "), m->Opis, 13, true);
        // Uses are collected kind by kind, in the order of the kind list and not of the place's
        // own references. A kind gets a row when at least one use of it passes `kindFilter`; this
        // check also makes uzycia.front() below valid.
        for (const FieldListEntry& k : std::as_const(rodzaje)) {
            QStringList uzycia;
            for (const TMiejsceOdw& odw : std::as_const(m->Odwolania))
                if (odw.Rodzaj == k.id && TMiejsceOdw::MatchesKind(kindFilter, odw.Rodzaj))
                    uzycia << GetMiejsceOdwText(baza, odw, run.Opis(), 0);
            if (uzycia.isEmpty())
                continue;
            if (r > 0)
                body::appendRow(t);
            ReportCell& c0 = t.cell(r, 0);
            body::add(c0, TMiejsceOdw::GetKindCaption(k.id) + QStringLiteral(": "), 11);
            body::setParaStyle(c0, 3);
            ReportCell& c1 = t.cell(r, 1);
            body::add(c1, uzycia.front(), 13);
            for (int u = 1; u < uzycia.size(); ++u)
                body::addNL(c1, uzycia[u], 13, 5);
            body::setParaStyle(c1, 5);
            ++r;
        }
        // Here `r` > 0 means that something was written to the table. Without that the table is
        // dropped and the place is shown by its name alone, with its monograph if it has one. `t`
        // refers to the table inside `tb`, so it must not be used after the block has been moved
        // into the document.
        if (r > 0) {
            const int wiersz = body::appendRow(t);
            if (p.PokazWKolumnach)
                canvas.SekcjaMultimediowKolumny(m->Zdjecia, -1, &t, wiersz, 1);
            else
                canvas.SekcjaMultimediow(m->Zdjecia, -1, &t, wiersz, 1);
            d.AddBlock(std::move(tb));
        }
        QString monografia;
        // The profile's status decides which monographs are attached: 0 none, 1 each one whose
        // file exists, 2 those that exist and are not private. Otherwise the path stays empty, and
        // DolaczMonografie is still called with that empty path.
        if (HasMonografia(baza, m->ID) && p.MonografieStatus > 0) {
            const QString plik = ReportCanvas::PlikMonografii(&baza, m->ID);
            if (FileExistsEx(plik) &&
                (p.MonografieStatus == 1 || (p.MonografieStatus == 2 && !IsMonografiaPrywatna(baza, m->ID))))
                monografia = plik;
        }
        canvas.DolaczMonografie(m->ID, monografia, true, true);
    }
}

void PokazListeMiejsc(const PrzebiegRaportu& run, int kindFilter)
{
    // The body writes straight into the canvas's document, so it has to run between
    // RozpocznijRaport and ZakonczRaport, with the preview shown after the report is closed.
    ReportCanvas& c = run.canvas;
    c.RozpocznijRaport(&run.baza, false);
    RaportListaMiejsc(run, kindFilter);
    c.ZakonczRaport();
    c.PokazPodglad(false, QString(), true);
}

// ---- grave cards --------------------------------------------------------------------

void RaportKartGrobow(const PrzebiegRaportu& run, const OpcjeKartGrobow& o, int selectedCardId)
{
    ReportCanvas& canvas = run.canvas;
    KVBaza& baza = run.baza;
    ReportDocument& d = *canvas.RVR;
    // A single chosen card is printed without grouping whatever the option says. For the other
    // scopes the clamp keeps the mode within the five captions below, so a stored value of 7 is
    // taken as 4 and cannot index past the array.
    const bool pojedyncza = o.zakres == OpcjeKartGrobow::Wybrana;
    const int tryb = pojedyncza ? 0 : std::clamp(o.grupowanie, 0, 4);
    // The captions are only marked for translation here and are translated when the heading is
    // made, because a static array is filled once and would not follow the language in use. The
    // entry for mode 0 is not read, as the heading takes a caption for modes above 0.
    static const char* const przyciski[] = {
        "", QT_TRANSLATE_NOOP("RaportyDanych", "Grupowanie wg nazwy cmentarza i adresu"),
        QT_TRANSLATE_NOOP("RaportyDanych", "Grupowanie wg nazwy cmentarza"),
        QT_TRANSLATE_NOOP("RaportyDanych", "Grupowanie wg nazwy cmentarza, adresu i lokalizacji"),
        QT_TRANSLATE_NOOP("RaportyDanych", "Grupowanie wg. rodziny")};
    if (!pojedyncza) {
        QString naglowek = GetTekst(622);
        if (tryb > 0)
            naglowek += QStringLiteral(" - ") + QCoreApplication::translate("RaportyDanych", przyciski[tryb]).toLower();
        d.AddNL(naglowek, 10, 7);
        d.AddNL(QString(), 2, 2);
    }
    // The visibility flag counts just for the filter scope, and the ID just for the single card.
    // In the remaining scope each card passes.
    const auto przechodzi = [&](const TKartaGrobu& k) {
        if (o.zakres == OpcjeKartGrobow::Filtr && !k.Widoczne)
            return false;
        return !pojedyncza || k.ID == selectedCardId;
    };
    // Group keys compared without regard to letter case in both steps, so a
    // card whose key differs from the kept spelling only in case still joins
    // its group and every card is listed once.
    QStringList klucze;
    // `klucze` and `karty` grow together, and the hash gives the common index of a group in both.
    // Adding to one of the lists without the other would print cards under another group's
    // heading.
    QHash<QString, int> grupaKlucza;
    QList<QList<TKartaGrobu*>> karty;
    const int count = baza.GetKartaGrobuCount(false);
    for (int i = 0; i < count; ++i) {
        TKartaGrobu* k = baza.GetKartaGrobuItem(i, false);
        if (!k || !przechodzi(*k))
            continue;
        const QString klucz = k->GetOpis(tryb);
        const QString zlozony = klucz.toCaseFolded();
        auto it = grupaKlucza.constFind(zlozony);
        if (it == grupaKlucza.constEnd()) {
            // The size is read before the key is appended, so it is the index the new group is
            // about to get. For example, the first card with "Rakowicki" makes group 0, and a
            // later "RAKOWICKI" folds to the same key and joins group 0 under the first spelling.
            it = grupaKlucza.insert(zlozony, static_cast<int>(klucze.size()));
            klucze << klucz;
            karty.append(QList<TKartaGrobu*>());
        }
        karty[*it].append(k);
    }
    // The positions are sorted, not the keys, so that `klucze` and `karty` stay aligned. With keys
    // "C", "A", "B" the order becomes 1, 2, 0. The sort is stable, so keys that compare as equal
    // stay in the order in which their groups were first met.
    QList<int> kolejnosc(klucze.size());
    for (int i = 0; i < kolejnosc.size(); ++i)
        kolejnosc[i] = i;
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](int a, int b) { return CompareTextNoCase(klucze[a], klucze[b]) < 0; });

    for (int j = 0; j < kolejnosc.size(); ++j) {
        const QString& klucz = klucze[kolejnosc[j]];
        // With grouping on, the whole key is the heading and an empty key shows as "?". Without
        // grouping the part of the key before its first underscore is used: "Nowak_12" as the
        // third group gives "3) Nowak", or plain "Nowak" when a single card was chosen.
        QString naglowek;
        if (tryb > 0)
            naglowek = klucz.isEmpty() ? QStringLiteral("?") : klucz;
        else if (pojedyncza)
            naglowek = klucz.section(QLatin1Char('_'), 0, 0);
        else
            naglowek = QStringLiteral("%1) ").arg(j + 1) + klucz.section(QLatin1Char('_'), 0, 0);
        d.AddNL(naglowek, 11, 19);
        // Cards are numbered from 1 again in each group. This number is printed when grouping is
        // on; in the ungrouped list the number is already in the heading.
        int n = 0;
        for (TKartaGrobu* k : std::as_const(karty[kolejnosc[j]])) {
            ++n;
            ReportBlock tb = body::newTable(1, 2, {70, 450});
            ReportTable& t = tb.asTable();
            if (tryb > 0)
                body::add(t.cell(0, 0), QStringLiteral("%1) ").arg(n), 11);
            body::setParaStyle(t.cell(0, 0), 3);
            {
                ReportCell& c = t.cell(0, 1);
                // A flag is used and not the position in the list, because IDs that name no person
                // are skipped: the first person found must go into the cell's first paragraph even
                // when it is not the first ID.
                bool pierwsza = true;
                for (int id : std::as_const(k->Osoby)) {
                    TDaneOsoby* os = baza.FindOsoba(id);
                    if (!os)
                        continue;
                    if (pierwsza)
                        body::add(c, os->GetDisplayName(run.Opis()), 13);
                    else
                        body::addNL(c, os->GetDisplayName(run.Opis()), 13, 5);
                    pierwsza = false;
                }
                body::setParaStyle(c, 5);
            }
            // Row 0 holds the persons, so the next row to fill is 1. Both lambdas below append a
            // row, write into row `r` and then advance it, which works while `r` equals the
            // table's row count before the call.
            int r = 1;
            const auto linia = [&](const QString& tekst) {
                body::appendRow(t);
                ReportCell& c = t.cell(r, 1);
                body::add(c, tekst, 11);
                body::setParaStyle(c, 5);
                ++r;
            };
            // For texts that may have several lines: the label stands alone in the first paragraph
            // and each line of the text gets its own below it, whereas `linia` puts everything in
            // one paragraph.
            const auto linie = [&](const QString& label, const QString& tekst) {
                body::appendRow(t);
                ReportCell& c = t.cell(r, 1);
                body::add(c, label, 13);
                for (const QString& l : body::lines(tekst))
                    body::addNL(c, l, 11, 5);
                body::setParaStyle(c, 5);
                ++r;
            };
            // The location parts are joined into one line with their labels, blank ones left out:
            // a card number 5 without the other parts gives "Nr karty: 5", and a section A before
            // it gives "Lokalizacja: A, Nr karty: 5".
            QString lok;
            const auto czesc = [&lok](const QString& label, const QString& v) {
                if (v.trimmed().isEmpty())
                    return;
                if (!lok.isEmpty())
                    lok += QStringLiteral(", ");
                lok += label + v;
            };
            czesc(QStringLiteral("Lokalizacja: "), k->CmKwatera);
            czesc(QStringLiteral("Nr karty: "), k->CmKartaNr);
            czesc(QStringLiteral("Fi: "), k->Fi);
            czesc(QStringLiteral("La: "), k->La);
            if (!lok.isEmpty())
                linia(lok);
            if (tryb == 0 && !k->CmNazwa.isEmpty())
                linia(TKartaGrobu::GetFieldName(20) + QStringLiteral(": ") + k->CmNazwa);
            // In mode 2 the cards are grouped by the cemetery's name without its address, so cards
            // of one group may differ in address and each card shows its own.
            if ((tryb == 0 || tryb == 2) && !k->CmAdres.isEmpty())
                linia(TKartaGrobu::GetFieldName(21) + QStringLiteral(": ") + k->CmAdres);
            if (o.numerId)
                linia(QStringLiteral("ID: ") + QString::number(k->ID));
            if (!k->Inskrypcja.isEmpty() && o.inskrypcja)
                linie(TKartaGrobu::GetFieldName(40) + QStringLiteral(": "), k->Inskrypcja);
            if (!k->Opiekun.isEmpty() && o.opiekun)
                linia(TKartaGrobu::GetFieldName(50) + QStringLiteral(": ") + k->Opiekun);
            if (!k->DataOplacenia.isEmpty() && o.oplacony)
                linia(TKartaGrobu::GetFieldName(60) + QStringLiteral(": ") + k->DataOplacenia);
            if (!k->Opis.isEmpty() && o.opis)
                linie(TKartaGrobu::GetFieldName(72) + QStringLiteral(": "), k->Opis);
            if (!k->Uwagi.isEmpty() && o.uwagi)
                linie(TKartaGrobu::GetFieldName(70) + QStringLiteral(": "), k->Uwagi);
            // From here on rows are addressed by the index that appendRow returns, and `r` is no
            // longer advanced. A call of `linia` or `linie` placed after this point would append
            // one row and write into an earlier one, so new text lines belong above.
            const int zdjecia = body::appendRow(t);
            if (o.zdjecia)
                canvas.SekcjaMultimediowKolumny(k->Zdjecia, -1, &t, zdjecia, 1);
            body::appendRow(t);
            d.AddBlock(std::move(tb));
        }
    }
}

// ---- kinship, godparents, comments ---------------------------------------------------

namespace {

// The text is trimmed so that a union without wedding data gives an empty string, which
// linieZwiazku takes as "print no line". The profile decides the form of the dates and whether
// places are included.
QString liniaSlubu(TRodzina* u, const FiltrDanych& p)
{
    return u->GetSlubText(1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, false, false).trimmed();
}

// A union whose END is 0 has no end to describe, so it gives an empty string before any text is
// made.
QString liniaKonca(TRodzina* u, const FiltrDanych& p)
{
    if (u->END == 0)
        return QString();
    return u->GetSectionHtml(3, 1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, false, nullptr, nullptr, false).trimmed();
}

void linieZwiazku(ReportDocument& d, TRodzina* u, const FiltrDanych& p)
{
    const QString slub = liniaSlubu(u, p);
    if (!slub.isEmpty())
        addTextNL(d, QStringLiteral("  ") + slub, 11, 14, 14);
    const QString koniec = liniaKonca(u, p);
    if (!koniec.isEmpty())
        addTextNL(d, QStringLiteral("  ") + koniec, 11, 14, 14);
}

// The note that a generation was cut. The walks below print it once per generation, after its last
// person, however many people were left out.
QString limitLinia()
{
    return QCoreApplication::translate("RaportyDanych", "(lista pokolenia skrócona do %1 osób)").arg(kLimitPokolenia);
}

} // namespace

// `ascending` and `descending` serve here just as switches for their parts: the content is built
// again by walking the database from the person named in the report. The side lines are printed as
// given. `firstGeneration` and `secondGeneration` are results of the descending walk and stay 0
// when that part is not made or the person is not met in it.
void RaportPokrewienstwa(const PrzebiegRaportu& run, const RaportWydruk& report, const QStringList& sideLines,
                         const QList<bool>& sideLineHeadings, const QString& ascending, const QString& descending,
                         int first, int second, int& firstGeneration, int& secondGeneration,
                         const std::function<bool(int idOsoby)>& isOnAncestorLists)
{
    KVBaza& baza = run.baza;
    ReportDocument& d = run.Dokument();
    const FiltrDanych& p = run.Profil();
    d.AddNL(report.Tytul, 10, 7);
    d.AddNL(QString(), 2, 2);
    firstGeneration = 0;
    secondGeneration = 0;
    // May be null when the ID names no person. Both walks then start with an empty generation, and
    // just their headings are printed.
    TDaneOsoby* root = baza.FindOsoba(report.IdOsobyPokrewienstwa);
    const KV_OpisOsoby& opis = run.Opis();
    const auto name = [&opis](TDaneOsoby* o) { return o->GetDisplayName(opis); };

    if (!ascending.isEmpty() || !descending.isEmpty()) {
        d.AddNL(GetTekst(174), 13, 7);
        if (!ascending.isEmpty()) {
            d.AddNL(GetTekst(175) + QLatin1Char(':'), 12, 13);
            // Numbers of the ancestors by person ID. The root has 1, and the number of each parent
            // is worked out from the child's, so a person's number must be stored before the next
            // generation is printed.
            QHash<int, qint64> numery;
            // Each node keeps a person and the index of the node it was reached from, -1 for the
            // root, so the path back to the root can be followed. The two generation lists hold
            // indices and not pointers, because `wezly` grows during the loop and its elements may
            // move in memory.
            std::vector<WezelLinii> wezly;
            std::vector<int> biezace, nastepne;
            if (root) {
                numery[root->Id] = 1;
                wezly.push_back({root, -1});
                biezace.push_back(0);
            }
            for (int k = 0; !biezace.empty(); ++k) {
                // The heading shows how many were found out of how many are possible: five
                // ancestors in generation 3 give "(5/8)", as 2^3 is 8. The power is computed as a
                // double and written with up to 15 digits.
                if (k > 0)
                    d.AddNL(GetTekst(538) + QStringLiteral(": %1             (%2/%3)")
                                                .arg(k)
                                                .arg(biezace.size())
                                                .arg(QString::number(std::ldexp(1.0, k), 'g', 15)),
                            13, 7);
                bool obciete = false;
                for (int w : biezace) {
                    TDaneOsoby* o = wezly[w].osoba;
                    const qint64 numer = numery.value(o->Id);
                    d.AddNL(QStringLiteral("%1.%2").arg(k).arg(numer), 11, 7);
                    addTextNL(d, QLatin1Char('\t') + name(o), 11, -1, 7);
                    TRodzina* u = baza.FindRodzinaByDziecko(o->Id, true);
                    if (!u)
                        continue;
                    addTextNL(d, GetTekst(132) + QLatin1Char(':'), 11, 14, 14);
                    // The second value is what is added to twice the child's number: 0 for the
                    // father, 1 for the mother. The child numbered 3 thus has the father 6 and the
                    // mother 7, and the mother's own parents would be 14 and 15.
                    const std::pair<int, int> rodzice[2] = {{u->Maz, 0}, {u->Zona, 1}};
                    for (const auto& [id, plus] : rodzice) {
                        TDaneOsoby* r = baza.FindOsoba(id);
                        if (!r)
                            continue;
                        const qint64 nr = 2 * numer + plus;
                        addTextNL(d, name(r), 11, 14, 14);
                        d.Add(QStringLiteral("%1.%2").arg(k + 1).arg(nr), 16);
                        // The check runs after the parent is printed but before the number is
                        // stored. A person who turns up again among their own ancestors is
                        // therefore still named under the child, yet keeps the number already
                        // given and is not followed further; without this the same loop would be
                        // walked again in each generation.
                        if (naSwojejLinii(wezly, w, r->Id))
                            continue; // a cycle: the person is already on this line
                        numery[r->Id] = nr;
                        // The parent has already been printed and numbered at this point. The
                        // limit just stops further people from being queued, so they get no
                        // paragraph of their own in the next generation.
                        if (nastepne.size() >= static_cast<size_t>(kLimitPokolenia)) {
                            obciete = true;
                            continue;
                        }
                        wezly.push_back({r, w});
                        nastepne.push_back(static_cast<int>(wezly.size()) - 1);
                    }
                    if (report.DodajInfoOZwiazku)
                        linieZwiazku(d, u, p);
                }
                if (obciete)
                    d.AddNL(limitLinia(), 11, 7);
                // The test comes after the generation was printed and before the swap, so
                // generation 50 is the last with its own paragraphs, and the parents of its people
                // still appear under them as 51.x.
                if (k >= 50)
                    break;
                // The queued people become the current generation. The swap leaves the old list in
                // `nastepne`, which must be emptied, or the people just printed would be mixed
                // into the generation after next.
                biezace.swap(nastepne);
                nastepne.clear();
            }
        }
        if (!descending.isEmpty()) {
            d.AddNL(GetTekst(176) + QLatin1Char(':'), 12, 13);
            // The same walk by generations as above, but down through the children of all the
            // person's unions, and with numbers that are plain positions within a generation.
            std::vector<WezelLinii> wezly;
            std::vector<int> biezace, nastepne;
            if (root) {
                wezly.push_back({root, -1});
                biezace.push_back(0);
            }
            for (int k = 0; !biezace.empty(); ++k) {
                if (k > 0)
                    d.AddNL(GetTekst(538) + QStringLiteral(": %1").arg(k), 13, 7);
                // Counts the children queued in this generation, over all its persons and unions.
                // It rises together with `nastepne`, which ties the number printed beside a child
                // to the paragraph that child gets in the next generation: the third child queued
                // from generation 1 is marked 2.3 here and heads paragraph 2.3 there.
                int count = 0;
                bool obciete = false;
                for (size_t l = 0; l < biezace.size(); ++l) {
                    const int w = biezace[l];
                    TDaneOsoby* o = wezly[w].osoba;
                    d.AddNL(QStringLiteral("%1.%2").arg(k).arg(l + 1), 11, 7);
                    const bool wyrozniona = o->Id == first || o->Id == second;
                    addTextNL(d, QLatin1Char('\t') + name(o), wyrozniona ? 13 : 11, -1, 7);
                    // Generations are walked in rising order and a later meeting overwrites an
                    // earlier one, so a person reached on several lines ends with the deepest
                    // generation. If they are met in generations 2 and 4, the result is 4.
                    if (o->Id == first)
                        firstGeneration = k;
                    if (o->Id == second)
                        secondGeneration = k;
                    for (int idZw : std::as_const(o->Zwiazki)) {
                        TRodzina* u = baza.FindZwiazek(idZw);
                        if (!u)
                            continue;
                        // The short form leaves out partners and union details. It also keeps just
                        // the children that the callback confirms below.
                        if (!report.RaportSkrocony) {
                            if (TDaneOsoby* partner = u->GetPartner(o->Id))
                                addTextNL(d, QStringLiteral("+") + name(partner), 11, 14, 14);
                            if (report.DodajInfoOZwiazku)
                                linieZwiazku(d, u, p);
                        }
                        // The child's number within this union. It counts the children printed, so
                        // skipped ones leave no gap.
                        int n = 0;
                        for (int c = 0; c < u->GetDzieckoCount(); ++c) {
                            const TDziecko* dz = u->GetDzieckoItem(c);
                            TDaneOsoby* dziecko = dz ? baza.FindOsoba(dz->IdOsoby) : nullptr;
                            if (!dziecko)
                                continue;
                            // An empty callback confirms nobody, so a short report made without
                            // one stops at the root. The full report does not ask the callback.
                            if (report.RaportSkrocony && !(isOnAncestorLists && isOnAncestorLists(dziecko->Id)))
                                continue;
                            // Unlike a parent in the ascending part, a child already on this line
                            // is left out before anything is printed. The test must stay ahead of
                            // the counters, or the numbers would no longer match the queue.
                            if (naSwojejLinii(wezly, w, dziecko->Id))
                                continue; // a cycle: the child is already on this line
                            if (nastepne.size() >= static_cast<size_t>(kLimitPokolenia)) {
                                obciete = true;
                                continue;
                            }
                            ++n;
                            ++count;
                            wezly.push_back({dziecko, w});
                            nastepne.push_back(static_cast<int>(wezly.size()) - 1);
                            const bool wyr = dziecko->Id == first || dziecko->Id == second;
                            addTextNL(d, QStringLiteral("%1. ").arg(n) + name(dziecko) + QLatin1Char(' '),
                                      wyr ? 13 : 11, 14, 14);
                            d.Add(QStringLiteral("%1.%2").arg(k + 1).arg(count), 16);
                        }
                    }
                }
                if (obciete)
                    d.AddNL(limitLinia(), 11, 7);
                if (k >= 50)
                    break;
                biezace.swap(nastepne);
                nastepne.clear();
            }
        }
    }
    if (!sideLines.isEmpty()) {
        d.AddNL(GetTekst(177), 13, 7);
        for (int i = 0; i < sideLines.size(); ++i) {
            // value(i) gives false beyond the end of the list, so a line without a flag of its own
            // is printed as ordinary text.
            if (sideLineHeadings.value(i))
                d.AddNL(sideLines[i] + QLatin1Char(':'), 12, 13);
            else
                d.AddNL(sideLines[i], 11, 11);
        }
    }
}

// Turns the relation round: the persons name their godparents, while the report lists each
// godparent with the people who named them. One pass over the database fills both lists, and a
// list is filled and printed just when its option is on.
void RaportChrzestnych(const PrzebiegRaportu& run, const RaportWydruk& report)
{
    KVBaza& baza = run.baza;
    const KV_OpisOsoby& opis = run.Opis();
    ReportDocument& d = run.Dokument();
    d.AddNL(report.Tytul, 10, 7);
    d.AddNL(QString(), 2, 2);
    __KV_RCH_Lista matki, ojcowie;
    const int count = baza.GetOsobaCount(false);
    for (int i = 0; i < count; ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        if (!o)
            continue;
        const QString imie = o->GetDisplayName(opis);
        if (report.MatkiChrzestne)
            RchListAddText(matki, o->IdMatkaCh, o->GetMatkaChrzestnaLink(opis, &baza), imie);
        if (report.OjcowieChrzestni)
            RchListAddText(ojcowie, o->IdOjciecCh, o->GetOjciecChrzestnyLink(opis, &baza), imie);
    }
    // Sorting comes before numbering, so the numbers follow the order of names. The stable sort
    // keeps godparents with equal names in the order they were added.
    const auto sekcja = [&d](__KV_RCH_Lista& lista, int tekst) {
        std::stable_sort(lista.Items.begin(), lista.Items.end(), RchItemNameLess);
        d.AddNL(GetTekst(tekst) + QLatin1Char(':'), 12, 13);
        for (int j = 0; j < lista.Items.size(); ++j) {
            _KV_RCH_Item& e = lista.Items[j];
            addTextNL(d, QStringLiteral("%1. ").arg(j + 1) + e.Nazwa, 13, 7, 7);
            // A copy is sorted, which leaves the texts of the list entry in their collected order.
            QStringList dzieci = e.Teksty;
            std::sort(dzieci.begin(), dzieci.end());
            for (const QString& c : std::as_const(dzieci))
                addTextNL(d, QStringLiteral("\t- ") + c, 11, 7, 7);
        }
    };
    if (report.MatkiChrzestne)
        sekcja(matki, 591);
    if (report.OjcowieChrzestni)
        sekcja(ojcowie, 592);
}

// Prints the comments of persons, of unions and of the database itself, as the options ask, and
// returns how many sets of comments were printed. The database's own comments count as one, and 0
// means that nothing but the title was written.
int RaportKomentarzy(const PrzebiegRaportu& run, const RaportWydruk& report)
{
    ReportCanvas& canvas = run.canvas;
    KVBaza& baza = run.baza;
    const KV_OpisOsoby& opis = run.Opis();
    ReportDocument& d = *canvas.RVR;
    d.AddNL(report.Tytul, 10, 7);
    int count = 0;
    if (report.KomentarzeOsob) {
        bool naglowek = false;
        const int n = baza.GetOsobaCount(false);
        for (int i = 0; i < n; ++i) {
            TDaneOsoby* o = baza.GetOsobaItem(i, false);
            if (!o || o->Komentarze.Count() == 0)
                continue;
            if (!naglowek) {
                canvas.RVR->AddNL(GetTekst(593) + QLatin1Char(':'), 12, 13);
                naglowek = true;
            }
            // The title and the comments are handed over through fields of the canvas, and
            // Drukuj1Click then prints them. Both must be set before each call, since they keep
            // the values of the previous record.
            canvas.TytulKomentarzy = o->GetDisplayName(opis);
            canvas.KomentarzeWydruku = o->Komentarze;
            if (count > 0)
                canvas.RVR->AddNL(QString(), 2, 2);
            canvas.Drukuj1Click(false);
            ++count;
        }
    }
    if (report.KomentarzeZwiazkow) {
        bool naglowek = false;
        const int n = baza.GetZwiazekCount(false);
        for (int i = 0; i < n; ++i) {
            TRodzina* z = baza.GetZwiazekItem(i, false);
            if (!z || z->Komentarze.Count() == 0)
                continue;
            // `count` runs on from the persons' part, so the blank line also separates the first
            // union from the last person, and is left out when nothing was printed before.
            if (count > 0)
                canvas.RVR->AddNL(QString(), 2, 2);
            if (!naglowek) {
                canvas.RVR->AddNL(GetTekst(594) + QLatin1Char(':'), 12, 13);
                naglowek = true;
            }
            QString maz = z->GetMazName(&opis);
            if (maz.isEmpty())
                maz = QStringLiteral("N.N.");
            canvas.TytulKomentarzy = maz + GetTekst(539) + z->GetZonaName(&opis);
            canvas.KomentarzeWydruku = z->Komentarze;
            canvas.Drukuj1Click(false);
            ++count;
        }
    }
    if (report.KomentarzeOgolne && baza.Komentarze.Count() > 0) {
        if (count > 0)
            canvas.RVR->AddNL(QString(), 2, 2);
        canvas.RVR->AddNL(GetTekst(595) + QLatin1Char(':'), 12, 13);
        // The field still holds the title of the last person or union printed, which would
        // otherwise stand over the general comments.
        canvas.TytulKomentarzy.clear();
        canvas.KomentarzeWydruku = baza.Komentarze;
        canvas.Drukuj1Click(false);
        ++count;
    }
    return count;
}

// ---- duplicates -----------------------------------------------------------------------

void SzukajDuplikatow(KVBaza& baza, const OpcjeDuplikatow& o)
{
    // The result goes into the shared list DuplicatItems, which RaportDuplikatow reads later. The
    // search therefore has to run before that report, and each run replaces the previous result.
    DuplicatItems.clear();
    // Entries by their key texts: a lookup instead of a walk over the list
    // for every person; new entries are made by AddDuplicatItem itself.
    QHash<QString, int> indeks;
    // A control character separates the parts of the key, so that "AB" followed by "C" does not
    // give the same key as "A" followed by "BC".
    const QChar sep(0x1F);
    const int count = baza.GetOsobaCount(false);
    for (int i = 0; i < count; ++i) {
        TDaneOsoby* p = baza.GetOsobaItem(i, false);
        if (!p)
            continue;
        // A field that is switched off is left empty for everyone, and so has no influence on
        // which persons fall together. The same holds for the fields below.
        QString nazwisko = o.nazwisko ? FormatNazwisko(p->Nazwisko, false) : QString();
        QString rodowe = o.rodowe ? p->Rodowe : QString();
        QString imie = o.imie ? p->ImiePierwsze : QString();
        QString ojciec = o.imieOjca ? p->ImieOjca : QString();
        QString matka = o.imieMatki ? p->ImieMatki : QString();
        QString sufiks = o.sufiks ? p->Sufiks() : QString();
        QString ur = p->Dataur.Unknown ? QString() : p->Dataur.ToDisplayText(!o.dataUrPelna);
        bool zmarly = p->Zmarla;
        QString zg = p->Datazg.ToDisplayText(!o.dataZgPelna);
        if (!zmarly)
            zg.clear();
        // The mark of death takes part in the comparison just together with a usable death date. A
        // dead person whose date is unknown is compared as one without a death.
        if (p->Datazg.Unknown) {
            zg.clear();
            zmarly = false;
        }
        // When full dates are asked for, an incomplete one counts as no date at all. Two people
        // with the same names and partial birth dates can therefore still fall into one entry.
        if (!o.dataUr || (o.dataUrPelna && !p->Dataur.IsFullDate()))
            ur.clear();
        if (!o.dataZg || (o.dataZgPelna && !p->Datazg.IsFullDate())) {
            zg.clear();
            zmarly = false;
        }
        // The key has nine parts in a fixed order, empty ones included. With just the first name
        // and surname chosen, every Jan Nowak gives "Jan", "Nowak" and seven empty parts, and
        // lands in the same entry. A new criterion must be added here as well as in the
        // AddDuplicatItem call, or it would not separate anyone.
        const QString klucz =
            QStringList{imie, nazwisko, sufiks, rodowe, ur, zmarly ? QStringLiteral("1") : QString(), zg, ojciec, matka}
                .join(sep);
        const auto it = indeks.constFind(klucz);
        if (it != indeks.constEnd()) {
            DuplicatItems[*it].persons.append(p->Id);
            continue;
        }
        // A temporary list receives the entry, so AddDuplicatItem has no earlier entries to walk
        // through. If it adds nothing, the person gets no entry and the key is not indexed.
        DuplicatItemList nowy;
        AddDuplicatItem(nowy, p->Id, imie, nazwisko, sufiks, rodowe, ur, zmarly, zg, ojciec, matka);
        if (nowy.isEmpty())
            continue;
        indeks.insert(klucz, static_cast<int>(DuplicatItems.size()));
        DuplicatItems.append(nowy.front());
    }
    // The sort has to be last: it moves the entries, and the positions held in `indeks` would no
    // longer point to the right ones.
    SortDuplicatItems(DuplicatItems);
}

int RaportDuplikatow(const PrzebiegRaportu& run, bool parents, bool unions, bool idFirst)
{
    KVBaza& baza = run.baza;
    ReportDocument& d = run.Dokument();
    d.AddNL(QCoreApplication::translate("RaportyDanych",
                                        "Zestawienie osób, które mogły zostać wprowadzone do programu wielokrotnie."),
            10, 7);
    d.AddNL(QString(), 10, 7);
    // The run's name format is copied, so the changes stay in this report. The two flags are set
    // after InitByType so that they hold whatever that call sets.
    KV_OpisOsoby f = run.Opis();
    f.InitByType(10);
    f.idFirst = idFirst;
    f.suffix = true;
    int numer = 1;
    const QString piec(5, QLatin1Char(' '));
    const QString dziesiec(10, QLatin1Char(' '));
    for (const DuplicatItem& e : std::as_const(DuplicatItems)) {
        // The search also leaves entries for people who match nobody. They are skipped here before
        // a number is given, so the printed groups are numbered without gaps.
        if (e.persons.size() < 2 || e.description.trimmed().isEmpty())
            continue;
        d.AddNL(QStringLiteral("%1) ").arg(numer) + e.description + QStringLiteral(" (%1)").arg(e.persons.size()), 10,
                7);
        ++numer;
        for (int id : e.persons) {
            TDaneOsoby* p = baza.FindOsoba(id);
            if (!p)
                continue;
            d.AddNL(QStringLiteral("- ") + p->GetDisplayName(f), 11, 14);
            if (parents) {
                if (TRodzina* u = baza.FindRodzinaByDziecko(p->Id, true)) {
                    if (TDaneOsoby* m = baza.FindOsoba(u->Maz))
                        d.AddNL(piec + GetTekst(133) + QStringLiteral(": ") + m->GetDisplayName(f), 14, 14);
                    if (TDaneOsoby* z = baza.FindOsoba(u->Zona))
                        d.AddNL(piec + GetTekst(134) + QStringLiteral(": ") + z->GetDisplayName(f), 14, 14);
                }
            }
            if (!unions)
                continue;
            // `k` counts the unions that were found and `c` below the children that were found, so
            // broken references leave no gaps. The heading for the children is tied to `c` being
            // 1, so a union without any gets none.
            int k = 1;
            for (int idZw : std::as_const(p->Zwiazki)) {
                TRodzina* u = baza.FindZwiazek(idZw);
                if (!u)
                    continue;
                TDaneOsoby* q = u->GetPartner(p->Id);
                d.AddNL(piec + GetTekst(190) + QStringLiteral(" #%1").arg(k) +
                            (q ? QLatin1Char(' ') + q->GetDisplayName(f) : QStringLiteral(" N.N.")),
                        14, 14);
                int c = 1;
                for (int i = 0; i < u->GetDzieckoCount(); ++i) {
                    const TDziecko* dz = u->GetDzieckoItem(i);
                    TDaneOsoby* dziecko = dz ? baza.FindOsoba(dz->IdOsoby) : nullptr;
                    if (!dziecko)
                        continue;
                    if (c == 1)
                        d.AddNL(dziesiec + GetTekst(67) + QLatin1Char(':'), 14, 14);
                    d.AddNL(dziesiec + QStringLiteral("%1) ").arg(c) + dziecko->GetDisplayName(f) +
                                GetRelacjaText(*dziecko, 1, QStringLiteral(" {"), QStringLiteral("}")),
                            14, 14);
                    ++c;
                }
                ++k;
            }
        }
    }
    // `numer` is the number the next group would get, so one less is the count of groups printed:
    // 0 when none was.
    return numer - 1;
}

// ---- data inconsistencies ----------------------------------------------------------

bool SprawdzImie(bool male, const QString& name, const QString& exceptions)
{
    // A missing name is not a finding. The check also makes name.back() below valid.
    if (name.isEmpty())
        return true;
    // The delimited-text parsing splits at commas and blanks alike.
    QStringList wyjatki;
    // The list may be typed with commas, blanks and quotes: from "Kuba", Barnaba in that form come
    // KUBA and BARNABA. Empty pieces are dropped, so doubled separators do no harm.
    for (const QString& s :
         exceptions.toUpper().split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
        wyjatki << s.trimmed().remove(QLatin1Char('"'));
    const auto wyjatek = [&] { return wyjatki.contains(name, Qt::CaseInsensitive); };
    const QChar ostatni = name.back();
    // A man's name ending in "a" fails unless it is on the exception list: JAN passes at once,
    // KUBA passes when listed.
    if (male)
        return (ostatni != QLatin1Char('A') && ostatni != QLatin1Char('a')) || wyjatek();
    // The codes 66 to 90 are the capitals B to Z, so a woman's name such as KAREN fails unless it
    // is an exception, while ANNA passes. Small letters and letters with diacritics are outside
    // the range and pass, which is why the callers give the name in capitals.
    if (ostatni.unicode() >= 66 && ostatni.unicode() <= 90)
        return wyjatek();
    return true;
}

namespace {

qint64 dzien(const QDateTime& t)
{
    // Whole days are compared, so the time part of the value has no influence on the differences.
    return t.date().toJulianDay();
}

// The parent's age in whole years on the child's birth date; -1 unknown.
int wiekRodzica(const TDaneOsoby& rodzic, const TDaneOsoby& dziecko)
{
    // The age is worked out by GetWiek on a temporary person who is born when the parent was and
    // dies on the day the child is born. A parent born in 1880 with a child born in 1900 is
    // treated like someone who lived from 1880 to 1900.
    TDaneOsoby tmp;
    tmp.Zmarla = true;
    tmp.Dataur = rodzic.GetDataUrodzenia();
    tmp.Datazg = dziecko.GetDataUrodzenia();
    return tmp.GetWiek();
}

} // namespace

namespace {

// The findings about each person: age, sex, names and the order of the dates.
void niezgodnosciOsob(KVBaza& baza, const UstawieniaWeryfikacji& o, const KV_OpisOsoby& f, QList<KV_ErrorData>& wynik)
{
    const int osoby = baza.GetOsobaCount(false);
    for (int i = 0; i < osoby; ++i) {
        TDaneOsoby* p = baza.GetOsobaItem(i, false);
        // People marked as complete can be left out of the whole check by the option, so none of
        // the tests below is run for them.
        if (!p || (o.CheckBoxPominDaneKompletne && p->Danekompletne == 1))
            continue;
        const QString naglowek = p->GetDisplayName(f);
        // `true` marks the ID as a person's. Person and union IDs are told apart by this flag in
        // the report.
        const auto dodaj = [&](int kod, const QString& opis) { wynik.append({kod, p->Id, true, naglowek, opis}); };
        if (o.CheckPersonWiekOsoby && !p->Zmarla) {
            const int w = p->GetWiek();
            if (w > o.PersonAge)
                dodaj(1, GetTekstFormat2(1010, QString::number(o.PersonAge), QString::number(w)));
        }
        if (o.CheckPersonSex && p->Plec == 2)
            dodaj(2, GetTekst(1015));
        if (o.CheckValidPersonMaleName && p->IsMezczyzna()) {
            // The name is put in capitals because SprawdzImie looks at the code of the last
            // letter. The first and the second name are tested separately and may each give a
            // finding; an empty second name passes.
            if (!SprawdzImie(true, p->ImiePierwsze.trimmed().toUpper(), UstawieniaGlobalne::NameMaleEx))
                dodaj(3, GetTekst(1016));
            if (!SprawdzImie(true, p->ImieDrugie.trimmed().toUpper(), UstawieniaGlobalne::NameMaleEx))
                dodaj(3, GetTekst(1017));
        }
        if (o.CheckValidPersonFemaleName && p->IsKobieta()) {
            if (!SprawdzImie(false, p->ImiePierwsze.trimmed().toUpper(), UstawieniaGlobalne::NameFemaleEx))
                dodaj(4, GetTekst(1018));
            if (!SprawdzImie(false, p->ImieDrugie.trimmed().toUpper(), UstawieniaGlobalne::NameFemaleEx))
                dodaj(4, GetTekst(1019));
        }
        if (o.CheckPersonDate && p->Zmarla) {
            // later: the latest day of `later` is before the earliest day of `earlier`
            const auto przed = [](const KVData& pozniej, const KVData& wczesniej) {
                // A date without a positive sort key cannot be placed in time, so it gives no
                // finding.
                if (pozniej.GetSortKey() <= 0 || wczesniej.GetSortKey() <= 0)
                    return false;
                QDateTime a, b;
                if (!pozniej.GetLatestDateTime(a) || !wczesniej.GetEarliestDateTime(b))
                    return false;
                // The comparison is strict and takes the widest reading of partial dates. A death
                // in 1900 and a birth in 1900 give 31 December against 1 January and no finding; a
                // death in 1899 with a birth in 1900 is certain to be the wrong way round and is
                // reported.
                return a < b;
            };
            if (przed(p->Datazg, p->Dataur))
                dodaj(5, GetTekst(1020));
            if (przed(p->Datapog, p->Datazg))
                dodaj(5, GetTekst(1021));
            if (przed(p->Datapoc, p->Datazg))
                dodaj(5, GetTekst(1022));
        }
    }
}

// The findings about a union's children: parents too young, a child born
// after a parent's death.
template <class Dodaj>
void niezgodnosciDzieci(KVBaza& baza, const UstawieniaWeryfikacji& o, const KV_OpisOsoby& f, const TRodzina* z,
                        TDaneOsoby* m, TDaneOsoby* k, const Dodaj& dodaj)
{
    for (int c = 0; c < z->GetDzieckoCount(); ++c) {
        const TDziecko* dz = z->GetDzieckoItem(c);
        TDaneOsoby* dziecko = dz ? baza.FindOsoba(dz->IdOsoby) : nullptr;
        if (!dziecko)
            continue;
        const QString imie = dziecko->GetDisplayName(f);
        if (o.CheckFamilyChilderen && k) {
            const int w = wiekRodzica(*k, *dziecko);
            // An unknown age is -1 and would be below any positive limit, so it has to be excluded
            // first. The limit itself is still allowed: with a limit of 16, a mother of 15 is
            // reported and one of 16 is not.
            if (w >= 0 && w < o.CheckFamilyChilderenWifeAge)
                dodaj(8, GetTekstFormat2(1030, imie, QString::number(w)));
        }
        if (o.CheckFamilyChilderen && m) {
            const int w = wiekRodzica(*m, *dziecko);
            if (w >= 0 && w < o.CheckFamilyChilderenHusbandAge)
                dodaj(8, GetTekstFormat2(1031, imie, QString::number(w)));
        }
        if (!o.CheckFamilyChilderenAfterDeath)
            continue;
        const KVData ur = dziecko->Dataur;
        // Whole months between the death and the birth, taking 30.4375 days (365.25 / 12) as a
        // month: from 1 January to 1 June 1900 there are 151 days, about 4.96 months, given as 4.
        // It is called just when both dates are full.
        const auto miesiace = [&](const KVData& smierc) {
            QDateTime a, b;
            smierc.GetEarliestDateTime(a);
            ur.GetEarliestDateTime(b);
            return static_cast<int>(std::trunc((dzien(b) - dzien(a)) / 30.4375));
        };
        // Both dates need a positive sort key, and the birth must come after the death. The
        // finding is made however short the gap is; the number of months, added when both dates
        // are full, lets the reader judge it.
        if (k && k->Zmarla && k->Datazg.GetSortKey() > 0 && ur.GetSortKey() > 0 &&
            k->Datazg.GetSortKey() < ur.GetSortKey()) {
            QString s = GetTekstFormat1(1032, imie);
            if (k->Datazg.IsFullDate() && ur.IsFullDate())
                s += QStringLiteral(" (liczba m-c: %1).").arg(miesiace(k->Datazg));
            else
                s += QLatin1Char('.');
            dodaj(9, s);
        }
        if (m && m->Zmarla && m->Datazg.GetSortKey() > 0 && ur.GetSortKey() > 0 &&
            m->Datazg.GetSortKey() < ur.GetSortKey()) {
            QString s = GetTekstFormat1(1033, imie);
            if (m->Datazg.IsFullDate() && ur.IsFullDate()) {
                s += QStringLiteral(" (liczba m-c: %1).").arg(miesiace(m->Datazg));
            } else {
                // With at least one partial date just the years are subtracted: a death in 1898
                // and a birth in 1900 give 2. A difference of 0 is written as "<1", since the
                // birth is already known to sort after the death.
                const int y = ur.GetYear() - m->Datazg.GetYear();
                s += y == 0 ? QStringLiteral(" (liczba lat: <1).") : QStringLiteral(" (liczba lat: %1).").arg(y);
            }
            dodaj(9, s);
        }
    }
}

// The findings about each union: spouses too young, dates after the union's
// end, and its children.
void niezgodnosciZwiazkow(KVBaza& baza, const UstawieniaWeryfikacji& o, const KV_OpisOsoby& f,
                          QList<KV_ErrorData>& wynik)
{
    const bool koncowka = KVData::AddYearEnding;
    const auto data = [koncowka](const KVData& d) { return d.ToDisplayText(false, koncowka); };
    const int zwiazki = baza.GetZwiazekCount(false);
    for (int i = 0; i < zwiazki; ++i) {
        TRodzina* z = baza.GetZwiazekItem(i, false);
        if (!z || (o.CheckBoxPominDaneKompletne && z->DaneKompletne == 1))
            continue;
        QString maz = z->GetMazName(&f);
        if (maz.isEmpty())
            maz = QStringLiteral("N.N.");
        const QString naglowek = maz + GetTekst(539) + z->GetZonaName(&f) + QStringLiteral(", ") +
                                 GetTekstFormat1(1023, QString::number(z->ID));
        const auto dodaj = [&](int kod, const QString& opis) { wynik.append({kod, z->ID, false, naglowek, opis}); };
        TDaneOsoby* m = baza.FindOsoba(z->Maz);
        TDaneOsoby* k = baza.FindOsoba(z->Zona);
        const KVData slub = z->GetDataSlubu();
        const int W = slub.GetSortKey();
        // The end of the union: its recorded end if it has one, else the earlier of the spouses'
        // known deaths. With a husband who died in 1920 and a wife who died in 1910, it is 1910.
        KVData E;
        bool jestE = false;
        if (z->END != 0) {
            E = z->END_D;
            jestE = true;
        } else {
            if (m && m->Zmarla && m->Datazg.GetSortKey() > 0) {
                E = m->Datazg;
                jestE = true;
            }
            // `jestE` is tested first, so that the wife's death is not compared with an empty `E`
            // when the husband's is unknown.
            if (k && k->Zmarla && k->Datazg.GetSortKey() > 0 && (!jestE || k->Datazg.GetSortKey() < E.GetSortKey())) {
                E = k->Datazg;
                jestE = true;
            }
        }
        // 0 stands for "no known end" and switches off the comparison with the ceremonies below.
        const int K = jestE ? E.GetSortKey() : 0;
        if (o.CheckFamilyDateStart && W > 0) {
            // Must come before the ages are read, because they are taken from the union's own
            // fields. The value for an unknown age is excluded explicitly, so it is not mistaken
            // for an age under the limit.
            z->ComputeDurationAndAges();
            if (k && z->WiekZony != TRodzina::Nieznany && z->WiekZony < o.CheckFamilyDateStartWifeAge)
                dodaj(6, GetTekstFormat3(1025, QString::number(o.CheckFamilyDateStartWifeAge),
                                         QString::number(z->WiekZony), data(slub)));
            if (m && z->WiekMeza != TRodzina::Nieznany && z->WiekMeza < o.CheckFamilyDateStartHusbandAge)
                dodaj(6, GetTekstFormat3(1026, QString::number(o.CheckFamilyDateStartHusbandAge),
                                         QString::number(z->WiekMeza), data(slub)));
        }
        if (o.CheckFamilyDate && K > 0) {
            // Dates that sort as equal are accepted, so a union that ended on the very day of a
            // ceremony gives no finding.
            if (z->Ceremonia1.HasData() && K < z->Ceremonia1.DataCeremonii.GetSortKey())
                dodaj(7, GetTekstFormat2(1027, data(E), data(z->Ceremonia1.DataCeremonii)));
            if (z->ENGA != 0 && K < z->ENGA_D.GetSortKey())
                dodaj(7, GetTekstFormat2(1028, data(E), data(z->ENGA_D)));
            if (z->Ceremonia2.HasData() && K < z->Ceremonia2.DataCeremonii.GetSortKey())
                dodaj(7, GetTekstFormat2(1029, data(E), data(z->Ceremonia2.DataCeremonii)));
        }
        if (z->GetDzieckoCount() > 0 && (o.CheckFamilyChilderen || o.CheckFamilyChilderenAfterDeath))
            niezgodnosciDzieci(baza, o, f, z, m, k, dodaj);
    }
}

} // namespace

// Persons come first and then unions, each in the database's order, and the findings of one record
// stand next to each other. RaportNiezgodnosci groups them by comparing neighbours, so a change of
// this order would repeat its headings.
QList<KV_ErrorData> ZnajdzNiezgodnosci(KVBaza& baza, const KV_OpisOsoby& opis, const UstawieniaWeryfikacji& o)
{
    QList<KV_ErrorData> wynik;
    KV_OpisOsoby f = opis;
    f.suffix = true;
    niezgodnosciOsob(baza, o, f, wynik);
    niezgodnosciZwiazkow(baza, o, f, wynik);
    return wynik;
}

int RaportNiezgodnosci(const PrzebiegRaportu& run, const UstawieniaWeryfikacji& opcje)
{
    const QList<KV_ErrorData> bledy = ZnajdzNiezgodnosci(run.baza, run.Opis(), opcje);
    ReportDocument& d = run.Dokument();
    int grupa = 0;
    for (int i = 0; i < bledy.size(); ++i) {
        const KV_ErrorData& e = bledy[i];
        // A new heading starts when the record changes. The kind is compared as well as the ID,
        // because the last person and the first union may both have, say, ID 5.
        if (i == 0 || e.IdRekordu != bledy[i - 1].IdRekordu || e.CzyOsoba != bledy[i - 1].CzyOsoba)
            d.AddNL(QStringLiteral("%1) ").arg(++grupa) + e.NazwaRekordu, 10, 7);
        d.AddNL(QStringLiteral("  - ") + e.OpisBledu, 11, 14);
    }
    // The number of findings, not of the numbered records: three findings about one person return
    // 3 under a single heading.
    return static_cast<int>(bledy.size());
}
