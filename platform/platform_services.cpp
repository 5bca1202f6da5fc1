// Out-of-line destructors anchor the interfaces' virtual tables in one object file.
#include "platform/platform_services.h"

#include "platform/window_events.h"

namespace tessivar::platform {

PlatformServices::~PlatformServices() = default;
WindowEvents::~WindowEvents() = default;
GrainResults::~GrainResults() = default;

}  // namespace tessivar::platform
