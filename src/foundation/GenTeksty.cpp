/*
 * Turns table files into a hash of texts by id and serves look-ups, plain or with arguments filled
 * in, from one program-wide instance. The first look-up loads the Polish table; a language module
 * replaces the whole hash, and going back to Polish empties it so that the next look-up loads it
 * again. The mutex covers that first load alone, so tables are to be switched while no other
 * thread looks texts up. Burial labels follow KodJezyka instead of the table, so the two have to
 * be changed together.
 */
#include "foundation/GenTeksty.h"

#include <QCoreApplication>
#include <QFile>

#include <initializer_list>
#include <iterator>

namespace {

constexpr auto kPolishTable = ":/texts/pl.txt";
constexpr auto kModuleFileName = "ormadesk_en.txt";

// Reads a table file; false when it cannot be opened or read.
bool readTableFile(const QString& path, TextTable& table)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    // Malformed lines do not make the read fail; they end up in the table's problems.
    table = ParseTextTable(data);
    return true;
}

// Decodes the escapes of one text; false on an unknown escape or a lone
// backslash at the end, which are then kept as they stand.
bool unescape(QStringView in, QString& out)
{
    bool clean = true;
    out.clear();
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (i + 1 >= in.size()) {
            out += c;
            clean = false;
            break;
        }
        // Both signs of the pair are consumed at once, so an escaped backslash followed by "n"
        // gives a backslash and the letter, not a line feed.
        const QChar e = in[++i];
        if (e == u'n')
            out += u'\n';
        else if (e == u't')
            out += u'\t';
        else if (e == u'\\')
            out += u'\\';
        else {
            out += c;
            out += e;
            clean = false;
        }
    }
    return clean;
}

QString formatText(const QString& format, std::initializer_list<const QString*> args)
{
    if (format.isEmpty())
        return {};
    QString result;
    result.reserve(format.size() + 32);
    auto next = args.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'%' && i + 1 < format.size() && (format[i + 1] == u's' || format[i + 1] == u'd')) {
            // Arguments go straight to the result and are not scanned again, so a "%s" inside one
            // stays as it is. With the single argument "A", "%s / %s" gives "A / ". There is no
            // escape for the percent sign: "%%s" gives "%A".
            if (next != args.end())
                result += **next++;
            ++i;
            continue;
        }
        result += c;
    }
    return result;
}

// Constant-initialised, so it is usable from any static initialiser.
constinit GenTeksty gTekstyInstance;

} // namespace

GenTeksty* gTeksty = &gTekstyInstance;

TextTable ParseTextTable(const QByteArray& utf8)
{
    TextTable table;
    QByteArrayView data(utf8);
    // Left in, the mark would hide a "#" that opens the first line, because that test looks at the
    // raw bytes.
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);

    int lineNo = 0;
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = data.indexOf('\n', pos);
        if (end < 0)
            end = data.size();
        QByteArrayView raw = data.sliced(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines and remarks are skipped, so the numbers in the problems match
        // the file.
        ++lineNo;
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;

        const QString line = QString::fromUtf8(raw);
        const auto problem = [&](const QString& what) {
            table.problems << QStringLiteral("line %1: %2").arg(lineNo).arg(what);
        };
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0) {
            problem(QStringLiteral("no id and tab"));
            continue;
        }
        const QStringView idText = QStringView(line).first(tab);
        // Checked apart from toInt, which would also accept a sign, as in "+5". Leading zeros
        // pass, so "007" is id 7 and counts as a repeat after "7"; a number too large for int is
        // refused through ok.
        bool digitsOnly = true;
        for (const QChar c : idText)
            digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
        bool ok = false;
        const int id = digitsOnly ? idText.toInt(&ok) : 0;
        if (!ok || id <= 0) {
            problem(QStringLiteral("bad id \"%1\"").arg(idText));
            continue;
        }
        // The first line with an id wins.
        if (table.texts.contains(id)) {
            problem(QStringLiteral("id %1 repeated").arg(id));
            continue;
        }
        QString text;
        if (!unescape(QStringView(line).sliced(tab + 1), text))
            problem(QStringLiteral("unknown escape in text %1").arg(id));
        table.texts.insert(id, text);
        table.ids.append(id);
    }
    return table;
}

void GenTeksty::ensureLoaded() const
{
    // The acquire here pairs with the release store below: a thread that sees true also sees the
    // filled table. The second check, under the lock, stops threads that waited from loading it
    // again.
    if (m_loaded.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(m_loading);
    if (m_loaded.load(std::memory_order_relaxed))
        return;
    // Parsed on first use rather than at construction: the compiled-in
    // resources are registered by static initialisers of their own.
    TextTable table;
    if (readTableFile(QString::fromLatin1(kPolishTable), table))
        m_table = std::move(table.texts);
    // Set even when the read failed, so look-ups then give empty texts instead of trying the
    // resource each time.
    m_loaded.store(true, std::memory_order_release);
}

QString GenTeksty::Tekst(int id) const
{
    ensureLoaded();
    return m_table.value(id);
}

bool GenTeksty::LoadLanguageModule(const QString& path)
{
    // Parsed into a local table first, so a failure leaves the one in force untouched.
    TextTable table;
    if (path.isEmpty() || !readTableFile(path, table) || table.texts.isEmpty())
        return false;
    m_table = std::move(table.texts);
    // Keeps a later first look-up from putting the Polish table over the module.
    m_loaded = true;
    m_moduleLoaded = true;
    return true;
}

void GenTeksty::UsePolishTable()
{
    m_table.clear();
    m_loaded = false;
    m_moduleLoaded = false;
}

QString GetTekst(int id)
{
    return gTeksty->Tekst(id);
}

QString GetTekstFormat1(int id, const QString& a1)
{
    return formatText(GetTekst(id), {&a1});
}

QString GetTekstFormat2(int id, const QString& a1, const QString& a2)
{
    return formatText(GetTekst(id), {&a1, &a2});
}

QString GetTekstFormat3(int id, const QString& a1, const QString& a2, const QString& a3)
{
    return formatText(GetTekst(id), {&a1, &a2, &a3});
}

QString GetRodzajCeremoniiText(int selector, int code)
{
    // Burial forms are the one vocabulary kept in code rather than in the table.
    struct Label
    {
        const char16_t* pl;
        const char16_t* en;
    };
    // The position in the array is the code, so the order must stay and new forms go at the end.
    // Code 1 gives "Kremacja" when KodJezyka is "PL" and "Cremation" for anything else, an unset
    // code included.
    static constexpr Label kBurialForms[] = {
        {u"", u""},
        {u"Kremacja", u"Cremation"},
        {u"Pogrzeb", u"Burial"},
        {u"Złożenie do grobu", u"Entombment"},
        {u"Przekazanie ciała", u"Body donation"},
        {u"Ciało nieodnalezione", u"Body not found"},
        {u"Nieznana", u"Unknown"},
        {u"Inne", u"Other"},
    };
    if (selector != 2 || code < 0 || code >= int(std::size(kBurialForms)))
        return {};
    const Label& label = kBurialForms[code];
    return QString::fromUtf16(gTeksty->KodJezyka == QLatin1String("PL") ? label.pl : label.en);
}

QString LanguageModulePath()
{
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kModuleFileName);
}

bool LoadLanguageModule(const QString& path)
{
    return gTeksty->LoadLanguageModule(path);
}

void UsePolishTexts()
{
    gTeksty->UsePolishTable();
}

QString LanguageCodeFromText67()
{
    // A table without text 67 gives an empty text here and so counts as "EN".
    return GetTekst(67) == QStringView(u"Dzieci") ? QStringLiteral("PL") : QStringLiteral("EN");
}
