#pragma once

#include <QMap>
#include <QString>

#include <functional>

// Page templates: a tag is "<#", a name and ">", optionally with parameters
// written name="value" after the name. The handler receives the name and
// the parameters by name (an absent one reads as ""); names are compared
// exactly. Whatever the handler returns replaces the whole tag, so a tag it
// does not know (it returns "") disappears from the page.
using TemplateTagHandler = std::function<QString(const QString& name, const QMap<QString, QString>& params)>;

QString ReplaceTemplateTags(const QString& templateText, const TemplateTagHandler& handler);
