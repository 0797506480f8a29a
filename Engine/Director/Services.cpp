/*
 * Builds the file, texture and font services in dependency order, each taking references to those
 * made before it; audio and device are left null.
 */
#include "Engine/Director/Services.h"

namespace gfx {

std::unique_ptr<Services> Services::create(const std::string& resourceRoot, const std::string& writablePath)
{
    auto services = std::make_unique<Services>();
    services->fileUtils = std::make_unique<FileUtils>(resourceRoot, writablePath);
    services->textureCache = std::make_unique<TextureCache>(*services->fileUtils);
    services->fonts = std::make_unique<FontLibrary>(*services->fileUtils, *services->textureCache);
    return services;
}

} // namespace gfx
