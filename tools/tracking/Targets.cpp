#include "Commands.h"
#include "Json.h"
#include "Scene.h"
#include "Tracking/Target.h"

#include <QDir>

namespace TrackingTool {

using namespace Tracking;

void MakeTarget(const QString& modelPath, const QString& picturesPath, const QString& targetPath)
{
    const QJsonValue list = ReadJson(picturesPath);
    std::vector<PosedPicture> pictures;
    for (const QJsonValue& entry : Field(list, "pictures").toArray()) {
        const QString path = QFileInfo(picturesPath).dir().filePath(Field(entry, "file").toString());
        const QImage picture = QImage::fromData(ReadFile(path));
        if (picture.isNull())
            Fail(path + " is not a picture");
        const double fieldOfView = Field(list, "fieldOfView").toDouble();
        if (fieldOfView <= 0 || fieldOfView >= 180)
            Fail("\"fieldOfView\" must lie between 0 and 180");
        pictures.push_back({picture, Lens::WithFieldOfView(picture.size(), fieldOfView), ToPose(entry)});
    }
    const Target target = Target::Make(pictures, LoadModel(modelPath, list).mesh, ToBox(Field(list, "region")));
    if (target.views.size() < pictures.size())
        qWarning("%zu of %zu pictures show too little detail and were left out", pictures.size() - target.views.size(),
                 pictures.size());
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
                Pose pose;
                pose.translate(0, 0, -Field(orbit, "distance").toDouble());
                pose.rotate(pitch.toDouble(), 1, 0, 0);
                pose.rotate(-yaw.toDouble(), 0, 1, 0);
                pose.translate(-ToVector(Field(orbit, "centre")));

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
    list["fieldOfView"] = UsualFieldOfView;
    list["pictures"] = pictures;
    WriteJson(picturesPath, list);
}

} // namespace TrackingTool
