// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "commands.h"
#include "decimalseparator.h"
#include "fonts.h"
#include "form1_geometry.h"
#include "look.h"
#include "screenplace.h"
#include "messagebox.h"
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

}  // namespace

Form1::Form1(Modulo1& state, QWidget* parent) : QWidget(parent), state_(state)
{
    EnsureCaldrinaLook();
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
    Command3->setFocus();
}

Form1::~Form1() = default;

void Form1::BuildControls()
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

    QHash<QString, QLabel*> labels;
    for (const form1::LabelSpec& spec : form1::Labels()) {
        QLabel* label = spec.copyable ? new CopyableLabel(this) : new QLabel(this);
        label->setObjectName(Utf8(spec.name));
        label->setGeometry(ToPixels(spec.rect));
        label->setAutoFillBackground(true);
        switch (spec.look) {
        case form1::Look::Caption:
            label->setPalette(WindowPalette(ColourOf(form1::kBackground)));
            break;
        case form1::Look::Result:
            label->setPalette(WindowPalette(ColourOf(form1::kWhite)));
            break;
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
        labels.insert(label->objectName(), label);
    }
    Label12 = labels.value(QStringLiteral("Label12"));
    Label13 = labels.value(QStringLiteral("Label13"));
    Label19 = labels.value(QStringLiteral("Label19"));
    Label22 = labels.value(QStringLiteral("Label22"));
    Label28 = labels.value(QStringLiteral("Label28"));
    Label35 = labels.value(QStringLiteral("Label35"));
    Label44 = labels.value(QStringLiteral("Label44"));
    Label50 = labels.value(QStringLiteral("Label50"));

    QLineEdit** const texts[] = {&Text1, &Text2,  &Text3,  &Text4,  &Text5,
                                 &Text6, &Text7,  &Text8,  &Text9,  &Text10,
                                 &Text11, &Text12, &Text13, &Text14, &Text15};
    for (const form1::TextBoxSpec& spec : form1::TextBoxes()) {
        auto* edit = new QLineEdit(Utf8(spec.text), this);
        const QString name = Utf8(spec.name);
        edit->setObjectName(name);
        edit->setGeometry(ToPixels({spec.left, spec.top, form1::kTextBoxWidth, form1::kTextBoxHeight}));
        edit->setFont(BoldFont());
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (QLabel* caption = labels.value(Utf8(spec.caption))) {
            caption->setBuddy(edit);
            edit->setAccessibleName(caption->text().trimmed());
        }
        const int number = name.mid(4).toInt();
        *texts[number - 1] = edit;
    }

    QPushButton** const buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5,
                                     &Command6, &Command7, &Command8, &Command9};
    for (const form1::ButtonSpec& spec : form1::Buttons()) {
        auto* button = new WrapButton(Utf8(spec.text), spec.wraps, this);
        const QString name = Utf8(spec.name);
        button->setObjectName(name);
        button->setGeometry(ToPixels(spec.rect));
        button->setAutoDefault(false);
        button->setFont(spec.wraps ? BoldFont()
                                   : FittedFont(BoldFont(), button->text(),
                                                button->CaptionRect().width()));
        *buttons[name.mid(7).toInt() - 1] = button;
    }

    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    QRadioButton** const options[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    for (const form1::OptionSpec& spec : form1::Options()) {
        auto* option = new TabStopRadioButton(Utf8(spec.text), this);
        const QString name = Utf8(spec.name);
        option->setObjectName(name);
        option->setGeometry(ToPixels(spec.rect));
        option->setBackgroundRole(QPalette::Window);
        option->setAutoFillBackground(true);
        option->setFont(DefaultFont());
        // What the button needs beside its caption: the indicator and spacing.
        const int besides = option->sizeHint().width() -
                            option->fontMetrics().horizontalAdvance(option->text());
        for (int slack = 0; slack < 4 && option->sizeHint().width() > option->width(); ++slack)
            option->setFont(FittedFont(DefaultFont(), option->text(), option->width() - besides - slack));
        options_->addButton(option);
        *options[name.mid(6).toInt() - 1] = option;
    }

    QComboBox** const combos[] = {&Combo1, &Combo2};
    for (const form1::ComboSpec& spec : form1::Combos()) {
        auto* combo = new QComboBox(this);
        const QString name = Utf8(spec.name);
        combo->setObjectName(name);
        combo->setGeometry(ToPixels(spec.rect));
        combo->setFont(BoldFont());
        combo->setEditable(false);
        for (const char* item : spec.items)
            combo->addItem(Utf8(item));
        combo->setCurrentIndex(-1);
        *combos[name.mid(5).toInt() - 1] = combo;
    }
    Combo1->setAccessibleName(QStringLiteral("f i"));
    Combo2->setAccessibleName(QStringLiteral("f s"));

    // A caption that runs under a control to its right shows only up to that
    // control, so it is fitted to that width. Later children lie above.
    const QObjectList& stack = children();
    for (const form1::LabelSpec& spec : form1::Labels()) {
        if (spec.look != form1::Look::Caption || spec.wraps)
            continue;
        QLabel* label = labels.value(Utf8(spec.name));
        const QRect box = label->geometry();
        int visible = box.width();
        for (qsizetype i = stack.indexOf(label) + 1; i < stack.size(); ++i) {
            auto* other = qobject_cast<QWidget*>(stack[i]);
            if (other == nullptr || qobject_cast<ShapeFrame*>(other) != nullptr)
                continue;
            const QRect r = other->geometry();
            if (r.intersects(box) && r.left() > box.left())
                visible = std::min(visible, r.left() - box.left() - 1);
        }
        if (visible < box.width())
            label->setFont(FittedFont(FontOf(spec.font), label->text(), visible));
    }
}

void Form1::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (const char* name : form1::TabOrder()) {
        auto* widget = findChild<QWidget*>(Utf8(name), Qt::FindDirectChildrenOnly);
        if (widget == nullptr)
            continue;
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void Form1::ConnectButtons()
{
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9Click);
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
    Label28->setText(
        QString::fromStdString(SuggestCapacitor(state_, TextOf(Text2), DecimalSeparator())));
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
        if (auto* edit = findChild<QLineEdit*>(Utf8(spec.name), Qt::FindDirectChildrenOnly))
            edit->setText(Utf8(spec.text));
    }
}

void Form1::EndProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void Form1::showEvent(QShowEvent* event)
{
    // The focus frame shows from the start, not only after a first Tab, so
    // that the user sees which button Enter and Space press. Showing a window
    // clears the flag, hence here.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::showEvent(event);
}

void Form1::closeEvent(QCloseEvent* event)
{
    EndProgram();
    event->accept();
}

}  // namespace caldrina
