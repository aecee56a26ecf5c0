#include "Engine/Errors.h"

#include "Engine/Log.h"

namespace Engine {

void LogUnhandled(const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // Whoever cancelled knows.
    } catch (const std::exception& failure) {
        Log::Error("Unhandled error: " + MessageOf(failure));
    } catch (...) {
        Log::Error("Unhandled error of an unknown type");
    }
}

} // namespace Engine
