#pragma once

namespace Device {

/// The camera that the AR engine looks through.
class ICameraDevice {
public:
    /// `Missing`: there is neither a camera nor sample footage.
    enum class State { Off, Running, PlayingSample, Missing, Failed };

    virtual ~ICameraDevice() = default;

    virtual State CurrentState() const = 0;

    virtual bool HasTorch() const = 0;

    /// The choice outlasts the camera: the torch is lit whenever the camera runs.
    virtual void SetTorch(bool isOn) = 0;
};

} // namespace Device
