/*
 * Runs the union editing window without drawing it: the state lives here and m_view, when there is
 * one, is told what to show again. ShowZwiazek copies a union into Pola, the change handlers work
 * on that copy and set Szkielet.Zmieniono, and ZapiszDane checks the dates and writes the copy
 * back. Children, photos, events and sources bypass the copy and go straight into the union.
 * Ladowanie keeps programmatic filling from counting as an edit, and the viewer edition turns
 * edits away or puts the stored values back. Windows opened from here are reached through Hooks
 * and Osoby, whose entries are tested before use.
 */
#include "editors/UnionEditor.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include "datafile/DaneDynamiczne.h"
#include "datafile/EditorLookups.h"
#include "datafile/MediaFiles.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/ZdjeciaOwners.h"
#include "editors/EditorPicture.h"
#include "editors/EditorPlaces.h"
#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"
#include "foundation/FileHelpers.h"
#include "foundation/MediaPaths.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "model/FilterLookups.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/LineBreaks.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "model/TextOrder.h"

namespace {

// A plain pointer that is only stored and handed out; nothing here creates or deletes the editor,
// so whoever sets it must also reset it before the editor goes away.
UnionEditor* gUnionEditor = nullptr;

double Dzis()
{
    return DateToDayNumber(Clock::Today());
}

// A count of 3 turns "Zadania" into "Zadania (3)"; zero leaves the text bare.
QString Licznik(const QString& tekst, int n)
{
    return n > 0 ? tekst + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') : tekst;
}

QString Oznaczona(const QString& tekst, bool dane)
{
    return dane ? tekst + QStringLiteral(" (...)") : tekst;
}

// The husband's and wife's names in the editor's header: description preset 4.
QString NazwaNaglowka(TDaneOsoby* osoba, const QString& brak)
{
    if (!osoba)
        return brak;
    KV_OpisOsoby opis;
    opis.InitByType(4);
    return osoba->GetDisplayName(opis);
}

} // namespace

UnionEditor* ProgramUnionEditor()
{
    return gUnionEditor;
}

void SetProgramUnionEditor(UnionEditor* editor)
{
    gUnionEditor = editor;
}

UnionEditor::UnionEditor()
{
    // The default opener gives the file to the system. It is a replaceable member, so a caller can
    // put another function in its place.
    OtworzZewnetrznie = [](const QString& plik) { QDesktopServices::openUrl(QUrl::fromLocalFile(plik)); };
}

const QStringList& UnionEditor::Ceremonie()
{
    // Translated once, at the first call, so the translator has to be installed before that; a
    // later change of language does not reach this list.
    static const QStringList lista = {QCoreApplication::translate("TFormEdycjaZwiazku", "Ślub kościelny"),
                                      QCoreApplication::translate("TFormEdycjaZwiazku", "Ślub cywilny"),
                                      QCoreApplication::translate("TFormEdycjaZwiazku", "Ślub konkordatowy"),
                                      QCoreApplication::translate("TFormEdycjaZwiazku", "Religijny"),
                                      QCoreApplication::translate("TFormEdycjaZwiazku", "Wyznaniowy")};
    return lista;
}

KVBaza& UnionEditor::Baza() const
{
    return gBaza ? *gBaza : ProgramDatabase();
}

// ---- view notifications -------------------------------------------------------

void UnionEditor::Odswiez()
{
    if (m_view)
        m_view->OdswiezStan();
}

void UnionEditor::OdswiezPola()
{
    if (m_view) {
        // The view's controls may report changes while they are being filled. Ladowanie makes the
        // handlers ignore them, and the former value is put back rather than false, so a call made
        // during loading does not end the loading early.
        const bool bylo = Ladowanie;
        Ladowanie = true;
        m_view->PokazPola();
        Ladowanie = bylo;
    }
}

void UnionEditor::OdswiezPodpowiedziWidoku()
{
    if (m_view)
        m_view->OdswiezPodpowiedzi();
}

void UnionEditor::Zamknij(bool ok)
{
    // ShowZwiazek sets Wynik to -1, so 1 or 0 here tells a finished window from one still open. It
    // is set before the view is told, so the view can already read it.
    Wynik = ok ? 1 : 0;
    if (m_view)
        m_view->Zamknij(ok);
}

// ---- opening and showing ---------------------------------------------------------

void UnionEditor::ShowZwiazek(int id, bool pojedyncza)
{
    KVBaza& b = Baza();
    Wynik = -1;
    Szkielet.Zmieniono = false;
    Ladowanie = true;
    Zwiazek = b.FindZwiazek(id);
    LabelID = QStringLiteral("ID: ") + QString::number(id);
    if (!Zwiazek) {
        Ladowanie = false;
        return;
    }
    TRodzina& z = *Zwiazek;
    z.RenumberDzieci();
    TDaneOsoby* maz = b.FindOsoba(z.Maz);
    TDaneOsoby* zona = b.FindOsoba(z.Zona);
    PanelDane1 = NazwaNaglowka(maz, QStringLiteral("N.N"));
    PanelDane2 = NazwaNaglowka(zona, QStringLiteral("N.N."));
    DaneMezaEnabled = z.Maz != -1;
    DaneZonyEnabled = z.Zona != -1;
    FillMiejsca();
    Szkielet.Przegladarka = WersjaPrzegladarki();
    Pojedyncza = pojedyncza;
    if (Pojedyncza) {
        // A window opened for one union has no neighbours; -1 on both sides disables the two
        // buttons.
        Szkielet.IdNastepny = Szkielet.IdPoprzedni = -1;
    } else {
        Szkielet.IdNastepny = b.GetNextZwiazekId(&z);
        Szkielet.IdPoprzedni = b.GetPrevZwiazekId(&z);
    }
    PoprzedniaEnabled = Szkielet.IdPoprzedni != -1;
    NastepnaEnabled = Szkielet.IdNastepny != -1;
    FillDane();
    // Has to follow FillDane: the tab names are built from Pola, and the button states set here
    // replace those FillDane gave for the viewer edition.
    UstawLiczniki();
    Ladowanie = false;
    // Cleared again after the filling, so the union opens as unchanged whatever happened while the
    // fields were set.
    Szkielet.Zmieniono = false;
    ZapiszEnabled = false;
    PokazInformacje();
    OdswiezPodpowiedziWidoku();
    OdswiezPola();
    Odswiez();
}

void UnionEditor::PolaZeZwiazku()
{
    const TRodzina& z = *Zwiazek;
    UnionFields& p = Pola;
    // A stored kind outside 0 to 3 is shown as 0, so the view is never asked to select an entry it
    // does not have; the end kind below is limited to 0 to 5 in the same way.
    p.RodzajZwiazku = z.TYPE_F >= 0 && z.TYPE_F <= 3 ? z.TYPE_F : 0;
    p.Ceremonia1Data = z.Ceremonia1.DataCeremonii.ToDisplayText();
    p.Ceremonia1Miejsce = z.Ceremonia1.MiejsceCeremonii;
    p.Ceremonia1Nazwa = z.Ceremonia1.NazwaCeremonii;
    p.Zareczyny = z.ENGA != 0;
    p.ZareczynyData = z.ENGA_D.ToDisplayText();
    p.ZareczynyMiejsce = z.ENGA_P;
    p.Ceremonia2Data = z.Ceremonia2.DataCeremonii.ToDisplayText();
    p.Ceremonia2Miejsce = z.Ceremonia2.MiejsceCeremonii;
    p.Ceremonia2Nazwa = z.Ceremonia2.NazwaCeremonii;
    p.Zakonczenie = z.END >= 0 && z.END <= 5 ? z.END : 0;
    p.ZakonczenieData = z.END_D.ToDisplayText();
    p.ZakonczenieMiejsce = z.END_P;
    p.SwiadekMaz = z.SwMTXT;
    p.SwiadekZona = z.SwZTXT;
    p.MName = z.MName;
    p.ZName = z.ZName;
    p.Atr1N = z.Atr1N;
    p.Atr1V = z.Atr1V;
    p.Atr2N = z.Atr2N;
    p.Atr2V = z.Atr2V;
    p.Kolor = z.SelectColor;
    p.UserID = z.USERID;
    p.Grupa = z.GRUPA;
    // The two long texts are brought to CR LF line breaks for the fields, and ZapiszDane stores
    // them in that form.
    p.Opis = WithCrLfLineBreaks(z.Opis);
    p.Notatki = WithCrLfLineBreaks(z.Notatki);
    p.DaneKompletne = z.DaneKompletne != 0;
    p.Bezdzietna = z.BezCh != 0;
    p.DaneZastrzezone = z.IsDaneZastrzezone();
}

void UnionEditor::FillDane()
{
    if (!Zwiazek)
        return;
    const TRodzina& z = *Zwiazek;
    const QString data = FormatDateTimeOrEmpty(z.DataAktualizacji, QStringLiteral("dd-MMM-yyyy"));
    LabelDataModyfikacji = data.isEmpty() ? QString() : GetTekst(603) + QStringLiteral(": ") + data;
    // The witnesses' ids are kept beside Pola, which holds only their names; WybierzSwiadka and
    // UsunSwiadka change the two together.
    SwiadekMazId = z.SwMID;
    SwiadekZonaId = z.SwZID;
    PolaZeZwiazku();
    FillDzieci(-1);
    if (WersjaPrzegladarki()) {
        Multimedia.enabled = !z.Zdjecia.isEmpty();
        Zrodla.enabled = !z.Odwolania.isEmpty();
        Zdarzenia.enabled = !z.Zdarzenia.isEmpty();
    }
    // ZmianaPola reads these by position to undo a tick in the viewer edition: 0 complete, 1
    // restricted, 2 childless. The order must stay the same in both places, and Pola must be
    // filled first.
    PoczatkoweFlagi = {Pola.DaneKompletne, Pola.DaneZastrzezone, Pola.Bezdzietna};
}

// Sets captions and states of the buttons from the union and the database, so it is called again
// after each linked window returns. A button needs its hook, and in the viewer edition most of
// them also need something to show.
void UnionEditor::UstawLiczniki()
{
    if (!Zwiazek)
        return;
    KVBaza& b = Baza();
    const TRodzina& z = *Zwiazek;
    const bool przegladarka = WersjaPrzegladarki();
    // The union's own photos and the group photos found for the two spouses are added: 2 and 3
    // give "(5)", and the group photos alone are enough to enable the button in the viewer
    // edition.
    const int multimedia = static_cast<int>(z.Zdjecia.size()) + b.CountZdjeciaGrupoweForOsoba(z.Maz, z.Zona);
    Multimedia.caption = Licznik(QCoreApplication::translate("TFormEdycjaZwiazku", "&Multimedia"), multimedia);
    Multimedia.enabled = static_cast<bool>(Hooks.multimedia) && (!przegladarka || multimedia > 0);
    Zdarzenia.caption = Licznik(QLatin1Char('&') + GetTekst(66), static_cast<int>(z.Zdarzenia.size()));
    Zdarzenia.enabled = static_cast<bool>(Hooks.zdarzenia) && (!przegladarka || !z.Zdarzenia.isEmpty());
    Zrodla.caption = Licznik(QLatin1Char('&') + GetTekst(286), static_cast<int>(z.Odwolania.size()));
    Zrodla.enabled = static_cast<bool>(Hooks.odwolania) && (!przegladarka || !z.Odwolania.isEmpty());

    const QString folder = PersonEditor::FolderMonografii();
    const QString plik = folder + MonografiaFileName(z.ID);
    // A monograph counts as present only when it is registered, the folder is known and the file
    // is on disk. Otherwise the other caption is shown, and the viewer edition, which could only
    // look at it, gets a disabled button.
    if (b.HasMonografia(z.ID) && !folder.isEmpty() && FileExistsEx(plik)) {
        Monografia.caption = GetTekst(293);
        Monografia.enabled = static_cast<bool>(Hooks.monografia);
    } else {
        Monografia.caption = GetTekst(294);
        Monografia.enabled = static_cast<bool>(Hooks.monografia) && !przegladarka;
    }
    const int komentarze = z.Komentarze.Count();
    Komentarze.caption = Licznik(QCoreApplication::translate("TFormEdycjaZwiazku", "Komentarze"), komentarze);
    Komentarze.enabled = static_cast<bool>(Hooks.komentarze) && (!przegladarka || komentarze > 0);
    // Kind 2 stands for a union here and in the hooks below; it keeps a person with the same id
    // from being counted.
    const int zadania = CountTodoItemsOf(b.Zadania, 2, z.ID);
    Zadania.caption = Licznik(QCoreApplication::translate("TFormEdycjaZwiazku", "Zadania"), zadania);
    Zadania.enabled = static_cast<bool>(Hooks.zadania) && (!przegladarka || zadania > 0);
    Wydruk.enabled = Hooks.raportSzczegolowy || Hooks.arkusze;
    UstawNazwyZakladek();
}

void UnionEditor::UstawNazwyZakladek()
{
    // Reads Pola rather than the union, so the " (...)" marks follow text that is typed but not
    // yet saved.
    const UnionFields& p = Pola;
    ZakladkaOpis = Oznaczona(GetTekst(68), !p.Opis.isEmpty()) + QStringLiteral(" / ") +
                   Oznaczona(GetTekst(257), !p.Notatki.isEmpty());
    bool info = false;
    for (const QString* t : {&p.SwiadekMaz, &p.SwiadekZona, &p.MName, &p.ZName, &p.Atr1N, &p.Atr2N, &p.Atr1V, &p.Atr2V})
        info = info || !t->isEmpty();
    ZakladkaInfo = Oznaczona(GetTekst(1090), info);
}

void UnionEditor::FillMiejsca()
{
    if (WersjaPrzegladarki())
        return;
    SortedStringList lista;
    FillMiejscaList(Baza(), lista, true);
    Miejsca = lista.Items();
}

void UnionEditor::PokazInformacje()
{
    if (!Zwiazek)
        return;
    TRodzina& z = *Zwiazek;
    // The four fields read below are taken after this call, so they reflect the spouses and dates
    // as they are now and not an earlier computation.
    z.ComputeDurationAndAges();
    const auto czesc = [&z](int tekst, int pole) -> QString {
        return GetTekst(tekst) + QStringLiteral(": ") + z.GetFieldText(pole, false);
    };
    Informacje = czesc(5110, 110) + QStringLiteral(" | ") + czesc(5111, 111) + QStringLiteral(" | ") +
                 czesc(5112, 112) + QStringLiteral(" | ") + czesc(5113, 113);
    // A union with no end kind that a spouse's death ended reads as the lists read it.
    KoniecPrzezSmierc = z.IsZonaZmarla() ? GetTekst(296) : z.IsMazZmarly() ? GetTekst(508) : QString();
}

// Rebuilds the rows from the union and asks the view to select the child with the given person id;
// -1 names no child. Row numbers and row entries taken before this call must not be used after it.
void UnionEditor::FillDzieci(int wybierz)
{
    if (!Zwiazek)
        return;
    Dzieci = WierszeDzieci(Baza(), *Zwiazek);
    KolumnaWatpliwych = SzerokoscKolumnyWatpliwych(Dzieci);
    ZakladkaDzieci = GetTekst(67) + QStringLiteral(" (") + QString::number(Dzieci.size()) + QLatin1Char(')');
    if (m_view)
        m_view->OdswiezDzieci(wybierz);
}

void UnionEditor::FormActivate()
{
    if (!Zwiazek)
        return;
    // The text is shown only when the check of the spouses fails; the window opens in either case.
    QString komunikat;
    if (!Zwiazek->CheckMalzonkowie(komunikat))
        orma::showMessage(komunikat);
}

QString UnionEditor::SciezkaZdjecia() const
{
    if (!Zwiazek)
        return {};
    const TZdjecie* z = Baza().FindZdjecie(Zwiazek->IdZdjecieDom);
    return z ? z->GetFilePath(false) : QString();
}

// ---- editing ---------------------------------------------------------------------

void UnionEditor::ZmianaPola()
{
    if (Ladowanie)
        return;
    if (WersjaPrzegladarki()) {
        // Nothing changed in the viewer edition lasts.
        Pola.DaneKompletne = PoczatkoweFlagi[0];
        Pola.DaneZastrzezone = PoczatkoweFlagi[1];
        Pola.Bezdzietna = PoczatkoweFlagi[2];
        OdswiezPola();
        return;
    }
    Szkielet.Zmieniono = true;
    ZapiszEnabled = true;
    Odswiez();
}

// True tells the caller that the change was turned away and the stored values are back on screen,
// so the caller must stop there. In the full edition it does nothing and gives false.
bool UnionEditor::PrzywrocWPrzegladarce()
{
    if (!WersjaPrzegladarki())
        return false;
    // The viewer edition shows the stored values again.
    Szkielet.Zmieniono = false;
    if (Zwiazek)
        PolaZeZwiazku();
    OdswiezPola();
    Odswiez();
    return true;
}

void UnionEditor::ZmianaRodzaju()
{
    if (Ladowanie || PrzywrocWPrzegladarce())
        return;
    ZmianaPola();
}

// A wrong date is still kept in Pola, so the user can go on typing. The result says whether the
// text is valid now, also while loading and in the viewer edition; ZapiszDane is what refuses to
// store it.
bool UnionEditor::ZmianaDaty(UnionDate ktora, const QString& tekst)
{
    if (!Ladowanie && !WersjaPrzegladarki()) {
        TekstDaty(ktora) = tekst;
        ZmianaPola();
    }
    return IsValidDateText(tekst);
}

bool UnionEditor::ZmianaMiejsca(UnionDate ktora, QString& tekst, int kursor)
{
    if (Ladowanie)
        return false;
    if (PrzywrocWPrzegladarce())
        return false;
    bool zmieniony = false;
    // A cursor at 1 means the first letter has just been typed. For "kraków" the text becomes
    // "Kraków" and the result is true, which tells the view to show `tekst` again; with the cursor
    // elsewhere the case is left as typed.
    if (!tekst.isEmpty() && kursor == 1) {
        const QString pierwsza = QLocale().toUpper(tekst.left(1));
        if (pierwsza != tekst.left(1)) {
            tekst = pierwsza + tekst.mid(1);
            zmieniony = true;
        }
    }
    TekstMiejsca(ktora) = tekst;
    ZmianaPola();
    return zmieniony;
}

void UnionEditor::ZmianaOpisu()
{
    if (Ladowanie || WersjaPrzegladarki())
        return;
    ZmianaPola();
    UstawNazwyZakladek();
    // ZmianaPola refreshed the view before the tab names were rebuilt, so a second refresh is
    // needed for them to show.
    Odswiez();
}

void UnionEditor::ZmianaNazw()
{
    if (Ladowanie || PrzywrocWPrzegladarce())
        return;
    ZmianaPola();
    UstawNazwyZakladek();
    Odswiez();
}

// Gives a reference into Pola, so assigning to it edits the working copy and not the union. Values
// without a case of their own lead to the first ceremony.
QString& UnionEditor::TekstDaty(UnionDate ktora)
{
    switch (ktora) {
    case UnionDate::Zareczyny:
        return Pola.ZareczynyData;
    case UnionDate::Ceremonia2:
        return Pola.Ceremonia2Data;
    case UnionDate::Zakonczenie:
        return Pola.ZakonczenieData;
    default:
        return Pola.Ceremonia1Data;
    }
}

QString& UnionEditor::TekstMiejsca(UnionDate ktora)
{
    switch (ktora) {
    case UnionDate::Zareczyny:
        return Pola.ZareczynyMiejsce;
    case UnionDate::Ceremonia2:
        return Pola.Ceremonia2Miejsce;
    case UnionDate::Zakonczenie:
        return Pola.ZakonczenieMiejsce;
    default:
        return Pola.Ceremonia1Miejsce;
    }
}

void UnionEditor::DataZDialogu(UnionDate ktora)
{
    if (WersjaPrzegladarki())
        return;
    KVData data;
    data.Parse(TekstDaty(ktora));
    // The dialog works on a parsed copy, so cancelling leaves the text as it was. On acceptance
    // the text is written in the display form, and the focus moves on to the place either way.
    if (EdytujDate && EdytujDate(data)) {
        TekstDaty(ktora) = data.ToDisplayText();
        Szkielet.Zmieniono = true;
        ZapiszEnabled = true;
        OdswiezPola();
        Odswiez();
    }
    if (m_view)
        m_view->Fokus(UnionFocus::Miejsce, ktora);
}

void UnionEditor::MiejsceExit(const QString& tekst)
{
    // Leaving the field goes further only when the place was added to the database; the
    // suggestions are then collected again so that it is offered at once.
    if (WersjaPrzegladarki() || !DodajNoweMiejsce(Baza(), tekst))
        return;
    FillMiejsca();
    OdswiezPodpowiedziWidoku();
}

void UnionEditor::MiejsceDblClick(UnionDate ktora)
{
    const EdycjaMiejsca wynik = EdytujMiejscePola(Baza(), TekstMiejsca(ktora), Hooks.edytorMiejsca);
    if (!wynik.zapisano)
        return;
    // The two results are independent: a new place means new suggestions, while only a different
    // text in the field marks the union as unsaved.
    if (wynik.nowe) {
        FillMiejsca();
        OdswiezPodpowiedziWidoku();
    }
    if (wynik.inny) {
        Szkielet.Zmieniono = true;
        ZapiszEnabled = true;
    }
    OdswiezPola();
    Odswiez();
}

void UnionEditor::PanelOznaczenieClick()
{
    if (WersjaPrzegladarki() || !WybierzKolor)
        return;
    QStringList uzyte;
    Baza().BuildSelectColorList(true, true, &uzyte);
    // The picker gets a copy, so a refusal leaves Pola as it was. The colours already in use are
    // passed along for it to offer.
    int kolor = Pola.Kolor;
    if (!WybierzKolor(kolor, uzyte))
        return;
    Pola.Kolor = kolor;
    Szkielet.Zmieniono = true;
    ZapiszEnabled = true;
    OdswiezPola();
    Odswiez();
}

void UnionEditor::BitBtnWybierzClick()
{
    if (WersjaPrzegladarki() || !WybierzRodziny)
        return;
    QString wybor = Pola.Grupa;
    if (!WybierzRodziny(Baza().Rodziny.Items(), wybor))
        return;
    Pola.Grupa = wybor;
    if (!Ladowanie)
        Szkielet.Zmieniono = true;
    ZapiszEnabled = Szkielet.Zmieniono;
    OdswiezPola();
    Odswiez();
}

// ---- saving, closing, moving ------------------------------------------------------

void UnionEditor::ZapiszDane()
{
    if (!Zwiazek) {
        Szkielet.Zmieniono = false;
        ZapiszEnabled = false;
        Odswiez();
        if (Pojedyncza)
            Zamknij(true);
        return;
    }
    TRodzina& z = *Zwiazek;
    UnionFields& p = Pola;
    // The old places are copied before anything is overwritten. They are compared with `nowe`
    // position by position, so both arrays must keep the same order.
    const QString stare[4] = {z.Ceremonia1.MiejsceCeremonii, z.Ceremonia2.MiejsceCeremonii, z.ENGA_P, z.END_P};
    // The dates in their order; nothing is written while one is wrong.
    const struct
    {
        UnionDate ktora;
        bool sprawdzana;
    } daty[] = {{UnionDate::Ceremonia1, true},
                {UnionDate::Zareczyny, p.Zareczyny},
                {UnionDate::Ceremonia2, true},
                {UnionDate::Zakonczenie, p.Zakonczenie != 0}};
    for (const auto& d : daty) {
        if (d.sprawdzana && !IsValidDateText(TekstDaty(d.ktora))) {
            orma::showMessage(GetTekst(1));
            if (m_view)
                m_view->Fokus(UnionFocus::Data, d.ktora);
            return;
        }
    }
    const auto data = [](const QString& tekst) {
        KVData d;
        d.Parse(tekst);
        return d;
    };
    z.DaneKompletne = p.DaneKompletne ? 1 : 0;
    z.BezCh = p.Bezdzietna ? 1 : 0;
    z.DaneZa = p.DaneZastrzezone ? 1 : 0;
    z.TYPE_F = p.RodzajZwiazku;
    z.ENGA = p.Zareczyny ? 1 : 0;
    z.Ceremonia1.DataCeremonii = data(p.Ceremonia1Data);
    z.Ceremonia1.MiejsceCeremonii = p.Ceremonia1Miejsce;
    z.Ceremonia1.NazwaCeremonii = p.Ceremonia1Nazwa;
    if (z.ENGA == 1) {
        z.ENGA_D = data(p.ZareczynyData);
        z.ENGA_P = p.ZareczynyMiejsce;
    }
    z.Ceremonia2.DataCeremonii = data(p.Ceremonia2Data);
    z.Ceremonia2.MiejsceCeremonii = p.Ceremonia2Miejsce;
    z.Ceremonia2.NazwaCeremonii = p.Ceremonia2Nazwa;
    z.END = p.Zakonczenie;
    if (z.END > 0) {
        z.END_D = data(p.ZakonczenieData);
        z.END_P = p.ZakonczenieMiejsce;
    }
    // Without an engagement its date and place are emptied in the union and in Pola, so the fields
    // show what was stored. The end of the union is treated alike when its kind is 0.
    if (z.ENGA == 0) {
        z.ENGA_D.Clear();
        z.ENGA_P.clear();
        p.ZareczynyData.clear();
        p.ZareczynyMiejsce.clear();
    }
    if (z.END == 0) {
        z.END_D.Clear();
        z.END_P.clear();
        p.ZakonczenieData.clear();
        p.ZakonczenieMiejsce.clear();
    }
    z.DataAktualizacji = Dzis();
    z.USERID = p.UserID;
    z.GRUPA = p.Grupa;
    z.SwMID = SwiadekMazId;
    z.SwZID = SwiadekZonaId;
    z.SwMTXT = p.SwiadekMaz;
    z.SwZTXT = p.SwiadekZona;
    z.MName = p.MName;
    z.ZName = p.ZName;
    z.Atr1V = p.Atr1V;
    z.Atr2V = p.Atr2V;
    z.Atr1N = p.Atr1N;
    z.Atr2N = p.Atr2N;
    z.Opis = p.Opis;
    z.Notatki = p.Notatki;
    z.SelectColor = p.Kolor;

    KVBaza& b = Baza();
    // Taken after the clearing above, so an engagement place removed by unticking the box counts
    // as a change too.
    const QString nowe[4] = {z.Ceremonia1.MiejsceCeremonii, z.Ceremonia2.MiejsceCeremonii, z.ENGA_P, z.END_P};
    if (!std::equal(std::begin(stare), std::end(stare), std::begin(nowe))) {
        b.MiejscaNieaktualne = true;
        b.RegisterMiejscaZwiazku(z);
        // Windows that opened this editor can clear this flag beforehand and test it afterwards,
        // as EdytujDziecko does around the person editor, to know whether to reload their
        // suggestions.
        b.NoweMiejsca = true;
    }
    ResetZwiazekCache(b, &z, true, true);
    b.MarkModified();
    PokazInformacje();
    Szkielet.Zmieniono = false;
    ZapiszEnabled = false;
    LabelDataModyfikacji =
        GetTekst(603) + QStringLiteral(": ") + FormatDateTimeOrEmpty(z.DataAktualizacji, QStringLiteral("dd-MMM-yyyy"));
    OdswiezPola();
    Odswiez();
    if (m_view)
        m_view->Fokus(UnionFocus::Zamknij, UnionDate::Ceremonia1);
    // A window opened for a single union closes after a successful save; a failed check has
    // returned long before this.
    if (Pojedyncza)
        Zamknij(true);
}

bool UnionEditor::FormClose()
{
    Szkielet.Przegladarka = WersjaPrzegladarki();
    // The shell decides about closing and gets the save as a callback, so the edition flag it uses
    // is brought up to date first.
    return Szkielet.MoznaZamknac([this] { ZapiszDane(); });
}

QString UnionEditor::TytulPary(const QString& separator) const
{
    if (!Zwiazek)
        return {};
    return Zwiazek->GetMazName(&OpisOsobyRaportu) + separator + Zwiazek->GetZonaName(&OpisOsobyRaportu);
}

// Renews the owner's name kept for the union's photos, as the spouses may have been renamed
// meanwhile. Zwiazek must still be the union being left, so PrzejdzDo calls it before loading the
// next one.
void UnionEditor::PoZamknieciu()
{
    if (WersjaPrzegladarki() || !Zwiazek)
        return;
    TRodzina& z = *Zwiazek;
    KVBaza& b = Baza();
    const auto nazwa = [&b](int id) {
        TDaneOsoby* o = b.FindOsoba(id);
        return o ? o->GetDisplayName(OpisOsobyRaportu) : QStringLiteral("N.N");
    };
    UpdateZdjeciaOwner(b, 2, z.ID, nazwa(z.Maz) + QLatin1Char(' ') + nazwa(z.Zona), z.Zdjecia, z.IdZdjecieDom);
}

void UnionEditor::Przejdz(bool wstecz)
{
    Szkielet.Przegladarka = WersjaPrzegladarki();
    // A result of -1 means staying on the present union; the save is handed over for the case that
    // there are unsaved changes.
    const int id = Szkielet.CelPrzejscia(wstecz, [this] { ZapiszDane(); });
    if (id != -1)
        PrzejdzDo(id);
}

void UnionEditor::PrzejdzDo(int id)
{
    PoZamknieciu();
    // Checked before ShowZwiazek, which would drop the present union for an unknown id; this way
    // it stays on screen.
    if (!Baza().FindZwiazek(id))
        return;
    ShowZwiazek(id, false);
    if (m_view)
        m_view->PrzerysujZdjecie();
    if (OdswiezListeZwiazkow)
        OdswiezListeZwiazkow(id);
}

// ---- children ------------------------------------------------------------------------

bool UnionEditor::WierszIstnieje(int wiersz) const
{
    // Also tests Zwiazek, so methods that pass this check may use the union and the row without
    // further tests.
    return Zwiazek && wiersz >= 0 && wiersz < Dzieci.size();
}

UnionEditor::PrzyciskiDzieci UnionEditor::StanDzieci(int wiersz) const
{
    PrzyciskiDzieci s;
    // Sorting concerns the whole list, so it does not depend on a selected row; the remaining
    // buttons stay off without one.
    s.sortuj = Zwiazek && Zwiazek->GetDzieckoCount() > 0;
    if (!WierszIstnieje(wiersz))
        return s;
    s.edytuj = s.adopcja = s.watpliwe = s.usun = true;
    s.gora = wiersz > 0;
    s.dol = wiersz < Dzieci.size() - 1;
    return s;
}

void UnionEditor::WidokDzieci(int idOsoby)
{
    FillDzieci(idOsoby);
    Odswiez();
}

void UnionEditor::PoZmianieDzieci(int idOsoby)
{
    // Changes to the children are in the union already, so they are stamped and marked in the
    // database here and do not wait for ZapiszDane. Zwiazek is not tested; the caller must have
    // done so.
    Zwiazek->DataAktualizacji = Dzis();
    Baza().MarkModified();
    WidokDzieci(idOsoby);
}

void UnionEditor::NoweDzieckoClick(int rodzaj)
{
    if (!Zwiazek)
        return;
    const int id = NoweDziecko(Baza(), *Zwiazek, rodzaj, Osoby);
    if (id != -1)
        WidokDzieci(id);
}

void UnionEditor::DolaczDzieckoZlisty()
{
    if (!Zwiazek)
        return;
    const int id = WybierzDzieci(Baza(), *Zwiazek, Osoby);
    if (id != -1) {
        Baza().MarkModified();
        WidokDzieci(id);
    }
}

void UnionEditor::EdytujDziecko(int wiersz)
{
    if (!WierszIstnieje(wiersz) || !Osoby.edytorOsoby)
        return;
    KVBaza& b = Baza();
    TDaneOsoby* o = b.FindOsoba(Dzieci.at(wiersz).idOsoby);
    if (!o)
        return;
    const int id = o->Id;
    // Cleared so that the test after the editor returns sees only places added meanwhile. The
    // person's id is read beforehand, so the selection does not depend on the pointer after the
    // editor has run.
    b.NoweMiejsca = false;
    Osoby.edytorOsoby(*o, 10);
    WidokDzieci(id);
    if (b.NoweMiejsca) {
        FillMiejsca();
        OdswiezPodpowiedziWidoku();
    }
}

void UnionEditor::UsunDziecko(int wiersz)
{
    if (!WierszIstnieje(wiersz))
        return;
    // The child to select is chosen before the removal, since the rows are rebuilt afterwards. Of
    // three rows, removing the middle one selects the third, removing the third selects the
    // second; a sole child leaves -1.
    const int sasiad = wiersz + 1 < Dzieci.size() ? Dzieci.at(wiersz + 1).idOsoby
                       : wiersz > 0               ? Dzieci.at(wiersz - 1).idOsoby
                                                  : -1;
    if (UsunDzieckoZeZwiazku(Baza(), *Zwiazek, Dzieci.at(wiersz).idOsoby) == 1)
        WidokDzieci(sasiad);
}

void UnionEditor::Przesun(int wiersz, bool wGore)
{
    if (!WierszIstnieje(wiersz))
        return;
    TRodzina& z = *Zwiazek;
    const int id = Dzieci.at(wiersz).idOsoby;
    int indeks = -1;
    // The row's entry is looked up in the union by its pointer, so the exchange works on the
    // position in the union's own list and does not rely on the row number.
    for (int i = 0; i < z.GetDzieckoCount(); ++i)
        if (z.GetDzieckoItem(i) == Dzieci.at(wiersz).wpis)
            indeks = i;
    if (indeks < 0)
        return;
    if (wGore && indeks > 0) {
        z.ExchangeDzieci(indeks, indeks - 1);
        z.DataAktualizacji = Dzis();
    } else if (!wGore && indeks < z.GetDzieckoCount() - 1) {
        z.ExchangeDzieci(indeks, indeks + 1);
        z.DataAktualizacji = Dzis();
    }
    // The children's numbers follow their positions, so they are set again after the exchange and
    // before the rows are rebuilt.
    z.RenumberDzieci();
    Baza().MarkModified();
    WidokDzieci(id);
}

void UnionEditor::SortujDzieci()
{
    if (!Zwiazek)
        return;
    Zwiazek->SortDzieci();
    PoZmianieDzieci(-1);
}

// One method serves both flags through a pointer to member. A flag that is set is cleared with a
// message and no question; one that is not set is raised only after a yes. The id is read first
// because the rows, and so the selection, are renewed at the end.
void UnionEditor::ZmienZnacznikDziecka(int wiersz, int TDziecko::*znacznik, int usuniety, int pytanie)
{
    if (!WierszIstnieje(wiersz))
        return;
    TDziecko* d = Dzieci.at(wiersz).wpis;
    const int id = d->IdOsoby;
    if (d->*znacznik) {
        orma::showMessage(GetTekst(usuniety));
        d->*znacznik = 0;
    } else if (orma::askTakNie(GetTekst(pytanie))) {
        d->*znacznik = 1;
    } else {
        // After a no the rows are drawn again with the old state, and neither the update date nor
        // the database is touched.
        WidokDzieci(id);
        return;
    }
    PoZmianieDzieci(id);
}

void UnionEditor::UstawJakoAdopcja(int wiersz)
{
    ZmienZnacznikDziecka(wiersz, &TDziecko::Adopcja, 598, 247);
}

void UnionEditor::BitBtnWatpliweClick(int wiersz)
{
    ZmienZnacznikDziecka(wiersz, &TDziecko::Watpliwe, 597, 596);
}

// ---- witnesses, suggestions, linked windows -------------------------------------------

void UnionEditor::WybierzSwiadka(int ktory)
{
    if (!Zwiazek || !Osoby.wybierzOsoby)
        return;
    const QList<int> wybrane = Osoby.wybierzOsoby(true, true, true);
    if (wybrane.isEmpty())
        return;
    // Only the first of the chosen persons is used, and neither spouse is accepted as a witness of
    // their own union.
    const int id = wybrane.first();
    if (id == Zwiazek->Maz) {
        orma::showMessage(GetTekst(600));
        return;
    }
    if (id == Zwiazek->Zona) {
        orma::showMessage(GetTekst(601));
        return;
    }
    TDaneOsoby* o = Baza().FindOsoba(id);
    if (!o)
        return;
    (ktory == 1 ? Pola.SwiadekMaz : Pola.SwiadekZona) = NazwaOsoby(*o);
    (ktory == 1 ? SwiadekMazId : SwiadekZonaId) = id;
    OdswiezPola();
    ZmianaNazw();
}

void UnionEditor::UsunSwiadka(int ktory)
{
    (ktory == 1 ? Pola.SwiadekMaz : Pola.SwiadekZona).clear();
    (ktory == 1 ? SwiadekMazId : SwiadekZonaId) = -1;
    OdswiezPola();
    ZmianaNazw();
}

QStringList UnionEditor::NazwiskaWZwiazku(bool maz) const
{
    if (WersjaPrzegladarki())
        return {};
    SortedStringList lista;
    // Two fields are gathered into one sorted list, from the persons of the sex asked for, so the
    // suggestions for a husband and a wife differ.
    CollectFieldValues(Baza(), 2, lista, true, ZbieranieRodzaj::OsobyPlci, maz ? 1 : 0);
    CollectFieldValues(Baza(), 3, lista, false, ZbieranieRodzaj::OsobyPlci, maz ? 1 : 0);
    return lista.Items();
}

QStringList UnionEditor::NazwyAtrybutow() const
{
    if (WersjaPrzegladarki())
        return {};
    SortedStringList lista;
    CollectFieldValues(Baza(), 180, lista, true, ZbieranieRodzaj::Zwiazki);
    CollectFieldValues(Baza(), 182, lista, false, ZbieranieRodzaj::Zwiazki);
    return lista.Items();
}

void UnionEditor::EdytujDlugiTekst(bool opis)
{
    if (WersjaPrzegladarki() || !Hooks.edytorTekstu)
        return;
    QString& pole = opis ? Pola.Opis : Pola.Notatki;
    QString tekst = pole;
    if (!Hooks.edytorTekstu(tekst, opis ? QCoreApplication::translate("TFormEdycjaZwiazku", "Opis")
                                        : QCoreApplication::translate("TFormEdycjaZwiazku", "Notatki")))
        return;
    pole = WithCrLfLineBreaks(tekst);
    // The fields are shown before ZmianaOpisu marks the change; the other order would refresh the
    // state while the view still held the old text.
    OdswiezPola();
    ZmianaOpisu();
}

void UnionEditor::DaneMalzonka(bool maz)
{
    if (!Zwiazek || !Osoby.edytorOsoby)
        return;
    KVBaza& b = Baza();
    TDaneOsoby* o = b.FindOsoba(maz ? Zwiazek->Maz : Zwiazek->Zona);
    if (!o)
        return;
    b.NoweMiejsca = false;
    Osoby.edytorOsoby(*o, 10);
    (maz ? PanelDane1 : PanelDane2) = NazwaNaglowka(o, QString());
    if (b.NoweMiejsca) {
        FillMiejsca();
        OdswiezPodpowiedziWidoku();
    }
    PokazInformacje();
    Odswiez();
}

void UnionEditor::BitBtn1zdClick()
{
    if (!Zwiazek || !Hooks.multimedia)
        return;
    TRodzina& z = *Zwiazek;
    // The window edits copies of the photo list and the default photo; they reach the union only
    // when it returns true.
    MultimediaZwiazku m;
    m.TytulMeza = z.GetMazName(&OpisOsobyRaportu);
    m.TytulZony = z.GetZonaName(&OpisOsobyRaportu);
    m.Zdjecia = z.Zdjecia;
    m.IdMeza = z.Maz;
    m.IdZony = z.Zona;
    m.IdDomyslne = z.IdZdjecieDom;
    if (Hooks.multimedia(m)) {
        z.IdZdjecieDom = m.IdDomyslne;
        z.Zdjecia = m.Zdjecia;
        z.DataAktualizacji = Dzis();
        if (m_view)
            m_view->PrzerysujZdjecie();
    }
    UstawLiczniki();
    Odswiez();
}

void UnionEditor::PaintBoxZdjecieClick()
{
    if (!Zwiazek)
        return;
    KVBaza& b = Baza();
    TRodzina& z = *Zwiazek;
    // Without a default photo the click adds one; with one it shows it. An id whose photo is not
    // found does nothing.
    if (z.IdZdjecieDom == -1) {
        if (WersjaPrzegladarki() || !Hooks.wybierzZdjecie)
            return;
        TZdjecie* nowe = DodajZdjecieZPliku(b, Hooks.wybierzZdjecie());
        if (!nowe)
            return;
        // The new photo becomes the default and joins the union's list; both are needed, since the
        // picture is found by the first and the counter uses the second.
        z.IdZdjecieDom = nowe->ID;
        z.Zdjecia.append(nowe->ID);
        b.MarkModified();
        if (m_view)
            m_view->PrzerysujZdjecie();
        UstawLiczniki();
        Odswiez();
        return;
    }
    const TZdjecie* zdjecie = b.FindZdjecie(z.IdZdjecieDom);
    if (!zdjecie)
        return;
    // The program's own viewer comes first, and the system's one is used when there is no hook or
    // the hook gives false.
    if (Hooks.przegladarkaZdjec && Hooks.przegladarkaZdjec(2, z.ID, *zdjecie))
        return;
    OtworzZdjecieWSystemie(*zdjecie, OtworzZewnetrznie);
}

void UnionEditor::BitBtn2zdaClick()
{
    if (!Zwiazek || !Hooks.zdarzenia)
        return;
    KVBaza& b = Baza();
    TRodzina& z = *Zwiazek;
    // A copy goes to the window, so a cancelled edit leaves the union's list intact. New places
    // are checked for even then, as they can be added without the events being accepted.
    IdList ids = z.Zdarzenia;
    b.NoweMiejsca = false;
    if (Hooks.zdarzenia(2, z.ID, PanelDane1 + QLatin1Char(' ') + PanelDane2, ids)) {
        z.Zdarzenia = ids;
        z.DataAktualizacji = Dzis();
        b.MarkModified();
    }
    if (b.NoweMiejsca) {
        FillMiejsca();
        OdswiezPodpowiedziWidoku();
    }
    UstawLiczniki();
    Odswiez();
}

void UnionEditor::BitBtnZrodlaClick()
{
    if (!Zwiazek || !Hooks.odwolania)
        return;
    TRodzina& z = *Zwiazek;
    IdList ids = z.Odwolania;
    if (Hooks.odwolania(2, z.ID, PanelDane1 + QLatin1Char(' ') + PanelDane2, ids)) {
        z.Odwolania = ids;
        z.DataAktualizacji = Dzis();
        Baza().MarkModified();
    }
    UstawLiczniki();
    Odswiez();
}

void UnionEditor::SpeedButtonKomentClick()
{
    if (!Zwiazek || !Hooks.komentarze)
        return;
    KVCommentList kopia = Zwiazek->Komentarze;
    // The viewer edition may read the comments, but whatever it changed in the copy is dropped.
    if (Hooks.komentarze(kopia, TytulPary(GetTekst(539))) && !WersjaPrzegladarki()) {
        Zwiazek->Komentarze = kopia;
        // The comments are in the union already; marking the state as unsaved leads the user to
        // ZapiszDane, which stamps the date and marks the database.
        Szkielet.Zmieniono = true;
        ZapiszEnabled = true;
    }
    UstawLiczniki();
    Odswiez();
}

void UnionEditor::BitBtnZadaniaClick()
{
    if (!Zwiazek || !Hooks.zadania)
        return;
    Hooks.zadania(2, Zwiazek->ID);
    // Tasks live in the database and not in the union, so there is nothing to copy back, only the
    // number on the button to renew.
    UstawLiczniki();
    Odswiez();
}

void UnionEditor::BitBtnMonografiaClick()
{
    if (!Zwiazek || !Hooks.monografia)
        return;
    Hooks.monografia(PersonEditor::FolderMonografii(), TytulPary(QStringLiteral(" ")), MonografiaFileName(Zwiazek->ID),
                     2);
    // The file may have appeared or gone while the window was open, so the caption and the state
    // are worked out again.
    UstawLiczniki();
    Odswiez();
}

void UnionEditor::SpeedButtonWydrukClick(int co)
{
    if (!Zwiazek)
        return;
    // The printouts get only the union's id, so changes still in Pola have to be stored first. If
    // a wrong date stopped the save, Zmieniono is still set and nothing is printed.
    if (Szkielet.Zmieniono) {
        ZapiszDane();
        if (Szkielet.Zmieniono)
            return;
    }
    if (co == 1) {
        if (Hooks.arkusze)
            Hooks.arkusze(2, Zwiazek->ID);
    } else if (Hooks.raportSzczegolowy) {
        Hooks.raportSzczegolowy(2, Zwiazek->ID, TytulPary(QStringLiteral(" ")));
    }
}
