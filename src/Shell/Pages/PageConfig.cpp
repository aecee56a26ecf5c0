/*
 * Decides, for one orientation, whether a page has a variant and whether that comes from a
 * template or from the scene. The two getters log an error for an excluded orientation, so
 * `SupportsOrientation` is the quiet way to ask.
 */
#include "Shell/Pages/PageConfig.h"

#include "Engine/Log.h"

namespace Shell {

bool PageConfig::SupportsOrientation(bool isLandscape) const
{
    // Rules out only the opposite orientation, so a requirement that is neither portrait nor
    // landscape supports both.
    return isLandscape ? !Device::IsPortrait(requiredOrientation) : !Device::IsLandscape(requiredOrientation);
}

bool PageConfig::ShouldInstantiate(bool isLandscape) const
{
    return SupportsOrientation(isLandscape) && (isLandscape ? shouldInstantiateLandscape : shouldInstantiatePortrait);
}

QQmlComponent* PageConfig::GetTemplate(bool isLandscape) const
{
    if (!RequireOrientation(isLandscape))
        return nullptr;
    return isLandscape ? landscapePageTemplate : portraitPageTemplate;
}

Engine::UiObject* PageConfig::GetObject(bool isLandscape) const
{
    if (!RequireOrientation(isLandscape))
        return nullptr;
    return isLandscape ? landscapePageObject : portraitPageObject;
}

bool PageConfig::RequireOrientation(bool isLandscape) const
{
    if (!SupportsOrientation(isLandscape))
        Engine::Log::Error("You have to set required orientation for this page!");
    return SupportsOrientation(isLandscape);
}

} // namespace Shell
