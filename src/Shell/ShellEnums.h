#pragma once

#include <QMetaEnum>
#include <QtQml/qqmlregistration.h>

namespace Shell {
Q_NAMESPACE
QML_ELEMENT
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

/// The value is the scene's index; `None` and `Everything` name no scene.
enum class SceneName { Everything = -2, None = -1, Init, MainMenu, Content, ContentAr };
Q_ENUM_NS(SceneName)

/// Flags: the scenes in which a page may be shown.
enum class CombinedSceneName { None = 0, Init = 1, MainMenu = 2, Content = 4, ContentAr = 8, Everything = 15 };
Q_ENUM_NS(CombinedSceneName)

enum class PageName {
    MainMenu,
    Search,
    Content,
    SimulationMain,
    SimulationContent,
    ArMain,
    ArContent,
    ManualBookMain,
    ManualBookContent,
    Bookmark,
    SimulationSearch,
    DashboardDisplay,
    HotspotDetailPanel,
};
Q_ENUM_NS(PageName)

enum class MainMenuTabName { Default, Dashboard, Ar, Simulation, ManualBook, ChatBot };
Q_ENUM_NS(MainMenuTabName)

enum class CameraMode { Simulation, Ar };
Q_ENUM_NS(CameraMode)

enum class PanelSizeState { Closed, HalfOpen, FullOpen };
Q_ENUM_NS(PanelSizeState)

constexpr CombinedSceneName operator|(CombinedSceneName left, CombinedSceneName right)
{
    return CombinedSceneName(int(left) | int(right));
}

/// An enumerator's name, for the log.
template <class Enum>
QString NameOf(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value));
}

} // namespace Shell
