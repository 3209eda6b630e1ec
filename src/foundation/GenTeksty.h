#pragma once

#include <atomic>
#include <mutex>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The program's translatable texts, looked up by numeric id.
//
// The Polish table is compiled into the program (":/texts/pl.txt"); the English
// table is a file of the same format beside the program (LanguageModulePath()).
// Both are text files, UTF-8, one text per line: "<id><TAB><text>", where "\n"
// in the text stands for a line feed, "\t" for a tab and "\\" for a backslash;
// lines starting with "#" and blank lines are ignored.

// One parsed table file. Malformed lines and repeated ids are left out of
// `texts` and described in `problems`, so a damaged module still gives every
// text it holds correctly.
struct TextTable
{
    QHash<int, QString> texts;
    QList<int> ids;       // the ids in file order, each once
    QStringList problems; // "line N: ..." for every line that was not taken as it stands
};

// The one reader of the table format, used for the built-in table and for the
// language module alike.
TextTable ParseTextTable(const QByteArray& utf8);

class GenTeksty
{
public:
    GenTeksty() = default;
    ~GenTeksty() = default;

    GenTeksty(const GenTeksty&) = delete;
    GenTeksty& operator=(const GenTeksty&) = delete;

    // Interface language code: "PL" or "EN"; empty until the main window sets it at start.
    QString KodJezyka;

    // The text of the id in the table in force; empty when the id has none.
    QString Tekst(int id) const;

    // Puts the table of the file in force. False, with the table in force kept,
    // when the file is missing, unreadable or holds no text at all.
    bool LoadLanguageModule(const QString& path);

    // Puts the built-in Polish table back in force.
    void UsePolishTable();

    bool IsLanguageModuleLoaded() const { return m_moduleLoaded; }

private:
    void ensureLoaded() const;

    mutable QHash<int, QString> m_table;
    // Set once the table is in force. The first look-up may come from the
    // threads that read a data file together: one of them loads the table,
    // the others wait for it.
    mutable std::atomic<bool> m_loaded = false;
    mutable std::mutex m_loading;
    bool m_moduleLoaded = false;
};

// The program-wide instance (static storage, lives for the whole run).
extern GenTeksty* gTeksty;

QString GetTekst(int id);

// The text of the id used as a printf-style format: every "%s" (or "%d"), from
// left to right, takes the next argument; a placeholder without an argument
// becomes empty text; everything else is copied unchanged.
QString GetTekstFormat1(int id, const QString& a1);
QString GetTekstFormat2(int id, const QString& a1, const QString& a2);
QString GetTekstFormat3(int id, const QString& a1, const QString& a2, const QString& a3);

// With the selector 2, the label of a burial-form code (a person's `FormaPoch`)
// in the interface language of gTeksty->KodJezyka; empty for any other selector
// or code.
QString GetRodzajCeremoniiText(int selector, int code);

// The English language module beside the program: <program folder> + "ormadesk_en.txt".
QString LanguageModulePath();

// gTeksty->LoadLanguageModule / gTeksty->UsePolishTable.
bool LoadLanguageModule(const QString& path);
void UsePolishTexts();

// The interface language decided from the table in force: "PL" when text 67 is
// exactly "Dzieci" (the Polish table), "EN" otherwise. The caller stores it in
// gTeksty->KodJezyka.
QString LanguageCodeFromText67();
