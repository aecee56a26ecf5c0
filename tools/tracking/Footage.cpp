/*
 * Films a model along described camera paths and writes the true pose of each frame beside the
 * footage. RenderFootage makes a Shot for each entry, films its frames in parallel tasks and hands
 * them in order to one Encoder, which pipes raw pixels to gst-launch-1.0. The tasks share the
 * Shot, so Film must leave it unchanged, and it seeds its noise from the time alone.
 */
#include "Commands.h"
#include "Json.h"
#include "Scene.h"
#include "Tracking/DepthMap.h"

#include <QDir>
#include <QProcess>
#include <QQuaternion>

#include <opencv2/imgproc.hpp>

#include <deque>
#include <future>
#include <thread>

namespace TrackingTool {

using namespace Tracking;

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float ExposureSeconds = 1 / 60.f;
// The standard deviation of the noise, in steps of a channel that runs from 0 to 255.
constexpr double NoiseLevel = 3;
/// A target counts as in view once it fills this share of the picture.
constexpr double InViewShare = 0.1;

/// One unbroken walk of the camera past one target.
class Shot {
public:
    Shot(const QString& modelPath, const QDir& folder, const QJsonValue& description)
        : _target(Field(description, "target").toString()), _light(ToVector(Field(description, "light")).normalized())
    {
        const QJsonValue target = ReadJson(folder.filePath(_target + ".json"));
        _region = ToBox(Field(target, "region"));
        _scene = LoadModel(modelPath, target);
        AddWorkshop(_scene);
        for (const QJsonValue& key : Field(description, "path").toArray()) {
            const QVector3D eye = ToVector(Field(key, "eye"));
            const float time = Field(key, "time").toDouble();
            // Times must rise strictly, as PoseAt divides by the gap between two keys: 0, 2, 2 is
            // refused.
            if (_keys.empty() ? time != 0 : time <= _keys.back().time)
                Fail("a path's times must rise from 0");
            // The key keeps a unit direction rather than the point looked at, and PoseAt blends
            // these directions.
            _keys.push_back({time, eye, (ToVector(Field(key, "look")) - eye).normalized()});
        }
        if (_keys.size() < 2)
            Fail("a path needs two keys");
    }

    float Seconds() const { return _keys.back().time; }

    /// What the camera records at `time`, and the truth about it.
    std::pair<QImage, QJsonObject> Film(float time, const Lens& lens) const
    {
        const Pose pose = PoseAt(time);
        // Light rises over the first 0.3 seconds and falls over the last. At 0.15 seconds the fade
        // is 0.5, which squared leaves a quarter of the light.
        const float fade = std::min({1.f, time / FadeSeconds, (Seconds() - time) / FadeSeconds});
        const float exposure = fade * fade * (1 + 0.15f * std::sin(0.7f * time));
        QImage picture =
            Render(_scene, pose, lens,
                   {_light, QVector3D(1.15f, 1.05f, 0.9f) * exposure, QVector3D(0.9f, 0.92f, 1) * exposure});

        // The pose leads from model to camera, so its inverse finds the model point 1.5 units
        // ahead of the lens. Where that point appears one exposure later gives the smear in
        // pixels, from turning and walking alike.
        const QVector3D ahead = pose.inverted().map(QVector3D(0, 0, -1.5f));
        Degrade(picture, lens.Project(PoseAt(time + ExposureSeconds).map(ahead)) - lens.principalPoint, qHash(time));

        QJsonObject truth = ToJson(pose);
        // The pose is written for every frame, the target's name only when enough of it is in
        // view.
        if (ShareOfTarget(pose, lens) >= InViewShare)
            truth["target"] = _target;
        return {picture, truth};
    }

private:
    struct Key {
        float time;
        QVector3D eye;
        QVector3D direction;
    };

    Pose PoseAt(float time) const
    {
        // The first and last keys are left out of the search, so there is a key on both sides of
        // any time. With keys at 0, 2 and 5, time 1 gives the pair 0 and 2, and time 5 the pair 2
        // and 5.
        const auto to = std::ranges::upper_bound(_keys.begin() + 1, _keys.end() - 1, time, {}, &Key::time);
        const auto from = to - 1;
        // Film also asks for a moment one exposure ahead, which may lie past the last key; the
        // camera then stands still there.
        const float linear = std::min(1.f, (time - from->time) / (to->time - from->time));
        // The camera starts and stops gently at each key: a quarter of the time covers 0.156 of
        // the way.
        const float eased = linear * linear * (3 - 2 * linear);
        const QVector3D eye = from->eye + (to->eye - from->eye) * eased;
        const auto tremor = [time](float rate) {
            return 0.3f * std::sin(rate * time) + 0.07f * std::sin(4.3f * rate * time);
        };

        Pose pose;
        // Applied before lookAt in the code and therefore last to a point, so the tremor turns the
        // camera about its own axes. Pitch and yaw stay within 0.37 degrees.
        pose.rotate(QQuaternion::fromEulerAngles(tremor(1.3f), tremor(1.7f), 3 * tremor(0.5f)));
        pose.lookAt(eye, eye + from->direction + (to->direction - from->direction) * eased, {0, 1, 0});
        return pose;
    }

    double ShareOfTarget(const Pose& pose, const Lens& lens) const
    {
        // A sixteenth of each side is enough for a share: 1280 by 720 becomes 80 by 45, or 3600
        // samples.
        const Lens coarse = lens.WithoutDistortion().ScaledTo(lens.size / 16);
        const DepthMap depth(_scene.mesh, pose, coarse);
        const QMatrix4x4 camera = pose.inverted();
        double inside = 0;
        for (int y = 0; y < coarse.size.height(); ++y) {
            // Only the nearest surface at a pixel is tested, so a target hidden behind something
            // else does not count.
            for (int x = 0; x < coarse.size.width(); ++x)
                inside += _region.Contains(camera.map(coarse.Unproject(QPointF(x, y), depth.DepthAt(x, y))));
        }
        return inside / (coarse.size.width() * coarse.size.height());
    }

    /// Adds a real camera's faults: a soft lens, a smear of `motion` pixels and noise.
    static void Degrade(QImage& picture, QPointF motion, size_t seed)
    {
        cv::Mat pixels(picture.height(), picture.width(), CV_8UC4, picture.bits(), picture.bytesPerLine());
        // An even smear of length L has a standard deviation of L / sqrt(12), joined here with the
        // lens's own 0.55: 6 pixels give 1.82. The result is above zero even without motion, which
        // GaussianBlur needs to choose its kernel size, and the sign of the motion drops out.
        const auto smear = [](double length) { return std::hypot(0.55, length / std::sqrt(12)); };
        cv::GaussianBlur(pixels, pixels, {}, smear(motion.x()), smear(motion.y()));
        // Signed numbers, so that noise can darken as well as brighten. The same value goes to
        // every channel, which keeps it grey, and the sum is clamped to 0 to 255.
        cv::Mat noise(pixels.size(), CV_16S);
        cv::RNG(seed).fill(noise, cv::RNG::NORMAL, 0, NoiseLevel);
        cv::merge(std::vector(4, noise), noise);
        cv::add(pixels, noise, pixels, cv::noArray(), CV_8U);
    }

    QString _target;
    QVector3D _light;
    Box _region;
    Scene _scene;
    std::vector<Key> _keys;
};

/// Writes pictures as VP8 WebM.
class Encoder {
public:
    Encoder(const QString& path, QSize size, int framesPerSecond)
    {
        const QString pipeline = QString("-q fdsrc blocksize=1048576 ! rawvideoparse format=bgrx width=%1 height=%2 "
                                         "framerate=%3/1 ! videoconvert ! vp8enc deadline=1 cpu-used=-6 "
                                         "target-bitrate=2000000 max-quantizer=24 ! webmmux ! filesink")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(framesPerSecond);
        _process.setProcessChannelMode(QProcess::ForwardedChannels);
        // The path is added after the split, so one with spaces stays a single argument.
        _process.start("gst-launch-1.0", pipeline.split(' ') << "location=" + path);
    }

    void Add(const QImage& picture)
    {
        _process.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        // Waiting until all is written keeps frames from piling up in memory when the encoder is
        // slower than the rendering.
        while (_process.bytesToWrite() > 0) {
            if (!_process.waitForBytesWritten(-1))
                Fail("gst-launch-1.0: " + _process.errorString());
        }
    }

    void Finish()
    {
        // The end of the input tells the pipeline that the film is over. Without it, the wait
        // below would not end.
        _process.closeWriteChannel();
        if (!_process.waitForFinished(-1) || _process.exitStatus() != QProcess::NormalExit || _process.exitCode() != 0)
            Fail("gst-launch-1.0 could not write the footage");
    }

private:
    QProcess _process;
};

} // namespace

void RenderFootage(const QString& modelPath, const QString& descriptionPath, const QString& footagePath)
{
    const QJsonValue description = ReadJson(descriptionPath);
    const QSize size = ToSize(Field(description, "size"));
    const bool isPlain = description["lens"].isUndefined() && description["fieldOfView"].isUndefined();
    const Lens lens = isPlain ? Lens::WithFieldOfView(size) : ToLens(description, size);
    const int framesPerSecond = Field(description, "framesPerSecond").toInt();
    // A fault in a target's description is found before the encoder starts.
    for (const QJsonValue& entry : Field(description, "shots").toArray())
        ReadJson(QFileInfo(descriptionPath).dir().filePath(Field(entry, "target").toString() + ".json"));
    Encoder encoder(footagePath, lens.size, framesPerSecond);
    QJsonArray frames;
    // Whole frames are made side by side instead.
    cv::setNumThreads(0);

    for (const QJsonValue& entry : Field(description, "shots").toArray()) {
        const Shot shot(modelPath, QFileInfo(descriptionPath).dir(), entry);
        // A part of a frame is dropped: 2.5 seconds at 25 frames a second make 62.
        const int count = shot.Seconds() * framesPerSecond;
        // Declared after the shot and so destroyed before it. If something throws, the futures
        // wait for their tasks while the Shot still exists.
        std::deque<std::future<std::pair<QImage, QJsonObject>>> pending;
        for (int next = 0; next < count || !pending.empty(); pending.pop_front()) {
            // Runs at most one task more than there are hardware threads, and still one if that
            // number is unknown and given as 0.
            for (; next < count && pending.size() <= std::thread::hardware_concurrency(); ++next)
                pending.push_back(
                    std::async(std::launch::async, &Shot::Film, &shot, float(next) / framesPerSecond, lens));
            // Taking the oldest task first keeps film and truth in the same order, and get()
            // passes on what Film threw.
            const auto [picture, truth] = pending.front().get();
            encoder.Add(picture);
            frames.append(truth);
        }
    }
    // The poses are written only after the encoder has succeeded.
    encoder.Finish();

    const QFileInfo footage(footagePath);
    QJsonObject poses = ToJson(lens);
    poses["size"] = description["size"];
    poses["frames"] = frames;
    WriteJson(footage.dir().filePath(footage.completeBaseName() + ".poses.json"), poses);
}

} // namespace TrackingTool
