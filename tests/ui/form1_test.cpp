// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through its real widgets: start-up state, layout, and the
// buttons of the design, the single-frequency verification and the helpers.
// Expected numbers are written with "." and turned into the separator of the
// locale the test runs under; the resistor results always keep ".".
#include <QtTest>

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "example_circuit.h"
#include "fonts.h"
#include "form1.h"
#include "form1_fields.h"
#include "testsupport.h"
#include "widgets.h"

using caldrina::Form1;
using caldrina::example::CircuitEntries;
using caldrina::example::FixedRangeOptions;

namespace {

// It opens with a full stop because it is glued straight onto the end of the sentence begun in
// Invalid(). The row for the sample count does without it, since that field takes whole numbers
// and has a text of its own.
const QString kHint = QStringLiteral(
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3");

QString Invalid(const QString& what)
{
    return QStringLiteral("Errore di inserimento dati per ") + what + kHint;
}

// The design fields and their messages, in the order they are checked.
struct FieldRow {
    // The object name of the line edit. Edit() finds the widget by it, and FieldCheckRows() uses
    // it in the row titles, so a renamed widget has to be renamed here too.
    const char* field;
    // Compared character by character, so the trailing blanks that some of these texts have, and
    // others lack, are part of the expectation. Expected() decodes it as UTF-8.
    const char* missing;
    QString invalid;
};

const QList<FieldRow>& DesignFields()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Tests use positions as well as names: designRefusesAnOverflowingField takes row 0 as the
    // damping field, so a row added in front would shift it.
    static const QList<FieldRow> rows = {
        {"Text1", "Hai dimenticato di scrivere il fattore di smorzamento z",
         Invalid("il fattore di smorzamento z")},
        {"Text2", "Hai dimenticato di scrivere la frequenza di taglio desiderata ft ",
         Invalid("la frequenza di taglio ft")},
        {"Text3", "Hai dimenticato di scrivere il guadagno in centro banda desiderato in dB ",
         Invalid("il guadagno in centro banda desiderato in dB")},
        {"Text4", "Hai dimenticato di scrivere il valore di C1=C2 in nF",
         Invalid("il valore di C1=C2 in nF")},
        {"Text5", "Hai dimenticato di scrivere il valore della resistenza RA in kohm ",
         Invalid("il valore della resistenza RA in kohm")},
    };
    return rows;
}

const QList<FieldRow>& CircuitFields()
{
    // The order is the order of checking, and positions matter: verificationRefusals takes row 1
    // for R1 (Text7) and row 8 for the frequency f (Text14). The spellings "MHz" and "Mhz" in the
    // two fc messages differ and are matched exactly as they stand.
    static const QList<FieldRow> rows = {
        {"Text6", "Hai dimenticato di scrivere il valore di C1 in nF",
         Invalid("il valore di C1 in nF")},
        {"Text7", "Hai dimenticato di scrivere il valore di R1 in kohm",
         Invalid("il valore di R1 in kohm")},
        {"Text8", "Hai dimenticato di scrivere il valore di R2 in kohm ",
         Invalid("il valore di R2 in kohm")},
        {"Text9", "Hai dimenticato di scrivere il valore di RA in kohm",
         Invalid("il valore di RA in kohm")},
        {"Text10", "Hai dimenticato di scrivere il valore di RB in kohm ",
         Invalid("il valore di RB in kohm")},
        {"Text11", "Hai dimenticato di scrivere il valore di Avo ", Invalid("il valore di Avo")},
        {"Text12", "Hai dimenticato di scrivere il valore di fc in MHz ",
         Invalid("il valore di fc in Mhz")},
        {"Text13", "Hai dimenticato di scrivere il valore di C2 in nF ",
         Invalid("il valore di C2 in nF")},
        {"Text14",
         "Hai dimenticato di scrivere il valore della frequenza f in Hz per cui vuoi calcolare modulo "
         "e fase ",
         Invalid("il valore frequenza f in Hz per cui vuoi calcolare modulo e fase")},
        {"Text15", "Hai dimenticato di scrivere il valore del numero di campioni N ",
         "Errore di inserimento dati per il valore del numero di campioni N. Puoi scrivere soltanto "
         "numeri interi"},
    };
    return rows;
}

}  // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, where there is one. The helpers sit under plain private, outside the slots, so that
// they are not run as tests.
class Form1Test : public caldrina::test::MainWindowTest {
    Q_OBJECT

private:
    // findChild matches both type and object name and gives nullptr when either differs. Callers
    // of Edit() use the result unchecked, so they must pass the name of an existing line edit.
    QLineEdit* Edit(const char* name) { return form().findChild<QLineEdit*>(name); }
    QLabel* Label(const char* name) { return form().findChild<QLabel*>(name); }
    // Asking for a plain QWidget lets a data row name a label, field, button, frame or picture
    // alike; the caller then checks for null.
    QWidget* Widget(const char* name) { return form().findChild<QWidget*>(name); }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Returns the texts of the messages that the click raised, in a list. An empty list therefore
    // means that the command ran without complaint, which is how the tests assert success.
    static QStringList ClickAnswering(QPushButton* button)
    {
        return AnswerMessages([button] { Click(button); });
    }
    // Sends one key event per character, as a user would, so whatever the field does with
    // keystrokes takes part. Tests that need a text to stand in the field exactly as given call
    // setText() instead.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // The worked example of the verification typed into the fields.
    void TypeExampleCircuit()
    {
        for (const auto& [field, text] : CircuitEntries(form(), caldrina::example::WorkedTexts()))
            Type(field, text);
    }

    // For each field of a command, in the order they are checked, a row
    // that leaves it empty and one that gives it the bad text: the field and
    // every later one, each row on a window of its own.
    static void FieldCheckRows(const QList<FieldRow>& rows, const char* bad)
    {
        // An index into the table of fields, not a field number: in the design table index 2 means
        // Text3. The test that reads the row must use the same table that was passed here.
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("bad");
        // Two rows come out per field, so the five design fields give 10 runs and the ten circuit
        // fields give 20. With "1,5" as the bad text, i = 2 yields "Text3 empty" and "Text3
        // '1,5'".
        for (int i = 0; i < rows.size(); ++i) {
            QTest::addRow("%s empty", rows[i].field) << i << QString();
            QTest::addRow("%s '%s'", rows[i].field, bad) << i << QString::fromLatin1(bad);
        }
    }

    // The message of the field when it holds the bad text (or nothing).
    static QString Expected(const FieldRow& row, const QString& bad)
    {
        // An empty text picks the "forgotten" message, anything else the "wrong entry" one. The
        // bad text must therefore never be empty itself, or both rows of a field would expect the
        // same message.
        return bad.isEmpty() ? QString::fromUtf8(row.missing) : row.invalid;
    }

    // A snapshot of the eight result captions: the four of the design, the suggested capacitor,
    // then the three of the verification. Taken before and after a refused command, it shows that
    // the refusal left no half-written result behind.
    QStringList ResultTexts()
    {
        QStringList texts;
        for (QLabel* label : {form().Label12, form().Label13, form().Label19, form().Label22,
                              form().Label28, form().Label35, form().Label44, form().Label50})
            texts.append(label->text());
        return texts;
    }

private slots:
    // Runs before every test and every data row, so no row sees what another typed. If the window
    // does not open, the failed check here keeps the test body from running on it.
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    // ------------------------------------------------------------ start-up

    void startsWithDefaultsAndNothingPicked()
    {
        // Position i holds the start-up text of Text(i+1). The blanks are Text6 to Text10 and
        // Text13, the component values of the circuit to verify, which have to be typed or copied
        // from the design.
        const QStringList defaults = {
            "0.707106781", "1000", "20", "10",   "10",  "", "", "", "", "",
            "200000",      "3",    "",   "1000", "1000"};
        for (int i = 0; i < 15; ++i)
            QCOMPARE(Edit(qPrintable(QStringLiteral("Text%1").arg(i + 1)))->text(), defaults[i]);
        QCOMPARE(ResultTexts(), QStringList(8, QString()));
        for (QRadioButton* option : FixedRangeOptions(form()))
            QVERIFY(!option->isChecked());
        // Index -1 means that nothing is selected. Because the box is not editable, its current
        // text is then empty as well, so no range is preset.
        QCOMPARE(form().Combo1->currentIndex(), -1);
        QCOMPARE(form().Combo1->currentText(), QString());
        QCOMPARE(form().Combo2->currentText(), QString());
        QCOMPARE(form().Combo1->isEditable(), false);
        QStringList lower, upper;
        for (int i = 0; i < form().Combo1->count(); ++i)
            lower.append(form().Combo1->itemText(i));
        for (int i = 0; i < form().Combo2->count(); ++i)
            upper.append(form().Combo2->itemText(i));
        // The two lists are offset by a decade: index 2 is 100 Hz in the lower list but 1 kHz in
        // the upper one. Code that maps an index to a frequency cannot share one table without
        // allowing for that.
        QCOMPARE(lower,
                 (QStringList{"1 Hz", "10 Hz", "100 Hz", "1 kHz", "10 kHz", "100 kHz", "1 MHz"}));
        QCOMPARE(upper, (QStringList{"10 Hz", "100 Hz", "1 kHz", "10 kHz", "100 kHz", "1 MHz"}));
        // The focus starts on the button that ends the program, which is also the first stop of
        // the tab order checked below.
        QCOMPARE(form().focusWidget(), form().Command3);
    }

    void windowIsPlacedSizedAndCaptioned()
    {
        QCOMPARE(form().windowTitle(), QStringLiteral("Caldrina"));
        // geometry() leaves out the window frame, so 94, 116 is the corner of the client area, and
        // 734 by 640 is the room that the controls share.
        QCOMPARE(form().geometry(), QRect(94, 116, 734, 640));
        // Equal limits make the window unresizable. The fixed pixel rectangles of the layout tests
        // rely on that.
        QCOMPARE(form().minimumSize(), form().maximumSize());
        QVERIFY(!form().windowIcon().isNull());
        QCOMPARE(form().palette().color(QPalette::Window), QColor(128, 255, 255));
        QVERIFY(form().Image1->IsValid());
        // The size of the picture itself. The widget that shows it is 340 by 229 in the layout
        // rows below, four pixels more each way.
        QCOMPARE(form().Image1->NaturalSize(), QSize(336, 225));
    }

    void captionsKeepTheirExactTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("two trailing-blank captions") << "Label5" << "Trovo : R1 ; R2 ; RB ";
        QTest::newRow("f i keeps its blank") << "Label51" << "f i ";
        QTest::newRow("two blanks after 0.707")
            << "Label7"
            << "ft =frequenza di taglio del filtro ( il modulo della funzione di trasferimento si "
               "riduce a 0.707  del valore nella zona di risposta piatta ) ";
        // The letter is written as an escape and decoded with fromUtf8, so the expectation does
        // not hang on how this source file is saved. The blanks around it count in the comparison.
        QTest::newRow("zeta header") << "Label3(0)" << QString::fromUtf8("\u03B6 ; ");
        QTest::newRow("zeta row") << "Label3(1)" << QString::fromUtf8("\u03B6 =");
        QTest::newRow("zeta design") << "Label3(2)" << QString::fromUtf8("\u03B6 =");
        QTest::newRow("wrapping label") << "Label61" << "Scegli la frequenza inferiore e superiore del grafico";
        QTest::newRow("degrees") << "Label55" << QString::fromUtf8("[\u00B0]");
        QTest::newRow("wrapping button") << "Command6" << "Calcola modulo e fase di Vo/Vi";
        QTest::newRow("copy button") << "Command7" << "Inserisci i risultati trovati nel progetto";
        QTest::newRow("option with blanks") << "Option5" << "1Hz - 100 kHz";
        // clang-format on
    }
    void captionsKeepTheirExactTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget* widget = Widget(qPrintable(name));
        QVERIFY(widget != nullptr);
        // Labels and buttons have no common base class with text(), hence the two casts. A row may
        // name only one of these two kinds of widget.
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(qobject_cast<QAbstractButton*>(widget)->text(), text);
    }

    void tabOrderFollowsTheLayout()
    {
        const QStringList expected = {
            "Command3", "Command2", "Command1", "Text3",   "Text2",    "Text1",   "Text4",
            "Text5",    "Command4", "Text6",    "Text7",   "Text8",    "Text9",   "Text10",
            "Command5", "Text11",   "Text12",   "Text13",  "Command6", "Text14",  "Text15",
            "Command7", "Option1",  "Option2",  "Option3", "Option4",  "Option5", "Option6",
            "Command8", "Combo1",   "Combo2",   "Command9"};
        QStringList chain;
        // Follows Qt's focus chain once round, starting from the button that has the focus at
        // start-up. The chain also links widgets that Tab does not stop at, such as labels, so the
        // focus policy filters them out.
        QWidget* w = form().Command3;
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain.append(w->objectName());
            w = w->nextInFocusChain();
        } while (w != form().Command3 && chain.size() <= expected.size());
        // The chain closes through the window itself.
        chain.removeAll(QStringLiteral("Form1"));
        QCOMPARE(chain, expected);
    }

    // ------------------------------------------------------------ layout

    // Pixel rectangles worked out by hand from the twips of the layout.
    void controlsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // Each rectangle is x, y, width, height, relative to the parent widget. Combo2, for
        // instance, starts at 628 and is 87 wide, so its last pixel column is 714.
        QTest::newRow("Label1") << "Label1" << QRect(104, 4, 512, 22);
        QTest::newRow("Label7") << "Label7" << QRect(8, 96, 618, 15);
        QTest::newRow("Label12") << "Label12" << QRect(376, 72, 29, 15);
        QTest::newRow("Label3(2)") << "Label3(2)" << QRect(402, 159, 21, 14);
        QTest::newRow("Label26(2)") << "Label26(2)" << QRect(530, 301, 38, 13);
        QTest::newRow("Label44") << "Label44" << QRect(451, 563, 97, 18);
        QTest::newRow("Label47") << "Label47" << QRect(368, 464, 15, 17);
        QTest::newRow("Label41") << "Label41" << QRect(584, 616, 121, 19);
        QTest::newRow("Label61") << "Label61" << QRect(602, 380, 119, 45);
        QTest::newRow("Text1") << "Text1" << QRect(429, 159, 97, 19);
        QTest::newRow("Text5") << "Text5" << QRect(430, 250, 97, 19);
        QTest::newRow("Text13") << "Text13" << QRect(208, 414, 97, 19);
        QTest::newRow("Command4") << "Command4" << QRect(7, 114, 92, 15);
        QTest::newRow("Command6") << "Command6" << QRect(294, 508, 73, 57);
        QTest::newRow("Command7") << "Command7" << QRect(334, 388, 226, 23);
        QTest::newRow("Command9") << "Command9" << QRect(616, 278, 101, 19);
        QTest::newRow("Option5") << "Option5" << QRect(186, 520, 90, 16);
        QTest::newRow("Combo2") << "Combo2" << QRect(628, 454, 87, 21);
        QTest::newRow("Shape2") << "Shape2" << QRect(354, 130, 244, 231);
        QTest::newRow("Shape10") << "Shape10" << QRect(670, 238, 11, 15);
        QTest::newRow("Image1") << "Image1" << QRect(7, 132, 340, 229);
    }
    void controlsSitWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QWidget* widget = Widget(qPrintable(name));
        QVERIFY2(widget != nullptr, qPrintable(name));
        QCOMPARE(widget->geometry(), rect);
    }

    void controlsHaveTheirLook_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        // Point sizes turn into pixels at 96 dots per inch, a factor of 96/72: the 12 pt title
        // gives 16 and the 9.75 pt caption 13.
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("bordered");
        const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
        const QColor cyan(128, 255, 255), white(Qt::white), orange(255, 192, 128);
        QTest::newRow("12 pt title") << "Label1" << cyan << 16 << true << left << false;
        QTest::newRow("9.75 pt bold") << "Label2" << cyan << 13 << true << left << false;
        QTest::newRow("symbol regular") << "Label3(1)" << cyan << 13 << false << left << false;
        QTest::newRow("default font") << "Label16" << cyan << 11 << false << left << false;
        QTest::newRow("bold caption") << "Label27" << cyan << 11 << true << left << false;
        QTest::newRow("centred unit") << "Label17(0)" << cyan << 11 << true << centre << false;
        QTest::newRow("right unit") << "Label11" << cyan << 11 << true << right << false;
        QTest::newRow("result default font") << "Label28" << white << 11 << false << right << true;
        QTest::newRow("result bold") << "Label35" << white << 11 << true << right << true;
        QTest::newRow("contact") << "Label41" << orange << 11 << true << left << true;
    }
    void controlsHaveTheirLook()
    {
        QFETCH(QString, name);
        QFETCH(QColor, background);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(bool, bordered);
        QLabel* label = Label(qPrintable(name));
        QVERIFY(label != nullptr);
        // A child widget paints its palette's window colour only when this is on. Without the
        // check, the colour compared next could be set and yet never be seen.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), background);
        // pixelSize() gives -1 for a font that was set in points, so this also requires the fonts
        // to be set in pixels, which keeps the layout independent of the screen's resolution.
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        // The mask drops the vertical flags, so a row fixes only the horizontal alignment.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->frameShape() == QFrame::Box, bordered);
    }

    void shapesHaveTheirColours()
    {
        // The ten shapes use five colours, each on two of them: blue on 1 and 10, red on 2 and 6,
        // magenta on 3 and 8, black on 4 and 7, green on 5 and 9. A change to one shape therefore
        // breaks its match with a partner.
        const QList<QPair<QString, QColor>> shapes = {
            {"Shape1", QColor(0, 0, 255)},   {"Shape2", QColor(255, 0, 0)},
            {"Shape3", QColor(255, 0, 255)}, {"Shape4", QColor(0, 0, 0)},
            {"Shape5", QColor(0, 128, 0)},   {"Shape6", QColor(255, 0, 0)},
            {"Shape7", QColor(0, 0, 0)},     {"Shape8", QColor(255, 0, 255)},
            {"Shape9", QColor(0, 128, 0)},   {"Shape10", QColor(0, 0, 255)}};
        for (const auto& [name, colour] : shapes) {
            auto* shape = form().findChild<caldrina::ShapeFrame*>(name);
            QVERIFY2(shape != nullptr, qPrintable(name));
            QCOMPARE(shape->Colour(), colour);
        }
    }

    // No caption is cut: neither by its own box nor by a control lying over it.
    void everyCaptionFitsWhereItIsSeen()
    {
        // Direct children come in stacking order, lowest first. The overlap check below depends on
        // that to know which widgets can cover a label.
        const QList<QWidget*> children = form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QLabel* label : form().findChildren<QLabel*>()) {
            // The window has just been opened, so the result labels are still blank and drop out
            // here. How a long result fits is tested in aLongLeastGainFitsItsBox.
            if (label->text().isEmpty())
                continue;
            const QFontMetrics metrics(label->font());
            const QRect box = label->contentsRect();
            if (label->wordWrap()) {
                // For a wrapping caption the width of the box is given and the height follows from
                // the line breaks, so the height is what can overflow.
                const QRect needed = metrics.boundingRect(box, Qt::TextWordWrap, label->text());
                QVERIFY2(needed.height() <= box.height(), qPrintable(label->objectName()));
                continue;
            }
            const int width = metrics.horizontalAdvance(label->text());
            QVERIFY2(width <= box.width(), qPrintable(label->objectName()));
            // The font's line height includes room above and below the letters, so it may exceed
            // the box by up to two pixels: a label 13 high accepts a font height of 15.
            QVERIFY2(metrics.height() <= label->height() + 2, qPrintable(label->objectName()));
            // The text rectangle below starts at the left edge of the label, which is where the
            // letters stand only for left-aligned text. Other alignments get no overlap check.
            if (label->alignment() & Qt::AlignLeft) {
                const int lineHeight = std::min(metrics.height(), label->height());
                const int top =
                    (label->alignment() & Qt::AlignTop) ? 0 : (label->height() - lineHeight) / 2;
                // Covers just the letters, in the coordinates of the window, so that it can be
                // compared with the geometry of the siblings. In a centred label 22 high, a line
                // of 18 starts 2 pixels down. A neighbour may thus lie over the empty end of a
                // label, but not over its words.
                const QRect text(label->geometry().left(), label->geometry().top() + top, width,
                                 lineHeight);
                // Later children lie above the label.
                for (qsizetype i = children.indexOf(label) + 1; i < children.size(); ++i) {
                    QWidget* other = children[i];
                    // Shape frames are allowed to lie over a caption. Widgets that do not touch
                    // the label at all are skipped as well.
                    if (qobject_cast<caldrina::ShapeFrame*>(other) != nullptr ||
                        !other->geometry().intersects(label->geometry()))
                        continue;
                    QVERIFY2(!other->geometry().intersects(text),
                             qPrintable(label->objectName() + " under " + other->objectName()));
                }
            }
        }
        for (auto* button : form().findChildren<caldrina::WrapButton*>()) {
            const QFontMetrics metrics(button->font());
            // Asks the button for its own rectangle and flags, so the measurement breaks lines
            // under the same conditions as the button describes. One pixel of extra width is
            // tolerated.
            const QRect needed =
                metrics.boundingRect(button->CaptionRect(), button->CaptionFlags(), button->text());
            QVERIFY2(needed.width() <= button->CaptionRect().width() + 1,
                     qPrintable(button->objectName()));
            QVERIFY2(needed.height() <= button->height(), qPrintable(button->objectName()));
        }
        // The size hint of a radio button counts the round indicator and the gap as well as the
        // text, so it is the right width to compare with.
        for (QRadioButton* option : form().findChildren<QRadioButton*>())
            QVERIFY2(option->sizeHint().width() <= option->width(),
                     qPrintable(QStringLiteral("%1 needs %2")
                                    .arg(option->objectName())
                                    .arg(option->sizeHint().width())));
    }

    // Where Liberation Sans is missing, a wider font (DejaVu Sans) would need
    // four lines for the wrapping caption and cut its last word: it is
    // narrowed instead, and its text stays as it is.
    void wrappedCaptionFitsWithASubstituteFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fitsAsLaidOut");
        QTest::newRow("Liberation Sans, as laid out") << "Liberation Sans" << true;
        QTest::newRow("DejaVu Sans, wider") << "DejaVu Sans" << false;
    }
    void wrappedCaptionFitsWithASubstituteFont()
    {
        QFETCH(QString, family);
        QFETCH(bool, fitsAsLaidOut);
        // Skips just this row; the row of the other font still runs. Without the check Qt would
        // quietly substitute a font, and the measurement would say nothing about the family named.
        if (!QFontDatabase::families().contains(family))
            QSKIP("font not installed");
        QLabel* label = Label("Label61");
        const QString text = label->text();
        QFont font = caldrina::BoldFont();
        font.setFamily(family);
        const QRect box = label->contentsRect();
        const int flags = static_cast<int>(label->alignment()) | Qt::TextWordWrap;
        // Tests the premise before the helper: unchanged, Liberation Sans must fit the box and
        // DejaVu Sans must not. If the second fitted as well, the rest of that row would prove
        // nothing about narrowing.
        QCOMPARE(box.contains(QFontMetrics(font).boundingRect(box, flags, text)), fitsAsLaidOut);

        caldrina::SetFittedWrappedText(label, text, font);
        QCOMPARE(label->text(), text);
        QVERIFY(label->wordWrap());
        // Measured with the font that the label ended up with, not the one passed in, because the
        // helper may have changed it.
        const QRect needed = QFontMetrics(label->font()).boundingRect(box, flags, text);
        QVERIFY2(box.contains(needed), qPrintable(QStringLiteral("needs %1 x %2 in %3 x %4")
                                                      .arg(needed.width())
                                                      .arg(needed.height())
                                                      .arg(box.width())
                                                      .arg(box.height())));
        // Cuts both ways: a font that fits must be left exactly as it was, and one that does not
        // must have been changed. The family check after it rules out a fit obtained by switching
        // to another family.
        QCOMPARE(label->font() == font, fitsAsLaidOut);
        QCOMPARE(label->font().family(), family);
    }

    void fieldsAreNamedByTheirCaptions()
    {
        // The buddy link ties a caption to its field, and assistive tools read out the accessible
        // name. The name repeats the caption, so a reworded caption has to change here too.
        QCOMPARE(Label("Label8")->buddy(), form().Text2);
        QCOMPARE(form().Text2->accessibleName(), QStringLiteral("ft="));
        QCOMPARE(form().Text14->accessibleName(), QStringLiteral("f"));
        QCOMPARE(form().Text1->accessibleName(), QString::fromUtf8("\u03B6 ="));
        for (QLabel* result : {form().Label12, form().Label13, form().Label19, form().Label22,
                               form().Label28, form().Label35, form().Label44, form().Label50})
            QVERIFY2(!result->accessibleDescription().isEmpty(), qPrintable(result->objectName()));
    }

    void optionButtonsFormOneExclusiveGroup()
    {
        Click(form().Option2);
        Click(form().Option5);
        QVERIFY(form().Option5->isChecked());
        QVERIFY(!form().Option2->isChecked());
        Click(form().Option5);  // a second click keeps it selected
        QVERIFY(form().Option5->isChecked());
    }

    // ------------------------------------------------------------ "Calcola"

    void designShowsItsResults_data()
    {
        // inputs go into Text1 to Text5 in this order. The expected least gain agrees with 20
        // log10(2 - z²): z = 0.5 gives 1.75, or 4.86 dB, and z = 1 gives 1, or 0.00 dB.
        QTest::addColumn<QStringList>("inputs");    // z, ft, A, C, RA
        QTest::addColumn<QStringList>("captions");  // Label12, Label13, Label19, Label22
        // The expected RB agrees with RA times (gain - 1), the gain being a plain factor: 20 dB is
        // 10, so 10 * 9 = 90 kohm, written 900.00E-01.
        QTest::newRow("start-up values")
            << QStringList{"0.707106781", "1000", "20", "10", "10"}
            << QStringList{Localised("3.52"), "439.34E-02", "576.55E-01", "900.00E-01"};
        // A gain exactly equal to the least one is still accepted. The two resistors then come out
        // equal, and RB is zero because a factor of 1 needs none.
        QTest::newRow("z 1 at the least gain")
            << QStringList{"1", "1000", "0", "10", "10"}
            << QStringList{Localised("0.00"), "102.43E-01", "102.43E-01", "000.00E+00"};
        QTest::newRow("z 0.5 gain 6 dB")
            << QStringList{"0.5", "1000", "6", "10", "10"}
            << QStringList{Localised("4.86"), "203.42E-01", "201.48E-01", "995.26E-02"};
        // -3 dB is a factor of about 0.708, so RB = 10 * (0.708 - 1), about -2.92 kohm. The
        // negative value is shown with its sign and not refused.
        QTest::newRow("negative RB keeps its digits")
            << QStringList{"1.2", "1000", "-3", "10", "10"}
            << QStringList{Localised("-5.04"), "501.59E-02", "125.95E-01", "-292.05E-02"};
        // RA sets RB alone: R1 and R2 are those of "z 0.5 gain 6 dB".
        QTest::newRow("1.5.7 counts as 1.5")
            << QStringList{"0.5", "1000", "6", "10", "1.5.7"}
            << QStringList{Localised("4.86"), "203.42E-01", "201.48E-01", "149.29E-02"};
    }
    void designShowsItsResults()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, captions);
        for (int i = 0; i < 5; ++i)
            Type(Edit(qPrintable(QStringLiteral("Text%1").arg(i + 1))), inputs[i]);
        QCOMPARE(ClickAnswering(form().Command1), QStringList());
        const QList<QLabel*> labels = {form().Label12, form().Label13, form().Label19,
                                       form().Label22};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(labels[i]->text(), captions[i]);
        // The design results carry "." in every locale.
        for (QLabel* label : {form().Label13, form().Label19, form().Label22})
            QVERIFY(label->text().contains(QLatin1Char('.')));
    }

    void designChecksEachFieldInOrder_data() { FieldCheckRows(DesignFields(), "1,5"); }
    void designChecksEachFieldInOrder()
    {
        QFETCH(int, first);
        QFETCH(QString, bad);
        const QList<FieldRow>& rows = DesignFields();
        // Every later field is bad as well: only the first is reported.
        for (qsizetype j = first; j < rows.size(); ++j)
            Edit(rows[j].field)->setText(bad);
        // No design has been run in this window, so the snapshot is blank: a refused first attempt
        // must not fill in any caption.
        const QStringList before = ResultTexts();
        QCOMPARE(ClickAnswering(form().Command1), QStringList{Expected(rows[first], bad)});
        QCOMPARE(ResultTexts(), before);
    }

    void designRefusesTooLittleGainAfterShowingTheLeast()
    {
        // A good run first, so that there are older resistor values which the refused run could
        // wrongly overwrite.
        QCOMPARE(ClickAnswering(form().Command1), QStringList());
        const QString r1 = form().Label13->text();
        Type(form().Text3, QStringLiteral("3"));
        // With z = 0.5 the least gain is 4.86 dB, above the 3 dB asked for. Only Label12 takes the
        // new value, telling the user how far to go, while R1 and RB keep those of the earlier
        // run.
        Type(form().Text1, QStringLiteral("0.5"));
        const QStringList shown = ClickAnswering(form().Command1);
        QCOMPARE(shown,
                 QStringList{"Devi aumentare A, espresso in dB, per ottenere soluzioni reali"});
        QCOMPARE(form().Label12->text(), Localised("4.86"));
        QCOMPARE(form().Label13->text(), r1);
        QCOMPARE(form().Label22->text(), QStringLiteral("900.00E-01"));
    }

    // z just below the square root of 2 puts the least gain far below 0 dB:
    // the caption is narrowed to its small box, not clipped.
    void aLongLeastGainFitsItsBox()
    {
        // The square of this value falls short of 2 by about 6.7E-9, and 20 log10 of that is about
        // -163.46 dB. That makes seven characters for a label 29 pixels wide.
        Type(form().Text1, QStringLiteral("1.41421356"));
        QCOMPARE(ClickAnswering(form().Command1), QStringList());
        QLabel* least = form().Label12;
        QCOMPARE(least->text(), Localised("-163.46"));
        // indent() is negative when none is set. Cutting it off at 0 keeps that from adding a
        // pixel to the room.
        const int room = least->contentsRect().width() - std::max(0, least->indent());
        QVERIFY2(least->fontMetrics().horizontalAdvance(least->text()) <= room,
                 qPrintable(least->text()));
    }

    void designRefusesAnOverflowingField()
    {
        Type(form().Text1, QStringLiteral("1e999"));
        // 1e999 is a well-formed number but too large for a double. It must be reported as a wrong
        // entry, and before the least gain is worked out, which is why Label12 stays blank.
        QCOMPARE(ClickAnswering(form().Command1), QStringList{DesignFields()[0].invalid});
        QCOMPARE(form().Label12->text(), QString());
    }

    void messagesAreThePlainOkBox()
    {
        // Text6 is the first field that the verification checks, so emptying it is enough to raise
        // exactly one message.
        form().Text6->clear();
        const QList<ShownMessage> shown = AnswerMessageBoxes([this] { Click(form().Command6); });
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].isMessageBox);
        QCOMPARE(shown[0].caption, QStringLiteral("Caldrina"));
        QCOMPARE(shown[0].icon, QMessageBox::NoIcon);
        QCOMPARE(shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The set of standard buttons does not list custom ones, so the count is checked too: a
        // box with Ok and one extra button would pass the line above.
        QCOMPARE(shown[0].buttonCount, 1);
        QCOMPARE(shown[0].text,
                 QStringLiteral("Hai dimenticato di scrivere il valore di C1 in nF"));
    }

    // ------------------------------------------------------------ verification

    void verificationShowsTheResponse_data()
    {
        // The three captions are the modulus and the phase at f, then a peak value. The last does
        // not depend on f, which is why it reads 1.6 in all the rows, with one decimal where the
        // others have two.
        QTest::addColumn<QString>("f");
        QTest::addColumn<QStringList>("captions");  // Label35, Label44, Label50
        QTest::newRow("worked example")
            << "1000" << QStringList{Localised("1.48"), Localised("-55.79"), Localised("1.6")};
        // Once the lag passes 90 degrees the phase is shown 180 higher: 71.83 stands for -108.17,
        // going on from the -55.79 at 1 kHz.
        QTest::newRow("folded phase at 2 kHz")
            << "2000" << QStringList{Localised("0.85"), Localised("71.83"), Localised("1.6")};
        QTest::newRow("DC gain") << "0"
                                 << QStringList{Localised("1.59"), Localised("0.00"),
                                                Localised("1.6")};
    }
    void verificationShowsTheResponse()
    {
        QFETCH(QString, f);
        QFETCH(QStringList, captions);
        TypeExampleCircuit();
        Type(form().Text14, f);
        QCOMPARE(ClickAnswering(form().Command6), QStringList());
        QCOMPARE((QStringList{form().Label35->text(), form().Label44->text(),
                              form().Label50->text()}),
                 captions);
    }

    void verificationChecksEachFieldInOrder_data() { FieldCheckRows(CircuitFields(), "1 0"); }
    void verificationChecksEachFieldInOrder()
    {
        QFETCH(int, first);
        QFETCH(QString, bad);
        const QList<FieldRow>& rows = CircuitFields();
        TypeExampleCircuit();
        // This run must succeed: it fills the captions, so that the comparison at the end can tell
        // "left alone" from "wiped".
        QCOMPARE(ClickAnswering(form().Command6), QStringList());
        const QStringList before = ResultTexts();
        for (qsizetype j = first; j < rows.size(); ++j)
            Edit(rows[j].field)->setText(bad);
        QCOMPARE(ClickAnswering(form().Command6), QStringList{Expected(rows[first], bad)});
        QCOMPARE(ResultTexts(), before);
    }

    void verificationRefusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("Avo 0 before fc 0") << "Text11" << "0E3" << "Avo non può essere zero!";
        QTest::newRow("fc 0") << "Text12" << "0" << "fc non può essere zero!";
        // A lone sign passes the check of the entry and counts as 0, so it is the test for zero
        // that stops it, with its own message.
        QTest::newRow("RA 0") << "Text9" << "-" << "RA non può essere zero!";
        QTest::newRow("N rounds to 0") << "Text15" << "0.5"
                                       << "Il numero di campioni N deve essere compreso tra 1 e 1000000!";
        // Far more than a 32-bit integer holds. The value must meet the range check as it is,
        // because after wrapping round it could land between 1 and 1000000.
        QTest::newRow("N beyond 32 bits") << "Text15" << "1e10"
                                          << "Il numero di campioni N deve essere compreso tra 1 e 1000000!";
        // 1e307 fits a double, whose limit is about 1.8E308, but a thousand times as much, as the
        // step from kohm to ohm needs, does not. The entry is then reported like an unreadable
        // one.
        QTest::newRow("R1 overflows") << "Text7" << "1e307" << CircuitFields()[1].invalid;
        QTest::newRow("f beyond a double") << "Text14" << "1e999" << CircuitFields()[8].invalid;
        // clang-format on
    }
    void verificationRefusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TypeExampleCircuit();
        QCOMPARE(ClickAnswering(form().Command6), QStringList());
        const QStringList before = ResultTexts();
        if (field == QLatin1String("Text11"))
            form().Text12->setText(QStringLiteral("0"));
        Edit(qPrintable(field))->setText(text);
        QCOMPARE(ClickAnswering(form().Command6), QStringList{message});
        QCOMPARE(ResultTexts(), before);
    }

    // Extreme values that pass every check: the window may refuse them, but
    // it never shows a number that is not one.
    void hostileInputsNeverShowNanOrInf()
    {
        // The list mixes values near both ends of the double range, a plain zero and fragments
        // such as "-" and "e" that are no full number. Results of one value may still be on show
        // when the next is tried, so a bad caption would not be missed.
        for (const char* value : {"1e300", "-1e300", "1e-300", "0", "-", "e", "+-", "1.7e308"}) {
            for (int i = 1; i <= 15; ++i)
                Edit(qPrintable(QStringLiteral("Text%1").arg(i)))
                    ->setText(QString::fromLatin1(value));
            // All fields got the same text, but the sample count has to lie between 1 and 1000000,
            // or the verification would stop at that check for the values outside the range.
            form().Text15->setText(QStringLiteral("10"));
            // The verification runs twice: once on the extreme values themselves, and again after
            // Command7 has copied the design's fields and results over them. The messages are
            // answered and ignored, since a refusal is a good outcome here.
            for (QPushButton* button : {form().Command1, form().Command4, form().Command6,
                                        form().Command7, form().Command6})
                ClickAnswering(button);
            for (const QString& text : ResultTexts()) {
                QVERIFY2(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive), value);
                QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive), value);
            }
        }
    }

    // ------------------------------------------------------------ helpers

    void suggestedCapacitorBands_data()
    {
        QTest::addColumn<QString>("ft");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("empty") << "" << "000E+00";
        QTest::newRow("not a number") << "abc" << "000E+00";
        QTest::newRow("negative") << "-3" << "000E+00";
        QTest::newRow("0.5 is below every band") << "0.5" << "000E+00";
        QTest::newRow("just above 0.5") << "0.5001" << "100E+02";
        QTest::newRow("comma reads the integer part") << "2,5" << "100E+02";
        // Each band includes its upper end: 5 still gives 100E+02, while 5.0001 already gives
        // 100E+01. The rows for 50, 500, 5000, 50000 and 100000 test the closed end of the other
        // bands.
        QTest::newRow("5 closes its band") << "5" << "100E+02";
        QTest::newRow("just above 5") << "5.0001" << "100E+01";
        QTest::newRow("50") << "50" << "100E+01";
        QTest::newRow("500") << "500" << "100E+00";
        // Read as 1000 this falls in the band up to 5000. Had the reading stopped at the blank,
        // the 1 would have given 100E+02.
        QTest::newRow("blanks are skipped") << "1 000" << "100E-01";
        QTest::newRow("5000") << "5000" << "100E-01";
        QTest::newRow("50000") << "50000" << "270E-02";
        QTest::newRow("100000") << "100000" << "180E-02";
        QTest::newRow("100001") << "100001" << "100E-03";
        // clang-format on
    }
    void suggestedCapacitorBands()
    {
        QFETCH(QString, ft);
        QFETCH(QString, caption);
        form().Text2->setText(ft);
        QCOMPARE(ClickAnswering(form().Command4), QStringList());
        QCOMPARE(form().Label28->text(), caption);
        // Reading past blanks and letters must not tidy up the field itself.
        QCOMPARE(form().Text2->text(), ft);
    }

    void clearThenCopyGivesEmptyFields()
    {
        // Fills all the results first: design, suggested capacitor, copy into the circuit fields,
        // then a verification, which runs without a message because the copy has supplied the
        // missing values.
        QCOMPARE(ClickAnswering(form().Command1), QStringList());
        Click(form().Command4);
        Click(form().Command7);
        QCOMPARE(ClickAnswering(form().Command6), QStringList());
        form().Option3->setChecked(true);
        form().Combo1->setCurrentIndex(2);
        const QString least = form().Label12->text();
        const QString suggested = form().Label28->text();

        Click(form().Command2);
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(Edit(qPrintable(QStringLiteral("Text%1").arg(i)))->text(), QString());
        for (QLabel* label : {form().Label13, form().Label19, form().Label22, form().Label35,
                              form().Label44, form().Label50})
            QCOMPARE(label->text(), QString());
        // Clearing empties the fields and six results but spares the least gain, the suggested
        // capacitor, the chosen option and the plot range.
        QCOMPARE(form().Label12->text(), least);
        QCOMPARE(form().Label28->text(), suggested);
        QVERIFY(form().Option3->isChecked());
        QCOMPARE(form().Combo1->currentText(), QStringLiteral("100 Hz"));

        form().Text4->setText(QStringLiteral("x"));  // whatever stands there is copied
        Click(form().Command7);
        QCOMPARE(form().Text6->text(), QStringLiteral("x"));
        QCOMPARE(form().Text13->text(), QStringLiteral("x"));
        // These take R1, R2, RA and RB, which are blank after the clearing. The copy passes on
        // blanks too and leaves no older value standing.
        for (const char* name : {"Text7", "Text8", "Text9", "Text10"})
            QCOMPARE(Edit(name)->text(), QString());
    }

    void exampleValuesRefillTheirFieldsOnly()
    {
        // Clearing first shows which fields the example values fill: nine of them. Text6 keeps the
        // 7 typed here, and the other circuit values stay blank.
        Click(form().Command2);
        form().Text6->setText(QStringLiteral("7"));
        Click(form().Command9);
        const QStringList expected = {"0.707106781", "1000", "20", "10",   "10",
                                      "7",           "",     "",   "",     "",
                                      "200000",      "3",    "",   "1000", "1000"};
        for (int i = 0; i < 15; ++i)
            QCOMPARE(Edit(qPrintable(QStringLiteral("Text%1").arg(i + 1)))->text(), expected[i]);
    }

    // The design, copied into the verification fields, is checked at ft: the
    // modulus there is 0.707 of the pass-band gain of 20 dB.
    void designCopiedAndVerifiedEndToEnd()
    {
        QCOMPARE(ClickAnswering(form().Command1), QStringList());
        Click(form().Command7);
        // The design works with C1 = C2, so its one capacitor goes into both circuit fields.
        QCOMPARE(form().Text6->text(), QStringLiteral("10"));
        QCOMPARE(form().Text13->text(), QStringLiteral("10"));
        // The caption is copied as it stands, with "." and an exponent, so the verification has to
        // accept that form in every locale. Changing the format of the design results affects this
        // path.
        QCOMPARE(form().Text7->text(), QStringLiteral("439.34E-02"));
        QCOMPARE(form().Text8->text(), QStringLiteral("576.55E-01"));
        QCOMPARE(form().Text9->text(), QStringLiteral("10"));
        QCOMPARE(form().Text10->text(), QStringLiteral("900.00E-01"));
        QCOMPARE(ClickAnswering(form().Command6), QStringList());
        bool ok = false;
        const double atFt = QLocale::system().toDouble(form().Label35->text(), &ok);
        QVERIFY(ok);
        // 20 dB is a factor of 10, and 0.707 of it is 7.07. The tolerance leaves room for the two
        // decimals of the caption and the rounded resistor values.
        QVERIFY2(std::abs(atFt - 7.07) < 0.05, qPrintable(form().Label35->text()));
        const double peak = QLocale::system().toDouble(form().Label50->text(), &ok);
        QVERIFY(ok);
        QVERIFY2(std::abs(peak - 10.0) < 0.15, qPrintable(form().Label50->text()));
    }

    // ------------------------------------------------------------ the end

    void exitHidesEveryWindow()
    {
        QWidget other;  // stands for a plot window
        other.show();
        // Waits until the window is really on screen. Otherwise the check that it is hidden
        // afterwards could pass without the button having done anything.
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        Click(form().Command3);
        QVERIFY(!form().isVisible());
        QVERIFY(!other.isVisible());
    }

    void closingTheWindowEndsLikeExit()
    {
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // close() returns true only if the window accepts the request. The window without a parent
        // must go as well, as it does with the button.
        QVERIFY(form().close());
        QVERIFY(!other.isVisible());
    }
};

// Supplies the main function that runs the class. The .moc file has to be included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
CALDRINA_TEST_MAIN(Form1Test)
#include "form1_test.moc"
