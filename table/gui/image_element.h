#pragma once
// An image element of the table window: one picture or none, placed in twips. It takes
// clicks and mouse moves over its whole box whether or not it shows anything.
#include <QPixmap>
#include <QWidget>

#include "table/gui/twips.h"

namespace zhombus {

class ImageElement : public QWidget {
    Q_OBJECT
  public:
    // Natural: the box takes the size of each picture given and keeps it when the picture
    // goes. Stretched: the picture is scaled into the fixed box.
    enum class Sizing { Natural, Stretched };

    ImageElement(QWidget* layer, Sizing sizing, const TwipRect& box, int index = 0);

    void SetPicture(const QPixmap& picture);  // a null pixmap shows nothing
    void ClearPicture() { SetPicture(QPixmap()); }
    bool HasPicture() const { return !picture_.isNull(); }
    const QPixmap& Picture() const { return picture_; }

    const TwipRect& Box() const { return box_; }
    int Left() const { return box_.left; }
    int Top() const { return box_.top; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetSize(int width, int height);

    int Index() const { return index_; }
    Sizing SizingMode() const { return sizing_; }

  signals:
    void Clicked(int index);
    void MouseMoved(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void Place();

    Sizing sizing_;
    TwipRect box_;
    int index_;
    QPixmap picture_;
    bool pressed_ = false;
};

}  // namespace zhombus
