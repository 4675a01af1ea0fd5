// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plotform.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "copyablelabel.h"
#include "decimalseparator.h"
#include "fonts.h"
#include "look.h"
#include "picturebox.h"
#include "plotform_geometry.h"
#include "plotwindows.h"
#include "readout.h"
#include "screenplace.h"
#include "twips.h"
#include "widgets.h"

namespace caldrina {

namespace {

// Builds one plot window from the layout table for its number of decades, then serves the plot
// commands and the mouse on it. The constructor makes the controls first, then the axis labels
// inside the two strips, then the signal connections and last the initial state, since each step
// uses what earlier ones created. Curves reach Picture1 through PlotLines, and ShowDrawing stores
// the scale that belongs to them. Picture1MouseMove reads that stored scale to turn a cursor
// position into the readout texts.
const QColor kWindowGrey(224, 224, 224);
// Marks the phase throughout the window: its value box, its legend line and its axis labels.
const QColor kRed(255, 0, 0);

// Replaces the label's whole palette, so the window grey has to be given again along with the text
// colour.
void SetTextColour(QLabel* label, const QColor& colour)
{
    label->setPalette(WindowPalette(kWindowGrey, colour));
}

// The type parameter lets MakeValueBox build a CopyableLabel by the same steps as a plain QLabel.
// The parent owns the result, so callers keep bare pointers.
template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const char* name, const QString& text, const TwipsRect& at,
                 const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = new Label(parent);
    // For axis labels this name is also the key by which AxisLabelNamed finds them later.
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment);
    label->setGeometry(ToPixels(at));
    SetFittedText(label, text, font);
    return label;
}

// A value box of the readout: white, single border, right-aligned text.
QLabel* MakeValueBox(QWidget* parent, const char* name, const TwipsRect& at,
                     const QColor& textColour)
{
    // The box starts empty; Picture1MouseMove writes the first text once there is a drawing to
    // read.
    QLabel* label = MakeLabel<CopyableLabel>(parent, name, QString(), at, BoldFont(),
                                             Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    // With right alignment the indent counts from the right edge, so the digits stand two pixels
    // clear of the border.
    label->setIndent(2);
    label->setPalette(WindowPalette(Qt::white, textColour));
    // A child widget does not paint its palette's background by itself; without this the white
    // would not appear.
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace

// --- PlotForm -------------------------------------------------------------------

PlotForm::PlotForm(int k, QWidget* parent)
    : QWidget(parent), k_(k < 1 ? 1 : (k > kPlotWindows ? kPlotWindows : k))
{
    // Checked only where Qt's assertions are enabled; a release build normally goes on without the
    // test.
    Q_ASSERT_X(HasCaldrinaLook(), "PlotForm", "the entry point applies the look first");
    // k_ is already clamped to 1..kPlotWindows here, so the name fits the table in use: k = 3
    // gives "Form4".
    setObjectName(QStringLiteral("Form%1").arg(k_ + 1));
    setWindowFlags(FixedSizeWindowFlags());
    // The frame's close box ends the window; "Chiudi" only hides it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("modulo e fase Caldrina"));
    setWindowIcon(CaldrinaIcon());
    // Black text on the fixed light grey, whatever the desktop's colours.
    setPalette(WindowPalette(kWindowGrey));
    setAutoFillBackground(true);
    setFont(DefaultFont());
    const PlotFormGeometry& g = PlotFormLayout(k_);
    setFixedSize(ToPixels(g.clientWidth, g.clientHeight));

    // The order matters: the axis labels need Picture3 and Picture4 as parents, the connections
    // need Command1 and Picture1, and the initial state looks up labels that must already exist.
    BuildControls();
    BuildAxisLabels();
    ConnectControls();
    ApplyInitialState();
}

// Creates the controls as children of the window, which deletes them with itself. Creation order
// also sets Qt's default tab order and the stacking of siblings, so moving a block can change
// both.
void PlotForm::BuildControls()
{
    const PlotFormGeometry& g = PlotFormLayout(k_);

    Picture1 = new PictureBox(Qt::white, PictureBox::Border::Single, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(ToPixels(g.picture1));
    Picture1->setCursor(Qt::CrossCursor);

    Picture3 = new PictureBox(kWindowGrey, PictureBox::Border::None, this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(ToPixels(g.picture3));

    Picture4 = new PictureBox(kWindowGrey, PictureBox::Border::None, this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setGeometry(ToPixels(g.picture4));

    // Never shown, never drawn on: its empty picture is what erases Picture1.
    Picture2 = new PictureBox(Qt::white, PictureBox::Border::Single, this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(ToPixels(g.picture2));
    Picture2->hide();

    const QFont bold = BoldFont();
    // Option1 and Option2 share this window as parent, and Qt by default lets only one radio
    // button of such a group be checked. Picture1MouseMove relies on that and asks Option1 alone.
    auto* option1 = new WrapRadioButton(QStringLiteral("Valori del  Modulo"), this);
    option1->setObjectName(QStringLiteral("Option1"));
    option1->setFont(bold);
    option1->setGeometry(ToPixels(g.option1));
    Option1 = option1;

    Label22 = MakeLabel(this, "Label22", QStringLiteral("f"), g.label22, bold,
                        Qt::AlignHCenter | Qt::AlignTop);
    Label18 = MakeValueBox(this, "Label18", g.label18, Qt::black);
    Label23 = MakeLabel(this, "Label23", QStringLiteral("[Hz]"), g.label23, bold);
    Label24 = MakeLabel(this, "Label24", QStringLiteral("|Vo/Vi|"), g.label24, bold);
    Label19 = MakeValueBox(this, "Label19", g.label19, Qt::black);
    // A screen reader reads the value as the name and the quantity from here.
    Label18->setAccessibleDescription(QStringLiteral("f [Hz]"));
    Label19->setAccessibleDescription(QStringLiteral("|Vo/Vi|"));

    auto* option2 = new WrapRadioButton(QStringLiteral("Valori della Fase"), this);
    option2->setObjectName(QStringLiteral("Option2"));
    option2->setFont(bold);
    option2->setGeometry(ToPixels(g.option2));
    Option2 = option2;

    Label25 = MakeLabel(this, "Label25", QStringLiteral("f"), g.label25, bold,
                        Qt::AlignHCenter | Qt::AlignTop);
    Label20 = MakeValueBox(this, "Label20", g.label20, Qt::black);
    Label26 = MakeLabel(this, "Label26", QStringLiteral("[Hz]"), g.label26, bold);
    // The capital phi, which the classic layout drew as "F" in a symbol font.
    Label27 = MakeLabel(this, "Label27", QString(QChar(0x03A6)), g.label27, bold,
                        Qt::AlignHCenter | Qt::AlignTop);
    Label21 = MakeValueBox(this, "Label21", g.label21, kRed);
    Label20->setAccessibleDescription(QStringLiteral("f [Hz]"));
    Label21->setAccessibleDescription(QStringLiteral("fase di Vo/Vi [°]"));
    Label28 = MakeLabel(this, "Label28", QStringLiteral("[°]"), g.label28, bold,
                        Qt::AlignHCenter | Qt::AlignTop);

    // The legend repeats the colours of the scales, red for the phase and black for the modulus.
    // PlaceLine takes pixels, so each end and the row are converted separately.
    Line8 = new FixedLine(kRed, 2, this);
    Line8->setObjectName(QStringLiteral("Line8"));
    Line8->PlaceLine(TwipsToPixels(g.line8.x1), TwipsToPixels(g.line8.x2),
                     TwipsToPixels(g.line8.y));
    Label15 = MakeLabel(this, "Label15", QStringLiteral("fase G(f)"), g.label15, DefaultFont());

    Line22 = new FixedLine(Qt::black, 2, this);
    Line22->setObjectName(QStringLiteral("Line22"));
    Line22->PlaceLine(TwipsToPixels(g.line22.x1), TwipsToPixels(g.line22.x2),
                      TwipsToPixels(g.line22.y));
    // This text comes from the table because it differs by window: the one for one decade has the
    // longer "moduloG(f)=|Vo/Vi|".
    Label16 =
        MakeLabel(this, "Label16", QString::fromUtf8(g.label16Text), g.label16, DefaultFont());

    // A button that Enter presses too, as on the main window.
    Command1 = new WrapButton(QStringLiteral("Chiudi"), false, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(SansFont(9.75, true));
    Command1->setGeometry(ToPixels(g.command1));
}

// Creates the axis labels at their table sizes but all at 0,0 of their strip, with their own names
// as text. ApplyInitialState places them, and WriteAxisLabels later gives them text and a new
// place.
void PlotForm::BuildAxisLabels()
{
    const PlotFormGeometry& g = PlotFormLayout(k_);
    const QFont font = DefaultFont();
    for (const AxisLabelSize& size : g.yLabels) {
        QLabel* label = MakeLabel(Picture3, size.name, QString::fromLatin1(size.name),
                                  {0, 0, size.width, size.height}, font);
        yLabels_.push_back(label);
    }
    // The phase scale is red, the modulus scale black.
    for (QLabel* label : yLabels_) {
        const QString name = label->objectName();
        // Label4, Label5 and Label6 turn red; Label2, Label3 and Label7 stay black.
        const bool phase = name == QLatin1String("Label4") || name == QLatin1String("Label5") ||
                           name == QLatin1String("Label6");
        SetTextColour(label, phase ? kRed : QColor(Qt::black));
    }
    for (const AxisLabelSize& size : g.xLabels) {
        QLabel* label = MakeLabel(Picture4, size.name, QString::fromLatin1(size.name),
                                  {0, 0, size.width, size.height}, font);
        SetTextColour(label, Qt::black);
        xLabels_.push_back(label);
    }
    // The unit label has a fixed place in the table and is kept out of both lists, so
    // AxisLabelNamed does not find it and WriteAxisLabels cannot move it.
    unitLabel_ =
        MakeLabel(Picture4, g.unitLabelName, QStringLiteral("[Hz]"), g.unitLabel, BoldFont());
}

// The option buttons are not connected to anything here: a change of option shows in the readout
// at the next mouse move over Picture1.
void PlotForm::ConnectControls()
{
    connect(Command1, &QPushButton::clicked, this, &PlotForm::Command1Click);
    connect(Picture1, &PictureBox::MouseMoved, this, &PlotForm::Picture1MouseMove);
}

// Takes only the places from the fixed labelling and leaves its texts unused.
void PlotForm::ApplyInitialState()
{
    Option1->setChecked(true);
    // Until the first labelling the axis labels show their names, standing
    // where the labelling will put them.
    for (const AxisLabel& place : AxisLabels(k_, LabelRoutine::Fixed, 0, 0, 0, ".")) {
        const QString name = QString::fromStdString(place.name);
        if (QLabel* label = AxisLabelNamed(name)) {
            // Places are in the user coordinates of the strip that holds the label, so the label's
            // parent decides which strip does the placing.
            PictureBox* strip = label->parentWidget() == Picture3 ? Picture3 : Picture4;
            strip->PlaceChild(label, place.left, place.top);
        }
    }
}

// Searches the vertical labels first, then the decade labels, by exact name. With at most 6 and 7
// entries, a linear search is enough.
QLabel* PlotForm::AxisLabelNamed(const QString& name) const
{
    for (QLabel* label : yLabels_) {
        if (label->objectName() == name)
            return label;
    }
    for (QLabel* label : xLabels_) {
        if (label->objectName() == name)
            return label;
    }
    return nullptr;
}

// Leaves scale_ untouched; the readout goes on using the previous scale until ShowDrawing replaces
// it.
void PlotForm::ErasePlot() { Picture1->TakePicture(*Picture2); }

// The reference belongs to Picture1 and must not be kept beyond the window, which is deleted when
// its close box is used.
LineSink& PlotForm::PlotLines() { return Picture1->Lines(); }

void PlotForm::ShowDrawing(const PlotScale& scale)
{
    ShowWindow(this);
    // A window drawn anew comes to the front, where the platform has a front:
    // offscreen and minimal have no stack of windows and would complain on
    // every plot.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        raise();
    // Stored as a copy, so the caller's scale may go away afterwards.
    scale_ = scale;
}

void PlotForm::WriteAxisLabels(const std::vector<AxisLabel>& labels)
{
    for (const AxisLabel& place : labels) {
        QLabel* label = AxisLabelNamed(QString::fromStdString(place.name));
        // A name this window has no label for is skipped, and the rest are still written.
        if (label == nullptr)
            continue;
        SetFittedText(label, QString::fromStdString(place.text), DefaultFont());
        PictureBox* strip = label->parentWidget() == Picture3 ? Picture3 : Picture4;
        strip->PlaceChild(label, place.left, place.top);
    }
}

// Option1 decides everything here: which group of labels is visible, which quantity is computed
// and which pair of boxes gets the text. The visibility is switched even before the first drawing.
void PlotForm::Picture1MouseMove(QPointF inner)
{
    const bool modulo = Option1->isChecked();
    for (QLabel* label : {Label18, Label19, Label22, Label23, Label24})
        label->setVisible(modulo);
    for (QLabel* label : {Label20, Label21, Label25, Label26, Label27, Label28})
        label->setVisible(!modulo);

    const QSize size = Picture1->InnerSize();
    if (!scale_ || size.isEmpty())
        return;  // nothing drawn yet: no scale to read on
    // Positions are converted against the current inner size, which is why an empty size has to
    // return earlier.
    const double xu = ReadoutX(inner.x(), size.width());
    const double yu = ReadoutY(inner.y(), size.height());
    const PlotScale& s = *scale_;
    const Readout r =
        CursorReadout(k_, modulo ? ReadoutOption::Modulo : ReadoutOption::Fase, xu, yu, s.plotMode,
                      s.lowerDecadeIndex, s.moduloGMax, s.faseGMax, DecimalSeparator());
    // If either text is missing, both boxes and the tooltip keep their last contents, so a
    // frequency never stands beside a value from another position.
    if (r.frequencyText.empty() || r.valueText.empty())
        return;
    QLabel* frequencyBox = modulo ? Label18 : Label20;
    QLabel* valueBox = modulo ? Label19 : Label21;
    SetFittedText(frequencyBox, QString::fromStdString(r.frequencyText), BoldFont());
    SetFittedText(valueBox, QString::fromStdString(r.valueText), BoldFont());
    Picture1->setToolTip(QString::fromStdString(r.tooltip));
}

// Hiding does not trigger the deletion on close: the window keeps its picture and scale and can be
// shown again.
void PlotForm::Command1Click() { hide(); }

}  // namespace caldrina
