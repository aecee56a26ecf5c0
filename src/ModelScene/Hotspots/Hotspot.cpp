/*
 * Ties a content holder to the label or button that selects it. Creation finds the holder and
 * hands it to the view, which is then shown and listened to while the hotspot is enabled; what a
 * selection does is left to subclasses.
 */
#include "ModelScene/Hotspots/Hotspot.h"

#include "Content/Model/ContentHolder.h"
#include "Engine/Log.h"
#include "Engine/Ui/Controls.h"

namespace ModelScene {

QString Hotspot::Title() const
{
    return _holder ? _holder->ContentTitle() : QString();
}

bool Hotspot::IsLevel() const
{
    return _holder && _holder->Type() == Content::ContentHolderType::NormalHotspot;
}

void Hotspot::SetView(HotspotView* view)
{
    _view = view;
    // Passes on the holder that `OnCreated` looked up, so a view is to be bound after that.
    _view->SetData(_holder, _cameraHub);
    ShowView();
}

void Hotspot::SetView(Engine::Button* button)
{
    Engine::Listen(button, &Engine::Button::clicked, this, &Hotspot::SelectHotspot);
}

void Hotspot::OnCreated()
{
    if (content.isEmpty())
        Engine::Log::Error("A hotspot names no content holder.");
    _holder = _assets->Find<Content::ContentHolderAsset>(content);

    if (!_holder || !_holder->HasPublished())
        Owner().SetActive(false);
    else if (_view)
        _view->SetData(_holder, _cameraHub);
}

void Hotspot::OnEnabled()
{
    if (_view)
        ShowView();
}

void Hotspot::OnDisabled()
{
    if (!_view)
        return;
    // `ShowView` connects again at the next enabling, so listeners left here would make one press
    // select twice.
    disconnect(_view, nullptr, this, nullptr);
    _view->Hide();
}

void Hotspot::ShowView()
{
    Engine::Listen(_view, &HotspotView::select, this, &Hotspot::SelectHotspot);
    Engine::Listen(_view, &HotspotView::deselect, this, &Hotspot::DeselectHotspot);
    _view->Show();
}

} // namespace ModelScene
