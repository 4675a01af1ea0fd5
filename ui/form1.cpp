// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#if defined(Q_OS_WASM)
#include <emscripten.h>
#endif

#include "commands.h"
#include "copyablelabel.h"
#include "decimalseparator.h"
#include "fonts.h"
#include "form1_geometry.h"
#include "look.h"
#include "messagebox.h"
#include "screenplace.h"
#include "widgets.h"

namespace caldrina {
namespace {

QColor ColourOf(form1::Rgb c) { return {c.r, c.g, c.b}; }

QFont FontOf(form1::FontSpec f) { return SansFont(f.points, f.bold); }

Qt::Alignment AlignmentOf(form1::Align a)
{
    switch (a) {
    case form1::Align::Centre: return Qt::AlignHCenter;
    case form1::Align::Right: return Qt::AlignRight;
    case form1::Align::Left: break;
    }
    return Qt::AlignLeft;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

// The font a result label was laid out with; each caption is fitted from it.
constexpr const char* kBaseFont = "caldrinaBaseFont";

void SetCaption(QLabel* label, const std::optional<std::string>& caption)
{
    if (!caption)
        return;
    // Long results (a least gain of -163.46 dB in its narrow box) are
    // narrowed to fit rather than clipped.
    SetFittedText(label, QString::fromStdString(*caption),
                  label->property(kBaseFont).value<QFont>());
}

// One label of the label table, with its look, font and text.
QLabel* MakeLabel(const form1::LabelSpec& spec, QWidget* parent)
{
    QLabel* label = spec.copyable ? new CopyableLabel(parent) : new QLabel(parent);
    label->setObjectName(Utf8(spec.name));
    label->setGeometry(ToPixels(spec.rect));
    label->setAutoFillBackground(true);
    switch (spec.look) {
    case form1::Look::Caption:
        label->setPalette(WindowPalette(ColourOf(form1::kBackground)));
        break;
    case form1::Look::Result: label->setPalette(WindowPalette(ColourOf(form1::kWhite))); break;
    case form1::Look::Contact:
        label->setPalette(WindowPalette(ColourOf(form1::kContactBackground)));
        break;
    }
    if (spec.look != form1::Look::Caption) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setIndent(2);
    }
    const QString text = Utf8(spec.text);
    label->setText(text);
    if (spec.wraps) {
        label->setAlignment(AlignmentOf(spec.align) | Qt::AlignTop);
        SetFittedWrappedText(label, text, FontOf(spec.font));
    } else {
        // Captions sit at the top of their boxes, so that neighbours of
        // different heights share one line; results are centred in their frame.
        label->setAlignment(AlignmentOf(spec.align) |
                            (spec.look == form1::Look::Caption ? Qt::AlignTop : Qt::AlignVCenter));
        label->setFont(FittedFont(FontOf(spec.font), text, label->contentsRect().width()));
    }
    if (spec.look == form1::Look::Result)
        label->setProperty(kBaseFont, FontOf(spec.font));
    if (spec.description != nullptr)
        label->setAccessibleDescription(Utf8(spec.description));
    return label;
}

}  // namespace

Form1::Form1(Modulo1& state, QWidget* parent) : QWidget(parent), state_(state)
{
    Q_ASSERT_X(HasCaldrinaLook(), "Form1", "the entry point applies the look first");
    // The flags before the place: setting them later would place the frame,
    // not the client area, at the given point.
    setWindowFlags(FixedSizeWindowFlags());
    setWindowTitle(QStringLiteral("Caldrina"));
    setWindowIcon(CaldrinaIcon());
    setObjectName(QStringLiteral("Form1"));
    setPalette(WindowPalette(ColourOf(form1::kBackground)));
    setAutoFillBackground(true);
    setFont(DefaultFont());

    const QRect client = ToPixels(form1::kClientArea);
    setGeometry(client);
    setFixedSize(client.size());
    KeepOnScreen(this);

    BuildControls();
    SetTabOrder();
    ConnectButtons();
    focusFrame_ = connect(qApp, &QApplication::focusChanged, this, &Form1::KeepFocusFrame);
    Command3->setFocus();
}

// Before the QWidget part closes the window, whose focus changes would
// otherwise reach a Form1 that is gone.
Form1::~Form1() { disconnect(focusFrame_); }

void Form1::BuildControls()
{
    BuildFrames();
    const std::vector<QLabel*> labels = BuildLabels();
    BuildFields(labels);
    BuildButtons();
    BuildChoices();
    FitCaptions(labels);
}

void Form1::BuildFrames()
{
    // Frames first and the picture next, so that every other control lies above them.
    for (const form1::ShapeSpec& spec : form1::Shapes()) {
        auto* shape = new ShapeFrame(ColourOf(spec.colour), this);
        shape->setObjectName(Utf8(spec.name));
        shape->setGeometry(ToPixels(spec.rect));
    }

    Image1 = new SvgPicture(QStringLiteral(":/schematic.svg"), true, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ToPixels(form1::kImage1));
}

std::vector<QLabel*> Form1::BuildLabels()
{
    std::vector<QLabel*> labels;
    for (const form1::LabelSpec& spec : form1::Labels()) {
        QLabel* label = MakeLabel(spec, this);
        if (spec.member != nullptr)
            this->*spec.member = label;
        labels.push_back(label);
    }
    return labels;
}

void Form1::BuildFields(std::span<QLabel* const> labels)
{
    for (const form1::TextBoxSpec& spec : form1::TextBoxes()) {
        auto* edit = new QLineEdit(Utf8(spec.text), this);
        edit->setObjectName(Utf8(spec.name));
        edit->setGeometry(ToPixels({spec.left, spec.top, form1::kTextBoxWidth,
                                    form1::kTextBoxHeight}));
        edit->setFont(BoldFont());
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        this->*spec.member = edit;
    }
    // A field is known by the caption beside it.
    const std::span<const form1::LabelSpec> specs = form1::Labels();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (specs[i].buddy == nullptr)
            continue;
        QLineEdit* edit = this->*specs[i].buddy;
        labels[i]->setBuddy(edit);
        edit->setAccessibleName(labels[i]->text().trimmed());
    }
}

void Form1::BuildButtons()
{
    for (const form1::ButtonSpec& spec : form1::Buttons()) {
        auto* button = new WrapButton(Utf8(spec.text), spec.wraps, this);
        button->setObjectName(Utf8(spec.name));
        button->setGeometry(ToPixels(spec.rect));
        button->setAutoDefault(false);
        button->setFont(spec.wraps ? BoldFont()
                                   : FittedFont(BoldFont(), button->text(),
                                                button->CaptionRect().width()));
        this->*spec.member = button;
    }
}

// The option buttons of the fixed ranges and the lists of the chosen range.
void Form1::BuildChoices()
{
    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    for (const form1::OptionSpec& spec : form1::Options()) {
        auto* option = new TabStopRadioButton(Utf8(spec.text), this);
        option->setObjectName(Utf8(spec.name));
        option->setGeometry(ToPixels(spec.rect));
        option->setBackgroundRole(QPalette::Window);
        option->setAutoFillBackground(true);
        option->setFont(DefaultFont());
        // What the button needs beside its caption: the indicator and spacing.
        const int besides =
            option->sizeHint().width() - option->fontMetrics().horizontalAdvance(option->text());
        for (int slack = 0; slack < 4 && option->sizeHint().width() > option->width(); ++slack)
            option->setFont(FittedFont(DefaultFont(), option->text(),
                                       option->width() - besides - slack));
        options_->addButton(option);
        this->*spec.member = option;
    }

    for (const form1::ComboSpec& spec : form1::Combos()) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(Utf8(spec.name));
        combo->setGeometry(ToPixels(spec.rect));
        combo->setFont(BoldFont());
        combo->setEditable(false);
        for (const char* item : spec.items)
            combo->addItem(Utf8(item));
        combo->setCurrentIndex(-1);
        combo->setAccessibleName(Utf8(spec.accessibleName));
        this->*spec.member = combo;
    }
}

void Form1::FitCaptions(std::span<QLabel* const> labels)
{
    // A caption that runs under a control to its right shows only up to that
    // control, so it is fitted to that width. Later children lie above.
    const QObjectList& stack = children();
    const std::span<const form1::LabelSpec> specs = form1::Labels();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (specs[i].look != form1::Look::Caption || specs[i].wraps)
            continue;
        QLabel* label = labels[i];
        const QRect box = label->geometry();
        int visible = box.width();
        for (qsizetype j = stack.indexOf(label) + 1; j < stack.size(); ++j) {
            auto* other = qobject_cast<QWidget*>(stack[j]);
            if (other == nullptr || qobject_cast<ShapeFrame*>(other) != nullptr)
                continue;
            const QRect r = other->geometry();
            if (r.intersects(box) && r.left() > box.left())
                visible = std::min(visible, r.left() - box.left() - 1);
        }
        if (visible < box.width())
            label->setFont(FittedFont(FontOf(specs[i].font), label->text(), visible));
    }
}

void Form1::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (const form1::TabStop stop : form1::TabOrder()) {
        QWidget* widget = stop(*this);
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void Form1::ConnectButtons()
{
    for (const form1::ButtonSpec& spec : form1::Buttons())
        connect(this->*spec.member, &QPushButton::clicked, this, spec.click);
}

CircuitTexts Form1::ReadCircuitFields() const
{
    return {TextOf(Text6),  TextOf(Text7),  TextOf(Text8),  TextOf(Text9),  TextOf(Text10),
            TextOf(Text11), TextOf(Text12), TextOf(Text13), TextOf(Text14), TextOf(Text15)};
}

void Form1::ShowRefusal(const std::optional<std::string>& message)
{
    if (message)
        ShowMessage(this, QString::fromStdString(*message));
}

// "Calcola"
void Form1::Command1Click()
{
    const DesignTexts texts{TextOf(Text1), TextOf(Text2), TextOf(Text3), TextOf(Text4),
                            TextOf(Text5)};
    const DesignOutcome out = RunDesign(state_, texts, DecimalSeparator());
    // The least gain is shown before the message that refuses the gain.
    SetCaption(Label12, out.label12);
    SetCaption(Label13, out.label13);
    SetCaption(Label19, out.label19);
    SetCaption(Label22, out.label22);
    ShowRefusal(out.message);
}

// "Azzera"
void Form1::Command2Click()
{
    for (QLineEdit* edit : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
                            Text11, Text12, Text13, Text14, Text15})
        edit->clear();
    for (QLabel* label : {Label13, Label19, Label22, Label35, Label44, Label50})
        label->clear();
}

// "Esci"
void Form1::Command3Click() { EndProgram(); }

// "C suggerito"
void Form1::Command4Click()
{
    Label28->setText(QString::fromStdString(SuggestCapacitor(state_, TextOf(Text2),
                                                             DecimalSeparator())));
}

// "Calcola modulo e fase di Vo/Vi"
void Form1::Command6Click()
{
    const VerifyOutcome out = RunVerification(state_, ReadCircuitFields(), DecimalSeparator());
    SetCaption(Label35, out.label35);
    SetCaption(Label44, out.label44);
    SetCaption(Label50, out.label50);
    ShowRefusal(out.message);
}

// "Inserisci i risultati trovati nel progetto"
void Form1::Command7Click()
{
    Text6->setText(Text4->text());
    Text13->setText(Text4->text());
    Text7->setText(Label13->text());
    Text8->setText(Label19->text());
    Text9->setText(Text5->text());
    Text10->setText(Label22->text());
}

// "Valori esempio"
void Form1::Command9Click()
{
    for (const form1::TextBoxSpec& spec : form1::TextBoxes()) {
        if (spec.text[0] == '\0')
            continue;  // the circuit fields have no example
        (this->*spec.member)->setText(Utf8(spec.text));
    }
}

void Form1::EndProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
#if defined(Q_OS_WASM)
    // In a page exec() has handed the browser its loop back and never
    // returns: the page is told, and says that the program has ended. (An
    // exit of emscripten's own would throw through the browser's click.)
    emscripten_run_script("document.dispatchEvent(new Event('caldrina-ended'))");
#endif
}

void Form1::showEvent(QShowEvent* event)
{
    // The focus frame shows from the start, not only after a first Tab, so
    // that the user sees which button Enter and Space press. Showing a window
    // clears the flag, hence here.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::showEvent(event);
}

void Form1::KeepFocusFrame(QWidget* /*old*/, QWidget* now)
{
    // Qt 6.11, unlike 6.4 and 6.8, clears the flag whenever the focus moves
    // for a reason other than a key: the activation that gives "Esci" its
    // focus at start-up, a click, the return from a message box. Set again
    // before anything is painted, it holds as those versions hold it.
    if (now != nullptr && now->window() == this)
        setAttribute(Qt::WA_KeyboardFocusChange);
}

void Form1::closeEvent(QCloseEvent* event)
{
    EndProgram();
    event->accept();
}

}  // namespace caldrina
