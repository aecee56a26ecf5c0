/*
 * Builds QML trees under a parent item and brings them to life with a scope, either as single
 * instances or as indexed scenes. A scene goes from an optional background compile through
 * activation to unloading, and its stored scope doubles as the mark that it is loaded. Its scope
 * is made on activation, beneath whatever scope its parent scene has at that moment, or beneath
 * the root scope when it names no parent.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Stage.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace Engine {
namespace {

SceneObject& Build(QQmlComponent* source, QObject* parent)
{
    if (!source)
        throw Error("A template is not set.");
    if (!source->isReady())
        throw Error(source->errorString().trimmed());

    QQmlContext* context = source->creationContext();
    // A component made in C++ from a URL, as the scenes' are, has no creation context and is
    // created in the engine's root context.
    std::unique_ptr<QObject> object(source->beginCreate(context ? context : source->engine()->rootContext()));
    if (!object)
        throw Error(source->errorString().trimmed());
    // Attached before its bindings are evaluated, so that they can read `parent`.
    Attach(object.get(), parent);
    source->completeCreate();

    auto* root = dynamic_cast<SceneObject*>(object.get());
    if (!root)
        throw Error(QString("The root of %1 is not a scene object.").arg(source->url().toString()));
    // From here the parent given to `Attach` owns the object; on the throws above, the
    // `unique_ptr` still deletes it.
    object.release();
    return *root;
}

/// Awakens a tree, and destroys it when that fails.
template <class... Steps>
void AwakenOrDestroy(SceneObject& root, Container& scope, const Steps&... steps)
{
    try {
        root.Awaken(scope, steps...);
    } catch (...) {
        root.Destroy();
        throw;
    }
}

} // namespace

SceneObject& Instantiate(QQmlComponent* source, QObject* parent, Container& scope,
                         const std::function<void(SceneObject&)>& prepare)
{
    SceneObject& root = Build(source, parent);
    AwakenOrDestroy(root, scope, std::function<void()>(), [&] {
        if (prepare)
            prepare(root);
    });
    return root;
}

Scenes::Scenes(QQmlEngine& engine, std::shared_ptr<Container> rootScope, std::vector<SceneDescription> descriptions)
    : _engine(engine), _rootScope(rootScope)
{
    for (SceneDescription& description : descriptions)
        _scenes.push_back({.description = std::move(description)});
}

Scenes::~Scenes()
{
    UnloadAll();
}

void Scenes::BeginLoad(int index)
{
    Scene& scene = _scenes.at(index);
    // A repeated call keeps the component it has, whether that is compiling, ready or broken.
    if (!scene.source)
        scene.source = std::make_unique<QQmlComponent>(&_engine, scene.description.source, QQmlComponent::Asynchronous);
}

bool Scenes::IsReady(int index) const
{
    const auto& source = _scenes.at(index).source;
    return source && !source->isLoading();
}

void Scenes::Activate(int index)
{
    if (IsLoaded(index))
        throw Error(QString("Scene %1 is loaded already.").arg(index));

    Scene& scene = _scenes.at(index);
    const std::optional<int> parent = scene.description.parentIndex;
    const auto scope = std::make_shared<Container>(parent ? ScopeOf(*parent) : _rootScope.lock());
    SceneObject& root = Build(scene.source.get(), &Stage::Current().Root());
    const auto configure = [&] {
        if (auto* registrations = root.GetComponent<SceneScope>())
            registrations->Configure(*scope);
    };
    // The scope is filled before injection draws on it, and the entry points start after injection
    // but before the components' callbacks. Scope and root are stored only on success, so after a
    // throw `IsLoaded` stays false and `Activate` may be called again.
    AwakenOrDestroy(root, *scope, configure, [&] { scope->StartEntryPoints(); });
    scene.scope = scope;
    scene.root = &root;
}

void Scenes::LoadNow(int index)
{
    Scene& scene = _scenes.at(index);
    scene.source = std::make_unique<QQmlComponent>(&_engine, scene.description.source);
    Activate(index);
}

void Scenes::Unload(int index)
{
    if (!IsLoaded(index))
        throw Error(QString("Scene %1 is not loaded.").arg(index));

    Scene& scene = _scenes.at(index);
    // Clearing the stored scope first makes `IsLoaded` false while the callbacks of `Destroy` run;
    // the local copy keeps the container until its entry points are disposed of.
    const auto scope = std::exchange(scene.scope, nullptr);
    scene.root->Destroy();
    scope->DisposeEntryPoints();
    // Freeing a 3D view frees its materials at once, from under a frame that still uses them.
    Stage::Current().WaitForDrawing();
}

void Scenes::UnloadAll()
{
    for (int index = int(_scenes.size()) - 1; index >= 0; --index) {
        if (IsLoaded(index))
            Unload(index);
    }
}

void Scenes::CollectGarbage()
{
    _engine.collectGarbage();
}

} // namespace Engine
