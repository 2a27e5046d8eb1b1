/*
 * Paints eight cartoon animal portraits in code and hands them out by folder name. The kOpponents
 * table ties each name to a painting function: PortraitFolders lists the names in table order, and
 * Portrait finds one, prepares an image and runs its function. Each function starts with Ground,
 * which covers the whole picture, and then layers shapes from back to front, so the order of calls
 * decides what hides what. The small helpers share one QPainter and leave their pen and brush set
 * in it. Faces are mirrored about the line x = 89.
 */
#include "assets/portraits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zhombus {

namespace {

using Painter = void (*)(QPainter&);

void Ground(QPainter& g, QColor top, QColor bottom) {
    QLinearGradient ground(0, 0, 0, kPortraitHeight);
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    g.fillRect(QRectF(0, 0, kPortraitWidth, kPortraitHeight), ground);
}

// A round shape with a soft light from the upper left.
QBrush Shaded(QColor c, QPointF centre, qreal radius) {
    // The light sits off centre and the gradient ends at 1.3 radii; beyond that the dark colour
    // simply continues. For a radius of 60 the light is 18 left and 21 above the centre, and the
    // shading ends 78 away from it, so only the lower right rim is fully dark.
    QRadialGradient shade(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
    shade.setColorAt(0, c.lighter(118));
    shade.setColorAt(1, c.darker(112));
    return shade;
}

// The outline is a darker tone of the fill. An outline of 0 becomes NoPen, since Qt would draw a
// zero-width pen as a hairline. Shading follows the longer radius, so a narrow ellipse shows only
// part of the gradient across its short side.
void Blob(QPainter& g, QColor c, QPointF centre, qreal rx, qreal ry, qreal outline = 1.6) {
    g.setPen(outline > 0 ? QPen(c.darker(170), outline) : QPen(Qt::NoPen));
    g.setBrush(Shaded(c, centre, std::max(rx, ry)));
    g.drawEllipse(centre, rx, ry);
}

// The polygon counterpart of Blob, with one flat colour. drawPolygon joins the last point to the
// first, and the round joins stop pointed ears from growing spikes at their tips.
void Shape(QPainter& g, QColor c, const QPolygonF& points, qreal outline = 1.6) {
    g.setPen(outline > 0 ? QPen(c.darker(170), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                         : QPen(Qt::NoPen));
    g.setBrush(c);
    g.drawPolygon(points);
}

// A cartoon eye: white, iris, pupil and a glint. iris_r 0 draws a plain black bead.
void Eye(QPainter& g, QPointF c, qreal rx, qreal ry, QColor iris, qreal iris_r) {
    // With no iris radius the iris colour is never read, which is why such callers pass an empty
    // colour.
    if (iris_r > 0) {
        g.setPen(QPen(QColor(40, 30, 30), 1.4));
        g.setBrush(Qt::white);
        g.drawEllipse(c, rx, ry);
        g.setPen(Qt::NoPen);
        g.setBrush(iris);
        // Iris and pupil sit slightly below the middle, by 0.12 of ry. Nothing clips them to the
        // white, so iris_r plus that shift has to stay below ry: the cat's 9 + 1.56 = 10.56 fits
        // in 13.
        g.drawEllipse(c + QPointF(0, ry * 0.12), iris_r, iris_r);
        g.setBrush(QColor(20, 20, 25));
        g.drawEllipse(c + QPointF(0, ry * 0.12), iris_r * 0.55, iris_r * 0.55);
        g.setBrush(Qt::white);
        g.drawEllipse(c + QPointF(-iris_r * 0.35, -iris_r * 0.25), iris_r * 0.28, iris_r * 0.28);
    } else {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(25, 20, 20));
        g.drawEllipse(c, rx, ry);
        g.setBrush(Qt::white);
        g.drawEllipse(c + QPointF(-rx * 0.3, -ry * 0.35), rx * 0.32, ry * 0.32);
    }
}

void Blush(QPainter& g, QPointF c, qreal r) {
    QRadialGradient pink(c, r);
    pink.setColorAt(0, QColor(255, 120, 140, 150));
    // The same pink with alpha 0, so the colour fades out exactly at the circle's edge and no rim
    // shows on the fur.
    pink.setColorAt(1, QColor(255, 120, 140, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(pink);
    g.drawEllipse(c, r, r);
}

void Line(QPainter& g, QColor c, qreal w, const QPainterPath& path) {
    g.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, drawPath would also fill the area between the ends of an open curve such as a
    // smile.
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
}

// A "w"-shaped animal mouth hanging from the nose at (x, y).
void AnimalMouth(QPainter& g, qreal x, qreal y, qreal w, QColor c) {
    QPainterPath m;
    m.moveTo(x, y);
    m.lineTo(x, y + w * 0.45);
    m.moveTo(x - w, y + w * 0.45);
    // Here w is half the mouth's width. For the cat, with y 102 and w 10, the middle stroke ends
    // at 106.5, the corners are at x 79 and 99, and the two curves dip to 109.5, halfway to their
    // control points at 112.5.
    m.quadTo(x - w * 0.5, y + w * 1.05, x, y + w * 0.45);
    m.quadTo(x + w * 0.5, y + w * 1.05, x + w, y + w * 0.45);
    Line(g, c, 2.0, m);
}

// Draws three whiskers on each side of x = 89, which is fixed here, unlike in AnimalMouth. They
// start 5 apart at the distance inner and end 10 apart at outer, so they fan out; for the cat the
// left ones run from x 65 to 19.
void Whiskers(QPainter& g, qreal y, qreal inner, qreal outer, QColor c) {
    QPainterPath w;
    for (int side : {-1, 1}) {
        for (int i = -1; i <= 1; ++i) {
            w.moveTo(89 + side * inner, y + i * 5);
            w.quadTo(89 + side * (inner + outer) * 0.55, y + i * 7 - 2, 89 + side * outer,
                     y + i * 10);
        }
    }
    Line(g, c, 1.3, w);
}

void Cat(QPainter& g) {
    Ground(g, QColor(205, 228, 250), QColor(150, 192, 236));
    const QColor fur(168, 168, 180);
    Blob(g, fur.darker(108), QPointF(89, 170), 70, 45);
    Shape(g, fur, QPolygonF({{36, 16}, {30, 78}, {80, 46}}));
    Shape(g, fur, QPolygonF({{142, 16}, {148, 78}, {98, 46}}));
    Shape(g, QColor(245, 170, 185), QPolygonF({{40, 28}, {37, 66}, {66, 48}}), 0);
    Shape(g, QColor(245, 170, 185), QPolygonF({{138, 28}, {141, 66}, {112, 48}}), 0);
    // The head follows the ears so that it hides their lower corners, which reach down to y 78
    // while the head starts at 40.
    Blob(g, fur, QPointF(89, 86), 57, 46);
    QPainterPath stripes;
    for (int i = -1; i <= 1; ++i) {
        stripes.moveTo(89 + i * 11, 44);
        stripes.lineTo(89 + i * 9, 58);
    }
    Line(g, fur.darker(145), 4.0, stripes);
    Blob(g, QColor(250, 250, 250), QPointF(79, 106), 13, 10, 0);
    Blob(g, QColor(250, 250, 250), QPointF(99, 106), 13, 10, 0);
    Eye(g, QPointF(67, 80), 12, 13, QColor(120, 200, 60), 9);
    Eye(g, QPointF(111, 80), 12, 13, QColor(120, 200, 60), 9);
    // Slit pupils laid over the round ones. Only the brush is set because Eye ends with NoPen; a
    // helper that strokes, if called in between, would give the slits an outline.
    g.setBrush(QColor(20, 20, 25));
    g.drawEllipse(QPointF(67, 81.5), 2.4, 7.5);
    g.drawEllipse(QPointF(111, 81.5), 2.4, 7.5);
    Shape(g, QColor(240, 120, 150), QPolygonF({{83, 95}, {95, 95}, {89, 102}}), 1.0);
    AnimalMouth(g, 89, 102, 10, QColor(90, 60, 60));
    Whiskers(g, 108, 24, 70, QColor(80, 80, 90));
}

void Fox(QPainter& g) {
    Ground(g, QColor(222, 242, 205), QColor(165, 212, 145));
    const QColor fur(235, 120, 35);
    const QColor cream(255, 246, 232);
    Blob(g, fur.darker(110), QPointF(89, 172), 66, 44);
    Shape(g, fur, QPolygonF({{36, 6}, {26, 74}, {76, 44}}));
    Shape(g, fur, QPolygonF({{142, 6}, {152, 74}, {102, 44}}));
    // Each dark tip shares the ear's top corner, (36, 6) on the left, and its outer corner follows
    // the ear's edge, so both have to move together.
    Shape(g, QColor(60, 35, 25), QPolygonF({{36, 6}, {33, 27}, {47, 20}}), 0);
    Shape(g, QColor(60, 35, 25), QPolygonF({{142, 6}, {145, 27}, {131, 20}}), 0);
    Shape(g, cream, QPolygonF({{39, 30}, {35, 64}, {63, 46}}), 0);
    Shape(g, cream, QPolygonF({{139, 30}, {143, 64}, {115, 46}}), 0);
    // The head is a closed curve tapering to a chin at (89, 134). The cream cheeks below end at
    // the same point, so reshaping one means reshaping the other.
    QPainterPath head;
    head.moveTo(30, 76);
    head.cubicTo(30, 30, 148, 30, 148, 76);
    head.cubicTo(148, 100, 110, 112, 89, 134);
    head.cubicTo(68, 112, 30, 100, 30, 76);
    g.setPen(QPen(fur.darker(170), 1.6));
    g.setBrush(Shaded(fur, QPointF(89, 80), 60));
    g.drawPath(head);
    QPainterPath cheeks;
    cheeks.moveTo(34, 86);
    cheeks.cubicTo(56, 84, 76, 92, 89, 100);
    cheeks.cubicTo(102, 92, 122, 84, 144, 86);
    cheeks.cubicTo(132, 104, 106, 114, 89, 134);
    cheeks.cubicTo(72, 114, 46, 104, 34, 86);
    g.setPen(Qt::NoPen);
    g.setBrush(cream);
    g.drawPath(cheeks);
    Eye(g, QPointF(68, 74), 10, 10, QColor(160, 95, 20), 7.5);
    Eye(g, QPointF(110, 74), 10, 10, QColor(160, 95, 20), 7.5);
    QPainterPath lashes;
    lashes.moveTo(58, 68);
    lashes.lineTo(53, 63);
    lashes.moveTo(120, 68);
    lashes.lineTo(125, 63);
    Line(g, QColor(40, 30, 30), 2.0, lashes);
    // The nose spans 122 to 134 and so covers the chin point where head and cheeks meet.
    Blob(g, QColor(35, 30, 30), QPointF(89, 128), 8, 6, 0);
    QPainterPath smile;
    smile.moveTo(80, 116);
    smile.quadTo(89, 122, 98, 116);
    Line(g, QColor(120, 60, 40), 1.8, smile);
    Blush(g, QPointF(55, 96), 9);
    Blush(g, QPointF(123, 96), 9);
    // A bow between the ears.
    Shape(g, QColor(240, 80, 150), QPolygonF({{89, 38}, {70, 28}, {72, 48}}), 1.2);
    Shape(g, QColor(240, 80, 150), QPolygonF({{89, 38}, {108, 28}, {106, 48}}), 1.2);
    Blob(g, QColor(255, 120, 180), QPointF(89, 38), 5, 5, 1.2);
}

void Bear(QPainter& g) {
    Ground(g, QColor(252, 238, 196), QColor(232, 200, 140));
    const QColor fur(150, 96, 52);
    Blob(g, fur.darker(108), QPointF(89, 176), 74, 46);
    Blob(g, fur, QPointF(40, 38), 21, 21);
    Blob(g, fur, QPointF(138, 38), 21, 21);
    Blob(g, QColor(212, 160, 110), QPointF(40, 38), 11, 11, 0);
    Blob(g, QColor(212, 160, 110), QPointF(138, 38), 11, 11, 0);
    Blob(g, fur, QPointF(89, 84), 60, 53);
    Blob(g, QColor(222, 182, 136), QPointF(89, 108), 28, 21, 1.0);
    Eye(g, QPointF(65, 76), 6.5, 7.5, {}, 0);
    Eye(g, QPointF(113, 76), 6.5, 7.5, {}, 0);
    QPainterPath brows;
    brows.moveTo(56, 63);
    brows.quadTo(65, 58, 73, 63);
    brows.moveTo(105, 63);
    brows.quadTo(113, 58, 122, 63);
    Line(g, fur.darker(170), 2.4, brows);
    Blob(g, QColor(40, 28, 24), QPointF(89, 98), 10, 7, 0);
    // Starts at 104, just inside the nose, whose lower edge is at 98 + 7 = 105, so no gap shows
    // between nose and mouth.
    AnimalMouth(g, 89, 104, 11, QColor(70, 40, 30));
    Blush(g, QPointF(54, 98), 9);
    Blush(g, QPointF(124, 98), 9);
    // A red scarf over the shoulders.
    QPainterPath scarf;
    scarf.moveTo(34, 140);
    scarf.quadTo(89, 124, 144, 140);
    scarf.lineTo(146, 146);
    scarf.lineTo(32, 146);
    scarf.closeSubpath();
    g.setPen(QPen(QColor(140, 20, 20), 1.2));
    g.setBrush(QColor(215, 45, 45));
    g.drawPath(scarf);
}

void Owl(QPainter& g) {
    Ground(g, QColor(80, 70, 140), QColor(38, 32, 82));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 245, 190));
    g.drawEllipse(QPointF(150, 24), 13, 13);
    // A second disc in nearly the sky's colour bites the crescent out of the moon. It is flat
    // while the sky is a gradient, so it matches only near the top, and changing the sky's top
    // colour means changing it here too.
    g.setBrush(QColor(80, 70, 140).darker(105));
    g.drawEllipse(QPointF(156, 20), 11, 11);  // a crescent moon
    g.setBrush(QColor(255, 255, 220));
    for (QPointF star : {QPointF(20, 18), QPointF(34, 40), QPointF(128, 10), QPointF(165, 60)})
        g.drawEllipse(star, 1.6, 1.6);
    const QColor plume(156, 106, 64);
    Shape(g, plume, QPolygonF({{40, 50}, {44, 14}, {70, 40}}));
    Shape(g, plume, QPolygonF({{138, 50}, {134, 14}, {108, 40}}));
    Blob(g, plume, QPointF(89, 96), 56, 60);
    Blob(g, QColor(226, 196, 150), QPointF(89, 124), 32, 26, 0);
    QPainterPath feathers;
    for (int row = 0; row < 2; ++row)
        for (int i = -1; i <= 1; ++i) {
            // Feathers stand 14 apart and the second row is shifted by half of that: 71.5, 85.5,
            // 99.5 and then 78.5, 92.5, 106.5. Taking off 3.5 centres the two rows together on 89.
            const qreal x = 89 + i * 14 + row * 7 - 3.5, y = 114 + row * 12;
            feathers.moveTo(x - 5, y);
            feathers.quadTo(x, y + 6, x + 5, y);
        }
    Line(g, QColor(150, 110, 70), 1.6, feathers);
    Blob(g, QColor(246, 232, 196), QPointF(67, 74), 23, 23, 1.2);
    Blob(g, QColor(246, 232, 196), QPointF(111, 74), 23, 23, 1.2);
    for (qreal x : {67.0, 111.0}) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(250, 175, 30));
        g.drawEllipse(QPointF(x, 75), 14, 14);
        g.setBrush(QColor(20, 20, 25));
        g.drawEllipse(QPointF(x, 75), 8, 8);
        g.setBrush(Qt::white);
        // The glint is left of the pupil's centre in both eyes, not mirrored, so the light seems
        // to come from one side.
        g.drawEllipse(QPointF(x - 4, 71), 3, 3);
    }
    Shape(g, QColor(245, 150, 40), QPolygonF({{81, 90}, {97, 90}, {89, 106}}), 1.2);
}

void Frog(QPainter& g) {
    Ground(g, QColor(255, 251, 212), QColor(236, 228, 160));
    const QColor skin(104, 192, 84);
    Blob(g, skin.darker(110), QPointF(89, 178), 70, 48);
    Blob(g, skin, QPointF(54, 58), 24, 23);
    Blob(g, skin, QPointF(124, 58), 24, 23);
    Blob(g, skin, QPointF(89, 96), 70, 42);
    // Cover the seams between the eye bumps and the head.
    g.setPen(Qt::NoPen);
    // These patches reach from y 54 to 82 and would paint over the eyes, which span 40 to 72, so
    // they have to come before the Eye calls.
    g.setBrush(skin);
    g.drawEllipse(QPointF(54, 68), 20, 14);
    g.drawEllipse(QPointF(124, 68), 20, 14);
    Eye(g, QPointF(54, 56), 16, 16, QColor(60, 40, 20), 9);
    Eye(g, QPointF(124, 56), 16, 16, QColor(60, 40, 20), 9);
    QPainterPath smile;
    smile.moveTo(42, 100);
    smile.quadTo(89, 134, 136, 100);
    Line(g, skin.darker(190), 3.0, smile);
    g.setPen(Qt::NoPen);
    g.setBrush(skin.darker(170));
    g.drawEllipse(QPointF(82, 88), 2.2, 1.6);
    g.drawEllipse(QPointF(96, 88), 2.2, 1.6);
    Blush(g, QPointF(40, 100), 11);
    Blush(g, QPointF(138, 100), 11);
    // A little golden crown.
    Shape(g, QColor(250, 205, 40),
          QPolygonF({{72, 46}, {70, 24}, {80, 34}, {89, 18}, {98, 34}, {108, 24}, {106, 46}}), 1.4);
    Blob(g, QColor(220, 40, 60), QPointF(89, 38), 3.6, 3.6, 0.8);
}

void Hare(QPainter& g) {
    Ground(g, QColor(255, 230, 238), QColor(240, 192, 212));
    const QColor fur(240, 240, 246);
    Blob(g, fur.darker(106), QPointF(89, 178), 66, 46);
    // Each ear is drawn upright around its own origin, then turned and moved, so the pink inner
    // part stays on the ear's axis. save and restore keep one ear's turn from adding to the next.
    for (int side : {-1, 1}) {
        g.save();
        g.translate(89 + side * 24, 38);
        // Positive angles turn clockwise on screen, so the right ear leans right and the left ear
        // left. The tips come to about y 0.8, so longer ears would be cut off at the top of the
        // picture.
        g.rotate(side * 12);
        Blob(g, fur, QPointF(0, 0), 13, 38);
        Blob(g, QColor(250, 175, 195), QPointF(0, 3), 6.5, 28, 0);
        g.restore();
    }
    Blob(g, fur, QPointF(89, 94), 50, 44);
    Eye(g, QPointF(71, 86), 8, 9.5, {}, 0);
    Eye(g, QPointF(107, 86), 8, 9.5, {}, 0);
    Blush(g, QPointF(58, 106), 10);
    Blush(g, QPointF(120, 106), 10);
    Shape(g, QColor(245, 130, 160), QPolygonF({{83, 100}, {95, 100}, {89, 107}}), 1.0);
    g.setPen(QPen(QColor(150, 150, 160), 1.2));
    g.setBrush(Qt::white);
    // The teeth share the edge x = 89 and come before the mouth, whose curves dip to 114.5 and so
    // cross the tops of the teeth at 113.
    g.drawRect(QRectF(83.5, 113, 5.5, 8));
    g.drawRect(QRectF(89, 113, 5.5, 8));
    AnimalMouth(g, 89, 107, 10, QColor(110, 80, 90));
    Whiskers(g, 110, 20, 66, QColor(150, 150, 160));
}

void Hedgehog(QPainter& g) {
    Ground(g, QColor(214, 242, 228), QColor(158, 210, 188));
    QPolygonF spikes;
    const int points = 30;
    for (int i = 0; i < points * 2; ++i) {
        // Sixty corners, 6 degrees apart, make one full turn. The multiplication by pi comes
        // first, so the division is not an integer one, which would give 0 for the first half.
        const qreal a = std::numbers::pi * i / points;
        // Even corners are spike tips and odd ones the notches between them. The scaling below
        // makes the ring wider than tall: tips reach 77.7 sideways and 68.1 up or down.
        const qreal r = i % 2 == 0 ? 74 : 56;
        spikes << QPointF(89 + r * std::cos(a) * 1.05, 92 + r * std::sin(a) * 0.92);
    }
    Shape(g, QColor(112, 80, 56), spikes, 1.4);
    // The shaded body nearly matches the ring of notches, 56 * 1.05 = 58.8 by 56 * 0.92 = 51.5, so
    // the spikes seem to grow from its edge.
    Blob(g, QColor(112, 80, 56), QPointF(89, 92), 58, 52, 0);
    // An apple caught on the spikes.
    Blob(g, QColor(220, 40, 40), QPointF(138, 40), 12, 11, 1.2);
    Shape(g, QColor(80, 160, 50), QPolygonF({{139, 29}, {147, 22}, {146, 30}}), 0.8);
    QPainterPath face;
    face.moveTo(50, 92);
    face.cubicTo(50, 56, 128, 56, 128, 92);
    face.cubicTo(128, 110, 104, 116, 89, 132);
    face.cubicTo(74, 116, 50, 110, 50, 92);
    g.setPen(QPen(QColor(180, 140, 100), 1.4));
    g.setBrush(Shaded(QColor(242, 212, 172), QPointF(89, 96), 44));
    g.drawPath(face);
    Eye(g, QPointF(74, 88), 5.5, 6.5, {}, 0);
    Eye(g, QPointF(104, 88), 5.5, 6.5, {}, 0);
    Blob(g, QColor(30, 25, 25), QPointF(89, 129), 6.5, 5.5, 0);
    QPainterPath smile;
    smile.moveTo(80, 112);
    smile.quadTo(89, 118, 98, 112);
    Line(g, QColor(120, 70, 50), 1.8, smile);
    Blush(g, QPointF(64, 104), 8);
    Blush(g, QPointF(114, 104), 8);
}

void Dog(QPainter& g) {
    Ground(g, QColor(255, 234, 206), QColor(246, 200, 160));
    const QColor fur(250, 244, 232);
    const QColor patch(176, 112, 58);
    Blob(g, fur.darker(106), QPointF(89, 178), 70, 48);
    Blob(g, fur, QPointF(89, 82), 52, 50);
    g.save();
    // The clip is one unit smaller than the head's 52 x 50. The head's outline reaches 0.8
    // inwards, so the patch cannot paint over it wherever it is placed. The restore below lifts
    // the clip again.
    g.setClipPath([] {
        QPainterPath p;
        p.addEllipse(QPointF(89, 82), 51, 49);
        return p;
    }());
    Blob(g, patch, QPointF(113, 70), 20, 18, 0);
    g.restore();
    // Unlike the other animals' ears, these follow the head and hang over its sides. The negated
    // angle swings their lower ends outwards, by about 10 on each side.
    for (int side : {-1, 1}) {
        g.save();
        g.translate(89 + side * 50, 82);
        g.rotate(-side * 18);
        Blob(g, patch, QPointF(0, 0), 16, 34);
        g.restore();
    }
    Blob(g, QColor(255, 250, 242), QPointF(89, 108), 24, 17, 1.0);
    Eye(g, QPointF(70, 74), 6.5, 7.5, {}, 0);
    Eye(g, QPointF(110, 74), 6.5, 7.5, {}, 0);
    Blob(g, QColor(35, 28, 26), QPointF(89, 99), 10, 7, 0);
    // The tongue comes before the mouth, so the mouth line runs across its top edge at 113.
    Blob(g, QColor(245, 110, 130), QPointF(95, 122), 7, 9, 1.0);
    AnimalMouth(g, 89, 105, 11, QColor(90, 60, 50));
    // A collar with a tag.
    g.setPen(QPen(QColor(140, 20, 30), 1.2));
    g.setBrush(QColor(220, 40, 60));
    g.drawRoundedRect(QRectF(46, 132, 86, 10), 4, 4);
    Blob(g, QColor(250, 205, 40), QPointF(89, 143), 6, 6, 1.0);
}

// The folder is the key a caller passes to Portrait; paint draws that animal on a prepared
// painter.
struct Opponent {
    const char* folder;
    Painter paint;
};

// The order here is the order PortraitFolders returns, so moving an entry changes the list callers
// see. A new animal needs only its function and an entry.
const Opponent kOpponents[] = {
    {"01_kot", Cat},        {"02_lisa", Fox},   {"03_mishka", Bear},     {"04_filin", Owl},
    {"05_kvakushka", Frog}, {"06_zayka", Hare}, {"07_yozhik", Hedgehog}, {"08_sharik", Dog},
};

}  // namespace

QStringList PortraitFolders() {
    QStringList folders;
    for (const Opponent& o : kOpponents) folders << QString::fromLatin1(o.folder);
    return folders;
}

// The name has to match a table entry exactly, including case. An unknown or empty name gives a
// null image, which a caller can detect with isNull.
QImage Portrait(const QString& folder) {
    for (const Opponent& o : kOpponents) {
        if (folder != QLatin1String(o.folder)) continue;
        QImage img(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it is filled before painting starts.
        img.fill(Qt::white);
        QPainter g(&img);
        // Set once for every animal, as the painting functions use fractional coordinates and
        // curves and do not ask for smoothing themselves.
        g.setRenderHint(QPainter::Antialiasing);
        o.paint(g);
        return img;
    }
    return {};
}

}  // namespace zhombus
