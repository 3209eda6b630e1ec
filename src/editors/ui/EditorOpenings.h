#pragma once

#include <QString>

class QWidget;

// Opens a description document in the rich-text editor as the display-scope
// dialog's OtworzOpis does for its editing kinds: 4 a free document (the
// viewer package's start page, with its HTML export beside it as ".txt"),
// 5 an object's monograph (check box "Monografia prywatna", registration and
// hash afterwards), 10 the family-history document. False for any other kind
// (the caller shows it read-only).
bool OtworzOpisWEdytorze(int kind, const QString& folder, const QString& title, const QString& fileName, int ownerKind,
                         QWidget* owner);
