#pragma once

#include <QString>

namespace TrackingTool {

/// Makes a target file from a list of pictures with known poses.
void MakeTarget(const QString& modelPath, const QString& picturesPath, const QString& targetPath);

/// Renders such pictures from the model itself, into the folder of the list that it writes.
void RenderPictures(const QString& modelPath, const QString& descriptionPath, const QString& picturesPath);

/// Films the model as a hand-held phone would, and writes the true poses beside the footage.
void RenderFootage(const QString& modelPath, const QString& descriptionPath, const QString& footagePath);

} // namespace TrackingTool
