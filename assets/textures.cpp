// Wood, frosted glass and the heart icon, generated from a fixed seed so they never change.
#include "assets/textures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/suit_shapes.h"

namespace zhombus {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small fixed generator: the textures must come out the same on every run.
class Lcg {
  public:
    // The seed fixes the whole sequence, so both the seeds and the number and order of Next()
    // calls shape the pictures.
    explicit Lcg(std::uint32_t seed) : s_(seed) {}
    double Next() {
        s_ = s_ * 1664525u + 1013904223u;
        // Yields 0 up to but not including 1. The low 8 bits are dropped, as they are the least
        // random in a generator of this kind.
        return (s_ >> 8) / double(1u << 24);
    }

  private:
    std::uint32_t s_;
};

// Smooth noise on a lattice that wraps round, so a tile of `period` pixels repeats seamlessly.
class WrappingNoise {
  public:
    // Fills the lattice with values from -1 up to 1. The cell counts must be positive, since Wrap
    // divides by them.
    WrappingNoise(int cells_x, int cells_y, double period_x, double period_y, std::uint32_t seed)
        : cx_(cells_x), cy_(cells_y), px_(period_x), py_(period_y), v_(cells_x * cells_y) {
        Lcg rng(seed);
        for (double& v : v_) v = rng.Next() * 2 - 1;
    }
    // Blends the four lattice values around the point, first along x, then along y. With 2 cells
    // over 96 pixels, x = 95 lies between columns 1 and 2, and column 2 wraps to 0, so the tile's
    // edges join.
    double At(double x, double y) const {
        const double gx = x / px_ * cx_;
        const double gy = y / py_ * cy_;
        const int x0 = static_cast<int>(std::floor(gx));
        const int y0 = static_cast<int>(std::floor(gy));
        const double fx = Smooth(gx - x0);
        const double fy = Smooth(gy - y0);
        const double a = V(x0, y0) + (V(x0 + 1, y0) - V(x0, y0)) * fx;
        const double b = V(x0, y0 + 1) + (V(x0 + 1, y0 + 1) - V(x0, y0 + 1)) * fx;
        return a + (b - a) * fy;
    }

  private:
    // Flat at both ends, so no creases show at the lattice lines.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double V(int x, int y) const { return v_[Wrap(y, cy_) * cx_ + Wrap(x, cx_)]; }
    // The second remainder handles negatives: -1 with n = 4 gives 3.
    static int Wrap(int i, int n) { return ((i % n) + n) % n; }
    int cx_, cy_;
    double px_, py_;
    std::vector<double> v_;
};

// Colours as plain numbers: the textures mix tens of thousands of them at start-up.
struct Rgb {
    int r, g, b;
    QRgb ToQRgb() const { return qRgb(r, g, b); }
};

Rgb Mix(Rgb a, Rgb b, double t) {
    // Callers do pass shares outside 0 to 1; unclamped, they would push channels out of range.
    t = std::clamp(t, 0.0, 1.0);
    return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
            static_cast<int>(a.b + (b.b - a.b) * t)};
}

QPixmap Heart(int size) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal shadow = size >= 32 ? 2.0 : 1.0;
    // The heart and its shadow must both fit: at size 32 the height is 32 - 2 - 3 = 27, at 16 it
    // is 14.
    const qreal h = size - shadow - (size >= 32 ? 3.0 : 1.0);
    const QRectF box((size - shadow - h * 0.94) / 2, (size - shadow - h) / 2, h * 0.94, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    p.drawPath(art::SuitPath(3, box.translated(shadow, shadow)));
    p.setBrush(QColor(230, 0, 0));
    p.setPen(QPen(QColor(128, 0, 0), size >= 32 ? 1.0 : 0.6));
    p.drawPath(art::SuitPath(3, box));
    if (size >= 32) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 150));
        p.drawEllipse(QPointF(box.left() + box.width() * 0.28, box.top() + box.height() * 0.27),
                      2.2, 1.6);
    }
    return pix;
}

}  // namespace

QImage WoodTile() {
    constexpr int kSize = 96;
    const WrappingNoise warp(2, 2, kSize, kSize, 7);
    const WrappingNoise wobble(4, 6, kSize, kSize, 19);
    // Cells 48 pixels long and 3 high give streaks along the grain; the fibre cells below are 32
    // by 1.
    const WrappingNoise streak(2, 32, kSize, kSize, 31);
    const WrappingNoise fibre(3, 96, kSize, kSize, 43);
    const Rgb dark{112, 66, 32}, mid{164, 110, 60}, light{196, 142, 86};
    QImage img(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            // Grain lines run along x; whole numbers of them fit the tile, so it repeats.
            const double bent = y + 4.0 * warp.At(x, y) + 1.2 * wobble.At(x, y);
            // The power keeps only the crests, as thin dark lines: halfway up the wave, 0.5 to the
            // tenth is about 0.001.
            const double ring = std::pow(0.5 + 0.5 * std::sin(bent * 2 * kPi * 5 / kSize), 10.0);
            const double ring2 = std::pow(0.5 + 0.5 * std::sin(bent * 2 * kPi * 11 / kSize), 6.0);
            const double tone = 0.5 + 0.5 * streak.At(x, y);
            const double hair = 0.5 + 0.5 * fibre.At(x, y);
            const Rgb base = Mix(mid, light, tone * 0.9);
            // The shares can add up to 1.1, which Mix cuts to 1.
            line[x] = Mix(base, dark, ring * 0.55 + ring2 * 0.25 + (1 - hair) * 0.3).ToQRgb();
        }
    }
    return img;
}

QImage FrostedPlate() {
    constexpr int kW = 301;
    constexpr int kH = 193;
    Lcg rng(2024);
    std::vector<double> v(kW * kH);
    for (double& d : v) d = rng.Next();
    // Two passes of a small box blur, over the neighbours inside the picture, turn the speckle
    // into frost.
    std::vector<double> out(v.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < kH; ++y) {
            const int y0 = std::max(y - 1, 0), y1 = std::min(y + 1, kH - 1);
            for (int x = 0; x < kW; ++x) {
                const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, kW - 1);
                double sum = 0;
                for (int yy = y0; yy <= y1; ++yy) {
                    for (int xx = x0; xx <= x1; ++xx) sum += v[yy * kW + xx];
                }
                // Divides by the cells actually summed, 9 inside, 6 at an edge and 4 in a corner,
                // so the border does not darken.
                out[y * kW + x] = sum / ((y1 - y0 + 1) * (x1 - x0 + 1));
            }
        }
        // Each pass reads v and writes out, so it never averages its own results; after the swap v
        // holds the newest picture.
        v.swap(out);
    }
    const Rgb shade{176, 204, 232}, glow{230, 242, 252};
    QImage img(kW, kH, QImage::Format_RGB32);
    Lcg sparkle(77);
    for (int y = 0; y < kH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            // Blurring draws the values towards 0.5, so the contrast is tripled: 0.4 becomes 0.25
            // and 0.6 becomes 0.85.
            const double t = (v[y * kW + x] - 0.5) * 3.0 + 0.55;
            QRgb c = Mix(shade, glow, t).ToQRgb();
            // Drawn once per pixel from a generator of its own, so the sparkles do not depend on
            // the speckle. About 1.2% of the pixels light up, roughly 700.
            if (sparkle.Next() < 0.012) c = qRgb(248, 252, 255);
            line[x] = c;
        }
    }
    return img;
}

QIcon HeartIcon() {
    QIcon icon;
    // Each size is drawn separately, not scaled, because Heart picks the outline, shadow and
    // highlight to suit it.
    icon.addPixmap(Heart(32));
    icon.addPixmap(Heart(16));
    return icon;
}

}  // namespace zhombus
