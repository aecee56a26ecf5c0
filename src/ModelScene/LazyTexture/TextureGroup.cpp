/*
 * Writes textures into the slots of a group's materials and puts the placeholders back on release,
 * if the group is set to do so.
 */
#include "ModelScene/LazyTexture/TextureGroup.h"

#include "Engine/Assets/AssetKinds.h"
#include "Engine/World/Materials.h"

namespace ModelScene {

void MaterialConfig::Set(const char* shaderId, Texture texture)
{
    // Without a texture the slot keeps what it shows, and the material is not even required. A
    // placeholder that is not found therefore leaves the current texture in place.
    if (texture)
        Engine::TextureSlot::Of(&Engine::Required(*this, material, "material"), shaderId)
            .SetTexture(std::move(texture));
}

void MaterialConfig::Release()
{
    Engine::Assets& assets = Engine::Assets::Of(*this);
    SetBaseMap(assets.Find<Engine::TextureAsset>(baseMapSprite));
    SetNormalMap(assets.Find<Engine::TextureAsset>(normalMapSprite));
    SetMetallicGlossMap(assets.Find<Engine::TextureAsset>(metallicMapSprite));
}

void TextureGroup::ResetTexture()
{
    for (MaterialConfig* config : materialConfigs)
        config->Release();
}

void TextureGroup::Release()
{
    if (resetOnDestroy)
        ResetTexture();
}

} // namespace ModelScene
