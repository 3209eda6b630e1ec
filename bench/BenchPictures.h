#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>

// A 6000 x 4000 JPEG with something of a photograph's detail, so the file
// is not trivially small; with `noise` its pixels are noisy enough to make a
// file of about 10 MB. Written to `plik`, whose path it gives back.
inline QString BenchBigPicture(const QString& plik, bool noise = false)
{
    QImage img(6000, 4000, QImage::Format_RGB32);
    QPainter p(&img);
    for (int y = 0; y < 4000; y += 40)
        for (int x = 0; x < 6000; x += 40)
            p.fillRect(x, y, 40, 40, QColor((x * 7) % 255, (y * 3) % 255, (x + y) % 255));
    p.end();
    if (noise) {
        QRandomGenerator g(66);
        for (int y = 0; y < 4000; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < 6000; ++x)
                line[x] ^= g.generate() & 0x3F3F3F;
        }
    }
    img.save(plik, "JPEG", noise ? 89 : 85);
    return plik;
}
