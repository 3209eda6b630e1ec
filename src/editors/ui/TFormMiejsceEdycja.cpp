/*
 * Shows one TMiejsce record in a form and carries the edits back through m_editor, which does the
 * loading and saving while this code looks after the widgets. The two meet in m_pola, an array of
 * widgets indexed by PlaceEditor::Pole: EdytujMiejsce writes a record's texts into it and
 * ButtonZapiszClick collects them again. Changes to the fields arrive in
 * AdvEditNazwaMiejscaChange, which marks the record as changed unless m_ladowanie says that the
 * form itself is being filled. In the viewer edition the same handler puts the record's texts back
 * instead.
 */
#include "editors/ui/TFormMiejsceEdycja.h"

#include "editors/ui/EditorsServices.h"

#include "editors/Geocoding.h"
#include "editors/ui/CoordinatesPart.h"
#include "editors/ui/TFormListaOsob.h"
#include "foundation/GenTeksty.h"
#include "foundation/UstawieniaGlobalne.h"
#include "editors/ui/DialogParts.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the widgets once and loads no record; EdytujMiejsce does that. The field loop has to come
// before the layouts and the tab order, since both take their widgets out of m_pola.
TFormMiejsceEdycja::TFormMiejsceEdycja(QWidget* parent, PlaceEditorServices uslugi)
    : RecordEditorDialog(parent),
      m_uslugi(std::move(uslugi))
{
    setWindowTitle(tr("Edycja miejsca"));
    setMinimumWidth(560);
    auto* v = new QVBoxLayout(this);
    auto* gora = new QFormLayout;
    // Made before the loop because its two edits become the Szerokosc and Dlugosc entries of
    // m_pola. The loop connects nothing for them; the change handler is handed over here instead.
    Wspolrzedne = new CoordinatesPart(this, [this] { AdvEditNazwaMiejscaChange(); });
    // Entry i names the widget of field i, so the order must follow PlaceEditor::Pole. The loop
    // reads LiczbaPol entries: a field added to the enum needs its name at the same position, or
    // the names shift and the read runs past the end.
    static const char* const nazwy[] = {"AdvEditNazwaMiejsca",
                                        "AdvComboBoxKategoria",
                                        "LEAdresMiasto",
                                        "ComboBoxUlica",
                                        "LabeledEditNumer",
                                        "ComboBoxKod",
                                        "ComboBoxKodPoczta",
                                        "ComboBoxRejon",
                                        "ComboBoxPanstwo",
                                        "ComboBoxParafia",
                                        "AdvEditFi",
                                        "AdvEditLa",
                                        "MemoOpis"};
    for (int i = 0; i < PlaceEditor::LiczbaPol; ++i) {
        const auto p = static_cast<PlaceEditor::Pole>(i);
        QWidget* w = nullptr;
        if (p == PlaceEditor::Kategoria || PlaceEditor::PoleAdresowe(p)) {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            // Text typed by the user is accepted as a value but does not join the drop-down list
            // on Enter; the list holds just what EdytujMiejsce puts there.
            c->setInsertPolicy(QComboBox::NoInsert);
            connect(c, &QComboBox::editTextChanged, this, &TFormMiejsceEdycja::AdvEditNazwaMiejscaChange);
            w = c;
        } else if (p == PlaceEditor::Opis) {
            auto* m = new QPlainTextEdit(this);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            connect(m, &QPlainTextEdit::textChanged, this, &TFormMiejsceEdycja::AdvEditNazwaMiejscaChange);
            ObslugaCtrlEnter(m);
            w = m;
        } else if (p == PlaceEditor::Szerokosc) {
            w = Wspolrzedne->AdvEditFi;
        } else if (p == PlaceEditor::Dlugosc) {
            w = Wspolrzedne->AdvEditLa;
        } else {
            auto* e = new QLineEdit(this);
            connect(e, &QLineEdit::textChanged, this, &TFormMiejsceEdycja::AdvEditNazwaMiejscaChange);
            w = e;
        }
        w->setObjectName(QLatin1String(nazwy[i]));
        m_pola[i] = w;
    }
    auto* nazwa = new QHBoxLayout;
    nazwa->addWidget(m_pola[PlaceEditor::Nazwa], 1);
    SpeedButton1 = Wspolrzedne->PrzyciskMapy(this, QStringLiteral("…"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(tr("Pokaż miejsce na mapie"));
    nazwa->addWidget(SpeedButton1);
    gora->addRow(tr("Nazwa miejsca"), nazwa);
    gora->addRow(tr("Kategoria"), m_pola[PlaceEditor::Kategoria]);
    v->addLayout(gora);

    auto* grupa = new QGroupBox(tr("  Szczegóły  "), this);
    // The fields were created as children of the dialog; adding them to this layout makes them
    // children of grupa.
    auto* f = new QFormLayout(grupa);
    f->addRow(tr("Miejscowość"), m_pola[PlaceEditor::Miejscowosc]);
    f->addRow(tr("Ulica"), m_pola[PlaceEditor::Ulica]);
    f->addRow(tr("Numer"), m_pola[PlaceEditor::Numer]);
    f->addRow(tr("Kod"), m_pola[PlaceEditor::Kod]);
    f->addRow(tr("Poczta"), m_pola[PlaceEditor::Poczta]);
    f->addRow(tr("Woj. / stan"), m_pola[PlaceEditor::Wojewodztwo]);
    f->addRow(tr("Państwo"), m_pola[PlaceEditor::Panstwo]);
    f->addRow(tr("Parafia"), m_pola[PlaceEditor::Parafia]);
    f->addRow(tr("Szerokość geogr."), m_pola[PlaceEditor::Szerokosc]);
    f->addRow(tr("Długość geogr."), m_pola[PlaceEditor::Dlugosc]);
    auto* wsp = new QHBoxLayout;
    wsp->addWidget(Wspolrzedne->ButtonWklej);
    SpeedButton2 = Wspolrzedne->PrzyciskMapy(grupa, tr("Pokaż"));
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    wsp->addWidget(SpeedButton2);
    wsp->addStretch(1);
    f->addRow(QString(), wsp);
    v->addWidget(grupa);

    auto* dol = new QFormLayout;
    dol->addRow(tr("Opis"), m_pola[PlaceEditor::Opis]);
    v->addLayout(dol, 1);
    auto* przyciski = new QHBoxLayout;
    BitBtn1zd = new QPushButton(tr("&Multimedia"), this);
    BitBtn1zd->setObjectName(QStringLiteral("BitBtn1zd"));
    // Made without a caption because the text depends on the record; OdswiezPrzyciski supplies it.
    BitBtnMonografia = new QPushButton(this);
    BitBtnMonografia->setObjectName(QStringLiteral("BitBtnMonografia"));
    ButtonLocationIQ = new QPushButton(tr("wyszukaj w LocationIQ"), this);
    ButtonLocationIQ->setObjectName(QStringLiteral("ButtonLocationIQ"));
    ButtonLocationIQ->setToolTip(tr("Funkcja pobiera z systemu LocationIQ współrzędne geograficzne dla zadanego "
                                    "miejsca (Ustawienia programu)"));
    przyciski->addWidget(BitBtn1zd);
    przyciski->addWidget(BitBtnMonografia);
    przyciski->addStretch(1);
    przyciski->addWidget(ButtonLocationIQ);
    v->addLayout(przyciski);
    v->addLayout(PasekPrzyciskow());
    // The lambda is needed to pass true. Connected directly, the slot would receive the checked
    // state of clicked(), which is false for a plain button, and a successful save would not close
    // the dialog.
    connect(ButtonZapisz, &QPushButton::clicked, this, [this] { ButtonZapiszClick(true); });
    connect(BitBtn1zd, &QPushButton::clicked, this, &TFormMiejsceEdycja::BitBtn1zdClick);
    connect(BitBtnMonografia, &QPushButton::clicked, this, &TFormMiejsceEdycja::BitBtnMonografiaClick);
    connect(ButtonLocationIQ, &QPushButton::clicked, this, &TFormMiejsceEdycja::ButtonLocationIQClick);

    // The chain is set by hand because the order of creation differs from the order on screen: the
    // coordinate widgets were made first. Each call places its second widget after its first, so
    // poprzedni carries the end of the chain from field to field.
    QWidget::setTabOrder(m_pola[PlaceEditor::Nazwa], m_pola[PlaceEditor::Kategoria]);
    QWidget* poprzedni = m_pola[PlaceEditor::Kategoria];
    for (PlaceEditor::Pole p : {PlaceEditor::Miejscowosc, PlaceEditor::Ulica, PlaceEditor::Numer, PlaceEditor::Kod,
                                PlaceEditor::Poczta, PlaceEditor::Wojewodztwo, PlaceEditor::Panstwo,
                                PlaceEditor::Parafia, PlaceEditor::Szerokosc, PlaceEditor::Dlugosc}) {
        QWidget::setTabOrder(poprzedni, m_pola[p]);
        poprzedni = m_pola[p];
    }
    QWidget::setTabOrder(poprzedni, Wspolrzedne->ButtonWklej);
    QWidget::setTabOrder(Wspolrzedne->ButtonWklej, m_pola[PlaceEditor::Opis]);
    QWidget::setTabOrder(m_pola[PlaceEditor::Opis], BitBtn1zd);
    QWidget::setTabOrder(BitBtn1zd, BitBtnMonografia);
    QWidget::setTabOrder(BitBtnMonografia, ButtonLocationIQ);
}

TFormMiejsceEdycja* TFormMiejsceEdycja::instance()
{
    // Built on the first call with the services registered by then. The one dialog serves later
    // records too, so whatever EdytujMiejsce does not reset stays from the previous record.
    static TFormMiejsceEdycja* okno = new TFormMiejsceEdycja(nullptr, UslugiEdytorow().miejsce);
    return okno;
}

QString TFormMiejsceEdycja::Tekst(PlaceEditor::Pole p) const
{
    return TekstPola(m_pola[p]);
}

void TFormMiejsceEdycja::UstawTekst(PlaceEditor::Pole p, const QString& tekst)
{
    UstawTekstPola(m_pola[p], tekst);
}

void TFormMiejsceEdycja::OdswiezPrzyciski()
{
    const TMiejsce* m = m_editor.Miejsce;
    const bool przegladarka = m_editor.Szkielet.Przegladarka;
    BitBtn1zd->setText(m ? PlaceEditor::PodpisMultimediow(*m) : tr("&Multimedia"));
    // Disabled just in the viewer edition when there is no record or it has no pictures. With an
    // empty Zdjecia the full edition keeps the button enabled, so that the first picture can be
    // added.
    BitBtn1zd->setEnabled(!(przegladarka && (!m || m->Zdjecia.isEmpty())));
    const bool monografia = m && (*gBaza).HasMonografia(m->ID);
    BitBtnMonografia->setText(m ? PlaceEditor::PodpisMonografii(*gBaza, *m) : QString());
    BitBtnMonografia->setEnabled(monografia || !przegladarka);
}

// Loads a record into the form; a null miejsce gives the general title and empty fields. m_editor
// goes first because the edition flag and OdswiezPrzyciski read its state.
void TFormMiejsceEdycja::EdytujMiejsce(TMiejsce* miejsce, int indeks, bool swieze)
{
    KVBaza& baza = (*gBaza);
    m_editor.EdytujMiejsce(baza, miejsce, indeks, swieze);
    const bool przegladarka = m_editor.Szkielet.Przegladarka;
    // Filling the lists and texts emits the same signals as typing. Without this flag a freshly
    // loaded record would count as changed.
    m_ladowanie = true;
    setWindowTitle(miejsce ? PlaceEditor::Tytul(*miejsce) : tr("Edycja miejsca"));
    auto* kategoria = static_cast<QComboBox*>(m_pola[PlaceEditor::Kategoria]);
    if (przegladarka) {
        for (QWidget* w : m_pola)
            if (auto* c = qobject_cast<QComboBox*>(w))
                c->clear();
    } else {
        // The categories are added once and kept between records, and added again if the viewer
        // branch has emptied the list. The address lists are rebuilt on each load, as they come
        // from the database. Lists are handled before texts, since clearing a combo also clears
        // its edit text.
        if (kategoria->count() == 0)
            kategoria->addItems(PlaceEditor::Kategorie());
        for (int i = 0; i < PlaceEditor::LiczbaPol; ++i)
            if (PlaceEditor::PoleAdresowe(static_cast<PlaceEditor::Pole>(i)))
                UstawListe(static_cast<QComboBox*>(m_pola[i]),
                           PlaceEditor::ListaAdresowa(baza, static_cast<PlaceEditor::Pole>(i)));
    }
    // The fields from Kategoria to Parafia are not locked here; in the viewer edition
    // AdvEditNazwaMiejscaChange restores them after an edit.
    for (PlaceEditor::Pole p : {PlaceEditor::Nazwa, PlaceEditor::Szerokosc, PlaceEditor::Dlugosc})
        static_cast<QLineEdit*>(m_pola[p])->setReadOnly(przegladarka);
    static_cast<QPlainTextEdit*>(m_pola[PlaceEditor::Opis])->setReadOnly(przegladarka);
    ButtonZapisz->setVisible(!przegladarka);
    Wspolrzedne->ButtonWklej->setVisible(!przegladarka);
    ButtonLocationIQ->setVisible(!przegladarka);
    const PlaceEditor::Pola pola = miejsce ? PlaceEditor::PolaMiejsca(*miejsce) : PlaceEditor::Pola{};
    for (int i = 0; i < PlaceEditor::LiczbaPol; ++i)
        UstawTekst(static_cast<PlaceEditor::Pole>(i), pola[i]);
    OdswiezPrzyciski();
    OdswiezStrzalki();
    m_ladowanie = false;
    // Comes last, so that the record starts as unchanged whatever the filling above did.
    UstawZmiane(false);
}

void TFormMiejsceEdycja::AdvEditNazwaMiejscaChange()
{
    if (m_ladowanie)
        return;
    if (m_editor.Szkielet.Przegladarka) {
        // Nothing typed survives in the viewer edition.
        if (!m_editor.Miejsce)
            return;
        // Restoring the texts emits change signals again; the flag stops them from re-entering
        // this handler.
        m_ladowanie = true;
        const PlaceEditor::Pola pola = PlaceEditor::PolaMiejsca(*m_editor.Miejsce);
        for (int i = PlaceEditor::Kategoria; i <= PlaceEditor::Parafia; ++i)
            UstawTekst(static_cast<PlaceEditor::Pole>(i), pola[i]);
        m_ladowanie = false;
        return;
    }
    UstawZmiane(true);
}

void TFormMiejsceEdycja::ButtonZapiszClick(bool przycisk)
{
    PlaceEditor::Pola pola;
    for (int i = 0; i < PlaceEditor::LiczbaPol; ++i)
        pola[i] = Tekst(static_cast<PlaceEditor::Pole>(i));
    // Stays -1 when a save fails for a reason not tied to a field; then the focus is left where it
    // was.
    int bledne = -1;
    if (m_editor.Zapisz((*gBaza), pola, &bledne))
        UstawZmiane(false);
    else if (bledne >= 0)
        m_pola[bledne]->setFocus();
    // The dialog closes just for a click on the button, and when both flags are down. A call with
    // false saves and leaves the form open.
    if (przycisk && !m_editor.Szkielet.PowiadomListe && !m_editor.Szkielet.Zmieniono) {
        PrzyProbieZamkniecia();
        accept();
    }
}

void TFormMiejsceEdycja::BitBtn1zdClick()
{
    TMiejsce* m = m_editor.Miejsce;
    if (!m || !m_uslugi.edytujMultimedia)
        return;
    // The service works on copies, so the record keeps its pictures and its default one when the
    // call returns false. Both values are stored before PoZmianieMultimediow is told of the
    // change.
    IdList ids = m->Zdjecia;
    int domyslne = m->IdZdjecieDom;
    if (!m_uslugi.edytujMultimedia(this, m->Nazwa, ids, m->ID, domyslne))
        return;
    m->Zdjecia = ids;
    m->IdZdjecieDom = domyslne;
    m_editor.PoZmianieMultimediow();
    OdswiezPrzyciski();
}

void TFormMiejsceEdycja::BitBtnMonografiaClick()
{
    // The monograph opens with the rich-text editor's entry; the caption
    // follows the registration meanwhile.
    OdswiezPrzyciski();
}

void TFormMiejsceEdycja::FormActivate()
{
    if (m_pola[PlaceEditor::Nazwa]->focusPolicy() != Qt::NoFocus)
        m_pola[PlaceEditor::Nazwa]->setFocus();
}

// An id that is not in the database leaves the current record on the form.
void TFormMiejsceEdycja::ZaladujSasiada(int id, int indeks)
{
    if (TMiejsce* m = (*gBaza).FindMiejsce(id))
        EdytujMiejsce(m, indeks, false);
}

void TFormMiejsceEdycja::PrzyProbieZamkniecia()
{
    m_editor.UaktualnijWlasciciela((*gBaza));
}

// Searches by the name field alone, not by the address fields. The user picks one result in the
// shared picker, and the coordinates go into the form, not yet into the record; saving does that.
void TFormMiejsceEdycja::ButtonLocationIQClick()
{
    const QString nazwa = Tekst(PlaceEditor::Nazwa);
    QList<WynikGeokodowania> wyniki;
    bool pustaNazwa = false;
    if (!WyszukajWspolrzedne(nazwa, UstawieniaGlobalne::LIQAPIKEY, wyniki, &pustaNazwa)) {
        if (pustaNazwa)
            m_pola[PlaceEditor::Nazwa]->setFocus();
        return;
    }
    TFormListaOsob& picker = FormListaOsob();
    picker.SetupMode(3, true, GetTekstFormat1(1490, nazwa));
    for (int i = 0; i < wyniki.size(); ++i) {
        const WynikGeokodowania& w = wyniki[i];
        // The picker is kept for the whole run, so the first row asks it to drop the earlier
        // choices: three results pass true, false, false. Latitude and longitude travel as the
        // row's two values and come back below as WartoscZListy1 and WartoscZListy2.
        picker.AddChoice(i == 0, w.lat, w.lon, w.nazwa, w.typ); // shown as type, then name
    }
    // Both tests must pass before the fields are touched, so cancelling keeps the coordinates
    // already entered.
    if (picker.exec() != QDialog::Accepted || !picker.WybranoZListy())
        return;
    UstawTekst(PlaceEditor::Szerokosc, picker.WartoscZListy1());
    UstawTekst(PlaceEditor::Dlugosc, picker.WartoscZListy2());
    // Called directly, so that marking the change does not depend on the signals of the two
    // coordinate fields.
    AdvEditNazwaMiejscaChange();
}
