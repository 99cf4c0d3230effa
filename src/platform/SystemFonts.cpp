// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/SystemFonts.h"

#include <QDir>
#include <QFileInfo>

#ifdef LUMAREK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {
bool isInside(const QString &path, const QString &folder)
{
    const QString root = QDir::cleanPath(folder);
    return !root.isEmpty() && (path == root || path.startsWith(root + QLatin1Char('/')));
}
} // namespace

bool FontconfigSystemFonts::holdsFace(const QString &face)
{
#ifdef LUMAREK_HAVE_FONTCONFIG
    FcConfig *config = FcConfigGetCurrent(); // loads the system's configuration on first use
    // Only fontconfig's system set is searched, not the set of fonts an application adds at run
    // time.
    FcFontSet *fonts = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    if (!fonts)
        return false;
    const QString home = QDir::homePath();
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const QString path = QFileInfo(QFile::decodeName(reinterpret_cast<const char *>(file))).absoluteFilePath();
        // A file under the home folder or the game's user font folder is skipped, so a copy there
        // never makes the face count as held.
        if (isInside(path, home) || isInside(path, m_userFonts))
            continue;
        FcChar8 *family = nullptr;
        // A pattern can list several family names; each is compared without regard to case until
        // the lookup stops matching.
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            if (QString::fromUtf8(reinterpret_cast<const char *>(family)).compare(face, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
#else
    // Without fontconfig (Windows) the fonts folder is the system's own: the copy decides.
    Q_UNUSED(face);
    return false;
#endif
}
