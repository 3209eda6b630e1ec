#pragma once

#include <QUrl>

#include <functional>

// A web address of the online windows' texts handed to the system: only
// http and https, through the seam when one is set.
void OtworzAdresWWW(const QUrl& adres, const std::function<void(const QUrl&)>& seam);
