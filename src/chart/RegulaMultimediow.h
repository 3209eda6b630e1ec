#pragma once

#include <functional>

class TZdjecie;

// The multimedia rule every chart view made from now on starts with
// (TWidokChart::CzyMultimediaWZakresie): the desktop program sets its
// display profile's rule once at start; the publishing program leaves it
// unset (its boxes show every picture the published data keeps), and a view
// made while the publishing profile is in force never takes it.
std::function<bool(const TZdjecie&)>& RegulaMultimediowNowychWidokow();
