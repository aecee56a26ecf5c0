#pragma once

#include "Engine/Ui/Graphics.h"
#include "ModelScene/Labels/GridLayoutSolver.h"

#include <QVector4D>

namespace ModelScene {

/// The settings of a label layer. Lengths are in canvas units.
class LayoutConfiguration : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal clusterRadius MEMBER clusterRadius)
    Q_PROPERTY(qreal labelHeight MEMBER labelHeight)
    Q_PROPERTY(qreal minLabelWidth MEMBER minLabelWidth)
    Q_PROPERTY(qreal maxLabelWidth MEMBER maxLabelWidth)
    Q_PROPERTY(qreal labelHorizontalPadding MEMBER labelHorizontalPadding)
    Q_PROPERTY(qreal hotspotPersonalSpace MEMBER hotspotPersonalSpace)
    Q_PROPERTY(qreal labelToLabelPadding MEMBER labelToLabelPadding)
    Q_PROPERTY(QVector4D canvasMargin MEMBER canvasMargin)
    Q_PROPERTY(qreal preferredLineLength MEMBER preferredLineLength)
    Q_PROPERTY(int collisionThreshold MEMBER collisionThreshold)
    Q_PROPERTY(int gridCellSize MEMBER gridCellSize)
    Q_PROPERTY(qreal stickyConnectorThreshold MEMBER stickyConnectorThreshold)
    Q_PROPERTY(Engine::TextWidget* labelTextTemplate MEMBER labelTextTemplate)
    Q_PROPERTY(bool enableSolverLogging MEMBER enableSolverLogging)
    Q_PROPERTY(bool enableCollisionLogging MEMBER enableCollisionLogging)

public:
    /// Gives the first rule that the settings break in `errorMessage`, which is otherwise emptied.
    bool Validate(QString& errorMessage) const;
    QString GetConfigSummary() const;
    GridBasedLayoutSolver::Settings SolverSettings(QSizeF canvasSize) const;

    /// Hotspots closer than this to a cluster's centre share its label.
    qreal clusterRadius = 24;

    qreal labelHeight = 44;
    qreal minLabelWidth = 80;
    qreal maxLabelWidth = 300;
    /// Left plus right; it should match the padding of the label template.
    qreal labelHorizontalPadding = 20;

    /// The radius around each hotspot that no label covers.
    qreal hotspotPersonalSpace = 10;
    qreal labelToLabelPadding = 2;
    /// Kept clear of labels and connectors: left, bottom, right, top. A solver takes them when it is made for a canvas
    /// size, so a change counts from the next canvas size on.
    QVector4D canvasMargin{10, 10, 10, 10};

    /// The solver looks for connectors longer than this; 0 makes labels stick to their hotspots.
    qreal preferredLineLength = 100;
    /// More collisions than this place all labels anew.
    int collisionThreshold = 5;
    /// Smaller cells pack labels more tightly and take longer.
    int gridCellSize = 20;
    /// A sticky label farther than this from its hotspot draws a connector.
    qreal stickyConnectorThreshold = 10;

    /// A text with the labels' font, for measuring.
    Engine::TextWidget* labelTextTemplate = nullptr;

    bool enableSolverLogging = false;
    bool enableCollisionLogging = false;
};

} // namespace ModelScene
