// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows look the same on every desktop: light fields, buttons and
// option buttons under a dark theme, message-box buttons without icons, no
// maximize button on the fixed-size windows, and the focus frame on "Esci"
// from the start.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include "form1.h"
#include "look.h"
#include "messagebox.h"
#include "plotform.h"
#include "testsupport.h"

using caldrina::Form1;
using caldrina::PlotForm;
using caldrina::test::AnswerMessages;
using caldrina::test::MainWindow;

namespace {

// The colours a dark desktop theme hands the application (Adwaita dark).
QPalette DarkDesktopPalette()
{
    const QColor text(240, 240, 240), window(50, 50, 50), base(36, 36, 36);
    return {text,
            window,
            QColor(75, 75, 75),
            QColor(33, 33, 33),
            QColor(38, 38, 38),
            text,
            QColor(75, 75, 75),
            base,
            window};
}

int Lightness(const QImage& image, QPoint at) { return QColor(image.pixel(at)).lightness(); }

// The centre of an option button's indicator, and a point inside its ring
// but off the dot that marks the selected button.
QPoint IndicatorCentre(QRadioButton* option)
{
    QStyleOptionButton opt;
    opt.initFrom(option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option).center();
}
QPoint InsideTheRing(QRadioButton* option)
{
    QStyleOptionButton opt;
    opt.initFrom(option);
    const QRect r = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option);
    return {r.center().x(), r.top() + r.height() / 5 + 1};
}

// A field, a push button, a list and an option button, drawn light with dark
// text or marks, whatever the application's palette and style.
void CheckDrawnLight(QLineEdit* field, QPushButton* button, QComboBox* combo, QRadioButton* option,
                     const char* where)
{
    if (field != nullptr) {
        const QImage fieldImage = field->grab().toImage();
        QVERIFY2(Lightness(fieldImage, {4, field->height() / 2}) > 240, where);
        int darkest = 255;
        for (int x = 0; x < fieldImage.width(); ++x)
            darkest = std::min(darkest, Lightness(fieldImage, {x, field->height() / 2}));
        QVERIFY2(darkest < 80, where);  // its text is dark
    }

    const QImage buttonImage = button->grab().toImage();
    QVERIFY2(Lightness(buttonImage, {5, button->height() / 2}) > 200, where);
    if (combo != nullptr) {
        const QImage comboImage = combo->grab().toImage();
        QVERIFY2(Lightness(comboImage, {6, combo->height() / 2}) > 200, where);
    }

    option->setChecked(false);
    QVERIFY2(Lightness(option->grab().toImage(), IndicatorCentre(option)) > 200, where);
    option->setChecked(true);
    const QImage checked = option->grab().toImage();
    QVERIFY2(Lightness(checked, IndicatorCentre(option)) < 110, where);  // a clear dot
    QVERIFY2(Lightness(checked, InsideTheRing(option)) > 200, where);    // on a light ground
}

// A style as some platform themes prefer it: icons on dialog buttons.
class IconButtonsStyle : public QProxyStyle {
public:
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

bool OkButtonHasIcon()
{
    bool hasIcon = false;
    AnswerModals([] { caldrina::ShowMessage(nullptr, QStringLiteral("C non può essere zero!")); },
                 [&](QWidget* modal) {
                     auto* box = qobject_cast<QMessageBox*>(modal);
                     if (box == nullptr)
                         return;
                     hasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
                     box->button(QMessageBox::Ok)->click();
                 });
    return hasIcon;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Back to the look the program runs with, for the next test.
        caldrina::ApplyCaldrinaLook(*qApp);
    }

    void darkDesktopLeavesTheWindowsLight_data()
    {
        QTest::addColumn<bool>("lookAfterTheDesktop");
        // As at start: the desktop's palette and style first, then the program's look.
        QTest::newRow("dark desktop, then the look") << true;
        // A palette the desktop sets later (a theme change) still leaves the
        // windows alone: they carry colours of their own.
        QTest::newRow("dark palette after the look") << false;
    }
    void darkDesktopLeavesTheWindowsLight()
    {
        QFETCH(bool, lookAfterTheDesktop);
        if (lookAfterTheDesktop) {
            QApplication::setStyle(QStringLiteral("Windows"));
            QApplication::setPalette(DarkDesktopPalette());
            caldrina::ApplyCaldrinaLook(*qApp);
        } else {
            QApplication::setPalette(DarkDesktopPalette());
        }
        MainWindow mainWindow;
        QVERIFY(mainWindow.Open());
        const Form1& form = mainWindow.form();
        CheckDrawnLight(form.Text1, form.Command1, form.Combo1, form.Option1, "main window");
        if (QTest::currentTestFailed())
            return;

        PlotForm plot(6);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        CheckDrawnLight(nullptr, plot.Command1, nullptr, plot.Option2, "plot window");
    }

    void messageButtonsCarryNoIcon()
    {
        // The test can see an icon: a style that wants them puts one on OK.
        QApplication::setStyle(new IconButtonsStyle);
        QVERIFY(OkButtonHasIcon());
        QApplication::setStyle(caldrina::NewCaldrinaStyle(new IconButtonsStyle));
        QVERIFY(!OkButtonHasIcon());
    }

    void fixedSizeWindowsHaveNoMaximizeButton()
    {
        MainWindow mainWindow;
        QVERIFY(mainWindow.Open(MainWindow::Show::Hidden));
        PlotForm plot(3);
        QWidget* const windows[] = {&mainWindow.form(), &plot};
        for (QWidget* window : windows) {
            const Qt::WindowFlags flags = window->windowFlags();
            QVERIFY2(!(flags & Qt::WindowMaximizeButtonHint), qPrintable(window->objectName()));
            QVERIFY(flags & Qt::WindowMinimizeButtonHint);
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(flags & Qt::WindowTitleHint);
            QCOMPARE(window->minimumSize(), window->maximumSize());
        }
    }

    // The frame shows before any key has been pressed.
    void escFocusFrameShowsAtStartUp()
    {
        MainWindow mainWindow;
        QVERIFY(mainWindow.Open(MainWindow::Show::Active));
        const Form1& form = mainWindow.form();
        QCOMPARE(QApplication::focusWidget(), form.Command3);
        const QImage focused = form.Command3->grab().toImage();
        form.Command2->setFocus(Qt::OtherFocusReason);
        QVERIFY(!form.Command3->hasFocus());
        const QImage unfocused = form.Command3->grab().toImage();
        QVERIFY(focused != unfocused);
    }

    // Wherever the focus goes later, by a click or back from a message box,
    // the frame goes with it.
    void focusFrameFollowsTheFocus_data()
    {
        QTest::addColumn<bool>("throughMessageBox");
        QTest::newRow("ClickOnValoriEsempio") << false;
        QTest::newRow("BackFromMessageBoxOfCalcola") << true;
    }
    void focusFrameFollowsTheFocus()
    {
        QFETCH(bool, throughMessageBox);
        MainWindow mainWindow;
        QVERIFY(mainWindow.Open(MainWindow::Show::Active));
        Form1& form = mainWindow.form();
        QPushButton* button = throughMessageBox ? form.Command1 : form.Command9;
        if (throughMessageBox) {
            form.Text1->clear();
            const QStringList texts =
                AnswerMessages([&] { QTest::mouseClick(button, Qt::LeftButton); });
            QCOMPARE(texts.size(), 1);
            // As the window manager hands the activation back.
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // qWaitFor, not QTRY_COMPARE: Qt 6.8's QTRY_ macros narrow a long to
        // int, which -Wconversion reports in our code.
        QVERIFY(QTest::qWaitFor([button] { return QApplication::focusWidget() == button; }));
        const QImage focused = button->grab().toImage();
        form.Command2->setFocus(Qt::OtherFocusReason);
        QVERIFY(!button->hasFocus());
        const QImage unfocused = button->grab().toImage();
        QVERIFY(focused != unfocused);
    }

    void equalPalettesAreHandedOverAsOne()
    {
        QPalette a = caldrina::LightPalette();
        a.setColor(QPalette::Window, QColor(224, 224, 224));
        QPalette b = caldrina::LightPalette();
        b.setColor(QPalette::Window, QColor(224, 224, 224));
        b.setCurrentColorGroup(QPalette::Inactive);
        QVERIFY(a.cacheKey() != b.cacheKey());
        const QPalette sharedA = caldrina::SharedPalette(a);
        const QPalette sharedB = caldrina::SharedPalette(b);
        QCOMPARE(sharedA.cacheKey(), sharedB.cacheKey());
        QCOMPARE(sharedB.currentColorGroup(), QPalette::Inactive);
        QCOMPARE(sharedA, a);
        QVERIFY(caldrina::SharedPalette(caldrina::LightPalette()).cacheKey() != sharedA.cacheKey());
    }

    void lightPaletteGivesEveryRole()
    {
        const QPalette& p = caldrina::LightPalette();
        // NoRole names no colour: later Qt versions do not store one for it.
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            for (QPalette::ColorGroup group :
                 {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                QVERIFY2(role == QPalette::NoRole ||
                             p.isBrushSet(group, static_cast<QPalette::ColorRole>(role)),
                         qPrintable(QStringLiteral("role %1 of group %2").arg(role).arg(group)));
        QCOMPARE(p.color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(p.color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    }
};

CALDRINA_TEST_MAIN(LookTest)
#include "look_test.moc"
