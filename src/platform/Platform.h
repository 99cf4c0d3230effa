#pragma once

#include "platform/MsgBox.h"
#include "platform/Services.h"

#include <QString>

#include <memory>

// What the game asks of the machine it runs on, in one place. The program installs the
// real implementations at start-up; tests put doubles in their place.
struct Platform {
    std::shared_ptr<MsgBox> msgBoxes;
    std::shared_ptr<Clock> clocks;
    std::shared_ptr<Random> randoms;
    std::shared_ptr<SoundOutput> sounds;
    std::shared_ptr<Beeper> beepers;
    std::shared_ptr<FontPicker> fontPickers;
    std::shared_ptr<Registry> registries;
    std::shared_ptr<Launcher> launchers;
    // The folder that holds the program file, as the system reports it.
    QString programFolderPath;
    // Where the Hebrew font files are copied so that the system knows them.
    QString fontsFolderPath;

    MsgBox &msgBox();
    Clock &clock();
    Random &random();
    SoundOutput &sound();
    Beeper &beeper();
    FontPicker &fontPicker();
    Registry &registry();
    Launcher &launcher();
    QString programFolder() const;
    QString fontsFolder() const;

    // The real implementations over Qt and the operating system.
    static Platform native();
};

Platform &platform();

// The fonts folder of this operating system: "C:\Windows\Fonts" on Windows, the user's
// own fonts folder elsewhere ($XDG_DATA_HOME/fonts on Linux, ~/Library/Fonts on macOS).
QString systemFontsFolder();
