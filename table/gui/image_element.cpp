/*
 * Shows one picture in a box kept in twips and turns raw mouse events into signals carrying the
 * element's index. The twip box is the master copy: the setters change it, and Place derives the
 * pixel geometry from it. A click is pieced together across handlers through pressed_.
 */
#include "table/gui/image_element.h"

#include <QMouseEvent>
#include <QPainter>

namespace zhombus {

ImageElement::ImageElement(QWidget* layer, Sizing sizing, const TwipRect& box, int index)
    : QWidget(layer), sizing_(sizing), box_(box), index_(index) {
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    Place();
}

void ImageElement::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    // A null picture leaves the box alone, so an emptied slot still takes clicks. A picture 71
    // pixels wide gives 1065 twips.
    if (sizing_ == Sizing::Natural && !picture_.isNull()) {
        const QSizeF px = picture_.deviceIndependentSize();
        box_.width = qRound(px.width() * kTwipsPerPixel);
        box_.height = qRound(px.height() * kTwipsPerPixel);
        Place();
    }
    update();
}

void ImageElement::SetLeft(int left) {
    box_.left = left;
    Place();
}

void ImageElement::SetTop(int top) {
    box_.top = top;
    Place();
}

void ImageElement::SetSize(int width, int height) {
    box_.width = width;
    box_.height = height;
    Place();
}

void ImageElement::Place() {
    setGeometry(ToPx(box_));
}

void ImageElement::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (sizing_ == Sizing::Stretched) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    } else {
        p.drawPixmap(0, 0, picture_);
    }
}

void ImageElement::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button on the same element.
void ImageElement::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the pressed widget even when the pointer has left it, hence the test
    // against rect().
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit Clicked(index_);
}

// The second press of a double-click is not a press: its release must not click again.
void ImageElement::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    event->accept();
}

void ImageElement::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit MouseMoved(index_);
}

}  // namespace zhombus
