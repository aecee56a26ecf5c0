/*
 * Places labels on a grid of cells so that they keep clear of margins, hotspots, connectors and
 * each other. `Solve` marks everything already present, ranks the clusters and places them one by
 * one; each result is marked before the next cluster is handled, and no earlier choice is taken
 * back. A cluster whose active length is 0 first tries the boxes right beside its hotspot, and
 * otherwise, or if none is free, a breadth-first search walks outwards and tests boxes beside the
 * cells it reaches. The area tests depend on the summed-area table, which has to be refreshed
 * after marking for the new marks to count.
 */
#include "ModelScene/Labels/GridLayoutSolver.h"

#include "Engine/Log.h"

#include <algorithm>
#include <array>

namespace ModelScene {

using Engine::Log;

namespace {

// Added to the text width of clusters that have an icon, before the width is clamped.
constexpr double IconWidth = 25;
// A connector is drawn with a single elbow, so its path through the grid may bend once at most.
constexpr int MaxTurns = 1;
/// Once a label fits on the preferred side, the search goes on for this many nodes per cell of the label's longer edge.
constexpr int NodesPerLabelCell = 3;

/// The side of a label that its connector reaches.
enum class LabelAttachmentSide { Left, Right, Bottom, Top };

// Where a connector ends on the label, and which axis it follows first to get there.
struct Attachment {
    QPointF anchorPoint;
    ConnectorStyle style;
};

std::array<LabelDirection, 4> DirectionsToTry(LabelDirection preferred)
{
    using enum LabelDirection;
    std::array directions{Right, Left, Top, Bottom};
    // The rotation moves the preferred direction to the front and keeps the order of the rest: Top
    // gives Top, Right, Left, Bottom. `Any` is not in the list, so the order then starts with
    // Right.
    if (const auto found = std::ranges::find(directions, preferred); found != directions.end())
        std::rotate(directions.begin(), found, found + 1);
    return directions;
}

// A label lying to the left of a cell is reached at its right edge, and so on; the default covers
// Right.
LabelAttachmentSide SideFacingBack(LabelDirection direction)
{
    switch (direction) {
    case LabelDirection::Left:
        return LabelAttachmentSide::Right;
    case LabelDirection::Top:
        return LabelAttachmentSide::Bottom;
    case LabelDirection::Bottom:
        return LabelAttachmentSide::Top;
    default:
        return LabelAttachmentSide::Left;
    }
}

/// The lower-left cell of a box that lies right next to `cell`, centred on it along the other axis.
GridPos BoxBeside(GridPos cell, LabelDirection direction, int width, int height)
{
    // For cell (10, 10) and a box of 6 by 3, Left gives (4, 9), Top (7, 11), Bottom (7, 7) and
    // Right (11, 9). The halves are whole-number divisions, so an even size reaches one cell
    // further to the lower side. A box of 1 by 1 is simply the neighbouring cell, which is how
    // `Expand` uses this.
    switch (direction) {
    case LabelDirection::Left:
        return {cell.x - width, cell.y - height / 2};
    case LabelDirection::Top:
        return {cell.x - width / 2, cell.y + 1};
    case LabelDirection::Bottom:
        return {cell.x - width / 2, cell.y - height};
    default:
        return {cell.x + 1, cell.y - height / 2};
    }
}

Attachment AttachAt(LabelAttachmentSide side, QPointF centre, QSizeF size)
{
    const CanvasRect label = CanvasRect::Around(centre, size);
    // The style makes the last leg meet the edge at a right angle: vertical first for the left and
    // right edges, horizontal first for the top and bottom.
    switch (side) {
    case LabelAttachmentSide::Right:
        return {{label.right, centre.y()}, ConnectorStyle::VerticalFirst};
    case LabelAttachmentSide::Bottom:
        return {{centre.x(), label.bottom}, ConnectorStyle::HorizontalFirst};
    case LabelAttachmentSide::Top:
        return {{centre.x(), label.top}, ConnectorStyle::HorizontalFirst};
    default:
        return {{label.left, centre.y()}, ConnectorStyle::VerticalFirst};
    }
}

/// A hotspot in line with its label is joined to the nearer edge, from whichever side the search came.
LabelAttachmentSide SideFacingHotspot(QPointF hotspot, const CanvasRect& label, LabelAttachmentSide searchedSide)
{
    // With a label from x 100 to 200 and y 50 to 80, a hotspot at (150, 20) lies within its width
    // and below it, so it is joined to the bottom edge.
    if (label.SpansX(hotspot.x()))
        return hotspot.y() < label.bottom ? LabelAttachmentSide::Bottom : LabelAttachmentSide::Top;
    if (label.SpansY(hotspot.y()))
        return hotspot.x() < label.left ? LabelAttachmentSide::Left : LabelAttachmentSide::Right;
    // The hotspot is diagonal to the label here, so neither axis names a nearer edge.
    return searchedSide;
}

double GetConnectorLength(QPointF hotspot, QPointF anchorPoint)
{
    // The connector runs along the axes, so its length is the sum of both legs: 30 across and 40
    // up make 70, not 50.
    return (hotspot - anchorPoint).manhattanLength();
}

QString LogText(const HotspotButtonCluster& cluster)
{
    return cluster.DisplayText();
}

QString LogText(const char* text)
{
    return QString::fromUtf8(text);
}

QString LogText(int number)
{
    return QString::number(number);
}

QString LogText(double length)
{
    return QString::number(length, 'f', 0);
}

QString LogText(LabelDirection direction)
{
    // Indexed by the value of the enum, so the names have to stay in the order of its enumerators.
    return std::array{"Any", "Top", "Bottom", "Left", "Right"}[int(direction)];
}

QString LogText(LabelAttachmentSide side)
{
    // The order has to match `LabelAttachmentSide` above.
    return std::array{"Left", "Right", "Bottom", "Top"}[int(side)];
}

} // namespace

// One cell reached by the search. Following `parent` leads back to the hotspot's cell.
struct GridBasedLayoutSolver::PathNode {
    GridPos pos;
    /// An index into the search's nodes; negative for the start.
    int parent;
    // Bends on the way from the start to this cell.
    int turns;
};

// A free box for a label. `origin` is the lower-left cell of the label itself, without its
// padding.
struct GridBasedLayoutSolver::LabelBox {
    GridPos origin;
    LabelDirection direction;
};

// A possible placement; `nodeIndex` is the search node beside the label, from which the
// connector's path is rebuilt.
struct GridBasedLayoutSolver::Candidate {
    int nodeIndex;
    QPointF centre;
    Attachment attachment;
    double length;
};

template <typename... Args>
void GridBasedLayoutSolver::Trace(void (*write)(const QString&), const char* format, const Args&... args) const
{
    // The arguments are turned into text only when logging is on. They are filled in by one `arg`
    // call, so a percent sign and digit in a label's text are not taken for a placeholder.
    if (settings.enableDebugLogging)
        write(QString::fromUtf8(format).arg(LogText(args)...));
}

// The grid and the cell counts read `settings`, not the parameter, which has been moved from by
// then. This needs `settings` to be declared before `grid`, and `grid` before the counts.
GridBasedLayoutSolver::GridBasedLayoutSolver(Settings solverSettings)
    : settings(std::move(solverSettings)), grid(settings.canvasSize, settings.cellSize),
      labelPersonalSpaceInCells(grid.CellsFor(settings.labelPersonalSpaceInCanvas)),
      hotspotPersonalSpaceInCells(grid.CellsFor(settings.hotspotPersonalSpaceInCanvas))
{}

std::vector<LabelPlacement> GridBasedLayoutSolver::Solve(std::span<const HotspotButtonCluster> clustersToSolve,
                                                         std::span<const LabelPlacement> existingObstacles)
{
    // Nothing carries over from an earlier call, so labels that are to stay have to be passed as
    // obstacles.
    grid.Clear();
    grid.MarkCanvasMargins(settings.canvasMargin);
    for (const LabelPlacement& obstacle : existingObstacles) {
        grid.MarkRegionOnGrid(GetPaddedRect(obstacle), CellType::Label);
        grid.MarkPathOnGrid(obstacle.connectorPath);
        grid.MarkHotspotZone(grid.CanvasToGrid(obstacle.cluster.canvasPos), hotspotPersonalSpaceInCells,
                             CellType::HotspotZone);
    }
    std::vector<const HotspotButtonCluster*> queue;
    hotspotsOnLabels.clear();
    for (const HotspotButtonCluster& cluster : clustersToSolve) {
        // The cell is checked before `MarkHotspot` marks it as a connector; `UnmarkHotspot` later
        // needs to know that a label was there.
        const GridPos cell = grid.CanvasToGrid(cluster.canvasPos);
        if (grid.IsWithinBounds(cell) && grid.At(cell) == CellType::Label)
            hotspotsOnLabels.push_back(cell);
        // All hotspots are marked before the first label is placed, so early labels also avoid the
        // hotspots of clusters still waiting.
        MarkHotspot(cell);
        queue.push_back(&cluster);
    }
    grid.UpdateSummedAreaTable();

    // Sticky labels have the fewest places to go, and the middle of the screen is the most crowded. The address
    // keeps clusters at equal distance in their order.
    const QPointF middle(settings.canvasSize.width() / 2, settings.canvasSize.height() / 2);
    const auto rank = [&](const HotspotButtonCluster* cluster) {
        const QPointF offset = cluster->canvasPos - middle;
        // `false` sorts before `true`, which puts active length 0 first. The squared distance
        // gives the same order as the distance: an offset of 30 and 40 ranks as 2500.
        return std::tuple(ActiveLength(*cluster) != 0, QPointF::dotProduct(offset, offset), cluster);
    };
    std::ranges::sort(queue, {}, rank);

    std::vector<LabelPlacement> placements;
    for (const HotspotButtonCluster* cluster : queue)
        ProcessCluster(*cluster, placements);
    return placements;
}

QSizeF GridBasedLayoutSolver::GetCalculatedLabelSize(const HotspotButtonCluster& cluster) const
{
    if (!settings.textCalculator) {
        Log::Warning("Text calculator not set in solver. Using default size.");
        return {settings.minLabelWidth, settings.labelHeight};
    }
    // A text width of 60 with padding 16 and an icon gives 60 + 16 + 25 = 101, which is then held
    // between the minimum and maximum width. The height does not depend on the text.
    const double textWidth = settings.textCalculator(cluster.GetFinalDisplayText());
    const double width = textWidth + settings.horizontalPadding + (cluster.HasIcon() ? IconWidth : 0);
    return {std::clamp(width, settings.minLabelWidth, settings.maxLabelWidth), settings.labelHeight};
}

double GridBasedLayoutSolver::ActiveLength(const HotspotButtonCluster& cluster) const
{
    // A negative length means that the cluster has none of its own and takes the default. Zero is
    // a real value and asks for a sticky label, so a default of 0 makes such clusters sticky too.
    const double own = cluster.PreferredLineLength();
    return own >= 0 ? own : settings.defaultPreferredLengthInCanvas;
}

CanvasRect GridBasedLayoutSolver::GetPaddedRect(const LabelPlacement& placement) const
{
    return CanvasRect::Around(placement.position, placement.size, settings.labelPersonalSpaceInCanvas);
}

void GridBasedLayoutSolver::MarkHotspot(GridPos cell)
{
    // The zone comes first and the hotspot's own cell last, so that the cell ends up as the
    // connector type that `UnmarkHotspot` looks for.
    grid.MarkHotspotZone(cell, hotspotPersonalSpaceInCells, CellType::HotspotZone);
    grid.Mark(cell, CellType::Connector);
}

void GridBasedLayoutSolver::UnmarkHotspot(GridPos cell)
{
    grid.MarkHotspotZone(cell, hotspotPersonalSpaceInCells, CellType::Empty);
    // Without padding, a box that took a cell of a kept label or of a margin would put the new label over it.
    if (labelPersonalSpaceInCells == 0 && std::ranges::find(hotspotsOnLabels, cell) != hotspotsOnLabels.end())
        return;
    if (grid.IsWithinBounds(cell) && grid.At(cell) == CellType::Connector)
        grid.Mark(cell, CellType::Empty);
}

QPointF GridBasedLayoutSolver::CentreOfBox(GridPos origin) const
{
    // Uses the label size in cells that `ProcessCluster` set for the current cluster. Origin (4,
    // 9) with 6 by 3 cells of size 10 gives (7, 10.5) times 10, which is (70, 105).
    return QPointF(origin.x + labelWidthInCells / 2.0, origin.y + labelHeightInCells / 2.0) * settings.cellSize;
}

void GridBasedLayoutSolver::ProcessCluster(const HotspotButtonCluster& cluster, std::vector<LabelPlacement>& placements)
{
    const QSizeF size = GetCalculatedLabelSize(cluster);
    // Both searches and `CentreOfBox` read these two members, so they have to be set before any of
    // them runs.
    labelWidthInCells = grid.CellsFor(size.width());
    labelHeightInCells = grid.CellsFor(size.height());

    const double activeLength = ActiveLength(cluster);
    std::optional<LabelPlacement> placement;
    if (activeLength == 0) {
        const GridPos cell = grid.CanvasToGrid(cluster.canvasPos);
        // A sticky label lies right beside its hotspot, where the hotspot's own zone would block
        // it. The zone is lifted and the table refreshed before the boxes are tested.
        UnmarkHotspot(cell);
        grid.UpdateSummedAreaTable();
        placement = FindStickyPlacement(cluster, size);
        // The table stays as it is, so that the fallback search may also use the hotspot's own zone.
        MarkHotspot(cell);
    }
    // A sticky cluster that found no adjacent box comes here with length 0, so the first box in a
    // matching direction with a connector longer than 0 is taken.
    if (!placement)
        placement = FindFirstAvailablePlacement(cluster, size, activeLength);
    // A cluster without a place is left out of the result, while its hotspot stays marked for the
    // clusters after it.
    if (!placement)
        return;

    grid.MarkRegionOnGrid(GetPaddedRect(*placement), CellType::Label);
    // A sticky label's path is just the hotspot's cell, which `MarkHotspot` has already marked.
    if (!placement->isSticky)
        grid.MarkPathOnGrid(placement->connectorPath);
    // Without this the next cluster would be tested against a table that lacks this label.
    grid.UpdateSummedAreaTable();
    placements.push_back(std::move(*placement));
}

std::optional<LabelPlacement> GridBasedLayoutSolver::FindStickyPlacement(const HotspotButtonCluster& cluster,
                                                                         QSizeF size) const
{
    const GridPos cell = grid.CanvasToGrid(cluster.canvasPos);
    if (!grid.IsWithinBounds(cell))
        return {};

    const int padding = labelPersonalSpaceInCells;
    const int paddedWidth = labelWidthInCells + 2 * padding;
    const int paddedHeight = labelHeightInCells + 2 * padding;
    for (const LabelDirection direction : DirectionsToTry(cluster.PreferredDirection())) {
        // The padded box touches the hotspot's cell, so the label itself starts `padding` cells
        // further out. For cell (10, 10), direction Right, a label of 6 by 3 and padding 1, the
        // padded box of 8 by 5 starts at (11, 8) and the label at (12, 9).
        const GridPos padded = BoxBeside(cell, direction, paddedWidth, paddedHeight);
        if (!grid.IsAreaEmpty(padded, paddedWidth, paddedHeight))
            continue;

        const LabelAttachmentSide side = SideFacingBack(direction);
        Trace(Log::Info, "[LayoutSolver] ✅ Found STICKY placement for '%1' at side %2.", cluster, side);
        const QPointF centre = CentreOfBox({padded.x + padding, padded.y + padding});
        const Attachment attachment = AttachAt(side, centre, size);
        return LabelPlacement{.cluster = cluster,
                              .position = centre,
                              .size = size,
                              .style = attachment.style,
                              .anchorPoint = attachment.anchorPoint,
                              .connectorPath = {cell},
                              .isSticky = true,
                              .stickyOffset = centre - cluster.canvasPos};
    }
    Trace(Log::Warning, "[LayoutSolver] ❌ FAILED for STICKY '%1'. No adjacent space free.", cluster);
    return {};
}

std::optional<LabelPlacement> GridBasedLayoutSolver::FindFirstAvailablePlacement(const HotspotButtonCluster& cluster,
                                                                                 QSizeF size, double activeLength) const
{
    const GridPos start = grid.CanvasToGrid(cluster.canvasPos);
    if (!grid.IsWithinBounds(start))
        return {};
    if (grid.At(start) == CellType::Label) {
        Trace(Log::Warning, "[LayoutSolver] ❌ FAILED for '%1'. Start position %2,%3 is blocked (is Label).", cluster,
              start.x, start.y);
        return {};
    }

    // The parent of -1 marks the start, where `ReconstructPath` stops. The list lives here because
    // the found candidate refers to its nodes by index.
    std::vector<PathNode> nodes{{.pos = start, .parent = -1, .turns = 0}};
    const std::optional<Candidate> found = SearchCandidates(cluster, size, activeLength, nodes);
    if (!found)
        return {};
    return LabelPlacement{.cluster = cluster,
                          .position = found->centre,
                          .size = size,
                          .style = found->attachment.style,
                          .anchorPoint = found->attachment.anchorPoint,
                          .connectorPath = ReconstructPath(nodes, found->nodeIndex)};
}

std::optional<GridBasedLayoutSolver::Candidate>
GridBasedLayoutSolver::SearchCandidates(const HotspotButtonCluster& cluster, QSizeF size, double activeLength,
                                        std::vector<PathNode>& nodes) const
{
    const LabelDirection preferred = cluster.PreferredDirection();
    // A label of 12 by 4 cells gives 3 times 12, so 36 nodes. The limit applies only once a
    // preferred placement is known; until then the search goes on through all the cells it can
    // reach.
    const int nodeLimit = NodesPerLabelCell * std::max(labelWidthInCells, labelHeightInCells);
    std::vector<bool> visited(std::size_t(grid.Width()) * grid.Height());
    // The start counts as visited, so no path leads back through the hotspot's cell.
    visited[grid.IndexOf(nodes.front().pos)] = true;

    std::optional<Candidate> bestPreferred;
    std::optional<Candidate> best;
    // `nodes` is the queue of the breadth-first search; nothing leaves it, since the paths lead through it.
    for (int index = 0; index < int(nodes.size()); ++index) {
        if (index >= nodeLimit && bestPreferred) {
            Trace(Log::Info, "[LayoutSolver] Early exit after finding preferred placement and searching %1 nodes",
                  index + 1);
            break;
        }
        if (const std::optional<LabelBox> box = TryFindLabelOrigin(nodes[index].pos, preferred)) {
            const QPointF centre = CentreOfBox(box->origin);
            const LabelAttachmentSide side =
                SideFacingHotspot(cluster.canvasPos, CanvasRect::Around(centre, size), SideFacingBack(box->direction));
            const Attachment attachment = AttachAt(side, centre, size);
            const double length = GetConnectorLength(cluster.canvasPos, attachment.anchorPoint);
            const Candidate candidate{index, centre, attachment, length};
            const bool matches = preferred == LabelDirection::Any || preferred == box->direction;
            Trace(Log::Info,
                  "[LayoutSolver] Found placement for '%1' in direction %2. Preferred: %3, Matches: %4, Length: %5",
                  cluster, box->direction, preferred, matches ? "True" : "False", length);

            // Nodes come in order of their steps from the hotspot, so this is the first match that
            // exceeds the active length. With a length of 80, a match at 75 is only remembered,
            // while one at 85 ends the search.
            if (matches && length > activeLength) {
                Trace(Log::Info,
                      "[LayoutSolver] ✅ Found PREFERRED placement for '%1'. Direction: %2, Length: %3 (Preferred: %4)",
                      cluster, box->direction, length, activeLength);
                return candidate;
            }
            // Matches that get here are not longer than the active length, so the longest of them
            // comes closest to it.
            if (matches && (!bestPreferred || length > bestPreferred->length))
                bestPreferred = candidate;
            // Takes any direction, and is used only if no box in the preferred direction was
            // found.
            if (!best || length > best->length)
                best = candidate;
        }
        Expand(index, preferred, nodes, visited);
    }

    if (bestPreferred) {
        Trace(Log::Info,
              "[LayoutSolver] ✅ Returning PREFERRED direction placement for '%1'. Length: %2 (Preferred: %3)", cluster,
              bestPreferred->length, activeLength);
        // A preferred direction wins even if the fallback has the longer connector.
        return bestPreferred;
    }
    if (best) {
        Trace(Log::Info, "[LayoutSolver] ✅ Returning fallback placement for '%1'. Length: %2 (Preferred: %3)", cluster,
              best->length, activeLength);
    } else {
        Trace(Log::Warning, "[LayoutSolver] ❌ FAILED for '%1'. BFS completed with no valid placements found.",
              cluster);
    }
    return best;
}

std::optional<GridBasedLayoutSolver::LabelBox> GridBasedLayoutSolver::TryFindLabelOrigin(GridPos cell,
                                                                                         LabelDirection preferred) const
{
    const int padding = labelPersonalSpaceInCells;
    const int paddedWidth = labelWidthInCells + 2 * padding;
    const int paddedHeight = labelHeightInCells + 2 * padding;
    Trace(Log::Info, "[TryFindLabelOrigin] @ anchor (%1, %2) for %3x%4 label with preference '%5'", cell.x, cell.y,
          paddedWidth, paddedHeight, preferred);

    for (const LabelDirection direction : DirectionsToTry(preferred)) {
        // Unlike a sticky label, the label itself touches the cell and its padding reaches back
        // over it. For cell (10, 10), direction Right, 6 by 3 cells and padding 1, the label
        // starts at (11, 9) and the tested area at (10, 8), so the cell itself has to be empty as
        // well.
        const GridPos origin = BoxBeside(cell, direction, labelWidthInCells, labelHeightInCells);
        const GridPos padded{origin.x - padding, origin.y - padding};
        const bool isEmpty = grid.IsAreaEmpty(padded, paddedWidth, paddedHeight);
        Trace(Log::Info, "  -> Check %1 (Side: %2): paddedOrigin=(%3, %4). Result: %5", direction,
              SideFacingBack(direction), padded.x, padded.y, isEmpty ? "✅ EMPTY" : "❌ OCCUPIED");
        if (isEmpty)
            return LabelBox{origin, direction};
    }
    return {};
}

void GridBasedLayoutSolver::Expand(int nodeIndex, LabelDirection preferred, std::vector<PathNode>& nodes,
                                   std::vector<bool>& visited) const
{
    // A copy, because `push_back` below may move the nodes in memory and leave a reference
    // dangling.
    const PathNode node = nodes[nodeIndex];
    for (const LabelDirection direction : DirectionsToTry(preferred)) {
        const GridPos next = BoxBeside(node.pos, direction, 1, 1);
        if (!grid.IsTraversable(next, visited))
            continue;

        // Compares whether the last step and the next one are horizontal. From (4, 5) through (5,
        // 5) to (5, 6) the answers differ, so that step is a bend; the first step from the hotspot
        // has no earlier one and cannot bend.
        const bool bends = node.parent >= 0 && (nodes[node.parent].pos.y == node.pos.y) != (next.y == node.pos.y);
        const int turns = node.turns + bends;
        if (turns > MaxTurns)
            continue;
        // Set only after the turn check, so a cell refused for its bends can still be reached
        // along a straighter path.
        visited[grid.IndexOf(next)] = true;
        nodes.push_back({.pos = next, .parent = nodeIndex, .turns = turns});
    }
}

std::vector<GridPos> GridBasedLayoutSolver::ReconstructPath(const std::vector<PathNode>& nodes, int nodeIndex)
{
    std::vector<GridPos> path;
    for (int index = nodeIndex; index >= 0; index = nodes[index].parent)
        path.push_back(nodes[index].pos);
    // The nodes were collected from the label back to the hotspot; reversed, the path starts at
    // the hotspot's cell.
    std::ranges::reverse(path);
    return path;
}

} // namespace ModelScene
