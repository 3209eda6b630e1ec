/*
 * Edits the global display settings in a modal dialog and opens rich text descriptions in an
 * editor or a preview. FormActivate copies the globals into the controls, and ZapiszZmiany copies
 * them back and reloads the canvas profile, so closing without saving leaves those globals alone.
 * A new setting therefore needs a control in the constructor and a line in both methods. The
 * swatch colour is the one value not held by a control; it waits in m_swatchColour. OtworzOpis and
 * PokazHistorieRodziny use none of the dialog's controls.
 */
#include "reports/ui/TFormDostep.h"

#include "datafile/DaneDynamiczne.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ui/MessageWindows.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "reports/ColorRef.h"
#include "reports/ReportCanvas.h"
#include "reports/RichTextImport.h"
#include "reports/ui/TFormRaportSzczegoly.h"
#include "reports/ui/TfrmPreview.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileInfo>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace UstawieniaGlobalne;

namespace {
// The first dialog made, kept for reuse by Pokaz; it does not own the dialog.
TFormDostep* gFormDostep = nullptr;
} // namespace

TFormDostep::TFormDostep(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Sposób i zakres wyświetlania danych"));
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    // Takes the member pointer by reference, so a single call creates the box, stores it in its
    // field and returns it for the layout. The layout then moves it from the dialog to the tab
    // page.
    auto check = [this](QCheckBox*& box, const QString& caption, const char* name) {
        box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    // The item order is part of the stored settings: FormActivate and ZapiszZmiany exchange the
    // bare index with the globals. Inserting or reordering items would change the meaning of
    // values already saved.
    auto combo = [this](QComboBox*& box, const QStringList& items, const char* name) {
        box = new QComboBox(this);
        box->addItems(items);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, tr("Ogólne"));
    auto* col = new QVBoxLayout(page);

    auto* group = new QGroupBox(tr(" Sposób i zakres wyświetlania danych   "), page);
    auto* groupLayout = new QVBoxLayout(group);
    auto* applies =
        new QLabel(tr("<b>Ustawienia dotyczą:</b><ul><li>opisu męża i żony na liście związków,</li>"
                      "<li>opisu osoby w polach \"Dotyczy\" zakładek multimediów i drzew,</li>"
                      "<li>szczegółowego podglądu osoby,</li><li>szczegółowego podglądu związku.</li></ul>"),
                   group);
    applies->setTextFormat(Qt::RichText);
    groupLayout->addWidget(applies);
    Button3 = new QPushButton(tr("Dostosuj ..."), group);
    Button3->setObjectName(QStringLiteral("Button3"));
    groupLayout->addWidget(Button3, 0, Qt::AlignLeft);
    col->addWidget(group);

    col->addWidget(check(CBDuzeListery, tr("Wyświetlaj nazwisko osoby dużymi literami (dot. także opisu osoby)"),
                         "CBDuzeListery"));
    col->addWidget(check(CheckBoxDodajKoncowke, tr("Dodawaj końcówkę ' r.' po datach"), "CheckBoxDodajKoncowke"));
    col->addWidget(
        check(CheckBoxPokazDateChrztu, tr("Pokaż datę chrztu gdy brak daty urodzenia"), "CheckBoxPokazDateChrztu"));
    col->addWidget(check(CheckBoxukryjZwiazekInfo,
                         tr("Ukryj informację o związku gdy brak daty i miejsca zawarcia lub zakończenia "),
                         "CheckBoxukryjZwiazekInfo"));
    auto* form = new QFormLayout;
    // PokazOpisZwiazekSposob holds this index, from 0 to 4: 2 means ceremony #1 and then #2, 4 the
    // ceremony with the earlier date.
    form->addRow(tr("Do opisu związku pobierz dane "),
                 combo(AdvComboBoxOpisZwiazku,
                       {tr("Ceremonia #1"), tr("Ceremonia #2"), tr("Ceremonia #1 potem Ceremonia #2"),
                        tr("Ceremonia #2 potem Ceremonia #1"), tr("Ceremonia o wcześniejszej dacie")},
                       "AdvComboBoxOpisZwiazku"));
    form->addRow(tr(" Zdjęcia grupowe (lista osób na wydruku)"),
                 combo(AdvComboBoxZdjecieGrupoweListaOsob,
                       {tr("Dane osoby lub Nazwa znacznika"), tr("Nazwa znacznika lub Dane osoby"),
                        tr("(Dane osoby lub Nazwa znacznika) i Opis"), tr("(Nazwa znacznika lub Dane osoby) i Opis")},
                       "AdvComboBoxZdjecieGrupoweListaOsob"));
    col->addLayout(form);
    col->addWidget(check(CheckBoxPokazIDNaFormularzuRodzinnym, tr("Pokaż ID osoby na formularzu rodzinnym"),
                         "CheckBoxPokazIDNaFormularzuRodzinnym"));
    col->addWidget(check(CheckBoxPokazIDOsoby, tr("Pokaż ID osoby w opisie osoby"), "CheckBoxPokazIDOsoby"));
    col->addWidget(check(CheckBoxAddIDToList, tr("Automatycznie dodawaj do wszystkich list kolumnę ID (za kolumną LP)"),
                         "CheckBoxAddIDToList"));
    col->addWidget(check(CheckBoxShowUserIDZamiastSystemID,
                         tr("Zamiast ID (osoby, związku) wyświetlaj Identyfikator użytkownika"),
                         "CheckBoxShowUserIDZamiastSystemID"));
    col->addWidget(check(CheckBoxIDJakoLiczba, tr("Traktuj identyfikator (pole użytkownika) osoby/związku jako liczbę"),
                         "CheckBoxIDJakoLiczba"));
    col->addWidget(check(CheckBoxNumeracjaPrzodkowArabska,
                         tr("Numeracja potomków dla 10 i kolejnych stosuj liczby zamiast liter "),
                         "CheckBoxNumeracjaPrzodkowArabska"));
    col->addWidget(new QLabel(tr("(jeżeli opcja będzie włączona to zamiast np. 1.A.2 będzie 1.10.2)"), page));
    col->addWidget(check(CheckBoxPokazZnakKrzyzaZaOsobaZmarla,
                         tr("Formularz rodzinny. Wyświetl symbol † za nazwiskiem osoby zmarłej"),
                         "CheckBoxPokazZnakKrzyzaZaOsobaZmarla"));
    col->addWidget(check(CheckBoxDolaczOznaczenieDzieciRodzenstwa,
                         tr("Lista dzieci, rodzeństwa. Dołącz oznaczenie syn, córka lub brat, siostra"),
                         "CheckBoxDolaczOznaczenieDzieciRodzenstwa"));
    auto* spouse = new QFormLayout;
    // DaneWspKtoryZwiazek is 0 for the first union and 1 for the last.
    spouse->addRow(tr("Dane współmałżonka pobierz z"),
                   combo(AdvComboBoxDaneWspKtoryZwiazek, {tr("Pierwszego związku"), tr("Ostatniego związku")},
                         "AdvComboBoxDaneWspKtoryZwiazek"));
    col->addLayout(spouse);
    auto* single = new QHBoxLayout;
    single->addWidget(check(CheckBoxFormularzRodzinnyShowSingleAsChild,
                            tr("Formularz rodzinny. Dla osoby bez współmałżonka pokaż formularz dla jej rodziców"),
                            "CheckBoxFormularzRodzinnyShowSingleAsChild"));
    // A flat button serves as the colour swatch: its background shows the colour and a click opens
    // the colour dialog. It is visible only while the option beside it is ticked.
    PanelPokazFormularzDlaRodzicow = new QPushButton(page);
    PanelPokazFormularzDlaRodzicow->setObjectName(QStringLiteral("PanelPokazFormularzDlaRodzicow"));
    PanelPokazFormularzDlaRodzicow->setToolTip(tr("Kolor oznaczenia tej osoby na liście dzieci"));
    PanelPokazFormularzDlaRodzicow->setFixedSize(32, 20);
    PanelPokazFormularzDlaRodzicow->setFlat(true);
    PanelPokazFormularzDlaRodzicow->setAutoFillBackground(true);
    single->addWidget(PanelPokazFormularzDlaRodzicow);
    single->addStretch();
    col->addLayout(single);
    col->addWidget(check(CheckBoxZdjecieGrupoweZnacznikKrawedz,
                         tr("Zdjęcia grupowe. Znacznik przy osobie (tylko PDF i JPEG)."),
                         "CheckBoxZdjecieGrupoweZnacznikKrawedz"));
    col->addStretch();

    BitBtnZapisz = new QPushButton(tr("Zapisz"), this);
    BitBtnZapisz->setObjectName(QStringLiteral("BitBtnZapisz"));
    BitBtn2 = new QPushButton(tr("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnZapisz);
    buttons->addWidget(BitBtn2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(tabs);
    main->addLayout(buttons);
    // Ties the window to its size hint, so it cannot be resized by hand and adjusts when
    // FormActivate hides a box or the swatch appears.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtnZapisz, &QPushButton::clicked, this, [this] { ZapiszZmiany(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The toggled signal also fires when code changes the box, but only on a real change of state,
    // so FormActivate still has to call the handler itself.
    connect(CheckBoxFormularzRodzinnyShowSingleAsChild, &QCheckBox::toggled, this,
            [this] { CheckBoxFormularzRodzinnyShowSingleAsChildClick(); });
    connect(PanelPokazFormularzDlaRodzicow, &QPushButton::clicked, this,
            [this] { PanelPokazFormularzDlaRodzicowClick(); });
    // Unlike a plain assignment, this keeps the dialog registered first; a second one made
    // meanwhile works but is not returned by instance().
    if (!gFormDostep)
        gFormDostep = this;
}

TFormDostep::~TFormDostep()
{
    // A dialog that never got registered must not clear the pointer to the one that did.
    if (gFormDostep == this)
        gFormDostep = nullptr;
}

TFormDostep* TFormDostep::instance()
{
    return gFormDostep;
}

// Shows the registered dialog or, if there is none, a temporary one. The temporary dialog
// registers itself in its constructor, and its destructor clears the pointer when own goes out of
// scope, so instance() is null again afterwards.
void TFormDostep::Pokaz(QWidget* parent)
{
    TFormDostep* form = instance();
    std::unique_ptr<TFormDostep> own;
    if (!form) {
        own = std::make_unique<TFormDostep>(parent);
        form = own.get();
    }
    form->setCaller(parent);
    form->PrzygotujDialog(1);
    // The controls are filled from the globals before each showing, which discards edits left in a
    // reused dialog that was closed without saving.
    form->FormActivate();
    form->exec();
}

// Keeps the number and the visible colour in step; change the colour through here, because
// ZapiszZmiany stores m_swatchColour and not what the button shows.
void TFormDostep::showSwatch(int colorRef)
{
    m_swatchColour = colorRef;
    PanelPokazFormularzDlaRodzicow->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(ColorFromColorRef(colorRef).name()));
}

// Loads every control from its global. The language and swatch rules come last because they depend
// on the values just set.
void TFormDostep::FormActivate()
{
    CBDuzeListery->setChecked(NazwiskoDozeLitery);
    CheckBoxDodajKoncowke->setChecked(KVData::AddYearEnding);
    CheckBoxPokazDateChrztu->setChecked(PokazDateChrztuGdyBrakDatyUr);
    CheckBoxukryjZwiazekInfo->setChecked(UkryjDaneZwiazku);
    AdvComboBoxOpisZwiazku->setCurrentIndex(PokazOpisZwiazekSposob);
    AdvComboBoxZdjecieGrupoweListaOsob->setCurrentIndex(PokazSposobGrupoweListaOsob);
    CheckBoxPokazIDNaFormularzuRodzinnym->setChecked(IDNAFormularzuRodzinnym);
    CheckBoxPokazIDOsoby->setChecked(IDwOpisieOsoby);
    CheckBoxAddIDToList->setChecked(AddIDToList);
    CheckBoxShowUserIDZamiastSystemID->setChecked(ShowUserIDZamiastSystemID);
    CheckBoxIDJakoLiczba->setChecked(IDJakoLiczba);
    CheckBoxNumeracjaPrzodkowArabska->setChecked(NumeracjaPrzodkowArabska);
    CheckBoxPokazZnakKrzyzaZaOsobaZmarla->setChecked(gPokazZnakKrzyzaZaNazwiskiemOsobyZmarlej);
    CheckBoxDolaczOznaczenieDzieciRodzenstwa->setChecked(gDolaczOznaczenieDzieciRodzenstwa);
    AdvComboBoxDaneWspKtoryZwiazek->setCurrentIndex(DaneWspKtoryZwiazek);
    CheckBoxFormularzRodzinnyShowSingleAsChild->setChecked(FormularzRodzinnyShowSingleAsChild);
    showSwatch(FormularzRodzinnyShowSingleAsChildColor3);
    CheckBoxZdjecieGrupoweZnacznikKrawedz->setChecked(PokazZdjecieGrupoweZnacznikKrawedz);
    // The year ending is offered only when the language code is PL. The box keeps its tick while
    // hidden, which ZapiszZmiany has to allow for.
    CheckBoxDodajKoncowke->setVisible(LanguageCodeFromText67() == QLatin1String("PL"));
    // Needed when the loaded value equals the box's present state: toggled does not fire then, and
    // the swatch's visibility would not be set.
    CheckBoxFormularzRodzinnyShowSingleAsChildClick();
}

// Writes the controls back to the globals, reloads the canvas profile and closes with Accepted.
// There is no validation and no failure path.
void TFormDostep::ZapiszZmiany()
{
    NazwiskoDozeLitery = CBDuzeListery->isChecked();
    KVData::AddYearEnding = CheckBoxDodajKoncowke->isChecked();
    PokazDateChrztuGdyBrakDatyUr = CheckBoxPokazDateChrztu->isChecked();
    UkryjDaneZwiazku = CheckBoxukryjZwiazekInfo->isChecked();
    PokazOpisZwiazekSposob = AdvComboBoxOpisZwiazku->currentIndex();
    PokazSposobGrupoweListaOsob = AdvComboBoxZdjecieGrupoweListaOsob->currentIndex();
    IDNAFormularzuRodzinnym = CheckBoxPokazIDNaFormularzuRodzinnym->isChecked();
    IDwOpisieOsoby = CheckBoxPokazIDOsoby->isChecked();
    AddIDToList = CheckBoxAddIDToList->isChecked();
    ShowUserIDZamiastSystemID = CheckBoxShowUserIDZamiastSystemID->isChecked();
    IDJakoLiczba = CheckBoxIDJakoLiczba->isChecked();
    NumeracjaPrzodkowArabska = CheckBoxNumeracjaPrzodkowArabska->isChecked();
    gPokazZnakKrzyzaZaNazwiskiemOsobyZmarlej = CheckBoxPokazZnakKrzyzaZaOsobaZmarla->isChecked();
    gDolaczOznaczenieDzieciRodzenstwa = CheckBoxDolaczOznaczenieDzieciRodzenstwa->isChecked();
    if (AdvComboBoxDaneWspKtoryZwiazek->currentIndex() != DaneWspKtoryZwiazek) {
        // The remembered spouse data were worked out under the old choice.
        if (gBaza)
            ComputeDaneDynamiczne(*gBaza, true, 2);
        DaneWspKtoryZwiazek = AdvComboBoxDaneWspKtoryZwiazek->currentIndex();
    }
    FormularzRodzinnyShowSingleAsChild = CheckBoxFormularzRodzinnyShowSingleAsChild->isChecked();
    // The picked colour becomes a setting only here; until then it lives in the dialog and is lost
    // on reject. It is stored even when the option itself is off.
    FormularzRodzinnyShowSingleAsChildColor3 = m_swatchColour;
    PokazZdjecieGrupoweZnacznikKrawedz = CheckBoxZdjecieGrupoweZnacznikKrawedz->isChecked();
    // Overrides the assignment near the top. For any code other than PL the box is hidden but may
    // still be ticked, so its value must not count.
    if (LanguageCodeFromText67() != QLatin1String("PL"))
        KVData::AddYearEnding = false;
    // Comes after the last assignment, so whatever the reload takes from these globals is already
    // the new value.
    ReportCanvas::instance().WczytajProfil();
    accept();
}

// Leaves the globals untouched; the edits remain in the controls until the next FormActivate
// overwrites them.
void TFormDostep::BitBtn2Click()
{
    reject();
}

void TFormDostep::Button3Click()
{
    // The display profile (20) in the detailed report form; on OK the canvas
    // takes the stored profile.
    TFormRaportSzczegoly* form = TFormRaportSzczegoly::instance();
    // Holds a form only when none was registered, and destroys it on return; a registered form is
    // used through the plain pointer and survives.
    std::unique_ptr<TFormRaportSzczegoly> own;
    if (!form) {
        own = std::make_unique<TFormRaportSzczegoly>(this);
        form = own.get();
    }
    form->setCaller(this);
    form->UstawProfil(20, -1);
    // The canvas is reloaded at once, so a profile accepted there takes effect even if this dialog
    // is later closed without saving.
    if (form->exec() == QDialog::Accepted)
        ReportCanvas::instance().WczytajProfil();
}

void TFormDostep::CheckBoxFormularzRodzinnyShowSingleAsChildClick()
{
    PanelPokazFormularzDlaRodzicow->setVisible(CheckBoxFormularzRodzinnyShowSingleAsChild->isChecked());
}

void TFormDostep::PanelPokazFormularzDlaRodzicowClick()
{
    QColorDialog dialog(ColorFromColorRef(m_swatchColour), this);
    // The selected colour is read only after OK, when QColorDialog defines it; on cancel the
    // swatch and m_swatchColour stay as they are.
    if (orma::execModal(dialog) == QDialog::Accepted)
        showSwatch(ColorRefFromColor(dialog.selectedColor()));
}

// Offers the description to the openEditor hook first and falls back to a preview when the hook is
// unset or returns false. kind and ownerKind matter only to the hook. The result is an empty
// string on every path, so callers cannot tell from it whether something was shown.
QString TFormDostep::OtworzOpis(int kind, const QString& folder, const QString& title, const QString& fileName,
                                int ownerKind)
{
    if (openEditor && openEditor(kind, folder, title, fileName, ownerKind))
        return {};
    // The file name is appended directly below, so the join depends on the separator that
    // NormalizeFolderPath leaves at the end.
    const QString dir = NormalizeFolderPath(folder);
    // Shared, because the trial layout and the preview both take the same document.
    auto document = std::make_shared<ReportDocument>();
    document->blocks = ImportRichTextFile(dir + fileName);
    // A document that lays out to no pages is not shown (and not tried again).
    if (document->blocks.empty() || ReportLayout(document, ReportPageSetup::a4(false)).pageCount() == 0)
        return {};
    TfrmPreview::PokazDokument(document, title);
    return {};
}

// Opens the canvas's current report file through OtworzOpis, under the canvas's report title.
void TFormDostep::PokazHistorieRodziny()
{
    const ReportCanvas& canvas = ReportCanvas::instance();
    const QFileInfo file(canvas.PlikRaportu);
    // QFileInfo splits the path: "C:/dane/historia.rtf" gives the folder "C:/dane" and the name
    // "historia.rtf". The folder comes without a trailing slash, which OtworzOpis deals with by
    // normalizing it before the join.
    OtworzOpis(10, file.path(), canvas.TytulRaportu, file.fileName(), -1);
}
