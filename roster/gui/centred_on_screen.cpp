/*
 * Moves a window to the middle of its screen's available area through an event filter that listens
 * to the window's own events. A show centres it with the frame margins known by then, and a later
 * activation centres it again if those margins have changed.
 */
#include "roster/gui/centred_on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zhombus {

namespace {

class Centring : public QObject {
  public:
    // The window is the parent, so Qt deletes the filter along with it and window_ stays valid for
    // the filter's life.
    explicit Centring(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            // Before the first mapping the frame is not known yet; by the activation it is.
            if (event->type() == QEvent::Show ||
                (event->type() == QEvent::ActivationChange && window_->isActiveWindow() &&
                 Frame() != centred_with_)) {
                Centre();
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QMargins Frame() const {
        const QWindow* handle = window_->windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    }

    void Centre() {
        const QScreen* screen = window_->screen();
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        // Kept so that a later activation with the same margins leaves the window where the user
        // has dragged it.
        centred_with_ = Frame();
        QRect outer(QPoint(), window_->size().grownBy(centred_with_));
        outer.moveCenter(screen->availableGeometry().center());
        window_->move(outer.topLeft());  // a window's position is that of its frame
    }

    QWidget* window_;
    QMargins centred_with_;
};

}  // namespace

void CentreWhenShown(QWidget* window) {
    new Centring(window);
}

}  // namespace zhombus
