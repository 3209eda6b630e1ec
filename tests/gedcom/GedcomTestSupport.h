#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

#include "gedcom/_Gedcom.h"

namespace gedtest {

// The lines joined by CR LF, as UTF-8 bytes.
inline QByteArray crlf(std::initializer_list<const char*> lines)
{
    QByteArray b;
    for (const char* l : lines) {
        b += l;
        b += "\r\n";
    }
    return b;
}

// A reader that has loaded and parsed the bytes.
inline void parse(_Gedcom& g, const QByteArray& bytes)
{
    g.WyczyscGedcom();
    g.WczytajDaneGedcom(bytes);
    g.ParsujGedcom();
}

inline QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace gedtest
