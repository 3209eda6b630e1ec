/*
 * Builds and runs the dialog for a person's additional data, in which every field is known by a
 * number. The constructor makes one widget per id and keeps it in m_pola; Tekst() and UstawTekst()
 * then move values as plain strings, whatever the widget type. PokazDane() must run before the
 * window is shown, since it loads m_dane, fills the controls and sets the viewer mode. Edits
 * arrive in zmiana(), which raises the changed flag that reject() later asks about, while
 * m_ladowanie silences it whenever the code itself writes to the controls.
 */
#include "editors/ui/TFormDaneDodoatkowe.h"

#include "editors/ui/DialogParts.h"

#include "model/KVBaza.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The lists of the dialog (the others are plain fields).
bool jestLista(int fieldId)
{
    // These ids get a combo box. The constructor, PokazDane() and EditAtrName1DropDown() use
    // static_cast to QComboBox on the strength of this list, so an id removed here must lose its
    // casts too. From 410 on, the even ids are attribute names; the odd ones are their values and
    // stay plain line edits.
    switch (fieldId) {
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 410:
    case 412:
    case 414:
    case 416:
        return true;
    default:
        return false;
    }
}

// Takes the text by value, so the replacement touches only the copy: "a\r\nb" becomes "a\nb".
// Tekst() does the reverse on the way out.
QString doKontrolki(QString t)
{
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TFormDaneDodoatkowe::TFormDaneDodoatkowe(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Pozostałe dane"));
    auto* v = new QVBoxLayout(this);
    PanelTytul = PanelTytulu(this);
    v->addWidget(PanelTytul);

    // Every id that is laid out below must come from PolaId(), because m_pola.value() gives null
    // for an id that was not created here.
    for (int id : OtherData::PolaId()) {
        QWidget* w = nullptr;
        if (jestLista(id)) {
            auto* c = new DropDownCombo(this);
            c->setEditable(true);
            // Without this, pressing Enter in the editable box would add the typed text to its
            // list.
            c->setInsertPolicy(QComboBox::NoInsert);
            // Among the list ids only 410, 412, 414 and 416 pass this test; their lists are filled
            // when they are opened.
            if (id >= 410)
                c->beforePopup = [this] { EditAtrName1DropDown(); };
            connect(c, &QComboBox::editTextChanged, this, &TFormDaneDodoatkowe::zmiana);
            w = c;
        } else if (id == 90) {
            auto* m = new QPlainTextEdit(this);
            connect(m, &QPlainTextEdit::textChanged, this, &TFormDaneDodoatkowe::zmiana);
            w = m;
        } else {
            auto* e = new QLineEdit(this);
            if (id == 16) {
                // The character after the semicolon is the blank, here a space, so an empty field
                // displays as two spaces, a hyphen and two spaces.
                e->setInputMask(QStringLiteral("99-99; "));
                e->setMaximumWidth(70);
            }
            connect(e, &QLineEdit::textChanged, this, &TFormDaneDodoatkowe::zmiana);
            w = e;
        }
        m_pola.insert(id, w);
    }
    // These two lists need no database, so they are filled once here and not at each load.
    static_cast<QComboBox*>(m_pola.value(23))->addItems(OtherData::GrupyKrwi());
    static_cast<QComboBox*>(m_pola.value(21))->addItems(OtherData::Statusy());

    auto* gora = new QHBoxLayout;
    auto* lewa = new QFormLayout;
    lewa->addRow(tr("Zawód wyuczony"), m_pola.value(19));
    lewa->addRow(tr("Zawód wykonywany"), m_pola.value(20));
    lewa->addRow(tr("Wykształcenie"), m_pola.value(22));
    lewa->addRow(tr("Grupa krwi"), m_pola.value(23));
    auto* imieniny = new QHBoxLayout;
    imieniny->addWidget(m_pola.value(16));
    imieniny->addWidget(new QLabel(tr("[dd-MM]"), this));
    imieniny->addStretch(1);
    lewa->addRow(tr("Data imienin"), imieniny);
    lewa->addRow(tr("Zainteresowania"), m_pola.value(240));
    lewa->addRow(tr("Status"), m_pola.value(21));
    lewa->addRow(tr("Pseudonim"), m_pola.value(222));
    gora->addLayout(lewa, 1);
    auto* wlasne = new QGroupBox(tr("Dane własne"), this);
    auto* fw = new QFormLayout(wlasne);
    // Pairs label numbers 1 to 4 with ids 1, 27, 28 and 29, so label 2 stands beside field 27. The
    // labels stay empty until PokazDane() sets their text.
    int n = 1;
    for (int id : {1, 27, 28, 29}) {
        auto* l = new QLabel(wlasne);
        m_etykietyWlasne.insert(n++, l);
        fw->addRow(l, m_pola.value(id));
    }
    gora->addWidget(wlasne, 1);
    v->addLayout(gora);

    auto* atrybuty = new QGroupBox(this);
    auto* g = new QGridLayout(atrybuty);
    g->addWidget(new QLabel(tr("Nazwy atrybutów"), atrybuty), 0, 0);
    g->addWidget(new QLabel(tr("Wartości atrybutów"), atrybuty), 0, 1);
    // Row 0 holds the headings. For i = 0 the pair 410 and 411 goes to row 1, for i = 3 the pair
    // 416 and 417 goes to row 4.
    for (int i = 0; i < 4; ++i) {
        g->addWidget(m_pola.value(410 + 2 * i), i + 1, 0);
        g->addWidget(m_pola.value(411 + 2 * i), i + 1, 1);
    }
    v->addWidget(atrybuty);
    v->addWidget(new QLabel(tr("Opis osoby"), this));
    v->addWidget(m_pola.value(90), 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BitBtn1 = new QPushButton(tr("Zapisz"), this);
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    BitBtn1->setDefault(true);
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtnZamknij);
    v->addLayout(dol);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormDaneDodoatkowe::BitBtn1Click);
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormDaneDodoatkowe::reject);
}

TFormDaneDodoatkowe::~TFormDaneDodoatkowe() = default;

void TFormDaneDodoatkowe::UstawTytul(const QString& tytul)
{
    PanelTytul->setText(tytul);
}

// Finds the widget's kind at run time. An unknown id yields a null widget, all three casts fail
// and the result is an empty string.
QString TFormDaneDodoatkowe::Tekst(int fieldId) const
{
    QWidget* w = m_pola.value(fieldId);
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) // the name day as shown, blanks and hyphen included
        return e->inputMask().isEmpty() ? e->text() : e->displayText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return {};
}

// Writing to a control fires its change signal, so callers raise m_ladowanie first.
void TFormDaneDodoatkowe::UstawTekst(int fieldId, const QString& tekst)
{
    QWidget* w = m_pola.value(fieldId);
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(tekst);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(tekst);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(doKontrolki(tekst));
}

void TFormDaneDodoatkowe::PokazDane(TDaneOsoby& osoba, bool przegladarka)
{
    m_przegladarka = przegladarka;
    for (int n = 1; n <= 4; ++n)
        m_etykietyWlasne.value(n)->setText(OtherData::NazwaPolaWlasnego(n));
    BitBtn1->setVisible(!przegladarka);
    for (int id : OtherData::PolaId()) {
        QWidget* w = m_pola.value(id);
        // Combos are not locked here, as zmiana() restores them in the viewer. Field 222 stays
        // writable there, but BitBtn1Click() returns before saving.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(przegladarka && id != 222);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(przegladarka);
    }
    m_dane.PokazDane(osoba);
    // Without the flag, each UstawTekst() below would reach zmiana() and mark a freshly loaded
    // person as changed. Filling the lists stays under it too, since that can also alter a combo's
    // text.
    m_ladowanie = true;
    for (int id : OtherData::PolaId())
        UstawTekst(id, m_dane.Tekst(id));
    if (!przegladarka && gBaza) {
        const QStringList zawody = OtherData::Zawody(*gBaza);
        UstawListe(static_cast<QComboBox*>(m_pola.value(19)), zawody);
        UstawListe(static_cast<QComboBox*>(m_pola.value(20)), zawody);
        UstawListe(static_cast<QComboBox*>(m_pola.value(22)), OtherData::Wyksztalcenie(*gBaza));
    }
    m_ladowanie = false;
}

void TFormDaneDodoatkowe::zmiana()
{
    if (m_ladowanie)
        return;
    m_dane.ZmienioneDane = true;
    if (m_przegladarka) {
        // The lists cannot be changed in the viewer edition: put back at once.
        m_ladowanie = true;
        // Holds the same nine ids as jestLista(), so a new list field belongs in both. The raised
        // flag stops these writes from calling back into this branch without end.
        for (int id : {19, 20, 22, 21, 23, 410, 412, 414, 416})
            UstawTekst(id, m_dane.Tekst(id));
        m_ladowanie = false;
        m_dane.ZmienioneDane = false;
    }
}

// Runs just before one of the attribute name lists opens and refreshes all four with the names
// then in the database.
void TFormDaneDodoatkowe::EditAtrName1DropDown()
{
    if (m_przegladarka || !gBaza)
        return;
    const QStringList nazwy = OtherData::NazwyAtrybutow(*gBaza);
    for (int id : {410, 412, 414, 416})
        UstawListe(static_cast<QComboBox*>(m_pola.value(id)), nazwy);
}

void TFormDaneDodoatkowe::ZapiszDane()
{
    // Collects every field, changed or not, so the logic receives the complete set in one call.
    // With no database nothing is written and the changed flag stays as it was.
    QHash<int, QString> pola;
    for (int id : OtherData::PolaId())
        pola.insert(id, Tekst(id));
    if (gBaza)
        m_dane.ZapiszDane(*gBaza, pola);
}

void TFormDaneDodoatkowe::BitBtn1Click()
{
    if (m_przegladarka)
        return;
    ZapiszDane();
    accept();
}

// QDialog also comes here on Escape and on the title bar's close button, so the question about
// unsaved changes covers those as well.
void TFormDaneDodoatkowe::reject()
{
    if (m_przegladarka) {
        m_dane.ZapisanoDane = false;
        ProgramDialog::reject();
        return;
    }
    // The callback saves and reports success by the changed flag having gone down. Any decision
    // other than Zamknij leaves the window open.
    const auto decyzja = PytajPrzyZamknieciu(m_dane.ZmienioneDane, [this] {
        ZapiszDane();
        return !m_dane.ZmienioneDane;
    });
    if (decyzja == ZamkniecieDialogu::Zamknij)
        ProgramDialog::reject();
}

TFormDaneDodoatkowe& FormDaneDodoatkowe()
{
    // Created at the first call, which therefore needs a running QApplication, and then reused for
    // every person.
    static TFormDaneDodoatkowe* okno = new TFormDaneDodoatkowe;
    return *okno;
}
