// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/FileLookup.h"
#include "platform/MsgBox.h"
#include "platform/Services.h"

#include <QString>

#include <memory>

// What the game asks of the machine it runs on, in one place: message boxes, the clock and
// the random generator, sound, the beep, the font picker, the registry, starting other
// programs, the fonts the system holds, the microphone, and the folders and files it reads
// and writes. The program builds one from the real implementations; tests build one from
// doubles. Every part must be given.
class Platform {
public:
    struct Parts {
        std::shared_ptr<MsgBox> msgBox;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<Random> random;
        std::shared_ptr<SoundOutput> sound;
        std::shared_ptr<Beeper> beeper;
        std::shared_ptr<FontPicker> fontPicker;
        std::shared_ptr<FilePicker> filePicker;
        std::shared_ptr<Registry> registry;
        std::shared_ptr<Launcher> launcher;
        std::shared_ptr<SystemFonts> systemFonts;
        std::shared_ptr<Microphone> microphone;
        // The folder that holds the program file, as the system reports it.
        QString programFolder;
        // The folder of the game's files (the Sounds folder and the two fonts); found from
        // the program folder when left empty (see findDataFolder).
        QString dataFolder;
        // Where the Hebrew font files are copied so that the system knows them.
        QString fontsFolder;
        // Where the voices recorded in the game live, one folder each.
        QString voicesFolder;
        // The file that keeps the player's choices between runs (the voice the game speaks with).
        QString settingsFile;
        // The children's progress, kept once a child is added.
        QString progressFile;
    };

    explicit Platform(Parts parts);

    // The real implementations over Qt and the operating system.
    static Parts nativeParts();

    MsgBox &msgBox() const { return *m_parts.msgBox; }
    Clock &clock() const { return *m_parts.clock; }
    Random &random() const { return *m_parts.random; }
    SoundOutput &sound() const { return *m_parts.sound; }
    Beeper &beeper() const { return *m_parts.beeper; }
    FontPicker &fontPicker() const { return *m_parts.fontPicker; }
    FilePicker &filePicker() const { return *m_parts.filePicker; }
    Registry &registry() const { return *m_parts.registry; }
    Launcher &launcher() const { return *m_parts.launcher; }
    SystemFonts &systemFonts() const { return *m_parts.systemFonts; }
    Microphone &microphone() const { return *m_parts.microphone; }
    const QString &programFolder() const { return m_parts.programFolder; }
    const QString &dataFolder() const { return m_parts.dataFolder; }
    const QString &fontsFolder() const { return m_parts.fontsFolder; }
    const QString &voicesFolder() const { return m_parts.voicesFolder; }
    const QString &settingsFile() const { return m_parts.settingsFile; }
    const QString &progressFile() const { return m_parts.progressFile; }
    FileLookup &files() { return m_files; }

private:
    Parts m_parts;
    FileLookup m_files;
};

// The folder of the game's files: the program folder itself when it holds the Sounds folder
// (the build tree, an unpacked folder), else the installed data folder found from it
// (../share/lumarek) when there is one, else the program folder all the same.
QString findDataFolder(const QString &programFolder);

// The fonts folder of this operating system: "C:\Windows\Fonts" on Windows, the user's
// own fonts folder elsewhere ($XDG_DATA_HOME/fonts on Linux, ~/Library/Fonts on macOS);
// empty where the user has no home folder, so that nothing is copied.
QString systemFontsFolder();

// The user's data folder ($XDG_DATA_HOME, or ~/.local/share when it is unset or relative)
// and config folder ($XDG_CONFIG_HOME, or ~/.config), as the desktop's rules give them.
QString userDataFolder();
QString userConfigFolder();
