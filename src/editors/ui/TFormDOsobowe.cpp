/*
 * Builds the person editor's dialog in code and keeps its widgets in step with a PersonEditor,
 * m_editor, which holds the values in Pola and makes the decisions. The Buduj functions create the
 * widgets, then Polacz connects them so that a user's change is written to Pola and reported to
 * the editor. In the other direction PokazPola copies Pola into the widgets and OdswiezStan copies
 * captions, colours and enabled states. The shared flag m_editor.Ladowanie marks a change made by
 * the program, and the change handlers return early while it is set. PokazOsobe starts a use on a
 * record and done() ends it.
 */
#include "editors/ui/TFormDOsobowe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "editors/ui/DialogParts.h"
#include "foundation/GenTeksty.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

// Points to the first form constructed, or null before that and after that form is destroyed. A
// second form built meanwhile leaves it alone.
TFormDOsobowe* FormDOsobowe = nullptr;

namespace {

// An editable combo box takes any text as it is. One that is not editable can only select an item
// with exactly that text, and an unknown text leaves its selection unchanged.
void UstawTekst(QComboBox* c, const QString& tekst)
{
    if (c->isEditable())
        c->setEditText(tekst);
    else
        c->setCurrentText(tekst);
}

// Replaces the suggestion list and keeps the text typed so far. Adding items to an emptied combo
// box makes the first one current, so with "Kra" typed and a list starting with "Gdynia" the field
// would show "Gdynia" if the text were not put back at the end.
void UstawElementy(QComboBox* c, const QStringList& elementy)
{
    const QString tekst = c->currentText();
    // clear() and addItems() change the current text on the way. Blocking the signals keeps those
    // passing values from reaching the handler of PoZmianieCombo.
    const QSignalBlocker blokada(c);
    c->clear();
    c->addItems(elementy);
    UstawTekst(c, tekst);
}

// Copies the caption and both states of a button from the editor's description, so the caption
// given when the button was built lasts only until the first OdswiezStan.
void UstawPrzycisk(QAbstractButton* b, const PersonButton& stan)
{
    b->setText(stan.caption);
    b->setEnabled(stan.enabled);
    b->setVisible(stan.visible);
}

} // namespace

// Null until a form has been constructed; nothing is created on demand here.
TFormDOsobowe* TFormDOsobowe::instance()
{
    return FormDOsobowe;
}

// The order matters: Buduj creates the widgets, Polacz connects to them, and only then is the form
// handed to the editor, because methods such as PokazPola use the widget pointers without checking
// them.
TFormDOsobowe::TFormDOsobowe(QWidget* parent)
    : RecordEditorDialog(parent)
{
    if (!FormDOsobowe)
        FormDOsobowe = this;
    // The program-wide editor is registered only if there is none yet, so another form does not
    // take the place of the one already in use.
    if (!ProgramPersonEditor())
        SetProgramPersonEditor(&m_editor);
    setWindowTitle(tr("Osoba"));
    setModal(true);
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    setClosesOnEscape(false); // Esc clicks "Zamknij" through the key filter
    Buduj();
    Polacz();
    m_editor.SetView(this);
    PodlaczOknaDialogowe(this, m_editor);
}

// Each registration is withdrawn only if it belongs to this form. m_editor is a member and dies
// with the form, so leaving its address registered would leave a dangling pointer.
TFormDOsobowe::~TFormDOsobowe()
{
    if (FormDOsobowe == this)
        FormDOsobowe = nullptr;
    if (ProgramPersonEditor() == &m_editor)
        SetProgramPersonEditor(nullptr);
}

QComboBox* TFormDOsobowe::Combo(const char* name, bool editable)
{
    return EditorCombo(this, name, editable);
}

QLineEdit* TFormDOsobowe::DataEdit(const char* name)
{
    return EditorDateField(this, name);
}

// The grid on the left is filled from top to bottom by three functions that pass the next free row
// along: names and birth take rows 0 to 8, the death part 9 and 10, the rest starts at 11. The
// names must come first, because BudujZgon and BudujPrawaKolumne take their bold font from
// Label26, which is created there.
void TFormDOsobowe::Buduj()
{
    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(BudujNaglowek());

    auto* srodek = new QHBoxLayout;
    glowny->addLayout(srodek, 1);

    auto* lewa = new QGridLayout;
    srodek->addLayout(lewa, 3);
    int r = BudujNazwiskaIUrodzenie(lewa, 0);
    r = BudujZgon(lewa, r);
    BudujZyciorys(lewa, r);

    auto* prawa = new QVBoxLayout;
    srodek->addLayout(prawa, 1);
    BudujPrawaKolumne(prawa);

    glowny->addLayout(BudujDol());

    // Comes last, because it touches widgets from the left grid, the right column and the bottom
    // line.
    UstawTrybPrzegladarki();
}

QLabel* TFormDOsobowe::Etykieta(const QString& tekst)
{
    return new QLabel(tekst, this);
}

// The tree's name between the arrows to the previous and the next person and
// the buttons of the family form and the tree.
QHBoxLayout* TFormDOsobowe::BudujNaglowek()
{
    auto* gora = new QHBoxLayout;
    PanelNazwaDrzewa = new QLabel(this);
    PanelNazwaDrzewa->setObjectName(QStringLiteral("PanelNazwaDrzewa"));
    QFont f = PanelNazwaDrzewa->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    PanelNazwaDrzewa->setFont(f);
    SpeedButtonPrev = new QToolButton(this);
    SpeedButtonPrev->setObjectName(QStringLiteral("SpeedButtonPrev"));
    SpeedButtonPrev->setArrowType(Qt::UpArrow);
    // The tooltip only names the keys; eventFilter is what reacts to them, for both arrows.
    SpeedButtonPrev->setToolTip(QStringLiteral("Ctrl+Up"));
    SpeedButtonNext = new QToolButton(this);
    SpeedButtonNext->setObjectName(QStringLiteral("SpeedButtonNext"));
    SpeedButtonNext->setArrowType(Qt::DownArrow);
    SpeedButtonNext->setToolTip(QStringLiteral("Ctrl+Down"));
    SpeedButtonFormularz = new QToolButton(this);
    SpeedButtonFormularz->setObjectName(QStringLiteral("SpeedButtonFormularz"));
    SpeedButtonFormularz->setText(tr("Rodzina"));
    SpeedButtonFormularz->setToolTip(tr("Formularz rodzinny"));
    SpeedButtonTree = new QToolButton(this);
    SpeedButtonTree->setObjectName(QStringLiteral("SpeedButtonTree"));
    SpeedButtonTree->setText(tr("Drzewo"));
    SpeedButtonTree->setToolTip(tr("Widok drzewa wybranej osoby"));
    gora->addWidget(SpeedButtonPrev);
    gora->addWidget(SpeedButtonNext);
    gora->addWidget(PanelNazwaDrzewa, 1);
    gora->addWidget(SpeedButtonFormularz);
    gora->addWidget(SpeedButtonTree);
    return gora;
}

// Names, sex, birth and baptism, from row r of the grid; the next free row.
int TFormDOsobowe::BudujNazwiskaIUrodzenie(QGridLayout* lewa, int r)
{
    LENazwisko = Combo("LENazwisko");
    LENazwiskoRodowe = Combo("LENazwiskoRodowe");
    LEImie = Combo("LEImie");
    LEDrugieImie = Combo("LEDrugieImie");
    ComboBoxTytul = Combo("ComboBoxTytul");
    ComboBoxPrzyrostek = Combo("ComboBoxPrzyrostek");
    ComboBoxPrzyrostek->addItems(
        {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("Jr")});
    ComboBoxPrzyrostek->setToolTip(tr("Przyrostek"));
    ComboBoxPrzyrostek->setMinimumWidth(60);
    lewa->addWidget(Etykieta(tr("Nazwisko")), r, 0);
    lewa->addWidget(LENazwisko, r, 1);
    lewa->addWidget(Etykieta(tr("Rodowe")), r, 2);
    // The last cell of a row carries the r++, so widgets placed before it share the row. With r =
    // 0, both surnames land in row 0, the first names in row 1, the title and suffix in row 2 and
    // the sex in row 3. A widget added to a row must go before the increment.
    lewa->addWidget(LENazwiskoRodowe, r++, 3);
    lewa->addWidget(Etykieta(tr("Imię")), r, 0);
    lewa->addWidget(LEImie, r, 1);
    lewa->addWidget(Etykieta(tr("Drugie imię")), r, 2);
    lewa->addWidget(LEDrugieImie, r++, 3);
    lewa->addWidget(Etykieta(tr("Tytuł")), r, 0);
    lewa->addWidget(ComboBoxTytul, r, 1);
    lewa->addWidget(ComboBoxPrzyrostek, r++, 3);
    auto* plec = new QHBoxLayout;
    RadioButtonPK = new QRadioButton(tr("Kobieta"), this);
    RadioButtonPK->setObjectName(QStringLiteral("RadioButtonPK"));
    RadioButtonPM = new QRadioButton(tr("Mężczyzna"), this);
    RadioButtonPM->setObjectName(QStringLiteral("RadioButtonPM"));
    RadioButtonPN = new QRadioButton(tr("Nieokreślona"), this);
    RadioButtonPN->setObjectName(QStringLiteral("RadioButtonPN"));
    plec->addWidget(RadioButtonPK);
    plec->addWidget(RadioButtonPM);
    plec->addWidget(RadioButtonPN);
    plec->addStretch(1);
    lewa->addLayout(plec, r++, 1, 1, 3);

    // A starting caption; OdswiezStan replaces it with the one that fits the person's sex. Text
    // 314 is the one it uses when Plec is neither 0 nor 1.
    Label26 = Etykieta(GetTekst(314));
    Label26->setObjectName(QStringLiteral("Label26"));
    QFont pogrubiona = Label26->font();
    pogrubiona.setBold(true);
    Label26->setFont(pogrubiona);
    lewa->addWidget(Label26, r++, 0, 1, 4);
    EditDataUr = DataEdit("EditDataUr");
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(tr("Formularz wprowadzania daty"));
    auto* ur = new QHBoxLayout;
    ur->addWidget(EditDataUr);
    ur->addWidget(SpeedButton1);
    lewa->addWidget(Etykieta(tr("Data")), r, 0);
    lewa->addLayout(ur, r, 1);
    ComboBoxMiejsceUr = Combo("ComboBoxMiejsceUr");
    lewa->addWidget(Etykieta(tr("Miejsce")), r, 2);
    lewa->addWidget(ComboBoxMiejsceUr, r++, 3);
    ComboBoxNarodowosc = Combo("ComboBoxNarodowosc");
    ComboBoxWyznanie = Combo("ComboBoxWyznanie");
    lewa->addWidget(Etykieta(tr("Narodowość")), r, 0);
    lewa->addWidget(ComboBoxNarodowosc, r, 1);
    lewa->addWidget(Etykieta(tr("Wyznanie")), r, 2);
    lewa->addWidget(ComboBoxWyznanie, r++, 3);
    lewa->addWidget(Etykieta(tr("Ceremoniał religijny:")), r++, 0, 1, 4);
    MemoDaneChrztu = new QPlainTextEdit(this);
    MemoDaneChrztu->setObjectName(QStringLiteral("MemoDaneChrztu"));
    // The field only displays the editor's DaneChrztu. The data are changed through
    // EdycjaCeremonialChrzest, reached by the button beside it, a double click or Enter in the
    // field.
    MemoDaneChrztu->setReadOnly(true);
    MemoDaneChrztu->setMaximumHeight(60);
    SpeedButton6 = new QToolButton(this);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("..."));
    SpeedButton6->setToolTip(tr("więcej danych na temat ceremonii"));
    auto* chrzest = new QHBoxLayout;
    chrzest->addWidget(MemoDaneChrztu, 1);
    chrzest->addWidget(SpeedButton6, 0, Qt::AlignTop);
    lewa->addLayout(chrzest, r++, 0, 1, 4);

    return r;
}

// The death box and the death data, from row r; the next free row.
int TFormDOsobowe::BudujZgon(QGridLayout* lewa, int r)
{
    QFont pogrubiona = Label26->font();
    CBZmarly = new QCheckBox(this);
    CBZmarly->setObjectName(QStringLiteral("CBZmarly"));
    CBZmarly->setFont(pogrubiona);
    lewa->addWidget(CBZmarly, r++, 0, 1, 4);
    PanelDaneZgon = new QFrame(this);
    PanelDaneZgon->setObjectName(QStringLiteral("PanelDaneZgon"));
    auto* zg = new QGridLayout(PanelDaneZgon);
    zg->setContentsMargins(0, 0, 0, 0);
    // Creates a date field with its "..." button, stores both in the members passed by reference
    // and returns them in one row. They start as children of the form, but adding the row to the
    // panel's grid moves them into PanelDaneZgon, so they are hidden and disabled together with
    // it.
    const auto data = [this](QLineEdit*& e, QToolButton*& b, const char* nazwa, const char* przycisk, int tag) {
        e = DataEdit(nazwa);
        b = new QToolButton(this);
        b->setObjectName(QLatin1String(przycisk));
        b->setText(QStringLiteral("..."));
        b->setToolTip(tr("Formularz wprowadzania daty"));
        b->setProperty("tag", tag);
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(b);
        return h;
    };
    ComboBoxMiejsceZgonu = Combo("ComboBoxMiejsceZgonu");
    ComboBoxMiejscePog = Combo("ComboBoxMiejscePog");
    ComboBoxMiejscePochowku = Combo("ComboBoxMiejscePochowku");
    ComboBoxPrzyczynaZgonu = Combo("ComboBoxPrzyczynaZgonu");
    ComboBoxTypPochowku = Combo("ComboBoxTypPochowku", false);
    // The position in this list is the stored value: Polacz writes the index to TypPochowku and
    // PokazPola selects by it. The empty entry is 0, "Kremacja" 1, "Pogrzeb" 2 and so on to "Inne"
    // at 7. Reordering or inserting entries would change the meaning of values already held.
    ComboBoxTypPochowku->addItems({QString(), tr("Kremacja"), tr("Pogrzeb"), tr("Złożenie do grobu"),
                                   tr("Przekazanie ciała"), tr("Ciało nieodnalezione"), tr("Nieznany"), tr("Inne")});
    EditFormaPochowku = new QLineEdit(this);
    EditFormaPochowku->setObjectName(QStringLiteral("EditFormaPochowku"));
    EditFormaPochowku->setReadOnly(true);
    EditFormaPochowku->hide();
    int z = 0;
    zg->addWidget(new QLabel(tr("Data zgonu"), PanelDaneZgon), z, 0);
    zg->addLayout(data(EditDataZgonu, SpeedButton2, "EditDataZgonu", "SpeedButton2", 1), z, 1);
    zg->addWidget(new QLabel(tr("Miejsce"), PanelDaneZgon), z, 2);
    zg->addWidget(ComboBoxMiejsceZgonu, z++, 3);
    zg->addWidget(new QLabel(tr("Przyczyna"), PanelDaneZgon), z, 0);
    zg->addWidget(ComboBoxPrzyczynaZgonu, z++, 1, 1, 3);
    zg->addWidget(new QLabel(tr("Data pogrzebu"), PanelDaneZgon), z, 0);
    zg->addLayout(data(EditDataPog, SpeedButton4, "EditDataPog", "SpeedButton4", 2), z, 1);
    zg->addWidget(new QLabel(tr("Miejsce"), PanelDaneZgon), z, 2);
    zg->addWidget(ComboBoxMiejscePog, z++, 3);
    zg->addWidget(new QLabel(tr("Data pochówku"), PanelDaneZgon), z, 0);
    zg->addLayout(data(EditDataPoch, SpeedButton5, "EditDataPoch", "SpeedButton5", 3), z, 1);
    zg->addWidget(new QLabel(tr("Miejsce"), PanelDaneZgon), z, 2);
    zg->addWidget(ComboBoxMiejscePochowku, z++, 3);
    zg->addWidget(new QLabel(tr("Forma"), PanelDaneZgon), z, 0);
    zg->addWidget(ComboBoxTypPochowku, z, 1);
    // Shares its cell with ComboBoxTypPochowku. UstawTrybPrzegladarki shows one of the two, the
    // list for editing and this read-only text in browser mode, so they do not overlap on screen.
    zg->addWidget(EditFormaPochowku, z++, 1);
    MemoOpisZgonu = new QPlainTextEdit(PanelDaneZgon);
    MemoOpisZgonu->setObjectName(QStringLiteral("MemoOpisZgonu"));
    MemoOpisZgonu->setMaximumHeight(50);
    BitBtnOpisZgonu = new QPushButton(tr("Edytuj"), PanelDaneZgon);
    BitBtnOpisZgonu->setObjectName(QStringLiteral("BitBtnOpisZgonu"));
    zg->addWidget(new QLabel(tr("Uwagi dot. zgonu"), PanelDaneZgon), z, 0);
    zg->addWidget(MemoOpisZgonu, z, 1, 1, 2);
    zg->addWidget(BitBtnOpisZgonu, z++, 3, Qt::AlignTop | Qt::AlignLeft);
    // The whole panel is one row of the outer grid, spanning its four columns, so OdswiezStan can
    // hide the death data by hiding a single widget.
    lewa->addWidget(PanelDaneZgon, r++, 0, 1, 4);

    return r;
}

// The living person's data, the residence, occupation, interests, family
// and notes, from row r.
void TFormDOsobowe::BudujZyciorys(QGridLayout* lewa, int r)
{
    // The counterpart of PanelDaneZgon: OdswiezStan shows this panel for a living person and the
    // other one for a deceased person.
    PanelDaneDlaZyjacej = new QFrame(this);
    PanelDaneDlaZyjacej->setObjectName(QStringLiteral("PanelDaneDlaZyjacej"));
    auto* zy = new QGridLayout(PanelDaneDlaZyjacej);
    zy->setContentsMargins(0, 0, 0, 0);
    MEDataImienin = new QLineEdit(PanelDaneDlaZyjacej);
    MEDataImienin->setObjectName(QStringLiteral("MEDataImienin"));
    // The mask fixes the dash and accepts digits around it, but positions may stay blank. It does
    // not check that the day and month exist: "99-99" can be typed.
    MEDataImienin->setInputMask(QStringLiteral("99-99"));
    MEDataImienin->setMaxLength(5);
    MEDataImienin->setMaximumWidth(70);
    LETel1 = new QLineEdit(PanelDaneDlaZyjacej);
    LETel1->setObjectName(QStringLiteral("LETel1"));
    LEemail1 = new QLineEdit(PanelDaneDlaZyjacej);
    LEemail1->setObjectName(QStringLiteral("LEemail1"));
    LEemail1->setToolTip(tr("Kliknij dwa razy aby wysłać e-mail"));
    zy->addWidget(new QLabel(tr("Imieniny [dd-mm]"), PanelDaneDlaZyjacej), 0, 0);
    zy->addWidget(MEDataImienin, 0, 1);
    zy->addWidget(new QLabel(tr("Tel."), PanelDaneDlaZyjacej), 0, 2);
    zy->addWidget(LETel1, 0, 3);
    zy->addWidget(new QLabel(tr("E-mail"), PanelDaneDlaZyjacej), 1, 0);
    zy->addWidget(LEemail1, 1, 1, 1, 3);
    lewa->addWidget(PanelDaneDlaZyjacej, r++, 0, 1, 4);

    LEAdresMiasto = Combo("LEAdresMiasto");
    CBZainteresowania = Combo("CBZainteresowania");
    CBZawodWykonywany = Combo("CBZawodWykonywany");
    lewa->addWidget(Etykieta(tr("Miejsce zam.")), r, 0);
    lewa->addWidget(LEAdresMiasto, r, 1);
    lewa->addWidget(Etykieta(tr("Zawód wyk.")), r, 2);
    lewa->addWidget(CBZawodWykonywany, r++, 3);
    lewa->addWidget(Etykieta(tr("Zainteresowania")), r, 0);
    lewa->addWidget(CBZainteresowania, r++, 1, 1, 3);
    EditGrupa = new QLineEdit(this);
    EditGrupa->setObjectName(QStringLiteral("EditGrupa"));
    EditGrupa->setToolTip(tr("Wpisz grupy do, których należy osoba. Grupy rozdzielaj średnikiem."));
    BitBtnWybierz = new QPushButton(tr("Wybierz"), this);
    BitBtnWybierz->setObjectName(QStringLiteral("BitBtnWybierz"));
    auto* grupa = new QHBoxLayout;
    grupa->addWidget(EditGrupa, 1);
    grupa->addWidget(BitBtnWybierz);
    lewa->addWidget(Etykieta(tr("Rodzina")), r, 0);
    lewa->addLayout(grupa, r++, 1, 1, 3);
    MemoNotatki = new QPlainTextEdit(this);
    MemoNotatki->setObjectName(QStringLiteral("MemoNotatki"));
    BitBtnOpis = new QPushButton(tr("Edytuj"), this);
    BitBtnOpis->setObjectName(QStringLiteral("BitBtnOpis"));
    lewa->addWidget(Etykieta(tr("Notatki")), r, 0, Qt::AlignTop);
    lewa->addWidget(MemoNotatki, r, 1, 1, 2);
    lewa->addWidget(BitBtnOpis, r++, 3, Qt::AlignTop | Qt::AlignLeft);
    // r has already moved past the notes, so r - 1 is their row. Starting from 11 the notes sit in
    // row 15 and r ends at 16. This row takes the spare height when the window grows.
    lewa->setRowStretch(r - 1, 1);
}

// Picture, marks and the linked windows.
void TFormDOsobowe::BudujPrawaKolumne(QVBoxLayout* prawa)
{
    QFont pogrubiona = Label26->font();
    // The box receives functions instead of values. They ask m_editor at the moment they are
    // called, so nothing has to be handed to the box when the person changes; PrzerysujZdjecie
    // only requests a repaint.
    PaintBoxZdjecie = new EditorPictureBox([this] { return m_editor.SciezkaZdjecia(); },
                                           [this] { return m_editor.RodzajZastepczy(); },
                                           [this] { m_editor.PokazWstawZdjecieDomyslne(); }, this);
    PaintBoxZdjecie->setMinimumSize(150, 180);
    prawa->addWidget(PaintBoxZdjecie);
    LabelWiek = new QLabel(this);
    LabelWiek->setObjectName(QStringLiteral("LabelWiek"));
    LabelWiek->setFont(pogrubiona);
    prawa->addWidget(LabelWiek);
    auto* ident = new QHBoxLayout;
    EditUserID = new QLineEdit(this);
    EditUserID->setObjectName(QStringLiteral("EditUserID"));
    EditUserID->setToolTip(tr("Identyfikator osoby, definiowany przez użytkownika"));
    ident->addWidget(new QLabel(tr("Ident."), this));
    ident->addWidget(EditUserID);
    prawa->addLayout(ident);
    // Creates a check box, stores it in the member passed by reference and adds it to the column,
    // so the order of the calls below is the order on screen.
    const auto pole = [this, prawa](QCheckBox*& c, const char* nazwa, const QString& tekst) {
        c = new QCheckBox(tekst, this);
        c->setObjectName(QLatin1String(nazwa));
        prawa->addWidget(c);
    };
    pole(CheckBoxDaneKompletne, "CheckBoxDaneKompletne", tr("Dane kompletne"));
    pole(CheckBoxDaneZastrzezone, "CheckBoxDaneZastrzezone", tr("Dane zastrzeżone"));
    pole(CheckBoxPrzypominajORocznicach, "CheckBoxPrzypominajORocznicach", tr("Przypominaj o rocznicach"));
    pole(CheckBoxBezdzietna, "CheckBoxBezdzietna", tr("Osoba bezdzietna"));
    pole(CheckBoxBrakWspolmalzonkow, "CheckBoxBrakWspolmalzonkow", tr("Brak współmałżonków"));
    PanelOznaczenie = new QLabel(tr("Kolor"), this);
    PanelOznaczenie->setObjectName(QStringLiteral("PanelOznaczenie"));
    PanelOznaczenie->setToolTip(tr("Kolor w jakim wyświetlane są dane osoby na liście osób"));
    PanelOznaczenie->setFrameShape(QFrame::Panel);
    PanelOznaczenie->setAlignment(Qt::AlignCenter);
    PanelOznaczenie->setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so the mouse release is caught in eventFilter. Polacz installs
    // the same filter on the child widgets again; Qt keeps a single entry for a repeated filter,
    // so one click is still handled once.
    PanelOznaczenie->installEventFilter(this);
    prawa->addWidget(PanelOznaczenie);
    const auto przycisk = [this, prawa](QPushButton*& b, const char* nazwa, const QString& tekst) {
        b = new QPushButton(tekst, this);
        b->setObjectName(QLatin1String(nazwa));
        // Push buttons in a dialog are automatic default buttons unless told otherwise. Without
        // this line a focused button would take Enter over from BitBtn6, the default button.
        b->setAutoDefault(false);
        prawa->addWidget(b);
    };
    przycisk(BitBtn3adr, "BitBtn3adr", tr("&Adresy / telefony"));
    przycisk(BitBtn5inne, "BitBtn5inne", tr("&Pozostałe dane"));
    // The ampersand put in front makes the first letter of the translated text the Alt shortcut,
    // whatever the language.
    przycisk(BitBtn4dok, "BitBtn4dok", QLatin1Char('&') + GetTekst(308));
    przycisk(BitBtn2zda, "BitBtn2zda", QLatin1Char('&') + GetTekst(66));
    przycisk(BitBtn1zd, "BitBtn1zd", tr("&Multimedia"));
    przycisk(BitBtnZrodla, "BitBtnZrodla", QLatin1Char('&') + GetTekst(286));
    przycisk(BitBtnKomentarze, "BitBtnKomentarze", tr("Komentarze"));
    przycisk(BitBtnZadania, "BitBtnZadania", tr("Zadania"));
    przycisk(BitBtnMonografia, "BitBtnMonografia", GetTekst(294));
    przycisk(BitBtnKartaGrobu, "BitBtnKartaGrobu", QLatin1Char('&') + GetTekst(309));
    auto* wydruk = new QHBoxLayout;
    SpeedButtonWydruk = new QToolButton(this);
    SpeedButtonWydruk->setObjectName(QStringLiteral("SpeedButtonWydruk"));
    SpeedButtonWydruk->setText(tr("Wydruk"));
    // Left empty here. Polacz adds the two actions, and PokazMenuWydruk enables them just before
    // the menu opens.
    PopupMenuWydruk = new QMenu(this);
    PopupMenuWydruk->setObjectName(QStringLiteral("PopupMenuWydruk"));
    SpeedButtonKalkulator = new QToolButton(this);
    SpeedButtonKalkulator->setObjectName(QStringLiteral("SpeedButtonKalkulator"));
    SpeedButtonKalkulator->setText(tr("Kalkulator"));
    wydruk->addWidget(SpeedButtonWydruk);
    wydruk->addWidget(SpeedButtonKalkulator);
    prawa->addLayout(wydruk);
    prawa->addStretch(1);
}

// The id, the date of the last change and the buttons of the bottom line.
QHBoxLayout* TFormDOsobowe::BudujDol()
{
    auto* dol = new QHBoxLayout;
    LabelID = new QLabel(this);
    LabelID->setObjectName(QStringLiteral("LabelID"));
    LabelDataModyfikacji = new QLabel(this);
    LabelDataModyfikacji->setObjectName(QStringLiteral("LabelDataModyfikacji"));
    BitBtnKopiujDane = new QPushButton(tr("Kopiuj"), this);
    BitBtnKopiujDane->setObjectName(QStringLiteral("BitBtnKopiujDane"));
    BitBtnKopiujDane->setToolTip(tr("Kopiuj dane osoby do schowka systemu Windows"));
    BitBtnKopiujDane->setAutoDefault(false);
    BitBtnWklejDane = new QPushButton(tr("Wklej"), this);
    BitBtnWklejDane->setObjectName(QStringLiteral("BitBtnWklejDane"));
    BitBtnWklejDane->setToolTip(tr("Wstaw skopiowane dane"));
    BitBtnWklejDane->setAutoDefault(false);
    BitBtn6 = new QPushButton(tr("Zapisz"), this);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    // Enter in a single-line field therefore saves, unless the field or eventFilter uses the key
    // itself.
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
    dol->addWidget(BitBtnKopiujDane);
    dol->addWidget(BitBtnWklejDane);
    dol->addWidget(BitBtn6);
    dol->addWidget(BitBtn7);
    return dol;
}

// Runs when the form is built and again on each PokazOsobe, so the mode is read anew for every
// use. It decides which buttons exist for the user and which fields are read-only; OdswiezStan
// later sets the states that depend on the person.
void TFormDOsobowe::UstawTrybPrzegladarki()
{
    const bool przegladarka = WersjaPrzegladarki();
    BitBtn6->setVisible(!przegladarka);
    SpeedButton1->setVisible(!przegladarka);
    SpeedButton2->setVisible(!przegladarka);
    SpeedButton4->setVisible(!przegladarka);
    SpeedButton5->setVisible(!przegladarka);
    BitBtnWybierz->setVisible(!przegladarka);
    BitBtnKopiujDane->setVisible(!przegladarka);
    BitBtnWklejDane->setVisible(!przegladarka);
    ComboBoxTypPochowku->setVisible(!przegladarka);
    EditFormaPochowku->setVisible(przegladarka);
    for (QLineEdit* e :
         {EditUserID, EditGrupa, EditDataUr, EditDataZgonu, EditDataPog, EditDataPoch, MEDataImienin, LETel1, LEemail1})
        e->setReadOnly(przegladarka);
    for (QPlainTextEdit* m : {MemoNotatki, MemoOpisZgonu})
        m->setReadOnly(przegladarka);
    if (przegladarka) {
        for (QComboBox* c : findChildren<QComboBox*>()) {
            // This list keeps its items, because PokazPola selects in it by index. It needs no
            // conversion, being hidden in browser mode in favour of EditFormaPochowku.
            if (c == ComboBoxTypPochowku)
                continue;
            // On a form already connected, clear() would report an empty text, and PoZmianieCombo
            // would write it over the person's value in Pola.
            const QSignalBlocker blokada(c);
            c->clear();
            // With the list empty only an editable box can still show a text, because UstawTekst
            // could not find a matching item.
            c->setEditable(true);
        }
        BitBtnOpis->setText(GetTekst(146));
        BitBtnOpisZgonu->setText(GetTekst(146));
    }
}

// Connects one combo box to one text member of PersonFields. The pointer to member lets a single
// handler serve all the text combo boxes; it is bound once and used for both the write and the
// choice of notification.
void TFormDOsobowe::PoZmianieCombo(QComboBox* combo, QString PersonFields::*pole)
{
    connect(combo, &QComboBox::currentTextChanged, this, [this, combo, pole](const QString& tekst) {
        // PokazPola and OdswiezPodpowiedzi set the flag while they write to the widgets. Without
        // this test, showing a person would count as editing.
        if (m_editor.Ladowanie)
            return;
        QString t = tekst;
        if (combo->isEditable() && combo->lineEdit()) {
            const int kursor = combo->lineEdit()->cursorPosition();
            // PierwszaLitera works on the copy t and reports whether the field must be rewritten.
            // The box's signals are blocked for the rewrite, or this handler would be entered
            // again for the text it has just set.
            if (m_editor.PierwszaLitera(t, kursor)) {
                const QSignalBlocker blokada(combo);
                combo->setEditText(t);
                combo->lineEdit()->setCursorPosition(1);
                // Leaves the caret after the first letter and the rest selected, so further typing
                // replaces it. With t equal to "Anna" the selection starts at 1 and covers 3
                // characters, "nna".
                combo->lineEdit()->setSelection(1, t.size() - 1);
            }
        }
        // Stores the corrected text and not the signal's argument, and does so before the
        // notification, so the editor finds the new value in Pola.
        m_editor.Pola.*pole = t;
        // The six name and title fields, together with the four event places below, are reported
        // through ZmianaNazwiska; the others go through ZmianaPola. So a new Imie or MiejsceUr
        // takes the first way, a new Wyznanie or Miejscowosc the second. In browser mode
        // everything takes the second.
        const bool zmianaNaglowka = pole == &PersonFields::Nazwisko || pole == &PersonFields::Rodowe ||
                                    pole == &PersonFields::Imie || pole == &PersonFields::DrugieImie ||
                                    pole == &PersonFields::Tytul || pole == &PersonFields::Przyrostek;
        if (WersjaPrzegladarki())
            m_editor.ZmianaPola();
        else if (zmianaNaglowka || pole == &PersonFields::MiejsceUr || pole == &PersonFields::MiejsceZgonu ||
                 pole == &PersonFields::MiejscePog || pole == &PersonFields::MiejscePochowku)
            m_editor.ZmianaNazwiska();
        else
            m_editor.ZmianaPola();
    });
}

// Must run once, after Buduj: the widgets have to exist, and a second run would double the
// connections, so each change would be reported twice.
void TFormDOsobowe::Polacz()
{
    // The lambdas below capture this reference. It names the member m_editor, not a local object,
    // so they stay valid after Polacz returns, for as long as the form lives.
    PersonEditor& e = m_editor;
    PoZmianieCombo(LENazwisko, &PersonFields::Nazwisko);
    PoZmianieCombo(LENazwiskoRodowe, &PersonFields::Rodowe);
    PoZmianieCombo(LEImie, &PersonFields::Imie);
    PoZmianieCombo(LEDrugieImie, &PersonFields::DrugieImie);
    PoZmianieCombo(ComboBoxTytul, &PersonFields::Tytul);
    PoZmianieCombo(ComboBoxPrzyrostek, &PersonFields::Przyrostek);
    PoZmianieCombo(ComboBoxMiejsceUr, &PersonFields::MiejsceUr);
    PoZmianieCombo(ComboBoxNarodowosc, &PersonFields::Narodowosc);
    PoZmianieCombo(ComboBoxWyznanie, &PersonFields::Wyznanie);
    PoZmianieCombo(ComboBoxMiejsceZgonu, &PersonFields::MiejsceZgonu);
    PoZmianieCombo(ComboBoxPrzyczynaZgonu, &PersonFields::PrzyczynaZgonu);
    PoZmianieCombo(ComboBoxMiejscePog, &PersonFields::MiejscePog);
    PoZmianieCombo(ComboBoxMiejscePochowku, &PersonFields::MiejscePochowku);
    PoZmianieCombo(LEAdresMiasto, &PersonFields::Miejscowosc);
    PoZmianieCombo(CBZainteresowania, &PersonFields::Zainteresowania);
    PoZmianieCombo(CBZawodWykonywany, &PersonFields::ZawodWykonywany);
    connect(ComboBoxTypPochowku, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_editor.Ladowanie)
            return;
        // The index is -1 when nothing is selected; it is stored as 0, the empty entry.
        m_editor.Pola.TypPochowku = qMax(0, i);
        m_editor.ZmianaNazwiska();
    });
    const auto tekstowe = [this](QLineEdit* pole, QString PersonFields::*cel) {
        connect(pole, &QLineEdit::textChanged, this, [this, cel](const QString& t) {
            if (m_editor.Ladowanie)
                return;
            m_editor.Pola.*cel = t;
            m_editor.ZmianaPola();
        });
    };
    // The name day is kept as the masked field shows it ("  -  " when empty).
    connect(MEDataImienin, &QLineEdit::textChanged, this, [this] {
        if (m_editor.Ladowanie)
            return;
        // displayText() keeps the blank positions, which text() would drop. With only the day
        // typed it gives "12-  " where text() gives "12-". PokazPola compares in the same form, so
        // both places must change together.
        m_editor.Pola.DataImienin = MEDataImienin->displayText();
        m_editor.ZmianaPola();
    });
    tekstowe(LETel1, &PersonFields::Telefon);
    tekstowe(LEemail1, &PersonFields::Email);
    tekstowe(EditGrupa, &PersonFields::Grupa);
    tekstowe(EditUserID, &PersonFields::UserID);
    const auto memo = [this](QPlainTextEdit* pole, QString PersonFields::*cel) {
        connect(pole, &QPlainTextEdit::textChanged, this, [this, pole, cel] {
            if (m_editor.Ladowanie)
                return;
            // The text widget separates lines with a single line feed, while Pola holds carriage
            // return and line feed: "a\nb" is stored as "a\r\nb". PokazPola converts the other way
            // before it compares and shows.
            m_editor.Pola.*cel = pole->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            m_editor.ZmianaPola();
        });
    };
    memo(MemoNotatki, &PersonFields::Notatki);
    memo(MemoOpisZgonu, &PersonFields::OpisZgonu);
    // The colour of a date follows each change, also while a person is loaded. During loading the
    // text is only checked; otherwise ZmianaDaty passes it to the editor and its answer decides
    // the colour.
    const auto data = [this](QLineEdit* pole, DatePole ktora) {
        connect(pole, &QLineEdit::textChanged, this, [this, pole, ktora](const QString& t) {
            const bool poprawna = m_editor.Ladowanie ? IsValidDateText(t) : m_editor.ZmianaDaty(ktora, t);
            UstawKolorDaty(pole, poprawna);
        });
    };
    data(EditDataUr, DatePole::Urodzenie);
    data(EditDataZgonu, DatePole::Zgon);
    data(EditDataPog, DatePole::Pogrzeb);
    data(EditDataPoch, DatePole::Pochowek);
    // toggled is also emitted when the program calls setChecked(), so this handler needs the
    // Ladowanie test, unlike the clicked handlers below.
    const auto flaga = [this](QCheckBox* c, bool PersonFields::*cel) {
        connect(c, &QCheckBox::toggled, this, [this, cel](bool on) {
            if (m_editor.Ladowanie)
                return;
            m_editor.Pola.*cel = on;
            m_editor.ZmianaPola();
        });
    };
    flaga(CheckBoxDaneKompletne, &PersonFields::DaneKompletne);
    flaga(CheckBoxDaneZastrzezone, &PersonFields::DaneZastrzezone);
    flaga(CheckBoxPrzypominajORocznicach, &PersonFields::Rocznice);
    flaga(CheckBoxBezdzietna, &PersonFields::Bezdzietna);
    flaga(CheckBoxBrakWspolmalzonkow, &PersonFields::BrakWspolmalzonkow);
    // clicked is not emitted by setChecked(), so PokazPola can set the box without starting
    // CBZmarlyClick. In browser mode the fields are shown again afterwards, so the box returns to
    // whatever the editor holds in Pola.
    connect(CBZmarly, &QCheckBox::clicked, this, [this](bool on) {
        m_editor.CBZmarlyClick(on);
        if (WersjaPrzegladarki())
            PokazPola();
    });
    // The numbers passed below are the values of Plec: 0 for a woman, 1 for a man, 2 for
    // unspecified. PokazPola and OdswiezStan use the same coding.
    const auto radio = [this](QRadioButton* r, int plec) {
        connect(r, &QRadioButton::clicked, this, [this, plec] {
            m_editor.ComboBoxPleclChange(plec);
            if (WersjaPrzegladarki())
                PokazPola();
        });
    };
    radio(RadioButtonPK, 0);
    radio(RadioButtonPM, 1);
    radio(RadioButtonPN, 2);

    connect(SpeedButton1, &QToolButton::clicked, this, [&e] { e.DataZDialogu(DatePole::Urodzenie); });
    connect(SpeedButton2, &QToolButton::clicked, this, [&e] { e.DataZDialogu(DatePole::Zgon); });
    connect(SpeedButton4, &QToolButton::clicked, this, [&e] { e.DataZDialogu(DatePole::Pogrzeb); });
    connect(SpeedButton5, &QToolButton::clicked, this, [&e] { e.DataZDialogu(DatePole::Pochowek); });
    connect(SpeedButton6, &QToolButton::clicked, this, [&e] { e.EdycjaCeremonialChrzest(); });
    connect(SpeedButtonPrev, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(true); });
    connect(SpeedButtonNext, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(false); });
    connect(SpeedButtonFormularz, &QToolButton::clicked, this, [&e] { e.PokazFormularzRodzinny(); });
    connect(SpeedButtonTree, &QToolButton::clicked, this, [this] {
        // The point is the button's lower left corner in screen coordinates, taken at the time of
        // the click because the window may have moved.
        m_editor.PokazDrzewoOsoby(true, SpeedButtonTree->mapToGlobal(QPoint(0, SpeedButtonTree->height())));
    });
    connect(BitBtn3adr, &QPushButton::clicked, this, [&e] { e.BitBtn3adrClick(); });
    connect(BitBtn5inne, &QPushButton::clicked, this, [&e] { e.BitBtn5inneClick(); });
    connect(BitBtn4dok, &QPushButton::clicked, this, [&e] { e.ZadaniaAdd(); });
    connect(BitBtn2zda, &QPushButton::clicked, this, [&e] { e.BitBtn2zdaClick(); });
    connect(BitBtn1zd, &QPushButton::clicked, this, [&e] { e.BitBtn1zdClick(); });
    connect(BitBtnZrodla, &QPushButton::clicked, this, [&e] { e.BitBtnZrodlaClick(); });
    connect(BitBtnKomentarze, &QPushButton::clicked, this, [&e] { e.SpeedButtonKomentOldClick(); });
    connect(BitBtnZadania, &QPushButton::clicked, this, [&e] { e.DodajZadanie(); });
    connect(BitBtnMonografia, &QPushButton::clicked, this, [&e] { e.MonografiaClick(); });
    connect(BitBtnKartaGrobu, &QPushButton::clicked, this, [&e] { e.KartaGrobuPokaz(); });
    connect(BitBtnOpis, &QPushButton::clicked, this, [&e] { e.EdytujOpis(false); });
    connect(BitBtnOpisZgonu, &QPushButton::clicked, this, [&e] { e.EdytujOpis(true); });
    connect(BitBtnWybierz, &QPushButton::clicked, this, [&e] { e.BitBtnWybierzClick(); });
    connect(BitBtnKopiujDane, &QPushButton::clicked, this, [&e] { e.BitBtnKopiujDaneClick(); });
    connect(BitBtnWklejDane, &QPushButton::clicked, this, [&e] { e.BitBtnWklejDaneClick(); });
    connect(BitBtn6, &QPushButton::clicked, this, [&e] { e.ZapiszDane(); });
    // Goes through reject(), as Esc does in eventFilter, and not straight to done() as Zamknij
    // does.
    connect(BitBtn7, &QPushButton::clicked, this, [this] { reject(); });
    connect(SpeedButtonKalkulator, &QToolButton::clicked, this, [&e] { e.SpeedButtonWydrukClick(0); });
    connect(SpeedButtonWydruk, &QToolButton::clicked, this, [this] { PokazMenuWydruk(); });
    // The order of the two addAction calls matters to PokazMenuWydruk, which finds the actions by
    // position. The argument is a separate code: position 0 passes 2 and position 1 passes 1,
    // while the calculator button passes 0.
    QAction* raport =
        PopupMenuWydruk->addAction(tr("Raport dane szczegółowe"), this, [&e] { e.SpeedButtonWydrukClick(2); });
    raport->setObjectName(QStringLiteral("Raportdaneszczegolowe"));
    QAction* arkusz =
        PopupMenuWydruk->addAction(tr("Arkusz genealogiczny"), this, [&e] { e.SpeedButtonWydrukClick(1); });
    arkusz->setObjectName(QStringLiteral("Arkuszgenealogiczny"));

    // Leaving a field and double clicks, and the form's keys.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// An entry is enabled only if its hook has been set. This is tested at each opening, so hooks set
// after the form was built are taken into account.
void TFormDOsobowe::PokazMenuWydruk()
{
    const QList<QAction*> akcje = PopupMenuWydruk->actions();
    akcje.value(0)->setEnabled(static_cast<bool>(m_editor.Hooks.raportSzczegolowy));
    akcje.value(1)->setEnabled(static_cast<bool>(m_editor.Hooks.arkusze));
    PopupMenuWydruk->popup(SpeedButtonWydruk->mapToGlobal(QPoint(0, SpeedButtonWydruk->height())));
}

// Only the text colour changes. For a valid date it is read from the form's own palette, not the
// field's, which may still hold the red of an earlier invalid date.
void TFormDOsobowe::UstawKolorDaty(QLineEdit* pole, bool poprawna)
{
    QPalette p = pole->palette();
    p.setColor(QPalette::Text, poprawna ? palette().color(QPalette::WindowText) : QColor(Qt::red));
    pole->setPalette(p);
}

// The mode is set before the person is loaded, because in browser mode it empties the combo boxes;
// done afterwards it would wipe the texts just shown. The picture is repainted last, when the
// editor already has the new person.
void TFormDOsobowe::PokazOsobe(TDaneOsoby& osoba, int tryb, bool pojedyncza, bool powiazania)
{
    UstawTrybPrzegladarki();
    m_editor.PokazOsobe(osoba, tryb, pojedyncza, powiazania);
    PrzerysujZdjecie();
}

void TFormDOsobowe::PokazPola()
{
    const PersonFields& p = m_editor.Pola;
    // The old value is restored at the end instead of false. If the caller was already loading,
    // the flag stays set when this function returns.
    const bool bylo = m_editor.Ladowanie;
    m_editor.Ladowanie = true;
    const struct
    {
        QComboBox* c;
        // A reference into Pola, not a copy. The values cannot change under the loop, because the
        // connected handlers leave Pola alone while Ladowanie is set.
        const QString& t;
    } comba[] = {{LENazwisko, p.Nazwisko},
                 {LENazwiskoRodowe, p.Rodowe},
                 {LEImie, p.Imie},
                 {LEDrugieImie, p.DrugieImie},
                 {ComboBoxTytul, p.Tytul},
                 {ComboBoxPrzyrostek, p.Przyrostek},
                 {ComboBoxMiejsceUr, p.MiejsceUr},
                 {ComboBoxNarodowosc, p.Narodowosc},
                 {ComboBoxWyznanie, p.Wyznanie},
                 {ComboBoxMiejsceZgonu, p.MiejsceZgonu},
                 {ComboBoxPrzyczynaZgonu, p.PrzyczynaZgonu},
                 {ComboBoxMiejscePog, p.MiejscePog},
                 {ComboBoxMiejscePochowku, p.MiejscePochowku},
                 {LEAdresMiasto, p.Miejscowosc},
                 {CBZainteresowania, p.Zainteresowania},
                 {CBZawodWykonywany, p.ZawodWykonywany}};
    // A field that already shows the right text is not written, since setting it would move the
    // caret and drop the selection under the user's hands. The line edits and notes below follow
    // the same rule.
    for (const auto& c : comba)
        if (c.c->currentText() != c.t)
            UstawTekst(c.c, c.t);
    ComboBoxTypPochowku->setCurrentIndex(p.TypPochowku);
    EditFormaPochowku->setText(p.FormaPochowkuTekst);
    const struct
    {
        QLineEdit* e;
        const QString& t;
    } edity[] = {{EditDataUr, p.DataUr},     {EditDataZgonu, p.DataZgonu}, {EditDataPog, p.DataPog},
                 {EditDataPoch, p.DataPoch}, {LETel1, p.Telefon},          {LEemail1, p.Email},
                 {EditGrupa, p.Grupa},       {EditUserID, p.UserID}};
    for (const auto& e : edity)
        if (e.e->text() != e.t)
            e.e->setText(e.t);
    if (MEDataImienin->displayText() != p.DataImienin)
        MEDataImienin->setText(p.DataImienin);
    // Needed besides the handler in Polacz: a field whose text did not change emits no signal and
    // would keep the colour it had before.
    for (QLineEdit* d : {EditDataUr, EditDataZgonu, EditDataPog, EditDataPoch})
        UstawKolorDaty(d, IsValidDateText(d->text()));
    for (auto [m, t] : {std::pair{MemoNotatki, &p.Notatki}, std::pair{MemoOpisZgonu, &p.OpisZgonu}}) {
        // A copy, because replace() works in place and Pola must keep its own line endings.
        // Without the conversion a text of several lines would differ at each comparison and be
        // set again each time.
        QString tekst = *t;
        tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (m->toPlainText() != tekst)
            m->setPlainText(tekst);
    }
    // Checking one radio button unchecks the others of the same parent, whereas setChecked(false)
    // does not clear the one that is currently checked. The call that passes true does the work,
    // so Plec is expected to be 0, 1 or 2.
    RadioButtonPK->setChecked(p.Plec == 0);
    RadioButtonPM->setChecked(p.Plec == 1);
    RadioButtonPN->setChecked(p.Plec == 2);
    CBZmarly->setChecked(p.Zmarly);
    CheckBoxDaneKompletne->setChecked(p.DaneKompletne);
    // In browser mode the box stays empty even for a person marked as restricted. Pola keeps the
    // mark, because the handler does not write while Ladowanie is set.
    CheckBoxDaneZastrzezone->setChecked(p.DaneZastrzezone && !WersjaPrzegladarki());
    CheckBoxPrzypominajORocznicach->setChecked(p.Rocznice);
    CheckBoxBezdzietna->setChecked(p.Bezdzietna);
    CheckBoxBrakWspolmalzonkow->setChecked(p.BrakWspolmalzonkow);
    m_editor.Ladowanie = bylo;
    OdswiezStan();
}

// Refreshes what is derived from the editor's state and leaves the input fields alone. Nothing it
// sets is watched by the change handlers of Polacz, so it can be called by itself without raising
// Ladowanie.
void TFormDOsobowe::OdswiezStan()
{
    const PersonEditor& e = m_editor;
    const PersonFields& p = e.Pola;
    PanelNazwaDrzewa->setText(e.Naglowek);
    LabelID->setText(e.LabelID);
    LabelDataModyfikacji->setText(e.LabelDataModyfikacji);
    LabelWiek->setText(e.Wiek);
    QPalette wiek = LabelWiek->palette();
    // Red and green are fixed colours; any other value of WiekKolor falls back to the form's
    // normal text colour, which also removes the colour left by the previous person.
    wiek.setColor(QPalette::WindowText, e.WiekKolor == PersonEditor::KolorWieku::Czerwony ? QColor(Qt::red)
                                        : e.WiekKolor == PersonEditor::KolorWieku::Zielony
                                            ? QColor(0, 128, 0)
                                            : palette().color(QPalette::WindowText));
    LabelWiek->setPalette(wiek);
    MemoDaneChrztu->setPlainText(QString(e.DaneChrztu).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Captions that follow the sex; the chosen radio in bold.
    const int plec = p.Plec;
    // The captions are chosen from Plec: for 1 they are texts 311, 313 and 43410, for 0 they are
    // 310, 312 and 43411. The last caption has no form of its own for 2 and uses the same text as
    // for 1.
    Label26->setText(GetTekst(plec == 0 ? 310 : plec == 1 ? 311 : 314));
    CBZmarly->setText(GetTekst(plec == 0 ? 312 : plec == 1 ? 313 : 315) + QStringLiteral(" (F10)"));
    CheckBoxBrakWspolmalzonkow->setText(GetTekst(plec == 0 ? 43411 : 43410));
    for (auto [r, n] : {std::pair{RadioButtonPK, 0}, std::pair{RadioButtonPM, 1}, std::pair{RadioButtonPN, 2}}) {
        QFont f = r->font();
        f.setBold(plec == n);
        r->setFont(f);
    }
    QPalette kolor = PanelOznaczenie->palette();
    // The lowest byte of Kolor is red, the next green, the third blue. So 255 gives pure red and
    // 16711680, which is 255 shifted by 16 bits, gives pure blue.
    kolor.setColor(QPalette::WindowText, QColor(p.Kolor & 0xFF, (p.Kolor >> 8) & 0xFF, (p.Kolor >> 16) & 0xFF));
    PanelOznaczenie->setPalette(kolor);
    // Death data for the deceased, the living person's data otherwise.
    PanelDaneZgon->setVisible(p.Zmarly);
    PanelDaneZgon->setEnabled(p.Zmarly);
    PanelDaneDlaZyjacej->setVisible(!p.Zmarly);
    BitBtn6->setEnabled(e.ZapiszEnabled);
    SpeedButtonPrev->setEnabled(e.PoprzedniaEnabled);
    SpeedButtonNext->setEnabled(e.NastepnaEnabled);
    SpeedButtonFormularz->setEnabled(e.FormularzEnabled);
    SpeedButtonTree->setEnabled(e.DrzewoEnabled);
    SpeedButtonKalkulator->setEnabled(e.KalkulatorEnabled);
    BitBtnWklejDane->setEnabled(e.WklejEnabled);
    UstawPrzycisk(BitBtn1zd, e.Multimedia);
    UstawPrzycisk(BitBtn4dok, e.Dokumentacja);
    UstawPrzycisk(BitBtn2zda, e.Zdarzenia);
    UstawPrzycisk(BitBtnZrodla, e.Zrodla);
    UstawPrzycisk(BitBtnMonografia, e.Monografia);
    UstawPrzycisk(BitBtnKartaGrobu, e.KartaGrobu);
    UstawPrzycisk(BitBtnKomentarze, e.Komentarze);
    UstawPrzycisk(BitBtnZadania, e.Zadania);
    UstawPrzycisk(BitBtn3adr, e.Adresy);
    UstawPrzycisk(BitBtn5inne, e.Pozostale);
    SpeedButton6->setEnabled(e.Ceremonia.enabled);
    SpeedButtonWydruk->setEnabled(e.Wydruk.enabled);
    const bool przegladarka = WersjaPrzegladarki();
    // Without a text editor hook these buttons would have nothing to open, so they stay disabled.
    BitBtnOpis->setEnabled(static_cast<bool>(e.Hooks.edytorTekstu));
    BitBtnOpisZgonu->setEnabled(static_cast<bool>(e.Hooks.edytorTekstu));
    // In browser mode a button for an empty text is hidden, as there is nothing to read. When
    // editing they are left visible, so a text can be started from nothing.
    if (przegladarka) {
        BitBtnOpis->setVisible(!p.Notatki.isEmpty());
        BitBtnOpisZgonu->setVisible(!p.OpisZgonu.isEmpty());
    }
}

// Refills the suggestion lists from the editor and leaves the typed texts as they are. In browser
// mode it does nothing, because the boxes there are meant to have no lists. ComboBoxPrzyrostek is
// not refilled; it keeps the fixed entries it was built with.
void TFormDOsobowe::OdswiezPodpowiedzi()
{
    if (WersjaPrzegladarki())
        return;
    const PersonEditor& e = m_editor;
    const bool bylo = m_editor.Ladowanie;
    m_editor.Ladowanie = true;
    for (QComboBox* c :
         {ComboBoxMiejsceUr, ComboBoxMiejsceZgonu, ComboBoxMiejscePog, ComboBoxMiejscePochowku, LEAdresMiasto})
        UstawElementy(c, e.Miejsca);
    UstawElementy(CBZawodWykonywany, e.Zawody);
    UstawElementy(ComboBoxNarodowosc, e.Narodowosci);
    UstawElementy(ComboBoxWyznanie, e.Wyznania);
    UstawElementy(ComboBoxTytul, e.Tytuly);
    // Both surname fields share one list, as do both first name fields below and the five place
    // fields above.
    UstawElementy(LENazwisko, e.Nazwiska);
    UstawElementy(LENazwiskoRodowe, e.Nazwiska);
    UstawElementy(LEImie, e.Imiona);
    UstawElementy(LEDrugieImie, e.Imiona);
    UstawElementy(ComboBoxPrzyczynaZgonu, e.Przyczyny);
    m_editor.Ladowanie = bylo;
}

// Moves the focus where the editor asks. NastepnaPoRodowym leads to the first name, the same field
// as Imie.
void TFormDOsobowe::Fokus(PersonFocus pole)
{
    QWidget* w = nullptr;
    switch (pole) {
    case PersonFocus::Imie:
        w = LEImie;
        break;
    case PersonFocus::DataUr:
        w = EditDataUr;
        break;
    case PersonFocus::DataZgonu:
        w = EditDataZgonu;
        break;
    case PersonFocus::DataPog:
        w = EditDataPog;
        break;
    case PersonFocus::DataPoch:
        w = EditDataPoch;
        break;
    case PersonFocus::MiejsceUr:
        w = ComboBoxMiejsceUr;
        break;
    case PersonFocus::MiejsceZgonu:
        w = ComboBoxMiejsceZgonu;
        break;
    case PersonFocus::MiejscePog:
        w = ComboBoxMiejscePog;
        break;
    case PersonFocus::MiejscePochowku:
        w = ComboBoxMiejscePochowku;
        break;
    case PersonFocus::Zamknij:
        w = BitBtn7;
        break;
    case PersonFocus::NastepnaPoRodowym:
        w = LEImie;
        break;
    }
    // A disabled target is passed over and the focus stays where it is, for example on a death
    // date while its panel is disabled for a living person.
    if (w && w->isEnabled())
        w->setFocus();
}

// Calls done() directly and so skips reject(), the way taken by the Zamknij button and Esc.
void TFormDOsobowe::Zamknij(bool ok)
{
    // The logic closes without a question (a single-mode save, a follow-up request).
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void TFormDOsobowe::PrzerysujZdjecie()
{
    PaintBoxZdjecie->update();
}

// The result is stored as 1 or 0 before PoZamknieciu, so the editor can rely on it there. The base
// class comes last, so the editor has finished its part before the dialog reports its end.
void TFormDOsobowe::done(int result)
{
    m_editor.Wynik = result == QDialog::Accepted ? 1 : 0;
    m_editor.PoZamknieciu();
    RecordEditorDialog::done(result);
}

void TFormDOsobowe::ZaladujSasiada(int id, int indeks)
{
    Q_UNUSED(indeks); // the editor walks the database's own order
    m_editor.PrzejdzDo(id);
}

// With Tryb 10 and the setting on, the focus goes to the Zamknij button, so a stray key does not
// land in the first name. In other cases typing can begin there at once.
void TFormDOsobowe::FormActivate()
{
    if (m_editor.Tryb == 10 && UstawieniaGlobalne::BlokujKursorWPoluImie)
        BitBtn7->setFocus();
    else
        LEImie->setFocus();
}

// Polacz installs this filter on the child widgets that exist at that moment; a widget created
// later needs its own installEventFilter call. Returning true swallows the event. The cases that
// end in break only add an action, and the event still reaches the base class and then the widget.
bool TFormDOsobowe::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // A combo box (or its edit) whose list is closed.
    const auto comboZamkniete = [](QWidget* w) {
        // In an editable combo box the event arrives at the inner line edit, so the parent is
        // tried as well. For null, or for a widget that is neither, the answer is false and the
        // event passes on.
        auto* c = w ? qobject_cast<QComboBox*>(w) : nullptr;
        if (!c && w)
            c = qobject_cast<QComboBox*>(w->parentWidget());
        return c && !c->view()->isVisible();
    };
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool ctrl = k->modifiers().testFlag(Qt::ControlModifier);
        // Seen before the focused control (a combo box would take the arrows).
        if (ctrl && k->key() == Qt::Key_Up) {
            if (SpeedButtonPrev->isEnabled())
                SpeedButtonPrevClick(true);
            // Also swallowed when the button is disabled, at the first person for example;
            // otherwise the key would reach the focused combo box and change its value.
            return true;
        }
        if (ctrl && k->key() == Qt::Key_Down) {
            if (SpeedButtonNext->isEnabled())
                SpeedButtonPrevClick(false);
            // Swallowed for the same reason as Ctrl+Up, here at the last person.
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            // The constructor turned off the base class's own handling of Esc, so this is where
            // the key closes the form.
            reject();
            return true;
        }
        if (k->key() == Qt::Key_F10) {
            // The caption of CBZmarly, set in OdswiezStan, announces this key to the user.
            m_editor.F10();
            return true;
        }
        // On a closed combo box a plain arrow would step to the neighbouring item and silently
        // replace the person's value. With the list open the arrows keep their usual work.
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && !ctrl && comboZamkniete(widget))
            return true;
        // Since the field is read-only, Enter has no use as a line break there and opens the
        // ceremony data instead.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && watched == MemoDaneChrztu) {
            m_editor.EdycjaCeremonialChrzest();
            return true;
        }
        break;
    }
    case QEvent::Wheel:
        // The test looks at the widget with the focus, not at the one under the pointer. While a
        // closed combo box has the focus, turning the wheel over the form's widgets is swallowed,
        // so it cannot change the value by accident.
        if (comboZamkniete(QApplication::focusWidget()))
            return true;
        break;
    case QEvent::FocusOut: {
        // An editable combo box gives the focus to its line edit, so leaving either of the two
        // counts as leaving the field. A box that is not editable has no line edit, hence the null
        // test.
        const auto wyjscie = [&](QComboBox* c) { return widget == c || (c->lineEdit() && widget == c->lineEdit()); };
        if (wyjscie(LEImie))
            m_editor.LEImieExit();
        // Opening the list takes the focus away too, although the user is still choosing. The exit
        // is therefore reported only when the list is not visible, with the text the field holds
        // at that moment.
        for (QComboBox* c :
             {ComboBoxMiejsceUr, ComboBoxMiejsceZgonu, ComboBoxMiejscePog, ComboBoxMiejscePochowku, LEAdresMiasto})
            if (wyjscie(c) && !c->view()->isVisible())
                m_editor.ComboBoxMiejsceUrExit(c->currentText());
        break;
    }
    case QEvent::FocusIn:
        if (widget == LENazwiskoRodowe || (LENazwiskoRodowe->lineEdit() && widget == LENazwiskoRodowe->lineEdit())) {
            // When the editor answers true the field is passed over, and the focus moves two steps
            // on in the tab order.
            if (m_editor.LENazwiskoRodoweEnter()) {
                focusNextChild();
                focusNextChild();
            }
        }
        break;
    case QEvent::MouseButtonDblClick: {
        // The double click is not swallowed, so the widget still gets it after the dialog or
        // action started here returns.
        if (widget == EditDataUr)
            m_editor.DataZDialogu(DatePole::Urodzenie);
        else if (widget == EditDataZgonu)
            m_editor.DataZDialogu(DatePole::Zgon);
        else if (widget == EditDataPog)
            m_editor.DataZDialogu(DatePole::Pogrzeb);
        else if (widget == EditDataPoch)
            m_editor.DataZDialogu(DatePole::Pochowek);
        else if (widget == LEemail1)
            m_editor.LEemail1DblClick();
        else if (widget == MemoDaneChrztu || (widget && widget->parentWidget() == MemoDaneChrztu))
            m_editor.EdycjaCeremonialChrzest();
        else {
            // Pairs each place field with the value that tells the editor which place is meant.
            // The click normally lands on the inner line edit of the box, so both widgets are
            // compared.
            const struct
            {
                QComboBox* c;
                MiejscePole p;
            } miejsca[] = {{ComboBoxMiejsceUr, MiejscePole::Urodzenie},
                           {ComboBoxMiejsceZgonu, MiejscePole::Zgon},
                           {ComboBoxMiejscePog, MiejscePole::Pogrzeb},
                           {ComboBoxMiejscePochowku, MiejscePole::Pochowek},
                           {LEAdresMiasto, MiejscePole::Zamieszkanie}};
            for (const auto& m : miejsca)
                if (widget == m.c || (m.c->lineEdit() && widget == m.c->lineEdit()))
                    m_editor.ComboBoxMiejsceUrDblClick(m.p);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The click on the colour label, which opens the editor's colour handling on release
        // rather than on press.
        if (widget == PanelOznaczenie)
            m_editor.PanelOznaczenieClick();
        break;
    default:
        break;
    }
    // Events not swallowed above go on to the base class, whose answer decides whether the widget
    // sees them.
    return RecordEditorDialog::eventFilter(watched, event);
}
