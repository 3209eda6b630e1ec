/*
 * Lets the user pick up to three sort keys with directions, and keeps the choice in m_sortowanie;
 * no list is sorted here. User changes go from the boxes into m_sortowanie, and pokaz copies its
 * state back to the boxes. As setting a box from code raises the same signals as the user does,
 * m_pokazywanie marks those moments and the handlers then do nothing. PokazPola has to follow a
 * change of the field list, because pokaz only selects among the entries already there.
 */
#include "commands/ui/TFormSortujOsoby.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormSortujOsoby::TFormSortujOsoby(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Sortowanie danych"));
    auto* uklad = new QVBoxLayout(this);
    auto* kryteria = new QGroupBox(tr(" Kryteria sortowania "), this);
    auto* grid = new QGridLayout(kryteria);
    const QString podpisy[3] = {tr("Sortuj według "), tr("Następnie według"), tr("Następnie według")};
    for (int w = 0; w < 3; ++w) {
        ComboBoxS[w] = new QComboBox(kryteria);
        // The names count from 1 while the arrays count from 0: index 0 is ComboBoxS1 with its
        // direction ComboBoxS1T.
        ComboBoxS[w]->setObjectName(QStringLiteral("ComboBoxS%1").arg(w + 1));
        ComboBoxS[w]->setMinimumWidth(220);
        ComboBoxST[w] = new QComboBox(kryteria);
        ComboBoxST[w]->setObjectName(QStringLiteral("ComboBoxS%1T").arg(w + 1));
        // Filled before its signal is connected, so the automatic selection of the first entry
        // isn't taken for a user's choice.
        ComboBoxST[w]->addItems({tr("Rosnąco"), tr("Malejąco")});
        auto* label = new QLabel(podpisy[w], kryteria);
        label->setBuddy(ComboBoxS[w]);
        grid->addWidget(label, w, 0);
        grid->addWidget(ComboBoxS[w], w, 1);
        grid->addWidget(ComboBoxST[w], w, 2);
        // A new key can change which rows are available, so all three are shown again; w is
        // captured by value because the loop variable is gone by then.
        connect(ComboBoxS[w], &QComboBox::currentIndexChanged, this, [this, w](int i) {
            if (m_pokazywanie)
                return;
            m_sortowanie.UstawKlucz(w, i);
            pokaz();
        });
        // A direction affects no other row, so storing it is enough.
        connect(ComboBoxST[w], &QComboBox::currentIndexChanged, this, [this, w](int i) {
            if (!m_pokazywanie)
                m_sortowanie.UstawKierunek(w, i);
        });
    }
    grid->setColumnStretch(1, 1);
    uklad->addWidget(kryteria);

    auto* przyciski = new QHBoxLayout;
    Resetuj = new QPushButton(tr("Resetuj"), this);
    Resetuj->setObjectName(QStringLiteral("Resetuj"));
    Zastosuj = new QPushButton(tr("Zastosuj"), this);
    Zastosuj->setObjectName(QStringLiteral("Zastosuj"));
    Zamknij = new QPushButton(tr("Zamknij"), this);
    Zamknij->setObjectName(QStringLiteral("Zamknij"));
    // Enter resets the keys; applying them takes a click on "Zastosuj".
    Zastosuj->setAutoDefault(false);
    Zamknij->setAutoDefault(false);
    Resetuj->setDefault(true);
    przyciski->addWidget(Resetuj);
    przyciski->addStretch(1);
    przyciski->addWidget(Zastosuj);
    przyciski->addWidget(Zamknij);
    uklad->addLayout(przyciski);
    connect(Resetuj, &QPushButton::clicked, this, [this] {
        m_sortowanie.Resetuj();
        pokaz();
    });
    // Accepting only closes the dialog; the caller learns the result from exec and reads the keys
    // through Sortowanie().
    connect(Zastosuj, &QPushButton::clicked, this, &QDialog::accept);
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::reject);
    pokaz();
}

void TFormSortujOsoby::PokazPola()
{
    // clear and addItem move the current index, and without the flag these changes would overwrite
    // the stored keys.
    m_pokazywanie = true;
    for (QComboBox* box : ComboBoxS) {
        box->clear();
        for (const FieldListEntry& e : m_sortowanie.Pola())
            box->addItem(e.caption, e.id);
    }
    m_pokazywanie = false;
    pokaz();
}

void TFormSortujOsoby::pokaz()
{
    m_pokazywanie = true;
    for (int w = 0; w < 3; ++w) {
        // Klucz is a position in the box, not a field id. Before PokazPola has filled the boxes
        // there is nothing to select, so the index is -1.
        ComboBoxS[w]->setCurrentIndex(ComboBoxS[w]->count() > 0 ? m_sortowanie.Klucz(w) : -1);
        ComboBoxS[w]->setEnabled(m_sortowanie.Dostepny(w));
        ComboBoxST[w]->setCurrentIndex(m_sortowanie.Kierunek(w));
        ComboBoxST[w]->setEnabled(m_sortowanie.Dostepny(w));
    }
    m_pokazywanie = false;
}
