/*
 * Runs one shared dialog that serves the family history report, import from another data file, the
 * places map, data verification, vCard and Graphviz export, duplicate search, family form and
 * grave cards. A launcher at the end of the code fetches the window through instance(), sets Tryb
 * and calls exec(); Aktywuj then matches the page, buttons and saved settings to that mode. The
 * main button ends in BitBtn2Click, which either accepts the dialog, so that the launcher goes on
 * with the report, or does the work itself and leaves the window open. Options travel from the
 * controls to the launchers through public members such as Historia, Weryfikacja and PdfRequested,
 * and through the settings file. Import works on a private copy of the source file (Zrodlo), while
 * gBaza stays the target.
 */
#include "reports/ui/TFormRaportHistoriaRodziny.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <QColorDialog>
#include <QFileInfo>

#include "datafile/TDM.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "platform/IniFile.h"
#include "model/TDaneOsoby.h"
#include "reports/EksportKontaktow.h"
#include "reports/ImportDanych.h"
#include "reports/PrzebiegRaportu.h"
#include "reports/RaportyDanych.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/ReportWindows.h"
#include "reports/StronaRodziny.h"
#include "reports/ui/TFormDostep.h"

namespace {

// The window the launchers use, set by the constructor and cleared by the destructor. It does not
// own the window; while it is null every launcher returns without doing anything.
TFormRaportHistoriaRodziny* gHub = nullptr;

// The hourglass while the hub works, back however the run ends.
struct Klepsydra
{
    // Qt keeps override cursors on a stack, so nested use works: in mode 7 BitBtn2Click and
    // GenerujStroneRodziny each push one, and each takes back its own.
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time for a single push and so take away an outer
    // hourglass.
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

// The object name equals the member's name, so the control can be found by it. A null layout means
// that the caller places the box itself, as the form rows and the verification grid do.
QCheckBox* check(QWidget* parent, QLayout* l, const QString& caption, const char* name, bool on = true)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    c->setChecked(on);
    if (l)
        l->addWidget(c);
    return c;
}

// Qt makes radio buttons with the same parent exclusive, so the parent passed here decides the
// group: the import choices share one page, while the grave-card page gives each group box its own
// set.
QRadioButton* radio(QWidget* parent, QLayout* l, const QString& caption, const char* name)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QLatin1String(name));
    l->addWidget(r);
    return r;
}

// The items go in before the index, since an index can only select an entry that exists. An index
// of -1 leaves nothing selected, as for the font lists, which wait for the saved settings.
QComboBox* combo(QWidget* parent, const QStringList& items, int index, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setCurrentIndex(index);
    return c;
}

QLineEdit* edit(QWidget* parent, const QString& text, const char* name)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QSpinBox* spin(QWidget* parent, int value, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    // The range has to come before the value: a fresh QSpinBox stops at 99, so a limit such as 110
    // would be cut to 99 if it were set first.
    s->setRange(0, 200);
    s->setValue(value);
    return s;
}

// A file-name edit with its browse button, which asks through `wybierz`
// (unset: the desktop's save dialog).
QWidget* plikZPrzyciskiem(QWidget* parent, QLineEdit* e, const QString& filter,
                          const std::function<QString(QWidget*, const QString&, const QString&)>& wybierz)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // Adding the edit to this layout also moves it under the new widget w, so the edit and its
    // button are shown, hidden and deleted together.
    l->addWidget(e, 1);
    auto* b = new QPushButton(QStringLiteral("..."), w);
    l->addWidget(b);
    // Everything is captured by value, because the parameters are gone by the time of a click.
    // With w as the context, the connection ends when w is deleted.
    QObject::connect(b, &QPushButton::clicked, w, [w, e, filter, wybierz] {
        const QString wybrany =
            wybierz
                ? wybierz(w, e->text(), filter)
                : QFileDialog::getSaveFileName(w, TFormRaportHistoriaRodziny::tr("Zapisz do pliku"), e->text(), filter);
        // An empty name means the choice was cancelled; the name already in the box stays.
        if (!wybrany.isEmpty())
            e->setText(wybrany);
    });
    return w;
}

// Pages are later picked by pointer in pokazStrone, not by number, so the order in which they are
// added carries no meaning.
QWidget* strona(QStackedWidget* stos, const char* name)
{
    auto* w = new QWidget(stos);
    w->setObjectName(QLatin1String(name));
    stos->addWidget(w);
    return w;
}

// The numbers from od to doo (downwards for a negative step) as texts.
QStringList liczby(int od, int doo, int krok)
{
    QStringList l;
    // Both ends are included when the step meets them: (10, 40, 5) gives 10, 15, 20, 25, 30, 35,
    // 40, and (100, 0, -10) gives eleven texts from 100 down to 0. The step must not be zero, as n
    // would then never move.
    for (int n = od; krok > 0 ? n <= doo : n >= doo; n += krok)
        l << QString::number(n);
    return l;
}

// Lets the user type a value that is not on the list. Such boxes are saved and loaded as text, not
// as an index. The same pointer comes back, so the call can wrap combo().
QComboBox* edytowalny(QComboBox* c)
{
    c->setEditable(true);
    return c;
}

} // namespace

// The services are stored before the pages are built, because the map and vCard pages copy
// chooseSaveFile into their browse buttons. A service replaced after construction would not reach
// those buttons.
TFormRaportHistoriaRodziny::TFormRaportHistoriaRodziny(QWidget* parent, ReportHubServices uslugi)
    : ProgramDialog(parent),
      m_uslugi(std::move(uslugi))
{
    // The latest window built becomes the one the launchers use.
    gHub = this;
    setWindowTitle(tr("Historia rodziny - zestawienie"));
    auto* top = new QVBoxLayout(this);
    Strony = new QStackedWidget(this);
    Strony->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(Strony, 1);

    // All pages exist from the start, whatever the mode, so reading any control is valid in every
    // mode; BitBtn2Click relies on this when it reads the history page each time.
    BudujStroneHistorii();
    BudujStroneImportu();
    BudujStroneFormularza();
    BudujStroneMapy();
    BudujStroneWeryfikacji();
    BudujStroneVCard();
    BudujStroneDuplikatow();
    BudujStroneKartGrobow();

    auto* pasek = new QHBoxLayout;
    pasek->addStretch();
    BitBtn2 = new QPushButton(tr("Generuj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn4 = new QPushButton(tr("Eksport do PDF"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtnJPEG = new QPushButton(tr("Generuj JPG"), this);
    BitBtnJPEG->setObjectName(QStringLiteral("BitBtnJPEG"));
    BitBtn3 = new QPushButton(tr("Zamknij"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    for (QPushButton* b : {BitBtn2, BitBtn4, BitBtnJPEG, BitBtn3})
        pasek->addWidget(b);
    top->addLayout(pasek);
    // Kept because Aktywuj changes this caption for the import and the family form, and has to put
    // it back when the window is used for another mode.
    m_generuj = BitBtn2->text();
    // The lambda drops the signal's own checked argument; false says that the run was not started
    // for a PDF.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(false); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // The picture is made straight from the window, which is not closed by it.
    connect(BitBtnJPEG, &QPushButton::clicked, this, [this] { GenerujStroneRodziny(true); });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

// The family history report: families, events, multimedia and monographs.
void TFormRaportHistoriaRodziny::BudujStroneHistorii()
{
    m_historia = strona(Strony, "TabSheetHistoriaRodziny");
    auto* f = new QFormLayout(m_historia);
    auto* grupa = new QHBoxLayout;
    EditGrupa = edit(m_historia, QString(), "EditGrupa");
    grupa->addWidget(EditGrupa, 1);
    f->addRow(tr("Rodziny"), grupa);
    // This index and those of the two lists below go unchanged into OpcjeHistorii, so the order of
    // the entries is part of that function's contract: inserting or moving one changes what an
    // index means there.
    AdvComboBoxZd = combo(m_historia, {tr("Wszystko"), tr("Tylko publiczne")}, 1, "AdvComboBoxZd");
    f->addRow(tr("Zdarzenia"), AdvComboBoxZd);
    AdvComboBoxMultimedia =
        combo(m_historia, {tr("Nie"), tr("Wszystko"), tr("Tylko publiczne"), tr("Domyślne [Profilowe]")}, 2,
              "AdvComboBoxMultimedia");
    f->addRow(tr("Multimedia"), AdvComboBoxMultimedia);
    AdvComboBoxMonografie =
        combo(m_historia, {tr("Nie"), tr("Wszystko"), tr("Tylko publiczne")}, 2, "AdvComboBoxMonografie");
    f->addRow(tr("Monografie"), AdvComboBoxMonografie);
}

// The import from another data file: the file, the person, the scope and the marking colour.
void TFormRaportHistoriaRodziny::BudujStroneImportu()
{
    m_import = strona(Strony, "TabSheetImportKV");
    auto* l = new QVBoxLayout(m_import);
    auto* f = new QFormLayout;
    AdvFileNameEditKV = edit(m_import, QString(), "AdvFileNameEditKV");
    auto* plikKV = new QWidget(m_import);
    auto* pl = new QHBoxLayout(plikKV);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(AdvFileNameEditKV, 1);
    auto* szukaj = new QPushButton(QStringLiteral("..."), plikKV);
    pl->addWidget(szukaj);
    connect(szukaj, &QPushButton::clicked, this, [this] {
        const QString wybrany = QFileDialog::getOpenFileName(this, tr("Nazwa pliku"), AdvFileNameEditKV->text(),
                                                             QStringLiteral("Ormadel (*.kv)"));
        if (!wybrany.isEmpty())
            AdvFileNameEditKV->setText(wybrany);
    });
    f->addRow(tr("Nazwa pliku KV"), plikKV);
    AdvEditOsoba = edit(m_import, QString(), "AdvEditOsoba");
    // The text is only a display of the choice. The person to import is held in IdWybranejOsoby,
    // so typing here could not change it.
    AdvEditOsoba->setReadOnly(true);
    f->addRow(tr("Wybrana osoba"), AdvEditOsoba);
    l->addLayout(f);
    BitBtn1 = new QPushButton(tr("Wybierz osobę z listy"), m_import);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    l->addWidget(BitBtn1);
    // The five radio buttons of this page share one parent, so exactly one scope is chosen at a
    // time, even though two check boxes stand between them.
    RadioButton1 = radio(m_import, l, tr("Tylko dane wybranej osoby"), "RadioButton1");
    RadioButton2 = radio(m_import, l, tr("Wszystkie związki wybranej osoby oraz dzieci"), "RadioButton2");
    RadioButton3 = radio(m_import, l, tr("Całe drzewo potomków wybranej osoby"), "RadioButton3");
    RadioButtonImportDrzewoPrzodkow =
        radio(m_import, l, tr("Całe drzewo przodków wybranej osoby"), "RadioButtonImportDrzewoPrzodkow");
    CheckBoxImportujZwiazkiIDzieci =
        check(m_import, l, tr("Importuj związki wybranej osoby i dzieci"), "CheckBoxImportujZwiazkiIDzieci", false);
    CheckBoxImportujPrzodkowWsp =
        check(m_import, l, tr("Importuj przodków współmałżonków wybranej osoby"), "CheckBoxImportujPrzodkowWsp", false);
    RadioButton4 = radio(m_import, l, tr("Importuj wszystkie osoby i związki"), "RadioButton4");
    RadioButton1->setChecked(true);
    auto* oznacz = new QHBoxLayout;
    CheckBoxOznacz = check(m_import, oznacz, tr("Oznacz wczytane osoby i związki kolorem"), "CheckBoxOznacz", false);
    PanelOznaczenieKolor = new QPushButton(tr("kliknij, aby zmienić kolor"), m_import);
    PanelOznaczenieKolor->setObjectName(QStringLiteral("PanelOznaczenieKolor"));
    oznacz->addWidget(PanelOznaczenieKolor);
    l->addLayout(oznacz);
    CheckBoxUsun = check(m_import, l, tr("Usuń dane przed importem"), "CheckBoxUsun", false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(true); });
    // textChanged covers both typing and the file dialog, so a person or a loaded copy never
    // outlives the file name it came from.
    connect(AdvFileNameEditKV, &QLineEdit::textChanged, this, [this] { AdvFileNameEditKVChange(); });
    // The list type is spelled out because radio buttons and check boxes have no common type the
    // compiler would deduce. The signal is clicked, which setChecked does not send, so Aktywuj
    // calls the handler itself for the first state.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButtonImportDrzewoPrzodkow,
             CheckBoxImportujZwiazkiIDzieci, CheckBoxImportujPrzodkowWsp})
        connect(b, &QAbstractButton::clicked, this, [this] { RadioButtonImportDrzewoPrzodkowClick(); });
    connect(CheckBoxOznacz, &QCheckBox::clicked, this, [this] { CheckBoxOznaczClick(); });
    const auto pokazKolor = [this] {
        // The colour number holds red in the lowest byte, then green, then blue: 255 is pure red
        // and 65280 is pure green. QColor takes the parts in the order red, green, blue.
        const QColor c(KolorOznaczenia & 0xFF, (KolorOznaczenia >> 8) & 0xFF, (KolorOznaczenia >> 16) & 0xFF);
        PanelOznaczenieKolor->setStyleSheet(QStringLiteral("color: %1").arg(c.name()));
    };
    pokazKolor();
    // pokazKolor is copied into the lambda, as the local one ends with this method.
    connect(PanelOznaczenieKolor, &QPushButton::clicked, this, [this, pokazKolor] {
        const QColor stary(KolorOznaczenia & 0xFF, (KolorOznaczenia >> 8) & 0xFF, (KolorOznaczenia >> 16) & 0xFF);
        const QColor c = QColorDialog::getColor(stary, this);
        // A cancelled colour dialog returns an invalid colour; the earlier one is then kept.
        if (!c.isValid())
            return;
        KolorOznaczenia = c.red() | (c.green() << 8) | (c.blue() << 16);
        pokazKolor();
    });
}

// The family form's view: title, persons, pictures, lines, fill and layout.
void TFormRaportHistoriaRodziny::BudujStroneFormularza()
{
    m_formularz = strona(Strony, "TabSheetFormularzaRodzinny");
    auto* f = new QFormLayout(m_formularz);
    // The font list is fetched once and used for both the title and the description. Each part
    // below adds its own rows to the same form, so the order of these calls is the order on the
    // page.
    const QStringList czcionki = QFontDatabase::families();
    BudujFormularzTytul(f, czcionki);
    BudujFormularzOsoby(f);
    BudujFormularzZdjecia(f);
    BudujFormularzLinieITekst(f, czcionki);
    BudujFormularzWypelnienie(f);
    BudujFormularzUklad(f);
}

// A button that shows a colour of the view and picks it anew.
QPushButton* TFormRaportHistoriaRodziny::PrzyciskKoloru(const char* name)
{
    // The buttons share one handler, and the lambda tells it which was pressed. The colour itself
    // lives in a property that UstawKolorPanelu writes; until that has run, KolorPanelu reads 0,
    // which is black.
    auto* b = new QPushButton(m_formularz);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(80);
    connect(b, &QPushButton::clicked, this, [this, b] { PanelZdjeciaKolorTloClick(b); });
    return b;
}

// The title: font, size, colour and the spaces before and after.
void TFormRaportHistoriaRodziny::BudujFormularzTytul(QFormLayout* f, const QStringList& czcionki)
{
    // No font is selected yet; WczytajUstawieniaWidokuRodziny picks the saved one when the page is
    // opened.
    AdvComboBoxTitleFont = combo(m_formularz, czcionki, -1, "AdvComboBoxTitleFont");
    f->addRow(tr("Czcionka tytułu"), AdvComboBoxTitleFont);
    // Index 2 of 10, 15, 20 and so on preselects 20.
    AdvComboBoxTitleFontSize = edytowalny(combo(m_formularz, liczby(10, 40, 5), 2, "AdvComboBoxTitleFontSize"));
    f->addRow(tr("Rozmiar tytułu"), AdvComboBoxTitleFontSize);
    AdvComboBoxTitleFontColor = PrzyciskKoloru("AdvComboBoxTitleFontColor");
    f->addRow(tr("Kolor tytułu"), AdvComboBoxTitleFontColor);
    AdvComboBoxTitleSpaceYPage = edytowalny(combo(m_formularz, liczby(15, 40, 5), 0, "AdvComboBoxTitleSpaceYPage"));
    f->addRow(tr("Odstęp przed"), AdvComboBoxTitleSpaceYPage);
    AdvComboBoxTitleSpaceYWidok = edytowalny(combo(m_formularz, liczby(15, 40, 5), 0, "AdvComboBoxTitleSpaceYWidok"));
    f->addRow(tr("Odstęp po"), AdvComboBoxTitleSpaceYWidok);
}

// The persons shown and what their descriptions hold.
void TFormRaportHistoriaRodziny::BudujFormularzOsoby(QFormLayout* f)
{
    // These boxes are made without a layout and added by the loop below, whose order is the order
    // of the rows.
    CheckBoxRodzenstwoMeza = check(m_formularz, nullptr, tr("Pokaż rodzeństwo męża"), "CheckBoxRodzenstwoMeza");
    CheckBoxRodzenstwoZony = check(m_formularz, nullptr, tr("Pokaż rodzeństwo żony"), "CheckBoxRodzenstwoZony");
    CheckBoxRodzenstwoDaneInne =
        check(m_formularz, nullptr, tr("Do opisu rodzeństwa dołącz informację o związkach i dzieciach"),
              "CheckBoxRodzenstwoDaneInne");
    CheckBoxDzieciDaneInne =
        check(m_formularz, nullptr, tr("Do opisu dzieci dołącz informację o związkach i dzieciach"),
              "CheckBoxDzieciDaneInne");
    CheckBoxPokazID = check(m_formularz, nullptr, tr("Pokaż Identyfikator lub ID osoby"), "CheckBoxPokazID");
    CheckBoxWstawPusteWiersze =
        check(m_formularz, nullptr, tr("Wstaw puste wiersza dla brakujących danych (data ur. data zg.)"),
              "CheckBoxWstawPusteWiersze", false);
    CheckBoxDaneZastrzezoneTylkoImieNazwisko =
        check(m_formularz, nullptr, tr("Dla danych zastrzeżonych pokaż tylko Imię, Nazwisko i Nazwisko rodowe"),
              "CheckBoxDaneZastrzezoneTylkoImieNazwisko");
    for (QCheckBox* c :
         {CheckBoxRodzenstwoMeza, CheckBoxRodzenstwoZony, CheckBoxRodzenstwoDaneInne, CheckBoxDzieciDaneInne,
          CheckBoxPokazID, CheckBoxWstawPusteWiersze, CheckBoxDaneZastrzezoneTylkoImieNazwisko})
        f->addRow(c);
    // The index is what the settings keep, so a new entry belongs at the end of the list; put in
    // the middle, it would change the meaning of choices already saved.
    AdvComboBoxMiejsceZgnPoch =
        combo(m_formularz,
              {tr("zawsze miejsce zgonu"), tr("miejsce zgonu, a jeżeli nie ma to miejsce pochówku"),
               tr("zawsze miejsce pochówku"), tr("miejsce pochówku, a jeżeli nie ma to miejsce zgonu")},
              0, "AdvComboBoxMiejsceZgnPoch");
    f->addRow(tr("Dołącz do daty zgonu"), AdvComboBoxMiejsceZgnPoch);
}

// The pictures, their frame and background, and the frame of the data.
void TFormRaportHistoriaRodziny::BudujFormularzZdjecia(QFormLayout* f)
{
    CheckBoxDopasujZdjecia =
        check(m_formularz, nullptr, tr("Automatycznie przytnij zdjęcia do tej samej szerokości i wysokości"),
              "CheckBoxDopasujZdjecia");
    f->addRow(CheckBoxDopasujZdjecia);
    AdvComboBoxStylRamki =
        combo(m_formularz, {tr("brak"), tr("kwadratowa"), tr("owalna"), tr("kwadratowa /ścięte narożniki/")}, 2,
              "AdvComboBoxStylRamki");
    f->addRow(tr("Ramka zdjęcia:"), AdvComboBoxStylRamki);
    AdvComboBoxOpcjaWydrukuZdjec = combo(m_formularz,
                                         {tr("brak zdjęć"), tr("pokaż zdjęcia i awatary, gdy brak zdjęć"),
                                          tr("pokaż tylko zdjęcia"), tr("pokaż tylko awatary")},
                                         1, "AdvComboBoxOpcjaWydrukuZdjec");
    f->addRow(tr("Zdjęcia"), AdvComboBoxOpcjaWydrukuZdjec);
    CheckBoxDodajTlo = check(m_formularz, nullptr, tr("Dodaj tło"), "CheckBoxDodajTlo");
    f->addRow(CheckBoxDodajTlo);
    PanelZdjeciaKolorTlo = PrzyciskKoloru("PanelZdjeciaKolorTlo");
    LabelZdjecieTlo = new QLabel(tr("Tło zdjęcia"), m_formularz);
    LabelZdjecieTlo->setObjectName(QStringLiteral("LabelZdjecieTlo"));
    f->addRow(LabelZdjecieTlo, PanelZdjeciaKolorTlo);
    PanelZdjeciaKolorBorder = PrzyciskKoloru("PanelZdjeciaKolorBorder");
    LabelZdjecieObramowanie = new QLabel(tr("Obramowanie zdjęcia"), m_formularz);
    LabelZdjecieObramowanie->setObjectName(QStringLiteral("LabelZdjecieObramowanie"));
    f->addRow(LabelZdjecieObramowanie, PanelZdjeciaKolorBorder);
    CheckBoxRamkaDane = check(m_formularz, nullptr, tr("Dane osób umieść w ramce"), "CheckBoxRamkaDane");
    f->addRow(CheckBoxRamkaDane);
    CheckBoxRamkaDaneTlo = PrzyciskKoloru("CheckBoxRamkaDaneTlo");
    f->addRow(tr("Tło ramki"), CheckBoxRamkaDaneTlo);
    CheckBoxRamkaDaneBorder = PrzyciskKoloru("CheckBoxRamkaDaneBorder");
    f->addRow(tr("Obramowanie ramki"), CheckBoxRamkaDaneBorder);
    // The list runs downwards from 100, so index 6 is 40, not 60.
    CheckBoxRamkaDaneWidocznosc = edytowalny(combo(m_formularz, liczby(100, 0, -10), 6, "CheckBoxRamkaDaneWidocznosc"));
    f->addRow(tr("Widoczność [%]"), CheckBoxRamkaDaneWidocznosc);
    // 0 is put in front by hand, because the steps begin at 10 and there is no 5. The list reads
    // 0, 10, 15, 20 and so on, which makes index 3 the value 20.
    AdvComboBoxRamkaDanePowieksz = edytowalny(
        combo(m_formularz, QStringList{QStringLiteral("0")} + liczby(10, 55, 5), 3, "AdvComboBoxRamkaDanePowieksz"));
    f->addRow(tr("Powiększ o [%]"), AdvComboBoxRamkaDanePowieksz);
}

// The lines and the description's text.
void TFormRaportHistoriaRodziny::BudujFormularzLinieITekst(QFormLayout* f, const QStringList& czcionki)
{
    // This box is saved by index and not by the number shown: index 5 displays 6, and 5 is what
    // goes into gruboscLinii.
    AdvComboBoxGrubosc = combo(m_formularz, liczby(1, 10, 1), 5, "AdvComboBoxGrubosc");
    f->addRow(tr("Grubość"), AdvComboBoxGrubosc);
    PanelLinieKolor = PrzyciskKoloru("PanelLinieKolor");
    f->addRow(tr("Kolor linii"), PanelLinieKolor);
    AdvComboBoxCzcionka = combo(m_formularz, czcionki, -1, "AdvComboBoxCzcionka");
    f->addRow(tr("Czcionka opisu"), AdvComboBoxCzcionka);
    // Index 3 of 10, 12, 14, 16 preselects 16.
    AdvComboBoxCzcionkaSize = edytowalny(combo(m_formularz, liczby(10, 32, 2), 3, "AdvComboBoxCzcionkaSize"));
    f->addRow(tr("Rozmiar"), AdvComboBoxCzcionkaSize);
    PanelTextColor = PrzyciskKoloru("PanelTextColor");
    f->addRow(tr("Kolor tekstu"), PanelTextColor);
}

// The fill: a colour gradient or a picture.
void TFormRaportHistoriaRodziny::BudujFormularzWypelnienie(QFormLayout* f)
{
    // The start index 1 is the picture. The connections further down are made after such start
    // values are set, so building the page does not run the handlers.
    AdvComboBoxRodzajWypelnienia = combo(m_formularz, {tr("Kolor"), tr("Zdjęcie")}, 1, "AdvComboBoxRodzajWypelnienia");
    f->addRow(tr("Wypełnienie"), AdvComboBoxRodzajWypelnienia);
    AdvFileNameEditPlikGraficzny = edit(m_formularz, QStringLiteral("tlo_drzewo.png"), "AdvFileNameEditPlikGraficzny");
    ButtonDomyslny = new QPushButton(tr("Wybierz domyślne"), m_formularz);
    ButtonDomyslny->setObjectName(QStringLiteral("ButtonDomyslny"));
    connect(ButtonDomyslny, &QPushButton::clicked, this, [this] { ButtonDomyslnyClick(); });
    auto* plikTla = new QHBoxLayout;
    plikTla->addWidget(AdvFileNameEditPlikGraficzny, 1);
    plikTla->addWidget(ButtonDomyslny);
    f->addRow(tr("Tło"), plikTla);
    // The row's field is a layout, not a widget, so the layout pointer is kept:
    // AdvComboBoxRodzajWypelnieniaChange needs it to find the row it shows or hides.
    m_wierszTla = plikTla;
    CheckBoxRozciagnij = check(m_formularz, nullptr, tr("Automatycznie przytnij zdjęcie aby zachować proporcje"),
                               "CheckBoxRozciagnij", false);
    f->addRow(CheckBoxRozciagnij);
    PanelElementKolorFrom = PrzyciskKoloru("PanelElementKolorFrom");
    PanelElementKolorTo = PrzyciskKoloru("PanelElementKolorTo");
    SpeedButtonZamienKolory = new QPushButton(QStringLiteral("⇄"), m_formularz);
    SpeedButtonZamienKolory->setObjectName(QStringLiteral("SpeedButtonZamienKolory"));
    SpeedButtonZamienKolory->setToolTip(tr("Zamień kolory"));
    connect(SpeedButtonZamienKolory, &QPushButton::clicked, this, [this] { SpeedButtonZamienKoloryClick(); });
    auto* kolory = new QHBoxLayout;
    kolory->addWidget(PanelElementKolorFrom);
    kolory->addWidget(SpeedButtonZamienKolory);
    kolory->addWidget(PanelElementKolorTo);
    kolory->addStretch(1);
    f->addRow(tr("Kolory"), kolory);
    m_wierszKolorow = kolory;
    ComboBoxGradientTyp = combo(m_formularz, {tr("Pionowy"), tr("Poziomy")}, 0, "ComboBoxGradientTyp");
    f->addRow(tr("Gradient"), ComboBoxGradientTyp);
    connect(AdvComboBoxRodzajWypelnienia, &QComboBox::currentIndexChanged, this,
            [this] { AdvComboBoxRodzajWypelnieniaChange(); });
    // The background box and the frame list come from BudujFormularzZdjecia, which therefore has
    // to run before this method. Both lead to one handler, because the background colour depends
    // on the two together.
    connect(CheckBoxDodajTlo, &QCheckBox::toggled, this, [this] { CheckBoxDodajTloClick(); });
    connect(AdvComboBoxStylRamki, &QComboBox::currentIndexChanged, this, [this] { CheckBoxDodajTloClick(); });
}

// The view's layout: where the ancestors go and which are shown.
void TFormRaportHistoriaRodziny::BudujFormularzUklad(QFormLayout* f)
{
    // Until this is set, AdvComboBoxRodzajWypelnieniaChange returns at once; the rows it switches
    // need a form to be found in.
    m_formularzLayout = f;
    AdvComboBoxUklad = combo(m_formularz, {tr("przodkowie na dole"), tr("przodkowie na górze")}, 0, "AdvComboBoxUklad");
    f->addRow(tr("Układ widoku"), AdvComboBoxUklad);
    AdvComboBoxShowGrandParents =
        combo(m_formularz, {tr("zawsze"), tr("nigdy"), tr("tylko gdy są")}, 0, "AdvComboBoxShowGrandParents");
    f->addRow(tr("Dziadkowie"), AdvComboBoxShowGrandParents);
    AdvComboBoxShowParents = combo(m_formularz, {tr("zawsze"), tr("tylko gdy są")}, 0, "AdvComboBoxShowParents");
    f->addRow(tr("Rodzice"), AdvComboBoxShowParents);
    CheckBoxWidokCentralny = check(m_formularz, nullptr, tr("Widok centralny (położenie związku zawsze na środku)"),
                                   "CheckBoxWidokCentralny");
    f->addRow(CheckBoxWidokCentralny);
    connect(AdvComboBoxShowGrandParents, &QComboBox::currentIndexChanged, this,
            [this] { AdvComboBoxShowGrandParentsChange(); });
}

// The places map page.
void TFormRaportHistoriaRodziny::BudujStroneMapy()
{
    m_mapa = strona(Strony, "TabSheetMapaMiejsc");
    auto* f = new QFormLayout(m_mapa);
    // A default-made settings object supplies the first texts, so the window and the settings code
    // share one source of defaults.
    const UstawieniaMapyMiejsc d;
    LabeledEditRaportName = edit(m_mapa, d.tytul, "LabeledEditRaportName");
    f->addRow(tr("Tytuł"), LabeledEditRaportName);
    AdvEditSzerokoscMapy = edit(m_mapa, d.szerokoscMapy, "AdvEditSzerokoscMapy");
    f->addRow(tr("Szerokość"), AdvEditSzerokoscMapy);
    AdvEditWysokoscMapy = edit(m_mapa, d.wysokoscMapy, "AdvEditWysokoscMapy");
    f->addRow(tr("Wysokość"), AdvEditWysokoscMapy);
    AdvEditSzerokoscListy = edit(m_mapa, d.szerokoscListy, "AdvEditSzerokoscListy");
    f->addRow(tr("Szerokość listy miejsc"), AdvEditSzerokoscListy);
    AdvFileNameEditPlikStartowy = edit(m_mapa, QString(), "AdvFileNameEditPlikStartowy");
    f->addRow(tr("Nazwa pliku HTML"), plikZPrzyciskiem(m_mapa, AdvFileNameEditPlikStartowy, tr("Pliki HTML (*.html)"),
                                                       m_uslugi.chooseSaveFile));
    f->addRow(new QLabel(tr("UWAGA! Kolejność miejsc na liście jest taka sama jak w programie KV."), m_mapa));
}

// The checks of the data verification with their limits.
void TFormRaportHistoriaRodziny::BudujStroneWeryfikacji()
{
    m_weryfikacja = strona(Strony, "TabSheetRaportBledy");
    const UstawieniaWeryfikacji d;
    auto* g = new QGridLayout(m_weryfikacja);
    // The next free grid row. Both the helper below and the r++ in the direct addWidget calls move
    // it on, so every row of the grid has to be counted through it.
    int r = 0;
    // Puts a check in column 0 and up to two age limits in columns 1 and 2. Where there are two,
    // the wife's limit comes first and the husband's second.
    const auto wiersz = [&](QCheckBox* c, QSpinBox* a = nullptr, QSpinBox* b = nullptr) {
        g->addWidget(c, r, 0);
        if (a)
            g->addWidget(a, r, 1);
        if (b)
            g->addWidget(b, r, 2);
        ++r;
    };
    CheckPersonWiekOsoby = check(m_weryfikacja, nullptr, tr("wiek osoby jest większy niż"), "CheckPersonWiekOsoby");
    PersonAge = spin(m_weryfikacja, d.PersonAge, "PersonAge");
    wiersz(CheckPersonWiekOsoby, PersonAge);
    CheckValidPersonMaleName =
        check(m_weryfikacja, nullptr, tr("sprawdź poprawność imion dla mężczyzn"), "CheckValidPersonMaleName");
    wiersz(CheckValidPersonMaleName);
    AdvEditMaleWyjatki = edit(m_weryfikacja, QString(), "AdvEditMaleWyjatki");
    g->addWidget(new QLabel(tr("Wyjątki"), m_weryfikacja), r, 0);
    // The label above and this edit share row r; r++ then moves on. The edit spans one row and two
    // columns, so it is as wide as both limit columns.
    g->addWidget(AdvEditMaleWyjatki, r++, 1, 1, 2);
    g->addWidget(new QLabel(tr("np. Bonaventura, Kostka (wpisy rozdzielamy przecinkiem)"), m_weryfikacja), r++, 1, 1,
                 2);
    CheckValidPersonFemaleName =
        check(m_weryfikacja, nullptr, tr("sprawdź poprawność imion dla kobiet"), "CheckValidPersonFemaleName");
    wiersz(CheckValidPersonFemaleName);
    AdvEditFmaleWyjatki = edit(m_weryfikacja, QString(), "AdvEditFmaleWyjatki");
    g->addWidget(new QLabel(tr("Wyjątki"), m_weryfikacja), r, 0);
    g->addWidget(AdvEditFmaleWyjatki, r++, 1, 1, 2);
    g->addWidget(new QLabel(tr("np. Ingrid, Vivien (wpisy rozdzielamy przecinkiem)"), m_weryfikacja), r++, 1, 1, 2);
    CheckPersonSex = check(m_weryfikacja, nullptr, tr("brak określonej płci"), "CheckPersonSex");
    wiersz(CheckPersonSex);
    CheckPersonDate =
        check(m_weryfikacja, nullptr, tr("błędne daty [program sprawdza daty ur., zg.]"), "CheckPersonDate");
    wiersz(CheckPersonDate);
    CheckFamilyDateStart =
        check(m_weryfikacja, nullptr, tr("związek zawarły osoby, które miały mniej niż:"), "CheckFamilyDateStart");
    CheckFamilyDateStartWifeAge = spin(m_weryfikacja, d.CheckFamilyDateStartWifeAge, "CheckFamilyDateStartWifeAge");
    CheckFamilyDateStartHusbandAge =
        spin(m_weryfikacja, d.CheckFamilyDateStartHusbandAge, "CheckFamilyDateStartHusbandAge");
    wiersz(CheckFamilyDateStart, CheckFamilyDateStartWifeAge, CheckFamilyDateStartHusbandAge);
    CheckFamilyDate =
        check(m_weryfikacja, nullptr, tr("błędne daty [program sprawdza datę zawarcia związku i zakończenia]"),
              "CheckFamilyDate");
    wiersz(CheckFamilyDate);
    CheckFamilyChilderen = check(m_weryfikacja, nullptr, tr("dzieci urodziły się, gdy rodzice mieli mniej lat niż:"),
                                 "CheckFamilyChilderen");
    CheckFamilyChilderenWifeAge = spin(m_weryfikacja, d.CheckFamilyChilderenWifeAge, "CheckFamilyChilderenWifeAge");
    CheckFamilyChilderenHusbandAge =
        spin(m_weryfikacja, d.CheckFamilyChilderenHusbandAge, "CheckFamilyChilderenHusbandAge");
    wiersz(CheckFamilyChilderen, CheckFamilyChilderenWifeAge, CheckFamilyChilderenHusbandAge);
    CheckFamilyChilderenAfterDeath =
        check(m_weryfikacja, nullptr, tr("dzieci urodziły się po śmierci przynajmniej jednego z rodziców"),
              "CheckFamilyChilderenAfterDeath");
    wiersz(CheckFamilyChilderenAfterDeath);
    CheckBoxPominDaneKompletne =
        check(m_weryfikacja, nullptr, tr("Pomiń osoby i związki, które mają ustawioną opcję Dane kompletne"),
              "CheckBoxPominDaneKompletne");
    wiersz(CheckBoxPominDaneKompletne);
    // One handler serves both name checks: it sets the state of the two exception fields from
    // their own boxes, whichever was clicked.
    connect(CheckValidPersonMaleName, &QCheckBox::clicked, this, [this] { CheckValidPersonMaleNameClick(); });
    connect(CheckValidPersonFemaleName, &QCheckBox::clicked, this, [this] { CheckValidPersonMaleNameClick(); });
}

// The vCard and Graphviz exports: the file and the vCard filters.
void TFormRaportHistoriaRodziny::BudujStroneVCard()
{
    m_vcard = strona(Strony, "TabSheetEksportVCard");
    auto* l = new QVBoxLayout(m_vcard);
    auto* f = new QFormLayout;
    // This one file box serves vCard (mode 5) and Graphviz (mode 50); both exports read their
    // target from it.
    AdvFileNameEditPlikvCard = edit(m_vcard, QString(), "AdvFileNameEditPlikvCard");
    f->addRow(tr("Nazwa pliku"),
              plikZPrzyciskiem(m_vcard, AdvFileNameEditPlikvCard, tr("Pliki vcf (*.vcf)"), m_uslugi.chooseSaveFile));
    l->addLayout(f);
    // The filters sit in a widget of their own so that Aktywuj can hide them with one call when
    // the page is used for Graphviz.
    m_filtryVCard = new QWidget(m_vcard);
    auto* fl = new QVBoxLayout(m_filtryVCard);
    fl->setContentsMargins(0, 0, 0, 0);
    CheckBoxdodajDateUr = check(m_filtryVCard, fl, tr("dodaj informację o urodzinach"), "CheckBoxdodajDateUr");
    CheckBoxTylkoZyjace = check(m_filtryVCard, fl, tr("tylko osoby żyjące"), "CheckBoxTylkoZyjace");
    CheckBoxTylkoZFlagaPrzypominaj =
        check(m_filtryVCard, fl, tr("tylko osoby z ustawioną opcją Przypominaj o rocznicy"),
              "CheckBoxTylkoZFlagaPrzypominaj", false);
    CheckBoxTylkoPosiadajaceTelefon = check(m_filtryVCard, fl, tr("tylko osoby posiadające numer telefonu"),
                                            "CheckBoxTylkoPosiadajaceTelefon", false);
    CheckBoxdodajRocznice = check(m_filtryVCard, fl, tr("dodaj informację o rocznicy ślubu (gdy współmałżonek żyje)"),
                                  "CheckBoxdodajRocznice");
    l->addWidget(m_filtryVCard);
    l->addStretch();
}

// The fields the duplicate search compares.
void TFormRaportHistoriaRodziny::BudujStroneDuplikatow()
{
    m_duplikaty = strona(Strony, "TabSheetDuplikatyOsob");
    auto* l = new QVBoxLayout(m_duplikaty);
    // Index 0 compares the year alone and index 1 the full date. Aktywuj and OpcjeDuplikatowZOkna
    // both translate between this index and a bool, so the order matters.
    const QStringList typy{tr("tylko rok"), tr("pełna data")};
    CheckBoxDuplicatNaz = check(m_duplikaty, l, tr("Nazwisko"), "CheckBoxDuplicatNaz");
    CheckBoxDuplicatImie = check(m_duplikaty, l, tr("Imię"), "CheckBoxDuplicatImie");
    CheckBoxDuplicatRodz = check(m_duplikaty, l, tr("Nazwisko rodowe"), "CheckBoxDuplicatRodz");
    CheckBoxDuplicatPrzyrostek =
        check(m_duplikaty, l, tr("Przyrostek (sufiks) /Jr, II, III/"), "CheckBoxDuplicatPrzyrostek");
    auto* ur = new QHBoxLayout;
    CheckBoxDuplicatDataUR = check(m_duplikaty, ur, tr("Data urodzenia"), "CheckBoxDuplicatDataUR");
    AdvComboBoxDataUrType = combo(m_duplikaty, typy, 0, "AdvComboBoxDataUrType");
    ur->addWidget(AdvComboBoxDataUrType);
    l->addLayout(ur);
    auto* zg = new QHBoxLayout;
    CheckBoxDuplicatDataZG = check(m_duplikaty, zg, tr("Data zgonu"), "CheckBoxDuplicatDataZG");
    AdvComboBoxDataZgType = combo(m_duplikaty, typy, 0, "AdvComboBoxDataZgType");
    zg->addWidget(AdvComboBoxDataZgType);
    l->addLayout(zg);
    CheckBoxDuplicatImieOjca = check(m_duplikaty, l, tr("Imię ojca"), "CheckBoxDuplicatImieOjca");
    CheckBoxDuplicatImieMatki = check(m_duplikaty, l, tr("Imię matki"), "CheckBoxDuplicatImieMatki");
    CheckBoxDuplicatDaneRodz = check(m_duplikaty, l, tr("Dodaj dane rodziców"), "CheckBoxDuplicatDaneRodz", false);
    CheckBoxDuplicatDaneZwiazkow =
        check(m_duplikaty, l, tr("Dodaj dane o związkach i dzieciach"), "CheckBoxDuplicatDaneZwiazkow", false);
    CheckBoxIDFirst = check(m_duplikaty, l, tr("W opisie osoby wstaw ID osoby na początku"), "CheckBoxIDFirst", false);
    connect(CheckBoxDuplicatDataUR, &QCheckBox::clicked, this, [this] { CheckBoxDuplicatDataURClick(); });
    connect(CheckBoxDuplicatDataZG, &QCheckBox::clicked, this, [this] { CheckBoxDuplicatDataURClick(); });
}

// The grave-card report: what each card shows, the grouping and the scope.
void TFormRaportHistoriaRodziny::BudujStroneKartGrobow()
{
    m_karty = strona(Strony, "TabSheetKartyGrobow");
    auto* l = new QVBoxLayout(m_karty);
    auto* dolacz = new QGroupBox(tr("Dołącz do każdej karty grobu"), m_karty);
    auto* dl = new QVBoxLayout(dolacz);
    // Despite their names these seven are check boxes, so any mix of them may be ticked.
    RadioButtonKGAddInskrypcja = check(dolacz, dl, tr("Inskrypcja"), "RadioButtonKGAddInskrypcja");
    RadioButtonKGAddOpiekun = check(dolacz, dl, tr("Opiekun grobu"), "RadioButtonKGAddOpiekun");
    RadioButtonKGAddUwagi = check(dolacz, dl, tr("Uwagi"), "RadioButtonKGAddUwagi");
    RadioButtonKGAddZdjecia = check(dolacz, dl, tr("Zdjęcia"), "RadioButtonKGAddZdjecia");
    RadioButtonKGAddOplacony = check(dolacz, dl, tr("Opłacony do"), "RadioButtonKGAddOplacony");
    RadioButtonKGAddID = check(dolacz, dl, tr("Numer ID"), "RadioButtonKGAddID");
    RadioButtonKGAddOpis = check(dolacz, dl, tr("Opis"), "RadioButtonKGAddOpis");
    l->addWidget(dolacz);
    auto* grupowanie = new QGroupBox(tr("Grupowanie danych"), m_karty);
    auto* gl = new QVBoxLayout(grupowanie);
    // The buttons' parent is the group box, so choosing a grouping leaves the scope further down
    // alone.
    RadioButtonKGGrupujCmAdres =
        radio(grupowanie, gl, tr("Grupowanie wg nazwy cmentarza i adresu"), "RadioButtonKGGrupujCmAdres");
    RadioButtonKGGrupujCm = radio(grupowanie, gl, tr("Grupowanie wg nazwy cmentarza"), "RadioButtonKGGrupujCm");
    RadioButtonKGGrupuBrak = radio(grupowanie, gl, tr("Bez grupowania"), "RadioButtonKGGrupuBrak");
    RadioButtonKGGrupujCmAdresLikalilzacja =
        radio(grupowanie, gl, tr("Grupowanie wg nazwy cmentarza, adresu i lokalizacji"),
              "RadioButtonKGGrupujCmAdresLikalilzacja");
    RadioButtonKGGrupujRodzina = radio(grupowanie, gl, tr("Grupowanie wg. rodziny"), "RadioButtonKGGrupujRodzina");
    RadioButtonKGGrupuBrak->setChecked(true);
    l->addWidget(grupowanie);
    auto* zakres = new QGroupBox(tr(" Zakres raportu "), m_karty);
    auto* zl = new QVBoxLayout(zakres);
    RadioButtonKGZakresFiltr =
        radio(zakres, zl, tr("Karty grobów spełniające warunki filtru"), "RadioButtonKGZakresFiltr");
    RadioButtonKGZakresAll = radio(zakres, zl, tr("Wszystkie karty"), "RadioButtonKGZakresAll");
    RadioButtonKGZakresFiltrSingle =
        radio(zakres, zl, tr("Zaznaczona/wybrana karta"), "RadioButtonKGZakresFiltrSingle");
    RadioButtonKGZakresFiltr->setChecked(true);
    l->addWidget(zakres);
    for (QRadioButton* r : {RadioButtonKGZakresFiltr, RadioButtonKGZakresAll, RadioButtonKGZakresFiltrSingle})
        connect(r, &QRadioButton::clicked, this, [this] { RadioButtonKGZakresFiltrSingleClick(); });
}

TFormRaportHistoriaRodziny::~TFormRaportHistoriaRodziny()
{
    // A newer window may have taken over the pointer; that one must stay registered when an older
    // window is destroyed.
    if (gHub == this)
        gHub = nullptr;
}

// May be null, when no window has been built or the last one is gone; the launchers test for this
// before use.
TFormRaportHistoriaRodziny* TFormRaportHistoriaRodziny::instance()
{
    return gHub;
}

void TFormRaportHistoriaRodziny::pokazStrone(QWidget* s)
{
    // The window takes the size of the page shown, not of the largest page:
    // a page of one field in a window made for the report options looks empty.
    for (int i = 0; i < Strony->count(); ++i) {
        QWidget* w = Strony->widget(i);
        // QStackedWidget sizes itself by its largest page, but a page with the Ignored policy
        // counts as nothing. Aktywuj calls adjustSize afterwards, which makes the window take the
        // new size.
        const QSizePolicy::Policy p = w == s ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        w->setSizePolicy(p, p);
    }
    Strony->setCurrentWidget(s);
}

// Prepares the reused window for the mode in Tryb, which has to be set beforehand. The buttons are
// first put into a common state and the branches then change what their mode needs, so nothing is
// left over from the previous use.
void TFormRaportHistoriaRodziny::Aktywuj()
{
    PdfRequested = false;
    // Verification, duplicates and grave cards are the modes whose loop, PetlaRaportowHubu, looks
    // at PdfRequested after the dialog closes. The family form makes its PDF with the main button
    // instead.
    BitBtn4->setVisible(Tryb == 4 || Tryb == 6 || Tryb == 8);
    BitBtnJPEG->setVisible(Tryb == 7);
    BitBtn2->setVisible(true);
    BitBtn2->setText(m_generuj);
    switch (Tryb) {
    case 7:
        pokazStrone(m_formularz);
        WczytajUstawieniaWidokuRodziny();
        BitBtn4->setVisible(false);
        BitBtn2->setText(tr("Generuj PDF"));
        break;
    case 6: {
        pokazStrone(m_duplikaty);
        setWindowTitle(tr("Duplikaty osób"));
        const IniFile ini(plikUstawienHubu());
        // Counterpart of OpcjeDuplikatowZOkna: a field added to the settings has to be handled in
        // both, or the choice is lost between two uses of the window.
        const UstawieniaDuplikatow u = WczytajDuplikaty(ini);
        const OpcjeDuplikatow& k = u.klucze;
        CheckBoxDuplicatNaz->setChecked(k.nazwisko);
        CheckBoxDuplicatImie->setChecked(k.imie);
        CheckBoxDuplicatRodz->setChecked(k.rodowe);
        CheckBoxDuplicatPrzyrostek->setChecked(k.sufiks);
        CheckBoxDuplicatDataUR->setChecked(k.dataUr);
        CheckBoxDuplicatDataZG->setChecked(k.dataZg);
        AdvComboBoxDataUrType->setCurrentIndex(k.dataUrPelna ? 1 : 0);
        AdvComboBoxDataZgType->setCurrentIndex(k.dataZgPelna ? 1 : 0);
        CheckBoxDuplicatImieOjca->setChecked(k.imieOjca);
        CheckBoxDuplicatImieMatki->setChecked(k.imieMatki);
        CheckBoxDuplicatDaneRodz->setChecked(u.daneRodzicow);
        CheckBoxDuplicatDaneZwiazkow->setChecked(u.daneZwiazkow);
        CheckBoxIDFirst->setChecked(u.idNaPoczatku);
        // setChecked does not send clicked, so the date lists would keep their old visibility
        // without this call.
        CheckBoxDuplicatDataURClick();
        break;
    }
    case 5:
    case 50:
        pokazStrone(m_vcard);
        setWindowTitle(Tryb == 5 ? tr("Eksport do formatu vCard") : tr("Eksport do formatu GraphViz"));
        break;
    case 4:
        pokazStrone(m_weryfikacja);
        setWindowTitle(tr("Weryfikacja danych"));
        // The exceptions are kept in the global settings and not in this window; BitBtn2Click
        // writes them back when the verification is accepted.
        AdvEditMaleWyjatki->setText(UstawieniaGlobalne::NameMaleEx);
        AdvEditFmaleWyjatki->setText(UstawieniaGlobalne::NameFemaleEx);
        CheckValidPersonMaleNameClick();
        break;
    case 3:
        pokazStrone(m_import);
        BitBtn2->setText(GetTekst(570));
        // ImportZHubu reads this flag after the dialog closes. Left over from an earlier import,
        // it would make a cancelled one look done.
        Zaimportowano = false;
        RadioButtonImportDrzewoPrzodkowClick();
        CheckBoxOznaczClick();
        break;
    case 8:
        pokazStrone(m_karty);
        setWindowTitle(tr("Karty grobów"));
        break;
    case 2:
        pokazStrone(m_mapa);
        // Map settings are loaded only outside the browser version; BitBtn2Click makes the same
        // test before saving them.
        if (!WersjaPrzegladarki()) {
            // The values in the window are the starting point that WczytajMapeMiejsc works on.
            // reportsFolder is an optional function, and an empty folder is passed when it is
            // unset.
            UstawieniaMapyMiejsc u = MapaZOkna();
            const IniFile ini(plikUstawienHubu());
            WczytajMapeMiejsc(ini, u, ReportCanvas::reportsFolder ? ReportCanvas::reportsFolder() : QString());
            LabeledEditRaportName->setText(u.tytul);
            AdvEditSzerokoscMapy->setText(u.szerokoscMapy);
            AdvEditWysokoscMapy->setText(u.wysokoscMapy);
            AdvEditSzerokoscListy->setText(u.szerokoscListy);
            AdvFileNameEditPlikStartowy->setText(u.plik);
        }
        break;
    // Mode 1, the family history, lands here, as does any number without a branch. No title is
    // set, so the launcher gives it.
    default:
        pokazStrone(m_historia);
        break;
    }
    // Done after the switch for every mode; on the shared export page it is what tells vCard from
    // Graphviz.
    m_filtryVCard->setVisible(Tryb == 5);
    adjustSize();
}

void TFormRaportHistoriaRodziny::CheckBoxDuplicatDataURClick()
{
    // The choice between year and full date has a meaning only while that date is compared at all.
    AdvComboBoxDataUrType->setVisible(CheckBoxDuplicatDataUR->isChecked());
    AdvComboBoxDataZgType->setVisible(CheckBoxDuplicatDataZG->isChecked());
}

void TFormRaportHistoriaRodziny::CheckValidPersonMaleNameClick()
{
    AdvEditMaleWyjatki->setEnabled(CheckValidPersonMaleName->isChecked());
    AdvEditFmaleWyjatki->setEnabled(CheckValidPersonFemaleName->isChecked());
}

void TFormRaportHistoriaRodziny::RadioButtonKGZakresFiltrSingleClick()
{
    // A single card leaves nothing to group. Disabling a radio button does not uncheck it, so the
    // earlier grouping comes back when a wider scope is chosen.
    const bool wiele = !RadioButtonKGZakresFiltrSingle->isChecked();
    for (QRadioButton* r : {RadioButtonKGGrupujCmAdres, RadioButtonKGGrupujCm, RadioButtonKGGrupuBrak,
                            RadioButtonKGGrupujCmAdresLikalilzacja})
        r->setEnabled(wiele);
}

// Turns the two radio groups into an enum and a number. The last value of each chain is the
// fallback: with no other button checked the scope is the filter and the grouping is 0. Grouping
// by family, for instance, fails the first three tests and gives 4.
OpcjeKartGrobow TFormRaportHistoriaRodziny::OpcjeKart() const
{
    OpcjeKartGrobow o;
    o.zakres = RadioButtonKGZakresAll->isChecked()           ? OpcjeKartGrobow::Wszystkie
               : RadioButtonKGZakresFiltrSingle->isChecked() ? OpcjeKartGrobow::Wybrana
                                                             : OpcjeKartGrobow::Filtr;
    o.grupowanie = RadioButtonKGGrupujCmAdres->isChecked()               ? 1
                   : RadioButtonKGGrupujCm->isChecked()                  ? 2
                   : RadioButtonKGGrupujCmAdresLikalilzacja->isChecked() ? 3
                   : RadioButtonKGGrupujRodzina->isChecked()             ? 4
                                                                         : 0;
    o.numerId = RadioButtonKGAddID->isChecked();
    o.inskrypcja = RadioButtonKGAddInskrypcja->isChecked();
    o.opiekun = RadioButtonKGAddOpiekun->isChecked();
    o.oplacony = RadioButtonKGAddOplacony->isChecked();
    o.opis = RadioButtonKGAddOpis->isChecked();
    o.uwagi = RadioButtonKGAddUwagi->isChecked();
    o.zdjecia = RadioButtonKGAddZdjecia->isChecked();
    return o;
}

// Called twice in one run: by BitBtn2Click for the search and the saving, then by
// PetlaRaportowHubu for the report. The second call works after the dialog has closed, because the
// window and its controls are hidden, not destroyed.
UstawieniaDuplikatow TFormRaportHistoriaRodziny::OpcjeDuplikatowZOkna() const
{
    UstawieniaDuplikatow u;
    OpcjeDuplikatow& k = u.klucze;
    k.nazwisko = CheckBoxDuplicatNaz->isChecked();
    k.imie = CheckBoxDuplicatImie->isChecked();
    k.rodowe = CheckBoxDuplicatRodz->isChecked();
    k.sufiks = CheckBoxDuplicatPrzyrostek->isChecked();
    k.dataUr = CheckBoxDuplicatDataUR->isChecked();
    k.dataZg = CheckBoxDuplicatDataZG->isChecked();
    k.dataUrPelna = AdvComboBoxDataUrType->currentIndex() == 1;
    k.dataZgPelna = AdvComboBoxDataZgType->currentIndex() == 1;
    k.imieOjca = CheckBoxDuplicatImieOjca->isChecked();
    k.imieMatki = CheckBoxDuplicatImieMatki->isChecked();
    u.daneRodzicow = CheckBoxDuplicatDaneRodz->isChecked();
    u.daneZwiazkow = CheckBoxDuplicatDaneZwiazkow->isChecked();
    u.idNaPoczatku = CheckBoxIDFirst->isChecked();
    return u;
}

// Reads the whole map page into one object, both for saving and as the starting values when
// Aktywuj loads the settings.
UstawieniaMapyMiejsc TFormRaportHistoriaRodziny::MapaZOkna() const
{
    UstawieniaMapyMiejsc u;
    u.tytul = LabeledEditRaportName->text();
    u.szerokoscMapy = AdvEditSzerokoscMapy->text();
    u.wysokoscMapy = AdvEditWysokoscMapy->text();
    u.szerokoscListy = AdvEditSzerokoscListy->text();
    u.plik = AdvFileNameEditPlikStartowy->text();
    return u;
}

// Builds the whole export in memory first and writes it in one go. False means the file could not
// be written, and the user has already been told.
bool TFormRaportHistoriaRodziny::eksportVCard()
{
    OpcjeVCard o;
    o.dataUr = CheckBoxdodajDateUr->isChecked();
    o.tylkoZyjace = CheckBoxTylkoZyjace->isChecked();
    o.tylkoPrzypominaj = CheckBoxTylkoZFlagaPrzypominaj->isChecked();
    o.tylkoZTelefonem = CheckBoxTylkoPosiadajaceTelefon->isChecked();
    o.rocznice = CheckBoxdodajRocznice->isChecked();
    int n = 0;
    // VCardTekst reports the number of contacts through n. With no open database the text is empty
    // and n stays 0.
    const QByteArray bajty = gBaza ? VCardTekst(*gBaza, o, &n) : QByteArray();
    const QString plik = AdvFileNameEditPlikvCard->text();
    if (!ZapiszPlikAtomowo(bajty, plik)) {
        orma::showError(GetTekst(9) + plik + QLatin1Char(']'));
        return false;
    }
    orma::showMessage(GetTekst(238) + QLatin1Char('\n') + tr("Lista wyeksportowanych kontaktów: ") +
                      QString::number(n));
    return true;
}

// Returns false after showing the error, so that BitBtn2Click keeps the window open and another
// file name can be tried. Success gives no message here; the closing window is the sign.
bool TFormRaportHistoriaRodziny::eksportGraphviz()
{
    const QString plik = AdvFileNameEditPlikvCard->text();
    if (!ZapiszPlikAtomowo(gBaza ? GraphvizTekst(*gBaza) : QByteArray(), plik)) {
        orma::showError(GetTekst(9) + plik + QLatin1Char(']'));
        return false;
    }
    return true;
}

// The main button for all modes. A branch that ends in break goes on to accept(), which closes the
// window and lets the launcher's exec() return Accepted; a branch that returns keeps the window
// open. A new mode has to choose between the two.
void TFormRaportHistoriaRodziny::BitBtn2Click(bool fromPdf)
{
    Klepsydra klepsydra;
    // Stored here because the launcher decides between preview and PDF only after the dialog has
    // closed.
    PdfRequested = fromPdf;
    // Filled in every mode, though RaportHistoriiRodzinyZHubu is the one that reads it; the values
    // are plain texts and indices, so the extra reading does no harm.
    Historia = OpcjeHistorii(EditGrupa->text(), AdvComboBoxZd->currentIndex(), AdvComboBoxMultimedia->currentIndex(),
                             AdvComboBoxMonografie->currentIndex());
    // True means that the name is missing: the message has been shown and the field has the focus,
    // so the caller just has to stop.
    const auto bezNazwy = [](QLineEdit* e) {
        if (!e->text().isEmpty())
            return false;
        orma::showMessage(GetTekst(271));
        e->setFocus();
        return true;
    };
    switch (Tryb) {
    case 2:
        if (bezNazwy(AdvFileNameEditPlikStartowy))
            return;
        if (!WersjaPrzegladarki()) {
            IniFile ini(plikUstawienHubu());
            ZapiszMapeMiejsc(ini, MapaZOkna());
            ini.UpdateFile();
        }
        break;
    case 6: {
        const UstawieniaDuplikatow u = OpcjeDuplikatowZOkna();
        // The search runs before the dialog is accepted, since the report that follows receives
        // the detail options but not the keys compared. Without an open database the search is
        // skipped and the choices are still saved.
        if (KVBaza* baza = OtwartaBaza())
            SzukajDuplikatow(*baza, u.klucze);
        IniFile ini(plikUstawienHubu());
        ZapiszDuplikaty(ini, u);
        ini.UpdateFile();
        break;
    }
    case 50:
        // The order of the tests matters: with no file name the export is not tried at all.
        if (bezNazwy(AdvFileNameEditPlikvCard) || !eksportGraphviz())
            return;
        break;
    // The window stays open after a vCard export, successful or not, so a second file with other
    // filters can follow.
    case 5:
        if (!bezNazwy(AdvFileNameEditPlikvCard))
            eksportVCard();
        return;
    // Importuj shows its own messages, and the window remains for another file or person.
    // ImportZHubu learns of the result from Zaimportowano, not from how the dialog ended.
    case 3:
        Importuj();
        return;
    case 7:
        GenerujStroneRodziny(false);
        return;
    case 4: {
        // A reference to the member, so the choices outlive this call: PetlaRaportowHubu hands the
        // same object to RaportNiezgodnosci.
        UstawieniaWeryfikacji& w = Weryfikacja;
        w.CheckPersonWiekOsoby = CheckPersonWiekOsoby->isChecked();
        w.PersonAge = PersonAge->value();
        w.CheckValidPersonMaleName = CheckValidPersonMaleName->isChecked();
        w.CheckValidPersonFemaleName = CheckValidPersonFemaleName->isChecked();
        w.CheckPersonSex = CheckPersonSex->isChecked();
        w.CheckPersonDate = CheckPersonDate->isChecked();
        w.CheckFamilyDateStart = CheckFamilyDateStart->isChecked();
        w.CheckFamilyDateStartWifeAge = CheckFamilyDateStartWifeAge->value();
        w.CheckFamilyDateStartHusbandAge = CheckFamilyDateStartHusbandAge->value();
        w.CheckFamilyDate = CheckFamilyDate->isChecked();
        w.CheckFamilyChilderen = CheckFamilyChilderen->isChecked();
        w.CheckFamilyChilderenWifeAge = CheckFamilyChilderenWifeAge->value();
        w.CheckFamilyChilderenHusbandAge = CheckFamilyChilderenHusbandAge->value();
        w.CheckFamilyChilderenAfterDeath = CheckFamilyChilderenAfterDeath->isChecked();
        w.CheckBoxPominDaneKompletne = CheckBoxPominDaneKompletne->isChecked();
        UstawieniaGlobalne::NameFemaleEx = AdvEditFmaleWyjatki->text();
        UstawieniaGlobalne::NameMaleEx = AdvEditMaleWyjatki->text();
        break;
    }
    default:
        break;
    }
    accept();
}

// ---- import ------------------------------------------------------------------------

namespace {

// The database in use points at the source copy only while the picker shows
// it, and back at the open one however the picker ends.
struct BazaZrodlowa
{
    KVBaza* poprzednia;
    // The old pointer is taken in the initializer list, before the body overwrites gBaza; swapped
    // round, the source would be saved and the open database lost. Neither database is owned here.
    explicit BazaZrodlowa(KVBaza* zrodlo)
        : poprzednia(gBaza)
    {
        gBaza = zrodlo;
    }
    ~BazaZrodlowa() { gBaza = poprzednia; }
    // A copy would put the old pointer back a second time, possibly after gBaza had been changed
    // again.
    BazaZrodlowa(const BazaZrodlowa&) = delete;
    BazaZrodlowa& operator=(const BazaZrodlowa&) = delete;
};

// Fills the "%s" marks from left to right: "%s osób, %s związków" with 12 and 5 becomes "12 osób,
// 5 związków". Surplus numbers are ignored and surplus marks stay in the text. Searching from the
// start each time is enough, as a number never contains the mark.
QString tekstZLiczbami(QString tekst, const QList<int>& liczby)
{
    for (const int n : liczby) {
        const int i = tekst.indexOf(QStringLiteral("%s"));
        if (i < 0)
            break;
        tekst.replace(i, 2, QString::number(n));
    }
    return tekst;
}

} // namespace

// Makes sure that the source file is loaded and, with choose set, also lets the user pick a
// person. Importuj calls it with false, just for the loading. True means the copy is ready, even
// if no person was picked.
bool TFormRaportHistoriaRodziny::BitBtn1Click(bool choose)
{
    const QString plik = AdvFileNameEditKV->text();
    if (plik.isEmpty()) {
        orma::showMessage(GetTekst(271));
        AdvFileNameEditKV->setFocus();
        return false;
    }
    if (!Zrodlo)
        Zrodlo = std::make_unique<KVBaza>();
    // The file is read once for each name. A failed read leaves the flag false, so the next click
    // tries again; a change of the name clears it in AdvFileNameEditKVChange.
    if (!ZrodloWczytane) {
        // A copy read for the report alone: no loading window, and the
        // program keeps its own user field names.
        TDM dm;
        QString blad;
        if (!dm.WczytajBaze(*Zrodlo, plik, true, &blad)) {
            orma::showError(GetTekst(7) + QStringLiteral(" : [") + plik + QStringLiteral("]\n\n") + blad);
            return false;
        }
        ZrodloWczytane = true;
    }
    if (!choose)
        return true;
    QList<int> wybrane;
    {
        // The picker works on gBaza, so the source stands in for it inside this block. The block
        // ends before the result is used, and the lookups below go to Zrodlo directly.
        const BazaZrodlowa zrodlowa(Zrodlo.get());
        if (m_uslugi.wybierzOsoby)
            wybrane = m_uslugi.wybierzOsoby(this);
    }
    // One person is kept, so with several ids the last one found wins: from 5 and 8, both present,
    // 8 remains. An empty list, or ids the source does not hold, leaves the earlier choice as it
    // was.
    for (const int id : std::as_const(wybrane)) {
        if (TDaneOsoby* o = Zrodlo->FindOsoba(id)) {
            AdvEditOsoba->setText(o->GetDisplayName(OpisOsobyRaportu));
            IdWybranejOsoby = id;
        }
    }
    return true;
}

void TFormRaportHistoriaRodziny::AdvFileNameEditKVChange()
{
    // Ids belong to one file, so the chosen number could mean someone else in the next. -1 stands
    // for no choice, and Importuj tests for it.
    IdWybranejOsoby = -1;
    AdvEditOsoba->clear();
    // The object is kept and only emptied, ready for the next read; it is null when nothing has
    // been prepared yet. This runs at each typed character, so no loading happens here.
    if (Zrodlo)
        Zrodlo->Clear();
    ZrodloWczytane = false;
}

void TFormRaportHistoriaRodziny::RadioButtonImportDrzewoPrzodkowClick()
{
    // The two options form a chain: the first is open only for the ancestor tree, and the second
    // needs the first both open and ticked. The first therefore has to be set before the second
    // line asks for its state.
    CheckBoxImportujZwiazkiIDzieci->setEnabled(RadioButtonImportDrzewoPrzodkow->isChecked());
    CheckBoxImportujPrzodkowWsp->setEnabled(CheckBoxImportujZwiazkiIDzieci->isEnabled() &&
                                            CheckBoxImportujZwiazkiIDzieci->isChecked());
}

void TFormRaportHistoriaRodziny::CheckBoxOznaczClick()
{
    PanelOznaczenieKolor->setVisible(CheckBoxOznacz->isChecked());
}

// Checks the input, reads the source if needed, gathers the options and runs the import into
// gBaza. Each early return leaves the window open with the earlier choices intact.
void TFormRaportHistoriaRodziny::Importuj()
{
    if (AdvFileNameEditKV->text().isEmpty()) {
        orma::showMessage(GetTekst(271));
        AdvFileNameEditKV->setFocus();
        return;
    }
    // Importing everything needs no starting person; the other four scopes do.
    if (IdWybranejOsoby == -1 && !RadioButton4->isChecked()) {
        orma::showMessage(GetTekst(11));
        return;
    }
    // The target is tested first, so no file is read when there is nothing to import into. The
    // second call loads the source if it has not been loaded yet and shows its own error.
    if (!gBaza || !BitBtn1Click(false))
        return;
    OpcjeImportu o;
    // The plain single-person scope is the fallback when none of the other four buttons is
    // checked.
    o.zakres = RadioButton4->isChecked()                      ? OpcjeImportu::Wszystko
               : RadioButton2->isChecked()                    ? OpcjeImportu::ZwiazkiIDzieci
               : RadioButton3->isChecked()                    ? OpcjeImportu::Potomkowie
               : RadioButtonImportDrzewoPrzodkow->isChecked() ? OpcjeImportu::Przodkowie
                                                              : OpcjeImportu::Osoba;
    o.idOsoby = IdWybranejOsoby;
    o.zwiazkiIDzieci = CheckBoxImportujZwiazkiIDzieci->isChecked();
    o.przodkowieWspolmalzonkow = CheckBoxImportujPrzodkowWsp->isChecked();
    o.oznacz = CheckBoxOznacz->isChecked();
    o.kolor = KolorOznaczenia;
    o.usunPrzed = CheckBoxUsun->isChecked();
    FolderyImportu f;
    f.plikZrodla = AdvFileNameEditKV->text();
    f.multimedia = UstawieniaGlobalne::PictureFolder;
    // A folder that is set ends in a slash from here on, while an empty one stays empty instead of
    // turning into "/", the root folder.
    if (!f.multimedia.isEmpty() && !f.multimedia.endsWith(QLatin1Char('/')))
        f.multimedia += QLatin1Char('/');
    if (!gDataFilePath.isEmpty()) {
        const QFileInfo d(gDataFilePath);
        // The monographs lie beside the open data file: for /dane/rodzina.kv the folder is
        // /dane/rodzina_monografie/. Only the last suffix is dropped, so rodzina.2.kv gives
        // rodzina.2_monografie.
        f.monografie = d.absolutePath() + QLatin1Char('/') + d.completeBaseName() + QStringLiteral("_monografie/");
    }
    const WynikImportu w = ImportujDane(*Zrodlo, *gBaza, o, f);
    // The person and the copy are dropped after each run, so a second import in the same window
    // chooses a person anew and reads the file from disk again.
    IdWybranejOsoby = -1;
    AdvEditOsoba->clear();
    ZrodloWczytane = false;
    Zrodlo = std::make_unique<KVBaza>();
    Zaimportowano = true;
    // The numbers fill the marks of the text in this order, so the list has to follow the wording
    // of the message.
    orma::showMessage(
        tekstZLiczbami(GetTekst(571), {w.osoby, w.zwiazki, w.multimedia, w.zdarzenia, w.zrodla, w.kartyGrobow}));
}

// ---- family form ----------------------------------------------------------------------

namespace {

// Saved fonts may be absent on this computer, in which case Tahoma is tried. If that is absent
// too, the index is -1 and no font is selected.
void wybierzCzcionke(QComboBox* c, const QString& nazwa)
{
    int i = c->findText(nazwa);
    if (i < 0)
        i = c->findText(QStringLiteral("Tahoma"));
    c->setCurrentIndex(i);
}

} // namespace

void TFormRaportHistoriaRodziny::WczytajUstawieniaWidokuRodziny()
{
    const IniFile ini(plikUstawienHubu());
    // The leading :: is needed: the method has the same name as the free function and would
    // otherwise hide it.
    const UstawieniaWidokuRodziny u = ::WczytajUstawieniaWidokuRodziny(ini);
    // The whole set is kept, not just the colours. WidokRodzinyZOkna starts from it, so a setting
    // with no control in the window survives a load and a save.
    KoloryWidokuRodziny = u;
    wybierzCzcionke(AdvComboBoxTitleFont, u.tytulCzcionka);
    // An editable box accepts a text that is not on its list, so a size typed earlier, such as 23,
    // comes back as it was.
    AdvComboBoxTitleFontSize->setCurrentText(u.tytulRozmiar);
    AdvComboBoxTitleSpaceYPage->setCurrentText(u.tytulPrzed);
    AdvComboBoxTitleSpaceYWidok->setCurrentText(u.tytulPo);
    CheckBoxRodzenstwoMeza->setChecked(u.rodzenstwoMeza);
    CheckBoxRodzenstwoDaneInne->setChecked(u.rodzenstwoDaneInne);
    CheckBoxRodzenstwoZony->setChecked(u.rodzenstwoZony);
    CheckBoxDzieciDaneInne->setChecked(u.dzieciDaneInne);
    CheckBoxPokazID->setChecked(u.pokazId);
    CheckBoxWstawPusteWiersze->setChecked(u.pusteLinie);
    CheckBoxDaneZastrzezoneTylkoImieNazwisko->setChecked(u.zastrzezoneTylkoImie);
    AdvComboBoxMiejsceZgnPoch->setCurrentIndex(u.miejsceZgonu);
    CheckBoxDopasujZdjecia->setChecked(u.dopasujZdjecia);
    AdvComboBoxStylRamki->setCurrentIndex(u.stylRamki);
    AdvComboBoxOpcjaWydrukuZdjec->setCurrentIndex(u.opcjaZdjec);
    CheckBoxDodajTlo->setChecked(u.tloZdjecia);
    CheckBoxRamkaDane->setChecked(u.ramkaDanych);
    CheckBoxRamkaDaneWidocznosc->setCurrentText(u.ramkaWidocznosc);
    AdvComboBoxRamkaDanePowieksz->setCurrentText(u.powiekszenie);
    // Set by index, in step with WidokRodzinyZOkna, which saves the index and not the number
    // displayed.
    AdvComboBoxGrubosc->setCurrentIndex(u.gruboscLinii);
    wybierzCzcionke(AdvComboBoxCzcionka, u.czcionka);
    AdvComboBoxCzcionkaSize->setCurrentText(u.rozmiarTekstu);
    AdvFileNameEditPlikGraficzny->setText(u.plikTla);
    CheckBoxRozciagnij->setChecked(u.przytnijTlo);
    AdvComboBoxRodzajWypelnienia->setCurrentIndex(u.rodzajTla);
    ComboBoxGradientTyp->setCurrentIndex(u.typGradientu);
    AdvComboBoxUklad->setCurrentIndex(u.uklad);
    AdvComboBoxShowParents->setCurrentIndex(u.rodzice);
    AdvComboBoxShowGrandParents->setCurrentIndex(u.dziadkowie);
    CheckBoxWidokCentralny->setChecked(u.widokCentralny);
    UstawKolorPanelu(AdvComboBoxTitleFontColor, u.tytulKolor);
    UstawKolorPanelu(PanelZdjeciaKolorTlo, u.kolorTlaZdjecia);
    UstawKolorPanelu(PanelZdjeciaKolorBorder, u.kolorObwodkiZdjecia);
    UstawKolorPanelu(CheckBoxRamkaDaneTlo, u.ramkaTlo);
    UstawKolorPanelu(CheckBoxRamkaDaneBorder, u.ramkaObwodka);
    UstawKolorPanelu(PanelLinieKolor, u.kolorLinii);
    UstawKolorPanelu(PanelTextColor, u.kolorTekstu);
    UstawKolorPanelu(PanelElementKolorFrom, u.kolorTlaOd);
    UstawKolorPanelu(PanelElementKolorTo, u.kolorTlaDo);
    // The three handlers are called by hand because Qt signals only real changes. The fill list,
    // for example, is built with index 1; if the saved value is also 1, no signal comes, and the
    // rows for the colours would stay visible beside those for the picture.
    AdvComboBoxRodzajWypelnieniaChange();
    CheckBoxDodajTloClick();
    AdvComboBoxShowGrandParentsChange();
}

UstawieniaWidokuRodziny TFormRaportHistoriaRodziny::WidokRodzinyZOkna() const
{
    // Starts from the set last loaded and overwrites what the window shows. The pairs below mirror
    // those in WczytajUstawieniaWidokuRodziny, so a control added to one method has to be added to
    // the other, with the same choice of text or index.
    UstawieniaWidokuRodziny u = KoloryWidokuRodziny;
    u.tytulCzcionka = AdvComboBoxTitleFont->currentText();
    u.tytulRozmiar = AdvComboBoxTitleFontSize->currentText();
    u.tytulPrzed = AdvComboBoxTitleSpaceYPage->currentText();
    u.tytulPo = AdvComboBoxTitleSpaceYWidok->currentText();
    u.rodzenstwoMeza = CheckBoxRodzenstwoMeza->isChecked();
    u.rodzenstwoDaneInne = CheckBoxRodzenstwoDaneInne->isChecked();
    u.rodzenstwoZony = CheckBoxRodzenstwoZony->isChecked();
    u.dzieciDaneInne = CheckBoxDzieciDaneInne->isChecked();
    u.pokazId = CheckBoxPokazID->isChecked();
    u.pusteLinie = CheckBoxWstawPusteWiersze->isChecked();
    u.zastrzezoneTylkoImie = CheckBoxDaneZastrzezoneTylkoImieNazwisko->isChecked();
    u.miejsceZgonu = AdvComboBoxMiejsceZgnPoch->currentIndex();
    u.dopasujZdjecia = CheckBoxDopasujZdjecia->isChecked();
    u.stylRamki = AdvComboBoxStylRamki->currentIndex();
    u.opcjaZdjec = AdvComboBoxOpcjaWydrukuZdjec->currentIndex();
    u.tloZdjecia = CheckBoxDodajTlo->isChecked();
    u.ramkaDanych = CheckBoxRamkaDane->isChecked();
    u.ramkaWidocznosc = CheckBoxRamkaDaneWidocznosc->currentText();
    u.powiekszenie = AdvComboBoxRamkaDanePowieksz->currentText();
    u.gruboscLinii = AdvComboBoxGrubosc->currentIndex();
    u.czcionka = AdvComboBoxCzcionka->currentText();
    u.rozmiarTekstu = AdvComboBoxCzcionkaSize->currentText();
    u.plikTla = AdvFileNameEditPlikGraficzny->text();
    u.przytnijTlo = CheckBoxRozciagnij->isChecked();
    u.rodzajTla = AdvComboBoxRodzajWypelnienia->currentIndex();
    u.typGradientu = ComboBoxGradientTyp->currentIndex();
    u.uklad = AdvComboBoxUklad->currentIndex();
    u.dziadkowie = AdvComboBoxShowGrandParents->currentIndex();
    u.rodzice = AdvComboBoxShowParents->currentIndex();
    u.widokCentralny = CheckBoxWidokCentralny->isChecked();
    u.tytulKolor = KolorPanelu(AdvComboBoxTitleFontColor);
    u.kolorTlaZdjecia = KolorPanelu(PanelZdjeciaKolorTlo);
    u.kolorObwodkiZdjecia = KolorPanelu(PanelZdjeciaKolorBorder);
    u.ramkaTlo = KolorPanelu(CheckBoxRamkaDaneTlo);
    u.ramkaObwodka = KolorPanelu(CheckBoxRamkaDaneBorder);
    u.kolorLinii = KolorPanelu(PanelLinieKolor);
    u.kolorTekstu = KolorPanelu(PanelTextColor);
    u.kolorTlaOd = KolorPanelu(PanelElementKolorFrom);
    u.kolorTlaDo = KolorPanelu(PanelElementKolorTo);
    return u;
}

// Reads the number kept on the button, not the colour painted on it. A button that was never given
// a colour has no such property, and the result is 0, as for a null pointer.
int TFormRaportHistoriaRodziny::KolorPanelu(const QPushButton* panel)
{
    return panel ? panel->property("kolor").toInt() : 0;
}

void TFormRaportHistoriaRodziny::UstawKolorPanelu(QPushButton* panel, int kolor)
{
    if (!panel)
        return;
    // The property is the real value and the style sheet just displays it. With red in the lowest
    // byte, 16711680 (0xFF0000) is painted as blue, #0000ff.
    panel->setProperty("kolor", kolor);
    const QColor c(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
    panel->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

void TFormRaportHistoriaRodziny::PanelZdjeciaKolorTloClick(QPushButton* panel)
{
    const int kolor = KolorPanelu(panel);
    const QColor start(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
    // Starts out invalid, so a dialog closed without a choice ends in the same test as a service
    // that returns no colour.
    QColor wybrany;
    if (m_uslugi.wyborKoloru) {
        wybrany = m_uslugi.wyborKoloru(start, this);
    } else {
        QColorDialog dialog(start, this);
        if (orma::execModal(dialog) == QDialog::Accepted)
            wybrany = dialog.selectedColor();
    }
    if (!wybrany.isValid())
        return;
    // Packs the parts back in the order KolorPanelu is read: red 16, green 32 and blue 48 give 16
    // + 8192 + 3145728 = 3153936.
    UstawKolorPanelu(panel, wybrany.red() | (wybrany.green() << 8) | (wybrany.blue() << 16));
}

void TFormRaportHistoriaRodziny::SpeedButtonZamienKoloryClick()
{
    // The first colour has to be held aside, since the next line overwrites it.
    const int od = KolorPanelu(PanelElementKolorFrom);
    UstawKolorPanelu(PanelElementKolorFrom, KolorPanelu(PanelElementKolorTo));
    UstawKolorPanelu(PanelElementKolorTo, od);
}

void TFormRaportHistoriaRodziny::AdvComboBoxRodzajWypelnieniaChange()
{
    if (!m_formularzLayout)
        return;
    // "Kolor": the gradient's colours and direction; "Zdjęcie": the picture
    // file and its cropping; no choice: neither.
    const int rodzaj = AdvComboBoxRodzajWypelnienia->currentIndex();
    // Hiding the row takes its label with it, which hiding the field alone would not do. Both
    // kinds of row are set each time, so a switch needs no knowledge of the earlier state.
    m_formularzLayout->setRowVisible(m_wierszKolorow, rodzaj == 0);
    m_formularzLayout->setRowVisible(ComboBoxGradientTyp, rodzaj == 0);
    m_formularzLayout->setRowVisible(m_wierszTla, rodzaj == 1);
    m_formularzLayout->setRowVisible(CheckBoxRozciagnij, rodzaj == 1);
}

void TFormRaportHistoriaRodziny::CheckBoxDodajTloClick()
{
    // Entry 0 is "no frame", and without a frame neither the background nor the border can be set.
    const bool ramka = AdvComboBoxStylRamki->currentIndex() > 0;
    CheckBoxDodajTlo->setEnabled(ramka);
    // Read after setEnabled above, because the box may be ticked and yet out of use. With the oval
    // frame and the box unticked, the border colour is open and the background colour is not.
    const bool tlo = CheckBoxDodajTlo->isEnabled() && CheckBoxDodajTlo->isChecked();
    PanelZdjeciaKolorTlo->setEnabled(tlo);
    LabelZdjecieTlo->setEnabled(tlo);
    PanelZdjeciaKolorBorder->setEnabled(ramka);
    LabelZdjecieObramowanie->setEnabled(ramka);
}

void TFormRaportHistoriaRodziny::ButtonDomyslnyClick()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/backgrounds/");
    const QString plik = m_uslugi.wyborTla ? m_uslugi.wyborTla(this, folder)
                                           : QFileDialog::getOpenFileName(this, tr("Wybierz zdjęcie"), folder,
                                                                          QStringLiteral("*.jpg *.jpeg *.png *.bmp"));
    // The bare file name is kept, without its folder, in the same form as the default entry of
    // this box.
    if (!plik.isEmpty())
        AdvFileNameEditPlikGraficzny->setText(QFileInfo(plik).fileName());
}

void TFormRaportHistoriaRodziny::ZapiszUstawieniaWidokuRodziny()
{
    IniFile ini(plikUstawienHubu());
    ::ZapiszUstawieniaWidokuRodziny(ini, WidokRodzinyZOkna());
    ini.UpdateFile();
}

void TFormRaportHistoriaRodziny::AdvComboBoxShowGrandParentsChange()
{
    // Grandparents who are always shown need the parents between them and the couple, so the
    // parents are set to "always" and locked. When the lock is lifted the parents stay at "always"
    // until the user changes them.
    const bool zawsze = AdvComboBoxShowGrandParents->currentIndex() == 0;
    if (zawsze)
        AdvComboBoxShowParents->setCurrentIndex(0);
    AdvComboBoxShowParents->setEnabled(!zawsze);
}

// Draws the family page as a PDF or a JPG from the settings in the window. The dialog is not
// accepted, so the user can adjust the settings and generate again.
void TFormRaportHistoriaRodziny::GenerujStroneRodziny(bool jpeg)
{
    Klepsydra klepsydra;
    // The settings are saved at the start of each run, so they are kept even if the page cannot be
    // written.
    ZapiszUstawieniaWidokuRodziny();
    if (!ParametryStrony)
        ParametryStrony = std::make_unique<TParamDrawPDFWidokRodziny>();
    TParamDrawPDFWidokRodziny& p = *ParametryStrony;
    // The launcher's parameters stay, and the window's settings are laid over them at each run;
    // changes made between two runs therefore take effect.
    UstawParametryStrony(WidokRodzinyZOkna(), p);
    // Without a caller's path (the settings command) the sample page goes to
    // the reports folder.
    const QString sciezka = p.PlikWyjsciowy.isEmpty()
                                ? ReportCanvas::outputFolder() + QStringLiteral("formularz_rodzinny")
                                : p.PlikWyjsciowy;
    const QString plik = PlikStronyRodziny(sciezka, jpeg);
    if (!RenderujStroneRodziny(*gBaza, p, plik, jpeg)) {
        orma::showError(GetTekst(9) + plik + QLatin1Char(']'));
        return;
    }
    // Opening the finished file is an optional service; when it is unset the file is simply left
    // in place.
    if (ReportCanvas::instance().Uslugi.openFile)
        ReportCanvas::instance().Uslugi.openFile(plik);
}

// ---- launchers ------------------------------------------------------------------------

void PetlaRaportowHubu(int tryb, int currentCard, QWidget* parent)
{
    TFormRaportHistoriaRodziny* hub = TFormRaportHistoriaRodziny::instance();
    if (!hub)
        return;
    // The mode has to be set before exec(), as the page, the buttons and the work of the main
    // button all depend on it.
    hub->Tryb = tryb;
    hub->setCaller(parent);
    ReportCanvas& canvas = ReportCanvas::instance();
    // Each accepted dialog gives one report, and the dialog then returns for another try with
    // other options. The loop ends when the user closes it or when no database is open.
    while (hub->exec() == QDialog::Accepted) {
        KVBaza* baza = OtwartaBaza();
        if (!baza)
            break;
        const PrzebiegRaportu run{*baza, canvas};
        if (tryb == 4)
            canvas.TytulRaportu = hub->windowTitle();
        canvas.RozpocznijRaport(gBaza, false);
        // The grave-card report gives no count, so the starting 1 lets it pass the "nothing found"
        // test below and go on to the preview.
        int liczba = 1;
        QString plik;
        if (tryb == 8) {
            RaportKartGrobow(run, hub->OpcjeKart(), currentCard);
            plik = QStringLiteral("raport_karty_grobow");
        } else if (tryb == 4) {
            liczba = RaportNiezgodnosci(run, hub->Weryfikacja);
            plik = QStringLiteral("raport_niezgodnosci");
        } else {
            // The remaining mode is the duplicate search. The pairs were already looked for by
            // BitBtn2Click before the dialog closed; here they are just laid out with the chosen
            // details.
            const UstawieniaDuplikatow u = hub->OpcjeDuplikatowZOkna();
            liczba = RaportDuplikatow(run, u.daneRodzicow, u.daneZwiazkow, u.idNaPoczatku);
            plik = QStringLiteral("raport_duplikaty");
        }
        // Closes what RozpocznijRaport began, also when nothing was found, so the next round
        // starts a new report on the same canvas.
        canvas.ZakonczRaport();
        // A report without findings gets a message instead of a preview, and continue brings the
        // dialog back.
        if (liczba < 1) {
            orma::showMessage(tryb == 4 ? GetTekst(1040) : TFormRaportHistoriaRodziny::tr("Nie znaleziono duplikatów"));
            continue;
        }
        // In a PDF run the file goes to the output folder under the report's own name:
        // raport_duplikaty, for one, becomes raport_duplikaty.pdf, as long as TextToFileName
        // leaves the name as it is.
        if (hub->PdfRequested)
            canvas.PokazPodglad(true, ReportCanvas::outputFolder() + TextToFileName(plik) + QStringLiteral(".pdf"),
                                true);
        else
            canvas.PokazPodglad(false, QString(), true);
    }
}

// Unlike PetlaRaportowHubu this asks once and makes one report. The choices come from Historia,
// which BitBtn2Click filled just before accepting.
void RaportHistoriiRodzinyZHubu(QWidget* parent)
{
    TFormRaportHistoriaRodziny* hub = TFormRaportHistoriaRodziny::instance();
    if (!hub)
        return;
    hub->Tryb = 1;
    hub->setCaller(parent);
    hub->setWindowTitle(GetTekst(191));
    if (hub->exec() != QDialog::Accepted)
        return;
    ReportCanvas& canvas = ReportCanvas::instance();
    canvas.TytulRaportu = GetTekst(191);
    const OpcjeHistoriiRodziny& h = hub->Historia;
    canvas.RaportHistoriaRodziny(-1, h.grupa, h.zdarzeniaWszystkie, h.monografie, h.monografieWszystkie, QString());
    // The browser version shows the preview at once; elsewhere TFormDostep takes over the showing.
    if (WersjaPrzegladarki())
        canvas.PokazPodglad(false, QString(), true);
    else
        TFormDostep::PokazHistorieRodziny();
}

// Surrounds the import dialog with the life of its source copy. Any number of imports can happen
// while the window is open, and the follow-up work is done once, after it closes.
void ImportZHubu(QWidget* parent, const std::function<void()>& afterImport)
{
    TFormRaportHistoriaRodziny* hub = TFormRaportHistoriaRodziny::instance();
    if (!hub)
        return;
    // Remembered so that the program surely returns to this database, whatever the dialog did with
    // gBaza in the meantime.
    KVBaza* otwarta = gBaza;
    hub->Tryb = 3;
    hub->setCaller(parent);
    hub->setWindowTitle(GetTekst(569));
    hub->Zrodlo = std::make_unique<KVBaza>();
    hub->ZrodloWczytane = false;
    hub->exec();
    // The source copy can be as large as the open file, so it is freed with the dialog instead of
    // staying with the long-lived window.
    hub->Zrodlo.reset();
    hub->ZrodloWczytane = false;
    gBaza = otwarta;
    // A dialog closed without an import skips the rest. The picture owners are rebuilt first, so
    // the caller's function already works with the up-to-date table.
    if (hub->Zaimportowano && gBaza) {
        RebuildZdjeciaOwners(*gBaza);
        if (afterImport)
            afterImport();
    }
}

void UstawieniaWydrukuFormularza(QWidget* parent)
{
    TFormRaportHistoriaRodziny* hub = TFormRaportHistoriaRodziny::instance();
    if (!hub)
        return;
    // A fresh set drops the page and the output path of an earlier print, so this command produces
    // the sample page in the reports folder.
    hub->ParametryStrony = std::make_unique<TParamDrawPDFWidokRodziny>();
    hub->Tryb = 7;
    hub->setCaller(parent);
    hub->exec();
}

void WydrukFormularzaRodzinnego(const TParamDrawPDFWidokRodziny& strona, const QString& tekst, QWidget* parent)
{
    TFormRaportHistoriaRodziny* hub = TFormRaportHistoriaRodziny::instance();
    if (!hub)
        return;
    // The window gets its own copy of the caller's parameters, which it then changes with its
    // settings; the caller's object stays untouched.
    hub->ParametryStrony = std::make_unique<TParamDrawPDFWidokRodziny>(strona);
    hub->Tryb = 7;
    hub->setWindowTitle(TFormRaportHistoriaRodziny::tr("Formularz rodzinny. ") + tekst);
    hub->setCaller(parent);
    hub->exec();
}

// The result of exec() is not needed: for vCard and Graphviz the file is written by BitBtn2Click
// while the window is still open, errors included.
void EksportZHubu(int tryb, QWidget* parent)
{
    TFormRaportHistoriaRodziny* hub = TFormRaportHistoriaRodziny::instance();
    if (!hub)
        return;
    hub->Tryb = tryb;
    hub->setCaller(parent);
    hub->exec();
}
