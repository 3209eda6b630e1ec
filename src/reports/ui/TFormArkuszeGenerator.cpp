/*
 * Lets the user choose a folder and a scope of persons or unions, then hands both to
 * GenerujArkusze and shows its progress. The PokazArkusze functions reuse the one registered
 * window: UstawZakres sets the ids and the permitted scopes, FormShow narrows them to records that
 * exist, and exec runs the window. The radio buttons, check boxes and folder field hold the state
 * until BitBtn2Click copies them into an OpcjeArkuszy. UstawZakres must run before each showing,
 * because the window keeps its ids and enabled states from the last one.
 */
#include "reports/ui/TFormArkuszeGenerator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "reports/ArkuszeGenealogiczne.h"
#include "reports/ReportCanvas.h"

namespace {

// The registered window, not owned through this pointer; the constructor sets it and the
// destructor clears it.
TFormArkuszeGenerator* gArkusze = nullptr;

// The group box has to be the parent of all five buttons: Qt makes radio buttons exclusive among
// siblings, and the code relies on setChecked(true) on one clearing the others.
QRadioButton* radio(QWidget* parent, QLayout* l, const QString& caption, const char* name)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QLatin1String(name));
    l->addWidget(r);
    return r;
}

QCheckBox* check(QWidget* parent, QLayout* l, const QString& caption, const char* name, bool on)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    c->setChecked(on);
    l->addWidget(c);
    return c;
}

} // namespace

TFormArkuszeGenerator::TFormArkuszeGenerator(QWidget* parent, SheetsWindowServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    gArkusze = this;
    setWindowTitle(tr("Arkusze genealogiczne"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(tr("Folder na wypełnione arkusze genealogiczne"), this));
    auto* folder = new QHBoxLayout;
    WWWKat = new QLineEdit(this);
    WWWKat->setObjectName(QStringLiteral("WWWKat"));
    WWWKat->setReadOnly(true);
    Button1 = new QPushButton(tr("Zmień folder ..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(tr("Pokaż "), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    folder->addWidget(WWWKat, 1);
    folder->addWidget(Button1);
    folder->addWidget(Button2);
    top->addLayout(folder);
    auto* zakres = new QGroupBox(tr(" Zakres danych "), this);
    zakres->setObjectName(QStringLiteral("GroupBox1"));
    auto* zl = new QVBoxLayout(zakres);
    RadioButtonAllWO = radio(zakres, zl, tr("wybrana osoba"), "RadioButtonAllWO");
    RadioButtonAll = radio(zakres, zl, tr("wszystkie osoby i związki"), "RadioButtonAll");
    RadioButtonAllO = radio(zakres, zl, tr("wszystkie osoby  [z uwzględnieniem filtru]"), "RadioButtonAllO");
    RadioButtonAllZ = radio(zakres, zl, tr("wszystkie związki [z uwzględnieniem filtru]"), "RadioButtonAllZ");
    RadioButtonAllWZ = radio(zakres, zl, tr("wybrany związek"), "RadioButtonAllWZ");
    RadioButtonAll->setChecked(true);
    top->addWidget(zakres);
    CheckBoxDodajArkuszeOsoby = check(this, top, tr("dla każdego związku utwórz arkusze z danymi męża, żony i dzieci"),
                                      "CheckBoxDodajArkuszeOsoby", true);
    CheckBoxKartyGrobow = check(this, top, tr("do każdej osoby dołącz kartę grobu"), "CheckBoxKartyGrobow", false);
    CheckBoxPokazArkusz =
        check(this, top, tr("Pokaż arkusze po wygenerowaniu [tylko dla zakresu Wybrana osoba/związek]"),
              "CheckBoxPokazArkusz", false);
    CheckBoxPokazDzieciJakoOpis =
        check(this, top, tr("dane osób /ojciec, matka, współmałżonek, dzieci/ wyświetlaj jako opis osoby"),
              "CheckBoxPokazDzieciJakoOpis", true);
    AdvProgress1 = new QProgressBar(this);
    AdvProgress1->setObjectName(QStringLiteral("AdvProgress1"));
    top->addWidget(AdvProgress1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    BitBtn2 = new QPushButton(tr("Utwórz arkusze"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton(tr("Zamknij"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    przyciski->addWidget(BitBtn2);
    przyciski->addWidget(BitBtn3);
    top->addLayout(przyciski);
    // The clicked signal comes from the user only, not from setChecked, so code that changes the
    // scope must call RadioButtonAllClick itself, as FormShow does.
    for (QRadioButton* r : {RadioButtonAllWO, RadioButtonAll, RadioButtonAllO, RadioButtonAllZ, RadioButtonAllWZ})
        connect(r, &QRadioButton::clicked, this, [this] { RadioButtonAllClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

TFormArkuszeGenerator::~TFormArkuszeGenerator()
{
    // A window made later takes over the pointer, so an older one being destroyed must not clear
    // it.
    if (gArkusze == this)
        gArkusze = nullptr;
}

TFormArkuszeGenerator* TFormArkuszeGenerator::instance()
{
    return gArkusze;
}

// Prepares the window for one showing. isPerson decides which single-record scope is offered, and
// onlySelected locks the choice to that record. An id of -1 means there is no such record.
void TFormArkuszeGenerator::UstawZakres(int osobaId, int zwiazekId, bool isPerson, bool onlySelected)
{
    const QString raporty = ReportCanvas::reportsFolder ? ReportCanvas::reportsFolder() : QString();
    // A default folder is made only while none is stored. The name is appended without a
    // separator, so the reports folder must end in a slash: "D:/Raporty/" gives
    // "D:/Raporty/Arkusze Genealogiczne/".
    if (UstawieniaGlobalne::ArkuszePath.isEmpty() && !raporty.isEmpty() && QDir(raporty).exists()) {
        UstawieniaGlobalne::ArkuszePath = raporty + QStringLiteral("Arkusze Genealogiczne/");
        QDir().mkpath(UstawieniaGlobalne::ArkuszePath);
    }
    WWWKat->setText(UstawieniaGlobalne::ArkuszePath);
    IdOsoby = osobaId;
    IdZwiazku = zwiazekId;
    RadioButtonAllWO->setEnabled(isPerson);
    RadioButtonAllWZ->setEnabled(!isPerson);
    // The scope left from the last showing may belong to the other kind of record; a checked
    // "wybrany związek" falls back to everything when a person is passed.
    if ((RadioButtonAllWO->isChecked() && !isPerson) || (RadioButtonAllWZ->isChecked() && isPerson))
        RadioButtonAll->setChecked(true);
    // Set in both directions, since an earlier showing with onlySelected may have left these three
    // disabled. With isPerson and onlySelected both true, only RadioButtonAllWO stays enabled, and
    // it is checked below.
    for (QRadioButton* r : {RadioButtonAll, RadioButtonAllO, RadioButtonAllZ})
        r->setEnabled(!onlySelected);
    if (onlySelected)
        (isPerson ? RadioButtonAllWO : RadioButtonAllWZ)->setChecked(true);
}

// Withdraws a single-record scope whose id is -1, moving the check mark to RadioButtonAll first so
// that a disabled button is not left chosen.
void TFormArkuszeGenerator::FormShow()
{
    if (IdOsoby == -1 && RadioButtonAllWO->isChecked())
        RadioButtonAll->setChecked(true);
    // The old state is kept in the condition, so this can only disable the button; UstawZakres is
    // what enables it again.
    RadioButtonAllWO->setEnabled(RadioButtonAllWO->isEnabled() && IdOsoby != -1);
    if (IdZwiazku == -1 && RadioButtonAllWZ->isChecked())
        RadioButtonAll->setChecked(true);
    RadioButtonAllWZ->setEnabled(RadioButtonAllWZ->isEnabled() && IdZwiazku != -1);
    AdvProgress1->setValue(0);
    RadioButtonAllClick();
}

// The family sheets option can be changed only for the two union scopes. Disabling the box keeps
// its tick, and BitBtn2Click passes that tick on whatever the scope.
void TFormArkuszeGenerator::RadioButtonAllClick()
{
    CheckBoxDodajArkuszeOsoby->setEnabled(RadioButtonAllWZ->isChecked() || RadioButtonAllZ->isChecked());
}

void TFormArkuszeGenerator::Button1Click()
{
    // The handed-in chooser replaces Qt's folder dialog when set; both return an empty string on
    // cancel, which leaves the field as it was.
    const QString wybrany =
        m_uslugi.chooseFolder
            ? m_uslugi.chooseFolder(this, WWWKat->text())
            : QFileDialog::getExistingDirectory(this, tr("Wybierz folder na arkusze genealogiczne"), WWWKat->text());
    // The field keeps a trailing slash, so "/home/a" becomes "/home/a/". The choice reaches the
    // settings only in BitBtn2Click; closing the window drops it at the next UstawZakres.
    if (!wybrany.isEmpty())
        WWWKat->setText(wybrany.endsWith(QLatin1Char('/')) ? wybrany : wybrany + QLatin1Char('/'));
}

void TFormArkuszeGenerator::Button2Click()
{
    if (ReportCanvas::instance().Uslugi.openFile)
        ReportCanvas::instance().Uslugi.openFile(WWWKat->text());
}

// Checks the folder and the open database, stores the folder, runs the generation to its end and
// then reports. The window stays open, so another scope can be run.
void TFormArkuszeGenerator::BitBtn2Click()
{
    const QString folder = WWWKat->text();
    // An empty path needs its own test, because QDir takes it to mean the current directory, which
    // exists.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        orma::showMessage(GetTekst(388));
        return;
    }
    if (!gBaza)
        return;
    UstawieniaGlobalne::ArkuszePath = folder;
    OpcjeArkuszy o;
    // One button is checked at a time, so the order of the tests does not matter; RadioButtonAll
    // has no test and is the final fallback.
    o.zakres = RadioButtonAllWO->isChecked()   ? OpcjeArkuszy::WybranaOsoba
               : RadioButtonAllO->isChecked()  ? OpcjeArkuszy::WszystkieOsoby
               : RadioButtonAllZ->isChecked()  ? OpcjeArkuszy::WszystkieZwiazki
               : RadioButtonAllWZ->isChecked() ? OpcjeArkuszy::WybranyZwiazek
                                               : OpcjeArkuszy::Wszystko;
    o.idOsoby = IdOsoby;
    o.idZwiazku = IdZwiazku;
    o.arkuszeRodziny = CheckBoxDodajArkuszeOsoby->isChecked();
    o.kartyGrobow = CheckBoxKartyGrobow->isChecked();
    o.opisOsob = CheckBoxPokazDzieciJakoOpis->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WynikArkuszy w = GenerujArkusze(*gBaza, o, folder, ProgramFolder() + QStringLiteral("korvex/"),
                                          gTeksty ? gTeksty->KodJezyka : QStringLiteral("PL"), [this](int n, int max) {
                                              // The maximum goes first: QProgressBar ignores a
                                              // value above its current maximum, so step 150 of
                                              // 300 would be lost while the maximum was still 100.
                                              AdvProgress1->setMaximum(max);
                                              AdvProgress1->setValue(n);
                                          });
    QApplication::restoreOverrideCursor();
    if (!w.blad.isEmpty())
        orma::showError(w.blad);
    // Files are opened only for a single-record scope, whatever the check box says for the others;
    // otherwise a full run could open a file for each record.
    const bool wybrany = o.zakres == OpcjeArkuszy::WybranaOsoba || o.zakres == OpcjeArkuszy::WybranyZwiazek;
    if (CheckBoxPokazArkusz->isChecked() && wybrany && ReportCanvas::instance().Uslugi.openFile)
        for (const QString& p : w.pliki)
            ReportCanvas::instance().Uslugi.openFile(p);
}

// Does nothing until the window has been made. Both ids are passed, but zakladkaOsob decides which
// of the two single-record scopes is on offer.
void PokazArkusze(int idOsoby, int idZwiazku, bool zakladkaOsob, QWidget* parent)
{
    TFormArkuszeGenerator* a = TFormArkuszeGenerator::instance();
    if (!a)
        return;
    a->UstawZakres(idOsoby, idZwiazku, zakladkaOsob, false);
    a->setCaller(parent);
    a->exec();
    // The display profile comes back, as after every report window.
    ReportCanvas::instance().WczytajProfil();
}

// The union id is passed as -1 to overwrite the one the reused window may still hold from an
// earlier showing.
void PokazArkuszeOsoby(int idOsoby, QWidget* parent)
{
    TFormArkuszeGenerator* a = TFormArkuszeGenerator::instance();
    if (!a)
        return;
    a->UstawZakres(idOsoby, -1, true, true);
    a->setCaller(parent);
    a->exec();
    // The display profile comes back, as after every report window.
    ReportCanvas::instance().WczytajProfil();
}

// Mirrors PokazArkuszeOsoby: the person id is cleared with -1 and the scope is locked to the given
// union.
void PokazArkuszeZwiazku(int idZwiazku, QWidget* parent)
{
    TFormArkuszeGenerator* a = TFormArkuszeGenerator::instance();
    if (!a)
        return;
    a->UstawZakres(-1, idZwiazku, false, true);
    a->setCaller(parent);
    a->exec();
    // The display profile comes back, as after every report window.
    ReportCanvas::instance().WczytajProfil();
}
