/*
 * Fills a description panel from one content item, with its voice-over, and lets a button on a map
 * bring that panel up. A press looks up the button's holder among the assets, switches the panel's
 * object on and passes it the holder's first item. The panel then writes its texts, hides the
 * blank ones, updates the audio player and lastly has the layout fitted to the new text.
 */
#include "ModelScene/Dashboard/ClusterDescription.h"

#include "Content/Model/ContentHolder.h"
#include "Content/Model/ContentKinds.h"
#include "Content/Player/TimeBasedPlayerUi.h"

namespace ModelScene {
namespace {

void SetElementData(Engine::TextWidget& element, const QString& text)
{
    // Text of nothing but spaces counts as empty here, so its element is hidden too.
    element.SetActive(!text.trimmed().isEmpty());
    element.SetText(text);
}

} // namespace

void ClusterDescriptionUi::SetData(std::shared_ptr<Content::IContentData> data)
{
    // Without an item the texts and the voice stay as they were.
    if (!data)
        return;
    SetElementData(Engine::Required(*this, title, "title"), data->ContentTitle());
    SetElementData(Engine::Required(*this, description, "description"), data->ContentDescription());

    // What is no lamp has neither status nor cause, and the voice of a lamp before it would tell about that lamp.
    const auto* lamp = dynamic_cast<const Content::IClusterData*>(data.get());
    SetElementData(Engine::Required(*this, cause, "cause"), lamp ? lamp->Cause() : QString());
    SetElementData(Engine::Required(*this, status, "status"), lamp ? lamp->Status() : QString());
    if (lamp)
        SetVoiceOver(*data);
    else if (auto* player = AudioPlayer())
        player->ClearData();
    Engine::Required(*this, layout, "layout").Adjust();
}

void ClusterDescriptionUi::OnDisabled()
{
    // The voice must not go on once its panel is hidden.
    if (auto* player = AudioPlayer())
        player->ClearData();
}

Content::AudioPlayerController* ClusterDescriptionUi::AudioPlayer() const
{
    return _audioPlayer ? _audioPlayer : Engine::FindComponent<Content::AudioPlayerController>();
}

void ClusterDescriptionUi::SetVoiceOver(const Content::IContentData& data) const
{
    auto* player = AudioPlayer();
    if (!player)
        return;
    // Otherwise the previous lamp's voice would go on under a lamp that has none.
    if (!data.ClipsHolder())
        player->ClearData();
    player->SetData(data.ClipsHolder());
}

void ClusterWarningButton::OnEnabled()
{
    // A lamp that names no holder gets no listener, so pressing it does nothing.
    if (!contentHolder.isEmpty())
        WhileEnabled(&Engine::Required(*this, button, "button"), &Shell::BaseButtonUi::clickEvent,
                     &ClusterWarningButton::Click);
}

void ClusterWarningButton::Click()
{
    if (const auto holder = _assets->Find<Content::ContentHolderAsset>(contentHolder)) {
        ClusterDescriptionUi& shown = Engine::Required(*this, description, "description");
        // Comes before the data, because the layout's `Adjust` at the end of `SetData` returns at
        // once while its owner is inactive.
        shown.Owner().SetActive(true);
        shown.SetData(holder->GetFirstContent());
    }
}

} // namespace ModelScene
