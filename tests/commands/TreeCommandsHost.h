#pragma once

// A host for the tree-view, person-tree and family-form commands that
// records what the commands ask of the windows, and the fixture their tests
// share: the family of the family-form tests in the program's database.

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>

#include "../editors/FamilyFixtures.h"
#include "chart/TWidokChart.h"
#include "commands/CommandHost.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Clock.h"
#include "foundation/Messages.h"
#include "model/TWidok.h"

struct TreeCommandsHost : CommandHost
{
    QHash<int, QList<int>> zaznaczone;
    QList<std::pair<int, int>> odswiezone; // (list, id)
    int tytuly = 0, wszystkie = 0, zakladki = 0, pulpity = 0;
    QStringList zdarzenia; // what happened, in order

    // The tree window: the views shown (copied), and what the user does there.
    QList<TWidok> pokazane;
    QList<int> korzenie;
    std::function<void(TWidokChart&)> wOknie;
    // The settings dialog.
    std::unique_ptr<TWidok> nowy;
    bool ustawieniaOk = false;
    // The progress window.
    QString postepTytul;
    int postepLiczba = -1;
    ReportJobs::LongJob postepOdswiezanie;
    // The kinds menu.
    QList<std::pair<int, int>> menu; // (button, person)
    // The person editor's follow-up state.
    int idPolecenia = -1, wybrany = 0, polecenie = -1;
    bool zEdytora = false;
    // The family form and its printouts.
    QList<std::pair<int, int>> formularze; // (person, union)
    std::function<void(int, int)> wFormularzu;
    bool pokazId = false, rodowe = true;
    struct Wydruk
    {
        bool dziecko;
        int osoba, zwiazek;
        bool id, rodowe;
        QString tytul;
    };
    QList<Wydruk> wydruki;
    int aktywna = ListaRodzaj::Osoby;

    QList<int> ZaznaczoneId(int lista) const override { return zaznaczone.value(lista); }
    void OdswiezListe(int lista, int id, bool) override { odswiezone.append({lista, id}); }
    void OdswiezWszystkieListy() override { ++wszystkie; }
    void UstawTytulOkna() override { ++tytuly; }

    void PokazWidokDrzewa(TWidokChart& w) override
    {
        zdarzenia << QStringLiteral("drzewo");
        pokazane.append(w.Widok);
        korzenie.append(w.Korzen.Id);
        if (wOknie)
            wOknie(w);
    }
    std::unique_ptr<TWidok> NowyWidokZUstawien() override { return std::move(nowy); }
    bool UstawieniaWidoku(TWidok&) override { return ustawieniaOk; }
    void PokazPostepOdswiezaniaWidokow(const QString& tytul, ReportJobs::LongJob odswiezanie) override
    {
        postepTytul = tytul;
        postepLiczba = odswiezanie.maximum;
        postepOdswiezanie = std::move(odswiezanie);
    }
    void PokazMenuRodzajowDrzewa(int przycisk, int idOsoby) override { menu.append({przycisk, idOsoby}); }
    int IdOsobyPolecenia() const override { return idPolecenia; }
    void UstawIdOsobyPolecenia(int id) override { idPolecenia = id; }
    int WybranyWidokDrzewa() const override { return wybrany; }
    void UstawWybranyWidokDrzewa(int r) override { wybrany = r; }
    bool MenuWidokuZEdytora() const override { return zEdytora; }
    void UstawMenuWidokuZEdytora(bool on) override { zEdytora = on; }
    int PolecenieEdytoraOsoby() const override { return polecenie; }
    void UstawPolecenieEdytoraOsoby(int p) override { polecenie = p; }
    void ZamknijEdytorOsobyDlaDrzewa() override
    {
        zdarzenia << QStringLiteral("edytor zamkniety");
        polecenie = 1;
    }
    void PokazFormularzRodzinny(int idOsoby, int idZwiazku) override
    {
        zdarzenia << QStringLiteral("formularz");
        formularze.append({idOsoby, idZwiazku});
        if (wFormularzu)
            wFormularzu(idOsoby, idZwiazku);
    }
    bool FormularzPokazId() const override { return pokazId; }
    bool FormularzPokazRodowe() const override { return rodowe; }
    void DrukujFormularzRodzinny(bool dziecko, int osoba, int zwiazek, bool id, bool r, const QString& t) override
    {
        wydruki.append({dziecko, osoba, zwiazek, id, r, t});
    }
    int ListaAktywnejZakladki() const override { return aktywna; }
    void OdswiezListyZakladek() override { ++zakladki; }
    void GenerujPulpit() override { ++pulpity; }
};

// Jan (11) and Anna (12) in union 20 with Adam (40) and Ola (41); Jan the
// child of Stefan (30) and Maria (31) in union 21. Answers by script.
class TreeCommandsTest : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    KVBaza& b = ProgramDatabase();
    TreeCommandsHost host;

    void SetUp() override { family_fixtures::KowalscyWBazie(); }
    void TearDown() override
    {
        Clock::UseSystemClock();
        b.Clear();
        b.SetModified(false);
    }
};
