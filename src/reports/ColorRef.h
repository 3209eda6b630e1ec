#pragma once

#include <QColor>

// Colours as the settings and report descriptions store them: red in the
// lowest byte, then green, then blue.
inline QColor ColorFromColorRef(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline int ColorRefFromColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}
