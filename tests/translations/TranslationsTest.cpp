#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// The English translation of the window texts (resources/translations/
// ormadesk_en.ts) against the code: every text the code marks for translation
// is in the file with a finished English translation, and the file is exactly
// what scripts/update-translations makes of the code. When a check fails, run
// scripts/update-translations and translate what it reports.

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty

    QString name() const
    {
        return context + QStringLiteral(": \"") + source + QLatin1Char('"') +
               (comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + QLatin1Char(')'));
    }
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The messages of a .ts file in file order; an empty list and a failure for
// a file that is no well-formed .ts.
QList<Message> readTs(const QByteArray& bytes)
{
    QList<Message> messages;
    QXmlStreamReader xml(bytes);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto tag = xml.name();
        if (tag == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (tag == QLatin1String("message")) {
            current = Message{context, {}, {}, {}, {}};
        } else if (tag == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (tag == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (tag == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            messages << current;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return messages;
}

QSet<QString> names(const QList<Message>& messages)
{
    QSet<QString> out;
    for (const Message& m : messages)
        if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"))
            out << m.name();
    return out;
}

QString listed(QStringList lines)
{
    lines.sort();
    return QStringLiteral("\n  ") + lines.join(QStringLiteral("\n  "));
}

// The placeholders %1 ... %99 of a text, each once.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> out;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        out << m.captured();
    return out;
}

// A menu accelerator: "&" before a character other than "&".
bool hasAccelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return true;
            ++i;
        }
    }
    return false;
}

} // namespace

TEST(Translations, EveryTextHasAFinishedEnglishTranslation)
{
    const QList<Message> messages = readTs(readAll(QStringLiteral(ORMA_TRANSLATION_FILE)));
    ASSERT_FALSE(messages.isEmpty()) << ORMA_TRANSLATION_FILE;
    QStringList untranslated;
    QStringList badPlaceholders;
    QStringList badAccelerators;
    for (const Message& m : messages) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            continue; // reported by the up-to-date check
        if (m.type == QLatin1String("unfinished") || m.translation.trimmed().isEmpty()) {
            untranslated << m.name();
            continue;
        }
        // A lost placeholder would drop a file name or a count from a message.
        if (placeholders(m.source) != placeholders(m.translation))
            badPlaceholders << m.name() + QStringLiteral(" -> \"") + m.translation + QLatin1Char('"');
        if (hasAccelerator(m.source) != hasAccelerator(m.translation))
            badAccelerators << m.name() + QStringLiteral(" -> \"") + m.translation + QLatin1Char('"');
    }
    EXPECT_TRUE(untranslated.isEmpty()) << "texts without an English translation in " ORMA_TRANSLATION_FILE ":"
                                        << listed(untranslated).toStdString();
    EXPECT_TRUE(badPlaceholders.isEmpty())
        << "translations whose %1, %2 ... differ from the text's:" << listed(badPlaceholders).toStdString();
    EXPECT_TRUE(badAccelerators.isEmpty())
        << "translations that lose or add the menu key (&):" << listed(badAccelerators).toStdString();
}

TEST(Translations, TheFileIsUpToDateWithTheCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("ormadesk_en.ts"));
    const QByteArray committed = readAll(QStringLiteral(ORMA_TRANSLATION_FILE));
    ASSERT_FALSE(committed.isEmpty()) << ORMA_TRANSLATION_FILE;
    {
        QFile f(fresh);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(committed), committed.size());
    }

    // The update script over a copy of the committed file, with the lupdate
    // of the Qt the program is built with.
    QProcess update;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUPDATE"), QStringLiteral(ORMA_LUPDATE));
    update.setProcessEnvironment(env);
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral(ORMA_UPDATE_TRANSLATIONS), {fresh});
    ASSERT_TRUE(update.waitForFinished(120000)) << ORMA_UPDATE_TRANSLATIONS;
    ASSERT_EQ(update.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(update.exitCode(), 0) << update.readAll().toStdString();

    const QByteArray updated = readAll(fresh);
    const QSet<QString> inCode = names(readTs(updated));
    const QSet<QString> inFile = names(readTs(committed));
    QStringList added = QSet<QString>(inCode).subtract(inFile).values();
    QStringList gone = QSet<QString>(inFile).subtract(inCode).values();
    EXPECT_TRUE(added.isEmpty()) << "texts of the code missing from " ORMA_TRANSLATION_FILE
                                    " (run scripts/update-translations and translate them):"
                                 << listed(added).toStdString();
    EXPECT_TRUE(gone.isEmpty()) << "texts of " ORMA_TRANSLATION_FILE
                                   " no longer in the code (run scripts/update-translations):"
                                << listed(gone).toStdString();
    if (added.isEmpty() && gone.isEmpty()) {
        EXPECT_TRUE(updated == committed) << ORMA_TRANSLATION_FILE
            " holds the code's texts but is not what scripts/update-translations writes (dropped entries, "
            "source locations or layout): run the script";
    }
}
