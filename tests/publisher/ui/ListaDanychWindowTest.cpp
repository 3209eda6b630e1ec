// The publication file list window over its model: the list built when it
// is shown, the buttons' states, and a transfer that cannot be left by
// closing the window but is ended by "Stop".

#include <gtest/gtest.h>

#include "LocalHttpsServer.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaUslug.h"
#include "publisher/ui/TFormPublikacjaListaDanych.h"
#include "program/ProgramFolders.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

using namespace orma::test;

namespace {

class ListaDanychWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.ok());
        QFile f(dir.filePath(QStringLiteral("dane.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300000, 'x'));
        f.close();
        sesja.host = server.host();
        sesja.zaufaneCa = {server.certificate()};
        sesja.token = QStringLiteral("TOKEN") + QString(34, QLatin1Char('t'));
        sesja.login = QStringLiteral("jan");
        parametry.folderRoboczy = dir.path();
        parametry.plikIni = dir.filePath(QStringLiteral("Ormaweb.ini"));
    }

    orma::MessageScriptScope script;
    QTemporaryDir dir;
    LocalHttpsServer server;
    SesjaPortalu sesja;
    ParametryListy parametry;
};

TEST_F(ListaDanychWindow, TheListIsBuiltWhenShownAndAFileIsSentWhenSelected)
{
    TFormPublikacjaListaDanych okno(sesja);
    okno.UstawParametry(parametry);
    okno.show();
    EXPECT_EQ(okno.ListViewDane->model()->rowCount(), 2);
    EXPECT_EQ(okno.AdvEditLiczbaPlikow->text(), QStringLiteral("2"));
    EXPECT_EQ(okno.AdvEditRozmiarPublikacji->text(), okno.Lista().RozmiarMBTekst());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Publikacja danych [jan]"));
    EXPECT_EQ(okno.LabelRozmiarMax->text(), QStringLiteral("Maksymalny rozmiar publikacji: 75 MB"));
    EXPECT_FALSE(okno.ButtonWybrany->isEnabled());
    EXPECT_FALSE(okno.ButtonStop->isEnabled());

    okno.ListViewDane->selectRow(0);
    ASSERT_TRUE(okno.ButtonWybrany->isEnabled());
    server.body = "UPLOADED_OK";
    okno.ButtonWybrany->click();
    EXPECT_EQ(okno.Lista().Wiersze()[0].stan, StanPliku::Wyslano);
    // Nothing runs any more: Stop cannot be pressed.
    EXPECT_FALSE(okno.ButtonStop->isEnabled());
    ASSERT_EQ(server.received.size(), 1);
    EXPECT_TRUE(server.received[0].path.endsWith(QStringLiteral("newname=dane.xml")));
}

TEST_F(ListaDanychWindow, ClosingIsRefusedWhileATransferRunsAndStopEndsIt)
{
    TFormPublikacjaListaDanych okno(sesja);
    okno.UstawParametry(parametry);
    okno.show();
    server.silent = true; // the portal never answers: only the stop ends it
    bool zamknietoWTrakcie = true;
    QTimer::singleShot(300, &okno, [&] {
        okno.ButtonWstecz->click();
        okno.close();
        zamknietoWTrakcie = !okno.isVisible();
        okno.ButtonStop->click();
    });
    okno.ListViewDane->selectRow(0);
    okno.ButtonWybrany->click();
    EXPECT_FALSE(zamknietoWTrakcie);
    const QStringList teksty = orma::MessageScript::texts();
    EXPECT_EQ(teksty.count(KomunikatTrwa()), 2);
    EXPECT_EQ(teksty.last(), KomunikatPrzerwania());
    // Pressed during the command, Stop ends disabled; the row can go again.
    EXPECT_FALSE(okno.ButtonStop->isEnabled());
    EXPECT_NE(okno.Lista().Wiersze()[0].stan, StanPliku::WTrakcie);
    okno.ButtonWstecz->click();
    EXPECT_FALSE(okno.isVisible());
}

// A login that runs shows it (Stop usable, the bar busy) and the window
// takes clicks meanwhile; Stop ends it, and so does the services' time-out
// when the portal never answers. Afterwards Stop cannot be pressed.
TEST_F(ListaDanychWindow, ARunningLoginShowsItAndEndsByStopOrTimeOut)
{
    for (const bool przezStop : {true, false}) {
        SCOPED_TRACE(przezStop ? "Stop" : "time-out");
        orma::MessageScript::reset();
        SesjaPortalu s;
        s.host = server.host();
        s.zaufaneCa = {server.certificate()};
        s.czasBezruchuMs = przezStop ? 60000 : 300;
        int pokazano = 0;
        parametry.logowanie = [&](const QString&, const QString&, bool) {
            ++pokazano;
            return DaneLogowania{true, QStringLiteral("jan"), QStringLiteral("x"), false};
        };
        TFormPublikacjaListaDanych okno(s);
        okno.UstawParametry(parametry);
        okno.show();
        server.silent = true;
        bool stopWTrakcie = false;
        int maksimumPaska = -1;
        QTimer::singleShot(100, &okno, [&] {
            stopWTrakcie = okno.ButtonStop->isEnabled();
            maksimumPaska = okno.AdvProgress1->maximum();
            if (przezStop)
                okno.ButtonStop->click();
        });
        QList<bool> zajety;
        QObject::connect(&okno.Lista(), &ListaPublikacji::zajety, &okno, [&](bool trwa) { zajety << trwa; });
        okno.ButtonLogowanie->click();
        server.silent = false;
        // Busy for the request only: its message comes once it has ended.
        EXPECT_EQ(zajety, (QList<bool>{true, false}));
        EXPECT_EQ(pokazano, 1);
        EXPECT_TRUE(stopWTrakcie);
        EXPECT_EQ(maksimumPaska, 0);
        EXPECT_EQ(orma::MessageScript::texts(), QStringList{KomunikatPrzerwania()});
        EXPECT_FALSE(s.Zalogowany());
        EXPECT_FALSE(okno.ButtonStop->isEnabled());
        EXPECT_EQ(okno.AdvProgress1->maximum(), 1);
    }
}

// Without a portal host "Logowanie ..." says at once where it is set; no
// login dialog comes up.
TEST_F(ListaDanychWindow, WithoutAPortalHostTheLoginSaysWhereItIsSet)
{
    sesja.host.clear();
    sesja.token.clear();
    int pokazano = 0;
    parametry.logowanie = [&](const QString&, const QString&, bool) {
        ++pokazano;
        return DaneLogowania{};
    };
    TFormPublikacjaListaDanych okno(sesja);
    okno.UstawParametry(parametry);
    okno.show();
    // Nothing runs: the message comes with Stop unusable and the bar at rest.
    QList<bool> zajety;
    QObject::connect(&okno.Lista(), &ListaPublikacji::zajety, &okno, [&](bool trwa) { zajety << trwa; });
    okno.ButtonLogowanie->click();
    okno.ButtonWszystko->click();
    EXPECT_TRUE(zajety.isEmpty());
    EXPECT_EQ(pokazano, 0);
    EXPECT_EQ(
        orma::MessageScript::texts(),
        QStringList(2, KomunikatBrakuAdresuUslugi(QStringLiteral("PortalHost"), QString(), Foldery().SettingsFile)));
    EXPECT_TRUE(server.received.isEmpty());
    EXPECT_FALSE(okno.ButtonStop->isEnabled());
}

} // namespace
