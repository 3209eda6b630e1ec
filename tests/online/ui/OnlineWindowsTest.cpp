// The online windows offscreen, answers scripted: the account dialog's checks
// and states, the backup window's tabs and mirrored figures, and the tree
// window's "Zamów wydruk ..." reaching the print order with the PDF just made.

#include "../../treewindow/TreeWindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "LocalBackupService.h"
#include "LocalHttpsServer.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/UstawieniaUslug.h"
#include "online/BackupOnline.h"
#include "online/Http_manager.h"
#include "online/ui/TBackupOnlineForm.h"
#include "online/ui/TFormZlecenieWydruku.h"
#include "online/ui/TOKRightDlg.h"
#include "platform/IniFile.h"
#include "program/ProgramFolders.h"
#include "treewindow/ui/TFormWidokDrzewa.h"
#include "treewindow/ui/TFormWydrukZakres.h"

using orma::MessageAnswer;
using orma::MessageScript;

namespace {

// On the tree windows' fixture: its family and chart are what the order of
// a print needs; the other windows ignore them.
class OnlineWindowsTest : public orma::test::TreeWindowTest
{
protected:
    // The base fixture comes first, and the server has to be running before its address is read.
    // Both services point at the local server, and its certificate is made the trusted one so that
    // HTTPS requests to it are accepted. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        TreeWindowTest::SetUp();
        ASSERT_TRUE(server.ok());
        api.uslugi.BackupHost = server.host();
        api.uslugi.PrintOrderHost = server.host();
        api.zaufaneCa = {server.certificate()};
    }

    // Declared before api, so it is destroyed after it and the address api holds stays served for
    // as long as api lives.
    orma::test::LocalHttpsServer server;
    QTemporaryDir dir;
    // The dialogs get its address, not a copy, so a test can change uslugi while a dialog is open
    // and the next request uses the new values.
    Backuonlineapi api;
};

} // namespace

// Without a backup host the account requests say at once which setting of
// which file holds it. With one, a request shows that it runs (only
// "Anuluj" usable, the pointer busy), "Anuluj" ends the request and leaves
// the dialog open, and a service that never answers is given up after the
// services' time-out with the connection message; the window takes clicks
// meanwhile.
TEST_F(OnlineWindowsTest, TheAccountRequestsSayWhatIsMissingShowThatTheyRunAndCanBeEnded)
{
    TOKRightDlg dlg(nullptr, &api);
    dlg.CheckBoxMamKonto->setChecked(false);
    dlg.FormActivate();
    dlg.show();
    dlg.AdvEditEmail->setText(QStringLiteral("jan@example.pl"));
    api.uslugi.BackupHost.clear();
    for (QPushButton* b : {dlg.ButtonTworzKonto, dlg.ButtonNowyTkoenPin}) {
        MessageScript::reset();
        if (b == dlg.ButtonNowyTkoenPin)
            dlg.ButtonNowyTkoenPinClick(); // its button waits for the tick of "Mam już konto"
        else
            b->click();
        // The expected text comes from the program's own message function, so this checks which
        // setting and which file are named rather than the wording.
        EXPECT_EQ(MessageScript::texts(), QStringList{KomunikatBrakuAdresuUslugi(QStringLiteral("BackupHost"),
                                                                                 QString(), Foldery().SettingsFile)});
    }
    // The missing address has to be noticed before any connection is tried.
    EXPECT_TRUE(server.received.isEmpty());

    api.uslugi.BackupHost = server.host();
    server.silent = true;
    for (const bool anuluj : {true, false}) {
        SCOPED_TRACE(anuluj ? "Anuluj" : "time-out");
        MessageScript::reset();
        // With 60 the click at 100 ms comes long before the limit, so the request can end only
        // through "Anuluj". With 1 nobody clicks and the limit itself ends it. The two passes must
        // therefore give different messages.
        api.uslugi.Timeout = anuluj ? 60 : 1;
        bool widac = false, tylkoAnuluj = false, trwa = false;
        // Set before the click below, because that click does not return until the request has
        // ended. The timer fires from the event loop that keeps turning meanwhile, which also
        // shows that the window still takes clicks. What it sees is kept in the locals and checked
        // afterwards.
        QTimer::singleShot(100, &dlg, [&] {
            widac = !dlg.LabelStan->isHidden();
            trwa = dlg.Trwa();
            tylkoAnuluj = dlg.CancelBtn->isEnabled() && !dlg.ButtonTworzKonto->isEnabled() &&
                          !dlg.AdvEditEmail->isEnabled() && !dlg.CheckBoxMamKonto->isEnabled();
            if (anuluj)
                dlg.CancelBtn->click();
        });
        dlg.ButtonTworzKonto->click();
        EXPECT_TRUE(widac);
        EXPECT_TRUE(trwa);
        EXPECT_TRUE(tylkoAnuluj);
        EXPECT_EQ(MessageScript::texts(), QStringList{anuluj ? QStringLiteral("Operacja została przerwana.")
                                                             : QStringLiteral("Błąd połączenia z serwerem!")});
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(dlg.LabelStan->isHidden());
        // Both endings must give the controls back. The second pass relies on it too, since
        // click() on a disabled button does nothing.
        EXPECT_TRUE(dlg.ButtonTworzKonto->isEnabled());
        EXPECT_TRUE(dlg.AdvEditEmail->isEnabled());
        EXPECT_FALSE(dlg.Trwa());
    }
    server.silent = false;
    // Once nothing runs, "Anuluj" closes the dialog.
    dlg.CancelBtn->click();
    EXPECT_FALSE(dlg.isVisible());
}

// Goes from no account, through creating one, to the checks behind "OK", and last to editing an
// existing account. The same dialog serves throughout, so each part starts from the state the one
// before it left.
TEST_F(OnlineWindowsTest, TheAccountDialogChecksWhatWasTypedInItsOrder)
{
    orma::test::LocalBackupService service(server);
    TOKRightDlg dlg(nullptr, &api);
    // Without an account only the e-mail and "Utwórz konto" can be used.
    dlg.CheckBoxMamKonto->setChecked(false);
    // The dialog is not shown in this test, so its activation is called directly.
    dlg.FormActivate();
    EXPECT_FALSE(dlg.OKBtn->isEnabled());
    EXPECT_FALSE(dlg.AdvEditPin->isEnabled());
    EXPECT_FALSE(dlg.ButtonTworzKonto->isHidden());
    dlg.ButtonTworzKontoClick();
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Wpisz prawidłowy adres e-mail!"));
    EXPECT_TRUE(server.received.isEmpty());
    // An address of blanks counts as typed and goes as it is.
    dlg.AdvEditEmail->setText(QStringLiteral("  "));
    dlg.ButtonTworzKontoClick();
    // Exactly one request: the refused empty address above sent none. The assertion also guards
    // the index on the next line.
    ASSERT_EQ(server.received.size(), 1);
    EXPECT_EQ(server.received[0].field(QStringLiteral("email")), QStringLiteral("  "));
    // Three blanks end the text: one belongs to the sentence, two are the address.
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Wysłano wiadomość na adres   "));

    dlg.CheckBoxMamKonto->click();
    EXPECT_TRUE(dlg.OKBtn->isEnabled());
    EXPECT_TRUE(dlg.ButtonTworzKonto->isHidden());
    // Each row passes the checks of the rows before it and fails the next one. PINs of 5 and 7
    // characters are refused, while "abcdef" passes, so the length counts and not the digits. "
    // abc  " has 7 characters but is too short, so blanks at the ends are not counted: 3 is below
    // 4, and "  abcd  " just reaches it.
    const struct
    {
        const char* pin;
        const char* haslo;
        const char* token;
        const char* komunikat; // empty: accepted
    } przypadki[] = {{"12345", "hasło", "t", "Niepoprawna wartość w polu PIN. Pin składa się z 6 cyfr."},
                     {"1234567", "hasło", "t", "Niepoprawna wartość w polu PIN. Pin składa się z 6 cyfr."},
                     {"abcdef", "  abc  ", "t", "Hasło musi mieć co najmniej 4 znaki."},
                     {"abcdef", "  abcd  ", "", "Pole Token musi być wypełnione."},
                     {"abcdef", "  abcd  ", "t", ""}};
    for (const auto& p : przypadki) {
        MessageScript::reset();
        // Set back on each pass, so that Accepted afterwards can come only from this call.
        dlg.setResult(QDialog::Rejected);
        dlg.AdvEditPin->setText(QString::fromUtf8(p.pin));
        dlg.AdvEditHaslo->setText(QString::fromUtf8(p.haslo));
        dlg.MemoToken->setPlainText(QString::fromUtf8(p.token));
        dlg.OKBtnClick();
        if (*p.komunikat) {
            // Comparing the whole list also rules out a second message after the first.
            EXPECT_EQ(MessageScript::texts(), QStringList{QString::fromUtf8(p.komunikat)}) << p.pin;
            EXPECT_EQ(dlg.result(), QDialog::Rejected);
        } else {
            EXPECT_TRUE(MessageScript::texts().isEmpty());
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
        }
    }

    // "Edytuj dane konta...": "Zapisz" hands the values back, "Anuluj" nothing.
    QString pin = QStringLiteral("111111"), email = QStringLiteral("a@b.pl"), token = QStringLiteral("t"),
            haslo = QStringLiteral("abcd");
    MessageAnswer anuluj;
    anuluj.act = [](QDialog& d) {
        auto& o = static_cast<TOKRightDlg&>(d);
        // Typed before cancelling, so that an edit exists which must not reach the caller's pin.
        o.AdvEditPin->setText(QStringLiteral("999999"));
        o.CancelBtn->click();
    };
    // The answer has to be waiting before the call, as Edytuj returns only after its dialog is
    // closed.
    MessageScript::push(anuluj);
    EXPECT_FALSE(dlg.Edytuj(pin, email, token, haslo, true));
    EXPECT_EQ(pin, QStringLiteral("111111"));
    MessageAnswer zapisz;
    zapisz.act = [](QDialog& d) {
        auto& o = static_cast<TOKRightDlg&>(d);
        EXPECT_TRUE(o.CheckBoxMamKonto->isChecked());
        o.AdvEditPin->setText(QStringLiteral("999999"));
        // "Zapisz" closes the dialog only if the values pass the checks above: 999999 has six
        // characters, abcd has four, and the token is filled in.
        o.OKBtn->click();
    };
    MessageScript::push(zapisz);
    EXPECT_TRUE(dlg.Edytuj(pin, email, token, haslo, true));
    EXPECT_EQ(pin, QStringLiteral("999999"));
}

TEST_F(OnlineWindowsTest, TheBackupWindowShowsTheTabOfItsModeAndItsFigures)
{
    orma::test::LocalBackupService service(server);
    // A copy's name on the server is the program's prefix, "#", and the encoded title and notes,
    // themselves parted by "#". The list must take this apart again: "Kopia A" goes to column 2
    // and "uwagi" to column 3.
    service.pliki.insert(QStringLiteral("KVS#") +
                             Backuonlineapi::BackupApiBase64Encode(QStringLiteral("Kopia A#uwagi")),
                         {QByteArray(2048, 'x'), QStringLiteral("2024-05-01 10:00:00"), {}});
    const QString ini = dir.filePath(QStringLiteral("kv8.ini"));
    IniFile plik(ini);
    plik.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Email"), service.email);
    plik.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Pin"), service.pin);
    plik.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Token"), service.token);
    plik.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Password"), QStringLiteral("hasło"));
    // Written out before LoadSettings, which is given just the path and reads the file itself.
    plik.UpdateFile();
    BackupOnline logika(api);
    // The window is built before the settings are loaded, so the address and figures checked below
    // have to reach it later. It is declared after logika, which it points to, and so is destroyed
    // first.
    TBackupOnlineForm okno(nullptr, &logika);
    logika.LoadSettings(ini);
    logika.Setup(BackupOnline::Odtwarzanie, QStringLiteral("KVS"), dir.filePath(QStringLiteral("temp/")), QString(),
                 QString(), false);
    okno.show();
    okno.FormActivate();
    // Odtwarzanie belongs to tab 1; the tabs of the other modes stay hidden.
    EXPECT_FALSE(okno.PageControl->isTabVisible(0));
    EXPECT_TRUE(okno.PageControl->isTabVisible(1));
    EXPECT_FALSE(okno.PageControl->isTabVisible(2));
    EXPECT_EQ(okno.LabelAdresEmail->text(), service.email);
    EXPECT_EQ(okno.LabelPlikiLiczba->text(), QStringLiteral("1"));
    EXPECT_TRUE(okno.HTMLabelPorzadkujDane->isVisible());
    ASSERT_EQ(okno.ListViewKopie->model()->rowCount(), 1);
    EXPECT_EQ(okno.ListViewKopie->model()->index(0, 2).data().toString(), QStringLiteral("Kopia A"));
    EXPECT_EQ(okno.ListViewKopie->model()->index(0, 3).data().toString(), QStringLiteral("uwagi"));
    EXPECT_FALSE(okno.ButtonWczytaj->isEnabled());
    okno.ListViewKopie->selectAll();
    EXPECT_TRUE(okno.ButtonWczytaj->isEnabled());
    EXPECT_TRUE(okno.ButtonUsun->isEnabled());

    // No close while files travel.
    logika.running = true;
    okno.Button3->click();
    EXPECT_TRUE(okno.isVisible());
    logika.running = false;
    okno.Button3->click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(logika.accountLoaded);
}

TEST_F(OnlineWindowsTest, OrderingAPrintInTheTreeWindowOpensTheOrderOnThePdfJustMade)
{
    Http_manager http;
    http.zaufaneCa = {server.certificate()};
    http.uslugi = api.uslugi;
    TFormZlecenieWydruku zlecenie(nullptr, &http);
    TreeWindowServices uslugi;
    // The tree window's side knows the order window only through this function, which passes on
    // the PDF's path and the print's length in centimetres.
    uslugi.wydruk.zamowienieWydruku = [](const QString& plik, int cm) { TFormZlecenieWydruku::Pokaz(plik, cm); };
    // The work folder is shared by the whole program, so it is remembered here and put back at the
    // end. Until then the files made for the print go to the temporary folder.
    const QString praca = Foldery().WorkFolder;
    Foldery().WorkFolder = dir.path() + QLatin1Char('/');
    QDir(dir.path()).mkpath(QStringLiteral("Drzewa"));
    {
        TFormWidokDrzewa okno(uslugi);
        TWidokChart& w = build(3, Jan, [](TWidok& v) {
            v.Ustawienia.Skala = 100;
            v.Nazwa = QStringLiteral("Rodzina");
        });
        w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
        w.BuildOpisy();
        w.ApplyUkryte(nullptr, true);
        w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
        okno.Otworz(w);
        okno.show();
        QApplication::processEvents();

        // The print dialog comes in its order mode: its "Zamów wydruk..."
        // writes the PDF and hands it on to the order window, answered next.
        MessageAnswer wydruk;
        wydruk.act = [](QDialog& d) {
            // Shown, it takes the order mode's page as it opens.
            d.show();
            QApplication::processEvents();
            QPushButton* zamow = d.findChild<QPushButton*>(QStringLiteral("BitBtnZamowWydruk"));
            EXPECT_NE(zamow, nullptr);
            if (zamow)
                zamow->click();
            d.reject();
        };
        // Answers are used in the order they are pushed. The order window opens inside the click
        // on "Zamów wydruk...", so its answer runs while this one is still waiting for that click
        // to return.
        MessageScript::push(wydruk);
        QString pdf;
        int cm = 0;
        MessageAnswer zamowienie;
        zamowienie.act = [&](QDialog& d) {
            auto* zp = dynamic_cast<TFormZlecenieWydruku*>(&d);
            // A failed assertion leaves just this lambda. pdf then stays empty, and the check
            // after the trigger stops the test.
            ASSERT_NE(zp, nullptr) << d.objectName().toStdString();
            auto& z = *zp;
            pdf = z.Logika().pdfPath;
            cm = z.Logika().lengthCm;
            // The price list has to be ready before the two calls below, which make the window ask
            // for it and take it in without waiting for the real timer.
            server.answerJson(R"({"status":"OK","msg":"cennik","CenaZaMetr":125})");
            z.FormActivate();
            z.Logika().Timer1Timer();
            // isVisibleTo asks whether the panel would show if the window did, so the check holds
            // even if the window is not on screen.
            EXPECT_TRUE(z.Panel2->isVisibleTo(&z));
            EXPECT_FALSE(z.LabelKosztCalosc->text().isEmpty());
            z.reject();
        };
        MessageScript::push(zamowienie);
        ASSERT_NE(okno.Akcja(QStringLiteral("ZamowWydruk1")), nullptr);
        QMenu* plik = okno.findChild<QMenu*>(QStringLiteral("Plik1"));
        ASSERT_NE(plik, nullptr);
        // Stands in for opening the menu, so that its entries are brought up to date before the
        // action's state is checked. Triggering a disabled action would do nothing.
        Q_EMIT plik->aboutToShow();
        ASSERT_TRUE(okno.Akcja(QStringLiteral("ZamowWydruk1"))->isEnabled());
        // Returns after both dialogs have been answered, so pdf and cm are filled in from here on.
        okno.Akcja(QStringLiteral("ZamowWydruk1"))->trigger();
        EXPECT_TRUE(MessageScript::failures().isEmpty())
            << MessageScript::failures().join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(pdf.isEmpty()) << MessageScript::texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(pdf.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) << pdf.toStdString();
        // Giving up the order must leave the PDF in place.
        EXPECT_TRUE(QFileInfo(pdf).isFile());
        EXPECT_GT(cm, 0);
        okno.close();
    }
    Foldery().WorkFolder = praca;
}
