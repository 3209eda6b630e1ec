/*
 * Shows the unions of one person and the children of the selected union, and runs the operations
 * on them. The data, the selected row and the permitted actions live in m_logika; the window only
 * displays them. FillZwiazki loads a person, and from then on a click or a new selection changes
 * m_logika first and then calls Pokaz, which redraws both tables and sets the buttons. Because
 * Pokaz also selects a row, m_odswiezanie keeps that from being taken for a user's choice.
 */
#include "editors/ui/TFormZwiazkiOsoby.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/ui/DialogParts.h"
#include "editors/ui/UnionModels.h"
#include "foundation/GenTeksty.h"
#include "foundation/ProgramState.h"
#include "foundation/ui/ListViews.h"
#include "model/KVBaza.h"

// Set by the constructor and cleared by the destructor; it does not own the window.
TFormZwiazkiOsoby* FormZwiazkiOsoby = nullptr;

namespace {

// Gives both tables the same setup: whole-row single selection and no editing in place. The caller
// sets the column widths, and the last column takes the remaining space.
QTableView* Lista(QWidget* parent, const char* nazwa, QAbstractItemModel* model)
{
    auto* v = new QTableView(parent);
    v->setObjectName(QLatin1String(nazwa));
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(20);
    v->horizontalHeader()->setStretchLastSection(true);
    SetListViewHeaderFrame(v);
    return v;
}

} // namespace

TFormZwiazkiOsoby* TFormZwiazkiOsoby::instance()
{
    // Creates nothing: the result is null until a window has been constructed, and again after
    // that one is destroyed.
    return FormZwiazkiOsoby;
}

TFormZwiazkiOsoby::TFormZwiazkiOsoby(QWidget* parent)
    : ProgramDialog(parent)
{
    // The first window registers itself; a further one leaves the pointer alone, so instance()
    // keeps returning the first.
    if (!FormZwiazkiOsoby)
        FormZwiazkiOsoby = this;
    setWindowTitle(tr("Związki osoby"));
    setModal(true);
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    auto* glowny = new QVBoxLayout(this);
    PanelTytul = PanelTytulu(this);
    PanelTytul->setObjectName(QStringLiteral("PanelTytul"));
    PanelTytul->setText(tr("Baza osób"));
    glowny->addWidget(PanelTytul);

    auto* grupaZwiazkow = new QGroupBox(tr(" Związki wybranej osoby "), this);
    auto* zw = new QHBoxLayout(grupaZwiazkow);
    // The model is tied to m_logika's own list here. Pokaz later calls Reset without passing data,
    // so the list must be changed in place and live as long as the model.
    m_zwiazki = new UnionRowsModel(m_logika.Zwiazki, this);
    ListViewZwiazki2 = Lista(grupaZwiazkow, "ListViewZwiazki2", m_zwiazki);
    ListViewZwiazki2->setColumnWidth(0, 260);
    ListViewZwiazki2->setColumnWidth(1, 220);
    zw->addWidget(ListViewZwiazki2, 1);
    auto* przyciski = new QVBoxLayout;
    // The button member is taken by reference so that the lambda can fill it in. Buttons appear in
    // call order, which is why the arrows are laid out between two groups of calls.
    const auto przycisk = [this, przyciski](QPushButton*& b, const char* nazwa, const QString& tekst) {
        b = new QPushButton(tekst, this);
        b->setObjectName(QLatin1String(nazwa));
        // In a dialog push buttons are auto-default, so Enter could press one of them; this turns
        // that off.
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    };
    przycisk(BitBtnNowyZwiazek, "BitBtnNowyZwiazek", tr("Dodaj"));
    przycisk(BitBtnEdytujDaneZwiazku, "BitBtnEdytujDaneZwiazku", tr("Edytuj"));
    przycisk(BitBtnUsunZwiazek, "BitBtnUsunZwiazek", tr("Usuń"));
    auto* strzalki = new QHBoxLayout;
    SpeedButtonGora = new QToolButton(this);
    SpeedButtonGora->setObjectName(QStringLiteral("SpeedButtonGora"));
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonDol = new QToolButton(this);
    SpeedButtonDol->setObjectName(QStringLiteral("SpeedButtonDol"));
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    strzalki->addWidget(SpeedButtonGora);
    strzalki->addWidget(SpeedButtonDol);
    przyciski->addLayout(strzalki);
    przycisk(BitBtnDolaczNowa, "BitBtnDolaczNowa", tr("Dołącz współmałżonka"));
    przycisk(BitBtnDolaczZListy, "BitBtnDolaczZListy", tr("Dołącz współmałżonka z listy osób"));
    przycisk(BitBtnUsunWspl, "BitBtnUsunWspl", tr("Usuń współmałżonka ze związku"));
    przycisk(BitBtnEdytujDaneWspl, "BitBtnEdytujDaneWspl", tr("Edytuj dane współmałżonka"));
    przyciski->addStretch(1);
    zw->addLayout(przyciski);
    glowny->addWidget(grupaZwiazkow, 1);

    auto* grupaDzieci = new QGroupBox(tr(" Dzieci z wybranego związku "), this);
    grupaDzieci->setToolTip(tr("Aby dodać dzieci do związku, przejdź do edycji związku"));
    auto* dz = new QVBoxLayout(grupaDzieci);
    m_dzieci = new ChildrenModel(m_logika.Dzieci, ChildrenModel::Uklad::ZwiazkiOsoby, this);
    m_dzieci->Paski = true;
    ListViewDzieci = Lista(grupaDzieci, "ListViewDzieci", m_dzieci);
    // Starting widths for the first seven columns. Pokaz replaces the one for column 0 on each
    // refresh.
    const int szerokosci[] = {35, 35, 200, 40, 45, 85, 95};
    for (int i = 0; i < 7; ++i)
        ListViewDzieci->setColumnWidth(i, szerokosci[i]);
    dz->addWidget(ListViewDzieci);
    glowny->addWidget(grupaDzieci, 1);

    auto* dol = new QHBoxLayout;
    BitBtn11 = new QPushButton(tr("Zamknij"), this);
    BitBtn11->setObjectName(QStringLiteral("BitBtn11"));
    BitBtn11->setAutoDefault(false);
    dol->addStretch(1);
    dol->addWidget(BitBtn11);
    glowny->addLayout(dol);
    resize(900, 560);

    // Supplies the person windows the spouse actions need; Pokaz disables the buttons whose window
    // is not set.
    m_logika.Osoby = ProgramOknaOsob();
    connect(ListViewZwiazki2->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Pokaz selects a row itself, which fires this signal; without the check it would call
        // Wybierz and Pokaz again from inside the refresh.
        if (m_odswiezanie)
            return;
        const QModelIndexList w = ListViewZwiazki2->selectionModel()->selectedRows();
        // An empty selection is passed on as -1, the same value m_logika.Wybrany uses for no
        // union.
        m_logika.Wybierz(ProgramDatabase(), w.isEmpty() ? -1 : w.first().row());
        Pokaz();
    });
    connect(ListViewZwiazki2, &QTableView::doubleClicked, this, [this] { Wykonaj(&PersonUnions::Edytuj); });
    connect(BitBtnNowyZwiazek, &QPushButton::clicked, this, [this] { Wykonaj(&PersonUnions::Dodaj); });
    connect(BitBtnEdytujDaneZwiazku, &QPushButton::clicked, this, [this] { Wykonaj(&PersonUnions::Edytuj); });
    connect(BitBtnUsunZwiazek, &QPushButton::clicked, this, [this] { Wykonaj(&PersonUnions::Usun); });
    // Przesun takes a direction as well as the database, so it does not fit the signature Wykonaj
    // accepts and is followed by Pokaz here.
    connect(SpeedButtonGora, &QToolButton::clicked, this,
            [this] { m_logika.Przesun(ProgramDatabase(), true), Pokaz(); });
    connect(SpeedButtonDol, &QToolButton::clicked, this,
            [this] { m_logika.Przesun(ProgramDatabase(), false), Pokaz(); });
    connect(BitBtnUsunWspl, &QPushButton::clicked, this, [this] { Wykonaj(&PersonUnions::UsunWsp); });
    connect(BitBtnDolaczNowa, &QPushButton::clicked, this, [this] { Wykonaj(&PersonUnions::DolaczNowaOsobe); });
    connect(BitBtnDolaczZListy, &QPushButton::clicked, this, [this] { Wykonaj(&PersonUnions::DolaczMalzonka); });
    connect(BitBtnEdytujDaneWspl, &QPushButton::clicked, this, [this] { Wykonaj(&PersonUnions::EdytujWsp); });
    connect(BitBtn11, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

TFormZwiazkiOsoby::~TFormZwiazkiOsoby()
{
    // An unregistered second window must not clear the pointer to the one still in use.
    if (FormZwiazkiOsoby == this)
        FormZwiazkiOsoby = nullptr;
}

// Runs one PersonUnions operation on the program's database. The refresh follows unconditionally,
// so the tables and buttons match m_logika even when the operation changed nothing.
void TFormZwiazkiOsoby::Wykonaj(void (PersonUnions::*operacja)(KVBaza&))
{
    (m_logika.*operacja)(ProgramDatabase());
    Pokaz();
}

void TFormZwiazkiOsoby::FillZwiazki(int idOsoby, int wybierz)
{
    const bool przegladarka = WersjaPrzegladarki();
    // The viewer edition loses the seven controls that change unions; the two edit buttons stay
    // and get other captions.
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtnNowyZwiazek, BitBtnDolaczNowa, BitBtnDolaczZListy, BitBtnUsunWspl,
                                         BitBtnUsunZwiazek, SpeedButtonGora, SpeedButtonDol})
        w->setVisible(!przegladarka);
    BitBtnEdytujDaneZwiazku->setText(przegladarka ? GetTekst(218) : tr("Edytuj"));
    BitBtnEdytujDaneWspl->setText(przegladarka ? GetTekst(217) : tr("Edytuj dane współmałżonka"));
    // Must precede Pokaz, which reads the title, rows, selection and button states from m_logika.
    m_logika.FillZwiazki(ProgramDatabase(), idOsoby, wybierz);
    Pokaz();
}

void TFormZwiazkiOsoby::Pokaz()
{
    m_odswiezanie = true;
    // Both models are reset before a row is selected, so that the index in Wybrany refers to the
    // new rows.
    m_zwiazki->Reset();
    m_dzieci->Reset();
    PanelTytul->setText(m_logika.Tytul);
    if (m_logika.Wybrany != -1) {
        ListViewZwiazki2->selectRow(m_logika.Wybrany);
        // Makes the selected row the current one too, so the arrow keys move on from it.
        ListViewZwiazki2->setCurrentIndex(m_zwiazki->index(m_logika.Wybrany, 0));
    }
    // One number serves as switch and width: 0 hides the column, while 35 would show it 35 pixels
    // wide.
    ListViewDzieci->setColumnHidden(0, m_logika.KolumnaWatpliwych == 0);
    ListViewDzieci->setColumnWidth(0, m_logika.KolumnaWatpliwych);
    m_odswiezanie = false;
    const PersonUnions::Przyciski& s = m_logika.Stan;
    // Needs both the permission for the selected union and a window to open: with s.edytuj true
    // but edytorZwiazku unset the button stays disabled. Deleting, removing a spouse and moving
    // depend on the state alone.
    BitBtnEdytujDaneZwiazku->setEnabled(s.edytuj && static_cast<bool>(m_logika.edytorZwiazku));
    BitBtnEdytujDaneWspl->setEnabled(s.edytujWsp && static_cast<bool>(m_logika.Osoby.edytorOsoby));
    BitBtnDolaczNowa->setEnabled(s.dolaczNowa && static_cast<bool>(m_logika.Osoby.edytorOsoby));
    BitBtnDolaczZListy->setEnabled(s.dolaczZListy && static_cast<bool>(m_logika.Osoby.wybierzOsoby));
    BitBtnUsunWspl->setEnabled(s.usunWsp);
    BitBtnUsunZwiazek->setEnabled(s.usun);
    SpeedButtonGora->setEnabled(s.gora);
    SpeedButtonDol->setEnabled(s.dol);
    // Adding needs a loaded person, not a selected union, so it also works for someone with no
    // unions yet.
    BitBtnNowyZwiazek->setEnabled(m_logika.IdOsoby != -1 && static_cast<bool>(m_logika.nowyZwiazek));
}

void TFormZwiazkiOsoby::FormActivate()
{
    // With no union selected, the focus goes to adding one. The viewer edition hides that button,
    // so there the edit button gets the focus in either case.
    if (m_logika.Wybrany == -1 && !WersjaPrzegladarki())
        BitBtnNowyZwiazek->setFocus();
    else
        BitBtnEdytujDaneZwiazku->setFocus();
}
