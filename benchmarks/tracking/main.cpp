// Runs the tracker over every frame of some footage and compares its poses with the true ones.

#include "Json.h"
#include "Tracking/Tracker.h"
#include "Tracking/Undistortion.h"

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

// The name is the file name without its last suffix, and the poses refer to a target by it.
struct NamedTarget {
    QString name;
    Target target;
};

/// Frames and what truly is in each.
struct Footage {
    Lens lens;
    std::vector<QImage> frames;
    // Entry i belongs to frame i; LoadFootage refuses footage where the counts differ.
    QJsonArray truths;
};

void Print(const std::string& key, double value, size_t frames)
{
    std::cout << key << ' ' << value << '\n' << key << "_frames " << frames << '\n';
}

// Pipes the file through a GStreamer process that scales it to the given size and writes raw
// pixels to its standard output. If the process fails, the list stays empty or short, which
// LoadFootage notices by the count.
std::vector<QImage> Decode(const QString& path, QSize size)
{
    // The -q keeps status messages out of the output that carries the pixels. BGRx is the byte
    // order of Format_RGB32 on a little-endian machine, so the bytes can be read straight into the
    // image.
    const QString pipeline = QString("-q fdsrc ! decodebin ! videoconvert ! videoscale ! "
                                     "video/x-raw,format=BGRx,width=%1,height=%2 ! fdsink")
                                 .arg(size.width())
                                 .arg(size.height());
    QProcess decoder;
    decoder.setStandardInputFile(path);
    decoder.start("gst-launch-1.0", pipeline.split(' '));
    std::vector<QImage> frames;
    QImage frame(size, QImage::Format_RGB32);
    // Buffered bytes are looked at first, since one read from the pipe may bring in more than one
    // frame and waiting would be for new data. A frame of 640 by 480 takes 1,228,800 bytes. At the
    // end of the output the wait returns false, and an incomplete rest is dropped.
    while (decoder.bytesAvailable() >= frame.sizeInBytes() || decoder.waitForReadyRead(-1)) {
        if (decoder.bytesAvailable() < frame.sizeInBytes())
            continue;
        decoder.read(reinterpret_cast<char*>(frame.bits()), frame.sizeInBytes());
        // Kept in colour: Qt's grey weighs the colours otherwise than the tracker's, and colour footage measured in
        // Qt's grey is not what a camera would give.
        frames.push_back(frame.convertToFormat(QImage::Format_RGB888));
    }
    return frames;
}

/// The mean distance between where the two poses put the target's points that truly are in the picture.
double PixelError(const Target& target, const Lens& lens, const Pose& measured, const Pose& truth)
{
    double sum = 0;
    int count = 0;
    for (const ReferenceView& view : target.views) {
        for (const Corner& corner : view.corners) {
            // The true pose alone picks the points, so a wrong pose cannot improve its error by
            // moving points out of the picture.
            if (lens.Sees(truth.map(corner.point))) {
                sum += QLineF(lens.Project(truth.map(corner.point)), lens.Project(measured.map(corner.point))).length();
                ++count;
            }
        }
    }
    // With no point in view there is no distance to average; infinity makes the pose count as
    // wrong, where 0 would make it perfect.
    return count > 0 ? sum / count : HUGE_VAL;
}

// 200 values give index 190. The index stays below the size, and an empty list gives NaN instead
// of a made-up figure.
double Percentile95(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? NAN : values[values.size() * 95 / 100];
}

std::pair<std::optional<Observation>, double> TimeProcess(Tracker& tracker, const QImage& frame, const Lens& lens)
{
    // The camera hands over colour, and turning it to grey is part of the work.
    const QImage picture = frame.convertToFormat(QImage::Format_RGB32);
    // Started after the conversion above, which is not the tracker's work.
    QElapsedTimer timer;
    timer.start();
    const auto observation = tracker.Process(picture, lens);
    return {observation, timer.nsecsElapsed() / 1e6};
}

/// Keys start with `prefix`, but for the sample footage's, which are the oldest.
void MeasureTracking(const std::vector<NamedTarget>& targets, const Footage& footage, const std::string& prefix)
{
    Tracker tracker;
    // The id is the position in the list, which is how an observation leads back to its target
    // below.
    for (int id = 0; id < std::ssize(targets); ++id)
        tracker.Add(id, targets[id].target);
    std::vector<double> errors, times;
    int inView = 0, tracked = 0, founds = 0, falseFounds = 0;
    bool wasFound = false;
    for (int i = 0; i < std::ssize(footage.frames); ++i) {
        const QJsonValue truth = footage.truths[i];
        const auto [observation, milliseconds] = TimeProcess(tracker, footage.frames[i], footage.lens);
        // Taken only when the preceding frame gave a pose, so frames in which the tracker had to
        // search stay out of this figure.
        if (wasFound)
            times.push_back(milliseconds);
        // Adds 1 when the frame shows one of the targets, and 0 when it shows none or one that is
        // not in the list.
        inView += std::ranges::count(targets, truth["target"].toString(), &NamedTarget::name);
        if (observation) {
            const auto& [name, target] = targets[observation->target];
            // A pose reported where the truth has no position gets an infinite error, so it counts
            // as a false find if the frame before gave no pose.
            const double error = truth["position"].isArray()
                                     ? PixelError(target, footage.lens, observation->pose, ToPose(truth))
                                     : HUGE_VAL;
            errors.push_back(error);
            tracked += truth["target"] == name && error <= WrongPixels;
            // A find is a pose after a frame without one: found, found, lost, found makes two
            // finds. The find is false if that first pose is too far off.
            founds += !wasFound;
            falseFounds += !wasFound && error > WrongPixels;
        }
        wasFound = observation.has_value();
    }
    std::cout << prefix << "frames " << footage.frames.size() << '\n';
    // inView is not 0 here, since RequireTargetInView has passed for this footage.
    Print(prefix + "track_percent", 100.0 * tracked / inView, inView);
    Print(prefix.empty() ? "track_error_p95_px" : prefix + "error_p95_px", Percentile95(errors), errors.size());
    Print(prefix + "track_p95_ms", Percentile95(times), times.size());
    std::cout << prefix << "founds " << founds << '\n' << prefix << "false_founds " << falseFounds << '\n';
}

/// Searches frames from all over the footage with no track to go on, one target at a time.
void MeasureDetection(const std::vector<NamedTarget>& targets, const Footage& footage)
{
    double slowest = 0;
    size_t count = 0;
    for (const auto& [name, target] : targets) {
        Tracker tracker;
        tracker.Add(0, target);
        std::vector<double> times;
        for (size_t i = 0; i < footage.frames.size(); i += 5) {
            // Turning the target off and on again is how the tracker is made to drop its track, so
            // that the next picture is searched afresh.
            tracker.SetEnabled(0, false);
            tracker.SetEnabled(0, true);
            times.push_back(TimeProcess(tracker, footage.frames[i], footage.lens).second);
        }
        std::cout << "detect_p95_ms_" << name.toStdString() << ' ' << Percentile95(times) << '\n';
        // The summary is the slowest target's percentile, not one over the times of all targets.
        slowest = std::max(slowest, Percentile95(times));
        count = times.size();
    }
    Print("detect_p95_ms", slowest, count);
}

/// Undistorts one colour picture of the footage for display, over and over.
void MeasureUndistortion(const Footage& footage)
{
    constexpr int Rounds = 200;
    // Built once and outside the clock, so the figure is for Apply alone.
    const Undistortion undistortion(footage.lens);
    const QImage picture = footage.frames.at(footage.frames.size() / 2).convertToFormat(QImage::Format_RGB32);
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QImage undistorted = undistortion.Apply(picture);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (undistorted.isNull())
            Fail("The picture could not be undistorted");
    }
    std::cout << "undistort_size " << picture.width() << 'x' << picture.height() << '\n';
    Print("undistort_p95_ms", Percentile95(times), times.size());
}

std::vector<NamedTarget> LoadTargets(const QFileInfoList& files)
{
    std::vector<NamedTarget> targets;
    for (const QFileInfo& file : files)
        targets.push_back({file.completeBaseName(), Target::Load(file.filePath())});
    return targets;
}

/// The tracking figures are shares of the frames that show one of the targets, so poses that show none measure nothing.
void RequireTargetInView(const std::vector<NamedTarget>& targets, const QJsonArray& truths, const QString& posesPath)
{
    QStringList names;
    for (const NamedTarget& target : targets)
        names.append(target.name);
    for (const QJsonValue& truth : truths) {
        if (names.contains(truth["target"].toString()))
            return;
    }
    Fail(QString("No pose of %1 has one of the targets in view (%2)")
             .arg(posesPath, names.isEmpty() ? "there is none" : names.join(", ")));
}

Footage LoadFootage(const QString& footagePath, const QString& posesPath, const std::vector<NamedTarget>& targets)
{
    const QJsonValue poses = ReadJson(posesPath);
    // The poses file also sets the size the video is scaled to, so the pixels of lens and frames
    // agree.
    Footage footage{ToLens(poses, ToSize(Field(poses, "size"))), {}, Field(poses, "frames").toArray()};
    // Comes before the decoding, which would be wasted on unusable poses.
    RequireTargetInView(targets, footage.truths, posesPath);
    footage.frames = Decode(footagePath, footage.lens.size);
    if (std::ssize(footage.frames) != footage.truths.size())
        Fail(QString("%1 has %2 readable frames, but there are %3 poses")
                 .arg(footagePath)
                 .arg(footage.frames.size())
                 .arg(footage.truths.size()));
    return footage;
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const QDir samples(PACK_DIR "/Targets");
    const QDir material(MATERIAL_DIR);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "With no option, it measures the sample footage and the build's own footage through "
        "a calibrated lens and far round a target of one view.");
    parser.addHelpOption();
    parser.addOptions({{"target", "A target file; may be repeated. Default: the pack's.", "FILE"},
                       {"footage", "The footage, with --poses.", "FILE", samples.filePath("sample.webm")},
                       {"poses", "Its true poses, with --footage.", "FILE", samples.filePath("sample.poses.json")}});
    parser.process(application);
    if (parser.isSet("footage") != parser.isSet("poses"))
        Fail("--footage and --poses go together");

    // Targets given by option replace those of the pack; they are not added to them.
    QFileInfoList files = parser.isSet("target") ? QFileInfoList() : samples.entryInfoList({"*.target"});
    for (const QString& path : parser.values("target"))
        files.append(QFileInfo(path));
    const std::vector<NamedTarget> targets = LoadTargets(files);
    std::cout.precision(2);
    std::cout << std::fixed;
    {
        // Each footage is let go once it is measured, since its frames are kept whole.
        const Footage footage = LoadFootage(parser.value("footage"), parser.value("poses"), targets);
        std::cout << "frame_size " << footage.lens.size.width() << 'x' << footage.lens.size.height() << '\n';
        MeasureTracking(targets, footage, "");
        MeasureDetection(targets, footage);
    }
    // The other footage belongs to the default run, and is not measured once the user has chosen
    // targets or footage.
    if (parser.isSet("target") || parser.isSet("footage"))
        return 0;

    // Missing material ends the run as a success, with the sample's figures already printed.
    if (!material.exists("lens.webm")) {
        std::cerr
            << "The material of the lens and of the wide path was not made for this pack's car, and is left out.\n";
        return 0;
    }
    // Kept until the end, as the undistortion is measured on its middle frame.
    const Footage throughLens =
        LoadFootage(material.filePath("lens.webm"), material.filePath("lens.poses.json"), targets);
    MeasureTracking(targets, throughLens, "lens_");
    const std::vector<NamedTarget> single = LoadTargets({QFileInfo(material.filePath("single.target"))});
    MeasureTracking(single, LoadFootage(material.filePath("wide.webm"), material.filePath("wide.poses.json"), single),
                    "wide_");
    MeasureUndistortion(throughLens);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
