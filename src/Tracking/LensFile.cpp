/*
 * Turns an OpenCV calibration file into a Lens. Load parses the file first, then checks the shapes
 * of what it read, and only then converts and checks the numbers; each refusal goes through Fail,
 * which throws with the path in its message.
 */
#include "Tracking/Geometry.h"

#include <QFileInfo>
#include <QString>

#include <opencv2/core.hpp>

#include <stdexcept>

// A calibration gives the camera matrix (fx 0 cx, 0 fy cy, 0 0 1), the picture's size and k1, k2, p1, p2 and k3.

namespace Tracking {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& problem)
{
    throw std::runtime_error(QString("Camera lens %1: %2").arg(path, problem).toStdString());
}

} // namespace

Lens Lens::Load(const QString& path)
{
    if (!QFileInfo(path).isFile())
        Fail(path, "no such file");
    cv::Mat camera, coefficients;
    // A key the file lacks reads as 0 or an empty matrix, which the shape checks below catch.
    int width = 0, height = 0;
    try {
        const cv::FileStorage file(path.toStdString(), cv::FileStorage::READ);
        // The runtime_error thrown here passes the handler below, which catches only
        // cv::Exception.
        if (!file.isOpened())
            Fail(path, "cannot be read");
        file["camera_matrix"] >> camera;
        file["distortion_coefficients"] >> coefficients;
        file["image_width"] >> width;
        file["image_height"] >> height;
    } catch (const cv::Exception&) {
        Fail(path, "is neither YAML nor XML as a calibration writes it");
    }
    if (camera.rows != 3 || camera.cols != 3 || width < 1 || height < 1)
        Fail(path, "needs camera_matrix (3×3), image_width and image_height");
    // Absent coefficients are accepted and mean no distortion. With four, k3 keeps its zero.
    if (!coefficients.empty() && coefficients.total() != 4 && coefficients.total() != 5)
        Fail(path, "distortion_coefficients must be k1, k2, p1, p2 and maybe k3");

    // at<double> reads the raw bytes as doubles without converting, so a matrix stored as floats
    // has to be converted first.
    camera.convertTo(camera, CV_64F);
    Lens lens{{width, height},
              {camera.at<double>(0, 0), camera.at<double>(1, 1)},
              {camera.at<double>(0, 2), camera.at<double>(1, 2)}};
    if (!coefficients.empty()) {
        coefficients.convertTo(coefficients, CV_64F);
        std::copy_n(coefficients.ptr<double>(), coefficients.total(), lens.distortion.begin());
    }
    // checkRange refuses NaN and infinity anywhere in the matrices, the principal point included.
    // It cannot see a zero or negative focal length, hence the separate tests.
    const bool isFinite = cv::checkRange(camera) && (coefficients.empty() || cv::checkRange(coefficients));
    if (!isFinite || !(lens.focalLength.x() > 0) || !(lens.focalLength.y() > 0))
        Fail(path, "its focal lengths are not positive numbers");
    return lens;
}

} // namespace Tracking
