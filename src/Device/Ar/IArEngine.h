#pragma once

namespace Device {

/// The camera and the model-target tracker behind the AR mode.
class IArEngine {
public:
    enum class State { Off, Initializing, Initialized, Failed };

    virtual ~IArEngine() = default;

    virtual State CurrentState() const = 0;

    /// Starts the engine, also after a failure; the state tells how that ends.
    virtual void Initialize() = 0;
};

} // namespace Device
