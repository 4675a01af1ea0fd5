// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each row of the main window's layout names both the member it fills and the
// object name of its control; the handlers go through the members, the tests
// and assistive tools through the names, so the two must be the same control.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>
#include <vector>

#include "form1.h"
#include "testsupport.h"
#include "widgets.h"

using caldrina::Form1;

namespace {

std::vector<std::pair<QString, QWidget*>> Members(const Form1& f)
{
    return {
        {"Text1", f.Text1},       {"Text2", f.Text2},       {"Text3", f.Text3},
        {"Text4", f.Text4},       {"Text5", f.Text5},       {"Text6", f.Text6},
        {"Text7", f.Text7},       {"Text8", f.Text8},       {"Text9", f.Text9},
        {"Text10", f.Text10},     {"Text11", f.Text11},     {"Text12", f.Text12},
        {"Text13", f.Text13},     {"Text14", f.Text14},     {"Text15", f.Text15},
        {"Command1", f.Command1}, {"Command2", f.Command2}, {"Command3", f.Command3},
        {"Command4", f.Command4}, {"Command5", f.Command5}, {"Command6", f.Command6},
        {"Command7", f.Command7}, {"Command8", f.Command8}, {"Command9", f.Command9},
        {"Option1", f.Option1},   {"Option2", f.Option2},   {"Option3", f.Option3},
        {"Option4", f.Option4},   {"Option5", f.Option5},   {"Option6", f.Option6},
        {"Combo1", f.Combo1},     {"Combo2", f.Combo2},     {"Label12", f.Label12},
        {"Label13", f.Label13},   {"Label19", f.Label19},   {"Label22", f.Label22},
        {"Label28", f.Label28},   {"Label35", f.Label35},   {"Label44", f.Label44},
        {"Label50", f.Label50},   {"Image1", f.Image1},
    };
}

}  // namespace

class MembersTest : public QObject {
    Q_OBJECT
private slots:
    void everyMemberIsTheControlOfItsName()
    {
        caldrina::Modulo1 state;
        const Form1 form(state);
        for (const auto& [name, widget] : Members(form)) {
            QVERIFY2(widget != nullptr, qPrintable(name + " is not set"));
            QCOMPARE(widget->objectName(), name);
            QVERIFY(widget->parentWidget() == &form);
        }
    }

    // Every control has a name, and a name found by findChild is the one
    // control of that name.
    void everyControlHasANameOfItsOwn()
    {
        caldrina::Modulo1 state;
        const Form1 form(state);
        QStringList names;
        for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString name = child->objectName();
            QVERIFY2(!name.isEmpty(), child->metaObject()->className());
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.append(name);
        }
    }
};

CALDRINA_TEST_MAIN(MembersTest)
#include "members_test.moc"
