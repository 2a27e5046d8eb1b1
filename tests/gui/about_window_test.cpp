// The about box as the player sees it: its frame, its texts, and the cards following the
// animation's state.
#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "about/gui/form3.h"
#include "assets/base.h"
#include "assets/textures.h"
#include "support/fake_view.h"

using zhombus::AboutCards;
using zhombus::Base;
using zhombus::Form3;
using zhombus::kAboutCards;
using zhombus::Random;
using zhombus::testing::FakeClock;

namespace {

// Written out in pixels here, so a wrong conversion shows.
QPoint CardPlace(const AboutCards& c, int k) {
    return {qRound(c.Left[k] / 15.0), 304};
}

QLabel* Child(Form3& f, const QString& name) {
    auto* l = f.findChild<QLabel*>(name);
    if (!l) qFatal("no control %s", qPrintable(name));
    return l;
}

bool SamePicture(const QLabel* l, const QPixmap& p) {
    return l->pixmap().cacheKey() == p.cacheKey();
}

void Tick(Form3& f) {
    QVERIFY(QMetaObject::invokeMethod(&f, "Timer1Timer"));
}

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

  private:
    FakeClock clock;
    Random rng{7};

    std::unique_ptr<Form3> Open() {
        auto f = std::make_unique<Form3>(nullptr, rng, clock);
        f->show();
        if (!QTest::qWaitForWindowActive(f.get())) qWarning("the about box was not activated");
        return f;
    }

    void ExpectDesign(Form3& f) {
        const int faces[] = {0, 7, 32, 2, 13, 3, 18, 27};
        for (int k = 1; k <= kAboutCards; ++k) {
            QLabel* img = Child(f, QStringLiteral("img%1").arg(k));
            QCOMPARE(img->pos(), QPoint(24 + 56 * (k - 1), 304));
            QVERIFY2(SamePicture(img, Base::Get().Card(faces[k])), qPrintable(img->objectName()));
            QCOMPARE(f.Cards().ShownFace[k], zhombus::kAboutNoFace);
        }
    }

  private slots:
    void frame() {
        auto f = Open();
        QCOMPARE(f->windowTitle(), QStringLiteral("Авторы"));
        QVERIFY(!f->windowIcon().isNull());
        const Qt::WindowFlags flags = f->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->minimumSize(), f->maximumSize());

        // 6330 x 6810 twips, frame included, in the middle of the screen.
        QCOMPARE(f->frameGeometry().size(), QSize(422, 454));
        const QPoint centre = f->screen()->availableGeometry().center();
        QVERIFY(qAbs(f->frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(f->frameGeometry().center().y() - centre.y()) <= 1);
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("title") << "Image2" << QRect(80, -8, 256, 170);
        QTest::newRow("left ace") << "Image1_0" << QRect(8, 40, 71, 96);
        QTest::newRow("right ace") << "Image1_1" << QRect(336, 48, 71, 96);
        QTest::newRow("first small card") << "img1" << QRect(24, 304, 41, 56);
        QTest::newRow("second small card") << "img2" << QRect(80, 304, 41, 57);
        QTest::newRow("last small card") << "img7" << QRect(360, 304, 41, 57);
        QTest::newRow("idea") << "Label2" << QRect(24, 184, 401, 17);
        QTest::newRow("programme") << "Label3" << QRect(112, 216, 193, 17);
        QTest::newRow("write to us") << "Label5" << QRect(24, 240, 401, 17);
        QTest::newRow("first contact") << "Label6" << QRect(24, 264, 177, 17);
        QTest::newRow("second contact") << "Label7" << QRect(208, 264, 225, 17);
        QTest::newRow("closing line") << "Label4" << QRect(104, 408, 217, 25);
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Form3 f(nullptr, rng, clock);
        QLabel* l = Child(f, name);
        QCOMPARE(l->geometry(), place);
        QVERIFY(!l->autoFillBackground());
    }

    void pictures() {
        Form3 f(nullptr, rng, clock);
        QVERIFY(SamePicture(Child(f, "Image1_0"), Base::Get().Card(35)));
        QVERIFY(SamePicture(Child(f, "Image1_1"), Base::Get().Card(35)));
        QVERIFY(Child(f, "img3")->hasScaledContents());
        QVERIFY(!Child(f, "Image1_0")->hasScaledContents());
        QLabel* bg = Child(f, "BG");
        QVERIFY(bg->isHidden());
        QCOMPARE(bg->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 zhombus::WoodTile().convertToFormat(QImage::Format_RGB32));
    }

    // Every text is whole: inside its box and inside the window.
    void texts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("idea") << "Label2" << QColor(0, 255, 0);
        QTest::newRow("programme") << "Label3" << QColor(0, 255, 0);
        QTest::newRow("write to us") << "Label5" << QColor(255, 255, 128);
        QTest::newRow("first contact") << "Label6" << QColor(0, 255, 255);
        QTest::newRow("second contact") << "Label7" << QColor(0, 255, 255);
        QTest::newRow("closing line") << "Label4" << QColor();
    }
    void texts() {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        auto f = Open();
        QLabel* l = Child(*f, name);
        QVERIFY(!l->text().isEmpty());
        if (colour.isValid()) QCOMPARE(l->palette().color(QPalette::WindowText), colour);

        const QFontMetrics fm = l->fontMetrics();
        const int width = fm.horizontalAdvance(l->text());
        QVERIFY2(width <= l->width(), qPrintable(QStringLiteral("%1 px wide").arg(width)));
        QVERIFY(fm.height() <= l->height());
        int left = l->x();
        if (l->alignment() & Qt::AlignHCenter) left += (l->width() - width) / 2;
        QVERIFY(left >= 0);
        QVERIFY2(
            left + width <= f->width(),
            qPrintable(QStringLiteral("ends at %1 px of %2").arg(left + width).arg(f->width())));
        QVERIFY(l->y() + fm.height() <= f->height());
        for (const QChar c : l->text())
            QVERIFY2(fm.inFont(c), qPrintable(QStringLiteral("no glyph for %1").arg(c)));
    }

    void wording() {
        Form3 f(nullptr, rng, clock);
        QCOMPARE(Child(f, "Label5")->text(),
                 QStringLiteral("С вопросами, пожеланиями и предложениями пишите нам:"));
        QVERIFY(Child(f, "Label5")->alignment() & Qt::AlignHCenter);
        QVERIFY(Child(f, "Label6")->text().contains("@example.org"));
        QVERIFY(Child(f, "Label7")->text().contains("@example.org"));
        QVERIFY(Child(f, "Label4")->text().contains("2026"));
        QVERIFY(Child(f, "Label4")->text().contains(QStringLiteral("Жомбус")));

        const QFont font = Child(f, "Label4")->font();
        QVERIFY(font.bold());
        QCOMPARE(font.pixelSize(), 13);  // 9.75 points at 96 dots per inch
        const QFontInfo used(font);
        QVERIFY(QFontDatabase::families(QFontDatabase::Cyrillic).contains(used.family()));
        QVERIFY(used.bold());
    }

    // The built-in tile in a 5 x 5 grid at natural size, wherever no control covers it.
    void background() {
        auto f = Open();
        const QImage shot = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage tile = zhombus::WoodTile().convertToFormat(QImage::Format_RGB32);
        const double dpr = shot.devicePixelRatio();
        for (const QPoint p : {QPoint(2, 2), QPoint(200, 170), QPoint(300, 380), QPoint(410, 440),
                               QPoint(100, 390)}) {
            const QRgb want = tile.pixel(p.x() % tile.width(), p.y() % tile.height());
            QCOMPARE(shot.pixel(qFloor(p.x() * dpr), qFloor(p.y() * dpr)), want);
        }
    }

    void timer() {
        Form3 f(nullptr, rng, clock);
        auto* t = f.findChild<QTimer*>("Timer1");
        QVERIFY(t);
        QVERIFY(t->isActive());
        QCOMPARE(t->interval(), 50);
        QCOMPARE(t->timerType(), Qt::PreciseTimer);
    }

    // Through a full slide and the change of faces after it.
    void cardsFollowTheState() {
        auto f = Open();
        bool changed = false;
        for (int tick = 0; tick < 300 && !changed; ++tick) {
            const AboutCards before = f->Cards();
            Tick(*f);
            const AboutCards& now = f->Cards();
            changed = now.ShownFace != before.ShownFace;
            for (int k = 1; k <= kAboutCards; ++k) {
                QLabel* img = Child(*f, QStringLiteral("img%1").arg(k));
                QCOMPARE(img->pos(), CardPlace(now, k));
                QVERIFY(SamePicture(img, Base::Get().Card(now.Face[k])));
            }
        }
        QVERIFY(changed);
    }

    void runsOnItsOwn() {
        auto f = Open();
        const AboutCards start = f->Cards();
        QTRY_VERIFY_WITH_TIMEOUT(
            f->Cards().Left != start.Left || f->Cards().ShownFace != start.ShownFace, 2000);
        for (int k = 1; k <= kAboutCards; ++k)
            QCOMPARE(Child(*f, QStringLiteral("img%1").arg(k))->pos(), CardPlace(f->Cards(), k));
    }

    void reopeningStartsFromTheDesign() {
        auto f = Open();
        ExpectDesign(*f);
        for (int i = 0; i < 200; ++i) Tick(*f);
        f.reset();
        f = Open();
        ExpectDesign(*f);
    }

    // Shown modally until the close box or Escape, animating meanwhile. Closed, it is gone.
    void showModal_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close box") << false;
        // Where no window manager draws a close box, Escape is the way out.
        QTest::newRow("Escape") << true;
    }
    void showModal() {
        QFETCH(bool, escape);
        QPointer<Form3> seen;
        bool animated = false;
        bool closed = false;
        QTimer::singleShot(300, [&] {
            seen = qobject_cast<Form3*>(QApplication::activeModalWidget());
            if (!seen) return;
            const AboutCards& c = seen->Cards();
            for (int k = 1; k <= kAboutCards; ++k)
                animated = animated || c.Left[k] != 840 * k - 480 || c.ShownFace[k] != 100;
            if (escape) {
                QTest::keyClick(seen->windowHandle(), Qt::Key_Escape);
            } else {
                seen->close();
            }
            closed = !seen->isVisible();
        });
        // Whatever happens above, the modal loop must end.
        QTimer::singleShot(5000, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        Form3::ShowModal(nullptr, rng, clock);
        QVERIFY(animated);
        QVERIFY(closed);
        QVERIFY(seen.isNull());
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
