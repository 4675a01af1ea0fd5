// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two plot commands, the plot windows they draw, their axis labels and
// the cursor readout, driven through the real widgets.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

#include "example_circuit.h"
#include "form1.h"
#include "form1_fields.h"
#include "picturebox.h"
#include "plotform.h"
#include "testsupport.h"

using caldrina::Form1;
using caldrina::Modulo1;
using caldrina::PlotForm;
using caldrina::example::FillCircuit;
// Equal parts, pass-band gain 1.5 without peaking: the largest modulus (at
// 1 Hz) reads as 1.50.
using caldrina::example::NoPeakingTexts;

namespace {

// These texts are compared whole with what AnswerMessages returns, so a changed accent, blank or
// exclamation mark in the program fails the tests until it is changed here too.
const QString kNoFixedRange =
    QStringLiteral("Devi selezionare il campo di frequenze del grafico, es: 1 Hz - 100 kHz");
const QString kNoLower = QStringLiteral(
    "devi scegliere la frequenza inferiore del grafico cliccando sulla linguetta a destra della "
    "casella!");
const QString kNoUpper = QStringLiteral(
    "devi scegliere la frequenza superiore del grafico cliccando sulla linguetta a destra della "
    "casella!");
const QString kMissingC1 = QStringLiteral("Hai dimenticato di scrivere il valore di C1 in nF");
const QString kMissingR1 = QStringLiteral("Hai dimenticato di scrivere il valore di R1 in kohm");

// Colours are 32-bit words with alpha in the top byte, then red, green and blue. RowsOf compares
// whole words, so a pixel matches only when its alpha is the same as well.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;

// Gives null when the form holds no line edit of this name. The tests use the result at once, so a
// misspelt name in a data row ends in a crash and not in a failed check.
QLineEdit* Field(Form1& form, const QString& name) { return form.findChild<QLineEdit*>(name); }

// k counts from 1, as the plot windows do, while the list counts from 0: k = 6 reads element 5.
// Nothing is checked here, so k must lie between 1 and 6.
QRadioButton* FixedOption(Form1& form, int k)
{
    return caldrina::example::FixedRangeOptions(form)[k - 1];
}

// For a text that is not in the list, findText gives -1, and setCurrentIndex(-1) leaves the combo
// box with nothing selected.
void Pick(QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); }

// Runs the whole fixed-range command and returns the messages it raised. An empty list means that
// the plot went through without complaint, which is how the tests check that their setup worked.
QStringList PlotFixed(Form1& form, int k)
{
    // The option must be set before the click, since the click handler takes the range from it.
    FixedOption(form, k)->setChecked(true);
    return AnswerMessages([&] { QTest::mouseClick(form.Command5, Qt::LeftButton); });
}

// The chosen-range counterpart of PlotFixed: both combo boxes are set first, then Command8 is
// clicked. The texts must match the combo box entries exactly, unit included.
QStringList PlotRange(Form1& form, const QString& lower, const QString& upper)
{
    Pick(form.Combo1, lower);
    Pick(form.Combo2, upper);
    return AnswerMessages([&] { QTest::mouseClick(form.Command8, Qt::LeftButton); });
}

// A mouse move to the readout position (xu, yu) of the window's plot area,
// sent as the window system would, with no button pressed.
void MoveTo(PlotForm* window, double xu, double yu)
{
    caldrina::PictureBox* area = window->Picture1;
    const QSize inner = area->InnerSize();
    // Readout positions run from 0 to 11000 on both axes, with y growing upwards, so y is turned
    // over. On a plot area 550 pixels wide and 330 high, (5000, 11000) becomes the point (250, 0),
    // counted from the inside of the frame. The fraction is kept, because rounding to whole pixels
    // could change the second decimal of a readout.
    const QPointF local =
        QPointF(area->contentsRect().topLeft()) +
        QPointF(xu * inner.width() / 11000, (11000 - yu) * inner.height() / 11000);
    // The event carries both the local and the global position, as a real move does. It can live
    // on the stack because sendEvent delivers it before returning and does not take ownership.
    QMouseEvent move(QEvent::MouseMove, local, area->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Delivery is immediate, so the labels and the tooltip can be read on the next line without
    // running the event loop.
    QApplication::sendEvent(area, &move);
}

// Rows of column px of the image that hold the colour.
QList<int> RowsOf(const caldrina::Canvas& image, int px, std::uint32_t colour)
{
    // Rows are counted from the top of the image and come out in ascending order; the list is
    // empty when the colour does not occur in the column.
    QList<int> rows;
    for (int y = 0; y < image.Height(); ++y)
        if (image.Pixel(px, y) == colour)
            rows.append(y);
    return rows;
}

}  // namespace

// The tests share one pattern: fill the circuit, run a plot command through its button, then look
// at the plot window, the shared state, or both. ExistingPlotWindow(k) gives null until window k
// has been made, which several tests use to tell a window that was never made from a hidden one.
class PlotTest : public caldrina::test::MainWindowTest {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row finds
    // plot windows or field texts left by the one before.
    void init() { QVERIFY(window_.Open()); }
    void cleanup()
    {
        // The main window is closed before the search. The list of top-level widgets includes
        // hidden ones, so a plot window that was merely hidden and not deleted is caught too.
        window_.Close();
        // The plot windows end with the main window.
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(qobject_cast<PlotForm*>(window) == nullptr);
    }

    void fixedRangeMessages_data()
    {
        QTest::addColumn<int>("option");          // 0: none selected
        QTest::addColumn<QStringList>("fields");  // name=text pairs over the valid circuit
        QTest::addColumn<QStringList>("messages");
        // C1 and N are empty here as well, yet one message is expected: the missing range is
        // reported first and ends the command.
        QTest::newRow("no option, fields empty")
            << 0 << QStringList{"Text6=", "Text15="} << QStringList{kNoFixedRange};
        QTest::newRow("empty C1") << 2 << QStringList{"Text6="} << QStringList{kMissingC1};
        // With two wrong values only Avo is reported, which fixes the order of the checks: Avo
        // comes before fc, and the first failure stops the rest.
        QTest::newRow("Avo and fc both zero")
            << 1 << QStringList{"Text11=0", "Text12=0"}
            << QStringList{QStringLiteral("Avo non può essere zero!")};
        // 0E3 is zero written with an exponent, so the check has to look at the number and not
        // compare the text with "0".
        QTest::newRow("fc zero written 0E3")
            << 1 << QStringList{"Text12=0E3"}
            << QStringList{QStringLiteral("fc non può essere zero!")};
        QTest::newRow("N zero")
            << 1 << QStringList{"Text15=0"}
            << QStringList{
                   QStringLiteral("Il numero di campioni N deve essere compreso tra 1 e 1000000!")};
        QTest::newRow("RA zero") << 1 << QStringList{"Text9=0"}
                                 << QStringList{QStringLiteral("RA non può essere zero!")};
    }
    void fixedRangeMessages()
    {
        QFETCH(int, option);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, messages);
        FillCircuit(form(), NoPeakingTexts());
        // The part before the first equals sign is the field, the rest is its new text. "Text6="
        // therefore gives Text6 and an empty text, which clears the field.
        for (const QString& field : fields)
            Field(form(), field.section('=', 0, 0))->setText(field.section('=', 1));
        if (option != 0)
            FixedOption(form(), option)->setChecked(true);
        state().PlotMode = 1;  // the click sets it before any check
        QCOMPARE(AnswerMessages([&] { QTest::mouseClick(form().Command5, Qt::LeftButton); }),
                 messages);
        QCOMPARE(state().PlotMode, 0);
        // A failed field check comes after the window has been made, so the window exists but has
        // not been shown. With no option selected there is no window number to ask for.
        if (option != 0)
            QVERIFY(!form().ExistingPlotWindow(option)->isVisible());
    }

    void chosenRangeMessages_data()
    {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<bool>("fieldsEmpty");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("nothing picked, fields empty") << "" << "" << true << kNoLower;
        QTest::newRow("only lower picked") << "1 Hz" << "" << false << kNoUpper;
        // The comparison must follow the frequencies and their units: 1 MHz is above 100 kHz
        // although the number 1 is below 100.
        QTest::newRow("lower above upper")
            << "1 MHz" << "100 kHz" << false
            << QStringLiteral(
                   "la frequenza inferiore del grafico non può essere maggiore di quella superiore!");
        QTest::newRow("lower equal to upper")
            << "10 Hz" << "10 Hz" << false
            << QStringLiteral(
                   "la frequenza inferiore del grafico non può essere uguale a quella superiore!");
        // Both range checks pass here, so the command goes on to the fields and stops at the first
        // missing value, C1.
        QTest::newRow("valid range, empty C1") << "1 Hz" << "1 MHz" << true << kMissingC1;
        // clang-format on
    }
    void chosenRangeMessages()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(bool, fieldsEmpty);
        QFETCH(QString, message);
        if (!fieldsEmpty)
            FillCircuit(form(), NoPeakingTexts());
        Pick(form().Combo1, lower);
        Pick(form().Combo2, upper);
        QCOMPARE(AnswerMessages([&] { QTest::mouseClick(form().Command8, Qt::LeftButton); }),
                 QStringList{message});
        // Command8 leaves the mode at 1 even when it refuses to plot, where Command5 sets it to 0.
        QCOMPARE(state().PlotMode, 1);
        // Unlike a fixed-range command that fails on a field, a refused chosen-range command makes
        // no window at all, not even when the range itself was valid.
        for (int k = 1; k <= 6; ++k)
            QVERIFY(form().ExistingPlotWindow(k) == nullptr);
    }

    void failedFieldCheckLeavesAreaErased()
    {
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(PlotFixed(form(), 2), QStringList{});
        PlotForm* window = form().ExistingPlotWindow(2);
        // Without this check the later test for a white area would also pass if nothing had ever
        // been drawn.
        QVERIFY(!AllWhite(window->Picture1->Image()));
        const QString topLabel = window->AxisLabelNamed("Label2")->text();

        // R1 is emptied after a good plot, so the second command finds window 2 already open with
        // a picture and labels in it.
        Field(form(), "Text7")->clear();
        QCOMPARE(PlotFixed(form(), 2), QStringList{kMissingR1});
        QVERIFY(AllWhite(window->Picture1->Image()));
        // The area is erased before the fields are checked, but the axis labels are written only
        // after a successful check, so they still show the earlier plot.
        QCOMPARE(window->AxisLabelNamed("Label2")->text(), topLabel);
        QCOMPARE(state().PlotWindowIndex, 2);
    }

    // Option k uses plot window k, whose object name is one higher: Option1 draws Form2 and
    // Option6 draws Form7.
    void fixedOptionChoosesWindow_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 6; ++k)
            QTest::addRow("Option%d draws Form%d", k, k + 1) << k;
    }
    void fixedOptionChoosesWindow()
    {
        QFETCH(int, k);
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(PlotFixed(form(), k), QStringList{});
        QCOMPARE(state().PlotWindowIndex, k);
        for (int other = 1; other <= 6; ++other) {
            PlotForm* window = form().ExistingPlotWindow(other);
            if (other == k) {
                QVERIFY(window != nullptr && window->isVisible());
                QCOMPARE(window->objectName(), QStringLiteral("Form%1").arg(k + 1));
                QCOMPARE(window->windowTitle(), QStringLiteral("modulo e fase Caldrina"));
                // The window must not block the main window, since the user goes on changing
                // fields and plotting while it is open.
                QVERIFY(!window->isModal());
            } else {
                QVERIFY(window == nullptr);  // no plot has used it
            }
        }
    }

    // The window number is the number of decades in the range: 1 Hz to 1 MHz spans 6, 1 kHz to 100
    // kHz spans 2. The starting frequency plays no part in the choice, which is why firstSample is
    // given separately.
    void chosenRangeChoosesWindow_data()
    {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("firstSample");
        // clang-format off
        QTest::newRow("1 Hz to 1 MHz in Form7") << "1 Hz" << "1 MHz" << 6 << 1.0;
        QTest::newRow("100 kHz to 1 MHz in Form2") << "100 kHz" << "1 MHz" << 1 << 1e5;
        QTest::newRow("1 kHz to 100 kHz in Form3") << "1 kHz" << "100 kHz" << 2 << 1e3;
        // clang-format on
    }
    void chosenRangeChoosesWindow()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(int, k);
        QFETCH(double, firstSample);
        FillCircuit(form(), NoPeakingTexts());
        Field(form(), "Text15")->setText("2.5");  // halves go to the even neighbour
        QCOMPARE(PlotRange(form(), lower, upper), QStringList{});
        QCOMPARE(state().PlotWindowIndex, k);
        QCOMPARE(state().N, 2);
        QVERIFY(form().ExistingPlotWindow(k)->isVisible());

        // First sample at the lower frequency, last one a step beyond the upper one.
        Modulo1 probe = state();
        // With N = 2 each step is k / 2 decades, and sample 3 lies three steps from the start. For
        // 1 kHz to 100 kHz, k is 2 and a step is one decade, so the samples fall at 1 kHz, 10 kHz,
        // 100 kHz and 1 MHz.
        const double last = firstSample * std::pow(10.0, k * 3.0 / 2);
        for (const auto& [i, frequency] : {std::pair{0, firstSample}, std::pair{3, last}}) {
            // ResponseAt leaves its result in the object it is called on, so it works on the copy
            // and the state under test stays as the plot left it.
            probe.ResponseAt(frequency, probe.Avo, probe.fc, probe.C1, probe.C2, probe.R1, probe.R2,
                             probe.RA, probe.RB);
            // For floating-point values QCOMPARE allows a tiny relative difference, so the power
            // computed here need not match the program's own rounding to the last bit.
            QCOMPARE(state().PlotModuloSamples[static_cast<std::size_t>(i)], probe.ModuloG);
        }
    }

    // 3.5 must become 4, while 2.5 becomes 2 in chosenRangeChoosesWindow. Only the two together
    // pin the rule down: rounding halves up would give 4 and 3, cutting them off 3 and 2.
    void nRoundsHalfUpToEven()
    {
        FillCircuit(form(), NoPeakingTexts());
        Field(form(), "Text15")->setText("3.5");
        QCOMPARE(PlotFixed(form(), 1), QStringList{});
        QCOMPARE(state().N, 4);
    }

    void drawsCurvesWhereTheMappingPutsThem()
    {
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(PlotFixed(form(), 1), QStringList{});
        PlotForm* window = form().ExistingPlotWindow(1);
        const caldrina::Canvas& image = window->Picture1->Image();
        // One image pixel has to be one pixel of the plot area; the comparison with the painted
        // widget further down uses image columns and rows as widget offsets.
        QCOMPARE(QSize(image.Width(), image.Height()), window->Picture1->InnerSize());

        // Sample 500 of 1000 sits at x = 50, on the end of two segments.
        const double x = 50;
        const int px = static_cast<int>(image.PixelX(x));
        // The modulus is scaled so that its peak reaches y = 100: with a peak of 1.5, a sample of
        // 0.75 lies at 50.
        const double mod = (100 / state().ModuloGMax) * state().PlotModuloSamples[500];
        // The phase has its zero line at y = 50 and its peak 40 above it, so a sample equal to
        // FaseGMax lies at 90 and one equal to its negative at 10.
        const double phase = 50 + (40 / state().FaseGMax) * state().PlotFaseSamples[500];
        // A steep stretch of a curve can cover several rows of one column, so the test asks
        // whether the expected row is among them and not whether it is the only one.
        QVERIFY(RowsOf(image, px, kBlack).contains(static_cast<int>(image.PixelY(mod))));
        QVERIFY(RowsOf(image, px, kRed).contains(static_cast<int>(image.PixelY(phase))));
        // Past the end of the curves (x = 100.1) only white.
        const int margin = static_cast<int>(image.PixelX(105));
        // All rows of the column must be white, so the count has to equal the height of the image.
        QVERIFY(RowsOf(image, margin, kWhite).size() == image.Height());
        // A left-edge tick at y = 50; nothing at x = 0 on the bottom edge.
        QCOMPARE(image.Pixel(0, static_cast<int>(image.PixelY(50))), kBlack);
        QCOMPARE(image.Pixel(0, image.Height() - 1), kWhite);

        // The image survives hiding and showing again, and is what is painted.
        window->hide();
        window->show();
        // grab() renders the widget with its frame, which is why the point below starts at the top
        // left of the contents.
        const QImage painted = window->Picture1->grab().toImage();
        const QPoint at = window->Picture1->contentsRect().topLeft() +
                          QPoint(px, static_cast<int>(image.PixelY(mod)));
        // The grabbed image is measured in device pixels; on a screen with a ratio of 2 the widget
        // point (10, 20) is the image point (20, 40).
        QCOMPARE(painted.pixelColor(at * painted.devicePixelRatio()), QColor(Qt::black));
    }

    void labelsOfTheDrawnWindow_data()
    {
        QTest::addColumn<QString>("lower");  // empty: fixed range
        QTest::addColumn<QString>("upper");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("xTexts");
        // clang-format off
        QTest::newRow("fixed 1 Hz - 1 kHz") << "" << "" << 3 << QStringList{"1", "10", "100", "1k"};
        // A fixed range of k decades has k + 1 labels, one at each power of ten, shortened with k
        // and M.
        QTest::newRow("fixed 1 Hz - 1 MHz")
            << "" << "" << 6 << QStringList{"1", "10", "100", "1k", "10k", "100k", "1M"};
        // Chosen ranges write their numbers out in full. This range has two decades but four
        // labels, because 5000 is put between 1000 and 10000.
        QTest::newRow("chosen 1 kHz - 100 kHz")
            << "1 kHz" << "100 kHz" << 2 << QStringList{"1000", "5000", "10000", "100000"};
        QTest::newRow("chosen 1 Hz - 1 kHz")
            << "1 Hz" << "1 kHz" << 3 << QStringList{"1", "10", "100", "1000"};
        // clang-format on
    }
    void labelsOfTheDrawnWindow()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(int, k);
        QFETCH(QStringList, xTexts);
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(lower.isEmpty() ? PlotFixed(form(), k) : PlotRange(form(), lower, upper),
                 QStringList{});
        PlotForm* window = form().ExistingPlotWindow(k);
        const QStringList xNames{"Label8",  "Label9",  "Label10", "Label11",
                                 "Label12", "Label14", "Label29"};
        // Only the labels that the row lists are compared; the remaining names belong to wider
        // ranges.
        for (int i = 0; i < xTexts.size(); ++i)
            QCOMPARE(window->AxisLabelNamed(xNames[i])->text(), xTexts[i]);
        // The three modulus labels are the peak, half of it and zero: 1.5, 0.75 and 0 for this
        // circuit.
        QCOMPARE(window->AxisLabelNamed("Label2")->text(), Localised("1.50E+00"));
        QCOMPARE(window->AxisLabelNamed("Label3")->text(), Localised("7.50E-01"));
        QCOMPARE(window->AxisLabelNamed("Label4")->text(), Localised("0.00"));
        QCOMPARE(window->AxisLabelNamed("Label7")->text(), QStringLiteral("0"));
        QVERIFY(window->AxisLabelNamed("Label6")->text().startsWith('+'));
        QCOMPARE(window->UnitLabel()->text(), QStringLiteral("[Hz]"));

        // Places in the strips' (0,110)-(110,0): the last decade label at
        // x 99.5 (99 from Form5 on), top 97; Label2 at 15, 101.
        const QSize strip4 = window->Picture4->InnerSize();
        QLabel* lastX = window->AxisLabelNamed(xNames[xTexts.size() - 1]);
        // Window k is Form(k + 1), so "from Form5 on" means k of 4 and above.
        const double lastLeft = k <= 3 ? 99.5 : 99;
        // The strip's y axis points upwards and pixel rows downwards, so a top of 97 is 110 - 97 =
        // 13 units below the upper edge. In the same way 101 becomes 9 for Label2.
        QCOMPARE(lastX->pos(), QPoint(int(std::lround(lastLeft / 110 * strip4.width())),
                                      int(std::lround(13.0 / 110 * strip4.height()))));
        const QSize strip3 = window->Picture3->InnerSize();
        QCOMPARE(window->AxisLabelNamed("Label2")->pos(),
                 QPoint(int(std::lround(15.0 / 110 * strip3.width())),
                        int(std::lround(9.0 / 110 * strip3.height()))));
    }

    // The range ends at 10000, not at the edge of the area. The frequency is the lower one times
    // 10 to the power k * xu / 10000, and the modulus is the peak times yu / 10000: in Form2 at
    // (5000, 5000) that gives 10 to the 0.5, or 3.16, and half of 1.5.
    void readoutAtExamplePositions_data()
    {
        QTest::addColumn<QString>("lower");  // empty: fixed range
        QTest::addColumn<QString>("upper");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("phase");
        QTest::addColumn<double>("xu");
        QTest::addColumn<double>("yu");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tooltip");
        // clang-format off
        QTest::newRow("Form2 middle") << "" << "" << 1 << false << 5000.0 << 5000.0 << "3.16"
                                      << "0.75" << "f= 3.16 ; |Vo/Vi|= 0.75";
        QTest::newRow("Form2 end of decade, peak") << "" << "" << 1 << false << 10000.0 << 10000.0
                                                   << "10.00" << "1.50" << "f= 10.00 ; |Vo/Vi|= 1.50";
        // The readout goes on past the end of the curves: 11000 is 1.1 decades, and 10 to the
        // power 1.1 is 12.59.
        QTest::newRow("Form2 right and bottom edges")
            << "" << "" << 1 << false << 11000.0 << 0.0 << "12.59" << "0.00"
            << "f= 12.59 ; |Vo/Vi|= 0.00";
        // In Form7 the modulus tooltip has a blank before the equals sign that the other windows
        // lack, so the tooltip text is given for each row in full.
        QTest::newRow("Form7 middle, blank before =")
            << "" << "" << 6 << false << 5000.0 << 5000.0 << "1000.00" << "0.75"
            << "f= 1000.00 ; |Vo/Vi| = 0.75";
        QTest::newRow("Form7 end of range") << "" << "" << 6 << false << 10000.0 << 0.0
                                            << "1000000.00" << "0.00" << "f= 1000000.00 ; |Vo/Vi| = 0.00";
        // Here the right edge lies 6.6 decades above 1 Hz, which gives 3981071.71.
        QTest::newRow("Form7 right edge") << "" << "" << 6 << false << 11000.0 << 0.0
                                          << "3981071.71" << "0.00" << "f= 3981071.71 ; |Vo/Vi| = 0.00";
        // The lower frequency has to enter the readout: half of two decades above 100 Hz is 1000
        // Hz, where a scale starting at 1 Hz would show 10.
        QTest::newRow("Form3 chosen from 100 Hz") << "100 Hz" << "10 kHz" << 2 << false << 5000.0
                                                  << 5000.0 << "1000.00" << "0.75"
                                                  << "f= 1000.00 ; |Vo/Vi|= 0.75";
        // For the phase, yu = 5000 is the zero line, so the value is 0.00 at the height where the
        // modulus reads half its peak.
        QTest::newRow("Form2 phase zero line") << "" << "" << 1 << true << 5000.0 << 5000.0
                                               << "3.16" << "0.00" << "f= 3.16 ; fase Vo/Vi = 0.00";
        QTest::newRow("Form7 phase zero line") << "" << "" << 6 << true << 5000.0 << 5000.0
                                               << "1000.00" << "0.00"
                                               << "f= 1000.00 ; fase Vo/Vi = 0.00";
        // clang-format on
    }
    void readoutAtExamplePositions()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(int, k);
        QFETCH(bool, phase);
        QFETCH(double, xu);
        QFETCH(double, yu);
        QFETCH(QString, frequency);
        QFETCH(QString, value);
        QFETCH(QString, tooltip);
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(lower.isEmpty() ? PlotFixed(form(), k) : PlotRange(form(), lower, upper),
                 QStringList{});
        PlotForm* window = form().ExistingPlotWindow(k);
        (phase ? window->Option2 : window->Option1)->setChecked(true);
        // The option is set before the move, because the move is what writes the labels and the
        // tooltip.
        MoveTo(window, xu, yu);
        QCOMPARE((phase ? window->Label20 : window->Label18)->text(), Localised(frequency));
        QCOMPARE((phase ? window->Label21 : window->Label19)->text(), Localised(value));
        QCOMPARE(window->Picture1->toolTip(), Localised(tooltip));
    }

    void phaseReadoutSpansThePeakPhase()
    {
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(PlotFixed(form(), 3), QStringList{});
        PlotForm* window = form().ExistingPlotWindow(3);
        window->Option2->setChecked(true);
        // The peak is taken from the state straight after the plot, while it still belongs to this
        // window's curve.
        const double peak = state().FaseGMax;
        const auto shown = [](double v) { return QLocale::system().toString(v, 'f', 2); };
        // The peak phase lies 4000 above the zero line at 5000, so 9000 reads the peak and 1000
        // its negative. The top edge at 11000 is 6000 above the line, hence 1.5 times the peak.
        MoveTo(window, 5000, 9000);
        QCOMPARE(window->Label21->text(), shown(peak));
        MoveTo(window, 5000, 1000);
        QCOMPARE(window->Label21->text(), shown(-peak));
        MoveTo(window, 5000, 11000);
        QCOMPARE(window->Label21->text(), shown(1.5 * peak));
    }

    void realPointerMovesDriveTheReadout()
    {
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(PlotFixed(form(), 1), QStringList{});
        PlotForm* window = form().ExistingPlotWindow(1);
        QCOMPARE(window->Picture1->cursor().shape(), Qt::CrossCursor);
        const QRect inner = window->Picture1->contentsRect();
        // QRect's bottomLeft is the last row inside the area, which still lies slightly above
        // zero. In an area 300 pixels high it would read 1.5 * 36.7 / 10000, shown as 0.01; one
        // row further down is exactly zero.
        QTest::mouseMove(window->Picture1, inner.bottomLeft() + QPoint(0, 1));
        QCOMPARE(window->Label18->text(), Localised("1.00"));
        QCOMPARE(window->Label19->text(), Localised("0.00"));
        QCOMPARE(window->Picture1->toolTip(), Localised("f= 1.00 ; |Vo/Vi|= 0.00"));
    }

    void optionButtonsSwitchTheReadoutGroups()
    {
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(PlotFixed(form(), 2), QStringList{});
        PlotForm* window = form().ExistingPlotWindow(2);
        const QList<QLabel*> modulus{window->Label18, window->Label19, window->Label22,
                                     window->Label23, window->Label24};
        const QList<QLabel*> phase{window->Label20, window->Label21, window->Label25,
                                   window->Label26, window->Label27, window->Label28};
        // isVisibleTo asks whether a label would show if its window did, so the answer depends on
        // the label's own state. The result is true only when the whole group agrees, so a
        // half-switched group fails for either value of visible.
        const auto shown = [&](const QList<QLabel*>& group, bool visible) {
            for (QLabel* label : group)
                if (label->isVisibleTo(window) != visible)
                    return false;
            return true;
        };
        // First shown: both groups, empty boxes, no tooltip, "Valori del  Modulo".
        QVERIFY(window->Option1->isChecked());
        QVERIFY(shown(modulus, true) && shown(phase, true));
        QVERIFY(window->Label18->text().isEmpty() && window->Label21->text().isEmpty());
        QVERIFY(window->Picture1->toolTip().isEmpty());

        window->Option2->setChecked(true);
        QVERIFY(shown(modulus, true) && shown(phase, true));  // nothing until the next move
        MoveTo(window, 5000, 5000);
        QVERIFY(shown(modulus, false) && shown(phase, true));
        // The way back uses a real click, which shows that the button itself works and not just
        // its checked state.
        QTest::mouseClick(window->Option1, Qt::LeftButton);
        QVERIFY(window->Option1->isChecked());
        MoveTo(window, 5000, 5000);
        QVERIFY(shown(modulus, true) && shown(phase, false));
        QVERIFY(!window->Label20->text().isEmpty());  // kept while hidden
    }

    void chiudiKeepsTheWindowTheCloseBoxEndsIt()
    {
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(PlotFixed(form(), 1), QStringList{});
        // A QPointer turns null when its object is deleted, which lets the test tell a hidden
        // window from a deleted one without touching freed memory.
        QPointer<PlotForm> window = form().ExistingPlotWindow(1);
        window->Option2->setChecked(true);
        MoveTo(window, 5000, 5000);
        const QString readout = window->Label20->text();
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QVERIFY(!window.isNull() && !window->isVisible());
        QCOMPARE(window->Label20->text(), readout);

        // Plotting again must bring back the same object, with the option that the user had
        // picked, and not a new window in its place.
        QCOMPARE(PlotFixed(form(), 1), QStringList{});
        QCOMPARE(form().ExistingPlotWindow(1), window.data());
        QVERIFY(window->isVisible() && window->Option2->isChecked());

        window->close();  // the frame's close box
        // A deferred deletion waits for the event loop. Sending these events by hand carries it
        // out now, before the pointer is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(form().ExistingPlotWindow(1) == nullptr);
        QCOMPARE(PlotFixed(form(), 1), QStringList{});
        PlotForm* fresh = form().ExistingPlotWindow(1);
        QVERIFY(fresh != nullptr && fresh->isVisible());
        // The new window starts with the modulus option, both readout groups visible and empty
        // boxes; nothing of the deleted window is carried over.
        QVERIFY(fresh->Option1->isChecked());
        QVERIFY(fresh->Label20->isVisibleTo(fresh) && fresh->Label18->isVisibleTo(fresh));
        QVERIFY(fresh->Label20->text().isEmpty());
    }

    // An open window reads out and labels the plot it shows, whatever later
    // commands leave in the shared state.
    void windowKeepsTheScaleOfItsOwnDrawing()
    {
        FillCircuit(form(), NoPeakingTexts());
        QCOMPARE(PlotFixed(form(), 1), QStringList{});
        PlotForm* form2 = form().ExistingPlotWindow(1);

        Field(form(), "Text10")->setText("10");  // gain 2 now
        // 100 Hz to 10 kHz is two decades, so this plot goes to window 2 and leaves window 1 open
        // with its older picture.
        QCOMPARE(PlotRange(form(), "100 Hz", "10 kHz"), QStringList{});
        QCOMPARE(state().PlotMode, 1);
        Field(form(), "Text11")->setText("0");
        QCOMPARE(PlotFixed(form(), 3), QStringList{QStringLiteral("Avo non può essere zero!")});
        // The refused command has already stored the zero, so the shared state now holds a mode, a
        // range and a gain that do not belong to window 1.
        QCOMPARE(state().Avo, 0.0);

        // At the height of the peak the reading is the window's own maximum; one taken from the
        // shared state would follow the later gain-2 circuit or the zero Avo.
        MoveTo(form2, 5000, 10000);
        QCOMPARE(form2->Label18->text(), Localised("3.16"));  // 1 Hz - 10 Hz scale
        QCOMPARE(form2->Label19->text(), Localised("1.50"));  // its own peak
        QCOMPARE(form2->AxisLabelNamed("Label2")->text(), Localised("1.50E+00"));
        QCOMPARE(form2->AxisLabelNamed("Label11")->text(), QStringLiteral("10"));
        // The window drawn with the peaking gain-2 circuit carries its own scale.
        QVERIFY(form().ExistingPlotWindow(2)->AxisLabelNamed("Label2")->text() !=
                Localised("1.50E+00"));
    }

    void neverDrawnWindowShowsNoValues()
    {
        FillCircuit(form(), NoPeakingTexts());
        Field(form(), "Text7")->clear();
        // The failed field check leaves window 4 made but neither drawn nor shown, the one way in
        // these tests to get a window without a scale.
        QCOMPARE(PlotFixed(form(), 4), QStringList{kMissingR1});
        PlotForm* window = form().ExistingPlotWindow(4);
        QVERIFY(window != nullptr && !window->isVisible());
        window->show();
        // With no plot behind it there is no scale to convert the position with, so the move must
        // leave the boxes and the tooltip empty.
        MoveTo(window, 5000, 5000);
        QVERIFY(window->Label18->text().isEmpty() && window->Label19->text().isEmpty());
        QVERIFY(window->Picture1->toolTip().isEmpty());
        // The label still has its own name as text, because axis texts are first written by a
        // successful plot.
        QCOMPARE(window->AxisLabelNamed("Label2")->text(), QStringLiteral("Label2"));
    }
};

// The moc output has to be included after the class, since a class with Q_OBJECT that is defined
// in a source file gets its meta-object code from there.
CALDRINA_TEST_MAIN(PlotTest)
#include "plot_test.moc"
