/*
 * Manages the saved filter presets of one kind of list: choosing, editing, saving, copying,
 * deleting and applying them. The preset last read or collected is m_filtr, while m_form is the
 * editable copy on screen; pokazFiltr copies the first to the second and zbierzFormularz goes the
 * other way. Window events go through zPlikiem, which opens the kind's preset file, runs one
 * operation and writes the file if it was modified. m_zaznaczony is the selected row and m_ostatni
 * the row whose preset the form shows; a difference between them triggers the question about
 * unsaved edits and then a load. SetRodzaj has to be followed by Aktywacja, which fills the fields
 * and the list.
 */
#include "commands/FilterPresets.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/Utilities.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "platform/IniFile.h"

namespace orma::commands {

namespace {

constexpr int kWiersze = 4;

// What the form has no control for, and what the saving sets, taken over
// from the filter it came from.
void KopiujPozaFormularzem(KVFiltr& f, const KVFiltr& zrodlo)
{
    f.Sekcja = zrodlo.Sekcja;
    f.Name = zrodlo.Name;
    f.Dokumentacja = zrodlo.Dokumentacja;
    f.Domyslne = zrodlo.Domyslne;
    f.Valid = zrodlo.Valid;
}

} // namespace

// ---- the form ------------------------------------------------------------------------------

int& FiltrFormularz::Pole(int wiersz)
{
    // The table maps rows 0 to 3 to the filter's four numbered members, so the row rules can run
    // as loops. The row is not checked, so callers must keep it in that range.
    static constexpr int KVFiltr::*pola[kWiersze] = {&KVFiltr::Kol1, &KVFiltr::Kol2, &KVFiltr::Kol3, &KVFiltr::Kol4};
    return filtr.*pola[wiersz];
}

int& FiltrFormularz::Operator(int wiersz)
{
    static constexpr int KVFiltr::*pola[kWiersze] = {&KVFiltr::Oper1, &KVFiltr::Oper2, &KVFiltr::Oper3,
                                                     &KVFiltr::Oper4};
    return filtr.*pola[wiersz];
}

QString& FiltrFormularz::Wartosc(int wiersz)
{
    static constexpr QString KVFiltr::*pola[kWiersze] = {&KVFiltr::War1, &KVFiltr::War2, &KVFiltr::War3,
                                                         &KVFiltr::War4};
    return filtr.*pola[wiersz];
}

// ---- kind and file -------------------------------------------------------------------------

FilterPresets::FilterPresets() = default;

void FilterPresets::SetRodzaj(int rodzaj)
{
    // Nothing is loaded yet; the flag makes the next Aktywacja do it.
    m_rodzaj = rodzaj;
    m_przeladuj = true;
}

QString FilterPresets::PlikFiltrow(int rodzaj) const
{
    const QString nazwa = FiltrPresetFileName(rodzaj == -1 ? m_rodzaj : rodzaj);
    // Folder and name are joined as they are, with no separator added. An empty result means the
    // kind has no preset file, and zPlikiem then does nothing.
    return nazwa.isEmpty() ? QString() : m_folder + nazwa;
}

QString FilterPresets::Zapamietany(int rodzaj) const
{
    return rodzaj >= 1 && rodzaj <= 3 ? m_zapamietane[rodzaj - 1] : QString();
}

QString FilterPresets::Tytul() const
{
    const int tekst = m_rodzaj == 2 ? 418 : m_rodzaj == 3 ? 414 : 412;
    return QCoreApplication::translate("FilterPresets", "Ustawienia filtrowania: ") + GetTekst(tekst);
}

QString FilterPresets::NowaNazwa() const
{
    // Takes the first free number, ignoring letter case: with "Filtr 1" and "FILTR 2" in the list
    // the result is "Filtr 3".
    for (int n = 1; n <= 99; ++n) {
        const QString nazwa = QStringLiteral("Filtr %1").arg(n);
        if (indeksNazwy(nazwa) < 0)
            return nazwa;
    }
    return QStringLiteral("Filtr (Nowy)");
}

int FilterPresets::indeksNazwy(const QString& nazwa) const
{
    for (int i = 0; i < m_lista.size(); ++i) {
        if (m_lista[i].nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// ---- the operations --------------------------------------------------------------------------

bool FilterPresets::zPlikiem(const std::function<bool(IniFile&)>& operacja)
{
    const QString plik = PlikFiltrow();
    if (plik.isEmpty())
        return false;
    IniFile ini(plik);
    // The operation's result also decides about the edit flag: true clears m_zmieniony below,
    // false leaves it as the operation set it. A failed write turns true into false.
    bool wykonana = operacja(ini);
    if (ini.IsModified() && !ini.UpdateFile()) {
        // The file on disk is written whole or not at all: the presets the
        // user had are still there, only this change is lost.
        orma::showError(QCoreApplication::translate("FilterPresets", "Nie można zapisać pliku: %1")
                            .arg(QDir::toNativeSeparators(plik)));
        wykonana = false;
    }
    if (wykonana)
        m_zmieniony = false;
    pokaz();
    return wykonana;
}

bool FilterPresets::ObslugaFiltrow(int operacja, const QString& id, bool valid)
{
    return zPlikiem([&](IniFile& ini) { return wykonaj(ini, operacja, id, valid); });
}

// Works on a file that is already open, so that pokazZaznaczony can call it in the middle of
// another operation.
bool FilterPresets::wykonaj(IniFile& ini, int operacja, const QString& id, bool valid)
{
    switch (operacja) {
    case WypelnijListe:
        wypelnijListe(ini, id);
        return true;
    case Usun: {
        if (m_zaznaczony < 0)
            return false;
        const FiltrPreset wiersz = m_lista[m_zaznaczony];
        if (!orma::askTakNie(GetTekstFormat1(1720, wiersz.nazwa)))
            return false;
        ini.EraseSection(wiersz.sekcja);
        // The row above becomes the remembered one, so the refilled list selects it. For row 0 the
        // deleted id stays remembered, matches nothing, and wypelnijListe falls back to the new
        // first row.
        if (m_zaznaczony > 0)
            m_zapamietane[m_rodzaj - 1] = m_lista[m_zaznaczony - 1].sekcja;
        return true;
    }
    case Zapisz:
        zapisz(ini, id);
        return true;
    case WczytajZaznaczony:
        if (m_zaznaczony < 0)
            return false;
        wczytaj(ini, m_lista[m_zaznaczony].sekcja, valid);
        return true;
    case Nowy:
        m_filtr = KVFiltr();
        m_filtr.Name = NowaNazwa();
        pokazFiltr();
        ReadWriteFiltrIni(m_filtr, false, ini, m_filtr.Sekcja);
        m_zapamietane[m_rodzaj - 1] = m_filtr.Sekcja;
        return true;
    case Duplikuj: {
        if (m_zaznaczony < 0)
            return false;
        // The stored preset, not the form.
        m_filtr.Name.clear();
        ReadWriteFiltrIni(m_filtr, true, ini, m_lista[m_zaznaczony].sekcja);
        m_filtr.Name = QStringLiteral("Kopia filtra ") + m_filtr.Name;
        // The copy needs its own section id before the write, which would otherwise go to the
        // section the filter carries.
        m_filtr.Sekcja = NewGuidText(true);
        ReadWriteFiltrIni(m_filtr, false, ini, m_filtr.Sekcja);
        pokazFiltr();
        m_zapamietane[m_rodzaj - 1] = m_filtr.Sekcja;
        return true;
    }
    case WczytajId:
        wczytaj(ini, id, valid);
        return true;
    default:
        return false;
    }
}

void FilterPresets::wypelnijListe(IniFile& ini, const QString& id)
{
    m_lista = ReadFiltrPresets(ini);
    // The stable sort keeps names that differ only in letter case in the order in which they were
    // read.
    std::stable_sort(m_lista.begin(), m_lista.end(), [](const FiltrPreset& a, const FiltrPreset& b) {
        return a.nazwa.compare(b.nazwa, Qt::CaseInsensitive) < 0;
    });
    m_zaznaczony = -1;
    for (int i = 0; i < m_lista.size() && m_zaznaczony < 0; ++i) {
        if (m_lista[i].sekcja == id)
            m_zaznaczony = i;
    }
    if (m_zaznaczony < 0 && !m_lista.isEmpty())
        m_zaznaczony = 0;
    if (m_lista.isEmpty()) {
        m_ostatni = -1;
        m_filtr = KVFiltr();
        pokazFiltr();
        // pokazFiltr has just copied the default filter's name into the form; with no preset to
        // show, the name box is left blank.
        m_form.nazwa.clear();
        return;
    }
    pokazZaznaczony(ini);
}

void FilterPresets::pokazZaznaczony(IniFile& ini)
{
    // On Cancel the selection goes back to the row whose edits the form still holds, and nothing
    // is loaded.
    if (m_ostatni >= 0 && m_zaznaczony != m_ostatni && !zachowajZmiany(ini)) {
        m_zaznaczony = m_ostatni;
        return;
    }
    if (m_zaznaczony != m_ostatni) {
        // The load reuses the open file: it may hold a save from zachowajZmiany that is not on
        // disk yet, which a second opening of the file would miss.
        m_ostatni = m_zaznaczony;
        if (m_zaznaczony >= 0)
            wykonaj(ini, WczytajZaznaczony, {}, false);
    }
}

bool FilterPresets::zachowajZmiany(IniFile& ini)
{
    if (!m_zmieniony || m_ostatni < 0 || m_ostatni >= m_lista.size())
        return true;
    FiltrPreset& wiersz = m_lista[m_ostatni];
    switch (orma::askYesNoCancel(GetTekstFormat1(1740, wiersz.nazwa), GetTekst(49))) {
    case orma::Button::Yes:
        zapisz(ini, wiersz.sekcja);
        // The list is not read again here, so the row takes over the name just saved from the
        // form.
        wiersz.nazwa = m_filtr.Name;
        m_zmieniony = false;
        return true;
    case orma::Button::No:
        m_zmieniony = false;
        return true;
    default:
        return false;
    }
}

void FilterPresets::wczytaj(IniFile& ini, const QString& id, bool valid)
{
    // Keys missing from the section take the defaults, the name included.
    m_filtr.Name.clear();
    ReadWriteFiltrIni(m_filtr, true, ini, id);
    m_filtr.Valid = valid;
    pokazFiltr();
    m_zapamietane[m_rodzaj - 1] = id;
}

void FilterPresets::zapisz(IniFile& ini, const QString& id)
{
    zbierzFormularz();
    m_filtr.Name = m_form.nazwa.trimmed();
    ReadWriteFiltrIni(m_filtr, false, ini, id);
}

// ---- form and filter ---------------------------------------------------------------------------

void FilterPresets::pokazFiltr()
{
    m_form.filtr = m_filtr;
    for (int w = 0; w < kWiersze; ++w) {
        int& pole = m_form.Pole(w);
        // The search skips entry 0 of the field list, and the minimum keeps the start within an
        // empty list. A stored field id that is not offered becomes -1, and regulyWierszy then
        // empties the rows below it.
        const bool jest = std::any_of(m_pola.begin() + std::min<qsizetype>(1, m_pola.size()), m_pola.end(),
                                      [pole](const FieldListEntry& e) { return e.id == pole; });
        if (!jest)
            pole = -1;
    }
    m_form.daneKompletneZwiazku = m_filtr.DaneKompletne;
    m_form.zdjecieDomyslneZwiazku = m_filtr.ZdjecieDomyslne;
    m_form.nazwa = m_filtr.Name;
    regulyWierszy();
}

void FilterPresets::zbierzFormularz()
{
    // Works on a copy, so collecting leaves the form on screen as it is. The section, name and
    // validity come from m_filtr, since the form's copy of them may be older.
    FiltrFormularz wynik = m_form;
    KVFiltr& f = wynik.filtr;
    KopiujPozaFormularzem(f, m_filtr);
    for (int w = 0; w < kWiersze; ++w) {
        // regulyWierszy empties just the rows below the first one without a field; that row may
        // still hold an operator and a value, which must not be saved.
        if (wynik.Pole(w) == -1) {
            wynik.Operator(w) = 0;
            wynik.Wartosc(w).clear();
        }
    }
    // The persons' boxes hold the two choices of persons, the unions' those
    // of unions; multimedia have neither and keep what was read.
    if (m_rodzaj == 2) {
        f.DaneKompletne = m_form.daneKompletneZwiazku;
        f.ZdjecieDomyslne = m_form.zdjecieDomyslneZwiazku;
    } else if (m_rodzaj != 1) {
        f.DaneKompletne = m_filtr.DaneKompletne;
        f.ZdjecieDomyslne = m_filtr.ZdjecieDomyslne;
    }
    m_filtr = f;
}

void FilterPresets::regulyWierszy()
{
    // A row takes a field only below rows that all have one; a row that
    // cannot have one is emptied.
    bool poprzednie = true;
    // With fields 5, -1, 8, -1 the second row ends the run, so the 8 in the third row is cleared
    // although it is a field of its own.
    for (int w = 0; w < kWiersze; ++w) {
        if (!poprzednie) {
            m_form.Pole(w) = -1;
            m_form.Operator(w) = 0;
            m_form.Wartosc(w).clear();
        }
        poprzednie = poprzednie && m_form.Pole(w) != -1;
    }
}

FilterPresets::StanWiersza FilterPresets::Wiersz(int wiersz) const
{
    StanWiersza s;
    s.pole = true;
    for (int w = 0; w < wiersz; ++w)
        s.pole = s.pole && m_form.Pole(w) != -1;
    s.warunek = s.pole && m_form.Pole(wiersz) != -1;
    // Operators from Puste upwards take no value, so the value box is open just for the lower
    // ones.
    s.wartosc = m_form.Operator(wiersz) < Puste;
    return s;
}

bool FilterPresets::ZapiszDostepny() const
{
    const QString nazwa = m_form.nazwa.trimmed();
    // A changed name does not set m_zmieniony, so it is compared here, and with letter case:
    // renaming "Abc" to "ABC" can be saved. ZapiszJakoDostepny ignores case and refuses the same
    // name as a new preset.
    return !nazwa.isEmpty() && m_zaznaczony >= 0 && (m_zmieniony || nazwa != m_lista[m_zaznaczony].nazwa);
}

bool FilterPresets::ZapiszJakoDostepny() const
{
    const QString nazwa = m_form.nazwa.trimmed();
    return !nazwa.isEmpty() && indeksNazwy(nazwa) < 0;
}

void FilterPresets::pokaz()
{
    if (odswiez)
        odswiez();
}

// ---- the window's events -----------------------------------------------------------------------

void FilterPresets::Aktywacja()
{
    if (!m_przeladuj)
        return;
    // The fields must be in place before the list is filled, because showing a preset drops the
    // fields that are not in m_pola.
    m_pola.clear();
    switch (m_rodzaj) {
    case 2:
        TRodzina::FillColumnList(m_pola, false);
        break;
    case 3:
        TZdjecie::FillColumnList(m_pola, false);
        break;
    default:
        TDaneOsoby::FillColumnList(m_pola, false);
        break;
    }
    // The old row index belongs to the previous list; -1 skips the question about edits and forces
    // a load.
    m_ostatni = -1;
    m_przeladuj = false;
    ObslugaFiltrow(WypelnijListe, Zapamietany(m_rodzaj));
}

void FilterPresets::KlikListy(int wiersz)
{
    if (wiersz == m_zaznaczony)
        return;
    m_zaznaczony = wiersz >= 0 && wiersz < m_lista.size() ? wiersz : -1;
    zPlikiem([&](IniFile& ini) {
        pokazZaznaczony(ini);
        // Cancelled: the selection is back on the preset shown, which keeps its edits.
        return m_zaznaczony == m_ostatni && !m_zmieniony;
    });
}

void FilterPresets::PrzyciskNowy()
{
    // Unsaved edits are settled and written in a pass of their own; Cancel or a failed write stops
    // here, before a preset is added.
    if (!zPlikiem([&](IniFile& ini) { return zachowajZmiany(ini); }))
        return;
    dodajPreset(Nowy);
}

void FilterPresets::PrzyciskDuplikuj()
{
    if (m_zaznaczony < 0 || !zPlikiem([&](IniFile& ini) { return zachowajZmiany(ini); }))
        return;
    dodajPreset(Duplikuj);
}

void FilterPresets::dodajPreset(int operacja)
{
    const QString poprzedni = Zapamietany(m_rodzaj);
    if (!ObslugaFiltrow(operacja)) {
        // Not saved: the form shows the selected preset again, not the lost one.
        m_zapamietane[m_rodzaj - 1] = poprzedni;
        m_zmieniony = false;
    }
    // Without this, a new preset that lands on the same row number as the old one would not be
    // loaded.
    m_ostatni = -1;
    ObslugaFiltrow(WypelnijListe, Zapamietany(m_rodzaj));
}

void FilterPresets::PrzyciskUsun()
{
    if (m_zaznaczony < 0 || !ObslugaFiltrow(Usun))
        return;
    // The row shown is gone: nothing of it is left to keep.
    m_ostatni = -1;
    ObslugaFiltrow(WypelnijListe, Zapamietany(m_rodzaj));
}

void FilterPresets::PrzyciskZapisz()
{
    if (m_zaznaczony < 0)
        return;
    // The id is copied because the refill replaces m_lista while still searching for it.
    const QString id = m_lista[m_zaznaczony].sekcja;
    if (ObslugaFiltrow(Zapisz, id))
        ObslugaFiltrow(WypelnijListe, id);
}

void FilterPresets::PrzyciskZapiszJakoNowy()
{
    const QString nazwa = m_form.nazwa.trimmed();
    if (indeksNazwy(nazwa) >= 0) {
        orma::showMessage(GetTekstFormat1(1730, nazwa));
        return;
    }
    const QString id = NewGuidText(true);
    if (ObslugaFiltrow(Zapisz, id))
        ObslugaFiltrow(WypelnijListe, id);
}

void FilterPresets::ZapiszIZastosuj()
{
    if (m_zaznaczony < 0) {
        // Without a selected preset a new one is made, and an empty name box first gets a free
        // name.
        if (m_form.nazwa.trimmed().isEmpty())
            m_form.nazwa = NowaNazwa();
        PrzyciskZapiszJakoNowy();
    } else {
        PrzyciskZapisz();
    }
    // Applied also when the name was refused and nothing was saved.
    zbierzFormularz();
    // Set after the save, as the list refill may reload the preset with Valid false.
    m_filtr.Valid = true;
    // The callback gets the kind plus 100, so kind 2 arrives as 102.
    if (zastosuj)
        zastosuj(m_rodzaj + 100);
    pokaz();
}

void FilterPresets::WyczyscFormularz()
{
    KVFiltr czysty;
    KopiujPozaFormularzem(czysty, m_form.filtr);
    // The and/or choice comes from m_filtr, and the name box is not touched. m_filtr itself
    // changes when the form is next collected.
    czysty.OperatorAnd = m_filtr.OperatorAnd;
    m_form.filtr = std::move(czysty);
    m_form.daneKompletneZwiazku = 0;
    m_form.zdjecieDomyslneZwiazku = 0;
    m_zmieniony = true;
    pokaz();
}

void FilterPresets::ZmianaPola()
{
    // The row rules run before the redraw, so the window already shows the emptied rows.
    regulyWierszy();
    ZmianaFormularza();
}

void FilterPresets::ZmianaFormularza()
{
    m_zmieniony = true;
    pokaz();
}

void FilterPresets::ZmianaNazwy()
{
    pokaz();
}

} // namespace orma::commands
