/*
 * Holds the state and the operations of the backup window as plain fields and methods, and reports
 * changes through the callback odswiez. Setup clears the lists and picks a mode; RefreshAccount
 * then loads the account's files into serviceFiles and fills the copy summary, the copy list or
 * the import list to match. Making a copy and restoring files both refresh first, because they
 * decide what to transfer by looking up each file's SHA-256 in serviceFiles. Requests go through
 * m_api, whose last message becomes the log line. The flag running keeps a second operation from
 * starting, and clearing it is how a copy or a restore is stopped.
 */
#include "online/BackupOnline.h"

#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/Utilities.h"
#include "online/Http_manager.h"
#include "platform/HttpsClient.h"
#include "platform/IniFile.h"
#include "platform/SecretStore.h"
#include "program/SettingsFile.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

using namespace orma::online;

namespace {

// The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and gives back the source text.
QString tekst(const char* text)
{
    return QCoreApplication::translate("TBackupOnlineForm", text);
}

const QString Sekcja = QStringLiteral("BackupOnline");
const QString SekcjaOstatniej = QStringLiteral("BackupOnline_LastCopy");
const QString Kreski = QStringLiteral("-----------------");
// QT_TRANSLATE_NOOP only marks these texts for extraction. They stay untranslated until tekst() is
// called, so the language is the one in force at that moment.
const char* const Przerwana = QT_TRANSLATE_NOOP("TBackupOnlineForm", "Operacja została przerwana.");
const char* const Blad = QT_TRANSLATE_NOOP("TBackupOnlineForm", "Wystąpił błąd podczas wykonywania operacji.");
const char* const Poprawnie = QT_TRANSLATE_NOOP("TBackupOnlineForm", "Operacja została zakończona poprawnie");
const char* const BledneKonto =
    QT_TRANSLATE_NOOP("TBackupOnlineForm", "Błędne dane konta lub konto nie zostało utworzone!");
const char* const Status = "   -> Status";
const char* const StatusBlad = "!!!!!   -> Status";
// The forbidden characters of a copy's name and notes, as the message lists them.
const QString Zakazane = QStringLiteral("&\\/:*?\"'<>|.#");

// Web links are recognised by prefix alone, after trimming and without regard to case. A record
// holding one has no file on disk, so it is neither sent, nor listed for import, nor reported as
// missing.
bool linkWWW(const QString& path)
{
    const QString p = path.trimmed();
    return p.startsWith(QLatin1String("http"), Qt::CaseInsensitive) ||
           p.startsWith(QLatin1String("ftp"), Qt::CaseInsensitive);
}

// Two decimals, halves away from zero: 1.239 gives 1.24 and 0.004 gives 0. ShowCopySummary relies
// on the second case to spot sizes that would print as zero.
double zaokraglij(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// The encoding a data file's XML declaration names, lower-cased; empty
// without one.
QByteArray kodowanieDeklaracji(const QByteArray& bytes)
{
    // A UTF-8 byte order mark takes three bytes, and the declaration is looked for right after it.
    const qsizetype poczatek = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.mid(poczatek, 5) != "<?xml")
        return {};
    const qsizetype koniec = bytes.indexOf("?>", poczatek);
    if (koniec < 0)
        return {};
    // Either kind of quote is accepted: encoding='ISO-8859-2' gives "iso-8859-2". A declaration
    // without an encoding matches nothing, and the empty capture is returned, the same answer as
    // for no declaration.
    static const QRegularExpression kodowanie(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    return kodowanie.match(QString::fromLatin1(bytes.mid(poczatek, koniec - poczatek)))
        .captured(1)
        .toLatin1()
        .toLower();
}

// A copy of the earliest form carries no check of its content: a block
// changed on the service decrypts to sixteen other bytes under the right
// marker and padding. What a data file is tells such damage: a copy is made
// only of a file that reads as XML (SetDataFile), and XML holds none of the
// control characters it forbids (the data file's writer escapes them) and,
// in UTF-8, only whole characters.
bool plikDanychCaly(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    // A file in UTF-16 or UTF-32 has zero bytes of its own; only the XML is
    // looked at there.
    const bool szeroki = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                         (bytes.size() >= 2 && (bytes[0] == '\0' || bytes[1] == '\0'));
    if (!szeroki) {
        // This can be tested byte by byte before decoding, since UTF-8 builds its multi-byte
        // characters only from bytes of 0x80 and above. A byte under 0x20 is therefore a real
        // control character.
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
                return false;
        }
        const QByteArray kodowanie = kodowanieDeklaracji(bytes);
        // XML without a declared encoding is UTF-8 by default. A file that declares another, such
        // as windows-1250, skips the strict decoding, because its letters above 0x7F are not valid
        // UTF-8 sequences.
        if (kodowanie.isEmpty() || kodowanie == "utf-8" || kodowanie == "utf8") {
            QStringDecoder utf8(QStringDecoder::Utf8);
            // decode() returns an object that does its work when converted to QString, so
            // hasError() means something only after this assignment.
            const QString znaki = utf8.decode(bytes);
            if (utf8.hasError() || znaki.isNull())
                return false;
        }
    }
    pugi::xml_document doc;
    // The last test is the structure itself. pugixml also reports an error for a buffer with no
    // document element, so an empty file does not pass.
    return static_cast<bool>(doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
}

} // namespace

// Uses the default locale's decimal sign but no thousands separator: 1234.5 becomes "1234,50"
// under Polish settings.
QString LiczbaDwaMiejsca(double value)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(zaokraglij(value), 'f', 2);
}

// Returns the number of the first field that fails, in the order PIN, password, token, or 0 when
// all pass. The password is measured without its outer spaces, as Button1Click stores it: "  abc "
// counts as 3 and gives 2.
int BladDanychKonta(const QString& pin, const QString& haslo, const QString& token)
{
    if (pin.size() != 6)
        return 1;
    if (haslo.trimmed().size() < 4)
        return 2;
    if (token.isEmpty())
        return 3;
    return 0;
}

QString NazwaUslugiKopii()
{
    return QStringLiteral("KV Cloud");
}

// Built at the first call and kept until the program ends, so state survives closing the window;
// Setup is what resets it for the next use.
BackupOnline& OknoKopiiOnline()
{
    static BackupOnline okno;
    return okno;
}

// The client is held by reference and must outlive this object.
BackupOnline::BackupOnline(Backuonlineapi& api)
    : m_api(api)
{
}

// The callback is optional: without a window attached the operations run the same and simply show
// nothing.
void BackupOnline::pokaz()
{
    if (odswiez)
        odswiez();
}

// Lets pending clicks run in the middle of an operation. Handlers of this same object can be
// called from here, so running may have changed on return; the copy and restore loops test it
// right afterwards.
void BackupOnline::zdarzenia()
{
    pokaz();
    if (przetworzZdarzenia)
        przetworzZdarzenia();
    else
        QCoreApplication::processEvents();
}

// ---- settings ----------------------------------------------------------------------------------

void BackupOnline::LoadSettings(const QString& path)
{
    const IniFile ini(path);
    // The key file's path is derived from the settings path. SaveSettings derives it from the
    // IniFile's own name, so the values open again only with the key belonging to the same
    // settings file.
    const SecretStore store(SecretKeyFilePath(path));
    email = ini.ReadString(Sekcja, QStringLiteral("Email"), QString());
    pin = store.Unprotect(ini.ReadString(Sekcja, QStringLiteral("Pin"), QString()));
    token = store.Unprotect(ini.ReadString(Sekcja, QStringLiteral("Token"), QString()));
    password = store.Unprotect(ini.ReadString(Sekcja, QStringLiteral("Password"), QString()));
    settingsPath = path;
    // From here on SaveSettings is allowed to write.
    settingsLoaded = true;
}

void BackupOnline::SaveSettings(IniFile& ini) const
{
    // Before a load the fields may still be empty, and writing them would wipe the stored account.
    if (!settingsLoaded)
        return;
    const SecretStore store(SecretKeyFilePath(ini.FileName()));
    ini.WriteString(Sekcja, QStringLiteral("Email"), email);
    // An empty value clears the entry, which is how a removed PIN or password leaves the file. A
    // value that could not be sealed is a different case and leaves the entry alone. Flushing the
    // file is left to the caller.
    const auto sealed = [&](const QString& key, const QString& value) {
        if (value.isEmpty()) {
            ini.WriteString(Sekcja, key, QString());
            return;
        }
        // Without a key the value cannot be sealed; the file keeps what it
        // had rather than take the secret in the clear.
        const QString s = store.Protect(value);
        if (!s.isEmpty())
            ini.WriteString(Sekcja, key, s);
    };
    sealed(QStringLiteral("Pin"), pin);
    sealed(QStringLiteral("Token"), token);
    sealed(QStringLiteral("Password"), password);
}

// Tests presence only; the length rules are in BladDanychKonta.
bool BackupOnline::IsAccountSet() const
{
    return !pin.isEmpty() && !token.isEmpty() && !email.isEmpty() && !password.isEmpty();
}

// ---- set-up ------------------------------------------------------------------------------------

void BackupOnline::Setup(int mode, const QString& code, const QString& temp, const QString& mediaFolder,
                         const QString& noMediaMessage, bool portableEdition)
{
    if (code.size() != 3)
        orma::showMessage(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Kod bazy danych musi być 3 znakowy!!!")));
    // The list is emptied here, so AddFileToCopy and AddFileToRestore have to be called after
    // Setup.
    ClearFileList(files);
    serviceFiles.Clear();
    missingFiles.clear();
    tempFolder = temp;
    defaultMediaFolder = mediaFolder;
    noMediaFolderMessage = noMediaMessage;
    // Also has to be assigned after Setup, or the restore runs without reporting to the records.
    relinkCallback = nullptr;
    downloadedCopyPath.clear();
    restored = false;
    restoredName.clear();
    log.clear();
    mediaTotalMB = 0;
    firstActivation = true;
    // One mode at most is set, and RefreshAccount uses it to choose the list to fill.
    modeCreate = mode == Kopia;
    modeRestore = mode == Odtwarzanie;
    modeImport = mode == Import;
    // The code and '#' begin the name of each copy on the service, which is how one database's
    // copies are told from another's in the same account.
    databaseCode = code;
    portable = portableEdition;
    // The portable edition hides the import options, and OdtworzPliki ignores the default folder's
    // check box while they are hidden.
    opcjeImportuWidoczne = !portableEdition;
    kopie.clear();
    doOdtworzenia.clear();
    zaznaczoneKopie.clear();
    pokaz();
}

// With no mode set, RefreshAccount updates the account's figures and leaves the lists as they are.
void BackupOnline::ClearModes()
{
    modeCreate = modeRestore = modeImport = false;
}

void BackupOnline::FormActivate()
{
    if (!firstActivation)
        return;
    // Cleared before the refresh, which may show a message: if the window is activated again after
    // it, this method returns at once instead of asking the service a second time.
    firstActivation = false;
    ButtonTworzKopieDostepny = IsAccountSet();
    LabelAdresEmail = email;
    RefreshAccount(true);
}

// ---- the account -----------------------------------------------------------------------------

int BackupOnline::liczbaPlikowDanych() const
{
    // A copy's data file is named like "ABC#..." when the code is ABC. A name with the same start
    // that ends in ".files" is not counted, and multimedia files go under their bare digest,
    // without a '#'.
    int n = 0;
    for (const BackupFileEntry& f : serviceFiles.Files())
        if (f.first.startsWith(databaseCode + QLatin1Char('#')) && !f.first.endsWith(QLatin1String(".files")))
            ++n;
    return n;
}

void BackupOnline::RefreshAccount(bool clearLog)
{
    KursorOczekiwania kursor;
    // Everything from the previous answer is dropped before the request. If it fails, the list is
    // empty, the labels show "-" and accountLoaded stays false, which the operations test before
    // going on.
    serviceFiles.Clear();
    accountLoaded = false;
    LabelPojemnosc = LabelPojemnoscMax = LabelPlikiLiczba = LabelPlikiLiczbaMax = LabelLiczbaPlikowData =
        QStringLiteral("-");
    LabelOstatniaKopia = QStringLiteral("-");
    szczegolyKontaWidoczne = false;
    if (IsAccountSet()) {
        if (m_api.BackupApiGetAccountInfo(email, pin, token, serviceFiles)) {
            const BackupApiAccountInfo& a = m_api.BackupApiAccount;
            LabelPlikiLiczba = a.count;
            LabelPlikiLiczbaMax = a.fileLimit;
            LabelPojemnosc = a.size;
            LabelPojemnoscMax = a.maxSize;
            LabelLiczbaPlikowData = QString::number(liczbaPlikowDanych());
            szczegolyKontaWidoczne = true;
            accountLoaded = true;
        } else {
            // Draws the cleared figures before the message box holds up the code.
            pokaz();
            orma::showMessage(
                m_api.BackupApiLastMessage + QStringLiteral("\n\n") +
                tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Sprawdź ustawienia na formularzu: [Dane konta]")));
        }
        // The age of the last copy comes from the settings file, not from the service, so it is
        // shown even when the request failed.
        LabelOstatniaKopia = LastCopyAgeText(LastCopyStamp(false, lastCopyKey, settingsPath));
    }
    // Done after a failed request as well, so that the lists do not go on showing files from an
    // earlier answer.
    if (modeCreate)
        ShowCopySummary();
    else if (modeRestore)
        FillCopyList();
    else if (modeImport)
        FillImportList();
    // An operation passes false when it refreshes at its end, which keeps its log on show; a
    // refresh before the work starts the log afresh.
    if (clearLog)
        log.clear();
    pokaz();
}

// One function for both directions, so the section and the key agree. Writing returns "-", not the
// new stamp; reading returns "-" when there is no entry.
QString BackupOnline::LastCopyStamp(bool write, const QString& key, const QString& settingsFile)
{
    if (key.isEmpty() || settingsFile.isEmpty())
        return QStringLiteral("-");
    IniFile ini(settingsFile);
    if (write) {
        // LastCopyAgeText reads the date by position, so a change of this format has to be made
        // there too.
        ini.WriteString(SekcjaOstatniej, key, Clock::Now().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")));
        ini.UpdateFile();
        return QStringLiteral("-");
    }
    return ini.ReadString(SekcjaOstatniej, key, QStringLiteral("-"));
}

// For "05-03-2024 14:10:00" the slices at 0, 3 and 6 give day 5, month 3 and year 2024; the time
// is not used. The "-" that stands for no entry is too short and comes back as "-".
QString BackupOnline::LastCopyAgeText(const QString& stamp)
{
    if (stamp.size() < 10)
        return QStringLiteral("-");
    bool okD = false, okM = false, okY = false;
    const int d = stamp.mid(0, 2).toInt(&okD);
    const int m = stamp.mid(3, 2).toInt(&okM);
    const int y = stamp.mid(6, 4).toInt(&okY);
    const QDate data(y, m, d);
    if (!okD || !okM || !okY || !data.isValid())
        return QStringLiteral("-");
    const QDate dzis = Clock::Today();
    // A stamp later than today, as after the computer's clock was set back, has no meaningful age.
    if (data > dzis)
        return QStringLiteral("-");
    // Calendar days are counted, not spans of 24 hours: a copy made at 23:50 is "wczoraj" twenty
    // minutes later.
    const qint64 n = data.daysTo(dzis);
    if (n == 0)
        return tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "dzisiaj"));
    if (n == 1)
        return tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "wczoraj"));
    return data.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') +
           tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "(%1 dni temu)")).arg(n);
}

void BackupOnline::AddLog(const QString& first, const QString& second)
{
    log.append(second.isEmpty() ? first : first + QStringLiteral(": ") + second);
}

void BackupOnline::ButtonStopClick()
{
    // Only the flag changes here. A request under way ends because the przerwij test reads it, and
    // the loop that sent the request then finishes its own clean-up.
    running = false;
}

// ---- making a copy -----------------------------------------------------------------------------

bool BackupOnline::SetDataFile(const QString& path, const QString& defaultName, const QString& key)
{
    // Cleared first, so a refused file leaves an empty path, which ShowCopySummary takes as no
    // file.
    dataFilePath.clear();
    lastCopyKey.clear();
    dataFileSizeMB = 0;
    // No file at all is no damaged file: the tab says "Brak pliku".
    if (!QFileInfo(path).isFile())
        return false;
    // The parsed tree is thrown away; the point is to refuse a file that is not well-formed.
    // plikDanychCaly depends on this when it judges a fetched copy by whether it reads as XML.
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_file(QFile::encodeName(path).constData());
    if (!r) {
        orma::showError(GetTekst(2) + path + QStringLiteral("] ") + QString::fromUtf8(r.description()));
        return false;
    }
    dataFileSizeMB = GetFileSizeMB(path);
    dataFilePath = path;
    lastCopyKey = key;
    nazwaKopii = defaultName;
    return true;
}

// Returns the digest that belongs to the path: a newly computed one for a file on disk, otherwise
// storedHash unchanged. An empty path or a link is passed over, while a file that is not there is
// noted in missingFiles.
QString BackupOnline::AddFileToCopy(const QString& path, const QString& label, const QString& storedHash)
{
    if (path.trimmed().isEmpty() || linkWWW(path))
        return storedHash;
    if (QFileInfo(path).isFile()) {
        const double mb = GetFileSizeMB(path);
        const QString hash = BackupApiFileSha256(path);
        mediaTotalMB += mb;
        files.append(BackupFileEntry(path, BackupFileInfo(mb, hash, QString())));
        // When no digest could be computed, the known one is kept rather than replaced with
        // nothing.
        return hash.isEmpty() ? storedHash : hash;
    }
    missingFiles.append(QString(label + QLatin1Char(' ') + path).trimmed());
    return storedHash;
}

// Both limits are in megabytes. With pominDuze a file of exactly 10 still goes and 10.01 does not;
// without it 99.99 goes and 100 does not. The summary and the sending loop share this test, so
// their counts agree.
bool BackupOnline::ShouldSendFile(double sizeMB) const
{
    if (pominDuze && sizeMB > 10)
        return false;
    return sizeMB < 100;
}

// With code ABC, name "Kopia" and notes "test" this is "ABC#" and the Base64 of "Kopia#test".
// Base64 has no '#' of its own, so FillCopyList can split the name at that sign, decode the second
// part and split again.
QString BackupOnline::GetCopyServiceName(const QString& name, const QString& notes) const
{
    return databaseCode + QLatin1Char('#') +
           Backuonlineapi::BackupApiBase64Encode(name.trimmed() + QLatin1Char('#') + notes.trimmed());
}

void BackupOnline::ShowCopySummary()
{
    LabelPlikDanych = LabelLiczbaPlikowMultimedialnych = LabelLiczbaPlikowDowyslania = LabelLiczbaBrakujacychPlikow =
        QStringLiteral("?");
    LabelLiczbaPlikowMultimedialnychSize = LabelLiczbaPlikowDowyslaniaSize = QStringLiteral("? MB");
    // This is also the total shown in the log of a running copy, not just a label.
    filesToSend = 0;
    if (dataFilePath.isEmpty()) {
        LabelPlikDanych = tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Brak pliku"));
        pokaz();
        return;
    }
    LabelPlikDanych = QFileInfo(dataFilePath).fileName() + QStringLiteral(" [") + LiczbaDwaMiejsca(dataFileSizeMB) +
                      QStringLiteral(" MB]");
    double doWyslania = 0;
    for (const BackupFileEntry& f : files) {
        // Must stay the same condition as in the loop of ButtonTworzKopieClick, or "Plik %1 / %2"
        // would count to a different total.
        if (!serviceFiles.Contains(f.second.hash) && ShouldSendFile(f.second.size)) {
            ++filesToSend;
            doWyslania += f.second.size;
        }
    }
    LabelLiczbaPlikowMultimedialnych = QString::number(files.size());
    LabelLiczbaPlikowMultimedialnychSize = LiczbaDwaMiejsca(mediaTotalMB) + QStringLiteral(" MB");
    LabelLiczbaPlikowDowyslania = QString::number(filesToSend);
    // Small files would otherwise read as nothing to send: 0.004 MB rounds to 0 and shows "< 0.01
    // MB", while no files at all show a plain zero.
    LabelLiczbaPlikowDowyslaniaSize = filesToSend > 0 && zaokraglij(doWyslania) < 0.01
                                          ? QStringLiteral("< 0.01 MB")
                                          : LiczbaDwaMiejsca(doWyslania) + QStringLiteral(" MB");
    LabelLiczbaBrakujacychPlikow = QString::number(missingFiles.size());
    pokaz();
}

void BackupOnline::CheckBoxSkip5MBClick()
{
    // A recount during a run would reset filesToSend, which the log lines are using.
    if (!running && modeCreate)
        ShowCopySummary();
}

void BackupOnline::ButtonTworzKopieClick()
{
    if (running)
        return;
    // The account's figures, every file and the data file go on one connection.
    const HttpsRun polaczenie(m_api.klient);
    // The digests on the service are read anew, so the decision what to send rests on the present
    // state and not on what was there when the window opened.
    RefreshAccount(true);
    zdarzenia();
    if (!accountLoaded) {
        orma::showMessage(tekst(BledneKonto));
        return;
    }
    const QString nazwa = nazwaKopii.trimmed();
    const QString zakazane =
        tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "nie może zawierać żadnego z następujących znaków: "));
    // Names the input the window should go to. It is set and shown before the message, so the
    // field is already marked when the user reads why.
    fokus.clear();
    if (nazwa.isEmpty()) {
        fokus = QStringLiteral("AdvEditKopiaDanychNazwa");
        pokaz();
        orma::showMessage(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Podaj nazwę kopii!")));
        return;
    }
    if (!IsValidFileName(nazwa, false)) {
        fokus = QStringLiteral("AdvEditKopiaDanychNazwa");
        pokaz();
        orma::showMessage(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Pole [Nazwa kopii]")) + QLatin1Char(' ') +
                          zakazane + Zakazane);
        return;
    }
    const QString uwagi = uwagiKopii.trimmed();
    if (!uwagi.isEmpty() && !IsValidFileName(uwagi, false)) {
        fokus = QStringLiteral("AdvEditKopiaDanychOpis");
        pokaz();
        orma::showMessage(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Pole [Uwagi]")) + QLatin1Char(' ') + zakazane +
                          Zakazane);
        return;
    }

    // Comes after the checks and before the first file: it draws the salt and derives the key that
    // all files of this run share.
    m_api.BackupApiStartFileInfoList();
    running = true;
    PanelPostepWidoczny = true;
    opcjeKopiiZablokowane = true;
    postep = 0;
    postepMax = static_cast<int>(files.size());
    AddLog(Kreski);
    AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Rozpoczęto tworzenie kopii online")));
    pokaz();

    // The stop button is pressed while a request runs: the request ends and
    // the loop after it.
    m_api.przerwij = [this] { return !running; };
    m_api.oknoAktywne = true;
    bool blad = false;
    bool przerwana = false;
    int pominiete = 0;
    // Counts the files actually tried, while i runs over the whole list. With five files, three of
    // them already on the service, the log reads "Plik 1 / 2" and "Plik 2 / 2" although postepMax
    // is 5.
    int n = 1;
    for (int i = 0; i < files.size(); ++i) {
        const BackupFileEntry& f = files[i];
        if (serviceFiles.Contains(f.second.hash)) {
            // The client is given this file too and skips the upload because its digest is in
            // serviceFiles. Nothing is logged and n does not move, since the summary did not count
            // it.
            m_api.BackupApiPutFile(email, pin, token, password, f.first, serviceFiles, 0, QString());
            continue;
        }
        if (!ShouldSendFile(f.second.size)) {
            // A file left out is said so, with its size: the copy lacks it.
            AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Pominięto plik zbyt duży do wysłania (%1 MB)"))
                       .arg(LiczbaDwaMiejsca(f.second.size)),
                   f.first);
            ++pominiete;
            continue;
        }
        const bool ok = m_api.BackupApiPutFile(email, pin, token, password, f.first, serviceFiles, 0, QString());
        AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Plik %1 / %2")).arg(n).arg(filesToSend), f.first);
        AddLog(QString::fromLatin1(ok ? Status : StatusBlad), m_api.BackupApiLastMessage);
        // A request ended by the stop button also returns false, but that is an interruption, not
        // an error. After a real error the loop goes on with the next file.
        if (!ok && !m_api.BackupApiStopped)
            blad = true;
        ++n;
        zdarzenia();
        if (!running) {
            przerwana = true;
            break;
        }
        postep = i + 1;
    }
    // Files passed over with continue never reach the test inside the loop, so a stop that came
    // during the last of them is caught here.
    if (!przerwana && !running)
        przerwana = true;
    // The data file goes last, so the copy appears under its name only after its multimedia files
    // have been dealt with. It is sent even when one of them failed; the log then ends with the
    // error text.
    if (!przerwana) {
        const bool ok = m_api.BackupApiPutFile(email, pin, token, password, dataFilePath, serviceFiles, 1,
                                               GetCopyServiceName(nazwa, uwagi));
        AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Plik z danymi")), dataFilePath);
        AddLog(QString::fromLatin1(ok ? Status : StatusBlad), m_api.BackupApiLastMessage);
        if (m_api.BackupApiStopped)
            przerwana = true;
        else if (!ok)
            blad = true;
        // The stamp says the copy is whole: not after a file failed.
        else if (!blad)
            LastCopyStamp(true, lastCopyKey, settingsPath);
    }
    // Has to be removed before the refresh below: running is about to be false, and the test would
    // then end that request as stopped.
    m_api.przerwij = nullptr;
    m_api.oknoAktywne = false;
    running = false;
    PanelPostepWidoczny = false;
    opcjeKopiiZablokowane = false;
    AddLog(Kreski);
    if (przerwana)
        AddLog(tekst(Przerwana));
    else if (blad)
        AddLog(tekst(Blad));
    else if (pominiete > 0)
        AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm",
                                       "Operacja została zakończona, ale pominięto pliki zbyt duże do wysłania: %1"))
                   .arg(pominiete));
    else
        AddLog(tekst(Poprawnie));
    RefreshAccount(false);
}

// ---- the copies --------------------------------------------------------------------------------

void BackupOnline::FillCopyList()
{
    kopie.clear();
    zaznaczoneKopie.clear();
    if (accountLoaded) {
        for (const BackupFileEntry& f : serviceFiles.Files()) {
            if (!f.first.startsWith(databaseCode + QLatin1Char('#')) || f.first.endsWith(QLatin1String(".files")))
                continue;
            // value() gives an empty string for a part that is not there, so an oddly formed name
            // yields a row with "?" instead of an index out of range.
            const QStringList czesci = f.first.split(QLatin1Char('#'));
            const QStringList opis = Backuonlineapi::BackupApiBase64Decode(czesci.value(1)).split(QLatin1Char('#'));
            WierszKopii w;
            w.lp = QString::number(kopie.size() + 1);
            w.nazwa = opis.value(0).isEmpty() ? QStringLiteral("?") : opis.value(0);
            w.uwagi = opis.value(1);
            w.data = f.second.modifyTime;
            // The service reports bytes, so this is in kilobytes: 2048 shows as 2 with two
            // decimals.
            w.rozmiar = LiczbaDwaMiejsca(f.second.size / 1024.0);
            // The full name is kept because it, not the decoded text, identifies the copy when it
            // is fetched or deleted.
            w.nazwaUslugi = f.first;
            w.info = f.second;
            kopie.append(w);
        }
    }
    // Newest first, as a click on an ascending "Data utworzenia" gives.
    kolumnaSortowania = 4;
    sortowanieMalejace = false;
    ListViewKopieColumnClick(4);
    ListViewKopieSelectItem({});
}

void BackupOnline::ListViewKopieColumnClick(int column)
{
    // Maps a column to its sort key: 2 name, 3 notes, 4 time, 5 size. Columns 0 and 1 have none,
    // and a click there does nothing.
    static const int tagi[] = {0, 0, 1, 2, 3, 4};
    if (column < 0 || column > 5 || tagi[column] == 0)
        return;
    const int tag = tagi[column];
    // The first click on a column sorts it ascending, the next one on the same column descending,
    // and the one after that ascending again.
    const bool byloRosnaco = kolumnaSortowania == column && !sortowanieMalejace;
    kolumnaSortowania = column;
    sortowanieMalejace = byloRosnaco;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const bool malejaco = sortowanieMalejace;
    // Stable, so rows that compare equal keep the order of the previous sort: sorting by name
    // after time leaves copies of one name in time order. Equal rows give false in both
    // directions, as std::stable_sort requires.
    std::stable_sort(kopie.begin(), kopie.end(), [&](const WierszKopii& a, const WierszKopii& b) {
        int c = 0;
        switch (tag) {
        case 1:
            c = collator.compare(a.nazwa, b.nazwa);
            break;
        case 2:
            c = collator.compare(a.uwagi, b.uwagi);
            break;
        case 3:
            c = collator.compare(a.info.modifyTime, b.info.modifyTime);
            break;
        default:
            c = a.info.size < b.info.size ? -1 : a.info.size > b.info.size ? 1 : 0;
            break;
        }
        return malejaco ? c > 0 : c < 0;
    });
    for (int i = 0; i < kopie.size(); ++i)
        kopie[i].lp = QString::number(i + 1);
    // The selection holds row numbers, and after sorting they would point at other copies.
    zaznaczoneKopie.clear();
    ListViewKopieSelectItem({});
}

// Takes the rows as the view reports them and keeps valid ones, once each, in ascending order: {3,
// 1, 3, 9} in a list of five gives {1, 3}. Reading a copy needs exactly one row, deleting at least
// one.
void BackupOnline::ListViewKopieSelectItem(const QList<int>& rows)
{
    zaznaczoneKopie.clear();
    for (int r : rows)
        if (r >= 0 && r < kopie.size() && !zaznaczoneKopie.contains(r))
            zaznaczoneKopie.append(r);
    std::sort(zaznaczoneKopie.begin(), zaznaczoneKopie.end());
    ButtonWczytajDostepny = zaznaczoneKopie.size() == 1;
    ButtonUsunDostepny = !zaznaczoneKopie.isEmpty();
    pokaz();
}

void BackupOnline::ButtonWczytajClick()
{
    if (running || !accountLoaded || zaznaczoneKopie.size() != 1)
        return;
    const WierszKopii w = kopie.value(zaznaczoneKopie.first());
    const QString etykieta = QString(w.nazwa + QLatin1Char(' ') + w.uwagi).trimmed();
    if (orma::askYesNoCancel(
            tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Czy chcesz wczytać dane z wybranej kopii [")) + etykieta +
                QStringLiteral("]?"),
            orma::questionCaption()) != orma::Button::Yes)
        return;
    KursorOczekiwania kursor;
    const HttpsRun polaczenie(m_api.klient);
    running = true;
    // The two parts are joined without a separator, so tempFolder must end with one. The new GUID
    // keeps the download from landing on an earlier one.
    downloadedCopyPath = tempFolder + NewGuidText(false);
    // The empty digest says that none is known for a data file, and the empty folder that there is
    // no second place to save to.
    bool ok =
        m_api.BackupApiGetFile(email, pin, token, password, w.nazwaUslugi, QString(), downloadedCopyPath, QString());
    // Kept in a variable because the client's message reports success when the download worked but
    // the content check below refuses the file.
    QString powod = m_api.BackupApiLastMessage;
    // The service keeps no digest of a data file: a copy whose encryption
    // did not vouch for it is taken only when it reads as a data file.
    if (ok && !m_api.BackupApiContentVerified && !plikDanychCaly(downloadedCopyPath)) {
        QFile::remove(downloadedCopyPath);
        ok = false;
        powod = QCoreApplication::translate("Backuonlineapi", "Plik kopii jest uszkodzony.");
    }
    running = false;
    if (ok) {
        AddLog(m_api.BackupApiLastMessage);
        // These fields and downloadedCopyPath are the result for whoever opened the window.
        // FormClose leaves them alone, and the next Setup clears them.
        restored = true;
        restoredName = w.nazwa;
        pokaz();
        if (zamknij)
            zamknij();
        return;
    }
    AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Wystąpił błąd podczas pobierania bazy danych [")) + etykieta +
               QLatin1Char(']'),
           powod);
    pokaz();
}

void BackupOnline::ButtonUsunClick()
{
    if (running || zaznaczoneKopie.isEmpty())
        return;
    if (orma::askYesNoCancel(
            tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Czy chcesz usunąć wszystkie zaznaczone kopie [%1]"))
                .arg(zaznaczoneKopie.size()),
            orma::questionCaption()) != orma::Button::Yes)
        return;
    const HttpsRun polaczenie(m_api.klient);
    running = true;
    PanelPostepWidoczny = true;
    postep = 0;
    postepMax = static_cast<int>(zaznaczoneKopie.size());
    pokaz();
    int usuniete = 0;
    // A copy of the selection, because zdarzenia lets clicks through and a click in the list
    // rewrites zaznaczoneKopie during the loop.
    const QList<int> wiersze = zaznaczoneKopie;
    for (int r : wiersze) {
        const WierszKopii w = kopie.value(r);
        const QString etykieta = w.nazwa + QLatin1Char(' ') + w.uwagi;
        if (!m_api.BackupApiDeleteDbFile(email, pin, token, w.nazwaUslugi)) {
            AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Wystąpił błąd podczas usuwania pliku [")) + etykieta +
                       QLatin1Char(']'),
                   m_api.BackupApiLastMessage);
            // The first failure ends the run. Copies deleted before it stay deleted, which is why
            // the refresh depends on usuniete and not on full success.
            break;
        }
        AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Plik zotał usunięty [")) + etykieta + QLatin1Char(']'));
        ++usuniete;
        ++postep;
        zdarzenia();
    }
    running = false;
    PanelPostepWidoczny = false;
    if (usuniete > 0)
        RefreshAccount(false);
    pokaz();
}

void BackupOnline::ButtonPorzadkujClick()
{
    if (running)
        return;
    KursorOczekiwania kursor;
    if (!IsAccountSet())
        return;
    const HttpsRun polaczenie(m_api.klient);
    m_api.BackupApiDeleteUnusedFiles(email, pin, token);
    // Shown before the refresh, whose own request would replace the message. It serves success and
    // failure alike.
    orma::showMessage(m_api.BackupApiLastMessage);
    RefreshAccount(true);
}

// ---- the import --------------------------------------------------------------------------------

void BackupOnline::AddFileToRestore(int kind, int record, const QString& path, const QString& label,
                                    const QString& storedHash)
{
    // A file without a recorded digest cannot be asked for, since the digest is its name on the
    // service.
    if (path.trimmed().isEmpty() || linkWWW(path) || storedHash.isEmpty())
        return;
    // Only files that are absent or hold other content get into the list. OdtworzPliki builds on
    // this: a listed file that exists on disk is taken to differ.
    if (QFileInfo(path).isFile() && QString::compare(BackupApiFileSha256(path), storedHash, Qt::CaseInsensitive) == 0)
        return;
    files.append(BackupFileEntry(path, BackupFileInfo(storedHash, label, kind, record)));
}

void BackupOnline::FillImportList()
{
    doOdtworzenia.clear();
    if (accountLoaded) {
        for (const BackupFileEntry& f : files) {
            WierszImportu w;
            w.lp = QString::number(doOdtworzenia.size() + 1);
            // Files the service does not have are listed as well, so the user sees which ones
            // cannot be brought back.
            w.status = serviceFiles.Contains(f.second.hash)
                           ? tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "do pobrania"))
                           : tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "brak kopii na serwerze"));
            w.opis = f.second.description;
            w.plik = f.first;
            w.hash = f.second.hash;
            doOdtworzenia.append(w);
        }
    }
    ButtonOdtworzPlikiDostepny = !doOdtworzenia.isEmpty();
    pokaz();
}

void BackupOnline::OdtworzPliki()
{
    if (running)
        return;
    const HttpsRun polaczenie(m_api.klient);
    QString folderZapasowy;
    // Without the option the fallback folder stays empty, and a file that cannot be written at its
    // own path counts as an error.
    if (CheckBoxImportujDoDomyslnegoFolderu && opcjeImportuWidoczne) {
        if (defaultMediaFolder.isEmpty() || !QFileInfo(defaultMediaFolder).isDir()) {
            orma::showMessage(noMediaFolderMessage);
            return;
        }
        folderZapasowy = defaultMediaFolder;
    }
    RefreshAccount(true);
    zdarzenia();
    if (!accountLoaded) {
        orma::showMessage(tekst(BledneKonto));
        return;
    }
    // Files that are on the disk with other content than the database
    // recorded would be replaced by the copies: the user says whether, once
    // for all of them.
    int zastapione = 0;
    // Existence is enough here, because files with the recorded content were left out when the
    // list was made. Those with no copy on the service are not counted, as nothing would replace
    // them.
    for (const BackupFileEntry& f : files)
        if (QFileInfo(f.first).isFile() && serviceFiles.Contains(f.second.hash))
            ++zastapione;
    bool zastap = true;
    if (zastapione > 0) {
        const orma::Button b = orma::askYesNoCancel(
            tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm",
                                    "Na dysku są pliki z inną zawartością niż zapisana w danych (%1). Czy zastąpić je "
                                    "plikami z kopii online?\n\nTak - zastąp je, Nie - pobierz tylko brakujące "
                                    "pliki."))
                .arg(zastapione),
            orma::questionCaption());
        if (b == orma::Button::Cancel)
            return;
        zastap = b == orma::Button::Yes;
    }

    running = true;
    int bledy = 0;
    bool przerwany = false;
    PanelPostepWidoczny = true;
    postep = 0;
    postepMax = static_cast<int>(files.size());
    AddLog(Kreski);
    AddLog(tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Rozpoczęto odtwarzanie plików z kopii online")));
    pokaz();
    m_api.przerwij = [this] { return !running; };
    m_api.oknoAktywne = true;
    const int m = static_cast<int>(files.size());
    for (int j = 1; j <= m; ++j) {
        const BackupFileEntry f = files[j - 1];
        const QString plikNr = tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Plik %1 / %2")).arg(j).arg(m);
        if (!serviceFiles.Contains(f.second.hash)) {
            AddLog(plikNr, f.first);
            AddLog(QString::fromLatin1(Status),
                   tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Brak kopii pliku na serwerze")));
            continue;
        }
        if (!zastap && QFileInfo(f.first).isFile()) {
            AddLog(plikNr, f.first);
            AddLog(QString::fromLatin1(Status),
                   tekst(QT_TRANSLATE_NOOP("TBackupOnlineForm", "Pominięto: plik jest na dysku")));
            continue;
        }
        // The digest is passed twice: first as the name to fetch, then as the value the decrypted
        // content must match.
        const bool ok =
            m_api.BackupApiGetFile(email, pin, token, password, f.second.hash, f.second.hash, f.first, folderZapasowy);
        AddLog(plikNr, f.first);
        if (ok) {
            // The file went to the fallback folder, so the record identified by kind and id is
            // told its new path. A file saved at its own path needs no such call.
            if (m_api.BackupApiSavedElsewhere && relinkCallback)
                relinkCallback(2, f.second.kind, f.second.record, m_api.BackupApiSavedPath);
            AddLog(QString::fromLatin1(Status), m_api.BackupApiLastMessage);
        } else {
            if (!m_api.BackupApiStopped)
                ++bledy;
            AddLog(QString::fromLatin1(StatusBlad), m_api.BackupApiLastMessage);
        }
        zdarzenia();
        postep = j;
        // Tested before the error limit, so a stopped run is reported as interrupted even when
        // there were errors too.
        if (!running) {
            przerwany = true;
            break;
        }
        // Three errors end the run, whether or not they follow one another; the remaining files
        // are not tried and get no log line.
        if (bledy >= 3)
            break;
    }
    // As after making a copy, the stop test must go before the refresh, or it would end that
    // request.
    m_api.przerwij = nullptr;
    m_api.oknoAktywne = false;
    running = false;
    PanelPostepWidoczny = false;
    AddLog(Kreski);
    if (przerwany)
        AddLog(tekst(Przerwana));
    else if (bledy > 0)
        AddLog(tekst(Blad));
    else
        AddLog(tekst(Poprawnie));
    // The list is emptied first, so that a callback which adds files again starts from none. It
    // comes before the refresh because FillImportList builds its rows from files. This happens
    // after a stop or errors too.
    if (relinkCallback) {
        ClearFileList(files);
        relinkCallback(1, 0, -1, QString());
    }
    RefreshAccount(false);
}

// ---- the account dialog and closing ----------------------------------------------------------------

void BackupOnline::Button1Click()
{
    if (running)
        return;
    if (edytujKonto) {
        // The dialog edits copies, so cancelling it leaves the account untouched.
        QString p = pin, e = email, t = token, h = password;
        if (edytujKonto(p, e, t, h, IsAccountSet())) {
            pin = p;
            email = e;
            token = t;
            password = h.trimmed();
            ButtonTworzKopieDostepny = IsAccountSet();
            RefreshAccount(true);
            // Without a settings path the new account lasts only as long as this object. The data
            // is saved whether or not the service accepted it in the refresh above.
            if (!settingsPath.isEmpty()) {
                IniFile ini(settingsPath);
                SaveSettings(ini);
                ini.UpdateFile();
            }
        }
    }
    LabelAdresEmail = email;
    pokaz();
}

void BackupOnline::FormClose()
{
    // Drops what belongs to one showing of the window. With accountLoaded false, a copy cannot be
    // read until the account has been fetched again.
    ClearFileList(files);
    serviceFiles.Clear();
    missingFiles.clear();
    accountLoaded = false;
}
