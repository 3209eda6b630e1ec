// The family chronicle: the run on a pruned copy of the saved file, the
// chapter numbers, contents and indexes, the book's page labels and
// background, the folder and its attachments.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

#include "../model/ModelTestSupport.h"
#include "../platform/FileSizeLimit.h"
#include "../platform/ReadCalls.h"
#include "ReportTestSupport.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/TDM.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/DatabaseInUse.h"
#include "model/TKartaGrobu.h"
#include "model/TZdarzenie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/PdfLib.h"
#include "platform/RichTextFile.h"
#include "reports/KronikaRodzinna.h"
#include "reports/ReportCanvas.h"

using reports_test::pdfPages;
using reports_test::runTool;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF of `pages` pages each reading "<text> <n>".
void writePdf(const QString& path, int pages, const QString& text)
{
    QPdfWriter w(path);
    QPainter p(&w);
    QFont f = p.font();
    f.setPointSize(20);
    p.setFont(f);
    for (int i = 1; i <= pages; ++i) {
        if (i > 1)
            w.newPage();
        p.drawText(QPointF(300, 600), text + QLatin1Char(' ') + QString::number(i));
    }
}

// The labels a viewer shows, page by page, as qpdf reads them.
QStringList pageLabels(const QString& pdf)
{
    const QByteArray json =
        runTool(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=pagelabels"), pdf});
    QStringList out;
    const QJsonArray ranges = QJsonDocument::fromJson(json).object().value(QStringLiteral("pagelabels")).toArray();
    for (const QJsonValue& v : ranges) {
        const QJsonObject label = v.toObject().value(QStringLiteral("label")).toObject();
        QString text = label.value(QStringLiteral("/P")).toString();
        if (text.startsWith(QLatin1String("u:")))
            text.remove(0, 2); // qpdf marks text strings written in UTF-16
        out << text;
    }
    return out;
}

// The rows of a table of contents as "number title label", in order,
// joined by "|".
std::string contentsRows(const QString& page)
{
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\.\\s*(\\S.*?)\\s+([IVXLC]+\\.\\d+)\\s*$"),
                                        QRegularExpression::MultilineOption);
    QStringList out;
    for (auto it = row.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        out << m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1Char(' ') + m.captured(3);
    }
    return out.join(QLatin1Char('|')).toStdString();
}

// The text of the first page labelled so; empty when none is.
QString pageLabelled(const QStringList& pages, const QStringList& labels, const QString& label)
{
    const qsizetype i = labels.indexOf(label);
    return i >= 0 ? pages.value(i) : QString();
}

bool matches(const QString& text, const QString& pattern)
{
    return QRegularExpression(pattern).match(text).hasMatch();
}

class Chronicle : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_config = gConfigFolder;
        gConfigFolder = dir.path() + QStringLiteral("/config/");
        QDir().mkpath(gConfigFolder);
        Kronika::FolderProgramu = QStringLiteral(ORMA_BIN_DIR "/");
        m_open = ReportCanvas::instance().Uslugi.openFile;
        ReportCanvas::instance().Uslugi.openFile = [this](const QString& path) { opened << path; };
        m_capitals = UstawieniaGlobalne::NazwiskoDozeLitery;
        UstawieniaGlobalne::NazwiskoDozeLitery = false;
        OpisOsobyRaportu.InitByType(0);
        orma::MessageScript::reset();
        orma::MessageScript::setTestMode(true);
        plikDanych = dir.path() + QStringLiteral("/rodzina.kv");
        folder = dir.path() + QStringLiteral("/Kronika");
    }
    void TearDown() override
    {
        Kronika::FolderProgramu.clear();
        UstawieniaGlobalne::NazwiskoDozeLitery = m_capitals;
        ReportCanvas::instance().Uslugi.openFile = m_open;
        gConfigFolder = m_config;
        orma::MessageScript::reset();
        ModelTest::TearDown();
    }

    TDaneOsoby* person(int id, const QString& first, const QString& surname, int plec = 1)
    {
        return osoba(id, [&](TDaneOsoby& o) {
            o.ImiePierwsze = first;
            o.Nazwisko = surname;
            o.Plec = plec;
        });
    }
    TZdarzenie* historia(int id, const QString& nazwa, int akapity = 1)
    {
        auto* z = new TZdarzenie;
        z->ID = id;
        z->Nazwa = nazwa;
        QStringList opis;
        for (int i = 1; i <= akapity; ++i)
            opis << QStringLiteral("Akapit %1 opisu zdarzenia %2.").arg(i).arg(nazwa);
        z->Opis = opis.join(QStringLiteral("\r\n"));
        baza.AddZdarzenie(z);
        baza.Historia.append(id);
        return z;
    }
    // Persons, unions, three history events (the third one long), and with
    // the extras a grave card, a source with a citation, a group photo and a
    // person monograph.
    void fillEverything(bool extras = true)
    {
        person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"));
        person(2, QStringLiteral("Anna"), QStringLiteral("Kowal"), 0);
        person(3, QStringLiteral("Jan"), QStringLiteral("Nowak"));
        person(4, QStringLiteral("Piotr"), QStringLiteral("Zieliński"));
        zwiazek(10, 1, 2);
        historia(20, QStringLiteral("Przeprowadzka"));
        historia(21, QStringLiteral("Wojna"));
        historia(22, QStringLiteral("Budowa domu"), longEvent);
        baza.ID = 100;
        if (!extras)
            return;
        auto* karta = new TKartaGrobu;
        karta->ID = 30;
        karta->Nazwa = QStringLiteral("Grób rodziny Nowaków");
        karta->Osoby.append(1);
        baza.AddKartaGrobu(karta);
        auto* zrodlo = new TZrodlo;
        zrodlo->ID = 40;
        zrodlo->Nazwa = QStringLiteral("Księga parafialna");
        zrodlo->Autor = QStringLiteral("Parafia");
        baza.AddZrodlo(zrodlo);
        auto* odw = new TZrodloOdwolanie;
        odw->ID = 41;
        odw->IdObiektu = 1;
        odw->TypObiektu = TZrodloOdwolanie::TypOsoba;
        odw->IdZrodla = 40;
        odw->Prywatne = StatusPubliczny;
        baza.AddOdwolanie(odw);
        zrodlo->Odwolania.append(41);
        baza.FindOsoba(1)->Odwolania.append(41);
        auto* zg = new ZG_Zdjecie;
        zg->ID = 50;
        zg->Nazwa = QStringLiteral("Wesele");
        zg->Prywatne = StatusPubliczny;
        ZG_Element znacznik;
        znacznik.IdOsoby = 1;
        zg->Znaczniki.append(znacznik);
        baza.AddZdjecieGrupowe(zg);
        AddMonografia(baza, 4, 1, 0);
    }
    void save()
    {
        TDM dm;
        QString error;
        ASSERT_TRUE(dm.ZapiszBaze(baza, plikDanych, false, false, false, &error)) << error.toStdString();
        baza.PlikDanych = plikDanych;
        // The monograph of person 4 beside the file.
        const QString mono = dir.path() + QStringLiteral("/rodzina_monografie/");
        QDir().mkpath(mono);
        WriteRichTextFile(mono + QStringLiteral("4.rvf"), QStringLiteral("<p>Monografia Piotra</p>"));
    }
    // A chronicle in the folder, the options at their defaults but no
    // background and no viewer.
    std::unique_ptr<Kronika> chronicle()
    {
        auto k = std::make_unique<Kronika>(uslugi);
        EXPECT_TRUE(k->UstawKatalogKroniki(folder));
        k->PlikDanych = plikDanych;
        k->U.TloStron = false;
        k->U.PokazPoWygenerowaniu = false;
        k->U.NumeracjaRzymska = true;
        k->U.Naglowek = QStringLiteral("Kronika Nowaków");
        return k;
    }
    static void only(Kronika::Ustawienia& u, std::initializer_list<bool Kronika::Ustawienia::*> on)
    {
        for (bool Kronika::Ustawienia::*f :
             {&Kronika::Ustawienia::StronaTytulowa, &Kronika::Ustawienia::SpisTresci, &Kronika::Ustawienia::OdAutora,
              &Kronika::Ustawienia::Wstep, &Kronika::Ustawienia::HistoriaRodziny, &Kronika::Ustawienia::WstepDoOsob,
              &Kronika::Ustawienia::WykazOsob, &Kronika::Ustawienia::WstepDoZwiazkow,
              &Kronika::Ustawienia::WykazZwiazkow, &Kronika::Ustawienia::Monografie,
              &Kronika::Ustawienia::ZdjeciaGrupowe, &Kronika::Ustawienia::KartyGrobow, &Kronika::Ustawienia::Zrodla,
              &Kronika::Ustawienia::IndeksOsob, &Kronika::Ustawienia::Zalaczniki, &Kronika::Ustawienia::Zakonczenie})
            u.*f = false;
        for (bool Kronika::Ustawienia::*f : on)
            u.*f = true;
    }
    // The group-photo output stands in as a one-page PDF for the chronicles
    // made after.
    void photosWritten()
    {
        uslugi.zdjecieGrupowe = [](const ZG_Zdjecie& z, const Kronika::ZdjecieGrupowePdf& o, const QString& pdf) {
            writePdf(pdf, 1, z.Nazwa + QStringLiteral(" ") + o.stopka);
            return true;
        };
    }
    QString book() const { return folder + QStringLiteral("/kronika.pdf"); }

    int longEvent = 1;
    Kronika::Uslugi uslugi;
    QTemporaryDir dir;
    QString plikDanych;
    QString folder;
    QStringList opened;

private:
    QString m_config;
    bool m_capitals = false;
    std::function<void(const QString&)> m_open;
};

TEST(ChronicleLabels, RomanAndDecimalChapterNumbers)
{
    const struct
    {
        int n;
        const char* roman;
        const char* decimal;
    } cases[] = {{1, "I.", "1."},     {3, "III.", "3."},          {4, "IV.", "4."},    {9, "IX.", "9."},
                 {14, "XIV.", "14."}, {18, "XVIII.", "18."},      {19, "XIX.", "19."}, {20, "XX.", "20."},
                 {40, "XL.", "40."},  {1994, "MCMXCIV.", "1994."}};
    for (const auto& c : cases) {
        EXPECT_EQ(Kronika::LiczbaRzymska(c.n, true, true), QLatin1String(c.roman)) << c.n;
        EXPECT_EQ(Kronika::LiczbaRzymska(c.n, true, false), QLatin1String(c.decimal)) << c.n;
    }
    EXPECT_EQ(Kronika::LiczbaRzymska(17, false, true), QStringLiteral("XVII"));
}

// The numbering of a chronicle with every chapter and all data: a chapter
// with a list at its head takes two numbers, the list the first and its
// items the parts of the second; the contents number their rows 1, 2, ...
// and point to each chapter's first part; the lists, the index of persons
// and the descriptions refer to the parts by those numbers. Without grave
// cards their entry and their two numbers go and the later chapters move up.
TEST_F(Chronicle, ContentsNumberEveryChapterAndMoveUpWithoutData)
{
    fillEverything();
    save();
    photosWritten();
    auto k = chronicle();
    writePdf(dir.path() + QStringLiteral("/dodatek.pdf"), 2, QStringLiteral("Dodatek strona"));
    ASSERT_TRUE(k->DodajZalacznik(dir.path() + QStringLiteral("/dodatek.pdf")));
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()))
        << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(orma::MessageScript::texts(), QStringList());
    const QStringList pages = pdfPages(book());
    const QStringList labels = pageLabels(book());
    ASSERT_GE(pages.size(), 2);
    // The contents (second page): their own running numbers, each chapter's
    // title and the label of its first part.
    EXPECT_EQ(contentsRows(pages[1]), "1 Od autora I.1|2 Wstęp II.1|3 Historia rodziny III.1|"
                                      "4 Wstęp do wykazu osób V.1|5 Wykaz osób VI.1|"
                                      "6 Wstęp do wykazu związków VII.1|7 Wykaz związków VIII.1|8 Monografie IX.1|"
                                      "9 Zdjęcia grupowe XI.1|10 Karty grobów XIII.1|11 Źródła XV.1|"
                                      "12 Alfabetyczny indeks osób XVII.1|13 Załączniki XVIII.1|14 Zakończenie XX.1")
        << pages[1].toStdString();
    // Every page's label: the events in IV after their list in III, the
    // persons VI, the unions VIII, the monograph X, the photo XII, the card
    // XIV, the source XVI after their lists, the index of persons XVII, the
    // attached file (no label) after its list XVIII, the ending XX.
    EXPECT_EQ(labels, (QStringList{QString(),
                                   QString(),
                                   QStringLiteral("I.1"),
                                   QStringLiteral("II.1"),
                                   QStringLiteral("III.1"),
                                   QStringLiteral("IV.1"),
                                   QStringLiteral("IV.2"),
                                   QStringLiteral("IV.3"),
                                   QStringLiteral("V.1"),
                                   QStringLiteral("VI.1"),
                                   QStringLiteral("VI.2"),
                                   QStringLiteral("VI.3"),
                                   QStringLiteral("VI.4"),
                                   QStringLiteral("VII.1"),
                                   QStringLiteral("VIII.1"),
                                   QStringLiteral("IX.1"),
                                   QStringLiteral("X.1"),
                                   QStringLiteral("XI.1"),
                                   QStringLiteral("XII.1"),
                                   QStringLiteral("XIII.1"),
                                   QStringLiteral("XIV.1"),
                                   QStringLiteral("XV.1"),
                                   QStringLiteral("XVI.1"),
                                   QStringLiteral("XVII.1"),
                                   QStringLiteral("XVIII.1"),
                                   QString(),
                                   QString(),
                                   QStringLiteral("XX.1")}))
        << labels.join(u' ').toStdString();
    ASSERT_EQ(pages.size(), labels.size());
    // The printed labels are the viewer's.
    for (int i = 2; i < pages.size(); ++i) {
        if (!labels[i].isEmpty()) {
            EXPECT_TRUE(matches(pages[i], QStringLiteral("\\b") + QRegularExpression::escape(labels[i]) +
                                              QStringLiteral("(?![.\\d])")))
                << labels[i].toStdString() << "\n"
                << pages[i].toStdString();
        }
    }
    // The lists at the chapters' heads point to the parts of the next
    // chapter, each part holding what its row names.
    const struct
    {
        const char* list;
        const char* row; // a pattern
        const char* part;
        const char* holds;
    } lists[] = {
        {"III.1", "Przeprowadzka\\s+IV\\.1\\b", "IV.1", "Przeprowadzka"},
        {"III.1", "Wojna\\s+IV\\.2\\b", "IV.2", "Wojna"},
        {"III.1", "Budowa domu\\s+IV\\.3\\b", "IV.3", "Budowa domu"},
        {"IX.1", "\\bX\\.1\\b", "X.1", "Monografia Piotra"},
        {"XI.1", "Wesele\\s+XII\\.1\\b", "XII.1", "Wesele"},
        {"XIII.1", "Grób rodziny Nowaków\\s+XIV\\.1\\b", "XIV.1", "Grób rodziny Nowaków"},
        {"XV.1", "Księga parafialna\\s+XVI\\.1\\b", "XVI.1", "Księga parafialna"},
        {"XVIII.1", "dodatek\\s+XIX\\.1\\b", nullptr, nullptr},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.row);
        const QString list = pageLabelled(pages, labels, QLatin1String(l.list));
        EXPECT_TRUE(matches(list, QString::fromUtf8(l.row))) << list.toStdString();
        if (l.part) {
            EXPECT_TRUE(pageLabelled(pages, labels, QLatin1String(l.part)).contains(QString::fromUtf8(l.holds)));
        }
    }
    // The index of persons (XVII): the two Jan Nowak (VI.2 and VI.3) under
    // one entry.
    const QString index = pageLabelled(pages, labels, QStringLiteral("XVII.1"));
    EXPECT_TRUE(index.contains(QStringLiteral("Alfabetyczny indeks osób"))) << index.toStdString();
    for (const char* entry : {"Anna\\s+VI\\.1\\b", "Jan\\s+VI\\.2, VI\\.3\\b", "Piotr\\s+VI\\.4\\b"})
        EXPECT_TRUE(matches(index, QString::fromUtf8(entry))) << entry << "\n" << index.toStdString();
    // The descriptions name persons by the persons' chapter VI and unions by
    // the unions' chapter VIII: Anna's husband is VI.2; the union's page
    // names both spouses.
    const QString anna = pageLabelled(pages, labels, QStringLiteral("VI.1"));
    EXPECT_TRUE(matches(anna, QStringLiteral("Nowak Jan\\s+VI\\.2\\b"))) << anna.toStdString();
    const QString zwiazek = pageLabelled(pages, labels, QStringLiteral("VIII.1"));
    EXPECT_TRUE(matches(zwiazek, QStringLiteral("Jan Nowak\\s+VI\\.2\\b"))) << zwiazek.toStdString();
    EXPECT_TRUE(matches(zwiazek, QStringLiteral("Anna Kowal\\s+VI\\.1\\b"))) << zwiazek.toStdString();
    // qpdf finds the book sound; the title is set.
    int code = 0;
    runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), book()}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(
        QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {book()})).contains(QStringLiteral("Kronika Nowaków")));
    // The attached two-page file comes right before the ending, unchanged:
    // no header, no label.
    const int ending = static_cast<int>(pages.size()) - 1;
    EXPECT_TRUE(pages[ending - 2].contains(QStringLiteral("Dodatek strona 1")));
    EXPECT_TRUE(pages[ending - 1].contains(QStringLiteral("Dodatek strona 2")));
    EXPECT_FALSE(pages[ending - 1].contains(QStringLiteral("Kronika Nowaków")));
    EXPECT_FALSE(pages[ending - 1].contains(QStringLiteral("XIX")));

    // Without grave cards (pruned away with their person gone is not the
    // point: the file simply has none) their entry and both their numbers
    // go; the sources take XIII and XIV and the chapters after them move up.
    baza.KartyGrobow.Clear();
    save();
    orma::MessageScript::push(orma::Button::Yes); // replace the book
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()));
    const QStringList after = pdfPages(book());
    const QStringList afterLabels = pageLabels(book());
    EXPECT_EQ(contentsRows(after.value(1)), "1 Od autora I.1|2 Wstęp II.1|3 Historia rodziny III.1|"
                                            "4 Wstęp do wykazu osób V.1|5 Wykaz osób VI.1|"
                                            "6 Wstęp do wykazu związków VII.1|7 Wykaz związków VIII.1|"
                                            "8 Monografie IX.1|9 Zdjęcia grupowe XI.1|10 Źródła XIII.1|"
                                            "11 Alfabetyczny indeks osób XV.1|12 Załączniki XVI.1|"
                                            "13 Zakończenie XVIII.1");
    EXPECT_EQ(afterLabels.mid(19),
              (QStringList{QStringLiteral("XIII.1"), QStringLiteral("XIV.1"), QStringLiteral("XV.1"),
                           QStringLiteral("XVI.1"), QString(), QString(), QStringLiteral("XVIII.1")}))
        << afterLabels.join(u' ').toStdString();
    EXPECT_TRUE(matches(pageLabelled(after, afterLabels, QStringLiteral("XIII.1")),
                        QStringLiteral("Księga parafialna\\s+XIV\\.1\\b")));
    EXPECT_TRUE(matches(pageLabelled(after, afterLabels, QStringLiteral("XVI.1")), QStringLiteral("\\bXVII\\.1\\b")));
}

// A chronicle without monographs, group photos, grave cards and sources:
// those chapters take no number and the index of persons follows the
// unions; the attachments take two numbers while a listed file goes into
// the book and one when none can (missing, or no PDF), the ending after them.
TEST_F(Chronicle, ChaptersWithoutDataTakeNoNumbers)
{
    fillEverything(false);
    save();
    photosWritten();
    auto k = chronicle();
    writePdf(dir.path() + QStringLiteral("/dodatek.pdf"), 1, QStringLiteral("Dodatek strona"));
    ASSERT_TRUE(k->DodajZalacznik(dir.path() + QStringLiteral("/dodatek.pdf")));
    const QString kopia = k->FolderPdf() + QStringLiteral("dodatek.pdf");
    const std::string head =
        "1 Od autora I.1|2 Wstęp II.1|3 Historia rodziny III.1|4 Wstęp do wykazu osób V.1|5 Wykaz osób VI.1|"
        "6 Wstęp do wykazu związków VII.1|7 Wykaz związków VIII.1|8 Alfabetyczny indeks osób IX.1|9 Załączniki X.1|";
    const QStringList headLabels{QString(),
                                 QString(),
                                 QStringLiteral("I.1"),
                                 QStringLiteral("II.1"),
                                 QStringLiteral("III.1"),
                                 QStringLiteral("IV.1"),
                                 QStringLiteral("IV.2"),
                                 QStringLiteral("IV.3"),
                                 QStringLiteral("V.1"),
                                 QStringLiteral("VI.1"),
                                 QStringLiteral("VI.2"),
                                 QStringLiteral("VI.3"),
                                 QStringLiteral("VI.4"),
                                 QStringLiteral("VII.1"),
                                 QStringLiteral("VIII.1"),
                                 QStringLiteral("IX.1"),
                                 QStringLiteral("X.1")};
    const struct
    {
        const char* name;
        std::function<void()> prepare;
        std::string ending; // the ending's row of the contents
        QStringList tail;   // the labels after the attachments' list
        int messages;       // besides the question to replace the book
    } cases[] = {
        {"a file appended", [] {}, "10 Zakończenie XII.1", {QString(), QStringLiteral("XII.1")}, 0},
        {"the file missing", [&] { QFile::remove(kopia); }, "10 Zakończenie XI.1", {QStringLiteral("XI.1")}, 0},
        {"the file no PDF",
         [&] {
             QFile f(kopia);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("no PDF");
         },
         "10 Zakończenie XI.1",
         {QStringLiteral("XI.1")},
         1},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        orma::MessageScript::reset();
        if (!first)
            orma::MessageScript::push(orma::Button::Yes); // replace the book
        ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()))
            << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(orma::MessageScript::texts().size(), c.messages + (first ? 0 : 1))
            << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
        first = false;
        const QStringList pages = pdfPages(book());
        const QStringList labels = pageLabels(book());
        EXPECT_EQ(contentsRows(pages.value(1)), head + c.ending) << pages.value(1).toStdString();
        EXPECT_EQ(labels, headLabels + c.tail) << labels.join(u' ').toStdString();
        // The index of persons is chapter IX, the persons still VI; the
        // attachments' list points to chapter XI whether or not the file
        // went in.
        EXPECT_TRUE(
            matches(pageLabelled(pages, labels, QStringLiteral("IX.1")), QStringLiteral("Jan\\s+VI\\.2, VI\\.3\\b")));
        EXPECT_TRUE(
            matches(pageLabelled(pages, labels, QStringLiteral("X.1")), QStringLiteral("dodatek\\s+XI\\.1\\b")));
    }
}

// Page labels: the third part of chapter IV (the history's third event, its
// list being chapter III), three pages long, reads IV.3.1 to IV.3.3 printed
// and in the viewer's labels; a one-page part reads IV.1; decimal numbering
// gives 4.3.1. The title page has no header, only the date, centred; no page
// carries a footer text of its own.
TEST_F(Chronicle, PartPagesAreLabelledPrintedAndForTheViewer)
{
    longEvent = 130;
    fillEverything();
    save();
    auto k = chronicle();
    only(k->U, {&Kronika::Ustawienia::StronaTytulowa, &Kronika::Ustawienia::OdAutora, &Kronika::Ustawienia::Wstep,
                &Kronika::Ustawienia::HistoriaRodziny});
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()))
        << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
    const QStringList pages = pdfPages(book());
    const QStringList labels = pageLabels(book());
    ASSERT_EQ(labels.size(), pages.size());
    // title, I.1, II.1, III.1 (the list of events), IV.1, IV.2, IV.3.1 .. IV.3.3
    const QStringList expected{QString(),
                               QStringLiteral("I.1"),
                               QStringLiteral("II.1"),
                               QStringLiteral("III.1"),
                               QStringLiteral("IV.1"),
                               QStringLiteral("IV.2"),
                               QStringLiteral("IV.3.1"),
                               QStringLiteral("IV.3.2"),
                               QStringLiteral("IV.3.3")};
    EXPECT_EQ(labels, expected);
    for (int i = 1; i < pages.size() && i < expected.size(); ++i) {
        EXPECT_TRUE(pages[i].contains(expected[i])) << i << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Kronika Nowaków"))) << i;
    }
    // The title page: no header, the date (15 June 2024) alone.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Kronika Nowaków")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("15 czerwca 2024 r.")) ||
                pages[0].contains(QStringLiteral("15 czerwiec 2024 r.")))
        << pages[0].toStdString();

    // Decimal numbering and the date before the labels.
    k->U.NumeracjaRzymska = false;
    k->U.DataWStopce = true;
    orma::MessageScript::push(orma::Button::Yes);
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()));
    const QStringList decimal = pdfPages(book());
    EXPECT_TRUE(decimal.value(6).contains(QStringLiteral("15-06-2024 r. | Strona 4.3.1")))
        << decimal.value(6).toStdString();
    EXPECT_EQ(pageLabels(book()).value(6), QStringLiteral("4.3.1"));
}

// A description names a related person with the person's reference (the
// persons' chapter and the person's number) raised after the name and set
// off from it, so it never reads as part of the name or a date.
TEST_F(Chronicle, ReferencesStandRaisedApartFromTheNames)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Kowal"), 0);
    zwiazek(10, 1, 2);
    save();
    auto k = chronicle();
    only(k->U, {&Kronika::Ustawienia::WykazOsob});
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()))
        << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
    // Anna Kowal comes first, Jan Nowak second: her page names him as I.2.
    const QStringList pages = pdfPages(book());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Nowak Jan I\\.2\\b")).match(pages[0]).hasMatch())
        << pages[0].toStdString();
    // The words of her page with their boxes: the reference is a word of its
    // own, smaller and standing higher than the name before it.
    const QString words = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("1"), book(), QStringLiteral("-")}));
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                                 "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    struct Box
    {
        double yMin, yMax;
        QString text;
    };
    QList<Box> boxes;
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const auto m = it.next();
        boxes.append({m.captured(2).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    int found = 0;
    for (int i = 1; i < boxes.size(); ++i) {
        if (boxes[i].text != QStringLiteral("I.2"))
            continue;
        ++found;
        const Box& name = boxes[i - 1];
        EXPECT_LT(boxes[i].yMax - boxes[i].yMin, name.yMax - name.yMin) << name.text.toStdString();
        EXPECT_LT(boxes[i].yMax, name.yMax) << name.text.toStdString();
    }
    EXPECT_GE(found, 1) << words.toStdString();
}

// The index of persons files a surname under its key in capitals exactly
// when the user's option shows surnames in capitals.
TEST_F(Chronicle, IndexOfPersonsKeysFollowTheCapitalSurnamesOption)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    person(2, QStringLiteral("Ewa"), QStringLiteral("Zaręba"), 0);
    person(3, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    save();
    auto k = chronicle();
    only(k->U, {&Kronika::Ustawienia::WykazOsob, &Kronika::Ustawienia::IndeksOsob});
    k->U.Naglowek = QStringLiteral("Kronika"); // no surname in the header
    for (const bool capitals : {false, true}) {
        SCOPED_TRACE(capitals ? "capitals" : "as stored");
        UstawieniaGlobalne::NazwiskoDozeLitery = capitals;
        orma::MessageScript::reset();
        orma::MessageScript::push(orma::Button::Yes); // replace the book of the first round
        ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()))
            << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
        const QString index = pdfPages(book()).last();
        ASSERT_TRUE(index.contains(QStringLiteral("Alfabetyczny indeks osób"))) << index.toStdString();
        for (const char* surname : {"Nowak", "Zaręba"}) {
            const QString stored = QString::fromUtf8(surname);
            const QString upper = stored.toUpper();
            EXPECT_EQ(index.contains(upper), capitals) << surname << "\n" << index.toStdString();
            EXPECT_EQ(index.contains(stored), !capitals) << surname << "\n" << index.toStdString();
        }
    }
}

// A stop after the persons, a failure to read the data, and nothing chosen
// leave the previous book as it was; the database in use stays the open
// one, so saving it goes on meanwhile; the busy state comes back.
TEST_F(Chronicle, StopsFailuresAndEmptyRunsKeepThePreviousBook)
{
    fillEverything();
    save();
    auto k = chronicle();
    only(k->U, {&Kronika::Ustawienia::OdAutora, &Kronika::Ustawienia::WykazOsob, &Kronika::Ustawienia::WykazZwiazkow,
                &Kronika::Ustawienia::Zakonczenie});
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()));
    const QByteArray before = readAll(book());
    ASSERT_FALSE(before.isEmpty());
    // The book is readable by others as any new file, not private as the
    // temporary it was written to.
    EXPECT_TRUE(QFile::permissions(book()).testFlag(QFileDevice::ReadOther));

    bool saved = false;
    KVBaza* during = nullptr;
    k->akcja = [&](const QString& tekst) {
        if (tekst.startsWith(QStringLiteral("generowanie: Dane związków"))) {
            k->Przerwano = true;
            during = gBaza;
            TDM dm;
            saved = dm.ZapiszBaze(baza, dir.path() + QStringLiteral("/inny.kv"), false, false, false);
        }
    };
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        QString message;
    };
    const Case cases[] = {
        {"stopped after the persons", [] {}, QStringLiteral("Operacja została przerwana!")},
        {"data file missing", [&] { k->PlikDanych = dir.path() + QStringLiteral("/brak.kv"); },
         QStringLiteral("wczytywanie kopii danych")},
        {"nothing chosen",
         [&] {
             k->PlikDanych = plikDanych;
             only(k->U, {});
         },
         QStringLiteral("Nie wybrano żadnego rozdziału!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        orma::MessageScript::reset();
        orma::MessageScript::push(orma::Button::Yes);
        EXPECT_FALSE(k->Generuj(baza, ReportCanvas::instance()));
        const QStringList texts = orma::MessageScript::texts();
        ASSERT_EQ(texts.size(), 2) << texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(texts[1].contains(c.message)) << texts[1].toStdString();
        EXPECT_EQ(readAll(book()), before);
        EXPECT_EQ(gBaza, &baza);
        EXPECT_FALSE(k->Trwa());
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(during, &baza);
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/inny.kv")));
    // Nothing of the runs stays in the work folder.
    EXPECT_EQ(QDir(k->FolderRoboczy()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

// The book is joined from its parts each read whole, once (a book of a
// thousand persons was read back in hundreds of thousands of small pieces),
// and the parts are scratch, written without a wait for the disk each; yet
// a part or the book that cannot be written still ends the run with the
// previous book whole and nothing left in the work folder.
TEST_F(Chronicle, PartsAreReadWholeAndAFailedWriteKeepsThePreviousBook)
{
    if (readCalls() < 0)
        GTEST_SKIP() << "the system does not count read calls";
    for (int i = 1; i <= 40; ++i)
        person(i, QStringLiteral("Osoba%1").arg(i), QStringLiteral("Nowak"), i % 2);
    for (int j = 0; j < 15; ++j)
        zwiazek(100 + j, 2 * j + 1, 2 * j + 2);
    baza.ID = 200;
    save();
    auto k = chronicle();
    only(k->U, {&Kronika::Ustawienia::WykazOsob, &Kronika::Ustawienia::WykazZwiazkow});
    qint64 joinReads = -1;
    k->akcja = [&](const QString& tekst) {
        if (tekst.startsWith(QStringLiteral("łączenie części kroniki")))
            joinReads = readCalls();
    };
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()))
        << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(joinReads, 0);
    joinReads = readCalls() - joinReads;
    const QByteArray before = readAll(book());
    const QStringList pages = pdfPages(book());
    ASSERT_GE(pages.size(), 55);
    // Two chapter files, the book read back for its information and its
    // labels: a few calls each, far fewer than the book has pages.
    EXPECT_LE(joinReads, 30);

    struct Case
    {
        const char* name;
        const char* when; // the step at whose start no file may grow any more
        const char* message;
    };
    const Case cases[] = {
        {"a part", "generowanie: Dane osób", "zapis części kroniki"},
        {"the book", "łączenie części kroniki", "łączenie części kroniki"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FileSizeLimit> limit;
        k->akcja = [&](const QString& tekst) {
            if (!limit && tekst.startsWith(QString::fromUtf8(c.when)))
                limit.emplace(512);
        };
        orma::MessageScript::reset();
        orma::MessageScript::push(orma::Button::Yes); // replace the book
        EXPECT_FALSE(k->Generuj(baza, ReportCanvas::instance()));
        ASSERT_TRUE(limit && limit->active());
        limit.reset();
        const QStringList texts = orma::MessageScript::texts();
        ASSERT_EQ(texts.size(), 2) << texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(texts[1].contains(QString::fromUtf8(c.message))) << texts[1].toStdString();
        EXPECT_TRUE(texts[1].contains(QStringLiteral("Poprzednia kronika nie została zmieniona")))
            << texts[1].toStdString();
        EXPECT_EQ(readAll(book()), before);
        EXPECT_FALSE(k->Trwa());
        EXPECT_EQ(QDir(k->FolderRoboczy()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
    }
}

// When every part fails, one message names the step and no book is written
// (once an empty one-page book was saved under the success summary).
TEST_F(Chronicle, NoBookWhenNoPartCouldBeAppended)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    save();
    auto k = chronicle();
    only(k->U, {&Kronika::Ustawienia::OdAutora, &Kronika::Ustawienia::Zakonczenie});
    QFile::remove(k->FolderOpisow() + QStringLiteral("od_autora.rvf"));
    QFile::remove(k->FolderOpisow() + QStringLiteral("zakonczenie.rvf"));
    EXPECT_FALSE(k->Generuj(baza, ReportCanvas::instance()));
    const QStringList texts = orma::MessageScript::texts();
    ASSERT_EQ(texts.size(), 3) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Błąd podczas generowania pliku PDF: ")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("żadna część kroniki")));
    EXPECT_FALSE(QFile::exists(book()));
    EXPECT_TRUE(opened.isEmpty());
}

// With the background every page draws the picture's form first; a
// missing picture gives the book without it and no word.
TEST_F(Chronicle, BackgroundIsDrawnFirstOnEveryPage)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    save();
    auto k = chronicle();
    only(k->U, {&Kronika::Ustawienia::StronaTytulowa, &Kronika::Ustawienia::OdAutora, &Kronika::Ustawienia::WykazOsob,
                &Kronika::Ustawienia::Zalaczniki});
    writePdf(dir.path() + QStringLiteral("/dodatek.pdf"), 2, QStringLiteral("Dodatek strona"));
    ASSERT_TRUE(k->DodajZalacznik(dir.path() + QStringLiteral("/dodatek.pdf")));
    k->U.TloStron = true;
    k->U.PokazPoWygenerowaniu = true;
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()))
        << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(opened, QStringList{book()});
    int code = 0;
    runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), book()}, &code);
    EXPECT_EQ(code, 0);
    // Each page's first content stream places the background form.
    const QJsonArray pagesJson =
        QJsonDocument::fromJson(
            runTool(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=pages"), book()}))
            .object()
            .value(QStringLiteral("pages"))
            .toArray();
    ASSERT_EQ(pagesJson.size(), PdfLib::PageCount(book()));
    ASSERT_GE(pagesJson.size(), 5);
    for (const QJsonValue& page : pagesJson) {
        const QString first = page.toObject().value(QStringLiteral("contents")).toArray().first().toString();
        const QString object = first.section(QLatin1Char(' '), 0, 0);
        const QString stream =
            QString::fromLatin1(runTool(QStringLiteral("qpdf"), {QStringLiteral("--show-object=") + object,
                                                                 QStringLiteral("--filtered-stream-data"), book()}));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^q [0-9.]+ 0 0 [0-9.]+ [0-9.]+ [0-9.]+ cm /Bg\\d+ Do Q"))
                        .match(stream)
                        .hasMatch())
            << stream.left(80).toStdString();
    }
    // Without the picture: the same pages, no background, no message.
    Kronika::FolderProgramu = dir.path() + QStringLiteral("/brak/");
    orma::MessageScript::reset();
    orma::MessageScript::push(orma::Button::Yes);
    ASSERT_TRUE(k->Generuj(baza, ReportCanvas::instance()));
    EXPECT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_EQ(PdfLib::PageCount(book()), pagesJson.size());
    EXPECT_FALSE(readAll(book()).contains("/Bg1"));
}

// The folder: a fresh one gets its four folders and six texts (those lying
// in the folder itself are moved); switching writes the old config.ini and
// reads the new one; attachments keep their copies apart.
TEST_F(Chronicle, FolderSetUpSwitchingAndAttachments)
{
    QDir().mkpath(folder);
    WriteRichTextFile(folder + QStringLiteral("/wstep.rvf"), QStringLiteral("<p>Mój stary wstęp</p>"));
    Kronika k;
    ASSERT_TRUE(k.UstawKatalogKroniki(folder));
    for (const char* sub : {"pliki źródłowe/PDF", "pliki źródłowe/Opisy", "pliki źródłowe/tempfiles"})
        EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QString::fromUtf8(sub)).isDir()) << sub;
    for (const QString& plik : Kronika::PlikiOpisow())
        EXPECT_TRUE(QFile::exists(k.FolderOpisow() + plik)) << plik.toStdString();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/wstep.rvf")));
    EXPECT_TRUE(readAll(k.FolderOpisow() + QStringLiteral("wstep.rvf")).contains("Mój stary wstęp"));

    // Attachments: the same name of another file gets " (2)"; the same file
    // again shares its copy; removing one entry keeps the copy another names.
    QDir().mkpath(dir.path() + QStringLiteral("/a"));
    QDir().mkpath(dir.path() + QStringLiteral("/b"));
    writePdf(dir.path() + QStringLiteral("/a/plan.pdf"), 1, QStringLiteral("A"));
    writePdf(dir.path() + QStringLiteral("/b/plan.pdf"), 2, QStringLiteral("B"));
    ASSERT_TRUE(k.DodajZalacznik(dir.path() + QStringLiteral("/a/plan.pdf")));
    ASSERT_TRUE(k.DodajZalacznik(dir.path() + QStringLiteral("/b/plan.pdf")));
    ASSERT_TRUE(k.DodajZalacznik(dir.path() + QStringLiteral("/a/plan.pdf")));
    ASSERT_EQ(k.U.PlikiZalacznikow.size(), 3);
    EXPECT_EQ(k.U.PlikiZalacznikow[0].plik, QStringLiteral("[#] plan.pdf"));
    EXPECT_EQ(k.U.PlikiZalacznikow[1].plik, QStringLiteral("[#] plan (2).pdf"));
    EXPECT_EQ(k.U.PlikiZalacznikow[2].plik, QStringLiteral("[#] plan.pdf"));
    EXPECT_EQ(PdfLib::PageCount(k.FolderPdf() + QStringLiteral("plan.pdf")), 1);
    EXPECT_EQ(PdfLib::PageCount(k.FolderPdf() + QStringLiteral("plan (2).pdf")), 2);
    k.UsunZalacznik(0);
    EXPECT_TRUE(QFile::exists(k.FolderPdf() + QStringLiteral("plan.pdf")));
    k.UsunZalacznik(1);
    EXPECT_FALSE(QFile::exists(k.FolderPdf() + QStringLiteral("plan.pdf")));
    // A name from config.ini that leaves the folder stands for nothing.
    const struct
    {
        const char* stored;
        bool inside;
    } names[] = {{"[#] plan (2).pdf", true}, {"[#] ../../poza.pdf", false}, {"[#] ..", false}, {"[#] a/b.pdf", false}};
    for (const auto& n : names)
        EXPECT_EQ(k.PlikZalacznika(QString::fromUtf8(n.stored)).isEmpty(), !n.inside) << n.stored;

    // Switching writes the old folder's settings and reads the new one's.
    k.U.Naglowek = QStringLiteral("Stara kronika");
    k.U.NumeracjaRzymska = true;
    const QString inny = dir.path() + QStringLiteral("/Inna");
    ASSERT_TRUE(k.UstawKatalogKroniki(inny));
    EXPECT_EQ(k.U.Naglowek, QStringLiteral("Kronika rodzinna"));
    EXPECT_FALSE(k.U.NumeracjaRzymska);
    EXPECT_TRUE(k.U.PlikiZalacznikow.isEmpty());
    ASSERT_TRUE(k.UstawKatalogKroniki(folder));
    EXPECT_EQ(k.U.Naglowek, QStringLiteral("Stara kronika"));
    EXPECT_TRUE(k.U.NumeracjaRzymska);
    ASSERT_EQ(k.U.PlikiZalacznikow.size(), 1);
    EXPECT_EQ(k.U.PlikiZalacznikow[0].plik, QStringLiteral("[#] plan (2).pdf"));
}

// The book's name and the margins as the run fixes them.
TEST_F(Chronicle, BookNameAndMarginsAreFixedByTheRun)
{
    Kronika k;
    ASSERT_TRUE(k.UstawKatalogKroniki(folder));
    const struct
    {
        const char* typed;
        const char* file;
    } names[] = {{"", "kronika.pdf"}, {"x.PDF", "x.PDF"}, {"rodzina", "rodzina.pdf"}, {"a.b", "a.b.pdf"}};
    for (const auto& n : names) {
        k.U.NazwaPlikuKsiazki = QString::fromUtf8(n.typed);
        EXPECT_EQ(k.PlikKsiazki(), k.FolderKroniki() + QString::fromUtf8(n.file)) << n.typed;
    }
    person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    save();
    k.PlikDanych = plikDanych;
    k.U.NazwaPlikuKsiazki.clear();
    only(k.U, {});
    const int margins[][2] = {{4, 20}, {51, 20}, {5, 5}, {50, 50}};
    for (const auto& m : margins) {
        k.U.MarginesLewy = m[0];
        k.U.MarginesPrawy = m[0];
        orma::MessageScript::reset();
        k.Generuj(baza, ReportCanvas::instance());
        EXPECT_EQ(k.U.MarginesLewy, m[1]) << m[0];
        EXPECT_EQ(k.U.MarginesPrawy, m[1]) << m[0];
    }
}

// A chronicle is made from the database it is given, whichever the program
// has open: the run reads its copy through itself and leaves the database in
// use as it is, so the program may save it meanwhile. Each book equals the
// one made while its own database was the open one.
TEST_F(Chronicle, ABookOfTheDatabaseGivenWhileAnotherIsOpen)
{
    // A: the persons, unions, events, card, source, photo and monograph of
    // the other tests; B: other persons, a union and an event under the
    // same ids, so that a record looked up in the wrong one shows.
    fillEverything();
    save();
    const auto wczytaj = [](KVBaza& cel, const QString& plik) {
        TDM dm;
        QString error;
        EXPECT_TRUE(dm.WczytajBaze(cel, plik, true, &error)) << error.toStdString();
    };
    KVBaza a;
    wczytaj(a, plikDanych);
    baza.Clear();
    person(1, QStringLiteral("Adam"), QStringLiteral("Wiśniewski"));
    person(2, QStringLiteral("Ewa"), QStringLiteral("Lis"), 0);
    person(5, QStringLiteral("Marek"), QStringLiteral("Wiśniewski"));
    zwiazek(10, 1, 2);
    historia(20, QStringLiteral("Powódź"));
    baza.ID = 100;
    const QString plikB = dir.path() + QStringLiteral("/inna.kv");
    {
        TDM dm;
        QString error;
        ASSERT_TRUE(dm.ZapiszBaze(baza, plikB, false, false, false, &error)) << error.toStdString();
    }
    KVBaza b;
    wczytaj(b, plikB);
    photosWritten();

    struct Ksiazka
    {
        QStringList strony, etykiety;
    };
    // The book of `dana` while `wUzyciu` is the program's database, which
    // is saved from the run's progress once.
    const auto ksiazka = [&](KVBaza& dana, KVBaza& wUzyciu, const QString& nazwa) {
        SCOPED_TRACE(nazwa.toStdString());
        gBaza = &wUzyciu;
        auto k = chronicle();
        k->PlikDanych.clear(); // the given database's own file
        k->U.NazwaPlikuKsiazki = nazwa;
        int przestawiona = 0;
        QString zapis;
        k->akcja = [&](const QString&) {
            if (gBaza != &wUzyciu)
                ++przestawiona;
            if (!zapis.isEmpty())
                return;
            zapis = dir.path() + QStringLiteral("/zapis-") + nazwa + QStringLiteral(".kv");
            TDM dm;
            QString error;
            EXPECT_TRUE(dm.ZapiszBaze(wUzyciu, zapis, false, false, false, &error)) << error.toStdString();
        };
        EXPECT_TRUE(k->Generuj(dana, ReportCanvas::instance()))
            << orma::MessageScript::texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(orma::MessageScript::texts(), QStringList());
        EXPECT_EQ(przestawiona, 0);
        EXPECT_EQ(gBaza, &wUzyciu);
        EXPECT_TRUE(QFile::exists(zapis));
        const QString plik = k->PlikKsiazki();
        return Ksiazka{pdfPages(plik), pageLabels(plik)};
    };
    const Ksiazka samaA = ksiazka(a, a, QStringLiteral("a.pdf"));
    const Ksiazka samaB = ksiazka(b, b, QStringLiteral("b.pdf"));
    ASSERT_GT(samaA.strony.size(), 20);
    ASSERT_GT(samaB.strony.size(), 5);
    // What the books hold: each database's own persons, related as there.
    const QString anna = pageLabelled(samaA.strony, samaA.etykiety, QStringLiteral("VI.1"));
    EXPECT_TRUE(matches(anna, QStringLiteral("Nowak Jan\\s+VI\\.2\\b"))) << anna.toStdString();
    const QString adam = samaB.strony.join(QLatin1Char('\n'));
    EXPECT_TRUE(matches(adam, QStringLiteral("Lis Ewa\\s+VI\\.1\\b"))) << adam.toStdString();
    EXPECT_FALSE(adam.contains(QStringLiteral("Jan"))) << adam.toStdString();

    const Ksiazka aPrzyB = ksiazka(a, b, QStringLiteral("a-przy-b.pdf"));
    const Ksiazka bPrzyA = ksiazka(b, a, QStringLiteral("b-przy-a.pdf"));
    EXPECT_EQ(aPrzyB.etykiety, samaA.etykiety);
    EXPECT_EQ(bPrzyA.etykiety, samaB.etykiety);
    ASSERT_EQ(aPrzyB.strony.size(), samaA.strony.size());
    ASSERT_EQ(bPrzyA.strony.size(), samaB.strony.size());
    for (int i = 0; i < samaA.strony.size(); ++i)
        EXPECT_EQ(aPrzyB.strony[i].toStdString(), samaA.strony[i].toStdString()) << "A, page " << i;
    for (int i = 0; i < samaB.strony.size(); ++i)
        EXPECT_EQ(bPrzyA.strony[i].toStdString(), samaB.strony[i].toStdString()) << "B, page " << i;
}

} // namespace
