#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>

class QQuickItem;
class QQuickWindow;

namespace Engine {

/// The screen that the scenes are shown on. Screen points are pixels from its bottom-left corner, y upwards.
class Stage : public QObject {
    Q_OBJECT

public:
    explicit Stage(QQuickWindow& window);
    ~Stage() override;

    static bool Exists();
    static Stage& Current();

    QQuickWindow& Window() const { return _window; }
    QQuickItem& Root() const;
    QSizeF Size() const;

    /// Converts a point of Qt's window to a screen point, or back.
    QPointF Flipped(QPointF point) const { return {point.x(), Size().height() - point.y()}; }

    /// Lets Qt's layouts and positioners catch up without drawing a frame.
    void Polish();

    /// Returns once the frame that another thread may be drawing is finished.
    void WaitForDrawing();

signals:
    void sizeChanged();

private:
    QQuickWindow& _window;
};

} // namespace Engine
