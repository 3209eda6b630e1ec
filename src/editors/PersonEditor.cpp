/*
 * Runs the person form behind a view interface: a person is loaded into a working copy, shown as
 * field texts and written back on saving. PokazOsobe fills KopiaOsoby and Pola, the view's events
 * change Pola, and ZapiszDane checks Pola into KopiaOsoby before anything of it reaches
 * EdytowanaOsoba. Events, pictures and source references skip that path and go to both objects
 * once their window reports a change. Ladowanie keeps filling the fields from counting as an edit;
 * Szkielet.Zmieniono tells closing, moving and printing whether to save first.
 */
#include "editors/PersonEditor.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

#include "datafile/DaneDynamiczne.h"
#include "datafile/EditorLookups.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "datafile/MediaFiles.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/ZdjeciaOwners.h"
#include "editors/EditorPicture.h"
#include "editors/EditorPlaces.h"
#include "editors/PersonClipboard.h"
#include "editors/PersonSubDialogs.h"
#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/FilterLookups.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/ReportScope.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "model/TextOrder.h"

namespace {

// Neither pointer is owned here. The host may be missing, so each call through gHost tests it
// first.
PersonEditorHost* gHost = nullptr;
PersonEditor* gEditor = nullptr;

// Multi-line texts stored with bare line feeds are shown with proper breaks.
QString ZLamaniami(const QString& tekst)
{
    // A text that already holds a full break is returned untouched; replacing its line feeds as
    // well would turn each break into two carriage returns and a line feed.
    if (tekst.contains(QLatin1String("\r\n")))
        return tekst;
    QString wynik = tekst;
    wynik.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return wynik;
}

double Dzis()
{
    return DateToDayNumber(Clock::Today());
}

QString Licznik(const QString& tekst, int n)
{
    // With 3 the caption gains a blank and (3); with 0 it stays bare.
    return n > 0 ? tekst + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') : tekst;
}

KV_OpisOsoby FormatOpisu()
{
    // Format 0 of the program's list until the display-scope dialog keeps its own.
    return ListaOpisowOsoby().GetOpis(0);
}

QStringList Posortowane(const SortedStringList& lista)
{
    return lista.Items();
}

} // namespace

PersonEditor* ProgramPersonEditor()
{
    return gEditor;
}

void SetProgramPersonEditor(PersonEditor* editor)
{
    gEditor = editor;
}

void PersonEditor::SetHost(PersonEditorHost* host)
{
    gHost = host;
}

PersonEditorHost* PersonEditor::Host()
{
    return gHost;
}

PersonEditor::PersonEditor()
{
    CzytajSchowek = [] {
        QClipboard* c = QGuiApplication::clipboard();
        return c ? c->text() : QString();
    };
    ZapiszSchowek = [](const QString& tekst) {
        if (QClipboard* c = QGuiApplication::clipboard())
            c->setText(tekst);
    };
    OtworzZewnetrznie = [](const QString& adres) {
        // Only a mailto address is parsed as a URL; anything else is taken as a file path, in
        // which characters such as # must not be read as URL parts.
        const QUrl url = adres.startsWith(QLatin1String("mailto:")) ? QUrl(adres) : QUrl::fromLocalFile(adres);
        QDesktopServices::openUrl(url);
    };
}

// Built once, on the first call, in the language in force then; a translator installed later does
// not change the list.
const QStringList& PersonEditor::StalePrzyczyny()
{
    static const QStringList lista = {QCoreApplication::translate("TFormDOsobowe", "Brak informacji"),
                                      QCoreApplication::translate("TFormDOsobowe", "Naturalna"),
                                      QCoreApplication::translate("TFormDOsobowe", "Nowotwór"),
                                      QCoreApplication::translate("TFormDOsobowe", "Atak serca"),
                                      QCoreApplication::translate("TFormDOsobowe", "Poród"),
                                      QCoreApplication::translate("TFormDOsobowe", "Operacja"),
                                      QCoreApplication::translate("TFormDOsobowe", "W \"kołysce\""),
                                      QCoreApplication::translate("TFormDOsobowe", "Wypadek"),
                                      QCoreApplication::translate("TFormDOsobowe", "Morderstwo"),
                                      QCoreApplication::translate("TFormDOsobowe", "Samobójstwo"),
                                      QCoreApplication::translate("TFormDOsobowe", "Nieznana"),
                                      QCoreApplication::translate("TFormDOsobowe", "Inna przyczyna")};
    return lista;
}

const QStringList& PersonEditor::StaleTytuly()
{
    static const QStringList lista = {QStringLiteral("Dr"),    QStringLiteral("Pan"),  QStringLiteral("Pani"),
                                      QStringLiteral("Prof."), QStringLiteral("Doc."), QStringLiteral("Sir"),
                                      QStringLiteral("Mgr"),   QStringLiteral("Inż."), QStringLiteral("Mgr inż.")};
    return lista;
}

PersonEditor::~PersonEditor() = default;

// Looked up at each call, because gBaza, when set, takes precedence over the program's own
// database.
KVBaza& PersonEditor::Baza() const
{
    return gBaza ? *gBaza : ProgramDatabase();
}

// For a data file /dane/rod.dat this gives /dane/rod_monografie/. Without a data file path it is
// empty, and UstawPrzyciski then offers no existing monograph.
QString PersonEditor::FolderMonografii()
{
    if (gDataFilePath.isEmpty())
        return {};
    const QFileInfo f(gDataFilePath);
    return f.absolutePath() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral("_monografie/");
}

// ---- view notifications -------------------------------------------------------

void PersonEditor::Odswiez()
{
    if (m_view)
        m_view->OdswiezStan();
}

void PersonEditor::OdswiezPola()
{
    if (m_view) {
        // The view may answer being filled with change events; Ladowanie keeps those from marking
        // the person changed. The former value is put back, not false, since the call may come
        // during loading.
        const bool bylo = Ladowanie;
        Ladowanie = true;
        m_view->PokazPola();
        Ladowanie = bylo;
    }
}

void PersonEditor::OdswiezPodpowiedziWidoku()
{
    if (m_view)
        m_view->OdswiezPodpowiedzi();
}

void PersonEditor::Fokus(PersonFocus pole)
{
    if (m_view)
        m_view->Fokus(pole);
}

void PersonEditor::Zamknij(bool ok)
{
    Wynik = ok ? 1 : 0;
    if (m_view)
        m_view->Zamknij(ok);
}

// ---- opening ---------------------------------------------------------------------

void PersonEditor::PokazOsobe(TDaneOsoby& osoba, int tryb, bool pojedyncza, bool powiazania)
{
    // Clears the results left by the person shown before, so one editor can step from person to
    // person. Wynik stays -1 until Zamknij; Polecenie becomes 0 for the family form or 1 for the
    // tree.
    Wynik = -1;
    Polecenie = -1;
    if (gHost)
        gHost->UstawIdOsobyPolecenia(-1);
    Tryb = tryb;
    BrakNazwy = osoba.Nazwisko.isEmpty() || osoba.ImiePierwsze.isEmpty();
    // Field edits reach this copy first, so dropping them leaves the person as it was. Nowa is
    // cleared only in the copy; LENazwiskoRodoweEnter reads it from the person.
    KopiaOsoby.Assign(osoba);
    KopiaOsoby.Nowa = false;
    LabelID = GetGQIText(KopiaOsoby, true, true) + QStringLiteral(" ID: ") + QString::number(KopiaOsoby.Id);
    Ladowanie = true;
    EdytowanaOsoba = &osoba;
    // The order is birth, death, funeral, burial, christening. PolaZKopii reads these places by
    // index and DataZDialogu writes them by the number of the DatePole value, so all three must
    // agree. PokazDane needs them filled.
    PokazaneDaty = {KopiaOsoby.Dataur, KopiaOsoby.Datazg, KopiaOsoby.Datapog, KopiaOsoby.Datapoc,
                    KopiaOsoby.DataChrztu};
    MiejscowoscPoczatkowa = KopiaOsoby.Miejscowosc();
    PokazDane();
    ZmianaNazwiska();
    const bool przegladarka = WersjaPrzegladarki();
    if (!przegladarka) {
        FillMiejsca();
        // The true argument forces a fresh pass over the persons, and FillPodpowiedzi further down
        // reuses its result. Fields 19 and 20 share one list; lista is emptied before each later
        // one because AddTo adds to what is there.
        const PersonFieldValues& w = WartosciPol(true);
        SortedStringList lista;
        w.AddTo(lista, 19);
        w.AddTo(lista, 20);
        Zawody = Posortowane(lista);
        lista.Clear();
        w.AddTo(lista, 250);
        Narodowosci = Posortowane(lista);
        lista.Clear();
        w.AddTo(lista, 306);
        Wyznania = Posortowane(lista);
        lista.Clear();
        w.AddTo(lista, 330);
        for (const QString& t : StaleTytuly())
            lista.Add(t);
        Tytuly = Posortowane(lista);
    }
    Szkielet.Przegladarka = WersjaPrzegladarki();
    Pojedyncza = pojedyncza;
    Powiazania = powiazania;
    if (Pojedyncza) {
        Szkielet.IdNastepny = Szkielet.IdPoprzedni = -1;
    } else {
        Szkielet.IdNastepny = Baza().GetNextOsobaId(&osoba);
        Szkielet.IdPoprzedni = Baza().GetPrevOsobaId(&osoba);
    }
    PoprzedniaEnabled = Szkielet.IdPoprzedni != -1;
    NastepnaEnabled = Szkielet.IdNastepny != -1;
    FormularzEnabled = Powiazania && gHost && gHost->MaFormularzRodzinny();
    DrzewoEnabled = Powiazania && gHost && gHost->MaDrzewoOsoby();
    UstawPrzyciski();
    FillPodpowiedzi();
    // ZmianaNazwiska above may have copied a flag left on by the person before into ZapiszEnabled,
    // so the flag and the button are both reset.
    Szkielet.Zmieniono = false;
    Ladowanie = false;
    ZapiszEnabled = false;
    KalkulatorEnabled = !BrakNazwy && static_cast<bool>(Hooks.kalkulator);
    OdswiezPola();
    OdswiezPodpowiedziWidoku();
    Odswiez();
}

// Dates come from PokazaneDaty rather than the copy, so whoever changes the copy's dates must
// refill that array first. ZmianaPola also calls this to undo typing in the viewer edition.
void PersonEditor::PolaZKopii()
{
    const TDaneOsoby& k = KopiaOsoby;
    PersonFields& p = Pola;
    p.Kolor = k.SelectColor;
    // Any stored number but 0 and 1 shows as 2, unknown.
    p.Plec = k.Plec == 0 || k.Plec == 1 ? k.Plec : 2;
    p.Narodowosc = k.Nar();
    p.Wyznanie = k.Rel();
    p.Tytul = k.Tytul();
    p.Przyrostek = k.Sufiks();
    p.Nazwisko = FormatNazwisko(k.Nazwisko, false);
    p.Rodowe = k.Rodowe;
    p.Imie = k.ImiePierwsze;
    p.DrugieImie = k.ImieDrugie;
    p.DataUr = PokazaneDaty[0].ToDisplayText();
    p.MiejsceUr = k.Miejsceur;
    p.Zmarly = k.Zmarla;
    p.DataZgonu = PokazaneDaty[1].ToDisplayText();
    p.DataPog = PokazaneDaty[2].ToDisplayText();
    p.DataPoch = PokazaneDaty[3].ToDisplayText();
    p.MiejsceZgonu = k.Miejscezg;
    p.MiejscePochowku = k.Miejscepochowku();
    p.MiejscePog = k.Miejscepog();
    p.PrzyczynaZgonu = k.Przyczynazgonu();
    if (k.Zmarla) {
        // Kinds 0 to 7 are kept and others show as 0: a stored 9 becomes 0 here, and the next save
        // writes that 0 back.
        p.TypPochowku = k.FormaPoch >= 0 && k.FormaPoch <= 7 ? k.FormaPoch : 0;
        p.FormaPochowkuTekst = GetRodzajCeremoniiText(2, k.FormaPoch);
        p.OpisZgonu = ZLamaniami(k.Opiszgonu());
    } else {
        p.TypPochowku = 0;
        p.FormaPochowkuTekst.clear();
        p.OpisZgonu.clear();
    }
    p.ZawodWykonywany = k.Zawodwykonywany;
    p.DataImienin = k.Dataimienin().isEmpty() ? QStringLiteral("  -  ") : k.Dataimienin();
    p.Zainteresowania = k.Zainteresowania();
    p.Miejscowosc = k.Miejscowosc();
    p.Telefon = k.Telefon();
    p.Email = k.Email();
    p.Notatki = ZLamaniami(k.Notatki);
    p.DaneKompletne = k.Danekompletne != 0;
    p.Bezdzietna = k.BezCh != 0;
    p.BrakWspolmalzonkow = k.BezWsp != 0;
    p.Rocznice = k.Rocznice == 1;
    p.DaneZastrzezone = k.Publikacja == QLatin1String("+");
    p.UserID = k.Identyfikator();
    p.Grupa = k.Grupa();
}

// Opening and pasting share this. PolaZKopii has to precede PokazWiek, which works out the age
// from the field texts.
void PersonEditor::PokazDane()
{
    WklejEnabled = SchowekZawieraOsobe();
    const QString data = FormatDateTimeOrEmpty(KopiaOsoby.Dataaktualizacji, QStringLiteral("dd-MMM-yyyy"));
    LabelDataModyfikacji = data.isEmpty() ? QString() : GetTekst(603) + QStringLiteral(": ") + data;
    PolaZKopii();
    PokazDaneChrztu();
    PokazWiek();
}

// Name parts come from the fields, so the heading follows unsaved typing; the parents come from
// the edited person. Father Jan and mother Anna give (text 317: Jan, Anna); without the mother's
// names it reads Jan, ? and without the father's [?], Anna.
QString PersonEditor::TekstNaglowka() const
{
    const PersonFields& p = Pola;
    QString t =
        QString(p.Tytul + QLatin1Char(' ') + p.Imie + QLatin1Char(' ') + p.Nazwisko + QLatin1Char(' ') + p.Przyrostek)
            .trimmed();
    if (!p.Rodowe.isEmpty() && p.Rodowe != p.Nazwisko)
        t += QLatin1Char(' ') + GetTekst(316) + QLatin1Char(' ') + p.Rodowe;
    if (EdytowanaOsoba && (!EdytowanaOsoba->ImieOjca.isEmpty() || !EdytowanaOsoba->ImieMatki.isEmpty())) {
        QString matka = EdytowanaOsoba->ImieMatki;
        if (!EdytowanaOsoba->NazwiskoMatki.isEmpty())
            matka += QLatin1Char(' ') + GetTekst(316) + QLatin1Char(' ') + EdytowanaOsoba->NazwiskoMatki;
        if (matka.isEmpty())
            matka = QStringLiteral("?");
        const QString ojciec = EdytowanaOsoba->ImieOjca.isEmpty() ? QStringLiteral("[?]") : EdytowanaOsoba->ImieOjca;
        t += QStringLiteral(" (") + GetTekst(317) + QStringLiteral(": ") + ojciec + QStringLiteral(", ") + matka +
             QLatin1Char(')');
    }
    return QLatin1Char(' ') + t;
}

// Also called after choosing a group or a place, as the common way to mark the person changed and
// allow saving. During loading only the heading is renewed and the change flag stays as it is.
void PersonEditor::ZmianaNazwiska()
{
    Naglowek = TekstNaglowka();
    if (!Ladowanie)
        Szkielet.Zmieniono = true;
    ZapiszEnabled = Szkielet.Zmieniono;
    Odswiez();
}

QString PersonEditor::TytulOsoby()
{
    return KopiaOsoby.GetDisplayName(FormatOpisu());
}

// The handlers of the linked windows run this again, since their work changes the counts. A button
// whose hook is empty stays off; in the viewer edition several also need something to show.
void PersonEditor::UstawPrzyciski()
{
    KVBaza& b = Baza();
    const bool przegladarka = WersjaPrzegladarki();
    TDaneOsoby& k = KopiaOsoby;
    const int multimedia = k.GetMultimediaCount(true);
    Multimedia.caption = multimedia < 1
                             ? QCoreApplication::translate("TFormDOsobowe", "&Multimedia")
                             : QCoreApplication::translate("TFormDOsobowe", "&Multimedia (%1)").arg(multimedia);
    Multimedia.enabled = static_cast<bool>(Hooks.multimedia) && (!przegladarka || multimedia >= 1);

    Dokumentacja.visible = b.JestDokumentacja;
    Dokumentacja.caption = Licznik(QLatin1Char('&') + GetTekst(308), k.GetDokumentacjaCount());
    Dokumentacja.enabled = static_cast<bool>(Hooks.dokumentacja);
    Zdarzenia.caption = Licznik(QLatin1Char('&') + GetTekst(66), static_cast<int>(k.Zdarzenia.size()));
    Zdarzenia.enabled = static_cast<bool>(Hooks.zdarzenia);
    Zrodla.caption = Licznik(QLatin1Char('&') + GetTekst(286), static_cast<int>(k.Odwolania.size()));
    Zrodla.enabled = static_cast<bool>(Hooks.odwolania);
    if (przegladarka) {
        Dokumentacja.enabled = Dokumentacja.enabled && k.GetDokumentacjaCount() > 0;
        Zdarzenia.enabled = Zdarzenia.enabled && !k.Zdarzenia.isEmpty();
        Zrodla.enabled = Zrodla.enabled && !k.Odwolania.isEmpty();
    }

    const QString plikMonografii = FolderMonografii() + MonografiaFileName(k.Id);
    // The existing monograph is offered only if it is registered, the data file has a path and the
    // file is on disk; otherwise the other caption is used and the viewer edition cannot press the
    // button.
    if (b.HasMonografia(k.Id) && !FolderMonografii().isEmpty() && FileExistsEx(plikMonografii)) {
        Monografia.caption = GetTekst(293);
        Monografia.enabled = static_cast<bool>(Hooks.monografia);
    } else {
        Monografia.caption = GetTekst(294);
        Monografia.enabled = static_cast<bool>(Hooks.monografia) && !przegladarka;
    }

    const TKartaGrobu* karta = b.FindKartaGrobuForOsoba(k.Id);
    KartaGrobu.caption = QLatin1Char('&') + GetTekst(309) + (karta ? QStringLiteral(" (...)") : QString());
    // Follows the box on screen, not the saved person, so the button changes as soon as
    // CBZmarlyClick runs.
    KartaGrobu.enabled = static_cast<bool>(Hooks.kartaGrobu) && Pola.Zmarly && (!przegladarka || karta);

    const int komentarze = EdytowanaOsoba ? EdytowanaOsoba->Komentarze.Count() : 0;
    Komentarze.caption = komentarze ? QCoreApplication::translate("TFormDOsobowe", "Komentarze (%1)").arg(komentarze)
                                    : QCoreApplication::translate("TFormDOsobowe", "Komentarze");
    Komentarze.enabled = static_cast<bool>(Hooks.komentarze) && (!przegladarka || k.Komentarze.Count() > 0);

    const int zadania = CountTodoItemsOf(b.Zadania, 1, k.Id);
    Zadania.caption = zadania ? QCoreApplication::translate("TFormDOsobowe", "Zadania (%1)").arg(zadania)
                              : QCoreApplication::translate("TFormDOsobowe", "Zadania");
    Zadania.enabled = static_cast<bool>(Hooks.zadania) && (!przegladarka || zadania > 0);

    const bool adresy = EdytowanaOsoba && EdytowanaOsoba->HasDaneKontaktowe();
    const bool pozostale = EdytowanaOsoba && EdytowanaOsoba->HasDaneDodatkowe();
    Adresy.caption = QCoreApplication::translate("TFormDOsobowe", "&Adresy / telefony") +
                     (adresy ? QStringLiteral(" (...)") : QString());
    Adresy.enabled = static_cast<bool>(Hooks.kontakt);
    Pozostale.caption = QCoreApplication::translate("TFormDOsobowe", "&Pozostałe dane") +
                        (pozostale ? QStringLiteral(" (...)") : QString());
    Pozostale.enabled = static_cast<bool>(Hooks.pozostaleDane);

    Ceremonia.enabled = static_cast<bool>(Hooks.ceremonia) && !przegladarka;
    Wydruk.enabled = Hooks.raportSzczegolowy || Hooks.arkusze;
    Kalkulator.enabled = static_cast<bool>(Hooks.kalkulator);
}

void PersonEditor::FillMiejsca()
{
    if (WersjaPrzegladarki())
        return;
    SortedStringList lista;
    FillMiejscaList(Baza(), lista, true);
    Miejsca = Posortowane(lista);
}

// Reads the sex on screen, so Pola.Plec must be set before the call. Fields 2 and 3 make the
// family names, 4 and 5 the given names, and field 31 joins the fixed causes of death.
void PersonEditor::FillPodpowiedzi()
{
    if (WersjaPrzegladarki())
        return;
    // Women's or men's values for a chosen sex, everyone's for "Nieokreślona".
    const int plec = Pola.Plec;
    const PersonFieldValues& w = WartosciPol(false);
    SortedStringList lista;
    w.AddTo(lista, 2, plec);
    w.AddTo(lista, 3, plec);
    Nazwiska = Posortowane(lista);
    lista.Clear();
    w.AddTo(lista, 4, plec);
    w.AddTo(lista, 5, plec);
    Imiona = Posortowane(lista);
    lista.Clear();
    for (const QString& p : StalePrzyczyny())
        lista.Add(p);
    w.AddTo(lista, 31, plec);
    Przyczyny = Posortowane(lista);
}

const PersonFieldValues& PersonEditor::WartosciPol(bool zbierz)
{
    // Every list of the editor comes from one pass over the persons. A sex
    // click between openings takes the values gathered at the opening while
    // the database has not changed since (its data stamp moves with every
    // change, and the adds and deletes of persons).
    const KVBaza& b = Baza();
    // Gathers again on request, at first use, for another database or after a change in this one.
    // The returned reference holds only until the next gathering, so callers must not keep it.
    if (zbierz || !m_wartosci || m_wartosciBaza != &b || m_wartosciStamp != b.DataStamp()) {
        // A new suggestion list needs its field number added here as well as in its AddTo call.
        m_wartosci = std::make_unique<PersonFieldValues>(b, QList<int>{19, 20, 250, 306, 330, 2, 3, 4, 5, 31});
        m_wartosciBaza = &b;
        m_wartosciStamp = b.DataStamp();
    }
    return *m_wartosci;
}

// Works on a throwaway person filled from the fields, so the age follows typing without touching
// the copy. A date text that does not read is left out and counts as no date.
void PersonEditor::PokazWiek()
{
    TDaneOsoby t;
    if (IsValidDateText(Pola.DataUr))
        t.Dataur.Parse(Pola.DataUr);
    if (IsValidDateText(Pola.DataZgonu))
        t.Datazg.Parse(Pola.DataZgonu);
    t.Zmarla = Pola.Zmarly;
    Wiek = t.GetWiekText();
    const int lata = t.GetWiek();
    WiekKolor = KolorWieku::Zielony;
    if (t.Zmarla)
        WiekKolor = KolorWieku::Tekst;
    // Comes after the colour for the dead, so it wins for them too: 101 years or a negative age is
    // red, 100 is not. Nieznany marks an age not known and does not count as negative.
    if (lata > 100 || (lata < 0 && lata != TDaneOsoby::Nieznany))
        WiekKolor = KolorWieku::Czerwony;
}

void PersonEditor::PokazDaneChrztu()
{
    TDaneOsoby& k = KopiaOsoby;
    QString t;
    // A separator is put in only after something else: with RelC empty the text starts with the
    // date, with no colon before it.
    const auto dodaj = [&t](const QString& separator, const QString& czesc) {
        if (czesc.trimmed().isEmpty())
            return;
        t += (t.isEmpty() ? QString() : separator) + czesc;
    };
    dodaj(QString(), k.RelC());
    dodaj(QStringLiteral(": "), k.DataChrztu.ToDisplayText(false, true));
    dodaj(QStringLiteral(" "), k.MiejsceChrztu());
    const KV_OpisOsoby opis = FormatOpisu();
    const QString matka = k.GetMatkaChrzestnaLink(opis);
    if (!matka.trimmed().isEmpty())
        t += QStringLiteral("\r\nM.Ch.: ") + matka;
    const QString ojciec = k.GetOjciecChrzestnyLink(opis);
    if (!ojciec.trimmed().isEmpty())
        t += QStringLiteral("\r\nO.Ch.: ") + ojciec;
    DaneChrztu = t.trimmed();
}

// ---- saving ------------------------------------------------------------------------

bool PersonEditor::DataWczesniejsza(const KVData& pierwsza, const KVData& druga)
{
    // True when the first date surely lies after the second: its earliest day is later than the
    // other's latest. If the first spans 1 to 31 March, a second of 10 March gives false, one of
    // 28 February true. A date without such a limit breaks no order.
    QDateTime najwczesniej, najpozniej;
    if (!pierwsza.GetEarliestDateTime(najwczesniej) || !druga.GetLatestDateTime(najpozniej))
        return false;
    return najwczesniej.date() > najpozniej.date();
}

// An early return leaves Szkielet.Zmieniono on, which is how ZapiszJesliZmiana and the copy button
// learn that nothing was saved. The sex question comes first because its answer goes into Pola,
// which PolaDoKopii reads.
void PersonEditor::ZapiszDane()
{
    if (!EdytowanaOsoba)
        return;
    ZapytajOPlec();
    if (!PolaDoKopii())
        return;
    Szkielet.Zmieniono = false;

    KVBaza& b = Baza();
    const TDaneOsoby& k = KopiaOsoby;
    TDaneOsoby& o = *EdytowanaOsoba;
    // Has to happen before PrzepiszDoOsoby: afterwards the person and the copy agree and no
    // changed place would be noticed.
    if (k.Miejsceur != o.Miejsceur || k.Miejscezg != o.Miejscezg || k.Miejscepochowku() != o.Miejscepochowku() ||
        k.Miejscepog() != o.Miejscepog() || k.MiejsceChrztu() != o.MiejsceChrztu() ||
        k.Miejscowosc() != MiejscowoscPoczatkowa) {
        b.MiejscaNieaktualne = true;
        b.RegisterMiejscaOsoby(k);
        b.NoweMiejsca = true;
    }
    PrzepiszDoOsoby(o);
    GetZnakZodiaku(o);
    // Once the person holds the new values, whatever the unions and the parents' family had cached
    // from the old ones is dropped, so that it is made anew.
    for (int idZwiazku : IdList(o.Zwiazki))
        ResetZwiazekCacheById(b, idZwiazku, true, true);
    b.MarkModified();
    if (TRodzina* rodzina = b.FindRodzinaByDziecko(o.Id, false))
        rodzina->DzieciTekst.clear();
    ZapiszEnabled = false;
    Fokus(PersonFocus::Zamknij);
    LabelID = GetGQIText(k, true, true) + QStringLiteral(" ID: ") + QString::number(k.Id);
    Odswiez();
    // In single mode a successful save also ends the dialog, with Wynik 1.
    if (Pojedyncza)
        Zamknij(true);
}

// A person of unknown sex with a given name: the name's ending suggests the
// sex, which the user confirms, turns round or leaves unknown.
void PersonEditor::ZapytajOPlec()
{
    PersonFields& p = Pola;
    if (p.Plec == 2 && !p.Imie.isEmpty()) {
        const bool kobieta = p.Imie.endsWith(QLatin1Char('a'), Qt::CaseInsensitive);
        const QString pytanie = GetTekstFormat1(kobieta ? 527 : 528, p.Imie);
        const orma::Button odp = orma::askYesNoCancel(pytanie, GetTekst(49));
        // Anna ends in a, so Yes gives 0, woman, and No gives 1, man; for Jan it is the other way
        // round. Cancel leaves 2 and the save goes on.
        if (odp == orma::Button::Yes)
            p.Plec = kobieta ? 0 : 1;
        else if (odp == orma::Button::No)
            p.Plec = kobieta ? 1 : 0;
        if (odp != orma::Button::Cancel) {
            OdswiezPola();
            Odswiez();
        }
    }
}

// The fields into the copy, checked as they go; false (the user told, the
// field in error focused) for a date that does not read or dates out of order.
bool PersonEditor::PolaDoKopii()
{
    const PersonFields& p = Pola;
    TDaneOsoby& k = KopiaOsoby;
    // A false return leaves the copy partly filled, but the person keeps its values, as
    // PrzepiszDoOsoby runs only after true; the next attempt writes the fields again from the
    // start.
    k.Plec = p.Plec;
    k.SetNazwisko(p.Nazwisko);
    k.Rodowe = p.Rodowe;
    k.ImiePierwsze = p.Imie;
    k.ImieDrugie = p.DrugieImie;
    k.SetRareText(TDaneOsoby::PoleTytul, p.Tytul);
    k.SetRareText(TDaneOsoby::PoleSufiks, p.Przyrostek);
    k.SelectColor = p.Kolor;
    if (!IsValidDateText(p.DataUr)) {
        orma::showMessage(GetTekst(1));
        Fokus(PersonFocus::DataUr);
        return false;
    }
    k.Dataur.Clear();
    k.Dataur.Parse(p.DataUr);
    k.Miejsceur = p.MiejsceUr;
    // The christening date has no field among those read here; it is in the copy already, for
    // example from the opening or the christening window.
    if (DataWczesniejsza(k.Dataur, k.DataChrztu)) {
        orma::showMessage(GetTekst(273));
        return false;
    }
    k.Notatki = p.Notatki;
    if (!ZgonDoKopii())
        return false;
    k.SetRareText(TDaneOsoby::PoleNar, p.Narodowosc);
    k.SetRareText(TDaneOsoby::PoleRel, p.Wyznanie);
    k.Danekompletne = p.DaneKompletne ? 1 : 0;
    k.BezCh = p.Bezdzietna ? 1 : 0;
    k.BezWsp = p.BrakWspolmalzonkow ? 1 : 0;
    k.Rocznice = p.Rocznice ? 1 : 0;
    k.SetRareText(TDaneOsoby::PoleIdentyfikator, p.UserID);
    k.SetRareText(TDaneOsoby::PoleGrupa, p.Grupa);
    k.SetRareText(TDaneOsoby::PoleMiejscowosc, p.Miejscowosc);
    k.Zawodwykonywany = p.ZawodWykonywany;
    k.SetRareText(TDaneOsoby::PoleDataimienin, p.DataImienin);
    k.SetRareText(TDaneOsoby::PoleZainteresowania, p.Zainteresowania);
    k.SetRareText(TDaneOsoby::PoleTelefon, p.Telefon);
    k.SetRareText(TDaneOsoby::PoleEmail, p.Email);
    k.Publikacja = p.DaneZastrzezone ? QStringLiteral("+") : QString();
    return KolejnoscDatZgonu();
}

// The death's dates, places and texts, or none for a person alive.
bool PersonEditor::ZgonDoKopii()
{
    const PersonFields& p = Pola;
    TDaneOsoby& k = KopiaOsoby;
    if (p.Zmarly) {
        // Ties each text to its date in the copy and the field to focus on error. The checks run
        // in this order, death, burial, funeral, and stop at the first text that does not read.
        const struct
        {
            const QString& tekst;
            KVData& data;
            PersonFocus fokus;
        } daty[] = {{p.DataZgonu, k.Datazg, PersonFocus::DataZgonu},
                    {p.DataPoch, k.Datapoc, PersonFocus::DataPoch},
                    {p.DataPog, k.Datapog, PersonFocus::DataPog}};
        for (const auto& d : daty) {
            if (!IsValidDateText(d.tekst)) {
                orma::showMessage(GetTekst(1));
                Fokus(d.fokus);
                return false;
            }
            d.data.Clear();
            d.data.Parse(d.tekst);
        }
        k.Zmarla = true;
        k.Miejscezg = p.MiejsceZgonu;
        k.SetRareText(TDaneOsoby::PoleMiejscepochowku, p.MiejscePochowku);
        k.SetRareText(TDaneOsoby::PoleMiejscepog, p.MiejscePog);
        k.FormaPoch = p.TypPochowku;
        k.SetRareText(TDaneOsoby::PolePrzyczynazgonu, p.PrzyczynaZgonu);
        k.SetRareText(TDaneOsoby::PoleOpiszgonu, p.OpisZgonu);
    } else {
        // Saving a person as alive blanks the death data in the copy and, through PrzepiszDoOsoby,
        // in the person. Before that the texts survive in Pola, so unticking and ticking the box
        // again loses nothing.
        k.Zmarla = false;
        k.Datazg.Clear();
        k.Datapog.Clear();
        k.Datapoc.Clear();
        k.Miejscezg.clear();
        k.SetRareText(TDaneOsoby::PoleMiejscepochowku, QString());
        k.SetRareText(TDaneOsoby::PoleMiejscepog, QString());
        k.SetRareText(TDaneOsoby::PolePrzyczynazgonu, QString());
        k.SetRareText(TDaneOsoby::PoleOpiszgonu, QString());
        k.FormaPoch = 0;
    }
    return true;
}

// Birth before death, before the funeral, before the burial, and so on.
bool PersonEditor::KolejnoscDatZgonu()
{
    const TDaneOsoby& k = KopiaOsoby;
    if (k.Zmarla) {
        // Dates are also paired with those further on, not just the next one: if the death date
        // gives no limits, its own pairs pass, but birth against funeral is still checked. The
        // number is the message shown for that pair.
        const struct
        {
            const KVData& a;
            const KVData& b;
            int tekst;
        } kolejnosc[] = {{k.Dataur, k.Datazg, 19},   {k.Dataur, k.Datapog, 791}, {k.Dataur, k.Datapoc, 792},
                         {k.Datazg, k.Datapog, 793}, {k.Datazg, k.Datapoc, 794}, {k.Datapog, k.Datapoc, 795}};
        for (const auto& c : kolejnosc) {
            if (DataWczesniejsza(c.a, c.b)) {
                orma::showMessage(GetTekst(c.tekst));
                return false;
            }
        }
    }
    return true;
}

// The copy's values into the person edited.
void PersonEditor::PrzepiszDoOsoby(TDaneOsoby& o)
{
    // Pictures, events and source references are not copied here, since their handlers write them
    // to both objects. A new form field needs a line here besides those in PolaZKopii and
    // PolaDoKopii, or it would be shown and never saved.
    const TDaneOsoby& k = KopiaOsoby;
    o.Plec = k.Plec;
    o.SetNazwisko(FormatNazwisko(k.Nazwisko, false));
    o.Rodowe = k.Rodowe;
    o.ImiePierwsze = k.ImiePierwsze;
    o.ImieDrugie = k.ImieDrugie;
    o.SetRareText(TDaneOsoby::PoleTytul, k.Tytul());
    o.SetRareText(TDaneOsoby::PoleSufiks, k.Sufiks());
    o.Dataur = k.Dataur;
    o.Miejsceur = k.Miejsceur;
    o.Zmarla = k.Zmarla;
    o.Datazg = k.Datazg;
    o.Datapoc = k.Datapoc;
    o.Datapog = k.Datapog;
    o.Miejscezg = k.Miejscezg;
    o.SetRareText(TDaneOsoby::PoleMiejscepochowku, k.Miejscepochowku());
    o.FormaPoch = k.FormaPoch;
    o.SetRareText(TDaneOsoby::PoleMiejscepog, k.Miejscepog());
    o.SetRareText(TDaneOsoby::PolePrzyczynazgonu, k.Przyczynazgonu());
    o.SetRareText(TDaneOsoby::PoleOpiszgonu, k.Opiszgonu());
    o.Danekompletne = k.Danekompletne;
    o.BezCh = k.BezCh;
    o.BezWsp = k.BezWsp;
    o.SelectColor = k.SelectColor;
    o.Rocznice = k.Rocznice;
    o.SetRareText(TDaneOsoby::PoleIdentyfikator, k.Identyfikator());
    o.SetRareText(TDaneOsoby::PoleGrupa, k.Grupa());
    o.DataChrztu = k.DataChrztu;
    o.SetRareText(TDaneOsoby::PoleMiejsceChrztu, k.MiejsceChrztu());
    o.IdMatkaCh = k.IdMatkaCh;
    o.IdOjciecCh = k.IdOjciecCh;
    o.SetRareText(TDaneOsoby::PoleMatkaCh, k.MatkaCh());
    // Cleared along with the new id and text, so no pointer to a former godparent stays beside
    // them.
    o.MatkaChOsoba = nullptr;
    o.SetRareText(TDaneOsoby::PoleOjciecCh, k.OjciecCh());
    o.OjciecChOsoba = nullptr;
    o.SetRareText(TDaneOsoby::PoleNar, k.Nar());
    o.SetRareText(TDaneOsoby::PoleRel, k.Rel());
    o.SetRareText(TDaneOsoby::PoleRelC, k.RelC());
    o.SetRareText(TDaneOsoby::PoleMiejscowosc, k.Miejscowosc());
    o.Zawodwykonywany = k.Zawodwykonywany;
    o.SetRareText(TDaneOsoby::PoleDataimienin, k.Dataimienin());
    o.SetRareText(TDaneOsoby::PoleZainteresowania, k.Zainteresowania());
    o.SetRareText(TDaneOsoby::PoleTelefon, k.Telefon());
    o.SetRareText(TDaneOsoby::PoleEmail, k.Email());
    o.Publikacja = k.Publikacja;
    o.Notatki = k.Notatki;
    o.Komentarze = k.Komentarze;
    o.Nowa = false;
    o.Dataaktualizacji = Dzis();
}

// ---- change tracking, closing, moving, follow-up --------------------------------

void PersonEditor::ZmianaPola()
{
    if (WersjaPrzegladarki()) {
        // Nothing typed into the viewer edition lasts: the stored values come back.
        if (!Ladowanie) {
            // OdswiezPola turns Ladowanie on, so change events set off by refilling the view stop
            // at the test above instead of coming round again.
            PolaZKopii();
            OdswiezPola();
        }
        return;
    }
    if (!Ladowanie)
        Szkielet.Zmieniono = true;
    ZapiszEnabled = Szkielet.Zmieniono;
    Odswiez();
}

// False means changes are still unsaved because the save did not go through; callers then give up
// what they were about to do.
bool PersonEditor::ZapiszJesliZmiana()
{
    if (Szkielet.Zmieniono)
        ZapiszDane();
    return !Szkielet.Zmieniono;
}

bool PersonEditor::FormClose()
{
    // A single-mode save the question asks for closes the window itself;
    // either way it may close then.
    Szkielet.Przegladarka = WersjaPrzegladarki();
    return Szkielet.MoznaZamknac([this] { ZapiszDane(); });
}

// Reads the edited person, not the copy, so field changes that were never saved do not reach the
// pictures' owner data.
void PersonEditor::PoZamknieciu()
{
    if (WersjaPrzegladarki() || !EdytowanaOsoba)
        return;
    TDaneOsoby& o = *EdytowanaOsoba;
    UpdateZdjeciaOwner(Baza(), 1, o.Id, o.GetDisplayName(FormatOpisu()), o.Zdjecia, o.IdZdjecieDomyslne);
}

void PersonEditor::Przejdz(bool wstecz)
{
    Szkielet.Przegladarka = WersjaPrzegladarki();
    const int id = Szkielet.CelPrzejscia(wstecz, [this] { ZapiszDane(); });
    if (id != -1)
        PrzejdzDo(id);
}

void PersonEditor::PrzejdzDo(int id)
{
    // Must come first, as it works on EdytowanaOsoba, which PokazOsobe replaces.
    PoZamknieciu();
    TDaneOsoby* osoba = Baza().FindOsoba(id);
    if (!osoba)
        return;
    PokazOsobe(*osoba, 1, Pojedyncza, Powiazania);
    if (m_view)
        m_view->PrzerysujZdjecie();
    if (gHost)
        gHost->OdswiezListeOsob(osoba->Id);
}

// The window closes with false although changes are saved by then; Polecenie 0 tells this request
// from an ordinary close and so is set before Zamknij.
void PersonEditor::PokazFormularzRodzinny()
{
    if (!EdytowanaOsoba || !ZapiszJesliZmiana())
        return;
    if (gHost)
        gHost->UstawIdOsobyPolecenia(KopiaOsoby.Id);
    Polecenie = 0;
    Zamknij(false);
}

// With a sender the host opens the tree at the given point and the editor stays; without one the
// editor itself closes, with Polecenie 1, if the host has the tree view chosen.
void PersonEditor::PokazDrzewoOsoby(bool zNadawca, const QPoint& pozycja)
{
    if (zNadawca) {
        if (!EdytowanaOsoba || !ZapiszJesliZmiana())
            return;
        if (gHost)
            gHost->UtworzDrzewoOsoby(pozycja, KopiaOsoby.Id);
        return;
    }
    if (gHost && gHost->WybranoWidokDrzewa()) {
        Polecenie = 1;
        Zamknij(false);
    }
}

// ---- clipboard -----------------------------------------------------------------

bool PersonEditor::SchowekZawieraOsobe() const
{
    return CzytajSchowek && IsPersonText(CzytajSchowek());
}

// The clipboard text is made from the copy, which lacks unsaved field texts, so they must be saved
// first. The flag is tested a second time to catch both a refusal and a failed save.
void PersonEditor::BitBtnKopiujDaneClick()
{
    if (Szkielet.Zmieniono) {
        if (orma::askYesNoCancel(GetTekst(1870), GetTekst(49)) == orma::Button::Yes)
            ZapiszDane();
        if (Szkielet.Zmieniono)
            return;
    }
    if (ZapiszSchowek)
        ZapiszSchowek(EncodePersonText(KopiaOsoby));
    orma::showMessage(GetTekst(1880));
    WklejEnabled = SchowekZawieraOsobe();
    Odswiez();
}

void PersonEditor::BitBtnWklejDaneClick()
{
    if (orma::askYesNoCancel(GetTekst(1890), GetTekst(49)) != orma::Button::Yes)
        return;
    // Read whole before anything is applied: a damaged text changes nothing.
    const std::optional<QList<PersonTextField>> pola = DecodePersonText(CzytajSchowek ? CzytajSchowek() : QString());
    if (!pola) {
        orma::showMessage(GetTekst(1892));
        return;
    }
    // Only the copy takes the pasted values; the person changes at the next save.
    ApplyPersonText(KopiaOsoby, *pola);
    orma::showMessage(GetTekst(1891));
    PokazaneDaty = {KopiaOsoby.Dataur, KopiaOsoby.Datazg, KopiaOsoby.Datapog, KopiaOsoby.Datapoc,
                    KopiaOsoby.DataChrztu};
    MiejscowoscPoczatkowa = KopiaOsoby.Miejscowosc();
    // Loading is on so that the refresh does not count as typing, and the change flag is then set
    // by hand for the paste itself.
    Ladowanie = true;
    PokazDane();
    ZmianaNazwiska();
    Ladowanie = false;
    Szkielet.Zmieniono = true;
    PokazWiek();
    ZapiszEnabled = true;
    if (ZapiszSchowek)
        ZapiszSchowek(QString());
    OdswiezPola();
    Odswiez();
}

// ---- field behaviour -------------------------------------------------------------

bool PersonEditor::PierwszaLitera(QString& tekst, int kursor) const
{
    // Acts only for a person opened without a family or given name and only when the cursor stands
    // after the first letter: k becomes K. A true return tells the view that the text has changed.
    if (WersjaPrzegladarki() || Ladowanie || !BrakNazwy || tekst.isEmpty() || kursor != 1)
        return false;
    const QString pierwsza = QLocale().toUpper(tekst.left(1));
    if (pierwsza == tekst.left(1))
        return false;
    tekst = pierwsza + tekst.mid(1);
    return true;
}

void PersonEditor::LEImieExit()
{
    if (WersjaPrzegladarki() || !UstawieniaGlobalne::ProponujPlec)
        return;
    if (KopiaOsoby.Plec != 2 || Pola.Imie.isEmpty())
        return;
    ComboBoxPleclChange(Pola.Imie.endsWith(QLatin1Char('a'), Qt::CaseInsensitive) ? 0 : 1);
    OdswiezPola();
}

// Entering the empty birth-name field of a new man copies the family name into it and moves on.
// True reports that; a person already stored is left alone, as Nowa is off.
bool PersonEditor::LENazwiskoRodoweEnter()
{
    if (WersjaPrzegladarki() || !EdytowanaOsoba || !EdytowanaOsoba->Nowa || !EdytowanaOsoba->Rodowe.isEmpty())
        return false;
    if (!Pola.Rodowe.isEmpty() || Pola.Plec != 1)
        return false;
    Pola.Rodowe = Pola.Nazwisko;
    OdswiezPola();
    ZmianaNazwiska();
    Fokus(PersonFocus::NastepnaPoRodowym);
    return true;
}

// The new sex must be in Pola before the lists are renewed and the picture redrawn, because
// FillPodpowiedzi and RodzajZastepczy read it there. The viewer edition puts the copy's sex back.
void PersonEditor::ComboBoxPleclChange(int plec)
{
    if (WersjaPrzegladarki()) {
        Pola.Plec = KopiaOsoby.Plec;
        Szkielet.Zmieniono = false;
        OdswiezPola();
        Odswiez();
        return;
    }
    Pola.Plec = plec;
    if (!Ladowanie)
        Szkielet.Zmieniono = true;
    FillPodpowiedzi();
    OdswiezPodpowiedziWidoku();
    PokazWiek();
    ZapiszEnabled = Szkielet.Zmieniono;
    if (m_view)
        m_view->PrzerysujZdjecie();
    Odswiez();
}

// The death texts in Pola stay whichever way the box goes. The age is renewed because it and its
// colour depend on the box.
void PersonEditor::CBZmarlyClick(bool zmarly)
{
    if (WersjaPrzegladarki()) {
        Pola.Zmarly = KopiaOsoby.Zmarla;
        OdswiezPola();
        return;
    }
    Pola.Zmarly = zmarly;
    KartaGrobu.enabled = static_cast<bool>(Hooks.kartaGrobu) && zmarly;
    if (!Ladowanie)
        Szkielet.Zmieniono = true;
    ZapiszEnabled = Szkielet.Zmieniono;
    PokazWiek();
    Odswiez();
}

// The box itself was not clicked, so OdswiezPola has to bring it into line with Pola.
void PersonEditor::F10()
{
    if (WersjaPrzegladarki())
        return;
    CBZmarlyClick(!Pola.Zmarly);
    OdswiezPola();
    if (Pola.Zmarly)
        Fokus(PersonFocus::DataZgonu);
}

// Returns the field itself, so callers can write through it; birth also serves for values not
// listed.
QString& PersonEditor::TekstDaty(DatePole pole)
{
    switch (pole) {
    case DatePole::Zgon:
        return Pola.DataZgonu;
    case DatePole::Pogrzeb:
        return Pola.DataPog;
    case DatePole::Pochowek:
        return Pola.DataPoch;
    default:
        return Pola.DataUr;
    }
}

QString& PersonEditor::TekstMiejsca(MiejscePole pole)
{
    switch (pole) {
    case MiejscePole::Zgon:
        return Pola.MiejsceZgonu;
    case MiejscePole::Pogrzeb:
        return Pola.MiejscePog;
    case MiejscePole::Pochowek:
        return Pola.MiejscePochowku;
    case MiejscePole::Zamieszkanie:
        return Pola.Miejscowosc;
    default:
        return Pola.MiejsceUr;
    }
}

// The text is kept even if it does not read as a date: the return value lets the view show that,
// and the check on saving refuses it. In the viewer edition ZmianaPola restores the stored text.
bool PersonEditor::ZmianaDaty(DatePole pole, const QString& tekst)
{
    TekstDaty(pole) = tekst;
    ZmianaPola();
    PokazWiek();
    Odswiez();
    return IsValidDateText(tekst);
}

void PersonEditor::DataZDialogu(DatePole pole)
{
    if (WersjaPrzegladarki())
        return;
    KVData data;
    data.Parse(TekstDaty(pole));
    if (EdytujDate && EdytujDate(data)) {
        // Must stay in step with the field text, since PolaZKopii rebuilds the text from here.
        PokazaneDaty[static_cast<int>(pole)] = data;
        TekstDaty(pole) = data.ToDisplayText();
        Szkielet.Zmieniono = true;
        ZapiszEnabled = true;
        OdswiezPola();
    }
    PokazWiek();
    Odswiez();
    switch (pole) {
    case DatePole::Zgon:
        Fokus(PersonFocus::MiejsceZgonu);
        break;
    case DatePole::Pogrzeb:
        Fokus(PersonFocus::MiejscePog);
        break;
    case DatePole::Pochowek:
        Fokus(PersonFocus::MiejscePochowku);
        break;
    default:
        Fokus(PersonFocus::MiejsceUr);
        break;
    }
}

void PersonEditor::ComboBoxMiejsceUrExit(const QString& tekst)
{
    if (WersjaPrzegladarki() || !DodajNoweMiejsce(Baza(), tekst))
        return;
    FillMiejsca();
    OdswiezPodpowiedziWidoku();
}

void PersonEditor::ComboBoxMiejsceUrDblClick(MiejscePole pole)
{
    const EdycjaMiejsca wynik = EdytujMiejscePola(Baza(), TekstMiejsca(pole), Hooks.edytorMiejsca);
    if (!wynik.zapisano)
        return;
    if (wynik.nowe) {
        FillMiejsca();
        OdswiezPodpowiedziWidoku();
    }
    OdswiezPola();
    if (wynik.inny)
        ZmianaNazwiska();
}

void PersonEditor::PanelOznaczenieClick()
{
    if (WersjaPrzegladarki() || !WybierzKolor)
        return;
    QStringList uzyte;
    Baza().BuildSelectColorList(true, true, &uzyte);
    // A local value, so that cancelling the dialog leaves Pola.Kolor as it was.
    int kolor = Pola.Kolor;
    if (!WybierzKolor(kolor, uzyte))
        return;
    Pola.Kolor = kolor;
    Szkielet.Zmieniono = true;
    ZapiszEnabled = true;
    OdswiezPola();
    Odswiez();
}

void PersonEditor::BitBtnWybierzClick()
{
    if (WersjaPrzegladarki() || !WybierzRodziny)
        return;
    QString wybor = Pola.Grupa;
    if (!WybierzRodziny(Baza().Rodziny.Items(), wybor))
        return;
    Pola.Grupa = wybor;
    OdswiezPola();
    ZmianaNazwiska();
}

void PersonEditor::EdytujOpis(bool zgon)
{
    if (!Hooks.edytorTekstu)
        return;
    QString tekst = zgon ? Pola.OpisZgonu : Pola.Notatki;
    // The text editor opens before the edition is tested, so a viewer user can read a long text in
    // it, but the result is dropped.
    if (!Hooks.edytorTekstu(tekst, zgon ? QCoreApplication::translate("TFormDOsobowe", "Uwagi dot. zgonu")
                                        : QCoreApplication::translate("TFormDOsobowe", "Notatki")) ||
        WersjaPrzegladarki())
        return;
    if (zgon) {
        KopiaOsoby.SetRareText(TDaneOsoby::PoleOpiszgonu, tekst);
        Pola.OpisZgonu = ZLamaniami(tekst);
    } else {
        KopiaOsoby.Notatki = tekst;
        Pola.Notatki = ZLamaniami(tekst);
    }
    OdswiezPola();
    ZmianaPola();
}

void PersonEditor::LEemail1DblClick()
{
    const QString adres = Pola.Email.trimmed();
    // Only an address: anything that could make the link another kind of
    // command (a scheme, parameters, further recipients) is not handed on.
    if (adres.isEmpty() || adres.contains(QLatin1Char(':')) || adres.contains(QLatin1Char('?')) ||
        adres.contains(QLatin1Char(',')) || adres.contains(QLatin1Char(';')) || adres.contains(QLatin1Char(' ')) ||
        !adres.contains(QLatin1Char('@')))
        return;
    if (OtworzZewnetrznie)
        OtworzZewnetrznie(QStringLiteral("mailto:") + adres);
}

// ---- linked windows ---------------------------------------------------------------

void PersonEditor::NowaData(TDaneOsoby& o)
{
    o.Dataaktualizacji = Dzis();
}

void PersonEditor::BitBtn3adrClick()
{
    if (!EdytowanaOsoba || !Hooks.kontakt)
        return;
    // The window starts from the texts on screen and its results must return to Pola: the next
    // save copies these fields to the person, so old texts there would undo the window's work.
    KontaktWEdytorze pola{Pola.Miejscowosc, Pola.Telefon, Pola.Email};
    bool nowyPlace = false;
    const bool zapisano = KontaktPrzezEdytor(
        Baza(), *EdytowanaOsoba, pola, [this](TDaneOsoby& o) { return Hooks.kontakt(o, TytulOsoby()); }, &nowyPlace);
    if (zapisano) {
        Pola.Miejscowosc = pola.miejscowosc;
        Pola.Telefon = pola.telefon;
        Pola.Email = pola.email;
        OdswiezPola();
        if (nowyPlace) {
            FillMiejsca();
            OdswiezPodpowiedziWidoku();
        }
    }
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::BitBtn5inneClick()
{
    if (!EdytowanaOsoba || !Hooks.pozostaleDane)
        return;
    DaneDodatkoweWEdytorze pola{Pola.ZawodWykonywany, Pola.DataImienin, Pola.Zainteresowania};
    if (DaneDodatkowePrzezEdytor(Baza(), *EdytowanaOsoba, pola,
                                 [this](TDaneOsoby& o) { return Hooks.pozostaleDane(o, TytulOsoby()); })) {
        Pola.ZawodWykonywany = pola.zawodWykonywany;
        // Same dash form for an empty name day as in PolaZKopii.
        Pola.DataImienin = pola.dataImienin.isEmpty() ? QStringLiteral("  -  ") : pola.dataImienin;
        Pola.Zainteresowania = pola.zainteresowania;
        OdswiezPola();
    }
    UstawPrzyciski();
    Odswiez();
}

// Opens the documentation window; tasks are opened by DodajZadanie.
void PersonEditor::ZadaniaAdd()
{
    if (!EdytowanaOsoba || !Hooks.dokumentacja)
        return;
    DokumentacjaPrzezEdytor(*EdytowanaOsoba, KopiaOsoby,
                            [this](TDaneOsoby& o) { Hooks.dokumentacja(o, TytulOsoby()); });
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::BitBtn2zdaClick()
{
    if (!EdytowanaOsoba || !Hooks.zdarzenia)
        return;
    KVBaza& b = Baza();
    IdList ids = KopiaOsoby.Zdarzenia;
    // The flag is borrowed to learn whether this window added places: saved, cleared, tested, then
    // joined with its old value. If it was on and no place was added, the list is not refilled,
    // yet the flag ends up on again.
    const bool noweMiejsca = b.NoweMiejsca;
    b.NoweMiejsca = false;
    if (Hooks.zdarzenia(1, KopiaOsoby.Id, TytulOsoby(), ids)) {
        // Written to both objects at once, because PrzepiszDoOsoby does not copy events and a
        // later save would not bring them to the person.
        KopiaOsoby.Zdarzenia = ids;
        EdytowanaOsoba->Zdarzenia = ids;
        NowaData(*EdytowanaOsoba);
    }
    if (b.NoweMiejsca) {
        FillMiejsca();
        OdswiezPodpowiedziWidoku();
    }
    b.NoweMiejsca = noweMiejsca || b.NoweMiejsca;
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::BitBtn1zdClick()
{
    if (!EdytowanaOsoba || !Hooks.multimedia)
        return;
    KVBaza& b = Baza();
    MultimediaOsoby m;
    m.Tytul = TytulOsoby();
    m.Zdjecia = KopiaOsoby.Zdjecia;
    m.IdOsoby = KopiaOsoby.Id;
    m.IdDomyslne = KopiaOsoby.IdZdjecieDomyslne;
    if (const TKartaGrobu* karta = b.FindKartaGrobuForOsoba(KopiaOsoby.Id))
        m.ZdjeciaKarty = karta->Zdjecia;
    const bool zmiana = Hooks.multimedia(m);
    // Reset even when no change is reported, so that a count worked out before the window opened
    // is not shown again.
    KopiaOsoby.LiczbaMultimediow = -1;
    EdytowanaOsoba->LiczbaMultimediow = -1;
    if (zmiana) {
        // Both must name the same picture: SciezkaZdjecia reads the copy,
        // PokazWstawZdjecieDomyslne the person.
        for (TDaneOsoby* o : {&KopiaOsoby, EdytowanaOsoba}) {
            o->IdZdjecieDomyslne = m.IdDomyslne;
            o->Zdjecia = m.Zdjecia;
        }
        NowaData(*EdytowanaOsoba);
        if (m_view)
            m_view->PrzerysujZdjecie();
    }
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::BitBtnZrodlaClick()
{
    if (!EdytowanaOsoba || !Hooks.odwolania)
        return;
    IdList ids = KopiaOsoby.Odwolania;
    if (Hooks.odwolania(1, KopiaOsoby.Id, TytulOsoby(), ids)) {
        KopiaOsoby.Odwolania = ids;
        EdytowanaOsoba->Odwolania = ids;
        NowaData(*EdytowanaOsoba);
        Baza().MarkModified();
    }
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::SpeedButtonKomentOldClick()
{
    if (!EdytowanaOsoba || !Hooks.komentarze)
        return;
    // Unlike events and sources, comments go into the copy only and reach the person through
    // PrzepiszDoOsoby, so the change flag is set to ask for a save.
    KVCommentList kopia = KopiaOsoby.Komentarze;
    if (Hooks.komentarze(kopia, TytulOsoby()) && !WersjaPrzegladarki()) {
        KopiaOsoby.Komentarze = kopia;
        Szkielet.Zmieniono = true;
        ZapiszEnabled = true;
    }
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::DodajZadanie()
{
    if (!EdytowanaOsoba || !Hooks.zadania)
        return;
    Hooks.zadania(1, KopiaOsoby.Id);
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::MonografiaClick()
{
    if (!EdytowanaOsoba || !Hooks.monografia)
        return;
    Hooks.monografia(FolderMonografii(), Naglowek, MonografiaFileName(KopiaOsoby.Id), 1);
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::KartaGrobuPokaz()
{
    if (!EdytowanaOsoba || !Hooks.kartaGrobu)
        return;
    KVBaza& b = Baza();
    if (TKartaGrobu* karta = b.FindKartaGrobuForOsoba(KopiaOsoby.Id)) {
        if (Hooks.kartaGrobu(*karta, false) && gHost)
            gHost->UstawTytulOkna();
    } else if (!WersjaPrzegladarki()) {
        // The new card is in the database, already naming this person, while its window is open; a
        // false answer takes it out again. The viewer edition opens existing cards but makes none.
        auto* nowa = new TKartaGrobu;
        nowa->ID = b.NextId();
        nowa->Osoby.append(KopiaOsoby.Id);
        b.AddKartaGrobu(nowa);
        if (Hooks.kartaGrobu(*nowa, true)) {
            if (gHost)
                gHost->UstawTytulOkna();
        } else {
            b.DeleteKartaGrobu(nowa);
        }
    }
    UstawPrzyciski();
    Odswiez();
}

void PersonEditor::EdycjaCeremonialChrzest()
{
    if (WersjaPrzegladarki() || !Hooks.ceremonia)
        return;
    TDaneOsoby& k = KopiaOsoby;
    const KV_OpisOsoby opis = FormatOpisu();
    CeremoniaChrztu c;
    c.RelC = k.RelC();
    c.IdOsoby = k.Id;
    c.IdMatkaCh = k.IdMatkaCh;
    c.MatkaCh = k.GetMatkaChrzestnaLink(opis);
    c.IdOjciecCh = k.IdOjciecCh;
    c.OjciecCh = k.GetOjciecChrzestnyLink(opis);
    c.Miejsce = k.MiejsceChrztu();
    c.Data = k.DataChrztu;
    if (!Hooks.ceremonia(c))
        return;
    // The copy alone is changed; the person follows at the next save.
    k.IdMatkaCh = c.IdMatkaCh;
    k.IdOjciecCh = c.IdOjciecCh;
    k.SetRareText(TDaneOsoby::PoleRelC, c.RelC);
    // A godparent is kept either by id or as free text: once an id is set the text is emptied, so
    // the two cannot name different people.
    k.SetRareText(TDaneOsoby::PoleMatkaCh, c.IdMatkaCh == -1 ? c.MatkaCh : QString());
    k.MatkaChOsoba = nullptr;
    k.SetRareText(TDaneOsoby::PoleOjciecCh, c.IdOjciecCh == -1 ? c.OjciecCh : QString());
    k.OjciecChOsoba = nullptr;
    KVBaza& b = Baza();
    // Compared before the copy takes the new name, or no difference would show. Only a changed,
    // non-blank and unknown name is registered, and at once, even if the person is not saved
    // afterwards.
    if (c.Miejsce != k.MiejsceChrztu() && !c.Miejsce.trimmed().isEmpty() && !b.FindMiejsceByName(c.Miejsce)) {
        auto* miejsce = new TMiejsce;
        miejsce->ID = b.NextId();
        miejsce->Nazwa = c.Miejsce;
        miejsce->Miejscowosc = c.Miejsce;
        b.RegisterMiejsce(miejsce, QString(), -1, -1, -1);
        FillMiejsca();
        OdswiezPodpowiedziWidoku();
    }
    k.SetRareText(TDaneOsoby::PoleMiejsceChrztu, c.Miejsce);
    k.DataChrztu = c.Data;
    PokazaneDaty[4] = c.Data;
    Szkielet.Zmieniono = true;
    ZapiszEnabled = true;
    PokazDaneChrztu();
    Odswiez();
}

void PersonEditor::SpeedButtonWydrukClick(int co)
{
    // Printouts and the calculator are started by id, so unsaved changes would be missing from
    // them; a failed save stops them.
    if (!EdytowanaOsoba || !ZapiszJesliZmiana())
        return;
    const int id = KopiaOsoby.Id;
    switch (co) {
    case 0:
        // The calculator compares dates: without a readable birth date it does not open.
        if (Hooks.kalkulator && IsValidDateText(Pola.DataUr))
            Hooks.kalkulator(id);
        return;
    case 1:
        if (Hooks.arkusze)
            Hooks.arkusze(id);
        break;
    default:
        if (Hooks.raportSzczegolowy)
            Hooks.raportSzczegolowy(id, TytulOsoby());
        break;
    }
}

QString PersonEditor::SciezkaZdjecia() const
{
    // An id that is not found gives an empty path.
    const TZdjecie* z = Baza().FindZdjecie(KopiaOsoby.IdZdjecieDomyslne);
    return z ? z->GetFilePath(false) : QString();
}

int PersonEditor::RodzajZastepczy() const
{
    // Goes by the sex on screen, so an unsaved choice already counts: 3 for a woman, 4 for a man,
    // 100 if unknown.
    return Pola.Plec == 0 ? 3 : Pola.Plec == 1 ? 4 : 100;
}

void PersonEditor::PokazWstawZdjecieDomyslne()
{
    if (!EdytowanaOsoba)
        return;
    KVBaza& b = Baza();
    TDaneOsoby& o = *EdytowanaOsoba;
    if (o.IdZdjecieDomyslne == -1) {
        if (WersjaPrzegladarki() || !Hooks.wybierzZdjecie)
            return;
        TZdjecie* z = DodajZdjecieZPliku(b, Hooks.wybierzZdjecie());
        if (!z)
            return;
        // The new picture goes to both objects at once, since saving the form does not copy
        // pictures, and the old count is dropped from each.
        for (TDaneOsoby* x : {&o, &KopiaOsoby}) {
            x->IdZdjecieDomyslne = z->ID;
            x->Zdjecia.append(z->ID);
            x->LiczbaMultimediow = -1;
        }
        b.MarkModified();
        if (m_view)
            m_view->PrzerysujZdjecie();
        UstawPrzyciski();
        Odswiez();
        return;
    }
    const TZdjecie* z = b.FindZdjecie(o.IdZdjecieDomyslne);
    if (!z)
        return;
    if (Hooks.przegladarkaZdjec && Hooks.przegladarkaZdjec(o.Id, *z))
        return;
    // What the viewer cannot show goes to the system.
    OtworzZdjecieWSystemie(*z, OtworzZewnetrznie);
}
