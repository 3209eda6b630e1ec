#pragma once

#include <QString>
#include <QStringList>

// The chart's background textures: the program's own built-in pictures
// (Image1, Image2, Image7 to Image34, compiled into the program) and the
// copies of users' pictures that the parameter-set dialog keeps in the
// configuration folder under a plain file name.

// The names of the 30 built-in textures in their dialog order.
QStringList NazwyTeksturWbudowanych();
// The resource path of the built-in texture of that name; empty when there
// is none.
QString ZnajdzTeksture(const QString& nazwa);
// The folder of the users' texture copies (ends with "/"); set at start.
void UstawFolderTekstur(const QString& folder);
QString FolderTekstur();
// The file a set's texture name stands for: the built-in picture first,
// then a plain file name inside the texture folder, then (older sets) inside
// the program folder; empty when none exists.
QString SciezkaTekstury(const QString& nazwa);
