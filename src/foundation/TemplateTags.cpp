#include "foundation/TemplateTags.h"

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

} // namespace

QString ReplaceTemplateTags(const QString& text, const TemplateTagHandler& handler)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(QLatin1String("<#"), pos);
        if (start < 0) {
            out += QStringView(text).mid(pos);
            break;
        }
        out += QStringView(text).mid(pos, start - pos);
        qsizetype i = start + 2;
        QString name;
        while (i < text.size() && isNameChar(text[i]))
            name += text[i++];
        QMap<QString, QString> params;
        bool closed = false;
        while (i < text.size()) {
            while (i < text.size() && text[i].isSpace())
                ++i;
            if (i >= text.size())
                break;
            if (text[i] == QLatin1Char('>')) {
                closed = true;
                ++i;
                break;
            }
            QString key;
            while (i < text.size() && isNameChar(text[i]))
                key += text[i++];
            if (key.isEmpty() || i >= text.size() || text[i] != QLatin1Char('='))
                break;
            ++i;
            if (i >= text.size() || text[i] != QLatin1Char('"'))
                break;
            const qsizetype end = text.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                break;
            params.insert(key, text.mid(i + 1, end - i - 1));
            i = end + 1;
        }
        if (!closed || name.isEmpty()) {
            // Not a tag after all: keep the text as it stands.
            out += QLatin1String("<#");
            pos = start + 2;
            continue;
        }
        if (handler)
            out += handler(name, params);
        pos = i;
    }
    return out;
}
