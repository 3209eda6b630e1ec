/*
 * Shows one multimedia item in controls and hands the user's edits to m_editor, which holds the
 * item's state and decides on saving, walking and closing. Odswiez and Wypelnij carry values from
 * m_editor.pola to the controls, and ZbierzPola carries them back. The window therefore collects
 * its fields before it asks the editor to save, show, walk or close. While controls are filled by
 * code, m_ladowanie keeps their change signals from being taken for edits. In viewer mode the
 * fields are locked and a clicked tick box is put back from pola.
 */
#include "media/ui/TFormMultimediaEdycja.h"

#include "chart/RysujMiniature.h"
#include "editors/ui/DialogParts.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/ProgramState.h"
#include "media/ui/SystemOpen.h"
#include "media/ui/TFormPwiekszenie.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The first window made registers itself here and its destructor clears the pointer; nothing is
// owned through it.
TFormMultimediaEdycja* gOkno = nullptr;

// The preview: the item's cached thumbnail fitted on the panel's colour.
class PodgladZdjecia : public QWidget
{
public:
    // Takes functions and not values: plik is asked for the current file at each paint, so a plain
    // update() is enough after the item or its file changes.
    PodgladZdjecia(std::function<QString()> plik, std::function<void()> klik, QWidget* parent)
        : QWidget(parent),
          m_plik(std::move(plik)),
          m_klik(std::move(klik))
    {
        setMinimumSize(200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The thumbnail is drawn into an image of the widget's size first, then copied to the
        // screen in one step. The fill gives the image defined pixels, which a new QImage does not
        // have.
        QImage obraz(size(), QImage::Format_RGB32);
        const QColor tlo = palette().color(QPalette::Window);
        obraz.fill(tlo);
        const QString plik = m_plik();
        // With no file the cache is not asked, and the drawing routine gets two empty paths.
        const QString miniatura = plik.isEmpty() ? QString() : MiniaturyUnit::Instance().PobierzMiniature(plik);
        // The background colour is packed with red in the lowest byte, then green, then blue: red
        // 255, green 128, blue 0 gives 255 + 32768 = 33023. QRgb has red and blue the other way
        // round, so QColor::rgb() would not fit here.
        RysujMiniature(nullptr, &obraz, obraz.rect(), 10, false, plik, miniatura,
                       tlo.red() | (tlo.green() << 8) | (tlo.blue() << 16), true, nullptr, nullptr, nullptr, false,
                       false, false, 2);
        QPainter(this).drawImage(0, 0, obraz);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (m_klik)
            m_klik();
    }

private:
    std::function<QString()> m_plik;
    std::function<void()> m_klik;
};

} // namespace

TFormMultimediaEdycja* TFormMultimediaEdycja::instance()
{
    return gOkno;
}

TFormMultimediaEdycja::TFormMultimediaEdycja(QWidget* parent, MultimediaEditorServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    if (!gOkno)
        gOkno = this;
    setWindowTitle(tr("Multimedia"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* glowny = new QHBoxLayout;
    auto* pola = new QGridLayout;
    int w = 0;
    // Adds a label and its field as the next grid row; w counts the rows, so the order of the
    // calls is the order on screen. The optional pointer hands the label back, for rows that
    // Odswiez hides together with their label.
    const auto wiersz = [&](const QString& etykieta, QWidget* pole, QLabel** l = nullptr) {
        auto* label = new QLabel(etykieta, this);
        if (l)
            *l = label;
        pola->addWidget(label, w, 0);
        pola->addWidget(pole, w, 1);
        ++w;
    };
    EditNazwaZdjecie = new QLineEdit(this);
    EditNazwaZdjecie->setObjectName(QStringLiteral("EditNazwaZdjecie"));
    wiersz(tr("Nazwa"), EditNazwaZdjecie);

    auto* data = new QWidget(this);
    auto* dataLayout = new QHBoxLayout(data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    EditDataZdjecia = EditorDateField(data, "EditDataZdjecia");
    SpeedButton2 = new QToolButton(data);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    CheckBoxDomyslne = new QCheckBox(tr("Domyślne [Profilowe]"), data);
    CheckBoxDomyslne->setObjectName(QStringLiteral("CheckBoxDomyslne"));
    CheckBoxPrywatne = new QCheckBox(tr("Prywatne"), data);
    CheckBoxPrywatne->setObjectName(QStringLiteral("CheckBoxPrywatne"));
    dataLayout->addWidget(EditDataZdjecia);
    dataLayout->addWidget(SpeedButton2);
    dataLayout->addSpacing(12);
    dataLayout->addWidget(CheckBoxDomyslne);
    dataLayout->addWidget(CheckBoxPrywatne);
    dataLayout->addStretch();
    wiersz(tr("Data"), data);

    ComboBoxKategoria = new DropDownCombo(this);
    ComboBoxKategoria->setObjectName(QStringLiteral("ComboBoxKategoria"));
    ComboBoxKategoria->setEditable(true);
    // A category typed by hand stays in the edit field and is not added to the list when Enter is
    // pressed.
    ComboBoxKategoria->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxKategoria->addItems({tr("Zdjęcie"), tr("Muzyka"), tr("Wideo"), tr("Strona WWW"), tr("Inne")});
    wiersz(tr("Kategoria"), ComboBoxKategoria);

    auto* plik = new QWidget(this);
    auto* plikLayout = new QHBoxLayout(plik);
    plikLayout->setContentsMargins(0, 0, 0, 0);
    EditPlik = new QLineEdit(plik);
    EditPlik->setObjectName(QStringLiteral("EditPlik"));
    EditPlik->setReadOnly(true);
    EditPlikButton = new QToolButton(plik);
    EditPlikButton->setObjectName(QStringLiteral("EditPlikButton"));
    EditPlikButton->setText(QStringLiteral("..."));
    plikLayout->addWidget(EditPlik, 1);
    plikLayout->addWidget(EditPlikButton);
    wiersz(tr("Plik"), plik, &LabelPlik);
    EditURL1 = new QLineEdit(this);
    EditURL1->setObjectName(QStringLiteral("EditURL1"));
    wiersz(tr("URL"), EditURL1, &Label4);

    MemoOpis = new QPlainTextEdit(this);
    MemoOpis->setObjectName(QStringLiteral("MemoOpis"));
    MemoOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    wiersz(tr("Opis"), MemoOpis);
    glowny->addLayout(pola, 1);

    PanelZdjecie = new QGroupBox(tr("  Podgląd zdjęcia  "), this);
    PanelZdjecie->setObjectName(QStringLiteral("PanelZdjecie"));
    auto* podglad = new QVBoxLayout(PanelZdjecie);
    // A click on the preview does the same as the BitBtn1 button.
    PaintBoxZdjecie =
        new PodgladZdjecia([this] { return m_editor.PlikPodgladu(); }, [this] { BitBtn1Click(); }, PanelZdjecie);
    PaintBoxZdjecie->setObjectName(QStringLiteral("PaintBoxZdjecie"));
    podglad->addWidget(PaintBoxZdjecie);
    glowny->addWidget(PanelZdjecie);

    auto* przyciski = new QHBoxLayout;
    SpeedButtonPrev = new QToolButton(this);
    SpeedButtonPrev->setObjectName(QStringLiteral("SpeedButtonPrev"));
    SpeedButtonPrev->setArrowType(Qt::UpArrow);
    SpeedButtonPrev->setToolTip(QStringLiteral("Ctrl+Up"));
    SpeedButtonNext = new QToolButton(this);
    SpeedButtonNext->setObjectName(QStringLiteral("SpeedButtonNext"));
    SpeedButtonNext->setArrowType(Qt::DownArrow);
    SpeedButtonNext->setToolTip(QStringLiteral("Ctrl+Down"));
    BitBtn1 = new QPushButton(tr("Powiększ / Pokaż"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtnZapiszZmiany = new QPushButton(tr("Zapisz"), this);
    BitBtnZapiszZmiany->setObjectName(QStringLiteral("BitBtnZapiszZmiany"));
    QFont pogrubiona = BitBtnZapiszZmiany->font();
    pogrubiona.setBold(true);
    BitBtnZapiszZmiany->setFont(pogrubiona);
    BitBtnZapiszZmiany->setDefault(true);
    BitBtn11 = new QPushButton(tr("Zamknij"), this);
    BitBtn11->setObjectName(QStringLiteral("BitBtn11"));
    przyciski->addWidget(SpeedButtonPrev);
    przyciski->addWidget(SpeedButtonNext);
    przyciski->addWidget(BitBtn1);
    przyciski->addStretch();
    przyciski->addWidget(BitBtnZapiszZmiany);
    przyciski->addWidget(BitBtn11);

    auto* v = new QVBoxLayout(this);
    v->addLayout(glowny, 1);
    v->addLayout(przyciski);

    // textEdited comes from typing only, not from setText, so code that fills these fields and
    // means it as an edit has to call ZmianaPola itself, as SpeedButton2Click does.
    for (QLineEdit* e : {EditNazwaZdjecie, EditDataZdjecia, EditURL1})
        connect(e, &QLineEdit::textEdited, this, [this] { ZmianaPola(); });
    // The memo's and the combo's signals also come when code sets the text, which is why
    // ZmianaPola has to check m_ladowanie.
    connect(MemoOpis, &QPlainTextEdit::textChanged, this, [this] { ZmianaPola(); });
    connect(ComboBoxKategoria, &QComboBox::editTextChanged, this, [this] { ZmianaPola(); });
    // The box has already flipped when clicked arrives. In viewer mode the fields are therefore
    // filled again from pola, which still holds the old tick, with m_ladowanie set because the
    // refill raises change signals.
    for (QCheckBox* c : {CheckBoxDomyslne, CheckBoxPrywatne})
        connect(c, &QCheckBox::clicked, this, [this] {
            if (WersjaPrzegladarki()) {
                m_ladowanie = true;
                Wypelnij();
                m_ladowanie = false;
                return;
            }
            ZmianaPola();
        });
    // The list is built each time it is about to open, so it follows the categories in the open
    // base at that moment.
    ComboBoxKategoria->beforePopup = [this] {
        if (!WersjaPrzegladarki() && gBaza)
            UstawListe(ComboBoxKategoria, orma::media::ListaKategorii(*gBaza));
    };
    connect(SpeedButton2, &QToolButton::clicked, this, &TFormMultimediaEdycja::SpeedButton2Click);
    connect(EditPlikButton, &QToolButton::clicked, this, &TFormMultimediaEdycja::EditPlikButtonClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormMultimediaEdycja::BitBtn1Click);
    // The tag gives the direction: 1 for the previous item, 2 for the next.
    connect(SpeedButtonPrev, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(1); });
    connect(SpeedButtonNext, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(2); });
    connect(BitBtnZapiszZmiany, &QPushButton::clicked, this, &TFormMultimediaEdycja::BitBtnZapiszZmianyClick);
    // Accepted does not skip the check on unsaved changes: done asks the editor whatever the
    // result is.
    connect(BitBtn11, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    resize(760, 420);
}

TFormMultimediaEdycja::~TFormMultimediaEdycja()
{
    if (gOkno == this)
        gOkno = nullptr;
}

// The editor takes the item first, since Odswiez reads both the values and the visibility of
// controls from it.
void TFormMultimediaEdycja::ShowZdjecie(TZdjecie* zdjecie, bool domyslne, bool pozwolDomyslne, int pozycja,
                                        bool pokazSasiadow, bool reset)
{
    m_editor.ShowZdjecie(zdjecie, domyslne, pozwolDomyslne, pozycja, pokazSasiadow, reset);
    Odswiez();
}

void TFormMultimediaEdycja::Odswiez()
{
    // Stays set until the end of the method, so that filling the controls neither writes to pola
    // nor enables the save button.
    m_ladowanie = true;
    const bool przegladarka = WersjaPrzegladarki();
    for (QLineEdit* e : {EditNazwaZdjecie, EditDataZdjecia, EditURL1})
        e->setReadOnly(przegladarka);
    MemoOpis->setReadOnly(przegladarka);
    ComboBoxKategoria->setEditable(!przegladarka);
    if (przegladarka)
        ComboBoxKategoria->clear();
    SpeedButton2->setHidden(przegladarka);
    EditPlikButton->setHidden(przegladarka);
    BitBtnZapiszZmiany->setHidden(przegladarka);
    PanelZdjecie->setVisible(m_editor.PodgladWidoczny());
    EditURL1->setVisible(m_editor.UrlWidoczny());
    Label4->setVisible(m_editor.UrlWidoczny());
    // The file field and its button share a parent widget, so hiding the parent hides both. The
    // file row and the address row take turns: one is shown exactly when the other is not.
    EditPlik->parentWidget()->setVisible(!m_editor.UrlWidoczny());
    LabelPlik->setVisible(!m_editor.UrlWidoczny());
    CheckBoxDomyslne->setVisible(m_editor.DomyslneWidoczne());
    SpeedButtonPrev->setVisible(m_editor.SasiedziWidoczni());
    SpeedButtonNext->setVisible(m_editor.SasiedziWidoczni());
    SpeedButtonPrev->setEnabled(m_editor.PoprzedniWlaczony());
    SpeedButtonNext->setEnabled(m_editor.NastepnyWlaczony());
    Wypelnij();
    BitBtnZapiszZmiany->setEnabled(false);
    UstawKolorPliku();
    PaintBoxZdjecie->update();
    m_ladowanie = false;
}

// Callers must set m_ladowanie first. p refers to the live pola, so if the category's signal got
// through, ZmianaPola would copy the memo's old text over p.opis before the line below had shown
// it, and the previous item's description would end up in this one.
void TFormMultimediaEdycja::Wypelnij()
{
    const auto& p = m_editor.pola;
    EditNazwaZdjecie->setText(p.nazwa);
    EditDataZdjecia->setText(p.data);
    CheckBoxDomyslne->setChecked(p.domyslne);
    CheckBoxPrywatne->setChecked(p.prywatne);
    ComboBoxKategoria->setEditText(p.kategoria);
    MemoOpis->setPlainText(p.opis);
    EditPlik->setText(p.plik);
    EditURL1->setText(p.url);
}

// The reverse of Wypelnij: overwrites pola with what the controls show, including edits not yet
// saved. The item itself is not written here; that is left to the editor's Zapisz.
void TFormMultimediaEdycja::ZbierzPola()
{
    auto& p = m_editor.pola;
    p.nazwa = EditNazwaZdjecie->text();
    p.data = EditDataZdjecia->text();
    p.domyslne = CheckBoxDomyslne->isChecked();
    p.prywatne = CheckBoxPrywatne->isChecked();
    p.kategoria = ComboBoxKategoria->currentText();
    p.opis = MemoOpis->toPlainText();
    p.plik = EditPlik->text();
    p.url = EditURL1->text();
}

// The common end of the change signals. Outside loading and viewer mode it brings pola up to date
// before Zmiana, so the editor is told of a change when it already has the new values.
void TFormMultimediaEdycja::ZmianaPola()
{
    if (m_ladowanie)
        return;
    if (WersjaPrzegladarki()) {
        m_ladowanie = true;
        ComboBoxKategoria->setEditText(m_editor.pola.kategoria);
        m_ladowanie = false;
        return;
    }
    ZbierzPola();
    m_editor.Zmiana();
    BitBtnZapiszZmiany->setEnabled(true);
}

void TFormMultimediaEdycja::UstawKolorPliku()
{
    QPalette p = EditPlik->palette();
    // The normal colour is taken from the window's palette and not from the field's, which may
    // still hold the red of an earlier file.
    p.setColor(QPalette::Text, m_editor.PlikCzerwony() ? Qt::red : palette().color(QPalette::Text));
    EditPlik->setPalette(p);
}

void TFormMultimediaEdycja::FormActivate()
{
    if (EditNazwaZdjecie->isEnabled() && EditNazwaZdjecie->isVisible())
        EditNazwaZdjecie->setFocus();
}

void TFormMultimediaEdycja::SpeedButton2Click()
{
    if (WersjaPrzegladarki())
        return;
    KVData data;
    // The date window starts from the text now in the field, saved or not.
    data.Parse(EditDataZdjecia->text());
    if (EdytujDateWOknie(this, data))
        EditDataZdjecia->setText(data.ToDisplayText());
    CheckBoxPrywatne->setFocus();
    ZmianaPola();
}

void TFormMultimediaEdycja::EditPlikButtonClick()
{
    if (WersjaPrzegladarki())
        return;
    // The file dialog opens in the folder of the current file.
    const QString folder = QFileInfo(NormalizePath(EditPlik->text())).absolutePath();
    const QString plik =
        m_uslugi.wybierzPlik
            ? m_uslugi.wybierzPlik(this, folder)
            : QFileDialog::getOpenFileName(
                  this, QString(), folder,
                  tr("Zdjęcia (*.jpg *.jpeg *.jfif *.bmp *.png *.gif);;Nagranie dźwiękowe (*.mp3 *.waw *.mid);;"
                     "Video (*.mpg *.mpeg *.avi);;Inne (*)"));
    // An empty path means the dialog was cancelled; the item and the save button stay as they
    // were.
    if (plik.isEmpty())
        return;
    // The fields are collected before the editor takes the file, so that edits typed so far are in
    // pola when WybranoPlik works on it. The path shown afterwards is read back from pola.plik,
    // the form the editor keeps, and not from the dialog's answer.
    ZbierzPola();
    m_editor.WybranoPlik(plik);
    m_ladowanie = true;
    EditPlik->setText(m_editor.pola.plik);
    m_ladowanie = false;
    UstawKolorPliku();
    BitBtnZapiszZmiany->setEnabled(true);
    PaintBoxZdjecie->update();
}

void TFormMultimediaEdycja::BitBtnZapiszZmianyClick()
{
    ZbierzPola();
    const auto wynik = m_editor.Zapisz();
    // A wrong date puts the cursor in the date field. Any result but Zapisano leaves the window
    // open and the save button enabled, so the user can correct the item and try again.
    if (wynik == orma::media::MultimediaItemEditor::Wynik::BlednaData) {
        EditDataZdjecia->setFocus();
        return;
    }
    if (wynik != orma::media::MultimediaItemEditor::Wynik::Zapisano)
        return;
    BitBtnZapiszZmiany->setEnabled(false);
    // The editor decides whether a save also closes the window; done then still puts its own
    // question to the editor.
    if (m_editor.ZapisZamyka())
        done(QDialog::Accepted);
}

void TFormMultimediaEdycja::BitBtn1Click()
{
    // Collected first so that DoPokazania works from what is on screen. An empty answer means
    // there is nothing for this method to open.
    ZbierzPola();
    const QString sciezka = m_editor.DoPokazania();
    if (sciezka.isEmpty())
        return;
    // -1 stands for no item in the editor. The viewer also gets the name and description as they
    // are in the fields now, saved or not.
    const int id = m_editor.Zdjecie() ? m_editor.Zdjecie()->ID : -1;
    if (m_uslugi.pokaz) {
        m_uslugi.pokaz(sciezka, id, EditNazwaZdjecie->text(), MemoOpis->toPlainText());
        return;
    }
    TFormPwiekszenie::Pokaz(parentWidget(), id, true, sciezka, EditNazwaZdjecie->text(), MemoOpis->toPlainText());
}

// Przejdz gets true for the next item and false for the previous one. When it refuses, the
// controls are left alone and keep the user's unsaved edits.
void TFormMultimediaEdycja::SpeedButtonPrevClick(int tag)
{
    ZbierzPola();
    if (m_editor.Przejdz(tag == 2))
        Odswiez();
}

void TFormMultimediaEdycja::done(int result)
{
    // The editor is asked only while the window is on screen; a call on a hidden window goes
    // straight to the base class. If MoznaZamknac says no, returning here keeps the window open.
    if (isVisible()) {
        ZbierzPola();
        if (!m_editor.MoznaZamknac())
            return;
    }
    ProgramDialog::done(result);
}

void TFormMultimediaEdycja::keyPressEvent(QKeyEvent* event)
{
    // Copies the whole path, whatever part of it is selected.
    if (event->matches(QKeySequence::Copy) && EditPlik->hasFocus()) {
        QApplication::clipboard()->setText(EditPlik->text());
        event->accept();
        return;
    }
    // Ctrl must be the only modifier. The keys do the same as the two arrow buttons, and the event
    // is accepted even where walking is not offered, so the base class does not see it.
    if (event->modifiers() == Qt::ControlModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        if (m_editor.SasiedziWidoczni())
            SpeedButtonPrevClick(event->key() == Qt::Key_Up ? 1 : 2);
        event->accept();
        return;
    }
    ProgramDialog::keyPressEvent(event);
}
