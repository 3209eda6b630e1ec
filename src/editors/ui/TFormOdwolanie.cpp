/*
 * Lets the user edit one source citation in a reusable modal dialog. EdytujOdwolanie hands the
 * citation to m_editor and copies its values into the widgets; from then on widget signals lead to
 * Zmiana, which records the change and enables saving. ButtonZapiszClick gathers the widgets back
 * through Pola() and leaves checking and storing to m_editor.Zapisz, and reject() asks about
 * unsaved changes. The m_ladowanie flag is shared by everything that fills widgets from code, so
 * that such filling doesn't count as an edit. In viewer mode (WersjaPrzegladarki) the same dialog
 * shows the citation read-only.
 */
#include "editors/ui/TFormOdwolanie.h"

#include "editors/ui/EditorsServices.h"

#include "editors/SourceEditor.h"
#include "editors/ui/DialogParts.h"
#include "editors/ui/RecordEditorWindow.h"
#include "editors/ui/TFormZrodlo.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/ProgramState.h"
#include "foundation/ui/FormDataInsert.h"
#include "model/KVBaza.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the widgets first and connects most signals at the end, so filling the reliability list
// here triggers nothing. The two file rows are connected inside their loop, which works because no
// text is set during construction: their handler runs OdswiezPrzyciski, and that touches the
// widgets of both rows.
TFormOdwolanie::TFormOdwolanie(QWidget* parent, CitationEditorServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Edycja odwołania"));
    setMinimumWidth(640);
    auto* v = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(tr(" Odwołanie do źródła  "), this);
    auto* f = new QFormLayout(grupa);

    AdvComboBoxNazwaZrodla = new QComboBox(grupa);
    AdvComboBoxNazwaZrodla->setObjectName(QStringLiteral("AdvComboBoxNazwaZrodla"));
    AdvComboBoxNazwaZrodla->setMaxVisibleItems(25);
    ButtonDodaj = new QPushButton(tr("Dodaj"), grupa);
    ButtonEdytoj = new QPushButton(tr("Edytuj"), grupa);
    auto* zrodlo = new QHBoxLayout;
    zrodlo->addWidget(AdvComboBoxNazwaZrodla, 1);
    zrodlo->addWidget(ButtonDodaj);
    zrodlo->addWidget(ButtonEdytoj);
    f->addRow(tr("Źródło"), zrodlo);
    AdvComboBoxDotyczy = new QComboBox(grupa);
    AdvComboBoxDotyczy->setEditable(true);
    // Text typed here stays the value of this citation; pressing Enter doesn't add it to the list.
    AdvComboBoxDotyczy->setInsertPolicy(QComboBox::NoInsert);
    AdvComboBoxDotyczy->setMaxVisibleItems(25);
    f->addRow(tr("Dotyczy"), AdvComboBoxDotyczy);
    AdvComboBoxWiarygodnosc = new QComboBox(grupa);
    AdvComboBoxWiarygodnosc->addItems(CitationEditor::Wiarygodnosci());
    f->addRow(tr("Wiarygodność"), AdvComboBoxWiarygodnosc);
    AdvEditNumerAktu = new QLineEdit(grupa);
    f->addRow(tr("Nr aktu/dokumentu "), AdvEditNumerAktu);
    AdvEditStrona = new QLineEdit(grupa);
    f->addRow(tr("Strona"), AdvEditStrona);
    EditDataWpisu = new QLineEdit(grupa);
    EditDataWpisu->setObjectName(QStringLiteral("EditDataWpisu"));
    EditDataWpisu->setToolTip(tr("Format daty: dd-mm-rrrr, mm-rrrr, rrrr"));
    SpeedButton3 = new QToolButton(grupa);
    SpeedButton3->setText(QStringLiteral("..."));
    SpeedButton3->setToolTip(tr("Formularz wprowadzania daty"));
    auto* data = new QHBoxLayout;
    data->addWidget(EditDataWpisu, 1);
    data->addWidget(SpeedButton3);
    f->addRow(tr("Data dokonania wpisu"), data);
    for (int i = 0; i < 2; ++i) {
        // Handlers and m_editor number the two files from 1, the widget arrays from 0: tag 2
        // belongs to AdvFileNameEditNazwaPliku[1].
        const int tag = i + 1;
        auto* e = new QLineEdit(grupa);
        e->setObjectName(i == 0 ? QStringLiteral("AdvFileNameEditNazwaPliku")
                                : QStringLiteral("AdvFileNameEditNazwaPliku2"));
        AdvFileNameEditNazwaPliku[i] = e;
        Przegladaj[i] = new QToolButton(grupa);
        Przegladaj[i]->setText(QStringLiteral("..."));
        ButtonPokazSkan[i] = new QPushButton(tr("Pokaż zdjęcie / skan / stronę WWW"), grupa);
        ButtonUsun[i] = new QPushButton(tr("Usuń"), grupa);
        BitBtnSkanuj[i] = new QPushButton(tr("Skanuj"), grupa);
        auto* wiersz = new QHBoxLayout;
        wiersz->addWidget(e, 1);
        wiersz->addWidget(Przegladaj[i]);
        wiersz->addWidget(ButtonPokazSkan[i]);
        wiersz->addWidget(ButtonUsun[i]);
        wiersz->addWidget(BitBtnSkanuj[i]);
        f->addRow(i == 0 ? tr("Zdjęcie / skan / URL #1") : tr("Zdjęcie / skan / URL #2"), wiersz);
        connect(e, &QLineEdit::textChanged, this, [this] {
            Zmiana();
            OdswiezPrzyciski();
        });
        connect(Przegladaj[i], &QToolButton::clicked, this, [this, tag, e] {
            const QString start = QFileInfo(e->text()).absolutePath();
            const QString plik = QFileDialog::getOpenFileName(this, tr("Wskaż zdjęcie lub skan dokumentu"), start);
            // A cancelled dialog returns an empty name, and the path already in the field is kept.
            if (!plik.isEmpty())
                WybierzPlik(tag, plik);
        });
        connect(ButtonPokazSkan[i], &QPushButton::clicked, this, [this, tag] { ButtonPokazSkanClick(tag); });
        connect(ButtonUsun[i], &QPushButton::clicked, this, [this, tag] { ButtonUsunClick(tag); });
        connect(BitBtnSkanuj[i], &QPushButton::clicked, this, [this, tag] { BitBtnSkanuj2Click(tag); });
    }
    MemoOpis = new QPlainTextEdit(grupa);
    f->addRow(tr("Tekst"), MemoOpis);
    MemoUwagi = new QPlainTextEdit(grupa);
    f->addRow(tr("Uwagi"), MemoUwagi);
    CheckBoxPrywatne = new QCheckBox(tr("Prywatne"), grupa);
    f->addRow(QString(), CheckBoxPrywatne);
    v->addWidget(grupa, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    ButtonZapisz = new QPushButton(tr("Zapisz"), this);
    ButtonZapisz->setDefault(true);
    ButtonZamknij = new QPushButton(tr("Zamknij"), this);
    dol->addWidget(ButtonZapisz);
    dol->addWidget(ButtonZamknij);
    v->addLayout(dol);

    connect(AdvComboBoxNazwaZrodla, &QComboBox::currentIndexChanged, this, [this] {
        Zmiana();
        OdswiezPrzyciski();
    });
    connect(AdvComboBoxDotyczy, &QComboBox::editTextChanged, this, &TFormOdwolanie::Zmiana);
    connect(AdvComboBoxWiarygodnosc, &QComboBox::currentIndexChanged, this, &TFormOdwolanie::Zmiana);
    for (QLineEdit* e : {AdvEditNumerAktu, AdvEditStrona})
        connect(e, &QLineEdit::textChanged, this, &TFormOdwolanie::Zmiana);
    connect(EditDataWpisu, &QLineEdit::textChanged, this, &TFormOdwolanie::ZmianaDaty);
    for (QPlainTextEdit* m : {MemoOpis, MemoUwagi})
        connect(m, &QPlainTextEdit::textChanged, this, &TFormOdwolanie::Zmiana);
    connect(CheckBoxPrywatne, &QCheckBox::toggled, this, &TFormOdwolanie::Zmiana);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormOdwolanie::SpeedButton3Click);
    connect(ButtonDodaj, &QPushButton::clicked, this, &TFormOdwolanie::ButtonDodajClick);
    connect(ButtonEdytoj, &QPushButton::clicked, this, &TFormOdwolanie::ButtonEdytojClick);
    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormOdwolanie::ButtonZapiszClick);
    // Closing by this button goes through reject(), so the question about unsaved changes can't be
    // bypassed here.
    connect(ButtonZamknij, &QPushButton::clicked, this, &TFormOdwolanie::reject);
}

// The window is created on the first call and kept for later ones. The services are copied at that
// moment, so UslugiEdytorow().odwolanie has to be set before; a later change there doesn't reach
// this window.
TFormOdwolanie* TFormOdwolanie::instance()
{
    static TFormOdwolanie* okno = new TFormOdwolanie(nullptr, UslugiEdytorow().odwolanie);
    return okno;
}

// Loads a citation and resets all state left from the previous one. A null pointer is accepted and
// gives the default field values. Everything between setting and clearing m_ladowanie may fire
// change signals without marking the citation as changed.
void TFormOdwolanie::EdytujOdwolanie(TZrodloOdwolanie* odwolanie, bool nowe)
{
    const bool przegladarka = WersjaPrzegladarki();
    m_ladowanie = true;
    setWindowTitle(przegladarka ? GetTekst(349) : GetTekst(nowe ? 347 : 348));
    // The editor is loaded before the widgets because setting a file path below runs
    // OdswiezPrzyciski even while loading, and that reads Typowanie and Odwolanie from the editor.
    m_editor.EdytujOdwolanie(odwolanie, nowe);
    for (QLineEdit* e :
         {AdvEditStrona, AdvEditNumerAktu, EditDataWpisu, AdvFileNameEditNazwaPliku[0], AdvFileNameEditNazwaPliku[1]})
        e->setReadOnly(przegladarka);
    MemoOpis->setReadOnly(przegladarka);
    MemoUwagi->setReadOnly(przegladarka);
    for (QWidget* w :
         {static_cast<QWidget*>(ButtonZapisz), static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(ButtonDodaj),
          static_cast<QWidget*>(BitBtnSkanuj[0]), static_cast<QWidget*>(BitBtnSkanuj[1]),
          static_cast<QWidget*>(ButtonUsun[0]), static_cast<QWidget*>(ButtonUsun[1]),
          static_cast<QWidget*>(Przegladaj[0]), static_cast<QWidget*>(Przegladaj[1])})
        w->setVisible(!przegladarka);
    CheckBoxPrywatne->setVisible(!przegladarka);
    // This button stays visible in the viewer, where it opens the source for reading, hence the
    // other caption.
    ButtonEdytoj->setText(przegladarka ? GetTekst(146) : tr("Edytuj"));
    AdvComboBoxDotyczy->setEditable(!przegladarka);

    const CitationEditor::Pola p = odwolanie ? CitationEditor::PolaOdwolania(*odwolanie) : CitationEditor::Pola{};
    // The starting entries are added only while the list is empty. This comes before
    // WypelnijZrodla, which passes the entries present to ListaDotyczy when it rebuilds the list.
    if (AdvComboBoxDotyczy->count() == 0 && !przegladarka)
        AdvComboBoxDotyczy->addItems(CitationEditor::DotyczyPoczatkowe());
    WypelnijZrodla(p.idZrodla);
    // Set after WypelnijZrodla has rebuilt this combo's list, so the field ends up with the
    // citation's own value.
    AdvComboBoxDotyczy->setEditText(p.dotyczy);
    // A combo that isn't editable can show only one of its items, and setEditText has no effect on
    // it. The viewer therefore gets a list whose single item is the citation's value.
    if (przegladarka) {
        AdvComboBoxDotyczy->clear();
        AdvComboBoxDotyczy->addItem(p.dotyczy);
    }
    // Only 0 to 4 are taken as list positions: 3 selects row 3, while 5 or -1 falls back to row 0.
    AdvComboBoxWiarygodnosc->setCurrentIndex(p.wiarygodnosc >= 0 && p.wiarygodnosc <= 4 ? p.wiarygodnosc : 0);
    EditDataWpisu->setText(p.data);
    AdvEditStrona->setText(p.strona);
    AdvEditNumerAktu->setText(p.numerAktu);
    CheckBoxPrywatne->setChecked(p.prywatne);
    for (int i = 0; i < 2; ++i)
        AdvFileNameEditNazwaPliku[i]->setText(p.pliki[i]);
    UstawMemo(MemoOpis, p.tekst);
    UstawMemo(MemoUwagi, p.uwagi);
    m_ladowanie = false;
    OdswiezPrzyciski();
    // Comes last, so a freshly loaded citation starts unchanged and with saving disabled.
    UstawZmiane(false);
}

// Rebuilds the source list, and outside the viewer also the list of AdvComboBoxDotyczy, then
// selects the row with the given id. When no row has that id, nothing is selected. Each row
// carries its source id as item data, which Pola() and ButtonEdytojClick read back.
void TFormOdwolanie::WypelnijZrodla(int idZrodla)
{
    const bool przegladarka = WersjaPrzegladarki();
    // The previous value is restored at the end instead of false, because EdytujOdwolanie calls
    // this in the middle of its own loading and must stay in that state.
    const bool ladowanie = m_ladowanie;
    m_ladowanie = true;
    const KVBaza& baza = (*gBaza);
    if (!przegladarka) {
        QStringList obecne;
        for (int i = 0; i < AdvComboBoxDotyczy->count(); ++i)
            obecne.append(AdvComboBoxDotyczy->itemText(i));
        UstawListe(AdvComboBoxDotyczy, CitationEditor::ListaDotyczy(baza, obecne));
    }
    AdvComboBoxNazwaZrodla->clear();
    int wybrany = -1;
    for (const CitationEditor::WierszZrodla& w : CitationEditor::WierszeZrodel(baza, przegladarka, idZrodla)) {
        // The count before addItem is the index the new row will get: with two rows already
        // present, a match is stored as 2. The first match wins if an id repeats.
        if (w.id == idZrodla && wybrany == -1)
            wybrany = AdvComboBoxNazwaZrodla->count();
        AdvComboBoxNazwaZrodla->addItem(w.tekst, w.id);
    }
    // Needed also for -1, since a combo box selects its first item by itself when it is filled
    // from empty.
    AdvComboBoxNazwaZrodla->setCurrentIndex(wybrany);
    m_ladowanie = ladowanie;
}

// Sets the editor's flag and the save button together; changing Zmieniono elsewhere in this window
// would let the two drift apart.
void TFormOdwolanie::UstawZmiane(bool zmiana)
{
    m_editor.Zmieniono = zmiana;
    ButtonZapisz->setEnabled(zmiana);
}

void TFormOdwolanie::Zmiana()
{
    if (!m_ladowanie)
        UstawZmiane(true);
}

// Invalid text is only coloured red and can still be typed, so a half-entered date doesn't block
// the user; the refusal comes at saving. The colour is updated during loading too, while Zmiana()
// ignores that phase.
void TFormOdwolanie::ZmianaDaty()
{
    QPalette pal = EditDataWpisu->palette();
    pal.setColor(QPalette::Text, IsValidDateText(EditDataWpisu->text()) ? palette().color(QPalette::Text) : Qt::red);
    EditDataWpisu->setPalette(pal);
    Zmiana();
}

// Brings the file rows and the source button in line with the field texts and the editor's state.
// It reads m_editor.Typowanie, so code that changes the editor's file state has to call it
// afterwards.
void TFormOdwolanie::OdswiezPrzyciski()
{
    for (int i = 0; i < 2; ++i) {
        QLineEdit* e = AdvFileNameEditNazwaPliku[i];
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, CitationEditor::PlikCzerwony(e->text()) ? Qt::red : Qt::black);
        e->setPalette(pal);
        ButtonPokazSkan[i]->setEnabled(!e->text().isEmpty());
        ButtonUsun[i]->setEnabled(!e->text().isEmpty());
        // An existing file or a portable path is replaced, not typed over.
        e->setReadOnly(WersjaPrzegladarki() || !m_editor.Typowanie[i]);
    }
    const TZrodloOdwolanie* o = m_editor.Odwolanie;
    // The viewer goes by the id stored in the citation, -1 meaning no source; otherwise the row
    // selected in the list decides.
    ButtonEdytoj->setEnabled(WersjaPrzegladarki() ? o && o->IdZrodla != -1
                                                  : AdvComboBoxNazwaZrodla->currentIndex() >= 0);
}

// Collects the current widget values without changing anything. With no source selected the id is
// -1, and a missing reliability selection (-1) becomes 0.
CitationEditor::Pola TFormOdwolanie::Pola() const
{
    CitationEditor::Pola p;
    const int wiersz = AdvComboBoxNazwaZrodla->currentIndex();
    p.idZrodla = wiersz >= 0 ? AdvComboBoxNazwaZrodla->itemData(wiersz).toInt() : -1;
    p.dotyczy = AdvComboBoxDotyczy->currentText();
    p.wiarygodnosc = std::max(0, AdvComboBoxWiarygodnosc->currentIndex());
    p.numerAktu = AdvEditNumerAktu->text();
    p.strona = AdvEditStrona->text();
    p.data = EditDataWpisu->text();
    p.pliki = {AdvFileNameEditNazwaPliku[0]->text(), AdvFileNameEditNazwaPliku[1]->text()};
    p.tekst = TekstMemo(MemoOpis);
    p.uwagi = TekstMemo(MemoUwagi);
    p.prywatne = CheckBoxPrywatne->isChecked();
    return p;
}

// Saves and keeps the window open. Any result other than Zapisano returns early with the changed
// flag still set, which is how reject() recognises that saving failed. For a bad date the cursor
// also goes to the date field.
void TFormOdwolanie::ButtonZapiszClick()
{
    const CitationEditor::Wynik w = m_editor.Zapisz(Pola());
    if (w == CitationEditor::Wynik::ZlaData) {
        EditDataWpisu->setFocus();
        return;
    }
    if (w != CitationEditor::Wynik::Zapisano)
        return;
    // The paths are read back from the citation, so the fields show what it now holds. The flag
    // keeps this from counting as a new edit.
    m_ladowanie = true;
    for (int i = 0; i < 2; ++i)
        AdvFileNameEditNazwaPliku[i]->setText(m_editor.Odwolanie->GetPlik(i + 1, true));
    m_ladowanie = false;
    OdswiezPrzyciski();
    UstawZmiane(false);
}

// Yes saves and then closes, No closes without saving, and any other answer leaves the window
// open. In the viewer the question is never asked.
void TFormOdwolanie::reject()
{
    if (!WersjaPrzegladarki() && m_editor.Zmieniono) {
        switch (orma::askYesNoCancel(GetTekst(47), orma::questionCaption())) {
        case orma::Button::Yes:
            ButtonZapiszClick();
            // The flag is still set when the save was refused, so the window stays open and the
            // entered data isn't lost.
            if (m_editor.Zmieniono)
                return;
            break;
        case orma::Button::No:
            break;
        default:
            return;
        }
    }
    UstawZmiane(false);
    ProgramDialog::reject();
}

// The new source belongs to this method while the source editor works on it through a raw pointer,
// so it has to live until exec() returns. Ownership then passes to DodajZapisaneZrodlo together
// with the saved flag; a null result means there is nothing to select.
void TFormOdwolanie::ButtonDodajClick()
{
    TFormZrodlo* edytor = TFormZrodlo::instance();
    auto nowe = std::make_unique<TZrodlo>();
    edytor->ShowZrodlo(nowe.get(), -1, true);
    edytor->setCaller(this);
    edytor->exec();
    TZrodlo* z = DodajZapisaneZrodlo((*gBaza), std::move(nowe), edytor->Zapisano());
    if (!z)
        return;
    // Selecting the new source is not a change of the citation.
    const bool zmiana = m_editor.Zmieniono;
    m_ladowanie = true;
    WypelnijZrodla(z->ID);
    m_ladowanie = false;
    OdswiezPrzyciski();
    // Puts back the state from before the refill, for both the flag and the save button.
    UstawZmiane(zmiana);
}

// The viewer opens the source the citation was loaded with, the editing mode the one selected in
// the list. An id with no matching source ends the method quietly.
void TFormOdwolanie::ButtonEdytojClick()
{
    const bool przegladarka = WersjaPrzegladarki();
    KVBaza& baza = (*gBaza);
    const int wiersz = AdvComboBoxNazwaZrodla->currentIndex();
    if (!przegladarka && wiersz < 0) {
        orma::showMessage(GetTekst(383));
        return;
    }
    TZrodlo* z = przegladarka ? baza.FindZrodlo(m_editor.IdZrodlaWczytane)
                              : baza.FindZrodlo(AdvComboBoxNazwaZrodla->itemData(wiersz).toInt());
    if (!z)
        return;
    TFormZrodlo* edytor = TFormZrodlo::instance();
    edytor->ShowZrodlo(z, -1, true);
    edytor->setCaller(this);
    edytor->exec();
    // Saving may have altered the text under which the source is listed, so the list is rebuilt.
    // The citation keeps its previous changed state, while the database is marked as modified
    // because of the source.
    if (!przegladarka && edytor->Zapisano()) {
        const bool zmiana = m_editor.Zmieniono;
        m_ladowanie = true;
        WypelnijZrodla(m_editor.Odwolanie ? m_editor.Odwolanie->IdZrodla : -1);
        m_ladowanie = false;
        UstawZmiane(zmiana);
        baza.MarkModified();
    }
}

// Uses the path now in the field, so a file can be viewed before the citation is saved.
void TFormOdwolanie::ButtonPokazSkanClick(int tag)
{
    CitationEditor::PokazPlik(AdvFileNameEditNazwaPliku[tag - 1]->text(),
                              [](const QString& sciezka) { OtworzBezpiecznie(sciezka); });
}

void TFormOdwolanie::ButtonUsunClick(int tag)
{
    // The editor is told first, because clearing the field at once runs OdswiezPrzyciski, which
    // reads the editor's state.
    m_editor.UsunPlik(tag);
    AdvFileNameEditNazwaPliku[tag - 1]->clear();
    UstawZmiane(true);
    OdswiezPrzyciski();
}

// Setting the text marks the change through the field's signal, but the refresh it triggers still
// sees the state from before WybranoPlik, so the buttons are refreshed again at the end. Choosing
// the path already shown fires no signal and marks no change.
void TFormOdwolanie::WybierzPlik(int tag, const QString& plik)
{
    AdvFileNameEditNazwaPliku[tag - 1]->setText(plik);
    m_editor.WybranoPlik(tag);
    OdswiezPrzyciski();
}

// Only starts the scan; the file arrives separately through PrzyjmijSkan with the same tag.
void TFormOdwolanie::BitBtnSkanuj2Click(int tag)
{
    if (WersjaPrzegladarki() || !CitationEditor::MoznaSkanowac())
        return;
    if (m_uslugi.skanuj)
        m_uslugi.skanuj(this, tag);
}

void TFormOdwolanie::PrzyjmijSkan(int tag, const QString& plik)
{
    // The tag comes from outside this window and is checked before it is used as an array index.
    if (tag < 1 || tag > 2)
        return;
    m_ladowanie = true;
    AdvFileNameEditNazwaPliku[tag - 1]->setText(plik);
    m_ladowanie = false;
    m_editor.PrzyjmijSkan(tag);
    // Set directly, not through the field's signal: a new scan written under the same path leaves
    // the text as it was, yet still counts as a change.
    UstawZmiane(true);
    OdswiezPrzyciski();
}

void TFormOdwolanie::SpeedButton3Click()
{
    if (WersjaPrzegladarki())
        return;
    // The field's text is parsed as the starting date. Accepting replaces it and marks a change
    // even if the date is the same; otherwise the text stays. The focus moves on to the act number
    // in both cases.
    KVData data;
    data.Parse(EditDataWpisu->text());
    TFormDataInsert okno(this);
    okno.EditDate(data);
    if (okno.Accepted) {
        EditDataWpisu->setText(okno.ResultDate.ToDisplayText());
        UstawZmiane(true);
    }
    AdvEditNumerAktu->setFocus();
}

void TFormOdwolanie::FormActivate()
{
    if (AdvComboBoxNazwaZrodla->isEnabled())
        AdvComboBoxNazwaZrodla->setFocus();
    OdswiezPrzyciski();
}

// For a copy key that reaches the dialog while a file field has the focus, takes the selected part
// or, with no selection, the whole path. Other keys go to the base class.
void TFormOdwolanie::keyPressEvent(QKeyEvent* event)
{
    QWidget* f = QApplication::focusWidget();
    if (event->matches(QKeySequence::Copy)) {
        for (QLineEdit* e : AdvFileNameEditNazwaPliku)
            if (f == e) {
                QApplication::clipboard()->setText(e->selectedText().isEmpty() ? e->text() : e->selectedText());
                return;
            }
    }
    ProgramDialog::keyPressEvent(event);
}
