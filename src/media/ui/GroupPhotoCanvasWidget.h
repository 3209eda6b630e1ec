#pragma once

#include <QWidget>

#include <functional>

class TFormZdjecieGrupowe;

namespace orma::media {

// The group-photo window's picture area. It paints what the canvas painter
// draws, refits on every resize, maps the mouse to the canvas rules, shows
// their cursors and the marker hints.
class GroupPhotoCanvasWidget : public QWidget
{
public:
    explicit GroupPhotoCanvasWidget(TFormZdjecieGrupowe& okno, QWidget* parent);

    // Shows the cursors the canvas rules ask for.
    void UstawKursory();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    TFormZdjecieGrupowe& m_okno;
    bool m_nadpisanyKursor = false;
};

} // namespace orma::media
