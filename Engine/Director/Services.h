#pragma once

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Director/Device.h"
#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/TextureCache.h"
#include "Engine/Text/FontLibrary.h"

#include <memory>
#include <string>

namespace gfx {

// The platform services of one engine run: files, textures, fonts, audio and the device.
// The backend makes them and installs them into the director, which owns them until it ends.
// Members are declared so that each is destroyed before what it depends on.
struct Services {
    // Files under `resourceRoot` and `writablePath` with their texture cache and font library.
    // The backend adds the audio engine (which finds its sounds through the files) and the
    // device before installing them.
    static std::unique_ptr<Services> create(const std::string& resourceRoot, const std::string& writablePath);

    std::unique_ptr<FileUtils> fileUtils;
    std::unique_ptr<TextureCache> textureCache;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<Device> device;
};

} // namespace gfx
