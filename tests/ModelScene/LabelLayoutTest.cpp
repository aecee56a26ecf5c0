/*
 * Checks the arithmetic behind the labels without a scene: merging hotspots into clusters, marking
 * the grid, placing labels, drawing connectors to them and counting collisions. The helpers build
 * clusters, solver settings and placements with round numbers, so that the expected values can be
 * worked out by hand. Positions are canvas positions with y growing upwards, and a grid cell spans
 * 20 units except where the random test picks its own size. Some connector checks take their
 * placement from the solver, so a change in how it places labels shows up there too.
 */
#include "ModelScene/Labels/CollisionDetector.h"
#include "ModelScene/Labels/ConnectorMath.h"
#include "ModelScene/Labels/GridLayoutSolver.h"
#include "Support/Printing.h"

#include <gmock/gmock.h>

#include <random>

using namespace ModelScene;
using testing::ElementsAre;

namespace {

using Clusters = std::vector<HotspotButtonCluster>;

/// A cluster whose title measures `textWidth` with the test's text calculator.
HotspotButtonCluster Cluster(QPointF position, double length, LabelDirection direction = LabelDirection::Any,
                             int textWidth = 80, int id = 1)
{
    // The title has one letter per unit of width, because the text calculator below counts
    // letters. A negative length stands for the default in the solver's settings.
    return HotspotButtonCluster::Of({.id = id,
                                     .canvasPos = position,
                                     .title = QString(textWidth, u'x'),
                                     .preferredLineLength = length,
                                     .preferredDirection = direction});
}

// With these values a title of 80 letters gives a label of 100 by 44: 80 for the text and 20 for
// the padding. The margin is given in the order left, bottom, right, top.
GridBasedLayoutSolver::Settings SolverSettings(QSizeF canvasSize = {1000, 1000})
{
    return {.labelHeight = 44,
            .canvasSize = canvasSize,
            .cellSize = 20,
            .hotspotPersonalSpaceInCanvas = 10,
            .labelPersonalSpaceInCanvas = 2,
            .defaultPreferredLengthInCanvas = 100,
            .canvasMargin = {10, 10, 10, 10},
            .textCalculator = [](const QString& text) { return double(text.size()); },
            .minLabelWidth = 80,
            .maxLabelWidth = 300,
            .horizontalPadding = 20};
}

std::vector<LabelPlacement> Solve(const Clusters& clusters, GridBasedLayoutSolver::Settings settings = SolverSettings())
{
    return GridBasedLayoutSolver(std::move(settings)).Solve(clusters, {});
}

QStringList Keys(const std::vector<VisibleHotspot>& visible)
{
    // The keys stay in the order in which the builder returns the clusters, so tests can check
    // that order as well.
    QStringList keys;
    for (const HotspotButtonCluster& cluster : HotspotClusterBuilder(24).BuildClusters(visible))
        keys << cluster.GetStableKey();
    return keys;
}

/// The rows from the top down, as they lie on the screen.
std::vector<std::string> Picture(const LabelGrid& grid)
{
    std::vector<std::string> rows;
    for (int y = grid.Height() - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        // The cell's value is the index into the four signs: empty, label, connector and hotspot
        // zone. A new cell type needs a sign of its own here.
        for (int x = 0; x < grid.Width(); ++x)
            row += ".L+o"[int(grid.At({x, y}))];
    }
    return rows;
}

/// A label of 100 by 40.
LabelPlacement Label(QPointF centre, ConnectorStyle style = ConnectorStyle::VerticalFirst)
{
    return {.position = centre, .size = {100, 40}, .style = style};
}

} // namespace

TEST(LabelClusters, MergeStrictlyWithinTheRadiusOfTheMovingCentre)
{
    // Exactly 24 apart stays separate, 23.99 merges, and a key lists its ids in ascending order.
    EXPECT_THAT(Keys({{1, {0, 0}}, {2, {24, 0}}}), ElementsAre("1", "2"));
    EXPECT_THAT(Keys({{5, {0, 0}}, {-10, {23.99, 0}}}), ElementsAre("-10_5"));
    // Hotspot 2 joins 1 and moves the centre to x 10, which leaves 3 at a distance of 30. Taken in
    // the order given, 3 and 2 would have merged, as they are just 20 apart.
    EXPECT_THAT(Keys({{3, {40, 0}}, {2, {20, 0}}, {1, {0, 0}}}), ElementsAre("1_2", "3"));
    // The clusters come from the bottom up and, at equal height, from left to right.
    EXPECT_THAT(Keys({{1, {0, 100}}, {2, {300, 0}}, {3, {200, 0}}}), ElementsAre("3", "2", "1"));
}

TEST(LabelClusters, TakeHintsFromTheFirstMemberAndTheLevelFlagFromAny)
{
    // The first two share a position, so the one given first leads and lends its line length and
    // direction, although its id is the highest. The centre is the mean of all three: 36 / 3 = 12
    // and 33 / 3 = 11. The displayed text is the number of members.
    const std::vector<VisibleHotspot> visible{{7, {10, 10}, "first", false, 30, LabelDirection::Top},
                                              {-12, {10, 10}, "second", true, 0, LabelDirection::Left},
                                              {-3, {16, 13}, "third"}};
    const Clusters clusters = HotspotClusterBuilder(24).BuildClusters(visible);

    ASSERT_EQ(clusters.size(), 1);
    EXPECT_EQ(clusters[0].GetStableKey(), "-12_-3_7");
    EXPECT_EQ(clusters[0].GetFinalDisplayText(), "3");
    EXPECT_EQ(clusters[0].canvasPos, QPointF(12, 11));
    EXPECT_TRUE(clusters[0].hasLevelMember);
    EXPECT_EQ(clusters[0].PreferredLineLength(), 30);
    EXPECT_EQ(clusters[0].PreferredDirection(), LabelDirection::Top);
}

TEST(LabelGrid, MarginsCoverEveryCellTheyTouch)
{
    const auto marked = [](QSizeF size, QVector4D margin) {
        LabelGrid grid(size, 20);
        grid.MarkCanvasMargins(margin);
        return Picture(grid);
    };
    // A left margin of 21 reaches one unit into the second column, which is therefore marked
    // whole.
    EXPECT_THAT(marked({100, 80}, {21, 10, 10, 10}), ElementsAre("LLLLL", "LL..L", "LL..L", "LLLLL"));
    EXPECT_THAT(marked({65, 40}, {}), ElementsAre("....", "...."));
    // The fourth column covers 60 to 80 on a canvas 65 wide. It is marked along with the top
    // margin here, but not above, where all margins are 0.
    EXPECT_THAT(marked({65, 40}, {0, 0, 0, 1}), ElementsAre("LLLL", "...L"));
    // A margin larger than the canvas marks everything and does not run past the grid.
    EXPECT_THAT(marked({40, 40}, {0, 0, 500, 0}), ElementsAre("LL", "LL"));
}

TEST(LabelGrid, ZonesAreDiscsThatLeaveLabelsAndConnectorsAlone)
{
    LabelGrid grid({120, 100}, 20);
    // The part of the region below y 0 is cut off, as is the path's cell at x -1. The first zone
    // has radius 0 and marks nothing. The second takes cells up to two steps from its centre, but
    // not those already used by a label or a connector.
    grid.MarkRegionOnGrid({40, -15, 80, 10}, CellType::Label);
    grid.MarkPathOnGrid(std::vector<GridPos>{{1, 2}, {0, 2}, {-1, 2}});
    grid.MarkHotspotZone({5, 4}, 0, CellType::HotspotZone);
    grid.MarkHotspotZone({2, 2}, 2, CellType::HotspotZone);
    EXPECT_THAT(Picture(grid), ElementsAre("..o...", ".ooo..", "++ooo.", ".ooo..", "..LLL."));

    // Clearing with a smaller radius removes zone marks from the centre and its free neighbours
    // and leaves the connector beside it.
    grid.MarkHotspotZone({2, 2}, 1, CellType::Empty);
    EXPECT_THAT(Picture(grid), ElementsAre("..o...", ".o.o..", "++..o.", ".o.o..", "..LLL."));
}

TEST(LabelGrid, ABoxIsEmptyWhenItIsInsideAndMissesEveryMarkTheTableKnows)
{
    LabelGrid grid({100, 100}, 20);
    grid.Mark({1, 2}, CellType::HotspotZone);
    // The mark is not noticed yet: the query reads the table, so the table must be updated after
    // marking and before asking.
    EXPECT_TRUE(grid.IsAreaEmpty({1, 2}, 1, 1));

    grid.UpdateSummedAreaTable();
    for (int x = -1; x < 5; ++x) {
        for (int y = -1; y < 5; ++y) {
            const bool inside = x >= 0 && y >= 0 && x + 2 <= 5 && y + 2 <= 5;
            // A box two cells wide that starts at x covers x and x + 1, so it meets column 1 from
            // x 0 or 1, and row 2 from y 1 or 2.
            const bool covers = (x == 0 || x == 1) && (y == 1 || y == 2);
            EXPECT_EQ(grid.IsAreaEmpty({x, y}, 2, 2), inside && !covers) << x << "," << y;
        }
    }
}

TEST(LabelSolver, WidthFollowsTheTextWithinItsLimits)
{
    const GridBasedLayoutSolver solver(SolverSettings());
    const auto width = [&](int textWidth, bool isLevel) {
        HotspotButtonCluster cluster = Cluster({}, -1, LabelDirection::Any, textWidth);
        cluster.hasLevelMember = isLevel;
        return solver.GetCalculatedLabelSize(cluster).width();
    };
    // 12 + 20 is 32 and is raised to the minimum of 80. 100 + 20 stays 120, a level adds 25 more,
    // and 420 is cut to 300.
    EXPECT_EQ(width(12, false), 80);
    EXPECT_EQ(width(100, false), 120);
    EXPECT_EQ(width(100, true), 145);
    EXPECT_EQ(width(400, false), 300);
}

TEST(LabelSolver, AStickyLabelSitsOnThePreferredSideOrTheNextFreeOne)
{
    const struct {
        QPointF hotspot;
        LabelDirection preferred;
        QPointF centre, anchor;
        ConnectorStyle style;
    } cases[] = {
        {{210, 210}, LabelDirection::Any, {290, 210}, {240, 210}, ConnectorStyle::VerticalFirst},
        {{210, 210}, LabelDirection::Left, {130, 210}, {180, 210}, ConnectorStyle::VerticalFirst},
        {{210, 210}, LabelDirection::Top, {210, 270}, {210, 248}, ConnectorStyle::HorizontalFirst},
        {{210, 210}, LabelDirection::Bottom, {210, 150}, {210, 172}, ConnectorStyle::HorizontalFirst},
        {{90, 210}, LabelDirection::Left, {170, 210}, {120, 210}, ConnectorStyle::VerticalFirst},
    };
    // The anchor is the middle of the label's edge that faces the hotspot: 290 - 50 = 240 on the
    // right, 270 - 22 = 248 above. In the last case a label on the left would be centred at x 10
    // and leave the canvas, so it goes to the right.
    for (const auto& each : cases) {
        const auto placements = Solve({Cluster(each.hotspot, 0, each.preferred)});
        ASSERT_EQ(placements.size(), 1);
        EXPECT_TRUE(placements[0].isSticky);
        EXPECT_EQ(placements[0].position, each.centre);
        EXPECT_EQ(placements[0].anchorPoint, each.anchor);
        EXPECT_EQ(placements[0].style, each.style);
        EXPECT_EQ(placements[0].stickyOffset, each.centre - each.hotspot);
    }
}

TEST(LabelSolver, AConnectedLabelTakesTheFirstBoxBeyondItsPreferredLength)
{
    // The possible lengths here grow by one cell: 30, 50, 70. A preference of 30 must be exceeded,
    // so the anchor lies 50 away at x 260, and the label's centre half a width further on.
    const auto placements = Solve({Cluster({210, 210}, 30, LabelDirection::Right)});
    ASSERT_EQ(placements.size(), 1);
    EXPECT_FALSE(placements[0].isSticky);
    EXPECT_EQ(placements[0].position, QPointF(310, 210));
    EXPECT_EQ(placements[0].anchorPoint, QPointF(260, 210));
    EXPECT_EQ(placements[0].style, ConnectorStyle::VerticalFirst);
    EXPECT_THAT(placements[0].connectorPath, ElementsAre(GridPos{10, 10}, GridPos{11, 10}, GridPos{12, 10}));

    // Exactly as long is not long enough, and a length out of reach ends at the node limit with the longest seen.
    for (const double length : {50, 900}) {
        const LabelPlacement longer = Solve({Cluster({210, 210}, length, LabelDirection::Right)}).at(0);
        EXPECT_EQ(longer.anchorPoint, QPointF(280, 210)) << length;
    }
}

TEST(LabelSolver, FallsBackToAnotherSideAndFromStickyToConnected)
{
    // One row of labels fits this canvas, so nothing can lie above the hotspot.
    const LabelPlacement sideways =
        Solve({Cluster({50, 70}, 30, LabelDirection::Top)}, SolverSettings({240, 140})).at(0);
    EXPECT_EQ(sideways.position, QPointF(150, 70));

    // To the right of this hotspot a label would span y 8 to 52 and cut into the bottom margin of
    // 10, and the other sides leave the canvas. It is therefore placed with a connector instead.
    const LabelPlacement cornered = Solve({Cluster({30, 30}, 0)}).at(0);
    EXPECT_FALSE(cornered.isSticky);
    EXPECT_GT(cornered.connectorPath.size(), 1);

    // A label 100 wide cannot fit between the margins of a canvas 100 wide, and hotspots outside
    // the canvas get no label at all.
    EXPECT_TRUE(Solve({Cluster({50, 50}, 30)}, SolverSettings({100, 100})).empty());
    EXPECT_TRUE(Solve({Cluster({1200, 50}, 30), Cluster({-50, 50}, 0)}).empty());
}

TEST(LabelSolver, WithoutPaddingAStickyLabelThatFindsNoSideMayCoverItsOwnHotspot)
{
    // A speck on each side keeps every box beside the hotspot taken, but not the one around it.
    auto settings = SolverSettings();
    settings.labelPersonalSpaceInCanvas = 0;
    std::vector<LabelPlacement> specks;
    // The specks sit 80 units to each side and 60 above and below, which is where the centres of a
    // sticky label would be.
    for (const QPointF speck : {QPointF(250, 210), QPointF(90, 210), QPointF(170, 270), QPointF(170, 150)})
        specks.push_back({.position = speck, .size = {10, 10}});
    const auto placements = GridBasedLayoutSolver(settings).Solve(Clusters{Cluster({170, 210}, 0)}, specks);
    ASSERT_EQ(placements.size(), 1);
    EXPECT_FALSE(placements[0].isSticky);
    // The label spans y 168 to 212, so the hotspot at y 210 lies within it.
    EXPECT_EQ(placements[0].position, QPointF(170, 190));
}

TEST(LabelSolver, PlacesStickyLabelsFirstThenFromTheMiddleOutwards)
{
    auto settings = SolverSettings();
    // With a default length of 0, cluster 4 becomes sticky through its length of -1. It goes first
    // though it is farthest from the middle. Clusters 1 and 2 are both 300 away from it, and 1,
    // given first, comes first.
    settings.defaultPreferredLengthInCanvas = 0;
    const auto any = LabelDirection::Any;
    QStringList order;
    for (const LabelPlacement& placement :
         Solve({Cluster({800, 500}, 30, any, 80, 1), Cluster({200, 500}, 30, any, 80, 2),
                Cluster({500, 500}, 30, any, 80, 3), Cluster({100, 100}, -1, any, 80, 4)},
               settings))
        order << placement.cluster.GetStableKey();
    EXPECT_THAT(order, ElementsAre("4", "3", "1", "2"));
}

TEST(LabelSolver, NoLabelOverlapsAnotherAMarginOrTheEdge)
{
    std::size_t placed = 0;
    for (unsigned seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        // The engine's sequence for a seed is fixed by the standard. The remainder is used instead
        // of a distribution, whose results may differ between libraries.
        std::mt19937 random(seed);
        const auto upTo = [&](int limit) { return int(random() % limit); };

        auto settings = SolverSettings(QSizeF(360 + upTo(900), 360 + upTo(900)));
        settings.cellSize = 8 + upTo(25);
        settings.labelPersonalSpaceInCanvas = upTo(3) * 6;
        settings.hotspotPersonalSpaceInCanvas = upTo(3) * 15;
        // The top margin is at least 1, so the margins are never all 0. In that case a cell that
        // reaches past the canvas would stay unmarked.
        settings.canvasMargin = QVector4D(upTo(40), upTo(90), upTo(40), 1 + upTo(90));
        const auto someClusters = [&] {
            Clusters clusters(1 + upTo(20));
            for (HotspotButtonCluster& cluster : clusters) {
                const QPointF position(upTo(int(settings.canvasSize.width())), upTo(int(settings.canvasSize.height())));
                cluster = Cluster(position, std::array{-1, 0, 40}[upTo(3)], LabelDirection(upTo(5)), upTo(200));
            }
            return clusters;
        };

        GridBasedLayoutSolver solver(settings);
        std::vector<LabelPlacement> all = solver.Solve(someClusters(), {});
        // The second call gets the labels of the first as already placed, so the checks below also
        // cover old labels against new ones.
        const std::vector<LabelPlacement> added = solver.Solve(someClusters(), all);
        all.insert(all.end(), added.begin(), added.end());
        placed += all.size();

        for (std::size_t i = 0; i < all.size(); ++i) {
            const CanvasRect label = CanvasRect::Around(all[i].position, all[i].size);
            ASSERT_GE(label.left, settings.canvasMargin.x());
            ASSERT_GE(label.bottom, settings.canvasMargin.y());
            ASSERT_LE(label.right, settings.canvasSize.width() - settings.canvasMargin.z());
            ASSERT_LE(label.top, settings.canvasSize.height() - settings.canvasMargin.w());
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_FALSE(label.Overlaps(CanvasRect::Around(all[j].position, all[j].size)));

            const std::vector<GridPos>& path = all[i].connectorPath;
            int bends = 0;
            for (std::size_t k = 2; k < path.size(); ++k)
                bends += path[k].x != path[k - 2].x && path[k].y != path[k - 2].y;
            ASSERT_LE(bends, 1);
        }
    }
    // A solver that places nearly nothing would pass every check above, so more than ten labels
    // per seed are demanded on average.
    EXPECT_GT(placed, 10000);
}

TEST(LabelConnectors, ReachTheMiddleOfTheEdgeThatFacesTheHotspot)
{
    using enum ConnectorStyle;
    const struct {
        QPointF hotspot;
        ConnectorStyle style;
        QPointF elbow, to;
        bool isHidden = false;
    } cases[] = {
        {{100, 210}, HorizontalFirst, {100, 200}, {150, 200}},
        {{220, 300}, VerticalFirst, {200, 300}, {200, 220}},
        {{300, 100}, VerticalFirst, {300, 200}, {250, 200}},
        {{300, 100}, HorizontalFirst, {200, 100}, {200, 180}},
        {{250, 190}, VerticalFirst, {200, 190}, {200, 180}},
        {{150, 180}, VerticalFirst, {150, 180}, {150, 180}, true},
    };
    // The label spans 150 to 250 in x and 180 to 220 in y. In the first two cases the asked style
    // would have to turn beside the label, so the other one is used. A hidden connector has its
    // elbow and its end on the hotspot.
    for (const auto& each : cases) {
        const auto points = ConnectorMath::CalculateConnectorPoints(each.hotspot, Label({200, 200}, each.style), 10);
        EXPECT_EQ(points.elbow, each.elbow);
        EXPECT_EQ(points.to, each.to);
        EXPECT_EQ(points.isHidden, each.isHidden);
    }
}

TEST(LabelConnectors, OfAStickyLabelTravelWithTheHotspotAndHideWhenShort)
{
    const LabelPlacement sticky = Solve({Cluster({210, 205}, 0)}).at(0);

    // The hotspot has moved by (300, 200), and so the anchor goes from (240, 210) to (540, 410).
    // The connector is 5 up and 30 across, 35 in all, and must be longer than the limit to be
    // shown.
    const auto points = ConnectorMath::CalculateConnectorPoints({510, 405}, sticky, 34);
    EXPECT_FALSE(points.isHidden);
    EXPECT_EQ(points.elbow, QPointF(510, 410));
    EXPECT_EQ(points.to, QPointF(540, 410));
    EXPECT_TRUE(ConnectorMath::CalculateConnectorPoints({510, 405}, sticky, 35).isHidden);
}

TEST(LabelCollisions, CountLabelsAndConnectorPiecesThatMeet)
{
    LabelPlacement sticky = Label({900, 900});
    sticky.isSticky = true;
    sticky.stickyOffset = {55, 0};
    sticky.anchorPoint = {850, 900};

    // The other label spans x 148 to 252 and y 178 to 222 with its padding; its connector runs along y 200 from x 50.
    const struct {
        const char* what;
        LabelPlacement label;
        std::optional<QPointF> hotspot;
        int collisions;
    } cases[] = {
        {"padded labels touch", Label({304, 200}), {{304, 200}}, 0},
        {"padded labels overlap", Label({303, 200}), {{303, 200}}, 1},
        {"no position", Label({200, 200}), {}, 0},
        {"connectors cross", Label({100, 400}), {{100, 100}}, 1},
        {"connector starts on the other", Label({100, 400}), {{100, 200}}, 2},
        {"connector crosses the label", Label({200, 400}), {{200, 100}}, 1},
        {"connector grazes the label", Label({252, 400}), {{252, 100}}, 1},
        {"sticky label has moved onto the other", sticky, {{200, 230}}, 1},
    };
    // Labels that merely touch do not collide, but a connector that touches a padded label does,
    // as at x 252. A connector that starts on the other counts twice, because its first piece, of
    // length 0, meets the line as well. The sticky label counts at its hotspot plus the offset,
    // (255, 230), not at its stored position.
    for (const auto& each : cases) {
        ClusterPositionMap positions{{"a", {50, 200}}};
        // A cluster without a position is left out, even though its label lies exactly on the
        // other.
        if (each.hotspot)
            positions["b"] = *each.hotspot;
        const PlacementMap placements{{"a", Label({200, 200})}, {"b", each.label}};
        EXPECT_EQ(CollisionDetector(2, false, 10).DetectCollisions(placements, positions), each.collisions)
            << each.what;
    }
}
