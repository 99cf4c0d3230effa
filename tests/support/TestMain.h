// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
// Ending without exit handlers skips the leak check too: run it first.
#define LUMAREK_LEAK_CHECK() __lsan_do_leak_check()
#else
#define LUMAREK_LEAK_CHECK() ((void)0)
#endif

// Like QTEST_MAIN, but the test program ends without running the libraries' exit
// handlers, as the game ends: the sound and microphone threads are never waited for.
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
        LUMAREK_LEAK_CHECK();                                                                                          \
        std::fflush(nullptr);                                                                                          \
        std::_Exit(result);                                                                                            \
    }
