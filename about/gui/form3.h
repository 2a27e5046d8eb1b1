#pragma once
// The about box: credits over a wooden table, and a row of small cards that keep
// sliding into a new order and changing faces for as long as the window is open.
#include <QDialog>
#include <QPixmap>
#include <array>

#include "about/about_cards.h"
#include "engine/clock.h"
#include "engine/random.h"

class QColor;
class QLabel;
class QTimer;

namespace zhombus {

class Form3 : public QDialog {
    Q_OBJECT

  public:
    // Shows a fresh about box and returns when the user has closed it. The generator is the
    // program's one: the box reseeds it from the clock on every tick.
    static void ShowModal(QWidget* parent, Random& rng, const Clock& clock);

    Form3(QWidget* parent, Random& rng, const Clock& clock);

    const AboutCards& Cards() const { return cards_; }

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private slots:
    void Timer1Timer();

  private:
    // Places are in twips.
    QLabel* AddLabel(const QString& name, const QString& text, const QColor& colour, int left,
                     int top, int width, int height);
    QLabel* AddPicture(const QString& name, const QPixmap& picture, int left, int top);
    QLabel* AddStretched(const QString& name, const QPixmap& picture, int left, int top, int width,
                         int height);
    void PaintAboutBackground();
    void FitToOuterSize();

    Random& rng_;
    const Clock& clock_;
    AboutCards cards_;

    QTimer* timer1_ = nullptr;
    QLabel* bg_ = nullptr;
    std::array<QLabel*, kAboutCards + 1> img_{};
    QLabel* label4_ = nullptr;
    // What PaintAboutBackground drew stays under the controls across repaints.
    QPixmap surface_;
    QMargins fitted_for_;
    bool fitted_ = false;
};

}  // namespace zhombus
