// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plot windows at scale factor 2 (QT_SCALE_FACTOR=2): the picture is kept
// and painted in device pixels, with lines two device pixels wide, while the
// readout goes on in device-independent pixels. A second screen of ratio 3
// shows what happens when a window moves to a screen of another ratio.
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <cstdint>

#include "decimalseparator.h"
#include "form1.h"
#include "picturebox.h"
#include "plotform.h"
#include "raster.h"
#include "readout.h"
#include "sweep.h"
#include "testsupport.h"

using caldrina::Canvas;
using caldrina::Modulo1;
using caldrina::PlotForm;

namespace {

constexpr double kScale = 2;
constexpr std::uint32_t kWhite = Canvas::kWhite;

// What the model draws for the window's last sweep, into a picture made as
// the window makes its own at the given ratio.
Canvas ExpectedPicture(const Modulo1& state, QSize inner, double ratio)
{
    const caldrina::DeviceRaster raster =
        caldrina::RasterAtRatio(inner.width(), inner.height(), ratio);
    Canvas picture(raster.width, raster.height, raster.pen);
    caldrina::DrawTicks(picture, 6);
    caldrina::DrawCurves(picture, state.PlotModuloSamples.data(), state.PlotFaseSamples.data(),
                         state.N, state.ModuloGMax, state.FaseGMax);
    return picture;
}

// The first pixel where the two pictures differ, or an empty string.
QString FirstDifference(const Canvas& expected, const Canvas& actual)
{
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(actual.Width())
            .arg(actual.Height())
            .arg(expected.Width())
            .arg(expected.Height());
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (expected.Pixel(x, y) != actual.Pixel(x, y))
                return QStringLiteral("pixel (%1, %2)").arg(x).arg(y);
    return {};
}

// The first device pixel of the area's inner part, as painted, that is not
// the picture's pixel there, or an empty string.
QString PaintedDifference(caldrina::PictureBox* area)
{
    const QImage painted = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Canvas& image = area->Image();
    const QPoint origin = area->contentsRect().topLeft() * painted.devicePixelRatio();
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (painted.pixel(origin + QPoint(x, y)) != image.Pixel(x, y))
                return QStringLiteral("device pixel (%1, %2) of the picture").arg(x).arg(y);
    return {};
}

double DrawnPixels(const Canvas& image)
{
    int drawn = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            drawn += image.Pixel(x, y) != kWhite ? 1 : 0;
    return drawn;
}

double DrawnPixels(const QImage& painted, const QRect& within)
{
    int drawn = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            drawn += painted.pixel(x, y) != kWhite ? 1 : 0;
    return drawn;
}

// True when every column 2c is the same as column 2c + 1 and every row 2r
// the same as row 2r + 1: a one-pixel drawing enlarged twice.
bool Doubled(const Canvas& image)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x + 1 < image.Width(); x += 2)
            if (image.Pixel(x, y) != image.Pixel(x + 1, y))
                return false;
    for (int y = 0; y + 1 < image.Height(); y += 2)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != image.Pixel(x, y + 1))
                return false;
    return true;
}

}  // namespace

class PlotScaleTest : public caldrina::test::MainWindowTest {
    Q_OBJECT

public:
    // Before the application: scale factor 2, on two offscreen screens of
    // 1600 x 1200 device-independent pixels at that factor, the second with
    // a factor of its own of 1.5 (3 in all), set per screen by name as on a
    // desktop. A screen's own "dpr" in the configuration would not do: from
    // Qt 6.8 the offscreen window reports the global factor alone, whatever
    // its screen says.
    static void initMain()
    {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
        if (!caldrina::test::UseOffscreenConfiguration(QStringLiteral("two-screens.json"),
                                                       R"({"screens": [
            {"name": "first", "x": 0, "y": 0, "width": 3200, "height": 2400,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "second", "x": 3200, "y": 0, "width": 4800, "height": 3600,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"))
            return;
        qputenv("QT_SCREEN_SCALE_FACTORS", "first=1;second=1.5");
    }

private:
    // The example design, copied into the verification fields and plotted
    // over six decades.
    PlotForm* PlotExample()
    {
        form().Command1Click();
        form().Command7Click();
        form().Option6->setChecked(true);
        form().Command5Click();
        PlotForm* window = form().ExistingPlotWindow(6);
        if (window != nullptr)
            (void)QTest::qWaitForWindowExposed(window);
        return window;
    }

private slots:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    void drawsInDevicePixels()
    {
        PlotForm* window = PlotExample();
        QVERIFY(window != nullptr);
        caldrina::PictureBox* area = window->Picture1;
        QCOMPARE(area->devicePixelRatio(), kScale);

        const QSize inner = area->InnerSize();
        const Canvas& image = area->Image();
        QCOMPARE(QSize(image.Width(), image.Height()), inner * 2);
        QCOMPARE(image.Pen(), 2);
        QCOMPARE(area->ImageRatio(), kScale);
        QVERIFY(!Doubled(image));
        QCOMPARE(FirstDifference(ExpectedPicture(state(), inner, kScale), image), QString());
        QCOMPARE(PaintedDifference(area), QString());

        // Covered and shown again, the same picture is painted.
        window->hide();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(PaintedDifference(area), QString());
    }

    void readoutInDeviceIndependentPixels_data()
    {
        QTest::addColumn<QPointF>("at");  // within the inner area
        QTest::newRow("pass band") << QPointF(200, 100);
        QTest::newRow("half pixel") << QPointF(407.5, 279.5);
        QTest::newRow("last pixel") << QPointF(812, 558);
    }

    void readoutInDeviceIndependentPixels()
    {
        QFETCH(QPointF, at);
        PlotForm* window = PlotExample();
        QVERIFY(window != nullptr);
        caldrina::PictureBox* area = window->Picture1;
        const QSize inner = area->InnerSize();
        QVERIFY(at.x() < inner.width() && at.y() < inner.height());
        const QPointF local = QPointF(area->contentsRect().topLeft()) + at;
        QMouseEvent move(QEvent::MouseMove, local, area->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);

        const caldrina::Readout expected = caldrina::CursorReadout(
            6, caldrina::ReadoutOption::Modulo, caldrina::ReadoutX(at.x(), inner.width()),
            caldrina::ReadoutY(at.y(), inner.height()), 0, 0, state().ModuloGMax, state().FaseGMax,
            caldrina::DecimalSeparator());
        QVERIFY(!expected.tooltip.empty());
        QCOMPARE(area->toolTip(), QString::fromStdString(expected.tooltip));
    }

    void erasesAtTheScreensRatio()
    {
        PlotForm* window = PlotExample();
        QVERIFY(window != nullptr);
        caldrina::PictureBox* area = window->Picture1;
        QVERIFY(!AllWhite(area->Image()));
        window->ErasePlot();
        QCOMPARE(QSize(area->Image().Width(), area->Image().Height()), area->InnerSize() * 2);
        QVERIFY(AllWhite(area->Image()));
        QVERIFY(!area->HasPicture());
        area->repaint();
        QCOMPARE(PaintedDifference(area), QString());
    }

    void keepsItsDrawingOnAScreenOfAnotherRatio()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("one screen only: the platform took no configuration of two");
        PlotForm* window = PlotExample();
        QVERIFY(window != nullptr);
        caldrina::PictureBox* area = window->Picture1;
        QCOMPARE(area->devicePixelRatio(), kScale);
        const Canvas drawn = area->Image();

        // Moved as a user moves it, onto the screen of the other factor.
        window->move(screens.at(1)->geometry().topLeft() + QPoint(40, 40));
        // qWaitFor, not QTRY_COMPARE: Qt 6.8's QTRY_ macros narrow a long to
        // int, which -Wconversion reports in our code.
        QVERIFY(QTest::qWaitFor([area] { return area->devicePixelRatio() == kScale * 1.5; }));
        // What is drawn stays, and is painted at the ratio it was drawn with.
        QCOMPARE(FirstDifference(drawn, area->Image()), QString());
        QCOMPARE(area->ImageRatio(), kScale);
        QVERIFY(area->HasPicture());
        // Enlarged 1.5 times, the lines cover about 2.25 times their pixels.
        const QImage painted = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.devicePixelRatio(), kScale * 1.5);
        const QRect innerPainted(area->contentsRect().topLeft() * 3, area->InnerSize() * 3);
        const double enlarged = DrawnPixels(painted, innerPainted);
        const double expected = 2.25 * DrawnPixels(drawn);
        QVERIFY2(
            std::abs(enlarged - expected) < 0.1 * expected,
            qPrintable(
                QStringLiteral("%1 pixels drawn, about %2 expected").arg(enlarged).arg(expected)));

        // The next plot makes the picture at the new ratio.
        form().Command5Click();
        const QSize inner = area->InnerSize();
        QCOMPARE(area->ImageRatio(), kScale * 1.5);
        QCOMPARE(area->Image().Pen(), 3);
        QCOMPARE(FirstDifference(ExpectedPicture(state(), inner, kScale * 1.5), area->Image()),
                 QString());
        area->repaint();
        QCOMPARE(PaintedDifference(area), QString());
    }
};

CALDRINA_TEST_MAIN(PlotScaleTest)
#include "plotscale_test.moc"
