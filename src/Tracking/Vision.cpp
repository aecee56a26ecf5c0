/*
 * Turns pictures into points and points into a pose. ToGrey and FindKeypoints give keypoints,
 * Match pairs them with a model's features, FindPose gets a first pose by RANSAC, and RefinePose
 * sharpens that one or a pose the caller already has. Poses map model points into a camera space
 * with Y up that looks along -Z, so a point in front of the camera has a negative z. Both pose
 * functions give nothing when fewer than MinInliers sightings agree.
 */
#include "Tracking/Vision.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <bit>
#include <cstring>
#include <map>

namespace Tracking {

namespace {

constexpr int FastThreshold = 7;
constexpr int MaxDescriptorDistance = 64;
constexpr float MatchRatio = 0.8f;
constexpr float RansacPixels = 4;
constexpr int RansacIterations = 200;
constexpr double InlierPixels = 2.5;

int Distance(const Descriptor& a, const Descriptor& b)
{
    return std::popcount(a[0] ^ b[0]) + std::popcount(a[1] ^ b[1]) + std::popcount(a[2] ^ b[2]) +
           std::popcount(a[3] ^ b[3]);
}

/// Keeps the strongest of each neighbourhood, lest one busy patch such as a printed label take every keypoint.
void Spread(std::vector<cv::KeyPoint>& keypoints, size_t count)
{
    constexpr int Cell = 48;
    // Ranks each keypoint within its cell by response, then sorts by rank before response.
    // Responses 9, 8 and 7 in one cell and 5 in another come out as 9, 5, 8, 7, so a count of 2
    // keeps one from each cell.
    std::ranges::sort(keypoints, std::greater(), &cv::KeyPoint::response);
    std::map<std::pair<int, int>, int> taken;
    for (cv::KeyPoint& keypoint : keypoints)
        keypoint.class_id = taken[{int(keypoint.pt.x) / Cell, int(keypoint.pt.y) / Cell}]++;
    std::ranges::sort(keypoints, {}, [](const cv::KeyPoint& k) { return std::pair(k.class_id, -k.response); });
    keypoints.resize(std::min(count, keypoints.size()));
}

std::vector<double> Errors(const std::vector<Sighting>& sightings, const Lens& lens, const Pose& pose)
{
    std::vector<double> errors;
    for (const Sighting& sighting : sightings) {
        const QVector3D point = pose.map(sighting.point);
        // Points behind the camera get an infinite error, so they neither carry weight nor count
        // as inliers.
        errors.push_back(point.z() < 0 ? cv::norm(sighting.pixel - ToCv(lens.Project(point))) : HUGE_VAL);
    }
    return errors;
}

/// One Gauss-Newton step with Tukey's weights, whose cut-off narrows as the errors shrink.
Pose Improve(const std::vector<Sighting>& sightings, const Lens& lens, const Pose& pose)
{
    const std::vector<double> errors = Errors(sightings, lens, pose);
    std::vector<double> ranked = errors;
    // The median needs at least one sighting, which RefinePose ensures. A median error of 4 pixels
    // gives a cut-off of 12, and a sighting 6 pixels off then weighs (1 - 0.25) squared, about
    // 0.56.
    const auto median = ranked.begin() + ranked.size() / 2;
    std::ranges::nth_element(ranked, median);
    const double cutOff = std::max(InlierPixels, 3 * *median);

    // The small diagonal keeps the matrix solvable when few sightings are left to fill it.
    cv::Matx66d normal = cv::Matx66d::eye() * 1e-3;
    cv::Vec6d gradient;
    for (size_t i = 0; i < sightings.size(); ++i) {
        if (!(errors[i] < cutOff))
            continue;
        const double weight = std::pow(1 - std::pow(errors[i] / cutOff, 2), 2);
        const QVector3D point = pose.map(sightings[i].point);
        const cv::Point2f miss = sightings[i].pixel - ToCv(lens.Project(point));
        const double depth = -point.z();
        const double x = point.x() / depth;
        const double y = point.y() / depth;
        // Derivatives of the two pixel coordinates by a small shift (first three) and a small turn
        // about the camera's axes (last three). The second has a minus sign because pixels count
        // downwards while Y points up.
        const cv::Vec6d right = cv::Vec6d(1 / depth, 0, x / depth, x * y, -1 - x * x, -y) * lens.focalLength.x();
        const cv::Vec6d down = cv::Vec6d(0, 1 / depth, y / depth, 1 + y * y, -x * y, x) * -lens.focalLength.y();
        normal += weight * (right * right.t() + down * down.t());
        gradient += weight * (right * miss.x + down * miss.y);
    }
    const cv::Vec6f step = normal.solve(gradient, cv::DECOMP_CHOLESKY);
    const QVector3D turn(step[3], step[4], step[5]);
    Pose change;
    change.translate(step[0], step[1], step[2]);
    if (!turn.isNull())
        change.rotate(turn.length() * 180 / float(CV_PI), turn / turn.length());
    // The step is measured in camera space, so it goes on the left of the pose.
    return change * pose;
}

/// Removes the shear and scale that rounding builds up over thousands of steps.
Pose MakeRigid(Pose pose)
{
    // Keeps the direction of the first column and rebuilds the other two at right angles to it;
    // the shift in column 3 stays as it is.
    const QVector3D x = pose.column(0).toVector3D().normalized();
    const QVector3D z = QVector3D::normal(x, pose.column(1).toVector3D());
    pose.setColumn(0, x.toVector4D());
    pose.setColumn(1, QVector3D::crossProduct(z, x).toVector4D());
    pose.setColumn(2, z.toVector4D());
    return pose;
}

} // namespace

cv::Mat ToGrey(const QImage& picture)
{
    const bool isGrey = picture.format() == QImage::Format_Grayscale8;
    const QImage source = isGrey ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const cv::Mat pixels(source.height(), source.width(), isGrey ? CV_8UC1 : CV_8UC4,
                         const_cast<uchar*>(source.constBits()), source.bytesPerLine());
    // The matrix only borrows the image's memory, so the result must be a copy that can outlive
    // it.
    if (isGrey)
        return pixels.clone();
    cv::Mat grey;
    cv::cvtColor(pixels, grey, cv::COLOR_BGRA2GRAY);
    return grey;
}

cv::Mat EvenOut(const cv::Mat& grey)
{
    const cv::Size window(15, 15);
    constexpr float Gain = 40;
    constexpr float NoiseFloor = 4;
    cv::Mat mean, contrast, even(grey.size(), CV_8U);
    cv::blur(grey, mean, window);
    cv::absdiff(grey, mean, contrast);
    cv::blur(contrast, contrast, window);
    // Flat areas come out at 128, as NoiseFloor rules out a division by zero. A value of 120 over
    // a mean of 100 with a contrast of 16 gives 168; with all three doubled it gives 172, nearly
    // the same.
    for (int y = 0; y < grey.rows; ++y) {
        const uchar *value = grey.ptr(y), *level = mean.ptr(y), *spread = contrast.ptr(y);
        uchar* result = even.ptr(y);
        for (int x = 0, width = grey.cols; x < width; ++x)
            result[x] = uchar(std::clamp(128.5f + Gain * (value[x] - level[x]) / (spread[x] + NoiseFloor), 0.f, 255.f));
    }
    return even;
}

std::vector<Keypoint> FindKeypoints(const cv::Mat& grey, int count, const cv::Mat& mask)
{
    constexpr int Border = 19;
    if (std::min(grey.cols, grey.rows) <= 2 * Border)
        return {};
    // Asks for three times as many as wanted, so that Spread has some to choose from.
    const auto orb = cv::ORB::create(3 * count, 1.25f, 6, Border, 0, 2, cv::ORB::HARRIS_SCORE, 31, FastThreshold);
    std::vector<cv::KeyPoint> found;
    orb->detect(grey, found, mask);
    Spread(found, count);
    cv::Mat descriptors;
    orb->compute(grey, found, descriptors);

    // compute may drop or reorder keypoints, so their number and pixels are read only after it;
    // row i then belongs to found[i].
    std::vector<Keypoint> keypoints(found.size());
    for (int i = 0; i < std::ssize(found); ++i) {
        keypoints[i].pixel = found[i].pt;
        std::memcpy(keypoints[i].descriptor.data(), descriptors.ptr(i), sizeof(Descriptor));
    }
    return keypoints;
}

std::vector<Sighting> Match(const std::vector<Feature>& features, const std::vector<Keypoint>& keypoints)
{
    std::vector<Sighting> sightings;
    for (const Feature& feature : features) {
        const Keypoint* nearest = nullptr;
        // The two smallest distances so far, taken at different places. With 30 and 50, a distance
        // of 20 elsewhere in the picture makes them 20 and 30, and 20 < 0.8 * 30 passes. A feature
        // without a rival keeps second at 256.
        int best = 256;
        int second = 256;
        for (const Keypoint& keypoint : keypoints) {
            const int distance = Distance(feature.descriptor, keypoint.descriptor);
            if (distance >= second)
                continue;
            // One corner is often found at two scales, and must not count as its own rival.
            if (!nearest || cv::norm(keypoint.pixel - nearest->pixel) > RansacPixels)
                second = std::max(best, distance);
            if (distance < best) {
                best = distance;
                nearest = &keypoint;
            }
        }
        // With no candidate best is still 256 and fails the first test, so nearest is not null
        // below.
        if (best <= MaxDescriptorDistance && best < MatchRatio * second)
            sightings.push_back({feature.point, nearest->pixel});
    }
    return sightings;
}

std::optional<Fit> FindPose(const std::vector<Sighting>& sightings, const Lens& lens)
{
    if (sightings.size() < MinInliers)
        return {};
    std::vector<cv::Point3f> points;
    std::vector<cv::Point2f> pixels;
    for (const auto& [point, pixel] : sightings) {
        points.emplace_back(point.x(), point.y(), point.z());
        pixels.push_back(pixel);
    }
    cv::Vec3d turn, shift;
    std::vector<int> agreeing;
    if (!cv::solvePnPRansac(points, pixels, CameraMatrix(lens), cv::noArray(), turn, shift, false, RansacIterations,
                            RansacPixels, 0.99, agreeing, cv::SOLVEPNP_AP3P))
        return {};

    cv::Matx33d rotation;
    cv::Rodrigues(turn, rotation);
    Pose pose;
    for (int row = 0; row < 3; ++row) {
        // OpenCV's camera looks along +Z with Y down.
        const float sign = row == 0 ? 1 : -1;
        pose.setRow(row, sign * QVector4D(rotation(row, 0), rotation(row, 1), rotation(row, 2), shift[row]));
    }
    std::vector<Sighting> inliers;
    for (int index : agreeing)
        inliers.push_back(sightings[index]);
    return RefinePose(inliers, lens, pose);
}

std::optional<Fit> RefinePose(const std::vector<Sighting>& sightings, const Lens& lens, const Pose& guess)
{
    constexpr int Steps = 8;
    if (sightings.size() < MinInliers)
        return {};
    Fit fit{.pose = guess};
    for (int step = 0; step < Steps; ++step)
        fit.pose = Improve(sightings, lens, fit.pose);
    fit.pose = MakeRigid(fit.pose);

    const std::vector<double> errors = Errors(sightings, lens, fit.pose);
    // Judges each sighting anew by the final pose, including those that the steps gave no weight.
    for (size_t i = 0; i < sightings.size(); ++i) {
        if (errors[i] < InlierPixels)
            fit.inliers.push_back(sightings[i]);
    }
    if (fit.inliers.size() < MinInliers)
        return {};
    return fit;
}

} // namespace Tracking
