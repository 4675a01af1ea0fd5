// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Many rounds of random input through the real widgets: random texts in the
// fifteen fields, random option and list picks, clicks of every button but
// "Esci" with each message box answered, plot windows closed now by their
// frame and now by "Chiudi", and real pointer moves over the open plots.
// After every step it checks what must hold whatever the user does:
//   - the program keeps running;
//   - a refused click shows exactly one message, a completed click none;
//   - no caption, tooltip or label shows "nan", "inf" or an unformatted number;
//   - a plot window reads out on the scale of its own drawing, whatever the
//     shared state has become since.
//
// The seed is fixed and printed on failure; CALDRINA_SEED and CALDRINA_ROUNDS
// run others.

// Pointer events go to the window through the window system interface, as a
// real pointer's do, whatever other window lies above it on the screen.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <random>

#include "form1.h"
#include "form1_fields.h"
#include "numbers.h"
#include "picturebox.h"
#include "plotform.h"
#include "plotwindows.h"
#include "readout.h"
#include "testsupport.h"

using caldrina::Form1;
using caldrina::kPlotWindows;
using caldrina::Modulo1;
using caldrina::PlotForm;
using caldrina::example::FixedRangeOptions;

// QVERIFY2 with the description built only on failure: it carries the seed,
// the round and every field's text, too costly to build on every check.
#define CHECK(cond, description)                                                                   \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            const QByteArray why = QByteArray(#cond) + " -- " + (description);                     \
            QFAIL(why.constData());                                                                \
        }                                                                                          \
    } while (false)

namespace {

constexpr quint64 kDefaultSeed = 20240611;
constexpr int kDefaultRounds = 700;

quint64 EnvNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

class Random {
public:
    explicit Random(quint64 seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<quint64>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    // A value spread evenly over the decades from lo to hi.
    double LogBetween(double lo, double hi)
    {
        const double u = static_cast<double>(engine_() >> 11) / 9007199254740992.0;
        return lo * std::pow(hi / lo, u);
    }

private:
    std::mt19937_64 engine_;
};

QString Digits(Random& r, int count)
{
    QString s;
    s.reserve(count);
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + r.Below(10));
    return s;
}

QString FromAlphabet(Random& r, const QString& alphabet, int length)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s += alphabet[r.Below(static_cast<int>(alphabet.size()))];
    return s;
}

// A number as a user types it: sign, digits, a point, an exponent.
QString TypedNumber(Random& r)
{
    QString s;
    if (r.Chance(15))
        s += r.Chance(50) ? u'-' : u'+';
    s += Digits(r, 1 + r.Below(4));
    if (r.Chance(50))
        s += u'.' + Digits(r, r.Below(4));
    if (r.Chance(25)) {
        s += r.Chance(50) ? u'E' : u'e';
        if (r.Chance(60))
            s += r.Chance(50) ? u'-' : u'+';
        s += Digits(r, 1 + r.Below(2));
    }
    return s;
}

const QStringList& Extremes()
{
    static const QStringList texts = {"0",
                                      "0.0",
                                      "0E3",
                                      "-0",
                                      "1e308",
                                      "-1e308",
                                      "1.7976931348623157e308",
                                      "1e309",
                                      "1e999",
                                      "-1e999",
                                      "1e-999",
                                      "4.9e-324",
                                      "1e305",
                                      "1e300",
                                      "-1e300",
                                      "1e-300",
                                      "1e200",
                                      "1e-200",
                                      "1e150",
                                      "1e-320",
                                      "2.5",
                                      "3.5",
                                      "0.4",
                                      "1000001",
                                      "2147483648",
                                      "-2147483649",
                                      "99999999999",
                                      "1e5",
                                      "e",
                                      "-",
                                      "+-",
                                      "1.2.3",
                                      "1e",
                                      "--5",
                                      ".",
                                      "E5",
                                      ".5",
                                      "1E-5",
                                      "5E3",
                                      "1,5",
                                      " 1",
                                      "1 ",
                                      "&H10",
                                      "1d2",
                                      "inf",
                                      "nan",
                                      "-inf",
                                      "Infinity"};
    return texts;
}

QString LongText(Random& r)
{
    switch (r.Below(5)) {
    case 0: return Digits(r, 300 + r.Below(400));                      // far beyond a double
    case 1: return QStringLiteral("1") + QString(5000, u'0');          // 1e5000
    case 2: return QStringLiteral("0.") + QString(1000, u'0') + u'1';  // below the least double
    case 3: return Digits(r, 40000);                                   // longer than a field takes
    default: return Digits(r, 500) + u' ' + Digits(r, 500);
    }
}

QString RandomText(Random& r)
{
    const int kind = r.Below(100);
    if (kind < 8)
        return {};
    if (kind < 50)
        return TypedNumber(r);
    if (kind < 64)
        return Extremes()[r.Below(static_cast<int>(Extremes().size()))];
    if (kind < 78)
        return FromAlphabet(r, QStringLiteral("0123456789+-.eEDdabxz ,\t;%"), 1 + r.Below(12));
    if (kind < 92)
        return FromAlphabet(r, QStringLiteral("0123456789eE.+-"), 1 + r.Below(8));
    return LongText(r);
}

QString Plain(Random& r, double v) { return QString::number(v, 'g', 1 + r.Below(6)); }

// A text that a student would type for the field: every click can complete.
QString SensibleText(Random& r, int field)
{
    switch (field) {
    case 1: return Plain(r, 0.1 + r.Below(140) / 100.0);  // z
    case 2:
    case 14: return Plain(r, r.LogBetween(1, 1e6));    // ft, f in Hz
    case 3: return Plain(r, r.Below(450) / 10.0 - 5);  // A in dB
    case 4:
    case 6:
    case 13: return Plain(r, r.LogBetween(0.1, 1e4));  // nF
    case 5:
    case 7:
    case 8:
    case 9: return Plain(r, r.LogBetween(0.1, 1e3));                      // kohm
    case 10: return Plain(r, r.Chance(10) ? 0 : r.LogBetween(0.1, 1e3));  // RB, kohm
    case 11: return Plain(r, r.LogBetween(1e2, 1e7));                     // Avo
    case 12: return Plain(r, r.LogBetween(0.01, 100));                    // fc in MHz
    default: return QString::number(1 + r.Below(2000));                   // N
    }
}

// Sample counts far above the usual make a click cost a million model
// evaluations; they are kept, but rarely, so the rounds stay quick.
QString Affordable(Random& r, const QString& text)
{
    const double n = caldrina::ValueOfText(text.toStdString());
    if (n > 20000 && n <= 1000000.5 && !r.Chance(3))
        return QString::number(1 + r.Below(2000));
    return text;
}

// --- what shown texts may look like ------------------------------------------

QString Escaped(const QString& s) { return QRegularExpression::escape(s); }

bool FullMatch(const QString& pattern, const QString& text)
{
    static QHash<QString, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QStringLiteral("\\A(?:") + pattern +
                                                         QStringLiteral(")\\z")));
    return it->match(text).hasMatch();
}

// "nan" or "inf" as a word of its own (not "inferiore").
bool ShowsNotANumber(const QString& text)
{
    static const QRegularExpression words(QStringLiteral("\\b(nan|inf|infinity)\\b|#(inf|ind|nan)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(text).hasMatch();
}

// A decimal separator as the windows write one: the running locale's, or
// the "." that the resistor results and fixed texts always use.
QString Separator()
{
    return QStringLiteral("(?:\\.|") + Escaped(QLocale::system().decimalPoint()) +
           QStringLiteral(")");
}

// Every number in the text has the shape of one of the display patterns.
QString UnformattedNumber(const QString& text)
{
    static const QString s = Separator();
    static const QRegularExpression number(QStringLiteral("\\d+(?:") + s +
                                           QStringLiteral("\\d+)?(?:[eE][+-]?\\d+)?"));
    static const QString shapes = QStringLiteral("\\d+|\\d+") + s + QStringLiteral("\\d{1,2}|\\d") +
                                  s + QStringLiteral("\\d\\dE[+-]\\d{2,}|\\d{3}") + s +
                                  QStringLiteral("\\d\\dE[+-]\\d{2,}|\\d{3}E[+-]\\d{2,}");
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QString token = it.next().captured();
        if (!FullMatch(shapes, token))
            return token;
    }
    return {};
}

struct Expected {
    QPointer<PlotForm> window;  // the window as it was drawn (a new one is a new window)
    int plotMode = 0;
    int lowerDecadeIndex = 0;
    double moduloGMax = 0;
    double faseGMax = 0;
};

// A maximum that cannot scale a curve is kept as 0.
double Scalable(double max) { return std::isfinite(max) && max != 0 ? max : 0; }

// Counts pointer moves that reach a plot area.
class MoveCounter : public QObject {
public:
    int moves = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && qobject_cast<caldrina::PictureBox*>(watched))
            ++moves;
        return false;
    }
};

}  // namespace

class RandomTest : public caldrina::test::MainWindowTest {
    Q_OBJECT

private:
    quint64 seed_ = kDefaultSeed;
    int rounds_ = kDefaultRounds;
    int round_ = 0;
    QString step_;
    std::unique_ptr<Random> random_;
    std::array<Expected, kPlotWindows> expected_{};
    QSet<QString> typed_;  // every text a field was given, as the field holds it
    QString separator_;
    MoveCounter counter_;
    int completed_ = 0, refused_ = 0, readouts_ = 0;
    QMap<QString, int> outcomes_;  // how often each command ended each way

    Random& rnd() { return *random_; }

    QString Where() const
    {
        QString where =
            QStringLiteral("[seed %1, round %2, %3] fields:").arg(seed_).arg(round_).arg(step_);
        for (QLineEdit* edit : Fields())
            where += QStringLiteral(" %1='%2'").arg(edit->objectName(), edit->text().left(30));
        where += QStringLiteral(" combos: '%1' '%2' -- ")
                     .arg(form().Combo1->currentText(), form().Combo2->currentText());
        return where;
    }

    QList<QLineEdit*> Fields() const { return caldrina::example::Fields(form()); }

    QList<PlotForm*> Windows() const
    {
        QList<PlotForm*> windows;
        for (int k = 1; k <= kPlotWindows; ++k)
            if (PlotForm* w = form().ExistingPlotWindow(k))
                windows.append(w);
        return windows;
    }

    void SetField(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        typed_.insert(edit->text());  // a field keeps at most its maximum length
    }

    // --- one round -------------------------------------------------------

    void ChangeInputs()
    {
        const QList<QLineEdit*> fields = Fields();
        if (rnd().Chance(45)) {
            // A sensible circuit, with a few fields spoiled.
            for (int i = 0; i < fields.size(); ++i)
                SetField(fields[i], SensibleText(rnd(), i + 1));
            for (int spoiled = rnd().Below(3); spoiled > 0; --spoiled) {
                const int i = rnd().Below(static_cast<int>(fields.size()));
                SetField(fields[i], RandomText(rnd()));
            }
        } else {
            for (QLineEdit* edit : fields)
                if (rnd().Chance(25))
                    SetField(edit, RandomText(rnd()));
        }
        SetField(form().Text15, Affordable(rnd(), form().Text15->text()));

        if (rnd().Chance(25))
            QTest::mouseClick(FixedRangeOptions(form())[rnd().Below(kPlotWindows)], Qt::LeftButton);
        for (QComboBox* combo : {form().Combo1, form().Combo2})
            if (rnd().Chance(25))
                combo->setCurrentIndex(rnd().Below(combo->count()));
    }

    QList<ShownMessage> Click(QAbstractButton* button)
    {
        return AnswerMessageBoxes([button] { QTest::mouseClick(button, Qt::LeftButton); }, 1);
    }

    void CheckMessages(const QList<ShownMessage>& shown, bool completed)
    {
        CHECK(shown.size() == (completed ? 0 : 1),
              qPrintable(Where() + QStringLiteral("%1 click showed %2 messages: %3")
                                       .arg(completed ? "a completed" : "a refused")
                                       .arg(shown.size())
                                       .arg([&] {
                                           QStringList t;
                                           for (const ShownMessage& m : shown)
                                               t << m.text;
                                           return t.join(" | ");
                                       }())));
        for (const ShownMessage& m : shown) {
            CHECK(m.isMessageBox && m.caption == QStringLiteral("Caldrina") && m.buttonCount == 1,
                  qPrintable(Where() + m.text));
            CHECK(!m.text.isEmpty() && !ShowsNotANumber(m.text), qPrintable(Where() + m.text));
        }
        completed ? ++completed_ : ++refused_;
        ++outcomes_[step_ + (shown.isEmpty() ? QStringLiteral(": done")
                                             : QStringLiteral(": ") + shown.front().text.left(48))];
    }

    // A command that writes a group of result captions, or none of them when
    // it refuses. The captions are marked first, so an unchanged result is
    // told from a result that happens to equal the previous one.
    void ClickWithResults(QAbstractButton* button, const QList<QLabel*>& results)
    {
        static const QString mark = QStringLiteral("\u2063mark");
        QStringList before;
        for (QLabel* label : results) {
            before << label->text();
            label->setText(mark);
        }
        const QList<ShownMessage> shown = Click(button);
        int written = 0;
        for (QLabel* label : results)
            written += label->text() != mark;
        CHECK(written == 0 || written == results.size(),
              qPrintable(Where() + QStringLiteral("%1 of the results written").arg(written)));
        const bool completed = written == results.size();
        for (QLabel* label : results)
            CHECK(!completed || !label->text().isEmpty(),
                  qPrintable(Where() + label->objectName() + QStringLiteral(" left empty")));
        if (!completed)
            for (int i = 0; i < results.size(); ++i)
                results[i]->setText(before[i]);
        CheckMessages(shown, completed);
    }

    // A plot command draws into exactly one window when it completes. Every
    // open plot area is erased first, so the drawing it makes is the only one.
    void ClickPlot(QAbstractButton* button, bool fixed)
    {
        for (PlotForm* w : Windows())
            if (w->Picture1->HasPicture())
                w->ErasePlot();
        int k = 0;
        if (fixed) {
            const QList<QRadioButton*> options = FixedRangeOptions(form());
            for (int i = kPlotWindows; i >= 1; --i)
                if (options[i - 1]->isChecked())
                    k = i;
        } else if (form().Combo1->currentIndex() >= 0 && form().Combo2->currentIndex() >= 0) {
            k = (form().Combo2->currentIndex() + 2) - (form().Combo1->currentIndex() + 1);
        }
        const QList<ShownMessage> shown = Click(button);
        QList<PlotForm*> drawn;
        for (PlotForm* w : Windows())
            if (w->Picture1->HasPicture())
                drawn.append(w);
        CHECK(drawn.size() <= 1, qPrintable(Where() + QStringLiteral("several windows drawn")));
        const bool completed = drawn.size() == 1;
        if (completed) {
            PlotForm* w = drawn.front();
            CHECK(w->Decades() == k && w->isVisible(),
                  qPrintable(Where() + QStringLiteral("drawn in Form%1, expected Form%2")
                                           .arg(w->Decades() + 1)
                                           .arg(k + 1)));
            // The scale the drawing was made with: what the sweep left in the
            // shared state at the end of the click.
            expected_[static_cast<std::size_t>(k - 1)] = {
                w, state().PlotMode, state().LowerDecadeIndex, Scalable(state().ModuloGMax),
                Scalable(state().FaseGMax)};
        }
        CheckMessages(shown, completed);
    }

    void ClickSomeButton()
    {
        Form1& f = form();
        const int pick = rnd().Below(100);
        if (pick < 15) {
            step_ = QStringLiteral("Calcola");
            ClickWithResults(f.Command1, {f.Label13, f.Label19, f.Label22});
        } else if (pick < 30) {
            step_ = QStringLiteral("Calcola modulo e fase");
            ClickWithResults(f.Command6, {f.Label35, f.Label44, f.Label50});
        } else if (pick < 52) {
            step_ = QStringLiteral("Grafico (fixed)");
            ClickPlot(f.Command5, true);
        } else if (pick < 74) {
            step_ = QStringLiteral("Grafico (range)");
            ClickPlot(f.Command8, false);
        } else {
            // The helpers never refuse.
            QPushButton* const helpers[] = {f.Command2, f.Command4, f.Command7, f.Command9,
                                            f.Command4, f.Command7, f.Command9};
            QPushButton* button = helpers[rnd().Below(7)];
            step_ = button->text();
            CheckMessages(Click(button), true);
        }
    }

    void CloseSomeWindow()
    {
        QList<PlotForm*> windows;  // only a window on the screen can be closed by the user
        for (PlotForm* w : Windows())
            if (w->isVisible())
                windows.append(w);
        if (windows.isEmpty())
            return;
        PlotForm* w = windows[rnd().Below(static_cast<int>(windows.size()))];
        const int k = w->Decades();
        if (rnd().Chance(50)) {
            step_ = QStringLiteral("closing Form%1 by its frame").arg(k + 1);
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            CHECK(form().ExistingPlotWindow(k) == nullptr, qPrintable(Where()));
        } else {
            step_ = QStringLiteral("Chiudi on Form%1").arg(k + 1);
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            CHECK(form().ExistingPlotWindow(k) == w && w->isHidden(), qPrintable(Where()));
        }
    }

    // A real pointer move over the plot area of every open window.
    void CheckReadouts()
    {
        for (PlotForm* w : Windows()) {
            if (!w->isVisible())
                continue;
            const int k = w->Decades();
            step_ = QStringLiteral("readout of Form%1").arg(k + 1);
            if (rnd().Chance(30))
                QTest::mouseClick(rnd().Chance(50) ? w->Option1 : w->Option2, Qt::LeftButton);
            const bool modulo = w->Option1->isChecked();
            QLabel* frequencyBox = modulo ? w->Label18 : w->Label20;
            QLabel* valueBox = modulo ? w->Label19 : w->Label21;
            const QString frequencyBefore = frequencyBox->text();
            const QString valueBefore = valueBox->text();
            const QString tipBefore = w->Picture1->toolTip();

            const QRect inner = w->Picture1->contentsRect();
            const QPoint at(rnd().Below(inner.width()), rnd().Below(inner.height()));
            const int moves = counter_.moves;
            QTest::mouseMove(w->Picture1, inner.topLeft() + at);
            CHECK(counter_.moves > moves,
                  qPrintable(Where() + QStringLiteral("move not delivered")));
            ++readouts_;

            for (QLabel* label : {w->Label18, w->Label19, w->Label22, w->Label23, w->Label24})
                CHECK(label->isHidden() != modulo, qPrintable(Where() + label->objectName()));
            for (QLabel* label :
                 {w->Label20, w->Label21, w->Label25, w->Label26, w->Label27, w->Label28})
                CHECK(label->isHidden() == modulo, qPrintable(Where() + label->objectName()));

            const Expected& e = expected_[static_cast<std::size_t>(k - 1)];
            if (e.window != w) {
                // Never drawn since it was made: nothing to read out.
                CHECK(!w->Scale().has_value(), qPrintable(Where()));
                CHECK(frequencyBox->text().isEmpty() && valueBox->text().isEmpty() &&
                          w->Picture1->toolTip().isEmpty(),
                      qPrintable(Where() + valueBox->text()));
                continue;
            }
            CHECK(w->Scale().has_value() && w->Scale()->plotMode == e.plotMode &&
                      w->Scale()->moduloGMax == e.moduloGMax &&
                      w->Scale()->faseGMax == e.faseGMax &&
                      (e.plotMode == 0 || w->Scale()->lowerDecadeIndex == e.lowerDecadeIndex),
                  qPrintable(Where() + QStringLiteral("the window's scale is not its drawing's")));
            const QSize size = w->Picture1->InnerSize();
            const caldrina::Readout r = caldrina::CursorReadout(
                k, modulo ? caldrina::ReadoutOption::Modulo : caldrina::ReadoutOption::Fase,
                caldrina::ReadoutX(at.x(), size.width()), caldrina::ReadoutY(at.y(), size.height()),
                e.plotMode, e.lowerDecadeIndex, e.moduloGMax, e.faseGMax, separator_.toStdString());
            if (r.frequencyText.empty() || r.valueText.empty()) {
                // Off any scale a double can hold: the readout keeps what it showed.
                CHECK(frequencyBox->text() == frequencyBefore && valueBox->text() == valueBefore &&
                          w->Picture1->toolTip() == tipBefore,
                      qPrintable(Where()));
                continue;
            }
            const QString tip = QString::fromStdString(r.tooltip);
            CHECK(frequencyBox->text() == QString::fromStdString(r.frequencyText) &&
                      valueBox->text() == QString::fromStdString(r.valueText) &&
                      w->Picture1->toolTip() == tip,
                  qPrintable(Where() +
                             QStringLiteral("readout '%1' '%2' '%3', its drawing says '%4'")
                                 .arg(frequencyBox->text(), valueBox->text(),
                                      w->Picture1->toolTip(), tip)));
        }
    }

    // Captions, tooltips and labels of every window.
    void CheckShownTexts()
    {
        const QString s = Escaped(separator_);
        const QString fixed2 = QStringLiteral("|-?\\d+") + s + QStringLiteral("\\d\\d");
        const QString fixed1 = QStringLiteral("|-?\\d+") + s + QStringLiteral("\\d");
        const QString resistor = QStringLiteral("|-?\\d{3}\\.\\d\\dE[+-]\\d{2,}");
        const QString capacitor = QStringLiteral("|\\d{3}E[+-]\\d{2,}");
        const Form1& f = form();
        QHash<const QLabel*, QString> shapes = {{f.Label12, fixed2},    {f.Label13, resistor},
                                                {f.Label19, resistor},  {f.Label22, resistor},
                                                {f.Label28, capacitor}, {f.Label35, fixed2},
                                                {f.Label44, fixed2},    {f.Label50, fixed1}};
        QList<const QLabel*> written;  // numbers the plot windows write
        for (PlotForm* w : Windows()) {
            for (const QLabel* box : {w->Label18, w->Label19, w->Label20, w->Label21})
                shapes.insert(box, fixed2);
            for (const QLabel* label : w->Picture3->findChildren<QLabel*>())
                written.append(label);
            for (const QLabel* label : w->Picture4->findChildren<QLabel*>())
                written.append(label);
        }

        for (QWidget* top : QApplication::topLevelWidgets()) {
            CHECK(!ShowsNotANumber(top->windowTitle()), qPrintable(Where() + top->windowTitle()));
            QList<QWidget*> widgets = top->findChildren<QWidget*>();
            widgets.prepend(top);
            for (QWidget* widget : widgets) {
                const QString tip = widget->toolTip();
                CHECK(!ShowsNotANumber(tip) && UnformattedNumber(tip).isEmpty(),
                      qPrintable(Where() + widget->objectName() + QStringLiteral(" tooltip: ") +
                                 tip));
                if (auto* label = qobject_cast<QLabel*>(widget)) {
                    const QString text = label->text();
                    CHECK(!ShowsNotANumber(text),
                          qPrintable(Where() + label->objectName() + ": " + text));
                    if (shapes.contains(label))
                        CHECK(FullMatch(shapes.value(label), text),
                              qPrintable(Where() + label->objectName() +
                                         QStringLiteral(" shows '") + text + "'"));
                    else if (written.contains(label) || label->objectName().isEmpty())
                        CHECK(UnformattedNumber(text).isEmpty(),
                              qPrintable(Where() + label->objectName() +
                                         QStringLiteral(" shows '") + text + "'"));
                } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    CHECK(!ShowsNotANumber(button->text()), qPrintable(Where() + button->text()));
                } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                    // A field holds what was typed, an example, or a copied resistor result.
                    CHECK(typed_.contains(edit->text()) || FullMatch(resistor, edit->text()),
                          qPrintable(Where() + edit->objectName() + QStringLiteral(" holds '") +
                                     edit->text().left(60) + "'"));
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        seed_ = EnvNumber("CALDRINA_SEED", kDefaultSeed);
        rounds_ = static_cast<int>(EnvNumber("CALDRINA_ROUNDS", kDefaultRounds));
        separator_ = QLocale::system().decimalPoint();
        qInfo("seed %llu, %d rounds, decimal separator '%s' (CALDRINA_SEED, CALDRINA_ROUNDS choose "
              "others)",
              static_cast<unsigned long long>(seed_), rounds_, qPrintable(separator_));
        qApp->installEventFilter(&counter_);
    }

    void randomRoundsKeepEveryPromise()
    {
        random_ = std::make_unique<Random>(seed_);
        QVERIFY(window_.Open());
        for (QLineEdit* edit : Fields())
            typed_.insert(edit->text());

        for (round_ = 1; round_ <= rounds_; ++round_) {
            step_ = QStringLiteral("typing");
            ChangeInputs();
            ClickSomeButton();
            if (QTest::currentTestFailed())
                return;
            CHECK(form().isVisible(),
                  qPrintable(Where() + QStringLiteral("the main window is gone")));
            if (rnd().Chance(12))
                CloseSomeWindow();
            if (QTest::currentTestFailed())
                return;
            if (rnd().Chance(50))
                CheckReadouts();
            if (QTest::currentTestFailed())
                return;
            CheckShownTexts();
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d clicks completed, %d refused, %d readouts checked", completed_, refused_,
              readouts_);
        if (qEnvironmentVariableIsSet("CALDRINA_OUTCOMES"))
            for (auto it = outcomes_.cbegin(); it != outcomes_.cend(); ++it)
                qInfo("%6d  %s", it.value(), qPrintable(it.key()));
        // The rounds reached both outcomes and the readout.
        QVERIFY(completed_ > rounds_ / 10 && refused_ > rounds_ / 10 && readouts_ > 0);
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning("failed with seed %llu at round %d; rerun with CALDRINA_SEED=%llu",
                     static_cast<unsigned long long>(seed_), round_,
                     static_cast<unsigned long long>(seed_));
        window_.Close();
    }
};

CALDRINA_TEST_MAIN(RandomTest)
#include "random_test.moc"
