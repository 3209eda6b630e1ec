/*
 * Lets the user edit one marker as plain values that the caller reads back afterwards. Wypelnij
 * loads the controls with change tracking held off; later edits set a changed flag that enables
 * the save button, and Button2Click copies the texts into Tytul and Opis and closes with Accepted.
 * The person id and the direction are written as soon as they are picked, so the public values
 * count only after Accepted. The close button goes through done, which asks about unsaved changes.
 * In viewer mode the fields are read-only and done turns each result into Rejected.
 */
#include "media/ui/TFormEdycjaObiektu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/ui/TFormListaOsob.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "media/GroupPhotoEditing.h"
#include "media/ui/DirectionMenu.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"

namespace {

// Points at the registered window without owning it; null before the first one is made and after
// that one is destroyed.
TFormEdycjaObiektu* gOkno = nullptr;

} // namespace

TFormEdycjaObiektu* TFormEdycjaObiektu::instance()
{
    return gOkno;
}

TFormEdycjaObiektu::TFormEdycjaObiektu(QWidget* parent, MarkerEditorServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    // The first window made stays the registered one; a second leaves the pointer alone, and the
    // destructor clears it only for the window it names.
    if (!gOkno)
        gOkno = this;
    setWindowTitle(tr("Edycja znacznika"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* grupa = new QGroupBox(tr(" Parametry znacznika  "), this);
    auto* siatka = new QGridLayout(grupa);
    AdvEditOsoba = new QLineEdit(grupa);
    AdvEditOsoba->setObjectName(QStringLiteral("AdvEditOsoba"));
    AdvEditOsoba->setReadOnly(true);
    Button3 = new QPushButton(tr("Wybierz ..."), grupa);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(tr("Usuń"), grupa);
    Button4->setObjectName(QStringLiteral("Button4"));
    siatka->addWidget(new QLabel(tr("Dane osoby"), grupa), 0, 0);
    siatka->addWidget(AdvEditOsoba, 0, 1);
    auto* osobaPrzyciski = new QHBoxLayout;
    osobaPrzyciski->addWidget(Button3);
    osobaPrzyciski->addWidget(Button4);
    siatka->addLayout(osobaPrzyciski, 0, 2);

    AdvEditKomentarz = new QLineEdit(grupa);
    AdvEditKomentarz->setObjectName(QStringLiteral("AdvEditKomentarz"));
    siatka->addWidget(new QLabel(tr("Nazwa znacznika"), grupa), 1, 0);
    siatka->addWidget(AdvEditKomentarz, 1, 1);
    Button5 = new QPushButton(tr("Kierunek linii opisu"), grupa);
    Button5->setObjectName(QStringLiteral("Button5"));
    siatka->addWidget(Button5, 1, 2);

    MemoOpis = new QPlainTextEdit(grupa);
    MemoOpis->setObjectName(QStringLiteral("MemoOpis"));
    MemoOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoOpis->setFixedHeight(90);
    siatka->addWidget(new QLabel(tr("Opis"), grupa), 2, 0, Qt::AlignTop);
    siatka->addWidget(MemoOpis, 2, 1, 1, 2);
    SpeedButtonDown = new QToolButton(grupa);
    SpeedButtonDown->setObjectName(QStringLiteral("SpeedButtonDown"));
    SpeedButtonDown->setArrowType(Qt::DownArrow);
    SpeedButtonDown->setToolTip(tr("Zwiększ wysokość pola Uwagi"));
    SpeedButtonUp = new QToolButton(grupa);
    SpeedButtonUp->setObjectName(QStringLiteral("SpeedButtonUp"));
    SpeedButtonUp->setArrowType(Qt::UpArrow);
    SpeedButtonUp->setToolTip(tr("Zmniejsz wysokość pola Uwagi"));
    SpeedButtonUp->hide();
    auto* strzalki = new QVBoxLayout;
    strzalki->addWidget(SpeedButtonDown);
    strzalki->addWidget(SpeedButtonUp);
    strzalki->addStretch();
    siatka->addLayout(strzalki, 2, 3);

    Label2 = new QLabel(tr("Zakres wyświetlania danych listy osób (na wydruku: HTML, PDF) zmienisz w menu: "
                           "Ustawienia --> Sposób i zakres wyświetlania danych --> parametr: Zdjęcia grupowe "
                           "(lista osób na wydruku)"),
                        this);
    Label2->setWordWrap(true);
    Button2 = new QPushButton(tr("Zapisz"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    Button1 = new QPushButton(tr("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* dol = new QHBoxLayout;
    dol->addWidget(Label2, 1);
    dol->addWidget(Button2);
    dol->addWidget(Button1);
    siatka->setColumnStretch(1, 1);
    AdvEditOsoba->setMinimumWidth(320);
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(grupa);
    glowny->addLayout(dol);

    PopupMenu1 = new QMenu(this);
    FillDirectionMenu(PopupMenu1, {1, 4, 2, 3}, [this](int strona, int kotwica) { UstawKierunek(strona, kotwica); });
    // The ticks are set each time the menu opens, since Strona and Kotwica can change between
    // openings through Wypelnij or UstawKierunek.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { zaznaczMenu(); });
    // The point (0, height) is the button's lower left corner, so the menu drops down from beneath
    // it.
    connect(Button5, &QPushButton::clicked, this,
            [this] { PopupMenu1->popup(Button5->mapToGlobal(QPoint(0, Button5->height()))); });

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(SpeedButtonDown, &QToolButton::clicked, this, [this] { PrzelaczWysokosc(); });
    connect(SpeedButtonUp, &QToolButton::clicked, this, [this] { PrzelaczWysokosc(); });
    // Enter saves from the title field only (in the memo it starts a new
    // line): no button takes it besides.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    connect(AdvEditKomentarz, &QLineEdit::returnPressed, this, [this] { Button2Click(); });
    // setText raises textChanged for changes made by code too, so without the m_wypelnianie check
    // loading a marker would already count as an edit.
    connect(AdvEditKomentarz, &QLineEdit::textChanged, this, [this] {
        if (!m_wypelnianie)
            ustawZmieniono(true);
    });
    connect(MemoOpis, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_wypelnianie)
            ustawZmieniono(true);
    });
}

TFormEdycjaObiektu::~TFormEdycjaObiektu()
{
    if (gOkno == this)
        gOkno = nullptr;
}

// Loads one marker and must run before each showing, because the window keeps the values of the
// last one. An idOsoby of -1 means no person is linked.
void TFormEdycjaObiektu::Wypelnij(const QString& caption, const QString& tytul, const QString& opis, int idOsoby,
                                  int strona, int kotwica)
{
    m_wypelnianie = true;
    const bool przegladarka = WersjaPrzegladarki();
    setWindowTitle(przegladarka ? GetTekst(352) : caption);
    Strona = strona;
    Kotwica = kotwica;
    AdvEditKomentarz->setReadOnly(przegladarka);
    MemoOpis->setReadOnly(przegladarka);
    for (QPushButton* b : {Button3, Button4, Button2})
        b->setVisible(!przegladarka);
    Button5->setVisible(!przegladarka);
    AdvEditKomentarz->setText(tytul);
    // Text without any CR LF pair gets its bare line feeds widened first, then the pairs are
    // narrowed for the memo: "a\nb" becomes "a\r\nb" and is shown as "a\nb". Text that already has
    // a pair skips the first step.
    QString tekst = opis;
    if (!tekst.contains(QStringLiteral("\r\n")))
        tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The memo shows lines; its text keeps the stored line ends on "Zapisz".
    MemoOpis->setPlainText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    IdOsoby = idOsoby;
    pokazOsobe();
    Tytul = tytul;
    // The text is kept exactly as passed in; only Button2Click replaces it with the memo's
    // version.
    Opis = opis;
    m_wypelnianie = false;
    // Comes last so that the window opens unchanged, with the save button disabled.
    ustawZmieniono(false);
}

// Shows the person linked by IdOsoby. With no open base, an id of -1 or an id the base does not
// find, the field is left empty; IdOsoby itself is not touched.
void TFormEdycjaObiektu::pokazOsobe()
{
    KVBaza* b = gBaza;
    TDaneOsoby* o = b && IdOsoby != -1 ? b->FindOsoba(IdOsoby) : nullptr;
    AdvEditOsoba->setText(o && b ? orma::media::MarkerPersonText(*b, IdOsoby) : QString());
}

void TFormEdycjaObiektu::FormActivate()
{
    if (AdvEditKomentarz->isEnabled() && AdvEditKomentarz->isVisible())
        AdvEditKomentarz->setFocus();
}

// The flag and the save button's state change together here, so the button is enabled exactly when
// done would ask about changes.
void TFormEdycjaObiektu::ustawZmieniono(bool on)
{
    m_zmieniono = on;
    Button2->setEnabled(on);
}

void TFormEdycjaObiektu::Button2Click()
{
    if (WersjaPrzegladarki())
        return;
    // The memo's lines are stored with the line ends the data file keeps.
    Opis = MemoOpis->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    Tytul = AdvEditKomentarz->text();
    ustawZmieniono(false);
    // The base class's done is called directly, so saving never meets the question in this class's
    // own done. That also lets done call this method for a Yes answer without looping.
    ProgramDialog::done(QDialog::Accepted);
}

void TFormEdycjaObiektu::Button3Click()
{
    QList<int> ids;
    if (m_uslugi.wybierzOsobe) {
        ids = m_uslugi.wybierzOsobe(this);
    } else {
        TFormListaOsob& picker = FormListaOsob();
        picker.SetupMode(1, true, GetTekst(760));
        picker.SetPlecFilter(true, true);
        if (picker.exec() == QDialog::Accepted)
            ids = picker.WybraneId();
    }
    // An empty list means the picker was cancelled, and nothing is marked as changed. Of a longer
    // list only the first id is used.
    if (ids.isEmpty())
        return;
    KVBaza* b = gBaza;
    TDaneOsoby* o = b ? b->FindOsoba(ids.first()) : nullptr;
    if (!o) {
        AdvEditOsoba->clear();
        ustawZmieniono(true);
        return;
    }
    IdOsoby = o->Id;
    const QString nazwa = GetOsobaImieNazwisko(*o);
    // An empty title takes the person's name at once. A title already typed is replaced only after
    // a Yes; any other answer keeps it, while the new person stays linked.
    if (AdvEditKomentarz->text().isEmpty())
        AdvEditKomentarz->setText(nazwa);
    else if (orma::askYesNoCancel(GetTekst(1110), GetTekst(49)) == orma::Button::Yes)
        AdvEditKomentarz->setText(nazwa);
    pokazOsobe();
    ustawZmieniono(true);
}

void TFormEdycjaObiektu::Button4Click()
{
    // -1 is the value pokazOsobe treats as no person. The title is left as it is, even if it came
    // from the person's name.
    IdOsoby = -1;
    AdvEditOsoba->clear();
    ustawZmieniono(true);
}

void TFormEdycjaObiektu::UstawKierunek(int strona, int kotwica)
{
    Strona = strona;
    Kotwica = kotwica;
    ustawZmieniono(true);
}

void TFormEdycjaObiektu::zaznaczMenu()
{
    CheckDirectionMenu(PopupMenu1, Strona, Kotwica);
}

void TFormEdycjaObiektu::PrzelaczWysokosc()
{
    // The state flips first, so the sign below follows the new state: the memo goes from 90 to 140
    // and back to 90. The window changes by the same 50, which keeps the other rows at their size.
    m_wysoki = !m_wysoki;
    MemoOpis->setFixedHeight(MemoOpis->height() + (m_wysoki ? 50 : -50));
    resize(width(), height() + (m_wysoki ? 50 : -50));
    SpeedButtonDown->setVisible(!m_wysoki);
    SpeedButtonUp->setVisible(m_wysoki);
}

// Decides whether the window may close. An accepted result or an unchanged marker closes at once;
// otherwise Yes saves, No drops the edits and any other answer leaves the window open, because the
// base class's done is then not called.
void TFormEdycjaObiektu::done(int result)
{
    if (WersjaPrzegladarki()) {
        ustawZmieniono(false);
        ProgramDialog::done(QDialog::Rejected);
        return;
    }
    if (result == QDialog::Accepted || !m_zmieniono) {
        ProgramDialog::done(result);
        return;
    }
    switch (orma::askYesNoCancel(GetTekst(47), GetTekst(49))) {
    case orma::Button::Yes:
        Button2Click();
        break;
    case orma::Button::No:
        ustawZmieniono(false);
        ProgramDialog::done(QDialog::Rejected);
        break;
    default:
        break;
    }
}
