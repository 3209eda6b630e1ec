#pragma once

#include <QAbstractScrollArea>
#include <QTimer>

#include <memory>

#include "reports/ReportLayout.h"

// The pages of a laid-out report one under another, zoomed. Only the pages
// in view are painted, each at the moment it is shown; nothing of a page is
// kept as a picture. A report still being laid out shows the pages laid out
// so far, and takes in the rest as they come.
class PreviewPages : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Mode { Percent, PageWidth, WholePage };

    explicit PreviewPages(QWidget* parent = nullptr);

    void setLayout(std::shared_ptr<const ReportLayout> layout, const ReportPageTexts& texts);
    const ReportLayout* reportLayout() const { return m_layout.get(); }

    // All pages (waits while the report is still being laid out).
    int pageCount() const { return m_layout ? m_layout->pageCount() : 0; }
    // The pages laid out so far, and the count once all are (else 0).
    int readyPageCount() const { return m_layout ? m_layout->readyPageCount() : 0; }
    int knownPageCount() const;
    int currentPage() const { return m_current; } // 0-based
    void setCurrentPage(int page);

    void setZoomPercent(int percent);
    void setZoomMode(Mode mode);
    Mode zoomMode() const { return m_mode; }
    int zoomPercent() const; // the effective percent
    // The pages painted by the last paint (tests).
    const QList<int>& lastPainted() const { return m_lastPainted; }

Q_SIGNALS:
    void zoomChanged();
    void pageChanged();
    // More pages were laid out, or all of them are.
    void pagesAdded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelsPerPoint() const;
    double pageTop(int page) const;
    void updateScrollBars();
    void followLayout();

    std::shared_ptr<const ReportLayout> m_layout;
    ReportPageTexts m_texts;
    Mode m_mode = Mode::PageWidth;
    int m_percent = 100;
    int m_current = 0;
    QList<int> m_lastPainted;
    QTimer m_follow; // while the report is being laid out: take in new pages
    int m_followed = 0;
};
