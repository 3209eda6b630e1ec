/*
 * Drives the GEDCOM export window over the chart fixture's family and checks the files it writes,
 * the messages it raises and the state it leaves in baza. SetUp adds views and points the data
 * path and the work folder into a temporary directory. exportView then prepares the window, enters
 * a path, presses the export button and returns the lines written, which records and links reduce
 * to comparable id sets. Messages collect in MessageScript across runs, so a test that counts them
 * after several runs resets it first.
 */
#include "../../chart/ChartTestSupport.h"
#include "../../platform/FailingFileOperations.h"
#include "InterfaceLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cerrno>
#include <optional>

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/ui/TFormGedcomEksport.h"
#include "model/TWidok.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

using orma::MessageKind;
using orma::MessageScript;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A file that cannot be opened gives an empty list, just as an empty file does. Only CR LF
// separates lines, so a file written with LF alone would come back as one line.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The CR LF after the last line would leave an empty part. Skipping it lets callers expect "0
    // TRLR" from last().
    return QString::fromUtf8(bytes).split(u("\r\n"), Qt::SkipEmptyParts);
}

// The family of the chart fixture, with three saved views, in the export window.
class ExportWindowTest : public orma::test::ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // The views are added out of alphabetical order, so a sorted list cannot come about by
        // chance. The default view shares person 110 with "Antenaci", so its absence from the list
        // cannot be put down to its person.
        view(900, "Potomkowie Piotra", 103);
        view(901, "bez osoby", -1);
        view(TWidok::IdDomyslny, "domyślny", 110);
        view(902, "Antenaci", 110);
        // The data path is a global that outlives the test, so the old value is kept here for
        // TearDown to put back.
        m_plikDanych = gDataFilePath;
        // No such file is created. The window needs only the path: "Rodzina" from it becomes the
        // proposed Gedcom/Rodzina.ged in the work folder.
        gDataFilePath = m_dir.filePath(u("dane/Rodzina.kv"));
        okno.Baza = &baza;
        // The lambda captures the fixture, which is valid because the window is a member of it.
        // The returned path ends in a slash.
        okno.WorkFolder = [this] { return m_dir.filePath(u("praca/")); };
    }
    void TearDown() override
    {
        gDataFilePath = m_plikDanych;
        ChartTest::TearDown();
    }

    void view(int id, const char* nazwa, int osoba)
    {
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = u(nazwa);
        w->cIdOsoby = osoba;
        w->Ustawienia.Tryb = 1;
        baza.Widoki.Append(w);
    }

    // Keeps the display order, so a comparison checks the sorting as well as the content.
    QStringList comboTexts() const
    {
        QStringList t;
        for (int i = 0; i < okno.AdvComboBoxNazwaDrzewa->count(); ++i)
            t << okno.AdvComboBoxNazwaDrzewa->itemText(i);
        return t;
    }

    // Runs the export of the entry with that view id (-1 all data) into a file.
    QStringList exportView(int idWidoku, const QString& plik)
    {
        // The id must be set before the preparation, which preselects the entry from it. The path
        // comes afterwards, so that it replaces any proposed one.
        okno.IdWidoku = idWidoku;
        okno.PrzygotujOkno();
        okno.AdvFileNameEditProgram->setText(plik);
        // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
        // function with a result.
        EXPECT_TRUE(okno.BitBtn1Click());
        return readLines(plik);
    }

    // Ids of the records (0 @I<id>@ INDI / 0 @F<id>@ FAM) and of the links to them.
    static QSet<QString> records(const QStringList& lines)
    {
        // A set holds a repeated id once, so a record written twice would not raise the size.
        QSet<QString> s;
        // "0 @I103@ INDI" yields "@I103@". The anchors and the two letters keep out HEAD, TRLR and
        // the submitter's "@SUB1@".
        static const QRegularExpression re(u("^0 (@[IF]\\d+@) (INDI|FAM)$"));
        for (const QString& l : lines)
            if (const auto m = re.match(l); m.hasMatch())
                s.insert(m.captured(1));
        return s;
    }
    static QSet<QString> links(const QStringList& lines)
    {
        QSet<QString> s;
        // "1 FAMS @F503@" yields "@F503@", with the same @ signs as in records, so the two sets
        // can be compared directly.
        static const QRegularExpression re(u("^\\d (FAMS|FAMC|HUSB|WIFE|CHIL) (@[IF]\\d+@)$"));
        for (const QString& l : lines)
            if (const auto m = re.match(l); m.hasMatch())
                s.insert(m.captured(2));
        return s;
    }

    // Members are destroyed in reverse order: the window goes first, then the temporary folder,
    // and the message script last.
    orma::MessageScriptScope script;
    QTemporaryDir m_dir;
    QString m_plikDanych;
    TFormGedcomEksport okno;
};

} // namespace

TEST_F(ExportWindowTest, PreparationProposesTheFileAndListsTheViews)
{
    okno.IdWidoku = 900;
    // Showing the window must be enough to prepare it; this test never calls PrzygotujOkno itself.
    okno.show();
    EXPECT_EQ(okno.AdvFileNameEditProgram->text(), m_dir.filePath(u("praca/Gedcom/Rodzina.ged")));
    // All trees come first, then the views by name without regard to case: "bez osoby" stands
    // before "Potomkowie Piotra", although by character code "P" precedes "b". The default view is
    // left out.
    EXPECT_EQ(comboTexts(),
              (QStringList{u("<< Wszystkie drzewa >>"), u("Antenaci"), u("bez osoby"), u("Potomkowie Piotra")}));
    EXPECT_EQ(okno.WybranyWidok(), 900);

    // A path once entered stays; the list is filled anew and the preselection
    // wins again on every activation; unknown ids select all trees.
    okno.AdvFileNameEditProgram->setText(u("/inny/plik.ged"));
    // Index 1 is "Antenaci", view 902. If activation kept the user's choice, the first pass would
    // report 902 instead of 900.
    okno.AdvComboBoxNazwaDrzewa->setCurrentIndex(1);
    // 900 comes first, so the next id must really clear a selection. The default view exists but
    // is not listed, so it ends at -1 like the unknown 12345.
    for (const int id : {900, TWidok::IdDomyslny, -1, 12345}) {
        okno.IdWidoku = id;
        okno.FormActivate();
        EXPECT_EQ(okno.AdvFileNameEditProgram->text(), u("/inny/plik.ged"));
        // Four entries after each activation show that the list is rebuilt; appending would double
        // it.
        EXPECT_EQ(okno.AdvComboBoxNazwaDrzewa->count(), 4);
        EXPECT_EQ(okno.WybranyWidok(), id == 900 ? 900 : -1);
    }

    // Grid of the submitter.
    ASSERT_EQ(okno.ValueListEditor1->rowCount(), 10);
    EXPECT_EQ(okno.ValueListEditor1->horizontalHeaderItem(0)->text(), u("Nazwa pola"));
    EXPECT_EQ(okno.ValueListEditor1->horizontalHeaderItem(1)->text(), u("Wartość"));
    EXPECT_EQ(okno.ValueListEditor1->item(6, 0)->text(), u("_EMAIL"));
    // The prompts show in the empty fields; the values start empty.
    EXPECT_EQ(okno.Nadawca(), QStringList(10, QString()));
    // The position in this array is the grid row, so repeated prompts such as "Adres c.d." are
    // checked row by row.
    const char* prompts[] = {"Wpisz Imię i nazwisko", "Wpisz adres", "Adres c.d.", "Adres c.d.", "Państwo",
                             "Numer telefonu",        "Twój e-mail", "Uwagi",      "Uwagi c.d.", "Uwagi c.d."};
    for (int i = 0; i < 10; ++i) {
        // The value column holds line edits as cell widgets, not table items. The cast gives null
        // for anything else, and the assertion stops before it is used.
        const auto* pole = qobject_cast<QLineEdit*>(okno.ValueListEditor1->cellWidget(i, 1));
        ASSERT_TRUE(pole) << i;
        EXPECT_EQ(pole->placeholderText(), u(prompts[i]));
        EXPECT_TRUE(pole->text().isEmpty());
    }
}

TEST_F(ExportWindowTest, MultimediaControlsVisibility)
{
    struct Case
    {
        bool multimedia;
        int kopiowanie;
        bool listy;
        bool awatar;
    };
    // The lists follow the multimedia box alone. The avatar box needs both multimedia and copy
    // index 1, so {true, 0} hides only that one.
    const Case cases[] = {
        {true, 1, true, true}, {true, 0, true, false}, {false, 1, false, false}, {false, 0, false, false}};
    for (const Case& c : cases) {
        okno.CheckBoxMultimedia->setChecked(c.multimedia);
        okno.ComboBoxKopiowaniePlikow->setCurrentIndex(c.kopiowanie);
        // Called by hand because setChecked does not emit clicked().
        okno.CheckBoxMultimediaClick();
        // The window is never shown here, so isVisible() would be false for every child.
        // isHidden() reports the control's own flag.
        EXPECT_EQ(!okno.ComboBoxMultimdia->isHidden(), c.listy);
        EXPECT_EQ(!okno.ComboBoxKopiowaniePlikow->isHidden(), c.listy);
        EXPECT_EQ(!okno.CheckBoxWzglednaSciezka->isHidden(), c.listy);
        EXPECT_EQ(!okno.CheckBoxAddAvatary->isHidden(), c.awatar);
    }
}

TEST_F(ExportWindowTest, AllDataAndTheMultimediaFolder)
{
    // Nothing has created "out" yet, so the export has to make it as well as the media folder,
    // whose name derives from the file: Rodzina.ged gives Rodzina_MultimediaFiles.
    const QString plik = m_dir.filePath(u("out/Rodzina.ged"));
    const QStringList lines = exportView(-1, plik);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(44)});
    EXPECT_TRUE(QFileInfo(m_dir.filePath(u("out/Rodzina_MultimediaFiles"))).isDir());
    const QSet<QString> r = records(lines);
    EXPECT_EQ(r.size(), baza.GetOsobaCount(false) + baza.GetZwiazekCount(false));
    EXPECT_EQ(lines.last(), u("0 TRLR"));
    EXPECT_FALSE(baza.ZakresAktywny);

    // The submitter fields were left empty: only the name GEDCOM requires,
    // "Nieznany" without an author setting, and no prompt anywhere in the file.
    const qsizetype subm = lines.indexOf(u("0 @SUB1@ SUBM"));
    // indexOf gives -1 for a missing record, and the lines after it would then be read from the
    // start of the file.
    ASSERT_GE(subm, 0);
    EXPECT_EQ(lines.value(subm + 1), u("1 NAME Nieznany"));
    EXPECT_TRUE(lines.value(subm + 2).startsWith(u("0 "))) << lines.value(subm + 2).toStdString();
    for (const GedcomSubmitterRow& row : GedcomSubmitterRows())
        EXPECT_FALSE(lines.join(u("\n")).contains(row.Prompt)) << row.Prompt.toStdString();

    // What the user writes is written.
    qobject_cast<QLineEdit*>(okno.ValueListEditor1->cellWidget(0, 1))->setText(u("Jan Kowalski"));
    qobject_cast<QLineEdit*>(okno.ValueListEditor1->cellWidget(5, 1))->setText(u("123 456"));
    // exportView prepares the window again, so this also shows that preparation keeps the typed
    // fields. PHON directly follows NAME because the empty rows between them write no line.
    const QStringList filled = exportView(-1, plik);
    const qsizetype at = filled.indexOf(u("0 @SUB1@ SUBM"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(filled.value(at + 1), u("1 NAME Jan Kowalski"));
    EXPECT_EQ(filled.value(at + 2), u("1 PHON 123 456"));
    EXPECT_TRUE(filled.value(at + 3).startsWith(u("0 ")));
}

TEST_F(ExportWindowTest, TheClosingMessageCountsWhatTheFileDoesNotHold)
{
    // Two sources, one cited by a person: the file holds neither.
    for (int i = 0; i < 2; ++i) {
        auto* zrodlo = new TZrodlo;
        zrodlo->ID = baza.NextId();
        baza.AddZrodlo(zrodlo);
    }
    // One citation against two sources keeps the counts apart: the message must say 2 and 1, and
    // the uncited source counts too.
    auto* odwolanie = new TZrodloOdwolanie;
    odwolanie->ID = baza.NextId();
    odwolanie->IdObiektu = 103;
    odwolanie->TypObiektu = TZrodloOdwolanie::TypOsoba;
    odwolanie->IdZrodla = baza.GetZrodloItem(0, false)->ID;
    baza.AddOdwolanie(odwolanie);
    exportView(-1, m_dir.filePath(u("out/Rodzina.ged")));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_EQ(MessageScript::texts()[0], GetTekst(44) + u("\n\nNie zapisano w pliku GEDCOM:\nźródła: 2\n"
                                                          "odwołania do źródeł: 1"));
}

TEST_F(ExportWindowTest, OneViewWritesItsPersonsAndLinksOnlyWithinTheFile)
{
    const QStringList lines = exportView(900, m_dir.filePath(u("out/Piotr.ged")));
    const QSet<QString> r = records(lines);
    for (int id : {103, 106, 110, 111, 116, 123, 125})
        EXPECT_TRUE(r.contains(u("@I%1@").arg(id))) << id;
    // ancestors of Piotr and of his wife, and his brother's line, are not in his descendants' view
    for (int id : {101, 102, 104, 105, 117, 118, 119})
        EXPECT_FALSE(r.contains(u("@I%1@").arg(id))) << id;
    for (int id : {503, 504, 505, 506, 510})
        EXPECT_TRUE(r.contains(u("@F%1@").arg(id))) << id;
    for (int id : {501, 502, 507})
        EXPECT_FALSE(r.contains(u("@F%1@").arg(id))) << id;
    // This is a subset test: each link must name a record in the file. An empty set would pass
    // trivially, hence the second condition.
    EXPECT_TRUE(r.contains(links(lines)) && !links(lines).isEmpty());
    // The scope is the export's own: switched off once the run is over.
    EXPECT_FALSE(baza.ZakresAktywny);
    EXPECT_TRUE(baza.Zakres.isEmpty());
    // Person 101 is outside view 900, so a true answer shows that the scope no longer restricts
    // anything.
    EXPECT_TRUE(baza.IsInZakres(101));

    // A view without a person gives header, submitter and trailer only.
    const QStringList empty = exportView(901, m_dir.filePath(u("out/pusty.ged")));
    EXPECT_TRUE(records(empty).isEmpty());
    EXPECT_EQ(empty.last(), u("0 TRLR"));
}

TEST_F(ExportWindowTest, FailuresAreReportedAndNothingIsClaimed)
{
    // A plain file stands where the export needs a folder, so creating that folder fails whatever
    // the user's permissions.
    QFile blocker(m_dir.filePath(u("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case
    {
        const char* name;
        QString plik;
        int kopiowanie;
        MessageKind kind;
        QString text; // the beginning of the message
    };
    // With copy index 0 the missing folder is not created, so opening the file fails. The empty
    // text matches the beginning of any message, so that case checks only the kind.
    const Case cases[] = {
        {"no file", QString(), 1, MessageKind::Message, GetTekst(42)},
        {"folder blocked", m_dir.filePath(u("blocker/a.ged")), 1, MessageKind::Message, GetTekst(599)},
        {"missing folder", m_dir.filePath(u("brak/a.ged")), 0, MessageKind::Error, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageScript::reset();
        // A view rather than all data, so that the scope check below also covers a failed run of a
        // restricted export.
        okno.IdWidoku = 900;
        okno.PrzygotujOkno();
        okno.AdvFileNameEditProgram->setText(c.plik);
        okno.ComboBoxKopiowaniePlikow->setCurrentIndex(c.kopiowanie);
        EXPECT_FALSE(okno.BitBtn1Click());
        ASSERT_EQ(MessageScript::records().size(), 1);
        EXPECT_EQ(MessageScript::records()[0].kind, c.kind);
        EXPECT_TRUE(MessageScript::records()[0].text.startsWith(c.text));
        EXPECT_FALSE(MessageScript::texts().contains(GetTekst(44)));
        if (!c.plik.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.plik));
        }
        EXPECT_FALSE(baza.ZakresAktywny);
    }
}

TEST_F(ExportWindowTest, ADiskErrorSaysTheFileWasNotWrittenAndWhyInTheInterfaceLanguage)
{
    using Fault = FailingFileOperations::Fault;
    struct Case
    {
        const char* name;
        bool english;
        Fault fault;
        int code;
        const char* text; // %1: the file
    };
    const Case cases[] = {
        {"disk full", false, Fault::ShortWrite, ENOSPC, "Nie można zapisać pliku GEDCOM: %1\n\nBrak miejsca na dysku."},
        {"device error at the sync", false, Fault::Sync, EIO,
         "Nie można zapisać pliku GEDCOM: %1\n\nBłąd wejścia-wyjścia: dysk zgłosił błąd zapisu."},
        {"disk full (English)", true, Fault::ShortWrite, ENOSPC,
         "Cannot save the GEDCOM file: %1\n\nThere is no space left on the disk."},
        {"read-only (English)", true, Fault::Rename, EROFS,
         "Cannot save the GEDCOM file: %1\n\nThe disk is read-only."},
    };
    const QString plik = m_dir.filePath(u("rodzina.ged"));
    {
        QFile old(plik);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stary plik");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroyed at the end of each pass, so the English interface cannot leak into the next
        // case.
        std::optional<orma::test::EnglishInterfaceScope> english;
        if (c.english) {
            english.emplace();
            ASSERT_TRUE(english->moduleLoaded && english->translated);
        }
        MessageScript::reset();
        okno.IdWidoku = -1;
        okno.PrzygotujOkno();
        okno.AdvFileNameEditProgram->setText(plik);
        okno.ComboBoxKopiowaniePlikow->setCurrentIndex(0);
        {
            // The fault lasts only for the click; the file checks below run against the real disk.
            FailingFileOperations disk(c.fault, c.code);
            EXPECT_FALSE(okno.BitBtn1Click());
        }
        ASSERT_EQ(MessageScript::records().size(), 1);
        EXPECT_EQ(MessageScript::records()[0].kind, MessageKind::Error);
        EXPECT_EQ(MessageScript::records()[0].text, u(c.text).arg(plik));
        QFile old(plik);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // Whether the write, the sync or the rename fails, the earlier file must keep its content.
        EXPECT_EQ(old.readAll(), QByteArray("stary plik"));
        // Hidden files are listed too, so a leftover temporary file with a dot name would be
        // noticed.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u("rodzina.ged")});
    }

    // Written, but the folder not synced: the closing message comes, after a word of the risk.
    MessageScript::reset();
    // The window is not prepared again: view id -1 and copy index 0 still stand from the last
    // pass.
    okno.AdvFileNameEditProgram->setText(plik);
    {
        FailingFileOperations disk(Fault::FolderSync, EIO);
        // By now the file is in place, so the run counts as a success despite the error, unlike
        // the faults above.
        EXPECT_TRUE(okno.BitBtn1Click());
    }
    ASSERT_EQ(MessageScript::records().size(), 2);
    EXPECT_TRUE(MessageScript::records()[0].text.startsWith(u("Plik %1 został zapisany, ale").arg(plik)));
    EXPECT_TRUE(MessageScript::records()[1].text.startsWith(GetTekst(44)));
}
