// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/ProgressPdf.h"

#include "widgets/MasteryGrid.h"
#include "widgets/UiFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace ProgressPdf {

namespace {

// Pages in points (1/72 inch), drawn top to bottom.
class Pages {
public:
    explicit Pages(QPdfWriter &writer) : m_writer(writer), m_painter(&writer)
    {
        m_page = QRectF(QPointF(0, 0), m_writer.pageLayout().paintRect(QPageLayout::Point).size());
        // The painter's units are the writer's dots: draw in points.
        const qreal scale = m_writer.resolution() / 72.0;
        m_painter.scale(scale, scale);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
    }
    bool isActive() const { return m_painter.isActive(); }
    QPainter &painter() { return m_painter; }
    qreal width() const { return m_page.width(); }
    qreal left() const { return m_page.height() - m_y; }

    void text(const QString &text, qreal size, bool bold = false, qreal after = 4)
    {
        m_painter.setFont(font(size, bold));
        const QRectF area(0, m_y, width(), m_page.height());
        const QRectF used = m_painter.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft, text);
        if (used.height() > left())
            newPage();
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(0, m_y, width(), used.height()), Qt::TextWordWrap | Qt::AlignLeft, text);
        m_y += used.height() + after;
    }
    void row(const QStringList &cells, const QList<qreal> &widths, qreal size, bool bold = false)
    {
        m_painter.setFont(font(size, bold));
        const qreal height = size * 1.5;
        if (height > left())
            newPage();
        qreal x = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const qreal w = widths.value(i, 60);
            m_painter.drawText(QRectF(x, m_y, w - 4, height), Qt::AlignLeft | Qt::AlignVCenter, cells.at(i));
            x += w;
        }
        m_y += height;
    }
    // The grid at the width given (the page's when 0), on a new page when it does not fit.
    void grid(const MasteryGrid &grid, qreal at = 0)
    {
        const QSizeF design = grid.sizeHint();
        qreal w = at > 0 ? at : width();
        qreal h = w * design.height() / design.width();
        // Made smaller to fit the rest of a page that is more than half free, or else on
        // the next page, as large as a page takes.
        const qreal room = left() > m_page.height() / 2 ? left() : m_page.height();
        if (h > room) {
            w *= room / h;
            h = room;
        }
        if (h > left())
            newPage();
        grid.paintGrid(m_painter, QRectF(0, m_y, w, h));
        m_y += h + 10;
    }
    void legend()
    {
        m_painter.setFont(font(9));
        qreal x = 0;
        for (Mastery state : {Mastery::NotMet, Mastery::Learning, Mastery::Known}) {
            m_painter.setPen(Qt::gray);
            m_painter.setBrush(MasteryGrid::colourOf(state));
            m_painter.drawRect(QRectF(x, m_y + 2, 10, 10));
            m_painter.setPen(Qt::black);
            m_painter.drawText(QRectF(x + 14, m_y, 120, 14), Qt::AlignLeft | Qt::AlignVCenter, masteryText(state));
            x += 100;
        }
        m_y += 20;
    }
    void space(qreal points) { m_y += points; }
    void newPage()
    {
        m_writer.newPage();
        m_y = 0;
    }
    bool end() { return m_painter.end(); }

private:
    static QFont font(qreal size, bool bold = false)
    {
        // In the painter's units, which are points.
        QFont f = uiFont(QStringLiteral("Arial"), 10, bold);
        f.setPixelSize(qRound(size));
        return f;
    }

    QPdfWriter &m_writer;
    QPainter m_painter;
    QRectF m_page;
    qreal m_y = 0;
};

// Writes through a file beside the one asked for, renamed over it once whole.
template <typename Draw>
bool write(const QString &path, const QString &title, Draw draw)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Lumarek"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Point);
        writer.setResolution(300);
        Pages pages(writer);
        if (!pages.isActive())
            return false;
        draw(pages);
        if (!pages.end())
            return false;
    }
    return file.commit();
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("d MMMM yyyy"));
}

} // namespace

bool writeChild(const QString &path, const ChildProgress &child)
{
    //: title of a child's report; %1 is the child's name
    const QString title = QCoreApplication::translate("ProgressPdf", "%1's progress").arg(child.child().name);
    return write(path, title, [&](Pages &pages) {
        pages.text(title, 20, true, 2);
        pages.text(today(), 10, false, 10);
        pages.text(parentSummary(child), 12, false, 10);
        for (const QString &line : totalLines(child))
            pages.text(line, 11, false, 1);
        pages.space(10);
        //: heading of the grid of letters
        pages.text(QCoreApplication::translate("ProgressPdf", "Letters"), 14, true);
        pages.legend();
        MasteryGrid letters(MasteryGrid::Letters);
        letters.setChildren({child});
        pages.grid(letters, pages.width() * 0.8);
        //: heading of the list of letters a child took for others
        pages.text(QCoreApplication::translate("ProgressPdf", "Mix-ups"), 14, true);
        if (child.confusions().isEmpty())
            pages.text(QCoreApplication::translate("ProgressPdf", "No mix-ups yet."), 11);
        for (const Confusion &confusion : child.confusions().mid(0, 10))
            pages.text(confusionText(confusion), 11, false, 1);
        pages.newPage();
        //: heading of the grid of syllables
        pages.text(QCoreApplication::translate("ProgressPdf", "Syllables"), 14, true);
        pages.legend();
        MasteryGrid syllables(MasteryGrid::Syllables);
        syllables.setChildren({child});
        pages.grid(syllables, pages.width() * 0.62);
        //: heading of the table of the child's times of play
        pages.text(QCoreApplication::translate("ProgressPdf", "Sessions"), 14, true);
        const QList<qreal> widths{150, 80, 120, 100};
        //: column heading: when a session started
        pages.row({QCoreApplication::translate("ProgressPdf", "Date"),
                   //: column heading: how many questions were asked
                   QCoreApplication::translate("ProgressPdf", "Questions"),
                   //: column heading: how many were answered right at the first try
                   QCoreApplication::translate("ProgressPdf", "Right at the first try"),
                   //: column heading: how long the session lasted
                   QCoreApplication::translate("ProgressPdf", "Time played")},
                  widths, 10, true);
        for (const Session &session : child.sessions())
            pages.row({session.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                       QString::number(session.questions), QString::number(session.firstTryRight),
                       //: a session's length; %1 is a number of minutes
                       QCoreApplication::translate("ProgressPdf", "%1 min").arg((session.secondsPlayed + 30) / 60)},
                      widths, 10);
    });
}

bool writeClass(const QString &path, const QList<ChildProgress> &children)
{
    //: title of the report on every child
    const QString title = QCoreApplication::translate("ProgressPdf", "The class's progress");
    return write(path, title, [&](Pages &pages) {
        pages.text(title, 20, true, 2);
        pages.text(today(), 10, false, 10);
        const QList<qreal> widths{160, 70, 110, 80, 90};
        //: column heading: the child's name
        pages.row({QCoreApplication::translate("ProgressPdf", "Child"),
                   //: column heading: how many questions were asked
                   QCoreApplication::translate("ProgressPdf", "Questions"),
                   //: column heading: how many were answered right at the first try
                   QCoreApplication::translate("ProgressPdf", "Right at the first try"),
                   QCoreApplication::translate("ProgressPdf", "Letters known"),
                   QCoreApplication::translate("ProgressPdf", "Syllables known")},
                  widths, 10, true);
        for (const ChildProgress &child : children) {
            QStringList cells{child.child().name};
            for (const QString &line : totalLines(child))
                cells.append(line.section(QStringLiteral(": "), 1));
            pages.row(cells, widths, 10);
        }
        pages.space(10);
        //: heading of the grid of letters
        pages.text(QCoreApplication::translate("ProgressPdf", "Letters"), 14, true);
        pages.legend();
        // Forty children to a page.
        for (qsizetype from = 0; from < children.size(); from += 40) {
            MasteryGrid grid(MasteryGrid::Class);
            grid.setChildren(children.mid(from, 40));
            pages.grid(grid);
        }
    });
}

} // namespace ProgressPdf
