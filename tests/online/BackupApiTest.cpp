// The online backup client against the test's own server: the fields of each
// action, the result and message of each kind of answer, the files that go
// up encrypted and come back whole or not at all.

#include "OnlineFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include "online/BackupCrypto.h"
#include "online/Http_manager.h"
#include "foundation/UstawieniaUslug.h"
#include "program/ProgramFolders.h"

using orma::test::czytaj;
using orma::test::zapisz;
using Server = orma::test::LocalHttpsServer;

namespace {

const QString Email = QStringLiteral("jan@example.pl");
const QString Pin = QStringLiteral("123456");
const QString Token = QStringLiteral("tok-en");
// The Polish letters are deliberate test data: the earlier form keys by the password's
// Windows-1250 bytes, so a password of plain ASCII would not show a wrong conversion.
const QString Haslo = QStringLiteral("hasło plików");

// A complete reply. The -1 sends the whole body, where the truncated case below gives 10 to stop
// after ten bytes, and the closing false keeps the connection from being dropped. The type can be
// changed because the client's handling depends on it, as the HTML and charset cases show.
Server::Response json(const QByteArray& status, const QByteArray& body, const QByteArray& type = "application/json")
{
    return {status, type, body, {}, 0, -1, false};
}

// Builds the body of a good download in the present form, or with another haslo one that the
// account's password must not open. QBuffer needs an array it may modify, hence the copy, which
// has to outlive the reading.
QByteArray zaszyfrowane(const QByteArray& tresc, const QString& haslo = Haslo)
{
    orma::online::SzyfrKopii s(haslo);
    QByteArray kopia = tresc;
    QBuffer in(&kopia);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    s.Zaszyfruj(in, out);
    return out;
}

// XOR with a value other than zero changes the byte whatever it held, so no case can pass by
// writing back the same byte. The array comes by value, so v1 and v3 stay whole for the next row.
// The index must lie inside the array.
QByteArray zepsuty(QByteArray b, int i)
{
    b[i] = static_cast<char>(b[i] ^ 0x55);
    return b;
}

// Lower-case hex of the plain content, 64 characters. The service knows a media file by this text,
// so it serves below as the file's name, as the expected digest and as a line of the file list.
QString sha(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

using BackupApiTest = orma::test::OnlineTest;

} // namespace

TEST_F(BackupApiTest, EachActionSendsItsFieldsInOrder)
{
    const QString p = plik(QStringLiteral("zdjecie.jpg"));
    zapisz(p, "obraz");
    BackupServiceFiles pliki;
    // Seven replies for seven calls, but one is left over: BackupApiStartFileInfoList sends no
    // request, so the server receives six.
    for (int i = 0; i < 7; ++i)
        server.answerJson(R"({"status":"OK","msg":"ok"})");
    api.BackupApiSendTokenPin(Email);
    api.BackupApiRegisterRequest(Email);
    api.BackupApiGetAccountInfo(Email, Pin, Token, pliki);
    api.BackupApiDeleteDbFile(Email, Pin, Token, QStringLiteral("KVS#a"));
    api.BackupApiStartFileInfoList();
    // The reply to the account query had no items, so pliki is still empty and the file counts as
    // new. Were its hash in the list, nothing would be sent and the checks of request 4 would have
    // no upload to look at.
    api.BackupApiPutFile(Email, Pin, Token, Haslo, p, pliki, 0, QString());
    api.BackupApiDeleteUnusedFiles(Email, Pin, Token);
    const QStringList ate{QStringLiteral("action"), QStringLiteral("email"), QStringLiteral("pin"),
                          QStringLiteral("token")};
    // Row i here, akcje[i] and server.received[i] describe the same request, so a new call above
    // needs its row in both lists at the same place.
    const QList<QStringList> pola{
        {QStringLiteral("action"), QStringLiteral("email")},
        {QStringLiteral("action"), QStringLiteral("email")},
        ate,
        ate + QStringList{QStringLiteral("filename")},
        ate + QStringList{QStringLiteral("filetype"), QStringLiteral("filename"), QStringLiteral("filehash")},
        ate,
    };
    // This must stop the test on a mismatch, since the loop indexes received by the size of pola.
    ASSERT_EQ(server.received.size(), pola.size());
    const QStringList akcje{QStringLiteral("send_token_pin"), QStringLiteral("register_request"),
                            QStringLiteral("account_info"),   QStringLiteral("delete_db_file"),
                            QStringLiteral("putfile"),        QStringLiteral("delete_unused_files")};
    for (int i = 0; i < pola.size(); ++i) {
        const Server::Request& r = server.received[i];
        EXPECT_EQ(r.path, QStringLiteral("/index.php"));
        EXPECT_EQ(r.fieldNames(), pola[i]) << i;
        // Index 4 is putfile and 5 is delete_unused_files. The second goes as multipart although
        // it carries no file, so the limit in the next check is 4 and not a test for an
        // attachment.
        EXPECT_EQ(r.field(QStringLiteral("action")), akcje[i]);
        // Form-encoded, except the two multipart actions.
        EXPECT_EQ(r.headers.value("content-type").startsWith("multipart/form-data"), i >= 4) << i;
    }
    const Server::Request& put = server.received[4];
    // The digest is of the content before encryption. The encrypted bytes differ at each upload,
    // so a digest of those could not show that the service already holds the file.
    EXPECT_EQ(put.field(QStringLiteral("filehash")), sha("obraz"));
    EXPECT_EQ(put.field(QStringLiteral("filetype")), QStringLiteral("0"));
    // file() gives a pointer that is null when the part is absent, so the test has to stop here
    // before the lines below follow it.
    ASSERT_TRUE(put.file(QStringLiteral("file")));
    EXPECT_EQ(put.file(QStringLiteral("file"))->fileName, QStringLiteral("zdjecie.jpg"));
    // Only opaque bytes leave: never the content, nor the password.
    EXPECT_FALSE(put.file(QStringLiteral("file"))->data.contains("obraz"));
    for (const Server::Request& r : server.received)
        EXPECT_FALSE(r.body.contains(Haslo.toUtf8()));
}

TEST_F(BackupApiTest, EachKindOfAnswerGivesItsResultAndMessage)
{
    // Three rules are mixed in the table. With 200 or 400 the service's own msg reaches the user;
    // 401, 404, 500 and a body that is not JSON give one fixed text, even where the body says OK;
    // a reply cut off or never begun gives the connection text.
    struct Case
    {
        const char* what;
        Server::Response answer;
        bool ok;
        QString message;
    } cases[] = {
        {"200 OK", json("200 OK", R"({"status":"OK","msg":"Wysłano PIN"})"), true, QStringLiteral("Wysłano PIN")},
        {"200 ERROR", json("200 OK", R"({"status":"ERROR","msg":"Nie ma konta"})"), false,
         QStringLiteral("Nie ma konta")},
        {"400", json("400 Bad Request", R"({"status":"ERROR","msg":"Zły adres"})"), false, QStringLiteral("Zły adres")},
        {"401", json("401 Unauthorized", R"({"status":"ERROR","msg":"x"})"), false,
         QStringLiteral("Wewnętrzny błąd serwera!")},
        {"404", json("404 Not Found", R"({"status":"OK"})"), false, QStringLiteral("Wewnętrzny błąd serwera!")},
        {"500", json("500 Internal Server Error", R"({"status":"OK","msg":"?"})"), false,
         QStringLiteral("Wewnętrzny błąd serwera!")},
        {"not JSON", json("200 OK", "<h1>Przerwa techniczna</h1>", "text/html"), false,
         QStringLiteral("Wewnętrzny błąd serwera!")},
        {"truncated",
         {"200 OK", "application/json", R"({"status":"OK","msg":"Wysłano"})", {}, 0, 10, false},
         false,
         QStringLiteral("Błąd połączenia z serwerem!")},
        {"closed", {"200 OK", "", "", {}, 0, -1, true}, false, QStringLiteral("Błąd połączenia z serwerem!")},
    };
    for (const Case& c : cases) {
        // The answer is kept by path, so each row replaces the one before it and no queue has to
        // match the number of requests.
        server.responses.insert(QStringLiteral("/index.php"), c.answer);
        EXPECT_EQ(api.BackupApiSendTokenPin(Email), c.ok) << c.what;
        EXPECT_EQ(api.BackupApiLastMessage, c.message) << c.what;
    }
    // Otherwise the last row's dropped connection would stay registered for the path during the
    // checks that follow.
    server.responses.clear();
    server.silent = true;
    // Keeps the wait for the silent server short. It is not set back, so the later requests of
    // this test run under it too.
    api.uslugi.Timeout = 1;
    EXPECT_FALSE(api.BackupApiDeleteUnusedFiles(Email, Pin, Token));
    // Running out of time has its own text, which asks the user to try again; the dropped
    // connection in the table gets the shorter one.
    EXPECT_EQ(api.BackupApiLastMessage, QStringLiteral("Błąd połączenia z serwerem! Spróbuj ponownie."));
    server.silent = false;

    // The clean-up believes the service's status whatever the HTTP status.
    server.answer(json("500 Internal Server Error", R"({"status":"OK","msg":"Usunięto 3 pliki"})"));
    // The same 500 with status OK makes BackupApiSendTokenPin fail in the table above. A check of
    // the HTTP status shared by all actions would therefore break this one.
    EXPECT_TRUE(api.BackupApiDeleteUnusedFiles(Email, Pin, Token));
    EXPECT_EQ(api.BackupApiLastMessage, QStringLiteral("Usunięto 3 pliki"));

    // Plain http, an empty host or an untrusted server: nothing is sent. A
    // host that is no address says at once which setting of which file to
    // fill, for every request of the service.
    const int przed = static_cast<int>(server.received.size());
    // Foldery() is shared by the whole program, so the path is saved here and put back after the
    // loop; otherwise later tests in this process would see the made-up one. The loop uses only
    // EXPECT, as a failing ASSERT would return before the path is restored.
    const QString plikUstawien = Foldery().SettingsFile;
    Foldery().SettingsFile = QStringLiteral("/home/ja/.local/share/korvex/kv/kv8.ini");
    // The first host is the running server under the wrong scheme, so a request that did slip out
    // could arrive and be counted. The single space checks that a blank setting is treated like an
    // empty one.
    for (const QString& host : QStringList{QStringLiteral("http://") + server.host(), QString(), QStringLiteral(" ")}) {
        SCOPED_TRACE(host.toStdString());
        api.uslugi.BackupHost = host;
        // The expected text comes from the program's own function, so comparing with it proves
        // only that the calls use it. The two checks that follow look at the text itself: it names
        // the setting and gives the file's path with the platform's separators.
        const QString brak = KomunikatBrakuAdresuUslugi(QStringLiteral("BackupHost"), host, Foldery().SettingsFile);
        EXPECT_TRUE(brak.contains(QStringLiteral("BackupHost")));
        EXPECT_TRUE(brak.contains(QDir::toNativeSeparators(Foldery().SettingsFile)));
        EXPECT_FALSE(api.BackupApiSendTokenPin(Email));
        EXPECT_EQ(api.BackupApiLastMessage, brak);
        EXPECT_FALSE(api.BackupApiRegisterRequest(Email));
        EXPECT_EQ(api.BackupApiLastMessage, brak);
        BackupServiceFiles pliki;
        EXPECT_FALSE(api.BackupApiGetAccountInfo(Email, Pin, Token, pliki));
        EXPECT_EQ(api.BackupApiLastMessage, brak);
        EXPECT_FALSE(api.BackupApiDeleteUnusedFiles(Email, Pin, Token));
        EXPECT_EQ(api.BackupApiLastMessage, brak);
    }
    Foldery().SettingsFile = plikUstawien;
    api.uslugi.BackupHost = server.host();
    // The host is right again, so what fails now is the certificate: with the list of trusted
    // authorities empty, the test server's own is not accepted.
    api.zaufaneCa.clear();
    EXPECT_FALSE(api.BackupApiSendTokenPin(Email));
    // One count covers the three hosts and the untrusted server together, since przed was taken
    // before the loop.
    EXPECT_EQ(server.received.size(), przed);
}

TEST_F(BackupApiTest, TheAccountsFiguresAndFiles)
{
    BackupServiceFiles pliki;
    // An entry from before the call shows what happens to the caller's list: a failed query leaves
    // it alone, and a successful one adds to it without clearing it.
    pliki.Add(QStringLiteral("stary"), BackupFileInfo());
    server.answer(json("500 Internal Server Error", R"({"status":"OK"})"));
    EXPECT_FALSE(api.BackupApiGetAccountInfo(Email, Pin, Token, pliki));
    EXPECT_EQ(api.BackupApiLastMessage, QStringLiteral("Wewnętrzny błąd serwera!"));
    EXPECT_EQ(pliki.Count(), 1);

    // Figures come both as JSON strings and as numbers, and both must end as text: "500" and 1000
    // alike. Among the items, the size "x" is no number and becomes 0, and the second KVS#b is
    // dropped, so its size 1 must not replace 2048. With "stary" already there the list holds 1 +
    // 2 = 3 names.
    server.answerJson(R"({"status":"OK","account":{"account_maxsize":"500","account_filelimit":1000,
        "account_create":"2020-01-02","account_max_db_files_num":"10","count":3,"size":"12.5",
        "items":[{"name":"KVS#b","size":2048,"modifytime":"2024-05-01 10:00"},
                 {"name":"abc","size":"x","modifytime":""},{"name":"KVS#b","size":1}]}})");
    EXPECT_TRUE(api.BackupApiGetAccountInfo(Email, Pin, Token, pliki));
    EXPECT_EQ(api.BackupApiAccount.maxSize, QStringLiteral("500"));
    EXPECT_EQ(api.BackupApiAccount.fileLimit, QStringLiteral("1000"));
    EXPECT_EQ(api.BackupApiAccount.count, QStringLiteral("3"));
    EXPECT_EQ(api.BackupApiAccount.size, QStringLiteral("12.5"));
    // Name order without regard to case; the same name once.
    ASSERT_EQ(pliki.Count(), 3);
    // By character code the capital K would come before a; that abc is first shows the order
    // ignores case.
    EXPECT_EQ(pliki.Files()[0].first, QStringLiteral("abc"));
    EXPECT_EQ(pliki.Files()[0].second.size, 0);
    EXPECT_EQ(pliki.Files()[1].first, QStringLiteral("KVS#b"));
    EXPECT_EQ(pliki.Files()[1].second.size, 2048);
    EXPECT_EQ(pliki.Files()[1].second.modifyTime, QStringLiteral("2024-05-01 10:00"));
    // Lookup ignores case as the order does, so names that differ only in case count as one entry.
    EXPECT_TRUE(pliki.Contains(QStringLiteral("ABC")));

    // Without "account.items" the figures come and nothing is added.
    server.answerJson(R"({"status":"OK","account":{"count":0}})");
    EXPECT_TRUE(api.BackupApiGetAccountInfo(Email, Pin, Token, pliki));
    EXPECT_EQ(pliki.Count(), 3);
    // The figures are replaced as a whole at each successful query: the 500 of the previous reply
    // is gone, not kept because the new reply lacks the field.
    EXPECT_EQ(api.BackupApiAccount.maxSize, QString());
}

TEST_F(BackupApiTest, ADownloadIsWrittenOnlyWhenItDecryptsToTheFileAskedFor)
{
    // Blocks enough for the earlier form to have one between its first and last.
    const QByteArray tresc = "zawartość zdjęcia, " + QByteArray(40, 'z');
    // The content has 62 bytes. The earlier form puts a 10-byte marker before it and pads 72 to 80
    // bytes, five blocks; the present form is 54 + 62 + 16 = 132 bytes. The positions damaged
    // below rest on these sizes.
    const QString hash = sha(tresc);
    const QString cel = plik(QStringLiteral("multimedia/zdjecie.jpg"));
    const QByteArray v1 = orma::online::SzyfrKopii::ZaszyfrujV1(tresc, Haslo);
    const QByteArray v3 = zaszyfrowane(tresc);

    server.answer({"404 Not Found", "text/html", "nie ma", {}, 0, -1, false});
    // The hash is given twice, as the name to ask for and as the digest the decrypted content must
    // have.
    EXPECT_FALSE(api.BackupApiGetFile(Email, Pin, Token, Haslo, hash, hash, cel, QString()));
    EXPECT_EQ(api.BackupApiLastMessage, QStringLiteral("Plik nie został pobrany: Kod błędu: 404"));

    // A JSON error with a charset is still an error, not file data.
    server.answer(
        json("200 OK", R"({"status":"ERROR","msg":"Brak pliku na koncie"})", "application/json; charset=utf-8"));
    EXPECT_FALSE(api.BackupApiGetFile(Email, Pin, Token, Haslo, hash, hash, cel, QString()));
    EXPECT_EQ(api.BackupApiLastMessage, QStringLiteral("Brak pliku na koncie"));

    // In the present form byte 12 lies in the salt, 30 in the key check and 60 past the 54-byte
    // header, in the content; 40 bytes do not even hold the header. In the earlier form byte 3 is
    // in the block with the marker and byte 20 in the second block, where marker and padding still
    // fit and only the digest of the content shows the change.
    struct Case
    {
        const char* what;
        QByteArray body;
        QString message;
    } zle[] = {
        {"another password", zaszyfrowane(tresc, QStringLiteral("inne")), QStringLiteral("Niepoprawne hasło!")},
        {"damaged", zepsuty(zaszyfrowane(tresc), 60), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"not its name", zaszyfrowane("inna treść"), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"earlier form, other password", orma::online::SzyfrKopii::ZaszyfrujV1(tresc, QStringLiteral("inne")),
         QStringLiteral("Niepoprawne hasło!")},
        // Damage is never taken for another password, nor a changed block of
        // the earlier form, which decrypts, for the file asked for.
        {"empty", QByteArray(), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"a changed header byte (the salt)", zepsuty(v3, 12), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"a changed header byte (the key check)", zepsuty(v3, 30), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"cut short", v3.left(40), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"earlier form, a middle block changed", zepsuty(v1, 20), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"earlier form, the first block changed", zepsuty(v1, 3), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"earlier form, cut by a block", v1.left(v1.size() - 16), QStringLiteral("Plik kopii jest uszkodzony.")},
        {"earlier form, cut in a block", v1.left(v1.size() - 5), QStringLiteral("Plik kopii jest uszkodzony.")},
    };
    // What lies at the place stays as it was.
    QDir().mkpath(QFileInfo(cel).absolutePath());
    // A file already at the target lets each row prove that nothing was written, not even a part,
    // before the content had been checked.
    zapisz(cel, "plik na dysku");
    for (const Case& c : zle) {
        // These replies are 200 with a binary type, so the client takes the body for file data and
        // the failure has to come from decrypting or from the digest.
        server.answer({"200 OK", "application/octet-stream", c.body, {}, 0, -1, false});
        EXPECT_FALSE(api.BackupApiGetFile(Email, Pin, Token, Haslo, hash, hash, cel, QString())) << c.what;
        EXPECT_EQ(api.BackupApiLastMessage, c.message) << c.what;
        EXPECT_EQ(czytaj(cel), QByteArray("plik na dysku")) << c.what;
    }
    for (const QByteArray& body : {zaszyfrowane(tresc), orma::online::SzyfrKopii::ZaszyfrujV1(tresc, Haslo)}) {
        // Removed before each pass, so the content read afterwards can only come from this
        // download and not from the pass before.
        QFile::remove(cel);
        server.answer({"200 OK", "application/octet-stream", body, {}, 0, -1, false});
        EXPECT_TRUE(api.BackupApiGetFile(Email, Pin, Token, Haslo, hash, hash, cel, QString()));
        EXPECT_EQ(api.BackupApiLastMessage, QStringLiteral("Plik został pobrany"));
        EXPECT_EQ(czytaj(cel), tresc);
        EXPECT_FALSE(api.BackupApiSavedElsewhere);
    }
    // The last request carries the name asked for, which for a media file is its hash and not the
    // local file name.
    EXPECT_EQ(server.received.last().field(QStringLiteral("filename")), hash);
}

TEST_F(BackupApiTest, AFileThatCannotGoBackToItsPlaceGoesToTheMediaFolderUnderAFreeName)
{
    const QByteArray tresc = "zdjęcie z kopii";
    const QString hash = sha(tresc);
    QDir().mkpath(plik(QStringLiteral("media")));
    // The record's own folder cannot be made: a file stands where it would be.
    zapisz(plik(QStringLiteral("zablokowany")), "plik");
    // The parent in this path is an ordinary file, so creating the folder fails whatever rights
    // the test runs with.
    const QString niemozliwy = plik(QStringLiteral("zablokowany/photo.jpg"));
    // The plain name and the first two numbers are taken by other content, so the first free name
    // is photo_3.jpg.
    for (const char* n : {"photo.jpg", "photo_1.jpg", "photo_2.jpg"})
        zapisz(plik(QStringLiteral("media/") + QString::fromLatin1(n)), "inna treść");

    server.answer({"200 OK", "application/octet-stream", zaszyfrowane(tresc), {}, 0, -1, false});
    // Without a media folder the failure is said.
    EXPECT_FALSE(api.BackupApiGetFile(Email, Pin, Token, Haslo, hash, hash, niemozliwy, QString()));
    // The message gives the path that could not be written, and the call returns false although
    // the download itself succeeded.
    EXPECT_EQ(api.BackupApiLastMessage,
              QStringLiteral("Plik został pobrany ale nie można było go zapisać jako: ") + niemozliwy);

    // The failed call used up its reply, so the second attempt needs one of its own.
    server.answer({"200 OK", "application/octet-stream", zaszyfrowane(tresc), {}, 0, -1, false});
    EXPECT_TRUE(api.BackupApiGetFile(Email, Pin, Token, Haslo, hash, hash, niemozliwy, plik(QStringLiteral("media/"))));
    const QString nowy = plik(QStringLiteral("media/photo_3.jpg"));
    // The caller learns from this flag and BackupApiSavedPath that the file is not where its
    // record says; the return value is true in both cases.
    EXPECT_TRUE(api.BackupApiSavedElsewhere);
    EXPECT_EQ(api.BackupApiSavedPath, nowy);
    EXPECT_EQ(api.BackupApiLastMessage,
              QStringLiteral("Plik został pobrany do folderu na pliki multimedialne jako: ") + nowy);
    EXPECT_EQ(czytaj(nowy), tresc);

    // A numbered file that already holds the content is taken as it is.
    EXPECT_EQ(Backuonlineapi::BackupApiUniqueFileName(plik(QStringLiteral("media/photo.jpg")), hash), nowy);
    // Now photo_1.jpg and photo_3.jpg both hold the content. The numbers are tried upwards, so the
    // lower one is returned.
    zapisz(plik(QStringLiteral("media/photo_1.jpg")), tresc);
    EXPECT_EQ(Backuonlineapi::BackupApiUniqueFileName(plik(QStringLiteral("media/photo.jpg")), hash),
              plik(QStringLiteral("media/photo_1.jpg")));
    // With no digest there is nothing to compare, and the number is added even though no file
    // called bez exists. A name without an extension gets the number at its end.
    EXPECT_EQ(Backuonlineapi::BackupApiUniqueFileName(plik(QStringLiteral("media/bez")), QString()),
              plik(QStringLiteral("media/bez_1")));
}

TEST_F(BackupApiTest, ACopySendsEachNewFileOnceAndItsListWithTheDataFile)
{
    const QString a = plik(QStringLiteral("a.jpg")), b = plik(QStringLiteral("b.jpg")),
                  dane = plik(QStringLiteral("dane.kv"));
    zapisz(a, "pierwsze");
    zapisz(b, "drugie");
    zapisz(dane, "<BazaKVKorvex/>");
    BackupServiceFiles naSerwerze;
    // The service's list knows files by the digest of their content, so b.jpg counts as stored
    // although its local name appears nowhere.
    naSerwerze.Add(sha("drugie"), BackupFileInfo());
    // Three replies for four uploads: b.jpg is already on the server and makes no request.
    server.answerJson(R"({"status":"OK","msg":"Zapisano"})");
    server.answerJson(R"({"status":"OK","msg":"Zapisano"})");
    server.answerJson(R"({"status":"OK","msg":"Zapisano"})");
    // Empties the list of hashes that goes up with the data file, so it must come before the first
    // file of a copy run and not between files.
    api.BackupApiStartFileInfoList();
    EXPECT_TRUE(api.BackupApiPutFile(Email, Pin, Token, Haslo, a, naSerwerze, 0, QString()));
    EXPECT_TRUE(api.BackupApiPutFile(Email, Pin, Token, Haslo, b, naSerwerze, 0, QString()));
    // A skipped file counts as success, so the caller can go on with the copy; only the message
    // tells it from a real upload.
    EXPECT_EQ(api.BackupApiLastMessage, QStringLiteral("Plik już jest na serwerze!"));
    // An empty server list forces a.jpg up again, which gives two uploads of one content to
    // compare below.
    EXPECT_TRUE(api.BackupApiPutFile(Email, Pin, Token, Haslo, a, BackupServiceFiles(), 0, QString()));
    const QString nazwa = QStringLiteral("KVS#") + Backuonlineapi::BackupApiBase64Encode(QStringLiteral("Rodzina#"));
    // Type 1 is sent last, because the list it carries holds only the files passed before it. Its
    // name is the one given here, not a digest.
    EXPECT_TRUE(api.BackupApiPutFile(Email, Pin, Token, Haslo, dane, naSerwerze, 1, nazwa));
    ASSERT_EQ(server.received.size(), 3);
    // The same file twice: other bytes, one name.
    const auto* pierwszy = server.received[0].file(QStringLiteral("file"));
    const auto* drugi = server.received[1].file(QStringLiteral("file"));
    ASSERT_TRUE(pierwszy && drugi);
    // Both uploads share key and salt, so the difference comes from the nonce made for each file.
    EXPECT_NE(pierwszy->data, drugi->data);
    EXPECT_EQ(server.received[0].field(QStringLiteral("filehash")),
              server.received[1].field(QStringLiteral("filehash")));
    const Server::Request& d = server.received[2];
    EXPECT_EQ(d.field(QStringLiteral("filetype")), QStringLiteral("1"));
    EXPECT_EQ(d.field(QStringLiteral("filename")), nazwa);
    ASSERT_TRUE(d.file(QStringLiteral("file_info")));
    EXPECT_EQ(d.file(QStringLiteral("file_info"))->fileName, QStringLiteral("file_info.txt"));
    // One line for each call in order, after the opening line with the question mark: a, b, a. The
    // skipped b.jpg is listed since the copy still needs it, the repeated file appears twice, and
    // the data file itself does not appear.
    EXPECT_EQ(d.file(QStringLiteral("file_info"))->data,
              ("?\r\n" + sha("pierwsze") + "\r\n" + sha("drugie") + "\r\n" + sha("pierwsze") + "\r\n").toUtf8());
    // One salt for the copy run: the files of one run share their key.
    EXPECT_EQ(pierwszy->data.mid(10, 16), d.file(QStringLiteral("file"))->data.mid(10, 16));

    // A file that cannot be read is not sent.
    EXPECT_FALSE(
        api.BackupApiPutFile(Email, Pin, Token, Haslo, plik(QStringLiteral("brak.jpg")), naSerwerze, 0, QString()));
    EXPECT_EQ(api.BackupApiLastMessage, QStringLiteral("Nie można zaszyfrować pliku!"));
    // Still three: the failure comes before any request is made.
    EXPECT_EQ(server.received.size(), 3);

    const QString tekst = QStringLiteral("Kopia żółw#Uwagi ąę");
    EXPECT_EQ(Backuonlineapi::BackupApiBase64Decode(Backuonlineapi::BackupApiBase64Encode(tekst)), tekst);
    // The space and the line break are skipped, leaving S29w for "Kop" and aWE= for "ia". Decoding
    // ends at the equals sign; the letters after it belong to the alphabet and would otherwise add
    // bytes to the result.
    EXPECT_EQ(Backuonlineapi::BackupApiBase64Decode(QStringLiteral("S2 9w\naWE=śmieci")), QStringLiteral("Kopia"));
}

// A copy's file whose connection drops before the reply is sent once: the
// service may have stored it, and the next copy run sends what is missing.
TEST_F(BackupApiTest, AFileWhoseConnectionDropsIsSentOnce)
{
    const QString a = plik(QStringLiteral("a.jpg"));
    zapisz(a, QByteArray(200000, 'a'));
    // The closing true drops the connection without a reply, after the server has taken the
    // request and counted it.
    server.answer({"200 OK", "", "", {}, 0, -1, true});
    api.BackupApiStartFileInfoList();
    EXPECT_FALSE(api.BackupApiPutFile(Email, Pin, Token, Haslo, a, BackupServiceFiles(), 0, QString()));
    // A repeated attempt by the client or by the network library would make this 2.
    EXPECT_EQ(server.received.size(), 1);
    // No reply came that could carry a status, so the client has to set ERROR itself and not leave
    // the value of an earlier request.
    EXPECT_EQ(api.BackupApiLastStatus, QStringLiteral("ERROR"));
}
