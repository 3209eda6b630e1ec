#pragma once

// The English interface as the program puts it in force at start: the English
// text table beside the program, then the translation of the window texts.
// The Polish interface comes back when the scope ends. For test programs that
// link the foundation library.

#include "foundation/GenTeksty.h"
#include "foundation/InterfaceTranslation.h"
#include "foundation/KVData.h"

#include <QString>

namespace orma::test {

class EnglishInterfaceScope
{
public:
    EnglishInterfaceScope()
        : m_code(gTeksty->KodJezyka),
          m_dateLanguage(KVData::Language),
          m_aboutWord(KVData::AboutWord)
    {
        moduleLoaded = LoadLanguageModule(QStringLiteral(ORMA_BIN_DIR "/ormadesk_en.txt"));
        translated = ApplyInterfaceTranslation(QStringLiteral(ORMA_BIN_DIR));
    }

    ~EnglishInterfaceScope()
    {
        UsePolishTexts();
        ApplyInterfaceTranslation();
        // What the main window derived from the table at start.
        gTeksty->KodJezyka = m_code;
        KVData::Language = m_dateLanguage;
        KVData::AboutWord = m_aboutWord;
    }

    EnglishInterfaceScope(const EnglishInterfaceScope&) = delete;
    EnglishInterfaceScope& operator=(const EnglishInterfaceScope&) = delete;

    bool moduleLoaded = false;
    bool translated = false;

private:
    QString m_code;
    QString m_dateLanguage;
    QString m_aboutWord;
};

} // namespace orma::test
