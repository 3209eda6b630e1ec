#include "editors/RichTextRules.h"

#include "foundation/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

QString LinkTargetOfWord(const QString& word)
{
    const QString w = word.trimmed();
    if (w.isEmpty())
        return {};
    static const char* const schemes[] = {"http://", "https://", "ftp://", "mailto:"};
    for (const char* s : schemes) {
        const QLatin1String scheme(s);
        if (w.startsWith(scheme, Qt::CaseInsensitive) && w.size() > scheme.size())
            return w;
    }
    if (w.startsWith(QLatin1String("www."), Qt::CaseInsensitive) && w.size() > 4 && w.indexOf(QLatin1Char('.'), 4) > 4)
        return QStringLiteral("http://") + w;
    return {};
}

bool EndsLinkWord(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char(' ') ||
           c == QLatin1Char(',') || c == QLatin1Char(';') || c == QChar::ParagraphSeparator;
}

LinkOpening PlanLinkOpening(const QString& href, const QString& documentFolder)
{
    const QString text = href.trimmed();
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        return (url.isValid() && !url.host().isEmpty()) || scheme == u"mailto"
                   ? LinkOpening{LinkOpening::WebAddress, text}
                   : LinkOpening{};
    QString local;
    if (scheme == u"file")
        local = url.toLocalFile();
    else if (scheme.isEmpty() || (scheme.size() == 1 && !text.startsWith(u'/')))
        local = QString(text).replace(QLatin1Char('\\'), QLatin1Char('/'));
    else
        return {};
    if (QFileInfo(local).isRelative() && !documentFolder.isEmpty())
        local = QDir(documentFolder).filePath(local);
    const QFileInfo info(local);
    if (!info.isFile() || !IsViewableDocument(local))
        return {};
    return {LinkOpening::LocalDocument, info.absoluteFilePath()};
}

std::optional<int> ParseFontSize(const QString& text)
{
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    if (!ok || size < 1 || size > 1638)
        return std::nullopt;
    return size;
}

int FindNameIgnoringCase(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
