#pragma once

#include "Shell/ShellEnums.h"

namespace ModelScene {

/// The page that shows a hotspot's content in a scene of the given mode.
inline Shell::PageName ContentPageOf(Shell::CameraMode mode)
{
    return mode == Shell::CameraMode::Ar ? Shell::PageName::ArContent : Shell::PageName::SimulationContent;
}

/// The page that shows the 3D maps in a scene of the given mode.
inline Shell::PageName MapPageOf(Shell::CameraMode mode)
{
    return mode == Shell::CameraMode::Ar ? Shell::PageName::ArMain : Shell::PageName::SimulationMain;
}

} // namespace ModelScene
