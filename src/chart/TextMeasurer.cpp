#include "chart/TextMeasurer.h"

#include "foundation/FontSetup.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Advances are read once at this size and scaled linearly.
constexpr double kReferenceSize = 1000.0;

QFont baseFont(const QString& family, int style)
{
    QFont font(family);
    font.setBold(style == 1 || style == 3);
    font.setItalic(style == 2 || style == 3);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// Characters whose width depends on their neighbours or on the direction:
// these texts go through Qt's shaping instead of the advance table.
bool needsShaping(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x0300)
        return false;
    if (c.isSurrogate() || c.isMark())
        return true;
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return false;
    }
}

} // namespace

struct TextMeasurer::Face
{
    QFont font;   // at the reference size in pixels
    QRawFont raw; // the same font's glyph table
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    // Advance of each character of the basic plane at the reference size;
    // NaN until first asked; negative when only shaping can tell.
    std::vector<float> advance = std::vector<float>(0x10000, std::numeric_limits<float>::quiet_NaN());

    double shapedWidth(const QString& text) const
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(std::numeric_limits<int>::max() / 4);
        layout.endLayout();
        return line.naturalTextWidth();
    }

    float advanceOf(QChar c)
    {
        float& a = advance[c.unicode()];
        if (std::isnan(a)) {
            const QList<quint32> glyphs = raw.isValid() ? raw.glyphIndexesForString(QString(c)) : QList<quint32>{};
            if (glyphs.size() == 1 && glyphs[0] != 0) {
                const QList<QPointF> adv = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
                a = adv.isEmpty() ? 0.0f : float(adv[0].x());
            } else {
                // Not in this font: Qt falls back to another font when painting,
                // so measure the way it paints.
                a = float(shapedWidth(QString(c)));
            }
        }
        return a;
    }
};

struct TextMeasurer::Impl
{
    QHash<QString, Face*> faces;
    QString lastKey;
    Face* last = nullptr;
    ~Impl() { qDeleteAll(faces); }
};

TextMeasurer::TextMeasurer()
    : d(std::make_unique<Impl>())
{
    // The Windows font names of charts measure as the metric-compatible
    // stand-ins the program paints with.
    RegisterSubstituteFonts();
}
TextMeasurer::~TextMeasurer() = default;

TextMeasurer& TextMeasurer::instance()
{
    // One per thread: its tables fill as texts are measured, and the same
    // fonts give the same widths on every thread.
    static thread_local TextMeasurer measurer;
    return measurer;
}

TextMeasurer::Face& TextMeasurer::face(const QString& family, int style)
{
    if (style < 0 || style > 3)
        style = 0;
    if (d->last && d->lastKey.size() == family.size() + 1 && d->lastKey.at(family.size()).unicode() == '0' + style &&
        d->lastKey.startsWith(family))
        return *d->last;
    const QString key = family + QChar('0' + style);
    Face*& f = d->faces[key];
    if (!f) {
        f = new Face;
        f->font = baseFont(family, style);
        f->font.setPixelSize(int(kReferenceSize));
        f->raw = QRawFont::fromFont(f->font);
        if (f->raw.isValid()) {
            f->raw.setPixelSize(kReferenceSize);
            f->ascent = f->raw.ascent();
            f->descent = -f->raw.descent();
            f->leading = f->raw.leading();
        } else {
            const QFontMetricsF m(f->font);
            f->ascent = m.ascent();
            f->descent = -m.descent();
            f->leading = m.leading();
        }
    }
    d->lastKey = key;
    d->last = f;
    return *f;
}

double TextMeasurer::width(const QString& text, const QString& family, int style, double size)
{
    Face& f = face(family, style);
    double sum = 0;
    for (QChar c : text) {
        if (needsShaping(c))
            return f.shapedWidth(text) * size / kReferenceSize;
        sum += f.advanceOf(c);
    }
    return sum * size / kReferenceSize;
}

TextMeasurer::LineMetrics TextMeasurer::metrics(const QString& family, int style, double size)
{
    const Face& f = face(family, style);
    const double k = size / kReferenceSize;
    return {f.ascent * k, f.descent * k, f.leading * k};
}

QStringList TextMeasurer::wrap(const QString& text, const QString& family, int style, double size, double maxWidth)
{
    Face& f = face(family, style);
    const double k = size / kReferenceSize;
    // Widths of words in reference units; a word with marks, surrogates or
    // right-to-left letters is shaped as a whole.
    auto wordWidth = [&f](QStringView word) {
        double sum = 0;
        for (QChar c : word) {
            if (needsShaping(c))
                return f.shapedWidth(word.toString());
            sum += f.advanceOf(c);
        }
        return sum;
    };
    const double space = f.advanceOf(QLatin1Char(' '));
    const double limit = maxWidth / k + 1e-6;
    QStringList lines;
    const QStringView all(text);
    qsizetype paragraphStart = 0;
    while (paragraphStart <= all.size()) {
        qsizetype paragraphEnd = all.indexOf(QLatin1Char('\n'), paragraphStart);
        if (paragraphEnd < 0)
            paragraphEnd = all.size();
        const QStringView paragraph = all.mid(paragraphStart, paragraphEnd - paragraphStart);
        qsizetype lineStart = 0; // in the paragraph
        qsizetype lineEnd = 0;   // end of the last word placed on the line
        double lineWidth = 0;
        bool any = false;
        qsizetype wordStart = 0;
        while (wordStart <= paragraph.size()) {
            qsizetype wordEnd = paragraph.indexOf(QLatin1Char(' '), wordStart);
            if (wordEnd < 0)
                wordEnd = paragraph.size();
            const double w = wordWidth(paragraph.mid(wordStart, wordEnd - wordStart));
            if (!any) {
                lineStart = wordStart;
                lineWidth = w;
                any = true;
            } else if (lineWidth + space + w <= limit) {
                lineWidth += space + w;
            } else {
                lines.append(paragraph.mid(lineStart, lineEnd - lineStart).toString());
                lineStart = wordStart;
                lineWidth = w;
            }
            lineEnd = wordEnd;
            wordStart = wordEnd + 1;
        }
        lines.append(paragraph.mid(lineStart, lineEnd - lineStart).toString());
        paragraphStart = paragraphEnd + 1;
    }
    for (QString& l : lines) {
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QFont TextMeasurer::paintFont(const QString& family, int style, double size, double dpi)
{
    QFont font = baseFont(family, style);
    font.setPointSizeF(std::max(0.01, size * 72.0 / dpi));
    return font;
}
