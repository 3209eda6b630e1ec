/*
 * Builds three modal dialogs: an editor for one named comment, a list of comments with a preview,
 * and an editor for a long plain text. Each is reused through instance(), so a caller loads it
 * first, then runs exec() and reads the result afterwards. The list changes only its own m_lista:
 * adding and editing run the comment editor on top of it, and each accepted change refills the
 * view through PokazKomentarze. When WersjaPrzegladarki() is true, the list hides its button panel
 * and the text editor becomes read-only.
 */
#include "editors/ui/TFormKomentarzeLista.h"

#include "editors/ui/RecordEditorWindow.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "reports/ReportCanvas.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

// ---- one comment ------------------------------------------------------------------------

TFormComments::TFormComments(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Komentarz"));
    setMinimumWidth(500);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(tr("Nazwa"), this));
    AdvEditKomentarz = new QLineEdit(this);
    v->addWidget(AdvEditKomentarz);
    v->addWidget(new QLabel(tr("Treść"), this));
    MemoOpis = new QPlainTextEdit(this);
    v->addWidget(MemoOpis, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    ButtonZapisz = new QPushButton(tr("Zapisz"), this);
    ButtonZapisz->setDefault(true);
    ButtonZamknij = new QPushButton(tr("Anuluj"), this);
    dol->addWidget(ButtonZapisz);
    dol->addWidget(ButtonZamknij);
    v->addLayout(dol);
    // Shared by both fields. setText and the memo refill also emit textChanged, so without the
    // m_ladowanie test loading a comment would count as an edit and reject() would ask about
    // changes nobody made.
    const auto zmiana = [this] {
        if (m_ladowanie)
            return;
        m_zmieniono = true;
        ButtonZapisz->setEnabled(true);
    };
    connect(AdvEditKomentarz, &QLineEdit::textChanged, this, zmiana);
    connect(MemoOpis, &QPlainTextEdit::textChanged, this, zmiana);
    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormComments::ButtonZapiszClick);
    // The cancel button drops the edits without a question: it clears the flag and calls the base
    // reject(). Escape and the window's close button go through the overridden reject() instead,
    // which asks first.
    connect(ButtonZamknij, &QPushButton::clicked, this, [this] {
        m_zmieniono = false;
        ProgramDialog::reject();
    });
}

TFormComments* TFormComments::instance()
{
    // The window has no parent and is held by a plain static pointer, so it is not destroyed
    // during static teardown, when QApplication may already be gone.
    static TFormComments* okno = new TFormComments;
    return okno;
}

// Nazwa and Tekst start as the loaded values, so after a cancelled dialog they still hold what was
// passed in, not what was typed. The save button stays disabled until the first change; for a new
// comment, loaded with two empty strings, that means until something is typed.
void TFormComments::UstawKomentarz(const QString& nazwa, const QString& tekst)
{
    Nazwa = nazwa;
    Tekst = tekst;
    m_ladowanie = true;
    AdvEditKomentarz->setText(nazwa);
    UstawMemo(MemoOpis, tekst);
    m_ladowanie = false;
    m_zmieniono = false;
    ButtonZapisz->setEnabled(false);
}

// Copies the widgets into Nazwa and Tekst before accept(), because the caller reads these two
// fields as soon as exec() returns Accepted.
void TFormComments::ButtonZapiszClick()
{
    m_zmieniono = false;
    Nazwa = AdvEditKomentarz->text();
    Tekst = TekstMemo(MemoOpis);
    accept();
}

// Escape and the window's close button end here. With unsaved changes, Yes saves and makes exec()
// return Accepted, No discards, and any other answer falls to the default branch and leaves the
// window open with the edits intact.
void TFormComments::reject()
{
    if (WersjaPrzegladarki() || !m_zmieniono) {
        m_zmieniono = false;
        ProgramDialog::reject();
        return;
    }
    switch (orma::askYesNoCancel(GetTekst(47), orma::questionCaption())) {
    case orma::Button::Yes:
        ButtonZapiszClick();
        break;
    case orma::Button::No:
        m_zmieniono = false;
        ProgramDialog::reject();
        break;
    default:
        break;
    }
}

// ---- the list ----------------------------------------------------------------------------

TFormKomentarzeLista::TFormKomentarzeLista(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Lista komentarzy"));
    setMinimumWidth(600);
    auto* h = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    ListBoxComments = new QListView(this);
    ListBoxComments->setObjectName(QStringLiteral("ListBoxComments"));
    Model = new QStringListModel(ListBoxComments);
    ListBoxComments->setModel(Model);
    // A double click must open the comment editor, not an in-place edit that would change the name
    // in Model but not in m_lista.
    ListBoxComments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lewa->addWidget(ListBoxComments, 1);
    auto* podglad = new QGroupBox(tr(" Podgląd "), this);
    auto* pv = new QVBoxLayout(podglad);
    MemoOpis = new QPlainTextEdit(podglad);
    MemoOpis->setReadOnly(true);
    QPalette pal = MemoOpis->palette();
    pal.setColor(QPalette::Base, QColor(249, 249, 249));
    MemoOpis->setPalette(pal);
    pv->addWidget(MemoOpis);
    lewa->addWidget(podglad, 1);
    h->addLayout(lewa, 1);
    // All controls that need to vanish together sit on this one panel, so PokazKomentarze can hide
    // them with a single call. The close button is parented to the window itself and therefore
    // stays visible.
    Panel2 = new QWidget(this);
    auto* p = new QVBoxLayout(Panel2);
    SpeedButtonGora = new QToolButton(Panel2);
    SpeedButtonGora->setArrowType(Qt::UpArrow);
    SpeedButtonGora->setToolTip(tr("Przesuń w górę"));
    SpeedButtonDol = new QToolButton(Panel2);
    SpeedButtonDol->setArrowType(Qt::DownArrow);
    SpeedButtonDol->setToolTip(tr("Przesuń w dół"));
    BitBtnNowy = new QPushButton(tr("Nowy"), Panel2);
    BitBtnEdytuj = new QPushButton(tr("Edytuj"), Panel2);
    BitBtnUsun = new QPushButton(tr("Usuń"), Panel2);
    BitBtnDrukuj = new QPushButton(tr("Drukuj"), Panel2);
    auto* strzalki = new QHBoxLayout;
    strzalki->addWidget(SpeedButtonGora);
    strzalki->addWidget(SpeedButtonDol);
    p->addLayout(strzalki);
    for (QPushButton* b : {BitBtnNowy, BitBtnEdytuj, BitBtnUsun, BitBtnDrukuj})
        p->addWidget(b);
    p->addStretch(1);
    h->addWidget(Panel2);
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    auto* prawa = new QVBoxLayout;
    prawa->addStretch(1);
    prawa->addWidget(BitBtnZamknij);
    h->addLayout(prawa);

    // currentChanged also fires for keyboard movement, so the preview and the arrows follow the
    // cursor keys as well as the mouse.
    connect(ListBoxComments->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormKomentarzeLista::ListBoxCommentsClick);
    connect(ListBoxComments, &QListView::doubleClicked, this, &TFormKomentarzeLista::BitBtnEdytujClick);
    connect(BitBtnEdytuj, &QPushButton::clicked, this, &TFormKomentarzeLista::BitBtnEdytujClick);
    connect(BitBtnNowy, &QPushButton::clicked, this, &TFormKomentarzeLista::BitBtnNowyClick);
    connect(BitBtnUsun, &QPushButton::clicked, this, &TFormKomentarzeLista::BitBtnUsunClick);
    connect(SpeedButtonGora, &QToolButton::clicked, this, [this] { PrzesunClick(true); });
    connect(SpeedButtonDol, &QToolButton::clicked, this, [this] { PrzesunClick(false); });
    connect(BitBtnDrukuj, &QPushButton::clicked, this, &TFormKomentarzeLista::Drukuj);
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormKomentarzeLista::reject);
}

TFormKomentarzeLista* TFormKomentarzeLista::instance()
{
    static TFormKomentarzeLista* okno = new TFormKomentarzeLista;
    return okno;
}

// lista and tytul are taken over only when otwarcie is true. The refresh calls inside this class
// pass false, and then the rows come from m_lista as it stands and both arguments are ignored.
// wiersz is the row to select afterwards; -1 leaves nothing selected.
void TFormKomentarzeLista::PokazKomentarze(const KVCommentList& lista, bool otwarcie, const QString& tytul, int wiersz)
{
    Panel2->setVisible(!WersjaPrzegladarki());
    // The arrows start disabled because an empty list skips Wybierz below, and nothing else would
    // update them.
    SpeedButtonGora->setEnabled(false);
    SpeedButtonDol->setEnabled(false);
    if (otwarcie)
        m_lista.Otworz(lista, tytul);
    // Must be cleared here: ListBoxCommentsClick writes the preview only for a valid row, so after
    // a deletion the removed comment's text would otherwise stay on screen.
    MemoOpis->clear();
    QStringList nazwy;
    for (int i = 0; i < m_lista.Lista.Count(); ++i)
        nazwy.append(m_lista.Lista.GetItem(i).Nazwa);
    Model->setStringList(nazwy);
    ListBoxComments->selectionModel()->clearSelection();
    ListBoxComments->setCurrentIndex(QModelIndex());
    if (!nazwy.isEmpty())
        Wybierz(wiersz);
}

// Reads the selection, not the current index, so it gives -1 once the selection has been cleared.
int TFormKomentarzeLista::Wybrany() const
{
    const QModelIndexList rows = ListBoxComments->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// An index outside 0..rowCount-1 selects nothing. ListBoxCommentsClick is called directly as well,
// since no currentChanged signal comes when the row is out of range or already current, and the
// arrows still have to be updated.
void TFormKomentarzeLista::Wybierz(int wiersz)
{
    if (wiersz >= 0 && wiersz < Model->rowCount())
        ListBoxComments->setCurrentIndex(Model->index(wiersz));
    ListBoxCommentsClick();
}

void TFormKomentarzeLista::ListBoxCommentsClick()
{
    const int w = Wybrany();
    SpeedButtonGora->setEnabled(m_lista.MoznaWGore(w));
    SpeedButtonDol->setEnabled(m_lista.MoznaWDol(w));
    if (w >= 0 && w < m_lista.Lista.Count())
        UstawMemo(MemoOpis, m_lista.Lista.GetItem(w).Wartosc);
}

// The mode is tested here too, because a double click on the list arrives without the hidden edit
// button. The row number is kept across the modal exec() and the list is changed only on Accepted,
// after which the same row is selected again.
void TFormKomentarzeLista::BitBtnEdytujClick()
{
    const int w = Wybrany();
    if (w < 0 || WersjaPrzegladarki())
        return;
    TFormComments* edytor = TFormComments::instance();
    edytor->UstawKomentarz(m_lista.Lista.GetItem(w).Nazwa, m_lista.Lista.GetItem(w).Wartosc);
    edytor->setCaller(this);
    if (edytor->exec() == QDialog::Accepted) {
        m_lista.Zmien(w, edytor->Nazwa, edytor->Tekst);
        PokazKomentarze(m_lista.Lista, false, QString(), w);
    }
}

void TFormKomentarzeLista::BitBtnNowyClick()
{
    TFormComments* edytor = TFormComments::instance();
    edytor->UstawKomentarz(QString(), QString());
    edytor->setCaller(this);
    if (edytor->exec() == QDialog::Accepted) {
        // Dodaj returns the row of the new comment, which is then selected in the refilled list.
        const int w = m_lista.Dodaj(edytor->Nazwa, edytor->Tekst);
        PokazKomentarze(m_lista.Lista, false, QString(), w);
    }
}

void TFormKomentarzeLista::BitBtnUsunClick()
{
    const int w = Wybrany();
    // The order of the test matters: with no row selected the question is not asked at all.
    if (w < 0 || !orma::askTakNie(GetTekst(54)))
        return;
    m_lista.Usun(w);
    PokazKomentarze(m_lista.Lista, false, QString(), -1);
}

// Przesun gives the row's new position, or a negative number when nothing moved. The selection
// follows the moved comment, so repeated clicks carry the same one further.
void TFormKomentarzeLista::PrzesunClick(bool wGore)
{
    const int nowy = m_lista.Przesun(Wybrany(), wGore);
    if (nowy >= 0)
        PokazKomentarze(m_lista.Lista, false, QString(), nowy);
}

// The shared canvas must have the comments and the title before Drukuj1Click runs. They come from
// m_lista, so the printout includes changes made in this window.
void TFormKomentarzeLista::Drukuj()
{
    ReportCanvas& canvas = ReportCanvas::instance();
    canvas.KomentarzeWydruku = m_lista.Lista;
    canvas.TytulKomentarzy = m_lista.Tytul;
    canvas.Drukuj1Click(true);
}

// ---- plain text ---------------------------------------------------------------------------

TFormPoleTekstowe::TFormPoleTekstowe(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Dane tekstowe"));
    resize(760, 560);
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    AdvEditTytul = new QLineEdit(this);
    AdvEditTytul->setReadOnly(true);
    f->addRow(tr("Tytuł"), AdvEditTytul);
    v->addLayout(f);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setFont(QFont(QStringLiteral("Tahoma")));
    v->addWidget(Memo1, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BitBtn1 = new QPushButton(tr("Zastosuj"), this);
    BitBtn2 = new QPushButton(tr("Zamknij"), this);
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtn2);
    v->addLayout(dol);
    // Only typing marks the text as changed; the clear() and the refill in EdytujTekst happen
    // while m_ladowanie is set.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_ladowanie)
            m_tekst.Zmieniono = true;
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TFormPoleTekstowe::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormPoleTekstowe::reject);
}

TFormPoleTekstowe* TFormPoleTekstowe::instance()
{
    static TFormPoleTekstowe* okno = new TFormPoleTekstowe;
    return okno;
}

// The text shown is the one returned by Otworz, not the raw argument. The mode is read again on
// each call because the window is reused, so both the button and the read-only state are set in
// either direction.
void TFormPoleTekstowe::EdytujTekst(const QString& tekst, const QString& tytul)
{
    m_ladowanie = true;
    Memo1->clear();
    AdvEditTytul->setText(tytul);
    UstawMemo(Memo1, m_tekst.Otworz(tekst));
    const bool przegladarka = WersjaPrzegladarki();
    BitBtn1->setVisible(!przegladarka);
    Memo1->setReadOnly(przegladarka);
    m_ladowanie = false;
}

void TFormPoleTekstowe::BitBtn1Click()
{
    m_tekst.Zastosuj(TekstMemo(Memo1));
    accept();
}

void TFormPoleTekstowe::FormActivate()
{
    Memo1->setFocus();
}

// MoznaZamknac decides on the current memo text whether the window may close; when it returns
// false the window stays open. If the text has been applied, closing ends in accept(), so a caller
// that checks only the result of exec() does not lose it.
void TFormPoleTekstowe::reject()
{
    if (m_tekst.MoznaZamknac(TekstMemo(Memo1), WersjaPrzegladarki())) {
        if (m_tekst.Zastosowano)
            accept();
        else
            ProgramDialog::reject();
    }
}
