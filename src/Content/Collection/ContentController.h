#pragma once

#include "Engine/Ui/UiObject.h"

namespace Content {

class IContentData;
class IContentUi;
class IMediaPanelController;

/// One item of a collection: its content, its view and the page's media panel.
class IContentController {
public:
    virtual ~IContentController() = default;
    virtual Engine::UiObject& UiRect() const = 0;
    virtual const IContentData& Content() const = 0;
    virtual void Initialize(Engine::UiObject& uiPanel, IMediaPanelController* mediaPanelController) = 0;
    virtual void SetData(std::shared_ptr<IContentData> content) = 0;
    virtual void Show() = 0;

    /// Also hands the item's media to the panel.
    virtual void Focus() = 0;
    virtual void UnFocus() = 0;
    virtual void Hide() = 0;
    virtual void ClearContent() = 0;
    virtual bool IsActive() const = 0;
};

class NormalContentController : public IContentController, public Engine::Lifetime {
public:
    Engine::UiObject& UiRect() const override { return *_uiRect; }
    const IContentData& Content() const override { return *_content; }
    void Initialize(Engine::UiObject& uiPanel, IMediaPanelController* mediaPanelController) override;
    void SetData(std::shared_ptr<IContentData> content) override;
    void Show() override;
    void Focus() override;
    void UnFocus() override;
    void Hide() override;
    void ClearContent() override;
    bool IsActive() const override;

private:
    Engine::Ref<Engine::UiObject> _uiRect;
    std::shared_ptr<IContentData> _content;
    Engine::Ref<IContentUi> _ui;
    Engine::Ref<IMediaPanelController> _externalMediaController;
};

/// The items of a collection in display order.
using ContentControllers = std::vector<Engine::Ref<IContentController>>;

} // namespace Content
