#pragma once

#include "Engine/Scene/Component.h"

namespace ModelScene {

/// Makes the `ImageWidget` that carries it the largest rectangle of its picture's shape inside its parent, centred, so
/// that what lies on it can be placed in shares of the picture.
class FitImageToParent : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override { ApplySettings(); }

private:
    void ApplySettings();
};

/// Gives its object its implicit size on the axes that it is told to fit, within limits.
class MinMaxContentSizeFitter : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizontalFit MEMBER horizontalFit)
    Q_PROPERTY(bool verticalFit MEMBER verticalFit)
    Q_PROPERTY(bool clampHorizontal MEMBER m_ClampHorizontal)
    Q_PROPERTY(qreal minWidth MEMBER m_MinWidth)
    Q_PROPERTY(qreal maxWidth MEMBER m_MaxWidth)
    Q_PROPERTY(bool clampVertical MEMBER m_ClampVertical)
    Q_PROPERTY(qreal minHeight MEMBER m_MinHeight)
    Q_PROPERTY(qreal maxHeight MEMBER m_MaxHeight)

protected:
    void OnEnabled() override;

private:
    void SetLayoutHorizontal();
    void SetLayoutVertical();

    bool horizontalFit = false;
    bool verticalFit = false;
    bool m_ClampHorizontal = false;
    qreal m_MinWidth = 0;
    qreal m_MaxWidth = 1000;
    bool m_ClampVertical = true;
    qreal m_MinHeight = 0;
    qreal m_MaxHeight = 160;
};

} // namespace ModelScene
