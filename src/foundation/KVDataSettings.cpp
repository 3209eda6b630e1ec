#include "foundation/KVData.h"

#include "platform/IniFile.h"

// The date keys of the settings file. Kept apart from the rest of the date
// type so that code using dates alone does not pull in the settings file.

namespace {
const QString Section = QStringLiteral("Ustawienia");
const QString KeyFormat = QStringLiteral("FormatDaty");
const QString KeySigns = QStringLiteral("DatyPrefiksPrzedPoZnaki");
const QString KeyEnding = QStringLiteral("DodajKoncowke");
} // namespace

void KVData::ReadDateSettings(const IniFile& ini, const QLocale& systemLocale)
{
    ApplyFormatNumber(ini.ReadInteger(Section, KeyFormat, -1), systemLocale);
    UseSigns = ini.ReadBool(Section, KeySigns, true);
    AddYearEnding = ini.ReadBool(Section, KeyEnding, false);
}

void KVData::WriteDateSettings(IniFile& ini)
{
    ini.WriteInteger(Section, KeyFormat, FormatNumber);
    ini.WriteBool(Section, KeySigns, UseSigns);
    ini.WriteBool(Section, KeyEnding, AddYearEnding);
}
