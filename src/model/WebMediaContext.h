#pragma once

#include <QString>

// The height at which reports show a picture asked at `height` pixels: lower
// when the picture's width at that height would exceed the setting
// MaksymalnaSzerokoscMiniaturek (a number of pixels; "-" sets no limit), so
// that the width is exactly that limit. The height asked for when the
// picture cannot be read.
double GetReportPhotoHeight(const QString& path, int height);
