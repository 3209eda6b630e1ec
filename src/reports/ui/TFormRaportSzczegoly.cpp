/*
 * Builds a four-page options dialog, moves a numbered profile between storage and the controls,
 * and for profiles 1 and 2 also writes the report. The constructor builds the pages, entering
 * controls in tables beside the FiltrDanych members they edit, and Polacz then wires the signals.
 * An opening goes through UstawProfil, which loads EdytowanyProfil and fills the controls from it.
 * BitBtnGenerujClick takes the way back: it reads the controls, stores the profile, and then
 * either closes the dialog or draws on the shared ReportCanvas.
 */
#include "reports/ui/TFormRaportSzczegoly.h"

#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/ReportListsOpening.h"
#include "reports/ui/ReportWindows.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "reports/ui/TFormWyborPol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {
// The registered dialog, or null. The constructor fills it when it is empty and the destructor
// clears it just for the registered object, so a second dialog alive at the same time neither
// replaces nor drops the first.
TFormRaportSzczegoly* gForm = nullptr;

// Both ends belong to the range: 19 is within 10 to 19, 20 is not.
bool inRange(int n, int from, int to)
{
    return n >= from && n <= to;
}
} // namespace

TFormRaportSzczegoly::TFormRaportSzczegoly(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Raport danych szczegółowych"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    // The position of an answer is the number the profile stores, so "Nie" is 0 and "Tylko
    // publiczne" is 2. Reordering these lists, or inserting in the middle, would change what
    // already stored profiles mean.
    const Wybory wybory{{tr("Nie"), tr("Tak")},
                        {tr("Nie"), tr("Wszystko"), tr("Tylko publiczne")},
                        {tr("Nie"), tr("Pełna data"), tr("Tylko rok")}};

    PageControl = new QTabWidget(this);
    // The order of these four calls fixes the tab indexes: general 0, persons 1, unions 2, history
    // 3. UstawProfil hides pages by m_tabOsoby and m_tabZwiazki, so moving a page means changing
    // those numbers too.
    BudujUstawieniaOgolne(wybory);
    BudujUstawieniaOsob(wybory);
    BudujUstawieniaZwiazkow(wybory);
    BudujUstawieniaHistorii(wybory);

    BitBtnGeneruj = new QPushButton(tr("Generuj raport"), this);
    BitBtnGeneruj->setObjectName(QStringLiteral("BitBtnGeneruj"));
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    BitBtnZamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
    BitBtnZapisz = new QPushButton(tr("Zapisz"), this);
    BitBtnZapisz->setObjectName(QStringLiteral("BitBtnZapisz"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnGeneruj);
    buttons->addWidget(BitBtnZapisz);
    buttons->addWidget(BitBtnZamknij);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl, 1);
    main->addLayout(buttons);
    resize(640, 560);
    // Polacz dereferences the controls of the pages and the three buttons, so it has to come after
    // all of them are made.
    Polacz();
    if (!gForm)
        gForm = this;
}

QWidget* TFormRaportSzczegoly::DodajStrone(const QString& caption)
{
    auto* page = new QWidget(PageControl);
    PageControl->addTab(page, caption);
    return page;
}

// The layout starts without a parent. The page's own layout adopts it in addLayout, and its fields
// become children of the page then. Keeping it in m_forms is what lets pokazWiersz find a row
// later.
QFormLayout* TFormRaportSzczegoly::NowyFormularz(QWidget*)
{
    auto* form = new QFormLayout;
    m_forms.append(form);
    return form;
}

// A list of the form, bound to its option of the display scope when it has one.
void TFormRaportSzczegoly::DodajListe(QFormLayout* form, QComboBox*& box, const char* name, const QString& label,
                                      const QStringList& items, int FiltrDanych::*field)
{
    // The reference sets the dialog's own member, and this must happen before m_combos copies the
    // pointer below.
    box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    // Given a text, addRow makes the label as well and keeps both in one row, so they can be
    // hidden together.
    form->addRow(label, box);
    if (field)
        m_combos.append({box, field});
}

// A box of the page, bound to its option of the display scope when it has one.
void TFormRaportSzczegoly::DodajPole(QBoxLayout* layout, QCheckBox*& box, const char* name, const QString& caption,
                                     int FiltrDanych::*field)
{
    box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    layout->addWidget(box);
    // A box without a member stays out of m_checks and the copying loops pass it by;
    // profilDoKontrolek and kontrolkiDoProfilu then have to name it themselves.
    if (field)
        m_checks.append({box, field});
}

// "Ustawienia ogólne"
void TFormRaportSzczegoly::BudujUstawieniaOgolne(const Wybory& w)
{
    QWidget* ogolne = DodajStrone(tr("Ustawienia ogólne"));
    auto* ogolneLayout = new QVBoxLayout(ogolne);
    QFormLayout* f = NowyFormularz(ogolne);
    // Left empty here; the first UstawProfil fills in the description formats.
    DodajListe(f, AdvComboBoxOpis, "AdvComboBoxOpis", tr("Pokaż opis osób w formacie"), {}, &FiltrDanych::RodzajOpisu);
    DodajListe(f, AdvComboBoxZd, "AdvComboBoxZd", tr("Zdarzenia"), w.zakres, &FiltrDanych::Zdarzenia);
    // The sum is a new list, so the shared answers stay as they are. The extra answer gets index
    // 3, after 0 to 2 of the common ones.
    DodajListe(f, AdvComboBoxMultimedia, "AdvComboBoxMultimedia", tr("Multimedia"),
               w.zakres + QStringList{tr("Tylko domyślne [Profilowe]")}, &FiltrDanych::Multimedia);
    DodajListe(f, AdvComboBoxMonografie, "AdvComboBoxMonografie", tr("Monografie"), w.zakres,
               &FiltrDanych::MonografieStatus);
    DodajListe(f, AdvComboBoxZrodla, "AdvComboBoxZrodla", tr("Odwołania do źródeł"), w.zakres,
               &FiltrDanych::OdwolaniaZrodla);
    DodajListe(f, AdvComboBoxDataUrZyjacych, "AdvComboBoxDataUrZyjacych", tr("Data ur. dla żyjących"), w.daty,
               &FiltrDanych::DataUrZyjacych);
    DodajListe(f, AdvComboBoxDataUrZmarlych, "AdvComboBoxDataUrZmarlych", tr("Data ur. dla zmarłych"), w.daty,
               &FiltrDanych::DataUrZmarlych);
    DodajListe(f, AdvComboBoxDataZg, "AdvComboBoxDataZg", tr("Data zgonu"), w.daty, &FiltrDanych::DataZgonu);
    DodajListe(f, AdvComboBoxHistoria, "AdvComboBoxHistoria", tr("Historia rodziny"), w.zakres, &FiltrDanych::Historia);
    DodajListe(f, AdvComboBoxZdjeciaG, "AdvComboBoxZdjeciaG", tr("Zdjęcia grupowe"), w.zakres,
               &FiltrDanych::ZdjeciaGrupowe);
    DodajListe(f, AdvComboBoxKartyGrobow, "AdvComboBoxKartyGrobow", tr("Karty grobów"), w.nieTak,
               &FiltrDanych::KartyGrobu);
    DodajListe(f, AdvComboBoxKomentarze, "AdvComboBoxKomentarze", tr("Komentarze"), w.nieTak, &FiltrDanych::Komentarze);
    DodajListe(f, AdvComboBoxZadania, "AdvComboBoxZadania", tr("Zadania"), w.nieTak, &FiltrDanych::Zadania);
    ogolneLayout->addLayout(f);
    DodajPole(ogolneLayout, CheckBoxZdjeciaGWithPerson, "CheckBoxZdjeciaGWithPerson", tr("Tylko z osobami"),
              &FiltrDanych::ZdjeciaGrupoweWithPerson);
    // This box and the next pass a null member and are copied by name, outside m_checks.
    DodajPole(ogolneLayout, CheckBoxUsunDaneZastrzezone, "CheckBoxUsunDaneZastrzezone",
              tr("Dla danych zastrzeżonych  ustaw wszystkie opcje na wszystkich kartach na NIE"), nullptr);
    DodajPole(ogolneLayout, CheckBoxPokazTylkoImieNazwisko, "CheckBoxPokazTylkoImieNazwisko",
              tr("Dla danych zastrzeżonych  pokaż tylko imię, nazwisko, nazwisko rodowe osoby"), nullptr);
    DodajPole(ogolneLayout, CheckBoxDolaczZdjDomyslne, "CheckBoxDolaczZdjDomyslne",
              tr("Dołącz zdjęcie domyślne do listy zdjęć"), &FiltrDanych::DolaczZdjDomyslne);
    DodajPole(ogolneLayout, CheckBoxPokazWKolumnach, "CheckBoxPokazWKolumnach",
              tr("Pokaż zdjęcia bez opisów w 3 kolumnach (2 dla zdarzeń)"), &FiltrDanych::PokazWKolumnach);
    DodajPole(ogolneLayout, CheckBoxPokazZdjeciaBezNazwy, "CheckBoxPokazZdjeciaBezNazwy",
              tr("Nie pokazuj nazwy zdjęcia"), &FiltrDanych::ZdjeciaBezNazwy);
    DodajPole(ogolneLayout, CheckBoxShowBPlace, "CheckBoxShowBPlace", tr("Pokaż miejsce urodzenia"),
              &FiltrDanych::PokazMiejsceUr);
    DodajPole(ogolneLayout, CheckBoxShowDPlace, "CheckBoxShowDPlace", tr("Pokaż miejsce zgonu"),
              &FiltrDanych::PokazMiejsceZg);
    DodajPole(ogolneLayout, CheckBoxShowBuPlace, "CheckBoxShowBuPlace", tr("Pokaż miejsce pochówku"),
              &FiltrDanych::PokazMiejscePoch);
    DodajPole(ogolneLayout, CheckBoxPokazTytulOsoby, "CheckBoxPokazTytulOsoby",
              tr("Pokaż tytuł osoby w nagłówku danych osoby (raport szczegółowy | kronika rodzinna)"),
              &FiltrDanych::NaglowekOsobyPokazTytul);
    DodajPole(ogolneLayout, CheckBoxPokazPrzyrostekOsoby, "CheckBoxPokazPrzyrostekOsoby",
              tr("Pokaż przyrostek w nagłówku danych osoby (raport szczegółowy | kronika rodzinna)"),
              &FiltrDanych::NaglowekOsobyPokazPrzyrostek);
    ogolneLayout->addStretch(1);
}

// "Ustawienia dla osób": the attributes of the basic data and the sections.
void TFormRaportSzczegoly::BudujUstawieniaOsob(const Wybory& w)
{
    QWidget* osoby = DodajStrone(tr("Ustawienia dla osób"));
    m_tabOsoby = 1;
    auto* osobyLayout = new QVBoxLayout(osoby);
    LabelWyswietlanie = new QLabel(tr("Lista atrybutów w sekcji [Podstawowe dane o osobie]"), osoby);
    LabelEksport = new QLabel(tr("Lista wyświetlanych atrybutów"), osoby);
    osobyLayout->addWidget(LabelWyswietlanie);
    osobyLayout->addWidget(LabelEksport);
    auto* listRow = new QHBoxLayout;
    ModelPola = new QStandardItemModel(0, 1, this);
    ModelPola->setHorizontalHeaderLabels({tr("Nazwa pola")});
    ListViewPola = new QTreeView(osoby);
    ListViewPola->setObjectName(QStringLiteral("ListViewPola"));
    // setModel creates the selection model that Polacz connects to. Setting another model later
    // would leave that connection on the old selection model.
    ListViewPola->setModel(ModelPola);
    ListViewPola->setRootIsDecorated(false);
    ListViewPola->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPola->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPola->setSelectionMode(QAbstractItemView::SingleSelection);
    listRow->addWidget(ListViewPola, 1);
    auto* side = new QVBoxLayout;
    SpeedButton2 = new QPushButton(tr("Dodaj atrybuty"), osoby);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setEnabled(false); // until the field chooser is made
    SpeedButtonGora = new QToolButton(osoby);
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonGora->setToolTip(tr("Przesuń w górę"));
    SpeedButtonDol = new QToolButton(osoby);
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    SpeedButtonDol->setToolTip(tr("Przesuń w dół"));
    SpeedButton5 = new QPushButton(tr("Usuń"), osoby);
    side->addWidget(SpeedButton2);
    side->addWidget(SpeedButtonGora);
    side->addWidget(SpeedButtonDol);
    side->addWidget(SpeedButton5);
    side->addStretch(1);
    listRow->addLayout(side);
    osobyLayout->addLayout(listRow, 1);
    DodajPole(osobyLayout, CheckBoxPokazPuste, "CheckBoxPokazPuste", tr("Pokaż puste wartości"),
              &FiltrDanych::KodAtrybutowAll);
    QFormLayout* f = NowyFormularz(osoby);
    DodajListe(f, AdvComboBoxRodzice, "AdvComboBoxRodzice", tr("Rodzice"), w.nieTak, &FiltrDanych::Rodzice);
    DodajListe(f, AdvComboBoxZwiazkiInfo, "AdvComboBoxZwiazkiInfo", tr("Informacja o związkach"), w.nieTak,
               &FiltrDanych::Zwiazki);
    DodajListe(f, AdvComboBoxRodzenstwo, "AdvComboBoxRodzenstwo", tr("Rodzeństwo"), w.nieTak, &FiltrDanych::Rodzenstwo);
    DodajListe(f, AdvComboBoxRodzPrzyr, "AdvComboBoxRodzPrzyr", tr("Rodzeństwo przyrodnie"), w.nieTak,
               &FiltrDanych::RodzenstwoPrzyrodnie);
    DodajListe(f, AdvComboBoxDokumentacja, "AdvComboBoxDokumentacja", tr("Dokumentacja osoby"), w.zakres,
               &FiltrDanych::Dokumentacja);
    DodajListe(f, AdvComboBoxOsobaNotatki, "AdvComboBoxOsobaNotatki", tr("Notatki osoby"), w.nieTak,
               &FiltrDanych::OsobaNotatki);
    DodajListe(f, AdvComboBoxOsobaKartaGrobu, "AdvComboBoxOsobaKartaGrobu", tr("Informacje z karty grobu"), w.nieTak,
               &FiltrDanych::OsobaKartaGrobu);
    DodajListe(f, AdvComboBoxMonografieOsoby, "AdvComboBoxMonografieOsoby", tr("Monografie"), w.nieTak,
               &FiltrDanych::MonografieOsob);
    osobyLayout->addLayout(f);
}

// "Ustawienia dla związków"
void TFormRaportSzczegoly::BudujUstawieniaZwiazkow(const Wybory& w)
{
    QWidget* zwiazki = DodajStrone(tr("Ustawienia dla związków"));
    m_tabZwiazki = 2;
    auto* zwiazkiLayout = new QVBoxLayout(zwiazki);
    QFormLayout* f = NowyFormularz(zwiazki);
    DodajListe(f, AdvComboBoxZwiazekOpis, "AdvComboBoxZwiazekOpis", tr("Opis związku"), w.nieTak,
               &FiltrDanych::ZwiazkiOpis);
    DodajListe(f, AdvComboBoxZwiazekNotatki, "AdvComboBoxZwiazekNotatki", tr("Notatki związku"), w.nieTak,
               &FiltrDanych::ZwiazkiNotatki);
    // As with the multimedia list, the added answer is number 3, and the other date lists keep 0
    // to 2.
    DodajListe(f, AdvComboBoxDatyZwiazku, "AdvComboBoxDatyZwiazku", tr("Daty dla związków"),
               w.daty + QStringList{tr("Tylko rok (jeżeli jedna z osób żyje)")}, &FiltrDanych::DatyZwiazkow);
    zwiazkiLayout->addLayout(f);
    zwiazkiLayout->addWidget(new QLabel(tr("Miejsce zawarcia związku, zakończenia itp."), zwiazki));
    // A second form, so that the heading label can stand between the two groups of lists. Both are
    // in m_forms, and pokazWiersz searches them alike.
    f = NowyFormularz(zwiazki);
    DodajListe(f, AdvComboBoxZwMiejsca, "AdvComboBoxZwMiejsca", tr("Miejsca"), w.nieTak, &FiltrDanych::ZwiazkiMiejsca);
    DodajListe(f, AdvComboBoxInformacjaOSwiadkach, "AdvComboBoxInformacjaOSwiadkach", tr("Informacja o świadkach"),
               w.nieTak, &FiltrDanych::ZwiazkiSwiadkowie);
    DodajListe(f, AdvComboBoxDaneDodatkowe, "AdvComboBoxDaneDodatkowe", tr("Dane dodatkowe"), w.nieTak,
               &FiltrDanych::ZwiazkiDaneDodatkowe);
    DodajListe(f, AdvComboBoxZwiazkiDaneWyliczeniowe, "AdvComboBoxZwiazkiDaneWyliczeniowe", tr("Dane wyliczeniowe"),
               w.nieTak, &FiltrDanych::ZwiazkiDaneWyliczeniowe);
    DodajListe(f, AdvComboBoxMonografieZwiazkow, "AdvComboBoxMonografieZwiazkow", tr("Monografie"), w.nieTak,
               &FiltrDanych::MonografieZwiazki);
    zwiazkiLayout->addLayout(f);
    zwiazkiLayout->addStretch(1);
}

// "Ustawienia dla zdarzeń z historii rodziny"
void TFormRaportSzczegoly::BudujUstawieniaHistorii(const Wybory& w)
{
    QWidget* historia = DodajStrone(tr("Ustawienia dla zdarzeń z historii rodziny"));
    auto* historiaLayout = new QVBoxLayout(historia);
    QFormLayout* f = NowyFormularz(historia);
    DodajListe(f, AdvComboBoxMonografieZdarzen, "AdvComboBoxMonografieZdarzen", tr("Monografie"), w.nieTak,
               &FiltrDanych::MonografieZdarzenia);
    historiaLayout->addLayout(f);
    historiaLayout->addStretch(1);
}

void TFormRaportSzczegoly::Polacz()
{
    // Both buttons run the same handler, which decides by NumerProfilu what follows the saving.
    // UstawProfil never shows the two together.
    connect(BitBtnGeneruj, &QPushButton::clicked, this, [this] { BitBtnGenerujClick(); });
    connect(BitBtnZapisz, &QPushButton::clicked, this, [this] { BitBtnGenerujClick(); });
    connect(BitBtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListViewPola->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ListViewPolaSelectItem(); });
    connect(SpeedButtonGora, &QToolButton::clicked, this, [this] { SpeedButtonGoraClick(); });
    connect(SpeedButtonDol, &QToolButton::clicked, this, [this] { SpeedButtonDolClick(); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        // The person attributes not yet listed, added in the order picked.
        FieldList katalog;
        TDaneOsoby::FillColumnList(katalog, true);
        QList<QPair<int, QString>> oferta;
        // Offers the catalogue less what is listed: with ids 3 and 5 in the model and 3, 4, 5 in
        // the catalogue, only 4 is offered. The comparison uses the id under Qt::UserRole, not the
        // caption, and stops at the first match.
        for (const FieldListEntry& e : std::as_const(katalog)) {
            bool jest = false;
            for (int r = 0; r < ModelPola->rowCount() && !jest; ++r)
                jest = ModelPola->item(r)->data(Qt::UserRole).toInt() == e.id;
            if (!jest)
                oferta.append({e.id, e.caption});
        }
        QList<QPair<int, QString>> wybrane;
        // On false the list stays untouched.
        if (!WybierzPola(oferta, wybrane))
            return;
        for (const auto& w : std::as_const(wybrane))
            dodajWierszPola(w.first);
        // New rows change which row is the last. With row 2 of three selected the down button was
        // off; after a fourth row is appended it has to come on, though the selection did not
        // move.
        ListViewPolaSelectItem();
    });
    // toggled is also emitted when setChecked changes the state, so these handlers run while a
    // profile is being loaded, not just on a click. They do no more than recompute an enabled flag
    // from the current ticks.
    for (QCheckBox* box : {CheckBoxUsunDaneZastrzezone, CheckBoxShowBPlace, CheckBoxShowDPlace, CheckBoxShowBuPlace,
                           CheckBoxPokazTytulOsoby, CheckBoxPokazPrzyrostekOsoby, CheckBoxZdjeciaGWithPerson})
        connect(box, &QCheckBox::toggled, this, [this] { CheckBoxUsunDaneZastrzezoneClick(); });
    for (QCheckBox* box : {CheckBoxDolaczZdjDomyslne, CheckBoxPokazWKolumnach, CheckBoxPokazZdjeciaBezNazwy})
        connect(box, &QCheckBox::toggled, this, [this] { CheckBoxDolaczZdjDomyslneClick(); });
}

TFormRaportSzczegoly::~TFormRaportSzczegoly()
{
    if (gForm == this)
        gForm = nullptr;
}

TFormRaportSzczegoly* TFormRaportSzczegoly::instance()
{
    return gForm;
}

// Runs one opening from start to end. A registered dialog is reused; otherwise one is made for
// this call, and the unique_ptr destroys it on return, which also empties gForm again.
void TFormRaportSzczegoly::PokazRaport(QWidget* parent, int numer, int idObiektu, const IdList& ids,
                                       const QString& tytul)
{
    TFormRaportSzczegoly* form = instance();
    std::unique_ptr<TFormRaportSzczegoly> own;
    if (!form) {
        own = std::make_unique<TFormRaportSzczegoly>(parent);
        form = own.get();
    }
    form->setCaller(parent);
    // UstawProfil empties ListaId, so the ids are added after it; the other way round they would
    // be lost.
    form->UstawProfil(numer, idObiektu);
    for (int id : ids)
        form->DodajId(id);
    form->TytulZadania = tytul;
    // Blocks until the dialog closes. Profiles 1 and 2 leave it open after a report, so several
    // reports may be made within this one call, and the title has to be set beforehand.
    form->exec();
    // The detailed report replaced the canvas profile; the display profile comes back.
    ReportCanvas::instance().WczytajProfil();
}

// Shows or hides a field together with its label when it stands in one of the forms. Hiding the
// field alone would leave the label behind.
void TFormRaportSzczegoly::pokazWiersz(QWidget* field, bool visible)
{
    for (QFormLayout* form : std::as_const(m_forms)) {
        int row = -1;
        QFormLayout::ItemRole role;
        // The row comes back as -1 when this form does not hold the field, and the search goes on
        // with the next form.
        form->getWidgetPosition(field, &row, &role);
        if (row >= 0) {
            form->setRowVisible(row, visible);
            return;
        }
    }
    // Reached by a field that is in none of the forms and so has no row to hide.
    field->setVisible(visible);
}

// Prepares the dialog for one opening and may be called repeatedly on the same object. It loads or
// presets the profile, adapts the visible controls to the number, and last copies the values into
// the controls. Each visibility is therefore set in both directions, not just switched off.
void TFormRaportSzczegoly::UstawProfil(int numer, int idObiektu)
{
    ListaId.clear();
    // Starts from a default profile, so no value of the previous opening is carried into the next
    // one.
    EdytowanyProfil = FiltrDanych();
    // Without a stored profile a preset is used: 12 gives preset 12 with false, 32 gives preset 32
    // with true, and 1, 21 or 40 give preset 0 with false.
    if (!loadFiltrDanych(EdytowanyProfil, FiltrDanychProfilName(numer))) {
        if (inRange(numer, 10, 19))
            applyFiltrPreset(EdytowanyProfil, numer, false);
        else if (inRange(numer, 30, 39))
            applyFiltrPreset(EdytowanyProfil, numer, true);
        else
            applyFiltrPreset(EdytowanyProfil, 0, false);
    }
    // Filled once and kept for later openings. It must be done before profilDoKontrolek, which
    // limits the stored index to the number of entries.
    if (AdvComboBoxOpis->count() == 0) {
        QStringList names;
        ListaOpisowOsoby().FillStrings(names);
        AdvComboBoxOpis->addItems(names);
        if (AdvComboBoxOpis->currentIndex() < 0 && AdvComboBoxOpis->count() > 0)
            AdvComboBoxOpis->setCurrentIndex(0);
    }
    NumerProfilu = numer;
    IdObiektu = idObiektu;

    // Pairs of a profile number and the GetTekst number of its window title; 20 and 21 share one
    // title.
    static const std::pair<int, int> captions[] = {{1, 540},  {2, 541},  {10, 542}, {11, 543}, {12, 544},
                                                   {13, 545}, {20, 546}, {21, 546}, {30, 547}, {31, 548},
                                                   {32, 549}, {33, 550}, {40, 565}};
    for (const auto& [n, text] : captions)
        if (n == numer)
            setWindowTitle(GetTekst(text));

    // The numbers fall into groups that the lines below combine: 10 to 19, 30 to 39, and the
    // single numbers 1, 2, 20, 21 and 40.
    const bool web = inRange(numer, 10, 19);
    const bool exp = inRange(numer, 30, 39);
    const bool opisowe = numer == 1 || numer == 2 || web || numer == 20 || numer == 21;
    pokazWiersz(AdvComboBoxKomentarze, inRange(numer, 30, 33));
    pokazWiersz(AdvComboBoxZadania, inRange(numer, 30, 33));
    // 40 is counted in despite the name, so it keeps the description format and the three place
    // boxes.
    const bool ponizej30 = numer < 30 || numer == 40;
    pokazWiersz(AdvComboBoxOpis, ponizej30);
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxShowBPlace), static_cast<QWidget*>(CheckBoxShowDPlace),
                       static_cast<QWidget*>(CheckBoxShowBuPlace)})
        w->setVisible(ponizej30);
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxDolaczZdjDomyslne), static_cast<QWidget*>(CheckBoxPokazPuste),
                       static_cast<QWidget*>(LabelWyswietlanie)})
        w->setVisible(opisowe);
    for (QComboBox* w : {AdvComboBoxRodzice, AdvComboBoxZwiazkiInfo, AdvComboBoxRodzenstwo, AdvComboBoxRodzPrzyr,
                         AdvComboBoxOsobaKartaGrobu})
        pokazWiersz(w, opisowe);
    // The two labels share one spot above the attribute list, and exactly one of them shows.
    LabelEksport->setVisible(!opisowe);
    const bool kolumny = numer == 1 || numer == 2 || numer == 21;
    CheckBoxPokazWKolumnach->setVisible(kolumny);
    CheckBoxPokazZdjeciaBezNazwy->setVisible(kolumny);
    // Off for 1, 2, 20 and 40, on for every other number: profile 21 shows the history, group
    // photo and grave card lists, profile 20 does not.
    const bool zbiory = !(numer == 1 || numer == 2 || numer == 20 || numer == 40);
    pokazWiersz(AdvComboBoxHistoria, zbiory);
    pokazWiersz(AdvComboBoxZdjeciaG, zbiory);
    pokazWiersz(AdvComboBoxKartyGrobow, zbiory);
    CheckBoxZdjeciaGWithPerson->setVisible(zbiory);
    BitBtnZapisz->setVisible(web || exp || numer == 20 || numer == 21 || numer == 40);
    BitBtnGeneruj->setVisible(numer == 1 || numer == 2);
    // Profile 1 gets the persons page without the unions page, 2 the reverse, 40 neither, and 10
    // to 21 and 30 to 39 get both. The general and history pages are not touched here.
    PageControl->setTabVisible(m_tabOsoby, numer == 1 || web || numer == 20 || numer == 21 || exp);
    PageControl->setTabVisible(m_tabZwiazki, numer == 2 || web || numer == 20 || numer == 21 || exp);
    // Enabled again for numbers other than 40, because the same dialog may have been opened with
    // 40 before.
    for (QWidget* w : {static_cast<QWidget*>(AdvComboBoxZd), static_cast<QWidget*>(AdvComboBoxMultimedia),
                       static_cast<QWidget*>(AdvComboBoxMonografie), static_cast<QWidget*>(AdvComboBoxZrodla),
                       static_cast<QWidget*>(CheckBoxDolaczZdjDomyslne)})
        w->setEnabled(numer != 40);
    // The general page is never hidden, so the dialog can open on it whatever page was left open
    // last.
    PageControl->setCurrentIndex(0);

    profilDoKontrolek();
    // The attribute rows are not in the control tables, so they are rebuilt here from
    // KodAtrybutow, after the rows of the last opening are removed.
    ModelPola->removeRows(0, ModelPola->rowCount());
    for (int id : std::as_const(EdytowanyProfil.KodAtrybutow))
        dodajWierszPola(id);
    // Called by hand because signals come only with a change: a box that was unticked and stays
    // unticked emits nothing, yet its dependent box must still get the right state.
    ListViewPolaSelectItem();
    CheckBoxUsunDaneZastrzezoneClick();
    CheckBoxDolaczZdjDomyslneClick();
}

// The caption is for display; the id under Qt::UserRole is what kontrolkiDoProfilu reads back. The
// model owns the item once it is appended.
void TFormRaportSzczegoly::dodajWierszPola(int id)
{
    auto* item = new QStandardItem(TDaneOsoby::GetFieldName(id));
    item->setData(id, Qt::UserRole);
    ModelPola->appendRow(item);
}

void TFormRaportSzczegoly::profilDoKontrolek()
{
    // Brings a stored number into the list's range: with three answers 5 becomes 2 and -1 becomes
    // 0. The inner max keeps the upper limit at 0 for an empty list, since std::clamp requires it
    // not to be below the lower one.
    for (const ComboField& c : std::as_const(m_combos))
        c.box->setCurrentIndex(std::clamp(EdytowanyProfil.*c.field, 0, std::max(0, c.box->count() - 1)));
    // Only the value 1 ticks a box; 0 and other numbers leave it unticked.
    for (const CheckField& c : std::as_const(m_checks))
        c.box->setChecked(EdytowanyProfil.*c.field == 1);
    CheckBoxUsunDaneZastrzezone->setChecked(EdytowanyProfil.UsunDaneZastrzezone);
    CheckBoxPokazTylkoImieNazwisko->setChecked(EdytowanyProfil.DlaZastrzezonychPokazImieiNazwisko);
}

// The reverse of profilDoKontrolek, with the attribute rows added. Disabled and hidden controls
// are read like the rest, so their values are stored too.
void TFormRaportSzczegoly::kontrolkiDoProfilu()
{
    // A list with nothing chosen reports -1, which is stored as 0.
    for (const ComboField& c : std::as_const(m_combos))
        EdytowanyProfil.*c.field = std::max(0, c.box->currentIndex());
    for (const CheckField& c : std::as_const(m_checks))
        EdytowanyProfil.*c.field = c.box->isChecked() ? 1 : 0;
    EdytowanyProfil.UsunDaneZastrzezone = CheckBoxUsunDaneZastrzezone->isChecked();
    EdytowanyProfil.DlaZastrzezonychPokazImieiNazwisko = CheckBoxPokazTylkoImieNazwisko->isChecked();
    // Rebuilt from the rows from top to bottom, so the order arranged with the arrow buttons is
    // the order stored.
    EdytowanyProfil.KodAtrybutow.clear();
    for (int r = 0; r < ModelPola->rowCount(); ++r)
        EdytowanyProfil.KodAtrybutow.append(ModelPola->item(r)->data(Qt::UserRole).toInt());
}

void TFormRaportSzczegoly::BitBtnGenerujClick()
{
    // Must precede the saving, because EdytowanyProfil still holds the values from the opening or
    // the last click.
    kontrolkiDoProfilu();
    // The profile is stored before anything else: a profile that could not
    // be stored is said so, and the dialog stays open with the user's choices.
    if (!saveFiltrDanych(EdytowanyProfil, FiltrDanychProfilName(NumerProfilu))) {
        orma::showError(tr("Nie można zapisać ustawień profilu \"%1\".").arg(FiltrDanychProfilName(NumerProfilu)));
        return;
    }
    // Other profiles are merely edited here: once stored, the dialog closes as accepted. Profiles
    // 1 and 2 go on to the report and stay open.
    if (NumerProfilu != 1 && NumerProfilu != 2) {
        accept();
        return;
    }
    ReportCanvas& canvas = ReportCanvas::instance();
    // The canvas is shared by the program, so this profile stays in it after the report;
    // PokazRaport restores the display profile once the dialog has closed.
    canvas.UstawProfil(EdytowanyProfil);
    const bool osoby = NumerProfilu == 1;
    KVBaza* baza = OtwartaBaza();
    // -1 stands for every person or union. That work goes to the progress window, with 1 for
    // persons and 2 for unions, and the listed ids play no part in it. Without an open database
    // nothing is generated.
    if (IdObiektu == -1) {
        if (baza)
            TFormGenerujRaportPostep::GenerujOpisy(*baza, osoby ? 1 : 2, TytulZadania, this);
        return;
    }
    canvas.RozpocznijRaport(gBaza, false);
    // With no ids added, the one object is the list: IdObiektu 57 and an empty ListaId give 57
    // alone.
    const IdList ids = ListaId.isEmpty() ? IdList{IdObiektu} : ListaId;
    // Turns false at the first record found, not at the first id. If ids 5, 6 and 7 are given and
    // 5 does not exist, 6 is passed false and 7 is passed true.
    bool pierwszy = true;
    for (int id : ids) {
        if (!baza)
            break;
        if (osoby) {
            if (TDaneOsoby* o = baza->FindOsoba(id)) {
                canvas.OpisSzczegolowyOsoby(o, !pierwszy);
                pierwszy = false;
            }
        } else if (TRodzina* z = baza->FindZwiazek(id)) {
            canvas.OpisSzczegolowyZwiazku(z, !pierwszy);
            pierwszy = false;
        }
    }
    // Ends what RozpocznijRaport began; the preview is shown after the last entry is in.
    canvas.ZakonczRaport();
    canvas.PokazPodglad(false, QString(), true);
}

// The selected row, or -1. The current row alone is not enough, since a row can be current without
// being selected. With no current index row() is itself -1, so both branches then give -1.
int TFormRaportSzczegoly::wybranyWiersz() const
{
    const QModelIndex current = ListViewPola->selectionModel()->currentIndex();
    return ListViewPola->selectionModel()->isRowSelected(current.row(), {}) ? current.row() : -1;
}

// Selects a row after the list has changed. A row out of range, such as -1 for an emptied list,
// clears both the selection and the current index.
void TFormRaportSzczegoly::wybierzWiersz(int row)
{
    if (row < 0 || row >= ModelPola->rowCount()) {
        ListViewPola->selectionModel()->clear();
    } else {
        const QModelIndex index = ModelPola->index(row, 0);
        // Makes the row current and selected in one step; wybranyWiersz asks for both.
        ListViewPola->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
        ListViewPola->scrollTo(index);
        ListViewPola->setFocus();
    }
    // The buttons depend on the number of rows as well, and that can change while no current-row
    // signal arrives, so the refresh is called directly.
    ListViewPolaSelectItem();
}

void TFormRaportSzczegoly::ListViewPolaSelectItem()
{
    const int row = wybranyWiersz();
    // With three rows, row 0 allows only down, row 1 both ways and row 2 only up. At -1 moving and
    // removing are both off.
    SpeedButtonGora->setEnabled(row > 0);
    SpeedButtonDol->setEnabled(row >= 0 && row < ModelPola->rowCount() - 1);
    SpeedButton5->setEnabled(row >= 0);
    // Checked at each refresh, because the field chooser may be created after this dialog.
    SpeedButton2->setEnabled(TFormWyborPol::instance() != nullptr);
}

void TFormRaportSzczegoly::SpeedButtonGoraClick()
{
    const int row = wybranyWiersz();
    // Covers the top row and, as -1, no selection.
    if (row <= 0)
        return;
    // takeRow detaches the row without deleting its items, and insertRow puts the same items back.
    // For A, B, C with C at row 2 it leaves A, B, then inserts at 1: A, C, B.
    ModelPola->insertRow(row - 1, ModelPola->takeRow(row));
    wybierzWiersz(row - 1);
}

void TFormRaportSzczegoly::SpeedButtonDolClick()
{
    const int row = wybranyWiersz();
    if (row < 0 || row >= ModelPola->rowCount() - 1)
        return;
    // Taking the row out shifts the next one up into its place, so row + 1 lands just behind it:
    // A, B, C with A at row 0 becomes B, C and then B, A, C.
    ModelPola->insertRow(row + 1, ModelPola->takeRow(row));
    wybierzWiersz(row + 1);
}

void TFormRaportSzczegoly::SpeedButton5Click()
{
    const int row = wybranyWiersz();
    if (row < 0)
        return;
    ModelPola->removeRow(row);
    // The selection passes to the row that moved up, or to the new last one. Removing row 2 of
    // three gives min(2, 1) = 1; removing the single row gives min(0, -1) = -1, which clears the
    // selection.
    wybierzWiersz(std::min(row, ModelPola->rowCount() - 1));
}

// The names-only choice is open while the option for restricted data is ticked. Disabling the box
// keeps its tick, which is still saved.
void TFormRaportSzczegoly::CheckBoxUsunDaneZastrzezoneClick()
{
    CheckBoxPokazTylkoImieNazwisko->setEnabled(CheckBoxUsunDaneZastrzezone->isChecked());
}

void TFormRaportSzczegoly::CheckBoxDolaczZdjDomyslneClick()
{
    // The photo name box can be changed only while the three-column box is unticked; its own tick
    // is left as it was.
    CheckBoxPokazZdjeciaBezNazwy->setEnabled(!CheckBoxPokazWKolumnach->isChecked());
}
