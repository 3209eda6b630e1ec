/*
 * Gives each dashboard test a known program state. SetUp copies the global settings, folders and
 * person description, puts fixed values in their place and empties the one program database;
 * TearDown writes the copies back. As all of this is shared by the whole process, a derived SetUp
 * has to call this one before it adds records. The tests then add persons and unions through the
 * helpers, run the dashboard's functions on the same database and look at the results, at the
 * written page read back as text, or at the calls noted by the recording host.
 */
#pragma once

// What the desktop page's, the calendar's and the reminder's tests share:
// the program's database emptied, a fixed today, the folders of the
// program (the shipped templates beside the test programs) and of the
// configuration (a folder of the test's own), and the settings the page
// and the calendar read, put back afterwards.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FamilyBuilder.h"
#include "TestSupport.h"
#include "commands/CommandHost.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "program/ProgramFolders.h"

namespace dashboard_fixtures {

// Fills the separate parts and the QDate alike, so a reader of either sees the same day.
inline KVData Data(int rok, int miesiac, int dzien)
{
    KVData d;
    d.Part1.Year = rok;
    d.Part1.Month = miesiac;
    d.Part1.Day = dzien;
    d.Part1.Value = QDate(rok, miesiac, dzien);
    return d;
}

// Sets the year and leaves month, day and Value as KVData makes them: a date known only by its
// year.
inline KVData Rok(int rok)
{
    KVData d;
    d.Part1.Year = rok;
    return d;
}

// The settings the page, the calendar and the reminder read, as a value.
struct Ustawienia
{
    // Teraz fills these members by position. A bool moved here but not there would still compile
    // and be put back into the wrong setting.
    int lista, pulpit;
    bool roczniceNajpierw;
    bool ur, zr, rz, im, urZyjacy, imZyjacy, zwZyjacy, flaga, okragle;
    static Ustawienia Teraz()
    {
        using namespace UstawieniaGlobalne;
        return {CurrentLastStatus,
                PulpitShow,
                PulpitShowRoczniceFirst,
                KalendarzPokazUr,
                KalendarzPokazZr,
                KalendarzPokazRz,
                KalendarzPokazIm,
                CheckBoxroczinceTylkoDlaZyjacych,
                CheckBoxImieninyDlaZyjacych,
                CheckBoxRoczniceZDlaZyjacych,
                CheckBoxTylkoZWlaczonaOpcja,
                CheckBoxOkragleRocznice};
    }
    // The counterpart of Teraz: a setting added to the struct has to be added to both, or its
    // change leaks into the next test.
    void Przywroc() const
    {
        using namespace UstawieniaGlobalne;
        CurrentLastStatus = lista;
        PulpitShow = pulpit;
        PulpitShowRoczniceFirst = roczniceNajpierw;
        KalendarzPokazUr = ur;
        KalendarzPokazZr = zr;
        KalendarzPokazRz = rz;
        KalendarzPokazIm = im;
        CheckBoxroczinceTylkoDlaZyjacych = urZyjacy;
        CheckBoxImieninyDlaZyjacych = imZyjacy;
        CheckBoxRoczniceZDlaZyjacych = zwZyjacy;
        CheckBoxTylkoZWlaczonaOpcja = flaga;
        CheckBoxOkragleRocznice = okragle;
    }
};

class DashboardTest : public ::testing::Test
{
protected:
    // Saturday 15 June 2024, mid-morning.
    static QDate Dzis() { return QDate(2024, 6, 15); }

    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // The copies have to be taken before the first assignment below, or TearDown would put the
        // test's values back.
        m_ustawienia = Ustawienia::Teraz();
        m_foldery = Foldery();
        m_opis = OpisOsobyRaportu;
        // A reference to the program's own folders, so the assignments take effect at once.
        ProgramFolders& f = Foldery();
        // Folder names end with a slash, because file names are simply appended to them, as for
        // the settings file below.
        f.ProgramFolder = QStringLiteral(ORMA_BIN_DIR "/");
        f.ConfigFolder = m_root.filePath(QStringLiteral("cfg")) + QLatin1Char('/');
        f.AnniversaryFolder = f.ConfigFolder + QStringLiteral("rocznice/");
        f.SettingsFile = f.ConfigFolder + QStringLiteral("kv8.ini");
        f.WorkFolder = m_root.filePath(QStringLiteral("work")) + QLatin1Char('/');
        QDir().mkpath(f.AnniversaryFolder);
        QDir().mkpath(f.WorkFolder);
        // The configuration folder is also kept in this global, and the two must agree; TearDown
        // sets both again.
        gConfigFolder = f.ConfigFolder;
        // Every function that asks the Clock now gets this moment, so the expected dates and years
        // do not depend on the day of the run.
        Clock::SetFixedNow(QDateTime(Dzis(), QTime(10, 30)));
        OpisOsobyRaportu = KV_OpisOsoby();
        OpisOsobyRaportu.InitByType(0);
        baza().Clear();
        gBaza = &baza();
        gTrybPrzypomnien = false;
        // With 1 the page is switched on; the page tests use 2 for a page switched off.
        UstawieniaGlobalne::PulpitShow = 1;
        UstawieniaGlobalne::PulpitShowRoczniceFirst = false;
        UstawieniaGlobalne::CurrentLastStatus = 1;
        UstawieniaGlobalne::CheckBoxTylkoZWlaczonaOpcja = false;
        UstawieniaGlobalne::CheckBoxroczinceTylkoDlaZyjacych = false;
        UstawieniaGlobalne::CheckBoxImieninyDlaZyjacych = true;
    }
    void TearDown() override
    {
        baza().Clear();
        // The flags are lowered after the clearing, so that nothing it does to them reaches the
        // next test.
        baza().SetModified(false);
        baza().SetPulpitDirty(false);
        Clock::UseSystemClock();
        OpisOsobyRaportu = m_opis;
        Foldery() = m_foldery;
        gConfigFolder = m_foldery.ConfigFolder;
        gTrybPrzypomnien = false;
        m_ustawienia.Przywroc();
    }

    // The one database of the process, so records outlive a test unless they are cleared.
    static KVBaza& baza() { return ProgramDatabase(); }

    // A person added to the database: id, surname, first name, sex.
    TDaneOsoby* Osoba(int id, const char* nazwisko, const char* imie = "Jan", int plec = 1)
    {
        return orma::test::Osoba(baza(), id, QString::fromUtf8(nazwisko), QString::fromUtf8(imie), plec);
    }
    TRodzina* Zwiazek(int id, int maz, int zona) { return orma::test::Zwiazek(baza(), id, maz, zona); }

    // As a member it is made before SetUp and goes after TearDown, so it spans the whole test.
    orma::MessageScriptScope m_script;
    // The folder and everything written below it are deleted with the test object, after TearDown.
    QTemporaryDir m_root;

private:
    Ustawienia m_ustawienia{};
    ProgramFolders m_foldery;
    KV_OpisOsoby m_opis;
};

// A host that records what the commands ask of the main window.
struct NagrywajacyHost : CommandHost
{
    QList<int> edytowaneOsoby;
    QList<int> edytowaneZwiazki;
    QList<std::pair<int, int>> formularze;
    QList<std::pair<int, int>> odswiezone;
    int pulpity = 0, wszystkie = 0, nastepstwa = 0;
    bool przegladarka = false;

    bool Przegladarka() const override { return przegladarka; }
    bool EdytujOsobe(int id, bool, bool) override
    {
        // Notes the id and reports success, so the caller goes on as after a finished edit.
        edytowaneOsoby << id;
        return true;
    }
    bool EdytujZwiazek(int id, int) override
    {
        edytowaneZwiazki << id;
        return true;
    }
    void PokazFormularzRodzinny(int idOsoby, int idZwiazku) override { formularze.append({idOsoby, idZwiazku}); }
    void OdswiezListe(int lista, int id, bool) override { odswiezone.append({lista, id}); }
    void OdswiezWszystkieListy() override { ++wszystkie; }
    void GenerujPulpit() override { ++pulpity; }
    bool OtworzFormularzRodzinny() override
    {
        // Counts the call but answers false, as if no form had been opened.
        ++nastepstwa;
        return false;
    }
};

// Gives an empty text when the file cannot be opened, so a check for some content fails. A UTF-8
// byte order mark is cut off, as it would otherwise be the text's first character.
inline QString Czytaj(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray b = f.readAll();
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    return QString::fromUtf8(b);
}

} // namespace dashboard_fixtures
