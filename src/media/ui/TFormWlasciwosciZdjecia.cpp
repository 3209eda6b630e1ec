/*
 * Edits one group photo's values in a dialog that works on a copy. Wypelnij puts the values into
 * the fields, and ZapiszZmiany reads them back into Wartosci and closes with Accepted; until then
 * Wartosci keeps what was filled in. m_zmieniono records unsaved edits and makes done ask before
 * closing, while m_wypelnianie keeps the filling itself from counting as an edit. When
 * WersjaPrzegladarki() is true the fields are locked, nothing is saved and every close ends as
 * Rejected. Wypelnij must run before each showing, since it also resets these flags.
 */
#include "media/ui/TFormWlasciwosciZdjecia.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "datafile/MediaFiles.h"
#include "editors/ui/DialogParts.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "media/MultimediaItemEditor.h"
#include "media/ui/MediaWindows.h"
#include "model/KVBaza.h"

namespace {

// The first dialog made, for instance(). It is a plain pointer that owns nothing, and it is null
// before the first dialog is made and after that one is destroyed.
TFormWlasciwosciZdjecia* gOkno = nullptr;

} // namespace

TFormWlasciwosciZdjecia* TFormWlasciwosciZdjecia::instance()
{
    return gOkno;
}

// A set `wybierz` takes over completely; otherwise the program's own colour window opens. The
// caller should act on `kolor` only when the result is true.
bool TFormWlasciwosciZdjecia::WybierzKolor(QWidget* parent, int& kolor,
                                           const std::function<bool(QWidget*, int&)>& wybierz)
{
    if (wybierz)
        return wybierz(parent, kolor);
    return WybierzKolorWOknie(parent, kolor, {});
}

TFormWlasciwosciZdjecia::TFormWlasciwosciZdjecia(QWidget* parent, PhotoPropertiesServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    // A second dialog made while the first one lives does not replace it; the destructor has the
    // matching test.
    if (!gOkno)
        gOkno = this;
    setWindowTitle(tr("Własciwości"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* parametry = new QGroupBox(tr(" Parametry zdjęcia grupowego  "), this);
    auto* siatka = new QGridLayout(parametry);
    int w = 0;
    // Adds one labelled row and moves w on. A field with nothing beside it spans columns 1 and 2,
    // while one with a button takes column 1 and leaves column 2 to the button. w is captured by
    // reference, so the rows follow the order of the calls.
    const auto wiersz = [&](const QString& etykieta, QWidget* pole, QWidget* obok = nullptr) {
        siatka->addWidget(new QLabel(etykieta, parametry), w, 0);
        siatka->addWidget(pole, w, 1, 1, obok ? 1 : 2);
        if (obok)
            siatka->addWidget(obok, w, 2);
        ++w;
    };
    AdvFileNameEditPlik = new QLineEdit(parametry);
    AdvFileNameEditPlik->setObjectName(QStringLiteral("AdvFileNameEditPlik"));
    PrzyciskPlik = new QToolButton(parametry);
    PrzyciskPlik->setObjectName(QStringLiteral("PrzyciskPlik"));
    PrzyciskPlik->setText(QStringLiteral("..."));
    wiersz(tr("Plik graficzny"), AdvFileNameEditPlik, PrzyciskPlik);
    AdvEditKomentarz = new QLineEdit(parametry);
    AdvEditKomentarz->setObjectName(QStringLiteral("AdvEditKomentarz"));
    wiersz(tr("Nazwa"), AdvEditKomentarz);
    ComboBoxKategoria = new DropDownCombo(parametry);
    ComboBoxKategoria->setObjectName(QStringLiteral("ComboBoxKategoria"));
    ComboBoxKategoria->setEditable(true);
    // With NoInsert, pressing Enter on a typed category does not add it to the list; the text is
    // still taken on saving.
    ComboBoxKategoria->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxKategoria->addItems({tr("Zdjęcie"), tr("Muzyka"), tr("Wideo"), tr("Strona WWW"), tr("Inne")});
    wiersz(tr("Kategoria"), ComboBoxKategoria);
    EditDataZdjecia = EditorDateField(parametry, "EditDataZdjecia");
    SpeedButton2 = new QToolButton(parametry);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    CheckBoxPryw = new QCheckBox(tr("Prywatne"), parametry);
    CheckBoxPryw->setObjectName(QStringLiteral("CheckBoxPryw"));
    auto* data = new QWidget(parametry);
    auto* dataUklad = new QHBoxLayout(data);
    dataUklad->setContentsMargins(0, 0, 0, 0);
    dataUklad->addWidget(EditDataZdjecia);
    dataUklad->addWidget(SpeedButton2);
    dataUklad->addSpacing(20);
    dataUklad->addWidget(CheckBoxPryw);
    dataUklad->addStretch();
    wiersz(tr("Data"), data);
    AdvEditRodzina = new QLineEdit(parametry);
    AdvEditRodzina->setObjectName(QStringLiteral("AdvEditRodzina"));
    BitBtnWybierz = new QPushButton(tr("Wybierz"), parametry);
    BitBtnWybierz->setObjectName(QStringLiteral("BitBtnWybierz"));
    wiersz(tr("Rodzina"), AdvEditRodzina, BitBtnWybierz);
    MemoOpis = new QPlainTextEdit(parametry);
    MemoOpis->setObjectName(QStringLiteral("MemoOpis"));
    wiersz(tr("Opis"), MemoOpis);
    GroupBox8 = new QGroupBox(tr(" Ustawienia eksportu zdjęcia do pliku w formacie HTML "), parametry);
    GroupBox8->setObjectName(QStringLiteral("GroupBox8"));
    auto* eksport = new QHBoxLayout(GroupBox8);
    AdvEditSzerokosc = new QSpinBox(GroupBox8);
    AdvEditSzerokosc->setObjectName(QStringLiteral("AdvEditSzerokosc"));
    // The spin box clamps to this range, so a filled-in width of 0 shows as 1 and is saved as 1.
    AdvEditSzerokosc->setRange(1, 100000);
    eksport->addWidget(new QLabel(tr("Skaluj zdjęcie do szerokości"), GroupBox8));
    eksport->addWidget(AdvEditSzerokosc);
    eksport->addStretch();
    // The export box has no label and spans all three columns, so it bypasses wiersz and has to
    // move w on itself.
    siatka->addWidget(GroupBox8, w++, 0, 1, 3);
    siatka->setColumnStretch(1, 1);
    AdvFileNameEditPlik->setMinimumWidth(300);
    PanelKolorLinii = new QPushButton(parametry);
    PanelKolorLinii->setObjectName(QStringLiteral("PanelKolorLinii"));
    PanelKolorLinii->setFixedSize(60, 22);
    wiersz(tr("Kolor linii"), PanelKolorLinii);

    auto* podglad = new QGroupBox(tr("  Podgląd zdjęcia  "), this);
    auto* podgladUklad = new QVBoxLayout(podglad);
    // Both callbacks read the file field when they are called instead of holding a path, so they
    // follow what has been typed or chosen since. An empty resolved path opens nothing.
    PaintBoxZdjecie = new EditorPictureBox([this] { return ResolveMediaPath(AdvFileNameEditPlik->text()); }, nullptr,
                                           [this] {
                                               const QString plik = ResolveMediaPath(AdvFileNameEditPlik->text());
                                               if (!plik.isEmpty())
                                                   PokazPlikZdjecia(this, plik);
                                           },
                                           podglad);
    PaintBoxZdjecie->setMinimumSize(220, 220);
    podgladUklad->addWidget(PaintBoxZdjecie);

    Button2 = new QPushButton(tr("Zapisz"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(tr("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* gora = new QHBoxLayout;
    gora->addWidget(parametry, 3);
    gora->addWidget(podglad, 2);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(Button2);
    dol->addWidget(Button1);
    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(gora);
    glowny->addLayout(dol);

    connect(Button2, &QPushButton::clicked, this, [this] { ZapiszZmiany(); });
    // Closing goes through the overridden done, which asks about unsaved edits.
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(PrzyciskPlik, &QToolButton::clicked, this, [this] { PrzegladajPlik(); });
    // Enter in one of these three fields saves at once, just as Button2 does.
    for (QLineEdit* e : {AdvFileNameEditPlik, AdvEditKomentarz, AdvEditRodzina}) {
        connect(e, &QLineEdit::textChanged, this, [this] { zmiana(); });
        connect(e, &QLineEdit::returnPressed, this, [this] { ZapiszZmiany(); });
    }
    connect(MemoOpis, &QPlainTextEdit::textChanged, this, [this] { zmiana(); });
    connect(ComboBoxKategoria, &QComboBox::editTextChanged, this, [this] { zmiana(); });
    connect(AdvEditSzerokosc, qOverload<int>(&QSpinBox::valueChanged), this, [this] { zmiana(); });
    // clicked comes from the user alone, not from setChecked, so Wypelnij does not set off this
    // handler. When the dialog only shows, the box cannot be made read-only like a text field, so
    // a click is undone by putting back the value that was filled in.
    connect(CheckBoxPryw, &QCheckBox::clicked, this, [this] {
        if (WersjaPrzegladarki()) {
            CheckBoxPryw->setChecked(m_prywatneWypelnione);
            return;
        }
        m_zmieniono = true;
    });
    // The choices are read from gBaza just before the list drops down, so they include categories
    // added since the dialog was made. Without a database, or when only showing, the list stays as
    // it is.
    ComboBoxKategoria->beforePopup = [this] {
        if (!WersjaPrzegladarki() && gBaza)
            UstawListe(ComboBoxKategoria, orma::media::ListaKategorii(*gBaza));
    };
    connect(BitBtnWybierz, &QPushButton::clicked, this, [this] {
        QString wybor;
        // Without a database the chooser gets an empty list. A chosen name reaches m_zmieniono
        // through textChanged, so no flag is set here.
        const QStringList nazwy = gBaza ? gBaza->Rodziny.Items() : QStringList();
        if (WybierzRodzinyWOknie(this, nazwy, wybor))
            AdvEditRodzina->setText(wybor);
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (WersjaPrzegladarki())
            return;
        // The date window starts from what the field holds now, typed text included. On acceptance
        // the flag is raised by hand, because this field's text is not connected to zmiana.
        KVData d;
        d.Parse(EditDataZdjecia->text());
        if (EdytujDateWOknie(this, d)) {
            EditDataZdjecia->setText(d.ToDisplayText());
            CheckBoxPryw->setFocus();
            m_zmieniono = true;
        }
    });
    connect(PanelKolorLinii, &QPushButton::clicked, this, [this] {
        if (WersjaPrzegladarki())
            return;
        // The colour window works on a copy, so a cancelled choice leaves m_kolor and the button
        // as they were.
        int k = m_kolor;
        if (WybierzKolor(this, k, m_uslugi.wybierzKolor))
            ustawKolor(k);
    });
}

TFormWlasciwosciZdjecia::~TFormWlasciwosciZdjecia()
{
    if (gOkno == this)
        gOkno = nullptr;
}

// Keeps the number for saving and paints the button with it. Red is in the lowest byte, then
// green, then blue: 255 gives rgb(255, 0, 0) and 0xFF0000 gives rgb(0, 0, 255).
void TFormWlasciwosciZdjecia::ustawKolor(int kolor)
{
    m_kolor = kolor;
    PanelKolorLinii->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                                       .arg(kolor & 0xFF)
                                       .arg((kolor >> 8) & 0xFF)
                                       .arg((kolor >> 16) & 0xFF));
}

// Sets the locks first and the values after them, with m_wypelnianie raised throughout because the
// setters emit the same signals as typing. The locks are set anew at each filling, so one dialog
// can serve both modes.
void TFormWlasciwosciZdjecia::Wypelnij(const orma::media::PhotoProperties& v)
{
    m_wypelnianie = true;
    const bool przegladarka = WersjaPrzegladarki();
    AdvFileNameEditPlik->setReadOnly(przegladarka);
    PrzyciskPlik->setVisible(!przegladarka);
    for (QLineEdit* e : {AdvEditKomentarz, AdvEditRodzina, EditDataZdjecia})
        e->setReadOnly(przegladarka);
    MemoOpis->setReadOnly(przegladarka);
    Button2->setVisible(!przegladarka);
    BitBtnWybierz->setVisible(!przegladarka);
    ComboBoxKategoria->setEditable(!przegladarka);
    // A combo that is not editable can show only an item from its list, so the list is emptied
    // here and later given this photo's category as its single entry.
    if (przegladarka)
        ComboBoxKategoria->clear();
    GroupBox8->setVisible(!przegladarka);
    SpeedButton2->setVisible(!przegladarka);

    Wartosci = v;
    EditDataZdjecia->setText(v.data.ToDisplayText());
    AdvEditSzerokosc->setValue(v.szerokoscEksport);
    ustawKolor(v.kolorLinii);
    AdvEditKomentarz->setText(v.nazwa);
    if (przegladarka)
        ComboBoxKategoria->addItem(v.kategoria);
    // setEditText acts on an editable combo; setCurrentText also works on a locked one, where it
    // selects the item added above.
    ComboBoxKategoria->setEditText(v.kategoria);
    ComboBoxKategoria->setCurrentText(v.kategoria);
    // The memo separates lines with "\n", the stored text with "\r\n". "a\r\nb" is shown as two
    // lines and turned back in ZapiszZmiany; text stored with a bare "\n" comes out with "\r\n"
    // after a save.
    QString opis = v.opis;
    if (!opis.contains(QStringLiteral("\r\n")))
        opis.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    MemoOpis->setPlainText(opis.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    AdvFileNameEditPlik->setText(v.plik);
    CheckBoxPryw->setChecked(v.prywatne);
    m_prywatneWypelnione = v.prywatne;
    AdvEditRodzina->setText(v.rodzina);
    // ZapiszZmiany compares the field with this path to tell whether another file was chosen.
    m_plikWypelniony = v.plik;
    // Lets FormActivate offer the browse dialog once for each newly filled photo without a file.
    m_przegladanoPrzyAktywacji = false;
    m_wypelnianie = false;
    // zmiana did nothing during the filling, so the repaint has to be asked for here.
    PaintBoxZdjecie->update();
    m_zmieniono = false;
}

// Shared by the connected fields: marks the dialog as changed and repaints the preview, since the
// edit may have been to the file path.
void TFormWlasciwosciZdjecia::zmiana()
{
    if (m_wypelnianie)
        return;
    m_zmieniono = true;
    PaintBoxZdjecie->update();
}

void TFormWlasciwosciZdjecia::PrzegladajPlik()
{
    QString plik;
    if (m_uslugi.wybierzPlik) {
        plik = m_uslugi.wybierzPlik(this);
    } else {
        plik = QFileDialog::getOpenFileName(this, tr("Wskaż zdjęcie grupowe"), QString(),
                                            tr("Pliki graficzne (*.jpg *.jpeg *.jfif *.png *.bmp *.gif)"));
    }
    // A cancelled choice keeps the present path. setText leads to zmiana, which sets the flag and
    // repaints.
    if (!plik.isEmpty())
        AdvFileNameEditPlik->setText(plik);
}

void TFormWlasciwosciZdjecia::FormActivate()
{
    // A new photo has no file yet: the browse dialog comes first.
    if (!m_przegladanoPrzyAktywacji && AdvFileNameEditPlik->text().isEmpty() && !WersjaPrzegladarki()) {
        // Raised before the dialog opens: after a cancelled choice the field is still empty, and
        // the next activation would open the dialog again.
        m_przegladanoPrzyAktywacji = true;
        PrzegladajPlik();
    }
    if (AdvEditKomentarz->isEnabled())
        AdvEditKomentarz->setFocus();
}

// Collects the fields into a copy of Wartosci, so values without a field here survive and a failed
// save changes nothing. The date is tested before the file is brought in, so an unreadable date
// leaves no new file behind.
bool TFormWlasciwosciZdjecia::ZapiszZmiany()
{
    if (WersjaPrzegladarki())
        return false;
    orma::media::PhotoProperties v = Wartosci;
    v.opis = MemoOpis->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    v.nazwa = AdvEditKomentarz->text();
    v.plik = AdvFileNameEditPlik->text();
    v.rodzina = AdvEditRodzina->text();
    v.szerokoscEksport = AdvEditSzerokosc->value();
    v.kolorLinii = m_kolor;
    if (!IsValidDateText(EditDataZdjecia->text())) {
        orma::showMessage(GetTekst(1));
        EditDataZdjecia->setFocus();
        return false;
    }
    // Parsing starts from an empty date, so nothing of the former one can remain.
    v.data = KVData();
    v.data.Parse(EditDataZdjecia->text());
    // The file is brought in only when its path differs from the filled-in one and the caller does
    // not do it. An empty result keeps the path as typed, and the save goes on.
    if (!CallerCopies && v.plik != m_plikWypelniony) {
        const QString wniesiony =
            AddPlikMultimedialny(v.plik, false, MediaKind::ZdjecieGrupowe, -1, QString(), QString(), true);
        if (!wniesiony.isEmpty())
            v.plik = wniesiony;
    }
    v.prywatne = CheckBoxPryw->isChecked();
    v.prywatneWartosc = v.prywatne ? 1 : ZG_Zdjecie::Publiczne;
    v.kategoria = ComboBoxKategoria->currentText();
    Wartosci = v;
    // The flag is cleared and the base class's done is called directly, past the question in the
    // override.
    m_zmieniono = false;
    ProgramDialog::done(QDialog::Accepted);
    return true;
}

// Saving goes to the base class directly; other closings come here, as QDialog's reject calls done
// too. Accepted, or a dialog without changes, closes at once.
void TFormWlasciwosciZdjecia::done(int result)
{
    if (WersjaPrzegladarki()) {
        m_zmieniono = false;
        ProgramDialog::done(QDialog::Rejected);
        return;
    }
    if (result == QDialog::Accepted || !m_zmieniono) {
        ProgramDialog::done(result);
        return;
    }
    switch (orma::askYesNoCancel(GetTekst(47), GetTekst(49))) {
    case orma::Button::Yes:
        // The save closes the dialog itself. If it fails on the date, the dialog stays open with
        // the edits intact.
        ZapiszZmiany();
        break;
    case orma::Button::No:
        m_zmieniono = false;
        ProgramDialog::done(QDialog::Rejected);
        break;
    // Cancel keeps the dialog open and m_zmieniono set, so the next attempt to close asks again.
    default:
        break;
    }
}
