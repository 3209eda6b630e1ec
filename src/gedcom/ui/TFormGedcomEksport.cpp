/*
 * Shows the GEDCOM export window and runs the export from it. Activation proposes a file name and
 * fills the tree list, and the list's item data later tells the run which view was chosen. The run
 * copies the widget states into one options object, narrows the database's shared scope to the
 * chosen view, and hands both to the exporter, which writes the file. The scope has to be complete
 * before the exporter is built, and a guard object empties it again when the run ends. Failures
 * that stop the run are shown as messages and leave the window open.
 */
#include "gedcom/ui/TFormGedcomEksport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "chart/WidokOperacje.h"
#include "datafile/IdScope.h"
#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/TextOrder.h"
#include "gedcom/GedcomExport.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"

TFormGedcomEksport* FormGedcomEksport = nullptr;

namespace {

constexpr int TekstWybierzPlik = 42;
constexpr int TekstNieMoznaUtworzycDrzewa = 207;
constexpr int TekstNieMoznaUtworzycFolderu = 599;

// The constructor's item order must keep this index: CheckBoxMultimediaClick and BitBtn1Click
// compare the combo box index with it, not the text.
constexpr int KopiujDoFolderu = 1; // index of "Kopiuj pliki do lokalnego folderu"

// The maker's address in the header.
const QString kAdresProducenta1 = QStringLiteral("Korvex");
const QString kAdresProducenta2 = QStringLiteral("Polska");

// The export scope is shared by the whole program: it is switched off (and
// emptied) however the run ends.
class ScopeReset
{
public:
    // Keeps only a reference, so the database must outlive the guard.
    explicit ScopeReset(KVBaza& baza)
        : m_baza(baza)
    {
    }
    // Also runs when an exception unwinds the block, so no exit path has to reset the scope
    // itself.
    ~ScopeReset()
    {
        m_baza.ZakresAktywny = false;
        ClearZakres(m_baza);
    }
    // A copy would empty the scope when it died, possibly while the run still needs it.
    ScopeReset(const ScopeReset&) = delete;
    ScopeReset& operator=(const ScopeReset&) = delete;

private:
    KVBaza& m_baza;
};

} // namespace

TFormGedcomEksport::TFormGedcomEksport(QWidget* parent)
    : ProgramDialog(parent)
{
    // The window built last takes the global pointer; the destructor clears it only if it still
    // points to the window being destroyed.
    FormGedcomEksport = this;
    setWindowTitle(tr("GEDCOM Eksport"));
    setModal(false);

    AdvFileNameEditProgram = new QLineEdit(this);
    AdvFileNameEditProgram->setObjectName(QStringLiteral("AdvFileNameEditProgram"));
    AdvFileNameEditProgramButton = new QPushButton(QStringLiteral("..."), this);
    AdvComboBoxNazwaDrzewa = new QComboBox(this);
    AdvComboBoxNazwaDrzewa->setObjectName(QStringLiteral("AdvComboBoxNazwaDrzewa"));
    AdvComboBoxNazwaDrzewa->setEditable(false);

    RadioGroupFormatPliku = new QGroupBox(tr(" Kodowanie znaków "), this);
    RadioUtf8 = new QRadioButton(QStringLiteral("UTF-8"), RadioGroupFormatPliku);
    RadioUtf8->setChecked(true);
    (new QVBoxLayout(RadioGroupFormatPliku))->addWidget(RadioUtf8);

    CheckBoxMultimedia = new QCheckBox(tr("Multimedia"), this);
    CheckBoxMultimedia->setChecked(true);
    ComboBoxMultimdia = new QComboBox(this);
    ComboBoxMultimdia->addItems({tr("Wszystko"), tr("Tylko publiczne"), tr("Tylko domyślne")});
    // Index 1 is "Tylko publiczne". BitBtn1Click passes the bare index on as FiltrMultimediow, so
    // reordering the items would change what the exporter is told.
    ComboBoxMultimdia->setCurrentIndex(1);
    ComboBoxKopiowaniePlikow = new QComboBox(this);
    ComboBoxKopiowaniePlikow->addItems({tr("Plik w oryginalnej lokalizacji"), tr("Kopiuj pliki do lokalnego folderu")});
    ComboBoxKopiowaniePlikow->setCurrentIndex(KopiujDoFolderu);
    CheckBoxAddAvatary = new QCheckBox(tr("Gdy brak zdjęcia domyślnego dodaj plik awatara"), this);
    CheckBoxWzglednaSciezka = new QCheckBox(tr("Użyj względnej ścieżki do pliku"), this);
    CheckBoxNazwiskoRodowe = new QCheckBox(tr("Użyj nazwiska rodowego"), this);
    CheckBoxNazwiskoRodowe->setChecked(true);
    CheckBoxAdresJakoRESI = new QCheckBox(tr("eksportuj adres zamieszkania jako tag RESI"), this);
    CheckBoxAdresJakoADDR = new QCheckBox(tr("eksportuj adres zamieszkania jako tag ADDR"), this);
    CheckBoxAdresJakoADDR->setChecked(true);

    GroupBoxNaglowek = new QGroupBox(tr("Nagłówek pliku"), this);
    // Table row i stands for entry i of this list, and Nadawca returns the values in the same
    // order.
    const QList<GedcomSubmitterRow>& nadawca = GedcomSubmitterRows();
    ValueListEditor1 = new QTableWidget(int(nadawca.size()), 2, GroupBoxNaglowek);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setHorizontalHeaderLabels({tr("Nazwa pola"), tr("Wartość")});
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < int(nadawca.size()); ++i) {
        auto* klucz = new QTableWidgetItem(nadawca[i].Tag);
        klucz->setFlags(klucz->flags() & ~Qt::ItemIsEditable);
        ValueListEditor1->setItem(i, 0, klucz);
        // The prompt shows while the field is empty; it is never its value.
        auto* wartosc = new QLineEdit(ValueListEditor1);
        wartosc->setPlaceholderText(nadawca[i].Prompt);
        wartosc->setFrame(false);
        // The table takes ownership of the editor. The value lives in this widget, not in a table
        // item, which is why Nadawca reads it through cellWidget.
        ValueListEditor1->setCellWidget(i, 1, wartosc);
    }
    (new QVBoxLayout(GroupBoxNaglowek))->addWidget(ValueListEditor1);

    CheckBoxAnomizacjaDanych = new QCheckBox(tr("Anonimizacja danych"), this);
    CheckBoxAnomizacjaDanych->setToolTip(
        tr("Plik GEDCOM zwierać będzie wszystkie relacje. Nazwiska i imiona zostaną pozamieniane a daty "
           "urodzenia i zgonu zostaną losowo zwiększone lub zmniejszone. Identyfikator osoby będzie "
           "zapisany jako pole NSFX (przyrostek)."));

    BitBtn1 = new QPushButton(tr("Eksportuj"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(tr("Zamknij"), this);

    auto* plik = new QHBoxLayout;
    plik->addWidget(AdvFileNameEditProgram, 1);
    plik->addWidget(AdvFileNameEditProgramButton);
    auto* form = new QFormLayout;
    form->addRow(tr("Plik GEDCOM"), plik);
    form->addRow(tr("Nazwa drzewa"), AdvComboBoxNazwaDrzewa);
    auto* multimedia = new QHBoxLayout;
    multimedia->addWidget(CheckBoxMultimedia);
    multimedia->addWidget(ComboBoxMultimdia);
    multimedia->addWidget(ComboBoxKopiowaniePlikow, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(RadioGroupFormatPliku);
    layout->addLayout(multimedia);
    layout->addWidget(CheckBoxAddAvatary);
    layout->addWidget(CheckBoxWzglednaSciezka);
    layout->addWidget(CheckBoxNazwiskoRodowe);
    layout->addWidget(CheckBoxAdresJakoRESI);
    layout->addWidget(CheckBoxAdresJakoADDR);
    layout->addWidget(GroupBoxNaglowek, 1);
    layout->addWidget(CheckBoxAnomizacjaDanych);
    layout->addLayout(buttons);
    resize(560, 640);

    // Sets the first visibility by hand, since the check states and indexes above were set before
    // the signals were connected.
    CheckBoxMultimediaClick();
    connect(CheckBoxMultimedia, &QCheckBox::clicked, this, &TFormGedcomEksport::CheckBoxMultimediaClick);
    connect(ComboBoxKopiowaniePlikow, &QComboBox::currentIndexChanged, this,
            &TFormGedcomEksport::CheckBoxMultimediaClick);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &TFormGedcomEksport::BitBtn2Click);
    connect(AdvFileNameEditProgramButton, &QPushButton::clicked, this, &TFormGedcomEksport::wybierzPlik);
}

TFormGedcomEksport::~TFormGedcomEksport()
{
    if (FormGedcomEksport == this)
        FormGedcomEksport = nullptr;
}

KVBaza& TFormGedcomEksport::baza() const
{
    // A database set on the window goes before the program's own one. One of the two must be set,
    // as the result is dereferenced here.
    return Baza ? *Baza : *gBaza;
}

// ---- activation -------------------------------------------------------------------

void TFormGedcomEksport::FormActivate()
{
    // Passes over one activation after wybierzPlik. Preparing the window again would rebuild the
    // tree list and put the user's choice back to the view of IdWidoku.
    if (m_pominAktywacje) {
        m_pominAktywacje = false;
        return;
    }
    PrzygotujOkno();
}

void TFormGedcomEksport::PrzygotujOkno()
{
    // Fills only an empty field, so a path typed or picked earlier survives later activations.
    // With work folder "/w/" and data file "/d/Nowak.2.dat" the proposal is
    // "/w/Gedcom/Nowak.2.ged", because completeBaseName cuts only the last suffix.
    if (AdvFileNameEditProgram->text().isEmpty() && !gDataFilePath.isEmpty()) {
        // WorkFolder may be unset; the field then stays empty and the user has to name the file.
        const QString folder = WorkFolder ? WorkFolder() : QString();
        if (!folder.isEmpty())
            AdvFileNameEditProgram->setText(IncludeTrailingSlash(folder) + QStringLiteral("Gedcom/") +
                                            QFileInfo(gDataFilePath).completeBaseName() + QStringLiteral(".ged"));
    }

    struct Wpis
    {
        QString nazwa;
        int id;
    };
    QList<Wpis> widoki;
    const KVBaza& b = baza();
    for (int i = 0; i < b.GetWidokCount(false); ++i) {
        const TWidok* w = b.GetWidokItem(i, false);
        if (w && w->ID != TWidok::IdDomyslny)
            widoki.append({w->Nazwa, w->ID});
    }
    // Names that differ only in letter case compare as equal and keep their database order.
    std::stable_sort(widoki.begin(), widoki.end(),
                     [](const Wpis& a, const Wpis& c) { return CompareTextNoCase(a.nazwa, c.nazwa) < 0; });

    AdvComboBoxNazwaDrzewa->clear();
    // This entry carries no item data, and that absence is what WybranyWidok turns into -1, the
    // mark for the whole database.
    AdvComboBoxNazwaDrzewa->addItem(gTeksty->KodJezyka == QLatin1String("PL") ? QStringLiteral("<< Wszystkie drzewa >>")
                                                                              : QStringLiteral("<< All trees >>"));
    int wybrany = 0;
    for (const Wpis& w : widoki) {
        AdvComboBoxNazwaDrzewa->addItem(w.nazwa, w.id);
        // The entry just added sits at count() - 1: for the second view the count is 3 and the
        // index 2. If no view matches IdWidoku, index 0 stays, which selects all trees.
        if (w.id == IdWidoku && wybrany == 0)
            wybrany = AdvComboBoxNazwaDrzewa->count() - 1;
    }
    AdvComboBoxNazwaDrzewa->setCurrentIndex(wybrany);
}

int TFormGedcomEksport::WybranyWidok() const
{
    const QVariant d = AdvComboBoxNazwaDrzewa->currentData();
    return d.isValid() ? d.toInt() : -1;
}

void TFormGedcomEksport::CheckBoxMultimediaClick()
{
    const bool multimedia = CheckBoxMultimedia->isChecked();
    ComboBoxMultimdia->setVisible(multimedia);
    ComboBoxKopiowaniePlikow->setVisible(multimedia);
    CheckBoxWzglednaSciezka->setVisible(multimedia);
    // The avatar option needs both multimedia and copying. Only visibility changes here, so a
    // hidden box keeps its check state and comes back as the user left it.
    CheckBoxAddAvatary->setVisible(multimedia && ComboBoxKopiowaniePlikow->currentIndex() == KopiujDoFolderu);
}

void TFormGedcomEksport::BitBtn2Click()
{
    // Hiding keeps the object and its fields, so the file name is still there when the window is
    // shown again.
    hide();
}

void TFormGedcomEksport::wybierzPlik()
{
    // Set before the dialog opens, because the activation may arrive before the lines below run.
    // It stays set after a cancelled dialog too.
    m_pominAktywacje = true;
    QString path = QFileDialog::getSaveFileName(this, tr("Zapisz jako"), AdvFileNameEditProgram->text(),
                                                tr("Pliki gedcom (*.ged)"));
    if (path.isEmpty())
        return;
    // "drzewo" becomes "drzewo.ged", while "drzewo.txt" keeps the suffix the user chose.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".ged");
    AdvFileNameEditProgram->setText(path);
}

QStringList TFormGedcomEksport::Nadawca() const
{
    QStringList wartosci;
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i) {
        const auto* edit = qobject_cast<const QLineEdit*>(ValueListEditor1->cellWidget(i, 1));
        // A row without an editor still gives an empty string, so the later values keep their
        // positions.
        wartosci << (edit ? edit->text() : QString());
    }
    return wartosci;
}

// ---- the run ------------------------------------------------------------------------

bool TFormGedcomEksport::BitBtn1Click()
{
    // A name made only of spaces counts as empty.
    const QString plik = AdvFileNameEditProgram->text().trimmed();
    if (plik.isEmpty()) {
        orma::showMessage(GetTekst(TekstWybierzPlik));
        AdvFileNameEditProgram->setFocus();
        return false;
    }

    GedcomExportOptions opcje;
    opcje.Anonimizacja = CheckBoxAnomizacjaDanych->isChecked();
    opcje.Multimedia = CheckBoxMultimedia->isChecked();
    opcje.FiltrMultimediow = ComboBoxMultimdia->currentIndex();
    opcje.KopiowaniePlikow = ComboBoxKopiowaniePlikow->currentIndex();
    opcje.WzglednaSciezka = CheckBoxWzglednaSciezka->isChecked();
    opcje.Avatary = CheckBoxAddAvatary->isChecked();
    opcje.NazwiskoRodowe = CheckBoxNazwiskoRodowe->isChecked();
    opcje.AdresJakoADDR = CheckBoxAdresJakoADDR->isChecked();
    opcje.AdresJakoRESI = CheckBoxAdresJakoRESI->isChecked();
    opcje.Nadawca = Nadawca();
    opcje.PlikGedcom = plik;
    opcje.WersjaProgramu = WersjaProgramu;
    opcje.AdresProducenta1 = kAdresProducenta1;
    opcje.AdresProducenta2 = kAdresProducenta2;

    if (opcje.KopiowaniePlikow == KopiujDoFolderu) {
        const QFileInfo fi(plik);
        // The folder lies beside the GEDCOM file: "/d/rod.1.ged" gives
        // "/d/rod.1_MultimediaFiles/".
        const QString folder =
            IncludeTrailingSlash(fi.absolutePath()) + fi.completeBaseName() + QStringLiteral("_MultimediaFiles/");
        // mkpath creates missing parents, so the GEDCOM file's own folder exists afterwards too.
        // It also succeeds when the folder is already there.
        if (!QDir().mkpath(folder)) {
            orma::showMessage(GetTekst(TekstNieMoznaUtworzycFolderu) + folder);
            return false;
        }
        opcje.FolderMultimediow = folder;
    }

    KVBaza& b = baza();
    // Must stand before the first change to the scope. The exporter is declared later and so is
    // destroyed first, while the scope is still in place.
    ScopeReset reset(b);
    const TWidok* widok = b.FindWidok(WybranyWidok());
    if (WybranyWidok() == -1)
        widok = nullptr;
    b.ZakresAktywny = widok != nullptr;
    // Drops identifiers left from earlier use, since the steps below only add.
    ClearZakres(b);
    if (widok) {
        // A failure here does not end the run: after the message the export goes on with whatever
        // has been added so far.
        try {
            if (widok->cIdOsoby > 0)
                DodajWidokDoZakresu(b, *widok);
        } catch (const std::exception&) {
            orma::showMessage(GetTekst(TekstNieMoznaUtworzycDrzewa) + QStringLiteral(": ") + widok->Nazwa);
        } catch (...) {
            orma::showMessage(GetTekst(TekstNieMoznaUtworzycDrzewa) + QStringLiteral(": ") + widok->Nazwa);
        }
        // A union goes with either spouse shown in the view.
        for (int i = 0; i < b.GetZwiazekCount(false); ++i) {
            const TRodzina* z = b.GetZwiazekItem(i, false);
            // Needs the view's persons in the scope already. With person 5 in it, a union 40 of 5
            // and 12 adds 40 but not 12.
            if (b.IsInZakres(z->Maz) || b.IsInZakres(z->Zona))
                AddToZakres(b, z->ID);
        }
        // The options get their own copy, taken only now so that it includes the unions.
        opcje.Zakres = QSet<int>(b.Zakres.cbegin(), b.Zakres.cend());
    }

    GedcomExport eksport(b, opcje);
    eksport.WriteAll();
    QString blad;
    FileWriteFailure niezapisany;
    if (!eksport.Save(plik, &blad, &niezapisany)) {
        // The reason in the interface's words (a full disk, a device
        // error), not in the system's.
        const QString powod = datafile::PowodBleduZapisu(niezapisany, blad);
        // When no reason is known, the message ends with the path, without blank lines after it.
        orma::showError(tr("Nie można zapisać pliku GEDCOM: ") + plik +
                        (powod.isEmpty() ? QString() : QStringLiteral("\n\n") + powod));
        return false;
    }
    // The file has been written in this case, so the user gets a notice and the run still counts
    // as a success.
    if (niezapisany.writtenNotDurable())
        orma::showMessage(datafile::UwagaZapisuNietrwalego(niezapisany));
    // Success, with what the file does not hold, so that nothing is left
    // out without a word.
    orma::showMessage(gedcomExportClosingMessage(eksport.Pominiete, eksport.ZaDlugie));
    return true;
}
