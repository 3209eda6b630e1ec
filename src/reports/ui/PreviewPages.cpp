/*
 * Shows the pages of a shared, read-only layout in a scroll area and copes with a layout that is
 * still growing. The scale from pixelsPerPoint underlies page positions, scroll ranges and
 * painting alike, so the scroll bars are recomputed whenever zoom, window size or the number of
 * ready pages changes. While the layout is incomplete, a timer started by setLayout lets
 * followLayout take in new pages. The current page and the scroll bar drive each other:
 * setCurrentPage moves the bar, and scrollContentsBy works out the page from it.
 */
#include "reports/ui/PreviewPages.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace {
constexpr int kGap = 12;
}

PreviewPages::PreviewPages(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("rvpp"));
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(60);
    m_follow.setInterval(100);
    connect(&m_follow, &QTimer::timeout, this, [this] { followLayout(); });
}

int PreviewPages::knownPageCount() const
{
    // isComplete is asked first because pageCount waits for an unfinished layout, which would
    // block the window.
    return m_layout && m_layout->isComplete() ? m_layout->pageCount() : 0;
}

void PreviewPages::followLayout()
{
    if (!m_layout) {
        m_follow.stop();
        return;
    }
    // Read before the page count on purpose. If the layout finishes between the two calls, the
    // next tick picks up the last pages; the other way round, the timer could stop with an old
    // count.
    const bool complete = m_layout->isComplete();
    const int ready = readyPageCount();
    // Completion goes through even without new pages, so listeners hear of it and can ask for the
    // final count.
    if (ready == m_followed && !complete)
        return;
    m_followed = ready;
    updateScrollBars();
    viewport()->update();
    if (complete)
        m_follow.stop();
    Q_EMIT pagesAdded();
}

void PreviewPages::setLayout(std::shared_ptr<const ReportLayout> layout, const ReportPageTexts& texts)
{
    m_layout = std::move(layout);
    m_texts = texts;
    m_current = 0;
    m_followed = readyPageCount();
    if (m_layout && !m_layout->isComplete())
        m_follow.start();
    else
        m_follow.stop();
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    Q_EMIT pageChanged();
}

double PreviewPages::pixelsPerPoint() const
{
    if (!m_layout)
        return 1;
    const ReportPageSetup& s = m_layout->setup();
    // The floor of 50 keeps the scale positive when the window is smaller than its margins.
    const double w = std::max(50, viewport()->width() - 2 * kGap);
    const double h = std::max(50, viewport()->height() - 2 * kGap);
    switch (m_mode) {
    case Mode::PageWidth:
        return w / s.width;
    case Mode::WholePage:
        return std::min(w / s.width, h / s.height);
    case Mode::Percent:
        break;
    }
    // A point is 1/72 inch: 100% on a 96 dpi screen gives 96 / 72, about 1.33 pixels per point.
    return m_percent / 100.0 * logicalDpiX() / 72.0;
}

int PreviewPages::zoomPercent() const
{
    return qRound(pixelsPerPoint() * 72.0 / logicalDpiX() * 100);
}

double PreviewPages::pageTop(int page) const
{
    if (!m_layout)
        return 0;
    // With pages 800 pixels high, page 0 starts at 12 and page 2 at 12 + 2 * 812 = 1636.
    return kGap + page * (m_layout->setup().height * pixelsPerPoint() + kGap);
}

void PreviewPages::updateScrollBars()
{
    if (!m_layout) {
        verticalScrollBar()->setRange(0, 0);
        horizontalScrollBar()->setRange(0, 0);
        return;
    }
    const double k = pixelsPerPoint();
    // The top of the page after the last one is the full height, closing gap included.
    const int total = static_cast<int>(pageTop(readyPageCount()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
    const int width = static_cast<int>(m_layout->setup().width * k) + 2 * kGap;
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

void PreviewPages::setCurrentPage(int page)
{
    if (!m_layout)
        return;
    // A page not laid out yet is waited for (the layout goes on meanwhile).
    m_layout->waitForPage(std::max(0, page));
    const int ready = readyPageCount();
    if (ready == 0)
        return;
    // A number past the end lands on the last ready page; with no page ready the method has
    // already returned and nothing is signalled.
    m_current = std::clamp(page, 0, ready - 1);
    updateScrollBars();
    verticalScrollBar()->setValue(static_cast<int>(pageTop(m_current)) - kGap);
    viewport()->update();
    Q_EMIT pageChanged();
}

void PreviewPages::setZoomPercent(int percent)
{
    m_mode = Mode::Percent;
    m_percent = percent;
    updateScrollBars();
    setCurrentPage(m_current);
    Q_EMIT zoomChanged();
}

void PreviewPages::setZoomMode(Mode mode)
{
    m_mode = mode;
    updateScrollBars();
    setCurrentPage(m_current);
    Q_EMIT zoomChanged();
}

void PreviewPages::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
    m_lastPainted.clear();
    if (!m_layout)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double k = pixelsPerPoint();
    const ReportPageSetup& s = m_layout->setup();
    const double pageH = s.height * k;
    const double pageW = s.width * k;
    const int scrollY = verticalScrollBar()->value();
    const double x = std::max<double>(kGap, (viewport()->width() - pageW) / 2) - horizontalScrollBar()->value();
    // The first page in view follows from the scroll position alone.
    const int first = std::max(0, static_cast<int>((scrollY - kGap) / (pageH + kGap)));
    const int ready = readyPageCount();
    // Stays 0 until the layout is complete, and the page decoration is given that 0 as its count.
    const int count = knownPageCount();
    for (int i = first; i < ready; ++i) {
        const double top = pageTop(i) - scrollY;
        if (top > viewport()->height())
            break;
        const QRectF page(x, top, pageW, pageH);
        p.fillRect(page.translated(3, 3), QColor(0x40, 0x40, 0x40));
        p.fillRect(page, Qt::white);
        // Inside save and restore the painter works in points from the page's corner, clipped to
        // the page. The next page's shadow and background need pixels again.
        p.save();
        p.translate(page.topLeft());
        p.scale(k, k);
        p.setClipRect(QRectF(0, 0, s.width, s.height));
        m_layout->paintPage(p, i);
        m_layout->paintDecoration(p, i, m_texts, count);
        p.restore();
        m_lastPainted << i;
    }
}

void PreviewPages::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The page in view stays in view at the new size.
    const int page = m_current;
    updateScrollBars();
    if (m_layout && readyPageCount() > 0)
        verticalScrollBar()->setValue(static_cast<int>(pageTop(page)) - kGap);
    // Moving the scroll bar above can run scrollContentsBy and change m_current, so the remembered
    // page is put back.
    m_current = page;
    // Fitted to the window, the scale changes with its size: the field says so.
    if (m_mode != Mode::Percent)
        Q_EMIT zoomChanged();
}

void PreviewPages::scrollContentsBy(int, int)
{
    if (m_layout && readyPageCount() > 0) {
        const double step = m_layout->setup().height * pixelsPerPoint() + kGap;
        // A page becomes current once its top is within a third of a step from the upper edge:
        // with a step of 900, scroll value 599 still means page 0 and 600 means page 1.
        const int page =
            std::clamp(static_cast<int>((verticalScrollBar()->value() + step / 3) / step), 0, readyPageCount() - 1);
        if (page != m_current) {
            m_current = page;
            Q_EMIT pageChanged();
        }
    }
    viewport()->update();
}
