// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestPlatform.h"

#include "platform/ErrorReport.h"

#include <QTest>

class TestErrors : public QObject {
    Q_OBJECT
private slots:
    void reportTexts_data();
    void reportTexts();
    void stepsResumeWithTheNextStep();
};

void TestErrors::reportTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    // Every report ends with the same contact sentence, set off by two spaces.
    const QString contact =
        QStringLiteral("  If this problem persists, please contact Brightwick Computer Services at (555) 555-0142.");
    // The standard style puts two spaces between the number and the description.
    QTest::newRow("standard overflow") << 6 << int(ReportStyle::Standard) << QStringLiteral("6  Overflow") + contact;
    QTest::newRow("standard 380") << 380 << int(ReportStyle::Standard)
                                  << QStringLiteral("380  Invalid property value") + contact;
    QTest::newRow("play: no spaces after the number")
        << 53 << int(ReportStyle::Play) << QStringLiteral("53File not found") + contact;
}

void TestErrors::reportTexts()
{
    QFETCH(int, number);
    QFETCH(int, style);
    QFETCH(QString, text);
    TestPlatform doubles;
    // Each row must produce exactly one message, with the fixed title, critical icon and a single
    // OK button.
    showErrorReport(doubles.platform().msgBox(), GameError(number), static_cast<ReportStyle>(style));
    QCOMPARE(doubles.msg->shown.size(), 1);
    const MsgRequest &r = doubles.msg->shown[0];
    QCOMPARE(r.text, text);
    QCOMPARE(r.title, QStringLiteral("Lumarek"));
    QCOMPARE(r.icon, MsgIcon::Critical);
    QCOMPARE(r.buttons, MsgButtons::Ok);
}

// A reporting Steps runs each callable in turn. An error ends only the step it occurs in, so the
// text after raiseError never runs, and it is shown as a message before the next step starts.
void TestErrors::stepsResumeWithTheNextStep()
{
    TestPlatform doubles;
    QStringList ran;
    const Steps steps = Steps::reporting(doubles.platform().msgBox());
    steps([&] { ran << "1"; });
    steps([&] {
        raiseError(GameError::Overflow);
        ran << "never";
    });
    steps([&] { ran << "3"; });
    // An exception that is not a game error is reported as error 5, Invalid procedure call, as the
    // second message shows.
    steps([&] { throw std::runtime_error("unexpected"); });
    steps([&] { ran << "5"; });
    QCOMPARE(ran, QStringList({"1", "3", "5"}));
    QCOMPARE(doubles.msg->shown.size(), 2);
    QVERIFY(doubles.msg->shown[0].text.startsWith(QStringLiteral("6  Overflow")));
    QVERIFY(doubles.msg->shown[1].text.startsWith(QStringLiteral("5  Invalid procedure call")));

    doubles.msg->clear();
    // The silent variant also catches the error but shows nothing.
    Steps::silent()([&] { raiseError(GameError::FileNotFound); });
    QVERIFY(doubles.msg->shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
