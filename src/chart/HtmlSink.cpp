/*
 * Turns a chart scene into HTML or SVG text and appends it to the lists of a ChartOutput. Each
 * sink walks the scene's items, keeps those meant for its target and hands them to a visitor,
 * HtmlWriter or SvgWriter, which has one call operator per kind of item. HtmlSink first decides
 * whether the page shares its styles through classes, since every later block depends on that
 * flag, and then writes in two passes so that certain texts come ahead of the rest. Both writers
 * take their pictures from a cache that lives for one write. The paragraph and block functions are
 * also open to callers that build markup without a scene.
 */
#include "chart/HtmlSink.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/ScenePainting.h"
#include "chart/TrybWyjscia.h"

#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"

#include <QBuffer>
#include <QHash>

#include <cmath>
#include <limits>
#include <utility>

QString ChartHtmlText(const QString& text)
{
    QString out = HtmlEscape(text);
    // The crosses are replaced after the escaping; done before it, the ampersand of each reference
    // would itself be escaped and the page would show the code instead of the cross.
    out.replace(QChar(0x271D), QLatin1String("&#10013;"));
    out.replace(QChar(0x271E), QLatin1String("&#10014;"));
    return out;
}

namespace {

QString px(int value)
{
    return QString::number(value) + QLatin1String("px");
}

// The declarations of one paragraph. Style 1 is bold, 2 italic, 3 both, and another value adds
// neither; a line height of -1 leaves that declaration out. Size 12 with style 3 and -1 gives a
// 12px font size, the family, bold, italic, a zero margin and the colour. The zero margin matters
// because browsers put space around paragraphs by default, which would push the text out of its
// place in the block.
QString paragraphStyle(const QString& fontFamily, int size, int style, int colour, int lineHeight)
{
    // Concatenated rather than substituted: every text of every box of a tree page
    // passes here.
    QString css = QLatin1String("font-size: ") + px(size) + QLatin1String(";font-family:") + fontFamily;
    if (style == 1 || style == 3)
        css += QLatin1String(";font-weight: Bold");
    if (style == 2 || style == 3)
        css += QLatin1String(";font-style: italic");
    if (lineHeight != -1)
        css += QLatin1String(";line-height: ") + px(lineHeight);
    css += QLatin1String(";margin:0px;color:") + KolorHtml(colour);
    return css;
}

} // namespace

namespace {

// A text escaped, so the only markup is the line breaks added here.
QString textMarkup(const QString& text)
{
    // Escaping comes first, as it would otherwise turn the line break tags added below into
    // visible text.
    QString body = ChartHtmlText(text);
    // A CR LF pair is made one character before the single ones are replaced, so it gives one
    // break and not two.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    body.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return body;
}

} // namespace

QString AkapitHTMLWithLineHeight(const QString& text, const QString& fontFamily, int size, int style, int colour,
                                 int lineHeight)
{
    return AkapitHTMLMarkup(textMarkup(text), fontFamily, size, style, colour, lineHeight);
}

QString AkapitHTMLMarkup(const QString& markup, const QString& fontFamily, int size, int style, int colour,
                         int lineHeight)
{
    return QLatin1String("<p style=\"") + paragraphStyle(fontFamily, size, style, colour, lineHeight) +
           QLatin1String("\">") + markup + QLatin1String("</p>");
}

QString AkapitHTML(ChartOutput& output, const QString& text, const QString& fontFamily, int size, int style, int colour)
{
    // The line height set on the output serves one paragraph: it is read and put back to -1 here,
    // so a caller that wants it for the next paragraph must set it again.
    const int lineHeight = output.WysokoscLiniiHTML;
    output.WysokoscLiniiHTML = -1;
    return AkapitHTMLWithLineHeight(text, fontFamily, size, style, colour, lineHeight);
}

namespace {

// The style of a positioned block.
QString blockCss(const ChartOutput& output, int x, int y, int hAlign, int vAlign, bool inRect, int width, int height)
{
    QString css = QStringLiteral("position:absolute;z-index:900;");
    // The room from x to the right edge of the page, used as the block's width when there is no
    // rectangle. The alignments below widen or replace it so that the text keeps its anchor at x.
    int w = static_cast<int>(output.OutputPageWidth - x);
    const int h = height;
    // With a rectangle the place and size are taken as given and only the horizontal alignment has
    // an effect; vAlign is not looked at.
    if (inRect) {
        css += QLatin1String(";width:") + px(width) + QLatin1String(";height:") + px(height) + QLatin1String(";left:") +
               px(x) + QLatin1String(";top:") + px(y);
        if (hAlign == 0)
            css += QLatin1String(";text-align:left");
        else if (hAlign == 1)
            css += QLatin1String(";text-align:center");
        else if (hAlign == 2)
            css += QLatin1String(";text-align:right");
    } else {
        if (hAlign == 0) {
            css += QLatin1String(";text-align:left;left:") + px(x);
        } else if (hAlign == 1) {
            // Centred text needs a block whose middle is x, so the room to the right is mirrored
            // to the left. On a page 800 wide with x at 300, w goes from 500 to 1000 and left
            // becomes -200: the block spans -200 to 800, with its middle at 300.
            w = 2 * w;
            css += QLatin1String(";text-align:center;left:") + px(x - w / 2);
        } else if (hAlign == 2) {
            // Right-aligned text ends at x: the block is a full page wide and starts one page
            // width before it. With a page of 800 and x at 300, left is -500 and the right edge
            // falls on 300.
            w = static_cast<int>(output.OutputPageWidth);
            css += QLatin1String(";text-align:right;left:") + px(x - w);
        }
        // Without a rectangle the height serves as the line height, and the vertical alignment
        // moves the top by it. For y 100 and height 15, the top is 100 for alignment 0, 93 for 1
        // (the half is cut to 7) and 85 for 2.
        css += QLatin1String(";width:") + px(w) + QLatin1String(";line-height:") + px(h);
        if (vAlign == 0)
            css += QLatin1String(";top:") + px(y);
        else if (vAlign == 1)
            css += QLatin1String(";top:") + px(y - h / 2);
        else if (vAlign == 2)
            css += QLatin1String(";top:") + px(y - h);
    }
    return css;
}

QString idAttribute(const QString& id)
{
    // The attribute brings its own leading space, and an empty id gives no attribute at all, so
    // that blocks without one do not share an empty id.
    return id.isEmpty() ? QString() : QString(QLatin1String(" id=\"") + HtmlEscape(id) + QLatin1Char('"'));
}

} // namespace

void BlokTekstuHTML(ChartOutput& output, const QString& id, int x, int y, int hAlign, int vAlign, const QString& first,
                    const QString& second, bool inRect, int width, int height)
{
    // The style is written inline whatever UzyteKlasy says, and no entry is added to MiejscaHTML;
    // both are done by HtmlWriter for the blocks of a scene. Both contents go in unescaped, so
    // their texts must be escaped already.
    const QString css = blockCss(output, x, y, hAlign, vAlign, inRect, width, height);
    output.ListaHTML.append(QLatin1String("<div ") + idAttribute(id) + QLatin1String(" style=\"") + css +
                            QLatin1String("\">") + first + second + QLatin1String("</div>"));
}

QString EmbeddedPictureBase64(const ScenePicture& picture)
{
    // Every failure on the way (no image, a null result of the shaping, a failed or empty PNG)
    // ends in the same empty string, which both writers take as the sign to leave the picture out.
    if (!picture.image)
        return {};
    const QImage shaped =
        PictureInShape(picture.rect.width(), picture.rect.height(), picture.clipShape, picture.frame, *picture.image);
    if (shaped.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!shaped.save(&buffer, "PNG") || bytes.isEmpty())
        return {};
    return QString::fromLatin1(bytes.toBase64());
}

namespace {

// Charts show the same picture many times (avatars, logos): within one
// write each picture is encoded once per size and shape.
class PictureCache
{
public:
    QString base64(const ScenePicture& p)
    {
        // The image is known by its address, which stays unique only while the scene holds the
        // image; the cache must therefore not outlive the write. Sizes are cut to whole numbers in
        // the key, so boxes 40.2 and 40.9 wide share the encoding made for the first of them.
        const QString key = QStringLiteral("%1/%2/%3/%4/%5")
                                .arg(quintptr(p.image.get()))
                                .arg(int(p.rect.width()))
                                .arg(int(p.rect.height()))
                                .arg(p.clipShape)
                                .arg(p.frame);
        auto it = m_encoded.constFind(key);
        // An empty result is stored like any other, so a picture that cannot be encoded is tried
        // once per key and not at each use.
        if (it == m_encoded.constEnd())
            it = m_encoded.insert(key, EmbeddedPictureBase64(p));
        return *it;
    }

private:
    QHash<QString, QString> m_encoded;
};

QString quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A missing fill (-1) is written as white and a missing outline as colour 0, because the drawing
// calls and the SVG rectangle always get both values. Frames missing both are dropped earlier by
// visible().
QString htmlFill(int fill)
{
    return quoted(fill == -1 ? QStringLiteral("#FFFFFF") : KolorHtml(fill));
}
QString htmlOutline(int outline)
{
    return quoted(KolorHtml(outline == -1 ? 0 : outline));
}

bool visible(const SceneFrame& f)
{
    return f.outline != -1 || f.fill != -1;
}

QString personAnchor(int id)
{
    return QStringLiteral("<a name=\"") + QString::number(id) + QStringLiteral("\"></a>");
}
QString personPage(int id)
{
    // The path is relative to the page being written: a browser goes one folder up and then into
    // osoby, so person 12 leads to os12.html there.
    return QStringLiteral("../osoby/os") + QString::number(id) + QStringLiteral(".html");
}

// The texts HTML writes as blocks of their own ahead of the others: the
// boxes' blocks, and on a website the linked names.
bool writtenFirst(const ChartOutput& out, const SceneItem& item)
{
    if (std::holds_alternative<SceneHtmlBlock>(item))
        return true;
    const auto* t = std::get_if<SceneText>(&item);
    // The website option is part of the test: without it a text that names a person is an ordinary
    // text and keeps its turn in the second pass.
    return t && out.Serwis && t->linkPersonId != -1;
}

// The classes of a page that writes its boxes' shared styles once: each
// distinct style numbered as the page first uses it.
class StyleClasses
{
public:
    explicit StyleClasses(ChartOutput& out)
        : m_out(out)
    {
    }
    // Read from the output at each call, so the flag must be settled before the first element is
    // written and stay unchanged until the last.
    bool on() const { return m_out.UzyteKlasy; }
    // A style's declarations apart: the box's place (its left and top) and
    // the rest, which boxes share.
    static void split(QStringView css, QString& shared, QString& place)
    {
        // Walked in place: a large tree has a style for each of its boxes.
        shared.reserve(css.size());
        // The bound includes the size itself so that a last declaration without a closing
        // semicolon is still taken; od then moves to one past the size and the loop ends, for an
        // empty style too.
        for (qsizetype od = 0; od <= css.size();) {
            qsizetype koniec = css.indexOf(QLatin1Char(';'), od);
            if (koniec < 0)
                koniec = css.size();
            const QStringView t = css.mid(od, koniec - od).trimmed();
            od = koniec + 1;
            // Styles built by blockCss hold doubled semicolons; the empty pieces between them are
            // dropped here, so they reach neither part.
            if (t.isEmpty())
                continue;
            // Only a declaration that begins with left: or top: counts as place. A style with
            // text-align:left;left:10px;top:20px sends the alignment to the shared part and leaves
            // left:10px;top:20px as the place, so boxes that differ only in position share one
            // class.
            QString& into =
                t.startsWith(QLatin1String("left:")) || t.startsWith(QLatin1String("top:")) ? place : shared;
            if (!into.isEmpty())
                into += QLatin1Char(';');
            into += t;
        }
    }
    QString name(const QString& shared)
    {
        auto it = m_classes.constFind(shared);
        if (it == m_classes.constEnd()) {
            // The number is the count of classes before the insertion, so the first style becomes
            // k0, the next new one k1. The rule is added to KlasyHTML only at this moment, which
            // keeps each rule there once however many elements use it.
            it = m_classes.insert(shared, static_cast<int>(m_classes.size()));
            m_out.KlasyHTML +=
                QStringLiteral(".k") + QString::number(*it) + QLatin1Char('{') + shared + QStringLiteral("}\r\n");
        }
        return QStringLiteral("k") + QString::number(*it);
    }
    // The attributes of an element of the style: the style inline, or its
    // class and its place.
    QString attributes(const QString& css)
    {
        if (!on())
            return QLatin1String(" style=\"") + css + QLatin1Char('"');
        QString shared;
        QString place;
        split(css, shared, place);
        // Asking for the name can add a rule to KlasyHTML, so the order in which elements ask for
        // their attributes decides the numbering of the classes.
        return QLatin1String(" class=\"") + name(shared) + QLatin1Char('"') +
               (place.isEmpty() ? QString() : QString(QLatin1String(" style=\"") + place + QLatin1Char('"')));
    }

private:
    ChartOutput& m_out;
    QHash<QString, int> m_classes;
};

// A number of a drawing call as written, and read back as a browser reads
// it. A whole number, and a half one (nearly every point of a chart), reads
// back as it is: only the rest is read from its text.
struct CallNumber
{
    QString text;
    double value = 0;
    bool ok = false;
    explicit CallNumber(int v)
        : text(QString::number(v)),
          value(v),
          ok(true)
    {
    }
    explicit CallNumber(double v)
        : text(LiczbaJS(v))
    {
        // Doubling turns a half into a whole number: 12.5 gives 25 and is kept as it is, while
        // 12.34 gives 24.68 and is parsed back from its text, so that the value matches what was
        // written. Infinite and not-a-number values fail the first test and go to the parser as
        // well.
        const double twice = std::fabs(v) * 2;
        if (twice < 1e14 && twice == std::floor(twice)) {
            // Negative zero also equals 0, and is stored as plain zero.
            value = twice == 0 ? 0.0 : v;
            ok = true;
        } else {
            value = text.toDouble(&ok);
        }
    }
};

// The visitor for HTML. It owns nothing: the output, the cache and the classes belong to the
// running write and must outlive it. The operators are const yet change all three through the
// references.
struct HtmlWriter
{
    ChartOutput& out;
    PictureCache& pictures;
    StyleClasses& classes;

    // The box's left edge, for a page split across its width: the first
    // "left:" of its attributes [from, to) that starts a declaration.
    void recordBlock(const QString& line, qsizetype from, qsizetype to, int person) const
    {
        if (!out.MiejscaHTMLZapisz)
            return;
        // One entry is pushed for each block or picture recorded, even when no left edge can be
        // read from it, so the entries follow the order of the lines this writer adds to
        // ListaHTML.
        ChartOutput::MiejsceBlokuHTML m;
        m.osoba = person;
        // The view stops at the end of the attributes, so a text of the block that happens to
        // contain "left:" is not taken for its position.
        const QStringView l = QStringView(line).left(to);
        for (qsizetype p = l.indexOf(QLatin1String("left:"), from); p >= 0;
             p = l.indexOf(QLatin1String("left:"), p + 5)) {
            // A match must follow a semicolon or the opening quote; otherwise it is the tail of a
            // longer property name, such as margin-left. The test for 0 keeps the look at the
            // character before it inside the string.
            if (p == 0 || (l[p - 1] != QLatin1Char(';') && l[p - 1] != QLatin1Char('"')))
                continue;
            const qsizetype od = p + 5;
            const qsizetype koniec = l.indexOf(QLatin1String("px"), od);
            bool ok = false;
            const int x = koniec > od ? l.mid(od, koniec - od).trimmed().toInt(&ok) : 0;
            if (ok) {
                // The number is kept together with its place in the line, so that it can be
                // replaced without parsing again. For left:40px the edge is 40, odLewej points at
                // the 4 and dlLewej is 2.
                m.lewa = x;
                m.odLewej = static_cast<int>(od);
                m.dlLewej = static_cast<int>(koniec - od);
                break;
            }
        }
        out.MiejscaHTML.push_back(m);
    }
    void recordCall(bool segment, const CallNumber (&n)[4], const qsizetype (&at)[4]) const
    {
        if (!out.MiejscaHTMLZapisz)
            return;
        ChartOutput::MiejsceRysunkuHTML m;
        // The index the call is about to get in ListaRysowania, which is right only if this runs
        // before the line is appended.
        m.linia = static_cast<int>(out.ListaRysowania.size());
        m.odcinek = segment;
        m.liczby = n[0].ok && n[1].ok && n[2].ok && n[3].ok;
        // Numbers 0 and 2 are the ones that matter across the width: both x coordinates of a
        // segment, or the x and the width of a rectangle. The flag above tells whether all four
        // could be read as numbers.
        m.v0 = n[0].value;
        m.v2 = n[2].value;
        m.od0 = static_cast<quint16>(at[0]);
        m.dl0 = static_cast<quint16>(n[0].text.size());
        m.od2 = static_cast<quint16>(at[2]);
        m.dl2 = static_cast<quint16>(n[2].text.size());
        out.MiejscaRysowania.push_back(m);
    }
    // A drawing call of four numbers and the rest of its arguments.
    void call(QLatin1String head, const CallNumber (&n)[4], const QString& rest) const
    {
        QString line = head;
        qsizetype at[4];
        for (int k = 0; k < 4; ++k) {
            // Each number's offset is noted before it is added. For DrawRectangleView with 10, 20,
            // 30 and 40 the offsets are 18, 21, 24 and 27, since the head has 18 characters and
            // each number takes two and a comma.
            at[k] = line.size();
            line += n[k].text;
            line += QLatin1Char(',');
        }
        line += rest;
        recordCall(head.startsWith(QLatin1String("DrawLine")), n, at);
        out.ListaRysowania.append(line);
    }
    QString paragraph(const QString& css, const QString& markup) const
    {
        return QLatin1String("<p") + classes.attributes(css) + QLatin1Char('>') + markup + QLatin1String("</p>");
    }
    // A positioned block of one or two paragraphs (style, markup); its
    // class, on a page of classes, is named before the paragraphs'.
    void block(const QString& id, const QString& css, const QString& firstCss, const QString& first,
               const QString& secondCss, const QString& second, int person) const
    {
        QString line = QLatin1String("<div ") + idAttribute(id);
        // The two positions enclose just the attributes of the outer element, where recordBlock
        // looks for the left edge; the paragraphs come after them.
        const qsizetype from = line.size();
        line += classes.attributes(css);
        const qsizetype to = line.size();
        line += QLatin1Char('>');
        line += paragraph(firstCss, first);
        // A null style, not merely an empty one, means that there is no second paragraph. Plain
        // texts pass a null string here.
        if (!secondCss.isNull())
            line += paragraph(secondCss, second);
        line += QLatin1String("</div>");
        recordBlock(line, from, to, person);
        out.ListaHTML.append(line);
    }
    void operator()(const SceneLine& l) const
    {
        const QString rest =
            quoted(KolorHtml(l.colour)) + QLatin1Char(',') + QString::number(int(l.width)) + QLatin1String(");");
        // Each pair of neighbouring points becomes a call of its own: four points give three
        // calls, and a line with fewer than two points gives none. The colour and the width, cut
        // to a whole number, are the same for all of them.
        for (qsizetype i = 1; i < l.points.size(); ++i) {
            const QPointF a = l.points[i - 1];
            const QPointF b = l.points[i];
            const CallNumber n[4] = {CallNumber(a.x()), CallNumber(a.y()), CallNumber(b.x()), CallNumber(b.y())};
            call(QLatin1String("DrawLineView("), n, rest);
        }
    }
    void operator()(const SceneFrame& f) const
    {
        if (!visible(f))
            return;
        const CallNumber n[4] = {CallNumber(int(f.rect.x())), CallNumber(int(f.rect.y())),
                                 CallNumber(int(f.rect.width())), CallNumber(int(f.rect.height()))};
        call(QLatin1String("DrawRectangleView("), n,
             (f.rounded ? QLatin1String("\"5\",") : QLatin1String("\"0\",")) + htmlFill(f.fill) + QLatin1Char(',') +
                 htmlOutline(f.outline) + QLatin1String(",1);"));
    }
    // The overload is there because the visitor must accept every kind of item; a shape adds
    // nothing to the HTML.
    void operator()(const SceneShape&) const {}
    void operator()(const SceneText& t) const
    {
        const int size = int(t.requestedSize);
        const QRect& r = t.request;
        QString markup;
        int person = -1;
        // Three cases: an anchor before the whole text, an anchor with a link on part of the text,
        // or plain text. Without the website option the last one applies even to a text that names
        // a person.
        if (out.Serwis && t.linkPersonId != -1 && t.linkAnchorOnly) {
            person = t.linkPersonId;
            markup = personAnchor(person) + textMarkup(t.text);
        } else if (out.Serwis && t.linkPersonId != -1) {
            // A box's label runs over several lines, a row's name over one.
            person = t.linkPersonId;
            // The text is cut before it is escaped, because linkFrom and linkLength count
            // characters of the raw text. For "1. Anna (1900)" with from 3 and length 4, the link
            // holds "Anna", with "1. " before the anchor and " (1900)" after the link.
            markup = textMarkup(t.text.left(t.linkFrom)) + personAnchor(person) + QStringLiteral("<a id = \"divos_") +
                     QString::number(person) + QStringLiteral("\" href=\"") + personPage(person) +
                     QStringLiteral("\">") + textMarkup(t.text.mid(t.linkFrom, t.linkLength)) + QStringLiteral("</a>") +
                     textMarkup(t.text.mid(t.linkFrom + t.linkLength));
        } else {
            markup = textMarkup(t.text);
        }
        // Without a rectangle the font size is passed as the height, and so becomes the line
        // height by which the vertical alignment moves the text.
        const QString css = t.inRect
                                ? blockCss(out, r.x(), r.y(), t.hAlign, t.requestedVAlign, true, r.width(), r.height())
                                : blockCss(out, r.x(), r.y(), t.hAlign, t.requestedVAlign, false, 0, size);
        block({}, css, paragraphStyle(t.font, size, t.style, t.colour, t.htmlLineHeight), markup, QString(), {},
              person);
    }
    void operator()(const ScenePicture& p) const
    {
        const QString data = pictures.base64(p);
        if (data.isEmpty())
            return;
        // Text blocks stand at z-index 900, so an ordinary picture at 990 covers them and one
        // marked belowAll lies beneath them, whatever the order in the list.
        const QString style = (p.belowAll ? QStringLiteral("z-index: 0;position:absolute;width:")
                                          : QStringLiteral("z-index: 990;position:absolute;width:")) +
                              QStringLiteral("%1px;height:%2px;left:%3px;top:%4px;")
                                  .arg(int(p.rect.width()))
                                  .arg(int(p.rect.height()))
                                  .arg(int(p.rect.x()))
                                  .arg(int(p.rect.y()));
        const bool tree = !(p.plain || p.belowAll);
        QString line;
        qsizetype from = 0;
        // An element can have only one class attribute, a second one being ignored by browsers. So
        // on a page of classes the shared class is joined to img_tree here instead of coming from
        // attributes().
        if (classes.on() && tree) {
            // The picture's own class goes with the shared one.
            QString shared;
            QString place;
            StyleClasses::split(style, shared, place);
            line = QLatin1String("<img class=\"img_tree ") + classes.name(shared) + QLatin1String("\" border=\"0\"");
            // Starts after the class, so the recorded range holds just the inline place. In the
            // other branch it covers everything attributes() writes.
            from = line.size();
            if (!place.isEmpty())
                line += QLatin1String(" style=\"") + place + QLatin1Char('"');
        } else {
            line = tree ? QStringLiteral("<img class=\"img_tree\" border=\"0\"") : QStringLiteral("<img border=\"0\"");
            from = line.size();
            line += classes.attributes(style);
        }
        const qsizetype to = line.size();
        // A page of classes writes a picture it shows again and again once,
        // where its address says.
        if (classes.on() && out.AdresObrazuHTML)
            line += QLatin1String(" src=\"") + out.AdresObrazuHTML(data) + QLatin1String("\">");
        else
            line += QLatin1String(" src=\"data:image/png;base64,") + data + QLatin1String("\">");
        recordBlock(line, from, to, -1);
        out.ListaHTML.append(line);
    }
    void operator()(const SceneHtmlBlock& b) const
    {
        const bool link = out.Serwis && b.personId != -1;
        // In the title a break comes from a CR LF pair alone; the description goes through
        // textMarkup, which also breaks at a single CR or LF.
        QString title = ChartHtmlText(b.title).replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        if (link)
            title = personAnchor(b.personId) + QStringLiteral("<a href=\"") + personPage(b.personId) +
                    QStringLiteral("\">") + title + QStringLiteral("</a>");
        // The id is given to linked boxes only, in the same form as the link id of a name in
        // SceneText.
        const QString id = link ? QStringLiteral("divos_") + QString::number(b.personId) : QString();
        const QString css = blockCss(out, b.rect.x(), b.rect.y(), b.hAlign, 0, true, b.rect.width(), b.rect.height());
        block(id, css, paragraphStyle(b.titleFont, b.titleSize, b.titleStyle, b.titleColour, -1), title,
              paragraphStyle(b.descriptionFont, b.descriptionSize, b.descriptionStyle, b.descriptionColour, -1),
              textMarkup(b.description), link ? b.personId : -1);
    }
};

QString two(double v)
{
    // Two decimals in every case: 12.5 becomes 12.50. The shortest finite result, such as 0.00,
    // already has four characters, so the width of 4 adds no leading spaces.
    return QString::asprintf("%4.2f", v);
}

// The visitor for SVG. All its elements go into one list in scene order, since SVG paints in
// document order and a later element covers an earlier one.
struct SvgWriter
{
    ChartOutput& out;
    PictureCache& pictures;
    void operator()(const SceneLine& l) const
    {
        for (qsizetype i = 1; i < l.points.size(); ++i) {
            const QPointF a = l.points[i - 1];
            const QPointF b = l.points[i];
            out.ListaRysowania.append(
                QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=%5 stroke-width=\"%6\" />")
                    .arg(two(a.x()), two(a.y()), two(b.x()), two(b.y()), quoted(KolorHtml(l.colour)))
                    .arg(int(l.width)));
        }
    }
    void operator()(const SceneFrame& f) const
    {
        if (!visible(f))
            return;
        out.ListaRysowania.append(
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=%5 stroke=%6/>")
                .arg(int(f.rect.x()))
                .arg(int(f.rect.y()))
                .arg(int(f.rect.width()))
                .arg(int(f.rect.height()))
                .arg(htmlFill(f.fill), htmlOutline(f.outline)));
    }
    void operator()(const SceneShape&) const {}
    void operator()(const SceneText& t) const
    {
        // SVG places every text by the rules of paper, and takes a negative
        // size for its absolute value.
        double size = std::fabs(t.requestedSize);
        QList<SceneTextLine> laid;
        // Lines already laid out for paper are reused as they are only if SVG asks for no vertical
        // shift; otherwise the text is laid out anew with svgDy.
        const bool own = t.pagedLines && t.svgDy == 0;
        if (!own)
            laid = PagedTextLines(t, t.svgDy, false, size);
        const QList<SceneTextLine>& lines = own ? t.lines : laid;
        if (lines.isEmpty())
            return;
        // Both values go into one arg call, which fills the markers in a single pass, so a font
        // name containing a percent sign and a digit is not taken for a marker.
        QString attributes = QStringLiteral(" font-family=\"%1\" font-size=\"%2\"").arg(HtmlEscape(t.font), two(size));
        if (t.style == 1 || t.style == 3)
            attributes += QLatin1String(" font-weight=\"bold\"");
        if (t.style == 2 || t.style == 3)
            attributes += QLatin1String(" font-style=\"italic\"");
        attributes += QStringLiteral(" fill=%1").arg(quoted(KolorHtml(t.colour)));
        // SVG text does not break at line ends, so every laid line is an element with its own
        // origin, and the attributes built once above are repeated on each.
        for (const SceneTextLine& line : lines)
            out.ListaRysowania.append(
                QStringLiteral("<text x=\"%1\" y=\"%2\"").arg(two(line.origin.x()), two(line.origin.y())) + attributes +
                QLatin1Char('>') + ChartHtmlText(line.text) + QLatin1String("</text>"));
    }
    void operator()(const ScenePicture& p) const
    {
        const QString data = pictures.base64(p);
        if (data.isEmpty())
            return;
        // The encoded picture is already cut to its shape and framed, so no clipping is needed
        // here.
        out.ListaRysowania.append(
            QStringLiteral("<image href=\"data:image/png;base64,%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" />")
                .arg(data, two(p.rect.x()), two(p.rect.y()), two(p.rect.width()), two(p.rect.height())));
    }
    void operator()(const SceneHtmlBlock&) const {}
};

} // namespace

void HtmlSink::write(const ChartScene& scene)
{
    PictureCache cache;
    // Whether the page writes classes: its blocks and pictures counted first
    // (a picture that cannot be encoded is left out).
    m_output.UzyteKlasy = false;
    // The class rules are started afresh for each write, while the lists of blocks and drawing
    // calls are only appended to; clearing those is left to the caller.
    m_output.KlasyHTML.clear();
    // The largest value switches classes off, and the count is then skipped along with the
    // encoding of pictures it needs.
    if (m_output.KlasyPonadRamek < std::numeric_limits<qint64>::max()) {
        qsizetype blocks = 0;
        for (const SceneItem& item : scene.items) {
            if (!(TargetsOf(item) & SceneTarget::Html))
                continue;
            if (std::holds_alternative<SceneText>(item) || std::holds_alternative<SceneHtmlBlock>(item))
                ++blocks;
            else if (const auto* p = std::get_if<ScenePicture>(&item); p && !cache.base64(*p).isEmpty())
                ++blocks;
        }
        // The limit itself still writes inline styles: with a limit of 100, a page of 100 blocks
        // has none and one of 101 has classes.
        m_output.UzyteKlasy = blocks > m_output.KlasyPonadRamek;
    }
    StyleClasses classes(m_output);
    HtmlWriter w{m_output, cache, classes};
    // The two passes use opposite tests, so each HTML item is written exactly once and keeps its
    // scene order within its pass. Blocks of equal z-index cover one another in document order, so
    // those of the first pass lie under the later ones.
    for (const SceneItem& item : scene.items) {
        if ((TargetsOf(item) & SceneTarget::Html) && writtenFirst(m_output, item))
            std::visit(w, item);
    }
    for (const SceneItem& item : scene.items) {
        if ((TargetsOf(item) & SceneTarget::Html) && !writtenFirst(m_output, item))
            std::visit(w, item);
    }
}

QSet<int> OsobyZKotwicaHTML(const ChartScene& scene)
{
    QSet<int> osoby;
    for (const SceneItem& item : scene.items) {
        if (!(TargetsOf(item) & SceneTarget::Html))
            continue;
        // These tests must stay in step with the ones by which HtmlWriter writes an anchor, or
        // links would point at anchors that are not there. The website option is not checked, so
        // the set is meaningful only for a scene written with it. A person shown in several boxes
        // is held once.
        if (const auto* t = std::get_if<SceneText>(&item); t && t->linkPersonId != -1)
            osoby.insert(t->linkPersonId);
        else if (const auto* b = std::get_if<SceneHtmlBlock>(&item); b && b->personId != -1)
            osoby.insert(b->personId);
    }
    return osoby;
}

void SvgSink::write(const ChartScene& scene)
{
    PictureCache cache;
    SvgWriter w{m_output, cache};
    // One pass is enough here: there are no linked names to put first and no classes to decide on,
    // and the scene order must be kept for the painting.
    for (const SceneItem& item : scene.items) {
        if (TargetsOf(item) & SceneTarget::Svg)
            std::visit(w, item);
    }
}
