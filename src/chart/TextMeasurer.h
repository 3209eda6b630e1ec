#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

// The one text measurer of the drawing layer. Every output places text by its
// widths and line breaks, so a chart shows the same lines on screen, on paper,
// in PDF, in pictures and in WMF. Sizes are in chart units (72 per inch: one
// unit is one point); fonts are measured unhinted with kerning off, so widths
// grow exactly with the size. Each thread has its own (instance()).
class TextMeasurer
{
public:
    struct LineMetrics
    {
        double ascent = 0;  // above the baseline, positive
        double descent = 0; // below the baseline, negative (as PDF gives it)
        double leading = 0; // the font's own gap between lines
        // The line height of the chart texts: ascent − 1.5 × descent.
        double lineHeight() const { return ascent - 1.5 * descent; }
    };

    static TextMeasurer& instance();

    // Style codes: 0 regular, 1 bold, 2 italic, 3 bold italic (others regular).
    double width(const QString& text, const QString& family, int style, double size);
    LineMetrics metrics(const QString& family, int style, double size);
    // Greedy word wrap at blanks to the width: "\n" breaks are kept (an empty
    // line stays a line), a word wider than the width stands alone on its line,
    // trailing blanks and empty lines at the end are dropped.
    QStringList wrap(const QString& text, const QString& family, int style, double size, double maxWidth);

    // The font to paint a measured text with at `size` chart units on a device
    // of `dpi` dots per inch: same family and style, unhinted, no kerning.
    static QFont paintFont(const QString& family, int style, double size, double dpi);

    ~TextMeasurer();

private:
    TextMeasurer();
    struct Face;
    Face& face(const QString& family, int style);
    struct Impl;
    std::unique_ptr<Impl> d;
};
