#include "foundation/TemplateTags.h"

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// Walks the template once: the texts between the tags go to `text`, each
// tag to `tag`, in the order they stand.
template <typename OnText, typename OnTag>
void parseTemplate(const QString& text, OnText&& onText, OnTag&& onTag)
{
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(QLatin1String("<#"), pos);
        if (start < 0) {
            onText(QStringView(text).mid(pos));
            break;
        }
        onText(QStringView(text).mid(pos, start - pos));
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
            onText(QStringView(u"<#"));
            pos = start + 2;
            continue;
        }
        onTag(std::move(name), std::move(params));
        pos = i;
    }
}

} // namespace

QString ReplaceTemplateTags(const QString& text, const TemplateTagHandler& handler)
{
    QString out;
    out.reserve(text.size());
    parseTemplate(
        text, [&out](QStringView part) { out += part; },
        [&out, &handler](const QString& name, const QMap<QString, QString>& params) {
            if (handler)
                out += handler(name, params);
        });
    return out;
}

ParsedTemplate::ParsedTemplate(const QString& text)
{
    parseTemplate(
        text,
        [this](QStringView part) {
            m_texts.last() += part;
            m_size += part.size();
        },
        [this](QString name, QMap<QString, QString> params) {
            m_tags.push_back({std::move(name), std::move(params)});
            m_texts.append(QString());
        });
}

QString ParsedTemplate::Fill(const TemplateTagHandler& handler) const
{
    // The tags' texts first, in order, then the page made at its full size
    // at once: a page whose tag brings megabytes (a tree, an index) is not
    // grown and copied again and again.
    QStringList wartosci;
    qsizetype rozmiar = m_size;
    if (handler) {
        wartosci.reserve(static_cast<qsizetype>(m_tags.size()));
        for (const Tag& tag : m_tags) {
            wartosci.append(handler(tag.name, tag.params));
            rozmiar += wartosci.constLast().size();
        }
    }
    QString out;
    out.reserve(rozmiar);
    for (size_t i = 0; i < m_tags.size(); ++i) {
        out += m_texts[static_cast<qsizetype>(i)];
        if (handler)
            out += wartosci[static_cast<qsizetype>(i)];
    }
    out += m_texts.last();
    return out;
}

QStringList ParsedTemplate::FillParts(const TemplateTagHandler& handler) const
{
    QStringList czesci;
    czesci.reserve(2 * static_cast<qsizetype>(m_tags.size()) + 1);
    const auto dodaj = [&czesci](QString t) {
        if (!t.isEmpty())
            czesci.append(std::move(t));
    };
    for (size_t i = 0; i < m_tags.size(); ++i) {
        dodaj(m_texts[static_cast<qsizetype>(i)]);
        if (handler)
            dodaj(handler(m_tags[i].name, m_tags[i].params));
    }
    dodaj(m_texts.last());
    return czesci;
}
