/*
 * Makes a tracking target from posed pictures, and renders such pictures from a model.
 * RenderPictures writes a list in the form that MakeTarget reads, carrying over the description's
 * other fields. In both, the JSON object that lists the work is also handed to LoadModel as the
 * stance, so pictures and model can agree on it.
 */
#include "Commands.h"
#include "Json.h"
#include "Scene.h"
#include "Tracking/Target.h"

#include <QDir>
#include <QtMath>

#include <iostream>

namespace TrackingTool {

using namespace Tracking;

void MakeTarget(const QString& modelPath, const QString& picturesPath, const QString& targetPath)
{
    const QJsonValue list = ReadJson(picturesPath);
    std::vector<PosedPicture> pictures;
    QStringList files;
    for (const QJsonValue& entry : Field(list, "pictures").toArray()) {
        files.append(Field(entry, "file").toString());
        // File names are relative to the folder of the list, not to the working directory.
        const QString path = QFileInfo(picturesPath).dir().filePath(files.back());
        const QImage picture = QImage::fromData(ReadFile(path));
        if (picture.isNull())
            Fail(path + " is not a picture");
        // The pictures share one lens description, but each is given its own size.
        pictures.push_back({picture, ToLens(list, picture.size()), ToPose(entry)});
    }
    const Box region = ToBox(Field(list, "region"));
    std::vector<std::pair<QString, QVector3D>> kept;
    // Finds the file name by counting its calls, so it has to be called once for each picture, in
    // their order. Too few corners bring just a warning; IsUsable decides whether the view is
    // kept.
    const auto report = [&, index = 0](const ReferenceView& view) mutable {
        const QString& file = files[index++];
        if (view.corners.size() < MinAnchors)
            qWarning("%s yields %zu corners, fewer than the %zu that anchoring a pose needs", qPrintable(file),
                     view.corners.size(), MinAnchors);
        if (view.IsUsable())
            kept.emplace_back(file, (view.pose.inverted().map(QVector3D()) - region.Centre()).normalized());
        else
            qWarning("%s shows too little detail and is left out", qPrintable(file));
    };
    const Target target = Target::Make(pictures, LoadModel(modelPath, list).mesh, region, report);

    // Anchoring holds only so far round from a view; further on the next one has to take over.
    constexpr float MaxGap = 40;
    // Views at 0, 30 and 90 degrees round one axis have nearest gaps of 30, 30 and 60, so the last
    // alone is warned about.
    for (size_t i = 0; i < kept.size(); ++i) {
        const QString& file = kept[i].first;
        if (kept.size() == 1) {
            std::cout << qPrintable(file) << ": the only view\n";
            break;
        }
        float nearest = 180;
        for (size_t j = 0; j < kept.size(); ++j) {
            // Rounding can push the cosine of two near-equal directions past 1, where acos gives
            // no number; hence the clamp below.
            const float cosine = QVector3D::dotProduct(kept[i].second, kept[j].second);
            if (j != i)
                nearest = std::min(nearest, qRadiansToDegrees(std::acos(std::clamp(cosine, -1.f, 1.f))));
        }
        std::cout << qPrintable(file) << ": " << qRound(nearest) << "° to the nearest view\n";
        if (nearest > MaxGap)
            qWarning("%s is %d° from the nearest other view; between views more than %d° apart tracking may fail",
                     qPrintable(file), qRound(nearest), int(MaxGap));
    }
    target.Save(targetPath);
}

void RenderPictures(const QString& modelPath, const QString& descriptionPath, const QString& picturesPath)
{
    const Lens lens = Lens::WithFieldOfView({640, 480});
    const Lighting studio{QVector3D(0.2f, 1, 0.1f).normalized(), {0.7f, 0.7f, 0.7f}, {1.2f, 1.2f, 1.2f}};

    QJsonObject list = ReadJson(descriptionPath);
    const Scene scene = LoadModel(modelPath, list);
    const QDir folder = QFileInfo(picturesPath).dir();
    folder.mkpath(".");
    QJsonArray pictures;
    for (const QJsonValue& orbit : Field(list, "orbits").toArray()) {
        for (const QJsonValue& pitch : Field(orbit, "pitches").toArray()) {
            for (const QJsonValue& yaw : Field(orbit, "yaws").toArray()) {
                // The calls act on a point in reverse: the centre moves to the origin, yaw and
                // pitch turn it, and the distance pushes it ahead along -Z. With pitch 0, yaw 90
                // and distance 2 the camera stands 2 along +X from the centre; a positive pitch
                // raises it.
                Pose pose;
                pose.translate(0, 0, -Field(orbit, "distance").toDouble());
                pose.rotate(pitch.toDouble(), 1, 0, 0);
                pose.rotate(-yaw.toDouble(), 0, 1, 0);
                pose.translate(-ToVector(Field(orbit, "centre")));

                // Numbered across all orbits, so names do not repeat within a run.
                const QString file = QString("%1.jpg").arg(pictures.size());
                if (!Render(scene, pose, lens, studio).save(folder.filePath(file), nullptr, 98))
                    Fail(folder.filePath(file) + " cannot be written");
                QJsonObject entry = ToJson(pose);
                entry["file"] = file;
                pictures.append(entry);
            }
        }
    }
    list.remove("orbits");
    // Has to be the angle that `lens` was made with, as readers of the list rebuild the lens from
    // it.
    list["fieldOfView"] = UsualFieldOfView;
    list["pictures"] = pictures;
    WriteJson(picturesPath, list);
}

} // namespace TrackingTool
