/*
 * Builds the union editor window and binds its widgets to m_editor, which holds the values and
 * decides what is enabled or shown. Edits travel from widget signals into m_editor.Pola and on to
 * one of its Zmiana methods; PokazPola and OdswiezStan carry values and states back. The shared
 * Ladowanie flag separates the two directions, so that filling the widgets is not taken for
 * typing. Construction has a fixed order: Buduj creates the widgets, Polacz connects them, and
 * only then does the editor get the window as its view. Closing ends in done, which hands the
 * result to the editor.
 */
#include "editors/ui/TFormEdycjaZwiazku.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/ui/DialogParts.h"
#include "editors/ui/UnionModels.h"
#include "foundation/GenTeksty.h"
#include "foundation/ProgramState.h"
#include "foundation/ui/ListViews.h"

// Points to the window that registered first. It is null before that window exists and after it is
// destroyed; a second window does not take it over.
TFormEdycjaZwiazku* FormEdycjaZwiazku = nullptr;

namespace {

void UstawPrzycisk(QAbstractButton* b, const PersonButton& stan)
{
    b->setText(stan.caption);
    b->setEnabled(stan.enabled);
    b->setVisible(stan.visible);
}

// An equal text is skipped, which leaves the caret of an editable box where it is. In a box that
// is not editable, setCurrentText selects the matching item and changes nothing when the list has
// no such item.
void UstawTekst(QComboBox* c, const QString& tekst)
{
    if (c->currentText() == tekst)
        return;
    if (c->isEditable())
        c->setEditText(tekst);
    else
        c->setCurrentText(tekst);
}

// QLineEdit::setText moves the cursor to the end and clears the undo history even for an equal
// text, so a refresh while the user types must not call it needlessly.
void UstawLinie(QLineEdit* e, const QString& tekst)
{
    if (e->text() != tekst)
        e->setText(tekst);
}

// Only a changed text is set: setting it moves the caret to the start.
void UstawMemoGdyInne(QPlainTextEdit* m, const QString& tekst)
{
    QString t = tekst;
    // toPlainText separates lines with a bare line feed. Without this step a stored "a\r\nb" would
    // differ from the shown "a\nb" on each refresh, and the caret would jump.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (m->toPlainText() != t)
        m->setPlainText(t);
}

// Tells whether an event's widget belongs to a field. The inner line edit of an editable combo box
// gets the focus and the mouse instead of the box, so it counts as the box too. A null argument
// matches nothing.
bool Trafia(QWidget* w, QWidget* pole)
{
    if (!w || !pole)
        return false;
    if (w == pole)
        return true;
    auto* c = qobject_cast<QComboBox*>(pole);
    return c && c->lineEdit() && w == c->lineEdit();
}

} // namespace

TFormEdycjaZwiazku* TFormEdycjaZwiazku::instance()
{
    return FormEdycjaZwiazku;
}

TFormEdycjaZwiazku::TFormEdycjaZwiazku(QWidget* parent, UnionEditorWindowServices uslugi)
    : RecordEditorDialog(parent)
{
    m_editor.OdswiezListeZwiazkow = std::move(uslugi.odswiezListeZwiazkow);
    // Both registrations go to the first comer: a later window replaces neither this pointer nor
    // the program's union editor.
    if (!FormEdycjaZwiazku)
        FormEdycjaZwiazku = this;
    if (!ProgramUnionEditor())
        SetProgramUnionEditor(&m_editor);
    setWindowTitle(tr("Związek"));
    setModal(true);
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    setClosesOnEscape(false); // Esc clicks "Zamknij" through the key filter
    // Must run before Polacz, which connects these widgets and installs the event filter on the
    // children that exist at that moment.
    Buduj();
    Polacz();
    // Measured while no date row is hidden yet. UstawWysokoscDat subtracts from this full height,
    // so taking it later could give a value that is already reduced.
    WysokoscPaneluDat = PanelDaty->sizeHint().height();
    resize(1000, 640);
    // Set only when the widgets and the children model exist, because the view methods, such as
    // PokazPola and OdswiezDzieci, use them without null checks.
    m_editor.SetView(this);
    m_editor.Osoby = ProgramOknaOsob();
    PodlaczOknaDialogowe(this, m_editor);
}

TFormEdycjaZwiazku::~TFormEdycjaZwiazku()
{
    // Each pointer is cleared only if it is this window's own, so destroying a second window
    // leaves the registration of the first in place.
    if (FormEdycjaZwiazku == this)
        FormEdycjaZwiazku = nullptr;
    if (ProgramUnionEditor() == &m_editor)
        SetProgramUnionEditor(nullptr);
}

QComboBox* TFormEdycjaZwiazku::Combo(const char* name, bool editable)
{
    return EditorCombo(this, name, editable);
}

QLineEdit* TFormEdycjaZwiazku::DataEdit(const char* name)
{
    return EditorDateField(this, name);
}

void TFormEdycjaZwiazku::Buduj()
{
    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(BudujPare());

    auto* srodek = new QHBoxLayout;
    glowny->addLayout(srodek, 1);
    auto* lewa = new QVBoxLayout;
    // The stretch factors 3 and 1 give this column about three times the width of the right one.
    srodek->addLayout(lewa, 3);
    BudujRodzajIDaty(lewa);

    // Children, description and notes, further data.
    Zakladki = new QTabWidget(this);
    Zakladki->setObjectName(QStringLiteral("Zakladki"));
    lewa->addWidget(Zakladki, 1);
    Zakladki->addTab(BudujZakladkeDzieci(), GetTekst(67));
    // The empty caption is filled by OdswiezStan, which also replaces the captions of the other
    // two tabs with the editor's texts.
    Zakladki->addTab(BudujZakladkeOpisu(), QString());
    Zakladki->addTab(BudujZakladkeInfo(), GetTekst(1090));

    auto* prawa = new QVBoxLayout;
    srodek->addLayout(prawa, 1);
    BudujPrawaKolumne(prawa);

    BudujDol(glowny);
}

// The couple: the arrows to the previous and the next union, the spouses'
// names and the buttons of their data.
QHBoxLayout* TFormEdycjaZwiazku::BudujPare()
{
    auto* gora = new QHBoxLayout;
    SpeedButtonPrev = new QToolButton(this);
    SpeedButtonPrev->setObjectName(QStringLiteral("SpeedButtonPrev"));
    SpeedButtonPrev->setArrowType(Qt::UpArrow);
    SpeedButtonPrev->setToolTip(QStringLiteral("Ctrl + Up"));
    SpeedButtonNext = new QToolButton(this);
    SpeedButtonNext->setObjectName(QStringLiteral("SpeedButtonNext"));
    SpeedButtonNext->setArrowType(Qt::DownArrow);
    SpeedButtonNext->setToolTip(QStringLiteral("Ctrl + Down"));
    // Makes the two sunken, bold name panels alike; OdswiezStan writes their texts.
    const auto panel = [this](const char* nazwa) {
        auto* p = new QLabel(this);
        p->setObjectName(QLatin1String(nazwa));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        return p;
    };
    PanelDane1 = panel("PanelDane1");
    PanelDane2 = panel("PanelDane2");
    BitBtnDaneMeza = new QPushButton(tr("Dane męża"), this);
    BitBtnDaneMeza->setObjectName(QStringLiteral("BitBtnDaneMeza"));
    // Push buttons in a QDialog are auto-default and would take Enter while focused. With this
    // off, Enter stays with the default button, BitBtn6.
    BitBtnDaneMeza->setAutoDefault(false);
    BitBtnDaneZony = new QPushButton(tr("Dane żony"), this);
    BitBtnDaneZony->setObjectName(QStringLiteral("BitBtnDaneZony"));
    BitBtnDaneZony->setAutoDefault(false);
    gora->addWidget(SpeedButtonPrev);
    gora->addWidget(SpeedButtonNext);
    gora->addWidget(PanelDane1, 1);
    gora->addWidget(BitBtnDaneMeza);
    gora->addWidget(PanelDane2, 1);
    gora->addWidget(BitBtnDaneZony);
    return gora;
}

// Kind, ceremonies, engagement and end.
void TFormEdycjaZwiazku::BudujRodzajIDaty(QVBoxLayout* lewa)
{
    auto* rodzaj = new QHBoxLayout;
    ComboBoxRodzajZwiazku = Combo("ComboBoxRodzajZwiazku", false);
    // The order of the items is data: the index is written to RodzajZwiazku as it is and read back
    // in PokazPola. "Małżeństwo" is 1, so inserting an item before it would change the meaning of
    // stored values.
    ComboBoxRodzajZwiazku->addItems(
        {tr("Związek nieokreślony"), tr("Małżeństwo"), tr("Konkubinat"), tr("Związek partnerski")});
    rodzaj->addWidget(new QLabel(tr("Rodzaj związku:"), this));
    rodzaj->addWidget(ComboBoxRodzajZwiazku);
    rodzaj->addStretch(1);
    lewa->addLayout(rodzaj);

    PanelDaty = new QFrame(this);
    PanelDaty->setObjectName(QStringLiteral("PanelDaty"));
    auto* daty = new QGridLayout(PanelDaty);
    daty->setContentsMargins(0, 0, 0, 0);
    const auto przyciskDaty = [this](const char* nazwa) {
        // Created under the window, but the grid moves the button to PanelDaty when it is added,
        // so it is clipped and moved together with that panel.
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(QStringLiteral("..."));
        b->setToolTip(tr("Formularz wprowadzania daty"));
        return b;
    };
    ComboBoxMARRYName = Combo("ComboBoxMARRYName");
    ComboBoxKoscielnyName = Combo("ComboBoxKoscielnyName");
    for (QComboBox* c : {ComboBoxMARRYName, ComboBoxKoscielnyName})
        c->addItems(UnionEditor::Ceremonie());
    EditMARRYData = DataEdit("EditMARRYData");
    EditKOSCIELNYData = DataEdit("EditKOSCIELNYData");
    EditENGAData = DataEdit("EditENGAData");
    EditKONData = DataEdit("EditKONData");
    EditMARRYMiejsce = Combo("EditMARRYMiejsce");
    EditKOSCIELNYMiejsce = Combo("EditKOSCIELNYMiejsce");
    EditENGAMiejsce = Combo("EditENGAMiejsce");
    EditKONMiejsce = Combo("EditKONMiejsce");
    SpeedButtonMData = przyciskDaty("SpeedButtonMData");
    SpeedButtonCData = przyciskDaty("SpeedButtonCData");
    SpeedButtonEData = przyciskDaty("SpeedButtonEData");
    SpeedButtonKData = przyciskDaty("SpeedButtonKData");
    CheckBoxENGA = new QCheckBox(tr("Zaręczyny"), this);
    CheckBoxENGA->setObjectName(QStringLiteral("CheckBoxENGA"));
    ComboBoxKON = Combo("ComboBoxKON", false);
    // Here too the index is the stored value, Zakonczenie, so new items can only go to the end.
    // OdswiezStan may give item 0 another caption, but it remains 0.
    ComboBoxKON->addItems(
        {tr("Nie"), tr("Unieważnienie"), tr("Rozwód"), tr("Zerwanie"), tr("Zaginięcie męża"), tr("Zaginięcie żony")});
    daty->addWidget(new QLabel(tr("Ceremonia"), PanelDaty), 0, 0);
    daty->addWidget(new QLabel(tr("Data"), PanelDaty), 0, 2);
    daty->addWidget(new QLabel(tr("Miejsce"), PanelDaty), 0, 4);
    daty->addWidget(new QLabel(QStringLiteral("#1"), PanelDaty), 1, 0);
    daty->addWidget(ComboBoxMARRYName, 1, 1);
    daty->addWidget(EditMARRYData, 1, 2);
    daty->addWidget(SpeedButtonMData, 1, 3);
    daty->addWidget(EditMARRYMiejsce, 1, 4);
    daty->addWidget(new QLabel(QStringLiteral("#2"), PanelDaty), 2, 0);
    daty->addWidget(ComboBoxKoscielnyName, 2, 1);
    daty->addWidget(EditKOSCIELNYData, 2, 2);
    daty->addWidget(SpeedButtonCData, 2, 3);
    daty->addWidget(EditKOSCIELNYMiejsce, 2, 4);
    daty->addWidget(CheckBoxENGA, 3, 1);
    daty->addWidget(EditENGAData, 3, 2);
    daty->addWidget(SpeedButtonEData, 3, 3);
    daty->addWidget(EditENGAMiejsce, 3, 4);
    daty->addWidget(new QLabel(tr("Związek zakończony"), PanelDaty), 4, 0);
    daty->addWidget(ComboBoxKON, 4, 1);
    daty->addWidget(EditKONData, 4, 2);
    daty->addWidget(SpeedButtonKData, 4, 3);
    daty->addWidget(EditKONMiejsce, 4, 4);
    // Lies below the row of the union's end and spans all five columns, 0 to 4. It is shown only
    // together with that row, and its height counts in UstawWysokoscDat.
    BevelDaty = new QFrame(PanelDaty);
    BevelDaty->setObjectName(QStringLiteral("BevelDaty"));
    BevelDaty->setFrameShape(QFrame::HLine);
    BevelDaty->setFrameShadow(QFrame::Sunken);
    daty->addWidget(BevelDaty, 5, 0, 1, 5);
    daty->setColumnStretch(4, 1);
    lewa->addWidget(PanelDaty);
}

QWidget* TFormEdycjaZwiazku::BudujZakladkeDzieci()
{
    TabSheetDzieci = new QWidget(Zakladki);
    TabSheetDzieci->setObjectName(QStringLiteral("TabSheetDzieci"));
    auto* dzieci = new QHBoxLayout(TabSheetDzieci);
    ListViewDzieci = new QTableView(TabSheetDzieci);
    ListViewDzieci->setObjectName(QStringLiteral("ListViewDzieci"));
    // The model is given m_editor.Dzieci once, here. After a change OdswiezDzieci only calls Reset
    // and passes no list again.
    m_dzieci = new ChildrenModel(m_editor.Dzieci, ChildrenModel::Uklad::Edytor, this);
    // setModel gives the view a new selection model, so it has to precede PolaczDzieci, which
    // connects to that selection model.
    ListViewDzieci->setModel(m_dzieci);
    ListViewDzieci->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewDzieci->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewDzieci->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewDzieci->verticalHeader()->hide();
    ListViewDzieci->verticalHeader()->setDefaultSectionSize(20);
    ListViewDzieci->horizontalHeader()->setStretchLastSection(true);
    SetListViewHeaderFrame(ListViewDzieci);
    // One width per model column, 0 to 11, so the array, the loop limit and the model's columns
    // must change together. Column 0 gets its real width from KolumnaWatpliwych in OdswiezDzieci,
    // and the last column stretches beyond its 70.
    const int szerokosci[] = {35, 35, 70, 200, 40, 45, 85, 140, 95, 140, 160, 70};
    for (int i = 0; i < 12; ++i)
        ListViewDzieci->setColumnWidth(i, szerokosci[i]);
    dzieci->addWidget(ListViewDzieci, 1);
    auto* przyciskiDzieci = new QVBoxLayout;
    // Takes the member pointer by reference, so that one call creates the button, stores it in the
    // member and adds it to the column in the order of the calls.
    const auto przycisk = [this, przyciskiDzieci](QPushButton*& b, const char* nazwa, const QString& tekst,
                                                  const QString& podpowiedz) {
        b = new QPushButton(tekst, TabSheetDzieci);
        b->setObjectName(QLatin1String(nazwa));
        b->setToolTip(podpowiedz);
        b->setAutoDefault(false);
        przyciskiDzieci->addWidget(b);
    };
    przycisk(BitBtnSyn, "BitBtnSyn", tr("+Syn"), tr("Dodaj syna"));
    przycisk(BitBtnCorka, "BitBtnCorka", tr("+Córka"), tr("Dodaj córkę"));
    przycisk(BitBtnZListy, "BitBtnZListy", tr("Wybierz z listy"), tr("Dołącz dziecko z listy osób"));
    przycisk(BitBtnEdytuj, "BitBtnEdytuj", tr("Edytuj"), tr("Edytuj dane dziecka"));
    przycisk(BitBtnUsun, "BitBtnUsun", tr("Usuń"), tr("Usuń dziecko z listy"));
    przycisk(BitBtnAdopcja, "BitBtnAdopcja", tr("Adopcja"), tr("Ustaw dziecko jako adopcyjne"));
    przycisk(BitBtnWatpliwe, "BitBtnWatpliwe", tr("Wątpliwe [?]"),
             tr("Ustaw status, że brak pewności czy dane dziecko było w tej rodzinie"));
    auto* strzalki = new QHBoxLayout;
    const auto strzalka = [this, strzalki](QToolButton*& b, const char* nazwa, const QString& podpowiedz) {
        b = new QToolButton(TabSheetDzieci);
        b->setObjectName(QLatin1String(nazwa));
        b->setToolTip(podpowiedz);
        strzalki->addWidget(b);
    };
    strzalka(SpeedButtonGora, "SpeedButtonGora", tr("Przesuń w górę"));
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    strzalka(SpeedButtonDol, "SpeedButtonDol", tr("Przesuń w dół"));
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    strzalka(SpeedButtonSort, "SpeedButtonSort", tr("Sortuj listę dzieci według daty urodzenia"));
    SpeedButtonSort->setText(QStringLiteral("1..9"));
    przyciskiDzieci->addLayout(strzalki);
    przyciskiDzieci->addStretch(1);
    dzieci->addLayout(przyciskiDzieci);
    return TabSheetDzieci;
}

QWidget* TFormEdycjaZwiazku::BudujZakladkeOpisu()
{
    TabSheetNotatkiOpis = new QWidget(Zakladki);
    TabSheetNotatkiOpis->setObjectName(QStringLiteral("TabSheetNotatkiOpis"));
    auto* opisy = new QGridLayout(TabSheetNotatkiOpis);
    MemoOpis = new QPlainTextEdit(TabSheetNotatkiOpis);
    MemoOpis->setObjectName(QStringLiteral("MemoOpis"));
    MemoNotatki = new QPlainTextEdit(TabSheetNotatkiOpis);
    MemoNotatki->setObjectName(QStringLiteral("MemoNotatki"));
    opisy->addWidget(new QLabel(tr("Opis"), TabSheetNotatkiOpis), 0, 0);
    opisy->addWidget(new QLabel(tr("Notatki"), TabSheetNotatkiOpis), 0, 1);
    opisy->addWidget(MemoOpis, 1, 0);
    opisy->addWidget(MemoNotatki, 1, 1);
    return TabSheetNotatkiOpis;
}

// Witnesses, the names the spouses bore in the union and two attributes.
QWidget* TFormEdycjaZwiazku::BudujZakladkeInfo()
{
    TabSheetInfoDodatkowe = new QWidget(Zakladki);
    TabSheetInfoDodatkowe->setObjectName(QStringLiteral("TabSheetInfoDodatkowe"));
    auto* info = new QGridLayout(TabSheetInfoDodatkowe);
    EditSwiadekMaz = new QLineEdit(TabSheetInfoDodatkowe);
    EditSwiadekMaz->setObjectName(QStringLiteral("EditSwiadekMaz"));
    EditSwiadekZona = new QLineEdit(TabSheetInfoDodatkowe);
    EditSwiadekZona->setObjectName(QStringLiteral("EditSwiadekZona"));
    BitBtnSwiadekMeza = new QPushButton(tr("Edytuj ..."), TabSheetInfoDodatkowe);
    BitBtnSwiadekMeza->setObjectName(QStringLiteral("BitBtnSwiadekMeza"));
    BitBtnSwiadekMeza->setAutoDefault(false);
    BitBtnSwiadekZony = new QPushButton(tr("Edytuj ..."), TabSheetInfoDodatkowe);
    BitBtnSwiadekZony->setObjectName(QStringLiteral("BitBtnSwiadekZony"));
    BitBtnSwiadekZony->setAutoDefault(false);
    // One menu serves both witness buttons. PolaczSwiadkow fills it and uses m_swiadek to remember
    // which button opened it.
    PopupMenuAkcjaDzieci = new QMenu(this);
    PopupMenuAkcjaDzieci->setObjectName(QStringLiteral("PopupMenuAkcjaDzieci"));
    // These boxes are of type DropDownCombo because PolaczPola fills their lists through
    // beforePopup. NoInsert keeps Enter from adding the typed text to the list as a new item.
    const auto nazwa = [this](DropDownCombo*& c, const char* n) {
        c = new DropDownCombo(TabSheetInfoDodatkowe);
        c->setObjectName(QLatin1String(n));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    };
    nazwa(EditMName, "EditMName");
    nazwa(EditZName, "EditZName");
    nazwa(EditAtrName1, "EditAtrName1");
    nazwa(EditAtrName2, "EditAtrName2");
    EditAtrValue1 = new QLineEdit(TabSheetInfoDodatkowe);
    EditAtrValue1->setObjectName(QStringLiteral("EditAtrValue1"));
    EditAtrValue2 = new QLineEdit(TabSheetInfoDodatkowe);
    EditAtrValue2->setObjectName(QStringLiteral("EditAtrValue2"));
    info->addWidget(new QLabel(tr("Świadek #1:"), TabSheetInfoDodatkowe), 0, 0);
    info->addWidget(EditSwiadekMaz, 0, 1);
    info->addWidget(BitBtnSwiadekMeza, 0, 2);
    info->addWidget(new QLabel(tr("Świadek #2:"), TabSheetInfoDodatkowe), 1, 0);
    info->addWidget(EditSwiadekZona, 1, 1);
    info->addWidget(BitBtnSwiadekZony, 1, 2);
    info->addWidget(new QLabel(tr("Nazwisko jakie nosił mąż w związku:"), TabSheetInfoDodatkowe), 2, 0);
    info->addWidget(EditMName, 2, 1, 1, 2);
    info->addWidget(new QLabel(tr("Nazwisko jakie nosiła żona w związku:"), TabSheetInfoDodatkowe), 3, 0);
    info->addWidget(EditZName, 3, 1, 1, 2);
    info->addWidget(new QLabel(tr(" Dane dodatkowe "), TabSheetInfoDodatkowe), 4, 0);
    info->addWidget(EditAtrName1, 5, 0);
    info->addWidget(EditAtrValue1, 5, 1, 1, 2);
    info->addWidget(EditAtrName2, 6, 0);
    info->addWidget(EditAtrValue2, 6, 1, 1, 2);
    // Row 7 lies below the last used row, 6, and takes the spare height, so that the fields stay
    // together at the top.
    info->setRowStretch(7, 1);
    return TabSheetInfoDodatkowe;
}

// Picture, marks and the linked windows.
void TFormEdycjaZwiazku::BudujPrawaKolumne(QVBoxLayout* prawa)
{
    auto* panelZdjecia = new QFrame(this);
    panelZdjecia->setObjectName(QStringLiteral("PanelImage"));
    auto* zdj = new QVBoxLayout(panelZdjecia);
    zdj->setContentsMargins(0, 0, 0, 0);
    // The union portrait placeholder (kind 5) stands for a missing picture.
    PaintBoxZdjecie = new EditorPictureBox([this] { return m_editor.SciezkaZdjecia(); }, [] { return 5; },
                                           [this] { m_editor.PaintBoxZdjecieClick(); }, panelZdjecia);
    PaintBoxZdjecie->setMinimumSize(150, 150);
    zdj->addWidget(PaintBoxZdjecie);
    prawa->addWidget(panelZdjecia);
    auto* ident = new QGridLayout;
    EditUserID = new QLineEdit(this);
    EditUserID->setObjectName(QStringLiteral("EditUserID"));
    EditUserID->setToolTip(tr("Identyfikator związku, definiowany przez użytkownika"));
    EditGrupa = new QLineEdit(this);
    EditGrupa->setObjectName(QStringLiteral("EditGrupa"));
    BitBtnWybierz = new QPushButton(tr("Wybierz"), this);
    BitBtnWybierz->setObjectName(QStringLiteral("BitBtnWybierz"));
    BitBtnWybierz->setAutoDefault(false);
    ident->addWidget(new QLabel(tr("Ident."), this), 0, 0);
    ident->addWidget(EditUserID, 0, 1, 1, 2);
    ident->addWidget(new QLabel(tr("Rodzina"), this), 1, 0);
    ident->addWidget(EditGrupa, 1, 1);
    ident->addWidget(BitBtnWybierz, 1, 2);
    prawa->addLayout(ident);
    const auto pole = [this, prawa](QCheckBox*& c, const char* n, const QString& tekst) {
        c = new QCheckBox(tekst, this);
        c->setObjectName(QLatin1String(n));
        prawa->addWidget(c);
    };
    pole(CheckBoxDanePelne, "CheckBoxDanePelne", tr("Dane kompletne"));
    pole(CheckBoxDaneZastrzezone, "CheckBoxDaneZastrzezone", tr("Dane zastrzeżone"));
    pole(CheckBoxBezdzietna, "CheckBoxBezdzietna", tr("Związek bezdzietny"));
    // A QLabel has no clicked signal, so the click on this panel is caught as a mouse release in
    // eventFilter.
    PanelOznaczenie = new QLabel(tr("Kolor"), this);
    PanelOznaczenie->setObjectName(QStringLiteral("PanelOznaczenie"));
    PanelOznaczenie->setToolTip(tr("Kolor w jakim wyświetlane są dane związku na liście osób"));
    PanelOznaczenie->setFrameShape(QFrame::Panel);
    PanelOznaczenie->setAlignment(Qt::AlignCenter);
    PanelOznaczenie->setCursor(Qt::PointingHandCursor);
    prawa->addWidget(PanelOznaczenie);
    const auto okno = [this, prawa](QPushButton*& b, const char* n, const QString& tekst) {
        b = new QPushButton(tekst, this);
        b->setObjectName(QLatin1String(n));
        b->setAutoDefault(false);
        prawa->addWidget(b);
    };
    okno(BitBtn1zd, "BitBtn1zd", tr("&Multimedia"));
    // The captions given to these six buttons last only until OdswiezStan, where UstawPrzycisk
    // replaces them with the captions of the editor's PersonButton values. The ampersand makes the
    // next letter the Alt shortcut.
    okno(BitBtn2zda, "BitBtn2zda", QLatin1Char('&') + GetTekst(66));
    okno(BitBtnZrodla, "BitBtnZrodla", QLatin1Char('&') + GetTekst(286));
    okno(BitBtnMonografia, "BitBtnMonografia", GetTekst(294));
    okno(BitBtnKomentarze, "BitBtnKomentarze", tr("Komentarze"));
    okno(BitBtnZadania, "BitBtnZadania", tr("Zadania"));
    SpeedButtonWydruk = new QToolButton(this);
    SpeedButtonWydruk->setObjectName(QStringLiteral("SpeedButtonWydruk"));
    SpeedButtonWydruk->setText(tr("Wydruk"));
    PopupMenuWydruk = new QMenu(this);
    PopupMenuWydruk->setObjectName(QStringLiteral("PopupMenuWydruk"));
    prawa->addWidget(SpeedButtonWydruk);
    prawa->addStretch(1);
}

// Derived values and the bottom line.
void TFormEdycjaZwiazku::BudujDol(QVBoxLayout* glowny)
{
    PanelInfo = new QLabel(tr("Informacje o związku"), this);
    PanelInfo->setObjectName(QStringLiteral("PanelInfo"));
    PanelInfo->setAlignment(Qt::AlignCenter);
    PanelInfo->setFrameShape(QFrame::Panel);
    PanelInfo->setFrameShadow(QFrame::Sunken);
    glowny->addWidget(PanelInfo);
    auto* dol = new QHBoxLayout;
    LabelID = new QLabel(this);
    LabelID->setObjectName(QStringLiteral("LabelID"));
    LabelDataModyfikacji = new QLabel(this);
    LabelDataModyfikacji->setObjectName(QStringLiteral("LabelDataModyfikacji"));
    BitBtn6 = new QPushButton(tr("Zapisz"), this);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    // Enter in a single-line field therefore saves, since the other push buttons have auto-default
    // switched off.
    BitBtn6->setDefault(true);
    BitBtn7 = new QPushButton(tr("Zamknij"), this);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));
    // The shared Zapisz and Zamknij of the record editors.
    ButtonZapisz = BitBtn6;
    ButtonZamknij = BitBtn7;
    BitBtn7->setAutoDefault(false);
    dol->addWidget(LabelID);
    dol->addWidget(LabelDataModyfikacji);
    dol->addStretch(1);
    dol->addWidget(BitBtn6);
    dol->addWidget(BitBtn7);
    glowny->addLayout(dol);
}

// Lets the loops over UnionDate treat the four date rows alike. The first ceremony is the default
// branch, so a UnionDate value added without its own case would end up in EditMARRYData.
QLineEdit*& TFormEdycjaZwiazku::PoleDaty(UnionDate ktora)
{
    switch (ktora) {
    case UnionDate::Zareczyny:
        return EditENGAData;
    case UnionDate::Ceremonia2:
        return EditKOSCIELNYData;
    case UnionDate::Zakonczenie:
        return EditKONData;
    default:
        return EditMARRYData;
    }
}

// Has to stay in step with PoleDaty, because the handlers take the date and the place of one row
// by the same UnionDate.
QComboBox*& TFormEdycjaZwiazku::PoleMiejsca(UnionDate ktora)
{
    switch (ktora) {
    case UnionDate::Zareczyny:
        return EditENGAMiejsce;
    case UnionDate::Ceremonia2:
        return EditKOSCIELNYMiejsce;
    case UnionDate::Zakonczenie:
        return EditKONMiejsce;
    default:
        return EditMARRYMiejsce;
    }
}

// Runs once, after Buduj. A second run would double the connections made with lambdas, and a
// single edit would then reach the editor twice.
void TFormEdycjaZwiazku::Polacz()
{
    PolaczPola();
    PolaczDzieci();
    PolaczSwiadkow();
    PolaczOkna();

    // Leaving fields, double clicks, the colour panel and the form's keys.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// The fields into the editor's values as they change; the date buttons and
// the lists filled as they drop down.
void TFormEdycjaZwiazku::PolaczPola()
{
    UnionEditor& e = m_editor;
    // cel is a pointer to a member of UnionFields, applied to m_editor.Pola only when the signal
    // comes, so one lambda serves fields of the same type. nazwa selects the follow-up call:
    // ZmianaNazw when true, ZmianaPola when false.
    const auto tekst = [this](QLineEdit* pole, QString UnionFields::*cel, bool nazwa) {
        connect(pole, &QLineEdit::textChanged, this, [this, cel, nazwa](const QString& t) {
            // PokazPola fills the widgets with Ladowanie set. Without this test its setText calls
            // would come back as edits by the user. The handlers below keep the same rule.
            if (m_editor.Ladowanie)
                return;
            m_editor.Pola.*cel = t;
            nazwa ? m_editor.ZmianaNazw() : m_editor.ZmianaPola();
        });
    };
    tekst(EditUserID, &UnionFields::UserID, false);
    tekst(EditGrupa, &UnionFields::Grupa, false);
    tekst(EditSwiadekMaz, &UnionFields::SwiadekMaz, true);
    tekst(EditSwiadekZona, &UnionFields::SwiadekZona, true);
    tekst(EditAtrValue1, &UnionFields::Atr1V, true);
    tekst(EditAtrValue2, &UnionFields::Atr2V, true);
    // currentTextChanged covers both typing in the box and picking from its list, so no second
    // connection is needed.
    const auto nazwa = [this](QComboBox* c, QString UnionFields::*cel) {
        connect(c, &QComboBox::currentTextChanged, this, [this, cel](const QString& t) {
            if (m_editor.Ladowanie)
                return;
            m_editor.Pola.*cel = t;
            m_editor.ZmianaNazw();
        });
    };
    nazwa(EditMName, &UnionFields::MName);
    nazwa(EditZName, &UnionFields::ZName);
    nazwa(EditAtrName1, &UnionFields::Atr1N);
    nazwa(EditAtrName2, &UnionFields::Atr2N);
    // Differs from nazwa in the follow-up: the name of a ceremony is reported through
    // ZmianaRodzaju, like the kind of the union, and not through ZmianaNazw.
    const auto ceremonia = [this](QComboBox* c, QString UnionFields::*cel) {
        connect(c, &QComboBox::currentTextChanged, this, [this, cel](const QString& t) {
            if (m_editor.Ladowanie)
                return;
            m_editor.Pola.*cel = t;
            m_editor.ZmianaRodzaju();
        });
    };
    ceremonia(ComboBoxMARRYName, &UnionFields::Ceremonia1Nazwa);
    ceremonia(ComboBoxKoscielnyName, &UnionFields::Ceremonia2Nazwa);
    const auto indeks = [this](QComboBox* c, int UnionFields::*cel) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, cel](int i) {
            if (m_editor.Ladowanie)
                return;
            // A combo box without a current item reports -1, which is stored as 0, the first item,
            // so a negative index never gets into the field.
            m_editor.Pola.*cel = qMax(0, i);
            m_editor.ZmianaRodzaju();
            // OdswiezStan calls UstawWysokoscDat, so the date rows follow the new choice at once
            // instead of at the next refresh.
            OdswiezStan();
        });
    };
    indeks(ComboBoxRodzajZwiazku, &UnionFields::RodzajZwiazku);
    indeks(ComboBoxKON, &UnionFields::Zakonczenie);
    // toggled is emitted by setChecked as well, so the Ladowanie test is needed here just as for
    // the text fields.
    connect(CheckBoxENGA, &QCheckBox::toggled, this, [this](bool on) {
        if (m_editor.Ladowanie)
            return;
        m_editor.Pola.Zareczyny = on;
        m_editor.ZmianaRodzaju();
        OdswiezStan();
    });
    // These marks report ZmianaPola only; unlike the engagement box they do not refresh the state
    // of the window.
    const auto flaga = [this](QCheckBox* c, bool UnionFields::*cel) {
        connect(c, &QCheckBox::toggled, this, [this, cel](bool on) {
            if (m_editor.Ladowanie)
                return;
            m_editor.Pola.*cel = on;
            m_editor.ZmianaPola();
        });
    };
    flaga(CheckBoxDanePelne, &UnionFields::DaneKompletne);
    flaga(CheckBoxDaneZastrzezone, &UnionFields::DaneZastrzezone);
    flaga(CheckBoxBezdzietna, &UnionFields::Bezdzietna);
    const auto memo = [this](QPlainTextEdit* m, QString UnionFields::*cel) {
        connect(m, &QPlainTextEdit::textChanged, this, [this, m, cel] {
            if (m_editor.Ladowanie)
                return;
            // The editor's texts use "\r\n", so "a\nb" in the memo is stored as "a\r\nb".
            // UstawMemoGdyInne does the reverse before it compares, which is why a refresh finds
            // the text equal and leaves the caret alone.
            m_editor.Pola.*cel = m->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            m_editor.ZmianaOpisu();
        });
    };
    memo(MemoOpis, &UnionFields::Opis);
    memo(MemoNotatki, &UnionFields::Notatki);
    for (UnionDate d : {UnionDate::Ceremonia1, UnionDate::Zareczyny, UnionDate::Ceremonia2, UnionDate::Zakonczenie}) {
        QLineEdit* data = PoleDaty(d);
        connect(data, &QLineEdit::textChanged, this, [this, data, d](const QString& t) {
            // There is no Ladowanie test here: the text goes to ZmianaDaty during loading too, and
            // the returned validity colours the field in either case.
            const bool poprawna = m_editor.ZmianaDaty(d, t);
            QPalette pal = data->palette();
            // A wrong date stays in the field and is only shown in red. The normal colour comes
            // from the window's palette, not from the field's, whose text colour may already be
            // red.
            pal.setColor(QPalette::Text, poprawna ? palette().color(QPalette::WindowText) : QColor(Qt::red));
            data->setPalette(pal);
        });
        QComboBox* miejsce = PoleMiejsca(d);
        connect(miejsce, &QComboBox::currentTextChanged, this, [this, miejsce, d](const QString& t) {
            if (m_editor.Ladowanie)
                return;
            QString tekst = t;
            // The editor gets the cursor position along with the text; -1 stands for a box without
            // a line edit.
            const int kursor = miejsce->lineEdit() ? miejsce->lineEdit()->cursorPosition() : -1;
            // True means that tekst now holds a text to be shown in place of the typed one.
            // Signals are blocked, or setEditText would enter this handler again. All but the
            // first character is then selected, so the next key replaces it: for "Kalisz", 6
            // characters, the selection starts at 1 and is 5 long.
            if (m_editor.ZmianaMiejsca(d, tekst, kursor) && miejsce->lineEdit()) {
                const QSignalBlocker blokada(miejsce);
                miejsce->setEditText(tekst);
                miejsce->lineEdit()->setCursorPosition(1);
                miejsce->lineEdit()->setSelection(1, tekst.size() - 1);
            }
        });
    }
    // The window is the context object of these connections, so they end with it and the captured
    // reference to the editor is not used afterwards.
    connect(SpeedButtonMData, &QToolButton::clicked, this, [&e] { e.DataZDialogu(UnionDate::Ceremonia1); });
    connect(SpeedButtonCData, &QToolButton::clicked, this, [&e] { e.DataZDialogu(UnionDate::Ceremonia2); });
    connect(SpeedButtonEData, &QToolButton::clicked, this, [&e] { e.DataZDialogu(UnionDate::Zareczyny); });
    connect(SpeedButtonKData, &QToolButton::clicked, this, [&e] { e.DataZDialogu(UnionDate::Zakonczenie); });

    // Suggestions filled when the lists drop down.
    EditMName->beforePopup = [this] { UstawListe(EditMName, m_editor.NazwiskaWZwiazku(true)); };
    // beforePopup fetches the names at the moment the list opens, so they reflect the data of that
    // moment. The argument picks the spouse: true for EditMName, false for EditZName.
    EditZName->beforePopup = [this] { UstawListe(EditZName, m_editor.NazwiskaWZwiazku(false)); };
    for (DropDownCombo* c : {EditAtrName1, EditAtrName2})
        c->beforePopup = [this] {
            // Opening either box fills both from one fetched list, so the two offer the same
            // attribute names.
            const QStringList nazwy = m_editor.NazwyAtrybutow();
            UstawListe(EditAtrName1, nazwy);
            UstawListe(EditAtrName2, nazwy);
        };
}

void TFormEdycjaZwiazku::PolaczDzieci()
{
    UnionEditor& e = m_editor;
    // Moves between rows change what the buttons may do, so their states follow the selection. The
    // connection belongs to the current selection model and would be lost if the view got another
    // model.
    connect(ListViewDzieci->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UstawPrzyciskiDzieci(); });
    // The row is read when the signal comes and not when connecting. With nothing selected
    // WybraneDziecko gives -1, and the editor receives it as it is.
    connect(ListViewDzieci, &QTableView::doubleClicked, this, [this] { m_editor.EdytujDziecko(WybraneDziecko()); });
    // The argument tells the editor which child to add: 1 for a son, 2 for a daughter.
    connect(BitBtnSyn, &QPushButton::clicked, this, [&e] { e.NoweDzieckoClick(1); });
    connect(BitBtnCorka, &QPushButton::clicked, this, [&e] { e.NoweDzieckoClick(2); });
    connect(BitBtnZListy, &QPushButton::clicked, this, [&e] { e.DolaczDzieckoZlisty(); });
    connect(BitBtnEdytuj, &QPushButton::clicked, this, [this] { m_editor.EdytujDziecko(WybraneDziecko()); });
    connect(BitBtnUsun, &QPushButton::clicked, this, [this] { m_editor.UsunDziecko(WybraneDziecko()); });
    connect(BitBtnAdopcja, &QPushButton::clicked, this, [this] { m_editor.UstawJakoAdopcja(WybraneDziecko()); });
    connect(BitBtnWatpliwe, &QPushButton::clicked, this, [this] { m_editor.BitBtnWatpliweClick(WybraneDziecko()); });
    connect(SpeedButtonGora, &QToolButton::clicked, this, [this] { m_editor.Przesun(WybraneDziecko(), true); });
    connect(SpeedButtonDol, &QToolButton::clicked, this, [this] { m_editor.Przesun(WybraneDziecko(), false); });
    connect(SpeedButtonSort, &QToolButton::clicked, this, [&e] { e.SortujDzieci(); });
}

void TFormEdycjaZwiazku::PolaczSwiadkow()
{
    // Has to remain the first action of the menu, because OdswiezStan enables or disables it by
    // index 0. The handler reads m_swiadek when triggered, so it acts on the witness whose button
    // opened the menu.
    QAction* zListy =
        PopupMenuAkcjaDzieci->addAction(tr("Wybierz z listy"), this, [this] { m_editor.WybierzSwiadka(m_swiadek); });
    zListy->setObjectName(QStringLiteral("DoczzlistyOjcecChrzestny"));
    QAction* usun = PopupMenuAkcjaDzieci->addAction(tr("Usuń"), this, [this] { m_editor.UsunSwiadka(m_swiadek); });
    usun->setObjectName(QStringLiteral("UsunOjciecChrzestny"));
    PopupMenuAkcjaDzieci->addSeparator();
    QAction* opis = PopupMenuAkcjaDzieci->addAction(tr("Opis tekstowy"));
    opis->setVisible(false);
    // Stores the number of the witness before the menu opens, as both menu entries depend on it.
    // The point (0, height) is the button's lower left corner, so the menu appears right below it.
    const auto swiadek = [this](QPushButton* b, int ktory) {
        connect(b, &QPushButton::clicked, this, [this, b, ktory] {
            m_swiadek = ktory;
            PopupMenuAkcjaDzieci->popup(b->mapToGlobal(QPoint(0, b->height())));
        });
    };
    swiadek(BitBtnSwiadekMeza, 1);
    swiadek(BitBtnSwiadekZony, 2);
}

// The linked windows, the printouts, moving to another union, saving and
// closing.
void TFormEdycjaZwiazku::PolaczOkna()
{
    UnionEditor& e = m_editor;
    connect(BitBtnDaneMeza, &QPushButton::clicked, this, [&e] { e.DaneMalzonka(true); });
    connect(BitBtnDaneZony, &QPushButton::clicked, this, [&e] { e.DaneMalzonka(false); });
    connect(BitBtn1zd, &QPushButton::clicked, this, [&e] { e.BitBtn1zdClick(); });
    connect(BitBtn2zda, &QPushButton::clicked, this, [&e] { e.BitBtn2zdaClick(); });
    connect(BitBtnZrodla, &QPushButton::clicked, this, [&e] { e.BitBtnZrodlaClick(); });
    connect(BitBtnKomentarze, &QPushButton::clicked, this, [&e] { e.SpeedButtonKomentClick(); });
    connect(BitBtnZadania, &QPushButton::clicked, this, [&e] { e.BitBtnZadaniaClick(); });
    connect(BitBtnMonografia, &QPushButton::clicked, this, [&e] { e.BitBtnMonografiaClick(); });
    connect(BitBtnWybierz, &QPushButton::clicked, this, [&e] { e.BitBtnWybierzClick(); });
    // The two entries are addressed by position when the menu opens: this one is 0 and the next is
    // 1. The numbers handed to SpeedButtonWydrukClick are separate from that: entry 0 sends 2 and
    // entry 1 sends 1.
    QAction* raport =
        PopupMenuWydruk->addAction(tr("Raport dane szczegółowe"), this, [&e] { e.SpeedButtonWydrukClick(2); });
    raport->setObjectName(QStringLiteral("Raportdaneszczegolowe"));
    QAction* arkusz =
        PopupMenuWydruk->addAction(tr("Arkusz genealogiczny"), this, [&e] { e.SpeedButtonWydrukClick(1); });
    arkusz->setObjectName(QStringLiteral("Arkuszgenealogiczny"));
    connect(SpeedButtonWydruk, &QToolButton::clicked, this, [this] {
        const QList<QAction*> akcje = PopupMenuWydruk->actions();
        // Tested each time the menu opens, so a hook set or cleared after the window was built is
        // taken into account. An empty hook converts to false and greys out its entry.
        akcje.value(0)->setEnabled(static_cast<bool>(m_editor.Hooks.raportSzczegolowy));
        akcje.value(1)->setEnabled(static_cast<bool>(m_editor.Hooks.arkusze));
        PopupMenuWydruk->popup(SpeedButtonWydruk->mapToGlobal(QPoint(0, SpeedButtonWydruk->height())));
    });
    // One method serves both directions: true goes to the previous union, false to the next.
    connect(SpeedButtonPrev, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(true); });
    connect(SpeedButtonNext, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(false); });
    // Nothing is closed here after saving; the window closes only if the editor calls Zamknij on
    // it.
    connect(BitBtn6, &QPushButton::clicked, this, [&e] { e.ZapiszDane(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { reject(); });
}

// Sets each property for both modes, not just for browsing, so the same window can be shown again
// after the mode has changed. The buttons of the engagement and end dates also depend on the union
// and get their final visibility in UstawWysokoscDat.
void TFormEdycjaZwiazku::UstawTrybPrzegladarki()
{
    const bool przegladarka = WersjaPrzegladarki();
    BitBtn6->setVisible(!przegladarka);
    BitBtnEdytuj->setText(przegladarka ? GetTekst(146) : tr("Edytuj"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             BitBtnAdopcja, BitBtnWatpliwe, BitBtnUsun, SpeedButtonGora, SpeedButtonDol, SpeedButtonSort, BitBtnSyn,
             BitBtnZListy, BitBtnCorka, BitBtnSwiadekMeza, BitBtnSwiadekZony, SpeedButtonMData, SpeedButtonCData,
             SpeedButtonEData, SpeedButtonKData, BitBtnWybierz})
        w->setVisible(!przegladarka);
    // Read-only instead of disabled, so that the text can still be selected and copied while
    // browsing.
    for (QLineEdit* e : {EditMARRYData, EditKOSCIELNYData, EditENGAData, EditKONData, EditAtrValue1, EditAtrValue2,
                         EditUserID, EditGrupa, EditSwiadekMaz, EditSwiadekZona})
        e->setReadOnly(przegladarka);
    for (QPlainTextEdit* m : {MemoOpis, MemoNotatki})
        m->setReadOnly(przegladarka);
}

void TFormEdycjaZwiazku::ShowZwiazek(int id, bool pojedyncza)
{
    // Comes before loading, because it shows the date buttons by mode alone. Run afterwards, it
    // would bring back those that UstawWysokoscDat had hidden for a union without an engagement or
    // an end.
    UstawTrybPrzegladarki();
    m_editor.ShowZwiazek(id, pojedyncza);
    PrzerysujZdjecie();
}

// The view selects whole rows and one at a time, so there is at most one entry. -1 means that no
// child is selected.
int TFormEdycjaZwiazku::WybraneDziecko() const
{
    const QModelIndexList wiersze = ListViewDzieci->selectionModel()->selectedRows();
    return wiersze.isEmpty() ? -1 : wiersze.first().row();
}

void TFormEdycjaZwiazku::PokazPola()
{
    const UnionFields& p = m_editor.Pola;
    // The former value is restored at the end instead of false, so that a call made in the middle
    // of a load does not lift the guard before that load is finished.
    const bool bylo = m_editor.Ladowanie;
    m_editor.Ladowanie = true;
    // The stored numbers are used directly as list positions, which is what ties them to the item
    // order set in BudujRodzajIDaty.
    ComboBoxRodzajZwiazku->setCurrentIndex(p.RodzajZwiazku);
    ComboBoxKON->setCurrentIndex(p.Zakonczenie);
    CheckBoxENGA->setChecked(p.Zareczyny);
    UstawTekst(ComboBoxMARRYName, p.Ceremonia1Nazwa);
    UstawTekst(ComboBoxKoscielnyName, p.Ceremonia2Nazwa);
    UstawTekst(EditMARRYMiejsce, p.Ceremonia1Miejsce);
    UstawTekst(EditKOSCIELNYMiejsce, p.Ceremonia2Miejsce);
    UstawTekst(EditENGAMiejsce, p.ZareczynyMiejsce);
    UstawTekst(EditKONMiejsce, p.ZakonczenieMiejsce);
    UstawLinie(EditMARRYData, p.Ceremonia1Data);
    UstawLinie(EditKOSCIELNYData, p.Ceremonia2Data);
    UstawLinie(EditENGAData, p.ZareczynyData);
    UstawLinie(EditKONData, p.ZakonczenieData);
    // The colour is set here as well because UstawLinie emits no signal for an unchanged text, and
    // the handler from PolaczPola would then not colour the field.
    for (QLineEdit* d : {EditMARRYData, EditKOSCIELNYData, EditENGAData, EditKONData}) {
        QPalette pal = d->palette();
        pal.setColor(QPalette::Text,
                     IsValidDateText(d->text()) ? palette().color(QPalette::WindowText) : QColor(Qt::red));
        d->setPalette(pal);
    }
    UstawLinie(EditSwiadekMaz, p.SwiadekMaz);
    UstawLinie(EditSwiadekZona, p.SwiadekZona);
    UstawTekst(EditMName, p.MName);
    UstawTekst(EditZName, p.ZName);
    UstawTekst(EditAtrName1, p.Atr1N);
    UstawTekst(EditAtrName2, p.Atr2N);
    UstawLinie(EditAtrValue1, p.Atr1V);
    UstawLinie(EditAtrValue2, p.Atr2V);
    UstawLinie(EditUserID, p.UserID);
    UstawLinie(EditGrupa, p.Grupa);
    UstawMemoGdyInne(MemoOpis, p.Opis);
    UstawMemoGdyInne(MemoNotatki, p.Notatki);
    CheckBoxDanePelne->setChecked(p.DaneKompletne);
    CheckBoxDaneZastrzezone->setChecked(p.DaneZastrzezone);
    CheckBoxBezdzietna->setChecked(p.Bezdzietna);
    m_editor.Ladowanie = bylo;
    // The values alone do not settle which rows and buttons are visible, so the derived state is
    // brought up to date after them.
    OdswiezStan();
}

// Shows or hides the engagement and end rows as the editor decides, then fits the height of the
// panel to what is left.
void TFormEdycjaZwiazku::UstawWysokoscDat()
{
    const bool koniec = m_editor.ZakonczenieWidoczne();
    const bool zareczyny = m_editor.ZareczynyWidoczne();
    for (QWidget* w : std::initializer_list<QWidget*>{EditENGAData, EditENGAMiejsce})
        w->setVisible(zareczyny);
    // Both conditions must hold: in browser mode the button stays hidden even when there is an
    // engagement, since a date cannot be entered there.
    SpeedButtonEData->setVisible(zareczyny && !WersjaPrzegladarki());
    for (QWidget* w : std::initializer_list<QWidget*>{EditKONData, EditKONMiejsce})
        w->setVisible(koniec);
    SpeedButtonKData->setVisible(koniec && !WersjaPrzegladarki());
    // While editing, the list has to be visible for an end to be chosen at all. A browser sees it
    // only when there is an end to show.
    ComboBoxKON->setVisible(!WersjaPrzegladarki() || koniec);
    BevelDaty->setVisible(koniec);
    // Without an end the panel loses the end date's row and the bevel below it.
    const int wysokosc = koniec ? WysokoscPaneluDat
                                : WysokoscPaneluDat - EditKONData->sizeHint().height() - BevelDaty->sizeHint().height();
    // With a full height of 150 and hints of 24 and 3, a union without an end gets 150 - 24 - 3 =
    // 123. The calculation starts from the stored full height and not from the current one, so
    // repeated calls do not shrink the panel further.
    PanelDaty->setFixedHeight(wysokosc);
}

// Copies the editor's derived state into the window, reading it through a const reference. It can
// be repeated at will, and handlers call it after changes that affect which rows or buttons are
// available.
void TFormEdycjaZwiazku::OdswiezStan()
{
    const UnionEditor& e = m_editor;
    PanelDane1->setText(e.PanelDane1);
    PanelDane2->setText(e.PanelDane2);
    // The editor's own condition is not enough: a person's data opens through the edytorOsoby
    // hook, so without that hook the button stays disabled.
    BitBtnDaneMeza->setEnabled(e.DaneMezaEnabled && static_cast<bool>(e.Osoby.edytorOsoby));
    BitBtnDaneZony->setEnabled(e.DaneZonyEnabled && static_cast<bool>(e.Osoby.edytorOsoby));
    SpeedButtonPrev->setEnabled(e.PoprzedniaEnabled);
    SpeedButtonNext->setEnabled(e.NastepnaEnabled);
    LabelID->setText(e.LabelID);
    LabelDataModyfikacji->setText(e.LabelDataModyfikacji);
    PanelInfo->setText(e.Informacje);
    // Only the caption changes, not the index, so the currentIndexChanged handler does not run and
    // Zakonczenie keeps its value.
    ComboBoxKON->setItemText(0, e.KoniecPrzezSmierc.isEmpty() ? tr("Nie") : e.KoniecPrzezSmierc);
    BitBtn6->setEnabled(e.ZapiszEnabled);
    UstawWysokoscDat();
    // The tabs are looked up by their page, so the captions stay with the right pages even if the
    // tabs are put in another order.
    Zakladki->setTabText(Zakladki->indexOf(TabSheetDzieci), e.ZakladkaDzieci);
    Zakladki->setTabText(Zakladki->indexOf(TabSheetNotatkiOpis), e.ZakladkaOpis);
    Zakladki->setTabText(Zakladki->indexOf(TabSheetInfoDodatkowe), e.ZakladkaInfo);
    UstawPrzycisk(BitBtn1zd, e.Multimedia);
    UstawPrzycisk(BitBtn2zda, e.Zdarzenia);
    UstawPrzycisk(BitBtnZrodla, e.Zrodla);
    UstawPrzycisk(BitBtnMonografia, e.Monografia);
    UstawPrzycisk(BitBtnKomentarze, e.Komentarze);
    UstawPrzycisk(BitBtnZadania, e.Zadania);
    SpeedButtonWydruk->setEnabled(e.Wydruk.enabled);
    QPalette kolor = PanelOznaczenie->palette();
    const int k = e.Pola.Kolor;
    // Kolor holds red in the lowest byte, then green, then blue. For 0x0080FF this gives red 255,
    // green 128 and blue 0, an orange. Passing the number straight to QColor would swap red and
    // blue.
    kolor.setColor(QPalette::WindowText, QColor(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF));
    PanelOznaczenie->setPalette(kolor);
    const bool osoby = static_cast<bool>(e.Osoby.edytorOsoby);
    const bool picker = static_cast<bool>(e.Osoby.wybierzOsoby);
    // A new child is entered in the person editor, while an existing one is chosen in the picker,
    // so the three buttons depend on two different hooks.
    BitBtnSyn->setEnabled(osoby);
    BitBtnCorka->setEnabled(osoby);
    BitBtnZListy->setEnabled(picker);
    // Index 0 is the entry for choosing from the list, added first in PolaczSwiadkow; it needs the
    // same picker.
    PopupMenuAkcjaDzieci->actions().value(0)->setEnabled(picker);
    UstawPrzyciskiDzieci();
}

// Asks the editor what the selected row allows, so the rules for moving, removing and sorting are
// kept in StanDzieci and not here. It runs on each change of the selection and at the end of the
// refresh methods, with -1 when no row is selected.
void TFormEdycjaZwiazku::UstawPrzyciskiDzieci()
{
    const UnionEditor::PrzyciskiDzieci s = m_editor.StanDzieci(WybraneDziecko());
    BitBtnEdytuj->setEnabled(s.edytuj && static_cast<bool>(m_editor.Osoby.edytorOsoby));
    BitBtnAdopcja->setEnabled(s.adopcja);
    BitBtnWatpliwe->setEnabled(s.watpliwe);
    BitBtnUsun->setEnabled(s.usun);
    SpeedButtonGora->setEnabled(s.gora);
    SpeedButtonDol->setEnabled(s.dol);
    SpeedButtonSort->setEnabled(s.sortuj);
}

void TFormEdycjaZwiazku::OdswiezPodpowiedzi()
{
    // A browser enters no places, so the lists are left as they are.
    if (WersjaPrzegladarki())
        return;
    const bool bylo = m_editor.Ladowanie;
    // Refilling a combo box can change its current text. Without the flag this would reach
    // ZmianaMiejsca as if the user had typed it.
    m_editor.Ladowanie = true;
    for (QComboBox* c : {EditMARRYMiejsce, EditKOSCIELNYMiejsce, EditENGAMiejsce, EditKONMiejsce})
        UstawListe(c, m_editor.Miejsca);
    m_editor.Ladowanie = bylo;
}

// Shows the current list of children and selects the one with the given person number, or none for
// -1. The child is found by person and not by row because moving and sorting change the rows: a
// child moved from row 2 to row 1 is selected again in row 1.
void TFormEdycjaZwiazku::OdswiezDzieci(int idOsoby)
{
    // Comes first, because the rows selected below are rows of the changed list and the model has
    // to know it by then.
    m_dzieci->Reset();
    // The mark column shows only while a child is doubtful.
    ListViewDzieci->setColumnHidden(0, m_editor.KolumnaWatpliwych == 0);
    ListViewDzieci->setColumnWidth(0, m_editor.KolumnaWatpliwych);
    ListViewDzieci->clearSelection();
    for (int i = 0; i < m_editor.Dzieci.size(); ++i) {
        // The test against -1 keeps an entry that itself carries -1 from being selected when no
        // child was asked for.
        if (m_editor.Dzieci.at(i).idOsoby == idOsoby && idOsoby != -1) {
            ListViewDzieci->selectRow(i);
            ListViewDzieci->scrollTo(m_dzieci->index(i, 0));
            break;
        }
    }
    Zakladki->setTabText(Zakladki->indexOf(TabSheetDzieci), m_editor.ZakladkaDzieci);
    // Called directly because selectionChanged is not certain to come, for example when nothing
    // was selected before and no child is found now.
    UstawPrzyciskiDzieci();
}

void TFormEdycjaZwiazku::Fokus(UnionFocus co, UnionDate ktora)
{
    // The casts give the branches the common type that the conditional operator needs. ktora is
    // used only for a date or a place; for Zamknij it has no effect.
    QWidget* w = co == UnionFocus::Zamknij ? static_cast<QWidget*>(BitBtn7)
                 : co == UnionFocus::Data  ? static_cast<QWidget*>(PoleDaty(ktora))
                                           : static_cast<QWidget*>(PoleMiejsca(ktora));
    // Qt does not give the focus to a disabled widget, so the request is dropped in that case.
    if (w && w->isEnabled())
        w->setFocus();
}

void TFormEdycjaZwiazku::Zamknij(bool ok)
{
    // The logic closes without a question (a single-mode save, a follow-up request).
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void TFormEdycjaZwiazku::PrzerysujZdjecie()
{
    // Only asks for a repaint: the box was given a callback for the path of the picture when it
    // was built, so no path is passed here.
    PaintBoxZdjecie->update();
}

// QDialog's accept and reject both end here, as does Zamknij, so the result is recorded in one
// place. Wynik is 1 for an accepted window and 0 otherwise, and it is set before PoZamknieciu so
// that the editor can already rely on it there. The base class closes the window last.
void TFormEdycjaZwiazku::done(int result)
{
    m_editor.Wynik = result == QDialog::Accepted ? 1 : 0;
    m_editor.PoZamknieciu();
    RecordEditorDialog::done(result);
}

void TFormEdycjaZwiazku::ZaladujSasiada(int id, int indeks)
{
    Q_UNUSED(indeks); // the editor walks the database's own order
    m_editor.PrzejdzDo(id);
}

void TFormEdycjaZwiazku::FormActivate()
{
    m_editor.FormActivate();
}

// Sees the events of the child widgets before the widgets do. Returning true ends an event here;
// the other cases go on to the base class and, unless it stops them, to the widget.
bool TFormEdycjaZwiazku::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool ctrl = k->modifiers().testFlag(Qt::ControlModifier);
        // Seen before the focused control (a combo box would take the arrows).
        if (ctrl && k->key() == Qt::Key_Up) {
            // The key is consumed even when there is no union to go to. Otherwise Ctrl + Up at the
            // first union would reach the focused control, and a combo box could change its value.
            if (SpeedButtonPrev->isEnabled())
                SpeedButtonPrevClick(true);
            return true;
        }
        if (ctrl && k->key() == Qt::Key_Down) {
            if (SpeedButtonNext->isEnabled())
                SpeedButtonPrevClick(false);
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            // Takes the same way as the click on BitBtn7, so both keep the same closing rules.
            reject();
            return true;
        }
        // Arrows without Ctrl would move these two lists to another item. They are not disabled in
        // browser mode, so the keys are swallowed instead.
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && WersjaPrzegladarki() &&
            (widget == ComboBoxRodzajZwiazku || widget == ComboBoxKON))
            return true;
        break;
    }
    case QEvent::FocusOut:
        // Opening the list of a combo box takes the focus from its line edit too. The test of the
        // view keeps this from counting as leaving the field, so MiejsceExit runs only when the
        // list is closed.
        for (UnionDate d : {UnionDate::Ceremonia1, UnionDate::Zareczyny, UnionDate::Ceremonia2, UnionDate::Zakonczenie})
            if (Trafia(widget, PoleMiejsca(d)) && !PoleMiejsca(d)->view()->isVisible())
                m_editor.MiejsceExit(PoleMiejsca(d)->currentText());
        break;
    case QEvent::MouseButtonDblClick:
        // A date is a plain line edit and can be compared directly. A place is a combo box whose
        // inner line edit gets the double click, so it needs Trafia.
        for (UnionDate d :
             {UnionDate::Ceremonia1, UnionDate::Zareczyny, UnionDate::Ceremonia2, UnionDate::Zakonczenie}) {
            if (widget == PoleDaty(d))
                m_editor.DataZDialogu(d);
            else if (Trafia(widget, PoleMiejsca(d)))
                m_editor.MiejsceDblClick(d);
        }
        // The mouse events of a QPlainTextEdit arrive at its viewport, a child widget, so the
        // parent is compared as well. The argument tells the editor which text to open: true for
        // the description, false for the notes.
        if (widget == MemoOpis || (widget && widget->parentWidget() == MemoOpis))
            m_editor.EdytujDlugiTekst(true);
        else if (widget == MemoNotatki || (widget && widget->parentWidget() == MemoNotatki))
            m_editor.EdytujDlugiTekst(false);
        break;
    case QEvent::MouseButtonRelease:
        if (widget == PanelOznaczenie)
            m_editor.PanelOznaczenieClick();
        break;
    default:
        break;
    }
    return RecordEditorDialog::eventFilter(watched, event);
}
