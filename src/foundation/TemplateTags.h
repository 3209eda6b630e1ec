#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Page templates: a tag is "<#", a name and ">", optionally with parameters
// written name="value" after the name. The handler receives the name and
// the parameters by name (an absent one reads as ""); names are compared
// exactly. Whatever the handler returns replaces the whole tag, so a tag it
// does not know (it returns "") disappears from the page.
using TemplateTagHandler = std::function<QString(const QString& name, const QMap<QString, QString>& params)>;

QString ReplaceTemplateTags(const QString& templateText, const TemplateTagHandler& handler);

// A template parsed once and filled many times, as ReplaceTemplateTags
// would fill it: the texts between the tags are kept with the tags in
// order, so that a page made from it is not searched for tags again.
class ParsedTemplate
{
public:
    ParsedTemplate() = default;
    explicit ParsedTemplate(const QString& templateText);
    QString Fill(const TemplateTagHandler& handler) const;
    // The same page as the parts it is put together from, in order (the
    // empty ones left out): a page handed on in parts is never copied whole.
    QStringList FillParts(const TemplateTagHandler& handler) const;

private:
    struct Tag
    {
        QString name;
        QMap<QString, QString> params;
    };
    QStringList m_texts{QString()}; // one more than the tags: before, between and after them
    std::vector<Tag> m_tags;
    qsizetype m_size = 0; // of the texts
};
