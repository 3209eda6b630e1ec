/*
 * Shows and edits a person's address and contact data in one reusable window. PokazAdres loads the
 * person into m_dane and fills the fields from its copy; zmiana marks edits there, and ZapiszAdres
 * gives the field texts back to m_dane to be stored. ContactData::Pola carries all the texts
 * between the controls, the record and the remembered address. m_ladowanie separates filling by
 * the program from typing by the user, and m_przegladarka turns the window into a viewer that
 * shows data but keeps none of the edits.
 */
#include "editors/ui/TFormAdresKontakt.h"

#include "editors/ui/DialogParts.h"

#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// An editable box whose list only makes suggestions: with NoInsert, pressing Enter on a new text
// does not add it to the list.
QComboBox* lista(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

} // namespace

TFormAdresKontakt::TFormAdresKontakt(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Dane teleadresowe"));
    auto* v = new QVBoxLayout(this);
    PanelTytul = PanelTytulu(this);
    v->addWidget(PanelTytul);

    auto* adres = new QGroupBox(tr("Adres"), this);
    auto* fa = new QFormLayout(adres);
    LEAdresMiasto = lista(adres);
    ComboBoxWoj = lista(adres);
    ComboBoxPanstwo = lista(adres);
    ComboBoxUlica = lista(adres);
    EditNumer = new QLineEdit(adres);
    ComboBoxKod = lista(adres);
    // This box needs a hook that runs just before its list opens, because the post offices offered
    // depend on the postal code typed by then.
    auto* poczta = new DropDownCombo(adres);
    poczta->setEditable(true);
    poczta->setInsertPolicy(QComboBox::NoInsert);
    poczta->beforePopup = [this] { ComboBoxPocztaDropDown(); };
    ComboBoxPoczta = poczta;
    fa->addRow(tr("Miejscowość"), LEAdresMiasto);
    fa->addRow(tr("Woj. / stan"), ComboBoxWoj);
    fa->addRow(tr("Państwo"), ComboBoxPanstwo);
    auto* ulica = new QHBoxLayout;
    ulica->addWidget(ComboBoxUlica, 1);
    ulica->addWidget(new QLabel(tr("Numer"), adres));
    ulica->addWidget(EditNumer);
    EditNumer->setMaximumWidth(90);
    fa->addRow(tr("Ulica"), ulica);
    fa->addRow(tr("Kod"), ComboBoxKod);
    fa->addRow(tr("Poczta"), ComboBoxPoczta);
    auto* pamiec = new QHBoxLayout;
    SpeedButton2 = new QPushButton(tr("Zapamiętaj"), adres);
    SpeedButton2->setToolTip(tr("Zapisz wpisany adres"));
    SBPaseAdress = new QPushButton(tr("Wstaw"), adres);
    SBPaseAdress->setToolTip(tr("Wklej zapamiętany adres"));
    pamiec->addStretch(1);
    pamiec->addWidget(SpeedButton2);
    pamiec->addWidget(SBPaseAdress);
    fa->addRow(pamiec);
    v->addWidget(adres);

    auto* kontakt = new QGroupBox(tr("Kontakt"), this);
    auto* fk = new QFormLayout(kontakt);
    EditTelefon1 = new QLineEdit(kontakt);
    EditTelefon2 = new QLineEdit(kontakt);
    LEemail1 = new QLineEdit(kontakt);
    LEemail2 = new QLineEdit(kontakt);
    LEWWW = new QLineEdit(kontakt);
    LEemail1->setToolTip(tr("Kliknij dwa razy aby wysłać e-mail"));
    LEemail2->setToolTip(tr("Kliknij dwa razy aby wysłać e-mail"));
    LEWWW->setToolTip(tr("Kliknij dwa razy aby pokazać stronę WWW"));
    fk->addRow(tr("Tel. 1"), EditTelefon1);
    fk->addRow(tr("Tel. 2"), EditTelefon2);
    fk->addRow(tr("e-mail 1"), LEemail1);
    fk->addRow(tr("e-mail 2"), LEemail2);
    fk->addRow(tr("WWW "), LEWWW);
    v->addWidget(kontakt);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BitBtn1 = new QPushButton(tr("Zapisz"), this);
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    BitBtn1->setDefault(true);
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtnZamknij);
    v->addLayout(dol);

    // All twelve fields report to the same slot, so a field added to the window has to be
    // connected here too or its edits will not count as a change.
    for (QComboBox* c : {LEAdresMiasto, ComboBoxWoj, ComboBoxPanstwo, ComboBoxUlica, ComboBoxKod, ComboBoxPoczta})
        connect(c, &QComboBox::editTextChanged, this, &TFormAdresKontakt::zmiana);
    for (QLineEdit* e : {EditNumer, EditTelefon1, EditTelefon2, LEemail1, LEemail2, LEWWW})
        connect(e, &QLineEdit::textChanged, this, &TFormAdresKontakt::zmiana);
    // A line edit has no double-click signal, so the window watches these three through its event
    // filter.
    for (QLineEdit* e : {LEemail1, LEemail2, LEWWW})
        e->installEventFilter(this);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormAdresKontakt::SpeedButton2Click);
    connect(SBPaseAdress, &QPushButton::clicked, this, &TFormAdresKontakt::SBPaseAdressClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormAdresKontakt::BitBtn1Click);
    // Goes through the overridden reject(), so the button asks the same question as Esc.
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormAdresKontakt::reject);
}

TFormAdresKontakt::~TFormAdresKontakt() = default;

void TFormAdresKontakt::UstawTytul(const QString& tytul)
{
    PanelTytul->setText(tytul);
}

// Prepares the window for one person and must run before it is shown. The window is reused, so
// whatever the previous opening may have left, such as button visibility, read-only state and
// lists, is set again here.
void TFormAdresKontakt::PokazAdres(TDaneOsoby& osoba, bool przegladarka)
{
    m_przegladarka = przegladarka;
    if (!przegladarka && gBaza) {
        UstawListe(LEAdresMiasto, ContactData::Miejscowosci(*gBaza));
        UstawListe(ComboBoxPanstwo, ContactData::Panstwa(*gBaza));
        UstawListe(ComboBoxWoj, ContactData::Wojewodztwa(*gBaza));
        UstawListe(ComboBoxKod, ContactData::KodyPocztowe(*gBaza));
        UstawListe(ComboBoxUlica, ContactData::Ulice(*gBaza));
        UstawListe(ComboBoxPoczta, ContactData::Poczty(*gBaza, QString()));
    }
    // The setters below emit change signals, which zmiana would otherwise take for edits by the
    // user.
    m_ladowanie = true;
    // Has to come before ustawPola below, which reads the person from m_dane.Kopia.
    m_dane.PokazAdres(osoba);
    BitBtn1->setVisible(!przegladarka);
    SpeedButton2->setVisible(!przegladarka);
    SBPaseAdress->setVisible(!przegladarka);
    // "Wstaw" only once an address was remembered: before that it would
    // empty the seven address fields.
    SBPaseAdress->setEnabled(ContactData::Zapamietany().zapamietany);
    for (QComboBox* c : {LEAdresMiasto, ComboBoxWoj, ComboBoxPanstwo, ComboBoxUlica, ComboBoxKod, ComboBoxPoczta}) {
        if (przegladarka) {
            // Clearing removes suggestions left by an earlier opening for editing. The blocker
            // keeps the emptied text from being announced as a change.
            const QSignalBlocker b(c);
            c->clear();
        }
    }
    // Only the phone, e-mail and WWW fields become read-only. The seven address fields still
    // accept typing in the viewer, and zmiana puts their text back.
    for (QLineEdit* e : {EditTelefon1, EditTelefon2, LEemail1, LEemail2, LEWWW})
        e->setReadOnly(przegladarka);
    ustawPola(ContactData::PolaOsoby(m_dane.Kopia));
    m_ladowanie = false;
}

// Writes all twelve fields and triggers zmiana for those whose text differs. A caller that does
// not want this counted as an edit sets m_ladowanie first.
void TFormAdresKontakt::ustawPola(const ContactData::Pola& p)
{
    LEAdresMiasto->setEditText(p[ContactData::Miejscowosc]);
    ComboBoxKod->setEditText(p[ContactData::Kod]);
    ComboBoxPanstwo->setEditText(p[ContactData::Panstwo]);
    ComboBoxWoj->setEditText(p[ContactData::Woj]);
    ComboBoxUlica->setEditText(p[ContactData::Ulica]);
    EditNumer->setText(p[ContactData::Numer]);
    ComboBoxPoczta->setEditText(p[ContactData::Poczta]);
    EditTelefon1->setText(p[ContactData::Telefon]);
    EditTelefon2->setText(p[ContactData::Telefon2]);
    LEemail1->setText(p[ContactData::Email]);
    LEemail2->setText(p[ContactData::Email2]);
    LEWWW->setText(p[ContactData::WWW]);
}

// The reverse of ustawPola. The two must pair the same control with the same index, or a text
// would move to another field on saving.
ContactData::Pola TFormAdresKontakt::Pola() const
{
    ContactData::Pola p;
    p[ContactData::Miejscowosc] = LEAdresMiasto->currentText();
    p[ContactData::Kod] = ComboBoxKod->currentText();
    p[ContactData::Panstwo] = ComboBoxPanstwo->currentText();
    p[ContactData::Woj] = ComboBoxWoj->currentText();
    p[ContactData::Ulica] = ComboBoxUlica->currentText();
    p[ContactData::Numer] = EditNumer->text();
    p[ContactData::Poczta] = ComboBoxPoczta->currentText();
    p[ContactData::Telefon] = EditTelefon1->text();
    p[ContactData::Telefon2] = EditTelefon2->text();
    p[ContactData::Email] = LEemail1->text();
    p[ContactData::Email2] = LEemail2->text();
    p[ContactData::WWW] = LEWWW->text();
    return p;
}

void TFormAdresKontakt::zmiana()
{
    if (m_ladowanie)
        return;
    m_dane.ZmienioneDane = true;
    if (m_przegladarka) {
        // Nothing can be changed in the viewer edition: the address goes back.
        m_ladowanie = true;
        // Starts from the present texts and replaces only the seven address entries with those of
        // the copy. If the town was changed from "A" to "B", p holds "B" here and "A" after the
        // loop, while the phone entries pass through unchanged.
        ContactData::Pola p = Pola();
        const ContactData::Pola k = ContactData::PolaOsoby(m_dane.Kopia);
        for (int i : {ContactData::Miejscowosc, ContactData::Kod, ContactData::Ulica, ContactData::Panstwo,
                      ContactData::Poczta, ContactData::Woj, ContactData::Numer})
            p[size_t(i)] = k[size_t(i)];
        // m_ladowanie is set around this call, because writing the old texts back would otherwise
        // enter zmiana again.
        ustawPola(p);
        m_ladowanie = false;
        // The viewer thus never keeps a modified mark from typing.
        m_dane.ZmienioneDane = false;
    }
}

void TFormAdresKontakt::SpeedButton2Click()
{
    // Takes the texts as they stand in the fields, saved or not. They are kept outside this
    // window's person data, so they can be inserted after another person has been loaded.
    ContactData::Zapamietaj(Pola());
    SBPaseAdress->setEnabled(true);
}

void TFormAdresKontakt::SBPaseAdressClick()
{
    // Beginning with the current texts means that entries Wstaw leaves alone are written back
    // unchanged.
    ContactData::Pola p = Pola();
    // m_ladowanie is not set here on purpose of the change mark: an inserted address that differs
    // from the present one counts as an edit and brings up the question on closing.
    if (ContactData::Wstaw(p))
        ustawPola(p);
}

void TFormAdresKontakt::ZapiszAdres()
{
    // Without a database nothing is stored and the change mark stays, which reject() reads as a
    // save that did not happen.
    if (gBaza)
        m_dane.ZapiszAdres(*gBaza, Pola());
}

void TFormAdresKontakt::BitBtn1Click()
{
    // The button is hidden in the viewer, and this check covers a direct call as well.
    if (m_przegladarka)
        return;
    ZapiszAdres();
    // accept() does not pass through reject(), so no close question follows a save.
    accept();
}

void TFormAdresKontakt::ComboBoxPocztaDropDown()
{
    if (m_przegladarka || !gBaza)
        return;
    // Refilled at each opening of the list, so a code changed since the last time is taken into
    // account.
    UstawListe(ComboBoxPoczta, ContactData::Poczty(*gBaza, ComboBoxKod->currentText()));
}

QUrl TFormAdresKontakt::AdresDwukliku(int pole) const
{
    // 0 and 1 are the two e-mail fields; any other number gives the WWW address. The event filter
    // passes only 0 to 2.
    switch (pole) {
    case 0:
        return ContactData::AdresEmail(LEemail1->text());
    case 1:
        return ContactData::AdresEmail(LEemail2->text());
    default:
        return ContactData::AdresWWW(LEWWW->text());
    }
}

void TFormAdresKontakt::reject()
{
    if (m_przegladarka) {
        // The viewer closes without a question and with the saved mark cleared.
        m_dane.ZapisanoDane = false;
        ProgramDialog::reject();
        return;
    }
    // The function passed in saves and reports success by whether the change mark was cleared. If
    // it is still set, the save counts as failed.
    const auto decyzja = PytajPrzyZamknieciu(m_dane.ZmienioneDane, [this] {
        ZapiszAdres();
        return !m_dane.ZmienioneDane;
    });
    // Any other decision leaves the window open with the typed texts in place.
    if (decyzja == ZamkniecieDialogu::Zamknij)
        ProgramDialog::reject();
}

bool TFormAdresKontakt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // -1 stands for a widget that is none of the three, and its double click goes on to the
        // base class.
        const int pole = watched == LEemail1 ? 0 : watched == LEemail2 ? 1 : watched == LEWWW ? 2 : -1;
        if (pole >= 0) {
            const QUrl url = AdresDwukliku(pole);
            if (url.isValid())
                QDesktopServices::openUrl(url);
            // The double click is consumed even when no valid address came out, so the field does
            // not also select the word under the pointer.
            return true;
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

TFormAdresKontakt& FormAdresKontakt()
{
    // Created at the first call, when QApplication must already exist, and kept through a pointer
    // that is not deleted here. No widget destructor therefore runs among the static ones after
    // QApplication has gone.
    static TFormAdresKontakt* okno = new TFormAdresKontakt;
    return *okno;
}
