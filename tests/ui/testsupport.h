// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the window tests.
//
// MainWindow is the fixture of a test of the main window: a fresh shared
// state and a fresh Form1 on it, shown, for every test (or every data row).
// A test class derived from MainWindowTest has it as window_, and reaches
// the window and the state through form() and state():
//
//     class PlotTest : public caldrina::test::MainWindowTest {
//         Q_OBJECT
//     private slots:
//         void init() { QVERIFY(window_.Open()); }
//         void cleanup() { window_.Close(); }
//
// The window is always destroyed before the state it works on.
//
// AnswerMessages runs an action (usually a click) and answers every modal
// message box it opens by pressing OK, as a user would, returning the texts
// in the order they were shown:
//
//     auto texts = AnswerMessages([&] { QTest::mouseClick(form.Command1, Qt::LeftButton); });
//     QCOMPARE(texts, QStringList{"Devi aumentare A, espresso in dB, per ottenere soluzioni
//     reali"});
//
// AnswerMessageBoxes does the same and also records each box's caption, icon
// and buttons; whileShown, if given, runs while each box is open, before it
// is answered, to look at what the click had done by then. Both are made of
// AnswerModals, which hands each modal window to a function of the test's
// own, for a box answered in another way (from the keyboard, say).
//
// CALDRINA_TEST_MAIN(TestClass) takes the place of QTEST_MAIN: the test runs
// in an application set up as the program sets up its own (SetUpApplication),
// on a 1600 x 1200 offscreen screen, the size of the
// screenshots' Xvfb, so that the main window fits at its place. A test class may pick another
// screen in its static initMain() with UseOffscreenScreen, or screens of its
// own with UseOffscreenConfiguration. A run in a locale to which the system
// gives another decimal separator than Qt's data for it (ar_EG.UTF-8 under
// Wine) is skipped, with exit status 77 (SystemSeparatorAsAsked). A run
// whose event loop Qt could not set up ends with exit status 75, for the
// Wine runner to start again (EventWindowWatch).

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "form1.h"
#include "modulo1.h"
#include "raster.h"
#include "startup.h"

namespace caldrina::test {

struct ShownMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;       // every button of the box, standard or not
    bool isMessageBox = true;  // false: some other modal window, closed unanswered
};

class MainWindow {
public:
    enum class Show {
        Hidden,   // built, not shown
        Exposed,  // on the screen
        Active,   // on the screen and the active window, for keys and the clipboard
    };

    MainWindow() = default;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow() { Close(); }

    // A fresh state and window in place of any earlier ones; false when the
    // window did not come on the screen (or become active) in time.
    [[nodiscard]] bool Open(Show show = Show::Exposed)
    {
        Close();
        state_ = std::make_unique<Modulo1>();
        form_ = std::make_unique<Form1>(*state_);
        if (show == Show::Hidden)
            return true;
        form_->show();
        if (show == Show::Exposed)
            return QTest::qWaitForWindowExposed(form_.get());
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }

    void Close()
    {
        form_.reset();
        state_.reset();
    }

    [[nodiscard]] Form1& form() const { return *form_; }
    [[nodiscard]] Modulo1& state() const { return *state_; }

private:
    std::unique_ptr<Modulo1> state_;
    std::unique_ptr<Form1> form_;
};

// The base of a test class of the main window: window_ is its fixture, which
// the class opens in its init() (or in a test) and closes in its cleanup().
class MainWindowTest : public QObject {
protected:
    [[nodiscard]] Form1& form() const { return window_.form(); }
    [[nodiscard]] Modulo1& state() const { return window_.state(); }

    MainWindow window_;
};

// Runs the action and, every pollMilliseconds while it runs, hands the modal
// window on the screen, if any, to `answer`. It is handed again at the next
// poll as long as it stays on the screen, so `answer` may leave it for later.
inline void AnswerModals(const std::function<void()>& action,
                         const std::function<void(QWidget* modal)>& answer,
                         int pollMilliseconds = 5)
{
    QTimer timer;
    timer.setInterval(pollMilliseconds);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible())
            answer(modal);
    });
    timer.start();
    action();
    timer.stop();
}

inline QList<ShownMessage> AnswerMessageBoxes(const std::function<void()>& action,
                                              int pollMilliseconds = 5,
                                              const std::function<void()>& whileShown = {})
{
    QList<ShownMessage> shown;
    const auto answer = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            ShownMessage other;
            other.isMessageBox = false;
            other.caption = modal->windowTitle();
            other.text = QString::fromLatin1(modal->metaObject()->className());
            shown.append(other);
            modal->close();
            return;
        }
        if (whileShown)
            whileShown();
        ShownMessage message;
        message.text = box->text();
        message.caption = box->windowTitle();
        message.icon = box->icon();
        message.buttons = box->standardButtons();
        message.buttonCount = static_cast<int>(box->buttons().size());
        shown.append(message);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok == nullptr)
            ok = box->defaultButton();
        if (ok == nullptr && !box->buttons().isEmpty())
            ok = box->buttons().constFirst();
        if (ok != nullptr)
            ok->click();
        else
            box->close();
    };
    AnswerModals(action, answer, pollMilliseconds);
    return shown;
}

inline QStringList AnswerMessages(const std::function<void()>& action)
{
    QStringList texts;
    for (const ShownMessage& message : AnswerMessageBoxes(action))
        texts.append(message.text);
    return texts;
}

// A number written with "." as the windows show it in the running locale.
inline QString Localised(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// Nothing drawn on the picture, or all of it erased.
inline bool AllWhite(const Canvas& image)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != Canvas::kWhite)
                return false;
    return true;
}

// False when the system gives the locale that the run asks for (LC_ALL)
// another decimal separator than Qt's own data for that locale has: Wine
// gives ar_EG.UTF-8 the decimal point where Linux, through Qt, has U+066B,
// so a run there would prove nothing about the separator. CALDRINA_TEST_MAIN
// then skips the whole run (exit status 77) with a plain message.
inline bool SystemSeparatorAsAsked(QString* message)
{
    const QString asked = QString::fromLocal8Bit(qgetenv("LC_ALL")).section(QLatin1Char('.'), 0, 0);
    const QLocale wanted(asked);
    if (asked.isEmpty() || wanted.language() == QLocale::C)
        return true;
    const QString system = QLocale::system().decimalPoint();
    if (system == wanted.decimalPoint())
        return true;
    *message =
        QStringLiteral("skipped: the system gives %1 the decimal separator \"%2\", not \"%3\": "
                       "a run in it would prove nothing")
            .arg(asked, system, wanted.decimalPoint());
    return false;
}

// Under the offscreen platform, the screens that the given configuration
// (Qt's JSON, written to a file of the given name) describes, for the
// application created after this call. False, and nothing changed, on
// other platforms. A file that cannot be written ends the test with what
// failed: the test would otherwise run on the wrong screens.
inline bool UseOffscreenConfiguration(const QString& name, const QByteArray& json)
{
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        return false;
#if defined(Q_OS_WIN)
    // The platform's parameters are split at every colon, a drive letter's
    // too: on Windows the file is named relative to the working folder.
    static QTemporaryDir dir(QDir::current().filePath(QStringLiteral("offscreen-XXXXXX")));
#else
    static QTemporaryDir dir;
#endif
    if (!dir.isValid())
        qFatal("cannot make a folder for the screen configuration: %s",
               qPrintable(dir.errorString()));
    QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.flush())
        qFatal("cannot write the screen configuration %s: %s", qPrintable(path),
               qPrintable(file.errorString()));
    file.close();
#if defined(Q_OS_WIN)
    path = QDir::current().relativeFilePath(path);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    return true;
}

// Under the offscreen platform, one screen of the given size at 96 dpi, for
// the application created after this call. Other platforms are left alone.
inline void UseOffscreenScreen(int width, int height)
{
    UseOffscreenConfiguration(
        QStringLiteral("screen-%1x%2.json").arg(width).arg(height),
        QStringLiteral(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": %1, )"
                       R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96}]})")
            .arg(width)
            .arg(height)
            .toUtf8());
}

// Under Wine, a program started while many others start can fail to get
// the hidden window through which Qt's Windows event loop runs its timers
// and posted events; Qt warns once and goes on, and later a timer stops for
// good: seen twice, a test waiting 550-750 s on a box that the poller never
// answered. Such a run is worth nothing, so the test main ends it at once
// with kRunAgainStatus, and scripts/wine-run.sh starts the program again.
inline constexpr int kRunAgainStatus = 75;  // EX_TEMPFAIL

class EventWindowWatch {
public:
    EventWindowWatch() { previous() = qInstallMessageHandler(&EventWindowWatch::handle); }
    ~EventWindowWatch() { qInstallMessageHandler(previous()); }
    EventWindowWatch(const EventWindowWatch&) = delete;
    EventWindowWatch& operator=(const EventWindowWatch&) = delete;

    [[nodiscard]] static bool failed() { return failedFlag(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.startsWith(
                QLatin1String("CreateWindow() for QEventDispatcherWin32 internal window failed")))
            failedFlag() = true;
        if (previous() != nullptr)
            previous()(type, context, message);
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static bool& failedFlag()
    {
        static bool flag = false;
        return flag;
    }
};

}  // namespace caldrina::test

#define CALDRINA_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        caldrina::test::UseOffscreenScreen(1600, 1200);                                            \
        QTest::Internal::callInitMain<TestObject>();                                               \
        std::optional<caldrina::test::EventWindowWatch> watch(std::in_place);                      \
        QApplication app(argc, argv);                                                              \
        watch.reset();                                                                             \
        if (caldrina::test::EventWindowWatch::failed()) {                                          \
            std::puts("no event window: Qt's event loop cannot run here, "                         \
                      "so the run is ended for a new start");                                      \
            return caldrina::test::kRunAgainStatus;                                                \
        }                                                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        caldrina::SetUpApplication(app);                                                           \
        if (QString skip; !caldrina::test::SystemSeparatorAsAsked(&skip)) {                        \
            std::puts(qPrintable(skip));                                                           \
            return 77;                                                                             \
        }                                                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

using caldrina::test::AllWhite;
using caldrina::test::AnswerMessageBoxes;
using caldrina::test::AnswerMessages;
using caldrina::test::AnswerModals;
using caldrina::test::Localised;
using caldrina::test::ShownMessage;
