/*
 * Checks the tracker, pose anchoring and target files against pictures drawn here, for which the
 * true pose is known. Photograph paints a mesh through a DepthMap, Learn turns three such pictures
 * into a Target, and further pictures then go to Tracker::Process or Model::Anchor. A Tracker
 * keeps state from picture to picture, so the answers expected in a test depend on what it was
 * shown before.
 */
#include "Tracking/Tracker.h"

#include "Tracking/DepthMap.h"
#include "Tracking/Model.h"

#include <QFile>
#include <QLineF>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <opencv2/imgproc.hpp>

#include <random>

using namespace Tracking;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

const Lens Camera = Lens::WithFieldOfView({400, 300});
const Box Everything{{-1, -1, -1}, {1, 1, 1}};
// This pattern paints the object in the grey of the background, so that nothing of it stands out.
constexpr int Plain = 0;

/// A wall with a smaller panel in front of it, so that there is parallax and occlusion.
const Mesh Object{{{-.5f, -.4f, 0},
                   {.5f, -.4f, 0},
                   {.5f, .4f, 0},
                   {-.5f, .4f, 0},
                   {-.3f, -.2f, .15f},
                   {.1f, -.2f, .15f},
                   {.1f, .1f, .15f},
                   {-.3f, .1f, .15f}},
                  {{4, 5, 6}, {4, 6, 7}, {0, 1, 2}, {0, 2, 3}}};

/// A box with its outside counter-clockwise.
Mesh MakeBox(QVector3D min, QVector3D max)
{
    Mesh box;
    // Bit 0 of the number picks x, bit 1 y and bit 2 z: corner 5 is (max.x, min.y, max.z).
    for (int corner = 0; corner < 8; ++corner)
        box.vertices.emplace_back(corner & 1 ? max.x() : min.x(), corner & 2 ? max.y() : min.y(),
                                  corner & 4 ? max.z() : min.z());
    // The two z faces must stay first, because the test with the sheet keeps just the first four
    // triangles.
    for (const auto& [a, b, c, d] : std::initializer_list<std::array<std::uint32_t, 4>>{
             {4, 5, 7, 6}, {1, 0, 2, 3}, {5, 1, 3, 7}, {0, 4, 6, 2}, {6, 7, 3, 2}, {0, 1, 5, 4}}) {
        box.triangles.push_back({a, b, c});
        box.triangles.push_back({a, c, d});
    }
    return box;
}

Pose From(float yaw, float pitch = 0, float distance = 1.2f, float roll = 0)
{
    // Each call multiplies from the right, so the last one acts first on a vertex: yaw, pitch,
    // roll, then the move away from the camera. Angles are in degrees, and the model's origin
    // lands at (0, 0, -distance).
    Pose pose;
    pose.translate(0, 0, -distance);
    pose.rotate(roll, 0, 0, 1);
    pose.rotate(pitch, 1, 0, 0);
    pose.rotate(yaw, 0, 1, 0);
    return pose;
}

/// The object covered in tiles whose greys depend on `pattern` and on the place only, whichever side is seen.
QImage Photograph(int pattern, const Pose& pose, float light = 1, int noise = 0, const Mesh& mesh = Object,
                  const Lens& camera = Camera)
{
    // Drawn at twice the size and without distortion; the smooth scaling below then softens the
    // edges of the tiles.
    const Lens lens = camera.WithoutDistortion().ScaledTo(camera.size * 2);
    const DepthMap depth(mesh, pose, lens);
    const Pose toModel = pose.inverted();
    // Seeding from the pose gives the same noise on every run.
    std::minstd_rand random(qHash(pose(0, 0)));
    QImage picture(lens.size, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            int grey = 120;
            if (pattern != Plain && depth.TriangleAt(x, y) != DepthMap::None) {
                // Tiles are 1/25 = 0.04 units wide: x = 0.09 gives 2.25 and so tile 2.
                const QVector3D tile = toModel.map(lens.Unproject(QPointF(x, y), depth.DepthAt(x, y))) * 25;
                // On Object, x and y together stay within about 1000 either way, so steps of 10000
                // keep the patterns apart. Greys run from 20 to 219.
                grey = 20 + qHash(qRound(tile.x()) + 100 * qRound(tile.y()) + 10000 * pattern) % 200;
            }
            // With noise 0 the remainder by 1 adds nothing. With light 0.5 and noise 20, a grey of
            // 219 comes out between 109 and 129.
            grey = grey * light + random() % (noise + 1);
            reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = qRgb(grey, grey, grey);
        }
    }
    picture = picture.scaled(camera.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!camera.HasDistortion())
        return picture;

    // Each pixel of the lens sees what the pinhole of the same focal lengths sees in its direction.
    cv::Mat_<cv::Vec2f> map(camera.size.height(), camera.size.width());
    for (int y = 0; y < map.rows; ++y) {
        for (int x = 0; x < map.cols; ++x) {
            const QPointF from = camera.WithoutDistortion().Project(camera.Unproject(QPointF(x, y), 1));
            map(y, x) = cv::Vec2f(from.x(), from.y());
        }
    }
    QImage bent(picture.size(), QImage::Format_RGB32);
    // This wraps the image's own memory. Its size and type must match what remap produces, or
    // OpenCV would allocate another buffer and leave `bent` unfilled.
    cv::Mat into(bent.height(), bent.width(), CV_8UC4, bent.bits(), bent.bytesPerLine());
    cv::remap(cv::Mat(picture.height(), picture.width(), CV_8UC4, picture.bits(), picture.bytesPerLine()), into, map,
              cv::noArray(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(120, 120, 120, 255));
    return bent;
}

Target Learn(int pattern, const Box& region = Everything)
{
    std::vector<PosedPicture> pictures;
    for (float yaw : {-25, 0, 25})
        pictures.push_back({Photograph(pattern, From(yaw)), Camera, From(yaw)});
    return Target::Make(pictures, Object, region);
}

double WorstPixelError(const Pose& measured, const Pose& truth, const Mesh& mesh = Object)
{
    // Comparing projected vertices turns errors of angle and of place into one number, the shift
    // that would be seen on screen.
    double worst = 0;
    for (QVector3D vertex : mesh.vertices)
        worst =
            std::max(worst, QLineF(Camera.Project(measured.map(vertex)), Camera.Project(truth.map(vertex))).length());
    return worst;
}

/// Shows one picture for each digit, of that pattern, and spells out the targets reported.
std::string Watch(Tracker& tracker, const std::string& patterns)
{
    std::string seen;
    for (char pattern : patterns) {
        // The pose is the same for every digit, so only the pattern changes between pictures.
        const auto observation = tracker.Process(Photograph(pattern - '0', From(10, 5)), Camera);
        // The spelling needs target numbers of one digit: target 2 becomes '2', no observation
        // '-'.
        seen += observation ? '0' + observation->target : '-';
    }
    return seen;
}

TEST(Tracker, FollowsWithoutDriftInOtherLightAndAcrossAJolt)
{
    Tracker tracker;
    tracker.Add(1, Learn(1));
    for (int frame = 0; frame < 60; ++frame) {
        // Between frames 39 and 40 the roll jumps from 19.5 to 90 degrees.
        const float jolt = frame < 40 ? 0 : 70;
        const Pose pose = From(frame - 32, 12 * std::sin(frame / 8.f), 1.1f + frame * 0.005f, frame / 2.f + jolt);
        const auto observation = tracker.Process(Photograph(1, pose, 0.5f, 20), Camera);
        // A target is not reported at first sight, so the first frame cannot be judged.
        if (frame == 0)
            continue;
        ASSERT_TRUE(observation) << "frame " << frame;
        // The limit is as tight for the last frame as for the first, so an error that builds up
        // fails here.
        EXPECT_LT(WorstPixelError(observation->pose, pose), 2) << "frame " << frame;
    }
}

TEST(Tracker, LearnsAndFollowsThroughALensWithDistortion)
{
    // Besides the distortion, the focal lengths differ by 1.5% and the principal point is off
    // centre.
    const Lens bent{Camera.size,
                    {Camera.focalLength.x(), Camera.focalLength.x() * 1.015},
                    Camera.principalPoint + QPointF(14, -9),
                    {-0.18, 0.03, 0.002, -0.001, 0}};
    std::vector<PosedPicture> pictures;
    for (float yaw : {-25, 0, 25})
        pictures.push_back({Photograph(1, From(yaw), 1, 0, Object, bent), bent, From(yaw)});
    Tracker tracker;
    tracker.Add(1, Target::Make(pictures, Object, Everything));
    for (int frame = 0; frame < 20; ++frame) {
        const Pose pose = From(2 * frame - 20, 8, 1.15f);
        const auto observation = tracker.Process(Photograph(1, pose, 0.8f, 10, Object, bent), bent);
        if (frame == 0)
            continue;
        ASSERT_TRUE(observation) << "frame " << frame;
        EXPECT_LT(WorstPixelError(observation->pose, pose), 2) << "frame " << frame;
    }
}

TEST(Tracker, TellsTargetsApartAndIgnoresGlimpsesShortGapsAndLookalikes)
{
    Tracker tracker;
    tracker.Add(1, Learn(1));
    tracker.Add(2, Learn(2));
    // Single sightings of 1 and 2 stay unreported, and pattern 3 was never learned.
    EXPECT_EQ(Watch(tracker, "01020333"), "--------");
    // The second sighting in a row is reported, a gap of two pictures is bridged, and the third
    // miss drops the target.
    EXPECT_EQ(Watch(tracker, "110011000"), "-1111111-");
    // Target 2 is held for two misses and dropped at the third. Target 1 then needs two sightings
    // of its own, so it shows up at its fifth picture.
    EXPECT_EQ(Watch(tracker, "2211111"), "-222--1");
}

TEST(Tracker, DropsADisabledOrRemovedTarget)
{
    Tracker tracker;
    tracker.Add(1, Learn(1));
    EXPECT_EQ(Watch(tracker, "11"), "-1");
    tracker.SetEnabled(1, false);
    // The pattern is still in view, yet there is no grace of two pictures as for a gap. Once
    // enabled again, the target must be confirmed afresh.
    EXPECT_EQ(Watch(tracker, "111"), "---");
    tracker.SetEnabled(1, true);
    EXPECT_EQ(Watch(tracker, "11"), "-1");
    tracker.Remove(1);
    EXPECT_EQ(Watch(tracker, "111"), "---");
}

TEST(Tracker, SurvivesPicturesOfChangingAndTinySizes)
{
    Tracker tracker;
    tracker.Add(1, Learn(1));
    // This leaves the tracker following a target when the odd sizes arrive.
    Watch(tracker, "11");
    const QImage picture = Photograph(1, From(10, 5));
    // One size comes twice, so that a tiny picture also follows another of its own size.
    for (QSize size : {QSize(1, 1), QSize(640, 3), QSize(41, 41), QSize(41, 41), QSize(480, 360)})
        tracker.Process(picture.scaled(size), Lens::WithFieldOfView(size));
    EXPECT_THAT(Watch(tracker, "11"), testing::EndsWith("1"));
}

/// Anchors a pose a little off the truth, as following leaves it, in a picture of `mesh`.
std::optional<Fit> AnchorNear(const Model& model, const Mesh& mesh, const Pose& truth)
{
    Pose guess;
    guess.translate(0.01f, -0.008f, 0.015f);
    guess.rotate(1.2f, 0.3f, 1, 0.2f);
    // The truth is multiplied from the right, so the offset of about 0.02 units and 1.2 degrees
    // applies in the camera's axes.
    guess *= truth;
    return model.Anchor(EvenOut(ToGrey(Photograph(1, truth, 1, 0, mesh))), Camera, guess);
}

TEST(Anchoring, HoldsOnABoxSeenFarRoundFromItsOnlyView)
{
    const Mesh box = MakeBox({-0.2f, -0.2f, -0.2f}, {0.2f, 0.2f, 0.2f});
    const Pose reference = From(20, 30, 1.3f);
    const Model model(Target::Make({{Photograph(1, reference, 1, 0, box), Camera, reference}}, box, Everything));
    // These poses are 0, 40 and 40 degrees of yaw away from the single view learned.
    for (float yaw : {20, -20, 60}) {
        const Pose pose = From(yaw, 30, 1.3f);
        const auto fit = AnchorNear(model, box, pose);
        ASSERT_TRUE(fit) << yaw;
        EXPECT_LT(WorstPixelError(fit->pose, pose, box), 1) << yaw;
    }
}

TEST(Anchoring, LeavesOutCornersOnSurfacesThatFaceAway)
{
    // A sheet that looks the same from both sides: from behind, every corner is where the pose puts it, and only
    // the way its surface faces tells that it cannot be seen.
    Mesh sheet = MakeBox({-0.4f, -0.3f, 0}, {0.4f, 0.3f, 0});
    // What stays are the two z faces, back to back at z = 0. The other faces have no area, since
    // the box has no depth.
    sheet.triangles.resize(4);
    const Model model(Target::Make({{Photograph(1, From(0), 1, 0, sheet), Camera, From(0)}}, sheet, Everything));
    EXPECT_TRUE(AnchorNear(model, sheet, From(15)));
    EXPECT_FALSE(AnchorNear(model, sheet, From(165)));
}

TEST(Target, KnowsTheSurfaceOfATinyTriangle)
{
    // Two millimetres on a side, as the ribs of a finely modelled part are.
    const Mesh rib{{{0, 0, 0}, {0.002f, 0, 0}, {0, 0.002f, 0}}, {{0, 1, 2}}};
    // The cross product of the edges is only 0.002 * 0.002 = 4e-6 long, which a fuzzy comparison
    // of floats with zero takes for nothing.
    EXPECT_NEAR(rib.Normal(0).z(), 1, 1e-6);
}

TEST(Target, LearnsOnlyDetailedSurfaceInsideItsRegion)
{
    // The region starts at z = 0.1, between the wall at 0 and the panel at 0.15.
    const Target panel = Learn(1, {{-1, -1, 0.1f}, {1, 1, 1}});
    for (const Corner& corner : panel.views.at(0).corners)
        EXPECT_NEAR(corner.point.z(), 0.15, 0.002);
    EXPECT_THAT([] { Learn(Plain); }, ThrowsMessage<std::runtime_error>(HasSubstr("surface detail")));
}

TEST(Target, WorksAfterSavingAndIsRefusedWhenDamaged)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("object.target");
    const auto refusal = ThrowsMessage<std::runtime_error>(HasSubstr("object.target"));
    // Nothing has been saved yet, so this is the refusal of a missing file.
    EXPECT_THAT([&] { Target::Load(path); }, refusal);

    Learn(1).Save(path);
    Tracker tracker;
    tracker.Add(1, Target::Load(path));
    EXPECT_EQ(Watch(tracker, "11"), "-1");

    QFile file(path);
    // Unbuffered, so that each write has reached the file when Load opens it by its path.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    const QByteArray whole = file.readAll();
    QByteArray flipped = whole;
    // One changed bit leaves the length as it was, so only a check of the content can notice it.
    flipped[whole.size() - 2] ^= 1;
    for (const QByteArray& bytes : {flipped, whole.left(whole.size() / 2), whole.left(25), QByteArray("text")}) {
        // Cutting the file to nothing also moves the position back to 0, where the next write
        // starts.
        file.resize(0);
        file.write(bytes);
        EXPECT_THAT([&] { Target::Load(path); }, refusal);
    }
    // A target of an older version, whose checksum still holds, is refused with what to do about it.
    QByteArray older = whole;
    older.replace(0, whole.indexOf('\n'), "car-manual target 1");
    file.resize(0);
    file.write(older);
    EXPECT_THAT([&] { Target::Load(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("make it again")));
}

} // namespace
