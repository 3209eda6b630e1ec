/*
 * Builds person lists as grouped tables, CSV files or a copy of a view, and keeps column sets and
 * tile settings in ini files. Grupuj takes people from WybierzOsoby, heads each through Naglowek
 * and returns sorted groups, which DoTabeli turns into table rows. EksportujCsv sends its own
 * selection through TekstCsv and writes the result in one step. Making the CSV text needs two
 * program-wide settings changed, which TrybCsv does and undoes. In ZestawyKolumn and Kafelki,
 * Wczytaj and Zapisz must agree on how an entry is stored.
 */
#include "reports/RaportListaOsob.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <iterator>

#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/TextOrder.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "reports/BodyHelpers.h"
#include "reports/RaportListaZwiazkow.h"
#include "reports/RaportOsobyZestawien.h"

namespace ListaOsob {

QString LataTemu(int lata)
{
    // Without loaded texts the Polish wording is used.
    const bool english = gTeksty && gTeksty->KodJezyka == QLatin1String("EN");
    if (english)
        return QStringLiteral(" (%1 %2 ago)")
            .arg(lata)
            .arg(lata == 1 ? QStringLiteral("year") : QStringLiteral("years"));
    // Polish has three forms: "rok" for 1 alone, "lata" for numbers ending in 2 to 4 except 12 to
    // 14, and "lat" for the rest. So 22 gives "lata", while 12, 21 and 25 give "lat".
    QString slowo = QStringLiteral("lat");
    const int jednosci = lata % 10;
    const int dziesiatki = lata % 100;
    if (lata == 1)
        slowo = QStringLiteral("rok");
    else if (jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14))
        slowo = QStringLiteral("lata");
    // The leading blank is part of the result, because Naglowek appends it straight after the
    // year.
    return QStringLiteral(" (%1 %2 temu)").arg(lata).arg(slowo);
}

QList<TDaneOsoby*> WybierzOsoby(KVBaza& baza, bool zakresWidoku, bool tylkoZmarli)
{
    QList<TDaneOsoby*> osoby;
    const int count = baza.GetOsobaCount(false);
    osoby.reserve(count);
    for (int i = 0; i < count; ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        if (!o)
            continue;
        // The two scopes do not combine: with zakresWidoku only the range decides and Widoczna is
        // not looked at, otherwise only Widoczna decides.
        if (zakresWidoku ? !baza.IsInZakres(o->Id) : !o->Widoczna)
            continue;
        if (tylkoZmarli && !o->Zmarla)
            continue;
        osoby.append(o);
    }
    return osoby;
}

// The text returned is also the key by which Grupuj gathers people, so whoever gets an equal text
// lands in one group.
QString Naglowek(TDaneOsoby* osoba, const OpcjeListyOsob& opcje, const QDate& dzis)
{
    switch (opcje.pole) {
    case PoleListyOsob::Brak:
        return QString();
    case PoleListyOsob::DataUrodzenia:
    case PoleListyOsob::DataZgonu: {
        const int rok =
            opcje.pole == PoleListyOsob::DataUrodzenia ? osoba->GetDataUrodzenia().GetYear() : osoba->Datazg.GetYear();
        // A year below 2 counts as unknown, and all such people share the "?" heading.
        if (rok < 2)
            return QStringLiteral("?");
        // Year bands come before the "years ago" text, which is then not added. A band width of 0
        // or less falls through to single years.
        if (opcje.lataGrupuj && opcje.lata > 0)
            return RaportOsobyZestawienLogika::WartoscRoku(rok, opcje.lata);
        QString tekst = QString::number(rok);
        // Only calendar years are subtracted: 1950 seen from any day of 2024 becomes "1950 (74
        // lata temu)" in Polish.
        if (opcje.dolaczLata)
            tekst += LataTemu(dzis.year() - rok);
        return tekst;
    }
    default:
        break;
    }
    QString tekst = TDaneOsoby::GetFieldText(osoba, opcje.pole, true, false);
    if (opcje.pole == PoleListyOsob::Nazwisko && opcje.scalajPola)
        tekst = RaportOsobyZestawienLogika::ScalNazwisko(tekst);
    return tekst;
}

QList<GrupaOsobRaportu> Grupuj(KVBaza& baza, const OpcjeListyOsob& opcje)
{
    QList<GrupaOsobRaportu> grupy;
    QHash<QString, qsizetype> indeks;
    // Read once, so all headings count from the same day even when the run passes midnight.
    const QDate dzis = Clock::Today();
    // Grouping by death date takes the dead only. Otherwise all the living would fill the "?"
    // group, which now holds just the dead without a known year.
    const QList<TDaneOsoby*> osoby = WybierzOsoby(baza, opcje.zakresWidoku, opcje.pole == PoleListyOsob::DataZgonu);
    for (TDaneOsoby* o : osoby) {
        const QString naglowek = Naglowek(o, opcje, dzis);
        auto it = indeks.constFind(naglowek);
        // The index maps a heading to its position in grupy. Positions hold because groups are
        // only appended during this loop; sorting must wait until it is over.
        if (it == indeks.constEnd()) {
            it = indeks.insert(naglowek, grupy.size());
            grupy.append({naglowek, {}});
        }
        grupy[*it].ids.append(o->Id);
    }
    // Sort keys made once: a collator comparison per pair of 100,000 headings
    // would cost more than the grouping itself.
    const QCollator& collator = TextCollator();
    QList<std::pair<QCollatorSortKey, qsizetype>> klucze;
    klucze.reserve(grupy.size());
    for (qsizetype i = 0; i < grupy.size(); ++i)
        klucze.append({collator.sortKey(grupy[i].caption), i});
    std::sort(klucze.begin(), klucze.end(), [&grupy](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        if (c != 0)
            return c < 0;
        // The collator can rate two different headings as equal. The plain comparison then settles
        // their order, which std::sort alone would leave open.
        return grupy[a.second].caption < grupy[b.second].caption;
    });
    QList<GrupaOsobRaportu> wynik;
    wynik.reserve(grupy.size());
    for (const auto& k : std::as_const(klucze))
        wynik.append(std::move(grupy[k.second]));
    return wynik;
}

QList<TabularGroup> DoTabeli(const QList<GrupaOsobRaportu>& grupy)
{
    QList<TabularGroup> tabela;
    tabela.reserve(grupy.size());
    for (const GrupaOsobRaportu& g : grupy) {
        TabularGroup t;
        t.heading = g.caption;
        t.rows.Kolumny.reserve(g.ids.size());
        for (int id : g.ids)
            AddRaportItem(t.rows.Kolumny, QString(), id, 0, QString());
        tabela.append(std::move(t));
    }
    return tabela;
}

QString TytulAutomatyczny(bool grupowanie, const QString& poleCaption, bool csv)
{
    QString tytul = GetTekst(332) + QLatin1Char(' ');
    if (grupowanie) {
        tytul += GetTekst(333);
        if (csv)
            tytul += QStringLiteral(" - ") + poleCaption;
        else
            tytul += QStringLiteral(" [") + poleCaption + QLatin1Char(']');
    }
    return tytul;
}

RaportWydruk OpisKolumn(const QString& tytul, bool tytulJakoNaglowek, int kolorWiersza,
                        const QList<RaportItem>& kolumny)
{
    RaportWydruk opis;
    opis.SetTytul(tytul);
    if (tytulJakoNaglowek)
        opis.DrukujTytul = false;
    opis.KolorWiersza = kolorWiersza;
    // The id -1 marks the row number, not a field; TekstCsv tests for the same value.
    AddRaportItem(opis.Kolumny, QStringLiteral("LP"), -1, 30, QString());
    for (const RaportItem& k : kolumny)
        AddRaportItem(opis.Kolumny, k.Caption, k.Id, k.Width, QString());
    return opis;
}

namespace {

QString cytat(const QString& s)
{
    // Inner quotes are doubled, so a"b comes out as "a""b". The copy is needed because replace
    // changes the string it is called on.
    return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

QString TekstCsv(const QList<RaportItem>& kolumny, const QList<TDaneOsoby*>& osoby, const QString& separator)
{
    QString out;
    // The row number column is written here and need not be in kolumny; an item there with id -1
    // repeats the number. The separator follows every field, the last one too, in the heading and
    // the rows alike, which keeps their field counts equal.
    out += cytat(QStringLiteral("LP")) + separator;
    for (const RaportItem& k : kolumny)
        out += cytat(k.Caption) + separator;
    out += QLatin1String("\r\n");
    int numer = 0;
    for (TDaneOsoby* o : osoby) {
        const QString lp = QString::number(++numer);
        out += cytat(lp) + separator;
        for (const RaportItem& k : kolumny)
            out += cytat(k.Id == -1 ? lp : TDaneOsoby::GetFieldText(o, k.Id, true, false)) + separator;
        out += QLatin1String("\r\n");
    }
    return out;
}

// The old values are stored by the initialisers before the body changes the settings. The object
// must live as long as field texts are being made, and the destructor puts both values back.
TrybCsv::TrybCsv()
    : m_koncowka(GetDodajKoncowke()),
      m_znaki(KVData::PlainSigns)
{
    SetDodajKoncowke(false);
    KVData::PlainSigns = true;
}

TrybCsv::~TrybCsv()
{
    KVData::PlainSigns = m_znaki;
    SetDodajKoncowke(m_koncowka);
}

// Stores the setting when made and puts it back when the scope is left, on an early return as
// well.
ZachowajNaglowek::ZachowajNaglowek()
    : m_naglowek(UstawieniaGlobalne::RaportNaglowek)
{
}

ZachowajNaglowek::~ZachowajNaglowek()
{
    UstawieniaGlobalne::RaportNaglowek = m_naglowek;
}

bool EksportujCsv(KVBaza& baza, const QString& path, const QList<RaportItem>& kolumny, bool zakresWidoku)
{
    QByteArray bytes;
    {
        // The block ends the CSV mode as soon as the bytes are ready, so the messages shown
        // further down are made under the usual settings.
        TrybCsv tryb;
        const QString tekst =
            TekstCsv(kolumny, WybierzOsoby(baza, zakresWidoku, false), UstawieniaGlobalne::SeparatorCSV);
        // The lines are written exactly as made: a field holding a line break
        // stays one quoted field.
        if (UstawieniaGlobalne::KodowanieCSV == QLatin1String("Ansi")) {
            bytes = ToAnsi(tekst);
        } else {
            // The UTF-8 byte order mark, by which a spreadsheet can recognise the encoding. Any
            // setting other than "Ansi" leads here.
            bytes = QByteArray("\xEF\xBB\xBF");
            bytes += tekst.toUtf8();
        }
    }
    QString blad;
    // Written beside the target and renamed over it: the old file stays as
    // it was until the new one is complete.
    if (!WriteFileAtomically(path, bytes, &blad)) {
        // A target that is there and could not be replaced is most often a
        // file another program holds open.
        if (QFileInfo::exists(path))
            orma::showError(GetTekstFormat1(1470, QDir::toNativeSeparators(path)));
        else
            orma::showError(QCoreApplication::translate("RaportListaOsob", "Nie można zapisać pliku: %1")
                                .arg(QDir::toNativeSeparators(path)) +
                            (blad.isEmpty() ? QString() : QStringLiteral("\n") + blad));
        return false;
    }
    orma::showMessage(GetTekst(238));
    return true;
}

} // namespace ListaOsob

// ---- column-set files ----------------------------------------------------------------

namespace ZestawyKolumn {

QString NazwaAtrybutu(const FieldList& katalog, int id)
{
    // The first entry with the id wins; an id not in the catalogue gives an empty name.
    for (const FieldListEntry& e : katalog)
        if (e.id == id)
            return e.caption;
    return QString();
}

QString NazwaWKV(const QString& etykieta, const QString& nazwaAtrybutu)
{
    // The attribute's name is kept only beside a label that differs from it.
    return etykieta == nazwaAtrybutu ? QString() : nazwaAtrybutu;
}

QStringList Nazwy(const QString& path)
{
    const IniFile ini(path);
    QStringList nazwy = ini.ReadSections();
    std::sort(nazwy.begin(), nazwy.end(), [](const QString& a, const QString& b) {
        const int c = CompareTextNoCase(a, b);
        // Names that differ only in case are ordered by exact comparison, so the list comes out
        // the same each time.
        return c != 0 ? c < 0 : a < b;
    });
    // The list is never empty: a missing or blank file still offers the default name, though
    // nothing is written to the file.
    if (nazwy.isEmpty())
        nazwy << QLatin1String(Domyslny);
    return nazwy;
}

QList<RaportItem> Wczytaj(const QString& path, const QString& nazwa, const FieldList& katalog)
{
    QList<RaportItem> wpisy;
    const IniFile ini(path);
    // A key is a field id and its value is "width,label": "80,Born" gives width 80 and label
    // "Born". The columns follow the order in which the keys are returned.
    for (const QString& klucz : ini.ReadSection(nazwa)) {
        // A hand-edited key that is no field id is left out, as the main
        // window's lists leave it out: one bad line must not stop the report.
        int id = 0;
        if (!tryParseInt32(klucz, &id))
            continue;
        const QString wartosc = ini.ReadString(nazwa, klucz, QStringLiteral("100"));
        const QString caption = NazwaAtrybutu(katalog, id);
        const qsizetype przecinek = wartosc.indexOf(QLatin1Char(','));
        // Without a comma the whole value is the width, and the catalogue's caption serves as the
        // label.
        if (przecinek < 0) {
            AddRaportItem(wpisy, caption, id, parseIntBounded(wartosc, 100), caption);
            continue;
        }
        // Only the first comma splits, so a label may contain more of them: "80,a,b" has the label
        // "a,b".
        QString etykieta = wartosc.mid(przecinek + 1);
        if (etykieta.isEmpty())
            etykieta = caption;
        AddRaportItem(wpisy, etykieta, id, parseIntBounded(wartosc.left(przecinek), 100), NazwaWKV(etykieta, caption));
    }
    return wpisy;
}

bool Zapisz(const QString& path, const QString& nazwa, const QList<RaportItem>& wpisy)
{
    IniFile ini(path);
    // The section is emptied first, so a column taken out of the set leaves no key behind. Text is
    // not stored, as Wczytaj works it out again from the label and the catalogue.
    ini.EraseSection(nazwa);
    for (const RaportItem& w : wpisy)
        ini.WriteString(nazwa, QString::number(w.Id), QString::number(w.Width) + QLatin1Char(',') + w.Caption);
    return ini.UpdateFile();
}

} // namespace ZestawyKolumn

namespace ZestawyKolumn {

FieldList DoWyboru(const FieldList& katalog, const QList<RaportItem>& wpisy)
{
    FieldList wynik;
    for (const FieldListEntry& e : katalog) {
        // Compares ids, not captions, so a column given another label still counts as chosen. What
        // remains keeps the catalogue's order.
        const bool jest = std::any_of(wpisy.begin(), wpisy.end(), [&e](const RaportItem& w) { return w.Id == e.id; });
        if (!jest)
            wynik.append(e);
    }
    return wynik;
}

bool Przesun(QList<RaportItem>& wpisy, int indeks, int kierunek)
{
    // Both positions are checked before the swap, so moving the first entry up or the last one
    // down returns false and changes nothing.
    const int cel = indeks + kierunek;
    if (indeks < 0 || indeks >= wpisy.size() || cel < 0 || cel >= wpisy.size())
        return false;
    wpisy.swapItemsAt(indeks, cel);
    return true;
}

int PoUsunieciu(int usuniety, int pozostalo)
{
    if (pozostalo <= 0)
        return -1;
    // The entry that moved into the gap is selected, or the new last one. Removing index 4 of five
    // leaves four and gives 3; removing index 1 gives 1.
    return std::min(usuniety, pozostalo - 1);
}

} // namespace ZestawyKolumn

// Id and Nazwy run in parallel, the same index meaning the same entry, so they must be changed
// together.
void KolejnoscWyboru::Wyczysc()
{
    Id.clear();
    Nazwy.clear();
}

void KolejnoscWyboru::Zmiana(int id, const QString& caption, bool zaznaczony)
{
    const QString tekst = QString::number(id);
    const qsizetype i = Id.indexOf(tekst);
    // Ticking an id already listed, or clearing one that is not, does nothing. The lists keep the
    // order of ticking, and an entry cleared and ticked again goes to the end.
    if (zaznaczony && i < 0) {
        Id.append(tekst);
        Nazwy.append(caption);
    } else if (!zaznaczony && i >= 0) {
        Id.removeAt(i);
        Nazwy.removeAt(i);
    }
}

namespace EdycjaPolaRaportu {

void Wypelnij(PoleRaportu& pole, int rodzaj)
{
    pole.Rodzaj = rodzaj;
    // Kind 1 always has range 0; other kinds keep the range they had if it is valid.
    if (rodzaj == 1)
        pole.Zakres = 0;
    pole.Wynik = -1;
    // A range from outside 0 to LiczbaZakresow - 1 falls back to 0, so it can serve as an index
    // afterwards.
    if (pole.Zakres < 0 || pole.Zakres >= LiczbaZakresow)
        pole.Zakres = 0;
}

// Returns 0 when the input is good, else the code of the first check that fails. Kinds other than
// 1 pass unchecked.
int Sprawdz(int rodzaj, const QString& nazwa, const QString& szerokoscTekst, int* szerokosc)
{
    if (rodzaj != 1)
        return 0;
    if (nazwa.isEmpty())
        return 20;
    int w = 0;
    if (!tryParseInt32(szerokoscTekst.trimmed(), &w))
        return 21;
    // The smallest width taken is 11.
    if (w <= 10)
        return 22;
    // Written only after all checks have passed, so on a failure the caller's value is unchanged.
    // The pointer may be null.
    if (szerokosc)
        *szerokosc = w;
    return 0;
}

} // namespace EdycjaPolaRaportu

namespace Kafelki {

QString TekstZakresu(int zakres)
{
    // The range texts have consecutive numbers, so range 2 reads text 1622. The order of the
    // ranges must match that of the texts.
    return GetTekst(1620 + zakres);
}

// In tile lists the Width of an item is no width: it holds the range stored as "Dotyczy", and Text
// holds the "DefaultValue".
QList<RaportItem> Domyslne()
{
    QList<RaportItem> wpisy;
    const QString ur = UstawieniaGlobalne::PrefixDataUr;
    const QString zg = UstawieniaGlobalne::PrefixDataZg;
    AddRaportItem(wpisy, QString(), 4, 0, QString());
    AddRaportItem(wpisy, QString(), 2, 0, QString());
    AddRaportItem(wpisy, QStringLiteral("z d. "), 3, 3, QString());
    // The prefix is trimmed so that one blank stands before the question mark: "ur. " gives "ur.
    // ?".
    AddRaportItem(wpisy, ur, 500, 0, ur.trimmed() + QStringLiteral(" ?"));
    AddRaportItem(wpisy, zg, 510, 2, zg.trimmed() + QStringLiteral(" ?"));
    AddRaportItem(wpisy, QStringLiteral("Lat: "), 8, 2, QString());
    return wpisy;
}

QList<RaportItem> Wczytaj(const QString& path)
{
    QList<RaportItem> wpisy;
    const IniFile ini(path);
    for (const QString& sekcja : ini.ReadSections()) {
        int id = 0;
        // Section names are the field ids. A name that is no number is skipped, and so is -1.
        if (!tryParseInt32(sekcja, &id) || id == -1)
            continue;
        const QString etykieta = ini.ReadString(sekcja, QStringLiteral("Etykieta"), QString());
        const int zakres = parseIntBounded(ini.ReadString(sekcja, QStringLiteral("Dotyczy"), QStringLiteral("0")), 0);
        // The stored label stands between two marks, so "#Lat: #" gives "Lat: " with its closing
        // blank. The outer characters are cut off whatever they are, and a value shorter than two
        // gives an empty label.
        AddRaportItem(wpisy, etykieta.size() >= 2 ? etykieta.mid(1, etykieta.size() - 2) : QString(), id, zakres,
                      ini.ReadString(sekcja, QStringLiteral("DefaultValue"), QString()));
    }
    // A file without a usable section yields the default tiles, so saving an empty list brings the
    // defaults back at the next reading.
    return wpisy.isEmpty() ? Domyslne() : wpisy;
}

bool Zapisz(const QString& path, const QList<RaportItem>& wpisy)
{
    IniFile ini(path);
    // Every section is erased, not just those of the given tiles, so this file cannot hold other
    // settings.
    for (const QString& sekcja : ini.ReadSections())
        ini.EraseSection(sekcja);
    for (const RaportItem& w : wpisy) {
        const QString sekcja = QString::number(w.Id);
        ini.WriteString(sekcja, QStringLiteral("Etykieta"), QLatin1Char('#') + w.Caption + QLatin1Char('#'));
        ini.WriteString(sekcja, QStringLiteral("Dotyczy"), QString::number(w.Width));
        ini.WriteString(sekcja, QStringLiteral("DefaultValue"), w.Text);
    }
    return ini.UpdateFile();
}

} // namespace Kafelki

namespace ListaOsob {

// Here k is the column's number in the view, not its place among the visible ones. Unknown numbers
// give 0.
int SzerokoscKolumnyWidoku(int k, int widoczne)
{
    static constexpr int szerokosci[] = {30, 50, 80, 0, 50, 100, 120, 100, 120};
    if (k < 0 || k >= static_cast<int>(std::size(szerokosci)))
        return 0;
    // Column 3 takes up the room that hidden columns leave: 530 with five visible, 240 with six.
    // Its 0 in the table is only a placeholder for the index.
    if (k == 3)
        return widoczne > 5 ? 240 : 530;
    return szerokosci[k];
}

void RaportListaOsobWidoku(ReportCanvas& canvas, const QString& tytul, const QList<KolumnaWidoku>& kolumny,
                           const QList<QStringList>& wiersze)
{
    ReportDocument& d = *canvas.RVR;
    d.AddNL(tytul, 10, 7);
    d.AddNL(QString(), 2, 2);
    // Maps table columns to view columns. With only 0 and 2 visible it holds {0, 2}, so table
    // column 1 shows view column 2.
    QList<int> widoczne;
    for (int k = 0; k < kolumny.size(); ++k)
        if (kolumny[k].widoczna)
            widoczne << k;
    const int n = static_cast<int>(widoczne.size());
    // With no visible column the report consists of the title lines alone.
    if (n == 0)
        return;
    // The extra row is for the headings, which is why data row r goes into table row r + 1.
    ReportBlock tb = body::newTable(static_cast<int>(wiersze.size()) + 1, n, {});
    ReportTable& t = tb.asTable();
    ReportCanvas::UstawStylTabeli(t);
    for (int c = 0; c < n; ++c) {
        const int k = widoczne[c];
        ReportCell& naglowek = t.cell(0, c);
        body::add(naglowek, kolumny[k].naglowek, 15);
        body::setParaStyle(naglowek, 1);
        naglowek.bestWidth = SzerokoscKolumnyWidoku(k, n);
    }
    for (int r = 0; r < wiersze.size(); ++r) {
        for (int c = 0; c < n; ++c) {
            const int k = widoczne[c];
            ReportCell& komorka = t.cell(r + 1, c);
            // A row with fewer texts than columns gives an empty cell here, where plain indexing
            // would run past its end.
            body::add(komorka, wiersze[r].value(k), 11);
            const int w = kolumny[k].wyrownanie;
            // Alignment 3 maps to style 3, 2 to style 1, which the headings use too, and anything
            // else to 5.
            body::setParaStyle(komorka, w == 3 ? 3 : w == 2 ? 1 : 5);
        }
    }
    // Has to be set before the block is moved into the document, as t refers to the table inside
    // tb.
    t.headingRows = 1;
    d.AddBlock(std::move(tb));
}

} // namespace ListaOsob
