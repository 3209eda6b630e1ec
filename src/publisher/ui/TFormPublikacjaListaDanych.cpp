#include "publisher/ui/TFormPublikacjaListaDanych.h"

#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "publisher/DoListyPublikacji.h"
#include "publisher/ui/ListaDanych.h"
#include "publisher/ui/TFormPublikacja.h"
#include "publisher/ui/TFormUstawienia.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

TFormPublikacjaListaDanych::TFormPublikacjaListaDanych(SesjaPortalu& sesja, QWidget* parent)
    : QDialog(parent),
      m_sesja(sesja)
{
    setObjectName(QStringLiteral("TFormPublikacjaListaDanych"));
    resize(900, 560);

    ListViewDane = new QTableView(this);
    ListViewDane->setModel(&m_lista);
    ListViewDane->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewDane->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewDane->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewDane->setShowGrid(true);
    ListViewDane->verticalHeader()->hide();
    ListViewDane->horizontalHeader()->setSectionResizeMode(ListaPublikacji::KolumnaNazwa, QHeaderView::Stretch);
    ListViewDane->setColumnWidth(ListaPublikacji::KolumnaLp, 50);
    ListViewDane->setColumnWidth(ListaPublikacji::KolumnaStatus, 110);
    ListViewDane->setColumnWidth(ListaPublikacji::KolumnaRozmiar, 130);

    ButtonLogowanie = new QPushButton(QStringLiteral("Logowanie ..."), this);
    ButtonWszystko = new QPushButton(QStringLiteral("Wszystko"), this);
    ButtonWybrany = new QPushButton(QStringLiteral("Wybrany plik"), this);
    ButtonStop = new QPushButton(QStringLiteral("Stop"), this);
    ButtonWstecz = new QPushButton(QStringLiteral("<< Wstecz"), this);
    ButtonWybrany->setEnabled(false);
    ButtonStop->setEnabled(false);
    for (QPushButton* b : {ButtonLogowanie, ButtonWszystko, ButtonWybrany, ButtonStop, ButtonWstecz})
        b->setAutoDefault(false);

    AdvEditLiczbaPlikow = new QLineEdit(this);
    AdvEditLiczbaPlikow->setReadOnly(true);
    AdvEditRozmiarPublikacji = new QLineEdit(this);
    AdvEditRozmiarPublikacji->setReadOnly(true);
    LabelRozmiarMax = new QLabel(this);
    HTMLabelLink = new QLabel(this);
    HTMLabelLink->setTextFormat(Qt::RichText);
    HTMLabelLink->setOpenExternalLinks(true);
    AdvProgress1 = new QProgressBar(this);
    AdvProgress1->setRange(0, 1);
    AdvProgress1->setValue(0);
    AdvProgress1->setTextVisible(false);

    auto* przyciski = new QVBoxLayout;
    przyciski->addWidget(ButtonLogowanie);
    przyciski->addSpacing(12);
    przyciski->addWidget(ButtonWszystko);
    przyciski->addWidget(ButtonWybrany);
    przyciski->addWidget(ButtonStop);
    przyciski->addStretch();
    przyciski->addWidget(ButtonWstecz);

    auto* podsumowanie = new QGridLayout;
    podsumowanie->addWidget(new QLabel(QStringLiteral("Liczba plików"), this), 0, 0);
    podsumowanie->addWidget(AdvEditLiczbaPlikow, 0, 1);
    podsumowanie->addWidget(new QLabel(QStringLiteral("Rozmiar publikacji"), this), 1, 0);
    podsumowanie->addWidget(AdvEditRozmiarPublikacji, 1, 1);
    podsumowanie->addWidget(new QLabel(QStringLiteral("[MB]"), this), 1, 2);
    podsumowanie->addWidget(LabelRozmiarMax, 1, 3);
    podsumowanie->setColumnStretch(3, 1);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(ListViewDane, 1);
    lewa->addWidget(HTMLabelLink);
    lewa->addWidget(AdvProgress1);
    lewa->addLayout(podsumowanie);

    auto* calosc = new QHBoxLayout(this);
    calosc->addLayout(lewa, 1);
    calosc->addLayout(przyciski);

    connect(ListViewDane->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormPublikacjaListaDanych::ustawWybrany);
    connect(&m_lista, &QAbstractItemModel::modelReset, this, &TFormPublikacjaListaDanych::ustawWybrany);
    connect(&m_lista, &ListaPublikacji::wierszBiezacy, this, [this](int wiersz) {
        if (wiersz < 0) {
            ListViewDane->clearSelection();
            return;
        }
        ListViewDane->selectRow(wiersz);
        ListViewDane->scrollTo(m_lista.index(wiersz, 0));
    });
    connect(&m_lista, &ListaPublikacji::postep, this, [this](qint64 wyslano, qint64 calosc) {
        // The bar counts in kilobytes so that large bodies stay within its range.
        AdvProgress1->setRange(0, int(std::max<qint64>(1, calosc / 1024)));
        AdvProgress1->setValue(int(wyslano / 1024));
    });
    // While a login or a send command runs, Stop can end it, the bar moves
    // (busy until bytes of a body go) and the pointer says the program works.
    connect(&m_lista, &ListaPublikacji::zajety, this, [this](bool trwa) {
        ButtonStop->setEnabled(trwa);
        AdvProgress1->setRange(0, trwa ? 0 : 1);
        AdvProgress1->setValue(0);
        if (trwa)
            setCursor(Qt::BusyCursor);
        else
            unsetCursor();
    });
    connect(ButtonLogowanie, &QPushButton::clicked, this, [this] {
        m_lista.Zaloguj(m_sesja);
        odswiezKonto();
    });
    connect(ButtonWszystko, &QPushButton::clicked, this, [this] {
        if (m_sesja.Polaczony())
            return;
        m_lista.Wszystko(m_sesja);
        poKomendzie();
    });
    connect(ButtonWybrany, &QPushButton::clicked, this, [this] {
        if (m_sesja.Polaczony())
            return;
        const QModelIndexList wybrane = ListViewDane->selectionModel()->selectedRows();
        m_lista.WybranyPlik(m_sesja, wybrane.isEmpty() ? -1 : wybrane.first().row());
        poKomendzie();
    });
    connect(ButtonStop, &QPushButton::clicked, this, [this] { m_lista.Stop(); });
    connect(ButtonWstecz, &QPushButton::clicked, this, [this] { reject(); });
    odswiezKonto();
}

void TFormPublikacjaListaDanych::UstawParametry(const ParametryListy& parametry)
{
    m_parametry = parametry;
    m_przebuduj = true;
}

void TFormPublikacjaListaDanych::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_przebuduj)
        zbuduj();
}

void TFormPublikacjaListaDanych::zbuduj()
{
    m_przebuduj = false;
    m_lista.Zbuduj(m_parametry);
    AdvEditLiczbaPlikow->setText(QString::number(m_lista.rowCount()));
    AdvEditRozmiarPublikacji->setText(m_lista.RozmiarMBTekst());
    ListViewDane->clearSelection();
    ListViewDane->setCurrentIndex({});
}

void TFormPublikacjaListaDanych::odswiezKonto()
{
    setWindowTitle(m_sesja.Tytul());
    LabelRozmiarMax->setText(m_sesja.EtykietaRozmiaru());
    const QString adres = m_sesja.AdresKonta();
    HTMLabelLink->setText(adres.isEmpty() ? QString()
                                          : QStringLiteral("<a href=\"%1\">%1</a>").arg(adres.toHtmlEscaped()));
}

void TFormPublikacjaListaDanych::poKomendzie()
{
    ButtonStop->setEnabled(m_lista.StopAktywny());
    AdvProgress1->setRange(0, 1);
    AdvProgress1->setValue(0);
    odswiezKonto();
}

void TFormPublikacjaListaDanych::ustawWybrany()
{
    ButtonWybrany->setEnabled(ListViewDane->selectionModel()->hasSelection());
}

bool TFormPublikacjaListaDanych::moznaZamknac()
{
    if (!m_sesja.Polaczony())
        return true;
    orma::showMessage(KomunikatTrwa());
    return false;
}

void TFormPublikacjaListaDanych::reject()
{
    if (moznaZamknac())
        QDialog::reject();
}

void TFormPublikacjaListaDanych::closeEvent(QCloseEvent* event)
{
    if (moznaZamknac())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

SesjaPortalu& SesjaOrmaweb()
{
    static SesjaPortalu sesja;
    return sesja;
}

void PokazListeDanych(QWidget* parent, const ParametryListy& parametry, const UstawieniaUslug& uslugi)
{
    SesjaPortalu& sesja = SesjaOrmaweb();
    if (sesja.host.isEmpty())
        sesja.host = uslugi.PortalHost;
    // A portal that does not answer is given up after the services' time-out.
    sesja.czasBezruchuMs = uslugi.CzasBezruchuMs();
    TFormPublikacjaListaDanych okno(sesja, parent);
    okno.UstawParametry(parametry);
    orma::execModal(okno);
}

PublicationWindowServices UslugiOknaPublikacji()
{
    PublicationWindowServices u;
    u.pokazListePublikacji = [](QWidget* rodzic, const DoListyPublikacji& dane) {
        if (!dane.baza || !dane.grupy || !dane.opcje)
            return;
        OknoLogowania logowanie = [rodzic](const QString& login, const QString& haslo, bool zapamietaj) {
            const WynikLogowania wynik = PokazLogowanie(rodzic, login, haslo, zapamietaj);
            DaneLogowania dane;
            dane.przyjete = wynik.zaakceptowano;
            dane.login = wynik.login;
            dane.haslo = wynik.haslo;
            dane.zapamietaj = wynik.zapamietaj;
            return dane;
        };
        PokazListeDanych(rodzic,
                         ParametryZPrzygotowania(*dane.baza, *dane.grupy, *dane.opcje, dane.przygotowanie,
                                                 dane.plikUstawien, std::move(logowanie)),
                         dane.uslugi);
    };
    return u;
}
