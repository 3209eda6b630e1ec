/*
 * Limits the height a picture gets in reports, reading its size from disk only once limit and
 * height are positive.
 */
#include "model/WebMediaContext.h"

#include "foundation/PictureHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"

#include <QSize>

double GetReportPhotoHeight(const QString& path, int height)
{
    const int limit = parseIntBounded(UstawieniaGlobalne::MaksymalnaSzerokoscMiniaturek, 0);
    if (limit <= 0 || height <= 0)
        return height;
    const QSize size = ReadPictureSize(path);
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0)
        return height;
    const double iw = size.width();
    const double ih = size.height();
    const double width = iw / (ih / height);
    // A 2000 x 1000 picture asked at 300 would be 600 wide; a limit of 400 makes the height 1000 /
    // (2000 / 400) = 200.
    return width > limit ? ih / (iw / limit) : height;
}
