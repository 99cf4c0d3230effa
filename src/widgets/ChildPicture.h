// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QIcon>
#include <QStringList>
#include <QWidget>

class QPainter;

// The pictures a child picks to find their own name without reading it: a sun, a moon, a
// star and the rest, drawn in strokes and bright colours so they stay crisp at any size.
// Each is known by a name that never changes ("sun", "moon"), as the progress file keeps it.
class ChildPicture : public QWidget {
    Q_OBJECT
public:
    explicit ChildPicture(const QString &name = QString(), QWidget *parent = nullptr);

    // Every picture's name, in the order they are offered.
    static const QStringList &names();
    static void paint(QPainter &p, const QRectF &box, const QString &name);
    static QIcon icon(const QString &name, int size = 48);

    const QString &name() const { return m_name; }
    void setName(const QString &name);
    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_name;
};
