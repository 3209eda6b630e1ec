/*
 * Edits one grave card in a window whose fields are reached by G::Pole through m_pola. UtworzPola
 * makes the field widgets, and the Buduj methods place them in layouts. ShowKartaGrobu loads a
 * card through m_editor and copies its texts into the widgets; ButtonZapiszClick collects them
 * again for m_editor.Zapisz. Changes to persons and pictures go through m_editor too, after which
 * the list or the captions are refreshed. m_ladowanie marks texts set by the program so that they
 * do not count as edits, and Szkielet.Przegladarka switches the window to viewing.
 */
#include "editors/ui/TFormKartaGrobu.h"

#include "editors/ui/EditorsServices.h"

#include "editors/ui/CoordinatesPart.h"
#include "editors/ui/DialogParts.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/TKartaGrobu.h"
#include "model/TZdjecie.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using G = GraveCardEditor;

} // namespace

TFormKartaGrobu::TFormKartaGrobu(QWidget* parent, GraveCardEditorServices uslugi)
    : RecordEditorDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(GetTekst(309));
    setMinimumWidth(820);
    Wspolrzedne = new CoordinatesPart(this, [this] { AdvEditNazwaChange(); });
    // Has to run after the coordinate part exists, since it takes two widgets from it, and before
    // the Buduj methods, which read m_pola.
    UtworzPola();

    auto* glowny = new QHBoxLayout;
    glowny->addLayout(BudujZdjecie());

    auto* prawy = new QVBoxLayout;
    prawy->addLayout(BudujDaneGrobu());
    prawy->addWidget(BudujCmentarz());
    // Made before its pages, because both page builders use Zakladki as the parent.
    Zakladki = new QTabWidget(this);
    Zakladki->addTab(BudujZakladkeOsob(), tr("Dotyczy"));
    Zakladki->addTab(BudujZakladkeDodatkowa(), tr("Dodatkowe informacje o grobie"));
    prawy->addWidget(Zakladki, 1);
    glowny->addLayout(prawy, 1);

    auto* v = new QVBoxLayout(this);
    v->addLayout(glowny, 1);
    v->addLayout(PasekPrzyciskow());
    connect(ButtonZapisz, &QPushButton::clicked, this, [this] { ButtonZapiszClick(true); });
}

// The card's fields, each of the kind its field asks for, named as they always were.
void TFormKartaGrobu::UtworzPola()
{
    // Indexed by the number of the G::Pole value, so the order here must follow that enumeration;
    // a new field needs an entry at the same place.
    static const char* const nazwy[] = {
        "AdvEditNazwa",           "ComboBoxChr1",         "ComboBoxChr2",  "ComboBoxChr3", "EditGrupa",
        "AdvEditCmKwatera",       "AdvEditCmKarta",       "AdvEditFi",     "AdvEditLa",    "LENazwaCmCombo",
        "ComboBoxCementarzAdres", "ComboBoxTyp1",         "ComboBoxTyp2",  "ComboBoxTyp3", "MemoInskrypcja",
        "AdvEditOpiekun",         "AdvEditDataOplacenia", "MemoOpisGrobu", "MemoUwagi"};
    for (int i = 0; i < G::LiczbaPol; ++i) {
        const auto p = static_cast<G::Pole>(i);
        QWidget* w = nullptr;
        if (p == G::Fi) {
            w = Wspolrzedne->AdvEditFi;
        } else if (p == G::La) {
            w = Wspolrzedne->AdvEditLa;
        } else if (G::PoleMemo(p)) {
            auto* m = new QPlainTextEdit(this);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            connect(m, &QPlainTextEdit::textChanged, this, &TFormKartaGrobu::AdvEditNazwaChange);
            ObslugaCtrlEnter(m);
            // The order of the tests decides the kind of widget: coordinates first, then
            // multi-line fields, then lists, and a plain line for the rest. Outside the coordinate
            // part, each kind reports its changes to AdvEditNazwaChange.
            w = m;
        } else if (!G::StalaLista(p).isEmpty() || p == G::CmNazwa || p == G::CmAdres) {
            // The cemetery name and address get a combo as well, though their entries depend on
            // the base and are filled in by ShowKartaGrobu. NoInsert keeps typed text from being
            // added to the list.
            auto* c = new QComboBox(this);
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->addItems(G::StalaLista(p));
            c->setMaxVisibleItems(p == G::CmNazwa ? 20 : 10);
            connect(c, &QComboBox::editTextChanged, this, &TFormKartaGrobu::AdvEditNazwaChange);
            w = c;
        } else {
            auto* e = new QLineEdit(this);
            connect(e, &QLineEdit::textChanged, this, &TFormKartaGrobu::AdvEditNazwaChange);
            w = e;
        }
        if (p != G::Fi && p != G::La) // named by the coordinate part
            w->setObjectName(QLatin1String(nazwy[i]));
        m_pola[i] = w;
    }
    // The cast relies on UtworzPola giving this field a combo. activated comes only from a choice
    // by the user, so filling the list does not raise the question in LENazwaCmComboSelect.
    auto* cm = static_cast<QComboBox*>(m_pola[G::CmNazwa]);
    connect(cm, &QComboBox::activated, this, &TFormKartaGrobu::LENazwaCmComboSelect);
}

// The default picture and the multimedia button.
QVBoxLayout* TFormKartaGrobu::BudujZdjecie()
{
    auto* lewy = new QVBoxLayout;
    // The path is looked up from the current card on every call, so after a change of card or
    // picture a repaint is enough. Without a card, a base or a found picture the result is an
    // empty string.
    PaintBoxZdjecie = new EditorPictureBox(
        [this]() -> QString {
            const TKartaGrobu* k = m_editor.Karta;
            const TZdjecie* z = k && gBaza ? gBaza->FindZdjecie(k->IdDomyslne) : nullptr;
            return z ? z->GetFilePath(false) : QString();
        },
        [] { return 1; }, [this] { PaintBoxZdjecieClick(); }, this);
    PaintBoxZdjecie->setMinimumSize(200, 240);
    BitBtnZdjecia = new QPushButton(tr("&Multimedia"), this);
    BitBtnZdjecia->setObjectName(QStringLiteral("BitBtnZdjecia"));
    connect(BitBtnZdjecia, &QPushButton::clicked, this, &TFormKartaGrobu::BitBtnZdjeciaClick);
    lewy->addWidget(PaintBoxZdjecie, 1);
    lewy->addWidget(BitBtnZdjecia);
    return lewy;
}

// Name, characteristics, family, location, card number and coordinates.
QFormLayout* TFormKartaGrobu::BudujDaneGrobu()
{
    auto* f = new QFormLayout;
    f->addRow(tr("Nazwa grobu"), m_pola[G::Nazwa]);
    auto* chr = new QHBoxLayout;
    for (G::Pole p : {G::Chara1, G::Chara2, G::Chara3})
        chr->addWidget(m_pola[p], 1);
    f->addRow(tr("Charakterystyka"), chr);
    auto* rodzina = new QHBoxLayout;
    rodzina->addWidget(m_pola[G::Rodzina], 1);
    BitBtnWybierz = new QPushButton(tr("Wybierz"), this);
    BitBtnWybierz->setObjectName(QStringLiteral("BitBtnWybierz"));
    connect(BitBtnWybierz, &QPushButton::clicked, this, &TFormKartaGrobu::BitBtnWybierzClick);
    rodzina->addWidget(BitBtnWybierz);
    f->addRow(tr("Rodzina"), rodzina);
    f->addRow(tr("Lokalizacja"), m_pola[G::CmKwatera]);
    f->addRow(tr("Numer karty"), m_pola[G::CmKartaNr]);
    f->addRow(tr("Szerokość geogr."), m_pola[G::Fi]);
    f->addRow(tr("Długość geogr."), m_pola[G::La]);
    auto* wsp = new QHBoxLayout;
    wsp->addWidget(Wspolrzedne->ButtonWklej);
    SpeedButton1 = Wspolrzedne->PrzyciskMapy(this, tr("Pokaż"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    wsp->addWidget(SpeedButton1);
    wsp->addStretch(1);
    f->addRow(QString(), wsp);
    return f;
}

QGroupBox* TFormKartaGrobu::BudujCmentarz()
{
    auto* grupa = new QGroupBox(tr("   Cmentarz  "), this);
    auto* fc = new QFormLayout(grupa);
    auto* nazwaCm = new QHBoxLayout;
    nazwaCm->addWidget(m_pola[G::CmNazwa], 1);
    SpeedButtonWstawDane = new QToolButton(grupa);
    SpeedButtonWstawDane->setObjectName(QStringLiteral("SpeedButtonWstawDane"));
    SpeedButtonWstawDane->setText(QStringLiteral("…"));
    SpeedButtonWstawDane->setToolTip(tr("Wczytaj dane cmentarz [adres i typ]"));
    // Runs the same handler as a choice from the list, so the data can be fetched again for a name
    // that is already there.
    connect(SpeedButtonWstawDane, &QToolButton::clicked, this, &TFormKartaGrobu::LENazwaCmComboSelect);
    nazwaCm->addWidget(SpeedButtonWstawDane);
    fc->addRow(tr("Nazwa"), nazwaCm);
    fc->addRow(tr("Adres"), m_pola[G::CmAdres]);
    auto* typy = new QHBoxLayout;
    for (G::Pole p : {G::CmTyp1, G::CmTyp2, G::CmTyp3})
        typy->addWidget(m_pola[p], 1);
    fc->addRow(tr("Typ"), typy);
    return grupa;
}

// The persons of the grave with the commands of the list.
QWidget* TFormKartaGrobu::BudujZakladkeOsob()
{
    auto* dotyczy = new QWidget(Zakladki);
    auto* vd = new QVBoxLayout(dotyczy);
    ListViewPowiazania = new QTableView(dotyczy);
    ListViewPowiazania->setObjectName(QStringLiteral("ListViewPowiazania"));
    ModelOsob = new QStandardItemModel(0, 2, ListViewPowiazania);
    ModelOsob->setHorizontalHeaderLabels({tr("LP"), tr("Opis osoby")});
    ListViewPowiazania->setModel(ModelOsob);
    ListViewPowiazania->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPowiazania->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPowiazania->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPowiazania->verticalHeader()->hide();
    ListViewPowiazania->horizontalHeader()->setStretchLastSection(true);
    // The connection must follow setModel, which gives the view a new selection model; a
    // connection made earlier would stay with the old one.
    connect(ListViewPowiazania->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormKartaGrobu::PoWyborzeWiersza);
    vd->addWidget(ListViewPowiazania, 1);
    auto* panel = new QHBoxLayout;
    SpeedButtonGora = new QToolButton(dotyczy);
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonGora->setToolTip(tr("Przesuń w górę"));
    SpeedButtonDol = new QToolButton(dotyczy);
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    SpeedButtonDol->setToolTip(tr("Przesuń w dół"));
    BitBtnUsun = new QPushButton(tr("Usuń"), dotyczy);
    BitBtnEdytuj = new QPushButton(tr("Wybierz"), dotyczy);
    BitBtnEdytuj->setToolTip(tr("Wybierz osobę z listy"));
    connect(SpeedButtonGora, &QToolButton::clicked, this, [this] { PrzesunOsobe(true); });
    connect(SpeedButtonDol, &QToolButton::clicked, this, [this] { PrzesunOsobe(false); });
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormKartaGrobu::BitBtnUsunClick);
    connect(BitBtnEdytuj, &QPushButton::clicked, this, &TFormKartaGrobu::BitBtnEdytujClick);
    panel->addWidget(SpeedButtonGora);
    panel->addWidget(SpeedButtonDol);
    panel->addStretch(1);
    panel->addWidget(BitBtnUsun);
    panel->addWidget(BitBtnEdytuj);
    vd->addLayout(panel);
    return dotyczy;
}

QWidget* TFormKartaGrobu::BudujZakladkeDodatkowa()
{
    auto* dodatkowe = new QWidget(Zakladki);
    auto* fd = new QFormLayout(dodatkowe);
    fd->addRow(tr("Inskrypcja"), m_pola[G::Inskrypcja]);
    fd->addRow(tr("Opiekun grobu"), m_pola[G::Opiekun]);
    fd->addRow(tr("Opłacony do"), m_pola[G::DataOplacenia]);
    fd->addRow(tr("Opis"), m_pola[G::Opis]);
    fd->addRow(tr("Uwagi"), m_pola[G::Uwagi]);
    return dodatkowe;
}

TFormKartaGrobu* TFormKartaGrobu::instance()
{
    // Made on the first call with the services registered at that moment, then kept and reused;
    // services set later do not reach this window.
    static TFormKartaGrobu* okno = new TFormKartaGrobu(nullptr, UslugiEdytorow().kartaGrobu);
    return okno;
}

QString TFormKartaGrobu::Tekst(G::Pole p) const
{
    return TekstPola(m_pola[p]);
}

void TFormKartaGrobu::UstawTekst(G::Pole p, const QString& tekst)
{
    UstawTekstPola(m_pola[p], tekst);
}

// Recomputes captions and button visibility from the widgets and the card as they are now. With
// three persons the first tab reads "Dotyczy (3)"; the second gets " (...)" when the additional
// fields hold something.
void TFormKartaGrobu::OdswiezPodpisy()
{
    G::Pola pola;
    for (int i = 0; i < G::LiczbaPol; ++i)
        pola[i] = Tekst(static_cast<G::Pole>(i));
    Zakladki->setTabText(1, tr("Dodatkowe informacje o grobie") +
                                (G::MaDodatkoweInformacje(pola) ? QStringLiteral(" (...)") : QString()));
    Zakladki->setTabText(0, tr("Dotyczy") + QStringLiteral(" (") + QString::number(ModelOsob->rowCount()) +
                                QLatin1Char(')'));
    const TKartaGrobu* k = m_editor.Karta;
    BitBtnZdjecia->setText(k ? G::PodpisMultimediow(*k) : tr("&Multimedia"));
    // Hidden only in viewing mode when there is no card or the card has no pictures; an editor
    // keeps the button in order to add some.
    BitBtnZdjecia->setVisible(!(m_editor.Szkielet.Przegladarka && (!k || k->Zdjecia.isEmpty())));
    auto* cm = static_cast<QComboBox*>(m_pola[G::CmNazwa]);
    // MatchFixedString compares the whole text without regard to case, so the button appears only
    // for a name that is in the list, the same test LENazwaCmComboSelect makes.
    SpeedButtonWstawDane->setVisible(!m_editor.Szkielet.Przegladarka &&
                                     cm->findText(cm->currentText(), Qt::MatchFixedString) >= 0);
}

// Loads a card into the window, which is reused from card to card. gBaza must be set, while karta
// may be null and then gives empty fields. The mode is applied to the widgets again on every call.
void TFormKartaGrobu::ShowKartaGrobu(TKartaGrobu* karta, int indeks, bool swieze)
{
    KVBaza& baza = (*gBaza);
    m_editor.ShowKartaGrobu(baza, karta, indeks, swieze);
    m_pierwszaAktywacja = true;
    const bool przegladarka = m_editor.Szkielet.Przegladarka;
    // Setting texts below emits the same signals as typing. Until the flag is cleared
    // AdvEditNazwaChange ignores them; otherwise a freshly loaded card would at once count as
    // changed.
    m_ladowanie = true;
    setWindowTitle(GetTekst(309));
    for (int i = 0; i < G::LiczbaPol; ++i) {
        QWidget* w = m_pola[i];
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(przegladarka);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(przegladarka);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setEditable(!przegladarka || i == G::CmNazwa || i == G::CmAdres);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(SpeedButtonGora), static_cast<QWidget*>(SpeedButtonDol),
          static_cast<QWidget*>(BitBtnUsun), static_cast<QWidget*>(BitBtnEdytuj), static_cast<QWidget*>(BitBtnWybierz),
          static_cast<QWidget*>(ButtonZapisz), static_cast<QWidget*>(Wspolrzedne->ButtonWklej)})
        w->setVisible(!przegladarka);
    // The lists go in before the texts, so the card's own values are set last and remain.
    if (!przegladarka && karta) {
        UstawListe(static_cast<QComboBox*>(m_pola[G::CmNazwa]), G::ListaCmentarzy(baza, *karta));
        UstawListe(static_cast<QComboBox*>(m_pola[G::CmAdres]), G::ListaAdresow(baza));
    }
    const G::Pola pola = karta ? G::PolaKarty(*karta) : G::Pola{};
    for (int i = 0; i < G::LiczbaPol; ++i)
        UstawTekst(static_cast<G::Pole>(i), pola[i]);
    // With the loading flag still set this leaves the captions alone; they are refreshed once
    // below, when the fields and persons are in place.
    WypelnijOsoby(-1);
    OdswiezStrzalki();
    m_ladowanie = false;
    OdswiezPodpisy();
    // Comes last, so that the card starts out as unchanged whatever the steps above have done.
    UstawZmiane(false);
    PaintBoxZdjecie->update();
}

void TFormKartaGrobu::FormActivate()
{
    // Acts once for each loaded card; on later activations the tab chosen by the user stays. The
    // first tab is brought forward only if the additional fields are empty, otherwise the current
    // tab is kept.
    if (m_pierwszaAktywacja) {
        G::Pola pola;
        for (int i = 0; i < G::LiczbaPol; ++i)
            pola[i] = Tekst(static_cast<G::Pole>(i));
        if (!G::MaDodatkoweInformacje(pola))
            Zakladki->setCurrentIndex(0);
        m_pierwszaAktywacja = false;
    }
}

void TFormKartaGrobu::AdvEditNazwaChange()
{
    if (m_ladowanie)
        return;
    if (m_editor.Szkielet.Przegladarka) {
        // Nothing typed survives in the viewer edition.
        if (!m_editor.Karta)
            return;
        // UstawTekst can set off this same slot again; the flag ends such a nested call at the
        // first test.
        m_ladowanie = true;
        const G::Pola pola = G::PolaKarty(*m_editor.Karta);
        for (G::Pole p : {G::Chara1, G::Chara2, G::Chara3, G::CmTyp1, G::CmTyp2, G::CmTyp3})
            UstawTekst(p, pola[p]);
        m_ladowanie = false;
        return;
    }
    UstawZmiane(true);
    OdswiezPodpisy();
}

int TFormKartaGrobu::WybranyWiersz() const
{
    const QModelIndexList rows = ListViewPowiazania->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Out-of-range rows are ignored, which lets WypelnijOsoby ask for row 0 even when the list is
// empty.
void TFormKartaGrobu::WybierzWiersz(int wiersz)
{
    if (wiersz < 0 || wiersz >= ModelOsob->rowCount())
        return;
    ListViewPowiazania->selectionModel()->select(ModelOsob->index(wiersz, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListViewPowiazania->setCurrentIndex(ModelOsob->index(wiersz, 0));
    ListViewPowiazania->scrollTo(ModelOsob->index(wiersz, 0));
}

// Rebuilds the list and selects the person with the given id, or the first row if the id is not
// found. For ids 7, 12, 9 and idDoWybrania 12, lp is 2 at the match, so row 1 is selected. Callers
// pass -1 when no particular person is wanted.
void TFormKartaGrobu::WypelnijOsoby(int idDoWybrania)
{
    ModelOsob->removeRows(0, ModelOsob->rowCount());
    int doWybrania = 0;
    int lp = 0;
    for (const G::Wiersz& w : m_editor.WierszeOsob(*gBaza)) {
        auto* nr = new QStandardItem(QString::number(++lp));
        // The person's id travels with the first column, where deleting and moving read it back,
        // so the visible number is free to change.
        nr->setData(w.id, Qt::UserRole);
        ModelOsob->appendRow({nr, new QStandardItem(w.opis)});
        if (w.id == idDoWybrania)
            doWybrania = lp - 1;
    }
    ListViewPowiazania->resizeColumnToContents(1);
    if (ListViewPowiazania->columnWidth(1) < 300)
        ListViewPowiazania->setColumnWidth(1, 300);
    WybierzWiersz(doWybrania);
    // Called directly because an empty list selects nothing, and the buttons must still be
    // switched off.
    PoWyborzeWiersza();
    if (!m_ladowanie)
        OdswiezPodpisy();
}

void TFormKartaGrobu::PoWyborzeWiersza()
{
    const int w = WybranyWiersz();
    BitBtnUsun->setEnabled(w >= 0);
    // The first row cannot go up nor the last one down. With three rows, row 0 allows only down,
    // row 1 both and row 2 only up; without a selection all three buttons are off.
    SpeedButtonGora->setEnabled(w > 0);
    SpeedButtonDol->setEnabled(w >= 0 && w < ModelOsob->rowCount() - 1);
}

void TFormKartaGrobu::BitBtnEdytujClick()
{
    if (m_editor.Szkielet.Przegladarka || !m_uslugi.wybierzOsobe)
        return;
    const int id = m_uslugi.wybierzOsobe(this);
    // The chooser returns -1 when nobody was picked. If DodajOsobe refuses the person, the list
    // and the changed state stay as they are.
    if (id == -1)
        return;
    if (m_editor.DodajOsobe(*gBaza, id)) {
        UstawZmiane(true);
        WypelnijOsoby(id);
    }
}

void TFormKartaGrobu::BitBtnUsunClick()
{
    const int w = WybranyWiersz();
    // The question is asked only when a row is selected, and any answer but yes leaves the list
    // alone.
    if (w < 0 || !orma::askTakNie(GetTekst(54)))
        return;
    const int id = ModelOsob->item(w, 0)->data(Qt::UserRole).toInt();
    if (m_editor.UsunOsobe(id)) {
        UstawZmiane(true);
        WypelnijOsoby(-1);
    }
}

void TFormKartaGrobu::PrzesunOsobe(bool wGore)
{
    const int w = WybranyWiersz();
    if (w < 0)
        return;
    const int id = ModelOsob->item(w, 0)->data(Qt::UserRole).toInt();
    // The position is looked up by id in m_editor.Osoby instead of being taken from the row, so
    // the two need not agree. The list is then refilled with the same id, which keeps the person
    // selected for further moves.
    if (m_editor.PrzesunOsobe(m_editor.Osoby.indexOf(id), wGore)) {
        UstawZmiane(true);
        WypelnijOsoby(id);
    }
}

void TFormKartaGrobu::BitBtnWybierzClick()
{
    // The chooser starts from the family text now in the field; the field is rewritten only if it
    // reports a choice.
    QString wybor = Tekst(G::Rodzina);
    if (WybierzRodzinyWOknie(this, gBaza->Rodziny.Items(), wybor))
        UstawTekst(G::Rodzina, wybor);
}

// Offers to copy the address and the three types from a card of the same cemetery. The name must
// be in the list, the answer must be Yes, and such a card must be found; if one of these fails,
// the fields keep their content.
void TFormKartaGrobu::LENazwaCmComboSelect()
{
    if (m_editor.Szkielet.Przegladarka)
        return;
    auto* cm = static_cast<QComboBox*>(m_pola[G::CmNazwa]);
    const QString nazwa = cm->currentText();
    if (cm->findText(nazwa, Qt::MatchFixedString) < 0)
        return;
    if (orma::askYesNoCancel(GetTekstFormat1(800, nazwa), GetTekst(49)) != orma::Button::Yes)
        return;
    const TKartaGrobu* k = G::KartaCmentarza(*gBaza, nazwa);
    if (!k)
        return;
    UstawTekst(G::CmAdres, k->CmAdres);
    UstawTekst(G::CmTyp1, k->CmTyp1);
    UstawTekst(G::CmTyp2, k->CmTyp2);
    UstawTekst(G::CmTyp3, k->CmTyp3);
    UstawZmiane(true);
}

void TFormKartaGrobu::PaintBoxZdjecieClick()
{
    TKartaGrobu* k = m_editor.Karta;
    if (!k)
        return;
    // A card with a default picture stops here even if that picture cannot be found or shown, so a
    // click adds a picture only when none is set.
    if (k->IdDomyslne != -1) {
        if (gBaza->FindZdjecie(k->IdDomyslne) && m_uslugi.pokazZdjecie)
            m_uslugi.pokazZdjecie(k->IdDomyslne, k->ID);
        return;
    }
    if (m_editor.Szkielet.Przegladarka)
        return;
    // A chooser supplied by the services takes precedence over the ordinary file dialog; an empty
    // path from either ends the action.
    const QString plik = m_uslugi.wybierzPlikZdjecia ? m_uslugi.wybierzPlikZdjecia(this) : WybierzPlikZdjecia(this);
    if (plik.isEmpty() || !m_editor.DodajZdjecie(*gBaza, plik))
        return;
    PaintBoxZdjecie->update();
    OdswiezPodpisy();
}

void TFormKartaGrobu::BitBtnZdjeciaClick()
{
    TKartaGrobu* k = m_editor.Karta;
    if (!k || !m_uslugi.edytujMultimedia)
        return;
    // The service gets local copies of the list and the default id. They are handed to m_editor
    // only when it returns true, so a cancelled edit leaves the card's own values in place.
    IdList ids = k->Zdjecia;
    int domyslne = k->IdDomyslne;
    if (!m_uslugi.edytujMultimedia(this, Tekst(G::Nazwa), ids, k->ID, domyslne))
        return;
    m_editor.PoZmianieMultimediow(ids, domyslne);
    PaintBoxZdjecie->update();
    OdswiezPodpisy();
}

void TFormKartaGrobu::ButtonZapiszClick(bool przycisk)
{
    G::Pola pola;
    for (int i = 0; i < G::LiczbaPol; ++i)
        pola[i] = Tekst(static_cast<G::Pole>(i));
    // The changed mark is removed only after a successful save; after a failure the typed texts
    // remain in the fields.
    if (m_editor.Zapisz((*gBaza), pola))
        UstawZmiane(false);
    // The window closes only for a click on the button itself, with PowiadomListe not set and no
    // change left. A call with przycisk false saves and leaves the window open.
    if (przycisk && !m_editor.Szkielet.PowiadomListe && !m_editor.Szkielet.Zmieniono) {
        PrzyProbieZamkniecia();
        accept();
    }
}

void TFormKartaGrobu::ZaladujSasiada(int id, int indeks)
{
    // An id that is no longer in the base leaves the present card on show. A found neighbour
    // passes through the full loading again, which replaces the contents of the fields.
    if (TKartaGrobu* k = (*gBaza).FindKartaGrobu(id))
        ShowKartaGrobu(k, indeks, false);
}

void TFormKartaGrobu::PrzyProbieZamkniecia()
{
    // ButtonZapiszClick calls this just before accept(), so a step added here also runs when a
    // save closes the window.
    m_editor.UaktualnijWlasciciela((*gBaza));
}
