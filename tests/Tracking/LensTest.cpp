/*
 * Checks the lens against OpenCV: the same points must land on the same pixels, unprojecting must
 * undo projecting, and scaling must keep the geometry of the pixels. The second test writes a
 * calibration with OpenCV's own file storage, loads it back, and then loads damaged copies of it.
 * Both compare with the one lens above them, `Calibrated`.
 */
#include "Tracking/Vision.h"

#include <QFile>
#include <QLineF>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <opencv2/calib3d.hpp>

using namespace Tracking;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Off centre, with pixels that are not square and all five coefficients.
const Lens Calibrated{{640, 480}, {547.7, 542.1}, {339.2, 228.4}, {-0.21, 0.08, 0.0012, -0.0009, -0.015}};

TEST(Lens, ProjectsAndUnprojectsAsOpenCvDoes)
{
    // From the middle to the corners of the picture, and nearer and further.
    const std::vector<QVector3D> points{{0, 0, -1},         {0.4f, 0.3f, -1},   {-0.55f, 0.4f, -1.2f},
                                        {0.6f, -0.45f, -1}, {-1.2f, -0.8f, -2}, {0.05f, 0.9f, -3}};
    std::vector<cv::Point3d> seenByOpenCv;
    // Here the camera looks along -z with y up, but OpenCV's looks along +z with y down: (0.4,
    // 0.3, -1) becomes (0.4, -0.3, 1).
    for (QVector3D point : points)
        seenByOpenCv.emplace_back(point.x(), -point.y(), -point.z());
    std::vector<cv::Point2d> expected;
    // Rotation and translation are zero, since the points are given from the camera already.
    cv::projectPoints(seenByOpenCv, cv::Vec3d(), cv::Vec3d(), CameraMatrix(Calibrated), Calibrated.distortion,
                      expected);

    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        const QPointF pixel = Calibrated.Project(points[i]);
        EXPECT_LT(QLineF(pixel, QPointF(expected[i].x, expected[i].y)).length(), 1e-3);
        // `Unproject` takes the distance in front of the camera as a positive number, so z = -2 is
        // passed as 2.
        EXPECT_LT((Calibrated.Unproject(pixel, -points[i].z()) - points[i]).length(), 1e-4);
        EXPECT_TRUE(Calibrated.Sees(points[i]));

        // Half the size puts each pixel's edges, not its centre, at half the distance.
        const QPointF halved = Calibrated.ScaledTo({320, 240}).Project(points[i]);
        // So pixel 0 goes to -0.25 and pixel 1 to 0.25: together they fill the new pixel 0.
        EXPECT_LT(QLineF(halved, (pixel + QPointF(0.5, 0.5)) / 2 - QPointF(0.5, 0.5)).length(), 1e-3);
    }
    // Far out, the radial terms turn back towards the middle, which would put such a point into the picture.
    EXPECT_FALSE(Calibrated.Sees({-6, -4, -1}));
    // This point is behind the camera. Dividing by its depth alone would put it in the middle of
    // the picture, like (0, 0, -1).
    EXPECT_FALSE(Calibrated.Sees({0, 0, 1}));
}

TEST(Lens, ReadsBothFormsOfACalibrationAndRefusesADamagedOne)
{
    const QTemporaryDir folder;
    for (const char* name : {"camera.yml", "camera.xml"}) {
        const QString path = folder.filePath(name);
        {
            // The storage completes the file when it is destroyed, so it needs a scope that ends
            // before `Load`.
            cv::FileStorage file(path.toStdString(), cv::FileStorage::WRITE);
            file << "image_width" << 1280 << "image_height" << 960;
            // Written for twice the size of `Calibrated`, so that the size in the file matters and
            // the way back goes through `ScaledTo`.
            file << "camera_matrix" << cv::Mat(CameraMatrix(Calibrated.ScaledTo({1280, 960})));
            // One channel and five rows; the damaged copy below looks for this "rows: 5".
            file << "distortion_coefficients" << cv::Mat(Calibrated.distortion).reshape(1, 5);
            file << "avg_reprojection_error" << 0.31;
        }
        const Lens read = Lens::Load(path);
        EXPECT_EQ(read.size, QSize(1280, 960));
        const Lens back = read.ScaledTo(Calibrated.size);
        EXPECT_LT(QLineF(back.focalLength, Calibrated.focalLength).length(), 1e-9) << name;
        EXPECT_LT(QLineF(back.principalPoint, Calibrated.principalPoint).length(), 1e-9) << name;
        // The coefficients do not depend on the picture's size, so they must come back exactly,
        // while the scaled values may differ by rounding.
        EXPECT_EQ(back.distortion, Calibrated.distortion) << name;
    }

    const QString damaged = folder.filePath("damaged.yml");
    // The damaged copies start from the good YAML file, so that each fails for its own reason: cut
    // in half, without its matrix, or with a wrong count of rows.
    QFile whole(folder.filePath("camera.yml"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray good = whole.readAll();
    QByteArray withoutMatrix = good;
    withoutMatrix.replace("camera_matrix", "other_matrix");
    QByteArray badCoefficients = good;
    // The header now promises three rows, while the data still holds five numbers.
    badCoefficients.replace("rows: 5", "rows: 3");
    for (const QByteArray& bytes :
         {good.left(good.size() / 2), withoutMatrix, badCoefficients, QByteArray("<lens"), QByteArray()}) {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered, so `Load` sees all the bytes.
        file.close();
        // The message has to name the file, whatever is wrong inside it; the same goes for a file
        // that does not exist, below.
        EXPECT_THAT([&] { Lens::Load(damaged); }, ThrowsMessage<std::runtime_error>(HasSubstr("damaged.yml")))
            << bytes.toStdString();
    }
    EXPECT_THAT([&] { Lens::Load(folder.filePath("none.yml")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("none.yml")));
}

} // namespace
