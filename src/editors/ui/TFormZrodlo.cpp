/*
 * Edits one source through an array of controls indexed by SourceEditor::Pole, so loading and
 * saving are plain loops over the fields. ShowZrodlo hands the source to m_editor and then fills
 * the controls; ButtonZapiszClick collects their texts and passes them back to m_editor for
 * saving. Each control reports changes to ZmianaPola, which marks the record as changed unless
 * m_ladowanie says the program itself is writing. Multimedia take a separate path and are written
 * to the source at once.
 */
#include "editors/ui/TFormZrodlo.h"

#include "editors/ui/EditorsServices.h"

#include "editors/ui/DialogParts.h"
#include "foundation/GenTeksty.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/TZrodlo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormZrodlo::TFormZrodlo(QWidget* parent, SourceEditorServices uslugi)
    : RecordEditorDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Edycja źródła"));
    setMinimumWidth(620);
    auto* v = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(tr(" Atrybuty źródła  "), this);
    auto* f = new QFormLayout(grupa);
    for (int i = 0; i < SourceEditor::LiczbaPol; ++i) {
        const auto p = static_cast<SourceEditor::Pole>(i);
        QWidget* w = nullptr;
        // Four fields become editable combo boxes, two become multi-line memos and the rest line
        // edits. Later casts to QComboBox rely on this choice, so changing a field's kind here
        // means checking them too.
        if (p == SourceEditor::Typ || p == SourceEditor::ZespolNazwa || p == SourceEditor::Miejsce ||
            p == SourceEditor::MiejsceAdres) {
            auto* c = new QComboBox(grupa);
            c->setEditable(true);
            // Text typed and confirmed with Enter stays in the edit field and is not added to the
            // drop-down list.
            c->setInsertPolicy(QComboBox::NoInsert);
            connect(c, &QComboBox::editTextChanged, this, &TFormZrodlo::ZmianaPola);
            w = c;
        } else if (p == SourceEditor::Tekst || p == SourceEditor::Uwagi) {
            auto* m = new QPlainTextEdit(grupa);
            connect(m, &QPlainTextEdit::textChanged, this, &TFormZrodlo::ZmianaPola);
            ObslugaCtrlEnter(m);
            w = m;
        } else {
            auto* e = new QLineEdit(grupa);
            connect(e, &QLineEdit::textChanged, this, &TFormZrodlo::ZmianaPola);
            w = e;
        }
        m_pola[i] = w;
    }
    // Must have one name for each Pole in enum order, as the loop below indexes it up to
    // LiczbaPol; a shorter table would be read past its end.
    static const char* const nazwy[] = {
        "AdvComboBoxTyp",       "AdvEditNazwa",           "AdvEditTytul",       "AdvEditNumer",
        "AdvEditArchZespolKod", "AdvEditArchZespolNazwa", "AdvEditArchMiejsce", "AdvEditArchMiejsceAdres",
        "AdvEditAutor",         "AdvEditPublikacja",      "MemoOpis",           "MemoUwagi"};
    for (int i = 0; i < SourceEditor::LiczbaPol; ++i)
        m_pola[i]->setObjectName(QLatin1String(nazwy[i]));
    AdvComboBoxTyp = static_cast<QComboBox*>(m_pola[SourceEditor::Typ]);
    f->addRow(tr("Typ"), m_pola[SourceEditor::Typ]);
    f->addRow(tr("Nazwa / Skrót "), m_pola[SourceEditor::Nazwa]);
    f->addRow(tr("Tytuł oryginalny"), m_pola[SourceEditor::Tytul]);
    f->addRow(tr("Sygnatura"), m_pola[SourceEditor::Numer]);
    auto* zespol = new QGroupBox(tr(" Zespół "), grupa);
    auto* fz = new QFormLayout(zespol);
    fz->addRow(tr("Kod"), m_pola[SourceEditor::ZespolKod]);
    fz->addRow(tr("Nazwa"), m_pola[SourceEditor::ZespolNazwa]);
    f->addRow(zespol);
    auto* miejsce = new QGroupBox(tr(" Miejsce przechowywania "), grupa);
    auto* fm = new QFormLayout(miejsce);
    fm->addRow(tr("Nazwa"), m_pola[SourceEditor::Miejsce]);
    fm->addRow(tr("Adres"), m_pola[SourceEditor::MiejsceAdres]);
    f->addRow(miejsce);
    f->addRow(tr("Autor"), m_pola[SourceEditor::Autor]);
    f->addRow(tr("Dane o publikacji"), m_pola[SourceEditor::Publikacja]);
    f->addRow(tr("Tekst"), m_pola[SourceEditor::Tekst]);
    f->addRow(tr("Uwagi"), m_pola[SourceEditor::Uwagi]);
    BitBtn1zd = new QPushButton(tr("&Multimedia"), grupa);
    BitBtn1zd->setObjectName(QStringLiteral("BitBtn1zd"));
    connect(BitBtn1zd, &QPushButton::clicked, this, &TFormZrodlo::BitBtn1zdClick);
    f->addRow(QString(), BitBtn1zd);
    v->addWidget(grupa, 1);
    v->addLayout(PasekPrzyciskow());
    connect(ButtonZapisz, &QPushButton::clicked, this, [this] { ButtonZapiszClick(true); });
}

TFormZrodlo* TFormZrodlo::instance()
{
    // The services are copied into the window on the first call, so ones registered later do not
    // reach it.
    static TFormZrodlo* okno = new TFormZrodlo(nullptr, UslugiEdytorow().zrodlo);
    return okno;
}

QString TFormZrodlo::Tekst(SourceEditor::Pole p) const
{
    return TekstPola(m_pola[p]);
}

void TFormZrodlo::UstawTekst(SourceEditor::Pole p, const QString& tekst)
{
    UstawTekstPola(m_pola[p], tekst);
}

void TFormZrodlo::ShowZrodlo(TZrodlo* zrodlo, int indeks, bool swieze)
{
    KVBaza& baza = (*gBaza);
    // Comes first because the viewer flag read on the next line belongs to the editor's state.
    m_editor.ShowZrodlo(baza, zrodlo, indeks, swieze);
    const bool przegladarka = m_editor.Szkielet.Przegladarka;
    // Filling the controls fires their change signals; with this flag up ZmianaPola ignores them,
    // and a freshly loaded source does not count as changed.
    m_ladowanie = true;
    setWindowTitle(przegladarka ? GetTekst(353) : tr("Edycja źródła"));
    // Combo boxes match neither cast, since an editable one has no read-only switch of its own; in
    // the viewer edition ZmianaPola puts their text back instead.
    for (QWidget* w : m_pola) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(przegladarka);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(przegladarka);
    }
    ButtonZapisz->setVisible(!przegladarka);
    if (przegladarka) {
        AdvComboBoxTyp->clear();
    } else if (AdvComboBoxTyp->count() == 0) {
        AdvComboBoxTyp->addItems(SourceEditor::Typy());
    }
    // Archive lists are rebuilt on a fresh opening. ZaladujSasiada passes false, so moving to a
    // neighbouring source keeps the lists already there.
    if (swieze && !przegladarka)
        for (SourceEditor::Pole p : {SourceEditor::ZespolNazwa, SourceEditor::Miejsce, SourceEditor::MiejsceAdres})
            UstawListe(static_cast<QComboBox*>(m_pola[p]), SourceEditor::ListaArchiwum(baza, p));
    // A null source loads blank fields. The texts go in after the lists, because adding items to
    // an empty combo box selects the first one and would replace the text.
    const SourceEditor::Pola pola = zrodlo ? SourceEditor::PolaZrodla(*zrodlo) : SourceEditor::Pola{};
    for (int i = 0; i < SourceEditor::LiczbaPol; ++i)
        UstawTekst(static_cast<SourceEditor::Pole>(i), pola[i]);
    BitBtn1zd->setText(zrodlo ? SourceEditor::PodpisMultimediow(*zrodlo) : tr("&Multimedia"));
    // Disabled in one case: the viewer edition showing a source that has no pictures.
    BitBtn1zd->setEnabled(!(przegladarka && zrodlo && zrodlo->Zdjecia.isEmpty()));
    OdswiezStrzalki();
    m_ladowanie = false;
    UstawZmiane(false);
}

void TFormZrodlo::ZmianaPola()
{
    if (m_ladowanie)
        return;
    if (m_editor.Szkielet.Przegladarka) {
        // Nothing typed survives in the viewer edition.
        if (!m_editor.Zrodlo)
            return;
        // Writing the text back fires the same signal again; the flag stops that from recursing.
        // The slot is not told which control changed, so all four combo boxes are restored.
        m_ladowanie = true;
        const SourceEditor::Pola pola = SourceEditor::PolaZrodla(*m_editor.Zrodlo);
        for (SourceEditor::Pole p :
             {SourceEditor::Typ, SourceEditor::ZespolNazwa, SourceEditor::Miejsce, SourceEditor::MiejsceAdres})
            UstawTekst(p, pola[p]);
        m_ladowanie = false;
        return;
    }
    UstawZmiane(true);
}

void TFormZrodlo::ButtonZapiszClick(bool przycisk)
{
    SourceEditor::Pola pola;
    for (int i = 0; i < SourceEditor::LiczbaPol; ++i)
        pola[i] = Tekst(static_cast<SourceEditor::Pole>(i));
    // When Zapisz returns false the change mark stays as it was and the typed text remains in the
    // controls.
    if (m_editor.Zapisz((*gBaza), pola))
        UstawZmiane(false);
    // Closes after the button was used, with no list callback set and nothing left marked as
    // changed. ZapiszBezZamykania passes false and so never gets here. The owner is updated before
    // accept, so it is current when the caller's modal call returns.
    if (przycisk && !m_editor.Szkielet.PowiadomListe && !m_editor.Szkielet.Zmieniono) {
        PrzyProbieZamkniecia();
        accept();
    }
}

void TFormZrodlo::BitBtn1zdClick()
{
    TZrodlo* z = m_editor.Zrodlo;
    if (!z || !m_uslugi.edytujMultimedia)
        return;
    // The multimedia window works on copies passed by reference; if it returns false they are
    // dropped and the source keeps its old pictures and default.
    IdList ids = z->Zdjecia;
    int domyslne = z->IdDomyslne;
    if (!m_uslugi.edytujMultimedia(this, z->Nazwa, ids, z->ID, domyslne))
        return;
    z->Zdjecia = ids;
    z->IdDomyslne = domyslne;
    m_editor.PoZmianieMultimediow();
    BitBtn1zd->setText(SourceEditor::PodpisMultimediow(*z));
}

void TFormZrodlo::FormActivate()
{
    if (AdvComboBoxTyp->currentText().isEmpty() && AdvComboBoxTyp->isEnabled())
        AdvComboBoxTyp->setFocus();
    else
        m_pola[SourceEditor::Nazwa]->setFocus();
}

void TFormZrodlo::ZaladujSasiada(int id, int indeks)
{
    // An id with no source is ignored and the current one stays on screen.
    if (TZrodlo* z = (*gBaza).FindZrodlo(id))
        ShowZrodlo(z, indeks, false);
}

void TFormZrodlo::PrzyProbieZamkniecia()
{
    m_editor.UaktualnijWlasciciela((*gBaza));
}
