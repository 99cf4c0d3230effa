// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/UiFonts.h"

#include <QHash>
#include <QStringList>

namespace {
// Returns the face asked for first, then its look-alikes in order of preference; a face not in the
// table gives a list holding only itself, since value() returns an empty list for a missing key.
QStringList familiesFor(const QString &face)
{
    // Built once, on the first call, and shared by every later call.
    static const QHash<QString, QStringList> lookAlikes = {
        {QStringLiteral("Arial"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Times New Roman"),
         {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")}},
        // A heavy, rounded serif for the titles.
        {QStringLiteral("Cooper Black"),
         {QStringLiteral("URW Bookman"), QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman L"),
          QStringLiteral("DejaVu Serif")}},
        // A flowing script face for the "Script" option.
        {QStringLiteral("Script MT Bold"),
         {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("Zapf Chancery"),
          QStringLiteral("DejaVu Serif")}},
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    };
    QStringList families{face};
    families += lookAlikes.value(face);
    return families;
}
} // namespace

QFont uiFont(const QString &face, double pointSize, bool bold)
{
    QFont font;
    // Qt tries the families in order, so a machine without the named face draws with the first
    // look-alike it has.
    font.setFamilies(familiesFor(face));
    // Sized in points; a caller that needs pixels sets a pixel size afterwards.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
