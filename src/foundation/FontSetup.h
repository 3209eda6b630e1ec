#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The folder of metric-compatible stand-ins for Windows fonts (Tahoma,
// Wingdings, MS Sans Serif, ...) that the system's Windows compatibility
// fonts package installs.
QString SubstituteFontFolder();

// Registers the outline fonts (.ttf, .ttc, .otf) of SubstituteFontFolder()
// with the application, so the font names that settings and charts carry
// resolve to them. Does its work once per run, on the first call made with a
// GUI application; later calls do nothing. Returns the number of font files
// registered by this call (0 without the folder).
int RegisterSubstituteFonts();

// The font families the user can choose: every public family of the font
// database, after the substitute fonts were registered.
QStringList InstalledFontFamilies();

// True when a font of this name can be drawn as itself: an installed family
// (letter case ignored), or a Windows face that fontconfig maps to an
// installed metric-compatible family (Arial to Liberation Sans, and so on),
// so settings written on Windows keep their fonts and their text widths.
bool IsInstalledFont(const QString& face);

// The font in bold, as the lists show a selected or a default row. The
// stand-in Tahoma's own bold face keeps the real face's advances around
// narrower glyphs (a path in bold reads "/ tmp/ pics/ ..."), so for that
// family the bold is drawn from the regular face, emboldened; every other
// family takes its own bold face.
QFont ListRowBold(QFont font);
