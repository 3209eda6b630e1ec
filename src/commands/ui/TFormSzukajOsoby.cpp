/*
 * Edits the search filters: a list of saved presets on the left and the criteria of the chosen one
 * on the right. The window holds no filter data itself; m_presety does, with the form being
 * edited. A user's change is written into that form and reported to m_presety, and pokaz draws the
 * whole state back, called through the odswiez hook or directly. While pokaz runs, m_pokazywanie
 * silences the handlers that its own changes would set off. The criteria are built from small
 * accessors returning a reference into the form, so one accessor serves both reading and writing.
 */
#include "commands/ui/TFormSzukajOsoby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using orma::commands::FilterPresets;
using orma::commands::FiltrFormularz;

namespace {

// Where the next control of a panel goes: two columns of caption and box.
void dodaj(QWidget* panel, QWidget* podpis, QWidget* box)
{
    // The cast is unchecked, so dodaj may be used only with widgets made by panel(), which gives
    // them a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    // The number of controls placed so far is kept on the panel as a dynamic property; on a new
    // panel it is unset and reads as 0.
    const int n = panel->property("kontrolki").toInt();
    panel->setProperty("kontrolki", n + 1);
    // Two controls share a row, each taking two grid columns: control 4 goes to row 2, column 0,
    // and control 5 to row 2, column 2 with its box in column 3.
    const int wiersz = n / 2;
    const int kolumna = (n % 2) * 2;
    if (podpis) {
        grid->addWidget(podpis, wiersz, kolumna);
        grid->addWidget(box, wiersz, kolumna + 1);
    } else {
        // A control without a caption, such as a tick box with its own text, spans the caption
        // column and the box column.
        grid->addWidget(box, wiersz, kolumna, 1, 2);
    }
}

// An empty panel with a compact grid; the caller fills it with criteria and adds it to the
// window's layout.
QWidget* panel(QWidget* parent, const char* nazwa)
{
    auto* p = new QWidget(parent);
    p->setObjectName(QLatin1String(nazwa));
    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return p;
}

} // namespace

TFormSzukajOsoby::TFormSzukajOsoby(QWidget* parent)
    : ProgramDialog(parent)
{
    // The window isn't modal, so the main window stays usable while a filter is being edited.
    setModal(false);
    // The controls must exist before anything calls pokaz, which uses them without null checks.
    // For that reason the refresh hook is set only after build.
    build();
    m_presety.odswiez = [this] { pokaz(); };
    pokaz();
}

// Adds a three-way criterion. The accessor pole is kept twice: in the signal handler, which writes
// the user's choice, and in m_wybory, from which pokaz reads it back. The key must be unique
// across all panels, since Wybor searches them together and the object names are made from it.
QComboBox* TFormSzukajOsoby::wybor(QWidget* panel, const QString& klucz, const QString& podpis,
                                   std::function<int&(FiltrFormularz&)> pole)
{
    auto* box = new QComboBox(panel);
    box->setObjectName(QStringLiteral("ComboBox") + klucz);
    // The position is the stored value: 0 for no choice, 1 for TAK, 2 for NIE. The order of the
    // entries therefore can't be changed freely.
    box->addItems({tr(" - wybierz -"), tr("TAK"), tr("NIE")});
    auto* label = new QLabel(podpis, panel);
    label->setObjectName(QStringLiteral("Label") + klucz);
    label->setBuddy(box);
    dodaj(panel, label, box);
    m_wybory.append({klucz, box, pole});
    connect(box, &QComboBox::currentIndexChanged, this, [this, pole](int i) {
        if (m_pokazywanie)
            return;
        // A combo box reports -1 when it has no current entry; that is stored as 0, no choice.
        pole(m_presety.Formularz()) = std::max(i, 0);
        m_presety.ZmianaFormularza();
    });
    return box;
}

// The two-state counterpart of wybor: the same key and accessor scheme, with a bool in place of
// the three values.
QCheckBox* TFormSzukajOsoby::zaznaczenie(QWidget* panel, const QString& klucz, const QString& podpis,
                                         std::function<bool&(FiltrFormularz&)> pole)
{
    auto* box = new QCheckBox(podpis, panel);
    box->setObjectName(QStringLiteral("CheckBox") + klucz);
    // The null caption makes the box span both columns, as the text belongs to the tick box
    // itself.
    dodaj(panel, nullptr, box);
    m_zaznaczenia.append({klucz, box, pole});
    connect(box, &QCheckBox::toggled, this, [this, pole](bool on) {
        if (m_pokazywanie)
            return;
        pole(m_presety.Formularz()) = on;
        m_presety.ZmianaFormularza();
    });
    return box;
}

// The helpers create the controls, and the connections at the end use them, so the helpers have to
// run first.
void TFormSzukajOsoby::build()
{
    resize(900, 600);
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    glowny->addLayout(gora, 1);
    gora->addWidget(budujListeFiltrow(), 1);

    // ---- the criteria ----
    auto* prawa = new QGroupBox(tr(" Kryteria filtrowania "), this);
    auto* prawaUklad = new QVBoxLayout(prawa);
    // These three calls fill the right side from top to bottom; the stretch between the last two
    // keeps the filter's name at the lower edge.
    budujWarunki(prawa, prawaUklad);
    budujPanelePol(prawa, prawaUklad);
    prawaUklad->addStretch(1);
    budujNazweFiltra(prawa, prawaUklad);
    gora->addWidget(prawa, 3);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BitBtn1 = new QPushButton(tr("Zapisz i zastosuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(tr("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtn2);
    glowny->addLayout(dol);
    // Buttons in a dialog are auto-default, so Enter in a text field would press one of them. The
    // search covers nested widgets too, but only those already created, so it has to stay after
    // all the builders.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    // Selecting a row from pokaz raises this signal as well; the flag keeps that from being taken
    // for a click.
    connect(ListBoxFiltrItems, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_pokazywanie)
            m_presety.KlikListy(row);
    });
    // The buttons only forward to m_presety. What they change becomes visible through the odswiez
    // hook, not through code here.
    connect(ButtonNowy, &QPushButton::clicked, this, [this] { m_presety.PrzyciskNowy(); });
    connect(ButtonDuplikuj, &QPushButton::clicked, this, [this] { m_presety.PrzyciskDuplikuj(); });
    connect(ButtonUsunFiltr, &QPushButton::clicked, this, [this] { m_presety.PrzyciskUsun(); });
    connect(ButtonZapisz, &QPushButton::clicked, this, [this] { m_presety.PrzyciskZapisz(); });
    connect(ButtonZapiszJako, &QPushButton::clicked, this, [this] { m_presety.PrzyciskZapiszJakoNowy(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { m_presety.WyczyscFormularz(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { m_presety.ZapiszIZastosuj(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

// The preset list with its buttons.
QGroupBox* TFormSzukajOsoby::budujListeFiltrow()
{
    auto* lewa = new QGroupBox(tr("Lista filtrów"), this);
    auto* lewaUklad = new QVBoxLayout(lewa);
    ListBoxFiltrItems = new QListWidget(lewa);
    ListBoxFiltrItems->setObjectName(QStringLiteral("ListBoxFiltrItems"));
    lewaUklad->addWidget(ListBoxFiltrItems, 1);
    auto* lewePrzyciski = new QHBoxLayout;
    ButtonNowy = new QPushButton(tr("Nowy"), lewa);
    ButtonNowy->setObjectName(QStringLiteral("ButtonNowy"));
    ButtonDuplikuj = new QPushButton(tr("Duplikuj"), lewa);
    ButtonDuplikuj->setObjectName(QStringLiteral("ButtonDuplikuj"));
    ButtonUsunFiltr = new QPushButton(tr("Usuń"), lewa);
    ButtonUsunFiltr->setObjectName(QStringLiteral("ButtonUsunFiltr"));
    for (QPushButton* b : {ButtonNowy, ButtonDuplikuj, ButtonUsunFiltr})
        lewePrzyciski->addWidget(b);
    lewaUklad->addLayout(lewePrzyciski);
    return lewa;
}

// The four conditions on fields and the choice between all and any.
void TFormSzukajOsoby::budujWarunki(QGroupBox* prawa, QVBoxLayout* prawaUklad)
{
    // Row 0 holds the headings, so condition w sits in row w + 1.
    auto* warunki = new QGridLayout;
    warunki->addWidget(new QLabel(tr("Nazwa pola"), prawa), 0, 0);
    warunki->addWidget(new QLabel(tr("Warunek"), prawa), 0, 1);
    warunki->addWidget(new QLabel(tr("Wartość"), prawa), 0, 2);
    // The position in this list is the operator's stored value: ">" is 0, "- zawiera -" is 5 and
    // "- niepuste -" is 8. Inserting or moving an entry would change the meaning of operators
    // already stored by number.
    const QStringList operatory = {
        tr(">"),         tr("<"),           tr("="), tr(">="), tr("<="), tr("- zawiera -"), tr("- nie zawiera -"),
        tr("- puste -"), tr("- niepuste -")};
    // The field boxes stay empty here; wypelnijPola fills them once the fields of the record kind
    // are known.
    for (int w = 0; w < 4; ++w) {
        ComboBoxPole[w] = new QComboBox(prawa);
        ComboBoxPole[w]->setObjectName(QStringLiteral("ComboBoxPole%1").arg(w + 1));
        ComboBoxWar[w] = new QComboBox(prawa);
        ComboBoxWar[w]->setObjectName(QStringLiteral("ComboBoxWar%1").arg(w + 1));
        ComboBoxWar[w]->addItems(operatory);
        EditWar[w] = new QLineEdit(prawa);
        EditWar[w]->setObjectName(QStringLiteral("EditWar%1").arg(w + 1));
        warunki->addWidget(ComboBoxPole[w], w + 1, 0);
        warunki->addWidget(ComboBoxWar[w], w + 1, 1);
        warunki->addWidget(EditWar[w], w + 1, 2);
        connect(ComboBoxPole[w], &QComboBox::currentIndexChanged, this, [this, w](int i) {
            if (m_pokazywanie)
                return;
            // The form stores the field's id, not its row. Row 0 and an empty box both mean no
            // field and are stored as -1.
            m_presety.Formularz().Pole(w) = i <= 0 ? -1 : ComboBoxPole[w]->itemData(i).toInt();
            m_presety.ZmianaPola();
        });
        connect(ComboBoxWar[w], &QComboBox::currentIndexChanged, this, [this, w](int i) {
            if (m_pokazywanie)
                return;
            m_presety.Formularz().Operator(w) = i;
            m_presety.ZmianaFormularza();
        });
        // textEdited comes only from the user's typing, not from setText, so this handler needs no
        // check of the flag.
        connect(EditWar[w], &QLineEdit::textEdited, this, [this, w](const QString& text) {
            m_presety.Formularz().Wartosc(w) = text;
            m_presety.ZmianaFormularza();
        });
    }
    warunki->setColumnStretch(2, 1);
    prawaUklad->addLayout(warunki);
    CheckBoxSuma = new QCheckBox(tr("Suma"), prawa);
    CheckBoxSuma->setObjectName(QStringLiteral("CheckBoxSuma"));
    connect(CheckBoxSuma, &QCheckBox::toggled, this, [this](bool on) {
        if (m_pokazywanie)
            return;
        // The tick means that any one condition is enough, the opposite of the stored OperatorAnd;
        // pokaz inverts it in the same way.
        m_presety.Formularz().filtr.OperatorAnd = !on;
        m_presety.ZmianaFormularza();
    });
    prawaUklad->addWidget(CheckBoxSuma);
}

// The panels of the person's, the union's and the multimedia item's
// criteria, one shown at a time.
void TFormSzukajOsoby::budujPanelePol(QGroupBox* prawa, QVBoxLayout* prawaUklad)
{
// Makes the accessor of one member of the filter. The return type auto& follows the member, so the
// same macro suits both wybor and zaznaczenie, and a member of the wrong type for the helper
// doesn't compile.
#define POLE(nazwa)                                                                                                    \
    [](FiltrFormularz & f) -> auto&                                                                                    \
    {                                                                                                                  \
        return f.filtr.nazwa;                                                                                          \
    }
    PanelDaneOsoby = panel(prawa, "PanelDaneOsoby");
    // The order of the calls is the order on screen: the four tick boxes fill the first two rows,
    // and the three-way boxes start in the third.
    zaznaczenie(PanelDaneOsoby, QStringLiteral("Kobiety"), tr("Kobiety"), POLE(Kobiety));
    zaznaczenie(PanelDaneOsoby, QStringLiteral("Men"), tr("Mężczyżni"), POLE(Men));
    zaznaczenie(PanelDaneOsoby, QStringLiteral("Nieznana"), tr("Nieznana"), POLE(Nieznana));
    zaznaczenie(PanelDaneOsoby, QStringLiteral("BlednaDataZgonu"), tr("Błędna data zgonu"), POLE(BlednaDataZgonu));
    wybor(PanelDaneOsoby, QStringLiteral("Zmarla"), tr("Osoby zmarłe"), POLE(Zmarla));
    wybor(PanelDaneOsoby, QStringLiteral("Single"), tr("Brak powiązań z innymi osobami"), POLE(Single));
    wybor(PanelDaneOsoby, QStringLiteral("BrakWspolmalzonkow"), tr("Brak współmałżonków"), POLE(BrakWspolmalzonkow));
    wybor(PanelDaneOsoby, QStringLiteral("WiecejNizJedenZwiazek"), tr("Więcej niż jeden związek"),
          POLE(WiecejNizJedenZwiazek));
    wybor(PanelDaneOsoby, QStringLiteral("BrakRodzicow"), tr("Brak rodziców"), POLE(BrakRodzicow));
    wybor(PanelDaneOsoby, QStringLiteral("DaneKompletne"), tr("Dane kompletne"), POLE(DaneKompletne));
    wybor(PanelDaneOsoby, QStringLiteral("Rocznice"), tr("Ustawiona opcja Przypomnij o rocznicach"), POLE(Rocznice));
    wybor(PanelDaneOsoby, QStringLiteral("ZdjecieDomyslne"), tr("Zdjęcie domślne"), POLE(ZdjecieDomyslne));
    wybor(PanelDaneOsoby, QStringLiteral("RodzicChrzestny"), tr("Rodzic chrzestny"), POLE(RodzicChrzestny));
    prawaUklad->addWidget(PanelDaneOsoby);

    PanelDaneZwiazku = panel(prawa, "PanelDaneZwiazku");
    wybor(PanelDaneZwiazku, QStringLiteral("PierwszaZyje"), tr("Pierwsza osoba zmarła"), POLE(PierwszaZyje));
    wybor(PanelDaneZwiazku, QStringLiteral("DrugaZyje"), tr("Druga osoba zmarła"), POLE(DrugaZyje));
    wybor(PanelDaneZwiazku, QStringLiteral("BrakDzieci"), tr("Brak dzieci"), POLE(BrakDzieci));
    wybor(PanelDaneZwiazku, QStringLiteral("ZwiazkiNiepelne"), tr("Związki niepełne"), POLE(ZwiazkiNiepelne));
    // These two values live in the form itself, not in its filter, whose DaneKompletne and
    // ZdjecieDomyslne serve the person's panel. Separate members and longer keys keep the two
    // panels from sharing a value.
    wybor(PanelDaneZwiazku, QStringLiteral("DaneKompletneZwiazku"), tr("Dane kompletne"),
          [](FiltrFormularz& f) -> int& { return f.daneKompletneZwiazku; });
    wybor(PanelDaneZwiazku, QStringLiteral("ZdjecieDomyslneZwiazku"), tr("Zdjęcie domyślne"),
          [](FiltrFormularz& f) -> int& { return f.zdjecieDomyslneZwiazku; });
    zaznaczenie(PanelDaneZwiazku, QStringLiteral("BledneZwiazki"), tr("Błędne związki"), POLE(BledneZwiazki));
    zaznaczenie(PanelDaneZwiazku, QStringLiteral("DzieciStatusAdopcja"), tr("Mają dzieci ze statusem [Adopcja]"),
                POLE(DzieciStatusAdopcja));
    zaznaczenie(PanelDaneZwiazku, QStringLiteral("DzieciStatusWatpliwe"), tr("Mają dzieci ze statusem [Wątpliwe]"),
                POLE(DzieciStatusWatpliwe));
    zaznaczenie(PanelDaneZwiazku, QStringLiteral("BrakRodziciowMaz"), tr("Mąż - brak rodziców"),
                POLE(BrakRodziciowMaz));
    zaznaczenie(PanelDaneZwiazku, QStringLiteral("BrakRodziciowZona"), tr("Żona - brak rodziców"),
                POLE(BrakRodziciowZona));
    zaznaczenie(PanelDaneZwiazku, QStringLiteral("BrakInnychZwiazkowMaz"), tr("Mąż - brak innych związków"),
                POLE(BrakInnychZwiazkowMaz));
    zaznaczenie(PanelDaneZwiazku, QStringLiteral("BrakInnychZwiazkowZona"), tr("Żona - brak innych związków"),
                POLE(BrakInnychZwiazkowZona));
    prawaUklad->addWidget(PanelDaneZwiazku);

    // Multimedia items have just these two criteria, as the shared panel below is hidden for them.
    PanelDaneMultimedia = panel(prawa, "PanelDaneMultimedia");
    wybor(PanelDaneMultimedia, QStringLiteral("BrakPowiazaniaZPlikiem"), tr("Brak pliku na dysku twardym"),
          POLE(BrakPowiazaniaZPlikiem));
    wybor(PanelDaneMultimedia, QStringLiteral("Prywatne"), tr("Prywatne"), POLE(Prywatne));
    prawaUklad->addWidget(PanelDaneMultimedia);

    // The criteria common to persons and unions are built once and shown for both kinds.
    PanelMultiZda = panel(prawa, "PanelMultiZda");
    wybor(PanelMultiZda, QStringLiteral("Multimdia"), tr("Multimedia"), POLE(Multimdia));
    wybor(PanelMultiZda, QStringLiteral("Zdarzenia"), tr("Zdarzenia"), POLE(Zdarzenia));
    wybor(PanelMultiZda, QStringLiteral("Notatki"), tr("Notatki"), POLE(Notatki));
    // The box of "Opis" keeps the name it always had.
    wybor(PanelMultiZda, QStringLiteral("Opis"), tr("Opis"), POLE(Opis))
        ->setObjectName(QStringLiteral("ComboBoxDokumentacja"));
    wybor(PanelMultiZda, QStringLiteral("Zrodla"), tr("Źródła"), POLE(Zrodla));
    // The pointer is kept because pokaz hides this one box for unions while the rest of the panel
    // stays visible.
    KartaGrobu = wybor(PanelMultiZda, QStringLiteral("KartaGrobu"), tr("Karta grobu"), POLE(KartaGrobu));
    wybor(PanelMultiZda, QStringLiteral("Zadania"), tr("Zadania"), POLE(Zadania));
    wybor(PanelMultiZda, QStringLiteral("Komentarze"), tr("Komentarze"), POLE(Komentarze));
    wybor(PanelMultiZda, QStringLiteral("Monografie"), tr("Monografie"), POLE(Monografie));
    prawaUklad->addWidget(PanelMultiZda);
#undef POLE
}

// The preset's name and the buttons that save it.
void TFormSzukajOsoby::budujNazweFiltra(QGroupBox* prawa, QVBoxLayout* prawaUklad)
{
    auto* nazwa = new QHBoxLayout;
    auto* nazwaLabel = new QLabel(tr("Nazwa filtra"), prawa);
    AdvEditFiltrZapiszJako = new QLineEdit(prawa);
    AdvEditFiltrZapiszJako->setObjectName(QStringLiteral("AdvEditFiltrZapiszJako"));
    nazwaLabel->setBuddy(AdvEditFiltrZapiszJako);
    nazwa->addWidget(nazwaLabel);
    nazwa->addWidget(AdvEditFiltrZapiszJako, 1);
    prawaUklad->addLayout(nazwa);
    // Only typing gets here, so filling the name from pokaz doesn't count as a change. The name
    // has its own notification, apart from that of the criteria.
    connect(AdvEditFiltrZapiszJako, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_presety.Formularz().nazwa = text;
        m_presety.ZmianaNazwy();
    });
    auto* prawePrzyciski = new QHBoxLayout;
    ButtonZapisz = new QPushButton(tr("Zapisz"), prawa);
    ButtonZapisz->setObjectName(QStringLiteral("ButtonZapisz"));
    ButtonZapiszJako = new QPushButton(tr("Zapisz jako nowy"), prawa);
    ButtonZapiszJako->setObjectName(QStringLiteral("ButtonZapiszJako"));
    BitBtn3 = new QPushButton(tr("Wyczyść formularz"), prawa);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    for (QPushButton* b : {ButtonZapisz, ButtonZapiszJako, BitBtn3})
        prawePrzyciski->addWidget(b);
    prawePrzyciski->addStretch(1);
    prawaUklad->addLayout(prawePrzyciski);
}

void TFormSzukajOsoby::SetRodzaj(int rodzaj)
{
    // Nothing is redrawn here directly; the window follows through the odswiez hook or at the next
    // FormActivate.
    m_presety.SetRodzaj(rodzaj);
}

void TFormSzukajOsoby::FormActivate()
{
    // The presets are brought up to date first, so that pokaz draws the new state and not the one
    // from the last use.
    m_presety.Aktywacja();
    pokaz();
}

QComboBox* TFormSzukajOsoby::Wybor(const QString& klucz) const
{
    // The search goes by key, not by object name: the key "Opis" finds its box even though that
    // box is named ComboBoxDokumentacja. An unknown key gives null.
    for (const Wybor_& w : m_wybory) {
        if (w.klucz == klucz)
            return w.box;
    }
    return nullptr;
}

QCheckBox* TFormSzukajOsoby::Zaznaczenie(const QString& klucz) const
{
    // Searches the tick boxes alone; the key of a three-way criterion isn't found here and gives
    // null.
    for (const Zaznaczenie_& z : m_zaznaczenia) {
        if (z.klucz == klucz)
            return z.box;
    }
    return nullptr;
}

void TFormSzukajOsoby::wypelnijPola()
{
    const FieldList& pola = m_presety.Pola();
    // pokaz runs after small changes too, so the four field boxes are rebuilt only when the list
    // of fields differs from the one shown last.
    if (pola == m_pokazanePola)
        return;
    m_pokazanePola = pola;
    for (QComboBox* box : ComboBoxPole) {
        // Clearing and filling move the current index, so this may run only while pokaz holds its
        // flag. The selection is lost here and is set again later in pokaz.
        box->clear();
        for (const FieldListEntry& e : pola)
            box->addItem(e.caption, e.id);
    }
}

void TFormSzukajOsoby::pokaz()
{
    // Set for the whole method, because almost every line below can raise a signal whose handler
    // would write half-shown values back into the form.
    m_pokazywanie = true;
    const int rodzaj = m_presety.Rodzaj();
    setWindowTitle(m_presety.Tytul());
    wypelnijPola();

    // The list: built again only when its rows changed.
    const QList<FiltrPreset>& lista = m_presety.Lista();
    // A different count settles it at once; otherwise the rows are compared by name and section
    // until the first difference. Leaving an unchanged list alone keeps its scroll position.
    bool inna = ListBoxFiltrItems->count() != lista.size();
    for (int i = 0; !inna && i < lista.size(); ++i)
        inna = ListBoxFiltrItems->item(i)->text() != lista[i].nazwa ||
               ListBoxFiltrItems->item(i)->data(Qt::UserRole).toString() != lista[i].sekcja;
    if (inna) {
        ListBoxFiltrItems->clear();
        for (const FiltrPreset& p : lista) {
            // Giving the list as parent both adds the item and makes the list its owner. The
            // section is stored beside the name for the comparison above.
            auto* item = new QListWidgetItem(p.nazwa, ListBoxFiltrItems);
            item->setData(Qt::UserRole, p.sekcja);
        }
    }
    ListBoxFiltrItems->setCurrentRow(m_presety.Zaznaczony());

    FiltrFormularz& f = m_presety.Formularz();
    for (int w = 0; w < 4; ++w) {
        const FilterPresets::StanWiersza s = m_presety.Wiersz(w);
        const int pole = f.Pole(w);
        // findData returns -1 for a field that the current kind doesn't offer; the box then shows
        // row 0 while the form keeps its id. A field found at row 7 is shown as row 7.
        const int i = pole == -1 ? 0 : ComboBoxPole[w]->findData(pole, Qt::UserRole);
        ComboBoxPole[w]->setCurrentIndex(i > 0 ? i : 0);
        ComboBoxPole[w]->setEnabled(s.pole);
        ComboBoxWar[w]->setCurrentIndex(f.Operator(w));
        ComboBoxWar[w]->setEnabled(s.warunek);
        // setText moves the cursor to the end, so rewriting an equal text would disturb someone
        // typing in the middle of the value.
        if (EditWar[w]->text() != f.Wartosc(w))
            EditWar[w]->setText(f.Wartosc(w));
        EditWar[w]->setEnabled(s.warunek);
        // The state of the row decides separately whether the value can be edited and whether it
        // is shown at all.
        EditWar[w]->setVisible(s.wartosc);
    }
    CheckBoxSuma->setChecked(!f.filtr.OperatorAnd);
    // A stored value outside 0 to 2 is shown as the nearest entry, for example 5 as NIE. The form
    // keeps the 5, because the handler is silenced.
    for (const Wybor_& w : std::as_const(m_wybory))
        w.box->setCurrentIndex(std::clamp(w.pole(f), 0, 2));
    for (const Zaznaczenie_& z : std::as_const(m_zaznaczenia))
        z.box->setChecked(z.pole(f));
    // Left alone when equal, for the same reason as the values above: the cursor stays where the
    // user is typing.
    if (AdvEditFiltrZapiszJako->text() != f.nazwa)
        AdvEditFiltrZapiszJako->setText(f.nazwa);

    // The kind's choices at the top of the criteria, the others hidden.
    PanelDaneOsoby->setVisible(rodzaj == 1);
    PanelDaneZwiazku->setVisible(rodzaj == 2);
    PanelDaneMultimedia->setVisible(rodzaj == 3);
    // Kinds 1 and 2, persons and unions, share this panel; for kind 3 it is hidden together with
    // everything in it.
    PanelMultiZda->setVisible(rodzaj == 1 || rodzaj == 2);
    KartaGrobu->setVisible(rodzaj == 1);
    // The caption isn't kept in a member, so it is found by the name wybor gave it, "Label" plus
    // the key. Changing the key would leave the caption visible without its box.
    if (auto* label = PanelMultiZda->findChild<QLabel*>(QStringLiteral("LabelKartaGrobu")))
        label->setVisible(rodzaj == 1);

    ButtonZapisz->setEnabled(m_presety.ZapiszDostepny());
    ButtonZapiszJako->setEnabled(m_presety.ZapiszJakoDostepny());
    // Deleting and duplicating depend on the same condition, the state of the selected preset.
    ButtonUsunFiltr->setEnabled(m_presety.ZaznaczonyDostepny());
    ButtonDuplikuj->setEnabled(m_presety.ZaznaczonyDostepny());
    // Cleared last. An early return added above would leave the flag set, and the window would
    // ignore the user's changes guarded by it.
    m_pokazywanie = false;
}
