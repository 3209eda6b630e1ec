#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "foundation/UstawieniaUslug.h"

class HttpsClient;
struct HttpsReply;

namespace orma::online {
class SzyfrKopii;
}

// One file of the backup service or of the backup window's lists.
struct BackupFileInfo
{
    // A file listed by the service (an empty hash: its name is its key), or a
    // file of a copy (its size in megabytes).
    BackupFileInfo(double size, const QString& hash, const QString& modifyTime, int kind = 0, int record = -1);
    // A file to import: size 0, no time.
    BackupFileInfo(const QString& hash, const QString& description, int kind, int record);
    BackupFileInfo() = default;

    double size = 0;    // bytes as the service reports them; MB for a file of a copy
    QString hash;       // SHA-256 of the plain content, lower-case hexadecimal
    QString modifyTime; // as the service sends it
    QString description;
    // The record that refers to a file to import: its kind (1 multimedia item,
    // 2 group photo, 3 and 4 a citation's first and second file, 5 monograph)
    // and its id (for a monograph, the object's).
    int kind = 0;
    int record = -1;
};

// A path, or a name on the service, with its record.
using BackupFileEntry = QPair<QString, BackupFileInfo>;

// The service's files, kept in name order without regard to letter case so
// that a name is found by a binary search. Only the same name twice is
// dropped: two copy names may differ in letter case alone.
class BackupServiceFiles
{
public:
    void Clear() { m_files.clear(); }
    // False when the name is there already.
    bool Add(const QString& name, const BackupFileInfo& info);
    bool Contains(const QString& name) const;
    int Count() const { return static_cast<int>(m_files.size()); }
    const QList<BackupFileEntry>& Files() const { return m_files; }

private:
    QList<BackupFileEntry> m_files;
};

// The account's figures as the service sends them (empty when missing).
struct BackupApiAccountInfo
{
    QString maxSize;    // account.account_maxsize (MB)
    QString fileLimit;  // account.account_filelimit
    QString created;    // account.account_create
    QString maxDbFiles; // account.account_max_db_files_num
    QString count;      // account.count
    QString size;       // account.size (MB)
};

// The client of the maker's online backup service: one request per
// operation, a yes/no result, and its reason in BackupApiLastMessage, which
// every caller shows. Files are encrypted before they leave and decrypted
// when they come back (online/BackupCrypto.h); a file that comes back is
// written only when it decrypted whole and, when its name is known, its
// SHA-256 is that name. Nothing is shown from here. One object serves the
// program (BackupApi()); tests make their own.
class Backuonlineapi
{
public:
    Backuonlineapi();
    ~Backuonlineapi();
    Backuonlineapi(const Backuonlineapi&) = delete;
    Backuonlineapi& operator=(const Backuonlineapi&) = delete;

    // ---- what the operations leave -------------------------------------------------------
    QString BackupApiLastStatus;
    QString BackupApiLastMessage;
    // The last request was ended by the stop test.
    bool BackupApiStopped = false;
    QString BackupApiSavedPath;
    bool BackupApiSavedElsewhere = false;
    // The last file fetched came back under a check of its whole content:
    // its encryption's own (the later forms) or the SHA-256 asked for. A copy
    // of the earliest form fetched without a digest is vouched for by
    // nothing: its caller checks what it can.
    bool BackupApiContentVerified = false;
    QStringList BackupApiFileInfoList;
    QByteArray BackupApiDataBuffer;
    BackupApiAccountInfo BackupApiAccount;

    // ---- the transport ------------------------------------------------------------------
    // The services' addresses and time-out from the settings file, given by
    // the program (its BackupHost and Timeout are used).
    UstawieniaUslug uslugi;
    // Authorities trusted besides the system's (tests, a private server).
    QList<QSslCertificate> zaufaneCa;
    // Asked while a request runs; true ends it (a stop button).
    std::function<bool()> przerwij;
    // The windows take clicks while a request runs (so a stop can be pressed).
    bool oknoAktywne = false;
    // The client of the run under way (a copy, a restore), whose connection
    // carries its requests one after another; none: each request its own.
    HttpsClient* klient = nullptr;

    // Takes the service host and the timeout from uslugi.
    void BackupApiInit();
    QString BackupApiServiceAddress() const;

    // ---- requests ------------------------------------------------------------------------
    bool BackupApiSendTokenPin(const QString& email);
    bool BackupApiRegisterRequest(const QString& email);
    // On success fills BackupApiAccount and appends the account's files
    // (name, size in bytes, modification time).
    bool BackupApiGetAccountInfo(const QString& email, const QString& pin, const QString& token,
                                 BackupServiceFiles& files);
    // Downloads, decrypts with the password and writes the file at
    // localPath; when that cannot be written and mediaFolder is given, into
    // that folder (BackupApiSavedPath, BackupApiSavedElsewhere).
    bool BackupApiGetFile(const QString& email, const QString& pin, const QString& token, const QString& password,
                          const QString& name, const QString& expectedHash, const QString& localPath,
                          const QString& mediaFolder);
    bool BackupApiDeleteDbFile(const QString& email, const QString& pin, const QString& token, const QString& name);
    // Starts the file list of a copy ("?") and a new encryption run (its
    // salt and key).
    void BackupApiStartFileInfoList();
    // fileType 0: a multimedia file (skipped when its SHA-256 is among the
    // service's files), 1: the data file under `name`, with the copy's file list.
    bool BackupApiPutFile(const QString& email, const QString& pin, const QString& token, const QString& password,
                          const QString& localFile, const BackupServiceFiles& serviceFiles, int fileType,
                          const QString& name);
    bool BackupApiDeleteUnusedFiles(const QString& email, const QString& pin, const QString& token);

    // Encrypts the input file into BackupApiDataBuffer (and outputPath when
    // given), or decrypts the input file (none: the buffer) in place; false
    // with "Niepoprawne hasło!" or "Plik kopii jest uszkodzony." when it
    // cannot be read back.
    bool BackupApiCryptFile(bool encrypt, const QString& inputPath, const QString& outputPath, const QString& password);

    // The figures and the files of an "account_info" reply (the files appended).
    static void BackupApiReadAccount(const QJsonObject& reply, BackupApiAccountInfo& account,
                                     BackupServiceFiles& files);

    static QString BackupApiBase64Encode(const QString& text);
    static QString BackupApiBase64Decode(const QString& text);
    // The first of path_1, path_2 ... path_1000 (before the extension) that
    // is free or already holds the expected content; empty when none is.
    static QString BackupApiUniqueFileName(const QString& path, const QString& expectedHash);

private:
    enum class Forma { Formularz, Multipart };
    HttpsReply wyslij(const QByteArray& contentType, const QByteArray& body, const QString& saveTo = {});
    bool wynikJson(const HttpsReply& reply, Forma forma);
    bool brakOdpowiedzi(const HttpsReply& reply, Forma forma);
    orma::online::SzyfrKopii& szyfr(const QString& password);
    bool zapiszOdszyfrowany(const QString& plain, const QString& path);

    QString m_scheme;
    QString m_host;
    QString m_path;
    int m_czasBezruchuMs = 30000;
    QString m_hasloSzyfru;
    std::unique_ptr<orma::online::SzyfrKopii> m_szyfr;
    bool m_nowaKopia = true;
};

// The program's one client.
Backuonlineapi& BackupApi();
