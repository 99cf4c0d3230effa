#pragma once

#include "platform/FileLookup.h"
#include "platform/MsgBox.h"
#include "platform/Services.h"

#include <QString>

#include <memory>

// What the game asks of the machine it runs on, in one place: message boxes, the clock and
// the random generator, sound, the beep, the font picker, the registry, starting other
// programs, and the folders it reads and writes. The program builds one from the real
// implementations; tests build one from doubles. Every part must be given.
class Platform {
public:
    struct Parts {
        std::shared_ptr<MsgBox> msgBox;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<Random> random;
        std::shared_ptr<SoundOutput> sound;
        std::shared_ptr<Beeper> beeper;
        std::shared_ptr<FontPicker> fontPicker;
        std::shared_ptr<Registry> registry;
        std::shared_ptr<Launcher> launcher;
        // The folder that holds the program file, as the system reports it.
        QString programFolder;
        // Where the Hebrew font files are copied so that the system knows them.
        QString fontsFolder;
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
    Registry &registry() const { return *m_parts.registry; }
    Launcher &launcher() const { return *m_parts.launcher; }
    const QString &programFolder() const { return m_parts.programFolder; }
    const QString &fontsFolder() const { return m_parts.fontsFolder; }
    FileLookup &files() { return m_files; }

private:
    Parts m_parts;
    FileLookup m_files;
};

// The fonts folder of this operating system: "C:\Windows\Fonts" on Windows, the user's
// own fonts folder elsewhere ($XDG_DATA_HOME/fonts on Linux, ~/Library/Fonts on macOS);
// empty where the user has no home folder, so that nothing is copied.
QString systemFontsFolder();
