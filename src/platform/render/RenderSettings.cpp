/*
 * Fetches the lighting settings kept as a service of the given engine.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Engine.h"

namespace eng {

RenderSettings& RenderSettings::Of(Engine& engine) {
    return engine.Service<RenderSettings>();
}

}  // namespace eng
