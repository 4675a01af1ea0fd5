#include <QtTest>

#include "form1.h"

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithCaption()
    {
        caldrina::Modulo1 state;
        caldrina::Form1 form(state);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Caldrina"));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
