/*
 * Drives a window of N rows, each with a name, a text button and a private mark. PokazDokumentacje
 * hands the person to m_dane and fills the rows from its working copy. Names and marks then stay
 * in the controls until Zapisz collects them, while an edited text goes into m_dane at once. The
 * Zmienione flag of m_dane tells reject whether there is something to save, and m_ladowanie keeps
 * the filling of the rows from setting it.
 */
#include "editors/ui/TFormDokumentacja.h"

#include "editors/ui/DialogParts.h"

#include "editors/ui/PersonDialogs.h"
#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormDokumentacja::TFormDokumentacja(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Dokumentacja"));
    auto* v = new QVBoxLayout(this);
    PanelTytul = PanelTytulu(this);
    v->addWidget(PanelTytul);

    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(new QLabel(tr("Nazwa wpisu"), this), 1);
    naglowek->addWidget(new QLabel(tr("Status"), this));
    v->addLayout(naglowek);
    for (int i = 0; i < N; ++i) {
        auto* wiersz = new QWidget(this);
        auto* h = new QHBoxLayout(wiersz);
        h->setContentsMargins(0, 0, 0, 0);
        EditDane[size_t(i)] = new QLineEdit(wiersz);
        sb[size_t(i)] = new QPushButton(wiersz);
        sb[size_t(i)]->setToolTip(tr("Dane z określonego źródła przechowywane w oddzielnych plikach zewnętrznych"));
        sb[size_t(i)]->setAutoDefault(false);
        Prywatny[size_t(i)] = new QCheckBox(tr("Prywatny"), wiersz);
        h->addWidget(EditDane[size_t(i)], 1);
        h->addWidget(sb[size_t(i)]);
        h->addWidget(Prywatny[size_t(i)]);
        Wiersze[size_t(i)] = wiersz;
        v->addWidget(wiersz);
        // The click handler keeps this one-based number by value, because i is gone by then: row 0
        // calls sb1Click(1).
        const int n = i + 1;
        connect(EditDane[size_t(i)], &QLineEdit::textChanged, this, [this] {
            if (!m_ladowanie)
                m_dane.Zmienione = true;
        });
        connect(sb[size_t(i)], &QPushButton::clicked, this, [this, n] { sb1Click(n); });
        // Unlike toggled, clicked is not emitted by setChecked, so neither loading nor the reset
        // below comes back here.
        connect(Prywatny[size_t(i)], &QCheckBox::clicked, this, [this] {
            if (m_przegladarka) {
                // The box stays clickable in browser mode, so a click is undone by putting the
                // marks of the working copy back.
                const auto w = m_dane.WpisyKopii();
                for (int k = 0; k < N; ++k)
                    Prywatny[size_t(k)]->setChecked(w[size_t(k)].prywatny);
                return;
            }
            m_dane.Zmienione = true;
        });
    }
    v->addStretch(1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BitBtn1 = new QPushButton(tr("Zapisz"), this);
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    BitBtn1->setDefault(true);
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtnZamknij);
    v->addLayout(dol);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormDokumentacja::BitBtn1Click);
    connect(BitBtnZamknij, &QPushButton::clicked, this, &TFormDokumentacja::reject);
    resize(560, sizeHint().height());
}

TFormDokumentacja::~TFormDokumentacja() = default;

void TFormDokumentacja::UstawTytul(const QString& tytul)
{
    PanelTytul->setText(tytul);
}

void TFormDokumentacja::PokazDokumentacje(TDaneOsoby& osoba, bool przegladarka)
{
    m_przegladarka = przegladarka;
    m_dane.PokazDokumentacje(osoba);
    m_ladowanie = true;
    const auto w = m_dane.WpisyKopii();
    for (int i = 0; i < N; ++i) {
        EditDane[size_t(i)]->setText(w[size_t(i)].nazwa);
        EditDane[size_t(i)]->setReadOnly(przegladarka);
        Prywatny[size_t(i)]->setChecked(w[size_t(i)].prywatny);
        sb[size_t(i)]->setText(GetTekst(146));
        Wiersze[size_t(i)]->setVisible(!przegladarka || Documentation::WidocznyWPrzegladarce(w[size_t(i)]));
    }
    przyciskiTekstu();
    BitBtn1->setVisible(!przegladarka);
    m_ladowanie = false;
    // Cleared after the rows are filled, so that a newly shown person starts without unsaved
    // changes.
    m_dane.Zmienione = false;
}

void TFormDokumentacja::przyciskiTekstu()
{
    // Raised for an entry with a text, flat without.
    const auto w = m_dane.WpisyKopii();
    for (int i = 0; i < N; ++i) {
        sb[size_t(i)]->setFlat(w[size_t(i)].tekst.isEmpty());
        sb[size_t(i)]->setEnabled(PersonDialogHooks::EdytujTekst != nullptr);
    }
}

void TFormDokumentacja::sb1Click(int n)
{
    if (n < 1 || n > N || !PersonDialogHooks::EdytujTekst)
        return;
    QString tekst = m_dane.WpisyKopii()[size_t(n - 1)].tekst;
    // The hook works on a local copy. It reaches m_dane only when the hook returns true outside
    // browser mode, so a browser can open the text but not change it.
    if (PersonDialogHooks::EdytujTekst(this, EditDane[size_t(n - 1)]->text(), tekst) && !m_przegladarka)
        m_dane.UstawTekst(n, tekst);
    przyciskiTekstu();
}

void TFormDokumentacja::Zapisz()
{
    std::array<QString, N> nazwy;
    std::array<bool, N> prywatne{};
    for (int i = 0; i < N; ++i) {
        nazwy[size_t(i)] = EditDane[size_t(i)]->text();
        prywatne[size_t(i)] = Prywatny[size_t(i)]->isChecked();
    }
    if (gBaza)
        m_dane.Zapisz(*gBaza, nazwy, prywatne);
}

void TFormDokumentacja::BitBtn1Click()
{
    if (m_przegladarka)
        return;
    Zapisz();
    accept();
}

void TFormDokumentacja::reject()
{
    // The callback reports success by whether Zapisz cleared Zmienione. Without a database Zapisz
    // stores nothing, the flag stays set and the callback returns false.
    const auto decyzja = PytajPrzyZamknieciu(!m_przegladarka && m_dane.Zmienione, [this] {
        Zapisz();
        return !m_dane.Zmienione;
    });
    if (decyzja == ZamkniecieDialogu::Zamknij)
        ProgramDialog::reject();
}

TFormDokumentacja& FormDokumentacja()
{
    // Created on the first call and kept from then on, so later calls get the same window with the
    // person last shown.
    static TFormDokumentacja* okno = new TFormDokumentacja;
    return *okno;
}
