/*
 * Checks a label layer's settings, writes them out as text and translates them into the solver's
 * form. The three methods work apart: `SolverSettings` copies the fields without calling
 * `Validate`, so the checks count only if the caller runs them first. None of them changes the
 * configuration.
 */
#include "ModelScene/Labels/LayoutConfiguration.h"

#include <QTextStream>

namespace ModelScene {

// The chain stops at the first broken rule, so its order decides which message appears: a missing
// template hides a bad width range, and that hides a zero cell size. Equal widths fail too; 300
// and 300 give the width message.
bool LayoutConfiguration::Validate(QString& errorMessage) const
{
    errorMessage.clear();
    if (!labelTextTemplate) {
        errorMessage = "Label Text Prefab is not assigned. Dynamic width calculations will fail.";
    } else if (minLabelWidth >= maxLabelWidth) {
        errorMessage = QString("Min Label Width (%1) must be less than Max Label Width (%2).")
                           .arg(minLabelWidth)
                           .arg(maxLabelWidth);
    } else if (clusterRadius <= 0) {
        errorMessage = "Cluster Radius must be greater than 0.";
    } else if (labelHeight <= 0) {
        errorMessage = "Label Height must be greater than 0.";
    } else if (gridCellSize <= 0) {
        errorMessage = "Grid Cell Size must be greater than 0.";
    }
    // The result is read off the message, so a further rule only has to set a text that is not
    // empty.
    return errorMessage.isEmpty();
}

// The sticky connector threshold and the label template do not appear in the text.
QString LayoutConfiguration::GetConfigSummary() const
{
    const auto flag = [](bool isOn) { return isOn ? "True" : "False"; };
    QString summary;
    QTextStream out(&summary);
    out << "Layout Configuration: " << objectName() << "\n  Clustering:\n";
    out << "    - Cluster Radius: " << clusterRadius << "\n";
    out << "  Label Dimensions:\n";
    out << "    - Height: " << labelHeight << "\n";
    out << "    - Width Range: " << minLabelWidth << " - " << maxLabelWidth << "\n";
    out << "    - Horizontal Padding: " << labelHorizontalPadding << "\n";
    out << "  Spacing:\n";
    out << "    - Hotspot Personal Space: " << hotspotPersonalSpace << "\n";
    out << "    - Label Padding: " << labelToLabelPadding << "\n";
    // The four numbers stand in the order left, bottom, right, top.
    out << "    - Canvas Margin: (" << canvasMargin.x() << ", " << canvasMargin.y() << ", " << canvasMargin.z() << ", "
        << canvasMargin.w() << ")\n";
    out << "  Behavior:\n";
    out << "    - Preferred Line Length: " << preferredLineLength << "\n";
    out << "    - Collision Threshold: " << collisionThreshold << "\n";
    out << "    - Grid Cell Size: " << gridCellSize << "\n";
    out << "  Debug:\n";
    out << "    - Solver Logging: " << flag(enableSolverLogging) << "\n";
    out << "    - Collision Logging: " << flag(enableCollisionLogging);
    return summary;
}

GridBasedLayoutSolver::Settings LayoutConfiguration::SolverSettings(QSizeF canvasSize) const
{
    // Designated initialisers have to follow the order in which `Settings` declares its members.
    // The bound calculator holds only a pointer to the template, so the widget must outlive every
    // solver that measures with it.
    return {.labelHeight = labelHeight,
            .canvasSize = canvasSize,
            .cellSize = gridCellSize,
            .hotspotPersonalSpaceInCanvas = hotspotPersonalSpace,
            .labelPersonalSpaceInCanvas = labelToLabelPadding,
            .defaultPreferredLengthInCanvas = preferredLineLength,
            .canvasMargin = canvasMargin,
            // Without a template the solver falls back to the smallest label.
            .textCalculator = labelTextTemplate
                                  ? std::bind_front(&Engine::TextWidget::PreferredWidth, labelTextTemplate)
                                  : GridBasedLayoutSolver::TextCalculator(),
            .minLabelWidth = minLabelWidth,
            .maxLabelWidth = maxLabelWidth,
            .horizontalPadding = labelHorizontalPadding,
            .enableDebugLogging = enableSolverLogging};
}

} // namespace ModelScene
