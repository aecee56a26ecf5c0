#pragma once

#include "Engine/Scene/Component.h"

#include <QUrl>

class QQmlComponent;
class QQmlEngine;

namespace Engine {

/// Makes an instance of a template under an item or a node: builds the tree, injects it from `scope`, lets `prepare`
/// see it, then runs its callbacks. Throws when the template is missing or broken, or its root is no scene object.
SceneObject& Instantiate(QQmlComponent* source, QObject* parent, Container& scope,
                         const std::function<void(SceneObject&)>& prepare = {});

/// The component on a scene's root that says what the scene's scope provides.
class SceneScope : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Configure(Container& scope) = 0;
};

struct SceneDescription {
    QUrl source;
    /// The scene whose scope is above this one's; without one it is the root scope.
    std::optional<int> parentIndex;
};

/// Loads scenes side by side on the stage, by their index. A scene compiles in the background and comes into being
/// only with `Activate`.
class Scenes : public Lifetime {
public:
    Scenes(QQmlEngine& engine, std::shared_ptr<Container> rootScope, std::vector<SceneDescription> descriptions);
    ~Scenes() override;

    void BeginLoad(int index);

    /// Whether `Activate` can be called; a scene that failed to compile is ready too.
    bool IsReady(int index) const;

    /// Throws when the scene is broken or loaded already.
    void Activate(int index);

    /// Compiles and activates a scene without waiting.
    void LoadNow(int index);

    /// Throws when the scene is not loaded.
    void Unload(int index);

    /// Unloads the scenes from the last to the first.
    void UnloadAll();

    /// Has the script engine free what nothing refers to any more, of which an unloaded scene leaves much behind.
    void CollectGarbage();

    bool IsLoaded(int index) const { return ScopeOf(index) != nullptr; }
    std::shared_ptr<Container> ScopeOf(int index) const { return _scenes.at(index).scope; }

private:
    struct Scene {
        SceneDescription description;
        std::unique_ptr<QQmlComponent> source;
        std::shared_ptr<Container> scope;
        Ref<SceneObject> root;
    };

    QQmlEngine& _engine;
    std::weak_ptr<Container> _rootScope;
    std::vector<Scene> _scenes;
};

} // namespace Engine
