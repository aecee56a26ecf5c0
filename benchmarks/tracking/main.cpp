// Runs the tracker over every frame of some footage and compares its poses with the true ones.

#include "Json.h"
#include "Tracking/Tracker.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineF>
#include <QProcess>

#include <iostream>

using namespace Tracking;
using namespace TrackingTool;

namespace {

/// A pose further off than this puts labels on the wrong parts; the frame is then not counted as tracked.
constexpr double WrongPixels = 20;

struct NamedTarget {
    QString name;
    Target target;
};

std::vector<QImage> Decode(const QString& path, QSize size)
{
    const QString pipeline = QString("-q fdsrc ! decodebin ! videoconvert ! videoscale ! "
                                     "video/x-raw,format=BGRx,width=%1,height=%2 ! fdsink")
                                 .arg(size.width())
                                 .arg(size.height());
    QProcess decoder;
    decoder.setStandardInputFile(path);
    decoder.start("gst-launch-1.0", pipeline.split(' '));
    std::vector<QImage> frames;
    QImage frame(size, QImage::Format_RGB32);
    while (decoder.bytesAvailable() >= frame.sizeInBytes() || decoder.waitForReadyRead(-1)) {
        if (decoder.bytesAvailable() < frame.sizeInBytes())
            continue;
        decoder.read(reinterpret_cast<char*>(frame.bits()), frame.sizeInBytes());
        frames.push_back(frame.convertToFormat(QImage::Format_Grayscale8));
    }
    return frames;
}

/// The mean distance between where the two poses put the target's points that truly are in the picture.
double PixelError(const Target& target, const Lens& lens, const Pose& measured, const Pose& truth)
{
    double sum = 0;
    int count = 0;
    for (const ReferenceView& view : target.views) {
        for (QVector3D corner : view.corners) {
            if (lens.Sees(truth.map(corner))) {
                sum += QLineF(lens.Project(truth.map(corner)), lens.Project(measured.map(corner))).length();
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : HUGE_VAL;
}

double Percentile95(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? NAN : values[values.size() * 95 / 100];
}

std::pair<std::optional<Observation>, double> TimeProcess(Tracker& tracker, const QImage& frame, const Lens& lens)
{
    // The camera hands over colour, and turning it to grey is part of the work.
    const QImage picture = frame.convertToFormat(QImage::Format_RGB32);
    QElapsedTimer timer;
    timer.start();
    const auto observation = tracker.Process(picture, lens);
    return {observation, timer.nsecsElapsed() / 1e6};
}

void MeasureTracking(const std::vector<NamedTarget>& targets, const std::vector<QImage>& frames,
                     const QJsonArray& truths, const Lens& lens)
{
    Tracker tracker;
    for (int id = 0; id < std::ssize(targets); ++id)
        tracker.Add(id, targets[id].target);
    std::vector<double> errors, times;
    int inView = 0, tracked = 0, founds = 0, falseFounds = 0;
    bool wasFound = false;
    for (int i = 0; i < std::ssize(frames); ++i) {
        const QJsonValue truth = truths[i];
        const auto [observation, milliseconds] = TimeProcess(tracker, frames[i], lens);
        if (wasFound)
            times.push_back(milliseconds);
        inView += std::ranges::count(targets, truth["target"].toString(), &NamedTarget::name);
        if (observation) {
            const auto& [name, target] = targets[observation->target];
            const double error =
                truth["position"].isArray() ? PixelError(target, lens, observation->pose, ToPose(truth)) : HUGE_VAL;
            errors.push_back(error);
            tracked += truth["target"] == name && error <= WrongPixels;
            founds += !wasFound;
            falseFounds += !wasFound && error > WrongPixels;
        }
        wasFound = observation.has_value();
    }
    std::cout << "frames " << frames.size() << "\nframes_in_view " << inView << "\ntrack_percent "
              << 100.0 * tracked / inView << "\ntrack_error_p95_px " << Percentile95(errors) << "\ntrack_p95_ms "
              << Percentile95(times) << "\nfounds " << founds << "\nfalse_founds " << falseFounds << '\n';
}

/// Searches frames from all over the footage with no track to go on, one target at a time.
void MeasureDetection(const std::vector<NamedTarget>& targets, const std::vector<QImage>& frames, const Lens& lens)
{
    double slowest = 0;
    for (const auto& [name, target] : targets) {
        Tracker tracker;
        tracker.Add(0, target);
        std::vector<double> times;
        for (size_t i = 0; i < frames.size(); i += 5) {
            tracker.SetEnabled(0, false);
            tracker.SetEnabled(0, true);
            times.push_back(TimeProcess(tracker, frames[i], lens).second);
        }
        std::cout << "detect_p95_ms_" << name.toStdString() << ' ' << Percentile95(times) << '\n';
        slowest = std::max(slowest, Percentile95(times));
    }
    std::cout << "detect_p95_ms " << slowest << '\n';
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const QDir samples(PACK_DIR "/Targets");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"target", "A target file; may be repeated. Default: the pack's.", "FILE"},
                       {"footage", "The footage.", "FILE", samples.filePath("sample.webm")},
                       {"poses", "Its true poses.", "FILE", samples.filePath("sample.poses.json")}});
    parser.process(application);

    QFileInfoList files = parser.isSet("target") ? QFileInfoList() : samples.entryInfoList({"*.target"});
    for (const QString& path : parser.values("target"))
        files.append(QFileInfo(path));
    std::vector<NamedTarget> targets;
    for (const QFileInfo& file : files)
        targets.push_back({file.completeBaseName(), Target::Load(file.filePath())});

    const QJsonValue poses = ReadJson(parser.value("poses"));
    const QJsonArray truths = Field(poses, "frames").toArray();
    const Lens lens = Lens::WithFieldOfView(ToSize(Field(poses, "size")), Field(poses, "fieldOfView").toDouble());
    const std::vector<QImage> frames = Decode(parser.value("footage"), lens.size);
    if (std::ssize(frames) != truths.size())
        Fail(QString("The footage has %1 readable frames, but there are %2 poses")
                 .arg(frames.size())
                 .arg(truths.size()));

    std::cout.precision(2);
    std::cout << std::fixed << "frame_size " << lens.size.width() << 'x' << lens.size.height() << '\n';
    MeasureTracking(targets, frames, truths, lens);
    MeasureDetection(targets, frames, lens);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
