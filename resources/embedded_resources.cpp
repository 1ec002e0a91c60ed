/*
 * Forwards each lookup of an embedded file to the build's embedded-resource accessor unchanged, so
 * an absent name yields nothing.
 */
#include "resources/embedded_resources.h"

std::optional<std::string_view> embeddedResourceData(std::string_view name);

namespace resources {

std::optional<std::string_view> find(std::string_view name)
{
    return embeddedResourceData(name);
}

} // namespace resources
