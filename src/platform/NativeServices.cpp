// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/NativeServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLibrary>
#include <QProcess>

#include <chrono>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

double SystemClock::timer()
{
    // Seconds since midnight (UTC: it only seeds the generator), cheaply from the system
    // clock, with microseconds.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The count is taken modulo one day of microseconds: at 00:00:01.5 UTC it is 1,500,000, giving
    // 1.5.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    return static_cast<double>(micros % 86'400'000'000LL) / 1e6;
}

// Milliseconds on the wall clock since its epoch; it jumps when the system time is set.
std::int64_t SystemClock::sinceEpoch()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// The steady clock never runs backwards, so differences of two readings measure intervals; its
// zero point carries no meaning.
std::int64_t SystemClock::milliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

namespace {
// Each step is an xor with a right shift followed by a multiply by an odd constant; both are
// invertible on 64 bits, so distinct inputs give distinct outputs.
std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
} // namespace

void MixingRandom::randomize(double seed)
{
    // Copying the bytes takes the double's bit pattern as an integer without a numeric conversion,
    // so seeds such as 0.25 and 0.5 differ; the assert ensures the sizes match.
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    // The whole state is stirred, so a timer reading that repeats leaves no pattern.
    m_state = mix64(m_state ^ mix64(bits + 0x9e3779b97f4a7c15ULL));
}

float MixingRandom::rnd()
{
    // Adding an odd constant modulo 2^64 visits every state once before any repeats.
    m_state += 0x9e3779b97f4a7c15ULL;
    // 24 random bits: exactly representable in single precision, so r < 1 always.
    return static_cast<float>(mix64(m_state) >> 40) * (1.0f / 16777216.0f);
}

namespace {
// A function of the sound module: beside the program in the build tree and an unpacked
// folder; in an install, in the game's own library folder, which the system's library
// search never looks in. Null without the module.
QFunctionPointer resolveInSoundModule(const QString &moduleFolder, const char *symbol)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // An empty module folder means the two default places, tried in order; a given folder is the
    // only place tried.
    const QStringList folders =
        moduleFolder.isEmpty()
            ? QStringList{programFolder, programFolder + QStringLiteral("/" LUMAREK_MODULE_FROM_PROGRAM)}
            : QStringList{moduleFolder};
    for (const QString &folder : folders) {
        QLibrary module(QDir::cleanPath(folder + QStringLiteral("/lumarek-sound")));
        // The first folder whose library loads and holds the symbol wins.
        if (QFunctionPointer function = module.resolve(symbol))
            return function;
    }
    return nullptr;
}
} // namespace

LazySoundOutput::LazySoundOutput(QString moduleFolder) : m_folder(std::move(moduleFolder)) {}

// The object owns the output made by the module's factory.
LazySoundOutput::~LazySoundOutput()
{
    delete m_output;
}

void LazySoundOutput::prepare()
{
    // m_tried makes the search happen at most once, so a missing module is not looked for again on
    // every play.
    if (m_tried)
        return;
    m_tried = true;
    using Create = SoundOutput *(*)();
    // The symbol is cast to the factory's type; a null result, or a factory returning null, leaves
    // the game silent.
    if (auto create = reinterpret_cast<Create>(resolveInSoundModule(m_folder, "lumarek_create_sound_output")))
        m_output = create();
    if (m_output)
        m_output->prepare();
}

void LazySoundOutput::play(const QString &localPath)
{
    // Loads the module on the first play when prepare has not been called.
    prepare();
    if (m_output)
        m_output->play(localPath);
}

// Never loads the module: before it is loaded nothing is playing.
bool LazySoundOutput::isPlaying() const
{
    return m_output && m_output->isPlaying();
}

void LazySoundOutput::forget(const QString &localPath)
{
    // Never loads the module, since nothing could have been played without it.
    if (m_output)
        m_output->forget(localPath);
}

LazyMicrophone::LazyMicrophone(QString moduleFolder) : m_folder(std::move(moduleFolder)) {}

LazyMicrophone::~LazyMicrophone()
{
    delete m_microphone;
}

Microphone *LazyMicrophone::load()
{
    // Same once-only search as the sound output; the result, null or not, is kept.
    if (!m_tried) {
        m_tried = true;
        using Create = Microphone *(*)();
        if (auto create = reinterpret_cast<Create>(resolveInSoundModule(m_folder, "lumarek_create_microphone")))
            m_microphone = create();
    }
    return m_microphone;
}

bool LazyMicrophone::available()
{
    // Short-circuits: without the module there is no microphone, and the module's own check is not
    // asked.
    return load() && m_microphone->available();
}

bool LazyMicrophone::start(int sampleRate, Receiver receiver, Lost lost)
{
    return load() && m_microphone->start(sampleRate, std::move(receiver), std::move(lost));
}

void LazyMicrophone::stop()
{
    // Does nothing when no microphone was ever loaded.
    if (m_microphone)
        m_microphone->stop();
}

void QtBeeper::beep()
{
    QApplication::beep();
}

float QtFontPicker::showFont(const FontChoice &preset, QWidget *parent)
{
    QFont font(preset.name);
    font.setBold(preset.bold);
    font.setItalic(preset.italic);
    // A size of 0 or less keeps the font's default size.
    if (preset.size > 0)
        font.setPointSizeF(preset.size);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, QString(), QFontDialog::DontUseNativeDialog);
    // On cancel the preset size comes back unchanged, even 0 when none was given; only the size of
    // the chosen font is returned, never its name or style.
    if (!ok)
        return preset.size;
    return static_cast<float>(chosen.pointSizeF());
}

QString QtFilePicker::openFile(QWidget *parent, const QString &title, const QString &filter)
{
    // Returns an empty string when the player cancels.
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString QtFilePicker::saveFile(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

#ifdef Q_OS_WIN
namespace {
class WindowsRegistry : public Registry {
public:
    long openKey(std::uint32_t root, const QByteArray &keyName, std::uint32_t access, Key *key) override
    {
        HKEY opened = nullptr;
        // The root arrives as an integer and is widened to a pointer-sized handle; the returned
        // code is the system's status.
        const LONG rc = RegOpenKeyExA(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(root)), keyName.constData(), 0,
                                      access, &opened);
        *key = reinterpret_cast<Key>(opened);
        return rc;
    }
    long queryValue(Key key, const QByteArray &valueName, std::uint32_t *type, QByteArray *buffer,
                    std::uint32_t *length) override
    {
        DWORD t = 0;
        // The buffer's size goes in as its capacity; len comes back as the number of bytes the
        // value holds.
        DWORD len = static_cast<DWORD>(buffer->size());
        const LONG rc = RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.constData(), nullptr, &t,
                                         reinterpret_cast<LPBYTE>(buffer->data()), &len);
        *type = t;
        *length = len;
        return rc;
    }
    long closeKey(Key key) override { return RegCloseKey(reinterpret_cast<HKEY>(key)); }
};
} // namespace

std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}
#else
// Off Windows every lookup reports a missing key.
std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<NoRegistry>();
}
#endif

bool DetachedLauncher::start(const QString &program)
{
    // Starts the program with no arguments, not waiting for it; true when it was started.
    return QProcess::startDetached(program, {});
}
