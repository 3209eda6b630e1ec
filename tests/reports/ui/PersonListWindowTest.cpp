/*
 * Exercises the person list window from opening to output: column sets in an ini file, plain and
 * grouped previews, CSV, the tile tab and the dialogs it opens, and also the printing of a tree
 * view's own list. The fixture redirects the database, the folders and the preview service to
 * per-test objects, then installs the windows and takes the shared form. Tests open it with
 * PokazRaportListaOsob, act on its widgets and methods, and read the outcome from shown, Wpisy or
 * the files. Dialogs are answered by MessageScript entries, pushed before the call that opens the
 * dialog.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "platform/IniFile.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/ReportListsOpening.h"
#include "reports/ui/TFormFormularzEdycjaPolaRaportu.h"
#include "reports/ui/TFormRaportListaOsob.h"
#include "reports/ui/TFormRaportSzczegoly.h"
#include "reports/ui/TFormWyborPol.h"
#include "foundation/ui/FormSelectFont.h"
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Holds the replaced globals in its m_ members for the length of one test. kafelki and
// folderProgramu start empty, which makes the services fall back to their ordinary answers; a test
// that needs another answer assigns a function.
class PersonListWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_baza = gBaza;
        gBaza = &baza;
        m_config = gConfigFolder;
        // QTemporaryDir::path() has no trailing separator, so one is appended here and for the
        // other folders.
        gConfigFolder = dir.path() + QLatin1Char('/');
        m_kolumny = gFolderKolumn;
        gFolderKolumn = dir.path() + QStringLiteral("/columns/");
        m_reports = ReportCanvas::reportsFolder;
        ReportCanvas::reportsFolder = [this]() -> QString { return dir.path() + QLatin1Char('/'); };
        m_preview = ReportCanvas::instance().Uslugi.showPreview;
        // Collects the finished documents in the order they are generated, so a test reads its
        // first report as shown[0] and the next as shown[1].
        ReportCanvas::instance().Uslugi.showPreview = [this](std::shared_ptr<const ReportDocument> d) {
            shown.push_back(d);
        };
        m_naglowek = UstawieniaGlobalne::RaportNaglowek;
        // The feminine and masculine forms of one surname stand next to an unrelated one, so a
        // merged grouping makes two groups out of three persons.
        const std::pair<int, const char*> osoby[] = {{1, "Kowalska"}, {2, "Kowalski"}, {3, "Nowak"}};
        for (const auto& [id, nazwisko] : osoby) {
            auto* o = new TDaneOsoby;
            o->Id = id;
            o->ImiePierwsze = QStringLiteral("Jan");
            o->Nazwisko = QString::fromUtf8(nazwisko);
            baza.AddOsoba(o);
        }
        orma::MessageScript::reset();
        // The window's services as the reports' wiring fills them, each
        // test able to answer them its own way.
        PersonListWindowServices uslugi;
        // The callback looks at kafelki on each call and not when it is installed, so a test can
        // assign its own function after SetUp and clear it again.
        uslugi.listaDoPdfJpeg = [this](const RaportWydruk& opis, const QList<GrupaOsobRaportu>& grupy,
                                       const UstawieniaKafelkow& u, bool pionowo) {
            return kafelki ? kafelki(opis, grupy, u, pionowo)
                           : ListaDoPdfJpeg(opis, ListaOsob::DoTabeli(grupy), pionowo, true);
        };
        uslugi.programFolder = [this]() -> QString {
            return folderProgramu ? folderProgramu() : QCoreApplication::applicationDirPath() + QLatin1Char('/');
        };
        InstallReportListWindows(&owner, uslugi);
        form = TFormRaportListaOsob::instance();
    }
    void TearDown() override
    {
        // The viewer test changes the program state and leaves the reset to this line.
        gStanProgramu = 0;
        ReportCanvas::instance().Uslugi.showPreview = m_preview;
        ReportCanvas::reportsFolder = m_reports;
        UstawieniaGlobalne::RaportNaglowek = m_naglowek;
        gBaza = m_baza;
        gConfigFolder = m_config;
        gFolderKolumn = m_kolumny;
        // The applied column set is program-wide as well; "*" replaces the name that the mode-one
        // test stores.
        ProgramColumnsSettings().SetColumn(ListaRodzaj::Osoby, QStringLiteral("*"));
        orma::MessageScript::reset();
    }
    // Replaces the whole set file. A section is one set, and a line in it gives attribute number,
    // width and heading: 2=120,Nazwisko is attribute 2, 120 wide. ASSERT_TRUE returns from this
    // helper alone, so a failed open is reported without ending the calling test.
    void writeSets(const QByteArray& text)
    {
        // The file is closed when f goes out of scope, so the text is on disk by the time the
        // caller lets the window read it.
        QFile f(form->PlikZestawow());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Takes the names from the combo box and not from the file, so it tells what the window offers
    // at the moment.
    QStringList sets() const
    {
        QStringList out;
        for (int i = 0; i < form->AdvComboBoxZestawy->count(); ++i)
            out << form->AdvComboBoxZestawy->itemText(i);
        return out;
    }
    // Lists the headings of the working copy in their order, changes that have not been saved
    // included.
    QStringList labels() const
    {
        QStringList out;
        for (const RaportItem& w : form->Wpisy)
            out << w.Caption;
        return out;
    }
    // Looks at the document's own blocks only; a table nested in a cell of another table would not
    // be counted.
    static int tables(const ReportDocument& d)
    {
        int n = 0;
        for (const ReportBlock& b : d.blocks)
            n += b.kind == ReportBlock::Table;
        return n;
    }
    // Empty paragraphs are dropped, so blank ones need no place in the expected lists.
    static QStringList paragraphs(const ReportDocument& d)
    {
        QStringList out;
        for (const ReportBlock& b : d.blocks)
            if (b.kind == ReportBlock::Paragraph && !b.plainText().isEmpty())
                out << b.plainText();
        return out;
    }

    QTemporaryDir dir;
    KVBaza baza;
    QWidget owner;
    TFormRaportListaOsob* form = nullptr;
    // Takes its type from the service member, so a change of the callback's signature reaches the
    // fixture at compile time.
    decltype(PersonListWindowServices::listaDoPdfJpeg) kafelki;
    std::function<QString()> folderProgramu;
    // Sharing ownership keeps each document readable after the window has finished with it.
    std::vector<std::shared_ptr<const ReportDocument>> shown;

private:
    KVBaza* m_baza = nullptr;
    QString m_config;
    QString m_kolumny;
    QString m_naglowek;
    std::function<QString()> m_reports;
    std::function<void(std::shared_ptr<const ReportDocument>)> m_preview;
};

// Picks the chooser's items in the given row order and confirms.
orma::MessageAnswer pick(QList<int> rows)
{
    orma::MessageAnswer a;
    a.button = orma::Button::Ok;
    // rows is captured by value because the action runs later, when the chooser opens and pick has
    // already returned.
    a.act = [rows](QDialog& d) {
        auto& w = static_cast<TFormWyborPol&>(d);
        // Select adds to the selection and does not clear it, so the order of the calls is the
        // order of picking: {2, 0, 1} has to give the third, the first and the second attribute.
        for (int r : rows)
            w.ListViewAtr->selectionModel()->select(w.m_model->index(r, 0), QItemSelectionModel::Select);
        d.accept();
    };
    return a;
}

} // namespace

TEST_F(PersonListWindow, GroupedPreviewTitleAndOneTableUngrouped)
{
    writeSets("[*]\r\n2=120,Nazwisko\r\n");
    form->PokazRaportListaOsob(0, 2, QString(), QString());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Raport lista osób"));
    EXPECT_EQ(form->ComboBoxPole->currentData().toInt(), 4); // the second person attribute
    // The entry is looked up by its attribute number, since a position in the combo box is not
    // that number: the entry chosen at the opening carries 4.
    form->ComboBoxPole->setCurrentIndex(form->ComboBoxPole->findData(2));
    // The merge option is open for the surname, while grouping by years is not.
    EXPECT_TRUE(form->CheckBoxScalajPola->isEnabled());
    EXPECT_FALSE(form->CheckBoxLataGrupuj->isEnabled());
    form->CheckBoxScalajPola->setChecked(true);

    form->BitBtnGenClick(1); // "Dane podstawowe" active: one table, no headings
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(tables(*shown[0]), 1);
    // Without a grouping text behind it the title keeps its trailing space.
    EXPECT_EQ(form->LabeledEditRaportName->text(), QStringLiteral("Lista osób "));

    form->PageControl1->setCurrentWidget(form->TabSheet1);
    EXPECT_FALSE(form->BitBtnCSV->isVisible() && form->isVisible());
    // The page in front decides: the same call that gave one table now groups by the chosen field
    // and adds the field's name to the title.
    form->BitBtnGenClick(1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(form->LabeledEditRaportName->text(), QStringLiteral("Lista osób grupowanie wg pola [Nazwisko]"));
    // Three persons give two tables because Kowalska and Kowalski share the group headed Kowalski.
    EXPECT_EQ(tables(*shown[1]), 2);
    EXPECT_EQ(paragraphs(*shown[1]), (QStringList{"Lista osób grupowanie wg pola [Nazwisko]", "Kowalski", "Nowak"}));

    // The title as page header: the setting is back after the report.
    UstawieniaGlobalne::RaportNaglowek = QStringLiteral("stary");
    form->CheckBoxPokazJakoNaglowek->setChecked(true);
    form->BitBtnGenClick(1);
    ASSERT_EQ(shown.size(), 3u);
    // As the page header takes the title, it is gone from the body and the group headings are the
    // only paragraphs left.
    EXPECT_EQ(paragraphs(*shown[2]), (QStringList{"Kowalski", "Nowak"}));
    EXPECT_EQ(UstawieniaGlobalne::RaportNaglowek, QStringLiteral("stary"));
}

TEST_F(PersonListWindow, CsvThroughTheSaveDialogHook)
{
    writeSets("[*]\r\n2=120,Nazwisko\r\n");
    form->PokazRaportListaOsob(0, 2, QString(), QString());
    QString proposed;
    const QString path = dir.filePath(QStringLiteral("wynik.csv"));
    // The hook takes the place of the save dialog: it notes the path the window proposes and
    // answers with a file in the temporary folder.
    form->chooseCsvFile = [&](const QString& p) {
        proposed = p;
        return path;
    };
    // Encoding and separator are program-wide settings, so both are set here for the expected
    // bytes to hold.
    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("UTF-8");
    UstawieniaGlobalne::SeparatorCSV = QStringLiteral(";");
    form->BitBtnCSVClick();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("Raporty/Lista osób.csv"))) << proposed.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are compared whole: a UTF-8 byte order mark, every field in quotes, a separator
    // after the last field too, and CRLF line ends. LP is not a column of the set; it numbers the
    // persons from 1.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF\"LP\";\"Nazwisko\";\r\n\"1\";\"Kowalska\";\r\n\"2\";\"Kowalski\";"
                                      "\r\n\"3\";\"Nowak\";\r\n"));
}

TEST_F(PersonListWindow, ColumnSetsNewDuplicateDeleteAndDefault)
{
    // No set file exists yet, so "*" is offered as the only set and there is no change to save.
    form->PokazRaportListaOsob(0, 2, QString(), QString());
    EXPECT_EQ(sets(), QStringList{"*"});
    EXPECT_FALSE(form->SpeedButtonSave->isEnabled());

    // The scripted text is the name typed into the prompt for the new set.
    orma::MessageScript::push(orma::Button::Ok, QStringLiteral("Moje"));
    form->Button1Click();
    EXPECT_EQ(form->AdvComboBoxZestawy->currentText(), QStringLiteral("Moje"));
    EXPECT_TRUE(form->Wpisy.isEmpty());
    // Nothing is written until "Zapisz".
    EXPECT_FALSE(IniFile(form->PlikZestawow()).SectionExists(QStringLiteral("Moje")));

    orma::MessageScript::push(pick({2, 0, 1}));
    form->DodajPola();
    ASSERT_EQ(form->Wpisy.size(), 3);
    EXPECT_TRUE(form->SpeedButtonSave->isEnabled());
    form->SpeedButtonSaveClick();
    // "*" was offered for want of stored sets; once Moje is written, it is the only entry.
    EXPECT_EQ(sets(), (QStringList{"Moje"}));

    orma::MessageScript::reset();
    // The name differs from Moje in case alone and is refused with text 24, so set names are
    // compared without regard to case.
    orma::MessageScript::push(orma::Button::Ok, QStringLiteral("MOJE"));
    form->ButtonZapiszJakoClick();
    EXPECT_EQ(orma::MessageScript::texts().last(), GetTekst(24));

    // Deleting the last set leaves "*" chosen.
    orma::MessageScript::reset();
    orma::MessageScript::push(orma::Button::Yes);
    form->Button2Click();
    // The question names the set about to be deleted in square brackets, and the deletion goes on
    // because Yes was scripted.
    EXPECT_EQ(orma::MessageScript::texts().value(0), GetTekst(536) + QStringLiteral("[Moje]"));
    EXPECT_EQ(sets(), QStringList{"*"});
    EXPECT_EQ(form->AdvComboBoxZestawy->currentText(), QStringLiteral("*"));
    orma::MessageScript::reset();
    // No answer is scripted this time: with no stored set left the window gives a single message
    // and asks nothing.
    form->Button2Click();
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(537)});
}

TEST_F(PersonListWindow, ChooserOrderAndWhatItOffers)
{
    writeSets("[*]\r\n2=120,Nazwisko\r\n");
    form->PokazRaportListaOsob(0, 2, QString(), QString());
    // The chooser is a shared instance, so its model can still be read after the dialog has
    // closed; it then holds what the last opening offered.
    TFormWyborPol* w = TFormWyborPol::instance();

    // "Zamknij" after picking changes nothing.
    orma::MessageAnswer zamknij;
    zamknij.button = orma::Button::Cancel;
    zamknij.act = [](QDialog& d) {
        auto& c = static_cast<TFormWyborPol&>(d);
        c.ListViewAtr->selectionModel()->select(c.m_model->index(0, 0), QItemSelectionModel::Select);
        d.reject();
    };
    orma::MessageScript::push(zamknij);
    form->DodajPola();
    EXPECT_EQ(labels(), QStringList{"Nazwisko"});
    for (int r = 0; r < w->m_model->rowCount(); ++r)
        EXPECT_NE(w->m_model->item(r)->data(Qt::UserRole).toInt(), 2) << "a present attribute is offered";

    // The names are read from the offer and not spelled out. They hold for the next opening
    // because the cancelled one changed nothing, so the same rows are offered again.
    const QString third = w->m_model->item(2)->text();
    const QString first = w->m_model->item(0)->text();
    const QString second = w->m_model->item(1)->text();
    orma::MessageScript::push(pick({2, 0, 1}));
    form->DodajPola();
    EXPECT_EQ(labels(), (QStringList{"Nazwisko", third, first, second}));
    // A column added through the chooser gets the width 100, while the one read from the file has
    // 120.
    EXPECT_EQ(form->Wpisy[1].Width, 100);

    // Arrows at the ends; a move enables "Zapisz".
    form->Zaznacz(0);
    EXPECT_FALSE(form->SpeedButtonGora->isEnabled());
    EXPECT_TRUE(form->SpeedButtonDol->isEnabled());
    form->Zaznacz(3);
    EXPECT_TRUE(form->SpeedButtonGora->isEnabled());
    EXPECT_FALSE(form->SpeedButtonDol->isEnabled());
    // Moves the last of four rows from 3 to 2 and the selection goes with it, so the last two
    // headings change places.
    form->SpeedButtonGoraClick();
    EXPECT_EQ(form->Zaznaczony(), 2);
    EXPECT_EQ(labels(), (QStringList{"Nazwisko", third, second, first}));
    // With row 2 of four removed, the selection stays at index 2, which now holds the former row
    // 3.
    form->UsunPole();
    EXPECT_EQ(form->Zaznaczony(), 2);
    EXPECT_EQ(labels(), (QStringList{"Nazwisko", third, first}));
}

TEST_F(PersonListWindow, EditingAColumnThroughTheDialog)
{
    writeSets("[*]\r\n2=120,Nazwisko\r\n");
    form->PokazRaportListaOsob(0, 2, QString(), QString());
    form->Zaznacz(0);
    // Width 10 is refused (text 22), 11 accepted.
    orma::MessageAnswer edycja;
    edycja.button = orma::Button::Ok;
    QStringList messages;
    // The action runs while the dialog is open, so the refused and the accepted entry both happen
    // within one scripted answer. messages is declared outside to carry the texts past the
    // dialog's end.
    edycja.act = [&messages](QDialog& d) {
        auto& f = static_cast<TFormFormularzEdycjaPolaRaportu&>(d);
        EXPECT_FALSE(f.LabeledEditEtykieta->isVisibleTo(&f));
        EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" [Nazwisko]")));
        // The new heading contains a comma, the character that also parts width and heading in the
        // set file, and it has to come through the save below whole.
        f.LabeledEditOpis->setText(QStringLiteral("Nazwisko, rodowe"));
        f.LabeledEditSzerokosc->setText(QStringLiteral("10"));
        f.SpeedButton1Click();
        messages = orma::MessageScript::texts();
        // Wynik stays at -1 while the entry is refused; an accepted click sets it to 1, as the
        // tile test further down shows.
        EXPECT_EQ(f.Pole.Wynik, -1);
        f.LabeledEditSzerokosc->setText(QStringLiteral("11"));
        f.SpeedButton1Click();
    };
    orma::MessageScript::push(edycja);
    form->SpeedButtonEdytujWpisClick();
    EXPECT_EQ(messages.value(messages.size() - 1), GetTekst(22));
    ASSERT_EQ(form->Wpisy.size(), 1);
    EXPECT_EQ(form->Wpisy[0].Caption, QStringLiteral("Nazwisko, rodowe"));
    EXPECT_EQ(form->Wpisy[0].Width, 11);
    // Text keeps the attribute's own name; only Caption takes the user's wording.
    EXPECT_EQ(form->Wpisy[0].Text, QStringLiteral("Nazwisko"));
    EXPECT_FALSE(form->ListViewPola->isColumnHidden(2));
    form->SpeedButtonSaveClick();
    EXPECT_EQ(labels(), QStringList{"Nazwisko, rodowe"});
    EXPECT_FALSE(form->SpeedButtonSave->isEnabled());
}

TEST_F(PersonListWindow, ReportColumnDialogTileKindScopes)
{
    // The dialog is filled and clicked directly, without being opened, so no scripted answer is
    // needed. Fill(2) prepares it for a tile line and Fill(1) for a list column.
    TFormFormularzEdycjaPolaRaportu* d = TFormFormularzEdycjaPolaRaportu::instance();
    d->Pole = PoleRaportu{};
    d->Pole.NazwaPola = QStringLiteral("Wiek");
    // 7 is not kept as a scope: the list shows "wszystkich osób" and the accepted value comes out
    // as 0.
    d->Pole.Zakres = 7;
    d->Fill(2);
    EXPECT_EQ(d->AdvComboBoxZakres->currentText(), QStringLiteral("wszystkich osób"));
    EXPECT_TRUE(d->LabeledEditOpis->isReadOnly());
    EXPECT_FALSE(d->LabeledEditSzerokosc->isVisibleTo(d));
    d->LabeledEditOpis->clear(); // no checks in the tile kind
    d->SpeedButton1Click();
    EXPECT_EQ(d->Pole.Wynik, 1);
    EXPECT_EQ(d->Pole.Zakres, 0);

    d->Pole.Zakres = 2;
    d->Pole.NazwaPola.clear();
    d->Fill(1);
    // For a list column Fill itself sets the scope back to 0, before any click.
    EXPECT_EQ(d->Pole.Zakres, 0);
    orma::MessageScript::reset();
    // Two fields are wrong now: the description is empty and the width is not a number. Only text
    // 20 comes up, so the description is checked first and ends the check. With X filled in, the
    // same width gives text 21; a number that is too small, such as 10, gives text 22.
    d->LabeledEditSzerokosc->setText(QStringLiteral("abc"));
    d->SpeedButton1Click();
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(20)});
    d->LabeledEditOpis->setText(QStringLiteral("X"));
    d->SpeedButton1Click();
    EXPECT_EQ(orma::MessageScript::texts().last(), GetTekst(21));
}

TEST_F(PersonListWindow, ModeOneFlagsOnlyTheAppliedSet)
{
    // B is the set the program applies, while the window opens on A. Saving A therefore leaves the
    // flag clear, and saving B, at position 1 of the combo box, sets it.
    ProgramColumnsSettings().SetColumn(ListaRodzaj::Osoby, QStringLiteral("B"));
    // Opening a file for writing does not create missing folders, so the columns folder has to
    // exist before writeSets.
    QDir().mkpath(gFolderKolumn);
    form->PokazRaportListaOsob(1, ListaRodzaj::Osoby, QStringLiteral("A"), QStringLiteral("osoby"));
    // The sets are written after the opening here, so WczytajZestawy has to read them in before
    // they can be chosen.
    writeSets("[A]\r\n2=100,Nazwisko\r\n[B]\r\n4=100,Imię\r\n");
    form->WczytajZestawy(QStringLiteral("A"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Dostosuj kolumny"));
    EXPECT_FALSE(form->GroupBox5->isVisibleTo(form));
    form->SpeedButtonSaveClick();
    EXPECT_FALSE(form->ZmianaZastosowanego);
    form->AdvComboBoxZestawy->setCurrentIndex(1);
    EXPECT_EQ(labels(), QStringList{"Imię"});
    form->SpeedButtonSaveClick();
    EXPECT_TRUE(form->ZmianaZastosowanego);
    // Each opening starts with the flag clear.
    form->PokazRaportListaOsob(1, ListaRodzaj::Osoby, QStringLiteral("A"), QStringLiteral("osoby"));
    EXPECT_FALSE(form->ZmianaZastosowanego);
}

TEST_F(PersonListWindow, ViewerEditionHidesEditingAndStoresNothing)
{
    writeSets("[*]\r\n2=120,Nazwisko\r\n");
    // Set after the file is written and before the opening, so the window meets a stored set that
    // it must leave alone.
    gStanProgramu = StanPrzegladarka;
    form->PokazRaportListaOsob(0, 2, QString(), QString());
    form->FormActivate();
    EXPECT_FALSE(form->PanelPasek->isVisibleTo(form));
    EXPECT_FALSE(form->Button1->isVisibleTo(form));
    // The list is emptied so that window and file differ; the stored section has to survive the
    // click on save.
    form->Wpisy.clear();
    form->SpeedButtonSaveClick();
    EXPECT_TRUE(IniFile(form->PlikZestawow()).SectionExists(QStringLiteral("*")));
}

TEST_F(PersonListWindow, TilesTabDefaultsEditingAndStoring)
{
    // Mode 10 opens the window for tiles: the settings page is in front, and the two buttons that
    // serve the list are gone.
    form->PokazRaportListaOsob(10, -1, QString(), QString());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Raport lista osób - kafelki"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheetUstawienia);
    EXPECT_FALSE(form->BitBtnGen->isVisibleTo(form));
    EXPECT_FALSE(form->BitBtnCSV->isVisibleTo(form));
    ASSERT_EQ(form->m_kafelki->rowCount(), 6);
    EXPECT_EQ(form->m_kafelki->item(2, 0)->text(), QStringLiteral("z d. "));
    EXPECT_EQ(form->m_kafelki->item(2, 2)->text(), GetTekst(1623));

    // The maiden-name line through the dialog in tile mode.
    form->ZaznaczKafelek(2);
    orma::MessageAnswer edycja;
    edycja.button = orma::Button::Ok;
    edycja.act = [](QDialog& d) {
        auto& f = static_cast<TFormFormularzEdycjaPolaRaportu&>(d);
        EXPECT_TRUE(f.LabeledEditOpis->isReadOnly());
        // The roles of the fields are turned round for tiles: the label can be edited and the
        // description is read-only, where the list dialog hides the label.
        f.LabeledEditEtykieta->setText(QStringLiteral("née "));
        f.AdvComboBoxZakres->setCurrentIndex(1);
        f.SpeedButton1Click();
    };
    orma::MessageScript::push(edycja);
    form->SpeedButtonZdEdytujClick();
    // A tile line uses the same record as a list column, with Caption for the label and Width for
    // the position of the chosen scope, here 1.
    EXPECT_EQ(form->WpisyKafelkow[2].Caption, QStringLiteral("née "));
    EXPECT_EQ(form->WpisyKafelkow[2].Width, 1);

    // Attributes already there are not offered by "Dodaj".
    orma::MessageAnswer zamknij;
    zamknij.button = orma::Button::Cancel;
    QList<int> offered;
    zamknij.act = [&offered](QDialog& d) {
        auto& c = static_cast<TFormWyborPol&>(d);
        for (int r = 0; r < c.m_model->rowCount(); ++r)
            offered << c.m_model->item(r)->data(Qt::UserRole).toInt();
        d.reject();
    };
    orma::MessageScript::push(zamknij);
    form->Button3Click();
    // These six numbers are the attributes of the six default lines, so none of them may be
    // offered a second time.
    for (int id : {4, 2, 3, 500, 510, 8})
        EXPECT_FALSE(offered.contains(id)) << id;
    EXPECT_EQ(form->WpisyKafelkow.size(), 6);

    // Every entry deleted and generated: a file without sections, defaults next time.
    int drawn = 0;
    RaportWydruk seen;
    // The function refers to local variables while the member it is stored in outlives them, which
    // is why it is cleared after the second generation. seen is overwritten on each call and ends
    // up holding the second report.
    kafelki = [&](const RaportWydruk& opis, const QList<GrupaOsobRaportu>& grupy, const UstawieniaKafelkow& u,
                  bool pionowo) {
        ++drawn;
        seen = opis;
        EXPECT_EQ(grupy.size(), 1);
        EXPECT_EQ(u.kolumny, 2);
        EXPECT_EQ(u.wiersze, 5);
        EXPECT_TRUE(pionowo);
        return true;
    };
    form->BitBtnGenClick(2); // the defaults are stored at the first generation
    // Each tile line is stored as a section of its own, so six lines give six sections.
    EXPECT_EQ(IniFile(dir.filePath(QStringLiteral("raportListaOsobKafelki.ini"))).ReadSections().size(), 6);
    while (!form->WpisyKafelkow.isEmpty()) {
        // UsunPole works on the selected line, so the front one is selected anew on each round
        // until none is left.
        form->ZaznaczKafelek(0);
        form->UsunPole();
    }
    form->BitBtnGenClick(2);
    kafelki = nullptr;
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(seen.Kolumny.isEmpty());
    EXPECT_EQ(seen.Tytul, QStringLiteral("Lista osób "));
    EXPECT_TRUE(IniFile(dir.filePath(QStringLiteral("raportListaOsobKafelki.ini"))).ReadSections().isEmpty());
    form->PokazRaportListaOsob(10, -1, QString(), QString());
    EXPECT_EQ(form->WpisyKafelkow.size(), 6);
}

TEST_F(PersonListWindow, FirstOpeningCopiesTheProgramsDefaultSets)
{
    QTemporaryDir program;
    // ORMA_BIN_DIR is a string literal that the compiler joins to the file name. The copy has to
    // be in place before the window is opened, since the opening is what fetches the default sets.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORMA_BIN_DIR "/raportListaOsob.ini"),
                            program.filePath(QStringLiteral("raportListaOsob.ini"))));
    folderProgramu = [&program]() -> QString { return program.path() + QLatin1Char('/'); };
    form->PokazRaportListaOsob(0, 2, QString(), QString());
    // Cleared because the function refers to the local directory, which is removed when the test
    // returns.
    folderProgramu = nullptr;
    EXPECT_TRUE(QFileInfo::exists(form->PlikZestawow()));
    EXPECT_EQ(sets(), (QStringList{"*", "Rodowód"}));
    EXPECT_EQ(labels().value(0), QStringLiteral("Nazwisko"));
}

TEST_F(PersonListWindow, DetailedReportFormAddsAttributesThroughTheChooser)
{
    TFormRaportSzczegoly szczegoly;
    szczegoly.UstawProfil(1, 0);
    ASSERT_TRUE(szczegoly.SpeedButton2->isEnabled());
    // The attributes are noted before the click, so the chooser's offer can be compared with what
    // the form already holds.
    QList<int> present;
    for (int r = 0; r < szczegoly.ModelPola->rowCount(); ++r)
        present << szczegoly.ModelPola->item(r)->data(Qt::UserRole).toInt();
    QList<int> picked;
    orma::MessageAnswer a;
    a.button = orma::Button::Ok;
    a.act = [&](QDialog& d) {
        auto& w = static_cast<TFormWyborPol&>(d);
        for (int r = 0; r < w.m_model->rowCount(); ++r)
            EXPECT_FALSE(present.contains(w.m_model->item(r)->data(Qt::UserRole).toInt()));
        // Row 1 is picked before row 0, so the result tells picking order from row order: the
        // attribute of row 1 has to land at n - 2 and that of row 0 at n - 1.
        for (int r : {1, 0}) {
            picked << w.m_model->item(r)->data(Qt::UserRole).toInt();
            w.ListViewAtr->selectionModel()->select(w.m_model->index(r, 0), QItemSelectionModel::Select);
        }
        d.accept();
    };
    orma::MessageScript::push(a);
    szczegoly.SpeedButton2->click();
    const int n = szczegoly.ModelPola->rowCount();
    ASSERT_EQ(n, present.size() + 2);
    EXPECT_EQ(szczegoly.ModelPola->item(n - 2)->data(Qt::UserRole).toInt(), picked[0]);
    EXPECT_EQ(szczegoly.ModelPola->item(n - 1)->data(Qt::UserRole).toInt(), picked[1]);
}

TEST_F(PersonListWindow, EnterInTheTileFontOpensTheFontChooser)
{
    form->PokazRaportListaOsob(10, -1, QString(), QString());
    orma::MessageAnswer a;
    a.button = orma::Button::Ok;
    a.act = [](QDialog& d) {
        auto& f = static_cast<TFormSelectFont&>(d);
        EXPECT_EQ(f.Font.Name, QStringLiteral("Tahoma"));
        // Fills the chooser as if the user had set these values there; the OK click then passes
        // the name and the colour on to the tile settings.
        f.LoadFont(QStringLiteral("Arial, 10pt"), 0x0000FF, true, QStringLiteral("Tahoma"), 12);
        f.AdvGlowButtonOKClick();
    };
    orma::MessageScript::push(a);
    // The key goes straight to the edit field, so neither focus nor a visible window is needed.
    // sendEvent returns only after the event is handled, by which time the chooser has been opened
    // and answered.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(form->AdvEditCzcionka, &enter);
    EXPECT_TRUE(form->AdvEditCzcionka->text().startsWith(QStringLiteral("Arial, 10pt")));
    EXPECT_EQ(form->Ustawienia().kolorCzcionki, 0x0000FF);
}

// The tree window's list printed from the list itself: its first column never,
// a hidden column not, and the shown ones with the widths of their places and
// the alignment the list gives them.
TEST(TreeListPrintout, TheListItselfIsPrinted)
{
    QStandardItemModel model(2, 5);
    const QStringList naglowki{QStringLiteral("Obraz"), QStringLiteral("LP"), QStringLiteral("Imię"),
                               QStringLiteral("Nazwisko"), QStringLiteral("Data ur.")};
    model.setHorizontalHeaderLabels(naglowki);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k) {
            // Each text names its own place, so "1-4" is the second row's fifth column and a
            // shifted column shows at once.
            auto* item = new QStandardItem(QStringLiteral("%1-%2").arg(r).arg(k));
            // Only the date column is aligned to the right; the printout tells it from the others
            // by paragraph style 3 against 5.
            if (k == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model.setItem(r, k, item);
        }
    QTreeView lista;
    lista.setModel(&model);
    lista.header()->hideSection(1); // "LP"
    std::shared_ptr<const ReportDocument> pokazany;
    // There is no fixture here, so the test keeps the preview service itself. It is put back
    // before the first assertion that can end the test, because the replacement refers to a local
    // variable.
    const auto poprzedni = ReportCanvas::instance().Uslugi.showPreview;
    ReportCanvas::instance().Uslugi.showPreview = [&pokazany](std::shared_ptr<const ReportDocument> d) {
        pokazany = d;
    };
    DrukujListeOsobWidoku(QStringLiteral("Drzewo"), lista, true);
    ReportCanvas::instance().Uslugi.showPreview = poprzedni;
    ASSERT_TRUE(pokazany);
    EXPECT_TRUE(pokazany->landscape);
    const ReportTable& t = pokazany->blocks.back().asTable();
    // One heading row and two data rows. Of the five columns the first and the hidden "LP" are
    // left out, so each row has three cells.
    ASSERT_EQ(t.rows.size(), 3u);
    ASSERT_EQ(t.rows[0].cells.size(), 3u);
    EXPECT_EQ(t.rows[0].cells[0].blocks.front().plainText(), QStringLiteral("Imię"));
    EXPECT_EQ(t.rows[0].cells[0].bestWidth, 50); // the place of the list's third column
    EXPECT_EQ(t.rows[0].cells[2].bestWidth, 530);
    EXPECT_EQ(t.rows[2].cells[2].blocks.front().plainText(), QStringLiteral("1-4"));
    EXPECT_EQ(t.rows[2].cells[2].blocks.front().paraStyle, 3);
    EXPECT_EQ(t.rows[2].cells[0].blocks.front().paraStyle, 5);
}
