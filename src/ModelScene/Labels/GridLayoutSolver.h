#pragma once

#include "ModelScene/Labels/LabelGrid.h"

#include <functional>
#include <optional>

namespace ModelScene {

/// Places labels clear of the margins, the hotspots, each other and the connectors drawn so far.
class GridBasedLayoutSolver {
public:
    /// The width that a label's text takes on one line.
    using TextCalculator = std::function<double(const QString& text)>;

    struct Settings {
        double labelHeight = 0;
        QSizeF canvasSize;
        int cellSize = 1;
        double hotspotPersonalSpaceInCanvas = 0;
        double labelPersonalSpaceInCanvas = 0;
        double defaultPreferredLengthInCanvas = 0;
        /// Left, bottom, right, top.
        QVector4D canvasMargin;
        TextCalculator textCalculator;
        double minLabelWidth = 0;
        double maxLabelWidth = 0;
        double horizontalPadding = 0;
        bool enableDebugLogging = false;
    };

    explicit GridBasedLayoutSolver(Settings settings);

    /// One placement for each cluster that found room, sticky ones first. Obstacles are neither moved nor returned.
    std::vector<LabelPlacement> Solve(std::span<const HotspotButtonCluster> clustersToSolve,
                                      std::span<const LabelPlacement> existingObstacles);
    QSizeF GetCalculatedLabelSize(const HotspotButtonCluster& cluster) const;

private:
    struct PathNode;
    struct LabelBox;
    struct Candidate;

    double ActiveLength(const HotspotButtonCluster& cluster) const;
    CanvasRect GetPaddedRect(const LabelPlacement& placement) const;
    void MarkHotspot(GridPos cell);
    void UnmarkHotspot(GridPos cell);
    QPointF CentreOfBox(GridPos origin) const;

    void ProcessCluster(const HotspotButtonCluster& cluster, std::vector<LabelPlacement>& placements);
    std::optional<LabelPlacement> FindStickyPlacement(const HotspotButtonCluster& cluster, QSizeF size) const;
    std::optional<LabelPlacement> FindFirstAvailablePlacement(const HotspotButtonCluster& cluster, QSizeF size,
                                                              double activeLength) const;
    std::optional<Candidate> SearchCandidates(const HotspotButtonCluster& cluster, QSizeF size, double activeLength,
                                              std::vector<PathNode>& nodes) const;
    std::optional<LabelBox> TryFindLabelOrigin(GridPos cell, LabelDirection preferred) const;
    void Expand(int nodeIndex, LabelDirection preferred, std::vector<PathNode>& nodes,
                std::vector<bool>& visited) const;
    static std::vector<GridPos> ReconstructPath(const std::vector<PathNode>& nodes, int nodeIndex);

    /// The arguments are only formatted while logging is on.
    template <typename... Args>
    void Trace(void (*write)(const QString&), const char* format, const Args&... args) const;

    Settings settings;
    LabelGrid grid;
    int labelPersonalSpaceInCells;
    int hotspotPersonalSpaceInCells;
    /// Hotspot cells of this solve that lie on a kept label or a margin.
    std::vector<GridPos> hotspotsOnLabels;
    // Of the label that is being placed.
    int labelWidthInCells = 0;
    int labelHeightInCells = 0;
};

} // namespace ModelScene
