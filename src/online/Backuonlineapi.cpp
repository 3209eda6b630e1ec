/*
 * Runs the requests to the online backup service: account calls, encrypted uploads, downloads that
 * are decrypted and checked, and deletions. Each request method refreshes the address with
 * BackupApiInit(), sends through wyslij() and leaves its outcome in a bool, BackupApiLastStatus
 * and BackupApiLastMessage, which the next request overwrites. For a copy,
 * BackupApiStartFileInfoList() comes first, uploads of type 0 then add their hashes to
 * BackupApiFileInfoList, and the upload of type 1 sends that list along. The cipher object is kept
 * while the password stays the same, and BackupApiDataBuffer carries encrypted bytes from
 * BackupApiCryptFile() to BackupApiPutFile(). This state is changed without locks, so calls on one
 * object must not overlap.
 */
#include "online/Backuonlineapi.h"

#include "foundation/FileHash.h"
#include "foundation/UstawieniaUslug.h"
#include "online/BackupCrypto.h"
#include "online/Http_manager.h"
#include "platform/Crypto.h"
#include "platform/HttpsClient.h"
#include "program/ProgramFolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace orma::online;

namespace {

// The context name must equal the one in the QT_TRANSLATE_NOOP marks; with another name Qt finds
// no translation and returns the Polish source text.
QString tekst(const char* text)
{
    return QCoreApplication::translate("Backuonlineapi", text);
}

// These constants hold source text, since QT_TRANSLATE_NOOP only marks it for the translation
// tools. tekst() translates at the moment of use, so the language then in force applies.
const char* const BladPolaczenia = QT_TRANSLATE_NOOP("Backuonlineapi", "Błąd połączenia z serwerem!");
const char* const BladPolaczeniaPonow =
    QT_TRANSLATE_NOOP("Backuonlineapi", "Błąd połączenia z serwerem! Spróbuj ponownie.");
const char* const BladSerwera = QT_TRANSLATE_NOOP("Backuonlineapi", "Wewnętrzny błąd serwera!");
const char* const ZleHaslo = QT_TRANSLATE_NOOP("Backuonlineapi", "Niepoprawne hasło!");
const char* const Uszkodzony = QT_TRANSLATE_NOOP("Backuonlineapi", "Plik kopii jest uszkodzony.");
const char* const Przerwano = QT_TRANSLATE_NOOP("Backuonlineapi", "Operacja została przerwana.");

// The message of a file that did not decrypt; a missing cryptography module
// names its reason, as no password or file is at fault then.
QString bladOdszyfrowania(WynikOdszyfrowania w)
{
    // Callers come here only after a failure, so Odszyfrowany is listed just to keep the switch
    // complete. It shares the message for a damaged file with Uszkodzony.
    switch (w) {
    case WynikOdszyfrowania::ZleHaslo:
        return tekst(ZleHaslo);
    case WynikOdszyfrowania::BladZapisu:
        return tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Nie można pobrać pliku z serwera!"));
    case WynikOdszyfrowania::BrakModulu:
        return tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Nie można pobrać pliku z serwera!")) + QLatin1Char(' ') +
               orma::crypto::ModuleFailure();
    case WynikOdszyfrowania::Odszyfrowany:
    case WynikOdszyfrowania::Uszkodzony:
        break;
    }
    return tekst(Uszkodzony);
}

// 1 MiB, the limit for replies held in memory and for a JSON error read back from disk. In both
// limits the cast comes before the shift, because 8 << 30 would overflow an int.
constexpr qint64 MaxJson = qint64(1) << 20;
// A downloaded copy file: the data file or a multimedia file with the
// encryption's few bytes more.
constexpr qint64 MaxPliku = qint64(8) << 30;

// Letter case decides only between names that are otherwise equal. "A.jpg" and "a.jpg" therefore
// stay distinct but stand next to each other, and the result is 0 only for identical names.
int porownaj(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c : QString::compare(a, b, Qt::CaseSensitive);
}

bool kopiuj(QIODevice& z, QIODevice& do_)
{
    for (;;) {
        const QByteArray porcja = z.read(1 << 20);
        // An empty read means either the end of the data or a read error; atEnd() tells them
        // apart, so a source that breaks off halfway is not taken for a complete copy.
        if (porcja.isEmpty())
            return z.atEnd();
        if (do_.write(porcja) != porcja.size())
            return false;
    }
}

// The decrypted bytes pass on to the file and into the digest.
class ZapisZeSkrotem : public QIODevice
{
public:
    // The target is held by reference: it must already be open for writing and must outlive this
    // object. The device opens itself because QIODevice::write() refuses to work on a closed one.
    explicit ZapisZeSkrotem(QIODevice& cel)
        : m_cel(cel),
          m_skrot(QCryptographicHash::Sha256)
    {
        open(QIODevice::WriteOnly);
    }
    QString skrot() const { return QString::fromLatin1(m_skrot.result().toHex()); }

protected:
    // Reading is refused, as the device is only ever opened for writing.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        const qint64 n = m_cel.write(data, len);
        // Only the bytes the target accepted enter the digest. If it takes 300 of 1000, those 300
        // are hashed and 300 is returned, so the digest matches what was written; an error of -1
        // passes through unhashed.
        if (n > 0)
            m_skrot.addData(QByteArrayView(data, n));
        return n;
    }

private:
    QIODevice& m_cel;
    QCryptographicHash m_skrot;
};

} // namespace

BackupFileInfo::BackupFileInfo(double size_, const QString& hash_, const QString& modifyTime_, int kind_, int record_)
    : size(size_),
      hash(hash_),
      modifyTime(modifyTime_),
      kind(kind_),
      record(record_)
{
}

BackupFileInfo::BackupFileInfo(const QString& hash_, const QString& description_, int kind_, int record_)
    : hash(hash_),
      description(description_),
      kind(kind_),
      record(record_)
{
}

// Keeps the list sorted by porownaj(), which both binary searches need. A name already present in
// exactly the same letters is refused and its first entry stays as it was; one that differs in
// case is added.
bool BackupServiceFiles::Add(const QString& name, const BackupFileInfo& info)
{
    const auto it =
        std::lower_bound(m_files.begin(), m_files.end(), name,
                         [](const BackupFileEntry& e, const QString& n) { return porownaj(e.first, n) < 0; });
    if (it != m_files.end() && it->first == name)
        return false;
    m_files.insert(it, BackupFileEntry(name, info));
    return true;
}

bool BackupServiceFiles::Contains(const QString& name) const
{
    // Equal without regard to letter case: a digest sent in capitals is the same file.
    auto it = std::lower_bound(m_files.cbegin(), m_files.cend(), name, [](const BackupFileEntry& e, const QString& n) {
        // The search may ignore case because porownaj() sorts by this same comparison first;
        // entries that differ only in case form one unbroken run.
        return QString::compare(e.first, n, Qt::CaseInsensitive) < 0;
    });
    // lower_bound() gives the first entry not smaller than the name, which may be a different,
    // larger one, so equality still has to be tested.
    return it != m_files.cend() && QString::compare(it->first, name, Qt::CaseInsensitive) == 0;
}

Backuonlineapi& BackupApi()
{
    // Created on the first call and shared by all callers, so the cipher, the hash list and the
    // last message carry over from one caller to the next.
    static Backuonlineapi api;
    return api;
}

Backuonlineapi::Backuonlineapi() = default;
Backuonlineapi::~Backuonlineapi() = default;

// Run at the start of each request, so that a changed host or timeout in the settings applies from
// the next call without a restart. wyslij() relies on the host, path and timeout set here.
void Backuonlineapi::BackupApiInit()
{
    m_scheme = QStringLiteral("https://");
    m_host = uslugi.BackupHost.trimmed();
    m_path = QStringLiteral("/index.php");
    m_czasBezruchuMs = uslugi.CzasBezruchuMs();
}

// Shows the address as of the last BackupApiInit(). Requests do not use this text; wyslij() gets
// its URL from AdresUslugi().
QString Backuonlineapi::BackupApiServiceAddress() const
{
    return m_scheme + m_host + m_path;
}

HttpsReply Backuonlineapi::wyslij(const QByteArray& contentType, const QByteArray& body, const QString& saveTo)
{
    HttpsRequest rq;
    rq.url = AdresUslugi(m_host, m_path);
    rq.method = "POST";
    rq.contentType = contentType;
    rq.body = body;
    // An empty saveTo keeps the reply in memory under the small limit; with a path the reply goes
    // to disk and may be as large as a copy's file.
    rq.maxReplyBytes = saveTo.isEmpty() ? MaxJson : MaxPliku;
    rq.idleTimeoutMs = m_czasBezruchuMs;
    rq.extraTrustedCa = zaufaneCa;
    rq.saveTo = saveTo;
    // A copy's file or a deletion the service may have done is not asked
    // again unasked when the connection drops; the user runs it again.
    rq.sendOnce = true;
    rq.userInput = oknoAktywne;
    rq.stopRequested = przerwij;
    const HttpsReply reply = SendHttps(klient, rq);
    // Taken from each reply, so a caller can tell an interrupted request from a failed one.
    BackupApiStopped = reply.stopped;
    return reply;
}

// Returns true when there is no reply, after setting the status and message, so callers leave at
// once on true. The HTTP status is not looked at here: a reply with code 500 still counts as a
// reply.
bool Backuonlineapi::brakOdpowiedzi(const HttpsReply& reply, Forma forma)
{
    if (reply.replied)
        return false;
    BackupApiLastStatus = QStringLiteral("ERROR");
    if (AdresUslugi(m_host, m_path).isEmpty())
        // Nothing was sent: the user is told where the address goes, not
        // that a server failed to answer.
        BackupApiLastMessage = KomunikatBrakuAdresuUslugi(KluczeUslug::BackupHost, m_host, Foldery().SettingsFile);
    else if (reply.stopped)
        BackupApiLastMessage = tekst(Przerwano);
    else
        BackupApiLastMessage = tekst(forma == Forma::Multipart ? BladPolaczeniaPonow : BladPolaczenia);
    return true;
}

// Returns true only for HTTP 200 together with the status "OK" in exactly these capitals. On every
// path the last status and message are set, so the caller has something to show.
bool Backuonlineapi::wynikJson(const HttpsReply& reply, Forma forma)
{
    if (brakOdpowiedzi(reply, forma))
        return false;
    const QJsonObject json = ObiektJson(reply.body);
    // A body that is no JSON object is no answer of the service: left as it
    // is, the user would be shown an empty message.
    if (json.isEmpty()) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = tekst(BladSerwera);
        return false;
    }
    BackupApiLastStatus = TekstJson(json, QStringLiteral("status"));
    BackupApiLastMessage = TekstJson(json, QStringLiteral("msg"));
    // With 400 the service's own message stays for the user. With 500 the same body would be
    // replaced by the general server error further down.
    if (reply.status == 400)
        return false;
    // Another status under 200, say "WARN", gives false but leaves the service's status and
    // message in place; BackupApiGetAccountInfo() depends on this.
    if (reply.status == 200)
        return BackupApiLastStatus == QLatin1String("OK");
    BackupApiLastStatus = QStringLiteral("ERROR");
    BackupApiLastMessage = tekst(BladSerwera);
    return false;
}

bool Backuonlineapi::BackupApiSendTokenPin(const QString& email)
{
    BackupApiInit();
    // This "Ok" is only a starting value. The comparisons with "OK" heed letter case, so it can
    // never pass for the service's consent, and wynikJson() replaces it in any case.
    BackupApiLastStatus = QStringLiteral("Ok");
    const HttpsReply r = wyslij("application/x-www-form-urlencoded",
                                FormUrlEncoded({{QStringLiteral("action"), QStringLiteral("send_token_pin")},
                                                {QStringLiteral("email"), email}}));
    return wynikJson(r, Forma::Formularz);
}

bool Backuonlineapi::BackupApiRegisterRequest(const QString& email)
{
    BackupApiInit();
    BackupApiLastStatus = QStringLiteral("Ok");
    const HttpsReply r = wyslij("application/x-www-form-urlencoded",
                                FormUrlEncoded({{QStringLiteral("action"), QStringLiteral("register_request")},
                                                {QStringLiteral("email"), email}}));
    return wynikJson(r, Forma::Formularz);
}

bool Backuonlineapi::BackupApiGetAccountInfo(const QString& email, const QString& pin, const QString& token,
                                             BackupServiceFiles& files)
{
    BackupApiInit();
    BackupApiLastStatus.clear();
    const HttpsReply r = wyslij("application/x-www-form-urlencoded",
                                FormUrlEncoded({{QStringLiteral("action"), QStringLiteral("account_info")},
                                                {QStringLiteral("email"), email},
                                                {QStringLiteral("pin"), pin},
                                                {QStringLiteral("token"), token}}));
    // A false result does not always end the call. A 200 reply whose status is neither "OK" nor
    // "ERROR" still has its account data read, although the method then returns false. No reply,
    // another HTTP code or a body without JSON leaves the account and the list untouched.
    if (!wynikJson(r, Forma::Formularz) &&
        (!r.replied || r.status != 200 || BackupApiLastStatus == QLatin1String("ERROR")))
        return false;
    BackupApiReadAccount(ObiektJson(r.body), BackupApiAccount, files);
    return BackupApiLastStatus == QLatin1String("OK");
}

void Backuonlineapi::BackupApiReadAccount(const QJsonObject& json, BackupApiAccountInfo& account,
                                          BackupServiceFiles& files)
{
    account.maxSize = TekstJson(json, QStringLiteral("account.account_maxsize"));
    account.fileLimit = TekstJson(json, QStringLiteral("account.account_filelimit"));
    account.created = TekstJson(json, QStringLiteral("account.account_create"));
    account.maxDbFiles = TekstJson(json, QStringLiteral("account.account_max_db_files_num"));
    account.count = TekstJson(json, QStringLiteral("account.count"));
    account.size = TekstJson(json, QStringLiteral("account.size"));
    // Entries are added to whatever the list already holds, so a caller who wants only the current
    // state passes an empty one. If a name repeats, the first entry wins, as Add() refuses the
    // second.
    for (const QJsonValue& v : TablicaJson(json, QStringLiteral("account.items"))) {
        const QJsonObject item = v.toObject();
        bool liczba = false;
        double rozmiar = TekstJson(item, QStringLiteral("size")).toDouble(&liczba);
        // A size that is missing or not a number counts as 0, so the file still appears in the
        // list.
        if (!liczba)
            rozmiar = 0;
        files.Add(TekstJson(item, QStringLiteral("name")),
                  BackupFileInfo(rozmiar, QString(), TekstJson(item, QStringLiteral("modifytime"))));
    }
}

bool Backuonlineapi::zapiszOdszyfrowany(const QString& plain, const QString& path)
{
    QFile z(plain);
    if (!z.open(QIODevice::ReadOnly))
        return false;
    // The result is not tested here: if the folder could not be made, opening the target fails
    // just below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place of the target only in commit(), so
    // an older file under this name survives a copy that fails halfway.
    QSaveFile cel(path);
    // Without the fallback, a folder that allows no temporary file makes open() fail instead of
    // having the target overwritten directly.
    cel.setDirectWriteFallback(false);
    if (!cel.open(QIODevice::WriteOnly))
        return false;
    if (!kopiuj(z, cel)) {
        cel.cancelWriting();
        return false;
    }
    return cel.commit();
}

// Downloads to a temporary folder, decrypts there, compares the hash and only then writes to
// localPath, so a bad download never touches the user's file. If that place cannot be written,
// mediaFolder is tried. On success BackupApiSavedPath is filled only when the file ended up in
// mediaFolder; after a save to localPath it stays empty.
bool Backuonlineapi::BackupApiGetFile(const QString& email, const QString& pin, const QString& token,
                                      const QString& password, const QString& name, const QString& expectedHash,
                                      const QString& localPath, const QString& mediaFolder)
{
    BackupApiInit();
    BackupApiLastStatus = QStringLiteral("Ok");
    // Cleared before anything can fail, so that an early return does not leave the results of the
    // previous download behind.
    BackupApiSavedElsewhere = false;
    BackupApiSavedPath.clear();
    BackupApiContentVerified = false;

    // The encrypted body and then the plain file stay in a folder of their
    // own, only the user's, removed when the download ends.
    QTemporaryDir robocze;
    const QString zaszyfrowany = robocze.filePath(QStringLiteral("pobrany.bin"));
    const QString jawny = robocze.filePath(QStringLiteral("plik.bin"));
    // If the temporary folder could not be made, no save path is given; the encrypted file then
    // cannot be opened further on and the download ends with an error.
    const HttpsReply r = wyslij("application/x-www-form-urlencoded",
                                FormUrlEncoded({{QStringLiteral("action"), QStringLiteral("getfile")},
                                                {QStringLiteral("email"), email},
                                                {QStringLiteral("pin"), pin},
                                                {QStringLiteral("token"), token},
                                                {QStringLiteral("filename"), name}}),
                                robocze.isValid() ? zaszyfrowany : QString());
    if (brakOdpowiedzi(r, Forma::Formularz))
        return false;
    if (r.status != 200) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Plik nie został pobrany: Kod błędu: ")) +
                               QString::number(r.status);
        return false;
    }
    // Only the media type decides: a charset after it is still a JSON error.
    if (MediaType(r.contentType) == "application/json") {
        // The reply went to disk, not into r.body, so the JSON is read back into a copy of the
        // reply for wynikJson(). If the file cannot be opened, the empty body leads to the server
        // error message.
        QFile f(zaszyfrowany);
        HttpsReply json = r;
        json.body = f.open(QIODevice::ReadOnly) ? f.read(MaxJson) : QByteArray();
        wynikJson(json, Forma::Formularz);
        // JSON came in place of the file, so even an "OK" from the service is a failure here; the
        // service's message is kept.
        if (BackupApiLastStatus == QLatin1String("OK"))
            BackupApiLastStatus = QStringLiteral("ERROR");
        return false;
    }
    QFile wejscie(zaszyfrowany);
    QFile wyjscie(jawny);
    if (!wejscie.open(QIODevice::ReadOnly) || !wyjscie.open(QIODevice::WriteOnly)) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Nie można pobrać pliku z serwera!"));
        return false;
    }
    // Decrypting through this device writes the plain file and computes its SHA-256 in one pass,
    // without reading the file again.
    ZapisZeSkrotem zapis(wyjscie);
    SzyfrKopii& s = szyfr(password);
    const WynikOdszyfrowania w = s.Odszyfruj(wejscie, zapis);
    // Closing flushes the plain file, which zapiszOdszyfrowany() reopens by name. The encrypted
    // file is closed as well before its removal, since Windows does not delete a file that is held
    // open.
    wyjscie.close();
    wejscie.close();
    QFile::remove(zaszyfrowany);
    if (w != WynikOdszyfrowania::Odszyfrowany) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = bladOdszyfrowania(w);
        return false;
    }
    // A file is stored under the SHA-256 of its content: one that decrypts to
    // other content is not the file asked for.
    if (!expectedHash.isEmpty() && QString::compare(zapis.skrot(), expectedHash, Qt::CaseInsensitive) != 0) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = tekst(Uszkodzony);
        return false;
    }
    // A wrong hash has already returned, so a given hash means a matching one. With neither a hash
    // nor an authenticated format the file is still saved, but the flag stays false.
    BackupApiContentVerified = s.Uwierzytelniony() || !expectedHash.isEmpty();
    if (zapiszOdszyfrowany(jawny, localPath)) {
        BackupApiLastMessage = tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Plik został pobrany"));
        return true;
    }
    const QString nieZapisano =
        tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Plik został pobrany ale nie można było go zapisać jako: "));
    if (mediaFolder.isEmpty()) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = nieZapisano + localPath;
        return false;
    }
    // The loop repeats because one pass may leave a double slash: "C:/foto///a.jpg" becomes
    // "C:/foto//a.jpg" and then "C:/foto/a.jpg".
    QString nowa = mediaFolder + QLatin1Char('/') + QFileInfo(localPath).fileName();
    while (nowa.contains(QStringLiteral("//")))
        nowa.replace(QStringLiteral("//"), QStringLiteral("/"));
    const QString wFolderze =
        tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Plik został pobrany do folderu na pliki multimedialne jako: "));
    if (QFileInfo::exists(nowa)) {
        // A file of that name with the same content is taken as the result and nothing is written,
        // so repeated downloads do not pile up copies.
        if (QString::compare(::HashPliku(nowa), zapis.skrot(), Qt::CaseInsensitive) == 0) {
            BackupApiSavedPath = nowa;
            BackupApiSavedElsewhere = true;
            BackupApiLastMessage = wFolderze + nowa;
            return true;
        }
        // The name returned may belong to an existing numbered file with this same content;
        // writing it again then changes nothing in it.
        nowa = BackupApiUniqueFileName(nowa, zapis.skrot());
        if (nowa.isEmpty()) {
            BackupApiLastStatus = QStringLiteral("ERROR");
            BackupApiLastMessage =
                tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Plik nie został pobrany. Zbyt wiele różnych plików o takiej "
                                                          "samej nazwie w folderze: ")) +
                mediaFolder;
            return false;
        }
    }
    if (!zapiszOdszyfrowany(jawny, nowa)) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = nieZapisano + nowa;
        return false;
    }
    BackupApiSavedPath = nowa;
    BackupApiSavedElsewhere = true;
    BackupApiLastMessage = wFolderze + nowa;
    return true;
}

bool Backuonlineapi::BackupApiDeleteDbFile(const QString& email, const QString& pin, const QString& token,
                                           const QString& name)
{
    BackupApiInit();
    BackupApiLastStatus = QStringLiteral("Ok");
    const HttpsReply r = wyslij("application/x-www-form-urlencoded",
                                FormUrlEncoded({{QStringLiteral("action"), QStringLiteral("delete_db_file")},
                                                {QStringLiteral("email"), email},
                                                {QStringLiteral("pin"), pin},
                                                {QStringLiteral("token"), token},
                                                {QStringLiteral("filename"), name}}));
    return wynikJson(r, Forma::Formularz);
}

// To be called before the first upload of a copy: it drops the hashes of the previous one, leaves
// "?" as the first line and makes the next encryption call NowaKopia().
void Backuonlineapi::BackupApiStartFileInfoList()
{
    BackupApiFileInfoList = QStringList{QStringLiteral("?")};
    m_nowaKopia = true;
}

// Gives the cipher for this password, building a new one only when the password changes. The
// reference is valid until a call with another password, which destroys the object. A new cipher
// has not had NowaKopia() yet, hence the flag.
SzyfrKopii& Backuonlineapi::szyfr(const QString& password)
{
    if (!m_szyfr || m_hasloSzyfru != password) {
        m_szyfr = std::make_unique<SzyfrKopii>(password);
        m_hasloSzyfru = password;
        m_nowaKopia = true;
    }
    return *m_szyfr;
}

// Works in both directions through BackupApiDataBuffer, which holds the result on success. An
// empty outputPath leaves the result only there; when decrypting, an empty inputPath takes the
// input from there too. If only writing the output file fails, the method returns false but the
// buffer keeps the result.
bool Backuonlineapi::BackupApiCryptFile(bool encrypt, const QString& inputPath, const QString& outputPath,
                                        const QString& password)
{
    BackupApiInit();
    SzyfrKopii& s = szyfr(password);
    if (encrypt) {
        BackupApiDataBuffer.clear();
        QFile in(inputPath);
        // The isFile() test turns away folders and missing paths before the open.
        if (!QFileInfo(inputPath).isFile() || !in.open(QIODevice::ReadOnly))
            return false;
        // NowaKopia() runs once for all files of a copy. The flag drops only after it succeeds, so
        // the next file tries again after a failure.
        if (m_nowaKopia) {
            if (!s.NowaKopia())
                return false;
            m_nowaKopia = false;
        }
        if (!s.Zaszyfruj(in, BackupApiDataBuffer)) {
            // Output of a broken encryption is dropped, so that no later step takes it for a whole
            // file.
            BackupApiDataBuffer.clear();
            return false;
        }
        if (!outputPath.isEmpty()) {
            QSaveFile out(outputPath);
            if (!out.open(QIODevice::WriteOnly) || out.write(BackupApiDataBuffer) != BackupApiDataBuffer.size() ||
                !out.commit())
                return false;
        }
        return true;
    }
    if (!inputPath.isEmpty()) {
        QFile in(inputPath);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        BackupApiDataBuffer = in.readAll();
    }
    // The input is the buffer itself, so the plain text goes to a separate array and replaces it
    // only on success. After a wrong password the encrypted bytes are still there for another try.
    QByteArray plain;
    const WynikOdszyfrowania w = s.Odszyfruj(BackupApiDataBuffer, plain);
    if (w != WynikOdszyfrowania::Odszyfrowany) {
        // The missing module takes the longer message with its reason; apart from a wrong
        // password, everything else is reported as a damaged file.
        BackupApiLastMessage = w == WynikOdszyfrowania::BrakModulu
                                   ? bladOdszyfrowania(w)
                                   : tekst(w == WynikOdszyfrowania::ZleHaslo ? ZleHaslo : Uszkodzony);
        return false;
    }
    BackupApiDataBuffer = plain;
    if (!outputPath.isEmpty()) {
        QSaveFile out(outputPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(BackupApiDataBuffer) != BackupApiDataBuffer.size() ||
            !out.commit())
            return false;
    }
    return true;
}

bool Backuonlineapi::BackupApiPutFile(const QString& email, const QString& pin, const QString& token,
                                      const QString& password, const QString& localFile,
                                      const BackupServiceFiles& serviceFiles, int fileType, const QString& name)
{
    BackupApiInit();
    BackupApiLastStatus = QStringLiteral("Ok");
    BackupApiStopped = false;
    // Computed from the plain content, before encryption, so the same file gives the same hash in
    // every copy and can be recognised on the server.
    const QString hash = BackupApiFileSha256(localFile);
    if (fileType == 0) {
        // Added before the check below, so the list of the copy also names files that are not sent
        // because the server has them already.
        BackupApiFileInfoList.append(hash);
        // Only type 0 is skipped this way. The method returns true with the status still "Ok", not
        // "OK", so callers should go by the returned bool.
        if (!hash.isEmpty() && serviceFiles.Contains(hash)) {
            BackupApiLastMessage = tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Plik już jest na serwerze!"));
            return true;
        }
    }
    MultipartBody body;
    body.addField(QStringLiteral("action"), QStringLiteral("putfile"));
    body.addField(QStringLiteral("email"), email);
    body.addField(QStringLiteral("pin"), pin);
    body.addField(QStringLiteral("token"), token);
    body.addField(QStringLiteral("filetype"), QString::number(fileType));
    body.addField(QStringLiteral("filename"), name);
    body.addField(QStringLiteral("filehash"), hash);
    // An empty hash stops the upload before encryption is tried, and in both cases nothing is
    // sent. If the cryptography module is at fault, its reason is appended to the message.
    if (hash.isEmpty() || !BackupApiCryptFile(true, localFile, QString(), password)) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = tekst(QT_TRANSLATE_NOOP("Backuonlineapi", "Nie można zaszyfrować pliku!"));
        const QString powod = orma::crypto::ModuleFailure();
        if (!powod.isEmpty())
            BackupApiLastMessage += QLatin1Char(' ') + powod;
        return false;
    }
    body.addFile(QStringLiteral("file"), QFileInfo(localFile).fileName(), BackupApiDataBuffer);
    // Emptied once the request body has the bytes, so a later decryption without an input path
    // does not pick up this file.
    BackupApiDataBuffer.clear();
    // The list goes out with type 1, so the type 0 files must come before it. After two of them
    // with hashes h1 and h2 it holds the lines "?", h1 and h2, each ended by CR LF.
    if (fileType == 1) {
        QString lista;
        for (const QString& linia : BackupApiFileInfoList)
            lista += linia + QStringLiteral("\r\n");
        body.addFile(QStringLiteral("file_info"), QStringLiteral("file_info.txt"), lista.toUtf8(),
                     "text/plain; charset=UTF-8");
    }
    const HttpsReply r = wyslij(body.contentType(), body.finish());
    return wynikJson(r, Forma::Multipart);
}

bool Backuonlineapi::BackupApiDeleteUnusedFiles(const QString& email, const QString& pin, const QString& token)
{
    BackupApiInit();
    BackupApiLastStatus = QStringLiteral("Ok");
    MultipartBody body;
    body.addField(QStringLiteral("action"), QStringLiteral("delete_unused_files"));
    body.addField(QStringLiteral("email"), email);
    body.addField(QStringLiteral("pin"), pin);
    body.addField(QStringLiteral("token"), token);
    const HttpsReply r = wyslij(body.contentType(), body.finish());
    if (brakOdpowiedzi(r, Forma::Multipart))
        return false;
    // The body is read here and not by wynikJson(), which would turn any code other than 200 and
    // 400 into a server error.
    const QJsonObject json = ObiektJson(r.body);
    if (json.isEmpty()) {
        BackupApiLastStatus = QStringLiteral("ERROR");
        BackupApiLastMessage = tekst(BladSerwera);
        return false;
    }
    BackupApiLastStatus = TekstJson(json, QStringLiteral("status"));
    BackupApiLastMessage = TekstJson(json, QStringLiteral("msg"));
    // The service's "status" decides whatever the HTTP status said.
    return BackupApiLastStatus == QLatin1String("OK");
}

// Goes through UTF-8, so letters outside Latin-1 survive: "ą" is the bytes C4 85 and gives "xIU=".
QString Backuonlineapi::BackupApiBase64Encode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString Backuonlineapi::BackupApiBase64Decode(const QString& text)
{
    QByteArray czyste;
    // Characters outside the Base64 alphabet, such as spaces and line breaks, are dropped, and the
    // first "=" ends the data. "xI U=" is cleaned to "xIU", which decodes to "ą", as fromBase64()
    // does not need the padding.
    for (const QChar c : text) {
        if (c == QLatin1Char('='))
            break;
        const ushort u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/')
            czyste += char(u);
    }
    return QString::fromUtf8(QByteArray::fromBase64(czyste));
}

QString Backuonlineapi::BackupApiUniqueFileName(const QString& path, const QString& expectedHash)
{
    const QFileInfo fi(path);
    const QString nazwa = fi.fileName();
    // Only a dot after the first character starts an extension: "foto.jpg" gives "foto_1.jpg" and
    // "a.tar.gz" gives "a.tar_1.gz", but ".dane" gives ".dane_1".
    const int kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka > 0 ? nazwa.left(kropka) : nazwa;
    const QString rozszerzenie = kropka > 0 ? nazwa.mid(kropka) : QString();
    // Cut from the path as given, so the folder keeps its form and its closing slash.
    const QString folder = path.left(path.size() - nazwa.size());
    for (int n = 1; n <= 1000; ++n) {
        const QString kandydat = folder + rdzen + QLatin1Char('_') + QString::number(n) + rozszerzenie;
        if (!QFileInfo::exists(kandydat))
            return kandydat;
        // With a hash given, a taken name is still returned if that file has the wanted content.
        // An empty hash accepts only free names.
        if (!expectedHash.isEmpty() &&
            QString::compare(BackupApiFileSha256(kandydat), expectedHash, Qt::CaseInsensitive) == 0)
            return kandydat;
    }
    // Reached after the numbers 1 to 1000 are all taken by other content; the caller must treat
    // the empty name as a failure.
    return {};
}
