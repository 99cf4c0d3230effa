// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>

// A run-time error as the game reports it: a number and a description. The numbers are
// the classic ones a teacher may quote back to us on the phone ("error 380").
class GameError : public std::exception {
    Q_DECLARE_TR_FUNCTIONS(GameError)

public:
    enum Number : int {
        InvalidProcedureCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        FileNotFound = 53,
        FileAlreadyOpen = 55,
        DeviceIOError = 57,
        DiskFull = 61,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
        InvalidPropertyValue = 380,
    };

    explicit GameError(int number);
    GameError(int number, QString description);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

    // The standard description of an error number ("Overflow" for 6).
    static QString describe(int number);
    // Any other exception that escapes a game step is reported as one of ours.
    static GameError from(const std::exception &e);

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

[[noreturn]] void raiseError(int number);
