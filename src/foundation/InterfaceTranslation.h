#pragma once

#include <QString>

// The window texts (menus, tabs, captions, messages) that are not numbered
// texts are written in Polish in the code and translated with Qt's own
// translation system. Their English translation is the file ormadesk_en.qm
// beside the program, laid there by the build like the English text table.

// <folder>/ormadesk_en.qm; the program's folder when the folder is empty.
QString InterfaceTranslationPath(const QString& folder = QString());

// Puts the translation of the interface language in force, by the same
// decision as the text table: with the English table in force
// (LanguageCodeFromText67() is "EN") the English translation from the folder
// is installed, otherwise none is (the texts stay as written). Month and day
// names follow. True when the English translation is in force afterwards;
// false also when the English table is in force but the file is missing or
// unreadable, so the windows keep their Polish texts.
bool ApplyInterfaceTranslation(const QString& folder = QString());
