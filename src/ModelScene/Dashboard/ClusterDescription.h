#pragma once

#include "Content/Collection/DescriptionUi.h"
#include "ModelScene/Dashboard/ClusterDescriptionLayout.h"
#include "Shell/Buttons/ButtonUi.h"

Q_MOC_INCLUDE("Content/Player/TimeBasedPlayerUi.h")

namespace Content {
class AudioPlayerController;
}
namespace Engine {
class Assets;
}

namespace ModelScene {

/// Tells about a warning lamp, in text and by voice. Of any other item it shows only the title and the description.
class ClusterDescriptionUi : public Content::DescriptionUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)
    Q_PROPERTY(Engine::TextWidget* status MEMBER status)
    Q_PROPERTY(Engine::TextWidget* cause MEMBER cause)
    Q_PROPERTY(Engine::TextWidget* description MEMBER description)
    Q_PROPERTY(ModelScene::ClusterDescriptionLayout* layout MEMBER layout)
    Q_PROPERTY(Content::AudioPlayerController* audioPlayer MEMBER _audioPlayer)

public:
    void SetData(std::shared_ptr<Content::IContentData> data) override;

protected:
    void OnDisabled() override;

private:
    /// The one that was set, or else any that is running: a map cannot name the player of its page.
    Content::AudioPlayerController* AudioPlayer() const;
    void SetVoiceOver(const Content::IContentData& data) const;

    Engine::TextWidget* title = nullptr;
    Engine::TextWidget* status = nullptr;
    Engine::TextWidget* cause = nullptr;
    Engine::TextWidget* description = nullptr;
    ClusterDescriptionLayout* layout = nullptr;
    Content::AudioPlayerController* _audioPlayer = nullptr;
};

/// A lamp on a map: pressing it brings up the description of `contentHolder`'s first item.
class ClusterWarningButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::ClusterDescriptionUi* description MEMBER description)
    Q_PROPERTY(QString contentHolder MEMBER contentHolder)
    Q_PROPERTY(Shell::ButtonUi* button MEMBER button)

protected:
    void OnEnabled() override;

private:
    void Click();

    ClusterDescriptionUi* description = nullptr;
    QString contentHolder;
    Shell::ButtonUi* button = nullptr;
    Engine::Injected<Engine::Assets> _assets{this};
};

} // namespace ModelScene
