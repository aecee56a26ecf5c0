#pragma once

#include <QString>

#include <string>

namespace Engine {
class Assets;
}

namespace Search {

/// Copies the pack's index into the writable data folder, logging what cannot be copied, and reads that copy. Without
/// a readable manifest, an earlier run's copy serves. Throws when there is no index to read.
std::string CopyAndLoadIndex(const Engine::Assets& pack, const QString& dataFolder);

} // namespace Search
