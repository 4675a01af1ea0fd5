// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Results are copied as a user copies them: selected with the mouse, then
// Ctrl+C or "Copia" in the context menu; the boxes stay out of the Tab order.
// The mouse selects what it passes over on the text as drawn: the expected
// character edges come from the drawn pixels and the font's metrics. CTest
// runs this program at scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR).
#include <QtTest>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTranslator>

#include <algorithm>
#include <optional>

#include "form1.h"
#include "messagebox.h"
#include "plotform.h"
#include "testsupport.h"
#include "translations.h"

using caldrina::Form1;
using caldrina::PlotForm;

namespace {

// Drags the mouse over the whole box, from left of the text to its end.
void SelectWithTheMouse(QLabel* label)
{
    const int y = label->height() / 2;
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, y));
    QTest::mouseMove(label, QPoint(label->width() / 2, y));
    QTest::mouseMove(label, QPoint(label->width() - 2, y));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 2, y));
}

// Opens the label's context menu and picks its copy entry (Qt's own text).
bool CopyFromContextMenu(QLabel* label)
{
    const QPoint at(label->width() / 2, label->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !QTest::qWaitForWindowExposed(menu))
        return false;
    bool picked = false;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-copy") && action->isEnabled()) {
            action->trigger();
            picked = true;
        }
    }
    menu->close();
    return picked;
}

// The caret positions of a label's text as drawn: the edge before each
// character and after the last, in the label's coordinates. Where the text
// sits is read off the drawn pixels; the font's advances give the rest.
std::optional<QList<qreal>> DrawnCaretPositions(QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return std::nullopt;
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const QColor paper = label->palette().color(QPalette::Window);
    // Inside the frame, one device pixel clear of it at any scale.
    const QRect inside = label->contentsRect();
    const int top = qCeil(inside.top() * ratio) + 1;
    const int bottom = qFloor((inside.bottom() + 1) * ratio) - 2;
    const int left = qCeil(inside.left() * ratio) + 1;
    const int right = qFloor((inside.right() + 1) * ratio) - 2;
    // Ink: any pixel a glyph touches.
    const auto inked = [&](int x) {
        for (int y = top; y <= bottom; ++y) {
            const QColor c(image.pixel(x, y));
            const int distance =
                std::max({std::abs(c.red() - paper.red()), std::abs(c.green() - paper.green()),
                          std::abs(c.blue() - paper.blue())});
            if (distance >= 32)
                return true;
        }
        return false;
    };
    int first = left;
    while (first <= right && !inked(first))
        ++first;
    int last = right;
    while (last >= first && !inked(last))
        --last;
    if (first > right)
        return std::nullopt;
    // The ink spans the text's advance less two small side bearings, about
    // equal for these glyphs: the ink's middle is the text's middle. An ink
    // narrower or wider than the font's advance is not this text in this font.
    const QFontMetricsF metrics(label->font());
    const qreal advance = metrics.horizontalAdvance(text);
    const qreal inkLeft = first / ratio;
    const qreal inkRight = (last + 1) / ratio;
    if (inkRight - inkLeft > advance + 1 || inkRight - inkLeft < advance - 3) {
        qWarning("%s '%s': ink %.2f px wide, the font's advance %.2f px",
                 qPrintable(label->objectName()), qPrintable(text), inkRight - inkLeft, advance);
        return std::nullopt;
    }
    const qreal origin = (inkLeft + inkRight - advance) / 2;
    QList<qreal> carets;
    for (qsizetype i = 0; i <= text.size(); ++i)
        carets.append(origin + metrics.horizontalAdvance(text.left(i)));
    return carets;
}

// The whole-pixel point for a drag that should end at caret i: midway in the
// stretch of x that is nearer caret i than its neighbours (the ends reach a
// pixel past the text).
QPoint CaretPoint(const QList<qreal>& carets, qsizetype i, int y)
{
    const qsizetype n = carets.size() - 1;
    const qreal from = i == 0 ? carets[0] - 1 : (carets[i - 1] + carets[i]) / 2;
    const qreal to = i == n ? carets[n] + 1 : (carets[i] + carets[i + 1]) / 2;
    return {qRound((from + to) / 2), y};
}

// The mouse events go to the window, as the window system sends them: Qt
// finds the widget under the pointer and makes the context menu events.
QWindow* WindowOf(QWidget* widget) { return widget->window()->windowHandle(); }
QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

void Drag(QLabel* label, QPoint from, QPoint to)
{
    QWindow* window = WindowOf(label);
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(label, from));
    QTest::mouseMove(window, InWindow(label, (from + to) / 2));
    QTest::mouseMove(window, InWindow(label, to));
    QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(label, to));
}

// A menu item's words, without its accelerator mark and shortcut.
QString Words(const QAction* action)
{
    return action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Right-clicks the widget and returns the context menu it opens.
QMenu* RightClickMenu(QWidget* widget, QPoint at)
{
    QTest::mouseClick(WindowOf(widget), Qt::RightButton, {}, InWindow(widget, at));
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr;
        }))
        return nullptr;
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// Qt's Italian catalogue, which the test program loads as the program does.
constexpr const char* kNoCatalogue =
    "Qt's Italian catalogue (qtbase_it.qm) is not installed: qt6-translations-l10n";
bool HasItalianCatalogue() { return !qApp->findChildren<QTranslator*>().isEmpty(); }

QStringList MenuWords(const QMenu* menu)
{
    QStringList words;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            words.append(Words(action));
    return words;
}

// Picks the menu's first item with a click, as the user does.
void ClickFirstItem(QMenu* menu)
{
    QAction* first = menu->actions().constFirst();
    QTest::mouseClick(WindowOf(menu), Qt::LeftButton, {},
                      InWindow(menu, menu->actionGeometry(first).center()));
}

}  // namespace

class CopyTest : public caldrina::test::MainWindowTest {
    Q_OBJECT

private:
    QLabel* Result(const QString& name) { return form().findChild<QLabel*>(name); }

    // A result of the main window, or a readout box of the six-decade plot
    // with the cursor over the pass band ("Label18" to "Label21").
    QLabel* Shown(const QString& window, const QString& name)
    {
        if (window == QLatin1String("main"))
            return Result(name);
        form().Option6->setChecked(true);
        if (!AnswerMessages([&] { form().Command5Click(); }).isEmpty())
            return nullptr;
        PlotForm* plot = form().ExistingPlotWindow(6);
        if (plot == nullptr)
            return nullptr;
        plot->activateWindow();
        if (!QTest::qWaitForWindowActive(plot))
            return nullptr;
        if (window == QLatin1String("phase"))
            plot->Option2->setChecked(true);
        plot->Picture1MouseMove(QPointF(60, 40));
        return plot->findChild<QLabel*>(name);
    }

    static void everyBox()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("least gain") << "main" << "Label12";
        QTest::newRow("R1") << "main" << "Label13";
        QTest::newRow("R2") << "main" << "Label19";
        QTest::newRow("RB") << "main" << "Label22";
        QTest::newRow("|Vo/Vi|") << "main" << "Label35";
        QTest::newRow("|Vo/Vi| max") << "main" << "Label50";
        QTest::newRow("phase") << "main" << "Label44";
        QTest::newRow("plot f, modulus") << "modulus" << "Label18";
        QTest::newRow("plot |Vo/Vi|") << "modulus" << "Label19";
        QTest::newRow("plot f, phase") << "phase" << "Label20";
        QTest::newRow("plot phase") << "phase" << "Label21";
        // clang-format on
    }

private slots:
    void init()
    {
        QVERIFY(window_.Open(caldrina::test::MainWindow::Show::Active));
        // The example design, copied into the circuit and verified at 1 kHz.
        form().Command1Click();
        form().Command7Click();
        form().Command6Click();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { window_.Close(); }

    void resultsCopyWithCtrlC_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("least gain") << "Label12";
        QTest::newRow("R1") << "Label13";
        QTest::newRow("R2") << "Label19";
        QTest::newRow("RB") << "Label22";
        QTest::newRow("|Vo/Vi|") << "Label35";
        QTest::newRow("|Vo/Vi| max") << "Label50";
        QTest::newRow("phase") << "Label44";
    }
    void resultsCopyWithCtrlC()
    {
        QFETCH(QString, name);
        QLabel* label = Result(name);
        QVERIFY(label != nullptr);
        QVERIFY(!label->text().isEmpty());
        SelectWithTheMouse(label);
        QCOMPARE(label->selectedText(), label->text());
        // The click gave it the focus, so the keys go to it as the user types them.
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), label->text());
    }

    void r1CopiesBackIntoAField()
    {
        QLabel* r1 = form().Label13;
        SelectWithTheMouse(r1);
        QVERIFY(CopyFromContextMenu(r1));
        QCOMPARE(QGuiApplication::clipboard()->text(), r1->text());
        form().Text7->clear();
        form().Text7->setFocus();
        QTest::keyClick(form().Text7, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form().Text7->text(), r1->text());
    }

    void copyableResultsStayOutOfTheTabOrder()
    {
        for (QLabel* label : {form().Label12, form().Label13, form().Label19, form().Label22,
                              form().Label35, form().Label50, form().Label44}) {
            QCOMPARE(label->focusPolicy(), Qt::ClickFocus);
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
        form().Command3->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int presses = 0; presses < 32; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(reached.last(), QStringLiteral("Command3"));  // round in 32 steps, as before
        QVERIFY(!reached.contains(QStringLiteral("Label13")));
    }

    void plotReadoutValuesCopy()
    {
        form().Option6->setChecked(true);
        QVERIFY(AnswerMessages([&] { form().Command5Click(); }).isEmpty());
        PlotForm* plot = form().ExistingPlotWindow(6);
        QVERIFY(plot != nullptr);
        plot->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(plot));
        // A cursor over the plot fills the modulus readout.
        plot->Picture1MouseMove(QPointF(200, 100));
        for (QLabel* box : {plot->Label18, plot->Label19}) {
            QVERIFY(!box->text().isEmpty());
            SelectWithTheMouse(box);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), box->text());
            QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        }
        plot->Option2->setChecked(true);
        plot->Picture1MouseMove(QPointF(200, 100));
        for (QLabel* box : {plot->Label20, plot->Label21}) {
            QVERIFY(!box->text().isEmpty());
            SelectWithTheMouse(box);
            QVERIFY(CopyFromContextMenu(box));
            QCOMPARE(QGuiApplication::clipboard()->text(), box->text());
        }
    }

    // The text, with nothing selected, is drawn exactly as a plain label of
    // the same look draws it.
    void drawnAsAPlainLabel_data() { everyBox(); }
    void drawnAsAPlainLabel()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QLabel* label = Shown(window, name);
        QVERIFY(label != nullptr);
        QLabel plain(label->parentWidget());
        plain.setGeometry(label->geometry());
        plain.setFont(label->font());
        plain.setPalette(label->palette());
        plain.setAutoFillBackground(label->autoFillBackground());
        plain.setFrameStyle(label->frameStyle());
        plain.setLineWidth(label->lineWidth());
        plain.setIndent(label->indent());
        plain.setMargin(label->margin());
        plain.setAlignment(label->alignment());
        plain.setText(label->text());
        const QImage drawn = label->grab().toImage();
        const QImage expected = plain.grab().toImage();
        QCOMPARE(drawn.devicePixelRatio(), expected.devicePixelRatio());
        QVERIFY(drawn == expected);
    }

    // A drag from the text's edge to any caret selects exactly the
    // characters passed over, from either end.
    void dragSelectsTheCharactersUnderThePointer_data() { everyBox(); }
    void dragSelectsTheCharactersUnderThePointer()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QLabel* label = Shown(window, name);
        QVERIFY(label != nullptr);
        const QString text = label->text();
        QVERIFY(text.size() >= 2);
        const std::optional<QList<qreal>> carets = DrawnCaretPositions(label);
        QVERIFY2(carets.has_value(), "the drawn text and the font's metrics disagree");
        const int y = label->height() / 2;
        const qsizetype n = text.size();
        for (qsizetype i = 1; i <= n; ++i) {
            Drag(label, CaretPoint(*carets, 0, y), CaretPoint(*carets, i, y));
            QCOMPARE(label->selectedText(), text.left(i));
            Drag(label, CaretPoint(*carets, n, y), CaretPoint(*carets, n - i, y));
            QCOMPARE(label->selectedText(), text.right(i));
        }
        // The first half of the value alone, copied with Ctrl+C.
        Drag(label, CaretPoint(*carets, 0, y), CaretPoint(*carets, n / 2, y));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text.left(n / 2));
    }

    // A double-click anywhere on the value takes all of it: sign, digits,
    // separator and exponent.
    void doubleClickSelectsTheWholeValue_data() { everyBox(); }
    void doubleClickSelectsTheWholeValue()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QLabel* label = Shown(window, name);
        QVERIFY(label != nullptr);
        const QString text = label->text();
        const std::optional<QList<qreal>> carets = DrawnCaretPositions(label);
        QVERIFY(carets.has_value());
        for (qsizetype i = 0; i < text.size(); ++i) {
            label->setSelection(0, 0);
            const qreal middle = ((*carets)[i] + (*carets)[i + 1]) / 2;
            QTest::mouseDClick(WindowOf(label), Qt::LeftButton, {},
                               InWindow(label, QPoint(qRound(middle), label->height() / 2)));
            QVERIFY2(label->selectedText() == text,
                     qPrintable(QStringLiteral("a double-click on '%1' of '%2' selected '%3'")
                                    .arg(text.at(i))
                                    .arg(text, label->selectedText())));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // The menu reads as Qt's Italian catalogue has it; its first item copies
    // the whole value when nothing is selected, and the selection otherwise.
    void contextMenuCopiesTheValueOrTheSelection_data() { everyBox(); }
    void contextMenuCopiesTheValueOrTheSelection()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QLabel* label = Shown(window, name);
        QVERIFY(label != nullptr);
        const QString text = label->text();
        const QPoint middle(label->width() / 2, label->height() / 2);
        QVERIFY2(HasItalianCatalogue(), kNoCatalogue);

        QVERIFY(!label->hasSelectedText());
        QMenu* menu = RightClickMenu(label, middle);
        QVERIFY(menu != nullptr);
        QCOMPARE(MenuWords(menu), QStringList({"Copia", "Seleziona tutto"}));
        QVERIFY(menu->actions().constFirst()->isEnabled());
        ClickFirstItem(menu);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        QCOMPARE(QGuiApplication::clipboard()->text(), text);

        const std::optional<QList<qreal>> carets = DrawnCaretPositions(label);
        QVERIFY(carets.has_value());
        const int y = label->height() / 2;
        Drag(label, CaretPoint(*carets, 0, y), CaretPoint(*carets, 2, y));
        menu = RightClickMenu(label, middle);
        QVERIFY(menu != nullptr);
        ClickFirstItem(menu);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        QCOMPARE(QGuiApplication::clipboard()->text(), text.left(2));
        QCOMPARE(label->selectedText(), text.left(2));  // the menu kept it
    }

    // The fields' own menu is Qt's, in Italian too.
    void fieldMenuIsItalian()
    {
        QVERIFY2(HasItalianCatalogue(), kNoCatalogue);
        form().Text1->setFocus();
        QMenu* menu = RightClickMenu(form().Text1, form().Text1->rect().center());
        QVERIFY(menu != nullptr);
        const QStringList words = MenuWords(menu);
        menu->close();
        for (const char* italian : {"Copia", "Incolla", "Seleziona tutto"})
            QVERIFY2(words.contains(QString::fromUtf8(italian)), qPrintable(words.join('|')));
        for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
            QVERIFY2(!words.contains(QString::fromUtf8(english)), qPrintable(words.join('|')));
    }

    // Without Qt's catalogue the program still runs, in Qt's English words.
    void withoutTheCatalogueQtTextsStayEnglish()
    {
        const QList<QTranslator*> installed = qApp->findChildren<QTranslator*>();
        for (QTranslator* translator : installed)
            QVERIFY(QCoreApplication::removeTranslator(translator));
        // A folder that could not be made has an empty path, which would send
        // InstallQtItalian to the catalogue built into the program.
        const QTemporaryDir empty;
        QVERIFY2(empty.isValid(),
                 qPrintable(QStringLiteral("cannot make an empty folder: ") + empty.errorString()));
        QVERIFY(!caldrina::InstallQtItalian(*qApp, empty.path()));
        QMenu* menu = RightClickMenu(form().Label13, form().Label13->rect().center());
        const QStringList words = menu != nullptr ? MenuWords(menu) : QStringList();
        if (menu != nullptr)
            menu->close();
        for (QTranslator* translator : installed)
            QVERIFY(QCoreApplication::installTranslator(translator));
        QCOMPARE(words, QStringList({"Copy", "Select All"}));
        QCOMPARE(qApp->findChildren<QTranslator*>(), installed);  // nothing left behind
    }

    // Ctrl+C in a message box copies its text; the box keeps its caption,
    // its one OK button and no icon, and Enter and Esc still close it.
    void messageBoxCopiesItsText_data()
    {
        QTest::addColumn<int>("closingKey");
        QTest::newRow("closed with Enter") << int(Qt::Key_Return);
        QTest::newRow("closed with Esc") << int(Qt::Key_Escape);
    }
    void messageBoxCopiesItsText()
    {
        QFETCH(int, closingKey);
        const QString message = QStringLiteral("Con questi dati il progetto non ha soluzione!");
        int answered = 0;
        QString caption;
        QString okText;
        int buttons = 0;
        bool noIcon = false;
        QString copied;
        AnswerModals([&] { caldrina::ShowMessage(&form(), message); },
                     [&](QWidget* modal) {
                         auto* box = qobject_cast<QMessageBox*>(modal);
                         if (box == nullptr)
                             return;
                         // The keys go where the user's would: to the box once it is
                         // active and its button has the focus (until then, next poll).
                         QWidget* focus = QApplication::focusWidget();
                         if (QApplication::activeWindow() != box || focus == nullptr ||
                             !box->isAncestorOf(focus))
                             return;
                         if (answered++ > 0) {  // the key left it open: close it, and fail below
                             box->button(QMessageBox::Ok)->click();
                             return;
                         }
                         caption = box->windowTitle();
                         buttons = static_cast<int>(box->buttons().size());
                         noIcon = box->icon() == QMessageBox::NoIcon && box->iconPixmap().isNull();
                         if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                             okText = ok->text();
                         QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
                         copied = QGuiApplication::clipboard()->text();
                         QTest::keyClick(focus, static_cast<Qt::Key>(closingKey));
                     });
        QCOMPARE(answered, 1);  // the key closed the box at once
        QCOMPARE(copied, message);
        QCOMPARE(caption, QStringLiteral("Caldrina"));
        QCOMPARE(buttons, 1);
        QCOMPARE(okText, QStringLiteral("OK"));
        QVERIFY(noIcon);
    }
};

CALDRINA_TEST_MAIN(CopyTest)
#include "copy_test.moc"
