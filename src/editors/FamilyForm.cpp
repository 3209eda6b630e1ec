/*
 * Fills the family form around one person and carries out the edits started from it. FillFormularz
 * resolves the person, the shown union, both spouses' parents and the grandparents into pointers,
 * then builds labels, menus, arrows and button states from them. The editing methods change the
 * records and end in a refill, mostly through Odswiez, because the pointers and texts describe
 * only the state at the last fill. Link targets written into the labels come back through Link,
 * which parses and dispatches them. The history holds person ids, newest first, and
 * PozycjaHistorii marks the one shown.
 */
#include "editors/FamilyForm.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "datafile/DaneDynamiczne.h"
#include "datafile/FamilyLinks.h"
#include "datafile/RecordTextServices.h"
#include "editors/UnionOperations.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "reports/StronaRodziny.h"

namespace G = UstawieniaGlobalne;

namespace {

// The index is the band number used throughout: 0 the man's parents, 1 the woman's parents, 2 and
// 3 the parents of the man and woman in ZwiazekR, 4 and 5 those in ZwiazekT. WypelnijPare writes
// links with these prefixes and RozbierzLink turns them back into the index, so the order must
// match `pary` and the table in Link.
const char* const kPrefiksy[6] = {"insert_r1", "insert_r2", "insert_d1", "insert_d2", "insert_d3", "insert_d4"};

QString Kursywa(const QString& cel, int tekst)
{
    return QStringLiteral("<a href=\"") + cel + QStringLiteral("\">{<I>") + GetTekst(tekst) +
           QStringLiteral("</I>}</a>");
}

// A person link; the name is record text and is escaped, so a name cannot
// carry links of its own.
QString LinkOsoby(int id, const QString& tekst)
{
    return QStringLiteral("<a href=\"edit_%1\">%2</a>").arg(id).arg(HtmlEscape(tekst));
}

double Dzis()
{
    return DateToDayNumber(Clock::Today());
}

int PlecLubDomyslna(TDaneOsoby* o, int domyslna)
{
    return o ? o->Plec : domyslna;
}

} // namespace

QPair<QColor, QColor> KoloryPola(bool wlaczone, int plec)
{
    // A disabled field ignores the sex; an enabled one whose sex is neither 0 nor 1 gets the grey
    // pair.
    if (!wlaczone)
        return {QColor(0xE6, 0xE6, 0xE6), QColor(Qt::white)};
    switch (plec) {
    case 0:
        return {QColor(0xFF, 0xE6, 0xCC), QColor(0xFF, 0xF9, 0xFF)};
    case 1:
        return {QColor(0xE7, 0xF3, 0xFE), QColor(0xC2, 0xD0, 0xF5)};
    default:
        return {QColor(0xB7, 0xB7, 0xB7), QColor(0xE1, 0xE1, 0xE1)};
    }
}

UkladDzieci RozlozDzieci(int szerokoscPaska, int liczba, int szerokoscDotad)
{
    UkladDzieci u;
    u.szerokosc = szerokoscDotad;
    // Panels share the band equally up to 180 and the row is centred. For a band of 1000, four
    // children get 180 each starting at 140, and ten get 100 each starting at 0. With no children
    // the earlier width is kept, which also avoids dividing by zero.
    if (liczba > 0)
        u.szerokosc = std::min(180, szerokoscPaska / liczba);
    u.poczatek = (szerokoscPaska - liczba * u.szerokosc) / 2;
    return u;
}

PolecenieLinku RozbierzLink(const QString& cel)
{
    PolecenieLinku p;
    if (cel.startsWith(QLatin1String("edit_"))) {
        // Only the digits of an id count: a rest that is not a number does
        // nothing instead of failing.
        const QString reszta = cel.mid(5, 1000);
        bool ok = false;
        const int id = reszta.toInt(&ok);
        // The digit test is needed beside toInt, which also accepts signs and surrounding spaces;
        // "edit_+5" is therefore not taken as person 5. A number too large for an int already
        // fails in toInt.
        if (ok && !reszta.isEmpty() && std::all_of(reszta.begin(), reszta.end(), [](QChar c) { return c.isDigit(); })) {
            p.rodzaj = PolecenieLinku::Edytuj;
            p.id = id;
        }
        return p;
    }
    for (int g = 0; g < 6; ++g) {
        const QString prefiks = QLatin1String(kPrefiksy[g]);
        // Whole targets are compared, so "insert_r1_m" gives band 0 with a man, while "insert_m"
        // passes this loop and is handled below.
        if (cel == prefiks + QLatin1String("_m") || cel == prefiks + QLatin1String("_z")) {
            p.rodzaj = PolecenieLinku::WstawRodzica;
            p.grupa = g;
            p.mezczyzna = cel.endsWith(QLatin1String("_m"));
            return p;
        }
    }
    if (cel == QLatin1String("insert_m") || cel == QLatin1String("insert_z")) {
        p.rodzaj = PolecenieLinku::WstawOsobe;
        p.mezczyzna = cel == QLatin1String("insert_m");
    } else if (cel == QLatin1String("dodaj")) {
        p.rodzaj = PolecenieLinku::DodajMalzonka;
    } else if (cel == QLatin1String("wstaw")) {
        p.rodzaj = PolecenieLinku::WstawMalzonka;
    }
    return p;
}

std::array<int, 4> Animacja::Polozenie() const
{
    std::array<int, 4> r{};
    // Counted from the start position rather than added to the last one, so truncation does not
    // build up. From 100 to 400 in 30 steps the increment is 10: step 1 gives 110 and step 30
    // gives 400.
    for (int i = 0; i < 4; ++i)
        r[i] = static_cast<int>(std::trunc(poczatek[i] + krok * przyrost[i]));
    return r;
}

FamilyForm::FamilyForm(KVBaza& baza)
    : m_baza(baza)
{
}

QString FamilyForm::Opis(TDaneOsoby& osoba)
{
    return NazwaOsoby(osoba);
}

QString FamilyForm::ZnakZmarlej(bool zmarla)
{
    // Callers join this mark to the name before LinkOsoby escapes the whole text, so it has to be
    // plain text, not markup.
    return zmarla && G::gPokazZnakKrzyzaZaNazwiskiemOsobyZmarlej ? GetTekst(1590) : QString();
}

QString FamilyForm::LiniaId(TDaneOsoby& osoba) const
{
    return G::FormularzPokazID ? QStringLiteral("<BR>") + HtmlEscape(GetOsobaIdText(osoba, true)) : QString();
}

// ---- filling -----------------------------------------------------------------------

bool FamilyForm::FillFormularz(bool first, int personId, int unionId, bool noHistory)
{
    if (first)
        OtwartyZEdytoraOsoby = false;
    if (first || !PierwszaAktywacja)
        ZaznaczoneDziecko = -1;
    // An unknown person is refused before the pointers and remembered ids change, so the family
    // shown earlier stays in place.
    if (personId != -1) {
        TDaneOsoby* osoba = m_baza.FindOsoba(personId);
        if (!osoba) {
            orma::showMessage(GetTekstFormat1(354, QString::number(personId)));
            return false;
        }
        // A person without unions can be shown as a child of the parents instead. If person 12 is
        // a child of union 40 whose husband is 7, the form centres on 7 with union 40 and marks 12
        // as the selected child. The wife is the centre when no husband is set.
        if (first && G::FormularzRodzinnyShowSingleAsChild && osoba->Zwiazki.isEmpty()) {
            if (TRodzina* rodzice = m_baza.FindRodzinaByDziecko(personId, true)) {
                const int centrum = rodzice->Maz != -1 ? rodzice->Maz : rodzice->Zona;
                if (!m_baza.FindOsoba(centrum)) {
                    orma::showMessage(GetTekstFormat1(354, QString::number(centrum)));
                    return false;
                }
                ZaznaczoneDziecko = personId;
                personId = centrum;
                unionId = rodzice->ID;
            }
        }
    }
    // Stored after that substitution, so the remembered ids are those of the family actually
    // shown.
    G::FormularzPokazLastIDPerson = personId;
    G::FormularzPokazLastIDFamily = unionId;
    // The pointers are cleared first because the code below sets them only where a relative is
    // found; otherwise a person without unions would keep the previous person's union.
    OsobaGlowna = nullptr;
    MazPary = ZonaPary = nullptr;
    ZwiazekPary = ZwiazekR = ZwiazekT = nullptr;
    ZwiazekD = {};
    OsobaGlownaId = personId;
    OsobaGlowna = personId != -1 ? m_baza.FindOsoba(personId) : nullptr;

    if (OsobaGlowna) {
        // Without a requested union the first in the person's list is taken. A requested id that
        // is not in the list lets the loop run out, and the last one stays.
        for (int id : OsobaGlowna->Zwiazki) {
            ZwiazekPary = m_baza.FindZwiazek(id);
            if (unionId == -1 || id == unionId)
                break;
        }
    }
    // With no union the person stands alone in one slot: sex 0 in the woman's, any other value in
    // the man's.
    if (ZwiazekPary) {
        MazPary = m_baza.FindOsoba(ZwiazekPary->Maz);
        ZonaPary = m_baza.FindOsoba(ZwiazekPary->Zona);
    } else if (OsobaGlowna) {
        (OsobaGlowna->Plec == 0 ? ZonaPary : MazPary) = OsobaGlowna;
    }
    // ZwiazekD is filled in the order man and woman of ZwiazekR, then man and woman of ZwiazekT.
    // The bands, the arrows and CelStrzalki count on this order.
    const auto rodzice = [this](int id) { return id == -1 ? nullptr : m_baza.FindRodzinaByDziecko(id, true); };
    ZwiazekR = MazPary ? rodzice(MazPary->Id) : nullptr;
    ZwiazekT = ZonaPary ? rodzice(ZonaPary->Id) : nullptr;
    if (ZwiazekR) {
        ZwiazekD[0] = rodzice(ZwiazekR->Maz);
        ZwiazekD[1] = rodzice(ZwiazekR->Zona);
    }
    if (ZwiazekT) {
        ZwiazekD[2] = rodzice(ZwiazekT->Maz);
        ZwiazekD[3] = rodzice(ZwiazekT->Zona);
    }
    // Uses the id after any switch to a parent, so going back returns to the person at the centre
    // and not to the selected child.
    if (!noHistory && OsobaGlowna)
        DodajDoHistorii(Opis(*OsobaGlowna), OsobaGlownaId);

    // The fourth argument tells whether the person whose parents the band shows is known; without
    // one the band stays empty and disabled. Pictures are requested only for the two parent bands.
    WypelnijPare(pary[0], QLatin1String(kPrefiksy[0]), ZwiazekR, MazPary, true);
    WypelnijPare(pary[1], QLatin1String(kPrefiksy[1]), ZwiazekT, ZonaPary, true);
    WypelnijPare(pary[2], QLatin1String(kPrefiksy[2]), ZwiazekD[0], ZwiazekR && ZwiazekR->Maz != -1, false);
    WypelnijPare(pary[3], QLatin1String(kPrefiksy[3]), ZwiazekD[1], ZwiazekR && ZwiazekR->Zona != -1, false);
    WypelnijPare(pary[4], QLatin1String(kPrefiksy[4]), ZwiazekD[2], ZwiazekT && ZwiazekT->Maz != -1, false);
    WypelnijPare(pary[5], QLatin1String(kPrefiksy[5]), ZwiazekD[3], ZwiazekT && ZwiazekT->Zona != -1, false);

    // "..." buttons of the bands.
    pary[0].przyciskWstaw = MazPary && !ZwiazekR;
    // These flags have to be set after the WypelnijPare calls, since each call starts by resetting
    // its whole band. A button appears where the child is known but has no parents' union yet.
    pary[1].przyciskWstaw = ZonaPary && !ZwiazekT;
    pary[2].przyciskWstaw = MazPary && ZwiazekR && ZwiazekR->Maz != -1 && !ZwiazekD[0];
    pary[3].przyciskWstaw = MazPary && ZwiazekR && ZwiazekR->Zona != -1 && !ZwiazekD[1];
    pary[4].przyciskWstaw = ZonaPary && ZwiazekT && ZwiazekT->Maz != -1 && !ZwiazekD[2];
    pary[5].przyciskWstaw = ZonaPary && ZwiazekT && ZwiazekT->Zona != -1 && !ZwiazekD[3];

    // Arrows: codes 1..8 over the man and the woman of D1..D4.
    for (int i = 0; i < 8; ++i) {
        // Two arrows per grandparents' union: i = 5 is code 6, the woman of ZwiazekD[2]. The arrow
        // is visible when the union exists and green when that person's own parents are known too.
        TRodzina* z = ZwiazekD[i / 2];
        const int id = z ? (i % 2 == 0 ? z->Maz : z->Zona) : -1;
        strzalkaWidoczna[i] = z != nullptr;
        strzalkaZielona[i] = z && id != -1 && m_baza.FindRodzinaByDziecko(id, true);
    }
    WypelnijMalzonkow();
    // Rodzenstwo only appends, so without clearing a refill would list the siblings twice.
    menuRodzenstwaMeza.clear();
    menuRodzenstwaZony.clear();
    rodzenstwoMeza = Rodzenstwo(ZwiazekR, MazPary, menuRodzenstwaMeza);
    rodzenstwoZony = Rodzenstwo(ZwiazekT, ZonaPary, menuRodzenstwaZony);
    // Comes last because the states are worked out from the pointers set above and from the
    // history.
    UstawPrzyciski();
    return true;
}

bool FamilyForm::Odswiez(bool noHistory)
{
    // Passes ids on, so records are looked up afresh. ZwiazekPary is read here and must still
    // point to a live union; code that deletes it sets it to null first.
    return FillFormularz(false, OsobaGlownaId, ZwiazekPary ? ZwiazekPary->ID : -1, noHistory);
}

void FamilyForm::WypelnijPare(ParaRodzicow& p, const QString& prefiks, TRodzina* zwiazek, bool jestDziecko,
                              bool zdjecia)
{
    const bool przegladarka = WersjaPrzegladarki();
    p = ParaRodzicow{};
    p.prefiks = prefiks;
    p.zwiazek = zwiazek;
    // The viewer edition gets empty texts here, so its labels offer no insert links.
    const QString wstawM = przegladarka ? QString() : Kursywa(prefiks + QLatin1String("_m"), 355);
    const QString wstawZ = przegladarka ? QString() : Kursywa(prefiks + QLatin1String("_z"), 355);
    const auto akapit = [](const QString& s) -> QString {
        return QStringLiteral("<P align=\"center\">") + s + QStringLiteral("</p>");
    };
    TDaneOsoby* maz = nullptr;
    TDaneOsoby* zona = nullptr;
    if (zwiazek) {
        maz = m_baza.FindOsoba(zwiazek->Maz);
        zona = m_baza.FindOsoba(zwiazek->Zona);
        // A spouse without a record gets the insert link in place of a name, or nothing in the
        // viewer edition. `zdjecie` is then left as the band's reset set it.
        const auto linia = [&](TDaneOsoby* o, const QString& wstaw, int& zdjecie) -> QString {
            if (!o)
                return akapit(wstaw);
            zdjecie = zdjecia ? o->IdZdjecieDomyslne : -1;
            return akapit(
                LinkOsoby(o->Id, o->GetFormattedText(200, G::FormularzPokazRodowe == 1) + ZnakZmarlej(o->Zmarla)) +
                QStringLiteral("<BR>") + HtmlEscape(o->GetFormattedText(150, false)) + LiniaId(*o));
        };
        p.etykietaMeza = linia(maz, wstawM, p.zdjecieMeza);
        p.etykietaZony = linia(zona, wstawZ, p.zdjecieZony);
        p.idMeza = zwiazek->Maz;
        p.idZony = zwiazek->Zona;
        p.etykietaZwiazku = JoinTextTrim(zwiazek->GetSlubText(4, 1, true, false, false), QStringLiteral(" - "),
                                         zwiazek->GetZakonczenieText(3, 1, true, false, false))
                                .trimmed();
        // Here and in the other colour fields a SelectColor of 0 counts as not set and is passed
        // on as -1.
        p.kolorZwiazku = zwiazek->SelectColor ? zwiazek->SelectColor : -1;
        p.idZwiazku = zwiazek->ID;
    } else if (jestDziecko && !przegladarka) {
        p.etykietaMeza = akapit(wstawM);
        p.etykietaZony = akapit(wstawZ);
    }
    // A known child enables the band even without parents, so that they can be added. The viewer
    // edition cannot add them and needs an existing union as well.
    p.wlaczone = jestDziecko && !(przegladarka && !zwiazek);
    // An empty place keeps the sex of its side, 1 for the man and 0 for the woman.
    p.plecMeza = PlecLubDomyslna(maz, 1);
    p.plecZony = PlecLubDomyslna(zona, 0);
    p.kolorMeza = maz && maz->SelectColor ? maz->SelectColor : -1;
    p.kolorZony = zona && zona->SelectColor ? zona->SelectColor : -1;
    // Goes by the stored id, not by the record found, so an id whose record is missing still
    // counts as a person here.
    p.przyciskOsobyMeza = zwiazek && zwiazek->Maz != -1;
    p.przyciskOsobyZony = zwiazek && zwiazek->Zona != -1;
}

void FamilyForm::WypelnijMalzonkow()
{
    const auto jeden = [this](TDaneOsoby* o, QString& nazwa, QString& szczegoly, int& kolor, int& zdjecie) {
        // Everything is reset first because the same fields are reused at each fill and an absent
        // spouse sets at most the name.
        nazwa.clear();
        szczegoly.clear();
        kolor = -1;
        zdjecie = -1;
        if (o) {
            kolor = o->SelectColor ? o->SelectColor : -1;
            nazwa = LinkOsoby(o->Id, o->GetFormattedText(200, G::FormularzPokazRodowe == 1) + ZnakZmarlej(o->Zmarla));
            const QString id =
                G::IDNAFormularzuRodzinnym ? QStringLiteral("<BR>") + HtmlEscape(GetOsobaIdText(*o, true)) : QString();
            szczegoly = QStringLiteral("<p align=\"left\">") + o->GetFormattedText(500, false) +
                        QStringLiteral("<BR>") + o->GetFormattedText(501, false) + id + QStringLiteral("</p>");
            zdjecie = o->IdZdjecieDomyslne;
        } else if (ZwiazekPary) {
            // Shown only when a union exists but this spouse does not; a lone person without a
            // union leaves the other side blank.
            nazwa = QStringLiteral("{brak danych}");
        }
    };
    jeden(MazPary, nazwaMeza, szczegolyMeza, kolorMeza, zdjecieMeza);
    jeden(ZonaPary, nazwaZony, szczegolyZony, kolorZony, zdjecieZony);
    zdjecieZwiazku = ZwiazekPary ? ZwiazekPary->IdZdjecieDom : -1;
    // With nobody on the form, both names become links for entering a first person, a man or a
    // woman.
    if (!MazPary && !ZonaPary && !WersjaPrzegladarki()) {
        nazwaMeza = Kursywa(QStringLiteral("insert_m"), 356);
        nazwaZony = Kursywa(QStringLiteral("insert_z"), 357);
    }
    WypelnijZwiazekIDzieci();
    menuZwiazkowMeza.clear();
    menuZwiazkowZony.clear();
    zwiazkiMeza = GetTekst(358) + QStringLiteral(" (") +
                  MenuZwiazkow(MazPary, menuZwiazkowMeza, zwiazkiMezaPogrubione) + QStringLiteral(") ...");
    zwiazkiZony = GetTekst(358) + QStringLiteral(" (") +
                  MenuZwiazkow(ZonaPary, menuZwiazkowZony, zwiazkiZonyPogrubione) + QStringLiteral(") ...");
}

QString FamilyForm::MenuZwiazkow(TDaneOsoby* osoba, QList<PozycjaMenu>& menu, bool& pogrubione)
{
    // The returned text goes between the brackets of the button's label: "0" or "1" for a short
    // list, and "2 z 3" when the second of three unions is shown. The bold flag is set only in
    // that last case, where there is something to switch to.
    pogrubione = false;
    if (!osoba)
        return QStringLiteral("0");
    int pozycja = 0;
    for (int id : osoba->Zwiazki) {
        TRodzina* z = m_baza.FindZwiazek(id);
        // Ids without a record are left out, so position and total count the menu's entries and
        // not the person's id list.
        if (!z)
            continue;
        PozycjaMenu m;
        TDaneOsoby* partner = z->GetPartner(osoba->Id);
        m.tekst = partner ? Opis(*partner) : GetTekst(359);
        const QString slub = z->GetSlubText(1, 1, true, false, false);
        if (!slub.isEmpty())
            m.tekst += QStringLiteral(" | ") + slub;
        m.id = id;
        // Compared by pointer with the union on the form; if it is not among them the position
        // stays 0.
        m.zaznaczona = z == ZwiazekPary;
        if (m.zaznaczona)
            pozycja = menu.size() + 1;
        menu.append(m);
    }
    if (menu.size() < 2)
        return QString::number(menu.size());
    pogrubione = true;
    return QString::number(pozycja) + QStringLiteral(" z ") + QString::number(menu.size());
}

QString FamilyForm::Rodzenstwo(TRodzina* rodzice, TDaneOsoby* osoba, QList<PozycjaMenu>& menu)
{
    if (rodzice && osoba) {
        for (const auto& d : rodzice->Dzieci) {
            // The person is not listed as their own sibling. A sibling without a record still
            // appears, as "?", and is counted.
            if (d->IdOsoby == osoba->Id)
                continue;
            TDaneOsoby* o = m_baza.FindOsoba(d->IdOsoby);
            menu.append({o ? Opis(*o) : QStringLiteral("?"), d->IdOsoby, false});
        }
    }
    if (menu.isEmpty())
        return GetTekst(137);
    return GetTekst(137) + QStringLiteral(" (") + QString::number(menu.size()) + QStringLiteral(") ...");
}

void FamilyForm::WypelnijZwiazekIDzieci()
{
    // Cleared here and not by the caller, because Sortuj runs this method on its own without a
    // full refill.
    dzieci.clear();
    opisZwiazku.clear();
    idZwiazku.clear();
    kolorZwiazku = -1;
    TRodzina* z = ZwiazekPary;
    if (!z) {
        if (OsobaGlowna)
            opisZwiazku = GetTekst(1500);
    } else {
        const QString typ = z->GetTypText().trimmed();
        QString opis;
        // Type, wedding and ending are separate lines, and an empty type or ending takes its line
        // break with it.
        if (!typ.isEmpty())
            opis = HtmlEscape(typ) + QStringLiteral("<br>");
        opis += HtmlEscape(z->GetSlubText(4, 1, true, false, false));
        const QString koniec = z->GetZakonczenieText(3, 1, true, false, false).trimmed();
        if (!koniec.isEmpty())
            opis += QStringLiteral("<br>") + HtmlEscape(koniec);
        // The ages and duration are read from the union's fields 110 to 112 only after this
        // calculation reports success.
        if (z->ComputeDurationAndAges())
            opis += QStringLiteral("<br>M:") + TextToHtml(z->GetFieldText(111, false)) + QStringLiteral(" {") +
                    TextToHtml(z->GetFieldText(110, false)) + QStringLiteral("} K:") +
                    TextToHtml(z->GetFieldText(112, false));
        opisZwiazku = opis;
        kolorZwiazku = z->SelectColor ? z->SelectColor : -1;
        idZwiazku = z->GetIdText(true);
        for (const auto& d : z->Dzieci) {
            TDaneOsoby* o = m_baza.FindOsoba(d->IdOsoby);
            // A child without a record gets no panel, and the heading below counts panels, so its
            // number can be lower than the union's own child count.
            if (!o)
                continue;
            PanelDziecka p;
            p.id = o->Id;
            p.plec = o->Plec;
            p.awatar = o->Plec == 1 ? 4 : o->Plec == 0 ? 3 : 100;
            p.etykieta = QStringLiteral("<b><p align=\"center\">") +
                         LinkOsoby(o->Id, o->GetFormattedText(201, false) + ZnakZmarlej(o->Zmarla)) +
                         QStringLiteral("</b><BR><SUB>") + HtmlEscape(o->GetFormattedText(150, false)) + LiniaId(*o) +
                         QStringLiteral("</SUB></p>");
            p.kolor = o->SelectColor ? o->SelectColor : -1;
            p.zdjecie = o->IdZdjecieDomyslne;
            // A child without a picture still gets the picture area when avatars are switched on.
            p.zdjecieWidoczne = G::FormularzPokazAvatary || o->IdZdjecieDomyslne != -1;
            p.zaznaczony = o->Id == ZaznaczoneDziecko;
            p.maZwiazki = !o->Zwiazki.isEmpty();
            dzieci.append(p);
        }
    }
    naglowekDzieci = GetTekst(67) + QStringLiteral(" (") + QString::number(dzieci.size()) + QStringLiteral(")");
}

void FamilyForm::UstawPrzyciski()
{
    const bool przegladarka = WersjaPrzegladarki();
    auto& p = przyciski;
    // A spouse can be added only when the other one is there; with both places empty the insert
    // links serve instead.
    p.dodajZone = MazPary && !ZonaPary;
    p.usunZone = ZonaPary && ZwiazekPary;
    p.dodajMeza = ZonaPary && !MazPary;
    p.usunMeza = MazPary && ZwiazekPary;
    p.edytujZwiazek = ZwiazekPary != nullptr;
    p.usunZwiazek = ZwiazekPary && !przegladarka;
    p.dzieci = OsobaGlownaId != -1 && !przegladarka;
    // Sorting needs at least two children to have an effect.
    p.sortuj = ZwiazekPary && ZwiazekPary->GetDzieckoCount() > 1 && !przegladarka;
    p.zwiazkiMeza = MazPary != nullptr;
    p.zwiazkiZony = ZonaPary != nullptr;
    const int n = HistoriaWstecz.size();
    // Position 0 is the newest entry, so back means a higher index. With three entries, position 0
    // allows only back, 1 both ways and 2 only forward.
    p.wstecz = n > 1 && PozycjaHistorii + 1 < n;
    p.dalej = n > 1 && PozycjaHistorii != 0;
    p.historia = !ListaHistorii.isEmpty();
}

// ---- history ---------------------------------------------------------------------------

void FamilyForm::DodajDoHistorii(const QString& opis, int id)
{
    // The list names each person once, however often they are visited, while HistoriaWstecz keeps
    // every visit.
    if (std::none_of(ListaHistorii.begin(), ListaHistorii.end(), [id](const auto& e) { return e.second == id; }))
        ListaHistorii.append({opis, id});
    // A new visit drops the entries that forward would have reached. With 5, 4, 3 at position 1,
    // visiting 9 removes 5 and leaves 9, 4, 3 at position 0.
    HistoriaWstecz.remove(0, std::min<qsizetype>(PozycjaHistorii, HistoriaWstecz.size()));
    HistoriaWstecz.prepend(id);
    PozycjaHistorii = 0;
}

void FamilyForm::ClearHistoria()
{
    ListaHistorii.clear();
    HistoriaWstecz.clear();
    PozycjaHistorii = 0;
}

void FamilyForm::CzyscHistorie()
{
    ClearHistoria();
    // The person on the form goes straight back in, so the next visit still has somewhere to go
    // back to.
    if (OsobaGlowna)
        DodajDoHistorii(Opis(*OsobaGlowna), OsobaGlownaId);
    przyciski.wstecz = przyciski.dalej = false;
    przyciski.historia = !ListaHistorii.isEmpty();
}

void FamilyForm::Wstecz()
{
    if (PozycjaHistorii + 1 >= HistoriaWstecz.size())
        return;
    ++PozycjaHistorii;
    // The refill must not record history: DodajDoHistorii would cut the list at this position and
    // reset it to 0, and forward would be lost.
    FillFormularz(false, HistoriaWstecz[PozycjaHistorii], -1, true);
    // Called again because FillFormularz returns early for a person who no longer exists, though
    // the position has already moved.
    UstawPrzyciski();
}

void FamilyForm::Dalej()
{
    if (PozycjaHistorii <= 0 || PozycjaHistorii > HistoriaWstecz.size())
        return;
    --PozycjaHistorii;
    FillFormularz(false, HistoriaWstecz[PozycjaHistorii], -1, true);
    UstawPrzyciski();
}

bool FamilyForm::KlawiszWstecz()
{
    // The key obeys the same state as the button, and false tells the caller that it was not used.
    if (!przyciski.wstecz)
        return false;
    Wstecz();
    return true;
}

bool FamilyForm::KlawiszDalej()
{
    if (!przyciski.dalej)
        return false;
    Dalej();
    return true;
}

// ---- moves --------------------------------------------------------------------------------

void FamilyForm::RozpocznijRuch(int osoba, int zwiazek, const std::array<double, 4>& z,
                                const std::array<double, 4>& do_)
{
    animacja.osoba = osoba;
    animacja.zwiazek = zwiazek;
    animacja.poczatek = z;
    animacja.krok = 1;
    // With one step the increment is the whole distance, so the first position is already the
    // target.
    animacja.liczbaKrokow = G::Animacja == 1 ? 1 : 30;
    for (int i = 0; i < 4; ++i)
        animacja.przyrost[i] = (do_[i] - z[i]) / animacja.liczbaKrokow;
    animacja.trwa = true;
}

bool FamilyForm::Krok()
{
    if (!animacja.trwa)
        return false;
    // With 30 steps, calls 1 to 30 only move the position; call 31 ends the move, fills the form
    // and returns true. The caller is expected to keep calling until then.
    if (animacja.krok <= animacja.liczbaKrokow) {
        animacja.pozycja = animacja.Polozenie();
        ++animacja.krok;
        return false;
    }
    animacja.trwa = false;
    // The move counts as a visit, so it is recorded in the history.
    FillFormularz(false, animacja.osoba, animacja.zwiazek, false);
    return true;
}

int FamilyForm::ZwiazekDlaPary(int para) const
{
    // A forced union wins over the one shown in the band; -1 means neither is known.
    if (WymuszonyZwiazek != -1)
        return WymuszonyZwiazek;
    if (para >= 0 && para < 6 && pary[para].zwiazek)
        return pary[para].zwiazek->ID;
    return -1;
}

QPair<int, int> FamilyForm::CelStrzalki(int kod) const
{
    if (kod < 1 || kod > 8)
        return {-1, -1};
    // Codes come in pairs that lead to the same person, the child of the grandparents under the
    // arrow: 1 and 2 the man of ZwiazekR, 3 and 4 its woman, 5 and 6 the man of ZwiazekT, 7 and 8
    // its woman. Code 6 therefore returns ZwiazekT's man and that union's id.
    TRodzina* z = kod <= 4 ? ZwiazekR : ZwiazekT;
    if (!z)
        return {-1, -1};
    const bool maz = kod <= 2 || (kod >= 5 && kod <= 6);
    return {maz ? z->Maz : z->Zona, z->ID};
}

QList<PozycjaMenu> FamilyForm::MenuZwiazkowDziecka(int idOsoby) const
{
    QList<PozycjaMenu> menu;
    TDaneOsoby* o = m_baza.FindOsoba(idOsoby);
    if (!o)
        return menu;
    for (int id : o->Zwiazki) {
        TRodzina* z = m_baza.FindZwiazek(id);
        if (!z)
            continue;
        TDaneOsoby* partner = z->GetPartner(idOsoby);
        menu.append({partner ? GetTekst(995) + QStringLiteral(" z ") + Opis(*partner) : GetTekst(359), id, false});
    }
    return menu;
}

// ---- editing ----------------------------------------------------------------------------------

int FamilyForm::Link(const QString& cel)
{
    const PolecenieLinku p = RozbierzLink(cel);
    switch (p.rodzaj) {
    case PolecenieLinku::Edytuj:
        return EdytujOsobe(p.id);
    case PolecenieLinku::WstawRodzica: {
        // Same order as kPrefiksy. The entry is null when the parents have no union yet, and
        // WstawRodzica then creates one.
        TRodzina* zwiazki[6] = {ZwiazekR, ZwiazekT, ZwiazekD[0], ZwiazekD[1], ZwiazekD[2], ZwiazekD[3]};
        int dziecko = -1;
        // Finds the person whose parent is being added. It can be missing if the form has changed
        // since the link was written, and then nothing is done.
        switch (p.grupa) {
        case 0:
            dziecko = MazPary ? MazPary->Id : -1;
            break;
        case 1:
            dziecko = ZonaPary ? ZonaPary->Id : -1;
            break;
        case 2:
            dziecko = ZwiazekR ? ZwiazekR->Maz : -1;
            break;
        case 3:
            dziecko = ZwiazekR ? ZwiazekR->Zona : -1;
            break;
        case 4:
            dziecko = ZwiazekT ? ZwiazekT->Maz : -1;
            break;
        case 5:
            dziecko = ZwiazekT ? ZwiazekT->Zona : -1;
            break;
        }
        if (dziecko != -1 && WstawRodzica(p.mezczyzna, dziecko, zwiazki[p.grupa]))
            Odswiez(true);
        return -1;
    }
    case PolecenieLinku::WstawOsobe: {
        const int id = NowaOsoba(!p.mezczyzna, -1);
        // The new person becomes the centre, recorded in the history, since the form had nobody
        // before.
        if (id != -1)
            FillFormularz(false, id, -1, false);
        return -1;
    }
    case PolecenieLinku::DodajMalzonka:
    case PolecenieLinku::WstawMalzonka:
        LinkOpisuZwiazku(cel);
        return -1;
    case PolecenieLinku::Nic:
        break;
    }
    return -1;
}

void FamilyForm::LinkOpisuZwiazku(const QString& cel)
{
    const bool dodaj = cel == QLatin1String("dodaj");
    if (!dodaj && cel != QLatin1String("wstaw"))
        return;
    // The tens of the tag choose the missing spouse, 1 the husband and 2 the wife; the units
    // choose between a new person (0) and an existing one (1).
    if (przyciski.dodajMeza)
        ObslugaZwiazku(dodaj ? 10 : 11);
    if (przyciski.dodajZone)
        ObslugaZwiazku(dodaj ? 20 : 21);
}

int FamilyForm::EdytujOsobe(int id)
{
    TDaneOsoby* o = m_baza.FindOsoba(id);
    if (!o || !okna.edytujOsobe)
        return -1;
    const int polecenie = okna.edytujOsobe(*o, OtwartyZEdytoraOsoby);
    // Result 1 skips the refresh and is left to the caller, who gets the editor's result back in
    // either case.
    if (polecenie != 1)
        Odswiez(true);
    return polecenie;
}

bool FamilyForm::WstawRodzica(bool mezczyzna, int idDziecka, TRodzina* zwiazek)
{
    // With an existing union the parent is added as the spouse of the one already there; if that
    // place is empty too, there is nobody to attach to and the call fails.
    if (zwiazek) {
        const int obecny = mezczyzna ? zwiazek->Zona : zwiazek->Maz;
        if (obecny == -1 || !oknaOsob)
            return false;
        return NowyWspolmalzonek(m_baza, *zwiazek, obecny, *oknaOsob) != -1;
    }
    const int id = NowaOsoba(!mezczyzna, idDziecka);
    if (id == -1)
        return false;
    TDaneOsoby* rodzic = m_baza.FindOsoba(id);
    auto* z = new TRodzina;
    z->ID = m_baza.NextId();
    z->AssignNextUserId();
    // The side follows the sex stored in the record, not `mezczyzna`, because the user could
    // change it in the person editor.
    if (rodzic->Plec == 0) {
        z->Zona = id;
        z->ZonaOsoba = rodzic;
    } else {
        z->Maz = id;
        z->MazOsoba = rodzic;
    }
    auto* d = new TDziecko;
    d->IdOsoby = idDziecka;
    d->Pozycja = 1;
    z->AddDziecko(d);
    // The link is kept on both sides, in the union's spouse id and in the person's list of unions;
    // FillFormularz finds unions through that list.
    rodzic->AddZwiazek(z->ID);
    m_baza.AddZwiazek(z);
    m_baza.MarkModified();
    return true;
}

int FamilyForm::NowaOsoba(bool kobieta, int idKrewnego)
{
    if (!oknaOsob || !oknaOsob->edytorOsoby)
        return -1;
    // Remembered before the new record is prepared, so that a cancelled editor can restore exactly
    // this state.
    const bool byloZmodyfikowane = m_baza.IsModified();
    auto o = std::make_unique<TDaneOsoby>();
    o->Clear();
    o->Id = m_baza.NextId();
    o->AssignNextUserId();
    o->Nowa = true;
    o->Plec = kobieta ? 0 : 1;
    // Suggests surnames from the relative. A man's surname and family name pass to a new man, and
    // a woman's family name becomes the surname of a new woman; across the sexes the family name
    // is converted by ConvertNazwiskoForm. A relative of another sex value suggests nothing.
    if (TDaneOsoby* k = idKrewnego != -1 ? m_baza.FindOsoba(idKrewnego) : nullptr) {
        if (k->Plec == 0) {
            if (kobieta) {
                o->Nazwisko = k->Rodowe;
            } else {
                o->Nazwisko = ConvertNazwiskoForm(0, k->Rodowe, QString());
                o->Rodowe = o->Nazwisko;
            }
        } else if (k->Plec == 1) {
            if (kobieta) {
                o->Nazwisko = ConvertNazwiskoForm(1, k->Rodowe, QString());
            } else {
                o->Nazwisko = FormatNazwisko(k->Nazwisko, false);
                o->Rodowe = k->Rodowe;
            }
        }
    }
    if (!oknaOsob->edytorOsoby(*o, 1)) {
        // Never added: dropping the record leaves the database as it was,
        // modified flag included.
        o.reset();
        m_baza.SetModified(byloZmodyfikowane);
        return -1;
    }
    o->Nowa = false;
    // Read before release(), after which `o` is null and the database holds the record.
    const int id = o->Id;
    m_baza.AddOsobaSorted(o.release());
    m_baza.MarkModified();
    return id;
}

int FamilyForm::NowyZwiazekMalzonka(bool dlaMeza)
{
    TDaneOsoby* o = dlaMeza ? MazPary : ZonaPary;
    if (!o)
        return -1;
    // Makes a union with a single spouse and links it in both directions. ZwiazekPary is not
    // changed here; callers look the union up by the returned id or refill the form with it.
    auto* z = new TRodzina;
    z->ID = m_baza.NextId();
    z->AssignNextUserId();
    if (dlaMeza) {
        z->Maz = o->Id;
        z->MazOsoba = o;
    } else {
        z->Zona = o->Id;
        z->ZonaOsoba = o;
    }
    o->AddZwiazek(z->ID);
    m_baza.AddZwiazek(z);
    m_baza.MarkModified();
    return z->ID;
}

void FamilyForm::ObslugaZwiazku(int tag)
{
    // By default the same person stays at the centre with their first union. The cases below set
    // `zrobiono` only when something was done, so a refused question leaves the form untouched.
    int centrum = OsobaGlownaId;
    int zwiazek = -1;
    bool zrobiono = false;
    switch (tag) {
    case 1:
        if (ZwiazekPary && okna.edytujZwiazek) {
            zwiazek = ZwiazekPary->ID;
            okna.edytujZwiazek(zwiazek);
            zrobiono = true;
        }
        break;
    case 2:
        if (ZwiazekPary && orma::askTakNie(GetTekst(58))) {
            TRodzina* z = ZwiazekPary;
            // The spouses' lists and the cached texts are cleared while the union still exists,
            // since both steps read it. Deleting it first would leave ids behind that lead
            // nowhere.
            for (int id : z->SpouseIds())
                if (TDaneOsoby* o = m_baza.FindOsoba(id))
                    o->RemoveZwiazek(z->ID);
            ResetZwiazekCache(m_baza, z, true, true);
            ZwiazekPary = nullptr;
            m_baza.DeleteZwiazek(z);
            m_baza.MarkModified();
            zrobiono = true;
        }
        break;
    case 15:
    case 25: {
        const int id = NowyZwiazekMalzonka(tag == 15);
        if (id != -1) {
            // Centres on the spouse who received the new union, who need not be the main person.
            centrum = (tag == 15 ? MazPary : ZonaPary)->Id;
            zwiazek = id;
            zrobiono = true;
        }
        break;
    }
    case 10:
    case 11:
    case 20:
    case 21: {
        const bool brakMeza = tag < 20; // 10/11 add a husband to the wife
        TDaneOsoby* obecny = brakMeza ? ZonaPary : MazPary;
        TDaneOsoby* brak = brakMeza ? MazPary : ZonaPary;
        if (!ZwiazekPary && obecny && !brak) {
            // The union holding the present spouse stays even when the next
            // step is cancelled.
            ZwiazekPary = m_baza.FindZwiazek(NowyZwiazekMalzonka(!brakMeza));
            zrobiono = true;
        }
        if (ZwiazekPary && obecny && !brak && oknaOsob) {
            if (tag % 10 == 0)
                NowyWspolmalzonek(m_baza, *ZwiazekPary, obecny->Id, *oknaOsob);
            else
                WybierzWspolmalzonka(m_baza, *ZwiazekPary, obecny->Id, *oknaOsob);
            RefreshMalzonkowie(m_baza, obecny->Id);
            zrobiono = true;
        }
        // Keeps the form on this union even when the choice of a spouse was cancelled.
        if (ZwiazekPary)
            zwiazek = ZwiazekPary->ID;
        break;
    }
    case 13:
    case 23: {
        TRodzina* z = ZwiazekPary;
        // Both spouses must be set: removing the only one would leave a union that no person's
        // list leads to.
        if (!z || z->Maz == -1 || z->Zona == -1)
            break;
        if (!orma::askTakNie(GetTekst(60)))
            break;
        const bool maz = tag == 13;
        const int id = maz ? z->Maz : z->Zona;
        if (TDaneOsoby* o = m_baza.FindOsoba(id)) {
            o->RemoveZwiazek(z->ID);
            o->ClearZwiazekInfo();
            // If the main person is the one taken out, the form moves to the remaining spouse, who
            // still has this union. With husband 7 and wife 8, removing 7 centres the form on 8.
            if (id == OsobaGlownaId)
                centrum = maz ? z->Zona : z->Maz;
        }
        if (maz) {
            z->Maz = -1;
            z->MazOsoba = nullptr;
        } else {
            z->Zona = -1;
            z->ZonaOsoba = nullptr;
        }
        // The children's cached parents' names change with the spouse.
        ResetZwiazekCache(m_baza, z, true, true);
        m_baza.MarkModified();
        zwiazek = z->ID;
        zrobiono = true;
        break;
    }
    default:
        break;
    }
    if (zrobiono)
        FillFormularz(false, centrum, zwiazek, true);
}

void FamilyForm::DodajDoRodziny(int tag)
{
    bool nowy = false;
    if (!ZwiazekPary) {
        if (orma::askYesNoCancel(GetTekst(1140), GetTekst(49)) != orma::Button::Yes)
            return;
        // The husband is preferred as the holder of the new union. With neither spouse present the
        // call returns -1 and nothing is added.
        const int id = NowyZwiazekMalzonka(MazPary != nullptr);
        if (id == -1)
            return;
        ZwiazekPary = m_baza.FindZwiazek(id);
        nowy = true;
    }
    TRodzina* z = ZwiazekPary;
    // Copied because the union may be deleted below, while its id is still needed to detach the
    // spouses and refill the form.
    const int idZwiazku = z->ID;
    if (oknaOsob) {
        if (tag == -1)
            WybierzDzieci(m_baza, *z, *oknaOsob);
        else
            NoweDziecko(m_baza, *z, tag == 1 ? 1 : 2, *oknaOsob);
    }
    bool cofniety = false;
    // A union made only to hold a child is taken back when no child was added. Spouses are
    // detached before the deletion, and ZwiazekPary is cleared so that it does not point to a
    // deleted record.
    if (nowy && z->GetDzieckoCount() == 0) {
        for (int id : z->SpouseIds())
            if (TDaneOsoby* o = m_baza.FindOsoba(id))
                o->RemoveZwiazek(idZwiazku);
        m_baza.DeleteZwiazek(z);
        ZwiazekPary = nullptr;
        cofniety = true;
    }
    if (nowy)
        FillFormularz(false, OsobaGlownaId, cofniety ? -1 : idZwiazku, false);
    else
        FillFormularz(false, OsobaGlownaId, idZwiazku, true);
}

void FamilyForm::UsunDziecko(int idDziecka)
{
    if (ZwiazekPary)
        UsunDzieckoZeZwiazku(m_baza, *ZwiazekPary, idDziecka);
    // Refreshes even when no child was removed, which does no harm and records no history.
    Odswiez(true);
}

void FamilyForm::Sortuj()
{
    if (!ZwiazekPary || orma::askYesNoCancel(GetTekst(1130), GetTekst(49)) != orma::Button::Yes)
        return;
    ZwiazekPary->SortDzieci();
    ZwiazekPary->DataAktualizacji = Dzis();
    // Only the union panel and the children depend on the new order, so the rest of the form is
    // not filled again.
    WypelnijZwiazekIDzieci();
    m_baza.SetModified(true);
}

void FamilyForm::EdycjaZwiazku(int idZwiazku)
{
    if (!m_baza.FindZwiazek(idZwiazku) || !okna.edytujZwiazek)
        return;
    okna.edytujZwiazek(idZwiazku);
    Odswiez(true);
}

void FamilyForm::EdytujListeZwiazkow(bool maz)
{
    TDaneOsoby* o = maz ? MazPary : ZonaPary;
    if (!o || !okna.zwiazkiOsoby)
        return;
    // Both ids are copied before the window opens, so nothing after it relies on pointers held
    // across the user's edits.
    const int zwiazek = ZwiazekPary ? ZwiazekPary->ID : -1;
    const int id = o->Id;
    okna.zwiazkiOsoby(id);
    RefreshMalzonkowie(m_baza, id);
    FillFormularz(false, id, zwiazek, true);
}

void FamilyForm::WstawRodzicowZListy(int tag)
{
    if (!okna.wybierzZwiazki)
        return;
    TRodzina* zwiazek = nullptr;
    // Each chosen id replaces the one before, so the last choice counts; an empty choice leaves
    // null and ends the method.
    for (int id : okna.wybierzZwiazki())
        zwiazek = m_baza.FindZwiazek(id);
    if (!zwiazek)
        return;
    int id = -1;
    // Tags 1 to 6 are the band numbers plus one, and each names the person who is to become a
    // child of the chosen union.
    switch (tag) {
    case 1:
        id = MazPary ? MazPary->Id : -1;
        break;
    case 2:
        id = ZonaPary ? ZonaPary->Id : -1;
        break;
    case 3:
        id = ZwiazekR ? ZwiazekR->Maz : -1;
        break;
    case 4:
        id = ZwiazekR ? ZwiazekR->Zona : -1;
        break;
    case 5:
        id = ZwiazekT ? ZwiazekT->Maz : -1;
        break;
    case 6:
        id = ZwiazekT ? ZwiazekT->Zona : -1;
        break;
    }
    TDaneOsoby* osoba = id != -1 ? m_baza.FindOsoba(id) : nullptr;
    if (!osoba)
        return;
    QString komunikat;
    // Both checks run before anything is changed, and each supplies its own message for a refusal.
    if (!CanBeRodzice(m_baza, zwiazek, osoba, komunikat)) {
        orma::showMessage(komunikat);
        return;
    }
    if (!CheckDzieckoZwiazku(m_baza, zwiazek, id, komunikat)) {
        orma::showMessage(komunikat + QStringLiteral(" [") + Opis(*osoba) + QStringLiteral("]"));
        return;
    }
    auto* d = new TDziecko;
    d->IdOsoby = id;
    // The child goes to the end: in a union with three children it gets position 4.
    d->Pozycja = zwiazek->GetDzieckoCount() + 1;
    zwiazek->AddDziecko(d);
    zwiazek->DataAktualizacji = Dzis();
    m_baza.MarkModified();
    Odswiez(true);
}

void FamilyForm::UsunPowiazanieZRodzicami(int tag)
{
    TRodzina* z = tag == 1 ? ZwiazekR : ZwiazekT;
    TDaneOsoby* o = tag == 1 ? MazPary : ZonaPary;
    if (!z || !o)
        return;
    if (!orma::askTakNie(GetTekst(tag == 1 ? 629 : 630)))
        return;
    TDziecko* d = z->FindDziecko(o->Id);
    // Marks the data modified and refills only when the child was really taken out.
    if (d && z->RemoveDziecko(d)) {
        m_baza.MarkModified();
        Odswiez(true);
    }
}

void FamilyForm::UstawPoleRodzina(bool ustaw, const QString& nazwy, TDaneOsoby* osoba, TRodzina* zwiazek)
{
    if (osoba)
        osoba->SetRareText(TDaneOsoby::PoleGrupa,
                           ustaw ? AddRodzinaToList(m_baza, osoba->Grupa(), nazwy, false) : QString());
    if (zwiazek) {
        zwiazek->GRUPA = ustaw ? AddRodzinaToList(m_baza, zwiazek->GRUPA, nazwy, false) : QString();
        // The inner call passes no union, so the recursion stops after the spouses and does not
        // spread to their other unions.
        for (int id : zwiazek->SpouseIds())
            if (TDaneOsoby* o = m_baza.FindOsoba(id))
                UstawPoleRodzina(ustaw, nazwy, o, nullptr);
    }
}

void FamilyForm::DodajRodzine()
{
    AddRodzinaToList(m_baza, QString(), QString(), true);
    QString nazwy;
    if (!okna.wybierzRodziny || !okna.wybierzRodziny(nazwy))
        return;
    // Count the changes from here: the chooser may itself touch the counter.
    AddRodzinaToList(m_baza, QString(), QString(), true);
    const auto policz = [&](TDaneOsoby* o, TRodzina* z) { UstawPoleRodzina(true, nazwy, o, z); };
    policz(OsobaGlowna, ZwiazekPary);
    // Missing relatives are null here and need no test, since UstawPoleRodzina checks both of its
    // arguments.
    for (TRodzina* z : {ZwiazekR, ZwiazekT, ZwiazekD[0], ZwiazekD[1], ZwiazekD[2], ZwiazekD[3]})
        policz(nullptr, z);
    if (ZwiazekPary)
        for (const auto& d : ZwiazekPary->Dzieci)
            policz(m_baza.FindOsoba(d->IdOsoby), nullptr);
    // The total is read after the last change and includes every record handled since the reset;
    // at zero the data is not marked modified.
    const int licznik = m_baza.LiczbaZmianGrup;
    orma::showMessage(GetTekstFormat1(631, QString::number(licznik)));
    if (licznik > 0)
        m_baza.MarkModified();
}

void FamilyForm::UsunRodzine()
{
    if (!orma::askTakNie(GetTekst(1580)))
        return;
    // Clears the field over the same circle that DodajRodzine fills: the main person, the pair,
    // both parents' and all four grandparents' unions with their spouses, and the pair's children.
    UstawPoleRodzina(false, QString(), OsobaGlowna, ZwiazekPary);
    for (TRodzina* z : {ZwiazekR, ZwiazekT, ZwiazekD[0], ZwiazekD[1], ZwiazekD[2], ZwiazekD[3]})
        UstawPoleRodzina(false, QString(), nullptr, z);
    if (ZwiazekPary)
        for (const auto& d : ZwiazekPary->Dzieci)
            UstawPoleRodzina(false, QString(), m_baza.FindOsoba(d->IdOsoby), nullptr);
    m_baza.MarkModified();
}

QString ParametryWydrukuFormularza(KVBaza& baza, bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId,
                                   const QString& folder, TParamDrawPDFWidokRodziny& p)
{
    p.PokazID = pokazId;
    p.IdWyroznionej = idOsoby;
    TDaneOsoby* osobaPliku = nullptr;
    // In the child layout the union printed is that of the person's parents and the file is named
    // after the person. Otherwise it is the given union, named after the husband or, without one,
    // the wife.
    if (ukladDziecka) {
        p.Zwiazek = idOsoby != -1 ? baza.FindRodzinaByDziecko(idOsoby, true) : nullptr;
        osobaPliku = baza.FindOsoba(idOsoby);
    } else {
        p.Zwiazek = baza.FindZwiazek(idZwiazku);
        if (p.Zwiazek)
            osobaPliku = baza.FindOsoba(p.Zwiazek->Maz != -1 ? p.Zwiazek->Maz : p.Zwiazek->Zona);
    }
    const auto rodzice = [&baza](int id) { return id == -1 ? nullptr : baza.FindRodzinaByDziecko(id, true); };
    if (TRodzina* z = p.Zwiazek) {
        p.Maz = baza.FindOsoba(z->Maz);
        p.Zona = baza.FindOsoba(z->Zona);
        p.RodziceMeza = rodzice(z->Maz);
        p.RodziceZony = rodzice(z->Zona);
        if (p.RodziceMeza) {
            // Same order as ZwiazekD on the form: the husband's grandparents at 0 and 1, the
            // wife's at 2 and 3.
            p.RodzinyDziadkow[0] = rodzice(p.RodziceMeza->Maz);
            p.RodzinyDziadkow[1] = rodzice(p.RodziceMeza->Zona);
        }
        if (p.RodziceZony) {
            p.RodzinyDziadkow[2] = rodzice(p.RodziceZony->Maz);
            p.RodzinyDziadkow[3] = rodzice(p.RodziceZony->Zona);
        }
    }
    // An empty result means there is nothing to print; the output path and title are then left as
    // the caller passed them.
    if (!p.Zwiazek || !osobaPliku)
        return QString();
    // A copy, so InitByType does not change the description settings shared by the reports.
    KV_OpisOsoby opis = OpisOsobyRaportu;
    opis.InitByType(3);
    const QString nazwa = osobaPliku->GetDisplayName(opis);
    // The folder is joined as it stands, so it must already end with a separator. The id in the
    // name keeps people with the same name apart.
    p.PlikWyjsciowy =
        folder + TextToFileName(nazwa) + QLatin1Char('_') + GetOsobaIdText(*osobaPliku, false) + QStringLiteral(".pdf");
    p.Tytul = nazwa;
    return nazwa;
}
