#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Handing a file or web address to the desktop's own program, for what the
// program's windows do not show. Only kinds that run nothing are handed
// over: web addresses (http, https, mailto) and local documents, pictures,
// sound and film by extension; anything else is refused with a message.
namespace orma::media {

// Where a planned opening goes; the desktop's opener unless a test or the
// program puts its own.
inline std::function<void(const QUrl&)> otworzAdres;

// True when the file or address was handed over.
bool OtworzWSystemie(const QString& sciezka);

} // namespace orma::media
