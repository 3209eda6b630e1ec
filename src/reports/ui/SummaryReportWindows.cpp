/*
 * Implements three modal report dialogs: summaries of persons, the list of relationships and the
 * anniversaries of a month. Each one builds its widgets in the constructor and registers itself in
 * a file-level pointer, which instance() returns and Pokaz() uses to open it. A click on the
 * generate button fetches the open database, gathers the widgets' state through Opcje() into a
 * plain options struct and hands both, with the shared report canvas, to the matching logic class.
 * The title in the options is then written back to the edit box. After a dialog closes, the canvas
 * loads its profile again.
 */
#include "reports/ui/SummaryReportWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/Clock.h"
#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/FieldLists.h"
#include "model/TDaneOsoby.h"
#include "platform/Folders.h"
#include "reports/PrzebiegRaportu.h"
#include "reports/ui/ReportWindows.h"

namespace {

// Each pointer is set by its dialog's constructor and cleared by the destructor. They do not own
// the windows: the Qt parent or the unique_ptr in Pokaz() does.
TFormRaportOsobyZestawien* gZestawienia = nullptr;
TFormRaportListaZwiazkow* gListaZwiazkow = nullptr;
TFormRaportRocznice* gRocznice = nullptr;

// The hourglass while a report is composed, back however the run ends.
struct Klepsydra
{
    // Qt keeps override cursors on a stack, so each set needs exactly one restore.
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time in its destructor and take a cursor set by
    // someone else off the stack.
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

QCheckBox* check(QWidget* parent, const QString& caption, const char* name, bool on)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    // The state is set before the caller can connect anything, so no handler runs while a dialog
    // is still half built.
    c->setChecked(on);
    return c;
}

QComboBox* combo(QWidget* parent, const QStringList& items, int index, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setCurrentIndex(index);
    return c;
}

// The even-row colour button: shows the colour, opens the colour dialog.
QPushButton* colourButton(QWidget* parent, int* colorRef)
{
    // The button keeps the pointer and writes through it, so the integer must live at least as
    // long as the button. The dialogs pass a member of their own and own the button as a child.
    auto* b = new QPushButton(parent);
    b->setObjectName(QStringLiteral("PanelKolorEven"));
    const auto paint = [b, colorRef] {
        // Red sits in the lowest byte, then green, then blue: 0xF0E0D0 gives red 0xD0, green 0xE0
        // and blue 0xF0, which the style sheet receives as #d0e0f0.
        const QColor c(*colorRef & 0xFF, (*colorRef >> 8) & 0xFF, (*colorRef >> 16) & 0xFF);
        b->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
    };
    paint();
    QObject::connect(b, &QPushButton::clicked, b, [b, colorRef, paint] {
        const QColor old(*colorRef & 0xFF, (*colorRef >> 8) & 0xFF, (*colorRef >> 16) & 0xFF);
        const QColor c = QColorDialog::getColor(old, b);
        // A cancelled colour dialog returns an invalid colour; the stored value and the button's
        // look then stay as they were.
        if (!c.isValid())
            return;
        *colorRef = c.red() | (c.green() << 8) | (c.blue() << 16);
        paint();
    });
    return b;
}

QLineEdit* titleEdit(QWidget* parent, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QStringLiteral("LabeledEditRaportName"));
    return e;
}

} // namespace

// ---- TFormRaportOsobyZestawien --------------------------------------------------------

TFormRaportOsobyZestawien::TFormRaportOsobyZestawien(QWidget* parent)
    : ProgramDialog(parent)
{
    // The newest dialog takes over the pointer, and from here on instance() returns it.
    gZestawienia = this;
    setObjectName(QStringLiteral("FormRaportOsobyZestawien"));
    setWindowTitle(tr("Zestawienia ilościowe"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    LabeledEditRaportName = titleEdit(this, tr("Nazwa raportu"));
    form->addRow(tr("Tytuł raportu"), LabeledEditRaportName);
    top->addLayout(form);
    CheckBoxTytul = check(this, tr("Twórz tytuł raportu automatycznie"), "CheckBoxTytul", true);
    top->addWidget(CheckBoxTytul);
    auto* kolor = new QHBoxLayout;
    CheckBoxKolorujWiersze = check(this, tr("Koloruj wiersze parzyste"), "CheckBoxKolorujWiersze", true);
    kolor->addWidget(CheckBoxKolorujWiersze);
    // The button edits KolorParzystych directly, so Opcje() picks up a new colour without any
    // signal between them.
    kolor->addWidget(colourButton(this, &KolorParzystych));
    kolor->addStretch();
    top->addLayout(kolor);
    RadioButtonZbiorcze = new QRadioButton(tr("Zestawienie zbiorcze"), this);
    RadioButtonZbiorcze->setObjectName(QStringLiteral("RadioButtonZbiorcze"));
    RadioButtonIlosciowe = new QRadioButton(tr("Zestawienie ilościowe wg wybranego pola"), this);
    RadioButtonIlosciowe->setObjectName(QStringLiteral("RadioButtonIlosciowe"));
    RadioButtonIlosciowe->setChecked(true);
    top->addWidget(RadioButtonZbiorcze);
    top->addWidget(RadioButtonIlosciowe);
    auto* pola = new QFormLayout;
    ComboBoxPole = new QComboBox(this);
    ComboBoxPole->setObjectName(QStringLiteral("ComboBoxPole"));
    FieldList lista;
    TDaneOsoby::FillColumnList(lista, true);
    // The field's id travels as item data beside its caption. The handlers and Opcje() read that
    // id, so the order of the entries may change without touching them.
    for (const FieldListEntry& e : std::as_const(lista))
        ComboBoxPole->addItem(e.caption, e.id);
    // Picks the second field when there is one. With a single field min(1, 0) gives index 0, and
    // with an empty list min(1, -1) gives -1, which means no selection.
    ComboBoxPole->setCurrentIndex(std::min(1, ComboBoxPole->count() - 1));
    pola->addRow(tr("Wybierz pole :"), ComboBoxPole);
    top->addLayout(pola);
    CheckBoxDolaczLata = check(this, tr("Dołącz do roku liczbę lat, która mineła"), "CheckBoxDolaczLata", false);
    top->addWidget(CheckBoxDolaczLata);
    auto* lata = new QHBoxLayout;
    CheckBoxLataGrupuj = check(this, tr("Łącz lata w grupy po"), "CheckBoxLataGrupuj", false);
    ComboBoxLata =
        combo(this, {QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")}, 0,
              "ComboBoxLata");
    // The four sizes are only suggestions: the user may type another, so Opcje() passes on the
    // text and not an index.
    ComboBoxLata->setEditable(true);
    lata->addWidget(CheckBoxLataGrupuj);
    lata->addWidget(ComboBoxLata);
    lata->addStretch();
    top->addLayout(lata);
    auto* sort = new QFormLayout;
    RadioGroupOrder =
        combo(this, {tr("wg pola rosnąco"), tr("wg pola malejąco"), tr("wg liczby rosnąco"), tr("wg liczby malejąco")},
              0, "RadioGroupOrder");
    sort->addRow(tr("Sortowanie wyników"), RadioGroupOrder);
    top->addLayout(sort);
    CheckBoxScalajPola = check(this, tr("Scalaj SKA->SKI, CKA->CKI, DZKA->DZKI"), "CheckBoxScalajPola", false);
    top->addWidget(CheckBoxScalajPola);
    ListViewGrupaLata = new QTreeView(this);
    ListViewGrupaLata->setObjectName(QStringLiteral("ListViewGrupaLata"));
    // The view is the model's parent and deletes it; m_zbiorcze is just a handle for filling the
    // rows.
    m_zbiorcze = new QStandardItemModel(0, 2, ListViewGrupaLata);
    ListViewGrupaLata->setModel(m_zbiorcze);
    ListViewGrupaLata->setRootIsDecorated(false);
    ListViewGrupaLata->header()->hide();
    top->addWidget(ListViewGrupaLata);
    auto* buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton(tr("Generuj raport"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    auto* zamknij = new QPushButton(tr("Zamknij"), this);
    zamknij->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(zamknij);
    top->addLayout(buttons);

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBoxPole, &QComboBox::currentIndexChanged, this, [this] { ComboBoxPoleChange(); });
    // The two radio buttons share a parent and so exclude each other. Watching one of them is
    // enough, because it toggles on every change of mode.
    connect(RadioButtonIlosciowe, &QRadioButton::toggled, this, [this] { RadioButtonIloscioweClick(); });
    // The two year options exclude each other, but both may be off. Unticking the other box fires
    // its handler with on == false, which does nothing, so the pair cannot loop.
    connect(CheckBoxDolaczLata, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBoxLataGrupuj->setChecked(false);
    });
    connect(CheckBoxLataGrupuj, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBoxDolaczLata->setChecked(false);
    });
    // The starting values were set before the connections were made, so the handlers are run by
    // hand to bring the enabled states in line with them.
    ComboBoxPoleChange();
    RadioButtonIloscioweClick();
}

TFormRaportOsobyZestawien::~TFormRaportOsobyZestawien()
{
    // Only the registered dialog clears the pointer; destroying an older one must not unregister
    // its successor.
    if (gZestawienia == this)
        gZestawienia = nullptr;
}

TFormRaportOsobyZestawien* TFormRaportOsobyZestawien::instance()
{
    return gZestawienia;
}

void TFormRaportOsobyZestawien::Pokaz(QWidget* parent)
{
    // Stays empty when the installed window exists. Otherwise it holds a temporary dialog that is
    // destroyed on return, and its destructor clears the pointer again.
    std::unique_ptr<TFormRaportOsobyZestawien> own;
    TFormRaportOsobyZestawien* f = instance();
    if (!f) {
        own = std::make_unique<TFormRaportOsobyZestawien>(parent);
        f = own.get();
    }
    f->exec();
    // Runs however the dialog was closed, so changes a run made to the canvas's profile settings
    // do not carry over to the next report.
    ReportCanvas::instance().WczytajProfil();
}

void TFormRaportOsobyZestawien::ComboBoxPoleChange()
{
    // With no selection the data is an invalid QVariant and toInt() gives 0, which matches none of
    // the ids below, so the options that depend on the field are disabled.
    const int f = ComboBoxPole->currentData().toInt();
    const bool ilosciowe = RadioButtonIlosciowe->isChecked();
    CheckBoxScalajPola->setEnabled(f == 2);
    // The year controls need both the quantitative mode and field 7 or 10. Switching to the
    // summary mode greys them but leaves their ticks in place.
    const bool daty = ilosciowe && (f == 7 || f == 10);
    CheckBoxDolaczLata->setEnabled(daty);
    CheckBoxLataGrupuj->setEnabled(daty);
    ComboBoxLata->setEnabled(daty);
}

void TFormRaportOsobyZestawien::RadioButtonIloscioweClick()
{
    const bool on = RadioButtonIlosciowe->isChecked();
    // The casts give the braced list a single element type; two different widget pointer types
    // would not deduce.
    for (QWidget* w : {static_cast<QWidget*>(ComboBoxPole), static_cast<QWidget*>(RadioGroupOrder)})
        w->setEnabled(on);
    // The mode is also part of the condition for the year controls, so they are worked out again
    // here.
    ComboBoxPoleChange();
}

OpcjeZestawien TFormRaportOsobyZestawien::Opcje() const
{
    OpcjeZestawien o;
    o.tytul = LabeledEditRaportName->text();
    o.tytulAutomatyczny = CheckBoxTytul->isChecked();
    o.kolorujWiersze = CheckBoxKolorujWiersze->isChecked();
    o.kolorParzystych = KolorParzystych;
    o.ilosciowe = RadioButtonIlosciowe->isChecked();
    o.pole = ComboBoxPole->currentData().toInt();
    o.poleNazwa = ComboBoxPole->currentText();
    // A greyed box keeps its tick, so the enabled state is checked too. If the years option was
    // ticked for field 7 and the user then picks field 2, the box still shows the tick but
    // dolaczLata is false.
    o.dolaczLata = CheckBoxDolaczLata->isChecked() && CheckBoxDolaczLata->isEnabled();
    o.lataGrupuj = CheckBoxLataGrupuj->isChecked() && CheckBoxLataGrupuj->isEnabled();
    o.lataRozmiar = ComboBoxLata->currentText();
    o.kolejnosc = RadioGroupOrder->currentIndex();
    o.scalajPola = CheckBoxScalajPola->isChecked() && CheckBoxScalajPola->isEnabled();
    return o;
}

void TFormRaportOsobyZestawien::BitBtn2Click()
{
    KVBaza* baza = OtwartaBaza();
    // Without an open database the click does nothing. The check comes before the hourglass, so
    // the cursor does not flicker.
    if (!baza)
        return;
    Klepsydra wait;
    OpcjeZestawien o = Opcje();
    if (!o.ilosciowe) {
        // Clears the rows of the previous run, which would otherwise pile up with each click.
        m_zbiorcze->removeRows(0, m_zbiorcze->rowCount());
        // The captions carry the HTML mark &nbsp, which the list would show as plain letters.
        // replace() edits in place, so it works on a copy of the caption.
        for (const WierszZbiorczy& w : RaportOsobyZestawienLogika::WierszeZbiorcze(*baza))
            m_zbiorcze->appendRow(
                {new QStandardItem(QString(w.caption).replace(QStringLiteral("&nbsp"), QStringLiteral(" "))),
                 new QStandardItem(w.wartosc)});
    }
    // The report is generated in both modes; the list filled above is an extra view of the summary
    // figures inside the dialog.
    RaportOsobyZestawienLogika::Generuj({*baza, ReportCanvas::instance()}, o);
    // Shows the title as it stands in the options after the run, so the edit box agrees with the
    // report.
    LabeledEditRaportName->setText(o.tytul);
}

// ---- TFormRaportListaZwiazkow ----------------------------------------------------------

TFormRaportListaZwiazkow::TFormRaportListaZwiazkow(QWidget* parent)
    : ProgramDialog(parent)
{
    gListaZwiazkow = this;
    setObjectName(QStringLiteral("FormRaportListaZwiazkow"));
    setWindowTitle(tr("Raport lista związków"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    LabeledEditRaportName = titleEdit(this, tr("Lista związków"));
    form->addRow(tr("Tytuł raportu"), LabeledEditRaportName);
    top->addLayout(form);
    CheckBoxTytul = check(this, tr("Twórz tytuł raportu automatycznie"), "CheckBoxTytul", true);
    top->addWidget(CheckBoxTytul);
    auto* kolor = new QHBoxLayout;
    CheckBoxKolorujWiersze = check(this, tr("Koloruj wiersze parzyste"), "CheckBoxKolorujWiersze", true);
    kolor->addWidget(CheckBoxKolorujWiersze);
    kolor->addWidget(colourButton(this, &KolorParzystych));
    kolor->addStretch();
    top->addLayout(kolor);
    CheckBoxListaZw = check(this, tr("Lista związków"), "CheckBoxListaZw", true);
    CheckBoxDzieci = check(this, tr("Dzieci"), "CheckBoxDzieci", true);
    CheckBoxPodsumowanie = check(this, tr("Podsumowanie "), "CheckBoxPodsumowanie", true);
    const QString hint = tr("ID - identyfikator systemowy, Id - użytkownika");
    CheckBoxDodajIDZwiazku = check(this, tr("Dodaj kolumnę ID/Id związku"), "CheckBoxDodajIDZwiazku", true);
    CheckBoxDodajIDZwiazku->setToolTip(hint);
    CheckBoxAddKolumnIDMezaZony =
        check(this, tr("Dodaj kolumnę ID/Id męża/żony/dziecka"), "CheckBoxAddKolumnIDMezaZony", true);
    CheckBoxAddKolumnIDMezaZony->setToolTip(hint);
    CheckBoxCSVJednaLinia = check(this, tr("eksport do CSV w jednej linii"), "CheckBoxCSVJednaLinia", false);
    for (QCheckBox* c : {CheckBoxListaZw, CheckBoxDzieci, CheckBoxPodsumowanie, CheckBoxDodajIDZwiazku,
                         CheckBoxAddKolumnIDMezaZony, CheckBoxCSVJednaLinia})
        top->addWidget(c);
    auto* daty = new QFormLayout;
    // Left empty here; WypelnijOpisy() fills it when the dialog is opened through Pokaz().
    AdvComboBoxOpis = new QComboBox(this);
    AdvComboBoxOpis->setObjectName(QStringLiteral("AdvComboBoxOpis"));
    daty->addRow(tr("Pokaż opis osób w formacie"), AdvComboBoxOpis);
    // The index itself is the option's value: 0 for no date, 1 for the full date, 2 for the year
    // only. Reordering these entries would change what Opcje() reports.
    const QStringList tryby = {tr("Nie"), tr("Pełna data"), tr("Tylko rok")};
    AdvComboBoxDataUrZyjacych = combo(this, tryby, 1, "AdvComboBoxDataUrZyjacych");
    AdvComboBoxDataUrZmarlych = combo(this, tryby, 1, "AdvComboBoxDataUrZmarlych");
    AdvComboBoxDataZg = combo(this, tryby, 1, "AdvComboBoxDataZg");
    AdvComboBoxDatyZwiazku = combo(this, tryby, 1, "AdvComboBoxDatyZwiazku");
    daty->addRow(tr("Data ur. dla żyjących"), AdvComboBoxDataUrZyjacych);
    daty->addRow(tr("Data ur. dla zmarłych"), AdvComboBoxDataUrZmarlych);
    daty->addRow(tr("Data zgonu"), AdvComboBoxDataZg);
    daty->addRow(tr("Daty w opisie związku"), AdvComboBoxDatyZwiazku);
    top->addLayout(daty);
    auto* buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton(tr("Generuj raport"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn1PDF = new QPushButton(tr("PDF"), this);
    BitBtn1PDF->setObjectName(QStringLiteral("BitBtn1PDF"));
    BitBtnCSV = new QPushButton(tr("CSV"), this);
    BitBtnCSV->setObjectName(QStringLiteral("BitBtnCSV"));
    auto* zamknij = new QPushButton(tr("Zamknij"), this);
    zamknij->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addStretch();
    for (QPushButton* b : {BitBtn2, BitBtn1PDF, BitBtnCSV, zamknij})
        buttons->addWidget(b);
    top->addLayout(buttons);

    // The default way to ask for the CSV file, held in a member so that a caller can put another
    // in its place. Cancelling gives an empty path.
    chooseCsvFile = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, tr("Plik z danymi w formacie CSV"), proposed,
                                            tr("Tekst CSV (*.csv)"));
    };
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(false); });
    connect(BitBtn1PDF, &QPushButton::clicked, this, [this] { BitBtn2Click(true); });
    connect(BitBtnCSV, &QPushButton::clicked, this, [this] { BitBtnCSVClick(); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    // One handler serves all three boxes, since it works out every dependent state afresh from
    // their current ticks.
    for (QCheckBox* c : {CheckBoxListaZw, CheckBoxDzieci, CheckBoxPodsumowanie})
        connect(c, &QCheckBox::toggled, this, [this] { CheckBoxListaZwClick(); });
    CheckBoxListaZwClick();
}

TFormRaportListaZwiazkow::~TFormRaportListaZwiazkow()
{
    if (gListaZwiazkow == this)
        gListaZwiazkow = nullptr;
}

TFormRaportListaZwiazkow* TFormRaportListaZwiazkow::instance()
{
    return gListaZwiazkow;
}

void TFormRaportListaZwiazkow::Pokaz(QWidget* parent)
{
    std::unique_ptr<TFormRaportListaZwiazkow> own;
    TFormRaportListaZwiazkow* f = instance();
    if (!f) {
        own = std::make_unique<TFormRaportListaZwiazkow>(parent);
        f = own.get();
    }
    // The installed window lives on between openings, so the scope of an earlier use is reset
    // before each one.
    f->ZakresWidoku = false;
    f->WypelnijOpisy(0);
    f->exec();
    ReportCanvas::instance().WczytajProfil();
}

void TFormRaportListaZwiazkow::WypelnijOpisy(int)
{
    // Filled only while empty, so opening the window again neither doubles the entries nor loses
    // the user's choice. The int parameter is not used.
    if (AdvComboBoxOpis->count() == 0) {
        QStringList nazwy;
        ListaOpisowOsoby().FillStrings(nazwy);
        AdvComboBoxOpis->addItems(nazwy);
    }
    if (AdvComboBoxOpis->currentIndex() < 0 && AdvComboBoxOpis->count() > 0)
        AdvComboBoxOpis->setCurrentIndex(0);
}

void TFormRaportListaZwiazkow::CheckBoxListaZwClick()
{
    const bool lista = CheckBoxListaZw->isChecked();
    CheckBoxDzieci->setEnabled(lista);
    // One-line CSV needs both the list and the children. With the list ticked and the children
    // unticked, only this box goes grey.
    CheckBoxCSVJednaLinia->setEnabled(lista && CheckBoxDzieci->isChecked());
    CheckBoxDodajIDZwiazku->setEnabled(lista);
    // A run needs the list or the summary. With the summary alone both buttons stay enabled, and
    // BitBtnCSVClick() then turns the export down with a message.
    const bool generuj = lista || CheckBoxPodsumowanie->isChecked();
    BitBtn2->setEnabled(generuj);
    BitBtnCSV->setEnabled(generuj);
}

OpcjeListyZwiazkow TFormRaportListaZwiazkow::Opcje() const
{
    OpcjeListyZwiazkow o;
    // The ticks are passed as they stand, greyed or not: with the list off, dzieci can still be
    // true, so listaZw has to be read along with it.
    o.listaZw = CheckBoxListaZw->isChecked();
    o.dzieci = CheckBoxDzieci->isChecked();
    o.podsumowanie = CheckBoxPodsumowanie->isChecked();
    o.idZwiazku = CheckBoxDodajIDZwiazku->isChecked();
    o.idOsob = CheckBoxAddKolumnIDMezaZony->isChecked();
    o.csvJednaLinia = CheckBoxCSVJednaLinia->isChecked();
    // An empty box reports index -1, which becomes 0, so opis is never negative.
    o.opis = std::max(0, AdvComboBoxOpis->currentIndex());
    o.dataUrZyjacych = AdvComboBoxDataUrZyjacych->currentIndex();
    o.dataUrZmarlych = AdvComboBoxDataUrZmarlych->currentIndex();
    o.dataZg = AdvComboBoxDataZg->currentIndex();
    o.datyZwiazku = AdvComboBoxDatyZwiazku->currentIndex();
    o.tytul = LabeledEditRaportName->text();
    o.tytulAutomatyczny = CheckBoxTytul->isChecked();
    o.kolorujWiersze = CheckBoxKolorujWiersze->isChecked();
    o.kolorParzystych = KolorParzystych;
    o.zakresWidoku = ZakresWidoku;
    return o;
}

void TFormRaportListaZwiazkow::BitBtn2Click(bool toPdf)
{
    KVBaza* baza = OtwartaBaza();
    if (!baza)
        return;
    Klepsydra wait;
    OpcjeListyZwiazkow o = Opcje();
    // Both output buttons come through here with the same options; toPdf is the only difference
    // between them.
    RaportListaZwiazkowLogika::GenerujRaport({*baza, ReportCanvas::instance()}, o, toPdf);
    LabeledEditRaportName->setText(o.tytul);
}

void TFormRaportListaZwiazkow::BitBtnCSVClick()
{
    OpcjeListyZwiazkow o = Opcje();
    // The export is built on the list of relationships, so it stops here, before a file is asked
    // for, when the list is off.
    if (!o.listaZw) {
        orma::showMessage(GetTekst(242));
        return;
    }
    // The automatic title is set before the path is proposed, because the proposal is made from
    // these same options.
    if (o.tytulAutomatyczny) {
        o.tytul = GetTekst(189);
        LabeledEditRaportName->setText(o.tytul);
    }
    // An unset chooser counts as a cancelled one: both leave the path empty and nothing is
    // written.
    const QString path = chooseCsvFile ? chooseCsvFile(RaportListaZwiazkowLogika::DomyslnaSciezkaCsv(o)) : QString();
    if (path.isEmpty())
        return;
    KVBaza* baza = OtwartaBaza();
    if (!baza)
        return;
    // The hourglass starts only after the file dialog has closed, so the user does not choose a
    // file under a wait cursor.
    Klepsydra wait;
    RaportListaZwiazkowLogika::EksportujCSV(*baza, o, path);
}

// ---- TFormRaportRocznice -------------------------------------------------------------

TFormRaportRocznice::TFormRaportRocznice(QWidget* parent)
    : ProgramDialog(parent)
{
    gRocznice = this;
    setObjectName(QStringLiteral("FormRaportRocznice"));
    setWindowTitle(tr("Rocznice"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    LabeledEditRaportName = titleEdit(this, tr("Nazwa raportu"));
    form->addRow(tr("Tytuł raportu"), LabeledEditRaportName);
    top->addLayout(form);
    CheckBoxTytul = check(this, tr("Twórz tytuł raportu automatycznie"), "CheckBoxTytul", true);
    top->addWidget(CheckBoxTytul);
    // The date is taken once, so the preset month and year belong to the same day even around
    // midnight.
    const QDate dzis = Clock::Today();
    // Months count from 1 and entries from 0, hence the minus one: in March, month() is 3 and
    // index 2 is selected. Opcje() adds the one back.
    ComboBoxMiesiac =
        combo(this,
              {tr("Styczeń"), tr("Luty"), tr("Marzec"), tr("Kwiecień"), tr("Maj"), tr("Czerwiec"), tr("Lipiec"),
               tr("Sierpień"), tr("Wrzesień"), tr("Październik"), tr("Listopad"), tr("Grudzień")},
              dzis.month() - 1, "ComboBoxMiesiac");
    // Offers last year, this year and next year, with index 1, the current year, selected.
    ComboBoxRok =
        combo(this, {QString::number(dzis.year() - 1), QString::number(dzis.year()), QString::number(dzis.year() + 1)},
              1, "ComboBoxRok");
    auto* data = new QFormLayout;
    data->addRow(tr("Miesiąc"), ComboBoxMiesiac);
    data->addRow(tr("Rok"), ComboBoxRok);
    top->addLayout(data);
    CheckBoxUrodziny = check(this, tr("Rocznice urodzin"), "CheckBoxUrodziny", true);
    CheckBoxUrodzinyTylkoZyjace = check(this, tr("Tylko dla osób żyjących"), "CheckBoxUrodzinyTylkoZyjace", true);
    CheckBoxRocznicaSmierci = check(this, tr("Rocznice śmierci"), "CheckBoxRocznicaSmierci", true);
    CheckBoxImieniny = check(this, tr("Imieniny"), "CheckBoxImieniny", true);
    CheckBoxRoczniceZwiazkow = check(this, tr("Rocznice pożycia małżeńskiego"), "CheckBoxRoczniceZwiazkow", true);
    for (QCheckBox* c : {CheckBoxUrodziny, CheckBoxUrodzinyTylkoZyjace, CheckBoxRocznicaSmierci, CheckBoxImieniny,
                         CheckBoxRoczniceZwiazkow})
        top->addWidget(c);
    auto* buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton(tr("Generuj raport"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    auto* zamknij = new QPushButton(tr("Zamknij"), this);
    zamknij->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(zamknij);
    top->addLayout(buttons);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
}

TFormRaportRocznice::~TFormRaportRocznice()
{
    if (gRocznice == this)
        gRocznice = nullptr;
}

TFormRaportRocznice* TFormRaportRocznice::instance()
{
    return gRocznice;
}

void TFormRaportRocznice::Pokaz(QWidget* parent)
{
    std::unique_ptr<TFormRaportRocznice> own;
    TFormRaportRocznice* f = instance();
    if (!f) {
        own = std::make_unique<TFormRaportRocznice>(parent);
        f = own.get();
    }
    f->exec();
    ReportCanvas::instance().WczytajProfil();
}

OpcjeRocznic TFormRaportRocznice::Opcje() const
{
    OpcjeRocznic o;
    o.tytul = LabeledEditRaportName->text();
    o.tytulAutomatyczny = CheckBoxTytul->isChecked();
    o.miesiac = ComboBoxMiesiac->currentIndex() + 1;
    // The entries are made from plain numbers and the box is not editable, so the conversion has
    // valid digits to read.
    o.rok = ComboBoxRok->currentText().toInt();
    o.urodziny = CheckBoxUrodziny->isChecked();
    o.tylkoZyjace = CheckBoxUrodzinyTylkoZyjace->isChecked();
    o.smierci = CheckBoxRocznicaSmierci->isChecked();
    o.imieniny = CheckBoxImieniny->isChecked();
    o.zwiazki = CheckBoxRoczniceZwiazkow->isChecked();
    return o;
}

void TFormRaportRocznice::BitBtn2Click()
{
    KVBaza* baza = OtwartaBaza();
    if (!baza)
        return;
    Klepsydra wait;
    OpcjeRocznic o = Opcje();
    RaportRocznicLogika::GenerujRaport({*baza, ReportCanvas::instance()}, o);
    // The title may have been changed in the options during the run, so it is copied back for the
    // user to see.
    LabeledEditRaportName->setText(o.tytul);
}

// Produces the anniversaries as HTML text without opening the dialog or using the canvas. Year,
// month and kind come from the arguments and not from the combo boxes; only the title is read from
// the window. Without an open database the result is an empty string.
QString TFormRaportRocznice::GenerujHtml(int rok, int miesiac, int rodzaj)
{
    KVBaza* baza = OtwartaBaza();
    if (!baza)
        return QString();
    // The template folder's name is appended with no separator in between, so ProgramFolder() has
    // to end with one.
    return RaportRocznicLogika::GenerujHtml(
        *baza, rok, miesiac, rodzaj, ProgramFolder() + QStringLiteral("HTMLSzablony/"), LabeledEditRaportName->text());
}

// Calling it again is harmless, because a window that is already registered is kept. The main
// window owns the dialogs and deletes them as its children, and their destructors then clear the
// pointers that instance() returns.
void InstallSummaryReportWindows(QWidget* mainWindow)
{
    if (!TFormRaportOsobyZestawien::instance())
        new TFormRaportOsobyZestawien(mainWindow);
    if (!TFormRaportListaZwiazkow::instance())
        new TFormRaportListaZwiazkow(mainWindow);
    if (!TFormRaportRocznice::instance())
        new TFormRaportRocznice(mainWindow);
}
