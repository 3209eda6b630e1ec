/*
 * Runs the report hub form mode by mode: captions and buttons, defaults and stored keys, the
 * choices for history and grave cards, the import, and the family form page with its colours. A
 * test sets Tryb and calls Aktywuj, which prepares the page from the settings, and then presses a
 * button; the settings go back to kv8.ini when a report is generated, not on activation. The
 * fixture gives each test its own database and folder and restores the globals afterwards.
 * Messages are collected by MessageScript and compared whole or by a fixed part.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "datafile/TDM.h"
#include "platform/IniFile.h"
#include "reports/ReportCanvas.h"
#include "foundation/UstawieniaGlobalne.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"

namespace {

// Each test starts with an empty database and an empty folder, so the first activation finds no
// stored settings and has to use the defaults.
class Hub : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_baza = gBaza;
        gBaza = &baza;
        m_config = gConfigFolder;
        gConfigFolder = dir.path() + QLatin1Char('/');
        m_reports = ReportCanvas::reportsFolder;
        ReportCanvas::reportsFolder = [this]() -> QString { return dir.path() + QLatin1Char('/'); };
        orma::MessageScript::reset();
    }
    void TearDown() override
    {
        ReportCanvas::reportsFolder = m_reports;
        gConfigFolder = m_config;
        gBaza = m_baza;
        orma::MessageScript::reset();
    }
    // Reads kv8.ini as plain lines, so the keys come back in the order they stand in the file. A
    // missing file and a missing section both give an empty list, which the caller cannot tell
    // apart.
    QStringList keys(const QString& section)
    {
        QFile f(dir.filePath(QStringLiteral("kv8.ini")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        bool in = false;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QString l = QString::fromUtf8(line).trimmed();
            // Each heading switches collecting on or off, so the keys of other sections stay out.
            // A key is the text before the first equals sign, so a value may contain further ones.
            if (l.startsWith(QLatin1Char('[')))
                in = l == QLatin1Char('[') + section + QLatin1Char(']');
            else if (in && l.contains(QLatin1Char('=')))
                out << l.section(QLatin1Char('='), 0, 0);
        }
        return out;
    }

    QTemporaryDir dir;
    KVBaza baza;

private:
    KVBaza* m_baza = nullptr;
    QString m_config;
    std::function<QString()> m_reports;
};

} // namespace

TEST_F(Hub, CaptionsAndButtonsPerMode)
{
    TFormRaportHistoriaRodziny hub;
    // pdf tells whether the mode offers the PDF button; the three reports do and the two exports
    // do not.
    const struct
    {
        int tryb;
        const char* caption;
        bool pdf;
    } cases[] = {{4, "Weryfikacja danych", true},
                 {6, "Duplikaty osób", true},
                 {8, "Karty grobów", true},
                 {5, "Eksport do formatu vCard", false},
                 {50, "Eksport do formatu GraphViz", false}};
    for (const auto& c : cases) {
        // One form goes through all the modes, so every activation also has to undo what the mode
        // before it left behind.
        hub.Tryb = c.tryb;
        hub.Aktywuj();
        EXPECT_EQ(hub.windowTitle(), QString::fromUtf8(c.caption)) << c.tryb;
        // isHidden asks for the button's own flag and works although the form is not shown;
        // isVisible would be false for every widget in it.
        EXPECT_EQ(!hub.BitBtn4->isHidden(), c.pdf) << c.tryb;
        EXPECT_TRUE(hub.BitBtnJPEG->isHidden());
        EXPECT_EQ(hub.BitBtn2->text(), QStringLiteral("Generuj"));
    }
    // isVisibleTo answers whether a widget would appear if the form were shown, so pages can be
    // compared without opening a window.
    hub.Tryb = 50;
    hub.Aktywuj();
    EXPECT_FALSE(hub.CheckBoxTylkoZyjace->isVisibleTo(&hub)); // the file name alone
    hub.Tryb = 5;
    hub.Aktywuj();
    EXPECT_TRUE(hub.CheckBoxTylkoZyjace->isVisibleTo(&hub));

    // An empty file name: said, nothing written, the window stays.
    hub.AdvFileNameEditPlikvCard->clear();
    hub.BitBtn2Click();
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(271)});
    EXPECT_EQ(hub.result(), 0);

    // No persons: a vCard file of zero bytes and the count 0.
    orma::MessageScript::reset();
    const QString vcf = dir.filePath(QStringLiteral("k.vcf"));
    hub.AdvFileNameEditPlikvCard->setText(vcf);
    hub.BitBtn2Click();
    EXPECT_TRUE(QFile::exists(vcf));
    EXPECT_EQ(QFile(vcf).size(), 0);
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    // Only the end of the message is compared, since the count is what matters here.
    EXPECT_TRUE(orma::MessageScript::texts()[0].endsWith(QStringLiteral("kontaktów: 0")));

    // Graphviz closes with OK.
    hub.Tryb = 50;
    hub.Aktywuj();
    hub.AdvFileNameEditPlikvCard->setText(dir.filePath(QStringLiteral("g.dot")));
    hub.BitBtn2Click();
    EXPECT_EQ(hub.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("g.dot"))));

    // The PDF button sets the flag; the next activation clears it.
    hub.Tryb = 8;
    hub.Aktywuj();
    hub.BitBtn4Click();
    EXPECT_TRUE(hub.PdfRequested);
    hub.Aktywuj();
    EXPECT_FALSE(hub.PdfRequested);
}

TEST_F(Hub, FirstUseDefaultsAndStoredKeys)
{
    TFormRaportHistoriaRodziny hub;
    hub.Tryb = 6;
    hub.Aktywuj();
    // The boxes are found by object name among all the form's children, and true adds 1 to the
    // count.
    int ticked = 0;
    for (QCheckBox* c : hub.findChildren<QCheckBox*>())
        if (c->objectName().startsWith(QLatin1String("CheckBoxDuplicat")) ||
            c->objectName() == QLatin1String("CheckBoxIDFirst"))
            ticked += c->isChecked();
    // These eleven boxes and the two lists for the kind of date make up the thirteen keys that the
    // section Duplicats receives below.
    EXPECT_EQ(ticked, 11);
    EXPECT_EQ(hub.AdvComboBoxDataUrType->currentText(), QStringLiteral("tylko rok"));
    EXPECT_EQ(hub.AdvComboBoxDataZgType->currentText(), QStringLiteral("tylko rok"));

    hub.Tryb = 2;
    hub.Aktywuj();
    EXPECT_EQ(hub.LabeledEditRaportName->text(), QStringLiteral("Mapa miejsc"));
    EXPECT_EQ(hub.AdvEditSzerokoscMapy->text(), QStringLiteral("500"));
    EXPECT_EQ(hub.AdvEditWysokoscMapy->text(), QStringLiteral("500"));
    EXPECT_EQ(hub.AdvEditSzerokoscListy->text(), QStringLiteral("440"));
    EXPECT_EQ(hub.AdvFileNameEditPlikStartowy->text(), dir.path() + QStringLiteral("/mapa.html"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("kv8.ini")))); // activation writes nothing

    // One value is moved off its default, so that the 640 read back later can only have come from
    // the file.
    hub.AdvEditSzerokoscMapy->setText(QStringLiteral("640"));
    hub.BitBtn2Click();
    EXPECT_EQ(hub.result(), QDialog::Accepted);
    // The lists are compared in order, so the sequence in which the keys are written counts as
    // well as their names.
    EXPECT_EQ(keys(QStringLiteral("Ustawienia")),
              (QStringList{QStringLiteral("Miejsca_Tytul"), QStringLiteral("Miejsca_Mapa_W"),
                           QStringLiteral("Miejsca_Mapa_H"), QStringLiteral("Miejsca_Lista_W"),
                           QStringLiteral("Miejsca_NazwaPliku")}));
    // The 1 is typed but never confirmed; the next activation has to drop it and bring back the
    // stored 640.
    hub.AdvEditSzerokoscMapy->setText(QStringLiteral("1"));
    hub.Aktywuj();
    EXPECT_EQ(hub.AdvEditSzerokoscMapy->text(), QStringLiteral("640"));

    hub.Tryb = 6;
    hub.Aktywuj();
    // Both controls are moved away from their first-use state, so what comes back after the next
    // activation is known to be stored.
    hub.CheckBoxDuplicatRodz->setChecked(false);
    hub.AdvComboBoxDataZgType->setCurrentIndex(1);
    hub.BitBtn2Click();
    EXPECT_EQ(
        keys(QStringLiteral("Duplicats")),
        (QStringList{QStringLiteral("DuplicatNaz"), QStringLiteral("DuplicatImie"), QStringLiteral("DuplicatRodz"),
                     QStringLiteral("DuplicatPrzyrostek"), QStringLiteral("DuplicatDataUR"),
                     QStringLiteral("DuplicatDataZG"), QStringLiteral("DuplicatDataURType"),
                     QStringLiteral("DuplicatDataZGType"), QStringLiteral("DuplicatImieOjca"),
                     QStringLiteral("DuplicatImieMatki"), QStringLiteral("DuplicatDaneRodz"),
                     QStringLiteral("DuplicatDaneZwiazkow"), QStringLiteral("IDFirst")}));
    // Ticked again without confirming: activation follows the file and not the state the box was
    // left in.
    hub.CheckBoxDuplicatRodz->setChecked(true);
    hub.Aktywuj();
    EXPECT_FALSE(hub.CheckBoxDuplicatRodz->isChecked());
    EXPECT_EQ(hub.AdvComboBoxDataZgType->currentIndex(), 1);
}

TEST_F(Hub, HistoryChoicesAndGraveCardScope)
{
    const struct
    {
        // The three numbers are positions in the choice lists for events, pictures and monographs;
        // the flags are the options expected from them. Position 0 takes all events but leaves
        // pictures and monographs out. Position 1 takes all pictures and monographs, while 3 for
        // pictures and 2 for monographs include them without the flag for all.
        int zd, mm, mono;
        bool all, mmIn, mmAll, monoIn, monoAll;
    } cases[] = {{0, 0, 0, true, false, false, false, false},
                 {1, 1, 1, false, true, true, true, true},
                 {1, 3, 2, false, true, false, true, false}}; // "Domyślne [Profilowe]" as "Tylko publiczne"
    for (const auto& c : cases) {
        const OpcjeHistoriiRodziny o = OpcjeHistorii(QStringLiteral("Nowak"), c.zd, c.mm, c.mono);
        EXPECT_EQ(o.zdarzeniaWszystkie, c.all);
        EXPECT_EQ(o.multimedia, c.mmIn);
        EXPECT_EQ(o.multimediaWszystkie, c.mmAll);
        EXPECT_EQ(o.monografie, c.monoIn);
        EXPECT_EQ(o.monografieWszystkie, c.monoAll);
    }
    TFormRaportHistoriaRodziny hub;
    // click() emits clicked as a user's press does, which setChecked does not.
    hub.RadioButtonKGZakresFiltrSingle->click();
    // With a single card chosen, this way of grouping is closed while the one by family stays
    // open; choosing all cards opens it again.
    EXPECT_FALSE(hub.RadioButtonKGGrupujCm->isEnabled());
    EXPECT_TRUE(hub.RadioButtonKGGrupujRodzina->isEnabled());
    EXPECT_EQ(hub.OpcjeKart().zakres, OpcjeKartGrobow::Wybrana);
    hub.RadioButtonKGZakresAll->click();
    EXPECT_TRUE(hub.RadioButtonKGGrupujCm->isEnabled());
}

TEST_F(Hub, ImportPageMessagesAndNoChangeOnFailure)
{
    // The open data: one person. The source file: two persons in a union.
    auto* obecna = new TDaneOsoby;
    // The file to be imported also has a person with Id 1, so the import meets a number that is
    // already taken.
    obecna->Id = 1;
    obecna->ImiePierwsze = QStringLiteral("Obecna");
    baza.AddOsoba(obecna);
    {
        // The source database exists only inside this block; afterwards the saved file is all that
        // the import can work from.
        KVBaza z;
        for (int id : {1, 2}) {
            auto* o = new TDaneOsoby;
            o->Id = id;
            o->ImiePierwsze = QStringLiteral("Z%1").arg(id);
            z.AddOsoba(o);
        }
        z.ID = 10;
        TDM dm;
        // The other file names its first user field its own way.
        UstawieniaGlobalne::Pole1 = QStringLiteral("Herb innego pliku");
        // Saved while Pole1 holds the other name. The setting is changed back right after, so an
        // import that took over the file's field name would show at the end.
        ASSERT_TRUE(dm.ZapiszBaze(z, dir.filePath(QStringLiteral("inny.kv")), false, false, false));
        UstawieniaGlobalne::Pole1 = QStringLiteral("Herb");
    }
    TFormRaportHistoriaRodziny hub;
    hub.Tryb = 3;
    hub.Aktywuj();
    EXPECT_EQ(hub.BitBtn2->text(), QStringLiteral("Importuj"));
    hub.BitBtn2Click();
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(271)});

    orma::MessageScript::reset();
    hub.AdvFileNameEditKV->setText(dir.filePath(QStringLiteral("inny.kv")));
    // A good file is not enough by itself: until RadioButton4 is ticked further down, the click
    // ends in text 11.
    hub.BitBtn2Click();
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(11)});

    // An unreadable file changes nothing, "Usuń dane przed importem" or not.
    orma::MessageScript::reset();
    const QString zly = dir.filePath(QStringLiteral("zly.kv"));
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nie xml");
    // Closed at once so that the buffered text is on disk before the import reads the file.
    f.close();
    hub.AdvFileNameEditKV->setText(zly);
    hub.RadioButton4->setChecked(true);
    // Deletion is asked for on purpose: the open person must still be there after the failed
    // import, so nothing may be removed before the file has proved readable.
    hub.CheckBoxUsun->setChecked(true);
    hub.BitBtn2Click();
    // One message, with the reason.
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts().last().contains(QStringLiteral(" : [") + zly + QLatin1Char(']')));
    EXPECT_TRUE(orma::MessageScript::texts().last().contains(QStringLiteral("Błędna struktura pliku XML")));
    EXPECT_EQ(baza.GetOsobaCount(false), 1);
    EXPECT_FALSE(hub.Zaimportowano);

    // Everything of the good file, twice: two copies beside the open person.
    orma::MessageScript::reset();
    // RadioButton4 stays ticked from the failed attempt, so only the deletion and the file name
    // have to be changed.
    hub.CheckBoxUsun->setChecked(false);
    hub.AdvFileNameEditKV->setText(dir.filePath(QStringLiteral("inny.kv")));
    hub.BitBtn2Click();
    hub.BitBtn2Click();
    // One open person and two from each run make 1 + 2 + 2 = 5, so neither the shared Id nor the
    // repeated import merges anyone.
    EXPECT_EQ(baza.GetOsobaCount(false), 5);
    ASSERT_EQ(orma::MessageScript::texts().size(), 2);
    EXPECT_TRUE(
        orma::MessageScript::texts()[0].startsWith(QStringLiteral("Dane zostały zaimportowane\n\nLiczba osób:   2\n")))
        << orma::MessageScript::texts()[0].toStdString();
    EXPECT_TRUE(hub.Zaimportowano);
    // Reading the other file must leave the global pointer on the open database, the one the rest
    // of the program works with.
    EXPECT_EQ(gBaza, &baza);
    // The file read for the import leaves the program's field names alone.
    EXPECT_EQ(UstawieniaGlobalne::Pole1, QStringLiteral("Herb"));
    // The fixture does not keep Pole1, so the test empties the setting itself.
    UstawieniaGlobalne::Pole1.clear();
}

TEST_F(Hub, FamilyFormPage)
{
    QStringList otwarte;
    // Finished files would be handed to this service for opening; the test notes their paths in a
    // list and puts the service back on its last line.
    const auto open = ReportCanvas::instance().Uslugi.openFile;
    ReportCanvas::instance().Uslugi.openFile = [&otwarte](const QString& p) { otwarte << p; };
    TFormRaportHistoriaRodziny hub;
    hub.Tryb = 7;
    hub.Aktywuj();
    EXPECT_EQ(hub.BitBtn2->text(), QStringLiteral("Generuj PDF"));
    EXPECT_FALSE(hub.BitBtnJPEG->isHidden());
    EXPECT_TRUE(hub.BitBtn4->isHidden());
    EXPECT_EQ(hub.AdvComboBoxStylRamki->currentText(), QStringLiteral("owalna"));
    EXPECT_EQ(hub.AdvComboBoxGrubosc->currentText(), QStringLiteral("6"));
    // Both boxes are first moved off position 0, so the parents' return to 0 is seen to come from
    // the grandparents' choice and not from a default.
    hub.AdvComboBoxShowGrandParents->setCurrentIndex(2);
    hub.AdvComboBoxShowParents->setCurrentIndex(1);
    hub.AdvComboBoxShowGrandParents->setCurrentIndex(0); // "zawsze"
    EXPECT_EQ(hub.AdvComboBoxShowParents->currentIndex(), 0);
    EXPECT_FALSE(hub.AdvComboBoxShowParents->isEnabled());

    // "Ustawienia wydruku..." without a page's persons: the sample goes to Raporty/.
    hub.AdvComboBoxOpcjaWydrukuZdjec->setCurrentIndex(0);
    // Position 0 fills with a colour, so no background picture has to be chosen for the sample.
    hub.AdvComboBoxRodzajWypelnienia->setCurrentIndex(0);
    hub.BitBtnJPEG->click();
    ASSERT_EQ(otwarte.size(), 1) << orma::MessageScript::texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(otwarte[0].endsWith(QStringLiteral("Raporty/formularz_rodzinny.jpg")));
    EXPECT_TRUE(QFile::exists(otwarte[0]));
    EXPECT_FALSE(keys(QStringLiteral("RaportWidokRodzina")).isEmpty()); // stored on generating
    ReportCanvas::instance().Uslugi.openFile = open;
}

// The family-form page's nine colour panels: read from the settings, changed
// through the colour dialog (cancel changes nothing), the gradient's two
// swapped, all stored again; the fill kind shows its own controls and the
// frame style decides the picture's background and border.
TEST_F(Hub, FamilyFormColourPanels)
{
    {
        // The colour is stored before the form exists, so its first activation finds it.
        // UpdateFile has to come before that activation, as the page reads the settings from the
        // file.
        IniFile ini(dir.filePath(QStringLiteral("kv8.ini")));
        ini.WriteInteger(QStringLiteral("RaportWidokRodzina"), QStringLiteral("KolorTlo"), 0x0000FF);
        ini.UpdateFile();
    }
    QStringList otwarte;
    const auto open = ReportCanvas::instance().Uslugi.openFile;
    ReportCanvas::instance().Uslugi.openFile = [&otwarte](const QString& p) { otwarte << p; };
    // A default QColor is invalid, which is also what Qt's colour dialog returns on cancel. Giving
    // it a value later makes the same service answer like a confirmed choice.
    QColor odpowiedz;
    QList<QColor> starty;
    ReportHubServices uslugi;
    uslugi.wyborKoloru = [&](const QColor& start, QWidget*) {
        starty << start;
        return odpowiedz;
    };
    QString tlo;
    // With tlo empty the answer is empty. Otherwise the service returns the given folder and the
    // name together, so the page gets a full path that it has to shorten.
    uslugi.wyborTla = [&tlo](QWidget*, const QString& folder) -> QString { return tlo.isEmpty() ? tlo : folder + tlo; };
    TFormRaportHistoriaRodziny hub(nullptr, uslugi);
    hub.Tryb = 7;
    hub.Aktywuj();
    QPushButton* const panele[] = {
        hub.AdvComboBoxTitleFontColor, hub.PanelZdjeciaKolorTlo, hub.PanelZdjeciaKolorBorder, hub.CheckBoxRamkaDaneTlo,
        hub.CheckBoxRamkaDaneBorder,   hub.PanelLinieKolor,      hub.PanelTextColor,          hub.PanelElementKolorFrom,
        hub.PanelElementKolorTo};
    // A missing panel ends the test here, before the clicks below would go through a null pointer.
    for (QPushButton* p : panele)
        ASSERT_NE(p, nullptr);
    EXPECT_EQ(TFormRaportHistoriaRodziny::KolorPanelu(hub.PanelZdjeciaKolorTlo), 0x0000FF);
    // Only KolorTlo was stored, so this panel shows its default.
    EXPECT_EQ(TFormRaportHistoriaRodziny::KolorPanelu(hub.PanelLinieKolor), 0x646464);
    // The dialog starts at the panel's colour (red in the low byte); cancel keeps it.
    hub.PanelZdjeciaKolorTlo->click();
    EXPECT_EQ(starty.last(), QColor(255, 0, 0));
    EXPECT_EQ(TFormRaportHistoriaRodziny::KolorPanelu(hub.PanelZdjeciaKolorTlo), 0x0000FF);
    // Kept as an integer with red in the low byte, this colour reads 0x563412: 0x56 is blue, 0x34
    // green and 0x12 red.
    odpowiedz = QColor(0x12, 0x34, 0x56);
    // The gradient's first panel is left out so that its two ends differ; if both held the new
    // colour, the swap below would change nothing to check.
    for (QPushButton* p : panele)
        if (p != hub.PanelElementKolorFrom)
            p->click();
    EXPECT_EQ(TFormRaportHistoriaRodziny::KolorPanelu(hub.PanelTextColor), 0x563412);
    const int od = TFormRaportHistoriaRodziny::KolorPanelu(hub.PanelElementKolorFrom);
    hub.SpeedButtonZamienKolory->click();
    EXPECT_EQ(TFormRaportHistoriaRodziny::KolorPanelu(hub.PanelElementKolorFrom), 0x563412);
    EXPECT_EQ(TFormRaportHistoriaRodziny::KolorPanelu(hub.PanelElementKolorTo), od);

    // The fill kind: "Kolor" the gradient's controls, "Zdjęcie" the picture's.
    hub.AdvComboBoxRodzajWypelnienia->setCurrentIndex(0);
    EXPECT_TRUE(hub.PanelElementKolorFrom->isVisibleTo(&hub));
    EXPECT_TRUE(hub.SpeedButtonZamienKolory->isVisibleTo(&hub));
    EXPECT_FALSE(hub.ButtonDomyslny->isVisibleTo(&hub));
    EXPECT_FALSE(hub.CheckBoxRozciagnij->isVisibleTo(&hub));
    hub.AdvComboBoxRodzajWypelnienia->setCurrentIndex(1);
    EXPECT_FALSE(hub.PanelElementKolorTo->isVisibleTo(&hub));
    EXPECT_FALSE(hub.ComboBoxGradientTyp->isVisibleTo(&hub));
    EXPECT_TRUE(hub.AdvFileNameEditPlikGraficzny->isVisibleTo(&hub));
    // "Wybierz domyślne": the picture is kept by its name alone.
    tlo = QStringLiteral("tlo_ksiega.jpg");
    hub.ButtonDomyslny->click();
    EXPECT_EQ(hub.AdvFileNameEditPlikGraficzny->text(), QStringLiteral("tlo_ksiega.jpg"));
    // No frame: no picture background and no border colour to choose.
    hub.AdvComboBoxStylRamki->setCurrentIndex(0);
    EXPECT_FALSE(hub.CheckBoxDodajTlo->isEnabled());
    EXPECT_FALSE(hub.PanelZdjeciaKolorTlo->isEnabled());
    EXPECT_FALSE(hub.PanelZdjeciaKolorBorder->isEnabled());
    hub.AdvComboBoxStylRamki->setCurrentIndex(1);
    // With a frame the border colour is open again, but the background colour also depends on
    // CheckBoxDodajTlo: it is closed while the box is clear and opens when it is ticked.
    hub.CheckBoxDodajTlo->setChecked(false);
    EXPECT_TRUE(hub.PanelZdjeciaKolorBorder->isEnabled());
    EXPECT_FALSE(hub.PanelZdjeciaKolorTlo->isEnabled());
    hub.CheckBoxDodajTlo->setChecked(true);
    EXPECT_TRUE(hub.PanelZdjeciaKolorTlo->isEnabled());

    // Generating stores the colours; a fresh page reads them back.
    hub.AdvComboBoxOpcjaWydrukuZdjec->setCurrentIndex(0);
    // The checks above left the fill on the picture, so it goes back to the colour before the page
    // is drawn.
    hub.AdvComboBoxRodzajWypelnienia->setCurrentIndex(0);
    hub.BitBtnJPEG->click();
    ASSERT_EQ(otwarte.size(), 1);
    // Built without services, since this page chooses nothing and only reads what the first one
    // stored.
    TFormRaportHistoriaRodziny again;
    again.Tryb = 7;
    again.Aktywuj();
    // After the swap the gradient's first panel holds the picked colour like the other seven,
    // while the second has the former start colour and is checked apart.
    for (QPushButton* p : {again.AdvComboBoxTitleFontColor, again.PanelZdjeciaKolorTlo, again.PanelZdjeciaKolorBorder,
                           again.CheckBoxRamkaDaneTlo, again.CheckBoxRamkaDaneBorder, again.PanelLinieKolor,
                           again.PanelTextColor, again.PanelElementKolorFrom})
        EXPECT_EQ(TFormRaportHistoriaRodziny::KolorPanelu(p), 0x563412) << p->objectName().toStdString();
    EXPECT_EQ(TFormRaportHistoriaRodziny::KolorPanelu(again.PanelElementKolorTo), od);
    ReportCanvas::instance().Uslugi.openFile = open;
}
