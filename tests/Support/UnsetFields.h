#pragma once

#include "Support/SceneTest.h"

namespace Testing {

/// A scene whose component leaves out an object that it needs, and what makes the component reach for it.
template <class Fixture>
struct Unset {
    /// The one line that the log must get; "Type.field" stands for the engine's line about that field.
    QString line;
    QString scene;
    void (*use)(Fixture&) = nullptr;

    /// Names the case by its line, not by the bytes of the struct.
    friend void PrintTo(const Unset& unset, std::ostream* stream) { *stream << unset.line.toStdString(); }
};

/// Builds the scene of each case, uses it for a few frames, and expects one line, and no crash.
template <class Base>
class UnsetFieldTest : public Base, public testing::WithParamInterface<Unset<UnsetFieldTest<Base>>> {
public:
    using Base::Named;
    using Base::scope;
    using Base::Step;

    /// The first component of that type below the scene.
    template <class T>
    T& Find() const
    {
        T* found = _scene->Object()->template findChild<T*>();
        if (!found)
            throw Engine::Error("The scene has no such object.");
        return *found;
    }

    void Run()
    {
        const auto& unset = this->GetParam();
        _scene = &this->Create(unset.scene);
        Step(2);
        if (unset.use)
            Engine::Guarded([&] { unset.use(*this); });
        Step(3);
        const QString expected =
            unset.line.contains(' ') ? unset.line : "Unhandled error: " + unset.line + " is not set.";
        EXPECT_THAT(this->log.Errors() + this->log.Warnings(), testing::ElementsAre(expected));
    }

    static std::string Name(const testing::TestParamInfo<Unset<UnsetFieldTest<Base>>>& info)
    {
        std::string name;
        for (const QChar c : info.param.line.section(' ', 0, 0))
            name += c.isLetterOrNumber() ? c.toLatin1() : '_';
        return name + '_' + std::to_string(info.index);
    }

private:
    Engine::SceneObject* _scene = nullptr;
};

} // namespace Testing
