#pragma once

namespace Engine {

class Assets;

/// Logs an error for each file of the pack that is missing or differs from its checksum. Browsers, decoders and shader
/// compilers take a damaged file quietly, so nothing else would say which one it is. Safe on a worker thread.
void CheckPack(const Assets& assets);

} // namespace Engine
