#pragma once

// The small pictures the desktop page carries inside itself as Base64 PNG
// data, drawn here once per run: the family-form link's three bars (16 x 16),
// the cake of birthdays and name days (24 x 24), the gravestone of death
// anniversaries (18 x 26) and the statistics menu's triangle (15 x 15).

#include <QString>

namespace orma::pulpit {

QString ObrazTrzyPaski();
QString ObrazTort();
QString ObrazNagrobek();
QString ObrazTrojkat();

} // namespace orma::pulpit
