/*
 * Replaces the AR engine by plain fields: a test sets the states and the next frame, and reads
 * back the targets, the active names and the torch requests. No state moves on by itself, so after
 * `Initialize` it stays at `Initializing` until the test changes it.
 */
#pragma once

#include "Device/Ar/IArEngine.h"

#include <QFileInfo>
#include <QMap>

#include <set>

namespace Testing {

/// Shows whatever the test says, and keeps what it is told.
struct ScriptedArEngine : Device::IArEngine {
    struct Camera : Device::ICameraDevice {
        State CurrentState() const override { return state; }
        bool HasTorch() const override { return hasTorch; }
        // Keeps each request in order, repeats included, and leaves `hasTorch` out of it.
        void SetTorch(bool isOn) override { torch.push_back(isOn); }

        State state = State::Off;
        bool hasTorch = true;
        std::vector<bool> torch;
    };

    State CurrentState() const override { return state; }
    void Initialize() override { state = State::Initializing; }
    Device::ICameraDevice& CameraDevice() override { return camera; }
    void StartCamera() override { camera.state = Camera::State::Running; }
    void StopCamera() override { camera.state = Camera::State::Off; }
    void RemoveTarget(int target) override { targets.remove(target); }
    // Gives a frame once: the exchange empties the field, and further calls give nothing until the
    // test sets another.
    std::optional<Device::ArFrame> TakeFrame() override { return std::exchange(frame, {}); }

    int AddTarget(const QString& path) override
    {
        // Numbers start at 1 and are not used again after a removal. The name is the file's, up to
        // its first dot: "targets/engine.jpg" is kept as "engine".
        targets[++lastTarget] = QFileInfo(path).baseName();
        return lastTarget;
    }

    void SetTargetActive(int target, bool isActive) override
    {
        if (isActive)
            active.insert(targets[target]);
        else
            active.erase(targets[target]);
    }

    State state = State::Initialized;
    Camera camera;
    QMap<int, QString> targets;
    std::set<QString> active;
    std::optional<Device::ArFrame> frame;
    int lastTarget = 0;
};

} // namespace Testing
