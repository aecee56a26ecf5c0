#pragma once

#include "Engine/Scene/Component.h"

namespace Content {

class IContentData;

/// The base of views that describe one item outside a collection.
class DescriptionUi : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void SetData(std::shared_ptr<IContentData> data) = 0;
};

} // namespace Content
