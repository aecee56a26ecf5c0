/*
 * Gives C++ and QML one set of screen orientations, with two tests that sort them into upright and
 * sideways.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Device {
Q_NAMESPACE
QML_ELEMENT
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class ScreenOrientation { None, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
Q_ENUM_NS(ScreenOrientation)

constexpr bool IsPortrait(ScreenOrientation orientation)
{
    // `None` and `AutoRotation` fail both tests, so "not portrait" does not mean landscape.
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

constexpr bool IsLandscape(ScreenOrientation orientation)
{
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

} // namespace Device
