#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "online/Backuonlineapi.h"

class IniFile;

// The online backup window without its widgets: the account settings, the
// account's figures, the three modes (making a full copy, restoring the data
// file of a copy, importing missing multimedia files), the lists, the size
// rule and the loops that send, fetch and delete files. The window mirrors
// these fields (odswiez) and maps its controls to the operations; tests drive
// them directly. The desktop page reads the last-copy stamp and refreshes the
// account through the program's object (OknoKopiiOnline()) without a window.
class BackupOnline
{
public:
    explicit BackupOnline(Backuonlineapi& api = BackupApi());

    // ---- the account and the settings file ----------------------------------------------
    // Held here alone, by the object that sends them; the settings file keeps
    // them in [BackupOnline], the PIN, the token and the password sealed.
    QString pin;
    QString token;
    QString email;
    QString password;
    bool settingsLoaded = false;
    QString settingsPath;

    // [BackupOnline] of the settings file: Email in plain text, the PIN, the
    // token and the password opened from their protected form (a plain value
    // of an older file is taken as it is).
    void LoadSettings(const QString& path);
    // Writes the four values, the secrets sealed, when they were loaded;
    // otherwise nothing. The caller writes the file.
    void SaveSettings(IniFile& ini) const;
    bool IsAccountSet() const;

    // ---- modes and set-up -------------------------------------------------------------------
    enum Tryb { Brak = 0, Kopia = 1, Odtwarzanie = 2, Import = 3 };
    bool modeCreate = false;
    bool modeRestore = false;
    bool modeImport = false;
    QString databaseCode;
    QString tempFolder;
    QString defaultMediaFolder;
    QString noMediaFolderMessage;
    bool portable = false;
    void Setup(int mode, const QString& code, const QString& temp, const QString& mediaFolder,
               const QString& noMediaMessage, bool portableEdition);
    void ClearModes();
    int Mode() const { return modeCreate ? Kopia : modeRestore ? Odtwarzanie : modeImport ? Import : Brak; }

    // The window's first activation after Setup: the figures are fetched.
    bool firstActivation = false;
    void FormActivate();

    // ---- the service's side -------------------------------------------------------------------
    BackupServiceFiles serviceFiles;
    bool accountLoaded = false;
    bool running = false;
    // Fetches the figures and the list of files and refreshes the header, the
    // last-copy text and the tab of the mode; a failure is shown.
    void RefreshAccount(bool clearLog);

    // ---- the header -----------------------------------------------------------------------
    QString LabelPojemnosc = QStringLiteral("-");
    QString LabelPojemnoscMax = QStringLiteral("-");
    QString LabelPlikiLiczba = QStringLiteral("-");
    QString LabelPlikiLiczbaMax = QStringLiteral("-");
    QString LabelLiczbaPlikowData = QStringLiteral("-");
    // The used figures, "MB", both " / ", the data-file count and the clean-up link.
    bool szczegolyKontaWidoczne = false;
    QString LabelAdresEmail = QStringLiteral("[brak]");

    // ---- the log and the progress panel -------------------------------------------------------
    QStringList log;
    void AddLog(const QString& first, const QString& second = QString());
    bool PanelPostepWidoczny = false;
    int postepMax = 0;
    int postep = 0;
    // "Przerwij": the loops of the copy and the import end after the
    // request in progress, which is ended too.
    void ButtonStopClick();

    // ---- the copy (mode 1) --------------------------------------------------------------------
    QList<BackupFileEntry> files;
    QStringList missingFiles;
    QString dataFilePath;
    double dataFileSizeMB = 0;
    QString lastCopyKey;
    double mediaTotalMB = 0;
    int filesToSend = 0;
    QString LabelOstatniaKopia = QStringLiteral("-");
    QString LabelPlikDanych = QStringLiteral("?");
    QString LabelLiczbaPlikowMultimedialnych = QStringLiteral("?");
    QString LabelLiczbaPlikowMultimedialnychSize = QStringLiteral("? MB");
    QString LabelLiczbaPlikowDowyslania = QStringLiteral("?");
    QString LabelLiczbaPlikowDowyslaniaSize = QStringLiteral("? MB");
    QString LabelLiczbaBrakujacychPlikow = QStringLiteral("?");
    QString nazwaKopii;    // AdvEditKopiaDanychNazwa
    QString uwagiKopii;    // AdvEditKopiaDanychOpis
    bool pominDuze = true; // CheckBoxSkip5MB
    bool ButtonTworzKopieDostepny = false;
    // While a copy runs the size box is disabled and the two fields read-only.
    bool opcjeKopiiZablokowane = false;
    // The field a refused name or notes sends the focus to (its control's name).
    QString fokus;

    // False (with the reason shown) when the file does not read as XML.
    bool SetDataFile(const QString& path, const QString& defaultName, const QString& key);
    // The SHA-256 the record should keep: the file's own when it exists,
    // else the stored one; lists the file or its absence.
    QString AddFileToCopy(const QString& path, const QString& label, const QString& storedHash);
    void ShowCopySummary();
    bool ShouldSendFile(double sizeMB) const;
    QString GetCopyServiceName(const QString& name, const QString& notes) const;
    void CheckBoxSkip5MBClick();
    void ButtonTworzKopieClick();

    // ---- the copies (mode 2) ------------------------------------------------------------------
    struct WierszKopii
    {
        QString lp, nazwa, uwagi, data, rozmiar;
        QString nazwaUslugi;
        BackupFileInfo info;
    };
    QList<WierszKopii> kopie;
    // The sort mark: the column (0..5) and its direction; -1 none.
    int kolumnaSortowania = -1;
    bool sortowanieMalejace = false;
    QList<int> zaznaczoneKopie; // rows, top to bottom
    bool ButtonWczytajDostepny = false;
    bool ButtonUsunDostepny = false;
    QString downloadedCopyPath;
    bool restored = false;
    QString restoredName; // "Nazwa kopii" of the restored copy
    void FillCopyList();
    void ListViewKopieColumnClick(int column);
    void ListViewKopieSelectItem(const QList<int>& rows);
    void ButtonWczytajClick();
    void ButtonUsunClick();
    void ButtonPorzadkujClick();

    // ---- the import (mode 3) ------------------------------------------------------------------
    struct WierszImportu
    {
        QString lp, status, opis, plik, hash;
    };
    QList<WierszImportu> doOdtworzenia;
    bool ButtonOdtworzPlikiDostepny = false;
    bool CheckBoxImportujDoDomyslnegoFolderu = false;
    bool opcjeImportuWidoczne = true;
    // The main window's handler: operation 1 "list the files again", 2 "the
    // record's file now lies at the path"; kind and record id of the entry.
    using Relink = std::function<int(int operacja, int rodzaj, int rekord, const QString& sciezka)>;
    void AddFileToRestore(int kind, int record, const QString& path, const QString& label, const QString& storedHash);
    int GetMultimediaCount() const { return static_cast<int>(files.size()); }
    void SetRelinkCallback(Relink callback) { relinkCallback = std::move(callback); }
    void FillImportList();
    void OdtworzPliki();
    Relink relinkCallback;

    // ---- the account dialog and closing ---------------------------------------------------------
    // "Edytuj dane konta...": the dialog gets the values and whether the
    // account is set; true on "Zapisz" with the values as typed.
    std::function<bool(QString& pin, QString& email, QString& token, QString& password, bool mamKonto)> edytujKonto;
    void Button1Click();
    // A close is refused while an operation runs; one that goes ahead empties the lists.
    bool MoznaZamknac() const { return !running; }
    void FormClose();

    // ---- the window around it -------------------------------------------------------------------
    std::function<void()> odswiez;            // the window mirrors the fields
    std::function<void()> przetworzZdarzenia; // pending window messages
    std::function<void()> zamknij;            // closes the window (a restore ended well)

    // ---- for the desktop page, without the window -----------------------------------------------
    // write: stores now as "dd-mm-yyyy hh:nn:ss" under the key in
    // [BackupOnline_LastCopy] and gives "-"; read: the stored text or "-".
    static QString LastCopyStamp(bool write, const QString& key, const QString& settingsFile);
    // "dzisiaj", "wczoraj", "dd-mm-yyyy (n dni temu)", or "-" for no date.
    static QString LastCopyAgeText(const QString& stamp);

    Backuonlineapi& Api() { return m_api; }

private:
    void pokaz();
    void zdarzenia();
    void ClearFileList(QList<BackupFileEntry>& list) { list.clear(); }
    int liczbaPlikowDanych() const;

    Backuonlineapi& m_api;
};

// The account dialog's check of what was typed, in its order: 0 all good,
// 1 the PIN is not 6 characters, 2 the password (without blanks at its ends)
// is shorter than 4 characters, 3 the token is empty.
int BladDanychKonta(const QString& pin, const QString& haslo, const QString& token);

// The name of the maker's backup service, shown in the windows' captions.
QString NazwaUslugiKopii();

// The program's backup window logic (the window of the run mirrors it).
BackupOnline& OknoKopiiOnline();

// Two decimals, halves away from zero, the user's decimal separator.
QString LiczbaDwaMiejsca(double value);
