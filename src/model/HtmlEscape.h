#pragma once

#include <QString>

// A record text made safe inside HTML element content and attribute values:
// & < > " ' become character references. Markup the program builds itself
// stays outside it.
QString HtmlEscape(const QString& text);
