// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestPlatform.h"

#include "platform/NativeServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

// A queued failure is taken before anything else, so a box that fails is neither added to shown
// nor passed to onShow; failures and answers are each used once, in the order they were queued.
MsgResult ScriptedMsgBox::show(const MsgRequest &request)
{
    if (!m_failures.empty()) {
        const int number = m_failures.front();
        m_failures.pop_front();
        throw GameError(number);
    }
    shown.append(request);
    if (onShow)
        onShow(request);
    // OK boxes take nothing from the answer queue, so answers queued for Yes/No boxes stay lined
    // up with those boxes even when OK boxes come between them.
    if (request.buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    if (m_answers.empty())
        return MsgResult::Yes;
    const MsgResult answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

// Titles in the order the boxes were shown; boxes that raised an error are not among them.
QStringList ScriptedMsgBox::titles() const
{
    QStringList result;
    for (const MsgRequest &r : shown)
        result.append(r.title);
    return result;
}

// The fallback generator is made on first need by either randomize or rnd, so a seed given before
// any rnd call reaches the generator that rnd later falls back on; the queued values are left as
// they are.
void ScriptedRandom::randomize(double seed)
{
    ++randomizeCalls;
    if (!m_fallback)
        m_fallback = std::make_unique<MixingRandom>(12345);
    m_fallback->randomize(seed);
}

// Every call is counted, whether it takes a queued value or the fallback's; the fallback only
// advances once the queue is empty.
float ScriptedRandom::rnd()
{
    ++rndCalls;
    if (!values.empty()) {
        const float v = values.front();
        values.pop_front();
        return v;
    }
    if (!m_fallback)
        m_fallback = std::make_unique<MixingRandom>(12345);
    return m_fallback->rnd();
}

// The preset is kept even when the player cancels; an empty chooseSize is answered with the
// preset's own size.
float ScriptedFontPicker::showFont(const FontChoice &preset, QWidget *)
{
    presets.append(preset);
    return chooseSize ? *chooseSize : preset.size;
}

// Opens and saves share one queue of paths and one count, so a test lists its answers in the order
// the game asks, whichever kind of picker it asks for.
QString ScriptedFilePicker::openFile(QWidget *, const QString &, const QString &)
{
    ++asked;
    return paths.isEmpty() ? QString() : paths.takeFirst();
}

// Only saves note the suggested path, and they note it even when the queue is empty and the answer
// is a cancel.
QString ScriptedFilePicker::saveFile(QWidget *, const QString &, const QString &suggestedPath, const QString &)
{
    ++asked;
    suggested.append(suggestedPath);
    return paths.isEmpty() ? QString() : paths.takeFirst();
}

// Access is checked before the key, so asking to write a key that does not exist still gets
// ErrorAccessDenied. A handle is the key's 1-based place in m_handles: the third successful open
// gives 3, and opening one key twice gives two handles.
long FakeRegistry::openKey(std::uint32_t root, const QByteArray &keyName, std::uint32_t access, Key *key)
{
    // Noted even when the request is then refused.
    lastAccess = access;
    // Asking for more than reading is refused, as for an ordinary account.
    if ((access & ~KeyRead) != 0)
        return ErrorAccessDenied;
    if (root != HKeyLocalMachine || !keys.contains(keyName))
        return ErrorFileNotFound;
    ++openCount;
    m_handles.append(keyName);
    *key = static_cast<Key>(m_handles.size());
    return 0;
}

// As with the Windows call, *length comes in as the buffer's room; a larger value writes its
// needed size back with ErrorMoreData and copies nothing, so the caller can grow the buffer and
// ask again. The type is set in both cases.
long FakeRegistry::queryValue(Key key, const QByteArray &valueName, std::uint32_t *type, QByteArray *buffer,
                              std::uint32_t *length)
{
    // Handle 0 and any handle past the last open are refused; the rest map back to a key name
    // through key - 1.
    if (key == 0 || key > static_cast<Key>(m_handles.size()))
        return 6; // invalid handle
    const auto values = keys.value(m_handles[key - 1]);
    if (!values.contains(valueName))
        return ErrorFileNotFound;
    const Value &v = values[valueName];
    *type = v.type;
    if (static_cast<std::uint32_t>(v.data.size()) > *length) {
        *length = static_cast<std::uint32_t>(v.data.size());
        return ErrorMoreData;
    }
    std::copy(v.data.begin(), v.data.end(), buffer->begin());
    *length = static_cast<std::uint32_t>(v.data.size());
    return 0;
}

// Counts every close; the handle is not checked.
long FakeRegistry::closeKey(Key)
{
    ++closeCount;
    return 0;
}

// Every request lands in attempted; it reaches started only when succeeds is set and the path
// names an existing file, so a folder or a missing path fails.
bool RecordingLauncher::start(const QString &program)
{
    attempted.append(program);
    if (!succeeds || !QFileInfo(program).isFile())
        return false;
    started.append(program);
    return true;
}

// Every attempt is counted, even one refused because the microphone is absent or will not open.
bool ScriptedMicrophone::start(int sampleRate, Receiver receiver, Lost lost)
{
    ++starts;
    if (!present || !opens)
        return false;
    m_receiver = std::move(receiver);
    m_lost = std::move(lost);
    m_rate = sampleRate;
    // Each start replays sound from its first sample.
    m_at = 0;
    // The first batch is posted with no delay, so nothing is delivered before start returns; the
    // weak pointer to m_alive makes a posted call do nothing once the microphone is destroyed.
    QTimer::singleShot(0, [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.lock())
            deliver();
    });
    return true;
}

void ScriptedMicrophone::stop()
{
    // Clearing the receiver ends the deliveries: a batch already posted finds no receiver and
    // returns. lost is not called here.
    ++stops;
    m_receiver = nullptr;
    m_lost = nullptr;
}

void ScriptedMicrophone::unplug()
{
    // present is cleared and both callbacks dropped before lost runs, so a lost handler that tries
    // to start again is refused and one that calls stop finds nothing left to end.
    present = false;
    const Lost lost = m_lost;
    m_receiver = nullptr;
    m_lost = nullptr;
    if (lost)
        lost();
}

void ScriptedMicrophone::deliver()
{
    if (!m_receiver)
        return;
    // 10 ms at a time, quiet once the sound is over; as fast as the event loop runs.
    std::vector<std::int16_t> batch(std::size_t(m_rate / 100), 0);
    // A batch holds m_rate / 100 samples, e.g. 220 at 22,050 Hz; past the end of sound the rest
    // stays 0, and batches keep coming for as long as a receiver listens.
    for (std::size_t i = 0; i < batch.size() && m_at + i < sound.size(); ++i)
        batch[i] = sound[m_at + i];
    m_at += batch.size();
    // Copied first because the receiver may stop the microphone and clear m_receiver while it
    // runs; the check after the call then ends the chain.
    const Receiver receiver = m_receiver;
    receiver(batch.data(), batch.size());
    if (m_receiver)
        QTimer::singleShot(intervalMs, [this, alive = std::weak_ptr<bool>(m_alive)] {
            if (alive.lock())
                deliver();
        });
}

TestPlatform::TestPlatform(const QString &programFolder, const QString &fonts)
{
    // parts() reads the doubles and folders declared before m_platform, so the platform holds the
    // same shared doubles the test scripts and inspects through these members.
    m_platform = std::make_unique<Platform>(parts(programFolder, fonts));
}

// An empty program folder means the test binary's own folder; an empty fonts folder means a fonts
// subfolder of the temporary fontsFolder. Every call hands out the same doubles, so a second
// platform built from these parts shares their queues and records.
Platform::Parts TestPlatform::parts(const QString &programFolder, const QString &fonts)
{
    Platform::Parts parts;
    parts.msgBox = msg;
    parts.clock = clock;
    parts.random = random;
    parts.sound = sound;
    parts.beeper = beeper;
    parts.fontPicker = fontPicker;
    parts.filePicker = filePicker;
    parts.registry = registry;
    parts.launcher = launcher;
    parts.systemFonts = systemFonts;
    parts.microphone = microphone;
    parts.voicesFolder = voicesFolder();
    parts.settingsFile = settingsFile();
    parts.progressFile = progressFile();
    parts.programFolder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    parts.fontsFolder = fonts.isEmpty() ? fontsFolder.filePath(QStringLiteral("fonts")) : fonts;
    return parts;
}

namespace {
// Keeps the native services and only moves the fonts folder, the voices, the settings and the
// progress file into the two temporary folders.
Platform::Parts nativeWithFoldersIn(const QTemporaryDir &fonts, const QTemporaryDir &user)
{
    Platform::Parts parts = Platform::nativeParts();
    parts.fontsFolder = fonts.path();
    parts.voicesFolder = user.filePath(QStringLiteral("voices"));
    parts.settingsFile = user.filePath(QStringLiteral("lumarek.conf"));
    parts.progressFile = user.filePath(QStringLiteral("progress.sqlite"));
    return parts;
}
} // namespace

// platform needs fontsFolder and userFolder, and fonts needs platform; members are initialised in
// declaration order, which RealMachine's declarations follow.
RealMachine::RealMachine()
    : platform(nativeWithFoldersIn(fontsFolder, userFolder)), fonts(platform.dataFolder(), platform.files())
{}

void copyProgramFiles(const QString &to)
{
    const QString from = QCoreApplication::applicationDirPath();
    QDirIterator it(from + QStringLiteral("/Sounds"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
    for (const char *font : {"Vilnad__.ttf", "Ksavyadd.ttf"})
        QFile::copy(from + QLatin1Char('/') + QLatin1String(font), to + QLatin1Char('/') + QLatin1String(font));
}
