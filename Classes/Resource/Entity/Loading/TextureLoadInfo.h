#pragma once

#include "Engine/Resources/Image.h"

#include <memory>
#include <string>

namespace qv {

// What one decoding job works on: the picture's name as requested, and the decoded image once
// `loadTexture` has run on a job worker (null when the picture could not be found or decoded,
// with the reason in `error`). The worker touches nothing else; the main thread takes the image
// when the job's callback runs.
class TextureLoadInfo {
public:
    enum SourceKind : int {
        kSourceFile = 0,
        kSourceMemory = 1,
    };

    TextureLoadInfo(std::string name, int sourceKind) : name(std::move(name)), sourceKind(sourceKind) {}
    TextureLoadInfo(const TextureLoadInfo&) = delete;
    TextureLoadInfo& operator=(const TextureLoadInfo&) = delete;
    virtual ~TextureLoadInfo() = default;

    // Decodes the picture; on a job worker.
    virtual void loadTexture() = 0;

    const std::string& getName() const { return name; }
    int getSourceKind() const { return sourceKind; }
    // The decoded image, handed to the caller (main thread, after the job has run).
    std::unique_ptr<gfx::Image> takeImage() { return std::move(image); }
    const std::string& getError() const { return error; }

protected:
    std::unique_ptr<gfx::Image> image;
    std::string error;

private:
    const std::string name;
    const int sourceKind;
};

} // namespace qv
