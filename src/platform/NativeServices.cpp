#include "platform/NativeServices.h"

#include <QApplication>
#include <QFile>
#include <QFontDialog>
#include <QProcess>
#include <QSoundEffect>
#include <QUrl>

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
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    return static_cast<double>(micros % 86'400'000'000LL) / 1e6;
}

namespace {
std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
} // namespace

void MixingRandom::randomize(double seed)
{
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    m_state ^= mix64(bits + 0x9e3779b97f4a7c15ULL);
}

float MixingRandom::rnd()
{
    m_state += 0x9e3779b97f4a7c15ULL;
    // 24 random bits: exactly representable in single precision, so r < 1 always.
    return static_cast<float>(mix64(m_state) >> 40) * (1.0f / 16777216.0f);
}

bool isPlayableWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    auto le16 = [](const QByteArray &b, int at) {
        return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
    };
    auto le32 = [&](const QByteArray &b, int at) { return le16(b, at) | le16(b, at + 2) << 16; };
    bool formatOk = false;
    while (!file.atEnd()) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return false;
        const quint32 chunkSize = le32(header, 4);
        const qint64 start = file.pos();
        if (start + qint64(chunkSize) > size)
            return false; // a chunk that runs past the end: a cut-off file
        if (header.startsWith("fmt ")) {
            const QByteArray fmt = file.read(qMin<quint32>(chunkSize, 40));
            if (fmt.size() < 16)
                return false;
            const quint32 format = le16(fmt, 0), channels = le16(fmt, 2), rate = le32(fmt, 4),
                          bits = le16(fmt, 14);
            formatOk = (format == 1 || format == 3 || format == 0xFFFE) && channels >= 1 && channels <= 8
                && rate >= 1000 && rate <= 384000 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        } else if (header.startsWith("data")) {
            return formatOk && chunkSize > 0;
        }
        if (!file.seek(start + chunkSize + (chunkSize & 1)))
            return false;
    }
    return false;
}

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput()
{
    for (QSoundEffect *effect : std::as_const(m_effects)) {
        // An effect still loading cannot be deleted without waiting for its loader;
        // at the end of the run it is simply left behind.
        if (effect && effect->status() != QSoundEffect::Loading)
            delete effect;
    }
}

void QtSoundOutput::play(const QString &localPath)
{
    if (m_current)
        m_current->stop();
    m_current = nullptr;
    if (localPath.isEmpty())
        return;
    auto found = m_effects.find(localPath);
    if (found == m_effects.end()) {
        QSoundEffect *effect = nullptr;
        if (isPlayableWav(localPath)) {
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(localPath));
        }
        found = m_effects.insert(localPath, effect);
    }
    m_current = *found;
    // Plays as soon as the file is loaded.
    if (m_current)
        m_current->play();
}

bool QtSoundOutput::isPlaying() const
{
    return m_current && m_current->status() == QSoundEffect::Ready && m_current->isPlaying();
}

QString QtSoundOutput::currentFile() const
{
    return m_current ? m_current->source().toLocalFile() : QString();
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
    if (preset.size > 0)
        font.setPointSizeF(preset.size);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, QString(),
                                              QFontDialog::DontUseNativeDialog);
    if (!ok)
        return preset.size;
    return static_cast<float>(chosen.pointSizeF());
}

#ifdef Q_OS_WIN
namespace {
class WindowsRegistry : public Registry {
public:
    long openKey(std::uint32_t root, const QByteArray &keyName, std::uint32_t access,
                 Key *key) override
    {
        HKEY opened = nullptr;
        const LONG rc = RegOpenKeyExA(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(root)),
                                      keyName.constData(), 0, access, &opened);
        *key = reinterpret_cast<Key>(opened);
        return rc;
    }
    long queryValue(Key key, const QByteArray &valueName, std::uint32_t *type, QByteArray *buffer,
                    std::uint32_t *length) override
    {
        DWORD t = 0;
        DWORD len = static_cast<DWORD>(buffer->size());
        const LONG rc = RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.constData(),
                                         nullptr, &t,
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
std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<NoRegistry>();
}
#endif

bool DetachedLauncher::start(const QString &program)
{
    return QProcess::startDetached(program, {});
}
