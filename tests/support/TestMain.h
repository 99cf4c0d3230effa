#pragma once

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// Like QTEST_MAIN, but the test program ends without running the libraries' exit
// handlers: Qt Multimedia's sound-server connection can abort in its own exit handler
// (a race between two of its threads), after every test has passed. The game ends the
// same way.
#define LUMAREK_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        int result = 0;                                                                                                \
        {                                                                                                              \
            TestObject tc;                                                                                             \
            QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
            result = QTest::qExec(&tc, argc, argv);                                                                    \
        }                                                                                                              \
        std::fflush(nullptr);                                                                                          \
        std::_Exit(result);                                                                                            \
    }
