#pragma once

#include "Engine/Scene/Component.h"

#include <QPointF>

namespace Shell {

/// A right-to-left row whose first children get their implicit widths and whose last ones shrink when it is too narrow.
class LayoutPriorityFitter : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing MEMBER spacing)

public:
    Q_INVOKABLE void CalculateLayout();

protected:
    void OnEnabled() override;
    void OnLayout() override { CalculateLayout(); }

private:
    qreal spacing = 10;
};

/// Places its active children in rows that wrap, at their implicit sizes, and reports the height that they take as its
/// object's implicit height.
class FlowLayoutGroup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF spacing MEMBER m_Spacing NOTIFY changed)
    Q_PROPERTY(bool childControlWidth MEMBER m_ChildControlWidth NOTIFY changed)
    Q_PROPERTY(bool childControlHeight MEMBER m_ChildControlHeight NOTIFY changed)
    Q_PROPERTY(Qt::Alignment childAlignment MEMBER childAlignment NOTIFY changed)
    Q_PROPERTY(qreal leftMargin MEMBER leftMargin NOTIFY changed)
    Q_PROPERTY(qreal rightMargin MEMBER rightMargin NOTIFY changed)
    Q_PROPERTY(qreal topMargin MEMBER topMargin NOTIFY changed)
    Q_PROPERTY(qreal bottomMargin MEMBER bottomMargin NOTIFY changed)

signals:
    void changed();

protected:
    void OnEnabled() override;
    void OnLayout() override;

private:
    struct Row {
        std::vector<Engine::UiObject*> children;
        qreal width = 0;
        qreal height = 0;
    };

    std::vector<Row> Rows() const;
    void Place(const Row& row, qreal y) const;
    qreal InnerWidth() const;

    QPointF m_Spacing;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    Qt::Alignment childAlignment = Qt::AlignLeft | Qt::AlignTop;
    qreal leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
    Engine::Subscriptions _childChanges;
};

} // namespace Shell
