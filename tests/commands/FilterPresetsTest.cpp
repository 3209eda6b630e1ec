// The filter presets: the preset file as it is written and read, the names
// of new presets, the questions and messages of the editor, and a preset
// file that cannot be written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../platform/FileSizeLimit.h"
#include "commands/FilterPresets.h"
#include "datafile/SortFilterStorage.h"
#include "foundation/Messages.h"
#include "platform/IniFile.h"

using orma::Button;
using orma::MessageScript;
using orma::commands::FilterPresets;

namespace {

// A file that is missing or cannot be opened gives the same empty array as an empty file. A test
// that compares the bytes before and after an action must therefore know that the first read found
// something.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FilterPresetsTest : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the presets object goes before the temporary
    // directory and the message script it works with. Keep both declared above it.
    orma::MessageScriptScope script;
    QTemporaryDir dir;
    FilterPresets p;
    // The codes handed to the apply callback, in call order, so a test can tell a second apply
    // from the first.
    QList<int> zastosowane;

    // Runs before each test on a fresh fixture, so no preset file or remembered selection carries
    // over from one test to the next.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The expected paths below are Folder() with a bare file name appended, so the folder is
        // given with its closing slash.
        p.SetFolder(dir.path() + QStringLiteral("/Filtry/"));
        p.zastosuj = [this](int kod) { zastosowane << kod; };
    }

    // Follows the current kind: after otworz(2) it names another file than before. Tests that call
    // zapisz before otworz rely on a new object already standing at kind 1.
    QString plik() const { return p.PlikFiltrow(); }

    // Presets written as the editor writes them, by name.
    QStringList zapisz(const QList<KVFiltr>& filtry)
    {
        // Section names in the order of the argument, which need not be the order of the rows in
        // the editor.
        QStringList id;
        IniFile ini(p.PlikFiltrow());
        for (KVFiltr f : filtry) {
            // Passing false writes. Sekcja is collected after this call, so the returned list
            // holds the section the preset was really stored under.
            ReadWriteFiltrIni(f, false, ini, f.Sekcja);
            id << f.Sekcja;
        }
        // ASSERT_TRUE would not compile here, since it returns without a value and this helper
        // returns a list. A failed write is reported but the test runs on.
        EXPECT_TRUE(ini.UpdateFile());
        return id;
    }
    // Leaves everything but the name at its default, so a test changes just the members it is
    // about. Calling it twice with one name is allowed, as presets are told apart by section.
    static KVFiltr filtr(const QString& name)
    {
        KVFiltr f;
        f.Name = name;
        return f;
    }
    // The order matters: setting the kind, even to the same one, makes the next activation load
    // the remembered preset from the file. Aktywacja alone keeps the form as it is.
    void otworz(int rodzaj = 1)
    {
        p.SetRodzaj(rodzaj);
        p.Aktywacja();
    }
    // Names in row order, so a comparison with this list checks the sorting as well as the
    // content.
    QStringList nazwy() const
    {
        QStringList n;
        for (const FiltrPreset& r : p.Lista())
            n << r.nazwa;
        return n;
    }
};

} // namespace

TEST_F(FilterPresetsTest, FilesAreNamedByKind)
{
    const QString folder = p.Folder();
    EXPECT_EQ(p.PlikFiltrow(1), folder + QStringLiteral("f_osoby.ini"));
    EXPECT_EQ(p.PlikFiltrow(2), folder + QStringLiteral("f_zwiazki.ini"));
    EXPECT_EQ(p.PlikFiltrow(3), folder + QStringLiteral("f_multimedia.ini"));
    // An unknown kind gives an empty path and does not fall back to the current kind.
    EXPECT_EQ(p.PlikFiltrow(4), QString());
    p.SetRodzaj(2);
    // -1 stands for the current kind, which the line above set to 2.
    EXPECT_EQ(p.PlikFiltrow(-1), folder + QStringLiteral("f_zwiazki.ini"));
}

TEST_F(FilterPresetsTest, NewPresetIsAGuidSectionWithTheKeysInOrder)
{
    otworz();
    EXPECT_TRUE(p.Lista().isEmpty());
    EXPECT_EQ(p.Formularz().nazwa, QString());
    p.PrzyciskNowy();

    // A new IniFile on the same path reads what reached the disk, not what the editor holds in
    // memory.
    const IniFile ini(plik());
    const QStringList sekcje = ini.ReadSections();
    ASSERT_EQ(sekcje.size(), 1);
    // The pattern is anchored at both ends and takes capitals only, so a GUID in braces or in
    // small letters fails.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(sekcje[0])
                    .hasMatch())
        << sekcje[0].toStdString();
    // Spelling and order both count, since the lists are compared item by item. The spellings
    // belong to the file format: a renamed key would not be found in an existing preset file and
    // would silently read as its default.
    const QStringList klucze = {"Name",
                                "Kol1",
                                "Oper1",
                                "War1",
                                "Kol2",
                                "Oper2",
                                "War2",
                                "Kol3",
                                "Oper3",
                                "War3",
                                "Kol4",
                                "Oper4",
                                "War4",
                                "Kobiety",
                                "Men",
                                "Nieznana",
                                "Zmarla",
                                "BlednaDataZgonu",
                                "BrakRodzicow",
                                "RodzicChrzestny",
                                "BrakWspolmalzonkow",
                                "WiecejNizJedenZwiazek",
                                "Rocznice",
                                "ZdjecieDomyslne",
                                "Multimdia",
                                "Zrodla",
                                "Dokumentacja",
                                "Zdarzenia",
                                "Notatki",
                                "Opis",
                                "KartaGrobu",
                                "Zadania",
                                "Komentarze",
                                "Monografie",
                                "Single",
                                "PierwszaZyje",
                                "DrugaZyje",
                                "BrakDzieci",
                                "ZwiazkiNiepelne",
                                "BledneZwiazki",
                                "DzieciStatusAdopcja",
                                "DzieciStatusWatpliwe",
                                "BrakRodziciowMaz",
                                "BrakRodziciowZona",
                                "BrakInnychZwiazkowMaz",
                                "BrakInnychZwiazkowZona",
                                "Prywatne",
                                "Domyslne",
                                "BrakPowiazaniaZPlikiem",
                                "DaneKompletne",
                                "Valid",
                                "OperatorAnd"};
    // Checks the expected list itself, so a key dropped from it by accident is noticed before the
    // file is compared.
    ASSERT_EQ(klucze.size(), 52);
    EXPECT_EQ(ini.ReadSection(sekcje[0]), klucze);
    // A sample of what an untouched preset stores: -1 for no field chosen, 1 for a ticked box and
    // 0 for an unticked one.
    const struct
    {
        const char* klucz;
        const char* wartosc;
    } wartosci[] = {{"Name", "Filtr 1"}, {"Kol1", "-1"},         {"War1", ""},   {"Kobiety", "1"},    {"Men", "1"},
                    {"Nieznana", "1"},   {"BledneZwiazki", "0"}, {"Valid", "0"}, {"OperatorAnd", "1"}};
    // The fallback "?" equals none of the expected values, so a missing key fails. This matters
    // for War1, where a stored empty text must be told from no entry at all.
    for (const auto& w : wartosci)
        EXPECT_EQ(ini.ReadString(sekcje[0], QLatin1String(w.klucz), QStringLiteral("?")), QLatin1String(w.wartosc))
            << w.klucz;

    // The new preset is listed, selected and shown.
    EXPECT_EQ(nazwy(), QStringList{QStringLiteral("Filtr 1")});
    EXPECT_EQ(p.Zaznaczony(), 0);
    EXPECT_EQ(p.Formularz().nazwa, QStringLiteral("Filtr 1"));
    // The section is remembered per kind, and a later activation uses it to find the row to
    // select.
    EXPECT_EQ(p.Zapamietany(1), sekcje[0]);
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

TEST_F(FilterPresetsTest, MissingKeysReadAsTheirDefaults)
{
    // Written by hand: no sexes, no AND, and the second preset has no name.
    QDir().mkpath(p.Folder());
    // Written through QFile and not through zapisz, because the editor's own writer would put in
    // all the keys this test needs to be absent.
    QFile f(plik());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[A]\nName=Ręczny\nKol1=99999\nOper1=5\nWar1=x\n[B]\nKobiety=0\n");
    f.close();
    otworz();
    // The preset without a name sorts first and is shown first.
    EXPECT_EQ(nazwy(), (QStringList{QString(), QStringLiteral("Ręczny")}));
    // Kobiety=0 stands only in section B, which shows that the first row is B although A comes
    // first in the file.
    EXPECT_FALSE(p.Filtr().Kobiety);
    EXPECT_EQ(p.Formularz().nazwa, QString());

    // The form is unchanged, so moving to another row asks nothing; the empty message list at the
    // end of the test confirms it.
    p.KlikListy(1);
    const KVFiltr& r = p.Filtr();
    EXPECT_EQ(r.Sekcja, QStringLiteral("A"));
    EXPECT_TRUE(r.Kobiety);
    EXPECT_TRUE(r.Men);
    EXPECT_TRUE(r.Nieznana);
    EXPECT_TRUE(r.OperatorAnd);
    EXPECT_FALSE(r.Valid);
    EXPECT_EQ(r.Kol1, 99999);
    // Kol2 is not in the file: a condition row without a key reads as no field chosen.
    EXPECT_EQ(r.Kol2, -1);
    EXPECT_EQ(p.Formularz().Pole(0), 99999); // "ID" is a field of the persons
    EXPECT_EQ(p.Formularz().Operator(0), 5);
    EXPECT_EQ(p.Formularz().Wartosc(0), QStringLiteral("x"));
    EXPECT_TRUE(p.Formularz().filtr.OperatorAnd); // "Suma" unticked

    // Back to the nameless preset: the name shown before does not stay.
    p.KlikListy(0);
    EXPECT_EQ(p.Filtr().Name, QString());
    EXPECT_EQ(p.Formularz().nazwa, QString());
    EXPECT_TRUE(MessageScript::texts().isEmpty());
}

TEST_F(FilterPresetsTest, NewPresetNames)
{
    const struct
    {
        const char* nazwa;
        QStringList istniejace;
        QString nowa;
    } przypadki[] = {
        {"empty list", {}, QStringLiteral("Filtr 1")},
        {"case ignored, gaps filled", {"FILTR 1", "Filtr 3"}, QStringLiteral("Filtr 2")},
        {"other names do not count", {"Filtr 1x", "Kobiety"}, QStringLiteral("Filtr 1")},
    };
    for (const auto& c : przypadki) {
        // The same presets object serves all the cases, so the file of the case before has to go
        // first. In the empty case no file is written at all, which covers a missing preset file
        // too.
        QFile::remove(plik());
        QList<KVFiltr> filtry;
        for (const QString& n : c.istniejace)
            filtry << filtr(n);
        if (!filtry.isEmpty())
            zapisz(filtry);
        otworz();
        // The lowest free number wins. With "FILTR 1" and "Filtr 3", 1 is taken whatever the
        // letter case, and 2 is free. "Filtr 1x" is a different whole name and does not take the
        // 1.
        EXPECT_EQ(p.NowaNazwa(), c.nowa) << c.nazwa;
    }

    // All 99 taken.
    QFile::remove(plik());
    // The numbers end at 99, so the next preset gets a fixed name without a number. The 99 stored
    // ones and the new one make the 100 rows.
    QList<KVFiltr> filtry;
    for (int i = 1; i <= 99; ++i)
        filtry << filtr(QStringLiteral("Filtr %1").arg(i));
    zapisz(filtry);
    otworz();
    p.PrzyciskNowy();
    EXPECT_EQ(p.Lista().size(), 100);
    // value() gives an empty preset for a row of -1, so a lost selection fails the comparison and
    // does not stop the program.
    EXPECT_EQ(p.Lista().value(p.Zaznaczony()).nazwa, QStringLiteral("Filtr (Nowy)"));
    EXPECT_EQ(p.Formularz().nazwa, QStringLiteral("Filtr (Nowy)"));
}

TEST_F(FilterPresetsTest, ATakenNameIsRefusedAndNothingSaved)
{
    zapisz({filtr(QStringLiteral("Kobiety")), filtr(QStringLiteral("Kobiety"))});
    otworz();
    // Two presets of one name are two rows.
    EXPECT_EQ(nazwy(), (QStringList{QStringLiteral("Kobiety"), QStringLiteral("Kobiety")}));
    const QByteArray przed = bytes(plik());

    // Differs from the stored name in blanks and letter case. The message shows it trimmed, and it
    // still counts as taken.
    p.Formularz().nazwa = QStringLiteral("  kobiety ");
    p.ZmianaNazwy();
    // Says beforehand that saving as new is not possible, and shows no message itself: the list
    // checked below holds one text, the one from the button.
    EXPECT_FALSE(p.ZapiszJakoDostepny());
    p.PrzyciskZapiszJakoNowy();
    EXPECT_EQ(MessageScript::texts(),
              QStringList{QStringLiteral("Filtr o nazwie [kobiety] już istnieje. Podaj inną nazwę!")});
    EXPECT_EQ(bytes(plik()), przed);
    EXPECT_EQ(p.Lista().size(), 2);

    // "Zapisz" keeps a name that another preset has.
    p.Formularz().filtr.Men = false;
    // The form is edited directly through the reference, so the editor has to be told before it
    // can compare and report a change.
    p.ZmianaFormularza();
    p.Formularz().nazwa = QStringLiteral("Kobiety");
    EXPECT_TRUE(p.ZapiszDostepny());
    // Taken before saving. Both rows have the same name, so the section is the one way to check
    // that the right preset was written.
    const QString id = p.Lista()[p.Zaznaczony()].sekcja;
    p.PrzyciskZapisz();
    EXPECT_EQ(nazwy(), (QStringList{QStringLiteral("Kobiety"), QStringLiteral("Kobiety")}));
    // The fallback is true, so the test passes only if a false value is really stored.
    EXPECT_FALSE(IniFile(plik()).ReadBool(id, QStringLiteral("Men"), true));
    EXPECT_FALSE(p.Zmieniony());
    // Once saved, the form equals the stored preset and there is nothing left to save.
    EXPECT_FALSE(p.ZapiszDostepny());
}

TEST_F(FilterPresetsTest, LoadingByIdentifierSetsValidAsAsked)
{
    KVFiltr kobiety = filtr(QStringLiteral("Kobiety"));
    kobiety.Men = false;
    kobiety.Valid = false;
    const QStringList id = zapisz({filtr(QStringLiteral("Wszyscy")), kobiety});
    p.SetRodzaj(1);
    // The last argument sets Valid on the loaded filter and overrides the 0 in the file. Men,
    // false in the second preset alone, shows that the right section was read.
    ASSERT_TRUE(p.ObslugaFiltrow(FilterPresets::WczytajId, id[1], true));
    EXPECT_TRUE(p.Filtr().Valid);
    EXPECT_FALSE(p.Filtr().Men);
    EXPECT_EQ(p.Filtr().Name, QStringLiteral("Kobiety"));
    EXPECT_EQ(p.Zapamietany(1), id[1]);
    // The editor opened afterwards shows the preset the list applied.
    p.Aktywacja();
    EXPECT_EQ(p.Lista().value(p.Zaznaczony()).sekcja, id[1]);
    // The list's click reads with Valid off.
    EXPECT_FALSE(p.Filtr().Valid);
}

TEST_F(FilterPresetsTest, AWriteErrorNamesTheFileAndKeepsTheOldOne)
{
    zapisz({filtr(QStringLiteral("Kobiety"))});
    otworz();
    const QByteArray przed = bytes(plik());
    ASSERT_FALSE(przed.isEmpty());
    {
        // A new preset adds more than the disk takes.
        FileSizeLimit limit(przed.size() + 64);
        // Without a working limit the write would succeed and the checks below would test nothing.
        ASSERT_TRUE(limit.active());
        p.PrzyciskNowy();
    }
    ASSERT_EQ(MessageScript::records().size(), 1);
    EXPECT_EQ(MessageScript::records()[0].kind, orma::MessageKind::Error);
    EXPECT_TRUE(MessageScript::texts()[0].contains(QDir::toNativeSeparators(plik())))
        << MessageScript::texts()[0].toStdString();
    // The old bytes survive, so a failed save must not have cut or overwritten the file in place.
    EXPECT_EQ(bytes(plik()), przed);
    // The form shows the preset that is still selected, not the lost one.
    EXPECT_EQ(nazwy(), QStringList{QStringLiteral("Kobiety")});
    EXPECT_EQ(p.Zaznaczony(), 0);
    EXPECT_EQ(p.Formularz().nazwa, QStringLiteral("Kobiety"));
    // No half-written or temporary file may stay beside the preset file.
    EXPECT_EQ(QDir(p.Folder()).entryList(QDir::Files), QStringList{QStringLiteral("f_osoby.ini")});

    // An edited form that cannot be saved stays changed, so it is not lost
    // without the question.
    MessageScript::reset();
    p.Formularz().filtr.Men = false;
    p.ZmianaFormularza();
    {
        // Ten bytes are too few for any preset file, so this save fails as well.
        FileSizeLimit limit(10);
        p.PrzyciskZapisz();
    }
    EXPECT_EQ(MessageScript::texts().size(), 1);
    EXPECT_TRUE(p.Zmieniony());
    EXPECT_EQ(bytes(plik()), przed);
}

TEST_F(FilterPresetsTest, KeepingChangesBeforeAnotherPresetIsShown)
{
    const QStringList id = zapisz({filtr(QStringLiteral("A")), filtr(QStringLiteral("B"))});
    otworz();
    ASSERT_EQ(p.Zaznaczony(), 0);
    p.Formularz().filtr.Men = false;
    p.ZmianaFormularza();

    // Cancel: the selection goes back and the edit stays.
    MessageScript::push(Button::Cancel);
    // The answer is queued before the click, because the question is asked and answered within
    // this call.
    p.KlikListy(1);
    EXPECT_EQ(MessageScript::texts().value(0),
              QStringLiteral("Ustawienia filrta [A] zostały zmienione. Czy chcesz zachować zmiany przed wykonaniem "
                             "tej operacji?"));
    EXPECT_EQ(MessageScript::records().value(0).caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(p.Zaznaczony(), 0);
    EXPECT_TRUE(p.Zmieniony());
    EXPECT_FALSE(p.Formularz().filtr.Men);

    // Yes: the edit goes into A, and B is shown.
    MessageScript::push(Button::Yes);
    // The name is changed without ZmianaNazwy; the save after Yes still takes it from the form.
    p.Formularz().nazwa = QStringLiteral("A2");
    p.KlikListy(1);
    EXPECT_EQ(p.Zaznaczony(), 1);
    EXPECT_EQ(p.Filtr().Name, QStringLiteral("B"));
    // The form now holds B as stored, and the unticked box of A has not come along.
    EXPECT_TRUE(p.Formularz().filtr.Men);
    const IniFile ini(plik());
    EXPECT_FALSE(ini.ReadBool(id[0], QStringLiteral("Men"), true));
    EXPECT_EQ(ini.ReadString(id[0], QStringLiteral("Name"), {}), QStringLiteral("A2"));
    EXPECT_EQ(nazwy(), (QStringList{QStringLiteral("A2"), QStringLiteral("B")}));

    // No on "Duplikuj": the stored preset is copied, not the form.
    p.Formularz().filtr.Kobiety = false;
    p.ZmianaFormularza();
    MessageScript::push(Button::No);
    p.PrzyciskDuplikuj();
    EXPECT_EQ(nazwy(), (QStringList{QStringLiteral("A2"), QStringLiteral("B"), QStringLiteral("Kopia filtra B")}));
    EXPECT_EQ(p.Zaznaczony(), 2);
    EXPECT_TRUE(p.Filtr().Kobiety);
    // Read from the file with a false fallback: the edit refused with No must not have reached the
    // stored B.
    EXPECT_TRUE(IniFile(plik()).ReadBool(id[1], QStringLiteral("Kobiety"), false));
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

TEST_F(FilterPresetsTest, DeletingSelectsTheRowAboveOrTheFirst)
{
    zapisz({filtr(QStringLiteral("A")), filtr(QStringLiteral("B")), filtr(QStringLiteral("C"))});
    otworz();
    p.KlikListy(2);
    MessageScript::push(Button::No);
    p.PrzyciskUsun();
    EXPECT_EQ(MessageScript::texts().value(0), QStringLiteral("Czy chcesz usunąć pozycję [C]?"));
    EXPECT_EQ(p.Lista().size(), 3);

    MessageScript::push(Button::Yes);
    p.PrzyciskUsun();
    EXPECT_EQ(nazwy(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Deleting row 2 of three selects row 1, the one above. Deleting row 0 further down has none
    // above, so the selection stays at 0, where B has moved up.
    EXPECT_EQ(p.Zaznaczony(), 1);
    EXPECT_EQ(p.Filtr().Name, QStringLiteral("B"));

    p.KlikListy(0);
    MessageScript::push(Button::Yes);
    p.PrzyciskUsun();
    EXPECT_EQ(nazwy(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(p.Zaznaczony(), 0);
    EXPECT_EQ(p.Filtr().Name, QStringLiteral("B"));

    // The last one: an empty list and a default form.
    p.Formularz().filtr.Men = false;
    MessageScript::push(Button::Yes);
    p.PrzyciskUsun();
    EXPECT_TRUE(p.Lista().isEmpty());
    // -1 means no row. The form must fall back to defaults too, or the unticked Men of the deleted
    // preset would go into the next new one.
    EXPECT_EQ(p.Zaznaczony(), -1);
    EXPECT_TRUE(p.Formularz().filtr.Men);
    EXPECT_EQ(p.Formularz().nazwa, QString());
    EXPECT_FALSE(p.ZaznaczonyDostepny());
    EXPECT_TRUE(IniFile(plik()).ReadSections().isEmpty());
}

TEST_F(FilterPresetsTest, SaveAndApplyOnAnEmptyListCreatesFiltr1)
{
    otworz(2);
    p.Formularz().filtr.BrakDzieci = 1;
    // Unions have their own box for this key. When kind 2 is saved its value goes into
    // DaneKompletne, so the 2 here wins over the 1 set in the next line.
    p.Formularz().daneKompletneZwiazku = 2;
    p.Formularz().filtr.DaneKompletne = 1; // the persons' box, hidden for unions
    p.ZmianaFormularza();
    p.ZapiszIZastosuj();
    EXPECT_EQ(zastosowane, QList<int>{102});
    EXPECT_EQ(nazwy(), QStringList{QStringLiteral("Filtr 1")});
    EXPECT_EQ(p.Zaznaczony(), 0);
    EXPECT_TRUE(p.Filtr().Valid);
    EXPECT_EQ(p.Filtr().BrakDzieci, 1);
    EXPECT_EQ(p.Filtr().DaneKompletne, 2);
    const IniFile ini(p.PlikFiltrow(2));
    EXPECT_EQ(ini.ReadInteger(p.Lista()[0].sekcja, QStringLiteral("DaneKompletne"), -1), 2);
    // Valid is on in memory once the filter is applied but is stored as 0, so reading the file
    // does not switch a filter on.
    EXPECT_EQ(ini.ReadInteger(p.Lista()[0].sekcja, QStringLiteral("Valid"), -1), 0);

    // A selected preset with an emptied name is saved nameless and applied.
    p.Formularz().nazwa.clear();
    p.ZmianaNazwy();
    // Plain saving is refused for an empty name, while save and apply below accepts it for a
    // preset already selected.
    EXPECT_FALSE(p.ZapiszDostepny());
    p.ZapiszIZastosuj();
    EXPECT_EQ(zastosowane, (QList<int>{102, 102}));
    EXPECT_EQ(nazwy(), QStringList{QString()});
}

TEST_F(FilterPresetsTest, ConditionRowsFollowTheRowsAbove)
{
    otworz();
    const int pole = p.Pola().value(2).id; // any field of the persons
    ASSERT_GE(p.Pola().size(), 3);
    // Holds the same form through all the steps below, so the saving and clearing done by the
    // editor show up in it directly.
    auto& f = p.Formularz();
    EXPECT_TRUE(p.Wiersz(0).pole);
    EXPECT_FALSE(p.Wiersz(0).warunek);
    EXPECT_FALSE(p.Wiersz(1).pole);
    // Filled from the top down: ZmianaPola empties the rows below one without a field, so values
    // put into a lower row first would be lost.
    for (int w = 0; w < 4; ++w) {
        f.Pole(w) = pole;
        f.Operator(w) = 5;
        f.Wartosc(w) = QStringLiteral("x");
        p.ZmianaPola();
    }
    for (int w = 0; w < 4; ++w)
        EXPECT_TRUE(p.Wiersz(w).pole && p.Wiersz(w).warunek && p.Wiersz(w).wartosc) << w;
    // "- puste -" hides the value, which stays as typed.
    f.Operator(1) = 7;
    p.ZmianaFormularza();
    EXPECT_FALSE(p.Wiersz(1).wartosc);
    EXPECT_EQ(f.Wartosc(1), QStringLiteral("x"));

    // Row 1 back to its first entry: rows 2 to 4 are emptied and disabled.
    f.Pole(0) = -1;
    p.ZmianaPola();
    for (int w = 1; w < 4; ++w) {
        EXPECT_FALSE(p.Wiersz(w).pole) << w;
        EXPECT_EQ(f.Pole(w), -1);
        EXPECT_EQ(f.Operator(w), 0);
        EXPECT_EQ(f.Wartosc(w), QString());
    }
    // Row 1 keeps its operator and value on screen but saves none.
    p.Formularz().nazwa = QStringLiteral("Bez pola");
    p.PrzyciskZapiszJakoNowy();
    const IniFile ini(plik());
    // The fallback -1 tells a stored 0 from a missing key. The form still has operator 5 in row 1,
    // but without a field the row is written as empty.
    EXPECT_EQ(ini.ReadInteger(p.Lista()[0].sekcja, QStringLiteral("Oper1"), -1), 0);
    EXPECT_EQ(ini.ReadString(p.Lista()[0].sekcja, QStringLiteral("War1"), QStringLiteral("?")), QString());

    // "Wyczyść formularz": sexes ticked, choices cleared, "Suma" from the filter.
    f.filtr.Kobiety = false;
    f.filtr.Zmarla = 2;
    f.filtr.OperatorAnd = false;
    p.WyczyscFormularz();
    EXPECT_TRUE(f.filtr.Kobiety);
    EXPECT_EQ(f.filtr.Zmarla, 0);
    EXPECT_TRUE(f.filtr.OperatorAnd);
    // Clearing resets the choices but leaves the name, so the cleared form still belongs to the
    // same preset.
    EXPECT_EQ(f.nazwa, QStringLiteral("Bez pola"));
}

TEST_F(FilterPresetsTest, ActivationKeepsTheFormUnlessTheKindChanged)
{
    zapisz({filtr(QStringLiteral("A")), filtr(QStringLiteral("B"))});
    otworz();
    const int pole = p.Pola().value(1).id;
    p.Formularz().Pole(0) = pole;
    p.Formularz().Wartosc(0) = QStringLiteral("Kow");
    p.Formularz().nazwa = QStringLiteral("A nowy");
    // Marks the form as changed, which gives the activations below an unsaved edit to keep or to
    // drop.
    p.ZmianaPola();

    // Coming back to the window (from a message, from the main window).
    p.Aktywacja();
    EXPECT_EQ(p.Formularz().Pole(0), pole);
    EXPECT_EQ(p.Formularz().Wartosc(0), QStringLiteral("Kow"));
    EXPECT_EQ(p.Formularz().nazwa, QStringLiteral("A nowy"));
    EXPECT_TRUE(p.Zmieniony());

    // Opened again for a kind: the remembered preset as stored.
    otworz(1);
    // Opening by kind drops the unsaved edit without a question, even though the kind is the same
    // as before.
    EXPECT_EQ(p.Formularz().Pole(0), -1);
    EXPECT_EQ(p.Formularz().nazwa, QStringLiteral("A"));
    EXPECT_FALSE(p.Zmieniony());
    // No file exists for kind 3, so the list is empty and nothing of the persons' presets stays in
    // it.
    otworz(3);
    EXPECT_TRUE(p.Lista().isEmpty());
    EXPECT_EQ(p.Tytul(), QStringLiteral("Ustawienia filtrowania: Multimedia"));
}
