/*
 * Edits a ceremony held in Dane: FormShow copies it into the controls, and BitBtn1Click passes the
 * typed texts back to CeremonyEditor::Zapisz together with it. Both godparents share one popup
 * menu; OtworzMenu notes in m_matka which of them is meant, and the two menu actions then work on
 * that side. The window is shared and Dane lives as long as it does, so the caller has to fill
 * Dane before showing it.
 */
#include "editors/ui/TFormReligiaCeremonia.h"

#include "editors/ui/EditorsServices.h"

#include "editors/CeremonyEditor.h"
#include "editors/ui/DialogParts.h"
#include "editors/ui/TFormListaOsob.h"
#include "foundation/ui/FormDataInsert.h"
#include "model/KVBaza.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormReligiaCeremonia::TFormReligiaCeremonia(QWidget* parent, CeremonyFormServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Ceremonia religijna"));
    setMinimumWidth(480);
    auto* v = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(tr("  Informacja o ceremonii religijnej  "), this);
    auto* f = new QFormLayout(grupa);
    ComboBoxCeremoniaReligijna = new QComboBox(grupa);
    ComboBoxCeremoniaReligijna->setEditable(true);
    // Enter in an editable combo box would otherwise add the typed text to the list; the text is
    // read with currentText() anyway.
    ComboBoxCeremoniaReligijna->setInsertPolicy(QComboBox::NoInsert);
    f->addRow(tr("Rodzaj ceremonii"), ComboBoxCeremoniaReligijna);
    EditDataChrztu = new QLineEdit(grupa);
    EditDataChrztu->setToolTip(tr("Format daty: dd-mm-rrrr, mm-rrrr, rrrr"));
    SpeedButton3 = new QToolButton(grupa);
    SpeedButton3->setText(QStringLiteral("..."));
    SpeedButton3->setToolTip(tr("Formularz wprowadzania daty"));
    auto* data = new QHBoxLayout;
    data->addWidget(EditDataChrztu, 1);
    data->addWidget(SpeedButton3);
    f->addRow(tr("Data"), data);
    ComboBoxMiejsceChrztu = new QComboBox(grupa);
    ComboBoxMiejsceChrztu->setEditable(true);
    ComboBoxMiejsceChrztu->setInsertPolicy(QComboBox::NoInsert);
    // Mouse events in an editable combo box go to its inner line edit, so the filter sits there
    // and eventFilter compares against the same object.
    ComboBoxMiejsceChrztu->lineEdit()->installEventFilter(this);
    f->addRow(tr("Miejsce"), ComboBoxMiejsceChrztu);
    PopupMenuAkcjaDzieci = new QMenu(this);
    Doczzlisty = PopupMenuAkcjaDzieci->addAction(tr("Wybierz z listy"));
    Usun = PopupMenuAkcjaDzieci->addAction(tr("Usuń wybraną osobę"));
    // The first pass builds the godmother's row, the second the godfather's. The lambda captures
    // matka and b by value, so each button keeps its own side after the loop ends.
    for (bool matka : {true, false}) {
        auto* e = new QLineEdit(grupa);
        auto* b = new QToolButton(grupa);
        b->setText(QStringLiteral("..."));
        auto* h = new QHBoxLayout;
        h->addWidget(e, 1);
        h->addWidget(b);
        f->addRow(matka ? tr("Świadek/Matka chrzestna") : tr("Świadek/Ojciec chrzestny"), h);
        (matka ? EditMCh : EditOCh) = e;
        (matka ? SpeedButton1 : SpeedButton2) = b;
        connect(b, &QToolButton::clicked, this, [this, matka, b] {
            // Has to come before popup(), which returns at once: the chosen action fires later and
            // reads the side stored here.
            OtworzMenu(matka);
            PopupMenuAkcjaDzieci->popup(b->mapToGlobal(QPoint(0, b->height())));
        });
    }
    v->addWidget(grupa);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BitBtn1 = new QPushButton(tr("Zapisz"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(tr("Zamknij"), this);
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtn2);
    v->addLayout(dol);
    connect(Doczzlisty, &QAction::triggered, this, &TFormReligiaCeremonia::DoczzlistyClick);
    connect(Usun, &QAction::triggered, this, &TFormReligiaCeremonia::UsunClick);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormReligiaCeremonia::SpeedButton3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormReligiaCeremonia::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormReligiaCeremonia::reject);
}

TFormReligiaCeremonia* TFormReligiaCeremonia::instance()
{
    // The services are copied in at the first call; replacing them afterwards does not reach this
    // window.
    static TFormReligiaCeremonia* okno = new TFormReligiaCeremonia(nullptr, UslugiEdytorow().ceremonia);
    return okno;
}

void TFormReligiaCeremonia::FormShow()
{
    const KVBaza& baza = (*gBaza);
    // Lists go in before the texts, so that the values from Dane are what the edit fields end up
    // showing.
    UstawListe(ComboBoxMiejsceChrztu, CeremonyEditor::Miejsca(baza));
    UstawListe(ComboBoxCeremoniaReligijna, CeremonyEditor::Rodzaje(baza));
    ComboBoxCeremoniaReligijna->setEditText(Dane.RelC);
    EditDataChrztu->setText(Dane.Data.ToDisplayText());
    ComboBoxMiejsceChrztu->setEditText(Dane.Miejsce);
    PokazChrzestnych();
}

void TFormReligiaCeremonia::PokazChrzestnych()
{
    EditMCh->setText(Dane.MatkaCh);
    EditOCh->setText(Dane.OjciecCh);
    // An id of -1 means a free text that may be typed over. With any other id, say 17, the name
    // belongs to a linked person and is locked.
    EditMCh->setReadOnly(Dane.IdMatkaCh != -1);
    EditOCh->setReadOnly(Dane.IdOjciecCh != -1);
}

void TFormReligiaCeremonia::OtworzMenu(bool matka)
{
    m_matka = matka;
    Doczzlisty->setEnabled(CeremonyEditor::MoznaWybrac(Dane, matka));
    Usun->setEnabled(CeremonyEditor::MoznaUsunac(Dane, matka));
}

void TFormReligiaCeremonia::DoczzlistyClick()
{
    // Free texts typed into the other fields stay as typed.
    Dane.MatkaCh = EditMCh->text();
    Dane.OjciecCh = EditOCh->text();
    TFormListaOsob& picker = FormListaOsob();
    // Exactly one flag is set: (true, false) for the godmother, (false, true) for the godfather.
    picker.SetPlecFilter(m_matka, !m_matka);
    picker.SetupMode(1, true, QString());
    picker.setCaller(this);
    picker.exec();
    if (picker.WybraneId().isEmpty())
        return;
    if (CeremonyEditor::UstawChrzestnego((*gBaza), Dane, m_matka, picker.WybraneId().first()))
        PokazChrzestnych();
}

void TFormReligiaCeremonia::UsunClick()
{
    // Both names are stored, not just the one being removed, because PokazChrzestnych rewrites
    // both fields from Dane and would undo a name just typed on the other side.
    Dane.MatkaCh = EditMCh->text();
    Dane.OjciecCh = EditOCh->text();
    if (CeremonyEditor::UsunChrzestnego(Dane, m_matka))
        PokazChrzestnych();
}

void TFormReligiaCeremonia::SpeedButton3Click()
{
    // Starts from the text in the field, not from Dane.Data, so an unsaved edit is carried into
    // the date form. The result returns as text and reaches Dane no earlier than saving.
    KVData data;
    data.Parse(EditDataChrztu->text());
    TFormDataInsert okno(this);
    okno.EditDate(data);
    if (okno.Accepted)
        EditDataChrztu->setText(okno.ResultDate.ToDisplayText());
}

void TFormReligiaCeremonia::BitBtn1Click()
{
    // When saving returns false the dialog stays open with the focus on the date, and accept() is
    // not reached.
    if (!CeremonyEditor::Zapisz((*gBaza), Dane, ComboBoxCeremoniaReligijna->currentText(), EditDataChrztu->text(),
                                ComboBoxMiejsceChrztu->currentText(), EditMCh->text(), EditOCh->text())) {
        EditDataChrztu->setFocus();
        return;
    }
    accept();
}

bool TFormReligiaCeremonia::eventFilter(QObject* watched, QEvent* event)
{
    // With a place editor set, the double click is consumed even if that editor returns false, so
    // the line edit does not also select a word. Without one, the event takes its normal way.
    if (event->type() == QEvent::MouseButtonDblClick && watched == ComboBoxMiejsceChrztu->lineEdit() &&
        m_uslugi.edytujMiejsce) {
        QString miejsce = ComboBoxMiejsceChrztu->currentText();
        if (m_uslugi.edytujMiejsce(this, miejsce))
            ComboBoxMiejsceChrztu->setEditText(miejsce);
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}
