/*
 * Serves as two dialogs in one: the general properties of the open database, or its list of family
 * names. Setup chooses the page, fills the widgets from gBaza and clears the change flags, so it
 * has to run before each showing. Changes to the family list go into the database at once through
 * FamilyNames, and closing only marks it as modified. The general fields are written on closing
 * instead, by Zamykanie, which both accept() and reject() call.
 */
#include "editors/ui/TFormPoleWlasciwosciPliku.h"

#include "editors/FamilyNames.h"
#include "editors/ui/RecordEditorWindow.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

TFormPoleWlasciwosciPliku::TFormPoleWlasciwosciPliku(QWidget* parent)
    : ProgramDialog(parent)
{
    setMinimumWidth(560);
    auto* v = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    // Both pages are built here but put into the tab widget only by Setup, which shows one of them
    // at a time.
    TabSheet1 = new QWidget;
    auto* f = new QFormLayout(TabSheet1);
    AdvEditBazaNazwa = new QLineEdit(TabSheet1);
    AdvEditAutor = new QLineEdit(TabSheet1);
    AdvEditKontakt = new QLineEdit(TabSheet1);
    MemoUwagi = new QPlainTextEdit(TabSheet1);
    AdvEditNazwaBackup = new QLineEdit(TabSheet1);
    f->addRow(tr("Nazwa pliku z danymi"), AdvEditBazaNazwa);
    f->addRow(tr("Autor"), AdvEditAutor);
    f->addRow(tr("Kontakt"), AdvEditKontakt);
    f->addRow(tr("Uwagi"), MemoUwagi);
    f->addRow(tr("Nazwa pliku z danymi w kopii Online"), AdvEditNazwaBackup);
    TabSheet2 = new QWidget;
    auto* h = new QHBoxLayout(TabSheet2);
    auto* lewa = new QVBoxLayout;
    ListBoxrodziny = new QListView(TabSheet2);
    ListBoxrodziny->setObjectName(QStringLiteral("ListBoxrodziny"));
    Model = new QStringListModel(ListBoxrodziny);
    ListBoxrodziny->setModel(Model);
    // Editing in place would change only the view's copy of the names, not the database, so names
    // are changed through the field and buttons below.
    ListBoxrodziny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lewa->addWidget(ListBoxrodziny, 1);
    Panel8 = new QGroupBox(TabSheet2);
    auto* p8 = new QFormLayout(Panel8);
    AdvEditNazwa = new QLineEdit(Panel8);
    BitBtnDodaj = new QPushButton(tr("Dodaj"), Panel8);
    BitBtnZamien = new QPushButton(tr("Zamień"), Panel8);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtnDodaj);
    przyciski->addWidget(BitBtnZamien);
    p8->addRow(tr("Nazwa rodziny"), AdvEditNazwa);
    p8->addRow(przyciski);
    lewa->addWidget(Panel8);
    h->addLayout(lewa, 1);
    auto* prawa = new QVBoxLayout;
    BitBtnUsun = new QPushButton(tr("&Usuń"), TabSheet2);
    BitBtnUaunOdwolania = new QPushButton(tr("Usuń odwołania do wybranej na liście rodziny"), TabSheet2);
    BitBtn1 = new QPushButton(tr("Utwórz listę na podstawie wpisów z pola Rodzina /osoby, związki, karty grobu, itd./"),
                              TabSheet2);
    prawa->addWidget(BitBtnUsun);
    prawa->addWidget(BitBtnUaunOdwolania);
    prawa->addWidget(BitBtn1);
    prawa->addStretch(1);
    h->addLayout(prawa);
    v->addWidget(Strony, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BitBtnZapisz = new QPushButton(tr("Zapisz"), this);
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    dol->addWidget(BitBtnZapisz);
    dol->addWidget(BitBtnZamknij);
    v->addLayout(dol);

    // Only typing by the user counts as a change; Setup raises m_ladowanie while it fills these
    // fields.
    for (QLineEdit* e : {AdvEditBazaNazwa, AdvEditAutor, AdvEditKontakt, AdvEditNazwaBackup})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!m_ladowanie)
                m_zmieniono = true;
        });
    connect(MemoUwagi, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_ladowanie)
            m_zmieniono = true;
    });
    // Connected after setModel, since that call gives the view a new selection model and a
    // connection to the old one would be lost. Qt selects the row before it emits currentChanged,
    // so Wybrany() already returns the new row in the handler.
    connect(ListBoxrodziny->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormPoleWlasciwosciPliku::ListBoxrodzinyClick);
    connect(AdvEditNazwa, &QLineEdit::textChanged, this, &TFormPoleWlasciwosciPliku::Przyciski);
    connect(BitBtnDodaj, &QPushButton::clicked, this, &TFormPoleWlasciwosciPliku::BitBtnDodajClick);
    connect(BitBtnZamien, &QPushButton::clicked, this, &TFormPoleWlasciwosciPliku::BitBtnZamienClick);
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormPoleWlasciwosciPliku::BitBtnUsunClick);
    connect(BitBtnUaunOdwolania, &QPushButton::clicked, this, &TFormPoleWlasciwosciPliku::BitBtnUaunOdwolaniaClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormPoleWlasciwosciPliku::BitBtn1Click);
    connect(BitBtnZapisz, &QPushButton::clicked, this, &TFormPoleWlasciwosciPliku::BitBtnZapiszClick);
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormPoleWlasciwosciPliku::reject);
}

// Created on first use and reused, so values from the last showing remain until Setup replaces
// them.
TFormPoleWlasciwosciPliku* TFormPoleWlasciwosciPliku::instance()
{
    static TFormPoleWlasciwosciPliku* okno = new TFormPoleWlasciwosciPliku;
    return okno;
}

// An empty tryb selects the general page and any other text the family list; the text itself isn't
// examined further.
void TFormPoleWlasciwosciPliku::Setup(const QString& tryb)
{
    m_lista = !tryb.isEmpty();
    const bool przegladarka = WersjaPrzegladarki();
    // removeTab only detaches a page and doesn't delete it, so both pages survive repeated calls.
    while (Strony->count() > 0)
        Strony->removeTab(0);
    if (m_lista)
        Strony->addTab(TabSheet2, tr("Lista rodzin"));
    else
        Strony->addTab(TabSheet1, tr("Ogólne"));
    setWindowTitle(m_lista ? tr("Lista rodzin") : tr("Właściwości pliku bazy danych"));
    BitBtnZapisz->setVisible(!m_lista && !przegladarka);
    m_ladowanie = true;
    // The general fields are filled in either mode, but in list mode Zamykanie doesn't write them
    // back.
    const FileProperties p = FileProperties::Z((*gBaza));
    AdvEditBazaNazwa->setText(p.Nazwa);
    AdvEditAutor->setText(p.Autor);
    AdvEditKontakt->setText(p.Kontakt);
    UstawMemo(MemoUwagi, p.Uwagi);
    AdvEditNazwaBackup->setText(p.NazwaBackup);
    for (QLineEdit* e : {AdvEditBazaNazwa, AdvEditAutor, AdvEditKontakt, AdvEditNazwaBackup})
        e->setReadOnly(przegladarka);
    MemoUwagi->setReadOnly(przegladarka);
    Panel8->setVisible(!przegladarka);
    PokazListe(-1);
    AdvEditNazwa->clear();
    m_ladowanie = false;
    Przyciski();
    // The flags are cleared last, after all filling, so closing at once doesn't report a change.
    m_zmieniono = false;
    m_usunietoOdwolania = false;
}

void TFormPoleWlasciwosciPliku::FormActivate()
{
    BitBtnZapisz->setVisible(!m_lista && !WersjaPrzegladarki());
}

// Reloads the names from the database and selects the given row; -1 or a row past the end leaves
// nothing selected. Row numbers here equal positions in Rodziny, which FamilyNames relies on for
// replacing and deleting, so call this after each change of that list. Selecting a row also
// overwrites AdvEditNazwa through ListBoxrodzinyClick.
void TFormPoleWlasciwosciPliku::PokazListe(int wybrany)
{
    Model->setStringList((*gBaza).Rodziny.Items());
    ListBoxrodziny->setCurrentIndex(QModelIndex());
    ListBoxrodziny->selectionModel()->clearSelection();
    if (wybrany >= 0 && wybrany < Model->rowCount())
        ListBoxrodziny->setCurrentIndex(Model->index(wybrany));
}

// Returns -1 when no row is selected; callers test for that before using the row.
int TFormPoleWlasciwosciPliku::Wybrany() const
{
    const QModelIndexList rows = ListBoxrodziny->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TFormPoleWlasciwosciPliku::Wybierz(int wiersz)
{
    PokazListe(wiersz);
    // Called explicitly because clearing the selection may emit no signal, and the name field
    // would then keep its old text.
    ListBoxrodzinyClick();
}

// Runs on each change of the selection or the typed name, as FamilyNames::Stan decides from both
// and from the current list which buttons make sense.
void TFormPoleWlasciwosciPliku::Przyciski()
{
    const FamilyNames::Przyciski p = FamilyNames::Stan((*gBaza).Rodziny.Items(), Wybrany(), AdvEditNazwa->text());
    BitBtnUsun->setEnabled(p.usun);
    BitBtnUaunOdwolania->setEnabled(p.usunOdwolania);
    BitBtnZamien->setEnabled(p.zamien);
    BitBtnDodaj->setEnabled(p.dodaj);
}

void TFormPoleWlasciwosciPliku::ListBoxrodzinyClick()
{
    const int w = Wybrany();
    AdvEditNazwa->setText(w >= 0 ? Model->stringList().value(w) : QString());
    Przyciski();
}

// If the name isn't accepted, the typed text stays for correction. After success the field and the
// selection are cleared, ready for another name.
void TFormPoleWlasciwosciPliku::BitBtnDodajClick()
{
    if (!FamilyNames::Dodaj((*gBaza), AdvEditNazwa->text()))
        return;
    PokazListe(-1);
    AdvEditNazwa->clear();
    m_zmieniono = true;
    Przyciski();
}

// Replaces the selected entry by its row; the old name is needed only for the question. No and
// Cancel both leave the list untouched.
void TFormPoleWlasciwosciPliku::BitBtnZamienClick()
{
    const int w = Wybrany();
    const QString nowa = AdvEditNazwa->text();
    if (w < 0 || nowa.isEmpty())
        return;
    const QString stara = Model->stringList().value(w);
    if (orma::askYesNoCancel(tr("Czy chcesz zamienić nazwę [%1] na [%2]?").arg(stara, nowa), orma::questionCaption()) !=
        orma::Button::Yes)
        return;
    FamilyNames::Zamien((*gBaza), w, nowa);
    PokazListe(-1);
    AdvEditNazwa->clear();
    m_zmieniono = true;
    Przyciski();
}

void TFormPoleWlasciwosciPliku::BitBtnUsunClick()
{
    const int w = Wybrany();
    if (w < 0)
        return;
    if (orma::askYesNoCancel(tr("Czy chcesz usunąć wpis [%1]?").arg(Model->stringList().value(w)),
                             orma::questionCaption()) != orma::Button::Yes)
        return;
    // Usun returns the row to select next, which PokazListe ignores if it is out of range.
    const int nowy = FamilyNames::Usun((*gBaza), w);
    m_zmieniono = true;
    // Selecting the next row would put its name into the field, so the text that was there is kept
    // and restored afterwards.
    const QString nazwa = AdvEditNazwa->text();
    PokazListe(nowy);
    AdvEditNazwa->setText(nazwa);
    Przyciski();
}

// Removes the references by name, not by row, and doesn't reload the list. The count is shown even
// when it is 0, but only a count above 0 sets the flag that makes Zamykanie mark the database as
// modified.
void TFormPoleWlasciwosciPliku::BitBtnUaunOdwolaniaClick()
{
    const int w = Wybrany();
    if (w < 0)
        return;
    const QString nazwa = Model->stringList().value(w);
    if (orma::askYesNoCancel(tr("Czy chcesz usunąć wszystkie odwołania do rodziny [%1]?").arg(nazwa),
                             orma::questionCaption()) != orma::Button::Yes)
        return;
    const int liczba = FamilyNames::UsunOdwolania((*gBaza), nazwa);
    if (liczba > 0)
        m_usunietoOdwolania = true;
    orma::showMessage(GetTekstFormat1(1600, QString::number(liczba)));
    Przyciski();
}

void TFormPoleWlasciwosciPliku::BitBtn1Click()
{
    FamilyNames::UtworzListe((*gBaza));
    PokazListe(-1);
    m_zmieniono = true;
    // Nothing is selected after the rebuild, so this empties the name field and updates the
    // buttons.
    ListBoxrodzinyClick();
}

// In list mode the data is already in the database, so only the modified mark is needed, and only
// if something changed. In general mode the fields are gathered and passed to Zapisz, except in
// the viewer, which writes nothing. Clearing the flags keeps a second call from reporting the same
// change again.
void TFormPoleWlasciwosciPliku::Zamykanie()
{
    KVBaza& baza = (*gBaza);
    if (m_lista) {
        if (m_zmieniono || m_usunietoOdwolania)
            baza.MarkModified();
    } else if (!WersjaPrzegladarki()) {
        // Every way of closing keeps what was typed.
        FileProperties p{AdvEditBazaNazwa->text(), AdvEditAutor->text(), AdvEditKontakt->text(), TekstMemo(MemoUwagi),
                         AdvEditNazwaBackup->text()};
        // Called even without changes; m_zmieniono tells it whether the user edited anything.
        p.Zapisz(baza, m_zmieniono);
    }
    m_zmieniono = false;
    m_usunietoOdwolania = false;
}

void TFormPoleWlasciwosciPliku::BitBtnZapiszClick()
{
    accept();
}

void TFormPoleWlasciwosciPliku::accept()
{
    Zamykanie();
    ProgramDialog::accept();
}

// Stores the same data as accept(); only the result of the dialog differs. Zamykanie runs before
// the base class closes the window.
void TFormPoleWlasciwosciPliku::reject()
{
    Zamykanie();
    ProgramDialog::reject();
}
