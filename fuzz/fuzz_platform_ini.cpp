// Arbitrary bytes as a settings file: the reader may make anything of them
// but never crash; every key it lists reads back, a value written through it
// reads back after the file is written and read again, and what it writes
// reads back to the same sections, keys and values.

#include "FuzzSupport.h"

#include "platform/IniFile.h"

using orma::fuzz::check;

namespace {

// Every section's "key=value" lines, in file order.
QStringList everything(const IniFile& ini)
{
    QStringList lines;
    for (const QString& section : ini.ReadSections()) {
        lines << QLatin1Char('[') + section + QLatin1Char(']');
        lines += ini.ReadSectionValues(section);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get();
    static const QString plik = process.path(QStringLiteral("ustawienia.ini"));
    check(orma::fuzz::writeFile(plik, orma::fuzz::bytesOf(data, size)));

    {
        IniFile ini(plik);
        for (const QString& section : ini.ReadSections()) {
            check(ini.SectionExists(section));
            for (const QString& key : ini.ReadSection(section)) {
                check(ini.ValueExists(section, key));
                (void)ini.ReadInteger(section, key, 0);
                (void)ini.ReadFloat(section, key, 0);
                (void)ini.ReadBool(section, key, false);
            }
        }
        // A value with a line break stays one value of its key.
        ini.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Klucz"), QStringLiteral("a\nb=[c]\r\n[d]"));
        check(ini.UpdateFile());
    }

    IniFile again(plik);
    const QString value = again.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Klucz"), QString());
    check(value.contains(QStringLiteral("b=[c]")) && !value.contains(QLatin1Char('\n')) &&
          !value.contains(QLatin1Char('\r')));
    again.DeleteKey(QStringLiteral("Fuzz"), QStringLiteral("Klucz"));
    check(again.UpdateFile());
    const QStringList written = everything(again);

    // What was written reads back as it was written.
    IniFile third(plik);
    check(everything(third) == written);
    return 0;
}
