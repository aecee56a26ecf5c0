#include "Device/Desktop/DesktopProcess.h"

#include "Engine/Log.h"

#include <QDir>

#include <malloc.h>

namespace Device {

void DesktopProcess::Prepare()
{
    // Left alone, the allocator raises this limit to the largest block freed so far, and the heap then keeps room for
    // textures and camera pictures that are long gone.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    // Drawing, media and the browser run some seventy threads, and a heap for each would mostly hold gaps.
    mallopt(M_ARENA_MAX, 2);
}

DesktopProcess::DesktopProcess(QString dataFolder) : _dataFolder(std::move(dataFolder))
{
    if (!QDir().mkpath(_dataFolder) || !QFileInfo(_dataFolder).isWritable())
        Engine::Log::Error(QString("Cannot write to the data folder '%1'; nothing will be saved.").arg(_dataFolder));
}

void DesktopProcess::ReturnFreeMemory()
{
    malloc_trim(0);
}

} // namespace Device
