/*
 * Builds a report options dialog that serves three modes: the controls are made once in the
 * constructor, and UstawOsobe then sets the person, mode, title and visible groups for each use.
 * Tick boxes in the mode 1 range group are linked parent to children in both directions, with
 * m_blokada stopping one handler from setting off another. Pressing the generate button collects
 * the control states through Opcje into a plain structure and passes it, with the open base and
 * the shared canvas, to FormularzPokrewienstwa. Nothing is generated when no base is open.
 */
#include "reports/ui/TFormRaportPokrewienstwo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datafile/KV_ListaOpisowOsoby.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/Klepsydra.h"
#include "reports/ui/ReportWindows.h"

namespace {

// The window constructed last, or null. The pointer doesn't own it: the constructor sets it and
// the destructor clears it.
TFormRaportPokrewienstwo* gPokrewienstwo = nullptr;

} // namespace

TFormRaportPokrewienstwo::TFormRaportPokrewienstwo(QWidget* parent)
    : ProgramDialog(parent)
{
    gPokrewienstwo = this;
    setWindowTitle(tr("Pokrewieństwo"));
    auto* top = new QVBoxLayout(this);
    auto* ogolne = new QGroupBox(tr(" Ogólne "), this);
    auto* form = new QFormLayout(ogolne);
    LabeledEditRaportName = new QLineEdit(tr("Pokrewieństwo"), ogolne);
    LabeledEditRaportName->setObjectName(QStringLiteral("LabeledEditRaportName"));
    form->addRow(tr("Tytuł raportu"), LabeledEditRaportName);
    // The object name is set on each control so it can be found with findChild, hence it repeats
    // the member's name.
    const auto check = [](QWidget* parent, const QString& caption, const char* name, bool on) {
        auto* c = new QCheckBox(caption, parent);
        c->setObjectName(QLatin1String(name));
        c->setChecked(on);
        return c;
    };
    const auto combo = [](QWidget* parent, const QStringList& items, int index, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        c->setCurrentIndex(index);
        return c;
    };
    CheckBoxDataZwiazku = check(ogolne, tr("Dodaj informację o związku"), "CheckBoxDataZwiazku", false);
    CheckBoxukladWydruku = check(ogolne, tr("Układ wydruku - poziomy"), "CheckBoxukladWydruku", false);
    form->addRow(CheckBoxDataZwiazku);
    form->addRow(CheckBoxukladWydruku);
    // Left empty here, because the format names are read at the first UstawOsobe call.
    AdvComboBoxOpis = new QComboBox(ogolne);
    AdvComboBoxOpis->setObjectName(QStringLiteral("AdvComboBoxOpis"));
    form->addRow(tr("Pokaż opis osób w formacie"), AdvComboBoxOpis);
    // The position in this list is the value Opcje hands on: 0 for "Nie", 1 for "Pełna data", 2
    // for "Tylko rok". Reordering the entries would change what the report is told.
    const QStringList daty = {tr("Nie"), tr("Pełna data"), tr("Tylko rok")};
    AdvComboBoxDataUrZyjacych = combo(ogolne, daty, 1, "AdvComboBoxDataUrZyjacych");
    AdvComboBoxDataUrZmarlych = combo(ogolne, daty, 1, "AdvComboBoxDataUrZmarlych");
    AdvComboBoxDataZg = combo(ogolne, daty, 1, "AdvComboBoxDataZg");
    // Only this combo has a fourth entry, so datyZwiazku can reach 3 while the other date options
    // stop at 2.
    AdvComboBoxDatyZwiazku =
        combo(ogolne, daty + QStringList{tr("Tylko rok (jeżeli jedna z osób żyje)")}, 1, "AdvComboBoxDatyZwiazku");
    AdvComboBoxZwMiejsca = combo(ogolne, {tr("Nie"), tr("Tak")}, 1, "AdvComboBoxZwMiejsca");
    form->addRow(tr("Data ur. dla żyjących"), AdvComboBoxDataUrZyjacych);
    form->addRow(tr("Data ur. dla zmarłych"), AdvComboBoxDataUrZmarlych);
    form->addRow(tr("Data zgonu"), AdvComboBoxDataZg);
    // These two labels are kept as members, unlike the ones addRow makes from text, so that
    // CheckBoxDataZwiazkuClick can hide them along with their combos.
    m_lDatyZwiazku = new QLabel(tr("Daty dla związków"), ogolne);
    m_lZwMiejsca = new QLabel(tr("Miejsca dla związków"), ogolne);
    form->addRow(m_lDatyZwiazku, AdvComboBoxDatyZwiazku);
    form->addRow(m_lZwMiejsca, AdvComboBoxZwMiejsca);
    top->addWidget(ogolne);

    // This group and the two after it carry the same title. That doesn't confuse the user, since
    // FormActivate shows at most one of them, chosen by Tryb.
    GroupBox1 = new QGroupBox(tr("Zakres raportu"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QGridLayout(GroupBox1);
    // Parents and children all start ticked, which satisfies the rule that a parent is ticked when
    // at least one child is. The handlers are not connected yet, so changed starting values must
    // keep that rule by hand.
    CheckBoxLiniaProsta = check(GroupBox1, tr("Linia prosta"), "CheckBoxLiniaProsta", true);
    CheckBoxLiniaWstepna = check(GroupBox1, tr("Linia wstępna"), "CheckBoxLiniaWstepna", true);
    CheckBoxLiniaZstepna = check(GroupBox1, tr("Linia zstępna"), "CheckBoxLiniaZstepna", true);
    CheckBoxLiniaBoczna = check(GroupBox1, tr("Linia boczna"), "CheckBoxLiniaBoczna", true);
    CheckBoxRodzenstwo = check(GroupBox1, tr("Rodzeństwo"), "CheckBoxRodzenstwo", true);
    CheckBoxRodzenstwoPrzyrodnie = check(GroupBox1, tr("Rodzeństwo przyrodnie"), "CheckBoxRodzenstwoPrzyrodnie", true);
    CheckBoxKrewni3Stopien = check(GroupBox1, tr("Krewni III stopnia"), "CheckBoxKrewni3Stopien", true);
    CheckBoxKrewni4Stopien = check(GroupBox1, tr("Krewni IV stopnia"), "CheckBoxKrewni4Stopien", true);
    g1->addWidget(CheckBoxLiniaProsta, 0, 0);
    g1->addWidget(CheckBoxLiniaWstepna, 1, 0);
    g1->addWidget(CheckBoxLiniaZstepna, 2, 0);
    g1->addWidget(CheckBoxLiniaBoczna, 0, 1);
    g1->addWidget(CheckBoxRodzenstwo, 1, 1);
    g1->addWidget(CheckBoxRodzenstwoPrzyrodnie, 2, 1);
    g1->addWidget(CheckBoxKrewni3Stopien, 3, 1);
    g1->addWidget(CheckBoxKrewni4Stopien, 4, 1);
    top->addWidget(GroupBox1);

    GroupBoxRCH = new QGroupBox(tr("Zakres raportu"), this);
    GroupBoxRCH->setObjectName(QStringLiteral("GroupBoxRCH"));
    auto* g2 = new QVBoxLayout(GroupBoxRCH);
    CheckBoxMCH = check(GroupBoxRCH, tr("Matka chrzestna"), "CheckBoxMCH", true);
    CheckBoxOCH = check(GroupBoxRCH, tr("Ojciec chrzestny"), "CheckBoxOCH", true);
    g2->addWidget(CheckBoxMCH);
    g2->addWidget(CheckBoxOCH);
    top->addWidget(GroupBoxRCH);

    GroupBoxKomentarze = new QGroupBox(tr("Zakres raportu"), this);
    GroupBoxKomentarze->setObjectName(QStringLiteral("GroupBoxKomentarze"));
    auto* g3 = new QVBoxLayout(GroupBoxKomentarze);
    CheckBoxKomOsoby = check(GroupBoxKomentarze, tr("dotyczące osób"), "CheckBoxKomOsoby", true);
    CheckBoxKomZwiazki = check(GroupBoxKomentarze, tr("dotyczące związków"), "CheckBoxKomZwiazki", true);
    CheckBoxKomOgolne = check(GroupBoxKomentarze, tr("ogólne"), "CheckBoxKomOgolne", true);
    g3->addWidget(CheckBoxKomOsoby);
    g3->addWidget(CheckBoxKomZwiazki);
    g3->addWidget(CheckBoxKomOgolne);
    top->addWidget(GroupBoxKomentarze);

    auto* buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton(tr("Generuj raport"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton(tr("Zamknij"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    top->addLayout(buttons);

    // The Klepsydra object lives until the lambda returns, so it spans the whole GenerujRaport
    // call.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        Klepsydra klepsydra;
        GenerujRaport();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    // The toggled signal also fires when code changes a box, not just on a user's click. That is
    // why the linked handlers below need m_blokada.
    connect(CheckBoxDataZwiazku, &QCheckBox::toggled, this, &TFormRaportPokrewienstwo::CheckBoxDataZwiazkuClick);
    connect(CheckBoxLiniaProsta, &QCheckBox::toggled, this, &TFormRaportPokrewienstwo::CheckBoxLiniaProstaClick);
    for (QCheckBox* c : {CheckBoxLiniaWstepna, CheckBoxLiniaZstepna})
        connect(c, &QCheckBox::toggled, this, &TFormRaportPokrewienstwo::CheckBoxLiniaWstepnaClick);
    connect(CheckBoxLiniaBoczna, &QCheckBox::toggled, this, &TFormRaportPokrewienstwo::CheckBoxLiniaBocznaClick);
    for (QCheckBox* c :
         {CheckBoxRodzenstwo, CheckBoxRodzenstwoPrzyrodnie, CheckBoxKrewni3Stopien, CheckBoxKrewni4Stopien})
        connect(c, &QCheckBox::toggled, this, &TFormRaportPokrewienstwo::CheckBoxRodzenstwoClick);
    // The box was set before its signal was connected, so its unticked state has to be applied
    // once by hand to hide the relationship rows.
    CheckBoxDataZwiazkuClick();
}

TFormRaportPokrewienstwo::~TFormRaportPokrewienstwo()
{
    // If a second window was made after this one, the pointer already refers to that one and must
    // survive this destruction.
    if (gPokrewienstwo == this)
        gPokrewienstwo = nullptr;
}

TFormRaportPokrewienstwo* TFormRaportPokrewienstwo::instance()
{
    // Null before a window is made and after the registered one is destroyed, so callers have to
    // check.
    return gPokrewienstwo;
}

// Prepares the window for one person and mode. The format combo must be filled before the title is
// built, because the title depends on the chosen format. Tick boxes and date choices keep their
// state from the previous use, while the title is overwritten.
void TFormRaportPokrewienstwo::UstawOsobe(int idOsoby, int tryb)
{
    Tryb = tryb;
    // Filling only an empty combo keeps the user's chosen format across calls and avoids duplicate
    // entries. If the list gave no names, the next call tries again.
    if (AdvComboBoxOpis->count() == 0) {
        QStringList nazwy;
        ListaOpisowOsoby().FillStrings(nazwy);
        AdvComboBoxOpis->addItems(nazwy);
    }
    if (AdvComboBoxOpis->currentIndex() < 0 && AdvComboBoxOpis->count() > 0)
        AdvComboBoxOpis->setCurrentIndex(0);
    IdOsoby = idOsoby;
    KVBaza* baza = OtwartaBaza();
    // An empty combo reports index -1, which std::max turns into format 0. Without an open base
    // the title is just the mode's name.
    LabeledEditRaportName->setText(
        baza ? FormularzPokrewienstwa::Tytul(*baza, idOsoby, std::max(0, AdvComboBoxOpis->currentIndex()), tryb)
             : FormularzPokrewienstwa::NazwaTrybu(tryb));
    // While this flag is true the linked tick box handlers return at once, so it must be false
    // before the user gets the window.
    m_blokada = false;
    CheckBoxDataZwiazkuClick();
    FormActivate();
}

// Matches the visible controls to Tryb. A mode other than 1, 2 or 3 hides all three range groups.
// Hiding leaves the boxes' ticks as they were.
void TFormRaportPokrewienstwo::FormActivate()
{
    CheckBoxDataZwiazku->setVisible(Tryb == 1);
    GroupBox1->setVisible(Tryb == 1);
    GroupBoxRCH->setVisible(Tryb == 2);
    GroupBoxKomentarze->setVisible(Tryb == 3);
    setWindowTitle(FormularzPokrewienstwa::NazwaTrybu(Tryb));
}

void TFormRaportPokrewienstwo::CheckBoxDataZwiazkuClick()
{
    const bool on = CheckBoxDataZwiazku->isChecked();
    // The element type is spelled out because the list mixes combos and labels, from which the
    // compiler can't deduce a common type.
    for (QWidget* w :
         std::initializer_list<QWidget*>{AdvComboBoxDatyZwiazku, AdvComboBoxZwMiejsca, m_lDatyZwiazku, m_lZwMiejsca})
        w->setVisible(on);
}

// Copies the parent's state to both children. Without the lock, unticking could not work: clearing
// Wstepna would run its handler, which would find Zstepna still ticked and tick the parent again.
void TFormRaportPokrewienstwo::CheckBoxLiniaProstaClick()
{
    if (m_blokada)
        return;
    m_blokada = true;
    CheckBoxLiniaWstepna->setChecked(CheckBoxLiniaProsta->isChecked());
    CheckBoxLiniaZstepna->setChecked(CheckBoxLiniaProsta->isChecked());
    m_blokada = false;
}

// Shared by both children: the parent is ticked while at least one of them is. With all three
// clear, ticking Wstepna ticks the parent, and the lock keeps the parent's handler from ticking
// Zstepna as well.
void TFormRaportPokrewienstwo::CheckBoxLiniaWstepnaClick()
{
    if (m_blokada)
        return;
    m_blokada = true;
    CheckBoxLiniaProsta->setChecked(CheckBoxLiniaWstepna->isChecked() || CheckBoxLiniaZstepna->isChecked());
    m_blokada = false;
}

// Sets all four children to the parent's state. After a partial choice, unticking and ticking the
// parent again therefore selects all four.
void TFormRaportPokrewienstwo::CheckBoxLiniaBocznaClick()
{
    if (m_blokada)
        return;
    m_blokada = true;
    for (QCheckBox* c :
         {CheckBoxRodzenstwo, CheckBoxRodzenstwoPrzyrodnie, CheckBoxKrewni3Stopien, CheckBoxKrewni4Stopien})
        c->setChecked(CheckBoxLiniaBoczna->isChecked());
    m_blokada = false;
}

// Keeps the parent equal to the OR of its four children. Clearing three of them leaves it ticked;
// clearing the fourth unticks it.
void TFormRaportPokrewienstwo::CheckBoxRodzenstwoClick()
{
    if (m_blokada)
        return;
    m_blokada = true;
    CheckBoxLiniaBoczna->setChecked(CheckBoxRodzenstwo->isChecked() || CheckBoxRodzenstwoPrzyrodnie->isChecked() ||
                                    CheckBoxKrewni3Stopien->isChecked() || CheckBoxKrewni4Stopien->isChecked());
    m_blokada = false;
}

// Takes a snapshot of the controls at the moment of the call. Values from hidden groups are copied
// too, and tryb goes along to tell which mode was set.
OpcjeFormularzaPokrewienstwa TFormRaportPokrewienstwo::Opcje() const
{
    OpcjeFormularzaPokrewienstwa o;
    o.tryb = Tryb;
    o.idOsoby = IdOsoby;
    o.tytul = LabeledEditRaportName->text();
    o.dataZwiazku = CheckBoxDataZwiazku->isChecked();
    o.poziomo = CheckBoxukladWydruku->isChecked();
    // Clamped because this combo can be empty and give -1; the others are filled with an entry
    // preselected in the constructor.
    o.opis = std::max(0, AdvComboBoxOpis->currentIndex());
    o.dataUrZyjacych = AdvComboBoxDataUrZyjacych->currentIndex();
    o.dataUrZmarlych = AdvComboBoxDataUrZmarlych->currentIndex();
    o.dataZg = AdvComboBoxDataZg->currentIndex();
    o.datyZwiazku = AdvComboBoxDatyZwiazku->currentIndex();
    o.zwMiejsca = AdvComboBoxZwMiejsca->currentIndex();
    o.liniaProsta = CheckBoxLiniaProsta->isChecked();
    o.liniaWstepna = CheckBoxLiniaWstepna->isChecked();
    o.liniaZstepna = CheckBoxLiniaZstepna->isChecked();
    o.liniaBoczna = CheckBoxLiniaBoczna->isChecked();
    o.rodzenstwo = CheckBoxRodzenstwo->isChecked();
    o.rodzenstwoPrzyrodnie = CheckBoxRodzenstwoPrzyrodnie->isChecked();
    o.krewni3 = CheckBoxKrewni3Stopien->isChecked();
    o.krewni4 = CheckBoxKrewni4Stopien->isChecked();
    o.matkaChrzestna = CheckBoxMCH->isChecked();
    o.ojciecChrzestny = CheckBoxOCH->isChecked();
    o.komOsoby = CheckBoxKomOsoby->isChecked();
    o.komZwiazki = CheckBoxKomZwiazki->isChecked();
    o.komOgolne = CheckBoxKomOgolne->isChecked();
    return o;
}

// Reads the options at the time of the call, so a title edited by the user is the one used. The
// dialog stays open afterwards.
void TFormRaportPokrewienstwo::GenerujRaport()
{
    if (KVBaza* baza = OtwartaBaza())
        FormularzPokrewienstwa::Generuj(*baza, ReportCanvas::instance(), Opcje());
}
