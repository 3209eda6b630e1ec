#include "chart/RysujMiniature.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/PainterSink.h"

#include "foundation/GenTeksty.h"
#include "foundation/PictureHelpers.h"
#include "platform/Folders.h"

#include <QFileInfo>
#include <QPainter>

QString PlaceholderPicture(int kind)
{
    // File names are appended directly, so the folder has to end with a separator.
    const QString folder = ProgramFolder();
    switch (kind) {
    case 0:
    case 1:
        return folder + QStringLiteral("emptyfile.jpg");
    case 3:
        return folder + QStringLiteral("RaportySzablony/k2.png");
    case 4:
        return folder + QStringLiteral("RaportySzablony/m2.png");
    case 5:
        return folder + QStringLiteral("RaportySzablony/z2.png");
    case 100:
        return folder + QStringLiteral("RaportySzablony/n2.png");
    case 6:
    case 7:
        return folder + QStringLiteral("RaportySzablony/no_photo.png");
    default:
        return {};
    }
}

namespace {

// Labels of the placeholder are painted as chart texts, by the screen's rules.
void paintLabels(QPainter& p, const QPoint& centre, int kind, const QString& storedFileName)
{
    ChartScene scene;
    auto label = [&](int dy, const QString& text, int colour) {
        RysujTekst(scene, centre.x(), centre.y() + dy, 1.0, 1, 1, 0, colour, 10, text, QStringLiteral("Tahoma"));
    };
    // Rows stand 14 apart and symmetric about the centre: three at -14, 0, 14, four at -21, -7, 7,
    // 21. Other kinds leave the scene empty.
    if (kind == 1) {
        // Only the part after the last dot counts: "a.tar.gz" gives "gz".
        QString ext = QFileInfo(storedFileName).suffix().left(100);
        if (ext.isEmpty())
            ext = QStringLiteral("?");
        label(-14, GetTekst(998), 0);
        label(0, GetTekst(999), 0);
        label(14, QStringLiteral("Plik [") + ext + QLatin1Char(']'), 255);
    } else if (kind == 0) {
        label(-21, GetTekst(998), 0);
        label(-7, GetTekst(999), 0);
        label(7, QStringLiteral("lub"), 0);
        label(21, QStringLiteral("brak pliku"), 0);
    }
    PainterSink(p).paint(scene);
}

} // namespace

bool RysujMiniature(QPainter* surface, QPaintDevice* canvas, const QRect& rect, int margin, bool shadow,
                    const QString& storedFileName, const QString& pictureFile, int background, bool direct,
                    QRect* pictureSize, double* scale, QPoint* offset, bool veil, bool top, bool whiteFrame,
                    int placeholderKind)
{
    QPainter own;
    QPainter* p = surface;
    // A failed start returns before the output parameters are touched.
    if (!p) {
        if (!canvas || !own.begin(canvas))
            return false;
        own.setRenderHint(QPainter::Antialiasing);
        p = &own;
    }
    QString file = pictureFile;
    bool placeholder = false;
    if (ReadPictureSize(file).isEmpty()) {
        const QString standIn = PlaceholderPicture(placeholderKind);
        if (!standIn.isEmpty()) {
            file = standIn;
            placeholder = true;
        }
    }
    QRect picture;
    QPoint position;
    double s = 0;
    const bool drawn = RysujZdjecieDopasowane(p, nullptr, rect, margin, shadow, file, background, direct, &picture, &s,
                                              &position, veil, top, whiteFrame);
    // These are filled in even when nothing was drawn.
    if (scale)
        *scale = s;
    if (pictureSize)
        *pictureSize = picture;
    if (offset)
        *offset = position;
    if (drawn && placeholder) {
        // The labels centre on the picture as drawn, not on the cell: a 200 × 100 picture at scale
        // 0.5 gives the point (50, 25) from its top left corner.
        const int tw = int(picture.width() * s);
        const int th = int(picture.height() * s);
        paintLabels(*p, rect.topLeft() + position + QPoint(tw / 2, th / 2), placeholderKind, storedFileName);
    }
    return drawn;
}

void DrawSelectionHighlight(QPainter* surface, QPaintDevice* canvas, const QRect& rect, int colour, int alpha)
{
    QPainter own;
    QPainter* p = surface;
    if (!p) {
        if (!canvas || !own.begin(canvas))
            return;
        own.setRenderHint(QPainter::Antialiasing);
        p = &own;
    }
    // The inset of 2 keeps even the thick stroke, which reaches 1 beyond its path, inside the
    // cell.
    const QRectF r = QRectF(rect).adjusted(2, 2, -2, -2);
    SceneShape shape;
    // The rounded outline of radius 5, as the chart frames have it.
    shape.path.addRoundedRect(r, 5, 5);
    shape.fill = alpha >= 0 ? colour : -1;
    shape.alpha = alpha >= 0 ? alpha : 255;
    shape.outline = alpha < 0 ? colour : 0xB2B2B2;
    shape.lineWidth = alpha == -2 ? 2 : 1;
    ChartScene scene;
    scene.add(std::move(shape));
    PainterSink(*p).paint(scene);
}
