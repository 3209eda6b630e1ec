#pragma once

// The start page's banners: photographs of the open database picked at
// random when the main window closes, each scaled into a 250 x 300 box and
// written as "baner1.bmp" to "baner5.bmp" beside the desktop page, so the
// next start shows them before any data file is open.

#include <QList>
#include <QString>

#include <functional>

class KVBaza;

namespace orma::pulpit {

// Makes the five banners from the list of multimedia ids, in the list's
// order, each from the next photograph that can be read; the banners the
// list has no more readable photographs for are deleted. The new files are
// written together: when they cannot be, the old banners stay. The number
// of banners made.
int UtworzBanery(const KVBaza& baza, const QList<int>& ids);

// Every photograph of the database (the filter ignored) in random order,
// then UtworzBanery. Nothing in the viewer edition or the reminder start
// mode. The shuffle can be replaced (tests).
int UtworzBaneryPulpitu(const KVBaza& baza, const std::function<void(QList<int>&)>& tasuj = {});

} // namespace orma::pulpit
